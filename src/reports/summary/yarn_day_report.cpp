#include "reports/summary/yarn_day_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/summary/summary_sources.h"
#include "yarn/period_moves.h"
#include "yarn/sql_filter.h"

namespace reports {

namespace {

std::string text(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

const std::pair<const char*, const char*> kYarnDayColumns[] = {
    {"F.WS_SERL", "WS_SERL"},
    {"F.YARN_CODE", "YARN_CODE"},
    {"ISNULL(Y.YARN_NAME, '')", "YARN_NAME"},
    {"F.LOT_NO", "LOT_NO"},
    {"ISNULL(F.IPGO_COM, '')", "IPGO_COM"},
    {"ISNULL(SU.SNAME, '')", "IPGO_NAME"},
    {"F.CG_CODE", "CG_CODE"},
    {"ISNULL(F.MACH_CODE, '')", "PLACE"},
    // the machine and the department it stands in
    {"ISNULL(MC.MACH_NAME, '') + CASE WHEN FT.FT_NAME IS NULL THEN '' ELSE ' ' + RTRIM(FT.FT_NAME) END", "PLACE_NAME"},
};

} // namespace

QString fnYarnDaySql(const QStringList& values, std::vector<db::Value>* params)
{
    const std::string kind = text(values, 0), from = text(values, 1), to = text(values, 2);
    const SummaryConditions c = fnSummaryConditions(values, 3);
    const std::string warehouse = text(values, 15), place = text(values, 16);
    yarn::YarnMoveSide side;
    const char* logKind;
    if (kind == "R") side = yarn::YarnMoveSide::Receipt, logKind = yarn::kMoveReceipt;
    else if (kind == "I") side = yarn::YarnMoveSide::Issue, logKind = yarn::kMoveIssue;
    else return {};
    // the work kind and the warehouse narrow each document part as it is read
    QString narrow = fnSummaryWorkKindSql(c.workKind, QStringLiteral("A.SMP_NO"));
    if (!warehouse.empty()) narrow += QStringLiteral(" AND B.CG_CODE = ?");
    params->clear();
    for (int p = 0; p < yarn::fnYarnMovesParts(side); ++p) {
        params->insert(params->end(), {from, to});
        if (!warehouse.empty()) params->emplace_back(warehouse);
    }
    yarn::SqlFilter f;
    f.add(true, QStringLiteral("F.KIND = ?"), {std::string(logKind)});
    f.add(c.scope == "2", QStringLiteral("1 = 0"));
    sbSummaryScopeFilter(f, c);
    f.equal(QStringLiteral("F.MACH_CODE"), place);
    params->insert(params->end(), f.params.begin(), f.params.end());
    const QString kindText = QStringLiteral("'") + QString::fromStdString(kind) + QStringLiteral("'");
    // the line's own columns after the scope: worksheet, yarn, lot, supplier, warehouse, machine
    QStringList own, ownGroup;
    for (const auto& [expr, name] : kYarnDayColumns) {
        own << QLatin1String(expr) + QStringLiteral(" AS ") + QLatin1String(name);
        ownGroup << QLatin1String(expr);
    }
    return QStringLiteral("SELECT ") + kindText + QStringLiteral(" AS KIND, F.MOVE_DATE, ") + fnSummaryScopeColumns() + QStringLiteral(", ")
        + own.join(QStringLiteral(", ")) + QStringLiteral(", SUM(F.BOX_CNT) AS BOX_CNT, SUM(F.YARN_KG) AS YARN_KG FROM (")
        + yarn::fnYarnMovesSql(side, narrow) + QStringLiteral(") F") + fnSummaryScopeJoins()
        + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = F.YARN_CODE LEFT JOIN TSL15 SU ON SU.CODE = F.IPGO_COM"
                         " LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = F.MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE WHERE 1 = 1")
        + f.sql + QStringLiteral(" GROUP BY F.MOVE_DATE, ") + fnSummaryScopeGroupBy() + QStringLiteral(", ") + ownGroup.join(QStringLiteral(", "));
}

QString fnYarnDayReportSql(const QString& kind, const QStringList& positions, std::vector<db::Value>* params)
{
    const auto at = [&](int n) { return text(positions, n - 1); };
    // the 17 values of the base date: the conditions in the rows' order
    const QStringList values = {kind,          positions.value(0), positions.value(0), positions.value(1),  positions.value(2),
                                positions.value(3), positions.value(4), positions.value(6), positions.value(10), positions.value(11),
                                positions.value(12), positions.value(13), positions.value(15), positions.value(16), positions.value(17),
                                QString(),     QString()};
    const QString rows = fnYarnDaySql(values, params);
    if (rows.isEmpty()) return {};
    const std::string level = at(15);
    // the unit of a line by the level
    QString lineCode = QStringLiteral("D.PO_NO"), lineName = QStringLiteral("D.STYLE_NO");
    if (level == "1") lineCode = QStringLiteral("D.COM_CODE"), lineName = QStringLiteral("D.SNAME");
    else if (level == "2") lineCode = QStringLiteral("D.DEPT_CODE"), lineName = QStringLiteral("D.DEPT_NAME");
    else if (level == "3") lineCode = QStringLiteral("D.PART_CODE"), lineName = QStringLiteral("D.PART_NAME");
    else if (level == "4") lineCode = QStringLiteral("D.TEAM_CODE"), lineName = QStringLiteral("D.TEAM_NAME");
    // the group around the lines: none for the customers' lines, else the customer, or at the
    // styles' detail the sales team or item class by the grouping
    QString groupCode = QStringLiteral("D.COM_CODE"), groupName = QStringLiteral("D.SNAME");
    const bool styleByStyle = level != "1" && level != "2" && level != "3" && level != "4" && level != "5";
    if (level == "1") groupCode = groupName = QStringLiteral("''");
    else if (styleByStyle && at(9) == "2") groupCode = QStringLiteral("D.SALE_TEAM"), groupName = QStringLiteral("D.SALE_TEAM_NAME");
    else if (styleByStyle && at(9) == "3") groupCode = QStringLiteral("D.TG_CODE"), groupName = QStringLiteral("D.TG_NAME");
    const QString sale = at(10).empty() ? QStringLiteral("D.SALE_TEAM_NAME") : QStringLiteral("''");
    const bool detail = at(8).empty();
    const QString other = kind == QLatin1String("R") ? QStringLiteral("D.IPGO_NAME") : QStringLiteral("D.PLACE_NAME");
    const QStringList keys = {sale, groupCode, groupName, lineCode, lineName};
    QStringList detailKeys = {QStringLiteral("D.YARN_CODE"), QStringLiteral("D.YARN_NAME"), QStringLiteral("D.LOT_NO"), other};
    QStringList columns = {sale + QStringLiteral(" AS SALE_GROUP"), groupCode + QStringLiteral(" AS GROUP_CODE"), groupName + QStringLiteral(" AS GROUP_NAME"),
                           lineCode + QStringLiteral(" AS LINE_CODE"), lineName + QStringLiteral(" AS LINE_NAME")};
    const char* names[] = {"YARN_CODE", "YARN_NAME", "LOT_NO", "OTHER_NAME"};
    for (int i = 0; i < 4; ++i) columns << (detail ? detailKeys[i] : QStringLiteral("''")) + QStringLiteral(" AS ") + QLatin1String(names[i]);
    // a constant key groups nothing (and the server refuses it in GROUP BY and ORDER BY)
    QStringList groupBy;
    for (const QString& k : keys)
        if (k != QLatin1String("''")) groupBy << k;
    if (detail) groupBy << detailKeys;
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", SUM(D.BOX_CNT) AS BOX_CNT, SUM(D.YARN_KG) AS YARN_KG FROM (")
        + rows + QStringLiteral(") D GROUP BY ") + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
}

void sbRegisterYarnDayReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ08_YARN_DAY", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 17; ++i) values << QString::fromStdString(ctx.arg(i));
        std::vector<db::Value> params;
        QString sql = fnYarnDaySql(values, &params);
        if (sql.isEmpty()) throw db::DbError("KNTQ08_YARN_DAY: no such kind of move");
        sql += QStringLiteral(" ORDER BY F.MOVE_DATE, F.COM_CODE, F.PO_NO, F.WS_SERL, F.YARN_CODE, F.LOT_NO");
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
    registry.addProcedure("KNTQ08C4_YARN_DAY", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 18; ++i) positions << QString::fromStdString(ctx.arg(i));
        std::vector<db::Value> params;
        const QString sql = fnYarnDayReportSql(QString::fromStdString(ctx.arg(0)).trimmed(), positions, &params);
        if (sql.isEmpty()) throw db::DbError("KNTQ08C4_YARN_DAY: no such kind of move");
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
}

} // namespace reports
