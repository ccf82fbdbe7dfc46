// Each area's page, docs/areas/<area>.md, opens with its screen table (id, menu caption, a few
// words, folder): every screen the area registers has its row there and every row names a screen
// the area registers, once; the folder of a row is one of the area's own and holds the screen's
// class where the screen has a header of its own (<id>.h), so the table follows a move. The page
// also names every report the area declares its screens open (its reportCalls), so that a panel
// moved between areas takes its reports' description along.
#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#include "app/area.h"
#include "app/printing/report_call.h"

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

// The report ids a page names, in the short forms the pages write them in (each form within
// backticks):
//   `KNTQ0215`                                   the id itself
//   `KNTQ0111_*`, `KNTQ0303*`                    every id it begins
//   `KNTQ0304_NEW*`, `_MAN*`                     so too with a tail as below (KNTQ0304_MAN...)
//   the family `KNTQ08H_8`, families `A`, `B`    every id it begins
//   `KNTQ08HV_4_NEW_0n`                          n any digit
//   `KNTQ0215`, `_UNION`; `X_CUST`/`_COM`        the last whole id with its tail from one of its
//                                                underscores on replaced, or the tail added
//   `X_1`–`_6`, `X_2_NEW` to `_6_NEW`            every number between, the rest kept
//   `X_1`–`_4`, `_1_1`–`_4_1`                    a range of tails too
//   `X_1`–`_5`, their `_MON` twins               a tail after a range goes with each id of it
struct PageNames {
    QSet<QString> ids;
    std::vector<QRegularExpression> patterns;
    bool names(const QString& id) const
    {
        return ids.contains(id) || std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& p) { return p.match(id).hasMatch(); });
    }
};

// `base` with its tail from one of its underscores on (or none of it) replaced by `tail`.
QStringList fnWithTail(const QString& base, const QString& tail)
{
    QStringList out{base + tail};
    for (qsizetype at = base.indexOf(QLatin1Char('_')); at > 0; at = base.indexOf(QLatin1Char('_'), at + 1)) out << base.left(at) + tail;
    return out;
}

// The ids from `first` to `last` where the two differ in one numbered part alone (its width kept);
// empty where they differ otherwise.
QStringList fnRange(const QString& first, const QString& last)
{
    const QStringList a = first.split(QLatin1Char('_')), b = last.split(QLatin1Char('_'));
    if (a.size() != b.size()) return {};
    int differing = -1;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            if (differing >= 0) return {};
            differing = i;
        }
    if (differing < 0) return {};
    bool okA = false, okB = false;
    const int from = a[differing].toInt(&okA), to = b[differing].toInt(&okB);
    if (!okA || !okB || to <= from || to - from > 99) return {};
    QStringList out;
    for (int n = from; n <= to; ++n) {
        QStringList parts = a;
        parts[differing] = QStringLiteral("%1").arg(n, int(a[differing].size()), 10, QLatin1Char('0'));
        out << parts.join(QLatin1Char('_'));
    }
    return out;
}

PageNames fnReadReportNames(const QString& area)
{
    PageNames page;
    QFile file(kSourceDir + QStringLiteral("/docs/areas/") + area + QStringLiteral(".md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return page;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression span(QStringLiteral("`([^`\\n]+)`"));
    static const QRegularExpression whole(QStringLiteral("^[A-Z][A-Z0-9_]*$")), tailForm(QStringLiteral("^_[A-Z0-9_]+$")),
        tailBegun(QStringLiteral("^_[A-Z0-9_]+\\*$"));
    static const QRegularExpression begun(QStringLiteral("^[A-Z][A-Z0-9_]*\\*$")), digitsOpen(QStringLiteral("^[A-Z][A-Z0-9_]*n$"));
    static const QRegularExpression familyBefore(QStringLiteral("\\bfamil(y|ies)\\s+$"));
    QString lastWhole;   // the last whole id
    QStringList lastIds; // it with its range, the ids a tail after it goes with
    QStringList before;  // the ids of the span before, where a range starts
    qsizetype after = 0;
    bool inFamilies = false;
    for (auto it = span.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).trimmed(), between = text.mid(after, m.capturedStart() - after);
        after = m.capturedEnd();
        const bool listGoesOn = between == QLatin1String(", ") || between == QLatin1String(" and ") || between == QLatin1String(", and ");
        inFamilies = familyBefore.match(between).hasMatch() || (inFamilies && listGoesOn);
        const QString mark = between.trimmed();
        const bool range = mark == QStringLiteral("–") || mark == QLatin1String("-") || mark == QLatin1String("to");
        QStringList named;
        if (begun.match(name).hasMatch() || (inFamilies && whole.match(name).hasMatch())) {
            const QString begin = name.endsWith(QLatin1Char('*')) ? name.chopped(1) : name;
            page.patterns.emplace_back(QLatin1Char('^') + QRegularExpression::escape(begin));
            lastWhole = begin, lastIds = {begin}; // a tail after it: `KNTQ0304_NEW*`, `_MAN*`
        } else if (digitsOpen.match(name).hasMatch()) {
            page.patterns.emplace_back(QLatin1Char('^') + QRegularExpression::escape(name.chopped(1)) + QStringLiteral("[0-9]$"));
            lastWhole.clear(), lastIds.clear();
        } else if (whole.match(name).hasMatch()) {
            for (const QString& start : range ? before : QStringList{}) named << fnRange(start, name);
            if (named.isEmpty()) {
                named = {name};
                lastWhole = name;
            }
            lastIds = named;
        } else if (tailBegun.match(name).hasMatch() && !lastWhole.isEmpty()) {
            for (const QString& begin : fnWithTail(lastWhole, name.chopped(1)))
                page.patterns.emplace_back(QLatin1Char('^') + QRegularExpression::escape(begin));
        } else if (tailForm.match(name).hasMatch() && !lastWhole.isEmpty()) {
            const QStringList ends = fnWithTail(lastWhole, name);
            if (range)
                for (const QString& start : before)
                    for (const QString& end : ends) named << fnRange(start, end);
            if (!named.isEmpty()) {
                if (before == lastIds) lastIds = named; // the whole id's own range
            } else {
                for (const QString& base : lastIds) named << fnWithTail(base, name);
            }
        } else {
            inFamilies = false;
        }
        for (const QString& id : named) page.ids.insert(id);
        before = named;
    }
    return page;
}

TEST(ScreenTables, EveryAreaPageNamesTheReportsItsAreaDeclares)
{
    int areasWithReports = 0;
    for (const app::Area* area : app::fnAreas()) {
        if (!area->reportCalls) continue;
        ++areasWithReports;
        const QString name = QLatin1String(area->name);
        SCOPED_TRACE(name.toStdString());
        const PageNames page = fnReadReportNames(name);
        QStringList notNamed;
        for (const app::ReportCall& call : area->reportCalls())
            for (const QString& id : call.reports)
                if (!page.names(id) && !notNamed.contains(id)) notNamed << id;
        EXPECT_EQ(notNamed.join(QLatin1Char(' ')).toStdString(), "") << "declared, not named on docs/areas/" << name.toStdString() << ".md";
    }
    EXPECT_GT(areasWithReports, 0);
}

} // namespace
