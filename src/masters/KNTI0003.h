#pragma once
// KNTI0003 "창고.블럭코드 등록": the yarn store's warehouses (MK_CHANGGO) in an editable grid with
// their own save button, and the storage blocks (MK_BLOCK) of the warehouse clicked: a list and a
// form that shows, inserts, updates and deletes one block.
//
// The form saves what it shows: a block read from the list (its key boxes then locked) is
// updated, a block typed into the open form is inserted. A block that still holds boxes in the
// stock (MK_BLOCKSTATUS) is not deleted.
#include <vector>

#include "app/screen.h"
#include "data/descriptors.h"

class btnButton;
class cFloat;
class cText;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0003 : public Screen {
    Q_OBJECT
public:
    KNTI0003();

    xPanel* xPanel2; // warehouses
    btnButton* btnSAVE;
    sSpread* SS;
    xPanel* xPanel3; // the block form
    cText* txtCG_Code;
    cText* txtCG_Name;
    cText* txtBL_Code;
    cText* txtBL_Name;
    cFloat* txtMAX_LIMIT;
    cText* txtNote;
    xPanel* xPanel1; // blocks of the warehouse
    sSpread* SS1;

    void Form_Load() override;
    void Form_Activate() override;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    // Saves the block form.
    void Data_Save() override;
    // Saves the warehouse grid (the button "창고 코드 저장").
    void Data_Save1();
    // Deletes the block the form shows, unless boxes are stored in it.
    void Data_del() override;

    int fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    bool FNDATASSQUERY1();
    bool fnDataQuery1(const QString& kind);

    // Column 5 toggles the row's use flag; any other column chooses the warehouse.
    void SS_Click(int Col, int Row);
    void SS1_Click(int Col, int Row);
    void txtCG_Code_LostFocus();
    // The block code check: a code already stored in the warehouse is refused as it is typed.
    void txtBL_Code_LostFocus();

    const QString& ModeText() const { return msMode; }

protected:
    bool fnForm_CheckAuth() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbForm_FieldInit();
    void sbSS_ColumnInit();
    // The warehouse of the grid's active row: the form emptied, its blocks listed, the first
    // of them shown.
    void sbChooseWarehouse();
    void sbFindWarehouse();
    // "조회" when the form shows a block read from the list, else "추가".
    QString fnFormMode() const;

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;  // SS
    std::vector<GridColumnInfo> mColumns1; // SS1
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    QString msMode;
};
