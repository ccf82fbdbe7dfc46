#pragma once
// KNTQ0212 "원사 창고 재고 조회": the yarn boxes in stock block by block. The left grid lists the
// blocks with their boxes and kilograms and a total row; a click on a block lists its boxes in the
// right grid with a subtotal row per style, and the kind line under it splits the block into R/W,
// melange and yarn-dyed (yarn/stock/stock_queries.h). Six conditions apply to all three statements.
//
// Decisions of this screen:
// - A box whose style row is missing is listed and counted, with an empty style.
// - Blocks holding no box under the conditions are listed with 0 and 0.
// - After a query the first block is the active one; the kind line shows 0 and 0.00 for an empty block.
// - The rows are counted without a limit; the customer it opens with and the sales teams' code
//   prefix are settings (yarn/stock/stock_settings.h).
#include <array>

#include "app/screen.h"
#include "yarn/stock/stock_queries.h"

class ComboBox;
class cText;
class fpSpread;
class QLabel;

class KNTQ0212 : public Screen {
    Q_OBJECT
public:
    KNTQ0212();

    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    fpSpread* SS;
    fpSpread* SS1;
    // R/W boxes and kilograms, melange, yarn-dyed.
    QLabel* CRW_BOX;
    QLabel* CRW_KG;
    QLabel* CJAN_BOX;
    QLabel* CJAN_KG;
    QLabel* CSUN_BOX;
    QLabel* CSUN_KG;

    void Form_Load() override;
    // The shown columns are scaled to the grid's width.
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void fnDataSSQuery();
    void FNDATASSQUERY1();
    void sbForm_Default();
    yarn::BlockConditions fnConditions() const;

private:
    void sbClearGrid(fpSpread* grid);
};
