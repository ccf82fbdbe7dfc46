#pragma once
// The codes the master tables name: declared here, checked by every delete of a code.
#include <vector>

#include "data/code_references.h"

namespace masters {

// The references the masters' own tables make: machines to their department and fabric group,
// the levels of the fabric classification to the level above, targets to their fabric class,
// blocks to their warehouse, the box stock to its block and yarn, the machines held to their
// fabric group, yarn grades and loss price kinds to their common codes.
std::vector<data::CodeReference> fnMasterReferences();

} // namespace masters
