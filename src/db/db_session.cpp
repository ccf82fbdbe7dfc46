/*
 * Runs SQL text on a shared Connection and turns its exceptions into a false return plus stored
 * failure details. Text and values are first checked and brought to NFC, then sent as one batch or
 * as a list that is undone together. A read moves the returned sets into the session, where a set
 * index and a row index walk them; current_ points into that vector, so code that changes the
 * vector must reset the pointer too. ConnectionHolder picks the backend and opens the connection
 * it hands out. Two file-wide pointers let a test act before a matching statement or fail it.
 */
#include "db/db_session.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "db/pg_link.h"

namespace db {

namespace {

// Text as the database keeps it: composed (NFC), so that a name typed with decomposed Hangul or
// accents is the same text as the one typed composed, on either backend.
std::string composed(const std::string& utf8)
{
    // NFC leaves plain ASCII as it is, so such text skips the round trip through UTF-16.
    bool ascii = true;
    for (const char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return utf8;
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).normalized(QString::NormalizationForm_C).toStdString();
}

// The statement's text and values as they are run (texts composed); "" or why they are refused:
// a NUL would end a value early where it is read as a C string (on a server it was stored cut
// there), so neither the text nor a value may hold one.
QString prepared(const QString& sql, const std::vector<Value>& params, std::string* text, std::vector<Value>* values)
{
    if (const qsizetype nul = sql.indexOf(QChar(u'\0')); nul >= 0)
        return QStringLiteral("The statement holds a NUL character (at position %1) and was not run.").arg(nul + 1);
    *text = sql.normalized(QString::NormalizationForm_C).toStdString();
    *values = params;
    // Only text values are checked and composed. `text` and `values` may be half done when a
    // reason is returned, so a caller uses them only after an empty answer.
    for (std::size_t i = 0; i < values->size(); ++i) {
        auto* t = std::get_if<std::string>(&(*values)[i]);
        if (!t) continue;
        if (t->find('\0') != std::string::npos)
            return QStringLiteral("Value %1 holds a NUL character and was not stored.").arg(i + 1);
        *t = composed(*t);
    }
    return {};
}

// The test's statement to fail, if a test holds one (FailNextStatement).
FailNextStatement* failNext = nullptr;
// The test's action to run before a statement, if a test holds one (BeforeNextStatement).
BeforeNextStatement* beforeNext = nullptr;

} // namespace

FailNextStatement::FailNextStatement(QString fragment, std::string message)
    : fragment_(std::move(fragment)),
      message_(message.empty() ? std::string(kServerLost) + " (a failure a test made)" : std::move(message))
{
    // There is one slot: a later object takes it over, and the earlier one is not put back when
    // the later one goes.
    failNext = this;
}

FailNextStatement::~FailNextStatement()
{
    // An object whose slot was taken over must not clear its successor's entry.
    if (failNext == this) failNext = nullptr;
}

BeforeNextStatement::BeforeNextStatement(QString fragment, std::function<void()> action)
    : fragment_(std::move(fragment)), action_(std::move(action))
{
    beforeNext = this;
}

BeforeNextStatement::~BeforeNextStatement()
{
    if (beforeNext == this) beforeNext = nullptr;
}

void DbSession::SetConnection(std::shared_ptr<Connection> c)
{
    // Rows read through the old connection must not stay current beside the new one.
    MClose();
    connection_ = std::move(c);
}

// The common path of reads and writes. `keep` is filled only on success; with a null `keep` the
// sets are dropped and a result already open in the session stays as it was.
bool DbSession::run(const QString& sql, const std::vector<Value>& params, std::vector<ResultSet>* keep, bool locked)
{
    clearError();
    rowsAffected_ = 0;
    if (!connection_) {
        error_ = QStringLiteral("The connection is not open.");
        return false;
    }
    std::string text;
    std::vector<Value> values;
    if (error_ = prepared(sql, params, &text, &values); !error_.isEmpty()) return false;
    // The fragment is looked for in the caller's text, before composing, without regard to case.
    // The action comes before the failure check, so with both held for one statement it still
    // runs.
    if (beforeNext && !beforeNext->met_ && sql.contains(beforeNext->fragment_, Qt::CaseInsensitive)) [[unlikely]] {
        // Marked met first: the action's own statements may hold the fragment too.
        beforeNext->met_ = true;
        beforeNext->action_();
    }
    if (failNext && !failNext->met_ && sql.contains(failNext->fragment_, Qt::CaseInsensitive)) [[unlikely]] {
        failNext->met_ = true;
        // Goes through failed() as a DbError, so that the trouble is told from the message just as
        // for a real failure.
        failed(DbError(failNext->message_));
        return false;
    }
    try {
        std::vector<ResultSet> results = locked ? connection_->runLocked(text, values) : connection_->run(text, values);
        rowsAffected_ = connection_->rowsAffected();
        if (keep) *keep = std::move(results);
        return true;
    } catch (const std::exception& e) {
        failed(e);
        return false;
    }
}

void DbSession::clearError()
{
    error_.clear();
    key_ = {};
    trouble_ = ServerTrouble::None;
}

void DbSession::failed(const std::exception& e)
{
    error_ = failureText(e);
    // A BatchFailure is a DbError too and keeps its key here. Other exceptions carry neither key
    // nor trouble, and both are reset.
    const auto* dbError = dynamic_cast<const DbError*>(&e);
    key_ = dbError ? dbError->keyViolation() : KeyViolation{};
    trouble_ = dbError ? serverTrouble(dbError->message()) : ServerTrouble::None;
}

int DbSession::ExecuteEach(const std::vector<std::pair<QString, std::vector<Value>>>& statements,
                           std::vector<long long>* rows)
{
    clearError();
    rowsAffected_ = 0;
    if (rows) rows->assign(statements.size(), 0);
    if (!connection_) {
        error_ = QStringLiteral("The connection is not open.");
        return 0;
    }
    std::vector<BatchItem> batches;
    batches.reserve(statements.size());
    for (const auto& [sql, params] : statements) {
        BatchItem item;
        if (error_ = prepared(sql, params, &item.sql, &item.params); !error_.isEmpty())
            return static_cast<int>(batches.size());
        batches.push_back(std::move(item));
    }
    try {
        const std::vector<std::int64_t> touched = connection_->runEach(batches);
        if (rows) rows->assign(touched.begin(), touched.end());
        rowsAffected_ = connection_->rowsAffected();
        return -1;
    } catch (const BatchFailure& e) {
        // Must be caught before std::exception, its base, or the place of the failure would be
        // lost.
        failed(e);
        // Copied over the zeros set at the start, so `rows` keeps one entry per statement: three
        // statements failing at place 2 after touching 4 and 1 rows give 4, 1, 0.
        if (rows) std::copy(e.rows.begin(), e.rows.end(), rows->begin());
        return static_cast<int>(e.index);
    } catch (const std::exception& e) {
        failed(e);
        // A failure that names no batch is reported at place 0; success is -1 alone, so the result
        // cannot be tested as a bool.
        return 0;
    }
}

// The vector is spelled out because a bare {} would match the int parameter better and call this
// same overload again.
bool DbSession::OpenResult(const QString& sql, int, int) { return OpenResult(sql, std::vector<Value>{}); }

bool DbSession::OpenResult(const QString& sql, const std::vector<Value>& params) { return open(sql, params, false); }

bool DbSession::OpenLocked(const QString& sql, const std::vector<Value>& params) { return open(sql, params, true); }

bool DbSession::open(const QString& sql, const std::vector<Value>& params, bool locked)
{
    // Closed before the run, so a failed read leaves EOF() true instead of the previous rows.
    MClose();
    std::vector<ResultSet> results;
    if (!run(sql, params, &results, locked)) return false;
    results_ = std::move(results);
    resultIndex_ = 0;
    // Taken only after the move, as it points into results_. A batch without result sets leaves it
    // null, which reads as EOF.
    current_ = results_.empty() ? nullptr : &results_.front();
    row_ = 0;
    return true;
}

Value DbSession::Fields(int field) const
{
    // EOF() comes first because it also covers a null current_.
    if (EOF() || field < 0 || field >= current_->columnCount()) return std::monostate{};
    return current_->value(row_, field);
}

QString DbSession::FieldName(int field) const
{
    // Needs no current row, so the names of an empty set can be read.
    if (!current_ || field < 0 || field >= current_->columnCount()) return {};
    return QString::fromStdString(current_->columnName(field));
}

std::vector<ResultSet> DbSession::TakeResults()
{
    // Sets that NextResult has passed are handed over as empty ones, in their places. MClose must
    // follow, or current_ would point into sets the caller now owns.
    std::vector<ResultSet> taken = std::move(results_);
    MClose();
    return taken;
}

bool DbSession::NextResult()
{
    // Written as a sum because size() - 1 would wrap round on an empty list. With two sets the
    // first call goes from 0 to 1; the next finds 1 + 1 >= 2 and ends, and further calls keep
    // answering false.
    if (resultIndex_ + 1 >= results_.size()) {
        current_ = nullptr;
        resultIndex_ = results_.size();
        return false;
    }
    // The set left behind can no longer be reached: it goes now, so that a batch of several
    // large sets read one after another holds one at a time.
    results_[resultIndex_] = ResultSet();
    current_ = &results_[++resultIndex_];
    row_ = 0;
    return true;
}

bool DbSession::MClose()
{
    // Drops the rows only: the error, key and affected-row count stay readable after a close.
    results_.clear();
    current_ = nullptr;
    resultIndex_ = 0;
    row_ = 0;
    return true;
}

bool DbSession::ExecuteSql(const QString& sql) { return run(sql, {}, nullptr); }

bool DbSession::ExecuteSql(const QString& sql, const std::vector<Value>& params) { return run(sql, params, nullptr); }

// The steps use connection_ unchecked, so they must run through here. An open result and the
// affected-row count are left alone.
bool DbSession::transactionStep(const std::function<void()>& step)
{
    clearError();
    if (!connection_) {
        error_ = QStringLiteral("The connection is not open.");
        return false;
    }
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        failed(e);
        return false;
    }
}

bool DbSession::BeginTrans()
{
    return transactionStep([this] { connection_->beginTransaction(); });
}

bool DbSession::CommitTrans()
{
    return transactionStep([this] { connection_->commitTransaction(); });
}

bool DbSession::RollbackTrans()
{
    return transactionStep([this] { connection_->rollbackTransaction(); });
}

QString ConnectionHolder::databasePath(const QString& database)
{
    // Taken as a path as it stands. A bare name such as "shop" becomes shop.db in the data folder.
    if (database == QLatin1String(":memory:") || database.contains(QLatin1Char('/')) ||
        database.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return database;
    QString dir = qEnvironmentVariable("KNT_DATA_DIR");
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/knt";
    return dir + QLatin1Char('/') + database + ".db";
}

bool ConnectionHolder::isServerDatabase(const QString& server, const QString& database)
{
    const QString s = server.trimmed();
    // A URI in the database field wins even over an embedded or blank server field.
    return isServerUri(database.trimmed().toStdString()) ||
           (!s.isEmpty() && s.compare(QLatin1String(kEmbeddedServer), Qt::CaseInsensitive) != 0);
}

bool ConnectionHolder::Connect()
{
    error_.clear();
    if (isServerDatabase(Server, Database)) {
        const std::string database = Database.trimmed().toStdString();
        const std::string conninfo = isServerUri(database)
            ? database
            : serverConnInfo(Server.trimmed().toStdString(), LoginId.trimmed().toStdString(), {}, database);
        std::string error;
        // The password travels apart from the connection string. For a URI the logical name is
        // left empty, since the field then holds more than a name. Attached serves only the SQLite
        // branch below.
        connection_ = db::Connection::openServer(conninfo, Password.toStdString(), &error,
                                                 isServerUri(database) ? std::string() : database, InstallSupport);
        if (!connection_) error_ = QString::fromStdString(error);
        return connection_ != nullptr;
    }
    // A database that does not exist is unreachable, not a new empty one: only the
    // administration tool creates databases.
    const QString path = databasePath(Database.trimmed());
    std::string error;
    // Cuts the folder and the last suffix only: "/data/shop.v2.db" is known as "shop.v2" in
    // three-part names.
    const QString logical = QFileInfo(Database.trimmed()).completeBaseName();
    // A failed open leaves connection_ null, so the holder lets go of an earlier connection;
    // others sharing it keep it alive.
    connection_ = db::Connection::open(path.toStdString(), &error, Attached, logical.toStdString(), false);
    if (!connection_) error_ = QString::fromStdString(error);
    return connection_ != nullptr;
}

} // namespace db
