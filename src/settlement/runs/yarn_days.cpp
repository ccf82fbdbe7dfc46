#include "settlement/runs/yarn_days.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "data/settlement_period.h"
#include "db/db_session.h"
#include "settlement/runs/fabric_run.h"

namespace settlement {

using data::Decimal;

namespace {

// How many months back an unsettled month is carried on from (a ledger is settled month by month).
constexpr int kUnsettledMonths = 3;

// The yarn rows of a formed month, per "PO|YARN", with the use's own loss beside the ledger's
// loss (which holds the write-off lines too).
struct Cut {
    std::vector<Decimal> yarn = std::vector<Decimal>(10, Decimal(0));
    Decimal useLoss;
};

void cutsOf(const FabricMonth& m, std::map<QString, Cut>& out)
{
    for (const auto& [key, values] : m.yarn) out[key].yarn = values;
    for (const auto& [key, values] : m.consume) // PO|WS|STEP|YARN
        out[key.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + key.section(QLatin1Char('|'), 3)].useLoss += values[4];
}


// The ledger of days inside one settlement month of each of `who` (their terms in `terms`).
std::optional<std::vector<YarnDays>> ledgerInOneMonth(db::DbSession& db, const QDate& from, const QDate& to, const QStringList& who,
                                                      std::map<QString, data::ClosingTerms>& terms, QString* error)
{
    // The months each customer has a stored yarn ledger of, among the few before the last day's.
    const QString last = to.toString(QStringLiteral("yyyy/MM"));
    std::set<QString> stored; // customer key|month
    {
        const QString earliest = to.addMonths(-(kUnsettledMonths + 3)).toString(QStringLiteral("yyyy/MM"));
        if (!db.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE, YYYYMM FROM MK_MONTH_YARN WHERE YYYYMM >= ? AND YYYYMM <= ?"),
                           {db::Value(earliest.toStdString()), db::Value(last.toStdString())}))
            return (*error = db.ErrorText(), std::nullopt);
        for (; !db.EOF(); db.MoveNext()) stored.insert(db.GData(0).trimmed().toUpper() + QLatin1Char('|') + db.GData(1).trimmed());
        db.MClose();
    }
    // The customers by the month their ledger of the days is formed from: the settlement month the
    // last day falls in, or, while the month before it is not settled yet (no stored rows), that
    // month carried on to the last day, so that its balance is not lost before its run.
    std::map<QString, QStringList> byMonth;
    for (const QString& c : who) {
        const data::ClosingTerms& t = terms[c.trimmed().toUpper()];
        QDate closing = data::fnSettlementClosingDate(to, t);
        data::SettlementPeriod period = data::fnSettlementPeriod(closing.year(), closing.month(), t);
        if (from < period.from)
            return (*error = QStringLiteral("%1: 기간이 정산월(%2 ~ %3)을 넘습니다.")
                                 .arg(c.trimmed(), period.from.toString(QStringLiteral("yyyy/MM/dd")),
                                      period.to.toString(QStringLiteral("yyyy/MM/dd"))),
                    std::nullopt);
        // the month after the latest one settled, if that is one of the few before (a customer
        // with none settled among them keeps the last day's month)
        const auto settled = [&](const QDate& m) {
            return stored.count(c.trimmed().toUpper() + QLatin1Char('|') + m.toString(QStringLiteral("yyyy/MM"))) > 0;
        };
        QDate month(closing.year(), closing.month(), 1);
        for (int back = 1; back <= kUnsettledMonths + 1; ++back)
            if (settled(month.addMonths(-back))) {
                month = month.addMonths(-back + 1);
                break;
            }
        byMonth[month.toString(QStringLiteral("yyyy/MM"))] << c.trimmed();
    }
    std::vector<YarnDays> out;
    for (const auto& [month, members] : byMonth) {
        const std::vector<FormedMonth> before = fnComputeFabricMonthsUpTo(db, month, members, from.addDays(-1));
        const std::vector<FormedMonth> after = fnComputeFabricMonthsUpTo(db, month, members, to);
        for (qsizetype i = 0; i < members.size(); ++i) {
            for (const FormedMonth* f : {&before[std::size_t(i)], &after[std::size_t(i)]})
                if (!f->figures) return (*error = members[i] + QStringLiteral(": ") + f->error, std::nullopt);
            std::map<QString, Cut> a, b;
            cutsOf(*before[std::size_t(i)].figures, a);
            cutsOf(*after[std::size_t(i)].figures, b);
            for (const auto& [key, x] : a) b[key]; // a row gone by the last day still shows its balance
            for (const auto& [key, late] : b) {
                const Cut& early = a[key];
                const auto moved = [&](int k) { return late.yarn[std::size_t(k)] - early.yarn[std::size_t(k)]; };
                YarnDays d;
                d.customer = members[i];
                d.po = key.section(QLatin1Char('|'), 0, 0);
                d.yarn = key.section(QLatin1Char('|'), 1);
                d.carried = early.yarn[9]; // a style without a row then had nothing
                d.received = moved(1);
                d.returned = -moved(2);
                d.shortfall = -moved(3);
                d.used = moved(4);
                d.useLoss = late.useLoss - early.useLoss;
                d.writtenOff = moved(5) - d.useLoss;
                d.samples = moved(7);
                d.processed = moved(8);
                d.balance = late.yarn[9];
                const Decimal figures[] = {d.carried, d.received, d.returned, d.shortfall, d.used, d.useLoss, d.writtenOff, d.samples, d.processed, d.balance};
                if (std::any_of(std::begin(figures), std::end(figures), [](const Decimal& v) { return !v.isZero(); })) out.push_back(d);
            }
        }
    }
    return out;
}

} // namespace

std::optional<std::vector<YarnDays>> fnYarnLedgerOfDays(db::DbSession& db, const QDate& from, const QDate& to,
                                                        const QStringList& customers, QString* error)
{
    if (!from.isValid() || !to.isValid() || from > to) return (*error = QStringLiteral("기간을 확인하십시오."), std::nullopt);
    QStringList who = customers;
    if (who.isEmpty()) {
        if (!db.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_JSTYLE ORDER BY COM_CODE")))
            return (*error = db.ErrorText(), std::nullopt);
        for (; !db.EOF(); db.MoveNext()) who << db.GData(0).trimmed();
        db.MClose();
    }
    std::map<QString, data::ClosingTerms> terms;
    if (!data::fnReadClosingTermsOf(db, who, terms)) return (*error = db.ErrorText(), std::nullopt);
    // The days cut at each customer's settlement months: the customers that share a piece are
    // formed together, the pieces of a customer then chained (the first piece's carried balance,
    // the moves summed, the last piece's balance).
    std::map<std::pair<QDate, QDate>, QStringList> pieces;
    for (const QString& c : who) {
        const data::ClosingTerms& t = terms[c.trimmed().toUpper()];
        for (QDate day = from; day <= to;) {
            const QDate closing = data::fnSettlementClosingDate(day, t);
            const QDate last = std::min(to, data::fnSettlementPeriod(closing.year(), closing.month(), t).to);
            if (!last.isValid() || last < day) return (*error = c.trimmed() + QStringLiteral(": 정산기간을 확인하십시오."), std::nullopt);
            pieces[{day, last}] << c.trimmed();
            day = last.addDays(1);
        }
    }
    if (pieces.size() == 1) return ledgerInOneMonth(db, from, to, pieces.begin()->second, terms, error);
    std::map<std::tuple<QString, QString, QString>, YarnDays> joined; // customer, style, yarn
    for (const auto& [days, members] : pieces) { // in the order of the days
        std::optional<std::vector<YarnDays>> part = ledgerInOneMonth(db, days.first, days.second, members, terms, error);
        if (!part) return std::nullopt;
        for (const YarnDays& d : *part) {
            const auto [it, fresh] = joined.try_emplace({d.customer, d.po, d.yarn}, d);
            YarnDays& j = it->second;
            // a row first seen after the first piece had nothing before it; one not seen in the
            // last piece had nothing left
            if (fresh) {
                if (days.first != from) j.carried = Decimal(0);
                continue;
            }
            j.received += d.received;
            j.returned += d.returned;
            j.shortfall += d.shortfall;
            j.used += d.used;
            j.useLoss += d.useLoss;
            j.writtenOff += d.writtenOff;
            j.samples += d.samples;
            j.processed += d.processed;
            j.balance = d.balance;
        }
        // a row missing from this piece ended the piece before with nothing
        std::set<std::tuple<QString, QString, QString>> seen;
        for (const YarnDays& d : *part) seen.insert({d.customer, d.po, d.yarn});
        for (const QString& m : members)
            for (auto it = joined.lower_bound({m, QString(), QString()}); it != joined.end() && std::get<0>(it->first) == m; ++it)
                if (!seen.count(it->first)) it->second.balance = Decimal(0);
    }
    std::vector<YarnDays> out;
    out.reserve(joined.size());
    for (auto& [key, d] : joined) out.push_back(std::move(d));
    return out;
}

} // namespace settlement
