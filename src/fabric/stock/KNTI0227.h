#pragma once
// 원단 재고 등록: the fabric counted on a date, one row of MK_REAL_FAB per customer, style,
// worksheet, combination, lot, room, knitter, maker and brand with its rolls and kilograms. The
// boxes hold one row, saved by itself (inserted when its ten keys are new, else updated); the grid
// below lists the rows of the date (narrowed by customer, style and room) with their totals and is
// never saved; a click on a row loads it into the boxes.
//
// Its own decisions: whether the row exists is looked up inside the save's transaction, every
// value bound; a click on the empty row a query without result leaves loads nothing; the reset
// asks first when typed input would be dropped.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class cFloat;
class cText;
class dDate;
class sSpread;
class xPanel;

class KNTI0227 : public Screen {
    Q_OBJECT
public:
    KNTI0227();

    xPanel *xPanel3, *xPanel1;
    dDate* DATNOWDATE;
    cText *TxtCust_CODE, *txtCust_NAME, *TXTPO_NO, *TXTSTYLE_NO, *TXTWS_SERL, *TXTWS_NAME, *TXTNAME_NO, *TXTNAME_NAME, *TXTLOT_NO,
        *TxtSub_Com, *TxtSub_Name, *txtMAKE_COM, *txtMAKE_NAME, *txtBRAND;
    ComboBox *cboIPT, *cboIPT1;
    cFloat *TXTIPGO_ROLLS, *TXTIPGO_KG, *TXTROLL_SUM, *TXTKG_SUM;
    sSpread* SS;

    QString mMode;     // "추가" or "조회"
    int mSortOrder = 0; // toggled by every heading click: 1 sorts descending, 0 ascending

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    // The grid query.
    bool fnDataSSQuery();
    // The record load of the grid's active row.
    bool fnDataQuery(const QString& kind);
    bool Chk();
    void SS_Click(int col, int row);

    void sbForm_DicInit();
    void sbForm_Default() {}

    // Lookups.
    void sbCust_Find();
    // Each true when a name found nowhere took the focus back to its emptied box.
    bool sbCust_Enter();
    void sbStyle_Find();
    bool sbStyle_Enter();
    void sbSub_Find();
    bool sbSub_Enter();
    void sbMaker_Find();
    bool sbMaker_Enter();
    void sbBrand_Find(const QString& text);
    void sbBrand_Enter();
    void sbPattern_Find();

    std::vector<LookupColumnDef> mDicPattern;

private:
    void sbForm_ComboInit();
    void sbForm_FieldInit();
    void sbSS_ColumnInit();
    void sbReset();

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDbMain = nullptr;
    db::DbSession* mDbAux = nullptr;
};
