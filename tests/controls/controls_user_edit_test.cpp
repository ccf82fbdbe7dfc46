// What counts as the user's edit of a control, and the refusal of characters no value can hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"

namespace {

// The handler is a plain function with no fixture to write to, so the refusals are gathered here;
// SetUp empties the list to keep one test's refusals out of the next.
QList<QString> gRefused;
void noteRefusal(QWidget* control, controls::Refusal what, const QString& typed, const QString&)
{
    // An entry reads as the control's object name and the kind, such as "box:control"; a refused
    // number also carries what was typed, as in "qty:number 12a".
    gRefused << control->objectName()
                    + (what == controls::Refusal::ControlChar ? ":control"
                       : what == controls::Refusal::Date      ? ":date"
                                                              : ":number " + typed);
}

class UserEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRefused.clear();
        controls::setRefusalHandler(noteRefusal);
    }
    void TearDown() override { controls::setRefusalHandler(nullptr); }
};

TEST_F(UserEdits, TypingPickingAndTickingCountButWhatTheProgramSetsDoesNot)
{
    cText box;
    RichTextBox remarks;
    ComboBox list;
    CheckBox tick;
    list.AddItem("A");
    list.AddItem("B");
    // Tracking starts before the program writes its values, so the checks that follow prove those
    // writes are told apart from the user's, not merely made too early to be noticed.
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &remarks, &list, &tick}) controls::trackUserEdits(w);

    box.setText("program");
    remarks.setText("program");
    list.setListIndex(1);
    tick.setValue(1);
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &remarks, &list, &tick})
        EXPECT_FALSE(controls::isUserEdited(w)) << w->metaObject()->className();

    QTest::keyClicks(&box, "x");
    QTest::keyClicks(&remarks, "x");
    list.activated(0); // what a choice in the drop-down signals
    tick.click(); // as a click on it does
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &remarks, &list, &tick})
        EXPECT_TRUE(controls::isUserEdited(w)) << w->metaObject()->className();

    // Clears the mark as a save would. The next key must set it again, so tracking may not stop
    // after the first edit.
    controls::setUserEdited(&remarks, false);
    QTest::keyClicks(&remarks, "y");
    EXPECT_TRUE(controls::isUserEdited(&remarks)) << "typing after a save counts again";
}

TEST_F(UserEdits, ControlCharactersArePassedOverOnlyWhenStorable)
{
    // Tab, carriage return and line feed count as storable. Otherwise the result is the position
    // of the offending character counted from 0: after "ab" the NUL is at 2, after "a" the escape
    // is at 1.
    EXPECT_EQ(controls::fnFindControlChar("line\tone\r\ntwo"), -1);
    EXPECT_EQ(controls::fnFindControlChar(QStringLiteral("ab") + QChar(u'\0')), 2);
    EXPECT_EQ(controls::fnFindControlChar(QStringLiteral("a") + QChar(0x1B)), 1);
    EXPECT_EQ(controls::fnFindControlChar(QStringLiteral("a") + QChar(0x7F)), 1);
}

TEST_F(UserEdits, APasteHoldingANulIsRefusedWithAMessage)
{
    // Ordinary text follows the NUL, so a paste that merely cut the text there would leave "ab"
    // behind and fail the checks below.
    const QString withNul = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd");
    QApplication::clipboard()->setText(withNul);

    cText box;
    box.setObjectName("box");
    box.setText("keep");
    // With everything selected an accepted paste would replace "keep"; finding it intact shows
    // that the refusal also leaves the selected text alone.
    box.selectAll();
    box.paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.Text(), "keep");

    RichTextBox remarks;
    remarks.setObjectName("remarks");
    remarks.paste();
    EXPECT_EQ(remarks.Text(), "");

    sSpread grid;
    grid.setObjectName("grid");
    grid.setMaxCols(2);
    grid.setMaxRows(1);
    // The paste key goes to the view of the cells and acts on the active cell, so that cell has to
    // be set first.
    grid.SetActiveCell(1, 1);
    QTest::keyClick(grid.cellView(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetText(1, 1), "");
    EXPECT_FALSE(grid.HasUnsavedEdits());

    // Exactly one message per control, in the order of the pastes; a control that reported twice
    // or stayed silent would change the list.
    EXPECT_EQ(gRefused, (QList<QString>{"box:control", "remarks:control", "grid:control"}));
}

TEST_F(UserEdits, AskingAboutLettersForgetsNoEditOfALetterlessGrid)
{
    sSpread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    grid.noteUserEdit();

    // The order of these two questions is the test: asking about letters first must not clear the
    // edit that the second question looks for.
    EXPECT_FALSE(grid.HasUnsavedEdits()) << "no row carries a letter";
    EXPECT_TRUE(grid.HasUserEdits()) << "the letter check took the typed rows for saved ones";

    // Column 0 holds the row-state letters, so this writes a letter to row 1 without any new user
    // edit.
    grid.SetText(0, 1, QStringLiteral("I"));
    EXPECT_FALSE(grid.HasUnsavedEdits()) << "a letter the program writes after the edits were gone counts only with a new edit";
    grid.markEditsSaved();
    EXPECT_FALSE(grid.HasUserEdits());
}

} // namespace
