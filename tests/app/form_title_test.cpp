// Titles and their font sizes, the open count and the navigation status of the registration screens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/shell_harness.h"
#include "app/shell_test_screen.h"
#include "app/shell/status_bar.h"
#include "controls/toolbar.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"

namespace {

// Follows a caption to what the shell shows of it: its display width picks a font size,
// sbForm_TitleShow puts text, size and status panels on the main window, and sbForm_TitleClose
// takes them back. The two width tests call plain functions, while the others build a ShellHarness
// and read the outcome from gfrmMain and gbBtnEnabled. The navigation test also opens a result set
// and hands it to fnNavigateStatus. Since the window and the button table are global, each
// expectation rests on the calls made before it in the same test.
TEST(DisplayWidthTest, DoubleByteCharactersCountTwo)
{
    // Hangul, Han and full-width characters take two columns, the others one, and blanks inside
    // the text count: six syllables and two blanks give 6 * 2 + 2 = 14.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"ABC", 3},
        {"가나다", 6},
        {"원사 입고 등록", 14},
        {"LOSS 단가 등록", 14},
        {"일 (S/#) 오더", 13},
        {"字", 2},
        {"Ｆ", 2},
        {" 가 ", 1}, // the trimmed length taken from the untrimmed text: one blank
        {"가 ", 2},
        {"가\t", 3}, // only blanks are left out of the length: a tab or a line break counts
        {"\n가", 3},
        {"Khai bao cac loai ma", 20},
    };
    for (const auto& c : cases) EXPECT_EQ(fnDisplayLen(QString::fromUtf8(c.text)), c.width) << c.text;
}

TEST(DisplayWidthTest, FontSizeByWidth)
{
    // The pairs stand on both sides of each step, so a limit moved by one column fails: 26 still
    // gives 16 points and 27 gives 14, 60 gives 10 and 61 gives 9.
    const struct {
        int width, points;
    } cases[] = {{0, 16}, {26, 16}, {27, 14}, {29, 14}, {30, 13}, {33, 13}, {34, 11},
                 {36, 11}, {37, 10}, {54, 10}, {60, 10}, {61, 9},  {200, 9}};
    for (const auto& c : cases) EXPECT_EQ(fnTitleFontSize(c.width), c.points) << c.width;
    // Proves that columns and not characters reach the size table: 27 syllables are 54 columns and
    // give 10 points, while a count of 27 would give 14.
    EXPECT_EQ(fnTitleFontSize(fnDisplayLen(QString(27, QChar(0xAC00)))), 10) << "27 Hangul syllables";
}

class TitleTest : public ::testing::Test {
protected:
    QString panel(int i) const { return gfrmMain->StsBar->PanelText(i); }
    int titlePoints() const { return gfrmMain->SpnTitle->font().pointSize(); }

    // Declared before the shell, so it is built first and destroyed last: boxes are scripted while
    // the shell starts and while it goes down.
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell;
};

TEST_F(TitleTest, MainWindowStateAfterLoad)
{
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "영업관리시스템");
    EXPECT_EQ(titlePoints(), 16);
    EXPECT_EQ(panel(1), "영업관리시스템 화면 입니다!");
    EXPECT_EQ(panel(2), "베트남 해솔섬유");
    EXPECT_EQ(panel(3), gsUserName);
    EXPECT_EQ(panel(4), "KNTMAIN");
    for (int i = 0; i < kToolButtonCount; ++i) EXPECT_EQ(gbBtnEnabled[std::size_t(i)], i == BTN_EXIT) << i;
}

TEST_F(TitleTest, PrintScreenKeepsTheTitleButSetsSizeAndPanels)
{
    // The label keeps its old text for this id, yet the size comes from the new caption: 54
    // columns, so 10 points.
    sbForm_TitleShow(QString(27, QChar(0xAC00)), "KNTR0001");
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "영업관리시스템");
    EXPECT_EQ(titlePoints(), 10);
    EXPECT_EQ(panel(4), "KNTR0001");

    // The caption is 7 syllables and a blank, 15 columns, which would give 16 points by width; the
    // third argument overrides that.
    sbForm_TitleShow("거래처정보 조회", "KNTQ0102", 14);
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "거래처정보 조회");
    EXPECT_EQ(titlePoints(), 14) << "a size given wins";
    EXPECT_EQ(panel(1), "거래처정보 조회 화면 입니다!");

    // The last argument holds back the label text only; panels 1 and 4 still move on to the new
    // screen.
    sbForm_TitleShow("일일 원사 소요량 일지", "KNTQ0301", 0, true);
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "거래처정보 조회") << "a skipped title keeps the one shown";
    EXPECT_EQ(panel(1), "일일 원사 소요량 일지 화면 입니다!");
    EXPECT_EQ(panel(4), "KNTQ0301");
}

// The status panels speak the work language throughout: a Vietnamese caption is not followed by a
// Korean sentence, nor the company shown in Korean.
TEST(StatusPanelsTest, OneLanguageInEachWork)
{
    const struct {
        const char* gubn;
        const char* caption;
        const char* shown, *company, *ownEnding;
    } cases[] = {
        {"0", "원사 입고 등록", "원사 입고 등록 화면 입니다!", "베트남 해솔섬유", "원사 입고 등록 화면입니다!"},
        {"1", "Khai bao soi nhap kho", "Day la man hinh Khai bao soi nhap kho!", "Haesol Viet Nam",
         "Day la man hinh Khai bao soi nhap kho!"},
    };
    // The language goes in through the harness constructor, so each case needs a shell of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gubn);
        platform::ScopedScriptedDialogs dialogs;
        ShellHarness shell("TESTER", QString::fromLatin1(c.gubn));
        EXPECT_EQ(gfrmMain->StsBar->PanelText(2), QString::fromUtf8(c.company)) << "the main window's own panels";
        sbForm_TitleShow(QString::fromUtf8(c.caption), "KNTI0207");
        EXPECT_EQ(gfrmMain->StsBar->PanelText(1), QString::fromUtf8(c.shown));
        EXPECT_EQ(gfrmMain->StsBar->PanelText(2), QString::fromUtf8(c.company));
        // The Korean ending passed in is used as given, here without the blank that
        // sbForm_TitleShow puts in its own sentence. With flag 1 it is dropped and the caption is
        // wrapped in the Vietnamese sentence instead.
        EXPECT_EQ(fnScreenShownText(QString::fromUtf8(c.caption), QStringLiteral(" 화면입니다!")), QString::fromUtf8(c.ownEnding))
            << "a screen that writes the line itself";
    }
}

// The title plate grows to the title at its font: a long Vietnamese caption is not cut at both ends.
TEST_F(TitleTest, TheTitleFitsItsPlate)
{
    gfrmMain->resize(1600, 900);
    gfrmMain->show();
    // Captions of different length in turn on one window; the second has 77 columns and so is
    // measured at 9 points, the smallest size in the width table.
    const char* titles[] = {
        "원사 입고 등록",
        "Khai bao thiet lap san luong, trong luong cuon, toc do, so vong theo tung may", // KNTI0210
        "호기별 카운터.RPM.절중량.생산량 설정 등록",
        "Truy van so luong can thiet cho don hang theo loai hang",
    };
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        sbForm_TitleShow(QString::fromUtf8(title), "KNTI0210");
        // Lets pending layout work run first; measured before it, the label could still have the
        // width of the previous title.
        QCoreApplication::processEvents();
        QLabel* label = gfrmMain->SpnTitle;
        ASSERT_EQ(label->text(), QString::fromUtf8(title));
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2, label->contentsRect().width())
            << "at " << label->font().pointSize() << " points";
        EXPECT_GE(gfrmMain->picBackImg->width(), 440) << "never narrower than the plate's own width";
    }
}

TEST_F(TitleTest, ClosingCountsDownToTheMainWindowState)
{
    ScopedTestScreen a("KNTI9901", [](ShellTestScreen& s) { s.setCaption("A"); });
    ScopedTestScreen b("KNTI9902", [](ShellTestScreen& s) { s.setCaption("B"); });
    ASSERT_TRUE(shell.grant("KNTI9901"));
    ASSERT_TRUE(shell.grant("KNTI9902"));
    a.open();
    b.open();
    // Opening a again adds nothing to the count but brings it to the front, which is why panel 4
    // must name KNTI9901 after the first close, although b was loaded last.
    a.open();
    ASSERT_EQ(giOpenFormCount, 2);
    // Called directly, without unloading a screen, so the test sees the count's own effect: 2 to 1
    // names the front screen, 1 to 0 restores the start state.
    sbForm_TitleClose();
    EXPECT_EQ(giOpenFormCount, 1);
    EXPECT_EQ(panel(4), "KNTI9901") << "the screen now in front";
    sbForm_TitleClose();
    EXPECT_EQ(giOpenFormCount, 0);
    EXPECT_EQ(panel(4), "KNTMAIN");
    EXPECT_EQ(gfrmMain->SpnTitle->text(), "영업관리시스템");
    EXPECT_EQ(titlePoints(), 16);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(gbBtnEnabled[std::size_t(i)]) << i;
}

TEST_F(TitleTest, NavigationStatusAfterARecordQuery)
{
    ASSERT_TRUE(shell.exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('U1', 'one')"));
    const QString kept = "(kept)";
    // A true answer stands for "no record": it needs an empty result and one of the modes 추가 or
    // 조회, so 기타 without a row still answers false. With a row the answer is false whatever the
    // step. The last field lists the buttons that must end up off: 2 and 3 go with message 22, 4
    // and 5 with message 21.
    const struct {
        bool row;
        const char* mode;
        const char* step;
        bool answer;
        int message; // 0: panel 1 untouched
        QList<int> off;
    } cases[] = {
        {false, "추가", "V", true, 18, {}},
        {false, "조회", "P", true, 22, {2, 3}},
        {false, "조회", "N", true, 21, {4, 5}},
        {false, "조회", "V", true, 0, {}},
        {false, "기타", "V", false, 19, {}},
        {true, "조회", "V", false, 19, {}},
        {true, "추가", "F", false, 22, {2, 3}},
        {true, "조회", "L", false, 21, {4, 5}},
        {true, "조회", "N", false, 19, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.row).arg(c.mode, c.step).toStdString());
        // Starts with buttons 0 to 10 off, so a navigation button found on was turned on by
        // fnNavigateStatus, and BTN_QUERY found off was left alone.
        sbToolBar_SetEnabled(0, 10, false);
        // A known text in panel 1 makes "no message" visible: with message 0 it must still be
        // there afterwards.
        gfrmMain->StsBar->setPanelText(1, kept);
        db::DbSession rs(gobjConnHolder->Connection());
        ASSERT_TRUE(rs.OpenResult(c.row ? "SELECT * FROM TCFUSER" : "SELECT * FROM TCFUSER WHERE 1 = 0"));
        EXPECT_EQ(fnNavigateStatus(rs, c.mode, c.step), c.answer);
        EXPECT_EQ(gfrmMain->StsBar->PanelText(1), c.message ? gsMsg(c.message) : kept);
        // The global table and the toolbar must agree; for step P without a row both have 2 and 3
        // off, 4 and 5 on.
        for (int i = BTN_TOP; i <= BTN_BOTTOM; ++i) {
            EXPECT_EQ(gbBtnEnabled[std::size_t(i)], !c.off.contains(i)) << i;
            EXPECT_EQ(gfrmMain->MyToolBar1->BtnEnabled(i), !c.off.contains(i)) << i;
        }
        EXPECT_FALSE(gbBtnEnabled[BTN_QUERY]) << "only the navigation buttons are touched";
        if (c.answer) {
            EXPECT_EQ(rs.FieldCount(), 0) << "closed when there was no record";
        }
        if (c.row) {
            EXPECT_EQ(rs.GData(0), "U1") << "the found row stays open for the caller";
        }
    }
}

} // namespace
