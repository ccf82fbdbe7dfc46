/*
 * Builds the yarn ledger for three registered procedures, which all run through one routine and
 * differ in the period, the level and whether a day's physical count is set beside the books. That
 * routine first loads the styles and yarns the conditions keep, then merges the settlement's
 * ledger, the yarn issued and the optional count into one map keyed by customer, PO and yarn.
 * Lines with no figures are dropped, the rest are grouped and ordered, and loss ratios are summed
 * before a row is written, since rows carry the ratio of their group and of the whole. The day
 * statement runs the routine twice, for the month and for the day alone, and joins the two results
 * into one.
 */
#include "reports/inout/statements/yarn_ledger.h"

#include <array>

#include <algorithm>

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/stock/physical_stock.h"
#include "reports/inout/statement_conditions.h"
#include "settlement/runs/yarn_days.h"
#include "yarn/period_moves.h"

namespace reports {

using data::Decimal;

namespace {

// A month "YYYY/MM" or a day "YYYY/MM/DD": its first (or that) day and its last (or that) day.
// The loss's percent of the use, two decimals rounded half away from zero; nullopt without use.
std::optional<Decimal> ledgerLossRatio(const Decimal& loss, const Decimal& used)
{
    // Both figures are taken in hundredths, so the factor below is 10000: 100 for percent and 100
    // for the two decimals kept. A loss of 1.50 on a use of 40.00 is 150 * 10000 / 4000 = 375,
    // read back as 3.75.
    const std::optional<long long> l = loss.units(2), u = used.units(2);
    if (!l || !u || *u == 0) return std::nullopt;
    // The product is formed in 128 bits because a large loss in hundredths times 10000 could
    // overflow 64. A negative use passes its sign to the numerator, so the rounding below has only
    // one sign to look at.
    Decimal::Int128 num = Decimal::Int128(*l) * 10000, den = *u;
    if (den < 0) num = -num, den = -den;
    // Integer division cuts toward zero, so half the divisor is first added in the numerator's own
    // direction. With a loss of 0.01 on 0.32, 10000 / 32 is 312.5 and becomes 313; a loss of -0.01
    // gives -313.
    const Decimal::Int128 q = (num >= 0 ? num + den / 2 : num - den / 2) / den;
    return Decimal::fromUnits(static_cast<long long>(q), 2);
}

// A figure of two places as the report's number (the nearest double, as its text would read).
db::Value ledgerNumber(const std::optional<Decimal>& v)
{
    // A missing figure stays an empty value and does not turn into 0, so a report can tell "no
    // ratio" or "not counted" from a real zero.
    const std::optional<long long> u = v ? v->units(2) : std::nullopt;
    return u ? db::Value(double(*u) / 100) : db::Value();
}

// Filled by position from the style query, so the order of the fields has to follow the order of
// the selected columns. The last field, tgName, is set in a later step from the group table.
struct LedgerStyle {
    QString comName, styleNo, dept, deptName, part, partName, team, teamName, saleTeam, saleTeamName, buyer, buyerName, division,
        divisionName, tg, tgName;
};
// Also filled by position, from the yarn query's columns after the code.
struct LedgerYarn {
    QString name, grade, kind, count, gubun, mix, colour;
};
// One customer, style and yarn, or the running sum of several. The balance here only helps decide
// whether a line is empty; the stock shown in JAEGO_KG is worked out from the other figures when
// the row is written.
struct LedgerLine {
    Decimal carried, received, used, loss, samples, processed, balance, issued;
    // the counts of the day beside the books (the statement with physical stock only); nullopt
    // where that kind of place was not counted
    std::optional<Decimal> warehouse, floor, rooms;
};

// Adds two counts where a missing one means "not counted": nothing plus 5 is 5, and nothing plus
// nothing stays nothing, so a sum is blank only if no part of it was counted.
std::optional<Decimal> plus(const std::optional<Decimal>& a, const std::optional<Decimal>& b)
{
    if (!a) return b;
    return b ? *a + *b : a;
}

// The ledger's lines under the conditions, grouped and ordered; with `countDay` each line beside
// the physical stock of that day and its difference, and the lines only counted added.
void yarnLedgerOf(db::ProcedureContext& ctx, const StatementPeriod& period, const StatementConditions& c, const std::string& grouping,
                  const QString& level, const QString& countDay)
{
    // "G" and "P" both fold lines into sums, "P" breaking also at each customer and PO. Other
    // values, the empty one included, give the detailed lines.
    const bool perGroup = level == QLatin1String("G") || level == QLatin1String("P");
    const bool perStyle = level == QLatin1String("P");
    const std::string lastDay = period.to.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    db::DbSession s(ctx.connection().shared_from_this());
    // Reads by column number, so a column added in the middle of a SELECT shifts the numbers used
    // in its loop.
    const auto text = [&](int col) { return s.GData(col).trimmed(); };

    // the styles the conditions keep (the yarn's own conditions apart, below)
    StatementConditions styleOnly = c;
    // The style query offers the filter no yarn column, so the yarn conditions are emptied here
    // and applied by the separate yarn query further down.
    styleOnly.yarnGrade = styleOnly.yarnKind = styleOnly.mixRatio = styleOnly.count = styleOnly.colour = {};
    const data::SqlFilter sf = fnStatementFilter(styleOnly, {QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), {}, {}, {}, {}}, lastDay);
    const QString styleSql =
        QStringLiteral("SELECT D.COM_CODE, D.PO_NO, C.SNAME, Z.STYLE_NO, Z.DEPT_CODE, DP.DEPT_NAME, Z.PART_CODE, PT.PART_NAME, Z.TEAM_CODE, "
                       "CT.TEAM_NAME, X.TEAM_CODE, T.TEAM_NAME, W.BUY_CODE, B.BUY_NAME, W.DIV_CODE, W.DIVISION, "
                       "(SELECT MIN(WS.TG_CODE) FROM MK_WORKSHEET WS WHERE WS.COM_CODE = D.COM_CODE AND WS.PO_NO = D.PO_NO) AS TG_CODE "
                       "FROM MK_JSTYLE D")
        + fnStatementJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), {}, {}, {}, {}})
        + QStringLiteral(" LEFT JOIN TSL15 C ON C.CODE = D.COM_CODE LEFT JOIN TSL154 DP ON DP.CUST_CODE = D.COM_CODE AND DP.DEPT_CODE = Z.DEPT_CODE "
                         "LEFT JOIN TSL155 PT ON PT.CUST_CODE = D.COM_CODE AND PT.DEPT_CODE = Z.DEPT_CODE AND PT.PART_CODE = Z.PART_CODE "
                         "LEFT JOIN TSL157 CT ON CT.CUST_CODE = D.COM_CODE AND CT.DEPT_CODE = Z.DEPT_CODE AND CT.PART_CODE = Z.PART_CODE "
                         "AND CT.TEAM_CODE = Z.TEAM_CODE LEFT JOIN THU02 T ON T.TEAM_CODE = X.TEAM_CODE "
                         "LEFT JOIN MK_BUYER B ON B.BUY_CODE = W.BUY_CODE WHERE 1 = 1")
        + sf.sql;
    if (!s.OpenResult(styleSql, sf.params)) throw db::ProcedureError(s.ErrorText().toStdString());
    std::map<std::pair<QString, QString>, LedgerStyle> styles; // customer in capitals, PO
    QStringList customers;
    std::set<QString> seenCustomers;
    for (; !s.EOF(); s.MoveNext()) {
        // The customer is put in capitals for the key, so codes that differ only in case meet in
        // one style; the PO is compared as written. If the joins give several rows for one key,
        // the last one read stands.
        LedgerStyle& st = styles[{text(0).toUpper(), text(1)}];
        st = {text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9), text(10), text(11), text(12), text(13), text(14), text(15),
              text(16), {}};
        // The settlement is asked for each customer once, in the spelling first read, though the
        // duplicates are found by the capitals.
        if (seenCustomers.insert(text(0).toUpper()).second) customers << text(0);
    }
    s.MClose();
    if (!s.OpenResult(QStringLiteral("SELECT TG_CODE, TG_NAME FROM MK_TEXTILE_GROUP"))) throw db::ProcedureError(s.ErrorText().toStdString());
    std::map<QString, QString> groupNames;
    for (; !s.EOF(); s.MoveNext()) groupNames[text(0)] = text(1);
    s.MClose();
    // A style whose group code is not in the table gets an empty name, because the map's lookup
    // makes an empty entry for it.
    for (auto& [key, st] : styles) st.tgName = groupNames[st.tg];

    // the yarns the yarn conditions keep
    StatementConditions yarnOnly;
    // The mirror of the style filter: only the yarn conditions are set, and only the yarn's code
    // column is named for them.
    yarnOnly.yarnGrade = c.yarnGrade, yarnOnly.yarnKind = c.yarnKind, yarnOnly.mixRatio = c.mixRatio, yarnOnly.count = c.count,
    yarnOnly.colour = c.colour;
    const data::SqlFilter yf = fnStatementFilter(yarnOnly, {{}, {}, {}, {}, QStringLiteral("SY.YARN_CODE"), {}}, lastDay);
    if (!s.OpenResult(QStringLiteral("SELECT SY.YARN_CODE, SY.YARN_NAME, SY.YARN_GRADE, SY.YARN_GROUP_NAME, SY.THICK, SY.MILANGE, SY.MIX_RATIO, "
                                     "SY.COLOR FROM MK_YARN_CODE SY WHERE 1 = 1")
                          + yf.sql,
                      yf.params))
        throw db::ProcedureError(s.ErrorText().toStdString());
    std::map<QString, LedgerYarn> yarns;
    for (; !s.EOF(); s.MoveNext()) yarns[text(0)] = {text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
    s.MClose();

    // the settlement's ledger of the period and the yarn issued in it, per customer, style and yarn
    using Key = std::tuple<QString, QString, QString>;
    // The ledger, the issues and the counts all write here, and whichever comes first creates the
    // line. A yarn that was only issued or only counted therefore still gets one, its other
    // figures at nothing.
    std::map<Key, LedgerLine> lines;
    // Every source passes this test before it touches the map. The later lookups by at() in the
    // styles and yarns rely on it, since at() throws on an unknown key.
    const auto kept = [&](const QString& customer, const QString& po, const QString& yarnCode) {
        return styles.count({customer.toUpper(), po}) && yarns.count(yarnCode);
    };
    // With no style kept there is no customer to ask for, so neither the settlement nor the issues
    // are read.
    if (!customers.isEmpty()) {
        QString error;
        const std::optional<std::vector<settlement::YarnDays>> ledger = settlement::fnYarnLedgerOfDays(s, period.from, period.to, customers, &error);
        if (!ledger) throw db::ProcedureError(error.toStdString());
        for (const settlement::YarnDays& d : *ledger) {
            if (!kept(d.customer, d.po, d.yarn)) continue;
            LedgerLine& l = lines[{d.customer.toUpper(), d.po, d.yarn}];
            l.carried = d.carried;
            // The net receipt: 500 received, 20 returned to the supplier and 5 short in weight
            // make 475.
            l.received = d.received - d.returned - d.shortfall;
            l.used = d.used;
            l.loss = d.useLoss + d.writtenOff;
            l.samples = d.samples;
            l.processed = d.processed;
            l.balance = d.balance;
        }
        // Only the customer and PO conditions go into this SQL, to read fewer rows; the others
        // take effect when kept() tests each row.
        data::SqlFilter narrow;
        narrow.equal(QStringLiteral("A.COM_CODE"), c.customer);
        narrow.equal(QStringLiteral("A.PO_NO"), c.poNo);
        std::vector<db::Value> params;
        // The SQL is made of several parts, each with its own placeholders, so the values are
        // repeated in the same order for each: first day, last day, then the narrowing ones. Two
        // parts with two narrowing values need eight. The order must stay that of the
        // placeholders.
        for (int part = 0; part < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Issue); ++part) {
            params.emplace_back(period.from.toString(QStringLiteral("yyyy/MM/dd")).toStdString());
            params.emplace_back(lastDay);
            params.insert(params.end(), narrow.params.begin(), narrow.params.end());
        }
        // The kind stays in the grouping so that yarn back from the floor arrives in rows of its
        // own and can be given its minus sign below.
        if (!s.OpenResult(QStringLiteral("SELECT M.KIND, M.COM_CODE, M.PO_NO, M.YARN_CODE, SUM(M.YARN_KG) FROM (")
                              + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Issue, narrow.sql)
                              + QStringLiteral(") M GROUP BY M.KIND, M.COM_CODE, M.PO_NO, M.YARN_CODE"),
                          params))
            throw db::ProcedureError(s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) {
            if (!kept(text(1), text(2), text(3))) continue;
            const Decimal kg = Decimal::parse(text(4)).value_or(Decimal(0));
            LedgerLine& l = lines[{text(1).toUpper(), text(2), text(3)}];
            // Added rather than assigned, as one key may come in several rows, one per kind: 120
            // issued and 20 back from the floor leave 100. A sum that cannot be parsed counts as
            // 0.
            l.issued += text(0) == QLatin1String(yarn::kMoveFloorReturn) ? -kg : kg;
        }
        s.MClose();
    }

    const bool counted = !countDay.isEmpty();
    if (counted) {
        QString error;
        const std::optional<std::vector<fabric::PhysicalStock>> counts = fabric::fnPhysicalStockOfDay(s, countDay, &error);
        if (!counts) throw db::ProcedureError(error.toStdString());
        for (const fabric::PhysicalStock& p : *counts) {
            // The same conditions hold for the count, so stock of a style or yarn outside them
            // adds no line.
            if (!kept(p.customer, p.po, p.yarn)) continue;
            LedgerLine& l = lines[{p.customer.toUpper(), p.po, p.yarn}];
            l.warehouse = p.warehouse, l.floor = p.floor, l.rooms = p.rooms;
        }
    }

    // the group of a line, and the lines in the order of their group
    const auto groupOf = [&](const LedgerStyle& st, const Key& k) -> std::pair<QString, QString> {
        // A style the helper gives a group of its own must leave here, before the code is built
        // from headquarters and division. Groupings "1" and "2" share their codes and differ only
        // in the order of the lines inside a group.
        if (grouping == "1" || grouping == "2")
            if (const std::optional<StatementGroup> own = fnUnitlessGroup(std::get<0>(k), st.comName, st.dept, st.part)) return {own->code, own->name};
        if (grouping == "1" || grouping == "2") return {st.dept + QLatin1Char('|') + st.part, (st.deptName + QLatin1Char(' ') + st.partName).trimmed()};
        if (grouping == "3") return {st.saleTeam, st.saleTeamName};
        // the customer's headquarters alone, or down to its team; a style without them under its customer
        if (grouping == "H" || grouping == "M") {
            const bool team = grouping == "M";
            // The customer leads each code, so the same headquarters code at two customers makes
            // two groups: "A1" with "02" gives "A1|02", and by team "A1|02|3|5". With no unit at
            // all the code is "A1|||" and the name is the customer's.
            if (st.dept.isEmpty() && (!team || (st.part.isEmpty() && st.team.isEmpty())))
                return {std::get<0>(k) + QStringLiteral("|||"), st.comName};
            if (!team) return {std::get<0>(k) + QLatin1Char('|') + st.dept, st.deptName};
            return {std::get<0>(k) + QLatin1Char('|') + st.dept + QLatin1Char('|') + st.part + QLatin1Char('|') + st.team,
                    (st.deptName + QLatin1Char(' ') + st.partName + QLatin1Char(' ') + st.teamName).simplified()};
        }
        // The style number stands before the PO in the code, so groups sort by style number, while
        // two POs with the same number remain two groups.
        if (grouping == "S") return {std::get<0>(k) + QLatin1Char('|') + st.styleNo + QLatin1Char('|') + std::get<1>(k), st.styleNo};
        // the yarn's own attributes: its kind, count, 구분 or colour
        if (grouping == "K" || grouping == "T" || grouping == "U" || grouping == "C") {
            const LedgerYarn& y = yarns.at(std::get<2>(k));
            const QString& v = grouping == "K" ? y.kind : grouping == "T" ? y.count : grouping == "U" ? y.gubun : y.colour;
            return {v, v};
        }
        // The empty grouping, and one not listed above, falls to the customer.
        return {std::get<0>(k), st.comName};
    };
    // The loss and use behind one ratio. A ratio of sums is not the mean of the lines' ratios:
    // losses of 1 on 10 and 1 on 90 give 2.00 percent, not 5.56.
    struct Sum {
        Decimal loss, used;
        std::string ratio; // the group's, two places
    };
    std::map<QString, Sum> groupSums;
    Sum total;
    // group, the buyer (grouping "2": a division's styles by buyer), customer, style no, PO, yarn
    using Ordered = std::tuple<QString, QString, QString, QString, QString, QString>;
    // Points into the style and line maps instead of copying. Map nodes stay in place, but no line
    // may be erased once entries are made, which is why the empty ones go first.
    struct Entry {
        QString name;
        const LedgerStyle* style;
        std::map<Key, LedgerLine>::const_iterator line;
    };
    std::map<Ordered, Entry> ordered;
    // The loop has no step of its own: erase() returns the next line, and a line that stays is
    // stepped over at the end. A place counted as zero still holds a value, so its line is kept.
    for (auto it = lines.cbegin(); it != lines.cend();) {
        const LedgerLine& l = it->second;
        // issues netted out by the floor's returns on a style and yarn the ledger has nothing of
        if (l.carried.isZero() && l.received.isZero() && l.used.isZero() && l.loss.isZero() && l.samples.isZero() && l.processed.isZero()
            && l.balance.isZero() && l.issued.isZero() && !l.warehouse && !l.floor && !l.rooms) {
            it = lines.erase(it);
            continue;
        }
        ++it;
    }
    // This pass must finish before the first row is written, because the ratios of group and whole
    // need all their lines.
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const LedgerStyle& st = styles.at({std::get<0>(it->first), std::get<1>(it->first)});
        const auto [code, name] = groupOf(st, it->first);
        groupSums[code].loss += it->second.loss;
        groupSums[code].used += it->second.used;
        total.loss += it->second.loss;
        total.used += it->second.used;
        // The key ends in customer, PO and yarn, so no two lines fall on the same entry. The buyer
        // takes part only in grouping "2"; elsewhere it is empty and does not affect the order.
        ordered[{code, grouping == "2" ? st.buyerName : QString(), std::get<0>(it->first), st.styleNo, std::get<1>(it->first), std::get<2>(it->first)}] =
            {name, &st, it};
    }
    const auto ratioText = [](const Sum& g) {
        const std::optional<Decimal> r = ledgerLossRatio(g.loss, g.used);
        return r ? r->text(2).toStdString() : std::string();
    };
    for (auto& [code, g] : groupSums) g.ratio = ratioText(g);
    total.ratio = ratioText(total);

    // The values in emitLine are listed in this same order; a column added here needs its value at
    // the same place there.
    std::vector<std::string> columns = {"GRP_CODE",  "GRP_NAME",  "GRP_LOSS_RATIO", "TOT_LOSS_RATIO", "COM_CODE",   "COM_NAME",   "DEPT_CODE", "DEPT_NAME",
                          "PART_CODE", "PART_NAME", "CUST_TEAM",      "CUST_TEAM_NAME", "SALE_TEAM",  "SALE_TEAM_NAME", "BUY_CODE", "BUY_NAME",
                          "DIV_CODE",  "DIV_NAME",  "TG_CODE",        "TG_NAME",        "PO_NO",      "STYLE_NO",   "YARN_CODE", "YARN_NAME",
                          "YARN_GRADE", "YARN_KIND", "YARN_COUNT",    "YARN_GUBUN",     "MIX_RATIO",  "COLOR",      "JUNWOL_KG", "IPGO_KG",
                          "CHULGO_KG", "LOSS_KG",   "LOSS_RATIO",     "SAMPLE_KG",      "DONEOFF_KG", "USE_KG",     "JAEGO_KG",  "TUIP_KG"};
    if (counted)
        for (const char* name : {"REAL_YARN_KG", "REAL_FAC_KG", "REAL_FAB_KG", "REAL_KG", "DIFF_KG"}) columns.emplace_back(name);
    db::ResultSet result(columns);
    const auto str = [](const QString& v) { return db::Value(v.toStdString()); };
    const auto kg = [](const Decimal& v) { return ledgerNumber(v); };
    const LedgerYarn none;
    // wholeGroup: a line of sums, its yarn empty, and its style too unless it is the style's
    const auto emitLine = [&](const QString& code, const QString& name, const LedgerStyle& st, const Key& k, const LedgerLine& l, bool wholeGroup) {
        // A line of sums covers several yarns, so it takes the blank one and shows no yarn
        // attributes.
        const LedgerYarn& y = wholeGroup ? none : yarns.at(std::get<2>(k));
        const bool style = !wholeGroup || perStyle;
        const Sum& g = groupSums[code];
        // With 100 carried, 50 received, 60 shipped, 3 lost and 1 in samples, the use is 64 and
        // the stock 100 + 50 - 64 = 86.
        const Decimal use = l.used + l.loss + l.samples + l.processed;
        std::vector<db::Value> row = {str(code), str(name), db::Value(g.ratio), db::Value(total.ratio), str(std::get<0>(k)), str(st.comName), str(st.dept),
                          str(st.deptName), str(st.part), str(st.partName), str(st.team), str(st.teamName), str(st.saleTeam), str(st.saleTeamName),
                          str(st.buyer), str(st.buyerName), str(st.division), str(st.divisionName), str(st.tg), str(st.tgName),
                          str(style ? std::get<1>(k) : QString()), str(style ? st.styleNo : QString()),
                          str(wholeGroup ? QString() : std::get<2>(k)), str(y.name), str(y.grade), str(y.kind), str(y.count), str(y.gubun), str(y.mix),
                          str(y.colour), kg(l.carried), kg(l.received), kg(l.used), kg(l.loss), ledgerNumber(ledgerLossRatio(l.loss, l.used)),
                          kg(l.samples), kg(l.processed), kg(use), kg(l.carried + l.received - use), kg(l.issued)};
        if (counted) {
            // the physical stock: empty where nothing was counted, its difference from the books then too
            const bool any = l.warehouse || l.floor || l.rooms;
            // With 30 in the warehouse, 55 in the rooms and the floor not counted, the physical
            // stock is 85; against a book stock of 86 the difference is -1. The fallback to 0 is
            // never shown, as both cells stay empty when nothing was counted.
            const Decimal physical = plus(plus(l.warehouse, l.floor), l.rooms).value_or(Decimal(0));
            row.insert(row.end(), {ledgerNumber(l.warehouse), ledgerNumber(l.floor), ledgerNumber(l.rooms),
                                   any ? kg(physical) : db::Value(), any ? kg(physical - (l.carried + l.received - use)) : db::Value()});
        }
        result.appendRow(std::move(row));
    };
    if (!perGroup) {
        for (const auto& [o, e] : ordered) emitLine(std::get<0>(o), e.name, *e.style, e.line->first, e.line->second, false);
    } else {
        // one line per group (or per group and style): its sums, the organisation of its first line
        QString code;
        std::pair<QString, QString> styleKey;
        const Entry* first = nullptr;
        LedgerLine sum;
        // The entries come sorted by group, and a style has one buyer and one style number, so the
        // lines of a group or of a style in it lie next to each other and one running sum is
        // enough.
        for (const auto& [o, e] : ordered) {
            const std::pair<QString, QString> sk = perStyle ? std::pair{std::get<0>(e.line->first), std::get<1>(e.line->first)} : std::pair<QString, QString>{};
            // A change of key writes the finished sum under the old code and the names of its
            // first line. Clearing the pointer then makes the next step start a new sum with the
            // current line.
            if (first && (std::get<0>(o) != code || sk != styleKey))
                emitLine(code, first->name, *first->style, first->line->first, sum, true), first = nullptr;
            if (!first) code = std::get<0>(o), styleKey = sk, first = &e, sum = {};
            const LedgerLine& l = e.line->second;
            sum.carried += l.carried, sum.received += l.received, sum.used += l.used, sum.loss += l.loss, sum.samples += l.samples,
                sum.processed += l.processed, sum.balance += l.balance, sum.issued += l.issued;
            sum.warehouse = plus(sum.warehouse, l.warehouse), sum.floor = plus(sum.floor, l.floor), sum.rooms = plus(sum.rooms, l.rooms);
        }
        // The last sum has no following line to close it, so it is written here; without lines
        // nothing is written.
        if (first) emitLine(code, first->name, *first->style, first->line->first, sum, true);
    }
    ctx.addResult(std::move(result));
}

// KNTQ0950_YARN_LEDGER
void yarnLedger(db::ProcedureContext& ctx)
{
    // Arguments count from 0: the period is 0 and 1, the sixteen conditions 2 to 17, the grouping
    // 18 and the level 19.
    const StatementPeriod period = fnStatementPeriod(QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)));
    if (!period.valid())
        throw db::ProcedureError("KNTQ0950_YARN_LEDGER: the period is no period");
    yarnLedgerOf(ctx, period, fnStatementConditions(ctx, 2), QString::fromStdString(ctx.arg(18)).trimmed().toStdString(),
                 QString::fromStdString(ctx.arg(19)).trimmed(), {});
}

// KNTQ0950_REAL_LEDGER: the day, the sixteen conditions, the grouping
void realLedger(db::ProcedureContext& ctx)
{
    const QString day = QString::fromStdString(ctx.arg(0)).trimmed();
    // An empty start makes the period run from the first of the month. The strict date test
    // refuses a month such as "2024/05", which the period alone would accept but which names no
    // day to count.
    const StatementPeriod period = fnStatementPeriod({}, day);
    if (!data::fnIsStrictDate(day) || !period.valid())
        throw db::ProcedureError("KNTQ0950_REAL_LEDGER: the date is no date");
    // The level is left empty, so this statement gives the detailed lines; the day passed last
    // turns on the count columns.
    yarnLedgerOf(ctx, period, fnStatementConditions(ctx, 1), QString::fromStdString(ctx.arg(17)).trimmed().toStdString(), {}, day);
}

// KNTQ0950_YARN_DAY: the day, the sixteen conditions, the grouping and the level: the ledger's
// lines of the month to the day, each with the day's own received, shipped and used beside it
void yarnDay(db::ProcedureContext& ctx)
{
    const QString day = QString::fromStdString(ctx.arg(0)).trimmed();
    const StatementPeriod month = fnStatementPeriod({}, day), alone = fnStatementPeriod(day, day);
    if (!data::fnIsStrictDate(day) || !month.valid() || !alone.valid())
        throw db::ProcedureError("KNTQ0950_YARN_DAY: the date is no date");
    const StatementConditions c = fnStatementConditions(ctx, 1);
    const std::string grouping = QString::fromStdString(ctx.arg(17)).trimmed().toStdString();
    const QString level = QString::fromStdString(ctx.arg(18)).trimmed();
    // Each call adds one result set to the context. The month has to come first, as the two are
    // told apart below only by their place at the end.
    yarnLedgerOf(ctx, month, c, grouping, level, {});
    yarnLedgerOf(ctx, alone, c, grouping, level, {});
    std::vector<db::ResultSet>& sets = ctx.results();
    db::ResultSet monthRows = std::move(sets[sets.size() - 2]), dayRows = std::move(sets.back());
    // Both sets are taken back out, so the caller receives the joined one and not its two halves.
    sets.resize(sets.size() - 2);
    const auto col = [](const db::ResultSet& rs, const char* name) {
        return int(std::find(rs.columnNames().begin(), rs.columnNames().end(), std::string(name)) - rs.columnNames().begin());
    };
    // a line's key: its group, customer, style and yarn (those the level leaves empty, empty)
    const int keys[] = {col(monthRows, "GRP_CODE"), col(monthRows, "COM_CODE"), col(monthRows, "PO_NO"), col(monthRows, "YARN_CODE")};
    const auto keyOf = [&](const db::ResultSet& rs, std::size_t r) {
        QStringList k;
        for (int i : keys) k << rs.text(r, i).trimmed();
        // The separator keeps neighbouring parts apart: without it "A1" and "2" would join to the
        // same key as "A" and "12".
        return k.join(QChar(0x1f));
    };
    const char* const figures[] = {"IPGO_KG", "CHULGO_KG", "USE_KG"};
    std::map<QString, std::array<Decimal, 3>> ofDay;
    // Rows that share a key are added together, and a figure that does not parse counts as 0.
    for (std::size_t r = 0; r < dayRows.rowCount(); ++r)
        for (int i = 0; i < 3; ++i)
            ofDay[keyOf(dayRows, r)][std::size_t(i)] += Decimal::parse(dayRows.text(r, col(dayRows, figures[i]))).value_or(Decimal(0));
    std::vector<std::string> names = monthRows.columnNames();
    for (const char* n : {"DAY_IPGO_KG", "DAY_CHULGO_KG", "DAY_USE_KG"}) names.emplace_back(n);
    db::ResultSet out(names);
    // The month's rows decide which lines appear and in what order. A line with no row for the day
    // gets "0.00" in its three day columns, and a day key with no month row adds no line.
    for (std::size_t r = 0; r < monthRows.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int k = 0; k < monthRows.columnCount(); ++k) row.push_back(monthRows.value(r, k));
        const auto it = ofDay.find(keyOf(monthRows, r));
        for (std::size_t i = 0; i < 3; ++i) row.emplace_back((it == ofDay.end() ? Decimal(0) : it->second[i]).text(2).toStdString());
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

// Ties the procedure names to their handlers; the handlers are local to this source, so these
// names are the way to reach them.
void sbRegisterYarnLedger(db::Registry& registry)
{
    registry.addProcedure("KNTQ0950_YARN_LEDGER", yarnLedger);
    registry.addProcedure("KNTQ0950_REAL_LEDGER", realLedger);
    registry.addProcedure("KNTQ0950_YARN_DAY", yarnDay);
}

} // namespace reports
