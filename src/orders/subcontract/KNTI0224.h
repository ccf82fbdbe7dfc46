#pragma once
// 본작업지시서 외주 편직등록: the subcontract knitting sheet of one worksheet of a style for one
// knitter (MK_SUBCON_SHEET: status, machines, price, plan, dates, requests) with the knitter's
// loss rate per yarn of the combinations allocated to it (MK_YARN_SUB). A saved rate also becomes
// the worksheet yarn's default subcontract loss (MK_YARN.LOSS_SUBCON) while that is empty or 0.
// Sheets of a customer and knitter are stepped through in the text order of style number joined
// with worksheet name.
//
// Its own decisions: a "V" query that finds no sheet empties the yarn grid and makes the boxes a
// new sheet, so a save never writes the yarns of the sheet shown before under the new key; the list of a style's worksheets keeps
// to the chosen style's customer and PO number; the style lookup offers the open styles of the
// customer that have an allocation to the knitter in a round whose status is "N" (worksheet
// notified); an empty loss cell saves 0.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/row_image.h"

class ComboBox;
class RichTextBox;
class cFloat;
class cText;
class dDate;
class sSpread;

class KNTI0224 : public Screen {
    Q_OBJECT
public:
    KNTI0224();

    cText *TXTPO_NO, *TxtSub_Com, *TxtSub_Name, *TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO1, *TXTSTYLE_NO,
        *TXTWS_SERL, *TXTWS_NAME;
    ComboBox *CBOSTATUS, *CBOSTATUS_NAME, *CBOWASHING, *CBOWASHING1;
    dDate *DATOVER_DATE, *DATStart_Date, *DATDeli_Date;
    cFloat *TXTWIDTH, *TXTWIDTH_ETC, *TXTYD_WEIGHT, *TXTM2_WEIGHT, *TXTMACH_COND, *TXTMACH_CNT, *TXTUNIT_PRICE,
        *FLTDAY_PLAN;
    RichTextBox* TXTETC;
    sSpread* SS;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Find() override;
    void Data_Top() override;
    void Data_Previous() override;
    void Data_Next() override;
    void Data_Bottom() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    // The sheet of the boxes ("V"), or the first, last, next or previous one of the customer and
    // knitter ("F", "L", "N", "P"); false when a required box is empty.
    bool fnDataQuery(const QString& kind);
    // The same for the clerk's query and steps: over input typed and not saved (the boxes naming
    // the sheet aside, they say where to go) the unsaved-input question first.
    void sbQueryAsked(const QString& kind);
    // Whether the four boxes naming a sheet are given; the first one empty is told.
    bool fnSheetKeysGiven();
    // False when a read failed (told in the error box) and the grid was left as it was.
    bool fnDataSSQuery();
    // The statement of fnDataQuery for a kind.
    QString fnSheetQueryText(const QString& kind) const;

    void TXTSTYLE_NO_KeyDown(int keyCode);
    void TXTSTYLE_NO_FindRequest();
    void sbStyleFinder();
    void sbStyle_LoadWorksheet();
    void sbSubNameLookup(bool enter);
    void sbCustNameLookup(bool enter);

private:
    // The boxes that name the sheet to read: what is typed there is where to go, no input to keep.
    std::vector<QWidget*> fnSheetKeyBoxes() const;
    void sbForm_FieldInit();
    void sbForm_DicInit();
    void sbSS_ColumnInit();
    void sbCombo_Init();
    // The style condition of the style lookup (customer, knitter, open styles, notified rounds).
    QString fnStyleCondition() const;
    bool fnSaveYarns();
    // The stored loss rates the grid shows for the sheet's key as the boxes hold it now.
    std::vector<data::ImageQuery> fnYarnsImageQueries() const;
    // Inside the save's or delete's transaction: true, rolled back and told, when the sheet's loss
    // rates are no longer as the grid read them (another workstation saved them since).
    bool fnYarnsChangedElsewhere();
    bool fnStyleOfTheCustomer();

    // The loss rates as the grid read them, and the queries (with the sheet's key) they were read by.
    data::KeptImage mYarnsRead;
    std::vector<data::ImageQuery> mYarnsReadBy;

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    std::vector<LookupColumnDef> mFindDefs;
    std::vector<LookupColumnDef> mSheetDefs;
    db::DbSession* mDb = nullptr;
};
