/*
 * Fills the lists in which a screen describes its bound fields, grid columns and lookup columns.
 * Each adder writes the record at the caller's counter and then raises the counter, so entries are
 * declared in order and the counter ends as their number. The field and grid adders also set up
 * the widgets during the call: tags, colours, input watching, cell types.
 */
#include "data/binding/descriptors.h"

#include "app/shell/error_box.h"
#include "app/screen.h"
#include "controls/colors.h"
#include "controls/grid/grid.h"
#include "controls/widget_props.h"
#include "data/sql_text.h"

namespace {

// The counters are 16-bit on every screen; one that would pass 32767 stays there.
void raiseCounter(int& counter)
{
    if (counter >= 32767) {
        sbErrorBox(fnOverflowText());
        return;
    }
    ++counter;
}

// Cuts or grows the list so that the counter's record is the last: declaring again from counter 0
// on a list of 12 leaves one record and drops the old tail. The reference holds only until the
// next resize.
template <class Record>
Record& recordAt(std::vector<Record>& records, int counter)
{
    records.resize(std::size_t(std::max(counter, 0)) + 1);
    return records.back();
}

} // namespace

// Every bit of the mask must be set: flags 6 has 2, but not 3. Without the test for bit > 0, a
// mask of 0 would match any flags.
bool fnHasFlag(int flags, int bit) { return flags >= 0 && bit > 0 && (flags & bit) == bit; }

void sbForm_AddField(std::vector<FieldControlInfo>& fields, QWidget* ctrl, const QString& fieldName, int flags,
                     int& counter, const QString& exprText, QWidget* linked)
{
    FieldControlInfo& f = recordAt(fields, counter);
    // The record may be left from an earlier declaration, so it is cleared first.
    f = FieldControlInfo{};
    f.Ctrl = ctrl;
    f.FieldName = fieldName;
    f.Flags = flags;
    f.ExprText = exprText;
    f.Linked = linked;
    // The tag is the field's index in the list, so it has to be set before the counter is raised.
    if (ctrl)
        controls::setTag(ctrl, QString::number(counter));
    // A bound control is part of the screen's record: typing into it is unsaved input.
    if (Screen* screen = Screen::of(ctrl)) {
        screen->watchInput(ctrl);
        if (linked) screen->watchInput(linked);
    }
    if (fnHasFlag(flags, FLD_DISPLAY)) {
        if (ctrl)
            controls::setBackColor(ctrl, controls::kDisplayColor);
        if (linked)
            controls::setBackColor(linked, controls::kDisplayColor);
    }
    raiseCounter(counter);
}

void sbSS_AddColumn(std::vector<GridColumnInfo>& columns, Spread& grid, const QString& colName, const QString& header,
                    const QString& kind, const QString& format, int width, int length, int decimals, int flags,
                    int& counter, const QString& colExpr)
{
    recordAt(columns, counter) = GridColumnInfo{colName, flags, colExpr};
    raiseCounter(counter);
    // Grid columns count from 1 and the list from 0, so the raised counter is the column: the
    // first call fills record 0 and sets up column 1.
    const int col = counter;
    if (grid.MaxCols() < col)
        grid.setMaxCols(col);

    grid.BlockMode = false;
    grid.Col = col;
    grid.Row = 0;
    // The blanks at the header's ends go, as the screens wrote them around the captions; a tab or
    // a line break the screen put there stays part of the header it declared.
    grid.setText(data::fnTrim(header));
    int shownWidth = width;
    sbSSColHide(grid, col, 0, shownWidth);

    if (kind == QLatin1String("F"))
        sbSSCellFloatType(grid, col, format, length, decimals);
    else if (kind == QLatin1String("D"))
        sbSSCellDateType(grid, col);
    else if (kind == QLatin1String("M"))
        sbSSCellComboType(grid, col);
    else if (kind == QLatin1String("H"))
        sbSSCellCheckType(grid, col);
    else if (kind == QLatin1String("S"))
        sbSSCellMaskType(grid, col, format);
    else if (kind == QLatin1String("B"))
        sbSSCellButtonType(grid, col, format);

    grid.BlockMode = false;
    grid.Col = col;
    grid.Row = 1;
    // The length applies only if the column is still an edit cell after its kind was set, hence
    // the look at row 1 here.
    if (length != 0 && grid.CellType() == ss::CellTypeEdit)
        sbSSCellEditType(grid, col, length);

    if (fnHasFlag(flags, FLD_HIDDEN))
        sbSSColHidden(grid, col);
    // The property index counts from 0, like the list.
    if (auto* own = dynamic_cast<sSpread*>(&grid))
        own->SetFieldProperty(col - 1, flags);
}

void sbDic_AddDef(std::vector<LookupColumnDef>& defs, const QString& fieldExpr, const QString& typeLetter,
                  const QString& caption, int width, int decimals, int& counter, QWidget* target, int orderNo,
                  const QString& secondExpr, bool returnFlag)
{
    LookupColumnDef& d = recordAt(defs, counter);
    d = LookupColumnDef{target, fieldExpr, typeLetter, caption, width, decimals, returnFlag, secondExpr, orderNo};
    raiseCounter(counter);
}

void sbDic_AddDef2(std::vector<GridLookupColumnDef>& defs, const QString& fieldExpr, const QString& typeLetter,
                   const QString& caption, int width, int decimals, int& counter, int targetCol, int orderNo,
                   const QString& secondExpr, bool returnFlag)
{
    // Asked before recordAt, which would make the record exist.
    const bool existing = counter >= 0 && std::size_t(counter) < defs.size();
    GridLookupColumnDef& d = recordAt(defs, counter);
    if (!existing)
        d = GridLookupColumnDef{};
    d.FieldExpr = fieldExpr;
    d.TypeLetter = typeLetter;
    d.HeaderText = caption;
    d.DisplayWidth = width;
    d.Decimals = decimals;
    // Target column 0 means none given: an existing record then keeps its TargetCol and
    // ReturnFlag, and the returnFlag passed in is ignored. With three records, counter 1 and
    // target 0, the second gets new texts but its old target.
    if (targetCol != 0) {
        d.TargetCol = targetCol;
        d.ReturnFlag = returnFlag;
    }
    d.SecondExpr = secondExpr;
    d.OrderNo = orderNo;
    raiseCounter(counter);
}

void sbDic_AddColumn(std::vector<LookupResultColumn>& columns, int gridCol, const QString& fieldName, int& counter,
                     int position, const QString& text)
{
    recordAt(columns, counter) = LookupResultColumn{gridCol, data::fnTrim(fieldName), position, data::fnTrim(text)};
    raiseCounter(counter);
}
