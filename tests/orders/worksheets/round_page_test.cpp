// The order-quantity page driven as a user does: a style's rounds grid, a new round with typed
// kilograms, a refused delivery date, the save and the page read again, status colours, a
// cancelled round saved as any other, delete-all and row delete, the change log screen
// opened from the page, and a status-colour read that fails without closing the screen.
#include "orders/orders_fixture.h"

#include <QApplication>
#include "db/db_session.h"
#include "pointer_at_boxes.h"

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "orders/worksheets/KNTI02041.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_round_page.h"

#include "controls/grid_test_util.h"
#include "masters/keys_at_focus.h"
#include "twips_places.h"

namespace {

using namespace orders;

class RoundPageTest : public orderstest::OrdersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N')"));
        ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, '면 평직')"));
        ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                         "('2031030001', '0001', 1, 1, 'BLACK'), ('2031030001', '0001', 1, 2, 'NAVY')"));
        shell().grant("KNTI0200", "1111");
        shell().grant("KNTI02041", "1111");
        s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        p = &static_cast<RoundPage&>(s->page(kRoundPage));
        p->TxtCust_CODE20->setText("0001");
        p->TXTSTYLE_NO20->setText("TS-1");
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
    }
    QString cell(int col, int row) const { return p->SS20->GetText(col, row); }
    // The change log opened from the round page over one stored change of TS-1's worksheet.
    KNTI02041* changeLogOverOneChange()
    {
        if (!exec("INSERT INTO MK_WS_CHANGE (PO_NO, COM_CODE, STYLE_NO, WS_SERL, STEP, INS_DATE, CHANGE_DATE, "
                  "YARN_KG_AFTER, DIFF_YARN) VALUES "
                  "('2031030001', '0001', 'TS-1', 1, 1, '2031-03-10 09:00:00.123', '2031/03/10', 100, 100)"))
            return nullptr;
        p->BTNRATE_SAVE_Click();
        auto* h = static_cast<KNTI02041*>(fnScreenLoad("KNTI02041"));
        if (h && !h->Tag.isEmpty()) h->Data_Query();
        return h;
    }
    // Picks the round cell and starts a new round there with the typed allocation lines.
    void newRound(int row, const std::vector<std::pair<QString, QString>>& kgAndCuts)
    {
        p->SS20_Click(kRgFirstRound, row);
        p->BTNADDSTEP_Click();
        for (std::size_t i = 0; i < kgAndCuts.size(); ++i) {
            if (i > 0) p->BTNADDROW_Click();
            p->SS21->SetText(kAcKg, int(i) + 1, kgAndCuts[i].first);
            p->SS21->SetText(kAcCuts, int(i) + 1, kgAndCuts[i].second);
            // As the user's typing raises them.
            p->SS21->Change(kAcKg, int(i) + 1);
            p->SS21->Change(kAcCuts, int(i) + 1);
        }
    }
    // A new round in the first combination, its kilograms cell in front of the user, ready for keys.
    fpSpread& newRoundTyped()
    {
        p->SS20_Click(kRgFirstRound, 3);
        p->BTNADDSTEP_Click();
        fpSpread& g = *p->SS21;
        s->show();
        QApplication::setActiveWindow(s->window());
        g.setFocus();
        g.SetActiveCell(kAcKg, 1);
        return g;
    }
    // The save asks nothing; its completion box is answered as shown.
    void save() { p->BTNSAVE20_Click(); }

    KNTI0200* s = nullptr;
    RoundPage* p = nullptr;
};

TEST_F(RoundPageTest, NewRoundTypedRefusedSavedAndReadAgain)
{
    EXPECT_EQ(p->TXTPO_NO20->Text(), "2031030001");
    EXPECT_EQ(cell(kRgComboName, 3) + "|" + cell(kRgComboName, 4), "BLACK|NAVY");
    EXPECT_EQ(cell(kRgFirstRound, 1) + "|" + cell(kRgFirstRound, 2), "TS-1|1") << "a style without rounds shows round 1";
    EXPECT_EQ(cell(1, p->SS20->MaxRows()), "합     계");

    newRound(3, {{"12.6", "5"}});
    EXPECT_EQ(p->TXTSTEP->Text(), "1");
    EXPECT_TRUE(p->TXTSTEP->isEnabled()) << "the worksheet's first round may be numbered";
    EXPECT_EQ(p->SS21->GetText(kAcKnitter, 1), "0001") << "a new round's first line starts as the mill's own";
    EXPECT_EQ(p->DATORDER_DATE->Text(), "2031/03/14");
    EXPECT_EQ(p->TXTORDER_QTY->Text(), "12.6") << "the running total";

    p->DATDELI_DATE->setText("2031/03/01");
    p->BTNSAVE20_Click();
    EXPECT_EQ(boxes(), QStringList{"입력오류|납기일(2031/03/01)이 접수일(2031/03/14)보다 앞섭니다."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE"), "0");

    p->DATDELI_DATE->setText("2031/04/30");
    p->TXTUNIT_PRICE->setText("3.25");
    save();
    EXPECT_EQ(boxes(), QStringList{"저장완료|자료가 저장되었습니다."}) << "the save asks nothing";
    EXPECT_EQ(one("SELECT SUBCON_COM + '/' + CONVERT(VARCHAR(10), ALLOC_KG) FROM MK_WS_STYLE_SUB"), "0001/13");

    // The page is read again on the saved cell.
    EXPECT_EQ(cell(kRgFirstRound, 3), "13");
    EXPECT_FALSE(p->TXTSTEP->isEnabled());
    EXPECT_EQ(p->TXTJUBSU_NO->Text(), "HS 31.0001.03.001 - 0001.001.1.001");
    EXPECT_EQ(p->TXTORDER_QTY->Text(), "13");
    EXPECT_EQ(p->SS21->GetText(kAcKnitter, 1), "0001");

    // Another combination of the round without allocations: the round's dates, status N.
    p->SS20_Click(kRgFirstRound, 4);
    EXPECT_EQ(p->DATDELI_DATE->Text() + "|" + p->CBOSTATUS->Text() + "|" + p->TXTJUBSU_NO->Text(), "2031/04/30|N|");
    p->SS20_Click(kRgFirstRound, 3);
    EXPECT_EQ(p->TXTUNIT_PRICE->Text() + "|" + p->DATDELI_DATE->Text(), "3.25|2031/04/30");
}

TEST_F(RoundPageTest, StatusColoursAndACancelledRoundSavedAsAnother)
{
    newRound(3, {{"100", ""}});
    save();
    EXPECT_EQ(p->fnCellColor(kRgFirstRound, 3), QColor(0, 0, 0));

    p->SS20_Click(kRgFirstRound, 3);
    p->CBOSTATUS_NAME->setListIndex(4);
    EXPECT_EQ(p->CBOSTATUS->Text(), "C");
    EXPECT_EQ(p->TXTSTAT_DATE->Text(), "2031/03/14");
    save();
    boxes();
    EXPECT_EQ(p->fnCellColor(kRgFirstRound, 3), QColor(255, 0, 0));
    EXPECT_EQ(p->CBOSTATUS->Text() + "|" + p->CBOSTATUS_NAME->Text(), "C|CANCEL");

    // A cancelled round is saved as any other, without a question.
    p->SS21->SetText(kAcKg, 1, "150");
    save();
    EXPECT_EQ(boxes(), QStringList{"저장완료|자료가 저장되었습니다."});
    EXPECT_EQ(one("SELECT ALLOC_KG FROM MK_WS_STYLE_SUB"), "150");

    const struct {
        int index;
        QColor colour;
    } colours[] = {{1, QColor(255, 100, 0)}, {2, QColor(0, 0, 0)}, {3, QColor(150, 150, 0)}};
    for (const auto& c : colours) {
        platform::Clock::set(platform::Clock::now().addDays(1));
        p->SS20_Click(kRgFirstRound, 3);
        p->CBOSTATUS->setListIndex(c.index);
        save();
        boxes();
        EXPECT_EQ(p->fnCellColor(kRgFirstRound, 3), c.colour) << c.index;
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_STAT"), "4") << "one row per status date: the cancel replaced the day's N";
}

// Choosing a status in either list, even the one it already shows, dates the status today: the
// clerk confirms the round's status as of the day he chose it.
TEST_F(RoundPageTest, AStatusChosenAgainIsDatedToday)
{
    newRound(3, {{"100", ""}});
    save();
    boxes();
    platform::Clock::set(platform::Clock::now().addDays(2));
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (ComboBox* list : {p->CBOSTATUS, p->CBOSTATUS_NAME}) {
        p->sbRound_Clear(); // the choice before is let go
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->TXTSTAT_DATE->Text(), "2031/03/14") << "the stored status date";
        emit list->activated(list->ListIndex()); // the entry shown, chosen again
        EXPECT_EQ(p->TXTSTAT_DATE->Text() + "|" + p->CBOSTATUS->Text() + "|" + p->CBOSTATUS_NAME->Text(),
                  today + QString::fromUtf8("|N|작지통지"))
            << list->objectName().toStdString();
    }
}

// A round stored without a status letter (no history row, an empty or unknown round status) is
// not taken for a cancelled one: the page shows "N" and a save of its price keeps it open.
TEST_F(RoundPageTest, ARoundWithoutAStatusLetterIsNotSavedAsCancelled)
{
    for (const char* stored : {"", "X"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_STAT") && exec("DELETE FROM MK_WS_STYLE_SUB") && exec("DELETE FROM MK_WS_STYLE"));
        newRound(3, {{"100", ""}});
        save();
        boxes();
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_STAT"));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_WS_STYLE SET STATUS = '%1'").arg(stored)));
        p->SS20_Click(kRgFirstRound, 3);
        EXPECT_EQ(p->CBOSTATUS->Text() + "|" + p->CBOSTATUS_NAME->Text(), QString::fromUtf8("N|작지통지"));
        p->TXTUNIT_PRICE->setText("3.50");
        save();
        boxes();
        EXPECT_EQ(one("SELECT ISNULL(STATUS, '') FROM MK_WS_STYLE"), "N");
        EXPECT_NE(p->fnCellColor(kRgFirstRound, 3), QColor(255, 0, 0));
    }
}

// A picked round whose image, allocations or dates fail to be read (a lock not had in time, a link
// lost and found again) is told and leaves no round picked: the boxes left cleared, under the
// status a new allocation shows, are never saved over the stored round's dates, prices and status.
TEST_F(RoundPageTest, ARoundThatFailsToBeReadIsNeverSavedOver)
{
    newRound(3, {{"100", ""}});
    p->DATDELI_DATE->setText("2031/04/30");
    p->TXTUNIT_PRICE->setText("3.25");
    save();
    p->SS20_Click(kRgFirstRound, 3);
    p->CBOSTATUS->setListIndex(4); // cancelled
    save();
    boxes();
    const QString roundSql = "SELECT STATUS + '|' + CONVERT(VARCHAR(20), UNIT_PRICE) + '|' + DELI_DATE FROM MK_WS_STYLE";
    const QString stored = one(roundSql);
    ASSERT_EQ(stored.section('|', 0, 0), "C");
    const struct {
        const char* what;
        int row; // the combination picked
        const char* fails;
    } cases[] = {
        {"the comparison", 3, "STATUS, STAT_DATE FROM MK_WS_STYLE"},
        {"the allocations and status", 3, "SUM(A.CUT_CNT) AS CUT_CNT, B.UNIT_PRICE"},
        {"the dates of a combination without allocations", 4, "SELECT ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE FROM MK_WS_STYLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p->SS20_Click(kRgComboName, 1); // no round picked
        {
            platform::ScopedScriptedDialogs local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            db::FailNextStatement failing(QString::fromUtf8(c.fails));
            p->SS20_Click(kRgFirstRound, c.row);
            EXPECT_TRUE(failing.met());
            EXPECT_EQ(local.shown().size(), 1) << "the failed read is told";
        }
        p->DATDELI_DATE->setText("2031/05/31");
        p->TXTUNIT_PRICE->setText("9.99");
        save();
        boxes();
        EXPECT_EQ(one(roundSql), stored);
    }
}

TEST_F(RoundPageTest, DeleteAllAndRowDelete)
{
    newRound(3, {{"40", "2"}, {"60", "3"}});
    p->SS21->SetText(kAcKnitter, 2, "0005");
    save();
    boxes();
    EXPECT_EQ(one("SELECT ORDER_QTY FROM MK_WS_STYLE"), "100");

    // A line added and never saved: its delete button finds nothing stored.
    p->BTNADDROW_Click();
    p->SS21->SetText(kAcKnitter, 3, "0009");
    dialogs.answerMessage(platform::ID_YES);
    p->SS21_ButtonClicked(kAcButton, 3);
    EXPECT_EQ(boxes().value(1), "삭제확인|삭제할 데이타가 없습니다.   ");

    // With no round picked the question still comes, and the check finds nothing stored.
    p->sbRound_Clear();
    boxes();
    dialogs.answerMessage(platform::ID_YES);
    p->SS21_ButtonClicked(kAcButton, 1);
    EXPECT_EQ(boxes(), (QStringList{"오더삭제|오더수량을 삭제하시겠습니까?", "삭제확인|삭제할 데이타가 없습니다.   "}));
    EXPECT_EQ(one("SELECT ORDER_QTY FROM MK_WS_STYLE"), "100");
    p->SS20_Click(kRgFirstRound, 3);

    // The mill's line (no ship-to) is found and zeroed; the row stays.
    dialogs.answerMessage(platform::ID_YES);
    p->SS21_ButtonClicked(kAcButton, 1);
    EXPECT_EQ(one("SELECT ORDER_QTY FROM MK_WS_STYLE"), "60");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_SUB"), "2");

    // Delete-all with an unsaved line on the grid zeroes what is stored, no silent rollback.
    p->BTNADDROW_Click();
    dialogs.answerMessage(platform::ID_NO);
    p->BTNDELETEALL_Click();
    EXPECT_EQ(one("SELECT ORDER_QTY FROM MK_WS_STYLE"), "60") << "answered No";
    dialogs.answerMessage(platform::ID_YES);
    p->BTNDELETEALL_Click();
    EXPECT_EQ(one("SELECT ORDER_QTY FROM MK_WS_STYLE"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_SUB WHERE ALLOC_KG = 0"), "2");
}

TEST_F(RoundPageTest, ChangeLogOpensFromThePageAndSavesRowsByTheirMilliseconds)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WS_CHANGE (PO_NO, COM_CODE, STYLE_NO, WS_SERL, STEP, INS_DATE, CHANGE_DATE, "
                     "YARN_KG_AFTER, DIFF_YARN) VALUES "
                     "('2031030001', '0001', 'TS-1', 1, 1, '2031-03-10 09:00:00.123', '2031/03/10', 100, 100),"
                     "('2031030001', '0001', 'TS-1', 1, 1, '2031-03-10 09:00:00.456', '2031/03/10', 150, 50)"));
    p->BTNRATE_SAVE_Click();
    auto* h = static_cast<KNTI02041*>(fnScreenLoad("KNTI02041"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->TXTPO_NO->Text() + "|" + h->TxtCust_CODE->Text() + "|" + h->TXTSTYLE_NO1->Text(), "2031030001|0001|TS-1");
    if (!h->Tag.isEmpty()) h->Data_Query();
    ASSERT_EQ(h->SS->MaxRows(), 2);
    EXPECT_EQ(h->SS->GetText(5, 1), "2031-03-10 09:00:00.123");

    h->SS->SetText(10, 1, "3");
    h->SS->SetText(11, 1, "2031/03/11");
    h->SS->SetText(0, 1, "U");
    dialogs.answerMessage(platform::ID_OK);
    h->Data_Save();
    EXPECT_EQ(boxes().last(), "저장완료|자료가 저장되었습니다.");
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(5), ISNULL(ORD_CNT, -1)) + '|' + ISNULL(START_DATE, '-') FROM MK_WS_CHANGE "
                  "WHERE DIFF_YARN = 100"),
              "3|2031/03/11");
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(5), ISNULL(ORD_CNT, -1)) + '|' + ISNULL(START_DATE, '-') FROM MK_WS_CHANGE "
                  "WHERE DIFF_YARN = 50"),
              "-1|-");

    h->SS->SetText(12, 2, "2031/13/01");
    h->SS->SetText(0, 2, "U");
    h->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"입력오류|2행의 납기일(2031/13/01)는 2024/05/13 처럼 날짜로 입력하십시오."});

    // A row another user deleted since the query is not added again.
    h->SS->SetText(12, 2, "2031/04/01");
    ASSERT_TRUE(exec("DELETE FROM MK_WS_CHANGE WHERE DIFF_YARN = 50"));
    h->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"저장실패|2행의 변경내역이 다른 곳에서 삭제되었습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_CHANGE"), "1");
}

// A count typed into the change log and not saved: the reset and a new query ask the unsaved-input
// question first, and Cancel keeps the row as typed.
TEST_F(RoundPageTest, ChangeLogAsksBeforeDroppingTypedRows)
{
    KNTI02041* h = changeLogOverOneChange();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->SS->MaxRows(), 1);
    gridtest::focusCell(*h, *h->SS, 10, 1);
    gridtest::type(*h->SS, "4");
    gridtest::key(*h->SS, Qt::Key_Return);
    ASSERT_EQ(h->SS->GetText(0, 1), "U");
    boxes();
    const struct {
        const char* what;
        void (KNTI02041::*action)();
    } actions[] = {{"reset", &KNTI02041::Data_Insert}, {"query", &KNTI02041::Data_Query}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.what);
        dialogs.answerMessage(platform::ID_CANCEL);
        (h->*a.action)();
        EXPECT_EQ(boxes().value(0).section(QLatin1Char('|'), 0, 0), QString("입력 내용 확인"));
        EXPECT_EQ(h->SS->GetText(10, 1) + "|" + h->SS->GetText(0, 1), QString("4|U"));
    }
    h->sbMarkSaved();
}

// The count of worksheets is a count: a minus typed ahead of it is not taken, as none can be
// stored for a change of the ordered quantity.
TEST_F(RoundPageTest, ChangeLogCountTakesNoMinus)
{
    KNTI02041* h = changeLogOverOneChange();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->SS->MaxRows(), 1);
    gridtest::focusCell(*h, *h->SS, 10, 1);
    gridtest::type(*h->SS, "-4");
    gridtest::key(*h->SS, Qt::Key_Return);
    EXPECT_EQ(h->SS->GetText(10, 1), "4");
    h->sbMarkSaved();
}

// The customer and style chosen in the change log's header are what it lists by, not input of
// its own: the reset and a new query after choosing them ask nothing.
TEST_F(RoundPageTest, ChangeLogListsAndResetsAfterAChosenHeaderUnasked)
{
    KNTI02041* h = changeLogOverOneChange();
    ASSERT_NE(h, nullptr);
    const struct {
        const char* what;
        void (KNTI02041::*action)();
    } actions[] = {{"query", &KNTI02041::Data_Query}, {"reset", &KNTI02041::Data_Insert}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.what);
        for (QWidget* typed : std::initializer_list<QWidget*>{h->TxtCust_CODE, h->txtCust_NAME, h->TXTSTYLE_NO})
            controls::setUserEdited(typed, true);
        boxes();
        (h->*a.action)();
        EXPECT_EQ(boxes(), QStringList{});
    }
    EXPECT_EQ(h->msMode, QString("추가"));
}

TEST_F(RoundPageTest, CustomerByNameAmongOngoingCustomers)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'해솔', 'Y', 'Y'), "
                     "('0004', N'해솔어패럴', 'Y', 'Y'), ('0005', N'옛거래', 'Y', 'N')"));
    const struct {
        QString typed;
        std::optional<QString> finderChoice; // none: no finder expected
        QString code, name;
    } cases[] = {
        {"해솔", std::nullopt, "0001", "해솔"},
        {"해솔어", QString("0004"), "0004", "해솔어패럴"}, // no such name: the names beginning with it
        {"옛거래", QString(), "", ""},                  // an ended customer is not offered
    };
    for (const auto& c : cases) {
        p->TxtCust_CODE20->setText("");
        p->txtCust_NAME20->setText(c.typed);
        if (c.finderChoice && !c.finderChoice->isEmpty()) dialogs.answerFinderByCode(*c.finderChoice);
        if (c.finderChoice && c.finderChoice->isEmpty()) dialogs.answerFinder(std::nullopt);
        int key = vbKeyReturn;
        p->txtCust_NAME20->KeyDown(key, 0);
        EXPECT_EQ(p->TxtCust_CODE20->Text() + "|" + p->txtCust_NAME20->Text(), c.code + "|" + c.name) << c.typed.toStdString();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The style finder closed without a choice confirms no style: the statements then find no PO
// number of the style shown before under a style box that names another.
TEST_F(RoundPageTest, AStyleFinderClosedWithoutAChoiceKeepsNoEarlierPoNumber)
{
    ASSERT_EQ(p->TXTPO_NO20->Text(), "2031030001");
    p->TXTSTYLE_NO20->setText("TS-9");
    dialogs.answerFinder(std::nullopt);
    p->TXTSTYLE_NO20_KeyDown(vbKeyF9);
    EXPECT_EQ(p->TXTSTYLE_NO21->Text(), "");
    EXPECT_EQ(p->TXTPO_NO20->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(RoundPageTest, AFailingStatusReadKeepsTheScreen)
{
    ASSERT_TRUE(exec("DROP TABLE MK_WS_STYLE_STAT"));
    p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("오더 진행상태를 읽지 못했습니다.")) << shown.last().toStdString();
    EXPECT_EQ(fnScreenLoad("KNTI0200"), s) << "still the one open screen";
    EXPECT_EQ(cell(kRgComboName, 3), "BLACK");
}

} // namespace

namespace {

// The allocation line typed across as a clerk does: kilograms, Tab, cuts, Tab.
TEST_F(RoundPageTest, AllocationLineTypedAcrossWithTab)
{
    fpSpread& g = newRoundTyped();
    gridtest::type(g, "1200");
    gridtest::key(g, Qt::Key_Tab);
    gridtest::type(g, "10");
    gridtest::key(g, Qt::Key_Tab);
    EXPECT_EQ(g.GetText(kAcKg, 1).remove(',').toDouble(), 1200);
    EXPECT_EQ(g.GetText(kAcCuts, 1).remove(',').toDouble(), 10);
    EXPECT_EQ(p->TXTORDER_QTY->Text(), "1200");
}

} // namespace

namespace {

// A valid pick of a round cell loads the round under the hourglass, gone afterwards.
TEST_F(RoundPageTest, APickedRoundLoadsUnderTheHourglass)
{
    std::optional<bool> hourglass;
    p->TXTCOMBO_NAME->Change = [&] {
        if (!p->TXTCOMBO_NAME->Text().isEmpty())
            hourglass = pointertest::hourglassShown();
    };
    p->SS20_Click(kRgFirstRound, 3);
    EXPECT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
    EXPECT_EQ(hourglass, std::optional<bool>(true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Entering the customer or the style box starts a new selection: the rounds grid is laid out
// afresh and the picked round cleared.
TEST_F(RoundPageTest, EnteringTheCustomerOrStyleBoxStartsANewSelection)
{
    keystest::showActive(*gfrmMain);
    s->setCurrentPage(kRoundPage);
    for (cText* box : {p->txtCust_NAME20, p->TXTSTYLE_NO20}) {
        SCOPED_TRACE(box->objectName().toStdString());
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
        ASSERT_EQ(cell(kRgComboName, 3), "BLACK");
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
        p->SS21->setFocus();
        box->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(kRgComboName, 3), "");
        EXPECT_EQ(p->TXTCOMBO_NAME->Text(), "");
    }
}

// The kilograms' running total follows each key released, also over a number half typed, and
// no box opens while typing.
TEST_F(RoundPageTest, TheRunningTotalFollowsEachKey)
{
    fpSpread& g = newRoundTyped();
    boxes();
    const struct {
        const char* key;
        const char* total;
    } steps[] = {{"2", "2"}, {"4", "24"}, {".", "24"}, {"8", "24.8"}};
    for (const auto& step : steps) {
        gridtest::type(g, step.key);
        EXPECT_EQ(p->TXTORDER_QTY->Text(), step.total) << step.key;
    }
    EXPECT_TRUE(boxes().isEmpty()) << "no box while typing";
}

} // namespace

namespace {

// The round columns: their kilograms right-aligned, the style and round above them as headers.
TEST_F(RoundPageTest, TheRoundHeadersKeepTheirAlignmentAboveTheKilograms)
{
    const auto align = [this](int col, int row) {
        p->SS20->Col = col;
        p->SS20->Row = row;
        return p->SS20->TypeHAlign();
    };
    for (int row : {1, 2}) EXPECT_NE(align(kRgFirstRound, row), ss::HAlignRight) << row;
    EXPECT_EQ(align(kRgFirstRound, kRgFirstRow), ss::HAlignRight);
}

} // namespace

namespace {

// A round cell clicked over a typed price: the unsaved-input question first, as on leaving the
// screen. Cancel stays with the typing, No lets it go and loads the cell, Yes saves the round and
// then loads the cell.
TEST_F(RoundPageTest, AClickOnARoundCellAsksAboutTypedInputFirst)
{
    keystest::showActive(*gfrmMain);
    s->setCurrentPage(kRoundPage);
    newRound(3, {{"100", ""}});
    save();
    boxes();
    const struct {
        int answer;
        const char *typed, *combo, *shown, *stored; // the price typed, then the cell and price shown, the price stored
    } cases[] = {{platform::ID_NO, "1.5", "NAVY", "0", "0"},
                 {platform::ID_YES, "2.5", "NAVY", "2.5", "2.5"}, // the round's price, shown for each combination
                 {platform::ID_CANCEL, "3.5", "BLACK", "3.5", "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
        ASSERT_TRUE(boxes().isEmpty()) << "a loaded round with nothing typed is left without a question";
        p->TXTUNIT_PRICE->setFocus();
        p->TXTUNIT_PRICE->setText({});
        keystest::type(c.typed);
        ASSERT_TRUE(p->hasUnsavedInput());
        dialogs.answerMessage(c.answer);
        p->SS20_Click(kRgFirstRound, 4);
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith("입력 내용 확인|")) << shown[0].toStdString();
        EXPECT_EQ(p->TXTCOMBO_NAME->Text(), c.combo);
        EXPECT_EQ(p->TXTUNIT_PRICE->Text().toDouble(), QString(c.shown).toDouble());
        EXPECT_EQ(one("SELECT UNIT_PRICE FROM MK_WS_STYLE").toDouble(), QString(c.stored).toDouble());
        if (c.answer == platform::ID_YES) {
            EXPECT_EQ(shown.value(1), "저장완료|자료가 저장되었습니다.");
            EXPECT_FALSE(p->hasUnsavedInput());
        }
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}


// The page's buttons that only lay out lines or a round to type into (a blank allocation line
// added, a new round prepared) are no input of the clerk's: a round cell clicked afterwards asks
// nothing, as the save would pass the blank line over and store nothing of it.
TEST_F(RoundPageTest, ALineAddedOrARoundPreparedIsNoTypedInput)
{
    newRound(3, {{"100", ""}});
    save();
    boxes();
    const struct {
        const char* what;
        void (RoundPage::*press)();
    } cases[] = {{"a blank line added", &RoundPage::BTNADDROW_Click}, {"a new round prepared", &RoundPage::BTNADDSTEP_Click}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_TRUE(boxes().isEmpty());
        (p->*c.press)();
        EXPECT_FALSE(p->hasUnsavedInput());
        p->SS20_Click(kRgFirstRound, 4);
        EXPECT_TRUE(boxes().isEmpty()) << "no question over lines nobody typed";
        EXPECT_EQ(p->TXTCOMBO_NAME->Text(), "NAVY");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The selection strip shows the customer's name and the style typed, under their own captions; the
// customer code and the confirmed style's order are kept out of sight for the statements.
TEST_F(RoundPageTest, TheSelectionStripShowsNamesNotCodes)
{
    s->show();
    s->setCurrentPage(kRoundPage);
    QCoreApplication::processEvents();
    QWidget* strip = p->txtCust_NAME20->parentWidget();
    while (strip && strip->objectName() != "xPanel5") strip = strip->parentWidget();
    ASSERT_NE(strip, nullptr);
    QStringList captions;
    for (const lTitle* t : strip->findChildren<lTitle*>())
        if (t->isVisibleTo(strip)) captions << t->Caption();
    EXPECT_EQ(captions, (QStringList{"거래처명", "STYLE NO"}));
    const struct { const char* box; cText* control; bool shown; } cases[] = {
        {"txtCust_NAME20", p->txtCust_NAME20, true}, {"TXTSTYLE_NO20", p->TXTSTYLE_NO20, true},
        {"TxtCust_CODE20", p->TxtCust_CODE20, false}, {"TXTSTYLE_NO21", p->TXTSTYLE_NO21, false},
        {"TXTPO_NO20", p->TXTPO_NO20, false}};
    for (const auto& c : cases) EXPECT_EQ(c.control->isVisibleTo(strip), c.shown) << c.box;
}

} // namespace

namespace {

// A customer chosen again by Enter, or the customer box merely entered, over an allocation line
// typed into a picked round: the line is not dropped unasked. Entering the box keeps it; the
// Enter asks: Cancel keeps the round and the line, No lets them go, Yes saves the round first.
TEST_F(RoundPageTest, ACustomerChosenAgainAsksAboutATypedAllocationLine)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'해솔', 'Y', 'Y')"));
    keystest::showActive(*gfrmMain);
    s->setCurrentPage(kRoundPage);
    p->txtCust_NAME20->setText(QStringLiteral("해솔"));
    const auto kg = [](const QString& t) { return t.trimmed().isEmpty() ? QString() : QString::number(t.toDouble()); };
    const struct {
        int answer;
        const char *kept, *stored; // the kilograms shown after the Enter, the kilograms stored
    } cases[] = {{platform::ID_CANCEL, "40", ""}, {platform::ID_NO, "", ""}, {platform::ID_YES, "", "40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_SUB") && exec("DELETE FROM MK_WS_STYLE"));
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
        newRound(3, {{"40", "2"}});
        p->SS21->noteUserEdit(); // as the clerk's typing marks it
        ASSERT_TRUE(p->hasUnsavedInput()) << "the typed line counts";
        p->txtCust_NAME20->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(kg(p->SS21->GetText(kAcKg, 1)), "40") << "entering the box drops nothing typed";
        ASSERT_TRUE(boxes().isEmpty());
        dialogs.answerMessage(c.answer);
        int key = vbKeyReturn;
        p->txtCust_NAME20->KeyDown(key, 0);
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith("입력 내용 확인|")) << shown[0].toStdString();
        EXPECT_EQ(kg(p->SS21->GetText(kAcKg, 1)), c.kept);
        const QString stored = one("SELECT SUM(ALLOC_KG) FROM MK_WS_STYLE_SUB");
        EXPECT_EQ(kg(stored), c.stored);
        if (c.answer == platform::ID_CANCEL) {
            EXPECT_EQ(key, 0) << "the Enter is spent";
        }
        p->SS21->markEditsSaved();
        p->sbRound_Clear();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The change log's two panels 45 twips in from the left and 90 narrower than the screen, the grid
// panel 45 under the header panel and ending 45 above the bottom, the grid 135 narrower and 135
// shorter than its panel: the places the old form gave them, whatever the window's size.
TEST_F(RoundPageTest, ChangeLogPanelsStandWhereTheOldFormPutThem)
{
    p->BTNRATE_SAVE_Click();
    auto* h = static_cast<KNTI02041*>(fnScreenLoad("KNTI02041"));
    ASSERT_NE(h, nullptr);
    twipsplaces::shown(h);
    const QWidget* header = h->findChild<QWidget*>(QStringLiteral("SSPanel2"));
    const QWidget* panel = h->findChild<QWidget*>(QStringLiteral("SSPanel1"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(panel, nullptr);
    const QString place = QStringLiteral("%1 %2 | %3 %4 %5 %6 | %7 %8")
                              .arg(controls::twipsLeft(header))
                              .arg(twipsplaces::narrower(h, header))
                              .arg(controls::twipsLeft(panel))
                              .arg(twipsplaces::narrower(h, panel))
                              .arg(twipsplaces::gapUnder(header, panel))
                              .arg(twipsplaces::below(h, panel))
                              .arg(twipsplaces::narrower(panel, h->SS))
                              .arg(twipsplaces::shorter(panel, h->SS));
    EXPECT_EQ(place, "45 90 | 45 90 45 45 | 135 135") << h->width() << "x" << h->height();
}

} // namespace

namespace {

// A style typed over the one shown and found nowhere lays the rounds grid out afresh once its
// finder opens, as every finder of the page does: closed without a choice, the style box is empty
// and the rounds of the style before no longer stand under it with a round picked, also after the
// clerk let a typed price go at Enter's question.
TEST_F(RoundPageTest, AStyleFoundNowhereLeavesNoRoundsOfTheStyleBefore)
{
    keystest::showActive(*gfrmMain);
    s->setCurrentPage(kRoundPage);
    const struct {
        const char* how;
        bool enter;     // Enter in the box, else leaving it
        bool priceTyped; // a price typed in the round picked, let go at the question
    } cases[] = {{"Enter", true, false}, {"Enter over a typed price", true, true}, {"leaving the box", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        p->TXTSTYLE_NO20->setText("TS-1");
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
        if (c.priceTyped) {
            p->TXTUNIT_PRICE->setFocus();
            keystest::type("9.75");
            ASSERT_TRUE(p->hasUnsavedInput());
            dialogs.answerMessage(platform::ID_NO);
        }
        p->TXTSTYLE_NO20->setText("ZZ");
        p->TXTSTYLE_NO21->setText({});
        dialogs.answerFinder(std::nullopt);
        if (c.enter) {
            int key = vbKeyReturn;
            p->TXTSTYLE_NO20->KeyDown(key, 0);
        } else {
            p->TXTSTYLE_NO20->LostFocus();
        }
        boxes();
        EXPECT_EQ(p->TXTSTYLE_NO20->Text(), "");
        EXPECT_EQ(cell(kRgComboName, 3), "");
        EXPECT_EQ(cell(kRgFirstRound, 1), "");
        EXPECT_EQ(p->TXTCOMBO_NAME->Text(), "");
        EXPECT_EQ(p->TXTUNIT_PRICE->Text(), "");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

// The worksheet's status and ordered kilograms beside each combination: a worksheet whose
// STATUS_END is "n" in either case reads as notified (the database compares text blind to case),
// any other as completed, and a combination whose worksheet row is missing shows no status text.
TEST_F(RoundPageTest, TheWorksheetStatusTextFollowsItsStoredLetterInEitherCase)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES "
                     "('2031030001', '0001', 1, 1, 1500)"));
    const struct {
        const char* stored; // SQL for STATUS_END, or nullptr: the worksheet row deleted
        const char* shown;
    } cases[] = {
        {"'n'", "(1)작지통지/1500"},
        {"'N'", "(1)작지통지/1500"},
        {"NULL", "(1)작지완료/1500"},
        {"'Y'", "(1)작지완료/1500"},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec(c.stored ? QStringLiteral("UPDATE MK_WORKSHEET SET STATUS_END = %1").arg(QLatin1String(c.stored))
                                  : QStringLiteral("DELETE FROM MK_WORKSHEET")));
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
        EXPECT_EQ(cell(kRgStatus, 3), QString::fromUtf8(c.shown)) << (c.stored ? c.stored : "no worksheet row");
    }
}

namespace {

// Delete over a knitter or ship-to cell of a stored allocation line empties the partner: a change
// of the clerk's, which a click on another round cell asks about before dropping it.
TEST_F(RoundPageTest, DeleteOverAPartnerCellIsTypedInput)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SUB_COM, OUTGO_COM) VALUES ('0701', 'KNIT', 'Y', 'Y')"));
    const int cols[] = {kAcKnitter, kAcKnitterName, kAcShipTo, kAcShipToName};
    bool first = true;
    for (int col : cols) {
        SCOPED_TRACE(col);
        if (first) {
            newRound(3, {{"100", ""}});
            p->SS21->SetText(kAcKnitter, 1, "0701");
            p->SS21->SetText(kAcShipTo, 1, "0701");
            save();
            boxes();
            first = false;
        }
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->SS21->GetText(kAcKnitter, 1) + "|" + p->SS21->GetText(kAcShipTo, 1), "0701|0701");
        ASSERT_FALSE(p->hasUnsavedInput());
        fpSpread& g = *p->SS21;
        s->show();
        QApplication::setActiveWindow(s->window());
        g.setFocus();
        g.SetActiveCell(col, 1);
        gridtest::key(g, Qt::Key_Delete);
        const int emptied = col <= kAcKnitterName ? kAcKnitter : kAcShipTo;
        ASSERT_EQ(g.GetText(emptied, 1), "") << "Delete empties the partner";
        EXPECT_TRUE(p->hasUnsavedInput());
        dialogs.answerMessage(platform::ID_NO);
        p->SS20_Click(kRgFirstRound, 4);
        const QStringList shown = boxes();
        EXPECT_TRUE(!shown.isEmpty() && shown[0].startsWith("입력 내용 확인|")) << shown.join(" / ").toStdString();
    }
}

} // namespace

namespace {

// A customer named in the strip and left (looked up on leaving, the round kept) after a round was
// picked: the round's style belongs to the customer it was picked under, so the save refuses
// naming the customer box, and no round is stored under a customer the style is not of.
TEST_F(RoundPageTest, ACustomerChangedAfterThePickRefusesTheSave)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', N'다른거래처', 'Y', 'Y')"));
    newRound(3, {{"100", ""}});
    save();
    boxes();
    p->SS20_Click(kRgFirstRound, 3);
    ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
    p->TXTUNIT_PRICE->setText("4.5");
    p->TxtCust_CODE20->setText({});
    p->txtCust_NAME20->setText(QString::fromUtf8("다른거래처"));
    p->txtCust_NAME20->LostFocus();
    ASSERT_EQ(p->TxtCust_CODE20->Text(), "0009");
    ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK") << "leaving the box keeps the round";
    p->BTNSAVE20_Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("거래처명"))) << shown[0].toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE COM_CODE = '0009'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_SUB WHERE COM_CODE = '0009'"), "0");
    EXPECT_EQ(one("SELECT UNIT_PRICE FROM MK_WS_STYLE WHERE COM_CODE = '0001'").toDouble(), 0);
}

} // namespace

namespace {

// Keys that leave the style's text as it was (Shift of a Shift+Tab, an arrow, Home) and then
// leaving the box: the style found on leaving is the one shown, and the round picked with what
// was typed into it stays; another style typed is read as before.
TEST_F(RoundPageTest, LeavingTheStyleBoxOnTheStyleShownKeepsTheRound)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030002', 'TS-2', 'N')"));
    const struct {
        int key;
        const char* style; // the style box's text when it is left
        const char* combo; // the combination shown afterwards
    } cases[] = {{vbKeyShift, "TS-1", "BLACK"}, {vbKeyLeft, "TS-1", "BLACK"}, {vbKeyHome, "TS-1", "BLACK"},
                 {'2', "TS-2", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        p->TXTSTYLE_NO20->setText("TS-1");
        p->TXTSTYLE_NO20_KeyDown(vbKeyReturn);
        p->SS20_Click(kRgFirstRound, 3);
        ASSERT_EQ(p->TXTCOMBO_NAME->Text(), "BLACK");
        p->TXTUNIT_PRICE->setText("4.5");
        int key = c.key;
        p->TXTSTYLE_NO20->KeyDown(key, 0);
        p->TXTSTYLE_NO20->setText(QString::fromLatin1(c.style));
        p->TXTSTYLE_NO20->LostFocus();
        EXPECT_EQ(p->TXTSTYLE_NO21->Text(), QString::fromLatin1(c.style));
        EXPECT_EQ(p->TXTCOMBO_NAME->Text(), QString::fromLatin1(c.combo));
        if (*c.combo) {
            EXPECT_EQ(p->TXTUNIT_PRICE->Text(), "4.5") << "what was typed stays";
        }
        boxes();
    }
}

} // namespace
