// The daily customer log's and the rolls per machine's procedures over the fixture's orders, rolls
// and invoices.
#include "db/registry.h"
#include "fabric/report_groups.h"
#include "machine_roll_fixture.h"
#include "queries/fabric/customer_requirement.h"
#include "queries/fabric/machine_rolls.h"
#include "queries/fabric/style_requirement_procedures.h"

namespace {

// Fixture of the procedure tests: the data comes from the base class, the procedures from the
// registrations in SetUp, and each test then calls them by name in an EXEC text.
class MachineRollProcedures : public fabrictest::MachineRollData {
protected:
    void SetUp() override
    {
        // The base goes first because it fills the tables the procedures read. SetUp runs before
        // every test, so the registrations below are repeated for each one.
        MachineRollData::SetUp();
        queries::registerStyleRequirementProcedures(db::Registry::instance());
        queries::registerCustomerRequirementProcedures(db::Registry::instance());
        queries::registerMachineRollProcedures(db::Registry::instance());
    }
};

// Fills the list with null strings up to n, so a case names only its leading parameters:
// {"2031/03/10"} with n = 5 gives the date and four nulls. A list already n long or longer comes
// back unchanged.
QStringList padded(QStringList v, int n)
{
    while (v.size() < n) v << QString();
    return v;
}

QStringList customerRows(const QStringList& values)
{
    // Fields 0 and 1 are the code and name; 2 to 24 are the 7 x 2 + 2 + 7 = 23 kilogram figures.
    std::initializer_list<int> numbers = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    return queriestest::procedureRows("EXEC KNTQ0103 " + queriestest::quoted(padded(values, 5)).join(", "), 25, numbers);
}

QStringList rollRows(const QStringList& values)
{
    // Of the ten fields, 4, 5 and 6 are the roll's weight, the shipped weight and the defect
    // weight.
    return queriestest::procedureRows("EXEC KNTQ03051 " + queriestest::quoted(padded(values, 15)).join(", "), 10, {4, 5, 6});
}

TEST(ReportGroups, ByTheGroupsOwnElseByMachineType)
{
    // The group's own number wins from 1 to 7, blanks around it ignored. Empty, "0", "8" and "x"
    // fall back to the type: D gives 1, S or no type gives 4.
    const struct {
        const char *rpt, *type;
        int group;
    } cases[] = {{"6", "S", 6}, {" 2 ", "D", 2}, {"7", "", 7}, {"", "D", 1}, {"", "S", 4}, {"0", "D", 1},
                 {"8", "D", 1}, {"", "", 4},  {"x", "S", 4}};
    for (const auto& k : cases) EXPECT_EQ(fabric::fnReportGroup(k.rpt, k.type), k.group) << k.rpt << "/" << k.type;
    EXPECT_EQ(fabric::fnReportGroupCaptions().size(), fabric::kReportGroupCount);
    EXPECT_EQ(fabric::fnReportGroupCaptions().last(), "VELOUR");
}

// code|name| 7 x (day|balance) | day | month | 7 x month
const QString oneil = "0005|O'NEIL|0|53|0|0|0|0|0|0|0|0|0|0|0|0|0|17|10|0|0|0|0|7|0";
// Day 100 is 50 DOUBLE plus 50 SINGLE (the fourth pair), and month 200 is 150 plus 50. In the row
// above, month 17 is 10 DOUBLE plus 7 TERRY.
const QString aaa = "0002|AAA|50|142|0|0|0|0|50|30|0|0|0|0|0|0|100|200|150|0|0|50|0|0|0";

TEST_F(MachineRollProcedures, CustomerLogRowsPerCondition)
{
    // The values stand by position: day, customer, sales team, buyer, division. Whole row lists
    // are compared, so order counts too: 0005 must come before 0002.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"all: O'NEIL first by ORDER_POINT; a return lowers DOUBLE; G2 without a report group counts as SINGLE; the "
         "lot line's own group TERRY; February not in the month; the balance each ship line's once",
         {"2031/03/10"}, {oneil, aaa}},
        {"the customer, blanks around it", {"2031/03/10", " 0005 "}, {oneil}},
        {"the sales team by the style chain", {"2031/03/10", "", "2022"}, {oneil}},
        {"the buyer: P1 only", {"2031/03/10", "", "", "B1"}, {"0002|AAA|50|142|0|0|0|0|0|0|0|0|0|0|0|0|50|150|150|0|0|0|0|0|0"}},
        {"the division", {"2031/03/10", "", "", "B2", "02"}, {oneil}},
        {"02/27: shipped on a round not yet ordered; round 2 without an order day still to ship",
         {"2031/02/27"}, {"0002|AAA|8|60|0|0|0|0|0|0|0|0|0|0|0|0|8|8|8|0|0|0|0|0|0"}},
        {"a customer with nothing", {"2031/03/10", "0009"}, {}},
    };
    for (const auto& k : cases) EXPECT_EQ(customerRows(k.values), k.rows) << k.what;
}

const QString r1 = "M1|WS-A|R001|F1|20.5|20.5|0.5|출고|A1-000002|2031/03/10";
// R002 has two invoice lines, A1-000003 of 03/11 and R1-000001 of 03/12; the later one supplies
// the status, number and date.
const QString r2 = "M1|WS-A|R002|F2|18|18|0|반품|R1-000001|2031/03/12";
const QString r3 = "M1|WS-A|R003|F3|19|0|0|병합||";
const QString r6 = "M1 |WS-B|R006|G9|10|0|0|미검단||";
// The stored defect weight is NULL and must be listed as 0.
const QString r5 = "M2|SMP-FAB|R005|O'L1|16|0|0|미검단||";
// R005 of 03/10 is listed before R004 of 03/11, so roll number alone does not order a machine's
// rolls.
const QString r4 = "M2|SMP-FAB|R004|S2|15|0|0|검단||";

TEST_F(MachineRollProcedures, RollRowsPerCondition)
{
    const QString from = "2031/03/10", to = "2031/03/12";
    // Sets one condition over the full period; `at` counts parameters from 1, so v(5, "4") writes
    // out[4]. It must stay within 1 to 15.
    auto v = [&](int at, const QString& value) {
        QStringList out = padded({from, to}, 15);
        out[at - 1] = value;
        return out;
    };
    // The period goes by production day: 03/11 alone lists R004, not R002, which was shipped that
    // day. Conditions 0 and 1 split the six rolls 1 and 5, with the returned R002 among the not
    // shipped; 2, 3 and 4 split them 3, 2 and 1, a merged roll being neither inspected nor
    // uninspected.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"all: by machine name, a trailing blank another machine; the latest invoice row a return, its kilograms counted as shipped",
         {from, to},
         {r1, r2, r3, r6, r5, r4}},
        {"one day", {"2031/03/11", "2031/03/11"}, {r4}},
        {"no end day", {"2031/03/12", ""}, {r6}},
        {"the customer", v(3, "0002"), {r1, r2, r3, r6}},
        {"the machine", v(4, "A2"), {r5, r4}},
        {"0 shipped", v(5, "0"), {r1}},
        {"1 not shipped", v(5, "1"), {r2, r3, r6, r5, r4}},
        {"2 inspected", v(5, "2"), {r1, r2, r4}},
        {"3 not inspected", v(5, "3"), {r6, r5}},
        {"4 merged", v(5, "4"), {r3}},
        {"main work", v(6, "1"), {r1, r2, r3, r6}},
        {"samples", v(6, "2"), {r5, r4}},
        {"the fabric group: the worksheet's", v(7, "G1"), {r1, r2, r3}},
        {"the fabric group: the sample line's own", v(7, "G3"), {r5, r4}},
        {"the PO", v(8, "P2"), {r6}},
        {"the sales team", v(9, "2021"), {r1, r2, r3, r6}},
        {"the buyer", v(10, "B2"), {r6}},
        {"the division", v(11, "01"), {r1, r2, r3, r6}},
        {"the lot from its beginning", v(12, "F"), {r1, r2, r3}},
        {"a quote in the lot", v(12, "O'L"), {r5}},
        {"the structure", v(13, "02"), {r6}},
        {"the sub-structure", v(14, "011"), {r1, r2, r3}},
        {"the yarn kind contained", v(15, "PE"), {r6}},
        {"a quote in the yarn kind", v(15, "O'X"), {}},
        {"nothing produced", {"2031/04/01", "2031/04/30"}, {}},
    };
    for (const auto& k : cases) EXPECT_EQ(rollRows(k.values), k.rows) << k.what;
}

// A returned roll is one of the shipped rolls the screen counts: its kilograms are counted with
// theirs, never against them, whatever sign its return line was stored with.
TEST_F(MachineRollProcedures, AReturnedRollsKilogramsCountAsShipped)
{
    // Both signs must give the same r2 with 18 shipped. Each pass overwrites the same line, so
    // nothing is reset between them.
    for (const char* stored : {"18", "-18"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_CHULHA_SUB SET CHULHA_KG = %1 WHERE BOOK_NO = 'R1' AND ROLL_NUM = 'R002'").arg(stored)));
        // The period ends on 03/10, yet r2 still shows its return of 03/12: the days limit
        // production, not invoices.
        EXPECT_EQ(rollRows({"2031/03/10", "2031/03/10", "", "A1"}), QStringList({r1, r2, r3}));
    }
}

} // namespace
