// SELECT statements: compound queries, select lists, FROM with joins, derived tables,
// table-valued functions and table hints.
#include "db/sql/parser_impl.h"

namespace db::sql {

using EK = ast::Expr::Kind;

namespace {

// Compares exactly with the upper-case list, so callers pass upper() of the token; a lower-case
// word does not match.
bool isTableHint(std::string_view w)
{
    // A word added here is no longer usable as the first argument of a table function: `f(WORD,
    // 1)` is then read as a table with hints.
    static constexpr std::string_view hints[] = {
        "NOLOCK",   "READUNCOMMITTED", "UPDLOCK",      "ROWLOCK",   "HOLDLOCK",      "TABLOCK",
        "TABLOCKX", "PAGLOCK",         "READPAST",     "XLOCK",     "NOWAIT",        "SERIALIZABLE",
        "INDEX",    "REPEATABLEREAD",  "READCOMMITTED", "FORCESEEK", "FORCESCAN",    "NOEXPAND",
        "SNAPSHOT", "READCOMMITTEDLOCK",
    };
    for (std::string_view h : hints)
        if (h == w) return true;
    return false;
}

} // namespace

// Looks without consuming. A '(' does not count as a start here, so insert(), which takes a
// parenthesised query too, tests for it as well.
bool Parser::atQueryStart() const { return atWord("SELECT") || atWord("WITH"); }

// Cores and operators are kept flat in source order, where ops[k] stands between cores[k] and
// cores[k + 1]. `a UNION ALL b EXCEPT c` gives three cores and the ops "UNION ALL", "EXCEPT". An
// ORDER BY after the last core belongs to the whole compound.
ast::SelectPtr Parser::query()
{
    // query() calls itself for WITH bodies and, through selectCore() and tablePrimary(), for
    // nested queries, so each level is counted.
    Depth guard(*this);
    auto s = std::make_unique<ast::Select>();
    if (acceptWord("WITH")) {
        do {
            ast::CommonTable ct;
            ct.name = identifier();
            if (atOp("(")) ct.columns = columnList(false);
            expectWord("AS");
            // Kept so that a missing ')' is reported at its '('.
            std::uint32_t open = cur().pos;
            expectOp("(");
            ct.select = query();
            expectClose(open);
            s->with.push_back(std::move(ct));
        } while (acceptOp(","));
    }
    s->cores.push_back(selectCore());
    while (true) {
        if (acceptWord("UNION")) s->ops.push_back(acceptWord("ALL") ? "UNION ALL" : "UNION");
        else if (acceptWord("EXCEPT")) s->ops.push_back("EXCEPT");
        else if (acceptWord("INTERSECT")) s->ops.push_back("INTERSECT");
        else break;
        s->cores.push_back(selectCore());
    }
    // ORDER is consumed only together with BY; both words are known by then, hence the jump of
    // two.
    if (atWord("ORDER") && peek().isWord("BY")) {
        i_ += 2;
        s->orderBy = orderList();
    }
    // Named here because, left unread, these words would surface as a puzzling start of the next
    // statement or as a missing ')'.
    if (atWord("OPTION")) unsupported("OPTION (query hints)", cur().pos);
    if (atWord("FOR")) unsupported("FOR " + peek().upper(), cur().pos);
    if (atWord("COMPUTE")) unsupported("COMPUTE", cur().pos);
    return s;
}

// Reads one operand of a compound: either a parenthesised query, kept whole in `nested` with the
// other clauses left unset, or a plain SELECT whose clauses must come in the order tested below.
ast::SelectCore Parser::selectCore()
{
    ast::SelectCore c;
    c.pos = cur().pos;
    if (atOp("(")) {
        ++i_;
        c.nested = query();
        expectClose(c.pos);
        return c;
    }
    expectWord("SELECT");
    if (acceptWord("DISTINCT")) c.distinct = true;
    else acceptWord("ALL");
    if (acceptWord("TOP")) {
        if (atOp("(")) {
            std::uint32_t open = cur().pos;
            ++i_;
            c.top = expr();
            expectClose(open);
        } else {
            // Without parentheses a single number is taken, not an expression: in `TOP 10 * FROM
            // t` expr() would read the star as a multiplication.
            if (cur().kind != Kind::Number) fail("expected a number after TOP" + tokenDescription(), cur().pos);
            c.top = makeExpr(EK::Number, cur().pos);
            c.top->text = cur().text;
            ++i_;
        }
        if (atWord("PERCENT")) unsupported("TOP ... PERCENT", cur().pos);
        // Needs both words, and is tested before the select list, which would otherwise try to
        // read WITH as its first item.
        if (atWord("WITH") && peek().isWord("TIES")) unsupported("TOP ... WITH TIES", cur().pos);
    }
    do c.items.push_back(selectItem());
    while (acceptOp(","));
    if (acceptWord("INTO")) c.into = name();
    if (acceptWord("FROM")) c.from = fromList();
    if (acceptWord("WHERE")) c.where = expr();
    if (atWord("GROUP") && peek().isWord("BY")) {
        i_ += 2;
        if (atWord("ALL")) unsupported("GROUP BY ALL", cur().pos);
        do c.groupBy.push_back(expr());
        while (acceptOp(","));
        // Also catches a following statement that opens with WITH, unless a ';' stands between the
        // two.
        if (atWord("WITH")) unsupported("GROUP BY ... WITH " + peek().upper(), cur().pos);
    }
    if (acceptWord("HAVING")) c.having = expr();
    return c;
}

ast::SelectItem Parser::selectItem()
{
    ast::SelectItem item;
    const Token& t = cur();
    if (t.isOp("*")) {
        item.expr = makeExpr(EK::Star, t.pos);
        ++i_;
        return item;
    }
    // `total = a + b` names the column `total`; at the start of an item a single name or string
    // before '=' is an alias, not a comparison. A reserved word does not qualify.
    bool aliasFirst = (t.kind == Kind::QuotedName || t.kind == Kind::String ||
                       (t.kind == Kind::Word && !t.reserved)) &&
                      peek().isOp("=");
    if (aliasFirst) {
        item.alias = t.text;
        i_ += 2;
        item.expr = expr();
        return item;
    }
    item.expr = expr();
    // After AS a name or string is required, and identifier() reports its absence. Without AS the
    // alias is optional, so a word that cannot be one, such as a following clause, stays unread.
    if (acceptWord("AS")) {
        if (cur().kind == Kind::String) item.alias = take();
        else item.alias = identifier();
    } else if (atIdentifier() || cur().kind == Kind::String) {
        item.alias = take();
    }
    return item;
}

// Each entry is a complete join tree: `a, b JOIN c ON x` gives two entries, the second a join.
std::vector<ast::TableRefPtr> Parser::fromList()
{
    std::vector<ast::TableRefPtr> list;
    do list.push_back(tableRef());
    while (acceptOp(","));
    return list;
}

// Builds a left-deep tree in a loop: `a JOIN b ON x LEFT JOIN c ON y` becomes LEFT(INNER(a, b),
// c). The right side is a single tablePrimary(), so a join there needs parentheses.
ast::TableRefPtr Parser::tableRef()
{
    Depth guard(*this);
    ast::TableRefPtr left = tablePrimary();
    for (int links = 0;; ++links) {
        // `links` is the number of joins built so far. Testing at the top covers the last one too:
        // three joins are checked as 0, 1, 2 and 3.
        checkDepth(links);
        std::uint32_t pos = cur().pos;
        std::string type;
        if (atWord("JOIN")) {
            // JOIN itself stays unread, since the shared acceptWord("JOIN") below consumes it for
            // all forms.
            type = "INNER";
        } else if (atWord("INNER")) {
            type = "INNER";
            ++i_;
        } else if (atWord("LEFT") || atWord("RIGHT") || atWord("FULL")) {
            type = cur().upper();
            ++i_;
            acceptWord("OUTER");
        } else if (atWord("CROSS")) {
            if (peek().isWord("APPLY")) unsupported("CROSS APPLY", pos);
            type = "CROSS";
            ++i_;
        } else if (atWord("OUTER") && peek().isWord("APPLY")) {
            unsupported("OUTER APPLY", pos);
        } else {
            return left;
        }
        if (!acceptWord("JOIN")) fail("expected JOIN" + tokenDescription(), cur().pos);
        auto j = std::make_unique<ast::TableRef>();
        j->kind = ast::TableRef::Kind::Join;
        j->pos = pos;
        j->joinType = type;
        j->left = std::move(left);
        j->right = tablePrimary();
        // CROSS takes no ON; for the other types the condition is mandatory.
        if (type != "CROSS") {
            expectWord("ON");
            j->on = expr();
        }
        left = std::move(j);
    }
}

// Reads a derived table, a parenthesised join, a table function or a plain table. For a
// parenthesised join the inner tree is returned as it is, without a node for the parentheses.
ast::TableRefPtr Parser::tablePrimary()
{
    auto t = std::make_unique<ast::TableRef>();
    t->pos = cur().pos;
    if (atOp("(")) {
        ++i_;
        if (atQueryStart()) {
            t->kind = ast::TableRef::Kind::Derived;
            t->select = query();
            expectClose(t->pos);
            t->alias = optionalAlias();
            if (atOp("(")) unsupported("column names after a derived table's alias", cur().pos);
            return t;
        }
        ast::TableRefPtr inner = tableRef();
        expectClose(t->pos);
        return inner;
    }
    // Tested before name(), which would let `OPENQUERY(...)` pass as a table function.
    if (atWord("OPENQUERY") || atWord("OPENROWSET") || atWord("OPENDATASOURCE")) unsupported(cur().upper(), cur().pos);
    t->name = name();
    // One token after '(' decides: `t (NOLOCK)` is a table with a hint, `f(x)` a function call.
    if (atOp("(") && !(peek().kind == Kind::Word && isTableHint(peek().upper()))) {
        t->kind = ast::TableRef::Kind::Function;
        std::uint32_t open = cur().pos;
        ++i_;
        if (!atOp(")")) {
            do t->args.push_back(expr());
            while (acceptOp(","));
        }
        expectClose(open);
    }
    // Hints may stand on either side of the alias, as in `t (NOLOCK) a` and `t a WITH (NOLOCK)`;
    // the call does nothing where there are none.
    tableHints();
    t->alias = optionalAlias();
    tableHints();
    return t;
}

// WITH (NOLOCK, ...) and the older (NOLOCK): locking hints mean nothing to SQLite.
void Parser::tableHints()
{
    bool with = atWord("WITH") && peek().isOp("(");
    if (!with && !(atOp("(") && peek().kind == Kind::Word && isTableHint(peek().upper()))) return;
    if (with) ++i_;
    std::uint32_t open = cur().pos;
    ++i_;
    // The content is skipped unchecked by counting parentheses: `(INDEX(ix), NOLOCK)` goes 1, 2,
    // 1, 0. The test for the end of the text keeps the loop inside the token list.
    int depth = 1;
    while (depth > 0) {
        if (cur().kind == Kind::End) fail("unbalanced parentheses: '(' is not closed", open);
        if (atOp("(")) ++depth;
        else if (atOp(")")) --depth;
        ++i_;
    }
}

// An empty result means no alias; after AS a name is required.
std::string Parser::optionalAlias()
{
    if (acceptWord("AS")) return identifier();
    if (atIdentifier()) return identifier();
    return {};
}

std::vector<ast::OrderItem> Parser::orderList()
{
    std::vector<ast::OrderItem> list;
    do {
        ast::OrderItem item;
        item.expr = expr();
        if (acceptWord("DESC")) item.desc = true;
        else acceptWord("ASC");
        list.push_back(std::move(item));
    } while (acceptOp(","));
    return list;
}

} // namespace db::sql
