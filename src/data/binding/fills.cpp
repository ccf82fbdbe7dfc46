#include "data/binding/fills.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "data/feedback.h"
#include "data/binding/form_binding.h"
#include "db/db_session.h"

namespace {

void setColumnList(Spread& grid, int col, const QString& list)
{
    grid.Col = col;
    grid.Col2 = col;
    grid.Row = 1;
    grid.Row2 = -1;
    grid.BlockMode = true;
    grid.setTypeComboBoxList(list);
    grid.BlockMode = false;
}

bool isCombo(Spread& grid, int col, int row)
{
    grid.BlockMode = false;
    grid.Col = col;
    grid.Row = row;
    return grid.CellType() == ss::CellTypeComboBox;
}

// A combo column shows the item that the column after it has chosen (the pair of a code column
// and its name column).
void copyComboChoices(Spread& grid, int row, int maxCols)
{
    for (int k = 0; k <= maxCols - 1; ++k) {
        if (!isCombo(grid, k + 1, row))
            continue;
        if (k + 2 <= maxCols) {
            grid.Col = k + 2;
            const int choice = grid.TypeComboBoxCurSel();
            grid.Col = k + 1;
            grid.setTypeComboBoxCurSel(choice);
        }
        ++k; // the partner column is not examined itself
    }
}

// A combo cell shows the list item in which its field's value occurs, from the occurrence on.
void translateComboCodes(Spread& grid, int row, const std::vector<std::pair<int, QString>>& comboFields)
{
    for (const auto& [k, value] : comboFields) {
        if (value.isEmpty() || !isCombo(grid, k + 1, row))
            continue;
        const QString list = grid.TypeComboBoxList();
        const qsizetype p = list.indexOf(value);
        if (p < 0)
            continue;
        const qsizetype tab = list.indexOf(QLatin1Char('\t'), p);
        grid.setText(tab < 0 ? list.mid(p) : list.mid(p, tab - p));
    }
}

// Each filled row keeps what it read, for the saves' comparison with the stored row: the
// result is read again from its first row (it is read whole) and left at its end.
void keepImages(db::DbSession& result, Spread& grid, int rows)
{
    result.MoveFirst();
    const int fields = result.FieldCount();
    for (int r = 1; r <= rows && !result.EOF(); ++r, result.MoveNext()) {
        std::vector<QString> read;
        read.reserve(std::size_t(fields));
        for (int k = 0; k < fields; ++k) read.push_back(result.GData(k));
        grid.keepRowImage(r, std::move(read));
    }
    while (!result.EOF()) result.MoveNext();
}

enum class ComboPass { CopyChoice, TranslateCode };

void fillFromResult(db::DbSession& result, Spread& grid, const std::vector<GridColumnInfo>& columns, ComboPass pass)
{
    if (result.RecordCount() == 0) {
        sbSSClear(grid, 1, 1);
        sbSSClearAll(grid);
        return;
    }
    if (auto* own = dynamic_cast<sSpread*>(&grid)) {
        const int rows = pass == ComboPass::CopyChoice ? own->sbDataSSFill2(result) : own->sbDataSSFill(result);
        keepImages(result, grid, rows);
        sbSSClearAll(grid);
        try {
            sbSS_ColLockByFlag(grid, columns);
        } catch (const std::exception& e) {
            sbErrorBox(fnTrappedText(e));
        }
        return;
    }

    grid.setMaxRows(result.RecordCount());
    sbSSClear(grid, 0, grid.DataRowCnt());
    const int maxCols = grid.MaxCols();
    // The combo columns whose values the second pass needs, by field index: a column counts when
    // any of the rows to fill holds a combo cell in it (a cell's kind may be its own, not its
    // column's); the pass itself looks at each row's cell again.
    std::vector<int> comboCols;
    if (pass == ComboPass::TranslateCode)
        for (int k = 0; k < maxCols; ++k)
            for (int r = 1; r <= grid.MaxRows(); ++r)
                if (isCombo(grid, k + 1, r)) {
                    comboCols.push_back(k);
                    break;
                }
    std::vector<std::vector<std::pair<int, QString>>> comboValues;

    // Every field goes, past the last column too: the rows keep them all as their images.
    const int fields = result.FieldCount();
    const int rows = grid.FillRows(1, -1, [&](std::vector<QString>& out) {
        if (result.EOF())
            return false;
        out.resize(std::size_t(fields));
        for (int k = 0; k < fields; ++k)
            out[std::size_t(k)] = result.GData(k);
        if (!comboCols.empty()) {
            auto& values = comboValues.emplace_back();
            for (int k : comboCols)
                values.emplace_back(k, result.GData(k));
        }
        result.MoveNext();
        return true;
    }, true);
    for (int r = 1; r <= rows; ++r) {
        if (pass == ComboPass::CopyChoice)
            copyComboChoices(grid, r, maxCols);
        else if (!comboValues.empty())
            translateComboCodes(grid, r, comboValues[std::size_t(r - 1)]);
    }
    sbSSClearAll(grid);
    grid.setMaxRows(rows);
}

} // namespace

namespace {

// A list whose statement failed is told, not shown as a list with nothing to choose: the clerk
// would take the empty list for the database's answer.
bool fillStatementRan(db::DbSession& s, bool ran)
{
    if (!ran) sbErrorBox(s.ErrorText());
    return ran;
}

// `first`, then field 0 of every row of the session's result when it opened; nothing chosen.
void comboFromResult(ComboBox& box, db::DbSession& s, bool ran, const QString& first)
{
    box.Clear();
    box.AddItem(first);
    if (fillStatementRan(s, ran))
        for (; !s.EOF(); s.MoveNext())
            box.AddItem(s.GData(0));
    box.setListIndex(-1);
}

} // namespace

void sbCombo_Fill(ComboBox& box, const QString& sql, const QString& first)
{
    db::DbSession s(data::fnSharedConnection());
    comboFromResult(box, s, s.OpenResult(sql, 1, 3), first);
}

void sbCombo_Fill(ComboBox& box, const QString& sql, const std::vector<db::Value>& params, const QString& first)
{
    db::DbSession s(data::fnSharedConnection());
    comboFromResult(box, s, s.OpenResult(sql, params), first);
}

void sbCombo_FillPair(ComboBox& codeBox, ComboBox& nameBox, const QString& sql)
{
    db::DbSession s(data::fnSharedConnection());
    const bool ran = s.OpenResult(sql, 1, 3);
    codeBox.Clear();
    nameBox.Clear();
    if (fillStatementRan(s, ran))
        for (; !s.EOF(); s.MoveNext()) {
            nameBox.AddItem(s.GData(1));
            codeBox.AddItem(s.GData(0));
        }
    codeBox.setListIndex(-1);
    nameBox.setListIndex(-1);
}

void sbCombo_FillGubun(ComboBox& box)
{
    for (const char* level : {"거래처", "업체", "사업본부", "사업부", "팀", "S/#세부"})
        box.AddItem(QString::fromUtf8(level));
    box.setListIndex(5);
}

void sbCombo_SelectText(ComboBox& box, const QString& text)
{
    for (int i = 0; i < box.ListCount(); ++i) {
        box.setListIndex(i);
        if (box.Text().trimmed() == text)
            return;
    }
    box.setListIndex(-1);
}

void sbCombo_ShowStoredCodes(const std::vector<StoredCodeChoice>& choices, StoredCodesAdded& added)
{
    for (const StoredCodeChoice& c : choices) {
        const QString code = c.code.trimmed();
        sbCombo_SelectText(*c.codes, code);
        if (c.codes->ListIndex() < 0 && !code.isEmpty()) {
            c.codes->AddItem(code);
            c.names->AddItem(c.name.trimmed());
            added.emplace_back(c.codes, c.names);
            c.codes->setListIndex(c.codes->ListCount() - 1);
        }
        c.names->setListIndex(c.codes->ListIndex());
    }
}

void sbCombo_DropStoredCodes(StoredCodesAdded& added)
{
    for (auto [codes, names] : added) {
        const int last = codes->ListCount() - 1;
        codes->RemoveItem(last);
        names->RemoveItem(last);
    }
    added.clear();
}

void sbSSComboList(Spread& grid, int col, QString& listOrSql, db::DbSession* db)
{
    if (db) {
        fillStatementRan(*db, db->OpenResult(listOrSql, 1, 3));
        listOrSql.clear();
        for (; !db->EOF(); db->MoveNext())
            listOrSql += db->GData(0).trimmed() + QLatin1Char('\t');
        db->MClose();
    }
    setColumnList(grid, col, listOrSql);
}

void sbSSComboList2(Spread& grid, int col, QString& list1OrSql, QString& list2, db::DbSession* db)
{
    if (db) {
        fillStatementRan(*db, db->OpenResult(list1OrSql, 1, 3));
        list1OrSql.clear();
        list2.clear();
        for (; !db->EOF(); db->MoveNext()) {
            list1OrSql += db->GData(0).trimmed() + QLatin1Char('\t');
            list2 += db->GData(1).trimmed() + QLatin1Char('\t');
        }
        db->MClose();
    }
    setColumnList(grid, col, list1OrSql);
    setColumnList(grid, col + 1, list2);
}

void sbSS_FillFromResult(db::DbSession& result, Spread& grid, const std::vector<GridColumnInfo>& columns)
{
    fillFromResult(result, grid, columns, ComboPass::CopyChoice);
}

void sbSS_FillFromResult2(db::DbSession& result, Spread& grid, const std::vector<GridColumnInfo>& columns)
{
    fillFromResult(result, grid, columns, ComboPass::TranslateCode);
}

void sbSS_RowFromResult(db::DbSession& result, Spread& grid, int row, const std::vector<LookupResultColumn>& columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        sbSSSetText(grid, columns[i].GridCol, row, result.GData(int(i)));
}
