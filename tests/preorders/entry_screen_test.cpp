// The pre-order entry screen: moves by receipt number, the save and the delete in one transaction
// with the month's numbering and the date window, the unsaved input kept, the worksheet taken over
// from the main-work style, and the weight and name the screen computes.
#include "preorders_fixture.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "data/binding/fills.h"
#include "number_refusal.h"
#include "preorders/KNTI0206.h"

namespace {

using namespace preorderstest;

class EntryTest : public PreordersTest {
public:
    KNTI0206* screen()
    {
        auto* s = open<KNTI0206>("KNTI0206");
        EXPECT_NE(s, nullptr);
        return s;
    }
    // A new pre-order of today as the user would type it.
    static void typeNew(KNTI0206* s)
    {
        s->TxtCust_CODE->setText("0101");
        s->txtCust_NAME->setText("한빛");
        s->DATCOUNSEL_DATE->setText("2031/03/14");
        s->TXTYARN_GUBUN->setText(" 면 ");
        s->TXTTF_NAME->setText("평직");
        s->TXTTFS_NAME->setText(" 기본");
        s->TXTORDER_QTY->setText("1200");
        controls::setUserEdited(s->TXTORDER_QTY, true);
    }
};

TEST_F(EntryTest, OpensEmptyForANewPreOrderWithoutPrint)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_FALSE(s->TXTRECEIPT_NO->isEnabled());
    EXPECT_TRUE(s->TXTRECEIPT_NO->Text().isEmpty());
    EXPECT_FALSE(buttonsOn().contains(BTN_PRINT));
    EXPECT_EQ(s->cboTG_Gubun1->count(), 3);
    EXPECT_EQ(s->CBOFT_NAME->count(), 1) << "in-house departments only";
}

TEST_F(EntryTest, MovesByReceiptNumber)
{
    for (const char* r : {"203102001", "203103001", "203103002"})
        ASSERT_TRUE(preOrder(r, {{"COM_CODE", "'0101'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const struct {
        int button;
        const char* receipt;
        const char* status; // "" any
    } steps[] = {
        {BTN_QUERY, "203102001", ""},           {BTN_NEXT, "203103001", ""},
        {BTN_BOTTOM, "203103002", "마지막 자료입니다."}, {BTN_NEXT, "203103002", "마지막 자료입니다."},
        {BTN_PREVIOUS, "203103001", ""},        {BTN_TOP, "203102001", "처음 자료입니다."},
        {BTN_PREVIOUS, "203102001", "처음 자료입니다."},
    };
    for (const auto& st : steps) {
        press(st.button);
        EXPECT_EQ(s->TXTRECEIPT_NO->Text(), st.receipt) << st.button;
        EXPECT_EQ(s->ModeText(), "조회");
        EXPECT_FALSE(s->TXTRECEIPT_NO->isEnabled());
        if (*st.status) {
            EXPECT_EQ(status(), st.status) << st.button;
        }
    }
    EXPECT_EQ(s->txtCust_NAME->Text(), "한빛");
}

TEST_F(EntryTest, NewPreOrderTakesTheNextNumberOfTheMonthInsideTheSave)
{
    ASSERT_TRUE(preOrder("203102050", {}));
    ASSERT_TRUE(preOrder("203103005", {}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    typeNew(s);
    dialogs.answerMessage(ID_CANCEL, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_PRE_ORDER"), 2) << "cancelled: nothing written";
    EXPECT_EQ(s->ModeText(), "추가");

    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103006");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(rows("SELECT COM_CODE, COUNSEL_DATE, ORDER_QTY, WS_NAME, STATUS, INS_SCODE FROM MK_PRE_ORDER "
                   "WHERE RECEIPT_NO = '203103006'"),
              (QStringList{"0101|2031/03/14|1200|면평직기본|2|TESTER"}))
        << "a new pre-order is still open";

    // Saved again it keeps its number.
    s->TXTCHARGE_MAN->setText("김과장");
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CHARGE_MAN FROM MK_PRE_ORDER WHERE RECEIPT_NO = '203103006'"), "김과장");
    EXPECT_EQ(count("MK_PRE_ORDER"), 3);
}

TEST_F(EntryTest, TheFirstOfAMonthIs001WhateverTheMonthBefore)
{
    ASSERT_TRUE(preOrder("203102999", {}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    typeNew(s);
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103001");
}

TEST_F(EntryTest, AMonthWhose999NumbersAreUsedIsRefused)
{
    ASSERT_TRUE(preOrder("203103999", {}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    typeNew(s);
    press(BTN_SAVE);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("999")) << shown[0].toStdString();
    EXPECT_EQ(count("MK_PRE_ORDER"), 1);
    EXPECT_EQ(s->ModeText(), "추가");
}

// Held to the date window of the decision date, else the consultation date; and, saved through
// the pre-order writer, to the writer's refusals, before any number is taken.
TEST_F(EntryTest, SaveHeldToTheDateWindowAndTheWritersRefusals)
{
    const struct {
        const char *counsel, *decision, *status;
        const char* shown; // a part of the box; "" saved
    } cases[] = {
        {"2031/03/13", "", "2", "데이터는 저장할 수 없습니다"},
        {"2031/03/13", "2031/03/14", "2", ""}, // an open one may carry its decision date
        {"2031/03/14", "", "2", ""},
        {"", "", "2", "날자 입력이 잘못되었습니다"}, // an undated pre-order is refused
        {"2031/03/14", "2031/03/15", "2", "데이터는 저장할 수 없습니다"},
        {"2031/03/14", "", "1", "입력오류|본작업 통지(예비가 아닌 상태)에는 통지일자가 있어야 합니다."},
        {"", "2031/03/14", "2", "입력오류|상담일자 '' 은(는) 달력에 있는 날이 아닙니다."},
        {"2031/03/14", "2031/03/14", "3", ""},
    };
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    for (const auto& c : cases) {
        const std::string what = std::string(c.counsel) + " " + c.decision + " " + c.status;
        s->sbMarkSaved();
        if (s->ModeText() == "조회")
            answerReset();
        s->Data_Insert();
        boxes();
        typeNew(s);
        s->DATCOUNSEL_DATE->setText(c.counsel);
        s->DATDECISION_DATE->setText(c.decision);
        sbCombo_SelectText(*s->CBOSTATUS, c.status);
        const int before = count("MK_PRE_ORDER");
        if (!*c.shown)
            dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
        s->Data_Save();
        EXPECT_EQ(count("MK_PRE_ORDER"), before + (*c.shown ? 0 : 1)) << what;
        if (*c.shown) {
            const QString shown = boxes().join("");
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown))) << what << " " << shown.toStdString();
            EXPECT_TRUE(s->TXTRECEIPT_NO->Text().isEmpty()) << what << ": no number taken";
        }
    }
}

TEST_F(EntryTest, ANewOneIsNumberedInTheMonthItIsSavedIn)
{
    ASSERT_TRUE(preOrder("203102004", {}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    typeNew(s);
    // consulted in February, decided and saved today (2031/03/14)
    s->DATCOUNSEL_DATE->setText("2031/02/20");
    sbCombo_SelectText(*s->CBOSTATUS, "1");
    s->DATDECISION_DATE->setText("2031/03/14");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103001");
    EXPECT_EQ(one("SELECT COUNSEL_DATE FROM MK_PRE_ORDER WHERE RECEIPT_NO = '203103001'"), "2031/02/20");
}

TEST_F(EntryTest, AnotherWorkstationsChangeIsNotWrittenOver)
{
    ASSERT_TRUE(preOrder("203103001", {{"COM_CODE", "'0101'"}, {"COUNSEL_DATE", "'2031/03/14'"}, {"STATUS", "'2'"},
                                       {"CHARGE_MAN", "'김과장'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->TXTRECEIPT_NO->setText("203103001");
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    ASSERT_TRUE(exec("UPDATE MK_PRE_ORDER SET CHARGE_MAN = '박부장' WHERE RECEIPT_NO = '203103001'"));
    s->TXTCHARGE_MAN->setText("이대리");
    boxes();
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CHARGE_MAN FROM MK_PRE_ORDER WHERE RECEIPT_NO = '203103001'"), "박부장");
    EXPECT_FALSE(boxes().isEmpty()) << "the refusal is shown";
    EXPECT_EQ(s->TXTCHARGE_MAN->Text(), "이대리") << "the user's input stays";
}

TEST_F(EntryTest, NewThenSaveWithEveryBoxEmptyStoresNothing)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    press(BTN_INSERT);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_PRE_ORDER"), 0);
    EXPECT_EQ(boxes(), (QStringList{"거래처 누락|거래처를 선택하여주십시오."}));
    EXPECT_TRUE(s->TXTRECEIPT_NO->Text().isEmpty()) << "no number taken";
}

TEST_F(EntryTest, DeleteInOneTransactionThenTheNextOrTheLast)
{
    for (const char* r : {"203103001", "203103002", "203103003"})
        ASSERT_TRUE(preOrder(r, {{"COUNSEL_DATE", "'2031/03/14'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|삭제할 자료가 없습니다."}));

    s->TXTRECEIPT_NO->setText("203103002");
    s->Data_Query();
    dialogs.answerMessage(ID_CANCEL, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(count("MK_PRE_ORDER"), 3);

    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(count("MK_PRE_ORDER", "RECEIPT_NO = '203103002'"), 0);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103003") << "the next one";
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103001") << "none after it: the last one";
    EXPECT_EQ(s->ModeText(), "조회");
}

TEST_F(EntryTest, UnsavedInputIsNeverDroppedWithoutAsking)
{
    ASSERT_TRUE(preOrder("203103001", {{"CHARGE_MAN", "'김과장'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->TXTRECEIPT_NO->setText("203103001");
    s->Data_Query();
    s->TXTCHARGE_MAN->setText("이대리");
    controls::setUserEdited(s->TXTCHARGE_MAN, true);
    s->Form_Activate(); // back in front
    EXPECT_EQ(s->TXTCHARGE_MAN->Text(), "이대리");

    // A new pre-order typed, then the find window: asked first; staying keeps what was typed.
    s->sbMarkSaved();
    answerReset();
    s->Data_Insert();
    typeNew(s);
    dialogs.answerMessage(ID_CANCEL, "저장하시겠습니까?");
    press(BTN_FIND);
    EXPECT_TRUE(finders().isEmpty());
    EXPECT_EQ(s->TXTORDER_QTY->Value(), 1200);
    EXPECT_EQ(s->ModeText(), "추가");

    // Dropped at the user's word: the chosen pre-order is shown.
    dialogs.answerMessage(ID_NO, "저장하시겠습니까?");
    dialogs.answerFinder(0, "자료찾기");
    press(BTN_FIND);
    EXPECT_EQ(s->TXTRECEIPT_NO->Text(), "203103001");
    EXPECT_EQ(s->TXTCHARGE_MAN->Text(), "김과장");
}

TEST_F(EntryTest, WorksheetTakenOverFromTheStyle)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("0101");
    // No worksheet: everything emptied and open for typing.
    s->TXTLL_STD->setText("typed");
    s->TXTPO_NO->setText("P000000001");
    s->sbWorksheet_TakeOver();
    EXPECT_TRUE(s->TXTLL_STD->Text().isEmpty());
    EXPECT_TRUE(s->TXTYARN_GUBUN->isEnabled());
    EXPECT_TRUE(s->TXTBUY_CODE->Text().isEmpty());

    // One worksheet: taken over, the boxes locked.
    s->TXTPO_NO->setText("P000000002");
    s->sbWorksheet_TakeOver();
    EXPECT_EQ(s->cboTG_Gubun->Text(), "1");
    EXPECT_EQ(s->cboTG_Gubun1->Text(), "싱글저지");
    EXPECT_EQ(s->TXTTF_NAME->Text(), "평직");
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "면");
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "ADIDAS");
    EXPECT_EQ(s->TXTDIV_NAME->Text(), "ORIGINALS");
    EXPECT_EQ(s->TXTCHARGE_MAN->Text(), "이대리");
    EXPECT_EQ(s->CBOWASHING1->Text(), "A/W 워싱");
    EXPECT_EQ(s->TXTCHIM_CNT1->Value(), 2640);
    EXPECT_EQ(s->TXTM2_WEIGHT->Value(), 117) << "as stored on the worksheet";
    for (QWidget* w : s->fnWorksheetBound())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // Several: a finder over that style's worksheets only.
    s->TXTPO_NO->setText("P000000003");
    dialogs.answerFinder(1, "자료찾기");
    s->sbWorksheet_TakeOver();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2);
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "폴리");
    EXPECT_EQ(s->TXTTF_CODE->Text(), "02");
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "NK01");
    EXPECT_FALSE(s->TXTTF_NAME->isEnabled());

    // The query of a pre-order locks the boxes by its style, the reset opens them.
    ASSERT_TRUE(preOrder("203103001", {{"COM_CODE", "'0101'"}, {"PO_NO", "'P000000002'"}}));
    s->sbMarkSaved();
    s->TXTRECEIPT_NO->setText("203103001");
    s->Data_Query();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ONE-2");
    EXPECT_FALSE(s->TXTBUY_NAME->isEnabled());
    answerReset();
    s->Data_Insert();
    EXPECT_TRUE(s->TXTBUY_NAME->isEnabled());
}

// Another customer chosen after a style: the style of the one before goes, with what its worksheet
// gave; a style left standing for another customer is refused at the save.
TEST_F(EntryTest, AnotherCustomerDropsTheStyleOfTheOneBefore)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->txtCust_NAME->setText("한빛");
    s->sbCustomerLookup(false);
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
    s->TXTSTYLE_NO->setText("ONE-2");
    s->sbStyleLookup(false);
    ASSERT_EQ(s->TXTPO_NO->Text(), "P000000002");
    ASSERT_EQ(s->TXTBUY_NAME->Text(), "ADIDAS");

    s->TxtCust_CODE->setText("");
    s->txtCust_NAME->setText("MINH AN");
    s->sbCustomerLookup(false);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TXTSTYLE_NO->Text(), "|");
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "") << "the worksheet's values went with the style";
    EXPECT_TRUE(s->TXTBUY_NAME->isEnabled());

    // Put back by another path: the save refuses it.
    s->TXTPO_NO->setText("P000000002");
    s->TXTSTYLE_NO->setText("ONE-2");
    s->DATCOUNSEL_DATE->setText("2031/03/14");
    boxes();
    s->Data_Save();
    EXPECT_EQ(boxes().value(0), "입력오류|선택한 STYLE이 거래처의 STYLE이 아닙니다. STYLE을 다시 선택하십시오.");
    EXPECT_EQ(count("MK_PRE_ORDER"), 0);
}

// The entry screen's own refusals of a pair kept from another parent, whole, in each work language:
// Korean, and Vietnamese when the work language is "1". Nothing refused is saved.
TEST_F(EntryTest, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const auto saved = [this, s](const char* customer, const char* poNo, const char* style, const char* buyer,
                                 const char* team, const char* teamName) {
        return [=, this] {
            s->TxtCust_CODE->setText(customer);
            s->TXTPO_NO->setText(poNo);
            s->TXTSTYLE_NO->setText(style);
            s->TXTBUY_CODE->setText(buyer);
            s->TXTDIV_CODE->setText(team);
            s->TXTDIV_NAME->setText(teamName);
            s->DATCOUNSEL_DATE->setText("2031/03/14");
            boxes();
            s->Data_Save();
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a style of another customer", saved("0102", "P000000002", "ONE-2", "", "", ""),
         "입력오류|선택한 STYLE이 거래처의 STYLE이 아닙니다. STYLE을 다시 선택하십시오.",
         "입력오류|STYLE đã chọn không phải là STYLE của khách hàng. Hãy chọn lại STYLE."},
        {"a buyer team of another buyer", saved("0101", "", "", "NK01", "002", "ORIGINALS"),
         "입력오류|선택한 바이어/팀이 바이어의 팀이 아닙니다. 바이어를 다시 선택하십시오.",
         "입력오류|Buyer/nhóm đã chọn không phải là nhóm của buyer. Hãy chọn lại buyer."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
    EXPECT_EQ(count("MK_PRE_ORDER"), 0);
}

TEST_F(EntryTest, WeightPerSquareMetreAndWorksheetName)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const struct {
        const char *yd, *width, *widthEtc, *m2;
    } cases[] = {
        {"150", "58", "60", "108"}, {"1000", "18", "20", "2152"}, {"200", "70", "72", "120"},
        {"1", "60", "100", "0"},  // below a half: empty
        {"150", "0", "60", "77"}, // an empty or zero first width keeps what the box held
        {"150", "60", "0", "77"},
    };
    for (const auto& c : cases) {
        s->TXTM2_WEIGHT->setText("77");
        s->TXTWIDTH->setText(c.width);
        s->TXTWIDTH_ETC->setText(c.widthEtc);
        s->TXTYD_WEIGHT->setText(c.yd);
        s->sbM2Weight_Calc();
        EXPECT_EQ(s->TXTM2_WEIGHT->Value(), QString(c.m2).toDouble()) << c.yd << " " << c.widthEtc;
    }
    s->TXTYARN_GUBUN->setText(" A ");
    s->TXTTF_NAME->setText("B ");
    s->TXTTFS_NAME->setText(" C");
    s->sbWsName_Make();
    EXPECT_EQ(s->TXTWS_NAME->Text(), "ABC");
}

} // namespace
