// The correction screen as a user drives it: the list of a day, a box count typed into a line,
// the save's question answered, and the receipt as the grid said; a count that is no number is
// refused with the screen's message and nothing is written.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "yarn/receipts/KNTI0222.h"
#include "yarn/receipts/receipt_save.h"

#include "controls/grid_test_util.h"
#include "gridtools/grid_test_support.h"

#include <QCoreApplication>
#include <vector>

namespace {

class ReceiptCorrectionScreen : public ::testing::Test {
public:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", "ADMIN");
        platform::Clock::set(QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
        shell = std::make_unique<ShellHarness>(QStringLiteral("ADMIN"));
        for (const char* block : {"A-01", "A-02"})
            ASSERT_TRUE(shell->exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', '%1', '%1')").arg(block)));
        yarn::ReceiptInput in;
        in.header = {.iphaNo = "2612000100", .iphaDate = "2026/12/01", .poNo = "2612000001", .comCode = "0101",
                     .ipgoCom = "0201", .passCom = "0301"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .brand = "BR", .lotNo = "L-77"};
        in.rows = {{"01", "A-01", "3", "20.5"}, {"01", "A-02", "2", "22"}};
        in.user = "ADMIN";
        ASSERT_TRUE(yarn::fnIphaSave(shell->session(), in).ok());
        screen = static_cast<KNTI0222*>(fnScreenLoad(QStringLiteral("KNTI0222")));
        ASSERT_TRUE(screen);
    }
    void TearDown() override
    {
        shell.reset();
        platform::Clock::reset();
        platform::Settings::clearOverrides();
    }
    QStringList lines()
    {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("SELECT BL_CODE, BOX_SUM, YARN_KG FROM MK_YARN_IPHA ORDER BY BL_CODE"));
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
        return out;
    }
    // The grid row of block `bl`.
    int rowOf(const QString& bl)
    {
        for (int r = 1; r <= screen->SS->MaxRows(); ++r)
            if (screen->SS->GetText(12, r).trimmed() == bl) return r;
        return 0;
    }

    // The box count of `row` changed as a clerk does it: double-click the cell, type, Tab.
    void typeCount(int row, const QString& count)
    {
        auto& g = *screen->SS;
        g.setFocus();
        QTest::mouseDClick(gridtest::viewOf(g)->viewport(), Qt::LeftButton, {}, gridtest::cellCenter(g, 20, row));
        QTest::keyClick(gridtest::keyTarget(g), Qt::Key_A, Qt::ControlModifier);
        gridtest::type(g, count);
        gridtest::key(g, Qt::Key_Tab);
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI0222* screen = nullptr;
};

TEST_F(ReceiptCorrectionScreen, SavesWhatTheGridSays)
{
    screen->Data_Query();
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    EXPECT_EQ(screen->TXTY_BOX->Text(), "5");
    const int row = rowOf("A-01");
    ASSERT_GT(row, 0);
    screen->SS->SetText(20, row, "1");
    screen->SS->SetText(22, rowOf("A-02"), "21.5");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    dialogs.answerMessage(platform::ID_OK, "자료가 저장되었습니다.");
    screen->Data_Save();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
    EXPECT_EQ(lines(), QStringList({"A-01|1|20.5", "A-02|2|43"}));
    EXPECT_EQ(screen->SS->MaxRows(), 2); // queried again
}

// A closed settlement month refuses the correction as the other closing refusals of the store
// do: an OK box without an icon under "에러" naming the date and customer; nothing is written.
TEST_F(ReceiptCorrectionScreen, AClosedMonthIsAPlainRefusal)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2026/12/01', '0101'), '0101', 'Y'"));
    screen->Data_Query();
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    screen->SS->SetText(20, rowOf("A-01"), "1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    dialogs.answerMessage(platform::ID_OK, "정산 마감된 자료 입니다.");
    screen->Data_Save();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
    const platform::ShownDialog& told = dialogs.shown().back();
    EXPECT_EQ(told.title + "|" + told.text, "에러|2026/12/01 0101: 정산 마감된 자료 입니다. ");
    EXPECT_EQ(told.flags, platform::MB_OK);
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"}));
}

// A query leaves the clerk in the grid, where the counts and weights are typed.
TEST_F(ReceiptCorrectionScreen, AQueryPutsTheFocusInTheGrid)
{
    screen->show();
    QApplication::setActiveWindow(screen->window());
    screen->TXTLOT_NO->setFocus();
    screen->Data_Query();
    const QWidget* f = screen->window()->focusWidget();
    EXPECT_TRUE(f && (f == screen->SS || screen->SS->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
}

// The box count changed as a clerk does it: double-click the cell, type, Tab. The first change of
// a line counts as much as the next one; Enter on the last line adds no line.
TEST_F(ReceiptCorrectionScreen, FirstTypedChangeOfALineIsKept)
{
    screen->Data_Query();
    auto& g = *screen->SS;
    const int row = rowOf("A-01");
    ASSERT_GT(row, 0);
    screen->show();
    QApplication::setActiveWindow(screen->window());
    typeCount(row, "1");
    EXPECT_EQ(g.GetText(20, row), "1");
    EXPECT_EQ(g.GetText(0, row), "U");
    const int rows = g.MaxRows();
    g.SetActiveCell(20, rows);
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(g.MaxRows(), rows) << "no blank line that would block the save";
    // F2 with the change unsaved asks; Cancel keeps it.
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    screen->Data_Query();
    EXPECT_EQ(g.GetText(20, row), "1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    dialogs.answerMessage(platform::ID_OK, "자료가 저장되었습니다.");
    screen->Data_Save();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
    EXPECT_EQ(lines(), QStringList({"A-01|1|20.5", "A-02|2|44"}));
}

// A reset after a query that found lines asks first, and No keeps the lines and the conditions;
// a reset after a reset asks nothing. The navigator beside the grid pages 30 rows: with fewer, all
// six buttons are off, and the labels give the rows and the first row shown.
TEST_F(ReceiptCorrectionScreen, ResetAsksOnceLinesAreShownAndTheNavigatorPagesThem)
{
    std::vector<BoxSeen> seen;
    screen->Data_Query();
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    EXPECT_EQ(screen->lblSS_COUNT[0]->text() + "|" + screen->lblSS_COUNT[1]->text(), "2|1");
    for (auto* b : screen->cmdSS_MOVE) EXPECT_FALSE(b->isEnabled());
    screen->TXTLOT_NO->setText("L-77");
    answerBox(dialogs, 4, &seen);
    screen->Data_Insert();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "초기화를 확인합니다.");
    EXPECT_EQ(screen->SS->MaxRows(), 2);
    EXPECT_EQ(screen->TXTLOT_NO->Text(), "L-77");
    answerBox(dialogs, 3, &seen);
    screen->Data_Insert();
    EXPECT_EQ(screen->SS->MaxRows(), 1);
    EXPECT_EQ(screen->TXTLOT_NO->Text(), "");
    screen->Data_Insert();
    EXPECT_EQ(seen.size(), 2u) << "no question after a reset";
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// A reset over a count typed and not saved asks the unsaved-input question, from which the
// correction can be saved, in place of the reset's own question: Cancel keeps the line as typed,
// letting it go resets.
TEST_F(ReceiptCorrectionScreen, ResetOverATypedCountOffersTheSave)
{
    const struct {
        const char* what;
        int answer;
        int rows; // after the answer
        const char* count;
        const char* mode;
    } cases[] = {
        {"stay", platform::ID_CANCEL, 2, "1", "조회"},
        {"let go", platform::ID_NO, 1, "", "추가"},
    };
    screen->show();
    QApplication::setActiveWindow(screen->window());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->Data_Query();
        auto& g = *screen->SS;
        const int row = rowOf("A-01");
        ASSERT_GT(row, 0);
        typeCount(row, "1");
        ASSERT_EQ(g.GetText(0, row), "U");
        dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다.");
        screen->Data_Insert();
        EXPECT_EQ(g.MaxRows(), c.rows);
        EXPECT_EQ(g.GetText(20, c.rows == 1 ? 1 : row), c.count);
        EXPECT_EQ(screen->msMode, c.mode);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        if (c.rows > 1) screen->sbMarkSaved();
    }
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"})) << "nothing saved";
}

TEST_F(ReceiptCorrectionScreen, RefusesACountThatIsNoNumber)
{
    screen->Data_Query();
    screen->SS->SetText(20, rowOf("A-01"), "");
    dialogs.answerMessage(platform::ID_OK, "박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다. (1번째 행)");
    screen->Data_Save();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"}));
}

// The save checks every row before it looks at the grid being empty: the reset grid's blank row
// is told its blank count, nothing is asked and nothing is read again.
TEST_F(ReceiptCorrectionScreen, TheResetGridsBlankRowIsToldItsCount)
{
    ASSERT_EQ(screen->SS->MaxRows(), 1);
    const int before = int(dialogs.shown().size());
    screen->Data_Save();
    ASSERT_EQ(int(dialogs.shown().size()), before + 1);
    const platform::ShownDialog& d = dialogs.shown().last();
    EXPECT_EQ(d.title + "|" + d.text, "입력값 오류|박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다. (1번째 행)");
    EXPECT_EQ(screen->SS->MaxRows(), 1);
    EXPECT_EQ(screen->SS->GetText(1, 1), "") << "nothing queried";
}

// The rows are checked one after the other, each row's count and weight and then its day: the
// first row that cannot be saved is the one the clerk hears of.
TEST_F(ReceiptCorrectionScreen, RefusesTheFirstRowThatCannotBeSaved)
{
    platform::Settings::setOverride("system/superuser", "NOBODY"); // the date window holds for this user
    const struct {
        const char* what;
        int pastRow, badRow; // the row dated the day before, the row with a count that is no number
        const char* box;
    } cases[] = {
        {"a past day above a bad count", 1, 2, "날자 오류|과거 데이터는 수정.취소할 수 없습니다.     "},
        {"a bad count above a past day", 2, 1, "입력값 오류|박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다. (1번째 행)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->Data_Query();
        ASSERT_EQ(screen->SS->MaxRows(), 2);
        screen->SS->SetText(17, c.pastRow, "2026/11/30");
        screen->SS->SetText(20, c.badRow, "-1");
        const int before = int(dialogs.shown().size());
        screen->Data_Save();
        ASSERT_EQ(int(dialogs.shown().size()), before + 1);
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title + "|" + d.text, QString::fromUtf8(c.box));
    }
    EXPECT_EQ(lines(), QStringList({"A-01|3|61.5", "A-02|2|44"}));
}

// A lot or a brand written with a comma is a key of its boxes as it stands: only the counts and
// weights lose their thousands separators, so the line's boxes are found and corrected.
TEST_F(ReceiptCorrectionScreen, CorrectsALineWhoseLotOrBrandHoldsAComma)
{
    const struct {
        const char* what;
        const char* lot;
        const char* brand;
    } cases[] = {{"lot", "L,78", "BR"}, {"brand", "L-79", "B,R"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        yarn::ReceiptInput in;
        in.header = {.iphaNo = QString("261200020%1").arg(++n), .iphaDate = "2026/12/01", .poNo = "2612000001",
                     .comCode = "0101", .ipgoCom = "0201", .passCom = "0301"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .brand = c.brand, .lotNo = c.lot};
        in.rows = {{"01", "A-01", "2", "20"}};
        in.user = "ADMIN";
        ASSERT_TRUE(yarn::fnIphaSave(shell->session(), in).ok());
        screen->TXTLOT_NO->setText(c.lot);
        screen->Data_Query();
        ASSERT_EQ(screen->SS->MaxRows(), 1);
        ASSERT_EQ(screen->SS->GetText(9, 1).trimmed(), c.lot);
        screen->SS->SetText(20, 1, "1");
        dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
        dialogs.answerMessage(platform::ID_OK, "자료가 저장되었습니다.");
        screen->Data_Save();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult("SELECT BOX_SUM, YARN_KG FROM MK_YARN_IPHA WHERE LOT_NO = ?", {db::textValue(c.lot)}));
        EXPECT_EQ(s.GData(0) + "|" + s.GData(1), "1|20");
        s.MClose();
    }
}

TEST_F(ReceiptCorrectionScreen, CustomerAndStyleComeFromTheirLookups)
{
    ASSERT_TRUE(shell->exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', '한빛', 'Y', 'Y'), "
                            "('0102', '한솔', 'Y', 'Y'), ('0103', '한길', 'Y', 'N')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'S-100', 'N')"));
    // A name begun opens the finder on the trading customers whose names begin with it.
    screen->txtCust_NAME->setText("한");
    dialogs.answerFinderByCode("0101", "거래처 찾기");
    int key = vbKeyReturn;
    screen->txtCust_NAME->KeyDown(key, 0);
    EXPECT_EQ(screen->TxtCust_CODE->Text(), "0101");
    EXPECT_EQ(screen->txtCust_NAME->Text(), "한빛");
    // A style found by its number runs the query at once.
    screen->TXTSTYLE_NO->setText("S-100");
    key = vbKeyReturn;
    screen->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(screen->TXTPO_NO->Text(), "2612000001");
    EXPECT_EQ(screen->SS->MaxRows(), 2);
    // A name no trading customer has: the finder closed without a choice empties the pair.
    screen->txtCust_NAME->setText("한길");
    dialogs.answerFinder(std::nullopt, "거래처 찾기");
    key = vbKeyReturn;
    screen->txtCust_NAME->KeyDown(key, 0);
    EXPECT_EQ(screen->TxtCust_CODE->Text() + screen->txtCust_NAME->Text(), "");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

// Shift alone types nothing into the style box: Shift+Tab back out of it keeps the style's order,
// so leaving queries nothing again and a count typed on the lines stays, unasked.
TEST_F(ReceiptCorrectionScreen, ShiftAloneInTheStyleBoxKeepsTheLinesTyped)
{
    ASSERT_TRUE(shell->exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', '한빛', 'Y', 'Y')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'S-100', 'N')"));
    screen->TxtCust_CODE->setText("0101");
    screen->TXTSTYLE_NO->setText("S-100");
    int key = vbKeyReturn;
    screen->TXTSTYLE_NO->KeyDown(key, 0);
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    const int row = rowOf("A-01");
    typeCount(row, "1");
    ASSERT_EQ(screen->SS->GetText(20, row).trimmed(), "1");
    key = vbKeyShift;
    screen->TXTSTYLE_NO->KeyDown(key, 1);
    screen->TXTSTYLE_NO->LostFocus();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(screen->TXTPO_NO->Text(), "2612000001");
    EXPECT_EQ(screen->SS->GetText(20, row).trimmed(), "1");
}

// The style box queries its style: a style chosen in the finder is queried once the box is left
// (the choice alone reads nothing), a style already queried is not read again at each leaving,
// and Enter on a style over a count typed asks first, once (Cancel keeps the count, and the
// Enter's move out of the box asks no more).
TEST_F(ReceiptCorrectionScreen, TheStyleBoxQueriesItsStyleOnceAndAsksOverTypedCounts)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'S-100', 'N')"));
    screen->TxtCust_CODE->setText("0101");
    // What the finder's choice writes: the order and the style, and nothing queried yet.
    screen->TXTPO_NO->setText("2612000001");
    screen->TXTSTYLE_NO->setText("S-100");
    ASSERT_EQ(screen->SS->MaxRows(), 1);
    screen->TXTSTYLE_NO->LostFocus();
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    const int row = rowOf("A-01");
    typeCount(row, "1");
    ASSERT_EQ(screen->SS->GetText(20, row).trimmed(), "1");
    screen->TXTSTYLE_NO->LostFocus(); // the same style left again: nothing read, nothing asked
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(screen->SS->GetText(20, row).trimmed(), "1");
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    int key = vbKeyReturn;
    screen->TXTSTYLE_NO->KeyDown(key, 0);
    screen->TXTSTYLE_NO->LostFocus();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(screen->SS->GetText(20, row).trimmed(), "1");
}

// The correction screen and the weight check opened from the menu, as the main window opens a
// screen (loaded, then shown maximised): the shown columns of each grid share its width out at
// once, not only after a query.
TEST_F(ReceiptCorrectionScreen, EachGridsColumnsFillItsWidthWhenOpened)
{
    struct Case {
        const char* screen;
        std::vector<const char*> grids;
    };
    const Case cases[] = {{"KNTI0222", {"SS"}}, {"KNTI02281", {"SS", "SS1"}}};
    gfrmMain->resize(1600, 1000);
    gfrmMain->show();
    // The main window stands before the screen opens, as it does for a clerk.
    screen->Unload();
    screen = nullptr;
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        Screen* opened = fnScreenLoad(QString::fromLatin1(c.screen));
        ASSERT_TRUE(opened) << c.screen;
        QCoreApplication::processEvents();
        for (const char* name : c.grids) {
            SCOPED_TRACE(std::string(c.screen) + " " + name);
            auto* grid = opened->findChild<Spread*>(QString::fromLatin1(name));
            ASSERT_TRUE(grid);
            gridtest::expectColumnsFillWidth(*grid);
        }
    }
}

} // namespace
