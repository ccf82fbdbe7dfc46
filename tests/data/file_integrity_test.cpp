// The database file's own integrity among the checks: pages of a table overwritten with noise are
// found and named by their table, as `knt-admin check` runs it; a whole file gives nothing, and a
// server, which keeps its own pages, says it has no file to check.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "app/area_checks.h"
#include "data/file_integrity.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"

namespace {

// Runs the file integrity check part by part and gathers what it finds, then tests it on a
// database damaged on purpose. The test builds a file, confirms that it gives no findings, notes
// which pages hold one table, closes it, overwrites three of those pages and opens it again. The
// findings must name that table, both directly and through the data area's checks. The order
// matters: the log has to be emptied and the file closed before its bytes are changed. On a
// database server a shorter path expects a note and no findings.
std::vector<app::CheckFinding> integrityFindings(db::DbSession& s)
{
    std::vector<app::CheckFinding> findings;
    QString error;
    // Parts 0, 1 and 2 of 3 make up one full run over the same list. EXPECT lets the remaining
    // parts run when one fails.
    for (int part = 0; part < 3; ++part)
        EXPECT_TRUE(data::fnCheckFileIntegrityRun(s, part, 3, &findings, &error)) << error.toStdString();
    return findings;
}

TEST(FileIntegrity, DamagedPagesAreFoundAndNamedByTheirTable)
{
    if (db::testsOnServer()) {
        db::TestDatabase server;
        std::string error;
        auto c = server.open(&error);
        ASSERT_TRUE(c) << error;
        db::applyTestSchema(*c);
        db::DbSession s(c);
        EXPECT_TRUE(integrityFindings(s).empty());
        QStringList notes;
        QString why;
        ASSERT_TRUE(data::fnCheckFileIntegrityNotes(s, &notes, &why));
        EXPECT_EQ(notes, QStringList{"a database server keeps its own pages, no file to check"});
        return;
    }
    QTemporaryDir dir;
    const std::string path = dir.filePath("knt.db").toStdString();
    std::vector<long long> pages;
    long long pageSize = 0;
    {
        // The connection and session live in this block alone, so they are gone before the raw
        // file is opened for writing.
        std::string error;
        auto c = db::Connection::open(path, &error);
        ASSERT_TRUE(c) << error;
        db::applySchema(*c);
        db::DbSession s(c);
        // 3000 rows with distinct codes, '0001' to '3000', spread the table over enough leaf pages
        // to damage some and leave others whole.
        c->execNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000) "
                      "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) "
                      "SELECT '30', '17', printf('%04d', I), 'name ' || I FROM N");
        EXPECT_TRUE(integrityFindings(s).empty()) << "a whole file";
        // dbstat is SQLite's own view of its pages. It tells which page numbers belong to the
        // table, so the noise hits TCF011 and nothing else.
        const auto rs = c->runGenerated("SELECT pageno FROM dbstat WHERE name = 'TCF011' AND pagetype = 'leaf' ORDER BY pageno");
        for (std::size_t r = 0; r < rs.at(0).rowCount(); ++r) pages.push_back(std::stoll(db::valueToText(rs[0].value(r, 0))));
        pageSize = std::stoll(db::valueToText(c->runGenerated("PRAGMA page_size").at(0).value(0, 0)));
        // Recent pages may still sit in the write-ahead log. This moves them into the main file
        // and empties the log, so no good copy there can hide the damage.
        c->execNative("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Pages 2 to 4 of the list are overwritten, so six leave whole leaves on both sides of them.
    ASSERT_GE(pages.size(), 6u);
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The fixed seed gives the same noise on each run, so a failure can be repeated.
        QRandomGenerator noise(7);
        for (std::size_t i = 2; i < 5; ++i) {
            QByteArray junk(int(pageSize), '\0');
            for (char& b : junk) b = char(noise.bounded(256));
            // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize: with pages of
            // 4096 bytes, page 5 starts at 16384.
            ASSERT_TRUE(file.seek((pages[i] - 1) * pageSize));
            ASSERT_EQ(file.write(junk), pageSize);
        }
    }
    std::string error;
    auto c = db::Connection::open(path, &error, {}, {}, false);
    ASSERT_TRUE(c) << error;
    db::DbSession s(c);
    const auto findings = integrityFindings(s);
    ASSERT_FALSE(findings.empty()) << "the damaged pages were found";
    // Each finding must name the table, so a report of damage under another name fails as well.
    for (const app::CheckFinding& f : findings) {
        EXPECT_EQ(f.kind, "damaged");
        EXPECT_EQ(f.key, "TCF011") << f.detail.toStdString();
    }
    // As knt-admin check runs it: among the data area's checks, a finding.
    std::vector<app::AreaFinding> all;
    QString why;
    EXPECT_EQ(app::fnRunAreaChecks(s, "data", &all, &why), 1) << why.toStdString();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const app::AreaFinding& f) { return f.check == "file-integrity"; }));
}

} // namespace
