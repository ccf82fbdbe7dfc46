#pragma once
#include <QColor>

// Colours as the screens give them: RGB(r, g, b), or a stored colour number (blue * 65536 +
// green * 256 + red, so yellow is 65535 and white 16777215).
inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

namespace controls {

QColor colorFromNumber(long number);
long colorNumber(const QColor& c);

// The system's field colours: display fields yellow, editable fields white.
inline const QColor kDisplayColor = RGB(255, 255, 0);
inline const QColor kEditColor = RGB(255, 255, 255);
// The light yellow that a grid's chosen row or block stands in, where its screen marks it.
inline const QColor kChosenColor = RGB(255, 255, 192);

} // namespace controls
