/*
 * Sums production kilograms, rolls and amounts for one day and for its month up to that day, and
 * prepares the request that opens the matching amount report. The registered procedure copies its
 * arguments into an input, runs one query over the production facts, prices each order line and
 * folds the lines into rows per group and sub. The request half runs no query of its own: it picks
 * the report file from the grouping and fills formulas and parameters in the order that grouping
 * uses.
 */
#include "reports/production/work/amount_report.h"

#include <map>

#include "db/connection.h"
#include "db/registry.h"
#include "platform/dialogs.h"
#include "production/rolls/production_facts.h"
#include "reports/common/report_access.h"
#include "reports/common/report_panel.h"
#include "reports/production/production_amounts.h"
#include "reports/production/production_conditions.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

// One output row while it is being summed; the figures stay decimals until the row is written.
struct AmountRow {
    QString grpName, subName;
    data::Decimal dayKg, dayRolls, dayAmt, monthKg, monthRolls, monthAmt;
    // Set once a line of the row yields no month amount, and not reset by later lines.
    bool unpriced = false;
};

// The group and sub columns of each grouping, from this fixed list only.
struct Grouping {
    // SQL expressions pasted into the query text as they stand, so they must never come from
    // input.
    const char *key, *grpCode, *grpName, *subCode, *subName;
};
constexpr Grouping kGroupings[] = {
    {"FT", "F.FT_CODE", "ISNULL(A.FT_NAME, '')", "F.MACH_CODE", "F.MACH_NAME"},
    {"TG", "F.TG_CODE", "ISNULL(G.TG_NAME, '')", "F.PO_NO", "F.STYLE_NO"},
    {"COM", "F.COM_CODE", "F.SNAME", "F.PO_NO", "F.STYLE_NO"},
    {"TEAM", "F.SALE_TEAM", "ISNULL(TM.TEAM_NAME, '')", "F.COM_CODE", "F.SNAME"},
};

} // namespace

// Fills the result in two steps: the query sums per order line, where the price belongs, then the
// map adds the priced lines up per group and sub.
db::ResultSet fnProdAmounts(db::Connection& c, const ProdAmountInput& in)
{
    const QString day = in.date.trimmed();
    sbRequireProductionDay(day, "KNTQ0930_PROD_AMOUNT");
    // An unknown or empty grouping keeps the first entry, FT; the input is only compared with the
    // keys and never enters the SQL.
    const Grouping* g = &kGroupings[0];
    for (const Grouping& x : kGroupings)
        if (in.grouping.trimmed() == QLatin1String(x.key)) g = &x;

    db::ResultSet out({"GRP_CODE", "GRP_NAME", "SUB_CODE", "SUB_NAME", "DAY_KG", "DAY_ROLLS", "DAY_AMT", "MONTH_KG", "MONTH_ROLLS",
                       "MONTH_AMT", "NO_PRICE"});
    // the subcontract knitters' rolls are not on the floor
    if (in.scope.trimmed() == QLatin1String("2")) return out;

    // The period runs from the first of the month to the day itself: 2024/05/17 keeps "2024/05/"
    // and starts at 2024/05/01. The month figures therefore include the day.
    const production::ProductionFactsConditions cond =
        fnProductionReportConditions({.from = day.left(8) + QStringLiteral("01"), .to = day, .customer = in.customer, .poNo = in.poNo,
                                      .section = in.section, .item = in.item, .workKind = in.workKind, .department = in.department,
                                      .team = in.team, .buyer = in.buyer, .division = in.division});
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(cond);
    // per group, sub and order line: the day's and the month's kilograms and rolls, the prices
    const std::string groupCols = std::string(g->grpCode) + ", " + g->grpName + ", " + g->subCode + ", " + g->subName;
    // The day's share is cut out of the month by CASE, so one pass gives both. The left joins keep
    // production whose section, group or team has no master row, and a missing price becomes 0.
    // The reading loop takes columns by position, so a column added here shifts its indexes.
    const std::string sql = "SELECT " + groupCols
        + ", F.COM_CODE, F.ORDER_DATE, F.MACH_CODE, F.DAY_GUBUN, F.ORD_SERL, "
          "SUM(CASE WHEN F.JOB_DATE = ? THEN F.WEIGHT ELSE 0 END) AS DAY_KG, SUM(CASE WHEN F.JOB_DATE = ? THEN F.ROLL_CNT ELSE 0 END) AS DAY_ROLLS, "
          "SUM(F.WEIGHT) AS MONTH_KG, SUM(F.ROLL_CNT) AS MONTH_ROLLS, ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, "
          "ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE FROM ("
        + facts.sql.toStdString() + ") F " + fnFirstRoundPriceJoin("F")
        + "LEFT JOIN MK_FACTORY A ON A.FT_CODE = F.FT_CODE LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = F.TG_CODE "
          "LEFT JOIN THU02 TM ON TM.TEAM_CODE = F.SALE_TEAM GROUP BY "
        + groupCols + ", F.COM_CODE, F.ORDER_DATE, F.MACH_CODE, F.DAY_GUBUN, F.ORD_SERL";
    // The two day values come first because their marks stand in the select list, ahead of those
    // inside the facts subquery.
    std::vector<db::Value> params{day.toStdString(), day.toStdString()};
    params.insert(params.end(), facts.params.begin(), facts.params.end());

    // Made once with the report day, so the day's and the month's amounts are both worked out on
    // that day's basis.
    ProductionDong dongs(c, day.toStdString(), "KNTQ0930_PROD_AMOUNT");
    std::map<std::pair<QString, QString>, AmountRow> rows;
    for (db::ResultSet& rs : c.run(sql, params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            // Keyed by the trimmed codes, so lines of one group and sub meet here whatever their
            // customer, machine or order line; the map also sets the output order, by group code
            // and then sub code.
            AmountRow& a = rows[{rs.text(r, 0).trimmed(), rs.text(r, 2).trimmed()}];
            a.grpName = rs.text(r, 1).trimmed();
            a.subName = rs.text(r, 3).trimmed();
            const QString customer = rs.text(r, 4).trimmed();
            const data::Decimal dayKg = fnProductionFigure(rs.text(r, 9)), monthKg = fnProductionFigure(rs.text(r, 11));
            const data::Decimal price = fnProductionFigure(rs.text(r, 13)), vnd = fnProductionFigure(rs.text(r, 14));
            a.dayKg += dayKg;
            a.dayRolls += fnProductionFigure(rs.text(r, 10));
            a.monthKg += monthKg;
            a.monthRolls += fnProductionFigure(rs.text(r, 12));
            const std::optional<data::Decimal> dayAmt = dongs.of(customer, dayKg, price, vnd), monthAmt = dongs.of(customer, monthKg, price, vnd);
            // A line without an amount still counts in kilograms and rolls. With lines of 100 and
            // 50 kg, the second unpriced, the row shows 150 kg, the amount of the first line
            // alone, and the NO_PRICE mark.
            if (!monthAmt) a.unpriced = true;
            if (dayAmt) a.dayAmt += *dayAmt;
            if (monthAmt) a.monthAmt += *monthAmt;
        }
    }
    for (const auto& [key, a] : rows) {
        // Kilograms go out with two places, rolls and amounts with none; this is applied to the
        // finished sums.
        const auto num = [](const data::Decimal& v, int places) { return db::Value(v.text(places).toDouble()); };
        out.appendRow({key.first.toStdString(), a.grpName.toStdString(), key.second.toStdString(), a.subName.toStdString(), num(a.dayKg, 2),
                       num(a.dayRolls, 0), num(a.dayAmt, 0), num(a.monthKg, 2), num(a.monthRolls, 0), num(a.monthAmt, 0),
                       a.unpriced ? settlement::kNoPrice.toStdString() : std::string()});
    }
    return out;
}

void sbRegisterProdAmounts(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_PROD_AMOUNT", [](db::ProcedureContext& ctx) {
        ProdAmountInput in;
        // The order of these pointers is the order of the procedure's arguments, grouping first
        // and department last; moving one changes which argument fills which field.
        QString* const fields[] = {&in.grouping, &in.date,  &in.customer, &in.poNo,     &in.section,  &in.item,
                                   &in.workKind, &in.scope, &in.team,     &in.buyer,    &in.division, &in.department};
        for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = QString::fromStdString(ctx.arg(i));
        ctx.addResult(fnProdAmounts(ctx.connection(), in));
    });
}

QString fnAmountReportId(const AmountReportInput& in)
{
    // Both boxes give 03, the amount alone 02, and quantity alone or neither 01. Only the item
    // group and section files carry it: grouping 3 with no item and both boxes gives
    // KNTQ0304_AMT_TG_ALL_03.
    const QString kind = in.qty && in.amount ? QStringLiteral("03") : in.amount ? QStringLiteral("02") : QStringLiteral("01");
    switch (in.grouping) {
    case 0: return QStringLiteral("KNTQ0304_AMT_TEAM");
    case 1: return in.customer.isEmpty() ? QStringLiteral("KNTQ0304_AMT_COM_ALL") : QStringLiteral("KNTQ0304_AMT_COM");
    case 3: return (in.item.isEmpty() ? QStringLiteral("KNTQ0304_AMT_TG_ALL_") : QStringLiteral("KNTQ0304_AMT_TG_")) + kind;
    default: return (in.sectionName.isEmpty() ? QStringLiteral("KNTQ0304_AMT_FT_ALL_") : QStringLiteral("KNTQ0304_AMT_FT_")) + kind;
    }
}

// Gives nothing when the user is refused or the date is empty; the refusal is checked first, so
// the date message appears only to a user who passed it.
std::optional<ReportRequest> fnAmountReportRequest(const AmountReportInput& in, const QString& userCode, const QString& userText)
{
    if (fnReportRefused(userCode)) return std::nullopt;
    if (in.date.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return std::nullopt;
    }
    ReportRequest r{fnAmountReportId(in)};
    r.formula(QStringLiteral("TODAY"), fnReportDateText(in.date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), userText)
        .formula(QStringLiteral("T_SNAME"), kAmountFactoryText)
        .formula(QStringLiteral("TEAM_NAME"), in.sumOnly ? QStringLiteral("1") : QStringLiteral("0"))
        .formula(QStringLiteral("STYLE"), in.style);
    if (in.grouping == 0) {
        // The department counts only while no section is named, and only as 1 or 2; otherwise it
        // goes out empty.
        const QString dept = in.sectionName.isEmpty() && (in.deptCode == QLatin1String("1") || in.deptCode == QLatin1String("2"))
            ? in.deptCode
            : QString();
        // Parameters count by position, so the two empty ones must stay to keep the others in
        // place.
        r.parameter(in.date).parameter(in.customer).parameter(in.poNo).parameter(in.sectionCode).parameter(in.item).parameter(in.workKind)
            .parameter(QString()).parameter(in.team).parameter(in.buyer).parameter(in.division).parameter(dept).parameter(QString());
        return r;
    }
    // The third place holds the scope for the customer report and the section code for the others.
    // The customer report ends after five parameters; the rest take a sixth, 1 for grouping 2 and
    // otherwise 2.
    r.parameter(in.date).parameter(in.customer).parameter(in.grouping == 1 ? in.scope : in.sectionCode).parameter(in.item).parameter(in.workKind);
    if (in.grouping != 1) r.parameter(in.grouping == 2 ? QStringLiteral("1") : QStringLiteral("2"));
    return r;
}

} // namespace reports
