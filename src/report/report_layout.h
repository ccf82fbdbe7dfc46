#pragma once
// Pagination of a report: which bands (sections printed for a row, a group or a page) go on which
// page, and every item placed on each page with its final text. Everything is in millimetres
// from the page's top left corner, and texts are measured at one fixed resolution, so every
// device, printer and paper in the printer gets the same pages.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include "report/report_definition.h"

namespace report {

class Report;

struct Band {
    enum class Kind { GroupHeader, Detail, GroupFooter, GrandTotal, ReportHeader, Summary, Subreport };
    Kind kind = Kind::Detail;
    int level = -1;   // group bands: the group's level (0 the outermost)
    int firstRow = 0; // detail: its row; others: the first row they cover
    int lastRow = -1; // the last row they cover
    double top = 0;
    double height = 0;
    bool newPage = false;   // starts a page of its own (a group or section that asks for one)
    bool continued = false; // a group heading repeated at the top of a page that continues its group
};

// One thing printed on a page.
struct PlacedItem {
    enum class Kind { Text, Line, Box, Image };
    Kind kind = Kind::Text;
    QRectF rect;        // a line: from the top left to the bottom right corner (one side is 0)
    QStringList lines;  // a text's lines as printed
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    double padX = 0, padY = 0; // inside a text's rectangle
    double lineHeight = 0;
    QColor color = Qt::black; // text and lines
    QColor fill;              // behind a box or text; invalid: none
    double lineWidth = 0;     // a line's width; the outline of a box or text (0: none)
    QString image;            // an image's file or data address
};

struct PageLayout {
    QList<Band> bands; // the bands of the page's body, top to bottom
    QList<PlacedItem> items;
    int firstRow = -1; // the first data row on the page, for fields named in page headers
    int lastRow = -1;
};

// Vertical places of the parts that every page of a table report repeats.
struct PageFrame {
    double headerTop = 0, headerHeight = 0;     // the header line (left, centre, right)
    double titleTop = 0, titleHeight = 0;
    double subtitleTop = 0, subtitleHeight = 0;
    double headingTop = 0, headingHeight = 0;   // column captions, with the headings' row above them
    double headingsRowHeight = 0;               // the headings' row (0: the report has no heading)
    double bodyTop = 0, bodyBottom = 0;
    double footerTop = 0, footerHeight = 0;
    double rowHeight = 0;
};

class ReportLayout {
public:
    // Lays out a report that has its data; throws ReportError naming the line of a part that
    // could not be printed.
    explicit ReportLayout(const Report& report);

    QSizeF pageSize() const { return pageSize_; } // as oriented
    const PageFrame& frame() const { return frame_; }
    const QList<PageLayout>& pages() const { return pages_; }
    // Left edge and width of each detail column of a table, scaled to fill the width between the margins.
    const QList<double>& columnLefts() const { return columnLefts_; }
    const QList<double>& columnWidths() const { return columnWidths_; }

private:
    friend class LayoutBuilder;
    QSizeF pageSize_;
    PageFrame frame_;
    QList<PageLayout> pages_;
    QList<double> columnLefts_;
    QList<double> columnWidths_;
};

// The paper size in millimetres, portrait.
QSizeF paperSize(const QString& paper);

// The pages as plain text: each placed item with its place, size and text, one per line, for
// comparing with stored references.
QString describePages(const Report& report, const ReportLayout& layout);

} // namespace report
