#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include "platform/qt_dialogs.h"
#include "platform/transaction_watch.h"

namespace platform {

namespace {
Dialogs* installed = nullptr;
thread_local int keyDepth = 0; // keys being delivered (one may be sent while another is)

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
        QTimer::singleShot(0, QCoreApplication::instance(), [service = this, text, flags, title] {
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
            TransactionWatch::whenClosed([text, flags, title] { Dialogs::current().showMessage(text, flags, title); });
            return ID_OK;
        }
        askedInTransaction(text, title);
    }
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
