#pragma once
// The cross tables of the consultation orders: counts and quantities of the orders open on a date,
// one pair of columns per needle count or per structure, read from one plain grouped query and
// turned into columns here, so no value of the data ever becomes part of a statement's text.
#include <vector>

#include <QString>
#include <QStringList>

#include "preorders/consult_query.h"

namespace db {
class DbSession;
}

namespace preorders {

enum class PivotKind {
    ItemByStructure,   // one fabric group: a row per customer, a pair per structure
    ItemByNeedle,      // a row per fabric group and customer, a pair per needle count
    StructureByNeedle, // a row per fabric group, structure and customer, a pair per needle count
};

// The grouped query of a cross table: the row keys, the row labels, the column key and name, the
// count and the quantity, ordered by the row keys and the column key.
QString fnPivotSql(PivotKind kind, const ConsultConditions& c);

// One row of the grouped query.
struct PivotInput {
    QStringList rowKey;
    QStringList labels;
    QString columnKey;  // "" for an unknown needle count or structure
    QString columnName; // the structure's name; the needle count itself for needle counts
    double count = 0;
    double quantity = 0;
};

struct PivotColumn {
    QString key;     // "" the unknown column
    QString caption; // "1. 미정", "2. 18", "3. 스무스"
};

struct PivotRow {
    QStringList labels;
    std::vector<double> counts, quantities; // one per column
    double totalCount = 0, totalQuantity = 0;
};

struct PivotTable {
    std::vector<PivotColumn> columns;
    std::vector<PivotRow> rows; // in the order of the query
    PivotRow total;             // the sums of every column over the rows
};

// The needle counts that read as no number or as 0 are one column "미정", the first; the other
// columns follow by their key (needle counts as numbers, structure codes as text). A key read under
// two names keeps the first name that is not empty.
PivotTable fnPivot(const std::vector<PivotInput>& input, bool needleColumns);

// Runs the grouped query of `kind` on `db` and pivots it; false with the database's text in
// `error` when the query cannot run.
bool fnReadPivot(db::DbSession& db, PivotKind kind, const ConsultConditions& c, PivotTable& out, QString* error);

// The number of label columns before the pairs: 1 for items by structure, else 2.
int fnPivotLabelCount(PivotKind kind);

} // namespace preorders
