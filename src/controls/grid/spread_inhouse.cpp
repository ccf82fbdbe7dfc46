/*
 * Adds row states, a row toolbar and column set-up helpers to the spreadsheet grid. Buttons and
 * keys lead to AddRow, InsertRow and MarkRowsDeleted, which commit open editors, change the rows,
 * write the state letter into column 0 and fire their callback last, so that a handler finds the
 * work done. The overridden hooks gridKey, userChangedRow and enterOnLastRow tie this to the base
 * grid's input handling. The sbSSCell helpers apply settings with the cursor set on a block.
 */
#include "controls/grid/spread_inhouse.h"

#include <cmath>

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/keycodes.h"

using controls::fire;

namespace {

const QString kAdded = QStringLiteral("I");
const QString kUpdated = QStringLiteral("U");
const QString kDeleted = QStringLiteral("D");

} // namespace

sSpread::sSpread(QWidget* parent) : Spread(parent)
{
    toolbar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(0, 1, 0, 1);
    bar->setSpacing(2);
    bar->addStretch();
    insButton_ = new QToolButton(toolbar_);
    insButton_->setText(QStringLiteral("행 추가"));
    delButton_ = new QToolButton(toolbar_);
    delButton_->setText(QStringLiteral("행 삭제"));
    bar->addWidget(insButton_);
    bar->addWidget(delButton_);
    // The cast is unchecked: the base constructor must have installed a QVBoxLayout, to whose end
    // the toolbar goes.
    static_cast<QVBoxLayout*>(layout())->addWidget(toolbar_);
    // The button takes no focus of its own: the grid takes it, so that what the user types next
    // goes into the new row, not into the box or the other grid the user stood in before.
    connect(insButton_, &QToolButton::clicked, this, [this] {
        AddRow();
        QWidget* focus = QApplication::focusWidget();
        // Looked at after AddRow, so a cell editor holding the focus by then keeps it. The toolbar
        // is also a descendant of the grid and has to be excluded by hand.
        const bool inCells = focus == this || (focus && isAncestorOf(focus) && !toolbar_->isAncestorOf(focus));
        if (!inCells) setFocus(Qt::OtherFocusReason);
    });
    connect(delButton_, &QToolButton::clicked, this, [this] { MarkRowsDeleted(); });
    setEditEnterAction(ss::EnterActionDown);
    setProcessTab(true);
}

bool sSpread::InsButton_Enabled() const { return insButton_->isEnabled(); }
void sSpread::setInsButton_Enabled(bool on) { insButton_->setEnabled(on); }
bool sSpread::DelButton_Enabled() const { return delButton_->isEnabled(); }
void sSpread::setDelButton_Enabled(bool on) { delButton_->setEnabled(on); }
// isVisible would also answer false while the window itself is not shown; isHidden tells just the
// toolbar's own setting.
bool sSpread::ToolBarVisible() const { return !toolbar_->isHidden(); }
void sSpread::setToolBarVisible(bool on) { toolbar_->setVisible(on); }

// Locked and hidden columns are passed over; when none is left, the active column serves.
int sSpread::firstEditableCol(int row) const
{
    for (int c = 1; c <= MaxCols(); ++c)
        if (!model().column(c).hidden && !isLockedCell(c, row))
            return c;
    return ActiveCol();
}

void sSpread::AddRow()
{
    commitEditors();
    setMaxRows(MaxRows() + 1);
    const int row = MaxRows();
    writeCell(0, row, kAdded, false);
    moveActive(firstEditableCol(row), row, true);
    fire(RowAdded);
}

void sSpread::InsertRow()
{
    commitEditors();
    const int row = MaxRows() == 0 ? 1 : ActiveRow();
    // InsertRows keeps the row count and drops rows off the end, so the grid first grows by one
    // blank row to lose. With 5 rows and row 3 active, it grows to 6, and the old rows 3 to 5 end
    // up as 4 to 6.
    setMaxRows(MaxRows() + 1);
    InsertRows(row, 1);
    writeCell(0, row, kAdded, false);
    moveActive(ActiveCol(), row, true);
    fire(RowAdded);
}

// The rows stay in the grid and just their letter changes; an "I" row becomes "D" as well.
void sSpread::MarkRowsDeleted()
{
    commitEditors();
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    for (int row : rows)
        writeCell(0, row, kDeleted, false);
    noteUserEdit();
    fire(RowDeleted);
}

// True means the key is used up. Open editors are committed before FindRequest, so that the finder
// sees the text just typed.
bool sSpread::gridKey(int keyCode, int shift)
{
    if (keyCode == vbKeyF9 && shift == 0 && FindRequest) {
        commitEditors();
        FindRequest();
        return true;
    }
    if (keyCode == vbKeyInsert && shift == 0 && insertAdd_ && OperationMode() == ss::OpModeNormal) {
        InsertRow();
        return true;
    }
    return false;
}

void sSpread::userChangedRow(int row)
{
    const QString state = GetText(0, row);
    // RowIsNew may be unset, in which case the row gets "U".
    if (state != kAdded && state != kDeleted)
        writeCell(0, row, RowIsNew && RowIsNew(row) ? kAdded : kUpdated, false);
}

bool sSpread::enterOnLastRow()
{
    if (!enterAdd_ || OperationMode() != ss::OpModeNormal)
        return false;
    AddRow();
    return true;
}

// Letters are blanked separately because the cleared range starts at column 1 or later. The row
// count stays, and a count below 1 does nothing.
void sSpread::sbScreenClear(int firstCol, int rowCount)
{
    const int rows = std::min(rowCount, MaxRows());
    if (rows < 1)
        return;
    ClearRange(std::max(firstCol, 1), 1, -1, rows, false);
    for (int r = 1; r <= rows; ++r)
        writeCell(0, r, QString(), false);
    markEditsSaved();
}

void sSpread::sbSSCellCheck(int col)
{
    onColumn(col, [this] {
        setCellType(ss::CellTypeCheckBox);
        setTypeCheckCenter(true);
        setTypeHAlign(ss::HAlignCenter);
    });
}

void sSpread::sbSSCellCombo(int col)
{
    onColumn(col, [this] {
        setCellType(ss::CellTypeComboBox);
        setTypeComboBoxEditable(true);
    });
}

void sSpread::sbSSCellDate(int col)
{
    onColumn(col, [this] {
        setCellType(ss::CellTypeDate);
        setTypeDateCentury(true);
        setTypeDateSeparator('/');
        setTypeDateFormat(ss::DateFormatYYMMDD);
        setTypeDateMin(QStringLiteral("01011900"));
        setTypeDateMax(QStringLiteral("12312100"));
        setTypeHAlign(ss::HAlignLeft);
    });
}

void sSpread::sbSSCellFloat(int col, int digits, int decimals, const QString& currencySign)
{
    // 3 digits give bounds of -999 and 999; 0 digits count as 1, and 20 as 15.
    const double bound = std::pow(10.0, std::clamp(digits, 1, 15)) - 1;
    onColumn(col, [&] {
        setCellType(ss::CellTypeFloat);
        setTypeFloatDecimalPlaces(decimals);
        setTypeFloatMin(-bound);
        setTypeFloatMax(bound);
        setTypeFloatSeparator(true);
        setTypeFloatMoney(!currencySign.isEmpty());
        if (!currencySign.isEmpty())
            setTypeFloatCurrencyChar(currencySign[0].unicode());
        setTypeHAlign(ss::HAlignRight);
    });
}

void sSpread::sbSSCellLength(int col, int length)
{
    onColumn(col, [&] {
        setCellType(ss::CellTypeEdit);
        setTypeEditLen(length);
        setTypeHAlign(ss::HAlignLeft);
    });
}

void sSpread::sbSSCellMask(int col, const QString& mask)
{
    onColumn(col, [&] {
        setCellType(ss::CellTypePic);
        setTypePicMask(mask);
        setTypeHAlign(ss::HAlignLeft);
    });
}

void sSpread::sbSSCellHidden(int col, std::optional<bool> hidden)
{
    onColumn(col, [&] { setColHidden(hidden.value_or(true)); });
}

void sSpread::sbSSCellColCor(int col, int row, int red, int green, int blue)
{
    withBlock(col, row, col, row, [&] { setBackColor(QColor(red, green, blue)); });
}

void sSpread::SetFieldProperty(int index, int flags)
{
    if (index < 0)
        return;
    // Setting index 3 in an empty list makes four entries, the first three 0, which is also what
    // FieldProperty returns for an index not set.
    if (int(fieldFlags_.size()) <= index)
        fieldFlags_.resize(std::size_t(index) + 1, 0);
    fieldFlags_[std::size_t(index)] = flags;
}

int sSpread::FieldProperty(int index) const
{
    return index >= 0 && index < int(fieldFlags_.size()) ? fieldFlags_[std::size_t(index)] : 0;
}
