#pragma once
// The procedure KNTQ0305 (the per-machine production detail): every roll made in a range of
// production days, machine by machine. Every value is bound but the two days, which are written
// in quoted (the server's plan must see them); an open condition is left out of the text.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct ProductionDetailQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Sixteen texts (empty = open): from and to production day ("YYYY/MM/DD", the roll's JOB_DATE),
// customer, machine, shift ("D"/"N"), the machine's department, scope ('1' styles other than
// "샘플", '2' "샘플"), fabric group, PO, sales team (by the style chain), buyer, buyer team (of the
// style), lot (from its beginning), structure, sub-structure (of the worksheet), yarn kind
// (contained in the worksheet's YARN_GUBUN). One row per roll on its order line (either stored
// date form of the line): machine name, the seven parts of the line's work-order caption
// (customer's short name, style, sample's file number, request's fabric, worksheet's fabric,
// combination number and name, which the procedure joins into the caption), day, roll number,
// lot, R.P.M, counter, cuts, weight, defect kilograms, worker's name, entered, corrector's name,
// corrected; ordered by machine name (a machine's rolls together), day, shift, roll number.
ProductionDetailQuery fnProductionDetailQuery(const QStringList& inputs);

// A point in time as the grid shows it: "YYYY/MM/DD HH:MM" of the stored "YYYY-MM-DD HH:MM:SS",
// empty when none.
QString fnStampMinutes(const QString& stamp);

void registerProductionDetailProcedures(db::Registry& registry);

} // namespace queries
