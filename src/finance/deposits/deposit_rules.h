#pragma once
// What marking a row or keying its deposits does to its amounts, the same on both deposit
// screens and for the demo: exact whole dong, an empty cell 0.
//   - knitting fee and advance: marked, the deposits are the query's amounts to apply and nothing
//     is outstanding; unmarked, the deposits the query listed for the date come back;
//   - transport fee: marked, the fee and VAT are paid in full, the deposits they replace kept as
//     backups; unmarked, the backups come back;
//   - stock money: marked, the VAT deposit is (B − V) − (B − H) and the deposit takes the rest of
//     O + D; unmarked, the deposits the query listed for the date come back.
#include <optional>

#include "data/money.h"

namespace finance {

using data::Decimal;

// An amount cell: empty or blank 0; a text that is no number nullopt.
std::optional<Decimal> fnDepositCell(const QString& text);

struct KnitAmounts {
    Decimal billed, vat, deposit, vatDeposit, before, claimMoney, claimVat, claimsBefore;
};
Decimal fnKnitOutstanding(const KnitAmounts& a);

struct TruckAmounts {
    Decimal billed, vat, paid, paidVat;
};
Decimal fnTruckOutstanding(const TruckAmounts& a);

struct StockAmounts {
    Decimal billed, vat, deposit, vatDeposit, before;
};
Decimal fnStockOutstanding(const StockAmounts& a);

// The deposit, VAT deposit and outstanding amount a row's mark gives.
struct MarkedAmounts {
    Decimal deposit, vatDeposit, outstanding;
};
// `apply`/`applyVat` the query's amounts to apply; `listed`/`listedVat` its deposits of the date.
MarkedAmounts fnKnitMark(bool marked, KnitAmounts a, const Decimal& apply, const Decimal& applyVat, const Decimal& listed,
                         const Decimal& listedVat);
// `backup`/`backupVat`: the backups as they stand (nullopt when empty); marking fills empty ones
// with the present deposits, unmarking restores them (the caller then empties them).
struct TruckMarked {
    MarkedAmounts amounts;
    std::optional<Decimal> backup, backupVat;
};
TruckMarked fnTruckMark(bool marked, const TruckAmounts& a, std::optional<Decimal> backup, std::optional<Decimal> backupVat);
// O outstanding, D deposit, V VAT deposit, B VAT billed, H VAT to apply, as the row stands.
MarkedAmounts fnStockMark(bool marked, const StockAmounts& a, const Decimal& outstanding, const Decimal& vatToApply,
                          const Decimal& listed, const Decimal& listedVat);

} // namespace finance
