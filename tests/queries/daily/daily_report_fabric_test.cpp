// The daily report's production and shipment kinds over the small March of the fixture, the day
// 2031/03/10, figures worked by hand.
//  Rounds (ordered kilograms of their allocations, dollar price, dong price):
//   P1 worksheet 1 (AAA, JERSEY): round 1 ordered 03/01, 400 kg of combination 1 and 100 kg of
//   combination 2, $2.50; round 2 ordered 03/05, 200 kg of combination 1, $2.00, 50,000 dong;
//   round 3 ordered after the day (1,000 kg, $3.00); round 4 cancelled on 03/03 (50 kg);
//   P2 worksheet 1 (AAA, closed, RIB): 100 kg at $4.00, ordered in February;
//   P3 worksheet 2 (O'NEIL, RIB): 60 kg at $3.00, dong price 0;
//   P4 worksheet 1 (O'NEIL, JERSEY): two rounds of January at $1.00, 20 kg shipped 03/03 and 10 kg
//   in February, both shipped whole; the knitter delivered its 30 kg on 02/01.
//  Yarn shares and make loss: P1 combination 1 60 % at 3 % and 40 % at 5 %, combination 2 all at 3 %.
//  Day orders (machine, kilograms): 03/09 M01 P1 100; on the day M01 P1 120 (day) and 30 (night,
//  combination 2), M02 P3 50, M03 P2 40, and a sample line of P1 on M04.
//  Rolls: 03/09 P1 90 kg; on the day P1 60 + 50 (2.5 kg defects) and 25 (combination 2), P3 40
//  (1 kg defects), P2 45, the sample line 7; the knitter delivered 30 kg of P1 on 03/08.
//  Lot lines of P1 round 1: 100 kg on 03/05, 80 kg and a return of 10 kg on the day; P3 30 kg on
//  the day. A processing slip of 5 kg of P1 on the day.
//  Rates: AAA's basis VND_1 24,500 and O'NEIL's (no terms) VND 24,000, both of 03/08.
#include "daily_report_fixture.h"
#include "data/money.h"
#include "db/registry.h"
#include "queries/daily/daily_report_frame.h"

namespace {

class DailyFabric : public dailytest::DailyReportData {
protected:
    void SetUp() override
    {
        DailyReportData::SetUp();
        if (HasFatalFailure()) return;
        queries::registerDailyReportProcedures(db::Registry::instance());
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, UNIT_PRICE, VND_PRICE, STATUS, STAT_DATE) VALUES "
            "('P1', '0002', 1, 1, '2031/03/01', 2.5, NULL, NULL, NULL), ('P1', '0002', 1, 2, '2031/03/05', 2, 50000, NULL, NULL), "
            "('P1', '0002', 1, 3, '2031/03/11', 3, NULL, NULL, NULL), ('P1', '0002', 1, 4, '2031/03/02', 2.5, NULL, 'C', '2031/03/03'), "
            "('P2', '0002', 1, 1, '2031/02/01', 4, NULL, NULL, NULL), ('P3', '0005', 2, 1, '2031/02/20', 3, 0, NULL, NULL), "
            "('P4', '0005', 1, 1, '2031/01/05', 1, NULL, NULL, NULL), ('P4', '0005', 1, 2, '2031/01/05', 1, NULL, NULL, NULL)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES ('P1', '0002', 1, 1, 1, 400), "
            "('P1', '0002', 1, 2, 1, 100), ('P1', '0002', 1, 1, 2, 200), ('P1', '0002', 1, 1, 3, 1000), ('P1', '0002', 1, 1, 4, 50), "
            "('P2', '0002', 1, 1, 1, 100), ('P3', '0005', 2, 1, 1, 60), ('P4', '0005', 1, 1, 1, 20), ('P4', '0005', 1, 1, 2, 10)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_MAKE) VALUES ('P1', '0002', 1, 'Y1', 3), ('P1', '0002', 1, 'Y2', 5)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('P1', '0002', 1, 1, 'Y1', 60), ('P1', '0002', 1, 1, 'Y2', 40), ('P1', '0002', 1, 2, 'Y1', 100)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, ORDER_KG) VALUES "
            "('2031/03/09', 'M01', 'D', 1, '0002', 'P1', 1, 1, NULL, 100), ('2031/03/10', 'M01', 'D', 1, '0002', 'P1', 1, 1, NULL, 120), "
            "('2031/03/10', 'M01', 'N', 1, '0002', 'P1', 1, 2, '', 30), ('2031/03/10', 'M02', 'D', 1, '0005', 'P3', 2, 1, NULL, 50), "
            "('2031/03/10', 'M03', 'D', 1, '0002', 'P2', 1, 1, NULL, 40), ('2031/03/10', 'M04', 'D', 1, '0002', 'P1', 1, 1, 'SMP-1', 70)",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, BAD_KG) VALUES "
            "('2031/03/09', 'M01', 1, 'D', 'M013103090001', 'L1', 90, 0), ('2031/03/10', 'M01', 1, 'D', 'M013103100001', 'L1', 60, 0), "
            "('2031/03/10', 'M01', 1, 'D', 'M013103100002', 'L1', 50, 2.5), ('2031/03/10', 'M01', 1, 'N', 'M013103100003', 'L2', 25, 0), "
            "('2031/03/10', 'M02', 1, 'D', 'M023103100001', 'L3', 40, 1), ('2031/03/10', 'M03', 1, 'D', 'M033103100001', 'L4', 45, 0), "
            "('2031/03/10', 'M04', 1, 'D', 'M043103100001', 'L1', 7, 0)",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03/08', '0002', 'P1', 1, 1, '0301', 'K1', 'K1', 1, 30), ('2031/02/01', '0005', 'P4', 1, 1, '0301', 'K2', 'K2', 1, 30)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
            "TOT_ROLLS, TOT_KG) VALUES ('2031/03', 'S1', '000001', 0, 'P1', '0002', 1, 1, 1, '2031/03/05', 'L1', 4, 100), "
            "('2031/03', 'S1', '000002', 0, 'P1', '0002', 1, 1, 1, '2031/03/10', 'L1', 3, 80), "
            "('2031/03', 'R1', '000001', 0, 'P1', '0002', 1, 1, 1, '2031/03/10', 'L1', -1, 10), "
            "('2031/03', 'S1', '000003', 0, 'P3', '0005', 2, 1, 1, '2031/03/10', 'L3', 1, 30), "
            "('2031/03', 'S1', '000004', 0, 'P4', '0005', 1, 1, 1, '2031/03/03', 'K2', 1, 20), "
            "('2031/02', 'S1', '000001', 0, 'P4', '0005', 1, 1, 2, '2031/02/10', 'K2', 1, 10)",
            "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
            "VALUES ('2031/03/10', '2031031001', '01', '0001', '0002', 'P1', 1, 1, 'L1', 1, 5)",
            "INSERT INTO EX_RATE (STD_DATE, VND, VND_1) VALUES ('2031/03/08', 24000, 24500)",
            "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0002', '5')",
        }));
    }

    QStringList report(const char* kind, const QString& day, const QString& progress, const QString& grouping, const QString& customer,
                       QString* error)
    {
        return dailytest::reportRows(QStringLiteral("EXEC %1 %2").arg(QLatin1String(kind), queriestest::quoted({day, "1", progress, grouping, customer}).join(", ")),
                                     error);
    }
};

// Field `to` of `row` against the sum of the fields `plus` less the fields `minus`.
void expectIdentity(const QString& row, int to, std::initializer_list<int> plus, std::initializer_list<int> minus, const char* what)
{
    const QStringList f = row.split('|');
    const auto at = [&](int i) { return data::Decimal::parse(f.value(i)).value_or(data::Decimal(-99999)); };
    data::Decimal sum(0);
    for (int i : plus) sum += at(i);
    for (int i : minus) sum -= at(i);
    EXPECT_EQ(sum.text(2), at(to).text(2)) << what << ": " << row.toStdString();
}

TEST_F(DailyFabric, ProductionPerGroupingProgressAndCustomer)
{
    // name | 가동대수 | 오더량 금 | 편직로스 | 생산지시량 금 | 미생산량 금 | 불량 금 | 가동목표 생산 미달 | their 금 |
    // 전일재고 입고 반품 처리 사용 재고 | SORT1 | SORT2
    const QString oneil = "O'NEIL|1|60.00|180.00|0.00|50.00|150.00|20.00|60.00|1.00|3.00|50.00|40.00|10.00|150.00|120.00|30.00|"
                          "0.00|40.00|0.00|0.00|30.00|10.00|1|0";
    const QString p1 = "700.00|1650.00|3.69|250.00|500.00|445.00|890.00|2.50|5.00|150.00|135.00|15.00|300.00|270.00|30.00|"
                       "20.00|135.00|10.00|5.00|80.00|80.00";
    const QString all = "3|860.00|2230.00|3.69|340.00|810.00|520.00|1170.00|3.50|8.00|240.00|220.00|20.00|610.00|570.00|40.00|"
                        "20.00|220.00|10.00|5.00|110.00|135.00";
    const struct {
        const char* what;
        QString progress, grouping, customer;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: M01's two shifts one machine, the sample line and the rounds after the day or cancelled out",
         "3",
         "1",
         "",
         {oneil,
          "AAA|2|800.00|2050.00|3.69|290.00|660.00|500.00|1110.00|2.50|5.00|190.00|180.00|10.00|460.00|450.00|10.00|"
          "20.00|180.00|10.00|5.00|80.00|125.00|2|0",
          "합  계|" + all + "|3|1"}},
        {"per customer, styles in progress: the closed P2 and its machine left out",
         "1",
         "1",
         "0002",
         {"AAA|1|" + p1 + "|1|0", "합  계|1|" + p1 + "|2|1"}},
        {"per fabric group: M02 and M03 in RIB, P2 knitted over its target offset by P3's shortfall",
         "3",
         "2",
         "",
         {"RIB|2|160.00|580.00|0.00|90.00|310.00|75.00|280.00|1.00|3.00|90.00|85.00|5.00|310.00|300.00|10.00|"
          "0.00|85.00|0.00|0.00|30.00|55.00|1|0",
          "JERSEY|1|" + p1 + "|2|0", "합  계|" + all + "|3|1"}},
        {"a customer with nothing in the month", "3", "1", "0009", {}},
    };
    for (const auto& c : cases) {
        QString error;
        const QStringList rows = report("RPT_MAKE", "2031/03/10", c.progress, c.grouping, c.customer, &error);
        EXPECT_EQ(rows, c.rows) << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
        for (const QString& row : rows) expectIdentity(row, 22, {17, 18, 19}, {20, 21}, c.what);
    }
    // The stock before the day is the stock of the day before.
    QString error;
    const QStringList before = report("RPT_MAKE", "2031/03/09", "3", "1", "0002", &error);
    ASSERT_EQ(before.size(), 2) << error.toStdString();
    EXPECT_EQ(before[0].split('|').value(22), "20.00") << before[0].toStdString();
}

TEST_F(DailyFabric, ShipmentsPerGroupingProgressAndTheirRates)
{
    // name | 오더량 금 | 출고량 | 출고금 VND USD | 출고잔량 잔금 | 전일재고 생산 처리 사용 재고 | the same in dollars | SORT1 | SORT2
    const struct {
        const char* what;
        QString progress, grouping;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: P4's round shipped whole in the month in, its February one out; dong at the customer's rate",
         "3",
         "1",
         {"O'NEIL|80.00|200.00|30.00|2160000|90.00|30.00|90.00|0.00|40.00|0.00|30.00|10.00|0.00|120.00|0.00|90.00|30.00|1|0",
          "AAA|800.00|2050.00|70.00|4287500|175.00|630.00|1625.00|20.00|190.00|5.00|80.00|125.00|40.00|470.00|10.00|160.00|340.00|2|0",
          "합  계|880.00|2250.00|100.00|6447500|265.00|660.00|1715.00|20.00|230.00|5.00|110.00|135.00|40.00|590.00|10.00|250.00|370.00|3|1"}},
        {"per fabric group, styles in progress",
         "1",
         "2",
         {"RIB|60.00|180.00|30.00|2160000|90.00|30.00|90.00|0.00|40.00|0.00|30.00|10.00|0.00|120.00|0.00|90.00|30.00|1|0",
          "JERSEY|720.00|1670.00|70.00|4287500|175.00|530.00|1225.00|20.00|145.00|5.00|80.00|80.00|40.00|290.00|10.00|160.00|160.00|2|0",
          "합  계|780.00|1850.00|100.00|6447500|265.00|560.00|1315.00|20.00|185.00|5.00|110.00|90.00|40.00|410.00|10.00|250.00|190.00|3|1"}},
    };
    for (const auto& c : cases) {
        QString error;
        const QStringList rows = report("RPT_CHUL", "2031/03/10", c.progress, c.grouping, "", &error);
        EXPECT_EQ(rows, c.rows) << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
        for (const QString& row : rows) {
            expectIdentity(row, 12, {8, 9}, {10, 11}, c.what);
            expectIdentity(row, 17, {13, 14}, {15, 16}, c.what);
        }
    }
    // A shipment at a dollar price with no rate of its customer on or before the day: refused.
    ASSERT_TRUE(exec("DELETE FROM EX_RATE WHERE STD_DATE = '2031/03/08'"));
    QString error;
    EXPECT_EQ(report("RPT_CHUL", "2031/03/10", "3", "1", "0002", &error), QStringList{});
    EXPECT_TRUE(error.contains("2031/03/10 이전의 환율(VND_1)이 등록되지 않았습니다.")) << error.toStdString();
}

} // namespace
