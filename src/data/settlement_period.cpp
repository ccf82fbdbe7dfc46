#include "data/settlement_period.h"

#include <algorithm>

#include "data/sql_text.h"
#include "db/db_session.h"

namespace data {

namespace {

// A start day of 1 is no calendar month: its period is the whole month before the settlement
// month, which the rule below gives as it gives any other day's.
bool byCalendarMonth(const ClosingTerms& terms)
{
    return terms.type.trimmed() == QLatin1String("1") || terms.startDay < 1 || terms.startDay > 31;
}

// The day the period that ends in the month after `first`'s month begins on.
QDate periodStart(const QDate& first, int startDay)
{
    return first.addDays(qMin(startDay, first.daysInMonth()) - 1);
}

} // namespace

SettlementPeriod fnSettlementPeriod(int year, int month, const ClosingTerms& terms)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    if (byCalendarMonth(terms))
        return {first, first.addMonths(1).addDays(-1)};
    return {periodStart(first.addMonths(-1), terms.startDay), periodStart(first, terms.startDay).addDays(-1)};
}

QDate fnSettlementClosingDate(const QDate& date, const ClosingTerms& terms)
{
    if (!date.isValid())
        return {};
    const QDate first(date.year(), date.month(), 1);
    const QDate month = byCalendarMonth(terms) || date < periodStart(first, terms.startDay) ? first : first.addMonths(1);
    // A start day of 1 ends the period on the day before its month begins: the month's first
    // day, the day it closes on, then stands for it, so that the date still names the month.
    return std::max(fnSettlementPeriod(month.year(), month.month(), terms).to, month);
}

ClosingTerms fnClosingTermsOfRow(db::DbSession& db, int at)
{
    ClosingTerms terms;
    // An empty type is read as "0", as every reader of the terms does.
    terms.type = db.GData(at).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(at).trimmed();
    bool ok = false;
    const double day = db.GData(at + 1).trimmed().toDouble(&ok);
    terms.startDay = ok ? int(day) : 0;
    return terms;
}

bool fnReadClosingTerms(db::DbSession& db, const QString& customer, ClosingTerms& terms)
{
    terms = {};
    if (!db.OpenResult(QStringLiteral("SELECT MAGAM_FGU, MAGAM_FD FROM TSL151 WHERE CUST_CODE = ")
                       + fnSqlStr(customer.trimmed())))
        return false;
    if (!db.EOF()) terms = fnClosingTermsOfRow(db, 0);
    db.MClose();
    return true;
}

bool fnReadClosingTermsOf(db::DbSession& db, const QStringList& customers, std::map<QString, ClosingTerms>& terms)
{
    terms.clear();
    for (const QString& c : customers) terms[c.trimmed().toUpper()];
    QStringList codes;
    for (const QString& c : customers) codes << c.trimmed();
    for (qsizetype at = 0; at < codes.size(); at += 100) {
        const QStringList part = codes.mid(at, 100);
        std::vector<db::Value> values;
        for (const QString& c : part) values.emplace_back(c.toStdString());
        if (!db.OpenResult(QStringLiteral("SELECT CUST_CODE, MAGAM_FGU, MAGAM_FD FROM TSL151 WHERE CUST_CODE IN (")
                               + QStringLiteral("?, ").repeated(part.size()).chopped(2) + QLatin1Char(')'),
                           values))
            return (terms.clear(), false);
        for (; !db.EOF(); db.MoveNext()) terms[db.GData(0).trimmed().toUpper()] = fnClosingTermsOfRow(db, 1);
        db.MClose();
    }
    return true;
}

} // namespace data
