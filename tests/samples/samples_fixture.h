#pragma once
// A shell over an in-memory database with the whole schema, a fixed clock and scripted dialogs;
// the message boxes shown read back as "title|text". `receipt` writes a stored sample receipt.
#include <memory>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace samplestest {

class SamplesTest : public ::testing::Test {
public:
    SamplesTest() : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER")))
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2031, 3, 14), QTime(10, 20, 30)));
    }
    ~SamplesTest() override { platform::Clock::reset(); }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    ShellHarness& shell() { return *shell_; }
    // A new shell on a new database that other workstations reach too (ShellHarness::openWorkstation).
    void restartShared(const QString& user = QStringLiteral("TESTER"))
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(user, QString(), true);
    }
    // A new shell for another user (the demo's), on a new database.
    void restartAs(const QString& user)
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(user);
    }
    QString one(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        return s.EOF() ? QString() : s.GData(0);
    }
    QString count(const QString& table) { return one("SELECT COUNT(*) FROM " + table); }
    QStringList boxes()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    // A stored receipt with its serials taken from the number.
    void receipt(const QString& no, const QString& date, const QString& customer, const QString& extra = {},
                 const QString& extraValues = {})
    {
        ASSERT_TRUE(exec(QString("INSERT INTO SMP_MAIN (SMP_NO, SMP_GUBN, RECEIPT_DATE, TOT_SERL, M_SERL, CUST_SERL, "
                                 "M_CUST_SERL, COM_CODE, BUY_CODE, DIV_CODE, SMP_FREQUENCY%1) VALUES ('%2', 'S', '%3', "
                                 "'%4', '%5', '%6', '%7', '%8', 'B01', '001', 0%9)")
                             .arg(extra, no, date, no.mid(5, 4), no.mid(13, 3), no.mid(22, 3), no.mid(28, 3), customer,
                                  extraValues)));
    }
    void fabric(const QString& no, const QString& body, int serl, const QString& tg = "HTX00", double kg = 10)
    {
        ASSERT_TRUE(exec(QString("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, ORDER_KG, WS_NAME) "
                                 "VALUES ('%1', '%2', %3, '%4', %5, 'FABRIC %3')")
                             .arg(no, body)
                             .arg(serl)
                             .arg(tg)
                             .arg(kg)));
    }

    platform::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<ShellHarness> shell_;
    int seen_ = 0;
};

} // namespace samplestest
