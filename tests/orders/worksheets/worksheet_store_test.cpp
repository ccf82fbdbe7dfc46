// A worksheet's header and cross table written and read back: serials, the share rows inserted,
// updated, kept at 0 and deleted on an empty cell, the refusals of bad input before anything is
// written, one transaction (a failure mid-save leaves nothing), the delete and the grid's size.
#include "orders/orders_fixture.h"

#include <QElapsedTimer>

#include "app/messages.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/worksheet_store.h"

namespace {

using namespace orders;
using orderstest::OrdersTest;

// Each test builds a worksheet in memory with fill() and header(), hands it with the key to the
// store's save, copy or delete, and then checks the tables by SQL or by loading them into a
// second, empty grid. The key carries state between the calls: a first save puts the new serial
// into it, so a second save with the same key updates that worksheet instead of adding one.
// Failures are provoked by dropping a table the call needs, and what the user was told is read
// from boxes(), which starts afresh after each reading.
class WorksheetStore : public OrdersTest {
public:
    WorksheetStore() : db(gobjConnHolder->Connection()) {}
    // A grid of `yarns` yarns ("1000x") and `combos` combinations whose shares split evenly.
    void fill(int combos, int yarns)
    {
        // The grid is made again at the wanted size before any cell is written, so a test may call
        // fill() repeatedly with different sizes.
        sbWsGrid_Reset(ss, combos, yarns);
        for (int c = 0; c < combos; ++c) {
            ss.SetText(kFirstComboCol + c, 1, QString::number(c + 1));
            ss.SetText(kFirstComboCol + c, 2, QString("COLOR %1").arg(c + 1));
        }
        for (int y = 0; y < yarns; ++y) {
            const int r = kFirstYarnRow + y;
            // The row index is padded to four digits behind a fixed 1, so the first yarn is 10000
            // and the second 10001, the codes the SQL checks name.
            ss.SetText(kWsYarnCodeCol, r, QString("1%1").arg(y, 4, 10, QChar('0')));
            ss.SetText(kWsLossRatioCol, r, "3");
            // The last yarn takes what whole-number division leaves over, so each combination adds
            // up to exactly 100 and passes the save's sum check: three yarns give 33, 33 and 34,
            // twenty give 5 each.
            for (int c = 0; c < combos; ++c)
                ss.SetText(kFirstComboCol + c, r, y == yarns - 1 ? QString::number(100 - (yarns - 1) * (100 / yarns))
                                                                 : QString::number(100 / yarns));
        }
    }
    WorksheetHeader header() const
    {
        WorksheetHeader h;
        h.texts["WS_NAME"] = "면 평직";
        h.texts["TG_CODE"] = "HTX00";
        h.numbers["CHIM_CNT"] = "2640";
        h.numbers["WIDTH"] = "58.5";
        // A number left empty is a valid input and is stored as NULL, not as 0.
        h.numbers["YD_WEIGHT"] = "";
        return h;
    }
    QString count(const QString& table) { return one("SELECT COUNT(*) FROM " + table); }
    // The order is header, yarns, combinations, shares: one new worksheet of 2 combinations and 2
    // yarns reads 1/2/2/4. It queries all four tables, so a test that has dropped one of them
    // counts the others by hand.
    QString counts()
    {
        return count("MK_WORKSHEET") + "/" + count("MK_YARN") + "/" + count("MK_WS_PATTERN") + "/" +
            count("MK_WS_PATTERN_SUB");
    }

    db::DbSession db;
    Spread ss;
    // An empty serial marks a worksheet not stored yet. The test framework builds a new fixture
    // for each test, so each starts from this unsaved key.
    WorksheetKey key{"0001", "2031030001", "", "", ""};
};

TEST_F(WorksheetStore, NewWorksheetsTakeTheNextSerial)
{
    // The gap at 3 and 4 tells the possible rules apart: the next serial is the highest plus one,
    // 6, not the first free number 3 nor the row count plus one, 4.
    for (int s : {1, 2, 5})
        ASSERT_TRUE(exec(QString("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030001', '0001', %1)").arg(s)));
    fill(2, 2);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    EXPECT_EQ(key.serial, "6");
    // ISNULL is needed because one NULL operand would turn the whole concatenated text into NULL
    // and hide the other three values.
    EXPECT_EQ(one("SELECT WS_NAME + '|' + CONVERT(VARCHAR(10), CHIM_CNT) + '|' + CONVERT(VARCHAR(10), WIDTH) + '|' + "
                  "ISNULL(CONVERT(VARCHAR(10), YD_WEIGHT), 'null') FROM MK_WORKSHEET WHERE WS_SERL = 6"),
              "면 평직|2640|58.5|null");
    // Four headers are the three inserted by SQL plus the saved one; those three have no yarns,
    // combinations or shares.
    EXPECT_EQ(counts(), "4/2/2/4");
}

TEST_F(WorksheetStore, SharesInsertedUpdatedAndDeletedOnEmpty)
{
    fill(2, 2);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    // The first combination goes from 50 and 50 to 100 and 0, so its sum stays 100 and the save is
    // accepted.
    ss.SetText(kFirstComboCol, kFirstYarnRow, "100");
    ss.SetText(kFirstComboCol, kFirstYarnRow + 1, "0");
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    EXPECT_EQ(one("SELECT YARN_CODE_RATE FROM MK_WS_PATTERN_SUB WHERE NAME_NO = 1 AND YARN_CODE = '10001'"), "0")
        << "a 0 still in the cell is a share of 0, not a deletion";
    {
        Spread zero;
        ASSERT_TRUE(fnLoadWorksheetGrid(db, key, zero));
        EXPECT_EQ(zero.GetText(kFirstComboCol, kFirstYarnRow + 1), "") << "a share of 0 shows empty";
    }
    // Emptying the cell leaves the sum at 100, since an empty share adds nothing. The stored row,
    // which the 0 had kept, is now deleted.
    ss.SetText(kFirstComboCol, kFirstYarnRow + 1, "");
    ss.SetText(kFirstComboCol + 1, 2, "NAVY");
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    EXPECT_EQ(key.serial, "1") << "a stored worksheet is updated";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE NAME_NO = 1"), "1");
    EXPECT_EQ(one("SELECT YARN_CODE_RATE FROM MK_WS_PATTERN_SUB WHERE NAME_NO = 1"), "100");
    EXPECT_EQ(one("SELECT GUBUN_NAME FROM MK_WS_PATTERN WHERE NAME_NO = 2"), "NAVY");
    // Three shares are left of the four: one for the first combination, two for the second. The
    // header, yarn and combination counts show that the repeated saves added no duplicates.
    EXPECT_EQ(counts(), "1/2/2/3");

    Spread back;
    ASSERT_TRUE(fnLoadWorksheetGrid(db, key, back));
    EXPECT_EQ(back.GetText(kFirstComboCol, kFirstYarnRow), "100");
    EXPECT_EQ(back.GetText(kFirstComboCol, kFirstYarnRow + 1), "") << "no share shows empty";
    EXPECT_EQ(back.GetText(kFirstComboCol + 1, back.MaxRows()), "100") << "the totals row";
}

// Read back, every combination column's total is its sum, 0 where it holds no share: a column
// showing nothing would read as a total never worked out.
TEST_F(WorksheetStore, ReadTotalsShowEachCombinationsSum)
{
    const struct {
        int combos, yarns;
        const char* totals; // the totals row of the six combination columns laid out
    } cases[] = {
        {0, 2, "0|0|0|0|0|0"},
        {2, 3, "100|100|0|0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combos);
        ASSERT_TRUE(exec("DELETE FROM MK_WS_PATTERN_SUB") && exec("DELETE FROM MK_WS_PATTERN") && exec("DELETE FROM MK_YARN")
                    && exec("DELETE FROM MK_WORKSHEET"));
        // The key still holds the serial of the previous case, whose rows have just been deleted;
        // cleared, it makes the next save insert a new worksheet.
        key.serial.clear();
        fill(c.combos, c.yarns);
        ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
        Spread back;
        ASSERT_TRUE(fnLoadWorksheetGrid(db, key, back));
        QStringList totals;
        // The loop runs over all the columns laid out, not just the filled ones. With 2
        // combinations of 3 yarns, the first two totals are 33 + 33 + 34 = 100 and the four spare
        // columns show 0.
        for (int col = kFirstComboCol; col <= back.MaxCols(); ++col) totals << back.GetText(col, back.MaxRows());
        EXPECT_EQ(totals.join("|"), QString(c.totals));
    }
}

// The grid's reads that fail say why in the standard error box, not that something was not saved.
// Each case over the database the one before left: the shares, the combinations, the yarns.
TEST_F(WorksheetStore, GridThatCannotBeReadSaysWhy)
{
    fill(2, 2);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    for (const char* drop : {"DROP TABLE MK_WS_PATTERN_SUB", "DROP TABLE MK_WS_PATTERN", "DROP TABLE MK_YARN"}) {
        SCOPED_TRACE(drop);
        ASSERT_TRUE(exec(drop));
        Spread back;
        EXPECT_FALSE(fnLoadWorksheetGrid(db, key, back));
        const QStringList shown = boxes();
        // One box is expected even in the last pass, when three tables are gone: the load stops at
        // its first failed read instead of reporting each.
        ASSERT_EQ(shown.size(), 1) << shown.join("; ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(gsMsgNotSaved())) << shown[0].toStdString();
    }
}

// The shares take numbers only, refused at the key, also in a combination column or yarn row
// added; the combination number and name rows above them take any text.
TEST_F(WorksheetStore, ShareCellsTakeNumbersOnly)
{
    fill(2, 2);
    sbWsGrid_AddCombo(ss);
    sbWsGrid_AddYarnRow(ss);
    // The last row holds the totals, so the yarn row just added is the one above it.
    const int added = ss.MaxCols(), addedRow = ss.MaxRows() - 1;
    const struct {
        int col, row;
        // In front of a double colon the language looks up only namespaces, types and templates,
        // so this ss is the namespace although the fixture has a grid of the same name.
        int charSet;
    } cases[] = {
        {kFirstComboCol, kFirstYarnRow, ss::CharSetNumeric}, {added, kFirstYarnRow, ss::CharSetNumeric},
        {kFirstComboCol, addedRow, ss::CharSetNumeric},      {added, addedRow, ss::CharSetNumeric},
        {kFirstComboCol, 1, ss::CharSetAscii},               {kFirstComboCol, 2, ss::CharSetAscii},
        {added, 2, ss::CharSetAscii},                        {kWsYarnNameCol, kFirstYarnRow, ss::CharSetAscii},
    };
    for (const auto& c : cases) {
        // With BlockMode off, Col and Row address a single cell, so the character set read is that
        // cell's alone.
        ss.BlockMode = false;
        ss.Col = c.col;
        ss.Row = c.row;
        EXPECT_EQ(ss.TypeEditCharSet(), c.charSet) << "column " << c.col << ", row " << c.row;
    }
}

TEST_F(WorksheetStore, ChangedStyleSavesANewWorksheet)
{
    fill(1, 1);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030009', '0001', 1, 'OTHER')"));
    // The key keeps serial 1 from the first save, and the other style has a worksheet 1 of its
    // own. Were the serial trusted without regard to the style, the save would overwrite that one;
    // instead it takes the next serial there, 2.
    key.po = "2031030009"; // the user picked another style in the header
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    EXPECT_EQ(key.serial, "2");
    EXPECT_EQ(one("SELECT WS_NAME FROM MK_WORKSHEET WHERE PO_NO = '2031030009' AND WS_SERL = 1"), "OTHER")
        << "the other style's worksheet stays as it was";
}

TEST_F(WorksheetStore, BadInputIsRefusedBeforeAnyWrite)
{
    const struct {
        // The change gets both the grid and the header, so a case can spoil either while the rest
        // stays valid and exactly one rule is broken.
        std::function<void(Spread&, WorksheetHeader&)> spoil;
        QString box;
    } cases[] = {
        {[](Spread& s, WorksheetHeader&) { s.SetText(kFirstComboCol + 1, 2, ""); },
         "콤보 오류|2번째 콤보 열의 콤보명을 입력하십시오."},
        {[](Spread& s, WorksheetHeader&) { s.SetText(kFirstComboCol, 1, "x"); },
         "콤보 오류|1번째 콤보 열의 콤보번호(x)가 잘못 입력되었습니다."},
        {[](Spread& s, WorksheetHeader&) { s.SetText(kFirstComboCol + 1, 1, "1"); },
         "콤보 오류|2번째 콤보 열의 콤보번호(1)가 잘못 입력되었습니다."},
        {[](Spread& s, WorksheetHeader&) { s.SetText(kFirstComboCol, kFirstYarnRow, "5O"); },
         "입력오류|3행 6열의 값(5O)이 잘못 입력되었습니다."},
        {[](Spread& s, WorksheetHeader&) { s.SetText(kWsLossRatioCol, kFirstYarnRow, "-1"); },
         "입력오류|3행 4열의 값(-1)이 잘못 입력되었습니다."},
        {[](Spread& s, WorksheetHeader&) { s.SetText(kFirstComboCol, kFirstYarnRow, "50.002"); },
         "합계비율 오류|해당콤보의 원사 비율이 잘못 입력됐습니다. "},
        {[](Spread&, WorksheetHeader& h) { h.numbers["CHIM_CNT"] = "26x0"; },
         "입력오류|침수 의 값(26x0)이 잘못 입력되었습니다."},
        {[](Spread&, WorksheetHeader& h) { h.numbers["RPM"] = "1000"; }, "입력오류|가동RPM 의 값(1000)이 잘못 입력되었습니다."},
        {[](Spread&, WorksheetHeader& h) { h.texts["WS_NAME; DROP TABLE X"] = "x"; },
         "저장오류|WS_NAME; DROP TABLE X"},
    };
    // The filling is repeated for each case to undo the previous one's damage. The share 50.002 is
    // a proper number, but with the other yarn's 50 it makes 100.002, and that is refused too. RPM
    // 1000 is likewise well formed, so its refusal rests on the value's size, not its spelling.
    for (const auto& c : cases) {
        fill(2, 2);
        WorksheetHeader h = header();
        c.spoil(ss, h);
        EXPECT_FALSE(fnSaveWorksheet(db, key, h, ss));
        EXPECT_EQ(boxes(), QStringList{c.box});
        EXPECT_EQ(counts(), "0/0/0/0");
    }
    // Read with a decimal comma, 49.5 and 50.5 would make exactly 100 and the sum check would
    // pass, so the refusal has to come from the check of the single cell.
    fill(1, 2);
    ss.SetText(kFirstComboCol, kFirstYarnRow, "49,5");
    ss.SetText(kFirstComboCol, kFirstYarnRow + 1, "50.5");
    EXPECT_FALSE(fnSaveWorksheet(db, key, header(), ss)) << "a decimal comma is no share of 49.5";
    boxes();
}

// A worksheet saved without its customer or style is refused under the information sign: the
// clerk has a worksheet still to choose, not a value to correct.
TEST_F(WorksheetStore, AKeyLeftOutIsToldUnderTheInformationSign)
{
    // The second case has a blank instead of an empty style: a key part holding only spaces counts
    // as left out.
    const struct {
        const char* name;
        WorksheetKey key;
    } cases[] = {
        {"no customer", {"", "2031030001", "", "", ""}},
        {"no style", {"0001", " ", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(2, 2);
        // The save takes the key by reference to write the serial into it, so it needs a copy of
        // the constant case.
        WorksheetKey k = c.key;
        // The list of shown dialogs grows over the cases, so the new one is found by comparing
        // with the size before the call.
        const auto before = dialogs.shown().size();
        EXPECT_FALSE(fnSaveWorksheet(db, k, header(), ss));
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, QString("원단정보 불명확"));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_INFORMATION);
        EXPECT_EQ(counts(), "0/0/0/0");
        boxes();
    }
}

TEST_F(WorksheetStore, AFailureMidSaveLeavesNothing)
{
    fill(2, 2);
    ASSERT_TRUE(exec("DROP TABLE MK_WS_PATTERN_SUB")); // the shares, written last, cannot be written
    EXPECT_FALSE(fnSaveWorksheet(db, key, header(), ss));
    ASSERT_EQ(boxes().size(), 1);
    // The three counts are taken singly because counts() would also query the dropped share table.
    EXPECT_EQ(count("MK_WORKSHEET") + "/" + count("MK_YARN") + "/" + count("MK_WS_PATTERN"), "0/0/0")
        << "header, yarns and combinations rolled back with them";
    // A transaction left open would take in whatever is run next on this connection.
    EXPECT_FALSE(db.connection()->inTransaction());
}

TEST_F(WorksheetStore, DeleteIsWholeAndNeedsASerial)
{
    fill(2, 2);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    // The copy lacks only the serial, so the refusal is due to that alone, and key still names the
    // stored worksheet for the second half.
    WorksheetKey none = key;
    none.serial = "";
    EXPECT_FALSE(fnDeleteWorksheet(db, none));
    EXPECT_EQ(boxes(), QStringList{"삭제오류|삭제할 작업지시서를 먼저 조회하십시오."});
    EXPECT_EQ(counts(), "1/2/2/4");
    // With the combinations' table gone the delete fails partway, which leaves something to roll
    // back: all 4 shares must be there again afterwards.
    ASSERT_TRUE(exec("DROP TABLE MK_WS_PATTERN"));
    EXPECT_FALSE(fnDeleteWorksheet(db, key));
    boxes();
    EXPECT_EQ(count("MK_WORKSHEET") + "/" + count("MK_WS_PATTERN_SUB"), "1/4") << "the shares' delete undone";
}

TEST_F(WorksheetStore, GridGrowsBeyondSixCombinationsAndEighteenYarns)
{
    fill(3, 3);
    // Smaller worksheets still get the designed size: 6 combination columns, and 2 heading rows,
    // 18 yarn rows and the totals row, 21 in all.
    EXPECT_EQ(ss.MaxCols(), kFirstComboCol - 1 + 6);
    EXPECT_EQ(ss.MaxRows(), 2 + 18 + 1);
    fill(8, 20);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    Spread back;
    ASSERT_TRUE(fnLoadWorksheetGrid(db, key, back));
    EXPECT_EQ(back.MaxCols(), kFirstComboCol - 1 + 8) << "combinations 7 and 8 get their columns";
    // Twenty yarns pass the designed 18, so the rows are 2 + 20 + 1.
    EXPECT_EQ(back.MaxRows(), 23);
    EXPECT_EQ(back.GetText(kFirstComboCol + 7, 2), "COLOR 8");
}

// The combination columns a read adds past the six designed ones are 10 wide, as the add button
// makes them, against the designed 12, on a grid as wide as the screen's.
TEST_F(WorksheetStore, CombinationsReadPastSixAreAsNarrowAsAdded)
{
    fill(8, 3);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    Spread back;
    back.resize(2400, 400);
    back.show();
    // The grid is shown and its events handled before the load, so the columns are laid out
    // against its real width.
    QCoreApplication::processEvents();
    ASSERT_TRUE(fnLoadWorksheetGrid(db, key, back));
    // Widths are compared as ratios to the first combination column, since the grid stretches its
    // columns to fill the space. The sixth column gives 1, the seventh and eighth 10 / 12, about
    // 0.83.
    for (const auto& [col, share] : {std::pair{kFirstComboCol + 5, 1.0}, {kFirstComboCol + 6, 10.0 / 12},
                                     {kFirstComboCol + 7, 10.0 / 12}})
        EXPECT_NEAR(back.ColWidth(col) / back.ColWidth(kFirstComboCol), share, 0.02) << "column " << col;
}

// A grid on the screen is shared out over its width when it is made again, so the window going
// away and coming back at its size moves no column.
TEST_F(WorksheetStore, GridColumnsStayPutWhenTheWindowComesBack)
{
    sbSSFitColWidthOnResize(ss); // as the worksheet page has it
    ss.resize(900, 400);
    ss.show();
    QCoreApplication::processEvents();
    // The reset comes after the grid is shown at 900 pixels, so the widths recorded next are those
    // of a grid made on the screen.
    sbWsGrid_Reset(ss);
    std::vector<double> made;
    for (int c = 1; c <= ss.MaxCols(); ++c) made.push_back(ss.ColWidth(c));
    ss.resize(300, 400);
    QCoreApplication::processEvents();
    ss.resize(900, 400);
    QCoreApplication::processEvents();
    for (int c = 1; c <= ss.MaxCols(); ++c) EXPECT_NEAR(ss.ColWidth(c), made[std::size_t(c - 1)], 0.2) << c;
}

// The times are printed only: their figures are bench_worksheets'.
TEST_F(WorksheetStore, TwelveByTwentyLoadsAndSavesWhole)
{
    fill(12, 20);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    QElapsedTimer t;
    t.start();
    Spread back;
    ASSERT_TRUE(fnLoadWorksheetGrid(db, key, back));
    const qint64 load = t.restart();
    // The grid just read is saved, not the one filled by hand, so the test also shows that a
    // loaded worksheet passes the save's checks unchanged.
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), back));
    const qint64 save = t.elapsed();
    std::cout << "12 x 20 worksheet: load " << load << " ms, save " << save << " ms\n";
    // 12 combinations of 20 yarns make 240 shares; the second save updated them, as a second set
    // would have doubled the count.
    EXPECT_EQ(count("MK_WS_PATTERN_SUB"), "240");
}

} // namespace

namespace {

TEST_F(WorksheetStore, CopyAcrossCustomersIsOneTransaction)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2031030001', '0001', '10000'), "
                     "('2031030001', '0001', '10001')"));
    fill(2, 2);
    ASSERT_TRUE(fnSaveWorksheet(db, key, header(), ss));
    // These values are set in the table after the grid was filled, so they can reach the copy only
    // if it reads the source's stored rows.
    ASSERT_TRUE(exec("UPDATE MK_YARN SET LOSS_SUBCON = 7, ACTIVE = 'Y' WHERE YARN_CODE = '10000'"));
    ASSERT_TRUE(exec("UPDATE MK_WORKSHEET SET STATUS_END = 'n', INS_SCODE = 'OLD', INS_DATE = '2020-01-01'"));
    // The target style already has a worksheet 1, so the copy must take serial 2 and leave that
    // one alone.
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030005', '0002', 1)"));

    WorksheetKey target{"0002", "2031030005", "", "", ""};
    ASSERT_TRUE(fnCopyWorksheet(db, key, target, header(), ss));
    EXPECT_EQ(target.serial, "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN WHERE COM_CODE = '0002'"), "2") << "the style's yarns come along";
    EXPECT_EQ(one("SELECT STATUS_END + '|' + INS_SCODE + '|' + CONVERT(VARCHAR(10), INS_DATE, 120) FROM MK_WORKSHEET "
                  "WHERE COM_CODE = '0002' AND WS_SERL = 2"),
              "n|TESTER|2031-03-14") << "the status carried, the audit its own";
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), LOSS_SUBCON) + ACTIVE FROM MK_YARN WHERE COM_CODE = '0002' AND YARN_CODE = '10000'"),
              "7Y");
    // All 2 x 2 shares arrive under the target customer; the worksheet already there had none.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE COM_CODE = '0002'"), "4");

    ASSERT_TRUE(exec("DROP TABLE MK_WS_PATTERN_SUB"));
    // The shares cannot be written now, so this second copy has to take back its header: the
    // target customer keeps worksheets 1 and 2 and gains no third.
    EXPECT_FALSE(fnCopyWorksheet(db, key, target, header(), ss));
    const QStringList told = boxes();
    ASSERT_EQ(told.size(), 1) << "only the failure is told";
    EXPECT_EQ(told.first().section('|', 0, 0), "저장실패") << "the copy's failure under its own title";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET WHERE COM_CODE = '0002'"), "2") << "nothing of the failed copy";
}

} // namespace
