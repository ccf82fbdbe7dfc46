// The fabric report panel's shipment buttons: the page read into the rules' inputs
// (reports/fabric/ship_sales_requests.h), the refusals in their order, then the request.
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/fabric/KNTQ0940.h"
#include "reports/fabric/ship_sales_requests.h"

namespace {

// One overload for each kind of box read below. A box holding only blanks comes back empty, so the
// later empty checks treat it as not filled in.
QString trimmed(const cText* box) { return box->Text().trimmed(); }
QString trimmed(const ComboBox* box) { return box->Text().trimmed(); }
QString trimmed(const dDate* box) { return box->Text().trimmed(); }

void plain(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

// An empty date refused with the plain box, the focus where it was; no period check.
bool dated(const QString& date)
{
    if (!date.isEmpty()) return true;
    plain(QStringLiteral("조회일자를 입력하십시오."), QStringLiteral("조회일자 누락"));
    return false;
}

} // namespace

// Reads the page into a plain input and leaves the building of the request to
// reports::fnShipSalesRequest. The date is the only refusal made here, and it comes before the
// other boxes are read.
std::optional<ReportRequest> KNTQ0940::fnShipSalesRequest()
{
    reports::ShipSalesInput in;
    in.date = trimmed(DATNOWDate);
    if (!dated(in.date)) return std::nullopt;
    // -1 stands for no grouping chosen. The loop overwrites it with the index of the option that
    // is on, so the third option gives 2.
    in.grouping = -1;
    for (int i = 0; i < 4; ++i)
        if (optKNTQ0404_AMT[i]->Value()) in.grouping = i;
    in.customerCode = trimmed(TxtCust_CODE);
    in.customerName = trimmed(txtCust_NAME);
    in.poNo = trimmed(TXTPO_NO);
    in.style = trimmed(TXTSTYLE_NO);
    in.roomCode = trimmed(CBOIPT_CODE);
    in.roomName = trimmed(CBOIPT_NAME);
    in.subName = trimmed(TXTSUB_NAME);
    in.itemClass = trimmed(CBOTG_CODE);
    in.salesTeam = trimmed(cboTEAM_CODE);
    in.buyer = trimmed(TXTBUY_CODE);
    in.division = trimmed(TXTDIV_CODE);
    // Own and subcontract, like main and sample or running and done below, are read as separate
    // flags; both of a pair stay false when neither option is on.
    in.own = OPTHAE->Value();
    in.sub = OPTSUB->Value();
    in.main = OPTR->Value();
    in.sample = OPTS->Value();
    in.running = OPT2->Value();
    in.done = OPT3->Value();
    return reports::fnShipSalesRequest(in, gsUserName);
}

std::optional<ReportRequest> KNTQ0940::fnShipControlRequest()
{
    reports::ShipControlInput in;
    in.date = trimmed(DATNOWDate);
    if (!dated(in.date)) return std::nullopt;
    // No starting value is set here, so with no option on the grouping keeps the default of
    // ShipControlInput.
    for (int i = 0; i < 4; ++i)
        if (optKNTQ08C4_20[i]->Value()) in.grouping = i;
    // Filled before the check below, which reads it. The level is checked only for groupings that
    // fnShipControlByLevel accepts; the others go on without a level warning.
    in.org = reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    // the warning and the focus on the box; a list switched off keeps the focus where it was
    if (reports::fnShipControlByLevel(in.grouping) && !reports::fnOrgLevelChecked(in.org, txtCust_NAME, cboDEPT_NAME, cboPART_NAME))
        return std::nullopt;
    in.style = trimmed(TXTSTYLE_NO);
    in.itemGroupCode = trimmed(CBOTG_CODE);
    in.itemGroupName = trimmed(CBOTG_NAME);
    // Passed on as typed; unlike the requirement log, this path does not run the count through
    // fnNeedleCount.
    in.needles = trimmed(txtCHIM_CNT);
    in.all = OPTALL->Value();
    in.own = OPTHAE->Value();
    in.main = OPTR->Value();
    in.sample = OPTS->Value();
    in.progressAll = OPT1->Value();
    in.running = OPT2->Value();
    // sbDetailRule sets this box to 1 and disables it when the first grouping is on and the level
    // is not "S/#세부", so its value must be read even while it is disabled.
    in.detail = chkKNTQ08C4_20_SEBU->Value() == 1;
    in.salesTeamSplit = chkKNTQ08C4_20_SALE->Value() == 1;
    // Index 2 because this group's first two options belong to btnKNTQ08C4_10.
    in.quantity = optAmt_Gu[2]->Value();
    in.salesTeam = trimmed(cboTEAM_CODE);
    in.buyer = trimmed(TXTBUY_CODE);
    in.division = trimmed(TXTDIV_CODE);
    in.structure = trimmed(TXTTF_CODE);
    in.subStructure = trimmed(TXTTFS_CODE);
    in.yarnKind = trimmed(TXTYARN_GUBUN);
    return reports::fnShipControlRequest(in, gsUserName, gsSName);
}

// Does not call dated(): an empty date goes into the input, and fnStyleShipRefusal alone decides
// whether the page is refused.
std::optional<ReportRequest> KNTQ0940::fnStyleShipRequest()
{
    reports::StyleShipInput in;
    in.date = trimmed(DATNOWDate);
    // Whole is what remains when day, month and year are all off, so OPTYMD needs no test of its
    // own.
    in.period = OPTDAY->Value()    ? reports::StylePeriod::Day
                : OPTMON->Value()  ? reports::StylePeriod::Month
                : OPTYEAR->Value() ? reports::StylePeriod::Year
                                   : reports::StylePeriod::Whole;
    in.customerCode = trimmed(TxtCust_CODE);
    in.poNo = trimmed(TXTPO_NO);
    in.style = trimmed(TXTSTYLE_NO);
    in.representative = CHK_UNION->Value() != 0;
    in.all = OPTALL->Value();
    in.own = OPTHAE->Value();
    in.roomCode = trimmed(CBOIPT_CODE);
    in.subCode = trimmed(TXTSUB_CODE);
    if (const auto refusal = reports::fnStyleShipRefusal(in)) {
        plain(refusal->text, refusal->title);
        return std::nullopt;
    }
    // Without a main window the last argument is an empty string, so the request can still be
    // built.
    return reports::fnStyleShipRequest(in, gsUserName, gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString());
}

// Each click builds its request afresh from the page as it stands, and a refusal ends the click
// without a preview. The buttons must exist before this runs, since it assigns their handlers.
void KNTQ0940::sbSalesButtons_Init()
{
    btnKNTQ0404_AMT->Click = [this] {
        if (const auto req = fnShipSalesRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ08C4_20->Click = [this] {
        if (const auto req = fnShipControlRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ0303->Click = [this] {
        if (const auto req = fnStyleShipRequest()) fnReport_Preview(*req);
    };
}
