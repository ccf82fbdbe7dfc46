#include "data/code_references.h"

#include <map>

#include "db/db_session.h"
#include "platform/dialogs.h"

namespace data {

namespace {

std::map<QString, std::vector<CodeReference>>& declared()
{
    static std::map<QString, std::vector<CodeReference>> byArea;
    return byArea;
}

bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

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
    for (const auto& [area, references] : declared())
        for (const CodeReference& r : references)
            if (sameName(r.referenced, referenced)) out.push_back(r);
    return out;
}

QString fnCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys)
{
    QStringList holders;
    for (const CodeReference& r : fnCodeReferences(table)) {
        QString where;
        std::vector<db::Value> params;
        QString missing;
        for (int i = 0; i < r.keys.size(); ++i) {
            const KeyTerm* term = termOf(keys, r.keys[i]);
            // A delete of a whole group of codes names only the leading keys: every code of the
            // group goes, so a row naming any of them holds the delete.
            if (!term && i < r.columns.size()) {
                missing = r.keys[i];
                continue;
            }
            if (i >= r.columns.size()) {
                missing = r.keys[i];
                continue;
            }
            where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + r.columns[i];
            if (term->value.kind == SqlValue::Null) {
                where += QStringLiteral(" IS NULL");
            } else {
                where += QStringLiteral(" = ?");
                params.push_back(term->value.bound());
            }
        }
        // A declaration this delete cannot be compared with at all is a fault of the program: it
        // must not let the delete through unseen.
        if (where.isEmpty() || r.columns.size() < r.keys.size())
            return QStringLiteral("사용 여부를 확인하지 못하여 삭제하지 않았습니다.\n%1: %2 항목이 없습니다.")
                .arg(r.table, missing);
        db::DbSession count(db.connection());
        if (!count.OpenResult(QStringLiteral("SELECT COUNT(*) FROM ") + r.table + where, params))
            return QStringLiteral("사용 여부를 확인하지 못하여 삭제하지 않았습니다.\n") + count.ErrorText();
        const int rows = count.GData(0).toInt();
        count.MClose();
        if (rows > 0) holders << QStringLiteral("- %1 (%2): %3건").arg(r.caption, r.table.toUpper()).arg(rows);
    }
    if (holders.isEmpty()) return {};
    return QStringLiteral("다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (%1)\n").arg(codeText(keys)) + holders.join('\n');
}

bool fnRefuseCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys)
{
    const QString refusal = fnCodeInUse(db, table, keys);
    if (refusal.isEmpty()) return false;
    platform::Dialogs::current().msgBox(refusal, platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
    return true;
}

} // namespace data
