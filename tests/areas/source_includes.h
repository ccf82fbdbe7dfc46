#pragma once
// The includes of the program's own sources, read from the files as they stand: which file of a
// folder below src/ names which header.
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <utility>

namespace sourcetree {

inline QString fnSourceRoot() { return QStringLiteral(KNT_SOURCE_DIR "/src/"); }

// (file below src/, the header it names) of every quoted include of every .h and .cpp under `folder`
// (below src/, its sub-folders included).
inline QList<std::pair<QString, QString>> fnIncludesUnder(const QString& folder)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#include\\s+\"([^\"]+)\""), QRegularExpression::MultilineOption);
    const QString root = fnSourceRoot();
    QList<std::pair<QString, QString>> out;
    QDirIterator it(root + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) out.append({path.mid(root.size()), m.next().captured(1)});
    }
    return out;
}

// "file: include" of every include under `folder` that `allowed` refuses.
inline QStringList fnIncludesOutside(const QString& folder, const std::function<bool(const QString&)>& allowed)
{
    QStringList out;
    for (const auto& [file, name] : fnIncludesUnder(folder))
        if (!allowed(name)) out << file + QStringLiteral(": ") + name;
    return out;
}

} // namespace sourcetree
