// The daily fabric production and shipment sources on a small fixture, figures worked out by hand,
// and the twelve reports of the family rendered on it.
#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/common/scope_run.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/source_rows.h"
#include "reports/summary/summary_test_values.h"
#include "report/report.h"
#include "report/report_layout.h"

namespace fabricdaytest {

const QString kDay = "2031/03/10";

// The production control's orders (P7 of AAA at 12,345.675 dong a kilogram, knitted 120 kg in 5
// rolls on the day and 300 on 03/05, shipped 250 on 03/06, 20 returned on 03/09; P8 of BBB at 2
// dollars without a dong price and no dollar rate, shipped 100 on 03/06; the sample SM1 15 kg on
// the day), and on the day P7 ships 30 kg in 2 rolls to the ship-to 0009 and 5 kg in 1 roll come
// back.
class FabricDay : public productioncontroltest::ProductionControlData {
protected:
    void SetUp() override
    {
        ProductionControlData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000003', 1, 'P7', '0002', 1, 1, 1, '', '0009', '2031/03/10', 'F2', 2, 30), "
            "('2031/03', 'R1', '000002', 1, 'P7', '0002', 1, 1, 1, '', '', '2031/03/10', 'F2', 1, 5)",
        }));
    }
    // the 20 values: kind, the day as the period, then `set` by index
    static QStringList values(const char* kind, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        return summarytest::fnSourceValues(20, kind, kDay, set);
    }
    static QString exec(const QStringList& v) { return summarytest::fnSourceCall("EXEC KNTQ08_FABRIC_DAY", v); }
    // the rows' `columns`, the figures with two places
    QStringList rows(const QStringList& v,
                     const QStringList& columns = {"KIND", "MOVE_DATE", "PO_NO", "SUB_COM", "CHULHA_COM", "ROLL_CNT", "FAB_KG", "USD_AMT", "VND_AMT"})
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(exec(v).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& x) {
                       return c.endsWith(QLatin1String("_CNT")) || c.endsWith(QLatin1String("_KG")) || c.endsWith(QLatin1String("_AMT"))
                               || c.startsWith(QLatin1String("BAD_"))
                           ? QString::number(x.toDouble(), 'f', 2)
                           : x;
                   });
        return out;
    }
};

TEST_F(FabricDay, TheRowsOfAPeriod)
{
    // indexes: 3 scope, 4 work kind, 5 customer, 6 PO, 8 sales team, 12 headquarters, 15 section,
    // 16 room, 17 department, 18 shift, 19 ship-to
    // 120 kg at 12,345.675: 1,481,481 dong
    const QString knitted = "P|2031/03/10|P7|0001||5.00|120.00|0.00|1481481.00";
    // 30 kg: 370,370.25 → 370,370; the return 5 kg: −61,728.375 → −61,728
    const QString shipped = "S|2031/03/10|P7|0001|0009|2.00|30.00|0.00|370370.00", returned = "S|2031/03/10|P7|0001||-1.00|-5.00|0.00|-61728.00";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"knitted on the day, the styles' work", values("P", {{4, "1"}}), {knitted}},
        {"a period: each day its own row", values("P", {{1, "2031/03/05"}, {4, "1"}}),
         {"P|2031/03/05|P7|0001||12.00|300.00|0.00|3703703.00", knitted}},
        {"one headquarters", values("P", {{4, "1"}, {12, "007"}}), {knitted}},
        {"a sales team and customer", values("P", {{4, "1"}, {5, "0002"}, {8, "2021"}}), {knitted}},
        {"subcontract: the rolls are the mill's", values("P", {{3, "2"}}), {}},
        {"shipped on the day, the return minus", values("S"), {returned, shipped}},
        {"one ship-to", values("S", {{19, "0009"}}), {shipped}},
        {"samples ship no order line", values("S", {{4, "2"}}), {}},
        {"a shipment and its return three days apart", values("S", {{1, "2031/03/06"}, {2, "2031/03/09"}, {5, "0002"}}),
         {"S|2031/03/06|P7|0001||10.00|250.00|0.00|3086419.00", "S|2031/03/09|P7|0001||-1.00|-20.00|0.00|-246914.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v), c.expected) << c.what;
    // the sample knitted on the day: no round, no price
    const QStringList samples = rows(values("P", {{4, "2"}}));
    ASSERT_EQ(samples.size(), 1);
    EXPECT_TRUE(samples[0].endsWith("|1.00|15.00|0.00|0.00")) << samples[0].toStdString();
    // a dollar price without a rate of the customer fails, naming it; a kind the source lacks too
    EXPECT_ANY_THROW(rows(values("S", {{1, "2031/03/06"}, {5, "0005"}})));
    EXPECT_ANY_THROW(rows(values("X")));
}

// The report lines of each level sum the same day; the amounts are the sums of the rows' own.
TEST_F(FabricDay, TheReportLinesAndTheTwelvePages)
{
    const auto positions = [](reports::OrgLevelInput in, std::initializer_list<std::pair<int, const char*>> set) {
        return summarytest::fnScopePositions({kDay, "3", "1", in.customerCode, in.poNo, "", "", "1", "1", "1", "", "", "", "", "1"}, set,
                                             reports::fnScopeForm("KNTQ08C4_6")->levels, in);
    };
    const summarytest::ScopeLevels l;
    const auto &all = l.all, &one = l.one, &hq = l.hq, &part = l.part, &team = l.team, &styles = l.styles;
    summarytest::sbCheckGoldenPages({
        {"KNTQ08C4_6_1", positions(all, {}), {"일 원단 생산 현황", "AAA", "120.00", "합      계"}},
        {"KNTQ08C4_6_2", positions(one, {{15, "2"}}), {"AAA 계", "니트본부", "1,481,481"}},
        {"KNTQ08C4_6_3", positions(hq, {{8, ""}}), {"수출사업부", "ST-7 / 1 / 1", "수출사업부 소계", "120.00"}},
        {"KNTQ08C4_6_4", positions(part, {}), {"1팀", "120.00"}},
        {"KNTQ08C4_6_5", positions(team, {{10, ""}}), {"영업팀 : 영업1팀", "ST-7", "120.00"}},
        {"KNTQ08C4_6_6", positions(styles, {{9, "3"}, {3, ""}}), {"싱글", "ST-7", "135.00"}},
        {"KNTQ08C4_7_1", positions(all, {}), {"일 원단 출고 현황", "AAA", "25.00"}},
        {"KNTQ08C4_7_2", positions(one, {{15, "2"}}), {"니트본부", "308,642"}},
        {"KNTQ08C4_7_3", positions(hq, {}), {"수출사업부", "25.00"}},
        {"KNTQ08C4_7_4", positions(part, {}), {"1팀", "25.00"}},
        {"KNTQ08C4_7_5", positions(team, {{8, ""}}), {"ST-7 / 1 / 1", "25.00"}},
        {"KNTQ08C4_7_6", positions(styles, {{9, "2"}}), {"영업1팀", "ST-7", "25.00"}},
        }, "'기준일 : 2031년 03월 10일'");
}

// The equipment shipment source: the day's shipment rows summed per item class and style (the
// return minus), narrowed by customer, item class, scope and work kind; its two pages.
TEST_F(FabricDay, TheShipmentsByItemClassAndTheirPages)
{
    const auto lines = [](std::initializer_list<const char*> p) {
        QStringList v(p.begin(), p.end());
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(summarytest::fnSourceCall("EXEC KNTQ0304_CHUL_DAY", v).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, {"TG_NAME", "STYLE_NO", "ROLL_CNT", "FAB_KG", "USD_AMT"}, Qt::CaseInsensitive,
                                             [](const QString& c, const QString& x) {
                                                 return c == QLatin1String("TG_NAME") || c == QLatin1String("STYLE_NO") ? x : QString::number(x.toDouble(), 'f', 2);
                                             });
        return out;
    };
    // 2 rolls 30 kg out, 1 roll 5 kg back: 1 roll 25 kg; a dong price, no dollars
    const QString p7 = QString::fromUtf8("싱글|ST-7|1.00|25.00|0.00");
    const struct {
        const char* what;
        std::initializer_list<const char*> positions;
        QStringList expected;
    } cases[] = {
        {"every customer and item class, 전체", {"2031/03/10", "", "", "3", ""}, {p7}},
        {"the customer", {"2031/03/10", "0002", "", "3", "1"}, {p7}},
        {"another customer", {"2031/03/10", "0009", "", "3", ""}, {}},
        {"the item class", {"2031/03/10", "", "G1", "3", ""}, {p7}},
        {"another item class", {"2031/03/10", "", "G2", "3", ""}, {}},
        {"samples ship no order line", {"2031/03/10", "", "", "3", "2"}, {}},
        {"a day without shipments", {"2031/03/11", "", "", "3", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(c.positions), c.expected) << c.what;
    const QList<std::pair<int, QString>> day = {{1, kDay}, {2, ""}, {3, ""}, {4, "3"}, {5, ""}};
    for (const char* id : {"KNTQ0304_CHUL_00", "KNTQ0304_CHUL_01"}) {
        const QString pages = financetest::fnRenderGolden(
            id, day,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "' 김영업'"}, {"TEAM_NAME", "'영업1팀'"}, {"T_SNAME", "'공장명 : 베트남 (주)해솔섬유'"},
             {"T_GUBUN01", QString(id).endsWith('0') ? "' '" : "'1'"}},
            QStringLiteral("tests/reports/summary/golden/") + id);
        for (const char* t : {"싱글", "ST-7", "25.0", "싱글 소계", "합      계", "공장명 : 베트남 (주)해솔섬유", "영업1팀"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << id << ": " << t;
    }
}

// The invoice panel's fabric figures: besides the fabric day, a roll of P7 knitted on the night
// shift of 03/09 on K-3 of the section 편직3과 (production department 2) and found with 2 kg of
// defects (1.5 침절, 0.5 spandex) in room 1검단실 on the day, BBB's round priced in dong too, and a return of two rolls (12 kg)
// from the ship-to 0009 through that room on the day: with the day's other return (1 roll, 5 kg)
// and shipment (2 rolls, 30 kg).
class InvoiceFabric : public FabricDay {
protected:
    void SetUp() override
    {
        FabricDay::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, OUTGO_COM, TRANS_GUBUN) VALUES ('0009', 'DOCK NINE', 'Y', 'Y')",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT, DEPT_CODE, DEPT_NAME) VALUES ('F3', '편직3과', 'Y', '2', '생산2부')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M3', 'K-3', 'F3')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, ORDER_KG) "
            "VALUES ('2031/03/09', 'M3', 'N', 1, '0002', 'P7', 1, 1, '', '', 100)",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, REAL_KG) "
            "VALUES ('2031/03/09', 'M3', 1, 'N', 'R31030900001', 'L3', 24.5, 24.5)",
            "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, IPT_CODE, BF_CJ, BY_SP, BAD_TOT) "
            "VALUES ('R31030900001', '2031/03/10', '2031/03/09', 'M3', 1, 'N', 'L3', '01', 1.5, 0.5, 2)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "IPT_CODE, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'R1', '000003', 1, 'P7', '0002', 1, 1, 1, '', '0009', '01', '2031/03/10', 'F2', 2, 12)",
            // BBB's round priced in dong too, so that the month reads it without a dollar rate
            "UPDATE MK_WS_STYLE SET VND_PRICE = 30000 WHERE PO_NO = 'P8'",
        }));
    }
    QStringList rows(const QStringList& v)
    {
        return FabricDay::rows(v, {"KIND", "MOVE_DATE", "PO_NO", "STEP", "MACH_NAME", "FT_NAME", "PROD_DEPT", "PROD_DEPT_NAME", "DAY_GUBUN", "IPT_NAME",
                                   "CHULHA_NAME", "ROLL_CNT", "FAB_KG", "BAD_KG", "BAD_SP", "BAD_CJ", "BAD_ODP"});
    }
    static QStringList lines(const char* procedure, const QStringList& positions, const QStringList& columns)
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(summarytest::fnSourceCall(procedure, positions).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& x) {
                       return c.contains(QLatin1String("NAME")) || c.contains(QLatin1String("GROUP")) || x.isEmpty() ? x
                                                                                                              : QString::number(x.toDouble(), 'f', 2);
                   });
        return out;
    }
    // the positions of the buttons from 1, `set` by position
    static QStringList defectPositions(std::initializer_list<std::pair<int, const char*>> set)
    {
        QStringList v = {kDay, "3", "", "", "", "", "", "1", "1", "", "", "", "", "", "1", "", "", "", "0"};
        for (const auto& [p, x] : set) v[p - 1] = QString::fromUtf8(x);
        return v;
    }
    static QStringList shipmentPositions(std::initializer_list<std::pair<int, const char*>> set)
    {
        QStringList v = {kDay, "3", "", "", "", "", "", "1", "1", "", "", "", "", "1", "", "", "", "0"};
        for (const auto& [p, x] : set) v[p - 1] = QString::fromUtf8(x);
        return v;
    }
};

TEST_F(InvoiceFabric, TheInspectionsAndReturnsOfAPeriod)
{
    // indexes: 3 scope, 4 work kind, 5 customer, 15 section, 16 room, 17 department, 18 shift, 19 ship-to
    const QString defect = "D|2031/03/10|P7|1|K-3|편직3과|2|생산2부|N|1검단실||1.00|24.50|2.00|0.50|1.50|0.00";
    const QString dockReturn = "R|2031/03/10|P7|1||||||1검단실|DOCK NINE|2.00|12.00|0.00|0.00|0.00|0.00";
    const QString plainReturn = "R|2031/03/10|P7|1||||||||1.00|5.00|0.00|0.00|0.00|0.00";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"the day's inspection: its roll's machine, section, department, shift and room", values("D"), {defect}},
        {"the section", values("D", {{15, "F3"}}), {defect}},
        {"another section", values("D", {{15, "F1"}}), {}},
        {"the room", values("D", {{16, "01"}}), {defect}},
        {"the department", values("D", {{17, "2"}}), {defect}},
        {"another department", values("D", {{17, "1"}}), {}},
        {"the night shift", values("D", {{18, "N"}}), {defect}},
        {"the day shift", values("D", {{18, "D"}}), {}},
        {"the customer, main work", values("D", {{5, "0002"}, {4, "1"}}), {defect}},
        {"samples", values("D", {{4, "2"}}), {}},
        {"subcontract: the rolls are the mill's", values("D", {{3, "2"}}), {}},
        {"the day it was knitted: no inspection", values("D", {{1, "2031/03/09"}, {2, "2031/03/09"}}), {}},
        {"the returns, as they came back", values("R"), {plainReturn, dockReturn}},
        {"the returns through the room", values("R", {{16, "01"}}), {dockReturn}},
        {"the returns from the ship-to", values("R", {{19, "0009"}}), {dockReturn}},
        {"the returns of the fixture's month", values("R", {{1, "2031/03/01"}}),
         {"R|2031/03/09|P7|1||||||||1.00|20.00|0.00|0.00|0.00|0.00", plainReturn, dockReturn}},
        {"the shipments, a return minus, with their ship-to and room", values("S", {{19, "0009"}}),
         {"S|2031/03/10|P7|1|||||||DOCK NINE|2.00|30.00|0.00|0.00|0.00|0.00", "S|2031/03/10|P7|1||||||1검단실|DOCK NINE|-2.00|-12.00|0.00|0.00|0.00|0.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v), c.expected) << c.what;
}

// More rolls of the same order line inspected on the day: one whose inspection names the machine
// and shift as typed by hand (another case, a trailing blank), one inspected again two days later,
// one whose inspection names its roll in small letters: the same line, their rolls, kilograms and
// defects summed with the first's.
TEST_F(InvoiceFabric, InspectionKeysTypedInAnotherCaseAreOneLine)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, REAL_KG) "
        "VALUES ('2031/03/09', 'M3', 1, 'N', 'R31030900002', 'L3', 10.5, 10.5), ('2031/03/09', 'M3', 1, 'N', 'R31030900003', 'L3', 5, 5), "
        "('2031/03/09', 'M3', 1, 'N', 'R31030900004', 'L3', 2, 2)",
        "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, IPT_CODE, BF_CJ, BAD_TOT) "
        "VALUES ('R31030900002', '2031/03/10', '2031/03/09', 'm3 ', 1, 'n', 'L3', '01', 1, 1), "
        "('R31030900003', '2031/03/10', '2031/03/09', 'M3', 1, 'N', 'L3', '01', 0, 0), "
        "('R31030900003', '2031/03/12', '2031/03/09', 'M3', 1, 'N', 'L3', '01', 0, 0), "
        "('r31030900004', '2031/03/10', '2031/03/09', 'M3', 1, 'N', 'L3', '01', 0, 0)",
    }));
    const QStringList line = {"D|2031/03/10|P7|1|K-3|편직3과|2|생산2부|N|1검단실||4.00|42.00|3.00|0.50|2.50|0.00"};
    EXPECT_EQ(rows(values("D")), line);
    EXPECT_EQ(rows(values("D", {{16, "01"}, {18, "N"}})), line);
    // the period to the later inspection: the third roll's twice, each on its day
    EXPECT_EQ(rows(values("D", {{2, "2031/03/12"}})),
              (QStringList{line[0], "D|2031/03/12|P7|1|K-3|편직3과|2|생산2부|N|1검단실||1.00|5.00|0.00|0.00|0.00|0.00"}));
}

// The two buttons' lines: the defects by level, production place and ship-to, the shipments by
// level, room and ship-to; a return counted once, as returned, and taken off the net.
TEST_F(InvoiceFabric, TheDefectAndShipmentLines)
{
    const QStringList defects = {"SALE_GROUP", "GROUP_NAME", "LINE_NAME", "ROLL_CNT", "FAB_KG", "BAD_KG", "BAD_RATE", "RET_ROLLS", "RET_KG"};
    const QStringList shipments = {"GROUP_NAME", "LINE_NAME", "OUT_ROLLS", "OUT_KG", "RET_ROLLS", "RET_KG", "NET_ROLLS", "NET_KG", "OUT_USD", "NET_USD"};
    const struct {
        const char* what;
        const char* procedure;
        QStringList positions;
        const QStringList& columns;
        QStringList expected;
    } cases[] = {
        // 2 kg of 24.5: 8.16 %
        {"defects and returns per customer", "EXEC KNTQ08C5_ALL_DAY", defectPositions({}), defects, {"||AAA|1.00|24.50|2.00|8.16|3.00|17.00"}},
        {"under the sales team", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{9, ""}}), defects, {"영업1팀||AAA|1.00|24.50|2.00|8.16|3.00|17.00"}},
        {"a team by style", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{15, "5"}}), defects, {"|AAA|ST-7|1.00|24.50|2.00|8.16|3.00|17.00"}},
        {"by production place: the machine under its section and department", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{8, "2"}, {15, "6"}}),
         defects, {"생산2부|편직3과|K-3|1.00|24.50|2.00|8.16|0.00|0.00"}},
        {"one department and the night", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{8, "2"}, {13, "2"}, {14, "N"}}), defects,
         {"생산2부|편직3과|K-3|1.00|24.50|2.00|8.16|0.00|0.00"}},
        {"the day shift", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{8, "2"}, {14, "D"}}), defects, {}},
        {"by ship-to: the returns", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{8, "3"}}), defects,
         {"||ST-7|0.00|0.00|0.00|0.00|1.00|5.00", "|DOCK NINE|ST-7|0.00|0.00|0.00|0.00|2.00|12.00"}},
        {"one section", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{6, "F1"}}), defects, {"||AAA|0.00|0.00|0.00|0.00|3.00|17.00"}},
        {"the month from the 1st", "EXEC KNTQ08C5_ALL_DAY", defectPositions({{19, "1"}}), defects, {"||AAA|1.00|24.50|2.00|8.16|4.00|37.00"}},
        // 30 kg out, 17 back: the net 13 kg, 2 - 3 rolls
        {"shipped, brought back and net per customer", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({}), shipments,
         {"|AAA|2.00|30.00|3.00|17.00|-1.00|13.00||"}},
        {"with the amounts", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({{13, "1"}}), shipments, {"|AAA|2.00|30.00|3.00|17.00|-1.00|13.00|0.00|0.00"}},
        {"by room", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({{8, "2"}, {14, "6"}}), shipments,
         {"|ST-7|2.00|30.00|1.00|5.00|1.00|25.00||", "1검단실|ST-7|0.00|0.00|2.00|12.00|-2.00|-12.00||"}},
        {"by ship-to, one ship-to", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({{8, "3"}, {7, "0009"}}), shipments,
         {"DOCK NINE|ST-7|2.00|30.00|2.00|12.00|0.00|18.00||"}},
        {"by sales team", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({{8, ""}}), shipments, {"영업1팀|ST-7|2.00|30.00|3.00|17.00|-1.00|13.00||"}},
        {"the month from the 1st", "EXEC KNTQ08A2_ALL_DAY", shipmentPositions({{18, "1"}, {4, "0002"}}), shipments,
         {"|AAA|12.00|280.00|4.00|37.00|8.00|243.00||"}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(c.procedure, c.positions, c.columns), c.expected) << c.what;
}

// The defect family's subtotal and grand total lines print under 불량률(%) the rate of their own
// kilograms, not a sum or mean of the lines' rates nor nothing: with a second customer's roll
// inspected on the day (BBB's P8 on K-3, 20 kg with 1 kg of defects, 5.00 % beside AAA's 8.16),
// the day's 3 kg of 44.5 are 6.74 %.
TEST_F(InvoiceFabric, TheTotalLinesPrintTheRateOfTheirKilograms)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, ORDER_KG) "
        "VALUES ('2031/03/09', 'M3', 'N', 2, '0005', 'P8', 1, 1, '', '', 50)",
        "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, REAL_KG) "
        "VALUES ('2031/03/09', 'M3', 2, 'N', 'R31030900009', 'L8', 20, 20)",
        "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, IPT_CODE, BF_CJ, BAD_TOT) "
        "VALUES ('R31030900009', '2031/03/10', '2031/03/09', 'M3', 2, 'N', 'L8', '01', 1, 1)",
    }));
    const struct {
        const char* id;
        QList<std::pair<int, const char*>> set;
    } cases[] = {
        {"KNTQ08C5_ALL_NEW_1", {}}, {"KNTQ08C5_ALL_NEW_1_MON", {{19, "1"}}}, {"KNTQ08C5_ALL_NEW_4", {{15, "4"}}},
        {"KNTQ08C5_ALL_NEW_5", {{15, "5"}, {9, ""}}}, {"KNTQ08C5_ALL_1_NEW", {{8, "2"}, {15, "6"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QStringList v = defectPositions({});
        for (const auto& [p, x] : c.set) v[p - 1] = QString::fromUtf8(x);
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + c.id + QStringLiteral(".RPT"));
        for (int i = 0; i < v.size(); ++i) r->addParameterValue(i + 1, v[i]);
        r->refresh(gobjConnHolder->Connection());
        const report::ReportLayout& layout = r->layout();
        const report::ReportData& data = r->data();
        const auto field = [&](const char* name) { return int(data.columns.indexOf(QString::fromLatin1(name))); };
        const int fab = field("FAB_KG"), bad = field("BAD_KG");
        int rateColumn = -1;
        for (int i = 0; i < r->definition().columns.size(); ++i)
            if (r->definition().columns[i].field == QLatin1String("BAD_RATE")) rateColumn = i;
        ASSERT_GE(rateColumn, 0);
        ASSERT_GE(fab, 0);
        ASSERT_GE(bad, 0);
        QStringList printed, expected;
        for (const report::PageLayout& page : layout.pages())
            for (const report::Band& band : page.bands) {
                if (band.kind != report::Band::Kind::GroupFooter && band.kind != report::Band::Kind::GrandTotal) continue;
                double kg = 0, defects = 0;
                for (int row = band.firstRow; row <= band.lastRow; ++row) {
                    kg += db::valueToQString(data.rows[row][fab]).toDouble();
                    defects += db::valueToQString(data.rows[row][bad]).toDouble();
                }
                expected << (kg > 0 ? QString::number(defects * 100 / kg, 'f', 2) : QStringLiteral("0.00"));
                QString cell = QStringLiteral("(none)");
                for (const report::PlacedItem& item : page.items)
                    if (item.kind == report::PlacedItem::Kind::Text && std::abs(item.rect.left() - layout.columnLefts()[rateColumn]) < 1e-6
                        && item.rect.top() >= band.top - 1e-6 && item.rect.top() < band.top + band.height - 1e-6)
                        cell = item.lines.join(' ');
                printed << cell;
            }
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(printed.back(), "6.74") << "the day's grand total";
    }
}

// The 24 pages of the two families on the fixture.
TEST_F(InvoiceFabric, TheTwentyFourPages)
{
    const summarytest::ScopeLevels l;
    const auto positions = [](QStringList v, const reports::OrgLevelInput& in, int level, std::initializer_list<std::pair<int, const char*>> set) {
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        v[level - 1] = QString::number(reports::fnOrgLevelDigit(in));
        v[level] = codes.dept, v[level + 1] = codes.part, v[level + 2] = codes.team;
        v[3] = in.customerCode;
        for (const auto& [p, x] : set) v[p - 1] = QString::fromUtf8(x);
        QList<std::pair<int, QString>> out;
        for (const QString& x : v) out << std::pair{int(out.size()) + 1, x};
        return out;
    };
    const auto defects = [&](const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set) {
        return positions(defectPositions({}), in, 15, set);
    };
    const auto shipments = [&](const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set) {
        return positions(shipmentPositions({}), in, 14, set);
    };
    summarytest::sbCheckGoldenPages(
        {
            {"KNTQ08C5_ALL_NEW_1", defects(l.all, {}), {"일 원단 생산불량.입고반품 현황", "AAA", "24.5", "8.16", "17.0", "합      계"}},
            {"KNTQ08C5_ALL_NEW_2", defects(l.one, {}), {"AAA 계", "니트본부", "2.0"}},
            {"KNTQ08C5_ALL_NEW_3", defects(l.hq, {}), {"수출사업부", "17.0"}},
            {"KNTQ08C5_ALL_NEW_4", defects(l.part, {}), {"1팀", "8.16"}},
            {"KNTQ08C5_ALL_NEW_5", defects(l.team, {{9, ""}}), {"영업팀 : 영업1팀", "ST-7", "24.5"}},
            {"KNTQ08C5_ALL_NEW_1_MON", defects(l.all, {{19, "1"}}), {"AAA", "37.0"}},
            {"KNTQ08C5_ALL_NEW_2_MON", defects(l.one, {{19, "1"}}), {"니트본부", "37.0"}},
            {"KNTQ08C5_ALL_NEW_3_MON", defects(l.hq, {{19, "1"}}), {"수출사업부", "37.0"}},
            {"KNTQ08C5_ALL_NEW_4_MON", defects(l.part, {{19, "1"}}), {"1팀", "37.0"}},
            {"KNTQ08C5_ALL_NEW_5_MON", defects(l.team, {{19, "1"}}), {"ST-7", "37.0"}},
            {"KNTQ08C5_ALL_1_NEW", defects(l.styles, {{8, "2"}, {14, "N"}}), {"생산부 : 생산2부", "편직3과", "K-3", "야간", "8.16", "편직3과 계"}},
            {"KNTQ08C5_CHUL_NEW", defects(l.styles, {{8, "3"}}), {"출고지 : DOCK NINE", "출고지 : (없음)", "ST-7", "12.0", "17.0"}},
            {"KNTQ08A2_ALL_NEW_1", shipments(l.all, {{13, "1"}}), {"일 원단 출고.반입 현황", "AAA", "30.0", "17.0", "13.0", "합      계"}},
            {"KNTQ08A2_ALL_NEW_2", shipments(l.one, {}), {"AAA 계", "니트본부", "13.0"}},
            {"KNTQ08A2_ALL_NEW_3", shipments(l.hq, {}), {"수출사업부", "13.0"}},
            {"KNTQ08A2_ALL_NEW_4", shipments(l.part, {}), {"1팀", "13.0"}},
            {"KNTQ08A2_ALL_NEW_5", shipments(l.team, {{9, ""}}), {"영업팀 : 영업1팀", "ST-7", "13.0"}},
            {"KNTQ08A2_ALL_NEW_1_MON", shipments(l.all, {{18, "1"}}), {"AAA", "243.0", "BBB"}},
            {"KNTQ08A2_ALL_NEW_2_MON", shipments(l.one, {{18, "1"}}), {"니트본부", "243.0"}},
            {"KNTQ08A2_ALL_NEW_3_MON", shipments(l.hq, {{18, "1"}}), {"수출사업부", "243.0"}},
            {"KNTQ08A2_ALL_NEW_4_MON", shipments(l.part, {{18, "1"}}), {"1팀", "243.0"}},
            {"KNTQ08A2_ALL_NEW_5_MON", shipments(l.team, {{18, "1"}}), {"ST-7", "243.0"}},
            {"KNTQ08A2_ALL_NEW", shipments(l.styles, {{8, "2"}}), {"검단실 : 1검단실", "ST-7", "25.0"}},
            {"KNTQ08A2_CHUL_NEW", shipments(l.styles, {{8, "3"}}), {"출고처 : DOCK NINE", "ST-7", "18.0"}},
        },
        "'기준일 : 2031년 03월 10일'");
}

} // namespace fabricdaytest
