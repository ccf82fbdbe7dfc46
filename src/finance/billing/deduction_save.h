#pragma once
// The deduction writer (fnDeductionSave, fnDeductionDelete): a deduction of MK_DEDUCT taken off an
// order round billed in an earlier month, booked in its deduction month. The amount and VAT are
// recomputed here from quantity, unit price, the style's VAT_YN and the deduction month's VAT rate
// (product exact, each rounded half to even to the cent), so a save never stores figures of an
// older month or style. The round's "D" row of the dollar ledger is the sum of its deductions of
// that deduction month (two billing months may share it), rebuilt after each change and deleted
// with the last deduction; the dong recompute follows. Everything in one transaction: the rules,
// the stored row compared with what the screen read, the writes and the recompute.
#include <QString>
#include <optional>

#include "data/money.h"

namespace db {
class DbSession;
}

namespace finance {

// The boxes of a deduction as typed (numbers as text, "" for empty).
struct DeductionEntry {
    QString month, askMonth, comCode, poNo, wsSerl, step;
    QString askKg, unitPrice, note;
};

// A deduction as stored (or as the screen read it).
struct DeductionFigures {
    data::Decimal askKg, unitPrice;
    data::Money amount{0, data::Currency::USD}, tax{0, data::Currency::USD};
    QString note;
    bool operator==(const DeductionFigures& o) const
    {
        return askKg == o.askKg && unitPrice == o.unitPrice && amount.units == o.amount.units && tax.units == o.tax.units && note == o.note;
    }
};

// The box a refusal sends the focus to.
enum class DeductionFocus { None, Month, AskMonth, CustomerName, StyleNo, Quantity, UnitPrice };

struct DeductionOutcome {
    enum Kind { Done, Rule, BadInput, NotStored, Refused, Failed } kind = Failed;
    QString text;
    QString title;
    int rule = 0; // 1..10 for a refused business rule
    DeductionFocus focus = DeductionFocus::None;
    std::optional<DeductionFigures> stored; // what the save stored
};

// The business rules 1..10 in their order (reads only); Done when the deduction may be written.
// The figures computed on the way are returned in `stored`.
DeductionOutcome fnDeductionRules(db::DbSession& db, const DeductionEntry& entry);

// The amount and VAT the save would store for the boxes as they stand, for the screen to show while
// quantity or price is typed: nullopt when a number is none (then `error` is empty) or a read failed.
struct DeductionAmounts {
    data::Money amount{0, data::Currency::USD}, tax{0, data::Currency::USD};
};
std::optional<DeductionAmounts> fnDeductionAmounts(db::DbSession& db, const DeductionEntry& entry, QString* error);

// The deduction as stored now: nullopt with `error` empty when there is none.
std::optional<DeductionFigures> fnDeductionStored(db::DbSession& db, const DeductionEntry& entry, QString* error);

// Saves the deduction (new when `asRead` is empty, else an update of the row the screen read).
DeductionOutcome fnDeductionSave(db::DbSession& db, const DeductionEntry& entry, const std::optional<DeductionFigures>& asRead,
                                 const QString& userCode);
// Deletes the stored deduction the screen read as `asRead`.
DeductionOutcome fnDeductionDelete(db::DbSession& db, const DeductionEntry& entry, const DeductionFigures& asRead, const QString& userCode);

} // namespace finance
