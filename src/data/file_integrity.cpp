#include "data/file_integrity.h"

#include "db/connection.h"
#include "db/db_session.h"
#include "db/sql/identifiers.h"
#include "db/value.h"

namespace data {

namespace {

std::vector<db::ResultSet> native(db::DbSession& db, const std::string& sql) { return db.connection()->runGenerated(sql); }

} // namespace

bool fnCheckFileIntegrityRun(db::DbSession& db, int part, int parts, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (db.connection()->isServer()) return true;
    std::vector<std::string> tables;
    try {
        const auto rs = native(db, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
        for (std::size_t r = 0; !rs.empty() && r < rs[0].rowCount(); ++r) tables.push_back(db::valueToText(rs[0].value(r, 0)));
    } catch (const std::exception& e) {
        // The catalogue itself unreadable: nothing of the file can be named.
        if (error) *error = QStringLiteral("the file's catalogue cannot be read: ") + QString::fromUtf8(e.what());
        return false;
    }
    // The pages read once each, straight from the file's mapping rather than copied into the
    // connection's small cache: a third of the time at the volume year.
    struct Mapped {
        db::Connection& c;
        explicit Mapped(db::Connection& connection) : c(connection) { c.execNative("PRAGMA mmap_size = 4294967296"); }
        ~Mapped()
        {
            try {
                c.execNative("PRAGMA mmap_size = 0");
            } catch (const std::exception&) {
            }
        }
    } mapped(*db.connection());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (static_cast<int>(i % static_cast<std::size_t>(parts)) != part) continue;
        const QString table = QString::fromStdString(tables[i]);
        try {
            std::string pragma = "PRAGMA main.quick_check(";
            db::sql::appendStringLiteral(pragma, tables[i]);
            const auto rs = native(db, pragma + ")");
            for (std::size_t r = 0; !rs.empty() && r < rs[0].rowCount(); ++r) {
                const QString line = QString::fromStdString(db::valueToText(rs[0].value(r, 0)));
                if (line != QLatin1String("ok")) findings->push_back({QStringLiteral("damaged"), table, line});
            }
        } catch (const std::exception& e) {
            // A page too damaged to be walked stops the check of its table with SQLite's word.
            findings->push_back({QStringLiteral("damaged"), table, QString::fromUtf8(e.what())});
        }
    }
    return true;
}

bool fnCheckFileIntegrityNotes(db::DbSession& db, QStringList* notes, QString*)
{
    if (db.connection()->isServer()) *notes << QStringLiteral("a database server keeps its own pages, no file to check");
    return true;
}

} // namespace data
