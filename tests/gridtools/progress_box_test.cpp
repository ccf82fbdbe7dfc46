// The shared wait, message and confirmation box.
#include <QApplication>
#include <QTest>

#include "controls/twips.h"
#include "controls/grid_test_util.h"
#include "grid_test_support.h"

namespace {

// A wait box stays up after fnProgressBox has returned, so the tests find it among the
// application's top-level widgets. Only a visible box counts: one that is closed but not yet
// destroyed is passed over, and nullptr means that none is showing.
FrmMsgScr* openWaitBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<FrmMsgScr*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TEST(ProgressBox, ButtonBoxesAnswerTheirButton)
{
    struct Case {
        long style;
        long press;
        QList<int> buttons;
    };
    // Each answer is its button's index plus one: buttons 2 and 3 of a yes/no box answer 3 and 4.
    // A press of 0 chooses no button, and the call must then give 0 in every style.
    const Case cases[] = {{kBoxOk, 1, {0}},       {kBoxOk, 0, {0}},       {kBoxCloseButton, 2, {1}},
                          {kBoxYesNo, 3, {2, 3}}, {kBoxYesNo, 4, {2, 3}}, {kBoxYesNo, 0, {2, 3}}};
    for (const Case& c : cases) {
        platform::ScopedScriptedDialogs dialogs;
        std::vector<BoxSeen> seen;
        // The answer is scripted before the call, because a box with buttons gives its result only
        // once it has been answered.
        answerBox(dialogs, c.press, &seen);
        const long result = fnProgressBox(kBoxOpen, c.style, kBoxQuestion, "제목", "첫째 줄\r\n둘째 줄", 0, 0, 0);
        EXPECT_EQ(result, c.press) << c.style;
        EXPECT_EQ(giMsgResult, c.press);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].buttons, c.buttons) << c.style;
        EXPECT_EQ(seen[0].title, "제목");
        EXPECT_EQ(seen[0].lines, (QStringList{"첫째 줄", "둘째 줄"}));
        EXPECT_EQ(seen[0].hint, "버튼을 선택하십시오.");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST(ProgressBox, BadArgumentsFailOrDoNothing)
{
    // No answer is scripted here, so a box opened by mistake would show up in dialogs.shown()
    // below.
    platform::ScopedScriptedDialogs dialogs;
    // Kinds run from 0 to 4; a value just outside either end gives -1. An unknown action, the 3
    // further down, gives 0 instead.
    EXPECT_EQ(fnProgressBox(kBoxOpen, kBoxOk, 5, "t", "x"), -1);
    EXPECT_EQ(fnProgressBox(kBoxOpen, kBoxOk, -1, "t", "x"), -1);
    EXPECT_EQ(fnProgressBox(3, kBoxOk, 1, "t", "x"), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ProgressBox, DefaultButtonTakesEnter)
{
    struct Case {
        long focus;
        int defaultButton;
        long answer;
    };
    // The focus counts from 1 among the buttons the style shows, not over all four: in a yes/no
    // box focus 2 makes button 3 the default, and Enter then answers No.
    for (const Case& c : {Case{2, 3, kAnswerNo}, {1, 2, kAnswerYes}}) {
        platform::ScopedScriptedDialogs dialogs;
        // Stays -1 if no button is the default, which matches neither case.
        int defaultButton = -1;
        dialogs.answerWindow([&](QDialog& d) {
            auto& box = static_cast<FrmMsgScr&>(d);
            for (int i = 0; i < 4; ++i)
                if (box.cmdCLOSE[std::size_t(i)]->isDefault())
                    defaultButton = i;
            // The key goes to the dialog and not to a button, so it is the default button that has
            // to take it.
            QTest::keyClick(&d, Qt::Key_Return);
        });
        EXPECT_EQ(fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, "파일이 이미 존재합니다.", "파일을 덮어쓰시겠습니까?", 0,
                                c.focus, 0),
                  c.answer);
        EXPECT_EQ(defaultButton, c.defaultButton);
        EXPECT_EQ(giMsgFocus, c.focus);
    }
}

// Esc answers a question No, as backing out of it; a notice it closes without an answer.
TEST(ProgressBox, EscapeAnswersAQuestionNo)
{
    struct Case {
        long style;
        long answer;
    };
    for (const Case& c : {Case{kBoxYesNo, kAnswerNo}, {kBoxOk, 0}}) {
        platform::ScopedScriptedDialogs dialogs;
        dialogs.answerWindow([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        EXPECT_EQ(fnProgressBox(kBoxOpen, c.style, kBoxQuestion, "초기화를 확인합니다.", "초기화 하시겠습니까?", 0, 1, 0), c.answer)
            << c.style;
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST(ProgressBox, TextAreaGrowsBeyondFiveLines)
{
    // Opens a notice of the given number of lines and measures it in twips from inside the
    // scripted answer, while the box is still up.
    auto heightFor = [](int lines) {
        platform::ScopedScriptedDialogs dialogs;
        int height = 0;
        dialogs.answerWindow([&](QDialog& d) { height = controls::twipsHeight(&d); });
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QString("줄 %1").arg(i);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, "t", text.join(kCrLf), 0, 1, 0);
        return height;
    };
    const int one = heightFor(1);
    EXPECT_EQ(heightFor(5), one);
    // Up to five lines share one height; each line after that adds 270 twips, so eight lines add 3
    // * 270 = 810.
    EXPECT_EQ(heightFor(6), one + 270);
    EXPECT_EQ(heightFor(8), one + 3 * 270);
}

TEST(ProgressBox, KindsColourTheTitle)
{
    struct Case {
        long kind;
        QColor colour;
    };
    // Kinds 1 and 2 share a colour, so the title alone does not tell them apart. Kind 0 is the
    // only one without a picture.
    for (const Case& c : {Case{0, QColor(0, 0, 0)}, {1, QColor(0, 0, 192)}, {2, QColor(0, 0, 192)},
                          {3, QColor(192, 64, 0)}, {4, QColor(255, 0, 0)}}) {
        platform::ScopedScriptedDialogs dialogs;
        QColor seen;
        bool picture = false;
        dialogs.answerWindow([&](QDialog& d) {
            auto& box = static_cast<FrmMsgScr&>(d);
            seen = box.lblTitle->palette().color(QPalette::WindowText);
            picture = !box.imgIcon->pixmap().isNull();
        });
        fnProgressBox(kBoxOpen, kBoxOk, c.kind, "t", "x");
        EXPECT_EQ(seen, c.colour) << c.kind;
        EXPECT_EQ(picture, c.kind != 0) << c.kind;
    }
}

TEST(ProgressBox, WaitBoxStaysUntilClosedAndTakesUpdates)
{
    platform::ScopedScriptedDialogs dialogs;
    // Unlike a box with buttons, the wait box returns 0 at once and stays up without being modal,
    // so the caller's work can go on.
    EXPECT_EQ(fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, "조회중입니다.",
                            "데이타베이스에서 데이타를 조회하고 있습니다.", 0, 0, kPointerHourglass),
              0);
    FrmMsgScr* box = openWaitBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->lblInfor->text(), "잠시만 기다려 주십시오.");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // An empty title in an update leaves the old one standing. The box was opened with one line
    // and so has one label; the second line of this text has no place and is dropped.
    fnProgressBox(kBoxUpdate, kBoxWait, 0, "", "조회된 데이타를 화면에 표시중입니다.\r\n둘째 줄");
    EXPECT_EQ(box->lblTitle->text(), "조회중입니다.");
    ASSERT_EQ(box->lblText.size(), 1u); // no label is added by an update
    EXPECT_EQ(box->lblText[0]->text(), "조회된 데이타를 화면에 표시중입니다.");
    const int boxWidth = box->width();
    // The short text comes between two long ones to prove that the label widens again after
    // holding a short line.
    fnProgressBox(kBoxUpdate, kBoxWait, 0, "", "짧게");
    fnProgressBox(kBoxUpdate, kBoxWait, 0, "", "다시 길어진 줄도 잘리지 않고 모두 보입니다");
    EXPECT_GE(box->lblText[0]->width(), box->lblText[0]->sizeHint().width()); // a longer line is not cut
    EXPECT_EQ(box->width(), boxWidth);                                        // and the box keeps its size
    // A new title is trimmed of its outer blanks.
    fnProgressBox(kBoxUpdate, kBoxWait, 0, "  새 제목 ", "");
    EXPECT_EQ(box->lblTitle->text(), "새 제목");
    // The updates passed no pointer argument, and the hourglass set at opening must survive them.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Closing must also take the override cursor off, or the whole application would keep the
    // hourglass.
    EXPECT_EQ(fnProgressBox(kBoxClose, 0, 0, "", ""), 0);
    EXPECT_EQ(openWaitBox(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The wait and percent boxes only tell the clerk to wait: shown without taking the activation, the
// keys or the clicks, so what is typed while the work runs stays with the screen under them and is
// taken once the work is done (a box holding the keys lost them as it closed).
TEST(ProgressBox, WaitBoxesTakeNoInput)
{
    for (const long style : {kBoxWait, kBoxPercent}) {
        SCOPED_TRACE(style);
        fnProgressBox(kBoxOpen, style, kBoxInformation, "조회중입니다.", "잠시", 0, 0, 0);
        FrmMsgScr* box = openWaitBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowTransparentForInput));
        // Closed on each pass, so that openWaitBox() finds the next style's box and not this one.
        fnProgressBox(kBoxClose, 0, 0, "", "");
    }
}

TEST(ProgressBox, PercentBarIsClamped)
{
    fnProgressBox(kBoxOpen, kBoxPercent, kBoxInformation, "처리중", "잠시", 10, 0, 0);
    FrmMsgScr* box = openWaitBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->picProgr->isHidden());
    EXPECT_EQ(box->lblProgr->text(), "10.0%");
    // Values outside 0 to 100 are drawn to the nearer end. 42.25 lies exactly between two tenths
    // and must round up to 42.3.
    for (auto [percent, text] : {std::pair{-5.0f, "0.0%"}, {130.0f, "100.0%"}, {42.25f, "42.3%"}}) {
        fnProgressBox(kBoxUpdate, kBoxPercent, 0, "", "", percent);
        EXPECT_EQ(box->lblProgr->text(), text);
    }
    fnProgressBox(kBoxUpdate, kBoxPercent, 0, "", "", 100);
    // shpProgr is the cover over what is still to do, not the filled part, so it has no width at
    // 100 percent.
    EXPECT_EQ(box->shpProgr->width(), 0); // nothing of the bar is covered
    fnProgressBox(kBoxClose, 0, 0, "", "");
}

// A notice of one button asked while a key is delivered (a screen's KeyUp in a grid's cell editor)
// comes once the key is over, as a message box does; a question is asked at once.
TEST(ProgressBox, ANoticeAskedInsideAKeyComesAfterTheKey)
{
    platform::ScopedScriptedDialogs dialogs;
    std::vector<BoxSeen> seen;
    Spread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    grid.resize(300, 150);
    grid.show();
    grid.activateWindow();
    long style = kBoxOk, answer = -1;
    // 99 is a count neither outcome can give, so a handler that never ran fails the check below.
    std::size_t seenInside = 99;
    grid.KeyUp = [&](int& code, int) {
        // Other keys are ignored, so the Escape that ends each pass asks nothing.
        if (code != 'A') return;
        answer = fnProgressBox(kBoxOpen, style, kBoxInformation, "알림", "찾을 수 없습니다.", 0, 0, 0);
        seenInside = seen.size();
    };
    for (const long s : {kBoxOk, kBoxCloseButton, kBoxYesNo}) {
        SCOPED_TRACE(s);
        style = s;
        seen.clear();
        // For the two one-button styles the style's own value serves as the answer; the question
        // is answered with 3, its first button.
        answerBox(dialogs, s == kBoxYesNo ? 3 : s, &seen);
        grid.SetActiveCell(1, 1);
        grid.setFocus();
        gridtest::type(grid, "a");
        EXPECT_EQ(seenInside, s == kBoxYesNo ? 1u : 0u) << "a question at once, a notice after the key";
        // A notice has not been shown yet when its call returns, but the call already gives its
        // only button's answer, so callers need not wait for it.
        EXPECT_EQ(answer, s == kBoxYesNo ? 3 : s);
        // Lets the postponed notice come up. Each style must have shown exactly one box by then,
        // so a question may not appear a second time.
        QCoreApplication::processEvents();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].lines, QStringList{"찾을 수 없습니다."});
        gridtest::key(grid, Qt::Key_Escape);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}
