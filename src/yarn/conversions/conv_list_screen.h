#pragma once
// The frame of the two conversion modify/cancel screens: a period and the before-side customer
// and style, the after-side target panel (which narrows the list and names the new target), the
// list of recorded conversions with a tick column, select-all and the count and kilograms (of all
// listed rows after a query, of the ticked rows after a tick), and a pager of 30 rows. The toolbar
// save points the ticked conversions at the target, the toolbar delete cancels them; both list
// again after a committed write.
//
// Its own decisions:
// - A list that cannot be read shows the error and leaves the screen open.
// - Select-all never ticks the blank row of an empty list.
// - The conversions ticked are unsaved input: closing, the reset and a new query ask first.
// - The rows belong to the customer they were listed for: another customer in the box empties
//   them (and, on the customer list, the target chosen among that customer's styles), and a
//   modify or cancel of rows listed for another customer is refused.
#include <array>
#include <memory>

#include "app/screen.h"
#include "yarn/conversions/cart_move_list.h"
#include "yarn/conversions/conv_target.h"

class QLabel;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;
class xPanel;

namespace yarn {

class ConvListScreen : public Screen {
    Q_OBJECT
public:
    static constexpr int kBarcode = 1, kKg = 17, kChangeDate = 21, kTick = 22, kPageRows = 30;

    // `internal`: 33 columns, an after-side customer and a lot condition; else 35 columns.
    ConvListScreen(const QString& name, const QString& caption, bool internal);
    ~ConvListScreen() override;

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTLOT_NO = nullptr; // internal only
    dDate* txtChg_Date = nullptr; // internal only: the modify's new conversion date (today by default)
    std::unique_ptr<ConvTargetPanel> target;
    btnButton* BTNSELECT_ALL;
    fpSpread* SS;
    std::array<btnButton*, 6> cmdSS_MOVE{};
    std::array<QLabel*, 2> lblSS_COUNT{};
    cFloat* TXTY_BOX;
    cFloat* TXTY_KG;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    // False when refused or failed.
    bool fnDataSSQuery();
    void sbCustomerEnter();
    void sbStyleEnter();
    void BTNSELECT_ALL_Click();
    void SS_ButtonClicked(int col, int row);
    void sbTickedTotals_Show();
    void sbSSPage_Move(int button);
    void sbSSPage_Refresh();

    // The ticked conversions as the writers take them.
    QList<ListedConv> fnTickedConvs() const;

protected:
    // The list statement of the conditions; the modify and the cancel of the ticked rows.
    virtual BoundSql fnListSql() const = 0;
    virtual Outcome fnModify(const QList<ListedConv>& convs) = 0;
    virtual Outcome fnCancel(const QList<ListedConv>& convs) = 0;
    db::DbSession* mDb = nullptr;

private:
    // A change reports "저장 완료"; a cancel "취소 완료" on the customer list, "저장 완료" on the internal one.
    void sbShowOutcome(const Outcome& o, bool cancel);
    // False after the date check's message when a listed conversion's date is outside the window.
    bool fnDatesOpen(const QList<ListedConv>& convs) const;
    // The customer box changed: the rows listed for the former customer go, totals and
    // select-all back to their start, and on the customer list the target too.
    void sbCustomerChanged();
    // One blank row, the totals "0" / "0.00" and "전체선택", the pager refreshed.
    void sbRows_Clear();
    // False after a refusal when rows are ticked that were listed for another customer.
    bool fnListedForCustomer(const QList<ListedConv>& convs) const;
    bool internal_;
    bool selecting_ = false;
    int targetPoCol_;
    QString listedCustomer_; // the customer code the grid's rows were listed for
};

} // namespace yarn
