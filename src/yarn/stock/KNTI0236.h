#pragma once
// KNTI0236 "원사 실물재고 등록": the yarn counted in the warehouses on a standard date. The grid
// lists the book stock of the date per stock key beside the counts already stored (procedure
// KNTI0236_DAY_2); the user corrects boxes, kilograms, brand, warehouse and block, adds rows, and
// the save writes the differences into MK_REAL_YARN (yarn/stock/stocktaking.h). A count never touches
// the stock: a difference is corrected by a processing slip "재고조정".
//
// Decisions of this screen:
// - Boxes or kilograms that are no number or negative stop the save with their row number, as the
//   other refusals do; a stored-row lookup that cannot run stops it with the save's error message.
// - The grid counts its rows without a limit.
// - The counts typed are unsaved input: closing and the reset ask first.
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class CheckBox;
class ComboBox;
class cText;
class dDate;
class fpSpread;
class OptionButton;
class QLabel;

class KNTI0236 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kComCode = 1, kComName, kStyle, kWsSerl, kFabric, kYarnCode, kYarnName, kMakeCom, kMakeName, kLot, kBrand, kCgCode,
        kCgName, kBlCode, kBlName, kBox, kKg, kCg1, kBl1, kBox1, kKg1, kChk, kUnused, kBrand1, kPoNo, kCols = kPoNo
    };

    KNTI0236();

    dDate* DATNOWDATE;
    ComboBox* cboCG_NAME;
    ComboBox* cboCG_CODE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    CheckBox* Check1;
    ComboBox* CBOYARN_GROUP_NAME;
    ComboBox* CBOTHICK;
    cText* TXTLOT_NO;
    cText* TXTBRAND;
    OptionButton* optMain;
    OptionButton* optSample;
    fpSpread* SS;
    cText* TXTY_BOX;
    cText* TXTY_KG;
    // The navigator strip along the grid's right edge, a page of 28 rows.
    static constexpr int kPage = 28;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    void sbNavRefresh();

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataSSQuery();
    // The EXEC statement of the conditions.
    QString fnProcedureText() const;
    bool fnCheckStdDate();
    // The grid's keys (Delete, Enter, Insert) on the active cell; true when the key was used.
    bool SS_Key(int key);
    void sbSS_RowInsert(int row);
    void sbSS_ColTotal(int col);
    void sbWarehouseLookup(int row);
    void sbBlockLookup(int row);
    void sbHeaderSort(int col);

private:
    bool mKindBack = false; // the kind chosen before is being chosen again: no question, no reset
    void sbSS_ColumnInit();
    void sbYarnGroup_Fill();
    void sbThick_Fill();
    QString yarnFilterFrom() const;
    bool hasLoadedRows() const;
    QString msMode;
    bool descending_ = false;
};
