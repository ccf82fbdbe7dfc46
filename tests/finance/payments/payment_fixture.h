/*
 * Adds payable lines to the base fixture's customer and rates, then lets a test go round the
 * payment cycle: build conditions, list the lines they select, store payments and read the table
 * back as one string. Stored payments go in by plain SQL, so listings can be tested without
 * relying on the save. The base constructor must run first, since the rows here refer to its
 * customer "0001".
 */
#pragma once
// The finance shell with what the payable-lines procedures read: a subcontractor "0100" knitting
// two worksheets of the customer's style P1, billed in 2008/01 and 2008/02 (run rows, PAPER_NO
// ''), a second subcontractor "0200" with one line of 2008/02, and helpers that list lines as a
// screen does and write payments as typed at the database.
#include "finance/finance_fixture.h"
#include "finance/payments/payment_queries.h"
#include "finance/payments/payment_save.h"

namespace financetest {

class PaymentTest : public FinanceTest {
public:
    explicit PaymentTest(bool shared = false) : FinanceTest(shared)
    {
        // In each billed line the money is kilograms times price and the tax a tenth of it: 5.5 x
        // 100 = 550 and 55. For "0100", 2008/02 comes to 2550 plus 255, and both months together
        // to 3550 plus 355. Tests may count on these sums, so a changed row shifts their expected
        // values.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knitter', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0200', 'Second', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0001', 'P1', 'ST-100')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 1, 'Jersey')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 2, 'Rib')",
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/01', '0100', 'P1', '0001', 1, '', 10, 100, 1000, 100)",
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0100', 'P1', '0001', 1, '', 20, 100, 2000, 200)",
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0100', 'P1', '0001', 2, '', 5.5, 100, 550, 55)",
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0200', 'P1', '0001', 1, '', 1, 100, 100, 10)",
        };
        // EXPECT rather than ASSERT, which returns from the function and so can't be used in a
        // constructor; a failed insert is reported with its SQL and the rest still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // The default date is the day the base fixture's clock is set to.
    static finance::PaymentConditions month(const QString& m = "2008/02", const QString& sub = "0100", const QString& date = "2008/03/14")
    {
        return {false, m, sub, date};
    }
    // The counterpart of month(): the flag is true and the month stays empty.
    static finance::PaymentConditions open(const QString& sub = "0100", const QString& date = "2008/03/14") { return {true, QString(), sub, date}; }

    // Uses the fixture's session unless a test passes its own. A failed query is recorded as a
    // test failure and gives an empty list, so the caller can go on.
    std::vector<QStringList> listing(const finance::PaymentConditions& c, db::DbSession* s = nullptr)
    {
        QString error;
        const auto rows = finance::fnPaymentListing(s ? *s : session(), c, &error);
        EXPECT_TRUE(rows.has_value()) << error.toStdString();
        return rows.value_or(std::vector<QStringList>{});
    }
    // A stored payment of the 2008/xx line of worksheet `ws` of "0100".
    bool pay(const QString& m, int ws, const QString& date, const QString& money, const QString& tax, const QString& claimMoney = "0",
             const QString& claimTax = "0", const QString& truck = "0", const QString& sub = "0100")
    {
        // PAPER_NO is '' to match the billed lines above. Amounts go in unquoted, so they must be
        // numeric text. The result must be checked by the caller, as nothing is asserted here.
        return exec(QStringLiteral("INSERT INTO MK_PAY_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, SUB_COM, PAPER_NO, PAY_DATE, PAY_MONEY, PAY_TAX, "
                                   "CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, TRUCK_FEE) VALUES ('%1', 'P1', '0001', %2, '%3', '', '%4', %5, %6, 0, %7, "
                                   "%8, %9)")
                        .arg(m)
                        .arg(ws)
                        .arg(sub, date, money, tax, claimMoney, claimTax, truck));
    }
    // the payments, claim kilograms in hundredths
    QString payments()
    {
        // Whole hundredths keep decimal formatting out of the comparison: 1.25 kg reads as 125.
        // The ORDER BY makes the joined string repeatable; no payments give an empty string.
        return rows("SELECT YYYYMM, SUB_COM, WS_SERL, PAY_DATE, PAY_MONEY, PAY_TAX, CAST(CLAIM_KG * 100 AS INTEGER) AS CLAIM_CG, CLAIM_MONEY, CLAIM_TAX, CLAIM_NOTE, TRUCK_FEE "
                    "FROM MK_PAY_WS ORDER BY YYYYMM, SUB_COM, WS_SERL, PAY_DATE")
            .join(";");
    }
};

} // namespace financetest
