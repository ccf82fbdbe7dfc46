#include "db/snapshot_reads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/result_set.h"

namespace db {

namespace {

// A snapshot's name as the server gives it (hexadecimal digits and dashes), checked before it
// stands in the text of SET TRANSACTION SNAPSHOT, which takes no parameter.
bool snapshotName(const std::string& name)
{
    return !name.empty() && name.size() < 64 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == '-';
           });
}

std::string firstText(PgLink& link, const char* sql)
{
    std::vector<ResultSet> rows;
    link.query(sql, &rows);
    return rows.empty() || rows[0].rowCount() == 0 ? std::string() : rows[0].text(0, 0).toStdString();
}

void endQuietly(Connection& c)
{
    try {
        c.execNative("COMMIT");
    } catch (const std::exception&) {
        // a connection that cannot end its read has nothing to keep: it goes, or its next
        // statement finds the link gone and connects again
    }
}

} // namespace

SnapshotReads::SnapshotReads(Connection& main, int more) : main_(main)
{
    if (!main.isServer() || more <= 0) return;
    const bool own = !main.inTransaction();
    try {
        if (own) main.execNative("BEGIN READ ONLY");
        // a transaction that holds an id has written
        else if (!firstText(*main.server(), "SELECT pg_current_xact_id_if_assigned()").empty()) return;
        const std::string name = firstText(*main.server(), "SELECT pg_export_snapshot()");
        if (!snapshotName(name)) throw DbError("the server gave no snapshot to share");
        for (int k = 0; k < more; ++k) {
            std::string why;
            std::shared_ptr<Connection> c = main.openSibling(&why);
            // fewer connections than asked for only means fewer reads at once
            if (!c) break;
            c->execNative("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; SET TRANSACTION SNAPSHOT '" + name + "'");
            more_.push_back(std::move(c));
        }
    } catch (const std::exception&) {
        for (const std::shared_ptr<Connection>& c : more_) endQuietly(*c);
        more_.clear();
    }
    // the snapshot, once taken up, lives on in the transactions that took it
    if (own) endQuietly(main_);
}

SnapshotReads::~SnapshotReads()
{
    for (const std::shared_ptr<Connection>& c : more_) endQuietly(*c);
}

void SnapshotReads::run(const std::vector<std::function<void(Connection&)>>& reads)
{
    std::vector<std::exception_ptr> failures(reads.size());
    const auto one = [&](std::size_t i, Connection& c) {
        try {
            reads[i](c);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    if (more_.empty()) {
        for (std::size_t i = 0; i < reads.size(); ++i) one(i, main_);
    } else {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> threads;
        for (const std::shared_ptr<Connection>& c : more_)
            threads.emplace_back([&, on = c.get()] {
                // a read that fails leaves the snapshot to the reads after it
                const Connection::MayFail goesOn(*on);
                for (std::size_t i; (i = next++) < reads.size();) one(i, *on);
            });
        for (std::thread& t : threads) t.join();
    }
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

} // namespace db
