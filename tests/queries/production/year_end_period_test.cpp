// Every screen and report source whose period reaches the order lines' dates, over a year end:
// the knitting data's fabric's lines re-dated to 2026/05/01, 2026/12/31, 2027/01/01 and, as an
// older writer left it, "2027-05-01", each on a machine of its own (M01-M04) with two planned
// workers, the first three with a roll of their day; the period 2026/12/04-2027/01/02 holds the two
// lines of the year end and no other (a range of one date form over a year end holds whole years
// of the other form as text). A source that reads the lines by their rolls, or counts a line once
// by its slashed date, holds no dashed line.
#include <QMap>
#include <functional>

#include "db/result_set.h"

#include "db/db_session.h"
#include "queries/production/statement_rows.h"
#include "queries/fabric/machine_rolls.h"
#include "queries/production/customer_production.h"
#include "queries/production/production_detail.h"
#include "production/rolls/production_facts.h"
#include "reports/production/work/work_figures.h"
#include "production/rolls/worker_check.h"
#include "production/schedule/KNTI0301.h"
#include "queries/production/knitting_data.h"
#include "queries/production/knitting_data_fixture.h"

namespace year_end_period_test {

// The three periods of every source: over the year end, within a year, within the next (where
// the dashed line lies).
const std::pair<const char*, const char*> kYearEndPeriods[] = {
    {"2026/12/04", "2027/01/02"}, {"2026/05/01", "2026/12/31"}, {"2027/01/01", "2027/12/31"}};

using Conn = std::shared_ptr<db::Connection>;

// The rows of a source for a period, each as its fields.
using SourceRows = std::function<std::vector<QStringList>(const Conn&, const QString& from, const QString& to)>;

struct PeriodSource {
    const char* name;
    SourceRows rows;
    int keyColumn;                  // the column that names the line: its machine, day, roll or R.P.M
    const char* machines[3];        // the machines the three periods hold
};

// Every line's day, roll and R.P.M names its machine (the knitting data shows no machine).
const QMap<QString, QString> kMachineOfKey{
    {"2026/05/01", "M01"}, {"2026/12/31", "M02"}, {"2027/01/01", "M03"}, {"2027-05-01", "M04"},
    {"RM01", "M01"},       {"RM02", "M02"},       {"RM03", "M03"},       {"21", "M01"},
    {"22", "M02"},         {"23", "M03"},         {"24", "M04"},         {"M01", "M01"},
    {"M02", "M02"},        {"M03", "M03"},        {"M04", "M04"}};

using Rows = std::vector<QStringList>;

using queriestest::statementRows;

std::vector<QStringList> resultRows(const db::ResultSet& rs)
{
    std::vector<QStringList> out;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        QStringList f;
        for (int i = 0; i < rs.columnCount(); ++i) f << rs.text(r, i);
        out.push_back(f);
    }
    return out;
}

// A procedure's texts: the period, every other one open.
QStringList periodInputs(const QString& from, const QString& to, int count)
{
    QStringList inputs{from, to};
    while (inputs.size() < count) inputs << QString();
    return inputs;
}

QString quotedList(const QStringList& values)
{
    QStringList q;
    for (const QString& v : values) q << QLatin1Char('\'') + v + QLatin1Char('\'');
    return q.join(QStringLiteral(", "));
}

class YearEndPeriod : public queriestest::KnittingDataPeriod {
protected:
    void SetUp() override
    {
        KnittingDataPeriod::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "DELETE FROM MK_DAY_ORDER",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, RPM, UNITCOUNT, "
            "WORK_ID, ORDER_KG) VALUES ('2026/05/01', 'M01', 'D', 1, '0002', 'P1', 2, 1, 21, 80, 'E1', 10), "
            "('2026/05/01', 'M01', 'D', 2, '0002', 'P1', 2, 1, 21, 80, 'E2', 10), "
            "('2026/12/31', 'M02', 'D', 1, '0002', 'P1', 2, 1, 22, 80, 'E1', 10), "
            "('2026/12/31', 'M02', 'D', 2, '0002', 'P1', 2, 1, 22, 80, 'E2', 10), "
            "('2027/01/01', 'M03', 'D', 1, '0002', 'P1', 2, 1, 23, 80, 'E1', 10), "
            "('2027/01/01', 'M03', 'D', 2, '0002', 'P1', 2, 1, 23, 80, 'E2', 10), "
            "('2027-05-01', 'M04', 'D', 1, '0002', 'P1', 2, 1, 24, 80, 'E1', 10), "
            "('2027-05-01', 'M04', 'D', 2, '0002', 'P1', 2, 1, 24, 80, 'E2', 10)",
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, BAD_KG) VALUES "
            "('RM01', '2026/05/01', 'M01', 1, 'D', 'L9', 5, 1), ('RM02', '2026/12/31', 'M02', 1, 'D', 'L9', 5, 1), "
            "('RM03', '2027/01/01', 'M03', 1, 'D', 'L9', 5, 1)",
        }));
    }

    // The machines of the rows a source gives for a period, each once, in order.
    QString machines(const PeriodSource& source, const QString& from, const QString& to)
    {
        QStringList out;
        for (const QStringList& row : source.rows(gobjConnHolder->Connection(), from, to)) {
            const QString m = kMachineOfKey.value(row.value(source.keyColumn).trimmed());
            if (!m.isEmpty() && !out.contains(m)) out << m;
        }
        out.sort();
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(YearEndPeriod, EverySourceHoldsTheLinesOfThePeriodAndNoOther)
{
    const PeriodSource sources[] = {
        {"KNTQ0107_4 knitting data",
         [](const Conn& conn, const QString& from, const QString& to) {
             queries::KnittingDataConditions c;
             c.from = from;
             c.to = to;
             c.group = QStringLiteral("T2");
             c.structure = QStringLiteral("F2");
             c.subStructure = QStringLiteral("F21");
             const queries::KnittingDataStatement st = queries::fnKnittingDataStatement(c);
             return statementRows(conn, st.sql, st.params);
         },
         24, {"M02 M03", "M01 M02", "M03 M04"}},
        {"production facts of every line (daily reports, machine day)",
         [](const Conn& conn, const QString& from, const QString& to) {
             production::ProductionFactsConditions c;
             c.from = from.toStdString();
             c.to = to.toStdString();
             c.everyLine = true;
             const production::ProductionFactsStatement st = production::fnProductionFactsSql(c);
             return statementRows(conn, st.sql, st.params);
         },
         1, {"M02 M03", "M01 M02", "M03 M04"}},
        {"KNTQ0307 worker check",
         [](const Conn& conn, const QString& from, const QString& to) {
             std::vector<db::Value> params;
             const QString sql = production::fnWorkerCheckSql(from, to, params);
             return statementRows(conn, sql, params);
         },
         7, {"M02 M03", "M01 M02", "M03 M04"}},
        {"KNTQ0301 customer production by production day (the lines' slashed dates)",
         [](const Conn& conn, const QString& from, const QString& to) {
             const queries::GroupedPieces p = queries::fnGroupedLevels(queries::fnCustomerProductionCatalogue(), {7, 0, 0, 0, 0, 0});
             db::DbSession s(conn);
             std::vector<QStringList> grid;
             EXPECT_TRUE(queries::fnCustomerProductionRows(s, queries::fnCustomerProductionStatement({from, to, {}, 2}, p), p.salesLevel,
                                                           grid))
                 << s.ErrorText().toStdString();
             return grid;
         },
         0, {"M02 M03", "M01 M02", "M03"}},
        {"KNTQ0930_WORK work figures of the year up to the day (the lines' slashed dates)",
         [](const Conn& conn, const QString&, const QString& to) {
             return resultRows(reports::fnWorkFigures(*conn, {.grouping = QStringLiteral("FT"), .date = to, .period = QStringLiteral("Y")}));
         },
         2, {"M03", "M01 M02", "M03"}},
        {"KNTQ03051 rolls per machine",
         [](const Conn& conn, const QString& from, const QString& to) {
             const queries::MachineRollQuery q = queries::fnMachineRollQuery(periodInputs(from, to, 15));
             return statementRows(conn, q.sql, q.params);
         },
         2, {"M02 M03", "M01 M02", "M03"}},
        {"KNTQ0305 production detail",
         [](const Conn& conn, const QString& from, const QString& to) {
             const queries::ProductionDetailQuery q = queries::fnProductionDetailQuery(periodInputs(from, to, 16));
             return statementRows(conn, q.sql, q.params);
         },
         8, {"M02 M03", "M01 M02", "M03"}},
        {"KNTQ0502 defects per day",
         [](const Conn& conn, const QString& from, const QString& to) {
             return statementRows(conn, QStringLiteral("EXEC KNTQ0502 ") + quotedList(periodInputs(from, to, 8))
                                            + QStringLiteral(", 0, '', '', '', ''"), {});
         },
         2, {"M02 M03", "M01 M02", "M03"}},
    };
    for (const PeriodSource& source : sources)
        for (int p = 0; p < 3; ++p) {
            const auto [from, to] = kYearEndPeriods[p];
            EXPECT_EQ(machines(source, QLatin1String(from), QLatin1String(to)), QLatin1String(source.machines[p]))
                << source.name << ", " << from << " - " << to;
        }
}

// The machine's last order day before a date over the year end: its slashed lines' highest day on
// or before the date, never the dashed line of a later day that sorts below the date as text
// (M04's only line, "2027-05-01").
TEST_F(YearEndPeriod, TheMachinesLastOrderDayIsOnOrBeforeTheDate)
{
    const struct {
        const char* machine;
        const char* date;
        const char* day;  // "" none
    } cases[] = {
        {"M03", "2027/01/02", "2027/01/01"}, {"M02", "2027/01/02", "2026/12/31"}, {"M03", "2026/12/31", ""},
        {"M01", "2026/12/31", "2026/05/01"}, {"M04", "2027/01/02", ""},           {"M04", "2027/12/31", ""},
    };
    for (const auto& c : cases) {
        const Rows rows = statementRows(gobjConnHolder->Connection(),
                                         QStringLiteral("SELECT DISTINCT A.ORDER_DATE FROM MK_DAY_ORDER A")
                                             + fnKnti0301LastOrderDay(QLatin1String(c.machine), QLatin1String(c.date)),
                                         {});
        EXPECT_EQ(rows.empty() ? QString() : rows.front().value(0).trimmed(), QLatin1String(c.day)) << c.machine << ", " << c.date;
        EXPECT_LE(rows.size(), 1u) << c.machine << ", " << c.date;
    }
}

// The schedule reports' order balance over the year end: the rounds ordered in 2026, the rolls of
// the lines' three days weighing 1, 2 and 4 kg so that the kilograms of a period name its rolls,
// and a second combination of P1's cuff whose only line is dashed, "2027-01-05": knitted from the
// base date to the date by the rolls of the period, lined by the lines up to the date (either
// form, none after it), on machines by the lines of the date.
TEST_F(YearEndPeriod, TheOrderBalanceKnitsThePeriodAndLinesUpToTheDate)
{
    ASSERT_TRUE(execEach({
        "UPDATE MK_WS_STYLE SET ORDER_DATE = '2026/01/05'",
        "UPDATE MK_DAYMAKE SET WEIGHT = 1, BAD_KG = 0 WHERE ROLL_NUM = 'RM01'",
        "UPDATE MK_DAYMAKE SET WEIGHT = 2, BAD_KG = 0 WHERE ROLL_NUM = 'RM02'",
        "UPDATE MK_DAYMAKE SET WEIGHT = 4, BAD_KG = 0 WHERE ROLL_NUM = 'RM03'",
        "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 2, 2, 'CUFF2')",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0002', 2, 2, 1, '0001', 10)",
        "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, RPM, UNITCOUNT, ORDER_KG) "
        "VALUES ('2027-01-05', 'M05', 'D', 9, '0002', 'P1', 2, 2, 20, 80, 10)",
    }));
    const struct {
        const char* base;
        const char* date;
        QStringList rows;  // P1 worksheet 2's combinations: name, knitted in the period, machines, state
    } cases[] = {
        {"2026/12/04", "2027/01/02", {"1|6||1", "2|0||2"}},
        {"2026/12/04", "2026/12/31", {"1|2|M02|1", "2|0||2"}},
        {"2026/05/01", "2026/12/31", {"1|3|M02|1", "2|0||2"}},
        {"2027/01/01", "2027/01/05", {"1|4||1", "2|0|M05|3"}},
        {"2026/01/05", "2026/04/30", {"1|0||2", "2|0||2"}},
    };
    for (const auto& c : cases) {
        const Rows rows = statementRows(gobjConnHolder->Connection(),
                                         QStringLiteral("EXEC KNTQ0930_ORDER_BALANCE '%1', '%2', '', '1', '', '', '', 'P1', 0, '', '1'")
                                             .arg(QLatin1String(c.base), QLatin1String(c.date)),
                                         {});
        QStringList got;
        for (const QStringList& r : rows)
            if (r.value(4).trimmed() == QLatin1String("2"))
                got << QStringList{r.value(6).trimmed(), QString::number(r.value(10).toDouble()), r.value(13).trimmed(), r.value(14).trimmed()}
                           .join(QLatin1Char('|'));
        EXPECT_EQ(got, c.rows) << c.base << " - " << c.date;
    }
}

} // namespace year_end_period_test
