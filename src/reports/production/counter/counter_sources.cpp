// The sources of the counter and structure reports (counter_reports.h), over the production
// figures of the rolls: the kilograms and rolls of each line and lot, and what the rolls ran
// (their R.P.M, counter and cuts), are the figures' own, so both read the same lines.
#include <QHash>
#include <cmath>
#include <map>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "production/rolls/production_facts.h"
#include "reports/production/counter/counter_reports.h"

namespace reports {

namespace {

double cellNumber(const db::ResultSet& rs, std::size_t r, int c) { return rs.text(r, c).toDouble(); }
double rounded(double v, int decimals)
{
    // Halves go away from zero, as std::round takes them: 12.25 to one decimal is scaled to 122.5,
    // rounded to 123 and given back as 12.3.
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}
// a ratio of two sums, none without a divisor
db::Value ratio(double sum, double count, int decimals)
{
    // Tested before the division, so a group without a count shows an empty cell and not a 0 that
    // would read as a measured figure: 50 over 4 gives 12.5, 50 over 0 gives none.
    if (count == 0) return db::Value{};
    return rounded(sum / count, decimals);
}

// The names of a fabric group's structure chain, for a derived table F with TG_CODE, TF_CODE and
// TFS_CODE.
const char* const kStructureNames = " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = F.TG_CODE"
                                    " LEFT JOIN MK_FORMATION TF ON TF.TG_CODE = F.TG_CODE AND TF.TF_CODE = F.TF_CODE"
                                    " LEFT JOIN MK_TEXTILE_FORMATION TS ON TS.TG_CODE = F.TG_CODE AND TS.TF_CODE = F.TF_CODE"
                                    " AND TS.TFS_CODE = F.TFS_CODE";

// Output columns of the counter source, by their place.
enum CounterField {
    // The order must follow the SELECT list of counter() place by place, since the cells are read
    // by number. A column added there needs its name at the same place here, and cComCode to
    // cTfsName must stay one unbroken run, as they are copied by a loop.
    cMachCode, cMachName, cDayGubun, cShiftName, cComCode, cSName, cPoNo, cStyleNo, cWsSerl, cNameNo, cWsName, cTgCode, cTgName, cTgName1,
    cTfCode, cTfName, cTfsCode, cTfsName, cYarnGubun, cChimCnt, cSortSeq, cSetRpm, cSetCount, cSetKg, cRpmSum, cRpmN, cCountSum, cCountN,
    cRollCnt, cCutCnt, cWeight
};

// EXEC KNTQ0930_COUNTER date, customer, style, work kind, class, group, structure, sub-structure,
// yarn kind, buyer, grouping, detail
void counter(db::ProcedureContext& ctx)
{
    // One day is both ends of the period, which lets the order lines joined below be bound to that
    // same date.
    const std::string date = ctx.arg(0);
    production::ProductionFactsConditions c;
    c.from = date;
    c.to = date;
    c.customer = ctx.arg(1);
    c.poNo = ctx.arg(2);
    c.workKind = ctx.arg(3);
    c.fabricGroup = ctx.arg(5);
    c.structure = ctx.arg(6);
    c.subStructure = ctx.arg(7);
    c.yarnKind = ctx.arg(8);
    c.buyer = ctx.arg(9);
    c.inspections = false; // the report shows no defects
    c.runs = true;         // but what the rolls ran
    // The class is no condition of the figures: it is compared with the fabric group's TG_NAME1,
    // known only after the outer join, and so goes into the outer WHERE.
    const std::string className = ctx.arg(4);
    const std::string grouping = ctx.arg(10);
    // Any text but "0", an empty one too, keeps day and night on separate rows.
    const bool perShift = ctx.arg(11) != "0";
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(c);

    // The values must stand in the order of their question marks in the finished text: the inner
    // figures' own first, then the two dates of the join, last the class if one is given.
    std::vector<db::Value> params = facts.params;
    // the line's date bound in both stored forms, so its lines are read by their key
    params.emplace_back(date);
    // 2024/03/05 is bound a second time as 2024-03-05. The IN list only narrows the order lines;
    // the equality with F.ORDER_DATE still decides which line belongs to a figure.
    params.emplace_back(QString::fromStdString(date).replace(QLatin1Char('/'), QLatin1Char('-')).toStdString());
    // The join is inner, so figures whose order line is not found on date, machine, shift and
    // serial drop out of the report.
    const QString lines = QStringLiteral("SELECT F.*, O.RPM AS SET_RPM, O.UNITCOUNT AS SET_COUNT, O.ROLL_KG AS SET_KG FROM (") + facts.sql
        + QStringLiteral(") F INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE IN (?, ?) AND O.ORDER_DATE = F.ORDER_DATE"
                         " AND O.MACH_CODE = F.MACH_CODE AND O.DAY_GUBUN = F.DAY_GUBUN AND O.ORD_SERL = F.ORD_SERL");
    // "0": a machine's lines of the day and the night together
    const QString shift = perShift ? QStringLiteral("F.DAY_GUBUN") : QStringLiteral("''");
    // What the rolls ran comes out as sums and counts and is divided only after grouping. Sums of
    // 40 over 2 and 25 over 1 give 65 / 3 = 21.7, where the mean of the two averages would be
    // 22.5. The set values are plain averages over the joined rows, a missing one counting as 0.
    QString sql = QStringLiteral("SELECT F.MACH_CODE, F.MACH_NAME, ") + shift
        + QStringLiteral(", '', F.COM_CODE, F.SNAME, F.PO_NO, F.STYLE_NO, F.WS_SERL, F.NAME_NO, ISNULL(WS.WS_NAME, ''), F.TG_CODE, "
                         "ISNULL(G.TG_NAME, ''), ISNULL(G.TG_NAME1, ''), F.TF_CODE, ISNULL(TF.TF_NAME, ''), F.TFS_CODE, ISNULL(TS.TFS_NAME, ''), "
                         "F.YARN_GUBUN, F.CHIM_CNT, ISNULL(G.SORT_SEQ, 0), AVG(ISNULL(F.SET_RPM, 0)), AVG(ISNULL(F.SET_COUNT, 0)), "
                         "AVG(ISNULL(F.SET_KG, 0)), SUM(ISNULL(F.RPM_SUM, 0)), SUM(ISNULL(F.RPM_N, 0)), SUM(ISNULL(F.CNT_SUM, 0)), "
                         "SUM(ISNULL(F.CNT_N, 0)), SUM(F.ROLL_CNT), SUM(ISNULL(F.CUT_CNT, 0)), SUM(F.WEIGHT) FROM (")
        + lines
        + QStringLiteral(") F LEFT JOIN MK_WORKSHEET WS ON WS.COM_CODE = F.COM_CODE AND WS.PO_NO = F.PO_NO AND WS.WS_SERL = F.WS_SERL")
        + QLatin1String(kStructureNames) + QStringLiteral(" WHERE 1 = 1");
    if (!className.empty()) {
        sql += QStringLiteral(" AND ISNULL(G.TG_NAME1, '') = ?");
        params.emplace_back(className);
    }
    // Each column selected without an aggregate has to be named here, or the server refuses the
    // statement. The shift is left out when the shifts are merged: the SELECT then holds the
    // constant '', and a machine's day and night lines fall into one group.
    const QString keys = QStringLiteral("F.MACH_CODE, F.MACH_NAME, ") + (perShift ? QStringLiteral("F.DAY_GUBUN, ") : QString())
        + QStringLiteral("F.COM_CODE, F.SNAME, F.PO_NO, F.STYLE_NO, F.WS_SERL, F.NAME_NO, ISNULL(WS.WS_NAME, ''), F.TG_CODE, "
                         "ISNULL(G.TG_NAME, ''), ISNULL(G.TG_NAME1, ''), F.TF_CODE, ISNULL(TF.TF_NAME, ''), F.TFS_CODE, "
                         "ISNULL(TS.TFS_NAME, ''), F.YARN_GUBUN, F.CHIM_CNT, ISNULL(G.SORT_SEQ, 0)");
    const QString line = QStringLiteral("F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.MACH_NAME") + (perShift ? QStringLiteral(", F.DAY_GUBUN") : QString());
    // Ends in a comma because the line's own columns follow it wherever it is used. Sorting can
    // only name what the GROUP BY names, so a new sort column must be added to the keys as well.
    const QString structure = QStringLiteral("ISNULL(G.SORT_SEQ, 0), F.TG_CODE, F.TF_CODE, F.TFS_CODE, F.YARN_GUBUN, F.CHIM_CNT, ");
    // "1" a style's lines by worksheet and combination, "3" by class then structure, else by structure
    const QString order = grouping == "1"   ? line
                          : grouping == "3" ? QStringLiteral("ISNULL(G.TG_NAME1, ''), ") + structure + line
                                            : structure + line;
    sql += QStringLiteral(" GROUP BY ") + keys + QStringLiteral(" ORDER BY ") + order;

    const std::vector<db::ResultSet> got = ctx.connection().run(sql.toStdString(), params);
    db::ResultSet out({"MACH_CODE", "MACH_NAME", "DAY_GUBUN", "SHIFT_NAME", "COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "NAME_NO",
                       "WS_NAME", "TG_CODE", "TG_NAME", "TG_NAME1", "TF_CODE", "TF_NAME", "TFS_CODE", "TFS_NAME", "STRUCTURE_KEY",
                       "YARN_GUBUN", "CHIM_CNT", "SET_RPM", "SET_COUNT", "SET_KG", "RUN_RPM", "RUN_COUNT", "ROLL_AVG_KG", "ROLL_CNT",
                       "CUT_CNT", "WEIGHT", "CUT_KG"});
    // Without a result set the report still gets its column names, with no rows under them. Where
    // there are several, the last one is read.
    if (!got.empty()) {
        const db::ResultSet& rs = got.back();
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const QString day = rs.text(r, cDayGubun);
            // Merged shifts carry an empty code and so get an empty name.
            const QString shiftName = day == QLatin1String("D") ? QStringLiteral("주간") : day == QLatin1String("N") ? QStringLiteral("야간") : QString();
            const double rolls = cellNumber(rs, r, cRollCnt), cuts = cellNumber(rs, r, cCutCnt), kg = cellNumber(rs, r, cWeight);
            std::vector<db::Value> row;
            // From here to the end of the row the values must be pushed in the order of the names
            // given to out, since a pushed value carries no name. The sort number served the ORDER
            // BY only and is not passed on.
            for (int f : {cMachCode, cMachName, cDayGubun}) row.push_back(rs.value(r, f));
            row.emplace_back(shiftName.toStdString());
            for (int f = cComCode; f <= cTfsName; ++f) row.push_back(rs.value(r, f));
            // Joins the three codes into one value a report can group by: 10, 2 and 5 give 10/2/5.
            row.emplace_back((rs.text(r, cTgCode) + '/' + rs.text(r, cTfCode) + '/' + rs.text(r, cTfsCode)).toStdString());
            row.push_back(rs.value(r, cYarnGubun));
            row.emplace_back(cellNumber(rs, r, cChimCnt));
            row.emplace_back(rounded(cellNumber(rs, r, cSetRpm), 1));
            row.emplace_back(rounded(cellNumber(rs, r, cSetCount), 0));
            row.emplace_back(rounded(cellNumber(rs, r, cSetKg), 2));
            row.push_back(ratio(cellNumber(rs, r, cRpmSum), cellNumber(rs, r, cRpmN), 1));
            row.push_back(ratio(cellNumber(rs, r, cCountSum), cellNumber(rs, r, cCountN), 0));
            // Divides the unrounded kilograms; they are rounded only for their own column, so no
            // rounding error is carried into the averages. 61.5 kg over 3 rolls give 20.5.
            row.push_back(ratio(kg, rolls, 2));
            row.emplace_back(rolls);
            row.emplace_back(cuts);
            row.emplace_back(rounded(kg, 2));
            row.push_back(ratio(kg, cuts, 2));
            out.appendRow(row);
        }
    }
    ctx.addResult(std::move(out));
}

// A standard's set-up: fabric group, structure, sub-structure, yarn kind and needles.
QString setupKey(const db::ResultSet& rs, std::size_t r, int first)
{
    // The separator keeps codes "1", "23" apart from "12", "3". The needles pass through a number,
    // so that "28" and "28.00" make the same key and the standard meets its knitting even if the
    // two tables write the count differently.
    return QStringList{rs.text(r, first), rs.text(r, first + 1), rs.text(r, first + 2), rs.text(r, first + 3),
                       QString::number(rs.text(r, first + 4).toDouble())}
        .join(QLatin1Char('|'));
}

// EXEC KNTQ0930_STRUCTURE date
void structure(db::ProcedureContext& ctx)
{
    // The day's knitting is summed into a hash by set-up; each standard then looks up its own
    // entry, and knitting that no standard claimed is added in a second pass. Both passes write
    // into one sorted map, which puts their rows into the order of the tree.
    db::Connection& conn = ctx.connection();
    production::ProductionFactsConditions c;
    c.from = ctx.arg(0);
    c.to = c.from;
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(c);
    // names (0-5), sort (6), set-up (7-11), the standard's figures (12-18), the knitting (19-20)
    const QString names = QStringLiteral("ISNULL(G.TG_NAME, ''), ISNULL(TF.TF_NAME, ''), ISNULL(TS.TFS_NAME, ''), ISNULL(G.SORT_SEQ, 0)");
    // This statement and the standards' begin with the same nine columns: set-up in 0 to 4, names
    // in 5 to 7, sort number in 8. setupKey, sortKey and rowOf depend on that common head. From 9
    // on they differ: here machines and kilograms, there the six figures of the standard. A
    // machine with several lines in one group counts once.
    const std::string knitSql = (QStringLiteral("SELECT F.TG_CODE, F.TF_CODE, F.TFS_CODE, F.YARN_GUBUN, F.CHIM_CNT, ") + names
                                 + QStringLiteral(", COUNT(DISTINCT F.MACH_CODE), SUM(F.WEIGHT) FROM (") + facts.sql + QStringLiteral(") F")
                                 + QLatin1String(kStructureNames)
                                 + QStringLiteral(" GROUP BY F.TG_CODE, F.TF_CODE, F.TFS_CODE, F.YARN_GUBUN, F.CHIM_CNT, ") + names)
                                    .toStdString();
    const std::string standardSql =
        (QStringLiteral("SELECT F.TG_CODE, F.TF_CODE, F.TFS_CODE, F.YARN_GUBUN, F.CHIM_CNT, ") + names
         + QStringLiteral(", F.RPM, F.CNT, F.ROLL_KG, F.CHG_RATE, F.DAY_ORDER_KG, F.NIGHT_ORDER_KG FROM MK_TEXTILE_INFO F") + QLatin1String(kStructureNames))
            .toStdString();
    // The totals of one set-up; matched tells that they already stand in a row of the tree, so the
    // second pass leaves them out.
    struct Knit {
        double machines = 0, kg = 0;
        bool matched = false;
    };
    QHash<QString, Knit> knitting;
    // a row of the tree: its sort key and values
    std::multimap<QString, std::vector<db::Value>> tree;
    // Numbers are padded with zeros so that comparing texts orders them as numbers: sort 7 becomes
    // 000000000007 and comes before 000000000012, while a bare "12" would come before "7". Rows of
    // equal keys are all kept, which is why the tree is a multimap.
    const auto sortKey = [](const db::ResultSet& rs, std::size_t r) {
        return QStringLiteral("%1|").arg(rs.text(r, 8).toDouble(), 12, 'f', 0, QLatin1Char('0')) + rs.text(r, 0) + '|' + rs.text(r, 1) + '|'
            + rs.text(r, 2) + '|' + rs.text(r, 3) + '|' + QStringLiteral("%1").arg(rs.text(r, 4).toDouble(), 8, 'f', 0, QLatin1Char('0'));
    };
    // Sets each code beside its name, as out's columns have them, and ends with the needles as a
    // number; the callers append the eight remaining values.
    const auto rowOf = [](const db::ResultSet& rs, std::size_t r) {
        std::vector<db::Value> v{rs.value(r, 0), rs.value(r, 5), rs.value(r, 1), rs.value(r, 6), rs.value(r, 2), rs.value(r, 7), rs.value(r, 3),
                                 rs.text(r, 4).toDouble()};
        return v;
    };
    // Kept in a variable because the rows are walked twice, first for the totals and again for the
    // set-ups without a standard.
    const std::vector<db::ResultSet> knitRows = conn.run(knitSql, facts.params);
    for (const db::ResultSet& rs : knitRows)
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            // The first row of a key creates an entry of zeros; further rows with that key add to
            // it.
            Knit& k = knitting[setupKey(rs, r, 0)];
            k.machines += cellNumber(rs, r, 9);
            k.kg += cellNumber(rs, r, 10);
        }
    for (const db::ResultSet& rs : conn.run(standardSql, {}))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            std::vector<db::Value> v = rowOf(rs, r);
            // Columns 9 to 14, RPM to NIGHT_ORDER_KG. A standard not knitted that day keeps its
            // row, with 0 machines and 0 kg after these.
            for (int f = 9; f <= 14; ++f) v.emplace_back(cellNumber(rs, r, f));
            const auto k = knitting.find(setupKey(rs, r, 0));
            if (k != knitting.end()) k->matched = true;
            v.emplace_back(k == knitting.end() ? 0.0 : k->machines);
            v.emplace_back(k == knitting.end() ? 0.0 : rounded(k->kg, 2));
            tree.emplace(sortKey(rs, r), std::move(v));
        }
    // knitting on a set-up no standard names: under its sub-structure, the standard left empty
    for (const db::ResultSet& rs : knitRows)
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto k = knitting.find(setupKey(rs, r, 0));
            // a line of no fabric group (a sample without its request) has no place in the tree
            if (k == knitting.end() || k->matched || rs.text(r, 0).isEmpty()) continue;
            // Several rows can share a key while the entry already holds their total, so only the
            // first of them may make a row.
            k->matched = true;
            std::vector<db::Value> v = rowOf(rs, r);
            // Six empty cells stand in for the standard's six figures; with another number the
            // machines and kilograms would land under the wrong columns.
            for (int f = 0; f < 6; ++f) v.emplace_back();
            v.emplace_back(k->machines);
            v.emplace_back(rounded(k->kg, 2));
            tree.emplace(sortKey(rs, r), std::move(v));
        }
    db::ResultSet out({"TG_CODE", "TG_NAME", "TF_CODE", "TF_NAME", "TFS_CODE", "TFS_NAME", "YARN_GUBUN", "CHIM_CNT", "RPM", "CNT", "ROLL_KG",
                       "CHG_RATE", "DAY_ORDER_KG", "NIGHT_ORDER_KG", "MACH_CNT", "MADE_KG"});
    for (const auto& [key, row] : tree) out.appendRow(row);
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterCounterReports(db::Registry& registry)
{
    // The registered names are those the EXEC statements call, so they change only together with
    // the callers.
    registry.addProcedure("KNTQ0930_COUNTER", counter);
    registry.addProcedure("KNTQ0930_STRUCTURE", structure);
}

} // namespace reports
