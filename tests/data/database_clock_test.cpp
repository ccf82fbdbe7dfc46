// "Now" of the database for what a save writes, numbers and checks: on a server the server's
// clock, whatever the workstation's clock or time zone says; on an SQLite file the workstation's.
// A clock the tests fix stands for both, in statements and in what the server computes itself.
#include "grid_fixture.h"

#include <cstdlib>
#include <ctime>

#include "app/messages.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "data/date_window.h"
#include "data/numbering.h"
#include "db/pg_link.h"

namespace {

// A workstation 35 days ahead of the true date (more than a month: another month always) and in
// another time zone than the server's.
class WrongWorkstationClock : public datatest::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        const char* zone = std::getenv("TZ");
        hadZone_ = zone != nullptr;
        if (hadZone_) zone_ = zone;
        setZone(serverZone() == "Asia/Ho_Chi_Minh" ? "UTC" : "Asia/Ho_Chi_Minh");
        platform::Clock::shiftDays(35);
        for (const char* view : {"STYLE_ACTIVE_VIEW", "STYLE_TOT_VIEW", "MAKE_VIEW_STYLE", "MK_CHARGE_MAN_VIEW"})
            ASSERT_TRUE(exec(QString("DROP VIEW IF EXISTS ") + view));
        ASSERT_TRUE(exec("DROP TABLE IF EXISTS MK_JSTYLE"));
        ASSERT_TRUE(exec("CREATE TABLE MK_JSTYLE (PO_NO VARCHAR(10) NOT NULL PRIMARY KEY, COM_CODE VARCHAR(4), STYLE_NO VARCHAR(30))"));
        ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM) VALUES ('0001', 1, 'old')"));
    }
    void TearDown() override
    {
        platform::Clock::shiftDays(0);
        if (hadZone_)
            setenv("TZ", zone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        GridTest::TearDown();
    }
    static void setZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    std::string serverZone()
    {
        if (!conn()->isServer()) return {};
        std::vector<db::ResultSet> rs;
        conn()->server()->query("SHOW TimeZone", &rs);
        return rs.at(0).text(0, 0).toStdString();
    }
    // The true date as the database keeps it: the server's own (read with its own function, not
    // the program's), the workstation's on SQLite.
    QString trueToday()
    {
        if (!conn()->isServer()) return platform::Clock::today().toString("yyyy/MM/dd");
        std::vector<db::ResultSet> rs;
        conn()->server()->query("SELECT to_char(localtimestamp, 'YYYY/MM/DD')", &rs);
        return rs.at(0).text(0, 0);
    }
    // Runs `step` and gives the true date; a step over midnight gives the days before and after,
    // either of which the step may have seen.
    template <class Step>
    QStringList trueDaysAround(Step step)
    {
        const QString before = trueToday();
        step();
        const QString after = trueToday();
        return before == after ? QStringList{before} : QStringList{before, after};
    }
    QString falseToday() const { return platform::Clock::today().toString("yyyy/MM/dd"); }

    bool hadZone_ = false;
    std::string zone_;
};

TEST_F(WrongWorkstationClock, AuditColumnsCarryTheDatabasesTimeOneTimeASave)
{
    row("U", "1", "changed");
    row("I", "5", "new");
    dialogs.answerMessage(platform::ID_OK, gsMsg(10));
    const QStringList days = trueDaysAround([&] {
        db::DbSession db(conn());
        EXPECT_TRUE(fnSaveInTrans(db, [&] { return fnGridSave("TST151", fields, columns, grid, db, 1, 0); }));
    });
    const QString inserted = one("SELECT INS_DATE FROM TST151 WHERE SEQ = 5");
    const QString updated = one("SELECT UP_DATE FROM TST151 WHERE SEQ = 1");
    EXPECT_TRUE(days.contains(inserted.left(10).replace('-', '/'))) << inserted.toStdString();
    EXPECT_TRUE(days.contains(updated.left(10).replace('-', '/'))) << updated.toStdString();
    if (conn()->isServer()) {
        EXPECT_FALSE(days.contains(falseToday()));
        EXPECT_EQ(inserted, updated) << "one time for the rows of one save";
    }
}

TEST_F(WrongWorkstationClock, TheDateWindowStandsOnTheDatabasesDay)
{
    QStringList days;
    bool trueDayPasses = false;
    days = trueDaysAround([&] { trueDayPasses = fnCheckDateWindow(trueToday(), 0, 0, "저장"); });
    EXPECT_TRUE(trueDayPasses || days.size() > 1);
    if (conn()->isServer()) {
        EXPECT_FALSE(fnCheckDateWindow(falseToday(), 0, 0, "저장"));
        EXPECT_EQ(boxes().last(), "날자 오류|미래 데이터는 저장할 수 없습니다.     ");
    }
}

TEST_F(WrongWorkstationClock, AMonthSeriesTakesTheDatabasesMonth)
{
    QString poNo;
    const QStringList days = trueDaysAround([&] {
        db::DbSession db(conn());
        db.BeginTrans();
        poNo = fnNewPoNo(db);
        db.CommitTrans();
    });
    QStringList months;
    for (const QString& d : days) months << d.left(4) + d.mid(5, 2) + "0001";
    EXPECT_TRUE(months.contains(poNo)) << poNo.toStdString();
}

// The fixed clock of the tests is the server's too: in the statements, in a column's default the
// server fills, and after a transaction that was told it rolled back.
TEST_F(WrongWorkstationClock, AFixedClockStandsForTheServersToo)
{
    platform::Clock::set(QDateTime(QDate(2031, 3, 14), QTime(9, 30, 5)));
    ASSERT_TRUE(exec("DROP TABLE IF EXISTS CLOCK_DEFAULTS"));
    ASSERT_TRUE(exec("CREATE TABLE CLOCK_DEFAULTS (K INT NOT NULL PRIMARY KEY, STAMP DATETIME DEFAULT (GETDATE()))"));
    ASSERT_TRUE(exec("INSERT INTO CLOCK_DEFAULTS (K) VALUES (1)"));
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(19), STAMP, 120) FROM CLOCK_DEFAULTS"), "2031-03-14 09:30:05");
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), GETDATE(), 111)"), "2031/03/14");

    db::DbSession db(conn());
    db.BeginTrans();
    platform::Clock::set(QDateTime(QDate(2031, 4, 1), QTime(8, 0)));
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), GETDATE(), 111)"), "2031/04/01");
    db.RollbackTrans();
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), GETDATE(), 111)"), "2031/04/01") << "the rollback undid what the session was told";
    platform::Clock::reset();
    const QStringList days = trueDaysAround([&] {});
    EXPECT_TRUE(days.contains(one("SELECT CONVERT(VARCHAR(10), GETDATE(), 111)"))) << "back on the database's clock";
}

} // namespace
