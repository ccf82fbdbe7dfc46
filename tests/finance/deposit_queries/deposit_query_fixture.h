/*
 * Sets up the data for deposit query tests and runs the queries: the constructor lays down the
 * fixed rows, deposit() adds the payments a test wants, and status() and subsidiary() read them
 * back over the same session. A deposit has to be inserted before the query that should see it. A
 * failed statement or query is recorded as a test failure but does not stop the test, so later
 * checks may fail as a consequence.
 */
#pragma once
// The finance shell with what the deposit queries read: three customers (the subsidiary "0003"
// among them) with their sort weights, styles with and without the note "대납", a buyer with its
// division, worksheets, and the rates of the subsidiary's billing month 2008/02 (VND_1 23,000 on
// its last day) and of two deposit days; deposits are added by each test.
#include "finance/deposit_queries/deposit_status.h"
#include "finance/deposit_queries/subsidiary_deposits.h"
#include "finance/finance_fixture.h"

namespace financetest {

using namespace finance;

class DepositQueryTest : public financetest::FinanceTest {
public:
    DepositQueryTest()
    {
        // The two UPDATEs rely on rows the base fixture already holds. The rates feed the rate
        // check: 1,000,000 deposited on 2008/03/05 is compared with 1,000,000 / 23,000 * 23,500 =
        // 1,021,739, from VND_1 of the month's last day and VND_2 of the deposit day.
        const char* const setup[] = {
            "UPDATE TSL15 SET ORDER_POINT = 5 WHERE CODE = '0001'",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0002', 'Beta', 'Y', 'Y', 1)",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0003', 'Vina', 'Y', 'Y', 9)",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Golf')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE, BUY_CODE, DIV_CODE) VALUES ('0001', 'P1', 'ST-100', NULL, 'B1', 'D1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE, BUY_CODE) VALUES ('0001', 'P2', 'ST-200', '대납', 'B1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE) VALUES ('0002', 'P3', 'ST-300', '기타')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0003', 'V1', 'VN-1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE) VALUES ('0003', 'V2', 'VN-2', '대납')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 1, 'Jersey')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('V1', '0003', 1, 'Rib')",
            "UPDATE EX_RATE SET VND_1 = 23000 WHERE STD_DATE = '2008/02/29'",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND, VND_1, VND_2) VALUES ('2008/03/05', 1, 16050, 23100, 23500)",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND, VND_1, VND_2) VALUES ('2008/03/06', 1, 16050, 23100, 23300)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // WS_SERL is fixed at 1, which matches the worksheets of P1 and V1; a deposit on another style
    // has no worksheet row to take a name from.
    void deposit(const char* month, const char* po, const char* cust, int step, const char* gubn, const char* date,
                 long long money, long long tax)
    {
        // Each arg() call fills the lowest markers still open, so the calls must keep the order %1
        // to %8.
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, "
                                        "INCOME_MONEY, INCOME_TAX) VALUES ('%1', '%2', '%3', 1, %4, '%5', '%6', %7, %8)")
                             .arg(QLatin1String(month), QLatin1String(po), QLatin1String(cust))
                             .arg(step)
                             .arg(QLatin1String(gubn), QLatin1String(date))
                             .arg(money)
                             .arg(tax)));
    }

    std::vector<QStringList> status(const DepositStatusConditions& c)
    {
        QString error;
        const auto rows = fnDepositStatusRows(session(), c, &error);
        EXPECT_TRUE(rows.has_value()) << error.toStdString();
        // After a failed read the caller gets an empty list, with the reason already reported by
        // the check above.
        return rows.value_or(std::vector<QStringList>{});
    }
    std::vector<SubsidiaryRow> subsidiary(const SubsidiaryConditions& c)
    {
        QString error;
        const auto rows = fnSubsidiaryRows(session(), c, &error);
        EXPECT_TRUE(rows.has_value()) << error.toStdString();
        return rows.value_or(std::vector<SubsidiaryRow>{});
    }
};

} // namespace financetest
