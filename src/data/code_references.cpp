/*
 * Decides from declared references between tables whether a code or document may be deleted, which
 * serial a new document gets, and which rows name documents that do not exist. The declarations
 * come from the application's areas and from two process-wide maps filled by the declare
 * functions. The delete checks share one routine that counts rows per reference and returns either
 * the holders or an error, so the error must be looked at before an empty list is believed. Reads
 * use extra sessions on the caller's connection, while the delete itself runs on the caller's
 * session.
 */
#include "data/code_references.h"

#include <map>
#include <optional>

#include "app/language.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace data {

namespace {

// Built on the first call, so a declaration made during static initialisation finds it ready.
// Finish declaring before parallel runs of the orphan check read it.
std::map<QString, std::vector<CodeReference>>& declared()
{
    static std::map<QString, std::vector<CodeReference>> byArea;
    return byArea;
}

std::map<QString, std::vector<DocumentKind>>& declaredDocuments()
{
    static std::map<QString, std::vector<DocumentKind>> byArea;
    return byArea;
}

// Outer blanks and letter case do not count: " mk_code" equals "MK_CODE".
bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Finds the term for a column, ignoring a one-letter alias: "a.CODE" matches "CODE". The result
// points into `keys`, so it lives no longer than they do, and it is null when no term names the
// column.
const KeyTerm* termOf(const std::vector<KeyTerm>& keys, const QString& column)
{
    for (const KeyTerm& k : keys) {
        QString name = k.name.trimmed();
        if (name.size() > 2 && name[1] == QLatin1Char('.')) name = name.mid(2);
        if (sameName(name, column)) return &k;
    }
    return nullptr;
}

// The code as the user knows it: the values of its key terms.
QString codeText(const std::vector<KeyTerm>& keys)
{
    QStringList values;
    for (const KeyTerm& k : keys) {
        values << k.value.text.trimmed();
    }
    return values.join(QStringLiteral(", "));
}

} // namespace

void sbDeclareCodeReferences(const QString& area, std::vector<CodeReference> references)
{
    declared()[area] = std::move(references);
}

std::vector<CodeReference> fnCodeReferences(const QString& referenced)
{
    std::vector<CodeReference> out;
    for (const app::Area* area : app::fnAreas())
        if (area->references)
            for (const CodeReference& r : area->references())
                if (sameName(r.referenced, referenced)) out.push_back(r);
    // These add to the references the areas carry; declaring here cannot replace or remove one of
    // those.
    for (const auto& [area, references] : declared())
        for (const CodeReference& r : references)
            if (sameName(r.referenced, referenced)) out.push_back(r);
    return out;
}

namespace {

// The lines naming what holds the row of `table` with these key terms ("- 호기 (MK_MACHINE): 3건"),
// or the error in `error` when a count could not be read.
QStringList holdersOf(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys, QString* error)
{
    // `error` must arrive empty, because it is written only on failure and the callers take any
    // text in it as a failed check.
    QStringList holders;
    for (const CodeReference& r : fnCodeReferences(table)) {
        QString where;
        std::vector<db::Value> params;
        QString missing;
        // With keys GRP and CODE, a delete naming both compares both columns, and one naming just
        // GRP counts every row of that group. A column entry may also be a quoted literal, which
        // then admits only codes with that value.
        for (int i = 0; i < r.keys.size(); ++i) {
            const KeyTerm* term = termOf(keys, r.keys[i]);
            // A delete of a whole group of codes names only the leading keys: every code of the
            // group goes, so a row naming any of them holds the delete.
            if (!term && i < r.columns.size()) {
                // Remembered for the message below. A key the delete does not name stops it only
                // when no other key could be compared.
                missing = r.keys[i];
                continue;
            }
            // A key without a column refuses the delete below, even when the other keys were
            // compared.
            if (i >= r.columns.size()) {
                missing = r.keys[i];
                continue;
            }
            where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + r.columns[i];
            // In SQL "= ?" does not hold for a null, so a null key gets its own test and binds no
            // parameter.
            if (term->value.kind == SqlValue::Null) {
                where += QStringLiteral(" IS NULL");
            } else {
                where += QStringLiteral(" = ?");
                params.push_back(term->value.bound());
            }
        }
        // A declaration this delete cannot be compared with at all is a fault of the program: it
        // must not let the delete through unseen.
        if (where.isEmpty() || r.columns.size() < r.keys.size()) {
            *error = fnWorkText({"사용 여부를 확인하지 못하여 삭제하지 않았습니다.\n%1: %2 항목이 없습니다.",
                                 "Không kiểm tra được dữ liệu đang dùng nên chưa xóa.\n%1: không có mục %2."}).arg(r.table, missing);
            // Holders already found are dropped, since callers ignore the list once an error is
            // set.
            return {};
        }
        // The parentheses keep an "or" inside the declared filter from loosening the key
        // conditions.
        if (!r.where.trimmed().isEmpty()) where += QStringLiteral(" AND (") + r.where + QLatin1Char(')');
        db::DbSession count(db.connection());
        if (!count.OpenResult(QStringLiteral("SELECT COUNT(*) FROM ") + r.table + where, params)) {
            *error = fnWorkText({"사용 여부를 확인하지 못하여 삭제하지 않았습니다.\n",
                                 "Không kiểm tra được dữ liệu đang dùng nên chưa xóa.\n"}) + count.ErrorText();
            return {};
        }
        // COUNT(*) without grouping yields exactly one row, so no EOF test is needed.
        const int rows = count.GData(0).toInt();
        count.MClose();
        if (rows > 0) holders << fnWorkText({"- %1 (%2): %3건", "- %1 (%2): %3 dòng"}).arg(r.caption, r.table.toUpper()).arg(rows);
    }
    return holders;
}

} // namespace

QString fnCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys)
{
    QString error;
    const QStringList holders = holdersOf(db, table, keys, &error);
    // The error is returned as if it were a refusal, so a caller that only tests for an empty text
    // blocks the delete in both cases.
    if (!error.isEmpty()) return error;
    if (holders.isEmpty()) return {};
    // The holder lines are appended after arg() has run, so a percent sign in a caption is not
    // taken for a placeholder.
    return fnWorkText({"다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (%1)\n",
                       "Không thể xóa mã đang được dữ liệu khác sử dụng. (%1)\n"}).arg(codeText(keys)) + holders.join('\n');
}

bool fnRefuseCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys)
{
    const QString refusal = fnCodeInUse(db, table, keys);
    if (refusal.isEmpty()) return false;
    platform::Dialogs::current().msgBox(refusal, platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
    return true;
}

void sbDeclareDocuments(const QString& area, std::vector<DocumentKind> documents)
{
    declaredDocuments()[area] = std::move(documents);
}

std::optional<DocumentKind> fnDocumentKind(const QString& table)
{
    // The first match wins and areas come first, so a kind from sbDeclareDocuments counts only for
    // a table that no area declares.
    for (const app::Area* area : app::fnAreas())
        if (area->documents)
            for (const DocumentKind& d : area->documents())
                if (sameName(d.table, table)) return d;
    for (const auto& [area, documents] : declaredDocuments())
        for (const DocumentKind& d : documents)
            if (sameName(d.table, table)) return d;
    return std::nullopt;
}

QString fnDocumentInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys)
{
    QString error;
    const QString held = fnDocumentInUse(db, table, keys, &error);
    return error.isEmpty() ? held : error;
}

QString fnDocumentInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys, QString* error)
{
    // holdersOf leaves `error` alone on success, so text from an earlier call would otherwise read
    // as a failed count.
    error->clear();
    const QStringList holders = holdersOf(db, table, keys, error);
    if (!error->isEmpty()) return {};
    if (holders.isEmpty()) return {};
    // A table without a declared document kind still gets a readable refusal, under a general
    // word.
    const std::optional<DocumentKind> kind = fnDocumentKind(table);
    const QString caption = kind ? kind->caption : QStringLiteral("자료");
    return fnWorkText({"다른 자료가 쓰고 있는 %1은(는) 삭제할 수 없습니다. (%2)\n",
                       "Không thể xóa %1 đang được dữ liệu khác sử dụng. (%2)\n"}).arg(caption, codeText(keys))
        + holders.join('\n');
}

bool fnDropDocumentWhenFree(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys, QString* error,
                            bool* dropped)
{
    if (dropped) *dropped = false;
    error->clear();
    const QStringList holders = holdersOf(db, table, keys, error);
    if (!error->isEmpty()) return false;
    // Still named by some row: the call succeeds without deleting, and only `dropped` tells the
    // caller so.
    if (!holders.isEmpty()) return true;
    QString where;
    std::vector<db::Value> params;
    for (const KeyTerm& k : keys) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + k.name + QStringLiteral(" = ?");
        params.push_back(k.value.bound());
    }
    // The empty test comes first and short-circuits, so a DELETE without a WHERE is never sent. An
    // empty key list gets this far when no reference to the table is declared, because holdersOf
    // then has nothing to compare.
    if (where.isEmpty() || !db.ExecuteSql(QStringLiteral("DELETE FROM ") + table + where, params)) {
        *error = where.isEmpty() ? table + fnWorkText({": 삭제할 문서의 키가 없습니다.", ": không có khóa của chứng từ cần xóa."}) : db.ErrorText();
        return false;
    }
    // A header that was already absent leaves this false although the call succeeds.
    if (dropped) *dropped = db.RowsAffected() > 0;
    return true;
}

qlonglong fnNextDocumentSerial(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& leading,
                               QString* error)
{
    const std::optional<DocumentKind> kind = fnDocumentKind(table);
    // 0 is free to mean failure because a successful call returns at least 1.
    if (!kind || kind->serial.isEmpty()) {
        *error = table + fnWorkText({": 일련번호를 매기는 문서가 아닙니다.", ": không phải chứng từ được đánh số thứ tự."});
        return 0;
    }
    // The header table itself, then each reference that names the serial.
    std::vector<CodeReference> sources{{kind->table, kind->keys, kind->table, kind->keys, kind->caption}};
    // If the header table holds serials up to 7 and a referencing row still names 9, the next
    // serial is 10.
    for (const CodeReference& r : fnCodeReferences(table)) sources.push_back(r);
    qlonglong highest = 0;
    for (const CodeReference& r : sources) {
        QString serialColumn, where;
        std::vector<db::Value> params;
        bool complete = true;
        for (int i = 0; i < r.keys.size() && i < r.columns.size(); ++i) {
            // The serial is what is being looked for, so its column is selected and not compared.
            if (sameName(r.keys[i], kind->serial)) {
                serialColumn = r.columns[i];
                continue;
            }
            const KeyTerm* term = termOf(leading, r.keys[i]);
            // Without a condition for each leading key the read would mix in serials of other
            // groups, so such a reference is skipped.
            if (!term) {
                complete = false;
                break;
            }
            where += QStringLiteral(" AND ") + r.columns[i] + QStringLiteral(" = ?");
            params.push_back(term->value.bound());
        }
        if (!complete || serialColumn.isEmpty()) continue;
        if (!r.where.trimmed().isEmpty()) where += QStringLiteral(" AND (") + r.where + QLatin1Char(')');
        // Some tables keep the serial as text: the highest is found as a number, here.
        db::DbSession read(db.connection());
        if (!read.OpenResult(QStringLiteral("SELECT DISTINCT ") + serialColumn + QStringLiteral(" FROM ") + r.table
                                 + QStringLiteral(" WHERE ") + serialColumn + QStringLiteral(" IS NOT NULL") + where,
                             params)) {
            *error = read.ErrorText();
            return 0;
        }
        for (; !read.EOF(); read.MoveNext()) {
            bool number = false;
            // As text "9" sorts above "10"; as numbers 10 wins. A value that is no whole number is
            // passed over.
            const qlonglong n = read.GData(0).trimmed().toLongLong(&number);
            if (number && n > highest) highest = n;
        }
        read.MClose();
    }
    // When no serial is found, numbering starts at 1.
    return highest + 1;
}

bool fnCheckDocuments(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    return fnCheckDocumentsPart(db, 0, 1, findings, error);
}

bool fnCheckDocumentsPart(db::DbSession& db, int part, int parts, std::vector<app::CheckFinding>* findings, QString* error)
{
    std::vector<OrphanRows> orphans;
    // The rows are collected aside first, so a failed query leaves `findings` as it was.
    if (!fnOrphanDocumentRows(db, &orphans, error, part, parts)) return false;
    for (const OrphanRows& o : orphans)
        findings->push_back({QStringLiteral("없는 %1을(를) 가리킴").arg(o.document), o.table + QLatin1Char(' ') + o.key,
                             QStringLiteral("%1행").arg(o.rows)});
    return true;
}

bool fnOrphanDocumentRows(db::DbSession& db, std::vector<OrphanRows>* found, QString* error, int part, int parts)
{
    // Must be complete before pointers to its elements are taken below, as a later push_back could
    // move them.
    std::vector<DocumentKind> kinds;
    for (const app::Area* area : app::fnAreas())
        if (area->documents)
            for (const DocumentKind& d : area->documents()) kinds.push_back(d);
    for (const auto& [area, documents] : declaredDocuments())
        for (const DocumentKind& d : documents) kinds.push_back(d);
    // The references in their order, of which this reads the `part`-th of `parts` even runs.
    std::vector<std::pair<const DocumentKind*, CodeReference>> references;
    // References with fewer columns than keys are left out, because the query loop reads a column
    // for each key.
    for (const DocumentKind& kind : kinds)
        for (const CodeReference& r : fnCodeReferences(kind.table))
            if (r.columns.size() >= r.keys.size()) references.emplace_back(&kind, r);
    // Multiplying before dividing makes each run start where the one before ended: 10 references
    // in 3 parts give 0 to 3, 3 to 6 and 6 to 10, the end excluded. `parts` must be above 0 and
    // `part` between 0 and parts - 1.
    const std::size_t from = references.size() * std::size_t(part) / std::size_t(parts),
                      to = references.size() * std::size_t(part + 1) / std::size_t(parts);
    for (std::size_t at = from; at < to; ++at) {
        const DocumentKind& kind = *references[at].first;
        const CodeReference& r = references[at].second;
        {
            // `named` keeps rows whose keys are filled in, `matches` ties a row to its document,
            // and `shown` builds the key text for the report. A literal goes into `matches` alone.
            QStringList named, matches, shown;
            for (int i = 0; i < r.keys.size(); ++i) {
                const QString c = r.columns[i];
                // A fixed literal is no column of the row: it only narrows the documents.
                const bool literal = c.startsWith(QLatin1Char('\''));
                const QString column = literal ? c : QStringLiteral("R_.") + c;
                if (!literal) {
                    // A blank key (empty, or blanks only) names no document, as a missing one
                    // does. LEN tests a text or a number alike; a conversion would be a call per
                    // row of a table of a year's rows on the server, where LEN is inlined.
                    named << QStringLiteral("LEN(") + column + QStringLiteral(") > 0");
                    shown << QStringLiteral("CONVERT(VARCHAR(30), ") + column + QLatin1Char(')');
                }
                // Keys YMD and SEQ held in columns C1 and C2 give "D_.YMD = R_.C1" and "D_.SEQ =
                // R_.C2"; a literal '1' for KIND gives "D_.KIND = '1'".
                matches << QStringLiteral("D_.") + r.keys[i] + QStringLiteral(" = ") + column;
            }
            // With no real column among the keys, no row names a document and the select would
            // have no key to show.
            if (named.isEmpty()) continue;
            // Joined with AND, so one blank key column is enough to leave the row out.
            QString where = named.join(QStringLiteral(" AND "));
            // Placed outside the subquery, where R_ is the only table in scope, so unqualified
            // names in the filter mean the naming table.
            if (!r.where.trimmed().isEmpty()) where += QStringLiteral(" AND (") + r.where + QLatin1Char(')');
            // Gives one row per missing document, its key parts joined as in "A01/3", with the
            // number of rows naming it. GROUP BY repeats the expression because SQL Server does
            // not accept the select alias there.
            const QString sql = QStringLiteral("SELECT ") + shown.join(QStringLiteral(" + '/' + "))
                + QStringLiteral(" AS DOC_KEY, COUNT(*) FROM ") + r.table + QStringLiteral(" R_ WHERE ") + where
                + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + kind.table + QStringLiteral(" D_ WHERE ")
                + matches.join(QStringLiteral(" AND ")) + QStringLiteral(") GROUP BY ")
                + shown.join(QStringLiteral(" + '/' + ")) + QStringLiteral(" ORDER BY 1");
            db::DbSession read(db.connection());
            if (!read.OpenResult(sql)) {
                *error = r.table + QStringLiteral(": ") + read.ErrorText();
                // Orphans found through earlier references stay in `found`, so after a failure the
                // list is incomplete.
                return false;
            }
            for (; !read.EOF(); read.MoveNext())
                found->push_back({r.table.toUpper(), kind.caption, read.GData(0).trimmed(), read.GData(1).toInt()});
            read.MClose();
        }
    }
    return true;
}

} // namespace data
