#include "platform/dialogs.h"

#include "platform/qt_dialogs.h"

namespace platform {

namespace {
Dialogs* installed = nullptr;
} // namespace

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
