// knt-launch: stands in for the launcher. It writes the user's values that the program reads
// (user code and name, application folder, report web location, work language) and starts the
// program with a non-empty command line.
//
//   knt-launch --user CODE [--name NAME] [--apploc DIR] [--httploc URL] [--lang 0|1] [--program PATH]
//
// It is written without Qt: every start of the program goes through it, and loading Qt's core
// libraries only to write five values took some 4 ms of each start.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ini_file.h"

namespace {

const char* const kUsage =
    "Usage: knt-launch [options]\n"
    "Writes the launcher's values and starts knt.\n"
    "\n"
    "Options:\n"
    "  -h, --help        Displays help on commandline options.\n"
    "  --user <CODE>     User code.\n"
    "  --name <NAME>     User name.\n"
    "  --apploc <DIR>    Application folder (background picture, reports).\n"
    "  --httploc <URL>   Web location of the report files.\n"
    "  --lang <FLAG>     Work language: 1 Vietnamese, else Korean.\n"
    "  --program <PATH>  The program to start (default: knt beside this tool).\n";

const char* const kOptions[] = {"user", "name", "apploc", "httploc", "lang", "program"};

// "--name value" and "--name=value"; false (with the message written) for an unknown option or
// one without its value.
bool parse(int argc, char** argv, std::map<std::string, std::string>& values)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-?") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (arg.rfind("--", 0) != 0) continue; // a plain argument is not asked for: ignored
        std::string name = arg.substr(2), value;
        const size_t eq = name.find('=');
        const bool joined = eq != std::string::npos; // --name=value
        if (joined) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        bool known = false;
        for (const char* option : kOptions) known = known || name == option;
        if (!known) {
            std::cerr << "knt-launch: Unknown option '" << name << "'.\n";
            return false;
        }
        if (!joined) {
            if (i + 1 >= argc) {
                std::cerr << "knt-launch: Missing value after '" << arg << "'.\n";
                return false;
            }
            value = argv[++i];
        }
        values[name] = value;
    }
    return true;
}

std::string folderOfThisProgram()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    const std::string path(self, size_t(n));
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool isExecutableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> values{{"lang", "0"}};
    if (!parse(argc, argv, values)) return 1;
    if (!values.count("user")) {
        std::cerr << "knt-launch: --user is required\n";
        return 2;
    }
    auto value = [&](const char* name) { return values.count(name) ? values[name] : std::string(); };

    const std::string file = platform::registryDefaultPath();
    platform::IniEdit registry(file);
    const std::string group = platform::kRegistryGroup;
    registry.set(group, "REG_USERID", value("user"));
    registry.set(group, "REG_USERNAME", value("name"));
    registry.set(group, "REG_APPLOC", values.count("apploc") ? platform::absoluteCleanPath(value("apploc")) : std::string());
    registry.set(group, "REG_HTTPLOC", value("httploc"));
    registry.set(group, "REG_WORK_GUBN", value("lang"));
    if (!registry.save()) {
        std::cerr << "knt-launch: cannot write " << file << "\n";
        return 1;
    }

    const std::string target = values.count("program") ? value("program") : folderOfThisProgram() + "/knt";
    if (!isExecutableFile(target)) {
        std::cerr << "knt-launch: cannot run " << target << "\n";
        return 1;
    }
    // The program only asks for a command line that is not empty; the launcher's mark will do.
    std::string mark = "/LAUNCHED";
    std::vector<char*> args{const_cast<char*>(target.c_str()), mark.data(), nullptr};
    ::execv(target.c_str(), args.data());
    std::cerr << "knt-launch: cannot run " << target << "\n";
    return 1;
}
