// The demo data set: what the demo user sees through the shell.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "app/company_info.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/rights.h"
#include "app/screen.h"
#include "app/shell_harness.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

QString scalar(db::DbSession& rs, const QString& sql)
{
    return rs.OpenResult(sql) ? rs.GData(0) : QStringLiteral("(failed: %1)").arg(rs.ErrorText());
}

// The year is the image the other demo tests of its day copy (what a load writes: DemoImage
// checks that), so the calendar's figures are those of that day's year.
TEST(DemoDataTest, LoadsABelievableDataSet)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& rs = shell.session();
    const QDate today = platform::Clock::now().date();
    QDate sunday(today.year(), 6, 1);
    while (sunday.dayOfWeek() != Qt::Sunday) sunday = sunday.addDays(1);
    const QString day = QStringLiteral("SELECT HUIL_GU FROM TPD16 WHERE JAKUP_DATE = '%1'");

    sbCompanyInfo_Load();
    EXPECT_EQ(gsSName, "해솔섬유");
    EXPECT_EQ(gsSaupName, "베트남 해솔섬유");
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFUSER WHERE USE_OX = '1' AND EMP_CODE NOT LIKE 'E%'"), "3")
        << "the program's users; the rest is staff";
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFUSER WHERE USE_OX = '1' AND EMP_CODE LIKE 'E%'"), "2")
        << "staff who left stay for the names on old records";
    EXPECT_EQ(scalar(rs, "SELECT CLASS_NAME1 FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '30' AND CLASS_CODE = '00'"),
              "Bao tri");
    EXPECT_EQ(scalar(rs, QStringLiteral("SELECT COUNT(*) FROM TPD16 WHERE LEFT(JAKUP_DATE, 4) = '%1'").arg(today.year())),
              QString::number(today.daysInYear()));
    EXPECT_EQ(scalar(rs, day.arg(sunday.toString("yyyy/MM/dd"))), "1") << "a Sunday";
    EXPECT_EQ(scalar(rs, day.arg(sunday.addDays(1).toString("yyyy/MM/dd"))), "0");
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFZIP WHERE ZIPCODE LIKE '___-___' AND SIDO = 'Dong Nai'"), "4")
        << "post codes as the masked boxes show them";

    // Every built screen is granted to the demo user; an id no area registers has no right row.
    const Screen codes("KNTI0101"), customers("KNTQ0102"), none("KNTI9999");
    EXPECT_TRUE(fnForm_AuthInit(codes, 0));
    EXPECT_TRUE(gbBtnEnabled[BTN_SAVE] && gbBtnEnabled[BTN_DELETE]);
    EXPECT_TRUE(fnForm_AuthInit(customers, 0));
    EXPECT_FALSE(gbBtnEnabled[BTN_SAVE] || gbBtnEnabled[BTN_DELETE]);
    EXPECT_TRUE(gbBtnEnabled[BTN_QUERY] && gbBtnEnabled[BTN_PRINT]);
    dialogs.setAnswerOkBoxes(true);
    EXPECT_FALSE(fnForm_AuthInit(none, 0));

    EXPECT_FALSE(fnDemoDataLoad(shell.session(), &error)) << "a second load collides and keeps nothing";
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCF03"), "1");
}

// The parts of the demo a clerk opens a screen or a report on hold enough rows to work with: the
// processing slips' lines (each of a style the mill knits), and the work schedule's stoppages
// (each of a machine; a changeover's stop on its day).
TEST(DemoDataTest, ItsThinPartsHoldEnoughRowsToWorkWith)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& rs = shell.session();
    const struct {
        const char* what;
        const char* sql;
        int atLeast;
    } parts[] = {
        {"processing slip lines", "SELECT COUNT(*) FROM MK_FAB_SALE_DET", 50},
        {"processing slips", "SELECT COUNT(*) FROM MK_FAB_SALE", 30},
        {"stoppages of the work schedule", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'J'", 500},
        {"changeovers of the work schedule", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'", 100},
        // a billing of the month before not due yet on the demo's last day: the normal receivables
        {"customers paid in the second month after their billing", "SELECT COUNT(*) FROM TSL151 WHERE GEUL_DGU = '2'", 10},
    };
    for (const auto& part : parts)
        EXPECT_GE(scalar(rs, QString::fromLatin1(part.sql)).toInt(), part.atLeast) << part.what;
    const struct {
        const char* what;
        const char* sql;
    } strays[] = {
        {"slip lines of no style", "SELECT COUNT(*) FROM MK_FAB_SALE_DET D WHERE NOT EXISTS (SELECT 1 FROM MK_JSTYLE J "
                                   "WHERE J.COM_CODE = D.COM_CODE AND J.PO_NO = D.PO_NO)"},
        {"stoppages of no machine", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE S WHERE S.JOB_GUBUN = 'J' AND NOT EXISTS "
                                    "(SELECT 1 FROM MK_MACHINE M WHERE M.MACH_CODE = S.MACH_CODE)"},
        {"stops of a changeover without its changeover",
         "SELECT COUNT(*) FROM MK_NEW_SCHEDULE S WHERE S.JOB_GUBUN = 'J' AND S.NOTE3 LIKE '스타일 교체%' AND NOT EXISTS "
         "(SELECT 1 FROM MK_NEW_SCHEDULE C WHERE C.JOB_GUBUN = 'R' AND C.SC_DATE = S.SC_DATE AND C.MACH_CODE = S.MACH_CODE)"},
        // the receipt search and its names find a receipt line by the code of its work kind (a
        // conversion's transfer line keeps the kind of the box that made it)
        {"receipt lines of a work kind their list lacks",
         "SELECT COUNT(*) FROM MK_YARN_IPHA L WHERE L.ORDER_GUBUN IS NOT NULL AND ISNULL(L.TRANS_YN, 'N') <> 'Y' AND NOT EXISTS (SELECT 1 FROM TCF011 C "
         "WHERE C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '15' AND C.CLASS_CODE = L.ORDER_GUBUN)"},
        // the subcontract sheet's machines box shows whole machines, and a save writes what it shows
        {"subcontract sheets knitting on part of a machine",
         "SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE MACH_CNT <> ROUND(MACH_CNT, 0)"},
    };
    for (const auto& stray : strays) EXPECT_EQ(scalar(rs, QString::fromLatin1(stray.sql)), "0") << stray.what;
    platform::Clock::reset();
}

// Every date the demo writes falls on or before the day it is made, so that a newcomer's first
// screens show no work from the future and a date window up to today meets every document. The
// schema names the columns: every DATETIME column, and every text column long enough for a date
// ("YYYY/MM/DD", "YYYY-MM-DD", "YYYY.MM.DD", a date with its time) or a month ("YYYY/MM", ...),
// whichever of its rows hold one. Only the columns below lie ahead, each as far as the business
// plans it.
struct DemoDateAhead {
    const char* table;
    const char* column;
    int days;          // at most this many days after the demo's day
    const char* rows;  // of the rows this condition picks (nullptr: every row)
    const char* why;
};
constexpr DemoDateAhead kDemoDatesAhead[] = {
    {"TPD16", "JAKUP_DATE", 731, nullptr, "the factory calendar is set for the demo year and the next"},
    {"MK_DAY_ORDER", "ORDER_DATE", 1, nullptr, "tomorrow's orders, copied on the last day as the office does"},
    {"MK_SERL_COUNTER", "SERL_DATE", 5, nullptr, "the number counters of tomorrow's orders and the planned sample runs"},
    {"MK_NEW_SCHEDULE", "SC_DATE", 5, "JOB_GUBUN = 'S' AND ING_GUBUN = '0'",
     "a sample run not started yet is planned three days after its receipt"},
    {"MK_WS_STYLE", "DELI_DATE", 62, nullptr, "the delivery date (납기) of an open order"},
    {"MK_ORD_STATUS", "DELI_DATE", 62, nullptr, "the delivery date of an open order's line"},
    {"MK_SUBCON_SHEET", "DELI_DATE", 62, nullptr, "the delivery date the subcontract knitter is given"},
    {"MK_TRUCK_ASK", "YYYYMM", 31, nullptr,
     "a transport fee's closing month: a document after its customer's closing day is billed in the next"},
    {"SMP_REQ", "REQUEST_DATE", 14, nullptr, "the due date a sample's customer asks for (납기요청일)"},
    {"SMP_REQ", "PLAN_DATE", 7, nullptr, "a sample's planned progress date (진행예정일)"},
};

// A condition true of `column`'s value when it is a date, or a month, after `last`, in each of the
// ways a date is written (a DATETIME column holds text too: "2026-12-18 10:00:00" from a writer's
// stamp, "2026/12/18" from a save that wrote a screen's date). On a server the rows a trigger
// stamps with the database's own clock, which the tests cannot fix, are left out when that clock
// reads a later day.
QString demoDateAfter(const QString& column, const QDate& last, bool server)
{
    QString realDay;
    if (server && QDate::currentDate() > last)
        realDay = QStringLiteral(" AND LEFT(%1, 10) NOT IN ('%2', '%3')")
                      .arg(column, QDate::currentDate().toString(Qt::ISODate),
                           QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QStringList ways;
    for (const char* sep : {"/", "-", "."}) {
        const QString s = QLatin1String(sep);
        ways << QStringLiteral("(%1 LIKE '2___%2__%2__%' AND LEFT(%1, 10) > '%3')")
                    .arg(column, s, last.toString(QStringLiteral("yyyy'%1'MM'%1'dd").arg(s)))
             << QStringLiteral("(%1 LIKE '2___%2__' AND %1 > '%3')")
                    .arg(column, s, last.toString(QStringLiteral("yyyy'%1'MM").arg(s)));
    }
    return QStringLiteral("((") + ways.join(QStringLiteral(" OR ")) + QStringLiteral(")") + realDay + QStringLiteral(")");
}

// The condition finds a later day or month however it is written, and nothing else: the day
// itself to its last second, its month, a number that only begins with digits of a date.
TEST(DemoDataTest, ItsLaterDateConditionReadsEveryWayADateIsWritten)
{
    db::TestDatabase database;
    std::string opened;
    const auto connection = database.open(&opened);
    ASSERT_TRUE(connection) << opened;
    db::DbSession s(connection);
    ASSERT_TRUE(s.ExecuteSql(QStringLiteral("CREATE TABLE DEMO_DATES (N INT NOT NULL PRIMARY KEY, D VARCHAR(30), LATER CHAR(1))")));
    const struct {
        const char* value;
        bool later;
    } values[] = {
        {"2026/12/18", false}, {"2026/12/18 23:59:59", false}, {"2026-12-18 09:30:00.000", false}, {"2026.12.17", false},
        {"2026/12", false}, {"2026-11", false}, {"2026121901", false}, {"202701", false}, {"2027년 1월", false},
        {"N/A", false}, {"2026/12/19", true}, {"2026-12-19 00:00:00", true}, {"2026.12.19", true}, {"2027/01", true},
        {"2027-01-05 납품", true}, {"2030.01", true},
    };
    int n = 0;
    for (const auto& v : values)
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral("INSERT INTO DEMO_DATES (N, D, LATER) VALUES (%1, '%2', '%3')")
                                     .arg(++n)
                                     .arg(QString::fromUtf8(v.value), v.later ? QStringLiteral("Y") : QStringLiteral("N"))))
            << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteSql(QStringLiteral("INSERT INTO DEMO_DATES (N, D, LATER) VALUES (%1, NULL, 'N')").arg(++n)));
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT N, D FROM DEMO_DATES WHERE (CASE WHEN %1 THEN 'Y' ELSE 'N' END) <> LATER ORDER BY N")
                                 .arg(demoDateAfter(QStringLiteral("D"), QDate(2026, 12, 18), false))))
        << s.ErrorText().toStdString();
    QStringList wrong;
    for (; !s.EOF(); s.MoveNext()) wrong << s.GData(1);
    EXPECT_TRUE(wrong.isEmpty()) << "read the wrong way: " << wrong.join(QStringLiteral(", ")).toStdString();
}

TEST(DemoDataTest, NoDateLiesAheadOfTheDayItIsMade)
{
    const demoday::DemoDayClock demoDay;
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& rs = shell.session();
    const bool server = rs.connection()->isServer();
    const QDate day = platform::Clock::today();

    QSet<QString> tables;
    for (const db::SchemaPart& part : db::schemaParts())
        for (const db::SchemaObject& object : part.objects)
            if (QString::fromStdString(object.ddl).trimmed().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)
                && !(server && object.sqliteOnly))
                tables.insert(QString::fromStdString(object.name).toUpper());
    // table -> its date columns (name, DATETIME)
    QMap<QString, QList<QPair<QString, bool>>> columns;
    ASSERT_TRUE(rs.OpenResult(QStringLiteral(
        "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE FROM INFORMATION_SCHEMA_COLUMNS WHERE DATA_TYPE IN ('datetime', "
        "'smalldatetime', 'date') OR (DATA_TYPE IN ('char', 'varchar', 'nchar', 'nvarchar', 'text', 'ntext') AND "
        "(CHARACTER_MAXIMUM_LENGTH >= 7 OR CHARACTER_MAXIMUM_LENGTH = -1)) ORDER BY TABLE_NAME, ORDINAL_POSITION")))
        << rs.ErrorText().toStdString();
    int dateTimes = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString table = rs.GData(0).trimmed().toUpper();
        if (!tables.contains(table)) continue;
        const bool datetime = rs.GData(2).trimmed().toLower().contains(QLatin1String("date"));
        dateTimes += datetime;
        columns[table] << qMakePair(rs.GData(1).trimmed().toUpper(), datetime);
    }
    rs.MClose();
    ASSERT_GT(columns.size(), 100) << "the schema's tables with dates";
    ASSERT_GT(dateTimes, 150) << "the schema's DATETIME columns";

    QStringList ahead;
    for (auto t = columns.cbegin(); t != columns.cend(); ++t) {
        QStringList sums;
        for (const auto& [column, datetime] : t.value()) {
            QString after = demoDateAfter(column, day, server);
            for (const DemoDateAhead& allowed : kDemoDatesAhead)
                if (t.key() == QLatin1String(allowed.table) && column == QLatin1String(allowed.column)) {
                    const QString beyond = demoDateAfter(column, day.addDays(allowed.days), server);
                    after = allowed.rows ? QStringLiteral("(%1 AND (NOT (%2) OR %3))").arg(after, QLatin1String(allowed.rows), beyond)
                                         : beyond;
                }
            sums << QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(after)
                 << QStringLiteral("MAX(CASE WHEN %1 THEN %2 END)").arg(after, datetime ? QStringLiteral("LEFT(%1, 19)").arg(column) : column);
        }
        ASSERT_TRUE(rs.OpenResult(QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.key()))
            << t.key().toStdString() << ": " << rs.ErrorText().toStdString();
        for (int c = 0; c < t.value().size(); ++c)
            if (rs.GData(2 * c).toLongLong() > 0)
                ahead << QStringLiteral("%1.%2: %3 rows, the latest %4")
                             .arg(t.key(), t.value()[c].first, rs.GData(2 * c), rs.GData(2 * c + 1).trimmed());
        rs.MClose();
    }
    EXPECT_TRUE(ahead.isEmpty()) << "dates after " << day.toString(QStringLiteral("yyyy/MM/dd")).toStdString() << ":\n"
                                 << ahead.join('\n').toStdString();
    // The columns allowed ahead are the schema's: a renamed one would let its rows through unseen.
    for (const DemoDateAhead& allowed : kDemoDatesAhead) {
        bool found = false;
        for (const auto& c : columns.value(QLatin1String(allowed.table))) found = found || c.first == QLatin1String(allowed.column);
        EXPECT_TRUE(found) << allowed.table << "." << allowed.column << " (" << allowed.why << ")";
    }
}

} // namespace
