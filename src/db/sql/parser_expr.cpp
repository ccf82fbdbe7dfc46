// Expressions, by the precedence of the source dialect: OR < AND < NOT < predicates
// (comparison, IN, BETWEEN, LIKE, IS NULL) < + - & | < * / % < unary < primary.
#include <algorithm>
#include <charconv>

#include "db/ascii_case.h"
#include "db/sql/parser_impl.h"

namespace db::sql {

using ast::Expr;
using ast::ExprPtr;
using EK = ast::Expr::Kind;

namespace {

ExprPtr binary(std::string op, ExprPtr l, ExprPtr r, std::uint32_t pos)
{
    auto e = makeExpr(EK::Binary, pos);
    e->text = std::move(op);
    e->args.reserve(2);
    e->args.push_back(std::move(l));
    e->args.push_back(std::move(r));
    return e;
}

// Date-part names and their abbreviations, to one canonical spelling.
const char* canonicalDatePart(std::string_view w)
{
    struct P {
        std::string_view name;
        const char* canon;
    };
    static constexpr P parts[] = {
        {"YEAR", "YEAR"},       {"YY", "YEAR"},       {"YYYY", "YEAR"},      {"QUARTER", "QUARTER"},
        {"QQ", "QUARTER"},      {"Q", "QUARTER"},     {"MONTH", "MONTH"},    {"MM", "MONTH"},
        {"M", "MONTH"},         {"DAYOFYEAR", "DAYOFYEAR"}, {"DY", "DAYOFYEAR"}, {"Y", "DAYOFYEAR"},
        {"DAY", "DAY"},         {"DD", "DAY"},        {"D", "DAY"},          {"WEEK", "WEEK"},
        {"WK", "WEEK"},         {"WW", "WEEK"},       {"WEEKDAY", "WEEKDAY"}, {"DW", "WEEKDAY"},
        {"W", "WEEKDAY"},       {"HOUR", "HOUR"},     {"HH", "HOUR"},        {"MINUTE", "MINUTE"},
        {"MI", "MINUTE"},       {"N", "MINUTE"},      {"SECOND", "SECOND"},  {"SS", "SECOND"},
        {"S", "SECOND"},        {"MILLISECOND", "MILLISECOND"}, {"MS", "MILLISECOND"},
    };
    for (const P& p : parts)
        if (p.name == w) return p.canon;
    return nullptr;
}

} // namespace

bool Parser::atIdentifier() const
{
    const Token& t = cur();
    return t.kind == Kind::QuotedName || (t.kind == Kind::Word && !t.reserved);
}

std::string Parser::identifier()
{
    if (!atIdentifier()) {
        if (cur().kind == Kind::End) fail("expected a name at the end of the text", cur().pos);
        fail("expected a name" + tokenDescription(), cur().pos);
    }
    return take();
}

// [server.][db.][owner.]name; an empty middle part (db..T) is kept as "".
ast::Name Parser::name()
{
    ast::Name n;
    n.pos = cur().pos;
    n.parts.reserve(2);
    n.parts.push_back(identifier());
    while (atOp(".")) {
        if (peek().isOp("*")) break; // A.* is a star, left to the caller
        ++i_;
        while (atOp(".")) {
            n.parts.emplace_back();
            ++i_;
        }
        n.parts.push_back(identifier());
    }
    if (n.parts.size() > 5) fail("name with too many parts", n.pos);
    return n;
}

int Parser::integer()
{
    const Token& t = cur();
    int v = 0;
    auto [p, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
    if (t.kind != Kind::Number || ec != std::errc() || p != t.text.data() + t.text.size())
        fail("expected a whole number" + tokenDescription(), t.pos);
    ++i_;
    return v;
}

ExprPtr Parser::expr()
{
    Depth guard(*this);
    return orExpr();
}

namespace {

// Runs of up to this many terms stay one left-deep chain, as written.
constexpr std::size_t kLogicalRun = 64;

// terms[lo..hi) joined by `op`; positions[k] is the place of the operator before term k.
ExprPtr joinTerms(const char* op, std::vector<ExprPtr>& terms, const std::vector<std::uint32_t>& positions,
                  std::size_t lo, std::size_t hi, int& height)
{
    if (hi - lo <= kLogicalRun) {
        ExprPtr l = std::move(terms[lo]);
        for (std::size_t k = lo + 1; k < hi; ++k) l = binary(op, std::move(l), std::move(terms[k]), positions[k]);
        height = int(hi - lo) - 1;
        return l;
    }
    const std::size_t mid = lo + (hi - lo) / 2;
    int left = 0, right = 0;
    ExprPtr l = joinTerms(op, terms, positions, lo, mid, left);
    ExprPtr r = joinTerms(op, terms, positions, mid, hi, right);
    height = std::max(left, right) + 1;
    return binary(op, std::move(l), std::move(r), positions[mid]);
}

} // namespace

// AND and OR are associative, so a long list of conditions (a generated WHERE of thousands of
// ORs) becomes a balanced tree of runs: the same terms in the same order, nested only as deep
// as a run and the logarithm of their number, here and in SQLite, whose expression depth is
// limited.
ExprPtr Parser::logicalChain(const char* op, std::vector<ExprPtr>& terms, std::vector<std::uint32_t>& positions)
{
    if (terms.size() == 1) return std::move(terms[0]);
    int height = 0;
    ExprPtr e = joinTerms(op, terms, positions, 0, terms.size(), height);
    checkDepth(height);
    return e;
}

ExprPtr Parser::orExpr()
{
    ExprPtr first = andExpr();
    if (!atWord("OR")) return first;
    std::vector<ExprPtr> terms;
    std::vector<std::uint32_t> positions{0};
    terms.push_back(std::move(first));
    while (atWord("OR")) {
        positions.push_back(cur().pos);
        ++i_;
        terms.push_back(andExpr());
    }
    return logicalChain("OR", terms, positions);
}

ExprPtr Parser::andExpr()
{
    ExprPtr first = notExpr();
    if (!atWord("AND")) return first;
    std::vector<ExprPtr> terms;
    std::vector<std::uint32_t> positions{0};
    terms.push_back(std::move(first));
    while (atWord("AND")) {
        positions.push_back(cur().pos);
        ++i_;
        terms.push_back(notExpr());
    }
    return logicalChain("AND", terms, positions);
}

ExprPtr Parser::notExpr()
{
    if (atWord("NOT")) {
        Depth guard(*this);
        auto e = makeExpr(EK::Unary, cur().pos);
        ++i_;
        e->text = "NOT";
        e->args.push_back(notExpr());
        return e;
    }
    return predicate();
}

ExprPtr Parser::predicate()
{
    if (atWord("EXISTS")) {
        auto e = makeExpr(EK::Exists, cur().pos);
        ++i_;
        std::uint32_t open = cur().pos;
        expectOp("(");
        e->select = query();
        expectClose(open);
        return e;
    }
    ExprPtr l = additive();
    for (int links = 0;; ++links) {
        checkDepth(links);
        const Token& t = cur();
        std::uint32_t pos = t.pos;
        if (t.kind == Kind::Op && (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" ||
                                   t.text == "<=" || t.text == ">=" || t.text == "!<" || t.text == "!>")) {
            std::string op(t.text == "!=" ? "<>" : t.text == "!<" ? ">=" : t.text == "!>" ? "<=" : t.text);
            ++i_;
            if (atWord("ALL") || atWord("ANY") || atWord("SOME")) unsupported(cur().upper() + " (subquery)", cur().pos);
            l = binary(op, std::move(l), additive(), pos);
            continue;
        }
        bool negated = false;
        if (atWord("NOT") && (peek().isWord("IN") || peek().isWord("LIKE") || peek().isWord("BETWEEN"))) {
            negated = true;
            ++i_;
        }
        if (acceptWord("IN")) {
            auto e = makeExpr(EK::In, pos);
            e->negated = negated;
            e->args.push_back(std::move(l));
            std::uint32_t open = cur().pos;
            expectOp("(");
            if (atQueryStart()) {
                e->select = query();
            } else {
                do e->args.push_back(expr());
                while (acceptOp(","));
            }
            expectClose(open);
            l = std::move(e);
        } else if (acceptWord("BETWEEN")) {
            auto e = makeExpr(EK::Between, pos);
            e->negated = negated;
            e->args.push_back(std::move(l));
            e->args.push_back(additive());
            expectWord("AND");
            e->args.push_back(additive());
            l = std::move(e);
        } else if (acceptWord("LIKE")) {
            auto e = makeExpr(EK::Like, pos);
            e->negated = negated;
            e->args.push_back(std::move(l));
            e->args.push_back(additive());
            if (acceptWord("ESCAPE")) e->args.push_back(additive());
            l = std::move(e);
        } else if (acceptWord("IS")) {
            auto e = makeExpr(EK::IsNull, pos);
            e->negated = acceptWord("NOT");
            expectWord("NULL");
            e->args.push_back(std::move(l));
            l = std::move(e);
        } else {
            return l;
        }
    }
}

// A chain of + is one call in SQLite (see the generator), so only the other operators nest.
ExprPtr Parser::additive()
{
    ExprPtr l = multiplicative();
    for (int links = 0;;) {
        const Token& t = cur();
        if (t.kind != Kind::Op || !(t.text == "+" || t.text == "-" || t.text == "&" || t.text == "|" || t.text == "||"))
            return l;
        if (t.text != "+") checkDepth(++links);
        std::string op(t.text);
        std::uint32_t pos = t.pos;
        ++i_;
        l = binary(std::move(op), std::move(l), multiplicative(), pos);
    }
}

ExprPtr Parser::multiplicative()
{
    ExprPtr l = unary();
    for (int links = 1; atOp("*") || atOp("/") || atOp("%"); ++links) {
        checkDepth(links);
        std::string op(cur().text);
        std::uint32_t pos = cur().pos;
        ++i_;
        l = binary(std::move(op), std::move(l), unary(), pos);
    }
    return l;
}

ExprPtr Parser::unary()
{
    if (atOp("-") || atOp("+") || atOp("~")) {
        Depth guard(*this);
        auto e = makeExpr(EK::Unary, cur().pos);
        e->text = cur().text;
        ++i_;
        e->args.push_back(unary());
        return e;
    }
    ExprPtr e = primary();
    for (int links = 1; atWord("COLLATE"); ++links) {
        checkDepth(links);
        auto c = makeExpr(EK::Collate, cur().pos);
        ++i_;
        c->text = identifier();
        c->args.push_back(std::move(e));
        e = std::move(c);
    }
    return e;
}

ExprPtr Parser::primary()
{
    const Token& t = cur();
    std::uint32_t pos = t.pos;
    switch (t.kind) {
    case Kind::Number: {
        auto e = makeExpr(EK::Number, pos);
        e->text = t.text;
        ++i_;
        return e;
    }
    case Kind::String:
    case Kind::NString: {
        auto e = makeExpr(EK::String, pos);
        e->text = t.text;
        ++i_;
        return e;
    }
    case Kind::Variable: {
        std::string upper = t.upper();
        if (upper != "@@IDENTITY" && upper != "@@ROWCOUNT") unsupported("variable " + std::string(t.text), pos);
        auto e = makeExpr(EK::Variable, pos);
        e->text = upper;
        ++i_;
        return e;
    }
    case Kind::Op:
        if (t.text == "?") {
            auto e = makeExpr(EK::Parameter, pos);
            e->text = std::to_string(++parameters_);
            ++i_;
            return e;
        }
        if (t.text == "(") { // expr() and query() count the level
            ++i_;
            ExprPtr e;
            if (atQueryStart()) {
                e = makeExpr(EK::Subquery, pos);
                e->select = query();
            } else {
                e = expr();
            }
            expectClose(pos);
            return e;
        }
        unexpected();
    case Kind::Word:
        if (t.isWord("NULL")) {
            ++i_;
            return makeExpr(EK::Null, pos);
        }
        if (t.isWord("CASE")) return caseExpr();
        if (t.isWord("CURRENT_TIMESTAMP")) {
            ++i_;
            auto e = makeExpr(EK::Call, pos);
            e->text = "GETDATE";
            e->name.parts = {"GETDATE"};
            return e;
        }
        if ((t.isWord("CAST") || t.isWord("CONVERT")) && peek().isOp("(")) return convert(t.isWord("CAST"));
        if ((t.isWord("DATEADD") || t.isWord("DATEDIFF") || t.isWord("DATEPART")) && peek().isOp("(")) {
            std::string fn = t.upper();
            i_ += 2;
            return datePart(fn, pos);
        }
        if (t.reserved) {
            if ((t.isWord("LEFT") || t.isWord("RIGHT")) && peek().isOp("(")) {
                ast::Name n;
                n.pos = pos;
                n.parts.emplace_back(t.text);
                ++i_;
                return call(std::move(n));
            }
            fail("expected an expression" + tokenDescription(), pos);
        }
        [[fallthrough]];
    case Kind::QuotedName: {
        bool quoted = t.kind == Kind::QuotedName;
        ast::Name n = name();
        if (atOp(".") && peek().isOp("*")) {
            i_ += 2;
            auto e = makeExpr(EK::Star, pos);
            e->name = std::move(n);
            return e;
        }
        if (!quoted && atOp("(")) return call(std::move(n));
        auto e = makeExpr(EK::Column, pos);
        e->name = std::move(n);
        return e;
    }
    case Kind::End: fail("expected an expression at the end of the text", pos);
    }
    unexpected();
}

ExprPtr Parser::call(ast::Name n)
{
    auto e = makeExpr(EK::Call, n.pos);
    e->text = upperAscii(n.last());
    e->name = std::move(n);
    std::uint32_t open = cur().pos;
    expectOp("(");
    e->args.reserve(3);
    if (atOp("*")) {
        e->args.push_back(makeExpr(EK::Star, cur().pos));
        ++i_;
    } else if (!atOp(")")) {
        if (acceptWord("DISTINCT")) e->distinct = true;
        else acceptWord("ALL");
        do e->args.push_back(expr());
        while (acceptOp(","));
    }
    expectClose(open);
    if (acceptWord("OVER")) {
        e->over = std::make_unique<ast::Window>();
        std::uint32_t o = cur().pos;
        expectOp("(");
        if (acceptWord("PARTITION")) {
            expectWord("BY");
            do e->over->partition.push_back(expr());
            while (acceptOp(","));
        }
        if (acceptWord("ORDER")) {
            expectWord("BY");
            for (ast::OrderItem& item : orderList()) {
                e->over->order.push_back(std::move(item.expr));
                e->over->desc.push_back(item.desc);
            }
        }
        expectClose(o);
    }
    return e;
}

// CONVERT(type, value[, style]) and CAST(value AS type): one node.
ExprPtr Parser::convert(bool isCast)
{
    auto e = makeExpr(EK::Convert, cur().pos);
    i_ += 1;
    std::uint32_t open = cur().pos;
    expectOp("(");
    if (isCast) {
        e->args.push_back(expr());
        expectWord("AS");
        e->type = typeShape();
    } else {
        e->type = typeShape();
        expectOp(",");
        e->args.push_back(expr());
        if (acceptOp(",")) e->args.push_back(expr());
    }
    expectClose(open);
    return e;
}

ExprPtr Parser::datePart(const std::string& fn, std::uint32_t pos)
{
    auto e = makeExpr(EK::DatePart, pos);
    e->text = fn;
    const Token& p = cur();
    const char* canon = p.kind == Kind::Word ? canonicalDatePart(p.upper()) : nullptr;
    if (!canon) fail("expected a date part (YEAR, MONTH, DAY, ...) in " + fn + tokenDescription(), p.pos);
    e->part = canon;
    ++i_;
    std::size_t args = fn == "DATEPART" ? 1 : 2;
    for (std::size_t k = 0; k < args; ++k) {
        expectOp(",");
        e->args.push_back(expr());
    }
    expectClose(pos);
    return e;
}

ExprPtr Parser::caseExpr()
{
    Depth guard(*this);
    auto e = makeExpr(EK::Case, cur().pos);
    ++i_;
    if (!atWord("WHEN")) {
        e->hasOperand = true;
        e->args.push_back(expr());
    }
    if (!atWord("WHEN")) fail("expected WHEN in CASE" + tokenDescription(), cur().pos);
    while (acceptWord("WHEN")) {
        e->args.push_back(expr());
        expectWord("THEN");
        e->args.push_back(expr());
    }
    if (acceptWord("ELSE")) {
        e->hasElse = true;
        e->args.push_back(expr());
    }
    if (!acceptWord("END")) fail("CASE without END" + tokenDescription(), cur().pos);
    return e;
}

ast::TypeShape Parser::typeShape()
{
    ast::TypeShape t;
    if (cur().kind != Kind::Word && cur().kind != Kind::QuotedName) fail("expected a type name" + tokenDescription(), cur().pos);
    t.name = upperAscii(cur().text);
    ++i_;
    if (t.name == "DOUBLE" && acceptWord("PRECISION")) t.name = "FLOAT";
    if (atOp("(")) {
        std::uint32_t open = cur().pos;
        ++i_;
        if (acceptWord("MAX")) {
            t.length = -2;
        } else {
            t.length = integer();
            if (acceptOp(",")) t.scale = integer();
        }
        expectClose(open);
    }
    return t;
}

} // namespace db::sql
