// The report panels' area and the family areas: a family area includes nothing of src/reports/,
// and the panels' frame only the shared layers, so that a panel may stand on it whatever area it
// reads and no family area comes to rest on a panel.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/area.h"
#include "areas/source_includes.h"

namespace {

using sourcetree::fnIncludesOutside;

TEST(ReportArea, FamilyAreasIncludeNothingOfIt)
{
    for (const app::Area* area : app::fnAreas()) {
        const QString name = QLatin1String(area->name);
        if (name == QLatin1String("reports") || !QFileInfo(sourcetree::fnSourceRoot() + name + QStringLiteral("/area.cpp")).exists()) continue;
        const QStringList outside = fnIncludesOutside(name, [&](const QString& inc) { return !inc.startsWith(QLatin1String("reports/")); });
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ReportArea, TheFrameUsesOnlyTheSharedLayers)
{
    const QStringList shared{QStringLiteral("app/"), QStringLiteral("controls/"), QStringLiteral("data/"), QStringLiteral("db/"),
                             QStringLiteral("platform/"), QStringLiteral("reports/common/")};
    const QStringList outside = fnIncludesOutside(QStringLiteral("reports/common"), [&](const QString& inc) {
        return !inc.contains(QLatin1Char('/')) || std::any_of(shared.begin(), shared.end(), [&](const QString& s) { return inc.startsWith(s); });
    });
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
}

} // namespace
