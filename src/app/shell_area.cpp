#include "app/shell_area.h"

namespace app {

const Area& shellArea()
{
    static const Area area{.name = "shell", .schemaVersion = 5, .schema = shellSchema, .demoData = shellDemoData};
    return area;
}

} // namespace app
