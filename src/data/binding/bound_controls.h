#pragma once
// How the shared routines read and write a bound control, whatever its kind.
#include <QString>

class QWidget;

namespace data {

enum class ControlKind {
    ComboBox,  // the standard combo box
    CheckBox,  // the standard check box
    Number,    // the in-house number box
    Masked,    // the masked edit box
    Text,      // any other box with a text: standard or in-house text box, date box
};

ControlKind controlKind(const QWidget* control);

// The text a control shows ("" for a control without one); a check box gives its Value.
QString fnControlText(const QWidget* control);
// Writes a text as the control takes it: a combo box chooses the item with that text, a check
// box ticks for "1", a number box takes the number (an empty text as 0).
void sbControlSetText(QWidget* control, const QString& text);

} // namespace data
