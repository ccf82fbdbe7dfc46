// KNTI0010: the brands in one grid, saved by their row letters.
#include "masters/masters_fixture.h"

#include "customers/buyers_and_brands/KNTI0010.h"
#include "data/code_references.h"

namespace {

using masterstest::ID_CANCEL;
using masterstest::ID_OK;

// Grid calls take the column first and the row second: `GetText(1, 2)` is the brand in row 2.
// Column 0 holds the row letter that tells `Data_Save` what to do with a row.
class Brands : public masterstest::MastersTest {
public:
    // The reference list is kept under a name outside the fixture, so a case's declaration would
    // outlive it. Declaring an empty list under the same name in the destructor also covers a case
    // that an `ASSERT` ended early.
    ~Brands() override { data::sbDeclareCodeReferences("brand test", {}); }
};

TEST_F(Brands, EmptyTableOffersOneRowAndSavingItWritesNothing)
{
    auto* screen = open<KNTI0010>("KNTI0010");
    EXPECT_EQ(screen->ModeText(), "추가");
    EXPECT_EQ(screen->SS->MaxRows(), 1);
    EXPECT_EQ(buttonsOn(), (QList<int>{0, 7, 10}));
    // Answers are queued before the call that asks, because `Data_Save` does not return until its
    // message has been answered.
    dialogs.answerMessage(ID_OK);
    screen->Data_Save();
    EXPECT_EQ(count("MK_BRAND"), 0);
}

TEST_F(Brands, RowsSavedSortedAndAQuoteKept)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BRAND (BRAND) VALUES ('TORAY')"));
    auto* screen = open<KNTI0010>("KNTI0010");
    EXPECT_EQ(screen->ModeText(), "조회");
    // Row 1 is the stored TORAY, so the new brands are typed from row 2 on.
    EXPECT_TRUE(locked(*screen->SS, 1, 1)) << "a stored brand is never edited in place";
    setRow(*screen->SS, 2, "I", {"HYOSUNG CREORA"});
    setRow(*screen->SS, 3, "I", {"O'KEEFE"});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    screen->Data_Save();
    // The grid is compared after the save has read it again: TORAY moved from row 1 to row 3, and
    // the empty text before each bar shows that the "I" letters are gone.
    EXPECT_EQ(gridRows(*screen->SS, 1), (QStringList{"|HYOSUNG CREORA", "|O'KEEFE", "|TORAY"}));
}

// The reset empties the brands shown without a question of its own (the brands stay stored; a
// row typed and not saved still gets the unsaved-input question).
TEST_F(Brands, ResetOverShownBrandsAsksNothing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BRAND (BRAND) VALUES ('TORAY'), ('HUVIS')"));
    auto* screen = open<KNTI0010>("KNTI0010");
    ASSERT_EQ(screen->ModeText(), "조회");
    // No answer is queued here, as the rows shown are stored and carry no row letter.
    screen->Data_Insert();
    EXPECT_EQ(screen->SS->MaxRows(), 1);
    EXPECT_EQ(screen->SS->GetText(1, 1), "");
    EXPECT_EQ(screen->ModeText(), "추가");
    EXPECT_EQ(count("MK_BRAND"), 2);
}

TEST_F(Brands, DuplicateRollsTheWholeSaveBack)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BRAND (BRAND) VALUES ('TORAY')"));
    auto* screen = open<KNTI0010>("KNTI0010");
    setRow(*screen->SS, 2, "I", {"HUVIS"});
    setRow(*screen->SS, 3, "I", {"TORAY"});
    dialogs.answerMessage(ID_OK);
    screen->Data_Save();
    EXPECT_EQ(count("MK_BRAND"), 1);
    EXPECT_TRUE(status().contains("3라인")) << status().toStdString();
    EXPECT_EQ(screen->SS->GetText(1, 2), "HUVIS") << "the typed rows stay";
}

TEST_F(Brands, BrandStillNamedIsNotDeleted)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BRAND (BRAND) VALUES ('TORAY'), ('HUVIS')"));
    ASSERT_TRUE(exec("CREATE TABLE MK_YARN_STOCK_T (LOT_NO VARCHAR(10), BRAND NVARCHAR(30))"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_STOCK_T VALUES ('L1', 'TORAY')"));
    // The entry reads: `BRAND` of `MK_YARN_STOCK_T` names a `BRAND` of `MK_BRAND`. The label at
    // its end is what the refusal message is checked for.
    data::sbDeclareCodeReferences("brand test", {{"MK_YARN_STOCK_T", {"BRAND"}, "MK_BRAND", {"BRAND"}, "원사 재고"}});
    auto* screen = open<KNTI0010>("KNTI0010");
    // The brands are listed in order, HUVIS then TORAY, so row 2 is the one the stock lot L1
    // names.
    screen->SS->SetActiveCell(1, 2);
    screen->SS->MarkRowsDeleted();
    screen->Data_Save();
    EXPECT_EQ(count("MK_BRAND", "BRAND = 'TORAY'"), 1);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("원사 재고")) << shown[0].toStdString();

    // Clearing column 0 withdraws the delete mark on TORAY. With the mark left on, the second save
    // would meet the refusal again and could not show that HUVIS, which no lot names, is deleted.
    screen->SS->SetText(0, 2, "");
    screen->SS->SetActiveCell(1, 1);
    screen->SS->MarkRowsDeleted();
    dialogs.answerMessage(ID_OK);
    screen->Data_Save();
    EXPECT_EQ(rows("SELECT BRAND FROM MK_BRAND"), QStringList{"TORAY"});
}

} // namespace
