// The input-method switch. On the desktop the screens were designed for, a window's input context
// held a conversion mode the program could set; here the input method and its Hangul mode belong
// to the user's session, and the one thing a program decides is whether a box takes input-method
// composition at all. So a window switched to alphanumeric input keeps its boxes out of the input
// method while they have the focus (a box the program itself keeps out, such as an alphanumeric
// grid cell's editor, stays out either way), and a window switched back gives them the input
// method again. A half-composed syllable is committed before its box leaves the input method.
#include "platform/input_method.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace platform {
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

const char* const kMode = "kntInputMode";            // "E" alphanumeric, "K" native
const char* const kBypassed = "kntInputMethodBypassed"; // turned out of the input method by the switch

// The widget whose setting counts for `w`: itself or its nearest ancestor with one.
QWidget* fnModeHolder(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(kMode).isValid()) return w;
    return nullptr;
}

bool fnAlphanumeric(QWidget* w)
{
    QWidget* holder = fnModeHolder(w);
    return holder && holder->property(kMode).toString() == QLatin1String("E");
}

// The focused box follows its window's setting.
void sbFollow(QWidget* w)
{
    if (!w) return;
    if (fnAlphanumeric(w)) {
        if (!w->testAttribute(Qt::WA_InputMethodEnabled)) return;
        if (QGuiApplication::focusObject() == w) QGuiApplication::inputMethod()->commit();
        setInputMethodEnabled(w, false);
        w->setProperty(kBypassed, true);
    } else if (w->property(kBypassed).toBool()) {
        w->setProperty(kBypassed, QVariant());
        setInputMethodEnabled(w, true);
    }
}

class InputMethodWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            sbFollow(w);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Hangul
                   && fnAlphanumeric(w)) {
            // The user's own switch: the window takes Hangul again.
            fnModeHolder(w)->setProperty(kMode, QStringLiteral("K"));
            sbFollow(w);
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        }
        return false;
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

void setAlphanumericInput(QWidget* window, bool on)
{
    if (!window || !qApp) return;
    static InputMethodWatch* watch = [] {
        auto* w = new InputMethodWatch(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    (void)watch;
    window->setProperty(kMode, on ? QStringLiteral("E") : QStringLiteral("K"));
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == window || window->isAncestorOf(focus))) {
        sbFollow(focus);
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
}

} // namespace platform
