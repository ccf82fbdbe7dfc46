#pragma once
#include <string>
#include <vector>

namespace db {

class Connection;

// One object of the schema, written in the source dialect (VARCHAR(n), DECIMAL(p,s), ...). Text
// columns get the collation that compares as the source database did.
struct SchemaObject {
    std::string name; // table, view, index or trigger name
    std::string ddl;
    bool native = false; // SQLite text, run as it stands
};

// The schema of each area, in the order they are applied (an area's tables before its views).
std::vector<SchemaObject> shellSchema();
std::vector<SchemaObject> mastersSchema();

// Creates every object of the schema that the database does not have yet; a database made by an
// earlier version gets the tables added since. Throws DbError.
void applySchema(Connection& connection);

} // namespace db
