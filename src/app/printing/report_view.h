#pragma once
// The report viewer window: a window of its own, shown modally and maximized, titled with the
// program's name (the main window's caption), whose only content is the viewer control CRViewer1.
#include <QDialog>
#include <memory>

#include "report/report_viewer.h"

namespace report {
class Report;
}

// The zoom percentage for the next activation of the viewer; 0 for none. Report buttons set it
// just before they show the viewer; the activation applies it and sets it back to 0.
inline qint16 giRptZoom = 0;

class FrmRptView : public QDialog {
    Q_OBJECT
public:
    explicit FrmRptView(QWidget* parent = nullptr);

    report::ReportViewer* CRViewer1 = nullptr;

    // The report the window shows, named in the clerk's box when it cannot be laid out, printed
    // or saved (the engine's words go to the log).
    void setReportId(const QString& id) { reportId_ = id; }

    // Shows the report source (once per source), applies giRptZoom when set and clears it,
    // and gives the mouse pointer back.
    void Form_Activate();
    // The viewer fills the window.
    void Form_Resize();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<report::Report> viewed_;
    QString reportId_;
};
