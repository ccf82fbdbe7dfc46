/*
 * Reads each closed ledger's rows for one month and customer, pairs them with their shape and
 * feeds them as text lines into a single SHA-1.
 */
#include "settlement/closing/close_digest.h"

#include <QCryptographicHash>
#include <QStringList>

namespace settlement {

std::vector<const LedgerShape*> fnClosedLedgers()
{
    // The order is part of the digest: moving, adding or dropping a ledger changes the result for
    // the same rows.
    return {&fnRoundLedger(), &fnConsumeLedger(), &fnYarnLedger(), &fnSampleLedger()};
}

QString fnLedgerDigest(const std::vector<std::pair<const LedgerShape*, const LedgerRows*>>& ledgers)
{
    // one line per row, "table|key|figure;figure;...", rows in key order (the map's)
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const auto& [shape, rows] : ledgers) {
        // A ledger without rows adds nothing to the hash, so a month with no rows still yields a
        // digest.
        for (const auto& [key, figures] : *rows) {
            QStringList values;
            for (const data::Decimal& d : figures) values << d.text();
            // Key "A|B" with figures 12.5 and 3 in table T gives "T|A|B|12.5;3" and a line end.
            hash.addData(QStringLiteral("%1|%2|%3\n").arg(QLatin1String(shape->table), key, values.join(QLatin1Char(';'))).toUtf8());
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QString> fnClosedLedgerDigest(db::DbSession& db, const QString& month, const QString& customer, QString* error)
{
    const std::vector<const LedgerShape*> shapes = fnClosedLedgers();
    std::vector<LedgerRows> stored;
    for (const LedgerShape* shape : shapes) {
        std::optional<LedgerRows> rows = fnReadLedger(db, *shape, month.trimmed(), customer.trimmed(), QString(), error);
        if (!rows) return std::nullopt;
        stored.push_back(std::move(*rows));
    }
    std::vector<std::pair<const LedgerShape*, const LedgerRows*>> ledgers;
    // Pointers into `stored` are taken only once it is full, as a push_back may move its elements.
    for (std::size_t i = 0; i < shapes.size(); ++i) ledgers.emplace_back(shapes[i], &stored[i]);
    return fnLedgerDigest(ledgers);
}

} // namespace settlement
