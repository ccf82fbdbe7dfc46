// Every LIKE whose pattern is put together while the program runs finds what was typed as typed:
// the pattern goes through the one helper (fnSqlLikeText written into the statement,
// fnSqlLikeValue bound), or through a routine or a value of its file built on it. Read from the
// sources as they stand, so that a new search box that takes "%", "_" or "[" typed as wildcards
// shows here. The screens' own tests find the characters as typed on both backends
// (data/like_text_test.cpp has the helper's table).
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "areas/source_includes.h"

namespace {

// The LIKE sites whose pattern is made from a program constant or a value that is no typed text,
// or whose typed wildcards are meant (the areas' pages say so): file below src/, a piece of the
// LIKE's line.
const std::pair<const char*, const char*> kNotTyped[] = {
    // the subsidiary's document numbers begin with the mill's constant prefix
    {"scm/scm_gateway.cpp", "WHERE %1 LIKE ?"},
    {"scm/scm_gateway.cpp", "WHERE a.%2 like '%3%'"},
    {"scm/scm_gateway.cpp", "A.INNO LIKE '%5%'"},
    {"scm/scm_gateway.cpp", "A.PDNO LIKE '%4%'"},
    {"scm/scm_gateway.cpp", "A.OUTNO LIKE '%4%'"},
    {"scm/scm_gateway.cpp", "WHERE %2 LIKE ? AND JDATE"},
    // a day's or a month's numbers, from the document's date
    {"data/numbering.cpp", "PAPER_NO LIKE ?"},
    {"settlement/residual/residual_demo.cpp", "CHANGE_DATE LIKE ?"},
    {"fabric/receipts/receipt_demo.cpp", "PROD_PAPER_NO LIKE ?"},
    // filter templates whose place marker the file fills through the helper where it opens them
    {"fabric/stock/KNTI0227.cpp", "AND SNAME LIKE '%1%'"},
    // the user's own wildcards: the yarn name of the materials panel, the billing panel's boxes
    {"reports/materials/KNTQ0920_stock_lookups.cpp", "A.YARN_NAME like "},
    {"reports/billing/KNTQ0960_lookups.cpp", "fnSqlStr(typed.trimmed() + QLatin1Char('%'))"},
    {"reports/billing/KNTQ0960_lookups.cpp", "AND B.STYLE_NO LIKE \") + like"},
    {"reports/billing/KNTQ0960_lookups.cpp", "AND STYLE_NO LIKE \") + like"},
};

const QString kHelpers = QStringLiteral("fnSqlLikeText|fnSqlLikeValue|likeText|likePattern");

// Whether position `at` of `line` lies inside a C++ string literal.
bool fnInLiteral(const QString& line, qsizetype at)
{
    bool inside = false;
    for (qsizetype i = 0; i < at; ++i) {
        if (line[i] == QLatin1Char('\\')) ++i;
        else if (line[i] == QLatin1Char('"')) inside = !inside;
        else if (!inside && line[i] == QLatin1Char('\'') && i + 2 < at) i += line[i + 1] == QLatin1Char('\\') ? 3 : 2; // a char literal
    }
    return inside;
}

// The names of `lines` bound to the helper: a routine, a lambda or a value whose definition (its
// line and the two after it) calls it.
QStringList fnHelperNames(const QStringList& lines)
{
    static const QRegularExpression helper(QStringLiteral("\\b(%1)\\(").arg(kHelpers));
    static const QRegularExpression defined(QStringLiteral("(?:QString|auto)\\s+&?(\\w+)\\s*(?:=|\\()"));
    QStringList names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto m = defined.match(lines[i]);
        if (!m.hasMatch()) continue;
        const QString body = lines.mid(i, 3).join(QLatin1Char('\n'));
        if (helper.match(body).hasMatch()) names << m.captured(1);
    }
    return names;
}

// "line number: text" of every LIKE of `text` (a file's sources) whose pattern is made while the
// program runs without the helper: no helper nor a name bound to it in its statement (from three
// lines before it to the statement's end, or three lines after it, where its values are bound). `exempt` are pieces of the lines that the file may leave so.
QStringList fnUnguardedLikes(const QString& text, const QStringList& exempt = {})
{
    static const QRegularExpression like(QStringLiteral("\\bLIKE\\b\\s*"), QRegularExpression::CaseInsensitiveOption);
    // a pattern closed inside its literal, without a place marker of QString::arg
    static const QRegularExpression constant(QStringLiteral("^N?'(?:[^'\"%]|%(?!\\d))*'"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList names = fnHelperNames(lines);
    QString guard = kHelpers;
    for (const QString& n : names) guard += QLatin1Char('|') + QRegularExpression::escape(n);
    const QRegularExpression guarded(QStringLiteral("\\b(%1)\\b").arg(guard));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        for (auto it = like.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            if (!fnInLiteral(line, m.capturedStart())) continue;
            if (constant.match(line.mid(m.capturedEnd())).hasMatch()) continue;
            bool skip = false;
            for (const QString& e : exempt) skip = skip || line.contains(e);
            if (skip) continue;
            qsizetype end = i;
            while (end + 1 < lines.size() && end < i + 15 && !lines[end].contains(QLatin1Char(';'))) ++end;
            const qsizetype from = std::max<qsizetype>(0, i - 3);
            const QString around = lines.mid(from, std::max(end, i + 3) - from + 1).join(QLatin1Char('\n'));
            if (!guarded.match(around).hasMatch()) out << QStringLiteral("%1: %2").arg(i + 1).arg(line.trimmed());
        }
    }
    return out;
}

TEST(TypedLike, TheScanTellsAGuardedPatternFromAnOpenOne)
{
    const struct {
        const char* what;
        const char* source;
        int faults;
    } cases[] = {
        {"typed text added as it is", "    f += QStringLiteral(\" AND SNAME LIKE '\") + typed + QStringLiteral(\"%'\");", 1},
        {"through the helper", "    f += QStringLiteral(\" AND SNAME LIKE '\") + fnSqlLikeText(typed) + QStringLiteral(\"%'\");", 0},
        {"quoted only", "    f += QStringLiteral(\" AND SNAME LIKE \") + fnSqlStr(typed + \"%\");", 1},
        {"a place marker", "    f += QStringLiteral(\" AND SNAME LIKE '%%1%'\").arg(fnSqlQuote(typed));", 1},
        {"a place marker through the helper", "    f += QStringLiteral(\" AND SNAME LIKE '%1%'\").arg(fnSqlLikeText(typed));", 0},
        {"bound as typed", "    db.OpenResult(QStringLiteral(\"SELECT 1 FROM T WHERE N LIKE ?\"), {\"%\" + key + \"%\"});", 1},
        {"bound through the helper", "    db.OpenResult(QStringLiteral(\"SELECT 1 FROM T WHERE N LIKE ?\"), {\"%\" + db::trimmedUtf8(fnSqlLikeValue(key)) + \"%\"});", 0},
        {"a constant pattern", "    f += QStringLiteral(\" AND TEAM_CODE LIKE '202%' AND STYLE_NO NOT LIKE N'%샘플%'\");", 0},
        {"a routine of the file on the helper",
         "QString begins(const QString& t) { return QStringLiteral(\"'\") + fnSqlLikeText(t) + QStringLiteral(\"%'\"); }\n\n\n\n\n"
         "    f += QStringLiteral(\" AND SNAME LIKE \") + begins(typed);",
         0},
        {"no SQL", "    const QString x = like ? a : b; // LIKE a wildcard", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnUnguardedLikes(QString::fromUtf8(c.source)).size(), c.faults) << c.what;
}

TEST(TypedLike, EveryPatternMadeAtRunTimeGoesThroughTheHelper)
{
    const QString root = sourcetree::fnSourceRoot();
    QStringList faults;
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = path.mid(root.size());
        // the database layer: the translator's own patterns and the helper itself
        if (file.startsWith(QLatin1String("db/"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        ++files;
        QStringList exempt;
        for (const auto& [where, piece] : kNotTyped)
            if (file == QLatin1String(where)) exempt << QString::fromUtf8(piece);
        for (const QString& fault : fnUnguardedLikes(QString::fromUtf8(f.readAll()), exempt)) faults << file + QStringLiteral(":") + fault;
    }
    EXPECT_GT(files, 100) << "no sources under " << root.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
