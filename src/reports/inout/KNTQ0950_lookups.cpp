// The receipts-and-disbursements panel's look-ups: its boxes handed to the shared condition
// look-ups of the panel (reports/inout/inout_lookups.h), and the work kind's reach.
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/inout/KNTQ0950.h"

// The boxes are dereferenced as they are handed over, so the controls and mDbMain must exist
// before this runs. The dates and the period kind go as callables instead, so the look-ups read
// them at the moment of use and not as they stood at start-up.
void KNTQ0950::sbForm_DicInit()
{
    mLookups = std::make_unique<reports::InoutLookups>(reports::InoutConditionBoxes{
        *mDbMain, *TxtCust_CODE, *txtCust_NAME, *TxtDept_code, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTBUY_CODE, *TXTBUY_NAME,
        *TXTDIV_CODE, *TXTDIV_NAME, *TxtSale_SCode, *TxtSale_Name, *TXTSTYLE_NO, *TXTPO_NO, *CHK_UNION, *Check1, *TXTSMP_NO1, *TXTSMP_NO,
        *TxtSmp_Style, *txtYARN_GROUP_NAME, *txtYARN_GROUP_CODE, *txtTHICK_NAME, *txtTHICK_CODE, *txtYARN_RATIO, *txtYARN_RATIO1, *CBOYNAME,
        *CBOYCODE, [this] { return FROMDATE->Text(); }, [this] { return TODATE->Text(); }, [this] { return DATNOWDate->Text(); },
        [this] { return Opt_MON->Value(); }, [this] { sbQueryPeriod_Fill(); }});
}

// OPTS and OPTA are passed as plain values, so this must run again after each change of the work
// kind.
void KNTQ0950::sbSetWorkKindControls()
{
    reports::sbSetWorkKindControls(*BTNKNTQ0111, *TXTSMP_NO1, *TxtSmp_Style, *lTitle_Ord, *lTitle_Smp, OPTS->Value(), OPTA->Value());
}
