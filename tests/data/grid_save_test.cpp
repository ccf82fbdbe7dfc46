// The grid save drivers against the database: each row-state letter's path, the rows they pass
// over, and that a failure on row N names the row and leaves nothing once the caller rolls back.
#include "grid_fixture.h"

#include <sqlite3.h>

#include "app/messages.h"
#include "controls/user_edit.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"

namespace {

using platform::ID_CANCEL;
using platform::ID_OK;

class GridSave : public datatest::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The grid of its own is the terms table of one customer alone.
        ASSERT_TRUE(exec("CREATE TABLE TERMS (SEQ INT NOT NULL PRIMARY KEY, PAY_TERM VARCHAR(10), USE_YN CHAR(1), "
                         "AMOUNT DECIMAL(12,2), INS_SCODE VARCHAR(8), INS_DATE DATETIME, UP_SCODE VARCHAR(8), "
                         "UP_DATE DATETIME)"));
        for (int seq : {1, 2, 3}) {
            ASSERT_TRUE(exec(QString("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM) VALUES ('0001', %1, 'old')").arg(seq)));
            ASSERT_TRUE(exec(QString("INSERT INTO TERMS (SEQ, PAY_TERM) VALUES (%1, 'old')").arg(seq)));
        }
    }

    // A save as the screens run it: the driver inside one transaction, committed or rolled back by
    // its answer, its question asked once no transaction is open. True when it failed.
    bool save(bool gridOnly, int mode = 0, int clearOption = 0)
    {
        db::DbSession db(conn());
        tableName = gridOnly ? "TERMS" : "TST151";
        return !fnSaveInTrans(db, [&] {
            return gridOnly ? fnGridOnlySave("TERMS", columns, grid, db, mode, clearOption)
                            : fnGridSave("TST151", fields, columns, grid, db, mode, clearOption);
        });
    }
    // "seq:pay_term" of every row of the table saved last, in key order.
    QString table()
    {
        db::DbSession s(conn());
        EXPECT_TRUE(s.OpenResult("SELECT SEQ, COALESCE(PAY_TERM, 'null') FROM " + tableName + " ORDER BY SEQ"));
        QStringList rows;
        for (; !s.EOF(); s.MoveNext())
            rows << s.GData(0) + ":" + s.GData(1);
        return rows.join(' ');
    }
    QString failedOn(int row) { return gsMsg(12) + QString("(%1라인)").arg(row); }

    QString tableName;
};

TEST_F(GridSave, EveryLetterTakesItsPath)
{
    row("U", "1", "changed");
    row("D", "2");
    row("I", "5", "new");
    row("I", "3", "was there"); // its keys exist: updated
    row("U", "7", "not there"); // its keys do not exist: inserted
    row("", "", "");            // an empty row
    row("", "4", "untouched");  // no letter: passed over
    dialogs.answerMessage(ID_OK, gsMsg(10));
    EXPECT_FALSE(save(false, 1));
    EXPECT_EQ(status(), gsMsg(11));
    EXPECT_EQ(table(), "1:changed 3:was there 5:new 7:not there");
    EXPECT_EQ(one("SELECT INS_SCODE FROM TST151 WHERE SEQ = 5"), "TESTER");
    EXPECT_EQ(one("SELECT UP_SCODE FROM TST151 WHERE SEQ = 1"), "TESTER");
}

TEST_F(GridSave, AFailureOnRowNNamesTheRowAndTheRollbackUndoesTheRowsBefore)
{
    struct Case {
        const char* what;
        bool gridOnly;
        std::function<void(GridSave&)> rows;
        int failingRow;
    };
    const Case cases[] = {
        {"a half-filled row", false,
         [](GridSave& t) {
             t.row("I", "8", "a");
             t.row("U", "1", "b");
             t.row("", "", "no key");
         },
         3},
        {"a flagged half-filled row of a grid of its own", true,
         [](GridSave& t) {
             t.row("D", "1");
             t.row("", "", "skipped");
             t.row("U", "", "refused");
         },
         3},
        {"a statement the table refuses", true,
         [](GridSave& t) {
             t.row("U", "2", "b");
             t.row("I", "1", "duplicate");
         },
         2},
        {"a value too long for its column", false,
         [](GridSave& t) {
             t.row("U", "1", "ok");
             t.row("U", "2", "열글자넘는지급조건");
         },
         2},
    };
    for (const Case& c : cases) {
        grid.setMaxRows(0);
        c.rows(*this);
        EXPECT_TRUE(save(c.gridOnly)) << c.what;
        EXPECT_EQ(status(), failedOn(c.failingRow)) << c.what;
        EXPECT_EQ(table(), "1:old 2:old 3:old") << c.what;
    }
    // Each refusal says why in a box, naming the column by its caption; a VARCHAR column counts bytes.
    // A row meeting a stored key says what and why, and on which line.
    EXPECT_EQ(boxes(), (QStringList{"자료에러|순번 항목이 비어 있어 저장할 수 없습니다. (3라인)",
                                    "자료에러|순번 항목이 비어 있어 저장할 수 없습니다. (3라인)",
                                    "저장실패|자료: 이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 "
                                    "주십시오. (2라인)",
                                    "자료에러|조건 항목의 길이가 너무 깁니다. (최대 10바이트, 입력 18바이트) (2라인)"
                                    "\n열글자넘는지급조건"}));
}

// The status line that names the failed row is one language with its message.
TEST_F(GridSave, TheFailedRowIsNamedInTheWorkLanguage)
{
    const struct {
        const char* gubn;
        const char* status;
    } cases[] = {{"0", "자료가 저장되지 않았습니다.(2라인)"}, {"1", "Du lieu chua duoc luu.(dong 2)"}};
    for (const auto& c : cases) {
        gsWorkGubn = QString::fromLatin1(c.gubn);
        sbMessages_Init(gsWorkGubn);
        grid.setMaxRows(0);
        row("U", "1", "ok");
        row("I", "", "no key");
        EXPECT_TRUE(save(true)) << c.gubn;
        EXPECT_EQ(status(), QString::fromUtf8(c.status));
    }
    gsWorkGubn.clear();
    sbMessages_Init({});
}

// The boxes of a row that cannot be saved speak the work language too; the caption is the grid's.
TEST_F(GridSave, TheRefusalBoxesAreInTheWorkLanguage)
{
    const struct {
        const char* gubn;
        const char* missing;
        const char* tooLong;
    } cases[] = {
        {"0", "자료에러|순번 항목이 비어 있어 저장할 수 없습니다. (2라인)",
         "자료에러|조건 항목의 길이가 너무 깁니다. (최대 10바이트, 입력 18바이트) (2라인)\n열글자넘는지급조건"},
        {"1", "자료에러|Mục 순번 đang trống nên không lưu được. (dòng 2)",
         "자료에러|Mục 조건 quá dài. (tối đa 10 byte, đã nhập 18 byte) (dòng 2)\n열글자넘는지급조건"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gubn);
        gsWorkGubn = QString::fromLatin1(c.gubn);
        sbMessages_Init(gsWorkGubn);
        for (const auto& [second, expected] : {std::pair{"no key", c.missing}, {"열글자넘는지급조건", c.tooLong}}) {
            grid.setMaxRows(0);
            row("U", "1", "ok");
            if (QString(second) == "no key")
                row("I", "", second);
            else
                row("U", "2", QString::fromUtf8(second));
            const int before = boxes().size();
            EXPECT_TRUE(save(true));
            EXPECT_EQ(boxes().mid(before), QStringList{QString::fromUtf8(expected)});
        }
    }
    gsWorkGubn.clear();
    sbMessages_Init({});
}

// What cannot be saved as typed is said before the user is asked to save: no question, then
// the refusal.
TEST_F(GridSave, RowsThatCannotBeSavedAreRefusedBeforeTheQuestion)
{
    struct Case {
        QString typed, box; // the second row's text, and the refusal naming its column's header
    };
    const Case cases[] = {
        {"열글자넘는지급조건", "자료에러|조건 항목의 길이가 너무 깁니다. (최대 10바이트, 입력 18바이트) (2라인)\n열글자넘는지급조건"},
        {QStringLiteral("a") + QChar(u'\x01'), "자료에러|조건 (2라인): " + controls::fnControlCharMessage(gsWorkGubn)},
    };
    for (const Case& c : cases)
        for (bool gridOnly : {false, true}) {
            grid.setMaxRows(0);
            row("U", "1", "ok");
            row("U", "2", c.typed);
            const int before = boxes().size();
            EXPECT_TRUE(save(gridOnly, 1)) << gridOnly;
            EXPECT_EQ(boxes().mid(before), QStringList{c.box}) << gridOnly;
            EXPECT_EQ(status(), failedOn(2));
            EXPECT_EQ(table(), "1:old 2:old 3:old");
        }
}

// A row added and deleted again before the save is marked "D" but never reached the table: its
// delete finds nothing, which is what the user asked for, and the rest of the grid is saved.
TEST_F(GridSave, ARowDeletedBeforeItWasEverSavedIsNoFailure)
{
    for (bool gridOnly : {false, true}) {
        grid.setMaxRows(0);
        row("D", "3");
        row("D", "6");
        row("I", "7", "new");
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        EXPECT_EQ(status(), gsMsg(11)) << gridOnly;
        EXPECT_EQ(table(), "1:old 2:old 7:new") << gridOnly; // each run saves a table of its own
    }
}

// A line typed with the key of a stored line (refused at the save as stored already) and removed
// again leaves the stored record the grid still shows, deleted or cleared, on either driver and
// backend; a stored line removed itself still goes.
TEST_F(GridSave, ALineTakenBackLeavesTheStoredLineOfItsKey)
{
    struct Case {
        bool gridOnly;
        int clearOption;
        const char* stored; // the letter of the stored line 2
        const char* after;
    };
    const Case cases[] = {
        {false, 0, "", "1:old 2:old 3:old"}, {true, 0, "", "1:old 2:old 3:old"},
        {true, 1, "", "1:old 2:old 3:old"},  {false, 0, "D", "1:old 3:old"},
        {true, 0, "D", "1:old 3:old"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM TST151") && exec("DELETE FROM TERMS"));
        for (int seq : {1, 2, 3}) {
            ASSERT_TRUE(exec(QString("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM) VALUES ('0001', %1, 'old')").arg(seq)));
            ASSERT_TRUE(exec(QString("INSERT INTO TERMS (SEQ, PAY_TERM) VALUES (%1, 'old')").arg(seq)));
        }
        grid.setMaxRows(0);
        row("", "1", "old");
        row(c.stored, "2", "old");
        row("", "3", "old");
        row("D", "2", "old");
        EXPECT_FALSE(save(c.gridOnly, 0, c.clearOption)) << c.gridOnly << c.clearOption << c.stored;
        EXPECT_EQ(status(), gsMsg(11)) << c.gridOnly << c.clearOption << c.stored;
        EXPECT_EQ(table(), c.after) << c.gridOnly << c.clearOption << c.stored;
    }
}

// A line without its key that the clerk deleted again (one an Enter appended, with what the
// screen filled in) names no stored row: it goes with nothing to run, on either driver.
TEST_F(GridSave, ADeletedLineWithoutItsKeyIsPassedOver)
{
    for (bool gridOnly : {false, true}) {
        grid.setMaxRows(0);
        row("I", "7", "new");
        row("D", "", "filled in");
        const int before = boxes().size();
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        EXPECT_EQ(boxes().mid(before), QStringList{}) << gridOnly;
        EXPECT_EQ(status(), gsMsg(11)) << gridOnly;
        EXPECT_EQ(table(), "1:old 2:old 3:old 7:new") << gridOnly;
    }
}

// A grid of its own that found nothing offers one empty line; what is typed there is marked "U"
// though it was never stored, and the save adds it.
TEST_F(GridSave, ARowTypedIntoTheOfferedLineIsAdded)
{
    row("U", "7", "typed");
    row("U", "2", "changed");
    EXPECT_FALSE(save(true));
    EXPECT_EQ(status(), gsMsg(11));
    EXPECT_EQ(table(), "1:old 2:changed 3:old 7:typed");
}

// A code deleted on one line and typed again on a line above it ends as typed: the deletes run
// first, so the new row is not updated and then deleted.
TEST_F(GridSave, ACodeDeletedAndTypedAgainAboveItIsStoredAsTyped)
{
    for (bool gridOnly : {false, true}) {
        grid.setMaxRows(0);
        row("I", "2", "retyped");
        row("D", "2");
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        EXPECT_EQ(table(), "1:old 2:retyped 3:old") << gridOnly;
    }
}

// On a grid whose new rows are new codes, a row typed in (or a read row whose code was typed over)
// whose keys are stored is refused before the question, naming its code and line, and nothing is
// written; a read row is updated, a new code inserted, and a code deleted and typed again stored as
// typed.
TEST_F(GridSave, ANewRowOverAStoredCodeIsRefusedWhereNewRowsAreNew)
{
    struct Line {
        const char* letter;
        const char* seq;
        const char* payTerm;
        const char* readSeq; // the code the fill read into the line; nullptr: typed in
    };
    const struct {
        const char* what;
        std::vector<Line> lines;
        const char* box; // "" when saved
        const char* table;
    } cases[] = {
        {"a new line with a stored code", {{"I", "2", "new", nullptr}},
         "자료에러|순번 2: 이미 저장되어 있어 새로 추가할 수 없습니다. 다시 조회하여 확인하거나 다른 코드를 입력하여 주십시오. (1라인)",
         "1:old 2:old 3:old"},
        {"a line typed into the offered line with a stored code", {{"U", "1", "changed", "1"}, {"U", "3", "typed", nullptr}},
         "자료에러|순번 3: 이미 저장되어 있어 새로 추가할 수 없습니다. 다시 조회하여 확인하거나 다른 코드를 입력하여 주십시오. (2라인)",
         "1:old 2:old 3:old"},
        {"a read line whose code was typed over to a stored one", {{"U", "2", "over", "1"}},
         "자료에러|순번 2: 이미 저장되어 있어 새로 추가할 수 없습니다. 다시 조회하여 확인하거나 다른 코드를 입력하여 주십시오. (1라인)",
         "1:old 2:old 3:old"},
        {"a read line changed and a new code", {{"U", "1", "changed", "1"}, {"I", "5", "new", nullptr}}, "",
         "1:changed 2:old 3:old 5:new"},
        {"a stored code deleted and typed again", {{"D", "2", "", "2"}, {"I", "2", "again", nullptr}}, "",
         "1:old 2:again 3:old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM TST151 WHERE SEQ > 3"));
        ASSERT_TRUE(exec("UPDATE TST151 SET PAY_TERM = 'old'"));
        grid.setMaxRows(0);
        for (const Line& l : c.lines) {
            row(l.letter, l.seq, l.payTerm);
            if (l.readSeq) grid.keepRowImage(grid.MaxRows(), {l.readSeq, "old", "", "", ""});
        }
        const int before = int(boxes().size());
        db::DbSession db(conn());
        tableName = "TST151";
        const bool saved = fnSaveInTrans(db, [&] {
            return fnGridSave("TST151", fields, columns, grid, db, 0, 0, 0, NewRowKey::Refused);
        });
        EXPECT_EQ(saved, QString(c.box).isEmpty());
        EXPECT_EQ(boxes().mid(before), QString(c.box).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(c.box)});
        EXPECT_EQ(table(), c.table);
    }
}

// A key typed on two lines of one save ends as the later line: it finds the row the earlier one
// stored, whichever way the rows are sent.
TEST_F(GridSave, AKeyOnTwoLinesIsStoredAsTheLaterLine)
{
    for (bool gridOnly : {false, true}) {
        grid.setMaxRows(0);
        row("I", "5", "first");
        row("U", "5", "second");
        row("U", "1", "changed");
        row("U", "1", "again");
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        EXPECT_EQ(status(), gsMsg(11)) << gridOnly;
        EXPECT_EQ(table(), "1:again 2:old 3:old 5:second") << gridOnly;
    }
}

TEST_F(GridSave, AKeyFieldTheGridShowsTooIsNamedOnce)
{
    int n = int(columns.size());
    sbSS_AddColumn(columns, grid, "CUST_CODE", "거래처코드", "C", "", 4, 4, 0, 0, n);
    row("U", "1", "changed");
    row("U", "8", "new");
    for (int r : {1, 2}) grid.SetText(6, r, "0001");
    EXPECT_FALSE(save(false));
    EXPECT_EQ(status(), gsMsg(11));
    EXPECT_EQ(table(), "1:changed 2:old 3:old 8:new");
}

TEST_F(GridSave, AGridOfItsOwnInsertsAndUpdatesWithoutLooking)
{
    row("I", "9", "new");
    row("U", "2", "changed");
    row("D", "3");
    row("", "", "half");
    EXPECT_FALSE(save(true, 0));
    EXPECT_EQ(table(), "1:old 2:changed 9:new");
}

TEST_F(GridSave, ClearOptionEmptiesDeletedRowsAndLooksBeforeWriting)
{
    row("D", "1");
    row("I", "2", "was there");
    row("U", "6", "not there");
    EXPECT_FALSE(save(true, 0, 1));
    EXPECT_EQ(table(), "1:null 2:was there 3:old 6:not there");
}

// The values travel beside the statement text, so a save of many rows prepares each kind of
// statement once; a quote or a hostile text is a value like any other.
TEST_F(GridSave, RowsOfOneKindShareOnePreparedStatement)
{
    auto prepared = [this] {
        if (conn()->isServer())
            return one("SELECT COUNT(*) FROM pg_prepared_statements").toInt();
        int n = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(conn()->handle(), nullptr); st;
             st = sqlite3_next_stmt(conn()->handle(), st))
            ++n;
        return n;
    };
    for (bool gridOnly : {false, true}) {
        grid.setMaxRows(0);
        row("U", "1", "first");
        row("I", "10", "a'b");
        row("D", "3");
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        const int afterFirstSave = prepared();
        grid.setMaxRows(0);
        for (int seq = 11; seq <= 40; ++seq)
            row(seq % 2 ? "I" : "U", QString::number(seq), seq == 40 ? "'); --" : "v" + QString::number(seq));
        row("U", "1", "again");
        row("D", "2");
        EXPECT_FALSE(save(gridOnly)) << gridOnly;
        EXPECT_EQ(prepared(), afterFirstSave) << gridOnly;
        EXPECT_EQ(count(tableName), 32) << gridOnly;
        EXPECT_EQ(one("SELECT PAY_TERM FROM " + tableName + " WHERE SEQ = 40"), "'); --") << gridOnly;
        EXPECT_EQ(one("SELECT PAY_TERM FROM " + tableName + " WHERE SEQ = 10"), "a'b") << gridOnly;
    }
}

TEST_F(GridSave, QuestionsCancelsAndTheFormsKeys)
{
    row("I", "9", "new");
    dialogs.answerMessage(ID_CANCEL, gsMsg(10));
    EXPECT_TRUE(save(false, 1));
    EXPECT_EQ(status(), gsMsg(13));
    dialogs.answerMessage(ID_CANCEL, gsMsg(1));
    EXPECT_TRUE(save(false, 2));
    EXPECT_EQ(status(), gsMsg(4));

    code.setText("");
    EXPECT_TRUE(save(false, 1)) << "refused before the question";
    EXPECT_EQ(status(), gsMsg(9));
    EXPECT_EQ(boxes().last(), "자료에러|" + gsMsg(28));
    EXPECT_TRUE(save(true, 3) == false) << "a grid of its own has no form keys; mode 3 asks nothing";
    EXPECT_EQ(table(), "1:old 2:old 3:old 9:new");

    grid.setMaxRows(0);
    dialogs.answerMessage(ID_OK, gsMsg(1));
    EXPECT_FALSE(save(true, 2)) << "an empty grid saves nothing and succeeds";
    EXPECT_EQ(status(), gsMsg(11));
}

} // namespace
