#pragma once
#include <QString>

namespace controls {

// A box's text without the blanks around it, as a screen compares, stores and sends what its text,
// combo and number boxes hold.
template <class Box>
QString trimmedText(const Box* box)
{
    return box->Text().trimmed();
}

} // namespace controls
