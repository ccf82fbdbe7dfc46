#pragma once
#include <QString>
#include <QStringList>

#include "platform/ini_file.h"

namespace platform {

// The launcher's values (user, folders, work language, printers), kept in an INI file under the
// group [HSCONF_VIET]. The program only reads them; RegistryWriter is for the launcher tool.
class Registry {
public:
    // The file: $KNT_REGISTRY when set, else <config dir>/knt/HSCONF_VIET.ini.
    static QString defaultPath();
    // The thirteen value names the launcher writes, in the program's index order.
    static const QStringList& valueNames();

    explicit Registry(QString path = defaultPath());
    const QString& path() const { return path_; }

    // The value as a registry read gives it: the text before the first NUL, untrimmed, when the
    // value holds one; otherwise the whole value without leading and trailing blanks. A missing
    // file or value reads as "" and sets *existed to false.
    QString value(const QString& name, bool* existed = nullptr) const;

private:
    QString path_;
};

// The values are written when synced, to the file as it is then (IniEdit); a value already stored
// as it is leaves the file alone.
class RegistryWriter {
public:
    explicit RegistryWriter(const QString& path = Registry::defaultPath());
    void setValue(const QString& name, const QString& text);
    void remove(const QString& name);
    // Writes the file (creating its folder); false when it could not be written.
    bool sync();

private:
    IniEdit file_;
};

} // namespace platform
