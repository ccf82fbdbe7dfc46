#pragma once
// The one reader of numbers as people type them, under the number boxes, the grid's number cells
// and the writers that read what they hold. A comma is a thousands separator only where it
// stands between groups of three digits of the whole part ("1,234", "12,345.67"). Anywhere else
// ("20,5", "1396,79", "0,8", "1,23,456", ",5", "1.234,5") the text is no number: where the comma
// is the usual decimal mark it means a decimal point, so running the digits together would
// multiply the number.
#include <QString>
#include <QStringView>
#include <optional>

// `text` without its thousands separators when every `separator` in it is one: after one to three
// digits first, then after exactly three each time, with exactly three digits after each, and none
// after the `point`. nullopt when a separator is none. Other characters are left as they are, for
// the caller's own reading (a sign, a currency sign, blanks).
std::optional<QString> fnWithoutThousands(QStringView text, QChar separator = u',', QChar point = u'.');

// A number as typed for a column of `scale` decimals, read strictly, as every writer stores it: an
// optional minus, digits (thousands separators only between groups of three: "1,234.5"), then
// at most `scale` decimals after a point. No exponent ("1e3"), no comma as a decimal point
// ("20,5"), no blank inside, nothing after; more decimals than the column keeps are refused,
// never rounded away (0.001 for two decimals is no weight, not 0). nullopt for a blank text too.
std::optional<double> fnStrictNumber(const QString& text, int scale);

// A number typed into a number box or a grid number cell of `scale` decimals, as the control
// reads it when the user leaves it: fnStrictNumber, after the completions the controls have always
// made of an entry cut short ("5." is 5, ".5" and "-.5" are 0.5 and -0.5). nullopt when refused.
std::optional<double> fnEntryNumber(const QString& text, int scale);

// Whether `text` is a number of `scale` decimals still being typed: blank, or the beginning of one
// that fnEntryNumber takes ("-", ".", "24.", "1,", "1,23", "-0."). A number cut short is no
// number refused: what is typed key by key passes through every such beginning, and is read
// (and refused) only once the box or cell is left or saved.
bool fnIsNumberPrefix(const QString& text, int scale);

// The value of a number being typed, as far as it goes: fnEntryNumber's, 0 while only a sign or a
// point is there ("", "-", ".", "-."), nullopt for a beginning that reads as no value yet ("1,2",
// the thousands group half typed) and for a text that is no beginning of a number at all.
std::optional<double> fnNumberSoFar(const QString& text, int scale);
