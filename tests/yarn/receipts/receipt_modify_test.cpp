// The receipt correction: cancels, more or fewer boxes and new weights act on each row's own
// boxes; the lines follow the in-log and an emptied receipt goes; bad values write nothing.
#include <functional>

#include "number_refusal.h"
#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conversion_store.h"
#include "yarn/receipts/receipt_modify.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Drives the receipt save, the receipt list and the correction save against a test database, then
// reads the tables back. SetUp books one known receipt with receive(); a test builds correction
// rows with row() or takes them from the list, and hands them to save() when they must succeed, or
// straight to fnReceiptModifySave when a refusal is expected. The expected totals in the tests
// follow from this receipt, so changing a count or weight here changes them too.
class ReceiptModify : public YarnDb {
protected:
    // One receipt: A-01 three boxes of 20.5, A-02 two of 22 (barcodes 0001-0005).
    void SetUp() override
    {
        // GoogleTest calls just this override, so the base fixture's own set-up has to be called
        // by hand, and first.
        YarnDb::SetUp();
        for (const char* block : {"A-01", "A-02"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', '%1')").arg(block))) << lastError;
        // Starting state for the tests: A-01 holds 3 x 20.5 = 61.5 and A-02 holds 2 x 22 = 44. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(receive({{"01", "A-01", "3", "20.5"}, {"01", "A-02", "2", "22"}}, ""));
    }

    bool receive(const std::vector<yarn::ReceiptBlockRow>& blocks, const QString& color)
    {
        yarn::ReceiptInput in;
        // row() repeats these header and yarn values to find the booked line again, so the two
        // must be changed together.
        in.header = {.iphaNo = "2612000100", .iphaDate = "2026/12/01", .poNo = "2612000001", .comCode = "0101",
                     .ipgoCom = "0201", .passCom = "0301", .orderGubun = "R"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .colorName = color, .brand = "BR", .lotNo = "L-77"};
        in.rows = blocks;
        in.user = "TESTER";
        const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
        EXPECT_TRUE(out.ok()) << out.text;
        return out.ok();
    }

    // Builds a correction that changes nothing: old and new values are equal until the test sets a
    // new one or the cancel. The default flag N fits boxes received without a colour. It is static
    // so that a lambda without captures can call it too.
    static yarn::ReceiptModifyRow row(const QString& block, const QString& cnt, const QString& kg, const QString& sunyum = "N")
    {
        return {.comCode = "0101", .poNo = "2612000001", .yarnCode = "10001", .wsSerl = "1", .lotNo = "L-77", .brand = "BR",
                .cgCode = "01", .blCode = block, .ipgoCom = "0201", .iphaNo = "2612000100", .ipgoDate = "2026/12/01",
                .sunyum = sunyum, .passCom = "0301", .bodyGubun = "", .oldCnt = cnt, .newCnt = cnt, .oldKg = kg, .newKg = kg};
    }

    // Saves corrections that must succeed, then runs the stock check, so a test that goes through
    // here also proves that the stock tables still agree. ASSERT_TRUE leaves just this method:
    // after a failed save the calling test goes on to its own checks.
    void save(const std::vector<yarn::ReceiptModifyRow>& rows)
    {
        const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, rows, "TESTER");
        ASSERT_TRUE(out.ok()) << out.text;
        std::vector<yarn::StockFinding> findings;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &findings, &error)) << error;
        // Not fatal, so one run reports the whole list of findings.
        for (const yarn::StockFinding& f : findings) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
    }

    // One string for each receipt line, block|boxes|total weight, such as "A-01|3|61.5". The sort
    // makes the order fixed for comparing.
    QStringList lines() { return rows("SELECT BL_CODE, BOX_SUM, YARN_KG FROM MK_YARN_IPHA ORDER BY BL_CODE"); }
    // Position 13 is where the serial starts: in "20261201001-0001" eleven digits and the hyphen
    // come first, leaving "0001".
    QStringList boxes() { return rows("SELECT SUBSTR(BARCODE, 13, 4), BL_CODE, BOX_KG FROM MK_IPGO_LOG ORDER BY BARCODE"); }
};

// Boxes moved by cart to another block since their receipt: the list keeps them in the line
// they came in on, and every correction of that line (weight, count, cancel) acts on the
// receipt's line, which stays equal to its boxes (the stock check after each save).
struct MovedCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer: the lambdas given here cannot capture anything.
    void (*change)(yarn::ReceiptModifyRow&);
    QStringList lines;
};

// Adds the parameter to the fixture. SetUp is inherited, so each case runs as a test of its own,
// with the receipt booked for it.
class ReceiptModifyMoved : public ReceiptModify, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(ReceiptModifyMoved, BoxesMovedSinceTheReceiptAreCorrectedInTheirReceiptLine)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'B-09')")) << lastError;
    // Moves two of the three A-01 boxes and leaves 0003 behind, so the receipt line is spread over
    // two blocks when it is corrected.
    const yarn::Outcome moved = yarn::fnCartMoveSave(*session, {"2026/12/03", "TESTER"}, "01", "B-09",
                                                     {"20261201001-0001", "20261201001-0002"});
    ASSERT_TRUE(moved.ok) << moved.text;
    std::vector<yarn::ReceiptModifyLine> listed;
    ASSERT_TRUE(yarn::fnReceiptModifyList(*session, "2026/12/01", "2026/12/01", "", "", "", &listed));
    QStringList shown;
    for (const auto& l : listed) shown << l.row.blCode + "|" + l.row.oldCnt;
    // Grouping by the present block would give A-01 with 1 box and B-09 with 2.
    EXPECT_EQ(shown, QStringList({"A-01|3", "A-02|2"})) << "lines as received, wherever their boxes are now";
    // The row names A-01, the block of the receipt, although two of its boxes now stand in B-09.
    yarn::ReceiptModifyRow r = row("A-01", "3", "20.5");
    GetParam().change(r);
    save({r});
    EXPECT_EQ(lines(), GetParam().lines);
}

// A-01 starts at 3 x 20.5. The weight case gives 3 x 21 = 63, fewer leaves 1 x 20.5, more gives 4
// x 20.5 = 82, and cancel removes the line. A-02 has to stay at 44 throughout.
INSTANTIATE_TEST_SUITE_P(
    Corrections, ReceiptModifyMoved,
    ::testing::Values(MovedCase{"weight", [](yarn::ReceiptModifyRow& r) { r.newKg = "21"; }, {"A-01|3|63", "A-02|2|44"}},
                      MovedCase{"fewer", [](yarn::ReceiptModifyRow& r) { r.newCnt = "1"; }, {"A-01|1|20.5", "A-02|2|44"}},
                      MovedCase{"more", [](yarn::ReceiptModifyRow& r) { r.newCnt = "4"; }, {"A-01|4|82", "A-02|2|44"}},
                      MovedCase{"cancel", [](yarn::ReceiptModifyRow& r) { r.cancel = true; }, {"A-02|2|44"}}),
    [](const ::testing::TestParamInfo<MovedCase>& info) { return std::string(info.param.name); });

// A recount whose line is not there (the receipt line was removed behind the list) fails the
// save instead of reporting success.
TEST_F(ReceiptModify, ARecountThatFindsNoLineFailsTheSave)
{
    // Removes the line but leaves its three boxes in the in-log, so the correction still has boxes
    // to find and fails on the line alone.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA WHERE BL_CODE = 'A-01'")) << lastError;
    yarn::ReceiptModifyRow r = row("A-01", "3", "20.5");
    r.newKg = "21";
    // Called directly, because the fixture's save() treats a refusal as a test failure.
    const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, {r}, "TESTER");
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.text.contains("다시 조회")) << out.text;
    // 21 is the new weight, which no box had before; a count above 0 would mean that the boxes
    // were changed although the save failed.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE BOX_KG = 21"), "0") << "nothing was written";
}

// Two workstations listed the same line; the other corrected it first. The later correction was
// typed against a line that is no longer there: refused whole, the other's correction stays.
TEST_F(ReceiptModify, ALineCorrectedElsewhereSinceItWasListedIsRefused)
{
    struct Case {
        const char* name;
        void (*theirs)(yarn::ReceiptModifyRow&);
        QStringList lines;
    };
    // The cancelled case must stay last: the loop restores the receipt just when two lines are
    // left, and after a cancel there is no listed A-01 row to restore from.
    const std::vector<Case> cases = {
        {"fewer boxes", [](yarn::ReceiptModifyRow& r) { r.newCnt = "2"; }, {"A-01|2|41", "A-02|2|44"}},
        {"a new weight", [](yarn::ReceiptModifyRow& r) { r.newKg = "21"; }, {"A-01|3|63", "A-02|2|44"}},
        {"cancelled", [](yarn::ReceiptModifyRow& r) { r.cancel = true; }, {"A-02|2|44"}},
    };
    // A second session on the same database plays the other workstation.
    db::DbSession theirs(openWorkstation());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<yarn::ReceiptModifyLine> listed;
        ASSERT_TRUE(yarn::fnReceiptModifyList(*session, "2026/12/01", "2026/12/01", "", "", "", &listed));
        // front() on an empty list is undefined behaviour, so the test has to stop here.
        ASSERT_FALSE(listed.empty());
        // Both copies come from one listing and carry the same old values, as on two screens
        // filled before either user saved. The list starts with A-01.
        yarn::ReceiptModifyRow other = listed.front().row, mine = listed.front().row;
        // Sets the new values to the old ones first, so that the case's own change is the sole
        // difference.
        other.newCnt = other.oldCnt, other.newKg = other.oldKg;
        c.theirs(other);
        const yarn::ReceiptModifyOutcome first = yarn::fnReceiptModifySave(theirs, {other}, "OTHER");
        ASSERT_TRUE(first.ok()) << first.text;
        // Asks for 5 boxes while still stating the old line, 3 boxes of 20.5. By now the line has
        // 2 boxes, or weighs 21 a box, or is gone, and that mismatch is what gets the row refused.
        mine.newCnt = "5", mine.newKg = mine.oldKg;
        const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, {mine}, "TESTER");
        EXPECT_EQ(out.title + "|" + out.text, "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.") << out.text;
        EXPECT_EQ(lines(), c.lines);
        // Back to the receipt as it came (three boxes of 20.5) for the next case.
        if (c.lines.size() == 2) {
            yarn::ReceiptModifyRow back = listed.front().row;
            // Restoring is a correction too and must state the line as it is now, hence the new
            // listing. After "fewer boxes" the old count is 2 and goes back to 3; a row from the
            // first listing would still say 3 and be refused like the one above.
            ASSERT_TRUE(yarn::fnReceiptModifyList(*session, "2026/12/01", "2026/12/01", "", "", "", &listed));
            back = listed.front().row;
            back.newCnt = "3", back.newKg = "20.5";
            save({back});
        }
    }
}

TEST_F(ReceiptModify, CancelsRowsAndTheEmptiedReceipt)
{
    yarn::ReceiptModifyRow a = row("A-01", "3", "20.5");
    a.cancel = true;
    // A-02 goes along unchanged, to show that a cancel in the same save does not touch its
    // neighbour.
    save({a, row("A-02", "2", "22")});
    EXPECT_EQ(lines(), QStringList({"A-02|2|44"}));
    // The receipt header stays as long as a line is left.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN"), "1");

    yarn::ReceiptModifyRow b = row("A-02", "2", "22");
    b.cancel = true;
    save({b});
    EXPECT_EQ(lines(), QStringList());
    // With the last line gone the header goes as well, and no stock row stays behind.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS"), "0");
}

TEST_F(ReceiptModify, ChangesCountsAndWeights)
{
    struct Case {
        const char* name;
        yarn::ReceiptModifyRow change;
        QStringList lines, boxes;
    };
    // Old and new values are given separately; the old ones must match the booked line, or the
    // save refuses the row.
    const auto changed = [](QString block, QString oldCnt, QString newCnt, QString oldKg, QString newKg) {
        yarn::ReceiptModifyRow r = row(block, oldCnt, oldKg);
        r.newCnt = newCnt;
        r.newKg = newKg;
        return r;
    };
    // Boxes read serial|block|weight. Added boxes take serials after the receipt's highest, not
    // the line's: A-02 owns 0004 and 0005, so A-01 goes on with 0006 and 0007. Going from 3 to 1
    // drops 0003 and 0002. A new weight applies to old and added boxes alike: 3 x 23 = 69. A count
    // of 0 leaves the line at 0|0, where a cancel would remove it.
    const std::vector<Case> cases = {
        {"more boxes continue the line's serials",
         changed("A-01", "3", "5", "20.5", "20.5"),
         {"A-01|5|102.5", "A-02|2|44"},
         {"0001|A-01|20.5", "0002|A-01|20.5", "0003|A-01|20.5", "0004|A-02|22", "0005|A-02|22", "0006|A-01|20.5", "0007|A-01|20.5"}},
        {"fewer boxes remove the highest in stock",
         changed("A-01", "3", "1", "20.5", "20.5"),
         {"A-01|1|20.5", "A-02|2|44"},
         {"0001|A-01|20.5", "0004|A-02|22", "0005|A-02|22"}},
        {"a new weight", changed("A-02", "2", "2", "22", "21.5"), {"A-01|3|61.5", "A-02|2|43"},
         {"0001|A-01|20.5", "0002|A-01|20.5", "0003|A-01|20.5", "0004|A-02|21.5", "0005|A-02|21.5"}},
        {"more boxes at a new weight", changed("A-02", "2", "3", "22", "23"), {"A-01|3|61.5", "A-02|3|69"},
         {"0001|A-01|20.5", "0002|A-01|20.5", "0003|A-01|20.5", "0004|A-02|23", "0005|A-02|23", "0006|A-02|23"}},
        {"none left without a cancel keeps the line", changed("A-02", "2", "0", "22", "22"), {"A-01|3|61.5", "A-02|0|0"},
         {"0001|A-01|20.5", "0002|A-01|20.5", "0003|A-01|20.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save({c.change});
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(boxes(), c.boxes);
        // The receipt afresh for the next case.
        for (const char* table : {"MK_IPGO_LOG", "MK_YARN_IPHA", "MK_YARN_IPHA_MAIN"}) ASSERT_TRUE(exec(QString("DELETE FROM ") + table));
        // Works as a fresh start because the three tables were emptied first; otherwise these
        // boxes would be added to the corrected receipt and the serials would not begin at 0001
        // again.
        ASSERT_TRUE(receive({{"01", "A-01", "3", "20.5"}, {"01", "A-02", "2", "22"}}, ""));
    }
}

// Dyed and undyed boxes of one line and weight are two rows: each acts on its own boxes.
TEST_F(ReceiptModify, RowsDifferingOnlyInTheDyedFlagKeepTheirBoxes)
{
    // Goes into the same line: 3 + 2 boxes, 5 x 20.5 = 102.5. The receipt line does not tell dyed
    // from undyed, so the correction has to tell them apart by their boxes.
    ASSERT_TRUE(receive({{"01", "A-01", "2", "20.5"}}, "RED"));
    EXPECT_EQ(lines(), QStringList({"A-01|5|102.5", "A-02|2|44"}));
    // The old count is that of the dyed boxes, 2, not the 5 of the whole line.
    yarn::ReceiptModifyRow dyed = row("A-01", "2", "20.5", "Y");
    dyed.cancel = true;
    yarn::ReceiptModifyRow plain = row("A-01", "3", "20.5", "N");
    plain.newKg = "21";
    save({plain, dyed});
    // Cancelling the 2 dyed boxes and setting the 3 plain ones to 21 leaves 3 x 21 = 63. If either
    // row reached the other's boxes, the count or the weight would differ.
    EXPECT_EQ(rows("SELECT SUNYUM, COUNT(*), SUM(YARN_KG) FROM MK_BLOCKSTATUS WHERE BL_CODE = 'A-01' GROUP BY SUNYUM"),
              QStringList({"N|3|63"}));
    EXPECT_EQ(lines(), QStringList({"A-01|3|63", "A-02|2|44"}));
}

TEST_F(ReceiptModify, RefusesBadValuesAndWritesNothing)
{
    // The first four pairs have a bad count with a good weight, the last four the reverse, so each
    // refusal can come from one field alone. 10000 is the first count above the limit of 9999.
    const struct {
        const char *cnt, *kg;
    } cases[] = {{"-1", "20.5"}, {"", "20.5"}, {"two", "20.5"}, {"10000", "20.5"}, {"3", ""}, {"3", "20,5kg"}, {"3", "0"}, {"3", "-4"}};
    for (const auto& c : cases) {
        yarn::ReceiptModifyRow r = row("A-01", "3", "20.5");
        r.newCnt = c.cnt;
        r.newKg = c.kg;
        // The good row goes first so that the bad one is the second, which is the row the message
        // must name, counting from 1.
        const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, {row("A-02", "2", "22"), r}, "TESTER");
        EXPECT_EQ(out.title, "입력값 오류") << c.cnt << " " << c.kg;
        EXPECT_TRUE(out.text.endsWith("(2번째 행)")) << out.text;
    }
    // Checked once after the loop: a write by one of the refused saves would still show here.
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"}));
    EXPECT_EQ(boxes().size(), 5);
}

// The correction's own refusals, whole, in the work language.
TEST_F(ReceiptModify, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // The texts are complete, with the row number at the end, which is also worded by language.
    const struct {
        const char *cnt, *kg, *korean, *vietnamese;
    } cases[] = {
        {"10000", "20.5", "박스수는 9999를 넘을 수 없습니다. (2번째 행)", "Số thùng không được vượt quá 9999. (dòng 2)"},
        {"3", "0", "박스 중량은 0보다 큰 숫자로 입력하십시오. (2번째 행)", "Hãy nhập trọng lượng thùng là số lớn hơn 0. (dòng 2)"},
    };
    for (const auto& c : cases)
        for (const auto& [language, text] : {std::pair{"", c.korean}, {"1", c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.cnt) + " " + c.kg + (*language ? " (Vietnamese)" : " (Korean)"));
            // A named object, so it lives to the end of this pass and spans the save below.
            numbertest::WorkLanguage work(language);
            yarn::ReceiptModifyRow r = row("A-01", "3", "20.5");
            r.newCnt = c.cnt;
            r.newKg = c.kg;
            const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, {row("A-02", "2", "22"), r}, "TESTER");
            EXPECT_EQ(out.title, "입력값 오류");
            EXPECT_EQ(out.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"}));
}

// The standard "not saved" that ends a refused or failed correction is the work language's.
TEST_F(ReceiptModify, ItsNotSavedSpeaksTheWorkLanguage)
{
    const struct {
        const char* what;
        const char* before; // the correction's own words ahead of the standard message
        // std::function rather than a function pointer, because the second case captures the
        // fixture to delete a line.
        std::function<void(yarn::ReceiptModifyRow&)> change;
        const char* afterwards; // what a failure adds after the standard message
    } cases[] = {
        {"a count below 0", "박스수가 0보다 작을 수 없습니다. ", [](yarn::ReceiptModifyRow& r) { r.newCnt = "-1"; }, ""},
        {"a line gone since it was listed", "", [this](yarn::ReceiptModifyRow& r) {
             // Deleting a line that is already gone is no error in SQL, so this change can run
             // again for the next language.
             ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA WHERE BL_CODE = 'A-01'")) << lastError;
             r.newKg = "21";
         }, "\n"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, QStringLiteral("자료가 저장되지 않았습니다."), QStringLiteral("Du lieu chua duoc luu."),
                                          [&](const QString& notSaved) {
                                              // Built anew on each call, since the change alters
                                              // the row.
                                              yarn::ReceiptModifyRow r = row("A-01", "3", "20.5");
                                              c.change(r);
                                              const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*session, {r}, "TESTER");
                                              // The standard message stands between the
                                              // correction's own words and what follows, as in
                                              // "박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다." Just the
                                              // start is compared, because further text may come
                                              // after it.
                                              const QString expected = QString::fromUtf8(c.before) + notSaved + QString::fromUtf8(c.afterwards);
                                              EXPECT_TRUE(out.text.startsWith(expected)) << out.text;
                                          });
    // The second case deletes a receipt line, not its boxes, so the five boxes must still be in
    // the in-log.
    EXPECT_EQ(boxes().size(), 5) << "nothing was written";
}

} // namespace

namespace {

// Styles are listed in the order of their codes, capitals before small letters, as the old list
// sorted them, not blind to case.
TEST_F(ReceiptModify, ListsStylesInTheOrderOfTheirCodes)
{
    // The fixture's order gets the small s-1 and the second order the capital S-2. A sort blind to
    // case would put s-1 first, so the two orders cannot be mistaken for each other.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 's-1', 'N'), "
                     "('2612000002', '0101', 'S-2', 'N')"))
        << lastError;
    // Filled in by hand because receive() is fixed to one receipt number and order.
    yarn::ReceiptInput in;
    in.header = {.iphaNo = "2612000200", .iphaDate = "2026/12/01", .poNo = "2612000002", .comCode = "0101",
                 .ipgoCom = "0201", .passCom = "0301", .orderGubun = "R"};
    in.yarn = {.yarnCode = "10001", .wsSerl = "1", .brand = "BR", .lotNo = "L-77"};
    in.rows = {{"01", "A-01", "1", "20"}};
    in.user = "TESTER";
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
    ASSERT_TRUE(out.ok()) << out.text;
    std::vector<yarn::ReceiptModifyLine> lines;
    ASSERT_TRUE(yarn::fnReceiptModifyList(*session, "2026/12/01", "2026/12/01", "", "", "", &lines)) << session->ErrorText();
    QStringList styles;
    for (const auto& l : lines) styles << l.styleNo;
    // s-1 appears twice because the fixture's receipt has two lines, A-01 and A-02.
    EXPECT_EQ(styles, QStringList({"S-2", "s-1", "s-1"}));
}

// A sample's fabric name comes from the sample request of its receipt header, the header of that
// number dated last on or before the box's receipt date: a header dated earlier than its boxes
// (a receipt entered the day before the boxes were booked in) still names the fabric.
TEST_F(ReceiptModify, SampleFabricFromTheLatestReceiptHeaderNotAfterTheBoxes)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', '샘플', 'N')")) << lastError;
    // Two requests with different names, so that picking the wrong header shows up as the OLD
    // name.
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME) VALUES ('S-26-001', '', 1, 'SJ 30/1 샘플'), "
                     "('S-26-000', '', 1, 'OLD 샘플')"))
        << lastError;
    // Gives the fabric name of each listed line. It uses EXPECT_TRUE because ASSERT_TRUE cannot be
    // used in a function that returns a value.
    const auto fabrics = [this]() {
        std::vector<yarn::ReceiptModifyLine> lines;
        EXPECT_TRUE(yarn::fnReceiptModifyList(*session, "2026/12/01", "2026/12/01", "", "", "", &lines)) << session->ErrorText();
        QStringList out;
        for (const auto& l : lines) out << l.wsName;
        return out;
    };
    // The boxes are dated 2026/12/01. In the third case the headers are dated 11/20, 11/30 and
    // 12/02: 11/30 wins, being the last one not after the boxes, so neither the first nor the
    // newest header will do. A header dated after the boxes names no fabric, and the lines are
    // still listed, with an empty name.
    const struct {
        const char* headers; // the receipt number's headers: date and sample request
        QStringList fabrics;
    } cases[] = {
        {"('2612000100', '2026/12/01', 'S-26-001')", {"SJ 30/1 샘플", "SJ 30/1 샘플"}},
        {"('2612000100', '2026/11/30', 'S-26-001')", {"SJ 30/1 샘플", "SJ 30/1 샘플"}},
        {"('2612000100', '2026/11/20', 'S-26-000'), ('2612000100', '2026/11/30', 'S-26-001'), "
         "('2612000100', '2026/12/02', 'S-26-000')",
         {"SJ 30/1 샘플", "SJ 30/1 샘플"}},
        {"('2612000100', '2026/12/02', 'S-26-001')", {"", ""}},
    };
    for (const auto& c : cases) {
        // Replaces just the headers, including the one SetUp booked; the lines and boxes of the
        // receipt stay as they were.
        ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN")) << lastError;
        ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, SMP_NO) VALUES %1").arg(c.headers))) << lastError;
        EXPECT_EQ(fabrics(), c.fabrics) << c.headers;
    }
}

// The list groups like boxes into lines the save reads back: a line cancelled from the list

// takes exactly its boxes.
TEST_F(ReceiptModify, ListsLikeBoxesAsLinesTheSaveActsOn)
{
    ASSERT_TRUE(receive({{"01", "A-01", "2", "20.5"}}, "RED"));
    // Returns the lines themselves, to be fed back to the save, together with a text form for
    // comparing.
    const auto list = [this](const QString& from, const QString& to, const QString& customer, const QString& lot) {
        std::vector<yarn::ReceiptModifyLine> lines;
        EXPECT_TRUE(yarn::fnReceiptModifyList(*session, from, to, customer, "", lot, &lines)) << session->ErrorText();
        QStringList out;
        for (const auto& l : lines) out << QString("%1|%2|%3|%4|%5").arg(l.row.blCode, l.row.sunyum, l.row.oldCnt, l.row.oldKg, l.sumKg);
        return std::pair{lines, out};
    };
    // The A-01 boxes share block and weight but are split by the dyed flag: 3 x 20.5 = 61.5 and 2
    // x 20.5 = 41.
    EXPECT_EQ(list("2026/12/01", "2026/12/01", "", "").second, QStringList({"A-01|N|3|20.5|61.5", "A-01|Y|2|20.5|41", "A-02|N|2|22|44"}));
    // An empty customer or lot does not filter. "-7" finds lot L-77 by a part of it, while "%"
    // finds nothing: it is looked for as a plain character, not as a wildcard that would match
    // every lot.
    const struct {
        const char *from, *to, *customer, *lot;
        int lines;
    } filters[] = {{"2026/11/01", "2026/11/30", "", "", 0}, {"2026/12/01", "2026/12/31", "01", "", 3}, {"2026/12/01", "2026/12/31", "02", "", 0},
                   {"2026/12/01", "2026/12/31", "", "-7", 3}, {"2026/12/01", "2026/12/31", "", "%", 0}};
    for (const auto& f : filters) EXPECT_EQ(list(f.from, f.to, f.customer, f.lot).second.size(), f.lines) << f.from << f.customer << f.lot;

    std::vector<yarn::ReceiptModifyRow> rows;
    for (const auto& l : list("2026/12/01", "2026/12/01", "", "").first) rows.push_back(l.row);
    // Index 1 is the dyed A-01 line in the order checked above. The other rows go back as they
    // were listed and must come out unchanged.
    rows[1].cancel = true;
    save(rows);
    EXPECT_EQ(list("2026/12/01", "2026/12/01", "", "").second, QStringList({"A-01|N|3|20.5|61.5", "A-02|N|2|22|44"}));
}

} // namespace
