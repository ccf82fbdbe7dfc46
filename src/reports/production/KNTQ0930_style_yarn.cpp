// The production panel's style and yarn stock buttons: the day's production requirement log, a
// style's production and defects per combination, the yarn on hand in the warehouse, on the floors
// and at the subcontractors, and the floor yarn at the organisation levels. Each checks what its
// report needs, chooses the file and hands over the page's values.
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/common/report_access.h"
#include "reports/common/report_checks.h"
#include "reports/materials/yarn_stock_report.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/style_yarn/style_yarn_reports.h"

namespace {

QString trimmed(const cText* box) { return box->Text().trimmed(); }
QString trimmed(const ComboBox* box) { return box->Text().trimmed(); }
QString trimmed(const dDate* box) { return box->Text().trimmed(); }

// The icon flag is combined with MB_OK; the default 0 adds none.
void say(const QString& text, const QString& title, int icon = 0)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK | icon, title);
}

} // namespace

// Builds the request for KNTQ0107_5, or returns nullopt at the first check that fails. The preview
// helper in sbStyleYarnButtons_Init skips an empty result, so a failed check opens no report.
std::optional<ReportRequest> KNTQ0930::fnDailyLogRequest()
{
    // main work only, told before a refused user is
    if (!OPTR->Value()) {
        say(QStringLiteral("본작업으로만 조회가 가능합니다.     "), QStringLiteral("조건 확인"), platform::MB_EXCLAMATION);
        return std::nullopt;
    }
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;
    // The count is converted once here and sent as a number below, so the report does not receive
    // the box's raw text.
    const std::optional<int> needles = reports::fnNeedleCount(txtCHIM_CNT->Text());
    if (!needles) return std::nullopt;

    ReportRequest r{QStringLiteral("KNTQ0107_5")};
    r.formula(QStringLiteral("USER"), gsUserName).formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    // Parameters go by position, so a blank box is still sent as empty text; leaving one out would
    // shift all that follow. The two flags run opposite ways: optKNTQ0107_5[0] chosen sends "1",
    // while chkKNTQ0107_5_SALE ticked sends empty text and unticked sends "1".
    r.parameter(trimmed(DATNOWDate))
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(CBOTG_CODE))
        .parameter(trimmed(CBOGUBUN))
        .parameter(trimmed(TXTPO_NO))
        .parameter(QString::number(*needles))
        .parameter(optKNTQ0107_5[0]->Value() ? QStringLiteral("1") : QString())
        .parameter(chkKNTQ0107_5_SALE->Value() != 0 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE));
    return r;
}

// Builds the request for one style's production up to the base date. Unlike the other three
// requests here it does not use the shared input and period checks, but tests for itself the three
// values it cannot do without: date, customer and PO.
std::optional<ReportRequest> KNTQ0930::fnStyleMakeRequest()
{
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    const QString date = trimmed(DATNOWDate);
    // without a base date the heading would read "년 월 일" over a period that ends nowhere
    if (date.isEmpty()) {
        say(QStringLiteral("조회일자를 입력하십시오.     "), QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    if (trimmed(TxtCust_CODE).isEmpty()) {
        say(QStringLiteral("거래처를 선택하여주십시오."), QStringLiteral("거래처 누락"));
        return std::nullopt;
    }
    // The PO box identifies the style: it is tested here and sent as the fourth parameter, while
    // TXTSTYLE_NO only fills the heading.
    if (trimmed(TXTPO_NO).isEmpty()) {
        say(QStringLiteral("스타일을 선택하여 주십시오."), QStringLiteral("스타일누락"));
        return std::nullopt;
    }
    const bool own = OPTHAE->Value(), sub = OPTSUB->Value();
    // A section counts only under OPTHAE. A code left in cboFT_CODE under another scope neither
    // changes the report file nor reaches the parameters.
    const bool section = own && !trimmed(cboFT_CODE).isEmpty();
    // With none of the three period options chosen the report covers the whole run.
    const reports::StylePeriod period = OPTDAY->Value()    ? reports::StylePeriod::Day
                                        : OPTMON->Value()  ? reports::StylePeriod::Month
                                        : OPTYEAR->Value() ? reports::StylePeriod::Year
                                                           : reports::StylePeriod::Whole;

    ReportRequest r{reports::fnStyleMakeReportId(CHK_UNION->Value() != 0, section)};
    // The reporter's name comes from the main window's status bar; while there is no main window,
    // the label stands with nothing after it.
    r.formula(QStringLiteral("TODAY"), QStringLiteral("기준일 : ") + reports::fnStyleDayText(date))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보고자 : ") + (gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString()))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    // The first two parameters are the start and the end of the period. The last two hold the
    // section and the subcontractor, and at most the one belonging to the chosen scope is filled:
    // under OPTSUB the sixth is empty and the seventh is TXTSUB_CODE.
    r.parameter(reports::fnStylePeriodStart(period, date))
        .parameter(date)
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(TXTPO_NO))
        .parameter(reports::fnStyleScopeCode(OPTALL->Value(), own))
        .parameter(own ? trimmed(cboFT_CODE) : QString())
        .parameter(sub ? trimmed(TXTSUB_CODE) : QString());
    return r;
}

// Builds the yarn stock request. The view, the grouping, the team and the yarn kind box together
// choose the report file, and the rest of the page goes in as filters.
std::optional<ReportRequest> KNTQ0930::fnShopYarnRequest()
{
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;
    const QString date = trimmed(DATNOWDate);
    reports::ShopYarnChoice c;
    c.view = reports::reading::chosen(Opt_SORT_1, 4);
    c.grouping = reports::reading::chosen(Opt_SORT_2, 3);
    // Only whether a team is given matters for choosing the file; the code itself follows as the
    // nineteenth parameter.
    c.team = !trimmed(cboTEAM_CODE).isEmpty();
    c.yarnKind = chkSAJONG->Value() != 0;

    ReportRequest r{reports::fnShopYarnReportId(c)};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formula(QStringLiteral("JOB_GUBUN"), reports::fnYarnStockJobKind(c.view))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    // Twenty-one positions in fixed order. The seventh is always empty and is sent to hold its
    // place, so the grouping stays eighth. c.yarnKind is used twice, for the file above and as "1"
    // or empty text in position seventeen, which keeps the file and its data in step.
    r.parameter(date)
        .parameter(reports::fnScopeParam(*this))
        .parameter(reports::fnWorkKindParam(*this))
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(TXTPO_NO))
        .parameter(reports::fnProgressParam(*this))
        .parameter(QString())
        .parameter(reports::fnShopYarnGroupingCode(c.grouping))
        .parameter(trimmed(cboFT_CODE))
        .parameter(trimmed(TXTSUB_CODE))
        .parameter(trimmed(TxtIPGO_COM))
        .parameter(trimmed(TXTLOT_NO1))
        .parameter(trimmed(CBOYCODE))
        .parameter(trimmed(txtYARN_GROUP_CODE))
        .parameter(trimmed(txtTHICK_CODE))
        .parameter(trimmed(TXTCOLOR))
        .parameter(c.yarnKind ? QStringLiteral("1") : QString())
        .parameter(chkKNTQ08H_2_SALE->Value() != 0 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE));
    return r;
}

// Builds the floor yarn request, whose file, heading and part of whose parameters depend on the
// organisation level chosen in CBOGUBUN_LIST.
std::optional<ReportRequest> KNTQ0930::fnFloorYarnRequest()
{
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;
    // The level boxes are read once, and the refusal, the digit, the heading and the parameter
    // block all work from this copy, so they describe the same level.
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *CBOCUST_DEPT, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    if (const auto refusal = reports::fnOrgLevelRefusal(in)) {
        // The message comes before the focus change, so the cursor lands in the box to correct
        // once the user has closed it.
        say(refusal->text, refusal->title, platform::MB_EXCLAMATION);
        switch (refusal->focus) {
        case reports::OrgFocus::Customer: txtCust_NAME->setFocus(); break;
        case reports::OrgFocus::Dept: CBOCUST_DEPT->setFocus(); break;
        case reports::OrgFocus::Part: cboPART_NAME->setFocus(); break;
        }
        return std::nullopt;
    }
    // the level list always holds a level (the defaults preset one, a click only moves it)
    const int digit = reports::fnOrgLevelDigit(in);
    const QString date = trimmed(DATNOWDate);

    // The digit is the end of the file name: 3 opens KNTQ08C4_9_3. A new level therefore needs a
    // report file with the matching number.
    ReportRequest r{QStringLiteral("KNTQ08C4_9_") + QString::number(digit)};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), reports::fnOrgLevelHeading(in, reports::kShopYarnStockLevels));
    // Fourteen values are appended first, with empty text holding positions 4 to 6 so that the
    // progress code stays seventh. The level block after them writes by position number instead of
    // appending, so moving a value in this chain means checking it against kShopYarnStockLevels.
    r.parameter(date)
        .parameter(reports::fnFloorYarnScopeCode(OPTHAE->Value(), OPTSUB->Value()))
        .parameter(OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString())
        .parameter(QString())
        .parameter(QString())
        .parameter(QString())
        .parameter(reports::fnFloorYarnProgressCode(OPT2->Value(), OPT3->Value()))
        .parameter(chkKNTQ08C4_6_SEBU->Value() != 0 ? QString() : QStringLiteral("1"))
        .parameter(reports::fnFloorYarnGroupingCode(reports::reading::chosen(optKNTQ08C4_6, 3)))
        .parameter(chkKNTQ08C4_6_SALE->Value() != 0 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(trimmed(CBOTG_CODE));
    // the customer, style, level and unit positions, each once
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kShopYarnStockLevels, in)) r.parameterAt(position, value);
    return r;
}

// Connects the four buttons to their requests. Each request is built at the click, from the page
// as it stands then.
void KNTQ0930::sbStyleYarnButtons_Init()
{
    // Captures nothing and is copied into each handler, so the handlers can still use it after
    // this function has returned.
    const auto preview = [](std::optional<ReportRequest> req) {
        if (req) fnReport_Preview(*req);
    };
    btnKNTQ0107_5->Click = [this, preview] { preview(fnDailyLogRequest()); };
    BTNKNTQ0303_M->Click = [this, preview] { preview(fnStyleMakeRequest()); };
    BTNKNTQ08H_2->Click = [this, preview] { preview(fnShopYarnRequest()); };
    btnKNTQ08C4_9->Click = [this, preview] { preview(fnFloorYarnRequest()); };
}
