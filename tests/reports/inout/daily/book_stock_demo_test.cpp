// The day's stock by place on the demo's last count day (all three places counted): the warehouse's column is that day's box
// stock, the physical form shows the counts of all three places, and the book shows every place too.
#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/money.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"
#include "yarn/stock/stock_as_of.h"

namespace {

using data::Decimal;

Decimal demoKg(const QString& text) { return text.trimmed().isEmpty() ? Decimal(0) : Decimal::parse(text.trimmed()).value_or(Decimal(0)); }

QString demoOne(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    const QString v = s.EOF() ? QString() : s.GData(0).trimmed();
    s.MClose();
    return v;
}

// The sums of the stock family's kilogram columns (warehouse, floor, fabric, rooms' yarn) on `day`.
std::array<Decimal, 4> stockSums(db::DbSession& s, const QString& day, const char* form)
{
    std::array<Decimal, 4> sums;
    EXPECT_TRUE(s.OpenResult("EXEC KNTQ0950_BOOK_STOCK '" + day + "'" + QString(", ''").repeated(16) + ", 'S', '" + form + "', 'C'"))
        << s.ErrorText().toStdString();
    for (; !s.EOF(); s.MoveNext())
        for (int i = 0; i < 4; ++i) sums[std::size_t(i)] += demoKg(s.GData(18 + i));
    s.MClose();
    return sums;
}

TEST(BookStockDemo, TheLastCountDayByPlace)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    // the last day counted in all three places
    const QString day = demoOne(s, "SELECT MAX(STD_DATE) FROM MK_REAL_FAB WHERE STD_DATE IN (SELECT STD_DATE FROM MK_REAL_YARN) "
                                   "AND STD_DATE IN (SELECT STD_DATE FROM MK_REAL_FAC)");
    ASSERT_FALSE(day.isEmpty());

    const std::array<Decimal, 4> book = stockSums(s, day, "");
    const Decimal boxes = demoKg(demoOne(s, "SELECT SUM(YARN_KG) FROM (" + yarn::fnStockAsOfSql(s, day) + ") B"));
    EXPECT_EQ(book[0].text(2), boxes.text(2)) << "the warehouse is the box stock of " << day.toStdString();
    for (int i : {1, 3}) EXPECT_TRUE(Decimal(0) < book[std::size_t(i)]) << "place " << i << " in the book on " << day.toStdString();

    const std::array<Decimal, 4> counted = stockSums(s, day, "1");
    EXPECT_EQ(counted[0].text(2), demoKg(demoOne(s, "SELECT SUM(YARN_KG) FROM MK_REAL_YARN WHERE STD_DATE = '" + day + "'")).text(2));
    EXPECT_EQ(counted[1].text(2), demoKg(demoOne(s, "SELECT SUM(JUNG_KG + YARN_KG) FROM MK_REAL_FAC WHERE STD_DATE = '" + day + "'")).text(2));
    EXPECT_TRUE(Decimal(0) < counted[3]) << "the rooms counted";

    // the differences of that day: physical − book is the two sides' difference
    ASSERT_TRUE(s.OpenResult("EXEC KNTQ0950_BOOK_STOCK '" + day + "'" + QString(", ''").repeated(16) + ", 'D', '1', 'C'"));
    Decimal a, b, d;
    int lines = 0;
    for (; !s.EOF(); s.MoveNext(), ++lines) {
        a += demoKg(s.GData(21));
        b += demoKg(s.GData(25));
        d += demoKg(s.GData(29));
    }
    s.MClose();
    EXPECT_GT(lines, 0);
    EXPECT_EQ((a - b).text(2), d.text(2));
    EXPECT_EQ(a.text(2), (counted[0] + counted[1] + counted[3]).text(2));
    EXPECT_EQ(b.text(2), (book[0] + book[1] + book[3]).text(2));
}

} // namespace
