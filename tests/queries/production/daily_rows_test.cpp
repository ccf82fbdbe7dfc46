// The day-production screens' rules apart from their widgets: the call texts, the grids' rows with
// their average, subtotal and total rows, and the double-clicks' hand-overs.
#include <gtest/gtest.h>

#include "queries/production/daily_rows.h"

namespace {

using namespace queries;

// Turns each row's kind into a letter by using its number as an index into "EDAST": 0 empty, 1
// data, 2 average, 3 subtotal, 4 total. The string depends on the order of the enum, so a kind
// added or moved there has to be matched here.
QStringList kinds(const std::vector<DailyGridRow>& rows)
{
    QStringList out;
    for (const DailyGridRow& r : rows)
        out << QString("EDAST").mid(int(r.kind), 1);
    return out;
}

// A KNTQ0304_SCR row: machine code and name, shift, cuts, R.P.M, COUNT and the four kilograms.
QStringList line(const QString& code, const QString& machine, const QString& shift, const QStringList& figures)
{
    // Eight fixed cells and seven figures make the 15 cells of a row, so index 8 holds the cuts
    // and index 7 the shift.
    return QStringList{code, machine, "AAA", "ST-1", "싱글 평직", "몸판", "2640", shift} + figures;
}

// The values are chosen to need work: the date has spaces around it, the customer holds a quote
// and the shift is the word the list shows. Callers expect 2031/03/02, '01''01' and 'D' from them.
DailyLineConditions conditions()
{
    DailyLineConditions c;
    c.date = " 2031/03/02 ";
    c.customer = "01'01";
    c.department = "1";
    c.fabricGroup = "TG1";
    c.scope = 1;
    c.po = "P1";
    c.team = "2021";
    c.buyer = "B1";
    c.division = "D1";
    c.shift = "주간";
    c.structure = "01";
    c.subStructure = "001";
    c.yarnKind = "CM";
    return c;
}

TEST(DailyRows, CallTexts)
{
    const QStringList v = fnDailyLineValues(conditions());
    // The whole text is compared, spaces and line breaks included. The last argument changes one
    // thing in the expected texts: with true, a line break stands before the structure.
    EXPECT_EQ(fnDailyLineCallText("KNTQ0304_SCR", v, false),
              " EXEC KNTQ0304_SCR \r\n '2031/03/02', \r\n '01''01', '1',  'TG1',  '1' \r\n"
              ", 'P1' , '2021' , 'B1' , 'D1' , 'D' , '01' , '001' , 'CM' ");
    EXPECT_EQ(fnDailyLineCallText("KNTQ0304_1", v, true),
              " EXEC KNTQ0304_1 \r\n '2031/03/02', \r\n '01''01', '1',  'TG1',  '1' \r\n"
              ", 'P1' , '2021' , 'B1' , 'D1' , 'D' \r\n, '01' , '001' , 'CM' ");

    // Scope and team stay unset on purpose; they must still be sent, as '', because the procedure
    // takes its values by position.
    ProductionLogConditions log;
    log.date = "2031/03/02";
    log.fabricGroup = "TG2";
    log.customer = "01'01";
    log.po = "P1";
    log.buyer = "B1";
    log.division = "D1";
    log.structure = "01";
    log.subStructure = "001";
    log.yarnKind = "CM";
    log.combination = "RI";
    EXPECT_EQ(fnProductionLogCallText(log), " EXEC KNTQ0306 \r\n '2031/03/02', \r\n '' \r\n, 'TG2' \r\n, 0 \r\n"
                                            ", '01''01' , 'P1' , '' , 'B1' , 'D1',  '01',  '001',  'CM',  'RI', 0\n")
        << "empty number boxes send 0 unquoted";
    // The separator in "1,800" and the spaces around 30 have to go, since both numbers are sent
    // without quotes and a comma would split one value into two.
    log.needles = "1,800";
    log.inch = " 30 ";
    log.scope = 2;
    const QString t = fnProductionLogCallText(log);
    EXPECT_TRUE(t.contains("\r\n '2' \r\n, 'TG2' \r\n, 1800 \r\n")) << t.toStdString();
    EXPECT_TRUE(t.endsWith("'RI', 30\n")) << t.toStdString();
}

// An empty shift and 전체 both mean no condition, 주간 gives D, and any other text falls to N, as 아무거나
// shows. Scope 0 becomes an empty value, other scopes their number.
TEST(DailyRows, ShiftAndScopeValues)
{
    const struct {
        QString shift;
        int scope;
        QString value10, value5;
    } cases[] = {
        {"", 0, "", ""}, {" 전체 ", 1, "", "1"}, {"주간", 2, "D", "2"}, {"야간", 0, "N", ""}, {"아무거나", 0, "N", ""},
    };
    for (const auto& c : cases) {
        DailyLineConditions d;
        d.shift = c.shift;
        d.scope = c.scope;
        const QStringList v = fnDailyLineValues(d);
        // Asserted before indexes 9 and 4 are read, as an index past the end of a QStringList is
        // not allowed.
        ASSERT_EQ(v.size(), 13);
        EXPECT_EQ(v[9], c.value10) << c.shift.toStdString();
        EXPECT_EQ(v[4], c.value5) << c.scope;
    }
}

TEST(DailyRows, LineRowsWithAverages)
{
    // The figures as the columns' number cells show the data rows': a zero "0.00", never ".00".
    const QStringList avgOfNothing = {"평균", "평균", "평균", "평균", "평균", "평균", "평균", "평균", "", "0.0", "", "0.00", "0.00", "0.00", "0.00"};
    {
        // No lines still give one empty row, and with averages on also an average row, which has
        // no machine name before 평균.
        const auto rows = fnDailyLineRows({}, true);
        EXPECT_EQ(kinds(rows), QStringList({"E", "A"}));
        EXPECT_EQ(rows[1].cells, avgOfNothing) << "empty cuts and COUNT, zeros elsewhere";
        EXPECT_EQ(kinds(fnDailyLineRows({}, false)), QStringList({"E"}));
    }
    // a1 and a2 belong to one machine, with 3 + 1 = 4 cuts; b is another machine with no cuts, for
    // the case where nothing can be divided.
    const QStringList a1 = line("M01", "1호", "주", {"3", "20.5", "1000", "60", "41.25", "18.75", "0.5"});
    const QStringList a2 = line("M01", "1호", "주", {"1", "21", "1100", "50", "30", "20", "1"});
    const QStringList b = line("M02", "2호", "야", {"0", "18", "900", "10.5", "0", "10.5", "0"});
    {
        const auto rows = fnDailyLineRows({a1, a2, b}, true);
        ASSERT_EQ(kinds(rows), QStringList({"D", "D", "A", "D", "A"}));
        EXPECT_EQ(rows[0].cells.mid(8), QStringList({"3", "20.5", "1000", "60.00", "41.25", "18.75", "0.50"}));
        // R.P.M is 41.5 / 2 = 20.75, shown as 20.8, and COUNT 2100 / 2 = 1050. The kilograms
        // divide by the 4 cuts: 110 / 4 = 27.50, 71.25 / 4 = 17.81, 38.75 / 4 = 9.69. The last
        // figure, 1.5 / 4 = 0.375, is expected as 0.40, so plain rounding to two decimals (0.38)
        // would fail here.
        EXPECT_EQ(rows[2].cells, QStringList({"1호평균", "1호평균", "1호평균", "1호평균", "1호평균", "1호평균", "1호평균", "1호평균", "4",
                                              "20.8", "1050", "27.50", "17.81", "9.69", "0.40"}))
            << "R.P.M and COUNT per row, the kilograms per cut, each as its column shows the data rows'";
        EXPECT_EQ(rows[4].cells.mid(8), QStringList({"", "18.0", "900", "10.50", "0.00", "10.50", "0.00"}))
            << "zero cuts: the sums themselves";
    }
    // A group ends where the machine changes, and earlier groups are not looked up again, so the
    // rows have to arrive sorted for one average per machine.
    EXPECT_EQ(kinds(fnDailyLineRows({a1, b, a2}, true)), QStringList({"D", "A", "D", "A", "D", "A"}))
        << "a machine's rows apart: two average rows";
    EXPECT_EQ(kinds(fnDailyLineRows({a1, a2, b}, false)), QStringList({"D", "D", "D"}));
    {
        // Past the 16-bit numbers: exact sums.
        const QStringList big1 = line("M01", "1호", "주", {"20000", "20", "30000", "1", "1", "0", "0"});
        // The cuts add up to 40,000, past the 32,767 a 16-bit number can hold. COUNT is 60,001 / 2
        // = 30,000.5, which rounds up to 30,001.
        const QStringList big2 = line("M01", "1호", "주", {"20000", "20", "30001", "1", "1", "0", "0"});
        const auto rows = fnDailyLineRows({big1, big2}, true);
        EXPECT_EQ(rows[2].cells[8], "40000") << "as the data rows' cuts, without separators";
        EXPECT_EQ(rows[2].cells[10], "30001") << "60,001 over two rows, rounded once";
    }
}

TEST(DailyRows, ShiftRows)
{
    const auto empty = fnDailyShiftRows({});
    EXPECT_EQ(kinds(empty), QStringList({"E"})) << "no total";
    // The input has more decimals than the grid shows: 20.1667 becomes 20.2 and 1016.67 becomes
    // 1,017. The short shift 주 is written out as 주간.
    const auto rows = fnDailyShiftRows({{"주", "2", "20.1667", "1016.67", "4150", "118.1", "20000", "79.25", "0.1", "1.5"},
                                        {"야", "1", "18", "900", "900", "10.2", "20000", "15.5", "0.2", "0"}});
    ASSERT_EQ(kinds(rows), QStringList({"D", "D", "T"}));
    EXPECT_EQ(rows[0].cells, QStringList({"주간", "2", "20.2", "1,017", "4,150", "118.10", "20,000", "79.25", "0.10", "1.50"}));
    EXPECT_EQ(rows[1].cells[0], "야간");
    // Machines, R.P.M, counter and COUNT stay blank in the total, and the other five columns are
    // added: 118.1 + 10.2 = 128.30, and 0.1 + 0.2 shows as 0.30.
    EXPECT_EQ(rows[2].cells, QStringList({"합 계", "", "", "", "", "128.30", "40,000", "94.75", "0.30", "1.50"}))
        << "exact sums, the cuts past 32,767";
}

// A KNTQ0306 row of customer `c`, style, production and month value.
QStringList logRow(const QString& c, const QString& style, const QString& kg, const QString& month)
{
    // The customer code near the end is 0101 whatever `c` is, so the groups the tests expect can
    // come only from the customer cells at the front.
    return {c, c, style, "싱글", "몸판", "싱글", "1호", "2", kg, kg, month, "0101", "P1"};
}

TEST(DailyRows, LogRowsWithSubtotals)
{
    {
        // Even with no rows the grid gets a subtotal and a total. Zeros read ".00" in this grid,
        // unlike the "0.00" of the line grid.
        const auto rows = fnProductionLogRows({});
        ASSERT_EQ(kinds(rows), QStringList({"E", "S", "T"}));
        EXPECT_EQ(rows[1].cells, QStringList({"", "합계", "합계", "합계", "합계", "합계", "합계", "0", ".00", ".00", ".00", "", ""}));
        EXPECT_EQ(rows[2].cells,
                  QStringList({"합 계", "합 계", "합 계", "합 계", "합 계", "합 계", "합 계", "0", ".00", ".00", ".00", "", ""}));
    }
    // Customer A comes back after B with another month value, which shows how a split group is
    // treated.
    const auto rows = fnProductionLogRows(
        {logRow("A", "ST-1", "0.5", "100"), logRow("A", "ST-2", "1234567.391", "100"), logRow("B", "ST-3", "10", "20"),
         logRow("A", "ST-4", "1", "300")});
    ASSERT_EQ(kinds(rows), QStringList({"D", "D", "S", "D", "S", "D", "S", "T"})) << "customers A, A, B, A";
    EXPECT_EQ(rows[0].cells.mid(7, 4), QStringList({"2", ".50", ".50", "100.00"}));
    // Cuts are 2 + 2 = 4 and kilograms 0.5 + 1,234,567.391 = 1,234,567.891. Both A rows carry the
    // same customer month of 100, so adding them would count it twice.
    EXPECT_EQ(rows[2].cells, QStringList({"A", "A합계", "A합계", "A합계", "A합계", "A합계", "A합계", "4", "1,234,567.89", "1,234,567.89",
                                          "100.00", "", ""}))
        << "the month value of the group's first row, not the sum";
    // The total takes one month value from each group: 100 + 20 + 300 = 420. A's second group
    // counts again because it is a group of its own.
    EXPECT_EQ(rows[7].cells.mid(7, 4), QStringList({"8", "1,234,578.89", "1,234,578.89", "420.00"}))
        << "the month value once a group";
    // A value that is no number counts 0, without a box; the data row shows the text.
    const auto odd = fnProductionLogRows({logRow("A", "ST-1", "", "x")});
    EXPECT_EQ(odd[0].cells.mid(8, 3), QStringList({"", "", "x"}));
    EXPECT_EQ(odd[1].cells.mid(7, 4), QStringList({"2", ".00", ".00", ".00"}));
}

TEST(DailyRows, DetailHandOver)
{
    const DailyLineNames names{"AAA", "편직1과", "싱글조직", "소조직"};
    const QStringList day = line("M01", "1호", "주", {"3", "20", "1000", "1", "1", "0", "0"});
    const QStringList night = line("M02", "2호", "야", {"3", "20", "1000", "1", "1", "0", "0"});
    // The arguments are the grid row, where 0 is the header, and that row's cells. Both dates come
    // from the one date condition, trimmed, and the machine from cells 0 and 1.
    const auto h = fnDetailHandOver(conditions(), names, 1, day);
    ASSERT_TRUE(h);
    EXPECT_EQ(QStringList({h->from, h->to, h->customerCode, h->customerName, h->departmentCode, h->departmentName, h->machineCode,
                           h->machineName, h->structure, h->structureName, h->subStructure, h->subStructureName, h->yarnKind,
                           h->shift}),
              QStringList({"2031/03/02", "2031/03/02", "01'01", "AAA", "1", "편직1과", "M01", "1호", "01", "싱글조직", "001", "소조직",
                           "CM", "주간"}));
    EXPECT_EQ(h->scope, 1);
    // The conditions still say 주간, so 야간 here proves that the shift is taken from the clicked row.
    EXPECT_EQ(fnDetailHandOver(conditions(), names, 2, night)->shift, "야간");
    const auto rows = fnDailyLineRows({day}, true);
    // Apart from the header, which is told by its row number, these rows have to be recognised by
    // their cells, since their row numbers could just as well belong to data.
    const struct {
        const char* what;
        int row;
        QStringList cells;
    } none[] = {
        {"the header", 0, day},
        {"an average row", 2, rows[1].cells},
        {"an empty row", 1, fnDailyLineRows({}, true)[0].cells},
        {"the average of nothing", 2, fnDailyLineRows({}, true)[1].cells},
    };
    for (const auto& c : none) EXPECT_FALSE(fnDetailHandOver(conditions(), names, c.row, c.cells)) << c.what;
    // A date of nothing but spaces counts as cleared, yet the hand-over still takes place; just
    // the two dates are empty.
    DailyLineConditions cleared = conditions();
    cleared.date = "  ";
    const auto blank = fnDetailHandOver(cleared, names, 1, day);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->from.isEmpty() && blank->to.isEmpty()) << "a cleared date hands over no dates";
}

TEST(DailyRows, LogHandOver)
{
    // Gives two data rows, the subtotal and the total at indexes 0 to 3, which are grid rows 1 to
    // 4.
    const auto rows = fnProductionLogRows({logRow("A", "ST-1", "1", "1"), logRow("A", "샘플", "1", "1")});
    // A sample style is refused although its row has a customer and a PO. Subtotal and total rows
    // do open the log, and hand over the empty strings in their last two cells.
    const struct {
        const char* what;
        int row;
        QStringList cells;
        bool opens;
        QString customer, po;
    } cases[] = {
        {"a data row: its customer and PO", 1, rows[0].cells, true, "0101", "P1"},
        {"a sample style", 2, rows[1].cells, false, "", ""},
        {"the subtotal: empty codes", 3, rows[2].cells, true, "", ""},
        {"the total: empty codes", 4, rows[3].cells, true, "", ""},
        {"the header", 0, rows[0].cells, false, "", ""},
    };
    for (const auto& c : cases) {
        const auto h = fnLogHandOver(" 2031/03/02", c.row, c.cells);
        ASSERT_EQ(bool(h), c.opens) << c.what;
        // For a refused row there is no hand-over to read, so the comparison below must be
        // skipped.
        if (!h) continue;
        // The leading space of the date is kept here, while the hand-over to the detail trims its
        // dates. The tag names the screen the hand-over comes from.
        EXPECT_EQ(QStringList({h->date, h->customerCode, h->poNo, h->tag}), QStringList({" 2031/03/02", c.customer, c.po, "KNTQ0306"}))
            << c.what << ": the date as the box holds it";
    }
}

} // namespace
