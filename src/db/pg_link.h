#pragma once
// The PostgreSQL side of a Connection: one libpq connection, statements sent as text, results
// read whole into ResultSets, failures as DbError with the server's message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "db/result_set.h"

struct pg_conn;
struct pg_result;

namespace db {

class PgLink {
public:
    // `conninfo` is a libpq connection string or URI; `password`, when not empty, overrides the one
    // it may hold. The password is used to connect and appears in no message.
    static std::unique_ptr<PgLink> connect(const std::string& conninfo, const std::string& password, std::string* error);
    ~PgLink();
    PgLink(const PgLink&) = delete;
    PgLink& operator=(const PgLink&) = delete;

    // Runs `sql` (one statement or several without results); throws DbError.
    void exec(const std::string& sql);
    // Runs one statement; its rows, when it returns columns, go to `results` (if given) under the
    // names `names` when their count matches, else under the server's names in capitals.
    void query(const std::string& sql, std::vector<ResultSet>* results, const std::vector<std::string>* names = nullptr);
    // The same inside a transaction, under a savepoint sent with the statement (one round trip):
    // a failure undoes the statement alone and leaves the transaction usable.
    void queryUnderSavepoint(const std::string& sql, std::vector<ResultSet>* results,
                             const std::vector<std::string>* names = nullptr);
    // Rows of the last INSERT, UPDATE or DELETE; wrote() says whether the last statement sent was one.
    std::int64_t lastRowCount() const { return rowCount_; }
    bool wrote() const { return wrote_; }
    bool inTransaction() const;
    // Loads rows into a new table with text columns (COPY, one round trip).
    void copyRows(const std::string& table, const ResultSet& rows);

    pg_conn* handle() const { return conn_; }

private:
    explicit PgLink(pg_conn* c) : conn_(c) {}
    // Takes one result of a statement: its rows into `results`, its row count; throws on failure.
    void take(pg_result* r, std::vector<ResultSet>* results, const std::vector<std::string>* names);
    pg_conn* conn_;
    std::int64_t rowCount_ = 0;
    bool wrote_ = false;
};

// True for a libpq URI ("postgresql://..." or "postgres://...").
bool isServerUri(const std::string& name);

// A libpq connection string from the configuration's fields: the server ("host", "host:port",
// "host,port" or a socket folder), login, password and database.
std::string serverConnInfo(const std::string& server, const std::string& login, const std::string& password,
                           const std::string& database);

} // namespace db
