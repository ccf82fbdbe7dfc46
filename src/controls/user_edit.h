#pragma once
#include <QString>

class QWidget;

namespace controls {

// Whether the user changed a box, list or check box since the program last called it unchanged.
// Typing, pasting, a list choice, a tick, a calendar or finder choice count; text or values the
// program sets do not. Grids keep their own account (Spread::HasUnsavedEdits).
//
// trackUserEdits starts watching a control (once; other widgets are passed over); until then it
// counts as unchanged.
void trackUserEdits(QWidget* control);
bool isUserEdited(const QWidget* control);
void setUserEdited(QWidget* control, bool edited);
// Whether the widget is a control the user types into or chooses in (not a grid).
bool isInputControl(const QWidget* widget);

// Characters a value can never hold: the control characters other than tab, line feed and
// carriage return (a NUL would end the text early on its way to the database). The position of
// the first one in `text`, or -1.
int fnFindControlChar(const QString& text);
// The message that refuses such a character, in the work language ("1" Vietnamese).
QString fnControlCharMessage(const QString& workGubn);

// How a box refuses input it cannot take (a control character typed or pasted, a date that is
// not whole when the box is left). The program installs one handler that shows the screen's
// message; without one the refusal is silent.
enum class Refusal { ControlChar, Date };
using RefusalHandler = void (*)(QWidget* control, Refusal what);
void setRefusalHandler(RefusalHandler handler);
void refuseInput(QWidget* control, Refusal what);

} // namespace controls
