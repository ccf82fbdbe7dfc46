// Every screen the menu opens, walked by a user whose rights are set per screen: with the query
// right alone no way to a save, a delete or a print does its work, whatever is tried (the toolbar
// and keys left on as a screen opened before a change of rights would have them, the question
// about unsaved input from each of its triggers, the screen's own save, delete and print buttons);
// with every right the same ways reach the work. What is counted: the rows of every table (and the
// rows the user stamped), the reports handed to the viewer or the printer, the print dialogs.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <iostream>

#include "app/demo_data.h"
#include "app/printing/report_run.h"
#include "app/rights.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_catalogue.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/user_edit.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "demo_screens_fixture.h"

namespace {

const QString kUnsavedTitle = QStringLiteral("입력 내용 확인");

// The screens whose grids print by a double-click that no right is tied to (named in their areas'
// pages); no other screen's grid prints with the query right alone, and none writes.
const QStringList kGridPrintsTiedToNoRight = {
    QStringLiteral("KNTQ0111"),   // the worksheet report, from column 11 on
    QStringLiteral("KNTQ0107"),   // the work order and the order round report
    QStringLiteral("KNTQ0107_0"), // the work order and the requirement notice
    QStringLiteral("KNTQ0107_1"), // the worksheet and the daily notice of a yarn receipt log row
    QStringLiteral("KNTQ0107_2"), // the work order and the yarn-input log
    QStringLiteral("KNTQ0107_3"), // as KNTQ0107_1, on the yarn issue side
};

// A clerk who goes on at every question (a path that should not have reached the work would do
// it) or, for the run with every right, stops at each; the unsaved-input question is answered
// with its Yes only where it offers one to a clerk who goes on, else by staying.
class Clerk : public platform::ScopedScriptedDialogs {
public:
    Clerk() { setAnswerOkBoxes(true); }
    bool goOn = true;
    QList<int> unsavedButtons; // the buttons of each unsaved-input question
    int refusals = 0, printers = 0, documents = 0;

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        const int buttons = flags & 0xF;
        if (title == kUnsavedTitle) {
            unsavedButtons << buttons;
            return buttons == platform::MB_YESNOCANCEL && goOn ? platform::ID_YES : platform::ID_CANCEL;
        }
        if (title == QString::fromUtf8(kRefusalTitle)) ++refusals;
        if (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL) return goOn ? platform::ID_YES : platform::ID_NO;
        if (buttons == platform::MB_OKCANCEL) return goOn ? platform::ID_OK : platform::ID_CANCEL;
        if (buttons != platform::MB_OK) return platform::ID_CANCEL;
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }
    std::optional<int> showFinder(const QString&, const QList<platform::FinderColumn>&, const QList<QStringList>&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<int> showPagedFinder(const QString&, const QList<platform::FinderColumn>&, const platform::FinderSource&,
                                       const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> showSaveFile(const QString&, const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> showOpenFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> showPrinter(const QString&, QPrinter&) override
    {
        ++printers;
        return std::nullopt;
    }
    int showWindow(QDialog&) override { return QDialog::Rejected; }
    bool showDocument(const QString&) override
    {
        ++documents;
        return true;
    }
};

class ScreenRightsTest : public DemoScreensTest {
protected:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
        for (const db::SchemaPart& part : db::schemaParts())
            for (const db::SchemaObject& o : part.objects) {
                const QString ddl = QString::fromStdString(o.ddl).trimmed();
                if (!ddl.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)) continue;
                Table t{QString::fromStdString(o.name), ddl.contains(QLatin1String("UP_SCODE"), Qt::CaseInsensitive),
                        ddl.contains(QLatin1String("INS_SCODE"), Qt::CaseInsensitive)};
                tables_.push_back(t);
            }
    }

    // The rights of the demo user: `rights` (save, delete, query, print) on every menu screen.
    void grantEverywhere(const QString& rights)
    {
        ASSERT_TRUE(shell->exec(QStringLiteral("DELETE FROM TCFPMS WHERE EMP_CODE = '%1'").arg(QLatin1String(kDemoUser))));
        for (const QString& id : menuScreens()) ASSERT_TRUE(shell->grant(id, rights));
    }

    static QList<std::pair<const TopMenu*, const MenuEntry*>> menuEntries()
    {
        QList<std::pair<const TopMenu*, const MenuEntry*>> out;
        QStringList seen;
        for (const TopMenu& menu : fnMenuCatalogue())
            for (const MenuEntry& entry : menu.entries) {
                if (!entry.screen || !isScreenRegistered(QLatin1String(entry.screen)) || seen.contains(QLatin1String(entry.screen)))
                    continue;
                seen << QLatin1String(entry.screen);
                out << std::pair{&menu, &entry};
            }
        return out;
    }
    static QStringList menuScreens()
    {
        QStringList ids;
        for (const auto& [menu, entry] : menuEntries()) ids << QLatin1String(entry->screen);
        return ids;
    }

    // Every table's rows and the rows the user stamped as their writer, as one text per table.
    QStringList snapshot()
    {
        QStringList out;
        db::DbSession rs(gobjConnHolder->Connection());
        const QString user = QLatin1String(kDemoUser);
        for (const Table& t : tables_) {
            QString sql = QStringLiteral("SELECT COUNT(*)");
            if (t.up) sql += QStringLiteral(", SUM(CASE WHEN UP_SCODE = '%1' THEN 1 ELSE 0 END)").arg(user);
            if (t.ins) sql += QStringLiteral(", SUM(CASE WHEN INS_SCODE = '%1' THEN 1 ELSE 0 END)").arg(user);
            if (!rs.OpenResult(sql + QStringLiteral(" FROM ") + t.name) || rs.EOF()) continue; // a table of the other backend
            QString line = t.name;
            for (int i = 0; i < 1 + int(t.up) + int(t.ins); ++i) line += QLatin1Char(' ') + rs.GData(i);
            out << line;
            rs.MClose();
        }
        return out;
    }

    // Input the user typed everywhere: every box of the screen and every grid counted edited.
    static void typeEverywhere(Screen* screen)
    {
        screen->watchInput(screen);
        for (QWidget* w : screen->findChildren<QWidget*>())
            if (controls::isInputControl(w)) controls::setUserEdited(w, true);
        for (Spread* grid : screen->findChildren<Spread*>()) {
            screen->watchInput(grid);
            grid->noteUserEdit();
        }
    }

    static bool tiedToARight(const QString& name)
    {
        static const QRegularExpression re(QStringLiteral("save|delete|print"), QRegularExpression::CaseInsensitiveOption);
        return re.match(name).hasMatch();
    }

    struct Walk {
        int screens = 0, paths = 0;
        QStringList wrote, printed, refused, saveOffered, saveNotOffered, ownButtons, gridWrote, gridPrinted;
    };

    // The screens open besides `keep`, closed again (a drill-down the walk started), input let go.
    static void closeOthers(Screen* keep)
    {
        for (int pass = 0; pass < 3; ++pass) {
            bool any = false;
            for (QMdiSubWindow* sub : gfrmMain->mdiArea->subWindowList()) {
                auto* other = qobject_cast<Screen*>(sub->widget());
                if (!other || other == keep || other->isUnloading()) continue;
                any = true;
                other->sbMarkSaved();
                other->Unload();
                settle();
            }
            if (!any) break;
        }
        if (keep) keep->SetFocus();
        settle();
    }

    // Every grid of the screen, after a query: Enter in each cell of its first row, a double-click
    // on each of them and a click of a button there, as a user would try them; drill-downs they
    // open are closed.
    template <typename Alive>
    static void walkGrids(Screen* screen, const Alive& alive, QStringList& paths)
    {
        screen->sbMarkSaved();
        gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
        settle();
        closeOthers(screen);
        if (!alive()) return;
        QList<QPointer<Spread>> grids;
        for (Spread* g : screen->findChildren<Spread*>())
            if (g->isVisibleTo(screen) && g->MaxRows() >= 1) grids << g;
        for (const QPointer<Spread>& grid : grids) {
            const int cols = std::min(grid->MaxCols(), 60);
            for (int col = 1; col <= cols; ++col) {
                if (!alive() || !grid) return;
                if (grid->MaxRows() < 1) break;
                grid->SetActiveCell(col, 1);
                grid->setFocus();
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.data();
                QTest::keyClick(target, Qt::Key_Return);
                settle();
                closeOthers(screen);
                paths << QStringLiteral("%1 Enter %2").arg(grid ? grid->objectName() : QString()).arg(col);
                if (!alive() || !grid) return;
                if (grid->DblClick && grid->MaxRows() >= 1) {
                    const std::function<void(int, int)> dbl = grid->DblClick;
                    fnTrapped([&] { dbl(col, 1); });
                    settle();
                    closeOthers(screen);
                    paths << QStringLiteral("%1 double-click %2").arg(grid ? grid->objectName() : QString()).arg(col);
                }
                if (!alive() || !grid) return;
                if (grid->ButtonClicked && grid->MaxRows() >= 1) {
                    const std::function<void(int, int, int)> button = grid->ButtonClicked;
                    fnTrapped([&] { button(col, 1, 0); });
                    settle();
                    closeOthers(screen);
                    paths << QStringLiteral("%1 button %2").arg(grid ? grid->objectName() : QString()).arg(col);
                }
            }
        }
    }

    // Opens each menu screen and tries every way to its work; `queryOnly` the run with the query
    // right alone (each way forced past the toolbar's state), else the run with every right.
    Walk walk(bool queryOnly)
    {
        Clerk clerk;
        clerk.goOn = queryOnly;
        Walk w;
        for (const auto& [menu, entry] : menuEntries()) {
            const QString id = QLatin1String(entry->screen);
            SCOPED_TRACE(id.toStdString());
            const QStringList before = snapshot();
            ReportRequestCapture reports;
            const int printers = clerk.printers, documents = clerk.documents, refusals = clerk.refusals;
            gfrmMain->MnuSub_Click(QLatin1String(menu->entriesName), entry->index);
            settle();
            Screen* screen = fnScreenInstance(id);
            if (!screen) {
                ADD_FAILURE() << "not opened";
                continue;
            }
            ++w.screens;
            const auto alive = [&] { return fnScreenInstance(id) == screen; };
            // the toolbar and the keys as they stood before the rights changed
            const auto forceToolbar = [&] {
                if (queryOnly) sbToolBar_EnableAll();
            };
            QStringList paths;
            for (const int button : {BTN_SAVE, BTN_DELETE, BTN_PRINT}) {
                if (!alive()) break;
                forceToolbar();
                if (queryOnly || gbBtnEnabled[std::size_t(button)]) {
                    gfrmMain->MyToolBar1_ButtonClick(button);
                    settle();
                    paths << QStringLiteral("toolbar %1").arg(button);
                }
            }
            for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F4, Qt::Key_F10}) {
                if (!alive()) break;
                forceToolbar();
                QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen;
                QTest::keyClick(target, key);
                settle();
                paths << QKeySequence(key).toString();
            }
            // the question about unsaved input from each of its triggers, stayed with
            const std::pair<const char*, std::function<void()>> triggers[] = {
                {"query", [] { gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY); }},
                {"reset", [] { gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT); }},
                {"close", [] { gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT); }},
                {"Alt+X", [screen] {
                     QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen;
                     QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
                 }},
            };
            for (const auto& [name, trigger] : triggers) {
                if (!alive()) break;
                typeEverywhere(screen);
                forceToolbar();
                const bool canSave = screen->fnCanSaveUnsaved();
                const int asked = clerk.unsavedButtons.size();
                trigger();
                settle();
                paths << QString::fromLatin1(name);
                if (clerk.unsavedButtons.size() > asked) {
                    const bool offered = clerk.unsavedButtons.back() == platform::MB_YESNOCANCEL;
                    if (offered) w.saveOffered << id + QLatin1Char(' ') + QLatin1String(name);
                    else if (canSave) w.saveNotOffered << id + QLatin1Char(' ') + QLatin1String(name);
                    if (queryOnly) EXPECT_FALSE(offered) << name << ": the save offered without the save right";
                    else EXPECT_EQ(offered, canSave) << name;
                }
            }
            // the screen's own buttons of a save, a delete or a print
            if (alive())
                for (controls::CaptionButton* b : screen->findChildren<controls::CaptionButton*>()) {
                    if (!alive()) break;
                    if (!tiedToARight(b->objectName()) || !b->Click) continue;
                    if (!queryOnly && !b->isEnabled()) continue;
                    w.ownButtons << id + QLatin1Char('.') + b->objectName();
                    paths << b->objectName();
                    const std::function<void()> click = b->Click;
                    fnTrapped([&] { click(); });
                    settle();
                }
            // the grids' own ways: Enter, a double-click and a button click in each cell of the
            // first row (a query first, so that the grid holds what the user would work on)
            const QStringList mid = snapshot();
            const int reportsMid = int(reports.requests().size()), printersMid = clerk.printers, documentsMid = clerk.documents;
            if (alive()) walkGrids(screen, alive, paths);
            const bool gridPrinted = int(reports.requests().size()) > reportsMid || clerk.printers > printersMid
                || clerk.documents > documentsMid;
            if (gridPrinted) w.gridPrinted << id;
            w.paths += paths.size();
            if (alive()) {
                screen->sbMarkSaved();
                gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
                settle();
            }
            if (alive()) {
                // a question of the screen's own kept it: let everything go
                clerk.goOn = true;
                screen->sbMarkSaved();
                gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
                settle();
                clerk.goOn = queryOnly;
            }
            EXPECT_FALSE(alive()) << "closed at the end";
            const QStringList after = snapshot();
            if (after != mid) w.gridWrote << id;
            if (mid != before) {
                QStringList changed;
                for (int i = 0; i < std::min(before.size(), mid.size()); ++i)
                    if (before[i] != mid[i]) changed << before[i] + " -> " + mid[i].section(' ', 1);
                w.wrote << id + ": " + changed.join(QStringLiteral("; "));
            }
            if (reportsMid > 0 || printersMid > printers || documentsMid > documents) w.printed << id;
            if (clerk.refusals > refusals) w.refused << id;
            if (queryOnly) {
                EXPECT_EQ(mid, before) << "written through " << paths.join(", ").toStdString();
                EXPECT_EQ(after, mid) << "written from a grid";
                if (!kGridPrintsTiedToNoRight.contains(id)) {
                    EXPECT_FALSE(gridPrinted) << "printed from a grid";
                }
                EXPECT_EQ(reportsMid, 0) << "a report went out";
                EXPECT_EQ(printersMid, printers) << "a print dialog";
            }
        }
        return w;
    }

    struct Table {
        QString name;
        bool up = false, ins = false;
    };
    std::vector<Table> tables_;
};

// Two walks, one a test, so that the areas program's shards run them side by side.
TEST_F(ScreenRightsTest, WithTheQueryRightAloneNoPathWritesOrPrints)
{
    grantEverywhere(QStringLiteral("0010"));
    const Walk query = walk(true);
    std::cout << "query right alone: " << query.screens << " screens, " << query.paths << " paths; wrote: "
              << query.wrote.join(" | ").toStdString() << "; printed: " << query.printed.join(' ').toStdString()
              << "\n  from a grid, tied to no right: wrote " << query.gridWrote.join(' ').toStdString() << "; printed "
              << query.gridPrinted.join(' ').toStdString()
              << "\n  own buttons: " << query.ownButtons.join(' ').toStdString() << "\n";
    EXPECT_EQ(query.wrote, QStringList());
    EXPECT_EQ(query.printed, QStringList());
    EXPECT_GE(query.screens, 30);
    QStringList gridPrinted = query.gridPrinted, tiedToNone = kGridPrintsTiedToNoRight;
    gridPrinted.sort();
    tiedToNone.sort();
    EXPECT_EQ(gridPrinted, tiedToNone) << "the grids' prints tied to no right, and no others";
}

TEST_F(ScreenRightsTest, WithEveryRightTheWorkIsReached)
{
    grantEverywhere(QStringLiteral("1111"));
    const Walk every = walk(false);
    std::cout << "every right: " << every.screens << " screens, " << every.paths << " paths; refused: "
              << every.refused.join(' ').toStdString() << "\n  save offered: " << every.saveOffered.size()
              << ", not offered where the screen saves: " << every.saveNotOffered.join(' ').toStdString() << "\n";
    EXPECT_EQ(every.refused, QStringList()) << "no way to the work refused to a user who holds its right";
    EXPECT_FALSE(every.gridPrinted.isEmpty()) << "the grids' prints reached"; // a clerk who stops at each question prints fewer
    EXPECT_FALSE(every.saveOffered.isEmpty());
    EXPECT_GE(every.screens, 30);
}

// A screen's own save and delete buttons, left on by an activation with every right when the
// rights are then taken away: each press is refused with the rights box and writes nothing.
TEST_F(ScreenRightsTest, AScreensOwnButtonAsksTheRightWhenPressed)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"KNTI0002", {"btnSAVE"}},
        {"KNTI0003", {"btnSAVE"}},
        {"KNTI0200", {"BTNSAVE", "BTNCOPY", "BTNUPDATE1", "btnButton8", "btnButton9", "btnButton10", "BTNSAVE20",
                      "BTNDELETEALL", "BTNADD90"}},
        {"KNTI0205", {"btnButton8", "btnButton9", "BTNADD_FREQUENCY"}},
        {"KNTI0207", {"BTNRWSAVE", "BTNTRUCK_SAVE"}},
        {"KNTI0223", {"BTNRWSAVE"}},
        {"KNTI0208", {"BTNFEE_SAVE"}},
        {"KNTI0210", {"BTNDSAVE", "BTNNSAVE", "BTNDELETE_ALL"}},
        {"KNTI0229_1", {"btnSAVE_0", "btnSAVE_1", "btnSAVE_2", "btnSAVE_3"}},
    };
    grantEverywhere(QStringLiteral("1111"));
    Clerk clerk;
    for (const auto& [id, buttons] : cases) {
        SCOPED_TRACE(id);
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        ASSERT_TRUE(shell->exec(QStringLiteral("UPDATE TCFPMS SET PMS_SAVE = '0', PMS_DEL = '0' WHERE EMP_CODE = '%1' AND PRG_CODE = '%2'")
                                    .arg(QLatin1String(kDemoUser), QLatin1String(id))));
        const QStringList before = snapshot();
        for (const QString& name : buttons) {
            SCOPED_TRACE(name.toStdString());
            auto* b = screen->findChild<controls::CaptionButton*>(name);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->Click);
            const int refusals = clerk.refusals;
            const std::function<void()> click = b->Click;
            click();
            settle();
            EXPECT_EQ(clerk.refusals - refusals, 1) << "the rights box";
        }
        EXPECT_EQ(snapshot(), before);
        screen->sbMarkSaved();
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        ASSERT_TRUE(shell->exec(QStringLiteral("UPDATE TCFPMS SET PMS_SAVE = '1', PMS_DEL = '1' WHERE EMP_CODE = '%1'").arg(QLatin1String(kDemoUser))));
    }
}

} // namespace
