#pragma once
// KNTI0201 "조직.사종별 목표량 관리 등록": the production targets (MK_TEXTILE_INFO) per fabric
// class, yarn kind and machine set-up at an operating rate. A fabric group and structure chosen
// at the top list their standards; a standard clicked in the list loads into the form below,
// where the targets are computed from the set-up and the rate and saved.
//
// A standard is loaded by its exact stored keys (the list rounds the RPM to one decimal and the
// yarn kind recomposes with "*"): when it is no longer stored, the form says so and stays a new
// standard instead of pretending to hold it. After a delete the form is in "추가": the standard is
// gone, so a Save adds it again.
#include <array>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class btnButton;
class cFloat;
class cText;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0201 : public Screen {
    Q_OBJECT
public:
    KNTI0201();

    xPanel* xPanel1; // the choice of fabric group and structure
    ComboBox* cboTG_Gubun; // codes, in step with the names
    ComboBox* cboTG_Gubun1;
    ComboBox* cboTF_GUBUN;
    ComboBox* cboTF_GUBUN1;
    btnButton* btnInsert;
    xPanel* xPanel2; // the list
    sSpread* SS;
    xPanel* xPanel3; // one standard
    cText* txtTFS_Code;
    cText* txtTFS_Name;
    std::array<cText*, 4> txtYARN{}; // txtYARN1 .. txtYARN4
    cText* TXTYARN;
    cFloat* txtCHIM_CNT;
    cFloat* txtRPM;
    cFloat* txtCNT;
    cFloat* txtROLL_KG;
    ComboBox* cboCHG_RATE;
    cFloat* txtTOT_ORDER_KG;
    cFloat* txtDAY_ORDER_KG;
    cFloat* txtNIGHT_ORDER_KG;
    cText* txtNOTE;

    void Form_Load() override;

    void Data_Query() override;
    void Data_Insert() override;
    void Data_SSInsert();
    void Data_Save() override;
    void Data_del() override;

    void fnDataSSQuery();
    // With "V" the standard whose nine keys the form holds; true once the query has run, also when
    // it found no standard (the mode then says so), false when it could not be read.
    bool fnDataQuery(const QString& stype);

    void cboTG_Gubun1_Click();
    void cboTF_GUBUN1_Click();
    void txtTFS_Code_LostFocus();
    void sbYarnGubun_Compose();
    void sbOrderKg_Calc();
    // "수정": the loaded standard as the start of a new one.
    void btnInsert_Click();
    // Row 0 sorts the list by the column; any other row loads its standard.
    void SS_Click(int Col, int Row);

    const QString& ModeText() const { return msMode; }

    // Only what was typed into the form of a standard: the fabric group and structure chosen
    // above the list pick the standards listed and are nothing to save.
    bool fnHasUnsavedInput() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbForm_FieldInit();
    void sbSS_ColumnInit();
    bool sbCombo_Init();
    void sbCombo_FillFormation();
    void sbFindSubStructure();
    // Empties the standard's part of the form; the fabric group stays.
    void sbClearDetail();
    void sbLoadRow(int row);
    // Makes the list's row of the standard the form holds the active one, loading nothing.
    void sbShowFormRow();
    QString fnSubStructureCondition(const QString& between) const;

    std::vector<FieldControlInfo> mFields; // all sixteen, for the saves
    std::vector<FieldControlInfo> mDetail; // without the fabric group, for clears and loads
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    QString msMode;
    int miSort = 0;
    bool mbGroupRestoring = false; // the fabric group list put back after the question's stay
    int miLoadedRow = 0; // the list row whose standard the form was loaded from; 0 for none
};
