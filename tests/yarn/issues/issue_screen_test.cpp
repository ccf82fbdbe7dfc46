// KNTI0211, the yarn issue entry: a department's day orders, a stock group shown and its boxes
// ticked, the shown group following the stock summary's active row whatever moved it, and a save
// that writes the issue once.
#include <functional>

#include <QTest>

#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/widget_props.h"
#include "controls/boxes/text_box.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include "platform/finder_input.h"
#include "yarn/issues/KNTI0211.h"
#include "yarn/issues/issue_lists.h"

namespace {

class IssueScreen : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        const QStringList fixture = {
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('10', N'편직1과', 'Y'), ('90', N'외주', 'N')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', N'김작업', '0', '2040'), "
            "('R1', N'박인수', '0', '3011'), ('R2', N'박인계', '0', '3031')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', N'협력', 'Y', 'Y'), ('0101', N'한빛', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000009', '0101', 'ST-1', 'N'), "
            "('3103000008', '0002', 'XST-2', 'Y')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M001', '1', '10')",
            "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0002', 'ST-1', 'N')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('3103000001', '0002', 1, 1, 'BLACK')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('3103000001', '0002', 1, 1, '10001', 100)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
            "BODY_GUBUN) VALUES ('2031/03/14', 'M001', 'N', '1', '0002', '3103000001', 1, 1, '', '')",
        };
        for (const QString& sql : fixture) ASSERT_TRUE(exec(sql)) << sql.toStdString();
        // Three boxes of lot L-1 in A-01, two of lot L-2 in A-02, one of L-1 received after the issue date.
        const char* boxes[][4] = {{"0001", "A-01", "L-1", "2031/03/01"}, {"0002", "A-01", "L-1", "2031/03/01"},
                                  {"0003", "A-01", "L-1", "2031/03/01"}, {"0004", "A-02", "L-2", "2031/03/01"},
                                  {"0005", "A-02", "L-2", "2031/03/01"}, {"0006", "A-01", "L-1", "2031/03/20"}};
        for (const auto& b : boxes)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                                     "('20310301001-%1', '1', 1, '01', '%2', '3103000100', '3103000001', '0002', '10001', 1, 'N', "
                                     "'0201', '0301', '%3', 'B', 20.5, '%4')")
                                 .arg(b[0], b[1], b[2], b[3])));
        s = open<KNTI0211>("KNTI0211");
        ASSERT_NE(s, nullptr);
        s->CBOFT_CODE->setListIndex(0); // lists the orders and loads the first
    }
    QStringList shownBoxes()
    {
        QStringList out;
        for (int r = 1; r <= s->SS4->MaxRows(); ++r) {
            s->SS4->Row = r;
            if (!s->SS4->RowHidden()) out << s->SS4->GetText(1, r).right(4);
        }
        return out;
    }
    int boxRow(const QString& serial)
    {
        for (int r = 1; r <= s->SS4->MaxRows(); ++r)
            if (s->SS4->GetText(1, r).endsWith(serial)) return r;
        return 0;
    }
    // Enter in a box, as the user presses it.
    static void enter(cText* box)
    {
        int key = vbKeyReturn;
        box->KeyDown(key, 0);
    }
    QString chosen(int row) { return s->SS3->GetText(15, row) + "|" + s->SS3->GetText(16, row); }
    KNTI0211* s = nullptr;
};

TEST_F(IssueScreen, TicksFollowTheShownGroupAndTheSaveWritesOnce)
{
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(2, 1) + "|" + s->SS->GetText(8, 1) + "|" + s->SS->GetText(10, 1) + "|" + s->SS->GetText(11, 1), "1|BLACK||야");
    ASSERT_EQ(s->SS3->MaxRows(), 2);
    EXPECT_EQ(s->SS3->GetText(6, 1) + "|" + s->SS3->GetText(13, 1), "L-1|4") << "the stock counts every box";
    EXPECT_EQ(s->SS4->MaxRows(), 5) << "the box grid only boxes in stock on the issue date";
    EXPECT_EQ(shownBoxes(), QStringList());

    s->SS3->Click(1, 1);
    EXPECT_EQ(shownBoxes(), QStringList({"0001", "0002", "0003"}));
    s->SS4->Click(15, boxRow("0001"));
    s->SS4->Click(15, boxRow("0002"));
    EXPECT_EQ(chosen(1), "2|41.00");

    // Page Down moves the active stock row; the box grid shows that group and ticks count into it.
    s->SS3->SetActiveCell(1, 2);
    int key = 34;
    s->SS3->KeyUp(key, 0);
    EXPECT_EQ(shownBoxes(), QStringList({"0004", "0005"}));
    s->SS4->Click(15, boxRow("0005"));
    EXPECT_EQ(chosen(1), "2|41.00");
    EXPECT_EQ(chosen(2), "1|20.50");

    s->TXTPAPER_NO3->setText("12");
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes(), QStringList({"저장완료|" + gsMsg(11)}));
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "0314000012");
    EXPECT_EQ(rows("SELECT PAPER_NO, MACH_CODE, WS_SERL, NAME_NO FROM MK_INPUT_PAPER"), QStringList({"0314000012|M001|1|1"}));
    EXPECT_EQ(rows("SELECT LOT_NO, BOX_CNT, WEIGHT FROM MK_YI_CONTENT ORDER BY LOT_NO"), QStringList({"L-1|2|41", "L-2|1|20.5"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 3);

    // A second press, under another number too, issues nothing twice.
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), gsMsgSaveFailTitle());
    s->TXTPAPER_NO3->setText("13");
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes().value(0), "|" + QString("창고재고가 존재하지 않습니다.\n") + "20310301001-0001, 20310301001-0002");
    EXPECT_EQ(count("MK_INPUT_PAPER"), 1);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
}

// The stock summary that cannot be read says so under its own title, "조회 오류", with the
// database's words and the exclamation mark; the summary stays empty and the boxes still come.
TEST_F(IssueScreen, AStockSummaryThatCannotBeReadIsToldAsAQueryError)
{
    ASSERT_TRUE(exec("DROP TABLE MK_BLOCK")); // the summary names each block
    boxes();
    s->sbOrderClick(1);
    ASSERT_FALSE(dialogs.shown().empty());
    const platform::ShownDialog& told = dialogs.shown().back();
    EXPECT_EQ(told.title, "조회 오류");
    EXPECT_EQ(told.flags, platform::MB_EXCLAMATION);
    EXPECT_TRUE(told.text.endsWith("     ") && told.text.trimmed().size() > 0) << told.text.toStdString();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->SS3->MaxRows(), 1);
    EXPECT_EQ(s->SS3->GetText(1, 1), "");
    EXPECT_EQ(s->SS4->MaxRows(), 5) << "the box grid is filled after the summary";
}

// A tick writes the group's count whatever it comes to: ticked and taken back, the group shows
// none chosen; shown afresh, its counts are empty again.
TEST_F(IssueScreen, AGroupWhoseTicksWereTakenBackShowsNoneChosen)
{
    s->SS3->Click(1, 1);
    EXPECT_EQ(chosen(1), "|");
    const struct {
        const char* step;
        std::function<void()> act;
        const char* chosen;
    } steps[] = {
        {"ticked", [&] { s->SS4->Click(15, boxRow("0001")); }, "1|20.50"},
        {"taken back", [&] { s->SS4->Click(15, boxRow("0001")); }, "0|0.00"},
        {"shown afresh", [&] { s->SS3->Click(1, 1); }, "|"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.step);
        st.act();
        EXPECT_EQ(chosen(1), st.chosen);
    }
}

// A drag over the box list toggles every box of the shown group but the one just clicked (the
// click that began the drag toggled it). The box clicked under the order loaded before is not one
// of them: loaded again, a drag over the whole group ticks all three boxes.
TEST_F(IssueScreen, ADragAfterTheOrderIsLoadedAgainTicksTheWholeGroup)
{
    s->SS3->Click(1, 1);
    s->SS4->Click(15, boxRow("0002"));
    ASSERT_EQ(chosen(1), "1|20.50");
    boxes();
    dialogs.answerMessage(platform::ID_OK, "입력 내용 확인");
    s->SS->Click(2, 1);
    ASSERT_EQ(chosen(1), "|");
    s->SS3->Click(1, 1);
    s->SS4->BlockSelected(1, boxRow("0001"), 15, boxRow("0003"));
    EXPECT_EQ(chosen(1), "3|61.50");
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "입력 내용 확인");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The boxes ticked are the issue being made: a click on a day order, or a list made again, asks
// before it drops them; staying keeps the ticks and the order shown, letting them go loads the order.
TEST_F(IssueScreen, AnotherOrderAsksBeforeItDropsTheBoxesTicked)
{
    const struct {
        const char* how;
        bool lot; // Enter in the lot box, else a click on the order
        int answer;
        const char* chosen;
    } cases[] = {
        {"click, stay", false, platform::ID_CANCEL, "1|20.50"},
        {"lot, stay", true, platform::ID_CANCEL, "1|20.50"},
        {"click, let go", false, platform::ID_OK, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->SS3->Click(1, 1);
        if (s->SS3->GetText(15, 1).isEmpty()) s->SS4->Click(15, boxRow("0001"));
        ASSERT_EQ(chosen(1), "1|20.50");
        boxes();
        dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.lot) {
            int key = vbKeyReturn;
            s->TxtLot_No->KeyDown(key, 0);
        } else {
            s->SS->Click(2, 1);
        }
        EXPECT_EQ(boxes().value(0).section('|', 0, 0), "입력 내용 확인");
        EXPECT_EQ(chosen(1), c.chosen);
        EXPECT_EQ(s->SS->ActiveRow(), 1);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Only boxes that stand ticked are the issue being made: ticks taken back, a group shown afresh
// (its boxes unticked) or a drag over the clicked box alone leave nothing to lose, and another
// order loads without a question.
TEST_F(IssueScreen, NoBoxLeftTickedAsksNothingBeforeAnotherOrder)
{
    const struct {
        const char* how;
        std::function<void()> work;
    } cases[] = {
        {"ticked and taken back", [&] { s->SS4->Click(15, boxRow("0001")); s->SS4->Click(15, boxRow("0001")); }},
        {"shown afresh", [&] { s->SS4->Click(15, boxRow("0001")); s->SS3->Click(1, 1); }},
        {"dragged over the clicked box", [&] {
             s->SS4->Click(15, boxRow("0001"));
             s->SS4->Click(15, boxRow("0001"));
             s->SS4->BlockSelected(15, boxRow("0001"), 15, boxRow("0001"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->SS3->Click(1, 1);
        c.work();
        boxes();
        s->SS->Click(2, 1);
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The issue's text typed (note, invoice number) is input as the ticks are: a click on a day order
// asks before it clears it; the worker and the receiver, found through their lookups, are not asked for.
TEST_F(IssueScreen, AnotherOrderAsksBeforeItDropsTheHeaderTyped)
{
    const struct {
        cText* box;
        int answer; // -1: no question
        const char* left;
    } cases[] = {
        {s->TXTNOTE, platform::ID_CANCEL, "x"}, {s->TXTNOTE, platform::ID_OK, ""},       {s->TXTPAPER_NO3, platform::ID_CANCEL, "x"},
        {s->TXTPAPER_NO3, platform::ID_OK, ""}, {s->TXTGOT_NAME, -1, ""}, {s->TXTCARRY_ID, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + std::to_string(c.answer));
        QTest::keyClicks(c.box, "x");
        boxes();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "입력 내용 확인");
        s->SS->Click(2, 1);
        EXPECT_EQ(boxes().value(0).section('|', 0, 0), c.answer >= 0 ? "입력 내용 확인" : "");
        EXPECT_EQ(c.box->Text(), c.left);
        c.box->setText({});
        s->sbForm_MarkClean();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Whichever box lists the day orders (the department, a style, the lot), the lower grids and the
// save follow the highlighted row of the new list; a list that finds nothing empties them.
TEST_F(IssueScreen, TheGridsFollowTheHighlightedOrderOfEveryList)
{
    for (const char* sql : {
             "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M002', '2', '10')",
             "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('3103000009', '0101', 1, 1, 'WHITE')",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
             "('3103000009', '0101', 1, 1, '10002', 100)",
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
             "BODY_GUBUN, LOT_NO) VALUES ('2031/03/14', 'M002', 'D', '1', '0101', '3103000009', 1, 1, '', '', 'L-9')",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    s->Data_Insert();
    s->TxtCust_CODE->setText({});
    s->CBOFT_CODE->setListIndex(0);
    ASSERT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS1->GetText(2, 1), "BLACK") << "the department's first order, of 0002";
    EXPECT_EQ(s->SS3->MaxRows(), 2);

    // Then the other customer's style: its one order, highlighted, is the one shown.
    s->txtCust_NAME->setText("한빛");
    enter(s->txtCust_NAME);
    s->TXTSTYLE_NO->setText("ST-1");
    enter(s->TXTSTYLE_NO);
    ASSERT_EQ(s->SS->GetText(1, 1) + "|" + s->SS->GetText(1, 2), "M002|");
    EXPECT_EQ(s->SS1->GetText(2, 1), "WHITE");
    EXPECT_EQ(s->SS3->GetText(1, 1), "") << "no stock of 0002's order stays";
    s->TXTPAPER_NO3->setText("12");
    boxes();
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "투입원사 미선택");

    // The lot narrows the list to nothing: the grids hold no order.
    s->TxtLot_No->setText("L-1");
    int key = vbKeyReturn;
    s->TxtLot_No->KeyDown(key, 0);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->SS1->GetText(2, 1), "");
    boxes();
    s->TXTPAPER_NO3->setText("12");
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "자료선택") << "no day order to save to";
    EXPECT_EQ(s->TXTPAPER_NO3->Text(), "12") << "no number is built without a day order";
}

// A list of day orders that finds none empties the lower grids and leaves the issue header as the
// clerk filled it: only an order loaded clears the worker, the receiver and the note.
TEST_F(IssueScreen, AListThatFindsNoOrderKeepsTheIssueHeader)
{
    s->TXTCARRY_ID->setText("W1");
    s->TXTGOT_ID->setText("R1");
    s->TXTGOT_NAME->setText("박인수");
    s->TXTNOTE->setText("오후");
    s->TxtLot_No->setText("L-9");
    int key = vbKeyReturn;
    s->TxtLot_No->KeyDown(key, 0);
    ASSERT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->SS3->GetText(1, 1), "");
    EXPECT_EQ(s->TXTCARRY_ID->Text() + "|" + s->TXTCARRY_NAME->Text() + "|" + s->TXTGOT_ID->Text() + "|" + s->TXTGOT_NAME->Text()
                  + "|" + s->TXTNOTE->Text(),
              "W1|김작업|R1|박인수|오후");

    // The lot emptied lists the order again and loads it: the header is cleared.
    s->TxtLot_No->setText({});
    s->TxtLot_No->KeyDown(key, 0);
    ASSERT_EQ(s->SS->GetText(1, 1), "M001");
    EXPECT_EQ(s->TXTCARRY_ID->Text() + "|" + s->TXTGOT_ID->Text() + "|" + s->TXTNOTE->Text(), "||");
}

// The receiver's finder offers every employee in service for a department without a floor team,
// while Enter looks in the floor teams only: a choice of the finder stands when the box is left,
// and the save opens no second finder.
TEST_F(IssueScreen, AReceiverChosenInTheFinderStandsWhenTheBoxIsLeft)
{
    dialogs.answerFinderByCode("W1", "인수자 찾기 ");
    s->TXTGOT_NAME->FindRequest();
    ASSERT_EQ(s->TXTGOT_ID->Text() + "|" + s->TXTGOT_NAME->Text(), "W1|김작업");
    const qsizetype shown = dialogs.shown().size();
    s->TXTGOT_NAME->LostFocus();
    enter(s->TXTGOT_NAME);
    EXPECT_EQ(s->TXTGOT_ID->Text() + "|" + s->TXTGOT_NAME->Text(), "W1|김작업");
    EXPECT_EQ(dialogs.shown().size(), shown) << "no second finder";
    // A name typed over the choice is looked up again, in the floor teams.
    s->TXTGOT_NAME->setText("박인계");
    enter(s->TXTGOT_NAME);
    EXPECT_EQ(s->TXTGOT_ID->Text(), "R2");
}

// The receiver's finder shows the code 9 wide and takes letters when F9 opens it, 10 wide and
// digits when a typed name found nowhere does.
TEST_F(IssueScreen, TheReceiverFindersCodeColumnByHowItOpens)
{
    dialogs.answerFinder(std::nullopt, "인수자 찾기 ");
    int key = vbKeyF9;
    s->TXTGOT_NAME->KeyDown(key, 0);
    EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()), "인수자코드 9|인수자명 27") << "F9";
    EXPECT_EQ(int(dialogs.shown().last().input), int(platform::FinderInput::Latin)) << "F9";
    dialogs.answerFinder(std::nullopt, "인수자 찾기 ");
    s->TXTGOT_NAME->setText("ZQX");
    enter(s->TXTGOT_NAME);
    EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()), "인수자코드 10|인수자명 27") << "Enter";
    EXPECT_EQ(int(dialogs.shown().last().input), int(platform::FinderInput::Digits)) << "Enter";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The boxes that show what the record joins or the screen builds are yellow, the two boxes a
// lookup fills light yellow, and a box the clerk types into keeps its white.
TEST_F(IssueScreen, TheShowingBoxesCarryTheirColours)
{
    const QColor yellow(255, 255, 0), light(255, 255, 192), white(Qt::white);
    const std::pair<QWidget*, QColor> cases[] = {
        {s->CBOFT_CODE, yellow},   {s->CBOFT_NAME, yellow},    {s->TXTPAPER_NO1, yellow}, {s->TXTPAPER_NO2, yellow},
        {s->TXTPAPER_NO3, yellow}, {s->TXTCARRY_NAME, yellow}, {s->TXTGOT_NAME, yellow},  {s->TxtCust_CODE, light},
        {s->TXTPO_NO, light},      {s->TXTCARRY_ID, white},    {s->TXTNOTE, white},
    };
    for (const auto& [box, colour] : cases)
        EXPECT_EQ(controls::BackColor(box), colour) << box->objectName().toStdString();
}

// The paper number's month, day and whole number are built by the save and shown only: they take
// no focus; the typed part and the confirmation serial do.
TEST_F(IssueScreen, OnlyThePaperNumbersTypedPartTakesInput)
{
    const std::pair<QWidget*, bool> cases[] = {
        {s->TXTPAPER_NO1, false}, {s->TXTPAPER_NO2, false}, {s->TXTPAPER_NO, false}, {s->TXTPAPER_NO3, true}, {s->TXTSERL, true},
    };
    for (const auto& [box, enabled] : cases) EXPECT_EQ(box->isEnabled(), enabled) << box->objectName().toStdString();
}

// The day orders' customer and style conditions are matched as the start of the order's code, so
// they take a text of any length (a longer code lists nothing, it is not cut or refused); the
// lot, the header's boxes and the paper number keep the lengths they are stored in.
TEST_F(IssueScreen, TheConditionBoxesKeepTheirLengths)
{
    const std::pair<cText*, int> cases[] = {
        {s->TxtCust_CODE, 0}, {s->txtCust_NAME, 0}, {s->TXTSTYLE_NO, 0},  {s->TXTPO_NO, 0},    {s->TxtLot_No, 20},
        {s->TXTCARRY_ID, 8},  {s->TXTCARRY_NAME, 20}, {s->TXTGOT_ID, 8}, {s->TXTGOT_NAME, 20}, {s->TXTNOTE, 50},
        {s->TXTPAPER_NO3, 8}, {s->TXTPAPER_NO, 12},  {s->TXTSERL, 6},
    };
    for (const auto& [box, length] : cases) EXPECT_EQ(box->MaxLength(), length) << box->objectName().toStdString();
}

// The box list leans beside the stock summary, narrow: it shows no row numbers; the other grids do.
TEST_F(IssueScreen, OnlyTheBoxListGoesWithoutRowNumbers)
{
    const std::pair<fpSpread*, bool> cases[] = {{s->SS, true}, {s->SS1, true}, {s->SS2, true}, {s->SS3, true}, {s->SS4, false}};
    for (const auto& [grid, numbered] : cases) EXPECT_EQ(grid->DisplayRowHeaders(), numbered) << grid->objectName().toStdString();
}

// The save's checks in their order: the paper number before the boxes chosen and ticked.
TEST_F(IssueScreen, TheSaveAsksForThePaperNumberBeforeItCountsTheBoxes)
{
    s->SS3->Click(1, 1);
    s->SS4->Click(15, boxRow("0001"));
    s->SS3->SetText(15, 1, "2"); // a count the ticks do not make
    boxes();
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes(), QStringList({"송장번호 미입력|송장번호를 입력하지 않았습니다. " + gsMsgNotSaved()}));
    s->TXTPAPER_NO3->setText("12");
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes(), QStringList({"BOX수 불일치|입력된 BOX수와 선택된 BOX의 수가 일치하지 않아  " + gsMsgNotSaved()}));
    EXPECT_EQ(s->TXTPAPER_NO3->Text(), "000012") << "the number is built before the boxes are counted";
    EXPECT_EQ(count("MK_INPUT_PAPER"), 0);
}

// Each refusal of the save sends the clerk to the box it names: a missing paper number to the
// number, no department to the department's list, no day order to the date.
TEST_F(IssueScreen, ARefusedSaveTakesTheClerkToTheBoxItNames)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* title;
        std::function<void()> make;
        QWidget* focus;
    } cases[] = {
        {"송장번호 미입력", [&] { s->TXTPAPER_NO3->setText(""); }, s->TXTPAPER_NO3},
        {"자료선택", [&] { s->SS->SetText(1, s->SS->ActiveRow(), ""); }, s->DATOUT_DATE},
        {"생산과 미선택", [&] { s->CBOFT_CODE->setListIndex(-1); }, s->CBOFT_NAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.make();
        s->TXTNOTE->setFocus();
        boxes();
        s->BTNSAVE->Click();
        EXPECT_EQ(boxes().value(0).section('|', 0, 0), c.title);
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now == c.focus || (now && c.focus->isAncestorOf(now))) << (now ? now->objectName().toStdString() : "none");
    }
}

// With neither a date nor a department, the date is told first: the date window refuses an empty
// date without a word, and only the superuser, whom it lets through, hears of the date; a number
// typed stays as typed, since the save stopped before building it.
TEST_F(IssueScreen, AnEmptyDateIsToldBeforeTheMissingDepartment)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* user;
        QStringList told;
    } cases[] = {
        {"TESTER", {"투입일자 미입력|투입일자를 입력하십시오. " + gsMsgNotSaved()}},
        {"CLERK", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("TESTER"));
        gsUserCode = QString::fromUtf8(c.user);
        s->CBOFT_CODE->setListIndex(-1);
        s->DATOUT_DATE->setText("");
        s->TXTPAPER_NO3->setText("12");
        s->TXTNOTE->setFocus();
        boxes();
        s->BTNSAVE->Click();
        EXPECT_EQ(boxes(), c.told);
        if (!c.told.isEmpty()) {
            QWidget* now = QApplication::focusWidget();
            EXPECT_TRUE(now == s->DATOUT_DATE || (now && s->DATOUT_DATE->isAncestorOf(now)));
        }
        EXPECT_EQ(s->TXTPAPER_NO3->Text(), "12");
    }
    gsUserCode = QStringLiteral("TESTER");
    EXPECT_EQ(count("MK_INPUT_PAPER"), 0);
}

// A paper number another style's issue carries on that date: the refusal with the exclamation
// mark, then the failure box, and nothing written.
TEST_F(IssueScreen, APaperNumberOfAnotherStyleIsRefusedThenTheSaveFails)
{
    ASSERT_TRUE(exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, PO_NO, COM_CODE, OUT_DATE) VALUES ('0314000012', '3103000009', '0101', '2031/03/14')"));
    s->SS3->Click(1, 1);
    s->SS4->Click(15, boxRow("0001"));
    s->TXTPAPER_NO3->setText("12");
    boxes();
    const qsizetype from = dialogs.shown().size();
    s->BTNSAVE->Click();
    EXPECT_EQ(boxes(), QStringList({"송장번호 중복| 송장번호 '0314000012' 는 이미 존재합니다.", gsMsgSaveFailTitle() + "|" + gsMsgNotSaved()}));
    ASSERT_GT(dialogs.shown().size(), from);
    EXPECT_TRUE(dialogs.shown()[from].flags & platform::MB_EXCLAMATION);
    EXPECT_EQ(count("MK_YI_CONTENT"), 0);
}

TEST(IssueReceiverFilter, FloorTeamOfTheDepartment)
{
    struct Case {
        QString department;
        bool all;
        QString filter;
    };
    const QString all = " USE_OX = '0'  AND TEAM_CODE IN ('3011', '3012', '3013', '3021', '3022', '3023', '3031') ";
    const std::vector<Case> cases = {
        {"03", false, " USE_OX = '0'  AND TEAM_CODE = '3013' "},
        {"07", false, " USE_OX = '0'  AND TEAM_CODE = '3031' "},
        {"03", true, all},
        {"10", false, " USE_OX = '0' "},
        {"", false, " USE_OX = '0' "},
    };
    for (const Case& c : cases) EXPECT_EQ(yarn::fnIssueReceiverFilter(c.department, c.all), c.filter) << c.department.toStdString();
}

// The header lookups, all on the yarn screens' name lookup. Customer and style narrow the day
// orders: the customer's name follows its code, a style is found by its whole number among the
// customer's open styles, else offered among those containing the typed text, and a style found
// lists the orders again; the mode word follows the orders found. Then worker and receiver.
TEST_F(IssueScreen, HeaderLookups)
{
    EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text(), "0002|협력") << "the partner firm after the reset";
    EXPECT_EQ(s->msMode, "추가") << "the first order was clicked";

    s->TXTSTYLE_NO->setText("ST-1");
    enter(s->TXTSTYLE_NO);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000001") << "the style of the shown customer, not another's";
    EXPECT_EQ(s->SS->GetText(12, 1), "3103000001");
    EXPECT_EQ(s->msMode, "추가") << "the order listed is loaded";

    s->TXTSTYLE_NO->setText("T-");
    dialogs.answerFinderByCode("3103000001", "STYLE 코드 찾기");
    enter(s->TXTSTYLE_NO);
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TXTSTYLE_NO->Text(), "3103000001|ST-1") << "styles containing the text";
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1) << "the closed style is not offered";

    s->TXTSTYLE_NO->setText("");
    enter(s->TXTSTYLE_NO);
    EXPECT_EQ(s->TXTPO_NO->Text(), "") << "an empty style drops its order";

    // Another customer by name: no order of it on the date.
    s->txtCust_NAME->setText("한빛");
    enter(s->txtCust_NAME);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    s->TXTSTYLE_NO->setText("ST-1");
    enter(s->TXTSTYLE_NO);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000009");
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->msMode, "추가");

    s->TXTSERL->setText("12");
    s->Data_Insert();
    EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text() + "|" + s->TXTSTYLE_NO->Text() + s->TXTSERL->Text(),
              "0002|협력|");

    // The worker among the warehouse team; the receiver typed is looked for in every floor team,
    // its finder offers the department's team (any employee for a department without one).
    s->TXTCARRY_NAME->setText("김작업");
    enter(s->TXTCARRY_NAME);
    EXPECT_EQ(s->TXTCARRY_ID->Text(), "W1");
    s->TXTGOT_NAME->setText("박인계");
    enter(s->TXTGOT_NAME);
    EXPECT_EQ(s->TXTGOT_ID->Text(), "R2");
    s->TXTGOT_ID->setText("");
    s->TXTGOT_NAME->setText("김작업");
    dialogs.answerFinder(std::nullopt, "인수자 찾기 ");
    enter(s->TXTGOT_NAME);
    EXPECT_EQ(s->TXTGOT_ID->Text() + "|" + s->TXTGOT_NAME->Text(), "|") << "the warehouse worker is no receiver";
    dialogs.answerFinderByCode("R1", "인수자 찾기 ");
    s->TXTGOT_NAME->FindRequest();
    EXPECT_EQ(dialogs.shown().last().rows.size(), 3);
    EXPECT_EQ(s->TXTGOT_ID->Text() + "|" + s->TXTGOT_NAME->Text(), "R1|박인수");

    // The stock summary's two header rows.
    EXPECT_EQ(s->SS3->ColHeaderRows(), 2);
    EXPECT_EQ(s->SS3->GetText(13, 0) + s->SS3->GetText(14, 0) + "|" + s->SS3->GetText(13, ss::SpreadHeader + 1) + "|"
                  + s->SS3->GetText(16, ss::SpreadHeader + 1),
              "재고재고|BOX|중량(Kg)");
}

// A style typed that names none of the customer's open styles is emptied, and the day orders are
// listed again without it, by Enter as by leaving the box: the list narrowed to the style before
// must not stay under an empty style box.
TEST_F(IssueScreen, AStyleFoundNowhereListsTheDayOrdersWithoutIt)
{
    for (const char* sql : {
             "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M002', '2', '10')",
             "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000002', '0002', 'ST-2', 'N')",
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
             "BODY_GUBUN) VALUES ('2031/03/14', 'M002', 'D', '1', '0002', '3103000002', 1, 1, '', '')",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    const struct {
        const char* how;
        bool enterKey;
    } cases[] = {{"Enter", true}, {"leaving the box", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->TXTSTYLE_NO->setText("ST-1");
        enter(s->TXTSTYLE_NO);
        ASSERT_EQ(s->SS->GetText(1, 1) + "|" + s->SS->GetText(1, 2), "M001|") << "the style's one order";
        int letter = 'Z';
        s->TXTSTYLE_NO->KeyDown(letter, 0);
        s->TXTSTYLE_NO->setText("ZZ");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        if (c.enterKey)
            enter(s->TXTSTYLE_NO);
        else
            s->TXTSTYLE_NO->LostFocus();
        EXPECT_EQ(s->TXTSTYLE_NO->Text() + "|" + s->TXTPO_NO->Text(), "|");
        EXPECT_EQ(s->SS->GetText(1, 1) + "|" + s->SS->GetText(1, 2), "M001|M002") << "both styles' orders";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The worker's code typed into its box shows the worker's name at once, among the warehouse team
// only: the clerk sees whom the code names before the save writes it.
TEST_F(IssueScreen, AWorkerCodeTypedShowsItsName)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('P0101', N'박준호', '0', '3010')"));
    s->TXTCARRY_ID->setText({});
    s->TXTCARRY_NAME->setText({});
    s->TXTCARRY_ID->setFocus();
    QTest::keyClicks(s->TXTCARRY_ID, "W1");
    EXPECT_EQ(s->TXTCARRY_NAME->Text(), "김작업");
    s->TXTCARRY_ID->selectAll();
    QTest::keyClicks(s->TXTCARRY_ID, "P0101");
    EXPECT_EQ(s->TXTCARRY_ID->Text() + "|" + s->TXTCARRY_NAME->Text(), "P0101|") << "no worker of the warehouse team";
}

// A worker code typed without its name is shown with its name when it is of the warehouse team
// and refused aloud when it is not; it is never dropped behind the clerk's back. A name the clerk
// erased still clears the pair.
TEST_F(IssueScreen, WorkerCodeTypedIsKeptOrRefusedNeverDropped)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('P0101', N'박준호', '0', '3010')"));
    s->TXTCARRY_ID->setText("W1");
    enter(s->TXTCARRY_NAME);
    EXPECT_EQ(s->TXTCARRY_ID->Text() + "|" + s->TXTCARRY_NAME->Text(), "W1|김작업");

    s->TXTCARRY_NAME->setText("");
    s->TXTCARRY_NAME->setModified(true); // erased by the clerk
    enter(s->TXTCARRY_NAME);
    EXPECT_EQ(s->TXTCARRY_ID->Text(), "");

    const int before = dialogs.shown().size();
    s->TXTCARRY_ID->setText("P0101");
    enter(s->TXTCARRY_NAME);
    ASSERT_EQ(dialogs.shown().size(), before + 1) << "the refusal is said";
    EXPECT_EQ(dialogs.shown().last().title, "작업자 찾기");
    EXPECT_TRUE(dialogs.shown().last().text.contains("P0101"));
    EXPECT_EQ(s->TXTCARRY_ID->Text() + "|" + s->TXTCARRY_NAME->Text(), "|");
}

} // namespace
