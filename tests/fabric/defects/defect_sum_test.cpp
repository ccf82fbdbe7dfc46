// The defect query's statement (shared by KNTQ0510 and its report): every grouping, the scopes,
// the shifts, "불량건만", the older cause columns, an inspection without production row; the
// shift file import; the report's period text and parameters.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/pg_link.h"
#include "db/registry.h"
#include "db/schema.h"
#include "db/server_settings.h"
#include "db/sql/translator.h"
#include "fabric/defects/defect_sum.h"
#include "fabric/defects/work_shifts.h"
#include "fabric/defects/defect_fixture.h"
#include "gridtools/number_text.h"

namespace defecttest {
namespace {

// A result row as "value|rolls|weight|defects|rate" with the numbers at two decimals.
QString brief(const QString& row)
{
    const QStringList f = row.split('|');
    QStringList out{f.value(0)};
    for (int i : {5, 6, 7, 8}) out << QString::number(fnNumberValue(f.value(i)), 'f', 2);
    return out.join('|');
}

class DefectSum : public DefectTest {
protected:
    QStringList query(fabric::DefectSumConditions c, bool briefly = true)
    {
        if (c.from.isEmpty()) c.from = "2026/06/01";
        if (c.to.isEmpty()) c.to = "2026/06/30";
        std::vector<db::Value> params;
        const QString sql = fabric::fnDefectSumSql(c, shell->session().connection()->isServer(), &params);
        QStringList out = rows(sql, params);
        if (briefly)
            for (QString& r : out) r = brief(r);
        return out;
    }
};

TEST_F(DefectSum, EveryGroupingOfRegularWork)
{
    const struct {
        int grouping;
        QStringList expected;
    } cases[] = {
        {-1, {"2026/06/02|2.00|41.00|0.70|1.71", "2026/06/03|1.00|10.50|0.42|4.00"}},
        {0, {"2026/06/02|2.00|41.00|0.70|1.71", "2026/06/03|1.00|10.50|0.42|4.00"}},
        {1, {"가나상사|2.00|41.00|0.70|1.71", "다라상사|1.00|10.50|0.42|4.00"}},
        {2, {"ST-1|2.00|41.00|0.70|1.71", "ST-2|1.00|10.50|0.42|4.00"}},
        // By the groups' sort sequence, not their names.
        {3, {"양면|1.00|10.50|0.42|4.00", "싱글|2.00|41.00|0.70|1.71"}},
        {4, {"1과|2.00|41.00|0.70|1.71", "2과|1.00|10.50|0.42|4.00"}},
        {5, {"A-01|2.00|41.00|0.70|1.71", "B-02|1.00|10.50|0.42|4.00"}},
        {6, {"김편직|2.00|41.00|0.70|1.71", "박편직|1.00|10.50|0.42|4.00"}},
        {7, {"1검단실|2.00|30.50|1.12|3.67", "2검단실|1.00|21.00|0.00|0.00"}},
        {8, {"김검단|2.00|30.50|1.12|3.67", "박검단|1.00|21.00|0.00|0.00"}},
        {9, {"CM30 라이크라 평직|2.00|41.00|0.70|1.71", "CT20 립|1.00|10.50|0.42|4.00"}},
        {10, {"R0000000000001|1.00|20.00|0.70|3.50", "R0000000000002|1.00|21.00|0.00|0.00", "R0000000000003|1.00|10.50|0.42|4.00"}},
    };
    for (const auto& k : cases) {
        fabric::DefectSumConditions c;
        c.scope = "1";
        c.grouping = k.grouping;
        EXPECT_EQ(query(c), k.expected) << "grouping " << k.grouping;
    }
}

// Each inspection meets its roll by roll number through an index. On a server that is the rolls'
// normal-form key, which a database without it gets from the upgrade together with the statistics
// of its expression (without them the server guesses many rolls a key and reaches the rolls by
// another index). On SQLite it is the rolls' own key under the KNT collation: no index there may
// call the program's functions (the floor's system writes the rolls without them).
TEST_F(DefectSum, RollsMetByTheirKeyOnAnIndex)
{
    db::Connection& connection = *shell->session().connection();
    fabric::DefectSumConditions c;
    c.scope = "1";
    c.grouping = 0;
    // the inspections one by one, as the roll grouping reads them on SQLite
    c.fromInspections = true;
    if (connection.isServer()) {
        connection.execNative("DROP INDEX ix_mk_daymake_roll_key");
        db::applySchema(connection);
        std::vector<db::ResultSet> results;
        connection.server()->query("SELECT count(*) FROM pg_stats WHERE tablename = 'ix_mk_daymake_roll_key'", &results);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0].rowCount(), 1u);
        EXPECT_EQ(results[0].text(0, 0), "1");
        return;
    }
    std::vector<std::string> texts;
    sqlite3_trace_v2(
        connection.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* to, void* stmt, void*) {
            if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))) static_cast<std::vector<std::string>*>(to)->push_back(sql);
            return 0;
        },
        &texts);
    std::vector<db::Value> params;
    ASSERT_FALSE(rows(fabric::fnDefectSumSql(c, false, &params), params).value(0).startsWith("<error>"));
    sqlite3_trace_v2(connection.handle(), 0, nullptr, nullptr);
    ASSERT_FALSE(texts.empty());
    QStringList plan;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection.handle(), ("EXPLAIN QUERY PLAN " + texts.back()).c_str(), -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    EXPECT_TRUE(plan.join('\n').contains(QRegularExpression("SEARCH B USING INDEX sqlite_autoindex_MK_DAYMAKE_1 \\(ROLL_NUM=\\?")))
        << plan.join('\n').toStdString();
}

// The server's plan of the statement of `c` as the screen sends it, under the screen's read
// settings; its only values, the two dates, written in its place.
QString serverPlan(db::Connection& connection, const fabric::DefectSumConditions& c)
{
    std::vector<db::Value> params;
    QString sql = QString::fromStdString(
        db::sql::translate(fabric::fnDefectSumSql(c, true, &params).toStdString(), {db::sql::Dialect::Postgres}).steps.at(0).sql);
    if (params.size() != 2u || sql.count(QRegularExpression("\\$~?[12]\\b")) != 2) return QStringLiteral("values other than the dates: ") + sql;
    sql.replace(QRegularExpression("\\$~?1\\b"), "'" + c.from + "'").replace(QRegularExpression("\\$~?2\\b"), "'" + c.to + "'");
    const fabric::DefectSumReadSettings settings(connection, c);
    std::vector<db::ResultSet> results;
    connection.server()->query("EXPLAIN (COSTS OFF) " + sql.toStdString(), &results);
    QStringList plan;
    for (std::size_t r = 0; results.size() == 1 && r < results[0].rowCount(); ++r) plan << results[0].text(r, 0);
    return plan.join('\n');
}

// On a server the rolls' normal-form key carries what the statement reads of each inspection's roll,
// so that its look-ups read the index alone: the statement of both scopes (a look-up per
// inspection under the screen's settings) by check date, knitter and roll, planned with the rolls
// vacuumed (as the server's own vacuum keeps them) and the small fixture kept off whole-table
// reads. A database with the key's former, narrower index gets this one from the
// upgrade.
TEST_F(DefectSum, RollsReadFromTheirKeyAlone)
{
    db::Connection& connection = *shell->session().connection();
    if (!connection.isServer()) GTEST_SKIP() << "SQLite meets each roll by its primary key";
    connection.execNative("DROP INDEX ix_mk_daymake_roll_key");
    connection.execNative("CREATE INDEX ix_mk_daymake_roll_key ON mk_daymake ((upper(knt_rtrim(roll_num)) COLLATE \"C\"))");
    db::applySchema(connection);
    std::vector<db::ResultSet> results;
    connection.server()->query("VACUUM ANALYZE mk_daymake", &results);
    for (const int grouping : {0, 6, 10}) {
        fabric::DefectSumConditions c;
        c.from = "2026/06/01";
        c.to = "2026/06/30";
        c.grouping = grouping;
        // the statement over the inspections (the others read the sums kept per line and day)
        c.fromInspections = true;
        const db::ServerSettings indexes(connection, {{"enable_seqscan", "off"}, {"enable_bitmapscan", "off"}});
        const QString text = serverPlan(connection, c);
        EXPECT_TRUE(text.contains("Index Only Scan using ix_mk_daymake_roll_key on mk_daymake"))
            << "grouping " << grouping << "\n" << text.toStdString();
    }
}

// Every grouping of every scope may run on the server's parallel workers: nothing the statement
// calls keeps it on one process (the fabric name joins its texts with `+`, whose helper did; a
// year's inspections grouped by it took 13.8 s on one process). Asked of the planner with every
// parallel-safe plan forced onto a worker, as the small fixture would never be spread.
TEST_F(DefectSum, EveryGroupingMayRunOnTheServersWorkers)
{
    db::Connection& connection = *shell->session().connection();
    if (!connection.isServer()) GTEST_SKIP() << "SQLite reads on one process";
    std::vector<db::ResultSet> results;
    connection.server()->query("SHOW server_version_num", &results);
    ASSERT_EQ(results.size(), 1u);
    const bool renamed = results[0].text(0, 0).toInt() >= 160000;
    const db::ServerSettings forced(connection, {{renamed ? "debug_parallel_query" : "force_parallel_mode", "on"}});
    for (const char* scope : {"", "1", "2"}) {
        for (int grouping = -1; grouping <= 10; ++grouping) {
            const QString plan = serverPlan(connection, defecttest::juneConditions(scope, grouping));
            EXPECT_TRUE(plan.contains("Gather")) << "scope '" << scope << "', grouping " << grouping << "\n" << plan.toStdString();
        }
    }
}

// With both scopes the sums kept per line and day are grouped on the server's workers, each
// handing on its few groups: with sorts turned off for the read the server kept a year's lines in
// one process and sorted them all by the grouping value on disk (by customer 1.0 s against
// 0.2 s). Planned over the fixture's June lines copied for 40,000 checkers (about the lines of a
// year of the mill), for every grouping that reads the sums.
TEST_F(DefectSum, TheSumsOfBothScopesAreGroupedOnTheWorkers)
{
    db::Connection& connection = *shell->session().connection();
    if (!connection.isServer()) GTEST_SKIP() << "SQLite reads on one process";
    std::vector<db::ResultSet> results;
    connection.server()->query("SELECT string_agg(CASE column_name WHEN 'checker' THEN '(''C'' || i)::bpchar' ELSE column_name END, ', ' "
                               "ORDER BY ordinal_position) FROM information_schema.columns WHERE table_name = 'mk_check_sum'",
                               &results);
    ASSERT_EQ(results.size(), 1u);
    connection.execNative("INSERT INTO mk_check_sum SELECT " + results[0].text(0, 0).toStdString()
                          + " FROM mk_check_sum, generate_series(1, 40000) i WHERE check_date BETWEEN '2026/06/01' AND '2026/06/30'");
    connection.execNative("ANALYZE mk_check_sum");
    for (int grouping = -1; grouping <= 9; ++grouping) {
        const QString plan = serverPlan(connection, defecttest::juneConditions("", grouping));
        EXPECT_TRUE(plan.contains("Gather")) << "grouping " << grouping << "\n" << plan.toStdString();
    }
}

// The floor's system may write an inspection's roll and lot in another case or with trailing
// blanks: the inspection still meets its roll (its roll counted, its weight summed), by check date
// and by roll, read as the screen reads it (under its server settings); the settings end with the
// read.
TEST_F(DefectSum, KeysInAnotherCaseMeetTheirRoll)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, "
                            "CHULHA_STATUS) VALUES ('2026/06/01', 'M01', 1, 'D', 'R0000000000006', 'LX6', 30.00, 'K01', 'N', 'N')"));
    db::Connection& connection = *shell->session().connection();
    const auto setting = [&] { return connection.isServer() ? rows("SELECT current_setting('max_parallel_workers_per_gather')") : QStringList(); };
    const QStringList before = setting();
    const struct {
        const char *what, *roll, *lot;
    } cases[] = {{"lower case", "r0000000000006", "lx6"}, {"trailing blanks", "R0000000000006  ", "LX6 "}, {"both", "r0000000000006 ", "Lx6  "}};
    for (const auto& k : cases) {
        ASSERT_TRUE(shell->exec(QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                                        "IPT_CODE, BF_CJ) VALUES ('%1', '2026/06/04', '2026/06/01', 'M01', 1, 'D', '%2', 'E02', '02', 0.40)")
                                    .arg(k.roll, k.lot)))
            << k.what;
        for (int grouping : {0, 10}) {
            fabric::DefectSumConditions c;
            c.scope = "1";
            c.grouping = grouping;
            c.from = c.to = "2026/06/04";
            QStringList got;
            {
                const fabric::DefectSumReadSettings settings(connection);
                got = query(c);
            }
            // By roll, the roll number as the inspection holds it (the screen trims it).
            for (QString& r : got) r = r.section('|', 0, 0).trimmed() + '|' + r.section('|', 1);
            EXPECT_EQ(got, QStringList{(grouping == 10 ? QString(k.roll).trimmed() : QString("2026/06/04")) + "|1.00|30.00|0.40|1.33"})
                << k.what << " " << grouping;
            EXPECT_EQ(setting(), before) << k.what;
        }
        ASSERT_TRUE(shell->exec("DELETE FROM MK_CHECK WHERE CHECK_DATE = '2026/06/04'"));
    }
}

// A roll whose production key the floor wrote in another case or with trailing blanks still
// meets its order and machine with both scopes, as it does with one: its inspection counts under
// the order's customer, style and fabric and the machine's room. On SQLite the sums' key, taken
// only for lines that met their roll, was compared with the order's byte by byte, so such a line
// fell into the group of no customer.
TEST_F(DefectSum, BothScopesMeetTheOrderOfARollWrittenInAnotherCase)
{
    const struct {
        const char *what, *machine, *shift;
    } cases[] = {{"lower case", "m01", "d"}, {"trailing blanks", "M01 ", "D"}, {"both", "m01  ", "d"}};
    for (const auto& k : cases) {
        ASSERT_TRUE(shell->exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, "
                                        "CHK_STATUS, CHULHA_STATUS) VALUES ('2026/06/01', '%1', 1, '%2', 'R0000000000006', 'L1', 30.00, 'K01', "
                                        "'N', 'N')")
                                    .arg(k.machine, k.shift)))
            << k.what;
        ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
                                "BF_CJ) SELECT ROLL_NUM, '2026/06/04', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E02', '02', 0.40 "
                                "FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000006'"))
            << k.what;
        const struct {
            int grouping;
            const char* value;
        } groupings[] = {{1, "가나상사"}, {2, "ST-1"}, {3, "싱글"}, {4, "1과"}, {5, "A-01"}, {9, "CM30 라이크라 평직"}};
        for (const auto& g : groupings) {
            fabric::DefectSumConditions c;
            c.grouping = g.grouping;
            c.from = c.to = "2026/06/04";
            EXPECT_EQ(query(c), QStringList{QString::fromUtf8(g.value) + "|1.00|30.00|0.40|1.33"}) << k.what << ", grouping " << g.grouping;
        }
        ASSERT_TRUE(shell->exec("DELETE FROM MK_CHECK WHERE ROLL_NUM = 'R0000000000006'"));
        ASSERT_TRUE(shell->exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000006'"));
    }
}

// By roll the statement reads the inspections one by one: a checker or knitter chosen meets an
// inspection or roll whose code the floor wrote in another case, with either scope, as the
// other groupings (over the sums) and the server do. On SQLite the codes, taken through ISNULL,
// were compared byte by byte and the roll was left out.
TEST_F(DefectSum, ByRollACodeChosenMeetsItsCodeWrittenInAnotherCase)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, "
                            "CHULHA_STATUS) VALUES ('2026/06/01', 'M01', 1, 'D', 'R0000000000007', 'L1', 30.00, 'k01', 'N', 'N')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
                            "BF_CJ) SELECT ROLL_NUM, '2026/06/05', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'e01', '01', 0.40 "
                            "FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000007'"));
    const struct {
        const char* what;
        QString fabric::DefectSumConditions::*code;
        const char* value;
    } cases[] = {{"checker", &fabric::DefectSumConditions::checker, "E01"}, {"knitter", &fabric::DefectSumConditions::manager, "K01"}};
    for (const auto& k : cases) {
        for (const char* scope : {"", "1"}) {
            fabric::DefectSumConditions c;
            c.scope = scope;
            c.grouping = 10;
            c.from = c.to = "2026/06/05";
            c.*k.code = k.value;
            QStringList got = query(c);
            for (QString& r : got) r = r.section('|', 0, 0).trimmed() + '|' + r.section('|', 1);
            EXPECT_EQ(got, QStringList{"R0000000000007|1.00|30.00|0.40|1.33"}) << k.what << ", scope '" << scope << "'";
        }
    }
}

TEST_F(DefectSum, CausesWithTheOlderColumnsAndTheNoteByRoll)
{
    fabric::DefectSumConditions c;
    c.scope = "1";
    c.grouping = 10;
    const QStringList r = query(c, false);
    ASSERT_EQ(r.size(), 3);
    const QStringList first = r[0].split('|'), third = r[2].split('|');
    ASSERT_EQ(first.size(), 36);
    // BF_HN (grid column 15) holds BF_BG too; G_HN (column 26) the piece.
    EXPECT_DOUBLE_EQ(fnNumberValue(first[14]), 0.70);
    EXPECT_DOUBLE_EQ(fnNumberValue(first[25]), 1);
    // BF_YKD (column 18) holds BY_IY; BF_CJ (column 17); the note in column 36.
    EXPECT_DOUBLE_EQ(fnNumberValue(third[17]), 0.22);
    EXPECT_DOUBLE_EQ(fnNumberValue(third[16]), 0.20);
    EXPECT_EQ(third[35], "N3");
    // Without the roll grouping the note stays empty.
    c.grouping = -1;
    EXPECT_EQ(query(c, false)[0].split('|').value(35), "");
}

TEST_F(DefectSum, ScopesShiftsAndDefectiveOnly)
{
    const struct {
        const char* what;
        QString scope, checkerShift, rollShift;
        bool badOnly;
        QStringList expected;
    } cases[] = {
        {"samples", "2", "", "", false, {"2026/06/03|1.00|15.00|1.00|6.67"}},
        // The roll without its production row: its defects, no roll and no weight, only here.
        {"both", "", "", "", false, {"2026/06/02|2.00|41.00|0.70|1.71", "2026/06/03|2.00|25.50|1.72|6.75"}},
        {"checker at night", "", "N", "", false, {"2026/06/03|1.00|10.50|0.72|6.86"}},
        {"checker by day", "", "D", "", false, {"2026/06/02|2.00|41.00|0.70|1.71", "2026/06/03|1.00|15.00|1.00|6.67"}},
        {"rolls of the night", "", "", "N", false, {"2026/06/03|1.00|10.50|0.42|4.00"}},
        {"defective only", "", "", "", true, {"2026/06/02|1.00|20.00|0.70|3.50", "2026/06/03|2.00|25.50|1.72|6.75"}},
    };
    for (const auto& k : cases) {
        fabric::DefectSumConditions c;
        c.scope = k.scope;
        c.checkerShift = k.checkerShift;
        c.rollShift = k.rollShift;
        c.badOnly = k.badOnly;
        EXPECT_EQ(query(c), k.expected) << k.what;
    }
}

// With both scopes every inspection counts, those without a production row or order too, and the
// order's lookups are joined only where the grouping or a condition reads them: every grouping
// sums the same inspections as the check date (the conditions on the order: below).
TEST_F(DefectSum, BothScopesEveryGroupingAndCondition)
{
    const auto totals = [](const QStringList& rows) {
        double rolls = 0, kg = 0, bad = 0;
        for (const QString& r : rows) {
            const QStringList f = r.split('|');
            rolls += f.value(1).toDouble();
            kg += f.value(2).toDouble();
            bad += f.value(3).toDouble();
        }
        return QString::asprintf("%.2f|%.2f|%.2f", rolls, kg, bad);
    };
    for (int grouping = -1; grouping <= 10; ++grouping) {
        fabric::DefectSumConditions c;
        c.grouping = grouping;
        EXPECT_EQ(totals(query(c)), "4.00|66.50|2.42") << "grouping " << grouping;
    }
}

TEST_F(DefectSum, CodesFilterAndValuesAreBound)
{
    const struct {
        const char* what;
        void (*set)(fabric::DefectSumConditions&);
        QStringList expected;
        bool ofOrder = false; // a condition on the order: the same rows with both scopes
    } cases[] = {
        {"customer", [](fabric::DefectSumConditions& c) { c.customer = "0102"; }, {"2026/06/03|1.00|10.50|0.42|4.00"}, true},
        {"style", [](fabric::DefectSumConditions& c) { c.poNo = "P000000001"; }, {"2026/06/02|2.00|41.00|0.70|1.71"}, true},
        {"checker", [](fabric::DefectSumConditions& c) { c.checker = "E02"; }, {"2026/06/02|1.00|21.00|0.00|0.00"}},
        {"room", [](fabric::DefectSumConditions& c) { c.iptCode = "01"; }, {"2026/06/02|1.00|20.00|0.70|3.50", "2026/06/03|1.00|10.50|0.42|4.00"}},
        {"knitter", [](fabric::DefectSumConditions& c) { c.manager = "K02"; }, {"2026/06/03|1.00|10.50|0.42|4.00"}},
        {"department", [](fabric::DefectSumConditions& c) { c.ftCode = "F2"; }, {"2026/06/03|1.00|10.50|0.42|4.00"}, true},
        {"machine", [](fabric::DefectSumConditions& c) { c.machCode = "M01"; }, {"2026/06/02|2.00|41.00|0.70|1.71"}},
        {"fabric group", [](fabric::DefectSumConditions& c) { c.tgCode = "TG2"; }, {"2026/06/03|1.00|10.50|0.42|4.00"}, true},
        {"a quote", [](fabric::DefectSumConditions& c) { c.customer = "01' OR '1' = '1"; }, {}},
        {"one day", [](fabric::DefectSumConditions& c) { c.to = "2026/06/02"; }, {"2026/06/02|2.00|41.00|0.70|1.71"}},
        {"start after end", [](fabric::DefectSumConditions& c) { c.from = "2026/06/05"; c.to = "2026/06/04"; }, {}},
    };
    for (const auto& k : cases) {
        fabric::DefectSumConditions c;
        c.scope = "1";
        k.set(c);
        std::vector<db::Value> params;
        for (bool server : {false, true}) EXPECT_FALSE(fabric::fnDefectSumSql(c, server, &params).contains("0102")) << k.what;
        EXPECT_EQ(query(c), k.expected) << k.what;
        if (!k.ofOrder) continue;
        c.scope.clear();
        EXPECT_EQ(query(c), k.expected) << k.what << " with both scopes";
    }
}

TEST_F(DefectSum, ShiftFileImport)
{
    const struct {
        const char* text;
        bool ok;
        QStringList problems;
    } cases[] = {
        {"E02, 2026/06/03, n\n\nE02, 2026/06/10, D\n", true, {}},
        {"E02, 2026/06/03, N\nX99, 2026/06/03, N\nE02, 2026/13/01, D\nE02, 2026/06/04, X\nE02, 2026/06/03, D\nE02 2026/06/05 N",
         false,
         {"line 2: X99, 2026/06/03, N (no such employee)", "line 3: E02, 2026/13/01, D (no date YYYY/MM/DD)",
          "line 4: E02, 2026/06/04, X (no shift D or N)", "line 5: E02, 2026/06/03, D (the employee and date stand on line 1 already)",
          "line 6: E02 2026/06/05 N (not \"employee, from date, D or N\")"}},
        // The employee is one however the file spells the code: twice on a date is refused...
        {"e02, 2026/06/17, D\nE02, 2026/06/17, N\n", false, {"line 2: E02, 2026/06/17, N (the employee and date stand on line 1 already)"}},
        // ... and a row is stored under the code as the personnel master spells it.
        {"e02, 2026/06/24, D\n", true, {}},
    };
    for (const auto& k : cases) {
        int stored = -1;
        QStringList problems;
        EXPECT_EQ(fabric::fnImportShifts(shell->session(), k.text, &stored, &problems), k.ok) << k.text;
        EXPECT_EQ(problems, k.problems);
    }
    // The refused file stored nothing; the first one its two rows.
    EXPECT_EQ(rows("SELECT EMP_CODE, STD_DATE, DAY_GUBUN FROM MK_WORK_HIST WHERE EMP_CODE = 'E02' ORDER BY STD_DATE"),
              QStringList({"E02|2026/06/03|N", "E02|2026/06/10|D", "E02|2026/06/24|D"}));
    // The shift of a date: the latest row on or before it, day without one.
    const QString shift = fabric::fnShiftOfSql("?", "?");
    const struct {
        const char *emp, *date, *shift;
    } on[] = {{"E02", "2026/06/02", "D"}, {"E02", "2026/06/03", "N"}, {"E02", "2026/06/09", "N"}, {"E02", "2026/06/10", "D"},
              {"E01", "2026/04/30", "D"}, {"E01", "2026/06/30", "N"}, {"K01", "2026/06/30", "D"}};
    for (const auto& o : on)
        EXPECT_EQ(rows("SELECT " + shift, {std::string(o.emp), std::string(o.date)}), QStringList{o.shift}) << o.emp << o.date;
    // A row of the file replaces the stored row of the same employee and date.
    int stored = 0;
    QStringList problems;
    ASSERT_TRUE(fabric::fnImportShifts(shell->session(), "E02, 2026/06/10, N", &stored, &problems));
    EXPECT_EQ(rows("SELECT DAY_GUBUN FROM MK_WORK_HIST WHERE EMP_CODE = 'E02' AND STD_DATE = '2026/06/10'"), QStringList{"N"});
}

TEST_F(DefectSum, ReportParametersAndPeriod)
{
    EXPECT_EQ(fabric::fnDefectPeriodText("2008/05/01", "2008/05/31"), QString("기준일 : 2008년 05월 01일 ~ 2008년 05월 31일"));
    EXPECT_EQ(fabric::fnDefectPeriodText("2008/05/01", "2008/05/01"), QString("기준일 : 2008년 05월 01일"));
    const fabric::DefectSumConditions c = fabric::fnDefectSumFromParameters(
        {"2026/06/01", "2026/06/30", "2", "0101", "P1", "TG1", "F1", "M01", "K01", "01", "E01", "10", "1", "N", "D"});
    EXPECT_EQ(c.scope, "2");
    EXPECT_EQ(c.grouping, 10);
    EXPECT_TRUE(c.badOnly);
    EXPECT_EQ(c.checkerShift, "N");
    EXPECT_EQ(c.rollShift, "D");
    EXPECT_EQ(c.checker, "E01");
    EXPECT_EQ(fabric::fnDefectSumFromParameters({"a", "b", "", "", "", "", "", "", "", "", "", "-1", "0"}).grouping, -1);
    // The procedure gives the statement's rows for the same values.
    for (const QString& grouping : {QString("-1"), QString("10")})
        for (const QString& scope : {QString("1"), QString("2"), QString()}) {
            fabric::DefectSumConditions q;
            q.scope = scope;
            q.grouping = grouping.toInt();
            const QStringList viaProcedure =
                rows("EXEC KNTQ0510_NEW '2026/06/01', '2026/06/30', '" + scope + "', '', '', '', '', '', '', '', '', '" + grouping + "', '0', '', ''");
            EXPECT_EQ(viaProcedure, query(q, false)) << grouping.toStdString() << "/" << scope.toStdString();
        }
}

} // namespace
} // namespace defecttest
