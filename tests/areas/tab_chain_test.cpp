// The Tab order of the screens that send Tab into a grid: from the box before it, Tab reaches the
// grid's cells, and Tab out of the grid goes on to what the screen places after it. A grid is no
// stop of its own (its view and row buttons are), so an order naming it must be set through them.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "areas/demo_screens_fixture.h"
#include "controls/grid/spread.h"

namespace tab_chain_test {

// The control the focus is in: the grid for its view, its editors and its row buttons, else the
// nearest named one (a box's inner editor answers for the box).
QString focusOwner(QWidget* w)
{
    if (!w) return QStringLiteral("(none)");
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<Spread*>(p)) return p->objectName();
    for (QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

// Where Tab out of `from` goes when no cell takes it: the screen's next enabled, shown stop.
QWidget* nextStop(Screen* screen, QWidget* from)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (screen->isAncestorOf(w) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(screen))
            return w;
    return nullptr;
}

struct TabCase {
    const char* screen;
    const char* start;
    QStringList after; // the controls Tab reaches one after another
};

class TabChain : public DemoScreensTest {
protected:
    void SetUp() override
    {
        DemoScreensTest::SetUp();
        QApplication::setActiveWindow(gfrmMain);
    }
};

TEST_F(TabChain, TabFromTheBoxesGoesIntoTheGridAndOutToWhatFollowsIt)
{
    const TabCase cases[] = {
        {"KNTI0002", "txtNote", {"SS", "btnSAVE", "TXTTG_NAME"}},
        {"KNTI0250", "btnFIND_STYLE", {"BT_BarCode_Del", "SS"}}, // the register button waits for a document
        {"KNTI0722", "txtCust_NAME", {"DatStd_Date", "SS"}},
        {"KNTI0303", "NOWDate", {"CBOFT_NAME", "SS"}},
        {"KNTI0226", "DATNOWDATE", {"CBOFT_NAME", "txtCust_NAME", "TXTLOT_NO", "SS"}}, // the knitter hidden for own stock
        {"KNTQ0307", "FROMDate", {"TODATE", "SS"}},
        {"KNTI0302", "NOWDate", {"CBOFT_NAME", "CBODN", "SS1", "SS"}}, // the worker box shown for one order line
        {"KNTI0304", "Datjakup_date", {"CmdHil", "SS"}},
        {"KNTI0723", "TXTNOTE", {"SS1"}},
        {"KNTI0707", "BTNPROCESS", {"SS", "SS1", "SS2"}},
        {"KNTI0701", "btnYarn_subul", {"SS", "SS1", "SS2"}},
        {"KNTI0225", "btnFIND_STYLE", {"SS"}},
        {"KNTI0610", "CHKFEE_GUBUN", {"SS"}},
        {"KNTI0227", "TXTIPGO_KG", {"SS"}},
        {"KNTQ0103", "TXTDIV_NAME", {"SS"}},
        {"KNTI0710", "txtTO_DATE", {"SS"}},
        // The number's button and the search come after the grids, not amid the header.
        {"KNTI0207", "TXTIPHA_NO1", {"TXTCUST_PAPER_NO", "txtCust_NAME"}},
        {"KNTI0207", "CHKTAX_GUBUN", {"SS", "SS1", "SS2", "BTNOPEN", "BTNRWSAVE", "BTNADDLINE1", "btnIpha"}},
        // From the blocks to the style they move to, the boxes and the save; the narrowing style and lot last.
        {"KNTI0215", "txtCust_NAME", {"SS", "TXTSTYLE_NO", "CBOWSNAME", "CBOSNAME", "SS1"}},
        {"KNTI0215", "SS1", {"TXTBOX_CNT", "TXTYARN_KG", "BTNSAVE", "BTNSELECT", "CBOSTYLE_NO", "TXTLOT_NO"}},
        // The receipt-date check box after the colour, where it stands, then the grid.
        {"KNTQ0213", "DATIpgo_Date2", {"CBOCG_NAME", "TXTETC"}},
        {"KNTQ0213", "TXTCOLOR", {"CHKDATE", "SS"}},
        // The second row left to right: the chosen note option before the exchange view.
        {"KNTQ0708_1", "TXTSTYLE_NO", {"OPT0", "CHK_EX_DIFF", "SS"}},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* screen = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        auto* start = screen->findChild<QWidget*>(QLatin1String(c.start));
        ASSERT_NE(start, nullptr) << c.start;
        start->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_EQ(focusOwner(QApplication::focusWidget()), QLatin1String(c.start));
        QStringList reached;
        for (int step = 0; step < 12 && reached.size() < c.after.size(); ++step) {
            QWidget* f = QApplication::focusWidget();
            // Tab inside a grid moves between its cells; leaving it is the screen's next stop.
            if (qobject_cast<Spread*>(screen->findChild<QWidget*>(focusOwner(f)))) {
                if (QWidget* next = nextStop(screen, f)) next->setFocus(Qt::TabFocusReason);
            } else {
                QTest::keyClick(f, Qt::Key_Tab);
            }
            settle();
            const QString owner = focusOwner(QApplication::focusWidget());
            if (reached.isEmpty() ? owner != QLatin1String(c.start) : owner != reached.last()) reached << owner;
        }
        EXPECT_EQ(reached, c.after);
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        if (Screen* still = fnScreenInstance(QLatin1String(c.screen))) still->close();
        settle();
    }
}

} // namespace tab_chain_test
