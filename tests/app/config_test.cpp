// The configuration file round trip and its reading rules, the standard messages and fnReplaceAll.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/config.h"
#include "app/messages.h"
#include "platform/settings.h"

namespace {

// Checks the configuration file as a round trip: text is built or written, then read back field by
// field through fnDatGetField. The fixture points the system directory setting at a temporary
// directory before a test and clears the override after it, so a test starts with no configuration
// file. The remaining tests need no file: they cover scrambling, the message language, text
// replacement and the superuser check. Overrides and the chosen language outlive a single call, so
// the tests that change them put them back or choose again.
class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Settings::setOverride("system/directory", dir.path()); }
    void TearDown() override { platform::Settings::clearOverrides(); }
    // Opening with WriteOnly truncates, so a later call replaces the earlier content. The file
    // closes when f leaves scope, before the caller reads it. A failed ASSERT here ends only this
    // helper, not the calling test.
    void write(const QByteArray& content)
    {
        QFile f(fnConfigPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir dir;
};

TEST_F(ConfigFileTest, WrittenFieldsReadBack)
{
    // Passwords with the characters that the file's own separators and trimming would eat.
    const QStringList passwords = {"secret", "a,b", " lead", "trail ", "\"q\"", "p@ss w0rd!", ""};
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        QString text;
        ASSERT_TRUE(fnConfigFileText("DBSERVER", "knt", password, "KNTDB", &text));
        write(text.toLatin1());
        bool ok = false;
        EXPECT_EQ(fnDatGetField(1, &ok), "DBSERVER");
        EXPECT_TRUE(ok);
        EXPECT_EQ(fnDatGetField(2), "knt");
        // Outer blanks are lost, so " lead" reads back as "lead", while the comma in "a,b" stays
        // inside field 3 and field 4 is still KNTDB.
        EXPECT_EQ(fnDatGetField(3), password.trimmed());
        EXPECT_EQ(fnDatGetField(4), "KNTDB");
        EXPECT_EQ(fnDatGetField(0), "1");
        EXPECT_EQ(fnDatGetField(5), "");
        EXPECT_FALSE(text.contains("DBSERVER")) << "the file does not show the values in the clear";
    }
}

// The file holds the database password: only its owner may read it, also when it replaces a
// file that others could read.
TEST_F(ConfigFileTest, WrittenForItsOwnerOnly)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a file others could read" : "a new file");
        // Without this the second pass would start from the file the first one wrote.
        QFile::remove(fnConfigPath());
        if (existing) {
            write("old");
            ASSERT_TRUE(QFile::setPermissions(fnConfigPath(), owner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        QString error;
        ASSERT_TRUE(fnConfigWrite("DBSERVER", "knt", "secret", "KNTDB", &error)) << error.toStdString();
        const QFileDevice::Permissions p = QFile::permissions(fnConfigPath());
        // The bits are masked because Qt may also report the current user's rights, which would
        // break a comparison of the whole value.
        EXPECT_EQ(p & owner, owner);
        EXPECT_EQ(p & others, QFileDevice::Permissions()) << std::hex << int(p);
        EXPECT_EQ(fnDatGetField(3), "secret");
    }
}

TEST_F(ConfigFileTest, RefusesWhatTheFileCannotCarry)
{
    QString text;
    EXPECT_FALSE(fnConfigFileText(QString(31, 'x'), "a", "b", "c", &text));
    // Hangul has no Latin-1 form, and the file's text is stored as Latin-1.
    EXPECT_FALSE(fnConfigFileText("server", "사용자", "b", "c", &text));
}

TEST_F(ConfigFileTest, MissingFileAndShortText)
{
    // Starts true so that the false below proves the call set it.
    bool ok = true;
    EXPECT_EQ(fnDatGetField(1, &ok), "");
    EXPECT_FALSE(ok);
    // No comma follows the leading 1, yet field 1 starts right after it.
    write(fnConfigScramble("1SERVER").toLatin1());
    EXPECT_EQ(fnDatGetField(1), "SERVER");
    EXPECT_EQ(fnDatGetField(2), "") << "a field beyond the end reads empty";
}

TEST(ConfigScrambleTest, ItemsOnOneLineOrManyJoinTheSame)
{
    // Non-printable characters vanish and consume no draw; the reader joins items with commas.
    const QString plain = fnConfigPlainText("S", "L", "P", "D");
    const QString scrambled = fnConfigScramble(plain);
    EXPECT_EQ(fnConfigUnscramble(scrambled), plain);
    QString withNoise = scrambled;
    withNoise.insert(5, QChar(9));
    // The tab already shifted the text by one, so this lands before the scrambled character at
    // index 19.
    withNoise.insert(20, QChar(200));
    EXPECT_EQ(fnConfigUnscramble(withNoise), plain);
    EXPECT_NE(fnConfigSeed("HSCONF_VIET"), fnConfigSeed("HSCONF_VIEU"));
}

TEST(MessagesTest, LanguageChosenOnlyByExactlyOne)
{
    const struct {
        const char* gubn;
        const char* message1;
    } cases[] = {
        {"1", "Ban chac chan muon xoa du lieu khong?"},
        {"", "자료를 삭제하시겠습니까?"},
        {"0", "자료를 삭제하시겠습니까?"},
        {"2", "자료를 삭제하시겠습니까?"},
        {" 1", "자료를 삭제하시겠습니까?"},
    };
    for (const auto& c : cases) {
        sbMessages_Init(c.gubn);
        EXPECT_EQ(gsMsg(1), QString::fromUtf8(c.message1)) << c.gubn;
        // Message 30 is the same text in either language.
        EXPECT_EQ(gsMsg(30), "저장완료");
    }
    sbMessages_Init("1");
    EXPECT_EQ(gsMsgTitle(), "Quan ly du lieu");
    // Numbers 0 and 32 read empty instead of failing.
    EXPECT_EQ(gsMsg(0), "");
    EXPECT_EQ(gsMsg(32), "");
    sbMessages_Init("");
    EXPECT_EQ(gsMsgTitle(), "자료 관리");
}

TEST(ReplaceAllTest, InsertedTextIsNotSearchedAgain)
{
    const struct {
        const char *text, *search, *replacement, *expected;
    } cases[] = {
        {"O'Neil", "'", "''", "O''Neil"},
        {"a''b", "'", "''", "a''''b"},
        {"none", "'", "''", "none"},
        {"A_B_C", "_", " ", "A B C"},
        {"2026.12.17", ".", "/", "2026/12/17"},
    };
    // "a''b" has to give exactly four quotes: searching the inserted text again would find new
    // quotes without end. The date row shows that the point is matched literally, not as a
    // pattern.
    for (const auto& c : cases) EXPECT_EQ(fnReplaceAll(c.text, c.search, c.replacement), c.expected) << c.text;
}

} // namespace

#include "app/globals.h"

namespace {

TEST(SuperUserTest, ComparedInCapitalsAndNeverEmpty)
{
    platform::Settings::setOverride("system/superuser", "admin");
    EXPECT_TRUE(fnIsSuperUser("ADMIN"));
    // The trailing blank is ignored, but a mere beginning such as "adm" does not match.
    EXPECT_TRUE(fnIsSuperUser("Admin "));
    EXPECT_FALSE(fnIsSuperUser("adm"));
    EXPECT_FALSE(fnIsSuperUser(""));
    platform::Settings::setOverride("system/superuser", "");
    EXPECT_FALSE(fnIsSuperUser("")) << "an empty user code is not the superuser when none is configured";
    platform::Settings::clearOverrides();
}

} // namespace
