#include "db/test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <atomic>
#include <unistd.h>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/sql/pg_support.h"

namespace db {

namespace {

constexpr std::int64_t kTemplateLock = 0x4b4e5403;
constexpr const char* kTemplate = "knt_template";

std::string clusterUri()
{
    QFile f(qEnvironmentVariable("KNT_TEST_PG_FILE"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed().toStdString();
}

// The URI of the cluster with another database in place of the one it names.
std::string withDatabase(const std::string& uri, const std::string& database)
{
    const std::size_t scheme = uri.find("://");
    const std::size_t slash = uri.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const std::size_t query = uri.find('?', slash);
    if (slash == std::string::npos) return uri + "/" + database;
    return uri.substr(0, slash + 1) + database + (query == std::string::npos ? "" : uri.substr(query));
}

bool exists(PgLink& admin, const std::string& database)
{
    std::vector<ResultSet> rs;
    admin.query("SELECT 1 FROM pg_database WHERE datname = '" + database + "'", &rs);
    return !rs.empty() && rs[0].rowCount() > 0;
}

// The template every test database is copied from: the server's support objects installed once.
void ensureTemplate(PgLink& admin, const std::string& cluster)
{
    if (exists(admin, kTemplate)) return;
    admin.exec("SELECT pg_advisory_lock(" + std::to_string(kTemplateLock) + ")");
    try {
        if (!exists(admin, kTemplate)) {
            admin.exec(std::string("CREATE DATABASE knt_building_template"));
            std::string error;
            {
                auto link = PgLink::connect(withDatabase(cluster, "knt_building_template"), {}, &error);
                if (!link) throw DbError(error);
                sql::ensurePgSupport(*link);
            }
            admin.exec(std::string("ALTER DATABASE knt_building_template RENAME TO ") + kTemplate);
        }
    } catch (...) {
        admin.exec("SELECT pg_advisory_unlock(" + std::to_string(kTemplateLock) + ")");
        throw;
    }
    admin.exec("SELECT pg_advisory_unlock(" + std::to_string(kTemplateLock) + ")");
}

} // namespace

bool testsOnServer() { return qEnvironmentVariable("KNT_TEST_BACKEND") == QLatin1String("postgres"); }

TestDatabase::TestDatabase() : TestDatabase(false) {}

TestDatabase::TestDatabase(bool sharedFile)
{
    if (!testsOnServer() && sharedFile) {
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        if (!dir.isValid()) {
            error_ = "no temporary folder for the shared database";
            return;
        }
        folder_ = dir.path().toStdString();
        const std::string path = folder_ + "/shared.db";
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
    database_ = "knt_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    try {
        auto admin = PgLink::connect(cluster, {}, &error_);
        if (!admin) return;
        ensureTemplate(*admin, cluster);
        admin->exec("CREATE DATABASE " + database_ + " TEMPLATE " + kTemplate);
        name_ = withDatabase(cluster, database_);
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

TestDatabase::~TestDatabase()
{
    if (!folder_.empty()) QDir(QString::fromStdString(folder_)).removeRecursively();
    if (database_.empty() || name_.empty()) return;
    std::string error;
    if (auto admin = PgLink::connect(clusterUri(), {}, &error)) {
        try {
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

} // namespace db
