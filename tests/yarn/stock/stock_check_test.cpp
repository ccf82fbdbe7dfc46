// The stock check finds each fault planted in a small clean store, and nothing in the clean store
// or in the demo's year; on the demo the stock of today derived from the logs is the stock table,
// and the year's returns and re-receipts fall in most of its weeks.
#include <QDate>
#include <QElapsedTimer>

#include <iostream>
#include <map>
#include <set>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "yarn/period_moves.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::box;
using yarntest::YarnDb;

QStringList checked(db::DbSession& session);

class StockCheck : public YarnDb {
protected:
    // Three boxes received on one receipt line; box 1 issued on a document, box 2 converted, box 3
    // shipped and back in another block.
    void SetUp() override
    {
        YarnDb::SetUp();
        QStringList statements = {
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-01')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('02', 'B-02')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000100', '2026/12/01', "
            "'2612000001', '0101')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', 68.04, 3)",
        };
        for (int n = 1; n <= 3; ++n) statements << receipt(box(n));
        statements << outMove(box(1), "0", "1205000001") << inMove(box(2), "4", 1, "", "-22.68")
                   << inMove(box(2), "4", 2, "2612000077", "22.68") << outMove(box(3), "1", "000123")
                   << reReceipt(box(3), "000123", "B-02", "20.1")
                   << "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
                      "('1205000001', '2026/12/05', '2612000001', '0101', '1', 1, '0007')"
                   << "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, "
                      "WEIGHT, CG_CODE, BL_CODE) VALUES ('1205000001', '2026/12/05', '2612000001', '0101', '0007', '10001', "
                      "'L-77', 1, 22.68, '01', 'A-01')";
        for (const QString& s : statements) ASSERT_TRUE(exec(s)) << lastError;
    }
    QStringList findings() { return checked(*session); }
};

// The check's findings; the area's ledger check (knt-admin check, on a server read with its joins
// merged) must give the same, details and all, whole and in its parts one after another (as
// connections of their own share them out).
QStringList checked(db::DbSession& session)
{
    std::vector<yarn::StockFinding> found;
    QString error;
    EXPECT_TRUE(yarn::fnCheckStock(session, &found, &error)) << error;
    QStringList out, whole;
    for (const auto& f : found) {
        out << f.kind + " " + f.key;
        whole << out.last() + " " + f.detail;
    }
    QStringList asAreaCheck;
    for (const app::Area* area : app::fnAreas())
        if (QLatin1String(area->name) == QLatin1String("yarn") && area->checks)
            for (const app::AreaCheck& check : area->checks()) {
                std::vector<app::CheckFinding> more;
                EXPECT_TRUE(check.run(session, &more, &error)) << error;
                for (const auto& f : more) asAreaCheck << f.kind + " " + f.key + " " + f.detail;
                EXPECT_GT(check.parts, 1) << "the box balances beside the documents' kinds";
                if (!check.runPart) continue;
                QStringList inParts;
                for (int part = 0; part < check.parts; ++part) {
                    std::vector<app::CheckFinding> partFound;
                    EXPECT_TRUE(check.runPart(session, part, &partFound, &error)) << error;
                    for (const auto& f : partFound) inParts << f.kind + " " + f.key + " " + f.detail;
                }
                EXPECT_EQ(inParts, whole);
            }
    EXPECT_EQ(asAreaCheck, whole);
    return out;
}

class DemoStock : public YarnDb {};

TEST_F(StockCheck, FindsEachPlantedFault)
{
    EXPECT_EQ(findings(), QStringList()) << "the clean store";
    const QString b1 = box(1), b2 = box(2), b3 = box(3);
    const struct {
        QStringList plant;
        QStringList found;
    } cases[] = {
        {{"INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('20261201001-0099', '01', 'A-01', 1)"},
         {"재고에 있으나 기록으로 설명되지 않는 박스 20261201001-0099"}},
        {{"DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + b2 + "'"}, {"기록상 재고이나 재고에 없는 박스 " + b2}},
        {{"UPDATE MK_BLOCKSTATUS SET YARN_KG = 21 WHERE BARCODE = '" + b3 + "'"}, {"중량이 기록과 다른 박스 " + b3}},
        {{"UPDATE MK_BLOCKSTATUS SET YARN_KG = -1 WHERE BARCODE = '" + b2 + "'"}, {"중량이 기록과 다른 박스 " + b2}},
        {{"INSERT INTO MK_BLOCKSTATUS_OUT (BARCODE, OUT_LOG, OUT_GUBUN) VALUES ('" + b2 + "', 'O', '0')"},
         {"재고에 있는 박스의 출고 보관 행 " + b2}},
        {{"DELETE FROM MK_BLOCKSTATUS_OUT"}, {"나간 박스의 보관 행 없음 " + b1}},
        {{"UPDATE MK_BLOCKSTATUS SET BL_CODE = 'Z-99' WHERE BARCODE = '" + b3 + "'"},
         {"블럭이나 주문이 기록과 다른 박스 " + b3, "없는 블럭의 박스 " + b3}},
        {{"UPDATE MK_BLOCKSTATUS SET CG_CODE = '01', BL_CODE = 'A-01' WHERE BARCODE = '" + b3 + "'"},
         {"블럭이나 주문이 기록과 다른 박스 " + b3}},
        {{"UPDATE MK_BLOCKSTATUS SET WS_SERL = 3 WHERE BARCODE = '" + b2 + "'"}, {"블럭이나 주문이 기록과 다른 박스 " + b2}},
        {{"DELETE FROM MK_IPGO_LOG WHERE GUBUN = '4' AND LOG_CNT = 2"},
         {"블럭이나 주문이 기록과 다른 박스 " + b2, "짝이 없는 전환 기록 " + b2}},
        {{"UPDATE MK_YARN_IPHA SET BOX_SUM = 4"},
         {"입고 내역과 박스 기록이 다른 줄 2612000100 2026/12/01 10001 1 L-77 01 A-01"}},
        {{"UPDATE MK_YARN_IPHA SET YARN_KG = 68.1"},
         {"입고 내역과 박스 기록이 다른 줄 2612000100 2026/12/01 10001 1 L-77 01 A-01"}},
        // An issued box off its document's line; a line counting more boxes than were issued, alone
        // or with its sibling line of another machine.
        {{"DELETE FROM MK_YI_CONTENT"}, {"투입 내역이 없는 투입 박스 " + b1}},
        {{"UPDATE MK_YI_CONTENT SET LOT_NO = 'L-78'"},
         {"투입 내역이 없는 투입 박스 " + b1, "투입 박스 수가 기록과 다른 줄 1205000001 2026/12/05 2612000001 0101 10001 L-78 01 A-01"}},
        {{"UPDATE MK_INPUT_PAPER SET PO_NO = '2612000002'"}, {"투입 내역이 없는 투입 박스 " + b1}},
        {{"UPDATE MK_YI_CONTENT SET BOX_CNT = 2"},
         {"투입 박스 수가 기록과 다른 줄 1205000001 2026/12/05 2612000001 0101 10001 L-77 01 A-01"}},
        {{"INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, WEIGHT, "
          "CG_CODE, BL_CODE) VALUES ('1205000001', '2026/12/05', '2612000001', '0101', '0008', '10001', 'L-77', 1, 0, '01', "
          "'A-01')"},
         {"투입 박스 수가 기록과 다른 줄 1205000001 2026/12/05 2612000001 0101 10001 L-77 01 A-01"}},
        {{"DELETE FROM MK_YARN_IPHA"}, {"입고 내역이 없는 입고 박스 " + b1, "입고 내역이 없는 입고 박스 " + b2, "입고 내역이 없는 입고 박스 " + b3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant.join("; ").toStdString());
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& s : c.plant) ASSERT_TRUE(exec(s)) << lastError;
        EXPECT_EQ(findings(), c.found);
        session->RollbackTrans();
    }
}

// Weights in a finding's detail are rounded to their columns' two decimals and read alike on both
// backends (a sum of box weights was printed as 37.540000000000006 on a server).
TEST_F(StockCheck, WeightsInTheDetailsKeepTheirScale)
{
    const struct {
        const char* plant;
        const char* detail;
    } cases[] = {
        {"UPDATE MK_YARN_IPHA SET YARN_KG = 68.1", "3/68.1 <> 3/68.04"},
        {"UPDATE MK_YARN_IPHA SET BOX_SUM = 4, YARN_KG = 90.72", "4/90.72 <> 3/68.04"},
        {"UPDATE MK_BLOCKSTATUS SET YARN_KG = 21.5 WHERE BARCODE = '20261201001-0003'", "21.5 <> 20.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        ASSERT_TRUE(session->BeginTrans());
        ASSERT_TRUE(exec(c.plant)) << lastError;
        std::vector<yarn::StockFinding> found;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].detail, c.detail);
        session->RollbackTrans();
    }
}

// The demo's year through the logs: nothing for the check to find, today's stock derived from the
// logs is the stock table, and a past day's stock reads the same every way. The times are printed
// only: their figures are bench_demo's (the load) and bench_yarn's (BM_DemoStockCheck). The year is
// the image the other demo tests of the day copy (what a load writes: DemoImage checks that).
TEST_F(DemoStock, YearIsClean)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    QElapsedTimer timer;
    timer.start();
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(*session, &error)) << error;
    std::cout << "demo year: " << one("SELECT COUNT(*) FROM MK_IPGO_LOG").toStdString()
              << " in-log rows, " << one("SELECT COUNT(*) FROM MK_CHULGO_LOG").toStdString() << " out-log rows, "
              << one("SELECT COUNT(*) FROM MK_BLOCKSTATUS").toStdString() << " boxes in stock\n";
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '1'").toInt(), 3000);
    for (const char* kind : {"SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '3'", "SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '4'",
                             "SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '5'", "SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1'",
                             "SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'", "SELECT COUNT(*) FROM MK_BLOCK_CONV"})
        EXPECT_GT(one(kind).toInt(), 0) << kind;
    EXPECT_EQ(rows("SELECT DISTINCT COM_CODE FROM MK_BLOCKSTATUS B WHERE NOT EXISTS (SELECT 1 FROM TSL15 T "
                   "WHERE T.CODE = B.COM_CODE AND T.IPGO_COM = 'Y' AND T.TRANS_GUBUN = 'Y')"),
              QStringList())
        << "every customer holding yarn is among those the stock screens' customer finder offers";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0'"), one("SELECT SUM(BOX_CNT) FROM MK_YI_CONTENT"))
        << "every issued box lies on its document";
    timer.restart();
    EXPECT_EQ(checked(*session), QStringList());
    std::cout << "stock check " << timer.elapsed() << " ms\n";
    const QString columns = yarn::fnBoxColumns().join(", ");
    const QString today = one("SELECT MAX(IPGO_DATE) FROM MK_IPGO_LOG");
    timer.restart();
    const QStringList derived = rows("SELECT " + columns + " FROM (" + yarn::fnStockAsOfSql(*session, today) + ") X ORDER BY BARCODE");
    std::cout << "stock as of " << today.toStdString() << ": " << timer.elapsed() << " ms\n";
    EXPECT_EQ(derived, rows("SELECT " + columns + " FROM MK_BLOCKSTATUS ORDER BY BARCODE"));
    // The two ways of reading give the same stock on every date.
    for (int back : {10, 100, 200, 300}) {
        const QString date = QDate::fromString(today, "yyyy/MM/dd").addDays(-back).toString("yyyy/MM/dd");
        const QString count = "SELECT COUNT(*), ROUND(SUM(YARN_KG), 2) FROM (%1) X";
        const QString expected = one(count.arg(yarn::fnStockAsOfSql(*session, date)));
        for (const auto driver : {yarn::StockDriver::Receipts, yarn::StockDriver::Holdings, yarn::StockDriver::Balances})
            if (!connection->isServer() || driver == yarn::StockDriver::Balances) {
                EXPECT_EQ(one(count.arg(yarn::fnStockAsOfSql(date, driver))), expected) << date.toStdString() << int(driver);
            }
    }

    // The year's moves as the reports read them: supplier returns (about one received box in a
    // hundred), floor returns and re-receipts each fall in nine weeks in ten or more.
    const QDate first = QDate::fromString(one("SELECT MIN(IPGO_DATE) FROM MK_IPGO_LOG WHERE GUBUN = '1'"), "yyyy/MM/dd");
    const QDate monday = first.addDays(1 - first.dayOfWeek());
    const int yearWeeks = int(monday.daysTo(QDate::fromString(today, "yyyy/MM/dd")) / 7) + 1;
    std::map<QString, std::set<qint64>> weeks;
    std::map<QString, long long> boxes;
    for (const auto side : {yarn::YarnMoveSide::Both, yarn::YarnMoveSide::Rereceipt}) {
        std::vector<db::Value> period;
        for (int i = 0; i < yarn::fnYarnMovesParts(side); ++i) period.insert(period.end(), {db::Value(std::string()), db::Value(today.toStdString())});
        ASSERT_TRUE(session->OpenResult("SELECT KIND, MOVE_DATE, SUM(BOX_CNT) FROM (" + yarn::fnYarnMovesSql(side) + ") X GROUP BY KIND, MOVE_DATE",
                                        period))
            << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            const QString kind = session->GData(0).trimmed();
            weeks[kind].insert(monday.daysTo(QDate::fromString(session->GData(1).trimmed(), "yyyy/MM/dd")) / 7);
            boxes[kind] += session->GData(2).toLongLong();
        }
        session->MClose();
    }
    std::cout << "weeks of the year " << yearWeeks << "; with supplier returns " << weeks[yarn::kMoveSupplierReturn].size() << ", floor returns "
              << weeks[yarn::kMoveFloorReturn].size() << ", re-receipts " << weeks[yarn::kMoveRereceipt].size() << "; boxes received "
              << boxes[yarn::kMoveReceipt] << ", returned " << boxes[yarn::kMoveSupplierReturn] << "\n";
    for (const char* kind : {yarn::kMoveSupplierReturn, yarn::kMoveFloorReturn, yarn::kMoveRereceipt})
        EXPECT_GE(int(weeks[kind].size()) * 10, yearWeeks * 9) << kind << " in " << weeks[kind].size() << " of " << yearWeeks << " weeks";
    EXPECT_GE(boxes[yarn::kMoveSupplierReturn] * 200, boxes[yarn::kMoveReceipt]) << "half a box in a hundred or more goes back";
    EXPECT_LE(boxes[yarn::kMoveSupplierReturn] * 200, boxes[yarn::kMoveReceipt] * 3) << "a box and a half in a hundred at most";
}

} // namespace
