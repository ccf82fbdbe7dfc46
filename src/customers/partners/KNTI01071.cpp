/*
 * Registers one business partner at a time: the constructor builds the form and wires its events,
 * and the RegistrationScreen base works on the boxes through the field list set up in
 * sbForm_FieldInit. The role ticks and status options on view mirror hidden text boxes holding "Y"
 * or "N", and those hidden boxes are what is bound to the table. A save depends on fnBusinessRule
 * for the typed values and on fnBeforeWrite for a new partner's code, and Data_Save then tells the
 * user when the stored code is another one. Searches by short name or staff name go through
 * finders, and the bottom buttons pass the shown partner on through globals.
 */
#include "customers/partners/KNTI01071.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "customers/customers.h"
#include "customers/partners/partner_code.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

// The base, the short-name lookup and the finder get the table name from here, but P.joins and
// P.findSource spell it out in their own SQL text; a change of table has to reach those strings
// too.
const QString kTable = QStringLiteral("TSL15");
const QString kCaption = QStringLiteral("거래처 기본정보 등록");

// Shows the reason, puts the focus on the offending box and returns false, so a check can end with
// "return refuse(...)". A null or hidden box is skipped for the focus, while the message still
// appears.
bool refuse(QWidget* box, const QString& text)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
    if (box && box->isVisible()) box->setFocus();
    return false;
}

// Digits and hyphens, 10 to 13 digits: the Vietnamese tax code (10, or 13 with a branch) and the
// Korean registration number (10).
bool isRegistrationNumber(const QString& text)
{
    int digits = 0;
    for (const QChar ch : text) {
        // isDigit() also accepts digits of other scripts, such as full-width ones; the limit of
        // 128 sends those to the hyphen test, which turns them down, so only 0 to 9 are counted.
        if (ch.isDigit() && ch.unicode() < 128)
            ++digits;
        else if (ch != QLatin1Char('-'))
            return false;
    }
    // Hyphens are free in number and place, since only digits count: "123-45-67890" has 3 + 2 + 5
    // = 10 and passes, "0312345678-001" has 13 and passes, "12345-6789" has 9 and fails. An empty
    // text has 0 digits and fails too, so the caller lets a blank box through itself.
    return digits >= 10 && digits <= 13;
}

} // namespace

// Position ties a screen to its button and to the caption at the same index in the constructor.
// The names are not in ascending order (KNTI01074 comes before KNTI01073), so sorting them would
// make buttons open the wrong screens.
const std::array<const char*, 6> KNTI01071::kSubScreens = {"KNTI01072", "KNTI01074", "KNTI01073",
                                                             "KNTI01075", "KNTI01077", "KNTI01076"};

// Sets the options of the base, creates the boxes, lays them out in a grid and then attaches the
// handlers. The handlers come last because they reach for boxes created throughout the body.
KNTI01071::KNTI01071() : RegistrationScreen(QStringLiteral("KNTI01071"), kTable)
{
    setCaption(kCaption);
    // The alias b is what the fields b.emp_kname and b.TEL_NO in sbForm_FieldInit refer to. The
    // outer join keeps a partner without a staff member, or with an unknown staff code, in the
    // result.
    P.joins = QStringLiteral(" left outer join TCFUSER b on b.emp_code = TSL15.sale_scode\r\n");
    P.offered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    P.resetChecksRights = true;
    P.deleteFollowUp = DeleteFollowUp::NextOrLast;
    // The condition 1 = 1 lets further conditions be appended with a plain " and ".
    // sbShortNameSearch hands this same text to its finder.
    P.findSource = QStringLiteral("  from TSL15 where 1 = 1 ");
    P.findStartOption = 0;
    P.findInputMode = QStringLiteral("H");

    using controls::fnTextBox;
    auto* data = new xPanel(this);
    data->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(data);
    form->setContentsMargins(8, 8, 8, 8);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(4);

    // Created in the order Tab goes through them.
    TxtCode = fnTextBox(data, "TxtCode", 4);
    auto* roles = new QWidget(data);
    roles->setObjectName(QStringLiteral("fraRoles"));
    auto* roleRow = new QHBoxLayout(roles);
    roleRow->setContentsMargins(0, 0, 0, 0);
    const char* roleNames[] = {"CHKSELL_COM", "CHKIPGO_COM", "CHKJOUT_COM", "CHKOUTGO_COM", "CHKPASS_COM", "CHKSUB_COM"};
    // One index runs through roleNames, CHKRoles, TxtRoles and customers::kPartnerRoles, so
    // caption, tick, hidden box and column agree only while these lists keep the same order.
    for (std::size_t i = 0; i < 6; ++i) {
        CHKRoles[i] = new CheckBox(roles);
        CHKRoles[i]->setObjectName(QLatin1String(roleNames[i]));
        CHKRoles[i]->setCaption(QString::fromUtf8(customers::kPartnerRoles[i].caption));
        roleRow->addWidget(CHKRoles[i]);
    }
    roleRow->addStretch(1);
    TxtSName = fnTextBox(data, "TxtSName", 20);
    TxtKName = fnTextBox(data, "TxtKName", 30);
    TxtDaepyo = fnTextBox(data, "TxtDaepyo", 20);
    TxtSaup_No = fnTextBox(data, "TxtSaup_No", 20);
    TxtUpjong = fnTextBox(data, "TxtUpjong", 20);
    TxtUptae = fnTextBox(data, "TxtUptae", 20);
    TxtSale_SCode = fnTextBox(data, "TxtSale_SCode", 8);
    // The staff code is what gets saved, yet the user sees and searches by name; the code box
    // stays hidden and is filled through the staff finder's column list.
    TxtSale_SCode->hide();
    txtSALE_NAME = fnTextBox(data, "txtSALE_NAME", 20);
    txtSALE_NAME->setIsdicbtn(true);
    txtTEL_NO = fnTextBox(data, "txtTEL_NO", 15);
    // The staff member's phone, shown from the staff table and never saved with the partner: what
    // a user typed here would be lost at the save.
    txtTEL_NO->setLocked(true);
    datChangup_date = new dDate(data);
    datChangup_date->setObjectName(QStringLiteral("datChangup_date"));
    TxtChangup_Name = fnTextBox(data, "TxtChangup_Name", 20);
    auto* addressBox = new QFrame(data);
    addressBox->setObjectName(QStringLiteral("TxtSo_EAddrBox"));
    addressBox->setFrameShape(QFrame::StyledPanel);
    auto* addressLines = new QVBoxLayout(addressBox);
    addressLines->setContentsMargins(2, 2, 2, 2);
    addressLines->setSpacing(1);
    TxtSo_EAddr1 = fnTextBox(addressBox, "TxtSo_EAddr1", 60);
    TxtSo_EAddr2 = fnTextBox(addressBox, "TxtSo_EAddr2", 60);
    TxtSo_EAddr3 = fnTextBox(addressBox, "TxtSo_EAddr3", 60);
    for (cText* line : {TxtSo_EAddr1, TxtSo_EAddr2, TxtSo_EAddr3}) {
        line->setFrame(false);
        addressLines->addWidget(line);
    }
    TxtSo_Tel = fnTextBox(data, "TxtSo_Tel", 20);
    TxtSo_Fax = fnTextBox(data, "TxtSo_Fax", 20);
    TxtDamdang_Name = fnTextBox(data, "TxtDamdang_Name", 20);
    TxtDamdang_Tel = fnTextBox(data, "TxtDamdang_Tel", 20);
    TXTORDER_POINT = controls::fnNumberBox(data, "TXTORDER_POINT", 9);
    auto* status = new QWidget(data);
    status->setObjectName(QStringLiteral("fraTrans"));
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        OPTTRANS_GUBUN[i] = new OptionButton(status);
        OPTTRANS_GUBUN[i]->setObjectName(QStringLiteral("OPTTRANS_GUBUN%1").arg(i));
        OPTTRANS_GUBUN[i]->setCaption(i == 0 ? QStringLiteral("거래중") : QStringLiteral("거래종료"));
        statusRow->addWidget(OPTTRANS_GUBUN[i]);
    }
    DATSTAT_DATE = new dDate(status);
    DATSTAT_DATE->setObjectName(QStringLiteral("DATSTAT_DATE"));
    statusRow->addWidget(DATSTAT_DATE);
    statusRow->addStretch(1);
    CHK_RPT = new CheckBox(data);
    CHK_RPT->setObjectName(QStringLiteral("CHK_RPT"));
    CHK_RPT->setCaption(QStringLiteral("검단내역"));
    // These hidden one-character boxes carry the "Y" or "N" of the role ticks and are the ones
    // bound to the table's columns; the handlers further down keep both sides equal.
    const char* flagNames[] = {"TXTSELL_COM", "TxtIPGO_COM", "TXTJOUT_COM", "TXTOUTGO_COM", "TXTPASS_COM", "TxtSub_Com"};
    for (std::size_t i = 0; i < 6; ++i) {
        TxtRoles[i] = fnTextBox(data, flagNames[i], 1);
        TxtRoles[i]->hide();
    }
    TXTTRANS_GUBUN = fnTextBox(data, "TXTTRANS_GUBUN", 1);
    TXTTRANS_GUBUN->hide();

    for (cText* box : {TxtSName, TxtKName, TxtDaepyo, TxtUpjong, TxtUptae, txtSALE_NAME, TxtChangup_Name, TxtDamdang_Name})
        box->setIme(cText::kImeHangul);

    // The left half of a line uses row and the right half row++, so a pair shares one grid row. A
    // line with a single entry, such as the address, advances the row itself.
    int row = 0;
    controls::sbFormRow(form, row, 0, QStringLiteral("거래처코드"), TxtCode);
    form->addWidget(roles, row++, 2, 1, 2);
    controls::sbFormRow(form, row, 0, QStringLiteral("약       어"), TxtSName);
    controls::sbFormRow(form, row++, 1, QStringLiteral("상       호"), TxtKName);
    controls::sbFormRow(form, row, 0, QStringLiteral("대  표  자"), TxtDaepyo);
    controls::sbFormRow(form, row++, 1, QStringLiteral("사업자번호"), TxtSaup_No);
    controls::sbFormRow(form, row, 0, QStringLiteral("업       종"), TxtUpjong);
    controls::sbFormRow(form, row++, 1, QStringLiteral("업       태"), TxtUptae);
    controls::sbFormRow(form, row, 0, QStringLiteral("본사담당자"), txtSALE_NAME);
    controls::sbFormRow(form, row++, 1, QStringLiteral("전화번호"), txtTEL_NO);
    controls::sbFormRow(form, row, 0, QStringLiteral("창  업  일"), datChangup_date);
    controls::sbFormRow(form, row++, 1, QStringLiteral("창  업  자"), TxtChangup_Name);
    controls::sbFormRow(form, row++, 0, QStringLiteral("사 업 장"), addressBox, 3);
    controls::sbFormRow(form, row, 0, QStringLiteral("전화번호"), TxtSo_Tel);
    controls::sbFormRow(form, row++, 1, QStringLiteral("팩스번호"), TxtSo_Fax);
    controls::sbFormRow(form, row, 0, QStringLiteral("거래처담당자"), TxtDamdang_Name);
    controls::sbFormRow(form, row++, 1, QStringLiteral("연 락 처"), TxtDamdang_Tel);
    controls::sbFormRow(form, row, 0, QStringLiteral("거 래 비 중"), TXTORDER_POINT);
    controls::sbFormRow(form, row++, 1, QStringLiteral("거래구분"), status);
    controls::sbFormRow(form, row++, 0, QStringLiteral("출고송장"), CHK_RPT);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    // After the last entry row is one past the rows in use (11, with rows 0 to 10 filled), so the
    // stretch goes to an empty row and spare height gathers below the boxes instead of between
    // them.
    form->setRowStretch(row, 1);

    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(6, 4, 6, 4);
    const char* captions[] = {"결제내역", "대표자이력", "회사연혁", "사업본부 현황", "사업부현황 및 팀 정보", "임직원현황"};
    for (std::size_t i = 0; i < 6; ++i) {
        PanSub[i] = new CommandButton(bottom);
        PanSub[i]->setObjectName(QStringLiteral("PanSub%1").arg(i));
        PanSub[i]->setCaption(QString::fromUtf8(captions[i]));
        PanSub[i]->setMinimumHeight(28);
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        PanSub[i]->Click = [this, i] { fnTrapped([&] { PanSub_Click(int(i)); }); };
        buttons->addWidget(PanSub[i], 1);
    }
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(data, 1);
    whole->addWidget(bottom);
    resize(860, 520);

    // The role and status choices are the user's input as much as the boxes bound to them.
    watchInput(roles);
    watchInput(status);
    watchInput(CHK_RPT);

    // Ticks and hidden boxes drive each other: a click writes "Y" or "N" into the box, and a text
    // set by a query or by sbSetDefaults moves the tick through Change. Text other than "Y", blank
    // included, shows as unticked.
    for (std::size_t i = 0; i < 6; ++i) {
        CHKRoles[i]->Click = [this, i] {
            TxtRoles[i]->setText(CHKRoles[i]->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
        };
        TxtRoles[i]->Change = [this, i] { CHKRoles[i]->setValue(TxtRoles[i]->Text() == QLatin1String("Y") ? 1 : 0); };
    }
    // Follows the hidden status box when its text changes. The flag syncing_ marks the selection
    // made here as coming from code, so that the Click it may set off does not put today's date
    // over the stored end date. Text other than "Y" selects the second option.
    TXTTRANS_GUBUN->Change = [this] {
        syncing_ = true;
        OPTTRANS_GUBUN[TXTTRANS_GUBUN->Text() == QLatin1String("Y") ? 0 : 1]->setValue(true);
        syncing_ = false;
    };
    // syncing_ is read before sbStatusChosen starts. A user's click therefore still counts as the
    // user's, even though writing the hidden box inside that method runs the Change handler, which
    // sets and clears the flag on its way.
    for (int i = 0; i < 2; ++i)
        OPTTRANS_GUBUN[std::size_t(i)]->Click = [this, i] { sbStatusChosen(i, !syncing_); };

    // Enter loads the partner whose code was typed; the key is left as it is, so it can still move
    // the focus on.
    TxtCode->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn) fnTrapped([&] { Data_Query(); });
    };
    // Both keys search. F9 is then swallowed whatever the outcome, and Enter only when no partner
    // was shown; shown starts as false, so a search cut short by an error also counts as not
    // shown.
    TxtSName->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn || key == vbKeyF9) {
            bool shown = false;
            fnTrapped([&] { shown = sbShortNameSearch(); });
            // Enter goes on to the next box once the partner is shown, as from every box; a search
            // that showed none keeps the focus here for the name to be typed again.
            if (key == vbKeyF9 || !shown) key = 0;
        }
    };
    TxtSName->GotFocus = [] { data::sbStatusLine(QStringLiteral("자료 검색시 자료 입력후 F9 Key In")); };
    TxtSName->LostFocus = [] { data::sbStatusLine(fnScreenShownText(kCaption, QStringLiteral(" 화면입니다."))); };
    TxtKName->GotFocus = [] { data::sbStatusLine(QStringLiteral("거래처명(약어) 복사 F7 Key in")); };
    // F7 with a blank short name does nothing, so it cannot wipe a trade name already there. Text
    // set from code is not typing, hence the explicit mark that makes the copy count as the user's
    // edit.
    TxtKName->KeyDown = [this](int& key, int) {
        if (key == vbKeyF7 && !TxtSName->Text().trimmed().isEmpty()) {
            key = 0;
            TxtKName->setText(TxtSName->Text().trimmed());
            controls::setUserEdited(TxtKName, true);
        }
    };
    // The founder follows the representative when the representative was edited or no founder is
    // entered yet. Leaving an unedited representative keeps a different founder's name, but an
    // edit replaces it.
    TxtDaepyo->LostFocus = [this] {
        if (TxtDaepyo->isModified() || TxtChangup_Name->Text().isEmpty()) TxtChangup_Name->setText(TxtDaepyo->Text());
    };
    // Unlike the short-name box, this one swallows Enter as well as F9, so the focus does not move
    // on by that key after the search.
    txtSALE_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn || key == vbKeyF9) {
            key = 0;
            fnTrapped([&] { sbStaffSearch(); });
        }
    };
    txtSALE_NAME->FindRequest = [this] { fnTrapped([&] { sbStaffSearch(); }); };
    // A staff name typed over drops the staff member chosen and the phone shown with it, so the
    // save writes no staff code behind another name; leaving the edited name searches as Enter does.
    for (cText* chosen : {TxtSale_SCode, txtTEL_NO}) sbNameEmptiesCode(txtSALE_NAME, chosen);
    sbLeaveLooksUpAsEnter(txtSALE_NAME, TxtSale_SCode, [this] { fnTrapped([&] { sbStaffSearch(); }); });
    TxtUpjong->GotFocus = [this] { sbIME_Korean(this); };
    TxtDamdang_Name->GotFocus = [this] { sbIME_Korean(this); };
    txtSALE_NAME->GotFocus = [this] { sbIME_Korean(this); };
    TxtSo_EAddr1->GotFocus = [this] { sbIME_English(this); };
}

// Binds boxes to columns. A field flagged FLD_KEY identifies the record, and the two FLD_DISPLAY
// fields come from the joined staff table and are only shown. A box left out here would take no
// part in query or save.
void KNTI01071::sbForm_FieldInit()
{
    int& n = miFieldCnt;
    sbForm_AddField(mFields, TxtCode, QStringLiteral("CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, TxtSName, QStringLiteral("SNAME"), 0, n);
    sbForm_AddField(mFields, TxtKName, QStringLiteral("KNAME"), 0, n);
    sbForm_AddField(mFields, TxtDaepyo, QStringLiteral("DAEPYO"), 0, n);
    sbForm_AddField(mFields, TxtSaup_No, QStringLiteral("SAUP_NO"), 0, n);
    sbForm_AddField(mFields, TxtUpjong, QStringLiteral("UPJONG"), 0, n);
    sbForm_AddField(mFields, TxtUptae, QStringLiteral("UPTAE"), 0, n);
    sbForm_AddField(mFields, TxtSale_SCode, QStringLiteral("SALE_SCODE"), 0, n);
    sbForm_AddField(mFields, txtSALE_NAME, QStringLiteral("b.emp_kname"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, txtTEL_NO, QStringLiteral("b.TEL_NO"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, datChangup_date, QStringLiteral("CHANGUP_DATE"), 0, n);
    sbForm_AddField(mFields, TxtChangup_Name, QStringLiteral("CHANGUP_NAME"), 0, n);
    sbForm_AddField(mFields, TxtSo_EAddr1, QStringLiteral("SO_EADDR1"), 0, n);
    sbForm_AddField(mFields, TxtSo_EAddr2, QStringLiteral("SO_EADDR2"), 0, n);
    sbForm_AddField(mFields, TxtSo_EAddr3, QStringLiteral("SO_EADDR3"), 0, n);
    sbForm_AddField(mFields, TxtSo_Tel, QStringLiteral("SO_TEL"), 0, n);
    sbForm_AddField(mFields, TxtSo_Fax, QStringLiteral("SO_FAX"), 0, n);
    sbForm_AddField(mFields, TxtDamdang_Name, QStringLiteral("DAMDANG_NAME"), 0, n);
    sbForm_AddField(mFields, TxtDamdang_Tel, QStringLiteral("DAMDANG_TEL"), 0, n);
    // The column names come from the same list as the tick captions, so box i is bound to the role
    // whose caption stands beside tick i.
    for (std::size_t i = 0; i < 6; ++i)
        sbForm_AddField(mFields, TxtRoles[i], QLatin1String(customers::kPartnerRoles[i].column), 0, n);
    sbForm_AddField(mFields, TXTTRANS_GUBUN, QStringLiteral("TRANS_GUBUN"), 0, n);
    sbForm_AddField(mFields, TXTORDER_POINT, QStringLiteral("ORDER_POINT"), 0, n);
    sbForm_AddField(mFields, DATSTAT_DATE, QStringLiteral("STAT_DATE"), 0, n);
    sbForm_AddField(mFields, CHK_RPT, QStringLiteral("CHUL_RPT"), 0, n);
}

// Describes the columns of two finders: mDic for partners and mStaffDic for staff. An entry with a
// box names the target of the chosen value; an entry with nullptr is a column without a box to
// fill.
void KNTI01071::sbForm_DicInit()
{
    int& n = miDicCnt;
    const QString c = QStringLiteral("C");
    sbDic_AddDef(mDic, "CODE", c, "거래처코드", 4, 0, n, TxtCode, 1, {}, true);
    sbDic_AddDef(mDic, "KNAME", c, "상      호", 27, 0, n, nullptr, 2, {}, false);
    sbDic_AddDef(mDic, "SNAME", c, "약      어", 15, 0, n, TxtSName, 3, {}, false);
    sbDic_AddDef(mDic, "ENAME", c, "영  문  명", 25, 0, n, nullptr, 4, {}, false);
    sbDic_AddDef(mDic, "SAUP_NO", c, "사업자번호", 12, 0, n, nullptr, 5, {}, false);
    sbDic_AddDef(mDic, "DAEPYO", c, "대표자성명", 10, 0, n, nullptr, 6, {}, false);
    sbDic_AddDef(mDic, "DAMDANG_NAME", c, "담당자성명", 10, 0, n, nullptr, 7, {}, false);
    sbDic_AddDef(mDic, "SO_TEL", c, "전화번호", 15, 0, n, nullptr, 8, {}, false);
    // The staff list has its own counter, because its entries are numbered apart from those in
    // mDic.
    int s = 0;
    sbDic_AddDef(mStaffDic, "EMP_CODE", c, "담당자코드", 10, 0, s, TxtSale_SCode, 1, {}, true);
    sbDic_AddDef(mStaffDic, "EMP_KNAME", c, "담당자명", 27, 0, s, txtSALE_NAME, 2, {}, true);
    sbDic_AddDef(mStaffDic, "TEL_NO", c, "전화번호", 20, 0, s, txtTEL_NO, 3, {}, true);
    // Disables a button whose screen is not registered, so PanSub_Click is not offered for a
    // screen that cannot be loaded.
    for (std::size_t i = 0; i < PanSub.size(); ++i) PanSub[i]->setEnabled(isScreenRegistered(QLatin1String(kSubScreens[i])));
}

void KNTI01071::sbFirstAction()
{
    // Back in front (from the query's drill-down or a sub-screen): the partner as stored now,
    // unless the user's unsaved input is on the screen.
    if (!TxtCode->Text().trimmed().isEmpty() && !fnHasUnsavedInput()) fnDataQuery(QStringLiteral("V"));
}

// A new partner starts with the first role ticked, the others clear and the trade running. The
// values go into the hidden boxes, whose Change handlers move the ticks and options; the end date
// is cleared and hidden directly rather than left to those handlers.
void KNTI01071::sbSetDefaults()
{
    TxtRoles[0]->setText(QStringLiteral("Y"));
    for (std::size_t i = 1; i < 6; ++i) TxtRoles[i]->setText(QStringLiteral("N"));
    TXTTRANS_GUBUN->setText(QStringLiteral("Y"));
    DATSTAT_DATE->setText({});
    DATSTAT_DATE->hide();
    CHK_RPT->setValue(0);
}

// Brings the end date in line with the status just read: a running trade hides the box and drops a
// date still stored with it, and another status shows the box with its date untouched.
void KNTI01071::sbAfterQuery()
{
    const bool ended = TXTTRANS_GUBUN->Text() != QLatin1String("Y");
    DATSTAT_DATE->setVisible(ended);
    if (!ended) DATSTAT_DATE->setText({});
}

// Writes the chosen option into the hidden box and fits the end date to it. Index 0 means running
// and clears the date; index 1 shows the date box.
void KNTI01071::sbStatusChosen(int index, bool byUser)
{
    TXTTRANS_GUBUN->setText(index == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
    if (index == 0) {
        DATSTAT_DATE->setText({});
        DATSTAT_DATE->hide();
        return;
    }
    DATSTAT_DATE->show();
    // Only a user's choice stamps today, taken from the database so that a wrong clock on the
    // workstation does not matter. When a stored record is being shown, its own end date must
    // stand.
    if (byUser) DATSTAT_DATE->setText(data::fnDatabaseTodayText());
}

// Checks stop at the first failure, so the user meets one message at a time with the focus on its
// box. The code is checked only for a new partner, a blank registration number is accepted, and an
// ended trade needs a whole date.
bool KNTI01071::fnBusinessRule()
{
    if (msMode == gsModeInsert) {
        if (const QString why = customers::fnPartnerCodeRefusal(TxtCode->Text()); !why.isEmpty())
            return refuse(TxtCode, why);
    }
    const QString saup = TxtSaup_No->Text().trimmed();
    if (!saup.isEmpty() && !isRegistrationNumber(saup))
        return refuse(TxtSaup_No, fnWorkText({"사업자번호는 숫자와 '-'로 10~13자리를 입력하십시오. (입력: %1)", "Hãy nhập mã số doanh nghiệp gồm 10~13 ký tự là chữ số và '-'. (đã nhập: %1)"}).arg(saup));
    if (TXTTRANS_GUBUN->Text() == QLatin1String("N") && !DATSTAT_DATE->IsDate())
        return refuse(DATSTAT_DATE, fnWorkText({"거래종료일을 입력하십시오.", "Hãy nhập ngày kết thúc giao dịch."}));
    return true;
}

// Settles the code of a new partner just before it is written; other modes pass straight through.
// Here true means the write must stop and false lets it go on, the reverse of fnBusinessRule,
// which is why the result of refuse() is not passed on.
bool KNTI01071::fnBeforeWrite()
{
    if (msMode != gsModeInsert) return false;
    QString why;
    const QString code = customers::fnNewPartnerCode(*mDb, TxtCode->Text(), &why);
    if (code.isEmpty()) {
        refuse(TxtCode, why);
        data::sbStatusLine(gsMsg(8));
        return true;
    }
    // The box has to hold the final code before the write, since it is the key field that is bound
    // to CODE.
    TxtCode->setText(code);
    return false;
}

void KNTI01071::Data_Save()
{
    // The code as typed: the save's numbering writes the code it takes into the box, and a save
    // that stops at its question runs again over that box.
    const bool adding = msMode == gsModeInsert;
    const QString typed = TxtCode->Text();
    RegistrationScreen::Data_Save();
    // Mode and text were noted before the base ran because both can differ afterwards. Only an
    // insert that ended with the record on show goes on to the notice; a save that was refused or
    // stopped has no stored code to report.
    if (!adding || msMode != gsModeQuery) return;
    if (const QString notice = customers::fnPartnerCodeTakenNotice(typed, QueriedKey()); !notice.isEmpty())
        platform::Dialogs::current().msgBox(notice, platform::MB_INFORMATION, gsMsg(30));
}

// Looks the short name up and shows the partner when one is settled on. It returns true only if a
// query ran and left the screen in query mode, which the key handler needs to decide whether Enter
// may move on.
bool KNTI01071::sbShortNameSearch()
{
    // The short name typed is where to go, no input to keep: the question is about the rest, asked
    // here once; the query that follows finds nothing left to ask about (a Yes there saved the
    // search text as a new partner).
    if (!fnConfirmUnsavedBesides({TxtCode, TxtSName})) return false;
    sbForm_MarkClean();
    // One match goes straight to the query with the code now in the box. None or several open the
    // finder, and a negative result does neither, falling through to the clean-up below.
    const int found = fnCodeToName(*TxtCode, *TxtSName, kTable, QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, {}, true);
    bool queried = false;
    if (found == 1) {
        Data_Query();
        queried = true;
    } else if (found == 0 || found > 1) {
        // No partner, or several, by that name: the finder, started with the name.
        if (fnCodeFindMulti(mDic, QStringLiteral("자료찾기"), kTable, P.findSource, QStringLiteral("A"), 2, true,
                            QStringLiteral("H"), 1, TxtSName->Text().trimmed())) {
            Data_Query();
            queried = true;
        }
    }
    // Whatever did not end in a query leaves the shown record's code in the box.
    if (msMode == gsModeQuery && TxtCode->Text().trimmed() != QueriedKey()) TxtCode->setText(QueriedKey());
    return queried && msMode == gsModeQuery;
}

// Offers staff whose name contains the typed text: "Kim" gives like '%Kim%'. A blank box gives
// '%%', so the name no longer narrows the list. fnSqlLikeText prepares the text because it is
// placed inside a quoted pattern.
void KNTI01071::sbStaffSearch()
{
    const QString source = QStringLiteral("  from TCFUSER where 1 = 1 and USE_OX = '0' and EMP_KNAME like '%")
        + fnSqlLikeText(txtSALE_NAME->Text().trimmed()) + QStringLiteral("%' ");
    fnCodeFindMulti(mStaffDic, QStringLiteral("자료찾기"), QStringLiteral("TCFUSER"), source, QStringLiteral("A"), 1, true,
                    QStringLiteral("H"), 1);
}

// The globals are set before the sub-screen is loaded, so it can read the partner from its first
// step on. An index outside the buttons is ignored, and if no screen comes back nothing is
// focused.
void KNTI01071::PanSub_Click(int index)
{
    if (index < 0 || index >= int(PanSub.size())) return;
    gsCustCode = TxtCode->Text();
    gsCustName = TxtSName->Text();
    if (Screen* sub = fnScreenLoad(QLatin1String(kSubScreens[std::size_t(index)]))) sub->SetFocus();
}
