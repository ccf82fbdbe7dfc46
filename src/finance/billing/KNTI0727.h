#pragma once
// KNTI0727 "공제금 관리 등록": the deductions of a month (MK_DEDUCT) listed on the grid navigator
// with their totals row, one picked into the boxes, saved or deleted through the deduction writer
// (deduction_save.h), which also keeps the round's "D" row and runs the dong recompute. Customer
// and style are offered only when the billing month's dollar ledger holds them; the worksheet
// finder lists that ledger's rows of the style.
//
// Decisions of this screen:
// - The listing is ordered by customer, style number, fabric and round (then billing month and
//   worksheet), so both backends list alike.
// - A picked deduction is read as stored when it is picked; its save or deletion is refused when
//   another workstation changed it since (the writer compares inside its transaction). Boxes that
//   name no picked deduction are compared with what was stored when the question was asked.
// - The amount and VAT follow the quantity and price as they are typed; the save computes both
//   again from the months, customer and style it stores and shows what it stored.
// - A read that fails inside the rules stops the save or deletion with its message; the screen
//   stays open with what was typed.
// - A listing leaves the boxes as they are; a typed quantity, price or remark is kept by the
//   question of unsaved input before a row pick, New or closing.
#include <optional>

#include "app/screen.h"
#include "finance/billing/deduction_save.h"
#include "platform/after_key.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class cFloat;
class cText;
class dDate;
class xPanel;

class KNTI0727 : public Screen {
    Q_OBJECT
public:
    // Grid columns.
    enum Col {
        kMonth = 1, kAskMonth, kBuyer, kComCode, kCustName, kStyleNo, kPoNo, kWsName, kStep, kAskKg, kPrice, kAmount, kTax, kNote,
        kWsSerl, kCols = kWsSerl
    };

    KNTI0727();
    ~KNTI0727() override;

    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    dDate* TXTYYYYMM;
    dDate* TXTASK_YYYYMM;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTWS_NAME;
    cText* TXTWs_Serl;
    cText* TXTStep;
    cFloat* Flt_Qty;
    cFloat* FltU_Price;
    cFloat* Flt_Amt;
    cFloat* Flt_Tax;
    cText* txtREMARK;
    CondPanelToggles* toggles;
    xPanel* xPanel2;
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void sbSS_MOVE_AUTO() override;

    void fnDataQuery(const QString& kind);
    void sbForm_Default();
    // The boxes as the writer takes them.
    finance::DeductionEntry fnEntry() const;
    // Amount and VAT of the typed quantity and price.
    void sbAmount_Recalc();
    // A listed row into the boxes (mode "조회" only).
    void sbSS_RowPick(int row);
    // The lookups of the boxes.
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomer_Enter();
    void sbCustomer_Find();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyle_Enter();
    void sbStyle_Find();
    void sbWorksheet_Find();
    // The customer condition of the lookups: trading sales customers billed in the billing month.
    QString fnCustomerCondition() const;
    // The style condition: the customer's styles billed in the billing month (open ones for F9).
    QString fnStyleCondition(bool openOnly) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    platform::OnceAfterKey mReadBox; // a failed read while quantity or price is typed
    void fnDataSSQuery();
    void sbSS_ColumnInit(const QString& options);
    void sbPlace();
    // Shows a refusal or failure of the writer and moves the focus as it says.
    void sbShowOutcome(const finance::DeductionOutcome& o);
    // What the save or deletion compares with: the picked deduction when the boxes still name it,
    // else the row as stored now. False (after a message) when it cannot be read.
    bool fnAsRead(std::optional<finance::DeductionFigures>* asRead);

    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
    // The deduction picked from the listing (or last saved here), as stored then.
    std::optional<finance::DeductionEntry> mPickedKey;
    std::optional<finance::DeductionFigures> mPicked;
};
