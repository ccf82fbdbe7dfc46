#include "db/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <filesystem>

#include <malloc.h>

#include "db/ascii_case.h"
#include "db/declared_sizes.h"
#include "db/written_values.h"
#include "db/pg_link.h"
#include "db/pg_statement.h"
#include "db/registry.h"
#include "db/server_trouble.h"
#include "platform/transaction_watch.h"
#include "db/sql/identifiers.h"
#include "db/sql/datetime_text.h"
#include "db/sql/pg_support.h"
#include "db/sql/sqlite_functions.h"
#include "platform/clock.h"

namespace db {

namespace {

std::string quoteLiteral(std::string_view s)
{
    std::string out;
    sql::appendStringLiteral(out, s);
    return out;
}

using sql::quoteIdentifier;

void bindValue(sqlite3_stmt* stmt, int index, const Value& v)
{
    switch (v.index()) {
    case 1: sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(v)); break;
    case 2: sqlite3_bind_double(stmt, index, std::get<double>(v)); break;
    case 3: {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_bind_null(stmt, index); break;
    }
}

Value fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return std::monostate{};
    default: {
        auto text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
    }
    }
}

void toSqliteResult(sqlite3_context* ctx, const Value& v)
{
    switch (v.index()) {
    case 1: sqlite3_result_int64(ctx, std::get<std::int64_t>(v)); break;
    case 2: sqlite3_result_double(ctx, std::get<double>(v)); break;
    case 3: {
        const std::string& s = std::get<std::string>(v);
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_result_null(ctx); break;
    }
}

struct ScalarBinding {
    Connection* connection;
    std::string name;
};

void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* binding = static_cast<ScalarBinding*>(sqlite3_user_data(ctx));
    const auto& scalars = Registry::instance().scalars();
    auto it = scalars.find(binding->name);
    if (it == scalars.end()) {
        sqlite3_result_error(ctx, ("no such function: " + binding->name).c_str(), -1);
        return;
    }
    std::vector<Value> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.push_back(fromSqlite(argv[i]));
    try {
        toSqliteResult(ctx, it->second.fn(*binding->connection, args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The batch's own writes are undone on failure, the caller's open transaction is not. Outside a
// transaction a batch that writes the database begins as a write at once: begun as a reader (as a
// savepoint would), its first write after another workstation's commit could only fail, where a
// begun write waits for the lock like any single statement. On PostgreSQL a savepoint needs a
// transaction (outside one a reading batch gets a plain one of its own), and a failed statement
// spoils the whole transaction: there every batch of several steps inside a transaction runs under
// a savepoint, so that a failure leaves the caller's transaction usable as on SQLite. A single
// statement has one only under Connection::MayFail (a savepoint a statement was most of a
// settlement run's work on the server).
class BatchScope {
public:
    enum class Kind { None, Savepoint, ImmediateTransaction };
    BatchScope(Connection& c, Kind kind) : c_(c), kind_(kind)
    {
        if (kind_ == Kind::Savepoint && c_.isServer() && !c_.inTransaction()) {
            ownServerTransaction_ = true;
            c_.execNative("BEGIN");
        } else if (kind_ == Kind::Savepoint) {
            c_.execKept("SAVEPOINT knt_batch");
        } else if (kind_ == Kind::ImmediateTransaction) {
            c_.beginTransaction();
        }
    }
    void release()
    {
        if (kind_ == Kind::Savepoint) c_.execKept(ownServerTransaction_ ? "COMMIT" : "RELEASE knt_batch");
        if (kind_ == Kind::ImmediateTransaction) c_.commitTransaction();
        kind_ = Kind::None;
    }
    ~BatchScope()
    {
        if (kind_ == Kind::None) return;
        undo();
        c_.watchTransaction();
    }

private:
    void undo()
    {
        if (c_.isServer()) {
            const std::vector<const char*> steps = kind_ == Kind::Savepoint && !ownServerTransaction_
                ? std::vector<const char*>{"ROLLBACK TO knt_batch", "RELEASE knt_batch"}
                : std::vector<const char*>{"ROLLBACK"};
            for (const char* step : steps) {
                try {
                    c_.execNative(step);
                } catch (const DbError&) {
                }
            }
            return;
        }
        // After some errors SQLite has already rolled everything back; then there is nothing to undo.
        if (kind_ == Kind::Savepoint) {
            sqlite3_exec(c_.handle(), "ROLLBACK TO knt_batch", nullptr, nullptr, nullptr);
            sqlite3_exec(c_.handle(), "RELEASE knt_batch", nullptr, nullptr, nullptr);
        }
        if (kind_ == Kind::ImmediateTransaction && !sqlite3_get_autocommit(c_.handle()))
            sqlite3_exec(c_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    Connection& c_;
    Kind kind_;
    bool ownServerTransaction_ = false;
};

bool needsSavepoint(const sql::Batch& batch)
{
    if (batch.steps.size() > 1) return true;
    return std::any_of(batch.steps.begin(), batch.steps.end(),
                       [](const sql::Step& s) { return s.kind != sql::Step::Kind::Statement; });
}

// Results are read whole into small blocks and freed when the next query runs. By default the C
// library hands freed memory back to the system and every large query then pays for fresh pages;
// a desktop client is better served by keeping it for the next query.
void keepFreedMemoryForReuse()
{
    static const bool once = [] {
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        return true;
    }();
    (void)once;
}

} // namespace

Connection::Connection(sqlite3* db) : db_(db)
{
    keepFreedMemoryForReuse();
}

Connection::Connection(std::unique_ptr<PgLink> pg) : pg_(std::move(pg))
{
    keepFreedMemoryForReuse();
}

namespace {
// The same wait for another workstation's lock as on SQLite; set again after a reconnect.
// Every prepared statement is planned with its values on each run: the statements are prepared
// by the connection, not chosen by the screens, and the server's generic plan, which it takes from
// the sixth run when its estimate looks no worse, knows no customer or period. For a report over
// a few or most of the rows it estimated one row and summed whole tables once per row (the style
// history's order list: about twice the time of the same rows by hand under it, 1.0-1.3 times
// planned each time). Planning again costs a key lookup about 0.04 ms over a local
// socket (0.09 ms -> 0.13); the parse and rewrite stay saved. The schema's functions set the
// server's own choice back for their statements (their definitions say so): a trigger's or a
// status function's statements planned on every call made them several times as slow.
const char* const kServerSessionSettings =
    "SET lock_timeout = '10s'; SET client_min_messages = warning; SET DateStyle = ISO; SET plan_cache_mode = force_custom_plan";
} // namespace

std::shared_ptr<Connection> Connection::openServer(const std::string& conninfo, const std::string& password,
                                                   std::string* error, const std::string& logicalName,
                                                   bool installSupport)
{
    std::unique_ptr<PgLink> link = PgLink::connect(conninfo, password, error);
    if (!link) return nullptr;
    std::shared_ptr<Connection> c(new Connection(std::move(link)));
    c->logicalName_ = upperAscii(logicalName);
    try {
        c->execNative(kServerSessionSettings);
        if (installSupport) sql::ensurePgSupport(*c->pg_);
    } catch (const DbError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    c->makeTranslator();
    return c;
}

std::shared_ptr<Connection> Connection::openSibling(std::string* error) const
{
    if (!pg_) {
        if (error) *error = "an embedded database is read on one connection";
        return nullptr;
    }
    std::unique_ptr<PgLink> link = pg_->sibling(error);
    if (!link) return nullptr;
    std::shared_ptr<Connection> c(new Connection(std::move(link)));
    c->logicalName_ = logicalName_;
    try {
        // the server's support objects are there: this connection found or made them
        c->execNative(kServerSessionSettings);
    } catch (const DbError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    c->makeTranslator();
    return c;
}

std::shared_ptr<Connection> Connection::open(const std::string& path, std::string* error,
                                             const std::vector<AttachedDatabase>& attached,
                                             const std::string& logicalName, bool create)
{
    // SQLite counts every allocation of every connection under one lock, for statistics the program
    // never asks for: the checks' connections, reading at once on threads of their own, each waited
    // on the others' sorts there (four parts of one check took three times as long side by side
    // as alone). Set before SQLite starts, once; refused harmlessly if it has started already.
    static const bool uncounted = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }();
    (void)uncounted;
    std::error_code ec;
    const bool newFile = !std::filesystem::exists(path, ec)
        || (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0);
    sqlite3* raw = nullptr;
    // Everything runs on the user-interface thread, so the connection needs no locking of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = sqliteFailureText(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        sqlite3_close(raw);
        return nullptr;
    }
    std::shared_ptr<Connection> c(new Connection(raw));
    c->attached_ = attached;
    c->logicalName_ = upperAscii(logicalName);
    try {
        sqlite3_busy_timeout(raw, 10000);
        sql::installSqlFunctions(raw);
        c->execNative("PRAGMA foreign_keys = ON");
        // A new database starts in the write-ahead log. A file that holds something already gets
        // it only once the schema check has found it to be ours (adoptOwnDatabase): switching
        // another program's file, or a zero-byte one, would write into a file that is refused.
        if (path != ":memory:" && !path.empty() && create && newFile) c->execNative("PRAGMA journal_mode = WAL");
        // An attachment out of reach is left out with why, never the main database with it: only
        // what reads it needs it. A missing file is not created by the attach, which would
        // give the statements an empty database under its name.
        for (const AttachedDatabase& a : attached) {
            const bool plainFile = a.path != ":memory:" && a.path.rfind("file:", 0) != 0;
            if (plainFile && !std::filesystem::exists(a.path, ec)) {
                c->unattached_[upperAscii(a.name)] = "attachment " + a.name + " left out: no file " + a.path;
                continue;
            }
            bool attachedNow = false;
            try {
                c->execNative("ATTACH DATABASE " + quoteLiteral(a.path) + " AS " + quoteIdentifier(a.name));
                attachedNow = true;
                // SQLite reads an attached file only when a statement first needs it: a file that
                // is no database would otherwise read as one without tables.
                c->execNative("SELECT COUNT(*) FROM " + quoteIdentifier(a.name) + ".sqlite_master");
            } catch (const DbError& e) {
                if (attachedNow) c->execNative("DETACH DATABASE " + quoteIdentifier(a.name));
                c->unattached_[upperAscii(a.name)] = "attachment " + a.name + " left out: " + a.path + ": " + e.what();
            }
        }
        c->installRegisteredFunctions();
    } catch (const DbError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    c->makeTranslator();
    return c;
}

void Connection::makeTranslator()
{
    sql::Options options;
    options.dialect = pg_ ? sql::Dialect::Postgres : sql::Dialect::Sqlite;
    Connection* self = this;
    options.resolveDatabase = [self](const std::string& server, const std::string& database)
        -> std::optional<std::string> {
        const std::string db = upperAscii(database);
        const std::string full = server.empty() ? db : upperAscii(server) + "." + db;
        if (!self->logicalName_.empty() && db == self->logicalName_) return std::string(self->pg_ ? "public" : "main");
        // A server holds the other databases as schemas of its own database, named as they are.
        if (self->pg_) return database;
        for (const AttachedDatabase& a : self->attached_) {
            const std::string name = upperAscii(a.name);
            if (self->unattached_.count(name)) continue;
            if (name == full || name == db) return a.name;
        }
        return std::nullopt;
    };
    options.whyUnavailable = [self](const std::string& server, const std::string& database) -> std::string {
        const std::string db = upperAscii(database);
        const std::string full = server.empty() ? db : upperAscii(server) + "." + db;
        for (const auto& [name, why] : self->unattached_)
            if (name == full || name == db) return why;
        return {};
    };
    options.isTableFunction = [](const std::string& name) { return Registry::instance().table(name) != nullptr; };
    cache_ = std::make_unique<sql::TranslationCache>(options);
    if (pg_) {
        options.rowLocks = true;
        lockCache_ = std::make_unique<sql::TranslationCache>(options, 512);
    }
}

namespace {

// `batch` as `cache` translates it, its placeholders counted against the values given.
std::shared_ptr<const sql::Batch> translatedFor(sql::TranslationCache& cache, std::string_view batch,
                                                const std::vector<Value>& params)
{
    std::shared_ptr<const sql::Batch> translated;
    try {
        translated = cache.get(batch);
    } catch (const sql::TranslateError& e) {
        throw DbError(e.what());
    }
    if (static_cast<std::size_t>(translated->parameters) != params.size())
        throw DbError("the statement has " + std::to_string(translated->parameters) + " parameters, " +
                      std::to_string(params.size()) + " values were given");
    return translated;
}

} // namespace

std::vector<ResultSet> Connection::runLocked(std::string_view query, const std::vector<Value>& params)
{
    if (!pg_ || !inTransaction()) return run(query, params);
    const std::shared_ptr<const sql::Batch> translated = translatedFor(*lockCache_, query, params);
    rowsAffected_ = 0;
    std::vector<ResultSet> results;
    runSteps(translated->steps, results, params);
    // The lock statements' rows are no one's: the query's are the last set.
    if (results.size() > 1) results.erase(results.begin(), results.end() - 1);
    return results;
}

namespace {
void forgetSizes(const Connection* c);
} // namespace

Connection::~Connection()
{
    if (watched_) platform::TransactionWatch::closed();
    forgetSizes(this);
    for (auto& [text, p] : prepared_) sqlite3_finalize(p.stmt);
    if (db_) sqlite3_close_v2(db_);
}

void Connection::copyDatabaseFrom(Connection& source)
{
    if (pg_ || source.pg_) throw DbError("a database is copied so only between SQLite connections");
    if (inTransaction()) throw DbError("a database is not replaced under an open transaction");
    // The statements kept for reuse would hold the old schema's read of the file.
    for (auto& [text, p] : prepared_)
        if (!p.busy) sqlite3_finalize(p.stmt);
    std::erase_if(prepared_, [](const auto& entry) { return !entry.second.busy; });
    sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source.db_, "main");
    if (!backup) fail("copying the database");
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) fail("copying the database");
    forgetSizes(this);
}

void Connection::adoptOwnDatabase()
{
    if (pg_) {
        sql::ensurePgSupport(*pg_);
        return;
    }
    std::string current;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA main.journal_mode", -1, &stmt, nullptr) != SQLITE_OK) fail("reading the journal mode");
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        current = upperAscii(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    // An in-memory database keeps its journal in memory and cannot have the log.
    if (current != "WAL" && current != "MEMORY") execNative("PRAGMA main.journal_mode = WAL");
}

void Connection::installRegisteredFunctions()
{
    if (pg_) {
        // On a server the functions are server objects: those it lacks are created from their
        // definitions (creating needs the owner's rights, so existing ones are left alone).
        std::vector<ResultSet> existing;
        pg_->query("SELECT upper(proname) FROM pg_proc WHERE pronamespace = 'public'::regnamespace", &existing);
        auto has = [&](const std::string& name) {
            for (std::size_t r = 0; r < existing[0].rowCount(); ++r)
                if (valueToText(existing[0].value(r, 0)) == name) return true;
            return false;
        };
        for (const auto& [name, scalar] : Registry::instance().scalars())
            if (!scalar.postgres.empty() && !has(name)) execNative(scalar.postgres);
        return;
    }
    for (const auto& [name, scalar] : Registry::instance().scalars()) {
        if (std::find(installedFunctions_.begin(), installedFunctions_.end(), name) != installedFunctions_.end())
            continue;
        auto* binding = new ScalarBinding{this, name};
        int rc = sqlite3_create_function_v2(db_, name.c_str(), scalar.argCount, SQLITE_UTF8, binding, callScalar,
                                            nullptr, nullptr, [](void* p) { delete static_cast<ScalarBinding*>(p); });
        if (rc != SQLITE_OK) fail("registering function " + name);
        installedFunctions_.push_back(name);
    }
}

void Connection::fail(const std::string& context) const
{
    const int code = sqlite3_extended_errcode(db_);
    const std::string message = sqliteFailureText(code, sqlite3_errmsg(db_));
    KeyViolation key = sqliteKeyViolation(code, message);
    // A key over expressions is named by its index alone: its table is the catalogue's.
    if (key.table.empty() && !key.constraint.empty()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE", -1,
                               &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.constraint.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                key.table = upperAscii(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
    }
    throw DbError(context.empty() ? message : context + ": " + message, std::move(key));
}

void Connection::execNative(const std::string& sqliteSql)
{
    if (pg_) return pg_->exec(sqliteSql);
    char* message = nullptr;
    if (sqlite3_exec(db_, sqliteSql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = sqliteFailureText(sqlite3_extended_errcode(db_), message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        throw DbError(text);
    }
}

void Connection::execKept(const std::string& sqliteSql)
{
    if (pg_) return pg_->exec(sqliteSql);
    sqlite3_stmt* stmt = acquire(sqliteSql);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return release(sqliteSql, stmt);
    // the message before the reset, which may replace it
    const std::string message = sqliteFailureText(rc, sqlite3_errmsg(db_));
    release(sqliteSql, stmt);
    throw DbError(message);
}

bool Connection::inTransaction() const { return pg_ ? pg_->inTransaction() : sqlite3_get_autocommit(db_) == 0; }

void Connection::beginTransaction()
{
    if (inTransaction()) return;
    if (watched_)
        throw DbError(pg_ && pg_->lost() ? "the connection to the server was lost: the transaction was not saved"
                                         : "the transaction was lost: roll it back first");
    reconnectIfLost();
    if (!pg_) {
        execNative("BEGIN IMMEDIATE");
    } else {
        // Writers take turns, as they do on SQLite: numbers taken as the highest plus one inside a
        // save stay unique, and a save never works on rows another save is changing.
        const auto begin = [this] {
            try {
                execNative("BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(sql::kPgWriterLock) + ")");
            } catch (const DbError&) {
                if (inTransaction()) execNative("ROLLBACK");
                throw;
            }
        };
        try {
            begin();
        } catch (const DbError&) {
            // A link the server ended while it stood idle is known lost only by the first thing
            // sent on it: nothing of the transaction ran yet, so it connects again as a query does.
            if (!reconnectIfLost()) throw;
            begin();
        }
    }
    watchTransaction();
}

void Connection::commitTransaction()
{
    // A transaction that ended by itself (the database rolled it back, or the server's link was
    // lost with it) saved nothing: its commit is a failure, never a silent success.
    if (watched_ && !inTransaction()) {
        watchTransaction();
        throw DbError(pg_ && pg_->lost() ? "the connection to the server was lost: the transaction was not saved"
                                         : "the transaction was rolled back by the database: nothing was saved");
    }
    // A server answers the commit of a transaction a failed statement spoilt by rolling it back.
    if (pg_ && pg_->spoilt()) {
        try {
            execNative("ROLLBACK");
        } catch (const DbError&) {
        }
        watchTransaction();
        throw DbError("a statement of the transaction failed: nothing was saved");
    }
    try {
        if (inTransaction()) execNative("COMMIT");
    } catch (const DbError&) {
        watchTransaction();
        throw;
    }
    watchTransaction();
}

void Connection::rollbackTransaction()
{
    try {
        if (inTransaction()) execNative("ROLLBACK");
    } catch (const DbError&) {
        watchTransaction();
        throw;
    }
    watchTransaction();
}

void Connection::watchTransaction()
{
    const bool open = inTransaction();
    if (open == watched_) return;
    watched_ = open;
    if (open)
        platform::TransactionWatch::opened();
    else
        platform::TransactionWatch::closed();
}

sqlite3_stmt* Connection::acquire(const std::string& sqliteSql)
{
    auto it = prepared_.find(sqliteSql);
    if (it != prepared_.end() && !it->second.busy) {
        it->second.busy = true;
        return it->second.stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sqliteSql.c_str(), static_cast<int>(sqliteSql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail("");
    }
    if (it == prepared_.end()) {
        if (prepared_.size() >= 256) {
            for (auto p = prepared_.begin(); p != prepared_.end();) {
                if (p->second.busy) {
                    ++p;
                } else {
                    sqlite3_finalize(p->second.stmt);
                    p = prepared_.erase(p);
                }
            }
        }
        prepared_.emplace(sqliteSql, Prepared{stmt, true});
    }
    return stmt;
}

void Connection::release(const std::string& sqliteSql, sqlite3_stmt* stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto it = prepared_.find(sqliteSql);
    if (it != prepared_.end() && it->second.stmt == stmt)
        it->second.busy = false;
    else
        sqlite3_finalize(stmt);
}

// Values of this client that a statement on the server reads: the bound values and the rows of
// the last write (@@ROWCOUNT). GETDATE() is the server's own.
ServerStatement Connection::serverStatement(const std::string& sql, const std::vector<Value>& params) const
{
    return db::serverStatement(sql, params, pg_->lastRowCount());
}

namespace {
std::string clockText(const QDateTime& at)
{
    const sql::DateTime t{at.date().year(), at.date().month(), at.date().day(),
                          at.time().hour(), at.time().minute(), at.time().second(), at.time().msec()};
    return sql::canonicalText(t);
}
} // namespace

// The server's knt_getdate() answers the session's knt.now when it holds a time: the tests' fixed
// clock, told once per change of it (in production never, and no round trip). A setting made
// inside a transaction goes back with its rollback, or a savepoint's: it is then told again before
// each statement until a transaction's end can no longer undo it.
void Connection::tellServerTheClock()
{
    const int generation = platform::Clock::generation();
    if (generation != clockGeneration_) {
        clockGeneration_ = generation;
        const QDateTime fixed = platform::Clock::fixed();
        fixedClockText_ = fixed.isValid() ? clockText(fixed) : std::string();
    }
    if (sessionClock_ && *sessionClock_ == fixedClockText_) return;
    std::string sql = "SELECT set_config('knt.now', ";
    sql::appendStringLiteral(sql, fixedClockText_);
    sql += ", false)";
    std::vector<ResultSet> ignored;
    pg_->query(sql, &ignored);
    if (inTransaction())
        sessionClock_.reset();
    else
        sessionClock_ = fixedClockText_;
}

QDateTime Connection::databaseNow()
{
    if (!pg_ || platform::Clock::fixed().isValid()) return platform::Clock::now();
    const std::vector<ResultSet> rs = run("SELECT GETDATE()");
    const QDateTime at = rs.empty() || rs[0].rowCount() == 0
        ? QDateTime()
        : QDateTime::fromString(QString::fromStdString(valueToText(rs[0].value(0, 0))), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!at.isValid()) throw DbError("the server's time could not be read");
    return at;
}

void Connection::runServerStatement(const std::string& sql, std::vector<ResultSet>* results,
                                    const std::vector<Value>& params, const std::vector<std::string>* names)
{
    // The saves ask for the rows of their last write after every one: answered here, with no
    // trip to the server.
    if (sql == "SELECT knt_rowcount()") {
        if (!results) return;
        results->emplace_back(names && names->size() == 1 ? *names : std::vector<std::string>{""});
        results->back().appendIntegerCell(pg_->lastRowCount());
        return;
    }
    tellServerTheClock();
    pg_->run(serverStatement(sql, params), results, names, statementSavepoint_);
    if (pg_->wrote()) rowsAffected_ = pg_->lastRowCount();
}

void Connection::runStatement(const std::string& sqliteSql, std::vector<ResultSet>* results,
                              const std::vector<Value>& params, const std::vector<std::string>* names)
{
    if (pg_) return runServerStatement(sqliteSql, results, params, names);
    sqlite3_stmt* stmt = acquire(sqliteSql);
    struct Releaser {
        Connection* c;
        const std::string& text;
        sqlite3_stmt* s;
        ~Releaser() { c->release(text, s); }
    } releaser{this, sqliteSql, stmt};
    // The translator numbers the placeholders (?1, ?2, ...) by their place in the batch, so a
    // statement of the batch takes the values of the numbers it holds.
    const int placeholders = std::min(sqlite3_bind_parameter_count(stmt), static_cast<int>(params.size()));
    for (int i = 1; i <= placeholders; ++i) bindValue(stmt, i, params[static_cast<std::size_t>(i - 1)]);
    const bool writes = !sqlite3_stmt_readonly(stmt);
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db_);

    ResultSet* rs = nullptr;
    bool described = false;
    const auto describe = [&] {
        described = true;
        const int columns = sqlite3_column_count(stmt);
        if (columns <= 0 || !results) return;
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            const char* n = sqlite3_column_name(stmt, i);
            names.emplace_back(n ? n : "");
        }
        results->emplace_back(std::move(names));
        rs = &results->back();
    };
    for (;;) {
        int rc = sqlite3_step(stmt);
        // The columns are read after the first step: a kept statement whose table has changed
        // since (a column added) is prepared again by that step and only then has its new columns.
        if (!described && (rc == SQLITE_ROW || rc == SQLITE_DONE)) describe();
        if (rc == SQLITE_ROW) {
            if (rs) rs->appendRow(stmt);
        } else if (rc == SQLITE_DONE) {
            // A statement that changed no row (DDL among them) leaves the count of the last one.
            if (writes) rowsAffected_ = sqlite3_total_changes64(db_) != changesBefore ? sqlite3_changes64(db_) : 0;
            return;
        } else {
            fail("");
        }
    }
}

std::vector<ResultSet> Connection::runGenerated(const std::string& text)
{
    std::vector<ResultSet> results;
    runStatement(text, &results, {});
    return results;
}

Value Connection::scalar(const std::string& sqliteSql, const std::vector<Value>& params)
{
    std::vector<ResultSet> rs;
    runStatement(sqliteSql, &rs, params);
    if (rs.empty() || rs.front().rowCount() == 0) return std::monostate{};
    return rs.front().value(0, 0);
}

std::vector<Value> Connection::evaluateArgs(const std::vector<sql::CallArg>& args, const std::vector<Value>& params)
{
    std::vector<Value> values;
    values.reserve(args.size());
    for (const sql::CallArg& a : args)
        values.push_back(a.constant ? *a.constant : scalar("SELECT " + a.sqliteExpr, params));
    return values;
}

void Connection::fillTempTable(const std::string& table, const ResultSet& rows)
{
    if (pg_) {
        const std::string name = sql::pgIdentifier(table);
        std::string create = "DROP TABLE IF EXISTS pg_temp." + name + "; CREATE TEMP TABLE " + name + " (";
        for (int c = 0; c < rows.columnCount(); ++c)
            create += (c ? ", " : "") + sql::pgIdentifier(rows.columnName(c)) + " bpchar COLLATE knt";
        execNative(create + ")");
        pg_->copyRows(name, rows);
        return;
    }
    execNative("DROP TABLE IF EXISTS temp." + quoteIdentifier(table));
    std::string create = "CREATE TEMP TABLE " + quoteIdentifier(table) + " (";
    std::string insert = "INSERT INTO temp." + quoteIdentifier(table) + " VALUES (";
    for (int c = 0; c < rows.columnCount(); ++c) {
        create += (c ? ", " : "") + quoteIdentifier(rows.columnName(c));
        insert += c ? ", ?" : "?";
    }
    execNative(create + ")");
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, (insert + ")").c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail("table function " + table);
    }
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) bindValue(stmt, c + 1, rows.value(r, c));
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            sqlite3_finalize(stmt);
            fail("table function " + table);
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

void Connection::runSteps(const std::vector<sql::Step>& steps, std::vector<ResultSet>& results,
                          const std::vector<Value>& params)
{
    for (const sql::Step& step : steps) {
        switch (step.kind) {
        case sql::Step::Kind::Statement:
            runStatement(step.sql, &results, params, &step.columns);
            break;
        case sql::Step::Kind::If: {
            Value v = scalar(step.sql, params);
            bool truth = !isNull(v) && valueToText(v) != "0";
            runSteps(truth ? step.thenSteps : step.elseSteps, results, params);
            break;
        }
        case sql::Step::Kind::Exec: {
            const Procedure* proc = Registry::instance().procedure(step.name);
            if (!proc) throw DbError("Could not find stored procedure '" + step.name + "'.");
            std::vector<Value> args = evaluateArgs(step.args, params);
            ProcedureContext ctx(*this, args);
            try {
                (*proc)(ctx);
            } catch (const DbError&) {
                throw;
            } catch (const std::exception& e) {
                throw DbError(e.what());
            }
            for (ResultSet& rs : ctx.results()) results.push_back(std::move(rs));
            break;
        }
        case sql::Step::Kind::TableFunction: {
            const TableFunction* fn = Registry::instance().table(step.name);
            if (!fn) throw DbError("Invalid object name '" + step.name + "'.");
            std::vector<Value> args = evaluateArgs(step.args, params);
            ResultSet rows;
            try {
                rows = (*fn)(*this, args);
            } catch (const DbError&) {
                throw;
            } catch (const std::exception& e) {
                throw DbError(e.what());
            }
            fillTempTable(step.tempTable, rows);
            break;
        }
        }
    }
}

std::string Connection::serverSession()
{
    if (!pg_) return {};
    if (!inTransaction()) reconnectIfLost();
    std::vector<ResultSet> rs;
    pg_->query("SELECT pg_postmaster_start_time()::text || ' ' || pg_backend_pid()", &rs);
    return rs.empty() || rs[0].rowCount() == 0 ? std::string() : valueToText(rs[0].value(0, 0));
}

bool Connection::reconnectIfLost()
{
    if (!pg_ || !pg_->lost() || !pg_->reconnect()) return false;
    sessionClock_ = std::string();
    try {
        execNative(kServerSessionSettings);
    } catch (const DbError&) {
        return false;
    }
    return true;
}

std::vector<ResultSet> Connection::run(std::string_view batch, const std::vector<Value>& params)
{
    // After the server restarted, the next statement outside a transaction connects again (once)
    // instead of failing until the program is restarted. Inside a transaction nothing is tried
    // again: the transaction the restart cut fails as a whole.
    // A statement of a transaction that ended by itself would stand alone: it fails until the
    // caller rolls back.
    if (watched_ && !inTransaction())
        throw DbError(pg_ && pg_->lost() ? "the connection to the server was lost: the transaction was not saved"
                                         : "the transaction was rolled back by the database: nothing was saved");
    const bool outside = !watched_ && !inTransaction();
    if (outside) reconnectIfLost();
    try {
        return runBatch(batch, params);
    } catch (const DbError&) {
        if (!outside || !reconnectIfLost()) throw;
    }
    return runBatch(batch, params);
}

namespace {

// The declared sizes of each connection's tables by upper-case table and column name, read from
// the catalogue once and kept until the connection changes the schema or closes. Several
// workstations' connections may run on several threads.
using TableSizes = std::unordered_map<std::string, DeclaredSize>;
std::mutex sizesLock;
std::unordered_map<const Connection*, std::unordered_map<std::string, std::shared_ptr<const TableSizes>>> sizesByConnection;

void forgetSizes(const Connection* c)
{
    const std::lock_guard<std::mutex> lock(sizesLock);
    sizesByConnection.erase(c);
}

std::int64_t catalogueNumber(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return std::int64_t(*d);
    if (const auto* t = std::get_if<std::string>(&v)) return std::atoll(t->c_str());
    return 0;
}

std::shared_ptr<const TableSizes> sizesOf(Connection& c, const std::string& table)
{
    {
        const std::lock_guard<std::mutex> lock(sizesLock);
        auto& tables = sizesByConnection[&c];
        if (const auto found = tables.find(table); found != tables.end()) return found->second;
    }
    auto columns = std::make_shared<TableSizes>();
    try {
        const std::vector<ResultSet> read =
            c.run("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
                  "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?",
                  {Value(table)});
        if (!read.empty())
            for (std::size_t r = 0; r < read.front().rowCount(); ++r) {
                const ResultSet& rs = read.front();
                const DeclaredSize size = declaredSize(valueToText(rs.value(r, 1)), catalogueNumber(rs.value(r, 2)),
                                                       catalogueNumber(rs.value(r, 3)), catalogueNumber(rs.value(r, 4)));
                if (size.kind != DeclaredSize::None) (*columns)[upperAscii(valueToText(rs.value(r, 0)))] = size;
            }
    } catch (const DbError&) {
        // A database without the catalogue view (a bare file a tool opened) has no sizes to keep.
    }
    const std::lock_guard<std::mutex> lock(sizesLock);
    sizesByConnection[&c][table] = columns;
    return columns;
}

// Every value the batch stores as it stands fits its column; throws DbError naming the first
// that does not, before anything runs. A batch that changes the schema makes the sizes be read
// again.
void checkSizes(Connection& c, const WrittenValues& written, const std::vector<Value>& params)
{
    if (written.changesSchema) {
        forgetSizes(&c);
        return;
    }
    const std::string* table = nullptr;
    std::shared_ptr<const TableSizes> columns;
    for (const WrittenValue& w : written.values) {
        if (w.parameter > int(params.size())) continue;
        const Value& value = w.parameter > 0 ? params[std::size_t(w.parameter - 1)] : w.literal;
        if (isNull(value)) continue;
        if (!table || *table != w.table) {
            columns = sizesOf(c, w.table);
            table = &w.table;
        }
        const auto column = columns->find(w.column);
        if (column == columns->end()) continue;
        const std::string why = sizeRefusal(column->second, value);
        if (!why.empty())
            throw DbError(unfitText(w.table, w.column, why));
    }
}

} // namespace

std::vector<ResultSet> Connection::runBatch(std::string_view batch, const std::vector<Value>& params)
{
    const std::shared_ptr<const sql::Batch> translated = translatedFor(*cache_, batch, params);
    // What a batch stores and whether it changes the schema matter only where it writes the
    // database (a #temp table's columns are not checked): a reading batch's text is not read again.
    static const auto readsOnly = std::make_shared<const WrittenValues>();
    const std::shared_ptr<const WrittenValues> written = translated->writes ? fnWrittenValues(batch) : readsOnly;
    checkSizes(*this, *written, params);
    rowsAffected_ = 0;
    std::vector<ResultSet> results;
    // One statement inside a transaction on the server: its savepoint travels with it.
    struct Flag {
        bool& f;
        ~Flag() { f = false; }
    } flag{statementSavepoint_};
    statementSavepoint_ = pg_ && mayFail_ > 0 && !needsSavepoint(*translated) && inTransaction();
    BatchScope::Kind scope = BatchScope::Kind::None;
    if (needsSavepoint(*translated))
        scope = translated->writes && !inTransaction() ? BatchScope::Kind::ImmediateTransaction
                                                       : BatchScope::Kind::Savepoint;
    BatchScope guard(*this, scope);
    runSteps(translated->steps, results, params);
    guard.release();
    if (written->changesSchema) forgetSizes(this);
    return results;
}

std::vector<std::int64_t> Connection::runEach(const std::vector<BatchItem>& batches)
{
    std::vector<std::int64_t> rows(batches.size(), 0);
    // On a server the list is sent together when no statement needs the answer of one before it:
    // one statement per batch, none reading the rows of the write before it.
    std::vector<ServerStatement> statements;
    for (std::size_t i = 0; pg_ && i < batches.size(); ++i) {
        std::shared_ptr<const sql::Batch> translated;
        try {
            translated = cache_->get(batches[i].sql);
        } catch (const sql::TranslateError& e) {
            throw BatchFailure(i, e.what());
        }
        if (translated->steps.size() != 1 || translated->steps[0].kind != sql::Step::Kind::Statement ||
            translated->steps[0].sql.find("knt_rowcount()") != std::string::npos ||
            static_cast<std::size_t>(translated->parameters) != batches[i].params.size())
            break;
        try {
            checkSizes(*this, *fnWrittenValues(batches[i].sql), batches[i].params);
        } catch (const DbError& e) {
            throw BatchFailure(i, e.message());
        }
        statements.push_back(serverStatement(translated->steps[0].sql, batches[i].params));
        if (statements.back().several) break;
    }
    const bool together = pg_ && statements.size() == batches.size() && (statements.empty() || !statements.back().several);
    BatchScope guard(*this, !inTransaction() ? BatchScope::Kind::ImmediateTransaction
                                             : together ? BatchScope::Kind::None : BatchScope::Kind::Savepoint);
    if (together) {
        rowsAffected_ = 0;
        std::vector<std::int64_t> written;
        try {
            tellServerTheClock();
            written = pg_->runAll(statements);
        } catch (BatchFailure& f) {
            for (std::int64_t& n : f.rows) n = std::max<std::int64_t>(n, 0);
            throw;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::max<std::int64_t>(written[i], 0);
    } else {
        for (std::size_t i = 0; i < batches.size(); ++i) {
            try {
                run(batches[i].sql, batches[i].params);
            } catch (const DbError& e) {
                throw BatchFailure(i, e.message(), std::vector<std::int64_t>(rows.begin(), rows.begin() + std::ptrdiff_t(i)),
                                   e.keyViolation());
            }
            rows[i] = rowsAffected_;
        }
    }
    guard.release();
    rowsAffected_ = rows.empty() ? 0 : rows.back();
    return rows;
}

} // namespace db
