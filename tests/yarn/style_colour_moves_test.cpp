// The style-colour yarn movement sources on the small fixture of style_weight_fixture.h.
#include "yarn/style_weight_fixture.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Loads the moves of both styles before each test; run() flattens a result into one string per
// row, so an expected list checks values, row count and row order together.
class StyleColourMoves : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        const QStringList sql = yarntest::fnColourMovesFixture();
        // A failed insert ends SetUp at once, and GoogleTest then skips the test body instead of
        // comparing against half-loaded data.
        for (const QString& s : sql) ASSERT_TRUE(exec(s)) << lastError;
    }

    // representative|style|colour|yarn|lot|day|in boxes|in kg|back boxes|back kg|net boxes|net kg
    QStringList run(const QString& procedure, const QStringList& values)
    {
        QStringList args;
        // Parameters go by position as quoted text; a blank condition is sent as '' and keeps its
        // place.
        for (const QString& v : values) args << "'" + v + "'";
        QStringList out;
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(session->OpenResult("EXEC " + procedure + " " + args.join(", "))) << session->ErrorText();
        // Finds columns by name in any letter case, so their order in the procedure's result does
        // not matter.
        const auto at = [this](const char* name) {
            for (int i = 0; i < session->FieldCount(); ++i)
                if (session->FieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
            ADD_FAILURE() << "no column " << name;
            return -1;
        };
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (const char* c : {"MPO_NO", "STYLE_NO", "COLOR", "YARN_CODE", "LOT_NO", "MOVE_DATE"}) f << session->GData(at(c));
            // Going through double drops trailing zeros, so 7.50 compares as 7.5; QString::number
            // keeps six significant digits by default.
            for (const char* c : {"IN_BOX", "IN_KG", "BACK_BOX", "BACK_KG", "NET_BOX", "NET_KG"})
                f << QString::number(session->GData(at(c)).toDouble());
            out << f.join('|');
        }
        session->MClose();
        return out;
    }
};

TEST_F(StyleColourMoves, ReceiptsAndIssuesPerColourYarnLotAndDay)
{
    const QStringList all = {"2000/01/01", "2026/12/31", "0101", "2612000001", "", "", "", ""};
    struct Case {
        const char* what;
        const char* procedure;
        QStringList values;
        QStringList expected;
    };
    // Net is in minus back: the 3rd's blocks B-01 and A-01 add 20 + 20 to 40 kg, while the 4th
    // gives 0 - 20 = -20. The leading field is filled only when the eighth value is "U".
    const Case cases[] = {
        {"receipts and the return, the two colours apart; the 3rd's two blocks one day line", "KNTQ0920_COLOR_IN", all,
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/01|3|60|0|0|3|60", "|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40",
          "|ALPHA-01|NAVY|10001|L-1|2026/12/04|0|0|1|20|-1|-20", "|ALPHA-01|RED|10002|L-2|2026/12/01|2|40|0|0|2|40"}},
        {"a period of one day", "KNTQ0920_COLOR_IN", {"2026/12/03", "2026/12/03", "0101", "2612000001", "", "", "", ""},
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40"}},
        {"issues and the floor return", "KNTQ0920_COLOR_TUIP", all,
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/05|2|40|0|0|2|40", "|ALPHA-01|NAVY|10001|L-1|2026/12/06|0|0|1|7.5|-1|-7.5"}},
        {"the representative's members", "KNTQ0920_COLOR_IN", {"2026/12/03", "2026/12/31", "0101", "2612009999", "", "", "", "U"},
         {"2612009999|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40", "2612009999|ALPHA-01|NAVY|10001|L-1|2026/12/04|0|0|1|20|-1|-20",
          "2612009999|ALPHA-02|NAVY|10001|L-1|2026/12/03|1|20|0|0|1|20"}},
        {"the representative without U is no style of its own", "KNTQ0920_COLOR_IN", {"2000/01/01", "2026/12/31", "0101", "2612009999", "", "", "", ""}, {}},
        {"another customer", "KNTQ0920_COLOR_TUIP", {"2000/01/01", "2026/12/31", "0102", "2612000001", "", "", "", ""}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.procedure, c.values), c.expected) << c.what;
    // A refused call makes OpenResult false, unlike the empty but successful results expected
    // above.
    EXPECT_FALSE(session->OpenResult("EXEC KNTQ0920_COLOR_IN '', '2026/12/31', '0101', '2612000001', '', '', '', ''")) << "no period: refused";
}

} // namespace
