/*
 * Builds a day's knitting log from the allocations of open rounds and what their knitters
 * produced. The query comes in three stages: statements that fill two temporary tables, one select
 * that reads them, and statements that drop them. The second table is limited to the combinations
 * in the first, so the filling order is fixed. A pass over the result then works out what remains
 * per combination and knitter and, when asked, turns weights into amounts. It reads columns by
 * position, so the select list and that pass must change together.
 */
#include "queries/production/production_log.h"

#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/value.h"
#include "fabric/receipts/received_production.h"
#include "orders/day_figures.h"
#include "orders/style_chain.h"
#include "orders/worksheets/round_store.h"
#include "production/rolls/line_production.h"

namespace queries {
namespace {

// A whole number of a condition box, 0 when it is none.
long long whole(const QString& s)
{
    bool ok = false;
    // A decimal is cut toward zero: "24.9" gives 24. Callers take 0 as no condition, so a blank or
    // wrong text filters nothing.
    const double d = s.trimmed().toDouble(&ok);
    return ok ? static_cast<long long>(d) : 0;
}

// The leading # makes these temporary tables of the connection that creates them, so the steps of
// one log must all run on the same connection.
const QString kCombos = QStringLiteral("#KNT_PL_COMBO");
const QString kProduced = QStringLiteral("#KNT_PL_PROD");
// These five columns identify a combination at one knitter; both tables are indexed by them and
// the row pass groups on the same five.
const QString kComboKey = QStringLiteral("PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM");

// The combination under alias `a` is one of kCombos with the knitter `knitter`.
QString shown(const QString& a, const QString& knitter)
{
    // %3 may be a column or a quoted literal, so the mill's rolls can be matched by a fixed code
    // and receipts by their own SUB_COM.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 K WHERE K.PO_NO = %2.PO_NO AND K.COM_CODE = %2.COM_CODE"
                          " AND K.WS_SERL = %2.WS_SERL AND K.NAME_NO = %2.NAME_NO AND K.SUB_COM = %3)")
        .arg(kCombos, a, knitter);
}

} // namespace

RequirementLogQuery fnProductionLogQuery(const QStringList& inputs)
{
    // n counts from 1, while inputs.value counts from 0: value(7) below is the eighth input.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    const std::string day = in(1);
    // a print's 15th value, its grouping: "" the sales team first (TEAM_GROUP the style's team),
    // anything else per customer (TEAM_GROUP ''); the team's name for its heading either way
    const bool teams = inputs.size() > 14, perTeam = teams && inputs.value(14).trimmed().isEmpty();
    RequirementLogQuery q;
    // Dropped before as well as after, because SELECT INTO creates its table and fails if one is
    // left from a run that broke off.
    for (const QString& t : {kCombos, kProduced}) {
        q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + t, {}});
        q.after << QStringLiteral("DROP TABLE IF EXISTS ") + t;
    }

    // The knitters' allocations of the open rounds, narrowed by every condition before they are
    // grouped per combination and knitter.
    {
        data::SqlFilter narrow;
        narrow.equal(QStringLiteral("A.COM_CODE"), in(2));
        narrow.equal(QStringLiteral("A.PO_NO"), in(5));
        // Worksheet conditions are gathered apart so that a single EXISTS tests them all on the
        // same worksheet, and is left out when there are none. Their values enter narrow together
        // with the text, which keeps them in step with the question marks.
        data::SqlFilter ws;
        ws.equal(QStringLiteral("WS.TG_CODE"), in(3));
        ws.equal(QStringLiteral("WS.TF_CODE"), in(10));
        ws.equal(QStringLiteral("WS.TFS_CODE"), in(11));
        // CHARINDEX finds the text anywhere in the column and takes % and _ as plain characters,
        // unlike LIKE.
        ws.add(!in(12).empty(), QStringLiteral("CHARINDEX(?, ISNULL(WS.YARN_GUBUN, '')) > 0"), {in(12)});
        const long long needles = whole(inputs.value(7));
        ws.add(needles != 0, QStringLiteral("WS.CHIM_CNT = ?"), {db::Value(std::int64_t(needles))});
        const long long inch = whole(inputs.value(13));
        ws.add(inch != 0, QStringLiteral("WS.MACH_INCH = ?"), {db::Value(std::int64_t(inch))});
        narrow.add(!ws.sql.isEmpty(),
                   QStringLiteral("EXISTS (SELECT 1 FROM MK_WORKSHEET WS WHERE WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE"
                                  " AND WS.WS_SERL = A.WS_SERL")
                       + ws.sql + QStringLiteral(")"),
                   ws.params);
        narrow.add(!in(13).empty(),
                   QStringLiteral("EXISTS (SELECT 1 FROM MK_WS_PATTERN PC WHERE PC.PO_NO = A.PO_NO AND PC.COM_CODE = A.COM_CODE"
                                  " AND PC.WS_SERL = A.WS_SERL AND PC.NAME_NO = A.NAME_NO AND CHARINDEX(?, ISNULL(PC.GUBUN_NAME, '')) > 0)"),
                   {in(13)});
        // The style chain is joined inside an EXISTS, so it cannot multiply allocations, and only
        // when a style condition was added.
        data::SqlFilter style;
        style.equal(orders::kChainTeam, in(9));
        style.equal(orders::kChainBuyer, in(6));
        style.equal(orders::kChainDivision, in(7));
        const QString progress = inputs.value(3).trimmed();
        const QString made = orders::fnStyleProgressAt(QStringLiteral("J"), progress);
        style.add(!made.isEmpty(), made, {day});
        narrow.add(!style.sql.isEmpty(),
                   QStringLiteral("EXISTS (SELECT 1 FROM MK_JSTYLE J")
                       + orders::fnStyleChainJoins({QStringLiteral("J.COM_CODE"), QStringLiteral("J.PO_NO"), QString()})
                       + QStringLiteral(" WHERE J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE") + style.sql + QStringLiteral(")"),
                   style.params);
        // 보류 also needs a test after the grouping: a combination stays if at least one of its open
        // allocations has status H.
        const bool held = progress == QStringLiteral("보류");
        RequirementLogStatement st;
        // Rounds are summed per knitter: 300 kg in step 1 and 200 kg in step 2 give ORDER_KG 500
        // and LAST_STEP 2. The replace works on a copy of kComboKey and puts L. before the columns
        // after the first.
        st.sql = QStringLiteral("SELECT L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.SUB_COM, SUM(L.ALLOC_KG) AS ORDER_KG, "
                                "MAX(L.STEP) AS LAST_STEP INTO ")
            + kCombos + QStringLiteral(" FROM (") + orders::fnAllocationsOnSql(narrow.sql) + QStringLiteral(") L WHERE ")
            + orders::fnAllocationOpen(QStringLiteral("L.STATUS")) + QStringLiteral(" GROUP BY L.") + QString(kComboKey).replace(", ", ", L.")
            + (held ? QStringLiteral(" HAVING MAX(CASE WHEN L.STATUS = 'H' THEN 1 ELSE 0 END) = 1") : QString());
        // Values are matched by position: the two days come first, then those of the narrowing
        // conditions.
        st.params = {day, day};
        st.params.insert(st.params.end(), narrow.params.begin(), narrow.params.end());
        q.before.push_back(st);
        q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_PL_COMBO ON ") + kCombos + QStringLiteral(" (") + kComboKey + ")", {}});
    }
    // What their knitters produced: the mill by its rolls, a subcontractor by its receipts.
    const QString mill = QStringLiteral("'%1'").arg(QLatin1String(orders::kMillCode));
    // SELECT INTO takes its column types from the select. Without the cast SUB_COM would be only
    // as wide as the mill's literal, and a longer subcontractor code could not be inserted next.
    q.before.push_back({QStringLiteral("SELECT P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO, CAST(%1 AS VARCHAR(4)) AS SUB_COM, P.LOT_NO, "
                                       "P.DAY_KG, P.TO_DATE_KG, P.DAY_BAD_KG, P.BAD_KG INTO ")
                            .arg(mill)
                            + kProduced + QStringLiteral(" FROM (") + production::fnMillProductionSql(shown(QStringLiteral("O"), mill))
                            + QStringLiteral(") P"),
                        {day, day, day}});
    // The mill is left out here because its rolls are already in the table; its receipts would
    // count the same production again.
    q.before.push_back({QStringLiteral("INSERT INTO ") + kProduced
                            + QStringLiteral(" (PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, LOT_NO, DAY_KG, TO_DATE_KG, DAY_BAD_KG, BAD_KG) "
                                             "SELECT R.PO_NO, R.COM_CODE, R.WS_SERL, R.NAME_NO, R.SUB_COM, R.LOT_NO, R.DAY_KG, "
                                             "R.TO_DATE_KG, R.DAY_BAD_KG, R.BAD_KG FROM (")
                            + fabric::fnReceivedProductionSql(QStringLiteral(" AND A.SUB_COM <> ") + mill + shown(QStringLiteral("A"), QStringLiteral("A.SUB_COM")))
                            + QStringLiteral(") R"),
                        {day, day}});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_PL_PROD ON ") + kProduced + QStringLiteral(" (") + kComboKey + ")", {}});

    // fnProductionLogRows reads these by position, 0 for COM_CODE to 34 for UNIT_PRICE, and
    // replaces the 0 of REMAIN_KG. Production is joined per lot, so two lots give two rows with
    // the same ORDER_KG, and no production gives one row of zeros. Delivery date, memo and price
    // come from the round LAST_STEP.
    q.sql = QStringLiteral(
                "SELECT K.COM_CODE, ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, ISNULL(J.STYLE_NO, '') AS STYLE_NO, "
                "ISNULL(WS.WS_NAME, '') AS WS_NAME, ISNULL(LR.DELI_DATE, '') AS DELI_DATE, K.NAME_NO, "
                "ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, K.ORDER_KG, ISNULL(P.LOT_NO, '') AS LOT_NO, ISNULL(P.DAY_KG, 0) AS DAY_KG, "
                "ISNULL(P.TO_DATE_KG, 0) AS TO_DATE_KG, ISNULL(P.BAD_KG, 0) AS BAD_KG, 0 AS REMAIN_KG, ISNULL(PT.LL_STD, '') AS LL_STD, "
                "PT.LL_F, PT.LL_T, PT.LL_D, PT.LL_C, PT.LL_B, PT.LL_SP, PT.T_F, PT.T_T, PT.T_D, PT.T_C, PT.T_B, PT.T_SP, "
                "WS.CHIM_CNT, WS.M2_WEIGHT, ISNULL(LR.SOYO_MEMO, '') AS SOYO_MEMO, K.SUB_COM, K.PO_NO, K.WS_SERL, "
                "ISNULL(WS.WASHING, '') AS WASHING, LR.UNIT_PRICE")
        + (teams ? (perTeam ? QStringLiteral(", ISNULL(X.TEAM_CODE, '')") : QStringLiteral(", ''"))
                       + QStringLiteral(" AS TEAM_GROUP, ISNULL(TM.TEAM_NAME, '') AS TEAM_NAME")
                 : QString())
        // the round whose memo the row shows: a save of the memo over every round knows which it read
        + QStringLiteral(", LR.STEP AS MEMO_STEP")
        + QStringLiteral(" FROM ") + kCombos
        + QStringLiteral(" K INNER JOIN MK_JSTYLE J ON J.PO_NO = K.PO_NO AND J.COM_CODE = K.COM_CODE"
                         " INNER JOIN MK_WORKSHEET WS ON WS.PO_NO = K.PO_NO AND WS.COM_CODE = K.COM_CODE AND WS.WS_SERL = K.WS_SERL"
                         " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = K.PO_NO AND PT.COM_CODE = K.COM_CODE AND PT.WS_SERL = K.WS_SERL"
                         " AND PT.NAME_NO = K.NAME_NO LEFT JOIN ")
        + kProduced
        + QStringLiteral(" P ON P.PO_NO = K.PO_NO AND P.COM_CODE = K.COM_CODE AND P.WS_SERL = K.WS_SERL AND P.NAME_NO = K.NAME_NO"
                         " AND P.SUB_COM = K.SUB_COM"
                         " LEFT JOIN MK_WS_STYLE LR ON LR.PO_NO = K.PO_NO AND LR.COM_CODE = K.COM_CODE AND LR.WS_SERL = K.WS_SERL"
                         " AND LR.STEP = K.LAST_STEP"
                         " LEFT JOIN TSL15 C ON C.CODE = K.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE")
        + (teams ? orders::fnStyleChainJoins({QStringLiteral("K.COM_CODE"), QStringLiteral("K.PO_NO"), QString()})
                       + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE")
                 : QString())
        + QStringLiteral(" ORDER BY ") + (perTeam ? QStringLiteral("ISNULL(X.TEAM_CODE, ''), ") : QString())
        + QStringLiteral("K.COM_CODE, ISNULL(BU.BUY_NAME, ''), K.PO_NO, K.WS_SERL, K.NAME_NO, K.SUB_COM, ISNULL(P.LOT_NO, '')");
    return q;
}

namespace {

// The names follow the select's positions 0 to 32. Washing and unit price, 33 and 34, are used up
// in the row pass and get no name.
const std::vector<std::string> kFieldNames = {
    "COM_CODE", "SNAME", "BUY_NAME", "STYLE_NO", "WS_NAME", "DELI_DATE", "NAME_NO", "GUBUN_NAME", "ORDER_QTY", "LOT_NO",
    "DAY_QTY", "TO_DATE_QTY", "BAD_QTY", "REMAIN_QTY", "LL_STD", "LL_F", "LL_T", "LL_D", "LL_C", "LL_B", "LL_SP",
    "T_F", "T_T", "T_D", "T_C", "T_B", "T_SP", "CHIM_CNT", "WEIGHT", "SOYO_MEMO", "SUB_COM", "PO_NO", "WS_SERL"};

data::Decimal dec(const db::ResultSet& rs, std::size_t r, int c)
{
    // Text that is no number counts as 0 here, so that sums go on; plain leaves it empty for
    // display.
    return data::Decimal::parse(rs.text(r, c)).value_or(data::Decimal());
}

// A whole or decimal number of the worksheet as text, empty when none.
QString plain(const db::ResultSet& rs, std::size_t r, int c)
{
    const std::optional<data::Decimal> d = data::Decimal::parse(rs.text(r, c));
    return d ? d->text() : QString();
}

} // namespace

db::ResultSet fnProductionLogRows(const db::ResultSet& rows, bool amounts)
{
    // a print's call (a 15th value) also gets the sales team columns
    const bool teams = rows.columnCount() > 36;
    std::vector<std::string> names = kFieldNames;
    // The select gives 36 columns without the team fields and 38 with them.
    if (teams) names.insert(names.end(), {"TEAM_GROUP", "TEAM_NAME"});
    names.push_back("MEMO_STEP");
    db::ResultSet out(names);
    const std::size_t n = rows.rowCount();
    // The remaining of a combination's knitter: its order less what all its lots produced to D.
    auto sameGroup = [&](std::size_t a, std::size_t b) {
        // Customer, PO, worksheet, combination and knitter. Only neighbouring rows are compared,
        // so this relies on the ORDER BY, which puts the lots of a group next to each other.
        for (int k : {0, 31, 32, 6, 30})
            if (rows.text(a, k) != rows.text(b, k)) return false;
        return true;
    };
    for (std::size_t first = 0; first < n;) {
        // Starting one past first gives each group at least one row, so the loop moves on; an
        // empty result returns just the names.
        std::size_t end = first + 1;
        data::Decimal produced = dec(rows, first, 11);
        while (end < n && sameGroup(first, end)) produced += dec(rows, end++, 11);
        // An order of 500 with lots of 200 and 180 leaves 120 on both rows; with 520 produced it
        // is held at 0.
        data::Decimal remaining = dec(rows, first, 8) - produced;
        if (remaining.sign() < 0) remaining = data::Decimal();
        for (std::size_t r = first; r < end; ++r) {
            const data::Decimal price = dec(rows, r, 34);
            auto qty = [&](const data::Decimal& d) {
                // Rounded to two places after the multiplication: 120 at a price of 5.25 gives
                // 630. A missing price counts as 0, and so do its amounts.
                return db::Value((amounts ? d * price : d).text(2).toDouble());
            };
            std::vector<db::Value> row;
            // The first 33 fields are copied, then the computed ones are overwritten at the same
            // index, which keeps them under their names.
            for (int c = 0; c < 33; ++c) row.push_back(rows.value(r, c));
            for (int c : {8, 10, 11, 12}) row[c] = qty(dec(rows, r, c));
            row[13] = qty(remaining);
            row[27] = plain(rows, r, 27).toStdString();
            QString weight = plain(rows, r, 28);
            const QString washing = rows.text(r, 33).trimmed();
            // 180 and W give "180 W"; a class without a weight stands alone, with no blank before
            // it.
            if (!washing.isEmpty()) weight += (weight.isEmpty() ? QString() : QStringLiteral(" ")) + washing;
            row[28] = weight.toStdString();
            if (teams) row.insert(row.end(), {rows.value(r, 35), rows.value(r, 36)});
            // MEMO_STEP comes after the team columns, hence 37 with them and 35 without.
            row.push_back(rows.value(r, teams ? 37 : 35));
            out.appendRow(row);
        }
        first = end;
    }
    return out;
}

void registerProductionLogProcedures(db::Registry& registry)
{
    // Both procedures run the same statement and differ only in amounts, captured by value because
    // the procedure is called after the loop has ended.
    for (const bool amounts : {false, true})
        registry.addProcedure(amounts ? "KNTQ0107_6_AMT" : "KNTQ0107_6", [amounts](db::ProcedureContext& ctx) {
            QStringList inputs;
            // The list is filled up to 14 but not to 15, because a fifteenth input, even an empty
            // one, switches on the team columns. 14 arguments give 14 inputs, 15 or more give 15.
            for (std::size_t i = 0; i < std::max<std::size_t>(14, std::min<std::size_t>(15, ctx.args().size())); ++i)
                inputs << QString::fromStdString(ctx.arg(i));
            fnRunWorkSteps(ctx.connection(), fnProductionLogQuery(inputs),
                          [&](db::ResultSet& rs) { ctx.addResult(fnProductionLogRows(rs, amounts)); });
        });
}

} // namespace queries
