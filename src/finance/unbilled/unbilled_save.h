#pragma once
// The unbilled-items save (fnUnbilledSave), the one writer of MK_NO_ASK: the rows of a KNTI0722
// listing for one customer and cut-off date, filed under the cut-off's month, in one transaction.
// Every row is checked before anything begins (kilograms and price numbers of at most two
// decimals, an amount in whole cents, a note of at most 100 characters); inside the transaction
// the month's closing for the customer is tested, and each row's stored row is read again and
// compared with what the listing showed of it, every column the save writes: a row stored, changed
// or removed since is refused, naming it. Then a row with an amount is inserted or updated, a row of
// amount 0 deletes what is stored; a row equal to what is stored, or of amount 0 with nothing
// stored, writes nothing. The VAT follows the amount (the rate of the latest month before the
// settlement month, the style's VAT_YN read inside), rounded once to the cent. The first failure
// rolls everything back.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
}

namespace finance {

// One grid row as the save takes it (cells as typed; "" for 0).
struct UnbilledRow {
    QString poNo, wsSerl, step;
    QString styleNo; // names the row in a refusal
    QString orderKg, chulgoKg, noaskKg, unitPrice, amount, note, mark;
    // The stored row as the listing read it, in the order of kUnbilledWritten (numbers to two
    // decimals, the note trimmed, the mark "1" or "0"); empty when none was stored.
    QStringList stored;
};

// The columns of MK_NO_ASK the save writes (besides the key and the audit columns).
inline const QStringList kUnbilledWritten = {"ORDER_KG", "CHULGO_KG", "NOASK_KG", "ASK_UNIT_PRICE", "NO_ASK_MONEY", "NO_ASK_TAX", "NOTE", "ASK_GUBN"};
// A stored row's written columns (fields as read, in kUnbilledWritten's order) as the listing and
// the save compare them.
QStringList fnUnbilledStoredImage(const QStringList& fields);

struct UnbilledOutcome {
    enum Kind { Saved, Nothing, Rule, ClosedMonth, BadInput, Refused, Failed } kind = Failed;
    QString text;
    QString title;
    int row = -1; // the row at fault (0-based)
    int written = 0;
};

UnbilledOutcome fnUnbilledSave(db::DbSession& db, const QString& cutOff, const QString& customer, const std::vector<UnbilledRow>& rows,
                               const QString& userCode);

// The VAT of an unbilled amount: amount x the rate of the latest month before `month` where the
// style's flag is "Y", else 0; rounded once to the cent. nullopt with the reason when unreadable.
std::optional<QString> fnUnbilledVat(db::DbSession& db, const QString& month, const QString& vatYn, const QString& amount, QString* error);

} // namespace finance
