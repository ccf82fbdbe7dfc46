// The daily style requirement log's procedures over the small set of orders of the fixture.
#include "db/registry.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "style_requirement_fixture.h"

namespace {

// Runs KNTQ0107_4 and KNTQ0107_4_AMT as plain EXEC statements, with no screen involved, and
// compares the rows as text, order included. styleValues lays out the fifteen values,
// styleStatement writes them as a call, and keyRows runs it and cuts each row to twelve fields.
// The procedures are registered after the base has set up its data. The row constants hold for the
// fixture's day, and cases for other days write out their own rows.
class StyleRequirementProcedures : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        queries::registerStyleRequirementProcedures(db::Registry::instance());
    }
};

// On this day F2 and H1 ship, P3 is held but not yet cancelled, and F3 and K2 are still to come.
// Moving it changes most of the expected rows.
const QString kDay = "2031/03/10";

// Day, then the other fourteen values from the customer on; progress -1 and needles 0 unless given.
QStringList styleValues(const QString& day, QStringList rest = {})
{
    // Entry i of rest lands at position i + 1, so {"", "", "2"} sets the progress at position 3. A
    // blank there becomes -1, while "0" is kept and tested as a value of its own.
    QStringList v = QStringList{day} + rest;
    while (v.size() < 15) v << QString();
    if (v[3].isEmpty()) v[3] = "-1";
    if (v[7].isEmpty()) v[7] = "0";
    return v;
}

// The statement as the screen writes it: texts quoted, the needle count bare.
QString styleStatement(const char* name, const QStringList& v)
{
    QStringList q = queriestest::quoted(v);
    // The needle count goes out as 18, not '18'. Being bare, it may not be empty, or two commas
    // would meet in the statement; the 0 filled in by styleValues prevents that.
    q[7] = v[7];
    return QStringLiteral("EXEC %1 %2").arg(QLatin1String(name), q.join(", "));
}

// Customer, buyer, style, round, combination, knitter, ship-to, lot | order, day, to date, balance.
QStringList keyRows(const char* name, const QStringList& v)
{
    // The lot is moved ahead of the figures, so a row reads as its key followed by order, day, to
    // date and balance.
    QStringList out;
    for (const QString& row : queriestest::procedureRows(styleStatement(name, v), 21, {9, 11, 12, 13})) {
        const QStringList f = row.split('|');
        out << QStringList{f[0], f[2], f[3], f[5], f[7], f[16], f[17], f[10], f[9], f[11], f[12], f[13]}.join('|');
    }
    return out;
}

const QString a = "0002|GAP|ST-2|1|1|0001|0010|H1|80|50|50|30";
// F1 shipped 45 and got 5 back, so 40 to date and nothing on the day. The balance belongs to the
// ship line: 120 - 40 - 30 = 50, repeated on F2. Unlike the printed log, the order is repeated as
// well.
const QString b1 = "0002|NIKE|ST-1|1|1|0001|0009|F1|120|0|40|50";
const QString b2 = "0002|NIKE|ST-1|1|1|0001|0009|F2|120|30|30|50";
const QString b3 = "0002|NIKE|ST-1|1|1|0001|0010||30|0|0|30";
const QString b4 = "0002|NIKE|ST-1|1|1|0301|0009|F1|50|20|20|30";
const QString b5 = "0002|NIKE|ST-1|1|2|0001|||40|0|0|40";
// 70 - 10 = 60: K2 leaves on 03/12 and does not count yet.
const QString c = "0005|GAP|ST'3|1|1|0001|0009|K1|70|0|10|60";

TEST_F(StyleRequirementProcedures, RowsPerCondition)
{
    const QStringList p1 = {b1, b2, b3, b4, b5};
    // Some filters are picked to catch a wrong match. The % finds P1 alone, whose yarn kind is
    // stored as CTN%, where a wildcard would return every row. BL finds both O'BLACK and BLUE, so
    // it is matched inside the name. On 03/12 both lots of P3 show 70 - 10 - 5 = 55, and the
    // cancellation of that day has replaced the hold.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"all: ordered by customer, buyer name, style, round, combination, knitter, ship-to, lot; a ship line's order and "
         "balance on each lot; a return lowers F1; the lot after the day left out; the knitter's F1 apart from the mill's; "
         "the round all shipped before the day left out; a done round kept as it shipped on the day",
         styleValues(kDay), QStringList{a} + p1 + QStringList{c}},
        {"progress 0 is all too", styleValues(kDay, {"", "", "0"}), QStringList{a} + p1 + QStringList{c}},
        {"progress 1: made on or before the day", styleValues(kDay, {"", "", "1"}), p1},
        {"progress 2: not made at the day", styleValues(kDay, {"", "", "2"}), {a, c}},
        {"progress 3: held at the day", styleValues(kDay, {"", "", "3"}), {c}},
        {"the customer, blanks around it", styleValues(kDay, {" 0005 "}), {c}},
        {"the fabric group", styleValues(kDay, {"", "G2"}), {a}},
        {"the PO", styleValues(kDay, {"", "", "", "P3"}), {c}},
        {"the buyer by code", styleValues(kDay, {"", "", "", "", "B2"}), {a, c}},
        {"the division", styleValues(kDay, {"", "", "", "", "", "02"}), {c}},
        {"the needle count", styleValues(kDay, {"", "", "", "", "", "", "18"}), {a}},
        {"the sales team by the style chain", styleValues(kDay, {"", "", "", "", "", "", "", "2022"}), {c}},
        {"the structure", styleValues(kDay, {"", "", "", "", "", "", "", "", "02"}), {a}},
        {"the sub-structure", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "012"}), {c}},
        {"the yarn kind contained", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "CTN"}), p1 + QStringList{c}},
        {"a typed % stands for itself", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "%"}), p1},
        {"the combination contained", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "", "BL"}), {a, b5}},
        {"a quote in the combination", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "", "O'B"}), {a}},
        {"the contact with a quote", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "", "", "O'HARA"}), {c}},
        {"the ship-to", styleValues(kDay, {"", "", "", "", "", "", "", "", "", "", "", "", "", "0010"}), {a, b3}},
        {"03/04: no lot yet on round 1, round 2 without an order day listed as it shipped all that day",
         styleValues("2031/03/04", {"", "", "", "P1"}),
         {"0002|NIKE|ST-1|1|1|0001|0009||120|0|0|120", "0002|NIKE|ST-1|1|1|0001|0010||30|0|0|30", "0002|NIKE|ST-1|1|1|0301|0009||50|0|0|50",
          "0002|NIKE|ST-1|1|2|0001|||40|0|0|40", "0002|NIKE|ST-1|2|1|0001|0009|G1|60|60|60|0"}},
        {"03/04: not yet done", styleValues("2031/03/04", {"", "", "", "P2"}), {"0002|GAP|ST-2|1|1|0001|0010||80|0|0|80"}},
        {"03/02: a round ordered after the day is not listed", styleValues("2031/03/02", {"0005"}), {}},
        {"03/11: done and nothing shipped that day", styleValues("2031/03/11", {"", "", "", "P2"}), {}},
        {"03/12: cancelled, kept as it shipped that day", styleValues("2031/03/12", {"0005"}),
         {"0005|GAP|ST'3|1|1|0001|0009|K1|70|0|10|55", "0005|GAP|ST'3|1|1|0001|0009|K2|70|5|5|55"}},
        {"03/13: cancelled and nothing shipped", styleValues("2031/03/13", {"0005"}), {}},
        {"03/12: held no more", styleValues("2031/03/12", {"", "", "3"}), {}},
    };
    for (const auto& k : cases) EXPECT_EQ(keyRows("KNTQ0107_4", k.values), k.rows) << k.what;
}

TEST_F(StyleRequirementProcedures, EveryFieldOfARow)
{
    // The PO filter leaves P1's five rows, so index 0 is the line with lot F1 and index 4 the BLUE
    // line without ship-to or lot. The count is asserted first because both are then read by
    // index.
    const QStringList rows = queriestest::procedureRows(styleStatement("KNTQ0107_4", styleValues(kDay, {"", "", "", "P1"})), 21, {9, 11, 12, 13, 18, 20});
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], "0002|AAA|NIKE|ST-1|WS-A|1|2031/03/20|1|RED|120|F1|0|40|50|SHIPA|NOTE 1|0001|0009|24|P1|1");
    // no ship-to, no lot: empty texts, no NULL number; the round's memo on every row
    EXPECT_EQ(rows[4], "0002|AAA|NIKE|ST-1|WS-A|1|2031/03/20|2|BLUE|40||0|0|40||NOTE 1|0001||24|P1|1");
}

// For P3, 70 x 0.0125 = 0.875 gives 0.88 and 10 x 0.0125 = 0.125 gives 0.13; rounding half to even
// would give 0.12. The balance is 60 x 0.0125 = 0.75, and P1's 30 kg at 3.125 make 93.75.
TEST_F(StyleRequirementProcedures, AmountsInCents)
{
    // the round's price times each figure, rounded once, half away from zero
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"P1 at 3.125", styleValues(kDay, {"", "", "", "P1", "", "", "", "", "", "", "", "", "", "0010"}),
         {"0002|NIKE|ST-1|1|1|0001|0010||93.75|0.00|0.00|93.75"}},
        {"P3 at 0.0125: half cents", styleValues(kDay, {"0005"}), {"0005|GAP|ST'3|1|1|0001|0009|K1|0.88|0.00|0.13|0.75"}},
    };
    for (const auto& k : cases) {
        QStringList out;
        // No column is listed as a figure here, unlike in keyRows, and the expected amounts keep
        // both decimals, as in 0.00. The fields picked are the same as there, so the two must
        // change together.
        for (const QString& row : queriestest::procedureRows(styleStatement("KNTQ0107_4_AMT", k.values), 21, {})) {
            const QStringList f = row.split('|');
            out << QStringList{f[0], f[2], f[3], f[5], f[7], f[16], f[17], f[10], f[9], f[11], f[12], f[13]}.join('|');
        }
        EXPECT_EQ(out, k.rows) << k.what;
    }
}

} // namespace
