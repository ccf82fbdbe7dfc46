// KNTI0301 and KNTQ0309 driven as a clerk drives them: the screen's set-up in both languages, a
// changeover typed, looked up, saved and signed off, the date changed with rows unsaved, a refused
// delete, the stoppage minutes, and the maintenance history's views, total and date check, its
// worker and machine erased as the user erases them.
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/tab_control.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "production/production_fixture.h"
#include "production/schedule/KNTI0301.h"
#include "production/schedule/KNTQ0309.h"

namespace productiontest {
namespace {

class ScheduleScreen : public ProductionTest {
public:
    ScheduleScreen()
    {
        for (QDate d(2026, 12, 1); d <= QDate(2027, 1, 31); d = d.addDays(1))
            exec(QString("INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU) VALUES ('%1', '%2')")
                     .arg(d.toString("yyyy/MM/dd"), d.dayOfWeek() == 7 ? "1" : "0"));
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) VALUES ('TESTER', '김생산', '0', '30', '0')");
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', '가나상사', 'Y', 'Y')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000001', 'ST-1', 'N')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000002', 'ST-2', 'N')");
        exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES ('30', '30', '00', '정기정비', 'Bao tri')");
        exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES ('30', '30', '05', '고장', 'Hong may')");
        orderRow("2026/12/14", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
        exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, CHIM_SU = 24, LOT_NO = 'L-1'");
    }
    ~ScheduleScreen() override { gsWorkGubn.clear(); }

    // A changeover typed on row 1 of SS: the machine looked up, the work after filled in.
    void typeChangeover(KNTI0301* s)
    {
        s->SS->SetText(3, 1, "K001");
        s->sbSS_FindMachine(1);
        s->SS->SetText(16, 1, "0101");
        s->SS->SetText(17, 1, "가나상사");
        s->SS->SetText(18, 1, "ST-2");
        s->SS->SetText(34, 1, "2612000002");
        s->SS->SetText(35, 1, "1");
        s->SS->SetText(25, 1, "2");
        s->SS->SetText(28, 1, "L-2");
        s->SS->Change(28, 1);
    }
};

TEST_F(ScheduleScreen, OpensForTodayInEitherLanguage)
{
    auto* s = open<KNTI0301>("KNTI0301");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NOWDate->Text(), "2026/12/14");
    EXPECT_TRUE(s->Option1->Value());
    EXPECT_EQ(s->CBOFT_NAME->ListIndex(), 0);
    for (fpSpread* g : {s->SS, s->SS1, s->SS2}) EXPECT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(s->SS->MaxCols(), 42);
    EXPECT_EQ(s->SS1->MaxCols(), 45);
    EXPECT_EQ(s->SSTab1->TabCaption(2), "3. 호기별 정비 및 정지시간");
    EXPECT_EQ(s->SS2->GetText(5, 0), "정지시간(분)");
    s->Unload();

    gsWorkGubn = "1";
    auto* v = open<KNTI0301>("KNTI0301");
    EXPECT_EQ(v->SSTab1->TabCaption(2), "3. Thoi gian dung va sua chua theo tung may");
    EXPECT_EQ(v->SS2->GetText(3, 0), "So may");
    EXPECT_EQ(v->SS2->GetText(10, 0), "Nguoi thuc hien");
    EXPECT_EQ(v->SSTab1->TabCaption(0), "1. 본작업 스케줄");
    v->SS2->Col = 7;
    v->SS2->Row = 1;
    EXPECT_TRUE(v->SS2->TypeComboBoxList().startsWith("Bao tri")) << v->SS2->TypeComboBoxList();
}

// Machines, style numbers and lots are typed as the keys' own letters and digits: once the screen
// is let in, each of its grids taking the focus is kept out of the input method.
TEST_F(ScheduleScreen, TheGridsAreTypedPastTheInputMethod)
{
    auto* s = open<KNTI0301>("KNTI0301");
    ASSERT_NE(s, nullptr);
    // The style and lot after the change, the machines of the sample runs and of the stoppages.
    const std::pair<fpSpread*, int> cells[] = {{s->SS, 18}, {s->SS, 28}, {s->SS1, 3}, {s->SS2, 3}};
    for (const auto& [g, col] : cells) {
        SCOPED_TRACE(g->objectName().toStdString() + " " + std::to_string(col));
        g->SetActiveCell(col, 1);
        auto* view = g->findChild<QTableView*>(); // the grid's own widget takes the focus
        ASSERT_NE(view, nullptr);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(view, &in);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(view, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    }
}

// Once the rights check has let the screen in, the first status panel says what the title
// routine says of every screen, in the work language.
TEST_F(ScheduleScreen, TheStatusLineIsTheTitleRoutines)
{
    const struct {
        const char* language;
        const char* line;
    } cases[] = {{"0", "작업스케줄 등록 화면 입니다!"}, {"1", "Day la man hinh 작업스케줄 등록!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        gsWorkGubn = c.language;
        auto* s = open<KNTI0301>("KNTI0301");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(statusLine(), QString::fromUtf8(c.line));
        s->Unload();
    }
}

TEST_F(ScheduleScreen, AChangeoverIsLookedUpSavedAndSignedOff)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    // The machine's last order brings the work before the change.
    EXPECT_EQ(s->SS->GetText(2, 1), "0001");
    EXPECT_EQ(s->SS->GetText(4, 1), "0101");
    EXPECT_EQ(s->SS->GetText(6, 1), "ST-1");
    EXPECT_EQ(s->SS->GetText(15, 1), "L-1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_EQ(one("SELECT SERL, PO_NO1, PO_NO2, LOT_NO2, NAME_NO2 FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'"),
              "1|2612000001|2612000002|L-2|2");
    EXPECT_EQ(s->SS->GetText(1, 1), "1") << "read again after the save";
    EXPECT_EQ(s->Mode, "조회");
    // The save applied the change to the day's order.
    EXPECT_EQ(one("SELECT PO_NO, NAME_NO, LOT_NO FROM MK_DAY_ORDER"), "2612000002|2|L-2");

    // Production signs off: written at once.
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->SS->SetActiveCell(39, 1);
    s->sbSignOff(*s->SS, 39, 1, "1", false);
    EXPECT_EQ(s->SS->GetText(39, 1), "김생산");
    EXPECT_EQ(one("SELECT EMP_PROD FROM MK_NEW_SCHEDULE"), "TESTER");
    // The sales sign-off is not his: nothing changes, no message.
    s->sbSignOff(*s->SS, 37, 1, "2", false);
    EXPECT_EQ(s->SS->GetText(37, 1), "");
    // A save now finds the signed row unchanged and writes nothing.
    const QString stamp = one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_NEW_SCHEDULE");
    exec("UPDATE MK_NEW_SCHEDULE SET NOTE2 = '다른 PC'");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_EQ(one("SELECT NOTE2 FROM MK_NEW_SCHEDULE"), "다른 PC");
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
    (void)stamp;
}

// On a saved row a sign-off (or its removal) that the save right, the date window, the question
// or the write refuses leaves the two cells as they were: the table keeps the stored sign-off.
TEST_F(ScheduleScreen, ARefusedSignOffLeavesTheCellsAsTheyWere)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(1, 1), "1");
    const struct {
        const char* what;
        bool signedBefore; // his own sign-off stands, and is taken back
        std::function<void()> before, after;
        int answer; // the question's answer; -1: not asked
        const char* stored;
    } cases[] = {
        {"the question answered No", false, {}, {}, platform::ID_NO, ""},
        {"another user's sign-off stored meanwhile", false, [&] { exec("UPDATE MK_NEW_SCHEDULE SET EMP_PROD = 'OTHER'"); },
         [&] { exec("UPDATE MK_NEW_SCHEDULE SET EMP_PROD = NULL"); }, platform::ID_YES, "OTHER"},
        {"the save right withdrawn", false, [&] { exec("UPDATE TCFPMS SET PMS_SAVE = '0' WHERE PRG_CODE = 'KNTI0301'"); },
         [&] { exec("UPDATE TCFPMS SET PMS_SAVE = '1' WHERE PRG_CODE = 'KNTI0301'"); }, -1, ""},
        {"the schedule day out of the entry window", false, [&] { s->GridDate = "2026/10/01"; },
         [&] { s->GridDate = "2026/12/14"; }, -1, ""},
        {"his own sign-off taken back, answered No", true, {}, {}, platform::ID_NO, "TESTER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.signedBefore) {
            dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
            s->sbSignOff(*s->SS, 39, 1, "1", false);
            ASSERT_EQ(one("SELECT ISNULL(EMP_PROD, '') FROM MK_NEW_SCHEDULE"), "TESTER");
        }
        const QString code = s->SS->GetText(38, 1), name = s->SS->GetText(39, 1);
        if (c.before) c.before();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "자료를 저장하시겠습니까?");
        s->sbSignOff(*s->SS, 39, 1, "1", c.signedBefore);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        EXPECT_EQ(s->SS->GetText(38, 1), code);
        EXPECT_EQ(s->SS->GetText(39, 1), name);
        EXPECT_EQ(one("SELECT ISNULL(EMP_PROD, '') FROM MK_NEW_SCHEDULE"), c.stored);
        if (c.after) c.after();
        exec("UPDATE MK_NEW_SCHEDULE SET EMP_PROD = NULL");
        s->SS->SetText(38, 1, "");
        s->SS->SetText(39, 1, "");
    }
}

// A sign-off taken by a key (Enter to sign, Delete to take it back) asks its question once the
// key is handled, not inside it.
TEST_F(ScheduleScreen, ASignOffByAKeyAsksAfterTheKey)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(1, 1), "1");
    const std::pair<int, const char*> keys[] = {{vbKeyReturn, "TESTER"}, {vbKeyDelete, ""}};
    for (const auto& [pressed, stored] : keys) {
        SCOPED_TRACE(pressed);
        s->SS->SetActiveCell(39, 1);
        const int shown = int(dialogs.shown().size());
        int key = pressed;
        s->SS->KeyDown(key, 0);
        EXPECT_EQ(int(dialogs.shown().size()), shown) << "nothing asked inside the key";
        dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
        QApplication::processEvents();
        EXPECT_EQ(one("SELECT ISNULL(EMP_PROD, '') FROM MK_NEW_SCHEDULE"), stored);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The stoppages' last cell of the last row: Enter appends one empty row, F9 only looks the worker up.
TEST_F(ScheduleScreen, OnlyEnterAppendsAStoppageRow)
{
    auto* s = open<KNTI0301>("KNTI0301");
    s->SSTab1->setTab(2);
    const std::pair<int, int> keys[] = {{vbKeyF9, 1}, {vbKeyReturn, 2}};
    for (const auto& [pressed, rows] : keys) {
        SCOPED_TRACE(pressed);
        s->SS2->SetActiveCell(10, s->SS2->MaxRows());
        dialogs.answerFinder(std::nullopt, "작업자 검색");
        int key = pressed;
        s->SS2->KeyDown(key, 0);
        EXPECT_EQ(s->SS2->MaxRows(), rows);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// Enter fits a stoppage's row to its text in the description only; elsewhere the row keeps its height.
TEST_F(ScheduleScreen, EnterFitsAStoppageRowFromItsDescription)
{
    auto* s = open<KNTI0301>("KNTI0301");
    s->SSTab1->setTab(2);
    const struct {
        int col;
        bool fitted;
    } cases[] = {{5, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        s->SS2->setMaxRows(2);
        s->SS2->SetText(8, 1, "정비 내용\n첫째 줄\n둘째 줄\n셋째 줄");
        s->SS2->setRowHeight(1, 12);
        s->SS2->SetActiveCell(c.col, 1);
        int key = vbKeyReturn;
        s->SS2->KeyDown(key, 0);
        EXPECT_EQ(s->SS2->RowHeight(1) > 12, c.fitted);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The scratch list of the save cannot be filled: the save's own error text, then the database's
// reason, in a plain box without a title of its own; nothing is written.
TEST_F(ScheduleScreen, AFailedScratchListSaysSoWithTheReason)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    ASSERT_TRUE(exec("DROP TABLE MK_SCHEDULE_CNT"));
    boxes();
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    const QString prefix = "|에러발생, 전산팀에 문의 바랍니다\n";
    EXPECT_TRUE(shown.last().startsWith(prefix)) << shown.last();
    EXPECT_TRUE(shown.last().mid(prefix.size()).contains("MK_SCHEDULE_CNT", Qt::CaseInsensitive)) << shown.last();
    EXPECT_EQ(dialogs.shown().last().flags, platform::MB_OK) << "a plain box, no icon";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE"), "0");
}

TEST_F(ScheduleScreen, ChangingTheDateWithUnsavedRowsAsks)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_CANCEL);
    s->NOWDate->setText("2026/12/15");
    EXPECT_EQ(s->NOWDate->Text(), "2026/12/14") << "Cancel puts the date back";
    EXPECT_EQ(s->SS->GetText(2, 1), "0001") << "and keeps the row";
    dialogs.answerMessage(platform::ID_NO);
    s->NOWDate->setText("2026/12/15");
    EXPECT_EQ(s->SS->GetText(2, 1), "");
    EXPECT_EQ(s->GridDate, "2026/12/15");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE"), "0");
}

// Another day whose changeover, sample or stoppage rows fail to be read (a lock not had in time, a
// link lost and found again) is told, and the date box and all three grids stay on the day read
// before: no grid shows the new day beside the others of the old one, under which a save or a
// delete would write it, and no date box shows a day the grids are not of.
TEST_F(ScheduleScreen, ADayThatFailsToBeReadLeavesEveryGridOnTheDayBefore)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(28, 1), "L-2");
    // The next day's changeover on the same machine.
    ASSERT_TRUE(exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, COM_CODE2, PO_NO2, LOT_NO2) "
                     "SELECT '2026/12/15', MACH_CODE, SERL, JOB_GUBUN, COM_CODE2, PO_NO2, 'L-15' FROM MK_NEW_SCHEDULE"));
    const char* reads[] = {"S.COM_CODE1, B1.SNAME, J1.STYLE_NO", "J1.STYLE_NO, S.COM_CODE1, ISNULL(W1.WS_NAME",
                           "S.PO_NO1, S.STOP_TIME, S.STOP_CODE"};
    for (const char* read : reads) {
        SCOPED_TRACE(read);
        ASSERT_EQ(s->NOWDate->Text(), "2026/12/14");
        boxes();
        {
            db::FailNextStatement failing(QString::fromUtf8(read));
            s->NOWDate->setText("2026/12/15");
            EXPECT_TRUE(failing.met());
        }
        EXPECT_EQ(boxes().size(), 1) << "the failed read is told";
        EXPECT_EQ(s->NOWDate->Text() + "|" + s->GridDate, "2026/12/14|2026/12/14");
        EXPECT_EQ(s->SS->GetText(28, 1), "L-2") << "the changeovers of the day shown";
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
    s->NOWDate->setText("2026/12/15");
    EXPECT_EQ(s->SS->GetText(28, 1), "L-15");
}

// A new query of the same day and a click on "1부"/"2부" read the grids again: rows typed and not
// saved are asked about first, once; Cancel keeps them.
TEST_F(ScheduleScreen, AQueryWithUnsavedRowsAsksOnce)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    const struct {
        const char* what;
        std::function<void()> run;
    } reads[] = {{"the query", [&] { s->Data_Query(); }}, {"the other half", [&] { s->Option2->setValue(true); }}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.what);
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        r.run();
        EXPECT_EQ(s->SS->GetText(2, 1), "0001") << "the typed row is kept";
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(2, 1), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The lot finder closed without a choice empties the lot after the change: the row is changed
// from what was read, so a new query asks before it drops it.
TEST_F(ScheduleScreen, ALotEmptiedByTheFinderIsUnsavedInput)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(28, 1), "L-2");
    ASSERT_FALSE(s->fnHasUnsavedInput());
    dialogs.answerFinder(std::nullopt);
    s->sbSS_FindLot(1);
    EXPECT_EQ(s->SS->GetText(28, 1), "");
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
    EXPECT_TRUE(s->fnHasUnsavedInput());
}

// The lot finder given the lot the row already holds, and its pick list closed without a pick,
// changes nothing: the saved row stays unmarked and a new query asks nothing.
TEST_F(ScheduleScreen, TheLotPickedAgainLeavesTheRowSaved)
{
    for (const char* sql : {"INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('2612000002', '0101', 1, 2, 'Y1')",
                            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, PO_NO) VALUES ('I1', '2026/12/01', '0101', '2612000002')",
                            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE) "
                            "VALUES ('I1', '2026/12/01', 'Y1', 1, 'L-2', 'BR', '01', 'A1')",
                            "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, BRAND, "
                            "YARN_KG) VALUES ('B1', '01', 'A1', '0101', '2612000002', 1, 'Y1', 'L-2', 'BR', 20)"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    s->SS->SetText(35, 1, "1"); // the worksheet serial the finder asks for, as a query shows it
    ASSERT_EQ(s->SS->GetText(28, 1), "L-2");
    ASSERT_FALSE(s->fnHasUnsavedInput());
    const QString mark = s->SS->GetText(0, 1);
    dialogs.answerFinder(0);
    dialogs.answerWindow([](QDialog&) {}, QDialog::Rejected);
    s->sbSS_FindLot(1);
    EXPECT_EQ(s->SS->GetText(28, 1), "L-2");
    EXPECT_EQ(s->SS->GetText(0, 1), mark);
    EXPECT_FALSE(s->fnHasUnsavedInput());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(ScheduleScreen, ARefusedDeleteGivesTheMarksBack)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(1, 1), "1");
    // Yarn issued to the work after the change keeps the row.
    exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
         "VALUES ('2612140001', '2026/12/14', '2612000002', '0101', '1', 2, '0001')");
    exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) "
         "VALUES ('2612140001', '2026/12/14', '2612000002', '0101', '0001', 'Y1', 'L-2', '01', 'A1')");
    dialogs.answerMessage(platform::ID_YES, "자료를 삭제하시겠습니까?");
    dialogs.answerMessage(platform::ID_OK, "삭제할 스케줄로 투입된 원사가 있습니다.");
    s->Data_del();
    EXPECT_EQ(s->SS->GetText(0, 1), "") << "not left marked for deletion";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE"), "1");
}

// A delete reads its tab again for the day the grids show and deleted from, as a save does: a day
// half-typed in the date box (no query ran for it) is neither read nor taken for the grids' day.
TEST_F(ScheduleScreen, ADeleteReadsItsTabAgainForTheDayDeletedFrom)
{
    auto* s = open<KNTI0301>("KNTI0301");
    typeChangeover(s);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    ASSERT_EQ(s->SS->GetText(1, 1), "1");
    s->NOWDate->setText("2026/12/1");
    ASSERT_EQ(s->GridDate, "2026/12/14");
    dialogs.answerMessage(platform::ID_YES, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE"), "0");
    EXPECT_EQ(s->GridDate, "2026/12/14") << "the grids stay of the day deleted from";
    EXPECT_EQ(s->NOWDate->Text(), "2026/12/1") << "what the clerk typed stays in the box";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(ScheduleScreen, StopMinutesFollowTheShift)
{
    auto* s = open<KNTI0301>("KNTI0301");
    s->SSTab1->setTab(2);
    s->SS2->SetText(5, 1, "60");
    s->SS2->Change(5, 1);
    EXPECT_EQ(s->SS2->GetText(5, 1), "0");
    EXPECT_TRUE(boxes().isEmpty()) << "no box inside the change: the cell may be left by a key";
    QApplication::processEvents();
    EXPECT_EQ(boxes().value(0), "|주간/야간 구분을 먼저 선택하여 주세요.");
    s->SS2->SetText(4, 1, "주간");
    s->SS2->SetText(5, 1, "661");
    s->SS2->Change(5, 1);
    EXPECT_EQ(s->SS2->GetText(5, 1), "0");
    s->SS2->SetText(5, 1, "660");
    s->SS2->Change(5, 1);
    EXPECT_EQ(s->SS2->GetText(5, 1), "660");
    // A stoppage saved takes its minutes off the shift.
    s->SS2->SetText(3, 1, "K001");
    s->sbSS2_FindMachine(1);
    s->SS2->SetText(5, 1, "100");
    s->SS2->SetText(6, 1, "00");
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    EXPECT_EQ(one("SELECT SERL, JOB_GUBUN, PO_NO1, STOP_TIME FROM MK_NEW_SCHEDULE"), "1|J|D|100");
    EXPECT_EQ(one("SELECT WORK_TIME FROM MK_DAY_ORDER"), "560");
    EXPECT_EQ(s->TXTTOT_STOP->Text(), "100");
}

TEST_F(ScheduleScreen, MaintenanceHistory)
{
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
         "VALUES ('2026/12/14', '0001', 1, 'J', 'D', 100, '00'), ('2026/12/14', '0001', 2, 'J', 'N', 45, '00')");
    auto* q = open<KNTQ0309>("KNTQ0309");
    q->Data_Query();
    EXPECT_EQ(q->SS->MaxRows(), 3);
    EXPECT_EQ(q->SS->GetText(1, 3), "정지시간 계:");
    EXPECT_EQ(q->SS->GetText(7, 3), "145");
    q->OPTSTYLE[2]->setValue(true); // latest maintenance: every machine in use
    EXPECT_FALSE(q->cbo_mstopNAME->isEnabled());
    EXPECT_EQ(q->SS->MaxRows(), 5);
    EXPECT_EQ(q->SS->GetText(2, 3), "K002");
    EXPECT_EQ(q->SS->GetText(7, 3), "0");
    EXPECT_EQ(q->SS->GetText(7, 5), "145");
    // A period not typed, or no day, is refused in a box the clerk answers with its one button
    // (OK), in every view; the grid stays as it was.
    const struct {
        const char *from, *to;
    } bad[] = {{"2026/13/01", "2026/12/14"}, {"", "2026/12/14"}, {"2026/12/01", ""}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::string(b.from) + " ~ " + b.to);
        q->cFromDate->setText(b.from);
        q->cToDate->setText(b.to);
        std::vector<BoxSeen> seen;
        answerBox(dialogs, 1, &seen);
        q->Data_Query();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "조회일자 확인");
        EXPECT_EQ(seen[0].buttons, QList<int>({0})) << "OK alone";
        EXPECT_TRUE(seen[0].lines.join('|').startsWith("일자가 입력되지 않았거나, 잘못 입력되었습니다.")) << seen[0].lines.join('|').toStdString();
        EXPECT_EQ(q->SS->MaxRows(), 5) << "a bad date leaves the grid";
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
}

// A history that cannot be read (its table gone) is told in one box with the database's reason,
// in every view, and the grid keeps what it showed (the rows of the query before, or the empty row
// a view's switch left) with the conditions as they were: a query that ended without a word left
// the last answer standing as if it were the new one.
TEST_F(ScheduleScreen, AHistoryThatCannotBeReadIsToldAndKeepsTheRows)
{
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
         "VALUES ('2026/12/14', '0001', 1, 'J', 'D', 100, '00'), ('2026/12/14', '0001', 2, 'J', 'N', 45, '00')");
    auto* q = open<KNTQ0309>("KNTQ0309");
    q->Data_Query();
    ASSERT_EQ(q->SS->MaxRows(), 3);
    ASSERT_TRUE(exec("DROP TABLE MK_NEW_SCHEDULE"));
    const struct {
        int view;
        int rows;        // the grid's rows before the failed query
        const char* cell; // and its column 7 on the last row
    } cases[] = {{0, 3, "145"}, {1, 1, ""}, {2, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        if (c.view) q->OPTSTYLE[c.view]->setValue(true);
        ASSERT_EQ(q->SS->MaxRows(), c.rows);
        boxes();
        q->Data_Query();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join(", ").toStdString();
        EXPECT_TRUE(shown[0].contains("MK_NEW_SCHEDULE", Qt::CaseInsensitive)) << shown[0].toStdString();
        EXPECT_EQ(q->SS->MaxRows(), c.rows) << "the grid keeps what it showed";
        EXPECT_EQ(q->SS->GetText(7, c.rows), c.cell);
        EXPECT_EQ(q->cFromDate->Text(), "2026/12/14");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The period reads as one: the "~" and the To date follow the From date at the width of the
// stop-reason list under them, however wide the screen.
TEST_F(ScheduleScreen, MaintenanceHistoryPeriodStandsTogether)
{
    auto* q = open<KNTQ0309>("KNTQ0309");
    q->window()->show();
    q->show();
    for (const int width : {1000, 1600}) {
        q->resize(width, 700);
        QApplication::processEvents();
        auto* tilde = q->findChild<QLabel*>("Label1");
        ASSERT_TRUE(tilde);
        const int fromEnd = q->cFromDate->x() + q->cFromDate->width();
        EXPECT_GT(tilde->x(), fromEnd - 1) << width;
        EXPECT_LT(q->cToDate->x() - fromEnd, 60) << width << ": the To date stands just past the \"~\"";
    }
}

// A worker or machine chosen and then erased: the hidden code goes with its name, so the next query
// lists every worker's (every machine's) stops again.
TEST_F(ScheduleScreen, AnErasedWorkerOrMachineNoLongerFiltersTheHistory)
{
    exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김정비', '0', '3011'), "
         "('W2', '박정비', '0', '3012')");
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE, MANAGER) "
         "VALUES ('2026/12/14', '0001', 1, 'J', 'D', 100, '00', 'W1'), ('2026/12/14', '0002', 1, 'J', 'N', 45, '05', 'W2')");
    auto* q = open<KNTQ0309>("KNTQ0309");
    const auto workers = [q] {
        QStringList out;
        for (int r = 1; r < q->SS->MaxRows(); ++r) out << q->SS->GetText(9, r);
        return out.join(",");
    };
    struct Case {
        const char* pair;
        cText* name;
        cText* code;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {"worker", q->TXTWORK_NAME, q->TXTMANAGER, "박정비", "박정비"},
        {"machine", q->TXTMACH_NAME, q->TXTMACH_CODE, "K001", "김정비"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        c.name->setText(QString::fromUtf8(c.typed));
        int enter = vbKeyReturn;
        c.name->KeyDown(enter, 0);
        ASSERT_FALSE(c.code->Text().trimmed().isEmpty()) << "the name found its code";
        q->Data_Query();
        EXPECT_EQ(workers(), QString::fromUtf8(c.chosen));
        // Erased as the user erases it, and the query run straight away (no Enter, the box not left).
        c.name->setFocus();
        c.name->selectAll();
        QTest::keyClick(c.name, Qt::Key_Backspace);
        EXPECT_TRUE(c.name->Text().isEmpty());
        EXPECT_TRUE(c.code->Text().isEmpty()) << "the hidden code went with its name";
        q->Data_Query();
        EXPECT_EQ(workers(), QString::fromUtf8("김정비,박정비"));
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The worker and machine boxes of the maintenance history: the finder asked for by F9 or the find
// button and closed without a choice leaves the typed name as it was (its code stays empty); a name
// that Enter finds nowhere is emptied once its narrowed finder is closed.
TEST_F(ScheduleScreen, AHistoryFinderClosedWithoutAChoiceKeepsWhatWasTyped)
{
    auto* q = open<KNTQ0309>("KNTQ0309");
    enum How { F9, Button, Enter };
    const struct {
        const char* what;
        cText* name;
        cText* code;
        How how;
        const char* after;
    } cases[] = {
        {"worker F9", q->TXTWORK_NAME, q->TXTMANAGER, F9, "없는이름"},
        {"worker button", q->TXTWORK_NAME, q->TXTMANAGER, Button, "없는이름"},
        {"worker Enter", q->TXTWORK_NAME, q->TXTMANAGER, Enter, ""},
        {"machine F9", q->TXTMACH_NAME, q->TXTMACH_CODE, F9, "없는이름"},
        {"machine button", q->TXTMACH_NAME, q->TXTMACH_CODE, Button, "없는이름"},
        {"machine Enter", q->TXTMACH_NAME, q->TXTMACH_CODE, Enter, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.code->setText({});
        c.name->setText(QString::fromUtf8("없는이름"));
        const qsizetype shown = dialogs.shown().size();
        dialogs.answerFinder(std::nullopt);
        int key = c.how == Enter ? vbKeyReturn : vbKeyF9;
        if (c.how == Button) c.name->FindRequest();
        else c.name->KeyDown(key, 0);
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << "one finder";
        EXPECT_EQ(c.name->Text(), QString::fromUtf8(c.after));
        EXPECT_EQ(c.code->Text(), QString());
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A part of a name typed into a grid's machine, customer or worker cell finds the one row that
// holds it as typed ("%", "_", "[", a backslash, a quote), filled in without a finder; as
// wildcards the text would match several rows and open the finder instead.
TEST_F(ScheduleScreen, TheGridLookUpsFindTypedCharactersAsTyped)
{
    const char* names[][2] = {{"1", "%"}, {"2", "_"}, {"3", "[1]"}, {"4", "\\"}, {"5", "'"}, {"6", "X"}};
    for (const auto& [n, part] : names) {
        // a "1" in each, which a "[1]" taken as a set would find (a machine's name has five places)
        const QString name = fnSqlQuote(QString::fromUtf8(n) + QString::fromUtf8(part) + QStringLiteral("1"));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M00%1', '%2', '01', 'Y')").arg(n, name)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('090%1', '%2', 'Y', 'Y')").arg(n, name)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W%1', '%2', '0', '3011')").arg(n, name)));
    }
    auto* s = open<KNTI0301>("KNTI0301");
    for (const auto& [n, part] : names) {
        SCOPED_TRACE(part);
        const QString typed = QString::fromUtf8(part);
        // the look-ups' own finders (a customer found goes on to its styles' finder)
        const auto finders = [&] {
            return std::count_if(dialogs.shown().begin(), dialogs.shown().end(), [](const platform::ShownDialog& d) {
                return d.title == "호기 검색" || d.title == "거래처 검색" || d.title == "작업자 검색";
            });
        };
        const auto before = finders();
        s->SS1->SetText(3, 1, typed);
        s->sbSS1_FindMachine(1);
        EXPECT_EQ(s->SS1->GetText(2, 1), QStringLiteral("M00") + n) << "machine";
        s->SS2->SetText(10, 1, typed);
        s->sbSS2_FindWorker(1);
        EXPECT_EQ(s->SS2->GetText(9, 1), QStringLiteral("W") + n) << "worker";
        s->sbSS_FindCustomer(1, typed);
        EXPECT_EQ(s->SS->GetText(16, 1), QStringLiteral("090") + n) << "customer";
        EXPECT_EQ(finders(), before) << "no finder";
        for (fpSpread* g : {s->SS, s->SS1, s->SS2})
            for (int c = 1; c <= g->MaxCols(); ++c) g->SetText(c, 1, QString());
    }
}

// The history's Excel button tells each outcome in its own boxes: nothing listed, a name left
// empty, and the path written to.
TEST_F(ScheduleScreen, MaintenanceHistoryExportBoxes)
{
    auto* q = open<KNTQ0309>("KNTQ0309");
    QTemporaryDir dir;
    const QString file = dir.filePath("history.xlsx");
    q->CMD_EXCEL_Click();
    EXPECT_EQ(boxes(), QStringList{"내보내기|조회된 데이타가 없습니다.     "}) << "nothing listed";
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
         "VALUES ('2026/12/14', '0001', 1, 'J', 'D', 100, '00')");
    q->Data_Query();
    struct Case {
        const char* what;
        QString answer;
        QString box;
    } cases[] = {
        {"empty name", dir.path() + "/", "저장오류|작업을 취소하셨습니다.     "},
        {"written", file, "저장성공|아래 경로로 저장하였습니다.     \r\n\r\n경로 : " + file + "     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answerSave(c.answer, "엑셀로 내보내기");
        q->CMD_EXCEL_Click();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(c.box)) << shown[0].toStdString();
    }
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
} // namespace productiontest
