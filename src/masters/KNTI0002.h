#pragma once
// KNTI0002 "생산과.호기 등록": production departments (MK_FACTORY) in an editable grid with their
// own save button, and knitting machines (MK_MACHINE): the machines of the department clicked
// are listed below a form that shows, inserts, updates and deletes one machine.
//
// The form saves what it shows: a machine read from the list (its code box then locked) is
// updated, anything typed into the open form is inserted, whatever mode the department list left.
#include <vector>

#include "app/screen.h"
#include "data/descriptors.h"

class CheckBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0002 : public Screen {
    Q_OBJECT
public:
    KNTI0002();

    xPanel* xPanel2; // departments
    btnButton* btnSAVE;
    sSpread* SS;
    xPanel* xPanel3; // the machine form
    cText* txtMach_Code;
    cText* txtMach_Name;
    cText* txtFt_Code;
    cText* txtFt_Name;
    cFloat* txtMach_Feeder;
    cFloat* txtBas_Feeder;
    cFloat* txtAdj_Feeder;
    cText* txtManufacture;
    cText* txtSerial_No;
    dDate* txtBuy_Date;
    cText* txtEmp_Name;
    cText* txtEmp_Code;
    CheckBox* ChkUse_Yn;
    cText* txtUse_Yn;
    cFloat* txtChim_Su;
    cFloat* TXTINCH;
    cText* TXTTG_NAME;
    cText* txtTG_Code;
    cText* txtNote;
    xPanel* xPanel1; // machines of the department
    sSpread* SS1;

    void Form_Load() override;
    void Form_Activate() override;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    // Saves the machine form.
    void Data_Save() override;
    // Saves the department grid (also the button "생산과 코드 저장").
    void Data_Save1();
    // Deletes the machine the form shows.
    void Data_del() override;

    void fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    bool FNDATASSQUERY1();
    bool fnDataQuery1(const QString& kind);

    void SS_Click(int Col, int Row);
    void SS_ButtonClicked(int Col, int Row);
    void SS1_Click(int Col, int Row);
    // The code check: a stored code typed into the box is replaced by the next free one.
    void txtMach_Code_LostFocus();
    void txtFt_Code_LostFocus();
    void txtEmp_Code_LostFocus();
    void txtEmp_Name_Enter();
    void TXTTG_NAME_Enter();

    // "추가" or "조회" as the lists and Insert leave it.
    const QString& ModeText() const { return msMode; }

protected:
    bool fnForm_CheckAuth() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbForm_FieldInit();
    void sbSS_ColumnInit();
    void sbLookups_Init();
    // "조회" when the form shows a machine read from the list, else "추가".
    QString fnFormMode() const;
    // Replaces a stored code in the code box with the next free one, telling the user; false
    // when no code is left.
    bool fnRenumber();

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;  // SS
    std::vector<GridColumnInfo> mColumns1; // SS1
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    QString msMode;
};
