#pragma once
// The deposits' ledger checks, run with the finance area's (knt-admin check DB finance).
#include <vector>

#include "app/area.h"

namespace finance {

std::vector<app::AreaCheck> fnDepositChecks();

} // namespace finance
