#pragma once
// KNTI0002 "생산과.호기 등록": production departments (MK_FACTORY) in an editable grid with their
// own save button, and knitting machines (MK_MACHINE): the machines of the department clicked
// are listed below a form that shows, inserts, updates and deletes one machine.
//
// The form saves what it shows: a machine read from the list (its code box then locked) is
// updated, anything typed into the open form is inserted, whatever mode the department list left.
// A new machine's code is renumbered by fnNextMachineCode (machine_code.h) inside the save's
// transaction; a machine just saved stays in the form as read, so saving it again updates it.
#include "masters/plant/code_detail_frame.h"

class CheckBox;
class cFloat;
class dDate;

class KNTI0002 : public CodeDetailFrame {
    Q_OBJECT
public:
    KNTI0002();

    // The machine form, in xPanel3.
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

    // Saves the machine form.
    void Data_Save() override;

    bool FNDATASSQUERY1();
    bool fnDataQuery1(const QString& kind) override;
    // Reads the machine with this code into the form (its code box then locked).
    bool fnShowMachine(const QString& code);

    void SS_Click(int Col, int Row) override;
    void SS_ButtonClicked(int Col, int Row);
    // The code check: a stored code typed into the box is replaced by the next free one.
    void txtMach_Code_LostFocus();
    void txtFt_Code_LostFocus();
    void txtEmp_Code_LostFocus();
    void txtEmp_Name_Enter();
    void TXTTG_NAME_Enter();

private:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbSS_OpenColumns() override;
    void sbSetDefaults() override;
    void sbLookups_Init();
    // The codes of the lookup boxes checked against their tables at save time; false (with the
    // reason shown) when one is not stored or could not be looked up.
    bool fnLookupsStored();
    // Chooses the department's row in the grid and lists its machines.
    void sbShowDepartment(const QString& department);
    void sbDeleted() override;
    // Replaces a stored code in the code box with the next free one, telling the user; false
    // when no code is left.
    bool fnRenumber();
};
