// The main-work fabric taken for samples (KNTQ02251's statement): the slips per condition, the
// joins that leave texts empty or drop a slip, and the customer rows broken on the customer's code.
#include <functional>

#include "db/db_session.h"
#include "gridtools/tooltip.h"
#include "queries/samples/fabric_sample_use.h"
#include "queries/yarn/query_fixture.h"

namespace fabric_sample_use_test {

using queries::FabricSampleUseConditions;

// Customers X "0011" (order point 5), and "0012" and "0013" both "YY" at order point 0; slips of
// March 2031 (paper number F00n):
//  1 03/01 X SX-1 (B1/D1, person E1 of team T10) worksheet CTN T1/01/001 12 needles, NAVY, room 01, knitter KNT
//  2 03/02 X SX-1, no room or knitter
//  3 03/01 X SX-2 (B2/D1, E2 of T20) worksheet PE T2/02/002 18 needles, no combination, room or knitter
//  4 03/01 0012 SA-1 (B2/D1) worksheet CTN T1/01/003 12 needles, room 01
//  5 03/02 0012 SC-1 (no buyer team), no worksheet
//  6 03/05 0013 SB-1 (B1/D2, person E9 without a user row) worksheet 24 needles
// and a slip of an order without a style, one of April.
class FabricSampleUse : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0011', 'XX', 'Y', 'Y', 5), "
            "('0012', 'YY', 'Y', 'Y', 0), ('0013', 'YY', 'Y', 'Y', 0), ('0020', 'KNT', 'N', 'Y', 0)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE) VALUES ('0011', 'PX1', 'SX-1', 'B1', 'D1'), "
            "('0011', 'PX2', 'SX-2', 'B2', 'D1'), ('0012', 'PY1', 'SA-1', 'B2', 'D1'), ('0012', 'PY2', 'SC-1', NULL, NULL), "
            "('0013', 'PZ1', 'SB-1', 'B1', 'D2')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'M', 'E1'), ('B2', 'D1', 'M', 'E2'), "
            "('B1', 'D2', 'W', 'E9')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', 'T10'), ('E2', 'LEE', 'T20')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, CHIM_CNT) VALUES "
            "('PX1', '0011', 1, 'CTN JERSEY', 'T1', '01', '001', 12), ('PX2', '0011', 1, 'PE RIB', 'T2', '02', '002', 18), "
            "('PY1', '0012', 1, 'CTN FLEECE', 'T1', '01', '003', 12), ('PZ1', '0013', 1, 'PE PIQUE', 'T2', '01', '001', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('PX1', '0011', 1, 1, 'NAVY')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('01', 'ROOM A')",
        }));
        // day, paper, customer, order, lot, sample, room, knitter, rolls, kg
        ASSERT_TRUE(insertRows("INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_LOT_NO, "
                               "SMP_NO, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG) VALUES ('%1', '%2', '%3', '%4', 1, 1, '%5', '%6', %7, %8, %9, %10)",
                               std::vector<std::vector<const char*>>{
                                   {"2031/03/01", "F001", "0011", "PX1", "L1", "SM25-001200000000000000000K", "'01'", "'0020'", "2", "20.5"},
                                   {"2031/03/02", "F002", "0011", "PX1", "L2", "SM25-001200000000000000000K", "NULL", "NULL", "1", "10"},
                                   {"2031/03/01", "F003", "0011", "PX2", "L3", "SM25-002200000000000000000M", "NULL", "NULL", "3", "30"},
                                   {"2031/03/01", "F004", "0012", "PY1", "L4", "SM25-001200000000000000000K", "'01'", "NULL", "1", "5.25"},
                                   {"2031/03/02", "F005", "0012", "PY2", "L5", "SM25-002200000000000000000M", "NULL", "NULL", "2", "8"},
                                   {"2031/03/05", "F006", "0013", "PZ1", "L6", "SM25-003300000000000000000N", "NULL", "NULL", "1", "7"},
                                   {"2031/03/02", "F007", "0011", "NOPO", "L7", "SM25-003300000000000000000N", "NULL", "NULL", "1", "1"},
                                   {"2031/04/01", "F008", "0011", "PX1", "L8", "SM25-001200000000000000000K", "NULL", "NULL", "1", "1"},
                               }));
    }
    static FabricSampleUseConditions march()
    {
        FabricSampleUseConditions c;
        c.from = "2031/03/01";
        c.to = "2031/03/31";
        return c;
    }
    static std::vector<QStringList> records(const FabricSampleUseConditions& c)
    {
        const QString sql = queries::fnFabricSampleUseStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        std::vector<QStringList> out;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 13);
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            for (int i : {10, 11}) f[i] = QString::number(f[i].toDouble());
            out.push_back(f);
        }
        return out;
    }
    // the slips' last digits in the statement's order
    static QString ids(const FabricSampleUseConditions& c)
    {
        QString out;
        for (const QStringList& f : records(c)) out += f[0].right(1);
        return out;
    }
};

TEST_F(FabricSampleUse, EachCondition)
{
    const struct {
        const char* name;
        std::function<void(FabricSampleUseConditions&)> set;
        const char* ids;
    } cases[] = {
        {"the month, customer by customer, a slip without its style left out", [](auto&) {}, "123456"},
        {"a from-day after the to-day", [](auto& c) { c.from = "2031/03/04", c.to = "2031/03/01"; }, ""},
        {"fabric group: a slip without a worksheet drops", [](auto& c) { c.group = "T1"; }, "124"},
        {"inspection room", [](auto& c) { c.room = "01"; }, "14"},
        {"needles 0 is no condition", [](auto& c) { c.needles = " 0 "; }, "123456"},
        {"needles 12", [](auto& c) { c.needles = "12"; }, "124"},
        {"needles rounded", [](auto& c) { c.needles = "17.6"; }, "3"},
        {"customer", [](auto& c) { c.customer = "0012"; }, "45"},
        {"customer with a quote", [](auto& c) { c.customer = "0'1"; }, ""},
        {"buyer", [](auto& c) { c.buyer = "B1"; }, "126"},
        {"buyer team under any buyer", [](auto& c) { c.team = "D1"; }, "1234"},
        {"buyer team of one buyer", [](auto& c) { c.team = "D1", c.buyer = "B2"; }, "34"},
        {"style by its order", [](auto& c) { c.styleText = "SX-1", c.po = "PX1"; }, "12"},
        {"a style text without its order", [](auto& c) { c.styleText = "SX-9"; }, ""},
        {"an order without a style text", [](auto& c) { c.po = "PX1"; }, "123456"},
        {"structure", [](auto& c) { c.structure = "02"; }, "3"},
        {"sub-structure", [](auto& c) { c.subStructure = "001"; }, "126"},
        {"yarn kind inside the fabric name", [](auto& c) { c.yarnKind = "CTN"; }, "124"},
        {"yarn kind with a quote and a wildcard", [](auto& c) { c.yarnKind = "O'%"; }, ""},
        {"sales team through the buyer team's person", [](auto& c) { c.salesTeam = "T20"; }, "34"},
        {"sales team: a person without a user row drops", [](auto& c) { c.salesTeam = "T10"; }, "12"},
    };
    for (const auto& t : cases) {
        FabricSampleUseConditions c = march();
        t.set(c);
        EXPECT_EQ(ids(c).toStdString(), t.ids) << t.name;
    }
}

TEST_F(FabricSampleUse, TheFields)
{
    const std::vector<QStringList> r = records(march());
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].join('|'), "F001|XX|SX-1|2031/03/01|CTN JERSEY|NAVY|L1|ROOM A|25-K-0012|KNT|2|20.5|0011");
    // no combination, room or knitter: empty texts; no worksheet: no fabric
    EXPECT_EQ(r[2].join('|'), "F003|XX|SX-2|2031/03/01|PE RIB||L3||25-M-0022||3|30|0011");
    EXPECT_EQ(r[4][4], "");
}

TEST_F(FabricSampleUse, CustomerRowsAndTotals)
{
    const gridtools::SubtotalSpec spec = queries::fnFabricSampleUseSubtotals();
    const auto lines = [&](const FabricSampleUseConditions& c) {
        const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(records(c), spec);
        QStringList out;
        for (const gridtools::SubtotalTableRow& r : t.rows)
            out << (r.level == 0 ? r.fields[0] : QStringList({r.fields[1], r.fields[10], r.fields[11]}).join('|'));
        return std::make_pair(out, t);
    };
    // three slips of one customer, then two of another
    FabricSampleUseConditions c = march();
    c.to = "2031/03/04";
    const auto [firstDays, t] = lines(c);
    EXPECT_EQ(firstDays, QStringList({"F001", "F002", "F003", "거래처계|6|60.50", "F004", "F005", "거래처계|3|13.25"}));
    EXPECT_EQ(QStringList({t.grand[10], t.grand[11]}).join('|'), "9|73.75");
    EXPECT_EQ(t.records, 5);
    EXPECT_TRUE(fnQueryInfoText("기준일자 : 2031/03/01", t.records, int(t.rows.size()), 0, true)
                    .contains("\r\n레코드수 : 5 건 (라인수 : 7 라인)\r\n"));
    // two customers of one short name and order point: a line each, not interleaved
    EXPECT_EQ(lines(march()).first.mid(4),
              QStringList({"F004", "F005", "거래처계|3|13.25", "F006", "거래처계|1|7.00"}));
    EXPECT_EQ(spec.levels[0].back, QColor(210, 210, 210));
    EXPECT_EQ(spec.levels[0].fore, QColor(0, 0, 250));
}

} // namespace fabric_sample_use_test
