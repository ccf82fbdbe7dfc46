// Feeds arbitrary text to the translator; what translates runs on an in-memory database with
// the knt_* functions, inside a transaction that is rolled back.
#include <cstdint>
#include <string>

#include <sqlite3.h>

#include "db/sql/sqlite_functions.h"
#include "db/sql/translator.h"

namespace {

// Translates each input and runs the resulting steps against one SQLite database that lives as
// long as the process. Text the translator refuses ends the run early. Otherwise a savepoint
// undoes the changes, so inputs meet the same tables, and this counter, refilled per input, limits
// the work of all its statements together.
int progressBudget = 0;

sqlite3* database()
{
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        db::sql::installSqlFunctions(d);
        for (const char* ddl : {"CREATE TABLE T (A VARCHAR(10), B INT, C DECIMAL(10,2), D DATETIME, K VARCHAR(4))",
                                "CREATE TABLE U (K VARCHAR(4), KG DECIMAL(10,2), NOTE NVARCHAR(20))",
                                "INSERT INTO T VALUES ('a', 1, 2.5, '2026-12-05 10:00:00.000', 'k1'), (NULL, -3, 0, '2026/01/31', 'K1 ')",
                                "INSERT INTO U VALUES ('k1', 9, N'한글'), ('k2', NULL, '')"}) {
            // The tables are made through the translator too, and before the progress handler is
            // set, so the budget of 0 cannot cut them short.
            for (const db::sql::Step& s : db::sql::translate(ddl).steps) sqlite3_exec(d, s.sql.c_str(), nullptr, nullptr, nullptr);
        }
        // A statement that loops (a recursive WITH, a huge cross join) is cut short.
        sqlite3_progress_handler(d, 1000, [](void* budget) { return --*static_cast<int*>(budget) < 0 ? 1 : 0; }, &progressBudget);
        return d;
    }();
    return db;
}

// Runs both branches of a conditional step, whatever its own statement returned, and reads at most
// 100 rows per statement.
void run(sqlite3* db, const std::vector<db::sql::Step>& steps)
{
    for (const db::sql::Step& s : steps) {
        if (!s.sql.empty()) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                for (int rows = 0; rows < 100 && sqlite3_step(st) == SQLITE_ROW; ++rows) {}
            sqlite3_finalize(st);
        }
        run(db, s.thenSteps);
        run(db, s.elseSteps);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    db::sql::Options options;
    options.resolveDatabase = [](const std::string&, const std::string& d) -> std::optional<std::string> {
        // The name's length decides, so inputs can reach both outcomes: "AB" resolves to main,
        // "ABC" to nothing.
        if (d.size() % 2) return std::nullopt;
        return "main";
    };
    options.isTableFunction = [](const std::string& n) { return n.rfind("FN_", 0) == 0; };
    db::sql::Batch batch;
    try {
        batch = db::sql::translate(std::string(reinterpret_cast<const char*>(data), size), options);
    } catch (const db::sql::TranslateError&) {
        return 0;
    }
    sqlite3* db = database();
    // About 200 callbacks of 1000 SQLite instructions each.
    progressBudget = 200;
    sqlite3_exec(db, "SAVEPOINT fuzz", nullptr, nullptr, nullptr);
    run(db, batch.steps);
    // ROLLBACK TO leaves the savepoint open, so RELEASE has to follow.
    sqlite3_exec(db, "ROLLBACK TO fuzz; RELEASE fuzz", nullptr, nullptr, nullptr);
    return 0;
}
