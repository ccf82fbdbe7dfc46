#include "app/area_checks.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/server_settings.h"

namespace app {

bool fnCheckRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values,
                 const std::function<void(db::DbSession&)>& row, QString* error)
{
    if (!db.OpenResult(sql, values)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) row(db);
    db.MClose();
    return true;
}

bool fnCollectFindings(db::DbSession& db, const QString& kind, const QString& sql, std::vector<CheckFinding>* findings,
                       QString* error)
{
    return fnCheckRows(
        db, sql, {},
        [&](db::DbSession& r) {
            QStringList detail;
            for (int i = 1; i < r.FieldCount(); ++i) detail << r.FieldName(i) + QLatin1Char('=') + r.GData(i);
            findings->push_back({kind, r.GData(0), detail.join(QLatin1Char(' '))});
        },
        error);
}

bool fnWithoutHashing(db::DbSession& db, const std::function<bool()>& read)
{
    const db::ServerSettingsOff merged(*db.connection(), {"enable_hashjoin", "enable_hashagg"});
    return read();
}

bool fnInIndexOrder(db::DbSession& db, const std::function<bool()>& read)
{
    // Without a plan that avoids sorting, the few found rows' last order still carries the
    // planner's penalty for a sort, and a cost that high has it compile the statement first.
    const db::ServerSettingsOff merged(*db.connection(), {"enable_hashjoin", "enable_hashagg", "enable_sort", "jit"});
    return read();
}

bool fnWithoutHashedGroups(db::DbSession& db, const std::function<bool()>& read)
{
    const db::ServerSettingsOff sorted(*db.connection(), {"enable_hashagg"});
    return read();
}

AreaCheck fnQueryCheck(const char* name, std::vector<FindingQuery> queries, bool merged)
{
    const int parts = int(queries.size());
    auto shared = std::make_shared<const std::vector<FindingQuery>>(std::move(queries));
    const auto collect = [merged](db::DbSession& db, const FindingQuery& q, std::vector<CheckFinding>* findings, QString* error) {
        const auto read = [&] { return fnCollectFindings(db, q.kind, q.sql, findings, error); };
        return merged ? fnWithoutHashing(db, read) : read();
    };
    return fnPartsCheck(name, parts, [shared, collect](db::DbSession& db, int part, std::vector<CheckFinding>* findings, QString* error) {
        return collect(db, shared->at(std::size_t(part)), findings, error);
    });
}

AreaCheck fnWeighed(AreaCheck check, int weight)
{
    check.weight = weight;
    return check;
}

AreaCheck fnPartsCheck(const char* name, int parts, CheckPart part, int weight)
{
    return {.name = name,
            .run =
                [parts, part](db::DbSession& db, std::vector<CheckFinding>* findings, QString* error) {
                    for (int k = 0; k < parts; ++k)
                        if (!part(db, k, findings, error)) return false;
                    return true;
                },
            .parts = parts,
            .runPart = part,
            .weight = weight};
}

AreaCheck fnRunsCheck(const char* name, int parts, CheckRuns run, int weight)
{
    return {.name = name,
            .run = [run](db::DbSession& db, std::vector<CheckFinding>* findings, QString* error) { return run(db, 0, 1, findings, error); },
            .parts = parts,
            .runPart = [run, parts](db::DbSession& db, int part, std::vector<CheckFinding>* findings,
                                    QString* error) { return run(db, part, parts, findings, error); },
            .weight = weight};
}

int fnRunAreaChecks(db::DbSession& db, const QString& area, std::vector<AreaFinding>* findings, QString* error,
                    const CheckRunning& running)
{
    bool known = area.isEmpty();
    std::vector<AreaChecks> lists;
    for (const Area* a : fnAreas()) {
        const QString name = QString::fromLatin1(a->name);
        if (!area.isEmpty() && name.compare(area.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        known = true;
        if (a->checks) lists.push_back({name, a->checks()});
    }
    if (!known) {
        if (error) *error = QStringLiteral("no such area: ") + area;
        return 2;
    }
    return fnRunChecks(db, lists, findings, error, running);
}

int fnRunChecks(db::DbSession& db, const std::vector<AreaChecks>& lists, std::vector<AreaFinding>* findings, QString* error,
                const CheckRunning& running)
{
    // A task is a check, or one part of a check that has parts when several connections share them.
    struct Task {
        const QString* area;
        const AreaCheck* check;
        int part = -1; // -1: the whole check
        bool ok = false;
        std::vector<CheckFinding> found;
        QStringList notes;
        QString why;
        qint64 ms = 0;
    };
    const bool shared = running.open && running.connections > 1;
    std::vector<Task> tasks;
    for (const auto& [name, checks] : lists)
        for (const AreaCheck& check : checks) {
            if (shared && check.runPart && check.parts > 1)
                for (int k = 0; k < check.parts; ++k) tasks.push_back({&name, &check, k});
            else
                tasks.push_back({&name, &check});
        }

    // A check that throws could not run, as one that says so: the others' findings stay. So does
    // one whose connection was lost and made again while it read (a server restart): what it
    // compared came partly from reads that failed, and a finding from them would be false.
    const auto runTask = [](db::DbSession& session, Task& t) {
        QElapsedTimer clock;
        clock.start();
        try {
            const std::string before = session.connection()->serverSession();
            t.ok = t.part < 0 ? t.check->run(session, &t.found, &t.why) : t.check->runPart(session, t.part, &t.found, &t.why);
            // The notes once per check, with its first part.
            if (t.ok && t.part <= 0 && t.check->notes) t.ok = t.check->notes(session, &t.notes, &t.why);
            if (session.connection()->serverSession() != before) {
                t.ok = false;
                t.why = QStringLiteral("the connection to the database server was lost while it read (the server restarted "
                                       "or ended the session); run the check again");
            }
        } catch (const std::exception& e) {
            t.ok = false;
            t.why = QString::fromUtf8(e.what());
        }
        if (!t.ok) t.found.clear();
        t.ms = clock.elapsed();
    };
    // The connections beyond the caller's, opened here one after another before any check runs.
    // Fewer than asked for (one that cannot open) only means fewer checks at once.
    std::vector<std::unique_ptr<db::DbSession>> more;
    if (running.open)
        for (int k = 1; k < std::min<int>(running.connections, int(tasks.size())); ++k) {
            QString why;
            std::shared_ptr<db::Connection> c = running.open(&why);
            if (!c) break;
            more.push_back(std::make_unique<db::DbSession>(std::move(c)));
        }
    // The tasks are taken heaviest first (AreaCheck::weight), else in the checks' order. Each
    // connection takes the next task not taken; none that comes after one that could not run, in
    // the checks' order, is started (what the one-after-another run would not have reached), while
    // every one before it still runs: the first check in order that cannot run is the one reported.
    std::vector<std::size_t> taking(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) taking[i] = i;
    if (!more.empty())
        std::stable_sort(taking.begin(), taking.end(),
                         [&](std::size_t a, std::size_t b) { return tasks[a].check->weight > tasks[b].check->weight; });
    std::atomic<std::size_t> next{0}, failed{tasks.size()};
    const auto work = [&](db::DbSession& session) {
        for (std::size_t k; (k = next++) < taking.size();) {
            const std::size_t i = taking[k];
            if (i > failed) continue;
            runTask(session, tasks[i]);
            if (!tasks[i].ok)
                for (std::size_t f = failed; i < f && !failed.compare_exchange_weak(f, i);) {}
        }
    };
    std::vector<std::thread> threads;
    for (const auto& s : more) threads.emplace_back([&work, s = s.get()] { work(*s); });
    work(db);
    for (std::thread& t : threads) t.join();

    // A check's parts are taken together: the first part that could not run fails the check, and
    // none of its findings stay, as when the check runs whole.
    // Every task before the first that could not run has run, whatever order they were taken in.
    for (std::size_t i = 0; i < tasks.size();) {
        std::size_t end = i + 1;
        while (end < tasks.size() && tasks[end].check == tasks[i].check) ++end;
        qint64 ms = 0;
        std::size_t count = 0;
        for (std::size_t k = i; k < end; ++k) {
            const Task& t = tasks[k];
            if (!t.ok) {
                if (error) *error = *t.area + QLatin1Char(' ') + QString::fromLatin1(t.check->name) + QStringLiteral(": could not run: ") + t.why;
                return 2;
            }
            ms += t.ms;
            count += t.found.size();
        }
        if (running.timed) running.timed(*tasks[i].area, tasks[i].check->name, ms, count);
        if (running.noted)
            for (const QString& note : tasks[i].notes) running.noted(*tasks[i].area, tasks[i].check->name, note);
        for (std::size_t k = i; k < end; ++k)
            for (CheckFinding& f : tasks[k].found) findings->push_back({*tasks[k].area, QString::fromLatin1(tasks[k].check->name), std::move(f)});
        i = end;
    }
    return findings->empty() ? 0 : 1;
}

} // namespace app
