/*
 * Builds one SELECT of the lot lines shipped or returned between two dates, together with its
 * values in marker order. Most conditions become WHERE terms collected in a SqlFilter, while the
 * member styles of a representative PO come in through a join with a marker of its own. The
 * knitter code and the signs are taken from fnShipLineKnitter and fnShippedToDate, so they agree
 * with the ship line balances.
 */
#include "fabric/ship_period_lines.h"

#include "data/sql_filter.h"
#include "fabric/ship_lines.h"
#include "fabric/shipped_kg.h"
#include "orders/style_chain.h"

namespace fabric {

ShipPeriodStatement fnShipPeriodLinesSql(const ShipPeriodConditions& c)
{
    // the lot line's rolls and kilograms signed as the shipped figure signs them
    const ShippedToDate signedAs = fnShippedToDate(QStringLiteral("L"), QStringLiteral("L"));
    const QString knitter = fnShipLineKnitter(QStringLiteral("L.SUB_COM"));
    data::SqlFilter f;
    // Both end days are included.
    f.add(true, QStringLiteral("L.CHULHA_DATE >= ? AND L.CHULHA_DATE <= ?"), {c.from, c.to});
    f.equal(QStringLiteral("L.COM_CODE"), c.customer);
    QString styles;
    std::vector<db::Value> styleParams;
    // Without a PO there is no representative to look up, so `members` alone changes nothing and
    // the PO stays open.
    if (c.members && !c.poNo.empty()) {
        styles = QStringLiteral(" INNER JOIN MK_MSTYLE_SUB MS ON MS.COM_CODE = L.COM_CODE AND MS.PO_NO = L.PO_NO AND MS.MPO_NO = ?");
        styleParams.emplace_back(c.poNo);
    } else {
        f.equal(QStringLiteral("L.PO_NO"), c.poNo);
    }
    // The scope tests the normalised code, so a line whose SUB_COM is blank or NULL counts as the
    // mill's.
    f.add(c.scope == "1", knitter + QStringLiteral(" = '0001'"));
    f.add(c.scope == "2", knitter + QStringLiteral(" <> '0001'"));
    f.equal(knitter, c.knitter);
    f.equal(QStringLiteral("ISNULL(L.IPT_CODE, '')"), c.room);
    f.equal(QStringLiteral("COALESCE(NULLIF(RTRIM(L.TG_CODE), ''), WS.TG_CODE, '')"), c.itemClass);
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(orders::kChainBuyer, c.buyer);
    f.equal(orders::kChainDivision, c.division);

    // The team, buyer and division filters name columns of the style chain, so any one of them
    // forces the join even when styleChain is false.
    const bool chain = c.styleChain || !c.salesTeam.empty() || !c.buyer.empty() || !c.division.empty();
    // Without the join the chain's columns are still selected, as '', so a caller reads the same
    // set of columns either way.
    const auto chained = [&](const QString& column) { return chain ? QStringLiteral("ISNULL(") + column + QStringLiteral(", '')") : QStringLiteral("''"); };
    ShipPeriodStatement st;
    st.sql = QStringLiteral("SELECT L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.LINE_NUM, L.CHULHA_DATE, L.COM_CODE, L.PO_NO, ")
        + (c.members && !c.poNo.empty() ? QStringLiteral("MS.MPO_NO") : QStringLiteral("L.PO_NO"))
        + QStringLiteral(" AS MPO_NO, ISNULL(L.WS_SERL, 0) AS WS_SERL, ISNULL(L.NAME_NO, 0) AS NAME_NO, ISNULL(L.STEP, 0) AS STEP, ") + knitter
        + QStringLiteral(" AS SUB_COM, ISNULL(RTRIM(L.CHULHA_COM), '') AS CHULHA_COM, ISNULL(RTRIM(L.IPT_CODE), '') AS IPT_CODE, "
                         "COALESCE(NULLIF(RTRIM(L.TG_CODE), ''), WS.TG_CODE, '') AS TG_CODE, "
                         "CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN 1 ELSE 0 END AS RETURNED, ")
        + signedAs.rolls + QStringLiteral(" AS ROLLS, ") + signedAs.kg
        + QStringLiteral(" AS KG, ") + chained(QStringLiteral("Z.STYLE_NO")) + QStringLiteral(" AS STYLE_NO, ") + chained(orders::kChainTeam)
        + QStringLiteral(" AS TEAM_CODE, ") + chained(orders::kChainBuyer) + QStringLiteral(" AS BUY_CODE, ") + chained(orders::kChainDivision)
        + QStringLiteral(" AS DIV_CODE, ISNULL(L.LOT_NO, '') AS LOT_NO FROM MK_CHULHA_LOT L") + styles
        + QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL")
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("L.COM_CODE"), QStringLiteral("L.PO_NO"), QString()}) : QString())
        + QStringLiteral(" WHERE 1 = 1") + f.sql;
    // The member join's marker stands before WHERE in the text, so its value must come first: the
    // PO, then from, to and the other filters.
    st.params = styleParams;
    st.params.insert(st.params.end(), f.params.begin(), f.params.end());
    return st;
}

} // namespace fabric
