// The billing figures of a day on a small fixture, worked out by hand, and the billing
// instruction family rendered on it.
#include <cmath>

#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "reports/source_rows.h"

namespace billingdaytest {

const QString kDay = "2031/03/10";

// On the style requirement orders (day 2031/03/10; P1 round 1 ordered 240 kg and shipped 90 in
// March, its round 2 without an order day shipping 60, P2 ordered 80 and shipped 50 in March, P3
// of O'NEIL ordered 70 and shipped 10): P2 also shipped 10 kg in February. The cut-off of
// 2031/02/28 leaves 12.5 kg of P1 unbilled and 8 kg of P2 written off as free; an older cut-off and
// one within March are not the month's carried items. P1 was billed 20 kg in February and 40 in
// March (dong and dollars, the dollars of two kinds), 5 kg in December of the year before.
class BillingDay : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2031/02', 'A1', '000009', 1, 'P2', '0002', 1, 1, 1, '', '0010', '2031/02/20', 'H0', 1, 10)",
            "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, ASK_GUBN) VALUES "
            "('2031/01/31', '2031/01', '0002', 'P1', 1, 1, 99, NULL), ('2031/02/28', '2031/02', '0002', 'P1', 1, 1, 12.5, NULL), "
            "('2031/02/28', '2031/02', '0002', 'P2', 1, 1, 8, '1'), ('2031/03/05', '2031/03', '0002', 'P1', 1, 1, 7, NULL)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2030/12', '0002', 'P1', 1, 1, 5, 15625, 1563), ('2031/02', '0002', 'P1', 1, 1, 20, 62500, 6250), "
            "('2031/03', '0002', 'P1', 1, 1, 40, 125000, 12500)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY) VALUES "
            "('2031/02', 'P1', '0002', 1, 1, 'M', 20, 62.50), ('2031/03', 'P1', '0002', 1, 1, 'M', 40, 125.00), "
            "('2031/03', 'P1', '0002', 1, 1, 'S', 0, 10.50)",
        }));
    }
    // the 14 values: the day, then `set` by index (0-based)
    static QStringList values(std::initializer_list<std::pair<int, const char*>> set = {})
    {
        QStringList v(14);
        v[0] = kDay;
        for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
        return v;
    }
    QStringList rows(const QStringList& v, const QStringList& columns)
    {
        QStringList quoted;
        for (const QString& s : v) quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
        QStringList out;
        const std::string sql = ("EXEC KNTQ0960_BILLING_DAY " + quoted.join(", ")).toStdString();
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql, {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& value) {
                       return c.endsWith(QLatin1String("_KG")) || c.startsWith(QLatin1String("ASK_")) ? QString::number(std::round(value.toDouble() * 100) / 100)
                                                                                                     : value;
                   });
        return out;
    }
};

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

// The billing instruction's lines at each level and by sales team, on the same day.
TEST_F(BillingDay, TheInstructionPages)
{
    ASSERT_TRUE(customerUnits());
    ASSERT_TRUE(execEach({
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
    }));
    // positions 1 to 17 as the button sends them, `set` over them
    const auto positions = [](std::initializer_list<std::pair<int, const char*>> set) {
        QStringList v = {kDay, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "1", "", "", ""};
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (int i = 0; i < v.size(); ++i) out << std::pair{i + 1, v[i]};
        return out;
    };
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

} // namespace billingdaytest
