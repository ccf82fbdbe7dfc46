#pragma once
#include <QColor>
#include <QString>

class QObject;
class QWidget;

// Members that every control of a screen answers, whatever its kind, as free functions so that
// the shared form routines can treat the controls of a screen alike.
namespace controls {

// The free text a screen keeps on a control.
QString Tag(const QObject* control);
void setTag(QObject* control, const QString& tag);

// The fill colour (of the editing area for boxes and lists) and the text colour. A back colour
// also holds while the control is disabled, so a disabled display field stays yellow.
QColor BackColor(const QWidget* control);
void setBackColor(QWidget* control, const QColor& color);
QColor ForeColor(const QWidget* control);
void setForeColor(QWidget* control, const QColor& color);

} // namespace controls
