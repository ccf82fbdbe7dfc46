// The procedure KNTQ0201_2 over the small set of receipts: its rows per condition, the three sort
// orders, the box-weight split (a line's boxes by weight from the in-log, a line with no box
// there kept whole), the work kinds and the style chain's team, buyer and division.
#include "queries/yarn/receipts/receipt_fixture.h"

namespace {

using queriestest::Receipts;

// Takes the list by value, so the padding to 15 leaves the caller's case untouched. A case need
// only reach its last condition, but a list longer than 15 would go out uncut.
QString exec0201(QStringList values)
{
    while (values.size() < 15) values << QString();
    return "EXEC KNTQ0201_2\r\n" + queriestest::quoted(values).join(",");
}

// The rows, as "date|key 1|key 2|style|yarn|lot|source|mill|brand|boxes|box kg|kg", numbers as
// numbers whatever the backend's decimal text.
QStringList run0201(const QStringList& values)
{
    // Counted from zero, 9 to 11 are the boxes, the box weight and the kilograms of the 12 fields.
    return queriestest::procedureRows(exec0201(values), 12, {9, 10, 11});
}

// 18 + 18 + 18.75 = 54.75; the box weight stays blank because an unsplit row can cover boxes of
// different weights. Team 2021 comes from the style's own person E1, who goes before division D1's
// person E9 (2029).
const QString kReceipt1 = "2024/01/02|A창고|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|3||54.75";
const QString kReceipt5 = "2024/01/02|A창고|AAA|ST-B|CTN 20/1|C-5|PLANT|SPIN|CB|1||10";
const QString kReceipt2 = "2024/01/02|B창고|AAA|ST-B|CTN 20/1|X-1|PLANT|SPIN|XB|1||20";
// Its style is closed (IS_OVER 'Y') and is still expected. The split turns its 43 kg into two rows
// of one box, 21 and 22.
const QString kReceipt3 = "2024/01/03|A창고|BBB|ST-A|MEL 30/1|L-3|PLANT|SPIN|BR-1|2||43";
// P9 itself has no buyer, division or person: the D2 and team 2022 cases reach this row through
// sample S-1, whose division D2 belongs to E2.
const QString kReceipt4 = "2024/01/04|A창고|AAA|샘플|MEL 30/1|L-9|PLANT|SPIN|BR-2|1||3";

TEST_F(Receipts, ProcedureRowsPerCondition)
{
    const QString from = "2024/01/01", to = "2024/01/31";
    // Sort "1" and no split unless a case says otherwise; value n set.
    const auto at = [&](int n, const QString& value) {
        // n counts from 1 as the procedure's values do, so at(13, "2021") pads the eight defaults
        // to 13 and sets index 12. at(1, from) puts back the value already there and so gives the
        // plain defaults.
        QStringList all{from, to, "", "", "", "", "1", ""};
        while (all.size() < n) all << QString();
        all[n - 1] = value;
        return all;
    };
    // Whole lists are compared, so order and repeated rows count. X1's second log entry must not
    // add a box: the first split row would then read 3|18|54 instead of 2|18|36. No lot here holds
    // a %, so "L%" expects nothing, where a wildcard would find L-1, L-3 and L-9.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open", at(1, from), {kReceipt1, kReceipt5, kReceipt2, kReceipt3, kReceipt4}},
        {"one day", {"2024/01/03", "2024/01/03", "", "", "", "", "1"}, {kReceipt3}},
        {"an open end takes every later day", {"2024/01/03", "", "", "", "", "", "1"}, {kReceipt3, kReceipt4}},
        {"customer", at(3, "0003"), {kReceipt3}},
        {"PO", at(4, "P2"), {kReceipt5, kReceipt2}},
        {"main work only", at(5, "1"), {kReceipt1, kReceipt5, kReceipt2, kReceipt3}},
        {"samples only", at(5, "2"), {kReceipt4}},
        {"warehouse", at(6, "02"), {kReceipt2}},
        {"by customer: the customer first, then the warehouse",
         at(7, "2"),
         {"2024/01/02|AAA|A창고|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|3||54.75", "2024/01/02|AAA|A창고|ST-B|CTN 20/1|C-5|PLANT|SPIN|CB|1||10",
          "2024/01/02|AAA|B창고|ST-B|CTN 20/1|X-1|PLANT|SPIN|XB|1||20", "2024/01/03|BBB|A창고|ST-A|MEL 30/1|L-3|PLANT|SPIN|BR-1|2||43",
          "2024/01/04|AAA|A창고|샘플|MEL 30/1|L-9|PLANT|SPIN|BR-2|1||3"}},
        {"by yarn group: CTN's style before MEL's within a warehouse and customer", at(7, "3"), {kReceipt5, kReceipt1, kReceipt2, kReceipt3, kReceipt4}},
        {"split: a row per box weight, a line without logged boxes whole",
         at(8, "1"),
         {"2024/01/02|A창고|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|2|18|36",
          "2024/01/02|A창고|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|1|18.75|18.75",
          "2024/01/02|A창고|AAA|ST-B|CTN 20/1|C-5|PLANT|SPIN|CB|1|10|10", kReceipt2,
          "2024/01/03|A창고|BBB|ST-A|MEL 30/1|L-3|PLANT|SPIN|BR-1|1|21|21",
          "2024/01/03|A창고|BBB|ST-A|MEL 30/1|L-3|PLANT|SPIN|BR-1|1|22|22",
          "2024/01/04|A창고|AAA|샘플|MEL 30/1|L-9|PLANT|SPIN|BR-2|1|3|3"}},
        {"yarn group", at(9, "CTN"), {kReceipt5, kReceipt2}},
        {"thickness", at(10, "30"), {kReceipt1, kReceipt3, kReceipt4}},
        {"lot from its beginning", at(11, "L-"), {kReceipt1, kReceipt3, kReceipt4}},
        {"a typed % in the lot matches itself", at(11, "L%"), {}},
        {"brand from its beginning", at(12, "BR"), {kReceipt1, kReceipt3, kReceipt4}},
        {"sales team of the style's own person", at(13, "2021"), {kReceipt1}},
        {"sales team of the division's person, a sample's among them", at(13, "2022"), {kReceipt5, kReceipt2, kReceipt4}},
        {"buyer", at(14, "B1"), {kReceipt1, kReceipt3}},
        {"division", at(15, "D2"), {kReceipt5, kReceipt2, kReceipt4}},
        {"a quote reaches the procedure as typed", at(3, "0'02"), {}},
        {"nothing in the period", {"2024/02/01", "2024/02/28", "", "", "", "", "1"}, {}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the label tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(run0201(c.values), c.rows) << c.what;
}

} // namespace
