#pragma once
// The frame of the screens that take boxes in stock one by one: a warehouse and a customer on the
// left choose the blocks holding stock, a click on a block lists its boxes (narrowed by a style
// in stock there and a lot), and the user ticks boxes, with select-all and the count and
// kilograms of the ticked boxes. The screen built on it puts its target and its save button into
// the top right panel (targetForm).
//
// Its own decisions:
// - A customer confirmed without stock, or any new block list, empties the box grid as well, so a
//   save never converts boxes of a customer no longer shown.
// - Select-all and a selected range never tick the blank row of an empty grid.
// - A box's fabric name is its sample request's when its own style is the sample style.
// - A query that cannot be read shows the error (with the normal pointer) and leaves the screen open.
// - The boxes ticked are unsaved input: closing asks first (the reset of each activation does not).
#include <QList>
#include <QStringList>

#include "app/screen.h"
#include "yarn/conversions/conversion_store.h"

class ComboBox;
class QGridLayout;
class QLabel;
class btnButton;
class cFloat;
class cText;
class sSpread;
class xPanel;

namespace yarn {

class BoxPickerScreen : public Screen {
    Q_OBJECT
public:
    // Columns of the box grid shared by both layouts.
    static constexpr int kBarcode = 1, kCgCode = 2, kBlCode = 3, kComCode = 5, kStyleNo = 7, kYarnCode = 8, kLotNo = 11,
                         kKg = 15, kTick = 20;

    // `wide`: the customer conversion's 30 columns; otherwise 25. `needCustomer`: a block click
    // lists nothing while no customer is named.
    BoxPickerScreen(const QString& name, const QString& caption, bool wide, bool needCustomer);

    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    sSpread* SS;
    xPanel* SSPanel2;
    QGridLayout* targetForm;
    ComboBox* CBOSTYLE_NO;
    ComboBox* CBOPO_NO;
    cText* TXTLOT_NO;
    btnButton* BTNSELECT;
    cFloat* TXTBOX_CNT;
    cFloat* TXTYARN_KG;
    sSpread* SS1;
    QString mode;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Insert() override;
    // The reset itself, without the unsaved-input question (each activation runs it).
    void sbReset();

    void sbCustomerEnter();
    void sbCustomerFind();
    void sbBlockList_Query();
    // The block grid's active row: its styles in stock and all its boxes; with the style chosen
    // (or Enter in the lot box), its boxes of that style and lot.
    void SS_Click();
    void CBOSTYLE_NO_Click();
    void SS1_Click(int col, int row);
    void SS1_BlockSelected(int firstRow, int lastRow);
    void BTNSELECT_Click();
    void sbTickedTotals_Show();

    // The ticked boxes with the order each was listed under; their barcodes.
    QList<ListedBox> fnTickedBoxes();
    QStringList fnTickedBarcodes();

protected:
    // The screen's own part of the reset.
    virtual void sbTargetClear() {}
    // A refused save: the message with "not saved" under `title`, then the focus to `focus` if any.
    void sbRefuseSave(const QString& title, const QString& text, QWidget* focus);
    // The save's date in `dateBox`: refused when empty, then checked against the days open for saving.
    bool fnSaveDateOk(QWidget* dateBox, const QString& date);
    db::DbSession* mSave = nullptr;
    db::DbSession* mQuery = nullptr;
    int customerCodeWidth_ = 9; // the customer finder's code column
    bool cartOrder_ = false; // blocks by code, boxes by names (the cart move's lists)
    bool resetKeepsLot_ = false; // the customer conversion's lot filter outlasts a reset
    // The internal conversion: a customer names the blocks of the warehouse chosen (none chosen,
    // nothing is listed); a block's boxes are those of the lot typed too, each listing of boxes
    // empties the target (sbBoxesListed) and a block clicked puts the clerk into its boxes.
    bool internalLists_ = false;
    // A new listing of boxes: what the screen drops with the boxes it replaces; `chosen` when the
    // clerk chose them (a block clicked, a style chosen), not a new block list's first block.
    virtual void sbBoxesListed(bool chosen) { (void)chosen; }

private:
    // Empties the box grid, its totals and select-all (`styles`: the style lists too).
    // The totals with nothing ticked.
    void sbTotalsNone();
    void sbBoxesClear(bool styles);
    // The boxes of the block grid's active row into the box grid; the error when they cannot be read.
    QString fnBoxQuery(bool withStyle);
    // Before a list drops the boxes ticked: the unsaved-input question; staying puts the
    // warehouse, customer, block row and style the boxes were listed under back (no list then).
    bool fnTicksMayGo();
    // A customer confirmed lists the blocks (on the internal conversion only with a warehouse).
    bool fnCustomerLists() const;
    // Whether the customer confirmed lists the blocks anew, against its code `before` the lookup.
    bool fnCustomerChanged(const QString& before) const;
    int listedCg_ = -1, boxesRow_ = 0, boxesStyle_ = -1;
    QString listedCust_, listedCustName_;
    // The lot box as it read when the boxes shown were listed (put back when the clerk stays).
    QString boxesLot_;
    bool puttingBack_ = false;
    bool wide_;
    bool needCustomer_;
    int poCol_, wsCol_;
};

} // namespace yarn
