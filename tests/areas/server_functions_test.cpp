// On a server the workstation's own statements are planned with their values on every run
// (plan_cache_mode = force_custom_plan for the session, tests/db/reconnect_test.cpp). The
// functions of the schema run inside those statements and would inherit it: a trigger's or a
// status function's statements planned anew on every call, a roll shipped or a status looked up
// three to ten times as slow. So every function of ours that runs statements (any that is not
// IMMUTABLE) plans them by the server's own choice, set in its definition.
#include <gtest/gtest.h>

#include "app/shell_harness.h"
#include "db/db_session.h"
#include "db/test_database.h"

namespace {

TEST(ServerFunctions, ThoseThatRunStatementsPlanByTheServersChoice)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "a server's functions only";
    ShellHarness shell;
    db::DbSession& db = shell.session();
    ASSERT_TRUE(db.OpenResult(QStringLiteral(
        "SELECT P.PRONAME, CASE WHEN ARRAY_TO_STRING(P.PROCONFIG, ',') LIKE '%plan_cache_mode=auto%' THEN 'Y' ELSE 'N' END "
        "FROM PG_PROC P INNER JOIN PG_LANGUAGE L ON L.OID = P.PROLANG INNER JOIN PG_NAMESPACE N ON N.OID = P.PRONAMESPACE "
        "WHERE L.LANNAME = 'plpgsql' AND N.NSPNAME = 'public' AND P.PROVOLATILE <> 'i' ORDER BY 1")))
        << db.ErrorText().toStdString();
    QStringList without;
    int functions = 0;
    for (; !db.EOF(); db.MoveNext(), ++functions)
        if (db.GData(1) != QLatin1String("Y")) without << db.GData(0).trimmed();
    db.MClose();
    EXPECT_GT(functions, 20) << "the schema's triggers and status functions were found";
    EXPECT_TRUE(without.isEmpty()) << without.join(QStringLiteral(", ")).toStdString();
}

} // namespace
