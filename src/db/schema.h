#pragma once
// The schema as the program declares it, and bringing a database up to it.
//
// Each owner of tables (the shell, the shared data services, every business area) declares one
// part: its objects in the source dialect and a version number it raises with every change. The
// database records the version of each part (KNT_SCHEMA_VERSION). An upgrade compares the database
// with the declared schema built afresh in memory and adds, in one transaction, the tables,
// columns, indexes, views and triggers it lacks; views, indexes and triggers whose text changed are
// made again. A table whose key, or a column's type, changed, or that lacks a carried column, is
// rebuilt: made anew under its declared text and its rows copied over (a renamed column from its
// carried expression, a retyped one converted); a row the new layout refuses fails the upgrade. A
// part's rewrites of its rows (SchemaRewrite) run in the same transaction once the objects are
// made. A PostgreSQL database is read through the server's catalogue and gets the same declared
// objects through the translator, and the server functions of the registry it lacks.
#include <string>
#include <utility>
#include <vector>

namespace db {

class Connection;

// One object of the schema, written in the source dialect (VARCHAR(n), DECIMAL(p,s), ...). Text
// columns get the collation that compares as the source database did.
struct SchemaObject {
    std::string name; // table, view, index or trigger name
    std::string ddl;
    bool native = false; // SQLite text, run as it stands
    // The object's definition on PostgreSQL, in the server's own text, where the source text cannot
    // be translated (a native object; a trigger's function and the trigger).
    std::string postgres;
    // An index with no source text (`ddl` empty) exists on the server alone, made from `postgres`:
    // one whose expression calls functions that only the server's database holds. SQLite files
    // never get it, so that a connection without the program's functions (the floor's system)
    // still writes the table.
    bool serverOnly() const { return ddl.empty(); }
    // A table's columns that an earlier layout held under another name or type: the new column and
    // the expression over the old table's columns that fills it when the table is rebuilt ("SERL"
    // from "SC_SERL", "JOB_GUBUN" from "'S'").
    std::vector<std::pair<std::string, std::string>> carried;
    // An object of SQLite files alone (native text): what a server does its own way needs nothing
    // kept beside its tables there (a sum the server's parallel reads make fast enough itself).
    bool sqliteOnly = false;
};

// A change to the rows that a new version of a part brings along (a value written another way
// from now on): statements in the screens' dialect that the upgrade runs once, after the objects
// are made, in a database whose recorded version of the part is below `version`. A new database
// has no rows to change and does not run them.
struct SchemaRewrite {
    int version = 1;
    std::vector<std::string> statements;
    // Statements of SQLite's own text, run on SQLite files only: the rows of a table that only
    // SQLite files hold (SchemaObject::sqliteOnly).
    bool sqliteOnly = false;
    // Statements of the server's own text, run on a server only: the rows a server came to keep
    // later than SQLite files did.
    bool serverOnly = false;
};

struct SchemaPart {
    std::string name; // the owner: "shell", "masters", ...
    int version = 1;
    std::vector<SchemaObject> objects; // in the order they are made (tables before their views)
    std::vector<SchemaRewrite> rewrites = {};
};

// The declared schema; set once by the program before any database opens.
void setSchemaParts(std::vector<SchemaPart> parts);
const std::vector<SchemaPart>& schemaParts();

struct SchemaState {
    enum Kind {
        Current, // nothing to do
        Older,   // made by an earlier version: the upgrade adds what is missing
        Newer,   // made by a later version of the program: refused
        Empty,   // no schema at all (a new or zero-byte file)
        Foreign, // tables, none of them this program's: another program's database, refused
    } kind = Current;
    std::string detail; // what is newer or missing, for the message
};

// Reads the database only; takes no lock beyond a read.
SchemaState checkSchema(Connection& connection);

// Creates the whole schema in an empty database or upgrades an older one, in one transaction.
// Throws DbError for a newer or a foreign database or when a step fails (nothing is changed then).
// `besideOtherTables` takes a database holding only tables of its own as empty: a test fixture's
// that made its stand-ins before the schema.
void applySchema(Connection& connection, bool besideOtherTables = false);

// At start-up: an empty, a foreign and a newer database are refused (DbError with the reason); an older
// one is upgraded; a current one is left alone, without taking the write lock. An upgrade records
// a digest of the declared schema in the database; while it and the recorded versions match, the
// start-up takes the database as current without building the declared schema to compare
// (checkSchema and applySchema always compare, and so does openSchema without `trustDigest`).
void openSchema(Connection& connection, bool trustDigest = true);

// The digest an upgrade records of the declared schema in a database of either backend.
std::string schemaDigest(bool server);
// True when the database records the digest and the part versions of the declared schema, as an
// upgrade by this program leaves it; reads two small things, compares nothing else.
bool schemaRecorded(Connection& connection);

// Throws DbError with the reason for a state no command may work on: an empty, a foreign or a
// newer database. Nothing is written.
void refuseUnusable(const SchemaState& state);

} // namespace db
