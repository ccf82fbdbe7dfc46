#pragma once
// The statements behind the box picker (warehouse -> customer -> block -> boxes), the target panel
// of the conversions (style -> fabric or sample request -> yarn) and the customer conversion list,
// built from what the controls hold, without widgets. Lists filled through sbCombo_FillPair are
// SQL text with every value quoted; grid queries bind their values.
#include <QString>

#include "yarn/conversions/cart_move_list.h"

class Spread;

namespace yarn {

// The customers the conversion lookups offer.
inline const QString kConvCustomerCondition = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");

// Sample mode: the target style contains "샘플" (the sample receipt box is shown); the sample
// style itself is exactly "샘플" (the fabric and yarn lists then come from the sample receipt).
bool fnConvSampleMode(const QString& styleText);
bool fnConvSampleStyle(const QString& styleText);

// The open styles of a customer, and those whose number contains `typed` (or begins with it).
// `closedToo`: every style of the customer, closed ones too.
QString fnConvStyleCondition(const QString& comCode, bool closedToo = false);
QString fnConvStyleLikeCondition(const QString& comCode, const QString& typed, bool beginning = false, bool closedToo = false);
// The customers whose short name begins with `typed`.
QString fnConvCustomerLikeCondition(const QString& typed);

// ---- Source side ----
// The warehouses in use (CG_CODE, CG_NAME), in their display order (SORT_SEQ), then by code.
QString fnWarehouseListSql();
// The same and, last, an entry "전체" of an empty code, for a condition that may leave the warehouse open.
QString fnWarehouseAllListSql();
// The blocks holding stock, of a warehouse and a customer when given: CG_CODE, BL_CODE, name,
// box count, kilograms.
// `byCode`: by warehouse and block code (the cart move), else by block name.
BoundSql fnStockBlockListSql(const QString& cgCode, const QString& comCode, bool byCode = false);
// A blank pair, then the styles in stock in the block (of the customer when given).
QString fnStockStyleListSql(const QString& cgCode, const QString& blCode, const QString& comCode);

struct BoxListConditions {
    QString cgCode, blCode, comCode, poNo, lotNo;
    bool byNames = false; // by customer name, style number and yarn name (the cart move), else by codes
};
// The boxes of a block. `wide`: the customer conversion's 30 columns (with the box's highest
// in-log kind and count, its sample receipt and order); otherwise the 25 columns of the internal
// conversion and the cart move. The tick is column 20, the weight column 15.
BoundSql fnBlockBoxListSql(const BoxListConditions& c, bool wide);

// ---- Target side ----
// The fabrics of the target order, or the requests of the sample receipt for the sample style;
// "" when the customer or the order is empty (the lists are then emptied).
QString fnTargetWorksheetSql(const QString& styleText, const QString& comCode, const QString& poNo,
                             const QString& smpNoFull);
// The target yarns: of the sample receipt for the sample style; else of the worksheet
// (`wsSerl` given, MK_YARN) or of the style (MK_SYARN); "" as above.
QString fnTargetYarnSql(const QString& styleText, const QString& comCode, const QString& poNo, const QString* wsSerl,
                        const QString& smpNoFull);
// The sample finder's rows: the customer's receipts of status 01/02 received by `today`, with
// their requests; narrowed to short numbers beginning with `typedShort` when given.
QString fnSampleFinderFromWhere(const QString& comCode, const QString& today, const QString& typedShort);

// ---- Customer conversion list ----
struct CustomerConvConditions {
    QString fromDate, toDate;
    QString comCode, poNo;                  // the customer and order the boxes came from
    QString targetPoNo, wsSerl, yarnCode;   // the order they point at; serial and yarn only with it
};
// 35 fields in grid order; the tick is field 22, the weight field 17.
BoundSql fnCustomerConvListSql(const CustomerConvConditions& c);

// ---- Ticks ----
struct TickTotals {
    int boxes = 0;
    double kg = 0;
};
// The ticked rows (tick column "1") that hold a box (key column not blank) and their weight.
TickTotals fnTickTotals(Spread& grid, int tickCol, int kgCol, int keyCol);
// Ticks (or unticks) the rows first..last that hold a box; a blank row is never ticked. Ticking
// is the user's edit of the grid (Spread::noteUserEdit).
void sbTickRows(Spread& grid, int tickCol, int keyCol, int first, int last, bool on);

// ---- The 30-row pager of the conversion lists ----
struct PagerState {
    bool up = false, down = false;
};
PagerState fnPagerState(int rows, int top, int page);
// The top row after pager button 0 (first) .. 5 (last).
int fnPagerTop(int button, int top, int rows, int page);

} // namespace yarn
