#pragma once
// What the forms and condition panels share: a form's inside in twips, captioned form rows, and the
// text, condition, number and pair boxes made by name.
#include <QString>

class QGridLayout;
class QWidget;
class cFloat;
class cText;
class ComboBox;
class dDate;
class lTitle;

namespace controls {

// The inside of a form or panel, in twips.
int fnInnerWidth(const QWidget* w);
int fnInnerHeight(const QWidget* w);

// A caption in front of a field, at (row, column pair) of a form's grid layout; the control
// follows it, spanning `span` layout columns.
lTitle* sbFormRow(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* control, int span = 1);
// A text box named `name` that takes `length` characters.
cText* fnTextBox(QWidget* parent, const QString& name, int length);
// The boxes of a query's condition rows, by name: a text box of any length, a combo box, and a date
// box 110 pixels wide. A hidden box is the code half of a lookup pair, which the query reads.
cText* fnConditionText(QWidget* parent, const char* name, bool hidden = false);
ComboBox* fnConditionCombo(QWidget* parent, const char* name, bool editable = false, bool hidden = false);
dDate* fnConditionDate(QWidget* parent, const char* name);
// A number box named `name` of `digits` digits, `decimals` of them fixed after the point, that
// takes no negative number and starts at 0.
cFloat* fnNumberBox(QWidget* parent, const QString& name, int digits, int decimals = 0);
// Two controls side by side in one cell of a form, the first `firstWidth` pixels wide.
QWidget* fnPairBox(QWidget* parent, QWidget* first, QWidget* second, int firstWidth);
// A period's boxes in one cell: `from`, "~" and `to` (a to box with its check beside it, where the
// check switches the period on), `to` standing `toLeft` pixels right of where `from` begins.
QWidget* fnPeriodBox(QWidget* parent, QWidget* from, QWidget* to, int toLeft = 132);

} // namespace controls
