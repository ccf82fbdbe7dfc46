/*
 * Pure rules that turn the panel's option flags and group positions into report file names,
 * one-character codes and a date text; none depends on another or keeps state.
 */
#include "reports/production/style_yarn/style_yarn_reports.h"

namespace reports {

QString fnStyleDayText(const QString& date)
{
    const QString d = date.trimmed();
    // Cuts by position only, so any separator will do, but a shorter text leaves its missing parts
    // empty before the units.
    return d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일 ");
}

QString fnStyleMakeReportId(bool representative, bool section)
{
    return QStringLiteral("KNTQ0303_") + (representative ? QStringLiteral("UNION_") : QString()) + QStringLiteral("MAKE")
           + (section ? QStringLiteral("_FT") : QString());
}

QString fnStyleScopeCode(bool all, bool own)
{
    if (all) return {};
    return own ? QStringLiteral("1") : QStringLiteral("2");
}

QString fnShopYarnReportId(const ShopYarnChoice& c)
{
    QString id = QStringLiteral("KNTQ08H_2_") + (c.view == 0 ? QStringLiteral("CHK_") : QStringLiteral("DIFF_"));
    // The team file leaves before the yarn-kind suffix is added; grouping 2 without a team falls
    // through to COM, so view 0 with yarnKind gives KNTQ08H_2_CHK_COM_SJ.
    if (c.grouping == 2 && c.team) return id + QStringLiteral("TM");
    id += c.grouping == 1 ? QStringLiteral("FT") : QStringLiteral("COM");
    if (c.yarnKind) id += QStringLiteral("_SJ");
    return id;
}

QString fnShopYarnGroupingCode(int grouping)
{
    if (grouping == 0) return QStringLiteral("1");
    if (grouping == 1) return QStringLiteral("2");
    return {};
}

QString fnFloorYarnScopeCode(bool own, bool sub)
{
    // With both flags set own wins; neither gives the empty code.
    if (own) return QStringLiteral("1");
    if (sub) return QStringLiteral("2");
    return {};
}

QString fnFloorYarnProgressCode(bool running, bool finished)
{
    // Running is tested first, so it wins over finished.
    if (running) return QStringLiteral("1");
    if (finished) return QStringLiteral("2");
    return QStringLiteral("3");
}

QString fnFloorYarnGroupingCode(int grouping)
{
    if (grouping == 0) return QStringLiteral("1");
    if (grouping == 2) return QStringLiteral("3");
    return QStringLiteral("2");
}

} // namespace reports
