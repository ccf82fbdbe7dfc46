// The runner of the ledger checks: on several connections, whatever order the tasks are taken in
// (the heaviest first), the findings, their order, the notes and the error are those of the checks
// run one after another.
#include <mutex>
#include <set>

#include "app/area_checks.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/test_database.h"

namespace {

// A check that reads nothing: it finds `found` (one finding each, keyed by its part when it has
// parts), or cannot run (the whole check, or only `failingPart`).
struct Planned {
    const char* area;
    const char* name;
    int weight = 0;
    int parts = 1;
    QStringList found = {};
    bool fails = false;
    int failingPart = -1; // with `fails`: -1 every part
    QString note = {};
};

app::AreaCheck checkOf(const Planned& p, std::mutex* lock, std::set<QString>* ran)
{
    const auto part = [p, lock, ran](db::DbSession&, int k, std::vector<app::CheckFinding>* findings, QString* error) {
        {
            const std::lock_guard<std::mutex> held(*lock);
            ran->insert(QString::fromLatin1(p.name) + QLatin1Char('/') + QString::number(k));
        }
        for (const QString& f : p.found) findings->push_back({QStringLiteral("kind"), f + QLatin1Char('.') + QString::number(k), {}});
        if (p.fails && (p.failingPart < 0 || p.failingPart == k)) return (*error = QStringLiteral("planted"), false);
        return true;
    };
    app::AreaCheck c{p.name, [part, parts = p.parts](db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error) {
                         for (int k = 0; k < parts; ++k)
                             if (!part(db, k, findings, error)) return false;
                         return true;
                     }};
    if (p.parts > 1) {
        c.parts = p.parts;
        c.runPart = part;
    }
    if (!p.note.isEmpty())
        c.notes = [note = p.note](db::DbSession&, QStringList* notes, QString*) {
            *notes << note;
            return true;
        };
    c.weight = p.weight;
    return c;
}

// The checks of `plan` on `connections` connections: the status, every finding, timing and note as
// a line in the order given, and the error; `ran`: the tasks that ran.
QStringList run(const std::vector<Planned>& plan, int connections, QString* error, std::set<QString>* ran)
{
    std::mutex lock;
    std::vector<app::AreaChecks> lists;
    for (const Planned& p : plan) {
        if (lists.empty() || lists.back().area != QLatin1String(p.area)) lists.push_back({QString::fromLatin1(p.area), {}});
        lists.back().checks.push_back(checkOf(p, &lock, ran));
    }
    const auto open = [](QString* why) {
        std::string text;
        std::shared_ptr<db::Connection> c = db::Connection::open(":memory:", &text);
        if (!c) *why = QString::fromStdString(text);
        return c;
    };
    std::string text;
    db::DbSession session(db::Connection::open(":memory:", &text));
    app::CheckRunning running;
    running.connections = connections;
    if (connections > 1) running.open = open;
    QStringList out;
    running.timed = [&](const QString& area, const char* check, qint64, std::size_t n) {
        out << QStringLiteral("timed %1 %2 %3").arg(area, QLatin1String(check)).arg(n);
    };
    running.noted = [&](const QString& area, const char* check, const QString& note) {
        out << QStringLiteral("note %1 %2 %3").arg(area, QLatin1String(check), note);
    };
    std::vector<app::AreaFinding> found;
    error->clear();
    const int status = app::fnRunChecks(session, lists, &found, error, running);
    out.prepend(QString::number(status));
    for (const app::AreaFinding& f : found) out << f.area + QLatin1Char(' ') + f.check + QLatin1Char(' ') + f.finding.key;
    return out;
}

TEST(AreaCheckRunner, HeaviestFirstKeepsTheOneAfterAnotherResult)
{
    struct Case {
        const char* what;
        std::vector<Planned> plan;
        // The first lines of the result, as the checks one after another give them.
        QStringList expected;
        QString error;
    };
    const std::vector<Case> cases = {
        {"the heaviest last among the areas: its findings still come last",
         {{"a", "light", 0, 1, {"l"}},
          {"a", "noted", 0, 1, {}, false, -1, "nothing to compare"},
          {"b", "middle", 2, 3, {"m"}},
          {"c", "heavy", 9, 2, {"h"}}},
         {"1", "timed a light 1", "timed a noted 0", "note a noted nothing to compare", "timed b middle 3", "timed c heavy 2",
          "a light l.0", "b middle m.0", "b middle m.1", "b middle m.2", "c heavy h.0", "c heavy h.1"},
         {}},
        {"a late heavy check and an early light one cannot run: the early one is reported",
         {{"a", "light", 0, 1, {"l"}},
          {"a", "breaks", 0, 1, {"x"}, true},
          {"b", "filler", 0, 4, {"f"}},
          {"c", "heavy", 9, 1, {"h"}, true}},
         {"2", "timed a light 1", "a light l.0"},
         "a breaks: could not run: planted"},
        {"one part of a shared check cannot run: none of its parts' findings, those before it stay",
         {{"a", "before", 0, 1, {"b"}},
          {"b", "parted", 5, 4, {"p"}, true, 2},
          {"c", "after", 9, 1, {"z"}}},
         {"2", "timed a before 1", "a before b.0"},
         "b parted: could not run: planted"},
        {"the heaviest first in order cannot run: nothing after it is reported",
         {{"a", "heavy", 9, 1, {"h"}, true},
          {"a", "light", 0, 1, {"l"}}},
         {"2"},
         "a heavy: could not run: planted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString oneError;
        std::set<QString> oneRan;
        const QStringList one = run(c.plan, 1, &oneError, &oneRan);
        EXPECT_EQ(one, c.expected) << one.join('\n').toStdString();
        EXPECT_EQ(oneError, c.error);
        for (int connections : {2, 3, 6}) {
            SCOPED_TRACE(connections);
            QString error;
            std::set<QString> ran;
            EXPECT_EQ(run(c.plan, connections, &error, &ran), one);
            EXPECT_EQ(error, oneError);
            // Whatever ran one after another ran here too (more may have begun beside it).
            for (const QString& task : oneRan) EXPECT_TRUE(ran.count(task)) << task.toStdString();
        }
    }
}

} // namespace

namespace {

// A check whose server session is ended while it reads (as a server restart ends every session):
// its reads go on on a new session and it finds something, but what it compared came partly from
// reads that failed, so it could not run and none of its findings stand; a check beside it is
// unaffected. On one connection and shared out alike.
TEST(AreaCheckRunner, ACheckWhoseSessionWasLostWhileItReadCouldNotRun)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "a server's session";
    db::TestDatabase database;
    std::string text;
    auto admin = database.open(&text);
    ASSERT_TRUE(admin) << text;
    const auto reads = [&](db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error) {
        const std::string session = db.connection()->serverSession();
        admin->execNative("SELECT pg_terminate_backend(" + session.substr(session.rfind(' ') + 1) + ")");
        // The next read finds the link lost and connects again, as after a restart.
        if (!db.OpenResult(QStringLiteral("SELECT 1"))) return (*error = db.ErrorText(), false);
        db.MClose();
        findings->push_back({QStringLiteral("closed month differs from a fresh run"), QStringLiteral("2026/08 0002"), {}});
        return true;
    };
    const auto steady = [](db::DbSession&, std::vector<app::CheckFinding>* findings, QString*) {
        findings->push_back({QStringLiteral("kind"), QStringLiteral("s"), {}});
        return true;
    };
    for (int connections : {1, 3}) {
        SCOPED_TRACE(connections);
        std::vector<app::AreaChecks> lists = {{QStringLiteral("a"), {{"steady", steady}}}, {QStringLiteral("settlement"), {{"closed-months", reads}}}};
        auto c = database.open(&text);
        ASSERT_TRUE(c) << text;
        db::DbSession session(c);
        app::CheckRunning running;
        running.connections = connections;
        if (connections > 1)
            running.open = [&](QString* why) {
                std::string e;
                auto more = database.open(&e);
                if (!more) *why = QString::fromStdString(e);
                return more;
            };
        std::vector<app::AreaFinding> found;
        QString error;
        EXPECT_EQ(app::fnRunChecks(session, lists, &found, &error, running), 2);
        EXPECT_TRUE(error.startsWith("settlement closed-months: could not run: the connection to the database server was lost"))
            << error.toStdString();
        for (const app::AreaFinding& f : found) EXPECT_NE(f.check, "closed-months") << f.finding.key.toStdString();
    }
}

} // namespace
