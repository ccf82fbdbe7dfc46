#include "queries/production/KNTQ0308_1.h"

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "queries/common/conditions.h"
#include "gridtools/grid_heads.h"

namespace {

// The six levels' columns, then the figures, each with its number format.
const gridtools::GridHead kColumnsQ03081[] = {
    {"", 14},
    {"", 14},
    {"", 14},
    {"", 14},
    {"", 12},
    {"", 12},
    {.header = "목표량(kg)", .width = 10, .digits = 12, .decimals = 2},
    {.header = "생산절수", .width = 7.5, .digits = 12, .decimals = 0},
    {.header = "생 산 량(kg)", .width = 10, .digits = 12, .decimals = 1},
    {.header = "불량(kg)", .width = 8, .digits = 12, .decimals = 1},
    {.header = "불량율(%)", .width = 8, .digits = 12, .decimals = 2},
};

queries::QueryFrameShape frameShapeQ03081() { return queries::fnQueryFrameSettings(QStringLiteral("KNTQ0308_1")); }

} // namespace

KNTQ0308_1::KNTQ0308_1() : GroupedScreen(QStringLiteral("KNTQ0308_1"), QStringLiteral("거래처 원단 생산 조회"), frameShapeQ03081(), kCols)
{
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    txtCust_NAME->setIsdicbtn(true);
    sbConditionRow(QStringLiteral("생 산 일"), {{QStringLiteral("거래처명"), txtCust_NAME}});

    static_assert(std::size(kColumnsQ03081) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ03081);
    // The first four levels merge equal neighbours, each within the spans of the one before.
    SS->Row = -1;
    for (int c = 1; c <= 4; ++c) {
        SS->Col = c;
        SS->setColMerge(c == 1 ? ss::MergeAlways : ss::MergeRestricted);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer.inputMode = QStringLiteral("E");
    sbNameLookup(customer);
}

bool KNTQ0308_1::vietnameseCaptions() const { return gsWorkGubn == QStringLiteral("1"); }

queries::GroupedStatement KNTQ0308_1::fnCountStatement() const
{
    return queries::fnRollCountStatement(FROMDATE->Text(), TODATE->Text());
}

void KNTQ0308_1::fnDataSSQuery()
{
    // every query starts without a sales column, one that finds no rolls too
    miSalesCol = 0;
    GroupedScreen::fnDataSSQuery();
}

void KNTQ0308_1::sbTakeConditions()
{
    conditions_ = {FROMDATE->Text().trimmed(), TODATE->Text().trimmed(), TxtCust_CODE->Text().trimmed(), fnScope()};
}

void KNTQ0308_1::sbLevelList(int level, int choice)
{
    const queries::GroupedDimension& d = catalogue()[std::size_t(choice)];
    if (d.sales) {
        // The sales are priced over whole months: from the first of the to date's month, which
        // the levels after this one and the statement read too; the reset gives the box back.
        CBOGUBUN1[level]->Clear();
        CBOGUBUN1[level]->AddItem(d.firstItem);
        CBOGUBUN1[level]->setListIndex(0);
        miSalesCol = level + 1;
        conditions_.from = conditions_.to.left(8) + QStringLiteral("01");
        FROMDATE->setText(conditions_.from);
        FROMDATE->setEnabled(false);
        return;
    }
    sbFillList(level, queries::fnCustomerProductionList(conditions_, level, choice), d.firstItem,
               queries::fnGroupedText(d.filter, level));
}

queries::GroupedStatement KNTQ0308_1::fnStatement(const queries::GroupedPieces& pieces,
                                                  const std::vector<queries::GroupedFilter>& filters) const
{
    return queries::fnCustomerProductionStatement(conditions_, pieces, filters);
}

queries::GroupedReading KNTQ0308_1::fnReading() const { return queries::fnCustomerProductionReading(miSalesCol - 1); }

void KNTQ0308_1::sbColumnTypes()
{
    // The sales column shows its amounts as numbers of two decimals; the other levels as text.
    for (int c = 1; c <= queries::kGroupedLevelCount; ++c) {
        if (c == miSalesCol) sbSSCellFloatType(*SS, c, {}, 15, 2);
        else sbSSCellEditType(*SS, c, 0);
    }
}

SSExport KNTQ0308_1::fnExportShape() const
{
    SSExport e;
    e.name = QStringLiteral(" 원단생산 조회");
    e.withHeaders = true;
    return e;
}
