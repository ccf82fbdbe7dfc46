#pragma once
// The names the knitting data status hands over to the production requirement log (display names
// only) resolved into the codes its query reads, as Enter in each box
// would, without a finder: the customer by its exact short name, the style among that customer's
// styles, the structure by its name under the fabric group and the sub-structure by its name under
// both. A name not found, or an empty one, gives an empty code.
#include <QString>

namespace db {
class DbSession;
}

namespace queries {

struct LogNames {
    QString customer, style, groupCode, structure, subStructure;
};
struct LogCodes {
    QString customer, po, structure, subStructure;
};

LogCodes fnLogCodesOfNames(db::DbSession& db, const LogNames& names);

} // namespace queries
