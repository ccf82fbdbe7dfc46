#pragma once
// How often a statement looks up a round's status (FN_STATUS_CHK1, one probe of the status log
// and of the round per call, paid row by row): on SQLite by counting the calls of the registered
// function, on a server by the server's own count of the function's calls in a transaction that is
// rolled back afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "db/connection.h"
#include "app/globals.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/result_set.h"
#include "db/registry.h"

namespace queriestest {

inline long fnStatusLookups(const std::function<void()>& run)
{
    const std::shared_ptr<db::Connection> c = gobjConnHolder->Connection();
    if (c->isServer()) {
        // the server's count of a transaction still holds the calls of the ones before it that it
        // has not yet reported, so the calls are what it grew by
        const auto count = [&c] {
            std::vector<db::ResultSet> rs;
            c->server()->query("SELECT COALESCE(SUM(calls), 0) FROM pg_stat_xact_user_functions WHERE funcname = 'fn_status_chk1'", &rs);
            return rs.empty() || rs[0].rowCount() != 1 ? -1L : std::stol(rs[0].text(0, 0).toStdString());
        };
        db::DbSession s(c);
        c->execNative("SET track_functions = 'pl'");
        EXPECT_TRUE(s.BeginTrans());
        const long before = count();
        run();
        const long calls = count() - before;
        s.RollbackTrans();
        c->execNative("RESET track_functions");
        return calls;
    }
    db::Registry& registry = db::Registry::instance();
    const db::Registry::Scalar kept = registry.scalars().at("FN_STATUS_CHK1");
    long calls = 0;
    registry.addScalar(
        "FN_STATUS_CHK1", kept.argCount,
        [&calls, fn = kept.fn](db::Connection& conn, const std::vector<db::Value>& a) {
            ++calls;
            return fn(conn, a);
        },
        kept.postgres);
    run();
    registry.addScalar("FN_STATUS_CHK1", kept.argCount, kept.fn, kept.postgres);
    return calls;
}

} // namespace queriestest
