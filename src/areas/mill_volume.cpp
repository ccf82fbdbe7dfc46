#include "areas/mill_volume.h"

#include <QStringList>

#include "app/area.h"
#include "app/demo_data.h"
#include "fabric/area.h"
#include "finance/area.h"
#include "preorders/preorder_writer.h"
#include "production/area.h"
#include "production/schedule/schedule_volume.h"
#include "production/volume.h"
#include "settlement/area.h"
#include "yarn/demo.h"

namespace areas {

namespace {

// The masters of the demo (every area's demo rows but the yarn store's, whose year is the volume's
// own), the yarn year over them, and the schedule serials of the worksheets those rows hold.
bool yarnYear(db::DbSession& db, const VolumeSpan& span, QString* error)
{
    QStringList masters;
    for (const app::Area* area : app::fnAreas())
        if (area->demoData && QLatin1String(area->name) != QLatin1String("yarn")) masters << area->demoData();
    return fnRunStatements(db, masters, error) && yarn::fnYarnVolume(db, span.first, span.last, error)
        && production::fnRecordScheduleSerials(db, error);
}

} // namespace

std::vector<VolumeGenerator> fnVolumeGenerators()
{
    return {
        {"yarn", yarnYear},
        {"calendar", [](db::DbSession& db, const VolumeSpan& s, QString* e) { return production::fnVolumeCalendar(db, s.first, s.last, e); }},
        {"orders",
         [](db::DbSession& db, const VolumeSpan& s, QString* e) { return production::fnVolumeOrders(db, s.first, s.last, s.machines, e); }},
        {"rolls",
         [](db::DbSession& db, const VolumeSpan& s, QString* e) { return production::fnVolumeRolls(db, s.first, s.last, s.rollsPerLine, e); }},
        {"fabric", [](db::DbSession& db, const VolumeSpan& s, QString* e) { return fabric::fnFabricVolume(db, s.first, s.last, e); }},
        // the months of the span settled and closed as the office does them, the billing in them
        {"settlement", [](db::DbSession& db, const VolumeSpan& s, QString* e) { return settlement::fnSettleYear(db, s.last, finance::fnYearSteps(), e); }},
        // about 28 consultations a day but Sunday, some 8,700 a year beside the demo's
        {"preorders", [](db::DbSession& db, const VolumeSpan& s, QString* e) { return preorders::fnPreOrderVolume(db, s.first, s.last, 28, e); }},
        {"floor counts", [](db::DbSession& db, const VolumeSpan&, QString* e) { return production::fnVolumeFloorCounts(db, e); }},
        {"schedule", [](db::DbSession& db, const VolumeSpan& s, QString* e) { return production::fnScheduleVolume(db, s.first, s.last, e); }},
    };
}

bool fnBenchVolume(db::DbSession& db, const VolumeSpan& span, const std::function<void(const QString&)>& progress,
                   QString* error)
{
    for (const VolumeGenerator& g : fnVolumeGenerators()) {
        if (progress) progress(QString::fromLatin1(g.family));
        if (!g.run(db, span, error)) {
            *error = QString::fromLatin1(g.family) + QStringLiteral(": ") + *error;
            return false;
        }
    }
    return true;
}

} // namespace areas
