/*
 * Answers the style conversion procedure for four forms chosen by argument 0: "C" by customer, "D"
 * by division or sales team, "L" for the log, and "P" for pairs. One statement turns each
 * conversion into one or two sides, joins the names and style data to them, and applies the
 * panel's conditions. The rows read are then summed in a sorted map, whose key decides both which
 * rows share a line and where the line prints. The SQL text and its values grow in step, so each
 * added piece must add its values at the same point.
 */
#include "reports/inout/corrections/style_conversions.h"

#include <map>
#include <vector>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "reports/inout/statement_conditions.h"

namespace reports {

namespace {

// one printed line: its keys in print order and its sums
struct Line {
    // Fourteen texts, in the order of the first fourteen result columns.
    QStringList cells; // GRP1_CODE ... LOT_NO
    // Four sums for the month, then the same four for the year to date: count and weight out,
    // count and weight in.
    double sums[8] = {};
};

// Throws when the day has the wrong length or the statement cannot be read; in both cases no
// result is added.
void styleConversions(db::ProcedureContext& ctx)
{
    const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    const QString form = arg(0);
    const bool log = form == QLatin1String("L");
    const QString day = arg(1);
    if (day.size() != 10) throw db::ProcedureError("KNTQ0950_YARN_CONV: the day is no day");
    const QString monthFrom = day.left(8) + QStringLiteral("01");
    // For the day "2024/05/17" the month starts at "2024/05/01". The log reads from there, the
    // other forms from "2024/01/01", because they also print sums for the year.
    const QString from = log ? monthFrom : day.left(4) + QStringLiteral("/01/01");

    StatementConditions c;
    // Used by the log only. It stays out of c because the log matches it against both sides of a
    // conversion, further below.
    QString customer;
    bool bySalesTeam = false, byBuyer = false;
    if (log) {
        // every customer, or the one named on either side
        if (arg(6) != QLatin1String("1")) customer = arg(2);
        c.progress = arg(4).toStdString();
    } else {
        c.customer = arg(2).toStdString();
        c.poNo = arg(3).toStdString();
        c.progress = arg(5).toStdString();
        // Here an empty argument is what switches an option on: an empty 6 sorts by buyer, an
        // empty 7 groups by sales team.
        byBuyer = arg(6).isEmpty();
        bySalesTeam = arg(7).isEmpty();
        c.salesTeam = arg(8).toStdString();
        c.buyer = arg(9).toStdString();
        c.buyerDivision = arg(10).toStdString();
        c.part = arg(12).toStdString();
        c.team = arg(13).toStdString();
    }
    // the progress "3" of the panel is every style
    if (c.progress == "3") c.progress.clear();

    // each conversion as its side out of the source style and, but for the pairs and the log, its
    // side into the target style; a pair also from its target side when that is another customer's
    const QString table = log ? QStringLiteral("MK_SCONVERSION_LOG") : QStringLiteral("MK_SYARN_CONV");
    // Requested conversions count only while their C_PAPER_NO is null or empty; the log table is
    // read without this condition.
    const QString own = log ? QString() : QStringLiteral(" AND (C_PAPER_NO IS NULL OR C_PAPER_NO = '')");
    // self and other are column prefixes. side("O", "P", "C") reads P_COM_CODE as COM and
    // C_COM_CODE as OCOM, and side("I", "C", "P") turns the two around, so the outer statement can
    // treat both alike.
    const auto side = [&](const char* name, const char* self, const char* other) {
        return QStringLiteral("SELECT '%1' AS SIDE, %2_COM_CODE AS COM, %2_PO_NO AS PO, %2_YARN_CODE AS YARN, %3_COM_CODE AS OCOM, "
                              "%3_PO_NO AS OPO, %3_YARN_CODE AS OYARN, CHANGE_DATE, LOT_NO, YARN_KG FROM %4 WHERE CHANGE_DATE >= ? "
                              "AND CHANGE_DATE <= ?%5")
            .arg(QLatin1String(name), QLatin1String(self), QLatin1String(other), table, own);
    };
    std::vector<db::Value> params;
    // Each side has two date placeholders, so this must be called once for every side added,
    // before any other value.
    const auto period = [&] {
        params.emplace_back(from.toStdString());
        params.emplace_back(day.toStdString());
    };
    QString sides = side("O", "P", "C");
    period();
    if (form == QLatin1String("P")) {
        // Within one customer the second side would fall on the same line as the first and count
        // the pair twice, hence the added condition.
        sides += QStringLiteral(" UNION ALL ") + side("I", "C", "P") + QStringLiteral(" AND C_COM_CODE <> P_COM_CODE");
        period();
    } else if (!log) {
        // Here each conversion gives two rows, one leaving the source and one entering the target,
        // each under its own customer.
        sides += QStringLiteral(" UNION ALL ") + side("I", "C", "P");
        period();
    }
    // Joins and conditions work on the row's own side, so an entering row is filtered by the
    // style, customer and yarn of its target.
    const StatementRowKeys keys{QStringLiteral("S.COM"), QStringLiteral("S.PO"), {}, {}, QStringLiteral("S.YARN"), {}};
    // The 21 columns are read by position as r[0] to r[20] below; a column added or moved here
    // shifts those indexes. WHERE 1 = 1 lets conditions follow with AND, even when there are none.
    QString sql = QStringLiteral(
                      "SELECT S.SIDE, S.COM, CN.SNAME, S.PO, Z.STYLE_NO, YN.YARN_NAME, S.OCOM, OC.SNAME, OZ.STYLE_NO, OY.YARN_NAME, "
                      "S.CHANGE_DATE, S.LOT_NO, S.YARN_KG, Z.DEPT_CODE, D1.DEPT_NAME, Z.PART_CODE, D2.PART_NAME, X.TEAM_CODE, "
                      "T.TEAM_NAME, Z.BUY_CODE, B.BUY_NAME FROM (")
                  + sides + QStringLiteral(") S") + fnStatementJoins(keys)
                  + QStringLiteral(
                      " LEFT JOIN TSL15 CN ON CN.CODE = S.COM LEFT JOIN TSL15 OC ON OC.CODE = S.OCOM"
                      " LEFT JOIN MK_YARN_CODE YN ON YN.YARN_CODE = S.YARN LEFT JOIN MK_YARN_CODE OY ON OY.YARN_CODE = S.OYARN"
                      " LEFT JOIN MK_JSTYLE OZ ON OZ.COM_CODE = S.OCOM AND OZ.PO_NO = S.OPO"
                      " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = S.COM AND D1.DEPT_CODE = Z.DEPT_CODE"
                      " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = S.COM AND D2.DEPT_CODE = Z.DEPT_CODE AND D2.PART_CODE = Z.PART_CODE"
                      " LEFT JOIN THU02 T ON T.TEAM_CODE = X.TEAM_CODE LEFT JOIN MK_BUYER B ON B.BUY_CODE = Z.BUY_CODE WHERE 1 = 1");
    const data::SqlFilter f = fnStatementFilter(c, keys, day.toStdString());
    sql += f.sql;
    // The dates stand in the inner query, ahead of these conditions, so the filter's values come
    // after them.
    params.insert(params.end(), f.params.begin(), f.params.end());
    if (!customer.isEmpty()) {
        // The log has a single row per conversion, so the named customer is looked for as source
        // and as target.
        sql += QStringLiteral(" AND (S.COM = ? OR S.OCOM = ?)");
        params.emplace_back(customer.toStdString());
        params.emplace_back(customer.toStdString());
    }

    db::DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(sql, params)) throw db::ProcedureError("KNTQ0950_YARN_CONV: " + s.ErrorText().toStdString());
    // Keyed by the sort texts of a line; the map groups equal keys and keeps the lines in print
    // order.
    std::map<QStringList, Line> lines;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        for (int i = 0; i < 21; ++i) r << s.GData(i).trimmed();
        const bool out = r[0] == QLatin1String("O");
        // Compared as text, which follows the calendar as long as dates are written year first
        // with fixed widths, as in "2024/05/03".
        const bool inMonth = r[10] >= monthFrom;
        const double kg = r[12].toDouble();
        QStringList cells(14);
        QStringList order;
        if (form == QLatin1String("C")) {
            cells[0] = r[1];
            cells[1] = r[2];
            cells[4] = r[1];
            cells[5] = r[2];
            order = {r[1]};
        } else if (form == QLatin1String("D")) {
            if (bySalesTeam) {
                cells[0] = r[17];
                // Styles without a team share this label, while their code stays empty and so
                // sorts ahead of the other teams.
                cells[1] = r[18].isEmpty() ? QStringLiteral("(미지정)") : r[18];
                // under each team its customers
                cells[2] = r[1];
                cells[3] = r[2];
            } else {
                cells[0] = r[13];
                // A division or part without a name prints its code instead.
                cells[1] = r[14].isEmpty() ? r[13] : r[14];
                cells[2] = r[15];
                cells[3] = r[16].isEmpty() ? r[15] : r[16];
            }
            cells[4] = r[1];
            cells[5] = r[2];
            cells[6] = r[20];
            cells[8] = r[4];
            // Without byBuyer the third text is the same for all lines and has no effect on the
            // order. The PO comes last and is not printed, so two POs with one style number still
            // make two lines.
            order = {cells[0], cells[2], byBuyer ? r[20] : QString(), r[2], r[1], r[4], r[3]};
        } else {
            // a pair from its source to its target, or a log line of its day
            const QStringList source = out ? QStringList{r[1], r[2], r[4], r[5]} : QStringList{r[6], r[7], r[8], r[9]};
            // An entering row has the target as its own side, so the halves are swapped back; a
            // pair reads from source to target whichever side it came from.
            const QStringList target = out ? QStringList{r[6], r[7], r[8], r[9]} : QStringList{r[1], r[2], r[4], r[5]};
            cells[4] = source[0];
            cells[5] = source[1];
            cells[8] = source[2];
            cells[9] = source[3];
            cells[10] = target[1];
            cells[11] = target[2];
            cells[12] = target[3];
            if (log) {
                // The log groups by day, so the date fills the group code, the group name and the
                // change date.
                cells[0] = cells[7] = r[10];
                cells[1] = r[10];
                cells[13] = r[11];
            }
            order = {log ? r[10] : QString(), source[1], source[2], source[3], target[1], target[2], target[3], log ? r[11] : QString()};
        }
        // With the printed texts in the key, rows that differ in any of them never share a line,
        // and the assignment below repeats equal cells.
        order << cells;
        Line& line = lines[order];
        line.cells = cells;
        // the pairs and the log count each conversion once, in OUT_*
        const int base = (form == QLatin1String("P") || log || out) ? 0 : 2;
        // A conversion entering in the month with 20 kg has base 2: it adds 1 and 20 to sums 2 and
        // 3 here, then 1 and 20 to sums 6 and 7 below. An earlier one adds only to the latter two.
        if (inMonth) {
            line.sums[base] += 1;
            line.sums[base + 1] += kg;
        }
        line.sums[base + 4] += 1;
        line.sums[base + 5] += kg;
    }
    s.MClose();

    // Names must follow the order of cells, then of sums, since the rows below are filled by
    // position.
    db::ResultSet result({"GRP1_CODE", "GRP1_NAME", "GRP2_CODE", "GRP2_NAME", "COM_CODE", "COM_NAME", "BUY_NAME", "CHANGE_DATE", "STYLE_NO",
                          "YARN_NAME", "C_COM_NAME", "C_STYLE_NO", "C_YARN_NAME", "LOT_NO", "OUT_BOX_M", "OUT_KG_M", "IN_BOX_M", "IN_KG_M",
                          "OUT_BOX_Y", "OUT_KG_Y", "IN_BOX_Y", "IN_KG_Y"});
    // Walking the map gives the lines sorted by their keys, so no further sort is needed.
    for (const auto& [order, line] : lines) {
        std::vector<db::Value> row;
        for (const QString& v : line.cells) row.emplace_back(v.toStdString());
        for (double v : line.sums) row.emplace_back(v);
        result.appendRow(std::move(row));
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterStyleConversions(db::Registry& registry)
{
    // This name is how the procedure is found in the registry; callers must use the same text.
    registry.addProcedure("KNTQ0950_YARN_CONV", styleConversions);
}

} // namespace reports
