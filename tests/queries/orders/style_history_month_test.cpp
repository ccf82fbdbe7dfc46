// The style in/out history's shipped figure against the month's settlement: over settled months a
// round's kilograms shipped to the month's end are what the months stored as shipped
// (MK_MONTH_ASK.CHULGO_KG), a return minus, a later shipment waiting for its month.
#include "db/db_session.h"
#include "db/registry.h"
#include "queries/orders/style_history.h"
#include "queries/yarn/query_fixture.h"

namespace {

class StyleHistoryMonth : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        queries::registerStyleHistoryProcedures(db::Registry::instance());
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'A', 'Y', 'Y')",
            "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0001', 4)",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2031/03/31', 1, 24765), ('2031/04/30', 1, 24765)",
            "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2031/01', 0.1)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', 'P1', 'S-1', 'Y')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 1, 'WS-A'), ('P1', '0001', 2, 'WS-B')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0001', 1, 1, 'RED'), "
            "('P1', '0001', 2, 1, 'RED')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, ORDER_DATE, UNIT_PRICE, VND_PRICE, STATUS) VALUES "
            "('P1', '0001', 1, 1, 1000, '2031/03/02', 3.4550, 85000, 'N'), ('P1', '0001', 2, 1, 500, '2031/03/02', 3.4550, 85000, 'N')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES ('P1', '0001', 1, 1, 1, 1000), "
            "('P1', '0001', 2, 1, 1, 500)",
            // March: two shipments of the first round, a hand return (stored plus) and a scanned
            // one (stored minus), one shipment of the second; April: one more of the first
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
            "TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', '01', 'F1', 1, 'P1', '0001', 1, 1, 1, '2031/03/05', 10, 250.35), "
            "('2031/03', '01', 'F2', 1, 'P1', '0001', 1, 1, 1, '2031/03/20', 6, 149.90), "
            "('2031/03', 'R1', 'F3', 1, 'P1', '0001', 1, 1, 1, '2031/03/21', 1, 10.00), "
            "('2031/03', 'R1', 'F4', 1, 'P1', '0001', 1, 1, 1, '2031/03/22', -1, -5.25), "
            "('2031/03', '01', 'F5', 1, 'P1', '0001', 2, 1, 1, '2031/03/25', 4, 120.00), "
            "('2031/04', '01', 'F6', 1, 'P1', '0001', 1, 1, 1, '2031/04/10', 4, 100.00)",
        }));
    }
    bool settle(const char* month)
    {
        db::DbSession s(gobjConnHolder->Connection());
        if (!s.BeginTrans()) return false;
        const bool ok = s.ExecuteSql(QStringLiteral("EXEC MAGAM_FAB_NEW '%1', '0001', '', 'TESTER'").arg(month))
            && s.ExecuteSql(QStringLiteral("EXEC MAGAM_TRAN_DONG '%1', '0001', 'TESTER'").arg(month));
        return ok ? s.CommitTrans() : (s.RollbackTrans(), false);
    }
    // Per worksheet: "serial|kilograms" of the order list to `to`, or of the months stored up to
    // `month`.
    QStringList listed(const char* to)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0118 '2031/03/01', '%1', '0001', '', '', '', '', '', ''").arg(to)))
            << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(2) + "|" + QString::number(s.GData(19).toDouble(), 'f', 2);
        return out;
    }
    QStringList stored(const char* month)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("SELECT WS_SERL, SUM(CHULGO_KG) FROM MK_MONTH_ASK WHERE COM_CODE = '0001' AND YYYYMM <= '%1' "
                                                "GROUP BY WS_SERL ORDER BY WS_SERL")
                                     .arg(month)))
            << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << QString::number(s.GData(0).toInt()) + "|" + QString::number(s.GData(1).toDouble(), 'f', 2);
        return out;
    }
};

TEST_F(StyleHistoryMonth, ShippedToTheMonthsEndIsWhatTheSettledMonthsStored)
{
    ASSERT_TRUE(settle("2031/03"));
    ASSERT_TRUE(settle("2031/04"));
    // 250.35 + 149.90 - 10.00 - 5.25 in March, 100.00 more in April
    EXPECT_EQ(listed("2031/03/31"), QStringList({"1|385.00", "2|120.00"}));
    EXPECT_EQ(stored("2031/03"), listed("2031/03/31"));
    EXPECT_EQ(listed("2031/04/30"), QStringList({"1|485.00", "2|120.00"}));
    EXPECT_EQ(stored("2031/04"), listed("2031/04/30"));
}

} // namespace
