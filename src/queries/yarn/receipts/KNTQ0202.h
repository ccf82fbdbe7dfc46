#pragma once
// KNTQ0202 "원사 반품 내역 조회": the yarn boxes sent back to suppliers over a period (day, customer,
// style, yarn, lot, where it came from and went back to, brand, boxes, kilograms) from the
// procedure KNTQ0202 (queries/yarn/receipts/return_list.h), with the style, customer and day sums the user
// ticks, the grand total in the totals grid and the query's period, time and row count beside
// it; on the query frame with its record navigator and export. It only reads.
//
// Decisions of this screen:
// - A period date that is not a whole date is refused before the long-period question.
// - An empty result empties the totals too: the last query's totals under an empty grid mislead.
#include <array>

#include "gridtools/subtotals.h"
#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"

class CheckBox;
class CommandButton;
class ComboBox;
class Label;
class cText;
class dDate;

class KNTQ0202 : public queries::QueryFrame, public queries::YarnSetBoxes {
    Q_OBJECT
public:
    static constexpr int kCols = 10;
    static constexpr int kSumCols = 11;
    KNTQ0202();

    dDate* cFromDate;
    dDate* cToDate;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    cText* TXTBRAND;
    cText* TXTBRAND1;
    CommandButton* cmdSUM;
    std::array<CheckBox*, 3> chkSUM{};
    std::array<QWidget*, 3> shpSUM{};
    std::array<Label*, 3> lblSUM{};
    xPanel* xPanel3; // the frame's wait panel, centred in the screen: shown while a query runs

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The customer's styles a lookup offers: open ones for the finder (`openOnly`), any for Enter;
    // `beginning` narrows them to numbers beginning with the text typed.
    QString fnStyleFilter(bool openOnly, bool beginning) const;
    // The sum levels as ticked: "계" (style), "업체계" (customer), "일계" (day).
    gridtools::SubtotalShape fnSumShape() const;
    void cmdSUM_Click();
    void TXTSTYLE_NO_FindRequest();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbStyle_KeyDown(int& key);
    queries::ConditionBoxes conditions_;
};
