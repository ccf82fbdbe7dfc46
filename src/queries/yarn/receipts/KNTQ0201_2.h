#pragma once
// KNTQ0201_2 "원사 입고 내역 조회": the yarn received in a period (day, warehouse, customer, style,
// yarn, lot, source, spinning mill, brand, boxes, box weight, kilograms) from the procedure
// KNTQ0201_2 (queries/yarn/receipts/receipt_list.h), on the query frame, with a subtotal row per style, per
// customer or warehouse, per warehouse or customer and per day as they tick, the grand total under
// the grid and the query's period, time and record count beside it. It only reads.
//
// Decisions of this screen:
// - A period date missing or not a date is refused before anything is asked ("기간누락").
// - An average over no boxes stays empty: no error, the row drawn whole.
// - An empty result empties the totals under the grid: the last query's totals would stand under
//   rows that are gone.
// - Enter on a customer name that matches none opens the finder narrowed to the typed name: the
//   code emptied by the exact check no longer empties the typed name behind it.
// - The rows are counted without a limit.
#include <array>

#include "gridtools/subtotals.h"

#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"

class CheckBox;
class ComboBox;
class CommandButton;
class Label;
class OptionButton;
class cText;
class xPanel;
class dDate;
struct LookupColumnDef;

class KNTQ0201_2 : public queries::QueryFrame, public queries::YarnSetBoxes {
    Q_OBJECT
public:
    static constexpr int kCols = 12;
    KNTQ0201_2();
    ~KNTQ0201_2() override;

    dDate* cFromDate;
    dDate* cToDate;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    cText* TXTBRAND;
    cText* TXTBRAND1;
    cText* TXTCOLOR;
    OptionButton* OPTR;
    OptionButton* OPTS;
    OptionButton* OPTA;
    std::array<OptionButton*, 3> optSORT_GUBUN{};
    CheckBox* chkBOX_GUBUN;
    std::array<CheckBox*, 4> chkSUM{};
    CommandButton* cmdSUM;
    std::array<Label*, 3> lblSUM{};
    xPanel* xPanel3 = nullptr;          // the wait panel, shown while a query runs

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The filter of the style lookup: the customer's open styles (`containing`: whose number
    // contains the style typed).
    QString fnStyleFilter(bool containing) const;
    // The FROM and WHERE text of the colour finder.
    QString fnColor_FindWhere() const;
    // The yarn groups of the customer's style, or of its samples when the style reads "샘플".
    QString fnYarnGroupStatement() const;

    // The rows of one query (twelve fields each) with their subtotal rows into the grid, the
    // totals under it.
    void sbFillRows(const std::vector<QStringList>& rows);
    // The sum levels as the check boxes choose them, the boxes and kilograms summed, the average
    // box weight of each level row.
    gridtools::SubtotalShape fnSumShape() const;

    void TXTSTYLE_NO_FindRequest();
    void TXTCOLOR_FindRequest();
    void optSORT_GUBUN_Click(int index);
    void cmdSUM_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbInfoFrame_Place();
    // True when a style found nowhere took the focus back to its emptied box.
    bool sbStyle_Resolve();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomer_Resolve();
    void sbColor_DicInit();
    void sbYarnGroupList();
    queries::ConditionBoxes conditions_;
    std::vector<LookupColumnDef> colorDic_;
    NameLookup customer_;
    bool customerBusy_ = false;
};
