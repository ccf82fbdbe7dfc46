#pragma once
// 거래처 기본정보 등록: the business-partner master (TSL15), a single-record screen of the master
// screen cycle.
//
// Its own decisions:
// - A new partner's code is numbered inside the save's transaction (customers/partners/partner_code.h): the
//   typed code with four digits when it is free, else the highest plus one; "9999" used up is
//   refused with a message, never wrapped.
// - The short-name search may put another partner's code into the code box while a record is
//   shown; a finder closed without a choice puts the shown code back, and the cycle refuses any
//   save or delete whose code box no longer holds the queried code.
// - Bad input is refused before any statement: a code that is not up to four digits, a business
//   registration number that is not digits and hyphens (10 to 13 digits), an end date without a
//   whole date while the trade has ended. Quotes and semicolons in names are stored as typed.
// - A delete is refused while other tables name the partner (the area's code references).
// - F7 in the trade-name box copies the short name; F9 in the short-name box searches as Enter does.
// - Activation queries the code box's partner, unless the screen holds unsaved input (kept).
// - The six sub-screen buttons hand the partner over (gsCustCode/gsCustName) and open their screen;
//   a button whose screen is not part of the program is disabled.
#include <array>

#include "data/master_cycle/registration_screen.h"

class CheckBox;
class CommandButton;
class OptionButton;
class cFloat;
class cText;
class dDate;

class KNTI01071 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI01071();

    cText* TxtCode;
    cText* TxtSName;
    cText* TxtKName;
    cText* TxtDaepyo;
    cText* TxtSaup_No;
    cText* TxtUpjong;
    cText* TxtUptae;
    cText* TxtSale_SCode;
    cText* txtSALE_NAME;
    cText* txtTEL_NO;
    dDate* datChangup_date;
    cText* TxtChangup_Name;
    cText* TxtSo_EAddr1;
    cText* TxtSo_EAddr2;
    cText* TxtSo_EAddr3;
    cText* TxtSo_Tel;
    cText* TxtSo_Fax;
    cText* TxtDamdang_Name;
    cText* TxtDamdang_Tel;
    std::array<cText*, 6> TxtRoles{};     // TXTSELL_COM ... TxtSub_Com, hidden
    cText* TXTTRANS_GUBUN;
    cFloat* TXTORDER_POINT;
    dDate* DATSTAT_DATE;
    CheckBox* CHK_RPT;
    std::array<CheckBox*, 6> CHKRoles{};  // CHKSELL_COM ... CHKSUB_COM
    std::array<OptionButton*, 2> OPTTRANS_GUBUN{};
    std::array<CommandButton*, 6> PanSub{};

    // The screens of the six sub-screen buttons, in button order.
    static const std::array<const char*, 6> kSubScreens;

    void Data_Copy() {}
    // The registration's save; a new partner stored under another code than the one typed (taken
    // meanwhile) is followed by a notice naming both.
    void Data_Save() override;
    // Enter (or F9) in the short-name box; true when it showed a partner.
    bool sbShortNameSearch();
    // Enter, F9 or the finder button of the staff name box.
    void sbStaffSearch();
    // A sub-screen button: hands the partner over and shows the screen.
    void PanSub_Click(int index);

protected:
    void sbForm_FieldInit() override;
    void sbForm_DicInit() override;
    void sbFirstAction() override;
    void sbSetDefaults() override;
    void sbAfterQuery() override;
    bool fnBusinessRule() override;
    bool fnBeforeWrite() override;

private:
    void sbStatusChosen(int index, bool byUser);
    std::vector<LookupColumnDef> mStaffDic;
    bool syncing_ = false;
};
