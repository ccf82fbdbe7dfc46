// What a grid or a list shows is not cut: a column grows to its header's caption and to the amounts
// in it, and a combo's list opens as wide as its widest item, measured at the screen's font.
#include <QAbstractItemView>
#include <QFontMetrics>

#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "grid_test_util.h"

namespace {

// Painted, and what the paint asked for applied.
void paintedGrid(Spread& grid)
{
    gridtest::showGrid(grid);
    grid.cellView()->repaint();
    grid.update();
    QTest::qWait(20);
    QCoreApplication::processEvents();
}

int columnPixels(const Spread& grid, int col) { return controls::colUnitsToPixels(grid.ColWidth(col)); }

TEST(GridFit, CaptionsAndAmountsFitTheirColumns)
{
    const struct {
        const char* what;
        int type; // the cell type of the column
        double width;
        const char* caption;
        const char* value; // stored
        int decimals;
        const char* shown; // as the cell shows it
    } cases[] = {
        {"a caption without blanks", ss::CellTypeEdit, 6, "WORK_ID", "", 0, ""},
        {"a Korean caption", ss::CellTypeEdit, 3, "호기명", "", 0, ""},
        {"an amount with decimals", ss::CellTypeNumber, 4, "단가", "1452", 2, "1,452.00"},
        {"a large amount", ss::CellTypeNumber, 7, "청구금액", "40593835", 2, "40,593,835.00"},
        {"an amount that fits", ss::CellTypeNumber, 12, "오더량", "4100", 0, "4,100"},
        {"a share in percent, right-aligned text", ss::CellTypeStaticText, 3, "율", "100.00%", 0, "100.00%"},
    };
    fpSpread grid;
    grid.setFont(QFont(QStringLiteral("굴림체"), 9)); // the query screens' grid font
    grid.setMaxCols(int(std::size(cases)) + 1);
    grid.setMaxRows(3);
    int changedFirst = 0, changedLast = 0;
    grid.ColWidthChange = [&](int c1, int c2) {
        changedFirst = changedFirst ? std::min(changedFirst, c1) : c1;
        changedLast = std::max(changedLast, c2);
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        const int col = i + 1;
        grid.setColWidth(col, c.width);
        grid.SetText(col, 0, QString::fromUtf8(c.caption));
        grid.Col = col;
        grid.Col2 = col;
        grid.Row = 1;
        grid.Row2 = -1;
        grid.BlockMode = true;
        grid.setCellType(c.type);
        if (c.type == ss::CellTypeNumber) {
            grid.setTypeNumberDecPlaces(c.decimals);
            grid.setTypeNumberShowSep(true);
            grid.setTypeHAlign(ss::HAlignRight);
        }
        if (c.type == ss::CellTypeStaticText)
            grid.setTypeHAlign(ss::HAlignRight);
        grid.BlockMode = false;
        if (*c.value) grid.SetText(col, 2, QString::fromUtf8(c.value));
    }
    const int hidden = int(std::size(cases)) + 1;
    grid.setColWidth(hidden, 0); // a column hidden by its width stays so
    grid.SetText(hidden, 0, QStringLiteral("숨김 열"));
    grid.SetText(hidden, 1, QStringLiteral("123456789"));
    const double fitting = grid.ColWidth(5);
    paintedGrid(grid);

    const QFontMetrics fm(grid.font());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const int col = i + 1;
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(c.caption)) + 4, columnPixels(grid, col)) << "the caption";
        if (*c.shown) {
            EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(c.shown)) + 6, columnPixels(grid, col)) << c.shown;
        }
    }
    EXPECT_EQ(grid.ColWidth(5), fitting) << "a column whose contents fit keeps its width";
    EXPECT_EQ(grid.ColWidth(hidden), 0);
    EXPECT_EQ(changedFirst, 1) << "the screen hears of the widths as of a resize";
    EXPECT_EQ(changedLast, 6);
}

// A list the user may type into opens as a plain list, which Qt keeps as narrow as the box.
TEST(GridFit, AComboListIsAsWideAsItsWidestItem)
{
    for (const bool editable : {true, false}) {
        SCOPED_TRACE(editable ? "a list typed into" : "a list");
        ComboBox box;
        box.setEditable(editable);
        for (const char* item : {"편직1과", "샘플실", "외주가공 (Gia cong)"}) box.AddItem(QString::fromUtf8(item));
        box.setFixedWidth(40);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QCoreApplication::processEvents();
        const QFontMetrics fm(box.view()->font());
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8("외주가공 (Gia cong)")), box.view()->viewport()->width());
        box.hidePopup();
    }
}

} // namespace

// A grid that spreads its columns over its width gives each the room its caption and amounts need
// and shares the rest, still filling the width exactly.
TEST(GridFit, AGridFittedToItsWidthKeepsEveryCaptionWhole)
{
    fpSpread grid;
    grid.setFont(QFont(QStringLiteral("굴림체"), 9));
    grid.setMaxCols(3);
    grid.setMaxRows(2);
    const char* captions[] = {"WORK_ID", "원단명", "비고"};
    for (int c = 1; c <= 3; ++c) {
        grid.setColWidth(c, c == 1 ? 1 : 12);
        grid.SetText(c, 0, QString::fromUtf8(captions[c - 1]));
    }
    grid.Col = 2;
    grid.Col2 = 2;
    grid.Row = 1;
    grid.Row2 = -1;
    grid.BlockMode = true;
    grid.setCellType(ss::CellTypeNumber);
    grid.setTypeNumberDecPlaces(2);
    grid.setTypeNumberShowSep(true);
    grid.BlockMode = false;
    grid.SetText(2, 1, QStringLiteral("123456789012"));
    sbSSFitColWidthOnResize(grid);
    paintedGrid(grid); // shown at its size: fitted, painted, grown, fitted again
    QCoreApplication::processEvents();

    const QFontMetrics fm(grid.font());
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("WORK_ID")) + 4, columnPixels(grid, 1));
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("123,456,789,012.00")) + 6, columnPixels(grid, 2));
    const double room = (grid.Width() - (3 + 3) * 15) / 15.0 * 0.124999 - grid.ColWidth(0) - 2;
    EXPECT_NEAR(grid.ColWidth(1) + grid.ColWidth(2) + grid.ColWidth(3), room, 0.5) << "the width is still filled";

    // Made narrow, the caption keeps its room; made wide again, every column is where it was.
    const QSize size = grid.size();
    const std::vector<double> wide{grid.ColWidth(1), grid.ColWidth(2), grid.ColWidth(3)};
    grid.resize(260, size.height());
    QCoreApplication::processEvents();
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("WORK_ID")) + 4, columnPixels(grid, 1)) << "narrow";
    grid.resize(size);
    QCoreApplication::processEvents();
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(grid.ColWidth(c), wide[std::size_t(c - 1)], 0.05) << c;
}
