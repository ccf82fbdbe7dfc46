// The payables of the payment statements: the procedure's figures per subcontract line as of a
// date and per level, its conditions, the unpaid sum against what the payment entry offers, and
// the five statements rendered on one small fixture (golden pages, report_golden.h).
#include "data/money.h"
#include "finance/payments/payment_fixture.h"
#include "finance/reports/report_golden.h"

namespace {

using namespace financetest;

class Payables : public PaymentTest {
public:
    // Adds a second customer with a closed sample order, the names the reports print, and the
    // payments. Style P1 is not inserted here, so the UPDATE needs it stored already. The checks
    // are EXPECTs because an ASSERT cannot stand in a constructor.
    Payables()
    {
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0003', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike')",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '007', PART_CODE = '004', BUY_CODE = 'B1', IS_OVER = 'N' WHERE PO_NO = 'P1'",
            // O'Neil's sample order, closed
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', 'G1', '샘플', 'Y')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('G1', '0003', 1, 'Fleece')",
            // a sample invoice line of the closed sample order, and a line after the date's month
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/03', '0200', 'G1', '0003', 1, '200803010001', 3, 100, 300, 30)",
            "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/04', '0100', 'P1', '0001', 1, '', 1, 100, 100, 10)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // 2008/01 paid in full; 2008/02 ws 1 paid in part with a claim; ws 2 paid after the date
        EXPECT_TRUE(pay("2008/01", 1, "2008/02/10", "1000", "100"));
        // 1500 + 150 paid and 100 + 10 claimed against 2200 billed leave 440 open.
        EXPECT_TRUE(pay("2008/02", 1, "2008/03/10", "1500", "150", "100", "10"));
        // Pays the full 605, but after 2008/03/31, so as of that date the whole line still counts
        // as unpaid.
        EXPECT_TRUE(pay("2008/02", 2, "2008/04/05", "550", "55"));
    }
    // Runs the procedure with the argument list pasted in as SQL text, so the caller quotes each
    // value itself. Columns are picked by zero-based index and come back in the order asked for.
    QStringList call(const QString& args, const QList<int>& columns)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ08_PAYABLE ") + args)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int c : columns) row << s.GData(c).trimmed();
            out << row.join('|');
        }
        return out;
    }
};

// columns: 0 YYYYMM, 1 COM_CODE, 4 DEPT_NAME, 7 BUY_NAME, 8 SUB_COM, 11 STYLE_NO, 12 WS_SERL, 13 PAPER_NO, 14 WS_NAME, 15-18 figures
const QList<int> kLine = {0, 1, 8, 11, 12, 13, 14, 15, 16, 17, 18};

// Columns 15 to 18 are billed, paid, claimed and unpaid, VAT included: 2200 - 1650 - 110 = 440.
// When only the month 2008/02 is given, the payment of 2008/03/10 falls after its last day and the
// same line shows 2200 unpaid, while the payment of 2008/02/10 still counts.
TEST_F(Payables, EachSubcontractLineAsOfTheDate)
{
    EXPECT_EQ(call("'2008/03/31', '', '', '', '', '', '', '', ''", kLine),
              QStringList({
                  "2008/01|0001|0100|ST-100|1||Jersey|1100|1100|0|0",
                  "2008/02|0001|0100|ST-100|1||Jersey|2200|1650|110|440",
                  "2008/02|0001|0100|ST-100|2||Rib|605|0|0|605",
                  "2008/02|0001|0200|ST-100|1||Jersey|110|0|0|110",
                  "2008/03|0003|0200|샘플|1|200803010001||330|0|0|330",
              }))
        << "a payment after the date and a line of a later month are left out";
    // a month reads as its last day; a day that is none fails the statement
    EXPECT_EQ(call("'2008/02', '', '', '', '', '', '0100', '', ''", {15, 16, 17, 18}),
              QStringList({"1100|1100|0|0", "2200|0|0|2200", "605|0|0|605"}));
    // Opened directly, since call() would report the refused statement as a test failure.
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult("EXEC KNTQ08_PAYABLE '2008/13/45', '', '', '', '', '', '', '', ''"));
}

TEST_F(Payables, LevelsAndConditions)
{
    struct Case {
        const char* what;
        const char* args;
        QList<int> columns;
        QStringList rows;
    };
    // Fields that a level does not group by come back empty, hence the runs of bars in the
    // expected rows.
    const QList<int> sums = {1, 2, 8, 9, 11, 15, 16, 17, 18};
    // Arguments by place: 1 date, 2 own knitting (1) or subcontracted (2), 3 runs (1) or samples
    // (2), 4 open (1) or closed (2) styles, 5 customer, 6 headquarters, 7 subcontractor, 8 level,
    // 9 organisation columns. An empty place sets no condition, and an empty level gives single
    // lines. The customer and the subcontractor level must reach the same billed total: 4015 + 330
    // = 3905 + 440 = 4345.
    const Case cases[] = {
        {"per customer", "'2008/03/31', '2', '', '', '', '', '', '1', ''", sums,
         {"0001|Alpha||||4015|2750|110|1155", "0003|O'Neil Knit||||330|0|0|330"}},
        {"per subcontractor", "'2008/03/31', '2', '', '', '', '', '', '3', ''", sums,
         {"||0100|Knitter||3905|2750|110|1045", "||0200|Second||440|0|0|440"}},
        {"per customer and style, with its organisation", "'2008/03/31', '', '', '', '0001', '007', '', '2', '1'", {1, 4, 6, 7, 11, 18},
         {"0001|니트본부|수출사업부|Nike|ST-100|1155"}},
        {"per subcontractor, customer and style", "'2008/03/31', '', '', '', '', '', '0200', '4', ''", sums,
         {"0001|Alpha|0200|Second|ST-100|110|0|0|110", "0003|O'Neil Knit|0200|Second|샘플|330|0|0|330"}},
        {"the runs only", "'2008/03/31', '', '1', '', '', '', '0200', '3', ''", {8, 15, 18}, {"0200|110|110"}},
        {"the samples only", "'2008/03/31', '', '2', '', '', '', '', '3', ''", {8, 15, 18}, {"0200|330|330"}},
        {"closed styles", "'2008/03/31', '', '', '2', '', '', '', '1', ''", {1, 18}, {"0003|330"}},
        {"open styles", "'2008/03/31', '', '', '1', '', '', '', '1', ''", {1, 18}, {"0001|1155"}},
        {"a headquarters the other customer's style lacks", "'2008/03/31', '', '', '', '', '007', '', '1', ''", {1, 18}, {"0001|1155"}},
        {"the mill's own knitting", "'2008/03/31', '1', '', '', '', '', '', '1', ''", {1}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.args, c.columns), c.rows) << c.what;
}

TEST_F(Payables, TheUnpaidSumIsWhatThePaymentEntryOffers)
{
    data::Decimal offered;
    for (const QStringList& r : listing(open(QString(), "2008/03/31"))) {
        // billed amount and VAT less the payments and claims: the entry's remainder
        data::Decimal rest = *data::Decimal::parse(r.value(10)) + *data::Decimal::parse(r.value(11));
        // Column 15 is not among the deductions. Each cell read here must hold a number, as the
        // parsed value is dereferenced at once.
        for (int c : {12, 13, 14, 16, 17, 18}) rest = rest - *data::Decimal::parse(r.value(c));
        offered += rest;
    }
    data::Decimal unpaid;
    for (const QString& r : call("'2008/03/31', '', '', '', '', '', '', '', ''", {18})) unpaid += *data::Decimal::parse(r);
    // 440 + 605 + 110 + 330. The fixed figure keeps the comparison below from passing on two sums
    // that are equal but wrong.
    EXPECT_EQ(unpaid.text(0), "1485");
    EXPECT_EQ(offered.text(0), unpaid.text(0));
}

TEST_F(Payables, EveryPaymentStatementPrintsItsFigures)
{
    const QString d = QStringLiteral("2008/03/31");
    // Formula values are quoted literals with an inner quote doubled. USER starts with a space of
    // its own, so the header text checked below has two spaces before the name.
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2008년 03월 31일'"},  {"USER", "' 홍길동'"},          {"COM_NAME", "'O''Neil Knit'"},
        {"T_SAUP_NO", "'123-45'"},                {"T_SAUP_NAME", "'(주)해솔섬유 본사'"}, {"T_SNAME", "'공장명 : 베트남'"},
        {"T_TEL_NO", "'02-000'"},                 {"T_FAX_NO", "'02-001'"},          {"T_MAIL", "'mill@example.com'"},
    };
    struct Case {
        const char* id;
        QStringList values;
        QStringList texts;
    };
    // The values are positional, and a place can change its meaning between reports: the sixth is
    // headquarters 007 for KNTQ08HK_1_DEPT but subcontractor 0200 for KNTQ08HK_1_COM_SUB. The
    // totals are 4,015 + 330 = 4,345 billed and 1,155 + 330 = 1,485 unpaid.
    const Case cases[] = {
        {"KNTQ08HK_1_CUST", {d, "2", "", "", "", ""}, {"지 급 금 내 역 서", "Alpha", "O'Neil Knit", "4,345", "1,485"}},
        {"KNTQ08HK_1_COM", {d, "2", "", "", "0001", ""}, {"거래처 : Alpha", "ST-100", "4,015", "2,750", "1,155", "Alpha 계"}},
        {"KNTQ08HK_1_DEPT", {d, "2", "", "", "0001", "007", "1"}, {"사업본부 : 니트본부", "사업부 : 수출사업부", "Nike", "수출사업부 소계", "1,155"}},
        {"KNTQ08HK_1_CUST_SUB", {d, "2", "", "", "", "", ""}, {"외 주 처 지 급 금 내 역 서", "Knitter", "Second", "1,045", "440", "1,485"}},
        {"KNTQ08HK_1_COM_SUB", {d, "2", "", "", "", "0200", ""}, {"외주처 : Second", "샘플", "330", "Second 계", "440"}},
    };
    for (const Case& c : cases) {
        const QString pages = fnRenderGolden(c.id, c.values, formulas);
        for (const char* t : {"(주)해솔섬유 본사", "사업자번호 : 123-45", "출력자 :  홍길동", "기준일 : 2008년 03월 31일"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << c.id << " prints " << t;
        // The search covers the whole text of the pages, so it shows that a figure is printed but
        // not in which place.
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString() << "\n" << pages.toStdString();
    }
}

} // namespace
