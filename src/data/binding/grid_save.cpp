#include "data/binding/grid_save.h"

#include <map>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/grid/grid.h"
#include "data/code_references.h"
#include "data/feedback.h"
#include "data/binding/form_binding.h"
#include "data/binding/grid_save_sql.h"
#include "data/binding/save_question.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

using data::StatementKind;

// The status line of a row that could not be saved: the standard message with the row, in the
// work language.
QString rowNotSaved(int row)
{
    return gsMsg(12) + (fnIsVietnamese(gsWorkGubn) ? QStringLiteral("(dong %1)") : QStringLiteral("(%1라인)")).arg(row);
}

struct Run {
    const QString& table;
    const std::vector<FieldControlInfo>* fields; // null: the grid is a table of its own
    const std::vector<GridColumnInfo>& columns;
    Spread& grid;
    db::DbSession& db;
    int clearOption;
    bool allFields;
    bool refuseStoredNew = false; // a new row whose keys are stored is refused, never written over it
};

bool isFlagged(const QString& letter)
{
    return letter == QLatin1String("I") || letter == QLatin1String("U") || letter == QLatin1String("D");
}

// Whether the row's key cells still hold what the fill read into it (its image).
bool keysAsRead(const Run& run, const controls::RowImage& image, int row)
{
    for (std::size_t i = 0; i < run.columns.size(); ++i)
        if (fnHasFlag(run.columns[i].Flags, FLD_KEY)
            && (i >= image.read.size() || fnSSGetText(run.grid, int(i) + 1, row) != image.read[i]))
            return false;
    return true;
}

// A row to add or change that holds no record the fill read (nor this screen's save left): typed
// into a new line, or its key cells typed over. On a grid that refuses stored keys for new rows
// such a row is only ever inserted.
bool isNewRow(const Run& run, int row)
{
    if (!run.refuseStoredNew)
        return false;
    const QString letter = fnSSGetText(run.grid, 0, row);
    if (letter != QLatin1String("I") && letter != QLatin1String("U"))
        return false;
    const controls::RowImage* image = run.grid.RowImage(row);
    if (!image)
        return true;
    return !keysAsRead(run, *image, row);
}

// The statement a flagged row needs, none for a row to pass over, or an empty one when the look
// that decides between insert and update could not run.
std::optional<std::optional<StatementKind>> statementFor(const Run& run, const QString& letter, int row)
{
    const bool checkFirst = run.fields != nullptr || run.clearOption == 1;
    using Planned = std::optional<StatementKind>;
    auto insertOrUpdate = [&] {
        const data::Statement exists = data::fnGridRowStatement(StatementKind::Exists, run.table, run.fields,
                                                                run.columns, run.grid, row, run.allFields);
        // A look that fails is no "not found": the row is not saved (and an insert over a stored
        // row would fail on its key anyway).
        const std::optional<bool> found = data::fnRowFound(run.db.connection(), exists);
        if (!found) return Planned();
        return Planned(*found ? StatementKind::Update : StatementKind::Insert);
    };
    if (isNewRow(run, row))
        return Planned(StatementKind::Insert);
    if (letter == QLatin1String("I"))
        return checkFirst ? insertOrUpdate() : Planned(StatementKind::Insert);
    if (letter == QLatin1String("U"))
        return checkFirst ? insertOrUpdate() : Planned(StatementKind::Update);
    if (letter == QLatin1String("D"))
        return Planned(run.clearOption == 1 ? StatementKind::Clear : StatementKind::Delete);
    return std::nullopt;
}

// A row without part of its key (state 2) that is to be removed names no stored row, as no key is
// stored blank: the line an Enter appended and the clerk deleted again goes with nothing to run,
// where refusing it left the save stuck on a line the clerk had already removed.
bool passedOver(const Run& run, const QString& letter, int state)
{
    return state == 2 && ((run.fields == nullptr && !isFlagged(letter)) || letter == QLatin1String("D"));
}

// Whether two lines of the grid show the same keys (blanks around them and letter case aside).
bool sameKeys(const Run& run, int row, int other)
{
    for (std::size_t i = 0; i < run.columns.size(); ++i)
        if (fnHasFlag(run.columns[i].Flags, FLD_KEY)
            && fnSSGetText(run.grid, int(i) + 1, row).trimmed()
                       .compare(fnSSGetText(run.grid, int(i) + 1, other).trimmed(), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A line to remove whose keys an untouched line of the grid shows too: that line is the stored
// row, and the one removed is a copy the clerk typed (refused as a key already stored) and took
// back. Its delete would remove the record the grid goes on showing.
bool keptOnAnotherLine(const Run& run, int row)
{
    if (fnSSGetText(run.grid, 0, row) != QLatin1String("D"))
        return false;
    for (int other = 1; other <= run.grid.MaxRows(); ++other) {
        if (other == row || isFlagged(fnSSGetText(run.grid, 0, other))
            || fnGridRowState(run.grid, run.columns, other) != 0)
            continue;
        if (sameKeys(run, row, other))
            return true;
    }
    return false;
}

// A row whose keys a line to remove holds too: the removal runs first, so the row is the code
// deleted and typed again, not one over a stored record.
bool deletedOnAnotherLine(const Run& run, int row)
{
    for (int other = 1; other <= run.grid.MaxRows(); ++other) {
        if (other == row || fnSSGetText(run.grid, 0, other) != QLatin1String("D"))
            continue;
        if (sameKeys(run, row, other))
            return true;
    }
    return false;
}

// Runs one row; false when it could not be saved.
bool saveRow(const Run& run, const data::ColumnLimits& limits, int row)
{
    const int state = fnGridRowState(run.grid, run.columns, row);
    if (state == 1)
        return true;
    const QString letter = fnSSGetText(run.grid, 0, row);
    if (state == 2)
        return passedOver(run, letter, state);
    if (keptOnAnotherLine(run, row))
        return true;
    const std::optional<std::optional<StatementKind>> planned = statementFor(run, letter, row);
    if (!planned)
        return true;
    if (!*planned)
        return false;
    const std::optional<StatementKind> kind = *planned;
    const data::Statement statement =
        data::fnGridRowStatement(*kind, run.table, run.fields, run.columns, run.grid, row, run.allFields);
    long long touched = 0;
    if (data::fnRefuseTooLong(limits, statement.written) || !data::fnExecute(run.db, statement, &touched))
        return false;
    // A row typed into the empty line a grid offers for entry is marked "U" but was never stored:
    // it is added, as a grid saved with its form's keys does after looking.
    if (*kind == StatementKind::Update && letter == QLatin1String("U") && touched == 0) {
        const data::Statement insert =
            data::fnGridRowStatement(StatementKind::Insert, run.table, run.fields, run.columns, run.grid, row,
                                     run.allFields);
        return !data::fnRefuseTooLong(limits, insert.written) && data::fnExecute(run.db, insert);
    }
    // Updating a row that is not in the table saved nothing. A row to remove that is not there
    // (added and deleted again before a save) is where the user wants it.
    return *kind == StatementKind::Insert || letter == QLatin1String("D") || touched > 0;
}

// The caption the user sees over a column of the grid, or the column's name for a form field.
QString captionOf(const Run& run, const QString& column)
{
    for (std::size_t i = 0; i < run.columns.size(); ++i)
        if (run.columns[i].ColName.compare(column, Qt::CaseInsensitive) == 0) {
            const QString header = fnSSGetText(run.grid, int(i) + 1, 0).simplified();
            return header.isEmpty() ? column : header;
        }
    return column;
}

// The rows that cannot be saved as typed, found before the user is asked: a row whose key is
// missing, a code to delete that other rows still name, and a value too long for its column.
// Says why in a box; true when one was found.
bool refuseRows(const Run& run, const data::ColumnLimits& limits)
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    const auto caption = [&](const QString& column) { return captionOf(run, column); };
    for (int row = 1; row <= run.grid.MaxRows(); ++row) {
        const QString letter = fnSSGetText(run.grid, 0, row);
        const QString line = data::fnRowWhere(row);
        const int state = fnGridRowState(run.grid, run.columns, row);
        if (state == 2 && !passedOver(run, letter, state)) {
            QString missing;
            for (std::size_t i = 0; i < run.columns.size() && missing.isEmpty(); ++i)
                if (fnHasFlag(run.columns[i].Flags, FLD_KEY) && fnSSGetText(run.grid, int(i) + 1, row).trimmed().isEmpty())
                    missing = caption(run.columns[i].ColName);
            dialogs.msgBox(fnWorkText({"%1 항목이 비어 있어 저장할 수 없습니다.", "Mục %1 đang trống nên không lưu được."}).arg(missing) + line,
                           platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            data::sbStatusLine(rowNotSaved(row));
            return true;
        }
        if (state != 0)
            continue;
        // A code another row still names stays: its delete would leave that row pointing at
        // nothing. The caller's transaction is open, so nothing can name it before the delete runs.
        if (letter == QLatin1String("D") && run.clearOption != 1 && !keptOnAnotherLine(run, row)
            && data::fnRefuseCodeInUse(run.db, run.table, data::fnGridRowKeys(run.fields, run.columns, run.grid, row))) {
            data::sbStatusLine(rowNotSaved(row));
            return true;
        }
        if (letter != QLatin1String("I") && letter != QLatin1String("U"))
            continue;
        const data::Statement insert =
            data::fnGridRowStatement(StatementKind::Insert, run.table, run.fields, run.columns, run.grid, row,
                                     run.allFields);
        if (data::fnRefuseTooLong(limits, insert.written, caption, line)) {
            data::sbStatusLine(rowNotSaved(row));
            return true;
        }
        // A new row over a stored record (another workstation's, or one the grid shows on another
        // line) is refused by its code: writing it would overwrite that record.
        if (isNewRow(run, row) && !deletedOnAnotherLine(run, row)) {
            const data::Statement exists = data::fnGridRowStatement(StatementKind::Exists, run.table, run.fields,
                                                                    run.columns, run.grid, row, run.allFields);
            const std::optional<bool> found = data::fnRowFound(run.db.connection(), exists);
            if (found.value_or(false)) {
                QStringList code;
                for (std::size_t i = 0; i < run.columns.size(); ++i)
                    if (fnHasFlag(run.columns[i].Flags, FLD_KEY))
                        code << caption(run.columns[i].ColName) + QLatin1Char(' ') + fnSSGetText(run.grid, int(i) + 1, row).trimmed();
                dialogs.msgBox(fnWorkText({"%1: 이미 저장되어 있어 새로 추가할 수 없습니다. 다시 조회하여 확인하거나 다른 코드를 입력하여 주십시오.",
                                           "%1: đã được lưu trước đó nên không thêm mới được. Vui lòng tra cứu lại hoặc nhập mã khác."})
                                       .arg(code.join(QStringLiteral(", ")))
                                   + line,
                               platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
                data::sbStatusLine(rowNotSaved(row));
                return true;
            }
        }
    }
    return false;
}

// The row named in the status line; a row whose write met a stored key (`wrote`'s last failure)
// is refused in a box too, which names the record and why.
void failedAt(int row, const db::DbSession* wrote = nullptr)
{
    if (wrote)
        data::fnRefuseStoredKey(*wrote, (fnIsVietnamese(gsWorkGubn) ? QStringLiteral(" (dòng %1)") : QStringLiteral(" (%1라인)")).arg(row));
    data::sbStatusLine(rowNotSaved(row));
}

// The columns of a filled row that a save compares with the stored row: the written plain columns
// (an expression or a joined column reads something else), by descriptor index.
std::vector<int> watchedColumns(const Run& run, const controls::RowImage& image)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < run.columns.size() && i < image.read.size(); ++i) {
        const GridColumnInfo& c = run.columns[i];
        if (!fnHasFlag(c.Flags, FLD_KEY) && !fnHasFlag(c.Flags, FLD_DISPLAY) && c.ColExpr.isEmpty()
            && !c.ColName.contains(QLatin1Char('.')))
            out.push_back(int(i));
    }
    return out;
}

// The image of a row flagged "U" or "D" that still holds the record it was filled with (its key
// cells as read); null for any other row, which is not compared.
const controls::RowImage* imageOfRow(const Run& run, int row)
{
    const QString letter = fnSSGetText(run.grid, 0, row);
    if (letter != QLatin1String("U") && letter != QLatin1String("D"))
        return nullptr;
    const controls::RowImage* image = run.grid.RowImage(row);
    if (!image)
        return nullptr;
    return keysAsRead(run, *image, row) ? image : nullptr;
}

QStringList namesOf(const Run& run, const std::vector<int>& watched)
{
    QStringList out;
    for (int i : watched) out << run.columns[std::size_t(i)].ColName;
    return out;
}

// Inside the caller's transaction, before any row is written: every flagged row filled from the
// table must still be stored as it was read (or as this screen's last save left it); `before`
// receives the stored values by row. False after the refusal, naming the line, when another
// workstation changed or deleted one.
bool rowsAsRead(const Run& run, std::map<int, QStringList>& before)
{
    for (int row = 1; row <= run.grid.MaxRows(); ++row) {
        const controls::RowImage* image = imageOfRow(run, row);
        if (!image)
            continue;
        const std::vector<int> watched = watchedColumns(run, *image);
        if (watched.empty())
            continue;
        const auto stored = data::fnStoredValues(run.db, run.table, namesOf(run, watched),
                                                 data::fnGridRowKeys(run.fields, run.columns, run.grid, row));
        bool same = stored && stored->has_value();
        for (std::size_t k = 0; same && k < watched.size(); ++k) {
            const std::size_t i = std::size_t(watched[k]);
            const QString now = (**stored)[int(k)];
            same = now == image->read[i] || (image->saved && now == (*image->saved)[i]);
        }
        if (!same) {
            if (stored) data::sbRefuseChangedRow(data::fnRowWhere(row));
            failedAt(row);
            return false;
        }
        before[row] = **stored;
    }
    return true;
}

// After the rows were written: each updated filled row as it was before (what stays when the
// caller rolls back) and as the save left it (when it commits); the next save accepts either.
void keepSaved(const Run& run, const std::map<int, QStringList>& before)
{
    for (int row = 1; row <= run.grid.MaxRows(); ++row) {
        if (fnSSGetText(run.grid, 0, row) != QLatin1String("U"))
            continue;
        const controls::RowImage* image = imageOfRow(run, row);
        const auto was = before.find(row);
        if (!image || was == before.end())
            continue;
        const std::vector<int> watched = watchedColumns(run, *image);
        const auto stored = data::fnStoredValues(run.db, run.table, namesOf(run, watched),
                                                 data::fnGridRowKeys(run.fields, run.columns, run.grid, row));
        if (!stored || !stored->has_value() || was->second.size() != int(watched.size()))
            continue;
        auto next = std::make_shared<controls::RowImage>(*image);
        next->saved = image->read;
        for (std::size_t k = 0; k < watched.size(); ++k) {
            next->read[std::size_t(watched[k])] = was->second[int(k)];
            (*next->saved)[std::size_t(watched[k])] = (**stored)[int(k)];
        }
        run.grid.setRowImage(row, std::move(next));
    }
}

// The rows saved on a server: every row's statements go in one list, sent without waiting for
// each answer, so that the save costs a few trips to the server instead of two per row. The
// choice between update and insert that the rows make one by one elsewhere is the server's here:
// the update of the row's keys, then the insert made only when no row has them. What each row
// must have done is checked from the rows each statement touched. False when a row failed (said
// on the status line; the caller rolls the save back).
bool saveRowsTogether(const Run& run, const data::ColumnLimits& limits)
{
    const bool checkFirst = run.fields != nullptr || run.clearOption == 1;
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    std::vector<int> rowOf;     // the grid row of each statement
    std::vector<bool> mustTouch; // the row's update or insert must touch a row
    int refusedRow = 0;
    auto add = [&](StatementKind kind, int row) {
        const data::Statement statement =
            data::fnGridRowStatement(kind, run.table, run.fields, run.columns, run.grid, row, run.allFields);
        if (data::fnRefuseTooLong(limits, statement.written))
            return false;
        std::vector<db::Value> params;
        QString sql = statement.boundSql(params);
        statements.emplace_back(std::move(sql), std::move(params));
        rowOf.push_back(row);
        mustTouch.push_back(kind == StatementKind::InsertIfMissing);
        return true;
    };
    const int rows = run.grid.MaxRows();
    for (const bool deletes : {true, false}) {
        for (int row = 1; row <= rows && !refusedRow; ++row) {
            const QString letter = fnSSGetText(run.grid, 0, row);
            if ((letter == QLatin1String("D")) != deletes)
                continue;
            const int state = fnGridRowState(run.grid, run.columns, row);
            if (state == 1 || passedOver(run, letter, state) || (state == 0 && keptOnAnotherLine(run, row)))
                continue;
            if (state != 2 && !isFlagged(letter))
                continue;
            bool ok = state != 2;
            if (ok && letter == QLatin1String("D"))
                ok = add(run.clearOption == 1 ? StatementKind::Clear : StatementKind::Delete, row);
            else if (ok && ((letter == QLatin1String("I") && !checkFirst) || isNewRow(run, row)))
                ok = add(StatementKind::Insert, row);
            else if (ok)
                ok = add(StatementKind::Update, row) && add(StatementKind::InsertIfMissing, row);
            if (!ok)
                refusedRow = row;
        }
    }
    std::vector<long long> touched;
    const int failed = run.db.ExecuteEach(statements, &touched);
    const std::size_t ran = failed < 0 ? statements.size() : std::size_t(failed);
    // A row that wrote nothing (neither its update nor its insert touched a row) failed before
    // any later one.
    for (std::size_t i = 0; i < ran; ++i)
        if (mustTouch[i] && touched[i] + touched[i - 1] == 0) {
            failedAt(rowOf[i]);
            return false;
        }
    if (failed >= 0 || refusedRow) {
        if (failed >= 0)
            failedAt(rowOf[std::size_t(failed)], &run.db);
        else
            failedAt(refusedRow);
        return false;
    }
    return true;
}

bool runRows(const Run& run, int mode)
{
    const data::ColumnLimits limits(run.table, run.db.connection());
    if (refuseRows(run, limits))
        return true;
    // Asked once the rows were checked, and never while the transaction is open (see fnSaveInTrans).
    if (mode == 1 || mode == 2) {
        const bool save = mode == 1;
        if (data::fnAskBeforeWrite(gsMsg(save ? 10 : 1), save ? QStringLiteral("자료저장") : QStringLiteral("자료삭제"),
                                   gsMsg(save ? 13 : 4))
            != data::Asked::Go)
            return true;
    }
    data::WaitCursor wait;
    std::map<int, QStringList> before;
    if (!rowsAsRead(run, before))
        return true;
    // The insert that stands by for every row names the audit columns; a table without them (whose
    // grid only ever updates) saves row by row, as the insert is never built there.
    if (run.db.connection() && run.db.connection()->isServer() && run.db.connection()->inTransaction()
        && limits.has(QStringLiteral("INS_SCODE")) && limits.has(QStringLiteral("INS_DATE"))) {
        if (!saveRowsTogether(run, limits))
            return true;
        keepSaved(run, before);
        data::sbStatusLine(gsMsg(11));
        return false;
    }
    // Rows to remove go first: a code deleted and typed again on another line is then stored as
    // typed, whichever line comes first.
    const int rows = run.grid.MaxRows();
    for (const bool deletes : {true, false}) {
        for (int row = 1; row <= rows; ++row) {
            if ((fnSSGetText(run.grid, 0, row) == QLatin1String("D")) != deletes)
                continue;
            if (!saveRow(run, limits, row)) {
                failedAt(row, &run.db);
                return true;
            }
        }
    }
    keepSaved(run, before);
    data::sbStatusLine(gsMsg(11));
    return false;
}

} // namespace

bool fnGridSave(const QString& table, const std::vector<FieldControlInfo>& fields,
                const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db, int mode, int clearOption,
                int allFields, NewRowKey newRowKey)
{
    if (fnCheckRequired(fields) != -1) {
        platform::Dialogs::current().msgBox(gsMsg(28), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        data::sbStatusLine(gsMsg(9));
        return true;
    }
    return runRows({table, &fields, columns, grid, db, clearOption, allFields == 1, newRowKey == NewRowKey::Refused}, mode);
}

bool fnGridOnlySave(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db,
                    int mode, int clearOption)
{
    return runRows({table, nullptr, columns, grid, db, clearOption, false}, mode);
}
