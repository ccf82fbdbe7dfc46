#pragma once
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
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
// not whole when the box is left, a number that is none: "20,5", whose comma is no thousands
// separator). The program installs one handler that shows the screen's message, with the text
// that was typed when it is given; without one the refusal is silent.
// A key typed into a number box or cell is refused at once, and told (sbRefuseKey), where it
// makes no beginning of a number the box takes: a minus where it takes none (Negative), a decimal
// more than it keeps (Decimals, "0.00" typed into one of one decimal).
enum class Refusal { ControlChar, Date, Number, Negative, Decimals };
using RefusalHandler = void (*)(QWidget* control, Refusal what, const QString& typed);
void setRefusalHandler(RefusalHandler handler);
void refuseInput(QWidget* control, Refusal what, const QString& typed = {});

// The message that refuses a typed number, in the work language ("1" Vietnamese): its title
// and its text, which shows what was typed.
QString fnNumberRefusalTitle(const QString& workGubn);
QString fnNumberRefusalMessage(const QString& workGubn, const QString& typed);

// A value typed into `control` that it cannot take, found as the user leaves it or as an
// operation of the screen is about to read it: told (refuseInput) once the focus has settled,
// then `giveBack` puts the focus back where the value was typed, so that it can be mended, and the
// text it was typed into (the control, or a line editor in it) is selected for typing over. Until
// then the refusal is pending: the button whose press took the focus does not act, and the same
// value leaving again on its way (the focus passing through) is not told twice.
void sbRefuseTyped(QWidget* control, Refusal what, const QString& typed, std::function<void()> giveBack);
bool fnRefusalPending();

// A key refused as it was typed into `control`, told once the key has been delivered (never
// inside it); `typed` is the text the key would have made. The text stays as it was, and the
// typing goes on.
void sbRefuseKey(QWidget* control, Refusal what, const QString& typed);
// Why the text `after` (a key typed into a number entry of `decimals` decimals, taking negatives
// or not) is refused at once, for the two refusals that are told: nullopt for any other.
std::optional<Refusal> fnNumberKeyRefusal(const QString& after, int decimals, bool negatives);
// The text a line edit would hold after `typed` is typed into it: the selection replaced, else
// put in at the cursor.
QString fnTextAfterTyping(const QLineEdit& line, const QString& typed);
// The messages of those refusals, in the work language ("1" Vietnamese).
QString fnNumberKeyRefusalMessage(const QString& workGubn, Refusal what, const QString& typed);

} // namespace controls
