// The screen contract driven on a tiny screen: loading, activation, toolbar and keys, closing,
// drill-down.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell_harness.h"
#include "app/shell_test_screen.h"
#include "app/printing/screen_modal.h"
#include "app/screen_registry.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/toolbar.h"
#include "db/db_session.h"
#include "number_refusal.h"
#include "platform/scripted_dialogs.h"

namespace {

class ScreenContractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellLog().clear();
        dialogs.setAnswerOkBoxes(true);
        ASSERT_TRUE(shell.grant("KNTI9901"));
        ASSERT_TRUE(shell.grant("KNTI9902"));
    }
    void TearDown() override
    {
        // A test that ended the program left its request to leave the event loop with the thread,
        // where it would end the next test's first modal loop at once; a loop of our own takes it.
        if (gfrmMain && gfrmMain->isEnded()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    QString panel(int i) const { return gfrmMain->StsBar->PanelText(i); }
    QList<int> enabledButtons() const
    {
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i) {
            EXPECT_EQ(gfrmMain->MyToolBar1->BtnEnabled(i), gbBtnEnabled[std::size_t(i)]) << "button and key of " << i;
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        }
        return on;
    }

    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell;
    ScopedTestScreen screen1{"KNTI9901", [](ShellTestScreen& s) { s.setCaption("원사 입고 등록"); }};
    ScopedTestScreen screen2{"KNTI9902", [](ShellTestScreen& s) { s.setCaption("원사 반품 등록"); }};
};

const QList<int> kAllButtons = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(ScreenContractTest, OpeningLoadsOnceAndActivationShowsTitleAndPanels)
{
    ShellTestScreen* s = screen1.open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shellLog(), QStringList({"KNTI9901:Form_Load", "KNTI9901:Form_Activate"}));
    EXPECT_EQ(giOpenFormCount, 1);
    EXPECT_EQ(gfrmMain->ActiveForm(), s);
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "원사 입고 등록");
    EXPECT_EQ(panel(1), "원사 입고 등록 화면 입니다!");
    EXPECT_EQ(panel(2), "베트남 해솔섬유");
    EXPECT_EQ(panel(3), gsUserName);
    EXPECT_EQ(panel(4), "KNTI9901");
    EXPECT_EQ(enabledButtons(), kAllButtons);

    shellLog().clear();
    EXPECT_EQ(screen1.open(), s) << "one instance per screen";
    EXPECT_TRUE(shellLog().isEmpty()) << "already in front: neither loaded nor activated again";
    EXPECT_EQ(giOpenFormCount, 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ScreenContractTest, ToolbarRunsTheOperationOfEachIndex)
{
    screen1.open();
    const QStringList operations = {"Data_Query",  "Data_Find",   "Data_Top",  "Data_Previous", "Data_Next",
                                    "Data_Bottom", "Data_Insert", "Data_Save", "Data_del",      "Data_Print"};
    for (int i = 0; i < operations.size(); ++i) {
        shellLog().clear();
        gfrmMain->MyToolBar1->button(i)->click();
        EXPECT_EQ(shellLog(), QStringList("KNTI9901:" + operations[i])) << "button " << i;
    }
    shellLog().clear();
    sbToolBar_Execute(11);
    sbToolBar_Execute(-1);
    EXPECT_TRUE(shellLog().isEmpty());
}

TEST_F(ScreenContractTest, KeysTypedIntoAControlRunOperations)
{
    ShellTestScreen* s = screen1.open();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* operation;
    } cases[] = {
        {Qt::Key_F2, Qt::NoModifier, "Data_Query"},
        {Qt::Key_F2, Qt::ShiftModifier, "Data_Find"},
        {Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier, "Data_Find"},
        {Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier, "Data_Query"},
        {Qt::Key_F11, Qt::ShiftModifier, "Data_Top"},
        {Qt::Key_F11, Qt::NoModifier, "Data_Previous"},
        {Qt::Key_F12, Qt::NoModifier, "Data_Next"},
        {Qt::Key_F12, Qt::ShiftModifier, "Data_Bottom"},
        {Qt::Key_F3, Qt::NoModifier, "Data_Insert"},
        {Qt::Key_F5, Qt::NoModifier, "Data_Save"},
        {Qt::Key_F4, Qt::NoModifier, "Data_del"},
        {Qt::Key_F10, Qt::NoModifier, "Data_Print"},
        {Qt::Key_P, Qt::ControlModifier, "Data_Print"},
        {Qt::Key_F10, Qt::ControlModifier, nullptr},
        {Qt::Key_F3, Qt::ShiftModifier, nullptr},
        {Qt::Key_F4, Qt::AltModifier, nullptr},
        {Qt::Key_F9, Qt::NoModifier, nullptr},
        {Qt::Key_F1, Qt::NoModifier, nullptr},
    };
    for (const auto& c : cases) {
        shellLog().clear();
        QTest::keyClick(s->first, c.key, c.modifiers);
        const QStringList expected = c.operation ? QStringList(QString("KNTI9901:") + c.operation) : QStringList();
        EXPECT_EQ(shellLog(), expected) << QKeySequence(int(c.key) | int(c.modifiers)).toString().toStdString();
    }
    EXPECT_EQ(giOpenFormCount, 1);
}

TEST_F(ScreenContractTest, AltXClosesButXIsJustALetter)
{
    ShellTestScreen* s = screen1.open();
    QTest::keyClick(s->first, Qt::Key_X);
    EXPECT_EQ(s->first->text(), "x");
    EXPECT_EQ(giOpenFormCount, 1);

    shellLog().clear();
    QTest::keyClick(s->first, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(shellLog(), QStringList({"KNTI9901:Data_Exit", "KNTI9901:Form_Unload", "KNTI9901:Data_Exit"}));
    EXPECT_EQ(screen1.instance(), nullptr);
    EXPECT_EQ(giOpenFormCount, 0);
    EXPECT_EQ(panel(4), "KNTMAIN");
    EXPECT_EQ(panel(1), "");
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "영업관리시스템");
    EXPECT_EQ(gfrmMain->SpnTitle->font().pointSize(), 16);
    EXPECT_EQ(enabledButtons(), QList<int>({10})) << "with no screen open only the exit remains";

    shellLog().clear();
    ASSERT_NE(screen1.open(), nullptr);
    EXPECT_EQ(shellLog().first(), "KNTI9901:Form_Load") << "opened again after closing: loaded afresh";
}

// The focus-outs a box was told of.
struct BoxFocusOuts : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) ++count;
        return false;
    }
};

// Closing takes the focus from the box that held it; the box's leave handler (a look-up of a name
// typed and not yet confirmed) would run on the closed screen's sessions.
TEST_F(ScreenContractTest, ClosingRunsNoLeaveHandlerOfTheFocusedBox)
{
    ShellTestScreen* s = screen1.open();
    s->window()->activateWindow();
    QApplication::setActiveWindow(s->window());
    s->first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s->first->hasFocus());
    BoxFocusOuts leaves;
    s->first->installEventFilter(&leaves);
    QTest::keyClick(s->first, Qt::Key_Q);
    QTest::keyClick(s->first, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(screen1.instance(), nullptr);
    EXPECT_EQ(leaves.count, 0) << "the box is told nothing of the focus it lost to the close";
}

// A click beside the boxes, on a caption, a panel or the screen's empty background, leaves the
// focus in the box that held it: the box is told nothing (its leave handler, a look-up of an empty
// code, would run for a click beside it).
TEST_F(ScreenContractTest, AClickBesideTheBoxesLeavesTheFocusInTheBox)
{
    ShellTestScreen* s = screen1.open();
    auto* caption = new QLabel(QStringLiteral("거래처코드"), s);
    auto* panel = new QFrame(s);
    panel->setMinimumHeight(30);
    s->layout()->addWidget(caption);
    s->layout()->addWidget(panel);
    gfrmMain->resize(1000, 700);
    gfrmMain->show();
    gfrmMain->activateWindow();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    BoxFocusOuts leaves;
    s->first->installEventFilter(&leaves);
    const struct {
        const char* what;
        QWidget* clicked;
    } cases[] = {{"a caption", caption}, {"a panel", panel}, {"the background", s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->first->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(s->first->hasFocus());
        leaves.count = 0;
        const QPoint at = c.clicked == s ? QPoint(s->width() - 2, s->height() - 2) : QPoint(3, 3);
        if (c.clicked == s) {
            ASSERT_EQ(s->childAt(at), nullptr) << "the corner is background";
        }
        QTest::mouseClick(c.clicked, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_TRUE(s->first->hasFocus());
        EXPECT_EQ(leaves.count, 0);
    }
}

TEST_F(ScreenContractTest, EnterMovesToTheNextControl)
{
    ShellTestScreen* s = screen1.open();
    s->first->setFocus();
    QTest::keyClick(s->first, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->second);
    EXPECT_TRUE(shellLog().filter("Data_").isEmpty());
}

// Enter in a box whose own KeyDown disables it (a record query locks the key box it ran from):
// the focus has gone on to the next control by then, and goes no further, whether the box is the
// first of the screen or one further down.
TEST_F(ScreenContractTest, EnterInABoxItsQueryDisablesMovesOnOnce)
{
    ShellTestScreen* s = screen1.open();
    cText* boxes[3];
    for (cText*& b : boxes) {
        b = new cText(s);
        s->layout()->addWidget(b);
    }
    const struct {
        QWidget* from;
        QWidget* next;
        bool disables;
    } cases[] = {{boxes[0], boxes[1], true}, {boxes[1], boxes[2], true}, {boxes[0], boxes[1], false}};
    for (const auto& c : cases) {
        for (cText* b : boxes) b->setEnabled(true);
        auto* box = static_cast<cText*>(c.from);
        const bool disables = c.disables;
        box->KeyDown = [box, disables](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn && disables) box->setEnabled(false);
        };
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(s->focusWidget(), c.next) << (c.from == boxes[0] ? "first" : "second") << (disables ? " disabled" : "");
        box->KeyDown = nullptr;
    }
}

// A key the control's own KeyDown swallows reaches the screen's key press no more than the
// control: an Enter whose lookup kept the focus in its box (a name emptied for want of a match)
// does not move on; one the box lets through does. The grid's KeyDown swallows the same way.
TEST_F(ScreenContractTest, AKeyTheControlsKeyDownSwallowsNeverReachesTheScreensKeyPress)
{
    ShellTestScreen* s = screen1.open();
    QStringList pressed;
    s->keyPress = [&pressed](int& KeyAscii) { pressed << QString::number(KeyAscii); };
    auto* box = new cText(s);
    s->layout()->addWidget(box);
    auto* grid = new Spread(s);
    s->layout()->addWidget(grid);
    grid->setMaxCols(2);
    grid->setMaxRows(2);
    bool swallow = true;
    const controls::KeyHandler keyDown = [&swallow](int& KeyCode, int) {
        if (swallow) KeyCode = 0;
    };
    box->KeyDown = keyDown;
    grid->KeyDown = keyDown;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->Text(), "");
    grid->setFocus();
    ASSERT_TRUE(grid->isAncestorOf(s->focusWidget()) || s->focusWidget() == grid);
    QTest::keyClick(s->focusWidget(), Qt::Key_B);
    EXPECT_EQ(pressed, QStringList{}) << "the screen saw no swallowed key";

    swallow = false;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(pressed, (QStringList{"97", "13"}));
    EXPECT_NE(s->focusWidget(), box) << "Enter let through moves on";
}

TEST_F(ScreenContractTest, EnterInAMultiLineBoxMovesOnInsteadOfBreakingTheLine)
{
    ShellTestScreen* s = screen1.open();
    auto* remarks = new RichTextBox(s);
    remarks->setFocus();
    QTest::keyClicks(remarks, "abc");
    QTest::keyClick(remarks, Qt::Key_Return);
    EXPECT_EQ(remarks->Text(), "abc") << "the screen took the Enter before the box";
    EXPECT_NE(s->focusWidget(), remarks);
}

TEST_F(ScreenContractTest, AKeyTheScreenSwallowsNeverReachesTheControl)
{
    ShellTestScreen* s = screen1.open();
    s->keyPress = [](int& KeyAscii) {
        if (KeyAscii == 'x') KeyAscii = 0;
    };
    auto* box = new cText(s);
    box->setFocus();
    QTest::keyClicks(box, "axb");
    EXPECT_EQ(box->Text(), "ab");
    s->first->setFocus();
    QTest::keyClicks(s->first, "axb");
    EXPECT_EQ(s->first->text(), "ab") << "a plain box too";
}

TEST_F(ScreenContractTest, TabGoesRoundTheScreensOwnControls)
{
    ShellTestScreen* s = screen1.open();
    s->second->setFocus();
    QTest::keyClick(s->second, Qt::Key_Tab);
    EXPECT_EQ(s->focusWidget(), s->first) << "from the last control back to the first";
    QTest::keyClick(s->first, Qt::Key_Backtab);
    EXPECT_EQ(s->focusWidget(), s->second);
}

// A screen opened with its first box disabled takes the focus into its first enabled box: a
// focus left in the screen before would bring that one back to the front as a dialog closes.
TEST_F(ScreenContractTest, AScreenOpenedTakesTheFocusPastADisabledFirstBox)
{
    ASSERT_TRUE(shell.grant("KNTI9903"));
    ScopedTestScreen third{"KNTI9903", [](ShellTestScreen& s) { s.first->setEnabled(false); }};
    ShellTestScreen* one = screen1.open();
    one->second->setFocus();
    ShellTestScreen* two = third.open();
    EXPECT_EQ(two->focusWidget(), two->second);
    EXPECT_EQ(gfrmMain->ActiveForm(), two);
}

TEST_F(ScreenContractTest, UnsavedInputIsAskedAboutBeforeClosing)
{
    ShellTestScreen* s = screen1.open();
    auto* box = new cText(s);
    s->watchInput(box);
    box->setText("from the program");
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "what the program sets is no edit";
    QTest::keyClicks(box, "typed");
    EXPECT_TRUE(s->fnHasUnsavedInput());

    dialogs.answerMessage(platform::ID_CANCEL, "저장하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_TRUE(s->isLoaded()) << "Cancel stays";
    EXPECT_FALSE(shellLog().contains("KNTI9901:Form_Unload"));

    dialogs.answerMessage(platform::ID_YES);
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_TRUE(s->isLoaded()) << "Yes ran the save, which left the input unsaved: the screen stays";
    EXPECT_TRUE(shellLog().contains("KNTI9901:Data_Save"));

    dialogs.answerMessage(platform::ID_NO);
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_TRUE(shellLog().contains("KNTI9901:Form_Unload")) << "No closes without saving";
}

// On a screen that cannot save there the question offers no Yes that would save nothing: only to
// let the input go (OK) or to stay (Cancel).
TEST_F(ScreenContractTest, AScreenThatCannotSaveOffersOnlyToDropOrStay)
{
    ShellTestScreen* s = screen1.open();
    s->setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    auto* box = new cText(s);
    s->watchInput(box);
    QTest::keyClicks(box, "typed");
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않고 버리시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().back().flags & 0xF, platform::MB_OKCANCEL);
    EXPECT_TRUE(s->isLoaded()) << "Cancel stays";
    dialogs.answerMessage(platform::ID_OK);
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_TRUE(shellLog().contains("KNTI9901:Form_Unload")) << "OK closes";
    EXPECT_FALSE(shellLog().contains("KNTI9901:Data_Save"));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The question about unsaved input, whole, in each work language: with a save offered, and on a
// screen that cannot save there. The buttons are named by the captions they carry.
TEST_F(ScreenContractTest, TheUnsavedQuestionSpeaksTheWorkLanguage)
{
    const struct {
        bool canSave;
        const char* language;
        const char* title;
        const char* text; // %1.. the buttons' captions
    } cases[] = {
        {true, "", "입력 내용 확인", "저장하지 않은 입력 내용이 있습니다.\n저장하시겠습니까?\n\n%1: 저장  /  %2: 저장하지 않고 버림  /  %3: 화면으로 돌아감"},
        {true, "1", "Dữ liệu chưa lưu", "Có dữ liệu đã nhập nhưng chưa lưu.\nBạn có muốn lưu không?\n\n%1: lưu  /  %2: bỏ, không lưu  /  %3: ở lại màn hình"},
        {false, "", "입력 내용 확인", "저장하지 않은 입력 내용이 있습니다.\n저장하지 않고 버리시겠습니까?\n\n%1: 저장하지 않고 버림  /  %2: 화면으로 돌아감"},
        {false, "1", "Dữ liệu chưa lưu", "Có dữ liệu đã nhập nhưng chưa lưu.\nBạn có muốn bỏ dữ liệu này không?\n\n%1: bỏ, không lưu  /  %2: ở lại màn hình"},
    };
    ShellTestScreen* s = screen1.open();
    auto* box = new cText(s);
    s->watchInput(box);
    QTest::keyClicks(box, "typed");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.canSave ? "can save" : "cannot save") + (*c.language ? " (Vietnamese)" : " (Korean)"));
        numbertest::WorkLanguage work(c.language);
        if (c.canSave) s->setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
        else s->setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
        const auto caption = [](long id) { return platform::msgBoxButtonCaption(id); };
        QString text = QString::fromUtf8(c.text);
        text = c.canSave ? text.arg(caption(platform::ID_YES), caption(platform::ID_NO), caption(platform::ID_CANCEL))
                         : text.arg(caption(platform::ID_OK), caption(platform::ID_CANCEL));
        dialogs.answerMessage(platform::ID_CANCEL);
        EXPECT_FALSE(s->fnConfirmUnsaved()) << "Cancel stays";
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs.shown().back().text, s->Caption().isEmpty() ? text : "[" + s->Caption() + "]\n" + text);
    }
}

TEST_F(ScreenContractTest, ButtonsNotOfferedAreOffTogetherWithTheirKeys)
{
    ScopedTestScreen query("KNTQ9901", [](ShellTestScreen& s) { s.setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT}); });
    ASSERT_TRUE(shell.grant("KNTQ9901"));
    ShellTestScreen* s = query.open();
    EXPECT_EQ(enabledButtons(), QList<int>({0, 6, 10}));
    shellLog().clear();
    QTest::keyClick(s->first, Qt::Key_F5);
    QTest::keyClick(s->first, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(shellLog().isEmpty()) << "Shift+F2 with Find off does not fall back to Query";
    QTest::keyClick(s->first, Qt::Key_F3);
    EXPECT_EQ(shellLog(), QStringList("KNTQ9901:Data_Insert"));
}

// F4 in a list box: the delete alone where the screen deletes, the list left shut (an open list
// would take the function keys pressed after the delete's box); the list's own F4 elsewhere.
TEST_F(ScreenContractTest, TheDeleteKeyInAListBoxDeletesWithoutOpeningTheList)
{
    ScopedTestScreen noDelete("KNTQ9901", [](ShellTestScreen& s) { s.setOfferedButtons({BTN_QUERY, BTN_EXIT}); });
    ASSERT_TRUE(shell.grant("KNTQ9901"));
    const struct {
        ScopedTestScreen* screen;
        QStringList log;
        bool listOpen;
    } cases[] = {
        {&screen1, {"KNTI9901:Data_del"}, false},
        {&noDelete, {}, true},
    };
    for (const auto& c : cases) {
        ShellTestScreen* s = c.screen->open();
        auto* list = new ComboBox(s);
        list->AddItem("일반사");
        list->AddItem("염색사");
        list->show();
        list->setFocus();
        shellLog().clear();
        QTest::keyClick(list, Qt::Key_F4);
        EXPECT_EQ(shellLog(), c.log) << s->objectName().toStdString();
        EXPECT_EQ(list->view()->isVisible(), c.listOpen) << s->objectName().toStdString();
        list->hidePopup();
    }
}

TEST_F(ScreenContractTest, AFunctionKeyInAnOpenListRunsTheScreensOperation)
{
    // The list a clerk dropped open is part of its box: the screen sees its keys first, as it
    // sees the box's. A key that runs an operation closes the list and runs it; the list's own
    // keys (moving in it, choosing) stay the list's.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList log;
        bool listOpen;
    } cases[] = {
        {Qt::Key_F2, Qt::NoModifier, {"KNTI9901:Data_Query"}, false},
        {Qt::Key_F12, Qt::NoModifier, {"KNTI9901:Data_Next"}, false},
        {Qt::Key_F12, Qt::ShiftModifier, {"KNTI9901:Data_Bottom"}, false},
        {Qt::Key_Down, Qt::NoModifier, {}, true},
        {Qt::Key_F9, Qt::NoModifier, {}, true},
    };
    ShellTestScreen* s = screen1.open();
    auto* list = new ComboBox(s);
    list->AddItem("일반사");
    list->AddItem("염색사");
    list->show();
    for (const auto& c : cases) {
        list->setFocus();
        list->showPopup();
        QApplication::processEvents();
        ASSERT_TRUE(list->view()->isVisible());
        shellLog().clear();
        QTest::keyClick(list->view(), c.key, c.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(shellLog(), c.log) << QTest::toString(c.key);
        EXPECT_EQ(list->view()->isVisible(), c.listOpen) << QTest::toString(c.key);
        list->hidePopup();
    }
}

TEST_F(ScreenContractTest, SwitchingScreensActivatesAndClosingTheFrontOneActivatesTheOther)
{
    ShellTestScreen* one = screen1.open();
    ShellTestScreen* two = screen2.open();
    EXPECT_EQ(giOpenFormCount, 2);
    EXPECT_EQ(panel(4), "KNTI9902");
    shellLog().clear();
    one->SetFocus();
    EXPECT_EQ(shellLog(), QStringList("KNTI9901:Form_Activate"));
    EXPECT_EQ(panel(4), "KNTI9901");

    shellLog().clear();
    gfrmMain->MyToolBar1->button(BTN_EXIT)->click();
    EXPECT_EQ(giOpenFormCount, 1);
    EXPECT_EQ(screen1.instance(), nullptr);
    EXPECT_TRUE(shellLog().contains("KNTI9902:Form_Activate"));
    EXPECT_EQ(gfrmMain->ActiveForm(), two);
    EXPECT_EQ(panel(4), "KNTI9902");
    EXPECT_EQ(enabledButtons(), kAllButtons);
}

TEST_F(ScreenContractTest, DrillDownQueriesOnlyForAnAcceptedOpener)
{
    ScopedTestScreen target("KNTI9903", [](ShellTestScreen& s) { s.setDrillDownOpeners({"KNTQ0111"}); });
    ASSERT_TRUE(shell.grant("KNTI9903"));
    target.open();
    screen1.open();

    ShellTestScreen* t = target.load();
    t->Tag = "KNTQ0112";
    shellLog().clear();
    t->SetFocus();
    EXPECT_EQ(shellLog(), QStringList("KNTI9903:Form_Activate"));
    EXPECT_EQ(t->Tag, "KNTQ0112");

    screen1.open();
    t->Tag = "KNTQ0111";
    shellLog().clear();
    t->SetFocus();
    EXPECT_EQ(shellLog(), QStringList({"KNTI9903:Form_Activate", "KNTI9903:Data_Query"}));
    EXPECT_EQ(t->Tag, "");
}

// A user with no right to a screen sees none of its data: the refusal comes before the screen
// loads (and reads), and no window is shown behind it; a print screen shown modally likewise.
TEST_F(ScreenContractTest, RefusedRightsKeepTheScreenFromLoading)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        shellLog().clear();
        const int seen = dialogs.shown().size();
        ScopedTestScreen unknown("KNTI9909", [mode](ShellTestScreen& s) { s.setAuthMode(mode); });
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI9909'"));
        if (mode == 1) { ASSERT_TRUE(shell.grant("KNTI9909", "1110")); }
        const int windows = gfrmMain->mdiArea->subWindowList().size();
        if (mode == 0)
            EXPECT_EQ(unknown.open(), nullptr);
        else
            EXPECT_EQ(fnScreenShowModal("KNTI9909"), int(QDialog::Rejected));
        ASSERT_EQ(dialogs.shown().size(), seen + 1);
        EXPECT_EQ(dialogs.shown()[seen].kind, platform::DialogKind::MessageBox) << "no window before the refusal";
        EXPECT_EQ(dialogs.shown()[seen].title, "사용권한");
        EXPECT_EQ(dialogs.shown()[seen].text, QString::fromUtf8(kRefusalText));
        EXPECT_FALSE(shellLog().contains("KNTI9909:Form_Load")) << "nothing was read";
        EXPECT_EQ(gfrmMain->mdiArea->subWindowList().size(), windows);
        EXPECT_EQ(unknown.instance(), nullptr);
        EXPECT_EQ(giOpenFormCount, 0);
        EXPECT_EQ(panel(4), "KNTMAIN");
    }
}

// A screen open when its rights are taken away is refused at its next check, which leaves on no
// button of a right not held: a reset that runs the check again keeps the screen, with only Exit.
TEST_F(ScreenContractTest, ARefusalAtTheResetLeavesOnlyExit)
{
    ShellTestScreen* s = screen1.open();
    ASSERT_EQ(enabledButtons(), kAllButtons);
    ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI9901'"));
    EXPECT_TRUE(s->fnForm_CheckAuth()) << "refused";
    EXPECT_EQ(enabledButtons(), QList<int>({10}));
}

// Every way to a save, delete or print passes the user's right for the screen, whatever the
// toolbar shows: a toolbar left on (rights changed while the screen is open) and each key.
// Without the right: the refusal box and nothing run; with it: the work runs.
TEST_F(ScreenContractTest, EverySaveDeleteAndPrintAsksTheRight)
{
    const struct {
        const char* rights;
        QStringList ran; // of Data_Save, Data_del, Data_Print
    } cases[] = {
        {"0010", {}},
        {"1010", {"Data_Save"}},
        {"0110", {"Data_del"}},
        {"0011", {"Data_Print"}},
        {"1111", {"Data_Save", "Data_del", "Data_Print"}},
    };
    const QStringList work = {"Data_Save", "Data_del", "Data_Print"};
    const auto ranOf = [&work] {
        QStringList ran;
        for (const QString& line : shellLog())
            if (work.contains(line.section(':', 1))) ran << line.section(':', 1);
        return ran;
    };
    const auto refusals = [this] {
        int n = 0;
        for (const auto& d : dialogs.shown()) n += d.title == "사용권한";
        return n;
    };
    ShellTestScreen* s = screen1.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI9901'"));
        ASSERT_TRUE(shell.grant("KNTI9901", c.rights));
        // the toolbar as it stood before the rights changed
        sbToolBar_EnableAll();
        for (const int button : {BTN_SAVE, BTN_DELETE, BTN_PRINT}) {
            shellLog().clear();
            const int before = refusals();
            gfrmMain->MyToolBar1->button(button)->click();
            const QStringList ran = ranOf();
            EXPECT_EQ(refusals() - before, ran.isEmpty() ? 1 : 0) << "button " << button;
            EXPECT_EQ(ran.isEmpty(), !c.ran.contains(work[button - BTN_SAVE])) << "button " << button;
        }
        const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_F5, "Data_Save"}, {Qt::Key_F4, "Data_del"}, {Qt::Key_F10, "Data_Print"}};
        for (const auto& [key, operation] : keys) {
            shellLog().clear();
            QTest::keyClick(s->first, key);
            EXPECT_EQ(ranOf(), c.ran.contains(operation) ? QStringList(operation) : QStringList())
                << QKeySequence(key).toString().toStdString();
        }
    }
}

// The question about unsaved input offers the save only to a user who holds the save right,
// also on a screen that answers that it saves on its own; the other user may let the input go
// or stay, and nothing is saved.
TEST_F(ScreenContractTest, TheUnsavedQuestionOffersTheSaveOnlyWithTheSaveRight)
{
    const struct {
        const char* rights;
        bool ownSaves;
        bool offered;
    } cases[] = {
        {"0010", false, false}, {"0010", true, false}, {"0111", true, false}, {"", true, false},
        {"1010", false, true},  {"1010", true, true},
    };
    ShellTestScreen* s = screen1.open();
    auto* box = new cText(s);
    s->watchInput(box);
    QTest::keyClicks(box, "typed");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + (c.ownSaves ? " own saves" : ""));
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI9901'"));
        if (*c.rights) { ASSERT_TRUE(shell.grant("KNTI9901", c.rights)); }
        s->savesOnItsOwn = c.ownSaves;
        shellLog().clear();
        // Yes where a save is offered; the question without it has no Yes to give
        dialogs.answerMessage(c.offered ? platform::ID_YES : platform::ID_CANCEL, "입력 내용");
        EXPECT_FALSE(s->fnConfirmUnsaved()) << "Yes saved nothing; Cancel stays";
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().back().flags & 0xF, c.offered ? platform::MB_YESNOCANCEL : platform::MB_OKCANCEL);
        EXPECT_EQ(shellLog().contains("KNTI9901:Data_Save"), c.offered);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(ScreenContractTest, UnloadCanBeCancelledByTheScreen)
{
    ShellTestScreen* s = screen1.open();
    s->cancelUnload = true;
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_EQ(screen1.instance(), s);
    EXPECT_EQ(giOpenFormCount, 1);
    s->cancelUnload = false;
    s->Unload();
    EXPECT_EQ(screen1.instance(), nullptr);
    EXPECT_EQ(giOpenFormCount, 0);
}

// Alt+X is the close, never a letter: a close the screen refused leaves the box that had the
// focus as it was, whatever kind of box it is.
TEST_F(ScreenContractTest, AnAltXThatDidNotCloseTypesNothing)
{
    ShellTestScreen* s = screen1.open();
    s->cancelUnload = true;
    auto* inHouse = new cText(s);
    auto* multiLine = new RichTextBox(s);
    const struct {
        QWidget* box;
        std::function<QString()> text;
    } cases[] = {{s->first, [&] { return s->first->text(); }},
                 {inHouse, [&] { return inHouse->Text(); }},
                 {multiLine, [&] { return multiLine->Text(); }}};
    for (const auto& c : cases) {
        c.box->setFocus();
        QTest::keyClicks(c.box, "kim");
        QTest::keyClick(c.box, Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(screen1.instance(), s);
        EXPECT_EQ(c.text(), "kim") << c.box->metaObject()->className();
    }
    s->cancelUnload = false;
}

TEST_F(ScreenContractTest, AFailingOperationShowsTheErrorBoxAndTheShellGoesOn)
{
    ShellTestScreen* s = screen1.open();
    s->failQuery = true;
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, gsMsgTitle());
    EXPECT_EQ(dialogs.shown()[0].text, "query failed");
    EXPECT_EQ(dialogs.shown()[0].flags & platform::MB_ICON_MASK, platform::MB_EXCLAMATION);
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(shellLog().last(), "KNTI9901:Data_Save");
}

TEST_F(ScreenContractTest, AnyEnabledButtonWithNoScreenOpenEndsTheProgram)
{
    EXPECT_EQ(enabledButtons(), QList<int>({10}));
    gfrmMain->MyToolBar1->button(BTN_EXIT)->click();
    EXPECT_TRUE(gfrmMain->isEnded());
}

TEST_F(ScreenContractTest, NewSessionRunsOnTheSharedConnection)
{
    ShellTestScreen* s = screen1.open();
    ASSERT_TRUE(shell.exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('U1', N'홍길동')"));
    db::DbSession* rs = s->NewSession();
    ASSERT_TRUE(rs->OpenResult("SELECT EMP_KNAME FROM TCFUSER WHERE EMP_CODE = 'U1'"));
    EXPECT_EQ(rs->GData(0), "홍길동");
}

} // namespace
