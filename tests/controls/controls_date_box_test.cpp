#include "controls/boxes/date_box.h"
#include "controls/user_edit.h"
#include "data/qstring_print.h"
#include "platform/clock.h"
#include "platform/qt_dialogs.h"

#include <QCalendarWidget>
#include <QToolButton>
#include <QtTest>
#include <gtest/gtest.h>

#include "boxes_on_form.h"

namespace {

struct Events {
    int changes = 0;
    std::vector<QString> dates; // the text at each DateChanged
};

void watch(dDate& box, Events& events)
{
    box.Change = [&events] { ++events.changes; };
    box.DateChanged = [&box, &events] { events.dates.push_back(box.Text()); };
}

struct DateTypingCase {
    const char* kind;
    const char* typed;
    const char* shown;
    bool whole;
};

// Every digit typed stays where it was typed, also where it makes no date yet or none at all (the
// box refuses that as it is left); only what is no digit, and a digit past the whole date, is
// refused at the key.
TEST(DateBox, TypingKeepsEveryDigitTyped)
{
    const DateTypingCase cases[] = {
        {"d", "20240315", "2024/03/15", true},
        {"d", "2024-03-15", "2024/03/15", true}, // the user's own separators are passed over
        {"d", "2024/3", "2024/3", false},          // no month starts with 3: kept, refused when left
        {"d", "202413", "2024/13", false},
        {"d", "20240230", "2024/02/30", false},    // February has no 30th
        {"d", "20240229", "2024/02/29", true},     // leap year
        {"d", "20230229", "2023/02/29", false},
        {"d", "20240431", "2024/04/31", false},
        {"d", "0000", "0000", false},              // no year 0
        {"d", "2024031599", "2024/03/15", true},   // nothing past a whole date
        {"d", "2O24", "224", false},               // a letter O is no digit
        {"m", "202407", "2024/07", true},
        {"m", "20240715", "2024/07", true},
        {"y", "20245", "2024", true},
    };
    for (const auto& c : cases) {
        dDate box;
        box.setDateKind(c.kind);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << c.kind << " " << c.typed;
        EXPECT_EQ(box.IsDate(), c.whole) << c.kind << " " << c.typed;
    }
}

TEST(DateBox, DateChangedFiresOnceTheDateIsWhole)
{
    dDate box;
    Events events;
    watch(box, events);
    QTest::keyClicks(&box, "20240315");
    EXPECT_EQ(events.changes, 8);
    EXPECT_EQ(events.dates, std::vector<QString>{"2024/03/15"});
}

TEST(DateBox, ProgramSetsFireChangeAndDateChangedForWholeOrEmptyTexts)
{
    dDate box;
    Events events;
    watch(box, events);
    box.setText("2024/05/01");
    box.setText("2024/05/01"); // the same date again: nothing
    box.setText("");
    box.setText("2024/05");    // half a day date: a change, no date
    box.setText("20240601");   // digits alone are put in date form
    EXPECT_EQ(box.Text(), "2024/06/01");
    EXPECT_EQ(events.changes, 4);
    EXPECT_EQ(events.dates, (std::vector<QString>{"2024/05/01", "", "2024/06/01"}));
}

TEST(DateBox, KindAndSizeGoTogether)
{
    dDate box;
    EXPECT_EQ(box.DateKind(), "d");
    EXPECT_EQ(box.DateSize(), 11);
    box.setDateSize(8);
    EXPECT_EQ(box.DateKind(), "m");
    box.setDateKind("y");
    EXPECT_EQ(box.DateSize(), 5);
    box.setDateKind("x"); // unknown kinds are ignored
    EXPECT_EQ(box.DateKind(), "y");
}

class DateBoxOnForm : public BoxesOnForm<dDate> {
protected:
    void TearDown() override { platform::Clock::reset(); }
};

TEST_F(DateBoxOnForm, AHalfTypedDateGoesBackWhenTheFocusLeaves)
{
    box->setText("2024/01/31");
    box->selectAll();
    QTest::keyClicks(box, "202402");
    EXPECT_EQ(box->Text(), "2024/02");
    next->setFocus();
    EXPECT_EQ(box->Text(), "2024/01/31");
}

// A box the screen opens about a half-typed date takes the keyboard from the date box: that is no
// leaving of it, so the date is neither put back nor refused a second time under the screen's box.
TEST_F(DateBoxOnForm, AHalfTypedDateWaitsWhileAnotherWindowIsInFront)
{
    static int refusals;
    refusals = 0;
    controls::setRefusalHandler([](QWidget*, controls::Refusal, const QString&, const QString&) { ++refusals; });
    box->setText("2024/01/31");
    box->selectAll();
    QTest::keyClicks(box, "2031043");
    ASSERT_EQ(box->Text(), "2031/04/3");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::qWait(10);
    EXPECT_EQ(box->Text(), "2031/04/3") << "the date waits as typed";
    EXPECT_EQ(refusals, 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    next->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(box->Text(), "2024/01/31") << "left for another box, it goes back";
    EXPECT_EQ(refusals, 1);
    controls::setRefusalHandler(nullptr);
}

// A date typed over the box's date, from its start (a click, Home) or from a place in it, takes the
// places of the digits behind the cursor: the new date stands when the box is left and DateChanged
// tells it (and each whole date on the way). A date the calendar does not have is kept as typed
// until the box is left, then refused: the box's date comes back, never another one.
TEST_F(DateBoxOnForm, ADateTypedOverTheBoxsDateReplacesIt)
{
    static int refusals;
    controls::setRefusalHandler([](QWidget*, controls::Refusal what, const QString&, const QString&) {
        refusals += what == controls::Refusal::Date;
    });
    const struct {
        const char* held;
        int cursor; // where the typing starts; -1 over the whole date selected
        const char* typed;
        const char* whileTyped; // after the first key
        const char* before;     // after the last key, before the box is left
        const char* left;
        std::vector<QString> dates; // DateChanged
    } cases[] = {
        {"2027/01/01", 0, "20270131", "2027/01/01", "2027/01/31", "2027/01/31", {"2027/01/31"}}, // each digit takes the place of one
        {"2027/12/31", 0, "20270228", "2027/12/31", "2027/02/28", "2027/02/28", {"2027/02/21", "2027/02/28"}},
        {"2027/01/01", 8, "31", "2027/01/31", "2027/01/31", "2027/01/31", {"2027/01/31"}}, // the day typed over
        {"2027/01/15", 5, "02", "2027/01/15", "2027/02/15", "2027/02/15", {"2027/02/15"}}, // the month typed over, the day kept
        {"2027/01/01", 0, "2027", "2027/01/01", "2027/01/01", "2027/01/01", {}},
        {"2027/01/01", 5, "3", "2027/31/01", "2027/31/01", "2027/01/01", {}},                 // no month 31: refused when left
        {"2027/01/02", 0, "20270230", "2027/01/02", "2027/02/30", "2027/01/02", {"2027/02/02"}}, // no 30 February
        {"2027/01/02", -1, "20270230", "2", "2027/02/30", "2027/01/02", {}},                   // typed over it all selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.cursor));
        refusals = 0;
        box->setText(c.held);
        box->setFocus();
        box->deselect();
        if (c.cursor < 0)
            box->selectAll();
        else
            box->setCursorPosition(c.cursor);
        Events events;
        watch(*box, events);
        const QString typed = QString::fromLatin1(c.typed);
        QTest::keyClick(box, typed.at(0).toLatin1());
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.whileTyped));
        QTest::keyClicks(box, typed.mid(1));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.before));
        next->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.left));
        EXPECT_EQ(refusals, QString::fromLatin1(c.before) == QString::fromLatin1(c.left) ? 0 : 1);
        if (QString::fromLatin1(c.left) != QString::fromLatin1(c.held)) {
            EXPECT_EQ(events.dates, c.dates);
        }
        box->Change = nullptr;
        box->DateChanged = nullptr;
    }
    controls::setRefusalHandler(nullptr);
}

TEST_F(DateBoxOnForm, AClearedBoxStaysEmpty)
{
    Events events;
    box->setText("2024/01/31");
    watch(*box, events);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    next->setFocus();
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(events.dates, std::vector<QString>{""});
}

TEST_F(DateBoxOnForm, ADayTypedAfterARefusalStands)
{
    box->setText("2024/01/31");
    box->selectAll();
    QTest::keyClicks(box, "20240230");
    next->setFocus();
    ASSERT_EQ(box->Text(), "2024/01/31");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "20240228");
    next->setFocus();
    EXPECT_EQ(box->Text(), "2024/02/28");
    box->setFocus();
    next->setFocus(); // passing through the box again leaves the day
    EXPECT_EQ(box->Text(), "2024/02/28");
}

TEST_F(DateBoxOnForm, CalendarPicksADayOrAMonth)
{
    platform::Clock::set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    Events events;
    watch(*box, events);
    auto buttons = box->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    ASSERT_NE(box->calendar(), nullptr);
    EXPECT_TRUE(box->calendar()->isVisible());
    EXPECT_EQ(box->calendar()->selectedDate(), QDate(2024, 3, 15)); // today when the box is empty
    emit box->calendar()->clicked(QDate(2024, 4, 2));
    EXPECT_FALSE(box->calendar()->isVisible());
    EXPECT_EQ(box->Text(), "2024/04/02");
    EXPECT_EQ(events.dates, std::vector<QString>{"2024/04/02"});

    next->setDateKind("m");
    next->setText("2023/11");
    next->showCalendar();
    EXPECT_EQ(next->calendar()->selectedDate(), QDate(2023, 11, 1));
    emit next->calendar()->clicked(QDate(2023, 12, 24));
    EXPECT_EQ(next->Text(), "2023/12");
}

TEST_F(DateBoxOnForm, CalendarNamesMonthsInTheWorkLanguage)
{
    // The workstation's locale (here the test's) is no guide: the clerk reads the work language.
    const QLocale workstation = QLocale();
    QLocale::setDefault(QLocale(QLocale::English));
    for (const auto& [language, expected] : {std::pair{"vi", QLocale::Vietnamese}, {"ko", QLocale::Korean}}) {
        platform::setToolkitLanguage(QString::fromLatin1(language));
        box->showCalendar();
        EXPECT_EQ(box->calendar()->locale().language(), expected) << language;
        box->calendar()->hide();
    }
    QLocale::setDefault(workstation);
}

TEST(DateBoxYear, YearBoxHasNoCalendar)
{
    dDate box;
    box.setDateKind("y");
    const auto buttons = box.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    box.show();
    EXPECT_FALSE(buttons[0]->isVisible());
}

} // namespace

namespace {
// A box too narrow for its date gives up its calendar button, but what it asks of a layout stays
// what it asks whole: a layout that sized it while the window was still small gives it its whole
// width once there is room, and the button comes back.
TEST(DateBoxFit, ALaidOutBoxGetsItsWholeWidthBackAndItsButton)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* box = new dDate;
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); // its width from what it asks
    row->addWidget(box);
    row->addStretch();
    const QSize natural = box->sizeHint();
    window.resize(60, 40);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box->sizeHint(), natural) << "narrow, it still asks for its whole width";
    window.resize(800, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->width(), natural.width());
    EXPECT_TRUE(box->showsWholeDate());
    const QToolButton* button = box->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "the calendar button is back";
}
} // namespace
