#pragma once
// What the summary panel's source tests share: the values of a source call and the positions a
// scope button sends.
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "finance/reports/report_golden.h"
#include "reports/common/org_level.h"

namespace summarytest {

// `n` values: the kind, `day` as both ends of the period, then `set` by index.
inline QStringList fnSourceValues(int n, const char* kind, const QString& day, std::initializer_list<std::pair<int, const char*>> set)
{
    QStringList v(n);
    v[0] = QString::fromLatin1(kind);
    v[1] = v[2] = day;
    for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
    return v;
}

// The procedure's call with every value quoted (none holds a quote).
inline QString fnSourceCall(const char* procedure, const QStringList& v)
{
    QStringList quoted;
    for (const QString& s : v) quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
    return QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

// A scope button's positions: `first` from 1 with `set` by position in place, then the
// organisation block of `levels` for `in`.
inline QList<std::pair<int, QString>> fnScopePositions(QStringList first, std::initializer_list<std::pair<int, const char*>> set,
                                                       const reports::OrgLevelTable& levels, const reports::OrgLevelInput& in)
{
    for (const auto& [p, value] : set) first[p - 1] = QString::fromUtf8(value);
    QList<std::pair<int, QString>> v;
    for (int i = 0; i < first.size(); ++i) v << std::pair{i + 1, first[i]};
    v << reports::fnOrgLevelBlock(levels, in);
    return v;
}

// The levels of customer AAA (0002) on the fixtures: every customer, the customer, 니트본부 (007),
// 수출사업부 (004), 1팀 (012), and the styles.
struct ScopeLevels {
    reports::OrgLevelInput all{.level = 0}, one{.level = 1, .customerCode = "0002", .customerName = "AAA"}, hq, part, team, styles{.level = 5};
    ScopeLevels()
    {
        hq = one, hq.level = 2, hq.deptIndex = 2, hq.deptText = "니트본부", hq.deptCode = 7;
        part = hq, part.level = 3, part.partIndex = 1, part.partText = "수출사업부", part.partCode = 4;
        team = part, team.level = 4, team.teamIndex = 1, team.teamText = "1팀", team.teamCode = 12;
    }
};

// A report rendered on its positions against its golden pages (tests/reports/summary/golden/),
// the texts it must show.
struct GoldenCase {
    const char* id;
    QList<std::pair<int, QString>> values;
    QStringList texts;
};
inline void sbCheckGoldenPages(std::initializer_list<GoldenCase> cases, const QString& today)
{
    for (const GoldenCase& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, c.values, {{"TODAY", today}, {"USER", "'김영업'"}, {"TT_NAME", "'AAA'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"}},
            QStringLiteral("tests/reports/summary/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace summarytest
