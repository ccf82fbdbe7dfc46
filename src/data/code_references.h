#pragma once
// Codes in use: which tables name which codes, declared by the area that owns the naming table,
// and the one check every delete of a code runs before its statement. A code that a row still
// names is not deleted (the row would point at nothing), and a check that cannot run refuses
// the delete too: "could not look" never counts as "nothing found".
#include <optional>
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

// Documents (app::DocumentKind), declared by the area that owns their header table; the rows that
// name them are declared as references to that table, like those naming a code.
using DocumentKind = app::DocumentKind;
void sbDeclareDocuments(const QString& area, std::vector<DocumentKind> documents);
// The declared document of `table`, if any.
std::optional<DocumentKind> fnDocumentKind(const QString& table);

// Why the document of `table` with these key terms may not be deleted: "" when nothing names it;
// otherwise the refusal naming what holds it (or the error when a count could not be read). Run
// it inside the delete's transaction, so nothing can come to name the document before it goes.
QString fnDocumentInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys);
// The same, with a count that could not be read put into `error` (the refusal then ""), for a
// delete that tells its failures apart from its refusals.
QString fnDocumentInUse(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys, QString* error);

// A document header that goes with the last row naming it (a slip whose last line was cancelled):
// deleted, on `db` inside the caller's transaction, when no declared reference names it any more,
// and kept while any does, so nothing is left naming a document that is gone. False with `error`
// when a count or the delete failed; `dropped` (optional) tells whether it went.
bool fnDropDocumentWhenFree(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& keys, QString* error,
                            bool* dropped = nullptr);

// The next serial of a document numbered under its leading keys (`leading`: every key but the
// serial): one more than the highest serial the header table or any declared reference still
// names under them, so a deleted document's number is not given again while rows name it. 0
// with `error` set when a read fails; run inside the save's transaction.
qlonglong fnNextDocumentSerial(db::DbSession& db, const QString& table, const std::vector<KeyTerm>& leading,
                               QString* error);

// A row naming a document that does not exist (the consistency check).
struct OrphanRows {
    QString table;    // the naming table
    QString document; // the document's caption
    QString key;      // the missing document's key values
    int rows = 0;
};
// Every declared reference to a document, checked for rows whose document is missing (a row
// whose naming columns are all blank names none). False with `error` when a query cannot run.
// `part` of `parts`: only that share of the references, in even runs of their order, so that
// the runs may go at once on connections of their own and together read each reference once.
bool fnOrphanDocumentRows(db::DbSession& db, std::vector<OrphanRows>* found, QString* error, int part = 0, int parts = 1);
// The same as a ledger check of knt-admin check: one finding per missing document and table.
bool fnCheckDocuments(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error);
// The check in `parts` runs of the references, of which this reads run `part`.
bool fnCheckDocumentsPart(db::DbSession& db, int part, int parts, std::vector<app::CheckFinding>* findings, QString* error);

} // namespace data
