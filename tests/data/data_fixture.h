#pragma once
// A running shell over an in-memory database with the shared server objects, a scripted dialog
// service, and a small customer table to bind forms and grids to.
#include <memory>

#include <QTest>
#include <gtest/gtest.h>

#include "qstring_print.h"

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "app/shell/status_bar.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "data/data_services.h"
#include "db/registry.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace datatest {

class DataTest : public ::testing::Test {
public:
    DataTest() : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER"))) {}

    void SetUp() override
    {
        // The fixture's own small partner table stands in for the area's one (the view of the
        // styles' partners reads it: a server refuses to drop it under the view).
        ASSERT_TRUE(exec("DROP VIEW IF EXISTS vina_cust_view"));
        ASSERT_TRUE(exec("DROP TABLE IF EXISTS TSL15"));
        ASSERT_TRUE(exec("CREATE TABLE TST151 (CUST_CODE VARCHAR(4) NOT NULL, SEQ INT NOT NULL, PAY_TERM VARCHAR(10), "
                         "MEMO VARCHAR(20), USE_YN CHAR(1), AMOUNT DECIMAL(12,2), BIZ_NO VARCHAR(12), "
                         "INS_SCODE VARCHAR(8), INS_DATE DATETIME, UP_SCODE VARCHAR(8), UP_DATE DATETIME, "
                         "CONSTRAINT PK_TST151 PRIMARY KEY (CUST_CODE, SEQ))"));
        ASSERT_TRUE(exec("CREATE TABLE TSL15 (CODE VARCHAR(4) NOT NULL PRIMARY KEY, SNAME VARCHAR(30), "
                         "SELL_COM CHAR(1))"));
        ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0001', '해솔섬유', 'Y')"));
        ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0002', 'O''Neil 50%_off', 'Y')"));
        ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0003', '베트남 해솔', 'N')"));
        ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0004', '해솔섬유', 'Y')"));
        dialogs.setAnswerOkBoxes(true);
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
        platform::Clock::reset();
        platform::Settings::clearOverrides();
    }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    // The first field of the first row of a query ("" for none).
    QString one(const QString& sql)
    {
        db::DbSession s(conn());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        return s.GData(0);
    }
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return one("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    std::shared_ptr<db::Connection> conn() { return gobjConnHolder->Connection(); }
    QString status() const { return gfrmMain->StsBar->PanelText(1); }
    // The message boxes shown so far, as "title|text".
    QStringList boxes() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::MessageBox)
                out << d.title + "|" + d.text;
        return out;
    }

    std::unique_ptr<ShellHarness> shell_;
    platform::ScopedScriptedDialogs dialogs;
};

} // namespace datatest
