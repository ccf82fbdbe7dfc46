// The input-method switch. On the desktop the screens were designed for, a window's input context
// held a conversion mode the program could set; here the input method and its Hangul mode belong
// to the user's session, and the one thing a program decides is whether a box takes input-method
// composition at all. So a window switched to alphanumeric input keeps its boxes out of the input
// method while they have the focus (a box the program itself keeps out, such as an alphanumeric
// grid cell's editor, stays out either way), and a window switched back gives them the input
// method again. A half-composed syllable is committed before its box leaves the input method.
#include "app/shell/form_title.h"
#include "controls/input_method.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QWidget>

namespace {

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
        controls::setInputMethodEnabled(w, false);
        w->setProperty(kBypassed, true);
    } else if (w->property(kBypassed).toBool()) {
        w->setProperty(kBypassed, QVariant());
        controls::setInputMethodEnabled(w, true);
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

void sbSetMode(QWidget* window, const char* mode)
{
    if (!window || !qApp) return;
    static InputMethodWatch* watch = [] {
        auto* w = new InputMethodWatch(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    (void)watch;
    window->setProperty(kMode, QString::fromLatin1(mode));
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == window || window->isAncestorOf(focus))) {
        sbFollow(focus);
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
}

} // namespace

void sbIME_Korean(QWidget* window) { sbSetMode(window, "K"); }

void sbIME_English(QWidget* window) { sbSetMode(window, "E"); }
