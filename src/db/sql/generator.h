#pragma once
// SQLite or PostgreSQL text from the tree (Options::dialect). Functions of the source dialect
// become the target's own functions or the knt_* functions that installSqlFunctions registers on
// SQLite and the support objects create on PostgreSQL (pg_support.h); names are resolved through
// Options. The PostgreSQL side lives in generator_pg.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/ast.h"
#include "db/sql/identifiers.h"
#include "db/sql/translator.h"

namespace db::sql {

class Generator {
public:
    // Table-valued functions met in a statement add a Step to `preSteps` (the runner fills their
    // TEMP table before the statement); `tvfCounter` numbers those tables through the batch.
    Generator(std::string_view source, const Options& options, std::vector<Step>& preSteps, int& tvfCounter);

    // One source statement as SQLite statements (several for DROP of several objects).
    void statement(const ast::Statement& st, std::vector<std::string>& out);
    std::string expression(const ast::Expr& e);
    // An argument of EXEC or of a table-valued function.
    CallArg callArg(const ast::Expr& e, const char* what);
    // The names of the result columns of a query as the source wrote them (alias or column
    // name); empty when a `*` leaves them to the database.
    static std::vector<std::string> resultNames(const ast::Select& s);
    // The query `s` reading its rows locked (Options::rowLocks): the statements locking them, the
    // last of which gives the query's rows.
    void lockedSelect(const ast::Select& s, std::vector<std::string>& out);

private:
    void ident(std::string& out, std::string_view name) const
    {
        if (pg_) appendPgIdentifier(out, name);
        else appendIdentifier(out, name);
    }
    std::string quoted(std::string_view name) const { return pg_ ? pgIdentifier(name) : quoteIdentifier(name); }
    const char* rowId() const { return pg_ ? "ctid" : "rowid"; }
    const char* tempSchema() const { return pg_ ? "pg_temp." : "temp."; }

    static int additionPrecedence();

    // PostgreSQL (generator_pg.cpp)
    void pgPlus(const ast::Expr& e, std::string& out);
    void pgCall(const ast::Expr& e, std::string& out);
    void pgConvert(const ast::Expr& e, std::string& out);
    void pgLike(const ast::Expr& e, std::string& out);
    // An operand of a comparison: a text literal loses its trailing blanks, which comparisons
    // of text ignore.
    void pgComparand(const ast::Expr& e, int parentPrec, bool right, std::string& out);
    std::string pgColumnType(const ast::TypeShape& t) const;
    void pgColumnComments(const ast::Statement& st, std::vector<std::string>& out);

    [[noreturn]] void fail(const std::string& what, std::uint32_t pos) const;

    // expressions (generator_expr.cpp)
    void expr(const ast::Expr& e, std::string& out);
    void operand(const ast::Expr& e, int parentPrec, bool right, std::string& out);
    void binary(const ast::Expr& e, std::string& out);
    void call(const ast::Expr& e, std::string& out);
    void convert(const ast::Expr& e, std::string& out);
    void args(const std::vector<ast::ExprPtr>& list, std::size_t from, std::string& out);
    void columnRef(const ast::Name& n, std::string& out);
    void collation(std::string_view name, std::string& out);

    // queries (generator_select.cpp)
    void select(const ast::Select& s, std::string& out);
    void withClause(const std::vector<ast::CommonTable>& with, std::string& out);
    // " FOR UPDATE OF a, b" of the tables `c` reads whole; "" when it reads none.
    std::string lockClause(const ast::SelectCore& c, const std::vector<ast::CommonTable>& with);
    void core(const ast::SelectCore& c, bool compound, bool withTop, std::string& out);
    void tableRef(const ast::TableRef& t, std::string& out);
    void tableList(const std::vector<ast::TableRefPtr>& tables, std::string& out); // comma-separated
    void whereClause(const ast::ExprPtr& condition, std::string& out);             // " WHERE c", if any
    void tableFunction(const ast::TableRef& t, std::string& out);
    void orderBy(const std::vector<ast::OrderItem>& items, std::string& out);
    // " DESC" and, on the server, where NULL sorts (first, as on SQLite).
    void direction(bool desc, std::string& out);
    void over(const ast::Window& w, std::string& out);

    // names
    void tableName(const ast::Name& n, std::string& out);
    void qualifier(const ast::Name& n, std::size_t count, std::string& out);
    std::string schemaFor(const ast::Name& n, const std::string& server, const std::string& database) const;
    void refuseRowsTarget(const ast::TableRef* inst, const char* statement, const ast::Name& target) const;

    // statements (generator_stmt.cpp)
    void columnList(const std::vector<std::string>& columns, std::string& out); // " (a, b)", if any
    std::string update(const ast::Statement& st);
    std::string deleteStatement(const ast::Statement& st);
    std::string createTable(const ast::Statement& st);
    void columnDef(const ast::ColumnDef& c, bool asKey, bool inKey, std::string& out);
    std::string createIndex(const ast::Statement& st);

    std::string_view source_;
    bool pg_ = false;
    // The first member of a SELECT ... INTO statement, the one place INTO is allowed.
    const ast::SelectCore* intoCore_ = nullptr;
    // A bare '' member of a compound reads as NULL, except in INSERT ... SELECT where the
    // value is stored rather than sorted.
    bool emptyAsNull_ = true;
    const Options& options_;
    std::vector<Step>& pre_;
    int& tvfCounter_;
    int depth_ = 0; // of expr() calls: a tree too deep for SQLite fails before it exhausts the stack
};

} // namespace db::sql
