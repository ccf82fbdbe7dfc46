// The daily order-intake sources on a small fixture, figures worked out by hand, and the 21
// reports of the button rendered on it (the six of the single-measure family also as the billing
// panel prints them, tests/reports/billing).
#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/source_rows.h"
#include "reports/summary/summary_test_values.h"

namespace orderdaytest {

const QString kDay = "2031/03/10";

// On the production control's orders: P7's round 2 (1.235 dollars and 10,000.5 dong a kilogram,
// 300 kg own and 100 to the ship-to 0009 of one combination) received and notified on 03/08,
// raised by 50 kg on 03/09 (the log's first row, of its receipt, no addition), lowered by 30 and
// cancelled on 03/10; P7's round 3 (same prices, 200 kg) received and notified on the day; P9's
// round 1 (KNITCO's, no price) raised by 20 on the day; P8's round 2 (2 dollars, no dong price,
// BBB without a dollar rate) received on 03/04.
class OrderDay : public productioncontroltest::ProductionControlData {
protected:
    void SetUp() override
    {
        ProductionControlData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) VALUES "
            "('P7', '0002', 1, 2, '2031/03/08', '2031/03/25', 1.235, 10000.5, 'N', 'J'), "
            "('P7', '0002', 1, 3, '2031/03/10', '2031/03/28', 1.235, 10000.5, 'N', 'J'), "
            "('P8', '0005', 1, 2, '2031/03/04', '2031/03/15', 2, 0, 'N', 'J')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P7', '0002', 1, 1, 2, '', '', 300), ('P7', '0002', 1, 1, 2, '', '0009', 100), ('P7', '0002', 1, 1, 3, '', '', 200), "
            "('P8', '0005', 1, 1, 2, '', '', 10)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P7', '0002', 1, 2, 1, '2031/03/08', 'N'), ('P7', '0002', 1, 2, 1, '2031/03/10', 'C'), ('P7', '0002', 1, 3, 1, '2031/03/10', 'N')",
            "INSERT INTO MK_WS_CHANGE (PO_NO, COM_CODE, STYLE_NO, WS_SERL, STEP, INS_DATE, CHANGE_DATE, YARN_KG_AFTER, DIFF_YARN) VALUES "
            "('P7', '0002', 'ST-7', 1, 2, '2031-03-08 09:00:00.000', '2031/03/08', 400, 400), "
            "('P7', '0002', 'ST-7', 1, 2, '2031-03-09 10:00:00.000', '2031/03/09', 450, 50), "
            "('P7', '0002', 'ST-7', 1, 2, '2031-03-10 11:00:00.000', '2031/03/10', 420, -30), "
            "('P9', '0002', 'ST-9', 1, 1, '2031-03-10 12:00:00.000', '2031/03/10', 220, 20)",
        }));
    }
    // the 14 values: the period, then `set` by index (2 scope, 3 work kind, 4 customer, 5 PO,
    // 7 sales team, 11 headquarters)
    static QStringList values(const char* from, const char* to, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        QStringList v = summarytest::fnSourceValues(14, from, QString(), set);
        v[1] = QString::fromLatin1(to);
        for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
        return v;
    }
    QStringList rows(const QStringList& v)
    {
        const QStringList columns = {"KIND", "MOVE_DATE", "PO_NO", "WS_SERL", "NAME_NO", "STEP", "ORDER_KG", "USD_AMT", "VND_AMT"};
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(summarytest::fnSourceCall("EXEC KNTQ08_ORDER_DAY", v).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& x) {
                       return c == QLatin1String("ORDER_KG") || c.endsWith(QLatin1String("_AMT")) ? QString::number(x.toDouble(), 'f', 2) : x;
                   });
        return out;
    }
};

TEST_F(OrderDay, TheRowsOfAPeriod)
{
    // 400 kg at 1.235 and 10,000.5: 494.00 dollars, 4,000,200 dong; 50 kg 61.75 and 500,025; 30 kg
    // 37.05 and 300,015; 200 kg 247.00 and 2,000,100
    const QStringList received8 = {"1|2031/03/08|P7|1|1|2|400.00|494.00|4000200.00", "2|2031/03/08|P7|1|1|2|400.00|494.00|4000200.00"};
    const QString raised9 = "3|2031/03/09|P7|1|0|2|50.00|61.75|500025.00";
    const QStringList day = {"1|2031/03/10|P7|1|1|3|200.00|247.00|2000100.00", "2|2031/03/10|P7|1|1|3|200.00|247.00|2000100.00",
                             "3|2031/03/10|P9|1|0|1|20.00|0.00|0.00", "4|2031/03/10|P7|1|0|2|30.00|37.05|300015.00",
                             "4|2031/03/10|P7|1|1|2|400.00|494.00|4000200.00"};
    const QStringList ownDay = {day[0], day[1], day[3], day[4]};
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"three days: each kind on its day, the receipt's log row no addition", values("2031/03/08", "2031/03/10"),
         QStringList(received8) << raised9 << day},
        {"the day of the addition alone", values("2031/03/09", "2031/03/09"), {raised9}},
        {"the mill's own knitting", values("2031/03/10", "2031/03/10", {{2, "1"}}), ownDay},
        {"a subcontract knitter's", values("2031/03/10", "2031/03/10", {{2, "2"}}), {day[2]}},
        {"the main work", values("2031/03/10", "2031/03/10", {{3, "1"}}), day},
        {"samples have no rounds", values("2031/03/10", "2031/03/10", {{3, "2"}}), {}},
        {"one headquarters", values("2031/03/10", "2031/03/10", {{11, "007"}}), ownDay},
        {"a style and its sales team", values("2031/03/10", "2031/03/10", {{4, "0002"}, {5, "P9"}, {7, "2021"}}), {day[2]}},
        {"another customer", values("2031/03/08", "2031/03/10", {{4, "0005"}}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v), c.expected) << c.what;
    // a dollar price without a rate of the customer fails, naming it
    EXPECT_ANY_THROW(rows(values("2031/03/04", "2031/03/04")));
}

// The positions as the button sends them: 1-13 from `first` with `set`, then the level block.
QList<std::pair<int, QString>> intakePositions(const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set)
{
    QList<std::pair<int, QString>> v =
        summarytest::fnScopePositions({kDay, "3", "1", in.customerCode, in.poNo, "", "", "1", "1", "1", "", "", ""}, set, {}, {});
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p.first > 13; }), v.end());
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::OrgLevelTable{14, 15, 16, 17, 0, 4}, in))
        if (position > 0) v << std::pair{position, value};
    return v;
}
QList<std::pair<int, QString>> twelvePositions(std::initializer_list<std::pair<int, const char*>> set)
{
    QList<std::pair<int, QString>> v = summarytest::fnScopePositions({kDay, "3", "1", "", "", "", "", "1", "1", "", "", ""}, set, {}, {});
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p.first > 12; }), v.end());
    return v;
}

struct Page {
    const char* id;
    QList<std::pair<int, QString>> values;
    const char* figures; // RPT_GUBUN, "" the file's own
    QStringList texts;
};

// The lines of each report sum the rows of the day: received 200 kg (247 dollars), notified 200,
// added 20, cancelled 430 (531.05), the net -210 kg (-284.05).
TEST_F(OrderDay, TheReportLinesAndTheTwentyOnePages)
{
    const summarytest::ScopeLevels l;
    const Page pages[] = {
        {"KNTQ08C4_2_ALL_1", intakePositions(l.all, {}), "", {"일 오더 수주 현황.오더 수주금 현황", "AAA", "430.0", "531.05", "-210.0", "-284.05", "합      계"}},
        {"KNTQ08C4_2_ALL_2", intakePositions(l.one, {}), "", {"AAA 계", "니트본부", "-230.0"}},
        {"KNTQ08C4_2_ALL_3", intakePositions(l.hq, {{8, ""}}), "", {"수출사업부", "ST-7 / 1 / 2", "ST-7 / 1 / 3", "수출사업부 소계"}},
        {"KNTQ08C4_2_ALL_4", intakePositions(l.part, {}), "", {"1팀", "247.00"}},
        {"KNTQ08C4_2_ALL_5", intakePositions(l.team, {{10, ""}}), "", {"영업팀 : 영업1팀", "ST-7", "-230.0"}},
        {"KNTQ08C4_2_ALL_6", intakePositions(l.styles, {}), "", {"ST-7", "ST-9", "20.0", "-210.0"}},
        {"KNTQ08C4_2_1_NEW", intakePositions(l.all, {}), "1", {"일 오더 수주 현황", "오더량 / 수주", "AAA", "-210.0"}},
        {"KNTQ08C4_2_2_NEW", intakePositions(l.one, {}), "2", {"일 오더 수주금 현황", "니트본부", "531.05", "-284.05"}},
        {"KNTQ08C4_2_3_NEW", intakePositions(l.hq, {}), "1", {"수출사업부", "430.0"}},
        {"KNTQ08C4_2_4_NEW", intakePositions(l.part, {}), "1", {"1팀", "200.0"}},
        {"KNTQ08C4_2_5_NEW", intakePositions(l.team, {}), "2", {"ST-7", "247.00"}},
        {"KNTQ08C4_2_6_NEW", intakePositions(l.styles, {{8, ""}}), "1", {"ST-7 소계", "ST-9", "20.0"}},
        {"KNTQ08C4_2_ALL_DET_NEW", intakePositions(l.styles, {}), "", {"일 오더 수주 현황", "AAA", "ST-7", "430.0"}},
        {"KNTQ08C4_2_ALL_DET_NEW", intakePositions(l.styles, {}), "3", {"일 캔슬량.캔슬금 현황", "430.0", "531.05"}},
        {"KNTQ08C4_2_ALL_DET_TG_NEW", intakePositions(l.styles, {{9, "2"}}), "4", {"일 수주량.수주금 현황", "싱글", "200.0", "247.00"}},
        {"KNTQ08C4_2_ALL_TG_NEW", intakePositions(l.styles, {{9, "2"}}), "", {"싱글 계", "-210.0"}},
        {"KNTQ08C4_2_NEW", intakePositions(l.styles, {{9, ""}}), "2", {"일 오더 수주금 현황", "영업1팀", "-284.05"}},
        {"KNTQ08C4_2_TG_NEW", intakePositions(l.styles, {{9, "2"}}), "1", {"싱글", "-210.0"}},
        {"KNTQ08C4_1", twelvePositions({}), "1", {"일 수주량 현황", "AAA", "ST-7 / 1 / 3", "2031/03/28", "200.0"}},
        {"KNTQ08C4_1_TG", twelvePositions({{8, "2"}}), "2", {"일 수주금 현황", "싱글", "247.00"}},
        {"KNTQ08C4_1_DET", twelvePositions({{8, ""}}), "3", {"일 캔슬량 현황", "영업1팀", "430.0"}},
        {"KNTQ08C4_1_DET_TG", twelvePositions({{8, "2"}, {9, ""}}), "5", {"일 추가금 현황", "싱글", "0.00"}},
    };
    for (const Page& p : pages) {
        QList<std::pair<QString, QString>> formulas = {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'AAA'"},
                                                       {"COM_NAME", "'AAA'"}, {"RPT_GUBUN01", "'0'"}};
        if (*p.figures) formulas << std::pair{QStringLiteral("RPT_GUBUN"), QStringLiteral("'%1'").arg(QLatin1String(p.figures))};
        const QString golden = QStringLiteral("tests/reports/summary/golden/") + p.id + (*p.figures ? QStringLiteral("_") + p.figures : QString());
        const QString text = financetest::fnRenderGolden(p.id, p.values, formulas, golden);
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << " " << p.figures << ": " << t.toStdString();
    }
}

// The invoice panel's receipts and cancellations: the rounds received and cancelled of the day,
// or of the month to the day (16 "1": P7's round 2 received on 03/08 comes in), by level, sales
// team and item class.
TEST_F(OrderDay, TheReceiptAndCancellationPages)
{
    // BBB's round of 03/04 priced in dong too, so that the month reads it without a dollar rate
    ASSERT_TRUE(execEach({"UPDATE MK_WS_STYLE SET VND_PRICE = 30000 WHERE PO_NO = 'P8'"}));
    const summarytest::ScopeLevels l;
    // the sixteen positions of the level, `set` by position
    const auto positions = [](const reports::OrgLevelInput& in, std::initializer_list<std::pair<int, const char*>> set) {
        const reports::OrgCodes codes = reports::fnOrgCodes(in);
        QStringList v = {kDay, "3", "", in.customerCode, "", "", "1", "1", "", "", "", QString::number(reports::fnOrgLevelDigit(in)),
                         codes.dept, codes.part, codes.team, "0"};
        for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (const QString& x : v) out << std::pair{int(out.size()) + 1, x};
        return out;
    };
    const Page pages[] = {
        {"KNTQ08C4_ALL_NEW_1", positions(l.all, {}), "", {"일 오더 수주 캔슬 현황", "AAA", "200.0", "합      계"}},
        {"KNTQ08C4_ALL_NEW_2", positions(l.one, {}), "", {"니트본부"}},
        {"KNTQ08C4_ALL_NEW_3", positions(l.hq, {}), "", {"수출사업부"}},
        {"KNTQ08C4_ALL_NEW_4", positions(l.part, {}), "", {"1팀"}},
        {"KNTQ08C4_ALL_NEW_5", positions(l.team, {{8, ""}}), "", {"영업팀 : 영업1팀", "ST-7"}},
        // the month adds the rounds the fixture received from the 1st on
        {"KNTQ08C4_ALL_NEW_1_MON", positions(l.all, {{16, "1"}}), "", {"AAA", "1,800.0", "BBB"}},
        {"KNTQ08C4_ALL_NEW_2_MON", positions(l.one, {{16, "1"}}), "", {"니트본부"}},
        {"KNTQ08C4_ALL_NEW_3_MON", positions(l.hq, {{16, "1"}}), "", {"수출사업부"}},
        {"KNTQ08C4_ALL_NEW_4_MON", positions(l.part, {{16, "1"}}), "", {"1팀"}},
        {"KNTQ08C4_ALL_NEW_5_MON", positions(l.team, {{16, "1"}}), "", {"ST-7"}},
        {"KNTQ08C4_ALL_NEW", positions(l.styles, {{7, ""}, {8, ""}, {12, "6"}}), "", {"영업1팀", "ST-7"}},
        {"KNTQ08C4_ALL_TG_NEW", positions(l.styles, {{7, "2"}, {12, "6"}}), "", {"싱글", "ST-7"}},
    };
    for (const Page& p : pages) {
        const QList<std::pair<QString, QString>> formulas = {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'보고자 : 김영업'"},
                                                             {"TT_NAME", "'AAA'"}, {"COM_NAME", "'AAA'"}, {"BEDEPT", "'1'"}};
        const QString text = financetest::fnRenderGolden(p.id, p.values, formulas, QStringLiteral("tests/reports/summary/golden/") + p.id);
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << ": " << t.toStdString();
    }
}

} // namespace orderdaytest
