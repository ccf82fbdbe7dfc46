#pragma once
// KNTI0014 "BOX 처리 수정.취소 등록": the box sales of a period (of one sale-to company when one is
// chosen) in a grid, where a weight is corrected ("U") or a sale ticked for deletion ("D").
// Decisions of this screen:
// - The weight keeps its two decimals; the amount is weight times unit price rounded once to whole
//   VND; a row whose weight, amount or VAT differs from the stored one is written.
// - Only a click in the cancel column toggles the cancel mark.
// - The paper-number boxes (looked up among the sales of the period) and the sale-kind lists are
//   offered as the screen always offered them; they do not narrow the query.
#include <QLabel>

#include "app/screen.h"
#include "gridtools/row_marks.h"

class ComboBox;
class cText;
class dDate;
class fpSpread;
class btnButton;
class xPanel;

class KNTI0014 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kDate = 1, kPaper = 2, kSaleCom = 4, kKg = 8, kPrice = 9, kAmount = 10, kVat = 11, kCancel = 13, kOldKg = 14, kOldAmount = 15,
        kOldVat = 16, kCols = 16
    };

    KNTI0014();

    dDate* cFromDate;
    dDate* cToDate;
    cText* TXTSALE_COM;
    cText* txtSALE_NAME;
    cText* TXTPAPER_NO;
    cText* txtPAPER_NO1;
    ComboBox* CBOSALE_CODE;
    ComboBox* CBOSALE_NAME;
    fpSpread* SS;
    btnButton* btnButton1;
    QLabel* lblBOX_KG;
    QLabel* lblSALE_AMT;
    QLabel* LBLSALE_VAT;
    QLabel* lblSEL_KG;
    QLabel* lblSEL_AMT;
    QLabel* lblSEL_VAT;

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataSSQuery();
    void SS_Click(int col, int row);
    // A weight typed in a row: its amount, mark and the totals follow.
    void SS_WeightTyped(int row);
    void sbDeselect();
    void sbTotals();

private:
    void sbRowMark(int row);
    xPanel* xPanel4; // "조회중입니다." while a query runs
    static const RowMarkColumns& fnMarks();
    QString msMode;
};
