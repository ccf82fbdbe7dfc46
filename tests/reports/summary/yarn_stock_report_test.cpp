// The yarn in stock by dyeing class: the yarn book stock of a day as the materials panel reads it,
// today's against the stock query's, a past day's against the book of that day.
#include <QDate>

#include "finance/reports/report_golden.h"
#include "platform/clock.h"
#include "yarn/stock/stock_day.h"
#include "yarn/yarn_fixture.h"

namespace yarn_stock_test {

using yarntest::box;
using yarntest::YarnDb;

// Boxes 1 to 4 of yarn 10001 (RW) received on 2026/12/01 for customer 0101; box 1 issued on the 5th.
class YarnStock : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (int n = 1; n <= 4; ++n) ASSERT_TRUE(exec(receipt(box(n)))) << lastError;
        ASSERT_TRUE(exec(outMove(box(1), "0", "1205000001", "2026/12/05"))) << lastError;
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'AAA'), ('0201', 'SUP')",
                                "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES "
                                "('10001', '1', 'CM 30/1', 'COTTON', '30', 'WHITE')"})
            ASSERT_TRUE(exec(sql)) << lastError;
    }
    // dyeing class, its name, yarn group, yarn, customer, boxes, kilograms
    QStringList stock(const QString& date, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        QStringList v(13, QString());
        v[0] = date, v[1] = "3", v[2] = "1";
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        QStringList out;
        for (const QString& r : rows("EXEC KNTQ08_YARN_STOCK '" + v.join("', '") + "'")) {
            const QStringList f = r.split('|');
            out << QStringList{f[0], f[1], f[2], f[4], f[7], f[10], QString::number(f[11].toDouble(), 'f', 2)}.join('|');
        }
        return out;
    }
    // the book of that day summed, boxes and kilograms
    QString book(const QString& date)
    {
        return one("SELECT SUM(BOX_CNT), SUM(YARN_KG) FROM (" + yarn::fnStockDaySql(*session, date) + ") D");
    }
};

TEST_F(YarnStock, TheBookOfTheDayByDyeingClass)
{
    const QString four = "1|RW|COTTON|10001|AAA|4|90.72", three = "1|RW|COTTON|10001|AAA|3|68.04";
    const struct {
        const char* what;
        QString date;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } cases[] = {
        {"before the issue", "2026/12/04", {}, {four}},
        {"after it", "2026/12/05", {}, {three}},
        {"one dyeing class", "2026/12/05", {{13, "1"}}, {three}},
        {"another class", "2026/12/05", {{13, "2"}}, {}},
        {"the customer", "2026/12/05", {{4, "0101"}}, {three}},
        {"another customer", "2026/12/05", {{4, "0999"}}, {}},
        {"the samples' work: none under a sample style", "2026/12/05", {{3, "2"}}, {}},
        {"subcontract holds none of the mill's stock", "2026/12/05", {{2, "2"}}, {}},
        {"a sales team the styles lack", "2026/12/05", {{7, "2021"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(stock(c.date, c.set), c.expected) << c.what;
    // a past day against the book of that day, today's against the stock the query shows now
    EXPECT_EQ(book("2026/12/04"), "4|90.72");
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    QStringList inputs(18, QStringLiteral("''"));
    inputs[0] = "'01'";
    double shownKg = 0;
    int shownBoxes = 0;
    ASSERT_TRUE(session->OpenResult("EXEC KNTQ0213 " + inputs.join(", "))) << session->ErrorText();
    for (; !session->EOF(); session->MoveNext()) {
        shownBoxes += session->GData(7).toInt();
        shownKg += session->GData(9).toDouble();
    }
    session->MClose();
    EXPECT_EQ(stock(today), QStringList{QString("1|RW|COTTON|10001|AAA|%1|%2").arg(shownBoxes).arg(shownKg, 0, 'f', 2)});
    EXPECT_ANY_THROW(connection->run("EXEC KNTQ08_YARN_STOCK '2026/02/30', '3', '1', '', '', '', '', '', '', '', '', '', ''"));
}

// The two pages: every dyeing class under its heading, or the one chosen.
TEST_F(YarnStock, TheTwoPages)
{
    platform::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30))); // the pages' printing time
    ASSERT_TRUE(exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('101-81-00001', N'해솔섬유')")) << lastError;
    const struct {
        const char* id;
        const char* grade;
        QStringList texts;
    } cases[] = {
        {"KNTQ08C4_8_1_3", "", {"해솔섬유", "선염구분 : RW", "RW 계", "COTTON 소계", "CM 30/1", "AAA", "3", "68.0", "합      계"}},
        {"KNTQ08C4_8_1_4", "1", {"선염구분 : RW", "COTTON 소계", "68.0"}},
    };
    for (const auto& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, QStringList{"2026/12/05", "3", "1", "", "", "", "", "", "", "", "", "", c.grade},
            {{"TODAY", "'기준일 : 2026년 12월 05일'"}, {"USER", "'김자재'"}, {"COM_NAME", "''"}, {"TT_NAME", "''"}},
            QStringLiteral("tests/reports/summary/golden/") + c.id, connection);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
    EXPECT_FALSE(financetest::fnRenderGolden("KNTQ08C4_8_1_4", QStringList{"2026/12/05", "3", "1", "", "", "", "", "", "", "", "", "", "1"},
                                             {{"TODAY", "'기준일 : 2026년 12월 05일'"}, {"USER", "'김자재'"}, {"COM_NAME", "''"}, {"TT_NAME", "''"}},
                                             QStringLiteral("tests/reports/summary/golden/KNTQ08C4_8_1_4"), connection)
                     .contains(QString::fromUtf8("RW 계")))
        << "one class: its total is the grand total";
    platform::Clock::reset();
}

} // namespace yarn_stock_test
