// Each area's page, docs/areas/<area>.md, opens with its screen table (id, menu caption, a few
// words, folder): every screen the area registers has its row there and every row names a screen
// the area registers, once; the folder of a row is one of the area's own and holds the screen's
// class where the screen has a header of its own (<id>.h), so the table follows a move.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include "app/area.h"

namespace {

const QString kSourceDir = QStringLiteral(KNT_SOURCE_DIR);

struct ScreenRow {
    QString id;
    QString folder; // under src/, e.g. "yarn/receipts"
    int line = 0;
};

struct AreaPage {
    bool found = false;
    bool tableFirst = false; // no section heading before the table
    std::vector<ScreenRow> rows;
};

QString fnCell(const QString& cell)
{
    QString out = cell.trimmed();
    out.remove(QLatin1Char('`'));
    while (out.endsWith(QLatin1Char('/'))) out.chop(1);
    return out;
}

// The first table of the page: its header row and separator skipped, the id from the first cell
// and the folder from the last.
AreaPage fnReadPage(const QString& area)
{
    AreaPage page;
    QFile file(kSourceDir + QStringLiteral("/docs/areas/") + area + QStringLiteral(".md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return page;
    page.found = true;
    QTextStream in(&file);
    bool inTable = false, headingSeen = false;
    int lineNo = 0, tableLine = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (!line.startsWith(QLatin1Char('|'))) {
            if (inTable) break;
            if (line.startsWith(QStringLiteral("## "))) headingSeen = true;
            continue;
        }
        if (!inTable) page.tableFirst = !headingSeen;
        inTable = true;
        if (++tableLine <= 2) continue; // header and separator
        QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 3) continue;
        cells.removeFirst();
        if (cells.last().trimmed().isEmpty()) cells.removeLast();
        page.rows.push_back({fnCell(cells.first()), fnCell(cells.last()), lineNo});
    }
    return page;
}

// Where the area's sources hold <id>.h, as a folder under src/; empty when nowhere.
QString fnHeaderFolder(const QString& area, const QString& id)
{
    QDirIterator it(kSourceDir + QStringLiteral("/src/") + area, {id + QStringLiteral(".h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (!it.hasNext()) return {};
    return QDir(kSourceDir + QStringLiteral("/src")).relativeFilePath(QFileInfo(it.next()).path());
}

TEST(ScreenTables, EveryAreaPageListsExactlyTheScreensItsAreaRegisters)
{
    int areasWithScreens = 0;
    for (const app::Area* area : app::fnAreas()) {
        if (area->screens.empty()) continue;
        ++areasWithScreens;
        const QString name = QLatin1String(area->name);
        SCOPED_TRACE(name.toStdString());
        const AreaPage page = fnReadPage(name);
        ASSERT_TRUE(page.found) << "docs/areas/" << name.toStdString() << ".md is missing";
        EXPECT_TRUE(page.tableFirst) << "the page opens with its screen table, before any section";

        QStringList registered, listed, twice;
        for (const app::AreaScreen& screen : area->screens) registered << QLatin1String(screen.id);
        for (const ScreenRow& row : page.rows) {
            if (listed.contains(row.id)) twice << row.id;
            listed << row.id;
        }
        QStringList notListed, notRegistered;
        for (const QString& id : registered)
            if (!listed.contains(id)) notListed << id;
        for (const QString& id : listed)
            if (!registered.contains(id)) notRegistered << id;
        EXPECT_EQ(notListed.join(QLatin1Char(' ')).toStdString(), "") << "registered, not in the table";
        EXPECT_EQ(notRegistered.join(QLatin1Char(' ')).toStdString(), "") << "in the table, not registered";
        EXPECT_EQ(twice.join(QLatin1Char(' ')).toStdString(), "") << "listed twice";
    }
    EXPECT_GT(areasWithScreens, 0);
}

TEST(ScreenTables, EachRowsFolderIsTheAreasAndHoldsTheScreen)
{
    for (const app::Area* area : app::fnAreas()) {
        if (area->screens.empty()) continue;
        const QString name = QLatin1String(area->name);
        for (const ScreenRow& row : fnReadPage(name).rows) {
            SCOPED_TRACE((name + QLatin1Char(' ') + row.id + QStringLiteral(" (line ") + QString::number(row.line) +
                          QLatin1Char(')')).toStdString());
            EXPECT_TRUE(row.folder == name || row.folder.startsWith(name + QLatin1Char('/')))
                << row.folder.toStdString() << " is not a folder of the area";
            EXPECT_TRUE(QFileInfo(kSourceDir + QStringLiteral("/src/") + row.folder).isDir())
                << "src/" << row.folder.toStdString() << " does not exist";
            const QString header = fnHeaderFolder(name, row.id);
            if (!header.isEmpty()) {
                EXPECT_EQ(header.toStdString(), row.folder.toStdString());
            }
        }
    }
}

} // namespace
