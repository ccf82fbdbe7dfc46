#include "db/server_settings.h"

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/result_set.h"
#include "db/sql/identifiers.h"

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
    if (!c_.isServer() || settings.empty()) return;
    // each setting is put back as it was read, not RESET: a RESET goes to the server's default and
    // would drop what the session itself set when it connected (plan_cache_mode)
    // read and set in one round trip (a settlement run sets its plan choice for each call): the
    // settings are read in a materialized row first, so each is read before it is set
    std::string read, set;
    for (const Setting& s : settings) {
        read += std::string(read.empty() ? "" : ", ") + "current_setting('" + s.name + "') AS w" + std::to_string(&s - settings.data());
        set += std::string(", set_config('") + s.name + "', '" + s.value + "', false)";
    }
    std::vector<ResultSet> was;
    c_.server()->query("WITH was AS MATERIALIZED (SELECT " + read + ") SELECT was.*" + set + " FROM was", &was);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        reset_ += std::string(reset_.empty() ? "" : "; ") + "SET " + settings[i].name + " = ";
        sql::appendStringLiteral(reset_, was.at(0).text(0, int(i)).toStdString());
    }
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
