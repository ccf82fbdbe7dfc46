#pragma once
// KNTQ0113 "품목별 오더 필요량 현황 조회": for a period of order dates, per order date, item (fabric
// group) and firm, each style's combinations with their yarns, mixing ratios, the yarn they need,
// the supplier's loss and the knitting loss, from the procedure KNTQ0113
// (queries/orders/order_requirement.h), on the query frame, with a "계" row per firm, a "품목계" row
// per item and an "일계" row per day. It pages through the rows and sends them to Excel; it only
// reads.
//
// Decisions of this screen:
// - A date box that holds no date is refused before the long-period question ("조회일자 확인", the
//   message of the same office's requirement logs); nothing is queried.
// - A customer name or style changed without Enter is looked up as Enter does when its box is
//   left, and again by the query before it reads the codes: the query never filters on a code the
//   boxes no longer show.
// - A figure that reads as no number (an empty one) counts 0 in the subtotals, without a box; a
//   group whose quantity is 0 shows its rates as 0.00.
// - A statement that cannot be opened shows the standard error box; the screen stays with its
//   conditions and its grid.
#include <array>

#include "data/lookups/name_lookup.h"
#include "queries/common/query_frame.h"
#include "queries/orders/order_requirement.h"

class ComboBox;
class Label;
class cText;
class dDate;
class xPanel;

namespace gridtools {
struct SubtotalShape;
}

class KNTQ0113 : public queries::QueryFrame {
    Q_OBJECT
public:
    // The procedure's fields, one column each (KNTQ0113.cpp declares them in their order).
    static constexpr int kCols = queries::kRequirementFields;
    KNTQ0113();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOTG_NAME1;
    ComboBox* CBOTG_CODE1;
    std::array<Label*, 3> lblSUM{}; // period, time of the query, record count
    std::array<QWidget*, 3> shpSUM{};
    xPanel* xPanel3; // the frame's wait panel, centred in the screen: shown while the procedure runs

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The EXEC statement of the conditions shown, each value trimmed and quoted.
    QString fnProcedureText() const;
    // The subtotal levels, figures, rates and colours of the grid.
    static gridtools::SubtotalShape fnSubtotalShape();

    NameLookup customer, style;
};
