#include "queries/yarn/requirement_logs/requirement_procedures.h"

#include "db/value.h"
#include "queries/yarn/requirement_logs/knitter_notice.h"

#include <array>

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "db/sql/identifiers.h"
#include "db/registry.h"
#include "orders/day_figures.h"
#include "orders/style_chain.h"
#include "yarn/day_figures.h"
#include "yarn/issues/issue_need.h"
#include "yarn/receipts/yarn_need.h"

namespace queries {

void fnRunWorkSteps(db::Connection& c, const RequirementLogQuery& q, const std::function<void(db::ResultSet&)>& take)
{
    const auto drop = [&] {
        for (const QString& sql : q.after) c.run(sql.toStdString());
    };
    try {
        // a server keeps no statistics of a temporary table by itself
        const auto analyze = [&c](const QStringList& tables) {
            if (c.isServer())
                for (const QString& t : tables) c.execNative("ANALYZE pg_temp." + db::sql::pgIdentifier(t.toStdString()));
        };
        for (std::size_t i = 0; i < q.before.size(); ++i) {
            c.run(q.before[i].sql.toStdString(), q.before[i].params);
            for (const auto& [step, tables] : q.analyzeAfterStep)
                if (step == i) analyze(tables);
        }
        analyze(q.analyze);
        for (db::ResultSet& rs : c.run(q.sql.toStdString(), q.params)) take(rs);
    } catch (...) {
        // the first failure is the one to report: on a server whose transaction it ended, the
        // drops fail too
        try {
            drop();
        } catch (...) {
        }
        throw;
    }
    drop();
}

namespace {

// The statement's text and its values, written in the order the text takes them.
struct Builder {
    QString sql;
    std::vector<db::Value> params;
    void add(const QString& text, std::initializer_list<std::string> values = {})
    {
        sql += text;
        for (const std::string& v : values) params.emplace_back(v);
    }
    void add(const data::SqlFilter& f)
    {
        sql += f.sql;
        params.insert(params.end(), f.params.begin(), f.params.end());
    }
};

// The yarn conditions, on the yarn code under alias Y.
void yarnFilter(data::SqlFilter& f, const std::string& grade, const std::string& group, const std::string& thick,
                const std::string& color, const std::string& melange, const std::string& other)
{
    f.equal(QStringLiteral("Y.YARN_GRADE"), grade);
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), group);
    f.equal(QStringLiteral("Y.THICK"), thick);
    f.equal(QStringLiteral("Y.COLOR"), color);
    f.equal(QStringLiteral("Y.MILANGE"), melange);
    f.equal(QStringLiteral("Y.ETC"), other);
}

// The style under J open on the day, in the progress asked for.
void styleFilter(data::SqlFilter& f, const std::string& day, const QString& progress)
{
    f.add(true, orders::fnStyleOpenOn(QStringLiteral("J")), {day});
    const QString p = orders::fnStyleProgressAt(QStringLiteral("J"), progress.trimmed());
    f.add(!p.isEmpty(), p, {day});
}

void run(db::ProcedureContext& ctx, std::size_t n, RequirementLogQuery (*query)(const QStringList&))
{
    QStringList inputs;
    for (std::size_t i = 0; i < n; ++i) inputs << QString::fromStdString(ctx.arg(i));
    fnRunWorkSteps(ctx.connection(), query(inputs), [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
}

const QString kLotKey = QStringLiteral("ISNULL(L.LOT_NO, '')");

// Each log works in steps, each grouped once into a work table keyed as the next one reads it:
// the combinations of the styles shown with their ordered kilograms, then the need of their yarns
// and the lots issued or received. Joined as grouped derived tables, the server estimated the
// combinations joined to their yarn lines (four shared columns) at one row and grouped the need
// again for every row (minutes at ten times the volume); a keyed table is read by its key whatever
// the estimate.
const QString kCombos = QStringLiteral("#KNT_RL_COMBO");
const QString kNeeds = QStringLiteral("#KNT_RL_NEED");
const QString kLots = QStringLiteral("#KNT_RL_LOT");
const QString kStyles = QStringLiteral("#KNT_RL_STYLE");
const QString kYarns = QStringLiteral("#KNT_RL_YARN");

void index(RequirementLogQuery& q, const QString& table, const char* columns)
{
    q.before.push_back({QStringLiteral("CREATE INDEX IX_%1 ON %2 (%3)").arg(table.mid(1), table, QLatin1String(columns)), {}});
}

// The work tables dropped before (a run that failed half-way may have left them) and after.
void workTables(RequirementLogQuery& q, const QStringList& tables)
{
    for (const QString& t : tables) q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + t, {}});
    for (const QString& t : tables) q.after << QStringLiteral("DROP TABLE IF EXISTS ") + t;
}

// The combinations ordered as of the day, of the styles the conditions on the style itself
// leave, narrowed before they are grouped, into kCombos keyed by combination.
// The customer, style and worksheet the conditions name, and the conditions on the style
// itself, as a narrowing on alias A; `worksheetAsText`: A keeps its worksheet as text.
data::SqlFilter styleNarrowing(const std::string& day, const std::string& com, const std::string& po, const QString& progress,
                               const std::string& worksheet, bool worksheetAsText)
{
    data::SqlFilter styles;
    styleFilter(styles, day, progress);
    data::SqlFilter narrow;
    narrow.equal(QStringLiteral("A.COM_CODE"), com);
    narrow.equal(QStringLiteral("A.PO_NO"), po);
    bool ok = false;
    const long long serial = QString::fromStdString(worksheet).toLongLong(&ok);
    if (ok && serial != 0)
        narrow.add(true, QStringLiteral("A.WS_SERL = ?"),
                   {worksheetAsText ? db::Value(std::to_string(serial)) : db::Value(std::int64_t(serial))});
    narrow.add(true, QStringLiteral("EXISTS (SELECT 1 FROM MK_JSTYLE J WHERE J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE")
                         + styles.sql + QStringLiteral(")"),
               styles.params);
    return narrow;
}

void combinationStep(RequirementLogQuery& q, const std::string& day, const std::string& com, const std::string& po,
                     const QString& progress, const std::string& worksheet)
{
    Builder b;
    b.add(QStringLiteral("SELECT O.PO_NO, O.COM_CODE, O.WS_SERL, O.NAME_NO, O.ORDER_KG INTO ") + kCombos + QStringLiteral(" FROM "));
    const data::SqlFilter narrow = styleNarrowing(day, com, po, progress, worksheet, false);
    b.add(QStringLiteral("(") + orders::fnOrderedKgSql(narrow.sql) + QStringLiteral(") O"), {day});
    b.params.insert(b.params.end(), narrow.params.begin(), narrow.params.end());
    b.params.emplace_back(day);
    q.before.push_back({b.sql, b.params});
    index(q, kCombos, "PO_NO, COM_CODE, WS_SERL, NAME_NO");
}

// The combinations of the same styles that yarn went to on or before the day without an order
// of theirs in kCombos (ordered 0): the day's log shows what the floor was given, whatever the
// order says. Sample work keeps its own worksheets.
void issuedCombinationStep(RequirementLogQuery& q, const std::string& day, const std::string& com, const std::string& po,
                           const QString& progress, const std::string& worksheet)
{
    // the issue paper keeps its worksheet as text
    const data::SqlFilter narrow = styleNarrowing(day, com, po, progress, worksheet, true);
    Builder b;
    b.add(QStringLiteral("INSERT INTO ") + kCombos
              + QStringLiteral(" (PO_NO, COM_CODE, WS_SERL, NAME_NO, ORDER_KG) SELECT DISTINCT A.PO_NO, A.COM_CODE, "
                               "CAST(A.WS_SERL AS INT), A.NAME_NO, 0 FROM MK_INPUT_PAPER A WHERE A.OUT_DATE <= ? "
                               "AND ISNULL(A.SMP_NO, '') = '' AND NOT EXISTS (SELECT 1 FROM ")
              + kCombos
              + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = CAST(A.WS_SERL AS INT)"
                               " AND K.NAME_NO = A.NAME_NO)"),
          {day});
    b.add(narrow);
    q.before.push_back({b.sql, b.params});
}

// Every style of the combinations in kCombos, as a narrowing on alias A.
const QString kStyleShown = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kCombos
    + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE)");

} // namespace

namespace {

// The first levels of a printed log: the customer, or the sales team, as GROUP_CODE and the name
// its heading shows as GROUP_NAME; and above the customers, with `teamLevel`, their sales team as
// TEAM_LEVEL (empty otherwise, and when the team is the first level already). The rows are then
// ordered by the team first (fnLogTeamFirst).
QString fnLogGroupColumns(bool byCustomer, bool teamLevel)
{
    return (byCustomer ? QStringLiteral("J.COM_CODE AS GROUP_CODE, ISNULL(C.SNAME, '') AS GROUP_NAME")
                       : QStringLiteral("ISNULL(TM.TEAM_NAME, '') AS GROUP_CODE, ISNULL(TM.TEAM_NAME, '') AS GROUP_NAME"))
        + (byCustomer && teamLevel ? QStringLiteral(", ISNULL(TM.TEAM_NAME, '') AS TEAM_LEVEL") : QStringLiteral(", '' AS TEAM_LEVEL"));
}

QString fnLogTeamFirst(bool byCustomer, bool teamLevel) { return !byCustomer || teamLevel ? QStringLiteral("ISNULL(TM.TEAM_NAME, ''), ") : QString(); }

} // namespace

RequirementLogQuery fnIssueLogQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    const std::string day = in(1);
    RequirementLogQuery q;
    workTables(q, {kCombos, kNeeds, kLots});

    combinationStep(q, day, in(2), in(5), inputs.value(3), in(16));
    issuedCombinationStep(q, day, in(2), in(5), inputs.value(3), in(16));
    // The need of their yarns. The combination is also what the status is looked up under:
    // SQLite tests a condition holding a subquery after the others, so as a narrowing alone it
    // came after the status of every customer's allocation change.
    {
        const QString listed = QStringLiteral("EXISTS (SELECT 1 FROM ") + kCombos
            + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = A.WS_SERL AND K.NAME_NO = A.NAME_NO)");
        Builder b;
        b.add(QStringLiteral("SELECT N.PO_NO, N.COM_CODE, N.WS_SERL, N.NAME_NO, N.YARN_CODE, N.NEED_KG INTO ") + kNeeds
                  + QStringLiteral(" FROM (") + yarn::fnIssueNeedByYarnSql(QStringLiteral(" AND ") + listed, {}, listed)
                  + QStringLiteral(") N"),
              {day, day});
        q.before.push_back({b.sql, b.params});
        index(q, kNeeds, "PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE");
    }
    // The lots issued to their styles up to the day.
    {
        Builder b;
        b.add(QStringLiteral("SELECT L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.YARN_CODE, L.LOT_NO, L.BRAND, L.DAY_OUT, "
                             "L.DAY_BACK, L.TO_DATE INTO ")
                  + kLots + QStringLiteral(" FROM (")
                  + yarn::fnIssuedToDateSql(kStyleShown)
                  + QStringLiteral(") L"),
              {day, day, day, day});
        q.before.push_back({b.sql, b.params});
        index(q, kLots, "PO_NO, COM_CODE, NAME_NO, YARN_CODE, WS_SERL");
    }

    Builder b;
    b.add(QStringLiteral(
              "SELECT J.COM_CODE, ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, ISNULL(J.STYLE_NO, '') AS STYLE_NO, "
              "ISNULL(WS.WS_NAME, '') AS WS_NAME, ISNULL(DL.DELI_DATE, '') AS DELI_DATE, O.NAME_NO, ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, "
              "O.ORDER_KG, P.SERL, ISNULL(Y.YARN_NAME, '') AS YARN_NAME, ISNULL(P.YARN_CODE_RATE, 0) AS YARN_CODE_RATE, "
              "ISNULL(N.NEED_KG, 0) AS NEED_KG, ")
              + kLotKey
              + QStringLiteral(" AS LOT_NO, ISNULL(L.BRAND, '') AS BRAND, ISNULL(L.DAY_OUT, 0) AS DAY_OUT, "
                               "ISNULL(L.DAY_BACK, 0) AS DAY_BACK, ISNULL(L.TO_DATE, 0) AS TO_DATE, "
                               "ISNULL(N.NEED_KG, 0) - SUM(ISNULL(L.TO_DATE, 0)) OVER (PARTITION BY O.PO_NO, O.COM_CODE, O.WS_SERL, "
                               "O.NAME_NO, P.YARN_CODE) AS BALANCE, ISNULL(J.YARN_MEMO, '') AS YARN_MEMO, "
                               "ISNULL(TM.TEAM_NAME, '') AS TEAM_NAME, ? AS PRT_DATE, J.PO_NO, O.WS_SERL, ")
              + fnLogGroupColumns(in(9) == "1", in(10).empty()) + QStringLiteral(" FROM ") + kCombos,
          {day});
    b.add(QStringLiteral(
        " O INNER JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE"
        " INNER JOIN MK_WORKSHEET WS ON WS.PO_NO = O.PO_NO AND WS.COM_CODE = O.COM_CODE AND WS.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = O.PO_NO AND PT.COM_CODE = O.COM_CODE AND PT.WS_SERL = O.WS_SERL"
        " AND PT.NAME_NO = O.NAME_NO"
        // the yarn line: the yarn's place in its combination by yarn code
        " INNER JOIN (SELECT Q.PO_NO, Q.COM_CODE, Q.WS_SERL, Q.NAME_NO, Q.YARN_CODE, Q.YARN_CODE_RATE, ROW_NUMBER() OVER ("
        "PARTITION BY Q.PO_NO, Q.COM_CODE, Q.WS_SERL, Q.NAME_NO ORDER BY Q.YARN_CODE) AS SERL FROM MK_WS_PATTERN_SUB Q) P"
        " ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO"
        " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE LEFT JOIN ")
          + kNeeds
          + QStringLiteral(" N ON N.PO_NO = O.PO_NO AND N.COM_CODE = O.COM_CODE AND N.WS_SERL = O.WS_SERL AND N.NAME_NO = O.NAME_NO"
                           " AND N.YARN_CODE = P.YARN_CODE LEFT JOIN ")
          + kLots
          + QStringLiteral(" L ON L.PO_NO = O.PO_NO AND L.COM_CODE = O.COM_CODE AND L.WS_SERL = CAST(O.WS_SERL AS VARCHAR(10))"
                           " AND L.NAME_NO = O.NAME_NO AND L.YARN_CODE = P.YARN_CODE"
                           " LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE")
          + orders::fnStyleChainJoins({QStringLiteral("J.COM_CODE"), QStringLiteral("J.PO_NO"), QString()})
          + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE"
                           // the delivery of the worksheet's latest round ordered by the day
                           " LEFT JOIN MK_WS_STYLE DL ON DL.PO_NO = O.PO_NO AND DL.COM_CODE = O.COM_CODE AND DL.WS_SERL = O.WS_SERL"
                           " AND DL.STEP = (SELECT MAX(R2.STEP) FROM MK_WS_STYLE R2 WHERE R2.PO_NO = O.PO_NO AND R2.COM_CODE = O.COM_CODE"
                           " AND R2.WS_SERL = O.WS_SERL AND R2.ORDER_DATE <= ?) WHERE 1 = 1"),
          {day});
    data::SqlFilter f;
    // a yarn line that nothing is required of and nothing was issued to has no figure of the log
    f.add(true, QStringLiteral("(ISNULL(N.NEED_KG, 0) <> 0 OR L.PO_NO IS NOT NULL)"));
    yarnFilter(f, in(3), in(6), in(7), in(8), in(14), in(15));
    f.equal(orders::kChainTeam, in(11));
    f.equal(orders::kChainBuyer, in(12));
    f.equal(orders::kChainDivision, in(13));
    b.add(f);
    const QString rest = QStringLiteral("J.COM_CODE, ISNULL(BU.BUY_NAME, ''), ISNULL(J.STYLE_NO, ''), J.PO_NO, ISNULL(WS.WS_NAME, ''), "
                                        "O.NAME_NO, O.WS_SERL, P.SERL, ")
        + kLotKey;
    b.add(QStringLiteral(" ORDER BY ") + fnLogTeamFirst(in(9) == "1", in(10).empty()) + rest);
    q.sql = b.sql;
    q.params = b.params;
    return q;
}

RequirementLogQuery fnReceiptLogQuery(const QStringList& inputs, bool withTeam, bool byCustomer, bool teamLevel)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    const std::string day = in(1);
    RequirementLogQuery q;
    workTables(q, {kCombos, kStyles, kYarns, kNeeds, kLots});
    combinationStep(q, day, in(2), in(4), inputs.value(2), {});
    // the style's ordered kilograms
    q.before.push_back({QStringLiteral("SELECT O.PO_NO, O.COM_CODE, SUM(O.ORDER_KG) AS ORDER_KG INTO ") + kStyles + QStringLiteral(" FROM ")
                            + kCombos + QStringLiteral(" O GROUP BY O.PO_NO, O.COM_CODE"),
                        {}});
    index(q, kStyles, "PO_NO, COM_CODE");
    // the style's yarn codes over its worksheets, with the largest loss rate among them
    q.before.push_back({QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.YARN_CODE, MAX(A.LOSS_RATIO) AS LOSS_RATIO INTO ") + kYarns
                            + QStringLiteral(" FROM MK_YARN A WHERE 1 = 1") + kStyleShown
                            + QStringLiteral(" GROUP BY A.PO_NO, A.COM_CODE, A.YARN_CODE"),
                        {}});
    index(q, kYarns, "PO_NO, COM_CODE, YARN_CODE");
    // the need of the allocations as of the day, summed over the worksheets
    q.before.push_back({QStringLiteral("SELECT NK.PO_NO, NK.COM_CODE, NB.YARN_CODE, SUM(")
                            + yarn::fnYarnNeedKgExpr(QStringLiteral("NK.ORDER_KG"), QStringLiteral("NB.YARN_CODE_RATE"),
                                                     QStringLiteral("NC.LOSS_RATIO"))
                            + QStringLiteral(") AS NEED_KG INTO ") + kNeeds + QStringLiteral(" FROM ") + kCombos
                            + QStringLiteral(" NK INNER JOIN MK_WS_PATTERN_SUB NB ON NB.PO_NO = NK.PO_NO AND NB.COM_CODE = NK.COM_CODE"
                                             " AND NB.WS_SERL = NK.WS_SERL AND NB.NAME_NO = NK.NAME_NO LEFT JOIN MK_YARN NC ON NC.PO_NO = NK.PO_NO"
                                             " AND NC.COM_CODE = NK.COM_CODE AND NC.WS_SERL = NK.WS_SERL AND NC.YARN_CODE = NB.YARN_CODE"
                                             " GROUP BY NK.PO_NO, NK.COM_CODE, NB.YARN_CODE"),
                        {}});
    index(q, kNeeds, "PO_NO, COM_CODE, YARN_CODE");
    // the lots received for the styles up to the day
    {
        Builder b;
        b.add(QStringLiteral("SELECT L.PO_NO, L.COM_CODE, L.YARN_CODE, L.LOT_NO, L.BRAND, L.DAY_IN, L.DAY_BACK, L.TO_DATE INTO ") + kLots
                  + QStringLiteral(" FROM (") + yarn::fnReceivedToDateSql(kStyleShown) + QStringLiteral(") L"),
              {day, day, day, day});
        q.before.push_back({b.sql, b.params});
        index(q, kLots, "PO_NO, COM_CODE, YARN_CODE");
    }

    Builder b;
    b.add(QStringLiteral(
              "SELECT J.COM_CODE, ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, ISNULL(J.STYLE_NO, '') AS STYLE_NO, "
              "ISNULL((SELECT MAX(DL.DELI_DATE) FROM MK_WS_STYLE DL WHERE DL.PO_NO = J.PO_NO AND DL.COM_CODE = J.COM_CODE "
              "AND DL.STEP = (SELECT MAX(R2.STEP) FROM MK_WS_STYLE R2 WHERE R2.PO_NO = DL.PO_NO AND R2.COM_CODE = DL.COM_CODE "
              "AND R2.WS_SERL = DL.WS_SERL AND R2.ORDER_DATE <= ?)), '') AS DELI_DATE, "
              "O.ORDER_KG, ISNULL(G.CLASS_NAME, '') AS KIND, K.YARN_CODE, ISNULL(Y.YARN_NAME, '') AS YARN_NAME, "
              "ISNULL(K.LOSS_RATIO, 0) AS LOSS_RATIO, ISNULL(N.NEED_KG, 0) AS NEED_KG, ")
              + kLotKey
              + QStringLiteral(" AS LOT_NO, ISNULL(L.BRAND, '') AS BRAND, ISNULL(L.DAY_IN, 0) AS DAY_IN, "
                               "ISNULL(L.DAY_BACK, 0) AS DAY_BACK, ISNULL(L.TO_DATE, 0) AS TO_DATE, "
                               "ISNULL(N.NEED_KG, 0) - SUM(ISNULL(L.TO_DATE, 0)) OVER (PARTITION BY J.PO_NO, J.COM_CODE, K.YARN_CODE) "
                               "AS BALANCE, ISNULL(J.YARN_MEMO, '') AS YARN_MEMO, J.PO_NO")
              + (withTeam ? QStringLiteral(", ISNULL(TM.TEAM_NAME, '') AS TEAM_NAME, ") + fnLogGroupColumns(byCustomer, teamLevel) : QString())
              + QStringLiteral(" FROM ") + kStyles
              + QStringLiteral(" O INNER JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE INNER JOIN ") + kYarns
              + QStringLiteral(" K ON K.PO_NO = J.PO_NO AND K.COM_CODE = J.COM_CODE"
                               " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = K.YARN_CODE"
                               " LEFT JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '32' AND G.CLASS_CODE = Y.YARN_GRADE LEFT JOIN ")
              + kNeeds + QStringLiteral(" N ON N.PO_NO = J.PO_NO AND N.COM_CODE = J.COM_CODE AND N.YARN_CODE = K.YARN_CODE LEFT JOIN ")
              + kLots
              + QStringLiteral(" L ON L.PO_NO = J.PO_NO AND L.COM_CODE = J.COM_CODE AND L.YARN_CODE = K.YARN_CODE"
                               " LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE")
              + orders::fnStyleChainJoins({QStringLiteral("J.COM_CODE"), QStringLiteral("J.PO_NO"), QString()})
              + (withTeam ? QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE") : QString())
              + QStringLiteral(" WHERE 1 = 1"),
          {day});
    data::SqlFilter f;
    yarnFilter(f, in(5), in(6), in(7), in(8), in(12), in(13));
    f.equal(orders::kChainBuyer, in(9));
    f.equal(orders::kChainDivision, in(10));
    f.equal(orders::kChainTeam, in(11));
    f.equal(QStringLiteral("J.CUST_EMP"), in(14));
    b.add(f);
    b.add(QStringLiteral(" ORDER BY ") + (withTeam ? fnLogTeamFirst(byCustomer, teamLevel) : QString())
          + QStringLiteral("J.COM_CODE, ISNULL(BU.BUY_NAME, ''), ISNULL(J.STYLE_NO, ''), J.PO_NO, K.YARN_CODE, ") + kLotKey);
    q.sql = b.sql;
    q.params = b.params;
    return q;
}

namespace {

// Adds ORDER_ONCE, NEED_ONCE and BALANCE_ONCE: the figure of `field` where the columns of `keys`
// differ from the row before, else 0.
void addOnce(db::ResultSet& rs, const std::array<std::pair<int, std::vector<int>>, 3>& measures)
{
    std::vector<std::string> names = rs.columnNames();
    for (const char* n : {"ORDER_ONCE", "NEED_ONCE", "BALANCE_ONCE"}) names.emplace_back(n);
    db::ResultSet out(names);
    const int width = rs.columnCount();
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < width; ++c) row.push_back(rs.value(r, c));
        for (const auto& [field, keys] : measures) {
            bool first = r == 0;
            for (int k : keys) first = first || rs.text(r, k) != rs.text(r - 1, k);
            row.push_back(first ? rs.value(r, field) : db::Value(0.0));
        }
        out.appendRow(row);
    }
    rs = std::move(out);
}

// Issue side: customer 0, buyer 2, style 3, fabric 4, combination 6, yarn line 9; order 8,
// need 12, balance 18.
const std::array<std::pair<int, std::vector<int>>, 3> kIssueOnce = {
    {{8, {0, 2, 3, 4, 6}}, {12, {0, 2, 3, 4, 6, 9}}, {18, {0, 2, 3, 4, 6, 9}}}};
// Receipt side: customer 0, buyer 2, style 3, yarn code 7; order 5, need 10, balance 16.
const std::array<std::pair<int, std::vector<int>>, 3> kReceiptOnce = {{{5, {0, 2, 3}}, {10, {0, 2, 3, 7}}, {16, {0, 2, 3, 7}}}};

// The rows of `q` whose column `col[i]` holds `want[i]`, each figure once.
void runKept(db::ProcedureContext& ctx, const RequirementLogQuery& q, const std::vector<std::pair<int, std::string>>& want,
             const std::array<std::pair<int, std::vector<int>>, 3>& once)
{
    fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) {
        db::ResultSet kept(rs.columnNames());
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            bool keep = true;
            for (const auto& [col, value] : want) keep = keep && rs.text(r, col).trimmed().toStdString() == value;
            if (!keep) continue;
            std::vector<db::Value> row;
            for (int c = 0; c < rs.columnCount(); ++c) row.push_back(rs.value(r, c));
            kept.appendRow(row);
        }
        addOnce(kept, once);
        ctx.addResult(std::move(kept));
    });
}

} // namespace

void registerRequirementLogProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0107_10", [](db::ProcedureContext& ctx) { run(ctx, 16, fnIssueLogQuery); });
    registry.addProcedure("KNTQ0107_7", [](db::ProcedureContext& ctx) { run(ctx, 14, [](const QStringList& in) { return fnReceiptLogQuery(in); }); });
    registry.addProcedure("KNTQ0107_9", [](db::ProcedureContext& ctx) {
        const auto a = [&](int n) { return QString::fromStdString(ctx.arg(std::size_t(n - 1))); };
        const QStringList inputs = {a(1), a(2), a(4), a(5), a(3), a(6), a(7), a(13), a(11), a(12), a(10), a(15), a(16), a(14)};
        runKept(ctx, fnReceiptLogQuery(inputs, true, a(8).trimmed() == QLatin1String("1"), a(9).trimmed().isEmpty()), {}, kReceiptOnce);
    });
    registry.addProcedure("KNTQ0107_11", [](db::ProcedureContext& ctx) {
        const auto a = [&](int n) { return QString::fromStdString(ctx.arg(std::size_t(n - 1))); };
        // with a knitter (a seventh value, even an empty one): its notice of the combination
        if (ctx.args().size() >= 7) {
            const RequirementLogStatement st = fnKnitterNoticeStatement(
                {a(1), a(2), a(3).trimmed().toLongLong(), a(4).trimmed().toLongLong(), a(5), a(6), a(7)});
            for (db::ResultSet& rs : ctx.connection().run(st.sql.toStdString(), st.params)) ctx.addResult(std::move(rs));
            return;
        }
        const QStringList inputs = {a(6), a(2), {}, {}, a(1), {}, {}, {}, QStringLiteral("1"), QStringLiteral("1"), {}, {}, {}, {}, {}, a(3)};
        // a worksheet of 0 (none) would give every worksheet's line of that number
        std::vector<std::pair<int, std::string>> want = {{7 - 1, db::trimmedUtf8(a(4))}, {24 - 1, db::trimmedUtf8(a(3))}};
        if (!db::trimmedUtf8(a(5)).empty()) want.push_back({10 - 1, db::trimmedUtf8(a(5))});
        runKept(ctx, fnIssueLogQuery(inputs), want, kIssueOnce);
    });
    registry.addProcedure("KNTQ0107_8", [](db::ProcedureContext& ctx) {
        const auto a = [&](int n) { return QString::fromStdString(ctx.arg(std::size_t(n - 1))); };
        const QStringList inputs = {a(4), a(2), {}, a(1), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        runKept(ctx, fnReceiptLogQuery(inputs), {{7, db::trimmedUtf8(a(3))}}, kReceiptOnce);
    });
}

} // namespace queries
