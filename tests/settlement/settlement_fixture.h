#pragma once
// A shell over a database with the whole schema, a fixed clock and scripted dialogs, for the
// settlement area's screens; the button boxes are answered through answer() and read back.
#include <memory>

#include <QApplication>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "settlement/rates/rate_register_frame.h"

namespace settlementtest {

class SettlementTest : public ::testing::Test {
public:
    // `sharedDatabase`: a database a second workstation's connection reaches too (openWorkstation).
    explicit SettlementTest(const QString& workGubn = {}, bool sharedDatabase = false)
        : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER"), workGubn, sharedDatabase))
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2024, 3, 14), QTime(10, 20, 30)));
    }
    ~SettlementTest() override { platform::Clock::reset(); }

    void TearDown() override
    {
        // An error trapped anywhere shows the standard error box: none may have gone unseen.
        for (const platform::ShownDialog& d : dialogs.shown())
            EXPECT_FALSE(d.title == gsMsgTitle() && !d.text.contains("항목명")) << "error box: " << d.text.toStdString();
    }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    ShellHarness& shell() { return *shell_; }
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
    // The screen opened as the menu opens it, with every right.
    template <class T>
    T* open(const QString& id)
    {
        if (!granted_.contains(id)) shell_->grant(id, "1111");
        granted_ << id;
        auto* s = qobject_cast<T*>(fnScreenLoad(id));
        EXPECT_NE(s, nullptr) << id.toStdString();
        if (s) s->SetFocus();
        return s;
    }
    // The next button box: noted and answered with `press` (1 OK, 3 Yes, 4 No).
    void answer(long press) { answerBox(dialogs, press, &seen); }
    // Saves with Yes to the question and OK to the outcome.
    void save(RateRegisterFrame* s)
    {
        answer(3);
        answer(1);
        s->Data_Save();
    }
    // Lists the period.
    void list(RateRegisterFrame* s, const QString& from, const QString& to)
    {
        s->txtFM_DATE->setText(from);
        s->txtTO_DATE->setText(to);
        s->Data_Query();
    }
    // The texts of a grid column, row after row.
    QStringList listed(RateRegisterFrame* s, int col)
    {
        QStringList out;
        for (int r = 1; r <= s->SSNav.SS->MaxRows(); ++r) out << s->SSNav.SS->GetText(col, r);
        return out;
    }
    // The headlines of the button boxes seen so far.
    QStringList headlines() const
    {
        QStringList out;
        for (const BoxSeen& b : seen) out << b.title;
        return out;
    }
    // The message boxes shown since the last call, as "title|text".
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seenMessages_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seenMessages_ = shown.size();
        return out;
    }

    platform::ScopedScriptedDialogs dialogs;
    std::vector<BoxSeen> seen;

private:
    std::unique_ptr<ShellHarness> shell_;
    int seenMessages_ = 0;
    QStringList granted_;
};

// The visible columns of `row` the user can type into or click (those not locked).
inline std::vector<int> fnOpenColumns(Spread& grid, int row)
{
    std::vector<int> open;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        grid.Col = col;
        grid.Row = row;
        if (!grid.ColHidden() && !grid.Lock()) open.push_back(col);
    }
    return open;
}

// Scripted dialogs in place of the fixture's for a while, noting with every message box whether
// the hourglass was on and whether `panel` (when given) was shown: a box must come without them.
class BusyNotingDialogs : public platform::ScopedScriptedDialogs {
public:
    explicit BusyNotingDialogs(const QWidget* panel = nullptr) : panel_(panel) { setAnswerOkBoxes(true); }
    // "title|text" of each box, with " (busy)" where the pointer or the panel showed.
    QStringList boxes;

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        const bool busy = QApplication::overrideCursor() || (panel_ && panel_->isVisibleTo(panel_->window()));
        boxes << title + "|" + text + (busy ? " (busy)" : "");
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }

private:
    const QWidget* panel_;
};

} // namespace settlementtest
