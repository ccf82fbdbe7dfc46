// Issue corrections (KNTI0221): raises take the lowest barcodes of the stock group, lowerings give
// back the line's highest, a cancel removes exactly the line's boxes; the query procedure's
// conditions and its stored pairs.
#include "db/db_session.h"
#include "yarn/issue_fixture.h"
#include "yarn/issues/issue_correction.h"
#include "app/messages.h"
#include "refusing_trigger.h"

namespace {

using yarntest::IssueDb;
using yarntest::kIssuePo;

// The tests hand edits straight to the save function, without the screen, and compare the line,
// the out-log and the stock afterwards.
class IssueCorrection : public IssueDb {
protected:
    // Builds a grid row as it was read, with the typed count in `box` beside the stored one. The
    // date is fixed, so the issue under test must be dated 2026/12/05. Yarn, lot and block name
    // the stock group.
    static yarn::IssueLineEdit edit(const QString& paper, const QString& machine, const QString& stored, const QString& box,
                                    const QString& block = "A-01")
    {
        yarn::IssueLineEdit e;
        e.paperNo = paper;
        e.outDate = "2026/12/05";
        e.comCode = "0101";
        e.poNo = kIssuePo;
        e.wsSerl = "1";
        e.yarnCode = "10001";
        e.lotNo = "L-77";
        e.cgCode = "01";
        e.blCode = block;
        // Both machines start equal, which means no change of machine. A test that moves the line
        // overwrites `machine` only and leaves the stored one to find the line by.
        e.storedMachine = e.machine = machine;
        e.storedBox = stored;
        e.box = box;
        return e;
    }
    yarn::Outcome save(const std::vector<yarn::IssueLineEdit>& edits) { return yarn::fnSaveIssueEdits(*session, edits, "TESTER"); }
    // Sorted by paper and machine, so the expected lists do not depend on the order in which lines
    // were written.
    QStringList lines() { return rows("SELECT PAPER_NO, MACH_CODE, BOX_CNT, WEIGHT FROM MK_YI_CONTENT ORDER BY PAPER_NO, MACH_CODE"); }
    // Only rows of kind '0' count as issued, and the rows of all lines on the paper are taken
    // together.
    QStringList issued(const QString& paper = "000001")
    {
        return rows(QString("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND PAPER_NO = '%1' ORDER BY BARCODE").arg(paper));
    }
};

TEST_F(IssueCorrection, RaiseLowerAndMachine)
{
    issue("000001", "2026/12/05", "M001", {1, 2, 3, 4, 5});
    // +3 takes the three lowest barcodes left in the group.
    auto o = save({edit("000001", "M001", "5", "8")});
    ASSERT_TRUE(o.ok) << o.text;
    // Boxes 6 to 10 were left after the issue; 5 to 8 takes 6, 7 and 8. The weight follows the
    // boxes: 8 x 22.68 = 181.44.
    EXPECT_EQ(stockSerials(), QList<int>({9, 10}));
    EXPECT_EQ(lines(), QStringList({"000001|M001|8|181.44"}));
    // -2 gives back the line's two highest boxes.
    o = save({edit("000001", "M001", "8", "6")});
    ASSERT_TRUE(o.ok) << o.text;
    // Boxes 8 and 7 return, so the line keeps 1 to 6, and 6 x 22.68 = 136.08.
    EXPECT_EQ(stockSerials(), QList<int>({7, 8, 9, 10}));
    EXPECT_EQ(lines(), QStringList({"000001|M001|6|136.08"}));
    // The machine alone, then machine and count in one update.
    auto moved = edit("000001", "M001", "6", "6");
    moved.machine = "M002";
    ASSERT_TRUE(save({moved}).ok);
    EXPECT_EQ(lines(), QStringList({"000001|M002|6|136.08"}));
    // The stored machine is now M002, since the save before moved the line there. One more box,
    // number 7, brings the weight to 7 x 22.68 = 158.76.
    moved = edit("000001", "M002", "6", "7");
    moved.machine = "M003";
    ASSERT_TRUE(save({moved}).ok);
    EXPECT_EQ(lines(), QStringList({"000001|M003|7|158.76"}));
    // Unchanged rows write nothing.
    EXPECT_TRUE(save({edit("000001", "M003", "7", "7")}).ok);
    // Saving an unchanged row succeeds and leaves the seven boxes as they were.
    EXPECT_EQ(issued().size(), 7);
}

TEST_F(IssueCorrection, CancelRemovesTheLineAndItsLastHeader)
{
    issue("000001", "2026/12/05", "M001", {1, 2});
    // The helper writes a header only when it is missing, so this adds a second line, from block
    // A-02, to the same paper.
    issue("000001", "2026/12/05", "M001", {11, 12});
    auto cancelA02 = edit("000001", "M001", "2", "2", "A-02");
    cancelA02.cancel = true;
    ASSERT_TRUE(save({cancelA02}).ok);
    // Only the boxes of A-02 come back. The header stays because the A-01 line still needs it.
    EXPECT_EQ(stockSerials("A-02"), QList<int>({11, 12, 13}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INPUT_PAPER"), "1");
    // The last line takes the header with it; a cancel ignores what BOX shows.
    auto cancelA01 = edit("000001", "M001", "2", "9");
    cancelA01.cancel = true;
    ASSERT_TRUE(save({cancelA01}).ok);
    EXPECT_EQ(stockSerials().size(), 10);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INPUT_PAPER"), "0");
    EXPECT_TRUE(lines().isEmpty());
}

// A floor return made from the issue names its paper: cancelling the issue's last line keeps the
// paper, so the return never names an issue that is gone.
TEST_F(IssueCorrection, APaperAFloorReturnNamesOutlivesItsLastLine)
{
    issue("000001", "2026/12/05", "M001", {1, 2});
    // The row names the issue through YI_PAPER_NO and OUT_DATE together. It is written by hand,
    // with no receipt in the log for its barcode.
    ASSERT_TRUE(exec("INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE) "
                     "VALUES ('20261206001-0001', '1206000001', '2026/12/06', '000001', '2026/12/05')"));
    auto cancel = edit("000001", "M001", "2", "2");
    cancel.cancel = true;
    const yarn::Outcome o = save({cancel});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_TRUE(lines().isEmpty());
    // The line is gone but its header remains, held only by the return row.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INPUT_PAPER"), "1");
    // The hand-written row has no log rows behind it, so it is taken out before the stock check in
    // TearDown.
    ASSERT_TRUE(exec("DELETE FROM MK_JANSA_CONTENT"));
}

TEST_F(IssueCorrection, LinesDifferingOnlyInMachineKeepTheirOwnBoxes)
{
    // The two lines share paper, date, yarn, lot and block. Their out-log rows fall under one key,
    // and only the count on each line says how many boxes are its own.
    issue("000001", "2026/12/05", "M001", {1, 2, 3});
    issue("000001", "2026/12/05", "M002", {4, 5});
    // Lowering one line by one box leaves the other line's count and weight.
    ASSERT_TRUE(save({edit("000001", "M001", "3", "2")}).ok);
    // Both lines now weigh 2 x 22.68 = 45.36. Had the weight been summed over the shared key, the
    // first line would show that of four boxes.
    EXPECT_EQ(lines(), QStringList({"000001|M001|2|45.36", "000001|M002|2|45.36"}));
    EXPECT_EQ(issued().size(), 4);
    // The cancel of one puts back exactly its count.
    auto cancel = edit("000001", "M001", "2", "2");
    cancel.cancel = true;
    ASSERT_TRUE(save({cancel}).ok);
    // Four boxes were out under the shared key; taking all of them back would have left the M002
    // line with none.
    EXPECT_EQ(issued().size(), 2);
    EXPECT_EQ(lines(), QStringList({"000001|M002|2|45.36"}));
    // A cancel whose key holds other boxes than its lines' is refused.
    ASSERT_TRUE(exec(outMove(box(10), "0", "000001")));
    cancel = edit("000001", "M002", "2", "2");
    cancel.cancel = true;
    const auto o = save({cancel});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(issued().size(), 3);
    // Takes the stray box out of the log again, so that lines and boxes agree when TearDown checks
    // the stock.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE BARCODE = '" + box(10) + "'"));
}

// A statement the database refuses rolls the correction back whole and is told in the not-saved
// box with the database's words after it: a raise whose out-log rows cannot be written, a
// lowering whose out-log rows cannot be deleted, and the cancel of a paper's last line whose
// paper cannot be removed, or whose look for what still names the paper cannot be read.
TEST_F(IssueCorrection, ARefusedStatementIsToldWithTheDatabasesWords)
{
    // One setup serves all cases, since every refused save must leave these two boxes, their line
    // and their header as they are.
    issue("000001", "2026/12/05", "M001", {1, 2});
    auto cancel = edit("000001", "M001", "2", "2");
    cancel.cancel = true;
    // The expected texts are only the beginnings of the messages. What follows comes from the
    // database and is not compared word for word.
    const QString notSaved = gsMsgNotSaved() + "\n확인후 다시 저장하여주십시오.\n";
    const QString paperKept = "자료 삭제중 에러가 발생하여 저장되지 않았습니다. \n확인후 다시 저장하여주십시오.\n";
    const struct {
        const char* name;
        const char* op;    // the statement refused on `table`; none: the table is dropped
        const char* table;
        yarn::IssueLineEdit edit;
        QString lead;
    } cases[] = {
        {"raise", "INSERT", "MK_CHULGO_LOG", edit("000001", "M001", "2", "3"), notSaved},
        {"lowering", "DELETE", "MK_CHULGO_LOG", edit("000001", "M001", "2", "1"), notSaved},
        {"paper delete refused", "DELETE", "MK_INPUT_PAPER", cancel, paperKept},
        // Last: the floor returns' table stays gone.
        {"what names the paper unread", nullptr, "MK_JANSA_CONTENT", cancel, paperKept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.op) {
            // The refusal covers one kind of statement on one table, so the other statements of
            // the correction still run and there is something to roll back.
            refusaltest::sbRefuse(*connection, c.op, c.table);
        } else {
            // Without the table the reading itself fails. A refused INSERT, DELETE or UPDATE would
            // not reach this path, as the save only looks there for returns that name the paper.
            ASSERT_TRUE(exec(QString("DROP TABLE ") + c.table)) << lastError;
        }
        const yarn::Outcome o = save({c.edit});
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, "저장에러");
        EXPECT_TRUE(o.text.startsWith(c.lead)) << o.text;
        EXPECT_GT(o.text.size(), c.lead.size()) << "the database's words follow";
        // Line, boxes and header are checked together. In the two paper cases this shows that a
        // cancel is undone as a whole when its header cannot be dealt with.
        EXPECT_EQ(lines(), QStringList({"000001|M001|2|45.36"}));
        EXPECT_EQ(issued().size(), 2);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INPUT_PAPER"), "1");
        // Lifted before the next case, or the refused INSERT on MK_CHULGO_LOG would still be in
        // place when the lowering is tried on the same table.
        if (c.op) refusaltest::sbAllow(*connection, c.table);
    }
}

TEST_F(IssueCorrection, RefusalsWriteNothing)
{
    issue("000001", "2026/12/05", "M001", {1, 2, 3, 4, 5});
    // Box 11 is out on the second paper, which leaves only 12 and 13 in block A-02 for the short
    // stock case.
    issue("000002", "2026/12/05", "M001", {11});
    const QStringList before = lines();
    // Changes the typed machine and keeps the stored one, so the line is still found and only the
    // new code is wrong.
    auto withMachine = [](yarn::IssueLineEdit e, const QString& m) {
        e.machine = m;
        return e;
    };
    // In "changed meanwhile" the row claims a stored 4 while the line holds 5, as if another user
    // had saved in between. For "short stock", 1 to 4 needs three boxes and A-02 has two. For the
    // last case, 5 to 11 needs six and A-01 has five.
    const struct {
        const char* name;
        std::vector<yarn::IssueLineEdit> edits;
        QString title;
    } cases[] = {
        {"negative", {edit("000001", "M001", "5", "-1")}, "입력값 오류"},
        {"blank", {edit("000001", "M001", "5", "")}, "입력값 오류"},
        {"not whole", {edit("000001", "M001", "5", "2.5")}, "입력값 오류"},
        {"no number", {edit("000001", "M001", "5", "abc")}, "입력값 오류"},
        {"zero without the mark", {edit("000001", "M001", "5", "0")}, "입력값 오류"},
        {"unknown machine", {withMachine(edit("000001", "M001", "5", "5"), "M999")}, "입력값 오류"},
        {"changed meanwhile", {edit("000001", "M001", "4", "6")}, "저장에러"},
        // The first row is written, the second finds too few boxes: both roll back.
        {"short stock", {edit("000001", "M001", "5", "6"), edit("000002", "M001", "1", "4", "A-02")}, "재고누락"},
        {"raise past the stock", {edit("000001", "M001", "5", "11")}, "재고누락"},
    };
    for (const auto& c : cases) {
        const auto o = save(c.edits);
        EXPECT_FALSE(o.ok) << c.name;
        // The title tells the kinds of refusal apart: bad input, a failed save and missing stock.
        EXPECT_EQ(o.title, c.title) << c.name << ": " << o.text;
        EXPECT_EQ(lines(), before) << c.name;
        EXPECT_EQ(issued().size(), 5) << c.name;
        // Box 6 is the one the first row of "short stock" would have taken, so finding it here
        // shows that row was rolled back too.
        EXPECT_EQ(stockSerials(), QList<int>({6, 7, 8, 9, 10})) << c.name;
    }
}

// Three papers that differ in date, customer, machine, order, lot and yarn, so that each query
// condition has something to keep and something to leave out.
class IssueQueryProc : public IssueDb {
protected:
    void SetUp() override
    {
        IssueDb::SetUp();
        // The customer name and the colour contain an apostrophe on purpose; it is doubled in
        // these literals and stored as one. Only order 2612000001 gets a worksheet, which is what
        // the T1 condition finds.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', N'한국''상사')",
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0102', N'B')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ST-1')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE) VALUES ('2612000001', '0101', 1, N'원단', 'T1')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('2612000001', '0101', 1, 1, N'콤보')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES ('10001', N'CM 30', 'CM', '30', '')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES ('45001', N'선염 40', 'TC', '40', N'R''ED')",
             })
            ASSERT_TRUE(exec(sql)) << lastError;
        issue("000001", "2026/12/05", "M001", {1, 2, 3});
        // Machine M003 belongs to department F2, while the other two papers are on machines of F1.
        issue("000002", "2026/12/06", "M003", {11});
        // A line of another customer and yarn, written directly, and its four boxes.
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, "
                         "BOX_SUM) VALUES ('2612000109', '2026/12/01', '45001', 1, 'L-9', '01', 'A-02', 80, 4)"));
        for (int i = 1; i <= 4; ++i) {
            const QString other = QString("20261201002-%1").arg(i, 4, 10, QLatin1Char('0'));
            // The receipt statement is made for the usual yarn and then rewritten. The quotes are
            // part of each search text, so only a whole value is replaced, never digits inside
            // another one.
            ASSERT_TRUE(exec(receipt(other, "2026/12/01", "20.00", "A-02", "2612000009")
                                 .replace("'0101'", "'0102'")
                                 .replace("'10001'", "'45001'")
                                 .replace("'L-77'", "'L-9'")
                                 .replace("'2612000100'", "'2612000109'")))
                << lastError;
            // The box leaves stock right after its receipt, under the paper whose header and line
            // are written below.
            ASSERT_TRUE(exec(outMove(other, "0", "000003", "2026/12/07"))) << lastError;
        }
        // Written directly because issue() has the customer, order, yarn and lot built in.
        ASSERT_TRUE(exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, "
                         "BODY_GUBUN) VALUES ('000003', '2026/12/07', '2612000009', '0102', '2', 1, 'M002', 'S-1', 'B')"));
        // Count and weight must match the boxes moved above, 4 x 20.00 = 80, as the stock check
        // runs after these tests too.
        ASSERT_TRUE(exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, "
                         "WEIGHT, CG_CODE, BL_CODE) VALUES ('000003', '2026/12/07', '2612000009', '0102', 'M002', '45001', 'L-9', 4, "
                         "80, '01', 'A-02')"));
    }
    // Runs the query procedure and returns the paper number of each row in the order received, so
    // the expected lists state the order as well.
    QStringList papers(const QStringList& inputs)
    {
        QStringList quoted;
        // The procedure is always given 13 arguments; those a case leaves out are passed as empty
        // text, which sets no condition. Apostrophes are doubled, so R'ED arrives as one value.
        for (int i = 0; i < 13; ++i) quoted << "'" + QString(i < inputs.size() ? inputs[i] : "").replace("'", "''") + "'";
        EXPECT_TRUE(session->OpenResult("EXEC KNTI0221 " + quoted.join(", "))) << session->ErrorText();
        QStringList out;
        for (; !session->EOF(); session->MoveNext()) out << session->GData(0);
        // The result is closed before returning because the next case opens another one on the
        // same session.
        session->MClose();
        return out;
    }
};

TEST_F(IssueQueryProc, EachConditionNarrowsTheLines)
{
    // The range covers all three papers, so in the cases that use it any narrowing comes from the
    // one other condition.
    const QString a = "2026/12/01", b = "2026/12/31";
    // The position in `inputs` decides which condition is meant. F1 keeps 000001 and 000003, as
    // M001 and M002 are its machines. R/W keeps the papers of yarn 10001 and 선염 that of 45001,
    // whose name holds the word, while SP matches none and must give an empty list.
    const struct {
        QStringList inputs;
        QStringList papers;
    } cases[] = {
        {{a, b}, {"000001", "000002", "000003"}},
        {{"2026/12/06", "2026/12/06"}, {"000002"}},
        {{a, b, "0102"}, {"000003"}},
        {{a, b, "", "F1"}, {"000001", "000003"}},
        {{a, b, "", "", "M003"}, {"000002"}},
        {{a, b, "", "", "", "T1"}, {"000001", "000002"}},
        {{a, b, "", "", "", "", "2612000009"}, {"000003"}},
        {{a, b, "", "", "", "", "", "000002"}, {"000002"}},
        {{a, b, "", "", "", "", "", "", "L-9"}, {"000003"}},
        {{a, b, "", "", "", "", "", "", "", "R/W"}, {"000001", "000002"}},
        {{a, b, "", "", "", "", "", "", "", "선염"}, {"000003"}},
        {{a, b, "", "", "", "", "", "", "", "SP"}, {}},
        {{a, b, "", "", "", "", "", "", "", "", "TC"}, {"000003"}},
        {{a, b, "", "", "", "", "", "", "", "", "", "30"}, {"000001", "000002"}},
        {{a, b, "", "", "", "", "", "", "", "", "", "", "R'ED"}, {"000003"}},
    };
    for (const auto& c : cases) EXPECT_EQ(papers(c.inputs), c.papers) << c.inputs.join(",");
}

TEST_F(IssueQueryProc, FieldsInGridOrderWithStoredPairs)
{
    ASSERT_TRUE(session->OpenResult("EXEC KNTI0221 '2026/12/05', '2026/12/05', '', '', '', '', '', '', '', '', '', '', ''"));
    ASSERT_FALSE(session->EOF());
    // The fields are checked by position, so a column added or moved in the procedure has to be
    // followed here.
    ASSERT_EQ(session->FieldCount(), 28);
    QStringList f;
    // All fields are copied first, so the result can be closed before the checks run.
    for (int i = 0; i < 28; ++i) f << session->GData(i);
    session->MClose();
    EXPECT_EQ(f.mid(0, 13), QStringList({"000001", "0101", "한국'상사", "ST-1", "M001", "1호", "CM 30", "10001", "원단", "콤보", "",
                                         "L-77", "효성"}));
    EXPECT_EQ(f[13], "3");
    // 3 x 22.68 = 68.04, compared as a number so that the way the weight is written does not
    // matter.
    EXPECT_EQ(f[14].toDouble(), 68.04);
    EXPECT_EQ(f.mid(15, 4), QStringList({"01", "A-01", "A 1", "2026/12/05"}));
    // Count and machine come twice, once to be edited and once as stored. They must be equal on a
    // fresh query, or an untouched row would look changed.
    EXPECT_EQ(f[20], f[13]);
    EXPECT_EQ(f[21], "0");
    EXPECT_EQ(f[22], f[4]);
    EXPECT_EQ(f.mid(23), QStringList({"0301", "2612000001", "1", "", ""}));
}

} // namespace
