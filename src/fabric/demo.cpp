#include "fabric/area.h"

namespace fabric {

bool fnFabricDemo(db::DbSession&, QString*) { return true; }

} // namespace fabric
