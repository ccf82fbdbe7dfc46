// KNTI0302 through its seams: the list and the rolls of a machine, the status refusals of the
// handlers and look-ups, the unsaved-input question, added rows and the save.
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>

#include "controls/grid/grid.h"
#include "controls/grid_test_util.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "app/messages.h"
#include "number_refusal.h"
#include "platform/settings.h"
#include "production/rolls/KNTI0302.h"
#include "production/rolls/roll_import.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

class RollScreen : public ProductionTest {
public:
    RollScreen()
    {
        platform::Settings::setOverride("production/rollDateExempt", "");
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0005', '한솔', 'Y', 'Y')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0005', 'P0001', 'ST-1')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W01', '김작업', '0', '3010')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W02', '이작업', '0', '3010')");
        for (auto [machine, shift, serial] : {std::tuple{"0001", "D", 1}, {"0001", "D", 2}, {"0001", "N", 1}, {"0002", "D", 1}})
            exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
                         "VALUES ('2026/12/14', '%1', '%2', %3, '0005', 'P0001', '1', %3)").arg(machine, shift).arg(serial));
        for (auto [machine, shift, serial] : {std::tuple{"0001", "D", 2}, {"0001", "N", 1}, {"0002", "D", 1}})
            exec(QString("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2026/12/14', '%1', '%2', %3)")
                     .arg(machine, shift).arg(serial));
        QStringList file;
        for (int i = 1; i <= 6; ++i)
            file << QString("R\tK001-261214%1\t2026/12/14\t0001\t%3\t1\tL-1\t2%2.5\t24.0\t950\tW01\t01")
                        .arg(i, 2, 10, QChar('0')).arg(i).arg(i == 6 ? "N" : "D");
        QString error;
        EXPECT_TRUE(production::fnImportRolls(db(), file, "FLOOR", nullptr, &error)) << error;
        exec("UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = 'K001-26121403'");
        exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y' WHERE ROLL_NUM = 'K001-26121404'");
        exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'M' WHERE ROLL_NUM = 'K001-26121405'");
        s = open<KNTI0302>("KNTI0302");
        s->NOWDate->setText("2026/12/14");
        s->Data_Query();
    }
    ~RollScreen() override { platform::Settings::clearOverrides(); }

    int rowOf(const QString& sequence)
    {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(1, r) == sequence) return r;
        return -1;
    }
    // Types into a cell as the user does: the key first, then the text and its Change.
    bool type(int col, int row, const QString& value, int key = '1')
    {
        s->SS->SetActiveCell(col, row);
        int k = key;
        s->SS_KeyDown(k, 0);
        QApplication::processEvents(); // a refusal's box comes after the key
        if (k == 0) return false;
        s->SS->SetText(col, row, value);
        s->SS_Change(col, row);
        s->SS->noteUserEdit();
        return true;
    }

    KNTI0302* s = nullptr;
};

TEST_F(RollScreen, TheListAndAMachinesRolls)
{
    EXPECT_TRUE(s->CBOFT_CODE->isVisibleTo(s) && s->CBOFT_NAME->isVisibleTo(s)) << "the department's code beside its name";
    // K001's day and night lines of serial 1 agree in every listed column: one row.
    ASSERT_EQ(s->SS1->MaxRows(), 3) << "K001's lines and K002's";
    EXPECT_EQ(s->SS1->GetText(3, 1), "K001");
    EXPECT_TRUE(s->SS1->GetText(9, 1).startsWith("한솔ㆍ[ST-1]ㆍ")) << s->SS1->GetText(9, 1);
    s->sbRollGrid_Load(1, 1);
    ASSERT_EQ(s->SS->MaxRows(), 6);
    EXPECT_EQ(s->SS->GetText(1, 1), "01");
    EXPECT_EQ(s->SS->GetText(1, 6), "06") << "the night roll after the day rolls";
    EXPECT_EQ(s->SS->GetText(30, 1), "검사1실");
    EXPECT_EQ(s->SS->GetText(31, 5), "M");
    EXPECT_EQ(s->lblDMAKE->text(), "117.50");
    EXPECT_EQ(s->lblNMAKE->text(), "26.50");
    // K002 has no roll: one proposed roll 01.
    s->sbRollGrid_Load(1, 3);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(QStringList({s->SS->GetText(0, 1), s->SS->GetText(1, 1), s->SS->GetText(2, 1), s->SS->GetText(5, 1)}).join(' '),
              "I 01 D 0002");
}

// The screen opens for figures and codes: a box taking the focus is out of the input method
// until the Hangul key gives it back.
TEST_F(RollScreen, TheScreenOpensPastTheInputMethod)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s->NOWDate, &in);
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(s->NOWDate, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
}

// A roll's speed and counter typed across as a clerk does: the RPM, Tab, the count, Tab.
TEST_F(RollScreen, SpeedThenTabThenCounter)
{
    s->sbRollGrid_Load(1, 1);
    boxes();
    const int row = rowOf("01");
    ASSERT_GT(row, 0);
    gridtest::focusCell(*s, *s->SS, 15, row);
    gridtest::type(*s->SS, "31");
    gridtest::key(*s->SS, Qt::Key_Tab);
    gridtest::type(*s->SS, "975");
    gridtest::key(*s->SS, Qt::Key_Tab);
    EXPECT_EQ(s->SS->GetText(15, row) + "|" + s->SS->GetText(16, row), "31.00|975");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(RollScreen, TheHandlersAndLookUpsFollowTheStatusRules)
{
    s->sbRollGrid_Load(1, 1);
    boxes();
    struct Case {
        const char* what;
        int roll;
        int col;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"the weight of an inspected roll", 4, 12, "검단 등록이 완료된 단번으로 수정이 불가"},
        {"the weight of a shipped roll", 3, 12, "출고된 단번으로 수정이 불가"},
        {"the lot of a merged roll", 5, 14, "병합된 단번으로 수정이 불가"},
        {"the RPM of a shipped roll", 3, 15, "출고된 단번으로 수정이 불가"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = rowOf(QString("%1").arg(c.roll, 2, 10, QChar('0')));
        const QString before = s->SS->GetText(c.col, row);
        EXPECT_FALSE(type(c.col, row, "99"));
        EXPECT_EQ(s->SS->GetText(c.col, row), before);
        EXPECT_EQ(s->SS->GetText(0, row), "");
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.message))) << shown[0];
        EXPECT_TRUE(shown[0].contains("\r\n\r\nMa cuon duoc chon")) << "Vietnamese too";
    }
    // Tab in the lot cell of a shipped roll: the refusal, and the key still moves on.
    s->SS->SetActiveCell(14, rowOf("03"));
    int tab = vbKeyTab;
    s->SS_KeyDown(tab, 0);
    EXPECT_TRUE(boxes().isEmpty()) << "no box inside the key's handling";
    QApplication::processEvents();
    EXPECT_EQ(tab, vbKeyTab);
    EXPECT_TRUE(boxes().join("").contains("출고된 단번으로 수정이 불가"));
    // The lot of an inspected roll may change: its RPM takes a digit.
    EXPECT_TRUE(type(15, rowOf("04"), "25"));
    EXPECT_EQ(s->SS->GetText(0, rowOf("04")), "U");
    // A click on the lot of a shipped roll refuses before any finder opens.
    s->SS_Click(14, rowOf("03"));
    EXPECT_TRUE(boxes().join("").contains("출고된 단번으로 수정이 불가"));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    // Delete marks: a defect, an inspected roll; a new row's tick goes silently.
    exec("UPDATE MK_DAYMAKE SET BAD_KG = 1 WHERE ROLL_NUM = 'K001-26121402'");
    s->sbRollGrid_Load(1, 1, false);
    s->SS->SetText(20, rowOf("02"), "1");
    EXPECT_EQ(s->SS->GetText(20, rowOf("02")), "0");
    EXPECT_EQ(boxes(), QStringList{"불량 확인|불량이 존재합니다."});
    s->SS->SetText(20, rowOf("04"), "1");
    EXPECT_EQ(s->SS->GetText(20, rowOf("04")), "0");
    EXPECT_TRUE(boxes().join("").contains("검단 등록이 완료된 단번으로 삭제가 불가"));
    s->SS->SetText(20, rowOf("01"), "1");
    EXPECT_EQ(s->SS->GetText(20, rowOf("01")), "1");
    EXPECT_EQ(s->SS->GetText(0, rowOf("01")), "U");
}

// One click on the delete box of a roll that may not go says why once: its tick and its click are
// one action. A key in the cell says it once per key; a click on the cell of a roll that may go
// says nothing and ticks.
TEST_F(RollScreen, ARefusedDeleteMarkSaysSoOncePerClick)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->sbRollGrid_Load(1, 1);
    s->SS->setFocus();
    boxes();
    const QString refusal = QStringLiteral("검단 등록이 완료된 단번으로 삭제가 불가");
    const int inspected = rowOf("04");
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        gridtest::clickCell(*s->SS, 20, inspected);
        QApplication::processEvents();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_TRUE(shown[0].contains(refusal));
        EXPECT_EQ(s->SS->GetText(20, inspected), "0");
    }
    gridtest::key(*s->SS, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(boxes().size(), 1) << "a key in the cell";
    gridtest::clickCell(*s->SS, 20, rowOf("01"));
    QApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(s->SS->GetText(20, rowOf("01")), "1");
}

// The delete cell of a roll that may not go refuses every key pressed in it, but not a function
// key the shell runs as an operation: F5 saves and reads the grid again, and the row the cursor
// stands on then is none the clerk marked.
TEST_F(RollScreen, AKeyTheShellRunsIsNoKeyInTheDeleteCell)
{
    s->sbRollGrid_Load(1, 1);
    boxes();
    const struct {
        const char* what;
        int key, shift;
        int refusals;
    } cases[] = {
        {"an arrow", vbKeyRight, 0, 1},
        {"F9, no operation here", vbKeyF9, 0, 1},
        {"Ctrl+F5, no operation", vbKeyF5, vbCtrlMask, 1},
        {"F5, the save", vbKeyF5, 0, 0},
        {"F2, the query", vbKeyF2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->SS->SetActiveCell(20, rowOf("04"));
        int key = c.key;
        s->SS_KeyDown(key, c.shift);
        QApplication::processEvents();
        EXPECT_EQ(boxes().size(), c.refusals);
        EXPECT_EQ(key, c.key) << "the key goes on";
    }
}

// A delete whose audit copy cannot be written fails as a delete: "자료가 삭제되지 않았습니다."
// under the failure title, the roll kept.
TEST_F(RollScreen, AFailedDeleteSaysTheRollWasNotDeleted)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->sbRollGrid_Load(1, 1);
    s->SS->setFocus();
    gridtest::clickCell(*s->SS, 20, rowOf("01"));
    QApplication::processEvents();
    ASSERT_EQ(s->SS->GetText(20, rowOf("01")), "1");
    ASSERT_TRUE(exec("DROP TABLE MK_DAYMAKE_DEL"));
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    boxes();
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join('\n');
    EXPECT_TRUE(shown[1].startsWith(gsMsgSaveFailTitle() + "|" + gsMsg(3) + "\r\n")) << shown[1];
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121401'"), "1");
}

TEST_F(RollScreen, AFinderClosedWithoutAChoiceLeavesTheWorker)
{
    s->sbRollGrid_Load(1, 1);
    const int row = rowOf("01");
    dialogs.answerFinder(std::nullopt);
    s->SS->SetText(19, row, "작업");
    s->sbWorkerFind(19, row);
    EXPECT_EQ(s->SS->GetText(18, row), "W01");
    dialogs.answerFinderByCode("W02");
    s->sbWorkerFind(19, row);
    EXPECT_EQ(s->SS->GetText(18, row) + " " + s->SS->GetText(19, row), "W02 이작업");
    EXPECT_EQ(s->SS->GetText(0, row), "U");
}

// A lot typed into the cell and looked up by Enter: the lot found, written over the typing,
// marks the roll as changed whenever it differs from the lot the roll held, even when it is the
// text typed, so that the save writes it.
TEST_F(RollScreen, ALotLookedUpByEnterIsSavedWhenItChangesTheRoll)
{
    exec("INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO) VALUES ('2026/12/14', '0001', 1, 'D', 'L-2')");
    exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('P0001', '0005', 1, 1, 'Y1')");
    const struct {
        const char* typed;
        const char* letter; // the roll's letter after the look-up
        const char* stored; // its lot after the save
    } cases[] = {
        {"L-1", "", "L-1"},  // the lot it held
        {"L-2", "U", "L-2"}, // the whole lot typed, found as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->sbRollGrid_Load(1, 1);
        const int row = rowOf("01");
        ASSERT_GT(row, 0);
        gridtest::focusCell(*s, *s->SS, 14, row);
        gridtest::type(*s->SS, c.typed);
        gridtest::key(*s->SS, Qt::Key_Return);
        gridtest::key(*s->SS, Qt::Key_Tab);
        EXPECT_EQ(s->SS->GetText(14, row), c.typed);
        EXPECT_EQ(s->SS->GetText(0, row), c.letter);
        if (*c.letter) {
            dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
            s->Data_Save();
        }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        EXPECT_EQ(one("SELECT LOT_NO FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121401'"), c.stored);
    }
}

TEST_F(RollScreen, TypedRollsAreAskedAboutBeforeTheyAreDropped)
{
    s->sbRollGrid_Load(1, 1);
    ASSERT_TRUE(type(12, rowOf("01"), "30"));
    // Another machine: No keeps the typed roll.
    dialogs.answerMessage(platform::ID_NO, "저장하지 않고 다른 호기정보를 조회하시겠습니까?");
    s->SS1->SetActiveCell(3, 3); // the click moved the list's selection
    s->sbRollGrid_Load(1, 3);
    EXPECT_EQ(s->SS->GetText(12, rowOf("01")), "30.00");
    EXPECT_EQ(s->SS1->ActiveRow(), 1) << "the line of the rolls shown stays selected";
    // A new query and the reset ask the same.
    dialogs.answerMessage(platform::ID_NO, "추가 또는 수정작업이 존재합니다.");
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(12, rowOf("01")), "30.00");
    dialogs.answerMessage(platform::ID_NO, "추가 또는 수정작업이 존재합니다.");
    s->Data_Insert();
    EXPECT_EQ(s->SS->GetText(12, rowOf("01")), "30.00");
    // A shift chosen: No keeps the rolls under the shift they were read for (the night roll 06
    // among them), and with it the list's shift and no shift worker to stamp on them.
    dialogs.answerMessage(platform::ID_NO, "추가 또는 수정작업이 존재합니다.");
    s->CBODN->setListIndex(1);
    EXPECT_EQ(s->CBODN->Text(), "전체");
    EXPECT_FALSE(s->TXTWORK_NAME->isVisibleTo(s));
    EXPECT_EQ(s->SS->GetText(12, rowOf("01")), "30.00");
    EXPECT_NE(rowOf("06"), -1);
    dialogs.answerMessage(platform::ID_YES);
    s->sbRollGrid_Load(1, 3);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A shift chosen reads the list again and then the rolls of the line in focus in the new list:
// a line further down than the new list reaches is the list's first line, not no rolls at all.
TEST_F(RollScreen, AShiftChosenShowsTheRollsOfTheNewListsLine)
{
    s->sbRollGrid_Load(1, 2); // K001's day line 2
    s->CBODN->setListIndex(2); // 야간 chosen (its Click): K001's night line alone
    ASSERT_EQ(s->SS1->MaxRows(), 1);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "06") << "the night roll of the list's one line";
}

TEST_F(RollScreen, AddedRowsAndTheShiftWorkerAreSaved)
{
    s->CBODN->setListIndex(1); // 주간: the night roll 06 is not shown
    s->CBODN_Click();
    s->sbRollGrid_Load(1, 1);
    QString shown;
    for (int r = 1; r <= s->SS->MaxRows(); ++r) shown += s->SS->GetText(0, r) + s->SS->GetText(1, r) + s->SS->GetText(2, r) + " ";
    ASSERT_EQ(s->SS->MaxRows(), 5) << shown;
    EXPECT_TRUE(s->TXTWORK_NAME->isVisibleTo(s));
    // Enter in the room cell of the last row adds a proposed roll 06 with the row above's lot.
    s->SS->SetActiveCell(30, 5);
    int enter = vbKeyReturn;
    s->SS_KeyDown(enter, 0);
    ASSERT_EQ(s->SS->MaxRows(), 6);
    EXPECT_EQ(s->SS->GetText(1, 6) + " " + s->SS->GetText(0, 6) + " " + s->SS->GetText(14, 6), "06 I L-1");
    s->SS->SetText(12, 6, "20.5");
    s->SS->SetText(29, 6, "01");
    s->SS_Change(29, 6);
    // The shift worker for every roll the rules let change; the merged roll 05 keeps its own.
    s->TXTWORK_ID->setText("W02");
    s->TXTWORK_NAME->setText("이작업");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    EXPECT_EQ(rows("SELECT ROLL_NUM, MANAGER FROM MK_DAYMAKE ORDER BY ROLL_NUM"),
              (QStringList{"K001-26121401|W02", "K001-26121402|W02", "K001-26121403|W02", "K001-26121404|W02",
                           "K001-26121405|W01", "K001-26121406|W01", "K001-26121407|W02"}))
        << "the new roll numbered after the hidden night roll 06";
    EXPECT_EQ(one("SELECT WEIGHT, REAL_KG, DAY_GUBUN, ORD_SERL FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121407'"), "20.5|20.5|D|1");
    EXPECT_EQ(s->SS->MaxRows(), 6) << "reloaded";
    EXPECT_EQ(s->SS->GetText(0, 6), "");
}

// Enter in the room cell of the last row proposes the number one above the highest shown, as two
// digits: after "99" the proposal is "00" (the save numbers the roll over the stored ones anyway);
// a number that is no whole number counts for none.
TEST_F(RollScreen, AnAddedRowTakesTheNextTwoDigits)
{
    const struct {
        QStringList shown; // column 1 of the loaded rows, replaced
        QString proposed;
    } cases[] = {
        {{"01", "02", "03", "04", "05", "06"}, "07"},
        {{"01", "12", "03", "04", "05", "06"}, "13"},
        {{"01", "02", "03", "04", "05", "99"}, "00"},
        {{"01", "02", "03", "04", "05", "A9"}, "06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(' ').toStdString());
        s->sbRollGrid_Load(1, 1, false);
        ASSERT_EQ(s->SS->MaxRows(), c.shown.size());
        for (int r = 1; r <= s->SS->MaxRows(); ++r) s->SS->SetText(1, r, c.shown[r - 1]);
        s->SS->SetActiveCell(30, s->SS->MaxRows());
        int enter = vbKeyReturn;
        s->SS_KeyDown(enter, 0);
        ASSERT_EQ(s->SS->MaxRows(), c.shown.size() + 1);
        EXPECT_EQ(s->SS->GetText(1, s->SS->MaxRows()), c.proposed);
        EXPECT_EQ(s->SS->GetText(0, s->SS->MaxRows()), "I");
        s->SS->setMaxRows(c.shown.size()); // the added row taken off again: nothing typed to ask about
        for (int r = 1; r <= s->SS->MaxRows(); ++r) s->SS->SetText(0, r, {});
    }
}

// K002's night line of serial 1 is another customer's order than its day line of serial 1: a roll
// proposed on the night line is a night roll, stored on that line; a shift that names the other
// customer's line is refused before the question, and nothing is written.
TEST_F(RollScreen, ARollProposedOnANightLineIsStoredOnIt)
{
    exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0006', '대성', 'Y', 'Y')");
    exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0006', 'P0002', 'H7-TEST01')");
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
         "VALUES ('2026/12/14', '0002', 'N', 1, '0006', 'P0002', '1', 1)");
    exec("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2026/12/14', '0002', 'N', 1)");
    s->Data_Query();
    int night = -1;
    for (int r = 1; r <= s->SS1->MaxRows(); ++r)
        if (s->SS1->GetText(4, r) == "0006") night = r;
    ASSERT_GT(night, 0);
    auto fill = [&](int row) {
        s->SS->SetText(12, row, "20.5");
        s->SS->SetText(14, row, "L-9");
        s->SS->SetText(15, row, "24.0");
        s->SS->SetText(29, row, "01");
        s->SS_Change(29, row);
        s->SS->noteUserEdit();
    };
    auto proposed = [&](int row) {
        return QStringList({s->SS->GetText(0, row), s->SS->GetText(2, row), s->SS->GetText(3, row), s->SS->GetText(7, row),
                            s->SS->GetText(11, row)})
            .join(' ');
    };
    const QString rollsBefore = rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM").join('\n');

    // The shift changed to the day: serial 1 of the day is customer 0005's order.
    s->SS1->SetActiveCell(3, night);
    s->sbRollGrid_Load(1, night);
    ASSERT_EQ(proposed(1), "I N 야 0006 1");
    fill(1);
    s->SS->SetText(3, 1, "주");
    s->SS_Change(3, 1);
    ASSERT_EQ(s->SS->GetText(2, 1), "D");
    boxes();
    s->Data_Save();
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1) << refused.join('\n');
    EXPECT_TRUE(refused[0].startsWith("저장|1행 (새 단번): 0002 주간 작업지시(1)는 화면의 오더가 아닌 다른 오더(한솔 [ST-1] 1)")) << refused[0];
    EXPECT_EQ(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM").join('\n'), rollsBefore);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();

    // As proposed: the night roll on the night line.
    s->SS->SetText(3, 1, "야");
    s->SS_Change(3, 1);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    EXPECT_EQ(one("SELECT D.DAY_GUBUN, D.ORD_SERL, O.COM_CODE, D.WEIGHT FROM MK_DAYMAKE D JOIN MK_DAY_ORDER O ON O.ORDER_DATE = D.JOB_DATE "
                  "AND O.MACH_CODE = D.MACH_CODE AND O.DAY_GUBUN = D.DAY_GUBUN AND O.ORD_SERL = D.ORD_SERL WHERE D.MACH_CODE = '0002'"),
              "N|1|0006|20.5");

    // A roll added after it on the same line is a night roll too.
    ASSERT_EQ(s->SS->MaxRows(), 1);
    s->SS->SetActiveCell(30, 1);
    int enter = vbKeyReturn;
    s->SS_KeyDown(enter, 0);
    ASSERT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(proposed(2), "I N 야 0006 1");
}

// The list query and a machine's rolls each show the wait panel, painted while the statement
// runs, under the hourglass; both are gone afterwards.
TEST_F(RollScreen, TheWaitPanelShowsWhileTheListAndTheRollsAreRead)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the list", [&] { s->Data_Query(); }},
        {"the rolls of a machine", [&] { s->sbRollGrid_Load(1, 1); }},
    };
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        PanelWatch watch(s->xPanel3);
        run();
        EXPECT_EQ(watch.seen(), "painted yes, under the hourglass yes, after: hidden yes, hourglass no");
    }
}

// The shift of a shipped roll changed in its combo (left by Tab as often as by the mouse): the
// choice goes back at once, the refusal follows once the change is handled.
TEST_F(RollScreen, AComboRefusalFollowsTheChange)
{
    s->sbRollGrid_Load(1, 1);
    boxes();
    const int row = rowOf("03");
    s->SS->SetText(3, row, "야");
    s->SS_Change(3, row);
    EXPECT_EQ(s->SS->GetText(3, row) + s->SS->GetText(2, row), "주D");
    EXPECT_TRUE(boxes().isEmpty());
    QApplication::processEvents();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("출고된 단번으로 수정이 불가")) << shown[0];
    EXPECT_EQ(s->SS->GetText(0, row), "");
}

// A shift or room name typed into its list cell is taken only when it names an item of the list:
// another text shows again the item the code holds, and the roll keeps its shift and room.
TEST_F(RollScreen, AShiftOrRoomTypedThatNamesNoItemIsNotTaken)
{
    s->sbRollGrid_Load(1, 1);
    const int row = rowOf("01");
    const struct {
        int col;
        const char* typed;
        const char* shown; // the name cell and its code after the change
        const char* state;
    } cases[] = {
        {30, "1", "검사1실|01", ""},
        {30, "", "검사1실|01", ""},
        {30, "검사1실", "검사1실|01", "U"},
        {3, "x", "주|D", ""},
        {3, "야", "야|N", "U"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.col));
        s->SS->SetText(0, row, "");
        s->SS->SetText(c.col, row, c.typed);
        s->SS_Change(c.col, row);
        EXPECT_EQ(s->SS->GetText(c.col, row) + "|" + s->SS->GetText(c.col == 30 ? 29 : 2, row), c.shown);
        EXPECT_EQ(s->SS->GetText(0, row), c.state);
    }
}

TEST_F(RollScreen, NothingToSave)
{
    s->sbRollGrid_Load(1, 1);
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"저장|저장할 내용이 없거나 중량 또는 LOT NO가 입력되지 않았습니다."});
}

// A weight below 0 typed by the superuser working in Vietnamese: the save's box names the row, the
// roll and the weight in Vietnamese, under the standard title of that language, and writes nothing.
TEST_F(RollScreen, AWeightBelowZeroIsRefusedInTheWorkLanguage)
{
    platform::Settings::setOverride("system/superuser", "ADMIN");
    gsUserCode = "ADMIN";
    numbertest::WorkLanguage vietnamese("1");
    s->sbRollGrid_Load(1, 1);
    const int row = rowOf("01");
    ASSERT_GT(row, 0);
    s->SS->SetText(12, row, "-3");
    s->SS_Change(12, row);
    s->SS->noteUserEdit();
    boxes();
    const QStringList before = rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{gsMsgSaveWord() + "|"
                                   + QString("Dòng %1 mã cuộn K001-26121401: Trọng lượng '-3.00' không phải là số từ 0 đến "
                                             "9,999.99.")
                                         .arg(row)});
    EXPECT_EQ(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM"), before);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The date window comes before everything else of the save: a day outside it is refused by the
// window's message alone, nothing stamped or asked; a date that is none is named, not passed over.
TEST_F(RollScreen, TheDateWindowComesFirst)
{
    s->sbRollGrid_Load(1, 1);
    ASSERT_TRUE(type(12, rowOf("01"), "30"));
    gsUserCode = "CLERK";
    s->NOWDate->setText("2026/12/01");
    boxes();
    s->Data_Save();
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n');
    EXPECT_TRUE(shown[0].contains("과거 데이터는 수정할 수 없습니다.")) << shown[0];
    EXPECT_EQ(one("SELECT WEIGHT FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121401'"), "21.5");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A roll brought in without RPM or inspection room, its weight corrected: the refusal names what
// the roll lacks, not the weight and lot it has.
TEST_F(RollScreen, TheRefusalNamesTheMissingField)
{
    const struct {
        const char* lacking;
        const char* message;
    } cases[] = {
        {"RPM = NULL", "저장할 내용이 없거나 RPM이 입력되지 않았습니다."},
        {"IPT_CODE = NULL", "저장할 내용이 없거나 검단실이 입력되지 않았습니다."},
        {"RPM = NULL, IPT_CODE = NULL", "저장할 내용이 없거나 RPM 또는 검단실이 입력되지 않았습니다."},
        {"LOT_NO = NULL", "저장할 내용이 없거나 중량 또는 LOT NO가 입력되지 않았습니다."},
        {"LOT_NO = NULL, RPM = NULL", "저장할 내용이 없거나 LOT NO 또는 RPM이 입력되지 않았습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        ASSERT_TRUE(exec("UPDATE MK_DAYMAKE SET LOT_NO = 'L-1', RPM = 24, IPT_CODE = '01' WHERE ROLL_NUM = 'K001-26121401'"));
        ASSERT_TRUE(exec(QString("UPDATE MK_DAYMAKE SET %1 WHERE ROLL_NUM = 'K001-26121401'").arg(c.lacking)));
        if (s->fnHasUnsavedInput()) dialogs.answerMessage(platform::ID_YES, "추가 또는 수정작업이 존재합니다.");
        s->sbRollGrid_Load(1, 1);
        ASSERT_TRUE(type(12, rowOf("01"), "30"));
        boxes();
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList{QString("저장|") + c.message});
        EXPECT_EQ(one("SELECT WEIGHT FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121401'"), "21.5");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

} // namespace
} // namespace productiontest
