#pragma once
// The settlement month of a customer, from its closing terms (TSL151.MAGAM_FGU, MAGAM_FD):
// closing type "1" settles by the calendar month; any other type (an empty one included) settles
// from the closing start day of the previous month to the day before that day of the month, so a
// start day of 1 settles the whole month before the settlement month (2024/03: February). No start
// day at all, or one no month has, is the calendar month whatever the type. A start day past the
// end of a short month falls on its last day, so that the periods of a customer follow each other
// without a gap or an overlap.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>

namespace db {
class DbSession;
}

namespace data {

struct SettlementPeriod {
    QDate from;
    QDate to;
};

// The closing terms as the settlement reads them.
struct ClosingTerms {
    QString type = QStringLiteral("1"); // MAGAM_FGU; "1" when the customer has no terms
    int startDay = 1;                   // MAGAM_FD
};

// The period of settlement month `year`/`month` (invalid dates for an invalid month).
SettlementPeriod fnSettlementPeriod(int year, int month, const ClosingTerms& terms);
// The last day of the settlement period `date` falls in; its year and month are the month the
// date is settled in ("" for a text that is no date). For a start day of 1, whose period ends the
// day before its month begins, the first day of the settlement month (2024/02/15: 2024/03/01).
QDate fnSettlementClosingDate(const QDate& date, const ClosingTerms& terms);
// The customer's closing terms from TSL151 on `db`'s connection; the calendar month when the
// customer has none. False (after nothing was read) when the terms could not be read.
bool fnReadClosingTerms(db::DbSession& db, const QString& customer, ClosingTerms& terms);
// The terms of the current row of a read of `db` whose fields `at` and `at + 1` are TSL151's
// MAGAM_FGU and MAGAM_FD (a reader that takes the terms with other values in one statement).
ClosingTerms fnClosingTermsOfRow(db::DbSession& db, int at);
// The terms of each of `customers`, keyed by the code trimmed in capitals (the codes compare
// case-blind), read a hundred customers a statement; as fnReadClosingTerms gives them one by one.
bool fnReadClosingTermsOf(db::DbSession& db, const QStringList& customers, std::map<QString, ClosingTerms>& terms);

} // namespace data
