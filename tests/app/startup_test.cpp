// The start of the program: refusals, initialisation failures, a full start, and the
// configuration file as the administration tool writes it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "app/config.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/shell/startup.h"
#include "app/shell/status_bar.h"
#include "controls/toolbar.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

// Public, so that the table of failure cases can prepare each case on the fixture.
class StartupTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::Settings::setOverride("system/directory", dir.filePath("system"));
        platform::Settings::setOverride("system/instanceLock", dir.filePath("knt.lock"));
        platform::Settings::setOverride("system/superuser", "ADMIN");
        savedWorkGubn = gsWorkGubn;
        savedRegistry = qgetenv("KNT_REGISTRY");
        savedData = qgetenv("KNT_DATA_DIR");
        qputenv("KNT_REGISTRY", dir.filePath("registry.ini").toUtf8());
        qputenv("KNT_DATA_DIR", dir.filePath("data").toUtf8());
        QDir(dir.path()).mkpath("data");
    }
    void TearDown() override
    {
        sbShutDown();
        // A start takes the work language from the launcher; the next case's demo copy is chosen
        // by it, so a Vietnamese start left behind would have that case load a year of its own.
        gsWorkGubn = savedWorkGubn;
        platform::Clock::reset();
        platform::Settings::clearOverrides();
        qputenv("KNT_REGISTRY", savedRegistry);
        qputenv("KNT_DATA_DIR", savedData);
    }

    // A database with the demo data under the name KNTTEST, and a configuration naming it.
    void prepareDatabase()
    {
        std::string error;
        auto c = db::Connection::open(dir.filePath("data/KNTTEST.db").toStdString(), &error);
        ASSERT_TRUE(c) << error;
        db::applyTestSchema(*c);
        db::DbSession session(c);
        QString why;
        // The demo's year ends on its day: the clock stands there for the rest of the case.
        platform::Clock::set(demoday::demoDay());
        ASSERT_TRUE(fnDemoDataCopy(session, &why)) << why.toStdString();
        writeConfig("KNTTEST");
    }
    void writeConfig(const QString& database)
    {
        QString error;
        ASSERT_TRUE(fnConfigWrite(db::ConnectionHolder::kEmbeddedServer, "knt", "s3cret", database, &error))
            << error.toStdString();
    }
    void writeRegistry(const QString& user, const QString& name, const QString& gubn, const QString& apploc = {})
    {
        platform::RegistryWriter w;
        w.setValue("REG_USERID", user);
        w.setValue("REG_USERNAME", name);
        w.setValue("REG_WORK_GUBN", gubn);
        w.setValue("REG_APPLOC", apploc);
        ASSERT_TRUE(w.sync());
    }
    bool start() { return sbStartUp({"knt", "/LAUNCHED"}); }

    // Exactly one box was shown, with this title, text and icon.
    void expectOneBox(const char* title, const char* text, int icon)
    {
        ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.problems().toStdString();
        EXPECT_EQ(dialogs.shown()[0].title, QString::fromUtf8(title));
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(text));
        EXPECT_EQ(dialogs.shown()[0].flags & platform::MB_ICON_MASK, icon);
    }
    // A start that failed: its one box, the program's words and under them `cause` (none when
    // empty), and nothing left open.
    void expectStartFailure(const QString& cause)
    {
        platform::ScopedScriptedDialogs boxes;
        boxes.setAnswerOkBoxes(true);
        EXPECT_FALSE(start());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].title, "에러");
        const QString words = "프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요.";
        EXPECT_EQ(boxes.shown()[0].text, cause.isEmpty() ? words : words + "\n\n" + cause);
        EXPECT_EQ(boxes.shown()[0].flags & platform::MB_ICON_MASK, platform::MB_EXCLAMATION);
        expectNothingStarted();
    }
    // Nothing stays open: no main window, no connection, and the instance lock is free again.
    void expectNothingStarted()
    {
        EXPECT_EQ(gfrmMain, nullptr);
        EXPECT_EQ(gobjConnHolder, nullptr);
        QLockFile lock(dir.filePath("knt.lock"));
        EXPECT_TRUE(lock.tryLock(0)) << "the instance lock is released";
    }

    QTemporaryDir dir;
    QString savedWorkGubn;
    QByteArray savedRegistry, savedData;
    platform::ScopedScriptedDialogs dialogs{};
};

TEST_F(StartupTest, ABareStartIsRefused)
{
    prepareDatabase();
    for (const QStringList& args : {QStringList{"knt"}, QStringList{"knt", "   "}, QStringList{"knt", "", " "}}) {
        platform::ScopedScriptedDialogs boxes;
        boxes.setAnswerOkBoxes(true);
        EXPECT_FALSE(sbStartUp(args));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].title, "에러");
        EXPECT_EQ(boxes.shown()[0].text, "정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요.");
        EXPECT_EQ(boxes.shown()[0].flags & platform::MB_ICON_MASK, platform::MB_CRITICAL);
        expectNothingStarted();
    }
}

// The first steps see the command line before the application object takes its own options off
// it: what is left may be a bare start after all, and what they began is closed again.
TEST_F(StartupTest, AStartLeftBareByTheApplicationsOptionsIsRefusedCleanly)
{
    prepareDatabase();
    dialogs.setAnswerOkBoxes(true);
    bool firstRan = false;
    StartupHead head({"knt", "-style", "fusion"}, [&] { firstRan = true; });
    EXPECT_FALSE(sbStartUp({"knt"}, head));
    EXPECT_TRUE(firstRan);
    expectOneBox("에러", "정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요.", platform::MB_CRITICAL);
    expectNothingStarted();
}

TEST_F(StartupTest, ASecondInstanceIsRefused)
{
    prepareDatabase();
    dialogs.setAnswerOkBoxes(true);
    QLockFile running(dir.filePath("knt.lock"));
    ASSERT_TRUE(running.tryLock(0));
    EXPECT_FALSE(start());
    expectOneBox("경고", "프로그램이 이미 실행중입니다.", platform::MB_INFORMATION);
    EXPECT_EQ(gfrmMain, nullptr);
}

// Where the runtime folder is shared, the lock names the user and the database: another
// database of the same user starts, the same database again is refused.
TEST_F(StartupTest, TheInstanceLockIsPerUserAndDatabase)
{
    writeConfig("KNTTEST");
    const QString first = fnInstanceLockPath();
    writeConfig("KNTOTHER");
    const QString other = fnInstanceLockPath();
    EXPECT_NE(first, other);
    writeConfig("KNTTEST");
    EXPECT_EQ(fnInstanceLockPath(), first);
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty()) { EXPECT_TRUE(QFileInfo(first).fileName().contains(user)) << first.toStdString(); }
}

// Whether a second program gets past the instance check while one runs: the lock names the
// database the configuration opens (an embedded one by its file, however it is named; a server
// one by the server and the database), not the configuration's words for it, nor the runtime
// folder the session gave it (none under su or cron, one per demo folder).
TEST_F(StartupTest, TheInstanceCheckTurnsAwayOnlyTheSameDatabase)
{
    // the locks where a program without the setting has them, under a temporary folder of this
    // case's own
    platform::Settings::setOverride("system/instanceLock", QVariant());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTemp = qgetenv("TMPDIR");
    const QString savedCurrent = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(savedCurrent);
        for (const auto& [name, saved] : {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTemp}})
            if (saved.isNull())
                qunsetenv(name);
            else
                qputenv(name, saved);
    });
    ASSERT_TRUE(QDir(dir.path()).mkpath("tmp"));
    qputenv("TMPDIR", dir.filePath("tmp").toUtf8());
    for (const char* runtime : {"run1", "run2"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(runtime));
        QFile::setPermissions(dir.filePath(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    for (const char* folder : {"a", "b"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        QFile f(dir.filePath(folder) + "/KNTDEMO.db");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(dir.filePath("a"), dir.filePath("l")));

    struct Config {
        const char* server;
        const char* database;
        const char* dataFolder; // and the current folder
        const char* runtime = "run1"; // the session's runtime folder; nullptr: none
    };
    const struct {
        const char* what;
        Config running, second;
        bool starts;
    } cases[] = {
        {"one name in two data folders", {"(embedded)", "KNTDEMO", "a"}, {"(embedded)", "KNTDEMO", "b"}, true},
        {"the same file again", {"(embedded)", "KNTDEMO", "a"}, {"(embedded)", "KNTDEMO", "a"}, false},
        {"the same file, no server named", {"(embedded)", "KNTDEMO", "a"}, {"", "KNTDEMO", "a"}, false},
        {"the same file through a link", {"(embedded)", "KNTDEMO", "a"}, {"(embedded)", "KNTDEMO", "l"}, false},
        {"the same file by its relative path", {"(embedded)", "KNTDEMO", "a"}, {"(embedded)", "KNTDEMO.db", "a"}, false},
        {"the same server database again", {"/nosuch/s1", "KNT", "a"}, {"/nosuch/s1", "KNT", "b"}, false},
        {"another database of the server", {"/nosuch/s1", "KNT", "a"}, {"/nosuch/s1", "KNT2", "a"}, true},
        {"the database name on another server", {"/nosuch/s1", "KNT", "a"}, {"/nosuch/s2", "KNT", "a"}, true},
        {"a file and a server database of one name", {"(embedded)", "KNT", "a"}, {"/nosuch/s1", "KNT", "a"}, true},
        {"the same file from another runtime folder", {"(embedded)", "KNTDEMO", "a"}, {"(embedded)", "KNTDEMO", "a", "run2"}, false},
        {"the same server database without a runtime folder", {"/nosuch/s1", "KNT", "a"}, {"/nosuch/s1", "KNT", "b", nullptr}, false},
    };
    const auto use = [this](const Config& c) {
        qputenv("KNT_DATA_DIR", dir.filePath(c.dataFolder).toUtf8());
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", dir.filePath(c.runtime).toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        QDir::setCurrent(dir.filePath(c.dataFolder));
        QString error;
        ASSERT_TRUE(fnConfigWrite(c.server, "knt", "s3cret", c.database, &error)) << error.toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.running);
        QLockFile running(fnInstanceLockPath());
        ASSERT_TRUE(running.tryLock(0));
        use(c.second);
        StartupHead head({"knt", "/LAUNCHED"});
        EXPECT_EQ(head.begun(), c.starts);
        EXPECT_EQ(head.secondInstance(), !c.starts);
        head.dropConnection();
        sbShutDown(); // lets the second one's lock go
    }
}

// Each failure's box: the program's words, and under them the cause in the work language where the
// database layer named it (a file that cannot be opened or is damaged); a failure of the
// program's own (its configuration, a database of a newer program) has the program's words alone.
TEST_F(StartupTest, InitialisationFailuresEndTheStartCleanly)
{
    const QString kCannotOpen = "데이터베이스 파일을 열 수 없습니다.";
    const QString kDamaged = "데이터베이스 파일이 손상되었습니다.";
    const struct {
        const char* what;
        std::function<void(StartupTest&)> prepare;
        QString cause; // under the program's words, "" for none
    } cases[] = {
        {"no configuration file", [](StartupTest&) {}, ""},
        {"a corrupt configuration file",
         [](StartupTest&) {
             QDir().mkpath(fnSystemDir());
             QFile f(fnConfigPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("\x01\x02garbage,\"not\" a configuration\n\xff\xfe");
         },
         ""},
        {"a database that does not exist", [](StartupTest& t) { t.writeConfig("NOSUCHDB"); }, kCannotOpen},
        {"a data folder that does not exist",
         [](StartupTest& t) {
             qputenv("KNT_DATA_DIR", t.dir.filePath("gone").toUtf8());
             t.writeConfig("KNTTEST");
         },
         kCannotOpen},
        {"the same in Vietnamese",
         [](StartupTest& t) {
             t.writeRegistry("S1001", "Nguyen", "1");
             qputenv("KNT_DATA_DIR", t.dir.filePath("gone").toUtf8());
             t.writeConfig("KNTTEST");
         },
         "Không mở được tệp cơ sở dữ liệu."},
        {"a file that is no database",
         [](StartupTest& t) {
             QFile f(t.dir.filePath("data/BROKEN.db"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
             f.close();
             t.writeConfig("BROKEN");
         },
         kDamaged},
        {"a database whose pages are garbled",
         [](StartupTest& t) {
             std::string error;
             auto made = db::Connection::open(t.dir.filePath("data/GARBLED.db").toStdString(), &error);
             ASSERT_TRUE(made) << error;
             for (const char* table : {"T1", "T2", "T3"}) made->execNative(std::string("CREATE TABLE ") + table + " (A TEXT)");
             made.reset();
             t.writeConfig("GARBLED");
             QFile f(t.dir.filePath("data/GARBLED.db"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(100)); // past the header: the first page's table of the schema
             f.write(QByteArray(8000, '\xA5'));
         },
         kDamaged},
        {"a zero-byte database file",
         [](StartupTest& t) {
             QFile f(t.dir.filePath("data/EMPTY.db"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             t.writeConfig("EMPTY");
         },
         ""},
        {"a database made by a newer program",
         [](StartupTest& t) {
             t.prepareDatabase();
             std::string error;
             auto c = db::Connection::open(t.dir.filePath("data/KNTTEST.db").toStdString(), &error);
             ASSERT_TRUE(c) << error;
             c->execNative("UPDATE KNT_SCHEMA_VERSION SET VERSION = VERSION + 1 WHERE PART = 'masters'");
         },
         ""},
        // No other program runs: the lock's folder is a file. Told as an initialisation that
        // failed, never as a program already running.
        {"an instance lock that cannot be made",
         [](StartupTest& t) {
             t.writeConfig("KNTTEST");
             QFile f(t.dir.filePath("data/LOCKS"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             platform::Settings::setOverride("system/instanceLock", t.dir.filePath("data/LOCKS/knt.lock"));
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Settings::setOverride("system/instanceLock", dir.filePath("knt.lock"));
        QFile::remove(fnConfigPath());
        QFile::remove(dir.filePath("registry.ini"));
        qputenv("KNT_DATA_DIR", dir.filePath("data").toUtf8());
        c.prepare(*this);
        expectStartFailure(c.cause);
    }
}

// The same on a server: one that cannot be reached, one that refuses the login's password, one
// without the configured database, each named by the server's answer (or the lack of one).
TEST_F(StartupTest, AServerThatDoesNotConnectIsNamed)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "the cluster of the server runs";
    QFile uriFile(qEnvironmentVariable("KNT_TEST_PG_FILE"));
    ASSERT_TRUE(uriFile.open(QIODevice::ReadOnly));
    const QString cluster = QString::fromUtf8(uriFile.readAll()).trimmed();
    const QString socket = cluster.mid(cluster.indexOf("host=") + 5);
    std::string error;
    auto admin = db::Connection::openServer(cluster.toStdString(), {}, &error);
    ASSERT_TRUE(admin) << error;
    const std::string login = "knt_pw_start_" + std::to_string(QCoreApplication::applicationPid());
    // the cluster asks its role knt_pw's members for their password
    admin->execNative("CREATE ROLE " + login + " LOGIN PASSWORD 'right-Pw.1' IN ROLE knt_pw");
    const auto dropLogin = qScopeGuard([&] { admin->execNative("DROP ROLE IF EXISTS " + login); });
    const struct {
        const char* what;
        QString server, login, password, database;
        QString cause;
    } cases[] = {
        {"no server on the port", "127.0.0.1:1", "knt", "", "postgres",
         "데이터베이스 서버에 연결할 수 없습니다. 서버가 켜져 있는지, 서버 주소와 네트워크를 확인하여 주십시오."},
        {"a wrong password", socket, QString::fromStdString(login), "wrong-Pw.2", "postgres",
         "데이터베이스 서버가 로그인을 거부했습니다. 사용자와 비밀번호를 확인하여 주십시오."},
        {"no password", socket, QString::fromStdString(login), "", "postgres",
         "데이터베이스 서버가 로그인을 거부했습니다. 사용자와 비밀번호를 확인하여 주십시오."},
        {"no such database", socket, "knt", "", "knt_no_such_database",
         "데이터베이스 서버에 설정된 이름의 데이터베이스가 없습니다."},
    };
    const QByteArray savedPassword = qgetenv("PGPASSWORD");
    qunsetenv("PGPASSWORD");
    const auto restore = qScopeGuard([&] {
        if (!savedPassword.isNull()) qputenv("PGPASSWORD", savedPassword);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString why;
        ASSERT_TRUE(fnConfigWrite(c.server, c.login, c.password, c.database, &why)) << why.toStdString();
        expectStartFailure(c.cause);
    }
}

TEST_F(StartupTest, AFullStartShowsTheMainWindow)
{
    prepareDatabase();
    writeRegistry(kDemoUser, kDemoUserName, "1");
    ASSERT_TRUE(start()) << dialogs.problems().toStdString();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    ASSERT_NE(gfrmMain, nullptr);
    EXPECT_TRUE(gfrmMain->isVisible());
    EXPECT_TRUE(gfrmMain->isLoaded());
    EXPECT_EQ(gfrmMain->windowTitle(), "영업관리시스템");
    EXPECT_EQ(gsUserCode, kDemoUser);
    EXPECT_EQ(gsUserName, kDemoUserName);
    EXPECT_EQ(gsWorkGubn, "1");
    EXPECT_EQ(gsMsg(1), "Ban chac chan muon xoa du lieu khong?");
    EXPECT_EQ(gobjConnHolder->Database, "KNTTEST");
    EXPECT_EQ(gobjConnHolder->Password, "s3cret");
    EXPECT_EQ(gsSName, "해솔섬유");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(3), kDemoUserName);
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTMAIN");
    EXPECT_FALSE(gfrmMain->StsBar->PanelText(5).isEmpty()) << "the clock runs";
    EXPECT_EQ(gfrmMain->findChild<QMenu*>("MnuMain03")->title(), "QL soi");
    EXPECT_EQ(gfrmMain->MyToolBar1->ButtonCaption(BTN_SAVE), "Luu");
    for (int i = 0; i < kToolButtonCount; ++i) EXPECT_EQ(gfrmMain->MyToolBar1->BtnEnabled(i), i == BTN_EXIT) << i;
    EXPECT_FALSE(gfrmMain->hasBackgroundPicture());
}

TEST_F(StartupTest, MissingLauncherValuesGiveAnEmptyUserAndKorean)
{
    prepareDatabase();
    ASSERT_TRUE(start());
    EXPECT_EQ(gsUserCode, "");
    EXPECT_EQ(gsUserName, "");
    EXPECT_EQ(gsMsg(1), "자료를 삭제하시겠습니까?");
}

TEST_F(StartupTest, TheBackgroundPictureComesFromTheApplicationFolder)
{
    prepareDatabase();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(dir.filePath("MainBack.jpg")));
    writeRegistry("ADMIN", "관리자", "0", dir.path());
    ASSERT_TRUE(start());
    EXPECT_TRUE(gfrmMain->hasBackgroundPicture());
}

TEST_F(StartupTest, TheConfigurationToolWritesWhatTheStartReads)
{
    QString error;
    ASSERT_TRUE(fnConfigWrite("db.example", "sales", "p,a \"ss'", "KNTDB", &error)) << error.toStdString();
    EXPECT_EQ(fnDatGetField(1), "db.example");
    EXPECT_EQ(fnDatGetField(2), "sales");
    EXPECT_EQ(fnDatGetField(3), "p,a \"ss'");
    EXPECT_EQ(fnDatGetField(4), "KNTDB");
    QFile file(fnConfigPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("sales") || content.contains("KNTDB"));
    EXPECT_FALSE(file.permissions() & QFileDevice::ReadOther) << "not readable by everyone";

    EXPECT_FALSE(fnConfigWrite("db", "sales", "비밀번호", "KNTDB", &error));
    EXPECT_FALSE(error.contains("비밀번호")) << "the reason never shows the password";
    EXPECT_EQ(fnDatGetField(3), "p,a \"ss'") << "a refused write leaves the file as it was";
}

} // namespace
