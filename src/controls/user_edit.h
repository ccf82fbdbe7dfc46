#pragma once
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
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
//
// The one rule of every editor (boxes and grid cells alike): a key is kept as typed, or refused
// at once and told after the key, the text standing as it was. Kept are the keys that can still
// make a value of the editor's kind: every digit of a number (decimals past the scale and digits
// past the range too) and of a date; what the kept text then is not (0.001 where one decimal is
// kept, 2027/02/30) is refused, with its reason, as the editor is left or its screen reads it,
// and never turned into another value. Refused at once are the keys that make no value of the
// kind: a letter in a number or a date, a minus where no negatives are taken, a point in a whole
// number (Negative, Decimals), a character outside a cell's character set or a mask's place
// (Key), one past the editor's length (TooLong).
//   Negative, Decimals, Range, Number: a number that is none, or not one the editor takes
//   (detail: the decimals, or the bounds as "min ~ max");
//   Key: a character the editor takes none of (detail: the character);
//   TooLong: a character past the most the editor holds (detail: that length).
enum class Refusal { ControlChar, Date, Number, Negative, Decimals, Range, Key, TooLong };
using RefusalHandler = void (*)(QWidget* control, Refusal what, const QString& typed, const QString& detail);
void setRefusalHandler(RefusalHandler handler);
void refuseInput(QWidget* control, Refusal what, const QString& typed = {}, const QString& detail = {});

// The title and text of a refusal, in the work language ("1" Vietnamese), for every refusal but
// Date (the screen's own date message).
QString fnRefusalTitle(const QString& workGubn, Refusal what);
QString fnRefusalMessage(const QString& workGubn, Refusal what, const QString& typed, const QString& detail = {});

// The message that refuses a typed number that is none, in the work language ("1" Vietnamese):
// its title and its text, which shows what was typed.
QString fnNumberRefusalTitle(const QString& workGubn);
QString fnNumberRefusalMessage(const QString& workGubn, const QString& typed);

// A value typed into `control` that it cannot take, found as the user leaves it or as an
// operation of the screen is about to read it: told (refuseInput) once the focus has settled,
// then `giveBack` puts the focus back where the value was typed, so that it can be mended, and the
// text it was typed into (the control, or a line editor in it) is selected for typing over. Until
// then the refusal is pending: the button whose press took the focus does not act, and the same
// value leaving again on its way (the focus passing through) is not told twice.
void sbRefuseTyped(QWidget* control, Refusal what, const QString& typed, std::function<void()> giveBack,
                   const QString& detail = {});
bool fnRefusalPending();

// A key refused as it was typed into `control`, told once the key has been delivered (never
// inside it); `typed` is the text the key would have made. The text stays as it was, and the
// typing goes on.
void sbRefuseKey(QWidget* control, Refusal what, const QString& typed, const QString& detail = {});
// Whether a key refused in `control` is being told now: its box stands in front, and the focus it
// took from where the key was typed comes back there, the typing going on as it was.
bool fnKeyRefusalBeingTold(const QWidget* control);
// Why the text `after` (a key typed into a number entry of `decimals` decimals, taking negatives
// or not) is refused at once: a minus where no negatives are taken, a point where no decimals are
// kept (Negative, Decimals); nullopt for a key the entry keeps. Decimals past the scale are kept,
// to be refused as the entry is left (fnTypedNumberRefusal).
std::optional<Refusal> fnNumberKeyRefusal(const QString& after, int decimals, bool negatives);
// A refusal and the detail of its message (the decimals, the bounds, the character, the length).
struct RefusalReason {
    Refusal what;
    QString detail;
};
// Why a number typed into an entry of `decimals` decimals and the bounds `min` and `max` is
// refused as the entry is left: Number (no number: "20,5", "1.2.3"), Decimals (more than it
// keeps), Negative or Range (past the bounds); nullopt when the entry takes it, or holds no entry
// yet (blank, a lone sign or point).
std::optional<RefusalReason> fnTypedNumberRefusal(const QString& text, int decimals, double min, double max);
// A bound as the refusal shows it: "9,999.99", "-999".
QString fnBoundText(double bound, int decimals);
// Delivers the key `e` to the line edit `line` through `deliver`; when it is a character key that
// changed nothing there (its text, cursor and selection as they were) it was refused, and the
// refusal `why(after, key)` gives (`after` the text the key would have made) is told after the key,
// as refused by `toldBy`. `why` may answer nullopt: a key that changes nothing the editor shows (a
// separator it puts in itself, a zero a leading zero absorbs).
void sbDeliverTypedKey(QLineEdit& line, QKeyEvent* e, QWidget* toldBy, const std::function<void(QKeyEvent*)>& deliver,
                       const std::function<std::optional<RefusalReason>(const QString& after, const QString& key)>& why);
// The text a line edit would hold after `typed` is typed into it: the selection replaced, else
// put in at the cursor.
QString fnTextAfterTyping(const QLineEdit& line, const QString& typed);

} // namespace controls
