// Warehouses and blocks: the warehouse grid with its use flag and own save, the block list and
// form, the block code check, and a block that still holds boxes.
#include "masters/masters_fixture.h"

#include <QAbstractItemView>

#include "controls/buttons.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "masters/plant/KNTI0003.h"

namespace {

using namespace masterstest;

// Every test starts from the same three warehouses, three blocks and one stored box, with the
// screen already open on them. The helpers drive the screen through its own click and lost-focus
// handlers, and the tests then compare the grids, the form, the message boxes and the stored rows.
class WarehousesTest : public MastersTest {
public:
    void SetUp() override
    {
        // The three rows cover the use flag as Y, N and NULL. Warehouse 03 is given no blocks, so
        // it serves both for the empty block list and for a delete that is allowed.
        ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, CG_PLACE, USE_YN) VALUES "
                         "('01', '원사1창고', '본관 1층', 'Y'), ('02', '원사2창고', '별관', 'N'), ('03', '임시창고', NULL, NULL)"));
        // A-01 stands in warehouses 01 and 02, so a check or delete that looked at the block code
        // without its warehouse would show up as a wrong result.
        ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME, MAX_LIMIT, NOTE) VALUES "
                         "('01', 'A-01', 'A열 1단', 120, NULL), ('01', 'A-02', 'A열 2단', 80, '통로측'), "
                         "('02', 'A-01', '2창고 A', 200, NULL)"));
        // This box holds block A-02 and, through it, warehouse 01. Block A-01 of the same
        // warehouse stays free to delete.
        ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('B0001', '01', 'A-02', 22.68)"));
        // The rows must be stored before the screen opens: the tests read the warehouse grid
        // without asking for a query first.
        s = open<KNTI0003>("KNTI0003");
        ASSERT_NE(s, nullptr);
    }
    int warehouseRow(const QString& code) { return s->SS->SearchCol(1, 0, -1, code, ss::SearchWhole); }
    // Column 2 is clicked because a click in column 5 toggles the use flag.
    void chooseWarehouse(const QString& code) { s->SS_Click(2, warehouseRow(code)); }
    // Setting text from code does not move the focus, so the lost-focus handlers are called by
    // hand. The warehouse goes first, since the block code check refuses a block typed without
    // one.
    void typeBlock(const QString& warehouse, const QString& block, const QString& name, double limit)
    {
        s->txtCG_Code->setText(warehouse);
        s->txtCG_Code_LostFocus();
        s->txtBL_Code->setText(block);
        s->txtBL_Code_LostFocus();
        s->txtBL_Name->setText(name);
        s->txtMAX_LIMIT->setValue(limit);
    }
    QStringList blocks(const QString& warehouse)
    {
        // ISNULL turns a missing note into empty text, so such a row ends in a bare separator, as
        // in "A-01|A열 1단|150|".
        return rows("SELECT BL_CODE, BL_NAME, MAX_LIMIT, ISNULL(NOTE, '') FROM MK_BLOCK WHERE CG_CODE = '" + warehouse
                    + "' ORDER BY BL_CODE");
    }

    KNTI0003* s = nullptr;
};

TEST_F(WarehousesTest, ChoosingAWarehouseListsItsBlocksAndShowsTheFirst)
{
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS->GetText(5, warehouseRow("01")), "1");
    EXPECT_EQ(s->SS->GetText(5, warehouseRow("03")), "0") << "a use flag never set shows unticked";
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT}));

    chooseWarehouse("01");
    // A line starts with the mark in column 0, empty here, followed by six columns:
    // "|01|원사1창고|A-01|A열 1단|120|" is no mark, five values and an empty note. The list is sorted
    // first so that this check does not depend on the grid's order.
    QStringList list = gridRows(*s->SS1, 6);
    list.sort();
    EXPECT_EQ(list, (QStringList{"|01|원사1창고|A-01|A열 1단|120|", "|01|원사1창고|A-02|A열 2단|80|통로측"}));
    EXPECT_EQ(s->txtBL_Code->Text(), s->SS1->GetText(3, 1)) << "the first block is shown";
    EXPECT_EQ(s->txtCG_Name->Text(), "원사1창고");
    EXPECT_FALSE(s->txtCG_Code->isEnabled());
    EXPECT_FALSE(s->txtBL_Code->isEnabled());

    const int row = s->SS1->SearchCol(3, 0, -1, "A-02", ss::SearchWhole);
    s->SS1_Click(4, row);
    EXPECT_EQ(s->txtBL_Name->Text(), "A열 2단");
    EXPECT_EQ(s->txtNote->Text(), "통로측");

    // Warehouse 03 has no blocks, so the screen goes to add mode and the list keeps one blank
    // line: an empty mark and six empty columns give "||||||".
    chooseWarehouse("03");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(gridRows(*s->SS1, 6), (QStringList{"||||||"}));
    EXPECT_EQ(s->txtCG_Code->Text(), "") << "the form is empty, warehouse code included";
    EXPECT_TRUE(s->txtCG_Code->isEnabled());
}

TEST_F(WarehousesTest, TheBlockCodeCheck)
{
    // Insert empties the form, so the block code typed next has no warehouse to be checked
    // against.
    press(BTN_INSERT);
    s->txtBL_Code->setText("A-01");
    s->txtBL_Code_LostFocus();
    EXPECT_EQ(boxes(), (QStringList{"창고누락|창고를 선택한 후 입력하십시오."}));
    EXPECT_EQ(s->txtBL_Code->Text(), "");

    // boxes() hands over what was shown since its last call, so the missing-warehouse message read
    // above does not turn up again in the next comparison.
    typeBlock("01", "A-01", "", 0);
    EXPECT_EQ(boxes(), (QStringList{"코드 중복 메시지|입력하신 코드 -> A-01는 이미 존재하고 있습니다. \r\n다시 입력하시기 바랍니다. "}));
    EXPECT_EQ(s->txtBL_Code->Text(), "");

    typeBlock("03", "A-01", "임시 A", 0);
    EXPECT_TRUE(boxes().isEmpty()) << "the same code in another warehouse";
    EXPECT_EQ(s->txtCG_Name->Text(), "임시창고");

    // A count that cannot be read says why, and the code typed stays for the clerk to try again.
    {
        // The statement is recognised by a piece of its text, and met() proves that the check
        // really ran into the failure. Without that, a changed query would let the test pass over
        // the error path unnoticed.
        db::FailNextStatement failing("FROM MK_BLOCK WHERE BL_CODE", "database is locked");
        s->txtBL_Code->setText("A-02");
        s->txtBL_Code_LostFocus();
        EXPECT_TRUE(failing.met());
    }
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    // The one extra character is the separator between title and text, so a box with a title and
    // no reason fails here.
    EXPECT_GT(shown[0].size(), gsMsgTitle().size() + 1) << "the reason is given";
    expectErrorBox(shown[0].mid(gsMsgTitle().size() + 1));
    EXPECT_EQ(s->txtBL_Code->Text(), "A-02");
}

TEST_F(WarehousesTest, ABlockTypedIntoTheFormIsInsertedWhateverTheMode)
{
    ASSERT_EQ(s->ModeText(), "조회") << "warehouses are listed, the form is empty";
    // The apostrophe in the name has to reach the table unchanged; quotes are refused in codes,
    // not in names.
    typeBlock("03", "T-01", "입구 O'Neil", 50);
    s->txtNote->setText("임시");
    // The answer is prepared before the press because the question comes up while the save is
    // running. Its wording also tells an insert from an update.
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(blocks("03"), (QStringList{"T-01|입구 O'Neil|50|임시"}));
    EXPECT_EQ(status(), "자료가 입력되었습니다.");
}

TEST_F(WarehousesTest, ABlockShownIsUpdatedAndDeletedUnlessItHoldsBoxes)
{
    chooseWarehouse("01");
    s->SS1_Click(1, s->SS1->SearchCol(3, 0, -1, "A-01", ss::SearchWhole));
    s->txtMAX_LIMIT->setValue(150);
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(blocks("01"), (QStringList{"A-01|A열 1단|150|", "A-02|A열 2단|80|통로측"}));
    // The boxes of the update are dropped here so that the next comparison sees just those of the
    // refused delete.
    boxes();

    s->SS1_Click(1, s->SS1->SearchCol(3, 0, -1, "A-02", ss::SearchWhole));
    // No answer is prepared: the block holds box B0001, and the refusal comes before the question.
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (01, A-02)\n"
                                    "- 재고 박스 (MK_BLOCKSTATUS): 1건"}));
    EXPECT_EQ(count("MK_BLOCK", "CG_CODE = '01' AND BL_CODE = 'A-02'"), 1);

    s->SS1_Click(1, s->SS1->SearchCol(3, 0, -1, "A-01", ss::SearchWhole));
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(blocks("01"), (QStringList{"A-02|A열 2단|80|통로측"}));
    EXPECT_EQ(boxes().last(), "자료삭제|자료가 삭제되었습니다.");
    EXPECT_EQ(blocks("02").size(), 1) << "the same code in another warehouse stays";

    // After insert the form names no block, so delete reports that there is nothing to delete and
    // asks nothing.
    press(BTN_INSERT);
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|삭제할 자료가 없습니다."}));
}

TEST_F(WarehousesTest, TheRefreshAfterASaveDoesNotToggleTheUseFlag)
{
    const int row = warehouseRow("01");
    // Two clicks take the flag from 1 to 0 and back to 1 and leave the active cell in column 5.
    // The mark is then cleared by hand. If the refresh after the save acted like another click
    // there, the flag would read 0 and the row would be marked again.
    s->SS_Click(5, row); // the active cell stands in the use column
    s->SS_Click(5, row);
    EXPECT_EQ(s->SS->GetText(5, row), "1");
    s->SS->SetText(0, row, "");
    s->SS1_Click(1, 1);
    typeBlock("01", "B-01", "B열", 10);
    press(BTN_INSERT);
    typeBlock("01", "B-01", "B열", 10);
    dialogs.answerMessage(ID_OK);
    press(BTN_SAVE);
    EXPECT_EQ(s->SS->GetText(5, row), "1");
    EXPECT_EQ(s->SS->GetText(0, row), "");
}

TEST_F(WarehousesTest, ABlockSaveNeedsAKnownWarehouse)
{
    // No warehouse 09 is stored, so the save stops at the warehouse check and the three blocks
    // from SetUp remain the whole table.
    typeBlock("09", "Z-01", "없는 창고", 0);
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"창고 코드입력|창고 코드를 선택하신 후 입력하시기 바랍니다."}));
    EXPECT_EQ(count("MK_BLOCK"), 3);
}

TEST_F(WarehousesTest, CodesThatDoNotFitOrCarryQuotesAreRefusedBeforeAnyStatement)
{
    typeBlock("03", "ABCDEFGHIJ", "너무 긴 코드", 0); // typed by the program, past the box's eight
    press(BTN_SAVE); // refused before the question: nothing to agree to
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("자료에러|")) << shown[0].toStdString();
    EXPECT_EQ(status(), "자료가 입력되지 않았습니다.");

    // This code is short enough to fit, so it is the quote that gets it refused.
    typeBlock("03", "Z'1", "따옴표", 0);
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|코드에는 작은따옴표(')를 쓸 수 없습니다: Z'1"}));
    EXPECT_EQ(count("MK_BLOCK", "CG_CODE = '03'"), 0);
}

// With no warehouse stored the grid offers one empty line; the grid marks what is typed there
// "U", and the first warehouse is saved all the same.
TEST_F(WarehousesTest, TheFirstWarehouseTypedIntoTheOfferedLineIsSaved)
{
    ASSERT_TRUE(exec("DELETE FROM MK_CHANGGO"));
    // The grid still shows the deleted warehouses until it is read again; the query then leaves
    // the one blank line.
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    // The mark says "changed" although no such row is stored. A save that trusted it and ran an
    // update would match nothing and lose the warehouse.
    setRow(*s->SS, 1, "U", {"07", "새 창고", "본관"});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    // The warehouse grid is saved by its own button; the toolbar's save works on the block in the
    // form.
    s->btnSAVE->click();
    EXPECT_EQ(rows("SELECT CG_CODE, CG_NAME FROM MK_CHANGGO"), QStringList{"07|새 창고"});
}

// The warehouse code typed last decides at save time (F5 before leaving the box); a block saved
// stays in the form, chosen in the list, however large its limit.
TEST_F(WarehousesTest, ASavedBlockIsShownAsStoredUnderTheWarehouseTyped)
{
    chooseWarehouse("01");
    press(BTN_INSERT);
    typeBlock("02", "B-09", "B열 9단", 12000);
    ASSERT_EQ(s->txtCG_Name->Text(), "원사2창고");
    // The lost-focus handler is left out on purpose: the name beside the code still belongs to 02
    // while the box says 09. The save has to look at the code itself, or it would store the block
    // under 02.
    s->txtCG_Code->setText("09");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"창고 코드입력|창고 코드를 선택하신 후 입력하시기 바랍니다."}));
    EXPECT_EQ(count("MK_BLOCK", "BL_CODE = 'B-09'"), 0);

    s->txtCG_Code->setText("02");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(blocks("02"), (QStringList{"A-01|2창고 A|200|", "B-09|B열 9단|12000|"}));
    EXPECT_EQ(s->SS->GetText(1, s->SS->ActiveRow()), "02") << "the block's warehouse is chosen";
    EXPECT_EQ(s->txtBL_Code->Text(), "B-09") << "the block saved, not the first of the list";
    EXPECT_FALSE(s->txtBL_Code->isEnabled());
    const int row = s->SS1->SearchCol(3, 0, -1, "B-09", ss::SearchWhole);
    EXPECT_EQ(s->SS1->ActiveRow(), row);
    // The list shows the limit with a thousands separator while the table holds 12000, so grid
    // text and stored value cannot be compared as they stand.
    EXPECT_EQ(s->SS1->GetText(5, row), "12,000");
}

TEST_F(WarehousesTest, TheWarehouseGridSavesTheUseFlagItsBoxShows)
{
    const int r02 = warehouseRow("02");
    s->SS_Click(5, r02);
    // Grid rows count from 1 and the string list from 0, hence the minus one. The click changes
    // both the stored letter in column 4 and the tick in column 5, and marks the row "U".
    EXPECT_EQ(gridRows(*s->SS, 5)[r02 - 1], "U|02|원사2창고|별관|Y|1");
    s->SS->AddRow();
    setRow(*s->SS, 4, "I", {"04", "O'Neil 창고", ""});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    s->btnSAVE->click();
    // Warehouses 03 and 04 were never ticked or unticked, so their flag stays NULL and is not
    // written as N.
    EXPECT_EQ(rows("SELECT CG_CODE, CG_NAME, ISNULL(USE_YN, 'null') FROM MK_CHANGGO ORDER BY CG_CODE"),
              (QStringList{"01|원사1창고|Y", "02|원사2창고|Y", "03|임시창고|null", "04|O'Neil 창고|null"}));

    s->SS->AddRow();
    setRow(*s->SS, 5, "I", {"01", "중복"});
    dialogs.answerMessage(ID_OK);
    s->Data_Save1();
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(5라인)");
    EXPECT_EQ(count("MK_CHANGGO"), 4);

    s->Data_Query(); // the failed edits are dropped
    // The delete mark goes to the row of the active cell, so the cell has to be set first.
    s->SS->SetActiveCell(2, warehouseRow("01"));
    s->SS->MarkRowsDeleted();
    boxes();
    s->Data_Save1();
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (01)\n"
                                    "- 블럭 (MK_BLOCK): 2건\n- 재고 박스 (MK_BLOCKSTATUS): 1건"}))
        << "refused before the question";
    EXPECT_EQ(count("MK_CHANGGO", "CG_CODE = '01'"), 1) << "a warehouse with blocks stays";

    // Reading again also drops the delete mark on 01, which would otherwise stop this save as
    // well.
    s->Data_Query();
    s->SS->SetActiveCell(2, warehouseRow("03"));
    s->SS->MarkRowsDeleted();
    dialogs.answerMessage(ID_OK);
    s->Data_Save1();
    EXPECT_EQ(count("MK_CHANGGO", "CG_CODE = '03'"), 0) << "one without goes";
}

} // namespace

// The block list is gone through with the arrow keys, the form following each row, also after a
// click on a row: the list's first column (the warehouse code) is hidden.
TEST_F(WarehousesTest, TheArrowKeysMoveThroughTheBlockList)
{
    chooseWarehouse("01");
    s->SS1_Click(4, 1);
    // The keys are sent to the item view inside the grid control, where Qt handles arrow
    // navigation.
    QWidget* list = s->SS1->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    const struct {
        Qt::Key key;
        int row;
        const char* block;
    } steps[] = {{Qt::Key_Down, 2, "A-02"}, {Qt::Key_Up, 1, "A-01"}};
    // Starting from row 1, Down must give row 2 with A-02 and Up row 1 with A-01. Row and form are
    // both checked, as the active row could move without the form following.
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key);
        EXPECT_EQ(s->SS1->ActiveRow(), step.row) << step.block;
        EXPECT_EQ(s->txtBL_Code->Text(), step.block);
    }
}
