#include "settlement/wait_panel.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/labels.h"

namespace settlement {

xPanel* fnWaitPanel(QWidget* parent, const QString& name)
{
    auto* panel = new xPanel(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    auto* lines = new QVBoxLayout(panel);
    for (const char* text : {"조회중입니다.", "잠시만 기다려 주십시오.", "Haesol"}) {
        auto* l = new QLabel(QString::fromUtf8(text), panel);
        l->setAlignment(Qt::AlignCenter);
        lines->addWidget(l);
    }
    panel->hide();
    return panel;
}

PanelWait::PanelWait(QWidget* panel) : panel_(panel), pointer_(std::in_place)
{
    if (panel_) {
        panel_->show();
        panel_->raise();
        // painted now: an update waits for the next frame, which the blocking statement keeps back
        panel_->repaint();
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PanelWait::end()
{
    if (panel_) panel_->hide();
    panel_ = nullptr;
    pointer_.reset();
}

} // namespace settlement
