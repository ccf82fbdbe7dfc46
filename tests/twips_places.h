#pragma once
// Where a control stands inside the one around it, in twips, as the old forms gave their layouts:
// what the screens' tests of panel and grid places share.
#include <QApplication>
#include <QString>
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

// A screen shown in its window and laid out, as a clerk opens it.
inline void shown(QWidget* screen)
{
    screen->window()->show();
    screen->parentWidget()->show();
    screen->show();
    QApplication::processEvents();
}

// The screen's window made each of the two sizes the place tests use in turn, `check` run at each:
// a place kept at one size only is a place the layout does not keep.
template <class Check>
void atBothSizes(QWidget* screen, Check check)
{
    for (const QSize size : {QSize(1150, 620), QSize(900, 500)}) {
        screen->parentWidget()->resize(size);
        QApplication::processEvents();
        check();
    }
}

// The places of a screen's condition panel (`xPanel1`) and grid panel (`xPanel2`) as the old forms gave
// them: "left top narrower | left narrower gap-under below" ("45 45 90 | 45 90 45 90": 45 in from
// the top and left, 90 narrower than the screen, the grid's panel 45 under the conditions and
// ending 90 above the bottom); "no panels" where either is missing.
inline QString panelPlaces(const QWidget* screen, const char* upper = "xPanel1", const char* lower = "xPanel2")
{
    const QWidget* top = screen->findChild<QWidget*>(QLatin1String(upper));
    const QWidget* panel = screen->findChild<QWidget*>(QLatin1String(lower));
    if (!top || !panel) return QStringLiteral("no panels");
    return QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
        .arg(controls::twipsLeft(top))
        .arg(controls::twipsTop(top))
        .arg(narrower(screen, top))
        .arg(controls::twipsLeft(panel))
        .arg(narrower(screen, panel))
        .arg(gapUnder(top, panel))
        .arg(below(screen, panel));
}

} // namespace twipsplaces
