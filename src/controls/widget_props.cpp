/*
 * Reads and writes a widget's tag, fill colour and text colour through a Qt dynamic property and
 * the widget's own palette. Both colour pairs start from backRole, which picks a palette role by
 * widget class, and textRole derives the matching text role from it. A getter therefore looks at
 * the role its setter wrote.
 */
#include "controls/widget_props.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

namespace controls {

namespace {

constexpr const char* kTagProperty = "Tag";

QPalette::ColorRole backRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w))
        return QPalette::Base;
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable() ? QPalette::Base : QPalette::Button;
    // Check boxes and radio buttons are QAbstractButtons too, but they draw their caption on the
    // surrounding surface, so they fall through to Window instead of Button.
    if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w)
        && !qobject_cast<const QRadioButton*>(w))
        return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole textRole(QPalette::ColorRole back)
{
    switch (back) {
    case QPalette::Base: return QPalette::Text;
    case QPalette::Button: return QPalette::ButtonText;
    default: return QPalette::WindowText;
    }
}

} // namespace

QString Tag(const QObject* control)
{
    // An object that was never given a tag yields an invalid QVariant, which becomes an empty
    // string.
    return control->property(kTagProperty).toString();
}

void setTag(QObject* control, const QString& tag)
{
    control->setProperty(kTagProperty, tag);
}

QColor BackColor(const QWidget* control)
{
    return control->palette().color(QPalette::Active, backRole(control));
}

void setBackColor(QWidget* control, const QColor& color)
{
    const auto role = backRole(control);
    QPalette pal = control->palette();
    pal.setColor(role, color); // every colour group, the disabled one included
    control->setPalette(pal);
    // Qt does not fill a plain child widget's background by itself, so without this the new Window
    // colour could be stored and yet not show.
    if (role == QPalette::Window)
        control->setAutoFillBackground(true);
}

QColor ForeColor(const QWidget* control)
{
    return control->palette().color(QPalette::Active, textRole(backRole(control)));
}

void setForeColor(QWidget* control, const QColor& color)
{
    const auto role = textRole(backRole(control));
    QPalette pal = control->palette();
    // A disabled control keeps the greyed text of the style, as users expect.
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
    control->setPalette(pal);
}

} // namespace controls
