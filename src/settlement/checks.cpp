// The settlement area's ledger checks (knt-admin check DB settlement). They only read.
#include <map>
#include <set>

#include "app/area_checks.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "settlement/area.h"
#include "settlement/closing/close_digest.h"
#include "settlement/corrections/corrections.h"
#include "settlement/residual/residual_writes.h"
#include "settlement/runs/dong_run.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

// Every saved change of a lock leaves a history row: the latest ones of a lock (several may share
// a second) must include its flag as it stands.
std::vector<app::FindingQuery> closingHistory()
{
    return {
        {QStringLiteral("closing lock differs from its last history row"),
         QStringLiteral("SELECT J.YYYYMM + ' ' + J.COM_CODE AS LOCK_KEY, ISNULL(J.GUBN, '') AS GUBN FROM MK_MAGAM_JUNG J "
                        "WHERE NOT EXISTS (SELECT 1 FROM MK_MAGAM_HIS H WHERE H.YYYYMM = J.YYYYMM AND H.COM_CODE = J.COM_CODE "
                        "AND UPPER(ISNULL(H.GUBN, 'N')) = UPPER(ISNULL(J.GUBN, 'N')) AND H.INS_DATE = (SELECT MAX(H2.INS_DATE) "
                        "FROM MK_MAGAM_HIS H2 WHERE H2.YYYYMM = J.YYYYMM AND H2.COM_CODE = J.COM_CODE)) "
                        "AND (EXISTS (SELECT 1 FROM MK_MAGAM_HIS H3 WHERE H3.YYYYMM = J.YYYYMM AND H3.COM_CODE = J.COM_CODE) "
                        "OR UPPER(ISNULL(J.GUBN, 'N')) <> 'N') ORDER BY 1")},
    };
}

// Money is whole minor units: cents in the dollar ledgers, whole dong in the dong ones.
std::vector<app::FindingQuery> amountUnits()
{
    struct Ledger {
        const char* table;
        const char* key;
        int decimals;
    };
    const Ledger ledgers[] = {
        {"MK_MONTH_ASK_US", "YYYYMM + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 2},
        {"MK_NO_ASK", "STD_DATE + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 2},
        {"MK_MONTH_ASK", "YYYYMM + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 0},
        {"MK_SUBCON_ASK", "YYYYMM + ' ' + SUB_COM + ' ' + RTRIM(PO_NO)", 0},
    };
    std::vector<app::FindingQuery> out;
    for (const Ledger& l : ledgers) {
        const bool billing = QLatin1String(l.table) != QLatin1String("MK_NO_ASK");
        const QString money = QLatin1String(billing ? "ASK_MONEY" : "NO_ASK_MONEY");
        const QString tax = QLatin1String(billing ? "ASK_TAX" : "NO_ASK_TAX");
        out.push_back({QStringLiteral("amount finer than its unit in ") + QLatin1String(l.table),
                       QStringLiteral("SELECT %1 AS ROW_KEY, %2 AS MONEY, %3 AS TAX FROM %4 WHERE "
                                      "ROUND(ISNULL(%2, 0), %5) <> ISNULL(%2, 0) OR ROUND(ISNULL(%3, 0), %5) <> ISNULL(%3, 0) ORDER BY 1")
                           .arg(QLatin1String(l.key), money, tax, QLatin1String(l.table))
                           .arg(l.decimals)});
    }
    return out;
}

using data::Decimal;

std::optional<Decimal> number(const QString& text) { return Decimal::fromValue(QVariant(text)); }

// The (month, customer) pairs a query lists, in its order.
bool monthCustomers(db::DbSession& db, const QString& sql, std::vector<std::pair<QString, QString>>& out, QString* error)
{
    return app::fnCheckRows(db, sql, {}, [&](db::DbSession& r) { out.emplace_back(r.GData(0).trimmed(), r.GData(1).trimmed()); }, error);
}

QString figuresText(const std::vector<Decimal>* figures)
{
    if (!figures) return QStringLiteral("(none)");
    QStringList out;
    for (const Decimal& d : *figures) out << d.text();
    return out.join(QLatin1Char('/'));
}

// The figures of the run's rows that the rows dated in the month's period alone form (with the
// unbilled items of the month and of the month before), each of them written by a writer that
// refuses a closed month: per order round the fabric shipped and billed; per style and yarn the
// yarn received, returned, in samples and on processing slips; per style the sample use. Not the
// weight shortfall (the weight check does not test the closing) nor the carried stock (held by
// yarn-balance against the month before); and none of the figures that the run forms from inputs
// not bound to the month, which their screens may change after the close: an order round's
// quantity and price, the shares, the loss ratios.
const std::vector<std::pair<const LedgerShape*, std::vector<const char*>>>& movementFigures()
{
    static const std::vector<std::pair<const LedgerShape*, std::vector<const char*>>> figures = {
        {&fnRoundLedger(), {"CHULGO_KG", "ASK_KG"}},
        {&fnYarnLedger(), {"IPGO_KG", "BANSONG_KG", "SAMPLE_KG", "DONEOFF_KG"}},
        {&fnSampleLedger(), {"SAMPLE_KG"}},
    };
    return figures;
}

// The figures of `row` at the positions of `columns` in the ledger's values; zeros for no row.
std::vector<Decimal> picked(const LedgerShape& shape, const std::vector<const char*>& columns, const std::vector<Decimal>* row)
{
    std::vector<Decimal> out;
    for (const char* column : columns)
        for (std::size_t i = 0; i < shape.values.size(); ++i)
            if (QLatin1String(shape.values[i]) == QLatin1String(column)) out.push_back(row && i < row->size() ? (*row)[i] : Decimal());
    return out;
}

// The digests recorded by the latest history rows of each lock that close it ("M|C"; several rows
// may share a second, and a close made before the digests were recorded has none).
bool closeDigests(db::DbSession& db, std::map<QString, std::set<QString>>& out, QString* error)
{
    std::map<QString, QString> latest; // "M|C" -> INS_DATE of the rows held
    return app::fnCheckRows(
        db,
        QStringLiteral("SELECT YYYYMM, COM_CODE, GUBN, INS_DATE, LEDGER_DIGEST FROM MK_MAGAM_HIS ORDER BY YYYYMM, COM_CODE, INS_DATE"), {},
        [&](db::DbSession& r) {
            const QString key = r.GData(0).trimmed() + QLatin1Char('|') + r.GData(1).trimmed(), at = r.GData(3);
            if (!latest.count(key) || latest[key] != at) {
                latest[key] = at;
                out[key].clear();
            }
            const QString digest = r.GData(4).trimmed();
            if (r.GData(2).trimmed().toUpper() == QLatin1String("Y") && !digest.isEmpty()) out[key].insert(digest);
        },
        error);
}

// A closed month is history. Its run rows are held against what its close recorded of them (a row
// altered, added or deleted since is found), and the figures that the month's own movements form
// against a fresh run over those movements (a movement booked into the closed month, or a month
// closed unsettled, is found); an input that is not bound to the month may change after the close.
//
// The locks fall into `parts` runs of whole months in their order, of which this holds run
// `part`: each customer-month is held on its own, so the runs may go at once on connections of
// their own, and a month's movements, stored rows and fresh runs, read for all its locks at once,
// are read by one run only.
bool closedMonthsPart(db::DbSession& db, int part, int parts, std::vector<app::CheckFinding>* findings, QString* error)
{
    std::vector<std::pair<QString, QString>> locks;
    if (!monthCustomers(db, QStringLiteral("SELECT YYYYMM, COM_CODE FROM MK_MAGAM_JUNG WHERE UPPER(RTRIM(GUBN)) = 'Y' ORDER BY 1, 2"),
                        locks, error))
        return false;
    std::vector<QString> months;
    for (const auto& lock : locks)
        if (months.empty() || months.back() != lock.first) months.push_back(lock.first);
    const std::size_t from = months.size() * std::size_t(part) / std::size_t(parts),
                      to = months.size() * std::size_t(part + 1) / std::size_t(parts);
    const std::set<QString> held(months.begin() + std::ptrdiff_t(from), months.begin() + std::ptrdiff_t(to));
    std::erase_if(locks, [&](const std::pair<QString, QString>& lock) { return !held.count(lock.first); });
    std::map<QString, std::set<QString>> recorded;
    if (!closeDigests(db, recorded, error)) return false;
    const QString moved = QStringLiteral("closed month differs from a fresh run");
    const QString altered = QStringLiteral("closed month differs from what was stored at its close");
    const std::vector<const LedgerShape*> shapes = fnClosedLedgers();
    const LedgerRows none;
    std::vector<std::pair<const LedgerShape*, const LedgerRows*>> noRows;
    for (const LedgerShape* shape : shapes) noRows.emplace_back(shape, &none);
    const QString emptyDigest = fnLedgerDigest(noRows);
    // A customer with neither a movement of the month nor a ledger row in it has nothing to hold
    // against: both sides are empty. The rest are read once a month.
    std::map<QString, std::set<QString>> active;
    for (const auto& [month, customer] : locks) {
        if (active.count(month)) continue;
        std::set<QString>& names = active[month];
        const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        const std::optional<QStringList> moving =
            fnMonthCustomers(db, month, first.addMonths(-1), first.addMonths(2).addDays(-1), kRunSources, error);
        if (!moving) return false;
        names.insert(moving->begin(), moving->end());
        std::vector<std::pair<QString, QString>> settled;
        QStringList ledgers;
        for (const LedgerShape* shape : shapes)
            ledgers << QStringLiteral("SELECT YYYYMM, COM_CODE FROM %1 WHERE YYYYMM = %2 AND %3")
                           .arg(QLatin1String(shape->table), fnSqlStr(month), QLatin1String(shape->own));
        if (!monthCustomers(db, ledgers.join(QStringLiteral(" UNION ")), settled, error)) return false;
        for (const auto& row : settled) names.insert(row.second);
    }
    // The stored run rows of the month being held, every customer's, read once a month (the locks
    // come in month order).
    QString ledgersMonth;
    std::map<const LedgerShape*, std::map<QString, LedgerRows>> monthRows;
    std::map<QString, FormedMonth> freshRuns; // the month's fresh runs of its active locks, formed together
    for (const auto& [month, customer] : locks) {
        const std::set<QString>& atClose = recorded[month + QLatin1Char('|') + customer];
        if (!active[month].count(customer)) {
            if (!atClose.empty() && !atClose.count(emptyDigest))
                findings->push_back({altered, month + ' ' + customer, QStringLiteral("no run rows now")});
            continue;
        }
        if (ledgersMonth != month) {
            ledgersMonth = month;
            for (const LedgerShape* shape : shapes) {
                std::optional<std::map<QString, LedgerRows>> rows = fnReadMonthLedgers(db, *shape, month, error);
                if (!rows) return false;
                monthRows[shape] = std::move(*rows);
            }
            QStringList running;
            for (const auto& [m, c] : locks)
                if (m == month && active[month].count(c)) running << c;
            std::vector<FormedMonth> formed = fnComputeFabricMonths(db, month, running);
            freshRuns.clear();
            for (qsizetype i = 0; i < running.size(); ++i) freshRuns[running[i]] = std::move(formed[std::size_t(i)]);
        }
        std::map<const LedgerShape*, LedgerRows> stored;
        std::vector<std::pair<const LedgerShape*, const LedgerRows*>> now;
        for (const LedgerShape* shape : shapes) {
            const auto own = monthRows[shape].find(customer.toUpper());
            now.emplace_back(shape, &(stored[shape] = own == monthRows[shape].end() ? LedgerRows() : own->second));
        }
        if (!atClose.empty()) {
            const QString digest = fnLedgerDigest(now);
            if (!atClose.count(digest))
                findings->push_back({altered, month + ' ' + customer,
                                     QStringLiteral("digest at close=%1 now=%2").arg(QStringList(atClose.begin(), atClose.end()).join('/'), digest)});
        }
        const FormedMonth& run = freshRuns[customer];
        if (!run.figures) {
            findings->push_back({moved, month + ' ' + customer, run.error});
            continue;
        }
        const std::optional<FabricMonth>& fresh = run.figures;
        const std::map<const LedgerShape*, const LedgerRows*> formed = {
            {&fnRoundLedger(), &fresh->rounds}, {&fnYarnLedger(), &fresh->yarn}, {&fnSampleLedger(), &fresh->samples}};
        for (const auto& [shape, columns] : movementFigures()) {
            const LedgerRows& have = stored[shape];
            const LedgerRows& want = *formed.at(shape);
            std::set<QString> keys;
            for (const auto& r : have) keys.insert(r.first);
            for (const auto& r : want) keys.insert(r.first);
            for (const QString& key : keys) {
                const auto s = have.find(key), f = want.find(key);
                const std::vector<Decimal> a = picked(*shape, columns, s == have.end() ? nullptr : &s->second);
                const std::vector<Decimal> b = picked(*shape, columns, f == want.end() ? nullptr : &f->second);
                if (a == b) continue;
                findings->push_back({moved, QStringLiteral("%1 %2 %3 %4").arg(month, customer, QLatin1String(shape->table), key),
                                     QStringLiteral("%1 stored=%2 fresh=%3")
                                         .arg(QStringList(columns.begin(), columns.end()).join('/'), figuresText(&a), figuresText(&b))});
            }
        }
    }
    return true;
}

// Each part a month or so of the volume year's 1,022 customer-months (eleven months closed).
constexpr int kClosedMonthParts = 12;

// Every dong row is its round's dollar billing converted at the rate of the column the customer's
// basis names on the month's last day, or, for the run's own kind, at the round's dong price; a
// VAT typed by hand stands. A round billed in dollars without its dong row, or the reverse, too.
//
// The rows are formed as the runs form them (fnFormDongBilling), from reads of a whole month at
// once: a customer's basis, a month's VAT and a month's rate of a basis are read once each. Read
// a customer-month at a time they were five statements each, on a server most of the check.
bool dongRows(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    std::vector<std::pair<QString, QString>> months;
    if (!monthCustomers(db,
                        QStringLiteral("SELECT YYYYMM, COM_CODE FROM MK_MONTH_ASK UNION SELECT YYYYMM, COM_CODE FROM MK_MONTH_ASK_US "
                                       "ORDER BY 1, 2"),
                        months, error))
        return false;
    const QString kind = QStringLiteral("dong billing differs from its dollar billing converted");
    // A read that gives a figure or the reason there is none, asked once.
    struct Asked {
        std::optional<Decimal> figure;
        QString why;
    };
    const auto once = [](std::map<QString, Asked>& asked, const QString& key, const std::function<std::optional<Decimal>(QString*)>& read) {
        return [&asked, key, read](QString* why) {
            auto it = asked.find(key);
            if (it == asked.end()) {
                Asked a;
                a.figure = read(&a.why);
                it = asked.emplace(key, std::move(a)).first;
            }
            if (!it->second.figure) *why = it->second.why;
            return it->second.figure;
        };
    };
    struct Basis {
        std::optional<QString> basis;
        QString why;
    };
    std::map<QString, Basis> bases; // by fnCustomerKey
    std::map<QString, Asked> rates, vats;
    struct Stored {
        QString money, tax, rate;
        bool hand = false;
    };
    // A month closed before the VAT was taken on the dong amount keeps the rows its runs wrote:
    // a closed month's VAT stands by either rule, an open month's (a rerun writes it anew) by the
    // present one alone.
    std::set<QString> closed; // "month|fnCustomerKey"
    if (!app::fnCheckRows(db, QStringLiteral("SELECT YYYYMM, COM_CODE, GUBN FROM MK_MAGAM_JUNG"), {},
                          [&](db::DbSession& r) {
                              if (r.GData(2).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
                                  closed.insert(r.GData(0).trimmed() + QLatin1Char('|') + fnCustomerKey(r.GData(1)));
                          },
                          error))
        return false;
    QString readMonth;
    std::map<QString, std::vector<DollarRow>> dollars;        // the month's, by fnCustomerKey
    std::map<QString, std::map<DongKey, Stored>> storedRows;  // likewise
    for (const auto& [month, customer] : months) {
        if (readMonth != month) {
            readMonth = month;
            dollars.clear();
            storedRows.clear();
            if (!app::fnCheckRows(db, fnDollarRowsSql(true), {db::trimmedValue(month)},
                                  [&](db::DbSession& r) { dollars[fnCustomerKey(r.GData(0))].push_back(fnDollarRow(r)); }, error))
                return false;
            if (!app::fnCheckRows(db,
                                  QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, ASK_MONEY, ASK_TAX, EX_RATE, HAND_TAX FROM MK_MONTH_ASK "
                                                 "WHERE YYYYMM = ?"),
                                  {db::trimmedValue(month)},
                                  [&](db::DbSession& r) {
                                      storedRows[fnCustomerKey(r.GData(0))][{r.GData(1).trimmed(), int(r.GData(2).toDouble()), int(r.GData(3).toDouble())}] =
                                          {r.GData(4), r.GData(5), r.GData(6), r.GData(7).trimmed() == QLatin1String("Y")};
                                  },
                                  error))
                return false;
        }
        const QString who = fnCustomerKey(customer);
        auto basis = bases.find(who);
        if (basis == bases.end()) {
            Basis read;
            read.basis = fnCustomerRateBasis(db, customer, &read.why);
            basis = bases.emplace(who, std::move(read)).first;
        }
        const bool monthClosed = closed.count(month.trimmed() + QLatin1Char('|') + who) > 0;
        const std::vector<DollarRow>& rows = dollars[who];
        // The rows of the customer's month as the run (byPrice: the dong run) forms them.
        const auto form = [&](bool byPrice, QString* why) -> std::optional<std::map<DongKey, DongRow>> {
            if (!basis->second.basis) return (*why = basis->second.why, std::nullopt);
            const QString b = *basis->second.basis;
            return fnFormDongBilling(rows, fnPriceRun(byPrice, b),
                                     once(rates, month + QLatin1Char('|') + fnBasisRateColumn(b),
                                          [&db, month, b](QString* w) { return fnDongRateOf(db, month, b, w); }),
                                     once(vats, month, [&db, month](QString* w) { return fnVatRateOf(db, month, false, w); }), why);
        };
        QString whyRate, whyPrice;
        const auto atRate = form(false, &whyRate);
        std::optional<std::map<DongKey, DongRow>> atPrice; // formed only when a row is not at the rate
        const std::map<DongKey, Stored>& stored = storedRows[who];
        std::set<DongKey> keys;
        for (const auto& r : stored) keys.insert(r.first);
        if (atRate)
            for (const auto& r : *atRate) keys.insert(r.first);
        for (const DongKey& key : keys) {
            const auto s = stored.find(key);
            const auto matches = [&](const std::optional<std::map<DongKey, DongRow>>& variant) {
                if (!variant || s == stored.end()) return false;
                const auto r = variant->find(key);
                return r != variant->end() && number(s->second.money) == r->second.amount.value()
                    && number(s->second.rate) == r->second.rate
                    && (s->second.hand || number(s->second.tax) == r->second.tax.value()
                        || (monthClosed && number(s->second.tax) == r->second.formerTax.value()));
            };
            if (matches(atRate)) continue;
            if (!atPrice && whyPrice.isEmpty()) {
                atPrice = form(true, &whyPrice);
                if (!atPrice && whyPrice.isEmpty()) whyPrice = QStringLiteral("-");
            }
            if (matches(atPrice)) continue;
            const auto r = atRate ? atRate->find(key) : std::map<DongKey, DongRow>::const_iterator();
            QString detail = s == stored.end() ? QStringLiteral("no dong row")
                                               : QStringLiteral("ASK_MONEY=%1 ASK_TAX=%2 EX_RATE=%3").arg(s->second.money, s->second.tax, s->second.rate);
            // the VAT beside the amount: a row whose amount is right and VAT wrong must say which
            if (!atRate) detail += QStringLiteral(" (") + whyRate + QLatin1Char(')');
            else if (r != atRate->end())
                detail += QStringLiteral(" expected=%1 VAT %2 at %3").arg(r->second.amount.text(), r->second.tax.text(), r->second.rate.text());
            findings->push_back({kind, QStringLiteral("%1 %2 %3 %4 %5").arg(month, customer, std::get<0>(key)).arg(std::get<1>(key)).arg(std::get<2>(key)),
                                 detail});
        }
    }
    return true;
}

// The yarn ledger follows on from month to month and adds up: a month's carried stock is the
// month-end of the month before (0 where it had none), a month-end stock left over is carried
// by the next settled month, and month-end = carried + received + returned + shortfall - used -
// loss - samples - adjustment.
bool yarnBalance(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, "
                                      "LOSS_KG, SAMPLE_KG, DONEOFF_KG, WOLMAL_KG FROM MK_MONTH_YARN")))
        return (*error = db.ErrorText(), false);
    struct Row {
        Decimal carried, monthEnd;
    };
    std::map<QString, Row> rows;             // "M|C|PO|YARN"
    std::set<QString> settled;               // "M|C"
    for (; !db.EOF(); db.MoveNext()) {
        const QString key = QStringList{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed()}.join('|');
        std::vector<Decimal> f;
        for (int k = 4; k <= 12; ++k) f.push_back(number(db.GData(k)).value_or(Decimal()));
        rows[key] = {f[0], f[8]};
        settled.insert(key.section('|', 0, 1));
        const Decimal formed = f[0] + f[1] + f[2] + f[3] - f[4] - f[5] - f[6] - f[7];
        if (formed != f[8])
            findings->push_back({QStringLiteral("yarn month-end differs from its movements"), key.split('|').join(' '),
                                 QStringLiteral("WOLMAL_KG=%1 formed=%2").arg(f[8].text(), formed.text())});
    }
    db.MClose();
    const auto nextMonth = [](const QString& m) {
        const QDate d = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        return d.isValid() ? d.addMonths(1).toString(QStringLiteral("yyyy/MM")) : QString();
    };
    for (const auto& [key, row] : rows) {
        const QStringList k = key.split('|');
        const auto before = rows.find(QStringList{fnPreviousMonth(k[0]), k[1], k[2], k[3]}.join('|'));
        const Decimal last = before == rows.end() ? Decimal() : before->second.monthEnd;
        if (row.carried != last)
            findings->push_back({QStringLiteral("carried yarn differs from the last month-end"), k.join(' '),
                                 QStringLiteral("JUNWOL_KG=%1 last WOLMAL_KG=%2").arg(row.carried.text(), last.text())});
        const QString next = nextMonth(k[0]);
        if (!row.monthEnd.isZero() && settled.count(next + '|' + k[1]) && !rows.count(QStringList{next, k[1], k[2], k[3]}.join('|')))
            findings->push_back({QStringLiteral("carried yarn differs from the last month-end"), QStringList{next, k[1], k[2], k[3]}.join(' '),
                                 QStringLiteral("JUNWOL_KG=(none) last WOLMAL_KG=%1").arg(row.monthEnd.text())});
    }
    return true;
}

// The yarn at a knitter adds up: stock = carried + shipped - used - loss - written off.
std::vector<app::FindingQuery> subconYarn()
{
    return {
        {QStringLiteral("subcontract yarn stock differs from its movements"),
         QStringLiteral("SELECT YYYYMM + ' ' + SUB_COM + ' ' + RTRIM(PO_NO) + ' ' + YARN_CODE AS ROW_KEY, JAEGO_KG FROM MK_SUBCON_YARN "
                        "WHERE ABS(ISNULL(JAEGO_KG, 0) - (ISNULL(JUNWOL_KG, 0) + ISNULL(IPGO_KG, 0) - ISNULL(USE_KG, 0) - ISNULL(LOSS_KG, 0) "
                        "- ISNULL(DONEOFF_KG, 0))) > 0.001 ORDER BY 1")},
    };
}

// The run's dollar rows: the amount is the kilograms billed at the price the row was billed at,
// the VAT the month's rate of that amount where the style carries VAT. The row's own price, not
// the round's: a round's price saved after the close is ordinary work, which a billed month does
// not follow. The row keeps its price to the cent while the run billed the round's price to the
// ten-thousandth, so the amount may lie up to half a cent a kilogram, and half a cent of its own
// rounding, off the kilograms at the stored price.
bool roundFormulas(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT A.YYYYMM, A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.ASK_KG, A.ASK_MONEY, A.ASK_TAX, "
                                      "A.ASK_UNIT_PRICE, J.VAT_YN FROM MK_MONTH_ASK_US A LEFT OUTER JOIN "
                                      "MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO WHERE A.MAKE_GUBN = 'M' ORDER BY 1, 2, 3")))
        return (*error = db.ErrorText(), false);
    std::vector<QStringList> rows;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int k = 0; k < 10; ++k) r << db.GData(k);
        rows.push_back(r);
    }
    db.MClose();
    const Decimal halfCent = Decimal::fromUnits(5, 3);
    const auto magnitude = [](const Decimal& d) { return d < Decimal() ? -d : d; };
    std::map<QString, Decimal> vat;
    for (const QStringList& r : rows) {
        const QString month = r[0].trimmed();
        if (!vat.count(month)) {
            const std::optional<Decimal> rate = fnVatRateOf(db, month, false, error);
            if (!rate) return false;
            vat[month] = *rate;
        }
        const Decimal kg = number(r[5]).value_or(Decimal());
        const Decimal atPrice = kg * number(r[8]).value_or(Decimal());
        const std::optional<Decimal> money = number(r[6]);
        const bool taxed = r[9].trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        const Decimal tax = taxed && money ? (*money * vat[month]).rounded(2) : Decimal();
        if (!money || magnitude(kg) * halfCent + halfCent < magnitude(*money - atPrice) || number(r[7]) != tax)
            findings->push_back({QStringLiteral("round billing differs from kilograms x price"),
                                 QStringLiteral("%1 %2 %3 %4 %5").arg(month, r[1].trimmed(), r[2].trimmed(), r[3].trimmed(), r[4].trimmed()),
                                 QStringLiteral("ASK_MONEY=%1 ASK_TAX=%2 expected=%3/%4").arg(r[6], r[7], atPrice.rounded(2).text(2), tax.text(2))});
    }
    return true;
}

// A confirmed subcontract billing row: the amount is the kilograms confirmed at the row's price,
// rounded once to whole dong.
bool subconConfirmed(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY FROM MK_SUBCON_ASK "
                                      "WHERE CONFIRM_YN = 'Y' AND PAPER_NO = '' ORDER BY 1, 2, 3, 4, 5")))
        return (*error = db.ErrorText(), false);
    std::vector<QStringList> rows;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int k = 0; k < 8; ++k) r << db.GData(k);
        rows.push_back(r);
    }
    db.MClose();
    for (const QStringList& r : rows) {
        const std::optional<data::Money> money =
            data::Money::of(number(r[5]).value_or(Decimal()) * number(r[6]).value_or(Decimal()), data::Currency::VND);
        if (!money || number(r[7]) != money->value())
            findings->push_back({QStringLiteral("confirmed subcontract billing differs from kilograms x price"),
                                 QStringLiteral("%1 %2 %3 %4 %5").arg(r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].trimmed(),
                                                                       r[4].trimmed()),
                                 QStringLiteral("ASK_MONEY=%1 expected=%2").arg(r[7], money ? money->text() : QString())});
    }
    return true;
}

// A style's settlement end names the month it was ended in, and only an ended style names one.
std::vector<app::FindingQuery> styleEnds()
{
    return {
        {QStringLiteral("style settlement end without its month, or a month without the end"),
         QStringLiteral("SELECT COM_CODE + ' ' + RTRIM(PO_NO) AS STYLE_KEY, ISNULL(M_GUBUN, '') AS M_GUBUN, ISNULL(M_YYMM, '') AS M_YYMM "
                        "FROM MK_JSTYLE WHERE (M_GUBUN = 'Y' AND ISNULL(M_YYMM, '') = '') OR (ISNULL(M_GUBUN, '') <> 'Y' "
                        "AND ISNULL(M_YYMM, '') <> '') ORDER BY 1")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnSettlementChecks()
{
    std::vector<app::AreaCheck> out = {app::fnQueryCheck("closing-history", closingHistory()),
                                       app::fnQueryCheck("subcontract-yarn", subconYarn()),
                                       app::fnQueryCheck("amount-units", amountUnits()),
                                       app::fnRunsCheck("closed-months", kClosedMonthParts, closedMonthsPart, 1),
                                       {"dong-billing", dongRows},
                                       {"yarn-balance", yarnBalance},
                                       {"round-billing", roundFormulas},
                                       app::fnQueryCheck("style-ends", styleEnds()),
                                       {"subcontract-confirmed", subconConfirmed}};
    for (app::AreaCheck& c : fnCorrectionChecks()) out.push_back(std::move(c));
    for (app::AreaCheck& c : fnResidualChecks()) out.push_back(std::move(c));
    return out;
}

} // namespace settlement
