/*
 * Chooses between the two texts of a pair by a language flag and puts the chosen captions on a
 * screen's controls and grid headers, found by object name.
 */
#include "app/language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "app/globals.h"
#include "controls/grid/spread.h"

bool fnIsVietnamese(const QString& workGubn) { return workGubn == QLatin1String("1"); }

QString fnLangText(const TextPair& text, bool vietnamese)
{
    // Only a null Vietnamese text falls back to Korean; an empty one is shown as empty.
    return QString::fromUtf8(vietnamese && text.vietnamese ? text.vietnamese : text.korean);
}

QString fnWorkText(const TextPair& text) { return fnLangText(text, gsWorkGubn); }

void sbLangRelabel(QWidget* screen, const std::vector<ScreenText>& texts, bool vietnamese)
{
    for (const ScreenText& t : texts) {
        auto* control = screen->findChild<QWidget*>(QLatin1String(t.control));
        if (!control) continue;
        const QString caption = fnLangText(t.text, vietnamese);
        // A column above 0 means a grid header, written to row 0; if the named control is not a
        // Spread, the entry changes nothing.
        if (t.column > 0) {
            if (auto* grid = qobject_cast<Spread*>(control)) grid->SetText(t.column, 0, caption);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(caption);
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            frame->setTitle(caption);
        }
    }
}
