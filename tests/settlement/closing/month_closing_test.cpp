// The month-closing lock: the shared closing test, VAT and dong rates of a month, the listing
// KNTQ0706 and the save of changed ticks (insert, update, history, concurrent change, rollback).
#include "settlement/settlement_fixture.h"

#include "settlement/closing/month_closing.h"
#include "settlement/settlement_rules.h"

namespace {

using namespace settlementtest;
using settlement::ClosingRow;

// Works as a round trip: listing() reads a month into ClosingRow values, a test flips some ticks,
// and saveRows() hands the same rows back. Each row carries the flag as listed beside the wanted
// tick, which lets a save tell changed rows from untouched ones and notice a flag that moved in
// between.
class MonthClosing : public SettlementTest {
public:
    void SetUp() override
    {
        for (const char* code : {"0001", "0002", "0003", "0004", "0005"})
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('%1', 'C%1', 'Y', 'Y')")
                                 .arg(QLatin1String(code))));
        // SELL_COM is 'N' here, so this customer is listed only for a month that holds a lock for
        // it; other listings have just the five above.
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', 'Idle', 'N', 'Y')"));
    }
    db::DbSession session() { return db::DbSession(gobjConnHolder->Connection()); }
    std::vector<ClosingRow> listing(const QString& month)
    {
        std::vector<ClosingRow> out;
        for (const QString& r : rows(QStringLiteral("EXEC KNTQ0706 '%1'").arg(month))) {
            const QStringList f = r.split('|');
            // The fields are code, name and flag, and the name is dropped. Any flag but "N" counts
            // as ticked, so "0005|C0005|y" becomes code 0005, listed "y", ticked. This relies on
            // KNTQ0706 giving every open flag as "N".
            out.push_back({f[0], f[2], f[2] != "N"});
        }
        return out;
    }
    // A false result has two causes: refused is true when another change got in first, false when
    // the database failed. Callers that don't need the difference leave it null.
    bool saveRows(const QString& month, const std::vector<ClosingRow>& r, QString* error, bool* refused = nullptr)
    {
        db::DbSession s = session();
        return settlement::fnSaveMonthClosings(s, month, r, "TESTER", error, refused);
    }
};

TEST_F(MonthClosing, ClosedOnlyWhenTheFlagSaysY)
{
    // Customer 0005 is closed in January only, so asking about February must not pick up its lock.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0001', 'Y'), "
                     "('2024/02', '0002', 'y'), ('2024/02', '0003', ''), ('2024/02', '0004', 'N'), ('2024/01', '0005', 'Y')"));
    db::DbSession s = session();
    QString error;
    // The quote in the last code must reach the query as data: the expected answer is a plain "not
    // closed", not a failed read.
    const std::pair<const char*, bool> cases[] = {{"0001", true}, {"0002", true}, {"0003", false},
                                                  {"0004", false}, {"0005", false}, {"0'1", false}};
    // Comparing with a filled optional keeps an empty result, the sign of an error, from passing
    // as "open".
    for (const auto& [code, closed] : cases)
        EXPECT_EQ(settlement::fnIsMonthClosedFor(s, "2024/02", code, &error), std::optional<bool>(closed)) << code;
}

TEST_F(MonthClosing, VatRateOfAMonth)
{
    ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2008/01', 0.1), ('2008/05', 0.05)"));
    db::DbSession s = session();
    QString error;
    struct Case {
        const char* month;
        bool before;
        const char* rate;
    };
    // A rate holds from its month until the next entry, so 2008/04 still takes the 0.1 of 2008/01.
    // With before set, the month's own entry is left out: 2008/05 gives 0.1, and 2008/01 has
    // nothing earlier and gives 0.
    const Case cases[] = {{"2007/12", false, "0"}, {"2008/04", false, "0.1"}, {"2008/05", false, "0.05"},
                          {"2008/05", true, "0.1"}, {"2009/01", false, "0.05"}, {"2008/01", true, "0"}};
    for (const Case& c : cases) {
        const std::optional<data::Decimal> r = settlement::fnVatRateOf(s, c.month, c.before, &error);
        ASSERT_TRUE(r) << error.toStdString();
        EXPECT_EQ(r->text(), c.rate) << c.month << (c.before ? " before" : "");
    }
}

TEST_F(MonthClosing, DongRateByBasis)
{
    // A basis without a column of its own, empty and non-numeric ones included, falls back to VND.
    const std::pair<const char*, const char*> columns[] = {{"4", "VND"}, {"5", "VND_1"}, {"9", "VND_5"},
                                                           {"999", "VND"}, {"", "VND"}, {"3", "VND"}, {"x", "VND"}};
    for (const auto& [basis, column] : columns) EXPECT_EQ(settlement::fnBasisRateColumn(basis), column) << basis;

    // 2024 is a leap year, so the 29th is February's last day, the date the rate is looked up
    // under.
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND, VND_1) VALUES ('2024/02/29', 1, 24765, 0)"));
    db::DbSession s = session();
    QString error;
    EXPECT_EQ(settlement::fnDongRateOf(s, "2024/02", "4", &error)->text(), "24765");
    EXPECT_FALSE(settlement::fnDongRateOf(s, "2024/02", "5", &error)) << "a rate of 0 is no rate";
    // Unlike the VAT rate, an earlier month's rate is not carried forward; the error names the
    // date that was looked for.
    EXPECT_FALSE(settlement::fnDongRateOf(s, "2024/03", "4", &error)) << "no rate on the month's last day";
    EXPECT_TRUE(error.contains("2024/03/31")) << error.toStdString();

    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0001', 5)"));
    EXPECT_EQ(*settlement::fnCustomerRateBasis(s, "0001", &error), "5");
    // A customer without a row gets an empty basis rather than an error, and the empty basis leads
    // to the VND column.
    EXPECT_EQ(*settlement::fnCustomerRateBasis(s, "0002", &error), "");
}

TEST_F(MonthClosing, ListsSellingCustomersAndTheMonthsLocks)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0009', 'Y'), ('2024/02', '0002', NULL), "
                     "('2024/02', '0003', 'n'), ('2024/01', '0004', 'Y'), ('2024/02', '0005', 'y'), ('2024/02', '0001', 'R')"));
    // a flag the readers take as open ("n", "R", none) lists as "N", so the screen shows it unticked
    EXPECT_EQ(rows("EXEC KNTQ0706 '2024/02'"),
              QStringList({"0001|C0001|N", "0002|C0002|N", "0003|C0003|N", "0004|C0004|N", "0005|C0005|y", "0009|Idle|Y"}))
        << "a customer no longer selling stays listed while its month is locked";
    // and a tick put on such a month closes it, its listed "N" being what the save reads again
    std::vector<ClosingRow> r = listing("2024/02");
    // Row 2 is customer 0003, whose stored flag is "n" while the listing said "N". The save has to
    // treat the two as the same open state, or it would refuse this as a concurrent change.
    r[2].ticked = true;
    QString error;
    bool refused = false;
    ASSERT_TRUE(saveRows("2024/02", r, &error, &refused)) << error.toStdString();
    EXPECT_EQ(one("SELECT GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = '2024/02' AND COM_CODE = '0003'"), "Y");
}

TEST_F(MonthClosing, SavesChangedRowsWithHistory)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN, INS_SCODE) VALUES ('2024/02', '0002', 'Y', 'FIRST')"));
    std::vector<ClosingRow> r = listing("2024/02");
    // Guards the indexing below; 0009 is absent because it neither sells nor has a lock this
    // month.
    ASSERT_EQ(r.size(), 5u);
    r[0].ticked = true;  // 0001: no row yet, inserted
    r[1].ticked = false; // 0002: closed, opened again
    // Ticked against a listed "N", this row looks changed, so only its empty code keeps it from
    // being written.
    r.push_back({"", "N", true}); // the grid's empty row
    QString error;
    ASSERT_TRUE(saveRows("2024/02", r, &error)) << error.toStdString();
    EXPECT_EQ(rows("SELECT COM_CODE, GUBN, INS_SCODE FROM MK_MAGAM_JUNG ORDER BY COM_CODE"),
              QStringList({"0001|Y|TESTER", "0002|N|FIRST"})) << "an update changes the flag alone";
    // History names the user who saved, even for 0002, whose lock row still shows its first
    // writer.
    EXPECT_EQ(rows("SELECT YYYYMM, COM_CODE, GUBN, INS_SCODE FROM MK_MAGAM_HIS ORDER BY COM_CODE"),
              QStringList({"2024/02|0001|Y|TESTER", "2024/02|0002|N|TESTER"}));
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_HIS WHERE INS_DATE IS NULL"), "0");

    // the rows as saved are the rows as listed now: a second save writes nothing
    r = listing("2024/02");
    ASSERT_TRUE(saveRows("2024/02", r, &error));
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_HIS"), "2");
}

TEST_F(MonthClosing, AConcurrentChangeRefusesTheWholeSave)
{
    std::vector<ClosingRow> r = listing("2024/02");
    // Nothing is locked yet, so all five rows are changes and the save reaches 0001 and 0002
    // before it meets 0003.
    for (ClosingRow& row : r) row.ticked = true;
    // another workstation closes the third customer after this one listed the month
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0003', 'Y')"));
    QString error;
    bool refused = false;
    EXPECT_FALSE(saveRows("2024/02", r, &error, &refused));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(error.contains("0003")) << error.toStdString();
    EXPECT_EQ(rows("SELECT COM_CODE FROM MK_MAGAM_JUNG"), QStringList({"0003"})) << "the first two rolled back";
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_HIS"), "0");
}

TEST_F(MonthClosing, AFailingWriteRollsBackEveryRow)
{
    std::vector<ClosingRow> r = listing("2024/02");
    for (ClosingRow& row : r) row.ticked = true;
    // Without the history table a save cannot complete, which stands in for a database failure
    // partway through.
    ASSERT_TRUE(exec("DROP TABLE MK_MAGAM_HIS"));
    QString error;
    // Starts as true so that the check below proves the save itself resets it.
    bool refused = true;
    EXPECT_FALSE(saveRows("2024/02", r, &error, &refused));
    EXPECT_FALSE(refused);
    // Lock and history rows stand or fall together: no lock may remain without its history entry.
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_JUNG"), "0");
}

} // namespace
