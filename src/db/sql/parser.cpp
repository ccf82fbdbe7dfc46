#include "db/sql/parser.h"

#include <algorithm>
#include <array>

#include "db/sql/parser_impl.h"
#include "db/sql/translator.h"

namespace db::sql {

namespace {

// Keyword sets, looked up by length and first letter: every word of every statement is
// looked up once.
class WordSet {
public:
    template <std::size_t N>
    explicit WordSet(const std::string_view (&words)[N])
    {
        for (std::string_view w : words) buckets_[key(w)].push_back(w);
    }
    // `word` in any case.
    bool contains(std::string_view word) const
    {
        if (word.empty() || word.size() > kMaxLength) return false;
        char first = upper(word[0]);
        if (first < 'A' || first > 'Z') return false;
        for (std::string_view w : buckets_[(word.size() - 1) * 26 + static_cast<std::size_t>(first - 'A')]) {
            std::size_t k = 1;
            while (k < w.size() && upper(word[k]) == w[k]) ++k;
            if (k == w.size()) return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kMaxLength = 16;
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static std::size_t key(std::string_view w) { return (w.size() - 1) * 26 + static_cast<std::size_t>(w[0] - 'A'); }
    std::array<std::vector<std::string_view>, kMaxLength * 26> buckets_;
};

constexpr std::string_view kReserved[] = {
    "ADD", "ALL", "ALTER", "AND", "ANY", "APPLY", "AS", "ASC", "BEGIN", "BETWEEN", "BREAK", "BY", "CASE", "CHECK",
    "CLUSTERED", "COLLATE", "COMMIT", "COMPUTE", "CONSTRAINT", "CONTINUE", "CREATE", "CROSS", "CURSOR", "DECLARE",
    "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "END", "ESCAPE", "EXCEPT", "EXEC", "EXECUTE", "EXISTS",
    "FETCH", "FOR", "FOREIGN", "FROM", "FULL", "GO", "GOTO", "GROUP", "HAVING", "IF", "IN", "INNER", "INSERT",
    "INTERSECT", "INTO", "IS", "JOIN", "KEY", "LEFT", "LIKE", "MERGE", "NOT", "NULL", "ON", "OPTION", "OR", "ORDER",
    "OUTER", "PIVOT", "PRIMARY", "PRINT", "RETURN", "RIGHT", "ROLLBACK", "SAVE", "SELECT", "SET", "TABLE", "THEN",
    "TOP", "TRUNCATE", "UNION", "UNIQUE", "UNPIVOT", "UPDATE", "USE", "VALUES", "WAITFOR", "WHEN", "WHERE", "WHILE",
    "WITH",
};

constexpr std::string_view kStatementStart[] = {
    "ALTER", "BEGIN", "BREAK", "COMMIT", "CONTINUE", "CREATE", "DECLARE", "DELETE", "DROP", "EXEC", "EXECUTE",
    "GOTO", "IF", "INSERT", "MERGE", "PRINT", "RETURN", "ROLLBACK", "SAVE", "SELECT", "SET", "TRUNCATE", "UPDATE",
    "USE", "WAITFOR", "WHILE", "WITH",
};

} // namespace

bool isReservedWord(std::string_view word)
{
    static const WordSet set(kReserved);
    return set.contains(word);
}

bool isStatementStart(std::string_view word)
{
    static const WordSet set(kStatementStart);
    return set.contains(word);
}

ast::ExprPtr makeExpr(ast::Expr::Kind kind, std::uint32_t pos)
{
    auto e = std::make_unique<ast::Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

Parser::Parser(std::string_view text) : text_(text), tokenList_(tokenize(text)), toks_(tokenList_.tokens)
{
    // Parentheses are checked first, so that a missing one is reported as such and not as
    // whatever token stands where it was expected.
    std::vector<std::uint32_t> open;
    for (Token& t : toks_) {
        if (t.kind == Kind::Word) t.reserved = isReservedWord(t.text);
        if (t.isOp("(")) {
            open.push_back(t.pos);
        } else if (t.isOp(")")) {
            if (open.empty()) fail("unbalanced parentheses: ')' has no matching '('", t.pos);
            open.pop_back();
        }
    }
    if (!open.empty()) fail("unbalanced parentheses: '(' is not closed", open.back());
}

Parser::Depth::Depth(Parser& parser) : p(parser)
{
    ++p.depth_;
    p.checkDepth(0);
}

void Parser::checkDepth(int links) const
{
    if (depth_ + links > ast::kMaxDepth)
        fail("statement nested too deeply (more than " + std::to_string(ast::kMaxDepth) + " levels)", cur().pos);
}

const Token& Parser::peek(std::size_t n) const
{
    std::size_t j = std::min(i_ + n, toks_.size() - 1);
    return toks_[j];
}

bool Parser::acceptWord(std::string_view w)
{
    if (!atWord(w)) return false;
    ++i_;
    return true;
}

bool Parser::acceptOp(std::string_view o)
{
    if (!atOp(o)) return false;
    ++i_;
    return true;
}

void Parser::expectWord(std::string_view w)
{
    if (!acceptWord(w)) fail("expected " + std::string(w) + tokenDescription(), cur().pos);
}

void Parser::expectOp(std::string_view o)
{
    if (!acceptOp(o)) fail("expected '" + std::string(o) + "'" + tokenDescription(), cur().pos);
}

void Parser::expectClose(std::uint32_t openPos)
{
    if (acceptOp(")")) return;
    if (cur().kind == Kind::End)
        fail("unbalanced parentheses: '(' is not closed", openPos);
    fail("expected ')'" + tokenDescription(), cur().pos);
}

std::string Parser::tokenText() const
{
    const Token& t = cur();
    switch (t.kind) {
    case Kind::End: return "end of the text";
    case Kind::String:
    case Kind::NString: return std::string("text literal '").append(t.text.substr(0, 20)).append("'");
    case Kind::QuotedName: return std::string("[").append(t.text).append("]");
    default: return std::string("'").append(t.text).append("'");
    }
}

std::string Parser::tokenDescription() const
{
    return cur().kind == Kind::End ? " at the end of the text" : " near " + tokenText();
}

std::string Parser::where(std::uint32_t pos) const { return describePosition(text_, pos); }

void Parser::fail(const std::string& what, std::uint32_t pos) const { throw TranslateError(what + " at " + where(pos)); }

void Parser::unexpected() const
{
    const Token& t = cur();
    if (t.isOp(")")) fail("unbalanced parentheses: ')' has no matching '('", t.pos);
    if (t.kind == Kind::End) fail("unexpected end of the text", t.pos);
    fail("unexpected " + tokenText(), t.pos);
}

void Parser::unsupported(const std::string& construct, std::uint32_t pos) const
{
    fail(construct + " is not supported", pos);
}

std::vector<ast::Statement> parseBatch(std::string_view text, int* parameters)
{
    std::vector<ast::Statement> out;
    parseBatch(text, [&](ast::Statement& st) { out.push_back(std::move(st)); }, parameters);
    return out;
}

void parseBatch(std::string_view text, const std::function<void(ast::Statement&)>& each, int* parameters)
{
    Parser parser(text);
    parser.batch(each);
    if (parameters) *parameters = parser.parameters();
}

} // namespace db::sql
