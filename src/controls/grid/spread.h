#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include "controls/control_events.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/grid_types.h"

class QKeyEvent;

namespace controls {
class SpreadView;
class SpreadHeader;
class SpreadRowHeader;
class SpreadDelegate;
class GridSelectionModel;
class SpreadCorner;
} // namespace controls

// The spreadsheet grid of the screens, addressed as the screens always have: the cursor
// `Col`/`Row` (with `Col2`/`Row2` and `BlockMode` for a block) chooses the cells that the cell
// properties below read and write. Data rows are 1..MaxRows and data columns 1..MaxCols; column 0
// is the row header (the row-state letters of entry grids) and row 0 the column header, whose
// further rows are SpreadHeader + 1, + 2, ... (SpreadHeader itself is row 0 again). -1 stands for
// every row or every column; a block end of -1 for the last one.
//
// A setting on -1 (or on a block from the first row or column to -1) belongs to the column, the
// row or the sheet and also holds for rows and columns added later; a setting on a block with
// explicit ends holds for those cells only. The setting made last wins.
//
// Out-of-range addresses are ignored on write and read as empty; a text that a cell's type
// refuses (not a number, out of the number's range, not a date) leaves the cell unchanged; an
// edit cell cuts a text to its length.
//
// Events are handlers the screen assigns. They are raised by the user's actions; of the changes
// a program makes, only these raise events:
//  - writing a single check-box cell (Text, Value, SetText) so that its tick changes raises
//    ButtonClicked(col, row, new state) at once, before the write returns (a block write does
//    not);
//  - scrolling (TopRow, LeftCol, Action 0) raises TopLeftChange.
// Moving the active cell from the program raises neither LeaveCell nor LeaveRow, so a handler may
// move it without starting itself again; a handler of LeaveCell or LeaveRow that moves the active
// cell, or sets Cancel, stops the user's move.
class Spread : public QWidget {
    Q_OBJECT
public:
    explicit Spread(QWidget* parent = nullptr);
    ~Spread() override;

    // ---- cursor ----
    int Col = 1;
    int Row = 1;
    int Col2 = 1;
    int Row2 = 1;
    bool BlockMode = false;

    // ---- size ----
    int MaxRows() const;
    void setMaxRows(int rows);
    int MaxCols() const;
    void setMaxCols(int cols);
    // The last row (column) that holds any text in a data column; 0 for none.
    int DataRowCnt() const;
    int DataColCnt() const;
    int ColHeaderRows() const;
    void setColHeaderRows(int rows);

    // ---- cell content at the cursor ----
    QString Text() const;
    void setText(const QString& text);
    QString Value() const;
    void setValue(const QString& value);
    void SetText(int col, int row, const QString& text);
    QString GetText(int col, int row) const;
    // The value behind a cell's text (a number at its full value, not as shown), read
    // without moving the cursor.
    QString GetValue(int col, int row) const;
    // The index of the cell's text in its combo list, -1 for none; setting picks that item.
    int TypeComboBoxCurSel() const;
    void setTypeComboBoxCurSel(int index);
    // SelModeSelected: row `Row` is selected (multi- and extended-selection modes).
    bool SelModeSelected() const;
    void setSelModeSelected(bool on);

    // ---- cell settings at the cursor ----
    int CellType() const;
    void setCellType(int type);
    int TypeHAlign() const;
    void setTypeHAlign(int align);
    int TypeVAlign() const;
    void setTypeVAlign(int align);
    bool Lock() const;
    void setLock(bool on);
    QColor BackColor() const;
    void setBackColor(const QColor& c);
    QColor ForeColor() const;
    void setForeColor(const QColor& c);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    double FontSize() const;
    void setFontSize(double points);
    QString FontName() const;
    void setFontName(const QString& family);

    // Settings of the cell types (they apply to the cells addressed, whatever their type).
    int TypeEditLen() const;
    void setTypeEditLen(int len);
    int TypeEditCharCase() const;
    void setTypeEditCharCase(int charCase);
    int TypeEditCharSet() const;
    void setTypeEditCharSet(int charSet);
    bool TypeEditMultiLine() const;
    void setTypeEditMultiLine(bool on);
    bool TypeTextWordWrap() const;
    void setTypeTextWordWrap(bool on);
    int TypeFloatDecimalPlaces() const;
    void setTypeFloatDecimalPlaces(int places);
    double TypeFloatMin() const;
    void setTypeFloatMin(double v);
    double TypeFloatMax() const;
    void setTypeFloatMax(double v);
    bool TypeFloatSeparator() const;
    void setTypeFloatSeparator(bool on);
    bool TypeFloatMoney() const;
    void setTypeFloatMoney(bool on);
    int TypeFloatCurrencyChar() const; // character codes
    void setTypeFloatCurrencyChar(int code);
    int TypeFloatDecimalChar() const;
    void setTypeFloatDecimalChar(int code);
    int TypeFloatSepChar() const;
    void setTypeFloatSepChar(int code);
    // The number cell's names for the same settings.
    int TypeNumberDecPlaces() const { return TypeFloatDecimalPlaces(); }
    void setTypeNumberDecPlaces(int places) { setTypeFloatDecimalPlaces(places); }
    double TypeNumberMin() const { return TypeFloatMin(); }
    void setTypeNumberMin(double v) { setTypeFloatMin(v); }
    double TypeNumberMax() const { return TypeFloatMax(); }
    void setTypeNumberMax(double v) { setTypeFloatMax(v); }
    bool TypeNumberShowSep() const { return TypeFloatSeparator(); }
    void setTypeNumberShowSep(bool on) { setTypeFloatSeparator(on); }
    QString TypeNumberDecimal() const;
    void setTypeNumberDecimal(const QString& c);
    QString TypeNumberSeparator() const;
    void setTypeNumberSeparator(const QString& c);
    // Combo lists are one text: the items, each followed by a tab.
    QString TypeComboBoxList() const;
    void setTypeComboBoxList(const QString& list);
    bool TypeComboBoxEditable() const;
    void setTypeComboBoxEditable(bool on);
    QString TypePicMask() const;
    void setTypePicMask(const QString& mask);
    QString TypePicDefaultText() const;
    void setTypePicDefaultText(const QString& text);
    QString TypeButtonText() const;
    void setTypeButtonText(const QString& text);
    int ButtonDrawMode() const;
    void setButtonDrawMode(int mode);
    QColor TypeButtonColor() const; // invalid: the style's own face
    void setTypeButtonColor(const QColor& face);
    QString TypeCheckText() const;
    void setTypeCheckText(const QString& text);
    bool TypeCheckCenter() const;
    void setTypeCheckCenter(bool on);
    int TypeCheckTextAlign() const;
    void setTypeCheckTextAlign(int align);
    bool TypeDateCentury() const;
    void setTypeDateCentury(bool on);
    int TypeDateSeparator() const; // character code
    void setTypeDateSeparator(int code);
    int TypeDateFormat() const;
    void setTypeDateFormat(int format);
    QString TypeDateMin() const; // "MMDDYYYY"
    void setTypeDateMin(const QString& mmddyyyy);
    QString TypeDateMax() const;
    void setTypeDateMax(const QString& mmddyyyy);
    bool TypeSpin() const;
    void setTypeSpin(bool on);

    // ---- columns and rows ----
    double ColWidth(int col) const; // column-width units, about eight pixels each
    void setColWidth(int col, double units);
    double RowHeight(int row) const; // row-height units; row 0 and SpreadHeader + k are header rows
    void setRowHeight(int row, double units);
    bool ColHidden() const; // of column Col
    void setColHidden(bool on);
    bool RowHidden() const; // of row Row
    void setRowHidden(bool on);
    double MaxTextColWidth(int col) const;  // width of the column's widest text, in column units
    // The least width (column units) at which the column shows its own header captions and the
    // amounts painted in it so far whole; 0 for none.
    double MinColWidth(int col) const;
    double MaxTextRowHeight(int row) const; // height of the row's highest text, in row units
    int ColMerge() const; // of column Col: equal neighbouring cells down the column drawn as one
    void setColMerge(int mode);
    int RowMerge() const; // of header row Row: equal neighbouring header cells drawn as one
    void setRowMerge(int mode);
    int ColsFrozen() const;
    void setColsFrozen(int cols);

    // ---- spans and borders ----
    void AddCellSpan(int col, int row, int numCols, int numRows);
    void RemoveCellSpan(int col, int row);
    // ss::SpanNo, SpanYes or SpanAnchor, with the span's anchor and size.
    int GetCellSpan(int col, int row, int* anchorCol = nullptr, int* anchorRow = nullptr, int* numCols = nullptr,
                    int* numRows = nullptr) const;
    void SetCellBorder(int col, int row, int col2, int row2, int edges, const QColor& color, int style);

    // ---- structure ----
    // Rows move within MaxRows: inserting pushes the last rows out, deleting leaves empty rows
    // at the end. Raise MaxRows first to keep them.
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);
    // Copies text and settings of the block onto the block of the same size at (destCol, destRow).
    void CopyRange(int col, int row, int col2, int row2, int destCol, int destRow);
    // Empties text (and, unless dataOnly, the cells' own settings) of the block.
    void ClearRange(int col, int row, int col2, int row2, bool dataOnly);
    // The first row after rowStart up to rowEnd whose cell in `col` holds the text (flags
    // ss::SearchPartial or SearchWhole; case ignored), or -1.
    int SearchCol(int col, int rowStart, int rowEnd, const QString& text, int flags) const;
    // SearchCol over several columns at once: the first of `cols` whose first hit `accept` takes,
    // with that row, or {0, -1}. A column whose first hit is refused yields nothing. The rows are
    // read one after the other, which over a large grid is several times faster than a column
    // at a time.
    std::pair<int, int> SearchCols(const std::vector<int>& cols, int rowStart, int rowEnd, const QString& text,
                                   int flags, const std::function<bool(int col, int row)>& accept) const;
    // Sorts the block by the key columns (SortByRow) or key rows (SortByCol) with their orders
    // (ss::SortOrderAscending / Descending). Number cells compare as numbers. Column 0 moves
    // with its row when the block starts at column 0 or -1.
    bool Sort(int col, int row, int col2, int row2, int sortBy, const std::vector<int>& keys,
              const std::vector<int>& orders);
    // Sorts all rows, whole (row-state letters included), by one column; order 1 ascending, 2
    // descending.
    void SortByColumn(int col, int order, int reserved = 0);
    int SortBy() const { return sortBy_; }
    void setSortBy(int by) { sortBy_ = by; }
    int SortKey(int index) const;
    void setSortKey(int index, int key);
    int SortKeyOrder(int index) const;
    void setSortKeyOrder(int index, int order);

    // ---- active cell, selection, view ----
    int ActiveRow() const;
    int ActiveCol() const;
    void SetActiveCell(int col, int row);
    int Action() const { return lastAction_; }
    void setAction(int action);
    int SelBlockCol() const;
    int SelBlockRow() const;
    int SelBlockCol2() const;
    int SelBlockRow2() const;
    int TopRow() const;
    // Any row may be put at the top, the last one too, with empty room below it.
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    // How far the columns are scrolled sideways, in pixels: a grid kept under another one stands
    // on the same pixel, a part of a column as well as whole columns.
    int ScrollLeft() const;
    void setScrollLeft(int pixels);
    bool ReDraw() const { return redraw_; }
    void setReDraw(bool on);
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);
    bool Protect() const { return protect_; }
    void setProtect(bool on);
    int OperationMode() const { return opMode_; }
    void setOperationMode(int mode);
    bool EditMode() const;
    void setEditMode(bool on);
    bool EditModePermanent() const { return editPermanent_; }
    void setEditModePermanent(bool on) { editPermanent_ = on; }
    bool EditModeReplace() const { return editReplace_; }
    void setEditModeReplace(bool on) { editReplace_ = on; }
    int EditEnterAction() const { return enterAction_; }
    void setEditEnterAction(int action) { enterAction_ = action; }
    bool ProcessTab() const { return processTab_; }
    void setProcessTab(bool on);
    int UserResize() const { return userResize_; }
    void setUserResize(int what);
    int UserColAction() const { return userColAction_; }
    void setUserColAction(int action) { userColAction_ = action; }
    // A row's own header label ("NO", a name, a numbering of its own): shown in place of the row
    // number and of the row's state letter, which the row keeps. Empty: none. Rows dropped off the
    // end lose their labels.
    void SetRowLabel(int row, const QString& label);
    QString RowLabel(int row) const;
    bool DisplayRowHeaders() const;
    void setDisplayRowHeaders(bool on);
    bool DisplayColHeaders() const;
    void setDisplayColHeaders(bool on);
    QColor SelBackColor() const { return selBack_; }
    void setSelBackColor(const QColor& c);
    // The row-header cells' ground (invalid: the header grey), painted on every row the grid holds.
    QColor RowHeaderBackColor() const { return rowHeaderBack_; }
    void setRowHeaderBackColor(const QColor& c);
    QColor GridColor() const { return gridColor_; }
    void setGridColor(const QColor& c);
    // Text tips: the whole text of a cut-off cell under the pointer. Their colours are the
    // program's tooltip colours.
    bool TextTip() const { return textTip_; }
    void setTextTip(bool on) { textTip_ = on; }
    void setTextTipColors(const QColor& back, const QColor& fore);
    // The pause before a text tip shows, in milliseconds (0: the platform's).
    int TextTipDelay() const { return textTipDelay_; }
    void setTextTipDelay(int ms) { textTipDelay_ = ms; }
    // A text tip about to show for a cell: the grid offers the cell's text, shown where the cell
    // cuts it off, on one line; TextTipFetch may change the text, give the tip a width in twips
    // (its text wrapped to it), show a tip the grid would not, or none.
    struct TextTipArgs {
        int col = 0, row = 0;
        bool multiLine = false;
        int tipWidth = 0; // twips; 0: as wide as the text
        QString tipText;
        bool showTip = false;
    };
    std::function<void(TextTipArgs&)> TextTipFetch;
    // The tip of a data cell showing `text`, which the cell does (`cutOff`) or does not cut off,
    // TextTipFetch given its say.
    TextTipArgs fnTextTipFor(int col, int row, const QString& text, bool cutOff) const;
    // The grid's width in twips.
    int Width() const;
    // Where column `col` stands on the screen now, in the grid's own pixels: its left edge and
    // width as scrolled, cut to what the cells' view shows (0 wide when hidden, scrolled under the
    // frozen columns or out of sight), with the column header's top and height.
    QRect ColumnRect(int col) const;

    // Writes data rows and the shown columns of 1..MaxCols (hidden ones left out, the rest side
    // by side) with spans, colours and number formats into the named sheet of a new workbook,
    // number cells as numbers rounded to the decimals they show, text cells that hold a number as
    // one at the text's decimals (a code of digits with a leading zero stays a text), a merged
    // cell's number as a number, every number spelled as the value it is; True on success.
    bool ExportToExcel(const QString& file, const QString& sheet, const QString& logFile);
    // Becomes a copy of `other`'s cells, headers, columns, settings and spans (an edit in
    // progress there included): a grid of no view's to reshape for a while.
    void CopyContentsOf(Spread& other);

    // Whether Tab and Shift+Tab from other controls reach the grid; a click always does.
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // Whether the grid holds edits not yet saved: the user typed, pasted or ticked a cell, or
    // rows were marked deleted, and a row still carries its state letter (column 0). Letters the
    // program writes alone (a proposed row) count only with such an edit; once a fill or a clear
    // has blanked every letter the edits are gone. markEditsSaved forgets them.
    bool HasUnsavedEdits() const;
    // Whether the user changed the grid since it was emptied or its edits were marked saved,
    // whatever its rows' letters say: for a grid whose screen keeps no letters.
    bool HasUserEdits() const { return userEdits_; }
    void markEditsSaved() { userEdits_ = letterEdits_ = false; }
    // The user changed the grid's rows (see HasUnsavedEdits): the grid's own edits, and a
    // screen's button that changes rows at the user's word.
    void noteUserEdit() { userEdits_ = letterEdits_ = true; }
    // Ends an edit in progress, keeping what was typed (Change follows when it changed the cell);
    // a text the cell's type refuses is dropped.
    void commitEditors();
    // Ends an edit in progress as the user's leaving the cell would: false, the edit going on and
    // the refusal told, when a number cell holds a number typed that it does not take ("20,5").
    bool commitTyped();

    // Bulk path of the fills: writes rows from `firstRow` on, field i into column i + 1, one row
    // per call of `next` until it returns false or `maxRecords` rows were written; MaxRows then
    // ends at the last row written. Cells take their column's type as SetText does; row
    // headers are emptied. Returns the number of rows written. `keepImages`: each row written
    // keeps the fields it was given as its image (RowImage), every field, past the last column too.
    int FillRows(int firstRow, int maxRecords, const std::function<bool(std::vector<QString>& fields)>& next,
                 bool keepImages = false);

    // ---- events ----
    std::function<void(int Col, int Row, int Col2, int Row2)> BlockSelected;
    std::function<void(int Col, int Row, int ButtonDown)> ButtonClicked;
    std::function<void(int Col, int Row)> Change;
    std::function<void(int Col, int Row)> Click;
    std::function<void(int Col, int Row)> DblClick;
    std::function<void(int Col, int Row)> EditChange;
    std::function<void(int Col, int Row, int SelChange)> ComboCloseUp;
    controls::KeyHandler KeyDown;
    controls::KeyAsciiHandler KeyPress;
    controls::KeyHandler KeyUp;
    std::function<void(int Col, int Row, int NewCol, int NewRow, bool& Cancel)> LeaveCell;
    std::function<void(int Row, bool RowWasLast, bool RowChanged, bool AllCellsHaveData, int NewRow,
                       bool NewRowIsLast, bool& Cancel)>
        LeaveRow;
    std::function<void(int OldLeft, int OldTop, int NewLeft, int NewTop)> TopLeftChange;
    // Every sideways move, within a column too (TopLeftChange comes only with another left column).
    std::function<void()> SideScroll;
    std::function<void(int Col1, int Col2)> ColWidthChange;
    // Columns grew to what they show (after ColWidthChange): for the program's own width rules,
    // which fit the columns again.
    std::function<void()> ColumnsWidened;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown; // X, Y in twips
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
    std::function<void(int Button, int Shift, int X, int Y)> MouseMove;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // What the fill read into data row `row` from the database, kept with the row wherever it
    // moves (null when none); the saves compare the stored row with it.
    const controls::RowImage* RowImage(int row) const;
    void setRowImage(int row, std::shared_ptr<const controls::RowImage> image);
    // The image of data row `row` from what its fill read (field i for column i + 1): the fields
    // that are the row's texts as stored are not kept twice; the row stands for them until one
    // of them changes.
    void keepRowImage(int row, std::vector<QString> read);

    // For tests and tools: the view that shows the cells.
    QWidget* cellView() const;
    QModelIndex modelIndex(int col, int row) const;

signals:
    // The columns may stand elsewhere on the screen: the grid was resized, moved or shown, a
    // column changed width or was hidden, the grid scrolled sideways. For what stands under, over
    // or above a column (ColumnRect).
    void columnsMoved();

protected:
    // Hooks of the in-house grid.
    // A key the screen's KeyDown let through, before the grid's own handling; true consumes it.
    virtual bool gridKey(int keyCode, int shift);
    // The user changed a cell of this row (typing, a list choice, a tick, a paste).
    virtual void userChangedRow(int row);
    // Enter on the last row; true when the grid handled it (the in-house grid adds a row).
    virtual bool enterOnLastRow();

    controls::GridModel& model() { return *model_; }
    const controls::GridModel& model() const { return *model_; }
    // Moves the active cell as the program does (no LeaveCell), scrolling it into view if asked.
    void moveActive(int col, int row, bool scroll = false);
    // Writes one cell as the program does (type check, ButtonClicked on a tick change).
    void writeCell(int col, int row, const QString& text, bool raiseEvents);
    // The selected rows (whole-row modes) or the rows of the selection, else the active row.
    std::vector<int> selectedRows() const;
    // Runs `f` with the cursor set to a block, and puts the cursor back.
    void withBlock(int col, int row, int col2, int row2, const std::function<void()>& f);
    // Locked and protected: the user cannot change the cell.
    bool isLockedCell(int col, int row) const;

private:
    friend class controls::SpreadView;
    friend class controls::SpreadHeader;
    friend class controls::SpreadRowHeader;
    friend class controls::SpreadDelegate;
    friend class controls::GridSelectionModel;
    friend class controls::SpreadCorner;

    // The cells the cursor addresses.
    struct Target {
        int c1 = 0, c2 = -1;      // columns, clipped to 0..MaxCols
        int r1 = 1, r2 = 0;       // data rows, clipped to 1..MaxRows
        bool allRows = false;     // a column setting
        bool allCols = false;     // a row setting
        std::vector<int> headers; // header rows in the block
    };
    Target target() const;
    std::optional<int> headerIndex(int rowCode) const; // header row of a row number
    bool cellIsData(int col, int row) const;

    std::uint32_t readAttr(controls::Attr a) const;
    // Changes one setting of every cell addressed; `change` maps a cell's value to the new one.
    void modifyAttr(controls::Attr a, const std::function<std::uint32_t(std::uint32_t)>& change);
    void writeAttr(controls::Attr a, std::uint32_t v);
    const controls::CellTypeSettings& readType() const;
    void modifyType(const std::function<void(controls::CellTypeSettings&)>& change);
    controls::FontSettings readFont() const;
    void modifyFont(const std::function<void(controls::FontSettings&)>& change);
    void invalidateCells(const Target& t);
    controls::SpreadDelegate* editorOn(int col, int row) const;

    // What a data cell holds now: the editor's text while the cell is being edited.
    QString liveStored(int col, int row) const;
    void writeHeader(int col, int k, const QString& text);

    // The user's side, driven by the views.
    bool isEditable(int col, int row) const;
    bool approveMove(int col, int row);           // LeaveCell / LeaveRow; false cancels
    void userCommit(int col, int row, const QString& text); // an editor's text
    void userToggle(int col, int row);              // a check box clicked
    void userButton(int col, int row);              // a button cell clicked
    void userComboClosed(int col, int row, bool changed);
    void editorTextChanged(int col, int row);
    bool handleKeyDown(QKeyEvent* e);     // KeyDown and the grid's own keys; true: consumed
    void handleKeyUp(QKeyEvent* e);
    void enterKey();
    void headerClicked(int col, int headerRow, bool doubleClick);
    void columnsResizedByUser(const controls::SpreadHeader* header, int first, int last);
    // A caption or an amount painted wider than its column: the column grows to `pixels` once
    // the paint is over, and ColWidthChange reports it as a resize does. Hidden columns and
    // columns of width 0 stay as they are.
    void widenToShow(int col, int pixels);
    void applyWidenings();
    void selectionFinished();
    void copySelection(bool cut);
    void paste();
    void syncColumn(int col);
    void syncRowVisuals(int row);
    void syncAllRowVisuals();
    void syncSpans();
    void syncHeaderGeometry();
    void syncEditTriggers();
    void syncFrozen();
    void syncFrozenGeometry();
    void scrolled();
    void currentCellChanged(int col, int row);
    void focusEntered();
    void focusMaybeLeft();
    void userMoveTo(int col, int row);
    // Makes the cell the view's current cell (its row too in row mode) without raising events.
    void showCurrent(int col, int row, bool scroll);
    void sortRows(int first, int last, int c1, int c2, const std::vector<int>& keys,
                  const std::vector<int>& orders);
    bool rowChanged_ = false;
    // Two accounts of one set of edits: asking HasUnsavedEdits forgets its own once no letter is
    // left, which must not make a letterless grid's edits (HasUserEdits) look saved.
    bool userEdits_ = false;
    mutable bool letterEdits_ = false; // see HasUnsavedEdits
    bool tabStop_ = true;
    bool dragging_ = false;    // the user drags out a block
    bool syncing_ = false;     // the program sizes rows, not the user
    bool focusInside_ = false;
    bool replaying_ = false;   // a key a KeyPress handler replaced is being delivered
    bool rowHeadersShown_ = true;
    bool colHeadersShown_ = true;
    double defaultRowHeight_ = controls::kDefaultRowHeight;

    controls::GridModel* model_ = nullptr;
    controls::SpreadView* view_ = nullptr;
    controls::SpreadView* frozenView_ = nullptr;
    controls::GridSelectionModel* selection_ = nullptr;
    controls::SpreadCorner* corner_ = nullptr;

    int activeCol_ = 1;
    int activeRow_ = 1;
    std::uint64_t moveGeneration_ = 0;
    int programMove_ = 0;     // > 0 while the program moves the active cell
    QModelIndex approved_;    // a user move already approved
    const QKeyEvent* reportedKey_ = nullptr; // a key passed on to a new editor, reported already
    int lastAction_ = 0;
    bool redraw_ = true;
    bool spansStale_ = false; // the views' spans wait for redraw to come back
    int scrollBars_ = ss::ScrollBarsBoth;
    bool protect_ = true;
    int opMode_ = ss::OpModeNormal;
    bool editPermanent_ = false;
    bool editReplace_ = false;
    int enterAction_ = ss::EnterActionNone;
    bool processTab_ = false;
    int userResize_ = ss::UserResizeBoth;
    int userColAction_ = ss::UserColActionDefault;
    int colsFrozen_ = 0;
    QColor selBack_;
    QColor rowHeaderBack_;
    QColor gridColor_ = QColor(192, 192, 192);
    bool textTip_ = false;
    int textTipDelay_ = 0;
    int sortBy_ = ss::SortByRow;
    std::vector<int> sortKeys_;
    std::vector<int> sortOrders_;
    int headerSortOrder_ = ss::SortOrderDescending;
    std::vector<int> headerMerge_; // RowMerge of each header row
    int oldTop_ = 1;
    int oldLeft_ = 1;
    int holdScrolled_ = 0; // > 0 while a view is laid out: its scrolling is reported afterwards
    std::vector<std::pair<int, int>> widenings_; // column, pixels: see widenToShow
};

// The spreadsheet grid of the query and tool screens.
class fpSpread : public Spread {
    Q_OBJECT
public:
    using Spread::Spread;
};
