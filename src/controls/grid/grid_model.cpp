/*
 * Holds the texts, looks, spans and labels of a grid and offers them to Qt's views as a table
 * model. Grid rows count from 1 and model rows from 0, while columns agree in both because column
 * 0 is the row header. Looks are set on the sheet, a column, a row or a cell, each stamped from
 * one rising counter, and reading picks the newest stamp that covers the cell. Types, fonts and
 * borders lie in shared tables and are referred to by index. The attribute and text setters emit
 * no signals, so a caller reports its changes through cellsChanged or refreshAll.
 */
#include "controls/grid/grid_model.h"

#include <QColor>

#include "controls/grid/grid_format.h"

namespace controls {

namespace {

// text() returns references, so cells without storage need a lasting empty string to refer to.
const QString kEmpty;

template <class T>
std::uint32_t intern(std::vector<T>& table, const T& entry)
{
    // Equal settings share one entry. Entries are only added, never moved, so an index handed out
    // earlier keeps its meaning. The search is linear and relies on few distinct settings.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == entry)
            return std::uint32_t(i);
    table.push_back(entry);
    return std::uint32_t(table.size() - 1);
}

// Spans move with the rows they stand on: inserted rows push them down (or widen the ones they
// fall into), removed rows pull them up (or narrow them; a span whose anchor goes is dropped).
void shiftSpansForInsert(std::vector<CellSpan>& spans, int before, int count)
{
    // With a span over rows 3 and 4, a row inserted before 3 pushes it to 4 and 5, one before 4
    // widens it to three rows, and one before 5 leaves it alone.
    for (auto& s : spans) {
        if (s.row >= before)
            s.row += count;
        else if (s.row + s.rows > before)
            s.rows += count;
    }
}

void shiftSpansForRemove(std::vector<CellSpan>& spans, int first, int count)
{
    const int last = first + count - 1;
    std::erase_if(spans, [&](const CellSpan& s) { return s.row >= first && s.row <= last; });
    for (auto& s : spans) {
        if (s.row > last) {
            s.row -= count;
        } else if (s.row + s.rows > first) {
            // A span over rows 2 to 6 that loses rows 4 and 5 ends at 6 and overlaps by 2, so 3 of
            // its 5 rows remain.
            const int end = s.row + s.rows - 1;
            const int overlap = std::min(end, last) - first + 1;
            s.rows = std::max(1, s.rows - overlap);
        }
    }
}

} // namespace

// The copy has its own extras but draws its text storage from the same memory resource as this
// row, so it must not outlive that resource.
GridRow GridRow::clone() const
{
    GridRow r(text.get_allocator().resource());
    r.text = text;
    if (extra)
        r.extra = std::make_unique<RowExtra>(*extra);
    r.height = height;
    r.hidden = hidden;
    return r;
}

// The pool takes its memory in pieces small enough for the heap, which keeps what a closed grid
// gave back for the next; large pieces are mapped afresh each time and cost a page fault a page.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent), pool_(std::pmr::pool_options{.max_blocks_per_chunk = 128, .largest_required_pool_block = 0})
{
    // Entry 0 of each table holds the default settings, so the tables are never empty and index 0
    // is valid.
    types_.push_back(CellTypeSettings{});
    fonts_.push_back(FontSettings{});
    borders_.push_back(BorderSettings{});
    // These starting values take no number from the counter, so that a setting made later on any
    // level outranks them.
    sheet_[std::size_t(Attr::BackColor)].value = QColor(Qt::white).rgb();
    sheet_[std::size_t(Attr::ForeColor)].value = QColor(Qt::black).rgb();
    sheet_[std::size_t(Attr::HAlign)].value = ss::HAlignLeft;
    sheet_[std::size_t(Attr::VAlign)].value = ss::VAlignCenter;
    // Column 0 and one header row exist from the start; setMaxCols and setHeaderRows never go
    // below them.
    columns_.resize(1);
    columns_[0].width = kDefaultRowHeader;
    headers_.resize(1);
}

GridModel::~GridModel() = default;

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : maxRows(); }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : maxCols() + 1; }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column(), r = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: return displayText(col, r);
    // Editing starts from the stored text, while display gets the formatted one.
    case Qt::EditRole: return text(row(r), col);
    case Qt::BackgroundRole: return QColor::fromRgb(attr(col, r, Attr::BackColor));
    case Qt::ForegroundRole: return QColor::fromRgb(attr(col, r, Attr::ForeColor));
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section <= maxCols() ? text(headers_[0], section) : QString();
    if (section < 0 || section >= maxRows())
        return {};
    // A row header shows its label first, else the text of column 0, else the row number.
    if (const QString& label = rowLabel(section + 1); !label.isEmpty())
        return label;
    const QString& t = text(rows_[std::size_t(section)], 0);
    return t.isEmpty() ? QString::number(section + 1) : t;
}

// Labels are kept by row number, apart from the row data; an unlabelled row gives a reference to a
// lasting empty string.
const QString& GridModel::rowLabel(int row) const
{
    static const QString none;
    const auto it = rowLabels_.find(row);
    return it == rowLabels_.end() ? none : it->second;
}

void GridModel::setRowLabel(int row, const QString& label)
{
    if (row < 1)
        return;
    // An empty label removes the entry. A row beyond the last may be labelled too, but no view is
    // told until the row exists.
    if (label.isEmpty())
        rowLabels_.erase(row);
    else
        rowLabels_[row] = label;
    if (row <= maxRows())
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without the isEditable callback no cell is editable.
    if (isEditable && isEditable(index.column(), index.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::setMaxRows(int n)
{
    n = std::max(0, n);
    if (n > maxRows())
        insertRows(maxRows() + 1, n - maxRows());
    else if (n < maxRows())
        removeRows(n + 1, maxRows() - n);
    // Labels above the new count go even when the grid has grown or kept its size.
    rowLabels_.erase(rowLabels_.upper_bound(n), rowLabels_.end());
}

void GridModel::setMaxCols(int n)
{
    n = std::max(0, n);
    const int old = maxCols();
    if (n == old)
        return;
    if (n > old) {
        beginInsertColumns({}, old + 1, n);
        columns_.resize(std::size_t(n) + 1);
        endInsertColumns();
        return;
    }
    beginRemoveColumns({}, n + 1, old);
    columns_.resize(std::size_t(n) + 1);
    // Applied to data and header rows alike, so that no text or cell setting of a removed column
    // comes back when the grid is widened again.
    auto trim = [n](GridRow& r) {
        if (r.text.size() > std::size_t(n) + 1) {
            // The image must be taken before the cut, while the texts of the dropped columns are
            // still there.
            fixTextImage(r);
            r.text.resize(std::size_t(n) + 1);
        }
        if (r.extra)
            std::erase_if(r.extra->cells, [n](const CellAttr& c) { return c.col > n; });
    };
    for (auto& r : rows_)
        trim(r);
    for (auto& r : headers_)
        trim(r);
    std::erase_if(dataSpans_, [n](const CellSpan& s) { return s.col > n; });
    std::erase_if(headerSpans_, [n](const CellSpan& s) { return s.col > n; });
    // The spans left start at column n or before, so each keeps at least one column: with n = 5, a
    // span of 4 columns from column 4 is cut to 2.
    for (auto& s : dataSpans_)
        s.cols = std::min(s.cols, n - s.col + 1);
    for (auto& s : headerSpans_)
        s.cols = std::min(s.cols, n - s.col + 1);
    endRemoveColumns();
}

void GridModel::setHeaderRows(int n)
{
    n = std::max(1, n);
    headers_.resize(std::size_t(n));
    // Header rows count from 0, unlike data rows, so row n is the first one gone and n - s.row
    // rows remain below the anchor.
    std::erase_if(headerSpans_, [n](const CellSpan& s) { return s.row >= n; });
    for (auto& s : headerSpans_)
        s.rows = std::min(s.rows, n - s.row);
    emit headerDataChanged(Qt::Horizontal, 0, maxCols());
}

TextSharing::TextSharing(int maxCols) : columns_(std::size_t(std::max(maxCols, 0)) + 1) {}

// Returns a string that shares its characters with an equal one seen before in the same column, so
// repeated values take memory once. The previous value is tried first, which suits runs of equal
// texts, then the column's set of values seen.
QString TextSharing::share(int col, QString text)
{
    if (text.isEmpty() || col < 0 || std::size_t(col) >= columns_.size()) return text;
    Column& c = columns_[std::size_t(col)];
    if (text == c.last) return c.last;
    if (c.open) {
        const auto it = c.seen.constFind(text);
        if (it != c.seen.cend()) {
            c.last = *it;
            return c.last;
        }
        if (c.seen.size() < kDistinct) c.seen.insert(text);
        else {
            // A column with too many distinct values gives up its set for good, since looking up
            // and keeping them would cost more than sharing saves. Only the comparison with the
            // previous value goes on.
            c.open = false;
            c.seen = {};
        }
    }
    c.last = text;
    return text;
}

// Rows store texts only as far as needed, so a column past the end is simply blank. The reference
// holds until the row is changed.
const QString& GridModel::text(const GridRow& row, int col)
{
    return col >= 0 && std::size_t(col) < row.text.size() ? row.text[std::size_t(col)] : kEmpty;
}

// Until a text changes, the row's own texts double as its image, and textImage says for how many
// columns. This makes the separate copy just before the first change; the count then drops to 0,
// so it happens once.
void GridModel::fixTextImage(GridRow& row)
{
    if (!row.extra || row.extra->textImage == 0) return;
    auto image = std::make_shared<RowImage>();
    image->read.reserve(std::size_t(row.extra->textImage));
    for (int k = 0; k < row.extra->textImage; ++k) image->read.push_back(text(row, k + 1));
    // Columns whose image differs from the row's text have their own entry, which replaces the
    // copied one. Index k stands for column k + 1, as column 0 is not part of the image.
    for (auto& [k, v] : row.extra->imageOwn) image->read[std::size_t(k)] = std::move(v);
    row.extra->image = std::move(image);
    row.extra->textImage = 0;
    row.extra->imageOwn = {};
}

void GridModel::setText(GridRow& row, int col, QString v)
{
    // This has to come before the new text is stored, or the image would take over the change.
    // Writing an equal text leaves the shared state alone. The column must not be negative.
    if (col >= 1 && row.extra && row.extra->textImage >= col && text(row, col) != v) fixTextImage(row);
    if (std::size_t(col) >= row.text.size()) {
        if (v.isEmpty())
            return;
        // The row grows to the full column count at once, so filling it from left to right
        // allocates only once.
        row.text.resize(std::max(std::size_t(col) + 1, columns_.size()));
    }
    row.text[std::size_t(col)] = std::move(v);
}

bool GridModel::rowHasData(const GridRow& row) const
{
    // Column 0 is left out: a row with nothing but a row-header text counts as empty.
    const std::size_t end = std::min(row.text.size(), columns_.size());
    for (std::size_t c = 1; c < end; ++c)
        if (!row.text[c].isEmpty())
            return true;
    return false;
}

std::uint32_t GridModel::columnLevel(int col, Attr a) const
{
    const AttrSlot& s = sheet_[std::size_t(a)];
    if (col < 0 || col > maxCols())
        return s.value;
    const AttrSlot& c = columns_[std::size_t(col)].attrs[std::size_t(a)];
    // The later setting wins, not the narrower one: a column coloured with number 5 gives way to a
    // sheet colour with number 6.
    return c.seq > s.seq ? c.value : s.value;
}

std::uint32_t GridModel::rowLevel(const GridRow& row, Attr a) const
{
    const AttrSlot& s = sheet_[std::size_t(a)];
    if (!row.extra)
        return s.value;
    const AttrSlot& r = row.extra->row[std::size_t(a)];
    return r.seq > s.seq ? r.value : s.value;
}

std::uint32_t GridModel::attr(int col, int r, Attr a) const
{
    const auto ai = std::size_t(a);
    AttrSlot best = sheet_[ai];
    if (col >= 0 && col <= maxCols() && columns_[std::size_t(col)].attrs[ai].seq > best.seq)
        best = columns_[std::size_t(col)].attrs[ai];
    // For a row outside the grid the answer is that of the column and sheet alone.
    if (r < 1 || r > maxRows())
        return best.value;
    const GridRow& gr = row(r);
    if (gr.extra) {
        if (gr.extra->row[ai].seq > best.seq)
            best = gr.extra->row[ai];
        for (const CellAttr& c : gr.extra->cells)
            if (c.col == col && c.attr == std::uint8_t(a) && c.seq > best.seq)
                best = {c.seq, c.value};
    }
    return best.value;
}

// Header cells keep their own look (centred static text on the header colour) unless a header
// row or cell was given a setting of its own.
std::optional<std::uint32_t> GridModel::headerAttr(int col, int k, Attr a) const
{
    if (k < 0 || k >= headerRows())
        return std::nullopt;
    const GridRow& gr = headers_[std::size_t(k)];
    if (!gr.extra)
        return std::nullopt;
    // Sheet and column settings are left out on purpose: only the header row and its cells count,
    // and a number of 0 means that neither was set.
    AttrSlot best = gr.extra->row[std::size_t(a)];
    for (const CellAttr& c : gr.extra->cells)
        if (c.col == col && c.attr == std::uint8_t(a) && c.seq > best.seq)
            best = {c.seq, c.value};
    if (!best.seq)
        return std::nullopt;
    return best.value;
}

// One write outranks all older column, row and cell settings without visiting them, because its
// number is the highest so far.
void GridModel::setSheetAttr(Attr a, std::uint32_t v) { sheet_[std::size_t(a)] = {++seq_, v}; }

void GridModel::setColumnAttr(int col, Attr a, std::uint32_t v)
{
    if (col >= 0 && col <= maxCols())
        columns_[std::size_t(col)].attrs[std::size_t(a)] = {++seq_, v};
}

void GridModel::setRowAttr(GridRow& row, Attr a, std::uint32_t v)
{
    if (!row.extra)
        row.extra = std::make_unique<RowExtra>();
    row.extra->row[std::size_t(a)] = {++seq_, v};
}

void GridModel::setCellAttr(GridRow& row, int col, Attr a, std::uint32_t v)
{
    if (!row.extra)
        row.extra = std::make_unique<RowExtra>();
    // An existing entry is renewed in place, so a cell has at most one per attribute and the list
    // stays short for attr(), which reads through it.
    for (CellAttr& c : row.extra->cells) {
        if (c.col == col && c.attr == std::uint8_t(a)) {
            c.seq = ++seq_;
            c.value = v;
            return;
        }
    }
    row.extra->cells.push_back({std::uint16_t(col), std::uint8_t(a), ++seq_, v});
}

// Both ends are included. The cells fall back to the newest setting of their row, column or sheet.
void GridModel::clearCellAttrs(GridRow& row, int c1, int c2)
{
    if (row.extra)
        std::erase_if(row.extra->cells, [&](const CellAttr& c) { return c.col >= c1 && c.col <= c2; });
}

std::uint32_t GridModel::internType(const CellTypeSettings& entry) { return intern(types_, entry); }
std::uint32_t GridModel::internFont(const FontSettings& entry) { return intern(fonts_, entry); }
std::uint32_t GridModel::internBorder(const BorderSettings& entry) { return intern(borders_, entry); }

QString GridModel::displayText(int col, int r) const
{
    const QString& t = text(row(r), col);
    // Column 0 holds row-header text and is shown as stored, whatever type covers it.
    if (col == 0)
        return t;
    return cellfmt::display(t, cellType(col, r));
}

// Takes over content and looks; the isEditable callback and the notify_ switch stay this model's
// own.
void GridModel::copyFrom(const GridModel& other)
{
    if (&other == this)
        return;
    beginResetModel();
    // the rows' storage is this model's own pool, not the other's; the headers' the heap, so
    // that the pool holds the data rows alone (removeRows gives it back when the last one goes)
    const auto copyRows = [](const std::vector<GridRow>& from, std::pmr::memory_resource* storage) {
        std::vector<GridRow> out;
        out.reserve(from.size());
        for (const GridRow& r : from) {
            GridRow& c = out.emplace_back(storage);
            c.text.assign(r.text.begin(), r.text.end());
            if (r.extra)
                c.extra = std::make_unique<RowExtra>(*r.extra);
            c.height = r.height;
            c.hidden = r.hidden;
        }
        return out;
    };
    rows_ = copyRows(other.rows_, &pool_);
    headers_ = copyRows(other.headers_, std::pmr::get_default_resource());
    rowLabels_ = other.rowLabels_;
    columns_ = other.columns_;
    sheet_ = other.sheet_;
    // The counter has to come along with the numbered settings: if it stayed lower, the next
    // setting made here would lose against copied ones.
    seq_ = other.seq_;
    types_ = other.types_;
    fonts_ = other.fonts_;
    borders_ = other.borders_;
    dataSpans_ = other.dataSpans_;
    headerSpans_ = other.headerSpans_;
    endResetModel();
}

void GridModel::insertRows(int before, int count)
{
    if (count <= 0)
        return;
    // A place outside the grid is moved to the nearest valid one, so a number past the end
    // appends.
    before = std::clamp(before, 1, maxRows() + 1);
    // Two rows before grid row 3 become model rows 2 and 3, hence 3 - 1 and 3 + 2 - 2.
    beginInsertRows({}, before - 1, before + count - 2);
    std::vector<GridRow> fresh;
    fresh.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        fresh.emplace_back(&pool_);
    rows_.insert(rows_.begin() + (before - 1), std::make_move_iterator(fresh.begin()),
                 std::make_move_iterator(fresh.end()));
    shiftSpansForInsert(dataSpans_, before, count);
    endInsertRows();
}

void GridModel::appendRows(std::deque<GridRow>&& rows)
{
    if (rows.empty())
        return;
    // Rows added at the end lie below every existing one, so unlike in insertRows no span has to
    // be shifted.
    const int first = maxRows();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    rows.clear();
}

void GridModel::removeRows(int first, int count)
{
    if (first < 1 || first > maxRows() || count <= 0)
        return;
    // A count reaching past the last row is cut to what is there.
    count = std::min(count, maxRows() - first + 1);
    beginRemoveRows({}, first - 1, first + count - 2);
    // The rows must be destroyed before the pool is released, since release takes back all its
    // memory, in use or not. No row drawing on this pool may then be held elsewhere.
    rows_.erase(rows_.begin() + (first - 1), rows_.begin() + (first - 1 + count));
    // With no row left the pool's pieces go back to the heap: kept, every chunk with a free block
    // is searched from the first one for each row of the next fill, which made refilling a grid of
    // a year's rows (five thousand chunks) cost four times its first fill.
    if (rows_.empty())
        pool_.release();
    shiftSpansForRemove(dataSpans_, first, count);
    endRemoveRows();
}

// `order` names, for each place from `first` on, the row that goes there: first 2 with 4, 2, 3
// puts row 4 on top. It must list each row of that block exactly once, because a row is moved out
// when first named. Spans and labels stay at their row numbers.
void GridModel::reorderRows(int first, const std::vector<int>& order)
{
    emit layoutAboutToBeChanged();
    std::vector<GridRow> moved;
    moved.reserve(order.size());
    for (int old : order)
        moved.push_back(std::move(row(old)));
    // Writing back starts only after every row has been moved out, so none is overwritten before
    // it is read.
    for (std::size_t i = 0; i < moved.size(); ++i)
        row(first + int(i)) = std::move(moved[i]);
    emit layoutChanged();
}

void GridModel::cellsChanged(int c1, int r1, int c2, int r2)
{
    // With notify_ off nothing is sent, so whoever turns it off has to refresh the views
    // afterwards.
    if (!notify_ || maxRows() == 0)
        return;
    r1 = std::clamp(r1, 1, maxRows());
    r2 = std::clamp(r2, 1, maxRows());
    c1 = std::clamp(c1, 0, maxCols());
    c2 = std::clamp(c2, 0, maxCols());
    emit dataChanged(index(r1 - 1, c1), index(r2 - 1, c2));
    // The vertical header draws column 0, so it needs its own signal when that column is touched.
    if (c1 == 0)
        emit headerDataChanged(Qt::Vertical, r1 - 1, r2 - 1);
}

// Reports the whole grid and both headers, regardless of notify_. Without rows there is no valid
// cell index, so only the column header is reported.
void GridModel::refreshAll()
{
    if (maxRows() > 0)
        emit dataChanged(index(0, 0), index(maxRows() - 1, maxCols()));
    emit headerDataChanged(Qt::Horizontal, 0, maxCols());
    if (maxRows() > 0)
        emit headerDataChanged(Qt::Vertical, 0, maxRows() - 1);
}

} // namespace controls
