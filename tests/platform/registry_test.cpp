/*
 * Exercises a store of named text values kept in an INI file: RegistryWriter takes changes and
 * puts them on disk at sync(), and Registry reads a value by name and says through a flag whether
 * it was there. Tests write first, through the writer or as raw bytes, then read back through
 * Registry or look at the file's bytes and inode. The fixture gives every test a temporary folder
 * of its own, so no values carry over from one test to the next.
 */
#include "platform/registry.h"
#include "scoped_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::Registry;
using platform::RegistryWriter;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Nothing creates the folder "sub" beforehand, so the tests that go through RegistryWriter
    // also require sync() to make a missing parent folder.
    QString path() const { return dir.filePath(QStringLiteral("sub/HSCONF_VIET.ini")); }

    // Returns void because ASSERT_TRUE leaves with a plain return; a failed open therefore ends
    // this helper, not the calling test. The QFile destructor closes the file, so the bytes can be
    // read once this returns. The parent folder must exist already.
    void writeFile(const QByteArray& content) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QTemporaryDir dir;
};

TEST_F(RegistryTest, PathComesFromEnvironmentElseFromConfigFolder)
{
    {
        ScopedEnv reg("KNT_REGISTRY", QByteArray("/tmp/elsewhere/reg.ini"));
        EXPECT_EQ(Registry::defaultPath(), QStringLiteral("/tmp/elsewhere/reg.ini"));
        EXPECT_EQ(Registry().path(), QStringLiteral("/tmp/elsewhere/reg.ini"));
    }
    // Removed explicitly, since a value inherited from the shell would hide the fallback to the
    // config folder.
    ScopedEnv reg("KNT_REGISTRY", std::nullopt);
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(Registry::defaultPath(), dir.path() + QStringLiteral("/knt/HSCONF_VIET.ini"));
}

TEST_F(RegistryTest, MissingFileOrValueReadsEmpty)
{
    // Starts as true so that the false below proves the call wrote the flag.
    bool existed = true;
    EXPECT_EQ(Registry(path()).value(QStringLiteral("REG_USERID"), &existed), QString());
    EXPECT_FALSE(existed);

    RegistryWriter writer(path());
    writer.setValue(QStringLiteral("REG_USERID"), QStringLiteral("kim"));
    ASSERT_TRUE(writer.sync());
    existed = true;
    // The file now exists but lacks this name, the second way a value can be missing.
    EXPECT_EQ(Registry(path()).value(QStringLiteral("REG_WORK_GUBN"), &existed), QString());
    EXPECT_FALSE(existed);
}

// A value reads as text up to its first NUL, untrimmed, or else as the whole text without
// surrounding blanks (blanks only: a tab stays).
TEST_F(RegistryTest, ValuesReadLikeRegistryStrings)
{
    struct Case {
        QString stored;
        QString read;
    };
    // A NUL switches trimming off: "  kim " followed by NUL keeps its three blanks, while "  kim
    // " without one gives "kim". The path ending in a backslash must survive the escaping of the
    // INI format.
    const QList<Case> cases{
        {QStringLiteral("  kim  "), QStringLiteral("kim")},
        {QStringLiteral("\tkim "), QStringLiteral("\tkim")},
        {QStringLiteral("  kim ") + QChar(0), QStringLiteral("  kim ")},
        {QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QStringLiteral("ab")},
        {QStringLiteral("홍길동 "), QStringLiteral("홍길동")},
        {QString(), QString()},
        {QStringLiteral("C:\\KNT\\"), QStringLiteral("C:\\KNT\\")},
    };
    RegistryWriter writer(path());
    for (int i = 0; i < cases.size(); ++i)
        writer.setValue(QStringLiteral("V%1").arg(i), cases[i].stored);
    ASSERT_TRUE(writer.sync());

    const Registry registry(path());
    for (int i = 0; i < cases.size(); ++i) {
        bool existed = false;
        // The flag matters most for V5, stored empty: its text alone would look the same as a
        // missing value.
        EXPECT_EQ(registry.value(QStringLiteral("V%1").arg(i), &existed), cases[i].read) << "case " << i;
        EXPECT_TRUE(existed) << "case " << i;
    }
}

TEST_F(RegistryTest, ReadsHandWrittenUtf8FileAndLaterEdits)
{
    QDir().mkpath(QFileInfo(path()).path());
    writeFile("[HSCONF_VIET]\nREG_USERID=admin\nREG_USERNAME=홍길동\nREG_WORK_GUBN=1\n");
    // One object serves the reads before and after the edit, so values cached at construction
    // would fail the last check.
    const Registry registry(path());
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERNAME")), QStringLiteral("홍길동"));
    EXPECT_EQ(registry.value(QStringLiteral("REG_WORK_GUBN")), QStringLiteral("1"));

    // The launcher may rewrite the file while the program runs; the next read sees the new value.
    writeFile("[HSCONF_VIET]\nREG_USERID=admin\nREG_USERNAME=Nguyen Van An\nREG_WORK_GUBN=0\n");
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERNAME")), QStringLiteral("Nguyen Van An"));
}

TEST_F(RegistryTest, WriterKeepsKoreanReadableInTheFileAndRemovesValues)
{
    RegistryWriter writer(path());
    writer.setValue(QStringLiteral("REG_USERNAME"), QStringLiteral("김철수"));
    writer.setValue(QStringLiteral("REG_APPLOC"), QStringLiteral("/opt/knt"));
    ASSERT_TRUE(writer.sync());

    // Looks at the raw bytes, because reading through Registry would succeed even if the name were
    // stored as escape codes.
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains("[HSCONF_VIET]")) << raw.constData();
    EXPECT_TRUE(raw.contains(QStringLiteral("김철수").toUtf8())) << raw.constData();

    writer.remove(QStringLiteral("REG_APPLOC"));
    ASSERT_TRUE(writer.sync());
    bool existed = true;
    EXPECT_EQ(Registry(path()).value(QStringLiteral("REG_APPLOC"), &existed), QString());
    EXPECT_FALSE(existed);
    EXPECT_EQ(Registry(path()).value(QStringLiteral("REG_USERNAME")), QStringLiteral("김철수"));
}

// The launcher writes its values at every start; those the file holds already are not written
// again, and a file that would not change is not rewritten (a rewrite replaces the file: a new
// inode). A value that differs, a new one or a removal is written, the other values kept.
TEST_F(RegistryTest, UnchangedValuesLeaveTheFileAsItWas)
{
    // Gives 0 when the file cannot be examined, which the ASSERT_NE below rules out, so two failed
    // lookups cannot pass as an unchanged file.
    auto inode = [this] {
        struct stat st {};
        return ::stat(QFile::encodeName(path()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    auto launch = [this](const QString& name) {
        RegistryWriter writer(path());
        writer.setValue(QStringLiteral("REG_USERID"), QStringLiteral("admin"));
        writer.setValue(QStringLiteral("REG_USERNAME"), name);
        // A null string is stored as an empty value. The second launch passes it again, so it has
        // to compare equal to what was read back, or the file would be rewritten.
        writer.setValue(QStringLiteral("REG_APPLOC"), QString());
        return writer.sync();
    };
    ASSERT_TRUE(launch(QStringLiteral("홍길동")));
    {
        RegistryWriter other(path()); // a value of the file's own, not the launcher's
        other.setValue(QStringLiteral("REG_PRTSETPORTA"), QStringLiteral("LPT1"));
        ASSERT_TRUE(other.sync());
    }
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));

    ASSERT_TRUE(launch(QStringLiteral("홍길동")));
    EXPECT_EQ(inode(), first) << "the same values rewrote the file";
    {
        RegistryWriter writer(path());
        writer.remove(QStringLiteral("REG_HTTPLOC")); // not there: nothing to remove
        ASSERT_TRUE(writer.sync());
    }
    EXPECT_EQ(inode(), first) << "removing a missing value rewrote the file";

    ASSERT_TRUE(launch(QStringLiteral("Nguyen Van An")));
    EXPECT_NE(inode(), first) << "a changed value was not written";
    const Registry registry(path());
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERNAME")), QStringLiteral("Nguyen Van An"));
    // The launch never sets this value, so finding it shows that the rewrite started from the
    // file's contents and not just from the writer's own three values.
    EXPECT_EQ(registry.value(QStringLiteral("REG_PRTSETPORTA")), QStringLiteral("LPT1"));
    bool existed = false;
    EXPECT_EQ(registry.value(QStringLiteral("REG_APPLOC"), &existed), QString());
    EXPECT_TRUE(existed) << "an empty value is a value";
}

} // namespace
