// The subcontract sample invoice save: its number per billing date and customer taken inside the
// transaction, a line, a billing row and a payment marker per grid position, rows without a
// style left out, and nothing stored when any step fails.
#include <atomic>
#include <thread>

#include "finance/finance_fixture.h"
#include "finance/unbilled/subcon_invoice_save.h"

namespace {

using namespace financetest;
using finance::SubconInvoice;
using finance::SubconInvoiceLine;
using finance::SubconInvoiceOutcome;

// Builds a line by position: the order must match the fields of SubconInvoiceLine. Quantities and
// money stay text, so a test can pass "1,000", "abc" or nothing. The trailing fields, such as
// buyCode and note, start null and are set by name where a test needs them.
SubconInvoiceLine line(const QString& po, const QString& kg, const QString& amount, const QString& tax = QString())
{
    return {po, QStringLiteral("Rib"), kg, amount, tax, QString(), QString(), QString(), QString(), QString(), QString()};
}

class SubconInvoices : public FinanceTest {
public:
    SubconInvoices() : FinanceTest(true)
    {
        // Customer 0001 and style S1 come with FinanceTest; these rows add what the cases vary: a
        // second subcontractor, a second customer and a second style. The checks are EXPECT
        // because ASSERT returns from its function and can't be used in a constructor.
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knit A', 'Y', 'Y')",
                                "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0101', 'Knit B', 'Y', 'Y')",
                                "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y')",
                                "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', '샘플', 'N')"})
            EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    // The defaults let a test name only what it varies. The parameters run subcontractor,
    // customer, date, while SubconInvoice takes date, customer, subcontractor; all are strings, so
    // the compiler won't catch a swap.
    SubconInvoiceOutcome save(const std::vector<SubconInvoiceLine>& lines, const QString& subcon = "0100", const QString& customer = "0001",
                              const QString& date = "2008/01/15")
    {
        return finance::fnSubconInvoiceSave(session(), SubconInvoice{date, customer, subcon, "견본", lines}, "TESTER");
    }
    // Row counts in the order header, line, billing row, payment marker, joined by bars: "0|0|1|0"
    // means a single billing row and nothing else.
    QString counts()
    {
        return one("SELECT (SELECT COUNT(*) FROM MK_TRAN_MST_SUBCON), (SELECT COUNT(*) FROM MK_TRAN_ASK_AFT_SUBCON), "
                   "(SELECT COUNT(*) FROM MK_SUBCON_ASK), (SELECT COUNT(*) FROM MK_PAY_STYLE)");
    }
};

TEST_F(SubconInvoices, NumberedPerDateAndCustomerWhateverTheSubcontractor)
{
    struct Case {
        const char *subcon, *customer, *date, *paper;
    };
    // The order matters, as each save sees the ones before it. The second case gets 0002 although
    // its subcontractor is new; the third and fourth start at 0001 again because the customer or
    // the date changed.
    const Case cases[] = {
        {"0100", "0001", "2008/01/15", "200801150001"},
        {"0101", "0001", "2008/01/15", "200801150002"},
        {"0100", "0002", "2008/01/15", "200801150001"},
        {"0100", "0001", "2008/01/16", "200801160001"},
    };
    for (const Case& c : cases) {
        const SubconInvoiceOutcome o = save({line("S1", "10", "100")}, c.subcon, c.customer, c.date);
        ASSERT_EQ(o.kind, SubconInvoiceOutcome::Saved) << o.text.toStdString();
        EXPECT_EQ(o.paperNo, c.paper);
        EXPECT_EQ(o.text, "저장하였습니다. ");
    }
    EXPECT_EQ(rows("SELECT TRAN_DATE, COM_CODE, PAPER_NO, SUB_COM, NOTE, INS_SCODE FROM MK_TRAN_MST_SUBCON ORDER BY 1, 2, 3").first(),
              "2008/01/15|0001|200801150001|0100|견본|TESTER");

    // the 9,999th of a day is the last
    ASSERT_TRUE(exec("INSERT INTO MK_TRAN_MST_SUBCON (TRAN_DATE, COM_CODE, PAPER_NO, SUB_COM) VALUES ('2008/01/15', '0001', '200801159999', '0100')"));
    // Taken after the header numbered 9999 is planted, so that row is part of the expected counts.
    // The numbers between 0002 and 9999 are still free, yet the save refuses: it goes on from the
    // highest number and fills no gaps.
    const QString before = counts();
    const SubconInvoiceOutcome full = save({line("S1", "10", "100")});
    EXPECT_EQ(full.kind, SubconInvoiceOutcome::Check);
    EXPECT_TRUE(full.text.contains("모두 사용")) << full.text.toStdString();
    EXPECT_EQ(counts(), before);
}

TEST_F(SubconInvoices, EachStyledRowIsALineABillingRowAndAnOpenMarker)
{
    // Thousands separators are accepted, and the unit price is derived: 2500 / 1000 = 2.5.
    SubconInvoiceLine first = line("S1", "1,000", "2,500", "250");
    first.buyCode = "B1";
    first.note = "첫 줄";
    // The second line has no kilograms, so there is nothing to divide 300 by: its quantity and
    // price are stored as 0. Its missing tax is stored as 0 too.
    const SubconInvoiceOutcome o = save({first, line("S1", "", "300"), line("", "", "")});
    ASSERT_EQ(o.kind, SubconInvoiceOutcome::Saved) << o.text.toStdString();
    EXPECT_EQ(o.lines, 2) << "a blank last row is not saved";
    // ISNULL turns a null into "-", which shows that codes and notes left out are stored as NULL,
    // not as empty text.
    EXPECT_EQ(rows("SELECT LINE_NO, SUB_COM, YYYYMM, PO_NO, WS_NAME, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, ISNULL(BUY_CODE, '-'), "
                   "ISNULL(DIV_CODE, '-'), ISNULL(NOTE, '-') FROM MK_TRAN_ASK_AFT_SUBCON ORDER BY LINE_NO"),
              QStringList({"1|0100|2008/01|S1|Rib|1000|2.5|2500|250|B1|-|첫 줄", "2|0100|2008/01|S1|Rib|0|0|300|0|-|-|-"}));
    // Both rows have the same month, subcontractor, style and customer; only WS_SERL, the position
    // in the grid, tells them apart.
    EXPECT_EQ(rows("SELECT YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, MAKE_GUBN "
                   "FROM MK_SUBCON_ASK ORDER BY WS_SERL"),
              QStringList({"2008/01|0100|S1|0001|1|200801150001|1000|2.5|2500|250|N", "2008/01|0100|S1|0001|2|200801150001|0|0|300|0|N"}));
    EXPECT_EQ(rows("SELECT COM_CODE, SUB_COM, PO_NO, WS_SERL, SMP_NO, ISNULL(END_DATE, '-') FROM MK_PAY_STYLE ORDER BY WS_SERL"),
              QStringList({"0001|0100|S1|1||-", "0001|0100|S1|2||-"}));

    // a later invoice of the month: its rows 1, 2 under its own number, the markers shared; a
    // closed one reopened, an open one left as it is
    ASSERT_TRUE(exec("UPDATE MK_PAY_STYLE SET END_DATE = '2008/01/31' WHERE WS_SERL = 1"));
    // Another user's code on the open marker would reveal a rewrite by the next save.
    ASSERT_TRUE(exec("UPDATE MK_PAY_STYLE SET INS_SCODE = 'OTHER' WHERE WS_SERL = 2"));
    ASSERT_EQ(save({line("S1", "5", "50"), line("S1", "5", "50")}, "0100", "0001", "2008/01/20").kind, SubconInvoiceOutcome::Saved);
    EXPECT_EQ(rows("SELECT PAPER_NO, WS_SERL FROM MK_SUBCON_ASK ORDER BY PAPER_NO, WS_SERL"),
              QStringList({"200801150001|1", "200801150001|2", "200801200001|1", "200801200001|2"}));
    // Marker 1 has lost its end date and carries TESTER as its updater; marker 2 still has OTHER
    // and no updater, so it was not touched.
    EXPECT_EQ(rows("SELECT WS_SERL, ISNULL(END_DATE, '-'), INS_SCODE, ISNULL(UP_SCODE, '-') FROM MK_PAY_STYLE ORDER BY WS_SERL"),
              QStringList({"1|-|TESTER|TESTER", "2|-|OTHER|-"}));
}

TEST_F(SubconInvoices, ChecksAndBadInputStoreNothing)
{
    struct Case {
        std::vector<SubconInvoiceLine> lines;
        const char *subcon, *customer, *date;
        const char* text; // how the refusal begins
        const char* title;
    };
    // The less obvious refusals: a blank subcontractor counts as none, 2008/02/30 is no calendar
    // day, and 100 with a tax of -100 totals zero. In the last case a tax without a style makes
    // the row more than blank, so it is refused instead of skipped.
    const Case cases[] = {
        {{line("S1", "1", "1")}, "0100", "", "2008/01/15", "거래처를 선택하십시오. 저장되지 않았습니다. ", "거래처누락"},
        {{line("S1", "1", "1")}, " ", "0001", "2008/01/15", "외주처를 선택하십시오. 저장되지 않았습니다. ", "외주처누락"},
        {{line("S1", "1", "1")}, "0100", "0001", "", "청구일자를 선택하십시오. 저장되지 않았습니다. ", "청구일자누락"},
        {{line("S1", "1", "1")}, "0100", "0001", "2008/02/30", "청구일자를 확인하십시오.", "청구일자누락"},
        {{line("S1", "1", ""), line("", "", "")}, "0100", "0001", "2008/01/15", "청구금액이 등록되지 않았습니다. 저장되지 않았습니다. ",
         "청구금액 미등록"},
        {{line("S1", "1", "100", "-100")}, "0100", "0001", "2008/01/15", "청구금액이 등록되지 않았습니다.", "청구금액 미등록"},
        {{line("S1", "1", "abc")}, "0100", "0001", "2008/01/15", "1번째 줄: ", "저장실패"},
        {{line("S1", "1", "100.50")}, "0100", "0001", "2008/01/15", "1번째 줄: ", "저장실패"},
        {{line("S1", "1", "100000000")}, "0100", "0001", "2008/01/15", "1번째 줄: ", "저장실패"},
        {{line("S1", "1.001", "100")}, "0100", "0001", "2008/01/15", "1번째 줄: ", "저장실패"},
        {{line("S1", "1", "100"), line("", "", "", "10")}, "0100", "0001", "2008/01/15", "2번째 줄: 스타일을 선택하십시오.", "스타일누락"},
    };
    for (const Case& c : cases) {
        const SubconInvoiceOutcome o = save(c.lines, c.subcon, c.customer, c.date);
        EXPECT_NE(o.kind, SubconInvoiceOutcome::Saved) << c.text;
        EXPECT_TRUE(o.text.startsWith(QString::fromUtf8(c.text))) << o.text.toStdString();
        EXPECT_EQ(o.title, QString::fromUtf8(c.title)) << c.text;
        // The cases share one database, so a row left by an earlier case would show here as well.
        EXPECT_EQ(counts(), "0|0|0|0") << c.text;
    }
}

TEST_F(SubconInvoices, AFailingLineLeavesNothingAndTheNextSaveNumbersAfresh)
{
    // a stray billing row where the second line's goes
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO) "
                     "VALUES ('2008/01', '0100', 'S2', '0001', 2, '200801150001')"));
    // With no header stored, this save takes 200801150001, the number on the stray row. Its first
    // line goes in and its second collides, so there is work to roll back.
    const SubconInvoiceOutcome o = save({line("S1", "1", "100"), line("S2", "1", "100")});
    EXPECT_EQ(o.kind, SubconInvoiceOutcome::Failed);
    // The row index counts from 0, while the message counts from 1.
    EXPECT_EQ(o.row, 1);
    EXPECT_TRUE(o.text.startsWith(" 저장중 에러가발생하여 실행하지 못했습니다. \n2번째 줄: ")) << o.text.toStdString();
    EXPECT_EQ(o.title, "저장실패");
    // The one billing row is the stray itself.
    EXPECT_EQ(counts(), "0|0|1|0");
    ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_ASK"));
    // The failed save used up no number: its header was rolled back, so the same one is given
    // again.
    EXPECT_EQ(save({line("S1", "1", "100"), line("S2", "1", "100")}).paperNo, "200801150001");
}

// Two workstations saving invoices of one customer and day at once never share a number.
TEST_F(SubconInvoices, WorkstationsSavingAtOnceTakeNumbersInTurn)
{
    constexpr int kWriters = 2, kSaves = 5;
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(shell().openWorkstation());
    // Sized before the threads start and never resized while they run; each thread appends only to
    // its own element, so no lock is needed.
    std::vector<QStringList> taken(kWriters);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([&, w] {
            db::DbSession s(connections[std::size_t(w)]);
            // Each thread waits here until both have a session, so that their saves overlap.
            ++ready;
            while (ready < kWriters) std::this_thread::yield();
            for (int k = 0; k < kSaves; ++k) {
                const SubconInvoiceOutcome o = finance::fnSubconInvoiceSave(
                    s, SubconInvoice{"2008/01/15", "0001", w ? "0101" : "0100", QString(), {line("S1", "1", "100")}}, "TESTER");
                // A refusal's text goes in place of the number, so the final comparison fails and
                // shows the reason.
                taken[std::size_t(w)] << (o.kind == SubconInvoiceOutcome::Saved ? o.paperNo : o.text);
            }
        });
    for (std::thread& t : threads) t.join();
    QStringList all;
    for (const QStringList& t : taken) all += t;
    // Which workstation gets which number is left to chance, so only the combined set is compared.
    // The numbers have a fixed width, so text order is numeric order.
    all.sort();
    QStringList expected;
    for (int n = 1; n <= kWriters * kSaves; ++n) expected << QStringLiteral("20080115%1").arg(n, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(all, expected);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_ASK"), QString::number(kWriters * kSaves));
}

} // namespace
