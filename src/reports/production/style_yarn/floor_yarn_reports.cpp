#include "reports/production/style_yarn/floor_yarn_reports.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "data/dates.h"
#include "data/sql_filter.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/server_settings.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"
#include "production/floor_stock/floor_yarn.h"
#include "settlement/runs/subcon_run.h"
#include "yarn/stock/stock_day.h"

namespace reports {

namespace {

using Arg = std::function<std::string(int)>;

Arg positions(const db::ProcedureContext& ctx)
{
    return [&ctx](int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed().toStdString(); };
}

// The held rows of a place kind (FT_CODE the place, then the floor rule's columns) with the style
// chain and the yarn, under the warehouse rows' column names.
QString heldRows(const char* placeKind, const QString& held, const QString& date)
{
    return QStringLiteral("SELECT '") + QLatin1String(placeKind) + QStringLiteral("' AS PLACE_GUBUN, G.FT_CODE AS PLACE_CODE, G.COM_CODE, G.PO_NO, G.WS_SERL, G.YARN_CODE, G.LOT_NO, "
                          "'' AS IPGO_COM, 0 AS BOX_CNT, G.STOCK_KG AS YARN_KG, CAST(NULL AS DECIMAL(7,0)) AS REAL_BOX, "
                          "CASE WHEN G.COUNT_DATE = ") + fnSqlStr(date)
           + QStringLiteral(" THEN G.COUNT_KG END AS REAL_KG, Z.STYLE_NO, Z.IS_OVER, Z.DEPT_CODE, Z.PART_CODE, Z.TEAM_CODE AS CUST_TEAM, ")
           + orders::kChainTeam + QStringLiteral(" AS SALE_TEAM, ") + orders::kChainBuyer + QStringLiteral(" AS BUY_CODE, ")
           + orders::kChainDivision
           + QStringLiteral(" AS DIV_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, Y.THICK, Y.YARN_GRADE, Y.COLOR, G.ISSUED_KG, G.BACK_KG, "
                            "G.KNIT_KG, G.COUNT_KG, G.COUNT_DATE FROM (")
           + held + QStringLiteral(") G") + orders::fnStyleChainJoins({QStringLiteral("G.COM_CODE"), QStringLiteral("G.PO_NO"), QString()})
           + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = G.YARN_CODE");
}

QString floorRows(const production::FloorYarnStatement& floor, const QString& date) { return heldRows("2", floor.sql, date); }

// The yarn each knitter holds at the date (the settlement's subcontract yarn rule, no lot), as rows
// of place kind "3" under the floor rule's columns: issued the yarn shipped, knitted what was used,
// lost or written off there, no count. The rule's rows reach the server as the rows of a table of
// the session's own (#KNT_SUBCON_HELD), filled by a few inserts of bound values, and the statement
// reads that table: given as a union of one SELECT per row, a year's few hundred knitter lines made
// the server plan as many branches on every read, longer than reading them. The table is dropped
// when the read is done, whatever became of it, and one left by a read cut short is dropped first.
class SubconHeld {
public:
    SubconHeld(db::Connection& connection, const QString& date) : connection_(connection)
    {
        db::DbSession session(connection.shared_from_this());
        QString error;
        const std::optional<std::vector<settlement::SubconYarnStock>> held = settlement::fnSubconYarnOn(session, date, QString(), &error);
        if (!held) throw db::DbError(("the subcontractors' yarn: " + error).toStdString());
        connection_.run(kDrop);
        connection_.run("CREATE TABLE #KNT_SUBCON_HELD (SUB_COM VARCHAR(20), COM_CODE VARCHAR(20), PO_NO VARCHAR(30), "
                        "YARN_CODE VARCHAR(20), SHIPPED_KG DECIMAL(14,2), GONE_KG DECIMAL(14,2), LEFT_KG DECIMAL(14,2))");
        // an insert that fails leaves no half-filled table behind: the destructor of an object
        // whose constructor throws does not run
        try {
            fill(*held);
        } catch (...) {
            dropQuietly();
            throw;
        }
    }
    ~SubconHeld() { dropQuietly(); }
    SubconHeld(const SubconHeld&) = delete;
    SubconHeld& operator=(const SubconHeld&) = delete;

    // The held rows under the floor rule's columns.
    static QString rows(const QString& date)
    {
        return heldRows("3",
                        QStringLiteral("SELECT SUB_COM AS FT_CODE, COM_CODE, PO_NO, '' AS WS_SERL, YARN_CODE, '' AS LOT_NO, SHIPPED_KG AS ISSUED_KG, "
                                       "0 AS BACK_KG, GONE_KG AS KNIT_KG, LEFT_KG AS STOCK_KG, 0 AS COUNT_KG, '' AS COUNT_DATE "
                                       "FROM #KNT_SUBCON_HELD"),
                        date);
    }

private:
    static constexpr const char* kDrop = "DROP TABLE IF EXISTS #KNT_SUBCON_HELD";

    void fill(const std::vector<settlement::SubconYarnStock>& held)
    {
        // a few hundred rows an insert, well within either backend's count of bound values
        constexpr std::size_t perInsert = 200;
        for (std::size_t from = 0; from < held.size(); from += perInsert) {
            QStringList rows;
            std::vector<db::Value> params;
            const auto text = [&](const QString& v) { params.emplace_back(v.toStdString()); };
            for (std::size_t i = from; i < std::min(held.size(), from + perInsert); ++i) {
                const settlement::SubconYarnStock& r = held[i];
                rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
                text(r.subcon), text(r.customer), text(r.po), text(r.yarn);
                text(r.shipped.text(2)), text((r.used + r.loss + r.writtenOff).text(2)), text(r.left.text(2));
            }
            connection_.run((QStringLiteral("INSERT INTO #KNT_SUBCON_HELD (SUB_COM, COM_CODE, PO_NO, YARN_CODE, SHIPPED_KG, GONE_KG, "
                                            "LEFT_KG) VALUES ")
                             + rows.join(QStringLiteral(", ")))
                                .toStdString(),
                            params);
        }
    }

    void dropQuietly() noexcept
    {
        try {
            connection_.run(kDrop);
        } catch (const db::DbError&) {
            // the session's own table goes with the session at the latest (inside a transaction
            // that failed, with its rollback)
        }
    }

    db::Connection& connection_;
};

// On the server these reads of a year of every machine's rolls are planned without two of its
// devices, for the read only: a memoized probe of the lines' index per roll (the cache keyed by the
// mill's collated texts, every roll a miss) takes twice the hashing of all the lines once, and the
// statement is costed above the compiling threshold, whose compiling (a third of a second) the
// read never wins back. Both settings return when the read is done (db/server_settings.h).
class ServerReadSettings : public db::ServerSettingsOff {
public:
    explicit ServerReadSettings(db::Connection& connection) : db::ServerSettingsOff(connection, {"enable_memoize", "jit"}) {}
};

// Scope "1" the mill's own places, "2" the subcontractors, anything else all.
void scopeCondition(data::SqlFilter& f, const std::string& scope)
{
    f.add(scope == "1", QStringLiteral("S.PLACE_GUBUN <> '3'"));
    f.add(scope == "2", QStringLiteral("S.PLACE_GUBUN = '3'"));
}

// The style conditions both sources share: work kind by the style "샘플", progress by IS_OVER.
void styleConditions(data::SqlFilter& f, const std::string& workKind, const std::string& progress)
{
    const QString kind = orders::fnWorkKindOnStyleSql(workKind, QStringLiteral("S"));
    f.add(!kind.isEmpty(), kind);
    if (progress == "1") f.add(true, QStringLiteral("COALESCE(S.IS_OVER, 'N') = 'N'"));
    else if (progress == "2") f.add(true, QStringLiteral("COALESCE(S.IS_OVER, 'N') <> 'N'"));
}

void yarnStock(db::ProcedureContext& ctx)
{
    const Arg a = positions(ctx);
    const QString date = QString::fromStdString(a(1));
    if (!data::fnIsStrictDate(date)) throw db::DbError("KNTQ0930_YARN_STOCK: the date is no date");
    const bool diff = a(22) == "DIFF";
    db::DbSession session(ctx.connection().shared_from_this());
    const production::FloorYarnStatement floor = production::fnFloorYarnSql(a(1), a(9));
    const QString warehouse =
        QStringLiteral("SELECT '1' AS PLACE_GUBUN, W.CG_CODE AS PLACE_CODE, W.COM_CODE, W.PO_NO, CAST(W.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
                       "W.YARN_CODE, W.LOT_NO, W.MAKE_COM AS IPGO_COM, W.BOX_CNT, W.YARN_KG, W.REAL_BOX, W.REAL_KG, W.STYLE_NO, W.IS_OVER, "
                       "W.DEPT_CODE, W.PART_CODE, W.CUST_TEAM, W.SALE_TEAM, W.BUY_CODE, W.DIV_CODE, W.YARN_NAME, W.YARN_GROUP_NAME, W.THICK, "
                       "W.YARN_GRADE, W.COLOR, 0 AS ISSUED_KG, 0 AS BACK_KG, 0 AS KNIT_KG, 0 AS COUNT_KG, '' AS COUNT_DATE FROM (")
        + yarn::fnStockDaySql(session, date) + QStringLiteral(") W");

    std::vector<db::Value> params = floor.params;
    std::optional<SubconHeld> held;
    if (a(2) != "1") held.emplace(ctx.connection(), date);
    const QString subcons = held ? QStringLiteral(" UNION ALL ") + SubconHeld::rows(date) : QString();
    data::SqlFilter f;
    scopeCondition(f, a(2));
    styleConditions(f, a(3), a(6));
    f.equal(QStringLiteral("S.COM_CODE"), a(4));
    f.equal(QStringLiteral("S.PO_NO"), a(5));
    f.add(!a(11).empty(), QStringLiteral("(S.PLACE_GUBUN <> '1' OR S.IPGO_COM = ?)"), {a(11)});
    f.equal(QStringLiteral("S.LOT_NO"), a(12));
    f.equal(QStringLiteral("S.YARN_GRADE"), a(13));
    f.equal(QStringLiteral("S.YARN_GROUP_NAME"), a(14));
    f.equal(QStringLiteral("S.THICK"), a(15));
    f.equal(QStringLiteral("S.COLOR"), a(16));
    f.equal(QStringLiteral("S.SALE_TEAM"), a(19));
    f.equal(QStringLiteral("S.BUY_CODE"), a(20));
    f.equal(QStringLiteral("S.DIV_CODE"), a(21));
    // a section narrows the floors; the warehouse stays whole
    f.add(!a(9).empty(), QStringLiteral("(S.PLACE_GUBUN <> '2' OR S.PLACE_CODE = ?)"), {a(9)});

    // 23, the counted reports' kind: "1" the count sheet (the count columns left to fill), "3" only
    // the keys whose count differs from the book, else the book beside the count
    const std::string job = a(23);
    const bool sheet = !diff || job == "1";
    const QString counts = !sheet ? QStringLiteral("S.REAL_BOX, S.REAL_KG, COALESCE(S.REAL_KG, 0) - S.YARN_KG AS DIFF_KG")
                                  : QStringLiteral("CAST(NULL AS DECIMAL(7,0)) AS REAL_BOX, CAST(NULL AS DECIMAL(12,2)) AS REAL_KG, "
                                                   "CAST(NULL AS DECIMAL(12,2)) AS DIFF_KG");
    if (diff && job == "3") f.add(true, QStringLiteral("COALESCE(S.REAL_KG, 0) <> S.YARN_KG"));
    // the order the report's groups need: per section (8 "2") or per sales team (8 "") first, the
    // yarn kind (17 "1") inside the customer
    QString order = QStringLiteral("S.COM_CODE, ");
    if (a(8) == "2") order = QStringLiteral("S.PLACE_GUBUN, S.PLACE_CODE, S.COM_CODE, ");
    else if (a(8).empty()) order = QStringLiteral("S.SALE_TEAM, S.COM_CODE, ");
    if (a(17) == "1") order += QStringLiteral("S.YARN_GROUP_NAME, S.THICK, ");
    const QString sql =
        QStringLiteral("SELECT S.PLACE_GUBUN, S.PLACE_CODE, COALESCE(F.FT_NAME, G.CG_NAME, K.SNAME, S.PLACE_CODE) AS PLACE_NAME, S.COM_CODE, "
                       "C.SNAME AS COM_NAME, S.PO_NO, S.STYLE_NO, S.WS_SERL, S.YARN_CODE, S.YARN_NAME, S.YARN_GRADE, S.YARN_GROUP_NAME, "
                       "S.THICK, S.COLOR, S.LOT_NO, S.IPGO_COM, S.SALE_TEAM, S.BOX_CNT, S.YARN_KG, ")
        + counts
        + QStringLiteral(", CASE WHEN S.PLACE_GUBUN = '1' THEN S.BOX_CNT ELSE 0 END AS WH_BOX, "
                         "CASE WHEN S.PLACE_GUBUN = '1' THEN S.YARN_KG ELSE 0 END AS WH_KG, "
                         "CASE WHEN S.PLACE_GUBUN = '2' THEN S.YARN_KG ELSE 0 END AS FLOOR_KG, "
                         "CASE WHEN S.PLACE_GUBUN = '3' THEN S.YARN_KG ELSE 0 END AS SUB_KG FROM (") + warehouse + QStringLiteral(" UNION ALL ") + floorRows(floor, date)
        + subcons
        + QStringLiteral(") S LEFT JOIN TSL15 C ON C.CODE = S.COM_CODE "
                         "LEFT JOIN MK_FACTORY F ON S.PLACE_GUBUN = '2' AND F.FT_CODE = S.PLACE_CODE "
                         "LEFT JOIN TSL15 K ON S.PLACE_GUBUN = '3' AND K.CODE = S.PLACE_CODE "
                         "LEFT JOIN MK_CHANGGO G ON S.PLACE_GUBUN = '1' AND G.CG_CODE = S.PLACE_CODE WHERE 1 = 1")
        + f.sql
        + QStringLiteral(" ORDER BY ") + order + QStringLiteral("S.STYLE_NO, S.PO_NO, S.YARN_CODE, S.LOT_NO, S.PLACE_GUBUN, S.PLACE_CODE");
    params.insert(params.end(), f.params.begin(), f.params.end());
    const ServerReadSettings settings(ctx.connection());
    std::vector<db::ResultSet> got = ctx.connection().run(sql.toStdString(), params);
    if (!got.empty()) ctx.addResult(std::move(got.back()));
}

void floorYarn(db::ProcedureContext& ctx)
{
    const Arg a = positions(ctx);
    const QString date = QString::fromStdString(a(1));
    if (!data::fnIsStrictDate(date)) throw db::DbError("KNTQ0930_FLOOR_YARN: the date is no date");
    const production::FloorYarnStatement floor = production::fnFloorYarnSql(a(1));
    std::vector<db::Value> params = floor.params;
    std::optional<SubconHeld> held;
    if (a(2) != "1") held.emplace(ctx.connection(), date);
    const QString subcons = held ? QStringLiteral(" UNION ALL ") + SubconHeld::rows(date) : QString();
    data::SqlFilter f;
    scopeCondition(f, a(2));
    styleConditions(f, a(3), a(7));
    f.equal(QStringLiteral("S.COM_CODE"), a(4));
    f.equal(QStringLiteral("S.PO_NO"), a(5));
    f.equal(QStringLiteral("S.SALE_TEAM"), a(11));
    f.equal(QStringLiteral("S.BUY_CODE"), a(12));
    f.equal(QStringLiteral("S.DIV_CODE"), a(13));
    f.equal(QStringLiteral("ISNULL(WS.TG_CODE, '')"), a(14));
    f.equal(QStringLiteral("S.DEPT_CODE"), a(16));
    f.equal(QStringLiteral("S.PART_CODE"), a(17));
    f.equal(QStringLiteral("S.CUST_TEAM"), a(18));
    const QString group = a(9) == "2" ? QStringLiteral("ISNULL(S.SALE_TEAM, '')")
                          : a(9) == "3" ? QStringLiteral("ISNULL(WS.TG_CODE, '')")
                                        : QStringLiteral("S.COM_CODE");
    const QString detail = QStringLiteral("SELECT ") + group
                        + QStringLiteral(" AS GROUP_KEY, S.PLACE_CODE AS FT_CODE, COALESCE(F.FT_NAME, K.SNAME) AS FT_NAME, S.COM_CODE, C.SNAME AS COM_NAME, "
                                         "ISNULL(S.DEPT_CODE, '') AS DEPT_CODE, ISNULL(S.PART_CODE, '') AS PART_CODE, "
                                         "ISNULL(S.CUST_TEAM, '') AS CUST_TEAM, S.PO_NO, S.STYLE_NO, S.WS_SERL, S.YARN_CODE, S.YARN_NAME, "
                                         "S.LOT_NO, S.ISSUED_KG, S.BACK_KG, S.KNIT_KG, S.YARN_KG AS STOCK_KG, S.COUNT_KG, S.COUNT_DATE, 1 AS LINE_NO FROM (")
                        + floorRows(floor, date) + subcons
                        + QStringLiteral(") S LEFT JOIN TSL15 C ON C.CODE = S.COM_CODE "
                                         "LEFT JOIN MK_FACTORY F ON S.PLACE_GUBUN = '2' AND F.FT_CODE = S.PLACE_CODE "
                                         "LEFT JOIN TSL15 K ON S.PLACE_GUBUN = '3' AND K.CODE = S.PLACE_CODE "
                                         "LEFT JOIN MK_WORKSHEET WS ON WS.COM_CODE = S.COM_CODE AND WS.PO_NO = S.PO_NO "
                                         "AND CAST(WS.WS_SERL AS VARCHAR(10)) = S.WS_SERL WHERE 1 = 1")
                        + f.sql;
    // 15, the level: 1 a line per customer, 2 to 5 a line per style (under its unit), else the
    // detail per section, worksheet, yarn and lot. With "세부" (8 empty) a unit's line gives way
    // to its detail lines (LINE_NO 1) in the unit's order, the report's unit footer summing them.
    const std::string level = a(15);
    const bool unitLevel = level == "1" || level == "2" || level == "3" || level == "4" || level == "5";
    QString sql;
    if (unitLevel && !a(8).empty()) {
        const QString keys = level == "1" ? QStringLiteral("D.GROUP_KEY, D.COM_CODE, D.COM_NAME")
                                          : QStringLiteral("D.GROUP_KEY, D.COM_CODE, D.COM_NAME, D.DEPT_CODE, D.PART_CODE, D.CUST_TEAM, "
                                                           "D.PO_NO, D.STYLE_NO");
        const QString blanks = level == "1" ? QStringLiteral("'' AS DEPT_CODE, '' AS PART_CODE, '' AS CUST_TEAM, '' AS PO_NO, '' AS STYLE_NO, ")
                                            : QString();
        sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", ") + blanks
              + QStringLiteral("'' AS FT_CODE, '' AS FT_NAME, '' AS WS_SERL, '' AS YARN_CODE, '' AS YARN_NAME, '' AS LOT_NO, "
                               "SUM(D.ISSUED_KG) AS ISSUED_KG, SUM(D.BACK_KG) AS BACK_KG, SUM(D.KNIT_KG) AS KNIT_KG, "
                               "SUM(D.STOCK_KG) AS STOCK_KG, SUM(D.COUNT_KG) AS COUNT_KG, MAX(D.COUNT_DATE) AS COUNT_DATE, 0 AS LINE_NO FROM (")
              + detail + QStringLiteral(") D GROUP BY ") + keys + QStringLiteral(" ORDER BY ") + keys;
    } else {
        const QString unitOrder = !unitLevel ? QString()
                                  : level == "1" ? QStringLiteral("S.COM_CODE, C.SNAME, ")
                                                 : QStringLiteral("S.COM_CODE, C.SNAME, ISNULL(S.DEPT_CODE, ''), ISNULL(S.PART_CODE, ''), "
                                                                  "ISNULL(S.CUST_TEAM, ''), S.PO_NO, S.STYLE_NO, ");
        sql = detail + QStringLiteral(" ORDER BY 1, ") + unitOrder
              + QStringLiteral("S.COM_CODE, S.STYLE_NO, S.PO_NO, S.WS_SERL, S.YARN_CODE, S.LOT_NO, S.PLACE_CODE");
    }
    params.insert(params.end(), f.params.begin(), f.params.end());
    const ServerReadSettings settings(ctx.connection());
    std::vector<db::ResultSet> got = ctx.connection().run(sql.toStdString(), params);
    if (!got.empty()) ctx.addResult(std::move(got.back()));
}

} // namespace

void sbRegisterFloorYarnReports(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_YARN_STOCK", yarnStock);
    registry.addProcedure("KNTQ0930_FLOOR_YARN", floorYarn);
}

} // namespace reports
