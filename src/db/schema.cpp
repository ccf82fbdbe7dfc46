#include "db/schema.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>

#include "db/ascii_case.h"
#include "db/connection.h"
#include "db/sql/information_schema.h"

namespace db {

namespace {

std::vector<SchemaPart>& declared()
{
    static std::vector<SchemaPart> parts;
    return parts;
}

// The database layer's own part: the version record and the column catalogue the saves read.
SchemaPart ownPart()
{
    return {"db",
            1,
            {{"KNT_SCHEMA_VERSION", R"(CREATE TABLE KNT_SCHEMA_VERSION (
                PART    VARCHAR(20) NOT NULL PRIMARY KEY,
                VERSION INT NOT NULL))"},
             {"INFORMATION_SCHEMA_COLUMNS", sql::informationSchemaColumnsViewSql(), true}}};
}

std::vector<const SchemaPart*> allParts(const SchemaPart& own)
{
    std::vector<const SchemaPart*> parts{&own};
    for (const SchemaPart& p : declared()) parts.push_back(&p);
    return parts;
}

using Rows = std::vector<std::vector<std::string>>;

// Reads SQLite text directly: the catalogue and pragmas are not part of the screens' dialect.
Rows nativeRows(Connection& c, const std::string& sqliteSql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(c.handle(), sqliteSql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw DbError(std::string("schema: ") + sqlite3_errmsg(c.handle()));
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
    if (rc != SQLITE_DONE) throw DbError(std::string("schema: ") + sqlite3_errmsg(c.handle()));
    return rows;
}

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char ch : text) out += ch == '\'' ? std::string("''") : std::string(1, ch);
    return out + "'";
}

struct Object {
    std::string type, name, sql;
};

std::vector<Object> catalogue(Connection& c)
{
    std::vector<Object> objects;
    for (auto& r : nativeRows(c, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                 "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))
        objects.push_back({r[0], r[1], r[2]});
    return objects;
}

std::vector<std::string> columnsOf(Connection& c, const std::string& table)
{
    std::vector<std::string> names;
    for (auto& r : nativeRows(c, "SELECT name FROM pragma_table_info(" + quoted(table) + ")")) names.push_back(upperAscii(r[0]));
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

// What the database lacks of the declared schema, as SQLite statements in the order they run.
struct Plan {
    std::vector<std::string> steps;
    std::string firstMissing; // for messages
};

Plan plan(Connection& target, Connection& reference)
{
    std::map<std::string, Object> have;
    for (Object& o : catalogue(target)) have[upperAscii(o.name)] = o;
    Plan p;
    std::vector<std::string> drops, creates;
    auto note = [&](const std::string& what) {
        if (p.firstMissing.empty()) p.firstMissing = what;
    };
    for (const Object& want : catalogue(reference)) {
        const auto found = have.find(upperAscii(want.name));
        if (found == have.end()) {
            note(want.name);
            (want.type == "table" ? p.steps : creates).push_back(want.sql);
            continue;
        }
        const Object& is = found->second;
        if (is.type != want.type)
            throw DbError("schema: " + want.name + " is a " + is.type + " in the database, the program needs a " + want.type);
        if (want.type == "table") {
            const std::vector<std::string> present = columnsOf(target, is.name);
            for (const std::string& col : columnsOf(reference, want.name)) {
                if (std::find(present.begin(), present.end(), col) != present.end()) continue;
                note(want.name + "." + col);
                p.steps.push_back("ALTER TABLE " + is.name + " ADD COLUMN " + columnDefinition(want.sql, col));
            }
        } else if (is.sql != want.sql) {
            note(want.name);
            drops.push_back("DROP " + upperAscii(want.type) + " " + is.name);
            creates.push_back(want.sql);
        }
    }
    p.steps.insert(p.steps.end(), drops.begin(), drops.end());
    p.steps.insert(p.steps.end(), creates.begin(), creates.end());
    return p;
}

std::shared_ptr<Connection> buildReference(const std::vector<const SchemaPart*>& parts)
{
    std::string error;
    auto reference = Connection::open(":memory:", &error);
    if (!reference) throw DbError("schema: " + error);
    for (const SchemaPart* part : parts)
        for (const SchemaObject& o : part->objects) {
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
    if (nativeRows(c, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'KNT_SCHEMA_VERSION'").empty())
        return versions;
    for (auto& r : nativeRows(c, "SELECT PART, VERSION FROM KNT_SCHEMA_VERSION")) versions[r[0]] = std::stoi(r[1]);
    return versions;
}

struct Check {
    SchemaState state;
    Plan plan;
};

Check check(Connection& target, Connection& reference, const std::vector<const SchemaPart*>& parts)
{
    Check result;
    if (nativeRows(target, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").empty()) {
        result.state = {SchemaState::Empty, "the database holds no tables"};
        result.plan = plan(target, reference);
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
    result.plan = plan(target, reference);
    if (!result.plan.steps.empty())
        result.state = {SchemaState::Older, "missing " + result.plan.firstMissing};
    else if (older)
        result.state = {SchemaState::Older, "older version numbers"};
    return result;
}

[[noreturn]] void refuse(const SchemaState& state)
{
    if (state.kind == SchemaState::Newer)
        throw DbError("the database was made by a newer version of the program (" + state.detail
                      + "); use that version or a later one");
    throw DbError("the database has no schema (" + state.detail
                  + "); only knt-admin init or knt-admin demo create a database");
}

void upgrade(Connection& target, Connection& reference, const std::vector<const SchemaPart*>& parts)
{
    target.beginTransaction();
    try {
        // Read again under the write lock: another workstation may have upgraded meanwhile.
        const Check c = check(target, reference, parts);
        if (c.state.kind == SchemaState::Newer) refuse(c.state);
        for (const std::string& step : c.plan.steps) target.execNative(step);
        target.execNative("DELETE FROM KNT_SCHEMA_VERSION");
        for (const SchemaPart* part : parts)
            target.execNative("INSERT INTO KNT_SCHEMA_VERSION (PART, VERSION) VALUES (" + quoted(part->name) + ", "
                              + std::to_string(part->version) + ")");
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
    const SchemaPart own = ownPart();
    const auto parts = allParts(own);
    return check(connection, *buildReference(parts), parts).state;
}

void applySchema(Connection& connection)
{
    const SchemaPart own = ownPart();
    const auto parts = allParts(own);
    auto reference = buildReference(parts);
    const Check c = check(connection, *reference, parts);
    if (c.state.kind == SchemaState::Newer) refuse(c.state);
    if (c.state.kind != SchemaState::Current) upgrade(connection, *reference, parts);
}

void openSchema(Connection& connection)
{
    const SchemaPart own = ownPart();
    const auto parts = allParts(own);
    auto reference = buildReference(parts);
    const Check c = check(connection, *reference, parts);
    if (c.state.kind == SchemaState::Newer || c.state.kind == SchemaState::Empty) refuse(c.state);
    if (c.state.kind == SchemaState::Older) upgrade(connection, *reference, parts);
}

} // namespace db
