#pragma once
// The shell's own part of the program as an area: the company header, users and rights, the
// report-use log, the common codes, the factory calendar and the month closing, with their demo
// data. It has no screens of its own; the main window is not opened by id.
#include "app/area.h"

namespace app {

const Area& shellArea();

std::vector<db::SchemaObject> shellSchema();
// The company header, the demo users and their rights on screens of several areas, and this
// year's factory calendar.
QStringList shellDemoData();

} // namespace app
