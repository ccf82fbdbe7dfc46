#include "db/server_settings.h"

#include "db/connection.h"

namespace db {

namespace {

std::vector<ServerSettings::Setting> turnedOff(std::initializer_list<const char*> names)
{
    std::vector<ServerSettings::Setting> out;
    for (const char* name : names) out.push_back({name, "off"});
    return out;
}

} // namespace

ServerSettings::ServerSettings(Connection& c, const std::vector<Setting>& settings) : c_(c)
{
    if (!c_.isServer()) return;
    std::string set;
    for (const Setting& s : settings) {
        set += std::string(set.empty() ? "" : "; ") + "SET " + s.name + " = '" + s.value + "'";
        reset_ += std::string(reset_.empty() ? "" : "; ") + "RESET " + s.name;
    }
    c_.execNative(set);
}

ServerSettings::~ServerSettings()
{
    if (reset_.empty()) return;
    try {
        c_.execNative(reset_);
    } catch (const std::exception&) {
        // a connection that cannot take a RESET cannot run anything more either, and a failed
        // transaction undoes the settings as it rolls back
    }
}

ServerSettingsOff::ServerSettingsOff(Connection& c, std::initializer_list<const char*> names) : ServerSettings(c, turnedOff(names)) {}

} // namespace db
