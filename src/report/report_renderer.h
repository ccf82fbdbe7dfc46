#pragma once
// Paints a report's pages: onto any QPainter, into images for a preview, onto a printer or into
// a PDF file.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>

#include <memory>
#include <optional>
#include <utility>

#include "report/report_layout.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace report {

class Report;

class ReportRenderer {
public:
    // What paper a print goes on: the report's own, or the one the printer holds (the pages are
    // then scaled to fit it, never laid out again).
    enum class Paper { Report, Printer };

    // Shows the pages of `report` (laid out on first use; throws ReportError), which must have
    // its data and must outlive the renderer.
    explicit ReportRenderer(const Report& report);

    int pageCount() const { return static_cast<int>(layout_->pages().size()); }
    QSizeF pageSize() const { return layout_->pageSize(); } // millimetres
    QPageLayout pageLayout() const;                         // paper and orientation, no margins
    const ReportLayout& layout() const { return *layout_; }

    // Paints page `index` (0-based) with its top left corner at the painter's origin, in the
    // device's own resolution.
    void paintPage(QPainter& painter, int index) const;
    // Page `index` as an image of `dpi` dots per inch.
    QImage pageImage(int index, double dpi) const;
    // Prints the pages the printer asks for (all when it names no range); throws ReportError.
    void print(QPrinter& printer, Paper paper = Paper::Report) const;
    // Writes every page into a PDF file; throws ReportError, naming the system's reason when the
    // file could not be written (a full disk), and then leaves an old file at `path` as it was.
    // A file replaced keeps its permissions. A long report is painted in page ranges at once on
    // threads of its own and the ranges joined into the one file.
    void writePdf(const QString& path) const;
    // The page ranges (1-based, inclusive, in order) writePdf paints at once for a report of
    // `pages` pages; one range for a short report.
    static QList<std::pair<int, int>> pdfPageRanges(int pages);

private:
    // Pictures by an image item's text, read before painting on other threads.
    using Images = QHash<QString, QImage>;
    // With `images`, the pictures come from there and not from the report.
    void paintPage(QPainter& painter, int index, const Images* images) const;
    // Pages from..to (1-based, inclusive) onto the printer.
    void print(QPrinter& printer, Paper paper, int from, int to, const Images* images) const;
    // Pages from..to onto a device set up for them; `target` names it in a refusal.
    void paint(QPagedPaintDevice& device, const QString& target, int from, int to, const Images* images) const;
    // Pages from..to as a PDF document written into `out` (open for writing); `target` names
    // it in a refusal.
    void paintPdf(QIODevice& out, const QString& target, const QString& title, int from, int to, const Images* images) const;
    // The ranges painted on threads of their own, each into a document, and joined; none where
    // a part could not be written or joined (the one pass then writes the pages).
    std::optional<QByteArray> pdfInParts(const QString& title, const QList<std::pair<int, int>>& ranges) const;

    const Report& report_;
    std::shared_ptr<const ReportLayout> layout_;
};

} // namespace report
