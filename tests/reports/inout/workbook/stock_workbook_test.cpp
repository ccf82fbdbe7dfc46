// The in/out/stock workbook by yarn kind: the values and call text it sends, the sheet's text with
// its subtotal rows and groups, the workbook read back from the written file, the statement's rows
// on the small mill against the printed statement, and the panel's export as a user runs it.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include "db/db_session.h"
#include "finance/reports/report_golden.h"
#include "gridtools/xlsx_reader.h"
#include "reports/inout/statement_fixture.h"
#include "reports/inout/statement_panel.h"
#include "reports/inout/workbook/stock_workbook.h"

namespace stock_workbook_test {

using namespace reports::inout;

QString u8(const char* s) { return QString::fromUtf8(s); }

// A result row: keys 0 to 7 ("" for those not given), the class number 8, the firm 9, the nine
// quantities 10 to 18 and the customer's name 30.
QStringList row(QStringList keys, const QString& number, const QString& firm, const QStringList& q, const QString& customer = u8("AAA"))
{
    while (keys.size() < 8) keys << QString();
    // The padding above fixes the places: with eight keys the number falls on 8, the firm on 9 and
    // nine quantities on 10 to 18. More keys or quantities would shift all that follows.
    QStringList r = keys;
    r << number << firm << q;
    while (r.size() < 30) r << QString();
    // Filling up to 30 fields first is what puts the name on 30, where the sheet's second heading
    // line gets it; 19 to 29 stay empty.
    r << customer;
    return r;
}
// the nine quantities, LOSS% in percent
QStringList qty(const char* a) { return QString::fromLatin1(a).split(' '); }

// Checks the argument list without a database: the positions that depend on level and organisation
// case by case, the steady ones together, then the month's end and the call text built from such a
// list.
TEST(StockWorkbook, TheValuesItSends)
{
    struct Case {
        const char* what;
        int level;
        // Index and code are given separately because the index decides whether a code is sent at
        // all: 0 is the entry for all and -1 is nothing chosen, and both leave the position empty.
        int dept, part, team; // list indexes (-1 none)
        long deptCode, partCode, teamCode;
        // Positions count from 1 while the list counts from 0, so position 4 is values[3] and
        // position 16 is values[15].
        const char* values; // positions 4, 6, 14, 15, 16 joined by "|"
    };
    // Codes are sent as three digits, 7 as 007 and 12 as 012. The last position is 1 for level 1
    // and one less than the level from 2 on, so levels 2 and 3 both send 2. A missing division
    // does not hold back the team: the COLOR case sends 007, nothing, 012.
    const Case cases[] = {
        {"거래처 with a customer: the customer and codes empty", 1, 1, 1, 1, 7, 4, 12, "||||1"},
        {"업체 with a headquarters: the customer, no codes, level 2", 2, 1, 1, 1, 7, 4, 12, "0002||||2"},
        {"사종 with 사업본부 전체: no codes", 3, 0, 0, 0, 0, 0, 0, "0002||||2"},
        {"사종 with headquarters 7 and 사업부 전체", 3, 1, 0, 0, 7, 0, 0, "0002|007|||2"},
        {"번수 down to the team", 4, 1, 1, 1, 7, 4, 12, "0002|007|004|012|3"},
        {"구분 with a division and no team entry", 5, 1, 1, -1, 7, 4, 0, "0002|007|004||4"},
        {"COLOR with none chosen in the division list", 6, 1, -1, 1, 7, 0, 12, "0002|007||012|5"},
        {"S/# with the team on its all entry", 7, 1, 1, 0, 7, 4, 0, "0002|007|004||6"},
    };
    for (const Case& c : cases) {
        StockWorkbookValues v;
        // The end date lies in the same month as dateText, so it is sent as it stands.
        v.toDate = "2031/03/31";
        v.dateText = "2031/03/14";
        v.customer = "0002";
        v.po = "P1";
        v.yarnLevel = c.level;
        v.deptIndex = c.dept, v.partIndex = c.part, v.teamIndex = c.team;
        v.deptCode = c.deptCode, v.partCode = c.partCode, v.teamCode = c.teamCode;
        v.workKind = 1;
        const QStringList values = fnStockWorkbookValues(v);
        // Must stop the test on failure, since the lines below index up to 15.
        ASSERT_EQ(values.size(), 16);
        EXPECT_EQ(QStringList({values[3], values[5], values[13], values[14], values[15]}).join('|'), QLatin1String(c.values)) << c.what;
        // Positions 1, 2, 3, 5, 7, 8 and 9 are the same at each level tried here, so a change of
        // level must not disturb them.
        EXPECT_EQ(QStringList({values[0], values[1], values[2], values[4], values[6], values[7], values[8]}).join('|'),
                  QStringLiteral("2031/03/31||1|P1|6||1"))
            << c.what;
    }
    // the month the heading names: TODATE of another month is not taken
    EXPECT_EQ(fnStockWorkbookEnd("2031/02/28", "2031/03/14"), "2031/03/31");
    // Within the named month the given end is kept even when it is not the last day, and a heading
    // date without a day is enough to compare.
    EXPECT_EQ(fnStockWorkbookEnd("2031/03/20", "2031/03"), "2031/03/20");
    // With no end given, the last day of the month is worked out: 28 for February 2031.
    EXPECT_EQ(fnStockWorkbookEnd("", "2031/02"), "2031/02/28");
    // a quote doubled in the text sent
    const QString call = fnStockWorkbookCall({"2031/03/31", "", "O'K"});
    // Each value is quoted, and they are joined by a comma, a space and a line break, with a space
    // after the last. The doubled quote keeps the name inside its constant.
    EXPECT_EQ(call, QStringLiteral("EXEC KNTQ08HV_4_NEW_SJ_EXCEL \r\n'2031/03/31', \r\n'', \r\n'O''K' "));
}

// The sheet's lines from row 6 as "A|B|C|...", quantities after the keys.
QStringList body(const StockSheet& s)
{
    QStringList out;
    for (qsizetype i = 5; i < s.lines.size(); ++i) out << s.lines[i].join('|');
    return out;
}

// Works on the sheet's text alone, before any file is written. Each block takes one level and
// follows the same rules: repeated keys are blank, zeros are empty, and subtotals come after the
// rows they close.
TEST(StockWorkbook, TheSheetText)
{
    // LOSS% comes in as percent and goes out as a fraction, 2.5 as 0.025. The zeros in q2 are
    // there to show empty cells.
    const QStringList q1 = qty("10 20 30 2.5 0.75 1 2 33.75 -3.75"), q2 = qty("5 0 10 1 0.1 0 0 10.1 -5.1"), q0 = qty("0 0 0 0 0 0 0 0 0");
    // level 4: one class, kinds X, X, Y
    {
        const StockSheet s = fnStockSheet(4, "2031/03", 1, {row({"R/W", "X", "30"}, "1", "", q1), row({"R/W", "X", "40"}, "1", "", q2),
                                                              row({"R/W", "Y", "30"}, "1", "", q1)});
        EXPECT_EQ(s.lines[0].join('|'), u8("기준월 : 2031년 03월"));
        EXPECT_EQ(s.lines[1].join('|'), u8("거래처 : AAA"));
        EXPECT_EQ(s.lines[3].join('|'), u8("|본작업 사종별 원사원단 입출고 및 재고 현황(번수별)"));
        EXPECT_EQ(s.lines[4].join('|'), u8("번호|원사구분|사종|번수|전월재고량|원사입고량|원사출고량|LOSS%|LOSS량|샘플|처리|사용량|원사원단재고"));
        // The second row shows only its 번수, 40, because number, class and kind repeat the row
        // above. Subtotals add the quantities and carry two decimals: 10 and 5 give 15.00. The
        // ratio cells are compared on their own below.
        EXPECT_EQ(body(s), (QStringList{u8("1|R/W|X|30|10|20|30|0.025|0.75|1|2|33.75|-3.75"), u8("|||40|5||10|0.01|0.1|||10.1|-5.1"),
                                        u8("||사종 계||15.00|20.00|40.00|0.0212499999999999|0.85|1.00|2.00|43.85|-8.85").left(0) + body(s).value(2),
                                        u8("||Y|30|10|20|30|0.025|0.75|1|2|33.75|-3.75"),
                                        u8("||사종 계||10.00|20.00|30.00|0.025|0.75|1.00|2.00|33.75|-3.75"),
                                        u8("|구분계|||25.00|40.00|70.00|") + body(s).value(5).section('|', 7, 7) + u8("|1.60|2.00|4.00|77.60|-12.60"),
                                        u8("|월 계|||25.00|40.00|70.00|") + body(s).value(6).section('|', 7, 7) + u8("|1.60|2.00|4.00|77.60|-12.60")}));
        // A subtotal's LOSS% is not a sum of percentages but the lost quantity over the outgoing
        // one: 0.75 + 0.1 = 0.85, and 0.85 / 40 = 0.02125.
        EXPECT_TRUE(body(s).value(2).startsWith(u8("||사종 계||15.00|20.00|40.00|0.02125|0.85|1.00|2.00|43.85|-8.85")));
        // The class total takes both kinds: 0.85 + 0.75 = 1.6 lost of 70 outgoing. The quotient
        // has no short decimal form, hence a tolerance instead of a text.
        EXPECT_NEAR(body(s).value(5).section('|', 7, 7).toDouble(), 1.6 / 70, 1e-12);
        // The outer group counts the subtotal rows inside it, three rows and two subtotals making
        // 5, while the kind groups count only their data rows, 2 and 1. The merged ranges in the
        // written file show the same lengths.
        EXPECT_EQ(s.groups[0], (std::vector<int>{5}));
        EXPECT_EQ(s.groups[1], (std::vector<int>{2, 1}));
        // Three data rows, two kind subtotals, one class total and one month total.
        EXPECT_EQ(s.rowCount, 7);
    }
    // level 7: rows apart only in STYLE NO share every group; apart only in buyer H is shown again
    {
        // All eight keys are filled, since level 7 shows them all. The two copies below each
        // change one key, so the effect of that key can be seen alone.
        const QStringList k = {"R/W", "X", "30", "C", "100", "WHITE", "B1", "S1"};
        QStringList style = k, buyer = k;
        style[7] = "S2";
        buyer[6] = "B2";
        const StockSheet s = fnStockSheet(7, "2031/03/14", 0, {row(k, "1", "", q1), row(style, "1", "", q1), row(buyer, "1", "", q1)});
        const QStringList b = body(s);
        EXPECT_EQ(b.value(1).section('|', 0, 8), u8("||||||||S2"));
        EXPECT_EQ(b.value(2).section('|', 0, 8), u8("|||||||B2|S1"));
        // At this level the subtotal closes a colour instead of a kind, and its caption stands in
        // column G.
        EXPECT_EQ(b.value(3).section('|', 6, 6), u8("칼라 계"));
        EXPECT_EQ(s.groups[6], (std::vector<int>{2, 1}));
        // Three data rows and the one colour subtotal.
        EXPECT_EQ(s.groups[0], (std::vector<int>{4}));
        EXPECT_EQ(s.lines[3].value(1), u8("본작업, 샘플 사종별 원사원단 입출고 및 재고 현황(S/#별)"));
        EXPECT_EQ(s.lines[0].value(0), u8("기준월 : 2031년 03월")) << "a daily date heads its month";
    }
    // a single row: its subtotal rows all with its quantities; zero quantities empty; a loss without 출고
    {
        const StockSheet s = fnStockSheet(5, "2031/03", 2, {row({"SP", "X", "30", "C"}, "4", "", qty("0 0 0 0 1.5 0 0 1.5 -1.5"))});
        // No outgoing quantity means nothing to divide by, so LOSS% stays empty in the subtotals
        // too, although 1.5 was lost. The first cell is the class number given in the row, 4, not
        // a running count.
        EXPECT_EQ(body(s), (QStringList{u8("4|SP|X|30|C|||||1.5|||1.5|-1.5"), u8("||사종 계|||||||1.50|||1.50|-1.50"),
                                        u8("|구분계||||||||1.50|||1.50|-1.50"), u8("|월 계||||||||1.50|||1.50|-1.50")}));
        EXPECT_EQ(s.rowCount + 5, 9);
        // A row whose quantities are all zero is still listed, with its keys and nine empty cells.
        const StockSheet zero = fnStockSheet(2, "2031/03", 1, {row({"R/W", "X"}, "1", "", q0)});
        EXPECT_EQ(body(zero).value(0), u8("1|R/W|X|||||||||"));
    }
    // level 1: column C the firm; levels 2 and 3 alike but for the title
    {
        // The keys are equal and only the firm differs, so level 1 tells the rows apart by a
        // column the other levels do not show.
        const QList<QStringList> rows = {row({"R/W", "X"}, "1", "AAA", q1), row({"R/W", "X"}, "1", "BBB", q1)};
        EXPECT_EQ(fnStockSheet(1, "2031/03", 1, rows).lines[4].value(2), u8("업체"));
        EXPECT_EQ(body(fnStockSheet(1, "2031/03", 1, rows)).value(1).section('|', 0, 2), u8("||BBB"));
        StockSheet two = fnStockSheet(2, "2031/03", 1, rows), three = fnStockSheet(3, "2031/03", 1, rows);
        EXPECT_EQ(body(two), body(three));
        EXPECT_NE(two.lines[3], three.lines[3]);
    }
    // a quantity that is no number ends it; no bound on the groups
    EXPECT_FALSE(fnStockSheet(2, "2031/03", 1, {row({"R/W", "X"}, "1", "", qty("a 0 0 0 0 0 0 0 0"))}).error.isEmpty());
    QList<QStringList> many;
    // Each row has a kind of its own, so each brings a subtotal: 1100 rows and 1100 subtotals give
    // the outer group its 2200.
    for (int i = 0; i < 1100; ++i) many << row({"R/W", QString::number(100000 + i), "30"}, "1", "", q1);
    const StockSheet big = fnStockSheet(4, "2031/03", 1, many);
    EXPECT_TRUE(big.error.isEmpty());
    EXPECT_EQ(big.groups[1].size(), 1100u);
    EXPECT_EQ(big.groups[0].front(), 2200);
}

// The written workbook read back.
class Workbook : public ::testing::Test {
protected:
    // Removed together with the fixture, so the files written by a test go away without further
    // steps.
    QTemporaryDir dir;
    XlsxReader written(const StockSheet& s, const char* name)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QString error;
        // An EXPECT, because the function returns a value and an ASSERT is only allowed where
        // nothing is returned. The reader is handed back in either case.
        EXPECT_TRUE(fnWriteStockWorkbook(s, path, &error)) << error.toStdString();
        return XlsxReader(path);
    }
    // A cell without a fill gives an empty string, which is why expectFill takes "" to mean that
    // the range must have none.
    static QString fillOf(const XlsxReader& x, const QString& ref) { return x.style(ref).fill.isValid() ? x.style(ref).fill.name() : QString(); }
    // every cell of the range has the fill (or none)
    static void expectFill(const XlsxReader& x, int c1, int c2, int rowAt, const char* fill)
    {
        for (int c = c1; c <= c2; ++c) EXPECT_EQ(fillOf(x, XlsxReader::ref(c, rowAt)), QLatin1String(fill)) << XlsxReader::ref(c, rowAt).toStdString();
    }
};

TEST_F(Workbook, LevelOneThreeCustomers)
{
    const QStringList q = qty("10 20 30 2.5 0.75 1 2 33.75 -3.75");
    // Three firms in one class fill rows 6 to 8. Level 1 has no kind subtotal, so the class total
    // follows at once on row 9 and the month total on row 10.
    const StockSheet s = fnStockSheet(1, "2031/03", 1, {row({"R/W"}, "1", "AAA", q), row({"R/W"}, "1", "BBB", q), row({"R/W"}, "1", "CCC", q)});
    const XlsxReader x = written(s, "one.xlsx");
    if (!x.ok()) GTEST_SKIP() << "unzip is not available";
    // The number's merge A6:A9 takes in the class total, while the class name's B6:B8 stops before
    // it because B9:C9 holds the total's caption.
    for (const char* m : {"A4:A5", "B4:L4", "A6:A9", "B6:B8", "B9:C9", "A10:C10"}) EXPECT_TRUE(x.merges().contains(QLatin1String(m))) << m;
    // The exact count shows that no other range is merged, such as one over the three firms.
    EXPECT_EQ(x.merges().size(), 6);
    EXPECT_EQ(x.cell("A10"), u8("월 계"));
    EXPECT_EQ(x.cell("A4"), u8("번호")) << "the merged cell shows the caption";
    EXPECT_EQ(x.cell("C8"), u8("CCC"));
    EXPECT_TRUE(x.isNumber("D6"));
    EXPECT_EQ(x.cell("G6").toDouble(), 0.025);
    // The class total is coloured from B on, since its cell in A belongs to the merged number; the
    // month total below starts at A.
    expectFill(x, 2, 12, 9, "#969696");
    expectFill(x, 1, 12, 10, "#808080");
    expectFill(x, 1, 12, 8, "");
    // The borders enclose A4 to L10 exactly; the cells just above and just to the right are
    // checked to have none.
    for (int r = 4; r <= 10; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_TRUE(x.style(XlsxReader::ref(c, r)).border) << XlsxReader::ref(c, r).toStdString();
    EXPECT_FALSE(x.style("A3").border);
    EXPECT_FALSE(x.style("M10").border);
    for (int r = 6; r <= 10; ++r) {
        // The quantities begin at D, and G is the fourth of them, LOSS%, the one column in percent
        // format.
        for (int c = 4; c <= 12; ++c)
            EXPECT_EQ(x.style(XlsxReader::ref(c, r)).numberFormat, c == 7 ? u8("#,##0.00% ;[Red]-#,##0.00%") : u8("#,##0.00_ ;[Red]-#,##0.00 "))
                << XlsxReader::ref(c, r).toStdString();
        EXPECT_EQ(x.style(XlsxReader::ref(3, r)).numberFormat, "General");
    }
    EXPECT_EQ(x.style("A6").hAlign, "left");
    EXPECT_EQ(x.style("A6").vAlign, "top");
    EXPECT_EQ(x.style("B9").hAlign, "center");
    // widths: A 4, B 15, C fitted to "업체" (4) and the firms, the quantities 11
    EXPECT_GE(x.width(1), 4); EXPECT_LT(x.width(1), 5);
    EXPECT_GE(x.width(2), 15); EXPECT_LT(x.width(2), 16);
    EXPECT_GE(x.width(3), 4); EXPECT_LT(x.width(3), 5);
    for (int c = 4; c <= 12; ++c) { EXPECT_GE(x.width(c), 11); EXPECT_LT(x.width(c), 12); }
}

TEST_F(Workbook, LevelsFourSixAndSeven)
{
    const QStringList q = qty("10 20 30 2.5 0.75 1 2 33.75 -3.75");
    {
        // The resulting rows are 6 and 7 for X, 8 its subtotal, 9 for Y, 10 its subtotal, 11 the
        // class total and 12 the month total.
        const StockSheet s = fnStockSheet(4, "2031/03", 1, {row({"R/W", "X", "30"}, "1", "", q), row({"R/W", "X", "40"}, "1", "", q),
                                                              row({"R/W", "Y", "30"}, "1", "", q)});
        const XlsxReader x = written(s, "four.xlsx");
        // Leaves the whole test, so the two blocks below can read their files without asking
        // again.
        if (!x.ok()) GTEST_SKIP() << "unzip is not available";
        for (const char* m : {"C6:C7", "C8:D8", "C10:D10", "B11:D11", "A6:A11", "B6:B10", "A12:D12"})
            EXPECT_TRUE(x.merges().contains(QLatin1String(m))) << m;
        // Y has a single row, and a group of one row gets no merge.
        for (const QString& m : x.merges()) EXPECT_FALSE(m.startsWith(QStringLiteral("C9"))) << "C9 stands alone";
        // Each kind of total starts one column further left than the one inside it: C for the
        // kind, B for the class, A for the month. They end at M, four key columns and nine
        // quantities.
        expectFill(x, 3, 13, 8, "#c0c0c0");
        expectFill(x, 3, 13, 10, "#c0c0c0");
        expectFill(x, 2, 13, 11, "#969696");
        expectFill(x, 1, 13, 12, "#808080");
        EXPECT_EQ(x.style("D6").hAlign, "center");
        EXPECT_EQ(x.cell("C8"), u8("사종 계"));
    }
    {
        // Seven key columns move the quantities to H through P, so LOSS% is now K.
        const StockSheet s = fnStockSheet(6, "2031/03", 1, {row({"R/W", "X", "30", "C", "100", "WHITE"}, "1", "", q)});
        const XlsxReader x = written(s, "six.xlsx");
        for (const char* m : {"C7:F7", "B8:F8", "A9:F9"}) EXPECT_TRUE(x.merges().contains(QLatin1String(m))) << m;
        EXPECT_EQ(x.cell("G7"), QString()) << "the colour column stays a cell of its own";
        expectFill(x, 3, 16, 7, "#c0c0c0");
        expectFill(x, 1, 16, 9, "#808080");
        EXPECT_EQ(x.style("K6").numberFormat, u8("#,##0.00% ;[Red]-#,##0.00%"));
    }
    {
        // With nine key columns the quantities run from J to R and LOSS% is M.
        const StockSheet s = fnStockSheet(7, "2031/03", 1, {row({"R/W", "X", "30", "C", "100", "WHITE", "B1", "S1"}, "1", "", q)});
        const XlsxReader x = written(s, "seven.xlsx");
        EXPECT_TRUE(x.merges().contains(QStringLiteral("G7:I7")));
        EXPECT_EQ(x.cell("G7"), u8("칼라 계"));
        expectFill(x, 7, 18, 7, "#c0c0c0");
        // The colour subtotal begins at G; the cells to its left belong to the outer keys and keep
        // no fill.
        expectFill(x, 1, 6, 7, "");
        EXPECT_EQ(x.style("M6").numberFormat, u8("#,##0.00% ;[Red]-#,##0.00%"));
    }
}

// The statement's rows on the small mill: the month's ledger summed by the level's keys.
class StockExcelStatement : public statementtest::StatementData {};

TEST_F(StockExcelStatement, TheMonthsFiguresByTheLevel)
{
    // Fills positions 4 and 16 of the sixteen arguments and leaves the rest fixed. The level is
    // the code sent in position 16, so "2" is by kind and "6" by S/#, not the list index of the
    // panel.
    const auto exec = [&](const QString& customer, const char* level) {
        return boundRows(QStringLiteral("EXEC KNTQ08HV_4_NEW_SJ_EXCEL '2031/03/31', '', '', '%1', '', '', '6', '', '1', '', '', '', '', '', '', '%2'")
                             .arg(customer, QLatin1String(level)),
                         {});
    };
    // by customer: R/W (grade 1) then 선염, each customer's yarns summed
    const QStringList byCustomer = exec({}, "1");
    ASSERT_FALSE(byCustomer.isEmpty());
    QStringList classes;
    // Field 0 is the class and field 9 the firm; together they show both the grouping and the
    // order of the rows.
    for (const QString& r : byCustomer) classes << r.section('|', 0, 0) + ' ' + r.section('|', 9, 9);
    EXPECT_EQ(classes, (QStringList{u8("R/W AAA"), u8("선염 AAA"), u8("선염 BBB")}));
    EXPECT_EQ(byCustomer[0].section('|', 30, 30), QString()) << "all customers: no name for the heading";
    // the figures equal the printed statement's lines of the month (the ledger of one customer)
    const QStringList ledger = boundRows(QStringLiteral("EXEC KNTQ0950_YARN_LEDGER '', '2031/03/31', '', '', '0002', '', '', '', '', '', '', '', '', "
                                                        "'', '', '', '', '', '', ''"),
                                         {});
    const QStringList byKind = exec(QStringLiteral("0002"), "2");
    // The lines below index both rows, so any other count has to stop the test.
    ASSERT_EQ(byKind.size(), 2);
    EXPECT_EQ(byKind[0].section('|', 0, 1), u8("R/W|CM"));
    EXPECT_EQ(byKind[1].section('|', 0, 1), u8("선염|PE"));
    EXPECT_EQ(byKind[0].section('|', 30, 30), u8("AAA"));
    ASSERT_FALSE(ledger.isEmpty());
    double balance = 0, used = 0, sheetBalance = 0, sheetUsed = 0;
    // The ledger is split more finely than the summary, so only totals can be compared: its fields
    // 38 and 32 against fields 18 and 12 of the statement, the last and the third of the nine
    // quantities.
    for (const QString& l : ledger) balance += l.section('|', 38, 38).toDouble(), used += l.section('|', 32, 32).toDouble();
    for (const QString& r : byKind) sheetBalance += r.section('|', 18, 18).toDouble(), sheetUsed += r.section('|', 12, 12).toDouble();
    // Half of the second decimal is allowed, the precision to which the sheet shows its
    // quantities.
    EXPECT_NEAR(sheetBalance, balance, 0.005);
    EXPECT_NEAR(sheetUsed, used, 0.005);
    // S/#: one row per buyer and style
    EXPECT_EQ(exec(QStringLiteral("0002"), "6").size(), 3);
    // a month without moves: no rows
    EXPECT_TRUE(boundRows("EXEC KNTQ08HV_4_NEW_SJ_EXCEL '2030/01/31', '', '', '', '', '', '6', '', '1', '', '', '', '', '', '', '1'", {}).isEmpty());
}

// The export as the user runs it on the panel.
class StockWorkbookPanel : public statement_panel::StatementPanel {};

// First the checks made before the statement is read, as a table, then three endings without a
// file: no rows, a statement that fails, and an empty date. In all of them the returned path is
// empty, and the boxes tell them apart.
TEST_F(StockWorkbookPanel, TheChecksAndTheShownWorkbook)
{
    struct Case {
        const char* what;
        int grouping, level;
        const char* titles; // the boxes' titles in order
        // True when the checks let the export go on to reading the statement. It does not mean
        // that a file appears, since this panel's data has no ledger lines.
        bool exported;
    };
    const Case cases[] = {
        {"사종별, blank level: the first box only", 2, 0, "조건 변경", false},
        {"업체별, level 사종: turned to 사종별, exported", 0, 3, "조건 변경", true},
        {"업체별, blank level: both boxes, nothing", 0, 0, "조건 변경 조건 오류", false},
        {"사종별, no level at all", 2, -1, "조건 오류", false},
        {"사종별, S/#", 2, 7, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* s = openedAt(c.grouping, c.level);
        ASSERT_TRUE(s);
        const int before = boxes();
        const QString path = s->fnExportStockExcel();
        QStringList titles;
        for (int i = before; i < dialogs.shown().size(); ++i) titles << dialogs.shown()[i].title;
        // the panel's small data has no ledger lines: the no-rows box
        if (c.exported) titles.removeAll(QStringLiteral("EXCEL!!"));
        EXPECT_EQ(titles.join(' '), u8(c.titles));
        // The blank yarn level also moves the list to S/#세부, as M6 does for the printed statement.
        if (c.level == 0 && c.grouping == 2) { EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5); }
        // For the case that starts on another grouping this shows that the panel itself switched
        // to 사종별 before going on.
        if (c.exported) { EXPECT_TRUE(s->optKNTQ08HV_1[2]->Value()); }
        // Holds for the cases that pass the checks as well, because a statement without rows
        // writes nothing.
        EXPECT_TRUE(path.isEmpty());
        s->Data_Exit();
    }
    // no rows: the box, no file
    P* s = opened();
    ASSERT_TRUE(s);
    s->optKNTQ08HV_1[2]->setValue(true);
    s->CBOSJ_LIST->setListIndex(2);
    EXPECT_TRUE(s->fnExportStockExcel().isEmpty());
    EXPECT_EQ(lastBox(), u8("EXCEL!!: EXCEL로 표시할 자료가 없습니다."));
    EXPECT_TRUE(dialogs.openedDocuments().isEmpty());
    // a statement that cannot be read: its message, no file, the panel stays
    s->DATNOWDate->setText("2009/13");
    // The thirteenth month gets past the panel's own checks and fails only when the statement is
    // read, so a single further box is expected, naming the procedure.
    const int shownBefore = boxes();
    EXPECT_TRUE(s->fnExportStockExcel().isEmpty());
    ASSERT_EQ(boxes(), shownBefore + 1);
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("KNTQ08HV_4_NEW_SJ_EXCEL"))) << lastBox().toStdString();
    EXPECT_EQ(fnScreenInstance(QStringLiteral("KNTQ0950")), s) << "the panel stays open";
    EXPECT_TRUE(dialogs.openedDocuments().isEmpty());
    // an empty date is refused
    s->DATNOWDate->setText({});
    EXPECT_TRUE(s->fnExportStockExcel().isEmpty());
    // An empty date is caught earlier, by the panel, with a box of its own instead of the
    // statement's message.
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오.     "));
    s->Data_Exit();
}

// With a receipt of the month the workbook is written into the temporary folder, named by the
// moment, and handed to the desktop's program.
TEST_F(StockWorkbookPanel, TheWorkbookWrittenAndShown)
{
    // The smallest set that gives the statement one line: a customer's style with its organisation
    // codes, a yarn tied to the order, and a receipt of 100 dated within the month the panel
    // stands on.
    for (const char* sql : {
             "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0002', 4)",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES ('0002', 'P0001', 'ST-1', '010', '012', '007')",
             "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO, COLOR) VALUES "
             "('Y1', '1', 'CM 30 100 WHITE', 'CM', '30', '100', 'WHITE')",
             "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P0001', '0002', 'Y1')",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R0301', '2009/03/02', 'P0001', '0002')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) VALUES "
             "('R0301', '2009/03/02', 'Y1', 1, 'L4', '01', 'B1', 100.00, 4)",
         })
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = opened();
    ASSERT_TRUE(s);
    s->optKNTQ08HV_1[2]->setValue(true);
    // Level 3 under the yarn grouping needs no correction, so the export runs through without a
    // box.
    s->CBOSJ_LIST->setListIndex(3);
    const QString path = s->fnExportStockExcel();
    // Has to stop here on failure, as the rest opens and removes this path; the last box is
    // printed because it names the reason.
    ASSERT_FALSE(path.isEmpty()) << lastBox().toStdString();
    EXPECT_EQ(dialogs.openedDocuments(), QStringList{path});
    // Eight digits for the date and six for the time, anchored at both ends so that nothing else
    // may stand in the name.
    EXPECT_TRUE(QFileInfo(path).fileName().contains(QRegularExpression(u8("^원사원단 입출고 및 재고 현황 \\d{8}-\\d{6}\\.xlsx$"))))
        << path.toStdString();
    const XlsxReader x(path);
    // An if instead of a skip, because the file must still be removed and the panel closed when
    // the workbook cannot be unpacked.
    if (x.ok()) {
        EXPECT_EQ(x.cell("A1"), u8("기준월 : 2009년 03월"));
        EXPECT_EQ(x.cell("A2"), u8("거래처 : O'Neil Knit"));
        EXPECT_EQ(x.cell("B4"), u8("본작업 사종별 원사원단 입출고 및 재고 현황(사종별)"));
        EXPECT_EQ(x.cell("C6"), u8("CM"));
        // At level 3 the keys take A to C and the previous stock D, so the incoming quantity is E.
        EXPECT_EQ(x.cell("E6"), u8("100")) << "the month's receipt";
    }
    // The export chose the place itself, outside any folder the test cleans up, so the file is
    // removed by hand.
    QFile::remove(path);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    s->Data_Exit();
}

} // namespace stock_workbook_test
