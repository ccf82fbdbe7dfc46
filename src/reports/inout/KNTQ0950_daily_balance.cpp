// The receipts-and-disbursements panel's daily balance buttons: one frame (the reference day and a
// daily period, the day's heading, the five formula texts and the two layouts of positions) and
// the members on it, each choosing its report and reading its own three controls: the option pair
// "업체별" / "영업팀별" and the "세부" and "영업팀" boxes.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_access.h"
#include "reports/inout/KNTQ0950.h"

using reports::reading::trimmed;

KNTQ0950::ReportButton KNTQ0950::fnDailyBalanceFrame(DailyBalanceLayout layout, OptionButton* const* byFirm, CheckBox* detail, CheckBox* sale,
                                                     bool companyName)
{
    ReportButton b;
    // the day first, then the daily period (its question may turn a month into its last day)
    b.checks = [this] { return fnCheckReportInput(1) && fnCheckReportPeriod(1); };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("COM_NAME"), QStringLiteral("STYLE")};
    b.fill = [this, layout, byFirm, detail, sale, companyName](ReportRequest& r) {
        // the frame's user is the name alone (the panel's common text starts with a blank)
        r.formula(QStringLiteral("USER"), gsUserName);
        if (companyName) r.formula(QStringLiteral("T_SNAME"), fnCommonFormula(QStringLiteral("T_SNAME")));
        const bool wide = layout == DailyBalanceLayout::Eighteen;
        // the wide layout tests the options itself and sends the choice of all as an empty text
        const QString scope = wide ? fnDailyScopeAllEmpty() : fnScopeParam();
        r.parameter(trimmed(DATNOWDate)).parameter(scope).parameter(fnWorkKindParam());
        if (wide) r.parameter(QString());
        r.parameter(trimmed(TxtCust_CODE)).parameter(trimmed(TXTPO_NO)).parameter(QString()).parameter(fnProgressParam());
        // a ticked box sends the empty text
        r.parameter(detail->Value() == 1 ? QString() : QStringLiteral("1"))
            .parameter(byFirm[0]->Value() ? QStringLiteral("1") : QString())
            .parameter(sale->Value() == 1 ? QString() : QStringLiteral("1"));
        r.parameter(trimmed(cboTEAM_CODE)).parameter(trimmed(TXTBUY_CODE)).parameter(trimmed(TXTDIV_CODE));
        fnDailyLevelParams(r);
    };
    return b;
}

QString KNTQ0950::fnDailyScopeAllEmpty() const
{
    return OPTHAE->Value() ? QStringLiteral("1") : OPTSUB->Value() ? QStringLiteral("2") : QString();
}

void KNTQ0950::fnDailyLevelParams(ReportRequest& r) const
{
    r.parameter(QString::number(CBOGUBUN_LIST->ListIndex() + 1));
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    r.parameter(codes.dept).parameter(codes.part).parameter(codes.team);
}

KNTQ0950::ReportButton KNTQ0950::fnDailySalesButton()
{
    ReportButton b;
    // "S/#별" asks for the customer and the style too, before anything is opened or logged
    b.checks = [this] { return fnCheckReportInput(1) && fnCheckReportPeriod(1) && (!optKNTQ0404_AMT[1]->Value() || fnCheckReportInput(3)); };
    b.reportId = [this] {
        if (optKNTQ0404_AMT[0]->Value()) return QStringLiteral("KNTQ08C4_18_COM_NEW");
        if (optKNTQ0404_AMT[1]->Value() || optKNTQ0404_AMT[3]->Value()) return QStringLiteral("KNTQ08C4_18_STYLE_NEW");
        return QStringLiteral("KNTQ08C4_18_TG_NEW");
    };
    // the customer's name is not set
    b.common = {QStringLiteral("TODAY"), QStringLiteral("STYLE")};
    b.fill = [this](ReportRequest& r) {
        r.formula(QStringLiteral("USER"), gsUserName);
        r.formula(QStringLiteral("T_SNAME"), fnCommonFormula(QStringLiteral("T_SNAME")));
        const QString grouping = optKNTQ0404_AMT[2]->Value() ? QStringLiteral("2") : optKNTQ0404_AMT[3]->Value() ? QStringLiteral("3") : QStringLiteral("1");
        r.parameter(trimmed(DATNOWDate)).parameter(fnDailyScopeAllEmpty()).parameter(fnWorkKindParam());
        r.parameter(trimmed(TxtCust_CODE)).parameter(trimmed(TXTPO_NO)).parameter(QString()).parameter(fnProgressParam());
        r.parameter(trimmed(CBOTG_CODE)).parameter(grouping);
        r.parameter(trimmed(cboTEAM_CODE)).parameter(trimmed(TXTBUY_CODE)).parameter(trimmed(TXTDIV_CODE));
        fnDailyLevelParams(r);
    };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyOrderBalanceButton()
{
    ReportButton b = fnDailyBalanceFrame(DailyBalanceLayout::Seventeen, KNTQ08C4_12, chkKNTQ08C4_12_SEBU, chkKNTQ08C4_12_SALE, true);
    // one sales team's report only with "영업팀별" and a team chosen; the code is sent either way
    b.reportId = [this] {
        return KNTQ08C4_12[1]->Value() && !cboTEAM_CODE->Text().trimmed().isEmpty() ? QStringLiteral("KNTQ08C4_12_TM_NEW")
                                                                                      : QStringLiteral("KNTQ08C4_12_NEW");
    };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyOrderStockButton()
{
    ReportButton b = fnDailyBalanceFrame(DailyBalanceLayout::Eighteen, KNTQ08C4_16, chkKNTQ08C4_16_SEBU, chkKNTQ08C4_16_SALE, true);
    b.reportId = [] { return QStringLiteral("KNTQ08C4_16_NEW"); };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyManagedStockButton()
{
    ReportButton b = fnDailyBalanceFrame(DailyBalanceLayout::Eighteen, KNTQ08C4_13, chkKNTQ08C4_13_SEBU, chkKNTQ08C4_13_SALE, true);
    b.reportId = [] { return QStringLiteral("KNTQ08C4_13_NEW"); };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyStockButton()
{
    ReportButton b = fnDailyBalanceFrame(DailyBalanceLayout::Seventeen, KNTQ08C4_11, chkKNTQ08C4_11_SEBU, chkKNTQ08C4_11_SALE, false);
    b.reportId = [] { return QStringLiteral("KNTQ08C4_11_NEW"); };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyYarnMovesButton()
{
    ReportButton b =
        fnDailyBalanceFrame(DailyBalanceLayout::Eighteen, KNTQ08C4_1415, chkKNTQ08C4_1415_SEBU, chkKNTQ08C4_1415_SALE, false);
    // the usage report unless "입고량" is chosen
    b.reportId = [this] { return optKNTQ08C4_1415[0]->Value() ? QStringLiteral("KNTQ08C4_14_NEW") : QStringLiteral("KNTQ08C4_15_NEW"); };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnDailyLedgersButton()
{
    ReportButton b = fnDailyBalanceFrame(DailyBalanceLayout::Eighteen, KNTQ08C4_17, chkKNTQ08C4_17_SEBU, chkKNTQ08C4_17_SALE, true);
    b.reportId = [] { return QStringLiteral("KNTQ08C4_17_NEW"); };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnOrderStockButton()
{
    ReportButton b;
    // the daily question only: no customer or style is asked for
    b.period = 1;
    const auto both = [this] { return chkKNTQ08C4_27[0]->Value() == 1 && chkKNTQ08C4_27[1]->Value() == 1; };
    b.reportId = [this, both] {
        const bool byClass = optKNTQ08C4_27[1]->Value();
        if (both()) return byClass ? QStringLiteral("KNTQ08C4_27_ALL_TG_NEW") : QStringLiteral("KNTQ08C4_27_ALL_NEW");
        return byClass ? QStringLiteral("KNTQ08C4_27_TG_NEW") : QStringLiteral("KNTQ08C4_27_NEW");
    };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this](ReportRequest& r) {
        // the user's name without the common text's leading blank; "1" the quantities
        r.formula(QStringLiteral("USER"), gsUserName);
        r.formula(QStringLiteral("JOB_GUBUN"), chkKNTQ08C4_27[0]->Value() == 1 ? QStringLiteral("1") : QString());
        const QString arrangement = optKNTQ08C4_27[0]->Value() ? QStringLiteral("1") : optKNTQ08C4_27[1]->Value() ? QStringLiteral("2") : QString();
        r.parameter(trimmed(DATNOWDate)).parameter(fnScopeParam()).parameter(fnWorkKindParam()).parameter(trimmed(CBOTG_CODE));
        r.parameter(trimmed(TxtCust_CODE)).parameter(trimmed(TXTPO_NO)).parameter(fnProgressParam());
        r.parameter(chkKNTQ08C4_27_SEBU->Value() == 1 ? QString() : QStringLiteral("1")).parameter(arrangement);
        r.parameter(chkKNTQ08C4_27_SALE->Value() == 1 ? QString() : QStringLiteral("1"));
        r.parameter(trimmed(cboTEAM_CODE)).parameter(trimmed(TXTBUY_CODE)).parameter(trimmed(TXTDIV_CODE));
        fnDailyLevelParams(r);
    };
    return b;
}

namespace {

// btnKNTQ08C4_25's positions of the level: the level at 18, the units at 19-21, the style at 5 and
// the customer at 4 cleared below their levels, " S/#." marking a missing style
constexpr reports::OrgLevelTable kYarnBalanceLevels{18, 19, 20, 21, 5, 4, true, reports::OrgBlockForm::Corrections};

} // namespace

KNTQ0950::ReportButton KNTQ0950::fnDailyYarnBalanceButton()
{
    ReportButton b;
    const auto level = [this] {
        return reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    };
    // by company and by sales team the grouping list picks the file, by yarn kind and count not
    const auto byLevel = [this] { return optKNTQ08C4_25[0]->Value() || optKNTQ08C4_25[3]->Value(); };
    const auto choice = [this, level, byLevel] {
        return reports::fnLevelReportChoice(byLevel(), QStringLiteral("KNTQ08C4_25_"),
                                            optKNTQ08C4_25[1]->Value() ? QStringLiteral("KNTQ08C4_25_SJ_NEW") : QStringLiteral("KNTQ08C4_25_TK_NEW"),
                                            level(), kYarnBalanceLevels);
    };
    // a check that would move the focus to a disabled list leaves the focus where it is
    b.checks = [this, level, byLevel] {
        return fnCheckReportInput(1) && fnCheckReportPeriod(1)
            && (!byLevel() || reports::fnOrgLevelChecked(level(), txtCust_NAME, cboDEPT_NAME, cboPART_NAME));
    };
    // no grouping chosen names no file: the frame's "조건 오류", nothing fetched or logged
    b.reportId = [choice] { return choice().id; };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("COM_NAME"), QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this, level, choice](ReportRequest& r) {
        r.formula(QStringLiteral("USER"), gsUserName);
        r.formula(QStringLiteral("TG_NAME"), trimmed(CBOTG_NAME));
        r.formula(QStringLiteral("TEAM"), chkKNTQ08C4_25_TEAM->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        r.formula(QStringLiteral("TT_NAME"), choice().heading);
        const QString arrangement = optKNTQ08C4_25[0]->Value()   ? QStringLiteral("1")
                                    : optKNTQ08C4_25[1]->Value() ? QStringLiteral("2")
                                    : optKNTQ08C4_25[2]->Value() ? QStringLiteral("3")
                                                                 : QString();
        r.parameter(trimmed(DATNOWDate)).parameter(QString()).parameter(fnWorkKindParam());
        r.parameter(trimmed(TxtCust_CODE)).parameter(trimmed(TXTPO_NO)).parameter(fnProgressParam());
        r.parameter(trimmed(CBOYCODE)).parameter(trimmed(txtYARN_GROUP_CODE)).parameter(trimmed(txtYARN_RATIO1)).parameter(trimmed(txtTHICK_CODE));
        r.parameter(trimmed(TXTCOLOR));
        r.parameter(chkKNTQ08C4_25_SEBU->Value() == 1 ? QString() : QStringLiteral("1")).parameter(arrangement);
        r.parameter(chkKNTQ08C4_25_TEAM->Value() == 1 ? QString() : QStringLiteral("1"));
        r.parameter(trimmed(cboTEAM_CODE)).parameter(trimmed(TXTBUY_CODE)).parameter(trimmed(TXTDIV_CODE));
        for (const auto& [position, value] : reports::fnOrgLevelBlock(kYarnBalanceLevels, level())) r.parameterAt(position, value);
    };
    return b;
}

void KNTQ0950::sbDailyBalanceButtons_Init()
{
    // _11 and _1415 pressable while hidden, as the program may press them
    btnKNTQ08C4_12->Click = [this] { fnRdReportRun(fnDailyOrderBalanceButton()); };
    btnKNTQ08C4_16->Click = [this] { fnRdReportRun(fnDailyOrderStockButton()); };
    btnKNTQ08C4_13->Click = [this] { fnRdReportRun(fnDailyManagedStockButton()); };
    btnKNTQ08C4_11->Click = [this] { fnRdReportRun(fnDailyStockButton()); };
    btnKNTQ08C4_1415->Click = [this] { fnRdReportRun(fnDailyYarnMovesButton()); };
    btnKNTQ08C4_17->Click = [this] { fnRdReportRun(fnDailyLedgersButton()); };
    btnKNTQ08C4_18->Click = [this] { fnRdReportRun(fnDailySalesButton()); };
    btnKNTQ08C4_25->Click = [this] { fnRdReportRun(fnDailyYarnBalanceButton()); };
    btnKNTQ08C4_27->Click = [this] { fnRdReportRun(fnOrderStockButton()); };
}
