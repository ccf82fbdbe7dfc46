#pragma once
// KNTI0230 "원사 처리 등록": a processing slip of one style's boxes. The style's boxes in stock
// are listed by group (worksheet, yarn, supplier, brand, lot, block and box weight); the boxes to
// take are typed per group and the save (yarn/processing/processing.h) numbers the slip inside its
// transaction and takes the oldest boxes of each line.
// Decisions of this screen:
// - "판매정보조회" opens a stored slip (never a stock adjustment "재고조정") in the finder, each
//   slip and style once; its lines are shown read-only and a save changes its header only, under
//   the date it was opened with. A header or line query that fails shows its error and leaves the
//   screen open.
// - Leaving the style box, or Enter in it, lists the stock again only when another style was chosen, so counts
//   typed for the style shown are not lost; F9 on the style always lists it.
// - A count set back to 0 recomputes its row's weight and the totals, and a slip without a count
//   is refused; a count above the group's stock or not a whole number is refused before the save.
// - The boxes typed (or taken all) are unsaved input: closing and the reset ask first.
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class ComboBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0230 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kYarnCode = 1, kWsSerl = 2, kIpgoCom = 5, kBrand = 7, kLot = 8, kCg = 9, kBl = 10, kBoxKg = 12, kStock = 13,
        kOut = 14, kKg = 15, kPassCom = 17, kCols = 17
    };

    KNTI0230();

    cText* TXTPAPER_NO;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* txtSALE_COM;
    cText* TXTSALE_COM_NAME;
    dDate* DATSTD_DATE;
    cText* txtSALE_MAN;
    cText* txtSALE_NAME;
    cFloat* txtSALE_AMT;
    cFloat* TXTSALE_VAT;
    cText* TXTBIGO;
    ComboBox* CBOSALE_CODE;
    ComboBox* CBOSALE_NAME;
    fpSpread* SS;
    cFloat* TXTBOX_SUM1;
    cFloat* TXTBOX_SUM;
    cFloat* TXTKG_SUM;
    btnButton* BTNOPEN;
    btnButton* BTNALL;
    // The page buttons beside the grid (first, page up, one up, one down, page down, last) and
    // their labels (the row count, the first row shown).
    static constexpr int kPage = 24;
    QWidget* picSS_BACK = nullptr;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Insert() override;
    void Data_Save() override;
    // The style's boxes in stock, by group.
    void sbStockQuery();
    // A count typed in a row: its weight and the totals follow.
    void SS_CountTyped(int row);
    void sbTotals();
    // "판매정보조회": a stored slip chosen in the finder, its header and lines shown.
    void BTNOPEN_Click();
    // "전체넘기기": every group's whole stock typed in, or every count back to 0.
    void BTNALL_Click();

private:
    void sbWireLookups();
    QString msMode;
    QString msGridPo;     // the style whose stock the grid lists
    QString msGridStyle;  // its number as the box showed it
    // Before another style lists its stock over counts typed: the unsaved-input question; staying
    // puts back the style the counts were typed against.
    bool fnLinesMayGo();
    QString msOpenedDate; // the stored date of the opened slip
};
