/*
 * Answers each setting from in-memory overrides first and the INI file second. The typed getters
 * share one lookup and differ in how they turn the stored text into a result and when they fall
 * back. Database attachments are gathered from the same two places, and those kept beside a
 * database file are then laid over them. Writes go to a file directly, so an override of the same
 * key still hides what was written.
 */
#include "platform/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

#include "platform/ini_file.h"

namespace platform {

namespace {
// QSettings turns a backslash in an INI key into a slash, so this group covers the "attach\..."
// keys of the [database] section.
const QString kAttachGroup = QStringLiteral("database/attach");

QMap<QString, QVariant>& overrides()
{
    // Built on the first call, so its use does not depend on the order of static initialisation.
    static QMap<QString, QVariant> map;
    return map;
}

// An empty result means unset, which differs from set to empty text: text() gives its fallback for
// the first and "" for the second.
std::optional<QVariant> lookup(const QString& key)
{
    const auto& o = overrides();
    // An invalid override ends the search as unset; it must not fall through, or the file's value
    // would show again.
    if (auto it = o.find(key); it != o.end())
        return it->isValid() ? std::optional<QVariant>(*it) : std::nullopt;
    const QSettings file(Settings::path(), QSettings::IniFormat);
    const QVariant v = file.value(key);
    return v.isValid() ? std::optional<QVariant>(v) : std::nullopt;
}
} // namespace

QString Settings::path()
{
    // A variable that is set but empty counts as not set.
    const QString env = qEnvironmentVariable("KNT_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/knt/knt.ini");
}

QVariant Settings::value(const QString& key, const QVariant& fallback) { return lookup(key).value_or(fallback); }

QString Settings::text(const QString& key, const QString& fallback)
{
    const auto v = lookup(key);
    return v ? v->toString() : fallback;
}

int Settings::integer(const QString& key, int fallback)
{
    // `ok` stays false when the key is unset, and toInt() clears it for text that is no number or
    // does not fit an int. So " 42 " gives 42, while "4x" and "" give the fallback.
    const auto v = lookup(key);
    bool ok = false;
    const int n = v ? v->toString().trimmed().toInt(&ok) : 0;
    return ok ? n : fallback;
}

bool Settings::flag(const QString& key, bool fallback)
{
    const auto v = lookup(key);
    if (!v)
        return fallback;
    const QString s = v->toString().trimmed().toLower();
    if (s == u"1" || s == u"true" || s == u"yes" || s == u"on")
        return true;
    if (s == u"0" || s == u"false" || s == u"no" || s == u"off")
        return false;
    // Set, but to neither kind of word (an empty value, say): treated like an unset key.
    return fallback;
}

QString Settings::systemDirectory()
{
    const QString key = QStringLiteral("system/directory");
    QString dir;
    // The override map is asked directly because text() cannot tell an override from a file value,
    // and the environment ranks between the two. An invalid override also skips the environment:
    // text() gives "" and the default below applies.
    if (overrides().contains(key))
        dir = text(key);
    else if (const QString env = qEnvironmentVariable("KNT_SYSTEM_DIR"); !env.isEmpty())
        dir = env;
    else
        dir = text(key);
    if (dir.isEmpty())
        dir = defaultSystemDirectory(geteuid() == 0, QFileInfo::exists(QStringLiteral("/etc/HSCONF_VIET.DAT")), QFileInfo(path()).absolutePath());
    // cleanPath() turns "/etc/" into "/etc" but leaves "/" as it is. The root is returned as "",
    // so that appending "/name" never doubles the separator.
    dir = QDir::cleanPath(dir);
    return dir == u"/" ? QString() : dir;
}

QString Settings::defaultSystemDirectory(bool superuserProcess, bool sharedConfiguration, const QString& settingsFolder)
{
    // /etc serves every user of the machine, and only root may write there: another user's
    // workstation is configured in the folder of their own settings, unless root has configured
    // the machine for everyone already.
    if (superuserProcess || sharedConfiguration || settingsFolder.isEmpty()) return QStringLiteral("/etc");
    return settingsFolder;
}

std::optional<QString> Settings::fileProblem()
{
    const QString file = path();
    const QFileInfo info(file);
    if (!info.exists()) return std::nullopt;
    // Folders and unreadable files are sorted out before QSettings is asked, so that each gets a
    // message of its own.
    if (info.isDir()) return QStringLiteral("the settings file %1 is a folder; no settings are read").arg(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("the settings file %1 cannot be read (%2); no settings are read").arg(file, in.errorString());
    const QByteArray text = in.readAll();
    const QSettings read(file, QSettings::IniFormat);
    if (read.status() != QSettings::NoError) return QStringLiteral("the settings file %1 is not in the INI form; its settings are not read").arg(file);
    bool section = false;
    // `number` counts every line from 1, blank ones included, to match an editor; `commented`
    // keeps the first offending line, 0 for none.
    int number = 0, commented = 0;
    for (const QByteArray& line : text.split('\n')) {
        ++number;
        const QString l = QString::fromUtf8(line).trimmed();
        if (l.startsWith(u'[')) section = true;
        const qsizetype eq = l.indexOf(u'=');
        if (!commented && eq > 0 && !l.startsWith(u'#') && !l.startsWith(u';') && carriesComment(l.mid(eq + 1))) commented = number;
    }
    // Reported ahead of a trailing comment, since without a section no line counts at all. A blank
    // file passes.
    if (!section && !text.trimmed().isEmpty())
        return QStringLiteral("the settings file %1 has no section ([system], [database], ...); its lines are not read").arg(file);
    if (commented)
        return QStringLiteral("the settings file %1, line %2: a comment after a value is read as part of the value (INI takes comments on "
                              "lines of their own only)")
            .arg(file)
            .arg(commented);
    return std::nullopt;
}

bool Settings::carriesComment(const QString& value)
{
    // Starts at 1 because the mark needs a space before it: "/a # x" matches at index 3, while
    // "a#b" and "#1" do not.
    for (qsizetype i = 1; i < value.size(); ++i)
        if ((value[i] == u'#' || value[i] == u';') && value[i - 1].isSpace()) return true;
    return false;
}

void Settings::warnOfFileProblem(const char* program)
{
    static bool told = false;
    if (told) return;
    // Set before the check, so a first call that finds no problem also uses up the one warning.
    told = true;
    if (const auto problem = fileProblem()) qWarning().noquote().nospace() << program << ": " << *problem;
}

QString Settings::superuser() { return text(QStringLiteral("system/superuser")); }

QString Settings::defaultReceivingWorker() { return text(QStringLiteral("work/defaultReceivingWorker")).trimmed(); }

QStringList Settings::attachedDatabaseNames()
{
    QSettings file(path(), QSettings::IniFormat);
    file.beginGroup(kAttachGroup);
    QStringList names = file.childKeys();
    file.endGroup();
    const QString prefix = kAttachGroup + u'/';
    // Overrides edit the list read from the file: a valid one adds its name if absent, an invalid
    // one removes it. Names are compared here with regard to case.
    for (auto it = overrides().cbegin(); it != overrides().cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString name = it.key().mid(prefix.size());
        if (it->isValid() && !names.contains(name))
            names << name;
        else if (!it->isValid())
            names.removeAll(name);
    }
    // Sorted after the merge, so names from overrides do not trail behind those from the file.
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString Settings::attachedDatabase(const QString& name)
{
    // Database names in SQL text are case-blind, so the lookup is too.
    for (const QString& known : attachedDatabaseNames())
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return text(kAttachGroup + u'/' + known);
    return {};
}

bool Settings::setAttachedDatabase(const QString& name, const QString& file)
{
    // The one line edited (QSettings would write the whole file anew, its comments and the order
    // of its lines lost): "[database]" then "attach\<name>=<file>", the key kAttachGroup reads.
    IniEdit edit(path().toStdString());
    edit.set("database", "attach\\" + name.toStdString(), file.toStdString());
    return edit.save();
}

std::vector<std::pair<QString, QString>> Settings::attachmentsOf(const QString& databaseFile)
{
    std::vector<std::pair<QString, QString>> out;
    // Replaces the file but keeps the position and spelling first met: "Sys" with /a, then "SYS"
    // with /b, leaves one entry, "Sys" with /b.
    auto put = [&out](const QString& name, const QString& file) {
        for (auto& [known, path] : out)
            if (known.compare(name, Qt::CaseInsensitive) == 0) {
                path = file;
                return;
            }
        out.emplace_back(name, file);
    };
    // The settings' attachments must go in first, because a later put() wins.
    for (const QString& n : attachedDatabaseNames()) put(n, attachedDatabase(n));
    if (databaseFile.isEmpty()) return out;
    QSettings beside(attachmentFileOf(databaseFile), QSettings::IniFormat);
    beside.beginGroup(kAttachGroup);
    // Read straight from the file beside the database, so overrides do not reach these values.
    for (const QString& n : beside.childKeys()) put(n, beside.value(n).toString());
    beside.endGroup();
    return out;
}

bool Settings::setAttachmentOf(const QString& databaseFile, const QString& name, const QString& file)
{
    IniEdit edit(attachmentFileOf(databaseFile).toStdString());
    edit.set("database", "attach\\" + name.toStdString(), file.toStdString());
    return edit.save();
}

void Settings::setOverride(const QString& key, const QVariant& value) { overrides().insert(key, value); }

void Settings::clearOverrides() { overrides().clear(); }

} // namespace platform
