#include "controls/buttons.h"

#include "controls/user_edit.h"

namespace controls {

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    // A press that took the focus from a box refusing what was typed there does not act: the
    // refusal comes and the focus goes back to the box.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!fnRefusalPending())
            fire(Click);
    });
}

} // namespace controls

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { controls::fire(Click); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value != 1 && value != 2)
        value = 0;
    if (value == Value())
        return;
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    controls::fire(Click);
}

void CheckBox::nextCheckState()
{
    setCheckState(Value() == 1 ? Qt::Unchecked : Qt::Checked);
    setTristate(false);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            controls::fire(Click);
    });
}

void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        setChecked(true);
        return;
    }
    // An exclusive group does not let its chosen button be cleared directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
