#include "platform/settings.h"
#include "scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::clearOverrides(); }

    void writeFile(const QByteArray& content) const
    {
        QFile f(dir.filePath(QStringLiteral("knt.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QTemporaryDir dir;
    ScopedEnv file{"KNT_SETTINGS", dir.filePath(QStringLiteral("knt.ini")).toUtf8()};
    ScopedEnv systemDir{"KNT_SYSTEM_DIR", std::nullopt};
};

TEST_F(SettingsTest, PathComesFromEnvironmentElseFromConfigFolder)
{
    EXPECT_EQ(Settings::path(), dir.filePath(QStringLiteral("knt.ini")));
    ScopedEnv unset("KNT_SETTINGS", std::nullopt);
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(Settings::path(), dir.path() + QStringLiteral("/knt/knt.ini"));
}

TEST_F(SettingsTest, MissingFileGivesDefaults)
{
    EXPECT_EQ(Settings::systemDirectory(), geteuid() == 0 ? QStringLiteral("/etc") : dir.path());
    EXPECT_EQ(Settings::superuser(), QString());
    EXPECT_TRUE(Settings::attachedDatabaseNames().isEmpty());
    EXPECT_EQ(Settings::attachedDatabase(QStringLiteral("SCM")), QString());
    EXPECT_EQ(Settings::text(QStringLiteral("a/b"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(Settings::integer(QStringLiteral("a/b"), 7), 7);
    EXPECT_TRUE(Settings::flag(QStringLiteral("a/b"), true));
}

TEST_F(SettingsTest, TypedGettersFallBackOnValuesTheyCannotRead)
{
    writeFile("[t]\nn= 42 \nbad=4x\nyes=true\non=1\nno=off\nodd=maybe\nname=한글 이름\n");
    EXPECT_EQ(Settings::integer(QStringLiteral("t/n"), -1), 42);
    EXPECT_EQ(Settings::integer(QStringLiteral("t/bad"), -1), -1);
    EXPECT_TRUE(Settings::flag(QStringLiteral("t/yes")));
    EXPECT_TRUE(Settings::flag(QStringLiteral("t/on")));
    EXPECT_FALSE(Settings::flag(QStringLiteral("t/no"), true));
    EXPECT_TRUE(Settings::flag(QStringLiteral("t/odd"), true));
    EXPECT_FALSE(Settings::flag(QStringLiteral("t/odd"), false));
    EXPECT_EQ(Settings::text(QStringLiteral("t/name")), QStringLiteral("한글 이름"));
}

// A settings file that is there but cannot be read as one is said, naming the file: else every
// value (the attachments among them) would just be missing. No file, an empty one or a sound one
// say nothing.
TEST_F(SettingsTest, ASettingsFileThatCannotBeReadIsSaid)
{
    const QString file = dir.filePath(QStringLiteral("knt.ini"));
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said; // nullptr: nothing
    };
    const Case cases[] = {
        {"absent", [] {}, nullptr},
        {"empty", [&] { writeFile(""); }, nullptr},
        {"sound", [&] { writeFile("[system]\nsuperuser=ADMIN\n"); }, nullptr},
        {"no section", [&] { writeFile("superuser=ADMIN\nattach\\QV_DATA=/x.db\n"); }, "has no section"},
        {"garbage", [&] { writeFile(QByteArray("\x01\x02 garbage \xff\xfe\n=\n", 16)); }, "has no section"},
        {"a folder", [&] { QDir().mkpath(file); }, "is a folder"},
        {"unreadable", [&] { writeFile("[system]\n"); QFile::setPermissions(file, QFileDevice::WriteOwner); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(file);
        QDir().rmdir(file);
        c.make();
        if (std::string(c.what) == "unreadable" && geteuid() == 0) continue; // root reads it anyway
        const auto problem = Settings::fileProblem();
        if (!c.said) {
            EXPECT_FALSE(problem) << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(QLatin1String(c.said))) << problem->toStdString();
        EXPECT_TRUE(problem->contains(file)) << problem->toStdString();
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Without a setting the configuration goes where its user may write it: /etc for root, else the
// folder of the user's own settings, unless root has configured the machine in /etc already.
TEST_F(SettingsTest, TheDefaultSystemDirectoryIsOneItsUserMayWrite)
{
    struct Case {
        bool root, shared;
        const char* expected;
    };
    const Case cases[] = {{true, false, "/etc"}, {true, true, "/etc"}, {false, true, "/etc"}, {false, false, "/home/u/.config/knt"}};
    for (const Case& c : cases)
        EXPECT_EQ(Settings::defaultSystemDirectory(c.root, c.shared, QStringLiteral("/home/u/.config/knt")), QLatin1String(c.expected))
            << c.root << c.shared;
}

// Precedence: an in-memory override, then KNT_SYSTEM_DIR, then the file, then /etc.
TEST_F(SettingsTest, SystemDirectoryPrecedenceAndTrailingSeparator)
{
    writeFile("[system]\ndirectory=/opt/knt/sys/\nsuperuser=ADMIN\n");
    EXPECT_EQ(Settings::systemDirectory(), QStringLiteral("/opt/knt/sys"));
    EXPECT_EQ(Settings::superuser(), QStringLiteral("ADMIN"));
    {
        ScopedEnv env("KNT_SYSTEM_DIR", QByteArray("/srv/sys/"));
        EXPECT_EQ(Settings::systemDirectory(), QStringLiteral("/srv/sys"));
        Settings::setOverride(QStringLiteral("system/directory"), QStringLiteral("/tmp/test-sys"));
        EXPECT_EQ(Settings::systemDirectory(), QStringLiteral("/tmp/test-sys"));
    }
    // The root folder has no name of its own: callers append "/file" to an empty text.
    Settings::setOverride(QStringLiteral("system/directory"), QStringLiteral("/"));
    EXPECT_EQ(Settings::systemDirectory(), QString());
}

TEST_F(SettingsTest, OverridesReplaceOrHideFileValuesUntilCleared)
{
    writeFile("[system]\nsuperuser=ADMIN\n");
    Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("TESTER"));
    EXPECT_EQ(Settings::superuser(), QStringLiteral("TESTER"));
    Settings::setOverride(QStringLiteral("system/superuser"), QVariant());
    EXPECT_EQ(Settings::superuser(), QString());
    EXPECT_EQ(Settings::text(QStringLiteral("system/superuser"), QStringLiteral("none")), QStringLiteral("none"));
    Settings::clearOverrides();
    EXPECT_EQ(Settings::superuser(), QStringLiteral("ADMIN"));
}

TEST_F(SettingsTest, AttachedDatabasesListFileAndOverridesAndMatchWithoutCase)
{
    writeFile("[database]\nattach\\SCM_DB=/data/scm.db\nattach\\PARTNER=/data/파트너.db\n");
    EXPECT_EQ(Settings::attachedDatabaseNames(), (QStringList{QStringLiteral("PARTNER"), QStringLiteral("SCM_DB")}));
    EXPECT_EQ(Settings::attachedDatabase(QStringLiteral("scm_db")), QStringLiteral("/data/scm.db"));
    EXPECT_EQ(Settings::attachedDatabase(QStringLiteral("partner")), QStringLiteral("/data/파트너.db"));

    Settings::setOverride(QStringLiteral("database/attach/ARCHIVE"), QStringLiteral(":memory:"));
    Settings::setOverride(QStringLiteral("database/attach/PARTNER"), QVariant());
    EXPECT_EQ(Settings::attachedDatabaseNames(), (QStringList{QStringLiteral("ARCHIVE"), QStringLiteral("SCM_DB")}));
    EXPECT_EQ(Settings::attachedDatabase(QStringLiteral("Archive")), QStringLiteral(":memory:"));
    EXPECT_EQ(Settings::attachedDatabase(QStringLiteral("PARTNER")), QString());
}

} // namespace
