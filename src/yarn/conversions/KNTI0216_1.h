#pragma once
// 창고 구르마 이동 수정.취소등록: the cart moves of one date whose boxes are still in stock, narrowed by
// customer and style, on the grid tools' navigator; the toolbar save cancels the ticked moves
// (yarn::fnCartMoveCancel), each by the date it was listed with, and lists again.
// The yarn-name finder offers the styles and yarns moved that day; its choice sets the style (and
// so narrows the list by the style), the yarn name itself narrows nothing. The moves ticked are
// unsaved input: closing and the reset ask first.
#include "app/screen.h"
#include "gridtools/navigator/nav_info.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class btnButton;
class cText;
class dDate;
class xPanel;

class KNTI0216_1 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 18, kChangeDate = 1, kBarcode = 2, kAfterBlock = 14, kKg = 17, kTick = 18;

    KNTI0216_1();
    ~KNTI0216_1() override;

    dDate* TXTCHANGE_DATE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTYARN_NAME;
    cText* TXTYARN_CODE; // kept for the form's fields; nothing writes it
    btnButton* BTNSELECT_ALL;
    QWidget* fmeTOP_BACK;       // the condition boxes, at the left or centred
    CondPanelToggles* toggles; // fold the conditions away, or place them
    GridNavInfo SSNav;

    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    bool fnDataSSQuery();
    void SS_Click(int col, int row);
    void SS_BlockSelected(int firstRow, int lastRow);
    void BTNSELECT_ALL_Click();
    void sbSS_SumSelected();
    void sbYarnName_Find();

    void Form_Load() override;
    void sbSS_MOVE_AUTO() override;

private:
    void sbColumnInit(const QString& options);
    void sbPlace();
    xPanel* gridPanel_;
    GridNavHooks hooks_;
    db::DbSession* mDb = nullptr;
    bool queried_ = false;
};
