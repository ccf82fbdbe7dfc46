#pragma once
// Loss unit prices: what a save does with one price row, the price of a box from the price per
// kilogram, and the box-sale price per kilogram in force on a date, which the box sale and the
// settlement screens look up.
#include <optional>

#include <QString>

namespace db {
class DbSession;
}

namespace masters {

// A price or weight as typed for a column of `scale` decimals: empty is 0; otherwise read by
// fnStrictNumber (thousands separators between groups only, no exponent, no more decimals than
// the column keeps). Nothing for text that is refused, or a negative one.
std::optional<double> fnNonNegative(const QString& text, int scale);

enum class RowWrite { None, Insert, Update, Delete };

// A yarn or fabric price row: a positive price updates the stored row or inserts a new one; a
// price of 0 deletes the stored row and writes nothing new.
RowWrite fnPriceRowWrite(bool stored, double price);
// A box row: a positive weight with a positive box price updates or inserts; anything else
// deletes the stored row and writes nothing new.
RowWrite fnBoxRowWrite(bool stored, double unitPrice, double boxKg);
// The price of one box: the price per kilogram times the weight, to whole VND as the grid shows it.
double fnBoxUnitPrice(double kgPrice, double boxKg);

// The box price per kilogram in force for a kind on a sale date ("YYYY/MM/DD"): that of the
// newest base date of the kind not after the date, as a whole number. Each kind goes by its own
// dates: a newer base date without the kind does not hide an older price of it.
struct BoxPriceInForce {
    enum Outcome { Found, None, Failed } outcome = None;
    long long price = 0;
    QString stdDate; // the base date the price comes from
    QString error;   // why it failed
};
// With an empty kind or date nothing is read (None).
BoxPriceInForce fnBoxPriceInForce(db::DbSession& db, const QString& kind, const QString& saleDate);

} // namespace masters
