/*
 * Builds the hidden panel, one centred label per line of text; Qt's parent chain owns it and its
 * labels.
 */
#include "settlement/wait_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/labels.h"

namespace settlement {

xPanel* fnWaitPanel(QWidget* parent, const QString& name)
{
    auto* panel = new xPanel(parent);
    panel->setObjectName(name);
    // Without its own background the screen beneath would show through.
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

} // namespace settlement
