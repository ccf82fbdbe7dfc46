#include "fabric/defects/defect_sum.h"

#include <QStringList>

#include "db/connection.h"
#include "db/registry.h"
#include "fabric/area.h"
#include "fabric/defects/kept_defect_sums.h"
#include "fabric/defects/work_shifts.h"

namespace fabric {

const std::vector<DefectSumCause>& fnDefectSumCauses()
{
    // Grid order, the older causes folded in.
    static const std::vector<DefectSumCause> causes = {
        {"BF_OTHER", "A.BF_OTHER"},
        {"BY_IP", "A.BY_IP"},
        {"BP_YARN", "A.BP_YARN"},
        {"BF_FLO", "A.BF_FLO"},
        {"BF_ND", "A.BF_ND"},
        {"BF_HN", "A.BF_HN + A.BF_BG"},
        {"BF_ODP", "A.BF_ODP"},
        {"BF_CJ", "A.BF_CJ"},
        {"BF_YKD", "A.BY_IY + A.BY_YB + A.BF_YKD + A.BF_TGMURA + A.BF_TAPEMURA"},
        {"BY_SSTS", "A.BY_SSTS + A.BY_OTHER"},
        {"BY_MGG", "A.BY_MGG"},
        {"BY_SSBS", "A.BY_SSBS"},
        {"BY_SP", "A.BY_SP"},
        {"BP_OTHER", "A.BP_REPEAT + A.BP_CUT + A.BP_OTHER"},
        {"BP_OL", "A.BP_OL"},
        {"BP_MS", "A.BP_MS"},
    };
    return causes;
}

QString fnFoundDefectsSql(const QString& inspection)
{
    QStringList terms{inspection + QStringLiteral(".BAD_TOT")};
    for (const char* c : fnCountColumns()) terms << inspection + QLatin1Char('.') + QLatin1String(c);
    return terms.join(QStringLiteral(" + ")) + QStringLiteral(" <> 0");
}

namespace {

const QString kFabricName = QStringLiteral(
    "ISNULL(Y.YARN_GUBUN, ISNULL(Y1.YARN_GUBUN, '')) + ' ' + ISNULL(G.TFS_NAME, '') + "
    "CASE WHEN ISNULL(G.TFS_NAME, '') = '' THEN '' ELSE ' ' END + ISNULL(H.TF_NAME, '')");
const QString kFabricJoins = QStringLiteral(
    " LEFT OUTER JOIN MK_TEXTILE_FORMATION G ON G.TG_CODE = ISNULL(Y.TG_CODE, Y1.TG_CODE) "
    "AND G.TF_CODE = ISNULL(Y.TF_CODE, Y1.TF_CODE) AND G.TFS_CODE = ISNULL(Y.TFS_CODE, Y1.TFS_CODE)"
    " LEFT OUTER JOIN MK_FORMATION H ON H.TG_CODE = ISNULL(Y.TG_CODE, Y1.TG_CODE) "
    "AND H.TF_CODE = ISNULL(Y.TF_CODE, Y1.TF_CODE)");

// A grouping: its value, GROUP BY and ORDER BY over the joined rows, and the joins it adds.
// `orderJoins` and `orderColumns` are the part that depends on the knitting order alone (its
// customer, style, worksheet, machine); `rollJoins` depend on the inspected roll.
struct Grouping {
    QString value, groupBy, orderBy;
    QString orderJoins, rollJoins;
    QString orderColumns; // the order-level values as K's columns, when the value is one
};

Grouping groupingOf(int index, bool byOrder, bool server)
{
    // Written over the order's lookups (C, Z, Y, Y1, D, E, F) directly, or over K, the derived
    // table that holds them once per order.
    const auto k = [&](const char* direct, const char* viaK) { return QString::fromLatin1(byOrder ? viaK : direct); };
    switch (index) {
    case 1:
        return {k("A.SNAME", "K.SNAME"), k("A.SNAME", "K.SNAME"), QStringLiteral("1"),
                QStringLiteral(" LEFT OUTER JOIN TSL15 A ON C.COM_CODE = A.CODE"), {}, QStringLiteral(", A.SNAME")};
    case 2: return {k("Z.STYLE_NO", "K.STYLE_NO"), k("Z.STYLE_NO", "K.STYLE_NO"), QStringLiteral("1"), {}, {}, QStringLiteral(", Z.STYLE_NO")};
    case 3:
        return {k("D.TG_NAME", "K.TG_NAME"), k("D.TG_NAME, D.SORT_SEQ", "K.TG_NAME, K.SORT_SEQ"), k("D.SORT_SEQ", "K.SORT_SEQ"), {}, {},
                QStringLiteral(", D.TG_NAME, D.SORT_SEQ")};
    case 4: return {k("F.FT_NAME", "K.FT_NAME"), k("F.FT_NAME", "K.FT_NAME"), QStringLiteral("1"), {}, {}, QStringLiteral(", F.FT_NAME")};
    case 5: return {k("E.MACH_NAME", "K.MACH_NAME"), k("E.MACH_NAME", "K.MACH_NAME"), QStringLiteral("1"), {}, {}, QStringLiteral(", E.MACH_NAME")};
    case 6:
        return {QStringLiteral("H.EMP_KNAME"), QStringLiteral("H.EMP_KNAME"), QStringLiteral("H.EMP_KNAME"), {},
                QStringLiteral(" LEFT OUTER JOIN TCFUSER H ON B.MANAGER = H.EMP_CODE"), {}};
    case 7:
        return {QStringLiteral("I.IPT_NAME"), QStringLiteral("I.IPT_NAME"), QStringLiteral("1"), {},
                QStringLiteral(" LEFT OUTER JOIN MK_INSPECT I ON B.IPT_CODE = I.IPT_CODE"), {}};
    case 8:
        return {QStringLiteral("G.EMP_KNAME"), QStringLiteral("G.EMP_KNAME"), QStringLiteral("G.EMP_KNAME"), {},
                QStringLiteral(" LEFT OUTER JOIN TCFUSER G ON B.CHECKER = G.EMP_CODE"), {}};
    case 9:
        return {byOrder ? QStringLiteral("K.WS_NAME") : kFabricName, byOrder ? QStringLiteral("K.WS_NAME") : kFabricName, QStringLiteral("1"),
                kFabricJoins, {}, QStringLiteral(", ") + kFabricName + QStringLiteral(" AS WS_NAME")};
    case 10:
        return {QStringLiteral("B.ROLL_NUM"), k("B.ROLL_NUM, E.MACH_NAME, B.ROLL_NOTE", "B.ROLL_NUM, K.MACH_NAME, B.ROLL_NOTE"),
                k("E.MACH_NAME, B.ROLL_NUM, B.ROLL_NOTE", "K.MACH_NAME, B.ROLL_NUM, B.ROLL_NOTE"), {}, {}, QStringLiteral(", E.MACH_NAME")};
    default:
        // A check date is "YYYY/MM/DD", whose bytes sort as the dates do: grouped by its bytes, a
        // server sorts the period's inspections by memcmp instead of by the KNT collation (a
        // year of regular work by check date on PostgreSQL 1.7 s -> 1.1 s). SQLite reads the
        // period in the order of its date index, which is the KNT collation's: grouped by that,
        // it needs no sort at all.
        if (!server) return {QStringLiteral("B.CHECK_DATE"), QStringLiteral("B.CHECK_DATE"), QStringLiteral("1"), {}, {}, {}};
        return {QStringLiteral("B.CHECK_DATE COLLATE BINARY"), QStringLiteral("B.CHECK_DATE COLLATE BINARY"), QStringLiteral("1"), {}, {}, {}};
    }
}

// The order's lookups, as the statement joins them to the order C (MK_DAY_ORDER): its worksheet,
// its sample request and the worksheet's fabric group.
const QString kWorksheetJoin = QStringLiteral("LEFT OUTER JOIN MK_WORKSHEET Y ON C.COM_CODE = Y.COM_CODE AND C.PO_NO = Y.PO_NO AND C.WS_SERL = Y.WS_SERL");
const QString kSampleJoin = QStringLiteral("LEFT OUTER JOIN SMP_REQ Y1 ON C.SMP_NO = Y1.SMP_NO AND C.BODY_GUBUN = Y1.BODY_GUBUN AND C.WS_SERL = Y1.SERL");
const QString kGroupJoin = QStringLiteral("LEFT OUTER JOIN MK_TEXTILE_GROUP D ON Y.TG_CODE = D.TG_CODE");

// How an inspection meets its roll by roll number. On a server, through the rolls' normal-form
// key (IX_MK_DAYMAKE_ROLL_KEY, which only the server holds): the same rolls as the case-blind
// equality of the two keys, but a byte comparison on an index, where the server would hash or
// probe each of a year's inspections under its case-blind ICU collation. On SQLite the KNT
// collation compares the keys cheaply through the rolls' primary key.
QString defectRollKeyJoin(bool server)
{
    return server ? QStringLiteral("UPPER(RTRIM(B.ROLL_NUM)) COLLATE BINARY = UPPER(RTRIM(A.ROLL_NUM)) COLLATE BINARY")
                  : QStringLiteral("A.ROLL_NUM = B.ROLL_NUM");
}

} // namespace

// Two forms of one query. Both sum the inspections of the period (one inner row per inspection:
// an inspection is keyed by its roll and date and meets at most the one production row of its
// roll number, so that aggregate needs no grouping) and group them by the chosen key.
//
// With both scopes ('') every inspection counts, those without a production row or order too,
// so the period's inspections drive the statement and each is joined to its order and the
// order's names.
//
// With one scope the style must be the sample style or not, which an inspection without an order
// cannot meet: the production row, the order and its style are then inner joins, and everything
// that depends on the order alone (its style, worksheet, fabric group, machine, department,
// customer and fabric names, and the conditions on them) is looked up once per order in the
// derived table K instead of once per inspection. K is grouped by all its columns (its rows are
// one per order key anyway) so that SQLite keeps it a table of its own and reads the period's
// inspections of each order by the inspections' order index, rather than looking up the order
// and style of each inspection of the period: at the mill's volume a year's million inspections
// met those two indexes each, most of them for sample orders the scope then threw away. Summing
// the inspections per order line first and joining the names to the sums was slower (SQLite
// sorts the million rows by the key).
QString fnDefectSumSql(const DefectSumConditions& c, bool server, std::vector<db::Value>* params)
{
    params->clear();
    std::vector<db::Value> innerParams, orderParams, outerParams;
    const auto bind = [](std::vector<db::Value>& to, const QString& value) { to.emplace_back(value.trimmed().toStdString()); };
    const bool byRoll = c.grouping == 10;
    const QString scope = c.scope.trimmed();
    // A server plans the join per inspection well (in parallel, hashing the lookups); what costs
    // it is sorting the inspections by a grouping value, which for the fabric name is a text
    // built per inspection: that grouping alone it reads per order.
    const bool byOrder = (scope == QLatin1String("1") || scope == QLatin1String("2")) && (!server || c.grouping == 9);
    // Every grouping but the roll's reads the sums kept per line and day
    // (kept_defect_sums.h) in place of the inspections, one row for each line, day, checker, room,
    // manager and whether the inspection met its roll or found anything: what the conditions and
    // groupings ask of an inspection. Their kilograms are hundredths.
    const bool kept = !byRoll && !c.fromInspections;
    const QString kg = kept ? QStringLiteral(" / 100.0") : QString();
    // What the shifts and "불량건만" ask, of the sums or of an inspection and its roll.
    QString checker, checkDate, rollShiftOf, found;
    QStringList inner;
    if (kept) {
        // The production key as the per-inspection rows give it: the roll's (none when the
        // inspection met no roll). With one scope only lines that met their roll are read, by
        // the sums' key.
        // The CASE of a text names its collation: SQLite compares a derived table's column that is
        // an expression byte by byte, so a roll whose key the floor wrote in another case or with
        // trailing blanks would miss its order and machine.
        const auto ofRoll = [&](const char* column) {
            const QString collation = QByteArray(column) == "ORD_SERL" ? QString() : QStringLiteral(" COLLATE KNT");
            return byOrder ? QStringLiteral("S.%1").arg(QLatin1String(column))
                           : QStringLiteral("CASE WHEN S.HAS_ROLL = 1 THEN S.%1 END%2 AS %1").arg(QLatin1String(column), collation);
        };
        QString columns = QStringLiteral("SELECT S.CHECK_DATE, ") + ofRoll("JOB_DATE") + QStringLiteral(", ") + ofRoll("MACH_CODE") + QStringLiteral(", ") + ofRoll("ORD_SERL")
            + QStringLiteral(", ") + ofRoll("DAY_GUBUN")
            + QStringLiteral(", S.CHECKER, S.MANAGER, S.IPT_CODE, S.WEIGHT, CASE WHEN S.HAS_ROLL = 1 THEN S.CHECKS ELSE 0 END AS ROLL_CNT");
        for (const DefectSumCause& d : fnDefectSumCauses()) columns += QStringLiteral(", S.%1").arg(QLatin1String(d.name));
        columns += QStringLiteral(", S.BAD_TOT");
        for (const char* n : fnCountColumns()) columns += QStringLiteral(", S.%1").arg(QLatin1String(n));
        inner << columns + QStringLiteral(", '' AS ROLL_NOTE");
        inner << QStringLiteral("FROM MK_CHECK_SUM S");
        inner << QStringLiteral("WHERE S.CHECK_DATE BETWEEN ? AND ?");
        if (byOrder) inner << QStringLiteral("  AND S.HAS_ROLL = 1");
        checker = QStringLiteral("S.CHECKER");
        checkDate = QStringLiteral("S.CHECK_DATE");
        rollShiftOf = QStringLiteral("CASE WHEN S.HAS_ROLL = 1 THEN S.DAY_GUBUN ELSE 'D' END");
        found = QStringLiteral("S.HAS_BAD = 1");
    } else {
        // With one scope only an inspection that met its production row can meet an order (the order
        // is joined on the production row's key), so the production row is an inner join and the
        // inspection's own copy of that key, which its index covers, leads to the order.
        const QString side = byOrder ? QStringLiteral("A") : QStringLiteral("B");
        // The codes keep the KNT collation through ISNULL (SQLite compares a derived column that is
        // an expression byte by byte), so a code chosen meets one the floor wrote in another case.
        inner << QStringLiteral("SELECT A.CHECK_DATE, A.JOB_DATE, %1.MACH_CODE, %1.ORD_SERL, %1.DAY_GUBUN, ISNULL(A.CHECKER, '') COLLATE KNT AS CHECKER, ").arg(side) + QStringLiteral(
                                "A.ROLL_NUM, ISNULL(B.MANAGER, '') COLLATE KNT AS MANAGER, ISNULL(A.IPT_CODE, '') COLLATE KNT AS IPT_CODE, "
                                "B.WEIGHT AS WEIGHT, CASE WHEN B.ROLL_NUM IS NULL THEN 0 ELSE 1 END AS ROLL_CNT");
        QString sums;
        for (const DefectSumCause& d : fnDefectSumCauses()) {
            // Each column on its own: an empty older column counts 0 without emptying the rest.
            QStringList terms;
            for (const QString& column : QString::fromLatin1(d.sum).split(QStringLiteral(" + ")))
                terms << QStringLiteral("ISNULL(%1, 0)").arg(column);
            sums += QStringLiteral(", %1 AS %2").arg(terms.join(QStringLiteral(" + ")), QLatin1String(d.name));
        }
        sums += QStringLiteral(", ISNULL(A.BAD_TOT, 0) AS BAD_TOT");
        for (const char* n : fnCountColumns()) sums += QStringLiteral(", ISNULL(A.%1, 0) AS %1").arg(QLatin1String(n));
        inner << sums + (byRoll ? QStringLiteral(", ISNULL(A.ROLL_NOTE, '') AS ROLL_NOTE") : QStringLiteral(", '' AS ROLL_NOTE"));
        inner << QStringLiteral("FROM MK_CHECK A %1 JOIN MK_DAYMAKE B ON").arg(byOrder ? QStringLiteral("INNER") : QStringLiteral("LEFT OUTER")) + QStringLiteral(" A.JOB_DATE = B.JOB_DATE AND A.MACH_CODE = B.MACH_CODE "
                                "AND A.ORD_SERL = B.ORD_SERL AND A.DAY_GUBUN = B.DAY_GUBUN AND A.LOT_NO = B.LOT_NO AND ") + defectRollKeyJoin(server);
        inner << QStringLiteral("WHERE A.CHECK_DATE BETWEEN ? AND ?");
        checker = QStringLiteral("A.CHECKER");
        checkDate = QStringLiteral("A.CHECK_DATE");
        rollShiftOf = QStringLiteral("ISNULL(B.DAY_GUBUN, 'D')");
        found = fnFoundDefectsSql(QStringLiteral("A"));
    }
    bind(innerParams, c.from);
    bind(innerParams, c.to);
    const QString checkerShift = c.checkerShift.trimmed(), rollShift = c.rollShift.trimmed();
    if (!checkerShift.isEmpty()) {
        inner << QStringLiteral("  AND ") + fnShiftOfSql(checker, checkDate) + QStringLiteral(" = ?");
        bind(innerParams, checkerShift);
    }
    if (!rollShift.isEmpty()) {
        inner << QStringLiteral("  AND %1 = ?").arg(rollShiftOf);
        bind(innerParams, rollShift);
    }
    if (c.badOnly) inner << QStringLiteral("  AND ") + found;

    const Grouping g = groupingOf(c.grouping, byOrder, server);
    QString outer = g.value + QStringLiteral(" AS GRP_NAME, '' AS JOB_DATE1, '' AS MACH_CODE, 0 AS ORD_SERL, '' AS DAY_GUBUN, "
                                             "ISNULL(SUM(B.ROLL_CNT), 0) AS ROLL_CNT, ISNULL(SUM(B.WEIGHT), 0)") + kg + QStringLiteral(" AS WEIGHT, "
                                             "ISNULL(SUM(B.BAD_TOT), 0)") + kg + QStringLiteral(" AS BAD_TOT, "
                                             "CASE WHEN ISNULL(SUM(B.WEIGHT), 0) <> 0 THEN ISNULL(SUM(B.BAD_TOT), 0) * 100.0 / SUM(B.WEIGHT) "
                                             "ELSE 0 END AS BAD_RATE");
    for (const DefectSumCause& d : fnDefectSumCauses()) outer += QStringLiteral(", ISNULL(SUM(B.%1), 0)%2 AS %1").arg(QLatin1String(d.name), kg);
    for (const char* n : fnCountColumns()) outer += QStringLiteral(", ISNULL(SUM(B.%1), 0) AS %1").arg(QLatin1String(n));
    outer += byRoll ? QStringLiteral(", B.ROLL_NOTE AS ROLL_NOTE") : QStringLiteral(", '' AS ROLL_NOTE");

    // The conditions on the order (into K, or after the joins) and on the inspection.
    QStringList orderWhere, rollWhere;
    const auto equal = [&](QStringList& where, std::vector<db::Value>& to, const char* column, const QString& value) {
        if (value.trimmed().isEmpty()) return;
        where << QStringLiteral("  AND %1 = ?").arg(QLatin1String(column));
        bind(to, value);
    };
    if (scope == QLatin1String("1")) orderWhere << QStringLiteral("  AND Z.STYLE_NO <> N'샘플'");
    if (scope == QLatin1String("2")) orderWhere << QStringLiteral("  AND Z.STYLE_NO = N'샘플'");

    // The codes chosen, in the order of the statement's conditions; those on the order go into K.
    const struct {
        const char* column;
        const QString& value;
        bool ofOrder;
    } codes[] = {{"B.CHECKER", c.checker, false}, {"B.IPT_CODE", c.iptCode, false}, {"C.COM_CODE", c.customer, true},
                 {"C.PO_NO", c.poNo, true},         {"B.MANAGER", c.manager, false},   {"E.FT_CODE", c.ftCode, true},
                 {"B.MACH_CODE", c.machCode, false}, {"Y.TG_CODE", c.tgCode, true}};
    for (const auto& code : codes) {
        if (byOrder && code.ofOrder) equal(orderWhere, orderParams, code.column, code.value);
        else equal(rollWhere, outerParams, code.column, code.value);
    }

    QStringList sql;
    sql << QStringLiteral("SELECT ") + outer;
    if (byOrder) {
        sql << QStringLiteral("FROM (SELECT C.ORDER_DATE, C.MACH_CODE, C.ORD_SERL, C.DAY_GUBUN") + g.orderColumns;
        sql << QStringLiteral("FROM MK_DAY_ORDER C INNER JOIN MK_JSTYLE Z ON C.COM_CODE = Z.COM_CODE AND C.PO_NO = Z.PO_NO");
        sql << kWorksheetJoin << kSampleJoin << kGroupJoin;
        sql << QStringLiteral("LEFT OUTER JOIN MK_MACHINE E ON C.MACH_CODE = E.MACH_CODE");
        sql << QStringLiteral("LEFT OUTER JOIN MK_FACTORY F ON E.FT_CODE = F.FT_CODE") + g.orderJoins;
        sql << QStringLiteral("WHERE 1 = 1") << orderWhere;
        sql << QStringLiteral("GROUP BY C.ORDER_DATE, C.MACH_CODE, C.ORD_SERL, C.DAY_GUBUN") + QString(g.orderColumns).remove(QStringLiteral(" AS WS_NAME"));
        sql << QStringLiteral(") K");
        sql << QStringLiteral("INNER JOIN (") + inner.join(QStringLiteral("\r\n")) + QStringLiteral(") B");
        sql << QStringLiteral("ON B.JOB_DATE = K.ORDER_DATE AND B.MACH_CODE = K.MACH_CODE AND B.ORD_SERL = K.ORD_SERL AND B.DAY_GUBUN = K.DAY_GUBUN") + g.rollJoins;
        params->insert(params->end(), orderParams.begin(), orderParams.end());
        params->insert(params->end(), innerParams.begin(), innerParams.end());
    } else {
        sql << QStringLiteral("FROM (") + inner.join(QStringLiteral("\r\n")) + QStringLiteral(") B");
        // The order and each of its lookups only where the grouping or a condition reads it: each
        // is joined by its table's key, so it neither adds nor drops an inspection, and on SQLite
        // a year's sums met the six tables for nothing (both scopes by check date, a year:
        // 1,068 -> 399 ms; by customer, which reads the order and its customer alone,
        // 1,100 -> 840 ms).
        const int k = c.grouping;
        const bool style = !orderWhere.isEmpty() || k == 2;
        const bool worksheet = !c.tgCode.trimmed().isEmpty() || k == 3 || k == 9;
        const bool machine = !c.ftCode.trimmed().isEmpty() || k == 4 || k == 5 || k == 10;
        const bool order = style || worksheet || k == 9 || !c.customer.trimmed().isEmpty() || !c.poNo.trimmed().isEmpty() || k == 1;
        if (order)
            sql << QStringLiteral("LEFT OUTER JOIN MK_DAY_ORDER C ON B.JOB_DATE = C.ORDER_DATE AND B.MACH_CODE = C.MACH_CODE "
                                  "AND B.ORD_SERL = C.ORD_SERL AND B.DAY_GUBUN = C.DAY_GUBUN");
        if (style) sql << QStringLiteral("LEFT OUTER JOIN MK_JSTYLE Z ON C.COM_CODE = Z.COM_CODE AND C.PO_NO = Z.PO_NO");
        if (worksheet) sql << kWorksheetJoin;
        if (k == 9) sql << kSampleJoin;
        if (k == 3) sql << kGroupJoin;
        if (machine) sql << QStringLiteral("LEFT OUTER JOIN MK_MACHINE E ON B.MACH_CODE = E.MACH_CODE");
        if (k == 4) sql << QStringLiteral("LEFT OUTER JOIN MK_FACTORY F ON E.FT_CODE = F.FT_CODE");
        if (!g.orderJoins.isEmpty()) sql << g.orderJoins.trimmed();
        if (!g.rollJoins.isEmpty()) sql << g.rollJoins;
        params->insert(params->end(), innerParams.begin(), innerParams.end());
    }
    sql << QStringLiteral("WHERE 1 = 1");
    if (!byOrder) sql << orderWhere;
    sql << rollWhere;
    params->insert(params->end(), outerParams.begin(), outerParams.end());
    sql << QStringLiteral("GROUP BY ") + g.groupBy;
    sql << QStringLiteral("ORDER BY ") + g.orderBy;
    return sql.join(QStringLiteral("\r\n"));
}

namespace {

// What a read of the statement reads: the sums kept per line and day, or the inspections one by
// one; with one scope or both.
enum class DefectRead { OneScope, BothScopesSums, BothScopesInspections };

std::vector<db::ServerSettings::Setting> readSettings(DefectRead read)
{
    // The server guesses the inspections met with their rolls at a handful (it multiplies the
    // chances of the six key columns), so it gathers all of them and sorts them by the grouping
    // in one process, on disk past its memory for sorts; without sorts it hashes them into their
    // groups instead, and sorts only the groups. Compiling the statement costs it more than it
    // saves at this size.
    std::vector<db::ServerSettings::Setting> out{{"min_parallel_table_scan_size", "0"},
                                                 {"max_parallel_workers_per_gather", read == DefectRead::BothScopesInspections ? "6" : "4"},
                                                 {"jit", "off"},
                                                 {"work_mem", "64MB"}};
    // With both scopes every line of the sums meets its order by hash as its rows are read, and
    // the server groups them on its workers, each handing on its few groups in order: that order
    // is a sort of a few rows per worker, and with sorts off the server kept the whole read in
    // one process and sorted all of a year's lines by the grouping value on disk (by customer
    // 1.0 s -> 0.2 s with sorts left on).
    if (read != DefectRead::BothScopesSums) out.push_back({"enable_sort", "off"});
    if (read == DefectRead::BothScopesInspections) out.push_back({"enable_hashjoin", "off"});
    return out;
}

DefectRead readOf(const DefectSumConditions& c)
{
    if (!c.scope.trimmed().isEmpty()) return DefectRead::OneScope;
    return c.grouping == 10 || c.fromInspections ? DefectRead::BothScopesInspections : DefectRead::BothScopesSums;
}

} // namespace

DefectSumReadSettings::DefectSumReadSettings(db::Connection& connection) : db::ServerSettings(connection, readSettings(DefectRead::OneScope)) {}

DefectSumReadSettings::DefectSumReadSettings(db::Connection& connection, const DefectSumConditions& c)
    : db::ServerSettings(connection, readSettings(readOf(c)))
{
}

DefectSumConditions fnDefectSumFromParameters(const std::vector<QString>& values)
{
    const auto at = [&](std::size_t i) { return i < values.size() ? values[i].trimmed() : QString(); };
    DefectSumConditions c;
    c.from = at(0);
    c.to = at(1);
    c.scope = at(2);
    c.customer = at(3);
    c.poNo = at(4);
    c.tgCode = at(5);
    c.ftCode = at(6);
    c.machCode = at(7);
    c.manager = at(8);
    c.iptCode = at(9);
    c.checker = at(10);
    bool ok = false;
    const int grouping = at(11).toInt(&ok);
    c.grouping = ok && grouping >= 0 && grouping <= 10 ? grouping : -1;
    c.badOnly = at(12) == QLatin1String("1");
    c.checkerShift = at(13);
    c.rollShift = at(14);
    return c;
}

QString fnDefectPeriodText(const QString& from, const QString& to)
{
    const auto spelled = [](const QString& d) {
        return d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일");
    };
    if (to == from) return QStringLiteral("기준일 : ") + spelled(from);
    return QStringLiteral("기준일 : ") + spelled(from) + QStringLiteral(" ~ ") + spelled(to);
}

void registerDefectReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ0510_NEW", [](db::ProcedureContext& ctx) {
        std::vector<QString> values;
        for (std::size_t i = 0; i < 15; ++i) values.push_back(QString::fromStdString(ctx.arg(i)));
        std::vector<db::Value> params;
        const DefectSumConditions c = fnDefectSumFromParameters(values);
        const QString sql = fnDefectSumSql(c, ctx.connection().isServer(), &params);
        const DefectSumReadSettings settings(ctx.connection(), c);
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
}

} // namespace fabric
