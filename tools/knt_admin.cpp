// knt-admin: creates databases and runs batches in the screens' SQL dialect.
//
// DB is an SQLite file (a path, or a name in the data folder) or a database on a PostgreSQL
// server named by a libpq URI (postgresql://user@host:port/dbname). Every command takes the
// server's password the same ways: from the environment (PGPASSWORD) or the password file, as
// libpq does, and where neither gives one and the server asks for it, from standard input: asked
// for without echo on a terminal, else its first line (for `sql` the batch follows on the next).
// A password written into the URI works too but shows in the process list.
//
//   knt-admin init DB     create a database with the whole schema (or add what an older one lacks)
//   knt-admin upgrade DB  bring a database made by an earlier version up to this one's schema
//   knt-admin sql DB [--attach NAME=PATH ...]
//                         run the batch read from standard input; print every result set
//   knt-admin demo DB     create a new database with the schema and the demo data set
//   knt-admin partner-demo DB
//                         create the partner firm's demo database (its stock transfers of the
//                         demo year): a new SQLite file the settings attach as QV_DATA, or on a
//                         server the schema QV_DATA of the database
//   knt-admin scm-demo DB [SCMDB]
//                         create the subsidiary's stand-in (a new SQLite file SCMDB, by default
//                         beside DB, that it attaches as LINKSCM for DB alone in DB.attach.ini
//                         beside it; on a server the schema linkscm of the
//                         database, and the SCM login's role with its rights) and run the transfer
//                         demo over the demo database
//   knt-admin check-stock DB
//                         compare the box stock with the box logs and the receipt lines (reads
//                         only); one line per finding, exit status 1 when there is any
//   knt-admin check DB [AREA] [--attach NAME=PATH ...] [--jobs N] [--times]
//                         run the ledger checks of every area, or of one (reads only): one line
//                         per finding (area, check, kind, key, detail), exit status 1 when there
//                         is any, 2 when an area is unknown or a check cannot run (a receiving
//                         database that copies went to out of reach); a check with nothing to
//                         compare says so on standard error
//                         (--jobs: up to N checks at once, each on a connection of its own, 6
//                         unless told, 1 for one after another; --times: each check's time and
//                         each area's on standard error)
//   knt-admin deliver DB [TARGET] [--attach NAME=PATH ...]
//                         deliver the transfer outbox's pending copies (of one target, or of
//                         every target reachable) to the receiving databases, saying how many
//                         copies wait for a target out of reach, per target; exit status 1 when
//                         a kind's copies failed and stay pending
//                         (--attach: an SQLite file reached under NAME, beside the settings'
//                         attachments; on a server the schema NAME of the database)
//   knt-admin import-rolls DB FILE
//                         store the rolls, merges and defect weights of the floor's tab-separated
//                         file (docs/areas/production.md), all or nothing
//   knt-admin import-shifts DB FILE
//                         store the personnel office's shift file (lines "employee, from date,
//                         D or N") for the defect query, all or nothing, naming every bad line
//   knt-admin bench-volume DB [DAYS]
//                         create a new database (on a server: fill an empty one) through the
//                         writers with a mill's volume (a year of yarn boxes, order lines, rolls,
//                         shipments and settlement) for the benchmarks
//   knt-admin report DB ID [N=VALUE ...] [--formula NAME=TEXT ...] [--folder DIR] --pdf FILE | --text
//                         open report ID as a report button does (fetched from the report web
//                         location into the local folder, from the report files the program comes
//                         with where the registry names no web location, or read from --folder),
//                         give position N each VALUE in order, set formula NAME to TEXT (a formula
//                         of the report language), read its data and write its pages as PDF or as
//                         the page description of the golden tests on standard output; exit
//                         status 1 on a fault of the report or a PDF that could not be written, 2
//                         on a bad command line, an unknown id, a position or formula the report
//                         lacks, or a database that cannot be opened
//   knt-admin config --server S --login L --database D [--password P]
//   knt-admin config URI [--password P]
//                         write the configuration file into the system directory (from a URI:
//                         its host[:port] as the server, its user as the login, its database);
//                         without --password the password is read from the first line of
//                         standard input
//   knt-admin config --scm-login L [--password P]
//   knt-admin config --scm-direct-login L [--password P]
//                         the login of the order mapping's direct connection to the
//                         subsidiary's database (its address, port and catalogue are the
//                         settings scm/direct/*), scrambled the same way
//                         write the SCM login (the supply-chain screens' second connection)
//                         beside it, scrambled the same way
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>
#include <QUrlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <termios.h>
#include <unistd.h>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "admin_report.h"
#include "app/area_checks.h"
#include "app/config.h"
#include "app/demo_data.h"
#include "data/code_references.h"
#include "data/outbox.h"
#include "platform/settings.h"
#include "platform/text_file.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "areas/area_list.h"
#include "platform/clock.h"
#include "fabric/defects/work_shifts.h"
#include "fabric/invoices/roll_scan.h"
#include "fabric/invoices/shipment_transfers.h"
#include "areas/mill_volume.h"
#include "scm/area.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "production/rolls/roll_import.h"
#include "yarn/demo.h"
#include "yarn/stock/stock_check.h"
#include "yarn/stock/stock_queries.h"

namespace {

int usage()
{
    std::cerr << "usage: knt-admin init DB\n"
                 "       knt-admin upgrade DB\n"
                 "       knt-admin sql DB [--attach NAME=PATH ...]   (batch on standard input)\n"
                 "       knt-admin demo DB\n"
                 "       knt-admin partner-demo DB\n"
                 "       knt-admin scm-demo DB [SCMDB]\n"
                 "       knt-admin check-stock DB\n"
                 "       knt-admin check DB [AREA] [--attach NAME=PATH ...] [--jobs N] [--times]\n"
                 "       knt-admin deliver DB [TARGET] [--attach NAME=PATH ...]\n"
                 "       knt-admin import-rolls DB FILE\n"
                 "       knt-admin import-truck-lists DB FILE   (lines \"date, truck, roll\")\n"
                 "       knt-admin import-shifts DB FILE   (lines \"employee, from date, D or N\")\n"
                 "       knt-admin bench-volume DB [DAYS]\n"
                 "       " << admin::kReportUsage << "\n"
                 "       knt-admin config --server S --login L --database D [--password P]\n"
                 "       knt-admin config postgresql://USER@HOST[:PORT]/DBNAME [--password P]\n"
                 "       knt-admin config --scm-login L [--password P]\n"
                 "       knt-admin config --scm-direct-login L [--password P]\n"
                 "DB: an SQLite file or name, or postgresql://USER@HOST[:PORT]/DBNAME\n";
    return 2;
}

bool isServer(const QString& name) { return db::isServerUri(name.toStdString()); }

// The password read for the server, kept for every connection the command opens (the checks open
// several), read once.
struct ServerPassword {
    std::string text;
    bool read = false;
};
ServerPassword& serverPassword()
{
    static ServerPassword password;
    return password;
}

// The password from standard input: on a terminal asked for without echo, else its first line.
// False when there is none to read (the input ended, or was read before).
bool readServerPassword(const QString& uri)
{
    ServerPassword& p = serverPassword();
    if (p.read) return false;
    p.read = true;
    const bool terminal = isatty(STDIN_FILENO) == 1;
    termios before{};
    if (terminal) {
        const QUrl url(uri);
        std::cerr << "Password for " << url.userName().toStdString() << " on " << url.host().toStdString() << ": " << std::flush;
        tcgetattr(STDIN_FILENO, &before);
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // C's own stream, so that `sql` reads its batch from the line after.
    char buffer[1024];
    const bool got = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &before);
        std::cerr << "\n";
    }
    if (!got) return false;
    p.text = buffer;
    while (!p.text.empty() && (p.text.back() == '\n' || p.text.back() == '\r')) p.text.pop_back();
    return true;
}

// A connection to the server with the password of the environment or the password file, else
// with the one read from standard input once the server has asked for one.
std::shared_ptr<db::Connection> openServerDatabase(const QString& name, std::string* error, bool installSupport)
{
    auto c = db::Connection::openServer(name.toStdString(), serverPassword().text, error, {}, installSupport);
    if (!c && error->find("no password supplied") != std::string::npos && readServerPassword(name)) {
        error->clear();
        c = db::Connection::openServer(name.toStdString(), serverPassword().text, error, {}, installSupport);
    }
    return c;
}

// A database on a server is made by the server's administrator (CREATE DATABASE); `create` only
// applies to SQLite files. Messages name the database without the URI's password.
std::shared_ptr<db::Connection> openDatabase(const QString& name, bool create, const std::vector<db::AttachedDatabase>& attached = {})
{
    std::string error;
    if (isServer(name)) {
        // Nothing is installed on the server before the schema check has found the database ours.
        auto c = openServerDatabase(name, &error, false);
        if (!c) std::cerr << "knt-admin: cannot open the server database: " << error << "\n";
        return c;
    }
    const QString path = db::ConnectionHolder::databasePath(name);
    // A database made anew starts without the attachments kept beside an old one of its name (a
    // stand-in made for that one).
    if (create && !QFileInfo::exists(path)) QFile::remove(platform::Settings::attachmentFileOf(path));
    auto c = db::Connection::open(path.toStdString(), &error, attached, {}, create);
    if (!c) std::cerr << "knt-admin: cannot open " << path.toStdString() << ": " << error << "\n";
    return c;
}

// init creates the database when it is missing; upgrade needs one that has a schema already.
int applySchema(const QString& name, bool create)
{
    auto c = openDatabase(name, create);
    if (!c) return 1;
    try {
        if (create)
            db::applySchema(*c);
        else
            db::openSchema(*c, false); // compared whole: an object dropped by hand is made again
    } catch (const std::exception& e) {
        std::cerr << "knt-admin: " << e.what() << "\n";
        return 1;
    }
    db::DbSession session(c);
    QString error;
    if (!fnBaseRowsLoad(session, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 1;
    }
    // A new database holds no user and no right, and every screen refuses until they are there:
    // the administrator is told the one way in and where the users are entered.
    if (create && session.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER")) && session.GData(0).toInt() == 0)
        std::cout << "knt-admin: the database holds no user yet: the superuser named in the settings ([system] superuser=CODE)"
                     " gets in; enter the users and their rights with knt-admin sql (README, \"The first administrator\")\n";
    return 0;
}

std::string field(const db::Value& v)
{
    if (db::isNull(v)) return "NULL";
    std::string s = db::valueToText(v);
    for (char& ch : s)
        if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
    return s;
}

// A database the commands cannot work on is refused, as the client refuses it, before anything
// is written: one of a later version of the program (its tables may mean what this version does
// not know), one without a schema, another program's. One of ours gets what the program needs of
// it (on a server its support objects, which it has unless it is an old one).
bool databaseRefused(db::Connection& c)
{
    try {
        db::refuseUnusable(db::checkSchema(c));
        c.adoptOwnDatabase();
        return false;
    } catch (const std::exception& e) {
        std::cerr << "knt-admin: " << e.what() << "\n";
    }
    return true;
}

int sql(const QString& name, const std::vector<db::AttachedDatabase>& attached)
{
    auto c = openDatabase(name, false, attached);
    if (!c || databaseRefused(*c)) return 1;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 1;
    QString batch, problem;
    if (!platform::fnDecodeUtf8Text(in.readAll(), &batch, &problem)) {
        std::cerr << "knt-admin: standard input, " << problem.toStdString() << "; nothing was run\n";
        return 1;
    }

    db::DbSession session(c);
    if (!session.OpenResult(batch)) {
        std::cerr << "knt-admin: " << session.ErrorText().toStdString() << "\n";
        return 1;
    }
    bool first = true;
    do {
        if (session.FieldCount() == 0) continue;
        if (!first) std::cout << "\n";
        first = false;
        for (int i = 0; i < session.FieldCount(); ++i)
            std::cout << (i ? "\t" : "") << session.FieldName(i).toStdString();
        std::cout << "\n";
        for (session.MoveFirst(); !session.EOF(); session.MoveNext()) {
            for (int i = 0; i < session.FieldCount(); ++i) std::cout << (i ? "\t" : "") << field(session.Fields(i));
            std::cout << "\n";
        }
    } while (session.NextResult());
    return 0;
}

// A server database a data set is made in must be new: its rows would clash with those already there.
bool serverHoldsData(const std::shared_ptr<db::Connection>& c)
{
    if (!c->isServer()) return false;
    db::DbSession probe(c);
    if (!probe.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER")) || probe.GData(0).toInt() == 0) return false;
    std::cerr << "knt-admin: the server database already holds data\n";
    return true;
}

// An SQLite database a command makes whole is made under "<file>.part" and takes its name once
// complete: a command stopped halfway (killed, a full disk) leaves no database under the name that
// opens and checks clean, and one that fails removes what it made, its log files too.
QString partPathOf(const QString& path) { return path + QStringLiteral(".part"); }

void removeDatabaseFiles(const QString& path)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) QFile::remove(path + suffix);
}

// The made database (closed: its log checkpointed into it) under its own name; false, with the
// reason on standard error, when it cannot be moved there.
bool takeItsName(const QString& part, const QString& path)
{
    if (QFileInfo::exists(part + QStringLiteral("-wal")) && QFileInfo(part + QStringLiteral("-wal")).size() > 0) {
        std::cerr << "knt-admin: " << part.toStdString() << " was not closed whole\n";
        return false;
    }
    QFile::remove(part + QStringLiteral("-wal"));
    QFile::remove(part + QStringLiteral("-shm"));
    QFile::remove(platform::Settings::attachmentFileOf(path));
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        std::cerr << "knt-admin: cannot name " << part.toStdString() << " " << path.toStdString() << ": " << std::strerror(errno) << "\n";
        return false;
    }
    return true;
}

int demo(const QString& name)
{
    const QString path = isServer(name) ? QString() : db::ConnectionHolder::databasePath(name);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        std::cerr << "knt-admin: " << path.toStdString() << " already exists\n";
        return 1;
    }
    const QString part = path.isEmpty() ? QString() : partPathOf(path);
    if (!part.isEmpty()) removeDatabaseFiles(part); // what a run stopped before left
    auto c = openDatabase(part.isEmpty() ? name : part, true);
    if (!c) return 1;
    QString error;
    if (serverHoldsData(c)) return 1;
    try {
        db::applySchema(*c);
        // On a server everything goes in one transaction, so that a failure leaves nothing behind.
        if (c->isServer()) c->beginTransaction();
        bool loaded = false;
        {
            db::DbSession session(c);
            loaded = fnDemoDataLoad(session, &error);
        }
        if (loaded) {
            if (c->isServer()) {
                c->commitTransaction();
                return 0;
            }
            c.reset();
            if (takeItsName(part, path)) return 0;
            removeDatabaseFiles(part);
            return 1;
        }
        if (c->isServer()) c->rollbackTransaction();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        if (c->isServer() && c->inTransaction()) c->rollbackTransaction();
    }
    c.reset();
    if (!part.isEmpty()) removeDatabaseFiles(part);
    std::cerr << "knt-admin: " << error.toStdString() << "\n";
    return 1;
}

// A server database bench-volume fills commits as it goes: while it runs (and after it was stopped
// halfway) the database holds this table, which check names, so that a year stopped halfway never
// checks clean.
constexpr const char* kIncompleteTable = "knt_incomplete";

bool serverIncomplete(db::Connection& c, std::string* what)
{
    if (!c.isServer()) return false;
    db::DbSession probe(c.shared_from_this());
    // The table is there when it can be read (a database without it refuses the statement).
    if (!probe.OpenResult(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(kIncompleteTable)))) return false;
    *what = "bench-volume";
    return true;
}

// A new database of a year of the mill's volume (optionally fewer days, for a quick try). The
// generators commit as they go (a day's orders, a day's rolls, a month's shipments): a server
// database a run failed in is left to its administrator to drop.
int benchVolume(const QString& name, int days)
{
    const QString path = isServer(name) ? QString() : db::ConnectionHolder::databasePath(name);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        std::cerr << "knt-admin: " << path.toStdString() << " already exists\n";
        return 1;
    }
    const QString part = path.isEmpty() ? QString() : partPathOf(path);
    if (!part.isEmpty()) removeDatabaseFiles(part);
    auto c = openDatabase(part.isEmpty() ? name : part, true);
    if (!c || serverHoldsData(c)) return 1;
    QString error;
    try {
        db::applySchema(*c);
        if (c->isServer()) c->execNative(std::string("CREATE TABLE ") + kIncompleteTable + " (what varchar(40))");
        const QDate today = platform::Clock::today();
        areas::VolumeSpan span{today.addDays(1 - days), today};
        bool made = false;
        {
            db::DbSession session(c);
            made = fnBaseRowsLoad(session, &error) && areas::fnBenchVolume(session, span, [](const QString& family) {
                       std::cerr << "knt-admin: " << family.toStdString() << "\n";
                   }, &error);
        }
        if (made) {
            if (c->isServer()) c->execNative(std::string("DROP TABLE ") + kIncompleteTable);
            c.reset();
            if (part.isEmpty() || takeItsName(part, path)) return 0;
            removeDatabaseFiles(part);
            return 1;
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    c.reset();
    if (!part.isEmpty()) removeDatabaseFiles(part);
    std::cerr << "knt-admin: " << error.toStdString() << "\n";
    return 1;
}

// On SQLite a new file that the settings attach as QV_DATA; on a server the schema QV_DATA of
// an existing database, which three- and four-part names reach there.
int partnerDemo(const QString& name)
{
    const QString path = isServer(name) ? QString() : db::ConnectionHolder::databasePath(name);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        std::cerr << "knt-admin: " << path.toStdString() << " already exists\n";
        return 1;
    }
    std::string error;
    auto c = path.isEmpty() ? openDatabase(name, false) : db::Connection::open(path.toStdString(), &error);
    if (!c) {
        if (!path.isEmpty()) std::cerr << "knt-admin: " << error << "\n";
        return 1;
    }
    if (path.isEmpty() && databaseRefused(*c)) return 1; // a server's schema QV_DATA goes into a database of ours
    const QDate today = platform::Clock::today();
    try {
        c->beginTransaction();
        yarn::fnCreatePartnerTable(*c);
        // Our shipments' copies arrive there too (knt-admin deliver).
        for (const QString& ddl : fabric::fnShipmentReceiverTables(c->isServer() ? QStringLiteral("QV_DATA.DBO.") : QString()))
            c->run(ddl.toStdString());
        const QString table = yarn::fnPartnerTableOn(*c);
        for (const QString& sql : yarn::fnPartnerDemoStatements(today.addYears(-1).addDays(1), today, table)) c->run(sql.toStdString());
        c->commitTransaction();
    } catch (const std::exception& e) {
        if (c->inTransaction()) c->rollbackTransaction();
        c.reset();
        if (!path.isEmpty()) QFile::remove(path);
        std::cerr << "knt-admin: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The stand-in file attached for the mill's database alone, beside it, so that the next check and
// the program reach it from that database and no other database ever meets it (the user's
// settings apply to every database a workstation opens).
void attachStandIn(const QString& millPath, const QString& scmPath)
{
    const QString file = QFileInfo(scmPath).absoluteFilePath();
    const QString beside = platform::Settings::attachmentFileOf(millPath);
    std::cerr << "knt-admin: the stand-in is " << file.toStdString();
    if (platform::Settings::setAttachmentOf(millPath, QLatin1String(scm::kScmDatabase), file))
        std::cerr << ", attached as " << scm::kScmDatabase << " for " << millPath.toStdString() << " alone by " << beside.toStdString()
                  << "\n";
    else
        std::cerr << "; " << beside.toStdString() << " cannot be written: to reach the stand-in, put there under [database] the line attach\\"
                  << scm::kScmDatabase << "=" << file.toStdString() << "\n";
}

// The subsidiary's stand-in and the transfer demo over an existing demo database.
int scmDemo(const QString& name, const QString& scmName, const std::vector<db::AttachedDatabase>& settings)
{
    std::vector<db::AttachedDatabase> attached = settings;
    QString scmPath;
    if (!isServer(name)) {
        const QString mill = db::ConnectionHolder::databasePath(name);
        const QFileInfo millFile(mill);
        // The mill's database is known to be one of ours before anything is made beside it: a
        // refusal writes nothing, and no stand-in is put beside a device or a foreign file.
        if (!millFile.isFile()) {
            std::cerr << "knt-admin: " << mill.toStdString() << (millFile.exists() ? " is not a database file" : ": no such database") << "; nothing was made\n";
            return 1;
        }
        {
            auto probe = openDatabase(name, false);
            if (!probe || databaseRefused(*probe)) {
                std::cerr << "knt-admin: nothing was made\n";
                return 1;
            }
        }
        scmPath = scmName.isEmpty() ? millFile.absolutePath() + QLatin1Char('/') + millFile.completeBaseName() + QStringLiteral("_linkscm.db")
                                    : db::ConnectionHolder::databasePath(scmName);
        if (QFileInfo::exists(scmPath)) {
            std::cerr << "knt-admin: " << scmPath.toStdString() << " already exists\n";
            return 1;
        }
        std::string error;
        auto standIn = db::Connection::open(scmPath.toStdString(), &error);
        if (!standIn) {
            std::cerr << "knt-admin: " << error << "\n";
            return 1;
        }
        try {
            // It commits apart from the mill's file, as a subsidiary's database does.
            standIn->execNative("PRAGMA journal_mode=WAL");
            scm::fnScmCreateStandIn(*standIn);
        } catch (const std::exception& e) {
            standIn.reset();
            QFile::remove(scmPath);
            std::cerr << "knt-admin: " << e.what() << "\n";
            return 1;
        }
        std::erase_if(attached, [](const db::AttachedDatabase& a) { return QString::fromStdString(a.name).compare(scm::kScmDatabase, Qt::CaseInsensitive) == 0; });
        attached.push_back({scm::kScmDatabase, scmPath.toStdString()});
    }
    auto c = openDatabase(name, false, attached);
    if (!c || databaseRefused(*c)) return 1;
    try {
        if (c->isServer()) {
            scm::fnScmCreateStandIn(*c);
            QString user, password;
            scm::fnScmLoginRead(&user, &password);
            scm::fnScmGrantRole(*c, user);
        }
    } catch (const std::exception& e) {
        std::cerr << "knt-admin: " << e.what() << "\n";
        return 1;
    }
    db::DbSession session(c);
    QString error;
    if (!scm::fnScmDemo(session, [](const QString& line) { std::cerr << "knt-admin: " << line.toStdString() << "\n"; }, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 1;
    }
    if (!scmPath.isEmpty()) attachStandIn(db::ConnectionHolder::databasePath(name), scmPath);
    return 0;
}

// Findings as "kind<TAB>box or line<TAB>detail"; 1 when there are any, 2 when the check cannot run.
int checkStock(const QString& name)
{
    auto c = openDatabase(name, false);
    if (!c || databaseRefused(*c)) return 2;
    db::DbSession session(c);
    std::vector<yarn::StockFinding> findings;
    QString error;
    if (!yarn::fnCheckStock(session, &findings, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 2;
    }
    // Rows naming a worksheet, style or sample no longer there (every area's declarations).
    if (!data::fnCheckDocuments(session, &findings, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 2;
    }
    for (const yarn::StockFinding& f : findings)
        std::cout << f.kind.toStdString() << "\t" << f.key.toStdString() << "\t" << f.detail.toStdString() << "\n";
    std::cerr << "knt-admin: " << findings.size() << " finding(s)\n";
    return findings.empty() ? 0 : 1;
}

// The settings' attachments, those kept beside the command's SQLite file for it alone, and those
// of --attach NAME=PATH (taken out of `args`; a name given again replaces the settings' file).
std::vector<db::AttachedDatabase> attachments(QStringList* args, bool* ok)
{
    *ok = true;
    std::vector<db::AttachedDatabase> given;
    for (int i = 0; i < args->size();) {
        if (args->at(i) != QLatin1String("--attach")) {
            ++i;
            continue;
        }
        const QString pair = i + 1 < args->size() ? args->at(i + 1) : QString();
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0 || eq == pair.size() - 1) *ok = false;
        given.push_back({pair.left(eq).toStdString(), pair.mid(eq + 1).toStdString()});
        args->remove(i, std::min<qsizetype>(2, args->size() - i));
    }
    // With the options out, the command's database is the argument after the command.
    const bool named = args->size() >= 3 && args->at(1) != QLatin1String("config") && !isServer(args->at(2));
    std::vector<db::AttachedDatabase> out;
    for (const auto& [n, path] : platform::Settings::attachmentsOf(named ? db::ConnectionHolder::databasePath(args->at(2)) : QString()))
        out.push_back({n.toStdString(), path.toStdString()});
    for (const db::AttachedDatabase& a : given) {
        std::erase_if(out, [&](const db::AttachedDatabase& o) { return o.name == a.name; });
        out.push_back(a);
    }
    return out;
}

// Findings as "area<TAB>check<TAB>kind<TAB>key<TAB>detail". An attached database whose file is
// not there (moved away, say) is left out with a line saying so: the checks that read it say they
// could not run, the others still run.
int check(const QString& name, const QString& area, const std::vector<db::AttachedDatabase>& attached, int jobs, bool times)
{
    std::vector<db::AttachedDatabase> present;
    for (const db::AttachedDatabase& a : attached) {
        const QString path = QString::fromStdString(a.path);
        if (!isServer(name) && !path.startsWith(QLatin1String("file:")) && path != QLatin1String(":memory:") && !QFileInfo::exists(path)) {
            std::cerr << "knt-admin: " << a.name << " left unattached: no file " << a.path << "\n";
            continue;
        }
        present.push_back(a);
    }
    auto c = openDatabase(name, false, present);
    if (!c || databaseRefused(*c)) return 2;
    if (std::string what; serverIncomplete(*c, &what)) {
        std::cerr << "knt-admin: the database is incomplete: " << what << " did not finish (" << kIncompleteTable
                  << " is there); make it again in a new database\n";
        return 1;
    }
    db::DbSession session(c);
    std::vector<app::AreaFinding> findings;
    QString error;
    app::CheckRunning running;
    running.connections = jobs;
    running.open = [&](QString* why) {
        std::string text;
        std::shared_ptr<db::Connection> more =
            isServer(name) ? openServerDatabase(name, &text, true)
                           : db::Connection::open(db::ConnectionHolder::databasePath(name).toStdString(), &text, present, {}, false);
        if (!more) *why = QString::fromStdString(text);
        return more;
    };
    std::map<QString, qint64> perArea;
    std::vector<QString> areaOrder;
    if (times)
        running.timed = [&](const QString& a, const char* c, qint64 ms, std::size_t n) {
            std::cerr << "knt-admin: " << a.toStdString() << " " << c << " " << ms << " ms, " << n << " finding(s)\n";
            if (!perArea.count(a)) areaOrder.push_back(a);
            perArea[a] += ms;
        };
    // Checks that had nothing to compare say so, a line per area and note naming its checks: a run
    // that compared nothing must not read as a clean one.
    struct Note {
        QString area, text;
        QStringList checks;
    };
    std::vector<Note> notes;
    running.noted = [&](const QString& a, const char* c, const QString& text) {
        auto it = std::find_if(notes.begin(), notes.end(), [&](const Note& n) { return n.area == a && n.text == text; });
        if (it == notes.end()) it = notes.insert(notes.end(), Note{a, text, {}});
        it->checks << QString::fromLatin1(c);
    };
    QElapsedTimer clock;
    clock.start();
    const int status = app::fnRunAreaChecks(session, area, &findings, &error, running);
    if (times) {
        for (const QString& a : areaOrder) std::cerr << "knt-admin: " << a.toStdString() << " in all " << perArea[a] << " ms\n";
        std::cerr << "knt-admin: checks took " << clock.elapsed() << " ms on " << jobs << " connection(s) at most\n";
    }
    for (const app::AreaFinding& f : findings)
        std::cout << f.area.toStdString() << "\t" << f.check.toStdString() << "\t" << f.finding.kind.toStdString() << "\t"
                  << f.finding.key.toStdString() << "\t" << f.finding.detail.toStdString() << "\n";
    for (const Note& n : notes)
        std::cerr << "knt-admin: " << n.area.toStdString() << " " << n.checks.join(QStringLiteral(", ")).toStdString() << ": "
                  << n.text.toStdString() << "\n";
    if (status == 2) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 2;
    }
    std::cerr << "knt-admin: " << findings.size() << " finding(s)\n";
    return status;
}

// The outbox's pending copies into their receivers; the counts on standard error.
int deliver(const QString& name, const QString& target, const std::vector<db::AttachedDatabase>& attached)
{
    // A target no area delivers to would deliver nothing and say so as a success.
    if (!target.isEmpty() && !data::fnOutboxTargets().contains(target)) {
        std::cerr << "knt-admin: unknown target " << target.toStdString() << " (the targets: " << data::fnOutboxTargets().join(QStringLiteral(", ")).toStdString()
                  << ")\n";
        return 2;
    }
    auto c = openDatabase(name, false, attached);
    if (!c || databaseRefused(*c)) return 2;
    db::DbSession session(c);
    data::OutboxDelivery done;
    QString error;
    if (!data::fnOutboxDeliver(session, target, &done, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 2;
    }
    std::cerr << "knt-admin: " << done.delivered << " copy(ies) delivered, " << done.failed << " failed (kept pending), "
              << done.unreachable << " waiting for a receiver not reachable\n";
    // Who they wait for: a line per target, its kinds with their copies.
    std::map<QString, QStringList> waiting;
    std::map<QString, int> perTarget;
    for (const auto& [targetKind, copies] : done.waiting) {
        waiting[targetKind.first] << targetKind.second + QLatin1Char(' ') + QString::number(copies);
        perTarget[targetKind.first] += copies;
    }
    for (const auto& [who, kinds] : waiting)
        std::cerr << "knt-admin: " << perTarget[who] << " copy(ies) wait for " << who.toStdString() << ", its receiving database not reachable ("
                  << kinds.join(QStringLiteral(", ")).toStdString() << ")\n";
    return done.failed > 0 ? 1 : 0;
}

int importRolls(const QString& name, const QString& file)
{
    auto c = openDatabase(name, false);
    if (!c || databaseRefused(*c)) return 1;
    db::DbSession session(c);
    production::RollImport done;
    QString error;
    if (!production::fnImportRollFile(session, file, QStringLiteral("IMPORT"), &done, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "; nothing stored\n";
        return 1;
    }
    std::cerr << "knt-admin: " << done.rolls << " roll(s), " << done.merges << " merge(s), " << done.defects
              << " defect weight(s) stored\n";
    return 0;
}

// A text file stored whole or not at all by `importer`, which names every bad line; `what` names
// the stored rows in the report.
using LineImporter = bool (*)(db::DbSession&, const QString&, int*, QStringList*);
int importWholeFile(const QString& name, const QString& file, LineImporter importer, const char* what)
{
    auto c = openDatabase(name, false);
    if (!c || databaseRefused(*c)) return 1;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "knt-admin: cannot read " << file.toStdString() << "\n";
        return 1;
    }
    QString text, problem;
    if (!platform::fnDecodeUtf8Text(in.readAll(), &text, &problem)) {
        std::cerr << "knt-admin: " << problem.toStdString() << "\nknt-admin: nothing stored\n";
        return 1;
    }
    db::DbSession session(c);
    int stored = 0;
    QStringList problems;
    if (!importer(session, text, &stored, &problems)) {
        for (const QString& p : problems) std::cerr << "knt-admin: " << p.toStdString() << "\n";
        std::cerr << "knt-admin: nothing stored\n";
        return 1;
    }
    std::cerr << "knt-admin: " << stored << " " << what << " row(s) stored\n";
    return 0;
}

// The loading dock's truck lists and the checkers' shifts.
int importTruckLists(const QString& name, const QString& file)
{
    return importWholeFile(name, file, fabric::fnImportTruckLists, "truck-list");
}

int importShifts(const QString& name, const QString& file) { return importWholeFile(name, file, fabric::fnImportShifts, "shift"); }

// The password never appears in any output; it may come from standard input so that it does not
// show in the process list either.
int config(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption server(QStringLiteral("server"), {}, QStringLiteral("S"));
    const QCommandLineOption login(QStringLiteral("login"), {}, QStringLiteral("L"));
    const QCommandLineOption password(QStringLiteral("password"), {}, QStringLiteral("P"));
    const QCommandLineOption database(QStringLiteral("database"), {}, QStringLiteral("D"));
    const QCommandLineOption scmLogin(QStringLiteral("scm-login"), {}, QStringLiteral("L"));
    const QCommandLineOption scmDirectLogin(QStringLiteral("scm-direct-login"), {}, QStringLiteral("L"));
    parser.addOptions({server, login, password, database, scmLogin, scmDirectLogin});
    if (!parser.parse(args)) return usage();
    // A folder read with a comment's tail would be made under that name and the workstation
    // configured where nobody looks.
    if (const QString folder = platform::Settings::systemDirectory(); platform::Settings::carriesComment(folder)) {
        std::cerr << "knt-admin: the settings' [system] directory reads \"" << folder.toStdString()
                  << "\": a comment after a value is read as part of it (INI takes comments on lines of their own only); nothing written\n";
        return 1;
    }
    if (parser.isSet(scmLogin) || parser.isSet(scmDirectLogin)) {
        const bool direct = parser.isSet(scmDirectLogin);
        if (direct && parser.isSet(scmLogin)) return usage();
        if (parser.isSet(server) || parser.isSet(login) || parser.isSet(database) || !parser.positionalArguments().isEmpty()) return usage();
        QString secret = parser.value(password);
        if (!parser.isSet(password)) {
            QTextStream in(stdin);
            secret = in.readLine();
        }
        QString error;
        const bool written = direct ? scm::fnScmDirectLoginWrite(parser.value(scmDirectLogin), secret, &error)
                                    : scm::fnScmLoginWrite(parser.value(scmLogin), secret, &error);
        if (!written) {
            std::cerr << "knt-admin: " << error.toStdString() << "\n";
            return 1;
        }
        std::cout << "knt-admin: wrote " << (direct ? scm::fnScmDirectLoginPath() : scm::fnScmLoginPath()).toStdString() << "\n";
        return 0;
    }
    QString serverName = parser.value(server), loginName = parser.value(login), databaseName = parser.value(database);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() == 1 && isServer(positional[0]) && !parser.isSet(server) && !parser.isSet(database)) {
        // The server field as the connection reads it: the host, or the socket folder a URI names
        // in its query, then ":" and the port the query names, else the authority's.
        const QUrl url(positional[0]);
        const QUrlQuery query(url);
        serverName = url.host();
        if (serverName.isEmpty()) serverName = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        QString port = query.queryItemValue(QStringLiteral("port"), QUrl::FullyDecoded);
        if (port.isEmpty() && url.port() > 0) port = QString::number(url.port());
        loginName = url.userName();
        databaseName = url.path().mid(1);
        if (serverName.isEmpty() || databaseName.isEmpty()) return usage();
        if (!port.isEmpty()) {
            bool numeric = false;
            port.toUShort(&numeric);
            if (!numeric) return usage();
            serverName += QLatin1Char(':') + port;
        }
    } else if (!positional.isEmpty() || !parser.isSet(database)) {
        return usage();
    }
    QString secret = parser.value(password);
    if (!parser.isSet(password)) {
        QTextStream in(stdin);
        secret = in.readLine();
    }
    QString error;
    if (!fnConfigWrite(serverName, loginName, secret, databaseName, &error)) {
        std::cerr << "knt-admin: " << error.toStdString() << "\n";
        return 1;
    }
    std::cout << "knt-admin: wrote " << fnConfigPath().toStdString() << "\n";
    return 0;
}

// A database as `report` opens it: a server's or an existing SQLite file, of this version.
std::shared_ptr<db::Connection> openReportDatabase(const QString& name, const std::vector<db::AttachedDatabase>& attached)
{
    if (!isServer(name) && !QFileInfo::exists(db::ConnectionHolder::databasePath(name))) {
        std::cerr << "knt-admin: no database " << db::ConnectionHolder::databasePath(name).toStdString() << "\n";
        return nullptr;
    }
    auto c = openDatabase(name, false, attached);
    return c && !databaseRefused(*c) ? c : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Reports measure their texts with the fonts of a graphical application; without a screen
    // they are drawn off-screen.
    const bool drawsReports = argc >= 2 && std::string(argv[1]) == "report";
    if (drawsReports && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = drawsReports ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    installAreas();
    platform::Settings::warnOfFileProblem("knt-admin");
    QStringList args = app->arguments();
    bool attachOk = true;
    const std::vector<db::AttachedDatabase> attached = attachments(&args, &attachOk);
    if (!attachOk) return usage();
    if (args.size() >= 2 && args[1] == "config") return config(args.mid(1));
    if (args.size() < 3) return usage();
    const QString command = args[1];
    if (command == "init") return applySchema(args[2], true);
    if (command == "upgrade") return applySchema(args[2], false);
    if (command == "sql") return sql(args[2], attached);
    if (command == "demo") return demo(args[2]);
    if (command == "check-stock") return checkStock(args[2]);
    if (command == "check") {
        int jobs = 6;
        bool times = false;
        for (int i = 3; i < args.size();) {
            if (args[i] == QLatin1String("--times")) {
                times = true;
                args.removeAt(i);
            } else if (args[i] == QLatin1String("--jobs")) {
                bool number = false;
                jobs = i + 1 < args.size() ? args[i + 1].toInt(&number) : 0;
                if (!number || jobs < 1) return usage();
                args.remove(i, 2);
            } else {
                ++i;
            }
        }
        if (args.size() <= 4) return check(args[2], args.size() == 4 ? args[3] : QString(), attached, jobs, times);
    }
    if (command == "deliver" && args.size() <= 4) return deliver(args[2], args.size() == 4 ? args[3] : QString(), attached);
    if (command == "import-rolls" && args.size() == 4) return importRolls(args[2], args[3]);
    if (command == "import-truck-lists" && args.size() == 4) return importTruckLists(args[2], args[3]);
    if (command == "import-shifts" && args.size() == 4) return importShifts(args[2], args[3]);
    if (command == "bench-volume" && args.size() <= 4) {
        int days = 365;
        if (args.size() == 4) {
            bool number = false;
            days = args[3].toInt(&number);
            if (!number || days < 1) {
                std::cerr << "knt-admin: bench-volume: the days must be a whole number of at least 1, not " << args[3].left(40).toStdString() << "\n";
                return 2;
            }
        }
        return benchVolume(args[2], days);
    }
    if (command == "report") return admin::reportCommand(args.mid(2), attached, openReportDatabase);
    if (command == "partner-demo") return partnerDemo(args[2]);
    if (command == "scm-demo" && args.size() <= 4) return scmDemo(args[2], args.size() == 4 ? args[3] : QString(), attached);
    return usage();
}
