/*
 * Writes and runs the SELECT statements of the daily yarn reports. Everything rests on
 * fnYarnDaySql, which turns 17 values into grouped rows of one kind of move; the two report
 * builders map their own button positions onto those values, wrap the rows as derived table D and
 * group them again into lines. Values are bound by position, so each builder must collect them in
 * the order their placeholders stand in the finished text. The registered procedures read the
 * arguments, call a builder and hand on what the connection returns.
 */
#include "reports/summary/yarn_day_report.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/summary/summary_sources.h"
#include "yarn/period_moves.h"

namespace reports {

namespace {

// A position past the end of the list reads as an empty text, the same as one left blank.
std::string text(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

// Each expression goes into both the select list and the grouping, so a new entry also splits the
// rows by its value. The aliases Y, SU, MC and FT come from the joins in yarnDayText.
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
    {"ISNULL(MC.FT_CODE, '')", "FT_CODE"},
    {"ISNULL(RTRIM(FT.FT_NAME), '')", "FT_NAME"},
};

// A kind of the source: the box logs' kind of the moves it reads, and whether its figures are taken
// as the in-log stores them, negative (a return to the supplier).
struct YarnDayKind {
    const char* kind;
    const char* logKind;
    // When true, fnYarnDaySql sums 0 minus the figure: a move of 5 boxes counts as -5, so adding
    // up several kinds gives their net.
    bool negative;
};
const YarnDayKind kYarnDayKinds[] = {
    {"R", yarn::kMoveReceipt, false},    {"B", yarn::kMoveSupplierReturn, true}, {"I", yarn::kMoveIssue, false},
    {"F", yarn::kMoveFloorReturn, false}, {"S", yarn::kMoveRereceipt, false},
};

// The parts of the rows' statement that no value changes, made once: the columns after KIND, the
// joins after the moves, the grouping, and the procedure's order. The grouping starts with the
// order's keys and the order then takes the grouping's every key: ordered as grouped, the rows
// need no second sort.
struct YarnDayText {
    QString columns, joins, groupBy, orderBy;
};
// Built on the first call and kept for the life of the program, so the reference stays valid. It
// depends on no argument; whatever varies with a call belongs in fnYarnDaySql.
const YarnDayText& yarnDayText()
{
    static const YarnDayText text = [] {
        QStringList own, ownKeys, keys = {"F.MOVE_DATE", "F.COM_CODE", "F.PO_NO", "F.WS_SERL", "F.YARN_CODE", "F.LOT_NO"};
        for (const auto& [expr, name] : kYarnDayColumns) {
            own << QLatin1String(expr) + QStringLiteral(" AS ") + QLatin1String(name);
            ownKeys << QLatin1String(expr);
        }
        // The scope keys repeat F.COM_CODE and F.PO_NO, and the own keys repeat F.WS_SERL,
        // F.YARN_CODE and F.LOT_NO. Skipping them leaves 6 + 12 + 8 = 26 keys; SQL Server refuses
        // a column named twice in ORDER BY. The comparison is by exact text, so an expression must
        // be spelled the same way in both places to be recognised.
        for (const QString& k : fnSummaryScopeKeys() + ownKeys)
            if (!keys.contains(k)) keys << k;
        const QString all = keys.join(QStringLiteral(", "));
        // The joins end in WHERE 1 = 1 so that a filter starting with AND can follow directly. The
        // order is kept apart from the grouping because the statement is also read as a derived
        // table, where SQL Server does not take a plain ORDER BY.
        return YarnDayText{
            QStringLiteral(" AS KIND, F.MOVE_DATE, ") + fnSummaryScopeColumns() + QStringLiteral(", ") + own.join(QStringLiteral(", ")),
            fnSummaryScopeJoins()
                + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = F.YARN_CODE LEFT JOIN TSL15 SU ON SU.CODE = F.IPGO_COM"
                                 " LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = F.MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE WHERE 1 = 1"),
            QStringLiteral(" GROUP BY ") + all, QStringLiteral(" ORDER BY ") + all};
    }();
    return text;
}

} // namespace

// Index 0 is the kind, 1 and 2 the period, 3 to 14 the twelve conditions, 15 the warehouse and 16
// the machine. `params` must not be null; it is emptied before being filled.
QString fnYarnDaySql(const QStringList& values, std::vector<db::Value>* params)
{
    const std::string kind = text(values, 0), from = text(values, 1), to = text(values, 2);
    const SummaryConditions c = fnSummaryConditions(values, 3);
    const std::string warehouse = text(values, 15), place = text(values, 16);
    const YarnDayKind* k = nullptr;
    for (const YarnDayKind& x : kYarnDayKinds)
        if (kind == x.kind) k = &x;
    // An empty statement is the sign for an unknown kind, and `params` is left untouched then.
    // Callers test for it before they run or wrap the text.
    if (!k) return {};
    // the work kind and the warehouse narrow the document part as it is read; the part holds the
    // kind's moves alone
    QString narrow = fnSummaryWorkKindSql(c.workKind, QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"));
    if (!warehouse.empty()) narrow += QStringLiteral(" AND B.CG_CODE = ?");
    params->clear();
    // The period and the warehouse are bound inside derived table F, which stands before the outer
    // filter in the text, so they go in first and the filter's values after them. Moving a
    // condition between the two parts means moving its value as well.
    params->insert(params->end(), {from, to});
    if (!warehouse.empty()) params->emplace_back(warehouse);
    data::SqlFilter f;
    // Subcontract scope yields a valid statement with no rows. Returning an empty text instead
    // would be taken for an unknown kind.
    f.add(c.scope == "2", QStringLiteral("1 = 0"));
    sbSummaryScopeFilter(f, c);
    f.equal(QStringLiteral("F.MACH_CODE"), place);
    params->insert(params->end(), f.params.begin(), f.params.end());
    const YarnDayText& t = yarnDayText();
    // The kind is written into each row from the table's own constant, so that after a union of
    // two kinds D.KIND still tells them apart.
    return QStringLiteral("SELECT '") + QLatin1String(k->kind) + QLatin1Char('\'') + t.columns
        + (k->negative ? QStringLiteral(", SUM(0 - F.BOX_CNT) AS BOX_CNT, SUM(0 - F.YARN_KG) AS YARN_KG FROM (")
                       : QStringLiteral(", SUM(F.BOX_CNT) AS BOX_CNT, SUM(F.YARN_KG) AS YARN_KG FROM ("))
        + yarn::fnYarnMovesOfKindSql(k->logKind, narrow) + QStringLiteral(") F") + t.joins + f.sql + t.groupBy;
}

// Sets the report's lines around the rows of a single day: position 1 serves as both start and end
// of the period. Positions 8, 9, 10 and 15 shape the lines and do not go down to the rows, and
// warehouse and machine stay open. The wrapping adds no placeholder, so the values fnYarnDaySql
// collected are complete.
QString fnYarnDayReportSql(const QString& kind, const QStringList& positions, std::vector<db::Value>* params)
{
    // Positions count from 1 as in the button's own numbering, so at(15) reads index 14, while
    // positions.value() above the shaping counts from 0.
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
    // True for any level but "1" to "5", an empty one included. Level "5" also has a line per
    // style but keeps the customer as its group; at level "6" position 9 chooses, and "3" there
    // groups by item class.
    const bool styleByStyle = level != "1" && level != "2" && level != "3" && level != "4" && level != "5";
    if (level == "1") groupCode = groupName = QStringLiteral("''");
    else if (styleByStyle && at(9) == "2") groupCode = QStringLiteral("D.SALE_TEAM"), groupName = QStringLiteral("D.SALE_TEAM_NAME");
    else if (styleByStyle && at(9) == "3") groupCode = QStringLiteral("D.TG_CODE"), groupName = QStringLiteral("D.TG_NAME");
    // An empty position switches the sales team on, and a filled one puts '' in its place;
    // position 8 works the same way for the yarn and lot detail.
    const QString sale = at(10).empty() ? QStringLiteral("D.SALE_TEAM_NAME") : QStringLiteral("''");
    const bool detail = at(8).empty();
    const QString other = kind == QLatin1String("R") ? QStringLiteral("D.IPGO_NAME") : QStringLiteral("D.PLACE_NAME");
    // A level that is not wanted stays here as '' so that the select list keeps its columns in
    // place; the grouping below passes over it.
    const QStringList keys = {sale, groupCode, groupName, lineCode, lineName};
    QStringList detailKeys = {QStringLiteral("D.YARN_CODE"), QStringLiteral("D.YARN_NAME"), QStringLiteral("D.LOT_NO"), other};
    QStringList columns = {sale + QStringLiteral(" AS SALE_GROUP"), groupCode + QStringLiteral(" AS GROUP_CODE"), groupName + QStringLiteral(" AS GROUP_NAME"),
                           lineCode + QStringLiteral(" AS LINE_CODE"), lineName + QStringLiteral(" AS LINE_NAME")};
    const char* names[] = {"YARN_CODE", "YARN_NAME", "LOT_NO", "OTHER_NAME"};
    // Without detail the four columns are still there, as empty texts, so a reader finds the same
    // columns whatever the positions say.
    for (int i = 0; i < 4; ++i) columns << (detail ? detailKeys[i] : QStringLiteral("''")) + QStringLiteral(" AS ") + QLatin1String(names[i]);
    // a constant key groups nothing (and the server refuses it in GROUP BY and ORDER BY)
    QStringList groupBy;
    for (const QString& k : keys)
        if (k != QLatin1String("''")) groupBy << k;
    if (detail) groupBy << detailKeys;
    // The rows of D are split finer than a line, by worksheet, warehouse and machine among others,
    // so the figures are summed once more. Sorting by the grouping keys keeps the lines of a group
    // together.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", SUM(D.BOX_CNT) AS BOX_CNT, SUM(D.YARN_KG) AS YARN_KG FROM (")
        + rows + QStringLiteral(") D GROUP BY ") + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
}

// Reads the same rows twice, once for each kind, joins them with UNION ALL and turns the kind into
// columns, so that one line shows both. Any family but "A77" is read as "A11".
QString fnYarnPairSql(const QString& family, const QStringList& positions, std::vector<db::Value>* params)
{
    const auto at = [&](int n) { return positions.value(n - 1).trimmed(); };
    const bool back = family == QLatin1String("A77");
    // the places of the two buttons' positions: warehouse, level, the three units, month flag
    const int warehouse = back ? 7 : 6, level = back ? 13 : 12, units = back ? 14 : 13, monthFlag = back ? 17 : 16;
    const int team = back ? 10 : 9, buyer = back ? 11 : 10, division = back ? 12 : 11;
    // left(8) keeps the year, the month and both separators of a yyyy-mm-dd date, and 01 takes the
    // place of the day. A date written without separators would not come out right.
    const QString day = at(1), from = at(monthFlag) == QLatin1String("1") ? day.left(8) + QStringLiteral("01") : day;
    // Position 17 is an end date for "A11" but the month flag for "A77", so the latter ends on the
    // base day.
    const QString to = !back && !at(17).isEmpty() ? at(17) : day;
    // The order matters: the first kind fills BOX1 and KG1, the second BOX2 and KG2.
    const char* kinds[2] = {back ? "F" : "R", back ? "S" : "B"};
    params->clear();
    QStringList rows;
    for (const char* kind : kinds) {
        // The same 17 places fnYarnDaySql reads, with progress, item class and machine left open
        // because these reports have no position for them.
        const QStringList values = {QLatin1String(kind), from,      to,         at(2),         at(3),         at(4),
                                    at(5),             QString(), at(team),   at(buyer),     at(division),  QString(),
                                    at(units),         at(units + 1), at(units + 2), at(warehouse), QString()};
        // fnYarnDaySql empties the vector it is given, so each kind gets its own and is appended
        // afterwards; passing `params` directly would lose the first kind's values. The appending
        // follows the order of the halves in the union.
        std::vector<db::Value> own;
        rows << fnYarnDaySql(values, &own);
        params->insert(params->end(), own.begin(), own.end());
    }
    const QString lv = at(level);
    const bool detail = lv != QLatin1String("1") && lv != QLatin1String("2") && lv != QLatin1String("3") && lv != QLatin1String("4")
        && lv != QLatin1String("5");
    // the unit of a line by the level, the customer around it below the customers' level
    QString lineCode = QStringLiteral("D.PO_NO"), lineName = QStringLiteral("D.STYLE_NO");
    QString groupCode = QStringLiteral("D.COM_CODE"), groupName = QStringLiteral("D.SNAME");
    QString sale = QStringLiteral("''");
    if (lv == QLatin1String("1")) lineCode = QStringLiteral("D.COM_CODE"), lineName = QStringLiteral("D.SNAME");
    else if (lv == QLatin1String("2")) lineCode = QStringLiteral("D.DEPT_CODE"), lineName = QStringLiteral("D.DEPT_NAME");
    else if (lv == QLatin1String("3")) lineCode = QStringLiteral("D.PART_CODE"), lineName = QStringLiteral("D.PART_NAME");
    else if (lv == QLatin1String("4")) lineCode = QStringLiteral("D.TEAM_CODE"), lineName = QStringLiteral("D.TEAM_NAME");
    // A customer line has nothing above it: grouping it by customer again would only repeat the
    // line's own code and name.
    if (lv == QLatin1String("1")) groupCode = groupName = QStringLiteral("''");
    QStringList detailKeys;
    QString where;
    if (!back) {
        // 8 "" the sales team above
        if (at(8).isEmpty()) sale = QStringLiteral("D.SALE_TEAM_NAME");
        if (detail) {
            // by warehouse, or by sales team; a line per customer, style, yarn and lot
            if (at(7) == QLatin1String("2")) groupCode = QStringLiteral("D.CG_CODE"), groupName = QStringLiteral("ISNULL(CG.CG_NAME, D.CG_CODE)");
            else groupCode = QStringLiteral("D.SALE_TEAM"), groupName = QStringLiteral("D.SALE_TEAM_NAME");
            // At the detail the line becomes the customer and the style moves into the detail
            // keys, so a line splits by style, yarn and lot.
            lineCode = QStringLiteral("D.COM_CODE"), lineName = QStringLiteral("D.SNAME");
            detailKeys = {QStringLiteral("D.STYLE_NO"), QStringLiteral("D.YARN_NAME"), QStringLiteral("D.LOT_NO")};
        }
    } else {
        // The condition lies outside the union and so applies to both kinds; its value goes in
        // last, as its placeholder follows theirs. A row without a machine has '' as its FT_CODE
        // and drops out once a section is given.
        if (!at(6).isEmpty()) {
            where = QStringLiteral(" WHERE D.FT_CODE = ?");
            params->emplace_back(at(6).toStdString());
        }
        if (detail) {
            // `g` picks what the lines are grouped by, `by` what they are broken down by. With `g`
            // "2" the CASE decides row by row: a floor return counts under its machine's
            // department, a re-receipt under its subcontractor.
            const QString g = at(8), by = at(9);
            if (g == QLatin1String("1")) groupCode = QStringLiteral("D.CG_CODE"), groupName = QStringLiteral("ISNULL(CG.CG_NAME, D.CG_CODE)");
            else if (g == QLatin1String("2"))
                groupCode = QStringLiteral("CASE WHEN D.KIND = 'F' THEN D.FT_CODE ELSE D.IPGO_COM END"),
                groupName = QStringLiteral("CASE WHEN D.KIND = 'F' THEN D.FT_NAME ELSE D.IPGO_NAME END");
            else groupCode = QStringLiteral("D.SALE_TEAM"), groupName = QStringLiteral("D.SALE_TEAM_NAME");
            if (by == QLatin1String("1") || by == QLatin1String("3")) lineCode = QStringLiteral("D.COM_CODE"), lineName = QStringLiteral("D.SNAME");
            else if (by == QLatin1String("2")) lineCode = QStringLiteral("D.SALE_TEAM"), lineName = QStringLiteral("D.SALE_TEAM_NAME");
            else lineCode = groupCode, lineName = groupName, groupCode = groupName = QStringLiteral("''");
            if (by == QLatin1String("3")) sale = QStringLiteral("D.SALE_TEAM_NAME");
        }
    }
    const QStringList keys = {sale, groupCode, groupName, lineCode, lineName};
    QStringList columns = {sale + QStringLiteral(" AS SALE_GROUP"), groupCode + QStringLiteral(" AS GROUP_CODE"), groupName + QStringLiteral(" AS GROUP_NAME"),
                           lineCode + QStringLiteral(" AS LINE_CODE"), lineName + QStringLiteral(" AS LINE_NAME")};
    const char* names[] = {"STYLE_NO", "YARN_NAME", "LOT_NO"};
    // The detail keys are filled just for the "A11" detail; otherwise these columns are empty
    // texts, and both families give the same set of columns.
    for (int i = 0; i < 3; ++i) columns << (detailKeys.isEmpty() ? QStringLiteral("''") : detailKeys[i]) + QStringLiteral(" AS ") + QLatin1String(names[i]);
    for (int i = 0; i < 2; ++i) {
        // A row of the other kind adds 0, so a line that has one kind alone shows 0 and not NULL
        // beside it.
        const QString is = QStringLiteral("CASE WHEN D.KIND = '") + QLatin1String(kinds[i]) + QStringLiteral("' THEN D.");
        columns << QStringLiteral("SUM(") + is + QStringLiteral("BOX_CNT ELSE 0 END) AS BOX") + QString::number(i + 1)
                << QStringLiteral("SUM(") + is + QStringLiteral("YARN_KG ELSE 0 END) AS KG") + QString::number(i + 1);
    }
    // Plain sums over both kinds. For "A11", 10 boxes received and 3 returned give BOX1 10, BOX2
    // -3 and BOXN 7; for "A77" both figures count upwards, so 4 and 2 give 6.
    columns << QStringLiteral("SUM(D.BOX_CNT) AS BOXN") << QStringLiteral("SUM(D.YARN_KG) AS KGN");
    // a constant key groups nothing (and the server refuses it in GROUP BY and ORDER BY)
    QStringList groupBy;
    // The same column can turn up twice, as when the sales team stands above lines that are also
    // grouped by it; it is kept once, at its first and outermost place.
    for (const QString& k : keys)
        if (k != QLatin1String("''") && !groupBy.contains(k)) groupBy << k;
    groupBy << detailKeys;
    // The warehouse names are joined here, outside the rows, and a warehouse without a name falls
    // back to its code in the group name. In the text the section's WHERE comes after the union,
    // which is the order its value was added in.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + rows.join(QStringLiteral(" UNION ALL "))
        + QStringLiteral(") D LEFT JOIN MK_CHANGGO CG ON CG.CG_CODE = D.CG_CODE") + where + QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "))
        + QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
}

void sbRegisterYarnDayReport(db::Registry& registry)
{
    // The 17 arguments go to fnYarnDaySql in their own order. Only this procedure appends the
    // ready-made order, as it runs the rows' statement by itself.
    registry.addProcedure("KNTQ08_YARN_DAY", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 17; ++i) values << QString::fromStdString(ctx.arg(i));
        std::vector<db::Value> params;
        QString sql = fnYarnDaySql(values, &params);
        if (sql.isEmpty()) throw db::DbError("KNTQ08_YARN_DAY: no such kind of move");
        sql += yarnDayText().orderBy;
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
    registry.addProcedure("KNTQ08C4_YARN_DAY", [](db::ProcedureContext& ctx) {
        QStringList positions;
        // Argument 0 is the kind, so argument n becomes position n in the builder's count from 1.
        for (std::size_t i = 1; i <= 18; ++i) positions << QString::fromStdString(ctx.arg(i));
        std::vector<db::Value> params;
        // The kind is trimmed here because fnYarnDayReportSql compares it with "R" as given, while
        // fnYarnDaySql trims its own copy; a stray blank would otherwise find the receipts but
        // show the machine in place of the supplier.
        const QString sql = fnYarnDayReportSql(QString::fromStdString(ctx.arg(0)).trimmed(), positions, &params);
        if (sql.isEmpty()) throw db::DbError("KNTQ08C4_YARN_DAY: no such kind of move");
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
    // `family` is captured by value: the pointer is to a string literal and outlives the loop,
    // whereas a reference to the loop variable would not. No test for an empty statement is
    // needed, since both kinds of each family are in kYarnDayKinds.
    for (const char* family : {"A11", "A77"})
        registry.addProcedure(std::string("KNTQ08") + family + "_ALL_DAY", [family](db::ProcedureContext& ctx) {
            QStringList positions;
            for (std::size_t i = 0; i < 17; ++i) positions << QString::fromStdString(ctx.arg(i));
            std::vector<db::Value> params;
            const QString sql = fnYarnPairSql(QLatin1String(family), positions, &params);
            for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
        });
}

} // namespace reports
