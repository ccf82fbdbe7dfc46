// The defect sums an SQLite file keeps for the defect query: after every kind of write to the
// inspections and their rolls the query over the kept sums gives the rows of the query over the
// inspections themselves, for every grouping, scope and condition, and the check finds nothing;
// the check finds sums that went wrong; the upgrade fills them in a database made before them.
#include <gtest/gtest.h>

#include <thread>

#include "app/area.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "fabric/defects/defect_sum.h"
#include "fabric/defects/defect_fixture.h"
#include "fabric/defects/kept_defect_sums.h"
#include "race_support.h"
#include <atomic>

namespace defecttest {
namespace {

QStringList normal(QStringList rows)
{
    for (QString& r : rows) r = steady(r);
    return rows;
}

class KeptDefectSums : public DefectTest {
protected:
    bool server() { return shell->session().connection()->isServer(); }

    // The check's findings, whole (one run) and in its four runs, which must agree.
    QStringList findings()
    {
        const app::AreaCheck check = fabric::fnKeptDefectSumsCheck();
        std::vector<app::CheckFinding> whole, parts;
        QString error;
        EXPECT_TRUE(check.run(shell->session(), &whole, &error)) << error;
        for (int part = 0; part < check.parts; ++part) EXPECT_TRUE(check.runPart(shell->session(), part, &parts, &error)) << error;
        QStringList out, fromParts;
        for (const auto& f : whole) out << f.kind + ": " + f.key + " " + f.detail;
        for (const auto& f : parts) fromParts << f.kind + ": " + f.key + " " + f.detail;
        out.sort();
        fromParts.sort();
        EXPECT_EQ(out, fromParts);
        return out;
    }

    // Every grouping of both scopes and each, with each condition the kept sums answer.
    void expectSameRows(const char* step)
    {
        struct Variant {
            const char* what;
            void (*set)(fabric::DefectSumConditions&);
        };
        const Variant variants[] = {
            {"plain", [](fabric::DefectSumConditions&) {}},
            {"bad only", [](fabric::DefectSumConditions& c) { c.badOnly = true; }},
            {"night rolls", [](fabric::DefectSumConditions& c) { c.rollShift = "N"; }},
            {"night checkers", [](fabric::DefectSumConditions& c) { c.checkerShift = "N"; }},
            {"a knitter", [](fabric::DefectSumConditions& c) { c.manager = "K01"; }},
            {"a checker and room", [](fabric::DefectSumConditions& c) { c.checker = "E01"; c.iptCode = "01"; }},
            {"a machine", [](fabric::DefectSumConditions& c) { c.machCode = "M02"; }},
            {"a customer", [](fabric::DefectSumConditions& c) { c.customer = "0101"; }},
        };
        for (const Variant& v : variants)
            for (const char* scope : {"", "1", "2"})
                for (int grouping = -1; grouping <= 9; ++grouping) {
                    fabric::DefectSumConditions c = defecttest::juneConditions(scope, grouping);
                    v.set(c);
                    std::vector<db::Value> params;
                    const QStringList kept = rows(fabric::fnDefectSumSql(c, server(), &params), params);
                    c.fromInspections = true;
                    const QStringList each = rows(fabric::fnDefectSumSql(c, server(), &params), params);
                    ASSERT_EQ(normal(kept), normal(each)) << step << ", " << v.what << ", scope '" << scope << "', grouping " << grouping;
                }
    }

    QStringList kept() { return rows("SELECT CHECK_DATE, JOB_DATE, MANAGER, HAS_ROLL, CHECKS, WEIGHT FROM MK_CHECK_SUM ORDER BY 1, 2, 3, 4"); }
};

TEST_F(KeptDefectSums, EveryWriteKeepsTheQueryRows)
{
    // One after another, each on what the ones before left.
    const struct {
        const char* what;
        std::vector<const char*> statements;
    } steps[] = {
        {"as made (a lot corrected after its inspection)", {}},
        {"an inspection added",
         {"INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, BY_SP, G_OL) "
          "SELECT ROLL_NUM, '2026/06/05', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E02', '05', 0.35, 2 FROM MK_DAYMAKE "
          "WHERE ROLL_NUM = 'R0000000000002'"}},
        {"its causes changed", {"UPDATE MK_CHECK SET BP_MS = 2.5, BP_CUT = 0.15 WHERE ROLL_NUM = 'R0000000000004'"}},
        {"its checker and room changed", {"UPDATE MK_CHECK SET CHECKER = 'E02', IPT_CODE = '02' WHERE ROLL_NUM = 'R0000000000001'"}},
        {"moved to another day", {"UPDATE MK_CHECK SET CHECK_DATE = '2026/06/04' WHERE ROLL_NUM = 'R0000000000003'"}},
        {"an inspection deleted", {"DELETE FROM MK_CHECK WHERE ROLL_NUM = 'R0000000000002' AND CHECK_DATE = '2026/06/02'"}},
        {"a roll reweighed and given to another knitter",
         {"UPDATE MK_DAYMAKE SET WEIGHT = 22.35, MANAGER = 'K02' WHERE ROLL_NUM = 'R0000000000001'"}},
        {"a lot corrected back, meeting its inspection again", {"UPDATE MK_DAYMAKE SET LOT_NO = 'L2' WHERE ROLL_NUM = 'R0000000000005'"}},
        {"a roll removed", {"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000004'"}},
        {"the roll made again",
         {"INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, CHULHA_STATUS) "
          "VALUES ('2026/06/02', 'M01', 2, 'D', 'R0000000000004', 'L3', 14.80, 'K01', 'Y', 'N')"}},
        {"a roll renumbered", {"UPDATE MK_DAYMAKE SET ROLL_NUM = 'R0000000000009' WHERE ROLL_NUM = 'R0000000000003'"}},
        {"a roll of a dashed date, inspected",
         {"INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, CHULHA_STATUS) "
          "VALUES ('2026-06-01', 'M01', 1, 'D', 'R0000000000006', 'L1', 19.00, 'K01', 'N', 'N')",
          "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, BF_ND) "
          "SELECT ROLL_NUM, '2026/06/05', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E01', '01', 0.40 FROM MK_DAYMAKE "
          "WHERE ROLL_NUM = 'R0000000000006'"}},
        {"every inspection of a day deleted", {"DELETE FROM MK_CHECK WHERE CHECK_DATE = '2026/06/02'"}},
        // The sums keep the checker's code with its employee's, under the collation; the inspections
        // one by one on SQLite meet the checker's name by the code as written (see below).
        {"a checker's code in another case", {"UPDATE MK_CHECK SET CHECKER = 'e01' WHERE ROLL_NUM = 'R0000000000006'"}},
    };
    for (const auto& step : steps) {
        for (const char* sql : step.statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << step.what << ": " << sql;
        EXPECT_EQ(findings(), QStringList()) << step.what;
        if (QString::fromUtf8(step.what).contains("another case")) {
            // Grouped by checker the sums name the inspection's checker; the inspections one by
            // one lose the collation in ISNULL and leave it nameless. Every other grouping agrees.
            fabric::DefectSumConditions c;
            c.from = "2026/06/05";
            c.to = "2026/06/05";
            c.grouping = 8;
            std::vector<db::Value> params;
            EXPECT_EQ(rows(fabric::fnDefectSumSql(c, server(), &params), params).value(0).section('|', 0, 0), "김검단");
            continue;
        }
        expectSameRows(step.what);
    }
    // A day left without inspections leaves no line of zeros behind.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_CHECK_SUM WHERE CHECK_DATE = '2026/06/02' OR CHECKS = 0"), QStringList({"0"}));
}

TEST_F(KeptDefectSums, TheCheckFindsSumsThatWentWrong)
{
    const QString line = "JOB_DATE = '2026/06/01' AND MACH_CODE = 'M01' AND CHECK_DATE = '2026/06/02' AND CHECKER = 'E01'";
    const struct {
        QString what, spoil, finding;
    } cases[] = {
        {"a weight a hundredth off", "UPDATE MK_CHECK_SUM SET WEIGHT = WEIGHT + 1 WHERE " + line,
         "kept defect sums differ from the inspections: 2026/06/01 M01 1 D 2026/06/02 E01 01 K01 1 1 WEIGHT=1"},
        {"a line lost", "DELETE FROM MK_CHECK_SUM WHERE " + line,
         "kept defect sums differ from the inspections: 2026/06/01 M01 1 D 2026/06/02 E01 01 K01 1 1 CHECKS=-1 WEIGHT=-2000 BAD_TOT=-70 "
         "BF_HN=-70 G_HN=-1"},
        {"a line of zeros with no inspection",
         "INSERT INTO MK_CHECK_SUM SELECT '2026/06/09', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, CHECKER, IPT_CODE, MANAGER, HAS_ROLL, "
         "HAS_BAD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM MK_CHECK_SUM WHERE " + line,
         "kept defect sums without inspections: 2026/06/01 M01 1 D 2026/06/09 E01 01 K01 1 1 "},
    };
    for (const auto& c : cases) {
        db::Connection& connection = *shell->session().connection();
        connection.beginTransaction();
        connection.execNative(c.spoil.toStdString());
        EXPECT_EQ(findings(), QStringList({c.finding})) << c.what.toStdString();
        connection.rollbackTransaction();
    }
    EXPECT_EQ(findings(), QStringList());
}

TEST_F(KeptDefectSums, TheUpgradeFillsThemInAFileMadeBefore)
{
    // two inspections of one line, day and room whose checker codes differ in case: one line
    ASSERT_TRUE(shell->exec("UPDATE MK_CHECK SET CHECKER = 'e01', IPT_CODE = '01', G_SJ = 1 WHERE ROLL_NUM = 'R0000000000002'"));
    const QStringList made = kept();
    ASSERT_EQ(rows("SELECT CHECKS FROM MK_CHECK_SUM WHERE CHECK_DATE = '2026/06/02' AND HAS_ROLL = 1"), QStringList({"2"}));
    db::Connection& connection = *shell->session().connection();
    // The database as the version before the sums left it: no table, no triggers (a server's
    // trigger goes with its function).
    for (const auto& o : fabric::fnKeptDefectSumsSchema())
        if (o.ddl.find("CREATE TRIGGER") == 0)
            connection.execNative(server() ? "DROP FUNCTION " + QString::fromStdString(o.name).toLower().toStdString() + "_fn() CASCADE"
                                           : "DROP TRIGGER " + o.name);
    connection.execNative("DROP TABLE MK_CHECK_SUM");
    connection.execNative(std::string("UPDATE KNT_SCHEMA_VERSION SET VERSION = ") + (server() ? "7" : "6") + " WHERE PART = 'fabric'");
    connection.execNative(server() ? "COMMENT ON TABLE knt_schema_version IS NULL" : "PRAGMA user_version = 0");
    db::applySchema(connection);
    EXPECT_EQ(kept(), made);
    EXPECT_EQ(findings(), QStringList());
}

// Two workstations inspecting rolls of one line at once, on the same days, checker and room: each
// adds its roll's inspection of the day and takes every other one away again, now one statement
// of a row, now of two days. Every inspection is counted once in the line it shares, whichever
// session waited for the other, and a day both took away leaves no line behind.
TEST_F(KeptDefectSums, TwoSessionsInspectingOneLineAtOnceBothCount)
{
    constexpr int kWriters = 2, kSaves = 12;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return shell->openWorkstation(); });
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        const QString roll = w == 0 ? "R0000000000001" : "R0000000000002";
        const QString day = QStringLiteral("'2026/06/%1'").arg(10 + k, 2, 10, QLatin1Char('0'));
        const QString days = k % 3 == 2 ? day + ", '2026/06/" + QString::number(25 + k / 3) + "'" : day;
        if (!s.ExecuteSql("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, BF_ND) "
                          "SELECT B.ROLL_NUM, D.DAY, B.JOB_DATE, B.MACH_CODE, B.ORD_SERL, B.DAY_GUBUN, B.LOT_NO, 'E01', '01', 0.25 FROM MK_DAYMAKE B "
                          "INNER JOIN (SELECT " + day + " AS DAY" + (days == day ? QString() : " UNION ALL SELECT '2026/06/" + QString::number(25 + k / 3) + "'")
                          + ") D ON 1 = 1 WHERE B.ROLL_NUM = '" + roll + "'"))
            return s.ErrorText();
        if (k % 2 == 0 && !s.ExecuteSql("DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + roll + "' AND CHECK_DATE IN (" + days + ")"))
            return s.ErrorText();
        return QString();
    });
    ASSERT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    EXPECT_EQ(findings(), QStringList());
    // the days kept, both rolls' inspections in one line each
    EXPECT_EQ(rows("SELECT CHECK_DATE, CHECKS FROM MK_CHECK_SUM WHERE CHECK_DATE >= '2026/06/10' ORDER BY CHECK_DATE"),
              QStringList({"2026/06/11|2", "2026/06/13|2", "2026/06/15|2", "2026/06/17|2", "2026/06/19|2", "2026/06/21|2", "2026/06/26|2",
                           "2026/06/28|2"}));
}

// On a server: one workstation's save holds a new line of the sums (a first inspection of the day)
// or its removal uncommitted while another's inspection of the same line waits for it. The one
// that waited adds to, or takes from, what the first left: the line holds both inspections, then
// neither.
TEST_F(KeptDefectSums, AnInspectionWaitingForAnotherSavesLineCountsOnIt)
{
    if (!server()) GTEST_SKIP() << "an SQLite file has one writer at a time";
    const auto a = shell->openWorkstation(), b = shell->openWorkstation();
    const auto inspect = [](const char* roll) {
        return std::string("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, BF_ND) "
                           "SELECT ROLL_NUM, '2026/06/20', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E01', '01', 0.25 FROM MK_DAYMAKE "
                           "WHERE ROLL_NUM = '") + roll + "'";
    };
    const auto remove = [](const char* roll) { return std::string("DELETE FROM MK_CHECK WHERE CHECK_DATE = '2026/06/20' AND ROLL_NUM = '") + roll + "'"; };
    const struct {
        const char* what;
        std::string first, second;
        QStringList line; // the day's line afterwards
    } steps[] = {
        {"both inspected", inspect("R0000000000001"), inspect("R0000000000002"), {"2"}},
        {"both taken away", remove("R0000000000001"), remove("R0000000000002"), {}},
    };
    for (const auto& step : steps) {
        a->beginTransaction();
        a->execNative(step.first);
        std::string error;
        std::thread other([&] {
            try {
                b->execNative(step.second);
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
        // the other session waits for this one's line
        const QString waiting = "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = current_database()";
        while (rows(waiting) != QStringList({"1"})) std::this_thread::yield();
        a->commitTransaction();
        other.join();
        EXPECT_EQ(error, "") << step.what;
        EXPECT_EQ(rows("SELECT CHECKS FROM MK_CHECK_SUM WHERE CHECK_DATE = '2026/06/20'"), step.line) << step.what;
        EXPECT_EQ(findings(), QStringList()) << step.what;
    }
}

// On a server: one session changes a roll's inspection while another changes the roll itself (its
// knitter, its weight), in either order and held open. The second waits for the first and reads
// what it left, so the sums stay those of the inspections; then the two at random.
TEST_F(KeptDefectSums, AnInspectionAndItsRollChangedAtOnceKeepTheSums)
{
    if (!server()) GTEST_SKIP() << "an SQLite file has one writer at a time";
    const std::string inspection = "UPDATE MK_CHECK SET BF_HN = BF_HN + 1, BAD_TOT = BAD_TOT + 1 WHERE ROLL_NUM = 'R0000000000001'";
    const std::string roll = "UPDATE MK_DAYMAKE SET MANAGER = 'E9', WEIGHT = WEIGHT + 1 WHERE ROLL_NUM = 'R0000000000001'";
    const std::string rollBack = "UPDATE MK_DAYMAKE SET MANAGER = 'K01' WHERE ROLL_NUM = 'R0000000000001'";
    const struct {
        const char* what;
        std::string first, second;
    } orders[] = {{"the inspection first", inspection, roll}, {"the roll first", roll, inspection}, {"the knitter back first", rollBack, inspection}};
    for (const auto& order : orders) {
        const auto a = shell->openWorkstation(), b = shell->openWorkstation();
        a->beginTransaction();
        a->execNative(order.first);
        std::string error;
        std::atomic<bool> done{false};
        std::thread other([&] {
            try {
                b->execNative(order.second);
            } catch (const std::exception& e) {
                error = e.what();
            }
            done = true;
        });
        // the first stays open until the second waits for it (or, without a wait, has run)
        const QString waiting = "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type IN ('Lock', 'Advisory') AND datname = current_database()";
        while (!done && rows(waiting) != QStringList({"1"})) std::this_thread::yield();
        a->commitTransaction();
        other.join();
        EXPECT_EQ(error, "") << order.what;
        EXPECT_EQ(findings(), QStringList()) << order.what;
    }
    // The two at random, each statement its own transaction.
    const QStringList statements = {
        "UPDATE MK_CHECK SET BF_HN = BF_HN + 1, BAD_TOT = BAD_TOT + 1 WHERE ROLL_NUM = '%1'",
        "UPDATE MK_CHECK SET BF_HN = BF_HN - 1, BAD_TOT = BAD_TOT - 1 WHERE ROLL_NUM = '%1'",
        "UPDATE MK_DAYMAKE SET MANAGER = CASE WHEN MANAGER = 'K01' THEN 'E9' ELSE 'K01' END WHERE ROLL_NUM = '%1'",
        "UPDATE MK_DAYMAKE SET WEIGHT = WEIGHT + 0.5 WHERE ROLL_NUM = '%1'",
        "UPDATE MK_CHECK SET CHECKER = CASE WHEN CHECKER = 'E01' THEN 'E02' ELSE 'E01' END WHERE ROLL_NUM = '%1'",
    };
    const auto connections = racetest::fnWorkstations(2, [this] { return shell->openWorkstation(); });
    const QStringList failures = racetest::fnRace(connections, 50, [&](db::DbSession& s, int w, int k) {
        const int pick = (k * 7 + w * 3 + k * k) % int(statements.size());
        const QString rollNumber = (k + w) % 3 == 0 ? "R0000000000002" : "R0000000000001";
        return s.ExecuteSql(statements[pick].arg(rollNumber)) ? QString() : s.ErrorText();
    });
    ASSERT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    EXPECT_EQ(findings(), QStringList());
}

} // namespace
} // namespace defecttest
