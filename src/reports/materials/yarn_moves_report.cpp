/*
 * Builds the SQL of the yarn receipt, yarn input and warehouse stock reports and registers the
 * three as procedures. The receipt and input reports work in steps: the order balance gives the
 * combinations, from which come the styles, the yarn needed and the yarn moved, and both amounts
 * are then merged into one fact table. The stock report takes its facts from a ready stock query
 * instead. All of them end in the same way: fact rows under the alias F, joined to their names,
 * with a shape deciding which columns are shown and grouped. The inputs are positional texts, so
 * their order has to match what the panel sends.
 */
#include "reports/materials/yarn_moves_report.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "orders/style_chain.h"
#include "reports/orders/order_balance.h"
#include "yarn/issues/issue_need.h"
#include "yarn/period_moves.h"
#include "yarn/receipts/yarn_need.h"
#include "yarn/stock/stock_day.h"

namespace reports {

namespace {

// Every input passes through here, so a box holding only blanks counts as empty in all later
// tests.
std::string value(const QString& s) { return s.trimmed().toStdString(); }

const QString kStyles = QStringLiteral("#KNT_YM_STYLE");
const QString kNeed = QStringLiteral("#KNT_YM_NEED");
const QString kMoves = QStringLiteral("#KNT_YM_MOVE");
const QString kFacts = QStringLiteral("#KNT_YM_FACT");

void workTable(queries::RequirementLogQuery& q, const QString& t)
{
    // The steps create these tables with SELECT INTO, which fails if the table is there already.
    // The drop in front clears what an earlier run on the same connection may have left, the one
    // behind tidies up.
    q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + t, {}});
    q.after << QStringLiteral("DROP TABLE IF EXISTS ") + t;
}

// What a row shows: which descriptive columns keep their values (the others are blank and not
// grouped), by the level, the per-style switch and the grouping.
enum class Shape { Detail, PerStyle, PerCustomer, PerYarnKind, PerCount };

Shape fnShape(const std::string& level, const std::string& perStyle, const std::string& grouping, bool byYarnKind)
{
    // The tests run from strongest to weakest. With level 1, the per-style switch on and grouping
    // 2, the result is PerYarnKind if yarn kinds are allowed and PerCustomer if not; the switch
    // counts only when no earlier test has matched.
    if (byYarnKind && grouping == "2") return Shape::PerYarnKind;
    if (byYarnKind && grouping == "3") return Shape::PerCount;
    if (level == "1") return Shape::PerCustomer;
    if (perStyle == "1") return Shape::PerStyle;
    return Shape::Detail;
}

struct Column {
    const char* expr;
    const char* name;
    // Decides the filler when a shape drops the column: 0 for a number, an empty text otherwise,
    // so the column keeps its type in every shape.
    bool number;
    // the groups of columns a shape keeps: C customer, O organisation and style, Y yarn, K yarn
    // kind, T count, B combination, W warehouse
    char part;
};

// Answers for one column group whether the shape keeps its values. PerCustomer, for example, keeps
// the customer and the warehouse, so all yarns and styles of a customer fall into one line per
// warehouse.
bool fnKept(Shape s, char part)
{
    switch (s) {
    case Shape::PerCustomer: return part == 'C' || part == 'W';
    case Shape::PerStyle: return part == 'C' || part == 'O' || part == 'W';
    case Shape::PerYarnKind: return part == 'K' || part == 'Y';
    case Shape::PerCount: return part == 'T' || part == 'Y';
    case Shape::Detail: return true;
    }
    return true;
}

// The order of the rows is the order of the report's columns and also of grouping and sorting.
// Each expression is used word for word in both SELECT and GROUP BY. The aliases come from
// fnNameJoins, except PT and CG, which the statement using part B or W has to join itself.
const Column kColumns[] = {
    {"F.COM_CODE", "COM_CODE", false, 'C'},
    {"ISNULL(CU.SNAME, '')", "SNAME", false, 'C'},
    {"ISNULL(J.DEPT_CODE, '')", "DEPT_CODE", false, 'O'},
    {"ISNULL(D1.DEPT_NAME, '')", "DEPT_NAME", false, 'O'},
    {"ISNULL(J.PART_CODE, '')", "PART_CODE", false, 'O'},
    {"ISNULL(D2.PART_NAME, '')", "PART_NAME", false, 'O'},
    {"ISNULL(J.TEAM_CODE, '')", "UNIT_TEAM", false, 'O'},
    {"ISNULL(D3.TEAM_NAME, '')", "UNIT_TEAM_NAME", false, 'O'},
    {"ISNULL(BU.BUY_NAME, '')", "BUY_NAME", false, 'O'},
    {"ISNULL(DV.DIVISION, '')", "DIVISION", false, 'O'},
    {"ISNULL(TG.TG_CODE, '')", "TG_CODE", false, 'O'},
    {"F.PO_NO", "PO_NO", false, 'O'},
    {"ISNULL(J.STYLE_NO, '')", "STYLE_NO", false, 'O'},
    {"F.WS_SERL", "WS_SERL", false, 'B'},
    {"F.NAME_NO", "NAME_NO", true, 'B'},
    {"ISNULL(PT.GUBUN_NAME, '')", "COMBO_NAME", false, 'B'},
    {"ISNULL(Y.YARN_GROUP_NAME, '')", "YARN_GROUP_NAME", false, 'K'},
    {"ISNULL(Y.THICK, '')", "THICK", false, 'T'},
    {"F.YARN_CODE", "YARN_CODE", false, 'Y'},
    {"ISNULL(Y.YARN_NAME, '')", "YARN_NAME", false, 'Y'},
    {"ISNULL(Y.MIX_RATIO, '')", "MIX_RATIO", false, 'Y'},
    {"ISNULL(Y.YARN_GRADE, '')", "YARN_GRADE", false, 'Y'},
    {"ISNULL(Y.COLOR, '')", "COLOR", false, 'Y'},
    {"ISNULL(Y.ETC, '')", "ETC", false, 'Y'},
    {"F.CG_CODE", "CG_CODE", false, 'W'},
    {"ISNULL(CG.CG_NAME, '')", "CG_NAME", false, 'W'},
};

// The select list, GROUP BY and ORDER BY of a shape over the fact rows F; `parts` the column
// groups the report has at all.
struct Shaped {
    // The group list serves as the sort order too, so the lines come out in the order in which
    // they were grouped.
    QString columns, groupBy;
};

Shaped fnShaped(Shape shape, bool teamFirst, const QString& parts)
{
    QStringList columns, groupBy;
    // TM is joined only when the sales team is asked for, so without it the column has to be a
    // constant that does not name TM.
    const QString team = teamFirst ? QStringLiteral("ISNULL(TM.TEAM_NAME, '')") : QStringLiteral("''");
    columns << team + QStringLiteral(" AS TEAM_NAME");
    if (teamFirst && shape != Shape::PerYarnKind && shape != Shape::PerCount) groupBy << team;
    for (const Column& c : kColumns) {
        // A group the report does not have loses its columns altogether. A group it has but the
        // shape drops still gets its columns with fillers, so one report returns the same columns
        // in every shape.
        if (!parts.contains(QLatin1Char(c.part))) continue;
        const bool kept = fnKept(shape, c.part);
        // the kind and the count stand on every yarn line; per kind or count they lead
        columns << (kept ? QLatin1String(c.expr) : c.number ? QStringLiteral("0") : QStringLiteral("''")) + QStringLiteral(" AS ")
                + QLatin1String(c.name);
        // Fillers are constants and need no grouping. Leaving a kept column out of this list would
        // make the statement invalid, as it is selected outside a sum.
        if (kept) groupBy << QLatin1String(c.expr);
    }
    if (shape == Shape::PerYarnKind || shape == Shape::PerCount) {
        // the leading column first: kind or count, then the yarn
        const QString lead = shape == Shape::PerYarnKind ? QStringLiteral("ISNULL(Y.YARN_GROUP_NAME, '')") : QStringLiteral("ISNULL(Y.THICK, '')");
        // The lead is taken out and put in front so that it appears only once. This works by
        // comparing texts, so the lead has to be spelled exactly like its expression in kColumns.
        groupBy.removeAll(lead);
        groupBy.prepend(lead);
    }
    return {columns.join(QStringLiteral(", ")), groupBy.join(QStringLiteral(", "))};
}

// The joins every source's fact rows F take: the style, its customer and units, the buyer, the
// yarn, and with `salesTeam` the sales team by the style chain.
QString fnNameJoins(bool salesTeam)
{
    // Only the style is an inner join: a fact without its style drops out, while a missing
    // customer, unit, buyer or yarn leaves an empty name. The fabric group is first reduced to one
    // row per style, because joining the worksheets directly would repeat each fact and inflate
    // the sums.
    return QStringLiteral(
               " INNER JOIN MK_JSTYLE J ON J.PO_NO = F.PO_NO AND J.COM_CODE = F.COM_CODE"
               " LEFT JOIN TSL15 CU ON CU.CODE = F.COM_CODE"
               " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
               " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = J.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
               " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = J.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE"
               " AND D3.TEAM_CODE = J.TEAM_CODE"
               " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = F.YARN_CODE"
               // a style's fabric group is its worksheets' (the first when they differ)
               " LEFT JOIN (SELECT PO_NO, COM_CODE, MIN(TG_CODE) AS TG_CODE FROM MK_WORKSHEET GROUP BY PO_NO, COM_CODE) TG"
               " ON TG.PO_NO = F.PO_NO AND TG.COM_CODE = F.COM_CODE"
               // the style's buyer and division as the style chain reads them
               " LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE LEFT JOIN MK_DIVISION DV ON DV.BUY_CODE = J.BUY_CODE"
               " AND DV.DIV_CODE = J.DIV_CODE")
        + (salesTeam ? orders::fnStyleChainJoins({QStringLiteral("F.COM_CODE"), QStringLiteral("F.PO_NO"), QString()})
                           + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE")
                     : QString());
}

// The yarn conditions on the yarn code Y: dyeing class, kind, mix ratio, count, colour, other name.
void fnYarnConditions(data::SqlFilter& f, const std::string& grade, const std::string& kind, const std::string& ratio,
                      const std::string& count, const std::string& color, const std::string& other)
{
    // These test the yarn table joined as Y. That is a left join, so a fact whose yarn code is
    // unknown there has NULL in these columns and meets none of the equalities.
    f.equal(QStringLiteral("Y.YARN_GRADE"), grade);
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), kind);
    f.equal(QStringLiteral("Y.MIX_RATIO"), ratio);
    f.equal(QStringLiteral("Y.THICK"), count);
    f.equal(QStringLiteral("Y.COLOR"), color);
    f.equal(QStringLiteral("Y.ETC"), other);
}

} // namespace

// Puts together the steps, their parameters and the final SELECT without running anything. The
// receipt works per style and yarn; the input also splits by worksheet and combination, so its
// keys are longer in every table from the need onward.
queries::RequirementLogQuery fnYarnMovesReportQuery(YarnMovesReport kind, const QStringList& inputs)
{
    // Positions count from 1 as in the report, so in(1) reads element 0. A position past the end
    // of the list gives an empty text, not an error.
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    const bool input = kind == YarnMovesReport::Input;
    OrderBalanceConditions c;
    c.day = in(1);
    c.workKind = in(3);
    c.customer = in(4);
    c.poNo = in(5);
    // Only 1 and 2 go through; anything else is passed on as empty.
    c.progress = in(6) == "1" || in(6) == "2" ? in(6) : std::string();
    c.fabricGroup = in(20);
    c.salesTeam = in(16);
    c.buyer = in(17);
    c.division = in(18);
    c.dept = in(22);
    c.part = in(23);
    c.unitTeam = in(24);
    c.knitted = false;
    c.shipped = false;
    queries::RequirementLogQuery q = fnOrderBalanceSteps(c);
    // the need and the styles read the balance's combinations: on a server planned with its statistics
    q.analyzeAfterStep.push_back({q.before.size() - 1, q.analyze});
    // The index was taken while the last step was still the balance's own; after the steps added
    // below it would point at the wrong one. The list is emptied because its tables are now
    // analysed at that step, which leaves it free for the fact table.
    q.analyze.clear();
    for (const QString& t : {kStyles, kNeed, kMoves, kFacts}) workTable(q, t);
    const std::string& day = c.day;

    // A style with three combinations stands here once. The moves are later limited to these
    // styles, so they need not search the longer list of combinations.
    q.before.push_back({QStringLiteral("SELECT DISTINCT PO_NO, COM_CODE INTO ") + kStyles + QStringLiteral(" FROM ") + kOrderBalanceCombos, {}});
    // every move line of the period asks for its style
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_YM_STYLE ON ") + kStyles + QStringLiteral(" (PO_NO, COM_CODE)"), {}});
    // the need as of the day: per style and yarn (receipt) or per combination and yarn (input)
    const QString listedCombo = QStringLiteral("EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = A.WS_SERL AND K.NAME_NO = A.NAME_NO)");
    // Like the condition above, but the step has to match as well.
    const QString listedOpen = QStringLiteral("EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = A.WS_SERL AND K.NAME_NO = A.NAME_NO"
                         " AND K.STEP = A.STEP)");
    // The two ways fill the same table with different keys. The input casts the worksheet number
    // to text, since the need and the moves are later stacked in one column and compared with it;
    // its two question marks both take the day. The receipt has no question marks and sums the
    // need over the combinations, with the loss ratio from a left join so that a yarn without one
    // is not dropped there.
    if (input)
        // one row per combination and yarn already: the worksheet only keyed as the moves key it;
        // the listed combinations tested on each allocation change, before its yarns are joined
        q.before.push_back({QStringLiteral("SELECT N.PO_NO, N.COM_CODE, CAST(N.WS_SERL AS VARCHAR(10)) AS WS_SERL, N.NAME_NO, N.YARN_CODE, "
                                           "N.NEED_KG INTO ")
                                + kNeed + QStringLiteral(" FROM (") + yarn::fnIssueNeedByYarnSql({}, listedOpen, listedCombo)
                                + QStringLiteral(") N"),
                            {day, day}});
    else
        q.before.push_back({QStringLiteral("SELECT NK.PO_NO, NK.COM_CODE, NB.YARN_CODE, SUM(")
                                + yarn::fnYarnNeedKgExpr(QStringLiteral("NK.ORDER_KG"), QStringLiteral("NB.YARN_CODE_RATE"),
                                                         QStringLiteral("NC.LOSS_RATIO"))
                                + QStringLiteral(") AS NEED_KG INTO ") + kNeed + QStringLiteral(" FROM ") + kOrderBalanceCombos
                                + QStringLiteral(" NK INNER JOIN MK_WS_PATTERN_SUB NB ON NB.PO_NO = NK.PO_NO AND NB.COM_CODE = NK.COM_CODE"
                                                 " AND NB.WS_SERL = NK.WS_SERL AND NB.NAME_NO = NK.NAME_NO LEFT JOIN MK_YARN NC ON NC.PO_NO = NK.PO_NO"
                                                 " AND NC.COM_CODE = NK.COM_CODE AND NC.WS_SERL = NK.WS_SERL AND NC.YARN_CODE = NB.YARN_CODE"
                                                 " GROUP BY NK.PO_NO, NK.COM_CODE, NB.YARN_CODE"),
                            {}});
    // the moves from the beginning to the day of the styles shown, the lot on the lines
    {
        const yarn::YarnMoveSide side = input ? yarn::YarnMoveSide::Issue : yarn::YarnMoveSide::Receipt;
        // This text is handed to fnYarnMovesSql to narrow the moves and uses its aliases A and B.
        // If a lot is given it brings one more question mark, which the parameter loop below has
        // to match.
        QString narrow = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kStyles
            + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE)");
        const std::string lot = in(12);
        if (!lot.empty()) narrow += QStringLiteral(" AND B.LOT_NO = ?");
        // The values follow the question marks from left to right. The first day belongs to DAY_KG
        // in the select list, which stands before the inner query. Each part then takes an empty
        // start, the day and, if given, the lot. With two parts and lot L1 that makes: day, empty,
        // day, L1, empty, day, L1.
        std::vector<db::Value> params = {day};
        for (int p = 0; p < yarn::fnYarnMovesParts(side); ++p) {
            params.insert(params.end(), {std::string(), day});
            if (!lot.empty()) params.emplace_back(lot);
        }
        // The kind that counts as the move itself: 0 for issues and 1 for receipts. Lines of the
        // other kind are summed as going back.
        const char* in1 = input ? "0" : "1";
        const QString keys = input ? QStringLiteral("M.PO_NO, M.COM_CODE, M.WS_SERL, M.NAME_NO, M.YARN_CODE")
                                   : QStringLiteral("M.PO_NO, M.COM_CODE, M.YARN_CODE");
        // Receipts of 60 before the day and 40 on it, with 10 returned, give DAY_KG 40, GOT_KG 100
        // and BACK_KG 10. The day's figure leaves returns out.
        q.before.push_back({QStringLiteral("SELECT ") + keys + QStringLiteral(", SUM(CASE WHEN M.KIND = '%1' AND M.MOVE_DATE = ? THEN M.YARN_KG ELSE 0 END) AS DAY_KG, "
                                                              "SUM(CASE WHEN M.KIND = '%1' THEN M.YARN_KG ELSE 0 END) AS GOT_KG, "
                                                              "SUM(CASE WHEN M.KIND = '%1' THEN 0 ELSE M.YARN_KG END) AS BACK_KG INTO ")
                                                   .arg(QLatin1String(in1))
                                + kMoves + QStringLiteral(" FROM (") + yarn::fnYarnMovesSql(side, narrow) + QStringLiteral(") M GROUP BY ") + keys,
                            params});
    }
    // the fact rows F: the need and the moves side by side per key, kept with their statistics for
    // the names joined to them
    const QString key = input ? QStringLiteral("PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE") : QStringLiteral("PO_NO, COM_CODE, YARN_CODE");
    const bool lotGiven = !in(12).empty();
    // Stacking both tables and summing per key keeps a yarn that has only a need or only moves,
    // with zeros for the other side; an inner join would lose it. MOVED is 1 on rows from the
    // moves and 0 on rows from the need, so its sum tells whether anything moved.
    q.before.push_back({QStringLiteral("SELECT ") + key
                            + QStringLiteral(", SUM(NEED_KG) AS NEED_KG, SUM(DAY_KG) AS DAY_KG, SUM(GOT_KG) AS GOT_KG, SUM(BACK_KG) AS BACK_KG, "
                                             "SUM(MOVED) AS MOVED INTO ")
                            + kFacts + QStringLiteral(" FROM (SELECT ") + key
                            + QStringLiteral(", NEED_KG, 0 AS DAY_KG, 0 AS GOT_KG, 0 AS BACK_KG, 0 AS MOVED FROM ") + kNeed
                            + QStringLiteral(" UNION ALL SELECT ") + key + QStringLiteral(", 0, DAY_KG, GOT_KG, BACK_KG, 1 FROM ") + kMoves
                            + QStringLiteral(") U GROUP BY ") + key,
                        {}});
    // Named only now, after the steps that fill it, and used by the final SELECT.
    q.analyze << kFacts;
    const QString facts = kFacts + QStringLiteral(" F");

    const Shape shape = fnShape(in(21), in(13), in(14), true);
    // An empty position 15 asks for the sales team; it switches on both the team column and the
    // joins it needs, so the same flag has to go to fnShaped and fnNameJoins.
    const bool teamFirst = in(15).empty();
    // Group B reads the worksheet and combination, which only the facts of the input have. Neither
    // report has warehouse columns.
    const Shaped s = fnShaped(shape, teamFirst, input ? QStringLiteral("COYKTB") : QStringLiteral("COYKT"));
    // What was received or issued less what went back. With a need of 120, 100 moved and 10 back,
    // the net is 90 and REST_KG is 30. The receipt shows this net as IN_KG, whereas the input
    // shows the full 100 as OUT_KG, with the 10 beside it.
    const QString net = QStringLiteral("(SUM(F.GOT_KG) - SUM(F.BACK_KG))");
    QString figures = QStringLiteral("SUM(F.NEED_KG) AS NEED_KG, SUM(F.DAY_KG) AS ") + (input ? QStringLiteral("DAY_OUT_KG") : QStringLiteral("DAY_IN_KG"))
        + QStringLiteral(", ") + (input ? QStringLiteral("SUM(F.GOT_KG) AS OUT_KG") : net + QStringLiteral(" AS IN_KG"))
        + QStringLiteral(", SUM(F.BACK_KG) AS BACK_KG, SUM(F.NEED_KG) - ") + net + QStringLiteral(" AS REST_KG");
    QString sql = QStringLiteral("SELECT ") + s.columns + QStringLiteral(", ") + figures + QStringLiteral(" FROM ") + facts + fnNameJoins(teamFirst);
    // COMBO_NAME reads PT, so only the input needs this join. The worksheet number is cast in the
    // same way as in the need, to compare text with text.
    if (input)
        sql += QStringLiteral(" LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = F.PO_NO AND PT.COM_CODE = F.COM_CODE"
                              " AND CAST(PT.WS_SERL AS VARCHAR(10)) = F.WS_SERL AND PT.NAME_NO = F.NAME_NO");
    data::SqlFilter f;
    fnYarnConditions(f, in(7), in(8), in(9), in(10), in(11), in(19));
    // The lot narrows only the moves, as the need is not kept by lot. Without this condition a
    // search for one lot would also list every yarn that is needed but has no move in that lot.
    f.add(lotGiven, QStringLiteral("F.MOVED > 0"));
    sql += QStringLiteral(" WHERE 1 = 1") + f.sql + QStringLiteral(" GROUP BY ") + s.groupBy + QStringLiteral(" ORDER BY ") + s.groupBy;
    q.sql = sql;
    // Only the values of the final SELECT belong here; each step carries its own.
    q.params = f.params;
    return q;
}

// Wraps the finished stock query with the conditions, names and grouping. The params pointer must
// not be null, and its content is replaced by the values of the conditions alone, so stockDay may
// not hold question marks of its own.
QString fnWarehouseStockReportSql(const QStringList& inputs, std::vector<db::Value>* params, const QString& stockDay)
{
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    data::SqlFilter f;
    // sample work lies under the customer's style numbered "샘플", as the daily stock reads it
    f.add(in(3) == "2", QStringLiteral("S.STYLE_NO = N'샘플'"));
    // NULL is tested separately because a comparison with NULL is not true in SQL, and stock
    // without a style number would drop out. Any value but 1 and 2 adds neither condition.
    f.add(in(3) == "1", QStringLiteral("(S.STYLE_NO IS NULL OR S.STYLE_NO <> N'샘플')"));
    f.equal(QStringLiteral("S.COM_CODE"), in(4));
    f.equal(QStringLiteral("S.PO_NO"), in(5));
    // A missing IS_OVER is read as N. The panel sends 3 for the whole progress, which matches
    // neither line and leaves the stock unfiltered.
    f.add(in(7) == "1", QStringLiteral("COALESCE(S.IS_OVER, 'N') = 'N'"));
    f.add(in(7) == "2", QStringLiteral("COALESCE(S.IS_OVER, 'N') <> 'N'"));
    f.equal(QStringLiteral("S.SALE_TEAM"), in(11));
    f.equal(QStringLiteral("S.BUY_CODE"), in(12));
    f.equal(QStringLiteral("S.DIV_CODE"), in(13));
    // A style stays if any of its worksheets has the fabric group. EXISTS does this without
    // repeating the stock row for each matching worksheet, as a join would.
    f.add(!in(14).empty(), QStringLiteral("EXISTS (SELECT 1 FROM MK_WORKSHEET WS WHERE WS.PO_NO = S.PO_NO AND WS.COM_CODE = S.COM_CODE AND WS.TG_CODE = ?)"),
          {in(14)});
    f.equal(QStringLiteral("S.DEPT_CODE"), in(16));
    f.equal(QStringLiteral("S.PART_CODE"), in(17));
    f.equal(QStringLiteral("S.CUST_TEAM"), in(18));
    // the book's keys only: a key only counted holds no stock
    f.add(true, QStringLiteral("S.BOX_CNT > 0"));
    // Yarn kind grouping is off for this report, so only the level and the per-style switch choose
    // the shape.
    const Shape shape = fnShape(in(15), in(8), {}, false);
    const Shaped s = fnShaped(shape, in(10).empty(), QStringLiteral("COYKTW"));
    *params = f.params;
    // The conditions work on S inside the subquery, whose result is then named F, because the
    // shared columns and joins expect that alias. The warehouse join is added here, since CG_NAME
    // is part of this report only.
    return QStringLiteral("SELECT ") + s.columns + QStringLiteral(", SUM(F.BOX_CNT) AS BOX_CNT, SUM(F.YARN_KG) AS YARN_KG FROM (SELECT S.* FROM (")
        + stockDay + QStringLiteral(") S WHERE 1 = 1") + f.sql
        + QStringLiteral(") F") + fnNameJoins(in(10).empty()) + QStringLiteral(" LEFT JOIN MK_CHANGGO CG ON CG.CG_CODE = F.CG_CODE GROUP BY ") + s.groupBy
        + QStringLiteral(" ORDER BY ") + s.groupBy;
}

void sbRegisterYarnMovesReports(db::Registry& registry)
{
    // One loop registers both move reports. The kind is captured by value because the handler runs
    // long after the loop variable is gone.
    for (const auto& [name, kind] : {std::pair{"KNTQ0920_RECEIPT", YarnMovesReport::Receipt}, std::pair{"KNTQ0920_INPUT", YarnMovesReport::Input}})
        registry.addProcedure(name, [kind](db::ProcedureContext& ctx) {
            QStringList inputs;
            // The query reads positions up to 24, so exactly that many arguments are copied, in
            // order.
            for (std::size_t i = 0; i < 24; ++i) inputs << QString::fromStdString(ctx.arg(i));
            queries::fnRunWorkSteps(ctx.connection(), fnYarnMovesReportQuery(kind, inputs), [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
        });
    registry.addProcedure("KNTQ0920_CG_STOCK", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        // The last position read by the stock report is 18.
        for (std::size_t i = 0; i < 18; ++i) inputs << QString::fromStdString(ctx.arg(i));
        // The session shares ownership of the running connection, which therefore has to be held
        // by a shared pointer already; otherwise shared_from_this throws.
        db::DbSession session(ctx.connection().shared_from_this());
        const QString stock = yarn::fnStockDaySql(session, inputs.value(0).trimmed());
        // An empty text stands for an unreadable date. Stopping here gives a clear error, where
        // going on would send a SELECT with nothing between its brackets.
        if (stock.isEmpty()) throw db::DbError("KNTQ0920_CG_STOCK: the date is no date");
        std::vector<db::Value> params;
        // This call also fills params, so it has to come before the run that uses them.
        const QString sql = fnWarehouseStockReportSql(inputs, &params, stock);
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
}

} // namespace reports
