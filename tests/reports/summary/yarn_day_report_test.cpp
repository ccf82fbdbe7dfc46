// The daily yarn receipt and input sources on a small fixture, figures worked out by hand, and the
// twelve reports of the family rendered on it.
#include <cmath>

#include "app/globals.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "reports/common/scope_run.h"
#include "reports/source_rows.h"
#include "reports/summary/yarn_day_report.h"
#include "reports/summary/summary_test_values.h"

namespace yarndaytest {

const QString kDay = "2031/03/10";

// On the fixture's orders (P1 and P2 of AAA, P3 of O'NEIL; P1 and P3 sold by team 2021, P2 by
// 2021 too, item classes G1, G2, G1): P1 under 니트본부 (007) / 수출사업부 (004) / 1팀 (012), P2 under
// 가먼트본부 (002). On the day P1 receives 10001 40 kg in 2 boxes (lot Y2, from spinner 0009) and
// 10002 30 kg in 2 (Y3, from 0010), P2 receives 10001 15 kg (Y1, 0009), a sample receipt of P1 5 kg;
// P1 had 100 kg the day before and returns 20 kg to the spinner on the day. P1 is issued 10001
// 12 kg (Y1) to machine M1 of 편직1과 and 10002 10 kg (Y3) to M2 of 편직2과 on the day, 30 kg the day
// before, and 5 kg comes back from the floor on the day.
class YarnDay : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(customerUnits());
        ASSERT_TRUE(execEach({
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1), ('G2', '양면', 2)",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('F1', '편직1과', 'Y'), ('F2', '편직2과', 'Y')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M1', '1-01', 'F1'), ('M2', '2-01', 'F2')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CTN 30S'), ('10002', 'CTN 40S')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('R1', '2031/03/09', 'P1', '0002', NULL), "
            "('R2', '2031/03/10', 'P1', '0002', NULL), ('R4', '2031/03/10', 'P2', '0002', ''), ('R5', '2031/03/10', 'P1', '0002', 'SM1')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, BOX_SUM) VALUES "
            "('R1', '2031/03/09', '10001', 1, 'Y1', '01', 'B1', '0009', 100, 5), "
            "('R2', '2031/03/10', '10001', 1, 'Y2', '01', 'B1', '0009', 40, 2), ('R2', '2031/03/10', '10002', 1, 'Y3', '02', 'B1', '0010', 30, 2), "
            "('R4', '2031/03/10', '10001', 1, 'Y1', '01', 'B1', '0009', 15, 1), ('R5', '2031/03/10', '10001', 1, 'Y9', '01', 'B1', '0009', 5, 1)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('S1', '2031/03/10', 'P1', '0002')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BOX_CNT, YARN_KG) VALUES "
            "('S1', '2031/03/10', '10001', 1, 'Y1', 1, 20)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I1', '2031/03/09', 'P1', '0002', '1', 1, 'M1'), ('I2', '2031/03/10', 'P1', '0002', '1', 1, 'M1')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) "
            "VALUES ('I1', '2031/03/09', 'P1', '0002', 'M1', '10001', 'Y1', '0009', 2, 30, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M1', '10001', 'Y1', '0009', 1, 12, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M2', '10002', 'Y3', '0010', 1, 10, '02', 'B1')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J1', '2031/03/10', 'P1', '0002', 1, 1, 'M1')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) VALUES "
            "('X-1', 'J1', '2031/03/10', 'I2', '2031/03/10', '10001', 'Y1', 5)",
        }));
    }
    // the 17 values: kind, the day as the period, then `set` by index from 3 (0-based)
    static QStringList values(const char* kind, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        return summarytest::fnSourceValues(17, kind, kDay, set);
    }
    static QString exec(const QStringList& v) { return summarytest::fnSourceCall("EXEC KNTQ08_YARN_DAY", v); }
    static QStringList rowsOf(db::ResultSet& rs, const QStringList& columns)
    {
        return reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
            return c == QLatin1String("YARN_KG") || c == QLatin1String("BOX_CNT") ? QString::number(std::round(v.toDouble() * 100) / 100) : v;
        });
    }
    QStringList rows(const QStringList& v, const QStringList& columns)
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(exec(v).toStdString(), {})) out << rowsOf(rs, columns);
        return out;
    }
};

const QStringList kColumns = {"KIND", "MOVE_DATE", "PO_NO", "YARN_CODE", "LOT_NO", "IPGO_NAME", "PLACE_NAME", "BOX_CNT", "YARN_KG"};

TEST_F(YarnDay, TheRowsOfTheDay)
{
    // indexes: 3 scope, 4 work kind, 5 customer, 6 PO, 7 progress, 8 sales team, 9 buyer, 10 buyer
    // team, 11 item class, 12 headquarters, 13 division, 14 team, 15 warehouse, 16 place
    const QString p1r = "R|2031/03/10|P1|10001|Y2|SHIPA||2|40", p1r2 = "R|2031/03/10|P1|10002|Y3|SHIPB||2|30",
                  p2r = "R|2031/03/10|P2|10001|Y1|SHIPA||1|15", sample = "R|2031/03/10|P1|10001|Y9|SHIPA||1|5";
    const QString i1 = "I|2031/03/10|P1|10001|Y1|SHIPA|1-01 편직1과|1|12", i2 = "I|2031/03/10|P1|10002|Y3|SHIPB|2-01 편직2과|1|10";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"receipts of the day, every work: no return, not the day before", values("R"), {p1r, sample, p1r2, p2r}},
        {"the styles' work only", values("R", {{4, "1"}}), {p1r, p1r2, p2r}},
        {"the samples only", values("R", {{4, "2"}}), {sample}},
        {"a period of two days", values("R", {{1, "2031/03/09"}, {4, "1"}}),
         {"R|2031/03/09|P1|10001|Y1|SHIPA||5|100", p1r, p1r2, p2r}},
        {"one headquarters", values("R", {{12, "002"}}), {p2r}},
        {"a division and team", values("R", {{4, "1"}, {13, "004"}, {14, "012"}}), {p1r, p1r2}},
        {"one style", values("R", {{4, "1"}, {5, "0002"}, {6, "P2"}}), {p2r}},
        {"an item class", values("R", {{11, "G2"}}), {p2r}},
        {"a sales team, buyer and team", values("R", {{4, "1"}, {8, "2021"}, {9, "B1"}, {10, "01"}}), {p1r, p1r2}},
        {"closed styles", values("R", {{7, "2"}}), {}},
        {"open styles", values("R", {{4, "1"}, {7, "1"}}), {p1r, p1r2, p2r}},
        {"a warehouse", values("R", {{15, "02"}}), {p1r2}},
        {"subcontract holds none", values("R", {{3, "2"}}), {}},
        {"issues to the machines: not the floor's return", values("I"), {i1, i2}},
        {"one machine", values("I", {{16, "M2"}}), {i2}},
        {"another customer", values("I", {{5, "0005"}}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v, kColumns), c.expected) << c.what;
    // a kind the source lacks is refused, not read as all moves
    EXPECT_ANY_THROW(gobjConnHolder->Connection()->run(exec(values("B")).toStdString(), {}));
}

// The report lines: each level sums the same day; the detail lines, the sales team above and the
// style's groups.
TEST_F(YarnDay, TheReportLinesAndTheTwelvePages)
{
    const auto positions = [](reports::OrgLevelInput in, std::initializer_list<std::pair<int, const char*>> set) {
        return summarytest::fnScopePositions({kDay, "3", "1", in.customerCode, in.poNo, "", "", "1", "1", "1", "", "", "", ""}, set,
                                             reports::kScopeForms[0].levels, in);
    };
    const summarytest::ScopeLevels l;
    const auto &all = l.all, &one = l.one, &hq = l.hq, &part = l.part, &team = l.team, &styles = l.styles;
    summarytest::sbCheckGoldenPages({
        {"KNTQ08C4_4_1", positions(all, {}), {"AAA", "85.0", "합      계"}},
        {"KNTQ08C4_4_2", positions(one, {}), {"AAA 계", "니트본부", "70.0", "가먼트본부", "15.0", "85.0"}},
        {"KNTQ08C4_4_3", positions(hq, {{8, ""}}), {"AAA 계", "수출사업부", "CTN 30S", "SHIPA", "수출사업부 소계", "70.0"}},
        {"KNTQ08C4_4_4", positions(part, {}), {"1팀", "70.0"}},
        {"KNTQ08C4_4_5", positions(team, {{10, ""}}), {"영업팀 : 영업1팀", "ST-1", "70.0"}},
        {"KNTQ08C4_4_6", positions(styles, {{8, ""}, {9, "3"}, {3, ""}}), {"싱글", "양면", "ST-1 소계", "Y9", "90.0"}},
        {"KNTQ08C4_5_1", positions(all, {}), {"투입부서", "AAA", "22.0"}},
        {"KNTQ08C4_5_2", positions(one, {}), {"니트본부", "22.0"}},
        {"KNTQ08C4_5_3", positions(hq, {}), {"수출사업부", "22.0"}},
        {"KNTQ08C4_5_4", positions(part, {}), {"1팀", "22.0"}},
        {"KNTQ08C4_5_5", positions(team, {}), {"ST-1", "22.0"}},
        {"KNTQ08C4_5_6", positions(styles, {{8, ""}, {9, "2"}}), {"영업1팀", "1-01 편직1과", "2-01 편직2과", "12.0", "10.0", "22.0"}},
        }, "'기준일 : 2031년 03월 10일'");
}

} // namespace yarndaytest
