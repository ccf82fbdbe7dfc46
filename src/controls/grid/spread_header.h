#pragma once
#include <QHeaderView>
#include <QWidget>

class Spread;

namespace controls {

struct CellSpan;

// The look of header cells, shared by the column header, the row header and the corner.
void paintHeaderCell(QPainter& p, const QRect& r, const QString& text, const QColor& back, const QColor& fore,
                     int hAlign, const QFont& font, const QColor& lineColor);

// The column header: ColHeaderRows rows of header cells, with spans and merged equal texts,
// above the grid's columns. Reports clicks with the header row they fell on, and column
// resizing by the user once the mouse is released.
// The least width (pixels) at which a header caption shows whole in a cell `height` pixels high,
// drawn as the header draws it: wrapped at its blanks, a word never cut. `knownWidth`, when the
// caption fits in it, is taken at once (the usual case, measured once).
int fnCaptionWidth(const QFont& font, int height, const QString& text, int knownWidth = 0);

class SpreadHeader : public QHeaderView {
    Q_OBJECT
public:
    SpreadHeader(Spread* spread, QWidget* parent);
    // The least width (pixels) column `col` needs for the captions it carries alone (a caption
    // over several columns is left to them together).
    int captionWidth(int col) const;

    // Height in pixels of header row k, and the total.
    int rowHeightPx(int k) const;
    int totalHeight() const;
    void updateHeight();
    int headerRowAt(int y) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The header cells that (col, k) is drawn with: its span, or the run of equal texts of a
    // merged header row; one cell otherwise.
    CellSpan groupOf(int col, int k) const;
    QRect groupRect(const CellSpan& g) const;
    int rowTop(int k) const;

    Spread* spread_;
    int pressCol_ = -1;
    int pressRow_ = -1;
    bool pressed_ = false;
    int resizedFirst_ = -1;
    int resizedLast_ = -1;
};

// The row header: column 0 of every row, the row-state letter or else the row number.
class SpreadRowHeader : public QHeaderView {
    Q_OBJECT
public:
    SpreadRowHeader(Spread* spread, QWidget* parent);

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Spread* spread_;
    // The release that ends a double-click: its click was the first release's.
    bool doubleClicked_ = false;
};

// The header cells of column 0 over the row header, one per header row (a run of equal texts
// drawn as one).
class SpreadCorner : public QWidget {
    Q_OBJECT
public:
    SpreadCorner(Spread* spread, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Spread* spread_;
};

} // namespace controls
