// The billing figures of a day on a small fixture, worked out by hand, and the billing
// instruction family rendered on it.
#include "finance/status/billing_status.h"
#include "reports/billing/billing_day_fixture.h"

namespace billingdaytest {

const QStringList kKilograms = {"PO_NO", "WS_SERL", "STEP", "ORDER_KG", "SHIP_MONTH_KG", "SHIP_KG", "CARRIED_KG", "TO_BILL_KG"};
const QStringList kBilled = {"PO_NO", "STEP", "ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_US", "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR", "ASK_US_YEAR"};

TEST_F(BillingDay, WhatIsToBeBilledAndWhatWasBilled)
{
    // indexes: 1 scope, 2 work kind, 3 customer, 4 PO, 5 item class, 6 progress, 7 sales team,
    // 8 buyer, 9 buyer division, 10 headquarters, 11 division, 12 team, 13 item kind
    const QString p1 = "P1|1|1|240|90|90|12.5|102.5", p1r2 = "P1|1|2|0|60|60|0|60", p2 = "P2|1|1|80|50|60|0|50", p3 = "P3|1|1|70|10|10|0|10";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"every customer: carried from the latest cut-off before the month, the free items not", values(), {p1, p1r2, p2, p3}},
        {"one customer", values({{3, "0005"}}), {p3}},
        {"one style", values({{3, "0002"}, {4, "P2"}}), {p2}},
        {"an item class", values({{5, "G2"}}), {p2}},
        {"a buyer", values({{8, "B2"}}), {p2, p3}},
        {"a sales team", values({{7, "2022"}}), {p3}},
        {"closed styles", values({{6, "2"}}), {}},
        // the mill's own knitting: P1's 20 kg of the knitter KNITCO on the day are not its own
        {"the subcontractors' knitting", values({{1, "2"}}), {"P1|1|1|50|20|20|12.5|32.5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v, kKilograms), c.expected) << c.what;

    // billed as the ledgers hold it: the month and the year to it, not the year before
    EXPECT_EQ(rows(values({{4, "P1"}}), kBilled),
              QStringList({"P1|1|40|125000|12500|135.5|60|187500|18750|198", "P1|2|0|0|0|0|0|0|0|0"}));
    // 대체 has no billing of its own
    EXPECT_EQ(rows(values({{4, "P1"}, {13, "3"}}), kBilled), QStringList({"P1|1|0|0|0|0|0|0|0|0", "P1|2|0|0|0|0|0|0|0|0"}));
    // a month's billed sum is the dong ledger's of the customer and month
    double billed = 0;
    for (const QString& r : rows(values({{3, "0002"}}), {"ASK_MONEY"})) billed += r.toDouble();
    EXPECT_EQ(billed, one("SELECT SUM(ASK_MONEY) FROM MK_MONTH_ASK WHERE COM_CODE = '0002' AND YYYYMM = '2031/03'").toDouble());
    // an item the source does not keep is refused, not read as every item
    EXPECT_ANY_THROW(gobjConnHolder->Connection()->run("EXEC KNTQ0960_BILLING_DAY '2031/03/10', '', '', '', '', '', '', '', '', '', '', '', '', '9'", {}));
}

// Each item billed from its own ledger by the receivables' item rule: the knitting of the dong and
// dollar ledgers, P1's truck fees (March 30,000 + 3,000 VAT on two documents, February 10,000 +
// 1,000) on the style's row of round 0, its stock money (March 2 kg, 8,000 + 800) on worksheet 1.
TEST_F(BillingDay, EachItemFromItsLedger)
{
    ASSERT_TRUE(billedItems());
    const QStringList columns = {"PO_NO", "WS_SERL", "STEP", "ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_US", "ASK_MONEY_YEAR", "ASK_TAX_YEAR"};
    const QString knitting = "P1|1|1|40|125000|12500|135.5|187500|18750", truck = "P1|0|0|0|30000|3000|0|40000|4000",
                  stock = "P1|1|0|2|8000|800|0|8000|800", round1 = "P1|1|1|0|0|0|0|0|0", round2 = "P1|1|2|0|0|0|0|0|0";
    const struct {
        const char* item;
        QStringList expected;
    } cases[] = {
        {"1", {knitting, round2}},
        {"2", {truck, round1, round2}},
        {"4", {stock, round1, round2}},
        {"", {truck, stock, knitting, round2}},
        // 대체 keeps no ledger: the rows stand without billed figures
        {"3", {round1, round2}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(values({{4, "P1"}, {13, c.item}}), columns), c.expected) << "item " << c.item;

    // by the work kind: P1's stock money is billed on its worksheet, no round, and is of the kind
    // of the worksheet's rounds (main work, "J")
    ASSERT_TRUE(execEach({"UPDATE MK_WS_STYLE SET SMP_GUBN = 'J' WHERE PO_NO = 'P1'"}));
    const struct {
        const char* workKind;
        QStringList expected;
    } kinds[] = {{"1", {stock, round1, round2}}, {"2", {}}};
    for (const auto& k : kinds) EXPECT_EQ(rows(values({{2, k.workKind}, {4, "P1"}, {13, "4"}}), columns), k.expected) << "work kind " << k.workKind;

    // a month's knitting billed of a customer is what the billing query KNTQ0708_2 shows of it
    finance::BillingStatusConditions bc;
    bc.fromMonth = "2031/03", bc.comCode = "0002";
    const finance::BillingStatusStatement st = finance::fnBillingStatusStatement(bc);
    data::Decimal shown;
    for (db::ResultSet& rs : gobjConnHolder->Connection()->run(st.sql.toStdString(), st.values))
        for (const QString& r : reportstest::fnSourceRows(rs, {"ASK_MONEY"}, Qt::CaseInsensitive)) shown += *data::Decimal::parse(r);
    data::Decimal billed;
    for (const QString& r : rows(values({{3, "0002"}, {13, "1"}}), {"ASK_MONEY"})) billed += *data::Decimal::parse(r);
    EXPECT_EQ(billed.text(0), shown.text(0));
    EXPECT_EQ(billed.text(0), "125000");
}

// The billing instruction's lines at each level and by sales team, on the same day.
TEST_F(BillingDay, TheInstructionPages)
{
    ASSERT_TRUE(customerUnits());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
    }));
    // positions 1 to 17 as the button sends them, `set` over them
    const auto positions = [](Set set) { return positionsOf({kDay, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "1", "", "", ""}, set); };
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        QStringList texts;
    } cases[] = {
        {"KNTQ08C4_2_1_NEW", positions({}), {"AAA", "O'NEIL", "390.0", "212.5", "합      계"}},
        {"KNTQ08C4_2_2_NEW", positions({{4, "0002"}, {14, "2"}}), {"AAA 계", "니트본부", "162.5", "가먼트본부", "50.0"}},
        {"KNTQ08C4_2_3_NEW", positions({{4, "0002"}, {14, "3"}, {15, "007"}}), {"수출사업부", "162.5"}},
        {"KNTQ08C4_2_4_NEW", positions({{4, "0002"}, {14, "4"}, {15, "007"}, {16, "004"}, {10, ""}}), {"영업팀 : 영업1팀", "1팀", "162.5"}},
        {"KNTQ08C4_2_5_NEW", positions({{4, "0002"}, {14, "5"}, {15, "007"}, {16, "004"}, {17, "012"}}), {"ST-1", "40.0"}},
        {"KNTQ08C4_2_6_NEW", positions({{14, "6"}, {8, ""}}), {"ST-1 소계", "ST-2", "ST'3", "102.5", "60.0"}},
        {"KNTQ08C4_2_ASK_NEW", positions({{9, ""}, {14, "6"}}), {"영업1팀 계", "영업2팀", "ST'3", "10.0"}},
    };
    for (const auto& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, c.values,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'AAA'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"},
             {"RPT_GUBUN", "'1'"}, {"RPT_GUBUN01", "'1'"}},
            QStringLiteral("tests/reports/billing/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

// The billing sales pages: AAA billed every item of P1 (the month 163,000 + 16,300, the year
// 235,500 + 23,550), O'NEIL 4,000 + 400 of P3 in March; P2 billed nothing and has no line.
TEST_F(BillingDay, TheSalesPages)
{
    ASSERT_TRUE(customerUnits() && billedItems());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
        "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', '싱글'), ('G2', '양면')",
        "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES ('2031/03', '0005', 'P3', 1, 1, 10, 4000, 400)",
    }));
    const auto positions = [](Set set) { return positionsOf({kDay, "3", "", "", "", "", "", "1", "", "", "", "6", "", "", ""}, set); };
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        QStringList texts, absent;
    } cases[] = {
        {"KNTQ0405_AMT_COM_NEW", positions({}), {"AAA", "163,000", "16,300", "179,300", "235,500", "O'NEIL", "4,400", "167,000"}, {"ST-2"}},
        {"KNTQ0405_AMT_STYLE_NEW", positions({{4, "0002"}, {5, "P1"}}), {"S/# : ST-1", "ST-1 계", "30,000", "125,000", "8,000", "163,000"}, {"O'NEIL"}},
        {"KNTQ0405_AMT_TG_NEW", positions({{8, "2"}}), {"싱글", "137,000", "4,000"}, {"양면"}},
        {"KNTQ0405_AMT_TEAM_NEW", positions({{8, ""}}), {"영업1팀", "영업2팀", "163,000", "4,000"}, {}},
    };
    for (const auto& c : cases)
        expectPages(c.id, c.values, {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"STYLE", "''"}}, c.id, c.texts, c.absent);
    // a file's lines it does not know are refused
    EXPECT_ANY_THROW(gobjConnHolder->Connection()->run("EXEC KNTQ0405_AMT_BILLING 'X', '2031/03/10', '', '', '', '', '', '', '1', '', '', '', '6', '', '', ''", {}));
}

// The billing stock pages: the stock money of P1 (March 2 kg, 8,000 + 800) and of P3 (January
// 3 kg, 12,000 + 1,200: the year's only); a truck fee and the knitting are no stock money.
TEST_F(BillingDay, TheStockPages)
{
    ASSERT_TRUE(customerUnits() && billedItems());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
        "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', '싱글'), ('G2', '양면')",
        "INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES "
        "('2031/01', '0005', 'P3', 1, 3, 4000, 12000, 1200)",
    }));
    const auto positions = [](Set set) { return positionsOf({kDay, "3", "", "", "", "", "", "1", "2", "1", "", "", "", "6", "", "", ""}, set); };
    const struct {
        const char* id;
        const char* job;
        QList<std::pair<int, QString>> values;
        QStringList texts, absent;
    } cases[] = {
        // kilograms to a tenth as the side-by-side form prints them, never a bare "2" beside a "75.8"
        {"KNTQ08C4_28_TG_NEW", "'1'", positions({}), {"수량 (kg)", "싱글", "\"2.0\"", "\"5.0\"", "합      계"}, {"양면", "125,000"}},
        {"KNTQ08C4_28_NEW", "''", positions({{9, "1"}}), {"금액 (VND)", "AAA", "\"8,000\"", "O'NEIL", "\"12,000\"", "\"20,000\""}, {"30,000"}},
        {"KNTQ08C4_28_NEW", "''", positions({{9, "1"}, {8, ""}, {10, ""}}), {"영업팀 : 영업1팀", "AAA 계", "ST-1", "ST'3"}, {"ST-2"}},
        {"KNTQ08C4_28_ALL_NEW", "'1'", positions({{9, ""}}), {"영업1팀", "영업2팀", "2.0", "8,000", "800", "3.0", "1,200"}, {}},
        {"KNTQ08C4_28_ALL_TG_NEW", "'1'", positions({}), {"싱글", "2.0", "5.0", "20,000", "2,000"}, {"양면"}},
    };
    int n = 0;
    for (const auto& c : cases)
        expectPages(c.id, c.values, {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"STYLE", "''"}, {"JOB_GUBUN", c.job}},
                    c.id + (n++ == 2 ? QStringLiteral("_DETAIL") : QString()), c.texts, c.absent);
}

// The unbilled pages: held at each customer's latest cut-off on or before the day, AAA's of
// 2031/03/05 (P1 7 kg, $21.88 at 25,001 of the basis VND: 547,022) and O'NEIL's of 2031/02/28
// (P3 4 kg, $12.35 at 24,003 of its basis VND_1: 296,437); AAA's older cut-off and the free
// items are not held.
TEST_F(BillingDay, TheUnbilledPages)
{
    ASSERT_TRUE(customerUnits());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
        "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', '싱글'), ('G2', '양면')",
        "UPDATE MK_NO_ASK SET NO_ASK_MONEY = 21.88 WHERE STD_DATE = '2031/03/05'",
        "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, NO_ASK_MONEY, ASK_GUBN) VALUES "
        "('2031/02/28', '2031/02', '0005', 'P3', 1, 1, 4, 12.35, NULL), ('2031/02/28', '2031/02', '0005', 'P3', 1, 2, 9, 30, '1')",
        "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0005', '5')",
        "INSERT INTO EX_RATE (STD_DATE, VND, VND_1) VALUES ('2031/03/31', 25001, 1), ('2031/02/28', 1, 24003)",
    }));
    const auto positions = [](Set set) { return positionsOf({kDay, "3", "", "", "", "", "", "1", "2", "1", "", "", "", "", "6", "", "", ""}, set); };
    const struct {
        const char* id;
        const char* job;
        QList<std::pair<int, QString>> values;
        const char* golden;
        QStringList texts, absent;
    } cases[] = {
        // kilograms to the hundredth they are held in, never a bare "14" beside a "14.32"; dong whole,
        // dollars to the cent
        {"KNTQ08C4_26_NOASK_TG_NEW", "'1'", positions({}), "KNTQ08C4_26_NOASK_TG_NEW", {"수량 (kg)", "싱글", "\"11.00\"", "공장명 : 베트남 (주)해솔섬유"}, {"양면", "13"}},
        {"KNTQ08C4_26_NOASK_NEW", "'1'", positions({{9, "1"}}), "KNTQ08C4_26_NOASK_NEW_KG", {"수량 (kg)", "업체별", "\"7.00\"", "\"4.00\"", "\"11.00\""}, {}},
        {"KNTQ08C4_26_NOASK_NEW", "''", positions({{9, "1"}, {14, "1"}}), "KNTQ08C4_26_NOASK_NEW", {"금액 (VND)", "\"547,022\"", "\"296,437\"", "\"843,459\""}, {}},
        {"KNTQ08C4_26_NOASK_NEW", "''", positions({{9, ""}, {8, ""}}), "KNTQ08C4_26_NOASK_NEW_TEAM", {"금액 (USD)", "영업1팀", "ST-1", "\"21.88\"", "영업2팀", "\"12.35\"", "\"34.23\""},
         {"547,022"}},
    };
    for (const auto& c : cases)
        expectPages(c.id, c.values,
                    {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"STYLE", "''"}, {"JOB_GUBUN", c.job}, {"T_SNAME", "'공장명 : 베트남 (주)해솔섬유'"}},
                    c.golden, c.texts, c.absent);
}

// The billing quantity pages: per item (편직 AAA 40 kg 125,000 and O'NEIL 10 kg 4,000 of March,
// 운송 AAA 30,000, 기타 AAA 2 kg 8,000), and one item per customer, style and round; 대체 prints
// its heading alone.
TEST_F(BillingDay, TheQuantityPages)
{
    ASSERT_TRUE(customerUnits() && billedItems());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
        "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES ('2031/03', '0005', 'P3', 1, 1, 10, 4000, 400)",
    }));
    const auto positions = [](Set set) { return positionsOf({kDay, "3", "", "", "", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""}, set); };
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        const char* golden;
        QStringList texts, absent;
    } cases[] = {
        {"KNTQ08C4_3_NEW", positions({}), "KNTQ08C4_3_NEW", {"청구항목 : 편직", "125,000", "4,000", "청구항목 : 운송", "30,000", "청구항목 : 기타", "8,000", "합      계"},
         {"대체", "ST-1"}},
        {"KNTQ08C4_3_NEW", positions({{9, ""}, {11, ""}}), "KNTQ08C4_3_NEW_DETAIL", {"영업팀 : 영업1팀", "AAA 소계", "ST-1", "ST'3", "영업2팀 계"}, {"ST-2"}},
        {"KNTQ08C4_3_DET_NEW", positions({{4, "1"}}), "KNTQ08C4_3_DET_NEW", {"AAA", "ST-1", "125,000", "187,500", "O'NEIL 계", "4,000"}, {"30,000", "8,000"}},
        {"KNTQ08C4_3_DET_NEW", positions({{4, "3"}}), "KNTQ08C4_3_DET_NEW_3", {"일 항목별 청구량 현황"}, {"AAA", "ST-1"}},
        {"KNTQ08C4_3_DET_NEW", positions({{4, "4"}, {10, ""}}), "KNTQ08C4_3_DET_NEW_4", {"영업1팀", "ST-1", "8,000"}, {"O'NEIL", "125,000"}},
    };
    for (const auto& c : cases)
        expectPages(c.id, c.values,
                    {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"COM_NAME", "''"}, {"STYLE", "''"}, {"RPT_GUBUN", "'1'"}}, c.golden,
                    c.texts, c.absent);
    // a file's lines or an item the source does not know are refused
    for (const char* call : {"EXEC KNTQ08C4_3_BILLING 'X', '2031/03/10', '', '', '', '', '', '', '', '', '1', '1', '1', '', '', '', '6', '', '', ''",
                             "EXEC KNTQ08C4_3_BILLING 'DET', '2031/03/10', '', '', '9', '', '', '', '', '1', '1', '1', '', '', '', '6', '', '', ''"})
        EXPECT_ANY_THROW(gobjConnHolder->Connection()->run(call, {})) << call;
}

} // namespace billingdaytest
