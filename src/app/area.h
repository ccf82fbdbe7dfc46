#pragma once
// A business area as one module. Each area (masters, orders, yarn, ...) declares in one place, its
// area.cpp, what it brings to the program: its screens by id, its part of the schema, its server
// procedures and SQL functions, its demo data and the references its tables make to codes kept by
// other areas. The list of areas (areas/area_list.h) is the one place that names them all; the
// client, knt-admin and the test programs install that list before anything else runs.
#include <QStringList>
#include <functional>
#include <vector>

#include "app/language.h"
#include "app/screen_registry.h"
#include "db/schema.h"

namespace db {
class DbSession;
class Registry;
}

namespace app {

struct ReportCall; // app/printing/report_call.h

struct AreaScreen {
    const char* id;
    ScreenFactory factory;
};

// Rows of `table` name a code of `referenced`: `columns[i]` of the row holds the value of the
// code's key column `keys[i]`. A column may be a fixed SQL literal ("'23'") where the naming
// table holds codes of one group only; the reference then applies to the codes of that group.
// Every delete of a code checks them (data/code_references.h).
struct CodeReference {
    QString table;
    QStringList columns;
    QString referenced;
    QStringList keys;
    QString caption; // what holds the code, as the refusal names it ("호기")
    // Only the rows of `table` under this condition name the code (empty: every row); e.g. the
    // boxes of a sample name no worksheet, whatever their serial column holds.
    QString where = {};
};

// A document other rows name (a worksheet, a style, a sample, a receipt, ...): the table of its
// header, its key columns and, where a document is numbered by a serial under its leading keys,
// the serial column (the last key). Its delete is refused while a declared reference holds it, a
// new serial never takes a number any declaring table still names, and the consistency check
// lists rows naming a document that does not exist.
struct DocumentKind {
    QString table;
    QStringList keys;
    QString caption;       // as the refusal names it ("작업지시서")
    QString serial = {};   // the serial key column, or empty
};

// What a row of a table with a key is, as the refusal of a write that met a stored key names
// it (app/key_refusal.h), in both work languages: "박스의 당일 내부 스타일 전환" for the box's
// internal conversion of one day. `numbered`: the key is a document's number, which another save
// took (else the record is stored already). `columns`: the key it names where the table has
// several (empty: any key of the table).
struct KeyedRecord {
    QString table;
    TextPair name;
    bool numbered = false;
    QStringList columns = {};
};

// One finding of an area's check: what is wrong in a few words, the row it concerns (a box, a
// roll, an order line) and the values that disagree.
struct CheckFinding {
    QString kind;
    QString key;
    QString detail;
};

// A read-only check of an area's ledgers (knt-admin check): it appends its findings and gives
// false, with the reason in `error`, when it cannot run. A check that is only queries whose rows
// are its findings is made by app::fnQueryCheck (area_checks.h).
struct AreaCheck {
    const char* name;
    std::function<bool(db::DbSession& db, std::vector<CheckFinding>* findings, QString* error)> run;
    // A check whose work falls into `parts` parts that may run at once on connections of their
    // own: `runPart` runs part k (0 … parts - 1), and the parts' findings one after another, in
    // their order, are run's; a part that cannot run says what run would say.
    int parts = 1;
    std::function<bool(db::DbSession& db, int part, std::vector<CheckFinding>* findings, QString* error)> runPart = {};
    // What the check had nothing to compare with, where that is no fault (a receiving database the
    // mill never handed anything to): a short text each, said beside the findings so that a run
    // that compared nothing does not read as a clean one. Asked after the check ran, on its
    // connection; false with `error` when it cannot tell, as a check that cannot run.
    std::function<bool(db::DbSession& db, QStringList* notes, QString* error)> notes = {};
    // How heavy each of its runs is at a mill's volume (the whole check, or one part where several
    // connections share its parts), against the other checks': on several connections the heaviest
    // start first, so that a long check that comes late among the areas does not begin when the
    // rest are nearly done and then run on alone. About the seconds one run takes at the volume
    // year on the backend where it is slower, 0 for a light one; the findings and the error do not
    // depend on it.
    int weight = 0;
};

struct Area {
    const char* name;
    // Raised with every change to `schema` (a database records the version it was made with).
    int schemaVersion = 1;
    std::vector<AreaScreen> screens;
    // The reports its screens open, one entry per button (app/printing/report_call.h).
    std::vector<ReportCall> (*reportCalls)() = nullptr;
    std::vector<db::SchemaObject> (*schema)() = nullptr;
    // The rewrites of stored rows that came with a version of `schema` (db::SchemaRewrite).
    std::vector<db::SchemaRewrite> (*schemaRewrites)() = nullptr;
    void (*procedures)(db::Registry&) = nullptr;
    // The demo data, as statements in the screens' dialect, run in order after the areas before it.
    QStringList (*demoData)() = nullptr;
    // Demo data that only the area's own writers can make from what the statements left (each
    // writer its own transaction); run once every area's statements are committed.
    bool (*demoWriters)(db::DbSession& session, QString* error) = nullptr;
    // Rows every database holds (codes other areas rely on), as statements that write a row only
    // where it is missing; run when a database is made or upgraded, and before the demo data.
    QStringList (*baseRows)() = nullptr;
    // The references the area's own tables make to codes (its own or other areas').
    std::vector<CodeReference> (*references)() = nullptr;
    // The checks of its ledgers, read-only, that knt-admin check runs.
    std::vector<AreaCheck> (*checks)() = nullptr;
    // The documents whose header table the area owns.
    std::vector<DocumentKind> (*documents)() = nullptr;
    // What the rows of its tables with a key are, for the refusal of a write that met a stored
    // key: one entry for every such table of `schema`.
    std::vector<KeyedRecord> (*keyedRecords)() = nullptr;
};

// Makes the areas the program's: registers their screens and procedures and declares their
// schema parts, in the order given. Called once, before any database opens.
void fnAreasInstall(const std::vector<const Area*>& areas);
// The installed areas, in order.
const std::vector<const Area*>& fnAreas();
// Every installed area's keyed records, in the areas' order.
const std::vector<KeyedRecord>& fnKeyedRecords();

} // namespace app
