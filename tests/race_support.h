#pragma once
// Several workstations saving at once: each writer on its own connection and thread, all starting
// together, each running its saves one after the other. A race that hangs is ended by ctest's
// own time-out: its length on a busy machine says nothing about the program. Grids and other
// widgets belong to the program's main thread: a save takes what it needs of them made before
// the race.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QStringList>
#include <gtest/gtest.h>

#include "db/connection.h"
#include "db/db_session.h"

namespace racetest {

// Runs `save(session, writer, k)` for k = 0 .. saves - 1 on every connection of `connections` at
// once; a save returns "" when it was done, else why not. The texts of every save that was not.
inline QStringList fnRace(const std::vector<std::shared_ptr<db::Connection>>& connections, int saves,
                          const std::function<QString(db::DbSession& session, int writer, int k)>& save)
{
    const int writers = int(connections.size());
    std::vector<QStringList> failures(connections.size());
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            db::DbSession s(connections[std::size_t(w)]);
            ++ready;
            while (ready < writers) std::this_thread::yield();
            for (int k = 0; k < saves; ++k)
                if (const QString why = save(s, w, k); !why.isEmpty())
                    failures[std::size_t(w)] << QStringLiteral("writer %1, save %2: %3").arg(w).arg(k).arg(why);
        });
    for (std::thread& t : threads) t.join();
    QStringList all;
    for (const QStringList& f : failures) all += f;
    return all;
}

// `count` connections from `open`, one for each writer.
inline std::vector<std::shared_ptr<db::Connection>> fnWorkstations(int count,
                                                                   const std::function<std::shared_ptr<db::Connection>()>& open)
{
    std::vector<std::shared_ptr<db::Connection>> out;
    for (int i = 0; i < count; ++i) out.push_back(open());
    return out;
}

} // namespace racetest
