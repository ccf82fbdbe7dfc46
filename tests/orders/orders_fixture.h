#pragma once
// A shell over an in-memory database with the whole schema, a fixed clock and scripted dialogs;
// the message boxes shown read back as "title|text".
#include <memory>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace orderstest {

class OrdersTest : public ::testing::Test {
public:
    OrdersTest() : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER")))
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2031, 3, 14), QTime(10, 20, 30)));
    }
    ~OrdersTest() override { platform::Clock::reset(); }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    ShellHarness& shell() { return *shell_; }
    // A new shell on a new database that other workstations reach too (ShellHarness::openWorkstation).
    void restartShared()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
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
    QStringList boxes()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }

    platform::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<ShellHarness> shell_;
    int seen_ = 0;
};

} // namespace orderstest
