/*
 * Turns the texts a statement receives into a period of real dates and into SQL conditions with
 * bound values. A procedure reads its own leading values, hands the rest to fnStatementConditions,
 * and passes the result with its column names to fnStatementFilter. The filter names aliases that
 * fnStatementJoins brings in, so both must be given the same keys. Column names are written into
 * the SQL text, while the values chosen in the panel are bound.
 */
#include "reports/inout/statement_conditions.h"

#include "data/dates.h"
#include "db/registry.h"
#include "db/value.h"
#include "fabric/name_pairs.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"

namespace reports {

namespace {

// The first and last day a text covers. "2024/02" is read as 2024/02/01, then a month forward and
// a day back gives 2024/02/29, so month lengths and leap years need no table. A full date gives
// the same day twice, anything else two invalid dates.
std::pair<QDate, QDate> statementDaysOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 7 && data::fnIsStrictDate(t + QStringLiteral("/01"))) {
        const QDate first = data::fnReadDate(t + QStringLiteral("/01"));
        return {first, first.addMonths(1).addDays(-1)};
    }
    if (!data::fnIsStrictDate(t)) return {};
    const QDate day = data::fnReadDate(t);
    return {day, day};
}

} // namespace

// "2024/02" and "2024/03" give 1 February to 31 March; "2024/03/15" alone gives 1 to 15 March.
// Failure is returned as a period with invalid dates, so callers must test valid() before using
// its texts.
StatementPeriod fnStatementPeriod(const QString& from, const QString& to)
{
    // one date alone, in either place, is the period's end
    if (to.trimmed().isEmpty() && !from.trimmed().isEmpty()) return fnStatementPeriod(QString(), from);
    const auto [toFirst, toLast] = statementDaysOf(to);
    if (!toLast.isValid()) return {};
    // The start comes from the end's own month: "2024/03" alone covers 1 to 31 March.
    if (from.trimmed().isEmpty()) return {QDate(toLast.year(), toLast.month(), 1), toLast};
    const QDate first = statementDaysOf(from).first;
    if (!first.isValid()) return {};
    // Equal days pass, as a period of one day.
    if (toLast < first) return {};
    return {first, toLast};
}


namespace {

std::string stmtTrimmed(const std::string& s) { return db::trimmedUtf8(QString::fromStdString(s)); }

// A unit's code as a condition: "999" is the "all" entry's code.
std::string stmtUnit(const std::string& code) { return code == "999" ? std::string() : code; }

// The row's combination, or its style's combinations, as a condition on MK_WS_STYLE_SUB SA.
QString stmtCombinationOf(const StatementRowKeys& k)
{
    // The keys are column names of the outer query, which tie the subquery to its current row.
    // Without wsSerl and nameNo the condition spans all combinations of the style.
    QString sql = QStringLiteral("SA.COM_CODE = %1 AND SA.PO_NO = %2").arg(k.comCode, k.poNo);
    if (!k.wsSerl.isEmpty()) sql += QStringLiteral(" AND SA.WS_SERL = %1").arg(k.wsSerl);
    if (!k.nameNo.isEmpty()) sql += QStringLiteral(" AND SA.NAME_NO = %1").arg(k.nameNo);
    return sql;
}

} // namespace

StatementConditions fnStatementConditions(const std::vector<std::string>& values, int leading)
{
    auto at = [&](int i) {
        // With two leading values, values[2] is the scope. A list that ends early leaves the
        // remaining conditions empty, and so open.
        const std::size_t n = std::size_t(leading + i);
        return n < values.size() ? stmtTrimmed(values[n]) : std::string();
    };
    StatementConditions c;
    // The order here is the order in which the values arrive, so it must change together with the
    // callers. The list must also hold exactly kStatementConditionCount entries: a shorter one
    // would leave null pointers for the loop to write through.
    std::string* fields[kStatementConditionCount] = {&c.scope, &c.workKind, &c.customer, &c.poNo,       &c.progress, &c.salesTeam,
                                                     &c.buyer, &c.buyerDivision, &c.dept, &c.part, &c.team, &c.yarnGrade,
                                                     &c.yarnKind, &c.mixRatio, &c.count, &c.colour};
    for (int i = 0; i < kStatementConditionCount; ++i) *fields[i] = at(i);
    return c;
}

StatementConditions fnStatementConditions(const db::ProcedureContext& ctx, int leading)
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i < ctx.args().size(); ++i) values.push_back(ctx.arg(i));
    return fnStatementConditions(values, leading);
}

QString fnStatementJoins(const StatementRowKeys& keys)
{
    QString sql = orders::fnStyleChainJoins({keys.comCode, keys.poNo, QString()});
    // SY is joined under the same test by which the filter chooses it, a non-empty yarnCode.
    if (!keys.yarnCode.isEmpty()) sql += QStringLiteral(" LEFT JOIN MK_YARN_CODE SY ON SY.YARN_CODE = %1").arg(keys.yarnCode);
    return sql;
}

// Each condition is added with its values at once, so the returned params follow the question
// marks in the returned text. A caller with marks of its own before this text must bind those
// first.
data::SqlFilter fnStatementFilter(const StatementConditions& c, const StatementRowKeys& keys, const std::string& day)
{
    data::SqlFilter f;
    const std::string mill = fabric::kMillCode.toStdString();
    // A missing or blank knitter counts as the mill. COALESCE is needed for "2": NULL NOT IN (...)
    // is neither true nor false in SQL. Without a knitter column the style's allocations decide,
    // so a style knitted partly in the mill and partly outside is found under both scopes.
    if (c.scope == "1" || c.scope == "2") {
        const bool own = c.scope == "1";
        if (!keys.knitter.isEmpty())
            f.add(true, QStringLiteral("COALESCE(%1, '') %2 (?, '')").arg(keys.knitter, own ? QStringLiteral("IN") : QStringLiteral("NOT IN")),
                  {mill});
        else
            // a style knitted in the mill, or by a knitter, by its allocations
            f.add(true,
                  QStringLiteral("EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB SA WHERE %1 AND COALESCE(SA.SUBCON_COM, '') %2 (?, ''))")
                      .arg(stmtCombinationOf(keys), own ? QStringLiteral("IN") : QStringLiteral("NOT IN")),
                  {mill});
    }
    const QString kind = orders::fnWorkKindOnStyleSql(c.workKind, QStringLiteral("Z"));
    f.add(!kind.isEmpty(), kind);
    f.equal(keys.comCode, c.customer);
    f.equal(keys.poNo, c.poNo);
    // Status 'N' or 'H' on the day marks a round as open. "1" needs at least one such round, "2"
    // none, so a style without any combination passes "2". The day is bound inside the status
    // call, not compared with a column.
    if (c.progress == "1" || c.progress == "2")
        f.add(true,
              QStringLiteral("%1 EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB SA WHERE %2 "
                             "AND ISNULL(DBO.FN_STATUS_CHK1(SA.COM_CODE, SA.PO_NO, SA.WS_SERL, SA.NAME_NO, SA.STEP, ?), '') IN ('N', 'H'))")
                  .arg(c.progress == "1" ? QString() : QStringLiteral("NOT"), stmtCombinationOf(keys)),
              {day});
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(orders::kChainBuyer, c.buyer);
    f.equal(orders::kChainDivision, c.buyerDivision);
    // stmtUnit empties "999" first, so the "all" entry adds no condition.
    f.equal(QStringLiteral("Z.DEPT_CODE"), stmtUnit(c.dept));
    f.equal(QStringLiteral("Z.PART_CODE"), stmtUnit(c.part));
    f.equal(QStringLiteral("Z.TEAM_CODE"), stmtUnit(c.team));

    // the yarn: the row's own, else one of its style's yarns
    data::SqlFilter y;
    // The alias must fit where the text will stand: SY on the joined yarn of the row, YC inside
    // the subquery over the style's yarns.
    const QString alias = keys.yarnCode.isEmpty() ? QStringLiteral("YC") : QStringLiteral("SY");
    y.equal(alias + QStringLiteral(".YARN_GRADE"), c.yarnGrade);
    y.equal(alias + QStringLiteral(".YARN_GROUP_NAME"), c.yarnKind);
    y.equal(alias + QStringLiteral(".MIX_RATIO"), c.mixRatio);
    y.equal(alias + QStringLiteral(".THICK"), c.count);
    y.equal(alias + QStringLiteral(".COLOR"), c.colour);
    if (!y.sql.isEmpty()) {
        // y.sql begins with " AND ", five characters that f.add supplies itself, so " AND SY.COLOR
        // = ?" goes in as "SY.COLOR = ?". In the subquery the text follows a WHERE and keeps them.
        // There all attributes stand in one EXISTS, so a single yarn must meet them all: a style
        // with one red yarn and one wool yarn does not pass for red wool.
        if (!keys.yarnCode.isEmpty()) f.add(true, y.sql.mid(5), y.params);
        else
            f.add(true,
                  QStringLiteral("EXISTS (SELECT 1 FROM MK_SYARN YS INNER JOIN MK_YARN_CODE YC ON YC.YARN_CODE = YS.YARN_CODE "
                                 "WHERE YS.COM_CODE = %1 AND YS.PO_NO = %2")
                          .arg(keys.comCode, keys.poNo)
                      + y.sql + QStringLiteral(")"),
                  y.params);
    }
    return f;
}

std::optional<StatementGroup> fnUnitlessGroup(const QString& customer, const QString& customerName, const QString& dept, const QString& part)
{
    // One unit, headquarters or division, is enough to leave the style to its normal group. With
    // neither, customer "0012" gets the code "0012||".
    if (!dept.isEmpty() || !part.isEmpty()) return std::nullopt;
    return StatementGroup{customer + QStringLiteral("||"), customerName};
}

} // namespace reports
