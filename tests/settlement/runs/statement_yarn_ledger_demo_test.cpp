// The receipts-and-disbursements statements' yarn ledger (KNTQ0950_YARN_LEDGER) on the demo year:
// over a settled calendar month it is the stored month of the settlement's yarn ledger, and a
// period ending inside a month carries its balance into the next period exactly, and the last
// whole month fills every column group.
#include "app/demo_day.h"
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/money.h"
#include "data/qstring_print.h"
#include "data/settlement_period.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

using data::Decimal;

// carried, received net, used, loss, samples, processed, month-end
using Figures = QStringList;
using Ledger = std::map<QString, Figures>; // customer|PO|yarn

Decimal dec(const QString& v)
{
    return Decimal::parse(v.trimmed().isEmpty() ? QStringLiteral("0") : v.trimmed()).value_or(Decimal::fromUnits(-999999, 2));
}

bool allZero(const Figures& f)
{
    return std::all_of(f.begin(), f.end(), [](const QString& v) { return dec(v).isZero(); });
}

// The ledger's rows of every customer over the period, the seven figures.
Ledger statementLedger(db::DbSession& s, const QString& from, const QString& to)
{
    QStringList values{fnSqlStr(from), fnSqlStr(to)};
    for (int i = 0; i < 18; ++i) values << fnSqlStr(QString());
    Ledger out;
    EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_YARN_LEDGER ") + values.join(QStringLiteral(", ")))) << s.ErrorText().toStdString();
    std::map<QString, int> at;
    for (int i = 0; i < s.FieldCount(); ++i) at[s.FieldName(i)] = i;
    const auto col = [&](const char* name) { return s.GData(at.count(name) ? at[name] : -1).trimmed(); };
    for (; !s.EOF(); s.MoveNext()) {
        Figures f;
        for (const char* c : {"JUNWOL_KG", "IPGO_KG", "CHULGO_KG", "LOSS_KG", "SAMPLE_KG", "DONEOFF_KG", "JAEGO_KG"}) f << dec(col(c)).text(2);
        // the balance is carried + received less the use
        const Decimal use = dec(f[2]) + dec(f[3]) + dec(f[4]) + dec(f[5]);
        EXPECT_EQ(dec(col("USE_KG")).text(2), use.text(2)) << col("PO_NO").toStdString();
        EXPECT_EQ((dec(f[0]) + dec(f[1]) - use).text(2), f[6]) << col("PO_NO").toStdString();
        if (!allZero(f)) out[col("COM_CODE").toUpper() + '|' + col("PO_NO") + '|' + col("YARN_CODE")] = f;
    }
    s.MClose();
    return out;
}

TEST(StatementYarnLedgerDemo, SettledMonthsAreTheStoredLedgerAndPeriodsCarryExactly)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    // the customers settled by the calendar month
    QStringList customers;
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_MONTH_YARN ORDER BY COM_CODE")));
    for (; !s.EOF(); s.MoveNext()) customers << s.GData(0).trimmed();
    s.MClose();
    std::map<QString, data::ClosingTerms> terms;
    ASSERT_TRUE(data::fnReadClosingTermsOf(s, customers, terms));
    std::set<QString> calendar;
    for (const QString& c : customers) {
        const data::SettlementPeriod p = data::fnSettlementPeriod(2026, 6, terms[c.toUpper()]);
        if (p.from == QDate(2026, 6, 1) && p.to == QDate(2026, 6, 30)) calendar.insert(c.toUpper());
    }
    ASSERT_GT(calendar.size(), 5u);

    QStringList months;
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT DISTINCT YYYYMM FROM MK_MONTH_YARN ORDER BY YYYYMM")));
    for (; !s.EOF(); s.MoveNext()) months << s.GData(0).trimmed();
    s.MClose();
    ASSERT_GE(months.size(), 10);
    const auto stored = [&](const QString& first, const QString& last, Ledger& out) {
        // the months' rows chained: the first month's carried, the moves summed, the last month-end
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, YYYYMM, JUNWOL_KG, IPGO_KG + BANSONG_KG + MIDAL_KG, CHULGO_KG, "
                                                "LOSS_KG, SAMPLE_KG, DONEOFF_KG, WOLMAL_KG FROM MK_MONTH_YARN WHERE YYYYMM >= ? AND YYYYMM <= ? "
                                                "ORDER BY YYYYMM"),
                                 {db::Value(first.toStdString()), db::Value(last.toStdString())}));
        std::map<QString, std::vector<Decimal>> sums;
        for (; !s.EOF(); s.MoveNext()) {
            if (!calendar.count(s.GData(0).trimmed().toUpper())) continue;
            const QString key = s.GData(0).trimmed().toUpper() + '|' + s.GData(1).trimmed() + '|' + s.GData(2).trimmed();
            const bool fresh = !sums.count(key);
            std::vector<Decimal>& v = sums[key];
            if (fresh) v = std::vector<Decimal>(7, Decimal(0)), v[0] = s.GData(3).trimmed() == first ? dec(s.GData(4)) : Decimal(0);
            for (int i = 1; i < 6; ++i) v[std::size_t(i)] += dec(s.GData(4 + i));
            v[6] = s.GData(3).trimmed() == last ? dec(s.GData(10)) : Decimal(0);
        }
        s.MClose();
        for (const auto& [key, v] : sums) {
            Figures f;
            for (const Decimal& d : v) f << d.text(2);
            if (!allZero(f)) out[key] = f;
        }
    };
    const auto calendarOnly = [&](Ledger l) {
        for (auto it = l.begin(); it != l.end();) it = calendar.count(it->first.section('|', 0, 0)) ? std::next(it) : l.erase(it);
        return l;
    };

    // every settled month: whole, and cut on its 15th, the head and the tail formed, the tail
    // carrying the head's balance exactly and the two adding up to the month
    const auto sumOf = [](const Ledger& head, const Ledger& tail) {
        Ledger out;
        const Figures zero(7, QStringLiteral("0.00"));
        std::set<QString> keys;
        for (const auto& [k, f] : head) keys.insert(k);
        for (const auto& [k, f] : tail) keys.insert(k);
        for (const QString& k : keys) {
            const Figures h = head.count(k) ? head.at(k) : zero, t = tail.count(k) ? tail.at(k) : zero;
            EXPECT_EQ(t[0], h[6]) << k.toStdString() << ": the tail carries the head's balance";
            Figures f{h[0]};
            for (int i = 1; i < 6; ++i) f << (dec(h[i]) + dec(t[i])).text(2);
            f << t[6];
            if (!allZero(f)) out[k] = f;
        }
        return out;
    };
    for (const QString& m : months) {
        Ledger want;
        stored(m, m, want);
        ASSERT_FALSE(want.empty()) << m.toStdString();
        EXPECT_EQ(calendarOnly(statementLedger(s, QString(), m)), want) << m.toStdString();
        const Ledger head = statementLedger(s, QString(), m + QStringLiteral("/15"));
        const Ledger tail = statementLedger(s, m + QStringLiteral("/16"), m);
        EXPECT_EQ(calendarOnly(sumOf(head, tail)), want) << m.toStdString() << " cut on the 15th";
    }
    // a period of months chains them: the first carried, the moves summed, the last month-end
    {
        const QString first = months.value(months.size() - 3), last = months.last();
        Ledger want;
        stored(first, last, want);
        EXPECT_EQ(calendarOnly(statementLedger(s, first, last)), want) << first.toStdString() << " " << last.toStdString();
    }
    // the running month, cut on its 7th: the tail carries the head's balance, the two add up to the
    // month to the day
    {
        const Ledger head = statementLedger(s, QString(), QStringLiteral("2026/12/07"));
        const Ledger tail = statementLedger(s, QStringLiteral("2026/12/08"), QStringLiteral("2026/12/18"));
        const Ledger whole = statementLedger(s, QString(), QStringLiteral("2026/12/18"));
        int moved = 0;
        for (const auto& [key, t] : tail)
            if (!dec(t[2]).isZero() && head.count(key) && !dec(head.at(key)[2]).isZero()) ++moved;
        EXPECT_GT(moved, 0) << "some yarn was used on either side of the cut";
        EXPECT_EQ(sumOf(head, tail), whole);
    }
    // the demo's last whole month has rows in every column group of the statement
    {
        QStringList values{fnSqlStr(QString()), fnSqlStr(months.last())};
        for (int i = 0; i < 18; ++i) values << fnSqlStr(QString());
        ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_YARN_LEDGER ") + values.join(QStringLiteral(", ")))) << s.ErrorText().toStdString();
        const QStringList groups = {"JUNWOL_KG", "IPGO_KG", "CHULGO_KG", "LOSS_KG", "SAMPLE_KG", "DONEOFF_KG", "JAEGO_KG", "TUIP_KG"};
        std::set<QString> filled;
        std::map<QString, int> at;
        for (int i = 0; i < s.FieldCount(); ++i) at[s.FieldName(i)] = i;
        for (; !s.EOF(); s.MoveNext())
            for (const QString& g : groups)
                if (!dec(s.GData(at.count(g) ? at[g] : -1)).isZero()) filled.insert(g);
        s.MClose();
        for (const QString& g : groups) EXPECT_TRUE(filled.count(g)) << g.toStdString() << " has no row in " << months.last().toStdString();
    }
}

} // namespace
