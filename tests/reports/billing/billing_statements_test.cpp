// The month's billing statements, the debit note and a style's billed and unbilled status on the
// billing figures' fixture (a representative style with two members added): their figures held
// to the day rows, the truck fee documents and the billing query, and their pages to the goldens.
#include "data/money.h"
#include "finance/status/billing_status.h"
#include "reports/billing/billing_day_fixture.h"

namespace billingstatementstest {

using billingdaytest::BillingDay;
using billingdaytest::kDay;

class BillingStatements : public BillingDay {
protected:
    void SetUp() override
    {
        BillingDay::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'M1', 'P1'), ('0002', 'M1', 'P2')",
            // P2's round billed in January and paid, P1's March billing paid in part
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2031/01', '0002', 'P2', 1, 1, 8, 24000, 2400)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX) VALUES "
            "('2031/03', '0002', 'P1', 1, 1, '1', '2031/03/08', 100000, 10000), ('2031/01', '0002', 'P2', 1, 1, '1', '2031/02/15', 24000, 2400), "
            "('2031/03', '0002', 'P1', 1, 1, '1', '2031/03/20', 25000, 2500)",
        }));
    }
    // the documents of P1's truck fees (billedItems), whose fees the transport statements list (a
    // document keeps its fee row in step, its VAT at the month's rate)
    bool feeDocuments()
    {
        return exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2031/01', 0.1)") && billedItems() && execEach({
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN, GOT_NAME) "
            "VALUES ('2031/03', 'A1', '000001', '2031/03/02', 20000, 'Y', 'Y', 'KIM')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, PO_NO, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN, TRUCK_NO) VALUES "
            "('000002', '2031/03/04', '0002', 'P1', 10000, 'Y', 'Y', '51C-1'), ('000003', '2031/02/04', '0002', 'P1', 10000, 'Y', 'Y', '51C-1')",
        });
    }
    // the rows of `call`, `columns` joined by "|"
    static QStringList rowsOf(const std::string& call, const QStringList& columns)
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(call, {})) out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive);
        return out;
    }
    // the sum of `column` over the rows of `call`
    static data::Decimal sum(const std::string& call, const char* column)
    {
        data::Decimal out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(call, {}))
            for (const QString& v : reportstest::fnSourceRows(rs, {QLatin1String(column)}, Qt::CaseInsensitive)) out += *data::Decimal::parse(v);
        return out;
    }
    static std::string statement(const char* item, const char* month, const char* customer = "", const char* lines = "ROUND", const char* order = "")
    {
        return std::string("EXEC KNTQ08HI1_BILLING '") + item + "', '1', '" + month + "', '3', '', '" + customer + "', '', '', '', '', '', '" + lines + "', '"
            + order + "'";
    }
};

// a one-item statement is the day rows' billing of the month; every item the sum of the three
TEST_F(BillingStatements, TheStatementsFiguresAddUp)
{
    ASSERT_TRUE(feeDocuments());
    // the day rows at the month's last day, item by item
    for (const char* item : {"1", "4"}) {
        SCOPED_TRACE(item);
        data::Decimal day;
        for (const QString& r : rows(values({{0, "2031/03/31"}, {13, item}}), {"ASK_MONEY"})) day += *data::Decimal::parse(r);
        EXPECT_EQ(sum(statement(item, "2031/03"), "ASK_MONEY").text(0), day.text(0));
        EXPECT_EQ(sum(statement(item, "2031/03", "", "CUST"), "ASK_MONEY").text(0), day.text(0)) << "per customer the same";
        EXPECT_EQ(sum(statement(item, "2031/03/10"), "ASK_MONEY").text(0), day.text(0)) << "a day of the month reads the month";
    }
    EXPECT_EQ(sum(statement("1", "2031/03"), "ASK_MONEY").text(0), "125000");
    // the month's shipments of the rounds billed (P1's first; its second billed nothing)
    EXPECT_EQ(rowsOf(statement("1", "2031/03"), {"PO_NO", "WS_SERL", "STEP", "SHIP_KG"}), rows(values({{0, "2031/03/31"}, {4, "P1"}, {13, "1"}}), {"PO_NO", "WS_SERL", "STEP", "SHIP_MONTH_KG"}).mid(0, 1));
    EXPECT_EQ(sum(statement("3", "2031/03"), "ASK_MONEY").text(0), "0") << "대체 bills nothing of its own";
    // the transport: the fee documents billed in the month
    const data::Decimal truck = sum("EXEC KNTQ0960_TRUCK_FEES '2031/03/01', '2031/03/31', '2', '', '', '', '', '', '', '1', '', '', ''", "ASK_AMT");
    const data::Decimal every = sum(statement("", "2031/03"), "TOTAL_MONEY");
    EXPECT_EQ(every.text(0), (sum(statement("1", "2031/03"), "ASK_MONEY") + sum(statement("4", "2031/03"), "ASK_MONEY") + truck).text(0));
    EXPECT_EQ(every.text(0), "163000");
    EXPECT_EQ(sum(statement("", "2031/03"), "TRUCK").text(0), "30000");
    EXPECT_EQ(sum(statement("", "2031/03", "", "CUST"), "ITEMS_TOTAL").text(0), "163000");
    // BUYER정렬: a division's rounds by their style's buyer (GAP before NIKE), else by style
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
                     "('2031/03', '0002', 'P2', 1, 1, 10, 30000, 3000)"));
    EXPECT_EQ(rowsOf(statement("1", "2031/03"), {"PO_NO", "BUY_NAME"}), QStringList({"P1|NIKE", "P2|GAP"}));
    EXPECT_EQ(rowsOf(statement("1", "2031/03", "", "ROUND", "BUYER"), {"PO_NO", "BUY_NAME"}), QStringList({"P2|GAP", "P1|NIKE"}));
    EXPECT_EQ(rowsOf(statement("1", "2031/03", "", "CUST", "BUYER"), {"COM_CODE", "BUY_NAME"}), QStringList({"0002|"})) << "per customer no buyer";
    // a month or item the source does not know is refused
    for (const std::string& call : {statement("2", "2031/03"), statement("1", "2031/13")}) EXPECT_ANY_THROW(gobjConnHolder->Connection()->run(call, {})) << call;
}

// the debit note's billing is the customer's month in the billing query KNTQ0708_2
TEST_F(BillingStatements, TheDebitNoteIsTheMonthsBilling)
{
    finance::BillingStatusConditions bc;
    bc.fromMonth = "2031/03", bc.comCode = "0002";
    const finance::BillingStatusStatement st = finance::fnBillingStatusStatement(bc);
    data::Decimal money, tax;
    for (db::ResultSet& rs : gobjConnHolder->Connection()->run(st.sql.toStdString(), st.values))
        for (const QString& r : reportstest::fnSourceRows(rs, {"ASK_MONEY", "ASK_TAX"}, Qt::CaseInsensitive)) {
            const QStringList f = r.split('|');
            money += *data::Decimal::parse(f.value(0)), tax += *data::Decimal::parse(f.value(1));
        }
    const std::string note = "EXEC KNTQ08HI1_BILLING '', '1', '2031/03/10', '', '', '0002', '', '', '', '', '', 'ROUND', ''";
    EXPECT_EQ(sum(note, "TOTAL_MONEY").text(0), money.text(0));
    EXPECT_EQ(sum(note, "TOTAL_TAX").text(0), tax.text(0));
    EXPECT_EQ(money.text(0), "125000");
    const QString pages = financetest::fnRenderGolden("DEBIT_NOTE", {{1, kDay}, {2, "0002"}, {3, "INV-3103"}, {4, ""}, {5, ""}, {6, ""}, {7, "1"}},
                                                      {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"COM_NAME", "'AAA'"}},
                                                      "tests/reports/billing/golden/DEBIT_NOTE");
    EXPECT_TRUE(pages.contains("INV-3103") && pages.contains("137,500")) << pages.toStdString();
}

// a style's billing from a start date, its unbilled items, and the same over a representative style
TEST_F(BillingStatements, TheStyleStatus)
{
    const auto call = [](const char* kind, const char* from, const char* po, const char* members) {
        return std::string("EXEC KNTQ0303_1_STYLE '") + kind + "', '" + from + "', '2031/03/10', '0002', '" + po + "', '" + members + "'";
    };
    EXPECT_EQ(sum(call("ASK", "2000/01/01", "P1", ""), "ASK_MONEY").text(0), "203125") << "December, February and March";
    EXPECT_EQ(sum(call("ASK", "2031/03/01", "P1", ""), "ASK_MONEY").text(0), "125000") << "from the month's first day";
    EXPECT_EQ(sum(call("ASK", "2000/01/01", "P1", ""), "DEPOSIT").text(0), "110000") << "paid to the day, not after it";
    EXPECT_EQ(sum(call("ASK", "2000/01/01", "M1", "1"), "ASK_MONEY").text(0), "227125") << "both members";
    EXPECT_EQ(sum(call("ASK", "2000/01/01", "M1", "1"), "SHIP_KG").text(1), "210.0");
    EXPECT_EQ(sum(call("NOASK", "2031/02/01", "P1", ""), "NOASK_KG").text(1), "19.5") << "the cut-offs of the range";
    EXPECT_EQ(sum(call("NOASK", "2031/02/01", "M1", "1"), "FREE_KG").text(1), "8.0");
    EXPECT_ANY_THROW(gobjConnHolder->Connection()->run(call("X", "2000/01/01", "P1", ""), {}));
}

// every family's pages on the fixture
TEST_F(BillingStatements, ThePages)
{
    ASSERT_TRUE(customerUnits() && feeDocuments());
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"COM_NAME", "'AAA'"}, {"NUMBER", "'6'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    const auto with = [&](const char* measure) {
        auto f = formulas;
        f << std::pair{QStringLiteral("T_CHK"), QStringLiteral("'%1'").arg(QLatin1String(measure))};
        return f;
    };
    // the items' ten positions: the month, scope, work kind, item, 6 "", "0", the code, 5, 7, 8
    const auto items = [](const char* item, const char* customer, const char* lines, const char* dept = "") {
        return QList<std::pair<int, QString>>{{1, "2031/03"}, {2, "3"}, {3, ""}, {4, item}, {6, ""}, {5, customer}, {7, lines}, {8, ""},
                                              {6, "0"}, {9, "0"}, {10, "0"}, {6, dept}, {9, ""}, {10, ""}};
    };
    const auto every = [](const char* customer, const char* sort) {
        return QList<std::pair<int, QString>>{{1, kDay}, {2, "3"}, {3, ""}, {4, ""}, {5, customer}, {6, ""}, {7, sort}, {8, ""}, {9, ""}};
    };
    const auto style = [](const char* po) {
        return QList<std::pair<int, QString>>{{1, "2000/01/01"}, {2, kDay}, {3, "0002"}, {4, po}};
    };
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        const char* measure;
        QStringList texts, absent;
    } cases[] = {
        {"KNTQ08HI1_1_DET_CUST_S", items("1", "", ""), "0", {"편직료 청구내역서 (거래처별)", "AAA", "40.0", "청구월 : 2031년 03월"}, {"O'NEIL"}},
        {"KNTQ08HI1_1_DET_CUST_W", items("4", "", ""), "1", {"기타금 청구내역서", "AAA", "8,000", "800"}, {"125,000"}},
        {"KNTQ08HI1_1_DET_COM_S", items("1", "0002", "1"), "0", {"업체별", "S/# : ST-1", "ST-1 계"}, {}},
        {"KNTQ08HI1_1_DET_COM_W", items("1", "0002", "1"), "1", {"125,000", "3,125", "12,500"}, {}},
        {"KNTQ08HI1_1_DET_DEPT_S", items("1", "0002", "4", "007"), "0", {"사업본부 : 니트본부", "사업부 : 수출사업부", "팀 : 1팀"}, {}},
        {"KNTQ08HI1_1_DET_DEPT_W", items("1", "0002", "3"), "1", {"니트본부 계", "125,000", "NIKE"}, {"팀 : 1팀"}},
        {"KNTQ08HI1_2_CUST_N", every("", "1"), "1", {"청구내역서 (거래처별)", "125,000", "30,000", "8,000", "163,000"}, {}},
        {"KNTQ08HI1_2_CUST_N", every("", "1"), "0", {"수량 (kg)", "40.0", "2.0"}, {"125,000"}},
        {"KNTQ08HI1_2_COM_N", every("0002", "1"), "1", {"업체별", "ST-1 계", "163,000"}, {}},
        {"KNTQ08HI1_2_DEPT_N", every("0002", "4"), "1", {"사업본부 : 니트본부", "팀 : 1팀", "NIKE"}, {}},
        {"KNTQ0721_TRUCK_CUST_S", items("2", "", ""), "0", {"운송료 청구내역서 (거래처별)"}, {}},
        {"KNTQ0721_TRUCK_CUST_W", items("2", "", ""), "1", {"운송료"}, {}},
        {"KNTQ0721_TRUCK_COM_S", items("2", "0002", "1"), "0", {"업체별"}, {}},
        {"KNTQ0721_TRUCK_COM_W", items("2", "0002", "1"), "1", {"업체별"}, {}},
        {"KNTQ0721_TRUCK_DEPT_S", items("2", "0002", "2"), "0", {"사업부별", "사업본부"}, {}},
        {"KNTQ0721_TRUCK_DEPT_W", items("2", "0002", "2"), "1", {"사업부별", "부가세"}, {}},
        {"DEBIT_NOTE_TEAM", {{1, kDay}, {2, "0002"}, {3, "INV-7"}, {7, "2"}}, "1", {"DEBIT NOTE (TEAM)", "TEAM : 1팀", "135.50"}, {}},
        {"KNTQ0303_1_ASK", style("P1"), "1", {"S/# 청구 현황", "2031년 03월", "110,000", "251,125"}, {}},
        {"KNTQ0303_1_NOASK", style("P1"), "1", {"S/# 미청구 현황", "미청구 내역 (마감일 2031/02/28)", "최종 청구 이후 출고"}, {}},
        {"KNTQ0303_1_UNION_ASK", style("M1"), "1", {"대표 S/# 청구 현황", "ST-2"}, {}},
        {"KNTQ0303_1_UNION_NOASK", style("M1"), "1", {"대표 S/# 미청구 현황", "8.0"}, {}},
    };
    for (const auto& c : cases) {
        const QString golden = QLatin1String(c.id) + (QLatin1String(c.id) == QLatin1String("KNTQ08HI1_2_CUST_N") && *c.measure == '0' ? "_KG" : "");
        expectPages(c.id, c.values, with(c.measure), golden, c.texts, c.absent);
    }
}

} // namespace billingstatementstest
