/*
 * Checks a group of small controls and the helpers that handle their position, colour, tag and
 * font. The tests make their widgets as locals, drive them through setters or QTest key events,
 * and read the result back. The click and focus test is the one that shows a window, a new one for
 * each case, because focus depends on it. The font test changes state that the whole application
 * shares, and so puts the font back.
 */
#include "controls/app_font.h"
#include "controls/colors.h"
#include "controls/labels.h"
#include "controls/boxes/mask_box.h"
#include "controls/progress_bar.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/qstring_print.h"

#include <QApplication>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

TEST(MaskedBox, TextKeepsLiteralsAndPromptsClipTextOnlyWhatWasTyped)
{
    MaskEdBox post;
    post.setMask("###-###");
    EXPECT_EQ(post.Text(), "___-___");
    EXPECT_EQ(post.ClipText(), "");
    // The "a" is refused without using up a place, so the 3 lands in the third one.
    QTest::keyClicks(&post, "12a3");
    EXPECT_EQ(post.Text(), "123-___");
    EXPECT_EQ(post.ClipText(), "123");
    // The text comes without the dash: the mask puts its literal in, giving "123-456", while
    // ClipText() leaves it out.
    post.setText("123456");
    EXPECT_EQ(post.Text(), "123-456");
    EXPECT_EQ(post.ClipText(), "123456");
}

TEST(MaskedBox, TextSetWithoutTheMaskIsFittedWhenItComesBack)
{
    MaskEdBox box;
    box.setMask("999");
    // With the mask gone, "42" is held as plain text. Setting "999" again fits it from the left
    // and fills the last place with a prompt, "42_".
    box.setMask("");
    box.setText("42");
    box.setMask("999");
    EXPECT_EQ(box.Text(), "42_");
    EXPECT_EQ(box.ClipText(), "42");
    box.setMask("");
    box.setText("");
    box.setMask("999");
    EXPECT_EQ(box.ClipText(), "");
}

TEST(MaskedBox, LiteralsThatAreMaskCharactersElsewhereStayLiterals)
{
    MaskEdBox box;
    // The mask is \A-&& once C++ has read the string: the backslash makes the A a literal, and the
    // two & places take a letter or a digit.
    box.setMask("\\A-&&");
    EXPECT_EQ(box.Text(), "A-__");
    QTest::keyClicks(&box, "x9");
    EXPECT_EQ(box.Text(), "A-x9");
    EXPECT_EQ(box.ClipText(), "x9");
}

// A clerk clicking into an empty masked box, anywhere in it, types from its first place: the
// first character is taken, not refused for want of room behind the mask. A box holding typed
// characters keeps the cursor where the click put it.
TEST(MaskedBox, AClickOrFocusIntoAnEmptyBoxTypesFromItsFirstPlace)
{
    struct Case {
        const char* what;
        const char* mask;
        const char* held; // set before the click
        Qt::FocusReason focus; // MouseFocusReason: a click at the box's right end
        // With "\A-&&" this is 2, as places 0 and 1 hold the literals "A" and "-". With the held
        // "12" it is 7, the end of the seven-character "12_-___".
        int cursor; // where the cursor stands then
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"post code clicked", "###-###", "", Qt::MouseFocusReason, 0, "12", "12_-___"},
        {"post code focused by the program", "###-###", "", Qt::OtherFocusReason, 0, "12", "12_-___"},
        {"day and month clicked", "##/##", "", Qt::MouseFocusReason, 0, "031", "03/1_"},
        {"three-digit code clicked", "999", "", Qt::MouseFocusReason, 0, "7", "7__"},
        {"a literal first, clicked", "\\A-&&", "", Qt::MouseFocusReason, 2, "x", "A-x_"},
        {"post code holding digits, clicked", "###-###", "12", Qt::MouseFocusReason, 7, "", "12_-___"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        // This box takes the focus first, so that the masked box really gains it afterwards;
        // setFocus() on a widget that already has the focus sends no event.
        auto* other = new cText(&window);
        auto* box = new MaskEdBox(&window);
        // The mask goes in before the text, so the held "12" is fitted into "12_-___" before the
        // click.
        box->setMask(QString::fromLatin1(c.mask));
        box->setText(QString::fromLatin1(c.held));
        box->setGeometry(10, 40, 160, 22);
        window.resize(200, 80);
        window.show();
        window.activateWindow();
        // hasFocus() is true only in the active window, so the window has to be active before the
        // focus moves.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        if (c.focus == Qt::MouseFocusReason)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        else
            box->setFocus(c.focus);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->cursorPosition(), c.cursor);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.shown));
    }
}

// The divisions come out whole: 1395 / 15 = 93, 330 / 15 = 22, 1320 / 15 = 88 and 300 / 15 = 20,
// so reading back gives the same twips. A width of -90 twips would be -6 pixels and reads back as
// 0.
TEST(Twips, ControlsArePlacedAtFifteenTwipsAPixel)
{
    QWidget parent;
    cText box(&parent);
    controls::setTwips(&box, 1395, 330, 1320, 300);
    EXPECT_EQ(box.geometry(), QRect(93, 22, 88, 20));
    EXPECT_EQ(controls::twipsLeft(&box), 1395);
    EXPECT_EQ(controls::twipsWidth(&box), 1320);
    controls::resizeTwips(&box, -90, 300); // a window made too small for its margins
    EXPECT_EQ(controls::twipsWidth(&box), 0);
}

// Red is in the lowest byte and blue in the third: 65535 is 0x00FFFF, so red and green are 255 and
// blue is 0. The yellow would come out as cyan if the byte order were swapped.
TEST(Colours, StoredColourNumbersConvertBothWays)
{
    EXPECT_EQ(controls::colorFromNumber(65535), RGB(255, 255, 0));
    EXPECT_EQ(controls::colorFromNumber(14737632), RGB(224, 224, 224));
    EXPECT_EQ(controls::colorNumber(RGB(255, 255, 255)), 16777215);
    EXPECT_EQ(controls::colorNumber(controls::kDisplayColor), 65535);
}

TEST(Colours, DisplayFieldStaysYellowWhileDisabled)
{
    cText name;
    controls::setBackColor(&name, controls::kDisplayColor);
    name.setEnabled(false);
    EXPECT_EQ(controls::BackColor(&name), controls::kDisplayColor);
    // Qt keeps separate palette colours for disabled widgets, so the colour has to be in that
    // group too or the field would change its look when disabled.
    EXPECT_EQ(name.palette().color(QPalette::Disabled, QPalette::Base), controls::kDisplayColor);

    lTitle title;
    EXPECT_EQ(controls::BackColor(&title), lTitle::kTint);
    // A plain child widget paints its palette background only with this flag on; the tint would
    // otherwise be set but not seen.
    EXPECT_TRUE(title.autoFillBackground());
    controls::setForeColor(&title, RGB(128, 128, 128));
    EXPECT_EQ(controls::ForeColor(&title), RGB(128, 128, 128));
}

TEST(Tags, AnyControlKeepsItsTag)
{
    Label label;
    EXPECT_EQ(controls::Tag(&label), "");
    controls::setTag(&label, "1");
    EXPECT_EQ(controls::Tag(&label), "1");
}

TEST(DefaultFont, HangulFamilyBecomesTheApplicationsFont)
{
    // The application font is shared by the tests that run later in this process, so it is kept
    // here and restored at the end.
    const QFont before = QApplication::font();
    controls::installDefaultFont(*qApp);
    EXPECT_EQ(QApplication::font().family(), controls::kKoreanFontFamily);
    EXPECT_EQ(QFont::substitute("Gulim").compare(controls::kKoreanFontFamily, Qt::CaseInsensitive), 0);
    EXPECT_TRUE(QFontMetrics(QApplication::font()).inFont(QChar(u'한')));
    QApplication::setFont(before);
}

TEST(Progress, ValueIsHeldWithinTheRange)
{
    ProgressBar bar;
    bar.setValue(42.5);
    EXPECT_DOUBLE_EQ(bar.Value(), 42.5);
    // The lower-case value() is a whole number on a finer scale: 42.5 in the range 0 to 100 gives
    // 425, and a bar at its minimum gives 0, even when that minimum is -10.
    EXPECT_EQ(bar.value(), 425);
    bar.setValue(130);
    EXPECT_DOUBLE_EQ(bar.Value(), 100);
    // Lowering the maximum pulls the value down with it, from 100 to 50, without another
    // setValue().
    bar.setMax(50);
    EXPECT_DOUBLE_EQ(bar.Value(), 50);
    bar.setMin(-10);
    bar.setValue(-20);
    EXPECT_DOUBLE_EQ(bar.Value(), -10);
    EXPECT_EQ(bar.value(), 0);
}

// Two typed characters count 2 and the first setText() makes it 3, one Change for the whole text.
// The same text again adds nothing, nor does a key typed into the locked box.
TEST(RichText, ChangeFiresForTypedAndSetTextOnly)
{
    RichTextBox note;
    int changes = 0;
    note.Change = [&changes] { ++changes; };
    QTest::keyClicks(&note, "ab");
    EXPECT_EQ(changes, 2);
    note.setText("line 1\nline 2");
    note.setText("line 1\nline 2");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(note.Text(), "line 1\nline 2");
    note.setLocked(true);
    QTest::keyClicks(&note, "x");
    EXPECT_EQ(changes, 3);
}

} // namespace
