#include "queries/fabric/style_requirement_procedures.h"

#include "db/value.h"
#include "queries/fabric/style_log_print_procedures.h"

#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_lines.h"
#include "orders/day_figures.h"
#include "orders/style_chain.h"
#include "orders/worksheets/status_history.h"

namespace queries {
namespace {

const QString kLines = QStringLiteral("#KNT_SR_LINE");
const QString kRows = QStringLiteral("#KNT_SR_ROW");
const QString kCombos = QStringLiteral("#KNT_SR_COMBO");
const QString kRounds = QStringLiteral("#KNT_SR_ROUND");
const QString kListedRows = QStringLiteral("#KNT_SR_LISTED");
const QString kNamedRounds = QStringLiteral("#KNT_SR_NAMED");

const QString kShipLineKey = QStringLiteral("PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, SUB_COM, OUT_COM");

// The rows the log lists, by their round RD and combination CB. Kilograms summed
// as doubles on one backend: a balance of 1e-13 is none.
const QString kListed = QStringLiteral(" WHERE (ROUND(RD.BALANCE, 2) <> 0 OR ROUND(RD.DAY_KG, 2) <> 0)"
                                       " AND (CB.STATUS NOT IN ('Y', 'C') OR ROUND(CB.DAY_KG, 2) <> 0)");

// The ship lines, their lot rows, combinations and rounds of the conditions, each a work table
// with its statistics gathered before the caller's statement.
RequirementLogQuery workSteps(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    const std::string day = in(1);
    RequirementLogQuery q;
    for (const QString& t : {kLines, kRows, kCombos, kRounds, kListedRows, kNamedRounds}) {
        q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + t, {}});
        q.after << QStringLiteral("DROP TABLE IF EXISTS ") + t;
    }

    // The allocations of the rounds received up to the day that the conditions leave; the
    // worksheet, combination and style chain joined only when a condition reads them.
    const std::string needleText = in(8);
    bool ok = false;
    const double needles = QString::fromStdString(needleText).toDouble(&ok);
    const bool byNeedles = ok && needles != 0;
    const bool onWorksheet = !in(3).empty() || byNeedles || !in(10).empty() || !in(11).empty() || !in(12).empty();
    QString joins = QStringLiteral(" INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL"
                                   " AND R.STEP = A.STEP INNER JOIN MK_JSTYLE J ON J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE");
    if (onWorksheet)
        joins += QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE AND WS.WS_SERL = A.WS_SERL");
    if (!in(13).empty())
        joins += QStringLiteral(" LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = A.PO_NO AND PT.COM_CODE = A.COM_CODE AND PT.WS_SERL = A.WS_SERL"
                                " AND PT.NAME_NO = A.NAME_NO");
    if (!in(9).empty()) joins += orders::fnStyleChainJoins({QStringLiteral("J.COM_CODE"), QStringLiteral("J.PO_NO"), QString()});

    data::SqlFilter f;
    f.add(true, QStringLiteral("(ISNULL(R.ORDER_DATE, '') = '' OR R.ORDER_DATE <= ?)"), {day});
    f.equal(QStringLiteral("A.COM_CODE"), in(2));
    f.equal(QStringLiteral("WS.TG_CODE"), in(3));
    const QString progress = in(4) == "1" ? QStringLiteral("진행") : in(4) == "2" ? QStringLiteral("미진행") : QString();
    const QString made = orders::fnStyleProgressAt(QStringLiteral("J"), progress);
    f.add(!made.isEmpty(), made, {day});
    f.equal(QStringLiteral("A.PO_NO"), in(5));
    f.equal(QStringLiteral("J.BUY_CODE"), in(6));
    f.equal(QStringLiteral("J.DIV_CODE"), in(7));
    f.add(byNeedles, QStringLiteral("WS.CHIM_CNT = ?"), {db::Value(needles)});
    f.equal(orders::kChainTeam, in(9));
    f.equal(QStringLiteral("WS.TF_CODE"), in(10));
    f.equal(QStringLiteral("WS.TFS_CODE"), in(11));
    f.add(!in(12).empty(), QStringLiteral("CHARINDEX(?, ISNULL(WS.YARN_GUBUN, '')) > 0"), {in(12)});
    f.add(!in(13).empty(), QStringLiteral("CHARINDEX(?, ISNULL(PT.GUBUN_NAME, '')) > 0"), {in(13)});
    f.equal(QStringLiteral("J.CUST_EMP"), in(14));
    f.equal(QStringLiteral("ISNULL(RTRIM(A.OUT_COM), '')"), in(15));

    // The ship lines keyed first: joined as a grouped derived table, the lot lines were read
    // without their index (15 s on a year of the volume database). Each ship line, combination
    // and round is numbered there, and the later steps group and join by those numbers: on a
    // server the key columns compare through the case-blind collation, and the log of the year's
    // last day spent most of its time comparing them.
    const QString line = QStringLiteral("SL.PO_NO, SL.COM_CODE, SL.WS_SERL, SL.STEP, SL.NAME_NO");
    q.before.push_back({QStringLiteral("SELECT SL.*, ROW_NUMBER() OVER (ORDER BY ") + line + QStringLiteral(", SL.SUB_COM, SL.OUT_COM) AS LINE_ID, "
                                                                                      "DENSE_RANK() OVER (ORDER BY ")
                            + line + QStringLiteral(") AS COMBO_ID, DENSE_RANK() OVER (ORDER BY SL.PO_NO, SL.COM_CODE, SL.WS_SERL, SL.STEP) AS ROUND_ID INTO ")
                            + kLines + QStringLiteral(" FROM (") + fabric::fnShipLinesSql(joins, f.sql) + QStringLiteral(") SL"),
                        f.params});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_SR_LINE ON ") + kLines + QStringLiteral(" (LINE_ID)"), {}});
    q.before.push_back({QStringLiteral("SELECT * INTO ") + kRows + QStringLiteral(" FROM (")
                            + fabric::fnShipLineLotsByNumberSql(kLines, QStringLiteral("LINE_ID"), {QStringLiteral("LINE_ID"), QStringLiteral("COMBO_ID"), QStringLiteral("ROUND_ID")})
                            + QStringLiteral(") SL"),
                        {day, day, day}});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_SR_ROW ON ") + kRows + QStringLiteral(" (COMBO_ID)"), {}});
    // Per combination: what it shipped that day and its status at the day, read by the history's
    // key once per combination (the status function called per row was a fifth of the log's time
    // on a server).
    q.before.push_back({QStringLiteral("SELECT S.PO_NO, S.COM_CODE, S.WS_SERL, S.STEP, S.NAME_NO, K.DAY_KG, ") + orders::fnStatusAtSql(QStringLiteral("S"))
                            + QStringLiteral(" AS STATUS, K.COMBO_ID INTO ") + kCombos
                            + QStringLiteral(" FROM (SELECT COMBO_ID, MIN(LINE_ID) AS LINE_ID, SUM(DAY_KG) AS DAY_KG FROM ") + kRows
                            + QStringLiteral(" GROUP BY COMBO_ID) K INNER JOIN ") + kLines + QStringLiteral(" S ON S.LINE_ID = K.LINE_ID"),
                        {day, day}});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_SR_COMBO ON ") + kCombos + QStringLiteral(" (COMBO_ID)"), {}});
    // Per round: its balance, each ship line's once, and what it shipped that day.
    q.before.push_back({QStringLiteral("SELECT ROUND_ID, SUM(DAY_KG) AS DAY_KG, SUM(BALANCE) AS BALANCE INTO ") + kRounds
                            + QStringLiteral(" FROM (SELECT LINE_ID, MAX(ROUND_ID) AS ROUND_ID, SUM(DAY_KG) AS DAY_KG, MAX(BALANCE) AS BALANCE FROM ")
                            + kRows + QStringLiteral(" GROUP BY LINE_ID) D GROUP BY ROUND_ID"),
                        {}});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_SR_ROUND ON ") + kRounds + QStringLiteral(" (ROUND_ID)"), {}});
    q.analyze = QStringList{kLines, kRows, kCombos, kRounds};
    return q;
}

} // namespace

RequirementLogQuery fnStyleRequirementQuery(const QStringList& inputs, bool amounts, StyleLogTeam team)
{
    RequirementLogQuery q = workSteps(inputs);
    // The rows listed kept apart before the joins that name them: planned over the whole lot rows,
    // the server joined every row to the style and the round before leaving out the closed
    // combinations, and gathering the lot rows' statistics took as long again.
    q.analyzeAfterStep.push_back({q.before.size() - 1, QStringList{kCombos, kRounds}});
    q.before.push_back({QStringLiteral("SELECT RW.* INTO ") + kListedRows + QStringLiteral(" FROM ") + kRows + QStringLiteral(" RW INNER JOIN ") + kRounds
                            + QStringLiteral(" RD ON RD.ROUND_ID = RW.ROUND_ID INNER JOIN ") + kCombos + QStringLiteral(" CB ON CB.COMBO_ID = RW.COMBO_ID")
                            + kListed + (db::trimmedUtf8(inputs.value(3)) == "3" ? QStringLiteral(" AND CB.STATUS = 'H'") : QString()),
                        {}});
    // The names of the listed rounds (their style, worksheet, customer, buyer and team) read
    // once per round, not once per lot row. Joined to the listed rows by the round's number, the
    // last statement plans as well without the listed rows' statistics, which took a third of
    // its time on the last day of the volume database.
    const bool withTeam = team != StyleLogTeam::None;
    QString named = QStringLiteral(
        "SELECT K.ROUND_ID, ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, ISNULL(J.STYLE_NO, '') AS STYLE_NO, "
        "ISNULL(WS.WS_NAME, '') AS WS_NAME, ISNULL(R.DELI_DATE, '') AS DELI_DATE, ISNULL(R.SOYO_MEMO, '') AS SOYO_MEMO, "
        "ISNULL(WS.CHIM_CNT, 0) AS CHIM_CNT");
    if (amounts) named += QStringLiteral(", ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE");
    if (withTeam) named += QStringLiteral(", ISNULL(TM.TEAM_NAME, '') AS TEAM_NAME");
    named += QStringLiteral(" INTO ") + kNamedRounds
        + QStringLiteral(" FROM (SELECT ROUND_ID, MAX(PO_NO) AS PO_NO, MAX(COM_CODE) AS COM_CODE, MAX(WS_SERL) AS WS_SERL, MAX(STEP) AS STEP FROM ")
        + kListedRows
        + QStringLiteral(
              " GROUP BY ROUND_ID) K INNER JOIN MK_WS_STYLE R ON R.PO_NO = K.PO_NO AND R.COM_CODE = K.COM_CODE AND R.WS_SERL = K.WS_SERL"
              " AND R.STEP = K.STEP INNER JOIN MK_JSTYLE J ON J.PO_NO = K.PO_NO AND J.COM_CODE = K.COM_CODE"
              " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = K.PO_NO AND WS.COM_CODE = K.COM_CODE AND WS.WS_SERL = K.WS_SERL"
              " LEFT JOIN TSL15 C ON C.CODE = K.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE");
    if (withTeam)
        named += orders::fnStyleChainJoins({QStringLiteral("K.COM_CODE"), QStringLiteral("K.PO_NO"), QString()})
            + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE");
    q.before.push_back({named, {}});
    q.analyze = QStringList{kNamedRounds};

    QString sql = QStringLiteral(
        "SELECT RW.COM_CODE, N.SNAME, N.BUY_NAME, N.STYLE_NO, N.WS_NAME, RW.STEP, N.DELI_DATE, RW.NAME_NO, ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, "
        "RW.ORDER_KG, RW.LOT_NO, RW.DAY_KG, RW.TO_DATE_KG, RW.BALANCE, ISNULL(OC.SNAME, '') AS OUT_NAME, N.SOYO_MEMO, "
        "RW.SUB_COM, RW.OUT_COM, N.CHIM_CNT, RW.PO_NO, RW.WS_SERL");
    if (amounts) sql += QStringLiteral(", N.UNIT_PRICE");
    if (withTeam) sql += QStringLiteral(", N.TEAM_NAME");
    sql += QStringLiteral(" FROM ") + kListedRows + QStringLiteral(" RW INNER JOIN ") + kNamedRounds
        + QStringLiteral(
              " N ON N.ROUND_ID = RW.ROUND_ID"
              " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = RW.PO_NO AND PT.COM_CODE = RW.COM_CODE AND PT.WS_SERL = RW.WS_SERL"
              " AND PT.NAME_NO = RW.NAME_NO LEFT JOIN TSL15 OC ON OC.CODE = RW.OUT_COM");
    sql += QStringLiteral(" ORDER BY ") + (team == StyleLogTeam::First ? QStringLiteral("N.TEAM_NAME, ") : QString())
        + QStringLiteral("RW.COM_CODE, N.BUY_NAME, N.STYLE_NO, RW.PO_NO, N.WS_NAME, RW.WS_SERL, RW.STEP, "
                          "RW.NAME_NO, RW.SUB_COM, RW.OUT_COM, RW.LOT_NO");
    q.sql = sql;
    return q;
}

RequirementLogQuery fnStyleLogShipLines(const QStringList& inputs)
{
    RequirementLogQuery q = workSteps(inputs);
    q.sql = QStringLiteral("SELECT W.COM_CODE, W.PO_NO, W.WS_SERL, W.STEP, W.NAME_NO, W.SUB_COM, W.OUT_COM, MAX(W.BALANCE) AS BALANCE, "
                           "ISNULL(MAX(G.RPT_GROUP), 0) AS RPT_GROUP, ISNULL(MAX(G.TG_CODE1), '') AS TG_CODE1 FROM ")
        + kRows + QStringLiteral(" W INNER JOIN ") + kRounds + QStringLiteral(" RD ON RD.ROUND_ID = W.ROUND_ID INNER JOIN ") + kCombos
        + QStringLiteral(" CB ON CB.COMBO_ID = W.COMBO_ID")
        + QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = W.PO_NO AND WS.COM_CODE = W.COM_CODE AND WS.WS_SERL = W.WS_SERL"
                         " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = WS.TG_CODE")
        + kListed + (inputs.value(3).trimmed() == QLatin1String("3") ? QStringLiteral(" AND CB.STATUS = 'H'") : QString())
        + QStringLiteral(" GROUP BY W.COM_CODE, W.PO_NO, W.WS_SERL, W.STEP, W.NAME_NO, W.SUB_COM, W.OUT_COM");
    return q;
}

RequirementLogQuery fnStyleLogLineQuery(const QStringList& inputs, const QString& columns, const QString& order)
{
    RequirementLogQuery q = workSteps(inputs);
    QStringList lineKey;
    for (const QString& c : kShipLineKey.split(QStringLiteral(", "))) lineKey << QStringLiteral("RW.") + c;
    q.sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM (SELECT ") + lineKey.join(QStringLiteral(", "))
        + QStringLiteral(", MAX(RW.ORDER_KG) AS ORDER_KG, MAX(SL.CUT_CNT) AS CUT_CNT, SUM(RW.DAY_KG) AS DAY_KG, SUM(RW.TO_DATE_KG) AS TO_DATE_KG, "
                         "SUM(RW.DAY_ROLLS) AS DAY_ROLLS, SUM(RW.TO_DATE_ROLLS) AS TO_DATE_ROLLS, MAX(RW.BALANCE) AS BALANCE, MAX(RW.COMBO_ID) AS COMBO_ID FROM ")
        + kRows + QStringLiteral(" RW INNER JOIN ") + kLines + QStringLiteral(" SL ON SL.LINE_ID = RW.LINE_ID")
        + QStringLiteral(" GROUP BY ") + lineKey.join(QStringLiteral(", ")) + QStringLiteral(") W INNER JOIN ") + kCombos
        + QStringLiteral(" CB ON CB.COMBO_ID = W.COMBO_ID")
        + QStringLiteral(
              " INNER JOIN MK_WS_STYLE R ON R.PO_NO = W.PO_NO AND R.COM_CODE = W.COM_CODE AND R.WS_SERL = W.WS_SERL AND R.STEP = W.STEP"
              " INNER JOIN MK_JSTYLE J ON J.PO_NO = W.PO_NO AND J.COM_CODE = W.COM_CODE"
              " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = W.PO_NO AND WS.COM_CODE = W.COM_CODE AND WS.WS_SERL = W.WS_SERL"
              " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = W.PO_NO AND PT.COM_CODE = W.COM_CODE AND PT.WS_SERL = W.WS_SERL"
              " AND PT.NAME_NO = W.NAME_NO LEFT JOIN TSL15 C ON C.CODE = W.COM_CODE LEFT JOIN TSL15 OC ON OC.CODE = W.OUT_COM"
              " WHERE (CB.STATUS NOT IN ('Y', 'C') OR ROUND(W.DAY_KG, 2) <> 0)");
    if (inputs.value(3).trimmed() == QLatin1String("3")) q.sql += QStringLiteral(" AND CB.STATUS = 'H'");
    q.sql += QStringLiteral(" ORDER BY ") + order;
    return q;
}

namespace {

// The rows in dollars: fields 9, 11, 12 and 13 times the round's price (the last column, dropped),
// each rounded once to the cent.
db::ResultSet inDollars(const db::ResultSet& rs)
{
    std::vector<std::string> names = rs.columnNames();
    names.pop_back();
    db::ResultSet out(names);
    const int width = rs.columnCount() - 1;
    const auto decimal = [&](std::size_t r, int c) {
        return data::Decimal::parse(rs.text(r, c)).value_or(data::Decimal(0));
    };
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        const data::Decimal price = decimal(r, width);
        std::vector<db::Value> row;
        for (int c = 0; c < width; ++c) {
            if (c == 9 || c == 11 || c == 12 || c == 13)
                row.emplace_back((decimal(r, c) * price).rounded(2).text(2).toStdString());
            else
                row.push_back(rs.value(r, c));
        }
        out.appendRow(row);
    }
    return out;
}

void run(db::ProcedureContext& ctx, bool amounts)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 15; ++i) inputs << QString::fromStdString(ctx.arg(i));
    fnRunWorkSteps(ctx.connection(), fnStyleRequirementQuery(inputs, amounts), [&](db::ResultSet& rs) {
        ctx.addResult(amounts ? inDollars(rs) : std::move(rs));
    });
}

} // namespace

void registerStyleRequirementProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0107_4", [](db::ProcedureContext& ctx) { run(ctx, false); });
    registry.addProcedure("KNTQ0107_4_AMT", [](db::ProcedureContext& ctx) { run(ctx, true); });
    registerStyleLogPrintProcedures(registry);
}

} // namespace queries
