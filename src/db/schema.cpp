#include "db/schema.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sqlite3.h>

#include "db/ascii_case.h"
#include "db/connection.h"
#include "db/pg_link.h"
#include "db/registry.h"
#include "db/server_trouble.h"
#include "db/sql/identifiers.h"
#include "db/sql/information_schema.h"

namespace db {

namespace {

std::vector<SchemaPart>& declared()
{
    static std::vector<SchemaPart> parts;
    return parts;
}

// The database layer's own part: the version record and the column catalogue the saves read (on a
// server the support objects hold the catalogue view).
SchemaPart ownPart(bool server)
{
    SchemaPart own{"db",
                   1,
                   {{"KNT_SCHEMA_VERSION", R"(CREATE TABLE KNT_SCHEMA_VERSION (
                PART    VARCHAR(20) NOT NULL PRIMARY KEY,
                VERSION INT NOT NULL))"}}};
    if (!server)
        own.objects.push_back({"INFORMATION_SCHEMA_COLUMNS", sql::informationSchemaColumnsViewSql(), true});
    return own;
}

std::vector<const SchemaPart*> allParts(const SchemaPart& own)
{
    std::vector<const SchemaPart*> parts{&own};
    for (const SchemaPart& p : declared()) parts.push_back(&p);
    return parts;
}

using Rows = std::vector<std::vector<std::string>>;

// Reads the backend's own text directly: the catalogue is not part of the screens' dialect.
Rows nativeRows(Connection& c, const std::string& sqliteSql)
{
    if (c.isServer()) {
        std::vector<ResultSet> rs;
        c.server()->query(sqliteSql, &rs);
        Rows rows;
        if (rs.empty()) return rows;
        for (std::size_t r = 0; r < rs[0].rowCount(); ++r) {
            std::vector<std::string> row;
            for (int i = 0; i < rs[0].columnCount(); ++i) row.push_back(valueToText(rs[0].value(r, i)));
            rows.push_back(std::move(row));
        }
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(c.handle(), sqliteSql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw DbError("schema: " + sqliteFailureText(sqlite3_extended_errcode(c.handle()), sqlite3_errmsg(c.handle())));
    Rows rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row.emplace_back(text ? text : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DbError("schema: " + sqliteFailureText(sqlite3_extended_errcode(c.handle()), sqlite3_errmsg(c.handle())));
    return rows;
}

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char ch : text) out += ch == '\'' ? std::string("''") : std::string(1, ch);
    return out + "'";
}

// An object of a database: its kind (table, view, index, trigger), its name, its table (triggers)
// and its text: SQLite's stored text, or on a server the declared text kept as the object's comment.
struct Object {
    std::string type, name, table, sql;
};

std::vector<Object> catalogue(Connection& c)
{
    std::vector<Object> objects;
    if (c.isServer()) {
        // Indexes that keys and unique constraints own belong to their table; the support objects
        // (the catalogue view) are no part of the declared schema and are never compared.
        for (auto& r : nativeRows(c, R"(
SELECT CASE WHEN k.relkind IN ('r', 'p') THEN 'table' WHEN k.relkind = 'v' THEN 'view' ELSE 'index' END,
       upper(k.relname), '', coalesce(obj_description(k.oid, 'pg_class'), '')
  FROM pg_class k
 WHERE k.relnamespace = 'public'::regnamespace AND k.relkind IN ('r', 'p', 'v', 'i')
   AND NOT EXISTS (SELECT 1 FROM pg_constraint x WHERE x.conindid = k.oid AND k.relkind = 'i')
UNION ALL
SELECT 'trigger', upper(t.tgname), k.relname, coalesce(obj_description(t.oid, 'pg_trigger'), '')
  FROM pg_trigger t JOIN pg_class k ON k.oid = t.tgrelid
 WHERE NOT t.tgisinternal AND k.relnamespace = 'public'::regnamespace)"))
            objects.push_back({r[0], r[1], r[2], r[3]});
        return objects;
    }
    for (auto& r : nativeRows(c, "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                 "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))
        objects.push_back({r[0], r[1], r[2], r[3]});
    return objects;
}

bool hasTables(Connection& c)
{
    return !nativeRows(c, c.isServer() ? "SELECT 1 FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                                         "AND relkind IN ('r', 'p') LIMIT 1"
                                       : "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
                .empty();
}

std::vector<std::string> columnsOf(Connection& c, const std::string& table)
{
    std::vector<std::string> names;
    const std::string sql = c.isServer()
        ? "SELECT a.attname FROM pg_attribute a JOIN pg_class k ON k.oid = a.attrelid "
          "WHERE k.relnamespace = 'public'::regnamespace AND upper(k.relname) = " + quoted(upperAscii(table))
              + " AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"
        : "SELECT name FROM pragma_table_info(" + quoted(table) + ")";
    for (auto& r : nativeRows(c, sql)) names.push_back(upperAscii(r[0]));
    return names;
}

// The definition of `column` inside a CREATE TABLE text: the top-level item of its column list
// that begins with the column's name.
std::string columnDefinition(const std::string& createTable, const std::string& column)
{
    const std::size_t open = createTable.find('(');
    const std::size_t close = createTable.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return {};
    std::vector<std::string> items(1);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        const char ch = createTable[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"' || ch == '`') {
            quote = ch;
        } else if (ch == '[') {
            quote = ']';
        } else if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            --depth;
        } else if (ch == ',' && depth == 0) {
            items.emplace_back();
            continue;
        }
        items.back() += ch;
    }
    for (std::string& item : items) {
        const std::size_t start = item.find_first_not_of(" \t\r\n");
        if (start == std::string::npos) continue;
        std::size_t end = item.find_first_of(" \t\r\n", start);
        std::string name = item.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty() && (name.front() == '"' || name.front() == '[' || name.front() == '`'))
            name = name.substr(1, name.size() - 2);
        if (upperAscii(name) == upperAscii(column)) return item.substr(start);
    }
    return {};
}

// Every table's columns on a server, read at once (one trip instead of one a table).
std::map<std::string, std::vector<std::string>> serverColumns(Connection& c)
{
    std::map<std::string, std::vector<std::string>> columns;
    for (auto& r : nativeRows(c, "SELECT upper(k.relname), upper(a.attname) FROM pg_attribute a JOIN pg_class k ON k.oid = a.attrelid "
                                 "WHERE k.relnamespace = 'public'::regnamespace AND k.relkind IN ('r', 'p') "
                                 "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY k.relname, a.attnum"))
        columns[r[0]].push_back(r[1]);
    return columns;
}

// A table's columns with their declared types (upper case, without blanks) and its key columns in
// key order: on SQLite from the table itself, on a server from the columns' comments (the
// declared text the translator kept) and the primary key's index.
struct Layout {
    std::map<std::string, std::string> types;
    std::vector<std::string> key;
};

std::string normalType(const std::string& type)
{
    std::string out;
    for (char ch : type)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') out += ch;
    return upperAscii(out);
}

Layout sqliteLayout(Connection& c, const std::string& table)
{
    Layout layout;
    std::vector<std::pair<int, std::string>> key;
    for (auto& r : nativeRows(c, "SELECT name, type, pk FROM pragma_table_info(" + quoted(table) + ")")) {
        layout.types[upperAscii(r[0])] = normalType(r[1]);
        if (std::stoi(r[2]) > 0) key.emplace_back(std::stoi(r[2]), upperAscii(r[0]));
    }
    std::sort(key.begin(), key.end());
    for (auto& k : key) layout.key.push_back(k.second);
    return layout;
}

std::map<std::string, Layout> serverLayouts(Connection& c)
{
    std::map<std::string, Layout> layouts;
    for (auto& r : nativeRows(c, "SELECT upper(k.relname), upper(a.attname), coalesce(col_description(k.oid, a.attnum), '') "
                                 "FROM pg_attribute a JOIN pg_class k ON k.oid = a.attrelid "
                                 "WHERE k.relnamespace = 'public'::regnamespace AND k.relkind IN ('r', 'p') "
                                 "AND a.attnum > 0 AND NOT a.attisdropped"))
        layouts[r[0]].types[r[1]] = normalType(r[2]);
    for (auto& r : nativeRows(c, "SELECT upper(k.relname), upper(a.attname) FROM pg_index i "
                                 "JOIN pg_class k ON k.oid = i.indrelid "
                                 "JOIN pg_attribute a ON a.attrelid = k.oid AND a.attnum = ANY(i.indkey) "
                                 "WHERE i.indisprimary AND k.relnamespace = 'public'::regnamespace "
                                 "ORDER BY k.relname, array_position(i.indkey::int2[], a.attnum)"))
        layouts[r[0]].key.push_back(r[1]);
    return layouts;
}

// The declared type of `column` in a CREATE TABLE text: the word after its name.
std::string declaredType(const std::string& createTable, const std::string& column)
{
    const std::string def = columnDefinition(createTable, column);
    const std::size_t nameEnd = def.find_first_of(" \t\r\n");
    if (nameEnd == std::string::npos) return {};
    const std::size_t start = def.find_first_not_of(" \t\r\n", nameEnd);
    if (start == std::string::npos) return {};
    std::size_t end = start;
    int depth = 0;
    while (end < def.size() && (depth > 0 || (def[end] != ' ' && def[end] != '\t' && def[end] != '\r' && def[end] != '\n'))) {
        if (def[end] == '(') ++depth;
        if (def[end] == ')') --depth;
        ++end;
    }
    return normalType(def.substr(start, end - start));
}

// One statement of an upgrade: the backend's own text, or text of the screens' dialect that the
// connection translates (on a server, objects are made from their declared text).
struct Step {
    std::string text;
    bool translated = false;
};

// What the database lacks of the declared schema, in the order it runs.
struct Plan {
    std::vector<Step> steps;
    std::string firstMissing; // for messages
};

// The declared objects by name, with the text a server makes them from.
struct Declared {
    const SchemaObject* object = nullptr;
    std::string serverText() const { return object->postgres.empty() ? object->ddl : object->postgres; }
};

std::map<std::string, Declared> declaredByName(const std::vector<const SchemaPart*>& parts)
{
    std::map<std::string, Declared> byName;
    for (const SchemaPart* part : parts)
        for (const SchemaObject& o : part->objects) byName[upperAscii(o.name)] = {&o};
    return byName;
}

// The statements that make one view, index or trigger on a server, and the comment that records
// the declared text it was made from.
void serverCreate(const Object& want, const Declared& d, std::vector<Step>& out)
{
    const SchemaObject& o = *d.object;
    if (o.native && o.postgres.empty())
        throw DbError("schema: " + o.name + " is written for SQLite only and has no definition for the server");
    out.push_back({d.serverText(), o.postgres.empty()});
    if (want.type == "table") return;
    std::string comment = "COMMENT ON " + upperAscii(want.type) + " " + sql::pgIdentifier(want.name);
    if (want.type == "trigger") comment += " ON " + sql::pgIdentifier(want.table);
    comment += " IS ";
    sql::appendStringLiteral(comment, d.serverText());
    out.push_back({comment});
}

// The settings a server function's definition gives it ("SET name = value" before its body), as
// the server lists them ("name=value", comma-separated): a changed setting is a changed function.
std::string declaredSettings(const std::string& definition)
{
    static const std::regex setting(R"(\bSET\s+([A-Za-z_]+)\s*=\s*([A-Za-z_0-9]+))", std::regex::icase);
    const std::string head = definition.substr(0, definition.find("$$"));
    std::string out;
    for (auto it = std::sregex_iterator(head.begin(), head.end(), setting); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1], value = (*it)[2];
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        out += (out.empty() ? "" : ",") + name + "=" + value;
    }
    return out;
}

// The body of a server function's definition: the text between its first two "$$".
std::optional<std::string> dollarQuotedBody(const std::string& definition)
{
    const std::size_t open = definition.find("$$");
    const std::size_t close = open == std::string::npos ? open : definition.find("$$", open + 2);
    if (close == std::string::npos) return std::nullopt;
    return definition.substr(open + 2, close - open - 2);
}

const SchemaObject* declaredObject(const std::vector<const SchemaPart*>& parts, const std::string& name)
{
    for (const SchemaPart* part : parts)
        for (const SchemaObject& o : part->objects)
            if (upperAscii(o.name) == upperAscii(name)) return &o;
    return nullptr;
}

// When the stored table's key or a column's type differs from the declared one, or a carried
// column is missing, the steps that rebuild it: its rows copied aside into a temporary table, the
// table dropped (with what hangs on it: indexes, triggers, on a server the views, all made again by
// the next pass) and made from `createText`, the rows copied back (carried columns from their
// expressions, retyped ones converted, new ones taking their defaults), the copy dropped.
bool rebuildTable(Connection& target, Connection& reference, const SchemaObject& declared, const std::string& name,
                  const Layout& stored, const std::vector<std::string>& present, const std::string& createText,
                  std::vector<Step>& steps)
{
    const bool server = target.isServer();
    const Layout want = sqliteLayout(reference, name);
    auto has = [&](const std::string& col) { return std::find(present.begin(), present.end(), col) != present.end(); };
    auto typeOf = [&](const std::string& col) {
        return server ? declaredType(declared.ddl, col) : want.types.at(col);
    };
    auto retyped = [&](const std::string& col) {
        const auto it = stored.types.find(col);
        return it != stored.types.end() && !it->second.empty() && it->second != typeOf(col);
    };
    bool rebuild = stored.key != want.key;
    for (const auto& [col, type] : want.types)
        if (has(col) && retyped(col)) rebuild = true;
    for (const auto& [col, expression] : declared.carried)
        if (!has(upperAscii(col))) rebuild = true;
    if (!rebuild) return false;

    std::string columns, values;
    for (const std::string& col : columnsOf(reference, name)) {
        std::string value;
        const auto carried = std::find_if(declared.carried.begin(), declared.carried.end(),
                                          [&](const auto& c) { return upperAscii(c.first) == col; });
        if (carried != declared.carried.end() && (!has(col) || retyped(col)))
            value = carried->second;
        else if (has(col))
            // On SQLite the new table's column affinity converts the value as it is copied; its
            // stored type ("REAL DECIMAL(8,2)") is no type the statement's dialect can cast to.
            value = retyped(col) && server ? "CAST(" + col + " AS " + typeOf(col) + ")" : col;
        else
            continue;
        columns += (columns.empty() ? "" : ", ") + col;
        values += (values.empty() ? "" : ", ") + value;
    }
    const std::string copy = "KNT_OLD_" + upperAscii(name);
    if (server) {
        steps.push_back({"CREATE TEMP TABLE " + sql::pgIdentifier(copy) + " AS SELECT * FROM " + sql::pgIdentifier(name)});
        steps.push_back({"DROP TABLE " + sql::pgIdentifier(name) + " CASCADE"});
    } else {
        steps.push_back({"CREATE TEMP TABLE " + copy + " AS SELECT * FROM " + name});
        steps.push_back({"DROP TABLE " + name});
    }
    steps.push_back({createText, server && declared.postgres.empty()});
    steps.push_back({"INSERT INTO " + name + " (" + columns + ") SELECT " + values + " FROM " + copy, true});
    steps.push_back({server ? "DROP TABLE " + sql::pgIdentifier(copy) : "DROP TABLE temp." + copy});
    return true;
}

Plan plan(Connection& target, Connection& reference, const std::vector<const SchemaPart*>& parts)
{
    const bool server = target.isServer();
    const std::map<std::string, Declared> byName = server ? declaredByName(parts) : std::map<std::string, Declared>{};
    std::map<std::string, Object> have;
    for (Object& o : catalogue(target)) have[upperAscii(o.name)] = o;
    std::map<std::string, std::vector<std::string>> columnsOnServer;
    std::map<std::string, Layout> layoutsOnServer;
    if (server) {
        columnsOnServer = serverColumns(target);
        layoutsOnServer = serverLayouts(target);
    }
    Plan p;
    std::vector<Step> drops, creates;
    auto note = [&](const std::string& what) {
        if (p.firstMissing.empty()) p.firstMissing = what;
    };
    std::vector<Object> wanted = catalogue(reference);
    if (server)
        for (const SchemaPart* part : parts)
            for (const SchemaObject& o : part->objects)
                if (o.serverOnly()) {
                    static const std::regex anIndex(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s)", std::regex::icase);
                    if (!std::regex_search(o.postgres, anIndex))
                        throw DbError("schema: " + o.name + " has no source text and is no index for the server");
                    wanted.push_back({"index", o.name, "", o.postgres});
                }
    for (Object want : wanted) {
        const auto d = byName.find(upperAscii(want.name));
        if (server) {
            if (d == byName.end()) continue; // made by another object's text
            if (d->second.object->sqliteOnly) continue;
            want.sql = d->second.serverText();
        }
        std::vector<Step>& makes = want.type == "table" ? p.steps : creates;
        const auto found = have.find(upperAscii(want.name));
        if (found == have.end()) {
            note(want.name);
            if (server)
                serverCreate(want, d->second, makes);
            else
                makes.push_back({want.sql});
            continue;
        }
        const Object& is = found->second;
        if (is.type != want.type)
            throw DbError("schema: " + want.name + " is a " + is.type + " in the database, the program needs a " + want.type);
        if (want.type == "table") {
            const SchemaObject* declaredTable = server ? d->second.object : declaredObject(parts, want.name);
            const std::vector<std::string> present = server ? columnsOnServer[upperAscii(is.name)] : columnsOf(target, is.name);
            if (declaredTable
                && rebuildTable(target, reference, *declaredTable, want.name,
                                server ? layoutsOnServer[upperAscii(is.name)] : sqliteLayout(target, is.name), present,
                                server ? d->second.serverText() : want.sql, p.steps)) {
                note(want.name + " (its layout changed)");
                continue;
            }
            for (const std::string& col : columnsOf(reference, want.name)) {
                if (std::find(present.begin(), present.end(), col) != present.end()) continue;
                note(want.name + "." + col);
                if (server)
                    p.steps.push_back({"ALTER TABLE " + want.name + " ADD " + columnDefinition(d->second.object->ddl, col), true});
                else
                    p.steps.push_back({"ALTER TABLE " + is.name + " ADD COLUMN " + columnDefinition(want.sql, col)});
            }
        } else if (is.sql != want.sql) {
            note(want.name);
            if (server) {
                // What depends on a view goes with it and is made again by the next pass.
                std::string drop = "DROP " + upperAscii(want.type) + " IF EXISTS " + sql::pgIdentifier(is.name);
                if (want.type == "trigger") drop += " ON " + sql::pgIdentifier(is.table);
                if (want.type == "view") drop += " CASCADE";
                drops.push_back({drop});
                serverCreate(want, d->second, creates);
            } else {
                // A rebuilt table took its indexes and triggers along already.
                drops.push_back({"DROP " + upperAscii(want.type) + " IF EXISTS " + is.name});
                creates.push_back({want.sql});
            }
        }
    }
    p.steps.insert(p.steps.end(), drops.begin(), drops.end());
    p.steps.insert(p.steps.end(), creates.begin(), creates.end());
    if (server) {
        // The functions that statements call are server objects too, made from the definitions
        // beside their C++ registration, and made again when the body of a definition changed
        // (the server keeps the body between the $$ as it was given) or its settings did.
        std::multimap<std::string, std::string> functions; // name -> settings, body
        for (auto& r : nativeRows(target, "SELECT upper(proname), coalesce(array_to_string(proconfig, ','), '') || '|' || prosrc "
                                          "FROM pg_proc WHERE pronamespace = 'public'::regnamespace"))
            functions.emplace(r[0], r[1]);
        for (const auto& [name, scalar] : Registry::instance().scalars()) {
            if (scalar.postgres.empty())
                continue;
            const auto [first, last] = functions.equal_range(upperAscii(name));
            const std::optional<std::string> body = dollarQuotedBody(scalar.postgres);
            const std::string stored = body ? declaredSettings(scalar.postgres) + "|" + *body : std::string();
            const bool current = first != last && (!body || std::any_of(first, last, [&stored](const auto& f) {
                return f.second == stored;
            }));
            if (current)
                continue;
            note("function " + name);
            p.steps.push_back({scalar.postgres});
        }
    }
    return p;
}

std::shared_ptr<Connection> buildReference(const std::vector<const SchemaPart*>& parts)
{
    std::string error;
    auto reference = Connection::open(":memory:", &error);
    if (!reference) throw DbError("schema: " + error);
    for (const SchemaPart* part : parts)
        for (const SchemaObject& o : part->objects) {
            if (o.serverOnly()) continue;
            try {
                if (o.native)
                    reference->execNative(o.ddl);
                else
                    reference->run(o.ddl);
            } catch (const std::exception& e) {
                throw DbError("schema: " + part->name + " " + o.name + ": " + e.what());
            }
        }
    return reference;
}

std::map<std::string, int> storedVersions(Connection& c)
{
    std::map<std::string, int> versions;
    if (columnsOf(c, "KNT_SCHEMA_VERSION").empty()) return versions; // from before the versions
    for (auto& r : nativeRows(c, "SELECT PART, VERSION FROM KNT_SCHEMA_VERSION")) {
        // A row edited by hand must not pass for a version, nor stop everything with a bare "stoi".
        const std::string& text = r[1];
        int version = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            throw DbError("the schema version table KNT_SCHEMA_VERSION is damaged: the version of part '" + r[0]
                          + "' is '" + text + "', not a number");
        versions[r[0]] = version;
    }
    return versions;
}

// The tables of the database, in capitals, the catalogue's own left out.
std::set<std::string> tableNames(Connection& c)
{
    std::set<std::string> names;
    for (auto& r : nativeRows(c, c.isServer() ? "SELECT relname FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                                                "AND relkind IN ('r', 'p')"
                                              : "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
        names.insert(upperAscii(r[0]));
    return names;
}

// A database holding tables is one of ours when it records its versions or, made before the
// versions were recorded, holds a table this program declares. Any other is another program's,
// which an upgrade must not fill with ours. The detail names a few of its tables.
bool foreignDatabase(Connection& target, Connection& reference, std::string* detail)
{
    const std::set<std::string> held = tableNames(target);
    if (held.count("KNT_SCHEMA_VERSION")) return false;
    const std::set<std::string> declared = tableNames(reference);
    for (const std::string& name : held)
        if (declared.count(name)) return false;
    std::string some;
    int n = 0;
    for (const std::string& name : held) {
        if (n == 3) {
            some += ", ...";
            break;
        }
        some += (n++ ? ", " : "") + name;
    }
    *detail = "it holds none of this program's tables (it holds " + some + ")";
    return true;
}

struct Check {
    SchemaState state;
    Plan plan;
};

Check check(Connection& target, Connection& reference, const std::vector<const SchemaPart*>& parts, bool besideOtherTables = false)
{
    Check result;
    if (!hasTables(target)) {
        result.state = {SchemaState::Empty, "the database holds no tables"};
        result.plan = plan(target, reference, parts);
        return result;
    }
    if (std::string detail; !besideOtherTables && foreignDatabase(target, reference, &detail)) {
        result.state = {SchemaState::Foreign, detail};
        return result;
    }
    std::map<std::string, int> stored = storedVersions(target);
    bool older = false;
    for (const SchemaPart* part : parts) {
        const auto it = stored.find(part->name);
        const int version = it == stored.end() ? 0 : it->second;
        if (version > part->version) {
            result.state = {SchemaState::Newer, part->name + " version " + std::to_string(version) + ", this program has "
                                                    + std::to_string(part->version)};
            return result;
        }
        older = older || version < part->version;
        if (it != stored.end()) stored.erase(it);
    }
    if (!stored.empty()) {
        result.state = {SchemaState::Newer, "part " + stored.begin()->first + " is unknown to this program"};
        return result;
    }
    result.plan = plan(target, reference, parts);
    if (!result.plan.steps.empty())
        result.state = {SchemaState::Older, "missing " + result.plan.firstMissing};
    else if (older)
        result.state = {SchemaState::Older, "older version numbers"};
    return result;
}

[[noreturn]] void refuse(const SchemaState& state)
{
    if (state.kind == SchemaState::Foreign)
        throw DbError("not a KNT database: " + state.detail + "; nothing was changed");
    if (state.kind == SchemaState::Newer)
        throw DbError("the database was made by a newer version of the program (" + state.detail
                      + "); use that version or a later one");
    throw DbError("the database has no schema (" + state.detail
                  + "); only knt-admin init or knt-admin demo create a database");
}

// A digest of everything the check compares: the parts' versions and objects and, on a server,
// the definitions of the registry's functions. An upgrade records it in the database (SQLite's
// user_version, the version table's comment on a server); a start-up that finds it unchanged knows
// the database is current without building the declared schema to compare with.
std::string fingerprint(bool server, const std::vector<const SchemaPart*>& parts)
{
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const SchemaPart* part : parts) {
        add(part->name);
        add(std::to_string(part->version));
        for (const SchemaObject& o : part->objects) {
            // What SQLite never holds leaves an SQLite file's digest as it was.
            if (o.serverOnly() && !server) continue;
            if (o.sqliteOnly && server) continue;
            add(o.name);
            add(o.ddl);
            add(o.native ? "native" : "");
            add(o.postgres);
        }
        for (const SchemaRewrite& rewrite : part->rewrites) {
            if ((rewrite.sqliteOnly && server) || (rewrite.serverOnly && !server)) continue;
            add(std::to_string(rewrite.version));
            for (const std::string& statement : rewrite.statements) add(statement);
        }
    }
    if (server)
        for (const auto& [name, scalar] : Registry::instance().scalars()) {
            add(name);
            add(scalar.postgres);
        }
    // SQLite keeps a signed 32-bit number; 0 is a database that records none.
    return std::to_string((h & 0x7fffffffu) | 1u);
}

std::string storedFingerprint(Connection& c)
{
    try {
        const Rows rows = nativeRows(c, c.isServer() ? "SELECT coalesce(obj_description(to_regclass('knt_schema_version'), 'pg_class'), '')"
                                                     : "PRAGMA user_version");
        return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
    } catch (const DbError&) {
        return {};
    }
}

void recordFingerprint(Connection& c, const std::string& print)
{
    if (c.isServer()) {
        std::string comment = "COMMENT ON TABLE knt_schema_version IS ";
        sql::appendStringLiteral(comment, print);
        c.execNative(comment);
    } else {
        c.execNative("PRAGMA user_version = " + print);
    }
}

void upgrade(Connection& target, Connection& reference, const std::vector<const SchemaPart*>& parts, bool besideOtherTables = false)
{
    target.beginTransaction();
    try {
        // What the rows were written under, read under the write lock like the rest.
        const bool holdsRows = hasTables(target);
        const std::map<std::string, int> before = holdsRows ? storedVersions(target) : std::map<std::string, int>{};
        // Read again under the write lock: another workstation may have upgraded meanwhile. On a
        // server a view made again takes what depended on it along, which the next pass makes.
        for (int pass = 0;; ++pass) {
            const Check c = check(target, reference, parts, besideOtherTables);
            if (c.state.kind == SchemaState::Newer || c.state.kind == SchemaState::Foreign) refuse(c.state);
            if (c.plan.steps.empty()) break;
            if (pass == 3) throw DbError("schema: " + c.plan.firstMissing + " cannot be made");
            for (const Step& step : c.plan.steps) {
                if (step.translated)
                    target.run(step.text);
                else
                    target.execNative(step.text);
            }
        }
        if (holdsRows)
            for (const SchemaPart* part : parts) {
                const auto it = before.find(part->name);
                const int was = it == before.end() ? 0 : it->second;
                for (const SchemaRewrite& rewrite : part->rewrites)
                    if (was < rewrite.version && !(rewrite.sqliteOnly && target.isServer()) && !(rewrite.serverOnly && !target.isServer()))
                        for (const std::string& statement : rewrite.statements) {
                            if (rewrite.sqliteOnly || rewrite.serverOnly)
                                target.execNative(statement);
                            else
                                target.run(statement);
                        }
            }
        target.execNative("DELETE FROM KNT_SCHEMA_VERSION");
        for (const SchemaPart* part : parts)
            target.execNative("INSERT INTO KNT_SCHEMA_VERSION (PART, VERSION) VALUES (" + quoted(part->name) + ", "
                              + std::to_string(part->version) + ")");
        recordFingerprint(target, fingerprint(target.isServer(), parts));
        target.commitTransaction();
    } catch (...) {
        target.rollbackTransaction();
        throw;
    }
}

} // namespace

void setSchemaParts(std::vector<SchemaPart> parts) { declared() = std::move(parts); }

const std::vector<SchemaPart>& schemaParts() { return declared(); }

SchemaState checkSchema(Connection& connection)
{
    const SchemaPart own = ownPart(connection.isServer());
    const auto parts = allParts(own);
    return check(connection, *buildReference(parts), parts).state;
}

void applySchema(Connection& connection, bool besideOtherTables)
{
    const SchemaPart own = ownPart(connection.isServer());
    const auto parts = allParts(own);
    auto reference = buildReference(parts);
    const Check c = check(connection, *reference, parts, besideOtherTables);
    if (c.state.kind == SchemaState::Newer || c.state.kind == SchemaState::Foreign) refuse(c.state);
    connection.adoptOwnDatabase();
    if (c.state.kind != SchemaState::Current) upgrade(connection, *reference, parts, besideOtherTables);
}

void refuseUnusable(const SchemaState& state)
{
    if (state.kind == SchemaState::Newer || state.kind == SchemaState::Empty || state.kind == SchemaState::Foreign)
        refuse(state);
}

std::string schemaDigest(bool server)
{
    const SchemaPart own = ownPart(server);
    return fingerprint(server, allParts(own));
}

bool schemaRecorded(Connection& connection)
{
    const SchemaPart own = ownPart(connection.isServer());
    const auto parts = allParts(own);
    if (storedFingerprint(connection) != fingerprint(connection.isServer(), parts)) return false;
    const std::map<std::string, int> stored = storedVersions(connection);
    return stored.size() == parts.size() && std::all_of(parts.begin(), parts.end(), [&](const SchemaPart* p) {
        const auto it = stored.find(p->name);
        return it != stored.end() && it->second == p->version;
    });
}

void openSchema(Connection& connection, bool trustDigest)
{
    // Upgraded by a program that declares just this schema, its versions still recorded: nothing
    // to compare.
    if (trustDigest && schemaRecorded(connection)) {
        connection.adoptOwnDatabase();
        return;
    }
    const SchemaPart own = ownPart(connection.isServer());
    const auto parts = allParts(own);
    auto reference = buildReference(parts);
    const Check c = check(connection, *reference, parts);
    refuseUnusable(c.state);
    connection.adoptOwnDatabase();
    if (c.state.kind == SchemaState::Older) upgrade(connection, *reference, parts);
}

} // namespace db
