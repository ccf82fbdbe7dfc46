#include "settlement/runs/yarn_days.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/language.h"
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


// Whether a row has any figure (a row of nothing is left out).
bool yarnDaysHaveFigures(const YarnDays& d)
{
    const Decimal figures[] = {d.carried, d.received, d.returned, d.shortfall, d.used, d.useLoss, d.writtenOff, d.samples, d.processed, d.balance};
    return std::any_of(std::begin(figures), std::end(figures), [](const Decimal& v) { return !v.isZero(); });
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
            return (*error = fnWorkText({"%1: 기간이 정산월(%2 ~ %3)을 넘습니다.", "%1: khoảng thời gian vượt quá tháng quyết toán (%2 ~ %3)."})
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
                if (yarnDaysHaveFigures(d)) out.push_back(d);
            }
        }
    }
    return out;
}

// The stored ledger of the settled month `month` of those of `members` it holds rows of (their
// whole settlement period): the month as the run left it, the loss split into the use's (the
// run's own consumption rows) and the write-offs' (the rest). The others are left in `unsettled`.
std::optional<std::vector<YarnDays>> storedMonth(db::DbSession& db, const QString& month, const QStringList& members, QStringList* unsettled,
                                                 QString* error)
{
    std::map<QString, QString> wanted; // in capitals: as given
    for (const QString& m : members) wanted[m.trimmed().toUpper()] = m;
    // a few customers by their codes (the index's second column), many by the month alone
    QString few;
    std::vector<db::Value> params{db::Value(month.toStdString())};
    if (members.size() <= 20) {
        QStringList marks;
        for (const QString& m : members) marks << QStringLiteral("?"), params.emplace_back(m.trimmed().toStdString());
        few = QStringLiteral(" AND COM_CODE IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    std::map<QString, Decimal> useLoss; // customer|PO|yarn
    const QString own = QString::fromLatin1(fnConsumeLedger().own);
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, SUM(LOSS_KG) FROM MK_MONTH_CONSUME WHERE YYYYMM = ?") + few
                           + QStringLiteral(" AND ") + own + QStringLiteral(" GROUP BY COM_CODE, PO_NO, YARN_CODE"),
                       params))
        return (*error = db.ErrorText(), std::nullopt);
    for (; !db.EOF(); db.MoveNext())
        useLoss[db.GData(0).trimmed().toUpper() + QLatin1Char('|') + db.GData(1).trimmed() + QLatin1Char('|') + db.GData(2).trimmed()] =
            Decimal::parse(db.GData(3).trimmed()).value_or(Decimal(0));
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, "
                                      "SAMPLE_KG, DONEOFF_KG, WOLMAL_KG FROM MK_MONTH_YARN WHERE YYYYMM = ?")
                           + few + QStringLiteral(" ORDER BY COM_CODE, PO_NO, YARN_CODE"),
                       params))
        return (*error = db.ErrorText(), std::nullopt);
    std::vector<YarnDays> out;
    std::set<QString> settled;
    const auto dec = [&](int col) { return Decimal::parse(db.GData(col).trimmed()).value_or(Decimal(0)); };
    for (; !db.EOF(); db.MoveNext()) {
        const QString key = db.GData(0).trimmed().toUpper();
        const auto m = wanted.find(key);
        if (m == wanted.end()) continue;
        settled.insert(key);
        YarnDays d;
        d.customer = m->second.trimmed();
        d.po = db.GData(1).trimmed();
        d.yarn = db.GData(2).trimmed();
        d.carried = dec(3);
        d.received = dec(4);
        d.returned = -dec(5);
        d.shortfall = -dec(6);
        d.used = dec(7);
        const auto u = useLoss.find(key + QLatin1Char('|') + d.po + QLatin1Char('|') + d.yarn);
        d.useLoss = u == useLoss.end() ? Decimal(0) : u->second;
        d.writtenOff = dec(8) - d.useLoss;
        d.samples = dec(9);
        d.processed = dec(10);
        d.balance = dec(11);
        if (yarnDaysHaveFigures(d)) out.push_back(d);
    }
    db.MClose();
    for (const auto& [key, given] : wanted)
        if (!settled.count(key)) *unsettled << given;
    return out;
}

// The ledger of one piece of days: the customers whose whole settled month it is from the stored
// month, the others formed.
std::optional<std::vector<YarnDays>> ledgerOfPiece(db::DbSession& db, const QDate& from, const QDate& to, const QStringList& members,
                                                   const QString& wholeMonth, std::map<QString, data::ClosingTerms>& terms, QString* error)
{
    if (wholeMonth.isEmpty()) return ledgerInOneMonth(db, from, to, members, terms, error);
    QStringList unsettled;
    std::optional<std::vector<YarnDays>> out = storedMonth(db, wholeMonth, members, &unsettled, error);
    if (!out || unsettled.isEmpty()) return out;
    std::optional<std::vector<YarnDays>> formed = ledgerInOneMonth(db, from, to, unsettled, terms, error);
    if (!formed) return std::nullopt;
    out->insert(out->end(), formed->begin(), formed->end());
    return out;
}

} // namespace

std::optional<std::vector<YarnDays>> fnYarnLedgerOfDays(db::DbSession& db, const QDate& from, const QDate& to,
                                                        const QStringList& customers, QString* error)
{
    if (!from.isValid() || !to.isValid() || from > to) return (*error = fnWorkText({"기간을 확인하십시오.", "Hãy kiểm tra khoảng thời gian."}), std::nullopt);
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
    // a piece: its days and, when they are a customer's whole settlement period, its month
    std::map<std::tuple<QDate, QDate, QString>, QStringList> pieces;
    for (const QString& c : who) {
        const data::ClosingTerms& t = terms[c.trimmed().toUpper()];
        for (QDate day = from; day <= to;) {
            const QDate closing = data::fnSettlementClosingDate(day, t);
            const data::SettlementPeriod period = data::fnSettlementPeriod(closing.year(), closing.month(), t);
            const QDate last = std::min(to, period.to);
            if (!last.isValid() || last < day) return (*error = c.trimmed() + fnWorkText({": 정산기간을 확인하십시오.", ": hãy kiểm tra kỳ quyết toán."}), std::nullopt);
            const bool whole = day == period.from && last == period.to;
            pieces[{day, last, whole ? closing.toString(QStringLiteral("yyyy/MM")) : QString()}] << c.trimmed();
            day = last.addDays(1);
        }
    }
    if (pieces.size() == 1) {
        const auto& [days, members] = *pieces.begin();
        return ledgerOfPiece(db, from, to, members, std::get<2>(days), terms, error);
    }
    std::map<std::tuple<QString, QString, QString>, YarnDays> joined; // customer, style, yarn
    for (const auto& [days, members] : pieces) { // in the order of the days
        std::optional<std::vector<YarnDays>> part = ledgerOfPiece(db, std::get<0>(days), std::get<1>(days), members, std::get<2>(days), terms, error);
        if (!part) return std::nullopt;
        for (const YarnDays& d : *part) {
            const auto [it, fresh] = joined.try_emplace({d.customer, d.po, d.yarn}, d);
            YarnDays& j = it->second;
            // a row first seen after the first piece had nothing before it; one not seen in the
            // last piece had nothing left
            if (fresh) {
                if (std::get<0>(days) != from) j.carried = Decimal(0);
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
    for (auto& [key, d] : joined) {
        // a row of a middle piece alone (a balance come and gone) has nothing over the whole days
        if (yarnDaysHaveFigures(d)) out.push_back(std::move(d));
    }
    return out;
}

} // namespace settlement
