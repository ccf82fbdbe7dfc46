#pragma once
// A shell over a database with the whole schema, a fixed clock and scripted dialogs, with one
// selling customer, its sample style and receipt, the rates of early 2008 and a helper that ships
// sample invoices, for the finance area's rules, writers and screens.
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/billing/sample_billing_save.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "pointer_at_boxes.h"

namespace financetest {

// SM08.0001.02.001-0001.001.1.001, shown as "08-1-0001"
inline const QString kSample = QStringLiteral("SM08.0001.02.001-0001.001.1.001");

class FinanceTest : public ::testing::Test {
public:
    explicit FinanceTest(bool sharedDatabase = false)
        : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), sharedDatabase))
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2008, 3, 14), QTime(10, 20, 30)));
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'Alpha', 'Y', 'Y')",
            "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0001', 4)",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2007/02/28', 1, 16000)",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2008/02/29', 1, 16000)",
            "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2008/03/31', 1, 16100)",
            "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2007/01', 0.1)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0001', 'S1', '샘플')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE) VALUES ('SM08.0001.02.001-0001.001.1.001', '0001')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, UNIT_PRICE) "
            "VALUES ('SM08.0001.02.001-0001.001.1.001', 'B01', 1, 'Jersey', 3.00)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    ~FinanceTest() override { platform::Clock::reset(); }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    ShellHarness& shell() { return *shell_; }
    db::DbSession& session() { return shell_->session(); }

    // A sample invoice of `month` (day 10) for the receipt's request `serl`, order round `step`.
    void ship(const QString& month, const QString& paper, const QString& kg, int step = 1, int serl = 1)
    {
        const QString day = month + QStringLiteral("/10");
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('%1', '0', '%2', '%3')")
                             .arg(month, paper, day)));
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, STEP, "
                                        "CHULHA_DATE, TOT_ROLLS, TOT_KG, SMP_NO, BODY_GUBUN) VALUES ('%1', '0', '%2', 0, 'S1', '0001', %3, "
                                        "%4, '%5', 1, %6, '%7', 'B01')")
                             .arg(month, paper)
                             .arg(serl)
                             .arg(step)
                             .arg(day, kg, kSample)));
    }

    // The lines a query of the months lists, as the screen hands them to the save.
    std::vector<finance::SampleBillingLine> listing(const QString& from, const QString& to)
    {
        QString error;
        const auto lines = finance::fnSampleBillingListing(session(), from, to, QStringLiteral("0001"), &error);
        EXPECT_TRUE(lines.has_value()) << error.toStdString();
        return lines.value_or(std::vector<finance::SampleBillingLine>{});
    }
    // A line billed for `kg` with its amount and VAT as the screen computes them.
    static void bill(finance::SampleBillingLine& l, const QString& kg, const QString& money, const QString& tax)
    {
        l.askKg = kg;
        l.askMoney = money;
        l.askTax = tax;
    }
    finance::SampleBillingOutcome save(const QString& month, const std::vector<finance::SampleBillingLine>& lines)
    {
        return finance::fnSampleBillingSave(session(), month, lines, QString(), QStringLiteral("TESTER"));
    }

    // The rows of a query, fields joined by "|".
    QStringList rows(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int k = 0; k < s.FieldCount(); ++k) row << s.GData(k);
            out << row.join("|");
        }
        return out;
    }
    QString one(const QString& sql)
    {
        const QStringList r = rows(sql);
        return r.isEmpty() ? QString() : r.first();
    }

    platform::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<ShellHarness> shell_;
};

// The pointer as a screen's query reaches the named procedure: the procedure runs through a
// wrapper that notes whether the hourglass is up, and is put back when this goes.
class PointerAtProcedure {
public:
    explicit PointerAtProcedure(const char* name) : name_(name)
    {
        db::Registry& r = db::Registry::instance();
        original_ = *r.procedure(name);
        r.addProcedure(name, [this](db::ProcedureContext& c) {
            waits.push_back(pointertest::hourglassShown());
            original_(c);
        });
    }
    ~PointerAtProcedure() { db::Registry::instance().addProcedure(name_, original_); }
    PointerAtProcedure(const PointerAtProcedure&) = delete;
    PointerAtProcedure& operator=(const PointerAtProcedure&) = delete;
    std::vector<bool> waits;

private:
    std::string name_;
    db::Procedure original_;
};

} // namespace financetest
