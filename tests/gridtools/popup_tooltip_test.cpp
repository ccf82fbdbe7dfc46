// Pop-up menus and balloon tooltips.
#include <functional>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include "controls/grid/spread.h"
#include "gridtools/popup_menu.h"
#include "gridtools/tooltip.h"

namespace {

// What a menu entry looked like.
struct Entry {
    QString text; // a title's label text, "-" for a separator
    bool enabled = false;
    bool checked = false;
    bool greyed = false; // drawn in the disabled text colour
    bool bold = false;
};

// Picks the action at `index` of the next menu (nullptr past the end), noting the menu's entries.
struct Chooser {
    explicit Chooser(int index)
    {
        PopupMenu::setChooser([this, index](QMenu& menu) -> QAction* {
            const QList<QAction*> actions = menu.actions();
            for (QAction* a : actions) {
                const auto* title = qobject_cast<QWidgetAction*>(a);
                const auto* label = title ? static_cast<QLabel*>(title->defaultWidget()) : nullptr;
                const bool greyed = label
                    ? !label->isEnabled()
                        && label->palette().color(QPalette::Disabled, QPalette::WindowText)
                            != label->palette().color(QPalette::Active, QPalette::WindowText)
                    : !a->isEnabled();
                entries.push_back({a->isSeparator() ? QStringLiteral("-") : label ? label->text() : a->text(),
                                   a->isEnabled(), a->isChecked(), greyed,
                                   label ? label->font().bold() : a->font().bold()});
            }
            return index >= 0 && index < actions.size() ? actions[index] : nullptr;
        });
    }
    ~Chooser() { PopupMenu::setChooser({}); }
    std::vector<Entry> entries;
};

} // namespace

TEST(PopupMenu, TitleSeparatorsAndChoices)
{
    PopupMenu menu;
    const QStringList items{"하나", "-", "셋", "넷"};
    {
        Chooser pick(4); // title, separator, 하나, separator, 셋
        EXPECT_EQ(menu.CreatPopup(items, {true, true, true, false}, {false, false, true, false},
                                  "   [ 정렬 방법 지정 ]   ", 10, 10),
                  3);
        ASSERT_EQ(pick.entries.size(), 6u);
        EXPECT_EQ(pick.entries[0].text, "   [ 정렬 방법 지정 ]   ");
        EXPECT_FALSE(pick.entries[0].enabled); // not a choice
        EXPECT_FALSE(pick.entries[0].greyed);  // yet not greyed
        EXPECT_FALSE(pick.entries[0].bold);    // and in the entries' own font
        EXPECT_EQ(pick.entries[1].text, "-");
        EXPECT_EQ(pick.entries[3].text, "-");
        EXPECT_TRUE(pick.entries[4].checked);
        EXPECT_FALSE(pick.entries[5].enabled);
        EXPECT_TRUE(pick.entries[5].greyed);
    }
    {
        Chooser pick(1); // a separator is never a choice
        EXPECT_EQ(menu.CreatPopup(items, {true, true, true, true}, {}, "t"), 0);
    }
    {
        Chooser pick(-1); // dismissed
        EXPECT_EQ(menu.CreatPopup(items, {true, true, true, true}, {}, "t"), 0);
    }
    {
        Chooser pick(0); // no title: the first item comes first
        EXPECT_EQ(menu.CreatPopup(items, {true, true, true, true}, {}, "  "), 1);
        EXPECT_EQ(pick.entries.size(), 4u);
    }
    {
        Chooser pick(3); // a greyed item cannot be chosen
        EXPECT_EQ(menu.CreatPopup(items, {true, true, true, false}, {}, ""), 0);
    }
}

TEST(ToolTip, SetAttachesABalloonToTheControl)
{
    QWidget control;
    control.resize(40, 20);
    ToolTip tip;
    ASSERT_TRUE(sbToolTip_Set(&tip, &control, 1, true, "클릭 : 전체값 표시\r\n더블클릭 : 바로가기창 표시", "시트 현제 라인", 0));
    ASSERT_NE(tip.tipWindow(), nullptr);
    EXPECT_TRUE(tip.tipWindow()->isBalloon());
    EXPECT_EQ(tip.tipWindow()->titleText(), "시트 현제 라인");
    EXPECT_EQ(tip.ParentControl(), &control);
    EXPECT_TRUE(tip.Centered());

    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&control, &hover);
    EXPECT_TRUE(tip.tipWindow()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(tip.tipWindow()->isVisible());

    tip.setTipText("새 내용"); // an update after the tip was made
    EXPECT_EQ(tip.tipWindow()->text(), "새 내용");
}

// The navigator's balloons show while another window is the active one (the graph window or the
// find box open beside the screen), as they do over the active one: the pointer's rest is enough.
TEST(ToolTip, ABalloonShowsOverAWindowThatIsNotActive)
{
    QWidget window;
    window.resize(200, 100);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 10, 40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget beside; // the window the clerk works in meanwhile
    beside.resize(100, 50);
    beside.show();
    beside.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beside));
    ASSERT_FALSE(control->isActiveWindow());
    ToolTip tip;
    ASSERT_TRUE(sbToolTip_Set(&tip, control, 1, true, QStringLiteral("엑셀 형식으로 파일 저장"), QStringLiteral("내보내기"), 0));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(control, &enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.tipWindow()->isVisible(); }, 3000));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
    EXPECT_FALSE(tip.tipWindow()->isVisible());
}

// A balloon on a grid (the totals grid's "조회정보") shows when the pointer rests on a cell whose
// text the cell shows whole; over a cell that cuts its text the grid's whole-text tip stands there.
TEST(ToolTip, ABalloonOnAGridShowsOverItsCells)
{
    fpSpread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(1);
    grid.setColWidth(1, 12);
    grid.setColWidth(2, 2);
    grid.setTextTip(true);
    grid.SetText(1, 1, QStringLiteral("12.00"));
    grid.SetText(2, 1, QStringLiteral("123,456,789.00"));
    grid.resize(400, 80);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ToolTip tip;
    ASSERT_TRUE(sbToolTip_Set(&tip, &grid, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"), ToolTip::kIconInformation));
    QWidget* cells = static_cast<QAbstractScrollArea*>(grid.cellView())->viewport();
    const QPoint inFirst(5, 5);
    QHelpEvent hover(QEvent::ToolTip, inFirst, cells->mapToGlobal(inFirst));
    QApplication::sendEvent(cells, &hover);
    EXPECT_TRUE(tip.tipWindow()->isVisible()) << "the balloon over a cell that shows its text whole";
    tip.tipWindow()->hide();

    auto* view = static_cast<QTableView*>(grid.cellView());
    const QPoint inSecond = view->visualRect(view->model()->index(0, 2)).center();
    QHelpEvent cut(QEvent::ToolTip, inSecond, cells->mapToGlobal(inSecond));
    QApplication::sendEvent(cells, &cut);
    EXPECT_FALSE(tip.tipWindow()->isVisible()) << "the cut-off cell's own tip instead";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("123,456,789.00"));
    QToolTip::hideText();
}

// A tip pointed at near the screen's bottom hangs above the pointer, not under it (under it, the
// control would lose the pointer and hide the tip at once).
TEST(ToolTip, NearTheScreensBottomTheTipHangsAboveThePointer)
{
    // The totals grid's information at the pointer, and the navigator's lowest button (새로고침)
    // with its tip centred under it: at the foot of a maximised screen neither tip may come up
    // under the pointer, which it would take from the control and so hide itself at once.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool centered : {false, true}) {
        QWidget control(nullptr, Qt::FramelessWindowHint);
        control.setGeometry(area.left() + 10, area.bottom() - 30, 200, 20);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        ToolTip tip;
        ASSERT_TRUE(sbToolTip_Set(&tip, &control, 1, centered, QStringLiteral("레코드수 : 5 건\r\n소요시간 : 0.1초"),
                                  QStringLiteral("조회정보"), ToolTip::kIconInformation));
        const QPoint pointer = control.geometry().center();
        QCursor::setPos(pointer);
        if (QCursor::pos() != pointer)
            GTEST_SKIP() << "this platform does not place the pointer";
        QHelpEvent hover(QEvent::ToolTip, control.mapFromGlobal(pointer), pointer);
        QApplication::sendEvent(&control, &hover);
        ASSERT_TRUE(tip.tipWindow()->isVisible()) << centered;
        EXPECT_FALSE(tip.tipWindow()->geometry().contains(pointer)) << "the tip under the pointer, centred " << centered;
        EXPECT_LT(tip.tipWindow()->geometry().bottom(), pointer.y()) << centered;
        tip.tipWindow()->hide();
    }
}

TEST(ToolTip, BlankTitleSetsNeitherTitleNorIcon)
{
    QWidget control;
    ToolTip tip;
    ASSERT_TRUE(sbToolTip_Set(&tip, &control, 0, false, "내용", "   ", ToolTip::kIconError));
    EXPECT_EQ(tip.Title(), "");
    EXPECT_EQ(tip.Icon(), ToolTip::kIconNone);
    EXPECT_FALSE(tip.tipWindow()->isBalloon());
    EXPECT_FALSE(sbToolTip_Set(nullptr, &control, 1, true, "x", "y", 0));
    EXPECT_FALSE(sbToolTip_Set(&tip, nullptr, 1, true, "x", "y", 0));
}

TEST(ToolTip, SettingItAgainReplacesTheWindow)
{
    QWidget control;
    ToolTip tip;
    sbToolTip_Set(&tip, &control, 1, false, "없음", "조회정보", ToolTip::kIconInformation);
    QPointer<BalloonTip> first = tip.tipWindow();
    sbToolTip_Set(&tip, &control, 1, false, "조회건수 : 3 건", "조회정보", ToolTip::kIconInformation);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(tip.tipWindow()->text(), "조회건수 : 3 건");
    EXPECT_EQ(tip.tipWindow()->icon(), ToolTip::kIconInformation);
}

TEST(ToolTip, TitleAndIconChangeTogetherOnly)
{
    QWidget control;
    ToolTip tip;
    sbToolTip_Set(&tip, &control, 1, false, "없음", "조회정보", ToolTip::kIconInformation);
    const BalloonTip& window = *tip.tipWindow();
    tip.setIcon(ToolTip::kIconNone); // no icon: the tip keeps what it shows
    tip.setTitle("");
    EXPECT_EQ(window.titleText(), "조회정보");
    EXPECT_EQ(window.icon(), ToolTip::kIconInformation);
    tip.setTitle("새 제목"); // the icon is still 0
    EXPECT_EQ(window.titleText(), "조회정보");
    tip.setIcon(ToolTip::kIconWarning);
    EXPECT_EQ(window.titleText(), "새 제목");
    EXPECT_EQ(window.icon(), ToolTip::kIconWarning);
    tip.setTitle("");
    EXPECT_EQ(window.titleText(), "새 제목");
}

TEST(ToolTip, ACentredTipHangsCentredUnderItsControl)
{
    QWidget control;
    control.setGeometry(300, 200, 80, 24);
    control.show();
    for (long style : {0L, 1L}) {
        ToolTip tip;
        sbToolTip_Set(&tip, &control, style, true, "가운데 맞춘 긴 안내 문구입니다", "제목", 0);
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&control, &hover);
        const QRect shown = tip.tipWindow()->geometry();
        const QPoint anchor = control.mapToGlobal(QPoint(control.width() / 2, control.height()));
        EXPECT_LE(std::abs(shown.center().x() - anchor.x()), 1) << style;
        EXPECT_EQ(shown.top(), anchor.y()) << style;
    }
}

TEST(ToolTip, StyleAndCentringSetAfterCreateWaitForTheNextCreate)
{
    // The tip's kind and place are those it was built with; changed afterwards they are only
    // stored, and the next Create (sbToolTip_Set again) takes them.
    QWidget control;
    control.setGeometry(300, 200, 80, 24);
    control.show();
    ToolTip tip;
    sbToolTip_Set(&tip, &control, 1, true, "가운데", "제목", 0);
    const QPoint anchor = control.mapToGlobal(QPoint(control.width() / 2, control.height()));
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"style", [&] { tip.setStyle(0); }},
        {"centring", [&] { tip.setCentered(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        tip.setTipText("바뀐 안내"); // the text is sent at once
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&control, &hover);
        EXPECT_TRUE(tip.tipWindow()->isBalloon()) << c.what;
        EXPECT_EQ(tip.tipWindow()->text(), "바뀐 안내") << c.what;
        EXPECT_LE(std::abs(tip.tipWindow()->geometry().center().x() - anchor.x()), 1) << c.what;
        tip.hide();
    }
    tip.Create();
    EXPECT_FALSE(tip.tipWindow()->isBalloon());
}

TEST(QueryInfo, RecordsAndSecondsAsTheirPatternsShowThem)
{
    struct Case { long long records, lines, ms; const char* last; };
    const Case cases[] = {
        {3, 3, 2000, "레코드수 : 3 건 (라인수 : 3 라인)\r\n소요시간 : 2.초"},
        {1234, 1250, 2340, "레코드수 : 1,234 건 (라인수 : 1,250 라인)\r\n소요시간 : 2.3초"},
        {0, 1, 49, "레코드수 : 0 건 (라인수 : 1 라인)\r\n소요시간 : 0.초"},
    };
    for (const Case& c : cases) {
        const QString text = fnQueryInfoText(QStringLiteral("기준일자 : 2031/03/01"), c.records, c.lines, c.ms);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 4) << text.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("기준일자 : 2031/03/01"));
        EXPECT_EQ(lines.mid(2).join(QStringLiteral("\r\n")), QString::fromUtf8(c.last)) << c.ms;
    }
}
