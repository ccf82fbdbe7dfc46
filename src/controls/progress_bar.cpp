/*
 * Shows a fractional range on an integer bar by scaling the clamped value to a fixed number of
 * steps.
 */
#include "controls/progress_bar.h"

namespace {

constexpr int kSteps = 1000; // the bar's own resolution

} // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, kSteps);
    setTextVisible(false);
    updateBar();
}

void ProgressBar::setMin(double min)
{
    min_ = min;
    // Drags the other end along, so qBound never gets crossed bounds.
    max_ = qMax(max_, min_);
    setValue(value_);
}

void ProgressBar::setMax(double max)
{
    max_ = max;
    min_ = qMin(min_, max_);
    setValue(value_);
}

void ProgressBar::setValue(double value)
{
    value_ = qBound(min_, value, max_);
    updateBar();
}

void ProgressBar::updateBar()
{
    const double span = max_ - min_;
    // An empty range shows 0 instead of dividing by zero.
    QProgressBar::setValue(span > 0 ? qRound((value_ - min_) / span * kSteps) : 0);
}
