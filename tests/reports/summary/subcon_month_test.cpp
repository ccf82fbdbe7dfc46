// The subcontractors' month of the subcontract summary panel: the work given out, billed, paid and
// still open per kind on one small month (work given to two knitters, one billed and half paid
// with a claim), the open figures against the payables rule, and the eight reports' pages
// (golden pages, report_golden.h).
#include "data/money.h"
#include "finance/payments/payment_fixture.h"
#include "finance/reports/report_golden.h"

namespace subcon_month_test {

using namespace financetest;

// The fixture's month 2008/02: the round of worksheet 1 ordered on the 5th gives 20.5 kg to "0100"
// (its sheet at 100.5 a kilogram), 10 kg to "0200" (at 95) and 50 kg to the mill; a second round
// on the 25th gives "0100" 4 kg more; worksheet 2's round of January gives 5 kg. Of the month's
// billing lines "0100"'s worksheet 1 is half paid on the 15th, with a claim; a January line is
// paid on 2008/03/05.
class SubconMonth : public PaymentTest {
public:
    // Each insert and payment is checked with EXPECT, since ASSERT returns from the function and
    // gtest does not allow that in a constructor. A failing statement is therefore recorded and
    // the rest of the setup still runs.
    SubconMonth()
    {
        // A share in MK_WS_STYLE_SUB has no date of its own: PO_NO, COM_CODE, WS_SERL and STEP tie
        // it to its round, whose ORDER_DATE decides the month. The sheet's price has no STEP, so
        // both rounds of "0100" on worksheet 1 are priced at 100.5.
        const char* const setup[] = {
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('P1', '0001', 1, 1, '2008/02/05')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('P1', '0001', 1, 2, '2008/02/25')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('P1', '0001', 2, 1, '2008/01/20')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 1, 1, '0100', 20.5)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 2, 1, '0200', 10)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 3, 1, '0001', 50)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 1, 2, '0100', 4)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 2, 1, 1, '0100', 5)",
            "INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, UNIT_PRICE) VALUES ('P1', '0100', '0001', 1, 100.5)",
            "INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, UNIT_PRICE) VALUES ('P1', '0200', '0001', 1, 95)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // Half of the line's 2000 and 200 VAT. The last two values are the claim, 100 on the
        // amount and 10 on the VAT: kind 5 shows them together as 110, kind 6 takes each from its
        // own side (2000 - 1000 - 100 = 900, 200 - 100 - 10 = 90).
        EXPECT_TRUE(pay("2008/02", 1, "2008/02/15", "1000", "100", "100", "10"));
        // Billed in January but paid in March, so February's payments must leave it out and kind 5
        // at 2008/03/31 must show it.
        EXPECT_TRUE(pay("2008/01", 1, "2008/03/05", "1000", "100"));
    }
    // The rows of the call (SUB_COM, COM_CODE, PO_NO, WS_SERL, KG, AMT, VAT, CLAIM_AMT).
    QStringList call(const QStringList& args)
    {
        // Every argument goes as a quoted literal, so an empty filter is sent as '' and the ones
        // after it keep their position.
        QStringList quoted;
        for (const QString& a : args) quoted << QLatin1Char('\'') + a + QLatin1Char('\'');
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ08_SUBCON_MONTH ") + quoted.join(", "))) << s.ErrorText().toStdString();
        QStringList out;
        // Result columns 1, 3 and 5 are passed over, so the joined row has its own numbering:
        // field 5 is AMT (column 8), field 6 VAT and field 7 the claim. The tests below split the
        // row by these positions.
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int c : {0, 2, 4, 6, 7, 8, 9, 10}) row << s.GData(c).trimmed();
            out << row.join('|');
        }
        return out;
    }
    // date, work kind, customer, PO_NO, subcontractor, progress, kind, level
    static QStringList args(const char* date, const char* kind, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        // `set` counts from 0 in the order above and is applied last: {4, "0200"} narrows to one
        // subcontractor, {7, "1"} asks for level 1. Work kind "1" is the default.
        QStringList v{QString::fromLatin1(date), "1", "", "", "", "", QString::fromLatin1(kind), ""};
        for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
        return v;
    }
};

TEST_F(SubconMonth, EachKindOfTheMonth)
{
    struct Case {
        const char* what;
        QStringList args;
        QStringList rows;
    };
    // Amounts come back whole: 20.5 kg x 100.5 = 2060.25 reads 2060, and with the second round
    // 24.5 x 100.5 = 2462.25 reads 2462. Level 1 adds up the worksheets and blanks PO_NO and
    // WS_SERL: for "0100" 20 + 5.5 = 25.5 kg, 900 + 550 = 1450 and 90 + 55 = 145 VAT.
    const Case cases[] = {
        {"the work given out up to the 20th: the mill's own and January's rounds left out, kg x the sheet's price", args("2008/02/20", "1"),
         {"0100|0001|P1|1|20.50|2060|0|0", "0200|0001|P1|1|10.00|950|0|0"}},
        {"the same kilograms under kind 2", args("2008/02/20", "2"), {"0100|0001|P1|1|20.50|2060|0|0", "0200|0001|P1|1|10.00|950|0|0"}},
        {"to the month's end the second round counts", args("2008/02/29", "1"),
         {"0100|0001|P1|1|24.50|2462|0|0", "0200|0001|P1|1|10.00|950|0|0"}},
        {"a month reads as its last day", args("2008/02", "1"), {"0100|0001|P1|1|24.50|2462|0|0", "0200|0001|P1|1|10.00|950|0|0"}},
        {"the month's billing lines, kilograms, amount and VAT", args("2008/02/29", "3"),
         {"0100|0001|P1|1|20.00|2000|200|0", "0100|0001|P1|2|5.50|550|55|0", "0200|0001|P1|1|1.00|100|10|0"}},
        {"the payments dated in the month, with their claims", args("2008/02/29", "5"), {"0100|0001|P1|1|0.00|1000|100|110"}},
        {"a payment of March settles a January line", args("2008/03/31", "5"), {"0100|0001|P1|1|0.00|1000|100|0"}},
        {"before the payment date nothing is paid", args("2008/02/14", "5"), {}},
        {"still open: billed less paid less claimed, amount and VAT apart", args("2008/02/29", "6"),
         {"0100|0001|P1|1|20.00|900|90|110", "0100|0001|P1|2|5.50|550|55|0", "0200|0001|P1|1|1.00|100|10|0"}},
        {"before the payment the whole line is open", args("2008/02/14", "6"),
         {"0100|0001|P1|1|20.00|2000|200|0", "0100|0001|P1|2|5.50|550|55|0", "0200|0001|P1|1|1.00|100|10|0"}},
        {"one subcontractor", args("2008/02/29", "6", {{4, "0200"}}), {"0200|0001|P1|1|1.00|100|10|0"}},
        {"a customer without lines", args("2008/02/29", "3", {{2, "0003"}}), {}},
        {"another style", args("2008/02/29", "1", {{3, "P9"}}), {}},
        {"closed styles only", args("2008/02/29", "3", {{5, "2"}}), {}},
        {"open styles only", args("2008/02/29", "3", {{5, "1"}, {4, "0200"}}), {"0200|0001|P1|1|1.00|100|10|0"}},
        {"the samples' work: none given out, no sample line billed", args("2008/02/29", "1", {{1, "2"}}), {}},
        {"the samples' billing", args("2008/02/29", "3", {{1, "2"}}), {}},
        {"level 1: a line per subcontractor and customer", args("2008/02/29", "6", {{7, "1"}}),
         {"0100|0001|||25.50|1450|145|110", "0200|0001|||1.00|100|10|0"}},
    };
    // The lists are compared in order, so the sorting by subcontractor and worksheet is checked
    // too. An empty expectation cannot hide a failed call, because call() itself expects the
    // statement to open.
    for (const Case& c : cases) EXPECT_EQ(call(c.args), c.rows) << c.what;

    // The refusals need a session of their own, as call() would report the expected failure as an
    // error.
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult("EXEC KNTQ08_SUBCON_MONTH '2008/13/45', '1', '', '', '', '', '1', ''")) << "a date that is none";
    EXPECT_FALSE(s.OpenResult("EXEC KNTQ08_SUBCON_MONTH '2008/02/29', '1', '', '', '', '', '9', ''")) << "a kind the reports lack";
}

TEST_F(SubconMonth, TheOpenAmountIsThePayablesUnpaid)
{
    // the date's month's lines as the payables rule has them at the date, against the open amount and VAT
    for (const char* date : {"2008/01/31", "2008/02/14", "2008/02/15", "2008/02/29"}) {
        // Declared inside the loop, so that each date is summed afresh.
        data::Decimal unpaid, open;
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ08_PAYABLE '%1', '2', '1', '', '', '', '', '', ''").arg(QLatin1String(date))));
        // Only rows whose column 0 is the date's own year and month count, because kind 6 covers
        // just that month's billing lines.
        for (; !s.EOF(); s.MoveNext())
            if (s.GData(0).trimmed() == QLatin1String(date).left(7)) unpaid += *data::Decimal::parse(s.GData(18));
        // The payables result is closed before call() opens another session on the same
        // connection.
        s.MClose();
        // Amount plus VAT only: the claim in field 7 is already taken off both and must not be
        // subtracted again.
        for (const QString& r : call(args(date, "6"))) {
            const QStringList f = r.split('|');
            open += *data::Decimal::parse(f[5]) + *data::Decimal::parse(f[6]);
        }
        EXPECT_EQ(open.text(0), unpaid.text(0)) << date;
    }
    // The same figure by a third way, for "0100" alone: from the payment entry's listing, columns
    // 9 and 10 less the six deducted below.
    data::Decimal offered;
    for (const QStringList& r : listing(month("2008/02", "0100", "2008/02/29"))) {
        data::Decimal rest = *data::Decimal::parse(r.value(9)) + *data::Decimal::parse(r.value(10));
        for (int c : {11, 12, 13, 15, 16, 17}) rest = rest - *data::Decimal::parse(r.value(c));
        offered += rest;
    }
    data::Decimal open;
    for (const QString& r : call(args("2008/02/29", "6", {{4, "0100"}}))) {
        const QStringList f = r.split('|');
        open += *data::Decimal::parse(f[5]) + *data::Decimal::parse(f[6]);
    }
    // The fixed figure keeps two equally wrong sums from passing: 900 + 90 for worksheet 1 and 550
    // + 55 for worksheet 2 make 1595.
    EXPECT_EQ(open.text(0), "1595");
    EXPECT_EQ(offered.text(0), open.text(0)) << "what the payment entry offers of the subcontractor's month";
}

TEST_F(SubconMonth, EveryReportPrintsItsFigures)
{
    const QList<std::pair<QString, QString>> header = {
        {"TODAY", "'기준월 : 2008년 02월'"}, {"USER", "'홍길동'"},          {"COM_NAME", "''"},
        {"T_SAUP_NO", "'123-45'"},         {"T_SAUP_NAME", "'(주)해솔섬유'"}, {"T_SNAME", "'공장명 : 베트남'"},
        {"T_TEL_NO", "'02-000'"},          {"T_FAX_NO", "'02-001'"},        {"T_MAIL", "'mill@example.com'"},
    };
    struct Case {
        const char* id;
        const char* kind;
        const char* vat;
        const char* subcon;
        QStringList texts;
    };
    // Kind and VAT flag decide the figures. With VAT "1" the open amounts print as 1,595 and 110,
    // in total 1,705; with "0" the same kind prints 900 + 550 = 1,450. The order total 3,412 is
    // 2,462 + 950, and the 26.50 kg of kind 4 are 25.50 + 1.
    const Case cases[] = {
        {"KNTQ08HB_3_SUB_CUST_ORD", "1", "0", "", {"외주처 월 오더 작지금 현황", "외주처 : Knitter", "2,462", "3,412", "(부가세 별도)"}},
        {"KNTQ08HB_3_SUB_CUST_JIGUB", "4", "0", "", {"외주처 월 지급 청구량 현황", "25.50", "26.50"}},
        {"KNTQ08HB_3_SUB_CUST_GJ", "5", "1", "", {"외주처 월 지급 결제금 현황", "1,100", "110", "(부가세 포함)"}},
        {"KNTQ08HB_3_SUB_CUST_GJC", "6", "1", "", {"외주처 월 지급 결제금 차이 현황", "1,595", "110", "1,705"}},
        {"KNTQ08HB_3_SUB_COM_ORD", "2", "0", "0100", {"외주처 월 오더 작지량 현황", "거래처 : Alpha", "ST-100", "24.50"}},
        {"KNTQ08HB_3_SUB_COM_JIGUB", "3", "1", "0100", {"외주처 월 지급 청구금 현황", "2,200", "605", "2,805"}},
        {"KNTQ08HB_3_SUB_COM_GJ", "5", "0", "0100", {"1,000", "Alpha 계"}},
        {"KNTQ08HB_3_SUB_COM_GJC", "6", "0", "0100", {"900", "550", "1,450"}},
    };
    for (const Case& c : cases) {
        // A copy, so that one report's VAT flag and title name do not pile up in the next one's
        // formulas.
        QList<std::pair<QString, QString>> formulas = header;
        formulas << std::pair{QStringLiteral("T_VAT_CHK"), QStringLiteral("'%1'").arg(QLatin1String(c.vat))};
        formulas << std::pair{QStringLiteral("TT_NAME"), QString::fromUtf8(*c.subcon ? "'Knitter'" : "'외주처'")};
        // The values follow the order of args() up to the kind; no level is sent.
        const QString pages = fnRenderGolden(c.id, QStringList{"2008/02/29", "1", "", "", QLatin1String(c.subcon), "", QLatin1String(c.kind)},
                                             formulas, QStringLiteral("tests/reports/summary/golden/") + QLatin1String(c.id));
        // The labels before the business number and the user are not in the header values above,
        // so finding them shows that the report adds them itself.
        for (const char* t : {"(주)해솔섬유", "사업자번호 : 123-45", "출력자 : 홍길동", "기준월 : 2008년 02월", "mill@example.com"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << c.id << " prints " << t;
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString() << "\n" << pages.toStdString();
    }
}

} // namespace subcon_month_test
