#pragma once
// The finance shell with what the deposit queries read: two billed order rounds of 2008/02 on the
// dong ledger (one of an advance style, NOTE "대납"), stock money of the month, and helpers that
// make fee documents and list a kind as a screen does.
#include "finance/deposits/deposit_queries.h"
#include "finance/deposits/deposit_save.h"
#include "finance/finance_fixture.h"

namespace financetest {

class DepositTest : public FinanceTest {
public:
    explicit DepositTest(bool shared = false) : FinanceTest(shared)
    {
        const char* const setup[] = {
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE) VALUES ('0001', 'P1', 'ST-100', NULL)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE) VALUES ('0001', 'P2', 'ST-200', '대납')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 1, 'Jersey')",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0001', 'P1', 1, 1, 100, 10000, 1000000, 100000)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0001', 'P1', 1, 2, 10, 10000, 100000, 10000)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0001', 'P2', 1, 1, 5, 20000, 100000, 0)",
            "INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0001', 'P1', 1, 1, 100, 100, 10)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // A yarn receipt of the customer's style P1 with a fee.
    bool receipt(const QString& no, const QString& date, const QString& fee, const QString& feeGubun = "Y", const QString& tax = "Y")
    {
        return exec(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN, "
                                   "INS_SCODE, INS_DATE) VALUES ('%1', '%2', 'P1', '0001', %3, '%4', '%5', 'TESTER', GETDATE())")
                        .arg(no, date, fee, feeGubun, tax));
    }

    static finance::DepositConditions conditions(finance::DepositKind kind, bool receivables = false, const QString& date = "2008/03/14")
    {
        return {receivables, kind, receivables ? QString() : QStringLiteral("2008/02"), QStringLiteral("0001"), date};
    }
    std::vector<QStringList> listing(const finance::DepositConditions& c)
    {
        QString error;
        const auto rows = finance::fnDepositListing(session(), c, &error);
        EXPECT_TRUE(rows.has_value()) << error.toStdString();
        return rows.value_or(std::vector<QStringList>{});
    }
};

} // namespace financetest
