/*
 * Supplies two report procedures on weighed shortfalls, which the registry calls by name with
 * arguments by position. Each turns its arguments into SQL conditions, reads the receipt lines
 * through a session on the caller's connection, prices every line with the totals functions the
 * weight check uses, and adds one result set once all rows are read. The first report matches
 * lines to their sample boxes in memory, because it can print the single boxes; the second lets
 * SQL sum the checks and shares each line's shortfall among its warehouses. A bad date or a failed
 * statement is thrown as db::DbError, so no partly filled result is handed over.
 */
#include "yarn/receipts/weight_reports.h"

#include <cmath>
#include <map>

#include "data/dates.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"
#include "yarn/receipts/weight_check.h"

namespace yarn {
namespace {

// The seven key columns of a line's check, as the sample rows and the receipt lines both carry them.
QString lineKey(db::DbSession& s, int from)
{
    // The separator keeps neighbouring columns apart: without it "1" and "23" would give the same
    // key as "12" and "3". Trimming evens out padding between the two tables. Both select lists
    // must carry the seven columns in the same order, or no line finds its check.
    QStringList k;
    for (int i = from; i < from + 7; ++i) k << s.GData(i).trimmed();
    return k.join(QChar(0x1f));
}

// The boxes of one line's check, in rising SEQ order.
struct Sample {
    std::vector<ShortBox> boxes;
};

// The sample boxes of the checks whose lines `where` (over MK_YARN_SHORT T) selects, by line key.
std::map<QString, Sample> samples(db::DbSession& s, const QString& where, const std::vector<db::Value>& params)
{
    // The rows arrive ordered by SEQ alone, with the lines mixed; the map sorts them out by key,
    // and each line's boxes still land in SEQ order. The result is closed before returning, as the
    // caller opens its next statement on the same session.
    std::map<QString, Sample> out;
    const QString sql = QStringLiteral("SELECT T.IPHA_NO, T.PO_NO, T.COM_CODE, T.IPHA_DATE, T.YARN_CODE, T.WS_SERL, T.LOT_NO, T.SEQ, "
                                       "T.BOX_KG, T.REAL_KG FROM MK_YARN_SHORT T WHERE ")
                        + where + QStringLiteral(" ORDER BY T.SEQ");
    if (!s.OpenResult(sql, params)) throw db::DbError(s.ErrorText().toStdString());
    for (; !s.EOF(); s.MoveNext()) out[lineKey(s, 0)].boxes.push_back({s.GData(7).toInt(), s.GData(8), s.GData(9)});
    s.MClose();
    return out;
}

db::Value number(double v) { return db::Value(v); }

// Positions count from 1, as in the procedure's argument list, so position 1 reads ctx.arg(0); 0
// is not a valid position.
std::string arg(const db::ProcedureContext& ctx, int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed().toStdString(); }

// Stops the procedure with a db::DbError on a date that fails the strict test. `name` is put
// before the message so that the caller sees which procedure refused.
QString date(const db::ProcedureContext& ctx, int position, const char* name)
{
    const QString d = QString::fromStdString(arg(ctx, position));
    if (!data::fnIsStrictDate(d)) throw db::DbError(std::string(name) + ": the date is no date");
    return d;
}

// The receipt lines' columns both sources read: the key (0-6), the style, yarn, lot, sources and the
// line's boxes and kilograms.
const QString kLineKey = QStringLiteral("A.IPHA_NO, A1.PO_NO, A1.COM_CODE, A.IPHA_DATE, A.YARN_CODE, A.WS_SERL, A.LOT_NO");
// The header is a plain join, so a line without one is left out, while a yarn code the master does
// not hold keeps its line with an empty name. The `A`, `A1` and `Y` used in the conditions of both
// reports are set here.
const QString kLineFrom = QStringLiteral(
    " FROM MK_YARN_IPHA A JOIN MK_YARN_IPHA_MAIN A1 ON A1.IPHA_NO = A.IPHA_NO AND A1.IPHA_DATE = A.IPHA_DATE"
    " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE");

// Arguments: 1 the last receipt date, 2 the customer, 3 the style number (or, for kind "U", the
// number its styles are gathered under), 4 the supplier, 5 the kind. There is no first date, so
// the report reaches back to the oldest receipt.
void weightReport(db::ProcedureContext& ctx)
{
    const QString to = date(ctx, 1, "KNTQ0920_WEIGHT");
    const std::string cust = arg(ctx, 2), po = arg(ctx, 3), source = arg(ctx, 4), kind = arg(ctx, 5);
    // Any kind but "S" and "U", an empty one included, prints the sheet with a row for each box;
    // those two give one row for each line.
    const bool sheet = kind != "S" && kind != "U";
    db::DbSession s(ctx.connection().shared_from_this());

    data::SqlFilter f;
    f.add(true, QStringLiteral("A.IPHA_DATE <= ?"), {db::textValue(to)});
    f.add(true, QStringLiteral("A.TRANS_YN = 'N'"));
    f.equal(QStringLiteral("A1.COM_CODE"), cust);
    // Under "U" one number stands for several styles, so the lines are found through the
    // customer's rows in MK_MSTYLE_SUB instead of by equality.
    if (kind == "U") f.add(true, QStringLiteral("A1.PO_NO IN (SELECT M.PO_NO FROM MK_MSTYLE_SUB M WHERE M.COM_CODE = A1.COM_CODE AND M.MPO_NO = ?)"),
                           {db::Value(po)});
    else f.equal(QStringLiteral("A1.PO_NO"), po);
    f.equal(QStringLiteral("A.IPGO_COM"), source);
    // the checks of the same lines: the same customer, style and date bounds over the check's key
    data::SqlFilter t;
    // These bounds must follow those of `f`: a check left out here would make its line look
    // unweighed. The supplier is not among them, so the map can hold checks of lines the main
    // statement does not return; they are never looked up.
    t.add(true, QStringLiteral("T.IPHA_DATE <= ?"), {db::textValue(to)});
    t.equal(QStringLiteral("T.COM_CODE"), cust);
    if (kind == "U") t.add(true, QStringLiteral("T.PO_NO IN (SELECT M.PO_NO FROM MK_MSTYLE_SUB M WHERE M.COM_CODE = T.COM_CODE AND M.MPO_NO = ?)"),
                           {db::Value(po)});
    else t.equal(QStringLiteral("T.PO_NO"), po);
    const std::map<QString, Sample> checks = samples(s, QStringLiteral("1 = 1") + t.sql, t.params);

    // Sums over warehouses and blocks, since neither is in the grouping. The columns after the
    // seven of the key start at 7, the boxes are at 15 and the kilograms at 16; the loop reads
    // them by these positions.
    const QString sql = QStringLiteral("SELECT ") + kLineKey
                        + QStringLiteral(", J.STYLE_NO, Y.YARN_NAME, Y.COLOR, A.IPGO_COM, B.SNAME, A.PASS_COM, P.SNAME, C.SNAME, "
                                         "SUM(A.BOX_SUM), SUM(A.YARN_KG)")
                        + kLineFrom
                        + QStringLiteral(" LEFT JOIN MK_JSTYLE J ON J.COM_CODE = A1.COM_CODE AND J.PO_NO = A1.PO_NO"
                                         " LEFT JOIN TSL15 B ON B.CODE = A.IPGO_COM LEFT JOIN TSL15 P ON P.CODE = A.PASS_COM"
                                         " LEFT JOIN TSL15 C ON C.CODE = A1.COM_CODE WHERE 1 = 1")
                        + f.sql + QStringLiteral(" GROUP BY ") + kLineKey
                        + QStringLiteral(", J.STYLE_NO, Y.YARN_NAME, Y.COLOR, A.IPGO_COM, B.SNAME, A.PASS_COM, P.SNAME, C.SNAME"
                                         " ORDER BY A1.COM_CODE, J.STYLE_NO, A1.PO_NO, A.IPHA_DATE, A.IPHA_NO, A.YARN_CODE, A.WS_SERL, A.LOT_NO, A.IPGO_COM");
    if (!s.OpenResult(sql, f.params)) throw db::DbError(s.ErrorText().toStdString());
    db::ResultSet out({"COM_CODE", "COM_NAME", "MPO_NO", "PO_NO", "STYLE_NO", "IPHA_NO", "IPHA_DATE", "YARN_CODE", "YARN_NAME", "WS_SERL",
                       "LOT_NO", "IPGO_COM", "IPGO_NAME", "PASS_COM", "PASS_NAME", "BOX_SUM", "YARN_KG", "SEQ", "BOX_KG", "REAL_KG",
                       "SHORT_KG", "SAMPLE_CNT", "AVG_SHORT", "LINE_SHORT"});
    const QString mpo = kind == "U" ? QString::fromStdString(po) : QString();
    for (; !s.EOF(); s.MoveNext()) {
        const auto g = [&s](int i) { return s.GData(i); };
        const auto found = checks.find(lineKey(s, 0));
        const std::vector<ShortBox> none;
        const std::vector<ShortBox>& boxes = found == checks.end() ? none : found->second.boxes;
        const long long lineBoxes = g(15).toLongLong();
        const ShortTotals totals = fnShortTotals(boxes, lineBoxes);
        // Outside the sheet only lines with a shortfall remain, judged by the rounded average. A
        // sample 0.02 kg short over 8 boxes averages -0.0025, which rounds to 0, so its line is
        // dropped like an unweighed one.
        if (!sheet && !(totals.average < 0)) continue;
        const std::vector<db::Value> line = {db::textValue(g(2)), db::textValue(g(14)), db::textValue(mpo), db::textValue(g(1)), db::textValue(g(7)), db::textValue(g(0)), db::textValue(g(3)), db::textValue(g(4)),
                                             db::textValue(g(8)), db::Value(std::int64_t(g(5).toLongLong())), db::textValue(g(6)), db::textValue(g(10)), db::textValue(g(11)),
                                             db::textValue(g(12)), db::textValue(g(13)), db::Value(std::int64_t(lineBoxes)), number(g(16).toDouble())};
        // The line's columns, sample count, average and line shortfall are repeated on every box
        // row, so adding them up over the rows of a sheet would count a line once per box.
        const auto row = [&](const db::Value& seq, const db::Value& box, const db::Value& real, const db::Value& shortKg) {
            std::vector<db::Value> r = line;
            r.insert(r.end(), {seq, box, real, shortKg, db::Value(std::int64_t(boxes.size())), number(totals.average), number(totals.lineShort)});
            out.appendRow(r);
        };
        // The sheet still shows an unweighed line, as a single row with zero weights and a sample
        // count of 0. Through the same branch "S" and "U" get the sums of the whole sample in the
        // weight columns.
        if (sheet && !boxes.empty()) {
            for (const ShortBox& b : boxes) {
                const double box = b.boxKg.toDouble(), real = b.realKg.toDouble();
                // Rounding clears what binary fractions leave over: 24.9 less 25 is stored as -0.1
                // and not as a longer fraction near it.
                row(db::Value(std::int64_t(b.seq)), number(box), number(real), number(std::round((real - box) * 100.0) / 100.0));
            }
        } else {
            row(db::Value(), number(totals.boxKg), number(totals.realKg), number(totals.shortKg));
        }
    }
    s.MClose();
    ctx.addResult(std::move(out));
}

// The output form (position 3) orders the lines by what its report groups them by: 1 the
// warehouse, 2 the yarn kind, 3 the spinning mill, 4 the customer, 5 the customer and its
// headquarters, 6 the customer's styles, 7 to 9 the division, the sales team, the buyer.
QString fnShortOrder(const std::string& form)
{
    // Each entry ends in a comma because it is set in front of the fixed order columns. Its
    // columns must also be among the grouped ones in shortage, since SQL Server refuses to order a
    // grouped statement by anything else that is not an aggregate.
    static const std::map<std::string, QString> order = {
        {"1", QStringLiteral("A.CG_CODE, ")},
        {"2", QStringLiteral("Y.YARN_GROUP_NAME, ")},
        {"3", QStringLiteral("A.PASS_COM, ")},
        {"4", QStringLiteral("A1.COM_CODE, ")},
        {"5", QStringLiteral("A1.COM_CODE, Z.DEPT_CODE, ")},
        {"6", QStringLiteral("A1.COM_CODE, Z.STYLE_NO, ")},
        {"7", QStringLiteral("Z.PART_CODE, ")},
        {"8", orders::kChainTeam + QStringLiteral(", ")},
        {"9", orders::kChainBuyer + QStringLiteral(", ")},
    };
    const auto found = order.find(form);
    // An unknown or empty form is no error: the lines then come in the fixed order, by date and
    // receipt number first.
    return found == order.end() ? QString() : found->second;
}

// The arguments are the first and last date, the output form (3), day or period (4), the work kind
// (5) and then the conditions from the customer on; position 12 is not read. One row comes out for
// each line and warehouse.
void shortage(db::ProcedureContext& ctx)
{
    const QString from = date(ctx, 1, "KNTQ0920_SHORT");
    const bool day = arg(ctx, 4) != "2";
    // For a single day the second date is neither read nor tested, so whatever it holds does no
    // harm; only "2" in position 4 makes it count.
    const QString to = day ? from : date(ctx, 2, "KNTQ0920_SHORT");
    db::DbSession s(ctx.connection().shared_from_this());

    data::SqlFilter f;
    f.add(true, QStringLiteral("A.IPHA_DATE >= ? AND A.IPHA_DATE <= ?"), {db::textValue(from), db::textValue(to)});
    f.add(true, QStringLiteral("A.TRANS_YN = 'N'"));
    // the work kind by the line's style, as every report of the day tells it
    const QString work = orders::fnWorkKindOnStyleSql(arg(ctx, 5), QStringLiteral("Z"));
    f.add(!work.isEmpty(), work);
    f.equal(QStringLiteral("A1.COM_CODE"), arg(ctx, 6));
    f.equal(QStringLiteral("A1.PO_NO"), arg(ctx, 7));
    f.equal(QStringLiteral("A.LOT_NO"), arg(ctx, 8));
    f.equal(QStringLiteral("A.PASS_COM"), arg(ctx, 9));
    f.equal(QStringLiteral("A.BRAND"), arg(ctx, 10));
    // This leaves out the other warehouses' rows but not their boxes in L_BOX, so a line's average
    // and total shortfall stay the same whichever warehouse is asked for.
    f.equal(QStringLiteral("A.CG_CODE"), arg(ctx, 11));
    f.equal(QStringLiteral("Y.YARN_GRADE"), arg(ctx, 13));
    f.equal(QStringLiteral("Y.YARN_NAME"), arg(ctx, 14));
    f.equal(QStringLiteral("D.DEPT_NAME"), arg(ctx, 15));
    f.equal(orders::kChainBuyer, arg(ctx, 16));
    f.equal(orders::kChainDivision, arg(ctx, 17));
    f.equal(orders::kChainTeam, arg(ctx, 18));

    // only lines weighed short in the period: their checks summed (T), with the boxes of the
    // whole line (the average is over all its sample boxes, its shortfall over all its boxes,
    // whatever warehouses the conditions leave)
    const QString checks = QStringLiteral(
        "JOIN (SELECT T.IPHA_NO, T.IPHA_DATE, T.YARN_CODE, T.WS_SERL, T.LOT_NO, T.PO_NO, T.COM_CODE, SUM(T.BOX_KG) AS S_BOX, "
        "SUM(T.REAL_KG) AS S_REAL, COUNT(*) AS S_CNT, (SELECT SUM(B.BOX_SUM) FROM MK_YARN_IPHA B WHERE B.IPHA_NO = T.IPHA_NO "
        "AND B.IPHA_DATE = T.IPHA_DATE AND B.YARN_CODE = T.YARN_CODE AND B.WS_SERL = T.WS_SERL AND B.LOT_NO = T.LOT_NO "
        "AND B.TRANS_YN = 'N') AS L_BOX FROM MK_YARN_SHORT T WHERE T.IPHA_DATE >= ? AND T.IPHA_DATE <= ? "
        "GROUP BY T.IPHA_NO, T.IPHA_DATE, T.YARN_CODE, T.WS_SERL, T.LOT_NO, T.PO_NO, T.COM_CODE "
        "HAVING SUM(T.REAL_KG) < SUM(T.BOX_KG)) T ON T.IPHA_NO = A.IPHA_NO AND T.IPHA_DATE = A.IPHA_DATE AND T.YARN_CODE = A.YARN_CODE "
        "AND T.WS_SERL = A.WS_SERL AND T.LOT_NO = A.LOT_NO AND T.PO_NO = A1.PO_NO AND T.COM_CODE = A1.COM_CODE");
    // The same text serves the select list and the GROUP BY, so a column added here is grouped as
    // well. The loop reads by position: these columns start at 7, the check's sums are at 25 to
    // 28, and the row's own boxes and kilograms follow at 29 and 30.
    const QString cols = QStringLiteral(
        "A.CG_CODE, G.CG_NAME, Y.YARN_NAME, Y.YARN_GROUP_NAME, A.PASS_COM, P.SNAME, C.SNAME, Z.STYLE_NO, Z.DEPT_CODE, D.DEPT_NAME, "
        "Z.PART_CODE, R.PART_NAME, ")
        + orders::kChainTeam + QStringLiteral(", TM.TEAM_NAME, ") + orders::kChainBuyer + QStringLiteral(", BU.BUY_NAME, ") + orders::kChainDivision
        + QStringLiteral(", W.DIVISION, T.S_BOX, T.S_REAL, T.S_CNT, T.L_BOX");
    // Markers are filled from left to right, and the joined checks stand before the WHERE. Their
    // two dates therefore come first, followed by the filter's values, which begin with the same
    // two dates.
    std::vector<db::Value> params = {db::textValue(from), db::textValue(to)};
    params.insert(params.end(), f.params.begin(), f.params.end());
    const QString sql = QStringLiteral("SELECT ") + kLineKey + QStringLiteral(", ") + cols + QStringLiteral(", SUM(A.BOX_SUM), SUM(A.YARN_KG)") + kLineFrom
                        + QStringLiteral(" ") + checks
                        + orders::fnStyleChainJoins({QStringLiteral("A1.COM_CODE"), QStringLiteral("A1.PO_NO"), QString()})
                        + QStringLiteral(" LEFT JOIN MK_CHANGGO G ON G.CG_CODE = A.CG_CODE LEFT JOIN TSL15 P ON P.CODE = A.PASS_COM"
                                         " LEFT JOIN TSL15 C ON C.CODE = A1.COM_CODE"
                                         " LEFT JOIN TSL154 D ON D.CUST_CODE = Z.COM_CODE AND D.DEPT_CODE = Z.DEPT_CODE"
                                         " LEFT JOIN TSL155 R ON R.CUST_CODE = Z.COM_CODE AND R.DEPT_CODE = Z.DEPT_CODE AND R.PART_CODE = Z.PART_CODE"
                                         " LEFT JOIN THU02 TM ON TM.TEAM_CODE = ")
                        + orders::kChainTeam + QStringLiteral(" LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = ") + orders::kChainBuyer
                        + QStringLiteral(" WHERE 1 = 1") + f.sql + QStringLiteral(" GROUP BY ") + kLineKey + QStringLiteral(", ") + cols
                        + QStringLiteral(" ORDER BY ") + fnShortOrder(arg(ctx, 3))
                        + QStringLiteral("A.IPHA_DATE, A.IPHA_NO, A1.COM_CODE, A1.PO_NO, A.YARN_CODE, A.WS_SERL, A.LOT_NO, A.CG_CODE");
    if (!s.OpenResult(sql, params)) throw db::DbError(s.ErrorText().toStdString());
    db::ResultSet out({"IPHA_DATE", "IPHA_NO", "COM_CODE", "COM_NAME", "PO_NO", "STYLE_NO", "YARN_CODE", "YARN_NAME", "YARN_GROUP_NAME",
                       "WS_SERL", "LOT_NO", "CG_CODE", "CG_NAME", "PASS_COM", "PASS_NAME", "DEPT_CODE", "DEPT_NAME", "PART_CODE",
                       "PART_NAME", "TEAM_CODE", "TEAM_NAME", "BUY_CODE", "BUY_NAME", "DIV_CODE", "DIVISION", "BOX_SUM", "YARN_KG",
                       "AVG_SHORT", "SHORT_KG", "GRP_CODE", "GRP_NAME"});
    // the unit of the customer's that forms 7 to 9 group by: division, sales team, buyer
    const std::string form = arg(ctx, 3);
    // Holds the position of the group's code; its name is read from the next one, so each code and
    // name must stay side by side in `cols`. Form 8 reads 19 and 20. With -1 both group columns
    // are left empty.
    const int grp = form == "7" ? 17 : form == "8" ? 19 : form == "9" ? 21 : -1;
    for (; !s.EOF(); s.MoveNext()) {
        const auto g = [&s](int i) { return s.GData(i); };
        const long long lineBoxes = g(28).toLongLong();
        // Worked from the sums of the whole check and the boxes of the whole line, so each
        // warehouse row of a line shows the same average.
        const ShortTotals totals = fnShortTotalsOf(g(25).toDouble(), g(26).toDouble(), g(27).toInt(), lineBoxes);
        // The HAVING has already left out checks that are not short; this also drops those so
        // slight that the average rounds to 0.
        if (!(totals.average < 0)) continue;
        // Of a line shortfall of -6.25 over 50 boxes, a warehouse with 20 boxes bears -2.50 and
        // one with 30 bears -3.75. Each share is rounded on its own, so the shares can miss the
        // line's figure by a little: -1.00 split evenly over three warehouses gives -0.33 each. A
        // line whose boxes sum to 0 gets a share of 0 instead of a division by zero.
        const long long boxes = g(29).toLongLong();
        // the line's shortfall shared out by the boxes each warehouse holds of it
        const double share = lineBoxes == 0 ? 0 : totals.lineShort * double(boxes) / double(lineBoxes);
        const auto v = [&g](int i) { return db::textValue(g(i)); };
        out.appendRow({v(3), v(0), v(2), v(13), v(1), v(14), v(4), v(9), v(10), db::Value(std::int64_t(g(5).toLongLong())), v(6), v(7),
                       v(8), v(11), v(12), v(15), v(16), v(17), v(18), v(19), v(20), v(21), v(22), v(23), v(24),
                       db::Value(std::int64_t(boxes)), number(g(30).toDouble()), number(totals.average),
                       number(std::round(share * 100.0) / 100.0), grp < 0 ? db::textValue(QString()) : v(grp), grp < 0 ? db::textValue(QString()) : v(grp + 1)});
    }
    s.MClose();
    ctx.addResult(std::move(out));
}

} // namespace

// The names are those callers use, and each procedure repeats its own in the message for a bad
// date, so a rename has to be made in both places.
void registerWeightReportProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0920_WEIGHT", weightReport);
    registry.addProcedure("KNTQ0920_SHORT", shortage);
}

} // namespace yarn
