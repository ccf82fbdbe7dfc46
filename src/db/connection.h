#pragma once
#include <QDateTime>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/key_violation.h"
#include "db/result_set.h"
#include "db/sql/translator.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class PgLink;
struct ServerStatement;

// A failure of the database layer. what() ends at the first NUL like any C string; message()
// keeps the whole text (a value quoted in it may hold one). A write refused by a stored key
// carries which key (key_violation.h).
struct DbError : std::runtime_error {
    explicit DbError(const std::string& message, KeyViolation key = {})
        : std::runtime_error(message), message_(message), key_(std::move(key))
    {
    }
    explicit DbError(const char* message) : DbError(std::string(message)) {}
    const std::string& message() const noexcept { return message_; }
    const KeyViolation& keyViolation() const noexcept { return key_; }

private:
    std::string message_;
    KeyViolation key_;
};

// The failure of one batch of a list run together: `index` is its place in the list, `rows` what
// each batch before it had touched before all was undone.
struct BatchFailure : DbError {
    BatchFailure(std::size_t at, const std::string& message, std::vector<std::int64_t> touched = {}, KeyViolation key = {})
        : DbError(message, std::move(key)), index(at), rows(std::move(touched))
    {
    }
    std::size_t index;
    std::vector<std::int64_t> rows;
};

// One batch of a list: its text and the values of its `?`.
struct BatchItem {
    std::string sql;
    std::vector<Value> params;
};

// A database that a three- or four-part name reaches: `name` as the statements write it, `path`
// the SQLite file attached under it.
struct AttachedDatabase {
    std::string name;
    std::string path;
};

// The one connection to the database. Runs batches in the source dialect: translates them (cached),
// then runs their steps: SQLite statements, procedures, conditions and table functions.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // `path` is a file (created when missing if `create`) or ":memory:". `logicalName` is the name that
    // three-part names use for this database itself.
    static std::shared_ptr<Connection> open(const std::string& path, std::string* error,
                                            const std::vector<AttachedDatabase>& attached = {},
                                            const std::string& logicalName = {}, bool create = true);
    // A database on a PostgreSQL server: `conninfo` is a libpq URI or connection string,
    // `password` (may be empty) is used to connect and never shown. The server's support objects
    // (collation, operators, the functions the translated text calls) are installed when missing.
    // With `installSupport` false nothing is installed yet: a database not known to be this
    // program's is read first (the schema check) and adopted only when it is (adoptOwnDatabase).
    static std::shared_ptr<Connection> openServer(const std::string& conninfo, const std::string& password,
                                                  std::string* error, const std::string& logicalName = {},
                                                  bool installSupport = true);
    // What a database of this program's own gets once it is known to be one (the schema
    // check): on a server the support objects it lacks, on an SQLite file the write-ahead log.
    // A database of another program, or one read only to be refused, is never given them.
    void adoptOwnDatabase();
    // On a server: another connection to the same database as the same login (its session
    // settings as openServer makes them), for reads run beside this one's (snapshot_reads.h).
    // Null with the reason on an embedded database, which keeps one connection, or when the
    // server refuses it.
    std::shared_ptr<Connection> openSibling(std::string* error) const;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one batch and returns its result sets. Each `?` in the text stands for the value of
    // `params` at its place (counted from the start of the text); the text is translated and
    // prepared once however many values pass through it. On failure throws DbError after undoing
    // what the batch itself wrote; a transaction that was open stays open. Outside a transaction,
    // a batch of several steps that writes the database takes the write lock before its first
    // step, so that it waits for another writer instead of failing after it has read. On a server a
    // failed statement spoils the whole transaction, so there a single statement that fails
    // inside one leaves it to be rolled back (its later statements and its commit fail), unless
    // it ran while a MayFail of this connection lived.
    std::vector<ResultSet> run(std::string_view batch, const std::vector<Value>& params = {});

    // Runs the batches in order, as run() would, as one unit, and gives the rows each touched (as
    // rowsAffected() after it). On a server inside a transaction, batches of one statement each
    // are sent together without waiting for each answer. A failure stops at its batch and throws
    // BatchFailure after undoing what every batch of the list wrote; a transaction that was open
    // stays open.
    std::vector<std::int64_t> runEach(const std::vector<BatchItem>& batches);

    // One query of rows a writer compares before it writes them, run as `run` does; on a server
    // inside a transaction its rows are read locked for the transaction (sql::Options::rowLocks),
    // so that a row another transaction is changing is waited for (the lock wait is 10 s) and read
    // as that transaction committed it, and no other changes it before this one ends. SQLite's
    // transaction holds the database's write lock already.
    std::vector<ResultSet> runLocked(std::string_view query, const std::vector<Value>& params = {});

    // Rows that the last INSERT, UPDATE or DELETE of the last batch touched; 0 when it wrote none.
    std::int64_t rowsAffected() const { return rowsAffected_; }

    // One transaction level shared by every session: a second begin opens nothing new.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    bool inTransaction() const;
    // Tells the dialog service whether a transaction of this connection is open (after any step
    // that may have begun or ended one).
    void watchTransaction();

    // Runs text of the backend's own dialect as it stands (schema set-up); throws DbError.
    void execNative(const std::string& sqliteSql);
    // Runs one statement of the backend's own dialect that many batches run (a batch's savepoint),
    // on SQLite prepared once and kept; throws DbError.
    void execKept(const std::string& sqliteSql);
    // Runs one statement of generated text as a batch's statement runs (on a server with this
    // client's values put in); its result sets. The translator's tests run their steps so.
    std::vector<ResultSet> runGenerated(const std::string& text);

    // "Now" of the database, for what a save writes, numbers or checks by the date: on a server
    // the server's own local time (its time zone, as its GETDATE() gives it; inside a transaction
    // the time it began, so a save's rows and checks see one time), on an SQLite file this
    // workstation's clock. A clock the tests fixed (platform::Clock::set) stands for both. On a
    // server one round trip; throws DbError when it cannot be read.
    QDateTime databaseNow();

    // True on a PostgreSQL server, false on an SQLite file.
    bool isServer() const { return pg_ != nullptr; }
    PgLink* server() const { return pg_.get(); }

    // Which session of which server this connection is on ("" on an SQLite file): it changes when
    // the link was lost and made again (the server restarted, or ended the session), so that a
    // reader can tell its reads did not all come from one session. Connects again first when the
    // link is lost; throws DbError when the server cannot be reached.
    std::string serverSession();

    // The attachments this connection was opened without, by name (capitals), with why: a file out
    // of reach stops only the statements that name it, which then say which and why.
    const std::map<std::string, std::string>& unattached() const { return unattached_; }

    // Registers the scalar functions of the registry that this connection does not know yet.
    void installRegisteredFunctions();

    // While one lives, a statement that fails inside a transaction fails alone and the
    // transaction goes on, on a server as on SQLite: there each statement then runs under a
    // savepoint of its own. For the few callers that answer a failure and carry on (a refused
    // write run again in parts to name the row refused); every other statement spares the
    // server the savepoint.
    class MayFail {
    public:
        explicit MayFail(Connection& c) : c_(c) { ++c_.mayFail_; }
        ~MayFail() { --c_.mayFail_; }
        MayFail(const MayFail&) = delete;
        MayFail& operator=(const MayFail&) = delete;

    private:
        Connection& c_;
    };

    sqlite3* handle() const { return db_; }

    // SQLite only: this database's whole content replaced by a copy of `source`'s, page by page,
    // as one step (the tests make each case's database so from one made once). The connection's
    // own settings and functions stay; what it kept of the old schema is dropped. Throws DbError.
    void copyDatabaseFrom(Connection& source);

private:
    explicit Connection(sqlite3* db);
    explicit Connection(std::unique_ptr<PgLink> pg);
    void makeTranslator();
    std::vector<ResultSet> runBatch(std::string_view batch, const std::vector<Value>& params);
    // On a server whose link was lost (it restarted): connects again; true when it did.
    bool reconnectIfLost();
    void runSteps(const std::vector<sql::Step>& steps, std::vector<ResultSet>& results, const std::vector<Value>& params);
    void runStatement(const std::string& sqliteSql, std::vector<ResultSet>* results, const std::vector<Value>& params,
                      const std::vector<std::string>* names = nullptr);
    ServerStatement serverStatement(const std::string& sql, const std::vector<Value>& params) const;
    void runServerStatement(const std::string& sql, std::vector<ResultSet>* results, const std::vector<Value>& params,
                            const std::vector<std::string>* names);
    void tellServerTheClock();
    std::vector<Value> evaluateArgs(const std::vector<sql::CallArg>& args, const std::vector<Value>& params);
    Value scalar(const std::string& sqliteSql, const std::vector<Value>& params);
    void fillTempTable(const std::string& table, const ResultSet& rows);
    [[noreturn]] void fail(const std::string& context) const;

    sqlite3_stmt* acquire(const std::string& sqliteSql);
    void release(const std::string& sqliteSql, sqlite3_stmt* stmt);

    sqlite3* db_ = nullptr;
    std::unique_ptr<PgLink> pg_;
    bool statementSavepoint_ = false; // the statement about to run goes under a savepoint of its own
    int mayFail_ = 0;                 // MayFail scopes alive
    std::unique_ptr<sql::TranslationCache> cache_;
    std::unique_ptr<sql::TranslationCache> lockCache_; // a server's: queries read locked (runLocked)
    std::vector<AttachedDatabase> attached_;
    // Attachments left out at open, by name in capitals, with why (no file, or SQLite's refusal).
    std::map<std::string, std::string> unattached_;
    std::string logicalName_;
    std::int64_t rowsAffected_ = 0;
    bool watched_ = false; // a transaction reported open to the dialog service
    // The server session's fixed clock ("" none; unknown after it was set inside a transaction)
    // and the text of platform::Clock's fixed time at its generation.
    std::optional<std::string> sessionClock_ = std::string();
    int clockGeneration_ = -1;
    std::string fixedClockText_;
    // Prepared statements kept for reuse; one that is in use (a function running a query from
    // inside another query) is never handed out twice.
    struct Prepared {
        sqlite3_stmt* stmt;
        bool busy;
    };
    std::unordered_map<std::string, Prepared> prepared_;
    std::vector<std::string> installedFunctions_;
};

} // namespace db
