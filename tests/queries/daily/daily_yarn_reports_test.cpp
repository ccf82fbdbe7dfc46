// The daily report's yarn kinds over the fixture's yarn, figures worked by hand.
#include "daily_yarn_fixture.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "queries/daily/daily_report_frame.h"
#include "settlement/runs/fabric_run.h"

namespace {

struct YarnReportCase {
    const char* what;
    QString progress, grouping, customer;
    QStringList rows;
};

// Each case's rows of `kind` on `day` as expected, and on each row the stock identity: field
// `balance` equal to the signed sum of the fields of `signs` (field, +1 or -1).
void expectYarnReport(const char* kind, const QString& day, const std::vector<YarnReportCase>& cases, int balance,
                      const std::vector<std::pair<int, int>>& signs)
{
    for (const YarnReportCase& c : cases) {
        QString error;
        const QStringList rows = dailytest::reportRows(
            QStringLiteral("EXEC %1 %2").arg(QLatin1String(kind), queriestest::quoted({day, "1", c.progress, c.grouping, c.customer}).join(", ")),
            &error);
        EXPECT_EQ(rows, c.rows) << kind << ": " << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << kind << ": " << c.what << " " << error.toStdString();
        for (const QString& row : rows) {
            const QStringList f = row.split('|');
            double sum = 0;
            for (const auto& [field, sign] : signs) sum += sign * f[field].toDouble();
            EXPECT_NEAR(sum, f[balance].toDouble(), 0.001) << kind << ": " << c.what << " " << row.toStdString();
        }
    }
}

class DailyYarnReports : public dailytest::DailyYarnData {
protected:
    void SetUp() override
    {
        DailyYarnData::SetUp();
        queries::registerDailyReportProcedures(db::Registry::instance());
    }
    static QString yarnCall(const char* name, const QString& day, const QString& progress, const QString& grouping, const QString& customer)
    {
        return QStringLiteral("EXEC %1 %2").arg(QLatin1String(name), queriestest::quoted({day, "1", progress, grouping, customer}).join(", "));
    }
};

// name | 전일재고 입고 출고 로스 샘플 잔사 사용 재고 | SORT1 | SORT2; each row's 재고 = 전일 + 입고 - 출고 -
// 로스 - 샘플 - 잔사 - 사용.
TEST_F(DailyYarnReports, YarnBalancesPerGroupingProgressAndCustomer)
{
    const QString oneil = "O'NEIL|40.00|0.00|0.00|0.00|0.00|2.00|0.00|38.00|1|0";
    const QString total = "합  계|350.00|50.00|6.00|3.00|1.50|2.00|100.00|287.50|3|1";
    expectYarnReport("RPT_SUBUL", "2031/03/10", {
        {"per customer, all styles: the month before's balance plus March to the day before",
         "3",
         "1",
         "",
         {oneil, "AAA|310.00|50.00|6.00|3.00|1.50|0.00|100.00|249.50|2|0", total}},
        {"styles in progress: the closed P2's carried yarn left out",
         "1",
         "1",
         "",
         {oneil, "AAA|300.00|50.00|6.00|3.00|1.50|0.00|100.00|239.50|2|0",
          "합  계|340.00|50.00|6.00|3.00|1.50|2.00|100.00|277.50|3|1"}},
        {"closed styles only", "2", "1", "", {"AAA|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|1|0", "합  계|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|2|1"}},
        {"per fabric group of the style's first worksheet",
         "3",
         "2",
         "",
         {"RIB|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|1|0", "JERSEY|340.00|50.00|6.00|3.00|1.50|2.00|100.00|277.50|2|0", total}},
        {"one customer", "3", "1", "0005", {oneil, "합  계|40.00|0.00|0.00|0.00|0.00|2.00|0.00|38.00|2|1"}},
        {"a customer code with a quote is a value, not SQL", "3", "1", "0' OR ''='", {}},
    }, 8, {{1, 1}, {2, 1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}});
    // The month's first day starts from February's month-end.
    EXPECT_EQ(dailytest::reportRows(yarnCall("RPT_SUBUL", "2031/03/01", "3", "1", "0005")),
              (QStringList{"O'NEIL|40.00|0.00|0.00|0.00|0.00|0.00|0.00|40.00|1|0", "합  계|40.00|0.00|0.00|0.00|0.00|0.00|0.00|40.00|2|1"}));
}

// Once March is settled, the report of its last day ends where the stored ledger does; before, April's
// first day already starts from the same balances, March carried on from February's.
TEST_F(DailyYarnReports, YarnBalancesOfASettledMonthsLastDayAreItsLedger)
{
    const auto stockOn = [&](const char* day) {
        QStringList out;
        for (const QString& row : dailytest::reportRows(yarnCall("RPT_SUBUL", day, "3", "1", "")))
            out << row.section('|', 0, 0) + '|' + row.section('|', 1, 1) + '|' + row.section('|', 8, 8);
        return out;
    };
    const QStringList april{"O'NEIL|38.00|38.00", "AAA|228.90|228.90", "합  계|266.90|266.90"};
    EXPECT_EQ(stockOn("2031/04/01"), april) << "March not settled yet";
    {
        db::DbSession s(gobjConnHolder->Connection());
        for (const char* customer : {"0002", "0005"}) {
            QString error;
            ASSERT_TRUE(settlement::fnRunFabricMonth(s, "2031/03", customer, "", "TESTER", false, &error)) << error.toStdString();
        }
    }
    QStringList stored;
    for (const QString& row : dailytest::reportRows("SELECT C.SNAME, SUM(Y.WOLMAL_KG) FROM MK_MONTH_YARN Y INNER JOIN TSL15 C ON C.CODE = Y.COM_CODE "
                                                    "WHERE Y.YYYYMM = '2031/03' GROUP BY C.SNAME, C.ORDER_POINT ORDER BY C.ORDER_POINT DESC"))
        stored << row.section('|', 0, 0) + '|' + QString::number(row.section('|', 1).toDouble(), 'f', 2);
    ASSERT_EQ(stored, (QStringList{"O'NEIL|38.00", "AAA|228.90"}));
    QStringList reported;
    for (const QString& row : dailytest::reportRows(yarnCall("RPT_SUBUL", "2031/03/31", "3", "1", "")))
        reported << row.section('|', 0, 0) + '|' + row.section('|', 8, 8);
    EXPECT_EQ(reported, (QStringList{"O'NEIL|38.00", "AAA|228.90", "합  계|266.90"}));
    EXPECT_EQ(stockOn("2031/04/01"), april) << "March settled";
}

} // namespace

#include "../yarn/day_log_fixture.h"

namespace {

// The materials of the requirement logs' day 2031/03/14 (day_log_fixture.h), with LOSS_MAKE 5 %
// on ST-A's JERSEY yarn 10001, fabric groups JERSEY (ST-A's first worksheet) and FLEECE (ST-B,
// ST-C), and two boxes of ST-A's 10001 in the book: 25 kg from 03/05, issued on the day, and
// 10 kg received on the day.
class DailyMaterials : public queriestest::DayLogs {
protected:
    void SetUp() override
    {
        DayLogs::SetUp();
        if (HasFatalFailure()) return;
        queries::registerDailyReportProcedures(db::Registry::instance());
        for (const char* sql : {
                 "UPDATE MK_YARN SET LOSS_MAKE = 5 WHERE PO_NO = 'P1' AND WS_SERL = 1 AND YARN_CODE = '10001'",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', 'JERSEY', 1), ('G2', 'FLEECE', 2)",
                 "UPDATE MK_WORKSHEET SET TG_CODE = CASE WHEN PO_NO = 'P1' AND WS_SERL = 1 THEN 'G1' ELSE 'G2' END",
                 "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, PO_NO, COM_CODE, YARN_CODE, WS_SERL, LOT_NO, BOX_KG, IPGO_DATE) VALUES "
                 "('X1', '1', 1, 'P1', '0002', '10001', 1, 'L1', 25, '2031/03/05'), "
                 "('X2', '1', 1, 'P1', '0002', '10001', 1, 'L2', 10, '2031/03/14')",
                 "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BOX_KG, CHULGO_DATE) "
                 "VALUES ('I2', '0', 'X1', 'P1', '0002', '10001', 'L1', 25, '2031/03/14')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
};

// name | 작지 입고로스 필요 입고 미입고 생산로스 투입지시 투입계 투입잔량 | 전일재고 입고 반품 처리 사용 재고 | SORT1 | SORT2
//  ST-A at the day: ordered JERSEY 100 kg (the 03/20 round not yet), RIB 45 kg (the round
//  cancelled on 03/10 out, the one cancelled on 03/20 still in); 10001 60 % and 70 % (loss 10 %,
//  20 %), 10002 40 %, 10003 30 %: 작지 91.5 + 40 + 13.5, 필요 103.8 + 40 + 13.5; received 58, 30, 12;
//  the issue need 63 + 31.5 (LOSS_MAKE 5 % on JERSEY's 60), 40, 13.5; issued 64 and 27; the day
//  4 + 2 issued net, 10 + 12 received, 2 returned. ST-C (ended): 30 kg ordered, nothing else.
//  ST-B: 10 kg ordered and needed, 12 received (not below 0 missing), 10 to issue, 6 issued.
TEST_F(DailyMaterials, MaterialsPerGroupingProgressAndCustomer)
{
    const QString bbb = "BBB|10.00|0.00|10.00|12.00|0.00|0.00|10.00|6.00|4.00|0.00|0.00|0.00|0.00|0.00|0.00|2|0";
    const QString open = "145.00|8.48|157.30|100.00|57.30|2.07|148.00|91.00|57.00|25.00|22.00|2.00|29.00|6.00|10.00";
    expectYarnReport("RPT_YARN", "2031/03/14", {
        {"per customer, all styles",
         "3",
         "1",
         "",
         {"AAA|175.00|7.03|187.30|100.00|87.30|-15.43|148.00|91.00|57.00|25.00|22.00|2.00|29.00|6.00|10.00|1|0", bbb,
          "합  계|185.00|6.65|197.30|112.00|87.30|-14.59|158.00|97.00|61.00|25.00|22.00|2.00|29.00|6.00|10.00|3|1"}},
        {"styles in progress: the ended ST-B and ST-C left out", "1", "1", "", {"AAA|" + open + "|1|0", "합  계|" + open + "|2|1"}},
        {"per fabric group of the style's first worksheet",
         "3",
         "2",
         "",
         {"JERSEY|" + open + "|1|0", "FLEECE|40.00|0.00|40.00|12.00|30.00|-75.00|10.00|6.00|4.00|0.00|0.00|0.00|0.00|0.00|0.00|2|0",
          "합  계|185.00|6.65|197.30|112.00|87.30|-14.59|158.00|97.00|61.00|25.00|22.00|2.00|29.00|6.00|10.00|3|1"}},
        {"one customer", "3", "1", "0003", {bbb.left(bbb.size() - 3) + "1|0", "합  계" + bbb.mid(3, bbb.size() - 6) + "2|1"}},
    }, 15, {{10, 1}, {11, 1}, {12, -1}, {13, -1}, {14, -1}});
}

} // namespace
