/*
 * Shows a laid-out report one page at a time as an image in a scroll area, under a toolbar for
 * paging, zooming, printing and saving. setReportSource() only stores the report and empties the
 * view; viewReport() then builds the renderer, which paging, printing and PDF output need. Changes
 * of page or zoom level are stored in a field and then drawn by render(), which also brings the
 * toolbar in line with the new state. With no renderer the page number is 0, the view stays empty
 * and the output calls return false.
 */
#include "report/report_viewer.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "report/report.h"
#include "report/report_renderer.h"

namespace report {

namespace {

// Bounds in percent. kFitWidth (1) and kWholePage (2) lie below the minimum, so a clamped
// percentage can never be mistaken for a fit level.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 800;

} // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* bar = toolBar_ = new QToolBar(this);
    bar->setIconSize(QSize(18, 18));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* st = style();
    first_ = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("처음"), this, &ReportViewer::showFirstPage);
    previous_ = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("이전"), this, &ReportViewer::showPreviousPage);
    pageLabel_ = new QLabel(bar);
    pageLabel_->setMinimumWidth(70);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    next_ = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("다음"), this, &ReportViewer::showNextPage);
    last_ = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("마지막"), this, &ReportViewer::showLastPage);
    first_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    last_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    bar->addSeparator();
    zoomBox_ = new QComboBox(bar);
    zoomBox_->addItem(QStringLiteral("페이지 너비"), kFitWidth);
    zoomBox_->addItem(QStringLiteral("전체 페이지"), kWholePage);
    // Each entry carries its level as item data, fit constants and percentages alike, so that
    // zoom() takes it as it is.
    for (int percent : {50, 75, 100, 125, 150, 200, 300, 400}) zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);
    // activated is sent for the user's choice only. updateControls() sets the index from code, and
    // a signal for that too would lead back into zoom() and render().
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) { zoom(zoomBox_->itemData(index).toInt()); });
    bar->addWidget(zoomBox_);
    outputSeparator_ = bar->addSeparator();
    print_ = bar->addAction(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("인쇄"), this, &ReportViewer::printReport);
    print_->setShortcut(QKeySequence::Print);
    pdf_ = bar->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("PDF 저장"), this, &ReportViewer::exportPdf);

    pageView_ = new QLabel;
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(pageView_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(bar);
    box->addWidget(scroll_, 1);
    // Comes last because it touches the label, the actions and the zoom box created above.
    updateControls();
}

// Defined here, where ReportRenderer is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<Report> report)
{
    // The renderer was built from the old report, so it goes before the assignment may release
    // that report.
    renderer_.reset();
    report_ = std::move(report);
    page_ = 0;
    pageView_->clear();
    updateControls();
}

void ReportViewer::viewReport()
{
    // The old layout is dropped first: if the new one throws, no renderer and page 0 remain, and
    // the render() at the end clears the view.
    renderer_.reset();
    page_ = 0;
    if (report_ && report_->hasData()) {
        try {
            renderer_ = std::make_unique<ReportRenderer>(*report_);
            page_ = 1;
        } catch (const ReportError& e) {
            // A report changed after it read its data may fail to lay out: say so and show nothing.
            showFailure(Failure::Show, {}, e);
        }
    }
    render();
}

void ReportViewer::showFailure(Failure what, const QString& target, const ReportError& error)
{
    // Without a text function, or with an empty one, the error's own message is shown.
    const QString text = failureText_ ? failureText_(what, target, error) : error.message();
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, errorTitle_);
}

void ReportViewer::setMayPrint(bool may)
{
    mayPrint_ = may;
    updateControls();
}

void ReportViewer::setMayExport(bool may)
{
    mayExport_ = may;
    updateControls();
}

int ReportViewer::pageCount() const
{
    return renderer_ ? renderer_->pageCount() : 0;
}

void ReportViewer::showPage(int page)
{
    // Without a renderer pageCount() is 0, and std::clamp must not be given an upper bound below
    // its lower one.
    if (!renderer_) return;
    // Lets the previous and next calls pass a number outside the report: on page 1, previous asks
    // for 0, gets 1 and returns below without drawing again.
    page = std::clamp(page, 1, pageCount());
    if (page == page_) return;
    page_ = page;
    render();
    // Only a change of page returns to the top; zooming and resizing do not ask for it.
    scroll_->verticalScrollBar()->setValue(0);
}

void ReportViewer::zoom(int level)
{
    // The fit levels bypass the clamp, which would turn them into 10%. A level of 5 becomes 10 and
    // 1000 becomes 800.
    if (level != kFitWidth && level != kWholePage) level = std::clamp(level, kMinZoom, kMaxZoom);
    zoom_ = level;
    render();
}

int ReportViewer::effectiveZoom() const
{
    // A fit level can't be worked out without a page, so with no renderer the constant itself
    // comes back, not a percentage.
    if (!renderer_ || (zoom_ != kFitWidth && zoom_ != kWholePage)) return zoom_;
    // A page at 100% is as many screen pixels as its millimetres at the screen's resolution.
    const QSizeF page = renderer_->pageSize() * (logicalDpiX() / 25.4);
    // The room below the toolbar, less a scroll bar and a small border: the scroll area itself may
    // not have taken its new size yet when the window has just been resized.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room = size() - QSize(scrollBar + 16, toolBar_->sizeHint().height() + 16);
    // For example, a page 210 mm wide at 96 dpi is about 794 pixels; in a room of 1000 the factor
    // is about 1.26.
    double factor = room.width() / page.width();
    if (zoom_ == kWholePage) factor = std::min(factor, room.height() / page.height());
    // The cast cuts the fraction off, so rounding never makes the page larger than the room:
    // 125.98 gives 125. A tiny window, even one with negative room, ends at the minimum.
    return std::clamp(static_cast<int>(factor * 100), kMinZoom, kMaxZoom);
}

QImage ReportViewer::shownImage() const
{
    return pageView_->pixmap().toImage();
}

void ReportViewer::render()
{
    // Runs before the early return, so that the toolbar is also updated when there is nothing to
    // draw.
    updateControls();
    if (!renderer_ || page_ < 1) {
        pageView_->clear();
        pageView_->adjustSize();
        return;
    }
    const double ratio = devicePixelRatioF();
    // The renderer counts pages from 0, the viewer from 1. At 96 dpi, 150% and a pixel ratio of 2
    // the image is drawn at 288 dpi; the ratio set on it below brings it back to its intended size
    // on screen, with the finer detail kept.
    QImage image = renderer_->pageImage(page_ - 1, logicalDpiX() * effectiveZoom() / 100.0 * ratio);
    image.setDevicePixelRatio(ratio);
    pageView_->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget, so the label must take the size of the new image
    // itself.
    pageView_->adjustSize();
}

void ReportViewer::updateControls()
{
    const int pages = pageCount();
    pageLabel_->setText(pages > 0 ? QStringLiteral("%1 / %2").arg(page_).arg(pages) : QString());
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    // With nothing shown both numbers are 0, so next and last are disabled as well.
    next_->setEnabled(page_ < pages);
    last_->setEnabled(page_ < pages);
    // A hidden action's shortcut does not fire; disabled as well, so that nothing reaches it.
    print_->setVisible(mayPrint_);
    print_->setEnabled(mayPrint_ && pages > 0);
    pdf_->setVisible(mayExport_);
    pdf_->setEnabled(mayExport_ && pages > 0);
    outputSeparator_->setVisible(mayPrint_ || mayExport_);
    // A level set from code, such as 110, may not be in the list. It is appended and stays there;
    // otherwise findData() would give -1 and the box would show no choice.
    if (zoomBox_->findData(zoom_) < 0) zoomBox_->addItem(QStringLiteral("%1%").arg(zoom_), zoom_);
    zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_));
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the fit levels depend on the window's size; a fixed percentage needs no new image.
    if (zoom_ == kFitWidth || zoom_ == kWholePage) render();
}

bool ReportViewer::printReport()
{
    // The permission is checked here too, because the method is public and can be called without
    // the toolbar.
    if (!renderer_ || !mayPrint_) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(renderer_->pageLayout());
    printer.setDocName(report_->name());
    printer.setFromTo(1, pageCount());
    printer.setPrintRange(QPrinter::AllPages);
    if (!platform::Dialogs::current().choosePrinter(QStringLiteral("인쇄"), printer)) return false;
    try {
        // The paper chosen in the dialog holds the report's pages, scaled to fit where it differs.
        renderer_->print(printer, ReportRenderer::Paper::Printer);
    } catch (const ReportError& e) {
        showFailure(Failure::Print, {}, e);
        return false;
    }
    return true;
}

bool ReportViewer::exportPdf()
{
    if (!renderer_ || !mayExport_) return false;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A report without a name is offered as report.pdf.
    const QString name = report_->name().isEmpty() ? QStringLiteral("report") : report_->name();
    const auto path = platform::Dialogs::current().saveFileName(QStringLiteral("PDF로 저장"), dir + QLatin1Char('/') + name + QStringLiteral(".pdf"),
                                                                QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty result ends the export quietly, with no failure box.
    if (!path) return false;
    // The file dialog asks nothing of its own: the one question is the program's, in the work language.
    if (QFileInfo::exists(*path)
        && platform::Dialogs::current().msgBox(platform::messageBoxWords().replaceFile, platform::MB_YESNO | platform::MB_QUESTION,
                                               QStringLiteral("PDF로 저장"))
            != platform::ID_YES)
        return false;
    try {
        renderer_->writePdf(*path);
    } catch (const ReportError& e) {
        showFailure(Failure::Export, *path, e);
        return false;
    }
    return true;
}

} // namespace report
