// The invoice summary panel's two yarn buttons: "원사 입고.반품 내역" (BTNKNTQ0201, the family
// KNTQ08A11_ALL) and "원사 투입반입, 출고반입 현황" (BTNKNTQ08A77, the family KNTQ08A77_ALL).
#include "reports/invoice_summary/KNTQ08247.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"
#include "reports/invoice_summary/invoice_run.h"

namespace {

using reports::reading::trimmed;
namespace invoice = reports::invoice;
using invoice::fnThreeLines;
using invoice::fnToDaily;

using invoice::kCompanyLevel;
using invoice::kDetailLevel;

// The yarn reports' own fields: the style, the customer's team and the mill's sales team.
void sbYarnFormulas(ReportRequest& r, const KNTQ08247& p)
{
    // Read after the corrections: the receipt button may just have put the sales team list back on
    // its first entry, and an earlier reading would print a team the run no longer applies.
    r.formula(QStringLiteral("STYLE"), trimmed(p.TXTSTYLE_NO))
        .formula(QStringLiteral("CUSTTEAM"), trimmed(p.cboCUST01_NAME))
        .formula(QStringLiteral("TEAMNAME"), trimmed(p.cboTEAM_NAME));
}

} // namespace

// Runs in a fixed order: date check, corrections, level checks, then formulas and parameters. The
// parameters carry no names, so the order of the calls is what the report relies on. An empty date
// or a refused level check gives nullopt.
std::optional<ReportRequest> KNTQ08247::fnYarnReceiptReturnRequest()
{
    // an empty date printed a report of no day: refused as on the other buttons
    const QString date = trimmed(DATNOWDate);
    if (!invoice::fnDateGiven(date)) return std::nullopt;
    OptionButton* const* g = BTNKNTQ0201_opt_GUBUN; // 0 업체별, 1 창고별, 2 영업팀별
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    // The order decides which boxes appear. With "업체별", a sales team and the ticked box, the first
    // entry empties the team, the second moves the run to "영업팀별" and the detail level, and the two
    // "업체별" entries after it then find nothing to correct.
    invoice::sbCorrect({
        {[&] { return !trimmed(cboTEAM_NAME).isEmpty() && !g[2]->Value(); },
         fnThreeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.   ", 57, " 영업팀 미선택으로 적용되어 출력 합니다.                       "),
         [&] {
             // The name and code lists move together, so that no team code stays behind without
             // its name.
             cboTEAM_NAME->setListIndex(0);
             cboTEAM_CODE->setListIndex(0);
         }},
        // with "창고별" a ticked box stays
        {[&] { return chkKNTQ0201_SALE->Value() == 1 && (g[2]->Value() || g[0]->Value()); },
         QStringLiteral(" '영업팀별'로 적용되어 출력 합니다.                      "),
         [&] {
             reports::sbChooseAgain(*g[2]);
             chkKNTQ0201_SALE->setValue(0);
             // Sets the level here without a message of its own; the later entry for the other
             // groupings then finds the detail level already chosen and stays silent.
             CBOGUBUN_LIST->setListIndex(kDetailLevel);
         }},
        // by company: every level but the styles' detail, a day or the month to it
        {[&] { return g[0]->Value() && level() == kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           "),
         [&] { CBOGUBUN_LIST->setListIndex(kCompanyLevel); }},
        {[&] { return g[0]->Value() && Opt_Term->Value(); }, fnToDaily("'기간별' 조건으로는 조회 하실수 없습니다. ", 42), [&] { Opt_DAY->setValue(true); }},
        // otherwise: the styles' detail, a day or a period
        {[&] { return !g[0]->Value() && level() != kDetailLevel; },
         fnThreeLines(" '업체별' 선택 시에만 조건을 변경 가능합니다.   ", 48, " 'S/#세부'로 적용되어 출력 합니다.              "),
         [&] { CBOGUBUN_LIST->setListIndex(kDetailLevel); }},
        {[&] { return !g[0]->Value() && Opt_MON->Value(); }, fnToDaily("'월별' 조건으로는 조회 하실수 없습니다.   ", 42), [&] { Opt_DAY->setValue(true); }},
    });

    // Read after the corrections: outside "업체별" a chosen "월별" has just been turned into "일별", so
    // the month can stand only under "업체별".
    const bool month = Opt_MON->Value();
    // the end date shows exactly while "기간별" is chosen
    const QString end = Opt_Term->Value() ? trimmed(DATNOWDate2) : date;
    // Taken after the corrections, since they may have moved the level list that is read here.
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    // Outside "업체별" the heading names the last day: for 2024/01/05 to 2024/01/31 under "기간별" it is
    // made from 2024/01/31. Under "업체별" the period has been corrected away, so the branch below
    // builds the heading again from the query date and the month.
    QString id = QStringLiteral("KNTQ08A11_ALL_NEW"), title, period = fnPeriodText(end, false);
    if (g[0]->Value()) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        // If the level digit is 2 and "월별" is chosen, the id becomes KNTQ08A11_ALL_NEW_2_MON.
        id += QLatin1Char('_') + QString::number(reports::fnOrgLevelDigit(in)) + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
        period = fnPeriodText(date, month);
    }

    ReportRequest r = fnRequest(id, period, in);
    sbYarnFormulas(r, *this);
    r.formula(QStringLiteral("BEDEPT"), QStringLiteral("1")).formula(QStringLiteral("TT_NAME"), title);
    sbHeadPositions(r, date, in);
    // "영업팀별" sends an empty grouping. The box goes out inverted: ticked gives an empty value,
    // cleared gives "1".
    r.parameter(trimmed(CBOCG_CODE))
        .parameter(g[0]->Value() ? QStringLiteral("1") : g[1]->Value() ? QStringLiteral("2") : QString())
        .parameter(chkKNTQ0201_SALE->Value() == 1 ? QString() : QStringLiteral("1"));
    sbOrgPositions(r, in, QString::number(reports::fnOrgLevelDigit(in)));
    r.parameter(invoice::fnMonthFlag(month))
        // the period's end, which the texts above cannot carry
        .parameter(end);
    return r;
}

// Follows the course of the receipt button, but the option group is numbered differently: "업체별" is
// member 3 here and member 0 there, so index tests cannot be carried over from one method to the
// other.
std::optional<ReportRequest> KNTQ08247::fnYarnBackRequest()
{
    const QString date = trimmed(DATNOWDate);
    if (!invoice::fnDateGiven(date)) return std::nullopt;
    OptionButton* const* g = BTNKNTQ08A77_opt_GUBUN; // 3 업체별, 0 투입처별, 1 창고별, 2 영업팀별
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    const auto byCompany = [g] { return g[3]->Value(); };
    // The first three entries apply outside "업체별" and the last two under it, so one run shows at
    // most three boxes.
    invoice::sbCorrect({
        {[&] { return !byCompany() && level() != kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로만 조회 하실수 있습니다. ", 43, "'S/#세부'로 적용되어 출력 합니다.           "),
         [&] { CBOGUBUN_LIST->setListIndex(kDetailLevel); }},
        {[&] { return !byCompany() && !Opt_DAY->Value(); }, fnToDaily("'일별' 조건으로만 조회 하실수 있습니다.   ", 42), [&] { Opt_DAY->setValue(true); }},
        // by sales team the report breaks down by nothing else
        {[&] { return g[2]->Value() && (chkCUST->Value() == 1 || chkKNTQ08A77_SALE->Value() == 1); },
         QStringLiteral(" '영업팀별'로 적용되어 출력 합니다.  "),
         [&] {
             reports::sbChooseAgain(*g[2]);
             chkCUST->setValue(0);
             chkKNTQ08A77_SALE->setValue(0);
             CBOGUBUN_LIST->setListIndex(kDetailLevel);
         }},
        {[&] { return byCompany() && level() == kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           "),
         [&] { CBOGUBUN_LIST->setListIndex(kCompanyLevel); }},
        {[&] { return byCompany() && Opt_Term->Value(); }, fnToDaily("'기간별' 조건으로는 조회 하실수 없습니다. ", 42), [&] { Opt_DAY->setValue(true); }},
    });

    const bool month = Opt_MON->Value();
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    // Outside "업체별" the level position stays "6" and the id gets neither a digit nor _MON.
    QString id = QStringLiteral("KNTQ08A77_ALL_NEW"), title, levelDigit = QStringLiteral("6");
    if (byCompany()) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        levelDigit = QString::number(reports::fnOrgLevelDigit(in));
        id += QLatin1Char('_') + levelDigit + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
    }

    ReportRequest r = fnRequest(id, fnPeriodText(date, month), in);
    sbYarnFormulas(r, *this);
    r.formula(QStringLiteral("TT_NAME"), title);
    // 8: "1" 창고별, "2" 투입처별, "3" 영업팀별, "4" 업체별; 9: the two boxes, read also while disabled
    const char* grouping = g[1]->Value() ? "1" : g[0]->Value() ? "2" : g[2]->Value() ? "3" : "4";
    // Both boxes ticked give "3", the customer box alone "1", the sales box alone "2", neither an
    // empty value. Under "영업팀별" the corrections have cleared both.
    const bool cust = chkCUST->Value() == 1, sale = chkKNTQ08A77_SALE->Value() == 1;
    sbHeadPositions(r, date, in);
    r.parameter(trimmed(CBOFT_CODE))
        .parameter(trimmed(CBOCG_CODE))
        .parameter(QLatin1String(grouping))
        .parameter(cust && sale ? QStringLiteral("3") : cust ? QStringLiteral("1") : sale ? QStringLiteral("2") : QString());
    sbOrgPositions(r, in, levelDigit);
    // No end date follows as on the receipt button: "기간별" is corrected to "일별" under each grouping
    // here.
    r.parameter(invoice::fnMonthFlag(month));
    return r;
}
