#pragma once
// Number texts as the grid tools show them ("###,###,##0", "#,###,###,##0.00", "0.00").
#include <QString>
#include <optional>

#include "controls/typed_number.h" // fnStrictNumber, the one reader of typed numbers

// `v` with `decimals` decimals and, when `grouped`, thousands separators; "-" before negatives.
QString fnNumberText(double v, int decimals, bool grouped = true);

// A number written with or without thousands separators ("1,234" is 1234); 0 when it is none,
// a comma that is no thousands separator too ("20,5": fnWithoutThousands). `ok` tells whether
// the text was a number.
double fnNumberValue(const QString& text, bool* ok = nullptr);

// The whole number nearest to x, halves going to the even one.
long long fnNearest(double x);

// A column's total and average formed exactly from the texts a query gives (with or without
// thousands separators, up to nine decimals; more are rounded half away from zero at the ninth),
// so that an average is rounded once, to the column's decimals, and never carries the errors of
// binary fractions added up row after row.
class DecimalSum {
public:
    __extension__ typedef __int128 Int128; // wide enough for a year of the largest values in 10^-9

    // Adds one value; false (nothing added) when the text is no number. An empty text is 0.
    bool add(const QString& text);
    // Adds the product of two values (a weight at its rate), itself rounded half away from zero
    // at the ninth decimal; false (nothing added) when either is no number or the product would
    // not fit.
    bool addProduct(const QString& a, const QString& b);
    DecimalSum& operator+=(const DecimalSum& other)
    {
        nano_ += other.nano_;
        return *this;
    }
    // The sum divided by `count`, rounded half away from zero to `decimals` (0..9) decimals, as
    // plain digits with a point; "" when `count` is not above 0.
    QString average(long long count, int decimals) const;
    // The sum itself so written.
    QString text(int decimals) const { return average(1, decimals); }
    // This sum times `scale` over `base`, rounded once as average() rounds; "" when `base` is 0.
    QString ratio(const DecimalSum& base, long long scale, int decimals) const;
    bool isZero() const { return nano_ == 0; }
    double value() const { return double(nano_) / 1e9; }

private:
    Int128 nano_ = 0; // the sum in units of 10^-9
};

// `v` by a number pattern of the query screens: "#" a digit shown only where needed, "0" a digit
// always shown, a "," in the whole part thousands separators, "." the decimal point; the number is
// rounded half away from zero to the pattern's decimals. So "#,###" shows 0 as nothing and
// "#,###.00" 0.5 as ".50"; "#,##0.#" shows 1.25 as "1.3" and 1 as "1" (a point with no decimal
// after it is left out). Text around the digits ("0.0 kg") is kept; a pattern without digits
// shows `v` as fnNumberText(v, 0, false) does.
QString fnFormatPattern(double v, const QString& pattern);
// A cell's text by the pattern when it reads as a number; blank, or a text that is no number, as
// it came.
QString fnFormatPatternText(const QString& text, const QString& pattern);
