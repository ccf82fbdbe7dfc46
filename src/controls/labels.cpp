/*
 * Gives the framed labels and panels their fixed look at construction: a raised frame on each,
 * centred text on the captioned ones, a tint on lTitle.
 */
#include "controls/labels.h"

#include "controls/widget_props.h"

lTitle::lTitle(QWidget* parent) : controls::CaptionLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    controls::setBackColor(this, kTint);
}

xPanel::xPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

SSPanel::SSPanel(QWidget* parent) : controls::CaptionLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}
