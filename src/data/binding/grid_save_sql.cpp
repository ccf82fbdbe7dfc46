/*
 * Turns one grid row, with the form's fields when the grid belongs to a record, into a single
 * insert, update, delete, clear or lookup statement. The public functions differ in the kind they
 * ask for and in whether they pass fields; they meet in fnGridRowStatement, which has readRow
 * collect the row's values and keys and then picks the parts that kind needs. Reading a cell means
 * moving the grid's current row and column, so the grid passed in is shared state that each call
 * changes. The SQL builders only return text, while the two existence checks run their query on
 * the shared connection.
 */
#include "data/binding/grid_save_sql.h"

#include <algorithm>

#include "controls/grid/grid.h"
#include "data/feedback.h"
#include "data/binding/form_save.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace data {

namespace {

// The pieces of one grid row, read once.
struct RowPieces {
    // Every non-display grid column, keys included, plus the form's keys and, with allFields, its
    // writable fields; no grid column repeats a name already listed.
    std::vector<WrittenColumn> inserted;
    // Writable columns only, so an update or clear never assigns to a key column.
    std::vector<WrittenColumn> assigned;
    std::vector<KeyTerm> keys;
};

bool isKey(int flags) { return fnHasFlag(flags, FLD_KEY); }
bool isDisplay(int flags) { return fnHasFlag(flags, FLD_DISPLAY); }
bool isWritable(int flags) { return !isKey(flags) && !isDisplay(flags); }

// Reads the current cell, so Row and Col must be set first. The check box and number tests come
// before the blank test, so neither kind is ever written as null.
SqlValue cellValue(Spread& grid, bool gridOnly)
{
    const int type = grid.CellType();
    const QString text = grid.Text();
    if (type == ss::CellTypeCheckBox)
        return SqlValue::quoted(grid.Value());
    if (type == ss::CellTypeFloat)
        return fnTrim(text).isEmpty() ? SqlValue::number(QStringLiteral("0")) : SqlValue::number(grid.Value());
    if (fnTrim(text).isEmpty())
        return SqlValue::null();
    // With text "  ab  ", a grid of its own writes "  ab" and a record's grid writes "ab  ".
    return SqlValue::quoted(gridOnly ? fnRTrim(text) : fnLTrim(text));
}

// The value a key is matched by, not written with: text is taken untrimmed, and a blank cell gives
// an empty quoted string where cellValue gives null.
SqlValue cellComparison(Spread& grid, bool bareCheckBox)
{
    const int type = grid.CellType();
    if (type == ss::CellTypeCheckBox)
        return bareCheckBox ? SqlValue::number(grid.Value()) : SqlValue::quoted(grid.Value());
    if (type == ss::CellTypeFloat)
        return SqlValue::number(grid.Value());
    return SqlValue::quoted(grid.Text());
}

// A null `fields` means a grid of its own. Form fields are read before grid columns, and that
// order decides which value an insert keeps when both give the same name.
RowPieces readRow(const std::vector<FieldControlInfo>* fields, const std::vector<GridColumnInfo>& columns,
                  Spread& grid, int row, bool allFields, bool bareCheckBoxKeys)
{
    RowPieces p;
    if (fields) {
        for (const FieldControlInfo& f : *fields) {
            const bool key = isKey(f.Flags);
            if (!isDisplay(f.Flags) && (key || allFields))
                p.inserted.push_back({f.FieldName, fnFieldValue(f)});
            if (allFields && isWritable(f.Flags))
                p.assigned.push_back({f.FieldName, fnFieldValue(f)});
            // Tested apart from the display flag: a display-only key is left out of the insert but
            // still helps find the record.
            if (key)
                p.keys.push_back({f.FieldName, fnFieldComparison(f)});
        }
    }
    const bool gridOnly = fields == nullptr;
    // With block mode off, Row and Col address one cell. They are not put back afterwards, so a
    // caller that relies on them must set them again.
    grid.BlockMode = false;
    grid.Row = row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const GridColumnInfo& c = columns[i];
        // Descriptor 0 belongs to grid column 1, because column 0 holds the row's flag.
        grid.Col = int(i) + 1;
        if (!isDisplay(c.Flags)) {
            const SqlValue v = cellValue(grid, gridOnly);
            // A column the screen's fields already give (a key shown in the grid too) is named
            // once: an insert may not name a column twice.
            const bool named = std::any_of(p.inserted.begin(), p.inserted.end(), [&](const WrittenColumn& w) {
                return w.name.compare(c.ColName, Qt::CaseInsensitive) == 0;
            });
            // With form key CODE and grid column code, the insert holds CODE once with the form's
            // value, while `keys` receives both terms.
            if (!named) p.inserted.push_back({c.ColName, v});
            if (isWritable(c.Flags))
                p.assigned.push_back({c.ColName, v});
        }
        if (isKey(c.Flags))
            p.keys.push_back({c.ColName, cellComparison(grid, bareCheckBoxKeys)});
    }
    return p;
}

// A look that could not run counts as found: the callers then refuse to insert over it.
bool exists(const Statement& query) { return fnRowFound(fnSharedConnection(), query).value_or(true); }

} // namespace

Statement fnGridRowStatement(StatementKind kind, const QString& table, const std::vector<FieldControlInfo>* fields,
                             const std::vector<GridColumnInfo>& columns, Spread& grid, int row, bool allFields)
{
    // Only the grid-only delete compares a check-box key without quotes.
    const bool bareCheckBoxKeys = kind == StatementKind::Delete && fields == nullptr;
    RowPieces p = readRow(fields, columns, grid, row, allFields, bareCheckBoxKeys);
    switch (kind) {
    case StatementKind::Insert: return {Statement::Insert, table, std::move(p.inserted), {}};
    case StatementKind::Update: return {Statement::Update, table, std::move(p.assigned), std::move(p.keys)};
    // A clear is an update over the same columns and keys, with the cell values just read replaced
    // by nulls.
    case StatementKind::Clear: return {Statement::Update, table, fnNulled(std::move(p.assigned)), std::move(p.keys)};
    case StatementKind::Delete: return {Statement::Delete, table, {}, std::move(p.keys)};
    case StatementKind::InsertIfMissing:
        return {Statement::InsertIfMissing, table, std::move(p.inserted), std::move(p.keys)};
    case StatementKind::Exists: break;
    }
    return {Statement::Exists, table, {}, std::move(p.keys)};
}

std::vector<KeyTerm> fnGridRowKeys(const std::vector<FieldControlInfo>* fields,
                                   const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    // Passes the same check-box choice as a delete does, so these terms equal those of the delete
    // statement; allFields has no effect on keys.
    return readRow(fields, columns, grid, row, false, fields == nullptr).keys;
}

} // namespace data

using data::StatementKind;

QString fnGridRowInsertSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields)
{
    // Only 1 turns allFields on; any other number writes just the form's key fields.
    return data::fnGridRowStatement(StatementKind::Insert, table, &fields, columns, grid, row, allFields == 1).sql();
}

QString fnGridRowUpdateSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields)
{
    return data::fnGridRowStatement(StatementKind::Update, table, &fields, columns, grid, row, allFields == 1).sql();
}

QString fnGridRowDeleteSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::fnGridRowStatement(StatementKind::Delete, table, &fields, columns, grid, row, false).sql();
}

QString fnGridRowClearSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                          const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields)
{
    return data::fnGridRowStatement(StatementKind::Clear, table, &fields, columns, grid, row, allFields == 1).sql();
}

bool fnGridRowExists(const QString& table, const std::vector<FieldControlInfo>& fields,
                     const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::exists(data::fnGridRowStatement(StatementKind::Exists, table, &fields, columns, grid, row, false));
}

QString fnGridOnlyInsertSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::fnGridRowStatement(StatementKind::Insert, table, nullptr, columns, grid, row, false).sql();
}

QString fnGridOnlyUpdateSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::fnGridRowStatement(StatementKind::Update, table, nullptr, columns, grid, row, false).sql();
}

QString fnGridOnlyDeleteSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    // Here a ticked check-box key with value 1 is compared as a bare 1; the update, clear and
    // existence check of the same grid compare it quoted.
    return data::fnGridRowStatement(StatementKind::Delete, table, nullptr, columns, grid, row, false).sql();
}

QString fnGridOnlyClearSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::fnGridRowStatement(StatementKind::Clear, table, nullptr, columns, grid, row, false).sql();
}

bool fnGridOnlyRowExists(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row)
{
    return data::exists(data::fnGridRowStatement(StatementKind::Exists, table, nullptr, columns, grid, row, false));
}
