/*
 * Builds the SQL pieces that sources over fact rows aliased F put together: a select list, the
 * joins behind it, matching GROUP BY keys and a filter. One table of expression and name pairs
 * feeds both the select list and the keys, so the two stay in step as long as a caller passes the
 * same `only` to both. The filter and the columns read aliases that the joins bring in, so a
 * statement using either needs those joins. The remaining helpers read procedure arguments and
 * results.
 */
#include "reports/summary/summary_sources.h"

#include <QUtf8StringView>

#include "data/sql_filter.h"
#include "db/connection.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"

namespace reports {

namespace {

struct ScopeColumn {
    const char* expr;
    const char* name;
};

// The order here is the order of the output columns and of the grouping keys. An expression may
// use F or an alias joined in fnSummaryScopeJoins; `name` is both the output alias and what `only`
// is matched against.
const ScopeColumn kScopeColumns[] = {
    {"F.COM_CODE", "COM_CODE"},
    {"ISNULL(CU.SNAME, '')", "SNAME"},
    {"ISNULL(Z.DEPT_CODE, '')", "DEPT_CODE"},
    {"ISNULL(D1.DEPT_NAME, '')", "DEPT_NAME"},
    {"ISNULL(Z.PART_CODE, '')", "PART_CODE"},
    {"ISNULL(D2.PART_NAME, '')", "PART_NAME"},
    {"ISNULL(Z.TEAM_CODE, '')", "TEAM_CODE"},
    {"ISNULL(D3.TEAM_NAME, '')", "TEAM_NAME"},
    {"ISNULL(X.TEAM_CODE, '')", "SALE_TEAM"},
    {"ISNULL(TM.TEAM_NAME, '')", "SALE_TEAM_NAME"},
    {"ISNULL(WS.TG_CODE, '')", "TG_CODE"},
    {"ISNULL(TG.TG_NAME, '')", "TG_NAME"},
    {"F.PO_NO", "PO_NO"},
    {"ISNULL(Z.STYLE_NO, '')", "STYLE_NO"},
};

} // namespace

// QStringList::value gives an empty string past the end, so a short list reads as conditions left
// open instead of failing.
std::string fnSummaryValue(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

SummaryConditions fnSummaryConditions(const QStringList& values, int first)
{
    // The fields are filled by position, so the order of SummaryConditions' members is the order
    // of the arguments. With `first` 3, index 3 becomes scope and index 14 team.
    const auto v = [&](int i) { return fnSummaryValue(values, first + i); };
    return {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11)};
}

QString fnSummaryScopeColumns(const std::set<std::string>* only)
{
    // A column left out by `only` stays in the list as '' under its own name, so the result keeps
    // its shape. With `only` holding just PO_NO, the list starts '' AS COM_CODE and still has
    // F.PO_NO AS PO_NO in its place.
    QStringList out;
    for (const ScopeColumn& c : kScopeColumns)
        out << (!only || only->count(c.name) ? QLatin1String(c.expr) : QLatin1String("''")) + QStringLiteral(" AS ") + QLatin1String(c.name);
    return out.join(QStringLiteral(", "));
}

QStringList fnSummaryScopeKeys(const std::set<std::string>* only)
{
    // Unlike the select list, a column left out is dropped here altogether, since a constant is no
    // grouping key.
    QStringList out;
    for (const ScopeColumn& c : kScopeColumns)
        if (!only || only->count(c.name)) out << QLatin1String(c.expr);
    return out;
}

QString fnSummaryScopeGroupBy(const std::set<std::string>* only) { return fnSummaryScopeKeys(only).join(QStringLiteral(", ")); }

QString fnSummaryScopeJoins(const QString& serial)
{
    // Without `serial` the worksheet's number is turned into text, not F's text into a number, so
    // a blank or non-numeric F.WS_SERL finds no worksheet instead of failing a conversion.
    const QString worksheet = serial.isEmpty() ? QStringLiteral("CAST(WS.WS_SERL AS VARCHAR(10)) = F.WS_SERL") : QStringLiteral("WS.WS_SERL = ") + serial;
    // the style chain's style (Z) is the style the organisation columns read
    return orders::fnStyleChainJoins({QStringLiteral("F.COM_CODE"), QStringLiteral("F.PO_NO"), QString()})
        + QStringLiteral(
               " LEFT JOIN TSL15 CU ON CU.CODE = F.COM_CODE"
               " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = Z.COM_CODE AND D1.DEPT_CODE = Z.DEPT_CODE"
               " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = Z.COM_CODE AND D2.DEPT_CODE = Z.DEPT_CODE AND D2.PART_CODE = Z.PART_CODE"
               " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = Z.COM_CODE AND D3.DEPT_CODE = Z.DEPT_CODE AND D3.PART_CODE = Z.PART_CODE"
               " AND D3.TEAM_CODE = Z.TEAM_CODE"
               " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = F.PO_NO AND WS.COM_CODE = F.COM_CODE AND ")
        + worksheet + QStringLiteral(" LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE");
}

// Leaves scope and work kind to the caller. The placeholders follow the order of the calls below,
// so the filter's values must be bound after those of any text placed before it.
void sbSummaryScopeFilter(data::SqlFilter& f, const SummaryConditions& c)
{
    f.equal(QStringLiteral("F.COM_CODE"), c.customer);
    f.equal(QStringLiteral("F.PO_NO"), c.poNo);
    // A NULL IS_OVER counts as open, and so does a row whose style was not found, as the left join
    // leaves Z empty.
    f.add(c.progress == "1", QStringLiteral("ISNULL(Z.IS_OVER, 'N') = 'N'"));
    f.add(c.progress == "2", QStringLiteral("ISNULL(Z.IS_OVER, 'N') <> 'N'"));
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(orders::kChainBuyer, c.buyer);
    f.equal(orders::kChainDivision, c.division);
    f.equal(QStringLiteral("WS.TG_CODE"), c.itemClass);
    f.equal(QStringLiteral("Z.DEPT_CODE"), c.dept);
    f.equal(QStringLiteral("Z.PART_CODE"), c.part);
    f.equal(QStringLiteral("Z.TEAM_CODE"), c.team);
}

QString fnSummaryWorkKindSql(const std::string& workKind, const QString& comCode, const QString& poNo)
{
    const QString kind = orders::fnWorkKindOfRowSql(workKind, comCode, poNo);
    // The leading AND lets the text be appended to a WHERE that already has a condition; an empty
    // text stays empty, so no AND is left dangling.
    return kind.isEmpty() ? QString() : QStringLiteral(" AND ") + kind;
}

QStringList fnProcedureTexts(db::ProcedureContext& ctx, std::size_t first, std::size_t end)
{
    QStringList out;
    for (std::size_t i = first; i < end; ++i) out << QString::fromStdString(ctx.arg(i));
    return out;
}

SummaryLineUnit fnSummaryLineUnit(const std::string& level)
{
    if (level == "1") return {"COM_CODE", "SNAME", false};
    if (level == "2") return {"DEPT_CODE", "DEPT_NAME", false};
    if (level == "3") return {"PART_CODE", "PART_NAME", false};
    if (level == "4") return {"TEAM_CODE", "TEAM_NAME", false};
    return {"PO_NO", "STYLE_NO", true};
}

db::ResultSet fnProcedureResult(db::ProcedureContext& ctx, const char* caller, const char* name, const std::vector<db::Value>& args)
{
    // The procedure runs in a context of its own, so its results do not land among the caller's;
    // the first is moved out and later ones are dropped with the context.
    const db::Procedure* procedure = db::Registry::instance().procedure(name);
    if (!procedure) throw db::DbError(std::string(caller) + ": " + name + " is not registered");
    db::ProcedureContext inner(ctx.connection(), args);
    (*procedure)(inner);
    if (inner.results().empty()) throw db::DbError(std::string(caller) + ": " + name + " gave no result");
    return std::move(inner.results().front());
}

int fnResultColumn(const db::ResultSet& rs, const char* caller, const char* name)
{
    // Walks the columns on each call and takes the first match, so look a column up once before
    // looping over rows.
    const QString wanted = QString::fromLatin1(name);
    for (int c = 0; c < rs.columnCount(); ++c)
        if (QString::fromStdString(rs.columnName(c)).compare(wanted, Qt::CaseInsensitive) == 0) return c;
    throw db::DbError(std::string(caller) + ": no column " + name);
}

std::string fnTrimmedCell(const db::ResultSet& rs, std::size_t row, int col)
{
    // The text is moved out of this local value, so the result set keeps its cell. A non-ASCII
    // byte at either end takes the slower way too, as it may belong to a Unicode space that
    // QString::trimmed removes. "AB" is returned as it stands, "AB " goes through QString; so do
    // values that are not text.
    db::Value v = rs.value(row, col);
    if (auto* text = std::get_if<std::string>(&v)) {
        // a first and last byte that are ASCII and no blank: nothing to trim (a text that is not
        // UTF-8 goes through QString, which mends it)
        const auto plain = [](unsigned char ch) { return ch < 0x80 && ch != ' ' && (ch < '\t' || ch > '\r'); };
        if (text->empty() || (plain(text->front()) && plain(text->back()) && QUtf8StringView(*text).isValidUtf8())) return std::move(*text);
    }
    return rs.text(row, col).trimmed().toStdString();
}

} // namespace reports
