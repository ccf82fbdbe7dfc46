#pragma once
// KNTQ0201 "원사입고 조회": the yarn received over a period (day, customer, style, yarn, lot, where
// it came from, brand, boxes, kilograms) from the procedure KNTQ0201 (queries/yarn/receipts/return_list.h),
// for one customer and one style or all, main work, samples or both, with a subtotal after each
// style, a total after each customer and each day and a grand total; on the query frame without a
// navigator. No menu entry and no screen opens it; it prints the report KNTQ0201. It only reads.
//
// Decisions of this screen:
// - Print is offered as the rights allow it (the toolbar's Print and its keys).
// - A customer name emptied empties the customer code (the shared customer pair), so neither the
//   query nor the report filters by a customer the screen no longer shows.
#include "app/printing/report_run.h"
#include "gridtools/subtotals.h"
#include "queries/common/query_frame.h"

class ComboBox;
class OptionButton;
class cText;
class dDate;

class KNTQ0201 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 9;
    KNTQ0201();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTSTYLE_NO1;
    OptionButton* OPTR;
    OptionButton* OPTS;
    OptionButton* OPTA;

    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The total rows: "소    계" (style), "거 래 처 계" (customer), "일    계" (day), "총    계".
    static gridtools::SubtotalShape fnSumShape();
    // The report KNTQ0201 for the conditions shown, in the viewer at its own zoom.
    void Data_Print() override;
    // "1" main work, "2" samples, "" both.
    QString fnWorkKind() const;
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The report of the conditions shown: today's date and the user in the header, the five values.
    ReportRequest fnReportRequest() const;
    // The customer's styles a lookup offers: open ones for the finder (`openOnly`), any for Enter;
    // `containing` narrows them to numbers containing the text typed.
    QString fnStyleFilter(bool openOnly, bool containing) const;
    void TXTSTYLE_NO_FindRequest();

private:
    void sbStyle_KeyDown(int& key);
};
