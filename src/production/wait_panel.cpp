#include "production/wait_panel.h"

#include <QApplication>
#include <QWidget>

namespace production {

PanelWait::PanelWait(QWidget* panel) : panel_(panel)
{
    cursor_.emplace();
    if (!panel_) return;
    panel_->show();
    panel_->raise();
    panel_->repaint();
    // once, for what else the window has to show; the user's input waits for the work's end
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PanelWait::end()
{
    if (panel_) panel_->hide();
    panel_ = nullptr;
    cursor_.reset();
}

} // namespace production
