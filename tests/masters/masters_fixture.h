#pragma once
// A running shell over an in-memory database (the test program installs the areas, and so the
// screens) and a scripted dialog service: open a screen by id as its menu entry would, press
// toolbar buttons, read back the database, the status line and the boxes shown.
#include <memory>

#include <QTest>
#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "app/shell/status_bar.h"
#include "controls/grid/grid.h"
#include "data/binding/statement_parts.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace masterstest {

// The key terms of a code's delete, from names and values in turn ("TG_CODE", "HTX01", ...).
inline std::vector<data::KeyTerm> codeKeys(const QStringList& namesAndValues)
{
    std::vector<data::KeyTerm> out;
    for (int i = 0; i + 1 < namesAndValues.size(); i += 2)
        out.push_back({namesAndValues[i], data::SqlValue::quoted(namesAndValues[i + 1])});
    return out;
}

using platform::ID_CANCEL;
using platform::ID_OK;

class MastersTest : public ::testing::Test {
public:
    MastersTest() : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER")))
    {
        // The screens' own boxes go to the scripted service; an OK-only box is answered at once.
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2031, 3, 14), QTime(10, 20, 30)));
    }
    ~MastersTest() override
    {
        // A box asked inside a key's delivery comes once the key is over: let it come now, or
        // the keys the next test types would be held back for it.
        QCoreApplication::processEvents();
        platform::Clock::reset();
        platform::Settings::clearOverrides();
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        // An error trapped anywhere shows the standard error box: none may have gone unseen.
        for (const platform::ShownDialog& d : dialogs.shown())
            EXPECT_FALSE(d.title == gsMsgTitle() && d.text != "저장품 수불업장은 수정할 수 없습니다!"
                         && !expectedErrors_.contains(d.text))
                << "error box: " << d.text.toStdString();
    }
    // An error box the test brought about on purpose and has checked: the end's check passes it over.
    void expectErrorBox(const QString& text) { expectedErrors_ << text; }

    // Opens the screen as its menu entry does, with every right unless the test granted others.
    template <class T>
    T* open(const QString& id, const QString& rights = QStringLiteral("1111"))
    {
        shell_->grant(id, rights);
        Screen* screen = fnScreenLoad(id);
        EXPECT_NE(screen, nullptr) << id.toStdString();
        if (screen) screen->SetFocus();
        return static_cast<T*>(screen);
    }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    // The first field of the first row of a query ("" for none).
    QString one(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        return s.GData(0);
    }
    // Every row of a query, fields joined by "|".
    QStringList rows(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            out << fields.join('|');
        }
        return out;
    }
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return one("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }

    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    QString status() const { return gfrmMain->StsBar->PanelText(1); }
    // The toolbar buttons that are on, checked against their key flags.
    QList<int> buttonsOn() const
    {
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i)
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        return on;
    }
    // The message boxes shown since the last call, as "title|text".
    // The one box shown since the last look is the standard error box, in the database's own words
    // (they differ between the backends): it is taken as expected and its text handed back.
    QString takeTheErrorBox()
    {
        const QStringList shown = boxes();
        if (shown.size() != 1 || !shown[0].startsWith(gsMsgTitle() + "|")) {
            ADD_FAILURE() << "one error box expected: " << shown.join(" / ").toStdString();
            return QString();
        }
        const QString text = shown[0].mid(gsMsgTitle().size() + 1);
        expectErrorBox(text);
        return text;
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

    // The texts of a grid's columns 0..lastCol in every row, joined by "|" per row.
    static QStringList gridRows(Spread& grid, int lastCol)
    {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QStringList cells;
            for (int c = 0; c <= lastCol; ++c) cells << grid.GetText(c, r);
            out << cells.join('|');
        }
        return out;
    }
    // Writes cells from column 1 on into a row and gives it a row-state letter, as the user's
    // typing and the grid's buttons would; row MaxRows + 1 appends a row.
    static void setRow(Spread& grid, int row, const QString& letter, const QStringList& cells)
    {
        if (row > grid.MaxRows()) grid.setMaxRows(row);
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isNull()) grid.SetText(c + 1, row, cells[c]);
        grid.SetText(0, row, letter);
    }
    static bool locked(Spread& grid, int col, int row)
    {
        grid.BlockMode = false;
        grid.Col = col;
        grid.Row = row;
        return grid.Lock();
    }

    platform::ScopedScriptedDialogs dialogs; // outlives the shell, whose screens close last
    std::unique_ptr<ShellHarness> shell_;

private:
    int seen_ = 0;
    QStringList expectedErrors_;
};

} // namespace masterstest
