/*
 * Reads the subcontract ledgers through one database session and builds each statement listing in
 * memory as rows of text fields. Three of the listings fetch rows by month, knitter and style, add
 * the figures up in exact decimals in maps keyed by customer with worksheet or yarn, or by month,
 * and write the fields in a fixed order. The knitter's closing terms are read first, because they
 * decide which dates belong to the month. A stored value that is no number is counted as 0 while
 * the loops run and then refuses the whole listing. The style lookup instead leaves its union to
 * the server, and the last function registers the three listings by procedure name.
 */
#include "settlement/statement/subcon_queries.h"

#include <QDate>
#include <map>

#include "data/money.h"
#include "data/settlement_period.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

using data::Decimal;

// Appends to rows without clearing it, so callers pass an empty list. Fields keep the order of the
// SELECT, and callers pick them by that index: a column inserted in the middle of a query shifts
// each later r[n].
bool readRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, SubconRows& rows, QString* error)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    const int n = db.FieldCount();
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < n; ++i) r << db.GData(i);
        rows.push_back(r);
    }
    // Closed before returning because the callers chain several reads on the same session, each
    // opening its own result.
    db.MClose();
    return true;
}

// A stored figure; null or empty is 0, anything else that is no number is refused.
Decimal typedDecimal(const QString& text, bool* ok)
{
    // ok is lowered here and never raised, so a caller sets it to true once, parses a whole
    // listing and tests it at the end. A refused text yields 0 so that the sums can go on until
    // then.
    const std::optional<Decimal> d = Decimal::fromValue(QVariant(text.trimmed()));
    if (!d) *ok = false;
    return d.value_or(Decimal());
}

QString kgText(const Decimal& d) { return d.text(2); }

// loss per hundred used, 2 decimals half away from zero; none without use
Decimal lossRatio(const Decimal& loss, const Decimal& used)
{
    // Works in whole hundredths, so no floating point is involved. Loss 2.50 on 120.00 used is 250
    // and 12000: (250 x 20000 + 12000) / 24000 = 208, which is 2.08.
    const std::optional<long long> l = loss.units(2), u = used.units(2);
    if (used.isZero() || !l || !u) return Decimal();
    const long long uu = *u < 0 ? -*u : *u;
    // The sign is taken off first because integer division cuts toward zero; adding half the
    // divisor then rounds a magnitude correctly. Loss 1.00 on 800.00 is exactly 0.125 and gives
    // 0.13, and with a negative loss -0.13.
    const long long sign = (*l < 0) != (*u < 0) ? -1 : 1;
    const long long ll = *l < 0 ? -*l : *l;
    return Decimal::fromUnits(sign * ((ll * 10000 * 2 + uu) / (2 * uu)), 2);
}

// The same zero-padded form the date columns are compared in, so that text order is date order
// both in SQL and in the comparisons below.
QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// The knitter's terms and the period of the month; false with the reason.
bool knitterPeriod(db::DbSession& db, const QString& month, const QString& subcon, data::ClosingTerms& terms,
                   data::SettlementPeriod& period, QString* error)
{
    // The first of the month is formed only to check the text and take its year and number. A bad
    // month or a missing knitter is refused before the terms are read from the database.
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (month.size() != 7 || !first.isValid() || subcon.isEmpty())
        return (*error = fnWorkText(kMonthAndSubconText), false);
    if (!data::fnReadClosingTerms(db, subcon, terms))
        return (*error = fnWorkText(kSubconTermsUnreadText) + db.ErrorText(), false);
    // Terms and period are both handed back: the history needs the terms again to place single
    // movement dates in months.
    period = data::fnSettlementPeriod(first.year(), first.month(), terms);
    return true;
}

// Customer and worksheet number together, since the maps hold several customers of one style. The
// number goes through an integer, so "01" and "1" meet under one key; text that is no number
// becomes 0.
QString wsKey(const QString& customer, const QString& ws) { return customer.trimmed() + QLatin1Char('|') + QString::number(ws.toInt()); }

// the part group of a worksheet: body "01" 0, sleeve "02" 2, trims everything else 1
int partGroup(const QString& part)
{
    // The result is the first index of the history's fabric table, and its order 0, 1, 2 is the
    // column order body, trims, sleeve in the output row.
    const QString p = part.trimmed();
    return p == QLatin1String("01") ? 0 : p == QLatin1String("02") ? 2 : 1;
}

} // namespace

// Four reads feed the listing: the run rows to show, the claims of all kinds up to the month, the
// deliveries up to the period's end, and the allocations. The last three are summed per worksheet
// key and looked up for each run row. Nullopt means error holds the reason; an empty list means
// the month has no matching run row.
std::optional<SubconRows> fnSubconBillingListing(db::DbSession& db, const QString& month, const QString& subcon,
                                                 const QString& customer, const QString& po, QString* error)
{
    const QString m = month.trimmed(), sub = subcon.trimmed(), c = customer.trimmed(), p = po.trimmed();
    data::ClosingTerms terms;
    data::SettlementPeriod period;
    if (!knitterPeriod(db, m, sub, terms, period, error)) return std::nullopt;
    const QString from = day(period.from), to = day(period.to), previous = fnPreviousMonth(m);
    SubconRows ask, ledger, delivered, allocated;
    // The joins are outer joins, so a billing row whose style, buyer or worksheet is not on file
    // is still listed, with those names empty. The chain stops at the first read that fails, which
    // leaves that read's reason in error.
    if (!readRows(db,
                  QStringLiteral("SELECT A.COM_CODE, A.WS_SERL, B.BUY_NAME, J.STYLE_NO, W.WS_NAME, A.UNIT_PRICE, A.ASK_KG, A.ASK_MONEY, "
                                 "A.ASK_TAX, A.NOASK_KG, A.NOTE, A.NOPAYMENT_KG, A.PO_NO FROM MK_SUBCON_ASK A "
                                 "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO "
                                 "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE "
                                 "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE AND W.WS_SERL = A.WS_SERL "
                                 "WHERE A.YYYYMM = ? AND A.SUB_COM = ? AND A.PO_NO = ? AND A.PAPER_NO = '' "
                                 "AND ISNULL(A.MAKE_GUBN, '') <> 'N' ORDER BY A.WS_SERL, A.COM_CODE"),
                  {db::trimmedValue(m), db::trimmedValue(sub), db::trimmedValue(p)}, ask, error)
        || !readRows(db,
                     QStringLiteral("SELECT COM_CODE, WS_SERL, YYYYMM, ASK_KG, NOASK_KG, PAPER_NO, MAKE_GUBN FROM MK_SUBCON_ASK "
                                    "WHERE SUB_COM = ? AND PO_NO = ? AND YYYYMM <= ?"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(m)}, ledger, error)
        || !readRows(db,
                     QStringLiteral("SELECT COM_CODE, WS_SERL, IPHA_DATE, TOT_KG FROM MK_PROD_IPHA WHERE SUB_COM = ? AND PO_NO = ? "
                                    "AND IPHA_DATE <= ?"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(to)}, delivered, error)
        || !readRows(db,
                     QStringLiteral("SELECT COM_CODE, WS_SERL, ALLOC_KG FROM MK_WS_STYLE_SUB WHERE PO_NO = ? AND SUBCON_COM = ?"),
                     {db::trimmedValue(p), db::trimmedValue(sub)}, allocated, error))
        return std::nullopt;
    bool ok = true;
    // Looking up a key that was not summed creates a zero, so a worksheet without deliveries,
    // claims or allocation shows 0 instead of dropping out.
    std::map<QString, Decimal> carried, claimedBefore, claimedNow, inPeriod, deliveredBefore, allocation;
    for (const QStringList& r : ledger) {
        // Months compare as text, which works because they are zero-padded year first: "2023/12"
        // sorts before "2024/01". The query ends at the month itself, so whatever is not earlier
        // is a claim of this month.
        const QString k = wsKey(r[0], r[1]), ym = r[2].trimmed();
        const Decimal kgs = typedDecimal(r[3], &ok);
        (ym < m ? claimedBefore : claimedNow)[k] += kgs;
        // Claimed totals take in rows of any kind, but the balance carried over comes from the
        // previous month's run rows alone. Dropping this test would add the unbilled kg of sample
        // rows or rows with a paper number to the carry.
        const bool runRow = r[5].trimmed().isEmpty() && r[6].trimmed() != QLatin1String("N");
        if (ym == previous && runRow) carried[k] += typedDecimal(r[4], &ok);
    }
    for (const QStringList& r : delivered) {
        const QString d = r[2].trimmed();
        // The query already cuts off after the period's last day, so a date not before the first
        // day lies inside the period.
        if (d < from) deliveredBefore[wsKey(r[0], r[1])] += typedDecimal(r[3], &ok);
        else inPeriod[wsKey(r[0], r[1])] += typedDecimal(r[3], &ok);
    }
    for (const QStringList& r : allocated) allocation[wsKey(r[0], r[1])] += typedDecimal(r[2], &ok);
    SubconRows out;
    for (const QStringList& a : ask) {
        // The customer is filtered here and not in SQL. The sums are unaffected because their keys
        // contain the customer, but a bad number among another customer's claims, deliveries or
        // allocations still refuses the listing.
        if (!c.isEmpty() && a[0].trimmed() != c) continue;
        const QString k = wsKey(a[0], a[1]);
        const Decimal price = typedDecimal(a[5], &ok);
        // Strictly past: with 100 kg allocated, 60 claimed before and 45 now make 105 and the flag
        // is "0", while 40 now makes exactly 100 and leaves "1" if there is a price. Without an
        // allocation a positive claim is already past it.
        const bool pastAllocation = allocation[k] < claimedBefore[k] + claimedNow[k];
        // Position is the contract with the grids, and the source indexes do not run in step with
        // it: a[11], the NOPAYMENT_KG, goes to field 16, after the figures computed here. Append
        // rather than insert, and keep the count equal to the one registered below.
        out.push_back({a[2], a[3], a[0].trimmed(), a[4], kgText(allocation[k]), price.text(0), kgText(carried[k]), kgText(inPeriod[k]),
                       kgText(typedDecimal(a[6], &ok)), typedDecimal(a[7], &ok).text(0), typedDecimal(a[8], &ok).text(0), kgText(typedDecimal(a[9], &ok)), a[10],
                       pastAllocation || price.isZero() ? QStringLiteral("0") : QStringLiteral("1"), kgText(deliveredBefore[k]),
                       kgText(claimedBefore[k]), kgText(typedDecimal(a[11], &ok)), a[12].trimmed(), QString::number(a[1].toInt())});
    }
    // Tested after the loop because the run rows are parsed inside it; the rows built so far are
    // then thrown away rather than shown with zeros in them.
    if (!ok) return (*error = p + fnWorkText({": 외주 청구 자료에 숫자가 아닌 값이 있습니다.", ": dữ liệu yêu cầu thanh toán gia công có giá trị không phải là số."}), std::nullopt);
    return out;
}

// Yarn and billing rows create the months, then deliveries and returns are placed into them by
// date, and each month is written as one row. The ledgers are read up to the month and the
// movements up to the end of its period, without a lower limit, so the whole past of the style is
// covered.
std::optional<SubconRows> fnSubconHistory(db::DbSession& db, const QString& month, const QString& subcon,
                                          const QString& customer, const QString& po, QString* error)
{
    const QString m = month.trimmed(), sub = subcon.trimmed(), c = customer.trimmed(), p = po.trimmed();
    data::ClosingTerms terms;
    data::SettlementPeriod period;
    if (!knitterPeriod(db, m, sub, terms, period, error)) return std::nullopt;
    const QString to = day(period.to);
    SubconRows yarn, ask, delivered, back, parts, style;
    // Unlike the billing listing, the claims here are read without a filter on paper number or
    // kind, so sample billing rows count in the claimed, amount and unbilled sums. The yarn rows
    // come without their yarn code because all yarns of a month are added together.
    if (!readRows(db,
                  QStringLiteral("SELECT YYYYMM, COM_CODE, IPGO_KG, USE_KG, LOSS_KG, JAEGO_KG FROM MK_SUBCON_YARN "
                                 "WHERE SUB_COM = ? AND PO_NO = ? AND YYYYMM <= ?"),
                  {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(m)}, yarn, error)
        || !readRows(db,
                     QStringLiteral("SELECT YYYYMM, COM_CODE, WS_SERL, ASK_KG, ASK_MONEY, NOASK_KG FROM MK_SUBCON_ASK "
                                    "WHERE SUB_COM = ? AND PO_NO = ? AND YYYYMM <= ?"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(m)}, ask, error)
        || !readRows(db,
                     QStringLiteral("SELECT IPHA_DATE, COM_CODE, WS_SERL, TOT_KG FROM MK_PROD_IPHA WHERE SUB_COM = ? AND PO_NO = ? "
                                    "AND IPHA_DATE <= ?"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(to)}, delivered, error)
        || !readRows(db,
                     QStringLiteral("SELECT H.MOVE_DATE, H.COM_CODE, D.YARN_KG FROM MK_F2MOVE_SUB D INNER JOIN MK_F2MOVE H "
                                    "ON H.PAPER_NO = D.PAPER_NO AND H.MOVE_DATE = D.MOVE_DATE WHERE H.SUB_COM = ? AND H.PO_NO = ? "
                                    "AND H.MOVE_DATE <= ? AND D.GUBUN = 'I'"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(to)}, back, error)
        || !readRows(db, QStringLiteral("SELECT COM_CODE, WS_SERL, WS_PART FROM MK_WORKSHEET WHERE PO_NO = ?"), {db::trimmedValue(p)}, parts, error)
        || !readRows(db, QStringLiteral("SELECT COM_CODE, STYLE_NO FROM MK_JSTYLE WHERE PO_NO = ? ORDER BY COM_CODE"), {db::trimmedValue(p)}, style,
                     error))
        return std::nullopt;
    const auto wanted = [&](const QString& rowCustomer) { return c.isEmpty() || rowCustomer.trimmed() == c; };
    // the settlement month a movement's date falls in, by the knitter's terms
    const auto monthOfDay = [&](const QString& date) {
        // Must give the same "yyyy/MM" text as the ledgers' month column, since the result is
        // looked up among the months those rows created.
        return data::fnSettlementClosingDate(QDate::fromString(date.trimmed(), QStringLiteral("yyyy/MM/dd")), terms)
            .toString(QStringLiteral("yyyy/MM"));
    };
    std::map<QString, int> partOf;
    for (const QStringList& r : parts) partOf[wsKey(r[0], r[1])] = partGroup(r[2]);
    const auto groupOf = [&](const QString& customerCode, const QString& ws) {
        const auto it = partOf.find(wsKey(customerCode, ws));
        // A worksheet that is not on file counts as trims, the same group as an unknown part code,
        // so its kg still appear in the row.
        return it == partOf.end() ? 1 : it->second;
    };
    // One month's totals, starting at zero when the map creates the entry. The returned kg are
    // kept negative, so in + back is the net figure the yarn ledger stored.
    struct Month {
        Decimal in, back, used, stock;
        Decimal fabric[3][4]; // per part: delivered, claimed, amount, unbilled
    };
    // Ordered by the month text, so the rows come out oldest first without a sort.
    std::map<QString, Month> months;
    bool ok = true;
    for (const QStringList& r : yarn) {
        if (!wanted(r[1])) continue;
        Month& x = months[r[0].trimmed()];
        x.in += typedDecimal(r[2], &ok);
        // Fabric use and loss are merged into one figure here; the history has no separate loss
        // column.
        x.used += typedDecimal(r[3], &ok) + typedDecimal(r[4], &ok);
        x.stock += typedDecimal(r[5], &ok);
    }
    for (const QStringList& r : ask) {
        if (!wanted(r[1])) continue;
        // Points at the four figures of one part in one month, creating the month if a billing row
        // is the first to mention it. Index 0, delivered, is left for the movements below.
        Decimal* f = months[r[0].trimmed()].fabric[groupOf(r[1], r[2])];
        f[1] += typedDecimal(r[3], &ok);
        f[2] += typedDecimal(r[4], &ok);
        f[3] += typedDecimal(r[5], &ok);
    }
    // a month is listed for its ledger rows; its deliveries and returns are added to it
    for (const QStringList& r : delivered) {
        if (!wanted(r[1])) continue;
        // Uses find and not the index operator: a delivery in a month without a yarn or billing
        // row is left out instead of creating a month with no ledger figures.
        const auto it = months.find(monthOfDay(r[0]));
        if (it != months.end()) it->second.fabric[groupOf(r[1], r[2])][0] += typedDecimal(r[3], &ok);
    }
    for (const QStringList& r : back) {
        if (!wanted(r[1])) continue;
        const auto it = months.find(monthOfDay(r[0]));
        if (it == months.end()) continue;
        const Decimal d = typedDecimal(r[2], &ok);
        // the ledger netted the returns into what was received: split them out again
        const Decimal returned = d.sign() < 0 ? -d : d;
        // A ledger receipt of 80 with 20 sent back becomes 100 received and -20 returned. Both
        // lines have to change together, or the two columns no longer add up to the ledger's 80.
        it->second.in += returned;
        it->second.back -= returned;
    }
    if (!ok) return (*error = p + fnWorkText(kMonthlyNotNumberText), std::nullopt);
    // With no customer given, the months add up all customers of the style, and the row carries
    // the first customer in code order with that one's style number. If no style row matches, the
    // style number stays empty.
    QString owner = c, styleNo;
    for (const QStringList& r : style)
        if (c.isEmpty() || r[0].trimmed() == c) {
            owner = r[0].trimmed();
            styleNo = r[1];
            break;
        }
    SubconRows out;
    for (const auto& [ym, x] : months) {
        // Six leading fields, four for each of the three parts and the stock make the 19 that are
        // registered. Amounts are written without decimals, kilograms with two.
        QStringList row{ym, owner, styleNo, kgText(x.in), kgText(x.back), kgText(x.used)};
        for (const auto& f : x.fabric) row << kgText(f[0]) << kgText(f[1]) << f[2].text(0) << kgText(f[3]);
        row << kgText(x.stock);
        out.push_back(row);
    }
    return out;
}

// The period comes from the caller and is not derived from the month here. A missing knitter,
// month or date gives an empty list without an error, whereas nullopt means the query failed and
// error is set.
std::optional<QStringList> fnSubconStyleSet(db::DbSession& db, const QString& month, const QString& subcon, const QDate& from,
                                            const QDate& to, QString* error, UnbilledColumn unbilled)
{
    const QString m = month.trimmed(), sub = subcon.trimmed(), previous = fnPreviousMonth(m);
    if (sub.isEmpty() || previous.isEmpty() || !from.isValid() || !to.isValid()) return QStringList();
    const db::Value s = db::trimmedValue(sub), f = db::trimmedValue(day(from)), t = db::trimmedValue(day(to));
    // A column name cannot be bound as a parameter, so it is put into the text from these two
    // fixed literals; the user's values stay bound.
    const QString left = unbilled == UnbilledColumn::Summed ? QStringLiteral("NOASKSUM_KG") : QStringLiteral("NOASK_KG");
    // The markers are filled by position: previous month and knitter twice, this month and
    // knitter, then from, to and knitter twice, 12 values in all. A branch added or moved needs
    // its values at the same place in the list. UNION also merges a style found by several
    // branches into one.
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT X FROM ("
                                      "SELECT PO_NO AS X FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND JAEGO_KG <> 0 AND SUB_COM = ? "
                                      "UNION SELECT PO_NO AS X FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND %1 <> 0 AND SUB_COM = ? "
                                      "UNION SELECT PO_NO AS X FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND ASK_MONEY <> 0 AND SUB_COM = ? "
                                      "UNION SELECT PO_NO AS X FROM MK_F2MOVE WHERE MOVE_DATE BETWEEN ? AND ? AND SUB_COM = ? "
                                      "UNION SELECT PO_NO AS X FROM MK_PROD_IPHA WHERE IPHA_DATE BETWEEN ? AND ? AND SUB_COM = ?"
                                      ") A WHERE X IS NOT NULL ORDER BY X").arg(left),
                       {db::trimmedValue(previous), s, db::trimmedValue(previous), s, db::trimmedValue(m), s, f, t, s, f, t, s}))
        return (*error = fnWorkText(kTargetsUnreadText) + db.ErrorText(), std::nullopt);
    QStringList out;
    // The SQL drops nulls, but a blank style number would pass it, so blanks are skipped after
    // trimming.
    for (; !db.EOF(); db.MoveNext())
        if (const QString x = db.GData(0).trimmed(); !x.isEmpty()) out << x;
    db.MClose();
    return out;
}

// One output row per stored yarn row, with the returns of the knitter's period looked up by
// customer and yarn. The returns are summed first because the ledger holds receipts with them
// already deducted.
std::optional<SubconRows> fnSubconYarnListing(db::DbSession& db, const QString& month, const QString& subcon,
                                              const QString& customer, const QString& po, QString* error)
{
    const QString m = month.trimmed(), sub = subcon.trimmed(), c = customer.trimmed(), p = po.trimmed();
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid() || sub.isEmpty()) return (*error = fnWorkText(kMonthAndSubconText), std::nullopt);
    data::ClosingTerms terms;
    if (!data::fnReadClosingTerms(db, sub, terms))
        return (*error = fnWorkText(kSubconTermsUnreadText) + db.ErrorText(), std::nullopt);
    const data::SettlementPeriod period = data::fnSettlementPeriod(first.year(), first.month(), terms);

    SubconRows rows, back;
    if (!readRows(db,
                  QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.YARN_CODE, B.YARN_NAME, A.JUNWOL_KG, A.IPGO_KG, A.USE_KG, A.LOSS_KG, "
                                 "A.NOTE, A.DONEOFF_KG FROM MK_SUBCON_YARN A LEFT OUTER JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                                 "WHERE A.YYYYMM = ? AND A.SUB_COM = ? AND A.PO_NO = ? "
                                 "ORDER BY B.YARN_NAME, A.YARN_CODE, A.COM_CODE"),
                  {db::trimmedValue(m), db::trimmedValue(sub), db::trimmedValue(p)}, rows, error)
        || !readRows(db,
                     QStringLiteral("SELECT H.COM_CODE, D.YARN_CODE, D.YARN_KG FROM MK_F2MOVE_SUB D INNER JOIN MK_F2MOVE H "
                                    "ON H.PAPER_NO = D.PAPER_NO AND H.MOVE_DATE = D.MOVE_DATE WHERE H.SUB_COM = ? AND H.PO_NO = ? "
                                    "AND H.MOVE_DATE BETWEEN ? AND ? AND D.GUBUN = 'I'"),
                     {db::trimmedValue(sub), db::trimmedValue(p), db::trimmedValue(period.from.toString(QStringLiteral("yyyy/MM/dd"))),
                      db::trimmedValue(period.to.toString(QStringLiteral("yyyy/MM/dd")))},
                     back, error))
        return std::nullopt;
    bool ok = true;
    std::map<QString, Decimal> returned; // COM|YARN, minus whatever the stored sign
    for (const QStringList& r : back) {
        const Decimal d = typedDecimal(r[2], &ok);
        // Subtracts the magnitude, so lines stored as 5 and -3 both count as returns and give -8.
        returned[r[0].trimmed() + QLatin1Char('|') + r[1].trimmed()] -= d.sign() < 0 ? -d : d;
    }
    SubconRows out;
    for (const QStringList& r : rows) {
        if (!c.isEmpty() && r[0].trimmed() != c) continue;
        // Zero when nothing of this yarn came back.
        const Decimal ret = returned[r[0].trimmed() + QLatin1Char('|') + r[2].trimmed()];
        const Decimal used = typedDecimal(r[6], &ok), loss = typedDecimal(r[7], &ok);
        // Subtracting the negative return raises the receipt: a stored 80 with -20 returned shows
        // 100 and -20, which still add up to 80. The loss ratio is worked out from the stored use
        // and loss, and the sample field is a constant zero.
        out.push_back({r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3], kgText(typedDecimal(r[4], &ok)), kgText(typedDecimal(r[5], &ok) - ret), kgText(ret),
                       kgText(used), kgText(loss), kgText(lossRatio(loss, used)), kgText(Decimal()), r[8], kgText(typedDecimal(r[9], &ok))});
    }
    if (!ok) return (*error = p + fnWorkText(kYarnLedgerNotNumberText), std::nullopt);
    return out;
}

void sbRegisterSubconQueries(db::Registry& registry)
{
    // MAGAM_SUB takes the user code fifth; it reads only, so the code is not used
    sbRegisterListing(registry, "MAGAM_SUB", 19, fnSubconBillingListing);
    // The number beside each name equals the count of fields the listing puts in a row, so a field
    // added to a listing has to be counted here too.
    sbRegisterListing(registry, "KNTQ0713_2", 13, fnSubconYarnListing);
    sbRegisterListing(registry, "KNTQ0713_3", 19, fnSubconHistory);
}

} // namespace settlement
