#pragma once
// Translation of the SQL dialect that the screens write (the source database's) into SQLite or
// PostgreSQL.
//
// Text is tokenized and parsed into a tree, and SQLite text is generated from the tree; a
// construct the translator does not know fails the whole batch with an error that names it, so
// nothing ever runs half-translated.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace db::sql {

struct TranslateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An argument of EXEC or of a table-valued function: a constant when the text gave one
// (the usual case), otherwise a SQLite expression that the runner evaluates with SELECT.
struct CallArg {
    std::optional<Value> constant;
    std::string sqliteExpr;
};

struct Step {
    enum class Kind {
        Statement,      // `sql` is one SQLite statement; it may return rows
        Exec,           // call procedure `name` with `args`; may return result sets
        If,             // run `sql` (a SELECT of one value); true -> thenSteps else elseSteps
        TableFunction,  // call table function `name` with `args`, rows into TEMP table `tempTable`
    };
    Kind kind = Kind::Statement;
    std::string sql;
    std::string name;              // upper case, without owner prefix
    std::vector<CallArg> args;
    std::string tempTable;
    std::vector<Step> thenSteps;
    std::vector<Step> elseSteps;
    // Statement: the names of its result columns as the source wrote them, where the target
    // database would name them otherwise (PostgreSQL folds names to lower case); empty when the
    // target's own names stand.
    std::vector<std::string> columns;
};

// A translated batch: its steps run in order on one connection.
struct Batch {
    std::vector<Step> steps;
    int parameters = 0;  // `?` placeholders, bound in the order of the text
    bool writes = false; // a statement writes a table of the database (not a #temp one)
};

enum class Dialect { Sqlite, Postgres };

struct Options {
    Dialect dialect = Dialect::Sqlite;
    // Maps the database part (and server part, empty when absent) of a three- or four-part name
    // to the schema name of an attached database; nullopt is an error naming the object.
    std::function<std::optional<std::string>(const std::string& server, const std::string& database)> resolveDatabase;
    // Why a database that resolveDatabase does not map is out of reach (an attachment whose file is
    // missing, say), for the error; empty when it is simply unknown.
    std::function<std::string(const std::string& server, const std::string& database)> whyUnavailable;
    // True when `name` (upper case) is a registered table-valued function.
    std::function<bool(const std::string& name)> isTableFunction;
    // The batch is one query whose rows a writer compares before it writes them (PostgreSQL only):
    // its steps read them locked for the transaction. A query the server can lock as it stands
    // (one member, no DISTINCT, grouping or aggregate of its own) is that query with FOR UPDATE OF
    // its tables read whole; any other is first a statement locking the rows its FROM and WHERE
    // reach, then the query as it is. The query's rows are the last step's.
    bool rowLocks = false;
};

// Translates one batch; throws TranslateError.
Batch translate(std::string_view text, const Options& options = {});

// Translations cached by statement text, at most `capacity` texts and `byteBudget` bytes of
// source and translated text; a batch larger than the budget alone (a long generated save) is
// translated every time. Not thread-safe: everything runs on the UI thread.
class TranslationCache {
public:
    explicit TranslationCache(Options options = {}, std::size_t capacity = 4096, std::size_t byteBudget = 32u << 20);
    // Throws TranslateError (failures are not cached).
    std::shared_ptr<const Batch> get(std::string_view text);
    void clear();

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace db::sql
