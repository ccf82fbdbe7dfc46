// The day's moves of the statements: the lines of the day's month up to the day, yarn received
// (returns to the supplier minus) or fabric shipped (returns minus), narrowed by the sixteen.
#include "reports/inout/statement_fixture.h"

#include <map>

#include "db/connection.h"
#include "reports/inout/report_pages.h"
#include "reports/source_rows.h"

namespace {

using namespace statementtest;

// Each test asks the KNTQ0950_DAY_MOVES procedure for rows over the fixture's data and compares
// them, as text joined by '|', with an expected list. Order counts too, because the lists are
// compared place by place. Received yarn and shipped fabric come from the fixture alone; a test of
// issued yarn must call addIssues first.
class StatementDayMoves : public StatementData {
protected:
    // The named columns of each row of the call, the figures as numbers.
    static QStringList rowsOf(const QStringList& values, const QStringList& columns)
    {
        // The values become quoted arguments by position alone, so a value left out in the middle
        // would move every later condition to the wrong place.
        const QString sql = QStringLiteral("EXEC KNTQ0950_DAY_MOVES ") + queriestest::quoted(values).join(", ");
        std::vector<db::ResultSet> sets = gobjConnHolder->Connection()->run(sql.toStdString());
        EXPECT_EQ(sets.size(), 1u);
        // The expectation above only records a failure and lets the test run on, so without this
        // return sets[0] would read an element that an empty vector does not have.
        if (sets.empty()) return {};
        return reportstest::fnSourceRows(sets[0], columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
            // ON_DAY is not among the figures, so its 0 or 1 is compared as the text the procedure
            // returned.
            const bool figure = c == QLatin1String("QTY") || c.endsWith(QLatin1String("KG")) || c == QLatin1String("DAY_QTY");
            // Going through a double drops trailing zeros, so 80.50 is expected as 80.5 and -10.00
            // as -10. An empty figure also turns into 0, so these rows cannot tell an empty column
            // from a zero.
            return figure ? QString::number(v.toDouble()) : v;
        });
    }
    // The conditions are keyed by their place from 1 to 16, and places not given go out blank. The
    // shape and the grouping follow them as the last two arguments, and only when a shape is
    // given; a grouping without a shape is dropped.
    static QStringList values(const char* day, const char* kind, const std::map<int, QString>& given, const char* shape = nullptr,
                              const char* grouping = "")
    {
        QStringList v = {QString::fromUtf8(day), QString::fromUtf8(kind)};
        // Day and kind come first, so condition 13 ends up as the fifteenth argument. A key
        // outside 1 to 16 is never looked up and narrows nothing.
        for (int i = 1; i <= 16; ++i) v << (given.count(i) ? given.at(i) : QString());
        if (shape) v << QString::fromUtf8(shape) << QString::fromUtf8(grouping);
        return v;
    }
    // P1's Y1 issued on 02/27 (the month before) and on 03/03 and 03/14, 4.50 of the 03/03 issue
    // back from the floor on 03/14; P3's Y2 issued on 03/15 (after the day)
    bool addIssues()
    {
        // Each issued line repeats the paper number, date, order, customer and machine of its
        // header, so a changed header needs its lines changed with it. The returned box names the
        // issue I0303 of 03/03, but its own paper J0314 is dated 03/14, and the tests expect the
        // minus on that later day.
        return execEach({
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I0227', '2031/02/27', 'P1', '0002', '1', 1, '0001'), ('I0303', '2031/03/03', 'P1', '0002', '1', 1, '0001'), "
            "('I0314', '2031/03/14', 'P1', '0002', '1', 1, '0002'), ('I0315', '2031/03/15', 'P3', '0005', '1', 1, '0001')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, BOX_CNT, CG_CODE, BL_CODE) VALUES "
            "('I0227', '2031/02/27', 'P1', '0002', '0001', 'Y1', 'L1', 25, 1, '01', 'A01'), "
            "('I0303', '2031/03/03', 'P1', '0002', '0001', 'Y1', 'L4', 50, 2, '01', 'A01'), "
            "('I0314', '2031/03/14', 'P1', '0002', '0002', 'Y1', 'L4', 25, 1, '01', 'A01'), "
            "('I0315', '2031/03/15', 'P3', '0005', '0001', 'Y2', 'L6', 20, 1, '01', 'A01')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J0314', '2031/03/14', 'P1', '0002', 1, 1, '0001')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) VALUES "
            "('BX1', 'J0314', '2031/03/14', 'I0303', '0001', '2031/03/03', 'Y1', 'L4', 4.5)",
        });
    }
    QStringList moves(const char* day, const char* kind, const std::map<int, QString>& given = {})
    {
        // No shape is passed, so the single moves come back. ON_DAY is 1 where the move's date is
        // the day asked for, and DAY_KG then repeats KG; on other dates both are 0.
        return rowsOf(values(day, kind, given),
                      {"KIND", "MOVE_DATE", "COM_CODE", "PO_NO", "YARN_CODE", "DOC_NO", "LOT_NO", "QTY", "KG", "ON_DAY", "DAY_KG"});
    }
};

TEST_F(StatementDayMoves, TheMonthUpToTheDay)
{
    struct Case {
        const char* what;
        const char* day;
        const char* kind;
        std::map<int, QString> given;
        // The first column is the kind of the move itself, not the kind asked for: asking for "1"
        // gives 1 for a receipt and 5 for a return to the supplier, while fabric gives 2 for both,
        // its return told only by the minus.
        QStringList rows;
    };
    // A month stands for its last day: 2031/02 gives the rows of 2031/02/28, and under 2031/03 the
    // shipment of 03/14 has ON_DAY 0. Fabric lines carry no yarn code, so the yarn kind PE keeps
    // whole orders that contain such yarn: P1 stays with its full 100 kg and P2 drops out.
    const Case cases[] = {
        {"yarn received: the month to the day, a return to the supplier minus",
         "2031/03/14",
         "1",
         {},
         {"1|2031/03/02|0002|P1|Y1|R0301|L4|4|100|0|0", "5|2031/03/10|0002|P1|Y1|B0301|L1|-1|-10|0|0",
          "1|2031/03/14|0002|P2|Y1|R0302|L5|3|80.5|1|80.5", "1|2031/03/14|0005|P3|Y2|R0303|L6|2|40.25|1|40.25"}},
        {"a day early in the month", "2031/03/09", "1", {}, {"1|2031/03/02|0002|P1|Y1|R0301|L4|4|100|0|0"}},
        {"the settled month's last day",
         "2031/02/28",
         "1",
         {},
         {"1|2031/02/03|0002|P1|Y1|R0201|L1|12|300|0|0", "1|2031/02/03|0002|P1|Y2|R0201|L2|8|200|0|0",
          "1|2031/02/05|0005|P3|Y2|R0202|L3|6|150|0|0"}},
        {"a month: the whole month",
         "2031/02",
         "1",
         {},
         {"1|2031/02/03|0002|P1|Y1|R0201|L1|12|300|0|0", "1|2031/02/03|0002|P1|Y2|R0201|L2|8|200|0|0",
          "1|2031/02/05|0005|P3|Y2|R0202|L3|6|150|0|0"}},
        {"a month: its last day is the day", "2031/03", "2", {{1, "2"}}, {"2|2031/03/14|0005|P3||F0302|K3|3|60.4|0|0"}},
        {"yarn received of one yarn kind", "2031/03/14", "1", {{13, "PE"}}, {"1|2031/03/14|0005|P3|Y2|R0303|L6|2|40.25|1|40.25"}},
        {"yarn received of a division", "2031/03/14", "1", {{10, "005"}}, {"1|2031/03/14|0002|P2|Y1|R0302|L5|3|80.5|1|80.5"}},
        {"fabric shipped: a return minus",
         "2031/03/14",
         "2",
         {},
         {"2|2031/03/05|0002|P1||F0301|K2|4|100|0|0", "2|2031/03/12|0002|P1||F0303|K2|-1|-5|0|0", "2|2031/03/14|0002|P2||F0304|K4|2|45.1|1|45.1",
          "2|2031/03/14|0005|P3||F0302|K3|3|60.4|1|60.4"}},
        {"fabric of the knitters", "2031/03/14", "2", {{1, "2"}}, {"2|2031/03/14|0005|P3||F0302|K3|3|60.4|1|60.4"}},
        {"fabric of the styles with a yarn kind",
         "2031/03/14",
         "2",
         {{13, "PE"}},
         {"2|2031/03/05|0002|P1||F0301|K2|4|100|0|0", "2|2031/03/12|0002|P1||F0303|K2|-1|-5|0|0", "2|2031/03/14|0005|P3||F0302|K3|3|60.4|1|60.4"}},
        {"the return's day, one customer",
         "2031/03/12",
         "2",
         {{3, "0002"}},
         {"2|2031/03/05|0002|P1||F0301|K2|4|100|0|0", "2|2031/03/12|0002|P1||F0303|K2|-1|-5|1|-5"}},
        {"a sales team", "2031/03/14", "2", {{6, "2021"}}, {"2|2031/03/05|0002|P1||F0301|K2|4|100|0|0", "2|2031/03/12|0002|P1||F0303|K2|-1|-5|0|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(moves(c.day, c.kind, c.given), c.rows);
    }
}

TEST_F(StatementDayMoves, TheReportsRowsSummed)
{
    struct Case {
        const char* what;
        const char* kind;
        // C sums per customer, D per the two codes the grouping picks, S per style and yarn, L per
        // document and lot. With S and L the grouping T puts the sales team in GRP_CODE in place
        // of the customer.
        const char* shape;
        const char* grouping;
        std::map<int, QString> given;
        QStringList rows; // GRP_CODE|SUB_CODE|COM_CODE|PO_NO|YARN_CODE|DOC_NO|QTY|KG|DAY_QTY|DAY_KG
    };
    // Returns are netted within a group: customer 0002 received 100 - 10 + 80.5 = 170.5 kg in 4 -
    // 1 + 3 = 6 boxes, of which 80.5 kg in 3 boxes on the day. Shape L keeps documents apart, so
    // F0301 and F0303 stay 100 and -5 where shape D shows 95. A group without a move on the day
    // keeps its row, with zeros for the day.
    const Case cases[] = {
        {"per customer", "1", "C", "", {}, {"0002||0002||||6|170.5|3|80.5", "0005||0005||||2|40.25|2|40.25"}},
        {"per headquarters and division, BBB without units a group of its own",
         "1",
         "D",
         "5",
         {},
         {"0005||||0005|P3|||2|40.25|2|40.25", "007|004|0002|P1|||3|90|0|0", "007|005|0002|P2|||3|80.5|3|80.5"}},
        {"fabric per headquarters and division, the styles by buyer",
         "2",
         "D",
         "2",
         {},
         {"0005||||0005|P3|||3|60.4|3|60.4", "007|004|0002|P1|||3|95|0|0", "007|005|0002|P2|||2|45.1|2|45.1"}},
        {"per sales team and customer",
         "1",
         "D",
         "4",
         {},
         {"2021|0002|0002|P1|||3|90|0|0", "2022|0002|0002|P2|||3|80.5|3|80.5", "2022|0005|0005|P3|||2|40.25|2|40.25"}},
        {"one customer per style and yarn", "1", "S", "", {{3, "0002"}}, {"0002|P1|0002|P1|Y1||3|90|0|0", "0002|P2|0002|P2|Y1||3|80.5|3|80.5"}},
        {"fabric per invoice and lot",
         "2",
         "L",
         "",
         {{3, "0002"}},
         {"0002|P1|0002|P1||F0301|4|100|0|0", "0002|P1|0002|P1||F0303|-1|-5|0|0", "0002|P2|0002|P2||F0304|2|45.1|2|45.1"}},
        {"fabric per customer", "2", "C", "", {}, {"0002||0002||||5|140.1|2|45.1", "0005||0005||||3|60.4|3|60.4"}},
        {"one customer per sales team, style and yarn", "1", "S", "T", {{3, "0002"}},
         {"2021|P1|0002|P1|Y1||3|90|0|0", "2022|P2|0002|P2|Y1||3|80.5|3|80.5"}},
        {"per sales team, invoice and lot", "2", "L", "T", {},
         {"2021|P1|0002|P1||F0301|4|100|0|0", "2021|P1|0002|P1||F0303|-1|-5|0|0", "2022|P2|0002|P2||F0304|2|45.1|2|45.1",
          "2022|P3|0005|P3||F0302|3|60.4|3|60.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList got = rowsOf(values("2031/03/14", c.kind, c.given, c.shape, c.grouping),
                                       {"GRP_CODE", "SUB_CODE", "COM_CODE", "PO_NO", "YARN_CODE", "DOC_NO", "QTY", "KG", "DAY_QTY", "DAY_KG"});
        EXPECT_EQ(got, c.rows);
    }
}

// Kind "3", the yarn issued to knitting, on the issues of addIssues.
TEST_F(StatementDayMoves, TheYarnIssuedLessTheFloorsReturns)
{
    ASSERT_TRUE(addIssues());
    struct Case {
        const char* what;
        const char* day;
        std::map<int, QString> given;
        QStringList rows;
    };
    // Issue I0315 lies one day past 03/14, so customer 0005 gets no rows. The yarn kind is matched
    // on the issued yarn itself, unlike for fabric: P1 also uses PE yarn, but only its Y1 was
    // issued, so PE finds nothing.
    const Case cases[] = {
        {"the month to the day, the floor's return minus",
         "2031/03/14",
         {},
         {"0|2031/03/03|0002|P1|Y1|I0303|L4|2|50|0|0", "0|2031/03/14|0002|P1|Y1|I0314|L4|1|25|1|25", "3|2031/03/14|0002|P1|Y1|J0314|L4|-1|-4.5|1|-4.5"}},
        {"a day before the return", "2031/03/13", {}, {"0|2031/03/03|0002|P1|Y1|I0303|L4|2|50|0|0"}},
        {"the month before, whole", "2031/02", {}, {"0|2031/02/27|0002|P1|Y1|I0227|L1|1|25|0|0"}},
        {"one customer without issues to the day", "2031/03/14", {{3, "0005"}}, {}},
        {"the yarn kind of another yarn", "2031/03/14", {{13, "PE"}}, {}},
    };
    // The summed check after this loop nets the same moves: 50 + 25 - 4.5 = 70.5 kg for the month
    // and 25 - 4.5 = 20.5 kg for the day. The day's boxes, 1 - 1, come to 0 although yarn moved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(moves(c.day, "3", c.given), c.rows);
    }
    // summed per style and yarn: the day's and the month's to it
    EXPECT_EQ(rowsOf(values("2031/03/14", "3", {}, "S"), {"PO_NO", "YARN_CODE", "QTY", "KG", "DAY_QTY", "DAY_KG"}),
              QStringList{"P1|Y1|2|70.5|0|20.5"});
}

// The daily balance buttons' yarn received and yarn issued of the day and its month, from the values
// their button sends: per style and yarn, per document and lot, by sales team; the organisation's
// level reading the customer and the style.
TEST_F(StatementDayMoves, TheDailyYarnReceivedAndIssuedPages)
{
    // The issued-yarn pages need these rows; the received-yarn pages draw on the fixture's
    // receipts.
    ASSERT_TRUE(addIssues());
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"}};
    // Hides the fixture's function of the same name within this test. The order here is the
    // button's, not the procedure's: the customer is the fifth value and the level the fifteenth,
    // and no kind is sent.
    const auto values = [](const char* customer, const char* detail, const char* byFirm, const char* level) {
        return QStringList{"2031/03/14", "", "", "", customer, "", "", "3", detail, byFirm, "1", "", "", "", level, "", "", ""};
    };
    // The totals follow from the moves: 90.00 for P1 and 80.50 for P2 make 170.50 for customer
    // 0002, and BBB's 40.25 brings the page of all customers to 210.75. Document numbers such as
    // R0301 belong only to the pages called with an empty detail value.
    report_pages::fnExpectPages(formulas, {
        {"KNTQ08C4_14_NEW", "KNTQ08C4_14_NEW", values("0002", "1", "1", "6"),
         {"일 원사 입고량 내역서", "거래처 : AAA", "ST-1 소계", "90.00", "80.50", "170.50", "총  계"}, {"BBB", "R0301"}},
        {"KNTQ08C4_14_NEW", "KNTQ08C4_14_NEW_SEBU_TEAM", values("", "", "", "1"),
         {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "R0301", "B0301", "-10.00", "40.25", "210.75"}, {}},
        {"KNTQ08C4_15_NEW", "KNTQ08C4_15_NEW", values("0002", "1", "1", "6"),
         {"일 원사 사용량 내역서", "ST-1 소계", "20.50", "70.50"}, {"ST-2"}},
        {"KNTQ08C4_15_NEW", "KNTQ08C4_15_NEW_SEBU", values("0002", "", "1", "6"), {"I0303", "I0314", "J0314", "-4.50", "50.00"}, {}},
    });
}

TEST_F(StatementDayMoves, RefusesADayThatIsNoDateNorMonthAnotherKindAndShape)
{
    db::DbSession s(gobjConnHolder->Connection());
    // The first two have the right form but name no real day or month, so a check of the pattern
    // alone would let them through. X comes after the blank conditions because the shape is read
    // by its place.
    for (const char* call : {"EXEC KNTQ0950_DAY_MOVES '2031/02/30', '1'", "EXEC KNTQ0950_DAY_MOVES '2031/13', '1'",
                             "EXEC KNTQ0950_DAY_MOVES '2031/03/14', '4'",
                             "EXEC KNTQ0950_DAY_MOVES '2031/03/14', '1', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'X'"}) {
        EXPECT_FALSE(s.OpenResult(QString::fromUtf8(call))) << call;
        // The message must name the procedure, so a failure that reports something else does not
        // count as the refusal.
        EXPECT_TRUE(s.ErrorText().contains("KNTQ0950_DAY_MOVES")) << s.ErrorText().toStdString();
    }
}

} // namespace
