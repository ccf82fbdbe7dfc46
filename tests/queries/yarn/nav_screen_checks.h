#pragma once
// What the tests of the query screens on the navigator frame check alike: a period queried with
// every other condition left open, a period refused, and the box of a statement that cannot run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <vector>

#include "app/messages.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "gridtools/progress_box.h"
#include "gridtools/grid_test_support.h"
#include "platform/scripted_dialogs.h"

namespace queriestest {

// The period into the screen's two date boxes and the query run, the question of a query of
// everything answered yes; the screen as given (none: none).
template <class Screen>
Screen* fnQueryPeriod(Screen* s, platform::ScriptedDialogs& dialogs, const char* from, const char* to)
{
    if (!s) return nullptr;
    s->NOWDate->setText(from);
    s->NOWDate1->setText(to);
    answerBox(dialogs, 3); // every condition left open: yes, everything
    s->Data_Query();
    return s;
}

// The period into the screen's two date boxes and the query asked for, refused: one box, the
// date check's, and nothing asked further.
template <class Screen>
void expectPeriodRefused(platform::ScriptedDialogs& dialogs, Screen& s, const char* from, const char* to)
{
    s.NOWDate->setText(from);
    s.NOWDate1->setText(to);
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    s.Data_Query();
    ASSERT_EQ(seen.size(), 1u) << from << to;
    EXPECT_EQ(seen[0].title, "조회일자 확인");
}

// A fixture whose error box is the test's point: at the end the dialogs are only checked clean.
template <class Base>
class ErrorBoxExpected : public Base {
protected:
    void TearDown() override { EXPECT_TRUE(this->dialogs.clean()) << this->dialogs.problems().toStdString(); }
};

// The last box shown is the standard error box with the database's text, which names `table`,
// and the screen is back in "추가", the wait box closed and the pointer back.
template <class Screen>
void expectStatementFailed(const platform::ScriptedDialogs& dialogs, const Screen& s, const char* table)
{
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const platform::ShownDialog box = dialogs.shown().back();
    EXPECT_EQ(box.title, gsMsgTitle());
    EXPECT_TRUE(box.text.contains(QString::fromLatin1(table), Qt::CaseInsensitive)) << box.text.toStdString();
    EXPECT_EQ(s.mode, "추가");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (gfrmMain) {
        for (const FrmMsgScr* box : gfrmMain->findChildren<FrmMsgScr*>())
            EXPECT_FALSE(box->isVisible()) << box->lblTitle->text().toStdString();
    }
}

} // namespace queriestest
