// The physical stock of the demo's count days: every month-end the rooms counted their fabric, the
// warehouse counted its yarn and the floor its yarn too, so the physical-stock statement of that
// day shows all three places, and each place's kilograms are the counts stored for that day.
#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/money.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"

namespace {

using data::Decimal;

QStringList column(db::DbSession& s, const QString& sql)
{
    QStringList out;
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed();
    s.MClose();
    return out;
}

Decimal amount(const QString& text) { return text.isEmpty() ? Decimal(0) : Decimal::parse(text).value_or(Decimal(0)); }

TEST(RealStockDemo, ACountDayShowsTheCountsOfAllThreePlaces)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    const QStringList days = column(s, "SELECT DISTINCT STD_DATE FROM MK_REAL_FAB ORDER BY 1");
    ASSERT_GE(days.size(), 2) << "the rooms count every month-end";
    const QString blank = QString(", ''").repeated(16);
    for (const QString& day : days) {
        // the stored counts of the day by place: the warehouse's, the floor's boxes and remnant
        // (counts in hundredths, their sums back to hundredths: the database may add them as
        // floating point), the rooms' fabric in yarn by the combination's shares
        const Decimal stored[3] = {
            amount(column(s, "SELECT SUM(YARN_KG) FROM MK_REAL_YARN WHERE STD_DATE = '" + day + "'").value(0)).rounded(2),
            amount(column(s, "SELECT SUM(JUNG_KG + YARN_KG) FROM MK_REAL_FAC WHERE STD_DATE = '" + day + "'").value(0)).rounded(2),
            amount(column(s, "SELECT SUM(F.IPGO_KG * W.YARN_CODE_RATE / 100) FROM MK_REAL_FAB F INNER JOIN MK_WS_PATTERN_SUB W "
                             "ON W.PO_NO = F.PO_NO AND W.COM_CODE = F.COM_CODE AND W.WS_SERL = F.WS_SERL AND W.NAME_NO = F.NAME_NO "
                             "WHERE F.STD_DATE = '" + day + "'")
                       .value(0))};
        ASSERT_TRUE(s.OpenResult("EXEC KNTQ0950_REAL_STOCK '" + day + "'" + blank)) << s.ErrorText().toStdString();
        Decimal shown[3], total, lines;
        int rows[3] = {0, 0, 0};
        for (; !s.EOF(); s.MoveNext()) {
            Decimal line;
            for (int place = 0; place < 3; ++place) {
                const QString kg = s.GData(6 + place).trimmed();
                if (kg.isEmpty()) continue;
                ++rows[place];
                shown[place] += amount(kg);
                line += amount(kg);
            }
            total += amount(s.GData(9).trimmed());
            lines += line;
        }
        s.MClose();
        const char* places[] = {"warehouse", "floor", "rooms"};
        for (int place = 0; place < 3; ++place) {
            EXPECT_GT(rows[place], 0) << places[place] << " on " << day.toStdString();
            // each line shown to two places: the rooms' shares may leave half a hundredth a line
            const Decimal off = shown[place] - stored[place], within = Decimal::fromUnits(place == 2 ? 5LL * rows[place] : 0, 3);
            EXPECT_TRUE(!(within < off) && !(off < -within))
                << places[place] << " on " << day.toStdString() << ": " << shown[place].text(2).toStdString() << " shown, "
                << stored[place].text(3).toStdString() << " stored";
        }
        EXPECT_EQ(total.text(2), lines.text(2)) << "each line's physical stock is its places' sum on " << day.toStdString();
    }
}

} // namespace
