#pragma once

class QWidget;

namespace controls {

// Takes a box out of the input method (codes, a scanner's labels) or gives it back. The widget
// attribute alone is not enough: a line edit answers the input method's "do you take input?" by
// whether it is enabled and editable, whatever the attribute says, so an input method such as
// ibus would go on composing into it ("D" arriving as a Hangul jamo, Enter taken by the engine).
// While the box is out, its answer is "no" as well, and the input method is told at once when the
// box holds the focus.
void setInputMethodEnabled(QWidget* box, bool on);

} // namespace controls
