#pragma once
// KNTI0720 "잔사 및 상계처리 등록": the residual yarn of a customer's month per style and yarn
// (FNQTY_JAEGO), ticked rows written off by the toolbar's Save, and the offset panel that moves
// kilograms from one style, worksheet and yarn of the customer to another (settlement/residual/
// residual_writes.h).
// Decisions of this screen:
// - A tick holds 0, 1 (ticked by the query) or -1 (ticked by a click); only -1 rows are written
//   off, so a row the query ticked is written again only after two clicks. Only a click on the
//   tick's own cell toggles it, so clicking into a note keeps the row's tick.
// - A save with no row ticked by a click but with notes typed is refused with a message: the notes
//   stay in the grid instead of being dropped by a save of nothing.
// - The grid's typed notes and clicked ticks are unsaved input (the grid keeps no row letters).
// - A failed save says why (a write-off of another date of the month names its style and yarn, a
//   closed month "정산 마감된 자료 입니다. " titled "에러") and leaves the grid as it was.
// - The month's write-offs of the customer are read before the list: a ticked row whose
//   write-offs another workstation changed, made or deleted since is refused, nothing written.
// - A residual list that cannot be formed shows why; the screen stays with its conditions.
#include <map>
#include <vector>

#include <QLabel>

#include "app/screen.h"
#include "data/row_image.h"

class CheckBox;
class ComboBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0720 : public Screen {
    Q_OBJECT
public:
    enum Col { kComCode = 1, kBuyer, kStyleNo, kYarnName, kStockKg, kNote, kTick, kYarnCode, kPoNo, kCols = kPoNo };

    KNTI0720();

    dDate* DATMONTH;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTCHARGE_MAN;
    cText* TXTCHARGE_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    CheckBox* CHKING;
    btnButton* btnButton1;
    fpSpread* SS;
    QLabel* lblTOT_KG;
    QLabel* lblSEL_CNT;
    QLabel* lblSEL_TOT;
    cText* TXTSTYLE_NO11;
    cText* TXTPO_NO11;
    ComboBox* CBOWS_NAME1;
    ComboBox* CBOWS_SERL[2];
    ComboBox* CBOSNAME1;
    ComboBox* CBOYARN_CODE1;
    cText* TXTSTYLE_NO21;
    cText* TXTPO_NO21;
    ComboBox* CBOWS_NAME2;
    ComboBox* CBOSNAME2;
    ComboBox* CBOYARN_CODE2;
    cFloat* TXTYARN_KG;
    btnButton* BTNPROC;

    // The row's tick: 0, 1 (the query's) or -1 (a click's).
    int Tick(int row) const;

    void Form_Load() override;
    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) fnDataQuery(QStringLiteral("V"));
    }
    void Data_Insert() override;
    void Data_Save() override;
    void sbForm_Default();
    QString fnDataQuery(const QString& letter);
    void fnDataSSQuery();
    void SS_Click(int col, int row);
    void sbClearTicks();
    void BTNPROC_Click();
    // The side's yarn name combo taking the focus: the side checked and its yarns listed again.
    void sbYarnComboEntered(int side);

private:
    void sbSS_ColumnInit();
    void sbSelectionTotals();
    void sbWsCombo_Fill(int side);
    void sbYarnCombo_Fill(int side);
    void sbWireLookups();
    bool sbContactLookup(bool finder);
    void sbSetTick(int row, int tick);
    std::vector<int> mTicks; // per grid row, 1-based (index 0 unused)
    QString mWriteOffsOf; // "month|customer" of the list mWriteOffsRead was read with
    // The month ("YYYY/MM") and customer the grid's rows were listed for; empty with no rows.
    QString mListedMonth, mListedCustomer;
    std::map<QString, data::KeptImage> mWriteOffsRead;
};
