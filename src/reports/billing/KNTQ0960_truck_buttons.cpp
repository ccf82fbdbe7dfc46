// The truck fee reports of the billing panel: "일 운송료 지급 현황" (btnKNTQ0721_1), the day's fees
// paid or billed, and "운송료 지급 청구 내역서" / "운송료 청구서" (btnButton01), the statements paid
// in a month (KNTQ0721*), billed in a month (KNTQ0716*) or paid in a day or a period (KNTQ0722*).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

namespace {

// The date boxes' own refusal: no icon, no blanks after the text.
void sbTruckDateMissing() { platform::Dialogs::current().msgBox(tr8("조회일자를 입력하십시오."), platform::MB_OK, tr8("조회일자 누락")); }

// A date's year, month or day, cut by position; beyond the end, empty.
QString truckDatePart(const QString& date, int from, int n) { return date.mid(from - 1, n); }

} // namespace

// Index 0 gives the paid caption and any other index the billed one; the request reads the buttons
// again itself, so the caption does not decide what is printed.
void KNTQ0960::optKNTQ0721_1_GUBUN_Click(int index)
{
    btnKNTQ0721_1->setCaption(reports::fnPaddedCaption(tr8(index == 0 ? "일 운송료 지급 현황" : "일 운송료 청구 현황")));
}

// Builds the day's request without running it, and gives nullopt when the period check refuses;
// the click handler then runs nothing.
std::optional<ReportRequest> KNTQ0960::fnTruckDayRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    ReportRequest r = fnDayRequest(QStringLiteral("KNTQ0721_1_NEW"));
    r.formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME));
    // Values go by position, so an unused one is passed as an empty text rather than left out.
    // Position 6 is "1" when GUBUN member 0 is ticked and empty otherwise. Position 8 is the other
    // way round: a ticked box passes empty, an unticked one "1".
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, trimmed(TxtCust_CODE))
        .parameterAt(5, trimmed(TXTPO_NO))
        .parameterAt(6, optKNTQ0721_1_GUBUN[0]->Value() ? QStringLiteral("1") : QString())
        .parameterAt(7, optKNTQ0721_1[0]->Value() ? QStringLiteral("1") : QString())
        .parameterAt(8, chkKNTQ0721_1_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, trimmed(cboTEAM_CODE))
        .parameterAt(10, trimmed(TXTBUY_CODE))
        .parameterAt(11, trimmed(TXTDIV_CODE));
    // the grouping list's row plus one at 12, the customer's units at 13 to 15
    sbLevelParams(r, 12);
    return r;
}

void KNTQ0960::btnKNTQ0721_1_Click()
{
    if (const auto r = fnTruckDayRequest()) sbReport_Run(*r);
}

// Serves the KNTQ0721 and KNTQ0716 ids alike: the ending of the id alone decides the heading, the
// grouping and how many positions are filled. A new id therefore has to keep to these endings.
std::optional<ReportRequest> KNTQ0960::fnTruckMonthRequest(const QString& id)
{
    const QString month = trimmed(DATNOWDate);
    if (month.isEmpty()) {
        sbTruckDateMissing();
        return std::nullopt;
    }
    // the month statements (all customers) end in "A"; the others name the billing period
    const bool monthShape = id.endsWith(QLatin1Char('A'));
    // Both "A" and "AA" pass the test above, so the detailed and the plain statement of all
    // customers share the month shape.
    ReportRequest r{id};
    if (monthShape) {
        // The cut skips the separator at place 5: "2024/05" gives "2024" and "05", so the heading
        // reads "2024년 05월". DAY_CNT is set empty, as a month statement shows no count of days.
        r.formula(QStringLiteral("KIKAN"), truckDatePart(month, 1, 4) + tr8("년 ") + truckDatePart(month, 6, 2) + tr8("월")).formula(QStringLiteral("DAY_CNT"), QString());
    } else {
        const QString from = trimmed(FROMDATE), to = trimmed(TODATE);
        const auto day = [](const QString& d) { return truckDatePart(d, 1, 4) + tr8("년 ") + truckDatePart(d, 6, 2) + tr8("월 ") + truckDatePart(d, 9, 2) + tr8("일"); };
        r.formula(QStringLiteral("KIKAN"), day(from) + QStringLiteral(" ~ ") + day(to))
            .formula(QStringLiteral("DAY_CNT"), QLatin1Char('(') + trimmed(DATE_CNT) + tr8("일간)"));
    }
    r.formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    // buyer "1", team "2", division "3", the customer company ""
    const QString grouping = id.endsWith(QLatin1String("_B")) ? QStringLiteral("1")
                             : id.endsWith(QLatin1String("_T")) ? QStringLiteral("2")
                             : id.endsWith(QLatin1Char('D'))    ? QStringLiteral("3")
                                                                : QString();
    // Three positions are common to all the ids. KNTQ0716_B passes the month, the customer and "1"
    // and stops there, while KNTQ0721_B goes on to position 8. The month shape leaves the customer
    // empty even if one is typed in the box.
    r.parameterAt(1, month).parameterAt(2, monthShape ? QString() : trimmed(TxtCust_CODE)).parameterAt(3, grouping);
    // the paid statements of the period shape but the style sum pass the style and its organisation
    if (id.startsWith(QLatin1String("KNTQ0721")) && !monthShape && !id.endsWith(QLatin1Char('C')))
        r.parameterAt(4, trimmed(TXTPO_NO))
            .parameterAt(5, fnWorkKindParam())
            .parameterAt(6, trimmed(cboTEAM_CODE))
            .parameterAt(7, trimmed(TXTBUY_CODE))
            .parameterAt(8, trimmed(TXTDIV_CODE));
    return r;
}

// Picks the paid statement of a day or period from the ticked unit option. It gives nullopt when a
// needed date is empty, when the input check refuses, or when no unit option is ticked.
std::optional<ReportRequest> KNTQ0960::fnTruckPayPeriodRequest()
{
    const QString from = trimmed(DATNOWDate1), to = trimmed(DATNOWDate2);
    // The second date is demanded only with Opt_Term, since a day report uses the first date
    // alone.
    if (from.isEmpty() || (Opt_Term->Value() && to.isEmpty())) {
        sbTruckDateMissing();
        return std::nullopt;
    }
    struct Choice {
        const OptionButton* option;
        const char *detail, *plain, *grouping;
    };
    // Not static, because the rows hold this form's own button pointers. The first ticked row
    // wins. The last three rows carry one id twice, as they have no separate detailed report.
    const Choice choices[] = {{OptWCode, "KNTQ0722AA", "KNTQ0722A", ""}, {OptWCust, "KNTQ0722", "KNTQ0722C", ""},
                              {OptWBuyer, "KNTQ0722_B", "KNTQ0722_B", "1"}, {OptWDivi, "KNTQ0722D", "KNTQ0722D", "3"},
                              {OptWTeam, "KNTQ0722_T", "KNTQ0722_T", "2"}};
    for (const Choice& c : choices) {
        if (!c.option->Value()) continue;
        const bool everyCustomer = c.option == OptWCode;
        // The statement of all customers skips this check and passes an empty customer below.
        if (!everyCustomer && !fnCheckReportInput(2)) return std::nullopt;
        const bool detail = c.option == OptWCode || c.option == OptWCust ? ChkDetail01->Value() == 1 : false;
        ReportRequest r{QLatin1String(detail ? c.detail : c.plain)};
        // With Opt_DAY the first date fills both ends, so 2024/05/03 is asked as the period
        // 2024/05/03 to 2024/05/03.
        r.parameterAt(1, everyCustomer ? QString() : trimmed(TxtCust_CODE))
            .parameterAt(2, QLatin1String(c.grouping))
            .parameterAt(3, from)
            .parameterAt(4, Opt_DAY->Value() ? from : to);
        return r;
    }
    return std::nullopt;
}

// Turns the option buttons into one id, empty when nothing is to run. "KNTQ0722" stands here for
// the whole day and period family; fnTruckPayPeriodRequest then chooses the actual report. The
// period check runs inside, on each call for a billed statement, so callers take the id once and
// keep it.
QString KNTQ0960::fnTruckStatementId()
{
    if (!OptPay->Value() && OptAsk->Value() && !fnCheckReportPeriod(2)) return {};
    if (OptPay->Value() && !Opt_MON->Value()) return QStringLiteral("KNTQ0722");
    if (!OptPay->Value() && !OptAsk->Value()) return {};
    // A row per miGroupKind from 1 to 5, the detailed ending first. Kind 2 with OptPay and Opt_MON
    // gives KNTQ0721 when ChkDetail01 is ticked and KNTQ0721C when it is not.
    static const char* const members[][2] = {{"AA", "A"}, {"", "C"}, {"_B", "_B"}, {"D", "D"}, {"_T", "_T"}};
    if (miGroupKind < 1 || miGroupKind > 5) return {};
    return (OptPay->Value() ? QStringLiteral("KNTQ0721") : QStringLiteral("KNTQ0716")) + QLatin1String(members[miGroupKind - 1][ChkDetail01->Value() == 1 ? 0 : 1]);
}

// Gives the same request the button would run, without running it; the routing must stay in step
// with the table in btnButton01_Click.
std::optional<ReportRequest> KNTQ0960::fnTruckStatementRequest()
{
    const QString id = fnTruckStatementId();
    if (id.isEmpty()) return std::nullopt;
    return id == QLatin1String("KNTQ0722") ? fnTruckPayPeriodRequest() : fnTruckMonthRequest(id);
}

void KNTQ0960::btnButton01_Click()
{
    // Each id fnTruckStatementId can return needs a row here, as an id without one runs nothing.
    static const std::pair<const char*, void (KNTQ0960::*)()> procedures[] = {
        {"KNTQ0722", &KNTQ0960::sbTruckPayPeriod_Show},  {"KNTQ0721AA", &KNTQ0960::sbPrint_KNTQ0721AA}, {"KNTQ0721A", &KNTQ0960::sbPrint_KNTQ0721A},
        {"KNTQ0721", &KNTQ0960::sbPrint_KNTQ0721},       {"KNTQ0721C", &KNTQ0960::sbPrint_KNTQ0721C},   {"KNTQ0721_B", &KNTQ0960::sbPrint_KNTQ0721_B},
        {"KNTQ0721D", &KNTQ0960::sbPrint_KNTQ0721D},     {"KNTQ0721_T", &KNTQ0960::sbPrint_KNTQ0721_T}, {"KNTQ0716AA", &KNTQ0960::sbPrint_KNTQ0716AA},
        {"KNTQ0716A", &KNTQ0960::sbPrint_KNTQ0716A},     {"KNTQ0716", &KNTQ0960::sbPrint_KNTQ0716},     {"KNTQ0716C", &KNTQ0960::sbPrint_KNTQ0716C},
        {"KNTQ0716_B", &KNTQ0960::sbPrint_KNTQ0716_B}, {"KNTQ0716D", &KNTQ0960::sbPrint_KNTQ0716D},   {"KNTQ0716_T", &KNTQ0960::sbPrint_KNTQ0716_T},
    };
    // An empty id matches no row, so a refused check ends the click quietly here.
    const QString id = fnTruckStatementId();
    for (const auto& [name, procedure] : procedures)
        if (id == QLatin1String(name)) return (this->*procedure)();
}

void KNTQ0960::sbTruckPayPeriod_Show()
{
    if (const auto r = fnTruckPayPeriodRequest()) sbReport_Run(*r);
}

// The argument makes both the method's name and the report id, so the two cannot drift apart.
// KNTQ0722 is not in the list below because its request comes from sbTruckPayPeriod_Show.
#define KNTQ0960_TRUCK_MONTH(ID)                                                                                                                     \
    void KNTQ0960::sbPrint_##ID()                                                                                                                    \
    {                                                                                                                                                \
        if (const auto r = fnTruckMonthRequest(QStringLiteral(#ID))) sbReport_Run(*r);                                                               \
    }
KNTQ0960_TRUCK_MONTH(KNTQ0721AA)
KNTQ0960_TRUCK_MONTH(KNTQ0721A)
KNTQ0960_TRUCK_MONTH(KNTQ0721)
KNTQ0960_TRUCK_MONTH(KNTQ0721C)
KNTQ0960_TRUCK_MONTH(KNTQ0721_B)
KNTQ0960_TRUCK_MONTH(KNTQ0721D)
KNTQ0960_TRUCK_MONTH(KNTQ0721_T)
KNTQ0960_TRUCK_MONTH(KNTQ0716AA)
KNTQ0960_TRUCK_MONTH(KNTQ0716A)
KNTQ0960_TRUCK_MONTH(KNTQ0716)
KNTQ0960_TRUCK_MONTH(KNTQ0716C)
KNTQ0960_TRUCK_MONTH(KNTQ0716_B)
KNTQ0960_TRUCK_MONTH(KNTQ0716D)
KNTQ0960_TRUCK_MONTH(KNTQ0716_T)
#undef KNTQ0960_TRUCK_MONTH
