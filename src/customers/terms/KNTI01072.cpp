/*
 * Builds the form for one customer's payment and closing terms and gives the base registration
 * screen what it needs to read, search and write TSL151: bound fields, search dictionary, joins,
 * start values and a last check before saving. The closing type and the rate basis are bound
 * through two hidden text boxes. A choice in the option buttons or the combo box goes into its
 * hidden box, and a change of that box brings the visible control back in step. Every account
 * lookup builds its condition from the bank box at the moment it runs, so the bank has to be
 * filled in before the account.
 */
#include "customers/terms/KNTI01072.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/language.h"
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/widget_props.h"
#include "app/shell/error_box.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

// Lays the parts out from left to right, with a stretch at the end so that spare width does not
// spread them apart. Adding them to the layout makes the new box their Qt parent, whatever parent
// they were created with.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> parts)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget* w : parts) layout->addWidget(w);
    layout->addStretch(1);
    return box;
}

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// Returns nothing, so fnBusinessRule joins it to its result with the comma operator: the message
// is shown first, then false is returned. The focus moves only after the message box has closed; a
// null box leaves it where it is.
void refuse(const QString& text, QWidget* box)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
    if (box) box->setFocus();
}

} // namespace

// Creates the controls first, because the layout, the settings in P and the handlers all take
// their pointers. The controls hang below the panel and the panel below the screen, so Qt deletes
// them with the screen and nothing is deleted by hand.
KNTI01072::KNTI01072() : RegistrationScreen(QStringLiteral("KNTI01072"), QStringLiteral("TSL151"))
{
    setCaption(QStringLiteral("거래처 결제내역 등록"));
    auto* panel = new xPanel(this);
    TxtCust_CODE = controls::fnTextBox(panel, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setIsdicbtn(true);
    txtCust_NAME = controls::fnTextBox(panel, QStringLiteral("txtCust_NAME"), 30);
    DatBegin_Date = new dDate(panel);
    DatBegin_Date->setObjectName(QStringLiteral("DatBegin_Date"));
    TxtGeul_Code = controls::fnTextBox(panel, QStringLiteral("TxtGeul_Code"), 3);
    TxtGeul_Code->setIsdicbtn(true);
    TxtGeul_Name = controls::fnTextBox(panel, QStringLiteral("TxtGeul_Name"), 28);
    FltGeul_DD = controls::fnNumberBox(panel, QStringLiteral("FltGeul_DD"), 3);
    CBOEx_Rate = new ComboBox(panel);
    CBOEx_Rate->setObjectName(QStringLiteral("CBOEx_Rate"));
    TXTEx_Rate = new TextBox(panel);
    TXTEx_Rate->setObjectName(QStringLiteral("TXTEx_Rate"));
    TXTEx_Rate->hide();
    // The index doubles as the stored value: option 0 carries tag "0" and option 1 tag "1", the
    // same texts TxtMagam_FGU holds. Changing the order of the options would change the meaning of
    // stored records.
    for (int i = 0; i < 2; ++i) {
        OptMagam_Fgu[i] = new OptionButton(panel);
        OptMagam_Fgu[i]->setObjectName(QStringLiteral("OptMagam_Fgu%1").arg(i));
        OptMagam_Fgu[i]->setText(i == 0 ? QStringLiteral("전월") : QStringLiteral("당월"));
        controls::setTag(OptMagam_Fgu[i], QString::number(i));
    }
    // Hidden holder of the closing type. This box is the one bound to Magam_FGU, not the option
    // buttons.
    TxtMagam_FGU = new TextBox(panel);
    TxtMagam_FGU->setObjectName(QStringLiteral("TxtMagam_FGU"));
    TxtMagam_FGU->hide();
    FltMagam_FD = controls::fnNumberBox(panel, QStringLiteral("FltMagam_FD"), 2);
    FltMagam_TD = controls::fnNumberBox(panel, QStringLiteral("FltMagam_TD"), 2);
    TxtGaeJwa_Code = controls::fnTextBox(panel, QStringLiteral("TxtGaeJwa_Code"), 30);
    TxtGaeJwa_Code->setIsdicbtn(true);
    TxtGaeJwa_Name = controls::fnTextBox(panel, QStringLiteral("TxtGaeJwa_Name"), 40);
    TxtGeul_DGU = new TextBox(panel);
    TxtGeul_DGU->setObjectName(QStringLiteral("TxtGeul_DGU"));
    TxtGeul_DGU->setMaxLength(2);
    FltGeul_D = controls::fnNumberBox(panel, QStringLiteral("FltGeul_D"), 2);
    TxtBank_Code = controls::fnTextBox(panel, QStringLiteral("TxtBank_Code"), 10);
    TxtBank_Code->setIsdicbtn(true);
    TxtBank_Name = controls::fnTextBox(panel, QStringLiteral("TxtBank_Name"), 40);

    auto* options = new QWidget(panel);
    auto* optionLayout = new QHBoxLayout(options);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optionLayout->addWidget(OptMagam_Fgu[0]);
    optionLayout->addWidget(OptMagam_Fgu[1]);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TxtGeul_Code, TxtBank_Code, FltGeul_DD, FltMagam_FD,
                                                       FltMagam_TD, FltGeul_D, TxtGeul_DGU})
        w->setFixedWidth(w == TxtCust_CODE || w == TxtGeul_Code || w == TxtBank_Code ? 70 : 50);
    for (QWidget* w : std::initializer_list<QWidget*>{txtCust_NAME, TxtGeul_Name, TxtGaeJwa_Name, TxtBank_Name})
        w->setMinimumWidth(200);
    DatBegin_Date->setFixedWidth(100);
    TxtGaeJwa_Code->setFixedWidth(150);

    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    form->setVerticalSpacing(6);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처코드"), row(panel, {TxtCust_CODE, txtCust_NAME}), 3);
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래개시일"), row(panel, {DatBegin_Date}), 3);
    controls::sbFormRow(form, 2, 0, QStringLiteral("결제 방법"),
                       row(panel, {TxtGeul_Code, TxtGeul_Name, FltGeul_DD, label(panel, QStringLiteral("일"))}));
    controls::sbFormRow(form, 2, 1, QStringLiteral("기준환율"), CBOEx_Rate);
    controls::sbFormRow(form, 3, 0, QStringLiteral("마감시작일"),
                       row(panel, {options, FltMagam_FD, label(panel, QStringLiteral("일 부터")), FltMagam_TD,
                                   label(panel, QStringLiteral("일 까지"))}), 3);
    controls::sbFormRow(form, 4, 0, QStringLiteral("계좌 번호"), row(panel, {TxtGaeJwa_Code, TxtGaeJwa_Name}), 3);
    controls::sbFormRow(form, 5, 0, QStringLiteral("결 제 일"),
                       row(panel, {TxtGeul_DGU, label(panel, QStringLiteral("개월후")), FltGeul_D,
                                   label(panel, QStringLiteral("일"))}), 3);
    controls::sbFormRow(form, 6, 0, QStringLiteral("입금 은행"), row(panel, {TxtBank_Code, TxtBank_Name}), 3);
    // The empty row 7 and column 4 take the spare space, which keeps the form at the top left when
    // the window grows.
    form->setRowStretch(7, 1);
    form->setColumnStretch(4, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel);

    P.offered = {BTN_QUERY, BTN_FIND, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.resetChecksRights = true;
    P.handOver = CustomerHandOver::Empty;
    P.custCodeBox = TxtCust_CODE;
    P.custNameBox = txtCust_NAME;
    // The outer join keeps terms whose customer has no row in TSL15. Alias A is what the
    // dictionary's a.SName and a.kName refer to, and the condition that is always true lets
    // further ones follow with AND.
    P.findSource = QStringLiteral(" FROM TSL151 LEFT OUTER JOIN TSL15 A ON TSL151.CUST_CODE = A.CODE where 1 = 1 ");

    // Leaving the box with a code in it reads that customer's record; a blank box runs no query.
    TxtCust_CODE->LostFocus = [this] {
        if (!TxtCust_CODE->Text().trimmed().isEmpty()) Data_Query();
    };
    sbLookupPair(*TxtCust_CODE, *txtCust_NAME,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 1, true, [this] { Data_Query(); }});
    // The condition picks the same code group as join c in fnJoins. The two must stay in step, or
    // the name found while typing would differ from the one shown after reading the record.
    sbLookupPair(*TxtGeul_Code, *TxtGeul_Name,
                 {QStringLiteral("결재방법 찾기 "), QStringLiteral("TCF011"), QStringLiteral("class_code"),
                  QStringLiteral("class_name"), QStringLiteral("upmugu_code = '30' and bulru_code = '04'"),
                  QStringLiteral("결재방법코드"), 10, QStringLiteral("결재방법"), 27});
    sbLookupPair(*TxtBank_Code, *TxtBank_Name,
                 {QStringLiteral("은행코드 찾기 "), QStringLiteral("ttr13"), QStringLiteral("bank_code"),
                  QStringLiteral("Bank_Name"), QStringLiteral("Bank_bulru = '01'"), QStringLiteral("은행코드"), 10,
                  QStringLiteral("은행명"), 27});
    // The account pair is wired by hand because its condition depends on the bank typed so far.
    // The conditions given to sbLookupPair above are fixed texts, set once when the screen is
    // built.
    TxtGaeJwa_Code->FindRequest = [this] { sbAccountFinder(); };
    TxtGaeJwa_Code->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            // The key comes by reference; setting it to 0 follows the Visual Basic convention for
            // a key that has been dealt with.
            key = 0;
            sbAccountFinder();
        }
    };
    TxtGaeJwa_Code->LostFocus = [this] {
        fnCodeToName(*TxtGaeJwa_Code, *TxtGaeJwa_Name, QStringLiteral("tab02d1"), QStringLiteral("Account_no"),
                     QStringLiteral("Account_name"), 1, fnAccountCondition());
    };
    TxtGaeJwa_Name->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            sbAccountFinder();
        } else if (key == vbKeyReturn) {
            fnCodeToName(*TxtGaeJwa_Code, *TxtGaeJwa_Name, QStringLiteral("tab02d1"), QStringLiteral("Account_no"),
                         QStringLiteral("Account_name"), 1, fnAccountCondition());
        }
    };

    CBOEx_Rate->Click = [this] {
        // Without this guard, showing an unlisted basis would overwrite it. If the holder gets "7"
        // and the list has no 7, entry 0 is selected, and its Click would put 999 in the holder.
        if (mbShowingRate) return;
        const int i = CBOEx_Rate->ListIndex();
        if (i >= 0) TXTEx_Rate->setText(QString::number(CBOEx_Rate->ItemData(i)));
    };
    TXTEx_Rate->Change = [this] {
        const QString text = TXTEx_Rate->Text().trimmed();
        // Entry 0 is the fallback when no item matches. If several items carry the same code, the
        // last one wins, as the loop does not stop at a match.
        int found = 0;
        for (int i = 0; i < CBOEx_Rate->ListCount(); ++i)
            if (QString::number(CBOEx_Rate->ItemData(i)) == text) found = i;
        // A stored basis the list no longer offers shows "없음" and stays in the holder as stored:
        // only a choice in the list changes it, so an untouched save writes back what it read.
        mbShowingRate = true;
        // Selecting only when the index differs ends the round trip: a choice in the list sets the
        // holder, the holder's change finds the same index, and nothing more happens.
        if (CBOEx_Rate->ListIndex() != found) CBOEx_Rate->setListIndex(found);
        mbShowingRate = false;
    };
    // A click passes the chosen index; the holder's own change, below, passes none, so there the
    // holder's text is the only source. The index is captured by value because the handler runs
    // long after the loop has ended.
    for (int i = 0; i < 2; ++i)
        OptMagam_Fgu[i]->Click = [this, i] { sbControl_SetByTag({OptMagam_Fgu[0], OptMagam_Fgu[1]}, *TxtMagam_FGU, i); };
    TxtMagam_FGU->Change = [this] { sbControl_SetByTag({OptMagam_Fgu[0], OptMagam_Fgu[1]}, *TxtMagam_FGU); };
    // The record holds the closing type and the rate basis in hidden boxes; the clerk chooses them
    // in the options and the list, so a choice there is input to keep.
    watchInput(options);
    watchInput(CBOEx_Rate);
    FltMagam_FD->KeyUp = [this](int&, int) { FltMagam_FD_KeyUp(); };
    FltMagam_FD->LostFocus = [this] { FltMagam_FD_LostFocus(); };
}

// Ties each box to its column. The display fields are read through the aliases a, c, d and e, so
// those names must match the joins in fnJoins.
void KNTI01072::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TxtCust_CODE, "Cust_Code", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtCust_NAME, "a.SName", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, DatBegin_Date, "Begin_Date", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtGeul_Code, "Geul_Code", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtGeul_Name, "c.Class_Name", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, FltGeul_DD, "Geul_DD", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtGeul_DGU, "Geul_DGU", 0, miFieldCnt);
    sbForm_AddField(mFields, FltGeul_D, "Geul_D", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtMagam_FGU, "Magam_FGU", 0, miFieldCnt);
    sbForm_AddField(mFields, FltMagam_FD, "Magam_FD", 0, miFieldCnt);
    sbForm_AddField(mFields, FltMagam_TD, "Magam_TD", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtBank_Code, "Bank_Code", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtBank_Name, "d.Bank_Name", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, TxtGaeJwa_Code, "GaeJwa_Code", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtGaeJwa_Name, "e.Account_Name", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, TXTEx_Rate, "EX_RATE", 0, miFieldCnt);
}

void KNTI01072::sbForm_DicInit()
{
    sbDic_AddDef(mDic, "Cust_Code", "C", "거래처코드", 10, 0, miDicCnt, TxtCust_CODE, 1, {}, true);
    sbDic_AddDef(mDic, "a.SName", "C", "거래처명(약어)", 27, 0, miDicCnt, nullptr, 0, {}, false);
    // Searchable although no box on the form shows it.
    sbDic_AddDef(mDic, "a.kName", "C", "상    호", 27, 0, miDicCnt, nullptr, 0, {}, false);
}

// Entry 0 stands for no basis and carries 999; the codes from TCF011 follow in code order. If the
// query fails, the list keeps just that entry and the method returns before it sets the holder.
void KNTI01072::sbListFill()
{
    CBOEx_Rate->Clear();
    CBOEx_Rate->AddItem(QStringLiteral("없음"));
    CBOEx_Rate->setItemData(CBOEx_Rate->NewIndex(), 999);
    if (!mDb->OpenResult(QStringLiteral("SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND "
                                        "BULRU_CODE = '45' ORDER BY CLASS_CODE"))) {
        sbQueryFailed();
        return;
    }
    for (; !mDb->EOF(); mDb->MoveNext()) {
        bool whole = false;
        // The list keeps the code as a number, so "03" becomes 3 and a choice writes "3" to the
        // holder. A blank code fails the conversion too.
        const long code = mDb->GData(0).trimmed().toLong(&whole);
        if (!whole) {
            sbErrorBox(fnWorkText({"환율구분 코드가 숫자가 아닙니다: ", "Mã loại tỷ giá không phải là số: "}) + mDb->GData(0));
            // Stops filling but still goes on to close the result and set the start values, so the
            // entries added so far remain usable.
            break;
        }
        CBOEx_Rate->AddItem(mDb->GData(1).trimmed());
        CBOEx_Rate->setItemData(CBOEx_Rate->NewIndex(), code);
    }
    mDb->MClose();
    CBOEx_Rate->setListIndex(0);
    // Set directly, so the holder reads 999 whether or not selecting entry 0 raised a Click.
    TXTEx_Rate->setText(QStringLiteral("999"));
}

// A new record starts with the current month as closing type and no rate basis. Only the holders
// are set; their Change handlers move the option buttons and the list.
void KNTI01072::sbSetDefaults()
{
    TxtMagam_FGU->setText(QStringLiteral("1"));
    TXTEx_Rate->setText(QStringLiteral("999"));
}

// Outer joins keep the record readable when a code has no matching name. The account is matched by
// bank and number together: on the number alone, two banks sharing one would return the record
// twice.
QString KNTI01072::fnJoins() const
{
    return QStringLiteral(" LEFT OUTER JOIN TSL15 a ON a.code = TSL151.Cust_Code\r\n"
                          " LEFT OUTER JOIN TCF011 c ON c.upmugu_code = '30' AND c.bulru_code = '04' AND "
                          "c.class_code = TSL151.Geul_Code\r\n"
                          " LEFT OUTER JOIN TTR13 d ON d.Bank_bulru = TSL151.bank_bulru AND d.Bank_Code = "
                          "TSL151.Bank_Code\r\n"
                          " LEFT OUTER JOIN TAB02D1 e ON e.bojo_sml_code = TSL151.Bank_Code AND e.account_no = "
                          "TSL151.GaeJwa_Code\r\n");
}

// Reads the bank box at each call. If the bank is changed after an account was entered, the check
// at save therefore looks for that account under the new bank.
QString KNTI01072::fnAccountCondition() const
{
    return QStringLiteral("tab02d1.bojo_sml_code = ") + fnSqlStr(TxtBank_Code->Text().trimmed());
}

void KNTI01072::sbAccountFinder()
{
    // The choice is marked as input by the finder itself.
    fnCodeFind(QStringLiteral("은행코드 찾기 "), QStringLiteral("tab02d1"), QStringLiteral("Account_no"),
               QStringLiteral("Account_name"), fnAccountCondition(), QStringLiteral("A"), TxtGaeJwa_Code,
               QStringLiteral("계좌번호 코드"), 10, QStringLiteral("계좌번호"), 27, TxtGaeJwa_Name, false,
               QStringLiteral("N"), QStringLiteral("C"));
}

// The emptiness test comes first, so an emptied box counts as below 1 whatever number it would
// report.
bool KNTI01072::fnStartDayBelowOne() const
{
    return FltMagam_FD->Text().trimmed().isEmpty() || FltMagam_FD->Value() < 1;
}

// Under the previous month the end day follows the start day at every key. A start day below 1 is
// only a day half typed while the key is pressed (the box emptied to type another): it is told
// when the box is left, never inside the key event.
void KNTI01072::FltMagam_FD_KeyUp()
{
    // Under the current month the end day stays as the clerk typed it.
    if (!OptMagam_Fgu[0]->Value()) return;
    // The period ends the day before it starts again: start day 21 gives end day 20. While 21 is
    // being typed, the end day is 1 after the first key and 20 after the second. Start day 1 gives
    // 0.
    FltMagam_TD->setValue(fnStartDayBelowOne() ? 0 : FltMagam_FD->Value() - 1);
}

void KNTI01072::FltMagam_FD_LostFocus()
{
    // The start day itself is left as typed here; under the previous month it is fnBusinessRule
    // that stops it from being saved.
    if (!OptMagam_Fgu[0]->Value() || !fnStartDayBelowOne()) return;
    FltMagam_TD->setValue(0);
    // Told once the focus has moved on: the box may be left by a key (Tab, Enter).
    sbAfterTheKey(this, [] {
        platform::Dialogs::current().msgBox(QStringLiteral("1일보다 작은 일자를 입력하실 수 없습니다. "),
                                            platform::MB_INFORMATION, QStringLiteral("입력오류"));
    });
}

// Refused are only the terms a reader would take for others: a start day outside 1..31 under the
// previous month (every settlement and report period reads such a day as the calendar month), a
// month count that is no number (the receivables' due date would read it as 0 months) and an
// account that is not the bank's (it names no account; every code is looked up again at save).
// The end day, the payment day and a start day under the current month are stored as typed: none
// is read otherwise (the end day by nobody, a payment day past the month's length as its last day).
bool KNTI01072::fnBusinessRule()
{
    // Any text other than "1", a blank included, counts as the previous month and so gets the
    // strict check of the start day.
    const bool previousMonth = TxtMagam_FGU->Text().trimmed() != QLatin1String("1");
    const double startDay = FltMagam_FD->Value();
    // The range is tested before the conversion to int, which is defined only for values an int
    // can hold. The last test refuses fractions such as 15.5.
    if (previousMonth && (startDay < 1 || startDay > 31 || startDay != int(startDay)))
        return refuse(fnWorkText({"마감시작일은 1일부터 31일까지 입력하십시오.", "Hãy nhập ngày bắt đầu chốt sổ từ ngày 1 đến ngày 31."}),
                      FltMagam_FD),
               false;
    bool whole = true;
    // The conversion is run only for its success flag. A blank box skips it and passes, "2"
    // passes, while "1.5" and "-1" are refused.
    if (const QString months = TxtGeul_DGU->Text().trimmed(); !months.isEmpty()) months.toUInt(&whole);
    if (!whole) return refuse(fnWorkText({"결제일의 개월수는 숫자로 입력하십시오.", "Hãy nhập số tháng của ngày thanh toán bằng số."}), TxtGeul_DGU), false;
    // An account is optional; the lookup runs only when one was entered.
    if (!TxtGaeJwa_Code->Text().trimmed().isEmpty()) {
        const int found = fnCodeAtSave(*TxtGaeJwa_Code, *TxtGaeJwa_Name, QStringLiteral("tab02d1"),
                                       QStringLiteral("Account_no"), QStringLiteral("Account_name"), fnAccountCondition());
        // Anything but exactly one match stops the save. Only a count of 0 is reported here, since
        // only then can it be said that the bank has no such account.
        if (found != 1) {
            if (found == 0) refuse(fnWorkText({"입금 은행의 계좌가 아닙니다.", "Không phải tài khoản của ngân hàng nhận tiền."}), TxtGaeJwa_Code);
            return false;
        }
    }
    return true;
}
