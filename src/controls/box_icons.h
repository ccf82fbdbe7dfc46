#pragma once
#include <QIcon>

// The small pictures on the buttons inside the boxes, drawn in code so the library needs no
// resource files.
namespace controls {

QIcon findButtonIcon();
QIcon calendarButtonIcon();

} // namespace controls
