#pragma once
// Invoice books and numbers. A shipment invoice is keyed by its month "YYYY/MM", its book and a
// six-digit number. The book is "R1" for a return; a shipment's is a letter ("0" for a sample
// style, "D" for fabric group "HTX00", "S" for any other) followed by the last character of the
// inspection room's code. The next number of a month and book is one above the larger of the
// highest six-digit number stored and the register MK_CHULHA_MAXNUM, which is advanced in the same
// transaction, so two workstations never take one number; numbers typed with letters are passed
// over, and past 999999 no number is given.
#include <QString>

namespace db {
class DbSession;
}

namespace fabric {

inline const QString kReturnBook = QStringLiteral("R1");

// A sample style: its style number holds "샘플" anywhere.
bool fnIsSampleStyle(const QString& styleNo);
// The book of a new invoice.
QString fnInvoiceBook(bool isReturn, const QString& styleNo, const QString& tgCode, const QString& iptCode);

// The next number of the month and book, recorded in the register: inside the caller's open
// transaction (a save), or else in a short transaction of its own (the barcode screen takes its
// number when the room is chosen). "" with `error` when the month or book is none, a read or the
// register write fails, or the numbers of the month and book are used up.
QString fnTakeInvoiceNumber(db::DbSession& db, const QString& yymm, const QString& book, QString* error);

} // namespace fabric
