// The order balance of the work schedule reports over the small set of orders of
// production_control_fixture.h: the day 2031/03/10, P7 knitted 300 kg on 03/05 and 120 on the
// day on M1, P9 a subcontract round without a line, P8 done; each combination's knitted split at
// the base date, and equal to what the daily production control counts of the same balance.
#include "db/db_session.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/production/control/production_control.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/production/schedule/schedule_reports.h"

namespace productioncontroltest {
namespace {

class ScheduleBalance : public ProductionControlData {
protected:
    // M1 as machine K-1 of section F1, with a stop of 36 minutes on the day and a maintenance of
    // 120 on 03/07
    void machine()
    {
        ASSERT_TRUE(execEach({"INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('F1', '편직1과')",
                              "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', 'K-1', 'F1', 'Y')",
                              "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '30', '10', '원사대기')",
                              "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_CODE, STOP_TIME) VALUES "
                              "('2031/03/10', 'M1', 1, 'J', 'N', '10', 36), ('2031/03/07', 'M1', 1, 'J', 'D', '00', 120)"}));
    }
    QStringList rows(const QString& args)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0930_ORDER_BALANCE ") + args)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            // PO, ordered, before, period, knitted, remaining, machines, state
            for (int i : {2, 8, 9, 10, 11, 12, 13, 14}) f << s.GData(i);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(ScheduleBalance, PerCombinationByStatusAndBaseDate)
{
    struct Case {
        const char* args; // base, date, scope, work kind, group, section, customer, PO, needles, status, sort
        QStringList rows;
    };
    const Case cases[] = {
        {"'2031/03/06', '2031/03/10', '', '1', '', '', '', '', 0, '', '1'}", {"P7|1000|300|120|420|580|M1|1", "P9|200|0|0|0|200||2"}},
        {"'2031/03/10', '2031/03/10', '1', '1', 'G1', '', '', '', 24, '', '1'", {"P7|1000|300|120|420|580|M1|1"}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '0002', '', 0, '', '3'", {"P7|1000|0|420|420|580|M1|1", "P9|200|0|0|0|200||2"}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '1', '2'", {"P7|1000|0|420|420|580|M1|1"}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '2', '1'", {"P9|200|0|0|0|200||2"}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '3', '1'", {}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '5', '1'", {}}, // no pre-order yet
        {"'2031/03/01', '2031/03/10', '', '1', 'G2', '', '', '', 0, '', '1'", {}},
        {"'2031/03/01', '2031/03/10', '', '1', '', 'F9', '', '', 0, '', '1'", {}},
        {"'2031/03/01', '2031/03/04', '', '1', '', '', '', '', 0, '', '1'", {"P7|1000|0|0|0|1000||2", "P9|200|0|0|0|200||2", "P8|100|0|0|0|100||2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(QString::fromUtf8(c.args).remove(QLatin1Char('}'))), c.rows) << c.args;

    // Status "5": the pre-orders open on the date. Q1 and Q2 open, Q3 consulted after the date, Q4
    // decided, Q5 of another group; the combinations' states leave them out.
    ASSERT_TRUE(execEach({"INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, COUNSEL_DATE, STATUS, TG_CODE, CHIM_CNT1, ORDER_QTY, PRE_STYLE) "
                          "VALUES ('Q1', '0002', '2031/03/05', '2', 'G1', 24, 800, 'NEW-1'), "
                          "('Q2', '0002', '2031/03/10', '2', 'G1', 30, 350.5, NULL), "
                          "('Q3', '0002', '2031/03/11', '2', 'G1', 24, 100, NULL), "
                          "('Q4', '0002', '2031/03/01', '1', 'G1', 24, 900, NULL), "
                          "('Q5', '0002', '2031/03/01', '2', 'G2', 24, 700, NULL)"}));
    const Case preOrders[] = {
        {"'2031/03/01', '2031/03/10', '', '1', 'G1', '', '', '', 0, '5', '1'", {"Q2|350.5|0|0|0|350.5||5", "Q1|800|0|0|0|800||5"}},
        {"'2031/03/01', '2031/03/10', '', '1', 'G1', '', '', '', 24, '5', '3'", {"Q1|800|0|0|0|800||5"}},
        {"'2031/03/01', '2031/03/09', '', '1', '', '', '0002', '', 0, '5', '1'", {"Q5|700|0|0|0|700||5", "Q1|800|0|0|0|800||5"}},
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '0009', '', 0, '5', '1'", {}},
        {"'2031/03/01', '2031/03/10', '', '1', 'G1', 'F1', '', '', 0, '5', '1'", {}}, // no line on a section yet
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '2', '1'", {"P9|200|0|0|0|200||2"}},
    };
    for (const Case& c : preOrders) EXPECT_EQ(rows(QString::fromUtf8(c.args)), c.rows) << c.args;

    // the knitted of each combination is the mill's knitting the daily production control counts
    QStringList control(22);
    control[0] = "2031/03/10";
    control[1] = "1";
    control[2] = "1";
    control[6] = "0";
    control[7] = "1";
    control[9] = "1";
    control[10] = "1";
    control[14] = "1";
    control[15] = "6";
    const db::ResultSet rs = reports::fnProductionControl(*gobjConnHolder->Connection(), control);
    int po = -1, made = -1;
    for (int k = 0; k < rs.columnCount(); ++k) {
        if (rs.columnName(k) == "PO_NO") po = k;
        if (rs.columnName(k) == "MADE_KG") made = k;
    }
    ASSERT_GE(made, 0);
    QStringList counted;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) counted << rs.text(r, po) + '|' + QString::number(rs.text(r, made).toDouble());
    EXPECT_EQ(counted, QStringList{"P7|420"});
    EXPECT_EQ(rows("'2031/03/06', '2031/03/10', '1', '1', '', '', '', '', 0, '', '1'"), QStringList{"P7|1000|300|120|420|580|M1|1"});
}

// The order progress of machine K-1 (M1, section F1): P7's lines of 03/05 and of the day.
// Sorted by machine, the combinations follow their machines in the one order of machines: P9 on
// machine "2" before P7 on "10".
TEST_F(ScheduleBalance, ByMachineInTheMachinesNumberOrder)
{
    ASSERT_TRUE(execEach({"INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', '10', 'F1', 'Y'), "
                          "('M3', '2', 'F1', 'Y')",
                          "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                          "BODY_GUBUN, ORDER_KG) VALUES ('2031/03/10', 'M3', '1', 1, '0002', 'P9', 1, 1, '', '', 50)"}));
    QStringList order;
    for (const QString& row : rows("'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '', '2'"))
        order << row.section('|', 0, 0) + ":" + row.section('|', 6, 6);
    EXPECT_EQ(order.join(','), "P9:2,P7:10");
}

TEST_F(ScheduleBalance, OrderProgressByPeriodWithRunOutAndStops)
{
    machine();
    const auto progress = [&](const QString& args) {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0930_ORDER_PROGRESS ") + args)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            // group, machine, unit, PO, target, knitted, remaining, daily, run-out, stop minutes and codes
            for (int i : {0, 3, 4, 7, 11, 12, 13, 14, 15, 16, 17}) f << s.GData(i);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    };
    struct Case {
        const char* args; // date, group, section, work kind, customer, PO, by item, 8, 9, period, stoppages
        QStringList rows;
    };
    const Case cases[] = {
        {"'2031/03/10', '', '', '1', '', '', '2', '2', '', 'D', ''", {"F1|K-1|2031/03/10|P7|150|120|580|150|2031/03/14|0|"}},
        {"'2031/03/10', '', 'F1', '1', '', '', '2', '1', '3', 'M', ''",
         {"F1|K-1|2031/03/05|P7|300|300|580|150|2031/03/14|0|", "F1|K-1|2031/03/10|P7|150|120|580|150|2031/03/14|0|"}},
        {"'2031/03/10', 'G1', '', '1', '', '', '1', '2', '4', 'Y', ''", {"G1|K-1|2031/03|P7|450|420|580|150|2031/03/14|0|"}},
        {"'2031/03/10', '', '', '1', '', '', '2', '1', '10', 'M', '1'",
         {"F1|K-1|2031/03/05|P7|300|300|580|150|2031/03/14|0|", "F1|K-1|2031/03/07||0|0|0|0||120|00",
          "F1|K-1|2031/03/10|P7|150|120|580|150|2031/03/14|36|10"}},
        {"'2031/03/10', '', '', '1', '', '', '2', '2', '11', 'Y', '1'", {"F1|K-1|2031/03|P7|450|420|580|150|2031/03/14|156|00, 10"}},
        {"'2031/03/10', '', 'F9', '1', '', '', '2', '9', '', 'D', '1'", {}},
        {"'2031/03/10', '', '', '2', '', '', '2', '9', '', 'D', ''", {"|M2|2031/03/10|P6|20|15|0|20||0|"}}, // the sample line alone (on the sample order)
    };
    for (const Case& c : cases) EXPECT_EQ(progress(QString::fromUtf8(c.args)), c.rows) << c.args;
    // a day off on the way moves the run-out day on
    ASSERT_TRUE(execEach({"INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU) VALUES ('2031/03/12', '1'), ('2031/03/13', '0')"}));
    EXPECT_EQ(progress("'2031/03/10', '', '', '1', '', '', '2', '2', '', 'D', ''"), QStringList{"F1|K-1|2031/03/10|P7|150|120|580|150|2031/03/15|0|"});
}

// Per invoice: K-1's line of the day, P7, with its shipment of 250 kg and the return of 20.
TEST_F(ScheduleBalance, InvoiceProgressOfTheSectionsMachines)
{
    machine();
    const auto invoices = [&](const char* args) {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0930_INVOICE_PROGRESS ") + args)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            // machine, PO, date, invoice, ship-to, kg, ordered, remaining
            for (int i : {1, 4, 9, 10, 11, 12, 13, 14}) f << s.GData(i);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    };
    struct Case {
        const char* args; // date, section, machine, customer, PO, work kind
        QStringList rows;
    };
    const Case cases[] = {
        {"'2031/03/10', 'F1', '', '', '', '1'", {"K-1|P7|2031/03/06|A1-000001||250|1000|770", "K-1|P7|2031/03/09|R1-000001||-20|1000|770"}},
        {"'2031/03/08', 'F1', '', '', '', ''", {}},
        {"'2031/03/05', 'F1', 'M1', '0002', 'P7', '1'", {"K-1|P7||||0|1000|1000"}},
        {"'2031/03/10', 'F2', '', '', '', ''", {}},
        {"'2031/03/10', 'F1', '', '', '', '2'", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(invoices(c.args), c.rows) << c.args;
}

TEST(ScheduleRunOut, WorkingDaysAfterTheDate)
{
    struct Case {
        double remainder, daily;
        const char* off;
        const char* day;
    };
    const Case cases[] = {
        {500, 200, "2026/12/16", "2026/12/18"}, // the third working day past a day off
        {500, 200, "", "2026/12/17"},
        {400, 200, "", "2026/12/16"},           // exactly used up
        {0, 200, "", ""},
        {500, 0, "", ""},
        {50, 200, "2026/12/15", "2026/12/16"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::fnRunOutDay("2026/12/14", c.remainder, c.daily, [&](const QString& d) { return d == QLatin1String(c.off); }),
                  QString::fromUtf8(c.day))
            << c.remainder << " at " << c.daily;
}

TEST_F(ScheduleBalance, GoldenPage)
{
    const QString pages = financetest::fnRenderGolden(
        "KNTQ08C4_21_2", {{1, "2031/03/06"}, {2, "2031/03/10"}, {3, ""}, {4, "1"}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, "0"}, {10, ""}, {11, "1"}},
        {{"USER", "'홍길동'"}, {"STYLE", "''"}}, "tests/reports/production/golden/KNTQ08C4_21_2");
    EXPECT_TRUE(pages.contains("580.0"));
    EXPECT_TRUE(pages.contains("미진행"));
    // the open pre-orders under their own state name
    ASSERT_TRUE(execEach({"INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, COUNSEL_DATE, STATUS, TG_CODE, CHIM_CNT1, ORDER_QTY) "
                          "VALUES ('Q1', '0002', '2031/03/05', '2', 'G1', 24, 800)"}));
    const QString preOrders = financetest::fnRenderGolden(
        "KNTQ08C4_21_2", {{1, "2031/03/06"}, {2, "2031/03/10"}, {3, ""}, {4, "1"}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, "0"}, {10, "5"}, {11, "1"}},
        {{"USER", "'홍길동'"}, {"STYLE", "''"}}, "tests/reports/production/golden/KNTQ08C4_21_2_preorders");
    EXPECT_TRUE(preOrders.contains("예비") && preOrders.contains("800.0")) << preOrders.toStdString();
    EXPECT_FALSE(preOrders.contains("미진행"));

    machine();
    struct Case {
        const char* id;
        QStringList positions;
        QStringList texts;
    };
    const Case cases[] = {
        {"KNTQ0301_SCHEDULE_3", {"2031/03/10", "", "F1", "1", "", "", "2", "2"}, {"2031/03/14", "580.0"}},
        {"KNTQ0301_SCHEDULE_12", {"2031/03/10", "", "F1", "1", "", "", "2", "9"}, {"36", "10"}},
        {"KNTQ0301_SCHEDULE_1_1", {"2031/03/10", "F1", "", "", "", "1"}, {"A1-000001", "-20.0", "출고잔량 770.0"}},
    };
    for (const Case& c : cases) {
        QList<std::pair<int, QString>> values;
        for (int i = 0; i < c.positions.size(); ++i) values.push_back({i + 1, c.positions[i]});
        const QString got = financetest::fnRenderGolden(c.id, values, {{"USER", "'홍길동'"}, {"STYLE", "''"}},
                                                        QStringLiteral("tests/reports/production/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(got.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace
} // namespace productioncontroltest
