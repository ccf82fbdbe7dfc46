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

#include <QApplication>
#include <QLayout>
#include <QTest>

#include <functional>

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

TEST_F(EntryTest, TheConfirmationRemarksReachTheRightEdgeAsTheCancellationReason)
{
    // The clerk writes each confirmation's remark across its whole row, as the cancellation reason
    // under them is written: the remarks end where that box ends, however wide the window.
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const auto rightEdge = [s](QWidget* w) { return w->mapTo(s, QPoint(w->width(), 0)).x(); };
    for (const int width : {1100, 1500}) {
        s->window()->show();
        s->resize(width, 600);
        s->layout()->activate();
        QApplication::processEvents();
        for (QWidget* remark : {static_cast<QWidget*>(s->TXTCOMMENT1), static_cast<QWidget*>(s->TXTCOMMENT2)})
            EXPECT_EQ(rightEdge(remark), rightEdge(s->TXTCANCEL_NOTE)) << remark->objectName().toStdString() << " at " << width;
    }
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

// A pre-order may name a department since taken out of house or a washing code taken off its
// group: its lists no longer offer them, yet a save of another box must not erase them.
TEST_F(EntryTest, AStoredCodeItsListNoLongerOffersIsKeptBySavingAnotherBox)
{
    ASSERT_TRUE(preOrder("203103001", {{"COM_CODE", "'0101'"}, {"COUNSEL_DATE", "'2031/03/14'"}, {"STATUS", "'2'"},
                                       {"FT_CODE", "'90'"}, {"WASHING", "'Z9'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->TXTRECEIPT_NO->setText("203103001");
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    const struct {
        const char* column;
        ComboBox* names;
        const char* stored;
        const char* shown;
    } cases[] = {{"FT_CODE", s->CBOFT_NAME, "90", "외주"}, {"WASHING", s->CBOWASHING1, "Z9", ""}};
    for (const auto& c : cases) EXPECT_EQ(c.names->Text(), c.shown) << c.column;
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "showing the record is no input";
    s->TXTCHARGE_MAN->setText("이대리");
    controls::setUserEdited(s->TXTCHARGE_MAN, true);
    boxes();
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CHARGE_MAN FROM MK_PRE_ORDER WHERE RECEIPT_NO = '203103001'"), "이대리");
    for (const auto& c : cases)
        EXPECT_EQ(one(QStringLiteral("SELECT %1 FROM MK_PRE_ORDER WHERE RECEIPT_NO = '203103001'").arg(c.column)), c.stored)
            << c.column;
    // A new pre-order is offered the lists' own codes again.
    boxes();
    answerReset();
    press(BTN_INSERT);
    boxes();
    EXPECT_EQ(s->CBOFT_NAME->count(), 1) << "in-house departments only";
    EXPECT_EQ(s->CBOWASHING1->count(), 1) << "the washing group's own codes only";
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

// A worksheet read that fails says why in the standard error box; the boxes stay empty and open.
TEST_F(EntryTest, AWorksheetReadThatFailsSaysSo)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("0101");
    s->TXTPO_NO->setText("P000000002");
    ASSERT_TRUE(exec("DROP TABLE MK_WORKSHEET"));
    {
        platform::ScopedScriptedDialogs expected; // the one error box this test asks for
        s->sbWorksheet_TakeOver();
        ASSERT_EQ(expected.shown().size(), 1);
        EXPECT_EQ(expected.shown().last().title, gsMsgTitle());
        EXPECT_FALSE(expected.shown().last().text.isEmpty());
    }
    EXPECT_TRUE(s->TXTYARN_GUBUN->isEnabled());
    EXPECT_TRUE(s->TXTBUY_CODE->Text().isEmpty());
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
    // Every column is shown, the codes beside their names too: the clerk tells two worksheets of
    // one style apart by any of them.
    EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()),
              "거래처 코드 15|스타일번호 15|스타일번호 15|원단명 15|원단분류코드 15|원단분류명 15|중분류코드 15|"
              "중분류명 15|소분류코드 15|소분류명 15|원사구분 15|바이어코드 15|바이어명 15|바이어/팀 코드 15|"
              "바이어/팀명 15|세척구분코드 15|세척구분 15|거래처담당자 15|폭1 15|폭2 15|야드당중량 15|"
              "면적당중량 15|침수 15");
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

// The buyer team of a new pre-order comes with its buyer: both team boxes are shut on opening and
// after the reset, and open where a pre-order without a style is shown or a style without a
// worksheet is chosen; the buyer box stays open throughout.
TEST_F(EntryTest, TheBuyerTeamOfANewPreOrderComesWithItsBuyer)
{
    ASSERT_TRUE(preOrder("203103001", {{"COM_CODE", "'0101'"}}));
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const struct {
        const char* step;
        std::function<void()> act;
        bool teamOpen;
    } steps[] = {
        {"opened", [] {}, false},
        {"a pre-order without a style shown",
         [&] {
             s->TXTRECEIPT_NO->setText("203103001");
             s->Data_Query();
         },
         true},
        {"reset",
         [&] {
             answerReset();
             s->Data_Insert();
         },
         false},
        {"a style without a worksheet",
         [&] {
             s->TxtCust_CODE->setText("0101");
             s->TXTPO_NO->setText("P000000001");
             s->sbWorksheet_TakeOver();
         },
         true},
    };
    for (const auto& st : steps) {
        st.act();
        EXPECT_EQ(s->TXTDIV_CODE->isEnabled(), st.teamOpen) << st.step;
        EXPECT_EQ(s->TXTDIV_NAME->isEnabled(), st.teamOpen) << st.step;
        EXPECT_TRUE(s->TXTBUY_NAME->isEnabled()) << st.step;
    }
    // On a new pre-order the buyer lookup fills the shut team boxes.
    s->sbMarkSaved();
    s->Data_Insert();
    s->TXTBUY_NAME->setText("NIKE");
    s->sbBuyerLookup(false);
    EXPECT_EQ(s->TXTBUY_CODE->Text() + "|" + s->TXTDIV_CODE->Text(), "NK01|001");
    EXPECT_FALSE(s->TXTDIV_CODE->isEnabled());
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

// The structure and sub-structure boxes keep what they hold when the fabric group (or the structure)
// changes after they were chosen: the save finds each under the group and structure it is stored
// with, or refuses at the level that no longer holds it, the boxes left as they were. Structure "01"
// is 평직 in group "1" and 스무스 in group "10": stored under "10" it would read back as another fabric.
TEST_F(EntryTest, AFabricClassKeptFromAnotherGroupIsRefused)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    const char* structure = "중분류 누락|원단분류, 중분류를 정확히 입력하십시오.";
    const char* sub = "소분류 누락|원단분류, 중분류, 소분류를 정확히 입력하십시오.";
    const struct {
        const char* what;
        const char *group, *tf, *tfName, *tfs, *tfsName;
        const char* said; // "" saved
        QWidget* focus;
    } cases[] = {
        {"the structure of another group", "10", "01", "평직", "000", "기본", structure, s->TXTTF_NAME},
        {"a structure the group has not", "4", "01", "평직", "", "", structure, s->TXTTF_NAME},
        {"a sub-structure of another structure", "4", "02", "3단 쭈리", "000", "기본", sub, s->TXTTFS_NAME},
        {"a sub-structure with no structure", "1", "", "", "000", "기본", sub, s->TXTTFS_NAME},
        {"each under its own", "1", "02", "피케", "000", "기본", "", nullptr},
        {"no fabric class at all", "", "", "", "", "", "", nullptr},
    };
    int stored = 0;
    for (const auto& c : cases) {
        s->sbMarkSaved();
        if (s->ModeText() == "조회")
            answerReset();
        s->Data_Insert();
        typeNew(s);
        s->cboTG_Gubun->setListIndex(-1);
        s->cboTG_Gubun1->setListIndex(-1);
        if (*c.group) sbCombo_SelectText(*s->cboTG_Gubun, c.group);
        ASSERT_EQ(s->cboTG_Gubun->Text(), c.group) << c.what;
        s->TXTTF_CODE->setText(c.tf);
        s->TXTTF_NAME->setText(QString::fromUtf8(c.tfName));
        s->TXTTFS_CODE->setText(c.tfs);
        s->TXTTFS_NAME->setText(QString::fromUtf8(c.tfsName));
        boxes();
        if (!*c.said)
            dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
        s->Data_Save();
        if (*c.said) {
            EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.said)}) << c.what;
            EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.what;
            EXPECT_EQ(s->TXTTF_NAME->Text() + "|" + s->TXTTFS_NAME->Text(),
                      QString::fromUtf8(c.tfName) + "|" + QString::fromUtf8(c.tfsName))
                << c.what << ": the boxes are left as they were";
        } else {
            ++stored;
        }
        EXPECT_EQ(count("MK_PRE_ORDER"), stored) << c.what;
    }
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

// A save refused for a style or a buyer team that its parent does not own changes nothing on the
// screen: the boxes keep what the clerk sees, to pick again from there.
TEST_F(EntryTest, ARefusedChildPairIsLeftAsTyped)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    const struct {
        const char *what, *customer, *poNo, *style, *buyer, *team, *teamName;
    } cases[] = {
        {"a style of another customer", "0102", "P000000002", "ONE-2", "", "", ""},
        {"a buyer team of another buyer", "0101", "", "", "NK01", "002", "ORIGINALS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->TxtCust_CODE->setText(c.customer);
        s->TXTPO_NO->setText(c.poNo);
        s->TXTSTYLE_NO->setText(c.style);
        s->TXTBUY_CODE->setText(c.buyer);
        s->TXTDIV_CODE->setText(c.team);
        s->TXTDIV_NAME->setText(c.teamName);
        s->DATCOUNSEL_DATE->setText("2031/03/14");
        boxes();
        s->Data_Save();
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(QStringList({s->TXTPO_NO->Text(), s->TXTSTYLE_NO->Text(), s->TXTDIV_CODE->Text(), s->TXTDIV_NAME->Text()}),
                  QStringList({c.poNo, c.style, c.team, c.teamName}));
    }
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

// What computes the weight per square metre: a key released in the weight per yard, an arrow too,
// and nothing else (a width changed, a text set by the program).
TEST_F(EntryTest, WeightPerSquareMetreFollowsTheKeysOfTheWeightPerYard)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    const struct {
        const char* what;
        std::function<void()> act;
        double m2;
    } steps[] = {
        {"the weight typed", [&] {
             s->TXTWIDTH->setText("58");
             s->TXTWIDTH_ETC->setText("60");
             s->TXTYD_WEIGHT->setFocus();
             QTest::keyClicks(s->TXTYD_WEIGHT, "150");
         }, 108},
        {"the second width changed", [&] {
             s->TXTWIDTH_ETC->setFocus();
             s->TXTWIDTH_ETC->selectAll();
             QTest::keyClicks(s->TXTWIDTH_ETC, "30");
         }, 108},
        {"the weight set by the program", [&] { s->TXTYD_WEIGHT->setText("300"); }, 108},
        {"an arrow in the weight", [&] {
             s->TXTYD_WEIGHT->setFocus();
             QTest::keyClick(s->TXTYD_WEIGHT, Qt::Key_Left);
         }, 430},
    };
    for (const auto& step : steps) {
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->TXTM2_WEIGHT->Value(), step.m2) << step.what;
    }
}

// The people, buyer and buyer-team boxes driven key by key: which keys empty a code, what Enter,
// F9 and leaving a box open, and what stays afterwards.
TEST_F(EntryTest, PeopleBuyerAndTeamBoxesAnswerTheirKeys)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    const auto into = [](cText* box, const char* text) {
        box->setFocus();
        box->setText(QString::fromUtf8(text));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
    };
    // The rows of the last finder, as its column of that caption, sorted.
    const auto listed = [this](const char* title, const char* column) {
        QStringList out;
        if (dialogs.shown().isEmpty() || dialogs.shown().last().kind != platform::DialogKind::Finder) return out;
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title, QString::fromUtf8(title));
        qsizetype col = 0;
        while (col < d.columns.size() && d.columns[col].caption != QString::fromUtf8(column)) ++col;
        EXPECT_LT(col, d.columns.size()) << column;
        for (const QStringList& r : d.rows) out << r.value(col).trimmed();
        out.sort();
        return out;
    };
    const auto finderCount = [this] { return finders().size(); };

    // Buyer: Enter on an empty box opens the finder over every buyer team.
    into(s->TXTBUY_NAME, "");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(listed("자료찾기", "바이어/팀 명"), (QStringList{"ADIDAS(ORIGINALS)", "ADIDAS(RUNNING)", "NIKE"}));
    // A buyer with one team fills the four boxes at once and Enter moves on.
    into(s->TXTBUY_NAME, "NIKE");
    int before = finderCount();
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(finderCount(), before);
    EXPECT_EQ(s->TXTBUY_CODE->Text() + "|" + s->TXTBUY_NAME->Text() + "|" + s->TXTDIV_CODE->Text(), "NK01|NIKE|001");
    EXPECT_NE(QApplication::focusWidget(), s->TXTBUY_NAME);
    // Any key, an arrow too, drops the buyer code; Enter looks the name up again.
    s->TXTBUY_NAME->setFocus();
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Left);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "");
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "001") << "the team is not touched";
    // Two teams: the finder shows those two; a choice fills the boxes and moves on once.
    into(s->TXTBUY_NAME, "ADIDAS(RUNNING)");
    dialogs.answerFinder(0, "자료찾기");
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(listed("자료찾기", "바이어/팀 명"), (QStringList{"ADIDAS(ORIGINALS)", "ADIDAS(RUNNING)"}));
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "AD01");
    // One Tab, from the finder: past the team boxes, shut on a new pre-order, to the fabric group.
    EXPECT_EQ(QApplication::focusWidget(), s->cboTG_Gubun1) << "one Tab, from the finder";
    // Leaving with a name and no code: the name is emptied first, the finder lists every team;
    // cancelled, both boxes stay empty.
    into(s->TXTBUY_NAME, "NIK");
    s->TXTBUY_CODE->setText("");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Tab);
    EXPECT_EQ(listed("자료찾기", "바이어/팀 명").size(), 3);
    EXPECT_EQ(s->TXTBUY_CODE->Text() + "|" + s->TXTBUY_NAME->Text(), "|");

    // Consultant: leaving with a name and no code looks it up as Enter does; any key drops the
    // code; Enter on an empty box lists every employee in service; a name found nowhere stays
    // beside an empty code.
    into(s->TxtTALK_NAME, "Kim");
    before = finderCount();
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_Tab);
    EXPECT_EQ(finderCount(), before + 1) << "leaving looks the name up";
    EXPECT_EQ(s->TxtTALK_NAME->Text(), "Kim");
    into(s->TxtTALK_NAME, "Kim Lee");
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTTALK_MAN->Text(), "E3");
    s->TxtTALK_NAME->setFocus();
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_Right);
    EXPECT_EQ(s->TXTTALK_MAN->Text(), "");
    into(s->TxtTALK_NAME, "");
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_Return);
    EXPECT_EQ(listed("상담자 찾기 ", "상담자명"), (QStringList{"Kim Lee", "김영업", "이상담"}));
    into(s->TxtTALK_NAME, "Ki");
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_Return);
    EXPECT_EQ(listed("상담자 찾기 ", "상담자명"), QStringList{"Kim Lee"});
    EXPECT_EQ(s->TxtTALK_NAME->Text() + "|" + s->TXTTALK_MAN->Text(), "Ki|");
    // F9 lists every employee in service whatever is typed.
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TxtTALK_NAME, Qt::Key_F9);
    EXPECT_EQ(listed("상담자 찾기 ", "상담자명").size(), 3);

    // Sales manager: leaving looks the name up as Enter does; F9 lists the names beginning with
    // the typed text.
    into(s->TXTBUSINESS_MANAGER_NAME, "Ki");
    before = finderCount();
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TXTBUSINESS_MANAGER_NAME, Qt::Key_Tab);
    EXPECT_EQ(finderCount(), before + 1) << "leaving looks the name up";
    into(s->TXTBUSINESS_MANAGER_NAME, "Ki");
    dialogs.answerFinder(std::nullopt, "상담자 찾기 ");
    QTest::keyClick(s->TXTBUSINESS_MANAGER_NAME, Qt::Key_F9);
    EXPECT_EQ(listed("상담자 찾기 ", "상담자명"), QStringList{"Kim Lee"});

    // Buyer team: a key in the code box drops the name; the name box has no finder button of its
    // own, F9 opens its own finder, Enter looks the name up with no finder after a miss. The team
    // boxes open as a style without a worksheet leaves them.
    s->TxtCust_CODE->setText("0101");
    s->TXTPO_NO->setText("P000000001");
    s->sbWorksheet_TakeOver();
    ASSERT_TRUE(s->TXTDIV_CODE->isEnabled());
    s->TXTBUY_CODE->setText("AD01");
    s->TXTDIV_NAME->setText("RUNNING");
    s->TXTDIV_CODE->setFocus();
    QTest::keyClick(s->TXTDIV_CODE, Qt::Key_End);
    EXPECT_EQ(s->TXTDIV_NAME->Text(), "");
    EXPECT_FALSE(s->TXTDIV_NAME->FindRequest);
    into(s->TXTDIV_NAME, "");
    dialogs.answerFinder(std::nullopt, "바이어 팀 찾기 ");
    QTest::keyClick(s->TXTDIV_NAME, Qt::Key_F9);
    EXPECT_EQ(listed("바이어 팀 찾기 ", "팀 명"), (QStringList{"ORIGINALS", "RUNNING"}));
    into(s->TXTDIV_NAME, "RUNNING");
    s->TXTDIV_CODE->setText("");
    before = finderCount();
    QTest::keyClick(s->TXTDIV_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "001");
    into(s->TXTDIV_NAME, "NONE");
    QTest::keyClick(s->TXTDIV_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "");
    EXPECT_EQ(finderCount(), before) << "no finder after a miss";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The fabric classes: any key in a structure name drops its code; the finder button keeps the
// focus where F9 moves on, and each has its own title and headers; Enter in an empty yarn-kind
// box chooses it in the finder.
TEST_F(EntryTest, FabricClassAndYarnKindBoxesAnswerTheirKeys)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    sbCombo_SelectText(*s->cboTG_Gubun, "1");
    const auto last = [this] { return dialogs.shown().isEmpty() ? platform::ShownDialog{} : dialogs.shown().last(); };

    s->TXTTF_NAME->setFocus();
    s->TXTTF_NAME->setText("평직");
    s->TXTTF_CODE->setText("01");
    QTest::keyClick(s->TXTTF_NAME, Qt::Key_Left);
    EXPECT_TRUE(s->TXTTF_CODE->Text().isEmpty()) << "an arrow drops the code too";

    struct Case {
        cText* box;
        bool button;
        const char* title;
        const char* nameHeader;
        bool staysAfterChoice;
    };
    for (const Case& c : {Case{s->TXTTF_NAME, true, "중분류 찾기", "중분류 명", true},
                          Case{s->TXTTF_NAME, false, "중분류 찾기 ", "중분류 명", false},
                          Case{s->TXTTFS_NAME, true, "소분류 찾기", "소분류 명", true},
                          Case{s->TXTTFS_NAME, false, "소분류 찾기 ", "소분류", false}}) {
        const std::string which = c.box->objectName().toStdString() + (c.button ? " button" : " F9");
        c.box->setFocus();
        QCoreApplication::processEvents();
        dialogs.answerFinder(0, QString::fromUtf8(c.title));
        if (c.button)
            c.box->FindRequest();
        else
            QTest::keyClick(c.box, Qt::Key_F9);
        QCoreApplication::processEvents();
        EXPECT_EQ(last().title, QString::fromUtf8(c.title)) << which;
        ASSERT_EQ(last().columns.size(), 2) << which;
        EXPECT_EQ(last().columns[1].caption, QString::fromUtf8(c.nameHeader)) << which;
        EXPECT_EQ(QApplication::focusWidget() == c.box, c.staysAfterChoice) << which;
    }
    EXPECT_EQ(s->TXTTF_CODE->Text(), "01");
    EXPECT_EQ(s->TXTTFS_CODE->Text(), "000");

    s->TXTYARN_GUBUN->setFocus();
    s->TXTYARN_GUBUN->setText({});
    const qsizetype before = finders().size();
    dialogs.answerFinder(std::nullopt, "자료찾기");
    QTest::keyClick(s->TXTYARN_GUBUN, Qt::Key_Return);
    EXPECT_EQ(finders().size(), before + 1) << "Enter in the empty box opens the yarn-kind finder";
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

// Enter in an empty structure or sub-structure box lists every one of the level, as a name
// found nowhere lists those beginning with it; closed without a choice, the box keeps the focus.
TEST_F(EntryTest, EnterInAnEmptyFabricLevelListsTheLevel)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    sbCombo_SelectText(*s->cboTG_Gubun, "1");
    const struct {
        cText* box;
        const char* title;
        const char* column;
        QStringList listed;
    } cases[] = {
        {s->TXTTF_NAME, "중분류 찾기 ", "중분류 명", {"평직", "피케"}},
        {s->TXTTFS_NAME, "소분류 찾기 ", "소분류 명", {"기본"}},
    };
    for (const auto& c : cases) {
        const std::string which = c.box->objectName().toStdString();
        s->TXTTF_CODE->setText("01");
        c.box->setText({});
        c.box->setFocus();
        QCoreApplication::processEvents();
        const qsizetype before = finders().size();
        dialogs.answerFinder(std::nullopt, QString::fromUtf8(c.title));
        QTest::keyClick(c.box, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(finders().size(), before + 1) << which;
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title, QString::fromUtf8(c.title)) << which;
        QStringList names;
        for (const QStringList& r : d.rows) names << r.value(1).trimmed();
        names.sort();
        EXPECT_EQ(names, c.listed) << which;
        EXPECT_EQ(QApplication::focusWidget(), c.box) << which;
    }
}

// A fabric-class message for a missing upper level shows once, whatever asked it (F9, Enter, the
// finder button, with a name typed or none), and puts the focus in the box it asks for: that
// focus leaving the name box is no second look-up of the name.
TEST_F(EntryTest, AMissingFabricLevelIsSaidOnce)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    const char* group = "원단분류 누락|원단분류를 정확히 입력하십시오.";
    const char* structure = "중분류 누락|원단분류, 중분류를 정확히 입력하십시오.";
    const char* sub = "소분류 누락|원단분류, 중분류, 소분류를 정확히 입력하십시오.";
    const struct {
        const char* what;
        cText* box;
        const char* typed;
        int key; // 0: the finder button
        bool withGroup;
        const char* said;
        QWidget* focus;
    } cases[] = {
        {"structure F9, a name typed", s->TXTTF_NAME, "ab", Qt::Key_F9, false, group, s->cboTG_Gubun1},
        {"structure Enter, a name typed", s->TXTTF_NAME, "ab", Qt::Key_Return, false, group, s->cboTG_Gubun1},
        {"structure button, a name typed", s->TXTTF_NAME, "ab", 0, false, group, s->cboTG_Gubun1},
        {"structure F9, no name", s->TXTTF_NAME, "", Qt::Key_F9, false, group, s->cboTG_Gubun1},
        {"sub-structure F9, a name typed", s->TXTTFS_NAME, "cd", Qt::Key_F9, true, structure, s->TXTTF_NAME},
        {"sub-structure Enter, a name typed", s->TXTTFS_NAME, "cd", Qt::Key_Return, true, structure, s->TXTTF_NAME},
        {"sub-structure button, a name typed", s->TXTTFS_NAME, "cd", 0, true, structure, s->TXTTF_NAME},
        {"yarn kind F9", s->TXTYARN_GUBUN, "CM", Qt::Key_F9, true, sub, s->TXTTFS_NAME},
    };
    for (const auto& c : cases) {
        s->cboTG_Gubun->setListIndex(-1);
        s->cboTG_Gubun1->setListIndex(-1);
        if (c.withGroup) sbCombo_SelectText(*s->cboTG_Gubun, "1");
        for (cText* b : {s->TXTTF_CODE, s->TXTTF_NAME, s->TXTTFS_CODE, s->TXTTFS_NAME, s->TXTYARN_GUBUN}) b->setText({});
        c.box->setFocus();
        QCoreApplication::processEvents();
        c.box->setText(QString::fromUtf8(c.typed));
        boxes(); // forgets the boxes before
        if (c.key)
            QTest::keyClick(c.box, Qt::Key(c.key));
        else
            c.box->FindRequest();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.said)}) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.what;
    }
}

// Leaving the sub-structure box while no structure stands says so and puts the focus in the
// structure, whether its name was typed or its sub-structure was chosen before the structure was
// dropped; an empty box is passed in silence.
TEST_F(EntryTest, LeavingASubStructureWithoutAStructureAsksForTheStructure)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    const QString structure = QString::fromUtf8("중분류 누락|원단분류, 중분류를 정확히 입력하십시오.");
    const struct {
        const char* what;
        const char* subName;
        const char* subCode;
        bool said;
    } cases[] = {
        {"a name typed, no code", "기본", "", true},
        {"a sub-structure chosen, its structure dropped since", "기본", "000", true},
        {"an empty box", "", "", false},
    };
    for (const auto& c : cases) {
        sbCombo_SelectText(*s->cboTG_Gubun, "1");
        s->TXTTF_CODE->setText({});
        s->TXTTF_NAME->setText({});
        s->TXTTFS_NAME->setFocus();
        QCoreApplication::processEvents();
        s->TXTTFS_NAME->setText(QString::fromUtf8(c.subName));
        s->TXTTFS_CODE->setText(QString::fromUtf8(c.subCode));
        boxes(); // forgets the boxes before
        s->TXTYARN_GUBUN->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), c.said ? QStringList{structure} : QStringList{}) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), c.said ? static_cast<QWidget*>(s->TXTTF_NAME) : s->TXTYARN_GUBUN) << c.what;
        EXPECT_EQ(s->TXTTFS_CODE->Text(), QString::fromUtf8(c.subCode)) << c.what << ": the box is left as it stands";
    }
}

// The main-work style key by key: Enter on a partial number opens the finder over the numbers
// that hold it; closed without a choice the box is emptied and keeps the focus. F9 closed without
// a choice drops a chosen style with what its worksheet gave; any other key drops it too.
TEST_F(EntryTest, StyleBoxAnswersItsKeys)
{
    KNTI0206* s = screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SetFocus();
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setFocus();
    QTest::keyClicks(s->TXTSTYLE_NO, "ONE");
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_Return);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    ASSERT_FALSE(dialogs.shown().last().columns.isEmpty());
    EXPECT_EQ(dialogs.shown().last().columns.last().caption, "STYLE_NO") << "the finder names the field";
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(QApplication::focusWidget(), s->TXTSTYLE_NO);

    QTest::keyClicks(s->TXTSTYLE_NO, "ONE-2");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_Return);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000002");
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "ADIDAS");
    s->TXTSTYLE_NO->setFocus();
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_F9);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "") << "the worksheet's values went with the style";
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ONE-2");

    s->TXTPO_NO->setText("P000000002");
    s->sbWorksheet_TakeOver();
    ASSERT_EQ(s->TXTBUY_NAME->Text(), "ADIDAS");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_Home);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
