#include "db/connection.h"

#include <sqlite3.h>

#include <algorithm>

#include <malloc.h>

#include "db/ascii_case.h"
#include "db/registry.h"
#include "db/sql/identifiers.h"
#include "db/sql/sqlite_functions.h"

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
// begun write waits for the lock like any single statement.
class BatchScope {
public:
    enum class Kind { None, Savepoint, ImmediateTransaction };
    BatchScope(Connection& c, Kind kind) : c_(c), kind_(kind)
    {
        if (kind_ == Kind::Savepoint) c_.execNative("SAVEPOINT knt_batch");
        if (kind_ == Kind::ImmediateTransaction) c_.execNative("BEGIN IMMEDIATE");
    }
    void release()
    {
        if (kind_ == Kind::Savepoint) c_.execNative("RELEASE knt_batch");
        if (kind_ == Kind::ImmediateTransaction) c_.execNative("COMMIT");
        kind_ = Kind::None;
    }
    ~BatchScope()
    {
        // After some errors SQLite has already rolled everything back; then there is nothing to undo.
        if (kind_ == Kind::Savepoint) {
            sqlite3_exec(c_.handle(), "ROLLBACK TO knt_batch", nullptr, nullptr, nullptr);
            sqlite3_exec(c_.handle(), "RELEASE knt_batch", nullptr, nullptr, nullptr);
        }
        if (kind_ == Kind::ImmediateTransaction && !sqlite3_get_autocommit(c_.handle()))
            sqlite3_exec(c_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    Connection& c_;
    Kind kind_;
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

std::shared_ptr<Connection> Connection::open(const std::string& path, std::string* error,
                                             const std::vector<AttachedDatabase>& attached,
                                             const std::string& logicalName, bool create)
{
    sqlite3* raw = nullptr;
    // Everything runs on the user-interface thread, so the connection needs no locking of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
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
        if (path != ":memory:" && !path.empty()) c->execNative("PRAGMA journal_mode = WAL");
        for (const AttachedDatabase& a : attached)
            c->execNative("ATTACH DATABASE " + quoteLiteral(a.path) + " AS " + quoteIdentifier(a.name));
        c->installRegisteredFunctions();
    } catch (const DbError& e) {
        if (error) *error = e.what();
        return nullptr;
    }

    sql::Options options;
    Connection* self = c.get();
    options.resolveDatabase = [self](const std::string& server, const std::string& database)
        -> std::optional<std::string> {
        const std::string db = upperAscii(database);
        const std::string full = server.empty() ? db : upperAscii(server) + "." + db;
        if (!self->logicalName_.empty() && db == self->logicalName_) return std::string("main");
        for (const AttachedDatabase& a : self->attached_) {
            const std::string name = upperAscii(a.name);
            if (name == full || name == db) return a.name;
        }
        return std::nullopt;
    };
    options.isTableFunction = [](const std::string& name) { return Registry::instance().table(name) != nullptr; };
    c->cache_ = std::make_unique<sql::TranslationCache>(options);
    return c;
}

Connection::~Connection()
{
    for (auto& [text, p] : prepared_) sqlite3_finalize(p.stmt);
    sqlite3_close_v2(db_);
}

void Connection::installRegisteredFunctions()
{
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
    throw DbError(context.empty() ? std::string(sqlite3_errmsg(db_)) : context + ": " + sqlite3_errmsg(db_));
}

void Connection::execNative(const std::string& sqliteSql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sqliteSql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DbError(text);
    }
}

bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void Connection::beginTransaction()
{
    if (!inTransaction()) execNative("BEGIN IMMEDIATE");
}

void Connection::commitTransaction()
{
    if (inTransaction()) execNative("COMMIT");
}

void Connection::rollbackTransaction()
{
    if (inTransaction()) execNative("ROLLBACK");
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

void Connection::runStatement(const std::string& sqliteSql, std::vector<ResultSet>* results,
                              const std::vector<Value>& params)
{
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

    const int columns = sqlite3_column_count(stmt);
    ResultSet* rs = nullptr;
    if (columns > 0 && results) {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            const char* n = sqlite3_column_name(stmt, i);
            names.emplace_back(n ? n : "");
        }
        results->emplace_back(std::move(names));
        rs = &results->back();
    }
    for (;;) {
        int rc = sqlite3_step(stmt);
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
            runStatement(step.sql, &results, params);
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

std::vector<ResultSet> Connection::run(std::string_view batch, const std::vector<Value>& params)
{
    std::shared_ptr<const sql::Batch> translated;
    try {
        translated = cache_->get(batch);
    } catch (const sql::TranslateError& e) {
        throw DbError(e.what());
    }
    if (static_cast<std::size_t>(translated->parameters) != params.size())
        throw DbError("the statement has " + std::to_string(translated->parameters) + " parameters, " +
                      std::to_string(params.size()) + " values were given");
    rowsAffected_ = 0;
    std::vector<ResultSet> results;
    BatchScope::Kind scope = BatchScope::Kind::None;
    if (needsSavepoint(*translated))
        scope = translated->writes && !inTransaction() ? BatchScope::Kind::ImmediateTransaction
                                                       : BatchScope::Kind::Savepoint;
    BatchScope guard(*this, scope);
    runSteps(translated->steps, results, params);
    guard.release();
    return results;
}

} // namespace db
