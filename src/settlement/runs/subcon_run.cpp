/*
 * Settles a knitter's month: the money for the fabric received from it and the balance of the yarn
 * lying with it. fnComputeSubconMonth forms the figures of both ledgers without writing, and
 * fnRunSubconMonth then puts them in place of the month's earlier rows. fnSubconYarnOn uses the
 * same readers to rebuild the yarn stock of a given day from the moves, month by month. Figures
 * pass between the steps in maps keyed by texts joined with "|", so a key's parts must be trimmed
 * and its numbers normalised alike wherever it is built. readReceived has to run before
 * readYarnFlows, which turns its kilograms into yarn used.
 */
#include "settlement/runs/subcon_run.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <set>

#include "app/language.h"
#include "data/settlement_period.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

using data::Currency;
using data::Decimal;
using data::Money;

// The fixed columns give a fresh row exactly the state that the `own` condition looks for, so the
// next run finds and replaces it. Confirmed rows and rows with a PAPER_NO fall outside that
// condition. The value columns stand in the order in which fnComputeSubconMonth fills `ask`.
const LedgerShape& fnSubconAskLedger()
{
    static const LedgerShape s{"MK_SUBCON_ASK",
                               {"PO_NO", "COM_CODE", "WS_SERL"},
                               {"ASK_KG", "UNIT_PRICE", "ASK_MONEY", "ASK_TAX", "NOASK_KG", "NOASKSUM_KG"},
                               "PAPER_NO = '' AND ISNULL(CONFIRM_YN, 'N') <> 'Y'",
                               "SUB_COM",
                               {{"PAPER_NO", "''"}, {"CONFIRM_YN", "'N'"}},
                               {"NOTE", "NOPAYMENT_KG"}};
    return s;
}

// The condition "1 = 1" makes each row of the month and knitter the run's own. DONEOFF_KG is typed
// by a person, so it is kept by key over a rerun and not listed as a value, although the balance
// in JAEGO_KG already has it taken off.
const LedgerShape& fnSubconYarnLedger()
{
    static const LedgerShape s{"MK_SUBCON_YARN",
                               {"PO_NO", "COM_CODE", "YARN_CODE"},
                               {"JUNWOL_KG", "IPGO_KG", "USE_KG", "LOSS_KG", "JAEGO_KG"},
                               "1 = 1",
                               "SUB_COM",
                               {},
                               {"NOTE", "DONEOFF_KG"}};
    return s;
}

namespace {

constexpr TextPair kSubconNotNumber{": 숫자가 아닙니다.", ": không phải là số."};

std::optional<Decimal> number(const QString& text) { return Decimal::fromValue(QVariant(text)); }
// Brings a serial to one spelling, so that "3", "3.00" and " 3 " build the same key whichever
// table they come from. A text that is no number becomes "0".
QString whole(const QString& text) { return QString::number(qRound64(text.trimmed().toDouble())); }
QString keyOf(const QStringList& parts) { return parts.join(QLatin1Char('|')); }
// Shares and loss ratios are stored as percentages; multiplying by this hundredth keeps the
// arithmetic in exact decimals with no division.
const Decimal kPercent = Decimal::fromUnits(1, 2);

// Runs a query and hands each row's fields to `row`; false with the reason.
template <class Row>
bool eachRow(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, QString* error, Row&& row)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    // The whole result is copied and closed before the first callback runs, so no result is open
    // on the session while rows are handled. A callback that returns false ends the run and must
    // have set `error` itself.
    std::vector<QStringList> rows;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int k = 0; k < db.FieldCount(); ++k) r << db.GData(k);
        rows.push_back(r);
    }
    db.MClose();
    for (const QStringList& r : rows)
        if (!row(r)) return false;
    return true;
}

using Wanted = std::function<bool(const QString& customer, const QString& po)>;
using Figures = std::map<QString, Decimal>;
// Returns false in each case, so a row callback can set the reason and stop the reading in one
// expression.
bool notNumber(QString* error, const QString& what) { return (*error = what + fnWorkText(kSubconNotNumber), false); }

// The fabric received from knitter `sub` from `from` to `to`: per PO|COM|WS and per PO|COM -> WS|NAME.
bool readReceived(db::DbSession& db, const QString& sub, const QString& from, const QString& to, const Wanted& wanted,
                  Figures& received, std::map<QString, Figures>& byCombination, QString* error)
{
    return eachRow(db, QStringLiteral("SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, TOT_KG FROM MK_PROD_IPHA WHERE SUB_COM = ? "
                                      "AND IPHA_DATE BETWEEN ? AND ?"),
                   {db::trimmedValue(sub), db::trimmedValue(from), db::trimmedValue(to)}, error, [&](const QStringList& r) {
                       // A row outside the wanted customer or style is passed over with true;
                       // false would end the whole read as a failure.
                       if (!wanted(r[1], r[0])) return true;
                       const std::optional<Decimal> kg = number(r[4]);
                       if (!kg) return notNumber(error, r[0].trimmed());
                       // The same kilograms are summed twice because billing needs them per
                       // worksheet and the yarn shares per combination. 100 kg of style A1,
                       // customer C1, worksheet 1, name 2 add to received "A1|C1|1" and, under
                       // "A1|C1", to "1|2".
                       received[keyOf({r[0].trimmed(), r[1].trimmed(), whole(r[2])})] += *kg;
                       byCombination[keyOf({r[0].trimmed(), r[1].trimmed()})][keyOf({whole(r[2]), whole(r[3])})] += *kg;
                       return true;
                   });
}

// The yarn moved at knitter `sub` from `from` to `to`, per PO|COM|YARN: shipped to it (MK_F2MOVE_SUB,
// "O" plus, "I" minus, exact), used (the received fabric x the yarn's share, to the hundredth per
// worksheet) and its loss (used x the knitter's loss ratio, to the hundredth per worksheet).
bool readYarnFlows(db::DbSession& db, const QString& sub, const QString& from, const QString& to, const Wanted& wanted,
                   const std::map<QString, Figures>& byCombination, Figures& shipped, Figures& used, Figures& loss, QString* error)
{
    if (!eachRow(db,
                 QStringLiteral("SELECT H.PO_NO, H.COM_CODE, D.YARN_CODE, D.YARN_KG, D.GUBUN FROM MK_F2MOVE_SUB D INNER JOIN MK_F2MOVE H "
                                "ON H.PAPER_NO = D.PAPER_NO AND H.MOVE_DATE = D.MOVE_DATE WHERE H.SUB_COM = ? "
                                "AND H.MOVE_DATE BETWEEN ? AND ?"),
                 {db::trimmedValue(sub), db::trimmedValue(from), db::trimmedValue(to)}, error, [&](const QStringList& r) {
                     if (!wanted(r[1], r[0])) return true;
                     std::optional<Decimal> kg = number(r[3]);
                     if (!kg) return notNumber(error, r[0].trimmed());
                     // a line back from the knitter ("I") counts minus, whatever its stored sign
                     const bool back = r[4].trimmed() == QLatin1String("I");
                     // The sign is turned when it disagrees with the direction: "I" with 5 becomes
                     // -5 and "I" with -5 stays, while a line out with -5 becomes 5. Zero is
                     // unaffected.
                     if (back == (kg->sign() > 0)) kg = -*kg;
                     shipped[keyOf({r[0].trimmed(), r[1].trimmed(), r[2].trimmed()})] += *kg;
                     return true;
                 }))
        return false;
    // The patterns and loss ratios are read per style, so a style with no fabric received in the
    // span adds nothing to `used` or `loss`. Both maps are added to and not cleared, which lets
    // fnSubconYarnOn pass the same ones for month after month.
    for (const auto& [style, lines] : byCombination) {
        const QStringList k = style.split(QLatin1Char('|'));
        Figures share, ratio; // WS|NAME|YARN, WS|YARN
        if (!eachRow(db, QStringLiteral("SELECT WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE FROM MK_WS_PATTERN_SUB WHERE PO_NO = ? AND COM_CODE = ?"),
                     {db::trimmedValue(k[0]), db::trimmedValue(k[1])}, error, [&](const QStringList& r) {
                         const std::optional<Decimal> d = number(r[3]);
                         // Several pattern rows of one yarn in a combination add their shares
                         // together, whereas the loss ratio below is a single value per worksheet
                         // and yarn and is assigned.
                         return d ? (share[keyOf({whole(r[0]), whole(r[1]), r[2].trimmed()})] += *d, true) : notNumber(error, k[0]);
                     })
            || !eachRow(db, QStringLiteral("SELECT WS_SERL, YARN_CODE, LOSS_SUBCON FROM MK_YARN_SUB WHERE PO_NO = ? AND COM_CODE = ? AND SUB_COM = ?"),
                        {db::trimmedValue(k[0]), db::trimmedValue(k[1]), db::trimmedValue(sub)}, error, [&](const QStringList& r) {
                            const std::optional<Decimal> d = number(r[2]);
                            return d ? (ratio[keyOf({whole(r[0]), r[1].trimmed()})] = *d, true) : notNumber(error, k[0]);
                        }))
            return false;
        Figures perWorksheet; // WS|YARN, exact
        for (const auto& [line, kg] : lines) {
            // The closing bar keeps serials apart: the prefix "1|2|" meets "1|2|Y1" but not
            // "1|20|Y1". As the map is sorted, the keys with that prefix lie side by side from
            // lower_bound on.
            const QString prefix = line + QLatin1Char('|');
            for (auto it = share.lower_bound(prefix); it != share.end() && it->first.startsWith(prefix); ++it)
                perWorksheet[keyOf({line.section(QLatin1Char('|'), 0, 0), it->first.section(QLatin1Char('|'), 2)})] += kg * it->second * kPercent;
        }
        for (const auto& [wsYarn, exact] : perWorksheet) {
            const QString yarn = wsYarn.section(QLatin1Char('|'), 1);
            // Rounding comes after the combinations of a worksheet are summed, and the loss is
            // taken from the rounded use. 50.13 kg at a 60 % share is 30.078, used as 30.08; a 3 %
            // loss on that is 0.9024, kept as 0.90. A yarn without a ratio row gets no loss.
            const Decimal use = exact.rounded(2);
            used[keyOf({k[0], k[1], yarn})] += use;
            loss[keyOf({k[0], k[1], yarn})] += (use * ratio[wsYarn] * kPercent).rounded(2);
        }
    }
    return true;
}

// The write-offs typed on month `month`'s rows of knitter `sub`, per PO|COM|YARN.
bool readWriteOffs(db::DbSession& db, const QString& month, const QString& sub, Figures& doneoff, QString* error)
{
    // The rows are not narrowed to a customer or style. fnComputeSubconMonth only looks write-offs
    // up by keys it already has, so those of other styles do not reach its figures.
    return eachRow(db, QStringLiteral("SELECT PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND SUB_COM = ?"),
                   {db::trimmedValue(month), db::trimmedValue(sub)}, error, [&](const QStringList& r) {
                       const std::optional<Decimal> kg = number(r[3]);
                       if (!kg) return notNumber(error, r[0].trimmed());
                       doneoff[keyOf({r[0].trimmed(), r[1].trimmed(), r[2].trimmed()})] += *kg;
                       return true;
                   });
}

} // namespace

// Forms the billing first and the yarn second, both from one reading of the received fabric.
// Nothing is written, and the first figure that cannot be read or formed ends it with nullopt, so
// a caller never gets half a month.
std::optional<SubconMonth> fnComputeSubconMonth(db::DbSession& db, const QString& month, const QString& customer,
                                                const QString& po, const QString& subcon, QString* error)
{
    const QString m = month.trimmed(), c = customer.trimmed(), p = po.trimmed(), sub = subcon.trimmed();
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid() || sub.isEmpty()) return (*error = fnWorkText({"정산월과 외주처를 확인하십시오.", "Hãy kiểm tra tháng quyết toán và đơn vị gia công."}), std::nullopt);
    data::ClosingTerms terms;
    // The period follows the closing terms of the knitter, not those of the customer, so the days
    // counted here can differ from the customer's own settlement period.
    if (!data::fnReadClosingTerms(db, sub, terms))
        return (*error = fnWorkText(kSubconTermsUnreadText) + db.ErrorText(), std::nullopt);
    const data::SettlementPeriod period = data::fnSettlementPeriod(first.year(), first.month(), terms);
    const QString from = period.from.toString(QStringLiteral("yyyy/MM/dd")), to = period.to.toString(QStringLiteral("yyyy/MM/dd"));
    // An empty customer or style matches any row; both sides are trimmed, as stored codes may
    // carry padding.
    const auto wanted = [&](const QString& rowCustomer, const QString& rowPo) {
        return (c.isEmpty() || rowCustomer.trimmed() == c) && (p.isEmpty() || rowPo.trimmed() == p);
    };
    const auto bad = [&](const QString& what) { return (*error = what + fnWorkText(kSubconNotNumber), false); };

    // the fabric received from the knitter, per worksheet and combination
    std::map<QString, Decimal> received;                 // PO|COM|WS
    std::map<QString, std::map<QString, Decimal>> byCombination; // PO|COM -> WS|NAME
    if (!readReceived(db, sub, from, to, wanted, received, byCombination, error)) return std::nullopt;
    const std::optional<Decimal> vat = fnVatRateOf(db, m, false, error);
    if (!vat) return std::nullopt;

    SubconMonth out;
    for (const auto& [key, kg] : received) {
        const QStringList k = key.split(QLatin1Char('|'));
        // Stays at zero when the worksheet has no price row for this knitter: the kilograms are
        // then still listed, with no money.
        Decimal price;
        if (!eachRow(db, QStringLiteral("SELECT UNIT_PRICE FROM MK_SUBCON_SHEET WHERE PO_NO = ? AND SUB_COM = ? AND COM_CODE = ? AND WS_SERL = ?"),
                     {db::trimmedValue(k[0]), db::trimmedValue(sub), db::trimmedValue(k[1]), db::Value(std::int64_t(k[2].toLongLong()))}, error, [&](const QStringList& r) {
                         const std::optional<Decimal> d = number(r[0]);
                         return d ? (price = *d, true) : bad(k[0]);
                     }))
            return std::nullopt;
        // The money comes from the rounded kilograms and the unrounded price, while the row shows
        // the price without decimals. 10.126 kg at 5000.4 is 10.13 x 5000.4 = 50654.052 before it
        // is made a VND amount, beside a stored UNIT_PRICE of 5000.
        const std::optional<Money> money = Money::of(kg.rounded(2) * price, Currency::VND);
        if (!money) return (*error = k[0] + fnWorkText(kTooLargeText), std::nullopt);
        const Money tax = *Money::of(money->value() * *vat, Currency::VND);
        out.ask[key] = {kg.rounded(2), price.rounded(0), money->value(), tax.value(), Decimal(), Decimal()};
    }

    // the yarn at the knitter
    std::map<QString, Decimal> carried, shipped, used, loss; // PO|COM|YARN
    // The opening balance is the JAEGO_KG stored for the month before, so months have to be run in
    // order: settling an earlier month again reaches this one only when this one is run again too.
    if (!eachRow(db, QStringLiteral("SELECT PO_NO, COM_CODE, YARN_CODE, JAEGO_KG FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND SUB_COM = ?"),
                 {db::trimmedValue(fnPreviousMonth(m)), db::trimmedValue(sub)}, error, [&](const QStringList& r) {
                     if (!wanted(r[1], r[0])) return true;
                     const std::optional<Decimal> kg = number(r[3]);
                     if (!kg) return bad(r[0].trimmed());
                     carried[keyOf({r[0].trimmed(), r[1].trimmed(), r[2].trimmed()})] += *kg;
                     return true;
                 }))
        return std::nullopt;
    if (!readYarnFlows(db, sub, from, to, wanted, byCombination, shipped, used, loss, error)) return std::nullopt;
    // the write-offs typed on the month's rows stay and count
    std::map<QString, Decimal> doneoff;
    if (!readWriteOffs(db, m, sub, doneoff, error)) return std::nullopt;
    std::set<QString> keys;
    // Write-offs are left out of the keys, so a typed write-off alone, with no yarn carried or
    // moved, does not bring a row into being.
    for (const auto* figures : {&carried, &shipped, &used, &loss})
        for (const auto& f : *figures) keys.insert(f.first);
    for (const QString& key : keys) {
        // Shipments were summed exactly and are rounded here once per key; use and loss arrive
        // already rounded per worksheet. The balance then adds up from the hundredths the row
        // shows: 100 + 50 - 30.08 - 0.90 and a write-off of 5 leave 114.02.
        const Decimal in = carried[key], got = shipped[key].rounded(2), use = used[key], lost = loss[key];
        const Decimal left = in + got - use - lost - doneoff[key];
        // Testing `left` as well keeps a key whose four figures are zero but which has a
        // write-off, since its balance is then not zero.
        if (in.isZero() && got.isZero() && use.isZero() && lost.isZero() && left.isZero()) continue;
        out.yarn[key] = {in, got, use, lost, left};
    }
    return out;
}

// Starts each knitter from nothing at its first move and adds up the months to `day`, without
// using the stored JAEGO_KG balances. Going month by month repeats the rounding of the monthly
// run, which one sum over the whole span would not.
std::optional<std::vector<SubconYarnStock>> fnSubconYarnOn(db::DbSession& db, const QString& day, const QString& subcon,
                                                           QString* error)
{
    const QString d = day.trimmed();
    const QDate last = QDate::fromString(d, QStringLiteral("yyyy/MM/dd"));
    if (!last.isValid()) return (*error = QStringLiteral("기준일자를 확인하십시오."), std::nullopt);
    // each knitter beside the day of its first move or receipt
    std::map<QString, QString> firsts;
    // The first day is the earlier of the first yarn move and the first fabric receipt, as a
    // knitter may have just one of the two. The two values for `day` are bound before the optional
    // knitter, in the order of the placeholders.
    const QString knitters =
        QStringLiteral("SELECT K.SUB_COM, MIN(K.FIRST_DATE) FROM (SELECT SUB_COM, MIN(MOVE_DATE) AS FIRST_DATE FROM MK_F2MOVE "
                       "WHERE MOVE_DATE <= ? GROUP BY SUB_COM UNION ALL SELECT SUB_COM, MIN(IPHA_DATE) FROM MK_PROD_IPHA "
                       "WHERE IPHA_DATE <= ? AND ISNULL(SUB_COM, '') <> '' GROUP BY SUB_COM) K ")
        + (subcon.trimmed().isEmpty() ? QString() : QStringLiteral("WHERE K.SUB_COM = ? ")) + QStringLiteral("GROUP BY K.SUB_COM");
    std::vector<db::Value> values{db::trimmedValue(d), db::trimmedValue(d)};
    if (!subcon.trimmed().isEmpty()) values.push_back(db::trimmedValue(subcon));
    if (!eachRow(db, knitters, values, error, [&](const QStringList& r) {
            if (!r[0].trimmed().isEmpty()) firsts[r[0].trimmed()] = r[1].trimmed();
            return true;
        }))
        return std::nullopt;
    const Wanted every = [](const QString&, const QString&) { return true; };
    std::vector<SubconYarnStock> out;
    for (const auto& [sub, firstDay] : firsts) {
        data::ClosingTerms terms;
        if (!data::fnReadClosingTerms(db, sub, terms))
            return (*error = fnWorkText(kSubconTermsUnreadText) + db.ErrorText(), std::nullopt);
        Figures shipped, used, loss, doneoff;
        // from the month before the first day's (a period may start in the month before its own)
        QDate month = QDate::fromString(firstDay, QStringLiteral("yyyy/MM/dd"));
        if (!month.isValid()) continue;
        month = QDate(month.year(), month.month(), 1).addMonths(-1);
        for (;; month = month.addMonths(1)) {
            const data::SettlementPeriod period = data::fnSettlementPeriod(month.year(), month.month(), terms);
            // Ends the loop, which has no other bound: the first period that starts after the day
            // asked for has nothing to add.
            if (period.from > last) break;
            const QString from = period.from.toString(QStringLiteral("yyyy/MM/dd"));
            // The last period is cut at the day asked for, so moves after it do not count.
            const QString to = std::min(period.to, last).toString(QStringLiteral("yyyy/MM/dd"));
            // Fresh for each month, because the fabric is turned into yarn month by month and
            // shipments are rounded per month: 0.004 kg in each of two months settles as nothing,
            // not as 0.01. `used` and `loss` carry on, being rounded already.
            Figures received, monthShipped;
            std::map<QString, Figures> byCombination;
            if (!readReceived(db, sub, from, to, every, received, byCombination, error)
                || !readYarnFlows(db, sub, from, to, every, byCombination, monthShipped, used, loss, error))
                return std::nullopt;
            // the month's shipments are settled to the hundredth
            for (const auto& [key, kg] : monthShipped) shipped[key] += kg.rounded(2);
            // Write-offs are stored by month without a day, so they count only once the month's
            // period has ended by the day asked for.
            if (period.to <= last && !readWriteOffs(db, month.toString(QStringLiteral("yyyy/MM")), sub, doneoff, error))
                return std::nullopt;
        }
        std::set<QString> keys;
        // Write-offs do add keys here, unlike in the monthly figures, so yarn that was only
        // written off shows with a negative remainder.
        for (const auto* figures : {&shipped, &used, &loss, &doneoff})
            for (const auto& f : *figures) keys.insert(f.first);
        for (const QString& key : keys) {
            SubconYarnStock row;
            const QStringList k = key.split(QLatin1Char('|'));
            row.subcon = sub, row.po = k.value(0), row.customer = k.value(1), row.yarn = k.value(2);
            row.shipped = shipped[key], row.used = used[key], row.loss = loss[key], row.writtenOff = doneoff[key];
            row.left = row.shipped - row.used - row.loss - row.writtenOff;
            // The remainder is not tested: yarn that was shipped and used up completely is still
            // listed, with nothing left.
            if (row.shipped.isZero() && row.used.isZero() && row.loss.isZero() && row.writtenOff.isZero()) continue;
            out.push_back(row);
        }
    }
    return out;
}

// The figures are formed before anything is replaced, so a month that cannot be computed leaves
// the ledgers as they were. Without `withBilling` the yarn ledger alone is rewritten.
bool fnRunSubconMonth(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                      const QString& subcon, const QString& userName, bool withBilling, QString* error)
{
    std::optional<SubconMonth> figures = fnComputeSubconMonth(db, month, customer, po, subcon, error);
    if (!figures) return false;
    // a confirmed billing row is the office's figure: the run leaves it and writes none beside it
    if (!eachRow(db, QStringLiteral("SELECT PO_NO, COM_CODE, WS_SERL FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND SUB_COM = ? AND PAPER_NO = '' "
                                    "AND CONFIRM_YN = 'Y'"),
                 {db::trimmedValue(month), db::trimmedValue(subcon)}, error, [&](const QStringList& r) {
                     // The key must be spelt as readReceived builds it, with the serial through
                     // `whole`, or the erase would miss and a second row would be written beside
                     // the confirmed one.
                     figures->ask.erase(keyOf({r[0].trimmed(), r[1].trimmed(), whole(r[2])}));
                     return true;
                 }))
        return false;
    // a narrowed run replaces the rows of its customer and style only
    const auto narrowed = [&](const LedgerRows& rows, const LedgerShape& shape) {
        // The ledger's owner is the knitter, so fnReplaceLedger can narrow by style but has no
        // parameter for the customer; that limit is added to the `own` condition of a copied
        // shape. Without it, a run for one customer would also replace the rows of the others with
        // nothing.
        if (customer.trimmed().isEmpty()) return fnReplaceLedger(db, shape, month, subcon, po, rows, userName, error);
        LedgerShape one = shape;
        const QString own = QStringLiteral("%1 AND COM_CODE = %2").arg(QLatin1String(shape.own), fnSqlStr(customer.trimmed()));
        // The shape holds a bare pointer, so these bytes must stay alive until fnReplaceLedger has
        // returned.
        const QByteArray text = own.toUtf8();
        one.own = text.constData();
        return fnReplaceLedger(db, one, month, subcon, po, rows, userName, error);
    };
    // Billing is replaced before the yarn. If the yarn then fails, the billing rows are already
    // changed, and it is for the caller's transaction to roll them back.
    if (withBilling && !narrowed(figures->ask, fnSubconAskLedger())) return false;
    return narrowed(figures->yarn, fnSubconYarnLedger());
}

void sbRegisterSubconRuns(db::Registry& registry)
{
    // Both procedures take the same five values: month, customer, style, knitter and user. They
    // differ only in whether billing is rewritten, and the flag is captured by value because the
    // handlers outlive this loop.
    for (const bool withBilling : {true, false})
        registry.addProcedure(withBilling ? "MAGAM_SUB_MAIN" : "MAGAM_SUB_MAIN_1", [withBilling](db::ProcedureContext& ctx) {
            sbRunProcedure(ctx, 5, [withBilling](db::DbSession& s, const QStringList& a, QString* error) {
                return fnRunSubconMonth(s, a[0], a[1], a[2], a[3], a[4], withBilling, error);
            });
        });
}

} // namespace settlement
