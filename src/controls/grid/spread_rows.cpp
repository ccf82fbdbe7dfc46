// Structure of the grid: rows, ranges, spans, search, sort, the active cell and the bulk fill.
#include <numeric>

#include <QHeaderView>

#include "controls/grid/cell_search.h"
#include "controls/grid/grid_format.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_delegate.h"
#include "controls/grid/spread_header.h"
#include "controls/grid/spread_view.h"

using controls::Attr;
using controls::CellSpan;
using controls::GridModel;
using controls::fire;
namespace cellfmt = controls::cellfmt;

namespace {

// CopyRange stores the settings of a cell in this order in an array of kAttrCount entries, so this
// list must not grow longer than that.
constexpr Attr kAllAttrs[] = {Attr::BackColor, Attr::ForeColor, Attr::Lock,  Attr::Type,
                              Attr::HAlign,    Attr::VAlign,    Attr::Font, Attr::Border};

// Orders two cells of a key column: numbers by value, other cells by text ignoring case; an
// empty cell comes first.
int compareCells(const GridModel& m, int col, int a, int b)
{
    // The result is negative, zero or positive as row a sorts before, level with or after row b.
    const QString& ta = GridModel::text(m.row(a), col);
    const QString& tb = GridModel::text(m.row(b), col);
    // Two empty cells are level; if just a is empty, 0 - 1 gives -1 and a comes first.
    if (ta.isEmpty() || tb.isEmpty())
        return int(!ta.isEmpty()) - int(!tb.isEmpty());
    // By value 9 comes before 10, while by text "10" would come first. If either text does not
    // parse as a number, the pair is compared as text.
    if (m.cellType(col, a).isNumber() && m.cellType(col, b).isNumber()) {
        bool okA = false, okB = false;
        const double va = ta.toDouble(&okA), vb = tb.toDouble(&okB);
        if (okA && okB)
            return va < vb ? -1 : va > vb ? 1 : 0;
    }
    return ta.compare(tb, Qt::CaseInsensitive);
}

} // namespace

// ---- rows ----

void Spread::InsertRows(int row, int count)
{
    const int max = MaxRows();
    if (row < 1 || row > max || count <= 0)
        return;
    commitEditors();
    // The grid keeps its row count, so just the rows from row to the end can be pushed out. With
    // 10 rows, inserting 3 at row 9 is cut to 2.
    count = std::min(count, max - row + 1);
    model_->insertRows(row, count);
    // The grid is count rows longer at this point; those past the old end go, with what they hold.
    model_->removeRows(max + 1, count);
    syncSpans();
    syncAllRowVisuals();
    // Sets the same position again, so that selection and current index match the shifted rows,
    // without scrolling.
    moveActive(activeCol_, activeRow_, false);
}

void Spread::DeleteRows(int row, int count)
{
    const int max = MaxRows();
    if (row < 1 || row > max || count <= 0)
        return;
    commitEditors();
    count = std::min(count, max - row + 1);
    model_->removeRows(row, count);
    // Blank rows at the end make up for the removed ones. MaxRows is already smaller here: of 10
    // rows, deleting 8 to 10 leaves 7, and the new rows start at 8.
    model_->insertRows(MaxRows() + 1, count);
    syncSpans();
    syncAllRowVisuals();
    moveActive(activeCol_, activeRow_, false);
}

void Spread::CopyRange(int col, int row, int col2, int row2, int destCol, int destRow)
{
    commitEditors();
    // The copy runs in two passes, reading the whole source before writing, so that source and
    // destination may overlap.
    const int n = model_->headerRows();
    if (col2 == -1)
        col2 = MaxCols();
    if (row2 == -1)
        row2 = MaxRows();
    if (col > col2)
        std::swap(col, col2);
    // Source rows in position order: header rows (negative positions), then data rows.
    auto position = [n](int code) {
        // With 2 header rows, row code 0 becomes -2, ss::SpreadHeader + 1 becomes -1, and data row
        // 1 stays 1. Adding n to a header position gives back its header row index.
        if (code >= 1)
            return code;
        if (code == 0)
            return -n;
        return code - ss::SpreadHeader - n;
    };
    int p1 = position(row), p2 = position(row2);
    if (p1 > p2)
        std::swap(p1, p2);

    // data stays false for header cells and column 0, whose settings are not copied.
    struct Cell {
        QString text;
        bool data = false;
        std::uint32_t attrs[controls::kAttrCount] = {};
    };
    std::vector<std::vector<Cell>> block;
    for (int p = p1; p <= p2; ++p) {
        const bool header = p <= 0;
        const int k = p + n, r = p;
        // Position 0 lies between the header and the first data row and belongs to neither: its k
        // equals n, so it is skipped here.
        if ((header && (k < 0 || k >= n)) || (!header && r > MaxRows()))
            continue;
        std::vector<Cell> line;
        for (int c = std::max(col, 0); c <= std::min(col2, MaxCols()); ++c) {
            Cell cell;
            cell.text = GridModel::text(header ? model_->header(k) : model_->row(r), c);
            cell.data = !header && c >= 1;
            if (cell.data)
                for (std::size_t i = 0; i < std::size(kAllAttrs); ++i)
                    cell.attrs[i] = model_->attr(c, r, kAllAttrs[i]);
            line.push_back(std::move(cell));
        }
        block.push_back(std::move(line));
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Lines are placed by their index in the block, so a skipped source position leaves no gap
        // in the destination.
        const int r = destRow + int(i);
        for (std::size_t j = 0; j < block[i].size(); ++j) {
            const int c = destCol + int(j);
            if (auto k = headerIndex(r)) {
                // A header destination takes the text alone, even when the source was a data cell
                // with settings.
                writeHeader(c, *k, block[i][j].text);
                continue;
            }
            // Whatever would land outside the grid is dropped; the grid does not grow to take it.
            if (!cellIsData(c, r))
                continue;
            controls::GridRow& gr = model_->row(r);
            model_->setText(gr, c, block[i][j].text);
            // Settings go from data cell to data cell; column 0 receives text alone.
            if (block[i][j].data && c >= 1)
                for (std::size_t a = 0; a < std::size(kAllAttrs); ++a)
                    model_->setCellAttr(gr, c, kAllAttrs[a], block[i][j].attrs[a]);
        }
    }
    model_->refreshAll();
}

void Spread::ClearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    commitEditors();
    // withBlock sets the given range and target() turns it into header rows and a data range, so
    // header rows and data rows are handled apart.
    withBlock(col, row, col2, row2, [&] {
        const Target t = target();
        // Header cells lose their text in both modes; dataOnly matters just for the settings of
        // data cells.
        for (int k : t.headers)
            for (int c = t.c1; c <= t.c2; ++c)
                writeHeader(c, k, QString());
        for (int r = t.r1; r <= t.r2; ++r) {
            controls::GridRow& gr = model_->row(r);
            for (int c = t.c1; c <= t.c2; ++c)
                model_->setText(gr, c, QString());
            if (!dataOnly)
                model_->clearCellAttrs(gr, t.c1, t.c2);
        }
        invalidateCells(t);
    });
}

int Spread::SearchCol(int col, int rowStart, int rowEnd, const QString& text, int flags) const
{
    // With one column and a test that accepts any hit, the first match wins; its row, or -1, is
    // returned.
    return SearchCols({col}, rowStart, rowEnd, text, flags, [](int, int) { return true; }).second;
}

std::pair<int, int> Spread::SearchCols(const std::vector<int>& cols, int rowStart, int rowEnd, const QString& text,
                                       int flags, const std::function<bool(int col, int row)>& accept) const
{
    // The rows are walked once for all columns together. In each column just the first hit counts:
    // accept either takes it or rules the column out for good. The result is the taken hit of the
    // column that stands earliest in cols, not the one in the topmost row.
    if (rowEnd == -1 || rowEnd > MaxRows())
        rowEnd = MaxRows();
    enum Outcome : char { Open, Taken, Refused };
    std::vector<Outcome> outcome(cols.size(), Open);
    std::vector<int> hitRow(cols.size(), -1);
    std::size_t open = 0;
    // A column outside the grid counts as refused from the start, so that it does not hold up
    // those after it.
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i] < 0 || cols[i] > MaxCols())
            outcome[i] = Refused;
        else
            ++open;
    // Done once every column left of a taken hit has its outcome.
    auto winner = [&]() -> std::optional<std::size_t> {
        // With cols {2, 5}, a taken hit in column 5 at row 3 has to wait while column 2 is open. A
        // later taken hit in column 2 at row 9 gives {2, 9}; a refused one there gives {5, 3}.
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (outcome[i] == Taken)
                return i;
            if (outcome[i] == Open)
                return std::nullopt;
        }
        return std::nullopt;
    };
    QModelIndex edited; // that cell shows what is being typed into it
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v && v->delegate()->editor())
            edited = v->delegate()->editorIndex();
    const controls::CellTextMatcher matcher(text, flags & ss::SearchWhole);
    // rowStart itself is not searched, so passing the last hit continues behind it. The scan stops
    // early once no column is open.
    for (int r = std::max(rowStart + 1, 1); r <= rowEnd && open > 0; ++r) {
        const controls::GridRow& gr = model_->row(r);
        bool decided = false;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (outcome[i] != Open)
                continue;
            const int c = cols[i];
            // Column 0 and the cell being edited are compared by the text GetText returns; other
            // cells by their stored text together with their cell type.
            const bool hit = c == 0 || (edited.isValid() && edited.column() == c && edited.row() + 1 == r)
                ? matcher.matchesShown(GetText(c, r))
                : matcher.matches(GridModel::text(gr, c), model_->cellType(c, r));
            if (!hit)
                continue;
            outcome[i] = accept(c, r) ? Taken : Refused;
            hitRow[i] = r;
            --open;
            decided = true;
        }
        // The winner can change just in a row that settled some column, so other rows skip the
        // check.
        if (decided)
            if (const auto w = winner())
                return {cols[*w], hitRow[*w]};
    }
    // Columns still open have no hit; a taken hit right of them wins.
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (outcome[i] == Taken)
            return {cols[i], hitRow[i]};
    return {0, -1};
}

// ---- sorting ----

bool Spread::Sort(int col, int row, int col2, int row2, int sortBy, const std::vector<int>& keys,
                  const std::vector<int>& orders)
{
    // False means the sort was not carried out; a range with fewer than two rows has nothing to
    // move and returns true.
    if (sortBy != ss::SortByRow || MaxRows() == 0)
        return false; // only rows change places
    commitEditors();
    int r1 = row == -1 ? 1 : row, r2 = row2 == -1 ? MaxRows() : row2;
    if (r1 > r2)
        std::swap(r1, r2);
    r1 = std::max(r1, 1);
    r2 = std::min(r2, MaxRows());
    // -1 starts at column 0, not 1, so that state letters travel with their rows and sortRows can
    // move whole rows.
    const int c1 = col == -1 ? 0 : col, c2 = col2 == -1 ? MaxCols() : col2;
    if (r1 >= r2)
        return true;
    sortRows(r1, r2, std::min(c1, c2), std::max(c1, c2), keys, orders);
    return true;
}

void Spread::SortByColumn(int col, int order, int)
{
    if (col < 1 || col > MaxCols() || MaxRows() < 2)
        return;
    commitEditors();
    // The range from column 0 to the last one makes sortRows reorder entire rows.
    sortRows(1, MaxRows(), 0, MaxCols(), {col}, {order});
}

void Spread::sortRows(int first, int last, int c1, int c2, const std::vector<int>& keys,
                      const std::vector<int>& orders)
{
    // order lists old row numbers in their new sequence. If rows 3, 4 and 5 hold c, a and b, it
    // becomes 4, 5, 3. The stable sort leaves rows with equal keys in their former order.
    std::vector<int> order(std::size_t(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A key without an entry in orders sorts ascending. Keys marked SortOrderNone or
            // outside the grid are passed over, and the next key decides.
            const int dir = i < orders.size() ? orders[i] : ss::SortOrderAscending;
            if (dir == ss::SortOrderNone || keys[i] < 0 || keys[i] > MaxCols())
                continue;
            const int cmp = compareCells(*model_, keys[i], a, b);
            // Descending reverses the whole comparison, so empty cells, first when ascending, come
            // last.
            if (cmp != 0)
                return dir == ss::SortOrderDescending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    if (c1 <= 0 && c2 >= MaxCols()) {
        model_->reorderRows(first, order); // whole rows: letters, heights and settings go along
    } else {
        // Only the block's columns change places; the rest of each row stays.
        c1 = std::max(c1, 0);
        // Texts and settings of the block are copied out first, because the loop that writes them
        // back overwrites rows still needed as sources.
        std::vector<std::vector<QString>> texts;
        std::vector<std::vector<controls::CellAttr>> attrs;
        for (int old : order) {
            const controls::GridRow& gr = model_->row(old);
            std::vector<QString> t;
            for (int c = c1; c <= c2; ++c)
                t.push_back(GridModel::text(gr, c));
            texts.push_back(std::move(t));
            std::vector<controls::CellAttr> a;
            // extra is null for a row without settings of its own, which then contributes an empty
            // list.
            if (gr.extra)
                for (const controls::CellAttr& ca : gr.extra->cells)
                    if (ca.col >= c1 && ca.col <= c2)
                        a.push_back(ca);
            attrs.push_back(std::move(a));
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            controls::GridRow& gr = model_->row(first + int(i));
            for (int c = c1; c <= c2; ++c)
                model_->setText(gr, c, texts[i][std::size_t(c - c1)]);
            // The settings of the row previously in this place must go before the moved ones are
            // appended, or a column could end up with both.
            model_->clearCellAttrs(gr, c1, c2);
            if (!attrs[i].empty()) {
                if (!gr.extra)
                    gr.extra = std::make_unique<controls::RowExtra>();
                gr.extra->cells.insert(gr.extra->cells.end(), attrs[i].begin(), attrs[i].end());
            }
        }
    }
    model_->refreshAll();
    syncAllRowVisuals();
}

int Spread::SortKey(int index) const
{
    // Key numbers count from 1. A key not set reads as 0.
    return index >= 1 && index <= int(sortKeys_.size()) ? sortKeys_[std::size_t(index - 1)] : 0;
}

void Spread::setSortKey(int index, int key)
{
    if (index < 1)
        return;
    // Skipped key numbers are filled with 0: setting key 3 to column 7 in an empty list gives 0,
    // 0, 7.
    if (int(sortKeys_.size()) < index)
        sortKeys_.resize(std::size_t(index), 0);
    sortKeys_[std::size_t(index - 1)] = key;
}

int Spread::SortKeyOrder(int index) const
{
    return index >= 1 && index <= int(sortOrders_.size()) ? sortOrders_[std::size_t(index - 1)] : ss::SortOrderNone;
}

void Spread::setSortKeyOrder(int index, int order)
{
    if (index < 1)
        return;
    // Skipped entries get SortOrderNone, so sortRows ignores the keys at those places.
    if (int(sortOrders_.size()) < index)
        sortOrders_.resize(std::size_t(index), ss::SortOrderNone);
    sortOrders_[std::size_t(index - 1)] = order;
}

// ---- spans ----

void Spread::AddCellSpan(int col, int row, int numCols, int numRows)
{
    if (numCols < 1 || numRows < 1 || col < 0 || col > MaxCols())
        return;
    const bool header = headerIndex(row).has_value();
    // Header and data spans live in separate lists. Header spans count rows from 0, data spans
    // from 1.
    std::vector<CellSpan>& spans = header ? model_->headerSpans() : model_->dataSpans();
    // Columns are cut at the last one: with 8 columns, a span of 5 from column 6 keeps 3. Header
    // spans are cut at the last header row as well, data spans are not cut in rows.
    const CellSpan s{col, header ? *headerIndex(row) : row, std::min(numCols, MaxCols() - col + 1),
                     header ? std::min(numRows, ColHeaderRows() - *headerIndex(row)) : numRows};
    if (!header && (row < 1 || row > MaxRows()))
        return;
    const std::size_t before = spans.size();
    // Spans must not overlap, so the new one displaces each span it shares a cell with. Spans that
    // merely touch are kept: columns 1 to 2 and 3 to 4 do not meet this test.
    std::erase_if(spans, [&](const CellSpan& o) {
        return o.col < s.col + s.cols && s.col < o.col + o.cols && o.row < s.row + s.rows && s.row < o.row + o.rows;
    });
    const bool replaced = spans.size() != before;
    spans.push_back(s);
    if (header) {
        syncHeaderGeometry();
    } else if (replaced || !redraw_ || spansStale_) {
        // After a replacement the views still show the old span, and with redraw off or spans
        // already stale a single update is not enough, so everything goes through syncSpans.
        syncSpans();
    } else if (s.cols > 1 || s.rows > 1) {
        // A span overlapping none: the views take just this one.
        for (controls::SpreadView* v : {view_, frozenView_})
            if (v)
                v->setSpan(s.row - 1, s.col, s.rows, s.cols);
    }
}

void Spread::RemoveCellSpan(int col, int row)
{
    if (auto k = headerIndex(row)) {
        // Just a span starting at exactly this cell is removed; naming another cell inside it does
        // nothing.
        std::erase_if(model_->headerSpans(), [&](const CellSpan& s) { return s.col == col && s.row == *k; });
        syncHeaderGeometry();
        return;
    }
    std::erase_if(model_->dataSpans(), [&](const CellSpan& s) { return s.col == col && s.row == row; });
    syncSpans();
}

int Spread::GetCellSpan(int col, int row, int* anchorCol, int* anchorRow, int* numCols, int* numRows) const
{
    const auto k = headerIndex(row);
    const std::vector<CellSpan>& spans = k ? model_->headerSpans() : model_->dataSpans();
    const int r = k ? *k : row;
    // A cell in no span reports itself as the start, with size 1 by 1.
    CellSpan found{col, r, 1, 1};
    int state = ss::SpanNo;
    for (const CellSpan& s : spans) {
        if (s.contains(col, r)) {
            found = s;
            // SpanAnchor marks the first cell of a span, SpanYes a cell covered by it. The search
            // can stop at the first match because AddCellSpan keeps spans from overlapping.
            state = s.col == col && s.row == r ? ss::SpanAnchor : ss::SpanYes;
            break;
        }
    }
    // Each output pointer may be null when the caller has no use for that value.
    if (anchorCol)
        *anchorCol = found.col;
    // A header index is turned back into a row code: index 0 is row 0, and higher ones count from
    // ss::SpreadHeader.
    if (anchorRow)
        *anchorRow = k ? (found.row == 0 ? 0 : ss::SpreadHeader + found.row) : found.row;
    if (numCols)
        *numCols = found.cols;
    if (numRows)
        *numRows = found.rows;
    return state;
}

// ---- active cell and selection ----

int Spread::ActiveRow() const { return std::clamp(activeRow_, 1, std::max(1, MaxRows())); }
// The stored position can lie outside the grid, for instance after a move while it was empty. The
// inner max keeps the upper bound from falling below 1, which std::clamp requires.
int Spread::ActiveCol() const { return std::clamp(activeCol_, 1, std::max(1, MaxCols())); }

void Spread::SetActiveCell(int col, int row) { moveActive(col, row, true); }

void Spread::moveActive(int col, int row, bool scroll)
{
    // An empty grid has no cell to select. The wanted position is kept, so that a later call with
    // activeCol_ and activeRow_, such as the one ending FillRows, can apply it once rows exist.
    if (MaxRows() == 0 || MaxCols() == 0) {
        activeCol_ = std::max(col, 1);
        activeRow_ = std::max(row, 1);
        return;
    }
    col = std::clamp(col, 1, MaxCols());
    row = std::clamp(row, 1, MaxRows());
    // Committed before the members change, while the active position is still that of the cell
    // being edited.
    if (col != activeCol_ || row != activeRow_)
        commitEditors();
    // The mark belongs to the row being left; a move within the same row keeps it.
    if (row != activeRow_)
        rowChanged_ = false;
    activeCol_ = col;
    activeRow_ = row;
    // Counts moves to the same cell too, but not those in an empty grid.
    ++moveGeneration_;
    showCurrent(col, row, scroll);
}

void Spread::showCurrent(int col, int row, bool scroll)
{
    // Model rows count from 0, while model columns match grid columns, 0 being the row header.
    const QModelIndex idx = model_->index(row - 1, col);
    // In modes other than normal and read-only the selection consists of whole rows.
    const bool rows = opMode_ != ss::OpModeNormal && opMode_ != ss::OpModeReadOnly;
    // Stays above zero while the selection model sends its signals, so that this move can be told
    // from the user's. Being a counter, it also holds through nested moves.
    ++programMove_;
    selection_->setCurrentIndex(idx, rows ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                          : QItemSelectionModel::ClearAndSelect);
    --programMove_;
    if (scroll)
        view_->scrollTo(idx);
}

void Spread::setAction(int action)
{
    lastAction_ = action;
    // Without BlockMode the block is the single cell at Col and Row.
    const int col2 = BlockMode ? Col2 : Col, row2 = BlockMode ? Row2 : Row;
    switch (action) {
    case ss::ActionActiveCell: SetActiveCell(Col, Row); break;
    case ss::ActionGotoCell:
        setTopRow(Row);
        setLeftCol(Col);
        break;
    case ss::ActionSelectBlock: {
        const Target t = target();
        // An empty target selects nothing; column 0 is left out, as it is the row header.
        if (t.r1 <= t.r2 && t.c1 <= t.c2)
            selection_->select(QItemSelection(model_->index(t.r1 - 1, std::max(t.c1, 1)), model_->index(t.r2 - 1, t.c2)),
                               QItemSelectionModel::ClearAndSelect);
        break;
    }
    case ss::ActionClear: ClearRange(Col, Row, col2, row2, false); break;
    case ss::ActionClearText: ClearRange(Col, Row, col2, row2, true); break;
    // Rows 4 to 6 give a count of 3. If row2 lies above Row, the count is 0 or less and DeleteRows
    // does nothing; the same holds for InsertRows below.
    case ss::ActionDeleteRow: DeleteRows(Row, row2 - Row + 1); break;
    case ss::ActionInsertRow: InsertRows(Row, row2 - Row + 1); break;
    case ss::ActionDeselectBlock: selection_->clearSelection(); break;
    case ss::ActionClipboardCopy: copySelection(false); break;
    case ss::ActionClipboardCut: copySelection(true); break;
    case ss::ActionClipboardPaste: paste(); break;
    case ss::ActionSort: Sort(Col, Row, col2, row2, sortBy_, sortKeys_, sortOrders_); break;
    default: break;
    }
}

namespace {

struct Bounds {
    // The starting values make a box with c2 below c1, which empty() reports as no selection.
    int c1 = 0, r1 = 0, c2 = -1, r2 = -1;
    bool empty() const { return c2 < c1; }
};

// Returns the smallest box around all selected ranges, with rows counted from 1. Separate
// selections of rows 2 to 3 and row 7 give 2 to 7, though rows 4 to 6 are not selected;
// selectedRows gives the exact rows.
Bounds selectionBounds(const QItemSelection& sel)
{
    Bounds b;
    for (const QItemSelectionRange& range : sel) {
        if (b.empty()) {
            b = {range.left(), range.top() + 1, range.right(), range.bottom() + 1};
            continue;
        }
        b.c1 = std::min(b.c1, range.left());
        b.c2 = std::max(b.c2, range.right());
        b.r1 = std::min(b.r1, range.top() + 1);
        b.r2 = std::max(b.r2, range.bottom() + 1);
    }
    return b;
}

} // namespace

int Spread::SelBlockCol() const
{
    const Bounds b = selectionBounds(selection_->selection());
    const bool rows = opMode_ != ss::OpModeNormal && opMode_ != ss::OpModeReadOnly;
    // Column -1 stands both for no selection and, in the row modes, for whole rows; SelBlockRow
    // tells the two apart.
    return b.empty() ? -1 : rows ? -1 : std::max(b.c1, 1);
}

int Spread::SelBlockCol2() const
{
    const Bounds b = selectionBounds(selection_->selection());
    const bool rows = opMode_ != ss::OpModeNormal && opMode_ != ss::OpModeReadOnly;
    return b.empty() ? -1 : rows ? -1 : b.c2;
}

int Spread::SelBlockRow() const
{
    const Bounds b = selectionBounds(selection_->selection());
    return b.empty() ? -1 : b.r1;
}

int Spread::SelBlockRow2() const
{
    const Bounds b = selectionBounds(selection_->selection());
    return b.empty() ? -1 : b.r2;
}

// Ranges may share rows and come in any order, hence the sort and the removal of duplicates.
// Without a selection the active row stands in if it exists, so the result is empty when the grid
// has no rows.
std::vector<int> Spread::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection_->selection())
        for (int r = range.top() + 1; r <= range.bottom() + 1; ++r)
            rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty() && activeRow_ >= 1 && activeRow_ <= MaxRows())
        rows.push_back(activeRow_);
    return rows;
}

// A single cell, or a single row in the row modes, is not reported as a block. Row modes report -1
// for both columns.
void Spread::selectionFinished()
{
    const Bounds b = selectionBounds(selection_->selection());
    if (b.empty())
        return;
    if (opMode_ == ss::OpModeExtendedSelect || opMode_ == ss::OpModeMultiSelect) {
        if (b.r2 > b.r1)
            fire(BlockSelected, -1, b.r1, -1, b.r2);
    } else if (opMode_ == ss::OpModeNormal && (b.r2 > b.r1 || b.c2 > b.c1)) {
        fire(BlockSelected, std::max(b.c1, 1), b.r1, b.c2, b.r2);
    }
}

// ---- bulk fill ----

int Spread::FillRows(int firstRow, int maxRecords, const std::function<bool(std::vector<QString>& fields)>& next,
                     bool keepImages)
{
    commitEditors();
    firstRow = std::max(firstRow, 1);
    // The earlier state is remembered, so that a fill made while notification was off does not
    // switch it on.
    const bool notify = model_->notifying();
    model_->setNotify(false);
    std::vector<QString> fields;
    int row = firstRow, written = 0;
    const int maxCols = MaxCols();
    // The types of the columns, for the rows without settings of their own (nearly all), and
    // whether a column keeps every text as written (its texts move in without a look).
    std::vector<const controls::CellTypeSettings*> columnTypes(std::size_t(maxCols) + 1);
    std::vector<char> asWritten(std::size_t(maxCols) + 1);
    // Settings are looked up once per column here, not once per cell in the loop below.
    for (int col = 1; col <= maxCols; ++col) {
        columnTypes[std::size_t(col)] = &model_->typeSettings(model_->columnLevel(col, Attr::Type));
        asWritten[std::size_t(col)] = cellfmt::storesAsWritten(*columnTypes[std::size_t(col)]);
    }
    // Rows past the last one are made here and added in one step when the fill ends, so that
    // the views see one insertion; in blocks, since their count is not known before.
    std::deque<controls::GridRow> added;
    controls::TextSharing shared(maxCols), readShared(maxCols);
    // An image keeps only the fields its row does not store as given (a number the column
    // writes in its own form, a field past the last column): the row's texts stand for the rest.
    std::vector<std::pair<int, QString>> own;
    // The limit is tested before next is called, so no record beyond it is taken from the source.
    while ((maxRecords < 0 || written < maxRecords) && next(fields)) {
        // With 2 rows and a fill starting at row 5, the grid first grows to 4 rows, so that the
        // first new row becomes row 5.
        if (row > MaxRows() && written == 0 && row > MaxRows() + 1) // a gap before the first row filled
            model_->setMaxRows(row - 1);
        // Rows already in the grid are overwritten in place. MaxRows does not count those waiting
        // in added.
        controls::GridRow& gr = row <= MaxRows() ? model_->row(row) : added.emplace_back(model_->rowStorage());
        std::pmr::vector<QString>& text = gr.text;
        // This has to come before the texts are cleared, since an earlier image may lean on them.
        if (!keepImages) GridModel::fixTextImage(gr); // a row refilled keeps the image it had
        text.clear();
        own.clear();
        text.reserve(std::size_t(maxCols) + 1);
        text.emplace_back(); // the row header's text goes too
        const bool plainRow = !gr.extra;
        // Fields past the last column are not shown, and columns without a field stay empty.
        const int given = int(std::min(fields.size(), std::size_t(maxCols)));
        for (int col = 1; col <= given; ++col) {
            QString& field = fields[std::size_t(col - 1)];
            if (plainRow && asWritten[std::size_t(col)]) {
                text.emplace_back(shared.share(col, std::move(field)));
                continue;
            }
            const controls::CellTypeSettings& cell = plainRow ? *columnTypes[std::size_t(col)]
                                                              : model_->typeSettings(model_->attr(col, row, Attr::Type));
            // Copied before normalize, which takes the field over.
            const QString asRead = keepImages ? field : QString();
            std::optional<QString> stored = cellfmt::normalize(std::move(field), cell);
            // If a field read as "1.50" is stored as "1.5", own keeps "1.50" under its field
            // index, which is one less than the column. A field with no stored value is kept
            // unless it was empty.
            if (keepImages && (stored ? *stored != asRead : !asRead.isEmpty()))
                own.emplace_back(col - 1, readShared.share(col, asRead));
            if (stored)
                text.emplace_back(shared.share(col, std::move(*stored)));
            else
                text.emplace_back();
        }
        // Pads short records, so the row has a text for each column, column 0 included.
        text.resize(std::size_t(maxCols) + 1);
        if (keepImages) {
            for (std::size_t k = std::size_t(given); k < fields.size(); ++k)
                if (!fields[k].isEmpty()) own.emplace_back(int(k), std::move(fields[k]));
            if (!gr.extra) gr.extra = std::make_unique<controls::RowExtra>();
            // A record without fields gets an empty image object, since its count in textImage is
            // 0.
            gr.extra->image = fields.empty() ? std::make_shared<const controls::RowImage>() : nullptr;
            gr.extra->textImage = int(fields.size());
            gr.extra->imageOwn = std::move(own);
        }
        ++row;
        ++written;
    }
    model_->appendRows(std::move(added));
    // Cuts off rows left from earlier content: filling 40 records from row 1 into a grid of 100
    // rows leaves 40. A fill without records keeps the rows before firstRow.
    model_->setMaxRows(row - 1);
    model_->setNotify(notify);
    // Runs after notification is restored, to bring the views up to date in one go.
    model_->refreshAll();
    syncSpans();
    moveActive(activeCol_, activeRow_, false);
    return written;
}
