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
// 10002 30 kg in 2 (Y3, from 0010), P2 receives 10001 15 kg (Y1, 0009), AAA's sample order P9 (the
// style "샘플") a sample receipt of 5 kg;
// P1 had 100 kg the day before and returns 20 kg to the spinner on the day. P1 is issued 10001
// 12 kg (Y1) to machine M1 of 편직1과 and 10002 10 kg (Y3) to M2 of 편직2과 on the day, 30 kg the day
// before, and 5 kg comes back from the floor on the day, from machine M3 of department 20 (편직3과).
// A box of 8 kg (Y1) shipped to the subcontractor 0011 comes back into warehouse 01 on the day.
class YarnDay : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(customerUnits());
        ASSERT_TRUE(execEach({
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1), ('G2', '양면', 2)",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('F1', '편직1과', 'Y'), ('F2', '편직2과', 'Y'), ('20', '편직3과', 'Y')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M1', '1-01', 'F1'), ('M2', '2-01', 'F2'), ('M3', '3-01', '20')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0011', '외주편직', 'Y', 'Y')",
            "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) VALUES "
            "('000001', '2031/03/08', 'P1', '0002', 1, '0011', 0)",
            "INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL) VALUES ('BC1', '0002', 'P1', 1)",
            "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_KG, CHULGO_DATE, CG_CODE, "
            "WS_SERL) VALUES ('000001', '1', 'BC1', 'P1', '0002', '10001', 'Y1', '0009', 8, '2031/03/08', '01', 1), "
            "('000001', '5', 'BC1', 'P1', '0002', '10001', 'Y1', '0009', 8, '2031/03/10', '01', 1)",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CTN 30S'), ('10002', 'CTN 40S')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P9', '샘플', 'N')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('R1', '2031/03/09', 'P1', '0002', NULL), "
            "('R2', '2031/03/10', 'P1', '0002', NULL), ('R4', '2031/03/10', 'P2', '0002', ''), ('R5', '2031/03/10', 'P9', '0002', 'SM1')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, BOX_SUM) VALUES "
            "('R1', '2031/03/09', '10001', 1, 'Y1', '01', 'B1', '0009', 100, 5), "
            "('R2', '2031/03/10', '10001', 1, 'Y2', '01', 'B1', '0009', 40, 2), ('R2', '2031/03/10', '10002', 1, 'Y3', '02', 'B1', '0010', 30, 2), "
            "('R4', '2031/03/10', '10001', 1, 'Y1', '01', 'B1', '0009', 15, 1), ('R5', '2031/03/10', '10001', 1, 'Y9', '01', 'B1', '0009', 5, 1)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('S1', '2031/03/10', 'P1', '0002')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, IPGO_COM, CG_CODE, BOX_CNT, YARN_KG) VALUES "
            "('S1', '2031/03/10', '10001', 1, 'Y1', '0009', '01', 1, 20)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I1', '2031/03/09', 'P1', '0002', '1', 1, 'M1'), ('I2', '2031/03/10', 'P1', '0002', '1', 1, 'M1')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) "
            "VALUES ('I1', '2031/03/09', 'P1', '0002', 'M1', '10001', 'Y1', '0009', 2, 30, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M1', '10001', 'Y1', '0009', 1, 12, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M2', '10002', 'Y3', '0010', 1, 10, '02', 'B1')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J1', '2031/03/10', 'P1', '0002', 1, 1, 'M1')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, YARN_CODE, LOT_NO, MACH_CODE, CG_CODE, YARN_KG) VALUES "
            "('X-1', 'J1', '2031/03/10', 'I2', '2031/03/10', '10001', 'Y1', 'M3', '01', 5)",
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
                  p2r = "R|2031/03/10|P2|10001|Y1|SHIPA||1|15", sample = "R|2031/03/10|P9|10001|Y9|SHIPA||1|5";
    const QString i1 = "I|2031/03/10|P1|10001|Y1|SHIPA|1-01 편직1과|1|12", i2 = "I|2031/03/10|P1|10002|Y3|SHIPB|2-01 편직2과|1|10";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"receipts of the day, every work: no return, not the day before", values("R"), {p1r, p1r2, p2r, sample}},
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
    EXPECT_ANY_THROW(gobjConnHolder->Connection()->run(exec(values("X")).toStdString(), {}));
}

// The kinds of yarn back and returned: the return negative as the in-log keeps it, with its
// supplier; the floor's return with the machine and department it came back from; the box back
// from the subcontractor with the shipment's subcontractor; the warehouse and the day.
TEST_F(YarnDay, TheReturnsAndTheYarnBack)
{
    const QStringList columns = {"KIND", "MOVE_DATE", "PO_NO", "YARN_CODE", "LOT_NO", "IPGO_NAME", "PLACE_NAME", "FT_CODE", "CG_CODE", "BOX_CNT", "YARN_KG"};
    const QString ret = "B|2031/03/10|P1|10001|Y1|SHIPA|||01|-1|-20", floor = "F|2031/03/10|P1|10001|Y1||3-01 편직3과|20|01|1|5",
                  back = "S|2031/03/10|P1|10001|Y1|외주편직|||01|1|8";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"the supplier's return of the day, negative", values("B"), {ret}},
        {"the floor's return", values("F"), {floor}},
        {"the box back from the subcontractor", values("S"), {back}},
        {"another warehouse holds none of them", values("S", {{15, "02"}}), {}},
        {"the day before: the shipment is no re-receipt", values("S", {{1, "2031/03/08"}, {2, "2031/03/09"}}), {}},
        {"the floor's return at its machine", values("F", {{16, "M3"}}), {floor}},
        {"subcontract holds none", values("S", {{3, "2"}}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v, columns), c.expected) << c.what;
}

// The invoice panel's two families: the day's receipts beside the returns, and the floor's
// returns beside the subcontractors'; each level and grouping, the 22 pages.
TEST_F(YarnDay, TheInvoicePanelsYarnPages)
{
    const summarytest::ScopeLevels l;
    // A11: 6 warehouse, 7 grouping, 8 the sales-team box, 12 the level, 13-15 the units, 16 month, 17 end
    const auto receipts = [](const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set) {
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        QStringList v = {kDay, "3", "1", in.customerCode, "", "", "1", "1", "", "", "", QString::number(reports::fnOrgLevelDigit(in)),
                         codes.dept, codes.part, codes.team, "0", kDay};
        for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (const QString& x : v) out << std::pair{int(out.size()) + 1, x};
        return out;
    };
    // A77: 6 section, 7 warehouse, 8 grouping, 9 breakdown, 13 the level, 14-16 the units, 17 month
    const auto back = [](const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set) {
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        QStringList v = {kDay, "3", "1", in.customerCode, "", "", "", "4", "", "", "", "", QString::number(reports::fnOrgLevelDigit(in)),
                         codes.dept, codes.part, codes.team, "0"};
        for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (const QString& x : v) out << std::pair{int(out.size()) + 1, x};
        return out;
    };
    summarytest::sbCheckGoldenPages({
        // received 85 kg of the styles' work, 20 returned: 65 net
        {"KNTQ08A11_ALL_NEW_1", receipts(l.all, {}), {"원사 입고.반품 내역", "AAA", "85.0", "-20.0", "65.0", "합      계"}},
        {"KNTQ08A11_ALL_NEW_2", receipts(l.one, {}), {"니트본부", "50.0", "가먼트본부", "15.0"}},
        {"KNTQ08A11_ALL_NEW_3", receipts(l.hq, {{8, ""}}), {"영업팀 : 영업1팀", "수출사업부", "50.0"}},
        {"KNTQ08A11_ALL_NEW_4", receipts(l.part, {}), {"1팀", "50.0"}},
        {"KNTQ08A11_ALL_NEW_5", receipts(l.team, {}), {"ST-1", "70.0", "-20.0"}},
        // the month adds the day before's 100 kg
        {"KNTQ08A11_ALL_NEW_1_MON", receipts(l.all, {{16, "1"}}), {"185.0", "165.0"}},
        {"KNTQ08A11_ALL_NEW_2_MON", receipts(l.one, {{16, "1"}}), {"니트본부", "150.0"}},
        {"KNTQ08A11_ALL_NEW_3_MON", receipts(l.hq, {{16, "1"}}), {"수출사업부", "150.0"}},
        {"KNTQ08A11_ALL_NEW_4_MON", receipts(l.part, {{16, "1"}}), {"1팀", "150.0"}},
        {"KNTQ08A11_ALL_NEW_5_MON", receipts(l.team, {{16, "1"}}), {"ST-1", "170.0"}},
        // by warehouse over the two days to 17, a line per customer, style, yarn and lot
        {"KNTQ08A11_ALL_NEW", receipts(l.styles, {{1, "2031/03/09"}, {7, "2"}, {12, "6"}}), {"01", "Y1", "CTN 40S", "Y3", "02"}},
        // every customer: 5 kg from the floor, 8 kg from the subcontractor
        {"KNTQ08A77_ALL_NEW_1", back(l.all, {}), {"원사 투입반입, 출고반입 현황", "AAA", "5.0", "8.0", "13.0"}},
        {"KNTQ08A77_ALL_NEW_2", back(l.one, {}), {"니트본부", "13.0"}},
        {"KNTQ08A77_ALL_NEW_3", back(l.hq, {}), {"수출사업부", "13.0"}},
        {"KNTQ08A77_ALL_NEW_4", back(l.part, {}), {"1팀", "13.0"}},
        {"KNTQ08A77_ALL_NEW_5", back(l.team, {}), {"ST-1", "13.0"}},
        {"KNTQ08A77_ALL_NEW_1_MON", back(l.all, {{17, "1"}}), {"AAA", "13.0"}},
        {"KNTQ08A77_ALL_NEW_2_MON", back(l.one, {{17, "1"}}), {"니트본부", "13.0"}},
        {"KNTQ08A77_ALL_NEW_3_MON", back(l.hq, {{17, "1"}}), {"수출사업부", "13.0"}},
        {"KNTQ08A77_ALL_NEW_4_MON", back(l.part, {{17, "1"}}), {"1팀", "13.0"}},
        {"KNTQ08A77_ALL_NEW_5_MON", back(l.team, {{17, "1"}}), {"ST-1", "13.0"}},
        // where it had been issued: the floor's department and the subcontractor, by customer under the sales team
        {"KNTQ08A77_ALL_NEW", back(l.styles, {{8, "2"}, {9, "3"}}), {"편직3과", "외주편직", "영업팀 : 영업1팀", "AAA", "13.0"}},
        }, "'기준일 : 2031년 03월 10일'");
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
