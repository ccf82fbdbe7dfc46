#pragma once
// The program's own modules: parts built as shared objects of their own because they bring large
// libraries (the charts, the network), opened at their first use so that a start loads neither.
// They lie beside the program, or in the build's folder of programs (the tests run elsewhere).
#include <QString>

namespace platform {

// The function `name` of module `file` (e.g. "libknt_graph.so"), the module opened at the first
// call and kept open; null, with why in `failure`, when it cannot be opened or lacks the name.
void* moduleFunction(const char* file, const char* name, QString* failure);

} // namespace platform
