#pragma once
// KNTI0722 "미청구 등록": what one customer's order rounds shipped and is not billed at a cut-off
// date (KNTI0722, unbilled_query.h), corrected and saved per round under the settlement month of
// the cut-off date through fnUnbilledSave (unbilled_save.h). Print shows KNTR0722 for the same
// conditions.
// Decisions of this screen:
// - Typing the unit price, the unbilled quantity or the amount recomputes the row (amount by the
//   money rule from price x quantity, or the amount as typed) with its VAT (rate of the latest
//   month before the settlement month, read each time) and the totals row.
// - Query and Insert ask before dropping typed values, as closing the screen does.
// - Print is offered (button 9), with the conditions the grid was queried for.
#include "app/printing/report_run.h"
#include "app/screen.h"
#include "finance/unbilled/unbilled_save.h"

class cText;
class dDate;
class fpSpread;
class xPanel;

class KNTI0722 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kComCode = 1, kStyleNo, kPoNo, kKind, kYarn, kStep, kOrderKg, kPrice, kPrevChulgo, kPrevAsk, kMonthChulgo, kChulgo, kRemain,
        kPrevNoAsk, kNoAskKg, kAmount, kTax, kNote, kVatYn, kStoredAmount, kMark, kStoredMark, kWsSerl, kCols = kWsSerl
    };

    KNTI0722();

    xPanel* xPanel1;
    xPanel* xPanel2;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    dDate* DatStd_Date;
    dDate* DATMONTH;
    cText* FROMDATE;
    fpSpread* SS;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_Print() override;
    // The report of the unbilled items: the period and the customer on the screen.
    ReportRequest fnReportRequest() const;

    void fnDataQuery(const QString& kind);
    void sbForm_Default();
    bool fnBusinessRule();
    void sbPeriod_SetStart();
    void sbMonth_FromStdDate();
    // The row after its price or quantity changed (col kPrice, kNoAskKg) or its amount was typed.
    void sbRow_Recalc(int row, int col);
    void sbTotalRow_Recalc();
    // The data rows as the save takes them (the totals row left out).
    std::vector<finance::UnbilledRow> fnRows() const;
    int fnDataRows() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fnDataSSQuery();
    void sbGridEmpty();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomerEnter();
    void sbCustomerFind(const QString& like);
    QString queriedFrom_, queriedCutOff_, queriedCustomer_;
    bool filling_ = false; // the query writes the rows: a tick it writes is no change of the user's
};
