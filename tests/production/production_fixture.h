#pragma once
// A shell over a database with the whole schema (SQLite in memory, or a new database on the test
// cluster), a fixed clock and scripted dialogs, and the few masters the production rows name: two
// departments with machines, an inspection room.
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/status_bar.h"
#include "app/shell_harness.h"
#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "pointer_at_boxes.h"

namespace productiontest {

class ProductionTest : public ::testing::Test {
public:
    // `sharedDatabase`: one that other workstations reach too (ShellHarness::openWorkstation).
    explicit ProductionTest(bool sharedDatabase = false)
        : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), sharedDatabase))
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30))); // a Monday
        exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('01', '편직1과', 'Y')");
        exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('02', '편직2과', 'Y')");
        for (const char* m : {"0001", "0002", "0003"})
            exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('%1', 'K%2', '%3', 'Y')")
                     .arg(m, QString(m).right(3), QString(m) == "0003" ? "02" : "01"));
        exec("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '검사1실', 'Y')");
    }
    ~ProductionTest() override { platform::Clock::reset(); }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    // One style's yarn stock masters: customer 0002 "AAA" with its style P1 "ST-1" (worksheet 1,
    // group G1), the spinner 0101 and the knitter 0201, the yarn Y1 "CM 30/1" (COTTON 30), the
    // warehouse 01 "WH" with its block A01.
    static QStringList fnOneStyleStock()
    {
        return {
            "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0002', 'AAA'), ('0101', 'SPIN'), ('0201', 'KNIT')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('P1', '0002', 1, 'G1')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO) VALUES "
            "('Y1', '1', 'CM 30/1', 'COTTON', '30', '100')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', 'WH', 'Y')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A01', 'A-1')",
        };
    }
    template <class T>
    T* open(const QString& id, const QString& rights = QStringLiteral("1111"))
    {
        shell_->grant(id, rights);
        Screen* screen = fnScreenLoad(id);
        EXPECT_NE(screen, nullptr) << id.toStdString();
        if (screen) screen->SetFocus();
        return static_cast<T*>(screen);
    }
    QString statusLine() const { return gfrmMain ? gfrmMain->StsBar->PanelText(1) : QString(); }
    db::DbSession& db() { return shell_->session(); }
    ShellHarness& shell() { return *shell_; }
    QString one(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList fields;
        for (int i = 0; !s.EOF() && i < s.FieldCount(); ++i) fields << s.GData(i);
        return fields.join(QLatin1Char('|'));
    }
    QStringList rows(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }
    // An order line written as a bare row (what an older writer or another program left).
    bool orderRow(const QString& date, const QString& machine, const QString& shift, int serial, const QString& more = {})
    {
        return exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL%5) VALUES ('%1', '%2', '%3', %4%6)")
                        .arg(date, machine, shift)
                        .arg(serial)
                        .arg(more.isEmpty() ? QString() : QStringLiteral(", TGT_RPM, CHG_RATE, UNITCOUNT, ROLL_KG, WORK_TIME"),
                             more.isEmpty() ? QString() : QStringLiteral(", ") + more));
    }
    // The database taken through the upgrade from the production part's version 4, whose writers
    // could leave dates with dashes: the rows written so far are rewritten as the upgrade rewrites
    // those of such a database.
    void upgradeFromDashedDates()
    {
        ASSERT_TRUE(exec("UPDATE KNT_SCHEMA_VERSION SET VERSION = 4 WHERE PART = 'production'"));
        db::applySchema(*gobjConnHolder->Connection());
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

// Watches a screen's wait panel: how often it was painted, and whether always under the hourglass.
// The screen is shown for it, so that a paint can come at all.
class PanelWatch : public QObject {
public:
    explicit PanelWatch(QWidget* panel) : panel_(panel)
    {
        panel->window()->show();
        panel->parentWidget()->show();
        QApplication::processEvents();
        panel->installEventFilter(this);
    }
    ~PanelWatch() override { panel_->removeEventFilter(this); }
    // "painted N, hourglass H, after: hidden H, pointer P": what a case expects is one text.
    QString seen() const
    {
        return QStringLiteral("painted %1, under the hourglass %2, after: hidden %3, hourglass %4")
            .arg(paints_ > 0 ? "yes" : "no", paints_ > 0 && hourglass_ ? "yes" : "no", panel_->isHidden() ? "yes" : "no",
                 QApplication::overrideCursor() ? "yes" : "no");
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints_;
            hourglass_ = hourglass_ && pointertest::hourglassShown();
        }
        return false;
    }

private:
    QWidget* panel_;
    int paints_ = 0;
    bool hourglass_ = true;
};

} // namespace productiontest
