// The style-colour yarn movement buttons and the weight check button of the materials panel: the
// boxes read into their choices, the refusal shown or the report opened.
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/materials/KNTQ0920.h"
#include "reports/materials/weight_check_report.h"

// Only reads the boxes; the checks and the report are decided by the function of the same name in
// the reports namespace. The qualifier on that call is needed, as the bare name would find this
// member instead.
reports::ButtonOutcome KNTQ0920::fnStyleYarnOutcome(bool issues)
{
    reports::StyleYarnChoice c;
    c.issues = issues;
    c.representative = CHK_UNION->Value() == 1;
    // The first option that is on wins, in the order day, month, year. With none of them on, the
    // period is the whole one.
    c.period = OPTDAY->Value() ? reports::StylePeriod::Day
               : OPTMON->Value() ? reports::StylePeriod::Month
               : OPTYEAR->Value() ? reports::StylePeriod::Year
                                  : reports::StylePeriod::Whole;
    c.date = DATNOWDate->Text();
    c.custCode = TxtCust_CODE->Text();
    c.poNo = TXTPO_NO->Text();
    c.styleNo = TXTSTYLE_NO->Text();
    c.userName = gsUserName;
    // Without a main window there is no status bar to read, so the name stays empty instead of a
    // null pointer being followed.
    c.statusUser = gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString();
    return reports::fnStyleYarnOutcome(c);
}

reports::ButtonOutcome KNTQ0920::fnWeightCheckOutcome()
{
    reports::WeightCheckChoice c;
    c.checkList = optCheckList->Value();
    c.styleKind = optstyle->Value();
    c.day = optDAY2->Value();
    c.progressAll = OPT1->Value();
    c.representative = CHK_UNION->Value() != 0;
    // OPTR gives 1 and OPTS gives 2; with neither on, the kind is 3, which is also the default of
    // the choice.
    c.workKind = OPTR->Value() ? 1 : OPTS->Value() ? 2 : 3;
    c.date = DATNOWDate->Text();
    c.date2 = DATNOWDate2->Text();
    c.custName = txtCust_NAME->Text();
    c.custCode = TxtCust_CODE->Text();
    c.styleNo = TXTSTYLE_NO->Text();
    c.poNo = TXTPO_NO->Text();
    c.receiptSource = TxtIPGO_COM->Text();
    c.form = cborptgu->Text();
    c.warehouse = CBOCG_NAME->Text();
    c.warehouseCode = CBOCG_CODE->Text();
    c.spinner = txtpasscom->Text();
    c.yarnCode = txtserlna->Text();
    c.yarnName = txtserlna1->Text();
    c.dept = TXTDEPT_NAME->Text();
    c.deptName = TXTDEPT_NAME1->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.team = cboTEAM_CODE->Text();
    c.lot = TXTLOT_NO->Text();
    c.brand = txtbrand->Text();
    c.division = TXTDIV_CODE->Text();
    c.dyeCode = CBOYCODE->Text();
    c.userCode = gsUserCode;
    c.userName = gsUserName;
    return reports::fnWeightCheckOutcome(c);
}

// Carries out what the rules decided. A refusal is looked at first and ends the run, so a report
// opens only when there is none; an outcome with neither part does nothing.
void KNTQ0920::sbButton_Run(const reports::ButtonOutcome& outcome)
{
    if (outcome.refusal) {
        const reports::ButtonRefusal& r = *outcome.refusal;
        platform::Dialogs::current().msgBox(r.text, platform::MB_OK, r.title);
        // The rules know the box only by its object name, so it is searched among the panel's
        // children. An empty name, or one that no child has, leaves the focus where it is.
        if (!r.focus.isEmpty())
            if (auto* box = findChild<QWidget*>(r.focus)) box->setFocus();
        return;
    }
    if (outcome.request) fnReport_Preview(*outcome.request, outcome.zoom);
}
