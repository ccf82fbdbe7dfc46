/*
 * Lists, for one day, the styles that still hold yarn or fabric, with kilograms by kind of place,
 * the last move date, the idle days and whether a round is open. The style read runs first and
 * fills a map; the later reads of book stock, moves and open rounds only add to entries they find
 * there, so the conditions that chose the styles hold for the whole result. Styles without stock
 * are erased before the dates and rounds are looked up. What remains is sorted through pointers
 * into the map and written out as one result set.
 */
#include "reports/inout/daily/managed_stock.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <set>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/stock/fabric_moves.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"
#include "reports/inout/daily/book_stock.h"
#include "reports/inout/statement_conditions.h"
#include "reports/orders/order_balance.h"
#include "yarn/period_moves.h"

namespace reports {

namespace {

using data::Decimal;

// The style read fills the first six members by position, so their order must match the cells it
// passes. The first three places of kg follow the place kind minus one.
struct ManagedStyle {
    QString group, groupName, customer, customerName, po, styleNo;
    Decimal kg[4]; // warehouse, floor, rooms in yarn, rooms' fabric
    QString lastDate;
    bool open = false;
};

using StyleKey = std::pair<QString, QString>; // customer in capitals, PO
// Every read looks styles up through this key, so customer codes differing only in case or outer
// blanks meet; the PO keeps its case, so "p1" and "P1" stay two styles.
StyleKey keyOf(const QString& customer, const QString& po) { return {customer.trimmed().toUpper(), po.trimmed()}; }

// The later of a style's last moves as the query gives them (PO_NO, COM_CODE or COM_CODE, PO_NO first).
void laterMoves(db::Connection& c, const QString& sql, const std::vector<db::Value>& params, bool poFirst, std::map<StyleKey, ManagedStyle>& styles)
{
    for (db::ResultSet& rs : c.run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto it = styles.find(poFirst ? keyOf(rs.text(r, 1), rs.text(r, 0)) : keyOf(rs.text(r, 0), rs.text(r, 1)));
            const QString date = rs.text(r, 2).trimmed();
            // Dates written YYYY/MM/DD sort as text in calendar order. An empty date never
            // replaces a found one, and the second call can only move the date forward.
            if (it != styles.end() && date > it->second.lastDate) it->second.lastDate = date;
        }
}

void managedStock(db::ProcedureContext& ctx)
{
    const QString day = QString::fromStdString(ctx.arg(0)).trimmed();
    if (!data::fnIsStrictDate(day)) throw db::ProcedureError("KNTQ0950_MANAGED_STOCK: the day is no date");
    // Arguments count from 0 here: the day is 0, the sixteen conditions 1 to 16, the grouping 17.
    const StatementConditions sc = fnStatementConditions(ctx, 1);
    const std::string grouping = db::trimmedUtf8(QString::fromStdString(ctx.arg(1 + kStatementConditionCount)));
    if (!grouping.empty() && grouping != "T") throw db::ProcedureError("KNTQ0950_MANAGED_STOCK: the grouping is \"\" or \"T\"");
    db::Connection& c = ctx.connection();
    const std::string dayText = day.toStdString();

    // the styles the conditions keep, with their group
    const StatementRowKeys keys{QStringLiteral("S.COM_CODE"), QStringLiteral("S.PO_NO"), {}, {}, {}, {}};
    const data::SqlFilter f = fnStatementFilter(sc, keys, dayText);
    // Both forms give exactly two columns, which keeps customer, name, PO and style number at
    // positions 2 to 5 of the row.
    const QString group = grouping == "T" ? QStringLiteral("ISNULL(X.TEAM_CODE, ''), ISNULL(TM.TEAM_NAME, '')")
                                          : QStringLiteral("S.COM_CODE, ISNULL(CU.SNAME, '')");
    const QString styleSql = QStringLiteral("SELECT ") + group
        + QStringLiteral(", S.COM_CODE, ISNULL(CU.SNAME, ''), S.PO_NO, ISNULL(S.STYLE_NO, '') FROM MK_JSTYLE S LEFT JOIN TSL15 CU ON CU.CODE = S.COM_CODE")
        + fnStatementJoins(keys) + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE WHERE 1 = 1") + f.sql;
    std::map<StyleKey, ManagedStyle> styles;
    // A style returned twice overwrites its own entry; no kilograms are read yet, so nothing
    // doubles.
    for (db::ResultSet& rs : c.run(styleSql.toStdString(), f.params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r)
            styles[keyOf(rs.text(r, 2), rs.text(r, 4))] = {rs.text(r, 0).trimmed(), rs.text(r, 1).trimmed(), rs.text(r, 2).trimmed(),
                                                          rs.text(r, 3).trimmed(), rs.text(r, 4).trimmed(), rs.text(r, 5).trimmed()};

    // the book stock of the day by kind of place
    db::DbSession s(c.shared_from_this());
    QString error;
    const std::optional<std::vector<BookStockLine>> book = fnBookStockOfDay(s, day, sc, &error);
    if (!book) throw db::ProcedureError(error.toStdString());
    for (const BookStockLine& b : *book) {
        const auto it = styles.find(keyOf(b.customer, b.po));
        // Text that is no number turns into 0 and is skipped with the other unknown kinds, which
        // keeps the index below within 0 to 2.
        const int kind = b.placeKind.toInt();
        if (it == styles.end() || kind < 1 || kind > 3) continue;
        it->second.kg[kind - 1] += b.yarnKg;
        it->second.kg[3] += b.fabricKg;
    }
    // Each sum is tested by itself, not the total: 5.00 in the warehouse against -5.00 on the
    // floor keeps the style. erase returns the next iterator, so the loop header does not advance.
    for (auto it = styles.begin(); it != styles.end();)
        it = it->second.kg[0].isZero() && it->second.kg[1].isZero() && it->second.kg[2].isZero() && it->second.kg[3].isZero() ? styles.erase(it)
                                                                                                                             : std::next(it);

    // the last day the style's yarn or fabric moved
    std::vector<db::Value> yarnParams;
    // One pair of values is bound per part of the move query, so three parts would take six
    // values.
    for (int i = 0; i < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Both); ++i) yarnParams.insert(yarnParams.end(), {std::string(), dayText});
    laterMoves(c, yarn::fnYarnLastMoveSql(), yarnParams, true, styles);
    laterMoves(c, fabric::fnFabricLastMoveSql(), fabric::fnFabricLastMoveParams(day), false, styles);

    // a round of the style still open on the day
    OrderBalanceConditions oc;
    oc.day = dayText;
    oc.progress = "1";
    oc.knitted = false;
    oc.shipped = false;
    queries::RequirementLogQuery q = fnOrderBalanceSteps(oc);
    // Replaces the main statement of the balance's steps. The table it reads is filled by those
    // steps, so the rows are taken inside the callback; DISTINCT folds a style's several rounds
    // into one row.
    q.sql = QStringLiteral("SELECT DISTINCT COM_CODE, PO_NO FROM ") + kOrderBalanceCombos;
    queries::fnRunWorkSteps(c, q, [&](db::ResultSet& rs) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r)
            if (const auto it = styles.find(keyOf(rs.text(r, 0), rs.text(r, 1))); it != styles.end()) it->second.open = true;
    });

    // These pointers aim into the map, so no style may be erased from here on.
    std::vector<const ManagedStyle*> order;
    for (const auto& [key, st] : styles) order.push_back(&st);
    // the group, the open before the done, the oldest move first (none at all the oldest)
    std::stable_sort(order.begin(), order.end(), [](const ManagedStyle* a, const ManagedStyle* b) {
        // An open style gives false for !open, and false sorts before true.
        return std::make_tuple(a->group, !a->open, a->lastDate, a->customer, a->styleNo, a->po)
            < std::make_tuple(b->group, !b->open, b->lastDate, b->customer, b->styleNo, b->po);
    });
    db::ResultSet out({"GRP_CODE", "GRP_NAME", "COM_CODE", "COM_NAME", "PO_NO", "STYLE_NO", "WH_KG", "FLOOR_KG", "ROOM_KG", "TOTAL_KG", "FAB_KG",
                       "LAST_DATE", "IDLE_DAYS", "STATE"});
    const QDate to = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
    const auto text = [](const QString& v) { return db::Value(v.toStdString()); };
    for (const ManagedStyle* st : order) {
        // An empty last date parses as invalid and leaves the idle days empty instead of 0. From
        // 2024/02/27 to 2024/03/01 is 3 days.
        const QDate last = QDate::fromString(st->lastDate, QStringLiteral("yyyy/MM/dd"));
        // The fabric in kg[3] stays out because kg[2] already holds it as yarn: 100, 20 and 30
        // give 150 whatever the fabric weighs.
        const Decimal total = st->kg[0] + st->kg[1] + st->kg[2];
        out.appendRow({text(st->group), text(st->groupName), text(st->customer), text(st->customerName), text(st->po), text(st->styleNo),
                       text(st->kg[0].text(2)), text(st->kg[1].text(2)), text(st->kg[2].text(2)), text(total.text(2)), text(st->kg[3].text(2)),
                       text(st->lastDate), last.isValid() ? db::Value(std::int64_t(last.daysTo(to))) : db::Value(std::string()),
                       text(st->open ? QStringLiteral("진행") : QStringLiteral("완료"))});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterManagedStock(db::Registry& registry) { registry.addProcedure("KNTQ0950_MANAGED_STOCK", managedStock); }

} // namespace reports
