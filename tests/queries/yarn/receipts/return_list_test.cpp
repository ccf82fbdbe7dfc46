// The procedures KNTQ0202 (supplier returns) and KNTQ0201 (receipts) over the small set: their
// rows per condition, the order by day, customer name and style, and values that hold a quote or a
// wildcard.
#include "queries/yarn/receipts/return_list_fixture.h"

namespace {

using queriestest::ReturnsAndReceipts;

// The rows of `EXEC name` with `count` values quoted as the screens send them, fields joined by
// "|"; the last two (boxes, kilograms) as numbers, whatever the backend's decimal text.
QStringList run(const char* name, int count, QStringList values, int fields)
{
    while (values.size() < count) values << QString();
    // The numeric fields are counted from the end, so one helper serves both procedures: indices 8
    // and 9 of the returns' ten fields, 7 and 8 of the receipts' nine.
    return queriestest::procedureRows(QStringLiteral("EXEC %1\r\n").arg(name) + queriestest::quoted(values).join(","), fields,
                                      {fields - 2, fields - 1});
}

// Values go by position: from, to, customer, PO, warehouse, yarn group, thickness, lot, brand,
// team, buyer, division. A case stops at the one it tests and run() pads the rest to 12.
TEST_F(ReturnsAndReceipts, ReturnProcedureRowsPerCondition)
{
    // After the brand's neighbours, source and receiver of the return, come the boxes, where 2.5
    // must stay a fraction. This line precedes the CTN line of the same paper, so sorting by yarn
    // name within a style would break the order.
    const QString b1Mel = "2031/03/02|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|2.5|50.5";
    const QString b1Ctn = "2031/03/02|AAA|ST-A|CTN 20/1|L-2|PLANT|SPIN|XB|1|20";
    // Both companies are PLANT here, as the yarn went back to the firm it came from. The style has
    // no person of its own, so team 2022 is found through its buyer and division.
    const QString b2 = "2031/03/02|BBB|ST-A|MEL 30/1|L%1|PLANT|PLANT|BR-2|3|60";
    const QString b3 = "2031/03/04|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|1|0.5";
    // A line of no boxes and no weight is still a row, with zeros and not blanks.
    const QString b4 = "2031/03/06|AAA|ST-A2|CTN 20/1|L-9|PLANT|SPIN|XB|0|0";
    // Dated before the period of the other cases, so it appears only when the from date is left
    // open.
    const QString b0 = "2031/02/27|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|4|80";
    const QString from = "2031/03/01", to = "2031/03/31";
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open: by day, customer name, style", {from, to}, {b1Mel, b1Ctn, b2, b3, b4}},
        {"one day", {"2031/03/04", "2031/03/04"}, {b3}},
        {"an open to date takes every later day", {"2031/03/03", ""}, {b3, b4}},
        {"an open from date every earlier day", {"", "2031/03/01"}, {b0}},
        {"customer", {from, to, "0003"}, {b2}},
        {"PO", {from, to, "", "3103000003"}, {b4}},
        {"warehouse", {from, to, "", "", "03"}, {b1Ctn}},
        {"yarn group", {from, to, "", "", "", "CTN"}, {b1Ctn, b4}},
        {"thickness", {from, to, "", "", "", "", "30"}, {b1Mel, b2, b3}},
        {"lot from its beginning", {from, to, "", "", "", "", "", "L-"}, {b1Mel, b1Ctn, b3, b4}},
        {"a typed % is itself", {from, to, "", "", "", "", "", "L%"}, {b2}},
        {"brand from its beginning", {from, to, "", "", "", "", "", "", "BR"}, {b1Mel, b2, b3}},
        {"sales team by the buyer team's person", {from, to, "", "", "", "", "", "", "", "2022"}, {b2}},
        {"buyer", {from, to, "", "", "", "", "", "", "", "", "B1"}, {b1Mel, b1Ctn, b3, b4}},
        {"division", {from, to, "", "", "", "", "", "", "", "", "", "D2"}, {b2}},
        {"a quote reaches the procedure as typed", {from, to, "0'02"}, {}},
        {"nothing in the period", {"2031/04/01", "2031/04/30"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run("KNTQ0202", 12, c.values, 10), c.rows) << c.what;
}

// Only five values here: from, to, customer, style number and work kind, where "1" is main work,
// "2" samples and empty both.
TEST_F(ReturnsAndReceipts, ReceiptProcedureRowsPerCondition)
{
    const QString i1 = "2031/03/02|AAA|ST-A|MEL 30/1|L-1|PLANT|BR-1|10|225.5";
    // Its SMP_NO is an empty string, not NULL, and it still counts as main work. Style ST-A2 must
    // stay out of the ST-A cases, so the style number is matched whole and not from its beginning.
    const QString i2 = "2031/03/02|AAA|ST-A2|CTN 20/1|L-2|PLANT|XB|0|0";
    const QString i3 = "2031/03/02|BBB|ST-A|MEL 30/1|L-3|SPIN|BR-1|2|0.5";
    // The sample order is closed (IS_OVER 'Y') and its receipt is listed all the same.
    const QString i4 = "2031/03/05|AAA|샘플|MEL 30/1|L-4|PLANT|BR-2|1|1234.5";
    const QString i5 = "2031/03/06|AAA|ST-A|MEL 30/1|L-5|PLANT|BR-2|1|100";
    const QString from = "2031/03/01", to = "2031/03/31";
    // With the two dates swapped the expected list is empty: the procedure takes the period as
    // given and does not reorder it.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open, both kinds", {from, to}, {i1, i2, i3, i4, i5}},
        {"main work: every style but the sample order", {from, to, "", "", "1"}, {i1, i2, i3, i5}},
        {"samples: the customer's sample order", {from, to, "", "", "2"}, {i4}},
        {"one day", {"2031/03/05", "2031/03/05"}, {i4}},
        {"customer", {from, to, "0003"}, {i3}},
        {"style number under every customer", {from, to, "", "ST-A"}, {i1, i3, i5}},
        {"style number and customer", {from, to, "0002", "ST-A"}, {i1, i5}},
        {"a quote reaches the procedure as typed", {from, to, "", "ST'A"}, {}},
        {"a from date after the to date", {to, from}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run("KNTQ0201", 5, c.values, 9), c.rows) << c.what;
}

} // namespace
