// Statements: DML (UPDATE/DELETE with a FROM clause included) and DDL.
#include <algorithm>
#include <cctype>

#include "db/ascii_case.h"
#include "db/sql/generator.h"
#include "db/sql/identifiers.h"
#include "db/sql/lexer.h"

namespace db::sql {

using SK = ast::Statement::Kind;

namespace {


bool isBareTempName(const ast::Name& n) { return n.parts.size() == 1 && !n.parts[0].empty() && n.parts[0][0] == '#'; }

bool isDecimalType(std::string_view n)
{
    return n == "DECIMAL" || n == "NUMERIC" || n == "DEC" || n == "MONEY" || n == "SMALLMONEY";
}

// The declared type as written, except that MAX is -1 (SQLite wants a number there, and -1 is
// what the catalogue reports for it). Decimal types get REAL affinity through a leading REAL:
// with NUMERIC affinity 100.00 would be stored as the integer 100, and 100.00 / 3 would divide
// as integers.
std::string typeText(const ast::TypeShape& t)
{
    std::string s = isDecimalType(t.name) ? "REAL " + t.name : t.name;
    if (t.length == -2) {
        s += "(-1)";
    } else if (t.length >= 0) {
        // Appended piece by piece: GCC 12 warns falsely on "(" + std::to_string(...) here.
        s += '(';
        s += std::to_string(t.length);
        if (t.scale >= 0) {
            s += ',';
            s += std::to_string(t.scale);
        }
        s += ')';
    }
    return s;
}

// The FROM instance that an UPDATE/DELETE target names: by alias, or by table name when the
// instance has no alias.
const ast::TableRef* findTarget(const ast::TableRef& t, const std::string& target)
{
    using TK = ast::TableRef::Kind;
    if (t.kind == TK::Join) {
        if (const ast::TableRef* l = findTarget(*t.left, target)) return l;
        return findTarget(*t.right, target);
    }
    if (t.kind != TK::Table) return t.alias.empty() || !iequalsAscii(t.alias, target) ? nullptr : &t;
    return iequalsAscii(t.alias.empty() ? t.name.last() : t.alias, target) ? &t : nullptr;
}

const ast::TableRef* findTarget(const std::vector<ast::TableRefPtr>& from, const std::string& target)
{
    for (const ast::TableRefPtr& t : from)
        if (const ast::TableRef* found = findTarget(*t, target)) return found;
    return nullptr;
}

// Text types get the KNT collation.
bool isTextType(std::string_view n)
{
    return n == "CHAR" || n == "VARCHAR" || n == "NCHAR" || n == "NVARCHAR" || n == "TEXT" || n == "NTEXT" ||
           n == "SYSNAME" || n == "CHARACTER";
}

} // namespace

Generator::Generator(std::string_view source, const Options& options, std::vector<Step>& preSteps, int& tvfCounter)
    : source_(source), pg_(options.dialect == Dialect::Postgres), options_(options), pre_(preSteps),
      tvfCounter_(tvfCounter)
{
}

std::vector<std::string> Generator::resultNames(const ast::Select& s)
{
    const ast::SelectCore* first = &s.cores[0];
    while (first->nested) first = &first->nested->cores[0];
    std::vector<std::string> names;
    for (const ast::SelectItem& item : first->items) {
        if (item.expr->kind == ast::Expr::Kind::Star) return {};
        if (!item.alias.empty()) names.push_back(item.alias);
        else if (item.expr->kind == ast::Expr::Kind::Column) names.push_back(item.expr->name.last());
        else names.emplace_back();
    }
    return names;
}

void Generator::fail(const std::string& what, std::uint32_t pos) const
{
    throw TranslateError(what + " at " + describePosition(source_, pos));
}

void Generator::statement(const ast::Statement& st, std::vector<std::string>& out)
{
    std::string s;
    switch (st.kind) {
    case SK::Select: {
        const ast::SelectCore& first = st.select->cores[0];
        if (!first.into.empty()) {
            intoCore_ = &first;
            if (isBareTempName(first.into)) {
                s += "CREATE TEMP TABLE ";
                ident(s, first.into.last());
            } else {
                s += "CREATE TABLE ";
                tableName(first.into, s);
            }
            s += " AS ";
        }
        select(*st.select, s);
        intoCore_ = nullptr;
        break;
    }
    case SK::Insert:
        s += "INSERT INTO ";
        tableName(st.target, s);
        columnList(st.columns, s);
        if (st.defaultValues) {
            s += " DEFAULT VALUES";
        } else if (st.select) {
            s += " ";
            emptyAsNull_ = false;
            select(*st.select, s);
            emptyAsNull_ = true;
        } else {
            s += " VALUES ";
            for (std::size_t r = 0; r < st.rows.size(); ++r) {
                s += r ? ", (" : "(";
                args(st.rows[r], 0, s);
                s += ")";
            }
        }
        break;
    case SK::Update: s = update(st); break;
    case SK::Delete: s = deleteStatement(st); break;
    case SK::Truncate:
        s += "DELETE FROM ";
        tableName(st.target, s);
        break;
    case SK::CreateTable:
        s = createTable(st);
        if (pg_) {
            out.push_back(std::move(s));
            pgColumnComments(st, out);
            return;
        }
        break;
    case SK::CreateIndex: s = createIndex(st); break;
    case SK::CreateView: {
        s += st.ifExists ? (pg_ ? "CREATE OR REPLACE VIEW " : "CREATE VIEW IF NOT EXISTS ") : "CREATE VIEW ";
        tableName(st.target, s);
        columnList(st.columns, s);
        s += " AS ";
        std::size_t before = pre_.size();
        select(*st.select, s);
        if (pre_.size() != before) fail("a table-valued function in a view", st.pos);
        break;
    }
    case SK::Raw:
        // Text written for SQLite (a trigger's body) means nothing to the server: such an object
        // has a definition of its own for each backend.
        if (pg_) fail("a statement written for SQLite", st.pos);
        s = st.raw;
        break;
    case SK::Drop:
        for (const ast::Name& n : st.dropNames) {
            std::string d = "DROP " + st.objectKind + (st.ifExists ? " IF EXISTS " : " ");
            if (st.objectKind == "INDEX" || st.objectKind == "TRIGGER") ident(d, n.last());
            else tableName(n, d);
            out.push_back(std::move(d));
        }
        return;
    case SK::AlterAdd:
        for (const ast::ColumnDef& c : st.columnDefs) {
            if (c.identity) fail("IDENTITY in ALTER TABLE", st.pos);
            std::string a = "ALTER TABLE ";
            tableName(st.target, a);
            a += " ADD COLUMN ";
            columnDef(c, false, false, a);
            out.push_back(std::move(a));
        }
        if (pg_) pgColumnComments(st, out);
        return;
    case SK::If:
    case SK::Block:
    case SK::Exec:
    case SK::Nothing: fail("internal: statement kind handled by the batch", st.pos);
    }
    out.push_back(std::move(s));
}

void Generator::columnList(const std::vector<std::string>& columns, std::string& out)
{
    if (columns.empty()) return;
    out += " (";
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k) out += ", ";
        ident(out, columns[k]);
    }
    out += ")";
}

// UPDATE with a FROM clause. When the target is one of the FROM's tables (UPDATE A SET ...
// FROM T A JOIN ...), each target row takes its values from its own row of the FROM, matched
// by rowid; otherwise SQLite's UPDATE ... FROM has the same meaning.
// The FROM clause's entry an UPDATE or DELETE names as its target must be a table: a derived
// table or a function's rows have none to change (and no name to write the statement on).
void Generator::refuseRowsTarget(const ast::TableRef* inst, const char* statement, const ast::Name& target) const
{
    if (inst && inst->kind != ast::TableRef::Kind::Table)
        fail(std::string(statement) + " of " + target.last() + ", a derived table or a function's rows, is not supported", target.pos);
}

std::string Generator::update(const ast::Statement& st)
{
    std::string s = "UPDATE ";
    const ast::TableRef* inst = st.from.empty() ? nullptr : findTarget(st.from, st.target.last());
    refuseRowsTarget(inst, "UPDATE", st.target);
    if (!inst) {
        tableName(st.target, s);
        s += " SET ";
        for (std::size_t k = 0; k < st.sets.size(); ++k) {
            if (k) s += ", ";
            ident(s, st.sets[k].column.last());
            s += " = ";
            expr(*st.sets[k].value, s);
        }
        if (!st.from.empty()) {
            s += " FROM ";
            tableList(st.from, s);
        }
        whereClause(st.where, s);
        return s;
    }
    std::string instRowid = quoted(inst->alias.empty() ? inst->name.last() : inst->alias) + "." + rowId();
    tableName(inst->name, s);
    s += " AS knt_target SET ";
    bool several = st.sets.size() > 1;
    if (several) s += "(";
    for (std::size_t k = 0; k < st.sets.size(); ++k) {
        if (k) s += ", ";
        ident(s, st.sets[k].column.last());
    }
    s += several ? ") = (SELECT " : " = (SELECT ";
    for (std::size_t k = 0; k < st.sets.size(); ++k) {
        if (k) s += ", ";
        expr(*st.sets[k].value, s);
    }
    s += " FROM ";
    tableList(st.from, s);
    s += " WHERE " + instRowid + " = knt_target." + rowId();
    if (st.where) {
        s += " AND (";
        expr(*st.where, s);
        s += ")";
    }
    s += ") WHERE knt_target." + std::string(rowId()) + " IN (SELECT " + instRowid + " FROM ";
    tableList(st.from, s);
    whereClause(st.where, s);
    s += ")";
    return s;
}

std::string Generator::deleteStatement(const ast::Statement& st)
{
    std::string s = "DELETE FROM ";
    const ast::TableRef* inst = st.from.empty() ? nullptr : findTarget(st.from, st.target.last());
    refuseRowsTarget(inst, "DELETE", st.target);
    tableName(inst ? inst->name : st.target, s);
    if (st.from.empty()) {
        whereClause(st.where, s);
        return s;
    }
    if (inst) s += std::string(" WHERE ") + rowId() + " IN (SELECT " + quoted(inst->alias.empty() ? inst->name.last() : inst->alias) + "." + rowId() + " FROM ";
    else s += " WHERE EXISTS (SELECT 1 FROM ";
    tableList(st.from, s);
    whereClause(st.where, s);
    s += ")";
    return s;
}

std::string Generator::createTable(const ast::Statement& st)
{
    std::string s;
    if (isBareTempName(st.target)) {
        s += st.ifExists ? "CREATE TEMP TABLE IF NOT EXISTS " : "CREATE TEMP TABLE ";
        ident(s, st.target.last());
    } else {
        s += st.ifExists ? "CREATE TABLE IF NOT EXISTS " : "CREATE TABLE ";
        tableName(st.target, s);
    }
    const ast::TableConstraint* pk = nullptr;
    for (const ast::TableConstraint& k : st.constraints)
        if (k.kind == "PRIMARY KEY") pk = &k;
    bool keyInline = false;
    int identities = 0;
    s += " (";
    for (std::size_t k = 0; k < st.columnDefs.size(); ++k) {
        const ast::ColumnDef& c = st.columnDefs[k];
        bool asKey = false;
        if (c.identity) {
            // SQLite numbers only an INTEGER PRIMARY KEY by itself.
            asKey = c.primaryKey || (pk && pk->columns.size() == 1 && iequalsAscii(pk->columns[0], c.name));
            if (!asKey || ++identities > 1)
                fail("IDENTITY column " + c.name + " must be the table's only primary key column", st.pos);
            keyInline = !c.primaryKey;
        }
        if (k) s += ", ";
        // A key column never holds NULL in the source database; SQLite allows it unless told.
        bool inKey = pk && std::any_of(pk->columns.begin(), pk->columns.end(),
                                       [&](const std::string& n) { return iequalsAscii(n, c.name); });
        columnDef(c, asKey, inKey, s);
    }
    for (const ast::TableConstraint& k : st.constraints) {
        if (&k == pk && keyInline) continue;
        s += ", ";
        if (!k.name.empty()) {
            s += "CONSTRAINT ";
            ident(s, k.name);
            s += " ";
        }
        s += k.kind;
        if (k.check) {
            s += " (";
            expr(*k.check, s);
            s += ")";
            continue;
        }
        s += " (";
        for (std::size_t c = 0; c < k.columns.size(); ++c) {
            if (c) s += ", ";
            ident(s, k.columns[c]);
        }
        s += ")";
        if (!k.references.empty()) s += " " + k.references;
    }
    s += ")";
    return s;
}

void Generator::columnDef(const ast::ColumnDef& c, bool asKey, bool inKey, std::string& s)
{
    ident(s, c.name);
    if (asKey) {
        s += pg_ ? " integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : " INTEGER PRIMARY KEY AUTOINCREMENT";
        return;
    }
    s += ' ';
    s += pg_ ? pgColumnType(c.type) : typeText(c.type);
    if (isTextType(c.type.name)) {
        s += " COLLATE ";
        collation(c.collate.empty() ? "KNT" : c.collate, s);
    }
    if (c.notNull || c.primaryKey || inKey) s += " NOT NULL";
    if (c.primaryKey) s += " PRIMARY KEY";
    if (c.unique) s += " UNIQUE";
    if (c.defaultValue) {
        s += " DEFAULT (";
        expr(*c.defaultValue, s);
        s += ")";
    }
    for (const ast::ExprPtr& check : c.checks) {
        s += " CHECK (";
        expr(*check, s);
        s += ")";
    }
    if (!c.references.empty()) s += " " + c.references;
}

std::string Generator::createIndex(const ast::Statement& st)
{
    std::string s = st.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    if (st.ifExists) s += "IF NOT EXISTS ";
    // SQLite puts the schema on the index name; the table is named bare.
    const std::vector<std::string>& p = st.target.parts;
    if (isBareTempName(st.target)) {
        if (!pg_) s += "temp.";
    } else if (pg_ && p.size() >= 2) {
        // The server names an index within the table's schema.
    } else if (p.size() >= 3) {
        ident(s, p.size() == 3 ? schemaFor(st.target, "", p[0]) : schemaFor(st.target, p[0], p[1]));
        s += ".";
    } else if (p.size() == 2 && !p[0].empty() && !iequalsAscii(p[0], "dbo")) {
        ident(s, p[0]);
        s += ".";
    }
    ident(s, st.indexName);
    s += " ON ";
    ident(s, st.target.last());
    s += " (";
    for (std::size_t k = 0; k < st.indexColumns.size(); ++k) {
        if (k) s += ", ";
        expr(*st.indexColumns[k].expr, s);
        if (st.indexColumns[k].desc) s += " DESC";
    }
    s += ")";
    whereClause(st.where, s);
    return s;
}

} // namespace db::sql
