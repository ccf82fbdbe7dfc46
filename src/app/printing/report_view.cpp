#include "app/printing/report_view.h"

#include <QEvent>

#include "app/shell/error_box.h"
#include "app/messages.h"
#include "app/shell/form_title.h"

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
