/*
 * Builds one query, over MK_JANSA_OFF for write-offs or MK_SETOFF for offsets, and returns either
 * in the same seventeen columns. SQL text and bound values grow side by side, so a condition and
 * its values must be added together and in the same order. The rows are read whole and the cursor
 * is closed before the same session reads the stock, customer by customer. The last pass matches
 * each row to its stock by PO and yarn within the customer and keeps the order the query gave.
 */
#include "reports/inout/month_end/residual_statement.h"

#include <map>
#include <utility>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "orders/style_chain.h"
#include "settlement/residual/residual_stock.h"

namespace reports {

namespace {

// a code condition of the statement: "" and "999" both mean every code
bool allCodes(const QString& v) { return v.isEmpty() || v == QLatin1String("999"); }

// Text that is no number, an empty one included, gives a default Value instead of 0.0, so a
// missing figure is not shown as a measured zero.
db::Value number(const QString& v)
{
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    return ok ? db::Value(d) : db::Value();
}

void residualStatement(db::ProcedureContext& ctx)
{
    const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    // Any kind but "2", an empty one included, runs as write-offs.
    const bool offsets = arg(0) == QLatin1String("2");
    // "2024/03/15" is cut to "2024/03"; a text shorter than seven characters ends the call before
    // any SQL is built.
    const QString month = arg(1).left(7);
    if (month.size() != 7) throw db::ProcedureError("KNTI0206_STATEMENT: the month is no month");
    const QString customer = arg(2), po = arg(3), group = arg(5), saleTeam = arg(6), buyer = arg(7), division = arg(8);
    const QString dept = arg(9), part = arg(10), team = arg(11);
    // Offsets have no stock beside them, whatever value 13 says.
    const bool withStock = !offsets && arg(13) == QLatin1String("Y");

    // the rows' own style (the return side of an offset) carries the conditions and the group
    const QString comCode = QStringLiteral("R.COM_CODE"), poNo = offsets ? QStringLiteral("R.P_PO_NO") : QStringLiteral("R.PO_NO");
    // Any group but "2" and "3" falls back to the customer. ISNULL gives rows without a team the
    // code '', so they sort together as one group.
    const QString groupCode = group == QLatin1String("2")   ? QStringLiteral("ISNULL(X.TEAM_CODE, '')")
                              : group == QLatin1String("3") ? QStringLiteral("ISNULL(Z.TEAM_CODE, '')")
                                                            : comCode;
    const QString groupName = group == QLatin1String("2")   ? QStringLiteral("T.TEAM_NAME")
                              : group == QLatin1String("3") ? QStringLiteral("CT.TEAM_NAME")
                                                            : QStringLiteral("C.SNAME");
    // Both kinds select sixteen columns in the same positions, with '' where a kind has nothing to
    // show. The code below reads them by number: 2 customer, 5 PO, 8 yarn, 14 kilograms, 15 note.
    // A column added for one kind needs a counterpart in the other.
    QString sql = QStringLiteral("SELECT %1, %2, R.COM_CODE, C.SNAME, ").arg(groupCode, groupName);
    sql += offsets ? QStringLiteral("R.CHANGE_DATE, R.P_PO_NO, Z.STYLE_NO, R.P_WS_SERL, R.P_YARN_CODE, Y.YARN_NAME, R.C_PO_NO, "
                                    "ZC.STYLE_NO, R.C_WS_SERL, YC.YARN_NAME, R.YARN_KG, '' FROM MK_SETOFF R")
                   : QStringLiteral("R.STD_DATE, R.PO_NO, Z.STYLE_NO, '', R.YARN_CODE, Y.YARN_NAME, '', '', '', '', R.DONEOFF_KG, R.NOTE "
                                    "FROM MK_JANSA_OFF R");
    // The chain goes in first because the joins after it refer to its aliases X and Z.
    sql += orders::fnStyleChainJoins({comCode, poNo, QString()});
    // Left joins keep a row whose team or yarn has no master entry; its name is then empty. A
    // customer team is matched by customer, headquarters, division and team together, not by its
    // team code alone.
    sql += QStringLiteral(" LEFT JOIN TSL15 C ON C.CODE = R.COM_CODE LEFT JOIN THU02 T ON T.TEAM_CODE = X.TEAM_CODE"
                          " LEFT JOIN TSL157 CT ON CT.CUST_CODE = Z.COM_CODE AND CT.DEPT_CODE = Z.DEPT_CODE AND CT.PART_CODE = Z.PART_CODE"
                          " AND CT.TEAM_CODE = Z.TEAM_CODE LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = %1")
               .arg(offsets ? QStringLiteral("R.P_YARN_CODE") : QStringLiteral("R.YARN_CODE"));
    // The receipt side's style and yarn names exist for offsets alone, the one kind whose select
    // list names ZC and YC.
    if (offsets)
        sql += QStringLiteral(" LEFT JOIN MK_JSTYLE ZC ON ZC.COM_CODE = R.COM_CODE AND ZC.PO_NO = R.C_PO_NO"
                              " LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = R.C_YARN_CODE");
    std::vector<db::Value> params;
    const auto bind = [&](const QString& v) { params.emplace_back(v.toStdString()); };
    if (offsets) {
        // An offset is placed in its month by the first seven characters of its day; a write-off
        // carries its month in a column of its own.
        sql += QStringLiteral(" WHERE SUBSTRING(R.CHANGE_DATE, 1, 7) = ?");
    } else {
        sql += QStringLiteral(" WHERE R.YYYYMM = ?");
    }
    bind(month);
    // Adds a condition and its values in one step. `times` must equal the number of question marks
    // in `text`, or the values after it shift to the wrong marks.
    const auto condition = [&](bool given, const QString& text, const QString& value, int times = 1) {
        if (!given) return;
        sql += QStringLiteral(" AND ") + text;
        for (int i = 0; i < times; ++i) bind(value);
    };
    condition(!customer.isEmpty(), QStringLiteral("R.COM_CODE = ?"), customer);
    // An offset is found from either of its two styles, so the PO is bound twice.
    condition(!po.isEmpty(), offsets ? QStringLiteral("(R.P_PO_NO = ? OR R.C_PO_NO = ?)") : QStringLiteral("R.PO_NO = ?"), po, offsets ? 2 : 1);
    condition(!saleTeam.isEmpty(), QStringLiteral("X.TEAM_CODE = ?"), saleTeam);
    condition(!buyer.isEmpty(), QStringLiteral("Z.BUY_CODE = ?"), buyer);
    condition(!division.isEmpty(), QStringLiteral("Z.DIV_CODE = ?"), division);
    // For these three unit codes "999" leaves the condition out; the conditions above are left out
    // by an empty value alone.
    condition(!allCodes(dept), QStringLiteral("Z.DEPT_CODE = ?"), dept);
    condition(!allCodes(part), QStringLiteral("Z.PART_CODE = ?"), part);
    condition(!allCodes(team), QStringLiteral("Z.TEAM_CODE = ?"), team);
    // Column 1 is the group code, so a group's rows arrive together; nothing sorts them again
    // later.
    sql += offsets ? QStringLiteral(" ORDER BY 1, R.COM_CODE, R.CHANGE_DATE, Z.STYLE_NO, R.P_PO_NO, R.P_WS_SERL, Y.YARN_NAME")
                   : QStringLiteral(" ORDER BY 1, R.COM_CODE, Z.STYLE_NO, R.PO_NO, Y.YARN_NAME, R.YARN_CODE");

    db::DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(sql, params)) throw db::ProcedureError("KNTI0206_STATEMENT: " + s.ErrorText().toStdString());
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        // Trimming here also matters for the stock, which is looked up by these texts.
        for (int c = 0; c < 16; ++c) r << s.GData(c).trimmed();
        rows.push_back(std::move(r));
    }
    s.MClose();

    // the month-end stock of each customer's style and yarn, read once per customer
    std::map<QString, std::map<std::pair<QString, QString>, QString>> stock;
    if (withStock)
        for (const QStringList& r : rows) {
            // The entry is made before the read, so a customer without stock is not asked for
            // again: forty rows of two customers cost two reads.
            if (stock.count(r[2])) continue;
            auto& of = stock[r[2]];
            QString error;
            const auto listed = settlement::fnResidualStock(s, {month, r[2], QString(), QString(), QString(), QString()}, &error);
            if (!listed) throw db::ProcedureError("KNTI0206_STATEMENT: " + error.toStdString());
            // Keyed by fields 7 and 6, which the lookup below matches to the row's PO and yarn.
            // Should a pair come twice, the later stock replaces the earlier.
            for (const QStringList& l : *listed) of[{l[7], l[6]}] = l[4];
        }

    db::ResultSet result({"GRP_CODE", "GRP_NAME", "COM_CODE", "COM_NAME", "STD_DATE", "PO_NO", "STYLE_NO", "WS_SERL", "YARN_CODE",
                          "YARN_NAME", "C_PO_NO", "C_STYLE_NO", "C_WS_SERL", "C_YARN_NAME", "STOCK_KG", "KG", "NOTE"});
    const auto str = [](const QString& v) { return db::Value(v.toStdString()); };
    for (const QStringList& r : rows) {
        // Stays a default Value when no stock was asked for. When it was, a style and yarn missing
        // from the list count as 0.0.
        db::Value stockKg;
        if (withStock) {
            const auto& of = stock[r[2]];
            const auto it = of.find({r[5], r[8]});
            stockKg = it == of.end() ? db::Value(0.0) : number(it->second);
        }
        // a style without a sales team or customer team still heads a group of its own
        const QString groupName = !r[1].isEmpty() ? r[1] : !r[0].isEmpty() ? r[0] : QStringLiteral("(미지정)");
        // The stock goes in before the kilograms, so from there on the result's columns stand one
        // place after the query's: r[14] fills the sixteenth.
        result.appendRow({str(r[0]), str(groupName), str(r[2]), str(r[3]), str(r[4]), str(r[5]), str(r[6]), str(r[7]),
                          str(r[8]), str(r[9]), str(r[10]), str(r[11]), str(r[12]), str(r[13]), stockKg, number(r[14]), str(r[15])});
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterResidualStatement(db::Registry& registry)
{
    registry.addProcedure("KNTI0206_STATEMENT", residualStatement);
}

} // namespace reports
