// The order balance of the work schedule reports over the small set of orders of
// production_control_fixture.h: the day 2031/03/10, P7 knitted 300 kg on 03/05 and 120 on the
// day on M1, P9 a subcontract round without a line, P8 done; each combination's knitted split at
// the base date, and equal to what the daily production control counts of the same balance.
#include "db/db_session.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/production/production_control.h"
#include "reports/production/production_control_fixture.h"

namespace productioncontroltest {
namespace {

class ScheduleBalance : public ProductionControlData {
protected:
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
        {"'2031/03/01', '2031/03/10', '', '1', '', '', '', '', 0, '5', '1'", {}},
        {"'2031/03/01', '2031/03/10', '', '1', 'G2', '', '', '', 0, '', '1'", {}},
        {"'2031/03/01', '2031/03/10', '', '1', '', 'F9', '', '', 0, '', '1'", {}},
        {"'2031/03/01', '2031/03/04', '', '1', '', '', '', '', 0, '', '1'", {"P7|1000|0|0|0|1000||2", "P9|200|0|0|0|200||2", "P8|100|0|0|0|100||2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(QString::fromUtf8(c.args).remove(QLatin1Char('}'))), c.rows) << c.args;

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

TEST_F(ScheduleBalance, GoldenPage)
{
    const QString pages = financetest::fnRenderGolden(
        "KNTQ08C4_21_2", {{1, "2031/03/06"}, {2, "2031/03/10"}, {3, ""}, {4, "1"}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, "0"}, {10, ""}, {11, "1"}},
        {{"USER", "'홍길동'"}, {"STYLE", "''"}}, "tests/reports/production/golden/KNTQ08C4_21_2");
    EXPECT_TRUE(pages.contains("580.0"));
    EXPECT_TRUE(pages.contains("미진행"));
}

} // namespace
} // namespace productioncontroltest
