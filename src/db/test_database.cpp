/*
 * Gives each test a database of its own, in SQLite or on a PostgreSQL cluster, and makes the
 * costly contents once to copy from. On the server a plain template is built first, the schema
 * template from it, and test databases are copied from either; in SQLite, images are held in
 * memory and, for TestImage, also in files. Servers build under a temporary name and rename at the
 * end, so a database found under its final name is complete. Advisory locks, lock files and
 * mutexes keep two takers from building the same thing. The last part stages a competing
 * transaction on a second connection.
 */
#include "db/test_database.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <map>
#include <mutex>
#include <unistd.h>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "db/sql/identifiers.h"
#include "db/sql/pg_support.h"

namespace db {

namespace {

constexpr const char* kTemplate = "knt_template";

// Empty when the file cannot be read; the TestDatabase constructor turns that into its error text.
std::string clusterUri()
{
    QFile f(qEnvironmentVariable("KNT_TEST_PG_FILE"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed().toStdString();
}

// The URI of the cluster with another database in place of the one it names.
std::string withDatabase(const std::string& uri, const std::string& database)
{
    // The search starts behind "://" so that its slashes are not taken for the one before the
    // database. For example, h/a?x=1 with database b becomes h/b?x=1, and a plain h becomes h/b.
    const std::size_t scheme = uri.find("://");
    const std::size_t slash = uri.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const std::size_t query = uri.find('?', slash);
    if (slash == std::string::npos) return uri + "/" + database;
    return uri.substr(0, slash + 1) + database + (query == std::string::npos ? "" : uri.substr(query));
}

std::string literal(const std::string& text)
{
    std::string out;
    sql::appendStringLiteral(out, text);
    return out;
}

std::string identifier(const std::string& name)
{
    std::string out;
    sql::appendIdentifier(out, name);
    return out;
}

bool exists(PgLink& admin, const std::string& database)
{
    std::vector<ResultSet> rs;
    admin.query("SELECT 1 FROM pg_database WHERE datname = " + literal(database), &rs);
    return !rs.empty() && rs[0].rowCount() > 0;
}

// The digest is part of the name, so a schema with another digest gets a template of its own and
// never meets an outdated one.
std::string schemaTemplate() { return "knt_schema_" + schemaDigest(true); }

// " TEMPLATE x" with the fastest way the server has to copy it. Since 15 the server writes a copy
// through its log by default, some three times slower for a demo year than copying the template's
// files (the only way before 15, which takes no clause); a cluster of the tests keeps nothing to
// protect by logging.
std::string templateClause(PgLink& admin, const std::string& from)
{
    // The server is asked once per program, over the link of the first caller; later calls reuse
    // the answer, which holds because a run works on one cluster.
    static const bool fileCopy = [&admin] {
        std::vector<ResultSet> rs;
        admin.query("SELECT CASE WHEN current_setting('server_version_num')::int >= 150000 THEN 1 ELSE 0 END", &rs);
        return !rs.empty() && rs[0].rowCount() > 0 && rs[0].text(0, 0) == QLatin1String("1");
    }();
    return " TEMPLATE " + from + (fileCopy ? " STRATEGY FILE_COPY" : "");
}

// Makes database `name` from `from` by `make`, once however many test programs ask at a time: the
// first takes the image's lock, the others wait for it and find it made.
void ensureImage(PgLink& admin, const std::string& cluster, const std::string& name, const std::string& from,
                 const std::function<void(Connection&)>& make)
{
    // The usual case, answered without taking the lock. The same question is asked again under the
    // lock, since another program may have made the image while this one waited.
    if (exists(admin, name)) return;
    // Advisory locks take a number, so the name is hashed. Two names with the same hash would
    // merely wait for each other.
    const std::string key = "hashtext(" + literal(name) + ")";
    admin.exec("SELECT pg_advisory_lock(" + key + ")");
    try {
        if (!exists(admin, name)) {
            // One left half made by a program that was stopped is made again.
            const std::string building = name + "_building";
            admin.exec("DROP DATABASE IF EXISTS " + identifier(building) + " WITH (FORCE)");
            // `from` must have no other sessions while it is copied, or the server refuses the
            // copy.
            admin.exec("CREATE DATABASE " + identifier(building) + templateClause(admin, identifier(from)));
            try {
                std::string error;
                auto c = Connection::openServer(withDatabase(cluster, building), {}, &error);
                if (!c) throw DbError(error);
                make(*c);
            } catch (...) {
                // The connection `c` is already gone here, as it belongs to the inner block. The
                // unfinished database is dropped and the error goes on to the outer handler, which
                // releases the lock.
                admin.exec("DROP DATABASE IF EXISTS " + identifier(building) + " WITH (FORCE)");
                throw;
            }
            // Reached only after `make` succeeded and `c` was released, since the server does not
            // rename a database that has sessions.
            admin.exec("ALTER DATABASE " + identifier(building) + " RENAME TO " + identifier(name));
        }
    } catch (...) {
        // The lock belongs to the session and not to a transaction, so an error does not release
        // it; without this the other programs would wait as long as `admin` stays connected.
        admin.exec("SELECT pg_advisory_unlock(" + key + ")");
        throw;
    }
    admin.exec("SELECT pg_advisory_unlock(" + key + ")");
}

// The template every test database is copied from: the server's support objects installed once.
void ensureTemplate(PgLink& admin, const std::string& cluster)
{
    ensureImage(admin, cluster, kTemplate, "template1", [](Connection& c) { sql::ensurePgSupport(*c.server()); });
}

void ensureSchemaTemplate(PgLink& admin, const std::string& cluster)
{
    // The plain template has to exist first, because the schema template is copied from it.
    ensureTemplate(admin, cluster);
    ensureImage(admin, cluster, schemaTemplate(), kTemplate, [](Connection& c) { applySchema(c); });
}

// The declared schema of SQLite made once per program and digest, in memory, to copy from.
Connection& sqliteSchemaImage(std::unique_lock<std::mutex>& held)
{
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<Connection>> images;
    held = std::unique_lock<std::mutex>(lock);
    const std::string digest = schemaDigest(false);
    // The lookup inserts an empty entry. If opening or applySchema throws, it stays empty and the
    // next call tries again.
    auto& image = images[digest];
    if (!image) {
        std::string error;
        auto made = Connection::open(":memory:", &error);
        if (!made) throw DbError(error);
        applySchema(*made);
        image = std::move(made);
    }
    return *image;
}

// Empty means that the main database has no table, index, view or trigger. A query that cannot be
// prepared answers false, which sends applyTestSchema to applySchema instead of the copy.
bool emptySqlite(Connection& c)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(c.handle(), "SELECT count(*) FROM main.sqlite_master", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    const bool empty = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) == 0;
    sqlite3_finalize(stmt);
    return empty;
}

} // namespace

void applyTestSchema(Connection& connection)
{
    // A fixture may have made tables of its own before the schema.
    if (connection.isServer()) {
        if (!schemaRecorded(connection)) applySchema(connection, true);
        return;
    }
    if (!emptySqlite(connection)) {
        applySchema(connection, true);
        return;
    }
    // Declared ahead of the copy so that the image stays locked until the copy is done.
    std::unique_lock<std::mutex> held;
    connection.copyDatabaseFrom(sqliteSchemaImage(held));
}

// Lists the tables, then counts them all in one UNION ALL query. Tables a with 2 rows, b with none
// and c with 5 give "a=2;c=5;", so two databases can be compared by their strings.
std::string rowCounts(Connection& connection)
{
    std::vector<std::string> tables;
    std::vector<ResultSet> rs;
    if (connection.isServer()) {
        connection.server()->query("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                                   "AND table_type = 'BASE TABLE' ORDER BY 1",
                                   &rs);
        if (!rs.empty())
            for (std::size_t r = 0; r < rs[0].rowCount(); ++r) tables.push_back(rs[0].text(r, 0).toStdString());
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(connection.handle(),
                               "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY 1",
                               -1, &stmt, nullptr)
            == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    // Without tables there would be no query to run.
    if (tables.empty()) return {};
    std::string query;
    for (const std::string& table : tables) {
        if (!query.empty()) query += " UNION ALL ";
        // The name goes in twice: as a string literal that labels the row and as a quoted
        // identifier that is read from.
        query += "SELECT " + literal(table) + ", COUNT(*) FROM " + identifier(table);
    }
    // The server may answer the parts of the union in any order.
    std::map<std::string, std::string> counts;
    if (connection.isServer()) {
        rs.clear();
        connection.server()->query(query, &rs);
        if (!rs.empty())
            for (std::size_t r = 0; r < rs[0].rowCount(); ++r)
                if (rs[0].text(r, 1) != QLatin1String("0")) counts[rs[0].text(r, 0).toStdString()] = rs[0].text(r, 1).toStdString();
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(connection.handle(), query.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            throw DbError(std::string("counting the rows: ") + sqlite3_errmsg(connection.handle()));
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            if (const std::int64_t n = sqlite3_column_int64(stmt, 1); n != 0)
                counts[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = std::to_string(n);
        sqlite3_finalize(stmt);
    }
    std::string text;
    for (const auto& [table, n] : counts) text += table + "=" + n + ";";
    return text;
}

namespace {

// Guards the map of memoryImages(); take it before touching the map.
std::mutex imagesLock;
// The SQLite images of this program, by name.
std::map<std::string, std::shared_ptr<Connection>>& memoryImages()
{
    static std::map<std::string, std::shared_ptr<Connection>> images;
    return images;
}

// Returns a shared pointer, so the image stays alive after the lock is released, even if its entry
// is replaced meanwhile.
std::shared_ptr<Connection> memoryImage(const std::string& name)
{
    const std::lock_guard<std::mutex> lock(imagesLock);
    const auto found = memoryImages().find(name);
    return found == memoryImages().end() ? nullptr : found->second;
}

std::string currentDatabase(Connection& c)
{
    std::vector<ResultSet> rs;
    c.server()->query("SELECT current_database()", &rs);
    if (rs.empty() || rs[0].rowCount() == 0) throw DbError("the connection names no database");
    return rs[0].text(0, 0).toStdString();
}

// The copy is made before the lock is taken, so other threads never find a half-filled image and
// do not wait for the copying. An image already held under the name is replaced.
std::shared_ptr<Connection> newMemoryImage(const std::string& name, Connection& from)
{
    std::string error;
    auto image = Connection::open(":memory:", &error);
    if (!image) throw DbError(error);
    image->copyDatabaseFrom(from);
    const std::lock_guard<std::mutex> lock(imagesLock);
    memoryImages()[name] = image;
    return image;
}

// A program that waits for another's image holds a test slot with nothing to do: the test logs
// say how long, so that a test plan that starts two takers of one image together shows.
void logWait(const std::string& name, qint64 ms)
{
    if (ms >= 1000) qInfo().noquote() << QStringLiteral("waited %1 ms for the image %2").arg(ms).arg(QString::fromStdString(name));
}

} // namespace

// Returns holding the image's lock, so a caller can ask exists() and then save() or copy() with no
// other program in between. On a server the lock sits on a separate link to the cluster, which
// survives when the database of `connection` is cut off or dropped.
TestImage::TestImage(const std::string& key, Connection& connection) : name_("knt_image_" + key), connection_(connection)
{
    if (connection.isServer()) {
        std::string error;
        admin_ = PgLink::connect(clusterUri(), {}, &error);
        if (!admin_) throw DbError(error);
        lockKey_ = "hashtext(" + literal(name_) + ")";
        QElapsedTimer waited;
        waited.start();
        admin_->exec("SELECT pg_advisory_lock(" + lockKey_ + ")");
        logWait(name_, waited.elapsed());
        return;
    }
    const QString folder = qEnvironmentVariable("KNT_TEST_IMAGES");
    // Without a folder the image lives in this program's memory alone, and no lock across programs
    // is needed.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(QString::fromStdString(name_));
    file_ = (base + QStringLiteral(".db")).toStdString();
    fileLock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // A program that died holding it leaves a lock that names a process gone: that one is taken.
    fileLock_->setStaleLockTime(0);
    QElapsedTimer waited;
    waited.start();
    if (!fileLock_->lock()) throw DbError("the image " + name_ + " cannot be locked");
    logWait(name_, waited.elapsed());
}

// Errors are swallowed because a destructor must not throw, and the server frees the lock anyway
// when the session ends. The lock file is released by its own destructor.
TestImage::~TestImage()
{
    if (admin_) {
        try {
            admin_->exec("SELECT pg_advisory_unlock(" + lockKey_ + ")");
        } catch (const DbError&) {
        }
    }
}

bool TestImage::exists() const
{
    if (admin_) return db::exists(*admin_, name_);
    return memoryImage(name_) || (!file_.empty() && QFile::exists(QString::fromStdString(file_)));
}

// Call it only when exists() said no: on a server the rename fails on a name already taken, and
// QFile::rename does not overwrite a file.
void TestImage::save()
{
    if (admin_) {
        // Read before the sessions are cut, while the connection still answers.
        const std::string current = currentDatabase(connection_);
        // A database is copied only while nobody is connected to it.
        admin_->exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = " + literal(current)
                     + " AND pid <> pg_backend_pid()");
        const std::string building = name_ + "_building";
        admin_->exec("CREATE DATABASE " + identifier(building) + templateClause(*admin_, identifier(current)));
        admin_->exec("ALTER DATABASE " + identifier(building) + " RENAME TO " + identifier(name_));
        connection_.run("SELECT 1");
        return;
    }
    auto image = newMemoryImage(name_, connection_);
    if (file_.empty()) return;
    const std::string part = file_ + ".part";
    // A part file left by a stopped program is removed, so the copy starts in a new file.
    QFile::remove(QString::fromStdString(part));
    {
        std::string error;
        auto file = Connection::open(part, &error);
        if (!file) throw DbError(error);
        file->copyDatabaseFrom(*image);
    }
    // The file's connection is closed by now. SQLite names these side files after the database
    // file, so the rename would leave them behind.
    for (const char* suffix : {"-wal", "-shm"}) QFile::remove(QString::fromStdString(part + suffix));
    // The final name appears only once the file is complete, which lets exists() rely on the name
    // alone.
    if (!QFile::rename(QString::fromStdString(part), QString::fromStdString(file_)))
        throw DbError("the image " + file_ + " cannot be written");
}

// Needs exists() to be true.
void TestImage::copy()
{
    if (admin_) {
        const std::string current = currentDatabase(connection_);
        const std::string copy = current + "_copy";
        // The copy is made beside the current database, for example knt_test_7_1_copy, and only
        // then is knt_test_7_1 dropped and its name passed on. If the copying fails, the test
        // still has its old database.
        admin_->exec("CREATE DATABASE " + identifier(copy) + templateClause(*admin_, identifier(name_)));
        admin_->exec("DROP DATABASE " + identifier(current) + " WITH (FORCE)");
        admin_->exec("ALTER DATABASE " + identifier(copy) + " RENAME TO " + identifier(current));
        // Its link was cut with the old database: the statement connects again, to the copy.
        connection_.run("SELECT 1");
        return;
    }
    auto image = memoryImage(name_);
    // Another program saved the image: it is read from the file once and kept in memory, where
    // later copies in this program find it.
    if (!image) {
        std::string error;
        auto file = Connection::open(file_, &error, {}, {}, false);
        if (!file) throw DbError(error);
        image = newMemoryImage(name_, *file);
    }
    connection_.copyDatabaseFrom(*image);
}

// Unset or any other value means SQLite.
bool testsOnServer() { return qEnvironmentVariable("KNT_TEST_BACKEND") == QLatin1String("postgres"); }

TestDatabase::TestDatabase() : TestDatabase(false) {}

// Failures end up in error_ and leave name_ empty. name_ is set last on each path, so a name that
// is not empty means a database ready to open.
TestDatabase::TestDatabase(bool sharedFile, Contents contents)
{
    if (!testsOnServer() && sharedFile) {
        QTemporaryDir dir;
        // `dir` ends with this block while the folder has to last as long as the test; the
        // destructor removes it through folder_.
        dir.setAutoRemove(false);
        if (!dir.isValid()) {
            error_ = "no temporary folder for the shared database";
            return;
        }
        folder_ = dir.path().toStdString();
        const std::string path = folder_ + "/shared.db";
        // Opens the file once to show that it can be made, and lets the connection go at once.
        if (!Connection::open(path, &error_)) return;
        name_ = path;
        return;
    }
    if (!testsOnServer()) {
        name_ = ":memory:";
        return;
    }
    const std::string cluster = clusterUri();
    if (cluster.empty()) {
        error_ = "no test cluster: KNT_TEST_PG_FILE names no readable file";
        return;
    }
    static std::atomic<int> counter{0};
    // The process id separates programs running side by side and the counter the databases within
    // one: process 4711 makes knt_test_4711_1, then knt_test_4711_2. Lower-case letters, digits
    // and '_' need no quoting in the statements below.
    database_ = "knt_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    try {
        auto admin = PgLink::connect(cluster, {}, &error_);
        if (!admin) return;
        if (contents == Contents::Schema) {
            ensureSchemaTemplate(*admin, cluster);
            admin->exec("CREATE DATABASE " + database_ + templateClause(*admin, identifier(schemaTemplate())));
        } else {
            ensureTemplate(*admin, cluster);
            admin->exec("CREATE DATABASE " + database_ + templateClause(*admin, kTemplate));
        }
        name_ = withDatabase(cluster, database_);
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

TestDatabase::~TestDatabase()
{
    if (!folder_.empty()) QDir(QString::fromStdString(folder_)).removeRecursively();
    // SQLite leaves database_ empty, and a failed creation leaves name_ empty; neither has a
    // server database to drop.
    if (database_.empty() || name_.empty()) return;
    std::string error;
    if (auto admin = PgLink::connect(clusterUri(), {}, &error)) {
        try {
            // FORCE ends sessions that the test left open, which would otherwise block the drop.
            admin->exec("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
        } catch (const DbError&) {
        }
    }
}

std::shared_ptr<Connection> TestDatabase::open(std::string* error, const std::vector<AttachedDatabase>& attached) const
{
    if (name_.empty()) {
        if (error) *error = error_;
        return nullptr;
    }
    if (name_ == ":memory:" || !folder_.empty()) return Connection::open(name_, error, attached);
    return Connection::openServer(name_, {}, error);
}

namespace {

// Whether a session waits for a lock `other` holds.
bool waitedFor(Connection& other)
{
    const auto rs = other.runGenerated(
        "SELECT count(*) FROM pg_locks l WHERE NOT l.granted AND pg_backend_pid() = ANY (pg_blocking_pids(l.pid))");
    return !rs.empty() && rs.front().rowCount() > 0 && rs.front().text(0, 0) != QLatin1String("0");
}

// The lock wait of `c` (the server's lock_timeout, SQLite's busy timeout) in milliseconds.
void setLockWait(Connection& c, int ms)
{
    if (c.isServer()) c.execNative("SET lock_timeout = '" + std::to_string(ms) + "ms'");
    else sqlite3_busy_timeout(c.handle(), ms);
}

} // namespace

// On a server `other` is polled and committed from a second thread while `during` runs here, so
// `during` must not use `other`.
std::string holdChangeDuring(Connection& other, Connection& mine, const std::vector<std::string>& statements,
                             const std::function<void()>& during, HeldChange held)
{
    try {
        // IMMEDIATE takes SQLite's write lock at the start, so `other` holds it even before its
        // first statement writes.
        other.execNative(other.isServer() ? "BEGIN" : "BEGIN IMMEDIATE");
        for (const std::string& sql : statements) other.run(sql);
    } catch (const std::exception& e) {
        // The change could not be staged, so `during` is not run.
        return e.what();
    }
    if (held == HeldChange::OutwaitsTheWriter) {
        setLockWait(mine, 200);
        during();
        // The wait becomes 10 seconds, whatever it was before the call.
        setLockWait(mine, 10000);
        other.execNative("ROLLBACK");
        return {};
    }
    // Ends the polling when `during` returns without having waited for a lock; otherwise the loop
    // would go on and the join below would never return.
    std::atomic<bool> done{false};
    std::string failure;
    std::thread commit([&] {
        try {
            if (other.isServer()) {
                while (!done && !waitedFor(other)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            other.execNative("COMMIT");
        } catch (const std::exception& e) {
            // An exception leaving a thread would end the program, so its text is kept. It is read
            // only after the join, which makes a lock unnecessary.
            failure = e.what();
        }
    });
    during();
    // Must come before the join, as the thread may still be polling for a waiter that will not
    // come.
    done = true;
    commit.join();
    return failure;
}

} // namespace db
