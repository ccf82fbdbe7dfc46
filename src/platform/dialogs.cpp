#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>

#include <vector>

#include "platform/qt_dialogs.h"
#include "platform/transaction_watch.h"

namespace platform {

namespace {
Dialogs* installed = nullptr;
thread_local int keyDepth = 0; // keys being delivered (one may be sent while another is)

// The keys pressed while a message box is on the screen and still held when it closes: the key
// that closed it (the Enter that pressed its button, the Escape). The box takes the press; the
// release, and the repeats of a key held down, would then reach the window behind the box, where
// the grid or box that asked for it takes them as keys of its own (a KeyUp that moves the cursor
// on, a KeyDown that asks again). They go nowhere. So do the keys pressed after a box was asked
// inside a key and before it shows (the K of a Shift+K whose Shift was refused): the person
// typed them at the box, and the focus the refusal moved would take them. Watched only while a
// box is asked or open or one of its keys is still held.
class ClosingKeys : public QObject {
public:
    static ClosingKeys& instance()
    {
        static ClosingKeys keys;
        return keys;
    }
    void boxAsked()
    {
        ++asked_;
        watch();
    }
    void askedBoxDone()
    {
        --asked_;
        unwatchWhenIdle();
    }
    void boxOpening()
    {
        ++boxes_;
        watch();
    }
    void boxClosed()
    {
        --boxes_;
        unwatchWhenIdle();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        const bool press = e->type() == QEvent::KeyPress;
        if (boxes_ > 0) {
            // A key that moves between the buttons is pressed and released inside the box.
            if (press) held_.insert(k->key());
            else if (!k->isAutoRepeat()) held_.remove(k->key());
            return false;
        }
        if (asked_ > 0 && press) {
            held_.insert(k->key());
            return true;
        }
        if (!held_.contains(k->key())) return false;
        // A new press (not a repeat) of the key: its release went somewhere else (another
        // program took the focus meanwhile), and this one is the user's.
        if (press && !k->isAutoRepeat()) {
            held_.remove(k->key());
            unwatchWhenIdle();
            return false;
        }
        if (!press && !k->isAutoRepeat()) {
            held_.remove(k->key());
            unwatchWhenIdle();
        }
        return true;
    }

private:
    void unwatchWhenIdle()
    {
        if (boxes_ == 0 && asked_ == 0 && held_.isEmpty()) unwatch();
    }
    void watch()
    {
        if (watching_ || !QCoreApplication::instance()) return;
        QCoreApplication::instance()->installEventFilter(this);
        watching_ = true;
    }
    void unwatch()
    {
        if (!watching_ || !QCoreApplication::instance()) return;
        QCoreApplication::instance()->removeEventFilter(this);
        watching_ = false;
    }

    int boxes_ = 0;
    int asked_ = 0; // boxes asked inside a key, not shown yet
    bool watching_ = false;
    QSet<int> held_;
};

// A box on the screen for the lifetime of the guard.
class BoxOnScreen {
public:
    BoxOnScreen() { ClosingKeys::instance().boxOpening(); }
    ~BoxOnScreen() { ClosingKeys::instance().boxClosed(); }
    BoxOnScreen(const BoxOnScreen&) = delete;
    BoxOnScreen& operator=(const BoxOnScreen&) = delete;
};

// The hourglass lifted while a box that waited for a transaction's end is up, and put back after
// it. The work that held the transaction set it and has had no turn to end it: the box comes out
// of the roll-back or commit inside that work, which ends its hourglass itself afterwards.
class PointerLifted {
public:
    PointerLifted()
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        while (const QCursor* shown = QGuiApplication::overrideCursor()) {
            lifted_.push_back(*shown);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~PointerLifted()
    {
        for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) QGuiApplication::setOverrideCursor(*it);
    }
    PointerLifted(const PointerLifted&) = delete;
    PointerLifted& operator=(const PointerLifted&) = delete;

private:
    std::vector<QCursor> lifted_;
};

MessageBoxWords& words()
{
    static MessageBoxWords w{QStringLiteral("자료 관리"), QStringLiteral("확인"), QStringLiteral("취소"),
                             QStringLiteral("예"), QStringLiteral("아니오")};
    return w;
}
} // namespace

void setMessageBoxWords(const MessageBoxWords& given) { words() = given; }

const MessageBoxWords& messageBoxWords() { return words(); }

QString msgBoxTitle(const QString& title) { return title.isEmpty() ? words().title : title; }

QString msgBoxButtonCaption(int id)
{
    switch (id) {
    case ID_CANCEL: return words().cancel;
    case ID_YES: return words().yes;
    case ID_NO: return words().no;
    default: return words().ok;
    }
}

QList<int> msgBoxButtons(int flags)
{
    switch (flags & MB_BUTTONS_MASK) {
    case MB_OKCANCEL: return {ID_OK, ID_CANCEL};
    case MB_YESNOCANCEL: return {ID_YES, ID_NO, ID_CANCEL};
    case MB_YESNO: return {ID_YES, ID_NO};
    default: return {ID_OK};
    }
}

int msgBoxCancelAnswer(int flags)
{
    const QList<int> buttons = msgBoxButtons(flags);
    if (buttons.contains(ID_CANCEL))
        return ID_CANCEL;
    return buttons.contains(ID_NO) ? ID_NO : ID_OK;
}

Dialogs::~Dialogs() = default;

KeyDelivery::KeyDelivery() { ++keyDepth; }

KeyDelivery::~KeyDelivery() { --keyDepth; }

bool KeyDelivery::active() { return keyDepth > 0; }

int Dialogs::msgBox(const QString& text, int flags, const QString& title)
{
    if (KeyDelivery::active() && msgBoxButtons(flags) == QList<int>{ID_OK} && QCoreApplication::instance()) {
        // Posted, so that it comes once the key's delivery is over (and a transaction the same
        // handler opens meanwhile is waited for as any other box is). By the service that was
        // asked: one a test has put away since takes no box of its.
        ClosingKeys::instance().boxAsked();
        QTimer::singleShot(0, QCoreApplication::instance(), [service = this, text, flags, title] {
            struct Done {
                ~Done() { ClosingKeys::instance().askedBoxDone(); }
            } done; // once the box is on the screen, or none comes
            if (&Dialogs::current() == service) service->msgBoxAfterKey(text, flags, title);
        });
        return ID_OK;
    }
    return msgBoxAfterKey(text, flags, title);
}

int Dialogs::msgBoxAfterKey(const QString& text, int flags, const QString& title)
{
    if (TransactionWatch::open()) {
        if (msgBoxButtons(flags) == QList<int>{ID_OK}) {
            // Shown by the service current when the transaction ends: the roll-back (or commit)
            // comes first, then the words.
            TransactionWatch::whenClosed([text, flags, title] {
                const PointerLifted arrow;
                const BoxOnScreen box;
                Dialogs::current().showMessage(text, flags, title);
            });
            return ID_OK;
        }
        askedInTransaction(text, title);
    }
    const BoxOnScreen box;
    return showMessage(text, flags, title);
}

void Dialogs::askedInTransaction(const QString& text, const QString& title)
{
    qWarning().noquote() << "question asked while a transaction is open:" << title << text;
}

Dialogs& Dialogs::current()
{
    static QtDialogs real;
    return installed ? *installed : real;
}

Dialogs* Dialogs::install(Dialogs* dialogs)
{
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

} // namespace platform
