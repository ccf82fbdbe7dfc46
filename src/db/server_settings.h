#pragma once
// Planner settings of a server turned off for one read: set as the object is made, reset as it
// goes, on every way out of the read (a read that throws too). Inside a transaction that failed the
// reset cannot run; the rollback then undoes the settings with the rest. SQLite has no such
// settings: nothing is run there.
#include <initializer_list>
#include <string>

namespace db {

class Connection;

class ServerSettingsOff {
public:
    // `names`: the server's own setting names, fixed texts of the code ("enable_hashjoin", "jit")
    ServerSettingsOff(Connection& c, std::initializer_list<const char*> names);
    ~ServerSettingsOff();
    ServerSettingsOff(const ServerSettingsOff&) = delete;
    ServerSettingsOff& operator=(const ServerSettingsOff&) = delete;

private:
    Connection& c_;
    std::string reset_;
};

} // namespace db
