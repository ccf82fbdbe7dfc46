#include "controls/input_method.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QVariant>
#include <QWidget>

namespace controls {
namespace {

const char* const kOut = "kntInputMethodOut";           // kept out: the answer is "no"
const char* const kAnswered = "kntInputMethodAnswered"; // the filter below is on the box

// Answers the input method's question for a box kept out. The mark, not the attribute, decides:
// an item view sets the attribute again whenever its current cell changes.
class InputMethodOff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::InputMethodQuery || !watched->property(kOut).toBool()) return false;
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (!(query->queries() & Qt::ImEnabled)) return false;
        if (query->queries() != Qt::ImEnabled) watched->event(event); // the other answers as the box gives them
        query->setValue(Qt::ImEnabled, false);
        query->accept();
        return true;
    }
};

} // namespace

void setInputMethodEnabled(QWidget* box, bool on)
{
    if (!box) return;
    if (!on && !box->property(kAnswered).toBool()) {
        box->installEventFilter(new InputMethodOff(box));
        box->setProperty(kAnswered, true);
    }
    box->setProperty(kOut, on ? QVariant() : QVariant(true));
    if (box->testAttribute(Qt::WA_InputMethodEnabled) != on) {
        // Qt commits a half-made syllable and tells the input method when the focused box changes.
        box->setAttribute(Qt::WA_InputMethodEnabled, on);
    } else if (QGuiApplication::focusObject() == box) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
}

} // namespace controls
