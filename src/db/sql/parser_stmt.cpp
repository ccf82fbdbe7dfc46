// Statements of a batch: DML, DDL, IF / BEGIN ... END, EXEC and session settings. Statements
// need no separator: a new one starts where the previous one cannot go on.
#include "db/sql/parser_impl.h"

namespace db::sql {

using Statement = ast::Statement;
using SK = ast::Statement::Kind;
using EK = ast::Expr::Kind;

namespace {

// Exact match with upper-case names. setOption() accepts these options and drops their value, so a
// word belongs here only if ignoring it is acceptable.
bool isOnOffOption(std::string_view w)
{
    static constexpr std::string_view options[] = {
        "NOCOUNT",     "ANSI_NULLS",  "QUOTED_IDENTIFIER",       "ANSI_WARNINGS",      "ANSI_PADDING",
        "ARITHABORT",  "XACT_ABORT",  "CONCAT_NULL_YIELDS_NULL", "NUMERIC_ROUNDABORT", "ANSI_NULL_DFLT_ON",
    };
    for (std::string_view o : options)
        if (o == w) return true;
    return false;
}

} // namespace

// Hands over each statement as soon as it is read, so `each` has already run for the earlier ones
// when a later one fails to parse. The reference is mutable: the callback may move the statement
// out.
void Parser::batch(const std::function<void(Statement&)>& each)
{
    // A batch that opens with a word that is no keyword calls that procedure (EXEC may be left out there).
    if ((cur().kind == Kind::Word && !cur().reserved && !isStatementStart(cur().text)) ||
        cur().kind == Kind::QuotedName) {
        Statement st = exec(false);
        each(st);
    }
    statementList(each, false);
}

// Serves the whole batch and the inside of BEGIN ... END. In a block it stops at END without
// consuming it, which block() then does; outside one, END goes to statement(), which rejects it.
void Parser::statementList(const std::function<void(Statement&)>& each, bool inBlock)
{
    while (true) {
        while (acceptOp(";")) {}
        if (cur().kind == Kind::End) {
            if (inBlock) fail("BEGIN without END", cur().pos);
            return;
        }
        if (inBlock && atWord("END")) return;
        Statement st = statement();
        each(st);
    }
}

// Chooses by the first word and leaves it unread: the method called takes its position and then
// skips it. The last branches need no return because fail(), unsupported() and unexpected() do not
// come back.
Statement Parser::statement()
{
    // IF and BEGIN ... END come back here for their bodies, so nested statements count towards the
    // depth limit.
    Depth guard(*this);
    const Token& t = cur();
    if (t.isOp("(")) {
        Statement st = startStatement(SK::Select, t.pos);
        st.select = query();
        return st;
    }
    if (t.kind != Kind::Word) unexpected();
    const std::string w = t.upper();
    if (w == "SELECT" || w == "WITH") {
        Statement st = startStatement(SK::Select, t.pos);
        st.select = query();
        return st;
    }
    if (w == "INSERT") return insert();
    if (w == "UPDATE") return update();
    if (w == "DELETE") return deleteStatement();
    if (w == "CREATE") return create();
    if (w == "DROP") return drop();
    if (w == "ALTER") return alter();
    if (w == "TRUNCATE") {
        Statement st = startStatement(SK::Truncate, t.pos);
        ++i_;
        expectWord("TABLE");
        st.target = name();
        return st;
    }
    if (w == "IF") return ifStatement();
    if (w == "BEGIN") return block();
    if (w == "EXEC" || w == "EXECUTE") return exec(true);
    if (w == "SET") return setOption();
    // ifStatement() consumes the ELSE that belongs to it, so one seen here has no IF.
    if (w == "ELSE") fail("ELSE without IF", t.pos);
    if (w == "END") fail("END without BEGIN", t.pos);
    // The order picks the message: a known statement word without a branch above is unsupported,
    // another reserved word is unexpected, and what is left is probably a procedure name without
    // EXEC.
    if (isStatementStart(w)) unsupported(w, t.pos);
    if (isReservedWord(w)) unexpected();
    fail("unknown statement '" + std::string(t.text) + "' (a procedure call needs EXEC unless it opens the batch)", t.pos);
}

// Each branch holds exactly one statement; several need BEGIN ... END, which counts as one. In `IF
// a IF b x ELSE y` the inner IF returns last and so takes the ELSE.
Statement Parser::ifStatement()
{
    Statement st = startStatement(SK::If, cur().pos);
    ++i_;
    st.condition = expr();
    if (cur().kind == Kind::End) fail("IF without a statement", cur().pos);
    st.thenBody.push_back(statement());
    // Allows `IF c SELECT 1; ELSE SELECT 2`. If no ELSE follows, nothing is lost, as
    // statementList() skips semicolons too.
    while (acceptOp(";")) {}
    if (acceptWord("ELSE")) {
        if (cur().kind == Kind::End) fail("ELSE without a statement", cur().pos);
        st.elseBody.push_back(statement());
    }
    return st;
}

// The statements are gathered in thenBody, the field IF uses for its first branch.
Statement Parser::block()
{
    Statement st = startStatement(SK::Block, cur().pos);
    ++i_;
    // Checked before the body is read, where TRAN or TRY would be taken for the first statement of
    // the block.
    if (atWord("TRAN") || atWord("TRANSACTION") || atWord("TRY") || atWord("CATCH"))
        unsupported("BEGIN " + cur().upper(), st.pos);
    statementList([&](Statement& s) { st.thenBody.push_back(std::move(s)); }, true);
    expectWord("END");
    return st;
}

// `keyword` tells whether EXEC is written out; batch() passes false for a leading procedure name,
// and then there is no word to skip.
Statement Parser::exec(bool keyword)
{
    Statement st = startStatement(SK::Exec, cur().pos);
    if (keyword) ++i_;
    if (atOp("(")) unsupported("EXEC of a statement text", cur().pos);
    if (cur().kind == Kind::Variable) unsupported("EXEC with a return variable", cur().pos);
    st.target = name();
    // With no separator between statements, the next token decides whether the call has arguments.
    // A reserved word other than NULL or DEFAULT starts something new, so in `EXEC p` followed by
    // such a word the call ends after `p`.
    auto atArgStart = [&] {
        const Token& t = cur();
        switch (t.kind) {
        case Kind::String:
        case Kind::NString:
        case Kind::Number:
        case Kind::Variable:
        case Kind::QuotedName: return true;
        case Kind::Op: return t.text == "-" || t.text == "+" || t.text == "(";
        case Kind::Word: return t.isWord("NULL") || t.isWord("DEFAULT") || !t.reserved;
        case Kind::End: return false;
        }
        return false;
    };
    if (!atArgStart()) return st;
    do {
        const Token& t = cur();
        // Variables and DEFAULT count as argument starts above so that they reach these messages
        // instead of being taken for a new statement.
        if (t.kind == Kind::Variable)
            unsupported(peek().isOp("=") ? "named argument " + std::string(t.text) : "variable " + std::string(t.text), t.pos);
        if (t.isWord("DEFAULT")) unsupported("DEFAULT as an argument", t.pos);
        ast::ExprPtr arg;
        // `EXEC p abc` passes the text 'abc', while a following '(' or '.' makes it a call or a
        // dotted name for expr(). NULL stays a null value and does not become the text 'NULL'.
        bool bare = (t.kind == Kind::Word || t.kind == Kind::QuotedName) && !t.isWord("NULL") &&
                    !peek().isOp("(") && !peek().isOp(".");
        if (bare) {
            // An unquoted word is passed as text, as the source database does.
            arg = makeExpr(EK::String, t.pos);
            arg->text = t.text;
            ++i_;
        } else {
            arg = expr();
        }
        if (atWord("OUTPUT") || atWord("OUT")) unsupported("OUTPUT parameters", cur().pos);
        st.args.push_back(std::move(arg));
    } while (acceptOp(","));
    return st;
}

// An accepted setting yields a statement of kind Nothing that carries only its position; neither
// the option nor its value is kept.
Statement Parser::setOption()
{
    Statement st = startStatement(SK::Nothing, cur().pos);
    ++i_;
    const Token& t = cur();
    if (t.kind == Kind::Variable) unsupported("SET " + std::string(t.text), t.pos);
    if (t.kind == Kind::Word && isOnOffOption(t.upper())) {
        ++i_;
        if (!acceptWord("ON") && !acceptWord("OFF")) fail("expected ON or OFF" + tokenDescription(), cur().pos);
        return st;
    }
    if (t.isWord("TRANSACTION") && peek().isWord("ISOLATION")) {
        i_ += 2;
        expectWord("LEVEL");
        // One connection, one writer at a time: every isolation level behaves alike here.
        while (cur().kind == Kind::Word &&
               (atWord("READ") || atWord("UNCOMMITTED") || atWord("COMMITTED") || atWord("REPEATABLE") ||
                atWord("SERIALIZABLE") || atWord("SNAPSHOT")))
            ++i_;
        return st;
    }
    unsupported("SET " + (t.kind == Kind::Word ? t.upper() : std::string(t.text)), t.pos);
}

// The rows come from VALUES, a query or DEFAULT VALUES, which fill `rows`, `select` or
// `defaultValues` respectively. Row lengths are not compared here with each other or with the
// column list.
Statement Parser::insert()
{
    Statement st = startStatement(SK::Insert, cur().pos);
    ++i_;
    acceptWord("INTO");
    st.target = name();
    tableHints();
    // After the target a '(' opens either the column list or a parenthesised query; the SELECT
    // behind it tells them apart.
    if (atOp("(") && !peek().isWord("SELECT")) st.columns = columnList(false);
    if (atWord("OUTPUT")) unsupported("OUTPUT", cur().pos);
    if (acceptWord("VALUES")) {
        do {
            std::uint32_t open = cur().pos;
            expectOp("(");
            std::vector<ast::ExprPtr> row;
            do {
                if (atWord("DEFAULT")) unsupported("DEFAULT in VALUES", cur().pos);
                row.push_back(expr());
            } while (acceptOp(","));
            expectClose(open);
            st.rows.push_back(std::move(row));
        } while (acceptOp(","));
    } else if (atQueryStart() || atOp("(")) {
        // A leading '(' needs no handling here, since selectCore() reads parenthesised queries.
        st.select = query();
    } else if (atWord("DEFAULT") && peek().isWord("VALUES")) {
        i_ += 2;
        st.defaultValues = true;
    } else if (atWord("EXEC") || atWord("EXECUTE")) {
        unsupported("INSERT ... EXEC", cur().pos);
    } else {
        fail("expected VALUES or SELECT" + tokenDescription(), cur().pos);
    }
    return st;
}

// The tail UPDATE and DELETE share: an optional FROM list (the source dialect's joined update and
// delete) and the WHERE condition.
void Parser::fromAndWhere(Statement& st)
{
    if (atWord("OUTPUT")) unsupported("OUTPUT", cur().pos);
    // For DELETE this is the second FROM: in `DELETE FROM t FROM t JOIN u ON x` deleteStatement()
    // has consumed the first one and the target.
    if (acceptWord("FROM")) st.from = fromList();
    if (acceptWord("WHERE")) {
        if (atWord("CURRENT") && peek().isWord("OF")) unsupported("WHERE CURRENT OF", cur().pos);
        st.where = expr();
    }
}

// The target is stored as written; the FROM list that may explain it is read only after the SET
// items.
Statement Parser::update()
{
    Statement st = startStatement(SK::Update, cur().pos);
    ++i_;
    if (atWord("TOP")) unsupported("UPDATE TOP", cur().pos);
    st.target = name();
    tableHints();
    expectWord("SET");
    do {
        ast::SetItem item;
        if (cur().kind == Kind::Variable) unsupported("SET " + std::string(cur().text), cur().pos);
        item.column = name();
        // Tested by hand rather than with expectOp() so that the message can mention SET.
        if (!atOp("=")) fail("expected '=' in SET" + tokenDescription(), cur().pos);
        ++i_;
        item.value = expr();
        st.sets.push_back(std::move(item));
    } while (acceptOp(","));
    fromAndWhere(st);
    return st;
}

Statement Parser::deleteStatement()
{
    Statement st = startStatement(SK::Delete, cur().pos);
    ++i_;
    if (atWord("TOP")) unsupported("DELETE TOP", cur().pos);
    // FROM is optional before the target, and an absent one is no error.
    acceptWord("FROM");
    st.target = name();
    tableHints();
    fromAndWhere(st);
    return st;
}

Statement Parser::drop()
{
    Statement st = startStatement(SK::Drop, cur().pos);
    ++i_;
    const Token& k = cur();
    if (!(k.isWord("TABLE") || k.isWord("VIEW") || k.isWord("INDEX") || k.isWord("TRIGGER")))
        unsupported("DROP " + (k.kind == Kind::Word ? k.upper() : std::string(k.text)), k.pos);
    // Stored in upper case, whatever the spelling in the text, so that it can be compared
    // directly.
    st.objectKind = k.upper();
    ++i_;
    if (atWord("IF") && peek().isWord("EXISTS")) {
        i_ += 2;
        st.ifExists = true;
    }
    // One kind and one IF EXISTS hold for the whole list of names.
    do st.dropNames.push_back(name());
    while (acceptOp(","));
    return st;
}

// Reads ADD with one or more columns into columnDefs; other forms of ALTER TABLE are rejected by
// name.
Statement Parser::alter()
{
    Statement st = startStatement(SK::AlterAdd, cur().pos);
    ++i_;
    expectWord("TABLE");
    st.target = name();
    if (!acceptWord("ADD")) unsupported("ALTER TABLE " + cur().upper(), cur().pos);
    do {
        // Tested for every item, since a constraint may also follow a column: `ADD a INT, CHECK
        // (...)`. columnDef() would otherwise take the word for a column name.
        if (atWord("CONSTRAINT") || atWord("PRIMARY") || atWord("UNIQUE") || atWord("CHECK") || atWord("FOREIGN"))
            unsupported("ALTER TABLE ... ADD " + cur().upper(), cur().pos);
        acceptWord("COLUMN");
        st.columnDefs.push_back(columnDef());
    } while (acceptOp(","));
    return st;
}

} // namespace db::sql
