// The day's billing and deposit sources on a small fixture, figures worked out by hand: each column
// in dong and dollars, VAT on and off; the outstanding beside the receivables' and the billed beside
// the billing day's; and the fourteen reports of the two families rendered on it.
#include <array>
#include <map>

#include "app/globals.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "finance/reports/receivables.h"
#include "finance/reports/report_golden.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "reports/common/scope_run.h"
#include "reports/source_rows.h"
#include "reports/summary/summary_test_values.h"

namespace billingdeposittest {

const QString kDay = "2031/03/10";

// On the style requirement orders (AAA's P1 of item class G1 싱글 under 니트본부 / 수출사업부 / 1팀,
// no sample order among them; AAA's P2 of G2 양면 under 가먼트본부; both of the sales team 영업1팀): March billed P1 40 kg for 125,000 dong and 12,500 VAT at
// 25,000 dong a dollar (5.00 + 0.50 dollars of two kinds), P2 10 kg for 50,000 and 5,000 at 24,000
// (2.08 dollars); February billed P1 62,500 at 25,000. Deposits: P1's March fees 60,000 + 6,000 VAT
// with a claim of 1,000 + 100 on the day and 20,000 + 2,000 on 03/04, its February fees 62,500 +
// 6,250 on the day, P2's 10,000 on 03/11 (after the day); P1's transport fee of 20,000 + 2,000 paid
// on the day; P1's stock money (2 kg, 8,000 + 800) 4,000 + 400 deposited on 03/09.
class BillingDeposit : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(customerUnits());
        ASSERT_TRUE(execEach({
            "UPDATE MK_WS_STYLE SET SMP_GUBN = 'J' WHERE PO_NO = 'P1' AND STEP = 1",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1), ('G2', '양면', 2)",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX, EX_RATE) VALUES "
            "('2031/02', '0002', 'P1', 1, 1, 20, 62500, 6250, 25000), ('2031/03', '0002', 'P1', 1, 1, 40, 125000, 12500, 25000), "
            "('2031/03', '0002', 'P2', 1, 1, 10, 50000, 5000, 24000)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY) VALUES "
            "('2031/03', 'P1', '0002', 1, 1, 'M', 40, 5.00), ('2031/03', 'P1', '0002', 1, 1, 'S', 0, 0.50), "
            "('2031/03', 'P2', '0002', 1, 1, 'M', 10, 2.08)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY, "
            "CLAIM_TAX) VALUES ('2031/03', 'P1', '0002', 1, 1, '1', '2031/03/10', 60000, 6000, 1000, 100), "
            "('2031/03', 'P1', '0002', 1, 1, '1', '2031/03/04', 20000, 2000, 0, 0), "
            "('2031/02', 'P1', '0002', 1, 1, '1', '2031/03/10', 62500, 6250, 0, 0), "
            "('2031/03', 'P2', '0002', 1, 1, '1', '2031/03/11', 10000, 1000, 0, 0)",
            "INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, CHUL_YYMM, YYYYMM, COM_CODE, PO_NO, ASK_AMT, ASK_VAT, PAY_AMT, "
            "PAY_VAT, PAY_DATE) VALUES ('C', '000001', 'A1', '2031/03/02', '2031/03', '2031/03', '0002', 'P1', 20000, 2000, 20000, 2000, "
            "'2031/03/10')",
            "INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES "
            "('2031/03', '0002', 'P1', 1, 2, 4000, 8000, 800)",
            "INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) VALUES "
            "('2031/03', 'P1', '0002', 1, '2031/03/09', 4000, 400)",
        }));
    }
    using Set = std::initializer_list<std::pair<int, const char*>>;
    static QStringList values(int n, QStringList first, Set set)
    {
        first.resize(n);
        for (const auto& [i, value] : set) first[i] = QString::fromUtf8(value);
        return first;
    }
    QStringList rows(const char* procedure, const QStringList& v, const QStringList& columns)
    {
        QStringList out;
        const std::string sql = summarytest::fnSourceCall(procedure, v).toStdString();
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql, {})) out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive);
        return out;
    }
};

const QStringList kDepositColumns = {"INCOME_DATE", "YYYYMM", "PO_NO", "TG_CODE", "ITEM_KIND", "INCOME_AMT", "INCOME_VAT", "CLAIM_AMT"};
const QStringList kBillingColumns = {"PO_NO",   "TG_CODE",   "ITEM_KIND",  "ASK_KG",     "ASK_AMT",
                                     "ASK_VAT", "DEP_DAY",   "DEP_MONTH",  "DEP_TODATE", "OUTSTANDING"};

TEST_F(BillingDeposit, TheDepositsOfAPeriod)
{
    // indexes: 0 from, 1 to, 2 kind, 3 VAT, 4 currency, 5 scope, 6 work kind, 7 customer, 8 PO,
    // 9 progress, 10 sales team, 11 buyer, 12 buyer team, 13 item class, 14 headquarters
    const auto v = [](Set set) { return values(17, {kDay, kDay, "", "", "1", "3"}, set); };
    const QString feb = "2031/03/10|2031/02|P1|G1|1|62500|6250|0", mar = "2031/03/10|2031/03|P1|G1|1|60000|6000|1000",
                  truck = "2031/03/10|2031/03|P1||3|20000|2000|0";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"every kind on the day, without VAT", v({}), {feb, mar, truck}},
        {"with VAT: each amount and claim with its own", v({{3, "1"}}),
         {"2031/03/10|2031/02|P1|G1|1|68750|6250|0", "2031/03/10|2031/03|P1|G1|1|66000|6000|1100", "2031/03/10|2031/03|P1||3|22000|2000|0"}},
        {"the knitting fees", v({{2, "1"}}), {feb, mar}},
        {"the stock money of the month to the day", v({{0, "2031/03/01"}, {2, "2"}}), {"2031/03/09|2031/03|P1|G1|4|4000|400|0"}},
        {"the transport fees", v({{2, "3"}}), {truck}},
        {"a period: the deposit on 03/04 too", v({{0, "2031/03/04"}, {2, "1"}}),
         {"2031/03/04|2031/03|P1|G1|1|20000|2000|0", feb, mar}},
        {"dollars: the knitting fees at their round's rate, to the cent", v({{4, "2"}}),
         {"2031/03/10|2031/02|P1|G1|1|2.50|0.25|0.00", "2031/03/10|2031/03|P1|G1|1|2.40|0.24|0.04"}},
        {"dollars with VAT: the sum converted once", v({{3, "1"}, {4, "2"}}),
         {"2031/03/10|2031/02|P1|G1|1|2.75|0.25|0.00", "2031/03/10|2031/03|P1|G1|1|2.64|0.24|0.04"}},
        {"the main work: every kind of a style that is no sample order, its transport fee too", v({{6, "1"}}), {feb, mar, truck}},
        {"sample work: no sample order", v({{6, "2"}, {2, "1"}}), {}},
        {"another customer", v({{7, "0005"}}), {}},
        {"one headquarters", v({{14, "007"}}), {feb, mar, truck}},
        {"an item class", v({{13, "G2"}}), {}},
        {"a sales team", v({{10, "2021"}, {2, "1"}}), {feb, mar}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows("EXEC KNTQ08_DEPOSIT_DAY", c.v, kDepositColumns), c.expected) << c.what;
    // a kind it lacks, and a dong deposit against a round formed without a rate, fail the call
    EXPECT_ANY_THROW(rows("EXEC KNTQ08_DEPOSIT_DAY", v({{2, "9"}}), kDepositColumns));
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK SET EX_RATE = 0 WHERE YYYYMM = '2031/02'"));
    EXPECT_ANY_THROW(rows("EXEC KNTQ08_DEPOSIT_DAY", v({{4, "2"}}), kDepositColumns));
    EXPECT_EQ(rows("EXEC KNTQ08_DEPOSIT_DAY", v({{2, "1"}}), kDepositColumns), QStringList({feb, mar})) << "dong needs no rate";
}

TEST_F(BillingDeposit, TheBilledItemsOfTheMonthAgainstWhatCameIn)
{
    // indexes: 0 date, 1 currency, 2 scope, 3 work kind, 4 customer, 5 PO, 6 progress, 7 sales
    // team, 8 buyer, 9 buyer team, 10 item class, 11 headquarters, 12 division, 13 team
    const auto v = [](Set set) { return values(14, {kDay, "1", "3"}, set); };
    // P1's fees: 60,000 on the day, 80,000 in the month, outstanding 125,000 - 80,000 - 1,000 claimed
    const QString fees = "P1|G1|1|40.00|125000|12500|60000|80000|80000|44000", truck = "P1||3|0.00|20000|2000|20000|20000|20000|0",
                  stock = "P1|G1|4|2.00|8000|800|0|4000|4000|4000", p2 = "P2|G2|1|10.00|50000|5000|0|0|0|50000";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"every item of March in dong", v({}), {truck, fees, stock, p2}},
        {"the day before: nothing on the day, the month to it", v({{0, "2031/03/09"}}),
         {"P1||3|0.00|20000|2000|0|0|0|20000", "P1|G1|1|40.00|125000|12500|0|20000|20000|105000",
          "P1|G1|4|2.00|8000|800|4000|4000|4000|4000", p2}},
        {"one style", v({{4, "0002"}, {5, "P2"}}), {p2}},
        {"one item class", v({{10, "G2"}}), {p2}},
        {"the team of P1", v({{11, "007"}, {12, "004"}, {13, "012"}}), {truck, fees, stock}},
        {"dollars: the knitting fees of the dollar ledger, its deposits at the round's rate", v({{1, "2"}}),
         {"P1|G1|1|40.00|5.50|0.00|2.40|3.20|3.20|2.26", "P2|G2|1|10.00|2.08|0.00|0.00|0.00|0.00|2.08"}},
        {"February: its own month alone", v({{0, "2031/02/28"}}), {"P1|G1|1|20.00|62500|6250|0|0|0|62500"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows("EXEC KNTQ08_BILLING_DAY", c.v, kBillingColumns), c.expected) << c.what;
    EXPECT_ANY_THROW(rows("EXEC KNTQ08_BILLING_DAY", v({{0, "2031/02/30"}}), kBillingColumns));
}

// A deposit kept under the other make kind than its style's note gives (an advance, MAKE_GUBN "2",
// on P1, whose style is no 대납 one) is money that came in on the day, so the day's deposits list it
// as the deposit status does; against the billed items it is the receivables' rule that decides, so
// the billing source leaves it out of the day's and the month's deposits as of the deposits to date.
TEST_F(BillingDeposit, ADepositOfTheOtherMakeKindCountsAsTheReceivablesCountIt)
{
    ASSERT_TRUE(execEach({"INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, "
                          "INCOME_TAX, CLAIM_MONEY, CLAIM_TAX) VALUES ('2031/03', 'P1', '0002', 1, 1, '2', '2031/03/10', 7000, 700, 0, 0)"}));
    EXPECT_EQ(rows("EXEC KNTQ08_DEPOSIT_DAY", values(17, {kDay, kDay, "1", "", "1", "3"}, {}), kDepositColumns),
              (QStringList{"2031/03/10|2031/02|P1|G1|1|62500|6250|0", "2031/03/10|2031/03|P1|G1|1|60000|6000|1000",
                           "2031/03/10|2031/03|P1|G1|1|7000|700|0"}));
    for (const char* day : {"2031/03/10", "2031/03/31"}) {
        SCOPED_TRACE(day);
        const QStringList billed =
            rows("EXEC KNTQ08_BILLING_DAY", values(14, {day, "1", "3", "", "0002", "P1", "", "", "", "", "G1"}, {}), kBillingColumns);
        EXPECT_EQ(billed, (QStringList{"P1|G1|1|40.00|125000|12500|" + QString(day == kDay ? "60000" : "0") + "|80000|80000|44000",
                                       "P1|G1|4|2.00|8000|800|0|4000|4000|4000"}));
    }
}

// One rule each: the outstanding and the deposits to the day are the receivables', the billed the
// billing day's, for the same items and day.
TEST_F(BillingDeposit, TheSameFiguresAsTheReceivablesAndTheBillingDay)
{
    for (const char* day : {"2031/03/04", "2031/03/10", "2031/03/31"}) {
        SCOPED_TRACE(day);
        std::map<QString, std::pair<double, double>> receivable; // PO|kind: deposited, outstanding of March
        QStringList r = {day, "", "", "", "", "", "", "", "", "", "", "", "6", "2", ""};
        for (const QString& row : rows("EXEC KNTQ08_RECEIVABLE", r, {"YYYYMM", "PO_NO", "ITEM_KIND", "DEPOSITED", "OUTSTANDING"})) {
            const QStringList f = row.split('|');
            if (f[0] != "2031/03") continue;
            auto& [deposited, outstanding] = receivable[f[1] + '|' + f[2]];
            deposited += f[3].toDouble(), outstanding += f[4].toDouble();
        }
        std::map<QString, std::pair<double, double>> ours;
        std::map<QString, std::array<double, 3>> billed;
        for (const QString& row : rows("EXEC KNTQ08_BILLING_DAY", values(14, {day, "1", "3"}, {}),
                                       {"PO_NO", "ITEM_KIND", "DEP_TODATE", "OUTSTANDING", "ASK_KG", "ASK_AMT", "ASK_VAT"})) {
            const QStringList f = row.split('|');
            ours[f[0] + '|' + f[1]] = {f[2].toDouble(), f[3].toDouble()};
            billed[f[0] + '|' + f[1]] = {f[4].toDouble(), f[5].toDouble(), f[6].toDouble()};
        }
        EXPECT_EQ(ours, receivable);
        // the billing day's items: "1" 편직, "2" 운송, "4" 기타, by round; its day's month the same
        std::map<QString, std::array<double, 3>> billingDay;
        for (const auto& [code, kind] : {std::pair{"1", "1"}, std::pair{"2", "3"}, std::pair{"4", "4"}}) {
            QStringList b(14);
            b[0] = day, b[13] = code;
            for (const QString& row : rows("EXEC KNTQ0960_BILLING_DAY", b, {"PO_NO", "ASK_KG", "ASK_MONEY", "ASK_TAX"})) {
                const QStringList f = row.split('|');
                if (f[1].toDouble() == 0 && f[2].toDouble() == 0 && f[3].toDouble() == 0) continue;
                auto& s = billingDay[f[0] + '|' + kind];
                for (int i = 0; i < 3; ++i) s[i] += f[i + 1].toDouble();
            }
        }
        EXPECT_EQ(billed, billingDay);
    }
}

// The receivables of `args` (a date, item by item) read narrowed to the date's month and whole:
// the narrowed read's rows and the whole read's rows of that month, each to the whole read's
// columns; the narrowed read has those columns and the day's and the month's deposits after them.
std::pair<QStringList, QStringList> fnReceivablesBothWays(const std::vector<db::Value>& args)
{
    // the first `columns` of the rows of `month` ("" every row)
    const auto texts = [](const db::ResultSet& rs, const QString& month, int columns) {
        QStringList out;
        int m = -1;
        for (int c = 0; c < rs.columnCount(); ++c)
            if (rs.columnName(c) == "YYYYMM") m = c;
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            if (!month.isEmpty() && rs.text(r, m).trimmed() != month) continue;
            QStringList cells;
            for (int c = 0; c < columns; ++c) cells << rs.text(r, c).trimmed();
            out << cells.join('|');
        }
        return out;
    };
    db::Connection& c = *gobjConnHolder->Connection();
    db::ProcedureContext whole(c, args), month(c, args);
    finance::fnReceivables(whole, false);
    finance::fnReceivables(month, true);
    if (whole.results().size() != 1 || month.results().size() != 1) {
        ADD_FAILURE() << "a read gave no single result";
        return {};
    }
    const db::ResultSet &one = month.results().front(), &all = whole.results().front();
    std::vector<std::string> names = all.columnNames();
    names.insert(names.end(), {"DEPOSITED_DAY", "DEPOSITED_MONTH"});
    EXPECT_EQ(one.columnNames(), names);
    return {texts(one, {}, all.columnCount()), texts(all, QString::fromStdString(db::valueToText(args.front())).left(7), all.columnCount())};
}

// The receivables read narrowed to the date's month (what the billing source reads) gives that
// month's rows of the whole read, column for column, the earlier months left out, and two columns
// more (the deposits on the day and in the month): on a day of February and of March and on March's
// last day, VAT together, without and apart.
TEST_F(BillingDeposit, TheReceivablesOfOneMonthAreTheWholeReadsRowsOfThatMonth)
{
    for (const char* day : {"2031/02/20", "2031/03/04", "2031/03/10", "2031/03/31"})
        for (const char* vat : {"1", "0", "2"}) {
            SCOPED_TRACE(std::string(day) + " VAT " + vat);
            const auto [narrowed, ofMonth] =
                fnReceivablesBothWays({std::string(day), "", "", "", "", "", "", "", "", "", "", "", "6", std::string(vat), ""});
            EXPECT_FALSE(narrowed.isEmpty());
            EXPECT_EQ(narrowed, ofMonth);
        }
}

// The narrowed read takes the styles, worksheets and names of the month's items alone: with O'NEIL's
// P3 billed (and its fee paid) in February only, with its terms, headquarters and worksheet, and 401
// more styles of AAA billed a transport fee each in March (more codes than one statement takes), it
// still gives the whole read's rows of the month, whatever the item kind, customer and VAT.
TEST_F(BillingDeposit, TheNarrowedReceivablesReadNoMoreThanTheMonthsItemsNeed)
{
    QStringList styles, fees;
    for (int n = 1; n <= 401; ++n) {
        const QString po = QStringLiteral("Q%1").arg(n, 3, 10, QLatin1Char('0'));
        styles << QStringLiteral("('0002', '%1', 'S-%1', '007')").arg(po);
        fees << QStringLiteral("('C', '%1', 'A2', '2031/03/03', '2031/03', '2031/03', '0002', '%2', %3, 100, %3, 100, '2031/03/%4')")
                    .arg(n, 6, 10, QLatin1Char('0')).arg(po).arg(1000 + n).arg(n % 2 ? QStringLiteral("10") : QStringLiteral("05"));
    }
    ASSERT_TRUE(execEach({
        "INSERT INTO TSL151 (CUST_CODE, GEUL_DGU, GEUL_D) VALUES ('0002', '1', '10'), ('0005', '2', '15')",
        "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0005', '009', 'O''NEIL 본부')",
        "UPDATE MK_JSTYLE SET DEPT_CODE = '009' WHERE PO_NO = 'P3'",
        "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX, EX_RATE) VALUES "
        "('2031/02', '0005', 'P3', 1, 1, 5, 30000, 3000, 25000)",
        "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY, "
        "CLAIM_TAX) VALUES ('2031/02', 'P3', '0005', 1, 1, '1', '2031/02/20', 10000, 1000, 0, 0)",
        "INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, CHUL_YYMM, YYYYMM, COM_CODE, PO_NO, ASK_AMT, ASK_VAT, PAY_AMT, "
        "PAY_VAT, PAY_DATE) VALUES ('C', '000002', 'A1', '2031/02/02', '2031/02', '2031/02', '0005', 'P3', 7000, 700, 7000, 700, '2031/02/20')",
    }));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE) VALUES " + styles.join(", ")));
    ASSERT_TRUE(exec("INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, CHUL_YYMM, YYYYMM, COM_CODE, PO_NO, ASK_AMT, ASK_VAT, "
                     "PAY_AMT, PAY_VAT, PAY_DATE) VALUES "
                     + fees.join(", ")));
    // every item (level 6): a level above sums the months together, and the whole read's rows of one month are then not apart
    const struct {
        const char *day, *customer, *kind, *vat;
        std::size_t rows; // of the narrowed read
    } cases[] = {
        {"2031/02/20", "", "", "2", 3},      // P1's and P3's fees, P3's transport fee
        {"2031/02/20", "0005", "", "1", 2},  // one customer, the other's styles left out
        {"2031/02/20", "", "3", "1", 1},     // the transport fees
        {"2031/03/10", "", "", "2", 405},    // P1's, P2's fees, stock money, the 402 transport fees
        {"2031/03/10", "0002", "1", "0", 2}, // the knitting fees alone: no transport fee's style read
        {"2031/03/10", "0005", "", "1", 0},  // a customer billed nothing in the month
        {"2031/03/31", "", "3", "2", 402},   // the transport fees of the month's last day
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.day) + " customer " + k.customer + " kind " + k.kind + " VAT " + k.vat);
        const auto [narrowed, ofMonth] = fnReceivablesBothWays(
            {std::string(k.day), std::string(k.customer), "", "", "", "", "", std::string(k.kind), "", "", "", "", "6", std::string(k.vat), ""});
        EXPECT_EQ(narrowed.size(), k.rows);
        EXPECT_EQ(narrowed, ofMonth);
        // the names, terms and style facts were found: every row names its customer, and P3 its headquarters and due date
        for (const QString& row : narrowed) {
            EXPECT_FALSE(row.section('|', 1, 1).isEmpty()) << row.toStdString();
            if (row.section('|', 8, 8) == "P3") {
                EXPECT_TRUE(row.startsWith("0005|O'NEIL|009|O'NEIL 본부|") && row.section('|', 15, 15) == "2031/04/15") << row.toStdString();
            }
            if (row.section('|', 8, 8) == "Q401") { EXPECT_TRUE(row.contains("|S-Q401|")) << row.toStdString(); }
        }
    }
}

// The fourteen reports on the fixture: each family's lines by level, the groups and details, the
// measures and currencies.
TEST_F(BillingDeposit, TheFourteenPages)
{
    const summarytest::ScopeLevels l;
    const reports::OrgLevelInput* levels[] = {&l.all, &l.one, &l.hq, &l.part, &l.team, &l.styles};
    // the billing: each position once, the level's digit at 15 and the codes at 16-18
    const auto billing = [&](const reports::OrgLevelInput& in, Set set) {
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        QStringList v = {kDay, "3", "", "", in.customerCode, in.poNo, "", "1", "1", "1", "", "", "", "1", QString::number(reports::fnOrgLevelDigit(in)),
                         codes.dept, codes.part, codes.team};
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (int i = 0; i < v.size(); ++i) out << std::pair{i + 1, v[i]};
        return out;
    };
    const auto billingPage = [&](const char* id, const QList<std::pair<int, QString>>& positions, const char* job, QStringList texts) {
        const QString pages = financetest::fnRenderGolden(
            id, positions,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'AAA'"}, {"STYLE", "''"}, {"JOB_GUBUN", job},
             {"T_SNAME", "'공장명 : 베트남 (주)해솔섬유'"}},
            QStringLiteral("tests/reports/summary/golden/") + id);
        for (const QString& t : texts) EXPECT_TRUE(pages.contains(t)) << id << ": " << t.toStdString();
    };
    // each cell whole: the billed kilograms to the hundredth, the dong whole beside them, the dollars to the cent
    billingPage("KNTQ08C4_26_NEW_1", billing(*levels[0], {}), "'1'", {"일 입금 청구 현황", "AAA", "\"52.00\"", "\"80,000\"", "합      계", "공장명 : 베트남 (주)해솔섬유"});
    billingPage("KNTQ08C4_26_NEW_2", billing(*levels[1], {}), "''", {"니트본부", "\"153,000\"", "\"80,000\"", "\"98,000\""});
    billingPage("KNTQ08C4_26_NEW_3", billing(*levels[2], {{8, ""}}), "''", {"수출사업부", "ST-1", "수출사업부 소계", "\"48,000\""});
    billingPage("KNTQ08C4_26_NEW_4", billing(*levels[3], {}), "''", {"1팀", "\"153,000\""});
    billingPage("KNTQ08C4_26_NEW_5", billing(*levels[4], {{10, ""}}), "''", {"영업팀 : 영업1팀", "ST-1", "\"104,000\""});
    billingPage("KNTQ08C4_26_NEW_6", billing(*levels[5], {{14, ""}}), "''", {"ST-2", "\"2.08\"", "(청구 금액 / USD)"});
    billingPage("KNTQ08C4_26_TG_NEW", billing(*levels[5], {{9, "2"}}), "'1'", {"품목별 일 입금 청구 현황", "싱글 계", "ST-1", "\"42.00\""});
    billingPage("KNTQ08C4_26_NEW", billing(*levels[5], {{9, ""}}), "''", {"영업팀별 일 입금 청구 현황", "ST-2", "\"50,000\""});

    // the deposits: the scope run's positions with the kind, VAT and VND at 15-17
    const auto deposit = [&](const reports::OrgLevelInput& in, Set set) {
        return summarytest::fnScopePositions({kDay, "3", "", in.customerCode, in.poNo, "", "", "1", "1", "1", "", "", "", "", "", "", "1"}, set,
                                             reports::fnScopeForm("KNTQ08HB_3")->levels, in);
    };
    summarytest::sbCheckGoldenPages({
        {"KNTQ08HB_3_1", deposit(*levels[0], {}), {"일 입금 결제금 현황", "AAA", "142,500.00", "20,000.00", "합      계"}},
        {"KNTQ08HB_3_2", deposit(*levels[1], {{16, "1"}}), {"니트본부", "156,750.00", "(부가세 포함 / VND)"}},
        {"KNTQ08HB_3_3", deposit(*levels[2], {{15, "1"}, {8, ""}}), {"수출사업부", "ST-1", "122,500.00"}},
        {"KNTQ08HB_3_4", deposit(*levels[3], {{15, "3"}}), {"1팀", "20,000.00"}},
        {"KNTQ08HB_3_5", deposit(*levels[4], {{10, ""}, {17, ""}}), {"ST-1", "4.90", "(부가세 별도 / USD)"}},
        {"KNTQ08HB_3_6", deposit(*levels[5], {{9, "3"}}), {"싱글 계", "ST-1", "122,500.00", "142,500.00"}},
        }, "'기준일 : 2031년 03월 10일'");
}

// The invoice panel's deposit families on the fixture, the positions as its buttons fill them: 8
// "1" by customer, 9 "" the box, 13 the level, 6/14/15 the unit codes, the payment's 16 the month
// flag. P1's March fees came in twice, 20,000 on 03/04 and 60,000 on the day: the day's billing
// files show the one (with the day's 20,000 transport fee, 80,000), the month's both and the stock
// money of 03/09 (104,000); the payment's month adds 03/04 and 03/09 to the day's 142,500, not
// P2's 03/11.
TEST_F(BillingDeposit, TheInvoicePanelsTwentyFourPages)
{
    const summarytest::ScopeLevels l;
    const reports::OrgLevelInput* levels[] = {&l.all, &l.one, &l.hq, &l.part, &l.team};
    const auto positions = [&](const reports::OrgLevelInput* in, bool payment, Set set) {
        QString level = "6", dept, part, team, customer, po;
        if (in) {
            const reports::OrgCodes codes = reports::fnOrgCodes(*in);
            level = QString::number(reports::fnOrgLevelDigit(*in)), dept = codes.dept, part = codes.part, team = codes.team;
            customer = in->customerCode, po = in->poNo;
        }
        QStringList v = {kDay, "3", "", customer, po, dept, "", in ? "1" : "", "1", "", "", "", level, part, team};
        if (payment) v << "0";
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (int i = 0; i < v.size(); ++i) out << std::pair{i + 1, v[i]};
        return out;
    };
    const auto page = [&](const QString& id, const QList<std::pair<int, QString>>& v, const QStringList& texts) {
        const QString pages = financetest::fnRenderGolden(
            id, v, {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'AAA'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"}},
            QStringLiteral("tests/reports/summary/golden/") + id);
        for (const QString& t : texts) EXPECT_TRUE(pages.contains(t)) << id.toStdString() << ": " << t.toStdString();
        return pages;
    };
    for (int lv = 0; lv < 5; ++lv) {
        const QString n = QString::number(lv + 1);
        const QStringList heads = {"거래처", "니트본부", "수출사업부", "1팀", "ST-1"};
        // billing: P1's March round billed 125,000, 60,000 of it in on the day, 80,000 to the day
        page("KNTQ08H8_2_NEW_" + n, positions(levels[lv], false, {}), {"일일 입금 청구 현황", "당일 입금", "80,000", heads[lv], "합      계"});
        page("KNTQ08H8_2_NEW_" + n + "_MON", positions(levels[lv], false, {}), {"(월 누계)", "당월 입금", "104,000"});
        // payment: the day's 60,000 fees, 62,500 against February, the 20,000 transport fee
        page("KNTQ08H8_NEW_" + n, positions(levels[lv], true, {}), {"일일 입금 결제 현황", "122,500", "20,000", "142,500"});
        page("KNTQ08H8_NEW_" + n + "_MON", positions(levels[lv], true, {{16, "1"}}), {"(월 누계)", "4,000", "166,500"});
    }
    page("KNTQ08H8_2_NEW", positions(nullptr, false, {}), {"영업팀별 일일 입금 청구 현황", "영업1팀", "ST-2"});
    page("KNTQ08H8_2_TEAM_NEW", positions(nullptr, false, {{9, ""}}), {"영업팀 : 영업1팀", "AAA 계", "ST-1"});
    page("KNTQ08H8_NEW", positions(nullptr, true, {}), {"영업팀별 일일 입금 결제 현황", "영업1팀", "142,500"});
    page("KNTQ08H8_TEAM_NEW", positions(nullptr, true, {{9, ""}}), {"영업팀 : 영업1팀", "AAA 계", "1,000"});
}

} // namespace billingdeposittest
