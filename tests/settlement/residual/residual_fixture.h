/*
 * Stacks three fixtures, each adding to the one below: the write-off save with the table readers,
 * then a customer and an offset between two sides, then receipts that leave stock. Each writer
 * helper opens its own session on the shared connection and clears error first, so error tells of
 * the last call alone; the two edit helpers fill outcome as well. Readers hand rows back as text
 * joined by '|', to be compared whole with literals.
 */
#pragma once
// The residual yarn writers' and screens' fixtures: the writers called as the screens call them,
// the tables read back with kilograms at two decimals, and a customer's May with stock left.
#include "settlement/settlement_fixture.h"

#include "data/money.h"
#include "settlement/residual/residual_edits.h"
#include "settlement/residual/residual_stock.h"
#include "settlement/residual/residual_writes.h"

namespace residualtest {

using namespace settlementtest;
using settlement::WriteOffRow;

class ResidualWrites : public SettlementTest {
public:
    using SettlementTest::SettlementTest;
    bool save(const QString& date, const std::vector<WriteOffRow>& rows)
    {
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveWriteOffs(db, date, rows, "TESTER", &error);
    }
    // The rows with the numbers of columns `from` .. `to` written with two decimals, as both
    // backends hand them back differently.
    QStringList kg(const QString& sql, int from, int to)
    {
        // Columns count from 0, so writeOffs() passes 5, 5 for its sixth column, and "3" comes
        // back as "3.00". A field that does not parse is left as it came. A '|' inside a text
        // column would shift the fields after it.
        QStringList out;
        for (const QString& row : rows(sql)) {
            QStringList f = row.split('|');
            for (int k = from; k <= to && k < f.size(); ++k)
                if (const auto d = data::Decimal::parse(f[k])) f[k] = d->text(2);
            out << f.join('|');
        }
        return out;
    }
    QStringList writeOffs()
    {
        return kg("SELECT YYYYMM, STD_DATE, COM_CODE, PO_NO, YARN_CODE, DONEOFF_KG, NOTE, INS_SCODE FROM MK_JANSA_OFF "
                    "ORDER BY PO_NO, YARN_CODE", 5, 5);
    }
    QStringList lossLines()
    {
        // Reads the whole table, so consumption lines show up beside loss lines. Two lines of one
        // style and yarn have no fixed order here; a test that plants such a pair should sort by
        // WS_SERL in its own query.
        return kg("SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, YARN_CODE, ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, "
                    "LOSS_RATIO, INS_SCODE FROM MK_MONTH_CONSUME ORDER BY PO_NO, YARN_CODE", 6, 11);
    }
    QStringList findings()
    {
        db::DbSession db(gobjConnHolder->Connection());
        std::vector<app::CheckFinding> found;
        QString err;
        // EXPECT rather than ASSERT lets the remaining checks run after one fails. Findings gather
        // in one list in the order of the checks, which the expected lists depend on.
        for (const app::AreaCheck& c : settlement::fnResidualChecks()) EXPECT_TRUE(c.run(db, &found, &err)) << err.toStdString();
        QStringList out;
        for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        return out;
    }
    QString error;
};

class Offsets : public ResidualWrites {
public:
    using ResidualWrites::ResidualWrites;
    void SetUp() override
    {
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'Alpha', 'Y', 'Y')",
                                "INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, EX_RATE) VALUES ('0001', '1', 4)"})
            ASSERT_TRUE(exec(sql)) << sql;
    }
    bool offset(const QString& kg, const QString& date = "2024/05/10")
    {
        // Takes the sides from the members a and b, so a test books another pair by changing them
        // first.
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveOffset(db, date, "0001", a, b, kg, "TESTER", &error);
    }
    QStringList receipts()
    {
        return kg("SELECT M.PO_NO, M.IPHA_DATE, L.WS_SERL, L.YARN_CODE, L.LOT_NO, L.TRANS_YN, L.NOTE, L.YARN_KG, L.BOX_SUM, "
                  "L.CG_CODE, L.BL_CODE FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = M.IPHA_NO "
                  "AND L.IPHA_DATE = M.IPHA_DATE ORDER BY M.PO_NO",
                  7, 7);
    }
    QStringList setoffs() { return kg("SELECT CHANGE_DATE, P_PO_NO, P_WS_SERL, C_PO_NO, C_WS_SERL, YARN_KG FROM MK_SETOFF", 5, 5); }
    // a gives and b receives: 10 kg books -10.00 on style A and 10.00 on style B.
    settlement::OffsetSide a{"A", "1", "10001", "ST-A"}, b{"B", "2", "10001", "ST-B"};
};

// A customer's May with three styles and two yarns: A (buyer 1, contact Kim, division D1) with
// 12.35 kg of 10001 and -2.10 kg of 10002 left, B (ended) with 5 kg, C received and given back.
class ResidualMonth : public Offsets {
public:
    using Offsets::Offsets;
    void SetUp() override
    {
        Offsets::SetUp();
        for (const char* sql :
             {"INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Buyer1')",
              "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B2', 'Buyer2')",
              "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, CUST_EMP, IS_OVER) "
              "VALUES ('0001', 'A', 'ST-A', 'B1', 'D1', 'Kim', 'N')",
              "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, M_GUBUN, M_YYMM, IS_OVER) "
              "VALUES ('0001', 'B', 'ST-B', 'B2', 'Y', '2024/04', 'N')",
              "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER) VALUES ('0001', 'C', 'ST-C', 'B2', 'N')",
              "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'Cotton')",
              "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10002', 'Poly')"})
            ASSERT_TRUE(exec(sql)) << sql;
        receive("R1", "A", "10001", "12.35");
        receive("R2", "A", "10002", "-2.10");
        receive("R3", "B", "10001", "5");
        receive("R4", "C", "10001", "3");
        // 3 and -3 come to 0, so style C is expected in no stock listing.
        receive("R5", "C", "10001", "-3");
    }
    void receive(const QString& no, const QString& po, const QString& yarn, const QString& kg)
    {
        // A failed ASSERT leaves only this helper, not the SetUp that called it. The weight goes
        // into the second statement unquoted and must be a plain number.
        ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('%1', '2024/05/02', '%2', '0001')")
                             .arg(no, po)));
        ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) "
                                 "VALUES ('%1', '2024/05/02', '%2', 1, 'L', '', '', %3)")
                             .arg(no, yarn, kg)));
    }
    QStringList stock(const settlement::ResidualStockFilter& f)
    {
        db::DbSession db(gobjConnHolder->Connection());
        QString err;
        const auto listed = settlement::fnResidualStock(db, f, &err);
        // A failed query fails the test here, so the empty list returned after it cannot pass for
        // a filter that matches nothing.
        EXPECT_TRUE(listed) << err.toStdString();
        QStringList out;
        if (listed)
            for (const QStringList& r : *listed) out << r.join('|');
        return out;
    }
    bool edit(const std::vector<settlement::OffsetEdit>& rows)
    {
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveOffsetEdits(db, rows, "TESTER", &outcome, &error);
    }
    bool editResidual(const std::vector<settlement::ResidualEdit>& rows)
    {
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveResidualEdits(db, rows, "TESTER", &outcome, &error);
    }
    settlement::OffsetEdit listedOffset(const QString& kg, bool cancel = false, const QString& listed = "10.00")
    {
        // The struct takes the listed weight before the cancel flag, the reverse of the
        // parameters. The listed weight has to equal the stored one or the edit is refused as
        // stale.
        return {"2024/05/10", "0001", a, b, kg, listed, cancel};
    }
    settlement::EditOutcome outcome;
};


} // namespace residualtest
