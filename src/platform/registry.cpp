/*
 * Reads the launcher's values through QSettings and writes them through IniEdit, both under the
 * same group of one INI file. Reads go to the file at each call, while writes are collected by
 * RegistryWriter and reach the file only at sync.
 */
#include "platform/registry.h"

#include <QSettings>

namespace platform {

namespace {
const QString kGroup = QString::fromLatin1(kRegistryGroup);

QString key(const QString& name) { return kGroup + u'/' + name; }

// Strips plain spaces only; tabs and line ends stay, unlike with QString::trimmed.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString Registry::defaultPath()
{
    return QString::fromStdString(registryDefaultPath());
}

const QStringList& Registry::valueNames()
{
    static const QStringList names{
        QStringLiteral("REG_USERID"),        QStringLiteral("REG_USERNAME"),
        QStringLiteral("REG_USERSET"),       QStringLiteral("REG_APPLOC"),
        QStringLiteral("REG_HTTPLOC"),       QStringLiteral("REG_HOMEPAGE"),
        QStringLiteral("REG_WORK_GUBN"),     QStringLiteral("REG_PRTSETDEVICEA"),
        QStringLiteral("REG_PRTSETDEVICEB"), QStringLiteral("REG_PRTSETDRIVERA"),
        QStringLiteral("REG_PRTSETDRIVERB"), QStringLiteral("REG_PRTSETPORTA"),
        QStringLiteral("REG_PRTSETPORTB"),
    };
    return names;
}

Registry::Registry(QString path) : path_(std::move(path)) {}

QString Registry::value(const QString& name, bool* existed) const
{
    // A fresh reader each time: the launcher may rewrite the file while the program runs.
    const QSettings file(path_, QSettings::IniFormat);
    const QVariant v = file.value(key(name));
    // Tells a missing value from one stored empty, since both return an empty string.
    if (existed)
        *existed = v.isValid();
    if (!v.isValid())
        return {};
    const QString text = v.toString();
    const qsizetype nul = text.indexOf(QChar(0));
    // With a NUL the blanks before it are kept: "ab ", NUL, "cd" gives "ab ", while " ab " without
    // one gives "ab".
    return nul >= 0 ? text.left(nul) : trimBlanks(text);
}

RegistryWriter::RegistryWriter(const QString& path) : file_(path.toStdString()) {}

void RegistryWriter::setValue(const QString& name, const QString& text)
{
    file_.set(kRegistryGroup, name.toStdString(), text.toStdString());
}

// Only queues the removal; without a later sync the file keeps the value.
void RegistryWriter::remove(const QString& name) { file_.remove(kRegistryGroup, name.toStdString()); }

bool RegistryWriter::sync() { return file_.save(); }

} // namespace platform
