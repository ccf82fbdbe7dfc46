#pragma once
// Planner settings of a server changed for one read: set as the object is made, put back as they
// were as it goes, on every way out of the read (a read that throws too). Inside a transaction that failed the
// reset cannot run; the rollback then undoes the settings with the rest. SQLite has no such
// settings: nothing is run there.
#include <initializer_list>
#include <string>
#include <vector>

namespace db {

class Connection;

class ServerSettings {
public:
    // `name` and `value`: the server's own setting and a value of it, fixed texts of the code
    // ("work_mem", "64MB")
    struct Setting {
        const char* name;
        const char* value;
    };
    ServerSettings(Connection& c, const std::vector<Setting>& settings);
    ~ServerSettings();
    ServerSettings(const ServerSettings&) = delete;
    ServerSettings& operator=(const ServerSettings&) = delete;

private:
    Connection& c_;
    std::string reset_;
};

// Settings turned off for one read ("enable_hashjoin", "jit").
class ServerSettingsOff : public ServerSettings {
public:
    ServerSettingsOff(Connection& c, std::initializer_list<const char*> names);
};

} // namespace db
