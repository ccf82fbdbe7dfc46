/*
 * Answers two questions about one style, or about the members of a representative style: how its
 * orders changed up to a day, and how much yarn it needs against what was received and issued.
 * Both procedures read their arguments through styleArgs and narrow their statements with
 * styleNarrow, which returns the condition and appends its values in the same step. Values bind by
 * position, so each must be pushed in the order in which its marker stands in the text.
 */
#include "reports/orders/style_reports.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <map>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "orders/day_figures.h"
#include "yarn/day_figures.h"
#include "yarn/receipts/yarn_need.h"

namespace reports {

namespace {

db::Value text(const QString& s) { return db::Value(s.toStdString()); }

struct StyleArgs {
    QString customer, po, date;
    bool members = false;
};

StyleArgs styleArgs(const db::ProcedureContext& ctx)
{
    const auto a = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    // With "U" in the eighth position, po holds the number of a representative and not of a single
    // style. Positions 4 to 7 are not read here.
    StyleArgs s{a(0), a(1), a(2), a(7) == QLatin1String("U")};
    // no date: every change and figure so far
    if (s.date.isEmpty()) s.date = QStringLiteral("9999/12/31");
    return s;
}

// " AND <alias>.COM_CODE = ? AND <alias>.PO_NO ..." for the style or the representative's members,
// with its values.
QString styleNarrow(const StyleArgs& s, const QString& alias, std::vector<db::Value>& params)
{
    // The caller must already have pushed the values of the markers that stand before this
    // condition, and pushes later ones only after the call.
    params.push_back(text(s.customer));
    if (s.members) {
        params.push_back(text(s.customer));
        params.push_back(text(s.po));
        return QStringLiteral(" AND %1.COM_CODE = ? AND %1.PO_NO IN (SELECT M.PO_NO FROM MK_MSTYLE_SUB M WHERE M.COM_CODE = ? AND M.MPO_NO = ?)")
            .arg(alias);
    }
    params.push_back(text(s.po));
    return QStringLiteral(" AND %1.COM_CODE = ? AND %1.PO_NO = ?").arg(alias);
}

// One row per order change, with the quantity still standing after it. Changes dated after the day
// are left out, and both status functions are asked as of that day.
void styleOrder(db::ProcedureContext& ctx)
{
    const StyleArgs s = styleArgs(ctx);
    // Two dates for the status functions in the SELECT list and one for the change date in the
    // WHERE, all ahead of the values of the narrowing.
    std::vector<db::Value> params = {text(s.date), text(s.date), text(s.date)};
    const QString narrow = styleNarrow(s, QStringLiteral("C"), params);
    const QString sql =
        QStringLiteral("SELECT C.PO_NO, ISNULL(J.STYLE_NO, ''), C.WS_SERL, ISNULL(W.WS_NAME, ''), C.NAME_NO, ISNULL(P.GUBUN_NAME, ''), C.STEP,"
                       " ISNULL(R.ORDER_DATE, ''), ISNULL(C.CHANGE_DATE, ''), ISNULL(C.DIFF_YARN, 0),"
                       " ISNULL(DBO.FN_STATUS_CHK1(C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, C.STEP, ?), ''),"
                       " ISNULL(DBO.FN_STATUS_CHK2(C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, C.STEP, ?), '')"
                       " FROM MK_WS_CHANGE_SUB C"
                       " JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP"
                       " LEFT JOIN MK_JSTYLE J ON J.COM_CODE = C.COM_CODE AND J.PO_NO = C.PO_NO"
                       " LEFT JOIN MK_WORKSHEET W ON W.PO_NO = C.PO_NO AND W.COM_CODE = C.COM_CODE AND W.WS_SERL = C.WS_SERL"
                       " LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = C.PO_NO AND P.COM_CODE = C.COM_CODE AND P.WS_SERL = C.WS_SERL"
                       " AND P.NAME_NO = C.NAME_NO"
                       " WHERE ISNULL(C.CHANGE_DATE, '') <= ?")
        + narrow + QStringLiteral(" ORDER BY 2, 1, 3, 5, 7, 9, C.INS_DATE");
    const db::ResultSet rs = std::move(ctx.connection().run(sql.toStdString(), params).front());

    db::ResultSet out({"PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "GUBUN_NAME", "STEP", "ORDER_DATE", "CHANGE_DATE", "RECEIVED_KG",
                       "CANCEL_KG", "NET_KG", "STANDING_KG", "STATUS", "STAT_DATE", "WS_KEY", "COMBO_KEY"});
    // Running sum of the changes within one combination and round. Changes of +500, -120 and +50
    // leave 500, 380 and 430.
    double standing = 0;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        // A new run starts when PO, worksheet, combination or round differs from the row before.
        // This relies on the ORDER BY, which keeps the rows of a run together and in date order;
        // another sort would break the running sum.
        const bool next = r == 0 || rs.text(r, 0) != rs.text(r - 1, 0) || rs.text(r, 2) != rs.text(r - 1, 2) || rs.text(r, 4) != rs.text(r - 1, 4)
            || rs.text(r, 6) != rs.text(r - 1, 6);
        if (next) standing = 0;
        const double diff = rs.text(r, 9).toDouble();
        standing += diff;
        // The sign of a change decides its column: +500 counts as received, -120 as 120 cancelled,
        // and NET_KG keeps the sign. COMBO_KEY leaves the round out, so the rounds of a
        // combination share one key although the standing quantity restarts for each.
        out.appendRow({rs.value(r, 0), rs.value(r, 1), rs.value(r, 2), rs.value(r, 3), rs.value(r, 4), rs.value(r, 5), rs.value(r, 6), rs.value(r, 7),
                       rs.value(r, 8), db::Value(diff > 0 ? diff : 0.0), db::Value(diff < 0 ? -diff : 0.0), db::Value(diff),
                       db::Value(standing), text(rs.text(r, 10).trimmed()), rs.value(r, 11), text(rs.text(r, 0) + QLatin1Char('/') + rs.text(r, 2)),
                       text(rs.text(r, 0) + QLatin1Char('/') + rs.text(r, 2) + QLatin1Char('/') + rs.text(r, 4))});
    }
    ctx.addResult(std::move(out));
}

// The figures of one yarn in one PO, all in kilograms: alloc is the full weight of the orders that
// use the yarn, shared the yarn's part of it, and need that part with the loss included.
struct NeedLine {
    QString styleNo, color, yarnName;
    double alloc = 0, shared = 0, need = 0, received = 0, issued = 0;
};

// Collects need, receipts and issues into one map, then adds names, sorts and derives the
// percentages. A line exists as soon as one of the three sources mentions the yarn.
void styleNeed(db::ProcedureContext& ctx)
{
    const StyleArgs s = styleArgs(ctx);
    db::Connection& c = ctx.connection();
    std::map<std::pair<QString, QString>, NeedLine> lines; // (PO, yarn)

    std::vector<db::Value> needParams = {text(s.date)};
    const QString needNarrow = styleNarrow(s, QStringLiteral("A"), needParams);
    // The derived table takes the day, the style's values and the day again, so this push has to
    // stay after styleNarrow.
    needParams.push_back(text(s.date));
    // Joining the yarns repeats an order's weight for each of them: 1000 kg of 60% and 40% yarn
    // gives alloc 1000 on both lines, shared 600 and 400. A combination without yarn lines drops
    // out.
    const QString need = QStringLiteral("SELECT O.PO_NO, B.YARN_CODE, SUM(O.ORDER_KG), SUM(O.ORDER_KG * ISNULL(B.YARN_CODE_RATE, 0) * 0.01), SUM(")
        + yarn::fnYarnNeedKgExpr(QStringLiteral("O.ORDER_KG"), QStringLiteral("B.YARN_CODE_RATE"), QStringLiteral("L.LOSS_RATIO"))
        + QStringLiteral(") FROM (") + orders::fnOrderedKgSql(needNarrow)
        + QStringLiteral(") O JOIN MK_WS_PATTERN_SUB B ON B.PO_NO = O.PO_NO AND B.COM_CODE = O.COM_CODE AND B.WS_SERL = O.WS_SERL"
                         " AND B.NAME_NO = O.NAME_NO"
                         " LEFT JOIN MK_YARN L ON L.PO_NO = O.PO_NO AND L.COM_CODE = O.COM_CODE AND L.WS_SERL = O.WS_SERL AND L.YARN_CODE = B.YARN_CODE"
                         " GROUP BY O.PO_NO, B.YARN_CODE");
    const db::ResultSet n = std::move(c.run(need.toStdString(), needParams).front());
    for (std::size_t r = 0; r < n.rowCount(); ++r) {
        // The first mention of a key creates its line with zeros. The yarn code is trimmed here,
        // for the receipts and for the names alike, so that all of them meet on the same key.
        NeedLine& l = lines[{n.text(r, 0), n.text(r, 1).trimmed()}];
        l.alloc += n.text(r, 2).toDouble();
        l.shared += n.text(r, 3).toDouble();
        l.need += n.text(r, 4).toDouble();
    }

    // received and issued to date: two parts each, the day twice and the style's values per part
    const auto twoParts = [&](const std::function<QString(const QString&)>& derived, bool received) {
        std::vector<db::Value> part = {text(s.date), text(s.date)};
        const QString narrow = styleNarrow(s, QStringLiteral("A"), part);
        // The whole group of values is doubled because the same narrowing stands in both parts:
        // eight values for a single style, ten for a representative.
        std::vector<db::Value> params = part;
        params.insert(params.end(), part.begin(), part.end());
        const QString sql = QStringLiteral("SELECT X.PO_NO, X.YARN_CODE, SUM(X.TO_DATE) FROM (") + derived(narrow)
            + QStringLiteral(") X GROUP BY X.PO_NO, X.YARN_CODE");
        const db::ResultSet rs = std::move(c.run(sql.toStdString(), params).front());
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            // Yarn received or issued without a computed need gets its own line here, with need 0.
            NeedLine& l = lines[{rs.text(r, 0), rs.text(r, 1).trimmed()}];
            (received ? l.received : l.issued) += rs.text(r, 2).toDouble();
        }
    };
    twoParts([](const QString& narrow) { return yarn::fnReceivedToDateSql(narrow); }, true);
    twoParts([](const QString& narrow) { return yarn::fnIssuedToDateSql(narrow); }, false);

    // names, colours and style numbers, read once
    std::map<QString, std::pair<QString, QString>> yarns;
    const db::ResultSet y = std::move(c.run("SELECT YARN_CODE, YARN_NAME, ISNULL(RTRIM(COLOR), '') FROM MK_YARN_CODE").front());
    for (std::size_t r = 0; r < y.rowCount(); ++r) yarns[y.text(r, 0).trimmed()] = {y.text(r, 1).trimmed(), y.text(r, 2).trimmed()};
    std::vector<db::Value> styleParams;
    const QString styleSql = QStringLiteral("SELECT J.PO_NO, ISNULL(J.STYLE_NO, '') FROM MK_JSTYLE J WHERE 1 = 1") + styleNarrow(s, QStringLiteral("J"), styleParams);
    std::map<QString, QString> styles;
    const db::ResultSet st = std::move(c.run(styleSql.toStdString(), styleParams).front());
    for (std::size_t r = 0; r < st.rowCount(); ++r) styles[st.text(r, 0)] = st.text(r, 1).trimmed();

    std::vector<std::pair<std::pair<QString, QString>, NeedLine*>> order;
    for (auto& [key, l] : lines) {
        // A code absent from the yarn table stands in for its own name and has no colour, which
        // sorts it to the front.
        const auto yi = yarns.find(key.second);
        l.yarnName = yi == yarns.end() ? key.second : yi->second.first;
        l.color = yi == yarns.end() ? QString() : yi->second.second;
        l.styleNo = styles[key.first];
        // The pointers stay valid because a map does not move its entries, and nothing is added to
        // lines after this loop.
        order.emplace_back(key, &l);
    }
    // Sorted by colour, yarn name and style number; equal lines keep the map's order of PO and
    // yarn code.
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        return std::tie(x.second->color, x.second->yarnName, x.second->styleNo) < std::tie(y.second->color, y.second->yarnName, y.second->styleNo);
    });
    db::ResultSet out({"PO_NO", "STYLE_NO", "COLOR", "YARN_CODE", "YARN_NAME", "ALLOC_KG", "SHARE", "LOSS", "NEED_KG", "RECEIVED_KG", "ISSUED_KG",
                       "TO_RECEIVE_KG", "TO_ISSUE_KG"});
    for (const auto& [key, l] : order) {
        // The share is averaged by weight: 1000 kg at 60% and 500 kg at 30% give 750 of 1500, so
        // 50. Lines without orders have alloc 0 and show 0 instead of dividing by it.
        const double share = l->alloc > 0 ? l->shared / l->alloc * 100 : 0;
        // The loss is worked back from the sums: a need of 618 over a shared 600 gives 3%.
        const double loss = l->shared > 0 ? (l->need / l->shared - 1) * 100 : 0;
        // The last two columns go below zero once more was received or issued than needed: need 0
        // with 20 received gives -20.
        out.appendRow({text(key.first), text(l->styleNo), text(l->color), text(key.second), text(l->yarnName), db::Value(l->alloc), db::Value(share),
                       db::Value(loss), db::Value(l->need), db::Value(l->received), db::Value(l->issued), db::Value(l->need - l->received),
                       db::Value(l->need - l->issued)});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterStyleReports(db::Registry& registry)
{
    registry.addProcedure("KNTQ0910_STYLE_ORDER", styleOrder);
    registry.addProcedure("KNTQ0910_STYLE_NEED", styleNeed);
}

} // namespace reports
