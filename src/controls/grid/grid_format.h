#pragma once
#include <optional>

#include <QDate>
#include <QString>

#include "controls/grid/grid_types.h"
#include "controls/user_edit.h"

// How a grid cell of a given type stores, shows and hands out its value. A cell keeps one text,
// its stored form: numbers in plain decimal notation with the type's decimals ("-1234.50"),
// dates as the type formats them ("2024/01/31"), a ticked check box as "1" and an unticked one
// as "", everything else as written.
namespace controls::cellfmt {

// The stored form of `text` written into a cell of this type, or nothing when the cell refuses
// it (not a number, out of the type's range, not a date). Edit cells take their letter case and
// are cut to their length. A text kept as it is moves through (bulk fills hand theirs over).
std::optional<QString> normalize(QString text, const CellTypeSettings& settings);

// Whether this type stores every text exactly as written, so that `normalize` would hand it back
// unchanged: the bulk fills then move it into the cell without a look.
bool storesAsWritten(const CellTypeSettings& settings);

// What the cell shows and `Text` reads: numbers with their decimals, separators and sign,
// check boxes "1" or "0", everything else as stored.
QString display(const QString& stored, const CellTypeSettings& settings);

// What `Value` reads: numbers without separators, check boxes "1" or "0", else as stored.
QString value(const QString& stored, const CellTypeSettings& settings);

// A number typed or written in the type's notation: separators (between groups of three digits
// of the whole part only: "20,5" is no number), currency sign, percent sign and blanks are
// allowed; nothing when it is not a number.
std::optional<double> parseNumber(const QString& text, const CellTypeSettings& settings);
// Why a number cell of this type refuses `text` typed into it, as the user leaves it:
// a text with a digit or a separator that the one reader of typed numbers (fnTypedNumberRefusal,
// in the type's notation, with the type's decimals and bounds) does not take: "20,5", 0.001 where
// the type keeps two decimals, 1000 where 999 is its most. A blank text clears the cell; a lone
// sign or point is no entry, and the cell keeps what it holds.
std::optional<RefusalReason> typedNumberRefusal(const QString& text, const CellTypeSettings& settings);
QString formatNumber(double v, const CellTypeSettings& settings);

std::optional<QDate> parseDate(const QString& text, const CellTypeSettings& settings);
QString formatDate(const QDate& d, const CellTypeSettings& settings);

// Whether a number cell's stored text is in the type's stored form with at most 15 significant
// digits, so that what the cell shows is made of exactly these digits.
bool isExactStoredNumber(const QString& stored, const CellTypeSettings& settings);

// True for a check-box value that means ticked ("1", "-1", "True" or any other non-zero number).
bool isTicked(const QString& text);

} // namespace controls::cellfmt
