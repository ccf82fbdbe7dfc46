/*
 * Works out what a row's mark does to its amounts, in exact Decimal arithmetic with no database or
 * screen access; on unmarking, the earlier deposits go into a copy of the row before the matching
 * outstanding function computes what is left.
 */
#include "finance/deposits/deposit_rules.h"

namespace finance {

std::optional<Decimal> fnDepositCell(const QString& text)
{
    if (text.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(text.trimmed());
    if (!d || !d->valid()) return std::nullopt;
    return d;
}

Decimal fnKnitOutstanding(const KnitAmounts& a)
{
    return a.vat + a.billed - a.deposit - a.vatDeposit - a.before - a.claimMoney - a.claimVat - a.claimsBefore;
}

Decimal fnTruckOutstanding(const TruckAmounts& a) { return a.billed + a.vat - (a.paidVat + a.paid); }

Decimal fnStockOutstanding(const StockAmounts& a) { return a.vat + a.billed - a.deposit - a.vatDeposit - a.before; }

MarkedAmounts fnKnitMark(bool marked, KnitAmounts a, const Decimal& apply, const Decimal& applyVat, const Decimal& listed,
                         const Decimal& listedVat)
{
    if (marked) return {apply, applyVat, Decimal()};
    // unmarking gives back what is stored for the date, so a save leaves it as it was
    a.deposit = listed;
    a.vatDeposit = listedVat;
    return {listed, listedVat, fnKnitOutstanding(a)};
}

TruckMarked fnTruckMark(bool marked, const TruckAmounts& a, std::optional<Decimal> backup, std::optional<Decimal> backupVat)
{
    if (marked) {
        // Only an empty backup is filled, so marking twice keeps the first payment: a fee of 5000
        // with 2000 paid backs up 2000, and a second mark, now seeing 5000 paid, leaves that 2000.
        if (!backup) backup = a.paid;
        if (!backupVat) backupVat = a.paidVat;
        return {{a.billed, a.vat, Decimal()}, backup, backupVat};
    }
    TruckAmounts restored = a;
    restored.paid = backup.value_or(Decimal());
    restored.paidVat = backupVat.value_or(Decimal());
    return {{restored.paid, restored.paidVat, fnTruckOutstanding(restored)}, std::nullopt, std::nullopt};
}

MarkedAmounts fnStockMark(bool marked, const StockAmounts& a, const Decimal& outstanding, const Decimal& vatToApply,
                          const Decimal& listed, const Decimal& listedVat)
{
    if (marked) {
        // With B 100, V 0 and H 100 the VAT is (100 - 0) - (100 - 100) = 100; O 1100 and D 0 then
        // leave a deposit of 1000.
        const Decimal vat = (a.vat - a.vatDeposit) - (a.vat - vatToApply);
        return {outstanding + a.deposit - vat, vat, Decimal()};
    }
    StockAmounts restored = a;
    restored.deposit = listed;
    restored.vatDeposit = listedVat;
    return {listed, listedVat, fnStockOutstanding(restored)};
}

} // namespace finance
