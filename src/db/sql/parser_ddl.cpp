// CREATE TABLE / INDEX / VIEW / TRIGGER in the source dialect.
#include "db/sql/identifiers.h"
#include "db/sql/parser_impl.h"

namespace db::sql {

using Statement = ast::Statement;
using SK = ast::Statement::Kind;

Statement Parser::create()
{
    std::uint32_t pos = cur().pos;
    ++i_;
    if (atWord("TABLE")) return createTable(pos);
    if (atWord("UNIQUE") || atWord("CLUSTERED") || atWord("NONCLUSTERED") || atWord("INDEX")) return createIndex(pos);
    if (atWord("VIEW")) return createView(pos);
    if (atWord("TRIGGER")) return createTrigger(pos);
    unsupported("CREATE " + (cur().kind == Kind::Word ? cur().upper() : std::string(cur().text)), pos);
}

namespace {
bool isIfNotExists(const Token& a, const Token& b, const Token& c) { return a.isWord("IF") && b.isWord("NOT") && c.isWord("EXISTS"); }
} // namespace

Statement Parser::createTable(std::uint32_t pos)
{
    Statement st = startStatement(SK::CreateTable, pos);
    ++i_;
    if (isIfNotExists(cur(), peek(1), peek(2))) {
        i_ += 3;
        st.ifExists = true;
    }
    st.target = name();
    std::uint32_t open = cur().pos;
    expectOp("(");
    do {
        if (atOp(")")) break; // the source database accepts a comma before the closing parenthesis
        if (atWord("CONSTRAINT") || atWord("PRIMARY") || atWord("UNIQUE") || atWord("CHECK") || atWord("FOREIGN"))
            st.constraints.push_back(tableConstraint());
        else
            st.columnDefs.push_back(columnDef());
    } while (acceptOp(","));
    expectClose(open);
    skipStorageOptions();
    return st;
}

ast::ColumnDef Parser::columnDef()
{
    ast::ColumnDef c;
    c.name = identifier();
    if (atWord("AS")) unsupported("computed column", cur().pos);
    c.type = typeShape();
    while (true) {
        std::uint32_t pos = cur().pos;
        if (acceptWord("IDENTITY")) {
            c.identity = true;
            if (atOp("(")) {
                std::uint32_t open = cur().pos;
                ++i_;
                int seed = integer();
                expectOp(",");
                int step = integer();
                expectClose(open);
                if (seed != 1 || step != 1) unsupported("IDENTITY other than (1,1)", pos);
            }
        } else if (atWord("NOT") && peek().isWord("NULL")) {
            i_ += 2;
            c.notNull = true;
        } else if (acceptWord("NULL")) {
        } else if (acceptWord("CONSTRAINT")) {
            identifier(); // the name of an inline constraint has no use here
        } else if (acceptWord("PRIMARY")) {
            expectWord("KEY");
            c.primaryKey = true;
            if (!acceptWord("CLUSTERED")) acceptWord("NONCLUSTERED");
            if (!acceptWord("ASC")) acceptWord("DESC");
        } else if (acceptWord("UNIQUE")) {
            c.unique = true;
            if (!acceptWord("CLUSTERED")) acceptWord("NONCLUSTERED");
        } else if (acceptWord("DEFAULT")) {
            c.defaultValue = unary();
        } else if (acceptWord("CHECK")) {
            std::uint32_t open = cur().pos;
            expectOp("(");
            c.checks.push_back(expr());
            expectClose(open);
        } else if (acceptWord("COLLATE")) {
            c.collate = identifier();
        } else if (atWord("REFERENCES")) {
            c.references = references();
        } else if (acceptWord("ROWGUIDCOL")) {
        } else {
            return c;
        }
    }
}

ast::TableConstraint Parser::tableConstraint()
{
    ast::TableConstraint k;
    if (acceptWord("CONSTRAINT")) k.name = identifier();
    std::uint32_t pos = cur().pos;
    if (acceptWord("PRIMARY")) {
        expectWord("KEY");
        k.kind = "PRIMARY KEY";
    } else if (acceptWord("UNIQUE")) {
        k.kind = "UNIQUE";
    } else if (acceptWord("CHECK")) {
        k.kind = "CHECK";
        std::uint32_t open = cur().pos;
        expectOp("(");
        k.check = expr();
        expectClose(open);
        return k;
    } else if (acceptWord("FOREIGN")) {
        expectWord("KEY");
        k.kind = "FOREIGN KEY";
        k.columns = columnList(false);
        k.references = references();
        return k;
    } else {
        fail("expected a table constraint" + tokenDescription(), pos);
    }
    if (!acceptWord("CLUSTERED")) acceptWord("NONCLUSTERED");
    k.columns = columnList(true);
    skipStorageOptions();
    return k;
}

// (a [ASC|DESC], b, ...): the names only; order in a key does not change what it enforces.
std::vector<std::string> Parser::columnList(bool allowOrder)
{
    std::vector<std::string> cols;
    std::uint32_t open = cur().pos;
    expectOp("(");
    do {
        cols.push_back(identifier());
        if (allowOrder && !acceptWord("ASC")) acceptWord("DESC");
    } while (acceptOp(","));
    expectClose(open);
    return cols;
}

// REFERENCES table [(columns)] [ON DELETE|UPDATE action]..., as SQLite text.
std::string Parser::references()
{
    expectWord("REFERENCES");
    ast::Name table = name();
    std::string out = "REFERENCES " + quoteIdentifier(table.last());
    if (atOp("(")) {
        out += " (";
        std::vector<std::string> cols = columnList(false);
        for (std::size_t k = 0; k < cols.size(); ++k) out += (k ? ", " : "") + quoteIdentifier(cols[k]);
        out += ")";
    }
    while (atWord("ON") && (peek().isWord("DELETE") || peek().isWord("UPDATE"))) {
        out += " ON " + peek().upper();
        i_ += 2;
        if (acceptWord("CASCADE")) {
            out += " CASCADE";
        } else if (atWord("NO") && peek().isWord("ACTION")) {
            out += " NO ACTION";
            i_ += 2;
        } else if (atWord("SET") && (peek().isWord("NULL") || peek().isWord("DEFAULT"))) {
            out += " SET " + peek().upper();
            i_ += 2;
        } else {
            fail("expected a referential action" + tokenDescription(), cur().pos);
        }
    }
    return out;
}

// ON [PRIMARY], TEXTIMAGE_ON [PRIMARY], WITH (index options): storage, nothing to keep.
void Parser::skipStorageOptions()
{
    while (true) {
        if ((atWord("ON") || atWord("TEXTIMAGE_ON")) && (peek().kind == Kind::QuotedName || peek().kind == Kind::Word)) {
            i_ += 2;
        } else if (atWord("WITH") && peek().isOp("(")) {
            tableHints();
        } else {
            return;
        }
    }
}

Statement Parser::createIndex(std::uint32_t pos)
{
    Statement st = startStatement(SK::CreateIndex, pos);
    st.unique = acceptWord("UNIQUE");
    if (!acceptWord("CLUSTERED")) acceptWord("NONCLUSTERED");
    expectWord("INDEX");
    if (isIfNotExists(cur(), peek(1), peek(2))) {
        i_ += 3;
        st.ifExists = true;
    }
    st.indexName = identifier();
    expectWord("ON");
    st.target = name();
    std::uint32_t open = cur().pos;
    expectOp("(");
    st.indexColumns = orderList();
    expectClose(open);
    if (atWord("INCLUDE")) {
        ++i_;
        columnList(false); // covering columns: SQLite indexes have no such part
    }
    if (acceptWord("WHERE")) st.where = expr();
    skipStorageOptions();
    return st;
}

Statement Parser::createView(std::uint32_t pos)
{
    Statement st = startStatement(SK::CreateView, pos);
    ++i_;
    if (isIfNotExists(cur(), peek(1), peek(2))) {
        i_ += 3;
        st.ifExists = true;
    }
    st.target = name();
    if (atOp("(")) st.columns = columnList(false);
    if (atWord("WITH")) unsupported("CREATE VIEW ... WITH " + peek().upper(), cur().pos);
    expectWord("AS");
    st.select = query();
    if (atWord("WITH") && peek().isWord("CHECK")) unsupported("WITH CHECK OPTION", cur().pos);
    return st;
}

// A trigger's body is written for SQLite already: it passes as written, up to the END that
// closes its BEGIN.
Statement Parser::createTrigger(std::uint32_t pos)
{
    Statement st = startStatement(SK::Raw, pos);
    while (!atWord("BEGIN")) {
        if (cur().kind == Kind::End) fail("CREATE TRIGGER without BEGIN", pos);
        ++i_;
    }
    ++i_;
    int depth = 1;
    while (true) {
        if (cur().kind == Kind::End) fail("CREATE TRIGGER without END", pos);
        if (atWord("CASE")) ++depth;
        else if (atWord("END") && --depth == 0) break;
        ++i_;
    }
    std::uint32_t end = cur().pos + 3;
    ++i_;
    st.raw = std::string(text_.substr(pos, end - pos));
    return st;
}

} // namespace db::sql
