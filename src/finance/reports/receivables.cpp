/*
 * Builds one table of billed, deposited, claimed and outstanding money per customer item as of a
 * date. fnReceivables first collects billed items and their deposits, then loads the styles, names
 * and payment terms those items refer to, and finally filters, classes and sums them into sorted
 * rows. The order matters: the narrowed read limits its lookups to the customers and styles found
 * in the items, and knitting deposits can be matched only once the styles' notes are known. The
 * due date, class and class name functions use their arguments alone, so they give the same
 * answers outside the procedure.
 */
#include "finance/reports/receivables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/billed_items.h"
#include "finance/procedure_values.h"
#include "platform/settings.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;

// Facts of one style row. A style that is not found yields this struct with every field empty, so
// its items still appear, without organisation, and count as open.
struct StyleFacts {
    QString styleNo, dept, part, team, buyer, division, isOver, note;
};

// One billed amount with what was paid against it. Transport fees are already summed per month,
// customer and style, so their wsSerl and step stay 0; stock money has a wsSerl but no step.
struct Item {
    QString month, customer, poNo, kind;
    long long wsSerl = 0, step = 0;
    Decimal billed, deposited, claimed;
    Decimal billedTax, depositedTax, claimedTax; // VAT "2": the VAT apart
    Decimal depositedDay, depositedMonth;        // the date's month alone: on the date, in the month up to it
};

// Running totals of one output row. Every item adds its outstanding amount to exactly one byClass
// entry, so the four entries sum to `outstanding`.
struct FiguresReceivables {
    QStringList head; // the row's fields, those below the level empty
    Decimal billed, deposited, claimed, outstanding, byClass[4]; // 당월, 정상, 장기, 악성
    Decimal billedTax, depositedTax, claimedTax, outstandingTax;
    Decimal depositedDay, depositedMonth;
};

// The order is a contract with the row building: the first 19 names match `head`, the last 8 match
// the figures from `billed` to byClass[3]. A column added here needs its value added at the same
// place there.
const char* const kColumnsReceivables[] = {"COM_CODE", "SNAME",    "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME", "TEAM_CODE",
                                "TEAM_NAME", "PO_NO",   "STYLE_NO",  "TG_CODE",   "TG_NAME",   "YYYYMM",    "ITEM_KIND",
                                "ITEM_NAME", "DUE_DATE", "OVER_DAYS", "CLASS",    "CLASS_NAME", "BILLED",   "DEPOSITED",
                                "CLAIMED",   "OUTSTANDING", "CUR_MONTH", "NORMAL", "LONG_TERM", "BAD"};
const char* const kTaxColumns[] = {"BILLED_TAX", "DEPOSITED_TAX", "CLAIMED_TAX", "OUTSTANDING_TAX"};
const char* const kMonthColumns[] = {"DEPOSITED_DAY", "DEPOSITED_MONTH"};

// Reads the rows of `sql` (up to its WHERE clause's last test, bound `values`) whose `column` is
// one of `codes`, a few hundred codes to a statement; every row when `codes` is null.
void readRowsAmong(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values, const char* column, const std::set<QString>* codes,
                   const std::function<void()>& row)
{
    // Null and empty differ: null reads the whole table, while an empty set skips the loop below,
    // so no statement runs and no row arrives.
    if (!codes) return readRows(s, sql, values, row);
    // 950 codes, for example, go out as three statements of 400, 400 and 150.
    constexpr qsizetype kPerStatement = 400;
    for (auto it = codes->begin(); it != codes->end();) {
        std::vector<db::Value> v = values;
        qsizetype n = 0;
        // The codes are bound after `values`, because their IN list comes last in the statement
        // text.
        for (; it != codes->end() && n < kPerStatement; ++it, ++n) v.push_back(bound(*it));
        // Three codes make "?, ?, ?, " and chopping two characters leaves "?, ?, ?". The text
        // starts with AND, so `sql` must already have a WHERE clause; callers without a test of
        // their own pass "WHERE 1 = 1".
        readRows(s, sql + QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" IN (") + QStringLiteral("?, ").repeated(n).chopped(2)
                        + QLatin1Char(')'),
                 v, row);
    }
}

// Maps a class to its place in byClass, in the column order CUR_MONTH, NORMAL, LONG_TERM, BAD: "3"
// to 0, "2" to 1, "4" to 2 and the rest, in practice "5", to 3.
int classColumn(const QString& cls) { return cls == QLatin1String("3") ? 0 : cls == QLatin1String("2") ? 1 : cls == QLatin1String("4") ? 2 : 3; }

} // namespace

// Only the month, the customer and the item kind narrow what is read from the ledgers. The other
// filters are applied in memory in the summing loop, since they depend on the style, the worksheet
// or the computed class.
void fnReceivables(db::ProcedureContext& ctx, bool onlyDateMonth)
{
    db::DbSession s(ctx.connection().shared_from_this());
    QString date = argText(ctx, 0);
    const QString customer = argText(ctx, 1), poNo = argText(ctx, 2), progress = argText(ctx, 3), buyer = argText(ctx, 4),
                  division = argText(ctx, 5), tg = argText(ctx, 6), itemKind = argText(ctx, 7), dept = argText(ctx, 8),
                  part = argText(ctx, 9), team = argText(ctx, 10), cls = argText(ctx, 11), form = argText(ctx, 14);
    // An empty level means 6. Text that is no number converts to 0 and is clamped to 1, and "9"
    // becomes 6.
    const int level = std::clamp(argText(ctx, 12).isEmpty() ? 6 : argText(ctx, 12).toInt(), 1, 6);
    const bool apart = argText(ctx, 13) == QLatin1String("2");
    // Anything but "0" and "2", an empty argument included, counts the VAT with the amount.
    const bool vat = argText(ctx, 13) != QLatin1String("0") && !apart;
    // An amount and its VAT: together (VAT "1"), the amount alone ("0"), or each to its own figure ("2").
    const auto add = [&](Decimal& amount, Decimal& tax, const Decimal& a, const Decimal& t) {
        // For an amount of 100,000 with VAT of 10,000: mode "1" adds 110,000 to the amount, mode
        // "0" adds 100,000, and mode "2" adds 100,000 to the amount and 10,000 to the tax. Outside
        // mode "2" the tax figures therefore stay zero.
        amount += a;
        if (vat) amount += t;
        if (apart) tax += t;
    };
    // Seven characters are taken as a month: "2024/02" is reported as of 2024/02/29.
    const bool monthEnd = date.size() == 7;
    if (monthEnd) date = fnMonthEndDate(date);
    // Either way the ledgers are tested with YYYYMM = month instead of <=. Only onlyDateMonth also
    // narrows the lookups and adds the dated columns.
    const bool oneMonth = monthEnd || onlyDateMonth;
    // Must follow the month's expansion above. Later steps compare dates as text and cut the month
    // out with left(7), which holds only for a full "YYYY/MM/DD".
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError("KNTQ08_RECEIVABLE: no date " + date.toStdString());
    const QString month = date.left(7), monthFirst = month + QStringLiteral("/01");
    // a deposit dated `on` of the narrowed read: on the date and in the month up to it (amount as `add` counts it)
    const auto addDated = [&](Decimal& day, Decimal& inMonth, const QString& on, const Decimal& a, const Decimal& t) {
        // The text comparison works because year, month and day have fixed widths. In the whole
        // read nothing is added, and the two figures stay zero and are not output.
        if (!onlyDateMonth || on.isEmpty() || on > date || on < monthFirst) return;
        const Decimal amount = vat ? a + t : a;
        inMonth += amount;
        // As of 2024/05/20, a deposit of that day counts in both figures, one of 2024/05/03 in the
        // month only, and one of 2024/04/30 in neither, though it is still part of the total
        // deposited.
        if (on == date) day += amount;
    };
    const int badDays = platform::Settings::integer(QStringLiteral("receivables/badDays"), 180);
    const QString monthTest = oneMonth ? QStringLiteral(" = ?") : QStringLiteral(" <= ?");
    const QString custTest = customer.isEmpty() ? QString() : QStringLiteral(" AND COM_CODE = ?");
    const auto args = [&](std::vector<db::Value> v) {
        // Puts the values in the order of the placeholders: the month, then the customer if one
        // was given, then the caller's own. The customer test must therefore directly follow the
        // month test in each statement that uses this.
        v.insert(v.begin(), bound(month));
        if (!customer.isEmpty()) v.insert(v.begin() + 1, bound(customer));
        return v;
    };

    std::vector<Item> items;
    // knitting fees and advances, with their deposits and claims up to the date
    using RoundKey = std::tuple<QString, QString, QString, long long, long long, QString>;
    // Several deposits of one round add up under one key. The make kind is part of the key, so
    // deposits of the two kinds for the same round stay apart until the style's note decides which
    // one applies.
    std::map<RoundKey, std::array<Decimal, 6>> paid; // deposited, claimed, their VAT apart, on the date, in the month
    if (itemKind.isEmpty() || itemKind == QLatin1String("1")) {
        // Claims come from the same rows as the deposits, so INCOME_DATE decides for both whether
        // they count by the date. A row with a NULL date fails the test and is left out.
        readRows(s,
                 QStringLiteral("SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, MAKE_GUBN, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY, CLAIM_TAX, "
                                "INCOME_DATE FROM MK_INCOME_WS WHERE YYYYMM")
                     + monthTest + custTest + QStringLiteral(" AND INCOME_DATE <= ?"),
                 args({bound(date)}), [&] {
                     auto& p = paid[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).toLongLong(),
                                     s.GData(4).toLongLong(), s.GData(5).trimmed()}];
                     add(p[0], p[2], storedNumber(s.GData(6), "INCOME_MONEY"), storedNumber(s.GData(7), "INCOME_TAX"));
                     add(p[1], p[3], storedNumber(s.GData(8), "CLAIM_MONEY"), storedNumber(s.GData(9), "CLAIM_TAX"));
                     addDated(p[4], p[5], s.GData(10).trimmed(), storedNumber(s.GData(6), "INCOME_MONEY"), storedNumber(s.GData(7), "INCOME_TAX"));
                 });
        // matched with their deposits once the styles are read
        readRows(s, fnBilledItemRowsSql(*fnBilledItemLedger(QStringLiteral("1")), monthTest, !customer.isEmpty()), args({}), [&] {
                     const auto f = [&](int c) { return s.GData(c).trimmed(); };
                     // Columns 0 to 4 identify the round, and 6 and 7 hold the amount and its VAT.
                     // Deposits and claims stay zero here until the matching step below.
                     Item i{f(0), f(1), f(2), QStringLiteral("1"), s.GData(3).toLongLong(), s.GData(4).toLongLong()};
                     add(i.billed, i.billedTax, storedNumber(f(6), "ASK_MONEY"), storedNumber(f(7), "ASK_TAX"));
                     items.push_back(i);
                 });
    }
    // transport fees: the payment each fee document records, when it is dated by the date
    if (itemKind.isEmpty() || itemKind == QLatin1String("3")) {
        // Keyed by month, customer and style, so the many fee documents of one style in a month
        // become a single item.
        std::map<std::tuple<QString, QString, QString>, Item> fees;
        readRows(s,
                 fnBilledItemRowsSql(*fnBilledItemLedger(QStringLiteral("3")), monthTest, !customer.isEmpty(),
                                     QStringLiteral("PAY_AMT, PAY_VAT, PAY_DATE")),
                 args({}), [&] {
                     // a month bills many fee documents of a style: each field read once
                     const auto f = [&](int c) { return s.GData(c).trimmed(); };
                     // The three columns asked for in addition follow the eight common ones, hence
                     // positions 8, 9 and 10.
                     const QString payDate = f(10);
                     const Decimal payAmt = storedNumber(f(8), "PAY_AMT"), payVat = storedNumber(f(9), "PAY_VAT");
                     auto [at, added] = fees.try_emplace({f(0), f(1), f(2)});
                     Item& i = at->second;
                     // The identity is set only when the key is new; later documents just add to
                     // the amounts.
                     if (added) std::tie(i.month, i.customer, i.poNo) = at->first, i.kind = QStringLiteral("3");
                     add(i.billed, i.billedTax, storedNumber(f(6), "ASK_AMT"), storedNumber(f(7), "ASK_VAT"));
                     // The billed amount counts whatever the payment date, while a payment that is
                     // undated or dated after the report date leaves the fee outstanding.
                     if (!payDate.isEmpty() && payDate <= date) add(i.deposited, i.depositedTax, payAmt, payVat);
                     addDated(i.depositedDay, i.depositedMonth, payDate, payAmt, payVat);
                 });
        for (auto& [key, i] : fees) items.push_back(i);
    }
    // stock money
    if (itemKind.isEmpty()) {
        // Filled before the stock items are read, because each item looks up its deposits as its
        // row arrives. This block runs only without an item kind, so a request for "1" or "3"
        // holds no stock money.
        std::map<std::tuple<QString, QString, QString, long long>, std::array<Decimal, 4>> deposits; // the VAT apart, on the date, in the month
        readRows(s,
                 QStringLiteral("SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, INCOME_MONEY, INCOME_TAX, INCOME_DATE FROM MK_INCOME_JAEGO WHERE YYYYMM") + monthTest
                     + custTest + QStringLiteral(" AND INCOME_DATE <= ?"),
                 args({bound(date)}), [&] {
                     auto& d = deposits[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).toLongLong()}];
                     add(d[0], d[1], storedNumber(s.GData(4), "INCOME_MONEY"), storedNumber(s.GData(5), "INCOME_TAX"));
                     addDated(d[2], d[3], s.GData(6).trimmed(), storedNumber(s.GData(4), "INCOME_MONEY"), storedNumber(s.GData(5), "INCOME_TAX"));
                 });
        readRows(s, fnBilledItemRowsSql(*fnBilledItemLedger(QStringLiteral("4")), monthTest, !customer.isEmpty()), args({}), [&] {
                     const auto f = [&](int c) { return s.GData(c).trimmed(); };
                     Item i{f(0), f(1), f(2), QStringLiteral("4"), s.GData(3).toLongLong()};
                     add(i.billed, i.billedTax, storedNumber(f(6), "ASK_MONEY"), storedNumber(f(7), "ASK_TAX"));
                     // No entry means nothing was deposited by the date, and the item keeps its
                     // zeros. Stock money takes no claims.
                     const auto it = deposits.find({f(0), f(1), f(2), i.wsSerl});
                     if (it != deposits.end())
                         i.deposited = it->second[0], i.depositedTax = it->second[1], i.depositedDay = it->second[2], i.depositedMonth = it->second[3];
                     items.push_back(i);
                 });
    }

    // The styles, worksheets and names the items need: the narrowed read takes those of the month's
    // items alone, the whole read every row.
    std::set<QString> itemCustomers, itemStyles;
    for (const Item& i : items) itemCustomers.insert(i.customer), itemStyles.insert(i.poNo);
    // Null tells readRowsAmong to read everything. In the narrowed read a month without items
    // gives empty sets, and these lookups then run no statement.
    const std::set<QString>* namedCustomers = onlyDateMonth ? &itemCustomers : nullptr;
    const std::set<QString>* namedStyles = onlyDateMonth ? &itemStyles : nullptr;
    // Must hold a value exactly when custTest holds its placeholder, since both go into the same
    // statements.
    const std::vector<db::Value> customerValue = customer.isEmpty() ? std::vector<db::Value>{} : std::vector<db::Value>{bound(customer)};
    // Keyed by customer and style number together: the narrowed read selects by PO_NO alone and
    // can bring the same number of another customer.
    std::map<std::pair<QString, QString>, StyleFacts> styles;
    readRowsAmong(s,
                  QStringLiteral("SELECT COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, TEAM_CODE, BUY_CODE, DIV_CODE, IS_OVER, NOTE FROM MK_JSTYLE "
                                 "WHERE 1 = 1")
                      + custTest,
                  customerValue, "PO_NO", namedStyles, [&] {
                      const auto f = [&](int c) { return s.GData(c).trimmed(); };
                      styles[{f(0), f(1)}] = {f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9)};
                  });
    const auto style = [&](const QString& c, const QString& p) {
        const auto it = styles.find({c, p});
        return it == styles.end() ? StyleFacts{} : it->second;
    };
    // a knitting round's deposits and claims: those of the make kind its style's note gives ("대납" the advances)
    for (Item& i : items) {
        if (i.kind != QLatin1String("1")) continue;
        // Only the exact note "대납" selects make kind "2". Any other note, or a style that is not
        // found, selects "1".
        const QString make = style(i.customer, i.poNo).note == QStringLiteral("대납") ? QStringLiteral("2") : QStringLiteral("1");
        // All six parts must agree. Deposits recorded under the other make kind are not counted
        // for this item.
        const auto it = paid.find({i.month, i.customer, i.poNo, i.wsSerl, i.step, make});
        if (it != paid.end())
            i.deposited = it->second[0], i.claimed = it->second[1], i.depositedTax = it->second[2], i.claimedTax = it->second[3],
            i.depositedDay = it->second[4], i.depositedMonth = it->second[5];
    }

    // names and terms
    std::map<QString, QString> customers, groups;
    std::map<QString, std::pair<int, int>> terms;
    // One map serves three levels, with the parts below a name's level left empty: a headquarters
    // is stored under {customer, dept, "", ""} and a division under {customer, dept, part, ""}.
    // The lookups below must build their keys the same way.
    std::map<std::tuple<QString, QString, QString, QString>, QString> orgNames; // customer, dept, part, team
    std::map<std::tuple<QString, QString, long long>, QString> fabricGroups;
    readRowsAmong(s, QStringLiteral("SELECT CODE, SNAME FROM TSL15 WHERE 1 = 1"), {}, "CODE", namedCustomers,
                  [&] { customers[s.GData(0).trimmed()] = s.GData(1).trimmed(); });
    readRowsAmong(s, QStringLiteral("SELECT CUST_CODE, GEUL_DGU, GEUL_D FROM TSL151 WHERE 1 = 1"), {}, "CUST_CODE", namedCustomers,
                  [&] { terms[s.GData(0).trimmed()] = {s.GData(1).trimmed().toInt(), s.GData(2).trimmed().toInt()}; });
    readRowsAmong(s, QStringLiteral("SELECT CUST_CODE, DEPT_CODE, DEPT_NAME FROM TSL154 WHERE 1 = 1"), {}, "CUST_CODE", namedCustomers,
                  [&] { orgNames[{s.GData(0).trimmed(), s.GData(1).trimmed(), {}, {}}] = s.GData(2).trimmed(); });
    readRowsAmong(s, QStringLiteral("SELECT CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME FROM TSL155 WHERE 1 = 1"), {}, "CUST_CODE", namedCustomers,
                  [&] { orgNames[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), {}}] = s.GData(3).trimmed(); });
    readRowsAmong(s, QStringLiteral("SELECT CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME FROM TSL157 WHERE 1 = 1"), {}, "CUST_CODE", namedCustomers, [&] {
        orgNames[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).trimmed()}] = s.GData(4).trimmed();
    });
    // Read whole in both modes, unlike the lookups around it.
    readRows(s, QStringLiteral("SELECT TG_CODE, TG_NAME FROM MK_TEXTILE_GROUP"), {}, [&] { groups[s.GData(0).trimmed()] = s.GData(1).trimmed(); });
    readRowsAmong(s, QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, TG_CODE FROM MK_WORKSHEET WHERE 1 = 1") + custTest, customerValue, "PO_NO", namedStyles,
         [&] { fabricGroups[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).toLongLong()}] = s.GData(3).trimmed(); });
    // A code without a name gives an empty text, so a missing master row blanks a column but does
    // not drop the item.
    const auto name = [](const auto& map, const auto& key) {
        const auto it = map.find(key);
        return it == map.end() ? QString() : it->second;
    };

    // one output row per key of the level
    const QDate onDate = data::fnReadDate(date);
    // The map both groups and sorts: items with equal keys are summed into one row, and the rows
    // come out in key order.
    std::map<QStringList, FiguresReceivables> sums;
    for (const Item& i : items) {
        const StyleFacts st = style(i.customer, i.poNo);
        // Transport fees belong to no worksheet and so have no fabric group; filtering by fabric
        // group leaves them all out.
        const QString tgCode = i.kind == QLatin1String("3") ? QString() : name(fabricGroups, std::tuple{i.customer, i.poNo, i.wsSerl});
        if (!poNo.isEmpty() && i.poNo != poNo) continue;
        if (!buyer.isEmpty() && st.buyer != buyer) continue;
        if (!division.isEmpty() && st.division != division) continue;
        if (!tg.isEmpty() && tgCode != tg) continue;
        if (!dept.isEmpty() && st.dept != dept) continue;
        if (!part.isEmpty() && st.part != part) continue;
        if (!team.isEmpty() && st.team != team) continue;
        // Only "Y" marks a closed style, so a blank flag counts as open in both tests.
        if (progress == QLatin1String("1") && st.isOver == QLatin1String("Y")) continue;
        if (progress == QLatin1String("2") && st.isOver != QLatin1String("Y")) continue;
        const auto term = terms.find(i.customer);
        // A customer without terms gets 0 and 0, which makes the item due on the last day of its
        // billing month.
        const auto [after, day] = term == terms.end() ? std::pair{0, 0} : term->second;
        const QString due = fnReceivableDueDate(i.month, after, day);
        const QString itemClass = fnReceivableClass(i.month, due, date, badDays);
        const Decimal outstanding = i.billed - i.deposited - i.claimed;
        const Decimal outstandingTax = i.billedTax - i.depositedTax - i.claimedTax;
        // Tests amount and VAT together because mode "2" keeps them apart: an amount paid in full
        // with 5,000 of VAT still open is not settled.
        const bool settled = (outstanding + outstandingTax).isZero();
        // Only a class of one character other than "1" filters; an empty class or "1" keeps
        // everything, settled items included.
        if (cls.size() == 1 && cls != QLatin1String("1") && (itemClass != cls || settled)) continue;
        const QDate dueDay = data::fnReadDate(due);
        // Due 2024/05/31 and reported as of 2024/06/10 gives 10 days. An item not yet due gives 0,
        // not a negative count.
        const long long over = dueDay.isValid() ? std::max<long long>(0, dueDay.daysTo(onDate)) : 0;
        // The result is dereferenced unchecked, which relies on `kind` being one of the "1", "3"
        // and "4" set above.
        const QString itemName = fnBilledItemLedger(i.kind)->name;
        QStringList head = {i.customer,
                            name(customers, i.customer),
                            st.dept,
                            name(orgNames, std::tuple{i.customer, st.dept, QString(), QString()}),
                            st.part,
                            name(orgNames, std::tuple{i.customer, st.dept, st.part, QString()}),
                            st.team,
                            name(orgNames, std::tuple{i.customer, st.dept, st.part, st.team}),
                            i.poNo,
                            st.styleNo,
                            tgCode,
                            name(groups, tgCode),
                            i.month,
                            i.kind,
                            itemName,
                            due,
                            QString::number(over),
                            itemClass,
                            // a settled item has no class to show
                            settled ? QString() : fnReceivableClassName(itemClass)};
        // the fields below the level stay empty
        const int keep = level == 1 ? 2 : level == 2 ? 4 : level == 3 ? 6 : level == 4 ? 8 : level == 5 ? 10 : 19;
        // Fields are emptied, not removed, so each row keeps its 19 columns. It also makes the
        // summing work: at level 2 only the customer and headquarters fields remain, so items that
        // differ below that share a key.
        for (int c = keep; c < head.size(); ++c) head[c].clear();
        // ordered by the names the reports group by, then by the codes and the item
        QStringList key = {form == QLatin1String("2") && level == 6 ? tgCode : QString(), head[1], head[3], head[5], head[7], head[9],
                           head[0], head[2], head[4], head[6], head[8], head[12], head[13],
                           level == 6 ? QStringLiteral("%1").arg(i.wsSerl, 6, 10, QLatin1Char('0')) : QString()};
        // The whole head joins the key, so rows that differ in any shown field never merge. At
        // level 6 the worksheet number before it is padded with zeros, 12 as "000012", so that
        // text order equals number order.
        key << head;
        const auto [at, added] = sums.try_emplace(std::move(key));
        FiguresReceivables& f = at->second;
        // The head is moved only after the key has taken its copy, and it is not read again in
        // this pass. Later items with the same key have an equal head.
        if (added) f.head = std::move(head);
        f.billed += i.billed;
        f.deposited += i.deposited;
        f.claimed += i.claimed;
        f.outstanding += outstanding;
        f.byClass[classColumn(itemClass)] += outstanding;
        f.billedTax += i.billedTax, f.depositedTax += i.depositedTax, f.claimedTax += i.claimedTax, f.outstandingTax += outstandingTax;
        f.depositedDay += i.depositedDay, f.depositedMonth += i.depositedMonth;
    }
    std::vector<std::string> names(std::begin(kColumnsReceivables), std::end(kColumnsReceivables));
    // The optional names are appended in the same order as the optional values below: the VAT
    // columns first, then the dated ones.
    if (apart) names.insert(names.end(), std::begin(kTaxColumns), std::end(kTaxColumns));
    if (onlyDateMonth) names.insert(names.end(), std::begin(kMonthColumns), std::end(kMonthColumns));
    db::ResultSet out(names);
    for (const auto& [key, f] : sums) {
        // Settled items are already gone here, but open ones can cancel out: 10,000 outstanding
        // and 10,000 overpaid sum to zero, and that row is dropped.
        if (level < 6 && cls.size() == 1 && cls != QLatin1String("1") && (f.outstanding + f.outstandingTax).isZero()) continue;
        std::vector<db::Value> row;
        for (const QString& v : f.head) row.push_back(db::Value(v.toStdString()));
        for (const Decimal& d : {f.billed, f.deposited, f.claimed, f.outstanding, f.byClass[0], f.byClass[1], f.byClass[2], f.byClass[3]})
            row.push_back(db::Value(d.text(0).toStdString()));
        if (apart)
            for (const Decimal& d : {f.billedTax, f.depositedTax, f.claimedTax, f.outstandingTax}) row.push_back(db::Value(d.text(0).toStdString()));
        if (onlyDateMonth)
            for (const Decimal& d : {f.depositedDay, f.depositedMonth}) row.push_back(db::Value(d.text(0).toStdString()));
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

QString fnReceivableDueDate(const QString& billingMonth, int monthsAfter, int day)
{
    // Starts from the first of the month, so adding months cannot be cut short by a shorter month.
    // left(7) lets a full date stand for its month.
    const QDate first = data::fnReadDate(billingMonth.left(7) + QStringLiteral("/01"));
    if (!first.isValid()) return {};
    // A negative offset counts as 0, so the due date never falls before the billing month.
    const QDate month = first.addMonths(std::max(0, monthsAfter));
    // Month 2024/01 with one month after and day 31 gives 2024/02/29, as February 2024 has 29
    // days; day 0 gives the same.
    const int d = day <= 0 || day > month.daysInMonth() ? month.daysInMonth() : day;
    return data::fnDateText(QDate(month.year(), month.month(), d));
}

QString fnReceivableClass(const QString& billingMonth, const QString& dueDate, const QString& date, int badDays)
{
    // Tested first, so an item billed in the date's month is "3" even when its due date has
    // already passed.
    if (billingMonth.left(7) == date.left(7)) return QStringLiteral("3");
    const QDate due = data::fnReadDate(dueDate), on = data::fnReadDate(date);
    // The due date itself is not yet overdue. A due date or report date that cannot be read also
    // gives "2".
    if (!due.isValid() || !on.isValid() || on <= due) return QStringLiteral("2");
    // With a limit of 180 days and a due date of 2024/01/31, 2024/07/29 is day 180 and still "4";
    // the next day gives "5".
    return due.daysTo(on) <= badDays ? QStringLiteral("4") : QStringLiteral("5");
}

// Any text other than "3", "4" and "5" gets the name of class "2", so a caller that wants a blank
// for a settled item must leave the name out itself.
QString fnReceivableClassName(const QString& cls)
{
    if (cls == QLatin1String("3")) return QStringLiteral("당월");
    if (cls == QLatin1String("4")) return QStringLiteral("장기");
    if (cls == QLatin1String("5")) return QStringLiteral("악성");
    return QStringLiteral("정상");
}

void sbRegisterReceivables(db::Registry& registry)
{
    // The registered procedure always runs the whole read. Passing a month as the date still
    // limits the items to that month, but adds no dated columns.
    registry.addProcedure("KNTQ08_RECEIVABLE", [](db::ProcedureContext& ctx) { fnReceivables(ctx, false); });
}

} // namespace finance
