#pragma once
// The mill's volume for the benchmarks (knt-admin bench-volume): a new database with the masters
// of the demo and a year of the heavy families, each area giving its own part, in order:
//   yarn     about 300 boxes received a working day and as many issued (the yarn movement generator),
//            with the documents of the moves (issues, subcontract moves, supplier returns) as the
//            demo writes them (yarn::fnYarnVolume)
//   calendar the factory calendar of the year, through the calendar writer
//   orders   a line per machine in use (127) and shift on every working day (~305 days, ~77,000
//            lines), one save a day through the order writer
//   rolls    about 14 rolls a line (~1 M), a day's file at a time through the roll import
//            (calendar, orders and rolls: production/volume.h)
//   fabric   the rolls inspected, shipped on ~20,000 invoices and a few returned, through the
//            fabric writers (fabric/bench_volume.cpp)
//   settlement the year's months settled per customer and closed with the billing's steps in
//            them, as the demo does (settlement::fnSettleYear with finance::fnYearSteps)
//   preorders about 28 consultations a day but Sunday, decided, open and cancelled, through the
//            pre-order writer (preorders/preorder_writer.h)
//   floor counts each section issued yarn and each subcontractor sent yarn counted at each month's
//            end through the floor stock writer (production/floor_stock/demo_floor_stock.h)
//   schedule changeovers where a machine's orders move, weekly sample runs, monthly maintenance
//            and weekly stoppages through the schedule writer, and machine states on every 25th
//            order line through the shop-floor save (production/schedule/schedule_volume.h)
// It stands above every area, as the list of areas does, so that no area reaches up into another.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class DbSession;
}

namespace areas {

struct VolumeSpan {
    QDate first, last;
    int machines = 127;
    int rollsPerLine = 14;
};

struct VolumeGenerator {
    const char* family;
    bool (*run)(db::DbSession& db, const VolumeSpan& span, QString* error);
};

// The generators, in the order they run.
std::vector<VolumeGenerator> fnVolumeGenerators();

// Runs every generator over the span into a database that has the schema and the base rows;
// `progress` hears each family as it starts.
bool fnBenchVolume(db::DbSession& db, const VolumeSpan& span, const std::function<void(const QString&)>& progress,
                   QString* error);

} // namespace areas
