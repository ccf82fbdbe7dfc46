/*
 * Connects data routines to the application's globals for the connection, the message line and the
 * hourglass. fnWaitPanel builds a hidden panel, and a PanelWait later shows it while holding a
 * WaitCursor, so that panel and pointer come and go together.
 */
#include "data/feedback.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/labels.h"
#include "db/db_session.h"

namespace data {

std::shared_ptr<db::Connection> fnSharedConnection()
{
    return gobjConnHolder ? gobjConnHolder->Connection() : nullptr;
}

void sbStatusLine(const QString& text)
{
    if (gfrmMain)
        gfrmMain->StsBar->setPanelText(1, text);
}

WaitCursor::WaitCursor() { sbMousePointer_Wait(); }

WaitCursor::~WaitCursor() { sbMousePointer_Default(); }

xPanel* fnWaitPanel(QWidget* parent, const QString& name, bool firmName)
{
    auto* panel = new xPanel(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    auto* lines = new QVBoxLayout(panel);
    for (const char* text : {"조회중입니다.", "잠시만 기다려 주십시오.", "Haesol"}) {
        if (!firmName && QLatin1String(text) == QLatin1String("Haesol")) continue;
        auto* l = new QLabel(QString::fromUtf8(text), panel);
        l->setAlignment(Qt::AlignCenter);
        lines->addWidget(l);
    }
    panel->hide();
    return panel;
}

PanelWait::PanelWait(QWidget* panel, Place place) : pointer_(std::in_place), panel_(panel)
{
    // The panel may be null: then only the hourglass shows.
    if (panel_) {
        if (const QWidget* screen = panel_->parentWidget(); screen && place == Centred)
            panel_->move((screen->width() - panel_->width()) / 2, (screen->height() - panel_->height()) / 2);
        panel_->show();
        panel_->raise();
        panel_->repaint();
    }
    // Pending paints run here, while clicks and keys stay queued, so no input handler can start
    // before the work this object covers.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PanelWait::end()
{
    // Forgetting the panel makes the destructor's call after an early end() do nothing.
    if (panel_) panel_->hide();
    panel_ = nullptr;
    pointer_.reset();
}

} // namespace data
