#pragma once
// The PostgreSQL side of a Connection: one libpq connection, statements prepared once and run
// with their values as parameters, results read whole into ResultSets, failures as DbError with
// the server's message. A query's rows are read as they arrive, not gathered by libpq first.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/connection.h"
#include "db/pg_statement.h"
#include "db/result_set.h"

struct pg_conn;
struct pg_result;

namespace db {

class RowsReading;

class PgLink {
public:
    // `conninfo` is a libpq connection string or URI; `password`, when not empty, overrides the one
    // it may hold. The password is used to connect and appears in no message.
    static std::unique_ptr<PgLink> connect(const std::string& conninfo, const std::string& password, std::string* error);
    // Another link made with the parameters this one was made with (libpq holds them, the
    // password too, which is never copied out of it but into the new link); null with libpq's
    // message when the server refuses it.
    std::unique_ptr<PgLink> sibling(std::string* error) const;
    ~PgLink();
    PgLink(const PgLink&) = delete;
    PgLink& operator=(const PgLink&) = delete;

    // Runs `sql` (one statement or several without results); throws DbError.
    void exec(const std::string& sql);
    // Runs one statement; its rows, when it returns columns, go to `results` (if given) under the
    // names `names` when their count matches, else under the server's names in capitals.
    void query(const std::string& sql, std::vector<ResultSet>* results, const std::vector<std::string>* names = nullptr);
    // Runs one statement with its values as parameters, prepared on the server the first time its
    // text comes with values of the same types and run by name afterwards (a text without values,
    // or one that cannot be prepared, goes as one simple query with its values written in). `underSavepoint` (inside
    // a transaction) sends a savepoint with it: a failure then undoes the statement alone and
    // leaves the transaction usable. So does the first run in a transaction of a statement
    // prepared before it, whose plan another connection may have made stale: it is prepared
    // again and run once more. One round trip.
    void run(const ServerStatement& statement, std::vector<ResultSet>* results, const std::vector<std::string>* names,
             bool underSavepoint);
    // Runs the statements in order, sent without waiting for each answer (a few round trips for
    // any number of them); their rows are not read. Gives the rows each wrote (-1: it wrote none).
    // A failure stops at that statement and undoes what every one of them wrote (a transaction
    // that was open stays open); it throws BatchFailure.
    std::vector<std::int64_t> runAll(const std::vector<ServerStatement>& statements);

    // Rows of the last INSERT, UPDATE or DELETE; wrote() says whether the last statement sent was one.
    std::int64_t lastRowCount() const { return rowCount_; }
    bool wrote() const { return wrote_; }
    bool inTransaction() const;
    // True inside a transaction that a failed statement spoilt (only a rollback ends it).
    bool spoilt() const;
    // True when the link to the server is gone (the server restarted or went away).
    bool lost() const;
    // Connects again with the same parameters, forgetting what the old session had prepared;
    // false when the server cannot be reached.
    bool reconnect();
    // Loads rows into a new table with text columns (COPY, one round trip).
    void copyRows(const std::string& table, const ResultSet& rows);

    pg_conn* handle() const { return conn_; }

private:
    explicit PgLink(pg_conn* c) : conn_(c) {}
    // The link of a connection just made, or null with its message (the connection closed).
    static std::unique_ptr<PgLink> linked(pg_conn* c, std::string* error);
    struct Sent;
    // A statement's prepared form: its name (empty when it runs as text) and key.
    struct Prepared {
        std::string name;
        std::string key;
    };
    // Prepares the statement when its text is new (outside a pipeline).
    Prepared prepare(const ServerStatement& s);
    // Queues one statement (or a text without values) into the pipeline; false when it could not be sent.
    bool send(const ServerStatement& s, const Prepared& form, std::vector<Sent>& sent, std::size_t index);
    bool sendText(const char* text, std::vector<Sent>& sent);
    // Reads the answers of what was sent, up to the sync; the first failure's place in `sent`, or -1.
    // A write the first failure refused for a stored key names the key in `key`.
    int receive(const std::vector<Sent>& sent, std::vector<ResultSet>* results, const std::vector<std::string>* names,
                std::vector<std::int64_t>* rows, std::string& error, KeyViolation& key);
    // True when `failed` failed because the columns of its tables changed since it was prepared:
    // its prepared form is dropped, and the same work may be sent again.
    bool forgetStalePlan(const Sent& failed, const std::string& error);
    void forgetAllPrepared();
    // Runs a text as one simple query (the savepoint sent with it when asked).
    void runText(const std::string& sql, std::vector<ResultSet>* results, const std::vector<std::string>* names,
                 bool underSavepoint);
    // Takes one answer of a statement: a write's row count, or rows of a query into `reading`
    // (which hands the set on with the query's last answer); throws on failure.
    void take(pg_result* r, RowsReading& reading);
    pg_conn* conn_;
    std::int64_t rowCount_ = 0;
    bool wrote_ = false;
    std::unordered_map<std::string, std::string> prepared_; // key -> name
    std::unordered_set<std::string> unpreparable_;
    // The prepared statements run (or prepared) in the open transaction since it began or last
    // rolled back to a savepoint: the locks it holds on their tables keep another connection from
    // changing them, so their plans cannot go stale before it ends.
    std::unordered_set<std::string> lockedInTransaction_;
    void forgetLocks() { lockedInTransaction_.clear(); }
    std::string lastState_; // the SQLSTATE of the last failure read
    std::uint64_t generation_ = 0;
};


// True for a libpq URI ("postgresql://..." or "postgres://...").
bool isServerUri(const std::string& name);

// A libpq connection string from the configuration's fields: the server ("host", "host:port",
// "host,port", a socket folder, or a socket folder with ":port" or ",port" after it), login,
// password and database.
std::string serverConnInfo(const std::string& server, const std::string& login, const std::string& password,
                           const std::string& database);

} // namespace db
