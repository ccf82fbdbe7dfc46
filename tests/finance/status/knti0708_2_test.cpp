// The billing status query: where its subtotal rows fall, which rows each kind of charge takes,
// the month range, both ledgers with their decimals, and a grand total equal to the data rows.
#include <QTest>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/money.h"
#include "finance/finance_fixture.h"
#include "finance/status/KNTQ0708_2.h"
#include "finance/status/billing_status.h"
#include "gridtools/grid_test_support.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/nav_widgets.h"

namespace {

using namespace financetest;
using Q = KNTQ0708_2;

// A record of the statement: customer code, month, name, style, fabric, round, kg, amount, VAT.
QStringList record(const char* code, const char* month, const char* name, const char* style, const char* kg, const char* money,
                   const char* tax)
{
    // Both figures must parse, because the results are dereferenced unchecked. The total is
    // computed here, so a record cannot contradict itself: "2" and "0.2" put 2.2 at index 9,
    // behind kg at 6, amount at 7 and VAT at 8.
    const data::Decimal total = *data::Decimal::parse(QString::fromUtf8(money)) + *data::Decimal::parse(QString::fromUtf8(tax));
    return {code, month, name, style, "Jersey", "1", kg, money, tax, total.text(), "Nike"};
}

// Each row as its level and caption cell ("0" for a ledger row).
QStringList statusShape(const finance::BillingStatusResult& r)
{
    QStringList out;
    // A subtotal's level is the one-based position of the field holding its caption, hence
    // fields[level - 1]. The part after "@" is the customer code the subtotal row carries, which
    // also shows whose records it closed.
    for (const finance::BillingStatusRow& row : r.rows)
        out << (row.level == 0 ? QStringLiteral("0") : row.fields[row.level - 1] + QStringLiteral("@") + row.fields[0]);
    return out;
}

// Works on hand-made records without a database, so the order of the records is exactly the order
// given here.
TEST(BillingStatusRows, SubtotalsCloseEachCustomerAndMonth)
{
    struct Case {
        const char* what;
        std::vector<QStringList> records;
        QStringList shape;
    };
    // A subtotal closes a run of neighbouring records; it does not gather a customer's records
    // from everywhere. In the third case Alpha, Beta, Alpha therefore gives two Alpha subtotals. A
    // change of month closes the customer first and then the month, even when the customer stays
    // the same, as the second case shows. Records are not sorted: 0002 given first comes out
    // first. No records give no rows, not an empty subtotal.
    const Case cases[] = {
        {"two customers in one month",
         {record("0002", "2008/02", "Beta", "L-1", "1", "1", "0.1"), record("0001", "2008/02", "Alpha", "K-2", "2", "2", "0.2")},
         {"0", "Beta 거래처계@0002", "0", "Alpha 거래처계@0001", "2008/02 청구월계@0001"}},
        {"two months of one customer",
         {record("0001", "2008/01", "Alpha", "K-2", "1", "1", "0.1"), record("0001", "2008/02", "Alpha", "K-2", "2", "2", "0.2")},
         {"0", "Alpha 거래처계@0001", "2008/01 청구월계@0001", "0", "Alpha 거래처계@0001", "2008/02 청구월계@0001"}},
        {"customers sharing an ORDER_POINT, mixed by style number",
         {record("0001", "2008/02", "Alpha", "K-2", "1", "1", "0"), record("0002", "2008/02", "Beta", "L-1", "1", "1", "0"),
          record("0001", "2008/02", "Alpha", "샘플", "1", "1", "0")},
         {"0", "Alpha 거래처계@0001", "0", "Beta 거래처계@0002", "0", "Alpha 거래처계@0001", "2008/02 청구월계@0001"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(statusShape(finance::fnBillingStatusRows(c.records, 2)), c.shape) << c.what;

    // sums of many small figures stay exact, in the subtotals and the grand total alike
    std::vector<QStringList> tenths(10, record("0001", "2008/02", "Alpha", "K-2", "0.1", "0.1", "0.01"));
    const finance::BillingStatusResult r = finance::fnBillingStatusRows(tenths, 2);
    // The ten ledger rows take indexes 0 to 9, so 10 is the customer subtotal and 11 the month
    // subtotal. Ten times 0.1 gives the amount 1.00, ten times 0.01 the VAT 0.10, and together
    // they make the grand total 1.10.
    EXPECT_EQ(r.rows[10].fields[7] + "|" + r.rows[11].fields[8] + "|" + r.amount.text(2) + "|" + r.total.text(2), "1.00|0.10|1.00|1.10");
    EXPECT_EQ(r.rows[10].fields[1], "2008/02") << "the customer subtotal repeats the month above";
}

// Googletest builds the fixture anew for each TEST_F, so the setup below runs before each of them
// and a test may change or drop tables afterwards.
class Knti0708_2 : public FinanceTest {
public:
    Knti0708_2()
    {
        // The order matters: the two UPDATEs without a WHERE must run before the INSERTs into the
        // same table. Otherwise Beta would lose its ORDER_POINT 9, and S4 and S2 would both get
        // buyer B1 with division D2. D2 has an empty name, which gives the plain buyer text
        // "Nike", while D1 gives "Nike (Team1) ". S9 gets a ledger row but no style here. S4 is
        // billed only in MK_MONTH_ASK_US, so the two ledgers differ in their rows as well as their
        // amounts.
        const char* const setup[] = {
            "UPDATE TSL15 SET ORDER_POINT = 5",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0002', 'Beta', 'Y', 'Y', 9)",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Team1')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D2', '')",
            "UPDATE MK_JSTYLE SET BUY_CODE = 'B1', DIV_CODE = 'D2'",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE, BUY_CODE, DIV_CODE) VALUES ('0001', 'S4', 'K-2', '대납', 'B1', 'D1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, NOTE) VALUES ('0002', 'S2', 'L-1', 'x')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'S1', 1, 'Jersey')",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S1', '0001', 1, 1, 'S', 10.5, 31.5, 3.15)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S1', '0001', 1, 1, 'D', -0.5, -1.5, -0.15)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S4', '0001', 1, 1, 'S', 2, 10.25, 1.03)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S2', '0002', 1, 1, 'S', 1, 1, 0.1)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/01', 'S1', '0001', 1, 1, 'S', 1, 1.01, 0.1)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/03', 'S9', '0001', 1, 1, 'S', 1, 2, 0)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S1', '0001', 1, 1, 10.5, 500000, 50000)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2008/02', 'S2', '0002', 1, 1, 1, 16000, 1600)",
        };
        // EXPECT and not ASSERT, since a constructor cannot use googletest's fatal assertions. A
        // failed statement is reported with its text and the remaining ones still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    Q* open()
    {
        shell().grant("KNTQ0708_2", "1111");
        // The cast gives null when the screen is missing or of another type. The failure is
        // recorded here, but callers still need their own ASSERT before using the pointer.
        auto* s = qobject_cast<Q*>(fnScreenLoad("KNTQ0708_2"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    // The grid's rows as "style|kg|amount|VAT|total|buyer" ("caption|kg|..." for a subtotal).
    static QStringList grid(Q* s)
    {
        fpSpread& g = *s->SSNav.SS;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            // A subtotal row is recognised by the syllable 계 in its customer or month cell, and
            // that caption then replaces the style number. Customer names in the test data must
            // therefore not contain 계.
            QString first = g.GetText(Q::kStyleNo, r);
            for (int c : {Q::kCustName, Q::kMonth})
                if (g.GetText(c, r).contains(QStringLiteral("계"))) first = g.GetText(c, r);
            QStringList row{first};
            for (int c = Q::kAskKg; c <= Q::kBuyer; ++c) row << g.GetText(c, r);
            out << row.join("|");
        }
        return out;
    }
    static QString sum(Q* s)
    {
        QStringList out;
        for (int c = Q::kAskKg; c <= Q::kAskTotal; ++c) out << s->SSNav.SS_SUM->GetText(c, 1);
        return out.join("|");
    }
    // The data rows' column summed exactly (subtotal rows left out).
    static QString dataSum(Q* s, int col)
    {
        // Recomputes the total from the ledger rows alone, independently of the screen's own
        // summing. Each data cell of the column has to parse as a decimal.
        fpSpread& g = *s->SSNav.SS;
        data::Decimal total;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (!g.GetText(Q::kCustName, r).contains(QStringLiteral("계")) && !g.GetText(Q::kMonth, r).contains(QStringLiteral("계")))
                total += *data::Decimal::parse(g.GetText(col, r));
        return total.text(2);
    }
};

TEST_F(Knti0708_2, EachLedgerOfAMonthWithItsSubtotalsAndTotal)
{
    Q* s = open();
    ASSERT_NE(s, nullptr);
    std::vector<BoxSeen> boxes;
    s->DATASK_YYMM->setText("2008/02");
    // Choosing the ledger runs the query at once, so the month has to be set before it.
    s->OPTAMT[1]->setValue(true);
    EXPECT_EQ(s->mode, "조회");
    // Style S1 shows the sum of its S and D rows: 10.5 - 0.5 = 10.00 kg and 31.5 - 1.5 = 30.00.
    // Alpha's subtotal adds K-2 to that: 30.00 + 10.25 = 40.25. With the last month left empty,
    // the rows of 2008/01 and 2008/03 stay out.
    EXPECT_EQ(grid(s), QStringList({
                           "L-1|1.00|1.00|0.10|1.10|",
                           "Beta 거래처계|1.00|1.00|0.10|1.10|",
                           "K-2|2.00|10.25|1.03|11.28|Nike (Team1) ",
                           "샘플|10.00|30.00|3.00|33.00|Nike",
                           "Alpha 거래처계|12.00|40.25|4.03|44.28|",
                           "2008/02 청구월계|13.00|41.25|4.13|45.38|",
                       }))
        << "the highest ORDER_POINT first; the S and D rows of a round summed";
    EXPECT_EQ(sum(s), "13.00|41.25|4.13|45.38");
    // Guards against subtotals being counted into the total: the data rows give 1 + 2 + 10 = 13.00
    // kg, whereas adding the three subtotal rows as well would give 39.00. Thousands separators
    // are removed before parsing.
    for (int c = Q::kAskKg; c <= Q::kAskTotal; ++c)
        EXPECT_EQ(dataSum(s, c), data::Decimal::parse(s->SSNav.SS_SUM->GetText(c, 1).remove(','))->text(2)) << "column " << c;
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(0, 1), "합계");

    // the dong ledger, without decimals
    s->OPTAMT[0]->setValue(true);
    // K-2 is absent because S4 has no row in this ledger. Only the amounts lose their decimals; kg
    // keeps two.
    EXPECT_EQ(grid(s), QStringList({"L-1|1.00|16,000|1,600|17,600|", "Beta 거래처계|1.00|16,000|1,600|17,600|", "샘플|10.50|500,000|50,000|550,000|Nike",
                                    "Alpha 거래처계|10.50|500,000|50,000|550,000|", "2008/02 청구월계|11.50|516,000|51,600|567,600|"}));
    EXPECT_EQ(sum(s), "11.50|516,000|51,600|567,600");

    // customers sharing an ORDER_POINT mix by style number, each change closing a customer
    ASSERT_TRUE(exec("UPDATE TSL15 SET ORDER_POINT = 5"));
    // Switching back to this ledger is what queries again, so the UPDATE has to come first.
    s->OPTAMT[1]->setValue(true);
    QStringList captions;
    for (const QString& r : grid(s)) captions << r.section('|', 0, 0);
    EXPECT_EQ(captions, QStringList({"K-2", "Alpha 거래처계", "L-1", "Beta 거래처계", "샘플", "Alpha 거래처계", "2008/02 청구월계"}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0708_2, ChargesMonthsAndStylesNarrowTheQuery)
{
    Q* s = open();
    ASSERT_NE(s, nullptr);
    s->OPTAMT[1]->setValue(true);
    // the switch queries at once: here with neither month nor style
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().back().text, "청구년월, 스타일중 하나는 입력해야 합니다.");
    EXPECT_EQ(dialogs.shown().back().title, "") << "asked without a title of its own: the box carries the program's title";
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1) << "the switch emptied the grid";

    // a style typed before a customer is refused; Tab through the empty box is not typing
    const qsizetype before = dialogs.shown().size();
    s->TXTSTYLE_NO->setFocus();
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_Tab);
    EXPECT_EQ(dialogs.shown().size(), before);
    // The Tab may have moved the focus on, so it is set again before typing.
    s->TXTSTYLE_NO->setFocus();
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_A);
    EXPECT_EQ(dialogs.shown().size(), before) << "no box inside the key event";
    EXPECT_TRUE(s->TXTSTYLE_NO->Text().isEmpty()) << "the key is not typed";
    // The refusal is shown from the event loop, not from the key handler, so it appears only once
    // pending events have run.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().back().title, "입력 확인");
    EXPECT_TRUE(s->TXTSTYLE_NO->Text().isEmpty());

    // Reads what the grid holds at the time of the call, so each use needs a query before it. A
    // ledger row without a style yields an empty string.
    const auto styles = [&] {
        QStringList out;
        for (const QString& r : grid(s))
            if (!r.contains(QStringLiteral("계"))) out << r.section('|', 0, 0);
        return out;
    };
    s->DATASK_YYMM->setText("2008/02");
    s->DATASK_YYMM2->setText("2008/03");
    s->OPT[1]->setValue(true);
    s->Data_Query();
    // K-2 is left out because its note is 대납. The empty entry is S9 from 2008/03, which also shows
    // that the last month belongs to the range.
    EXPECT_EQ(styles(), QStringList({"L-1", "샘플", ""})) << "편직료: a note other than 대납, none, no style at all";
    s->OPT[2]->setValue(true);
    s->Data_Query();
    EXPECT_EQ(styles(), QStringList({"K-2"})) << "기타금: 대납 only";

    // a last month without a first one, with a style: every month up to the last
    s->OPT[0]->setValue(true);
    s->DATASK_YYMM->setText("");
    s->DATASK_YYMM2->setText("2008/02");
    // The customer has to be filled in before the style, because changing the customer clears the
    // style fields.
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    s->TXTPO_NO->setText("S1");
    s->TXTSTYLE_NO->setText("샘플");
    s->Data_Query();
    QStringList captions;
    for (const QString& r : grid(s)) captions << r.section('|', 0, 0);
    EXPECT_EQ(captions, QStringList({"샘플", "Alpha 거래처계", "2008/01 청구월계", "샘플", "Alpha 거래처계", "2008/02 청구월계"}));

    // another customer drops the style; a first month after the last finds nothing
    s->TxtCust_CODE->setText("0002");
    EXPECT_TRUE(s->TXTPO_NO->Text().isEmpty());
    // The last month is still 2008/02, so the range is now reversed and cannot match a row.
    s->DATASK_YYMM->setText("2008/03");
    std::vector<BoxSeen> boxes;
    // The answer is arranged beforehand because the box comes up while Data_Query is running.
    answerBox(dialogs, 1, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(s->mode, "추가");

    // the graph starts on a pair of the grid's own columns
    s->SSNav.cmdSS_MOVE_GRP->Click();
    EXPECT_EQ(controls::Tag(s->SSNav.cmdSS_MOVE_GRP), "[1]7,9");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0708_2, AStatementThatCannotBeReadIsToldOverTheEmptiedGrid)
{
    Q* s = open();
    ASSERT_NE(s, nullptr);
    s->DATASK_YYMM->setText("2008/02");
    s->OPTAMT[1]->setValue(true);
    // Makes sure a query has succeeded first, so that the mode checked at the end is a real change
    // caused by the failure.
    ASSERT_EQ(s->mode, "조회");
    ASSERT_TRUE(exec("DROP TABLE MK_MONTH_ASK_US"));
    const qsizetype before = dialogs.shown().size();
    s->Data_Query();
    ASSERT_EQ(dialogs.shown().size(), before + 1) << "the clerk is told, not left with an empty grid";
    EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle());
    EXPECT_FALSE(dialogs.shown().back().text.trimmed().isEmpty());
    // A failed read leaves no row at all, unlike the single row that remains when the query is
    // refused for want of a month or style. The mode then becomes the same as after a query that
    // finds nothing.
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 0);
    EXPECT_EQ(s->mode, "추가");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
