// The roll inspection entry: its two grid layouts, the roll lookup of a scanned or typed label,
// the line states and totals, the query conditions, the save and the delete through the
// inspection writer, the condition lookups and the navigator.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <functional>
#include <thread>

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "number_refusal.h"
#include "controls/grid_test_util.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/navigator/cond_panel.h"
#include "controls/widget_props.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/inspections/KNTI0510.h"
#include "fabric/inspections/inspection_save.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/nav_widgets.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

const QString kInspectionToday = "2026/06/15";

class Knti0510Test : public ::testing::Test {
protected:
    void SetUp() override { open({}); }
    void open(const QString& workGubn)
    {
        if (s) s->Unload();
        s = nullptr;
        shell.reset();
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER", workGubn, true);
        dialogs.setAnswerOkBoxes(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'가나상사', 'Y', 'Y'), "
            "('0102', N'다라상사', 'Y', 'Y')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, EMP_FNAME, USE_OX, TEAM_CODE) VALUES "
            "('E01', N'김검단', 'Kim Kiem', '0', '2051'), ('E02', N'박검단', 'Pak Kiem', '0', '2053'), "
            "('E03', N'김퇴사', 'Kim Nghi', '1', '2051'), ('E04', N'최검단', 'Choi Kiem', '0', '2051')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('01', N'1검단실'), ('02', N'2검단실'), ('05', N'외부')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0102', 'P000000002', 'ST-2', 'N'), ('0101', 'P000000003', 'ST-OLD', 'Y')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
            "('2026/06/14', 'M01', 'D', 1, '0101', 'P000000001', 1, 1), ('2026/06/14', 'M02', 'D', 1, '0102', 'P000000002', 1, 1)",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, CUT_CNT, WEIGHT, BAD_KG, "
            "CHK_STATUS, CHULHA_STATUS) VALUES "
            "('2026/06/14', 'M01', 1, 'D', 'M01260614D01', 'L1', 2, 20.5, 0.5, 'N', 'N'), "
            "('2026/06/14', 'M01', 1, 'D', 'M01260614D02', 'L1', 1, 21, 0, 'N', 'N'), "
            "('2026/06/14', 'M01', 1, 'D', 'M01260614D003', 'L1', 0, 22, 0, 'N', 'N'), "
            "('2026/06/14', 'M02', 1, 'D', 'M02260614D01', 'L7', 0, 19, 0, 'N', 'N'), "
            "('2026/06/14', 'M01', 1, 'D', 'HAND0614M0107', 'L1', 0, 18.25, 0, 'N', 'N'), "
            "('2026/06/14', 'M01', 1, 'D', 'M01260614D009', 'L1', 0, 5, 0, 'M', 'N')",
            // M01260614D003 shipped on an invoice.
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INS_DATE, INS_SCODE) VALUES "
            "('2026/06', 'S1', '000001', '2026/06/14', GETDATE(), 'TESTER')",
            "INSERT INTO MK_CHULHA_MAXNUM (CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES ('2026/06', 'S1', '000001')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_COM, "
            "CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2026/06', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '0101', '2026/06/14', 1, 22)",
            "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) VALUES "
            "('2026/06', 'S1', '000001', 0, 1, 'M01260614D003', 22, 0)",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI0510");
        s = static_cast<KNTI0510*>(fnScreenLoad("KNTI0510"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
    }
    void TearDown() override
    {
        if (s) s->Unload();
        s = nullptr;
        shell.reset();
        platform::Clock::reset();
    }
    fpSpread& ss() { return *s->SSNav.SS; }
    fpSpread& sum() { return *s->SSNav.SS_SUM; }
    QString one(const QString& sql)
    {
        db::DbSession& d = shell->session();
        if (!d.OpenResult(sql) || d.EOF()) return "<none>";
        QStringList f;
        for (int i = 0; i < d.FieldCount(); ++i) f << d.GData(i);
        d.MClose();
        return f.join('|');
    }
    QStringList messages()
    {
        QStringList out;
        for (int i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox)
                out << dialogs.shown()[i].title + "|" + dialogs.shown()[i].text;
        seen = dialogs.shown().size();
        return out;
    }
    // A key the grid's handlers see at the active cell.
    void key(int code)
    {
        int k = code;
        s->SS_KeyDown(k, 0);
        k = code;
        s->SS_KeyUp(k, 0);
    }
    // The roll typed or scanned into line `row` and Enter.
    void scan(int row, const QString& roll)
    {
        ss().SetActiveCell(KNTI0510::kColRoll, row);
        ss().SetText(KNTI0510::kColRoll, row, roll);
        ss().EditChange(KNTI0510::kColRoll, row);
        key(vbKeyReturn);
    }
    // A value typed into a cell, as the user's edit marks it.
    void type(int col, int row, const QString& text)
    {
        ss().SetActiveCell(col, row);
        ss().SetText(col, row, text);
        ss().EditChange(col, row);
        ss().noteUserEdit();
        int k = '1';
        s->SS_KeyUp(k, 0);
    }
    void checker(const QString& code)
    {
        s->TxtChecker->setText(code);
        s->sbCheckerCode_Enter();
    }
    void query()
    {
        s->Data_Query();
    }
    // Lines of the grid as "state|roll".
    QStringList lines()
    {
        QStringList out;
        for (int r = 1; r <= ss().MaxRows(); ++r) out << ss().GetText(0, r).trimmed() + "|" + ss().GetText(1, r).trimmed();
        return out;
    }
    // The next box of the screen's own (1 OK, 3 Yes, 4 No).
    void answer(long press) { answerBox(dialogs, press, &boxes); }
    // The boxes answered since the last call, as "title|line|line".
    QStringList boxTexts()
    {
        QStringList out;
        for (std::size_t i = boxesSeen; i < boxes.size(); ++i) out << (QStringList{boxes[i].title} + boxes[i].lines).join('|');
        boxesSeen = boxes.size();
        return out;
    }
    // The save, its question answered Yes and the boxes after it as `then` says.
    void save(std::initializer_list<long> then = {})
    {
        answer(3);
        for (long press : then) answer(press);
        s->Data_Save();
    }

    // What the area's checks find in the database (knt-admin check DB fabric).
    QStringList findings()
    {
        QStringList out;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(shell->session(), &found, &error)) << check.name << ": " << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI0510* s = nullptr;
    int seen = 0;
    std::vector<BoxSeen> boxes;
    std::size_t boxesSeen = 0;
};

// The inspections of today by E01 in room 01: M01...D01 with 1.5 + 2 kg and 3 pieces, M01...D02 clean.
class Knti0510Stored : public Knti0510Test {
protected:
    void SetUp() override
    {
        Knti0510Test::SetUp();
        ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                                "IPT_CODE, BF_OTHER, BP_YARN, BF_HN, BF_BG, G_HN, INS_DATE, INS_SCODE) VALUES "
                                "('M01260614D01', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'L1', 'E01', '01', 1.5, 2, 0.25, 0.5, 3, "
                                "GETDATE(), 'TESTER'), "
                                "('M01260614D02', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'L1', 'E01', '01', 0, 0, 0, 0, 0, GETDATE(), "
                                "'TESTER'), "
                                "('M02260614D01', '2026/06/15', '2026/06/14', 'M02', 1, 'D', 'L7', 'E02', '02', 0, 1, 0, 0, 0, GETDATE(), "
                                "'TESTER')"));
    }
};

TEST_F(Knti0510Test, LayoutsInBothLanguages)
{
    struct Case {
        QString workGubn;
        bool vietnamese;
        QStringList captions;             // room, checker, date, customer, style, roll
        QStringList headers;              // columns 1, 8, 9: both rows alike
        QString group10, cause10, group26, cause26;
    };
    const Case cases[] = {
        {"", false, {"검단실", "검단사", "검단일자", "거래처명", "STYLE NO", "단번"}, {"단번", "검단량", "불량(kg)"},
         "불 량 (Kg)", "속실불량", "정 단 (EA)", "빵구"},
        {"1", true, {"KCS", "nguoi kiem vai", "ngay kiem vai", "khach hang", "Style", "cuon so"},
         {"cuon so", "so luong vai kiem", "Hang loi(kg)"}, "Hang loi (Kg)", "Kim trong", "Chinh pham (EA)", "Lung lo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workGubn.toStdString());
        open(c.workGubn);
        EXPECT_EQ(s->Chk_lang->Value(), c.vietnamese ? 1 : 0);
        EXPECT_EQ(QStringList({s->SSPanel3->Caption(), s->SSPanel26->Caption(), s->lTitle6->Caption(), s->lTitle13->Caption(),
                               s->lTitle1->Caption(), s->lTitle11->Caption()}),
                  c.captions);
        const int h1 = ss::SpreadHeader, h2 = ss::SpreadHeader + 1;
        int k = 0;
        for (int col : {1, 8, 9}) {
            EXPECT_EQ(ss().GetText(col, h1), c.headers[k]);
            EXPECT_EQ(ss().GetText(col, h2), c.headers[k++]);
        }
        EXPECT_EQ(ss().GetText(10, h1), c.group10);
        EXPECT_EQ(ss().GetText(10, h2), c.cause10);
        EXPECT_EQ(ss().GetText(25, h1), c.group10);
        EXPECT_EQ(ss().GetText(26, h1), c.group26);
        EXPECT_EQ(ss().GetText(26, h2), c.cause26);
        EXPECT_EQ(ss().GetText(7, h1), "컷트수");
        EXPECT_EQ(ss().GetText(36, h1), "비고");
        EXPECT_EQ(ss().GetText(6, h1), "LOT NO");
        for (int col = 1; col <= KNTI0510::kCols; ++col) {
            ss().Col = col;
            EXPECT_EQ(ss().ColHidden(), (col >= 2 && col <= 5) || col == 7) << col;
        }
        ss().Col = KNTI0510::kColLot;
        ss().Row = 1;
        EXPECT_EQ(ss().Lock(), !c.vietnamese);
        ss().Col = KNTI0510::kFirstDefect;
        EXPECT_FALSE(ss().Lock());
        EXPECT_EQ(sum().MaxRows(), 1);
        EXPECT_EQ(sum().GetText(10, 1), "");
        EXPECT_EQ(ss().MaxRows(), 1);
    }
    // Switching the language keeps the lines and relabels; "001" writes no heading; every call
    // leaves the second heading row 26.187 high.
    ss().SetText(1, 1, "M01260614D01");
    s->Chk_lang->setValue(0);
    EXPECT_EQ(ss().GetText(1, ss::SpreadHeader), "단번");
    EXPECT_EQ(ss().GetText(1, 1), "M01260614D01");
    ss().SetText(1, ss::SpreadHeader, "X");
    for (const char* options : {"001", "101", "111"}) {
        ss().setRowHeight(ss::SpreadHeader + 1, 5);
        s->sbSS_HeaderLang(options);
        EXPECT_DOUBLE_EQ(ss().RowHeight(ss::SpreadHeader + 1), 26.187) << options;
        if (QString(options) != "111") { EXPECT_EQ(ss().GetText(1, ss::SpreadHeader), "X") << options; }
    }
    EXPECT_EQ(ss().GetText(1, ss::SpreadHeader), "단번");
    // The ribbons fold and unfold the conditions at once.
    const int open = controls::twipsTop(s->xPanel2);
    s->toggles->optTOP_UpDown_Click(1);
    EXPECT_FALSE(s->toggles->shown());
    EXPECT_EQ(controls::twipsTop(s->xPanel2), 45);
    s->toggles->optTOP_UpDown_Click(0);
    EXPECT_EQ(controls::twipsTop(s->xPanel2), open);
}

TEST_F(Knti0510Test, RollLookupOfALabelOrATypedNumber)
{
    struct Case {
        QString typed;
        QString lot, weight; // empty: no roll
        QString message;
    };
    const Case cases[] = {
        {"M01260614D01", "L1", "20.50", {}},
        {"m01260614d02", "L1", "21.00", {}}, // a label read in small letters is the same roll
        {"HAND0614M0107", "L1", "18.25", {}},
        {"M01260614D99", {}, {}, "단번오류|M01260614D99 는 생산되지 않은 단번입니다."},
        {"07", {}, {}, "단번오류|07 는 생산되지 않은 단번입니다."}, // a line's two-digit number names no roll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The line held another roll before: nothing of it may stay.
        scan(1, "M02260614D01");
        ASSERT_EQ(ss().GetText(KNTI0510::kColLot, 1), "L7");
        messages();
        scan(1, c.typed);
        EXPECT_EQ(ss().GetText(KNTI0510::kColLot, 1), c.lot);
        EXPECT_EQ(ss().GetText(KNTI0510::kColWeight, 1), c.weight);
        EXPECT_EQ(ss().GetText(KNTI0510::kColJob, 1), c.lot.isEmpty() ? "" : "2026/06/14");
        EXPECT_EQ(ss().ActiveCol(), KNTI0510::kFirstDefect);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(ss().GetText(0, 1), "I");
    }
    // A merged roll is found, and refused by the save.
    scan(1, "M01260614D009");
    EXPECT_EQ(ss().GetText(KNTI0510::kColLot, 1), "L1");
}

// A roll number cut at both ends reads as another roll: the roll and lot columns are as wide as
// their widest text after the lookup, after the query and after the screen is resized, however
// little room the sheet fit gives them.
TEST_F(Knti0510Stored, RollAndLotShownWhole)
{
    s->cboIPT->setListIndex(0);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a 13-character label scanned", [&] { scan(1, "HAND0614M0107"); }},
        {"the day queried", [&] { query(); }},
        {"the screen narrowed", [&] { s->resize(s->width() - 300, s->height()); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        ASSERT_FALSE(ss().GetText(KNTI0510::kColRoll, 1).isEmpty());
        for (int c : {KNTI0510::kColRoll, KNTI0510::kColLot}) {
            EXPECT_GE(ss().ColWidth(c), ss().MaxTextColWidth(c)) << c;
            EXPECT_EQ(sum().ColWidth(c), ss().ColWidth(c)) << c;
        }
    }
}

TEST_F(Knti0510Test, LineTotalAndColumnTotals)
{
    scan(1, "M01260614D01");
    type(10, 1, "1.5");
    type(12, 1, "2");
    EXPECT_EQ(ss().GetText(KNTI0510::kColBad, 1), "3.50");
    type(13, 1, ".");
    EXPECT_EQ(ss().GetText(KNTI0510::kColBad, 1), "3.50");
    // A second line typed by Enter on the last cell.
    ss().SetActiveCell(KNTI0510::kColNote, 1);
    key(vbKeyReturn);
    ASSERT_EQ(ss().MaxRows(), 2);
    EXPECT_EQ(ss().GetText(0, 2), "I");
    EXPECT_EQ(ss().ActiveCol(), KNTI0510::kColRoll);
    scan(2, "M01260614D02");
    type(10, 2, "1000");
    type(26, 2, "1234");
    const std::pair<int, QString> totals[] = {{8, "41.50"}, {9, "1,003.50"}, {10, "1,001.50"}, {12, "2.00"}, {11, "0.00"}, {26, "1,234"}, {27, "0"}};
    for (const auto& [col, text] : totals) EXPECT_EQ(sum().GetText(col, 1), text) << col;
}

TEST_F(Knti0510Stored, LineStates)
{
    s->cboIPT->setListIndex(0);
    query();
    ASSERT_EQ(lines(), QStringList({"|M01260614D01", "|M01260614D02"}));
    EXPECT_EQ(s->mMode, "조회");
    EXPECT_EQ(s->gRowCount, 2);
    // Stored values: the older cause added into its current one, zeros shown empty.
    EXPECT_EQ(ss().GetText(15, 1), "0.75");
    EXPECT_EQ(ss().GetText(11, 1), "");
    EXPECT_EQ(ss().GetText(26, 1), "3");

    type(10, 1, "2");                              // a loaded line edited
    EXPECT_EQ(ss().GetText(0, 1), "U");
    ss().SetActiveCell(1, 2);
    key(vbKeyInsert);                              // a line inserted above the second
    EXPECT_EQ(lines(), QStringList({"U|M01260614D01", "I|", "|M01260614D02"}));
    type(10, 3, "1");                              // the stored line moved below gRowCount stays stored
    EXPECT_EQ(ss().GetText(0, 3), "U");
    type(10, 2, "1");
    EXPECT_EQ(ss().GetText(0, 2), "I");
    s->SS_Click(0, 3);                             // a row header clicked: "D", kept when edited
    EXPECT_EQ(ss().GetText(0, 3), "D");
    type(11, 3, "1");
    EXPECT_EQ(ss().GetText(0, 3), "D");
    s->SS_Click(0, 3);                             // clicked again: its number, as the grid numbers it
    EXPECT_EQ(ss().GetText(0, 3), "");
    s->SS_Click(0, 2);                             // a new line is never marked "D"
    EXPECT_EQ(ss().GetText(0, 2), "I");
    // Delete clears the cell and marks the line, so the clear is saved.
    s->SS_Click(0, 3);
    s->SS_Click(0, 3);
    ss().SetActiveCell(26, 1);
    key(vbKeyDelete);
    EXPECT_EQ(ss().GetText(26, 1), "");

    // Nothing marks a line before a query.
    s->sbMarkSaved();
    answer(3);
    s->Data_Insert();
    EXPECT_EQ(boxTexts(), QStringList({"초기화를 확인합니다.|입력된 조회조건 및 조회된 데이타를 모두|초기화 하시겠습니까?|초기화를 원하시면 예 버튼을 누르십시오."}));
    EXPECT_EQ(s->mMode, "추가");
    s->SS_Click(0, 1);
    EXPECT_EQ(ss().GetText(0, 1), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The reset and the query over typed input ask the unsaved-input question alone; its No empties
// the screen, or lists the date again, without the reset question or "다시 조회" after it.
TEST_F(Knti0510Stored, ResetOverTypedInputAsksOneQuestion)
{
    const struct {
        const char* what;
        void (KNTI0510::*run)();
        const char *mode, *after; // the mode after it, the line's mark after it
        bool noBox;               // not even the query's progress box
    } cases[] = {
        {"reset", &KNTI0510::Data_Insert, "추가", "", true},
        {"query", &KNTI0510::Data_Query, "조회", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        query();
        ASSERT_EQ(s->mMode, "조회");
        type(10, 1, "1");
        messages();
        boxTexts();
        dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
        (s->*c.run)();
        EXPECT_EQ(messages().size(), 1) << "the unsaved-input question";
        const QStringList after = boxTexts();
        if (c.noBox) {
            EXPECT_EQ(after, QStringList()) << "no reset question after it";
        }
        for (const QString& b : after)
            EXPECT_TRUE(!b.startsWith("초기화를") && !b.startsWith("조회 확인")) << "no question after it: " << b.toStdString();
        EXPECT_EQ(s->mMode, c.mode);
        EXPECT_EQ(ss().GetText(0, 1), c.after) << "the typed mark gone";
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// A check date that is no day is told before anything is asked: over typed lines the clerk is
// not asked to save or drop them for a query that cannot run, and the lines stay as typed.
TEST_F(Knti0510Stored, ABadDateIsToldBeforeTheUnsavedQuestion)
{
    query();
    ASSERT_EQ(s->mMode, "조회");
    type(10, 1, "1");
    s->TXTPO_NO->setText("P000000001");
    for (const char* date : {"", "2026/02/30"}) {
        SCOPED_TRACE(date);
        s->DATCheck_Date->setText(date);
        messages();
        boxTexts();
        answer(1);
        query();
        EXPECT_EQ(messages(), QStringList()) << "no unsaved-input question";
        const QStringList told = boxTexts();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("조회일자 확인|")) << told[0].toStdString();
        EXPECT_EQ(ss().GetText(0, 1), "U");
        EXPECT_EQ(ss().GetText(10, 1), "1.00");
        EXPECT_EQ(s->mMode, "조회");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0510Stored, HeadingClickSortsAllButTheLastLine)
{
    s->Check1->setValue(1);
    query();
    ASSERT_EQ(ss().MaxRows(), 3);
    type(10, 1, "1"); // D01 marked "U" moves with its line
    s->SS_Click(1, 0);
    EXPECT_EQ(lines(), QStringList({"|M01260614D02", "U|M01260614D01", "|M02260614D01"}));
    s->SS_Click(1, 0);
    EXPECT_EQ(lines(), QStringList({"U|M01260614D01", "|M01260614D02", "|M02260614D01"}));
}

// The direction turns at every heading click, also where the grid had too few lines to sort:
// the clerk's clicks go descending, ascending, descending whatever the grid held at each.
TEST_F(Knti0510Stored, EveryHeadingClickTurnsTheDirection)
{
    const struct {
        const char* what;
        int rows; // lines the grid holds at the click (the last one never moves)
        int after;
        QStringList order; // the lines after the click, where there are some to sort
    } clicks[] = {
        {"one empty line", 1, 1, {}},
        {"a line and the last", 2, 0, {}},
        {"three lines: descending", 3, 1, {"|M01260614D02", "|M01260614D01", "|M02260614D01"}},
        {"three lines: ascending", 3, 0, {"|M01260614D01", "|M01260614D02", "|M02260614D01"}},
    };
    s->Check1->setValue(1);
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        if (c.rows == 3 && ss().MaxRows() != 3) query();
        else if (c.rows < 3) ss().setMaxRows(c.rows);
        ASSERT_EQ(ss().MaxRows(), c.rows);
        s->SS_Click(1, 0);
        EXPECT_EQ(s->mSortOrder, c.after);
        if (!c.order.isEmpty()) EXPECT_EQ(lines(), c.order);
    }
}

TEST_F(Knti0510Stored, QueryConditions)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        QStringList rolls;
    };
    const Case cases[] = {
        {"date and room 01", [] {}, {"M01260614D01", "M01260614D02"}},
        {"전체보기", [this] { s->Check1->setValue(1); }, {"M01260614D01", "M01260614D02", "M02260614D01"}},
        {"room 02",
         [this] {
             s->Check1->setValue(0);
             s->cboIPT1->setListIndex(1);
         },
         {"M02260614D01"}},
        {"style with its customer",
         [this] {
             s->Check1->setValue(1);
             s->TxtCust_CODE->setText("0102");
             s->TXTPO_NO->setText("P000000002");
         },
         {"M02260614D01"}},
        {"a customer alone is no condition",
         [this] {
             s->Check1->setValue(1);
             s->TxtCust_CODE->setText("0102");
         },
         {"M01260614D01", "M01260614D02", "M02260614D01"}},
        {"checker", [this] { s->Check1->setValue(1); checker("E02"); }, {"M02260614D01"}},
        {"roll", [this] { s->TxtRollnum->setText("M01260614D02"); }, {"M01260614D02"}},
        {"another date", [this] { s->DATCheck_Date->setText("2026/06/14"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->sbMarkSaved();
        if (s->mMode == "조회") answer(3);
        s->Data_Insert();
        c.set();
        messages();
        boxTexts();
        if (c.rolls.isEmpty()) answer(1);
        query();
        QStringList rolls;
        for (int r = 1; r <= ss().MaxRows(); ++r)
            if (!ss().GetText(1, r).isEmpty()) rolls << ss().GetText(1, r);
        EXPECT_EQ(rolls, c.rolls);
        if (c.rolls.isEmpty()) {
            EXPECT_EQ(lines(), QStringList({"I|"}));
            EXPECT_EQ(boxTexts(), QStringList({"조회된 데이타가 없습니다.|조회조건을 다시한번 확인하여 주십시오."}));
            EXPECT_EQ(s->mMode, "추가");
        } else {
            EXPECT_EQ(s->mMode, "조회");
        }
    }
    // Neither date nor style; an invalid date.
    s->sbMarkSaved();
    s->Data_Insert();
    s->DATCheck_Date->setText("");
    messages();
    query();
    EXPECT_EQ(messages(), QStringList({"검단일자, 스타일번호 불명확|검단일 또는 스타일번호가 제대로 입력되지 않았습니다.."}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A list that cannot be read (the machine orders renamed away under the screen) is told in the
// standard error box and leaves the lines listed before as they stood, still "조회".
TEST_F(Knti0510Stored, AnUnreadableListKeepsTheLinesListed)
{
    query();
    ASSERT_EQ(lines(), QStringList({"|M01260614D01", "|M01260614D02"}));
    const auto rename = [&](const char* from, const char* to) {
        shell->session().connection()->execNative(std::string("ALTER TABLE ") + from + " RENAME TO " + to);
    };
    messages();
    boxTexts();
    answer(3);
    rename("MK_DAY_ORDER", "MK_DAY_ORDER_GONE");
    query();
    rename("MK_DAY_ORDER_GONE", "MK_DAY_ORDER");
    EXPECT_EQ(boxTexts(), QStringList({"조회 확인|조회된 데이타가 있습니다.|다시 조회를 하시겠습니까?"}));
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(gsMsgTitle() + "|")) << shown.first().toStdString();
    EXPECT_EQ(lines(), QStringList({"|M01260614D01", "|M01260614D02"}));
    EXPECT_EQ(s->mMode, "조회");
    EXPECT_EQ(sum().GetText(KNTI0510::kFirstDefect, 1), "1.50");
}

TEST_F(Knti0510Test, SaveWritesTheLinesAndTheFlags)
{
    checker("E01");
    EXPECT_EQ(s->TxtEmp_KName->Text(), "Kim Kiem");
    scan(1, "M01260614D01");
    type(10, 1, "1.5");
    type(12, 1, "2");
    type(26, 1, "3");
    type(KNTI0510::kColNote, 1, "구멍");
    ss().SetActiveCell(KNTI0510::kColNote, 1);
    key(vbKeyReturn);
    scan(2, "HAND0614M0107");
    save({1});
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(one("SELECT ROLL_NUM, CHECKER, IPT_CODE, BF_OTHER, BP_YARN, G_HN, BAD_TOT, ROLL_NOTE FROM MK_CHECK ORDER BY ROLL_NUM"),
              "HAND0614M0107|E01|01|0|0|0|0|");
    EXPECT_EQ(one("SELECT BAD_TOT, ROLL_NOTE FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'"), "3.5|구멍");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS = 'Y'"), "2");
    EXPECT_EQ(boxTexts(), QStringList({"저장 확인|" + gsMsgSaveAsk(), "저장 확인|2건의 자료를 저장하였습니다.     "}));
    // The save queried again: the lines are stored ones now.
    EXPECT_EQ(s->mMode, "조회");
    EXPECT_EQ(lines(), QStringList({"|HAND0614M0107", "|M01260614D01"}));
    // A change of a stored line.
    type(12, 2, "4");
    answer(3);
    answer(1);
    s->Data_Save();
    EXPECT_EQ(boxTexts().last(), "저장 확인|1건의 자료를 저장하였습니다.     ") << "listed again unasked";
    EXPECT_EQ(one("SELECT BP_YARN, BAD_TOT, UP_SCODE FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'"), "4|5.5|TESTER");
    // The query information under the totals; the ledgers as the checks want them.
    EXPECT_TRUE(s->SSNav.Tips[0]->TipText().startsWith("기준일자 : 2026/06/15")) << s->SSNav.Tips[0]->TipText().toStdString();
    EXPECT_EQ(findings(), QStringList());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A save over listed lines lists them again as its own, unasked: a "다시 조회" question there, answered
// No, left the lines just stored marked, and saving them again was refused as a second inspection.
TEST_F(Knti0510Stored, ASaveOverListedLinesListsThemAgainUnasked)
{
    checker("E01");
    s->cboIPT->setListIndex(0);
    query();
    ASSERT_EQ(lines(), QStringList({"|M01260614D01", "|M01260614D02"}));
    type(12, 1, "4");                              // a stored line changed
    ss().SetActiveCell(1, 2);
    key(vbKeyInsert);                              // and a new one
    scan(2, "HAND0614M0107");
    ASSERT_EQ(lines(), QStringList({"U|M01260614D01", "I|HAND0614M0107", "|M01260614D02"}));
    boxTexts();
    save({1});
    EXPECT_EQ(boxTexts(), QStringList({"저장 확인|" + gsMsgSaveAsk(), "저장 확인|2건의 자료를 저장하였습니다.     "}));
    EXPECT_EQ(lines(), QStringList({"|HAND0614M0107", "|M01260614D01", "|M01260614D02"})) << "the lines read as stored";
    save({1});
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(boxTexts(), QStringList({"저장 확인|" + gsMsgSaveAsk(), "저장 확인|저장할 자료가 없습니다.     "}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE CHECK_DATE = '2026/06/15'"), "4");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A roll the roll correction added by hand is numbered with a dash (machine, "-", the day, a
// sequence): typed key by key into the roll cell, every character stays, Enter finds the roll and
// its inspection is saved under that number.
TEST_F(Knti0510Test, AHandAddedRollTypedKeyByKeyIsInspected)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, CUT_CNT, WEIGHT, "
                            "BAD_KG, CHK_STATUS, CHULHA_STATUS) VALUES ('2026/06/14', 'M01', 1, 'D', '1-26061401', 'L1', 0, 17.5, "
                            "0, 'N', 'N'), ('2026/06/14', 'M01', 1, 'D', 'A1/2(B).3', 'L1', 0, 16, 0, 'N', 'N')"));
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    checker("E01");
    const struct {
        int row;
        const char* typed;
        const char* stored;
    } cases[] = {{1, "a1/2(b).3", "A1/2(B).3"}, {1, "1-26061401", "1-26061401"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (&c != cases) {
            gridtest::clickCell(ss(), KNTI0510::kColRoll, 1);
            gridtest::key(ss(), Qt::Key_Insert); // a line for the next roll, above the first
        }
        gridtest::clickCell(ss(), KNTI0510::kColRoll, c.row);
        messages();
        gridtest::type(ss(), QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages(), QStringList()) << "no key refused";
        gridtest::key(ss(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages(), QStringList()) << "the roll is found";
        EXPECT_EQ(ss().GetText(KNTI0510::kColRoll, c.row), QString::fromLatin1(c.stored));
        EXPECT_EQ(ss().GetText(KNTI0510::kColLot, c.row), "L1");
    }
    save({1});
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM IN ('1-26061401', 'A1/2(B).3') AND CHECKER = 'E01'"), "2");
    EXPECT_EQ(one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = '1-26061401'"), "Y");
}

TEST_F(Knti0510Test, BadInputIsRefusedAndNothingStored)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        QString message;
        bool asks = true; // the save question comes before the refusal
    };
    const Case cases[] = {
        {"no checker", [this] { s->TxtChecker->setText(""); }, "검단사 불명확|검단사가 제대로 입력되지 않았습니다..", false},
        {"empty date", [this] { s->DATCheck_Date->setText(""); }, "검단일자 불명확|검단일이 제대로 입력되지 않았습니다..", false},
        {"a count above 32767", [this] { type(27, 1, "40000"); }, "M01260614D01: 정단 수는 0부터 32767까지의 정수입니다: 40,000"},
        {"an unknown roll typed without its lookup", [this] { type(1, 2, "X0000000000"); }, "단번오류|X0000000000 는 생산되지 않은 단번입니다."},
        {"a shipped roll", [this] { scan(2, "M01260614D003"); }, "단번오류|M01260614D003 는 이미 출고된 단번 입니다."},
        {"a merged roll", [this] { scan(2, "M01260614D009"); }, "단번오류|M01260614D009 는 이미 병합된 단번 입니다."},
        {"one roll twice", [this] { scan(2, "M01260614D01"); }, "단번오류|M01260614D01 는 2026/06/15 에 이미 검단된 단번입니다."},
        {"tomorrow", [this] { s->DATCheck_Date->setText("2026/06/16"); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->sbMarkSaved();
        s->Data_Insert();
        checker("E01");
        scan(1, "M01260614D01");
        ss().setMaxRows(2);
        c.set();
        messages();
        if (c.asks) answer(3);
        s->Data_Save();
        const QStringList shown = messages();
        ASSERT_FALSE(shown.isEmpty());
        if (!c.message.isEmpty()) { EXPECT_TRUE(shown.last().endsWith(c.message)) << shown.join(" / ").toStdString(); }
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "0");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS = 'Y'"), "0");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0510Stored, DeleteOneInspection)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, CHECKER, IPT_CODE, "
                            "INS_DATE) VALUES ('M01260614D01', '2026/06/14', '2026/06/14', 'M01', 1, 'D', 'E01', '01', GETDATE())"));
    // Without a query, or without a roll number, nothing is deleted.
    s->TxtRollnum->setText("M01260614D01");
    s->Data_del();
    EXPECT_EQ(messages(), QStringList({"자료 오류|삭제할 데이터가 없습니다."}));
    s->Check1->setValue(1);
    query();
    s->TxtRollnum->setText("");
    s->Data_del();
    EXPECT_EQ(messages(), QStringList({"삭제 오류|단번 입력 후 삭제 하시기 바랍니다."}));

    // Inspected on two dates: deleting today's leaves the roll inspected.
    s->TxtRollnum->setText("M01260614D01");
    answer(3);
    answer(1);
    answer(3);
    answer(1); // queried again by the roll box: nothing of that roll left today
    s->Data_del();
    EXPECT_EQ(boxTexts(), QStringList({"삭제 확인|" + gsMsg(1), "삭제 확인|" + gsMsg(2),
                                       "조회 확인|조회된 데이타가 있습니다.|다시 조회를 하시겠습니까?",
                                       "조회된 데이타가 없습니다.|조회조건을 다시한번 확인하여 주십시오."}));
    EXPECT_EQ(one("SELECT CHECK_DATE FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'"), "2026/06/14");
    EXPECT_EQ(one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = 'M01260614D01'"), "Y");
    // The last inspection of a roll: back to "N".
    s->TxtRollnum->setText("");
    query();
    s->TxtRollnum->setText("M01260614D02");
    answer(3);
    answer(1);
    answer(3);
    answer(1);
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D02'"), "0");
    EXPECT_EQ(one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = 'M01260614D02'"), "N");
    EXPECT_EQ(findings(), QStringList());
    // A roll shipped since is refused.
    ASSERT_TRUE(shell->exec("UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = 'M02260614D01'"));
    s->TxtRollnum->setText("");
    query();
    s->TxtRollnum->setText("M02260614D01");
    messages();
    answer(3);
    s->Data_del();
    EXPECT_EQ(messages(), QStringList({"단번오류|M02260614D01 는 이미 출고된 단번 입니다."}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = 'M02260614D01'"), "1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A save or delete over an empty check date says why, before the date window, which refuses such
// a date without a word.
TEST_F(Knti0510Stored, AnEmptyCheckDateIsToldBySaveAndDelete)
{
    s->TxtRollnum->setText("M01260614D01");
    s->DATCheck_Date->setText("");
    messages();
    for (const auto& run : std::vector<std::function<void()>>{[this] { s->Data_Save(); }, [this] { s->Data_del(); }}) {
        run();
        EXPECT_EQ(messages(), QStringList({"검단일자 불명확|검단일이 제대로 입력되지 않았습니다.."}));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'"), "1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A delete refused for want of a roll number leaves the focus in the roll box, not in the grid the
// query left it in.
TEST_F(Knti0510Stored, ADeleteWithoutARollPutsTheFocusInTheRollBox)
{
    s->Check1->setValue(1);
    query();
    s->TxtRollnum->setText("");
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    const auto inRollBox = [this] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == s->TxtRollnum || s->TxtRollnum->isAncestorOf(f));
    };
    ASSERT_FALSE(inRollBox());
    s->Data_del();
    EXPECT_EQ(messages(), QStringList({"삭제 오류|단번 입력 후 삭제 하시기 바랍니다."}));
    QApplication::processEvents();
    EXPECT_TRUE(inRollBox());
}

// The screen's own boxes in the work language: a delete of a roll not inspected on the date, and
// the graph menu without a pair of columns to offer.
TEST_F(Knti0510Stored, ItsOwnBoxesSpeakTheWorkLanguage)
{
    for (const auto& [language, nothing, noPair] :
         {std::tuple{"", "삭제 확인|HAND0614M0107 의 2026/06/15 검단 자료가 없습니다.", "그래프로 볼 수 있는 항목(열) 쌍이 없습니다."},
          std::tuple{"1", "삭제 확인|Không có dữ liệu kiểm vải ngày 2026/06/15 của HAND0614M0107.",
                     "Không có cặp mục (cột) nào để xem dạng biểu đồ."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        s->TxtRollnum->setText("");
        query();
        s->TxtRollnum->setText("HAND0614M0107");
        answer(3);
        answer(1);
        answer(3);
        answer(1);
        boxTexts();
        s->Data_del();
        const QStringList told = boxTexts();
        EXPECT_EQ(told.value(1), QString::fromUtf8(nothing)) << told.join(" / ") << messages().join(" / ");
        messages();
        s->SSNav.cmdSS_MOVE_GRP->MouseDown(vbRightButton, 0, 0, 0);
        EXPECT_EQ(messages(), QStringList({s->Caption() + "|" + QString::fromUtf8(noPair)}));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "3");
}

TEST_F(Knti0510Test, CheckerAndStyleLookups)
{
    // The checker finder lists the in-service checkers of the room's team.
    struct Case {
        int room;
        QStringList codes;
    };
    for (const Case& c : {Case{0, {"E01", "E04"}}, Case{1, {"E02"}}, Case{-1, {"E01", "E02", "E04"}}}) {
        s->cboIPT1->setListIndex(c.room);
        dialogs.answerFinder(std::nullopt);
        s->sbChecker_Find({});
        const platform::ShownDialog& f = dialogs.shown().last();
        QStringList codes;
        for (const QStringList& row : f.rows) codes << row.value(0).trimmed();
        codes.sort();
        EXPECT_EQ(codes, c.codes) << c.room;
    }
    // An exact name of another team is taken; a part opens the finder on names containing it.
    s->cboIPT1->setListIndex(0);
    s->TxtEmp_KName->setText("박검단");
    s->sbChecker_Enter();
    EXPECT_EQ(s->TxtChecker->Text(), "E02");
    s->TxtEmp_KName->setText("검단");
    s->TxtChecker->setText("");
    dialogs.answerFinder(std::nullopt);
    s->sbChecker_Enter();
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2);
    // Typing in the name box empties the code.
    s->TxtChecker->setText("E01");
    int k = 'A';
    s->TxtEmp_KName->KeyDown(k, 0);
    EXPECT_EQ(s->TxtChecker->Text(), "");
    // The style is one of the customer's open styles; another customer empties it.
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText("ST-1");
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001");
    s->TxtCust_CODE->setText("0102");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText("ST-OLD");
    dialogs.answerFinder(std::nullopt);
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A customer chosen in the finder among equal names stays when the box is left (or Enter
// pressed): looked up by its name again it gave way to the first of them, and the query read the
// other customer's styles.
TEST_F(Knti0510Test, ACustomerChosenAmongEqualNamesStands)
{
    ASSERT_TRUE(shell->exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0103', N'다라상사', 'Y', 'Y')"));
    dialogs.answerFinderByCode("0103");
    s->txtCust_NAME->FindRequest();
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0103");
    s->sbCustomer_Lookup();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0103");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Of two open styles of one number, the one chosen in the finder stays on a key that changes no text
// (the Enter that moves on, an arrow): looked up by its number again it gave way to the first, and
// the query read the other's rolls.
TEST_F(Knti0510Test, AStyleChosenAmongEqualNumbersStandsOnEnter)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000000', 'ST-1', 'N')"));
    s->TxtCust_CODE->setText("0101");
    dialogs.answerFinder(1); // the finder shows the number alone: the second ST-1 is the later code
    s->TXTSTYLE_NO->FindRequest();
    ASSERT_EQ(s->TXTPO_NO->Text(), "P000000001");
    // Enter, or an arrow and then leaving the box: keys that change no text.
    for (int key : {vbKeyReturn, vbKeyLeft}) {
        int k = key;
        s->TXTSTYLE_NO->KeyDown(k, 0);
        s->sbStyle_Enter();
        EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001") << key;
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1") << key;
    }
    // A letter typed over it drops the number at once.
    s->TXTSTYLE_NO->setFocus();
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_X);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0510Test, EnterInTheCheckerNameOpensTheRoomsFinder)
{
    // Enter looks the name up and, when no checker is found, offers the in-service checkers of
    // the room's team whose names hold the text; an empty box holds every name, so the inspector
    // picks from the whole team.
    struct Case {
        const char* name;
        int room;
        QStringList codes;
    };
    for (const Case& c : {Case{"", 0, {"E01", "E04"}}, Case{"", -1, {"E01", "E02", "E04"}}, Case{"검", 1, {"E02"}}}) {
        s->cboIPT1->setListIndex(c.room);
        s->TxtEmp_KName->setText(QString::fromUtf8(c.name));
        s->TxtChecker->setText("E01");
        const auto before = dialogs.shown().size();
        dialogs.answerFinder(std::nullopt);
        int k = vbKeyReturn;
        s->TxtEmp_KName->KeyDown(k, 0);
        ASSERT_EQ(dialogs.shown().size(), before + 1) << c.name << c.room;
        const platform::ShownDialog& f = dialogs.shown().last();
        EXPECT_EQ(f.kind, platform::DialogKind::Finder);
        EXPECT_EQ(f.title, "검단사 찾기 ");
        QStringList codes;
        for (const QStringList& row : f.rows) codes << row.value(0).trimmed();
        codes.sort();
        EXPECT_EQ(codes, c.codes) << c.name << c.room;
        EXPECT_EQ(s->TxtChecker->Text(), "");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0510Test, NavigatorAndGraph)
{
    for (int n = 1; n <= 14; ++n) {
        const QString roll = QString("N%1").arg(n, 3, 10, QChar('0'));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, WEIGHT) VALUES "
                                "('2026/06/14', 'M01', 1, 'D', '" + roll + "', 20)"));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, CHECKER, "
                                "IPT_CODE, BP_YARN, INS_DATE) VALUES ('" + roll + "', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'E01', "
                                "'01', " + QString::number(n) + ", GETDATE())"));
    }
    EXPECT_FALSE(s->SSNav.cmdSS_MOVE_1DN->isEnabled());
    s->TxtRollnum->setText("N001");
    query();
    EXPECT_EQ(ss().MaxRows(), 1);
    EXPECT_FALSE(s->SSNav.cmdSS_MOVE_1DN->isEnabled()); // 11 rows or fewer
    s->TxtRollnum->setText("");
    answer(3);
    query();
    ASSERT_EQ(ss().MaxRows(), 14);
    ASSERT_TRUE(s->SSNav.cmdSS_MOVE_1DN->isEnabled());
    QTimer* timer = gfrmMain->timSS_MOVE;
    QTest::mousePress(s->SSNav.cmdSS_MOVE_1DN, Qt::LeftButton);
    EXPECT_EQ(ss().TopRow(), 2);
    EXPECT_EQ(timer->interval(), 450);
    gfrmMain->timSS_MOVE_Timer();
    EXPECT_EQ(timer->interval(), 60);
    EXPECT_EQ(ss().TopRow(), 3);
    QTest::mouseRelease(s->SSNav.cmdSS_MOVE_1DN, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    // The graph: kilograms of "혼사" (column 12) by job date; the right click offers no pair.
    dialogs.answerWindow([](QDialog&) {}, QDialog::Accepted);
    s->SSNav.cmdSS_MOVE_GRP->Click();
    EXPECT_EQ(controls::Tag(s->SSNav.cmdSS_MOVE_GRP), "[1]2,12");
    EXPECT_EQ(dialogs.shown().last().kind, platform::DialogKind::Window);
    s->SSNav.cmdSS_MOVE_GRP->MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_TRUE(messages().last().contains("그래프로 볼 수 있는 항목(열) 쌍이 없습니다."));
}

// The step buttons carry their tooltips beside the strip's balloons.
TEST_F(Knti0510Test, StepButtonTooltips)
{
    const GridNavInfo& nav = s->SSNav;
    EXPECT_EQ(QStringList({nav.cmdSS_MOVE_TOP->toolTip(), nav.cmdSS_MOVE_PUP->toolTip(), nav.cmdSS_MOVE_1UP->toolTip(),
                           nav.cmdSS_MOVE_1DN->toolTip(), nav.cmdSS_MOVE_PDN->toolTip(), nav.cmdSS_MOVE_END->toolTip()}),
              QStringList({" 최 상위로 이동 ", " 1 페이지 위로 이동 ", " 1 라인 위로 이동 ", " 1 라인 아래로 이동 ",
                           " 1 페이지 아래로 이동 ", " 최 하위로 이동 "}));
}

// Two clerks save one roll's inspection of the same day at the same moment: one is stored, the
// other refused naming the roll, and the roll is inspected once.
TEST_F(Knti0510Test, TwoClerksInspectingOneRoll)
{
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        const QString roll = QString("C%1").arg(round, 12, 10, QChar('0'));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, WEIGHT) VALUES "
                                "('2026/06/14', 'M01', 1, 'D', '" + roll + "', 20)"));
        std::shared_ptr<db::Connection> connections[2] = {shell->openWorkstation(), shell->openWorkstation()};
        fabric::InspectionOutcome outs[2];
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                db::DbSession session(connections[w]);
                fabric::InspectionRow row;
                row.state = "I";
                row.rollNum = roll;
                row.jobDate = "2026/06/14";
                row.defects = {QString::number(w + 1)};
                ++ready;
                while (ready < 2) std::this_thread::yield();
                outs[w] = fabric::fnSaveInspections(session, {kInspectionToday, w ? "E02" : "E01", w ? "02" : "01", {row}, "TESTER", false});
            });
        for (std::thread& t : threads) t.join();
        SCOPED_TRACE(roll.toStdString());
        EXPECT_NE(outs[0].ok(), outs[1].ok()) << outs[0].text.toStdString() << " / " << outs[1].text.toStdString();
        const fabric::InspectionOutcome& refused = outs[0].ok() ? outs[1] : outs[0];
        EXPECT_TRUE(refused.text.contains(roll)) << refused.text.toStdString();
        EXPECT_EQ(one("SELECT COUNT(*), MAX(CHK_STATUS) FROM MK_CHECK A INNER JOIN MK_DAYMAKE B ON B.ROLL_NUM = A.ROLL_NUM "
                      "WHERE A.ROLL_NUM = '" + roll + "'"),
                  "1|Y");
    }
}

// A clerk changes a line another clerk deleted meanwhile: refused naming the roll, nothing stored.
TEST_F(Knti0510Stored, ALineChangedElsewhereIsRefused)
{
    s->cboIPT->setListIndex(0);
    checker("E01");
    query();
    type(12, 1, "9");
    ASSERT_TRUE(fabric::fnDeleteInspection(shell->session(), kInspectionToday, "M01260614D01", false).ok());
    save();
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("M01260614D01")) << shown.last().toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'"), "0");
    EXPECT_EQ(ss().GetText(0, 1), "U"); // the grid keeps the line for a new try
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
