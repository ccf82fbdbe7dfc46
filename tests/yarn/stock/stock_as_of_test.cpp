// The stock of a past date: which boxes, in which block and order, with which weight; today's
// equals the stock table. The lookups the triggers make use their indexes.
#include <sqlite3.h>

#include "yarn/stock/stock_as_of.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::box;
using yarntest::YarnDb;

class StockAsOf : public YarnDb {
protected:
    // Boxes 1 to 6 received on the 1st (box 2 on the 3rd); then 1 issued on the 5th, 3 shipped on
    // the 4th and back on the 8th in another block and lighter, 4 moved by cart on the 6th, 5
    // converted to another order on the 7th, 6 converted internally on the 9th.
    void SetUp() override
    {
        YarnDb::SetUp();
        for (int n = 1; n <= 6; ++n) ASSERT_TRUE(exec(receipt(box(n), n == 2 ? "2026/12/03" : "2026/12/01"))) << lastError;
        const QStringList moves = {
            outMove(box(1), "0", "1205000001", "2026/12/05"),
            outMove(box(3), "1", "000123", "2026/12/04"),
            reReceipt(box(3), "000123", "B-02", "20.1", "2026/12/08"),
            "INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, P_CG_CODE, P_BL_CODE, "
            "C_CG_CODE, C_BL_CODE, YARN_KG, INS_DATE, INS_SCODE) SELECT BARCODE, '2026/12/06', PO_NO, COM_CODE, WS_SERL, "
            "YARN_CODE, CG_CODE, BL_CODE, '03', 'C-01', YARN_KG, GETDATE(), 'TESTER' FROM MK_BLOCKSTATUS WHERE BARCODE = '"
                + box(4) + "'",
            "UPDATE MK_BLOCKSTATUS SET CG_CODE = '03', BL_CODE = 'C-01' WHERE BARCODE = '" + box(4) + "'",
            inMove(box(5), "4", 1, "", "-22.68", "2026/12/07"),
            inMove(box(5), "4", 2, "2612000077", "22.68", "2026/12/07"),
            "INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, C_PO_NO, "
            "C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_DATE, YARN_KG, INS_DATE, INS_SCODE) SELECT BARCODE, "
            "'2026/12/09', PO_NO, COM_CODE, YARN_CODE, WS_SERL, '2612000050', '0001', '10002', 3, CG_CODE, BL_CODE, IPGO_DATE, "
            "YARN_KG, GETDATE(), 'TESTER' FROM MK_BLOCKSTATUS WHERE BARCODE = '"
                + box(6) + "'",
            "UPDATE MK_BLOCKSTATUS SET PO_NO = '2612000050', COM_CODE = '0001', YARN_CODE = '10002', WS_SERL = 3 WHERE BARCODE = '"
                + box(6) + "'",
        };
        for (const QString& m : moves) ASSERT_TRUE(exec(m)) << lastError;
    }
    // Box number, block, order and weight of each box in stock at the end of `date`.
    QStringList asOf(const QString& date, yarn::StockDriver driver)
    {
        QStringList out;
        for (const QString& r : rows("SELECT RIGHT(BARCODE, 1), BL_CODE, PO_NO, COM_CODE, WS_SERL, YARN_KG FROM ("
                                     + yarn::fnStockAsOfSql(date, driver) + ") X ORDER BY BARCODE"))
            out << r;
        return out;
    }
};

TEST_F(StockAsOf, BoxesBlocksOrdersAndWeightsOfADate)
{
    const QString p1 = "2612000001|0101|1|22.68";
    const struct {
        const char* date;
        QStringList boxes;
    } cases[] = {
        {"2026/11/30", {}},
        {"2026/12/01", {"1|A-01|" + p1, "3|A-01|" + p1, "4|A-01|" + p1, "5|A-01|" + p1, "6|A-01|" + p1}},
        {"2026/12/05", {"2|A-01|" + p1, "4|A-01|" + p1, "5|A-01|" + p1, "6|A-01|" + p1}},
        {"2026/12/06", {"2|A-01|" + p1, "4|C-01|" + p1, "5|A-01|" + p1, "6|A-01|" + p1}},
        {"2026/12/07", {"2|A-01|" + p1, "4|C-01|" + p1, "5|A-01|2612000077|0101|2|22.68", "6|A-01|" + p1}},
        {"2026/12/08",
         {"2|A-01|" + p1, "3|B-02|" + p1.chopped(5) + "20.1", "4|C-01|" + p1, "5|A-01|2612000077|0101|2|22.68",
          "6|A-01|" + p1}},
        {"2026/12/09",
         {"2|A-01|" + p1, "3|B-02|" + p1.chopped(5) + "20.1", "4|C-01|" + p1, "5|A-01|2612000077|0101|2|22.68",
          "6|A-01|2612000050|0001|3|22.68"}},
    };
    for (const auto& c : cases)
        for (const auto driver : {yarn::StockDriver::Receipts, yarn::StockDriver::Holdings, yarn::StockDriver::Balances})
            EXPECT_EQ(asOf(c.date, driver), c.boxes) << c.date << " driver " << int(driver);
    EXPECT_EQ(yarn::fnStockAsOfSql("2026-12-09", yarn::StockDriver::Receipts), "");
}

TEST_F(StockAsOf, TodayIsTheStockTable)
{
    const QString columns = yarn::fnBoxColumns().join(", ");
    const QStringList table = rows("SELECT " + columns + " FROM MK_BLOCKSTATUS ORDER BY BARCODE");
    EXPECT_EQ(table.size(), 5);
    EXPECT_EQ(rows("SELECT " + columns + " FROM (" + yarn::fnStockAsOfSql(*session, "2026/12/31") + ") X ORDER BY BARCODE"), table);
}

// The lookups of the triggers and of the numbering find their rows through an index, never by
// reading a whole log.
TEST_F(StockAsOf, LookupsUseTheirIndexes)
{
    if (connection->isServer()) GTEST_SKIP() << "the plans are SQLite's";
    const char* lookups[] = {
        "SELECT 1 FROM MK_BLOCKSTATUS WHERE BARCODE = 'x'",
        "SELECT 1 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = 'x' AND OUT_LOG = 'O'",
        "SELECT 1 FROM MK_IPGO_LOG WHERE BARCODE = 'x' AND GUBUN = '4' AND LOG_CNT > 2",
        "SELECT 1 FROM MK_CHULGO_LOG WHERE BARCODE = 'x'",
        "SELECT MAX(BARCODE) FROM MK_IPGO_LOG WHERE BARCODE >= '20261217' AND BARCODE < '20261218'",
        "SELECT MAX(IPHA_NO) FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO >= '2612' AND IPHA_NO < '2613'",
        "SELECT 1 FROM MK_BLOCK_CONV WHERE BARCODE = 'x' AND CHANGE_DATE <= '2026/12/31'",
        "SELECT 1 FROM MK_SCONVERSION_LOG WHERE BARCODE = 'x' AND CHANGE_DATE <= '2026/12/31'",
    };
    for (const char* sql : lookups) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection->handle(), (std::string("EXPLAIN QUERY PLAN ") + sql).c_str(), -1, &stmt, nullptr),
                  SQLITE_OK)
            << sql;
        std::string plan;
        while (sqlite3_step(stmt) == SQLITE_ROW) plan += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)) + std::string("; ");
        sqlite3_finalize(stmt);
        EXPECT_NE(plan.find("USING"), std::string::npos) << sql << ": " << plan;
        EXPECT_EQ(plan.find("SCAN"), std::string::npos) << sql << ": " << plan;
    }
}

} // namespace
