#include "controls/boxes/float_box.h"
#include "controls/buttons.h"
#include "controls/user_edit.h"
#include "data/qstring_print.h"

#include <QtTest>
#include <gtest/gtest.h>

#include "boxes_on_form.h"

namespace {

struct NumberFormat {
    int decimals = 0;
    bool fixed = false;
    bool thousands = true;
};

void apply(cFloat& box, const NumberFormat& f)
{
    box.setMaskDecimalPlaces(f.decimals);
    box.setMaskDecimalFixed(f.fixed);
    box.setMaskShowThousandSep(f.thousands);
}

struct NumberTypingCase {
    const char* what;
    NumberFormat format;
    const char* typed;
    const char* shown;
};

TEST(NumberBox, TypingKeepsOnlyWhatTheBoxTakes)
{
    const NumberTypingCase cases[] = {
        {"digits get separators as typed", {}, "1234567", "1,234,567"},
        {"no separators when switched off", {0, false, false}, "1234567", "1234567"},
        {"letters and blanks are refused", {}, "1a2 b3", "123"},
        {"no point without decimals", {}, "12.5", "125"},
        {"decimals past the places are kept, for leaving to refuse", {2}, "3.14159", "3.14159"},
        {"one point only", {2}, "1.2.3", "1.23"},
        {"a leading zero gives way", {}, "007", "7"},
        {"zero before the point stays", {2}, "0.5", "0.5"},
        {"minus at the start", {}, "-1200", "-1,200"},
        {"minus inside is refused", {}, "12-3", "123"},
        {"a comma typed stays where it was put", {2}, "20,5", "20,5"},
        {"the box's separators go as the user types his own", {2}, "1396,79", "1396,79"},
        {"thousands typed as such", {}, "1,234", "1,234"},
    };
    for (const auto& c : cases) {
        cFloat box;
        apply(box, c.format);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << c.what;
    }
}

TEST(NumberBox, DigitsPastTheLimitsAreKeptAsTyped)
{
    cFloat digits;
    digits.setMaxDigits(5);
    QTest::keyClicks(&digits, "1234567");
    EXPECT_EQ(digits.Text(), "1,234,567");

    cFloat ranged;
    ranged.setMinValue(0);
    ranged.setMaxValue(500);
    QTest::keyClicks(&ranged, "-4999");
    EXPECT_EQ(ranged.Text(), "4,999"); // no sign at a minimum of 0; 4999, past the maximum, for leaving to refuse
}

TEST(NumberBox, ProgramSetsValueInTheBoxsFormat)
{
    struct Case {
        NumberFormat format;
        const char* text;
        const char* shown;
    } const cases[] = {
        {{2, true}, "0", "0.00"},
        {{1, true}, "", ""},
        {{2, true}, "1234.5", "1,234.50"},
        {{2, false}, "1234.50", "1,234.5"},
        {{0}, "1,234", "1,234"},
        {{0}, "2.6", "3"},
        {{2, true}, "-0.001", "0.00"},
        {{3, true, false}, "12345.6789", "12345.679"},
    };
    for (const auto& c : cases) {
        cFloat box;
        apply(box, c.format);
        box.setText(c.text);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(NumberBox, ValueIsZeroWhenEmptyAndATextThatIsNoNumberChangesNothing)
{
    cFloat box;
    EXPECT_EQ(box.Value(), 0.0);
    box.setMaskDecimalPlaces(1);
    box.setValue(12.5);
    EXPECT_EQ(box.Text(), "12.5");
    int changes = 0;
    box.Change = [&changes] { ++changes; };
    box.setText("abc");
    EXPECT_EQ(box.Text(), "12.5");
    EXPECT_EQ(changes, 0);
    box.setText("1,000");
    EXPECT_EQ(box.Value(), 1000.0);
    EXPECT_EQ(changes, 1);
    box.setText("");
    EXPECT_EQ(box.Value(), 0.0);
    EXPECT_EQ(changes, 2);
}

TEST(NumberBox, ChangingTheFormatReformatsTheValue)
{
    cFloat box;
    box.setValue(1234);
    box.setMaskDecimalPlaces(2);
    box.setMaskDecimalFixed(true);
    EXPECT_EQ(box.Text(), "1,234.00");
    box.setMaskShowThousandSep(false);
    EXPECT_EQ(box.Text(), "1234.00");
}

TEST(NumberBox, BackspaceBesideASeparatorRemovesTheDigit)
{
    cFloat box;
    QTest::keyClicks(&box, "1234");
    box.setCursorPosition(2); // "1,|234"
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "234");
}

using NumberBoxOnForm = BoxesOnForm<cFloat>;

TEST_F(NumberBoxOnForm, LeavingTheBoxShowsTheFixedDecimalsBeforeLostFocus)
{
    box->setMaskDecimalPlaces(2);
    box->setMaskDecimalFixed(true);
    QString seenOnLeaving;
    box->LostFocus = [this, &seenOnLeaving] { seenOnLeaving = box->Text(); };
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->Text(), "12");
    next->setFocus();
    EXPECT_EQ(box->Text(), "12.00");
    EXPECT_EQ(seenOnLeaving, "12.00");
}

TEST_F(NumberBoxOnForm, ALoneSignLeavesTheBoxEmpty)
{
    QTest::keyClicks(box, "-");
    next->setFocus();
    EXPECT_EQ(box->Text(), "");
}

QStringList gNumberBoxRefusals;
void noteNumberBoxRefusal(QWidget* control, controls::Refusal what, const QString& typed, const QString&)
{
    gNumberBoxRefusals << QStringLiteral("%1 %2 %3").arg(control->objectName()).arg(int(what)).arg(typed);
}

// Where the comma is the decimal mark, "20,5" is twenty and a half: leaving the box with a comma
// that is no thousands separator is refused, the text stays for mending and the box keeps the
// focus; thousands typed as such are read.
TEST_F(NumberBoxOnForm, LeavingWithACommaThatIsNoThousandsSeparatorIsRefusedAndKeepsTheFocus)
{
    controls::setRefusalHandler(noteNumberBoxRefusal);
    box->setObjectName("box");
    box->setMaskDecimalPlaces(2);
    box->setMaskDecimalFixed(true);
    const struct {
        const char* typed;
        const char* shown; // nullptr: refused, the text kept as typed
        const char* keyRefused = nullptr; // a key refused as it was typed, told at once
    } cases[] = {
        {"20,5", nullptr},        {"1396,79", nullptr},       {"0,8", nullptr},    {",5", nullptr},
        {"1,23,456", nullptr},    {"1.234,5", nullptr}, {"1,2345", nullptr}, {"20.5", "20.50"},
        {"1,234", "1,234.00"},    {"12,345.67", "12,345.67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gNumberBoxRefusals.clear();
        box->setText("");
        box->setFocus();
        const QString typed = [&] {
            QTest::keyClicks(box, c.typed);
            return box->Text();
        }();
        QCoreApplication::processEvents();
        EXPECT_EQ(gNumberBoxRefusals, c.keyRefused ? QStringList{c.keyRefused} : QStringList());
        gNumberBoxRefusals.clear();
        int lost = 0;
        box->LostFocus = [&lost] { ++lost; };
        next->setFocus();
        QCoreApplication::processEvents();
        if (c.shown) {
            EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(gNumberBoxRefusals.isEmpty());
            EXPECT_EQ(lost, 1);
            continue;
        }
        EXPECT_EQ(box->Text(), typed);
        EXPECT_EQ(box->Value(), 0.0) << "no number is read from it";
        EXPECT_EQ(gNumberBoxRefusals, QStringList{"box 2 " + typed});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(lost, 0) << "the focus never left as far as the screen knows";
        EXPECT_FALSE(box->settleTyped()) << "an operation about to read the box is refused too";
        QCoreApplication::processEvents();
        EXPECT_EQ(gNumberBoxRefusals.size(), 2);
        box->LostFocus = nullptr;
    }
    controls::setRefusalHandler(nullptr);
}

// A key the box refuses as it is typed is told why once the key is over: a minus where the box
// takes no negatives, a letter. A beginning of a number passes without a word, and so does a
// decimal more than the box keeps: it stays, for leaving to refuse.
TEST_F(NumberBoxOnForm, AKeyTheBoxRefusesIsToldWhy)
{
    controls::setRefusalHandler(noteNumberBoxRefusal);
    box->setObjectName("box");
    box->setMaskDecimalPlaces(1);
    box->setMinValue(0);
    const struct {
        const char* typed;
        const char* kept;
        QStringList told;
    } cases[] = {{"-5", "5", {"box 3 -"}}, {"0.05", "0.05", {}}, {"24.", "24.", {}}, {"1,2", "1,2", {}},
                 {"5a", "5", {"box 6 5a"}}, {"00", "0", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gNumberBoxRefusals.clear();
        box->setText("");
        box->setFocus();
        QTest::keyClicks(box, c.typed);
        EXPECT_TRUE(gNumberBoxRefusals.isEmpty()) << "nothing told inside the key";
        QCoreApplication::processEvents();
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(gNumberBoxRefusals, c.told);
    }
    controls::setRefusalHandler(nullptr);
}

// A number the box does not take is refused with its reason as the box is left, the text kept as
// typed and the focus in the box; it is never brought to another number.
TEST_F(NumberBoxOnForm, LeavingWithANumberTheBoxDoesNotTakeIsRefusedWithItsReason)
{
    controls::setRefusalHandler(noteNumberBoxRefusal);
    box->setObjectName("box");
    const struct {
        int decimals;
        double min, max;
        int digits;
        const char* typed;
        const char* told; // "" where the number is taken
    } cases[] = {
        {1, 0, 100, 13, "0.001", "box 4 0.001"}, {2, -100, 9999.99, 13, "-300", "box 5 -300"},
        {0, 10, 1e15, 13, "5", "box 5 5"},      {0, -1e15, 1e15, 5, "123456", "box 5 123,456"},
        {2, 0, 9999.99, 13, "10000", "box 5 10,000"}, {1, 0, 100, 13, "99.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setMaskDecimalPlaces(c.decimals);
        box->setMinValue(c.min);
        box->setMaxValue(c.max);
        box->setMaxDigits(c.digits);
        box->setText("");
        box->setFocus();
        gNumberBoxRefusals.clear();
        QTest::keyClicks(box, c.typed);
        const QString typed = box->Text();
        gNumberBoxRefusals.clear(); // a minus refused at the key where no negatives are taken
        next->setFocus();
        QCoreApplication::processEvents();
        if (!*c.told) {
            EXPECT_TRUE(gNumberBoxRefusals.isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), next);
            continue;
        }
        EXPECT_EQ(gNumberBoxRefusals, QStringList{c.told});
        EXPECT_EQ(box->Text(), typed) << "kept as typed";
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    controls::setRefusalHandler(nullptr);
}

// The press of a button that took the focus from such a box does not act: the refusal comes and
// the focus goes back.
TEST_F(NumberBoxOnForm, AButtonPressedToLeaveARefusedNumberDoesNotAct)
{
    controls::setRefusalHandler(noteNumberBoxRefusal);
    auto* save = new btnButton(&window);
    window.layout()->addWidget(save);
    save->show();
    int clicks = 0;
    save->Click = [&clicks] { ++clicks; };
    box->setFocus();
    QTest::keyClicks(box, "20,5");
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(gNumberBoxRefusals.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);
    box->setText("20.5");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    controls::setRefusalHandler(nullptr);
    gNumberBoxRefusals.clear();
}

// Refused, the text stands selected in the box: what is typed next replaces it whole.
TEST_F(NumberBoxOnForm, ARefusedNumberIsSelectedForTypingOver)
{
    controls::setRefusalHandler(noteNumberBoxRefusal);
    box->setMaskDecimalPlaces(2);
    box->setFocus();
    QTest::keyClicks(box, "20,5");
    next->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(gNumberBoxRefusals.size(), 1);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "20,5");
    QTest::keyClicks(box, "20.5");
    EXPECT_EQ(box->Text(), "20.5");
    next->setFocus();
    EXPECT_EQ(box->Value(), 20.5);
    EXPECT_EQ(gNumberBoxRefusals.size(), 1);
    controls::setRefusalHandler(nullptr);
    gNumberBoxRefusals.clear();
}

TEST_F(NumberBoxOnForm, AValueTheProgramSetIsNotTouchedOnLeaving)
{
    box->setMaxValue(100);
    box->setText("250"); // a stored value beyond what the user may type
    next->setFocus();
    EXPECT_EQ(box->Text(), "250");
}

// A click into the box selects its value as Tab does: what is typed replaces it. A click in the
// box that has the focus places the cursor, and a drag selects what it covers.
TEST_F(NumberBoxOnForm, AClickIntoTheBoxSelectsItsValueAsTabDoes)
{
    box->setMaskDecimalPlaces(2);
    box->setMaskDecimalFixed(true);
    box->setValue(0);
    next->setFocus();
    ASSERT_EQ(box->Text(), "0.00");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "0.00");
    QTest::keyClicks(box, "25");
    next->setFocus();
    EXPECT_EQ(box->Text(), "25.00");

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_EQ(box->selectedText(), "25.00");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText()) << "the second click places the cursor";

    box->setValue(1234.5);
    next->setFocus();
    const QPoint start(box->width() - 4, box->height() / 2);
    QTest::mousePress(box, Qt::LeftButton, {}, start);
    EXPECT_EQ(box->selectedText(), "1,234.50");
    QMouseEvent drag(QEvent::MouseMove, QPointF(box->width() / 2, box->height() / 2),
                     box->mapToGlobal(QPointF(box->width() / 2, box->height() / 2)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    EXPECT_NE(box->selectedText(), "1,234.50") << "the drag selects from where it began";
}

// However the click's focus arrives, the value the box showed stands selected and the digits
// typed replace it: a window in front of the box's takes the click first to bring the box's window
// forward, and the focus then comes after the press, as the window's, not the mouse's; the focus
// the program put in the box selected nothing, and the clerk's first click is his coming in.
TEST_F(NumberBoxOnForm, AClickBringingTheFocusSelectsHoweverTheFocusArrives)
{
    enum class Before { FocusInNextBox, OtherWindowInFront, FocusPutInTheBox };
    struct Case {
        const char* what;
        Before before;
    };
    const Case cases[] = {
        {"the focus in the next box of the window", Before::FocusInNextBox},
        {"another window in front", Before::OtherWindowInFront},
        {"the focus put in the box by the program", Before::FocusPutInTheBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->setMaxDigits(10);
        box->setMinValue(0);
        box->setText("0");
        next->setFocus();
        QWidget other;
        if (c.before == Before::OtherWindowInFront) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        if (c.before == Before::FocusPutInTheBox) {
            box->setFocus(Qt::OtherFocusReason);
            ASSERT_FALSE(box->hasSelectedText());
        }
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        if (c.before == Before::OtherWindowInFront) {
            other.hide();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), "0");
        QTest::keyClicks(box, "1500");
        EXPECT_EQ(box->Value(), 1500);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        EXPECT_FALSE(box->hasSelectedText()) << "a click in what was typed places the cursor";
        next->setFocus();
        EXPECT_EQ(box->Value(), 1500);
    }
}

// Selected as the focus came (Tab) or as a refusal gave it back, the value is the clerk's to
// place the cursor in: the first click does not select it again.
TEST_F(NumberBoxOnForm, AClickInAValueAlreadySelectedPlacesTheCursor)
{
    box->setText("1500");
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    ASSERT_EQ(box->selectedText(), "1,500");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
}

} // namespace
