// Object and column names: owner prefixes dropped, #temp tables in the TEMP schema, three- and
// four-part names through Options::resolveDatabase, INFORMATION_SCHEMA.COLUMNS to its view.

#include "db/ascii_case.h"
#include "db/server_trouble.h"
#include "db/sql/generator.h"
#include "db/sql/identifiers.h"

namespace db::sql {

namespace {

bool isOwner(std::string_view s) { return s.empty() || iequalsAscii(s, "dbo"); }

std::string dotted(const ast::Name& n, std::size_t count)
{
    std::string s;
    for (std::size_t k = 0; k < count; ++k) {
        if (k) s += ".";
        s += n.parts[k];
    }
    return s;
}

} // namespace

std::string Generator::schemaFor(const ast::Name& n, const std::string& server, const std::string& database) const
{
    std::string object = dotted(n, n.parts.size());
    std::string db = server.empty() ? database : server + "." + database;
    if (!options_.resolveDatabase) fail("no database mapping is set for " + object, n.pos);
    std::optional<std::string> schema = options_.resolveDatabase(server, database);
    if (!schema) {
        const std::string why = options_.whyUnavailable ? options_.whyUnavailable(server, database) : std::string();
        fail(std::string(kDatabaseAbsent) + " (database " + db + " of " + object + " is not available" +
                 (why.empty() ? "" : ": " + why) + ")",
             n.pos);
    }
    return *schema;
}

// The first `count` parts of `n` name a table (the qualifier of a column or of `*`).
void Generator::qualifier(const ast::Name& n, std::size_t count, std::string& out)
{
    const std::vector<std::string>& p = n.parts;
    switch (count) {
    case 1:
        ident(out, p[0]);
        return;
    case 2:
        if (iequalsAscii(p[0], "INFORMATION_SCHEMA") && iequalsAscii(p[1], "COLUMNS")) {
            out += "INFORMATION_SCHEMA_COLUMNS";
            return;
        }
        if (!isOwner(p[0])) {
            // A schema named directly (an attached database, main, temp).
            ident(out, p[0]);
            out += ".";
        }
        ident(out, p[1]);
        return;
    default:
        ident(out, count == 3 ? schemaFor(n, "", p[0]) : schemaFor(n, p[0], p[1]));
        out += ".";
        ident(out, p[count - 1]);
        return;
    }
}

void Generator::tableName(const ast::Name& n, std::string& out)
{
    const std::vector<std::string>& p = n.parts;
    if (p.size() == 1 && !p[0].empty() && p[0][0] == '#') {
        out += tempSchema();
        ident(out, p[0]);
        return;
    }
    if (p.size() == 2 && (iequalsAscii(p[0], "sys") || (iequalsAscii(p[0], "INFORMATION_SCHEMA") && !iequalsAscii(p[1], "COLUMNS"))))
        fail(dotted(n, 2) + " is not supported", n.pos);
    qualifier(n, p.size(), out);
}

void Generator::columnRef(const ast::Name& n, std::string& out)
{
    std::size_t count = n.parts.size();
    if (count > 1) {
        qualifier(n, count - 1, out);
        out += ".";
    }
    ident(out, n.parts.back());
}

} // namespace db::sql
