#pragma once
// The recursive-descent parser shared by parser_*.cpp; not part of the public API.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/ast.h"
#include "db/sql/lexer.h"

namespace db::sql {

// Words that end an implicit alias or start a clause: they are never taken as names
// where a name may be left out (an alias, a bare EXEC argument). Any case.
bool isReservedWord(std::string_view word);
// Words that may start a statement inside a batch. Any case.
bool isStatementStart(std::string_view word);

inline ast::Statement startStatement(ast::Statement::Kind kind, std::uint32_t pos)
{
    ast::Statement st;
    st.kind = kind;
    st.pos = pos;
    return st;
}

class Parser {
public:
    explicit Parser(std::string_view text);
    void batch(const std::function<void(ast::Statement&)>& each);
    // The `?` placeholders read so far.
    int parameters() const { return parameters_; }

private:
    using Kind = Token::Kind;

    // --- token access
    const Token& cur() const { return toks_[i_]; }
    std::string take() { return std::string(toks_[i_++].text); } // the current token's text; moves on
    const Token& peek(std::size_t n = 1) const;
    bool atWord(std::string_view w) const { return cur().isWord(w); }
    bool atOp(std::string_view o) const { return cur().isOp(o); }
    bool acceptWord(std::string_view w);
    bool acceptOp(std::string_view o);
    void expectWord(std::string_view w);
    void expectOp(std::string_view o);
    // Consumes the ')' closing the '(' at `openPos`.
    void expectClose(std::uint32_t openPos);
    [[noreturn]] void fail(const std::string& what, std::uint32_t pos) const;
    [[noreturn]] void unexpected() const;
    [[noreturn]] void unsupported(const std::string& construct, std::uint32_t pos) const;
    std::string where(std::uint32_t pos) const;
    std::string tokenText() const;        // the current token as an error message shows it
    std::string tokenDescription() const; // " near <token>" or " at the end of the text"

    // --- nesting guard: deep input fails cleanly instead of exhausting the stack
    struct Depth {
        explicit Depth(Parser& p);
        ~Depth() { --p.depth_; }
        Parser& p;
    };
    // A chain of `links` left-associative operators nests the tree that much deeper than where
    // it stands, though the parser does not recurse for it; fails beyond the limit.
    void checkDepth(int links) const;
    // AND and OR chains: the terms joined in their order, as a tree of bounded depth.
    ast::ExprPtr logicalChain(const char* op, std::vector<ast::ExprPtr>& terms, std::vector<std::uint32_t>& positions);

    // --- statements (parser_stmt.cpp)
    void statementList(const std::function<void(ast::Statement&)>& each, bool inBlock);
    ast::Statement statement();
    ast::Statement ifStatement();
    ast::Statement block();
    ast::Statement exec(bool keyword);
    ast::Statement setOption();
    ast::Statement insert();
    ast::Statement update();
    ast::Statement deleteStatement();
    void fromAndWhere(ast::Statement& st);
    ast::Statement create();
    ast::Statement createTable(std::uint32_t pos);
    ast::Statement createIndex(std::uint32_t pos);
    ast::Statement createView(std::uint32_t pos);
    ast::Statement createTrigger(std::uint32_t pos);
    ast::Statement drop();
    ast::Statement alter();
    ast::ColumnDef columnDef();
    ast::TableConstraint tableConstraint();
    std::vector<std::string> columnList(bool allowOrder);
    std::string references();
    void skipStorageOptions();

    // --- queries (parser_select.cpp)
    ast::SelectPtr query();
    ast::SelectCore selectCore();
    ast::SelectItem selectItem();
    std::vector<ast::TableRefPtr> fromList();
    ast::TableRefPtr tableRef();
    ast::TableRefPtr tablePrimary();
    void tableHints();
    std::string optionalAlias();
    std::vector<ast::OrderItem> orderList();
    bool atQueryStart() const;

    // --- expressions (parser_expr.cpp)
    ast::ExprPtr expr();
    ast::ExprPtr orExpr();
    ast::ExprPtr andExpr();
    ast::ExprPtr notExpr();
    ast::ExprPtr predicate();
    ast::ExprPtr additive();
    ast::ExprPtr multiplicative();
    ast::ExprPtr unary();
    ast::ExprPtr primary();
    ast::ExprPtr call(ast::Name name);
    ast::ExprPtr convert(bool isCast);
    ast::ExprPtr datePart(const std::string& fn, std::uint32_t pos);
    ast::ExprPtr caseExpr();
    ast::TypeShape typeShape();
    ast::Name name();
    std::string identifier();
    bool atIdentifier() const;
    int integer();

    std::string_view text_;
    TokenList tokenList_;
    std::vector<Token>& toks_;
    std::size_t i_ = 0;
    int depth_ = 0;
    int parameters_ = 0;
};

ast::ExprPtr makeExpr(ast::Expr::Kind kind, std::uint32_t pos);

} // namespace db::sql
