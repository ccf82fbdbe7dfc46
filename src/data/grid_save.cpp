#include "data/grid_save.h"

#include "app/messages.h"
#include "controls/grid/grid.h"
#include "data/feedback.h"
#include "data/form_binding.h"
#include "data/grid_save_sql.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

using data::StatementKind;

struct Run {
    const QString& table;
    const std::vector<FieldControlInfo>* fields; // null: the grid is a table of its own
    const std::vector<GridColumnInfo>& columns;
    Spread& grid;
    db::DbSession& db;
    int clearOption;
    bool allFields;
};

// The statement a flagged row needs, or none for a row to pass over.
std::optional<StatementKind> statementFor(const Run& run, const QString& letter, int row)
{
    const bool checkFirst = run.fields != nullptr || run.clearOption == 1;
    auto insertOrUpdate = [&] {
        const data::Statement exists = data::fnGridRowStatement(StatementKind::Exists, run.table, run.fields,
                                                                run.columns, run.grid, row, run.allFields);
        return data::fnRowFound(run.db.connection(), exists) ? StatementKind::Update : StatementKind::Insert;
    };
    if (letter == QLatin1String("I"))
        return checkFirst ? insertOrUpdate() : StatementKind::Insert;
    if (letter == QLatin1String("U"))
        return checkFirst ? insertOrUpdate() : StatementKind::Update;
    if (letter == QLatin1String("D"))
        return run.clearOption == 1 ? StatementKind::Clear : StatementKind::Delete;
    return std::nullopt;
}

bool isFlagged(const QString& letter)
{
    return letter == QLatin1String("I") || letter == QLatin1String("U") || letter == QLatin1String("D");
}

// Runs one row; false when it could not be saved.
bool saveRow(const Run& run, const data::ColumnLimits& limits, int row)
{
    const int state = fnGridRowState(run.grid, run.columns, row);
    if (state == 1)
        return true;
    const QString letter = fnSSGetText(run.grid, 0, row);
    if (state == 2)
        return run.fields == nullptr && !isFlagged(letter);
    const std::optional<StatementKind> kind = statementFor(run, letter, row);
    if (!kind)
        return true;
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

bool runRows(const Run& run, int mode)
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (mode == 1 || mode == 2) {
        const bool save = mode == 1;
        const int answer = dialogs.msgBox(gsMsg(save ? 10 : 1), platform::MB_OKCANCEL | platform::MB_QUESTION,
                                          save ? QStringLiteral("자료저장") : QStringLiteral("자료삭제"));
        if (answer != platform::ID_OK) {
            data::sbStatusLine(gsMsg(save ? 13 : 4));
            return true;
        }
    }
    data::WaitCursor wait;
    const data::ColumnLimits limits(run.table, run.db.connection());
    // Rows to remove go first: a code deleted and typed again on another line is then stored as
    // typed, whichever line comes first.
    const int rows = run.grid.MaxRows();
    for (const bool deletes : {true, false}) {
        for (int row = 1; row <= rows; ++row) {
            if ((fnSSGetText(run.grid, 0, row) == QLatin1String("D")) != deletes)
                continue;
            if (!saveRow(run, limits, row)) {
                data::sbStatusLine(gsMsg(12) + QStringLiteral("(") + QString::number(row) + QStringLiteral("라인)"));
                return true;
            }
        }
    }
    data::sbStatusLine(gsMsg(11));
    return false;
}

} // namespace

bool fnGridSave(const QString& table, const std::vector<FieldControlInfo>& fields,
                const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db, int mode, int clearOption,
                int allFields)
{
    if (fnCheckRequired(fields) != -1) {
        platform::Dialogs::current().msgBox(gsMsg(28), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        data::sbStatusLine(gsMsg(9));
        return true;
    }
    return runRows({table, &fields, columns, grid, db, clearOption, allFields == 1}, mode);
}

bool fnGridOnlySave(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db,
                    int mode, int clearOption)
{
    return runRows({table, nullptr, columns, grid, db, clearOption, false}, mode);
}
