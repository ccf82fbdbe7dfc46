#pragma once
// KNTI0725 "샘플 청구 등록" (menu "자체샘플청구 등록"): the sample invoices shipped to one customer
// over a range of months (SMP_NO_ASK), billed line by line for the billing month, which follows the
// last shipment month. A line's kilograms come from its tick 계산 (the whole shipped quantity) or
// are typed; its amount, VAT at the billing month's rate and total follow by the money rule, with
// the totals row, the two summary labels and the row's mark. The save is fnSampleBillingSave
// (sample_billing_save.h). A closed billing month lists its lines in a disabled grid.
// Decisions of this screen:
// - 단가 shows cents (the prices are kept to the cent), the hidden ASK_VAT1 too, so a line as
//   listed compares equal to itself; 출고금액 is shown whole.
// - A hidden 39th column keeps the month of the line's slip, so a change is written under it.
// - A closing or VAT rate read that fails shows the error and counts as closed / leaves the line
//   as it was, instead of closing the screen over the user's input.
#include <array>
#include <optional>

#include "app/screen.h"
#include "platform/after_key.h"
#include "finance/billing/sample_billing_save.h"
#include "gridtools/navigator/record_nav.h"

class cText;
class dDate;
class fpSpread;
class Label;
class xPanel;

class KNTI0725 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kChulYymm = 1, kComCode, kCustName, kReceipt, kSmpNo, kBody, kKind, kWsName, kTg, kTf, kTfs, kTfsName, kStep, kBuyCode, kDivCode,
        kBuyer, kChulDate, kChulgoKg, kPrice, kChulAmt, kAskKg, kAskMoney, kAskTax, kAskTotal, kCalc, kNote, kTeam, kPoNo, kBook,
        kPaper, kAskPaper, kAskKg1, kAskVat1, kBilled, kWsSerl, kDept, kPart, kTeamCode, kAskMonth, kChulgoKg1, kAskMoney1,
        kNote1, kCols = kNote1
    };
    static constexpr int kPage = 28;

    KNTI0725();

    xPanel* xPanel1;
    xPanel* xPanel2;
    dDate* datFROM_MON;
    dDate* datTO_MON;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    dDate* datASK_MON;
    cText* TXTNOTE;
    Label* lblASK_CNT;
    Label* lblASK_MONEY;
    fpSpread* SS;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    QWidget* picSS_BACK = nullptr;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataQuery(const QString& kind);
    void sbForm_Default();
    // True while the billing month is open for the customer; none when its closing cannot be read
    // (the reason shown then): neither a closed month nor an open one.
    std::optional<bool> fnAskMonthOpen();

    // The lines of the grid as the save takes them (the totals row left out).
    std::vector<finance::SampleBillingLine> fnLines() const;
    // Recomputes a line after its 청구량 changed (amount, VAT, total), or its 부가세 only.
    void sbSS_AmountCalc(int row);
    void sbSS_VatCalc(int row);
    void sbSS_TotalCalc();
    void sbSS_RowState(int row);
    void sbSS_Ticked(int row);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    platform::OnceAfterKey mRateBox; // the VAT rate missing while 청구량 is typed
    QString mListedAskMonth;         // the billing month the lines were listed under ("" before a query)
    void fnDataSSQuery();
    void sbSS_ColumnInit();
    void sbSS_MoveStatus();
    void sbCustomerFind(const QString& like);
    int lineCount() const; // the rows before the totals row
};
