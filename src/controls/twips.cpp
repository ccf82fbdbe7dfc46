/*
 * Places, sizes and measures widgets in twips by converting to and from the whole pixels Qt works
 * in.
 */
#include "controls/twips.h"

#include <QWidget>

namespace controls {

void setTwips(QWidget* control, int left, int top, int width, int height)
{
    // Only the size is held at zero or more; a left of -150 stays valid and becomes -10 pixels.
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), qMax(0, twipsToPixels(width)),
                         qMax(0, twipsToPixels(height)));
}

void moveTwips(QWidget* control, int left, int top)
{
    control->move(twipsToPixels(left), twipsToPixels(top));
}

// Resize arithmetic on small windows can go negative; a widget size cannot.
void resizeTwips(QWidget* control, int width, int height)
{
    control->resize(qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height)));
}

// Reading back gives multiples of 15: a left of 100 twips is stored as 6 pixels and returns as 90.
int twipsLeft(const QWidget* control) { return pixelsToTwips(control->x()); }
int twipsTop(const QWidget* control) { return pixelsToTwips(control->y()); }
int twipsWidth(const QWidget* control) { return pixelsToTwips(control->width()); }
int twipsHeight(const QWidget* control) { return pixelsToTwips(control->height()); }

} // namespace controls
