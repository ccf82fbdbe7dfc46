// What the benchmarks of a screen on the bench-volume database share: the screens' shared
// connection to it, and a finder as the user waits for it (F9 or a button, the finder closed at
// once), its rows in the side-by-side form (side_by_side.h).
#pragma once

#include <QElapsedTimer>

#include <functional>

#include "app/globals.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"
#include "side_by_side.h"

// The shared holder on the database named by KNT_BENCH_VOLUME_DB, connected once for the
// program; `made` first makes the database and brings it up to date where it is not yet, `opened`
// (where given) works on the connection before the screens are given it. False without the
// variable (nothing made) or where the connection fails.
inline bool fnBenchScreenConnection(const std::function<void()>& made, const std::function<void(db::ConnectionHolder&)>& opened = {})
{
    static const bool ok = [&] {
        const QString path = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        if (path.isEmpty()) return false;
        made();
        auto* holder = new db::ConnectionHolder();
        holder->Database = path;
        if (!holder->Connect()) return false;
        if (opened) opened(*holder);
        gobjConnHolder = holder;
        gsUserCode = QStringLiteral("BENCH");
        sbMessages_Init({});
        return true;
    }();
    return ok;
}

// `open` timed, the finder it shows closed without a choice; its rows' first `columns` cells
// (every cell where `columns` is negative) in their normal form, as the finder lists them.
inline SideRound fnSideFinder(platform::ScopedScriptedDialogs& dialogs, const std::function<void()>& open, int columns = -1)
{
    SideRound r;
    dialogs.answerFinder(std::nullopt);
    QElapsedTimer t;
    t.start();
    open();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    if (dialogs.shown().isEmpty()) {
        r.error = QStringLiteral("no finder shown");
        return r;
    }
    for (const QStringList& row : dialogs.shown().back().rows) {
        QStringList n;
        for (int i = 0; i < row.size() && (columns < 0 || i < columns); ++i) n << fnSideCell(row[i]);
        r.rows << n.join(QLatin1Char('|'));
    }
    return r;
}
