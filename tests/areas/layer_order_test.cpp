// The floors of the program: docs/architecture.md's layout block lists every folder of src/ after
// those it uses, and no file includes a header of a folder listed after its own. So no two areas
// include each other, and the engine and platform layers include nothing of the shell or an area.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "areas/source_includes.h"

namespace {

// The folders of src/ in the order of the layout block under "## Build and layout": a line
// "src/<folder>/ ..." per layer, and the line "src/<area>/ ...): a, b, c; ..." listing the areas in
// their order between "): " and ";" (their continuation lines indented).
QStringList fnLayoutOrder(const QString& markdown)
{
    const qsizetype section = markdown.indexOf(QStringLiteral("## Build and layout"));
    const qsizetype open = section < 0 ? -1 : markdown.indexOf(QStringLiteral("```"), section);
    const qsizetype close = open < 0 ? -1 : markdown.indexOf(QStringLiteral("```"), open + 3);
    if (close < 0) return {};
    QStringList entries;
    for (const QString& line : markdown.mid(open + 3, close - open - 3).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("src/"))) entries << line;
        else if (line.startsWith(QLatin1Char(' ')) && !entries.isEmpty()) entries.last() += QLatin1Char(' ') + line.trimmed();
    }
    QStringList order;
    for (const QString& entry : entries) {
        const QString head = entry.section(QLatin1Char(' '), 0, 0);
        if (head == QLatin1String("src/<area>/")) {
            const qsizetype from = entry.indexOf(QStringLiteral("): "));
            const qsizetype to = from < 0 ? -1 : entry.indexOf(QLatin1Char(';'), from);
            if (to < 0) continue;
            for (const QString& area : entry.mid(from + 3, to - from - 3).split(QLatin1Char(','))) order << area.trimmed();
        } else if (head.endsWith(QLatin1Char('/'))) {
            order << head.mid(4).chopped(1);
        }
    }
    return order;
}

// What breaks the order: each include (file below src/, header) naming a folder listed after the
// file's own, each folder of `folders` the order leaves out and each listed folder that is none.
QStringList fnLayerFaults(const QStringList& order, const QStringList& folders, const QList<std::pair<QString, QString>>& includes)
{
    QStringList faults;
    for (const QString& folder : folders)
        if (!order.contains(folder)) faults << QStringLiteral("src/%1/ is missing from the layout").arg(folder);
    for (const QString& folder : order)
        if (!folders.contains(folder)) faults << QStringLiteral("src/%1/ of the layout is no folder").arg(folder);
    for (const auto& [file, header] : includes) {
        const qsizetype own = order.indexOf(file.section(QLatin1Char('/'), 0, 0));
        const qsizetype used = header.contains(QLatin1Char('/')) ? order.indexOf(header.section(QLatin1Char('/'), 0, 0)) : -1;
        if (own >= 0 && used > own) faults << file + QStringLiteral(": ") + header;
    }
    return faults;
}

TEST(LayerOrder, NoFileIncludesAFolderListedAfterItsOwn)
{
    QFile doc(QStringLiteral(KNT_SOURCE_DIR "/docs/architecture.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QStringList order = fnLayoutOrder(QString::fromUtf8(doc.readAll()));
    ASSERT_FALSE(order.isEmpty()) << "no layout block in docs/architecture.md";
    const QStringList folders = QDir(sourcetree::fnSourceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QList<std::pair<QString, QString>> includes;
    for (const QString& folder : folders) includes += sourcetree::fnIncludesUnder(folder);
    const QStringList faults = fnLayerFaults(order, folders, includes);
    EXPECT_TRUE(faults.isEmpty()) << "layout: " << order.join(QLatin1Char(' ')).toStdString() << "\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerOrder, TheLayoutBlockListsLayersAndAreasInOrder)
{
    const QString markdown = QStringLiteral("# A\n\n## Build and layout\n\ntext src/zz/ not a line\n\n```\n"
                                            "src/platform/   clock\n"
                                            "src/db/         connection,\n"
                                            "                sql/ the translator\n"
                                            "src/<area>/     the areas (docs/areas/<area>.md): masters, yarn,\n"
                                            "                queries; queries the query screens\n"
                                            "src/areas/      the list\n"
                                            "tools/          knt\n"
                                            "```\n\nsrc/later/ after the block\n");
    EXPECT_EQ(fnLayoutOrder(markdown).join(QLatin1Char(' ')).toStdString(), "platform db masters yarn queries areas");
    EXPECT_TRUE(fnLayoutOrder(QStringLiteral("## Build and layout\n\nno block\n")).isEmpty());
}

TEST(LayerOrder, FaultsOfASmallTree)
{
    using Includes = QList<std::pair<QString, QString>>;
    const QStringList order{"platform", "app", "masters", "yarn"};
    const QStringList folders{"platform", "app", "masters", "yarn"};
    struct Case {
        const char* what;
        QStringList folders;
        Includes includes;
        QStringList faults;
    } cases[] = {
        {"a layer below and its own folder", folders,
         {{"yarn/receipts/a.cpp", "masters/codes.h"}, {"yarn/a.cpp", "yarn/b.h"}, {"app/a.cpp", "platform/clock.h"}}, {}},
        {"a header outside src/ or without a folder", folders, {{"platform/a.cpp", "gtest/gtest.h"}, {"app/a.cpp", "pch.h"}}, {}},
        {"a layer including an area", folders, {{"app/shell/menu.cpp", "yarn/yarn.h"}}, {"app/shell/menu.cpp: yarn/yarn.h"}},
        {"two areas including each other", folders, {{"masters/a.cpp", "yarn/b.h"}, {"yarn/b.cpp", "masters/a.h"}}, {"masters/a.cpp: yarn/b.h"}},
        {"a folder of src/ left out", {"platform", "app", "masters", "yarn", "scm"}, {}, {"src/scm/ is missing from the layout"}},
        {"a listed folder gone", {"platform", "app", "yarn"}, {}, {"src/masters/ of the layout is no folder"}},
    };
    for (const Case& c : cases) EXPECT_EQ(fnLayerFaults(order, c.folders, c.includes), c.faults) << c.what;
}

} // namespace
