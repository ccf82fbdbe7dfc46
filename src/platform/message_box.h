#pragma once
#include "platform/dialogs.h"

namespace platform {

// The screens' message box on the dialogs in use (the scripted ones under test): the button the
// user answered with.
inline int fnMsgBox(const QString& text, int flags, const QString& title) { return Dialogs::current().msgBox(text, flags, title); }
// A notice with OK and the information icon.
inline void sbInfoBox(const QString& text, const QString& title) { Dialogs::current().msgBox(text, MB_OK | MB_INFORMATION, title); }

} // namespace platform
