#include "db/key_violation.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

#include <QDebug>

#include "db/ascii_case.h"
#include "db/connection.h"
#include "db/declared_sizes.h"
#include "db/server_trouble.h"

namespace db {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.remove_suffix(1);
    return s;
}

// "a, b" of a key's list, each name without quotes and in capitals; a comma inside brackets (an
// expression's arguments) does not end a name.
std::vector<std::string> namesOf(std::string_view list)
{
    std::vector<std::string> names;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != ',' || depth > 0) continue;
        if (const std::string_view name = trimmed(list.substr(start, i - start)); !name.empty())
            names.push_back(upperAscii(name));
        start = i + 1;
    }
    return names;
}

std::mutex refusalLock;
KeyRefusal& installed()
{
    static KeyRefusal refusal;
    return refusal;
}

QString& busyRefusal()
{
    static QString refusal;
    return refusal;
}

} // namespace

KeyViolation sqliteKeyViolation(int extendedCode, std::string_view message)
{
    KeyViolation v;
    if (extendedCode != SQLITE_CONSTRAINT_UNIQUE && extendedCode != SQLITE_CONSTRAINT_PRIMARYKEY) return v;
    v.met = true;
    v.primaryKey = extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY;
    // "UNIQUE constraint failed: T.A, T.B" for a key over columns, "…: index 'NAME'" for one over
    // expressions (its table is the connection's to look up).
    constexpr std::string_view kFailed = "constraint failed: ";
    const std::size_t at = message.find(kFailed);
    if (at == std::string_view::npos) return v; // a key violation whose message says nothing more
    std::string_view rest = message.substr(at + kFailed.size());
    if (rest.rfind("index '", 0) == 0) {
        rest.remove_prefix(7);
        v.constraint = upperAscii(rest.substr(0, rest.find('\'')));
        return v;
    }
    for (const std::string& qualified : namesOf(rest)) {
        const std::size_t dot = qualified.rfind('.');
        if (dot == std::string::npos) {
            v.columns.push_back(qualified);
            continue;
        }
        // A table of an attached database is named with the database first: the table is what
        // stands before the column.
        std::string table = qualified.substr(0, dot);
        if (const std::size_t schema = table.rfind('.'); schema != std::string::npos) table = table.substr(schema + 1);
        if (v.table.empty()) v.table = table;
        v.columns.push_back(qualified.substr(dot + 1));
    }
    return v;
}

KeyViolation serverKeyViolation(const char* sqlstate, const char* table, const char* constraint, const char* detail)
{
    KeyViolation v;
    if (!sqlstate || std::strcmp(sqlstate, "23505") != 0) return v;
    v.met = true;
    if (table) v.table = upperAscii(table);
    if (constraint) v.constraint = upperAscii(constraint);
    // "Key (barcode, change_date)=(…) already exists." in the server's English; another language
    // of its messages leaves the columns unknown.
    if (detail) {
        const std::string_view d(detail);
        constexpr std::string_view kKey = "Key (";
        if (d.rfind(kKey, 0) == 0) {
            const std::size_t end = d.find(")=(");
            if (end != std::string_view::npos) v.columns = namesOf(d.substr(kKey.size(), end - kKey.size()));
        }
    }
    return v;
}

void setKeyRefusal(KeyRefusal refusal)
{
    const std::lock_guard<std::mutex> lock(refusalLock);
    installed() = std::move(refusal);
}

QString keyRefusal(const KeyViolation& violation)
{
    KeyRefusal refusal;
    {
        const std::lock_guard<std::mutex> lock(refusalLock);
        refusal = installed();
    }
    return refusal ? refusal(violation) : QString();
}

bool isBusy(const std::exception& e)
{
    const auto* dbError = dynamic_cast<const DbError*>(&e);
    if (!dbError) return false;
    // The text alone, or after the context a runner puts before it ("BEGIN IMMEDIATE: ...").
    const std::string_view m(dbError->message());
    return m == kBusyText ||
           (m.size() > kBusyText.size() + 2 && m.substr(m.size() - kBusyText.size()) == kBusyText &&
            m.substr(m.size() - kBusyText.size() - 2, 2) == ": ");
}

void setBusyRefusal(QString refusal)
{
    const std::lock_guard<std::mutex> lock(refusalLock);
    busyRefusal() = std::move(refusal);
}

QString failureText(const std::exception& e)
{
    const auto* dbError = dynamic_cast<const DbError*>(&e);
    const std::string& whole = dbError ? dbError->message() : std::string(e.what());
    QString text = QString::fromUtf8(whole.data(), qsizetype(whole.size())).replace(QChar(u'\0'), QStringLiteral("\\0"));
    if (isBusy(e)) {
        QString refusal;
        {
            const std::lock_guard<std::mutex> lock(refusalLock);
            refusal = busyRefusal();
        }
        if (refusal.isEmpty()) return text;
        qWarning().noquote() << "a lock was not had within the wait:" << text;
        return refusal;
    }
    if (!dbError) return text;
    if (!dbError->keyViolation().known()) {
        if (const QString refusal = troubleRefusal(serverTrouble(whole)); !refusal.isEmpty()) {
            qWarning().noquote() << "the database failed the work:" << text;
            return refusal;
        }
        const QString refusal = unfitRefusal(whole);
        if (refusal.isEmpty()) return text;
        qWarning().noquote() << "a value did not fit its column:" << text;
        return refusal;
    }
    const QString refusal = keyRefusal(dbError->keyViolation());
    if (refusal.isEmpty()) return text;
    qWarning().noquote() << "a write met a stored key:" << text;
    return refusal;
}

} // namespace db
