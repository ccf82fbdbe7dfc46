#pragma once
// Where a control stands inside the one around it, in twips, as the old forms gave their layouts:
// what the screens' tests of panel and grid places share.
#include <QWidget>

#include "controls/twips.h"

namespace twipsplaces {

// How much narrower and shorter `inner` is than `outer`.
inline int narrower(const QWidget* outer, const QWidget* inner) { return controls::pixelsToTwips(outer->width()) - controls::twipsWidth(inner); }
inline int shorter(const QWidget* outer, const QWidget* inner) { return controls::pixelsToTwips(outer->height()) - controls::twipsHeight(inner); }
// The room left under `inner` to the bottom of `outer` (its parent).
inline int below(const QWidget* outer, const QWidget* inner)
{
    return controls::pixelsToTwips(outer->height()) - controls::twipsTop(inner) - controls::twipsHeight(inner);
}
// The room between the bottom of `upper` and the top of `lower`, both on one parent.
inline int gapUnder(const QWidget* upper, const QWidget* lower)
{
    return controls::twipsTop(lower) - controls::twipsTop(upper) - controls::twipsHeight(upper);
}

} // namespace twipsplaces
