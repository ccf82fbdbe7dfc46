#include "app/printing/report_view.h"

#include <QDebug>
#include <QEvent>

#include "app/shell/error_box.h"
#include "app/messages.h"
#include "app/shell/form_title.h"
#include "app/printing/report_run.h"
#include "report/report.h"

FrmRptView::FrmRptView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRptView"));
    // A window left without a title is named by the window system after the binary: the viewer,
    // a window of its own beside the main window, carries the program's name as the main window
    // does.
    setWindowTitle(QString::fromUtf8(kMainCaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1100, 800); // the size it returns to when the user restores it
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    CRViewer1->setErrorTitle(gsMsgTitle());
    CRViewer1->setFailureText([this](report::ReportViewer::Failure what, const QString& target, const report::ReportError& e) {
        static constexpr ReportFailure kFailure[] = {ReportFailure::Show, ReportFailure::Print, ReportFailure::Export};
        const ReportFailure failure = kFailure[static_cast<int>(what)];
        // A window shown without an id names the report it holds (its file's name).
        const QString id = !reportId_.isEmpty() ? reportId_ : CRViewer1->reportSource() ? CRViewer1->reportSource()->name() : QString();
        static const char* const kDoing[] = {"show", "print", "save as PDF"};
        qWarning().noquote().nospace() << "report " << id << " failed to " << kDoing[static_cast<int>(what)]
                                       << (target.isEmpty() ? QString() : QStringLiteral(" ") + target) << ": " << e.message();
        return fnReportFailureText(failure, id, target, fnReportTroubleText(e.message()));
    });
}

void FrmRptView::Form_Activate()
{
    if (CRViewer1->reportSource() != viewed_) {
        viewed_ = CRViewer1->reportSource();
        CRViewer1->viewReport();
    }
    if (giRptZoom != 0) CRViewer1->zoom(giRptZoom);
    sbMousePointer_Default();
    giRptZoom = 0;
}

void FrmRptView::Form_Resize()
{
    CRViewer1->setGeometry(0, 0, width(), height());
}

void FrmRptView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void FrmRptView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FrmRptView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}
