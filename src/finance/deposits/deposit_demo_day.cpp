// The deposits of the demo's last day: the customer 0001 and each customer with an organisation
// pay one open knitting-fee round in full that day, of the latest billed month that still holds
// one, so that the day's deposit statements have the knitting fees of the customers a clerk looks
// up first beside the stock money and transport fees the year's plan leaves on it.
#include "finance/deposits/deposit_demo.h"

#include <QDate>
#include <vector>

#include "db/db_session.h"
#include "finance/deposit_queries/deposit_query_rules.h"
#include "finance/deposits/deposit_queries.h"
#include "finance/deposits/deposit_save.h"

namespace finance {

bool fnDepositDemoOnTheLastDay(db::DbSession& db, const QDate& today, QString* error)
{
    const QString date = today.toString(QStringLiteral("yyyy/MM/dd"));
    if (!db.OpenResult(QStringLiteral("SELECT CODE FROM TSL15 WHERE CODE = ? OR CODE IN (SELECT CUST_CODE FROM TSL157) ORDER BY CODE"),
                       {db::Value(std::string("0001"))}))
        return (*error = db.ErrorText(), false);
    QStringList customers;
    for (; !db.EOF(); db.MoveNext()) customers << db.GData(0).trimmed();
    db.MClose();
    for (const QString& customer : customers) {
        for (int back = 1; back <= 12; ++back) {
            const DepositConditions c{false, DepositKind::KnitFee, today.addMonths(-back).toString(QStringLiteral("yyyy/MM")), customer, date};
            const auto listing = fnDepositListing(db, c, error);
            if (!listing) return false;
            std::vector<KnitDepositRow> rows;
            const std::vector<KnitDepositRow> listed = fnKnitRowsOf(c, *listing);
            for (std::size_t i = 0; i < listed.size() && rows.empty(); ++i) {
                // what the round still owes, as the screen offers it (columns 22 and 23)
                const long long money = fnWholeDong((*listing)[i].value(22)), tax = fnWholeDong((*listing)[i].value(23));
                if (money <= 0 || tax < 0) continue;
                KnitDepositRow r = listed[i];
                r.money = QString::number(money);
                r.tax = QString::number(tax);
                rows.push_back(r);
            }
            if (rows.empty()) continue;
            const DepositOutcome o = fnKnitDepositSave(db, c, c, rows, QStringLiteral("ADMIN"));
            if (o.kind != DepositOutcome::Done) {
                *error = QStringLiteral("deposit demo %1 %2 %3: %4").arg(c.month, customer, date, o.text);
                return false;
            }
            break;
        }
    }
    return true;
}

} // namespace finance
