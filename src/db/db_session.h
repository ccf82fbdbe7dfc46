#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "db/connection.h"
#include "db/result_set.h"
#include "db/server_trouble.h"

// The screens test the end of a result with `EOF()`, as they always have; the C library's macro
// of that name is not used anywhere in this program.
#ifdef EOF
#undef EOF
#endif

namespace db {

// The data-access object of the screens: runs SQL text on the shared connection and holds at most
// one current result set. Failures return False and keep the error text for the caller's message.
class DbSession {
public:
    DbSession() = default;
    explicit DbSession(std::shared_ptr<Connection> c) : connection_(std::move(c)) {}

    void SetConnection(std::shared_ptr<Connection> c);
    const std::shared_ptr<Connection>& connection() const { return connection_; }

    // Cursor and lock options are accepted for the callers' sake; every result is static and read-only.
    bool OpenResult(const QString& sql, int cursorOption = 1, int lockOption = 3);
    // The same with each `?` of the text standing for the next of `params`: the values never become
    // part of the text, so one prepared statement serves every call with the same text.
    bool OpenResult(const QString& sql, const std::vector<Value>& params);
    // The same for the rows a writer compares before it writes them: inside a transaction on a
    // server they are read locked until it ends (Connection::runLocked).
    bool OpenLocked(const QString& sql, const std::vector<Value>& params);
    bool EOF() const { return current_ == nullptr || row_ >= current_->rowCount(); }
    int RecordCount() const { return current_ ? static_cast<int>(current_->rowCount()) : 0; }
    int FieldCount() const { return current_ ? current_->columnCount() : 0; }
    void MoveFirst() { row_ = 0; }
    void MoveNext()
    {
        if (current_ && row_ < current_->rowCount()) ++row_;
    }
    // Field `field` of the current row as text; empty for NULL, and when there is no such field or row.
    QString GData(int field) const
    {
        if (EOF() || field < 0 || field >= current_->columnCount()) return {};
        return current_->text(row_, field);
    }
    Value Fields(int field) const;
    QString FieldName(int field) const;
    // Makes the next result set of the last statement current; False when there is none.
    bool NextResult();
    bool MClose();
    // Hands the result sets of the last statement over, as they are; the session is closed after.
    std::vector<ResultSet> TakeResults();
    bool ExecuteSql(const QString& sql);
    bool ExecuteSql(const QString& sql, const std::vector<Value>& params);
    // Runs the statements in order, each with its values, as one unit (on a server sent together
    // without waiting for each answer). -1 when all ran; else the place of the one that failed
    // (ErrorText says why), and nothing any of them wrote stays. `rows` receives what each touched (before
    // the failure, what those before it had touched).
    int ExecuteEach(const std::vector<std::pair<QString, std::vector<Value>>>& statements,
                    std::vector<long long>* rows = nullptr);
    // Rows that the last INSERT, UPDATE or DELETE of the last ExecuteSql touched (0 after a failure).
    long long RowsAffected() const { return rowsAffected_; }

    // False when the transaction could not begin or end (another workstation held the database
    // past the lock wait, or the connection is gone); ErrorText says why.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();

    // The message of the last failure ("" after a success), as a copy: the next call, a
    // RollbackTrans above all, replaces it, and a caller that rolls back before it reports the
    // failure must still hold the reason. A write refused by a stored key reads as the program's
    // refusal in the work language (key_violation.h), never as the driver's text.
    QString ErrorText() const { return error_; }
    // The stored key the last failure met (not known() after a success or any other failure),
    // for a caller that answers it in words of its own.
    const KeyViolation& KeyViolated() const { return key_; }
    // The trouble of the server the last failure was (server_trouble.h; None after a success or
    // any other failure): no fault of the caller's work, nor of a line of its file.
    ServerTrouble Trouble() const { return trouble_; }
    // Takes the last failure of `other` (a session of its own on the same connection, such as a
    // compare's read) as this session's, for the caller that reports this session's ErrorText.
    void KeepFailureOf(const DbSession& other)
    {
        error_ = other.error_;
        key_ = other.key_;
        trouble_ = other.trouble_;
    }

private:
    void clearError();
    void failed(const std::exception& e);
    bool run(const QString& sql, const std::vector<Value>& params, std::vector<ResultSet>* keep, bool locked = false);
    bool open(const QString& sql, const std::vector<Value>& params, bool locked);
    bool transactionStep(const std::function<void()>& step);

    std::shared_ptr<Connection> connection_;
    std::vector<ResultSet> results_;
    std::size_t resultIndex_ = 0;
    const ResultSet* current_ = nullptr;
    std::size_t row_ = 0;
    QString error_;
    KeyViolation key_;
    ServerTrouble trouble_ = ServerTrouble::None;
    long long rowsAffected_ = 0;
};

// For tests alone: while one is held, the next statement any session runs through OpenResult, OpenLocked or
// ExecuteSql whose text holds `fragment` fails as the database would fail it, with `message`
// (by default a lost link's, so the session tells it as that trouble); the statements after it
// run again, as after a lock that was had in the end or a link found again. The sessions look
// for one only through a single pointer, empty outside the tests. Not for two threads at once.
class FailNextStatement {
public:
    explicit FailNextStatement(QString fragment, std::string message = {});
    ~FailNextStatement();
    FailNextStatement(const FailNextStatement&) = delete;
    FailNextStatement& operator=(const FailNextStatement&) = delete;
    // True once the statement has been met (and failed).
    bool met() const { return met_; }

private:
    friend class DbSession;
    QString fragment_;
    std::string message_;
    bool met_ = false;
};

// For tests alone, the twin of FailNextStatement: while one is held, `action` runs once just before
// the next statement whose text holds `fragment` (then the statement runs as it would), so a test
// can put another workstation's commit between two statements of one read or save.
class BeforeNextStatement {
public:
    BeforeNextStatement(QString fragment, std::function<void()> action);
    ~BeforeNextStatement();
    BeforeNextStatement(const BeforeNextStatement&) = delete;
    BeforeNextStatement& operator=(const BeforeNextStatement&) = delete;
    bool met() const { return met_; }

private:
    friend class DbSession;
    QString fragment_;
    std::function<void()> action_;
    bool met_ = false;
};

// Holds the one connection, opened from the configuration's server, login, password and database.
// A server name selects the PostgreSQL server of that name (`host`, `host:port`, `host,port`, a
// socket folder, or a socket folder with `:port` after it), logged on with the login and password, the database named by `Database`; a
// `Database` that is a libpq URI names the server by itself. No server, or kEmbeddedServer,
// selects the SQLite file that `Database` names (a path, or a name looked up in the data folder).
// The password is used to connect and never shown.
class ConnectionHolder {
public:
    QString LoginId;
    QString Password;
    QString Database;
    QString Server;
    std::vector<AttachedDatabase> Attached;
    // False where the caller checks the schema next (openSchema), which gives a server database
    // its support objects only once it is found to be this program's.
    bool InstallSupport = true;

    bool Connect();
    std::shared_ptr<db::Connection> Connection() const { return connection_; }
    const QString& ErrorText() const { return error_; }

    // Where a database given by name alone lives: $KNT_DATA_DIR, else the user's data folder.
    static QString databasePath(const QString& database);

    // The server field that names no server: the embedded database (the demo writes it).
    static constexpr const char* kEmbeddedServer = "(embedded)";
    // True when the configuration names a server database.
    static bool isServerDatabase(const QString& server, const QString& database);

private:
    std::shared_ptr<db::Connection> connection_;
    QString error_;
};

} // namespace db
