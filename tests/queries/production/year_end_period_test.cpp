// Every screen and report source whose period reaches the order lines' dates, over a year end:
// the knitting data's fabric's lines re-dated to 2026/05/01, 2026/12/31, 2027/01/01 and, as an
// older writer left it, "2027-05-01", each on a machine of its own with two planned workers; the
// period 2026/12/04-2027/01/02 holds the two lines of the year end and no other (a range of one
// date form over a year end holds whole years of the other form as text).
#include <QMap>
#include <functional>

#include "db/db_session.h"
#include "production/rolls/production_facts.h"
#include "production/rolls/worker_check.h"
#include "queries/production/knitting_data.h"
#include "queries/production/knitting_data_fixture.h"

namespace year_end_period_test {

struct PeriodSource {
    const char* name;
    // the statement of the period and the column that names the line's machine
    std::function<std::pair<QString, std::vector<db::Value>>(const QString& from, const QString& to)> statement;
    int machineColumn;
    bool byRpm = false; // the column is the line's R.P.M, which names its machine here
};

class YearEndPeriod : public queriestest::KnittingDataPeriod {
protected:
    void SetUp() override
    {
        KnittingDataPeriod::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "DELETE FROM MK_DAY_ORDER",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, RPM, UNITCOUNT, "
            "WORK_ID) VALUES ('2026/05/01', 'M01', 'D', 1, '0002', 'P1', 2, 1, 21, 80, 'E1'), "
            "('2026/05/01', 'M01', 'D', 2, '0002', 'P1', 2, 1, 21, 80, 'E2'), "
            "('2026/12/31', 'M02', 'D', 1, '0002', 'P1', 2, 1, 22, 80, 'E1'), "
            "('2026/12/31', 'M02', 'D', 2, '0002', 'P1', 2, 1, 22, 80, 'E2'), "
            "('2027/01/01', 'M03', 'D', 1, '0002', 'P1', 2, 1, 23, 80, 'E1'), "
            "('2027/01/01', 'M03', 'D', 2, '0002', 'P1', 2, 1, 23, 80, 'E2'), "
            "('2027-05-01', 'M04', 'D', 1, '0002', 'P1', 2, 1, 24, 80, 'E1'), "
            "('2027-05-01', 'M04', 'D', 2, '0002', 'P1', 2, 1, 24, 80, 'E2')",
        }));
    }

    // The machines of the rows a source gives, each once, in order.
    QString machines(const PeriodSource& source, const QString& from, const QString& to)
    {
        const auto [sql, params] = source.statement(from, to);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql, params)) << source.name << ": " << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            const QString m = s.GData(source.machineColumn).trimmed();
            if (!out.contains(m)) out << m;
        }
        s.MClose();
        out.sort();
        return out.join(QLatin1Char(' '));
    }
};

// The knitting data shows no machine: the line's R.P.M (21-24) names it.
const QMap<QString, QString> kMachineOfRpm{{"21", "M01"}, {"22", "M02"}, {"23", "M03"}, {"24", "M04"}};

TEST_F(YearEndPeriod, EverySourceHoldsTheLinesOfThePeriodAndNoOther)
{
    const PeriodSource sources[] = {
        {"KNTQ0107_4 knitting data",
         [](const QString& from, const QString& to) {
             queries::KnittingDataConditions c;
             c.from = from;
             c.to = to;
             c.group = QStringLiteral("T2");
             c.structure = QStringLiteral("F2");
             c.subStructure = QStringLiteral("F21");
             queries::KnittingDataStatement st = queries::fnKnittingDataStatement(c);
             return std::make_pair(st.sql, st.params);
         },
         24, true},
        {"production facts of every line (daily reports, machine day)",
         [](const QString& from, const QString& to) {
             production::ProductionFactsConditions c;
             c.from = from.toStdString();
             c.to = to.toStdString();
             c.everyLine = true;
             production::ProductionFactsStatement st = production::fnProductionFactsSql(c);
             return std::make_pair(st.sql, st.params);
         },
         1},
        {"KNTQ0307 worker check",
         [](const QString& from, const QString& to) {
             std::vector<db::Value> params;
             const QString sql = production::fnWorkerCheckSql(from, to, params);
             return std::make_pair(sql, params);
         },
         7},
    };
    const struct {
        const char *from, *to, *machines;
    } periods[] = {
        {"2026/12/04", "2027/01/02", "M02 M03"}, // over the year end
        {"2026/05/01", "2026/12/31", "M01 M02"}, // within a year
        {"2027/01/01", "2027/12/31", "M03 M04"}, // within the next, both forms
    };
    for (const PeriodSource& source : sources)
        for (const auto& p : periods) {
            QString got = machines(source, QLatin1String(p.from), QLatin1String(p.to));
            if (source.byRpm) {
                QStringList named;
                for (const QString& rpm : got.split(QLatin1Char(' '), Qt::SkipEmptyParts)) named << kMachineOfRpm.value(rpm, rpm);
                named.sort();
                got = named.join(QLatin1Char(' '));
            }
            EXPECT_EQ(got, QLatin1String(p.machines)) << source.name << ", " << p.from << " - " << p.to;
        }
}

} // namespace year_end_period_test
