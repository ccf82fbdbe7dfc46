#include "yarn/processing/KNTI0013.h"
#include "app/language.h"

#include <memory>

#include <QGridLayout>
#include <QLabel>

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "controls/keycodes.h"
#include "data/numbering.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"
#include "yarn/processing/processing.h"
#include "yarn/receipts/receipt_save.h"

KNTI0013::KNTI0013() : RegistrationScreen(QStringLiteral("KNTI0013"), QStringLiteral("MK_BOX_SALE"))
{
    setCaption(QStringLiteral("BOX 판매 등록"));
    auto* panel = new xPanel(this);
    panel->setObjectName(QStringLiteral("xPanel1"));
    DATSTD_DATE = new dDate(panel);
    DATSTD_DATE->setObjectName(QStringLiteral("DATSTD_DATE"));
    DATSTD_DATE->setFixedWidth(110);
    TXTPAPER_NO = controls::fnTextBox(panel, QStringLiteral("TXTPAPER_NO"), 10);
    TXTPAPER_NO->setEnabled(false);
    TXTPAPER_NO->setFixedWidth(110);
    txtSALE_COM = controls::fnTextBox(panel, QStringLiteral("txtSALE_COM"), 4);
    TXTSALE_COM_NAME = controls::fnTextBox(panel, QStringLiteral("TXTSALE_COM_NAME"), 30);
    TXTSALE_COM_NAME->setIsdicbtn(true);
    txtSALE_MAN = controls::fnTextBox(panel, QStringLiteral("txtSALE_MAN"), 8);
    txtSALE_NAME = controls::fnTextBox(panel, QStringLiteral("txtSALE_NAME"), 30);
    txtSALE_NAME->setIsdicbtn(true);
    CBOSALE_CODE = new ComboBox(panel);
    CBOSALE_CODE->setObjectName(QStringLiteral("CBOSALE_CODE"));
    CBOSALE_CODE->setFixedWidth(50);
    CBOSALE_NAME = new ComboBox(panel);
    CBOSALE_NAME->setObjectName(QStringLiteral("CBOSALE_NAME"));
    FLTBOX_CNT = controls::fnNumberBox(panel, QStringLiteral("FLTBOX_CNT"), 8);
    FLTBOX_KG = controls::fnNumberBox(panel, QStringLiteral("FLTBOX_KG"), 10, 2);
    FLTUNIT_PRICE = controls::fnNumberBox(panel, QStringLiteral("FLTUNIT_PRICE"), 10, 2);
    txtSALE_AMT = controls::fnNumberBox(panel, QStringLiteral("txtSALE_AMT"), 14);
    TXTSALE_VAT = controls::fnNumberBox(panel, QStringLiteral("TXTSALE_VAT"), 14);
    TXTBIGO = controls::fnTextBox(panel, QStringLiteral("TXTBIGO"), 100);
    for (cFloat* f : {FLTBOX_CNT, FLTBOX_KG, FLTUNIT_PRICE, txtSALE_AMT, TXTSALE_VAT}) f->setFixedWidth(140);

    const auto unit = [panel](QWidget* box, const char* text) {
        return controls::fnPairBox(panel, box, new QLabel(QString::fromUtf8(text), panel), 140);
    };
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    form->setVerticalSpacing(6);
    int r = 0;
    controls::sbFormRow(form, r, 0, QStringLiteral("판매일자"), DATSTD_DATE);
    controls::sbFormRow(form, r++, 1, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, r, 0, QStringLiteral("판매처"), controls::fnPairBox(panel, txtSALE_COM, TXTSALE_COM_NAME, 60));
    controls::sbFormRow(form, r++, 1, QStringLiteral("판매지시자"), controls::fnPairBox(panel, txtSALE_MAN, txtSALE_NAME, 80));
    controls::sbFormRow(form, r, 0, QStringLiteral("판매구분"), controls::fnPairBox(panel, CBOSALE_CODE, CBOSALE_NAME, 50));
    controls::sbFormRow(form, r++, 1, QStringLiteral("박 스 수"), FLTBOX_CNT);
    controls::sbFormRow(form, r, 0, QStringLiteral("박스중량"), unit(FLTBOX_KG, "KG"));
    controls::sbFormRow(form, r++, 1, QStringLiteral("단   가"), unit(FLTUNIT_PRICE, "VND"));
    controls::sbFormRow(form, r, 0, QStringLiteral("판매금액"), unit(txtSALE_AMT, "VND"));
    controls::sbFormRow(form, r++, 1, QStringLiteral("부가세"), unit(TXTSALE_VAT, "VND"));
    controls::sbFormRow(form, r++, 0, QStringLiteral("비   고"), TXTBIGO, 3);
    form->setRowStretch(r, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    // The panel is 135 twips narrower than the screen at every width, as the old screen sized it.
    outer->setContentsMargins(6, 6, 3, 6);
    outer->addWidget(panel);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.keyField = 0;

    sbLookupPair(*txtSALE_COM, *TXTSALE_COM_NAME,
                 {QStringLiteral("판매처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                  QStringLiteral("TRANS_GUBUN = 'Y'"), QStringLiteral("판매처코드"), 10, QStringLiteral("판매처명"), 27,
                  QStringLiteral("E"), QStringLiteral("C"), 2, true, {}});
    sbLookupPair(*txtSALE_MAN, *txtSALE_NAME,
                 {QStringLiteral("지시자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                  QStringLiteral("EMP_KNAME"), QStringLiteral(" USE_OX = '0' "), QStringLiteral("지시자코드"), 9,
                  QStringLiteral("지시자명"), 27, QStringLiteral("H"), QStringLiteral("C"), 2, true, {}});
    sbPairKeys();
    CBOSALE_CODE->Click = [this] { CBOSALE_NAME->setListIndex(CBOSALE_CODE->ListIndex()); };
    CBOSALE_NAME->Click = [this] {
        CBOSALE_CODE->setListIndex(CBOSALE_NAME->ListIndex());
        FLTUNIT_PRICE->setValue(FNCHK_Unit_Price());
    };
    FLTBOX_KG->KeyUp = [this](int&, int) { sbAmount(); };
    FLTUNIT_PRICE->Change = [this] { sbAmount(); };
    DATSTD_DATE->DateChanged = [this] { sbAmount(); };
}

namespace {

// Keys that leave a box's text as it is (F9 opens the orderer's finder, so it is not one of them).
bool fnTypesNothing(int key)
{
    switch (key) {
    case vbKeyShift: case vbKeyControl: case vbKeyMenu: case vbKeyCapital: case vbKeyHangul: case vbKeyHanja:
    case vbKeyNumlock: case vbKeyScrollLock: case vbKeyPause: case vbKeyEscape: case vbKeyInsert:
    case vbKeyLeft: case vbKeyRight: case vbKeyUp: case vbKeyDown: case vbKeyHome: case vbKeyEnd:
    case vbKeyPageUp: case vbKeyPageDown:
        return true;
    default:
        return key >= vbKeyF1 && key <= vbKeyF12 && key != vbKeyF9;
    }
}

} // namespace

// The two pairs are worked from their name boxes (which carry the find buttons). A code shows
// its name; Enter in a code box looks it up. The sale-to name is confirmed on Enter and on
// leaving, and a name that finds nothing is emptied; the orderer's name is looked up on Enter
// and on leaving and stays as typed when nobody is found.
void KNTI0013::sbPairKeys()
{
    const QString saleTo = QStringLiteral("TRANS_GUBUN = 'Y'");
    const QString staff = QStringLiteral(" USE_OX = '0' ");
    for (auto [code, name, table, codeCol, nameCol] :
         {std::tuple{txtSALE_COM, TXTSALE_COM_NAME, "TSL15", "CODE", "SNAME"},
          std::tuple{txtSALE_MAN, txtSALE_NAME, "TCFUSER", "EMP_CODE", "EMP_KNAME"}}) {
        code->Change = [code, name, table, codeCol, nameCol] {
            // no code, nothing to name: a name being typed stays
            if (!code->Text().trimmed().isEmpty())
                fnCodeToName(*code, *name, QLatin1String(table), QLatin1String(codeCol), QLatin1String(nameCol), 1);
        };
        code->LostFocus = [] {};
    }
    const auto saleFinder = [this, saleTo](const QString& condition, bool stay) {
        fnCodeFind(QStringLiteral("판매처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                   condition, QStringLiteral("A"), txtSALE_COM, QStringLiteral("판매처코드"), 10, QStringLiteral("판매처명"),
                   27, TXTSALE_COM_NAME, stay, QStringLiteral("E"), QStringLiteral("N"));
    };
    txtSALE_COM->FindRequest = {};
    txtSALE_COM->KeyDown = [this, saleTo, saleFinder](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            saleFinder(saleTo, false);
        } else if (key == vbKeyReturn) {
            fnCodeToName(*txtSALE_COM, *TXTSALE_COM_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                         1, saleTo);
        }
    };
    yarn::sbNameLookup({txtSALE_COM, TXTSALE_COM_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("판매처 찾기 "), {}, [saleTo] { return saleTo; }, QStringLiteral("판매처코드"),
                        QStringLiteral("판매처명"), 10, 27, QStringLiteral("E")});

    const auto staffFinder = [this](const QString& condition) {
        fnCodeFind(QStringLiteral("지시자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"),
                   condition, QStringLiteral("A"), txtSALE_MAN, QStringLiteral("지시자코드"), 9, QStringLiteral("지시자명"), 27,
                   txtSALE_NAME, false, QStringLiteral("H"), QStringLiteral("N"));
    };
    txtSALE_MAN->FindRequest = {};
    txtSALE_MAN->KeyDown = [this, staff](int& key, int) {
        if (key == vbKeyReturn)
            fnCodeToName(*txtSALE_MAN, *txtSALE_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                         QStringLiteral("EMP_KNAME"), 2, staff);
    };
    txtSALE_NAME->FindRequest = [staffFinder, staff] { staffFinder(staff); };
    // Once only at a time: the finder it opens takes the focus from the box. The name last looked
    // up is kept, so that leaving after Enter found nobody does not open the finder again.
    const auto looking = std::make_shared<bool>(false);
    const auto lastLooked = std::make_shared<QString>();
    const auto byName = [this, staff, staffFinder, looking, lastLooked] {
        if (*looking) return;
        *looking = true;
        *lastLooked = txtSALE_NAME->Text().trimmed();
        fnCodeToName(*txtSALE_MAN, *txtSALE_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                     QStringLiteral("EMP_KNAME"), 2, staff);
        if (txtSALE_MAN->Text().trimmed().isEmpty())
            staffFinder(QStringLiteral("  USE_OX = '0' AND EMP_KNAME LIKE '") + fnSqlLikeText(txtSALE_NAME->Text().trimmed())
                        + QStringLiteral("%' "));
        *looking = false;
    };
    txtSALE_NAME->KeyDown = [this, staffFinder, staff, byName, lastLooked](int& key, int) {
        // A key that types nothing (Shift, Ctrl or Alt alone, a caret move, F5 or another toolbar
        // key) keeps the orderer chosen: the save run from the box would write the sale without its
        // orderer beside the name shown, and leaving would look the name up again and take the
        // first of two people of one name.
        if (fnTypesNothing(key)) return;
        txtSALE_MAN->setText({});
        if (key != vbKeyReturn) lastLooked->clear();
        if (key == vbKeyF9) {
            key = 0;
            staffFinder(staff);
        } else if (key == vbKeyReturn) {
            byName();
        }
    };
    // A name composed through the input method (Hangul) reaches the box as no key: the edit itself
    // drops the orderer found before, or the save would write that one under the new name.
    sbNameEmptiesCode(txtSALE_NAME, txtSALE_MAN);
    // A name typed and left is looked up as Enter does: its first key emptied the orderer's code,
    // which the save writes, so a name left unlooked-up would be saved as no orderer.
    txtSALE_NAME->LostFocus = [this, byName, lastLooked] {
        const QString name = txtSALE_NAME->Text().trimmed();
        if (txtSALE_MAN->Text().trimmed().isEmpty() && !name.isEmpty() && name != *lastLooked) byName();
    };
}

void KNTI0013::sbFirstAction()
{
    sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME \r\n FROM TCF011 \r\n"
                                    " WHERE UPMUGU_CODE = '30' \r\n   AND BULRU_CODE = '41' \r\n ORDER BY CLASS_CODE "));
}

void KNTI0013::sbForm_FieldInit()
{
    sbForm_AddField(mFields, DATSTD_DATE, "STD_DATE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TXTPAPER_NO, "PAPER_NO", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtSALE_COM, "SALE_COM", 0, miFieldCnt);
    sbForm_AddField(mFields, TXTSALE_COM_NAME, "C.SNAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txtSALE_MAN, "SALE_MAN", 0, miFieldCnt);
    sbForm_AddField(mFields, txtSALE_NAME, "U.EMP_KNAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, CBOSALE_CODE, "SALE_CODE", 0, miFieldCnt);
    sbForm_AddField(mFields, FLTBOX_CNT, "BOX_CNT", 0, miFieldCnt);
    sbForm_AddField(mFields, FLTBOX_KG, "BOX_KG", 0, miFieldCnt);
    sbForm_AddField(mFields, FLTUNIT_PRICE, "UNIT_PRICE", 0, miFieldCnt);
    sbForm_AddField(mFields, txtSALE_AMT, "SALE_AMT", 0, miFieldCnt);
    sbForm_AddField(mFields, TXTSALE_VAT, "SALE_VAT", 0, miFieldCnt);
    sbForm_AddField(mFields, TXTBIGO, "BIGO", 0, miFieldCnt);
}

QString KNTI0013::fnJoins() const
{
    return QStringLiteral(" LEFT OUTER JOIN TSL15 C ON C.CODE = MK_BOX_SALE.SALE_COM\r\n"
                          " LEFT OUTER JOIN TCFUSER U ON U.EMP_CODE = MK_BOX_SALE.SALE_MAN\r\n");
}

double KNTI0013::FNCHK_Unit_Price()
{
    if (!mPriceDb) mPriceDb = std::make_unique<db::DbSession>(gobjConnHolder->Connection());
    return yarn::fnBoxPrice(*mPriceDb, DATSTD_DATE->Text(), CBOSALE_CODE->Text());
}

void KNTI0013::sbAmount()
{
    if (FLTBOX_KG->Value() == 0 || FLTUNIT_PRICE->Value() == 0) return;
    txtSALE_AMT->setValue(double(yarn::fnBoxSaleAmount(FLTBOX_KG->Value(), FLTUNIT_PRICE->Value())));
}

bool KNTI0013::fnBusinessRule()
{
    const auto refuse = [](QWidget* box, const QString& text) {
        platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        box->setFocus();
        return false;
    };
    if (!yarn::fnCountOf(FLTBOX_CNT->Text())) return refuse(FLTBOX_CNT, fnWorkText({"박스수는 0 이상의 정수여야 합니다.", "Số thùng phải là số nguyên từ 0 trở lên."}));
    for (const auto& [box, caption] : {std::pair{FLTBOX_KG, "박스중량"}, {FLTUNIT_PRICE, "단가"}, {txtSALE_AMT, "판매금액"},
                                       {TXTSALE_VAT, "부가세"}})
        if (!yarn::fnAmountOf(box->Text()))
            return refuse(box, fnWorkText({"%1은(는) 0 이상의 숫자여야 합니다.", "%1 phải là số từ 0 trở lên."}).arg(QString::fromUtf8(caption)));
    const QString kind = CBOSALE_CODE->Text().trimmed();
    if (!kind.isEmpty() && !yarn::fnIsSaleKind(*mDb, QStringLiteral("41"), kind))
        return refuse(CBOSALE_NAME, yarn::fnSaleKindRefusal(kind));
    return fnDateOpen();
}

bool KNTI0013::fnDeleteRule() { return fnDateOpen(); }

bool KNTI0013::fnDateOpen()
{
    // A sale is money of its date: the entry window and the buyer's month closing apply to it.
    const QString date = DATSTD_DATE->Text().trimmed();
    if (date.isEmpty()) {
        // The window check refuses an empty date without a word; the date is the sale's key.
        platform::Dialogs::current().msgBox(gsMsg(28), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        DATSTD_DATE->setFocus();
        return false;
    }
    if (!fnCheckDateWindow(date, 0, 0, msMode == gsModeInsert ? gsMsgSaveWord() : QStringLiteral("수정.취소"))) return false;
    if (const QString closed = yarn::fnMonthsClosedRefusal(*mDb, date, {txtSALE_COM->Text()}); !closed.isEmpty()) {
        platform::Dialogs::current().msgBox(closed, platform::MB_EXCLAMATION, QStringLiteral("마감"));
        return false;
    }
    return true;
}

void KNTI0013::sbAfterDelete()
{
    platform::Dialogs::current().msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    // The moves go by date: a next date would show another day's sale, and none left the
    // deleted sale standing in the boxes.
    sbClearView();
    sbSetDefaults();
    sbMarkSaved();
    DATSTD_DATE->setFocus();
}

bool KNTI0013::fnBeforeWrite()
{
    if (msMode != gsModeInsert) return false;
    QString error;
    const QString number = fnDailyPaperNo(*mDb, QStringLiteral("MK_BOX_SALE"), DATSTD_DATE->Text(), &error);
    if (number.isEmpty()) {
        platform::Dialogs::current().msgBox(error, platform::MB_EXCLAMATION, QStringLiteral("송장번호 오류"));
        return true;
    }
    TXTPAPER_NO->setText(number);
    return false;
}
