// The demo year's yarn: each style's customer sends every yarn its fabric takes before it is
// taken, so no month of the settlement's yarn ledger closes a style and yarn below zero, and the
// yarn statements over the ledger open, move and close their lines without a negative balance.
#include "app/demo_day.h"
#include <map>

#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

using data::Decimal;

// Below this a balance is a fault of the demo, not a rounding of the shares.
const Decimal kSupplyFloor = Decimal::fromUnits(-100, 2);

Decimal supplyDec(const QString& v)
{
    return Decimal::parse(v.trimmed().isEmpty() ? QStringLiteral("0") : v.trimmed()).value_or(Decimal::fromUnits(-999999, 2));
}

class YarnSupplyDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    }
    // the day the other demo tests take, so that they share one load
    demoday::DemoDayClock day;
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{kDemoUser};
};

TEST_F(YarnSupplyDemo, NoMonthClosesAStyleYarnBelowZero)
{
    db::DbSession& s = shell.session();
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT YYYYMM, COUNT(*), SUM(CASE WHEN WOLMAL_KG < -1 THEN 1 ELSE 0 END), "
                                            "SUM(CASE WHEN JUNWOL_KG < -1 THEN 1 ELSE 0 END), MIN(WOLMAL_KG) FROM MK_MONTH_YARN "
                                            "GROUP BY YYYYMM ORDER BY YYYYMM")))
        << s.ErrorText().toStdString();
    int months = 0;
    for (; !s.EOF(); s.MoveNext(), ++months) {
        const QString month = s.GData(0).trimmed();
        EXPECT_EQ(s.GData(2).toInt(), 0) << month.toStdString() << ": " << s.GData(2).toInt() << " of " << s.GData(1).toInt()
                                         << " lines close below -1 kg, the lowest " << s.GData(4).toStdString();
        EXPECT_EQ(s.GData(3).toInt(), 0) << month.toStdString() << ": lines carried in below -1 kg";
    }
    s.MClose();
    EXPECT_GE(months, 12);
    // a few of them by name, for the reader of a failure
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG FROM MK_MONTH_YARN "
                                            "WHERE WOLMAL_KG < -1 ORDER BY WOLMAL_KG, YYYYMM, COM_CODE, PO_NO, YARN_CODE")));
    for (int shown = 0; !s.EOF() && shown < 5; s.MoveNext(), ++shown)
        ADD_FAILURE() << s.GData(0).toStdString() << ' ' << s.GData(1).toStdString() << ' ' << s.GData(2).toStdString() << ' '
                      << s.GData(3).toStdString() << ": " << s.GData(4).toStdString();
    s.MClose();
}

TEST_F(YarnSupplyDemo, EachYarnStatementLineAddsUpAndTheRunningMonthStaysAtOrAboveZero)
{
    db::DbSession& s = shell.session();
    const QStringList empty16(16, QString());
    const auto call = [](const char* procedure, const QStringList& values) {
        QStringList bound;
        for (const QString& v : values) bound << fnSqlStr(v);
        return QStringLiteral("EXEC %1 %2").arg(QLatin1String(procedure), bound.join(QStringLiteral(", ")));
    };
    struct Case {
        const char* name;
        QString sql;
        // A calendar month or a day cuts the customers who close on another day inside their
        // period, where a use may come before that period's receipts: only the running month to
        // the day is held to no line below zero, the settled months by the stored ledger above.
        bool atOrAboveZero;
    };
    std::vector<Case> cases;
    // every settled month whole, and the running month to the day
    for (int m = 12; m >= 0; --m) {
        const QString month = QDate(2026, 12, 1).addMonths(-m).toString(QStringLiteral("yyyy/MM"));
        cases.push_back({"KNTQ0950_YARN_LEDGER", call("KNTQ0950_YARN_LEDGER", QStringList{QString(), month} + empty16 + QStringList{"", ""}),
                         false});
    }
    for (const char* day : {"2026/06/15", "2026/11/30", "2026/12/18"}) {
        const bool running = QLatin1String(day) == QLatin1String("2026/12/18");
        cases.push_back({"KNTQ0950_YARN_DAY", call("KNTQ0950_YARN_DAY", QStringList{day} + empty16 + QStringList{"", ""}), running});
        cases.push_back({"KNTQ0950_REAL_LEDGER", call("KNTQ0950_REAL_LEDGER", QStringList{day} + empty16 + QStringList{""}), running});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        ASSERT_TRUE(s.OpenResult(c.sql)) << s.ErrorText().toStdString();
        std::map<QString, int> at;
        for (int i = 0; i < s.FieldCount(); ++i) at[s.FieldName(i).toUpper()] = i;
        for (const char* column : {"PO_NO", "YARN_CODE", "JUNWOL_KG", "IPGO_KG", "USE_KG", "JAEGO_KG"})
            ASSERT_TRUE(at.count(column)) << c.name << " has no " << column;
        const auto col = [&](const char* name) { return s.GData(at[name]).trimmed(); };
        int lines = 0, below = 0;
        for (; !s.EOF(); s.MoveNext()) {
            if (col("PO_NO").isEmpty() || col("YARN_CODE").isEmpty()) continue;
            ++lines;
            const QString line = col("PO_NO") + ' ' + col("YARN_CODE");
            const Decimal opening = supplyDec(col("JUNWOL_KG")), in = supplyDec(col("IPGO_KG")), out = supplyDec(col("USE_KG")),
                          closing = supplyDec(col("JAEGO_KG"));
            EXPECT_EQ((opening + in - out).text(2), closing.text(2)) << c.name << ' ' << line.toStdString();
            if (c.atOrAboveZero && (opening < kSupplyFloor || closing < kSupplyFloor)) {
                if (++below <= 3)
                    ADD_FAILURE() << c.name << ' ' << line.toStdString() << ": opens at " << opening.text(2).toStdString()
                                  << ", closes at " << closing.text(2).toStdString();
            }
        }
        s.MClose();
        EXPECT_GT(lines, 0) << c.name;
        EXPECT_EQ(below, 0) << c.name << ": " << below << " of " << lines << " lines below -1 kg";
    }
}

} // namespace
