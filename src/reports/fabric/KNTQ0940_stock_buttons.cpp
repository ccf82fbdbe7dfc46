// The fabric panel's two stock buttons: the daily fabric stock (BTNKNTQ08H_9: the file its options
// choose, four formulas and eighteen positions) and the daily inspection-room stock
// (btnKNTQ08C4_10: the organisation level's checks, file and heading, five formulas, fifteen
// positions, then the level block with every value in turn).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/fabric/KNTQ0940.h"
#include "reports/fabric/fabric_stock_request.h"
#include "reports/materials/yarn_stock_report.h"

namespace reports {

// The name is put together from a family, a unit and an optional suffix. View 3 with grouping 1
// and the item class ticked gives KNTQ08H_9_DIFF_IPT_TG; view 0 with grouping 2 and no team gives
// KNTQ08H_9_CHK_COM.
QString fnFabricStockReportId(const FabricStockChoice& c)
{
    const QString family = c.view == 0 ? QStringLiteral("KNTQ08H_9_CHK_") : QStringLiteral("KNTQ08H_9_DIFF_");
    // Returning here keeps the suffix off the team names, so a ticked item class cannot ask for a
    // file outside the ten.
    if (c.grouping == 2 && c.team) return family + QStringLiteral("TM");
    return family + (c.grouping == 1 ? QStringLiteral("IPT") : QStringLiteral("COM")) + (c.itemClass ? QStringLiteral("_TG") : QString());
}

} // namespace reports

namespace {

using reports::reading::chosen;
using reports::reading::trimmed;

} // namespace

// Both checks run before a box is read into the request. A failed one gives an empty optional, so
// a caller must test the result before using it.
std::optional<ReportRequest> KNTQ0940::fnFabricStockRequest()
{
    if (!reports::fnCheckReportInput(*this, 1, kChecks)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day), kChecks)) return std::nullopt;

    reports::FabricStockChoice c;
    // These indexes must keep the meanings FabricStockChoice gives them: the file name, the
    // JOB_GUBUN formula and position 8 all follow from them.
    c.view = reports::reading::chosen(Opt_SORT_1, 4);
    c.grouping = reports::reading::chosen(Opt_SORT_2, 3);
    c.team = !trimmed(cboTEAM_CODE).isEmpty();
    c.itemClass = chkTG_CODE->Value() == 1;
    ReportRequest r{reports::fnFabricStockReportId(c)};
    // the counted families' kind of sheet, given quoted
    r.formula(QStringLiteral("TODAY"), reports::fnYarnStockDayHeading(trimmed(DATNOWDate)))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formulaText(QStringLiteral("JOB_GUBUN"), QLatin1Char('\'') + reports::fnYarnStockJobKind(c.view) + QLatin1Char('\''))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    const QString one = QStringLiteral("1");
    // The values go in by position, so their order must match the positions the stock procedure
    // reads. The blank sixth value has to stay: without it the progress would slide from 7 to 6
    // and the room from 9 to 8. Position 8 is "1" for grouping 0, "2" for grouping 1 and blank for
    // the team grouping.
    r.parameter(trimmed(DATNOWDate))
        .parameter(reports::fnScopeParam(*this))
        .parameter(reports::fnWorkKindParam(*this, kChecks))
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(TXTPO_NO))
        .parameter(QString())
        .parameter(reports::fnProgressParam(*this, kChecks))
        .parameter(c.grouping == 0 ? one : c.grouping == 1 ? QStringLiteral("2") : QString())
        .parameter(trimmed(CBOIPT_CODE))
        .parameter(trimmed(TXTSUB_CODE))
        .parameter(trimmed(TxtIPGO_COM))
        .parameter(trimmed(TXTLOT_NO1))
        .parameter(trimmed(CBOTG_CODE))
        .parameter(c.itemClass ? one : QString())
        .parameter(chkKNTQ08H_9_SALE->Value() == 1 ? QString() : one)
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE));
    return r;
}

// Works like fnFabricStockRequest, with one more gate: the organisation level must pass its own
// check before the file name, the heading and the level block are derived from the same input.
std::optional<ReportRequest> KNTQ0940::fnRoomStockRequest()
{
    if (!reports::fnCheckReportInput(*this, 1, kChecks)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day), kChecks)) return std::nullopt;
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT_NAME, cboPART_NAME)) return std::nullopt;

    // The level digit is part of the file name, so each digit the level rule can give needs a
    // report file of that name.
    ReportRequest r{QStringLiteral("KNTQ08C4_10_") + QString::number(reports::fnOrgLevelDigit(in))};
    r.formula(QStringLiteral("TODAY"), reports::fnYarnStockDayHeading(trimmed(DATNOWDate)))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), reports::fnOrgLevelHeading(in, reports::kFabricStockLevels));
    // the scope, work kind and progress worked out here: "전체" sends "", "" and "3"
    const QString one = QStringLiteral("1"), two = QStringLiteral("2");
    const int grouping = reports::reading::chosen(optKNTQ08C4_7, 3);
    // Position 8 runs against its box: ticked sends a blank, which the procedure takes as lines
    // per combination, lot and room. In position 9 index 0 becomes "1", index 2 becomes "3" and
    // anything else "2". Position 15 is "2", the amount, unless the first amount option is set.
    r.parameter(trimmed(DATNOWDate))
        .parameter(OPTHAE->Value() ? one : OPTSUB->Value() ? two : QString())
        .parameter(OPTR->Value() ? one : OPTS->Value() ? two : QString())
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(TXTPO_NO))
        .parameter(QString())
        .parameter(OPT2->Value() ? one : OPT3->Value() ? two : QStringLiteral("3"))
        .parameter(chkKNTQ08C4_7_SEBU->Value() == 1 ? QString() : one)
        .parameter(grouping == 0 ? one : grouping == 2 ? QStringLiteral("3") : two)
        .parameter(chkKNTQ08C4_7_SALE->Value() == 1 ? QString() : one)
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(trimmed(CBOTG_CODE))
        .parameter(optAmt_Gu[0]->Value() ? one : two);
    // The block carries its own position numbers, so it is set by number and not appended. The
    // procedure reads the level at 16 and the headquarters, division and team at 17 to 19.
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kFabricStockLevels, in)) r.parameterAt(position, value);
    return r;
}
