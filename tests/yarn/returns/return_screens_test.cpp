// KNTI0208 and KNTI0235 as a user works them: a return typed and kept while another screen is
// in front, saved through the grid, its freight saved again under the save right; then corrected.
#include "controls/buttons.h"
#include "yarn/lookup_cannot_run.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread.h"
#include "controls/grid_test_util.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "controls/labels.h"
#include "platform/finder_input.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/returns/KNTI0235.h"
#include "gridtools/progress_box.h"

#include <functional>
#include <QApplication>
#include <QTest>

namespace {

class ReturnScreens : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        // The supplier the yarn goes back to, a partner marked for returns.
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, JOUT_COM) VALUES ('0201', N'효성상사', 'Y')"));
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                                     "('20310301001-000%1', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, "
                                     "'0201', '0301', 'L-1', 'B', 20.5, '2031/03/01')")
                                 .arg(n)));
    }
    // The return typed on a new screen, or again on `s` after its reset.
    KNTI0208* typedReturn(KNTI0208* s = nullptr)
    {
        if (!s) s = open<KNTI0208>("KNTI0208");
        typeHeader(s, "12");
        return s;
    }
    // The return's header typed and the style's stock listed.
    static void typeHeader(KNTI0208* s, const char* paperNo)
    {
        s->TXTPAPER_NO->setText(paperNo);
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText("3103000001");
        s->TXTSTYLE_NO->setText("ST-1");
        s->TXTBANSONG_COM->setText("0201");
        s->sbSS_StockQuery();
    }
    // A return of three boxes saved on the entry screen, then the correction screen opened.
    KNTI0235* savedReturnToCorrect()
    {
        KNTI0208* entry = typedReturn();
        entry->SS->SetText(KNTI0208::kReturn, 1, "3");
        entry->sbCountTyped(1);
        entry->Data_Save();
        boxes();
        return open<KNTI0235>("KNTI0235");
    }
};

TEST_F(ReturnScreens, EntryKeepsATypedReturnSavesItAndItsFreight)
{
    KNTI0208* s = typedReturn();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->TXTBOX_SUM2->Value(), 3);
    EXPECT_TRUE(s->BTNFEE_SAVE->isEnabled());

    // Another screen in front and back: what was typed stays.
    open<KNTI0235>("KNTI0235");
    s->SetFocus();
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "12");

    s->SS->SetText(KNTI0208::kReturn, 1, "4");
    s->sbCountTyped(1);
    EXPECT_EQ(boxes(), QStringList({"수량오류|재고보다 반품량이 많을수 없습니다. 다시 입력하십시오"}));
    s->SS->SetText(KNTI0208::kReturn, 1, "2");
    s->sbCountTyped(1);
    EXPECT_EQ(s->TXTKG_SUM->Value(), 41);
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({gsMsg(30) + "|" + gsMsg(11)}));
    EXPECT_EQ(s->msMode, "조회");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000012");
    EXPECT_EQ(rows("SELECT PAPER_NO, BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), QStringList({"000012|2|41"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 1);
    EXPECT_EQ(s->TXTBOX_SUM2->Value(), 1) << "the remaining stock is listed";

    // The opened return's freight.
    s->TXTBOX_SUM->setValue(0);
    s->TXTKG_SUM->setValue(0);
    s->TXTTRUCK_FEE->setValue(120000);
    s->sbFeeSave();
    EXPECT_EQ(boxes(), QStringList({gsMsg(30) + "|" + gsMsg(11)}));
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_BANSONG"), "120000");
}

// After a save the totals under the grid still show the boxes just saved, and the freight save,
// which writes the header alone, waits for them to be 0: it tells the clerk so rather than ending
// without a word, and saves once a count of 0 typed has made them 0. Neither case sets the
// totals by hand.
TEST_F(ReturnScreens, TheFreightSaveAfterASaveIsToldOrDone)
{
    KNTI0208* s = typedReturn();
    s->SS->SetText(KNTI0208::kReturn, 1, "2");
    s->sbCountTyped(1);
    s->Data_Save();
    ASSERT_EQ(boxes(), QStringList({gsMsg(30) + "|" + gsMsg(11)}));
    ASSERT_EQ(s->msMode, "조회");
    const struct {
        const char* what;
        const char* typed; // the return count typed in the remaining stock's row first, or none
        const char* fee;
        QStringList shown;
        const char* stored;
    } cases[] = {
        {"the totals as the save left them", nullptr, "120000",
         {"운반비 저장|반품 BOX / 중량 합계가 0이 아니어서 운반비만 저장할 수 없습니다.\r\n"
          "반품 BOX를 모두 0으로 하거나, 신규(F3) 후 반품정보조회로 반품을 다시 열어 저장하십시오."},
         "0"},
        {"a count of 0 typed", "0", "130000", {gsMsg(30) + "|" + gsMsg(11)}, "130000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.typed) {
            s->SS->SetText(KNTI0208::kReturn, 1, c.typed);
            s->sbCountTyped(1);
        }
        s->TXTTRUCK_FEE->setValue(QString(c.fee).toDouble());
        s->sbFeeSave();
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_BANSONG"), c.stored);
    }
    EXPECT_EQ(rows("SELECT BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), QStringList({"2|41"})) << "the lines stay as saved";
}

// A saved return chosen in the finder whose header cannot be read is told in the error box, and the
// boxes the finder filled show again what they showed before, over the stock still listed: the
// return then saved is the one typed, never the chosen one's number over the boxes listed.
TEST_F(ReturnScreens, SavedReturnThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    KNTI0208* s = typedReturn();
    s->SS->SetText(KNTI0208::kReturn, 1, "1");
    s->sbCountTyped(1);
    s->Data_Save();
    boxes();
    // the reset of the saved return asks first: its first button goes on
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    s->Data_Insert();
    typeHeader(s, "");
    const auto shown = [s] {
        QStringList out{s->msMode};
        for (const cText* b : {s->TXTPAPER_NO, s->TxtCust_CODE, s->TXTPO_NO, s->TXTSTYLE_NO, s->TXTBANSONG_COM, s->TXTREQ_MAN,
                               s->TXTTRUCK_MAN, s->TXTGOT_NAME})
            out << b->Text();
        out << s->DATBANSONG_DATE->Text() << s->TXTTRUCK_FEE->Text() << s->TXTRCP_CNT->Text()
            << QString::number(s->SS->MaxRows()) << s->SS->GetText(KNTI0208::kStock, 1);
        return out.join("|");
    };
    const QString before = shown();
    gobjConnHolder->Connection()->execNative("ALTER TABLE MK_BANSONG RENAME COLUMN NOTE TO NOTE_GONE");
    platform::ScopedScriptedDialogs local; // the error box is expected here
    local.setAnswerOkBoxes(true);
    local.answerFinder(0, "자료찾기");
    s->BTNOPEN->Click();
    QStringList told;
    for (const platform::ShownDialog& d : local.shown())
        if (d.kind == platform::DialogKind::MessageBox) told << d.title + "|" + d.text;
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << told[0].toStdString();
    EXPECT_EQ(shown(), before);
}

// A closed month is the first thing the save and the freight save tell, before the mode, the
// totals and the header's own checks: each case leaves something else unsaveable too.
TEST_F(ReturnScreens, AClosedMonthIsToldFirst)
{
    KNTI0208* s = typedReturn();
    const QString date = s->DATBANSONG_DATE->Text();
    ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('%1', '0101'), '0101', 'Y'")
                         .arg(date)));
    const QString closed = "에러|" + date + " 0101: 정산 마감된 자료 입니다. ";
    const struct {
        const char* what;
        std::function<void()> press;
    } cases[] = {
        {"save with no box typed", [&] { s->Data_Save(); }},
        {"save without a return partner",
         [&] {
             s->SS->SetText(KNTI0208::kReturn, 1, "2");
             s->sbCountTyped(1);
             s->TXTBANSONG_COM->setText("");
             s->Data_Save();
         }},
        {"freight save of a new return", [&] { s->sbFeeSave(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes();
        c.press();
        EXPECT_EQ(boxes(), QStringList({closed}));
    }
    EXPECT_EQ(count("MK_BANSONG"), 0);
}

// The return's header text typed is input as the boxes typed are: the reset and the opening of a
// saved return ask before they drop it (a name found through its lookup is not asked for), and on
// an opened return the question's save is the freight save.
TEST_F(ReturnScreens, TheHeaderTypedIsAskedForBeforeItIsDropped)
{
    KNTI0208* s = typedReturn();
    const struct {
        cText* box;
        bool opened; // the saved return's button, else the toolbar's reset
        int answer;  // -1: no question
        const char* left;
    } cases[] = {
        {s->TXTNOTE, false, platform::ID_CANCEL, "x"}, {s->TXTNOTE, false, platform::ID_NO, ""},
        {s->TXTTRUCK_MAN, true, platform::ID_CANCEL, "x"}, {s->TXTORD_NAME, false, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + std::to_string(c.answer));
        QTest::keyClicks(c.box, "x");
        boxes();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.opened)
            s->BTNOPEN->Click();
        else
            gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
        EXPECT_EQ(boxes().value(0).section('|', 0, 0), c.answer >= 0 ? "입력 내용 확인" : "");
        EXPECT_EQ(c.box->Text(), c.left);
        c.box->setText({});
        s->sbForm_MarkClean();
    }
    // A saved return: its freight typed is saved by the question's Yes.
    typedReturn(s);
    s->SS->SetText(KNTI0208::kReturn, 1, "2");
    s->sbCountTyped(1);
    s->Data_Save();
    ASSERT_EQ(s->msMode, "조회");
    s->TXTBOX_SUM->setValue(0);
    s->TXTKG_SUM->setValue(0);
    s->TXTTRUCK_FEE->selectAll();
    QTest::keyClicks(s->TXTTRUCK_FEE, "7000");
    boxes();
    dialogs.answerMessage(platform::ID_YES, "입력 내용 확인");
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join(" / ").toStdString();
    EXPECT_EQ(shown[0].section('|', 0, 0), "입력 내용 확인");
    EXPECT_EQ(shown[1], gsMsg(30) + "|" + gsMsg(11)) << "the freight save's";
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_BANSONG"), "7000");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The save's refusals: a value still to give under the information icon, the sample receipt
// missing in a plain box.
TEST_F(ReturnScreens, SaveRefusalIcons)
{
    const struct {
        const char* name;
        const char* style;
        const char* partner;
        const char* title;
        int icon;
    } cases[] = {
        {"no return partner", "ST-1", "", "반품처 누락", platform::MB_INFORMATION},
        {"a sample style without its receipt", "샘플", "0201", "접수번호 누락", 0},
    };
    KNTI0208* s = typedReturn();
    s->SS->SetText(KNTI0208::kReturn, 1, "2");
    s->sbCountTyped(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->TXTSTYLE_NO->setText(QString::fromUtf8(c.style));
        s->TXTPO_NO->setText("3103000001");
        s->TXTBANSONG_COM->setText(c.partner);
        const auto before = dialogs.shown().size();
        s->Data_Save();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs.shown().back().flags & 0x70, c.icon);
    }
    EXPECT_EQ(count("MK_BANSONG"), 0);
}

TEST_F(ReturnScreens, ARefusalPastTheNumberLeavesItPadded)
{
    // Once the number passed its own checks the box shows it as it will be saved, also when a
    // later check refuses: the clerk sees the number the next save writes.
    KNTI0208* s = typedReturn();
    s->SS->SetText(KNTI0208::kReturn, 1, "2");
    s->sbCountTyped(1);
    s->TXTBANSONG_COM->setText("");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"반품처 누락|반품처가 선택되지 않았습니다. "}));
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000012");
    EXPECT_EQ(count("MK_BANSONG"), 0);
    s->TXTPAPER_NO->setText("1234567");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"송장번호 오류|송장번호가 6자리를 초과할 수 없습니다."}));
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "1234567") << "a number refused stays as typed";
}

// The header's missing fields are told under the information sign; a sample without its receipt
// and a write that failed (the save's, the freight save's) in a plain box.
TEST_F(ReturnScreens, TheEntryRefusalsCarryTheirOwnSign)
{
    KNTI0208* s = typedReturn();
    const auto count = [&](const char* boxes) {
        s->SS->SetText(KNTI0208::kReturn, 1, boxes);
        s->sbCountTyped(1);
    };
    const auto shown = [&](const char* title, int flags) {
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, QString::fromUtf8(title));
        EXPECT_EQ(dialogs.shown().back().flags, flags);
        boxes();
    };
    count("2");
    s->Data_Save();
    ASSERT_EQ(boxes(), QStringList({gsMsg(30) + "|" + gsMsg(11)}));
    // The opened return's freight, its header gone.
    s->TXTBOX_SUM->setValue(0);
    s->TXTKG_SUM->setValue(0);
    ASSERT_TRUE(exec("DROP TABLE MK_BANSONG"));
    s->sbFeeSave();
    shown("저장실패", platform::MB_OK);

    // The reset of the opened return asks first (its first button goes on); the boxes typed again.
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    s->Data_Insert();
    boxes();
    typeHeader(s, "13");
    count("1");
    const struct {
        const char* title;
        int flags;
        cText* box;
        const char* typed;
    } cases[] = {
        {"반품처 누락", platform::MB_OK | platform::MB_INFORMATION, s->TXTBANSONG_COM, ""},
        {"접수번호 누락", platform::MB_OK, s->TXTSTYLE_NO, "샘플"},
        {"저장실패", platform::MB_OK, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString before = c.box ? c.box->Text() : QString();
        if (c.box) c.box->setText(QString::fromUtf8(c.typed));
        s->Data_Save();
        shown(c.title, c.flags);
        if (c.box) c.box->setText(before);
    }
}

TEST_F(ReturnScreens, LeavingTheStyleBoxResolvesItOrEmptiesIt)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'ST-1', 'N')"));
    auto* s = open<KNTI0208>("KNTI0208");
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText("ST-1");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000001");
    EXPECT_EQ(s->TXTBOX_SUM2->Value(), 3) << "the style's stock is listed";

    s->TXTPO_NO->setText({});
    s->TXTSTYLE_NO->setText("NONE");
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "") << "a style no finder resolved is emptied";
}

// A style typed over the one listed that nothing finds (Enter or leaving the box) empties the box
// and the boxes listed for the style before with it: no stock stays listed under an empty style.
TEST_F(ReturnScreens, AStyleNothingFindsTakesTheListedStockWithIt)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'ST-1', 'N')"));
    const struct {
        const char* how;
        std::function<void(KNTI0208*)> go;
    } cases[] = {
        {"leaving the box", [](KNTI0208* s) { s->TXTSTYLE_NO->LostFocus(); }},
        {"Enter",
         [](KNTI0208* s) {
             int key = vbKeyReturn;
             s->TXTSTYLE_NO->KeyDown(key, 0);
         }},
    };
    KNTI0208* s = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s = typedReturn(s);
        ASSERT_EQ(s->TXTBOX_SUM2->Value(), 3);
        s->TXTPO_NO->setText({});
        s->TXTSTYLE_NO->setText("NONE");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        c.go(s);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
        EXPECT_EQ(QString::number(s->SS->MaxRows()) + "|" + s->SS->GetText(KNTI0208::kYarnCode, 1) + "|" + s->TXTBOX_SUM2->Text(), "1||");
        EXPECT_FALSE(s->BTNALL->isEnabled());
    }
}

// Enter or F9 in the emptied sample box of a sample style drops the sample chosen and opens no
// finder; the find button still offers the customer's samples.
TEST_F(ReturnScreens, TheEmptiedSampleBoxDropsTheSample)
{
    auto* s = open<KNTI0208>("KNTI0208");
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText(QStringLiteral("샘플"));
    for (int pressed : {vbKeyReturn, vbKeyF9}) {
        SCOPED_TRACE(pressed);
        s->TXTSMP_NO->setText("S2031030001");
        s->TXTWS_STYLE->setText(" ");
        const int before = int(dialogs.shown().size());
        int key = pressed;
        s->TXTWS_STYLE->KeyDown(key, 0);
        EXPECT_EQ(int(dialogs.shown().size()), before) << "no finder";
        EXPECT_EQ(s->TXTSMP_NO->Text() + "|" + s->TXTWS_STYLE->Text(), "|");
        EXPECT_EQ(key, 0) << "the focus stays";
    }
    dialogs.answerFinder(std::nullopt, "자료찾기");
    s->TXTWS_STYLE->FindRequest();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The sample box follows the style as the clerk types it: a key that leaves no sample style in the
// box hides the sample box and drops the sample chosen, a key that makes one shows it.
TEST_F(ReturnScreens, TheSampleBoxFollowsTheStyleAsTyped)
{
    auto* s = open<KNTI0208>("KNTI0208");
    s->TxtCust_CODE->setText("0101");
    const struct {
        const char* name;
        const char* before;
        const char* typed;
        bool shown;    // the sample box after the key
        const char* smp; // the sample number after the key
    } cases[] = {
        {"a letter after a sample style", "샘플", "A", true, "S2031030001"},
        {"the sample style erased", "샘플", nullptr, false, ""},
        {"a sample style typed", "샘", "플", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->TXTSTYLE_NO->setText(QString::fromUtf8(c.before));
        s->lTitle11->setVisible(QString::fromUtf8(c.before).contains(QStringLiteral("샘플")));
        s->TXTWS_STYLE->setVisible(s->lTitle11->isVisibleTo(s));
        s->TXTSMP_NO->setText(s->lTitle11->isVisibleTo(s) ? "S2031030001" : "");
        s->TXTWS_STYLE->setText(s->TXTSMP_NO->Text().isEmpty() ? "" : "F-1");
        if (c.typed) {
            s->TXTSTYLE_NO->setCursorPosition(s->TXTSTYLE_NO->text().size());
            QTest::sendKeyEvent(QTest::Click, s->TXTSTYLE_NO, Qt::Key_unknown, QString::fromUtf8(c.typed), Qt::NoModifier);
        } else {
            s->TXTSTYLE_NO->selectAll();
            QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_Backspace);
        }
        EXPECT_EQ(s->TXTWS_STYLE->isVisibleTo(s), c.shown);
        EXPECT_EQ(s->lTitle11->isVisibleTo(s), c.shown);
        EXPECT_EQ(s->TXTSMP_NO->Text(), QString::fromUtf8(c.smp));
    }
}

// Enter on a sample style opens the sample finder: closed without a choice, it leaves the focus in
// the emptied sample box, and the Enter moves it no further.
TEST_F(ReturnScreens, ASampleFinderClosedLeavesTheFocusInTheSampleBox)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000009', '0101', N'샘플', 'N')"));
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    auto* s = open<KNTI0208>("KNTI0208");
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setFocus();
    s->TXTSTYLE_NO->setText(QStringLiteral("샘플"));
    dialogs.answerFinder(std::nullopt, "자료찾기");
    int key = vbKeyReturn;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000009");
    EXPECT_EQ(QApplication::focusWidget(), s->TXTWS_STYLE);
    EXPECT_EQ(key, 0) << "the Enter does not move on from the sample box";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Return counts typed belong to the stock listed: another style left in its box, or the search
// of saved returns, lists over them only after the question; Cancel keeps the counts with the
// style they were typed against.
TEST_F(ReturnScreens, AnotherStyleOrTheSearchAsksBeforeDroppingTypedCounts)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'ST-1', 'N'), "
                     "('3103000002', '0101', 'ST-2', 'N')"));
    KNTI0208* s = typedReturn();
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"another style left in its box",
         [s] {
             s->TXTPO_NO->setText({});
             s->TXTSTYLE_NO->setText("ST-2");
             s->TXTSTYLE_NO->LostFocus();
         }},
        {"the search of saved returns", [s] { s->BTNOPEN->Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->SS->SetText(KNTI0208::kReturn, 1, "3");
        s->SS->noteUserEdit(); // as typed
        s->sbCountTyped(1);
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->SS->GetText(KNTI0208::kReturn, 1), "3");
        EXPECT_EQ(s->TXTSTYLE_NO->Text() + "|" + s->TXTPO_NO->Text(), "ST-1|3103000001");
    }
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    cases[0].go();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000002");
    EXPECT_FALSE(s->SS->HasUserEdits());
}

// Shift, Ctrl or Alt alone type nothing into the order giver's or the style's name box: they begin
// Shift+Tab back out of it or a shortcut, so the code found stays and leaving looks nothing up
// again (no question over the counts typed under the style); a letter still empties the code.
TEST_F(ReturnScreens, KeysThatTypeNothingKeepTheCodeFound)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'ST-1', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S1', N'김영', '0')"));
    KNTI0208* s = typedReturn();
    s->TXTORD_MAN->setText("S1");
    s->TXTORD_NAME->setText(QString::fromUtf8("김영"));
    s->SS->SetText(KNTI0208::kReturn, 1, "3");
    s->SS->noteUserEdit(); // as typed
    s->sbCountTyped(1);
    const struct {
        const char* name;
        cText* nameBox;
        cText* codeBox;
        int key;
        const char* code; // after the key
    } cases[] = {
        {"Shift in the order giver", s->TXTORD_NAME, s->TXTORD_MAN, vbKeyShift, "S1"},
        {"Ctrl in the order giver", s->TXTORD_NAME, s->TXTORD_MAN, vbKeyControl, "S1"},
        {"Alt in the order giver", s->TXTORD_NAME, s->TXTORD_MAN, vbKeyMenu, "S1"},
        {"Shift in the style", s->TXTSTYLE_NO, s->TXTPO_NO, vbKeyShift, "3103000001"},
        {"Ctrl in the style", s->TXTSTYLE_NO, s->TXTPO_NO, vbKeyControl, "3103000001"},
        {"Alt in the style", s->TXTSTYLE_NO, s->TXTPO_NO, vbKeyMenu, "3103000001"},
        {"a letter in the order giver", s->TXTORD_NAME, s->TXTORD_MAN, 'A', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int key = c.key;
        c.nameBox->KeyDown(key, c.key == vbKeyShift ? vbShiftMask : 0);
        EXPECT_EQ(c.codeBox->Text(), QString::fromUtf8(c.code));
        c.nameBox->LostFocus();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->SS->GetText(KNTI0208::kReturn, 1), "3");
    }
}

// The style is the customer's and the boxes listed are the customer's boxes of it: another
// customer found keeps the style only where it is still its open style, and lists its boxes
// again; otherwise the style and its listed boxes go, so the save cannot take one customer's
// boxes under another's name. Over counts typed the unsaved-input question comes first, and
// staying keeps the customer with them; a code typed and saved without Enter is refused, naming
// the customer.
TEST_F(ReturnScreens, AnotherCustomerKeepsTheStyleOnlyWhereItIsItsOwn)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'ST-1', 'N'), "
                     "('3103000001', '0103', 'ST-1', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                     "WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES ('20310301001-0009', '1', 1, '01', "
                     "'A-01', '3103000100', '3103000001', '0103', '10001', 1, '0201', '0301', 'L-1', 'B', 20.5, '2031/03/01')"));
    enum How { Enter, Save };
    const struct {
        const char* what;
        const char* customer;
        How how;
        int answer;         // the unsaved-input question's answer over a count typed; -1: none typed
        const char* left;   // the customer code left
        const char* po;     // the style code left
        double stock;       // the boxes listed
        const char* count;  // the count left in the first row
    } cases[] = {
        {"the same customer found again", "0101", Enter, -1, "0101", "3103000001", 3, "2"},
        {"a customer without the style", "0102", Enter, -1, "0102", "", 0, ""},
        {"a customer with the style of its own", "0103", Enter, -1, "0103", "3103000001", 1, "0"},
        {"a customer typed and saved without Enter", "0102", Save, -1, "0102", "3103000001", 3, "2"},
        {"another customer over counts typed, staying", "0102", Enter, platform::ID_CANCEL, "0101", "3103000001", 3, "2"},
        {"another customer over counts typed, dropping them", "0102", Enter, platform::ID_NO, "0102", "", 0, ""},
    };
    KNTI0208* s = open<KNTI0208>("KNTI0208");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        typeHeader(s, "12");
        s->SS->SetText(KNTI0208::kReturn, 1, "2");
        if (c.answer >= 0) s->SS->noteUserEdit(); // as typed
        s->sbCountTyped(1);
        boxes();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다.");
        s->TxtCust_CODE->setText(QString::fromUtf8(c.customer));
        if (c.how == Enter) {
            int key = vbKeyReturn;
            s->TxtCust_CODE->KeyDown(key, 0);
        } else {
            s->Data_Save();
            EXPECT_EQ(boxes(), QStringList({"거래처 확인|조회한 뒤 거래처이(가) 바뀌었습니다. 다시 조회하여 주십시오.\n" + gsMsgNotSaved()}));
        }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.left);
        EXPECT_EQ(s->TXTPO_NO->Text(), c.po);
        EXPECT_EQ(s->TXTSTYLE_NO->Text().isEmpty(), QString(c.po).isEmpty());
        EXPECT_EQ(s->TXTBOX_SUM2->Value(), c.stock);
        EXPECT_EQ(s->SS->GetText(KNTI0208::kReturn, 1), c.count);
        EXPECT_EQ(s->BTNALL->isEnabled(), c.stock > 0);
        boxes();
        s->TxtCust_CODE->setText({});
        s->TXTPO_NO->setText({});
        s->SS->markEditsSaved();
        s->sbForm_MarkClean();
    }
    EXPECT_EQ(count("MK_BANSONG"), 0);
}

// The return's lookup pairs open their finders with the columns each pair shows, from the name
// box (F9, and a name found nowhere) and, for the customer and the return-to firm, from the code
// box; Enter on an empty order-giver name offers every user in service.
TEST_F(ReturnScreens, PairFindersShowTheirColumns)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S1', N'김영', '0')"));
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S2', N'가영', '0')"));
    auto* s = open<KNTI0208>("KNTI0208");
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("0101");
    struct Case {
        cText* box;
        int key;
        const char* typed;
        const char *title, *columns;
        platform::FinderInput input; // how the finder's search box takes the keys
    };
    using platform::FinderInput;
    QList<QStringList> users;
    const Case cases[] = {
        {s->txtCust_NAME, vbKeyF9, "", "거래처 찾기 ", "거래처코드 9|거래처명 27", FinderInput::Latin},
        {s->txtCust_NAME, vbKeyReturn, "ZQX", "거래처 찾기 ", "거래처코드 9|거래처명 27", FinderInput::Latin},
        {s->TxtCust_CODE, vbKeyF9, "", "거래처 찾기 ", "거래처코드 9|거래처명 27", FinderInput::Digits},
        {s->TXTBANSONG_NAME, vbKeyF9, "", "반품처 찾기 ", "반품처코드 9|반품처명 27", FinderInput::Latin},
        {s->TXTBANSONG_COM, vbKeyF9, "", "반품처 찾기 ", "반품처코드 10|반품처명 27", FinderInput::Digits},
        {s->TXTORD_NAME, vbKeyF9, "", "지시자 찾기 ", "지시자코드 10|지시자명 27", FinderInput::Digits},
        {s->TXTORD_NAME, vbKeyReturn, "", "지시자 찾기 ", "지시자코드 10|지시자명 27", FinderInput::Digits},
        {s->TXTSTYLE_NO, vbKeyF9, "", "STYLE 코드 찾기", "PO NO  9|STYLE 코드 27", FinderInput::Digits},
        {s->TXTSTYLE_NO, vbKeyReturn, "ZQX", "STYLE 코드 찾기", "PO NO 9|STYLE 코드 27", FinderInput::Latin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + (c.key == vbKeyF9 ? " F9 " : " Enter ") + c.typed);
        const int before = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt, c.title);
        c.box->setText(QString::fromUtf8(c.typed));
        int key = c.key;
        c.box->KeyDown(key, 0);
        ASSERT_EQ(int(dialogs.shown().size()), before + 1) << "one finder";
        EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()), c.columns);
        EXPECT_EQ(int(dialogs.shown().last().input), int(c.input));
        if (c.box == s->TXTORD_NAME && c.key == vbKeyF9) users = dialogs.shown().last().rows;
    }
    // The order giver's finder lists the users by their codes.
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].value(0) + "," + users[1].value(0), "S1,S2");
    dialogs.answerFinderByCode("S1", "지시자 찾기");
    s->TXTORD_NAME->setText({});
    int key = vbKeyReturn;
    s->TXTORD_NAME->KeyDown(key, 0);
    EXPECT_EQ(s->TXTORD_MAN->Text() + "|" + s->TXTORD_NAME->Text(), "S1|김영") << "an empty name: every user offered";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The order-giver's name typed and left is looked up as Enter does (the save writes its code): a
// name found takes its code; one found nowhere opens the narrowed finder and stays as typed, and
// leaving after Enter found nobody opens no second finder.
TEST_F(ReturnScreens, TheOrderGiverTypedAndLeftIsLookedUp)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S1', N'김영', '0')"));
    auto* s = open<KNTI0208>("KNTI0208");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* typed;
        bool enterFirst;
        int finders; // finders the leave (after the Enter, if any) opens
        const char* codeAndName;
    } cases[] = {
        {"김영", false, 0, "S1|김영"},
        {"없는이", false, 1, "|없는이"},
        {"아무도", true, 0, "|아무도"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->TXTORD_MAN->setText({});
        s->TXTORD_NAME->setText(QString::fromUtf8(c.typed));
        if (c.enterFirst) {
            dialogs.answerFinder(std::nullopt, "지시자 찾기");
            int key = vbKeyReturn;
            s->TXTORD_NAME->KeyDown(key, 0);
        }
        if (c.finders) dialogs.answerFinder(std::nullopt, "지시자 찾기");
        const int before = int(dialogs.shown().size());
        ASSERT_TRUE(s->TXTORD_NAME->LostFocus);
        s->TXTORD_NAME->LostFocus();
        EXPECT_EQ(int(dialogs.shown().size()), before + c.finders);
        EXPECT_EQ(s->TXTORD_MAN->Text() + "|" + s->TXTORD_NAME->Text(), QString::fromUtf8(c.codeAndName));
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A name or style typed whose look-up cannot be read (its master's name column renamed away) is
// told once, opens no finder and stays in its box as typed, by Enter and by leaving the box alike.
TEST_F(ReturnScreens, ANameWhoseLookupCannotRunStaysAsTyped)
{
    auto* s = open<KNTI0208>("KNTI0208");
    ASSERT_NE(s, nullptr);
    struct Pair {
        const char* what;
        cText* code;
        cText* name;
        const char *table, *column;
    };
    const Pair pairs[] = {
        {"customer", s->TxtCust_CODE, s->txtCust_NAME, "TSL15", "SNAME"},
        {"return partner", s->TXTBANSONG_COM, s->TXTBANSONG_NAME, "TSL15", "SNAME"},
        {"order giver", s->TXTORD_MAN, s->TXTORD_NAME, "TCFUSER", "EMP_KNAME"},
        {"style", s->TXTPO_NO, s->TXTSTYLE_NO, "MK_JSTYLE", "STYLE_NO"},
    };
    db::Connection& c = *gobjConnHolder->Connection();
    for (const Pair& p : pairs)
        for (const bool leaving : {false, true}) {
            SCOPED_TRACE(std::string(p.what) + (leaving ? ", leaving the box" : ", Enter"));
            // Another text for the leaving: a name left as it was after Enter is not looked up again.
            const QString typed = leaving ? "효성" : "효";
            p.code->setText({});
            p.name->setText(typed);
            const QStringList told = yarntest::fnToldWithColumnGone(c, p.table, p.column, *p.name, leaving);
            EXPECT_EQ(told, QStringList({platform::dialogKindName(platform::DialogKind::MessageBox) + "|" + gsMsgTitle()}));
            EXPECT_EQ(p.code->Text() + "|" + p.name->Text(), "|" + typed);
        }
}

TEST_F(ReturnScreens, FreightButtonFollowsTheSaveRight)
{
    auto* s = open<KNTI0208>("KNTI0208", "0111");
    EXPECT_FALSE(gbBtnEnabled[BTN_SAVE]);
    EXPECT_FALSE(s->BTNFEE_SAVE->isEnabled());
}

// The receipt count takes the five digits its column keeps, as the receipt entry's box does.
TEST_F(ReturnScreens, TheReceiptCountTakesItsColumnsDigits)
{
    auto* s = open<KNTI0208>("KNTI0208");
    s->TXTRCP_CNT->setFocus();
    s->TXTRCP_CNT->selectAll();
    QTest::keyClicks(s->TXTRCP_CNT, "12345");
    EXPECT_TRUE(s->TXTRCP_CNT->settleTyped()) << "a count of five digits is refused as the box is left";
}

TEST_F(ReturnScreens, CorrectionGivesABoxBack)
{
    KNTI0235* s = savedReturnToCorrect();
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0235::kNewCnt, 1), "-3");
    EXPECT_EQ(s->TXTY_KG->Value(), -61.5);
    s->SS->SetText(KNTI0235::kNewCnt, 1, "-2");
    s->sbEdited(1);
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
    EXPECT_EQ(s->TXTY_KG->Value(), -41);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_EQ(boxes().last(), "저장완료|자료저장을 완료하였습니다. ");
    EXPECT_EQ(rows("SELECT BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), QStringList({"2|41"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0235::kNewCnt, 1), "-2");
}

// A closed month refuses the correction as it refuses the return itself: a plain OK box under
// "에러" naming the date and customer, not the failure's stop sign; nothing is written.
TEST_F(ReturnScreens, CorrectionInAClosedMonthIsAPlainRefusal)
{
    KNTI0235* s = savedReturnToCorrect();
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    const QString date = s->SS->GetText(16, 1).trimmed();
    ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('%1', '0101'), '0101', 'Y'")
                         .arg(date)));
    s->SS->SetText(KNTI0235::kNewCnt, 1, "-2");
    s->sbEdited(1);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const platform::ShownDialog& told = dialogs.shown().back();
    EXPECT_EQ(told.title + "|" + told.text, "에러|" + date + " 0101: 정산 마감된 자료 입니다. ");
    EXPECT_EQ(told.flags, platform::MB_OK);
    EXPECT_EQ(rows("SELECT BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), QStringList({"3|61.5"}));
}

// A lot or a supplier stored with a blank at either end is listed as stored and corrected: the
// save finds its line and boxes by the codes as they were read.
TEST_F(ReturnScreens, CorrectionFindsCodesStoredWithBlanks)
{
    KNTI0235* s = savedReturnToCorrect();
    const struct {
        const char *lot, *supplier, *after;
    } cases[] = {
        {"A1 ", "0201", "2|41"},
        {" A1", "0201", "1|20.5"},
        {"L-1", "0201 ", ""}, // the last box back: the line goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("[%1][%2]").arg(c.lot, c.supplier).toStdString());
        for (const char* table : {"MK_BANSONG_SUB", "MK_IPGO_LOG"})
            ASSERT_TRUE(exec(QString("UPDATE %1 SET LOT_NO = '%2', IPGO_COM = '%3'%4")
                                 .arg(table, c.lot, c.supplier, QString(table) == "MK_IPGO_LOG" ? " WHERE GUBUN = '5'" : "")));
        s->fnDataSSQuery();
        ASSERT_EQ(s->SS->MaxRows(), 1);
        EXPECT_EQ(s->SS->GetText(KNTI0235::kLot, 1), c.lot);
        const int count = s->SS->GetText(KNTI0235::kNewCnt, 1).toInt();
        ASSERT_LT(count, 0);
        s->SS->SetText(KNTI0235::kNewCnt, 1, QString::number(count + 1));
        s->sbEdited(1);
        dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
        s->Data_Save();
        EXPECT_EQ(boxes().last(), "저장완료|자료저장을 완료하였습니다. ");
        EXPECT_EQ(rows("SELECT BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), *c.after ? QStringList({c.after}) : QStringList());
    }
}

// A reset or a new query over a count typed and not saved asks the unsaved-input question, from
// which the correction can be saved: Cancel keeps the line as typed, letting it go resets or lists
// the returns again as stored. Without a typed count the query asks nothing, as before.
TEST_F(ReturnScreens, CorrectionResetOrQueryOverATypedCountOffersTheSave)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    KNTI0235* s = savedReturnToCorrect();
    const struct {
        const char* what;
        bool reset, typed;
        int answer; // 0: no question
        const char* after; // row state and new count of the first row once answered
        const char* mode;
    } cases[] = {
        {"reset, stay", true, true, platform::ID_CANCEL, "U:-2", "조회"},
        {"reset, let go", true, true, platform::ID_NO, ":", "추가"},
        {"query, stay", false, true, platform::ID_CANCEL, "U:-2", "조회"},
        {"query, let go", false, true, platform::ID_NO, ":-3", "조회"},
        {"query, nothing typed", false, false, 0, ":-3", "조회"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->sbMarkSaved();
        s->fnDataSSQuery();
        ASSERT_EQ(s->SS->GetText(KNTI0235::kNewCnt, 1), "-3");
        if (c.typed) {
            gridtest::focusCell(*s, *s->SS, KNTI0235::kNewCnt, 1);
            gridtest::type(*s->SS, "-2");
            gridtest::key(*s->SS, Qt::Key_Return);
            ASSERT_EQ(s->SS->GetText(0, 1), "U");
        }
        if (c.answer) dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다.");
        if (c.reset) s->Data_Insert();
        else s->Data_Query();
        EXPECT_EQ(s->SS->GetText(0, 1) + ":" + s->SS->GetText(KNTI0235::kNewCnt, 1), c.after);
        EXPECT_EQ(s->msMode, c.mode);
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
    EXPECT_EQ(rows("SELECT BOX_CNT, YARN_KG FROM MK_BANSONG_SUB"), QStringList({"3|61.5"})) << "nothing saved";
}

} // namespace
