/*
 * Ties the subcontract receipt statements to the grouped screen. The conditions are copied from
 * the screen into conditions_ in one step, and the value lists and the main statement are built
 * from that copy, so it must be taken before either is asked for. The count statement reads the
 * two date boxes itself and does not depend on the copy.
 */
#include "queries/production/KNTQ0308_2.h"

#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_heads.h"

namespace {

const gridtools::GridHead kColumnsQ03082[] = {
    {"", 19.25},
    {"", 19.25},
    {"", 19.25},
    {"", 19.25},
    {"", 19.12},
    {"", 19.25},
    {.header = "생산절수", .width = 7.37, .digits = 12, .decimals = 0},
    {.header = "생 산 량(kg)", .width = 11, .digits = 12, .decimals = 1},
};

queries::QueryFrameShape frameShapeQ03082() { return queries::fnQueryFrameSettings(QStringLiteral("KNTQ0308_2")); }

} // namespace

KNTQ0308_2::KNTQ0308_2() : GroupedScreen(QStringLiteral("KNTQ0308_2"), QStringLiteral("외주 원단 입고 조회"), frameShapeQ03082(), kCols)
{
    sbConditionRow(QStringLiteral("입 고 일"), {});
    // Six level columns, headed blank, plus rolls and kilograms make 8; a column added to the
    // table alone stops the build here.
    static_assert(std::size(kColumnsQ03082) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ03082);
    // Grid columns count from 1 here, so the loop includes kCols itself.
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);
}

queries::GroupedStatement KNTQ0308_2::fnCountStatement() const
{
    return queries::fnReceiptCountStatement(FROMDATE->Text(), TODATE->Text());
}

void KNTQ0308_2::sbTakeConditions() { conditions_ = {FROMDATE->Text().trimmed(), TODATE->Text().trimmed(), fnScope()}; }

void KNTQ0308_2::sbLevelList(int level, int choice)
{
    // The index is not checked: choice must lie within the catalogue.
    const queries::GroupedDimension& d = catalogue()[std::size_t(choice)];
    sbFillList(level, queries::fnSubcontractReceiptList(conditions_, level, choice), d.firstItem,
               queries::fnGroupedText(d.filter, level));
}

queries::GroupedStatement KNTQ0308_2::fnStatement(const queries::GroupedPieces& pieces,
                                                  const std::vector<queries::GroupedFilter>& filters) const
{
    return queries::fnSubcontractReceiptStatement(conditions_, pieces, filters);
}

queries::GroupedReading KNTQ0308_2::fnReading() const { return queries::fnSubcontractReceiptReading(); }

SSExport KNTQ0308_2::fnExportShape() const
{
    SSExport e;
    e.name = QStringLiteral(" 원단생산 조회");
    e.withHeaders = true;
    e.notSaved = QStringLiteral("저장을 실패하였습니다.     ");
    return e;
}
