// The menu catalogue and the main window's menus built from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "app/shell/form_title.h"
#include "app/shell/main_window.h"
#include "app/area.h"
#include "app/shell/menu_catalogue.h"
#include "app/messages.h"
#include "app/shell_harness.h"
#include "app/shell_test_screen.h"
#include "app/shell/status_bar.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

// Checks the menu catalogue first as plain data and then through the main window built from it. An
// entry's kind and screen id decide whether its action is on and what a click does; the language
// flag given to the shell decides its caption. The window tests swap screens in the global
// registry, call sbMenu_Refresh where an action's state matters, and then click through the action
// or MnuSub_Click. Results are read from the screen instance, the status panels, the scripted
// dialogs and shellLog.
TEST(MenuCatalogueTest, ShapeOfTheMenuBar)
{
    const auto& menus = fnMenuCatalogue();
    QStringList names;
    int entries = 0, screens = 0, bound = 0, separators = 0, switchedOff = 0, inert = 0, vietnamese = 0;
    QSet<QString> distinct;
    QMap<QString, int> uses;
    for (const TopMenu& top : menus) {
        names << top.name;
        // The two names of a menu must end in the same number: cutting 6 characters from MnuSub01
        // and 7 from MnuMain01 leaves 01 both times.
        EXPECT_EQ(QString(top.entriesName).mid(6), QString(top.name).mid(7)) << top.name;
        EXPECT_FALSE(QString::fromUtf8(top.korean).isEmpty());
        EXPECT_FALSE(QString::fromUtf8(top.vietnamese).isEmpty());
        // Starts below zero because 0 is a valid index. Gaps are allowed, so an index is not a
        // position in the list.
        int previous = -1;
        for (const MenuEntry& e : top.entries) {
            SCOPED_TRACE(QString("%1 %2").arg(top.entriesName).arg(e.index).toStdString());
            EXPECT_GT(e.index, previous) << "indexes ascend";
            previous = e.index;
            ++entries;
            EXPECT_FALSE(QString::fromUtf8(e.korean).isEmpty());
            // A null Vietnamese text means there is none and the Korean one is shown; an empty one
            // is a caption in its own right, allowed for a single entry.
            if (e.vietnamese) {
                ++vietnamese;
                const bool emptyAllowed = QString(top.entriesName) == "MnuSub05" && e.index == 32;
                EXPECT_EQ(QString::fromUtf8(e.vietnamese).isEmpty(), emptyAllowed);
            }
            switch (e.kind) {
            case MenuEntryKind::Screen:
            case MenuEntryKind::ScreenOwnCaption:
                ++screens;
                ASSERT_NE(e.screen, nullptr);
                break;
            case MenuEntryKind::Separator:
                ++separators;
                EXPECT_STREQ(e.korean, "-");
                EXPECT_EQ(e.screen, nullptr);
                break;
            // No demand on the screen here: a switched-off entry may still name one, as one of the
            // four does.
            case MenuEntryKind::SwitchedOff: ++switchedOff; break;
            case MenuEntryKind::Inert:
                ++inert;
                EXPECT_EQ(e.screen, nullptr);
                break;
            }
            if (e.screen) {
                ++bound;
                ++uses[e.screen];
                distinct << e.screen;
            }
        }
    }
    EXPECT_EQ(names, QStringList({"MnuMain01", "MnuMain02", "MnuMain03", "MnuMain04", "MnuMain05", "MnuMain06",
                                  "MnuMain07", "MnuMain11", "MnuMain12", "MnuMain10", "MnuMain09"}));
    // The kinds add up to the entries: 136 + 19 + 4 + 1 = 160. Bound entries are the 136 screens
    // and one switched-off entry that repeats KNTI0225, hence 137 bound but 136 distinct. A new
    // menu entry changes several of these numbers together.
    EXPECT_EQ(entries, 160);
    EXPECT_EQ(screens, 136);
    EXPECT_EQ(bound, 137) << "the fabric shipment screen is bound to two entries, one of them switched off";
    EXPECT_EQ(distinct.size(), 136);
    EXPECT_EQ(separators, 19);
    EXPECT_EQ(switchedOff, 4);
    EXPECT_EQ(inert, 1);
    EXPECT_EQ(vietnamese, 142);
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        EXPECT_EQ(it.value(), it.key() == "KNTI0225" ? 2 : 1) << it.key().toStdString() << ": one entry per screen";
}

TEST(MenuCatalogueTest, CaptionsOfTheWorkLanguage)
{
    const MenuEntry* codes = fnMenuEntry("MnuSub01", 0);
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(fnMenuCaption(*codes, "1"), "Khai bao cac loai ma");
    for (const char* korean : {"", "0", " 1", "1 ", "2"}) EXPECT_EQ(fnMenuCaption(*codes, korean), "각종코드 등록") << korean;
    // Entry 56 has no Vietnamese text and falls back to Korean, while entry 32 has an empty one,
    // which is returned as it is.
    EXPECT_EQ(fnMenuCaption(*fnMenuEntry("MnuSub05", 56), "1"), "호기별 생산 출고 조회");
    EXPECT_EQ(fnMenuCaption(*fnMenuEntry("MnuSub05", 32), "1"), "");
    EXPECT_EQ(fnMenuCaption(*fnMenuEntry("MnuSub07", 5), ""), "쟈체샘플청구 등록");
    // An index in a gap and a menu name not in the catalogue both give null, so callers have to
    // check before using the entry.
    EXPECT_EQ(fnMenuEntry("MnuSub01", 1), nullptr);
    EXPECT_EQ(fnMenuEntry("MnuSub08", 0), nullptr);
}

// Holds no shell, unlike a fixture with one language: each test builds its own after SetUp has set
// the superuser, with the flag it needs. The setting is global, so TearDown clears it.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellLog().clear();
        dialogs.setAnswerOkBoxes(true);
        platform::Settings::setOverride("system/superuser", "ADMIN");
    }
    void TearDown() override { platform::Settings::clearOverrides(); }

    QMenu* topMenu(const QString& name) const { return gfrmMain->findChild<QMenu*>(name); }

    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(MainMenuTest, EntriesAreOnOnlyWhenTheirScreenIsRegistered)
{
    // The areas' own screens stand aside for the test screens and come back at the end.
    unregisterScreen("KNTI0101");
    // Built after KNTI0101 has left the registry, so that its entry starts switched off.
    ShellHarness shell("ADMIN");
    QAction* codes = gfrmMain->menuAction("MnuSub01", 0);
    ASSERT_NE(codes, nullptr);
    EXPECT_FALSE(codes->isEnabled());
    {
        // Both registrations end with this block. The second refresh then has to turn the same
        // QAction off again, so the pointer in codes must stay valid across refreshes.
        ScopedTestScreen kntI0101("KNTI0101");
        ScopedTestScreen kntI0225("KNTI0225");
        gfrmMain->sbMenu_Refresh();
        EXPECT_TRUE(codes->isEnabled());
        EXPECT_TRUE(gfrmMain->menuAction("MnuSub05", 14)->isEnabled());
        EXPECT_FALSE(gfrmMain->menuAction("MnuSub05", 4)->isEnabled()) << "the hand-entry shipment opens from the subcontract entry only";
    }
    gfrmMain->sbMenu_Refresh();
    EXPECT_FALSE(codes->isEnabled());
    EXPECT_TRUE(gfrmMain->menuAction("MnuSub07", 4)->isEnabled()) << "the inert entry can be chosen";
    EXPECT_EQ(gfrmMain->menuAction("MnuSub01", 30), nullptr) << "separators are no items";

    int items = 0;
    for (const TopMenu& top : fnMenuCatalogue()) {
        QMenu* menu = topMenu(top.name);
        ASSERT_NE(menu, nullptr) << top.name;
        // Separators are actions of the QMenu too, so its size equals the catalogue's; menuAction
        // gives null for them. Without the 19 separators, 160 entries leave the 141 items counted
        // below.
        EXPECT_EQ(menu->actions().size(), qsizetype(top.entries.size())) << top.name;
        for (QAction* a : menu->actions()) items += !a->isSeparator();
    }
    EXPECT_EQ(items, 141);
    // Registers the areas' screens again, since the registry outlives this test and later ones
    // expect KNTI0101 in it.
    app::fnAreasInstall(app::fnAreas());
}

TEST_F(MainMenuTest, CaptionsFollowTheWorkLanguageReadAtStart)
{
    const struct {
        const char* gubn;
        const char* top01;
        const char* entry0;
        const char* window;
        const char* end;
    } cases[] = {
        {"1", "QL ma ban dau", "Khai bao cac loai ma", "Window", "Ket thuc"},
        {" 1", "기초코드 관리", "각종코드 등록", "윈도우", "종료"},
        {"", "기초코드 관리", "각종코드 등록", "윈도우", "종료"},
    };
    // The caption language is fixed when the window is built, so each flag gets a new shell. " 1"
    // is not trimmed and counts as Korean.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gubn);
        ShellHarness shell("ADMIN", c.gubn);
        EXPECT_EQ(topMenu("MnuMain01")->title(), c.top01);
        EXPECT_EQ(gfrmMain->menuAction("MnuSub01", 0)->text(), c.entry0);
        EXPECT_EQ(gfrmMain->MnuWin->title(), c.window);
        EXPECT_EQ(gfrmMain->MnuEnd->text(), c.end);
        // These three entries read the same under every flag: without a Vietnamese text they stay
        // Korean even in a Vietnamese menu.
        EXPECT_EQ(gfrmMain->menuAction("MnuSub01", 14)->text(), "사용피더 등록");
        EXPECT_EQ(gfrmMain->menuAction("MnuSub02", 9)->text(), "본작업지시서 외주 편직등록");
        EXPECT_EQ(gfrmMain->menuAction("MnuSub05", 56)->text(), "호기별 생산 출고 조회");
        EXPECT_EQ(gfrmMain->MnuWinSub[2]->text(), QString(c.gubn) == "1" ? "Xep theo dang bac thang" : "계단식배열");
    }
}

TEST_F(MainMenuTest, AClickOpensTheScreenTitledWithTheEntry)
{
    ShellHarness shell("ADMIN", "1");
    ScopedTestScreen codes("KNTI0101");
    // Makes sure the entry is on for the screen just registered: QAction::trigger does nothing on
    // a disabled action.
    gfrmMain->sbMenu_Refresh();
    gfrmMain->menuAction("MnuSub01", 0)->trigger();
    Screen* s = codes.instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Caption(), "Khai bao cac loai ma");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTI0101");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), "Day la man hinh Khai bao cac loai ma!");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With the log emptied here, anything in it after the second click would come from loading the
    // screen again.
    shellLog().clear();
    gfrmMain->MnuSub_Click("MnuSub01", 0);
    EXPECT_EQ(codes.instance(), s);
    EXPECT_TRUE(shellLog().isEmpty()) << "an open screen is brought forward, not loaded again";
}

TEST_F(MainMenuTest, TheSubcontractEntryKeepsTheScreensOwnCaption)
{
    ShellHarness shell("ADMIN", "1");
    // The screen sets a Korean caption while the shell runs in Vietnamese, so a caption written
    // over it by the menu would show.
    ScopedTestScreen subcontract("KNTI0224", [](ShellTestScreen& s) { s.setCaption("본작업지시서 외주 편직등록"); });
    gfrmMain->MnuSub_Click("MnuSub02", 9);
    ASSERT_NE(subcontract.instance(), nullptr);
    EXPECT_EQ(subcontract.instance()->Caption(), "본작업지시서 외주 편직등록");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTI0224");
}

TEST_F(MainMenuTest, InertAndUnbuiltEntriesChangeNothing)
{
    ShellHarness shell("ADMIN");
    // Every entry of the menu has its screen now: one taken out of this program stands for an
    // entry whose screen is not built, and is put back from its area afterwards.
    const QString unbuilt = QStringLiteral("KNTQ08247");
    unregisterScreen(unbuilt);
    // Puts the screen back from a destructor, so that it also happens when a failed ASSERT leaves
    // the test early. The factory is looked up by id in the areas.
    struct PutBack {
        QString id;
        ~PutBack()
        {
            for (const app::Area* area : app::fnAreas())
                for (const app::AreaScreen& s : area->screens)
                    if (QString::fromLatin1(s.id) == id) registerScreen(id, s.factory);
        }
    } putBack{unbuilt};
    // If the screen were still registered, the second click below would open it and the test would
    // check nothing about unbuilt entries.
    ASSERT_FALSE(isScreenRegistered(unbuilt));
    // Called directly, past the action's on or off state, so the handler itself has to ignore both
    // entries.
    gfrmMain->MnuSub_Click("MnuSub07", 4);
    gfrmMain->MnuSub_Click("MnuSub10", 13);
    EXPECT_EQ(giOpenFormCount, 0);
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTMAIN");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MainMenuTest, AFailingLoadIsShownAndTheScreenStillComesForward)
{
    ShellHarness shell("ADMIN");
    ScopedTestScreen codes("KNTI0101", [](ShellTestScreen& s) { s.failLoad = true; });
    gfrmMain->MnuSub_Click("MnuSub01", 0);
    // Stops the test unless exactly one box was shown, because the next lines index the first.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, "load failed");
    EXPECT_EQ(dialogs.shown()[0].title, gsMsgTitle());
    // The failure does not undo the opening: the panel names the screen, and the cursor must be
    // restored on this path too.
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTI0101");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
