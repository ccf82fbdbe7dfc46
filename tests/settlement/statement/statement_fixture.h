/*
 * Seeds one customer with its terms, rates and three styles, then opens the statement screen on
 * that data. SetUp leaves the month, customer and style unchosen, so a test first adds its own
 * ledger rows, then calls choose, sets a style number and runs a query through s. The helpers read
 * back what the screen shows: the period boxes, a whole grid column or a row's colour.
 */
#pragma once
// A customer with calendar-month terms, three styles and a dong rate at the end of February 2024,
// and the statement screen opened on it.
#include "settlement/settlement_fixture.h"

#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid_types.h"
#include "controls/labels.h"
#include "data/money.h"
#include "settlement/statement/KNTI0701.h"

namespace settlementtest {

class StatementTest : public SettlementTest {
public:
    explicit StatementTest(bool sharedDatabase = false) : SettlementTest({}, sharedDatabase) {}
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'Alpha', 'Y', 'Y')",
                 "INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, EX_RATE) VALUES ('0001', '1', 4)",
                 "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/02/29', 1, 24765)",
                 "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/01', 0.1)",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', '2402000001', 'ST-1', 'Y')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', '2402000002', 'ST-2', 'Y')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', '2402000003', 'ST-3', 'Y')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        s = open<KNTI0701>("KNTI0701");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null screen.
        ASSERT_NE(s, nullptr);
    }
    // The month and customer chosen as the user chooses them.
    void choose(const QString& month, const QString& customer = "0001")
    {
        s->DATMONTH->setText(month);
        s->TxtCust_CODE->setText(customer);
    }
    QString period() const { return s->FROMDATE->Text() + "-" + s->TODATE->Text(); }
    // A billing row of a month (dong).
    void billing(const char* month, const char* po, int ws, int step, const char* askKg, const char* money, const char* tax = "0",
                 int gubun = 1)
    {
        // The quantity fills both CHULGO_KG and ASK_KG, while the amount is stored as given and
        // never worked out from the fixed price of 85000. A failed insert leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, CHULGO_KG, ASK_KG, "
                                        "UNIT_PRICE, ASK_MONEY, ASK_TAX, HAND_TAX, GUBUN) VALUES ('%1', '0001', '%2', %3, %4, %5, %5, "
                                        "85000, %6, %7, 'N', %8)")
                             .arg(month, po)
                             .arg(ws)
                             .arg(step)
                             .arg(askKg, money, tax)
                             .arg(gubun)));
    }
    QStringList column(fpSpread* g, int col)
    {
        QStringList out;
        // Rows count from 1 and the total row is included.
        for (int r = 1; r <= g->MaxRows(); ++r) out << g->GetText(col, r);
        return out;
    }
    bool red(fpSpread* g, int row)
    {
        // Column 5 stands for the whole row. The call leaves the grid's Col and Row on that cell,
        // so set both again before reading another cell property.
        g->Col = 5;
        g->Row = row;
        return g->ForeColor() == QColor(255, 0, 0);
    }

    KNTI0701* s = nullptr;
};

} // namespace settlementtest
