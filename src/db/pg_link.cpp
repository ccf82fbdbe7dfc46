#include "db/pg_link.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include <poll.h>
#include <time.h>

#include "db/ascii_case.h"
#include "db/connection.h"
#include "db/pg_types.h"
#include "db/pq_library.h"
#include "db/server_trouble.h"

namespace db {

namespace {

// How a column's text becomes a cell of the rows.
enum class ColumnKind { Integer, Real, Real4, Boolean, Text };

ColumnKind kindOf(Oid type)
{
    switch (type) {
    case pgtype::kInt8:
    case pgtype::kInt2:
    case pgtype::kInt4:
    case pgtype::kOid: return ColumnKind::Integer;
    case pgtype::kFloat4: return ColumnKind::Real4;
    case pgtype::kFloat8:
    case pgtype::kNumeric: return ColumnKind::Real;
    case pgtype::kBool: return ColumnKind::Boolean;
    default: return ColumnKind::Text;
    }
}

// A table under another database's schema that the server does not hold (the partner's schema
// never made on this server, or made without the table): the statement read another database
// that is not at hand, as a missing attachment reads on SQLite. Our own tables and the temporary
// ones are named without a schema or under the server's own, so a missing one of them stays the
// server's words.
bool otherDatabaseAbsent(const char* state, const std::string& text)
{
    if (!state) return false;
    if (!std::strcmp(state, "3F000")) return true;
    if (std::strcmp(state, "42P01")) return false;
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return false;
    const std::string name = text.substr(open + 1, close - open - 1);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return false;
    const std::string schema = name.substr(0, dot);
    for (const char* own : {"public", "pg_catalog", "information_schema"})
        if (iequalsAscii(schema, own)) return false;
    return !(schema.size() >= 7 && iequalsAscii(schema.substr(0, 7), "pg_temp"));
}

// A lock that could not be had within the wait, or a deadlock, reads as SQLite says it: the
// callers show one message for another workstation holding the data.
std::string messageOf(const PGresult* r, pg_conn* c)
{
    const char* state = r ? pq().PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    if (state && (!std::strcmp(state, "55P03") || !std::strcmp(state, "40P01") || !std::strcmp(state, "40001")))
        return std::string(kBusyText);
    const char* primary = r ? pq().PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string text = primary ? primary : pq().PQerrorMessage(c);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (otherDatabaseAbsent(state, text)) return std::string(kDatabaseAbsent) + " (" + text + ")";
    // The server short of its disk, memory, lock table or connections: no fault of the statement.
    if (std::string shortOf = serverShortText(state, text); !shortOf.empty()) return shortOf;
    // The server gone (a restart or an administrator ended the session, the link broke): said
    // as such, with the first line of the server's or libpq's words only.
    const bool ended = state && (!std::strncmp(state, "57P0", 4) || !std::strncmp(state, "08", 2));
    if (ended || pq().PQstatus(c) == CONNECTION_BAD) {
        std::string why = text.substr(0, text.find('\n'));
        if (why.rfind("FATAL:", 0) == 0) why = why.substr(why.find_first_not_of(' ', 6));
        return std::string(kServerLost) + " (" + why + ")";
    }
    return text;
}

// libpq's blocking connect, taken a step at a time: a refusal's text carries the server's SQLSTATE
// only where the connection's verbosity says so, and a connection has one to set only once it is
// begun. The wait of the connection string's connect_timeout bounds the whole of it.
void completeConnect(pg_conn* c)
{
    int timeoutMs = -1;
    if (PQconninfoOption* options = pq().PQconninfo(c)) {
        for (const PQconninfoOption* o = options; o->keyword; ++o)
            if (!std::strcmp(o->keyword, "connect_timeout") && o->val && std::atoi(o->val) > 0)
                timeoutMs = std::max(2, std::atoi(o->val)) * 1000; // libpq waits two seconds at the least
        pq().PQconninfoFree(options);
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pq().PQsetErrorVerbosity(c, PQERRORS_VERBOSE);
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (step != PGRES_POLLING_OK && step != PGRES_POLLING_FAILED) {
        int wait = timeoutMs;
        if (timeoutMs >= 0) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            wait = timeoutMs - int((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
            if (wait <= 0) break; // not connected: the caller reads the status
        }
        pollfd fd{pq().PQsocket(c), short(step == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (fd.fd >= 0 && ::poll(&fd, 1, wait) == 0) continue;
        step = pq().PQconnectPoll(c);
    }
    pq().PQsetErrorVerbosity(c, PQERRORS_DEFAULT);
}

// A connection that failed, in the layer's words: the server's SQLSTATE read off its verbose
// refusal ("…failed: FATAL:  28P01: password authentication failed…"), the server's words kept
// without the place libpq tried (which a server that answered does not need).
std::string connectFailureText(pg_conn* c, std::string text)
{
    if (text.empty()) text = "timeout expired";
    const std::string line = text.substr(0, text.find('\n'));
    std::string state, words = line;
    for (std::size_t at = line.find(":  "); at != std::string::npos; at = line.find(":  ", at + 1)) {
        const std::size_t code = at + 3;
        if (line.size() < code + 7 || line.compare(code + 5, 2, ": ") != 0) continue;
        if (!std::all_of(line.begin() + long(code), line.begin() + long(code) + 5,
                         [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z'); }))
            continue;
        state = line.substr(code, 5);
        words = line.substr(code + 7);
        break;
    }
    const bool passwordWanted = pq().PQconnectionNeedsPassword(c) != 0;
    if (state.empty() && passwordWanted) {
        if (const std::size_t failed = line.find("failed: "); failed != std::string::npos) words = line.substr(failed + 8);
    }
    return serverConnectText(state.empty() ? nullptr : state.c_str(), passwordWanted, words);
}

struct ResultGuard {
    PGresult* r;
    ~ResultGuard() { pq().PQclear(r); }
};

void appendCopyField(std::string& out, const char* s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        switch (s[i]) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(s[i]);
        }
    }
}

// Prepared statements kept per connection; past this many, new texts run as text.
constexpr std::size_t kMaxPrepared = 2000;
// Statements sent in one part of a pipeline: the answers of two parts stay far below what the
// socket holds, so the server never waits for the client to read while the client is sending.
constexpr std::size_t kPipelineChunk = 200;

const char* stateOf(const PGresult* r) { return r ? pq().PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr; }

// The stored key a failed write met, from the error's fields (none for another failure).
KeyViolation keyOf(const PGresult* r)
{
    if (!r) return {};
    return serverKeyViolation(stateOf(r), pq().PQresultErrorField(r, PG_DIAG_TABLE_NAME),
                              pq().PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME),
                              pq().PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
}

// A query planned for the columns its tables had: after they changed, its prepared form fails once.
bool isStalePlan(const std::string& state, const std::string& message)
{
    return state == "0A000" && message.find("cached plan") != std::string::npos;
}

class PipelineMode {
public:
    explicit PipelineMode(pg_conn* c) : c_(c)
    {
        if (!pq().PQenterPipelineMode(c_)) throw DbError(messageOf(nullptr, c_));
    }
    ~PipelineMode() { pq().PQexitPipelineMode(c_); }

private:
    pg_conn* c_;
};

} // namespace

// A query's rows as its answers bring them: a row an answer once the rows are asked for one at a
// time (libpq then never gathers the whole answer beside the result set filled from it), every
// row in one answer otherwise. The set reaches the results only with the query's last answer: a
// query the server stops after it has sent some rows (a division by zero in a later row) hands
// back none of them.
class RowsReading {
public:
    RowsReading(std::vector<ResultSet>* results, const std::vector<std::string>* names)
        : results_(results), names_(names)
    {
    }
    // The query just sent, or next in the pipeline, answers row by row: asked before its first
    // answer is read, and only where its rows are kept (a list of writes is read for its counts).
    void askRowByRow(pg_conn* c) const
    {
        if (results_) pq().PQsetSingleRowMode(c);
    }
    // One answer of rows (the last one with the rows that came in it); the last hands the set on.
    void add(const PGresult* r, bool last);
    // What was read of a query that failed.
    void drop() { open_ = false; }

private:
    void start(const PGresult* r);
    std::vector<ResultSet>* results_;
    const std::vector<std::string>* names_;
    bool open_ = false;
    std::vector<ColumnKind> kinds_;
    ResultSet rows_;
};

void RowsReading::start(const PGresult* r)
{
    const int columns = pq().PQnfields(r);
    std::vector<std::string> columnNames;
    columnNames.reserve(static_cast<std::size_t>(columns));
    const bool given = names_ && static_cast<int>(names_->size()) == columns;
    kinds_.clear();
    for (int c = 0; c < columns; ++c) {
        kinds_.push_back(kindOf(pq().PQftype(r, c)));
        columnNames.push_back(given && !(*names_)[c].empty() ? (*names_)[c] : upperAscii(pq().PQfname(r, c)));
    }
    rows_ = ResultSet(std::move(columnNames));
    open_ = true;
}

void RowsReading::add(const PGresult* r, bool last)
{
    if (!results_) return;
    if (!open_) start(r);
    const PqLibrary& lib = pq(); // read once for the cells below
    const int columns = static_cast<int>(kinds_.size());
    const int rows = lib.PQntuples(r);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            if (lib.PQgetisnull(r, row, c)) {
                rows_.appendNullCell();
                continue;
            }
            const char* v = lib.PQgetvalue(r, row, c);
            const int length = lib.PQgetlength(r, row, c);
            switch (kinds_[c]) {
            case ColumnKind::Integer: rows_.appendIntegerText(v, static_cast<std::size_t>(length)); break;
            case ColumnKind::Real: rows_.appendRealText(v, static_cast<std::size_t>(length)); break;
            case ColumnKind::Real4: {
                // A single's shortest digits are not the double's: read as the number.
                double d = 0;
                if (std::from_chars(v, v + length, d).ec != std::errc()) d = std::strtod(v, nullptr); // NaN, Infinity
                rows_.appendRealCell(d);
                break;
            }
            case ColumnKind::Boolean: rows_.appendIntegerCell(v[0] == 't' ? 1 : 0); break;
            case ColumnKind::Text: rows_.appendTextCell(v, static_cast<std::size_t>(length)); break;
            }
        }
    }
    if (!last) return;
    results_->push_back(std::move(rows_));
    rows_ = ResultSet();
    open_ = false;
}

struct PgLink::Sent {
    enum Role { Control, Statement } role;
    std::size_t index; // the statement's place
    std::string key;   // its prepared form's key; empty when it ran as text
};

bool isServerUri(const std::string& name)
{
    return name.rfind("postgresql://", 0) == 0 || name.rfind("postgres://", 0) == 0;
}

std::string serverConnInfo(const std::string& server, const std::string& login, const std::string& password,
                           const std::string& database)
{
    auto quoted = [](const std::string& v) {
        std::string out = "'";
        for (char c : v) {
            if (c == '\'' || c == '\\') out.push_back('\\');
            out.push_back(c);
        }
        return out + "'";
    };
    std::string host = server, port;
    const std::size_t sep = host.find_last_of(":,");
    if (sep != std::string::npos) {
        // A socket folder names its port only as digits at its end ("/run/pg:5433"); a host name
        // takes whatever follows the separator.
        const std::string tail = host.substr(sep + 1);
        const bool digits = !tail.empty() && std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (host[0] != '/' || digits) {
            port = tail;
            host = host.substr(0, sep);
        }
    }
    std::string info = "host=" + quoted(host);
    if (!port.empty()) info += " port=" + quoted(port);
    if (!login.empty()) info += " user=" + quoted(login);
    if (!password.empty()) info += " password=" + quoted(password);
    if (!database.empty()) info += " dbname=" + quoted(database);
    return info;
}

namespace {

// The server's own warnings go to standard error, as libpq would print them. What libpq says of
// the protocol itself ("message type 0x32 arrived from server while idle", once per answer still
// on its way when the server ended the session) is no news to the user: the failure it comes
// with says the connection was lost.
void passServerNotice(void*, const char* message)
{
    // An error or the end of the session comes with the failure of the statement it stops.
    static const char* const kSeverities[] = {"WARNING:", "NOTICE:", "INFO:", "LOG:", "DEBUG"};
    for (const char* severity : kSeverities)
        if (std::strncmp(message, severity, std::strlen(severity)) == 0) {
            std::fputs(message, stderr);
            return;
        }
}

} // namespace

std::unique_ptr<PgLink> PgLink::connect(const std::string& conninfo, const std::string& password, std::string* error)
{
    // The connection string is expanded first; a password given apart overrides the one it holds.
    const char* keys[] = {"dbname", "password", nullptr};
    const char* values[] = {conninfo.c_str(), password.c_str(), nullptr};
    if (password.empty()) keys[1] = nullptr;
    if (!pqLibrary(error)) return nullptr;
    return linked(pq().PQconnectStartParams(keys, values, 1), error);
}

std::unique_ptr<PgLink> PgLink::sibling(std::string* error) const
{
    PQconninfoOption* options = pq().PQconninfo(conn_);
    if (!options) {
        if (error) *error = "out of memory";
        return nullptr;
    }
    std::vector<const char*> keys, values;
    for (const PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && *o->val) keys.push_back(o->keyword), values.push_back(o->val);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    std::unique_ptr<PgLink> link = linked(pq().PQconnectStartParams(keys.data(), values.data(), 0), error);
    pq().PQconninfoFree(options);
    return link;
}

std::unique_ptr<PgLink> PgLink::linked(pg_conn* c, std::string* error)
{
    // A connection string libpq cannot read is refused before anything is tried.
    const bool begun = c && pq().PQstatus(c) != CONNECTION_BAD;
    if (begun) completeConnect(c);
    if (!c || pq().PQstatus(c) != CONNECTION_OK) {
        // libpq's message names the host and the user, never the password.
        std::string text = c ? pq().PQerrorMessage(c) : "out of memory";
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        if (error) *error = begun ? connectFailureText(c, text) : text;
        pq().PQfinish(c);
        return nullptr;
    }
    pq().PQsetClientEncoding(c, "UTF8");
    pq().PQsetNoticeProcessor(c, passServerNotice, nullptr);
    return std::unique_ptr<PgLink>(new PgLink(c));
}

PgLink::~PgLink() { pq().PQfinish(conn_); }

bool PgLink::inTransaction() const
{
    // A lost link (PQTRANS_UNKNOWN) holds no transaction any more.
    const PGTransactionStatusType status = pq().PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool PgLink::spoilt() const { return pq().PQtransactionStatus(conn_) == PQTRANS_INERROR; }

bool PgLink::lost() const { return pq().PQstatus(conn_) == CONNECTION_BAD; }

bool PgLink::reconnect()
{
    pq().PQreset(conn_);
    if (pq().PQstatus(conn_) != CONNECTION_OK) return false;
    pq().PQsetClientEncoding(conn_, "UTF8");
    prepared_.clear();
    unpreparable_.clear();
    return true;
}

namespace {

// A change of a table's columns (other than a temporary table's) made on this connection:
// the prepared statements are made again rather than each failing once on its old columns.
bool changesColumns(const std::string& sql)
{
    const std::size_t start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return false;
    const std::string head = upperAscii(sql.substr(start, 6));
    return (head.rfind("ALTER", 0) == 0 || head.rfind("DROP", 0) == 0) && sql.find("pg_temp.") == std::string::npos;
}

} // namespace

void PgLink::forgetAllPrepared()
{
    if (prepared_.empty()) return;
    prepared_.clear();
    if (pq().PQtransactionStatus(conn_) != PQTRANS_INERROR) {
        ResultGuard g{pq().PQexec(conn_, "DEALLOCATE ALL")};
    }
}

namespace {

// A text that begins or ends a transaction, or rolls one back to a savepoint (which gives up the
// locks taken since).
bool endsLocks(const std::string& sql)
{
    std::size_t at = sql.find_first_not_of(" \t\r\n");
    if (at == std::string::npos) return false;
    std::string head;
    for (; at < sql.size() && std::isalpha(static_cast<unsigned char>(sql[at])) && head.size() < 8; ++at)
        head.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(sql[at]))));
    return head == "BEGIN" || head == "COMMIT" || head == "ROLLBACK" || head == "END" || head == "ABORT" || head == "START";
}

} // namespace

void PgLink::exec(const std::string& sql)
{
    if (endsLocks(sql)) forgetLocks();
    if (changesColumns(sql)) forgetAllPrepared();
    ResultGuard g{pq().PQexec(conn_, sql.c_str())};
    const ExecStatusType st = pq().PQresultStatus(g.r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throw DbError(messageOf(g.r, conn_), keyOf(g.r));
}

void PgLink::query(const std::string& sql, std::vector<ResultSet>* results, const std::vector<std::string>* names)
{
    wrote_ = false;
    if (endsLocks(sql)) forgetLocks();
    ResultGuard g{pq().PQexec(conn_, sql.c_str())};
    RowsReading reading(results, names);
    take(g.r, reading);
}

PgLink::Prepared PgLink::prepare(const ServerStatement& s)
{
    // Only a text with values is made to serve again. Texts over the temporary tables of table
    // functions change their columns from call to call.
    if (!s.preparable || s.values.empty() || s.text.find("knt_tvf_") != std::string::npos) return {};
    std::string k = s.preparedKey();
    if (auto it = prepared_.find(k); it != prepared_.end()) return {it->second, std::move(k)};
    if (prepared_.size() >= kMaxPrepared || unpreparable_.count(k) || pq().PQtransactionStatus(conn_) == PQTRANS_INERROR)
        return {};
    // Prepared on its own, before the statement is sent: a text the server cannot prepare (its
    // parameters' types cannot be told) then runs as text, and the statements around it are not
    // disturbed. Inside a transaction the attempt goes under a savepoint, since a failure would
    // spoil the transaction.
    const std::string name = "knt_p" + std::to_string(++generation_);
    const bool guard = inTransaction();
    if (guard) exec("SAVEPOINT knt_prepare");
    ResultGuard g{pq().PQprepare(conn_, name.c_str(), s.text.c_str(), static_cast<int>(s.values.size()),
                            reinterpret_cast<const Oid*>(s.types.data()))};
    const bool ok = pq().PQresultStatus(g.r) == PGRES_COMMAND_OK;
    if (guard) exec(ok ? "RELEASE knt_prepare" : "ROLLBACK TO knt_prepare; RELEASE knt_prepare");
    if (!ok) {
        unpreparable_.insert(std::move(k));
        return {};
    }
    prepared_.emplace(k, name);
    if (guard) lockedInTransaction_.insert(name);
    return {name, std::move(k)};
}

bool PgLink::send(const ServerStatement& s, const Prepared& form, std::vector<Sent>& sent, std::size_t index)
{
    int ok = 0;
    if (form.name.empty()) {
        ok = pq().PQsendQueryParams(conn_, s.literalText().c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    } else {
        std::vector<const char*> values(s.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = s.nulls[i] ? nullptr : s.values[i].c_str();
        ok = pq().PQsendQueryPrepared(conn_, form.name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                 nullptr, 0);
    }
    sent.push_back({Sent::Statement, index, form.key});
    return ok == 1;
}

bool PgLink::sendText(const char* text, std::vector<Sent>& sent)
{
    sent.push_back({Sent::Control, 0, {}});
    return pq().PQsendQueryParams(conn_, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

int PgLink::receive(const std::vector<Sent>& sent, std::vector<ResultSet>* results,
                    const std::vector<std::string>* names, std::vector<std::int64_t>* rows, std::string& error,
                    KeyViolation& key)
{
    int failed = -1;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        bool answered = false;
        RowsReading reading(results, names);
        if (sent[i].role == Sent::Statement && failed < 0) reading.askRowByRow(conn_);
        while (PGresult* r = pq().PQgetResult(conn_)) {
            ResultGuard g{r};
            answered = true;
            const ExecStatusType st = pq().PQresultStatus(r);
            if (st == PGRES_SINGLE_TUPLE) {
                if (sent[i].role == Sent::Statement) take(r, reading);
            } else if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY) {
                if (sent[i].role != Sent::Statement) continue;
                wrote_ = false;
                take(r, reading);
                if (rows) (*rows)[sent[i].index] = wrote_ ? rowCount_ : -1;
            } else {
                reading.drop();
                if (st == PGRES_PIPELINE_ABORTED || failed >= 0) continue;
                failed = static_cast<int>(i);
                error = messageOf(r, conn_);
                key = keyOf(r);
                const char* state = stateOf(r);
                lastState_ = state ? state : "";
            }
        }
        if (!answered && failed < 0) {
            failed = static_cast<int>(i);
            error = messageOf(nullptr, conn_);
            key = {};
            lastState_.clear();
        }
    }
    ResultGuard sync{pq().PQgetResult(conn_)};
    if (pq().PQresultStatus(sync.r) != PGRES_PIPELINE_SYNC && failed < 0) {
        failed = static_cast<int>(sent.size());
        error = messageOf(sync.r, conn_);
        key = keyOf(sync.r);
    }
    return failed;
}

bool PgLink::forgetStalePlan(const Sent& failed, const std::string& error)
{
    if (failed.key.empty() || !isStalePlan(lastState_, error)) return false;
    auto it = prepared_.find(failed.key);
    if (it == prepared_.end()) return false;
    const std::string name = it->second;
    prepared_.erase(it);
    // In a spoilt transaction it stays on the server, unused, until the connection ends.
    if (pq().PQtransactionStatus(conn_) != PQTRANS_INERROR) {
        ResultGuard g{pq().PQexec(conn_, ("DEALLOCATE " + name).c_str())};
    }
    return true;
}

void PgLink::run(const ServerStatement& statement, std::vector<ResultSet>* results,
                 const std::vector<std::string>* names, bool underSavepoint)
{
    if (!statement.preparable && changesColumns(statement.text)) forgetAllPrepared();
    wrote_ = false;
    const bool open = inTransaction();
    if (!open) forgetLocks();
    for (int attempt = 0;; ++attempt) {
        std::vector<Sent> sent;
        std::string error;
        KeyViolation key;
        int failed = -1;
        // Once more after a stale plan, when the failure left the transaction usable.
        bool canRetry = underSavepoint || !open;
        std::string name;
        {
            const Prepared form = prepare(statement);
            name = form.name;
            if (form.name.empty()) return runText(statement.literalText(), results, names, underSavepoint);
            if (open && !underSavepoint && !lockedInTransaction_.count(form.name)) underSavepoint = canRetry = true;
            PipelineMode pipeline(conn_);
            bool ok = !underSavepoint || sendText("SAVEPOINT knt_statement", sent);
            ok = ok && send(statement, form, sent, 0);
            if (ok && underSavepoint) ok = sendText("RELEASE knt_statement", sent);
            ok = pq().PQpipelineSync(conn_) == 1 && ok;
            failed = receive(sent, results, names, nullptr, error, key);
            if (!ok && failed < 0) {
                failed = static_cast<int>(sent.size());
                error = messageOf(nullptr, conn_);
                key = {};
            }
        }
        if (failed < 0) {
            if (open) lockedInTransaction_.insert(name);
            return;
        }
        if (underSavepoint) {
            forgetLocks();
            ResultGuard undo{pq().PQexec(conn_, "ROLLBACK TO knt_statement; RELEASE knt_statement")};
        }
        const bool stale = failed < static_cast<int>(sent.size()) && forgetStalePlan(sent[failed], error);
        if (stale && attempt == 0 && canRetry) continue;
        throw DbError(error, key);
    }
}

void PgLink::runText(const std::string& sql, std::vector<ResultSet>* results,
                     const std::vector<std::string>* names, bool underSavepoint)
{
    wrote_ = false;
    const std::string text = underSavepoint ? "SAVEPOINT knt_statement; " + sql + "; RELEASE knt_statement" : sql;
    if (!pq().PQsendQuery(conn_, text.c_str())) throw DbError(messageOf(nullptr, conn_));
    // Every statement of the text answers row by row (the mode holds to the end of the text).
    RowsReading reading(results, names);
    reading.askRowByRow(conn_);
    // After a failure the rest of the text is not run.
    std::string error;
    KeyViolation key;
    while (PGresult* r = pq().PQgetResult(conn_)) {
        ResultGuard g{r};
        const ExecStatusType st = pq().PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_SINGLE_TUPLE && st != PGRES_EMPTY_QUERY) {
            reading.drop();
            if (error.empty()) {
                error = messageOf(r, conn_);
                key = keyOf(r);
            }
        } else if (error.empty() && (!underSavepoint || pq().PQcmdStatus(r) != std::string_view("SAVEPOINT")) &&
                   (!underSavepoint || pq().PQcmdStatus(r) != std::string_view("RELEASE"))) {
            take(r, reading);
        }
    }
    if (error.empty()) return;
    if (underSavepoint) {
        forgetLocks();
        ResultGuard undo{pq().PQexec(conn_, "ROLLBACK TO knt_statement; RELEASE knt_statement")};
    }
    throw DbError(error, key);
}

std::vector<std::int64_t> PgLink::runAll(const std::vector<ServerStatement>& statements)
{
    if (!inTransaction()) throw DbError("statements sent together need a transaction");
    std::vector<std::int64_t> rows(statements.size(), -1);
    for (int attempt = 0;; ++attempt) {
        // Statements are prepared outside the pipeline.
        std::vector<Prepared> forms;
        forms.reserve(statements.size());
        for (const ServerStatement& s : statements) forms.push_back(prepare(s));
        std::string error;
        KeyViolation key;
        int failed = -1;
        Sent failedSent{Sent::Control, statements.size() - 1, {}};
        bool sendOk = true;
        {
            PipelineMode pipeline(conn_);
            std::deque<std::vector<Sent>> inFlight;
            std::size_t next = 0;
            // The savepoint opens the first chunk and is released at the end of the last, so that
            // a batch of writes is one round trip where it fits one chunk.
            auto sendChunk = [&] {
                std::vector<Sent> sent;
                if (next == 0) sendOk = sendText("SAVEPOINT knt_pipeline", sent);
                const std::size_t end = std::min(statements.size(), next + kPipelineChunk);
                for (; sendOk && next < end; ++next) sendOk = send(statements[next], forms[next], sent, next);
                if (sendOk && next == statements.size()) {
                    sendOk = sendText("RELEASE knt_pipeline", sent);
                    sent.back().index = statements.empty() ? 0 : statements.size() - 1;
                }
                sendOk = pq().PQpipelineSync(conn_) == 1 && sendOk;
                inFlight.push_back(std::move(sent));
            };
            // The next chunk is on its way while the answers of the one before are read, so that
            // the server never waits for the client. After a failure the transaction refuses
            // whatever follows until it is rolled back.
            sendChunk();
            while (!inFlight.empty()) {
                if (next < statements.size() && failed < 0 && sendOk) sendChunk();
                const std::vector<Sent> sent = std::move(inFlight.front());
                inFlight.pop_front();
                std::string chunkError;
                KeyViolation chunkKey;
                const int f = receive(sent, nullptr, nullptr, &rows, chunkError, chunkKey);
                if (f >= 0 && failed < 0) {
                    failed = f;
                    error = chunkError;
                    key = chunkKey;
                    if (f < static_cast<int>(sent.size())) failedSent = sent[static_cast<std::size_t>(f)];
                }
            }
            if (!sendOk && failed < 0) {
                failed = 0;
                error = messageOf(nullptr, conn_);
            }
        }
        if (failed < 0) {
            for (const Prepared& f : forms)
                if (!f.name.empty()) lockedInTransaction_.insert(f.name);
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                if (*it >= 0) {
                    rowCount_ = *it;
                    wrote_ = true;
                    break;
                }
            return rows;
        }
        forgetLocks();
        // A server that ended the session (a restart) answers nothing more: the statements sent
        // went with the transaction, and one message says so rather than each one's.
        if (lost()) throw BatchFailure(failedSent.index, messageOf(nullptr, conn_), {});
        ResultGuard undo{pq().PQexec(conn_, "ROLLBACK TO knt_pipeline; RELEASE knt_pipeline")};
        if (forgetStalePlan(failedSent, error) && attempt < 3) continue;
        const std::size_t at = failedSent.index;
        throw BatchFailure(at, error, std::vector<std::int64_t>(rows.begin(), rows.begin() + std::ptrdiff_t(at)), key);
    }
}

void PgLink::take(PGresult* r, RowsReading& reading)
{
    const ExecStatusType st = pq().PQresultStatus(r);
    if (st == PGRES_COMMAND_OK) {
        const char* n = pq().PQcmdTuples(r);
        wrote_ = n && *n;
        if (wrote_) rowCount_ = std::strtoll(n, nullptr, 10);
        return;
    }
    if (st != PGRES_TUPLES_OK && st != PGRES_SINGLE_TUPLE) {
        reading.drop();
        throw DbError(messageOf(r, conn_), keyOf(r));
    }
    reading.add(r, st == PGRES_TUPLES_OK);
}

void PgLink::copyRows(const std::string& table, const ResultSet& rows)
{
    {
        ResultGuard g{pq().PQexec(conn_, ("COPY " + table + " FROM STDIN").c_str())};
        if (pq().PQresultStatus(g.r) != PGRES_COPY_IN) throw DbError(messageOf(g.r, conn_));
    }
    std::string data;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            if (c) data.push_back('\t');
            const Value v = rows.value(r, c);
            if (isNull(v)) {
                data += "\\N";
            } else {
                const std::string s = valueToText(v);
                appendCopyField(data, s.data(), s.size());
            }
        }
        data.push_back('\n');
    }
    bool ok = data.empty() || pq().PQputCopyData(conn_, data.data(), static_cast<int>(data.size())) == 1;
    ok = pq().PQputCopyEnd(conn_, ok ? nullptr : "failed") == 1 && ok;
    PGresult* r;
    std::string error;
    while ((r = pq().PQgetResult(conn_)) != nullptr) {
        if (pq().PQresultStatus(r) != PGRES_COMMAND_OK && error.empty()) error = messageOf(r, conn_);
        pq().PQclear(r);
    }
    if (!ok || !error.empty()) throw DbError(error.empty() ? messageOf(nullptr, conn_) : error);
}

} // namespace db
