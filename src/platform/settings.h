#pragma once
#include <optional>
#include <QString>

#include <utility>
#include <vector>
#include <QStringList>
#include <QVariant>

namespace platform {

// The system's own settings (not the launcher's values): an INI file at $KNT_SETTINGS, else
// <config dir>/knt/knt.ini. Each read goes to the file, so an edit takes effect without a restart.
// Tests replace single values in memory; an override wins over the environment and the file.
class Settings {
public:
    static QString path();

    // The value of `key` ("group/name"), or `fallback` when it is not set.
    static QVariant value(const QString& key, const QVariant& fallback = {});
    static QString text(const QString& key, const QString& fallback = {});
    static int integer(const QString& key, int fallback = 0);
    static bool flag(const QString& key, bool fallback = false);

    // Stands in for the Windows system directory, where the configuration file lies:
    // system/directory, overridden by $KNT_SYSTEM_DIR, else defaultSystemDirectory(); no trailing
    // separator.
    static QString systemDirectory();
    // "/etc" for root, or where root has put the configuration file (HSCONF_VIET.DAT) there;
    // for any other user the folder of their own settings file (~/.config/knt).
    static QString defaultSystemDirectory(bool superuserProcess, bool sharedConfiguration, const QString& settingsFolder);
    // What is wrong with the settings file (path()) where it is there but cannot be read as one: a
    // folder, unreadable, not in the INI form, or text without any section, so that every value
    // (the attachments among them) would be missing without a word; nothing when it is sound or
    // absent (no settings is a setting too).
    static std::optional<QString> fileProblem();
    // Whether a value read from the file carries a comment after it ("sys   # where ..."): INI has
    // comments on lines of their own only, so the comment is read as part of the value.
    static bool carriesComment(const QString& value);
    // Says fileProblem() once per program on standard error (the program's log), naming the file.
    static void warnOfFileProblem(const char* program);
    // The superuser's code (system/superuser); "" when none is set.
    static QString superuser();
    // The user code a new yarn receipt names as its receiving worker (work/defaultReceivingWorker);
    // "" when none is set.
    static QString defaultReceivingWorker();
    // Linked database names (database/attach/<name>, in the file "[database]" then
    // "attach\<name>=<path>") and the file each one maps to; the name
    // is matched without regard to case.
    static QStringList attachedDatabaseNames();
    static QString attachedDatabase(const QString& name);
    // Attaches `file` under `name` in the file (a tool that made the database says where it is);
    // the file's other lines stay as they are. False when the file cannot be written.
    static bool setAttachedDatabase(const QString& name, const QString& file);
    // The attachments of one database file: the settings' above and those kept beside the file
    // in "<file>.attach.ini" (the same "[database]" then "attach\<name>=<path>"), which belong
    // to that file alone (a stand-in made for it) and win over the settings' of the same name;
    // in the order names are first met. An empty `databaseFile` (a server's) has the settings' only.
    static std::vector<std::pair<QString, QString>> attachmentsOf(const QString& databaseFile);
    static QString attachmentFileOf(const QString& databaseFile) { return databaseFile + QStringLiteral(".attach.ini"); }
    // Keeps `file` beside `databaseFile` under `name`; its other lines stay. False when it cannot
    // be written.
    static bool setAttachmentOf(const QString& databaseFile, const QString& name, const QString& file);

    // An invalid QVariant as override makes the key read as unset.
    static void setOverride(const QString& key, const QVariant& value);
    static void clearOverrides();
};

} // namespace platform
