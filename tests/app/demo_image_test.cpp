// The demo year the tests copy from an image: every row of it as a load of its own writes it, and
// never in place of what the database held before.
#include "app/demo_day.h"
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/test_database.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

// Every row of every table that has rows, in an order of its own. A server's triggers stamp some
// rows with the database's own clock, which the tests cannot fix: those times are left out.
QStringList everyRow(db::DbSession& s)
{
    const QDate real = QDate::currentDate();
    const QStringList serverToday{real.toString(Qt::ISODate), real.toString(QStringLiteral("yyyy/MM/dd"))};
    const bool server = s.connection()->isServer();
    QStringList out;
    const QStringList tables = QString::fromStdString(db::rowCounts(*s.connection())).split(';', Qt::SkipEmptyParts);
    for (const QString& entry : tables) {
        const QString table = entry.section('=', 0, 0);
        EXPECT_TRUE(s.OpenResult("SELECT * FROM " + table)) << s.ErrorText().toStdString();
        QStringList rows;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) {
                const QString field = s.GData(i);
                const bool stamped = server && std::any_of(serverToday.begin(), serverToday.end(),
                                                           [&](const QString& day) { return field.startsWith(day); });
                fields << (stamped ? QStringLiteral("(now)") : field);
            }
            rows << fields.join('|');
        }
        s.MClose();
        rows.sort();
        for (const QString& row : rows) out << table + ": " + row;
    }
    return out;
}

// The first line where two dumps part, for the failure message.
std::string firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return (a[i] + "\n  against\n" + b[i]).toStdString();
    return a.size() == b.size() ? std::string() : "one has " + std::to_string(std::abs(a.size() - b.size())) + " more rows";
}

// The counts of everyRow's lines per table.
QMap<QString, int> perTable(const QStringList& rows)
{
    QMap<QString, int> n;
    for (const QString& row : rows) ++n[row.section(':', 0, 0).toUpper()];
    return n;
}

TEST(DemoImage, CopyIsWhatALoadWritesAndOnlyWhereALoadWouldFindTheSame)
{
    // Every load stamps its rows with the same moment. The day is the one most demo tests take, so
    // the first copy may come from another program's load; the loads below are this test's own.
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    const QString user = QStringLiteral("ZZIMAGE");
    QString error;
    QStringList made;
    {
        ShellHarness shell(user);
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString(); // loads and keeps the image
        made = everyRow(shell.session());
    }
    ASSERT_GT(made.size(), 10000);
    // A load of its own writes the same on SQLite, under another superuser too (the settings'
    // superuser is no part of what a copy is chosen by). On a server some of the demo's choices (a
    // first row of a query without an order) may fall otherwise from one load to the next.
    if (!db::testsOnServer()) {
        ShellHarness shell(user);
        gsUserCode.clear(); // the copy's year is loaded under no user, whoever signed in
        const QString superuser = platform::Settings::superuser();
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ZZSUPER"));
        const bool loadedOk = fnDemoDataLoad(shell.session(), &error);
        platform::Settings::setOverride(QStringLiteral("system/superuser"), superuser);
        ASSERT_TRUE(loadedOk) << error.toStdString();
        const QStringList loaded = everyRow(shell.session());
        EXPECT_TRUE(loaded == made) << firstDifference(loaded, made);
    }
    // The same year again, for this user and for another one, without a load (the log says none).
    for (const QString& who : {user, QStringLiteral("ZZOTHER")}) {
        ShellHarness shell(who);
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
        const QStringList copied = everyRow(shell.session());
        EXPECT_TRUE(copied == made) << who.toStdString() << ": " << firstDifference(copied, made);
    }
    // A database that held a row of its own before keeps it, beside a whole year of its own. Its
    // image is made by a load of its own, a minute more on a server; the counts the copy is chosen
    // by are checked on both backends (tests/db/test_images_test.cpp).
    if (!db::testsOnServer()) {
        ShellHarness shell(user);
        ASSERT_TRUE(shell.grant("ZZCOPY01", "1000"));
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
        QStringList rows = everyRow(shell.session());
        const QString own = QStringLiteral("TCFPMS: %1|ZZCOPY01|1|0|0|0").arg(user);
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(own, Qt::CaseInsensitive); });
        ASSERT_NE(found, rows.end()) << "the right granted before the copy";
        rows.erase(found);
        EXPECT_EQ(perTable(rows), perTable(made));
        EXPECT_TRUE(rows == made) << firstDifference(rows, made);
    }
    platform::Clock::reset();
}

} // namespace
