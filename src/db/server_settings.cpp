#include "db/server_settings.h"

#include "db/connection.h"

namespace db {

ServerSettingsOff::ServerSettingsOff(Connection& c, std::initializer_list<const char*> names) : c_(c)
{
    if (!c_.isServer()) return;
    std::string set;
    for (const char* name : names) {
        set += std::string(set.empty() ? "" : "; ") + "SET " + name + " = off";
        reset_ += std::string(reset_.empty() ? "" : "; ") + "RESET " + name;
    }
    c_.execNative(set);
}

ServerSettingsOff::~ServerSettingsOff()
{
    if (reset_.empty()) return;
    try {
        c_.execNative(reset_);
    } catch (const std::exception&) {
        // a connection that cannot take a RESET cannot run anything more either, and a failed
        // transaction undoes the settings as it rolls back
    }
}

} // namespace db
