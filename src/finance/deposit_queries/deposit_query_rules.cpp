/*
 * Checks conditions, reads results as texts and converts dong at exchange rates for both deposit
 * queries. fnQueryRows drains a statement into string rows, fnWholeDong turns their sums into
 * integers, and the conversions combine those sums with the rate texts. No state is kept between
 * calls, and a missing rate comes back as nullopt or a false `ok`.
 */
#include "finance/deposit_queries/deposit_query_rules.h"

#include "data/dates.h"
#include "data/money.h"
#include "db/db_session.h"

namespace finance {

bool fnIsQueryMonth(const QString& month)
{
    const QString m = month.trimmed();
    // The size test must precede at(4), which needs five characters. Adding a day lets the strict
    // date check judge the month: "2024/13" becomes "2024/13/01" and fails.
    return m.isEmpty() || (m.size() == 7 && m.at(4) == QLatin1Char('/') && data::fnIsStrictDate(m + QStringLiteral("/01")));
}

bool fnIsQueryDate(const QString& date)
{
    const QString d = date.trimmed();
    return d.isEmpty() || data::fnIsStrictDate(d);
}

QString fnDepositNoteCondition(DepositNote note)
{
    // ISNULL puts styles without a note, and deposits without a style row, under the knitting fee.
    // The caller's statement must give MK_JSTYLE the alias Z.
    switch (note) {
    case DepositNote::KnitFee: return QStringLiteral("       AND ISNULL(Z.NOTE, '') <> '대납'\n");
    case DepositNote::Other: return QStringLiteral("       AND ISNULL(Z.NOTE, '') = '대납'\n");
    default: return {};
    }
}

long long fnWholeDong(const QString& text)
{
    const auto d = data::Decimal::parse(text);
    if (!d) return 0;
    return d->units(0).value_or(0);
}

std::optional<std::vector<QStringList>> fnQueryRows(db::DbSession& db, const QString& sql,
                                                    const std::vector<db::Value>& params, QString* error)
{
    if (!db.OpenResult(sql, params)) {
        if (error) *error = db.ErrorText();
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    rows.reserve(size_t(db.RecordCount()));
    for (db.MoveFirst(); !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < db.FieldCount(); ++i) r << db.GData(i);
        rows.push_back(r);
    }
    db.MClose();
    return rows;
}

namespace {

std::optional<data::Decimal> rateOf(const QString& text)
{
    const auto d = data::Decimal::parse(text);
    // Zero and negative rates count as missing, which keeps zero out of the divisors below.
    if (!d || d->sign() <= 0) return std::nullopt;
    return d;
}

} // namespace

std::optional<long long> fnDollarCents(long long dong, const QString& rate)
{
    const auto r = rateOf(rate);
    if (!r) return std::nullopt;
    const auto m = data::Money::quotient(data::Decimal(dong), *r, data::Currency::USD);
    if (!m) return std::nullopt;
    return m->units;
}

ExchangeFigures fnExchangeFigures(long long money, long long tax, const QString& billing, const QString& deposit, bool usd)
{
    ExchangeFigures f;
    const auto rb = rateOf(billing), rd = rateOf(deposit);
    f.ok = rb && rd;
    if (!f.ok) {
        // In dong the base figures need no rate, so they are filled even when `ok` is false; the
        // rest stay 0.
        if (!usd) {
            f.baseMoney = money;
            f.baseTax = tax;
            f.baseTotal = money + tax;
        }
        return f;
    }
    const auto conv = [](long long dong, const data::Decimal& num, const data::Decimal& den, data::Currency c) {
        // Multiplying before the one division rounds only once: 1,000,000 dong at billing 25,000
        // and deposit 25,500 gives 1,020,000.
        const auto m = data::Money::quotient(data::Decimal(dong) * num, den, c);
        return m ? m->units : 0;
    };
    if (usd) {
        const data::Decimal one(1);
        f.baseMoney = conv(money, one, *rd, data::Currency::USD);
        f.baseTax = conv(tax, one, *rd, data::Currency::USD);
        // The total is converted from the dong sum, not from rounded parts: 100 and 100 dong at
        // 20,000 are 1 cent each, and so is their total.
        f.baseTotal = conv(money + tax, one, *rd, data::Currency::USD);
        f.money = conv(money, one, *rb, data::Currency::USD);
        f.tax = conv(tax, one, *rb, data::Currency::USD);
        f.total = conv(money + tax, one, *rb, data::Currency::USD);
    } else {
        f.baseMoney = money;
        f.baseTax = tax;
        f.baseTotal = money + tax;
        f.money = conv(money, *rd, *rb, data::Currency::VND);
        f.tax = conv(tax, *rd, *rb, data::Currency::VND);
        f.total = conv(money + tax, *rd, *rb, data::Currency::VND);
    }
    return f;
}

} // namespace finance
