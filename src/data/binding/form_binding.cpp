/*
 * Moves values between a result row, the bound controls of a form and the cells of a grid, guided
 * by the flags in the descriptor arrays. Filling and clearing a form both dispatch on the
 * control's kind, then set the key fields' enabling and mark the screen clean. The check and
 * row-state routines read the same flags before a save. The arrays are tied to results and grids
 * by position alone, so a query's field order must follow the order of the descriptors.
 */
#include "data/binding/form_binding.h"

#include <cmath>
#include <stdexcept>

#include "app/shell/error_box.h"
#include "app/screen.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/focus.h"
#include "controls/grid/grid.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/mask_box.h"
#include "controls/widget_props.h"
#include "data/binding/bound_controls.h"
#include "data/binding/fills.h"
#include "db/db_session.h"

#include <QApplication>

namespace {

// The text of a masked box set or emptied as a whole, without the mask getting in the way.
void setMaskedText(MaskEdBox& box, const QString& text)
{
    // The mask is held aside and put back last, so the box has its format again for the next
    // entry.
    const QString mask = box.Mask();
    box.setMask(QString());
    box.setText(text);
    box.setMask(mask);
}

// Only a number that rounds to 1 checks the box: "1.4" does, while "2" and "-1" leave it
// unchecked. An empty field counts as 0. `loaded` receives the normalised "0" or "1", not the
// field's own text.
void fillCheckBox(CheckBox& box, const QString& field, QString& loaded)
{
    bool ok = true;
    const QString text = field.isEmpty() ? QStringLiteral("0") : field;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok) {
        sbErrorBox(fnTypeMismatchText());
        box.setValue(0);
        loaded = QStringLiteral("0");
        return;
    }
    const long rounded = std::lround(number);
    const int value = rounded == 1 ? 1 : 0;
    box.setValue(value);
    loaded = QString::number(value);
}

// Commas are dropped before the conversion, so "1,234.5" is read as 1234.5, and an empty field
// gives 0. `loaded` is read back from the box, so it holds the number as the box writes it rather
// than as the result gave it.
void fillNumberBox(cFloat& box, const QString& field, QString& loaded)
{
    bool ok = true;
    const double value = field.isEmpty() ? 0.0 : QString(field).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    if (ok)
        box.setValue(value);
    else
        sbErrorBox(fnTypeMismatchText());
    loaded = box.Text();
}

// Climbs through the parents because the focus may sit on a child widget of the grid, such as a
// cell's editor. A null widget is outside.
bool insideGrid(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const Spread*>(w))
            return true;
    return false;
}

// What the form shows now was read or cleared by the program: nothing of it is unsaved.
void markFormClean(const std::vector<FieldControlInfo>& fields)
{
    // One screen holds the whole array, so the first control that leads to a screen is enough.
    for (const FieldControlInfo& f : fields)
        if (Screen* screen = Screen::of(f.Ctrl)) {
            screen->sbForm_MarkClean();
            return;
        }
}

} // namespace

void sbForm_Clear(std::vector<FieldControlInfo>& fields)
{
    for (FieldControlInfo& f : fields) {
        // Done before the control is looked at, so a field without one also drops the image of the
        // previous record.
        f.Read.clear();
        if (!f.Ctrl)
            continue;
        switch (data::controlKind(f.Ctrl)) {
        case data::ControlKind::ComboBox: static_cast<ComboBox*>(f.Ctrl)->setListIndex(-1); break;
        case data::ControlKind::CheckBox: static_cast<CheckBox*>(f.Ctrl)->setValue(0); break;
        case data::ControlKind::Number: static_cast<cFloat*>(f.Ctrl)->setValue(0); break;
        case data::ControlKind::Masked: setMaskedText(*static_cast<MaskEdBox*>(f.Ctrl), QString()); break;
        case data::ControlKind::Text: data::sbControlSetText(f.Ctrl, QString()); break;
        }
    }
    sbForm_EnableByFlag(fields, true);
    // Comes last, so that the changes made to the controls above are covered by the mark as well.
    markFormClean(fields);
}

void sbForm_FillFromResult(db::DbSession& result, std::vector<FieldControlInfo>& fields)
{
    if (result.RecordCount() == 0)
        return;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        FieldControlInfo& f = fields[i];
        const QString field = result.GData(int(i));
        // The image takes the raw field, before a check box rounds it or a number box reformats
        // it, because saves compare it with the stored row. A field without a control keeps its
        // image too and still uses up its position in the result.
        f.Read.take(field);
        if (!f.Ctrl)
            continue;
        switch (data::controlKind(f.Ctrl)) {
        case data::ControlKind::ComboBox:
            // sbCombo_SelectText trims the items but not the text it is given, so a padded value
            // such as "A01  " has to be trimmed here to match.
            sbCombo_SelectText(*static_cast<ComboBox*>(f.Ctrl), field.trimmed());
            f.LoadedValue = field;
            break;
        case data::ControlKind::CheckBox: fillCheckBox(*static_cast<CheckBox*>(f.Ctrl), field, f.LoadedValue); break;
        case data::ControlKind::Number: fillNumberBox(*static_cast<cFloat*>(f.Ctrl), field, f.LoadedValue); break;
        case data::ControlKind::Masked:
            setMaskedText(*static_cast<MaskEdBox*>(f.Ctrl), field);
            f.LoadedValue = field;
            break;
        case data::ControlKind::Text:
            data::sbControlSetText(f.Ctrl, field);
            f.LoadedValue = field;
            break;
        }
    }
    sbForm_EnableByFlag(fields, false);
    markFormClean(fields);
}

void sbForm_EnableByFlag(std::vector<FieldControlInfo>& fields, bool enable)
{
    for (FieldControlInfo& f : fields) {
        if (!fnHasFlag(f.Flags, FLD_KEY))
            continue;
        if (f.Ctrl)
            f.Ctrl->setEnabled(enable);
        if (f.Linked)
            f.Linked->setEnabled(enable);
    }
}

namespace {
bool isComboColumn(Spread& grid, int col)
{
    grid.BlockMode = false;
    grid.Col = col;
    return grid.CellType() == ss::CellTypeComboBox;
}
} // namespace

void sbSS_ColLockByFlag(Spread& grid, const std::vector<GridColumnInfo>& columns)
{
    // A grid declared without columns takes its result as it comes: nothing to lock by.
    if (columns.empty())
        return;
    const int maxCols = grid.MaxCols();
    // Turns a missing descriptor into an exception instead of a read past the array. Columns
    // handled before the throw keep the locking they were given.
    auto descriptor = [&](int index) -> const GridColumnInfo& {
        if (index < 0 || std::size_t(index) >= columns.size())
            throw std::out_of_range("grid column " + std::to_string(index + 1) + " has no column descriptor");
        return columns[std::size_t(index)];
    };
    for (int c = 1; c <= maxCols; ++c) {
        grid.BlockMode = false;
        grid.Col = c;
        const bool combo = grid.CellType() == ss::CellTypeComboBox;
        // Index c - 1 is the column's own record and index c that of the next column. With a combo
        // in column 3, the record of column 4 decides, and the loop goes on at column 5.
        const GridColumnInfo& deciding = descriptor(combo ? c : c - 1);
        // Tested before the display flag, so a column with both (4 + 32 = 36) is locked, while a
        // plain display column falls through both branches.
        if (fnHasFlag(deciding.Flags, FLD_KEY) || fnHasFlag(deciding.Flags, FLD_LOCKED)) {
            sbSSColLockData(grid, c);
            // A code list and the name list after it pick one value: the clerk picks by either,
            // so a locked pair locks both, or a stored row's key could be picked again by name.
            if (combo && c < maxCols && isComboColumn(grid, c + 1))
                sbSSColLockData(grid, c + 1);
        } else if (!fnHasFlag(deciding.Flags, FLD_DISPLAY))
            sbSSColUnlock(grid, c);
        if (combo)
            ++c;
    }
}

int fnCheckRequired(const std::vector<FieldControlInfo>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldControlInfo& f = fields[i];
        // A check box has a value in either state, so it cannot be missing.
        if (!fnHasFlag(f.Flags, FLD_KEY) || (f.Ctrl && data::controlKind(f.Ctrl) == data::ControlKind::CheckBox))
            continue;
        // A key without a control can supply no value and is reported like an empty one. The text
        // is not trimmed here, so a single blank passes.
        if (!f.Ctrl || data::fnControlText(f.Ctrl).isEmpty())
            return int(i);
    }
    return -1;
}

// Counts the empty keys and the filled writable cells. With two keys, one empty gives 2; both
// empty gives 1 if nothing else is filled, and 2 if some other cell is. Display columns are not
// counted, since the clerk does not enter them.
int fnGridRowState(Spread& grid, const std::vector<GridColumnInfo>& columns, int row)
{
    int keys = 0, emptyKeys = 0, filled = 0;
    for (const GridColumnInfo& c : columns)
        if (fnHasFlag(c.Flags, FLD_KEY))
            ++keys;
    grid.BlockMode = false;
    grid.Row = row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int flags = columns[i].Flags;
        grid.Col = int(i) + 1;
        if (fnHasFlag(flags, FLD_KEY)) {
            if (grid.Text().trimmed().isEmpty())
                ++emptyKeys;
        } else if (!fnHasFlag(flags, FLD_DISPLAY)) {
            // An unchecked box counts as empty; otherwise a row nobody touched would not be
            // recognised as empty.
            const bool hasValue = grid.CellType() == ss::CellTypeCheckBox ? grid.Value() == QLatin1String("1")
                                                                          : !grid.Text().trimmed().isEmpty();
            if (hasValue)
                ++filled;
        }
    }
    // Also the answer when no column is a key: such rows are never passed over or refused.
    if (emptyKeys == 0)
        return 0;
    return emptyKeys == keys && filled == 0 ? 1 : 2;
}

// The first row in which all keys match wins; without a match the active cell stays where it was.
// An empty key list matches row 1 at once.
void sbSS_RowToForm(const std::vector<RowMatchKey>& keys, const std::vector<FieldControlInfo>& fields, Spread& grid)
{
    const int rows = grid.MaxRows();
    grid.BlockMode = false;
    for (int r = 1; r <= rows; ++r) {
        grid.Row = r;
        std::size_t matches = 0;
        for (const RowMatchKey& k : keys) {
            grid.Col = k.GridCol;
            const QString cell = (grid.CellType() == ss::CellTypeFloat ? grid.Value() : grid.Text()).trimmed();
            // A key whose index lies outside the form's fields never matches, so no row is chosen
            // with it.
            const bool known = k.FieldIndex >= 0 && std::size_t(k.FieldIndex) < fields.size();
            if (known && cell == data::fnControlText(fields[std::size_t(k.FieldIndex)].Ctrl).trimmed())
                ++matches;
        }
        if (matches == keys.size()) {
            grid.Row = r;
            // Col still stands on the last key's column, so the active cell lands there.
            grid.setAction(ss::ActionActiveCell);
            return;
        }
    }
}

void sbControl_SetByTag(const std::vector<OptionButton*>& options, controls::LineBox& textBox, std::optional<int> index)
{
    if (index) {
        // `at` throws std::out_of_range for an index outside the group.
        textBox.setText(controls::Tag(options.at(std::size_t(*index))));
        return;
    }
    for (OptionButton* option : options) {
        if (controls::Tag(option) == textBox.Text()) {
            option->setValue(true);
            return;
        }
    }
    if (!options.empty())
        options.front()->setValue(true);
}

void sbEnterToTab(int& keyAscii, QWidget* form)
{
    if (keyAscii != 13)
        return;
    // Without a form, the focus widget of the whole application is taken.
    QWidget* active = form ? form->focusWidget() : QApplication::focusWidget();
    // Inside a grid the key is left unchanged, so the grid can handle Enter itself.
    if (insideGrid(active))
        return;
    keyAscii = 0;
    controls::sendTab(active);
}
