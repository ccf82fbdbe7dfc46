/*
 * Fits the shipment statements into the grouped screen: the base class drives the query and this
 * class supplies its conditions, value lists, statement and column types. sbTakeConditions copies
 * the boxes into conditions_, and the lists and the main statement read that copy, so both belong
 * to the same conditions even if a box is edited meanwhile. miSaleCol must be cleared there before
 * sbLevelList sets it, and be final before fnReading and sbColumnTypes use it.
 */
#include "queries/fabric/KNTQ0308.h"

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

// The five level columns have no fixed head, since what they show depends on the chosen levels.
const gridtools::GridHead kColumnsQ0308[] = {
    {"", 15.5},
    {"", 15.5},
    {"", 15.5},
    {"", 15.5},
    {"", 15.5},
    {.header = "절  수", .width = 12, .digits = 12, .decimals = 0},
    {.header = "출 고 량", .width = 12, .digits = 12, .decimals = 1},
    {"컷 트 수", 12},
};

queries::QueryFrameShape frameShapeQ0308() { return queries::fnQueryFrameSettings(QStringLiteral("KNTQ0308")); }

} // namespace

KNTQ0308::KNTQ0308()
    : GroupedScreen(QStringLiteral("KNTQ0308"), QStringLiteral("거래처 원단 출고 조회"), frameShapeQ0308(), kCols,
                    queries::kShipmentLevelCount)
{
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    txtCust_NAME->setIsdicbtn(true);
    sbConditionRow(QStringLiteral("출 고 일"), {{QStringLiteral("거래처명"), txtCust_NAME}});

    static_assert(std::size(kColumnsQ0308) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ0308);
    // The cuts are plain text, unlike the two number columns before them, which get their digits
    // from the heads.
    sbSSCellEditType(*SS, 8, 0);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer.inputMode = QStringLiteral("E");
    sbNameLookup(customer);
}

bool KNTQ0308::vietnameseCaptions() const { return gsWorkGubn == QStringLiteral("1"); }

queries::GroupedStatement KNTQ0308::fnCountStatement() const
{
    return queries::fnShipmentCountStatement({FROMDATE->Text(), TODATE->Text(), TxtCust_CODE->Text(), fnScope()});
}

void KNTQ0308::sbTakeConditions()
{
    // Forgets the previous query's sales column; without this a query without sales would still
    // treat that column as one.
    miSaleCol = 0;
    conditions_ = {FROMDATE->Text().trimmed(), TODATE->Text().trimmed(), TxtCust_CODE->Text().trimmed(), fnScope()};
}

void KNTQ0308::sbLevelList(int level, int choice)
{
    const queries::GroupedDimension& d = catalogue()[std::size_t(choice)];
    // Sales are amounts and offer no values to pick, so the list gets its first item alone and no
    // statement is made. Level 2 sets miSaleCol to 3.
    if (d.sales) {
        CBOGUBUN1[level]->Clear();
        CBOGUBUN1[level]->AddItem(d.firstItem);
        CBOGUBUN1[level]->setListIndex(0);
        miSaleCol = level + 1;
        return;
    }
    const queries::GroupedStatement list = queries::fnShipmentList(conditions_, level, choice);
    const QString filter = queries::fnGroupedText(d.filter, level);
    if (d.roll) sbFillListOnDemand(level, list, d.firstItem, filter);
    else sbFillList(level, list, d.firstItem, filter);
}

queries::GroupedStatement KNTQ0308::fnStatement(const queries::GroupedPieces& pieces,
                                                const std::vector<queries::GroupedFilter>& filters) const
{
    return queries::fnShipmentStatement(conditions_, pieces, filters);
}

// Turns the column back into a level: column 3 gives 2, and no sales column gives -1.
queries::GroupedReading KNTQ0308::fnReading() const { return queries::fnShipmentReading(miSaleCol - 1); }

void KNTQ0308::sbColumnTypes()
{
    // The sales column shows its amounts as numbers of two decimals; the other levels as text.
    for (int c = 1; c <= queries::kShipmentLevelCount; ++c) {
        // Every level column is set again, because the sales may have stood in another one before.
        if (c == miSaleCol) sbSSCellFloatType(*SS, c, {}, 15, 2);
        else sbSSCellEditType(*SS, c, 0);
    }
}

SSExport KNTQ0308::fnExportShape() const
{
    SSExport e;
    e.name = QStringLiteral(" 원단출고 조회");
    e.withHeaders = true;
    return e;
}
