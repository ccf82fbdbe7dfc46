// The equipment production source on a small fixture, figures worked out by hand: a line per
// machine with order lines of the day, its production by shift and in dollars, the day's intake
// and the balance by item class and needle count; the department's production the same as the
// daily department screen's; the thirteen reports rendered on it.
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/shell_harness.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/source_rows.h"
#include "reports/summary/summary_test_values.h"

namespace machineprodtest {

const QString kDay = "2031/03/10";

// Beside the production control's orders (M1 and M2, no machine of the mill's lists, knit P7 and
// the sample SM1 on shift "1"): the departments 10 and 20; on the day K-03 of 10 knits P7 (G1, 24
// needles, a dong price only) in 4 rolls / 100 kg by day and 2 / 50.5 by night, K-04 of 20 knits
// P8 (G2, 18 needles, 2 dollars) in 3 rolls / 60 kg by day, K-05 of 20 has a line of P7 and knits
// nothing; P7's round 3 (200 kg own) is received on the day.
class MachineProduction : public productioncontroltest::ProductionControlData {
protected:
    void SetUp() override
    {
        ProductionControlData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('10', '편직1과', 'Y'), ('20', '편직2과', 'Y')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M3', 'K-03', '10', 'Y'), ('M4', 'K-04', '20', 'Y'), "
            "('M5', 'K-05', '20', 'Y')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/03/10', 'M3', 'D', 1, '0002', 'P7', 1, 1, '', '', 120), ('2031/03/10', 'M3', 'N', 1, '0002', 'P7', 1, 1, '', '', 60), "
            "('2031/03/10', 'M4', 'D', 1, '0005', 'P8', 1, 1, '', '', 80), ('2031/03/10', 'M5', 'D', 1, '0002', 'P7', 1, 1, '', '', 40)",
            "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
            "('2031/03/10', 'M3', 1, 'D', 'L1', 4, 100, 0), ('2031/03/10', 'M3', 1, 'N', 'L1', 2, 50.5, 0), ('2031/03/10', 'M4', 1, 'D', 'H1', 3, 60, 0)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) VALUES "
            "('P7', '0002', 1, 3, '2031/03/10', '2031/03/28', 1.235, 10000.5, 'N', 'J')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P7', '0002', 1, 1, 3, '', '', 200)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P7', '0002', 1, 3, 1, '2031/03/10', 'N')",
        }));
    }
    // department, item class, needles, machine, day, night, total kg, rolls, dollars, intake, balance
    static QStringList rows(const QStringList& positions)
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(summarytest::fnSourceCall("EXEC KNTQ08_MACH_PROD", positions).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, {"FT_CODE", "TG_CODE", "CHIM_SU", "MACH_NAME", "DAY_KG", "NIGHT_KG", "FAB_KG", "ROLL_CNT", "USD_AMT", "ORDER_KG", "REMAIN_KG"},
                                             Qt::CaseInsensitive, [](const QString& c, const QString& x) {
                                                 return c.endsWith(QLatin1String("_KG")) || c.endsWith(QLatin1String("_AMT")) ? QString::number(x.toDouble(), 'f', 2) : x;
                                             });
        return out;
    }
    static double sumColumn(const QString& call, int column)
    {
        double sum = 0;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(call.toStdString(), {}))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) sum += rs.text(r, column).toDouble();
        return sum;
    }
};

TEST_F(MachineProduction, TheMachinesOfTheDay)
{
    // M1 and M2 are on no machine list: their rolls count under no department, on shift "1"
    const QString m1 = "|G1|24|M1|0.00|0.00|120.00|5|0.00|0.00|0.00", m2 = "||0|M2|0.00|0.00|15.00|1|0.00|0.00|0.00";
    const QString k3 = "10|G1|24|K-03|100.00|50.50|150.50|6|0.00|0.00|0.00", k4 = "20|G2|18|K-04|60.00|0.00|60.00|3|120.00|0.00|0.00",
                  k5 = "20|G1|24|K-05|0.00|0.00|0.00|0|0.00|0.00|0.00";
    const struct {
        const char* what;
        QStringList positions;
        QStringList expected;
    } cases[] = {
        {"by department: each machine under its department, one of no list first", {kDay, "", "", "", "", "1"}, {m1, m2, k3, k4, k5}},
        {"one department", {kDay, "", "20", "", "", "1"}, {k4, k5}},
        {"by item class and needle count", {kDay, "", "", "", "", "2"}, {m2, k3, k5, m1, k4}},
        {"one item class, one department: the department narrows under 품목별 too", {kDay, "", "10", "G1", "", "2"}, {k3}},
        {"the customer", {kDay, "0005", "", "", "", "1"}, {k4}},
        {"main work: no sample", {kDay, "", "", "", "1", "1"}, {m1, k3, k4, k5}},
        {"samples", {kDay, "", "", "", "2", "1"}, {m2}},
        {"a day without lines", {"2031/03/11", "", "", "", "", "1"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.positions), c.expected) << c.what;
    EXPECT_ANY_THROW(rows({kDay, "", "", "", "", "4"})) << "no such grouping";
    EXPECT_ANY_THROW(rows({"", "", "", "", "", "1"})) << "no day";
}

// Machines named by numbers come in their number order ("3" before "13", "101" after "25"), then
// those named with letters in their text order, under every grouping.
TEST_F(MachineProduction, MachinesInNumberOrder)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('N1', '101', '10', 'Y'), ('N2', '25', '10', 'Y'), "
        "('N3', '3', '10', 'Y'), ('N4', '13', '10', 'Y'), ('N5', '1', '10', 'Y')",
        "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
        "ORDER_KG) VALUES ('2031/03/10', 'N1', 'D', 1, '0002', 'P7', 1, 1, '', '', 10), ('2031/03/10', 'N2', 'D', 1, '0002', 'P7', 1, 1, '', '', 10), "
        "('2031/03/10', 'N3', 'D', 1, '0002', 'P7', 1, 1, '', '', 10), ('2031/03/10', 'N4', 'D', 1, '0002', 'P7', 1, 1, '', '', 10), "
        "('2031/03/10', 'N5', 'D', 1, '0002', 'P7', 1, 1, '', '', 10)",
    }));
    for (const char* grouping : {"1", "2", "3"}) {
        QStringList names;
        for (const QString& r : rows({kDay, "", "10", "G1", "", grouping}))
            if (const QString name = r.split('|')[3]; !name.isEmpty()) names << name;
        EXPECT_EQ(names.join(','), "1,3,13,25,101,K-03") << grouping;
    }
}

// Grouping 3: after the machines of an item class and needle count, the day's intake (the round
// received on the day) and the mill's balance of the load plan, as those sources give them.
TEST_F(MachineProduction, TheIntakeAndBalanceByItemClassAndNeedleCount)
{
    const QStringList all = rows({kDay, "", "", "", "", "3"});
    std::map<QString, std::pair<double, double>> classes; // item class|needles: intake, balance
    int machines = 0;
    for (const QString& r : all) {
        const QStringList f = r.split('|');
        if (!f[3].isEmpty()) {
            ++machines;
            EXPECT_EQ(f[9] + f[10], "0.000.00") << r.toStdString();
            continue;
        }
        classes[f[1] + '|' + f[2]] = {f[9].toDouble(), f[10].toDouble()};
    }
    EXPECT_EQ(machines, 5);
    ASSERT_TRUE(classes.count("G1|24"));
    EXPECT_EQ(classes["G1|24"].first, 200) << "P7's round 3, received on the day";
    double intake = 0;
    for (const auto& [k, v] : classes) intake += v.first;
    EXPECT_EQ(intake, 200);
    // the balance is KNTQ08_ORDER_BALANCE's by needle count, line for line
    std::map<QString, double> balance;
    for (db::ResultSet& rs : gobjConnHolder->Connection()->run(QString("EXEC KNTQ08_ORDER_BALANCE '%1', '', '1'").arg(kDay).toStdString(), {}))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) balance[rs.text(r, 0) + '|' + rs.text(r, 4)] = rs.text(r, 10).toDouble();
    for (const auto& [k, v] : balance) EXPECT_EQ(classes[k].second, v) << k.toStdString();
    // each class line follows its machines: the last row of G1 24 is its class line
    const int g1 = int(all.indexOf(QRegularExpression("^\\|G1\\|24\\|\\|.*")));
    ASSERT_GE(g1, 1);
    EXPECT_TRUE(all[g1 - 1].contains("|G1|24|M1|")) << all.join('\n').toStdString();
    EXPECT_FALSE(all.value(g1 + 1).contains("|G1|24|")) << all.join('\n').toStdString();
    // an item class narrows the intake and the balance too
    for (const QString& r : rows({kDay, "", "", "G2", "", "3"})) EXPECT_TRUE(r.split('|')[1] == "G2") << r.toStdString();
}

// The department's production of the day is the daily department screen's (KNTQ0304).
TEST_F(MachineProduction, TheDepartmentsProductionIsTheDailyScreens)
{
    for (const char* department : {"10", "20"}) {
        const double screen = sumColumn(QString("EXEC KNTQ0304_SCR '%1', '', '%2', '', '', '', '', '', '', '', '', '', ''").arg(kDay, department), 12);
        const double source = sumColumn(QString("EXEC KNTQ08_MACH_PROD '%1', '', '%2', '', '', '1'").arg(kDay, department), 9);
        EXPECT_EQ(source, screen) << department;
        EXPECT_GT(source, 0) << department;
    }
}

// The thirteen production reports on the fixture.
TEST_F(MachineProduction, TheGoldenPages)
{
    const QList<std::pair<QString, QString>> common = {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"T_SNAME", "'공장명 : 베트남 (주)해솔섬유'"}};
    const QString dir = QStringLiteral("tests/reports/summary/golden/");
    for (const char* grouping : {"FT", "TG"})
        for (const char* all : {"_ALL", ""})
            for (const char* measure : {"01", "02", "03"}) {
                const QString id = QString("KNTQ0304_MACH_%1%2_%3").arg(grouping, all, measure);
                SCOPED_TRACE(id.toStdString());
                const bool byClass = QString(grouping) == "TG", one = QString(all).isEmpty();
                const QStringList values = {kDay, "", one && !byClass ? "10" : "", one && byClass ? "G1" : "", "", byClass ? "2" : "1"};
                auto formulas = common;
                formulas << std::pair{QStringLiteral("USER"), QStringLiteral("' 김영업'")} << std::pair{QStringLiteral("TEAM_NAME"), QStringLiteral("'영업1팀'")}
                         << std::pair{QStringLiteral("T_GUBUN01"), QString(measure) == "01" ? "'1'" : QString(measure) == "02" ? "'2'" : "' '"};
                const QString pages = financetest::fnRenderGolden(id, values, formulas, dir + id);
                for (const char* t : {"K-03", "합      계", "공장명 : 베트남 (주)해솔섬유", "영업1팀", "김영업"})
                    EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
                EXPECT_TRUE(pages.contains(QString::fromUtf8(byClass ? "품목별 일 설비" : "과별 일 설비")));
                if (QString(measure) != "02") { EXPECT_TRUE(pages.contains("150.5")) << "K-03's day and night"; }
                if (QString(measure) != "01" && !one) { EXPECT_TRUE(pages.contains("120.00")) << "K-04's dollars"; }
            }
    auto formulas = common;
    formulas << std::pair{QStringLiteral("USER"), QStringLiteral("'김영업'")} << std::pair{QStringLiteral("T_TITLE_GUBUN"), QStringLiteral("'본작업.샘플'")};
    const QString pages = financetest::fnRenderGolden("KNTI0115_MACH", QStringList{kDay, "1"}, formulas, dir + "KNTI0115_MACH");
    for (const char* t : {"품목별 설비 생산수주 현황 (본작업.샘플)", "K-03", "K-05", "수주 / 잔량", "200.0", "설비 3대   가동 2대"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
}

// On the demo's day: the intake is the order-intake source's rounds received, the balance the
// order-balance source's, and each department's production the daily department screen's.
TEST(MachineProductionDemo, TheDaysFiguresAreTheirSources)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    const QString day = fnSqlStr(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    // the column named, else the one at `index`; the rows of `kind` only when given
    const auto sum = [&](const QString& call, const char* column, const char* kind = nullptr, int index = -1) {
        EXPECT_TRUE(s.OpenResult(call)) << s.ErrorText().toStdString();
        int c = index, k = -1;
        for (int f = 0; f < s.FieldCount(); ++f) {
            if (column && s.FieldName(f).compare(QLatin1String(column), Qt::CaseInsensitive) == 0) c = f;
            if (s.FieldName(f).compare(QLatin1String("KIND"), Qt::CaseInsensitive) == 0) k = f;
        }
        EXPECT_GE(c, 0) << column;
        double total = 0;
        for (; !s.EOF(); s.MoveNext())
            if (!kind || s.GData(k).trimmed() == QLatin1String(kind)) total += s.GData(c).toDouble();
        s.MClose();
        return std::round(total * 100) / 100;
    };
    const QString source = QStringLiteral("EXEC KNTQ08_MACH_PROD ") + day + QStringLiteral(", '', '%1', '', '', '%2'");
    const double intake = sum(QStringLiteral("EXEC KNTQ08_ORDER_DAY ") + day + ", " + day + QStringLiteral(", '3'") + QString(", ''").repeated(11), "ORDER_KG", "1");
    EXPECT_GT(intake, 0);
    EXPECT_EQ(sum(source.arg("", "3"), "ORDER_KG"), intake);
    const double balance = sum(QStringLiteral("EXEC KNTQ08_ORDER_BALANCE ") + day + QStringLiteral(", '', '1'"), "REMAIN_KG");
    EXPECT_GT(balance, 0);
    EXPECT_EQ(sum(source.arg("", "3"), "REMAIN_KG"), balance);
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT FT_CODE FROM MK_FACTORY WHERE INSIDE_BIT = 'Y'")));
    QStringList departments;
    for (; !s.EOF(); s.MoveNext()) departments << s.GData(0).trimmed();
    s.MClose();
    double all = 0;
    for (const QString& d : departments) {
        const double screen = sum(QStringLiteral("EXEC KNTQ0304_SCR ") + day + ", ''" + ", " + fnSqlStr(d) + QString(", ''").repeated(10), nullptr, nullptr, 12);
        EXPECT_EQ(sum(source.arg(d, "1"), "FAB_KG"), screen) << d.toStdString();
        all += screen;
    }
    EXPECT_GT(all, 0);
}

} // namespace machineprodtest
