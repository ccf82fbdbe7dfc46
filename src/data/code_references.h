#pragma once
// Codes in use: which tables name which codes, declared by the area that owns the naming table,
// and the one check every delete of a code runs before its statement. A code that a row still
// names is not deleted (the row would point at nothing), and a check that cannot run refuses
// the delete too: "could not look" never counts as "nothing found".
#include <vector>

#include <QString>
#include <QStringList>

#include "app/area.h"
#include "data/binding/statement_parts.h"

namespace db {
class DbSession;
}

namespace data {

// Declared by each area (app::Area::references); tests may declare more.
using CodeReference = app::CodeReference;

// Replaces the references `area` declares (declaring again is harmless).
void sbDeclareCodeReferences(const QString& area, std::vector<CodeReference> references);
// Every declared reference to the codes of `referenced` (compared without case).
std::vector<CodeReference> fnCodeReferences(const QString& referenced);

// Why the code of `table` with these key terms may not be deleted: "" when no declared reference
// names it; otherwise the message naming what holds it, or the error when a count could not be
// read. The counts run on `db`'s connection, inside the delete's transaction.
QString fnCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys);
// fnCodeInUse shown in a warning box titled "자료삭제"; true when the delete is refused.
bool fnRefuseCodeInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys);

} // namespace data
