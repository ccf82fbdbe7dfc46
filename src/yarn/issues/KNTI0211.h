#pragma once
// 원사 투입 등록: the yarn handed to a knitting machine for one of the day's machine orders. The
// clerk chooses a department and a date, clicks a day order, reads its need and progress
// (yarn::fnIssueComboSql, fnIssueYarnSql), clicks a stock group, ticks its boxes and saves with
// "투 입 지 시" (yarn::fnIssueSave), which writes the issue and takes the boxes out of stock.
//
// Its own decisions:
// - The ticks count into the stock group the box grid shows, and the shown group follows the
//   stock summary's active row however it moved (mouse, arrows, Page Up/Down).
// - The receiver finder offers the floor team of the chosen department (fnIssueReceiverFilter);
//   Enter on a typed receiver name searches every floor team.
// - The boxes ticked are unsaved input: closing and the reset ask first.
#include <functional>

#include <QHash>

#include "app/screen.h"
#include "yarn/issues/issue_save.h"

class CheckBox;
class ComboBox;
class CommandButton;
class cText;
class dDate;
class fpSpread;

class KNTI0211 : public Screen {
    Q_OBJECT
public:
    KNTI0211();

    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    dDate* DATOUT_DATE;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TxtLot_No;
    fpSpread* SS;
    cText* TXTCARRY_ID;
    cText* TXTCARRY_NAME;
    cText* TXTGOT_ID;
    cText* TXTGOT_NAME;
    CheckBox* chkGOT_NAME;
    cText* TXTNOTE;
    CommandButton* BTNSAVE;
    fpSpread* SS1;
    fpSpread* SS2;
    cText* TXTPAPER_NO1;
    cText* TXTPAPER_NO2;
    cText* TXTPAPER_NO3;
    cText* TXTPAPER_NO;
    cText* TXTSERL;
    fpSpread* SS3;
    fpSpread* SS4;
    CommandButton* BTNSHOWALL;
    // "추가" after a reset, a day-order query that found nothing and a day-order click (which
    // follows a query that found orders); "조회" between the two. Nothing the screen offers acts on
    // it.
    QString msMode;

    void Form_Load() override;
    void Data_Insert() override;
    // The department's day orders of the date; the first of them is loaded into the lower grids
    // (none found: they are emptied).
    void fnDataSSQuery();
    // Loads the need, progress, stock and boxes of the day order in `row` of SS.
    void sbOrderClick(int row);
    // Shows the boxes of the stock group in `row` of SS3, unticked.
    void sbShowGroup(int row);
    // Toggles the tick of box `row` of SS4 and recounts the shown group.
    void sbTick(int row);
    void sbTickBlock(int row, int row2);
    void sbSave();

private:
    yarn::IssueOrder order() const;
    bool sameGroup(int stockRow, int boxRow, bool showing) const;
    void sbRecount();
    bool fnAnyBoxTicked() const;
    void sbNoteTicks();
    void sbIssueClear();
    void sbLowerGridsClear();
    // The statement's rows into the grid; `decimals` formats the number columns it names.
    void sbFill(fpSpread* grid, const QString& sql, const QHash<int, int>& decimals);
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb2 = nullptr;
    int mOrderRow = 0;   // the day order the lower grids show
    int mShownRow = 0;   // the stock group the box grid shows
    int mLastClicked = 0;
};
