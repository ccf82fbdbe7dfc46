// The report panels' area and the family areas: a family area includes nothing of src/reports/
// but the panel frame, and the frame itself only the shared layers, so that a panel may stand on
// it whatever area it comes from and no family area comes to rest on a panel.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/area.h"

namespace {

const QString kSrc = QStringLiteral(KNT_SOURCE_DIR "/src/");

// "file: include" of every include under `folder` (below src/) that `allowed` refuses.
QStringList fnIncludesOutside(const QString& folder, const std::function<bool(const QString&)>& allowed)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#include\\s+\"([^\"]+)\""), QRegularExpression::MultilineOption);
    QStringList out;
    QDirIterator it(kSrc + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!allowed(name)) out << path.mid(kSrc.size()) + QStringLiteral(": ") + name;
        }
    }
    return out;
}

TEST(ReportArea, FamilyAreasIncludeOnlyTheFrameOfIt)
{
    const QString frame = QStringLiteral("reports/common/report_panel.h");
    for (const app::Area* area : app::fnAreas()) {
        const QString name = QLatin1String(area->name);
        if (name == QLatin1String("reports") || !QFileInfo(kSrc + name + QStringLiteral("/area.cpp")).exists()) continue;
        const QStringList outside = fnIncludesOutside(name, [&](const QString& inc) {
            return !inc.startsWith(QLatin1String("reports/")) || inc == frame;
        });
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
