// The rows of the daily requirement notice log from the procedure's records: the breaks, the cut
// rows, the numbering, the merged memo and the exact sums.
#include <gtest/gtest.h>

#include "reports/requirement_log/notice_log.h"

namespace {

using reports::NoticeLogRow;
using namespace reports::notice;

// A record of 23 fields: customer, PO, worksheet, fabric, round, delivery day, combination, the
// four figures, the memo and the cut flag.
QStringList rec(const QString& com, const QString& po, const QString& serl, const QString& fabric, const QString& step, const QString& deli,
                const QString& combo, QStringList figures, const QString& memo = {}, const QString& cut = "0")
{
    // The ten fields up to the combination. Worksheet, fabric, round and delivery day are
    // arguments of their own because a change in one of them can start a new round.
    QStringList f = {com, "C" + com, po, "ST-" + po, serl, fabric, step, deli, "1", combo};
    // `figures` must hold exactly four texts, or the fields behind it shift. With four, the memo
    // is the 16th field, the cut count 40 the 19th and the cut flag the 22nd, between the cuts to
    // date (9) and those to go (31).
    f << figures << "SHIP" << memo << "0001" << "0009" << "40" << "3" << "9" << cut << "31";
    return f;
}

// A row as "label|order|count|memo rows": the label the column 9 (or 3) shows.
QString shape(const NoticeLogRow& r)
{
    // Style and total rows carry their label in the style column and leave the combination empty;
    // lines, cut rows and round subtotals have it in the combination column.
    const QString label = r.kind == NoticeLogRow::Style || r.kind == NoticeLogRow::Total ? r.cell(kStyle) : r.cell(kCombo);
    // The memo rows are 0 except on a round subtotal, where they give the height of the merged
    // memo: the lines of the round and its cut rows together.
    return QStringList{label, r.cell(kOrder), r.cell(kCount), QString::number(r.memoRows)}.join('|');
}

QStringList shapes(const std::vector<QStringList>& records, int decimals = -1)
{
    QStringList out;
    // With -1 decimals the sums come without padding, "1" or "0.3", which keeps the expected rows
    // short.
    for (const NoticeLogRow& r : reports::fnNoticeLogFill(records, decimals)) out << shape(r);
    return out;
}

// Order 1, nothing shipped, balance 1, so an order sum equals the number of lines added up.
const QStringList one = {"1", "0", "0", "1"};

TEST(NoticeLogFill, Breaks)
{
    // A change of round closes the round; a change of style closes the round and then the style;
    // the end closes round, style and total in that order. The number restarts at 1 in each round.
    // In "컷트수|40||0" the 40 is the cut count standing in the order column, which the subtotals
    // leave out.
    const struct {
        const char* what;
        std::vector<QStringList> records;
        QStringList rows;
    } cases[] = {
        {"no record: no row", {}, {}},
        {"one record with its cut row", {rec("0002", "P1", "1", "F", "1", "D", "RED", one, "", "1")},
         {"RED|1|1|0", "컷트수|40||0", "소 계|1||2", "STYLE소계|1||0", "합 계|1||0"}},
        {"two rounds of a style",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", one), rec("0002", "P1", "1", "F", "2", "D", "RED", one)},
         {"RED|1|1|0", "소 계|1||1", "RED|1|1|0", "소 계|1||1", "STYLE소계|2||0", "합 계|2||0"}},
        {"two styles",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", one), rec("0002", "P2", "1", "F", "1", "D", "RED", one)},
         {"RED|1|1|0", "소 계|1||1", "STYLE소계|1||0", "RED|1|1|0", "소 계|1||1", "STYLE소계|1||0", "합 계|2||0"}},
        {"a line, its cut row and a second line: numbered 1, empty, 3, the memo merged over three",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", one, "M", "1"), rec("0002", "P1", "1", "F", "1", "D", "BLUE", one, "M")},
         {"RED|1|1|0", "컷트수|40||0", "BLUE|1|3|0", "소 계|2||3", "STYLE소계|2||0", "합 계|2||0"}},
        {"two worksheets of one fabric name, round and delivery day: two rounds",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", one, "A"), rec("0002", "P1", "2", "F", "1", "D", "RED", one, "B")},
         {"RED|1|1|0", "소 계|1||1", "RED|1|1|0", "소 계|1||1", "STYLE소계|2||0", "합 계|2||0"}},
        {"another delivery day: another round", {rec("0002", "P1", "1", "F", "1", "D", "RED", one), rec("0002", "P1", "1", "F", "1", "E", "RED", one)},
         {"RED|1|1|0", "소 계|1||1", "RED|1|1|0", "소 계|1||1", "STYLE소계|2||0", "합 계|2||0"}},
        {"sums exact: 0.1 + 0.2 is 0.3",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", {"0.1", "0", "0", "0"}), rec("0002", "P1", "1", "F", "1", "D", "BLUE", {"0.2", "0", "0", "0"})},
         {"RED|0.1|1|0", "BLUE|0.2|2|0", "소 계|0.3||2", "STYLE소계|0.3||0", "합 계|0.3||0"}},
        {"a figure that is no number left out of the sums; a flag that is no number adds the cut row",
         {rec("0002", "P1", "1", "F", "1", "D", "RED", {"x", "0", "0", "0"}, "", "?"), rec("0002", "P1", "1", "F", "1", "D", "BLUE", one)},
         {"RED|x|1|0", "컷트수|40||0", "BLUE|1|3|0", "소 계|1||3", "STYLE소계|1||0", "합 계|1||0"}},
    };
    for (const auto& k : cases) EXPECT_EQ(shapes(k.records), k.rows) << k.what;
}

TEST(NoticeLogFill, CellsOfEachKind)
{
    // One record with the cut flag gives each kind of row once: line, cut row, round, style and
    // total. With two decimals the subtotals read "500.00", while the line keeps the "500" of the
    // record.
    const auto rows = reports::fnNoticeLogFill({rec("0002", "P1", "7", "F", "1", "D", "RED", {"500", "60", "180", "320"}, "NOTE", "1")}, 2);
    ASSERT_EQ(rows.size(), 5u);
    // The cells are not in the order of the record: style and fabric come before the PO, the
    // running number follows the memo, and the worksheet serial moves from the fifth field to the
    // last cell.
    EXPECT_EQ(rows[0].cells.join('|'), "0002|C0002|ST-P1|F|P1|1|D|1|RED|500|60|180|320|SHIP|NOTE|1|0001|0009|7");
    // The memo as read is kept beside the cell, which the user can change.
    EXPECT_EQ(rows[0].memoRead, "NOTE");
    // the cut counts as the procedure gives them, never summed
    EXPECT_EQ(rows[1].cells.join('|'), "0002|C0002|ST-P1|F|P1|1|D|1|컷트수|40|3|9|31|SHIP|NOTE||0001|0009|7");
    // A round subtotal keeps what identifies the round, including the worksheet serial, and leaves
    // out combination number, ship-to, memo and codes. The style row below keeps just the
    // customer, and the total row nothing but its label and sums.
    EXPECT_EQ(rows[2].cells.join('|'), "0002|C0002|ST-P1|F|P1|1|D||소 계|500.00|60.00|180.00|320.00||||||7");
    EXPECT_EQ(rows[3].cells.join('|'), "0002|C0002|STYLE소계|||||||500.00|60.00|180.00|320.00||||||");
    EXPECT_EQ(rows[4].cells.join('|'), "||합 계|||||||500.00|60.00|180.00|320.00||||||");
}

TEST(NoticeLogFill, NoLimitOfSixteenBits)
{
    std::vector<QStringList> records;
    // The records differ in the combination alone, so all 40000 fall into one round, past the
    // 32767 of a signed 16-bit counter.
    for (int i = 0; i < 40000; ++i) records.push_back(rec("0002", "P1", "1", "F", "1", "D", QString::number(i), one));
    const auto rows = reports::fnNoticeLogFill(records, -1);
    // 40000 lines and one subtotal each for round, style and total.
    ASSERT_EQ(rows.size(), 40003u);
    EXPECT_EQ(rows[39999].cell(kCount), "40000");
    // Index 40000 is the round subtotal, right behind the last line; its memo height must reach
    // the full count too.
    EXPECT_EQ(rows[40000].memoRows, 40000);
    EXPECT_EQ(rows.back().cell(kOrder), "40000");
}

} // namespace
