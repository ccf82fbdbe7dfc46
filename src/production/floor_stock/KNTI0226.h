#pragma once
// KNTI0226 "현장 실물재고 등록": the yarn counted on the floor of a production department or at a
// subcontractor on a date (floor_stock/floor_stock.h). The conditions pick the date and place, a
// customer and a lot; the query KNTI0226_DAY_1 lists the items, the user types the full boxes and
// the remnant yarn, and the save writes the marked rows. "원단" lists the place's unshipped rolls,
// which are never saved.
// Decisions of this screen: a count date that is not a real date is refused like a missing one;
// the save refuses a count that is not a number or negative, and an item another workstation
// counted since the query.
#include <array>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class OptionButton;
class cFloat;
class cText;
class dDate;
class lTitle;
class sSpread;

class KNTI0226 : public Screen {
    Q_OBJECT
public:
    KNTI0226();

    dDate* DATNOWDATE;
    OptionButton* OPTHAE;
    OptionButton* OPTSUB;
    lTitle* lTitle20;
    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    cText* TXTSUB_CODE;
    cText* TXTSUB_NAME;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTLOT_NO;
    std::array<OptionButton*, 2> optYARN_FABRIC{};
    std::array<OptionButton*, 2> optSMP_GUBUN{};
    sSpread* SS;
    sSpread* SS1;
    cFloat* TXTJ_BOX;
    cFloat* TXTJ_KG;
    cFloat* TXTY_BOX;
    cFloat* TXTY_KG;
    // "추가" or "조회".
    QString Mode;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;

    bool fnCheckQueryInput();
    void fnDataSSQuery();
    void sbConditions_Enable(bool enabled);
    void Option_Click(QObject* button);
    void SS_KeyUp(int& keyCode, int shift);
    void SS1_KeyUp(int& keyCode, int shift);
    void SS1_KeyDown(int& keyCode, int shift);
    void SS_Click(int col, int row);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbPartnerLookup(bool subcontractor, bool finderOnly);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    db::DbSession* mDb = nullptr;
    std::vector<GridColumnInfo> columns_;
    std::vector<GridColumnInfo> fabricColumns_; // none: the fabric grid takes the result as it comes
    int sortToggle_ = 0;
};
