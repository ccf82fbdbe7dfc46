#pragma once
// KNTI0231 "원단 처리 등록": a fabric processing slip entered (header, lines per room, knitter,
// customer, style and lot) or reloaded by the search and corrected; saved through the one slip
// writer (fabric/processing/fabric_slip.h).
// Decisions of this screen:
// - A loaded slip locks its date, number, kind and partner (the save keeps them as stored); the
//   load selects the stored kind in both lists.
// - The search asks first over unsaved input; closed without a choice it changes nothing.
// - A row typed into reads "I", a loaded row changed "U": the letters are what tells the screen
//   that input is unsaved (closing and a reset ask). Nothing else reads them.
// - The save takes the entry date window (today, users free of it any date) and the month close.
#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/row_image.h"

class ComboBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0231 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kIptCode = 1, kIptName, kSubCom, kSubName, kComCode, kComName, kStyleNo, kWsName, kNameNo, kGubunName, kLot,
        kRolls, kKg, kPoNo, kWsSerl, kBad, kCols = kBad
    };

    KNTI0231();

    dDate* DATSALE_DATE;
    cText* TXTPAPER_NO;
    ComboBox* CBOSALE_NAME;
    ComboBox* CBOSALE_CODE;
    btnButton* BTNOPEN;
    cText* TXTSALE_COM_NAME;
    cText* TXTSALE_COM;
    cText* TXTSALE_NAME;
    cText* TXTSALE_MAN;
    cFloat* TXTSALE_AMT;
    fpSpread* SS;
    cFloat* TXTBOX_SUM;
    cFloat* TXTKG_SUM;

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Insert() override;
    void Data_Save() override;
    // "처리정보조회": a stored slip of the date (and number) chosen and loaded.
    void BTNOPEN_Click();
    // The lookups of a row, started from the name cells (2 room, 4 knitter, 6 customer, 7 style).
    void sbRow_Lookup(int col, int row);
    void sbRow_FindInspect(int row);
    void sbRow_FindKnitter(int row);
    void sbRow_FindCustomer(int row);
    void sbRow_FindStyle(int row);
    void sbSS_SumTotal();

private:
    void sbWireLookups();
    void sbSaleCode_Fill();
    void sbLock(bool loaded);
    // The slip into the screen; false when it has no header or no line shown, with the
    // database's refusal in `error`.
    bool fnLoad(const QString& date, const QString& paperNo, QString* error);
    void sbAddRow();
    QString msMode;
    int miLoadedRows = 0;
    QString msLoadedKind;
    data::KeptImage mImage;
    std::vector<GridLookupColumnDef> mStyleDic;
};
