#pragma once
// The demo's yarn supply: a customer sends the yarn of each of its styles, every yarn of the
// style's combinations, not only the one the warehouse's receipts happened to carry. The year of
// movements (the yarn, production and fabric demos) receives boxes of one yarn of a style, while
// the fabric it ships uses every yarn of the combination by its share; so before the months are
// settled, the year each style and yarn would end below zero is made up by receipts through the
// receipt writer, dated before the style's yarn was first issued, knitted or sent out.
#include <QDate>
#include <QString>

namespace db {
class DbSession;
}

namespace settlement {

// The months from twelve before `today` to `today`'s own, formed as the runs form them (nothing
// stored): for each style and yarn whose running balance over the months would fall below zero,
// one receipt of that shortfall and a little more, in boxes of 20 to 25 kg.
bool fnDemoYarnSupply(db::DbSession& session, const QDate& today, QString* error);

// Month "YYYY/MM" about to be settled, as its run will form it now the month's sample invoices and
// write-offs are in: a style and yarn the month would close below zero receives the rest on its
// customer's period's first day (the demo year's first day at the earliest).
bool fnDemoYarnTopUp(db::DbSession& session, const QString& month, const QDate& today, QString* error);

} // namespace settlement
