// Report files: the folders made of the registry values, the fetch from file: and http:
// locations, and a fetch that fails (no answer, 404, missing file) without opening an old copy.

#include "app/printing/report_files.h"
#include "report/report.h"
#include "report_test_support.h"

namespace {

using report_test::kDownloadError;
using report_test::ReportAppTest;
using report_test::TinyHttpServer;

// Fetches report files from a web location into the application's own folder and compares the two
// copies byte by byte. The fixture writes both locations into a registry file, and a test calls
// setRegistry again to change them before it fetches. Failures are provoked with an old copy
// already in place, so that its removal can be seen along with the box. The last test follows a
// report that is built on other reports, which have to be fetched with it.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using ReportFolders = ReportAppTest;

TEST_F(ReportFolders, FromTheRegistryValues)
{
    struct Case {
        QString appLoc, httpLoc, folder, web;
    };
    const QList<Case> cases = {
        {"/opt/knt", "http://srv/knt/", "/opt/knt/SORPT_VIET/", "http://srv/knt/SORPT_VIET"},
        {"  /opt/knt  ", "  http://srv/knt  ", "/opt/knt/SORPT_VIET/", "http://srv/knt/SORPT_VIET"},
        {"/opt/knt", "http://srv/knt\\", "/opt/knt/SORPT_VIET/", "http://srv/knt\\/SORPT_VIET"},
        {"", "", "/SORPT_VIET/", "/SORPT_VIET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.appLoc + " | " + c.httpLoc).toStdString());
        setRegistry(c.appLoc, c.httpLoc);
        EXPECT_EQ(fnReportFolder(), c.folder);
        EXPECT_EQ(fnReportWebFolder(), c.web);
    }
}

using ReportFetch = ReportAppTest;

TEST_F(ReportFetch, FromAFileLocationAndAPlainFolder)
{
    for (const QString& location : {QUrl::fromLocalFile(webRoot()).toString(), webRoot()}) {
        SCOPED_TRACE(location.toStdString());
        setRegistry(appFolder(), location);
        // Without this the second location could pass on the copy the first one brought.
        QFile::remove(localReport("SAMPLE01"));
        EXPECT_TRUE(sbReport_Download("SAMPLE01.RPT"));
        EXPECT_EQ(contentOf(localReport("SAMPLE01")), contentOf(webFolder() + "/SAMPLE01.RPT"));
    }
    EXPECT_TRUE(dialogs_.shown().isEmpty());
}

TEST_F(ReportFetch, FromHttpReplacingTheOldCopy)
{
    TinyHttpServer server(webRoot());
    // The location ends in a slash, and the path the server receives must still hold a single one
    // before SORPT_VIET.
    setRegistry(appFolder(), server.url() + "/");
    QDir().mkpath(appFolder() + "/SORPT_VIET");
    QFile old(localReport("RHU01021"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old copy");
    old.close();

    EXPECT_TRUE(sbReport_Download("RHU01021.RPT"));
    EXPECT_EQ(server.requested(), QStringList{"/SORPT_VIET/RHU01021.RPT"});
    EXPECT_EQ(contentOf(localReport("RHU01021")), contentOf(webFolder() + "/RHU01021.RPT"));
    EXPECT_TRUE(dialogs_.shown().isEmpty());
}

TEST_F(ReportFetch, FailuresAreShownAndTheOldCopyIsNotKept)
{
    TinyHttpServer answering(webRoot());
    TinyHttpServer silent(webRoot(), true);
    // The wait this case gives a location; the program's own (20 s) would only make it long.
    constexpr int kTimeoutMs = 400;
    // Replaces the 3000 ms the fixture sets; TearDown clears the overrides again.
    platform::Settings::setOverride("report/timeout_ms", kTimeoutMs);
    // The five locations fail in different ways: an error status, a connection that is accepted
    // but not answered, a file that is not there, a refused connection and a scheme the fetch does
    // not serve. The outcome has to be the same for them.
    const QList<std::pair<QString, QString>> locations = {
        {"404", answering.url()},
        {"no answer", silent.url()},
        {"missing file", QUrl::fromLocalFile(webRoot()).toString()},
        {"nobody listens", "http://127.0.0.1:1"},
        {"unknown scheme", "ftp://srv/knt"},
    };
    for (const auto& [what, location] : locations) {
        SCOPED_TRACE(what.toStdString());
        setRegistry(appFolder(), location);
        QDir().mkpath(appFolder() + "/SORPT_VIET");
        // Planted anew for each location, because the failure before it has removed the copy.
        QFile old(localReport("NOSUCH"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale");
        old.close();
        dialogs_.answerMessage(platform::ID_OK, "프로그램 다운로드중");

        // The fetch waits what the setting gives, not the program's own 20 s: read off the setting's
        // reading, never off a clock (ctest's own time-out guards against a hang).
        EXPECT_EQ(fnReportFetchTimeout(), kTimeoutMs);
        EXPECT_FALSE(sbReport_Download("NOSUCH.RPT")) << "a location that does not answer is given up";
        EXPECT_FALSE(QFile::exists(localReport("NOSUCH"))) << "the old copy must not be opened instead";
        ASSERT_FALSE(dialogs_.shown().isEmpty());
        const platform::ShownDialog& box = dialogs_.shown().back();
        EXPECT_EQ(box.text, kDownloadError);
        EXPECT_EQ(box.title, gsMsgTitle());
        EXPECT_EQ(box.flags & platform::MB_ICON_MASK, platform::MB_EXCLAMATION);
    }
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

TEST_F(ReportFetch, AVariantBringsItsBasesIntoAnEmptyFolder)
{
    // KNTQ08HK_1_COM_SUB -> KNTQ08HK_1_CUST_SUB -> KNTQ08HK_1_CUST.
    const QStringList family = {"KNTQ08HK_1_COM_SUB", "KNTQ08HK_1_CUST_SUB", "KNTQ08HK_1_CUST"};
    // The three reports are put in the web folder only, so the local ones can come from nowhere
    // but the fetch.
    for (const QString& id : family) ASSERT_TRUE(QFile::copy(report_fixture::reportPath(id), webFolder() + '/' + id + ".RPT"));
    ASSERT_FALSE(QDir(appFolder() + "/SORPT_VIET").exists());
    EXPECT_TRUE(sbReport_UseLog("KNTQ08HK_1_COM_SUB"));
    for (const QString& id : family) EXPECT_EQ(contentOf(localReport(id)), contentOf(webFolder() + '/' + id + ".RPT")) << id.toStdString();
    const QStringList log = useLog();
    ASSERT_EQ(log.size(), 1) << "the log names the report opened, not its bases";
    EXPECT_TRUE(log[0].startsWith("KNTQ08HK_1_COM_SUB|"));
    EXPECT_EQ(report::Report::open(localReport("KNTQ08HK_1_COM_SUB"))->definition().parameters.size(), 7) << "resolved from the local folder";
    EXPECT_TRUE(dialogs_.shown().isEmpty());

    // A base the web location lacks fails the fetch as a missing report does.
    ASSERT_TRUE(QFile::remove(webFolder() + "/KNTQ08HK_1_CUST.RPT"));
    // The base goes from the local folder too, so a copy left by the first fetch cannot stand in
    // for it.
    QFile::remove(localReport("KNTQ08HK_1_CUST"));
    dialogs_.answerMessage(platform::ID_OK, "프로그램 다운로드중");
    EXPECT_FALSE(sbReport_UseLog("KNTQ08HK_1_COM_SUB"));
    EXPECT_FALSE(QFile::exists(localReport("KNTQ08HK_1_CUST")));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

} // namespace
