// Queries: TOP to LIMIT, compound members, joins, derived tables and table-valued functions.
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "db/ascii_case.h"
#include "db/sql/generator.h"
#include "db/sql/identifiers.h"

namespace db::sql {

using EK = ast::Expr::Kind;

void Generator::withClause(const std::vector<ast::CommonTable>& with, std::string& out)
{
    if (with.empty()) return;
    out += "WITH ";
    for (std::size_t k = 0; k < with.size(); ++k) {
        const ast::CommonTable& ct = with[k];
        if (k) out += ", ";
        ident(out, ct.name);
        if (!ct.columns.empty()) {
            out += "(";
            for (std::size_t c = 0; c < ct.columns.size(); ++c) {
                if (c) out += ", ";
                ident(out, ct.columns[c]);
            }
            out += ")";
        }
        out += " AS (";
        select(*ct.select, out);
        out += ") ";
    }
}

void Generator::select(const ast::Select& s, std::string& out)
{
    withClause(s.with, out);
    bool compound = s.cores.size() > 1;
    for (std::size_t k = 0; k < s.cores.size(); ++k) {
        const ast::SelectCore& c = s.cores[k];
        if (k) {
            out += ' ';
            out += s.ops[k - 1];
            out += ' ';
        }
        // A member with its own TOP (or its own parentheses) is a query of its own: SQLite's
        // LIMIT would otherwise apply to the whole compound.
        if (c.nested || (compound && c.top)) {
            out += "SELECT * FROM (";
            if (c.nested) select(*c.nested, out);
            else core(c, compound, true, out);
            out += pg_ ? ") AS knt_member" : ")";
        } else {
            core(c, compound, false, out);
        }
    }
    orderBy(s.orderBy, out);
    const ast::SelectCore& first = s.cores[0];
    if (pg_ && s.orderBy.empty() && !compound && !first.nested && !first.groupBy.empty()) {
        // SQLite hands groups out in the order of their keys, and the screens show them so; the
        // server's hashed grouping would give any order.
        out += " ORDER BY ";
        for (std::size_t k = 0; k < first.groupBy.size(); ++k) {
            if (k) out += ", ";
            expr(*first.groupBy[k], out);
            direction(false, out);
        }
    }
    if (!compound && first.top && !first.nested) {
        out += " LIMIT ";
        expr(*first.top, out);
    }
}

namespace {

bool isAggregate(const std::string& upperName)
{
    static const char* const kAggregates[] = {"COUNT", "COUNT_BIG", "SUM", "MIN", "MAX", "AVG", "STDEV", "STDEVP",
                                              "VAR", "VARP", "STRING_AGG", "GROUPING", "CHECKSUM_AGG"};
    for (const char* a : kAggregates)
        if (upperName == a) return true;
    return false;
}

// Whether the query level of `c` aggregates or numbers its rows (a subquery's own aggregates do
// not count): the server locks no rows of such a query.
bool aggregates(const ast::SelectCore& c)
{
    std::vector<const ast::Expr*> open;
    for (const ast::SelectItem& item : c.items) open.push_back(item.expr.get());
    while (!open.empty()) {
        const ast::Expr* e = open.back();
        open.pop_back();
        if (!e) continue;
        if (e->kind == EK::Call && (e->over || isAggregate(e->text))) return true;
        if (e->kind == EK::Subquery || e->kind == EK::Exists) continue;
        for (const ast::ExprPtr& a : e->args) open.push_back(a.get());
    }
    return false;
}

bool namesCommonTable(const ast::Name& n, const std::vector<ast::CommonTable>& with)
{
    if (n.parts.size() != 1) return false;
    for (const ast::CommonTable& ct : with)
        if (upperAscii(ct.name) == upperAscii(n.last())) return true;
    return false;
}

// The names the server's locking clause takes for the tables `t` reads whole: not the side of an
// outer join that may be missing, a derived table, a function, a #temp table or a common table.
void lockableNames(const ast::TableRef& t, bool nullable, const std::vector<ast::CommonTable>& with,
                   std::vector<std::string>& out)
{
    using TK = ast::TableRef::Kind;
    if (t.kind == TK::Join) {
        const std::string& j = t.joinType;
        lockableNames(*t.left, nullable || j == "RIGHT" || j == "FULL", with, out);
        lockableNames(*t.right, nullable || j == "LEFT" || j == "FULL", with, out);
        return;
    }
    if (t.kind != TK::Table || nullable || t.name.empty() || t.name.last().empty() || t.name.last().front() == '#' ||
        namesCommonTable(t.name, with))
        return;
    out.push_back(t.alias.empty() ? t.name.last() : t.alias);
}

} // namespace

std::string Generator::lockClause(const ast::SelectCore& c, const std::vector<ast::CommonTable>& with)
{
    std::vector<std::string> names;
    for (const ast::TableRefPtr& t : c.from) lockableNames(*t, false, with, names);
    std::string out;
    for (std::size_t k = 0; k < names.size(); ++k) {
        out += k ? ", " : " FOR UPDATE OF ";
        ident(out, names[k]);
    }
    return out;
}

void Generator::lockedSelect(const ast::Select& s, std::vector<std::string>& out)
{
    const ast::SelectCore& first = s.cores[0];
    if (!pg_) {
        out.emplace_back();
        select(s, out.back());
        return;
    }
    if (s.cores.size() == 1 && !first.nested && !first.distinct && first.groupBy.empty() && !first.having &&
        !aggregates(first)) {
        // Locked as it reads: after waiting for another transaction's lock the server reads the
        // row as that transaction left it.
        std::string text;
        select(s, text);
        text += lockClause(first, s.with);
        out.push_back(std::move(text));
        return;
    }
    // The rows each member's FROM and WHERE reach, locked first; the query then reads them in a
    // statement of its own, which sees what another transaction committed while this one waited.
    std::vector<const ast::Select*> selects{&s};
    while (!selects.empty()) {
        const ast::Select* q = selects.back();
        selects.pop_back();
        for (const ast::SelectCore& c : q->cores) {
            if (c.nested) {
                selects.push_back(c.nested.get());
                continue;
            }
            const std::string lock = lockClause(c, q->with);
            if (lock.empty()) continue;
            std::string text;
            withClause(q->with, text);
            text += "SELECT 1";
            if (!c.from.empty()) {
                text += " FROM ";
                tableList(c.from, text);
            }
            whereClause(c.where, text);
            out.push_back(text + lock);
        }
    }
    out.emplace_back();
    select(s, out.back());
}

void Generator::core(const ast::SelectCore& c, bool compound, bool withTop, std::string& out)
{
    if (!c.into.empty() && &c != intoCore_) fail("SELECT ... INTO inside another statement", c.pos);
    out += c.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t k = 0; k < c.items.size(); ++k) {
        const ast::SelectItem& item = c.items[k];
        if (k) out += ", ";
        // The source database gives a '' unioned with numbers the value 0, which sorts first;
        // NULL sorts first here and reads back as the same empty text.
        if (compound && emptyAsNull_ && item.expr->kind == EK::String && item.expr->text.empty()) out += "NULL";
        else expr(*item.expr, out);
        if (!item.alias.empty()) {
            out += " AS ";
            ident(out, item.alias);
        }
    }
    if (!c.from.empty()) {
        out += " FROM ";
        tableList(c.from, out);
    }
    whereClause(c.where, out);
    if (!c.groupBy.empty()) {
        out += " GROUP BY ";
        args(c.groupBy, 0, out);
    }
    if (c.having) {
        out += " HAVING ";
        expr(*c.having, out);
    }
    if (withTop) {
        out += " LIMIT ";
        expr(*c.top, out);
    }
}

void Generator::orderBy(const std::vector<ast::OrderItem>& items, std::string& out)
{
    if (items.empty()) return;
    out += " ORDER BY ";
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k) out += ", ";
        expr(*items[k].expr, out);
        direction(items[k].desc, out);
    }
}

void Generator::direction(bool desc, std::string& out)
{
    if (desc) out += " DESC";
    // NULL sorts first here, as on SQLite; the server puts it last unless told.
    if (pg_) out += desc ? " NULLS LAST" : " NULLS FIRST";
}

void Generator::over(const ast::Window& w, std::string& out)
{
    out += " OVER (";
    if (!w.partition.empty()) {
        out += "PARTITION BY ";
        args(w.partition, 0, out);
    }
    if (!w.order.empty()) {
        out += w.partition.empty() ? "ORDER BY " : " ORDER BY ";
        for (std::size_t k = 0; k < w.order.size(); ++k) {
            if (k) out += ", ";
            expr(*w.order[k], out);
            direction(w.desc[k], out);
        }
    }
    out += ")";
}

void Generator::tableRef(const ast::TableRef& t, std::string& out)
{
    using TK = ast::TableRef::Kind;
    switch (t.kind) {
    case TK::Table: tableName(t.name, out); break;
    case TK::Derived:
        out += "(";
        select(*t.select, out);
        out += ")";
        break;
    case TK::Function: tableFunction(t, out); return;
    case TK::Join:
        tableRef(*t.left, out);
        out += ' ';
        out += t.joinType;
        out += " JOIN ";
        if (t.right->kind == TK::Join) out += "(";
        tableRef(*t.right, out);
        if (t.right->kind == TK::Join) out += ")";
        if (t.on) {
            out += " ON ";
            expr(*t.on, out);
        }
        return;
    }
    if (!t.alias.empty()) {
        out += " AS ";
        ident(out, t.alias);
    }
}

void Generator::tableList(const std::vector<ast::TableRefPtr>& tables, std::string& out)
{
    for (std::size_t k = 0; k < tables.size(); ++k) {
        if (k) out += ", ";
        tableRef(*tables[k], out);
    }
}

void Generator::whereClause(const ast::ExprPtr& condition, std::string& out)
{
    if (!condition) return;
    out += " WHERE ";
    expr(*condition, out);
}

// FROM dbo.FN_X(args) A: the runner fills TEMP table knt_tvf_<n> first, the statement reads it.
void Generator::tableFunction(const ast::TableRef& t, std::string& out)
{
    const std::string fn = upperAscii(t.name.last());
    if (t.name.parts.size() > 2) fail("table function " + fn + " of another database", t.pos);
    bool registered = options_.isTableFunction && options_.isTableFunction(fn);
    if (!registered && t.name.parts.size() == 1 && (fn.rfind("PRAGMA_", 0) == 0 || fn == "JSON_EACH" || fn == "JSON_TREE")) {
        // SQLite's own table-valued functions, for code that reads the catalogue.
        out += fn;
        out += "(";
        args(t.args, 0, out);
        out += ")";
        if (!t.alias.empty()) {
            out += " AS ";
            ident(out, t.alias);
        }
        return;
    }
    if (!registered) fail(fn + " is not a known table-valued function", t.pos);
    Step step;
    step.kind = Step::Kind::TableFunction;
    step.name = fn;
    step.tempTable = "knt_tvf_" + std::to_string(++tvfCounter_);
    for (const ast::ExprPtr& a : t.args) step.args.push_back(callArg(*a, "an argument of a table function"));
    out += tempSchema();
    out += step.tempTable;
    out += " AS ";
    ident(out, t.alias.empty() ? t.name.last() : t.alias);
    pre_.push_back(std::move(step));
}

namespace {

bool refersToColumn(const ast::Expr& e)
{
    if (e.kind == EK::Column || e.kind == EK::Star) return true;
    for (const ast::ExprPtr& a : e.args)
        if (refersToColumn(*a)) return true;
    return false;
}

Value numberValue(const std::string& text)
{
    if (text.find_first_of(".eE") == std::string::npos) {
        std::int64_t v = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && p == text.data() + text.size()) return v;
    }
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

CallArg Generator::callArg(const ast::Expr& e, const char* what)
{
    CallArg a;
    switch (e.kind) {
    case EK::String: a.constant = e.text; return a;
    case EK::Null: a.constant = Value{}; return a;
    case EK::Number: a.constant = numberValue(e.text); return a;
    case EK::Unary:
        if ((e.text == "-" || e.text == "+") && e.args[0]->kind == EK::Number) {
            Value v = numberValue(e.args[0]->text);
            if (e.text == "-") {
                if (auto* i = std::get_if<std::int64_t>(&v)) *i = -*i;
                else std::get<double>(v) = -std::get<double>(v);
            }
            a.constant = v;
            return a;
        }
        break;
    default: break;
    }
    if (refersToColumn(e)) fail(std::string(what) + " refers to a column", e.pos);
    a.sqliteExpr = expression(e);
    return a;
}

} // namespace db::sql
