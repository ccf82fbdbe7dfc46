#pragma once
// The launcher's INI file, read and written without Qt: knt-launch writes its values and starts
// the program, and loading Qt for that alone cost every start some 4 ms. The file is the one the
// program reads with QSettings (Registry), so values are written as QSettings reads them back.
// Standard C++ and POSIX only: knt-launch links this and nothing of Qt.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The text after "key=" that QSettings reads back as exactly `utf8`: plain where that is safe,
// else quoted; backslashes, quotes and control characters escaped; other characters as they are.
std::string iniValueText(const std::string& utf8);

// `path` made absolute against the working folder and cleaned of ".", ".." and repeated or
// trailing separators (as QDir::absolutePath gives it). An empty path is the working folder.
std::string absoluteCleanPath(const std::string& path);

// The group of the launcher's values in its file.
inline constexpr const char* kRegistryGroup = "HSCONF_VIET";

// The launcher's file: $KNT_REGISTRY when set, else <config dir>/knt/HSCONF_VIET.ini, the config
// dir being $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
std::string registryDefaultPath();

// Edits of some values of an INI file, applied when saved. Lines the edits do not touch (other
// groups, other keys, comments) stay as they are.
class IniEdit {
public:
    explicit IniEdit(std::string path) : path_(std::move(path)) {}

    void set(const std::string& group, const std::string& key, const std::string& utf8Value);
    void remove(const std::string& group, const std::string& key);

    // Applies the edits to the file as it is now, under a lock on its folder (made when missing),
    // so that two launchers at once each keep the other's values. The file is rewritten only when
    // a line changes: a new copy, flushed to the disk, renamed over it (an unchanged file keeps
    // its inode and time). False when it cannot be read or written; the file is then as it was.
    bool save();

private:
    struct Edit {
        std::string group, key;
        std::optional<std::string> value; // none: removed
    };
    std::string path_;
    std::vector<Edit> edits_;
};

} // namespace platform
