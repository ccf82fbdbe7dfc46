#pragma once
// The form save: the record shown in a screen's bound controls written as one insert, update or
// delete, inside the transaction the caller began.
#include <functional>
#include <vector>

#include "data/binding/descriptors.h"
#include "data/binding/statement_parts.h"

namespace db {
class DbSession;
}

// The screens' record modes.
inline const QString gsModeInsert = QStringLiteral("추가"); // a new record
inline const QString gsModeQuery = QStringLiteral("조회");  // a queried record
inline const QString gsModeDelete = QStringLiteral("삭제"); // passed only for a delete

// Saves by the mode: "추가" inserts, "조회" updates, "삭제" deletes (with clearOnDelete 1: sets the
// written columns to null). confirm 1 asks first. False when the statement ran and touched the
// record; True when the save was refused (an empty key field, a date box holding no whole date, a
// value holding a control character or too long for its column, an unknown mode), cancelled or
// failed (also an update or delete that touched no row): the caller then rolls back. The outcome
// goes to the status line.
bool fnFormSave(const QString& mode, const QString& table, std::vector<FieldControlInfo>& fields, db::DbSession& db,
                int confirm = 1, int clearOnDelete = 0);

// For a writer that stores a bound form with statements of its own: inside its transaction,
// whether the record the fields were filled with is still stored as read (or as this form's last
// save left it), the comparison fnFormSave makes before an update or delete. False after the
// refusal box (shown once the transaction ends) when another workstation changed or deleted it,
// or when it could not be read. True when the fields were not filled from the table.
bool fnFormStoredAsRead(db::DbSession& db, const QString& table, std::vector<FieldControlInfo>& fields);

// The first bound date box (not a display field) holding text that is not a whole date: the
// screen's date message is shown and the box gets the focus. True when there was one.
bool fnRefuseDates(const std::vector<FieldControlInfo>& fields);

// The statements fnFormSave runs.
QString fnFormInsertSql(const QString& table, const std::vector<FieldControlInfo>& fields);
QString fnFormUpdateSql(const QString& table, const std::vector<FieldControlInfo>& fields);
QString fnFormDeleteSql(const QString& table, const std::vector<FieldControlInfo>& fields);
QString fnFormClearSql(const QString& table, const std::vector<FieldControlInfo>& fields);

namespace data {

// A form field's value as the statements write it: a check box its Value, a masked box its text
// with "_" as blanks (null when nothing is typed), a number box its number without separators,
// any other control its text without leading blanks (null when blank).
SqlValue fnFieldValue(const FieldControlInfo& field);
// A key field's comparison in a WHERE clause: its text (a check box's Value) unchanged; a number
// box's without thousands separators.
SqlValue fnFieldComparison(const FieldControlInfo& field);

} // namespace data

// Runs `write` inside one transaction of `db`: commits when it reports success (returns False, as
// the shared save builders do) and rolls everything back when it reports a failure. True when
// the save was committed.
bool fnSaveInTrans(db::DbSession& db, const std::function<bool()>& write);
