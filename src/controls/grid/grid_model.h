#pragma once
#include <map>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include "controls/grid/grid_types.h"

namespace controls {

// Cell attributes. Each may be set on the whole sheet, on a column, on a row or on one cell;
// the setting made last wins, which is how the grid's block and column settings override one
// another. Every setting carries the sequence number of the moment it was made.
enum class Attr : std::uint8_t { BackColor, ForeColor, Lock, Type, HAlign, VAlign, Font, Border };
inline constexpr int kAttrCount = 8;

struct AttrSlot {
    std::uint32_t seq = 0; // 0: not set at this level
    std::uint32_t value = 0;
};
using AttrSlots = std::array<AttrSlot, kAttrCount>;

struct CellAttr {
    std::uint16_t col;
    std::uint8_t attr;
    std::uint32_t seq;
    std::uint32_t value;
};

// What a fill read into a row from the database (field i for column i + 1, as read) and what the
// last save of the row left there: a save compares the stored row with them first. Replaced, never
// changed in place, so rows copied from it may share it.
struct RowImage {
    std::vector<QString> read;
    std::optional<std::vector<QString>> saved;
};

// Settings of one row and of its single cells; only rows that have any carry one, so a grid
// of many plain rows costs a pointer a row.
struct RowExtra {
    AttrSlots row{};
    std::vector<CellAttr> cells;
    std::shared_ptr<const RowImage> image;
    // The fields of a fill's image (0: none kept so): each the row's own text of its column
    // (field i, column i + 1) as it stands, except those in `imageOwn` (read otherwise than
    // stored, or past the last column). The image is made of them only when one of those texts
    // is about to change or the image is asked for: a year of filled rows keeps no second copy.
    int textImage = 0;
    std::vector<std::pair<int, QString>> imageOwn;
};

struct GridRow {
    // By column from 0 (the row header); grown on first write. The model's rows take their
    // storage from its pool, which spares the bulk fills one heap allocation a row.
    std::pmr::vector<QString> text;
    std::unique_ptr<RowExtra> extra;
    double height = -1; // row-height units; negative: the grid's default
    bool hidden = false;

    explicit GridRow(std::pmr::memory_resource* storage = std::pmr::get_default_resource()) : text(storage) {}
    GridRow(GridRow&&) noexcept = default;
    GridRow& operator=(GridRow&&) noexcept = default;
    GridRow clone() const;
};

struct GridColumn {
    AttrSlots attrs{};
    double width = kDefaultColWidth;
    bool hidden = false;
    int merge = ss::MergeNone;
    int shownPixels = 0; // the least width its contents were seen to need (Spread::widenToShow)
};

// The texts of a bulk fill, shared between the cells of a column that hold the same text: a year
// of rows repeats its customers, names, codes and colours down the columns, and a shared text
// costs its cell no storage of its own. The values a column has had are remembered up to a
// bound; a column of more distinct values (numbers, keys) is then compared with the row above
// only.
class TextSharing {
public:
    explicit TextSharing(int maxCols);
    // `text` itself, or an equal text of the column met before (sharing its storage).
    QString share(int col, QString text);

private:
    static constexpr int kDistinct = 512;
    struct Column {
        QString last;
        QSet<QString> seen;
        bool open = true; // still remembering its values
    };
    std::vector<Column> columns_;
};

// A span: `cols` x `rows` cells drawn as one, from its anchor at (col, row).
struct CellSpan {
    int col = 0;
    int row = 0;
    int cols = 1;
    int rows = 1;
    bool contains(int c, int r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
};

// The grid's data: text and settings of the data rows (numbered from 1), of the column-header
// rows (numbered from 0) and of the columns (column 0 is the row header). Qt's view reads it
// through the table-model interface with row r at model row r - 1 and column c at model column c.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int maxRows() const { return int(rows_.size()); }
    int maxCols() const { return int(columns_.size()) - 1; }
    void setMaxRows(int n);
    // A row's own header label (1-based row), shown in place of its number and its state letter.
    const QString& rowLabel(int row) const;
    void setRowLabel(int row, const QString& label);
    void setMaxCols(int n);
    int headerRows() const { return int(headers_.size()); }
    void setHeaderRows(int n);

    GridRow& row(int r) { return rows_[std::size_t(r - 1)]; }
    const GridRow& row(int r) const { return rows_[std::size_t(r - 1)]; }
    GridRow& header(int k) { return headers_[std::size_t(k)]; }
    const GridRow& header(int k) const { return headers_[std::size_t(k)]; }
    GridColumn& column(int c) { return columns_[std::size_t(c)]; }
    const GridColumn& column(int c) const { return columns_[std::size_t(c)]; }

    static const QString& text(const GridRow& row, int col);
    // The image a row's texts stand for, made of them now (before they change, or when asked for).
    static void fixTextImage(GridRow& row);
    void setText(GridRow& row, int col, QString v);
    bool rowHasData(const GridRow& row) const; // any text in columns 1..MaxCols

    // Resolved settings of a data cell, of a header cell, and of the levels above a cell.
    std::uint32_t attr(int col, int row, Attr a) const;
    std::optional<std::uint32_t> headerAttr(int col, int k, Attr a) const;
    std::uint32_t sheetLevel(Attr a) const { return sheet_[std::size_t(a)].value; }
    std::uint32_t columnLevel(int col, Attr a) const;
    std::uint32_t rowLevel(const GridRow& row, Attr a) const;

    void setSheetAttr(Attr a, std::uint32_t v);
    void setColumnAttr(int col, Attr a, std::uint32_t v);
    void setRowAttr(GridRow& row, Attr a, std::uint32_t v);
    void setCellAttr(GridRow& row, int col, Attr a, std::uint32_t v);
    // Drops the settings of single cells c1..c2 of the row, so that they follow their column.
    void clearCellAttrs(GridRow& row, int c1, int c2);

    const CellTypeSettings& typeSettings(std::uint32_t id) const { return types_[id]; }
    std::uint32_t internType(const CellTypeSettings& cell);
    const CellTypeSettings& cellType(int col, int row) const { return types_[attr(col, row, Attr::Type)]; }
    const FontSettings& fontSettings(std::uint32_t id) const { return fonts_[id]; }
    std::uint32_t internFont(const FontSettings& cell);
    const BorderSettings& borderSettings(std::uint32_t id) const { return borders_[id]; }
    std::uint32_t internBorder(const BorderSettings& cell);

    // What a data cell shows (formatted by its type).
    QString displayText(int col, int row) const;

    // Becomes a copy of `other`'s rows, headers, columns, settings and spans (a reset to the views).
    void copyFrom(const GridModel& other);

    // Structure: rows enter and leave with their text and settings; spans follow them.
    void insertRows(int before, int count);
    // Rows made with rowStorage(), added after the last row in one step (a bulk fill).
    void appendRows(std::deque<GridRow>&& rows);
    std::pmr::memory_resource* rowStorage() { return &pool_; }
    void removeRows(int first, int count);
    // Puts rows first..first+n-1 in a new order: order[i] is the old row that goes to first+i.
    void reorderRows(int first, const std::vector<int>& order);

    std::vector<CellSpan>& dataSpans() { return dataSpans_; }
    const std::vector<CellSpan>& dataSpans() const { return dataSpans_; }
    std::vector<CellSpan>& headerSpans() { return headerSpans_; }
    const std::vector<CellSpan>& headerSpans() const { return headerSpans_; }

    // Change notification to the views; off while the grid's redraw is off.
    void setNotify(bool on) { notify_ = on; }
    bool notifying() const { return notify_; }
    void cellsChanged(int c1, int r1, int c2, int r2);
    void refreshAll();

    // Whether the user may edit a cell; the grid decides (locks, protection, operation mode).
    std::function<bool(int col, int row)> isEditable;

private:
    std::pmr::unsynchronized_pool_resource pool_; // outlives the rows
    std::vector<GridRow> rows_;
    std::map<int, QString> rowLabels_; // by 1-based row; rows dropped at the end lose theirs
    std::vector<GridRow> headers_;
    std::vector<GridColumn> columns_;
    AttrSlots sheet_{};
    std::uint32_t seq_ = 0;
    std::vector<CellTypeSettings> types_;
    std::vector<FontSettings> fonts_;
    std::vector<BorderSettings> borders_;
    std::vector<CellSpan> dataSpans_;
    std::vector<CellSpan> headerSpans_;
    bool notify_ = true;
};

} // namespace controls
