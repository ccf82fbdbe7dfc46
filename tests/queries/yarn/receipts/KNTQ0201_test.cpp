// KNTQ0201 as a user drives it over the small set of receipts: the total rows of a style, a
// customer, a day and the grand total at each grouping, the number texts, the work kind and the
// confirmed style in the statement, the customer code emptied with its name and an empty result
// (a statement that cannot be opened: common/failed_open_test.cpp).
#include <QTest>

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "queries/yarn/receipts/KNTQ0201.h"
#include "queries/yarn/receipts/return_list_fixture.h"

namespace {

class KNTQ0201Screen : public queriestest::QueryScreen<queriestest::ReturnsAndReceipts, KNTQ0201> {
protected:
    KNTQ0201Screen() : QueryScreen("KNTQ0201") {}
    // Each grid row as "date|customer|style|yarn|boxes|kg".
    QStringList grid() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << QStringList{s->SS->GetText(1, r), s->SS->GetText(2, r), s->SS->GetText(3, r), s->SS->GetText(4, r),
                               s->SS->GetText(8, r), s->SS->GetText(9, r)}
                       .join('|');
        return out;
    }
};

TEST_F(KNTQ0201Screen, TotalRowsAtEachGrouping)
{
    const QString i1 = "2031/03/02|AAA|ST-A|MEL 30/1|10|225.50";
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* customer;
        const char* style; // confirmed
        OptionButton* KNTQ0201::*kind;
        QStringList rows;
    } cases[] = {
        {"one row gives five", "2031/03/05", "2031/03/05", "", "", &KNTQ0201::OPTS,
         {"2031/03/05|AAA|샘플|MEL 30/1|1|1,234.50", "2031/03/05|AAA|샘플|소    계|1|1,234.50", "2031/03/05|AAA|거 래 처 계||1|1,234.50",
          "2031/03/05|일    계|||1|1,234.50", "총    계||||1|1,234.50"}},
        {"two styles of one customer and day give seven; no boxes show nothing, no weight .00", "2031/03/02", "2031/03/02",
         "0002", "", &KNTQ0201::OPTR,
         {i1, "2031/03/02|AAA|ST-A|소    계|10|225.50", "2031/03/02|AAA|ST-A2|CTN 20/1||.00", "2031/03/02|AAA|ST-A2|소    계||.00",
          "2031/03/02|AAA|거 래 처 계||10|225.50", "2031/03/02|일    계|||10|225.50", "총    계||||10|225.50"}},
        {"the same style under two customers: a total each; half a kilogram .50", "2031/03/02", "2031/03/02", "", "ST-A",
         &KNTQ0201::OPTA,
         {i1, "2031/03/02|AAA|ST-A|소    계|10|225.50", "2031/03/02|AAA|거 래 처 계||10|225.50", "2031/03/02|BBB|ST-A|MEL 30/1|2|.50",
          "2031/03/02|BBB|ST-A|소    계|2|.50", "2031/03/02|BBB|거 래 처 계||2|.50", "2031/03/02|일    계|||12|226.00",
          "총    계||||12|226.00"}},
        {"a change of date closes all, customer and style the same", "2031/03/01", "2031/03/31", "0002", "ST-A", &KNTQ0201::OPTA,
         {i1, "2031/03/02|AAA|ST-A|소    계|10|225.50", "2031/03/02|AAA|거 래 처 계||10|225.50", "2031/03/02|일    계|||10|225.50",
          "2031/03/06|AAA|ST-A|MEL 30/1|1|100.00", "2031/03/06|AAA|ST-A|소    계|1|100.00", "2031/03/06|AAA|거 래 처 계||1|100.00",
          "2031/03/06|일    계|||1|100.00", "총    계||||11|325.50"}},
        {"nothing: one blank row", "2031/04/01", "2031/04/30", "", "", &KNTQ0201::OPTA, {"|||||"}},
    };
    for (const auto& c : cases) {
        period(c.from, c.to);
        s->TxtCust_CODE->setText(c.customer);
        s->TXTSTYLE_NO1->setText(c.style);
        (s->*c.kind)->setValue(true);
        press(BTN_QUERY);
        EXPECT_EQ(grid(), c.rows) << c.what;
    }
    // A style total is grey from the style's column on, the grand total across the row.
    period("2031/03/05", "2031/03/05");
    s->TxtCust_CODE->setText({});
    s->TXTSTYLE_NO1->setText({});
    press(BTN_QUERY);
    const auto back = [this](int col, int row) {
        s->SS->Col = col;
        s->SS->Row = row;
        return s->SS->BackColor();
    };
    EXPECT_EQ(back(3, 2), QColor(230, 230, 230));
    EXPECT_NE(back(2, 2), QColor(230, 230, 230));
    EXPECT_EQ(back(2, 4), QColor(220, 220, 220));
    EXPECT_EQ(back(1, 5), QColor(210, 210, 210));
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(KNTQ0201Screen, StatementTakesTheConfirmedStyleAndTheWorkKind)
{
    EXPECT_TRUE(s->OPTR->Value());
    period("2031/03/01", "2031/03/31");
    const QString head = "EXEC KNTQ0201\r\n'2031/03/01','2031/03/31',";
    EXPECT_EQ(s->fnProcedureText(), head + "'','','1'");
    s->OPTA->setValue(true);
    EXPECT_EQ(s->fnProcedureText(), head + "'','',''");
    s->OPTS->setValue(true);
    EXPECT_EQ(s->fnProcedureText(), head + "'','','2'");
    // A style typed but not confirmed sends none; Enter confirms it; any key drops it again.
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-A2");
    EXPECT_EQ(s->fnProcedureText(), head + "'0002','','2'");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTSTYLE_NO1->Text(), "ST-A2");
    EXPECT_EQ(s->fnProcedureText(), head + "'0002','ST-A2','2'");
    key(s->TXTSTYLE_NO, 'X');
    EXPECT_EQ(s->fnProcedureText(), head + "'0002','','2'");
    // Another customer's style: the finder of those containing the text, cancelled; the box emptied.
    s->TxtCust_CODE->setText("0003");
    s->TXTSTYLE_NO->setText("ST-A2");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO1->Text(), "");
    // The finder offers the customer's open styles.
    dialogs.answerFinderByCode("ST-A");
    key(s->TXTSTYLE_NO, vbKeyF9);
    EXPECT_EQ(s->TXTSTYLE_NO1->Text(), "ST-A");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-A");
}

TEST_F(KNTQ0201Screen, AnEmptiedCustomerNameEmptiesItsCode)
{
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->setText("BBB");
    key(s->txtCust_NAME, vbKeyReturn);
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0003");
    s->txtCust_NAME->selectAll();
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Backspace);
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    period("2031/03/02", "2031/03/02");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 10) << "both customers' receipts of main work"; // I1, I2, I3 and their totals
    EXPECT_EQ(s->fnReportRequest().parameters.value(0).second, "");
}

} // namespace
