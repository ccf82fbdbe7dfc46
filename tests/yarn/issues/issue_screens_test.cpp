// The two correction screens on the shell: KNTI0221 lowers a line typed in its grid and cancels a
// ticked one; KNTI0234 lowers a return group. Each asks before saving and queries again after.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/keycodes.h"
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <optional>
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include "controls/boxes/float_box.h"
#include "yarn/pointer_watch.h"
#include "controls/grid_test_util.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/widget_props.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "db/registry.h"
#include "yarn/issues/KNTI0221.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/floor_returns/floor_return.h"

namespace {

using platform::ID_NO;
using platform::ID_YES;

const char* const kIssueScreenToday = "2031/03/14";

class CorrectionScreens : public masterstest::MastersTest {
public:
    // A floor return of today: `box` boxes of 5.5 kg of the issue line into block A 1; its number.
    QString saveReturn(const QString& box)
    {
        yarn::FloorReturnHeader h{{}, kIssueScreenToday, "P1", "0101", "1", "1", "M001", {}, {}, {}, {}, {}};
        yarn::ReturnLine l;
        l.yiPaperNo = "000001";
        l.outDate = kIssueScreenToday;
        l.yarnCode = "10001";
        l.lotNo = "L1";
        l.ipgoCom = "0201";
        l.cgCode = "01";
        l.blCode = "A-01";
        l.box = box;
        l.kg = "5.5";
        QString paper;
        const yarn::Outcome o = yarn::fnSaveFloorReturn(shell_->session(), h, {l}, false, kIssueScreenToday, "TESTER", &paper);
        EXPECT_TRUE(o.ok) << o.text.toStdString();
        return paper;
    }
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A 1')",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M001', '1호', 'F1', 'Y')",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('3103000100', '2031/03/01', "
                 "'P1', '0101', '')",
                 "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, "
                 "BOX_SUM, BODY_GUBUN) VALUES ('3103000100', '2031/03/01', '10001', 1, 'L1', '01', 'A-01', '0201', 120, 6, '')",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, BODY_GUBUN) "
                 "VALUES ('000001', '2031/03/14', 'P1', '0101', '1', 1, 'M001', '', '')",
                 "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, "
                 "WEIGHT, CG_CODE, BL_CODE) VALUES ('000001', '2031/03/14', 'P1', '0101', 'M001', '10001', 'L1', '0201', 4, 80, "
                 "'01', 'A-01')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', '한빛섬유', 'Y', 'Y')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P1', 'ST-100', 'N')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0101', 1, 'JERSEY')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0101', 1, 1, 'NAVY')",
                 "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0101', '10001')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CD 30/1')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E01', '김반입', '0'), ('E02', '박인수', '0'), "
                 "('E03', '이퇴사', '1')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        for (int i = 1; i <= 6; ++i) {
            const QString b = QString("20310301001-%1").arg(i, 4, 10, QLatin1Char('0'));
            ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                             "WS_SERL, JANSA_YN, IPGO_COM, LOT_NO, BOX_KG, IPGO_DATE, HS_YN, BODY_GUBUN) VALUES ('" + b
                             + "', '1', 1, '01', 'A-01', '3103000100', 'P1', '0101', '10001', 1, 'N', '0201', 'L1', 20, '2031/03/01', "
                               "'N', '')"));
            if (i <= 4) {
                ASSERT_TRUE(exec("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPGO_COM, "
                                 "BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL, IPGO_DATE, IPHA_NO) SELECT '000001', "
                                 "'0', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPGO_COM, YARN_KG, '2031/03/14', CG_CODE, BL_CODE, "
                                 "WS_SERL, WS_SERL, IPGO_DATE, IPHA_NO FROM MK_BLOCKSTATUS WHERE BARCODE = '" + b + "'"));
            }
        }
    }
};

// Enter in a box, as the user types it.
void enter(cText* box, const QString& text)
{
    box->setText(text);
    int key = vbKeyReturn;
    box->KeyDown(key, 0);
}

TEST_F(CorrectionScreens, IssueLineLoweredThenCancelled)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0221::kBox, 1), "4");
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->cmdSS_MOVE[3]->isEnabled());
    s->SS->SetText(KNTI0221::kBox, 1, "3");
    dialogs.answerMessage(ID_NO, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 4);
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_YI_CONTENT"), "3");
    EXPECT_EQ(s->SS->GetText(KNTI0221::kOldBox, 1), "3");
    // The delete mark cancels the line and its header.
    s->SS->SetText(KNTI0221::kCancel, 1, "1");
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    EXPECT_EQ(count("MK_INPUT_PAPER"), 0);
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 6);
}

// The cancel mark ticked and unticked with the mouse marks the line touched either way, on both
// correction grids whose every change marks its line.
TEST_F(CorrectionScreens, CancelMarkClickedWithTheMouseMarksTheLine)
{
    const struct {
        const char* screen;
        int cancel;
        bool storedReturn; // the floor return correction lists a stored return
    } screens[] = {{"KNTI0221", KNTI0221::kCancel, false}, {"KNTI0234", KNTI0234::kCancel, true}};
    const struct {
        const char *tick, *mark;
    } clicks[] = {{"1", "U"}, {"0", "U"}};
    for (const auto& sc : screens) {
        SCOPED_TRACE(sc.screen);
        if (sc.storedReturn) {
            ASSERT_FALSE(saveReturn("3").isEmpty());
        }
        auto* s = open<Screen>(sc.screen);
        ASSERT_NE(s, nullptr);
        press(BTN_QUERY);
        auto* grid = s->findChild<Spread*>(QStringLiteral("SS"));
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->MaxRows(), 1);
        int n = 0;
        for (const auto& c : clicks) {
            SCOPED_TRACE(++n);
            gridtest::clickCell(*grid, sc.cancel, 1);
            QApplication::processEvents();
            EXPECT_EQ(grid->GetText(sc.cancel, 1), c.tick);
            EXPECT_EQ(grid->GetText(0, 1), c.mark);
        }
    }
}

// The reset empties the yarn kind as it empties every condition, silently: the kind's list,
// entered once, must not take the emptying for a kind chosen and refuse the counts with a box.
TEST_F(CorrectionScreens, ResetAfterTheYarnKindsWereEnteredSaysNothing)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    s->window()->show();
    QApplication::setActiveWindow(s->window());
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    s->CBOYARN_GROUP_NAME->GotFocus();
    s->SS->SetActiveCell(KNTI0221::kBox, 1);
    s->SS->setFocus();
    const auto before = dialogs.shown().size();
    press(BTN_INSERT);
    EXPECT_EQ(dialogs.shown().size(), before) << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(s->TXTY_BOX->Text() + "|" + s->SS->GetText(KNTI0221::kBox, 1), "0|");
}

// A line another workstation changed since the query: the save's failure box under "저장에러"
// carries the critical icon, and nothing is written.
TEST_F(CorrectionScreens, IssueLineChangedElsewhereFailsWithTheCriticalBox)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(KNTI0221::kBox, 1), "4");
    ASSERT_TRUE(exec("UPDATE MK_YI_CONTENT SET BOX_CNT = 3"));
    s->SS->SetText(KNTI0221::kBox, 1, "2");
    dialogs.answerMessage(ID_YES, "저장");
    const qsizetype from = dialogs.shown().size();
    press(BTN_SAVE);
    ASSERT_GT(dialogs.shown().size(), from + 1);
    const platform::ShownDialog& failed = dialogs.shown().last();
    EXPECT_EQ(failed.title, "저장에러");
    EXPECT_TRUE(failed.flags & platform::MB_CRITICAL);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 4);
}

// The machine finder of a line: titled "호기 검색" on a double-click and "호기코드검색" on F9 or
// Enter, on the machine code and the machine name alike; closed without a choice it still marks
// the line, and the machine stays.
TEST_F(CorrectionScreens, IssueLineMachineFinderByEachWay)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    const QString machine = s->SS->GetText(KNTI0221::kMach, 1);
    const struct {
        int col, key; // key 0: a double-click
        const char* title;
    } cases[] = {
        {KNTI0221::kMach, 0, "호기 검색"},          {KNTI0221::kMachName, 0, "호기 검색"},
        {KNTI0221::kMach, vbKeyF9, "호기코드검색"}, {KNTI0221::kMachName, vbKeyReturn, "호기코드검색"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        s->SS->SetText(0, 1, "");
        const int from = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt);
        if (c.key == 0) {
            s->SS->DblClick(c.col, 1);
        } else {
            s->SS->SetActiveCell(c.col, 1);
            int key = c.key;
            s->SS->KeyDown(key, 0);
        }
        ASSERT_EQ(int(dialogs.shown().size()), from + 1);
        EXPECT_EQ(dialogs.shown().last().title, c.title);
        EXPECT_EQ(s->SS->GetText(0, 1), "U");
        EXPECT_EQ(s->SS->GetText(KNTI0221::kMach, 1), machine);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// The save checks every row, its count and then its date, before it looks at the grid being
// empty: F5 on the reset grid tells its blank row's count, and asks nothing.
TEST_F(CorrectionScreens, IssueSaveChecksEachRowsCountBeforeItsDate)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    const QString blankCount = "입력값 오류|박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다. ";
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList({blankCount})) << "the reset grid's blank row";
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    // A line of another day with a count that is no number: the count is told, not the date.
    s->SS->SetText(KNTI0221::kDate, 1, "2031/03/13");
    s->SS->SetText(KNTI0221::kBox, 1, "-1");
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList({blankCount}));
    EXPECT_EQ(count("MK_CHULGO_LOG"), 4);
}

TEST_F(CorrectionScreens, IssueCorrectionConditionLookups)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, "
                     "WEIGHT, CG_CODE, BL_CODE) VALUES ('000001', '2031/03/14', 'P1', '0101', 'M001', '10001', 'L1', '0201', 1, 20, "
                     "'01', 'A-02')"));
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/03/01");
    s->cToDate->setText("2031/03/31");
    enter(s->txtCust_NAME, "한빛섬유");
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
    // The style: offered only with a worksheet of a fabric group (or as a sample style), and open or
    // closed by the period's first day.
    struct Case {
        const char* setup;
        bool found;
    };
    const Case cases[] = {
        {"UPDATE MK_WORKSHEET SET TG_CODE = NULL", false},
        {"UPDATE MK_WORKSHEET SET TG_CODE = 'T1'", true},
        {"UPDATE MK_JSTYLE SET IS_OVER = 'Y', OVER_DATE = '2031/03/05'", false},
        {"UPDATE MK_JSTYLE SET OVER_DATE = '2031/02/28'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        ASSERT_TRUE(exec(c.setup));
        s->TXTPO_NO->setText({});
        if (!c.found) dialogs.answerFinder(std::nullopt, "STYLE");
        enter(s->TXTSTYLE_NO, "ST-100");
        EXPECT_EQ(s->TXTPO_NO->Text(), c.found ? "P1" : "");
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), c.found ? "ST-100" : "");
    }
    // Typing into the style box drops the style confirmed before.
    int ascii = 'X';
    s->TXTSTYLE_NO->KeyPress(ascii);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    enter(s->TXTSTYLE_NO, "ST-100");
    ASSERT_EQ(s->TXTPO_NO->Text(), "P1");
    // Part of a paper number: the finder over the numbers containing it, within the period.
    dialogs.answerFinderByCode("000001", "송장번호");
    enter(s->TXTPAPER_NO, "0001");
    EXPECT_EQ(s->TXTPAPER_NO1->Text(), "000001");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000001");
    // The lot finder lists a lot once, however many lines carry it.
    dialogs.answerFinderByCode("L1", "LOT");
    enter(s->TXTLOT_NO, "1");
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1);
    // The lot finder narrowed by Enter heads its list "LOT " (F9's: "LOT_NO").
    EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()), "LOT  30");
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L1");
    // Outside the period nothing is offered, and the typed box empties.
    s->cToDate->setText("2031/03/10");
    s->TXTPAPER_NO1->setText({});
    dialogs.answerFinder(std::nullopt, "송장번호");
    enter(s->TXTPAPER_NO, "000001");
    EXPECT_TRUE(dialogs.shown().last().rows.isEmpty());
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
    EXPECT_EQ(s->TXTPAPER_NO1->Text(), "");
    // Leaving a paper or lot box looks nothing up and opens no finder; only Enter confirms. A
    // customer or style name left is looked up as Enter does: one found nowhere opens the narrowed
    // finder, and closed without a choice the box empties, so no name stands without its code.
    const struct {
        cText* box;
        cText* code; // emptied by the clerk's first key
        const char* finder; // "" when leaving opens none
        const char* textAfter;
    } leaving[] = {
        {s->txtCust_NAME, s->TxtCust_CODE, "거래처", ""},
        {s->TXTSTYLE_NO, s->TXTPO_NO, "STYLE", ""},
        {s->TXTPAPER_NO, s->TXTPAPER_NO1, "", "ZQX"},
        {s->TXTLOT_NO, s->TXTLOT_NO1, "", "ZQX"},
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const auto shown = dialogs.shown().size();
        c.code->setText({});
        c.box->setText("ZQX");
        c.box->setModified(true);
        if (*c.finder) dialogs.answerFinder(std::nullopt, c.finder);
        if (c.box->LostFocus) c.box->LostFocus();
        EXPECT_EQ(dialogs.shown().size(), shown + (*c.finder ? 1 : 0));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.textAfter));
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
}

// A paper or lot number typed and left without Enter is the query's condition as typed: the list
// never shows lines of other papers or lots under the number the box shows.
TEST_F(CorrectionScreens, IssueCorrectionPaperOrLotLeftAsTypedNarrowsTheQuery)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/03/01");
    s->cToDate->setText("2031/03/31");
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(KNTI0221::kPaper, 1), "000001");
    const struct {
        cText* box;
        const char* typed;
        const char* firstPaper;
    } cases[] = {
        {s->TXTPAPER_NO, "000009", ""},
        {s->TXTPAPER_NO, "000001", "000001"},
        {s->TXTLOT_NO, "L9", ""},
        {s->TXTLOT_NO, "L1", "000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (cText* b : {s->TXTPAPER_NO, s->TXTPAPER_NO1, s->TXTLOT_NO, s->TXTLOT_NO1}) b->setText({});
        c.box->setText(c.typed);
        c.box->LostFocus();
        press(BTN_QUERY);
        EXPECT_EQ(s->SS->GetText(KNTI0221::kPaper, 1), c.firstPaper);
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
}

TEST_F(CorrectionScreens, ReturnGroupLowered)
{
    ASSERT_FALSE(saveReturn("3").isEmpty());
    auto* s = open<KNTI0234>("KNTI0234");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "3");
    s->SS->SetText(KNTI0234::kNewCnt, 1, "1");
    s->SS->SetText(0, 1, "U");
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 1);
    EXPECT_EQ(count("MK_IPGO_LOG", "GUBUN = '3'"), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "1");
}

// The style typed without a customer: the picked document brings its customer, so the yarn list
// and the issue lines (both the customer's) are there to choose from.
TEST_F(CorrectionScreens, FloorReturnDocumentPickedWithoutACustomerBringsItsCustomer)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    dialogs.answerFinderByCode("ST-100", "자료찾기");
    enter(s->TXTSTYLE_NO, "ST");
    ASSERT_EQ(s->TXTPO_NO->Text(), "P1");
    EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text(), "0101|한빛섬유");
    ASSERT_EQ(s->CBOSNAME->ListCount(), 1);
    dialogs.answerFinderByCode("000001", "자료찾기");
    s->CBOSERL->setListIndex(0);
    EXPECT_EQ(s->SS->GetText(KNTI0218::kTuip, 1), "4");
}

// A sample work's yarns are listed by their code, as stored or not: a server hands a table it
// knows to be small in the order its rows were written.
TEST_F(CorrectionScreens, FloorReturnSampleYarnsComeByCode)
{
    for (const char* code : {"Y0009", "Y0005", "Y0007", "Y0001", "Y0003"})
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('S1', '001', 1, '%1')")
                             .arg(QLatin1String(code))));
    gobjConnHolder->Connection()->execNative("ANALYZE smp_yarn");
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    s->TXTSTYLE_NO->setText("샘플");
    s->TXTSMP_NO->setText("S1");
    s->TXTBODY_GUBUN->setText("001");
    s->TXTWS_SERL->setText("1");
    s->sbYarnCombo_Fill();
    QStringList codes;
    for (int i = 0; i < s->CBOSERL->ListCount(); ++i) codes << s->CBOSERL->List(i).trimmed();
    EXPECT_EQ(codes, (QStringList{"Y0001", "Y0003", "Y0005", "Y0007", "Y0009"}));
}

TEST_F(CorrectionScreens, FloorReturnEnteredQueriedChangedAndDeleted)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    enter(s->txtCust_NAME, "한빛섬유");
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
    // The style box opens the issue-document finder; the yarn list follows the picked style.
    dialogs.answerFinderByCode("ST-100", "자료찾기");
    enter(s->TXTSTYLE_NO, "ST");
    ASSERT_EQ(s->TXTPO_NO->Text(), "P1");
    EXPECT_EQ(s->txtWS_NAME->Text(), "JERSEY");
    EXPECT_EQ(s->TXTGUBUN_NAME->Text(), "NAVY");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    ASSERT_EQ(s->CBOSNAME->ListCount(), 1);
    EXPECT_EQ(s->CBOSNAME->List(0), "CD 30/1");
    // Part of a machine name: the finder over the names containing it.
    dialogs.answerFinderByCode("M001", "호기");
    enter(s->TXTMACH_NAME, "호");
    EXPECT_EQ(s->TXTMACH_CODE->Text(), "M001");
    EXPECT_EQ(s->TXTMACH_NAME->Text(), "1호");
    // Choosing the yarn opens the issue-line finder once; its line fills the first row.
    dialogs.answerFinderByCode("000001", "자료찾기");
    s->CBOSERL->setListIndex(0);
    EXPECT_EQ(s->CBOSNAME->ListIndex(), 0);
    ASSERT_EQ(s->SS->GetText(KNTI0218::kTuip, 1), "4");
    EXPECT_EQ(s->SS->GetText(KNTI0218::kYarnCode, 1), "10001");
    EXPECT_EQ(s->SS->GetText(KNTI0218::kBlName, 1), "A 1");
    EXPECT_EQ(s->SS->GetText(KNTI0218::kComCode, 1), "0101");
    // The requester by the start of a name, the receiver by the whole name.
    dialogs.answerFinderByCode("E01", "반입요청자");
    enter(s->TXTREQ_NAME, "김");
    EXPECT_EQ(s->TXTREQ_MAN->Text(), "E01");
    enter(s->TXTGOT_NAME, "박인수");
    EXPECT_EQ(s->TXTGOT_MAN->Text(), "E02");
    s->SS->SetActiveCell(1, 1);
    s->SS1_Fill(1);
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kPaper, 1), "000001");
    s->SS1->SetText(KNTI0218::kBlName, 1, "A 1");
    s->SS1_BlockLookup(1);
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kCg, 1), "01");
    // More boxes back than were issued: refused and cleared.
    s->SS1->SetActiveCell(KNTI0218::kBox, 1);
    s->SS1->SetText(KNTI0218::kBox, 1, "5");
    EXPECT_FALSE(s->SS1_CountCheck());
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kBox, 1), "");
    s->SS1->SetText(KNTI0218::kBox, 1, "2");
    s->SS1->SetText(KNTI0218::kKg, 1, "12.5");
    EXPECT_TRUE(s->SS1_CountCheck());
    EXPECT_EQ(s->SS->GetText(KNTI0218::kBoxSum, 1), "2");
    dialogs.answerMessage(ID_YES, "입력");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT BARCODE, YARN_KG FROM MK_JANSA_CONTENT ORDER BY 1"),
              QStringList({"20310314001-0001|12.5", "20310314001-0002|12.5"}));
    EXPECT_EQ(rows("SELECT REQ_MAN, GOT_MAN, MACH_CODE FROM MK_JANSA"), QStringList({"E01|E02|M001"}));
    EXPECT_EQ(s->ModeText(), "추가");
    // The saved-return finder lists the returns of the date shown; cancelling changes nothing.
    dialogs.answerFinder(std::nullopt, "자료찾기");
    press(BTN_QUERY);
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1);
    EXPECT_EQ(s->ModeText(), "추가");
    // Queried (the names come with the header), lowered to one box, saved again.
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    ASSERT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-100");
    EXPECT_EQ(s->TXTREQ_NAME->Text(), "김반입");
    EXPECT_EQ(s->TXTGOT_NAME->Text(), "박인수");
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kOldBox, 1), "2");
    s->SS1->SetText(KNTI0218::kBox, 1, "1");
    dialogs.answerMessage(ID_YES, "수정");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 1);
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    dialogs.answerMessage(platform::ID_OK, "삭제");
    press(BTN_DELETE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 0);
    EXPECT_EQ(count("MK_JANSA"), 0);
    EXPECT_EQ(count("MK_IPGO_LOG", "GUBUN = '3'"), 0);
}

// Answers as the scripted dialogs do, then runs `afterChoice` once a finder has been answered:
// what another workstation does between the finder's list and the read of the row chosen.
class DialogsThenElsewhere : public platform::ScopedScriptedDialogs {
public:
    std::function<void()> afterChoice;

protected:
    std::optional<int> showFinder(const QString& title, const QList<platform::FinderColumn>& columns, const QList<QStringList>& rows,
                                  const QString& search) override
    {
        const std::optional<int> chosen = ScriptedDialogs::showFinder(title, columns, rows, search);
        if (afterChoice) afterChoice();
        return chosen;
    }
    std::optional<int> showPagedFinder(const QString& title, const QList<platform::FinderColumn>& columns,
                                       const platform::FinderSource& source, const QString& search) override
    {
        const std::optional<int> chosen = ScriptedDialogs::showPagedFinder(title, columns, source, search);
        if (afterChoice) afterChoice();
        return chosen;
    }
};

// A saved return chosen in the finder whose header or lines cannot be read is told in the error
// box, and the boxes the finder filled show again what they showed, over the lines still listed:
// a save then cannot write the lines typed under the chosen return's number, date and style.
// A return deleted elsewhere after the finder listed it (its header found no more) is no return
// to show either: nothing is told, and the boxes show again what they showed.
TEST_F(CorrectionScreens, FloorReturnThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    ASSERT_FALSE(saveReturn("2").isEmpty());
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* read;
        const char* table; // a column of it made unreadable, or none
        const char* column;
        const char* elsewhere; // run after the finder's choice, then undone by `undo`
        const char* undo;
        int told;
    } cases[] = {
        {"header", "MK_JANSA", "NOTE", nullptr, nullptr, 1},
        {"lines", "MK_JANSA_CONTENT", "JANSA_YN", nullptr, nullptr, 1},
        {"header gone since the list", nullptr, nullptr, "UPDATE MK_JANSA SET PAPER_NO = '203103149999'",
         "UPDATE MK_JANSA SET PAPER_NO = '203103140001'", 0},
    };
    const auto shown = [s] {
        QStringList out{s->ModeText()};
        for (const cText* b : {s->TXTPAPER_NO, s->TXTPO_NO, s->TXTSTYLE_NO, s->TxtCust_CODE, s->txtCust_NAME, s->txtWS_NAME,
                               s->TXTNAME_NO, s->TXTMACH_CODE, s->TXTMACH_NAME, s->TXTWS_SERL, s->txtNOTE})
            out << b->Text();
        out << s->DATIPGO_DATE->Text() << QString::number(s->SS->MaxRows()) << s->SS->GetText(KNTI0218::kPaper, 1)
            << QString::number(s->SS1->MaxRows()) << s->SS1->GetText(KNTI0218::kPaper, 1) << s->SS1->GetText(KNTI0218::kBox, 1);
        return out.join("|");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        s->Data_Insert();
        s->TxtCust_CODE->setText("0101");
        s->txtCust_NAME->setText("한빛섬유");
        s->txtNOTE->setText("새 반입");
        s->SS->SetText(KNTI0218::kPaper, 1, "000009");
        s->SS1->SetText(KNTI0218::kPaper, 1, "000009");
        s->SS1->SetText(KNTI0218::kBox, 1, "3");
        const QString before = shown();
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        if (c.table)
            gobjConnHolder->Connection()->execNative(
                QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %2_GONE").arg(table, column).toStdString());
        QStringList told;
        {
            DialogsThenElsewhere local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            if (c.elsewhere) local.afterChoice = [&] { ASSERT_TRUE(exec(QString::fromLatin1(c.elsewhere))); };
            local.answerFinderByCode("203103140001", "자료찾기");
            s->Data_Query();
            for (const platform::ShownDialog& d : local.shown())
                if (d.kind == platform::DialogKind::MessageBox) told << d.title + "|" + d.text;
        }
        if (c.table)
            gobjConnHolder->Connection()->execNative(
                QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2_GONE TO %2").arg(table, column).toStdString());
        if (c.undo) {
            ASSERT_TRUE(exec(QString::fromLatin1(c.undo)));
        }
        EXPECT_EQ(told.size(), c.told) << told.join("\n").toStdString();
        EXPECT_EQ(shown(), before);
    }
    // The tables whole again, the same return opens.
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kOldBox, 1), "2");
}

// The status line after each answer to the delete question: a cancel says so, and a delete made
// after it says it deleted, not the cancel told before.
TEST_F(CorrectionScreens, FloorReturnDeleteTellsItsEndOnTheStatusLine)
{
    saveReturn("2");
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    ASSERT_EQ(s->ModeText(), "조회");
    const struct {
        int answer;
        const char* status;
        int boxesLeft;
    } cases[] = {
        {platform::ID_CANCEL, "자료 삭제가 취소되었습니다.", 2},
        {platform::ID_OK, "자료가 삭제되었습니다.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        dialogs.answerMessage(c.answer, "삭제");
        press(BTN_DELETE);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(count("MK_JANSA_CONTENT"), c.boxesLeft);
    }
}

TEST_F(CorrectionScreens, FloorReturnPicksAndLookupsThatFindNothing)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    // A blank style box runs no finder and clears the style's PO number.
    s->TXTPO_NO->setText("P9");
    enter(s->TXTSTYLE_NO, "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    // A closed style's documents are not offered; nothing taken clears the style box.
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_OVER = 'Y'"));
    dialogs.answerFinder(std::nullopt, "자료찾기");
    enter(s->TXTSTYLE_NO, "ST");
    EXPECT_TRUE(dialogs.shown().last().rows.isEmpty());
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->CBOSNAME->ListCount(), 0);
    // A person who left the mill is neither found by name nor offered; the name stays as typed,
    // without a code (the requester and receiver are helped, never forced).
    dialogs.answerFinder(std::nullopt, "창고인수자");
    enter(s->TXTGOT_NAME, "이퇴사");
    EXPECT_TRUE(dialogs.shown().last().rows.isEmpty());
    EXPECT_EQ(s->TXTGOT_MAN->Text(), "");
    EXPECT_EQ(s->TXTGOT_NAME->Text(), "이퇴사");
    // Leaving either name box with a name and no code looks it up as Enter does (one finder over
    // the names beginning with it), a name found nowhere staying as typed; a key in it drops the code.
    for (auto [code, name] : {std::pair{s->TXTREQ_MAN, s->TXTREQ_NAME}, std::pair{s->TXTGOT_MAN, s->TXTGOT_NAME}}) {
        const auto shown = dialogs.shown().size();
        code->setText({});
        name->setText("김");
        dialogs.answerFinder(std::nullopt);
        if (name->LostFocus) name->LostFocus();
        EXPECT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(code->Text() + "|" + name->Text(), "|김");
        code->setText("E01");
        int key = 'A';
        name->KeyDown(key, 0);
        EXPECT_EQ(code->Text(), "");
    }
    // By code in the code box.
    enter(s->TXTREQ_MAN, "E02");
    EXPECT_EQ(s->TXTREQ_NAME->Text(), "박인수");
    // A quote in a typed style goes into the finder's text doubled.
    dialogs.answerFinder(std::nullopt, "자료찾기");
    enter(s->TXTSTYLE_NO, "O'B");
    EXPECT_TRUE(dialogs.shown().last().rows.isEmpty());
}

// Shift, Ctrl or Alt alone type nothing into the requester's or the receiver's name box: they
// begin Shift+Tab back out of it or a shortcut, so the person chosen among two of one name stays
// and leaving opens no finder.
TEST_F(CorrectionScreens, FloorReturnKeysThatTypeNothingKeepThePersonChosen)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E04', '박인수', '0')"));
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    for (auto [code, name] : {std::pair{s->TXTREQ_MAN, s->TXTREQ_NAME}, std::pair{s->TXTGOT_MAN, s->TXTGOT_NAME}}) {
        for (const int k : {vbKeyShift, vbKeyControl, vbKeyMenu}) {
            SCOPED_TRACE(name->objectName().toStdString() + " " + std::to_string(k));
            code->setText("E04");
            name->setText("박인수");
            int key = k;
            name->KeyDown(key, k == vbKeyShift ? vbShiftMask : 0);
            EXPECT_EQ(code->Text(), "E04");
            if (name->LostFocus) name->LostFocus();
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
            EXPECT_EQ(code->Text() + "|" + name->Text(), "E04|박인수");
        }
    }
}

// KNTI0218 with the style's issue line picked into the first issue row, the machine named.
class FloorReturnScreen : public CorrectionScreens {
public:
    KNTI0218* picked(KNTI0218* s = nullptr)
    {
        if (!s) s = open<KNTI0218>("KNTI0218");
        if (!s) return nullptr;
        enter(s->txtCust_NAME, "한빛섬유");
        dialogs.answerFinderByCode("ST-100", "자료찾기");
        enter(s->TXTSTYLE_NO, "ST");
        enter(s->TXTMACH_CODE, "M001");
        dialogs.answerFinderByCode("000001", "자료찾기");
        s->CBOSERL->setListIndex(0);
        s->SS->SetActiveCell(1, 1);
        return s;
    }
    // The return line `row` filled from the issue line, with a block name as typed.
    static void returnLine(KNTI0218* s, int row, const QString& block)
    {
        if (row > s->SS1->MaxRows()) s->SS1->setMaxRows(row);
        s->SS1_Fill(row);
        s->SS1->SetText(KNTI0218::kBlName, row, block);
    }
    // One box of 12.5 kg of the picked issue line to return, its block found.
    static void oneBox(KNTI0218* s)
    {
        returnLine(s, 1, "A 1");
        s->SS1_BlockLookup(1);
        s->SS1->SetText(KNTI0218::kBox, 1, "1");
        s->SS1->SetText(KNTI0218::kKg, 1, "12.5");
    }
    // Enter on a cell of the return lines, as the grid reports it.
    static void enterOn(KNTI0218* s, int col, int row)
    {
        s->SS1->SetActiveCell(col, row);
        int key = vbKeyReturn;
        s->SS1->KeyDown(key, 0);
    }
};

// Every check comes before the question: a save refused shows its one message, asks nothing and
// writes nothing; the header's missing values in their order, then the lines.
// A taller or shorter window changes the return lines' grid alone: the header and the issue
// lines keep their height.
TEST_F(FloorReturnScreen, OnlyTheReturnLinesFollowTheWindowsHeight)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    gfrmMain->resize(1600, 1000);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    QWidget* window = s->subWindow() ? static_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
    window->resize(1200, 650);
    QApplication::processEvents();
    const int issues = s->SS->height(), returns = s->SS1->height();
    window->resize(1200, 850);
    QApplication::processEvents();
    EXPECT_EQ(s->SS->height(), issues);
    EXPECT_EQ(s->SS1->height(), returns + 200);
}

// The issue lines' and the return lines' panels hold their grids alone, under no caption.
TEST_F(FloorReturnScreen, TheGridPanelsCarryNoCaption)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    for (QWidget* grid : {static_cast<QWidget*>(s->SS), static_cast<QWidget*>(s->SS1)}) {
        QStringList captions;
        for (auto* label : grid->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) captions << label->text();
        EXPECT_EQ(captions, QStringList()) << grid->objectName().toStdString();
    }
}

// The header's joined names are yellow, its code boxes light yellow, the note white.
TEST_F(FloorReturnScreen, TheHeaderBoxesCarryTheirColours)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    const QColor yellow(255, 255, 0), light(255, 255, 192), white(Qt::white);
    const std::pair<QWidget*, QColor> cases[] = {
        {s->TXTSTYLE_NO, yellow},  {s->txtCust_NAME, yellow}, {s->txtWS_NAME, yellow},  {s->TXTGUBUN_NAME, yellow},
        {s->TXTMACH_NAME, yellow}, {s->TXTREQ_NAME, yellow},  {s->TXTGOT_NAME, yellow}, {s->TxtCust_CODE, light},
        {s->TXTMACH_CODE, light},  {s->TXTREQ_MAN, light},    {s->TXTGOT_MAN, light},   {s->txtNOTE, white},
    };
    for (const auto& [box, colour] : cases)
        EXPECT_EQ(controls::BackColor(box), colour) << box->objectName().toStdString();
}

TEST_F(FloorReturnScreen, ARefusedSaveShowsOneMessageAndAsksNothing)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList({"스타일 누락|스타일 번호를 입력후 다시 저장하여 주십시오."}));
    picked(s);
    returnLine(s, 1, "A 1");
    const struct {
        cText* KNTI0218::*box;
        const char* shown;
    } missing[] = {
        {&KNTI0218::TxtCust_CODE, "거래처 누락|거래처를 입력후 다시 저장하여 주십시오."},
        {&KNTI0218::TXTWS_SERL, "원단명누락|원단명이 선택되지 않았습니다. "},
        {&KNTI0218::TXTNAME_NO, "콤보누락|콤보를 선택후 다시 저장하여 주입시오."},
        {&KNTI0218::TXTMACH_CODE, "호기누락|호기를 입력 후 다시 저장하여 주십시오."},
    };
    for (const auto& m : missing) {
        const QString kept = (s->*m.box)->Text();
        (s->*m.box)->setText({});
        boxes();
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList({m.shown}));
        (s->*m.box)->setText(kept);
    }
    // The lines: a count that is none, then no box at all.
    s->SS1->SetText(KNTI0218::kKg, 1, "12.5");
    const struct {
        const char* box;
        const char* shown;
    } lines[] = {
        {"", "입력값 오류|BOX수는 0 이상의 정수여야 합니다: "},
        {"0", "입력값 오류|반입할 BOX가 없습니다. BOX수를 입력하십시오."},
    };
    for (const auto& l : lines) {
        s->SS1->SetText(KNTI0218::kBox, 1, l.box);
        boxes();
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList({l.shown})) << l.box;
    }
    EXPECT_EQ(count("MK_JANSA") + count("MK_JANSA_CONTENT"), 0);
}

// Yarn cannot come back from the floor before it went out: a return dated before its issue line
// is refused in the work language, by a user whom the date window lets date it so, and nothing
// is written; dated the issue's day, it saves.
TEST_F(FloorReturnScreen, AReturnDatedBeforeItsIssueIsRefused)
{
    ASSERT_TRUE(exec("INSERT INTO TCF_DATE_EXEMPT (EMP_CODE) VALUES ('TESTER')"));
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    oneBox(s);
    const struct {
        const char* language;
        const char* shown;
    } languages[] = {
        {"", "반입일 오류|반입일(2031/03/13)이 원사투입일(2031/03/14)보다 앞설 수 없습니다."},
        {"1", "Lỗi ngày trả lại|Ngày trả lại (2031/03/13) không thể trước ngày xuất sợi (2031/03/14)."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        const numbertest::WorkLanguage language(QString::fromUtf8(l.language));
        s->DATIPGO_DATE->setText("2031/03/13");
        boxes();
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList({QString::fromUtf8(l.shown)}));
        EXPECT_EQ(count("MK_JANSA") + count("MK_JANSA_CONTENT"), 0);
    }
    s->DATIPGO_DATE->setText("2031/03/14");
    dialogs.answerMessage(ID_YES, "입력");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT IPGO_DATE FROM MK_JANSA"), QStringList({"2031/03/14"}));
}

// A return the database would not take ("저장 오류") is told under the warning sign, whether a
// check before the question or a write after it failed; nothing is written.
TEST_F(FloorReturnScreen, AFailedSaveIsAWarning)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    oneBox(s);
    s->DATIPGO_DATE->setText("2031/03/14");
    const struct {
        const char* what;
        const char* table; // taken away (from this case on), so the save cannot read it
        bool asked;
    } cases[] = {
        {"the style's yarn colours, read after the question", "MK_SYARN", true},
        {"the machines, read before it", "MK_MACHINE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(QString("DROP TABLE %1").arg(c.table)));
        if (c.asked) dialogs.answerMessage(ID_YES, "입력");
        boxes();
        press(BTN_SAVE);
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, "저장 오류");
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
        EXPECT_EQ(boxes().size(), c.asked ? 2 : 1);
        EXPECT_EQ(count("MK_JANSA") + count("MK_JANSA_CONTENT"), 0);
    }
}

// F3 starts a new return: the yarn list of the last style goes with the style, so no yarn of it
// can be chosen for the next return.
TEST_F(FloorReturnScreen, ANewReturnEmptiesTheLastStylesYarnList)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->CBOSERL->ListCount(), 1);
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인"); // the picked line let go
    sbForm_KeyDown(vbKeyF3, 0);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->CBOSERL->ListCount(), 0);
    EXPECT_EQ(s->CBOSNAME->ListCount(), 0);
    EXPECT_EQ(s->CBOSERL->ListIndex(), -1);
    EXPECT_EQ(s->CBOSNAME->ListIndex(), -1);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0218::kPaper, 1), "");
}

// What the finders brought is input as what is typed: the issue document picked (the style box
// shows it) and an issue line picked into the upper grid are asked for before the reset drops
// them; staying keeps them, letting them go leaves nothing to ask about the next time. A document
// finder left without a choice empties the style box and leaves nothing to ask about.
TEST_F(FloorReturnScreen, PickedDocumentAndIssueLinesAreAskedForBeforeTheResetDropsThem)
{
    const struct {
        const char* what;
        bool document; // the document finder answered with a choice
        bool line;     // and an issue line picked after it
    } cases[] = {
        {"the issue document", true, false},
        {"an issue line", true, true},
        {"no document taken", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = open<KNTI0218>("KNTI0218");
        ASSERT_NE(s, nullptr);
        if (c.document)
            dialogs.answerFinderByCode("ST-100", "자료찾기");
        else
            dialogs.answerFinder(std::nullopt, "자료찾기");
        enter(s->TXTSTYLE_NO, "ST");
        ASSERT_EQ(s->TXTSTYLE_NO->Text(), c.document ? "ST-100" : "");
        if (c.line) {
            dialogs.answerFinderByCode("000001", "자료찾기");
            s->CBOSERL->setListIndex(0);
            ASSERT_EQ(s->SS->GetText(KNTI0218::kPaper, 1), "000001");
        }
        const QString line = s->SS->GetText(KNTI0218::kPaper, 1);
        const struct {
            const char* how;
            int answer; // -1: no question expected
            bool kept;
        } steps[] = {{"F3, stay", platform::ID_CANCEL, true}, {"F3, let go", platform::ID_NO, false}, {"F3 again", -1, false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.how);
            const bool asks = c.document && step.answer >= 0;
            const qsizetype from = dialogs.shown().size();
            if (asks) dialogs.answerMessage(step.answer, "입력 내용 확인");
            sbForm_KeyDown(vbKeyF3, 0);
            EXPECT_EQ(dialogs.shown().size() - from, asks ? 1 : 0);
            EXPECT_EQ(s->TXTSTYLE_NO->Text(), asks && step.kept ? "ST-100" : "");
            EXPECT_EQ(s->SS->GetText(KNTI0218::kPaper, 1), asks && step.kept ? line : "");
            if (!c.document) break;
        }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// The query replaces what is typed: it asks first, and staying leaves the lines as typed without
// opening the finder; letting them go opens it.
TEST_F(FloorReturnScreen, TheQueryAsksBeforeItDropsTypedReturnLines)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    returnLine(s, 1, "A 1");
    s->SS1->setFocus();
    s->SS1->SetActiveCell(KNTI0218::kKg, 1);
    gridtest::type(*s->SS1, "12.5");
    gridtest::key(*s->SS1, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(s->fnHasUnsavedInput());
    const struct {
        const char* how;
        int answer;
        bool finder;
    } cases[] = {{"stay", platform::ID_CANCEL, false}, {"let go", platform::ID_NO, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const qsizetype from = dialogs.shown().size();
        dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.finder) dialogs.answerFinder(std::nullopt, "자료찾기");
        press(BTN_QUERY);
        QStringList titles;
        for (qsizetype i = from; i < dialogs.shown().size(); ++i) titles << dialogs.shown().at(i).title;
        EXPECT_EQ(titles.join('|'), c.finder ? "입력 내용 확인|자료찾기" : "입력 내용 확인");
        EXPECT_EQ(s->SS1->GetText(KNTI0218::kKg, 1), "12.50") << "a finder left without a choice changes nothing";
    }
}

// What is typed into the header is input as the lines are: the reset and the query ask before
// they drop a note or a requester typed; staying keeps it, letting it go leaves nothing to ask
// about the next time.
TEST_F(FloorReturnScreen, HeaderInputTypedIsAskedForBeforeItIsDropped)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    QTest::keyClicks(s->txtNOTE, "note");
    const struct {
        const char* how;
        int key; // a function key, else the query button
        int answer;
        const char* note;
    } cases[] = {
        {"F3, stay", vbKeyF3, platform::ID_CANCEL, "note"},
        {"query, stay", 0, platform::ID_CANCEL, "note"},
        {"F3, let go", vbKeyF3, platform::ID_NO, ""},
        {"F3 again, nothing typed", vbKeyF3, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const qsizetype from = dialogs.shown().size();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.key)
            sbForm_KeyDown(c.key, 0);
        else
            press(BTN_QUERY);
        EXPECT_EQ(dialogs.shown().size() - from, c.answer >= 0 ? 1 : 0);
        EXPECT_EQ(s->txtNOTE->Text(), c.note);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Enter on the weight of the last return line adds one line, on its block name; Enter anywhere
// else adds none; typed key by key, as a clerk types.
TEST_F(FloorReturnScreen, EnterOnTheLastWeightAddsOneReturnLine)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SS1->setFocus();
    const struct {
        int col, row;
        const char* typed;
        int rows, activeCol, activeRow;
    } cases[] = {
        {KNTI0218::kKg, 1, "12.5", 2, KNTI0218::kBlName, 2},
        {KNTI0218::kBox, 2, "1", 2, KNTI0218::kBox, 2},
        {KNTI0218::kKg, 1, "13", 2, KNTI0218::kKg, 2},
        {KNTI0218::kKg, 2, "9.75", 3, KNTI0218::kBlName, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->SS1->SetActiveCell(c.col, c.row);
        gridtest::type(*s->SS1, c.typed);
        gridtest::key(*s->SS1, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->SS1->MaxRows(), c.rows);
        EXPECT_EQ(s->SS1->ActiveCol(), c.activeCol);
        EXPECT_EQ(s->SS1->ActiveRow(), c.activeRow);
    }
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kKg, 1), "13.00");
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kPaper, 2), "000001") << "Enter filled the line from the issue line";
    EXPECT_EQ(s->SS->GetText(KNTI0218::kBoxSum, 1), "1");
    // Rows added by the grids' own add: a return line on its box count, an issue line below
    // another on that line's document and yarn.
    s->SS1->AddRow();
    EXPECT_EQ(s->SS1->ActiveRow(), 4);
    EXPECT_EQ(s->SS1->ActiveCol(), KNTI0218::kBox);
    s->SS->AddRow();
    EXPECT_EQ(gridRows(*s->SS, 3).value(1), "I|000001|10001|CD 30/1");
    // Neither grid offers its row buttons: a line the delete button marked would be saved.
    EXPECT_FALSE(s->SS->ToolBarVisible());
    EXPECT_FALSE(s->SS1->ToolBarVisible());
}

// More boxes back than were issued, typed key by key: the message comes after the key, not inside
// it, and the cell just typed in is emptied; a number still being typed counts as far as it reads.
TEST_F(FloorReturnScreen, TheBoxCountCheckRefusesAfterTheKey)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    returnLine(s, 1, "A 1");
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    s->SS1->setFocus();
    s->SS1->SetActiveCell(KNTI0218::kBox, 1);
    boxes();
    gridtest::type(*s->SS1, "5");
    EXPECT_EQ(boxes(), QStringList()) << "no message inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList({"BOX 수초과|입고한 BOX 보다 잔사 BOX가 많을수 없습니다. "}));
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kBox, 1), "");
    gridtest::type(*s->SS1, "2");
    s->SS1->SetActiveCell(KNTI0218::kKg, 1);
    gridtest::type(*s->SS1, "12.");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(s->SS->GetText(KNTI0218::kKgSum, 1), "24.00");
    gridtest::type(*s->SS1, "5");
    QCoreApplication::processEvents();
    EXPECT_EQ(s->SS->GetText(KNTI0218::kKgSum, 1), "25.00");
    gridtest::key(*s->SS1, Qt::Key_Escape);
}

// The block of a return line by a part of its name: one block meeting it is taken even when
// another line holds it; several open the three-column finder without the other lines' blocks,
// and closing it without a choice writes nothing.
// Yarn comes back from a machine taken out of use too: its name typed whole is found by Enter
// (the finders keep to the machines in use), and a part of a name still opens the finder over
// the machines in use alone.
TEST_F(FloorReturnScreen, AMachineOutOfUseTypedWholeIsFound)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M009', '9호', 'F1', 'N')"));
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    enter(s->TXTMACH_NAME, "9호");
    EXPECT_EQ(s->TXTMACH_CODE->Text() + "|" + s->TXTMACH_NAME->Text(), "M009|9호");
    dialogs.answerFinder(std::nullopt, "호기");
    enter(s->TXTMACH_NAME, "호");
    ASSERT_FALSE(dialogs.shown().isEmpty());
    QStringList offered;
    for (const QStringList& r : dialogs.shown().last().rows) offered << r.value(0);
    EXPECT_EQ(offered, QStringList({"M001"}));
    // Two machines of one name: the finder over them, the one chosen taken.
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M002', '1호', 'F1', 'Y')"));
    dialogs.answerFinderByCode("M002", "호기");
    enter(s->TXTMACH_NAME, "1호");
    EXPECT_EQ(s->TXTMACH_CODE->Text() + "|" + s->TXTMACH_NAME->Text(), "M002|1호");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(FloorReturnScreen, BlockByAPartOfItsName)
{
    auto* s = picked();
    ASSERT_NE(s, nullptr);
    returnLine(s, 1, "A 1");
    returnLine(s, 2, "A");
    enterOn(s, KNTI0218::kBlName, 2);
    EXPECT_EQ(gridRows(*s->SS1, 14).value(1).section('|', 12, 14), "01|A-01|A 1");
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('02', 'B-01', 'A 2'), ('02', 'B-02', 'A 3')"));
    // two blocks free of the others: the finder lists them with their warehouse
    returnLine(s, 3, "A");
    s->SS1->SetText(KNTI0218::kCg, 3, "01");
    s->SS1->SetText(KNTI0218::kBl, 3, "A-01");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    enterOn(s, KNTI0218::kBlName, 3);
    const platform::ShownDialog& finder = dialogs.shown().last();
    EXPECT_EQ(finder.columns.size(), 3);
    QStringList offered;
    for (const QStringList& r : finder.rows) offered << r.join(',');
    EXPECT_EQ(offered, QStringList({"02,B-01,A 2", "02,B-02,A 3"}));
    EXPECT_EQ(gridRows(*s->SS1, 14).value(2).section('|', 12, 14), "01|A-01|A") << "nothing written without a choice";
    // chosen: warehouse, block and name
    dialogs.answerFinder(1, "자료찾기");
    enterOn(s, KNTI0218::kBlName, 3);
    EXPECT_EQ(gridRows(*s->SS1, 14).value(2).section('|', 12, 14), "02|B-02|A 3");
    // a blank name: the codes cleared, the finder over the blocks no other line holds
    s->SS1->SetText(KNTI0218::kBlName, 3, "");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    enterOn(s, KNTI0218::kBlName, 3);
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2);
    EXPECT_EQ(gridRows(*s->SS1, 14).value(2).section('|', 12, 14), "||");
}

// KNTI0234's query under the hourglass (gone after it, also when nothing is found), and its
// condition lookups: the customers that sell and trade, by the start of a name; the customer's
// open styles, by a part of the number, from F9 and from Enter.
TEST_F(CorrectionScreens, ReturnCorrectionHourglassAndLookups)
{
    ASSERT_FALSE(saveReturn("2").isEmpty());
    for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0102', '한빛무역', 'N', 'Y')",
                            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P2', 'ST-200', 'Y')"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* s = open<KNTI0234>("KNTI0234");
    ASSERT_NE(s, nullptr);
    {
        yarntest::PointerWhileFilled watch(*s->SS);
        press(BTN_QUERY);
        EXPECT_EQ(watch.waited(), std::optional<bool>(true));
    }
    EXPECT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "2");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const auto codes = [&] {
        QStringList out;
        for (const QStringList& r : dialogs.shown().last().rows) out << r.value(0);
        return out;
    };
    // F9 on the customer name: only the customers that sell and trade.
    dialogs.answerFinder(std::nullopt, "거래처 찾기 ");
    int key = vbKeyF9;
    s->txtCust_NAME->KeyDown(key, 0);
    EXPECT_EQ(codes(), QStringList({"0101"}));
    // A start of a name matching no customer exactly: the finder narrowed to it, the same customers.
    dialogs.answerFinder(0, "거래처 찾기 ");
    enter(s->txtCust_NAME, "한빛");
    EXPECT_EQ(codes(), QStringList({"0101"}));
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    // The style: F9 lists the customer's open styles; Enter with a part of a number opens the finder
    // over those containing it; nothing chosen empties the box.
    dialogs.answerFinder(std::nullopt, "STYLE");
    key = vbKeyF9;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(codes(), QStringList({"ST-100"})) << "the style numbers alone, the order number out of sight";
    dialogs.answerFinder(std::nullopt, "STYLE");
    enter(s->TXTSTYLE_NO, "200");
    EXPECT_TRUE(codes().isEmpty()) << "a closed style is not offered";
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    dialogs.answerFinder(0, "STYLE");
    enter(s->TXTSTYLE_NO, "100");
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TXTSTYLE_NO->Text(), "P1|ST-100");
    // A period without returns: the hourglass over the emptied grid too, gone after it.
    s->cFromDate->setText("2031/03/01");
    s->cToDate->setText("2031/03/02");
    {
        yarntest::PointerWhileFilled watch(*s->SS);
        press(BTN_QUERY);
        EXPECT_EQ(watch.waited(), std::optional<bool>(true));
    }
    EXPECT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A return whose box left the stock cannot be deleted: told before the question, nothing asked
// and nothing removed.
TEST_F(FloorReturnScreen, ADeleteRefusedIsToldBeforeTheQuestion)
{
    const QString paper = saveReturn("2");
    ASSERT_FALSE(paper.isEmpty());
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    dialogs.answerFinderByCode(paper);
    press(BTN_QUERY);
    ASSERT_EQ(s->ModeText(), "조회");
    ASSERT_TRUE(exec("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = (SELECT MAX(BARCODE) FROM MK_JANSA_CONTENT)"));
    boxes();
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), QStringList({"입고되지 않지 않은 원사|자료를 변경할수 없습니다. 재고를 확인후 다시 저장하십시오."}));
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 2);
    EXPECT_EQ(count("MK_JANSA"), 1);
}

// The count cells of the two correction screens typed key by key: a number only begun ("-", ".")
// breaks no total and shows nothing; the whole number then gives the line's weight and totals.
TEST_F(CorrectionScreens, CountsTypedKeyByKeyOnTheCorrectionScreens)
{
    ASSERT_FALSE(saveReturn("2").isEmpty());
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    auto* ret = open<KNTI0234>("KNTI0234");
    ASSERT_NE(ret, nullptr);
    press(BTN_QUERY);
    auto* iss = open<KNTI0221>("KNTI0221");
    ASSERT_NE(iss, nullptr);
    press(BTN_QUERY);
    // A point in a count of boxes is a key the cell refuses: told why once the key is over, as
    // every number cell tells it; the other beginnings of a number pass.
    const QStringList point{QStringLiteral("숫자 입력 오류|\".\": 이 칸은 소수 자리를 더 받지 않습니다. 방금 친 숫자는 입력되지 않았습니다.")};
    const struct {
        Spread* grid;
        int col;
        const char* typed;
        cFloat* total;
        const char* shown;
        QStringList told = {};
    } cases[] = {
        {ret->SS, KNTI0234::kNewCnt, "-", nullptr, nullptr},
        {ret->SS, KNTI0234::kNewCnt, ".", nullptr, nullptr, point},
        {ret->SS, KNTI0234::kNewCnt, "1", ret->TXTY_KG, "5.50"},
        {iss->SS, KNTI0221::kBox, "-", nullptr, nullptr},
        {iss->SS, KNTI0221::kBox, "3", iss->TXTY_BOX, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.grid->setFocus();
        c.grid->SetActiveCell(c.col, 1);
        boxes();
        gridtest::type(*c.grid, c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), c.told);
        if (c.total) { EXPECT_EQ(c.total->Text(), c.shown); }
        gridtest::key(*c.grid, Qt::Key_Escape);
    }
}

// A floor return's count typed key by key back to the stored one through an empty cell: the
// cancel mark the empty cell ticked is cleared again, and the line shows no change while typed
// (its weight is the stored weight); leaving the cell marks it as every edit does.
TEST_F(CorrectionScreens, FloorReturnCountTypedBackToTheStoredOneShowsNoChange)
{
    ASSERT_FALSE(saveReturn("3").isEmpty());
    auto* s = open<KNTI0234>("KNTI0234");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "3");
    s->SS->setFocus();
    s->SS->SetActiveCell(KNTI0234::kNewCnt, 1);
    const struct {
        const char* typed; // nullptr: Backspace
        const char *mark, *cancel, *kg;
    } steps[] = {{"2", "U", "0", "11.00"}, {nullptr, "", "1", "0.00"}, {"3", "", "0", "16.50"}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.typed ? st.typed : "Backspace");
        if (st.typed) gridtest::type(*s->SS, st.typed);
        else gridtest::key(*s->SS, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->SS->GetText(0, 1), st.mark);
        EXPECT_EQ(s->SS->GetText(KNTI0234::kCancel, 1), st.cancel);
        EXPECT_EQ(s->TXTY_KG->Text(), st.kg);
    }
}

// A yarn kind or count stored with blanks before it is the same kind or count as without them: the
// lists offer it once, in the order of its trimmed text.
TEST_F(CorrectionScreens, IssueCorrectionYarnListsTrimBothSides)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("UPDATE MK_YARN_CODE SET YARN_GROUP_NAME = 'CD', THICK = '30'"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('10002', 'CD 30/2', 'CD', ' 30'), "
                     "('10003', 'BB 40/1', '  BB', '40'), ('10004', 'CD 50/1', ' CD', '50')"));
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0101', '10002'), ('P1', '0101', '10003'), "
                     "('P1', '0101', '10004')"));
    const auto items = [](ComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
        return out;
    };
    const struct {
        ComboBox* list;
        QStringList expected;
    } cases[] = {{s->CBOYARN_GROUP_NAME, {"", "BB", "CD"}}, {s->CBOTHICK, {"", "30"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        if (c.list == s->CBOTHICK) s->CBOYARN_GROUP_NAME->setText("CD");
        c.list->GotFocus();
        EXPECT_EQ(items(c.list), c.expected);
    }
}

// The yarn kind and count lists of the issue corrections are read again as each is entered.
TEST_F(CorrectionScreens, IssueCorrectionYarnListsRenewedOnEntering)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("UPDATE MK_YARN_CODE SET YARN_GROUP_NAME = 'CD', THICK = '30'"));
    const auto items = [](ComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
        return out;
    };
    s->CBOYARN_GROUP_NAME->GotFocus();
    EXPECT_EQ(items(s->CBOYARN_GROUP_NAME), QStringList({"", "CD"}));
    s->CBOYARN_GROUP_NAME->setText("CD");
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('10002', 'CD 40/1', 'CD', '40'), "
                     "('10003', 'CD 50/1', 'CD', '50')"));
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P2', '0102', '10002')"));
    s->CBOTHICK->GotFocus();
    EXPECT_EQ(items(s->CBOTHICK), QStringList({"", "30", "40"})) << "the counts of yarns a style uses";
    // A customer narrows both lists to the yarns of its styles.
    s->TxtCust_CODE->setText("0101");
    s->CBOTHICK->GotFocus();
    EXPECT_EQ(items(s->CBOTHICK), QStringList({"", "30"}));
    // The list's empty entry picked drops the kind without a word, the counts as they were.
    s->CBOYARN_GROUP_NAME->setText("CD");
    const qsizetype picked = dialogs.shown().size();
    s->CBOYARN_GROUP_NAME->setListIndex(0);
    EXPECT_EQ(dialogs.shown().size(), picked) << "no box for the empty kind picked";
    EXPECT_EQ(items(s->CBOTHICK), QStringList({"", "30"}));
    // No kind chosen: entering the counts tells the clerk and sends him back, the counts kept.
    s->CBOYARN_GROUP_NAME->setText("");
    const qsizetype from = dialogs.shown().size();
    s->CBOTHICK->GotFocus();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().last().title + "|" + dialogs.shown().last().text, "사종누락|사종을 선택하여주십시오.");
    EXPECT_EQ(items(s->CBOTHICK), QStringList({"", "30"}));
}

// The totals under the correction grids are their sums alone: a key typed into one is refused.
TEST_F(CorrectionScreens, TheTotalsUnderTheGridTakeNoTyping)
{
    for (const char* name : {"KNTI0221", "KNTI0234"}) {
        SCOPED_TRACE(name);
        auto* s = open<Screen>(name);
        ASSERT_NE(s, nullptr);
        s->window()->show();
        for (const char* box : {"TXTY_BOX", "TXTY_KG"}) {
            auto* total = s->findChild<cFloat*>(QString::fromLatin1(box));
            ASSERT_NE(total, nullptr) << box;
            const QString before = total->Text();
            total->setFocus();
            QTest::keyClicks(total, "7");
            EXPECT_EQ(total->Text(), before) << box;
        }
    }
}

} // namespace
