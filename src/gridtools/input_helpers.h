#pragma once
// Helpers the query screens share for their condition controls: year, month and date checks, the
// test whether any condition holds a value, the reset of all conditions, combo-list operations and
// the animated opening and closing of a condition panel.
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// "YYYY" within 99 years of the clock's year.
bool fnIsValidYear(const QString& text);
// "YYYY/MM".
bool fnIsValidYearMonth(const QString& text);
// "YYYY/MM/DD", a real day.
bool fnIsValidDate(const QString& text);
// Both dates valid, the second not before the first and, unless maxDays is 0, at most maxDays
// days apart.
bool fnIsValidDateRange(const QString& fromDate, const QString& toDate, int maxDays);

// True when a condition control of `form` holds a value: a date, code or text box a non-blank
// text, a number box a value other than 0, a combo box a non-blank text or an item after the
// first. Controls named in `exclude` (compared in capitals) do not count.
bool fnForm_CondText(QWidget* form, const QStringList& exclude = {});
// Resets the condition controls: date boxes to today, code and text boxes empty, number boxes
// "0", combo boxes to no item. True when it ran through.
bool fnForm_CondText2(QWidget* form, const QStringList& exclude = {});

// Combo-list operations: 0 open the list; 1 the first item beginning with `text`; 2 the item
// equal to `text` ignoring case; 3 append `text`; 4 insert it at `index`; 5 remove item `index`;
// 6 choose item `index`; 9 widen the drop-down list to its longest item (plus a scroll bar's
// width with more than 8 items). The list's answer: an item number or -1, the items left after a
// removal, the width set; 0 for any other operation.
long fnCombo_FindText(QComboBox* combo, const QString& text, int operation, int index = 0);
// The drop-down width (pixels) for the longest item: bytes in the Korean code page x 6.5, plus 15
// a point of font size above 9; 0 for an empty list.
long fnCombo_DropWidth(QComboBox* combo);

// Opens (`show`) or closes a condition panel in ten steps to or from `height` twips, the inner
// frame shown at the end of the opening and hidden at the start of the closing.
void sbPanel_HeightToggle(QWidget* panel, QWidget* inner, int height, bool show);
// The step of that animation: a tenth of the way from the closed height, to the nearest twip,
// a half to the even one.
int fnPanel_HeightStep(int height);

// The length of a text in bytes of the Korean code page: 2 for every character outside ASCII.
int fnCodePageLen(const QString& text);
