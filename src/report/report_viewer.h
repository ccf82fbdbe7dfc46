#pragma once
// The report viewer control: one page at a time, with page navigation, zoom, print and save as
// PDF on its own toolbar. Print and PDF go through the dialog service.
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace report {

class Report;
class ReportRenderer;
struct ReportError;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    // Zoom levels besides percentages.
    static constexpr int kFitWidth = 1;
    static constexpr int kWholePage = 2;

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report to show; it must have its data. Shown by the next viewReport().
    void setReportSource(std::shared_ptr<Report> report);
    const std::shared_ptr<Report>& reportSource() const { return report_; }
    // Lays the report out and shows its first page.
    void viewReport();

    int pageCount() const;
    int currentPage() const { return page_; } // 1-based; 0 when nothing is shown
    void showPage(int page);
    void showFirstPage() { showPage(1); }
    void showPreviousPage() { showPage(page_ - 1); }
    void showNextPage() { showPage(page_ + 1); }
    void showLastPage() { showPage(pageCount()); }

    // A percentage (10 to 800), kFitWidth or kWholePage.
    void zoom(int level);
    int zoomLevel() const { return zoom_; }
    // The percentage the page is drawn at now (fit levels computed from the window).
    int effectiveZoom() const;

    // Asks for a printer (print dialog of the dialog service) and prints; false when cancelled
    // or failed (the failure is shown).
    bool printReport();
    // Asks for a file name and writes the report as PDF; false when cancelled or failed.
    bool exportPdf();
    // Whether the toolbar offers print (and its key, Ctrl+P) and save as PDF: an option switched
    // off hides its action, and its key and its call do nothing. Both on in a new viewer.
    void setMayPrint(bool may);
    void setMayExport(bool may);
    bool mayPrint() const { return mayPrint_; }
    bool mayExport() const { return mayExport_; }
    // Title of the boxes that show a print or PDF failure.
    void setErrorTitle(const QString& title) { errorTitle_ = title; }
    // What failed in the viewer: laying the report out to show it, printing it, saving it as PDF
    // (`target` the file chosen; empty for the others).
    enum class Failure { Show, Print, Export };
    // The text of a failure's box. Without one the box shows the engine's message as it stands;
    // a program gives its user's words here (and keeps the message where its administrator reads it).
    using FailureText = std::function<QString(Failure what, const QString& target, const ReportError& error)>;
    void setFailureText(FailureText text) { failureText_ = std::move(text); }

    // The image of the page shown now (what the user sees).
    QImage shownImage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void showFailure(Failure what, const QString& target, const ReportError& error);
    void updateControls();

    std::shared_ptr<Report> report_;
    std::unique_ptr<ReportRenderer> renderer_;
    int page_ = 0;
    int zoom_ = 100;
    QString errorTitle_;
    FailureText failureText_;
    bool mayPrint_ = true;
    bool mayExport_ = true;
    QToolBar* toolBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageView_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QAction* outputSeparator_ = nullptr;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
};

} // namespace report
