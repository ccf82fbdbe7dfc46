// The descriptor records and their append routines: what each append leaves in the record, on the
// control or grid column it prepares, and in the counter.
#include <gtest/gtest.h>

#include "qstring_print.h"

#include "controls/colors.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "controls/widget_props.h"
#include "data/binding/descriptors.h"

namespace {

// Checks the flag test and the append routines that build descriptor lists for forms, grids and
// lookups. An append writes its record at the position the counter gives, prepares the control or
// grid column where there is one, and moves the counter on. A screen therefore starts the counter
// at 0 and passes the same list and counter through its appends in display order. The tests read
// back all three places: the record, the widget and the counter.
TEST(DescriptorFlags, HasFlagIsABitTest)
{
    struct Case {
        int flags, bit;
        bool set;
    };
    // 5 is 4 + 1 and so lacks 2; 19 is 16 + 2 + 1 and lacks 4 and 8; 36 is 32 + 4. In -1 all bits
    // are set, yet the expected answer is false, so a bare bitwise test would fail that case.
    const Case cases[] = {{5, 4, true},   {5, 1, true},   {5, 2, false}, {0, 1, false}, {4, 4, true},
                          {19, 1, true},  {19, 4, false}, {19, 8, false}, {36, 32, true}, {-1, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(fnHasFlag(c.flags, c.bit), c.set) << c.flags << " & " << c.bit;
}

TEST(DescriptorAppend, AddFieldTagsTheControlAndPaintsDisplayFields)
{
    cText key, display, plain, yearMonth;
    TextBox linked;
    // The colour is read before the append so that the key field can be compared with its own
    // earlier state.
    const QColor before = controls::BackColor(&key);
    std::vector<FieldControlInfo> fields;
    int counter = 0;
    sbForm_AddField(fields, &key, "CUST_CODE", FLD_KEY, counter);
    sbForm_AddField(fields, &display, "a.SName", FLD_DISPLAY, counter, {}, &linked);
    sbForm_AddField(fields, &plain, "PAPER_NO1", 0, counter, " SUBSTRING(PAPER_NO, 1, 2) ");
    sbForm_AddField(fields, &yearMonth, "YYMM", FLD_YEARMONTH, counter);

    EXPECT_EQ(counter, 4);
    ASSERT_EQ(fields.size(), 4u);
    // The tag is the record's index from 0 written as text, so a control leads back to its
    // descriptor: the fourth field carries "3".
    EXPECT_EQ(controls::Tag(&key), "0");
    EXPECT_EQ(controls::Tag(&yearMonth), "3");
    EXPECT_EQ(fields[1].Linked, &linked);
    // The expression keeps its outer blanks, unlike a grid header, which loses them.
    EXPECT_EQ(fields[2].ExprText, " SUBSTRING(PAPER_NO, 1, 2) ");
    EXPECT_EQ(controls::BackColor(&display), controls::kDisplayColor);
    EXPECT_EQ(controls::BackColor(&linked), controls::kDisplayColor);
    EXPECT_EQ(controls::BackColor(&key), before) << "a key field keeps its colour";
    EXPECT_EQ(controls::BackColor(&yearMonth), before);

    // Building again from 0 rewrites the array from the start.
    counter = 0;
    sbForm_AddField(fields, &plain, "MEMO", 0, counter);
    // Four records stood here before. An append at counter 0 leaves one, so no descriptor of the
    // earlier build remains behind it.
    EXPECT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].FieldName, "MEMO");
}

TEST(DescriptorAppend, TenthFieldIsTaggedNine)
{
    std::vector<std::unique_ptr<cText>> boxes;
    std::vector<FieldControlInfo> fields;
    int counter = 0;
    for (int i = 0; i < 10; ++i) {
        // The descriptors keep plain pointers to the controls. Holding each control in a
        // unique_ptr keeps its address fixed while the vector grows.
        boxes.push_back(std::make_unique<cText>());
        sbForm_AddField(fields, boxes.back().get(), QString("F%1").arg(i), 0, counter);
    }
    EXPECT_EQ(controls::Tag(boxes[9].get()), "9");
}

TEST(DescriptorAppend, AddColumnPreparesTheGridColumn)
{
    fpSpread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    std::vector<GridColumnInfo> columns;
    int counter = 0;
    sbSS_AddColumn(columns, grid, "CODE", "  코드 ", "C", "", 8, 4, 0, FLD_KEY, counter);
    sbSS_AddColumn(columns, grid, "QTY", "수량", "F", "", 10, 8, 2, 0, counter);
    // Two appends fit the two columns the grid began with; the third and fourth raise the count to
    // 3 and 4.
    EXPECT_EQ(grid.MaxCols(), 2) << "the column count only grows";
    sbSS_AddColumn(columns, grid, "USE_YN", "사용", "H", "", 4, 1, 0, 0, counter);
    sbSS_AddColumn(columns, grid, "NOTE", "비고", "c", "", 20, 0, 0, FLD_DISPLAY, counter, "RTRIM(NOTE)");
    EXPECT_EQ(grid.MaxCols(), 4);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(columns[3].ColExpr, "RTRIM(NOTE)");

    // Row 0 is the header. Grid columns count from 1 and the counter from 0, so the first append
    // prepares column 1.
    EXPECT_EQ(grid.GetText(1, 0), "코드") << "the header is trimmed";
    // With block mode off, the properties read below belong to the single cell at Row and Col.
    grid.BlockMode = false;
    grid.Row = 1;
    grid.Col = 1;
    EXPECT_EQ(grid.CellType(), ss::CellTypeEdit);
    // The edit length comes from the second of the three numbers in the append, 4, not from the 8
    // before it.
    EXPECT_EQ(grid.TypeEditLen(), 4);
    grid.Col = 2;
    EXPECT_EQ(grid.CellType(), ss::CellTypeFloat);
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(), 2);
    // A length of 8 gives eight nines as the bound on both sides of zero; the two decimal places
    // do not reduce the whole digits.
    EXPECT_DOUBLE_EQ(grid.TypeFloatMax(), 99999999.0);
    EXPECT_DOUBLE_EQ(grid.TypeFloatMin(), -99999999.0);
    grid.Col = 3;
    EXPECT_EQ(grid.CellType(), ss::CellTypeCheckBox) << "a check-box column keeps its type despite a length";
    grid.Col = 4;
    EXPECT_EQ(grid.CellType(), ss::CellTypeEdit) << "a lower-case letter is a text column";
}

TEST(DescriptorAppend, AddColumnHandsTheFlagsToTheInHouseGrid)
{
    sSpread grid;
    std::vector<GridColumnInfo> columns;
    int counter = 0;
    sbSS_AddColumn(columns, grid, "CODE", "코드", "C", "", 8, 4, 0, FLD_KEY, counter);
    sbSS_AddColumn(columns, grid, "NAME", "명", "C", "", 8, 0, 0, FLD_DISPLAY | FLD_LOCKED, counter);
    // FieldProperty counts columns from 0, while Col and GetText count from 1.
    EXPECT_EQ(grid.FieldProperty(0), FLD_KEY);
    EXPECT_EQ(grid.FieldProperty(1), FLD_DISPLAY | FLD_LOCKED);
}

// A column kept out of sight says so in its own declaration: a column declared before it (a new
// one in the middle) moves it along without showing it or hiding its neighbour.
TEST(DescriptorAppend, AHiddenColumnStaysHiddenWhereverItIsDeclared)
{
    for (const bool inHouse : {false, true})
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added ? "with a column added in the middle" : "as declared");
        SCOPED_TRACE(inHouse ? "in-house grid" : "spread");
        // Both grid kinds are driven through the common Spread type, so the same declarations must
        // hide the same columns on each.
        std::unique_ptr<Spread> owned = inHouse ? std::unique_ptr<Spread>(new sSpread) : std::unique_ptr<Spread>(new fpSpread);
        Spread& grid = *owned;
        std::vector<GridColumnInfo> columns;
        int counter = 0;
        sbSS_AddColumn(columns, grid, "COM_CODE", "코드", "C", "", 8, 4, 0, FLD_KEY | FLD_HIDDEN, counter);
        if (added) sbSS_AddColumn(columns, grid, "NEW", "새 열", "C", "", 8, 4, 0, FLD_DISPLAY, counter);
        sbSS_AddColumn(columns, grid, "SNAME", "거래처", "C", "", 10, 30, 0, FLD_DISPLAY, counter);
        sbSS_AddColumn(columns, grid, "PO_NO", "PO", "C", "", 10, 10, 0, FLD_HIDDEN, counter);
        // Appending does not shrink a grid, so the count is set to the declared columns; otherwise
        // the loop could also read columns nobody declared.
        grid.setMaxCols(counter);
        std::vector<bool> hidden;
        for (int col = 1; col <= grid.MaxCols(); ++col) {
            grid.Col = col;
            hidden.push_back(grid.ColHidden());
        }
        // PO_NO is column 3 as declared and column 4 with the extra one, and the hidden state has
        // to move with it.
        EXPECT_EQ(hidden, added ? std::vector<bool>({true, false, false, true}) : std::vector<bool>({true, false, true}));
        EXPECT_TRUE(fnHasFlag(columns.back().Flags, FLD_HIDDEN)) << "the record keeps the flag";
    }
}

// A header or a lookup's field name loses the blanks at its ends and nothing else: a tab or a
// line break the screen wrote there is part of the text it declared.
TEST(DescriptorAppend, HeadersAndLookupNamesLoseOnlyTheirBlanks)
{
    // A general whitespace trim would also take the tab and the line breaks and fail three of
    // these. In the last case trimming stops at the line break once the outer blanks are gone.
    const struct {
        QString given, kept;
    } cases[] = {{"  코드 ", "코드"}, {"\t코드", "\t코드"}, {"중량\n", "중량\n"}, {" \n(kg) ", "\n(kg)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        fpSpread grid;
        std::vector<GridColumnInfo> columns;
        int counter = 0;
        sbSS_AddColumn(columns, grid, "CODE", c.given, "C", "", 8, 0, 0, 0, counter);
        EXPECT_EQ(grid.GetText(1, 0), c.kept);

        std::vector<LookupResultColumn> result;
        // The lookup list is separate from the grid's, so its counter starts again at 0.
        counter = 0;
        sbDic_AddColumn(result, 2, c.given, counter, 1, c.given);
        EXPECT_EQ(result[0].FieldName, c.kept);
        EXPECT_EQ(result[0].ExtraText, c.kept);
    }
}

TEST(DescriptorAppend, LookupDefinitions)
{
    cText target;
    std::vector<LookupColumnDef> defs;
    int counter = 0;
    sbDic_AddDef(defs, "a.CODE", "C", "거래처코드", 0, 0, counter, &target, 1, "", true);
    sbDic_AddDef(defs, "YARN_KG", "F", "중량", 10, 2, counter, nullptr, 0, "SUM(A.YARN_KG)", false);
    ASSERT_EQ(counter, 2);
    EXPECT_EQ(defs[0].Target, &target);
    EXPECT_TRUE(defs[0].ReturnFlag);
    EXPECT_EQ(defs[1].SecondExpr, "SUM(A.YARN_KG)");
    EXPECT_EQ(defs[1].Decimals, 2);

    std::vector<GridLookupColumnDef> gridDefs;
    counter = 0;
    // Target column 0 means none, because grid columns count from 1. The return flag is asked for
    // in both calls but is kept just where there is a column to return to.
    sbDic_AddDef2(gridDefs, "CODE", "C", "코드", 8, 0, counter, 0, 1, "", true);
    sbDic_AddDef2(gridDefs, "NAME", "C", "명", 20, 0, counter, 3, 0, "", true);
    EXPECT_EQ(gridDefs[0].TargetCol, 0);
    EXPECT_FALSE(gridDefs[0].ReturnFlag) << "no target column: the return flag stays off";
    EXPECT_EQ(gridDefs[1].TargetCol, 3);
    EXPECT_TRUE(gridDefs[1].ReturnFlag);

    std::vector<LookupResultColumn> result;
    counter = 0;
    sbDic_AddColumn(result, 2, "  CODE ", counter, 1, " x ");
    EXPECT_EQ(result[0].FieldName, "CODE");
    EXPECT_EQ(result[0].ExtraText, "x");
}

} // namespace
