#pragma once
// Pagination of a report: which bands (group headings, detail rows, subtotals, grand total) go on
// which page and where. Everything is in millimetres from the page's top left corner, and row
// heights follow from the font size alone, so every device gets the same pages.
#include <QList>
#include <QSizeF>

namespace report {

class Report;

struct Band {
    enum class Kind { GroupHeader, Detail, GroupFooter, GrandTotal };
    Kind kind = Kind::Detail;
    int level = -1;   // group bands: the group's level (0 the outermost)
    int firstRow = 0; // detail: its row; others: the first row they cover
    int lastRow = -1; // the last row they cover
    double top = 0;
    double height = 0;
    bool newPage = false;   // starts a page of its own (a group that asks for one)
    bool continued = false; // a group heading repeated at the top of a page that continues its group
};

struct PageLayout {
    QList<Band> bands;
    int firstRow = -1; // the first data row on the page, for fields named in page headers
};

// Vertical places of the parts that every page repeats.
struct PageFrame {
    double headerTop = 0, headerHeight = 0;     // the header line (left, centre, right)
    double titleTop = 0, titleHeight = 0;
    double subtitleTop = 0, subtitleHeight = 0;
    double headingTop = 0, headingHeight = 0;   // column captions
    double bodyTop = 0, bodyBottom = 0;
    double footerTop = 0, footerHeight = 0;
    double rowHeight = 0;
};

class ReportLayout {
public:
    // Lays out a report that has its data.
    explicit ReportLayout(const Report& report);

    QSizeF pageSize() const { return pageSize_; } // as oriented
    const PageFrame& frame() const { return frame_; }
    const QList<PageLayout>& pages() const { return pages_; }
    // Left edge and width of each detail column, scaled to fill the width between the margins.
    const QList<double>& columnLefts() const { return columnLefts_; }
    const QList<double>& columnWidths() const { return columnWidths_; }

private:
    QList<Band> bands(const Report& report) const;
    void paginate(const QList<Band>& bands);

    QSizeF pageSize_;
    PageFrame frame_;
    QList<PageLayout> pages_;
    QList<double> columnLefts_;
    QList<double> columnWidths_;
};

// The paper size in millimetres, portrait.
QSizeF paperSize(const QString& paper);

} // namespace report
