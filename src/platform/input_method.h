#pragma once

class QWidget;

namespace platform {

// Takes a box out of the input method (codes, a scanner's labels) or gives it back. The widget
// attribute alone is not enough: a line edit answers the input method's "do you take input?" by
// whether it is enabled and editable, whatever the attribute says, so an input method such as
// ibus would go on composing into it ("D" arriving as a Hangul jamo, Enter taken by the engine).
// While the box is out, its answer is "no" as well, and the input method is told at once when the
// box holds the focus.
void setInputMethodEnabled(QWidget* box, bool on);

// The input of a window or of one widget and what lies in it. Alphanumeric: the boxes that take
// the focus get no input-method composition, so codes and a scanner's roll numbers arrive as the
// keys' own letters and digits whatever input method the user has on; the Hangul key in such a
// window is the user's own switch back. Native: the boxes get the user's input method again, in
// the mode the user left it (a program cannot turn a Linux input method to Hangul). A widget's own
// setting comes before its window's.
void setAlphanumericInput(QWidget* window, bool on);

} // namespace platform
