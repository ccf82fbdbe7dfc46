#pragma once
// The numbers of the yarn store, one routine each for every writer: the box prefix (date and
// daily serial) and box serial of a barcode, and the receipt number IPHA_NO. Each is the highest
// existing plus one, read on the save's session inside its transaction, so the number stays free
// until the save writes it; a number with no room left is refused, never wrapped.
#include <QString>

namespace db {
class DbSession;
}

namespace yarn {

// A number, or why there is none (a message for the save's refusal).
struct Numbered {
    QString value;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The prefix of the boxes of a new in-movement on `date` ("YYYY/MM/DD"): "yyyymmdd" and the
// daily serial after the highest of that date over every kind of in-log row ("001" for the first).
Numbered fnNewBoxPrefix(db::DbSession& db, const QString& date);
// The box serial after `barcode` under its own prefix, for boxes added to a line that has boxes.
Numbered fnNextBoxSerial(const QString& barcode);
// `count` boxes from serial `first` under one prefix; "" when they fit in four digits.
QString fnBoxSerialsRoom(int first, int count);
// "prefix-0001".
QString fnBoxBarcode(const QString& prefix, int serial);

// The first eight characters of a new receipt number of `date`'s month: "yymm" and the serial
// after the highest number of that month, whatever its suffix or writer.
Numbered fnNewIphaSerial(db::DbSession& db, const QString& date);
// The suffix as typed: shorter than two characters after trailing blanks, padded with zeros.
QString fnIphaSuffix(const QString& typed);

} // namespace yarn
