#pragma once
// KNTQ0211 "원사 투입 내역 조회": the yarn issued to the knitting machines within a period (issue
// day, customer, style, machine, combination, yarn, lot, source, brand, boxes, kilograms, block,
// who registered it) from the procedure KNTQ0211 (queries/yarn/issues/issue_list.h), on the query frame,
// with a "계" row per style, an "업체계" row per customer and an "일계" row per day as they are
// ticked, the grand total under the grid and the query's period, time and record count beside it.
// It only reads.
//
// Decisions of this screen:
// - A period whose dates are not both whole dates is refused before anything is asked or read
//   ("기간을 입력후 조회하여 주십시오", as KNTQ0210 refuses an empty one).
// - A statement that cannot be opened shows the standard error box; the screen stays.
// - An empty result empties the totals under the grid: the last query's totals do not stand under
//   an empty grid.
// - The customer's name erased (or left blank on Enter or leaving) empties its code, so the query
//   never filters by a customer the screen no longer shows.
// - Records are counted without a limit.
#include <array>

#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"

class CheckBox;
class ComboBox;
class Label;
class cText;
class xPanel;
class dDate;

namespace gridtools {
struct SubtotalShape;
}

class KNTQ0211 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 13;
    static constexpr int kValues = 18;
    KNTQ0211();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    ComboBox* CBOTEAM_NAME; // the production department
    ComboBox* CBOTEAM_CODE;
    ComboBox* CBOMACH_NAME;
    ComboBox* CBOMACH_CODE;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    ComboBox* CBOsTEAM_NAME; // the sales team
    ComboBox* CBOsTEAM_CODE;
    cText* TXTPAPER_NO;
    cText* TXTPAPER_NO1;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    ComboBox* CBOLINE_NAME;
    ComboBox* CBOYARN_GROUP_NAME;
    ComboBox* CBOYARN_GROUP_NAME1;
    ComboBox* CBOTHICK;
    ComboBox* CBOTHICK1;
    cText* TXTCOLOR;
    cText* TXTBRAND;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    std::array<CheckBox*, 3> chkSUM{}; // "계 (스타일)", "소계 (업체)", "일계 (입고일자)"
    std::array<Label*, 3> lblSUM{};    // period, time of the query, record count
    xPanel* xPanel3 = nullptr;          // the wait panel, shown while a query runs

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The levels, figures and colours of the grid's subtotal rows, by the boxes ticked.
    gridtools::SubtotalShape fnSubtotalShape() const;
    // The machines of the department chosen, none of them chosen.
    void sbCombo_FillMachine();
    // The yarn groups of the yarn grade shown, none chosen.
    void sbCombo_FillYarnGroup();
    // The filter of the lot and paper lookups: the period, customer, PO, machine and, for lots, the
    // confirmed paper.
    QString fnLookupFilter(bool lot) const;
    // The style lookups' filters: the finder's, the exact PO lookup's and the finder's after
    // nothing was found (styles beginning with the text typed).
    QString fnStyleFilter() const;
    QString fnPoFilter() const;
    QString fnStylePrefixFilter() const;
    void TXTLOT_NO_FindRequest();
    void TXTPAPER_NO_FindRequest();
    void TXTSTYLE_NO_FindRequest();
    void sbLot_KeyDown(int& key);
    void sbPaper_KeyDown(int& key);
    void sbStyle_KeyDown(int& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbInfoFrame_Place();
    queries::ConditionBoxes conditions_;
};
