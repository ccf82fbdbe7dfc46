#pragma once
// What the two deposit queries share: the condition checks, the note condition, reading a result
// into texts, and the conversion of dong sums at the exchange rates.
//
// The conversion rule: a grid row's lines share one billing month and one deposit date, so both
// rates; its converted figures are formed exactly from the row's dong sums and rounded once, half
// away from zero, to the unit shown (the cent in dollar columns, the dong in dong columns). Day and
// month subtotals and the grand total are sums of their rows; the gain or loss of a row or level is
// its 입금계 − 기준입금계. Worked example in docs/areas/finance.md.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "db/value.h"
#include "finance/deposit_queries/deposit_status.h"

namespace db {
class DbSession;
}

namespace finance {

// Empty, or "YYYY/MM" of a real month.
bool fnIsQueryMonth(const QString& month);
// Empty, or "YYYY/MM/DD" of a real day.
bool fnIsQueryDate(const QString& date);
// The style note's condition line of the note choice (nothing for 전체).
QString fnDepositNoteCondition(DepositNote note);
// A whole dong amount of a result text (0 for empty or none).
long long fnWholeDong(const QString& text);
// Every row of the statement as texts; nullopt with the error when it failed.
std::optional<std::vector<QStringList>> fnQueryRows(db::DbSession& db, const QString& sql,
                                                    const std::vector<db::Value>& params, QString* error);

// The figures of one grid row of the subsidiary's query, in the unit of its view: whole dong, or
// cents for dollars. `ok` false when a rate it needs is missing or 0.
struct ExchangeFigures {
    long long baseMoney = 0, baseTax = 0, baseTotal = 0; // 기준입금액, 기준부가세, 기준입금계
    long long money = 0, tax = 0, total = 0;             // 입금액, 부가세, 입금계
    long long diff() const { return total - baseTotal; } // 환차손익
    bool ok = true;
};

// Dong sums `money`, `tax` at the billing rate `billing` (VND_1 of the month's last day) and the
// deposit-day rate `deposit` (VND_2), rates as their texts.
//  VND: base = the dong; 입금 = dong / billing x deposit, to the dong.
//  USD: base = dong / deposit; 입금 = dong / billing, to the cent.
ExchangeFigures fnExchangeFigures(long long money, long long tax, const QString& billing, const QString& deposit, bool usd);
// Dollars of a dong sum at `rate`, in cents; nullopt when the rate is missing or 0.
std::optional<long long> fnDollarCents(long long dong, const QString& rate);

} // namespace finance
