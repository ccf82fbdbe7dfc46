// What the user typed is never lost without a question, and the keys work wherever the focus is:
// Tab and Enter from the machine form, a click on another machine or group, closing a screen and
// leaving the program with unsaved rows, a half-typed date, the function keys on screens just
// opened, Enter in a multi-line box.
#include "masters_fixture.h"

#include "../controls/grid_test_util.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/tree_view.h"
#include <QMdiSubWindow>
#include "masters/plant/KNTI0002.h"
#include "masters/plant/KNTI0003.h"
#include "masters/materials/KNTI0005.h"
#include "masters/plant/KNTI0201.h"
#include "masters/codes/common_code_screen.h"

namespace {

using namespace masterstest;
using platform::ID_NO;
using platform::ID_YES;

class UnsavedInputTest : public MastersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('10', '편직1과', 'Y')"));
        ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN, NOTE) VALUES "
                         "('0005', '12', '10', 'Y', '정상'), ('0123', '3', '10', 'Y', NULL)"));
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '04', '결재방법'), ('30', '23', '호기상태')"));
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                         "('30', '04', '001', '현금'), ('30', '23', '001', '가동')"));
        // The keys and the focus behave as on a desktop only in a shown, active window.
        gfrmMain->resize(1200, 800);
        gfrmMain->show();
        gfrmMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }

    // Press and release each go to the control that has the focus at that moment.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : gfrmMain;
        QTest::keyPress(target, k, mods);
        target = QApplication::focusWidget() ? QApplication::focusWidget() : gfrmMain;
        QTest::keyRelease(target, k, mods);
    }
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // A new machine typed into the form of KNTI0002, the focus left in the remarks box.
    KNTI0002* machineTyped()
    {
        auto* s = open<KNTI0002>("KNTI0002");
        s->SS_Click(1, 1); // the department's machines
        press(BTN_INSERT);
        typeInto(s->txtMach_Name, "77");
        typeInto(s->txtNote, "new one");
        return s;
    }
    // A textile group's name retyped "Z" on KNTI0005, the cell's editor still open.
    KNTI0005* groupNameBeingEdited()
    {
        EXPECT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX01', '싱글저지')"));
        auto* s = open<KNTI0005>("KNTI0005");
        gridtest::clickCell(*s->SS2, 2, 1);
        gridtest::key(*s->SS2, Qt::Key_F2);
        gridtest::type(*s->SS2, "Z");
        return s;
    }
};

TEST_F(UnsavedInputTest, TabOrEnterFromTheRemarksBoxKeepsTheTypedMachine)
{
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(k == Qt::Key_Tab ? "Tab" : "Enter");
        KNTI0002* s = machineTyped();
        key(k);
        EXPECT_FALSE(s->SS1->isAncestorOf(QApplication::focusWidget())) << "the list is not in the form's tab order";
        EXPECT_EQ(s->txtMach_Name->Text(), "77");
        EXPECT_EQ(s->txtNote->Text(), "new one");
        EXPECT_TRUE(s->txtMach_Code->isEnabled()) << "still a new machine, nothing read over it";
        // And round the form again: the list is never reached.
        for (int i = 0; i < 20; ++i) {
            key(Qt::Key_Tab);
            ASSERT_FALSE(s->SS1->isAncestorOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(s->txtMach_Name->Text(), "77");
        dialogs.answerMessage(ID_NO, "저장하지 않은");
        s->Unload();
    }
}

TEST_F(UnsavedInputTest, ClickingAnotherMachineAsksFirst)
{
    KNTI0002* s = machineTyped();
    dialogs.answerMessage(ID_CANCEL, "저장하시겠습니까?");
    s->SS1_Click(1, 1);
    EXPECT_EQ(s->txtMach_Name->Text(), "77") << "Cancel stays with the typed machine";
    EXPECT_TRUE(s->txtMach_Code->isEnabled());

    dialogs.answerMessage(ID_NO);
    s->SS1_Click(1, 1);
    EXPECT_EQ(s->txtMach_Code->Text(), "0123") << "No lets the click read the machine";
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "a machine read from the list is no edit";
    s->SS1_Click(1, 2);
    EXPECT_EQ(s->txtMach_Code->Text(), "0005") << "nothing typed: no question";
}

// A block typed into the form and a click on another warehouse: the form would be emptied for
// that warehouse's blocks. Cancel keeps the block and the listed warehouse, No lets the click go.
TEST_F(UnsavedInputTest, ClickingAnotherWarehouseAsksAboutTheTypedBlock)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y'), ('02', '원사2창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME, MAX_LIMIT) VALUES ('02', 'Z-01', '2창고 Z', 10)"));
    auto* s = open<KNTI0003>("KNTI0003");
    const int r01 = s->SS->SearchCol(1, 0, -1, "01", ss::SearchWhole);
    const int r02 = s->SS->SearchCol(1, 0, -1, "02", ss::SearchWhole);
    s->SS_Click(2, r01);
    typeInto(s->txtCG_Code, "01");
    key(Qt::Key_Tab);
    typeInto(s->txtBL_Code, "A-09");
    typeInto(s->txtBL_Name, "typed");
    ASSERT_TRUE(s->fnFormEdited());

    dialogs.answerMessage(ID_CANCEL, "저장하지 않은");
    s->SS_Click(2, r02);
    EXPECT_EQ(s->txtBL_Name->Text(), "typed") << "Cancel stays with the typed block";
    EXPECT_EQ(s->txtCG_Code->Text(), "01");
    EXPECT_EQ(s->SS->ActiveRow(), r01) << "the grid stays on the warehouse whose block is typed";

    dialogs.answerMessage(ID_NO);
    s->SS_Click(2, r02);
    EXPECT_EQ(s->txtBL_Code->Text(), "Z-01") << "No lets the click show the warehouse's first block";
    EXPECT_EQ(count("MK_BLOCK", "BL_CODE = 'A-09'"), 0);
    boxes();
    s->SS_Click(2, r01);
    EXPECT_TRUE(boxes().isEmpty()) << "a block read from the list is no edit: no question";
    EXPECT_EQ(s->SS1->GetText(3, 1), "") << "the first warehouse's empty list";
}

TEST_F(UnsavedInputTest, AnsweringYesSavesTheMachineBeforeTheClick)
{
    KNTI0002* s = machineTyped();
    typeInto(s->txtMach_Code, "0300");
    typeInto(s->txtFt_Code, "10");
    key(Qt::Key_Tab); // the department is looked up on leaving its box
    dialogs.answerMessage(ID_YES).answerMessage(ID_OK, "입력하시겠습니까");
    s->SS1_Click(1, 2);
    EXPECT_EQ(one("SELECT MACH_NAME + '|' + NOTE FROM MK_MACHINE WHERE MACH_CODE = '0300'"), "77|new one");
    EXPECT_EQ(s->txtMach_Code->Text(), "0005");
}

// A machine or block read from the list, typed into and deleted: what was typed went with the
// record, so the form empties for the next one without the unsaved-input question (its Yes would
// save the record just deleted).
TEST_F(UnsavedInputTest, ADeleteOverTypedInputEmptiesTheFormUnasked)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME, MAX_LIMIT) VALUES ('01', 'A-01', '1창고 A', 10)"));
    const struct {
        const char* screen;
        const char* table;
        cText* (*box)(CodeDetailFrame*); // a box of the form to type into
    } cases[] = {
        {"KNTI0002", "MK_MACHINE", [](CodeDetailFrame* f) { return static_cast<KNTI0002*>(f)->txtNote; }},
        {"KNTI0003", "MK_BLOCK", [](CodeDetailFrame* f) { return static_cast<KNTI0003*>(f)->txtBL_Name; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* s = open<CodeDetailFrame>(c.screen);
        const int before = count(c.table, "1 = 1");
        s->SS_Click(2, 1);
        s->SS1->setFocus(); // clicked: the focus is in the list
        s->SS1_Click(1, 1);
        ASSERT_FALSE(s->fnFormEdited());
        typeInto(c.box(s), "9");
        ASSERT_TRUE(s->fnFormEdited());
        boxes();
        dialogs.answerMessage(ID_OK, "삭제하시겠습니까");
        press(BTN_DELETE);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(count(c.table, "1 = 1"), before - 1);
        EXPECT_FALSE(s->fnFormEdited());
        s->Unload();
    }
}

TEST_F(UnsavedInputTest, AHalfTypedDateIsRefusedWhenLeftAndWhenSaved)
{
    struct Case {
        const char* typed;
        const char* kept; // "" when refused
    };
    const Case cases[] = {
        {"20241345", ""},          {"20241301", ""},           {"2024031", ""},
        {"20230229", ""},          {"20240229", "2024/02/29"}, {"20241231", "2024/12/31"},
    };
    KNTI0002* s = machineTyped();
    typeInto(s->txtMach_Code, "0300");
    typeInto(s->txtFt_Code, "10");
    key(Qt::Key_Tab);
    boxes();
    const QString dateBox = QStringLiteral("날자 오류|날자 입력이 잘못되었습니다.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s->txtBuy_Date->setText({});
        typeInto(s->txtBuy_Date, QString::fromLatin1(c.typed));
        const bool refused = QString::fromLatin1(c.kept).isEmpty();
        if (refused) {
            // F5 while the date is still in the box: refused before anything is written.
            key(Qt::Key_F5);
            EXPECT_EQ(boxes(), QStringList{dateBox});
            EXPECT_EQ(count("MK_MACHINE"), 2);
        }
        // Refused at the save, the box holds its date of before again: leaving it tells nothing more.
        s->txtNote->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->txtBuy_Date->Text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(boxes(), QStringList{});
        if (refused) {
            // Left without a save: it goes, with the message.
            typeInto(s->txtBuy_Date, QString::fromLatin1(c.typed));
            s->txtNote->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(s->txtBuy_Date->Text(), QString());
            EXPECT_EQ(boxes(), QStringList{dateBox});
        }
    }
    dialogs.answerMessage(ID_NO);
    s->Unload();
}

TEST_F(UnsavedInputTest, ClickingAnotherGroupWithUnsavedCodesAsksAndStayKeepsTheGroup)
{
    auto* s = open<CommonCodeScreen>("KNTI0101");
    ASSERT_TRUE(s->TrvBulru->SelectNode("B04"));
    s->TrvBulru_Click();
    gridtest::clickCell(*s->SS, 2, 1);
    gridtest::key(*s->SS, Qt::Key_F2); // edit the name in place
    gridtest::type(*s->SS, "X");
    gridtest::key(*s->SS, Qt::Key_Return);
    ASSERT_TRUE(s->fnHasUnsavedInput());

    dialogs.answerMessage(ID_CANCEL, "저장하지 않은");
    ASSERT_TRUE(s->TrvBulru->SelectNode("B23"));
    s->TrvBulru_Click();
    EXPECT_EQ(s->TrvBulru->SelectedKey(), "B04") << "the tree goes back to the group being edited";
    EXPECT_EQ(s->SS->GetText(0, 1), "U");

    dialogs.answerMessage(ID_NO);
    ASSERT_TRUE(s->TrvBulru->SelectNode("B23"));
    s->TrvBulru_Click();
    EXPECT_EQ(s->SS->GetText(2, 1), "가동");
    EXPECT_FALSE(s->fnHasUnsavedInput());
}

// A user with the query right alone who types over a code name and moves on (another group, the
// close, Alt+X) is offered only to let the typing go or to stay: the row stays as it was stored.
TEST_F(UnsavedInputTest, WithTheQueryRightAloneMovingOnOffersNoSave)
{
    auto* s = open<CommonCodeScreen>("KNTI0101", "0010");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->TrvBulru->SelectNode("B04"));
    s->TrvBulru_Click();
    gridtest::clickCell(*s->SS, 2, 1);
    gridtest::key(*s->SS, Qt::Key_F2);
    gridtest::type(*s->SS, "RIGHTSX");
    gridtest::key(*s->SS, Qt::Key_Return);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    const auto asked = [this] {
        EXPECT_FALSE(dialogs.shown().isEmpty());
        return dialogs.shown().isEmpty() ? 0 : dialogs.shown().back().flags & 0xF;
    };

    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않고 버리시겠습니까?");
    ASSERT_TRUE(s->TrvBulru->SelectNode("B23"));
    s->TrvBulru_Click();
    EXPECT_EQ(asked(), platform::MB_OKCANCEL) << "another group";
    EXPECT_EQ(s->TrvBulru->SelectedKey(), "B04");
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않고 버리시겠습니까?");
    press(BTN_EXIT);
    EXPECT_EQ(asked(), platform::MB_OKCANCEL) << "the close";
    dialogs.answerMessage(platform::ID_OK, "저장하지 않고 버리시겠습니까?");
    key(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(asked(), platform::MB_OKCANCEL) << "Alt+X";
    EXPECT_FALSE(s->isLoaded());
    EXPECT_EQ(one("SELECT CLASS_NAME FROM TCF011 WHERE BULRU_CODE = '04' AND CLASS_CODE = '001'"), "현금");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(UnsavedInputTest, ClosingWithUnsavedRowsAsksAndYesSavesThem)
{
    auto* s = open<CommonCodeScreen>("KNTI0101");
    ASSERT_TRUE(s->TrvBulru->SelectNode("B04"));
    s->TrvBulru_Click();
    gridtest::clickCell(*s->SS, 2, 1);
    gridtest::key(*s->SS, Qt::Key_F2);
    gridtest::type(*s->SS, "Y");
    gridtest::key(*s->SS, Qt::Key_Return);

    dialogs.answerMessage(ID_CANCEL, "저장하지 않은");
    press(BTN_EXIT);
    EXPECT_TRUE(s->isLoaded()) << "Cancel keeps the screen open";

    dialogs.answerMessage(ID_CANCEL, "저장하지 않은");
    gfrmMain->MnuEnd_Click();
    EXPECT_FALSE(gfrmMain->isEnded()) << "nor does the program end";

    dialogs.answerMessage(ID_YES).answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_EXIT);
    EXPECT_EQ(one("SELECT CLASS_NAME FROM TCF011 WHERE BULRU_CODE = '04' AND CLASS_CODE = '001'"), "Y") << "F2 edits the cell afresh";
    EXPECT_FALSE(s->isLoaded());
}

// The window's close box leaves the cell's editor open: what is typed there is asked about too.
TEST_F(UnsavedInputTest, TheCloseBoxAsksAboutACellBeingEdited)
{
    KNTI0005* s = groupNameBeingEdited();
    ASSERT_TRUE(s->SS2->EditMode());
    dialogs.answerMessage(ID_CANCEL, "저장하지 않은");
    s->subWindow()->close();
    EXPECT_TRUE(s->isLoaded()) << "Cancel keeps the screen open";
    EXPECT_EQ(s->SS2->GetText(2, 1), "Z");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(UnsavedInputTest, FunctionKeysWorkOnScreensJustOpened)
{
    // Nothing inside the screen has the focus yet: the keys still belong to it.
    auto* grids = open<KNTI0005>("KNTI0005");
    ASSERT_NE(grids, nullptr);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    QTest::keyClick(gfrmMain, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(fnScreenInstance("KNTI0005"), nullptr) << "Alt+X closed KNTI0005";

    auto* targets = open<KNTI0201>("KNTI0201");
    ASSERT_NE(targets, nullptr);
    QTest::keyClick(gfrmMain, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(fnScreenInstance("KNTI0201"), nullptr) << "Alt+X closed KNTI0201 before any click";
}

TEST_F(UnsavedInputTest, F5InAGridCellBeingEditedSavesWhatIsTyped)
{
    KNTI0005* s = groupNameBeingEdited();
    ASSERT_TRUE(s->SS2->EditMode());
    // The toolbar's Save asks for the groups, then goes down to the sub-structures.
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?").answerMessage(ID_CANCEL, "자료를 저장하시겠습니까?");
    gridtest::key(*s->SS2, Qt::Key_F5);
    EXPECT_EQ(one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"), "Z");
}

} // namespace
