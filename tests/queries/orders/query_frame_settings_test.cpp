// The frame of the single-panel screens of the order and production menus on KNTQ0113 and on test
// screens carrying the other six screens' settings: the toolbar by the rights, the keys whose
// buttons are off, Enter, the rows an emptied grid keeps, the drill-down marker, the mode word,
// closing counted once, a minimised window.
#include <QApplication>
#include <QTest>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "platform/settings.h"
#include "queries/common/query_frame.h"
#include "queries/orders/KNTQ0113.h"
#include "queries/orders/order_requirement_fixture.h"

namespace {

// A screen on the frame with one screen's settings: two condition boxes, a grid of three columns,
// and a count of its queries.
class SettingsScreen : public queries::QueryFrame {
public:
    // The screen is registered under its own id but takes the settings of another screen, so one
    // class stands for all the entries of kScreens. Both boxes must exist on the screen for the
    // Enter test, which expects the focus to go from first to second.
    SettingsScreen(const QString& id, const QString& settingsOf) : QueryFrame(id, id, queries::fnQueryFrameSettings(settingsOf))
    {
        first = conditionText("first");
        second = conditionText("second");
        first->move(10, 10);
        second->move(10, 40);
        SS->setMaxCols(3);
        // SS1 is null on a screen whose settings give it no second grid, so it is tested before
        // use here and in the tests.
        if (SS1) SS1->setMaxCols(2);
    }
    cText* first;
    cText* second;
    // Counts since construction. Opening already adds to them: lists is expected to be 1 on a
    // fresh screen, and defaults 2 after a single Insert. Tests of a key or a button therefore
    // compare with a value read beforehand.
    int queries = 0, defaults = 0, lists = 0;
    void sbCombo_Init() override { ++lists; }
    void sbForm_Default() override { ++defaults; }
    // The overrides count and do nothing else, so no list is filled and no statement is sent
    // whatever the frame triggers.
    void fnDataSSQuery() override { ++queries; }
};

// What is expected of the frame per screen: emptyRows is the row count of SS after opening and
// after Insert, secondGrid whether SS1 exists, navigator whether picSS_BACK exists.
struct Settings {
    const char* id;       // the test screen
    const char* settings; // whose settings it carries
    int emptyRows;
    bool secondGrid;
    bool navigator;
};
// The order matters: the drill-down test takes its screens by index, 3 for KNTQ0306 and 1 for
// KNTQ0304. A new entry belongs at the end.
const Settings kScreens[] = {
    {"TQ0118", "KNTQ0118", 1, false, false},  {"TQ0304", "KNTQ0304", 1, true, false}, {"TQ0305", "KNTQ0305", 1, true, false},
    {"TQ0306", "KNTQ0306", 1, false, false},  {"TQ0308_1", "KNTQ0308_1", 20, false, false},
    {"TQ0308_2", "KNTQ0308_2", 20, false, false}, {"TQ0113", "KNTQ0113", 1, false, true},
    {"TQ0308", "KNTQ0308", 20, false, false},
};

class QueryFrameSettings : public queriestest::OrderRounds {
protected:
    void SetUp() override
    {
        OrderRounds::SetUp();
        for (const Settings& s : kScreens) {
            const QString id = QString::fromLatin1(s.id), of = QString::fromLatin1(s.settings);
            // The factory runs later, when a test opens the screen, so it holds copies of both
            // strings; references to these loop locals would dangle by then.
            registerScreen(id, [id, of] { return new SettingsScreen(id, of); });
        }
    }
    void TearDown() override
    {
        for (const Settings& s : kScreens) {
            // A screen can still be open here: a failed ASSERT leaves a test before its Data_Exit,
            // and the drill-down test ends with its last screen open. It is closed before its id
            // is unregistered.
            if (Screen* open = fnScreenInstance(s.id)) open->Data_Exit();
            unregisterScreen(s.id);
        }
        // Objects given to deleteLater wait for an event loop, which a test does not run, so their
        // deletion is forced here, before the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Settings::clearOverrides();
        OrderRounds::TearDown();
    }
    // Rights are four digits. The toolbar cases show the first turning Insert on and the third
    // Query; the default grants both. The old row is deleted because the tests open the same id
    // several times with different rights.
    SettingsScreen* openAs(const Settings& s, const QString& rights = QStringLiteral("1111"))
    {
        // The rights row of this opening, in place of the last one's.
        EXPECT_TRUE(exec(QString("DELETE FROM TCFPMS WHERE PRG_CODE = '%1'").arg(s.id)));
        return open<SettingsScreen>(QString::fromLatin1(s.id), rights);
    }
};

TEST_F(QueryFrameSettings, ToolbarByTheRights)
{
    const struct {
        const char* what;
        const char* rights;
        bool superuser;
        // Compared as a list with buttonsOn(), so the order of the buttons counts as well as which
        // ones are on.
        QList<int> on;
    } cases[] = {
        {"query only", "0010", false, {BTN_QUERY, BTN_EXIT}},
        {"save only", "1000", false, {BTN_INSERT, BTN_EXIT}},
        {"every right", "1111", false, {BTN_QUERY, BTN_INSERT, BTN_EXIT}},
        {"the superuser, whatever the rights row", "0000", true, {BTN_QUERY, BTN_INSERT, BTN_EXIT}},
    };
    for (const Settings& screen : kScreens)
        for (const auto& c : cases) {
            // Makes the current user the superuser before the screen opens. The override is
            // cleared at the end of the pass, or the next screen's "query only" case would run as
            // superuser and find Insert on.
            if (c.superuser) platform::Settings::setOverride("system/superuser", gsUserCode);
            SettingsScreen* s = openAs(screen, c.rights);
            ASSERT_NE(s, nullptr) << screen.id << " " << c.what;
            EXPECT_EQ(buttonsOn(), c.on) << screen.id << " " << c.what;
            // F3 with Insert off, F2 with Query off: nothing.
            const int queries = s->queries, defaults = s->defaults;
            int f2 = vbKeyF2, f3 = vbKeyF3;
            s->Form_KeyDown(f2, 0);
            s->Form_KeyDown(f3, 0);
            // With rights "0010" F2 must add one query and F3 no reset; with "1000" it is the
            // other way round. The handler is called directly, so the key itself has to respect
            // the button's state.
            EXPECT_EQ(s->queries - queries, c.on.contains(BTN_QUERY) ? 1 : 0) << screen.id << " " << c.what;
            EXPECT_EQ(s->defaults - defaults, c.on.contains(BTN_INSERT) ? 1 : 0) << screen.id << " " << c.what;
            s->Data_Exit();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            platform::Settings::clearOverrides();
        }
}

TEST_F(QueryFrameSettings, KeysOfButtonsOffDoNothingAndEnterMovesOn)
{
    // The screen is opened with full rights, so a key that does nothing here is not held back by
    // the rights. F2 is listed with shift 1, while the toolbar test shows that plain F2 queries.
    const struct {
        int key, shift;
    } keys[] = {{vbKeyF2, 1}, {vbKeyF11, 0}, {vbKeyF12, 0}, {vbKeyF11, 1}, {vbKeyF12, 1},
                {vbKeyF4, 0}, {vbKeyF5, 0},  {vbKeyF10, 0}, {'P', 2}};
    for (const Settings& screen : kScreens) {
        SettingsScreen* s = openAs(screen);
        ASSERT_NE(s, nullptr) << screen.id;
        const int queries = s->queries, defaults = s->defaults;
        for (const auto& k : keys) {
            int code = k.key;
            s->Form_KeyDown(code, k.shift);
        }
        EXPECT_EQ(s->queries, queries) << screen.id;
        EXPECT_EQ(s->defaults, defaults) << screen.id;
        EXPECT_EQ(s->isUnloading(), false) << screen.id;
        // Enter in a condition box moves the focus on; in the grid it stays.
        s->window()->activateWindow();
        // Focus is reported for the active window alone, and activateWindow is just a request to
        // the window system. Setting the active window inside Qt makes focusWidget() below
        // dependable.
        QApplication::setActiveWindow(s->window());
        s->first->setFocus();
        int enter = 13;
        s->Form_KeyPress(enter);
        // The handler zeroes the key it has used up. In the grid the value must stay 13, so that
        // the grid still receives Enter.
        EXPECT_EQ(enter, 0) << screen.id;
        EXPECT_EQ(QApplication::focusWidget(), s->second) << screen.id;
        s->SS->setFocus();
        // Set again because the first call left 0 in the variable.
        enter = 13;
        s->Form_KeyPress(enter);
        EXPECT_EQ(enter, 13) << screen.id;
        EXPECT_EQ(s->queries, queries) << screen.id << ": Enter never queries";
        s->Data_Exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(QueryFrameSettings, EmptiedGridsModeAndLists)
{
    for (const Settings& screen : kScreens) {
        SettingsScreen* s = openAs(screen);
        ASSERT_NE(s, nullptr) << screen.id;
        // True for KNTQ0308, KNTQ0308_1 and KNTQ0308_2, the screens that show a mode word after
        // Insert.
        const bool grouped = QString(screen.settings).startsWith("KNTQ0308");
        // KNTQ0306 fills its lists again on Insert, so its count goes from 1 to 2; on the others
        // it stays at the 1 of opening.
        const bool listsAtReset = QString(screen.settings) == "KNTQ0306";
        EXPECT_EQ(s->SS->MaxRows(), screen.emptyRows) << screen.id;
        EXPECT_EQ(s->SS1 != nullptr, screen.secondGrid) << screen.id;
        EXPECT_EQ(s->picSS_BACK != nullptr, screen.navigator) << screen.id;
        EXPECT_EQ(s->msMode, "") << screen.id;
        EXPECT_EQ(s->lists, 1) << screen.id;
        // Row counts that match no expected value, so the checks after Insert pass only if the
        // grids were really emptied: SS from 50 to emptyRows, SS1 from 7 to 1.
        s->SS->setMaxRows(50);
        if (s->SS1) s->SS1->setMaxRows(7);
        press(BTN_INSERT);
        EXPECT_EQ(s->SS->MaxRows(), screen.emptyRows) << screen.id;
        if (s->SS1) { EXPECT_EQ(s->SS1->MaxRows(), 1) << screen.id; }
        EXPECT_EQ(s->msMode, grouped ? "추가" : "") << screen.id;
        EXPECT_EQ(s->lists, listsAtReset ? 2 : 1) << screen.id;
        EXPECT_EQ(s->defaults, 2) << screen.id;
        s->Data_Exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(QueryFrameSettings, DrillDownMarkerOfTheProductionLog)
{
    const Settings& log = kScreens[3];
    // Guards the index above: if kScreens is reordered the test stops here instead of testing
    // another screen's settings.
    ASSERT_STREQ(log.settings, "KNTQ0306");
    const struct {
        const char* tag;
        int queries;
        // A recognised marker is used up and left empty; any other stays as it was. The match is
        // case sensitive, so "kntq0115" neither queries nor is cleared.
        const char* after;
    } cases[] = {{"KNTI0115", 1, ""}, {"KNTQ0115", 1, ""}, {"KNTQ0107", 0, "KNTQ0107"}, {"kntq0115", 0, "kntq0115"}, {"", 0, ""}};
    for (const auto& c : cases) {
        SettingsScreen* s = openAs(log);
        ASSERT_NE(s, nullptr);
        const int before = s->queries;
        s->Tag = c.tag;
        s->Form_Activate();
        EXPECT_EQ(s->queries - before, c.queries) << c.tag;
        EXPECT_EQ(s->Tag, c.after) << c.tag;
        s->Form_Activate(); // a later return queries no more
        EXPECT_EQ(s->queries - before, c.queries) << c.tag;
        s->Data_Exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The other screens ignore the marker.
    SettingsScreen* other = openAs(kScreens[1]);
    // KNTQ0304 gets a marker that makes the log query, and must leave it in place without
    // querying.
    other->Tag = "KNTI0115";
    other->Form_Activate();
    EXPECT_EQ(other->queries, 0);
    EXPECT_EQ(other->Tag, "KNTI0115");
}

TEST_F(QueryFrameSettings, ClosingCountsOnceAndAMinimisedWindowShowsNoBox)
{
    for (const Settings& screen : kScreens)
        for (bool closeBox : {false, true}) {
            // Read anew per pass, so the count must come back exactly: a closing path that counted
            // down twice would end at one less than before.
            const int before = giOpenFormCount;
            SettingsScreen* s = openAs(screen);
            ASSERT_NE(s, nullptr) << screen.id;
            EXPECT_EQ(giOpenFormCount, before + 1) << screen.id;
            // Very small, then minimised: laid out without a box.
            s->resize(20, 10);
            s->showMinimized();
            // Delivers the resize and minimise events now, so that the layout runs at the tiny
            // size before the window is restored.
            QCoreApplication::processEvents();
            s->showNormal();
            EXPECT_EQ(boxes(), QStringList()) << screen.id;
            // The two ways out, the window's own close and the Exit button, must leave the same
            // state: count restored, no instance under the id, status panel 1 empty.
            if (closeBox) s->close();
            else press(BTN_EXIT);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(giOpenFormCount, before) << screen.id << (closeBox ? " close box" : " Exit");
            EXPECT_EQ(fnScreenInstance(screen.id), nullptr) << screen.id;
            EXPECT_EQ(gfrmMain->StsBar->PanelText(1), "") << screen.id;
        }
}

} // namespace
