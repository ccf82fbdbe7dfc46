// The receipts-and-disbursements panel's statement buttons: the yarn receipt or fabric shipment
// statement of the day, the yarn and the fabric in/out/stock statements (each by customer
// grouping, on the panel's report frame), and the combined in/out/stock button, which only
// chooses its form and corrects what that form cannot print.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/statement_buttons.h"

namespace reports::inout {

// Gives 2 for the monthly period and 1 for the daily one. Fabric stock by customers is monthly,
// while yarn stock by customers is daily; the receipt and shipment statement is daily in every
// grouping.
int fnStatementPeriodKind(const StatementChoice& c)
{
    const bool monthly = c.grouping == kByStyle || (c.button == StatementButton::FabricStock && c.grouping == kByCustomers);
    return c.button != StatementButton::Moves && monthly ? 2 : 1;
}

// Only fabric stock lets the style and yarn kind groupings through, as it alone has a report by
// style.
bool fnStatementRefused(const StatementChoice& c)
{
    return c.button != StatementButton::FabricStock && (c.grouping == kByStyle || c.grouping == kByYarnKind);
}

// Groupings over all customers or by sales team run without a customer, and the statement of a
// style is left out of this check too. What remains, such as one company or its divisions, needs
// one.
bool fnStatementNeedsCustomer(const StatementChoice& c)
{
    if (c.grouping == kByCustomers || c.grouping == kBySalesTeam) return false;
    return !fnStatementOfStyle(c);
}

QString fnStatementReportId(const StatementChoice& c)
{
    // a family's member by the grouping: every customer, by division or sales team, one customer;
    // "S/# 별" and "사종별" none
    const auto member = [&](const char* customers, const char* teams, const char* company) -> QString {
        // Sales team and division share a file; the parameters tell them apart. An unlisted
        // grouping gives an empty name.
        switch (c.grouping) {
        case kByCustomers: return QString::fromLatin1(customers);
        case kBySalesTeam:
        case kByDivision: return QString::fromLatin1(teams);
        case kByCompany: return QString::fromLatin1(company);
        default: return {};
        }
    };
    switch (c.button) {
    case StatementButton::Moves:
        // The detail file exists only for one company, so it is tested before the family. In
        // another grouping the tick does not alter the file.
        if (c.grouping == kByCompany && c.detail) return c.fabric ? QStringLiteral("KNTQ08HV_3_COM_DET_NEW") : QStringLiteral("KNTQ08HV_2_COM_YARN_DET_NEW");
        return c.fabric ? member("KNTQ08HV_3_CUST_NEW", "KNTQ08HV_3_DEPT_NEW", "KNTQ08HV_3_COM_NEW")
                        : member("KNTQ08HV_2_CUST_YARN_NEW", "KNTQ08HV_2_DEPT_YARN_NEW", "KNTQ08HV_2_COM_YARN_NEW");
    case StatementButton::YarnStock:
        return c.summary ? member("KNTQ08HV_CUST_YARN_NEW", "KNTQ08HV_DEPT_YARN_NEW", "KNTQ08HV_COM_YARN_NEW")
                         : member("KNTQ08H1_CUST_NEW", "KNTQ08H1_DEPT_NEW", "KNTQ08H1_COM_NEW");
    case StatementButton::FabricStock:
        // Taken before the families, whose lookup would return an empty name for the style
        // grouping. The summary tick has no effect on it.
        if (c.grouping == kByStyle) return QStringLiteral("KNTR0702T");
        return c.summary ? member("KNTQ08HV_CUST_FAB_NEW", "KNTQ08HV_DEPT_FAB_NEW", "KNTQ08HV_COM_FAB_NEW")
                         : member("KNTQ08HV_2_CUST_FAB_NEW", "KNTQ08HV_2_DEPT_FAB_NEW", "KNTQ08HV_2_COM_FAB_NEW");
    }
    return {};
}

// Builds the values in the order of the report's positions, so an entry added or dropped shifts
// all those after it. Six head values and six tail values enclose the middle: three values for
// receipts and shipments, 15 in all, and two for the stock statements, 14 in all.
QStringList fnStatementParameters(const StatementChoice& c, const StatementValues& v)
{
    // a group's member as the statements code it: "" for the first ("전체"), else its number
    const auto member = [](int index) { return index <= 0 ? QString() : QString::number(index); };
    const QString progress = v.progress == 1 || v.progress == 2 ? QString::number(v.progress) : QString();
    // The list goes as its row counted from 1: no choice (-1) is sent as "0", the first row as
    // "1".
    const QString list = QString::number(v.groupingList < 0 ? 0 : v.groupingList + 1);
    const QStringList head = {v.date, member(v.scope), member(v.workKind), v.customer, v.style, QString()};
    const QStringList tail = {v.salesTeam, v.buyer, v.buyerDivision, list, v.division, v.team};
    if (c.button == StatementButton::Moves) {
        // two grouping codes: the report's level (position 7) and its lines (position 9)
        QString level, lines;
        // The grouping by customers leaves the level empty and sends lines "1". One company sends
        // level "1" with lines "2", or "3" in detail. A division sends level "2" in buyer order
        // and "5" otherwise, while a sales team sends "4" in both.
        switch (c.grouping) {
        case kByCustomers: lines = QStringLiteral("1"); break;
        case kByCompany:
            level = QStringLiteral("1");
            lines = c.detail ? QStringLiteral("3") : QStringLiteral("2");
            break;
        case kByDivision:
            level = c.buyerOrder ? QStringLiteral("2") : QStringLiteral("5");
            lines = QStringLiteral("3");
            break;
        case kBySalesTeam: level = lines = QStringLiteral("4"); break;
        default: break;
        }
        return head + QStringList{level, progress, lines} + tail;
    }
    QString level;
    // The stock statements number the level differently from the branch above: a division is "2"
    // in buyer order, else "1", and a sales team is "3". The other groupings send it empty.
    // Progress stands before the level here, at position 7.
    if (c.grouping == kByDivision) level = c.buyerOrder ? QStringLiteral("2") : QStringLiteral("1");
    if (c.grouping == kBySalesTeam) level = QStringLiteral("3");
    return head + QStringList{progress, level} + tail;
}

// Decides without touching a control: it returns the form, the message to show and the corrections
// to make. The workbook is tested first, so with both ticks set the real-stock tick is dropped and
// the workbook made.
StockStatementDispatch fnStockStatementDispatch(bool excel, bool real, bool daily)
{
    const QString crlf = QStringLiteral("\r\n");
    if (excel) {
        StockStatementDispatch d{StockStatementForm::Workbook, {}, real, false};
        if (real)
            d.message = QStringLiteral("'실물'조건으로는 EXCEL 출력 하실수 없습니다. ") + crlf + QString(45, QLatin1Char(' ')) + crlf
                        + QStringLiteral("'실물'조건을 제외 합니다.") + QString(20, QLatin1Char(' '));
        return d;
    }
    if (real) {
        // Real stock is daily only. Under the monthly kind the result carries a message and asks
        // for the daily kind; under the daily kind the message stays empty and nothing is
        // corrected.
        StockStatementDispatch d{StockStatementForm::RealStock, {}, false, !daily};
        if (!daily)
            d.message = QStringLiteral("'월별'조건으로 출력 하실수 없습니다. ") + crlf + QString(37, QLatin1Char(' ')) + crlf
                        + QStringLiteral("'일별'조건으로 변경 합니다.") + QString(10, QLatin1Char(' '));
        return d;
    }
    return {StockStatementForm::Printed, {}, false, false};
}

} // namespace reports::inout

namespace {

using reports::inout::StatementButton;
using reports::reading::chosen;
using reports::reading::trimmed;

void sbStatementWarning(const char* text, const char* title)
{
    platform::Dialogs::current().msgBox(QString::fromUtf8(text), platform::MB_OK | platform::MB_EXCLAMATION, QString::fromUtf8(title));
}

} // namespace

// Takes the options and ticks as one plain value, so the rules above can work without the
// controls. The fabric flag and the buyer order are filled for each button, even where its rules
// do not use them.
reports::inout::StatementChoice KNTQ0950::fnStatementChoice(StatementButton which) const
{
    reports::inout::StatementChoice c;
    c.button = which;
    c.grouping = chosen(optBILL, 6);
    c.fabric = optKNTQ08HV_23[1]->Value();
    c.detail = chkBILL_2->Value() == 1;
    c.summary = chkBILL_1->Value() == 1;
    c.buyerOrder = chkSORT->Value() == 1;
    return c;
}

KNTQ0950::ReportButton KNTQ0950::fnStatementButton(StatementButton which)
{
    using namespace reports::inout;
    // The choice is read once and copied into the check, the report name and the filling, so the
    // three agree on the grouping. The boxes, by contrast, are read when each step runs.
    const StatementChoice c = fnStatementChoice(which);
    ReportButton b;
    b.period = fnStatementPeriodKind(c);
    b.checks = [this, c] {
        // The refused groupings are tested first, so the user is not asked for a customer in a
        // grouping that would be turned down anyway.
        if (fnStatementRefused(c)) {
            sbStatementWarning("'S/#별'과 '사종별'은 선택 하실수 없습니다.  ", "선택조건 확인");
            return false;
        }
        // a code without its name counts as no customer
        if (fnStatementNeedsCustomer(c) && (trimmed(TxtCust_CODE).isEmpty() || trimmed(txtCust_NAME).isEmpty())) {
            sbStatementWarning("거래처를 선택하십시오.     ", "거래처 누락");
            txtCust_NAME->setFocus();
            return false;
        }
        return true;
    };
    b.reportId = [c] { return fnStatementReportId(c); };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("USER"), QStringLiteral("COM_NAME"), QStringLiteral("NUMBER"), QStringLiteral("STYLE"),
                QStringLiteral("T_SNAME")};
    // The period text and the day count are set only for the two stock statements.
    if (which != StatementButton::Moves) b.common << QStringLiteral("KIKAN") << QStringLiteral("DAY_CNT");
    b.fill = [this, c](ReportRequest& r) {
        const QString customer = trimmed(TxtCust_CODE), style = trimmed(TXTPO_NO);
        const reports::OrgLevelInput org =
            reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
        // The statement of a style has its own seven positions, beginning with the two ends of the
        // period instead of the single day. It returns here so that the general parameters are not
        // added behind them.
        if (fnStatementOfStyle(c)) {
            // the "all" entries go as their 999, only a list without a choice as ""
            const reports::OrgCodes units = reports::fnOrgCodes(org, reports::OrgAllForm::Sent999);
            for (const QString& v : {trimmed(FROMDATE), trimmed(TODATE), customer, style, trimmed(TxtDept_code), units.part,
                                     units.team})
                r.parameter(v);
            return;
        }
        const reports::OrgCodes units = reports::fnOrgCodes(org);
        StatementValues v;
        v.date = trimmed(DATNOWDate);
        v.customer = customer;
        v.style = style;
        v.salesTeam = trimmed(cboTEAM_CODE);
        v.buyer = trimmed(TXTBUY_CODE);
        v.buyerDivision = trimmed(TXTDIV_CODE);
        v.division = units.part;
        v.team = units.team;
        // These three numbers follow the coding of the parameter builder, where 0 is sent as an
        // empty text. All, own and subcontract thus go out as "", "1" and "2"; the work kind and
        // progress follow the same pattern.
        v.scope = OPTALL->Value() ? 0 : OPTHAE->Value() ? 1 : 2;
        v.workKind = OPTA->Value() ? 0 : OPTR->Value() ? 1 : 2;
        v.progress = OPT2->Value() ? 1 : OPT3->Value() ? 2 : 0;
        v.groupingList = CBOGUBUN_LIST->ListIndex();
        for (const QString& p : fnStatementParameters(c, v)) r.parameter(p);
    };
    return b;
}

// Settles the conditions, then starts exactly one of the three forms and returns which one it was.
// The button's Click ignores the result.
reports::inout::StockStatementForm KNTQ0950::fnStockStatement_Click()
{
    using namespace reports::inout;
    const StockStatementDispatch d = fnStockStatementDispatch(ChkWExcel->Value() == 1, ChkREAL->Value() == 1, Opt_DAY->Value());
    // the box first, OK only; the change after it
    if (!d.message.isEmpty()) platform::Dialogs::current().msgBox(d.message, platform::MB_OK | platform::MB_INFORMATION, kStockConditionChanged);
    // Both corrections are made on the controls themselves before the form is started, so it runs
    // under the conditions the message announced, and the panel keeps showing them afterwards.
    if (d.untickReal) ChkREAL->setValue(0);
    // its reaction turns the month of the date box into the month's last day
    if (d.chooseDaily) Opt_DAY->setValue(true);
    switch (d.form) {
    case StockStatementForm::Workbook: sbExportStockExcel(); break;
    case StockStatementForm::RealStock: sbPrintRealStockStatement(); break;
    case StockStatementForm::Printed: sbPrintStockStatement(); break;
    }
    return d.form;
}

void KNTQ0950::sbPrintRealStockStatement() { fnRdReportRun(fnRealStockButton()); }

void KNTQ0950::sbStatementButtons_Init()
{
    const std::pair<btnButton*, StatementButton> buttons[] = {
        {btnKNTQ08HV_23, StatementButton::Moves}, {btnKNTQ08H1, StatementButton::YarnStock}, {btnKNTQ08HV_2, StatementButton::FabricStock}};
    // The report is put together anew at each click, so it takes the options as they stand then;
    // only the kind of statement is fixed here.
    for (const auto& [button, which] : buttons) button->Click = [this, which] { fnRdReportRun(fnStatementButton(which)); };
    KNTQ08HV_1->Click = [this] { fnStockStatement_Click(); };
}
