#pragma once
// One style's yarn in stock for the subcontract saves: ten boxes of lot L-77, four of 22.68 kg
// and two of 20.00 kg in block A-01 (the fourth and the two of 20.00 kg on worksheet line 2), four of 22.68 kg in A-02;
// one subcontractor, and the customer's November closed.
#include "yarn/stock/stock_check.h"
#include "yarn/subcontract/subcon_ship_save.h"
#include "yarn/yarn_fixture.h"

namespace yarntest {

class SubconDb : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (int n = 1; n <= 10; ++n) {
            const QString kg = (n == 5 || n == 6) ? "20.00" : "22.68";
            const QString block = n <= 6 ? "A-01" : "A-02";
            QString sql = receipt(box(n), "2026/12/01", kg, block);
            if (n >= 4 && n <= 6) sql.replace("'10001', 1,", "'10001', 2,");
            ASSERT_TRUE(exec(sql)) << lastError;
        }
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', N'한빛섬유')"));
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0901', N'외주편직')"));
        ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2026/11', '0101', 'y ')"));
    }

    static yarn::ShipmentRow row(const QString& block, const QString& kg, const QString& boxes)
    {
        return {"10001", "0201", "효성", "L-77", "01", block, kg, boxes, "", "0301"};
    }
    static yarn::ShipmentInput shipment(const QString& paper, std::vector<yarn::ShipmentRow> rows,
                                       const QString& date = "2026/12/05", const QString& ws = "1")
    {
        yarn::ShipmentInput in;
        in.paperNo = paper;
        in.moveDate = date;
        in.poNo = "2612000001";
        in.comCode = "0101";
        in.wsSerl = ws;
        in.nameNo = "1";
        in.subCom = "0901";
        in.truckFee = "150000";
        in.feeGubun = "Y";
        in.rows = std::move(rows);
        in.user = "TESTER";
        return in;
    }
    yarn::SubconOutcome ship(yarn::ShipmentInput in) { return yarn::fnShipmentSave(*session, in); }

    // Boxes in stock, and boxes at the subcontractor (shipped, not back).
    QString inStock() { return one("SELECT COUNT(*) FROM MK_BLOCKSTATUS"); }
    QString away()
    {
        return one("SELECT COUNT(*) FROM MK_CHULGO_LOG C WHERE C.OUT_GUBUN = '1' AND NOT EXISTS (SELECT 1 FROM "
                   "MK_CHULGO_LOG F WHERE F.PAPER_NO = C.PAPER_NO AND F.OUT_GUBUN = '5' AND F.BARCODE = C.BARCODE)");
    }
    // Every document line against its out-log rows: lines whose boxes or kilograms differ from the
    // rows of their number, date, block, yarn and lot (kind '1' rows for "O", kind 5 rows, negated, for "I").
    QStringList linesOffTheirBoxes()
    {
        return rows("SELECT * FROM (SELECT L.PAPER_NO, L.MOVE_DATE, L.CG_CODE, L.BL_CODE, SUM(L.BOX_CNT) AS LB, SUM(L.YARN_KG) AS LK, "
                    "(SELECT COUNT(*) FROM MK_CHULGO_LOG C WHERE C.PAPER_NO = L.PAPER_NO AND C.CHULGO_DATE = L.MOVE_DATE "
                    "AND C.CG_CODE = L.CG_CODE AND C.BL_CODE = L.BL_CODE AND C.YARN_CODE = L.YARN_CODE AND C.LOT_NO = L.LOT_NO "
                    "AND C.OUT_GUBUN = '1') - (SELECT COUNT(*) FROM MK_CHULGO_LOG C WHERE C.PAPER_NO = L.PAPER_NO "
                    "AND C.CHULGO_DATE = L.MOVE_DATE AND C.CG_CODE = L.CG_CODE AND C.BL_CODE = L.BL_CODE "
                    "AND C.YARN_CODE = L.YARN_CODE AND C.LOT_NO = L.LOT_NO AND C.OUT_GUBUN = '5') AS N, "
                    "ROUND(COALESCE((SELECT SUM(BOX_KG) FROM MK_CHULGO_LOG C WHERE C.PAPER_NO = L.PAPER_NO "
                    "AND C.CHULGO_DATE = L.MOVE_DATE AND C.CG_CODE = L.CG_CODE AND C.BL_CODE = L.BL_CODE "
                    "AND C.YARN_CODE = L.YARN_CODE AND C.LOT_NO = L.LOT_NO AND C.OUT_GUBUN = '1'), 0) - COALESCE((SELECT "
                    "SUM(BOX_KG) FROM MK_CHULGO_LOG C WHERE C.PAPER_NO = L.PAPER_NO AND C.CHULGO_DATE = L.MOVE_DATE "
                    "AND C.CG_CODE = L.CG_CODE AND C.BL_CODE = L.BL_CODE AND C.YARN_CODE = L.YARN_CODE "
                    "AND C.LOT_NO = L.LOT_NO AND C.OUT_GUBUN = '5'), 0), 2) AS K "
                    "FROM MK_F2MOVE_SUB L GROUP BY L.PAPER_NO, L.MOVE_DATE, L.CG_CODE, L.BL_CODE, L.YARN_CODE, L.LOT_NO "
                    ") X WHERE LB <> N OR ABS(LK - K) > 0.001");
    }
    // check-stock's findings: each box in stock or away, never both, and nothing the logs do not explain.
    QStringList stockFindings()
    {
        std::vector<yarn::StockFinding> findings;
        QString error;
        EXPECT_TRUE(yarn::fnCheckStock(*session, &findings, &error)) << error;
        QStringList out;
        // The fixture keeps no block master and no receipt documents.
        for (const auto& f : findings)
            if (!f.kind.contains("없는 블럭") && !f.kind.contains("입고 내역이 없는")) out << f.kind + " " + f.key + " " + f.detail;
        return out;
    }
    void expectConsistent()
    {
        EXPECT_EQ(inStock().toInt() + away().toInt(), 10);
        EXPECT_EQ(stockFindings(), QStringList());
        EXPECT_EQ(linesOffTheirBoxes(), QStringList());
    }
};

} // namespace yarntest
