#pragma once
// Production and defects per customer, style and production day (KNTQ0502): the procedure of the
// same name and the rows the screen makes of its result (subtotal per run of one customer, grand
// total).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace fabric {

// The procedure KNTQ0502 over the screen's 13 values: period from and to, customer, PO, fabric
// group, structure, sub-structure, yarn kind, needle count (0 any), scope ('1' regular work,
// '2' samples, '' both), sales team, buyer, division; an empty value leaves its condition open.
// One row per customer, style and production day of the rolls knitted in the period (15 columns,
// docs/areas/fabric.md).
void registerDefectDaily(db::Registry& registry);

// One grid row made of the result: its 15 cell texts and its kind.
struct DailyGridRow {
    enum Kind { Data, Subtotal, Total } kind = Data;
    QStringList cells; // grid columns 1 to 15
};

// The result rows (15 texts each, in the procedure's order) with a subtotal row after every run
// of one customer text (compared exactly) and the grand total last; the rates of both are the
// summed defects over the summed production times 100, empty where the production is 0. A
// summed value that is no number is left out of the sums and named in `problems`.
std::vector<DailyGridRow> fnDailyGridRows(const std::vector<QStringList>& result, QStringList* problems = nullptr);

} // namespace fabric
