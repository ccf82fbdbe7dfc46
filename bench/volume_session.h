// The database the volume benchmarks run on: the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume makes it; its schema is brought up to date, so a
// database made before a newer index still gets it). Where that file does not exist yet, the
// mill's year is made there as knt-admin bench-volume makes it (a few minutes) and kept for the
// next program; without the variable, `days` days of the same generators in a temporary file,
// made once per benchmark program.
#pragma once

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "platform/clock.h"
#include "production/bench_volume.h"

inline db::DbSession& fnBenchVolumeSession(const char* bench, int days)
{
    static QTemporaryDir dir;
    static std::unique_ptr<db::DbSession> session = [&] {
        installAreas();
        std::string error;
        const QString kept = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        const bool made = !kept.isEmpty() && QFileInfo::exists(kept);
        auto c = db::Connection::open((kept.isEmpty() ? dir.filePath("volume.db") : kept).toStdString(), &error, {}, {}, true);
        auto s = std::make_unique<db::DbSession>(c);
        db::applySchema(*c);
        if (made) return s;
        QString why;
        const QDate today = platform::Clock::today();
        const QDate first = kept.isEmpty() ? today.addDays(-days) : today.addDays(-364);
        if (!kept.isEmpty()) std::fprintf(stderr, "%s: making the mill's year in %s\n", bench, qPrintable(kept));
        if (!fnBaseRowsLoad(*s, &why) || !production::fnBenchVolume(*s, {first, today}, {}, &why)) {
            std::fprintf(stderr, "%s: %s\n", bench, qPrintable(why));
            if (!kept.isEmpty()) {
                // A half-made year is not left for the next program to take as made.
                s.reset();
                c.reset();
                QFile::remove(kept);
                std::exit(1);
            }
        }
        return s;
    }();
    return *session;
}
