// The rules of the pre-orders that need no database: receipt numbers of a month, the consultant
// subtotals of the pre-order list, the fabric kinds of the consultation list and the cross tables.
#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "preorders/fabric_kind.h"
#include "preorders/pivot.h"
#include "preorders/receipt_no.h"
#include "preorders/subtotals.h"

namespace {

using namespace preorders;

TEST(ReceiptNumbers, FollowTheHighestOfTheMonthUpTo999)
{
    const QDate march(2031, 3, 14);
    // A number is year, month and a serial of three digits, so 203103099 is followed by 203103100.
    // After 999 the month is full and the call refuses rather than grow a tenth digit.
    const struct {
        const char* highest;
        const char* next; // "" refused
    } cases[] = {
        {"", "203103001"},          {"203103005", "203103006"}, {"203103099", "203103100"},
        {"203103998", "203103999"}, {"203103999", ""},          {"20310300X", ""},
        {"203102050", ""}, // another month's number is no highest of this one
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_EQ(fnReceiptAfter(c.highest, march, &why), c.next) << c.highest;
        // The reason must be filled exactly when no number comes back; a fresh string in each
        // round keeps an earlier reason from passing for this one.
        EXPECT_EQ(why.isEmpty(), QString(c.next).size() > 0) << c.highest << why.toStdString();
    }
    QString why;
    fnReceiptAfter("203103999", march, &why);
    EXPECT_TRUE(why.contains("999")) << why.toStdString();
}

// A list row with the fields the subtotals read. The others are filled with empty texts first,
// since the assignments by index need the cells to exist.
QStringList row(const QString& consultant, const QString& q1, const QString& q2 = "0", const QString& q3 = "0")
{
    QStringList r;
    for (int i = 0; i < kListFields; ++i)
        r << QString();
    r[kConsultantField] = consultant;
    r[kFirstQuantityField] = q1;
    r[kFirstQuantityField + 1] = q2;
    r[kFirstQuantityField + 2] = q3;
    return r;
}

// The lines as "D:name", "S:sum1", "T:sum1".
QStringList shape(const ListLines& l)
{
    QStringList out;
    for (const ListLine& line : l.lines) {
        // Only the first of the three sums is shown; the test of wrong quantities checks the
        // others.
        if (line.kind == ListLine::Data)
            out << "D:" + line.cells[kConsultantField];
        else
            out << QString(line.kind == ListLine::Total ? "T:" : "S:") + QString::number(line.sums[0]);
    }
    return out;
}

TEST(ConsultantSubtotals, OneAfterEachRunOfAConsultantAndATotal)
{
    // Subtotals follow runs, not names: in A B A the consultant A gets two, 1 and 4, so the rows
    // must come in already grouped. Case and trailing blanks do not break a run, a leading blank
    // does. Without rows there is no total line either.
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        QStringList lines;
    } cases[] = {
        {"A A B", {row("A", "10"), row("A", "20"), row("B", "5")}, {"D:A", "D:A", "S:30", "D:B", "S:5", "T:35"}},
        {"A B A", {row("A", "1"), row("B", "2"), row("A", "4")}, {"D:A", "S:1", "D:B", "S:2", "D:A", "S:4", "T:7"}},
        {"one row", {row("A", "7")}, {"D:A", "S:7", "T:7"}},
        {"case and trailing blanks", {row("Kim", "1"), row("KIM  ", "2"), row("kim", "3")},
         {"D:Kim", "D:KIM  ", "D:kim", "S:6", "T:6"}},
        {"leading blank is another name", {row("Kim", "1"), row(" Kim", "2")}, {"D:Kim", "S:1", "D: Kim", "S:2", "T:3"}},
        {"empty names together", {row("", "1"), row("", "2"), row("B", "3")}, {"D:", "D:", "S:3", "D:B", "S:3", "T:6"}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(fnConsultantLines(c.rows)), c.lines) << c.name;
}

TEST(ConsultantSubtotals, QuantitiesThatAreNoNumberAreCountedAndLeftOut)
{
    // The comma in 1,000 is accepted as grouping. The wrong values x and abc add nothing, but the
    // rest of their rows still does: the third sum for A is 2 + 3 = 5.
    const ListLines l = fnConsultantLines({row("A", "1,000", "x", "2"), row("A", "abc", "", "3"), row("B", "5", "1", "1")});
    EXPECT_EQ(l.notNumbers, 2) << "an empty quantity is none given, not a wrong one";
    ASSERT_EQ(l.lines.size(), 6u);
    // Index 2 is the subtotal after A's two rows, index 5 the total after B's row and subtotal.
    EXPECT_EQ(l.lines[2].sums, (std::array<double, 3>{1000, 0, 5}));
    EXPECT_EQ(l.lines[5].sums, (std::array<double, 3>{1005, 1, 6}));
}

TEST(FabricKinds, TheMostSpecificNameDecidesThenTheMachine)
{
    // The build letter counts only where no name decides, as in the first three cases. Among
    // names, 기모 beats 쭈리 even when it stands only in the sub-structure, and boa beats velour. Case
    // is ignored in names and letter alike.
    const struct {
        const char *build, *group, *structure, *sub;
        FabricKind kind;
    } cases[] = {
        {"S", "싱글저지", "평직", "기본", FabricKind::Single},
        {"D", "인터록", "스무스", "기본", FabricKind::Double},
        {"d", "리브", "1x1 리브", "", FabricKind::Double},
        {"", "쭈리", "2단 쭈리", "기본", FabricKind::Terry},
        {"S", "쭈리", "3단 쭈리", "기모", FabricKind::Fleece},
        {"S", "플리스", "기모 플리스", "기본", FabricKind::Fleece},
        {"D", "JACQUARD", "Eyelet mesh", "", FabricKind::EyeletJqd},
        {"S", "싱글", "아일렛", "", FabricKind::EyeletJqd},
        {"S", "Velour", "", "", FabricKind::Velour},
        {"D", "보아", "velour boa", "", FabricKind::Boa},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnFabricKind(c.build, c.group, c.structure, c.sub), c.kind) << c.group << "/" << c.structure;
}

PivotInput in(const QString& row, const QString& key, const QString& name, double count, double qty)
{
    return {{row}, {row}, key, name, count, qty};
}

QStringList captions(const PivotTable& t)
{
    QStringList out;
    for (const PivotColumn& c : t.columns)
        out << c.caption;
    return out;
}

TEST(CrossTables, NeedleColumnsAscendingWithTheUnknownFirst)
{
    // With true the keys sort as numbers, so 100 follows 22, where as text it would come before
    // 18. An empty key and 0 share the 미정 column. Row A totals 100 + 50 + 10 = 160 and B 305,
    // together 465.
    const PivotTable t = fnPivot({in("A", "22", "22", 1, 100), in("A", "", "", 2, 50), in("A", "100", "100", 1, 10),
                                  in("B", "0", "0", 1, 5), in("B", "18", "18", 3, 300)},
                                 true);
    EXPECT_EQ(captions(t), (QStringList{"1. 미정", "2. 18", "3. 22", "4. 100"}));
    ASSERT_EQ(t.rows.size(), 2u);
    // Each row has an entry for every column, 0 where it had no input: A has nothing under 18.
    EXPECT_EQ(t.rows[0].counts, (std::vector<double>{2, 0, 1, 1}));
    EXPECT_EQ(t.rows[1].counts, (std::vector<double>{1, 3, 0, 0}));
    EXPECT_EQ(t.rows[1].quantities, (std::vector<double>{5, 300, 0, 0}));
    EXPECT_EQ(t.rows[0].totalQuantity, 160);
    EXPECT_EQ(t.total.counts, (std::vector<double>{3, 3, 1, 1}));
    EXPECT_EQ(t.total.totalCount, 8);
    EXPECT_EQ(t.total.totalQuantity, 465);
}

TEST(CrossTables, AStructureCodeUnderTwoNamesIsOneColumn)
{
    // Code 02 arrives first without a name and later as 피케; the code makes the column and the name
    // that is not empty captions it. The empty code is a column of its own, placed first.
    const PivotTable t =
        fnPivot({in("A", "02", "", 1, 10), in("A", "01", "평직", 1, 20), in("B", "02", "피케", 2, 30), in("B", "", "", 1, 1)},
                false);
    EXPECT_EQ(captions(t), (QStringList{"1. 미정", "2. 평직", "3. 피케"}));
    EXPECT_EQ(t.rows[0].counts, (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(t.rows[1].counts, (std::vector<double>{1, 0, 2}));
    EXPECT_EQ(t.total.totalCount, 5) << "orders without a structure count in the totals";
}

} // namespace
