// Every screen of every installed area opens on the demo data without an error box and closes
// again: the menu entries whose screen is registered are chosen as a user does, the registered
// screens no entry opens are opened by id (a print screen modally, as its caller shows it). A new
// screen is covered by being registered in its area.
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_catalogue.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/printing/screen_modal.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/grid/spread.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

class EveryScreenTest : public ::testing::Test {
public:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        dialogs.setAnswerOkBoxes(true);
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoSuperuser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
    }
    void TearDown() override
    {
        shell.reset();
        platform::Settings::clearOverrides();
    }

    // The error boxes shown since the last call.
    QStringList errorBoxes()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (; seen < shown.size(); ++seen)
            if (shown[seen].kind == platform::DialogKind::MessageBox) out << shown[seen].title + ": " + shown[seen].text;
        return out;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    int seen = 0;
};

// The menu walked as the demo's office user: every built screen on it opens (none refused for
// want of rights) and closes again, and so does every other registered screen.
TEST_F(EveryScreenTest, TheDemoUserOpensEveryBuiltScreen)
{
    shell.reset();
    platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
    shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
    gfrmMain->resize(1280, 800);
    gfrmMain->show();
    QStringList opened;
    for (const TopMenu& menu : fnMenuCatalogue())
        for (const MenuEntry& entry : menu.entries) {
            if (!entry.screen || !isScreenRegistered(QLatin1String(entry.screen))) continue;
            const QString id = QLatin1String(entry.screen);
            SCOPED_TRACE(id.toStdString());
            gfrmMain->MnuSub_Click(QLatin1String(menu.entriesName), entry.index);
            settle();
            EXPECT_NE(fnScreenInstance(id), nullptr) << "the menu entry opens its screen";
            EXPECT_EQ(errorBoxes(), QStringList());
            if (fnScreenInstance(id)) gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (opened.contains(id) || id.mid(3, 1) == QLatin1String("R")) continue;
            SCOPED_TRACE(id.toStdString());
            Screen* screen = fnScreenLoad(id);
            ASSERT_NE(screen, nullptr);
            screen->SetFocus();
            settle();
            EXPECT_NE(fnScreenInstance(id), nullptr) << "not refused";
            EXPECT_EQ(errorBoxes(), QStringList());
            if (fnScreenInstance(id)) gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    EXPECT_GE(opened.size(), 30);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A user without rights is refused every screen with the rights message, and the program goes on
// (a refused screen closes itself cleanly, whatever it began to build).
TEST_F(EveryScreenTest, AUserWithoutRightsIsRefusedEveryScreenCleanly)
{
    shell.reset();
    platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
    shell = std::make_unique<ShellHarness>(QStringLiteral("NORIGHTS"));
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
    gfrmMain->show();
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (id.mid(3, 1) == QLatin1String("R")) continue;
            SCOPED_TRACE(id.toStdString());
            // The rights are checked as the window comes to the front.
            if (Screen* screen = fnScreenLoad(id)) screen->SetFocus();
            settle();
            EXPECT_EQ(fnScreenInstance(id), nullptr) << "refused";
            const QStringList shown = errorBoxes();
            EXPECT_FALSE(shown.isEmpty());
            for (const QString& box : shown) EXPECT_TRUE(box.contains("권한")) << box.toStdString();
        }
}

TEST_F(EveryScreenTest, EveryRegisteredScreenOpensOnTheDemoDataAndCloses)
{
    QStringList opened;
    for (const TopMenu& menu : fnMenuCatalogue())
        for (const MenuEntry& entry : menu.entries) {
            if (!entry.screen || !isScreenRegistered(QLatin1String(entry.screen))) continue;
            const QString id = QLatin1String(entry.screen);
            SCOPED_TRACE(id.toStdString());
            gfrmMain->MnuSub_Click(QLatin1String(menu.entriesName), entry.index);
            settle();
            Screen* screen = fnScreenInstance(id);
            ASSERT_NE(screen, nullptr) << "the menu entry opens its screen";
            EXPECT_EQ(errorBoxes(), QStringList());
            gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(fnScreenInstance(id), nullptr) << "Exit closes it";
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (opened.contains(id)) continue;
            SCOPED_TRACE(id.toStdString());
            if (id.mid(3, 1) == QLatin1String("R")) {
                bool shown = false;
                dialogs.answerWindow([&](QDialog& d) { shown = d.findChild<Screen*>() != nullptr; }, QDialog::Rejected);
                fnScreenShowModal(id);
                EXPECT_TRUE(shown);
            } else {
                Screen* screen = fnScreenLoad(id);
                ASSERT_NE(screen, nullptr);
                screen->SetFocus();
                settle();
                EXPECT_EQ(errorBoxes(), QStringList());
                gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
                settle();
                EXPECT_EQ(fnScreenInstance(id), nullptr) << "Exit closes it";
            }
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    EXPECT_GE(opened.size(), 7);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// On the schema alone: what is asked depends on the screen, not on the data.
class EntryLinesTest : public EveryScreenTest {
public:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        dialogs.setAnswerOkBoxes(true);
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoSuperuser));
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
    }
};

// The entry screens whose lines carry no row letters of the grid (boxes typed or ticked, notes,
// allocations): an edit of the lines is unsaved input, and closing asks; Cancel stays, and the
// answer that lets the input go closes.
TEST_F(EntryLinesTest, TheLinesOfEntryScreensAreAskedAboutOnClosing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"KNTI0208", "SS"},  {"KNTI0209", "SS"},   {"KNTI0211", "SS4"},   {"KNTI0214", "SS1"}, {"KNTI0215", "SS1"},
        {"KNTI0216", "SS1"}, {"KNTI0214_1", "SS"}, {"KNTI0215_1", "SS"},  {"KNTI0216_1", "SS"}, {"KNTI0223", "SS2"},
        {"KNTI0230", "SS"},  {"KNTI0236", "SS"},   {"KNTI0241", "SS"},    {"KNTI0242", "SS"},  {"KNTI0720", "SS"},
        {"KNTI0200", "SS21"},
    };
    for (const auto& [id, gridName] : cases) {
        SCOPED_TRACE(id);
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        errorBoxes();
        auto* grid = screen->findChild<Spread*>(QLatin1String(gridName));
        ASSERT_NE(grid, nullptr) << gridName;
        EXPECT_FALSE(screen->fnHasUnsavedInput());
        grid->noteUserEdit(); // what a cell typed or ticked by the user does
        EXPECT_TRUE(screen->fnHasUnsavedInput());
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(fnScreenInstance(QLatin1String(id)), screen) << "Cancel stays";
        dialogs.answerMessage(screen->fnCanSaveUnsaved() ? platform::ID_NO : platform::ID_OK, "저장하지 않은 입력 내용이 있습니다.");
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(fnScreenInstance(QLatin1String(id)), nullptr);
        errorBoxes();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The screens whose grids spread their visible columns over the grid's width whenever the
// window changes size. Grids on a page not shown get their size (and their fit) when shown.
TEST_F(EveryScreenTest, GridsFitTheirColumnsToTheWindowAfterAResize)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"KNTI01075", {"SS"}},        {"KNTI01077", {"ss1"}},        {"KNTI02041", {"SS"}},
        {"KNTQ0111", {"SS"}},         {"KNTI0205", {"SS2"}},         {"KNTI0208", {"SS"}},
        {"KNTI0235", {"SS"}},         {"KNTI0211", {"SS1", "SS2", "SS3"}}, {"KNTI0221", {"SS"}},
        {"KNTI0218", {"SS", "SS1"}},  {"KNTI0234", {"SS"}},          {"KNTI0209", {"SS"}},
        {"KNTI0223", {"SS", "SS2"}},  {"KNTI0230", {"SS"}},          {"KNTI0014", {"SS"}},
        {"KNTI0237", {"SS"}},         {"KNTI0200", {"SS12", "ss10", "SS", "SS90", "SS20", "SS21"}},
        {"KNTI0215", {"SS", "SS1"}},  {"KNTI0214", {"SS", "SS1"}},   {"KNTI0216", {"SS", "SS1"}},
        {"KNTI0215_1", {"SS"}},       {"KNTI0214_1", {"SS"}},
    };
    for (const auto& [id, grids] : cases) {
        SCOPED_TRACE(id);
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        int checked = 0;
        for (const QSize size : {QSize(1600, 1000), QSize(1150, 760)}) {
            gfrmMain->resize(size);
            settle();
            for (const QString& name : grids) {
                auto* grid = screen->findChild<Spread*>(name);
                ASSERT_NE(grid, nullptr) << name.toStdString();
                // A grid on a tab page not shown: its page is brought to the front.
                for (QWidget* w = grid; w && !grid->isVisible(); w = w->parentWidget())
                    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
                        stack->setCurrentWidget(w);
                        settle();
                    }
                if (!grid->isVisible() || grid->MaxCols() == 0) continue;
                double total = 0;
                int visible = 0;
                for (int c = 1; c <= grid->MaxCols(); ++c) {
                    grid->Col = c;
                    if (grid->ColHidden()) continue;
                    total += grid->ColWidth(c);
                    ++visible;
                }
                if (total <= 0) continue;
                const double room = (grid->Width() - (visible + 3) * 15) / 15.0 * 0.124999 - grid->ColWidth(0) - 2;
                EXPECT_NEAR(total, room, 0.5) << name.toStdString() << " at " << size.width() << "x" << size.height();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << "a grid of the screen was seen";
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(errorBoxes(), QStringList());
    }
    gfrmMain->resize(1280, 800);
}

} // namespace
