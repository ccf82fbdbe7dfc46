#pragma once
// KNTI0012 "LOSS 단가 등록": the loss unit prices per base date, on three tabs: yarn sale kinds
// (MK_YARN_PRICE), boxes (MK_BOX_PRICE: one price per kilogram, each kind's box weight and box
// price) and fabric sale kinds (MK_FAB_PRICE). The base date is the record key, queried and
// navigated by the master screen cycle over the dates LOSS_PRICE lists; the grids' load and the
// save of all three in one transaction are the screen's own. A price is removed by saving 0.
//
// Before any statement the save refuses a base date that is no date, a negative or non-numeric
// price or weight, box rows without a price per kilogram and a box kind without its weight
// (each is named, where the rows were once skipped without a word). Activation resets the
// screen only when it holds no unsaved input (the box price, or a price typed in a grid); the
// reset asks no question. The base date read takes another date typed over it: the save then
// stores the prices shown under that date, the old date's staying as they were.
#include <array>

#include "data/master_cycle/master_screen.h"
#include "data/row_image.h"

class SSTab;
class cFloat;
class dDate;
class fpSpread;
class xPanel;

class KNTI0012 : public MasterScreen {
    Q_OBJECT
public:
    KNTI0012();

    xPanel* xPanel1;
    dDate* DATSTD_DATE;
    xPanel* xPanel2;
    SSTab* SSTab1;
    std::array<fpSpread*, 3> SS{}; // yarn, box, fabric
    cFloat* FLTBOX_PRICE;

    bool fnDataQuery(const QString& kind) override;
    bool fnDataSSQuery() override;
    void Data_Save() override;
    void sbForm_Default();
    // The box grid's prices from the price per kilogram; false when it is 0 or a kind has no weight.
    // Rows naming no kind are passed over.
    bool CHK_BOX_PRICE();
    void SS_Change(int index, int Col, int Row);
    void SS_KeyPress(int index, int& KeyAscii);

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbSetDefaults() override;
    void sbClearView() override;
    bool fnConfirmReset() override { return true; }
    void sbFirstAction() override;
    // The base date read stays open to another date: typed over and saved, the prices shown are
    // stored under it (a set of prices carried over to a new base date).
    void sbAfterQuery() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fnInputValid();
    bool fnWriteGrid(int index, int counts[3]);
    // The stored prices of grid `index` for `date`, as the save compares them with what was read.
    static std::vector<data::ImageQuery> fnPricesImage(int index, const QString& date);
    std::array<std::vector<GridColumnInfo>, 3> mGridColumns;
    // The prices as each grid read them, and the date they were read for.
    std::array<data::KeptImage, 3> mPricesRead;
    QString mPricesDate;
};
