#pragma once
// KNTI0003 "창고.블럭코드 등록": the yarn store's warehouses (MK_CHANGGO) in an editable grid with
// their own save button, and the storage blocks (MK_BLOCK) of the warehouse clicked: a list and a
// form that shows, inserts, updates and deletes one block.
//
// The form saves what it shows: a block read from the list (its key boxes then locked) is
// updated, a block typed into the open form is inserted. A warehouse or block that other rows
// still name (blocks, boxes in the stock) is not deleted: masters/references.h.
#include "masters/plant/code_detail_frame.h"

class cFloat;

class KNTI0003 : public CodeDetailFrame {
    Q_OBJECT
public:
    KNTI0003();

    // The block form, in xPanel3.
    cText* txtCG_Code;
    cText* txtCG_Name;
    cText* txtBL_Code;
    cText* txtBL_Name;
    cFloat* txtMAX_LIMIT;
    cText* txtNote;

    // Saves the block form.
    void Data_Save() override;

    bool FNDATASSQUERY1();
    bool fnDataQuery1(const QString& kind) override;

    // Column 5 toggles the row's use flag; any other column chooses the warehouse.
    void SS_Click(int Col, int Row) override;
    void txtCG_Code_LostFocus();
    // The block code check: a code already stored in the warehouse is refused as it is typed.
    void txtBL_Code_LostFocus();

private:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    // The use box changes by the screen's toggle only.
    void sbSS_Queried() override;
    void sbDeleted() override;
    // The block's warehouse chosen in the grid, its blocks listed and the block shown.
    void sbShowBlock(const QString& warehouse, const QString& block);
    // The warehouse of the grid's active row: the form emptied, its blocks listed, the first
    // of them shown.
    void sbChooseWarehouse();
    void sbFindWarehouse();

    QString mListedWarehouse; // the warehouse whose blocks the list shows
};
