// The database the volume benchmarks run on: the bench-volume database named by
// KNT_BENCH_VOLUME_DB, an SQLite file or a PostgreSQL URI (knt-admin bench-volume makes either;
// its schema is brought up to date, so a database made before a newer index still gets it).
// Where that file does not exist yet, or the server database holds no rolls, the mill's year is
// made there as knt-admin bench-volume makes it (a few minutes) and kept for the next program;
// without the variable, `days` days of the same generators in a temporary file, made once per
// program and number of days; KNT_BENCH_VOLUME_DAYS=N makes only N days in the database named (a benchmark
// whose family adds its own year on a server made for it). KNT_BENCH_PARTNER_DB names an SQLite file attached as QV_DATA (the partner
// firm's tables, knt-admin partner-demo); on a server they are the database's schema QV_DATA.
// KNT_BENCH_PLAN_CACHE_MODE (auto, force_generic_plan) sets the server's plan choice of the session.
#pragma once

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "platform/clock.h"
#include "areas/mill_volume.h"

// A program holds the benchmarks of several files, which may ask for temporary years of different
// lengths: each length is made once, in a file of its own, so that a file's figures do not depend on
// which other file's benchmark ran first. The database KNT_BENCH_VOLUME_DB names is one for all.
inline db::DbSession& fnBenchVolumeSession(const char* bench, int days)
{
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<db::DbSession>> sessions;
    const bool named = !qEnvironmentVariable("KNT_BENCH_VOLUME_DB").isEmpty();
    std::unique_ptr<db::DbSession>& session = sessions[named ? 0 : days];
    if (!session) session = [&] {
        installAreas();
        std::string error;
        const QString kept = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        const bool server = db::isServerUri(kept.toStdString());
        // The partner firm's file (knt-admin partner-demo), reached as QV_DATA as the settings attach it.
        std::vector<db::AttachedDatabase> partner;
        if (!qEnvironmentVariable("KNT_BENCH_PARTNER_DB").isEmpty())
            partner.push_back({"QV_DATA", qEnvironmentVariable("KNT_BENCH_PARTNER_DB").toStdString()});
        bool made = !kept.isEmpty() && !server && QFileInfo::exists(kept);
        auto c = server ? db::Connection::openServer(kept.toStdString(), {}, &error)
                        : db::Connection::open((kept.isEmpty() ? dir.filePath(QStringLiteral("volume-%1.db").arg(days)) : kept).toStdString(), &error, partner, {}, true);
        if (!c) {
            std::fprintf(stderr, "%s: cannot open the volume database: %s\n", bench, error.c_str());
            std::exit(1);
        }
        // KNT_BENCH_PLAN_CACHE_MODE=auto (or force_generic_plan): the server's plan choice the
        // connection no longer makes, for the figures of a statement under its generic plan
        const QString planMode = qEnvironmentVariable("KNT_BENCH_PLAN_CACHE_MODE");
        if (server && (planMode == QLatin1String("auto") || planMode == QLatin1String("force_generic_plan")))
            c->execNative("SET plan_cache_mode = " + planMode.toStdString());
        auto s = std::make_unique<db::DbSession>(c);
        db::applySchema(*c);
        if (server) {
            made = s->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_DAYMAKE")) && s->GData(0).toLongLong() > 0;
            s->MClose();
        }
        if (made) return s;
        QString why;
        const QDate today = platform::Clock::today();
        const int quick = qEnvironmentVariableIntValue("KNT_BENCH_VOLUME_DAYS");
        const QDate first = kept.isEmpty() ? today.addDays(-days) : today.addDays(quick > 0 ? -quick : -364);
        if (!kept.isEmpty()) std::fprintf(stderr, "%s: making the mill's year in %s\n", bench, qPrintable(kept));
        if (!fnBaseRowsLoad(*s, &why) || !areas::fnBenchVolume(*s, {first, today}, {}, &why)) {
            std::fprintf(stderr, "%s: %s\n", bench, qPrintable(why));
            if (!kept.isEmpty()) {
                // A half-made year is not left for the next program to take as made (a server
                // database is the administrator's to drop).
                s.reset();
                c.reset();
                if (!server) QFile::remove(kept);
                std::exit(1);
            }
        }
        return s;
    }();
    return *session;
}

// The last day of the volume year's production ("YYYY/MM/DD"), read once per program.
inline const QString& fnBenchVolumeLastDay(db::DbSession& db)
{
    static const QString day = [&db] {
        QString out;
        if (db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE")) && !db.EOF()) out = db.GData(0).trimmed();
        db.MClose();
        return out;
    }();
    return day;
}
