#include "platform/ini_file.h"
#include "platform/registry.h"
#include "scoped_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

using platform::IniEdit;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("cfg/HSCONF_VIET.ini")); }
    std::string spath() const { return path().toStdString(); }

    QByteArray raw() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeRaw(const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path()).path());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QTemporaryDir dir;
};

// Whatever the text, the program's QSettings reads back what was written: blanks at either end,
// the characters QSettings reads as lists, comments, typed values or escapes, control characters
// (NUL among them, followed by digits) and Korean and Vietnamese letters.
TEST_F(IniFileTest, QSettingsReadsBackEveryValueAsWritten)
{
    QStringList values{
        QString(), QStringLiteral("admin"), QStringLiteral("  kim  "), QStringLiteral("홍길동 "),
        QStringLiteral("Nguyễn Văn An"), QStringLiteral("C:\\KNT\\"), QStringLiteral("a,b"), QStringLiteral("a;b"),
        QStringLiteral("x=y"), QStringLiteral("\"q\""), QStringLiteral("@x"), QStringLiteral("@Variant(1)"),
        QStringLiteral("#hash"), QStringLiteral("[group]"), QStringLiteral("tab\there"), QStringLiteral("line\nnext\r"),
        QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QStringLiteral("x") + QChar(0) + QStringLiteral("12"),
        QStringLiteral("\x01") + QStringLiteral("Fe"), QStringLiteral("file:///tmp/a b?x=1&y=2#f"), QStringLiteral("\\x41"),
    };
    // And a few thousand texts drawn from those characters, a fixed seed so that a failure repeats.
    const QString alphabet = QStringLiteral("aF1 ,;=\"\\@#[]\t\n\r\x01\x7f홍ễx") + QChar(0);
    QRandomGenerator random(20261220);
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int n = random.bounded(10); n > 0; --n) text += alphabet.at(random.bounded(int(alphabet.size())));
        values << text;
    }

    platform::RegistryWriter writer(path());
    for (int i = 0; i < values.size(); ++i) writer.setValue(QStringLiteral("V%1").arg(i), values[i]);
    ASSERT_TRUE(writer.sync());

    QSettings settings(path(), QSettings::IniFormat);
    ASSERT_EQ(settings.status(), QSettings::NoError);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant read = settings.value(QStringLiteral("HSCONF_VIET/V%1").arg(i));
        ASSERT_EQ(read.typeId(), QMetaType::QString) << "value " << i << ": " << values[i].toStdString();
        ASSERT_EQ(read.toString(), values[i]) << "value " << i << " written as "
                                              << platform::iniValueText(values[i].toStdString());
    }
}

// An edit changes its own lines only: other groups, comments, other writers' keys and the order
// of the lines stay as they were; a new value goes after its group's last one.
TEST_F(IniFileTest, EditsLeaveTheOtherLinesAsTheyWere)
{
    writeRaw("; kept comment\n[General]\nwindow%20size=3\n\n[HSCONF_VIET]\nREG_PRTSETPORTA=LPT1\n"
             "REG_USERID=old\n\n[Other]\nREG_USERID=not this one\n");
    IniEdit edit(spath());
    edit.set("HSCONF_VIET", "REG_USERID", "kim");
    edit.set("HSCONF_VIET", "REG_USERNAME", "김철수");
    edit.remove("HSCONF_VIET", "REG_PRTSETPORTA");
    edit.set("New", "K", "v");
    ASSERT_TRUE(edit.save());
    EXPECT_EQ(raw().toStdString(), "; kept comment\n[General]\nwindow%20size=3\n\n[HSCONF_VIET]\nREG_USERID=kim\n"
                                   "REG_USERNAME=김철수\n\n[Other]\nREG_USERID=not this one\n\n[New]\nK=v\n");

    QSettings settings(path(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("window size")).toString(), QStringLiteral("3"));
    EXPECT_EQ(settings.value(QStringLiteral("Other/REG_USERID")).toString(), QStringLiteral("not this one"));
    EXPECT_EQ(settings.value(QStringLiteral("HSCONF_VIET/REG_USERNAME")).toString(), QStringLiteral("김철수"));
}

// A file that cannot be read or written is reported and left as it was; a missing folder is made.
TEST_F(IniFileTest, WriteFailuresAreReportedAndMissingFolderIsMade)
{
    IniEdit made(spath());
    made.set("HSCONF_VIET", "REG_USERID", "kim");
    ASSERT_TRUE(made.save());
    EXPECT_TRUE(raw().contains("REG_USERID=kim"));

    const QString blocked = dir.filePath(QStringLiteral("blocked.ini"));
    ASSERT_TRUE(QDir().mkpath(blocked)); // a folder where the file should be: unreadable, unwritable
    IniEdit onFolder(blocked.toStdString());
    onFolder.set("HSCONF_VIET", "REG_USERID", "lee");
    EXPECT_FALSE(onFolder.save());
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    const QString folder = QFileInfo(path()).path();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    IniEdit refused(spath());
    refused.set("HSCONF_VIET", "REG_USERID", "lee");
    EXPECT_FALSE(refused.save());
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(raw().contains("REG_USERID=kim"));
}

// Writers at the same moment each keep the others' values: each reads the file under the lock
// and writes its own lines into what it found.
TEST_F(IniFileTest, ConcurrentWritersKeepEachOthersValues)
{
    constexpr int kWriters = 8, kRounds = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([this, w] {
            for (int round = 0; round < kRounds; ++round) {
                IniEdit edit(spath());
                edit.set("HSCONF_VIET", "W" + std::to_string(w), std::to_string(round));
                EXPECT_TRUE(edit.save());
            }
        });
    for (std::thread& t : writers) t.join();
    QSettings settings(path(), QSettings::IniFormat);
    for (int w = 0; w < kWriters; ++w)
        EXPECT_EQ(settings.value(QStringLiteral("HSCONF_VIET/W%1").arg(w)).toString(), QString::number(kRounds - 1))
            << "writer " << w;
}

// The application folder the launcher stores: made absolute and cleaned as QDir does it.
TEST(IniPathTest, AbsoluteCleanPathMatchesQDir)
{
    for (const char* path : {"", ".", "/", "/opt/knt", "/opt//knt/", "/opt/./knt/../app", "app", "./app/", "app/../..",
                             "/a/b/../../..", "정보/보고서"}) {
        EXPECT_EQ(QString::fromStdString(platform::absoluteCleanPath(path)),
                  QDir(QString::fromUtf8(path)).absolutePath())
            << "path '" << path << "'";
    }
}

#ifdef KNT_LAUNCH
// The launcher as a user's shortcut starts it: its values land in the file where the program
// reads them, a relative folder made absolute, and the program is started; a wrong command line
// starts nothing.
TEST_F(IniFileTest, LauncherWritesItsValuesAndStartsTheProgram)
{
    ScopedEnv reg("KNT_REGISTRY", path().toUtf8());
    const QString started = dir.filePath(QStringLiteral("started"));
    const QString program = dir.filePath(QStringLiteral("program.sh"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(started).toUtf8());
    }
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    auto launch = [&](const QStringList& arguments) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(KNT_LAUNCH), arguments);
        EXPECT_TRUE(p.waitForFinished(10000));
        return p.exitCode();
    };
    EXPECT_EQ(launch({QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--name=관리자"),
                      QStringLiteral("--apploc"), QStringLiteral("app/../app"), QStringLiteral("--httploc"),
                      QStringLiteral("http://host/rpt?a=1,b"), QStringLiteral("--program"), program}),
              0);
    QFile mark(started);
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly)) << "the program was not started";
    EXPECT_EQ(mark.readAll().trimmed(), QByteArray("/LAUNCHED"));

    const platform::Registry registry(path());
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERID")), QStringLiteral("ADMIN"));
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERNAME")), QStringLiteral("관리자"));
    EXPECT_EQ(registry.value(QStringLiteral("REG_APPLOC")), dir.filePath(QStringLiteral("app")));
    EXPECT_EQ(registry.value(QStringLiteral("REG_HTTPLOC")), QStringLiteral("http://host/rpt?a=1,b"));
    EXPECT_EQ(registry.value(QStringLiteral("REG_WORK_GUBN")), QStringLiteral("0"));

    QFile::remove(started);
    EXPECT_EQ(launch({QStringLiteral("--name"), QStringLiteral("x"), QStringLiteral("--program"), program}), 2)
        << "no user";
    EXPECT_EQ(launch({QStringLiteral("--user"), QStringLiteral("A"), QStringLiteral("--usr"), QStringLiteral("B"),
                      QStringLiteral("--program"), program}),
              1)
        << "unknown option";
    EXPECT_EQ(launch({QStringLiteral("--user"), QStringLiteral("A"), QStringLiteral("--program"),
                      dir.filePath(QStringLiteral("missing"))}),
              1);
    EXPECT_FALSE(QFile::exists(started)) << "a refused command line started the program";
    EXPECT_EQ(registry.value(QStringLiteral("REG_USERID")), QStringLiteral("A"))
        << "the values are written before the program is looked for, as before";
}
#endif

} // namespace
