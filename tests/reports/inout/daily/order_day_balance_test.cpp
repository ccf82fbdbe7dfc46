// The order balances of a day (KNTQ0950_ORDER_DAY) on the statements' mill, with the need, the
// yarn issued, the knitting and the prices added. By hand, on 03/14:
//  - P1 (AAA, ST-1, 영업1팀 by E1), round 1, combination 1, 500 kg: need 500 x (0.60 x 1.03 + 0.40 x
//    1.02) = 513.00; received 300 + 200 (02/03) + 100 (03/02) − 10 back (03/10) = 590, the month 90;
//    issued 25 (02/27) + 50 (03/03) + 25 (03/14) − 4.50 back (03/14) = 95.50, the month 70.50, the
//    day 20.50; knitted 80 (02/25) + 40 (03/05) + 30 (03/14) = 150, the month 70, the day 30; shipped
//    200 (02/20) + 100 (03/05) − 5 (03/12) = 295, the month 95; at 75,000.5 dong a kilogram;
//  - P2 (AAA, ST-2, 영업2팀 by E2), done on 03/05, 200 kg, need 206.00: received 80.50 and shipped
//    45.10 on the day, no price;
//  - P3 (BBB, ST-3, 영업2팀 by E3, knitted by KNITCO), 300 kg, no need of the mill's: received 150
//    (02/05) + 40.25 on the day, shipped 60.40 on the day at 20,000 dong.
#include "reports/inout/statement_fixture.h"

#include <algorithm>
#include <map>

#include "db/connection.h"
#include "db/db_session.h"
#include "reports/inout/report_pages.h"
#include "reports/source_rows.h"

namespace {

using namespace statementtest;

const QStringList kKeys = {"GRP_CODE", "COM_CODE", "PO_NO", "STEP"};
const QStringList kKg = {"ORDER_KG",    "NEED_KG",     "DAY_RCV_KG", "MON_RCV_KG", "RCV_KG",      "DAY_ISS_KG", "MON_ISS_KG",
                         "ISS_KG",      "DAY_MADE_KG", "MON_MADE_KG", "MADE_KG",   "DAY_SHIP_KG", "MON_SHIP_KG", "SHIP_KG"};
const QStringList kBalances = {"BAL_SHIP", "BAL_RCV", "BAL_ISS", "BAL_MADE", "BAL_STOCK"};
const QStringList kMoney = {"DAY_SALE", "MON_SALE", "STOCK_AMT", "NO_PRICE"};

// The formula texts the panel sets on 03/14.
const QList<std::pair<QString, QString>> kFormulas = {
    {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"}, {"T_SNAME", "'공장명 : 베트남'"}};

class OrderDayBalance : public StatementData {
protected:
    void SetUp() override
    {
        StatementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E3', 'LEE SALES', '2022')",
            "UPDATE MK_JSTYLE SET EMP_CODE = 'E3' WHERE PO_NO = 'P3'",
            "UPDATE MK_YARN SET LOSS_MAKE = LOSS_RATIO",
            "UPDATE MK_WS_STYLE SET VND_PRICE = 75000.5 WHERE PO_NO = 'P1'",
            "UPDATE MK_WS_STYLE SET UNIT_PRICE = 0 WHERE PO_NO = 'P2'",
            "UPDATE MK_WS_STYLE SET VND_PRICE = 20000 WHERE PO_NO = 'P3'",
            // the allocation log as of the order days (the fixture's own is stamped with the clock)
            "DELETE FROM MK_WS_CHANGE_SUB",
            "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) VALUES "
            "('P1', '0002', 1, 1, 1, '0001', 500, GETDATE(), '2031/01/20'), ('P2', '0002', 1, 1, 1, '0001', 200, GETDATE(), '2031/02/10'), "
            "('P3', '0005', 1, 1, 1, '0301', 300, GETDATE(), '2031/01/25')",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I0227', '2031/02/27', 'P1', '0002', '1', 1, '0001'), ('I0303', '2031/03/03', 'P1', '0002', '1', 1, '0001'), "
            "('I0314', '2031/03/14', 'P1', '0002', '1', 1, '0002')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, BOX_CNT, CG_CODE, BL_CODE) VALUES "
            "('I0227', '2031/02/27', 'P1', '0002', '0001', 'Y1', 'L1', 25, 1, '01', 'A01'), "
            "('I0303', '2031/03/03', 'P1', '0002', '0001', 'Y1', 'L4', 50, 2, '01', 'A01'), "
            "('I0314', '2031/03/14', 'P1', '0002', '0002', 'Y1', 'L4', 25, 1, '01', 'A01')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J0314', '2031/03/14', 'P1', '0002', 1, 1, '0001')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) VALUES "
            "('BX1', 'J0314', '2031/03/14', 'I0303', '0001', '2031/03/03', 'Y1', 'L4', 4.5)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/02/25', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100), "
            "('2031/03/05', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100), ('2031/03/14', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100)",
            "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
            "('2031/02/25', 'M1', 1, '1', 'K1', 4, 80, 0), ('2031/03/05', 'M1', 1, '1', 'K2', 2, 40, 0), "
            "('2031/03/14', 'M1', 1, '1', 'K2', 1, 30, 0)",
        }));
    }
    // The source's values: the day, the sixteen conditions (position: value), the lines and the grouping.
    static QStringList values(const char* day, const std::map<int, QString>& given = {}, const char* lines = "R", const char* grouping = "",
                              const char* itemClass = "")
    {
        QStringList v = {QString::fromUtf8(day)};
        for (int i = 1; i <= 16; ++i) v << (given.count(i) ? given.at(i) : QString());
        return v << QString::fromUtf8(lines) << QString::fromUtf8(grouping) << QString::fromUtf8(itemClass);
    }
    // The managed stock's rows of the day.
    static QStringList managedOf(const char* day, const std::map<int, QString>& given, const char* grouping, const QStringList& columns)
    {
        QStringList v = values(day, given).mid(0, 1 + 16);
        v << QString::fromUtf8(grouping);
        return rowsOf(v, columns, "KNTQ0950_MANAGED_STOCK");
    }
    // The book stock's lines per style (customer, PO, warehouse, floor, rooms in yarn, total, fabric).
    static QStringList bookStyles(const char* day)
    {
        QStringList v = values(day).mid(0, 1 + 16);
        v << "S" << "" << "S";
        return rowsOf(v, {"COM_CODE", "PO_NO", "WH_KG", "FLOOR_KG", "ROOM_KG", "TOTAL_KG", "FAB_KG"}, "KNTQ0950_BOOK_STOCK");
    }
    // The named columns of each row of the procedure, the figures as numbers.
    static QStringList rowsOf(const QStringList& values, const QStringList& columns, const char* procedure = "KNTQ0950_ORDER_DAY")
    {
        const QString sql = QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + queriestest::quoted(values).join(", ");
        std::vector<db::ResultSet> sets = gobjConnHolder->Connection()->run(sql.toStdString());
        EXPECT_EQ(sets.size(), 1u);
        if (sets.empty()) return {};
        return reportstest::fnSourceRows(sets[0], columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
            const bool figure = c.endsWith(QLatin1String("_KG")) || c.startsWith(QLatin1String("BAL_")) || c.endsWith(QLatin1String("SALE"))
                || c == QLatin1String("STOCK_AMT");
            return figure ? QString::number(v.toDouble(), 'f', 2) : v;
        });
    }
};

TEST_F(OrderDayBalance, EachFigureAndBalanceByHand)
{
    const QStringList columns = kKeys + kKg + kBalances + kMoney;
    const QStringList rows = rowsOf(values("2031/03/14"), columns);
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();
    const QString p1 = "0002|0002|P1|1|500.00|513.00|0.00|90.00|590.00|20.50|70.50|95.50|30.00|70.00|150.00|0.00|95.00|295.00"
                       "|205.00|-77.00|494.50|-54.50|-145.00|0.00|7125048.00|15375103.00|";
    const QString p2 = QString::fromUtf8("0002|0002|P2|1|200.00|206.00|80.50|80.50|80.50|0.00|0.00|0.00|0.00|0.00|0.00|45.10|45.10|45.10"
                                         "|154.90|125.50|80.50|0.00|-45.10|0.00|0.00|0.00|단가없음");
    const QString p3 = "0005|0005|P3|1|300.00|0.00|40.25|40.25|190.25|0.00|0.00|0.00|0.00|0.00|0.00|60.40|60.40|60.40"
                       "|239.60|-190.25|190.25|0.00|-60.40|1208000.00|1208000.00|4792000.00|";
    EXPECT_EQ(rows, (QStringList{p1, p2, p3}));
}

// The month's sales of a round are its kilograms shipped in the month at its dong price, in whole
// dong, and the day's figures of consecutive days add up to the month's.
TEST_F(OrderDayBalance, TheDaysAddUpToTheMonth)
{
    const QStringList day = {"DAY_RCV_KG", "DAY_ISS_KG", "DAY_MADE_KG", "DAY_SHIP_KG"};
    const QStringList month = {"MON_RCV_KG", "MON_ISS_KG", "MON_MADE_KG", "MON_SHIP_KG"};
    const QStringList p1 = {"PO_NO"};
    std::vector<double> sums(day.size(), 0.0);
    for (int d = 1; d <= 14; ++d) {
        const QString date = QStringLiteral("2031/03/%1").arg(d, 2, 10, QLatin1Char('0'));
        const QStringList rows = rowsOf(values(date.toUtf8().constData(), {{3, "0002"}, {4, "P1"}}), p1 + day);
        ASSERT_EQ(rows.size(), 1) << date.toStdString();
        const QStringList f = rows[0].split('|');
        for (int i = 0; i < day.size(); ++i) sums[std::size_t(i)] += f[i + 1].toDouble();
    }
    const QStringList rows = rowsOf(values("2031/03/14", {{3, "0002"}, {4, "P1"}}), p1 + month + QStringList{"MON_SALE"});
    ASSERT_EQ(rows.size(), 1);
    const QStringList f = rows[0].split('|');
    for (int i = 0; i < month.size(); ++i) EXPECT_DOUBLE_EQ(sums[std::size_t(i)], f[i + 1].toDouble()) << month[i].toStdString();
    // the month's 95 kg at 75,000.5: 7,125,047.5, whole dong half away from zero (the days each
    // rounded on their own need not add up to it)
    EXPECT_EQ(f[5], "7125048.00");
    // on 03/12 the return: the day's shipment and sale minus
    EXPECT_EQ(rowsOf(values("2031/03/12", {{3, "0002"}, {4, "P1"}}), p1 + QStringList{"DAY_SHIP_KG", "DAY_SALE"}),
              QStringList{"P1|-5.00|-375003.00"});
}

TEST_F(OrderDayBalance, TheConditionsLinesAndGroupings)
{
    const QStringList keys = {"GRP_CODE", "GRP_NAME", "PO_NO", "WS_SERL", "NAME_NO", "STEP", "ORDER_KG"};
    const QString p1 = "0002|AAA|P1|1|1|1|500.00", p2 = "0002|AAA|P2|1|1|1|200.00", p3 = "0005|BBB|P3|1|1|1|300.00";
    const struct {
        const char* what;
        std::map<int, QString> given;
        const char *lines, *grouping;
        QStringList expected;
        const char* itemClass = "";
    } cases[] = {
        {"every customer per round", {}, "R", "", {p1, p2, p3}},
        {"the mill's knitting", {{1, "1"}}, "R", "", {p1, p2}},
        {"the knitters'", {{1, "2"}}, "R", "", {p3}},
        {"samples: none", {{2, "2"}}, "R", "", {}},
        {"one customer", {{3, "0005"}}, "R", "", {p3}},
        {"one style", {{4, "P2"}}, "R", "", {p2}},
        {"open rounds", {{5, "1"}}, "R", "", {p1, p3}},
        {"done rounds", {{5, "2"}}, "R", "", {p2}},
        {"a sales team", {{6, "2022"}}, "R", "", {p2, p3}},
        {"a buyer and its division", {{7, "B1"}, {8, "001"}}, "R", "", {p1, p3}},
        {"a division of the customer's", {{10, "005"}}, "R", "", {p2}},
        {"a team, all headquarters", {{9, "999"}, {11, "012"}}, "R", "", {p1}},
        {"a yarn kind on the style's yarns", {{13, "PE"}}, "R", "", {p1, p3}},
        {"per style: the round's columns empty", {}, "S", "", {"0002|AAA|P1|0|0|0|500.00", "0002|AAA|P2|0|0|0|200.00", "0005|BBB|P3|0|0|0|300.00"}},
        {"by sales team", {}, "R", "T", {QString::fromUtf8("2021|영업1팀|P1|1|1|1|500.00"), QString::fromUtf8("2022|영업2팀|P2|1|1|1|200.00"),
                                         QString::fromUtf8("2022|영업2팀|P3|1|1|1|300.00")}},
        {"one sales team by sales person", {{6, "2022"}}, "S", "P", {"E2|PARK SALES|P2|0|0|0|200.00", "E3|LEE SALES|P3|0|0|0|300.00"}},
        {"per customer: the style's columns empty", {}, "C", "", {"0002|AAA||0|0|0|700.00", "0005|BBB||0|0|0|300.00"}},
        {"per item class and customer", {}, "C", "G", {QString::fromUtf8("G1|싱글||0|0|0|700.00"), QString::fromUtf8("G1|싱글||0|0|0|300.00")}},
        {"another item class", {}, "C", "G", {}, "G2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsOf(values("2031/03/14", c.given, c.lines, c.grouping, c.itemClass), keys), c.expected) << c.what;
}

TEST_F(OrderDayBalance, RefusesADayThatIsNoDateAndAnotherGrouping)
{
    db::DbSession s(gobjConnHolder->Connection());
    for (const QStringList& v : {values("2031/03"), values("2031/02/30"), values("2031/03/14", {}, "R", "X")}) {
        const QString call = QStringLiteral("EXEC KNTQ0950_ORDER_DAY ") + queriestest::quoted(v).join(", ");
        EXPECT_FALSE(s.OpenResult(call)) << call.toStdString();
        EXPECT_TRUE(s.ErrorText().contains("KNTQ0950_ORDER_DAY")) << s.ErrorText().toStdString();
    }
}

// The daily balance button's order balances from the values it sends: per style by customer, per
// round, by sales team at level 1, and one sales team per sales person.
TEST_F(OrderDayBalance, TheDailyOrderBalancePages)
{
    const auto values = [](const char* customer, const char* detail, const char* byFirm, const char* saleFlag, const char* team,
                           const char* level) {
        return QStringList{"2031/03/14", "3", "1", customer, "", "", "3", detail, byFirm, saleFlag, team, "", "", level, "", "", ""};
    };
    report_pages::fnExpectPages(kFormulas, {
        {"KNTQ08C4_12_NEW", "KNTQ08C4_12_NEW", values("0002", "1", "1", "1", "", "6"),
         {"일 입고.투입.생산.출고 잔량 현황", "거래처 : AAA", "ST-1", "ST-2", "513.00", "7,125,048", "단가없음", "AAA 계"}, {"BBB", "1-1-1차"}},
        {"KNTQ08C4_12_NEW", "KNTQ08C4_12_NEW_SEBU_TEAM", values("", "", "", "1", "", "1"),
         {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "1-1-1차", "ST-1 소계", "ST-3", "4,792,000", "총  계"}, {}},
        {"KNTQ08C4_12_TM_NEW", "KNTQ08C4_12_TM_NEW", values("", "1", "", "1", "2022", "1"),
         {"영업담당 : PARK SALES", "영업담당 : LEE SALES", "ST-2", "ST-3"}, {"ST-1"}},
    });
}

// The order balances beside the styles' counts of the day: P1's warehouse, floor and room counts
// on its first line only.
TEST_F(OrderDayBalance, TheOrderBalancesAndPhysicalStockPages)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, BOX_CNT) "
        "VALUES ('2031/03/14', '0002', 'P1', 1, 'Y1', '01', 'B1', '', 'L1', '', 40.00, 2)",
        "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, JUNG_KG, JUNG_BOX, "
        "YARN_KG, YARN_BOX) VALUES ('2031/03/14', '0002', 'P1', '1', 'Y1', '0001', '01', '', 'L1', '', 20.00, 1, 1.50, 0)",
        "INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG) "
        "VALUES ('2031/03/14', '0002', 'P1', 1, 1, 'K2', '01', '0001', '', '', 2, 50.00)",
    }));
    const auto values = [](const char* customer, const char* detail, const char* byFirm, const char* level) {
        return QStringList{"2031/03/14", "", "1", "", customer, "", "", "3", detail, byFirm, "1", "", "", "", level, "", "", ""};
    };
    report_pages::fnExpectPages(kFormulas, {
        {"KNTQ08C4_16_NEW", "KNTQ08C4_16_NEW", values("0002", "1", "1", "6"),
         {"일 오더 잔량.실물재고량 현황", "거래처 : AAA", "205.00", "40.00", "21.50", "50.00", "111.50", "2031/03/14", "AAA 계"}, {"ST-3"}},
        {"KNTQ08C4_16_NEW", "KNTQ08C4_16_NEW_SEBU_TEAM", values("", "", "", "1"),
         {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "1-1-1차", "ST-1 소계", "ST-3", "239.60", "총  계"}, {}},
    });
}

// The day's receipts, shipments and sales per company, per style by sales team and per item class.
TEST_F(OrderDayBalance, TheReceiptsShipmentsAndSalesPages)
{
    const auto values = [](const char* customer, const char* itemClass, const char* grouping, const char* team, const char* level) {
        return QStringList{"2031/03/14", "", "1", customer, "", "", "3", itemClass, grouping, team, "", "", level, "", "", ""};
    };
    report_pages::fnExpectPages(kFormulas, {
        {"KNTQ08C4_18_COM_NEW", "KNTQ08C4_18_COM_NEW", values("", "", "1", "2021", "1"),
         {"업체별 일 수불 매출 현황", "AAA", "BBB", "120.75", "1,208,000", "8,333,048", "총  계"}, {}},
        {"KNTQ08C4_18_STYLE_NEW", "KNTQ08C4_18_STYLE_NEW_TEAM", values("", "", "3", "", "1"),
         {"영업팀별 일 수불 매출 현황", "영업팀 : 영업1팀", "영업팀 : 영업2팀", "ST-1", "ST-3", "영업2팀 계"}, {}},
        {"KNTQ08C4_18_STYLE_NEW", "KNTQ08C4_18_STYLE_NEW", values("0002", "", "1", "2022", "2"),
         {"S/#별 일 수불 매출 현황", "거래처 : AAA", "ST-1", "ST-2", "7,125,048"}, {"ST-3", "BBB"}},
        {"KNTQ08C4_18_TG_NEW", "KNTQ08C4_18_TG_NEW", values("", "G1", "2", "", "1"), {"품목별 일 수불 매출 현황", "품목 : 싱글", "싱글 계"}, {}},
    });
}

// The order stock in kilograms or dong per company, per item class, both side by side, by sales team.
TEST_F(OrderDayBalance, TheOrderStockPages)
{
    const auto values = [](const char* customer, const char* detail, const char* arrangement, const char* level) {
        return QStringList{"2031/03/14", "3", "1", "", customer, "", "3", detail, arrangement, "1", "", "", "", level, "", "", ""};
    };
    const auto withJob = [](const char* job) {
        QList<std::pair<QString, QString>> f = kFormulas;
        f << std::pair<QString, QString>{"JOB_GUBUN", QString::fromUtf8(job)};
        return f;
    };
    report_pages::fnExpectPages(withJob("'1'"), {
        {"KNTQ08C4_27_NEW", "KNTQ08C4_27_NEW", values("0002", "1", "1", "2"),
         {"업체별 일 오더재고량 현황", "거래처 : AAA", "205.00", "154.90", "359.90"}, {"BBB", "15,375,103"}},
        {"KNTQ08C4_27_TG_NEW", "KNTQ08C4_27_TG_NEW", values("", "", "2", "1"), {"품목별 일 오더재고량 현황", "품목 : 싱글", "1-1-1차", "599.50"}, {}},
        {"KNTQ08C4_27_ALL_NEW", "KNTQ08C4_27_ALL_NEW_TEAM", values("", "1", "", "1"),
         {"영업팀별 일 오더재고량.재고금 현황", "영업팀 : 영업1팀", "영업팀 : 영업2팀", "15,375,103", "4,792,000", "20,167,103", "단가없음"}, {}},
        {"KNTQ08C4_27_ALL_TG_NEW", "KNTQ08C4_27_ALL_TG_NEW", values("", "1", "2", "1"), {"품목별 일 오더재고량.재고금 현황", "싱글 계"}, {}},
    });
    report_pages::fnExpectPages(withJob("''"), {
        {"KNTQ08C4_27_NEW", "KNTQ08C4_27_NEW_AMOUNT", values("", "1", "1", "1"),
         {"업체별 일 오더재고금 현황", "15,375,103", "4,792,000", "20,167,103"}, {"205.00"}},
    });
}

// The yarn ledger of the month to the day with the day's own beside it: each line's month figures
// the ledger's of the month to the day, its day figures the ledger's of the day alone.
TEST_F(OrderDayBalance, TheYarnLedgerOfTheDayBesideTheMonth)
{
    const QStringList key = {"GRP_CODE", "COM_CODE", "PO_NO", "YARN_CODE"};
    for (const char* level : {"G", "P", ""})
        for (const char* day : {"2031/03/10", "2031/03/14"}) {
            SCOPED_TRACE(std::string(level) + " " + day);
            QStringList conditions = values(day).mid(1, 16);
            const QStringList tail = {"", QString::fromUtf8(level)};
            const QStringList both = rowsOf(QStringList{day} + conditions + tail, key + QStringList{"IPGO_KG", "CHULGO_KG", "USE_KG", "JAEGO_KG", "DAY_IPGO_KG",
                                                                                                "DAY_CHULGO_KG", "DAY_USE_KG"},
                                            "KNTQ0950_YARN_DAY");
            const QStringList month = rowsOf(QStringList{"", day} + conditions + tail, key + QStringList{"IPGO_KG", "CHULGO_KG", "USE_KG", "JAEGO_KG"},
                                             "KNTQ0950_YARN_LEDGER");
            const QStringList alone = rowsOf(QStringList{day, day} + conditions + tail, key + QStringList{"IPGO_KG", "CHULGO_KG", "USE_KG"},
                                             "KNTQ0950_YARN_LEDGER");
            ASSERT_EQ(both.size(), month.size());
            std::map<QString, QString> ofDay;
            for (const QString& a : alone) ofDay[a.section('|', 0, 3)] = a.section('|', 4);
            for (int i = 0; i < both.size(); ++i) {
                EXPECT_EQ(both[i].section('|', 0, 7), month[i]);
                const QString k = both[i].section('|', 0, 3);
                EXPECT_EQ(both[i].section('|', 8), ofDay.count(k) ? ofDay[k] : QStringLiteral("0.00|0.00|0.00")) << k.toStdString();
            }
        }
    // 03/14: R0302 (80.50) and R0303 (40.25) received on the day
    EXPECT_EQ(rowsOf(QStringList{"2031/03/14"} + values("2031/03/14").mid(1, 16) + QStringList{"", "G"}, {"GRP_CODE", "DAY_IPGO_KG"}, "KNTQ0950_YARN_DAY"),
              (QStringList{"0002|80.50", "0005|40.25"}));
}

// The yarn balance pages: every customer, one customer's styles and yarns, by yarn kind.
TEST_F(OrderDayBalance, TheYarnBalancePages)
{
    const auto values = [](const char* customer, const char* detail, const char* arrangement, const char* level) {
        QStringList v = {"2031/03/14", "", "1", customer, "", "3", "", "", "", "", "", detail, arrangement, "1", "", "", "", level, "", "", ""};
        return v;
    };
    QList<std::pair<QString, QString>> formulas = kFormulas;
    formulas << std::pair<QString, QString>{"TT_NAME", "'거래처'"} << std::pair<QString, QString>{"TG_NAME", "''"}
             << std::pair<QString, QString>{"TEAM", "'0'"};
    report_pages::fnExpectPages(formulas, {
        {"KNTQ08C4_25_1", "KNTQ08C4_25_1", values("", "1", "1", "1"),
         {"업체별 일 원사입고 원단출고 원사사용 수불재고량 현황", "AAA", "BBB", "80.50", "40.25", "총  계"}, {"ST-1"}},
        {"KNTQ08C4_25_1", "KNTQ08C4_25_1_TEAM", values("", "", "", "1"), {"영업팀별 일", "영업1팀", "영업2팀", "ST-1", "영업2팀 계"}, {}},
        {"KNTQ08C4_25_6", "KNTQ08C4_25_6", values("0002", "1", "1", "6"), {"S/#별 일", "ST-1", "ST-2", "CM 30 100 WHITE", "PE 50 BLACK", "ST-1 계"}, {"BBB"}},
        {"KNTQ08C4_25_SJ_NEW", "KNTQ08C4_25_SJ_NEW", values("", "1", "2", "1"), {"사종별 일", "CM", "PE"}, {}},
        {"KNTQ08C4_25_TK_NEW", "KNTQ08C4_25_TK_NEW", values("", "1", "3", "1"), {"번수별 일", "30", "50"}, {}},
    });
}

TEST_F(OrderDayBalance, TheManagedStockPages)
{
    const auto values = [](const char* customer, const char* byFirm, const char* level) {
        return QStringList{"2031/03/14", "", "1", "", customer, "", "", "3", "1", byFirm, "1", "", "", "", level, "", "", ""};
    };
    report_pages::fnExpectPages(kFormulas, {
        {"KNTQ08C4_13_NEW", "KNTQ08C4_13_NEW", values("0002", "1", "6"),
         {"일 관리재고량 현황", "거래처 : AAA", "ST-1", "진행 계", "완료 계", "2031/03/14", "AAA 계"}, {"ST-3"}},
        {"KNTQ08C4_13_NEW", "KNTQ08C4_13_NEW_TEAM", values("", "", "1"), {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "ST-3", "총  계"}, {}},
    });
}

// The managed stock: each style's stock as the book stock of the day gives it per style, the last
// day its yarn or fabric moved and the days since, the open rounds' styles first.
TEST_F(OrderDayBalance, TheManagedStockBesideTheBookStock)
{
    const QStringList figures = {"COM_CODE", "PO_NO", "WH_KG", "FLOOR_KG", "ROOM_KG", "TOTAL_KG", "FAB_KG"};
    for (const char* day : {"2031/03/13", "2031/03/14"}) {
        QStringList managed = managedOf(day, {}, "", figures);
        QStringList book = bookStyles(day);
        std::sort(managed.begin(), managed.end());
        EXPECT_EQ(managed, book) << day;
    }
    const QStringList columns = {"GRP_CODE", "PO_NO", "LAST_DATE", "IDLE_DAYS", "STATE"};
    const struct {
        const char* what;
        const char* day;
        std::map<int, QString> given;
        const char* grouping;
        QStringList expected;
    } cases[] = {
        {"on 03/14: the moves of the day, the open round's style first", "2031/03/14", {}, "",
         {QString::fromUtf8("0002|P1|2031/03/14|0|진행"), QString::fromUtf8("0002|P2|2031/03/14|0|완료"), QString::fromUtf8("0005|P3|2031/03/14|0|진행")}},
        {"on 03/13: P1's return of 03/12, the others without stock", "2031/03/13", {}, "", {QString::fromUtf8("0002|P1|2031/03/12|1|진행")}},
        {"by sales team: 진행 before 완료", "2031/03/14", {}, "T",
         {QString::fromUtf8("2021|P1|2031/03/14|0|진행"), QString::fromUtf8("2022|P3|2031/03/14|0|진행"), QString::fromUtf8("2022|P2|2031/03/14|0|완료")}},
        {"one customer", "2031/03/14", {{3, "0005"}}, "", {QString::fromUtf8("0005|P3|2031/03/14|0|진행")}},
    };
    for (const auto& c : cases) EXPECT_EQ(managedOf(c.day, c.given, c.grouping, columns), c.expected) << c.what;

    // P2 open again, its yarn received and its fabric shipped on 03/01: the oldest move first
    ASSERT_TRUE(execEach({"DELETE FROM MK_WS_STYLE_STAT WHERE PO_NO = 'P2'",
                          "UPDATE MK_CHULHA_MAIN SET CHULHA_DATE = '2031/03/01' WHERE PAPER_NO = 'F0304'",
                          "UPDATE MK_CHULHA_LOT SET CHULHA_DATE = '2031/03/01' WHERE PO_NO = 'P2'",
                          "UPDATE MK_YARN_IPHA_MAIN SET IPHA_DATE = '2031/03/01' WHERE IPHA_NO = 'R0302'",
                          "UPDATE MK_YARN_IPHA SET IPHA_DATE = '2031/03/01' WHERE IPHA_NO = 'R0302'"}));
    EXPECT_EQ(managedOf("2031/03/14", {}, "T", columns),
              (QStringList{QString::fromUtf8("2021|P1|2031/03/14|0|진행"), QString::fromUtf8("2022|P2|2031/03/01|13|진행"),
                           QString::fromUtf8("2022|P3|2031/03/14|0|진행")}));
}


// Main work against sample work on a day with a box moved from P1 to a style that has no round yet
// (P4) and yarn received on the customer's sample order ("샘플", P5, whose round the round entry
// wrote as main work, as it writes every round): the day's main-work yarn received of the firms'
// report equals that of the yarn receipt list and of the receipt lines read by the style, and so
// does the sample work's.
TEST_F(OrderDayBalance, MainWorkReceivedAgreesWithTheReceiptListAndTheReceiptLines)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, EMP_CODE, BUY_CODE, DIV_CODE) VALUES ('0002', 'P4', 'ST-4', 'E1', 'B1', '001'), "
        "('0002', 'P5', '샘플', 'E1', 'B1', '001')",
        "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE) VALUES ('P5', '0002', 1, 'WS-5', 'G1')",
        "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, ORDER_QTY, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) "
        "VALUES ('P5', '0002', 1, 1, '2031/03/01', '2031/04/01', 50, 0, 10000, 'N', 'J')",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
        "('P5', '0002', 1, 1, 1, '', '', 50)",
        // the transfer's two receipts of the day, as the style conversion books them, and the sample's
        "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('T0301', '2031/03/14', 'P1', '0002', NULL), "
        "('T0302', '2031/03/14', 'P4', '0002', NULL), ('R0304', '2031/03/14', 'P5', '0002', 'S1')",
        "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM, TRANS_YN) VALUES "
        "('T0301', '2031/03/14', 'Y1', 1, 'L4', '01', 'B1', -25.00, -1, 'Y'), ('T0302', '2031/03/14', 'Y1', 1, 'L4', '01', 'B1', 25.00, 1, 'Y'), "
        "('R0304', '2031/03/14', 'Y2', 1, 'L7', '01', 'B1', 30.00, 1, 'N')",
    }));
    const auto firms = [](const char* kind) {
        // as KNTQ08C4_18_COM_NEW sends them: one line per customer
        QStringList v = values("2031/03/14", {{2, QString::fromUtf8(kind)}, {5, "3"}}, "C");
        double sum = 0;
        for (const QString& row : rowsOf(v, {"DAY_RCV_KG"})) sum += row.toDouble();
        return QString::number(sum, 'f', 2);
    };
    const auto receiptList = [](const char* kind) {
        const QString sql = QStringLiteral("EXEC KNTQ0201 '2031/03/14', '2031/03/14', '', '', '%1'").arg(QString::fromUtf8(kind));
        double sum = 0;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString()))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) sum += rs.text(r, 8).toDouble();
        return QString::number(sum, 'f', 2);
    };
    const auto lines = [this](bool sample) {
        const QStringList rows = boundRows(
            QStringLiteral("SELECT SUM(B.YARN_KG) FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE"
                           " LEFT JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO WHERE A.IPHA_DATE = ? AND ")
                + (sample ? QStringLiteral("S.STYLE_NO = ?") : QStringLiteral("COALESCE(S.STYLE_NO, '') <> ?")),
            {std::string("2031/03/14"), QStringLiteral("샘플").toStdString()});
        return rows.isEmpty() ? QString() : QString::number(rows[0].toDouble(), 'f', 2);
    };
    // main work: 80.50 (P2) + 40.25 (P3) - 25 (P1) + 25 (P4); the sample order's 30
    EXPECT_EQ(lines(false), "120.75");
    EXPECT_EQ(firms("1"), "120.75");
    EXPECT_EQ(receiptList("1"), "120.75");
    EXPECT_EQ(lines(true), "30.00");
    EXPECT_EQ(firms("2"), "30.00");
    EXPECT_EQ(receiptList("2"), "30.00");
    // every kind: the style without a round counts on its customer's line, priced nowhere, so the
    // line is not marked unpriced for it
    EXPECT_EQ(firms(""), "150.75");
    EXPECT_EQ(rowsOf(values("2031/03/14", {{3, "0002"}, {5, "3"}}, "S"), {"PO_NO", "DAY_RCV_KG", "ORDER_KG", "NO_PRICE"}),
              (QStringList{"P1|-25.00|500.00|", QString::fromUtf8("P2|80.50|200.00|단가없음"), "P4|25.00|0.00|", "P5|30.00|50.00|"}));
}

} // namespace
