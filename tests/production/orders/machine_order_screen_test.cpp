// KNTI0210, the machine orders of a department and date: the grid of every machine, the order
// load by key (dashed dates, a worksheet gone), the targets while typing, the panel and toolbar
// saves through the order writer (questions before the transaction), the two deletes, the
// unsaved-input question on another row, and the rights behind the screen's own buttons.
#include <algorithm>
#include <functional>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "data/binding/form_save.h"
#include "db/connection.h"
#include "production/orders/KNTI0210.h"
#include "production/production_fixture.h"
#include "pointer_at_boxes.h"

namespace productiontest {
namespace {

class OrderScreen : public ProductionTest {
protected:
    void SetUp() override
    {
        const QStringList fixture = {
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', N'김편직', '0', '3011')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W3', N'김보조', '0', '3039')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'한빛', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'ST-1', 'N')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('01', N'싱글')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, CHIM_CNT) VALUES ('2612000001', '0101', 1, "
            "'JERSEY', '01', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('2612000001', '0101', 1, 1, 'BLACK')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('2612000001', '0101', 1, 2, 'WHITE')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('2612000001', '0101', 1, 1, 'Y1')",
            "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, BRAND, YARN_KG) "
            "VALUES ('B1', '01', 'A1', '0101', '2612000001', 1, 'Y1', 'L-1', 'BR', 20)",
        };
        for (const QString& sql : fixture) ASSERT_TRUE(exec(sql)) << sql.toStdString();
        s = open<KNTI0210>("KNTI0210");
        ASSERT_NE(s, nullptr);
    }
    // An order line as another writer left it.
    void line(const QString& date, const QString& machine, const QString& shift, int serial, int wsSerl, int nameNo,
              const QString& lot = "L-1")
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, "
                                 "NAME_NO, SMP_NO, BODY_GUBUN, TGT_RPM, RPM, CHG_RATE, UNITCOUNT, ROLL_KG, WORK_TIME, LOT_NO, WORK_ID, "
                                 "INS_DATE) VALUES ('%1', '%2', '%3', %4, '0101', '2612000001', %5, %6, '', '', 25, 24.5, 90, 1000, "
                                 "22.4, %7, '%8', 'W1', GETDATE())")
                             .arg(date, machine, shift)
                             .arg(serial)
                             .arg(wsSerl)
                             .arg(nameNo)
                             .arg(shift == "D" ? 660 : 780)
                             .arg(lot)));
    }
    int rowOf(const QString& machineName, const QString& shiftWord)
    {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(4, r) == machineName && s->SS->GetText(13, r) == shiftWord) return r;
        return 0;
    }
    // A new order of combination `nameNo` on machine K001, day and night settings typed.
    void newOrder(const QString& nameNo = "1")
    {
        s->Data_Insert();
        s->sbMachineCombo_Fill();
        s->CBOMACH_CODE->setListIndex(0);
        s->CBOMACH_NAME->setListIndex(0);
        s->txtCust_NAME->setText(QString::fromUtf8("한빛"));
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText("2612000001");
        s->TXTWS_SERL->setText("1");
        s->TXTNAME_NO->setText(nameNo);
        for (int i = 0; i < 2; ++i) {
            KNTI0210::Panel& p = s->panel[i];
            p.TGT_RPM->setText("25.0");
            p.RPM->setText("24.5");
            p.UNIT_COUNT->setText("1000");
            p.ROLL_KG->setText("22.40");
            p.CHG_RATE->setText("90");
            p.WORK_TIME->setText(i == 0 ? "660" : "780");
            p.Lot_No->setText("L-1");
            p.WORK_ID->setText("W1");
        }
    }
    QStringList orders()
    {
        return rows("SELECT ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, NAME_NO FROM MK_DAY_ORDER ORDER BY MACH_CODE, DAY_GUBUN, ORD_SERL");
    }
    KNTI0210* s = nullptr;
};

// Enter on a lot that the warehouse does not hold: the lot is refused once the key is handled,
// not inside it, and emptied; a lot in stock stays.
TEST_F(OrderScreen, ALotNotInStockIsRefusedAfterItsEnter)
{
    newOrder();
    const std::pair<const char*, const char*> cases[] = {{"L-9", ""}, {"L-1", "L-1"}};
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        s->panel[0].Lot_No->setText(typed);
        boxes();
        int enter = vbKeyReturn;
        s->panel[0].Lot_No->KeyDown(enter, 0);
        EXPECT_TRUE(boxes().isEmpty()) << "no box inside the key";
        QApplication::processEvents();
        EXPECT_EQ(s->panel[0].Lot_No->Text(), kept);
        EXPECT_EQ(boxes(), *kept ? QStringList{} : QStringList{"LOT_NO 오류|LOT_NO L-9는 창고재고가 존재하지 않습니다. "});
    }
}

TEST_F(OrderScreen, TargetsFollowTheSettings)
{
    struct Case {
        const char *what, *rpm, *minutes, *rate, *unit, *kg;
        double count, rolls, kilograms; // -1: the boxes keep what they held
    };
    const Case cases[] = {
        {"worked example", "25.0", "660", "90", "1000", "22.40", 14850, 14.85, 332.64},
        {"night example", "25.0", "660", "85", "1100", "20.00", 14025, 12.75, 255.00},
        {"zero target RPM", "0.0", "660", "90", "1000", "22.40", 0, 0, 0},
        {"efficiency 0", "25.0", "660", "0", "1000", "22.40", -1, -1, -1},
        {"counter per roll 0", "25.0", "660", "90", "0", "22.40", -1, -1, -1},
        {"no minutes", "25.0", "", "90", "1000", "22.40", -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 2; ++i) {
            KNTI0210::Panel& p = s->panel[i];
            p.TGT_RPM->setText(c.rpm);
            p.WORK_TIME->setText(c.minutes);
            p.CHG_RATE->setText(c.rate);
            p.UNIT_COUNT->setText(c.unit);
            p.ROLL_KG->setText(c.kg);
            p.THIS_COUNT->setText("7");
            p.ROLL_CNT->setText("7");
            p.ORDER_KG->setText("7");
            s->sbTargetCalc(i);
            EXPECT_DOUBLE_EQ(p.THIS_COUNT->Value(), c.count < 0 ? 7 : c.count);
            EXPECT_DOUBLE_EQ(p.ROLL_CNT->Value(), c.rolls < 0 ? 7 : c.rolls);
            EXPECT_DOUBLE_EQ(p.ORDER_KG->Value(), c.kilograms < 0 ? 7 : c.kilograms);
        }
    }
    // Typing in the cut weight recomputes as the keys are released.
    KNTI0210::Panel& day = s->panel[0];
    day.TGT_RPM->setText("25.0");
    day.WORK_TIME->setText("660");
    day.CHG_RATE->setText("90");
    day.UNIT_COUNT->setText("1000");
    day.ROLL_KG->setText({});
    QTest::keyClicks(day.ROLL_KG, "20");
    EXPECT_DOUBLE_EQ(day.ORDER_KG->Value(), 297.0);
}

TEST_F(OrderScreen, GridListsEveryMachineAndLoadsTheClickedOrderByKey)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    line("2026/12/14", "0001", "N", 1, 1, 1, "L-N");
    line("2026-12-14", "0002", "D", 1, 1, 2);
    line("2026/12/14", "0002", "N", 1, 9, 2, "L-GONE"); // its worksheet is gone
    s->Data_Query();
    EXPECT_EQ(s->msMode, gsModeQuery);
    ASSERT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(s->SS->GetText(13, 1) + s->SS->GetText(13, 2), QString::fromUtf8("주야")) << "the day order first";
    EXPECT_EQ(s->SS->GetText(10, 1), "1)BLACK");
    EXPECT_EQ(s->SS->GetText(8, 1), "JERSEY");
    const int dashed = rowOf("K002", QString::fromUtf8("주"));
    ASSERT_GT(dashed, 0);
    EXPECT_EQ(s->SS->GetText(18, dashed), "2026-12-14") << "a dashed order is listed for the date";

    // The night row loads both panels: one serial, one fabric.
    s->SS->Click(4, rowOf("K001", QString::fromUtf8("야")));
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "0001");
    EXPECT_EQ(s->TXTSERL->Text(), "1");
    EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-1");
    EXPECT_EQ(s->panel[1].Lot_No->Text(), "L-N");
    EXPECT_EQ(s->panel[0].WORK_TIME->Text(), "660");
    EXPECT_EQ(s->panel[1].WORK_TIME->Text(), "780");
    EXPECT_EQ(s->TXTNAME_NAME->Text(), "1)BLACK");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    EXPECT_EQ(s->DATORDER_DATE->Text(), "2026/12/14");

    // The dashed order loads too; the night order of serial 1 knits another fabric and stays out.
    s->SS->Click(4, dashed);
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "0002");
    EXPECT_EQ(s->TXTNAME_NO->Text(), "2");
    EXPECT_TRUE(s->panel[1].Lot_No->Text().isEmpty());

    // The order whose worksheet is gone loads by its key and can be deleted from the panels.
    s->SS->Click(4, rowOf("K002", QString::fromUtf8("야")));
    EXPECT_EQ(s->panel[1].Lot_No->Text(), "L-GONE");
    EXPECT_TRUE(s->TXTWS_NAME->Text().isEmpty());
    dialogs.answerMessage(platform::ID_OK, gsMsg(1));
    s->Data_del();
    EXPECT_EQ(boxes().last(), QString::fromUtf8("자료삭제|") + gsMsg(2));
    EXPECT_EQ(orders().size(), 3);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE MACH_CODE = '0002' AND DAY_GUBUN = 'N'"), "0");
    EXPECT_TRUE(s->panel[1].Lot_No->Text().isEmpty()) << "the panels no longer show a deleted order";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The toolbar delete of the shown order refuses a line with rolls produced before its question,
// never after an OK; a line that may go is asked about outside the transaction, Cancel keeping it.
TEST_F(OrderScreen, TheShownOrderIsRefusedBeforeTheDeleteQuestion)
{
    dialogs.setFailQuestionsInTransaction(true);
    line("2026/12/14", "0001", "D", 1, 1, 1);
    line("2026/12/14", "0002", "D", 1, 1, 2);
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('K001-26121401', '2026/12/14', '0001', 'D', 1, 'L-1', 20, 20)"));
    const QString question = QString::fromUtf8("자료삭제|") + gsMsg(1);
    // the day order of the orders shown: one blank after the sentence, as the old screen wrote it
    const QString produced = QString::fromUtf8("저장오류|삭제할 스케줄로 생산된 원단이 있습니다. ") + gsMsg(3);
    const struct {
        const char *what, *machine;
        int answer; // 0: no question comes
        QStringList shown;
        int left; // the orders left
    } cases[] = {
        {"rolls produced", "K001", 0, {produced}, 2},
        {"cancelled", "K002", platform::ID_CANCEL, {question}, 2},
        {"answered OK", "K002", platform::ID_OK, {question, QString::fromUtf8("자료삭제|") + gsMsg(2)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Query();
        s->SS->Click(4, rowOf(c.machine, QString::fromUtf8("주")));
        boxes();
        if (c.answer) dialogs.answerMessage(c.answer, gsMsg(1));
        s->Data_del();
        QStringList shown = boxes();
        for (QString& b : shown) b = b.section('\n', 0, 0); // the refused line is named below
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(orders().size(), c.left);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty()) << dialogs.questionsInTransaction().join(", ");
}

// After a Cancel, the save or delete that follows puts its own outcome on the status line: a new
// order inserted, a stored one updated, the orders shown deleted.
TEST_F(OrderScreen, TheStatusLineTellsTheSaveOrDeleteAfterACancel)
{
    // the panel's save and the toolbar's delete, each under the answer to its question
    const auto save = [this](int answer, int question) {
        dialogs.answerMessage(answer, gsMsg(question));
        s->panel[0].BTNSAVE->Click();
    };
    const auto del = [this](int answer) {
        dialogs.answerMessage(answer, gsMsg(1));
        s->Data_del();
    };
    const struct {
        const char* what;
        std::function<void()> cancelThenDo;
        const char* status;
    } cases[] = {
        {"a new order saved", [&] { save(platform::ID_CANCEL, 6); save(platform::ID_OK, 6); }, "자료가 입력되었습니다."},
        {"a stored order saved again",
         [&] { save(platform::ID_OK, 6); save(platform::ID_CANCEL, 14); save(platform::ID_OK, 14); },
         "자료가 수정되었습니다."},
        {"the orders shown deleted", [&] { save(platform::ID_OK, 6); del(platform::ID_CANCEL); del(platform::ID_OK); },
         "자료가 삭제되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        newOrder();
        c.cancelThenDo();
        EXPECT_EQ(statusLine(), QString::fromUtf8(c.status));
        boxes();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
}

TEST_F(OrderScreen, SavesAskBeforeTheTransactionAndNumberOnce)
{
    dialogs.setFailQuestionsInTransaction(true);
    newOrder();
    // The save asks first, as a new order ("자료입력"); Cancel writes nothing.
    dialogs.answerMessage(platform::ID_CANCEL, gsMsg(6));
    s->panel[0].BTNSAVE->Click();
    EXPECT_TRUE(orders().isEmpty());
    dialogs.answerMessage(platform::ID_OK, gsMsg(6));
    s->panel[0].BTNSAVE->Click();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|1"}));
    EXPECT_EQ(s->TXTSERL->Text(), "1");
    EXPECT_EQ(one("SELECT SERL, HIDE_YN FROM MK_ROLL_ORDER"), "1|N");
    // Again: the same order is updated, the standing order replaced.
    s->panel[0].CHKEND->setValue(1);
    s->panel[0].RPM->setText("26.0");
    // A stored order is asked for as an update ("자료수정").
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->panel[0].BTNSAVE->Click();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|1"}));
    EXPECT_EQ(one("SELECT RPM FROM MK_DAY_ORDER"), "26");
    EXPECT_EQ(one("SELECT COUNT(*), MAX(HIDE_YN) FROM MK_ROLL_ORDER"), "1|Y");

    // The toolbar saves both shifts; a lot not in stock asks, No writes nothing.
    s->panel[1].Lot_No->setText("L-9");
    dialogs.answerMessage(platform::ID_NO, "L-9");
    s->Data_Save();
    EXPECT_EQ(orders().size(), 1);
    dialogs.answerMessage(platform::ID_YES, "L-9");
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->Data_Save();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|1", "2026/12/14|0001|N|1|1"}));
    EXPECT_EQ(s->SS->GetText(17, rowOf("K001", QString::fromUtf8("야"))), "L-9") << "the grid is listed again";

    // A bad setting is refused with its name; nothing changes.
    s->panel[0].WORK_TIME->setText("1441");
    s->panel[0].BTNSAVE->Click();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QString::fromUtf8("가동시간"))) << shown.last();
    EXPECT_EQ(one("SELECT WORK_TIME FROM MK_DAY_ORDER WHERE DAY_GUBUN = 'D'"), "660");
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty()) << dialogs.questionsInTransaction().join(", ");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// Day and night orders are numbered apart: after a day order of another combination the toolbar
// save gives the day order serial 2 and the night order serial 1. Saving the pair again corrects
// both orders and adds none.
TEST_F(OrderScreen, ASecondToolbarSaveOfAPairWithOtherSerialsAddsNoOrder)
{
    newOrder("2");
    dialogs.answerMessage(platform::ID_YES, "L-1"); // combination 2 knits no yarn in stock
    dialogs.answerMessage(platform::ID_OK, gsMsg(6));
    s->panel[0].BTNSAVE->Click();
    ASSERT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|2"}));
    s->TXTNAME_NO->setText("1");
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->Data_Save();
    ASSERT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|2", "2026/12/14|0001|D|2|1", "2026/12/14|0001|N|1|1"}));
    s->panel[1].RPM->setText("23.0");
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->Data_Save();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|2", "2026/12/14|0001|D|2|1", "2026/12/14|0001|N|1|1"}));
    EXPECT_EQ(one("SELECT RPM FROM MK_DAY_ORDER WHERE DAY_GUBUN = 'N'"), "23") << "the correction is in the night order";
    EXPECT_EQ(one("SELECT RPM FROM MK_DAY_ORDER WHERE DAY_GUBUN = 'D' AND ORD_SERL = 2"), "24.5");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A pair of one fabric under different serials (day 2, night 1; the day order 1 and the night
// order 2 knit another combination): either row loads both, a save corrects them, a delete takes
// them and leaves the other combination's orders.
TEST_F(OrderScreen, APairWithOtherSerialsLoadsSavesAndDeletesAsOne)
{
    line("2026/12/14", "0001", "D", 1, 1, 2, "L-D1");
    line("2026/12/14", "0001", "D", 2, 1, 1, "L-D2");
    line("2026/12/14", "0001", "N", 1, 1, 1, "L-N1");
    line("2026/12/14", "0001", "N", 2, 1, 2, "L-N2");
    s->Data_Query();
    const auto rowOfSerial = [this](const QString& shiftWord, const QString& serial) {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(13, r) == shiftWord && s->SS->GetText(11, r).trimmed() == serial) return r;
        return 0;
    };
    const struct {
        const char* what;
        QString shiftWord, serial;
    } clicks[] = {{"the day row", QString::fromUtf8("주"), "2"}, {"the night row", QString::fromUtf8("야"), "1"}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        const int row = rowOfSerial(c.shiftWord, c.serial);
        ASSERT_GT(row, 0);
        s->SS->Click(4, row);
        EXPECT_EQ(s->TXTNAME_NO->Text(), "1");
        EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-D2");
        EXPECT_EQ(s->panel[1].Lot_No->Text(), "L-N1");
        EXPECT_EQ(s->TXTSERL->Text(), c.serial) << "the box shows the clicked order's serial";
    }
    for (KNTI0210::Panel& p : s->panel) p.Lot_No->setText("L-1"); // the lot in stock
    s->panel[0].RPM->setText("26.0");
    s->panel[1].RPM->setText("23.0");
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->Data_Save();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|2", "2026/12/14|0001|D|2|1", "2026/12/14|0001|N|1|1",
                                     "2026/12/14|0001|N|2|2"}));
    EXPECT_EQ(rows("SELECT DAY_GUBUN, ORD_SERL, RPM FROM MK_DAY_ORDER ORDER BY DAY_GUBUN, ORD_SERL"),
              QStringList({"D|1|24.5", "D|2|26", "N|1|23", "N|2|24.5"}));
    // Saved once more: the stamps read after the save are those of the pair's own orders.
    s->panel[1].RPM->setText("22.0");
    dialogs.answerMessage(platform::ID_OK, gsMsg(14));
    s->Data_Save();
    EXPECT_EQ(one("SELECT RPM FROM MK_DAY_ORDER WHERE DAY_GUBUN = 'N' AND ORD_SERL = 1"), "22");
    dialogs.answerMessage(platform::ID_OK, gsMsg(1));
    s->Data_del();
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|2", "2026/12/14|0001|N|2|2"}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The scratch list of the save cannot be filled: the save's own error text, then the database's
// reason, in a plain box without a title of its own; nothing is written.
TEST_F(OrderScreen, AFailedScratchListSaysSoWithTheReason)
{
    newOrder();
    ASSERT_TRUE(exec("DROP TABLE MK_SCHEDULE_CNT"));
    boxes();
    dialogs.answerMessage(platform::ID_OK, gsMsg(6));
    s->panel[0].BTNSAVE->Click();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    const QString prefix = "|에러발생, 전산팀에 문의 바랍니다\n";
    EXPECT_TRUE(shown.last().startsWith(prefix)) << shown.last();
    EXPECT_TRUE(shown.last().mid(prefix.size()).contains("MK_SCHEDULE_CNT", Qt::CaseInsensitive)) << shown.last();
    EXPECT_TRUE(orders().isEmpty());
    EXPECT_EQ(dialogs.shown().last().flags, platform::MB_OK) << "a plain box, no icon";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ROLL_ORDER"), "0");
}

// An order that cannot be loaded: its error is read under the normal pointer, the load's hourglass
// ended before the box.
TEST_F(OrderScreen, AFailedOrderLoadIsToldWithoutTheHourglass)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    s->Data_Query();
    const int row = rowOf("K001", QString::fromUtf8("주"));
    ASSERT_GT(row, 0);
    ASSERT_TRUE(exec("DROP TABLE MK_FACTORY"));
    QStringList seen;
    {
        pointertest::PointerAtBoxes pointer(dialogs);
        s->fnDataQuery(row); // the click's load, without the grid's own query again
        seen = pointer.boxes;
    }
    ASSERT_EQ(seen.size(), 1) << seen.join(", ");
    EXPECT_TRUE(seen[0].endsWith("|arrow")) << seen[0];
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A click whose load cannot be read (only the order load fails, or the grid's statement too): one
// box with the reason under the normal pointer, and the screen stays open with its list, after
// the click as in it.
TEST_F(OrderScreen, AClickWhoseLoadFailsIsToldAndKeepsTheScreen)
{
    QStringList gone;
    for (const char* table : {"MK_ROLL_ORDER", "MK_FACTORY"}) {
        SCOPED_TRACE(table);
        if (!s) { // opened again, its rights already granted
            s = static_cast<KNTI0210*>(fnScreenLoad("KNTI0210"));
            ASSERT_NE(s, nullptr);
            s->SetFocus();
        }
        QPointer<KNTI0210> screen(s);
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        line("2026/12/14", "0001", "D", 1, 1, 1);
        s->Data_Query();
        const int row = rowOf("K001", QString::fromUtf8("주"));
        ASSERT_GT(row, 0);
        ASSERT_TRUE(exec(QString("DROP TABLE %1").arg(table)));
        gone << table;
        boxes();
        s->SS->Click(4, row);
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join(", ").toStdString();
        EXPECT_TRUE(std::any_of(gone.begin(), gone.end(), [&](const QString& t) { return shown[0].contains(t, Qt::CaseInsensitive); }))
            << shown[0].toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(s->isLoaded());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen && screen->isLoaded()) << "the screen closed after the click";
        EXPECT_TRUE(boxes().isEmpty());
    }
}

// A click loads the row clicked, also in a grid sorted by a header click: loading does not list
// the grid again.
TEST_F(OrderScreen, AClickInASortedGridLoadsTheRowClicked)
{
    line("2026/12/14", "0001", "D", 1, 1, 1, "L-1");
    line("2026/12/14", "0002", "D", 1, 1, 2, "L-2");
    s->Data_Query();
    s->SS->Click(4, 0); // the first header click sorts descending
    ASSERT_EQ(s->SS->GetText(4, 1), "K002");
    s->SS->Click(4, 1);
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "0002");
    EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-2");
    EXPECT_EQ(s->SS->GetText(4, 1), "K002") << "the grid keeps its order";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The date typed to list the grid chooses the grid, it is no order input: a click on a row after
// the listing asks nothing.
TEST_F(OrderScreen, ADateTypedToListTheGridIsNoUnsavedInput)
{
    line("2026/12/15", "0001", "D", 1, 1, 1, "L-15");
    s->DATORDER_DATE->setFocus();
    s->DATORDER_DATE->selectAll();
    QTest::keyClicks(s->DATORDER_DATE, "20261215");
    s->Data_Query();
    ASSERT_EQ(s->SS->GetText(17, rowOf("K001", QString::fromUtf8("주"))), "L-15");
    s->SS->Click(4, rowOf("K001", QString::fromUtf8("주")));
    EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-15");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// An impossible day typed over the production date (Home, then the digits key by key) is refused
// when the box is left, with the date message, and the date of before comes back, its orders
// listed: never another real day in its place, nor its grid.
TEST_F(OrderScreen, AnImpossibleDayTypedOverTheDateIsRefusedAndTheDateStays)
{
    line("2026/12/15", "0001", "D", 1, 1, 1, "L-15");
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    s->DATORDER_DATE->setText("2026/12/15");
    s->Data_Query();
    ASSERT_EQ(s->SS->GetText(17, rowOf("K001", QString::fromUtf8("주"))), "L-15");
    const int before = dialogs.shown().size();
    s->DATORDER_DATE->setFocus();
    s->DATORDER_DATE->deselect();
    QTest::keyClick(s->DATORDER_DATE, Qt::Key_Home);
    for (const char ch : std::string("20270230")) QTest::keyClick(s->DATORDER_DATE, ch);
    EXPECT_EQ(s->DATORDER_DATE->Text(), "2027/02/30") << "kept as typed";
    QTest::keyClick(s->DATORDER_DATE, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->DATORDER_DATE->Text(), "2026/12/15");
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().last().title, "날자 오류");
    EXPECT_EQ(s->SS->GetText(17, rowOf("K001", QString::fromUtf8("주"))), "L-15") << "the day's orders listed again";
}

// The reset puts back today and the first department and leaves the grid empty: it lists nothing,
// least of all the machines of the department it leaves.
TEST_F(OrderScreen, TheResetListsNothing)
{
    s->CBOFT_NAME->setListIndex(1);
    s->CBOFT_CODE->setListIndex(1);
    s->DATORDER_DATE->setText("2026/12/15");
    s->Data_Query();
    ASSERT_EQ(s->SS->GetText(4, 1), "K003");
    s->Data_Insert();
    EXPECT_EQ(s->DATORDER_DATE->Text(), "2026/12/14");
    EXPECT_EQ(s->CBOFT_CODE->Text(), "01");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(4, 1), "");
    EXPECT_EQ(s->msMode, gsModeInsert);
}

// The listed machines are read only and stand in the same pale yellow, the first row as well: the
// blank row the opening and the reset leave is not carried into the listing as an open white row.
TEST_F(OrderScreen, EveryListedRowIsLockedAndColouredAlike)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    const struct {
        const char* moment;
        std::function<void()> before;
    } cases[] = {
        {"after the opening", [] {}},
        {"after the reset", [this] { s->Data_Insert(); }},
        {"listed again", [this] { s->Data_Query(); }},
    };
    for (const auto& c : cases) {
        c.before();
        s->Data_Query();
        ASSERT_GE(s->SS->MaxRows(), 2) << c.moment;
        for (int row = 1; row <= s->SS->MaxRows(); ++row)
            for (int col = 1; col <= s->SS->MaxCols(); ++col) {
                s->SS->Col = col;
                s->SS->Row = row;
                if (s->SS->ColHidden()) continue;
                EXPECT_TRUE(s->SS->Lock()) << c.moment << " row " << row << " column " << col;
                const QString colour = s->SS->BackColor().name();
                s->SS->Row = 2;
                EXPECT_EQ(colour.toStdString(), s->SS->BackColor().name().toStdString())
                    << c.moment << " row " << row << " column " << col;
            }
    }
}

// Emptied, the grid keeps one blank row: the machines listed before stay neither under the reset
// nor under a query that lists none (a click on a blank row below would clear the panels).
TEST_F(OrderScreen, TheGridEmptiesDownToOneRow)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    const struct {
        const char* how;
        std::function<void()> empty;
    } cases[] = {
        {"reset", [this] { s->Data_Insert(); }},
        {"a department without machines", [this] {
             ASSERT_TRUE(exec("UPDATE MK_MACHINE SET FT_CODE = '02' WHERE FT_CODE = '01'"));
             s->Data_Query();
             ASSERT_TRUE(exec("UPDATE MK_MACHINE SET FT_CODE = '01' WHERE MACH_CODE IN ('0001', '0002')"));
         }},
    };
    for (const auto& c : cases) {
        s->Data_Query();
        ASSERT_GT(s->SS->MaxRows(), 1) << c.how;
        c.empty();
        EXPECT_EQ(s->SS->MaxRows(), 1) << c.how;
        for (int col = 0; col <= s->SS->MaxCols(); ++col) {
            if (col == 20) continue; // the tick column, which reads 0 unticked
            EXPECT_EQ(s->SS->GetText(col, 1), QString()) << c.how << " column " << col;
        }
        EXPECT_EQ(s->msMode, gsModeInsert) << c.how;
    }
}

// A shift the clicked row has no order for shows no efficiency and no minutes, also after an
// order whose values lie outside the lists; only the reset sets the first efficiency.
TEST_F(OrderScreen, AShiftWithoutAnOrderShowsNoEfficiency)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0004', 'K004', '01', 'Y')"));
    line("2026/12/14", "0001", "D", 1, 1, 1);
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET WORK_TIME = 480, CHG_RATE = 40 WHERE MACH_CODE = '0001'"));
    line("2026/12/14", "0002", "N", 1, 1, 2);
    s->Data_Query();
    const struct {
        const char* how;
        std::function<void()> act;
        const char* shown; // day efficiency|minutes|night efficiency|minutes
    } cases[] = {
        {"a day order outside the lists clicked", [this] { s->SS->Click(4, rowOf("K001", QString::fromUtf8("주"))); }, "40|480||"},
        {"a night order clicked", [this] { s->SS->Click(4, rowOf("K002", QString::fromUtf8("야"))); }, "||90|780"},
        {"the day order again", [this] { s->SS->Click(4, rowOf("K001", QString::fromUtf8("주"))); }, "40|480||"},
        {"a machine without orders clicked", [this] { s->SS->Click(4, rowOf("K004", "")); }, "|||"},
        {"the day order, then the reset", [this] {
             s->SS->Click(4, rowOf("K001", QString::fromUtf8("주")));
             s->Data_Insert();
         }, "0||0|"},
        {"a second reset", [this] { s->Data_Insert(); }, "0||0|"},
    };
    for (const auto& c : cases) {
        c.act();
        QStringList shown;
        for (const KNTI0210::Panel& p : s->panel) shown << p.CHG_RATE->Text() << p.WORK_TIME->Text();
        EXPECT_EQ(shown.join("|"), QString(c.shown)) << c.how;
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(OrderScreen, AnotherRowAsksBeforeDroppingTypedInput)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    line("2026/12/14", "0002", "D", 1, 1, 2, "L-2");
    s->Data_Query();
    s->SS->Click(4, rowOf("K001", QString::fromUtf8("주")));
    s->panel[0].Lot_No->setText({});
    QTest::keyClicks(s->panel[0].Lot_No, "L-7");
    dialogs.answerMessage(platform::ID_CANCEL);
    s->SS->Click(4, rowOf("K002", QString::fromUtf8("주")));
    EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-7") << "Cancel keeps the typed order";
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "0001");
    dialogs.answerMessage(platform::ID_NO);
    s->SS->Click(4, rowOf("K002", QString::fromUtf8("주")));
    EXPECT_EQ(s->panel[0].Lot_No->Text(), "L-2");
    EXPECT_EQ(one("SELECT LOT_NO FROM MK_DAY_ORDER WHERE MACH_CODE = '0001'"), "L-1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(OrderScreen, TickedDeletesAndSelectAll)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    line("2026/12/14", "0001", "N", 1, 1, 1);
    ASSERT_TRUE(exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
                     "VALUES ('P1', '2026/12/14', '2612000001', '0101', '1', 1, '0001')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) "
                     "VALUES ('P1', '2026/12/14', '2612000001', '0101', '0001', 'Y1', 'L-1', '01', 'A1')"));
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 3);
    // Select all ticks the orders only; both of the fabric with issued yarn: the second refuses, neither goes.
    s->BTNSELECT->Click();
    EXPECT_EQ(s->BTNSELECT->Caption(), QString::fromUtf8("전체 해제")) << boxes().join("; ").toStdString();
    EXPECT_EQ(s->SS->GetText(20, rowOf("K002", "")), "0");
    dialogs.answerMessage(platform::ID_YES, gsMsg(1));
    s->BTNDELETE_ALL->Click();
    EXPECT_TRUE(boxes().last().contains(QString::fromUtf8("투입된 원사"))) << "refused";
    EXPECT_EQ(orders().size(), 2);
    s->BTNSELECT->Click();
    EXPECT_EQ(s->SS->GetText(20, 1) + s->SS->GetText(20, 2), "00");
    // One of them ticked: another order of the fabric stays for the yarn, so it goes.
    s->SS->Click(20, rowOf("K001", QString::fromUtf8("야")));
    dialogs.answerMessage(platform::ID_YES, gsMsg(1));
    s->BTNDELETE_ALL->Click();
    EXPECT_EQ(boxes().last(), QString::fromUtf8("삭제완료|") + gsMsg(2));
    EXPECT_EQ(orders(), QStringList({"2026/12/14|0001|D|1|1"}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The ticked delete of the order the panels show empties them, as the toolbar delete does: a save
// from panels still holding it would write the deleted order back as a new one. Panels of another
// order keep it.
TEST_F(OrderScreen, TickingAwayTheShownOrderEmptiesThePanels)
{
    line("2026/12/14", "0001", "D", 1, 1, 1);
    line("2026/12/14", "0002", "D", 1, 1, 2);
    const struct {
        const char* what;
        const char* shown; // the machine whose order the panels show
        const char* ticked;
        bool emptied;
    } cases[] = {
        {"another order ticked", "K001", "K002", false},
        {"the order shown ticked", "K001", "K001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Query();
        s->SS->Click(4, rowOf(c.shown, QString::fromUtf8("주")));
        ASSERT_EQ(s->panel[0].serial, 1);
        s->SS->Click(20, rowOf(c.ticked, QString::fromUtf8("주")));
        dialogs.answerMessage(platform::ID_YES, gsMsg(1));
        s->BTNDELETE_ALL->Click();
        EXPECT_EQ(s->panel[0].serial == 0, c.emptied);
        EXPECT_EQ(s->TxtCust_CODE->Text().trimmed().isEmpty(), c.emptied);
    }
    EXPECT_TRUE(orders().isEmpty());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// Customer, style (open styles of the customer only), combination (the mill's own allocations),
// lot (the pick list closed without a pick keeps the lot of the first stage) and worker.
TEST_F(OrderScreen, LookupsFillTheOrder)
{
    const QStringList more = {
        "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000002', '0101', 'ST-OLD', 'Y')",
        "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0102', N'다른', 'Y', 'Y')",
        "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000003', '0102', 'ST-2', 'N')",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES ('2612000001', '0101', 1, 1, 1, 500)",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) "
        "VALUES ('2612000001', '0101', 1, 2, 1, '0201', 500)",
        "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, PO_NO) VALUES ('I1', '2026/12/01', '0101', '2612000001')",
        "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE) "
        "VALUES ('I1', '2026/12/01', 'Y1', 1, 'L-1', 'BR', '01', 'A1')",
    };
    for (const QString& sql : more) ASSERT_TRUE(exec(sql)) << sql.toStdString();
    const auto lastFinder = [this] {
        for (int k = dialogs.shown().size() - 1; k >= 0; --k)
            if (dialogs.shown()[k].kind == platform::DialogKind::Finder) return dialogs.shown()[k];
        return platform::ShownDialog{};
    };
    int f9 = vbKeyF9;
    dialogs.answerFinderByCode("0101");
    s->txtCust_NAME->KeyDown(f9, 0);
    EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text(), QString::fromUtf8("0101|한빛"));
    dialogs.answerFinder(0);
    s->TXTSTYLE_NO->KeyDown(f9, 0);
    EXPECT_EQ(lastFinder().rows.size(), 1) << "the customer's open styles only";
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TXTSTYLE_NO->Text(), "2612000001|ST-1");
    dialogs.answerFinder(0);
    s->TXTNAME_NAME->KeyDown(f9, 0);
    EXPECT_EQ(lastFinder().rows.size(), 1) << "only the combination the mill knits itself " << boxes().join(";").toStdString();
    EXPECT_EQ(s->TXTNAME_NAME->Text() + "|" + s->TXTWS_NAME->Text() + "|" + s->TXTWS_SERL->Text() + "|" + s->TXTNAME_NO->Text(),
              "1)BLACK|JERSEY|1|1");
    EXPECT_DOUBLE_EQ(s->TXTCHIM_SU->Value(), 24);
    dialogs.answerFinder(0);
    dialogs.answerWindow([](QDialog&) {}, QDialog::Rejected);
    s->panel[1].Lot_No->KeyDown(f9, 0);
    EXPECT_EQ(lastFinder().rows.size(), 1) << "the lot in stock of the combination's yarn";
    EXPECT_EQ(s->panel[1].Lot_No->Text(), "L-1") << "the pick list closed: the lot of the first stage stays";
    int letter = 'A';
    s->panel[0].WORK_ID->setText("W3");
    s->panel[0].WORK_NAME->KeyDown(letter, 0);
    s->panel[0].WORK_NAME->setText(QString::fromUtf8("김편"));
    EXPECT_TRUE(s->panel[0].WORK_ID->Text().isEmpty()) << "typing drops the code";
    // A beginning is no name: the finder over the names beginning with it, of the knitting teams.
    dialogs.answerFinderByCode("W1", QString::fromUtf8("작업자 찾기"));
    s->sbWorkerLookup(0);
    EXPECT_EQ(s->panel[0].WORK_ID->Text() + "|" + s->panel[0].WORK_NAME->Text(), QString::fromUtf8("W1|김편직"));
    EXPECT_EQ(lastFinder().rows.size(), 1) << "김보조 is of another team";
    // The whole name needs no finder.
    s->panel[0].WORK_NAME->KeyDown(letter, 0);
    s->panel[0].WORK_NAME->setText(QString::fromUtf8("김편직"));
    s->sbWorkerLookup(0);
    EXPECT_EQ(s->panel[0].WORK_ID->Text(), "W1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(OrderScreen, OwnButtonsFollowTheRights)
{
    s->Unload();
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_SAVE = '0', PMS_DEL = '0' WHERE PRG_CODE = 'KNTI0210'"));
    s = static_cast<KNTI0210*>(fnScreenLoad("KNTI0210"));
    s->SetFocus();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->panel[0].BTNSAVE->isEnabled());
    EXPECT_FALSE(s->panel[1].BTNSAVE->isEnabled());
    EXPECT_FALSE(s->BTNDELETE_ALL->isEnabled());
    // Not a settings editor: the RPMs and the efficiency are off, the department reset hidden.
    EXPECT_FALSE(s->panel[0].TGT_RPM->isEnabled());
    EXPECT_FALSE(s->panel[1].CHG_RATE->isEnabled());
    EXPECT_TRUE(s->CALC_ORDER->isHidden());
}

// The three areas as the old screen laid them out at every size: 45 twips in from the left and 90
// narrower than the screen, the grid's area ending 90 twips above the screen's bottom, the grid
// 180 twips narrower and 855 shorter than its area.
TEST_F(OrderScreen, AreasAndGridStandWhereTheOldScreenPutThem)
{
    twipsplaces::shown(s);
    QStringList out;
    for (const char* name : {"SSPanel4", "SSPanel2", "SSPanel1"}) {
        const QWidget* area = s->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(area, nullptr) << name;
        out << QString::number(controls::twipsLeft(area)) + " " + QString::number(twipsplaces::narrower(s, area));
    }
    const QWidget* grid = s->findChild<QWidget*>(QStringLiteral("SSPanel1"));
    out << QString::number(twipsplaces::below(s, grid));
    out << QString::number(twipsplaces::narrower(grid, s->SS)) + " " + QString::number(twipsplaces::shorter(grid, s->SS));
    EXPECT_EQ(out.join(" | "), "45 90 | 45 90 | 45 90 | 90 | 180 855");
}

} // namespace
} // namespace productiontest
