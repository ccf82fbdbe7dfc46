// The month's settlement of every customer at once (its sources read once for all of them) on the
// demo year: the ledgers as the customers' own runs, one after the other, leave them, what a
// person typed on the rows kept alike; a month closed for one of them refuses the whole run.
#include "app/demo_day.h"

#include <gtest/gtest.h>

#include <QDate>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/qstring_print.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/style_set.h"

namespace {

// The month's rows of the five ledgers the runs write, every column but the stamps' dates, in key order.
QStringList monthLedgers(db::DbSession& s, const QString& month)
{
    static const char* const ledgers[] = {
        "SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, INS_SCODE "
        "FROM MK_MONTH_ASK_US WHERE YYYYMM = ? ORDER BY 2, 3, 4, 5, 6",
        "SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, CHULGO_KG, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, EX_RATE, HAND_TAX, GUBUN, "
        "NOTE, INS_SCODE FROM MK_MONTH_ASK WHERE YYYYMM = ? ORDER BY 2, 3, 4, 5",
        "SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, YARN_CODE, ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, LOSS_RATIO, "
        "INS_SCODE FROM MK_MONTH_CONSUME WHERE YYYYMM = ? ORDER BY 2, 3, 4, 5, 6",
        "SELECT YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, LOSS_RATIO, SAMPLE_KG, "
        "DONEOFF_KG, WOLMAL_KG, GUBUN, NOTE, INS_SCODE FROM MK_MONTH_YARN WHERE YYYYMM = ? ORDER BY 2, 3, 4",
        "SELECT YYYYMM, COM_CODE, PO_NO, SAMPLE_KG, INS_SCODE FROM MK_MONTH_SAMPLE WHERE YYYYMM = ? ORDER BY 2, 3",
    };
    QStringList out;
    for (const char* sql : ledgers) {
        EXPECT_TRUE(s.OpenResult(QLatin1String(sql), {db::Value(month.toStdString())})) << s.ErrorText().toStdString();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i).trimmed();
            out << row.join(QLatin1Char('|'));
        }
        s.MClose();
    }
    return out;
}

TEST(MonthRunDemo, EveryCustomerAtOnceIsEachCustomersOwnRun)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    // the month just ended: settled, still open
    const QString month = platform::Clock::today().addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const std::optional<QStringList> customers = settlement::fnMonthCustomers(s, month, first.addMonths(-1), first.addMonths(2).addDays(-1),
                                                                              settlement::kRunSources, &error);
    ASSERT_TRUE(customers) << error.toStdString();
    ASSERT_GT(customers->size(), 5);

    // The stored rows put out of step, so that a run that leaves a row alone shows: the run's own
    // figures zeroed, the yarn rows given notes (kept over a run), a dong row's VAT typed by hand
    // (kept while its amount stays), a lot line of the month shipped heavier.
    const char* const planted[] = {
        "UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 0, ASK_TAX = 0 WHERE YYYYMM = ? AND MAKE_GUBN = 'M'",
        "UPDATE MK_MONTH_CONSUME SET CONSUME_KG = -1 WHERE YYYYMM = ? AND NOT (WS_SERL = 0 AND STEP = 0)",
        "UPDATE MK_MONTH_YARN SET WOLMAL_KG = -1, NOTE = PO_NO WHERE YYYYMM = ?",
        "UPDATE MK_MONTH_SAMPLE SET SAMPLE_KG = -1 WHERE YYYYMM = ?",
        "UPDATE MK_MONTH_ASK SET ASK_TAX = 7, HAND_TAX = 'Y' WHERE YYYYMM = ? AND PO_NO IN (SELECT MIN(PO_NO) FROM MK_MONTH_ASK "
        "WHERE YYYYMM = ? GROUP BY COM_CODE)",
        "UPDATE MK_CHULHA_LOT SET TOT_KG = TOT_KG + 1 WHERE CHULHA_DATE LIKE ? AND PO_NO IN (SELECT MIN(PO_NO) FROM MK_CHULHA_LOT "
        "WHERE CHULHA_DATE LIKE ?)",
    };
    const auto plant = [&] {
        for (const char* sql : planted) {
            const QString text = QLatin1String(sql);
            const std::string value = text.contains(QLatin1String("LIKE")) ? (month + QStringLiteral("/%")).toStdString() : month.toStdString();
            std::vector<db::Value> values(std::size_t(text.count(QLatin1Char('?'))), db::Value(value));
            ASSERT_TRUE(s.ExecuteSql(text, values)) << sql << ": " << s.ErrorText().toStdString();
        }
    };

    ASSERT_TRUE(s.BeginTrans());
    plant();
    const QStringList before = monthLedgers(s, month);
    for (const QString& customer : *customers) {
        const QString values = fnSqlStr(month) + QStringLiteral(", ") + fnSqlStr(customer);
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral(" EXEC MAGAM_FAB_NEW  ") + values + QStringLiteral(", '', 'RUNNER'"))) << s.ErrorText();
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral(" EXEC MAGAM_TRAN_DONG ") + values + QStringLiteral(", 'RUNNER'"))) << s.ErrorText();
    }
    const QStringList oneByOne = monthLedgers(s, month);
    ASSERT_TRUE(s.RollbackTrans());
    ASSERT_NE(oneByOne, before) << "the runs rewrote the planted rows";

    ASSERT_TRUE(s.BeginTrans());
    plant();
    ASSERT_TRUE(settlement::fnSettleCustomersOfMonth(s, month, *customers, QStringLiteral("RUNNER"), &error)) << error.toStdString();
    const QStringList atOnce = monthLedgers(s, month);
    ASSERT_TRUE(s.RollbackTrans());
    EXPECT_EQ(atOnce.size(), oneByOne.size());
    for (qsizetype i = 0; i < std::min(atOnce.size(), oneByOne.size()); ++i) ASSERT_EQ(atOnce[i], oneByOne[i]) << "row " << i;

    // the month closed for one customer of the list: refused, nothing written
    ASSERT_TRUE(s.BeginTrans());
    plant();
    const QStringList planted2 = monthLedgers(s, month);
    const std::vector<db::Value> closing{db::Value(month.toStdString()), db::Value(customers->at(customers->size() / 2).toStdString())};
    ASSERT_TRUE(s.ExecuteSql(QStringLiteral("DELETE FROM MK_MAGAM_JUNG WHERE YYYYMM = ? AND COM_CODE = ?"), closing));
    ASSERT_TRUE(s.ExecuteSql(QStringLiteral("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES (?, ?, 'y')"), closing));
    EXPECT_FALSE(settlement::fnSettleCustomersOfMonth(s, month, *customers, QStringLiteral("RUNNER"), &error));
    EXPECT_TRUE(error.contains(customers->at(customers->size() / 2))) << error.toStdString();
    EXPECT_EQ(monthLedgers(s, month), planted2);
    ASSERT_TRUE(s.RollbackTrans());
}

} // namespace
