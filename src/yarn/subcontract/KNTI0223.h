#pragma once
// 외주 원사 반입 등록: the shipped lines with boxes still at the subcontractor and the re-receipts
// already recorded (procedure KNTI0223); the user picks one, types the blocks, box counts and box
// weights the yarn comes back with, and saves with the screen's own button
// (yarn::fnRereceiptSave). A re-receipt row picked again loads its header and lines for a
// correction on its day.
//
// Its own decisions:
// - The lines shown, and saved, are always those of the active row of the list: a move by key or
//   by click loads them (the save reads the row they were loaded for, never another).
// - The customer and style are chosen by name (finder or lookup; the query reads the style text);
//   the warehouse is typed as a code; a block is found by its name when the name
//   matches exactly one block of a warehouse in use.
// - The block lines and the header typed are unsaved input: closing, the reset and another row
//   ask first.
#include <optional>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class CheckBox;
class cFloat;
class ComboBox;
class CommandButton;
class cText;
class dDate;
class fpSpread;
class sSpread;

class KNTI0223 : public Screen {
    Q_OBJECT
public:
    KNTI0223();

    dDate* cFromDate;
    dDate* cToDate;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE; // hidden: the code of the name chosen
    cText* TXTSTYLE_NO;
    fpSpread* SS;
    dDate* NOWDATE;
    cText* TXTGOT_NAME;
    cText* TXTTRUCK_MAN;
    cFloat* TXTTRUCK_FEE;
    cText* TXTNOTE;
    cText* TXTSUB_PROD_NO;
    cText* TXTFEE_GUBUN;
    CheckBox* chkFEE;
    sSpread* SS2; // its own add and delete buttons; a line marked "D" is neither counted nor saved
    CommandButton* BTNADDLINE1;
    CommandButton* BTNRWSAVE;
    CheckBox* CHKMWEIGHT; // "다중량": always off and disabled
    cFloat* TXTBOX;       // the lines' boxes
    cFloat* TXTKG;        // the lines' kilograms

    // The entry area starts empty: a query that lists nothing shows no re-receipt of the list before.
    // Block lines typed and not saved are saved or let go first.
    void Data_Query() override
    {
        if (!fnConfirmUnsaved()) return;
        sbClearEntry();
        fnDataQuery(QStringLiteral("V"));
    }
    void Data_Insert() override;
    void fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    void sbForm_Default();
    // Loads the entry area for row `row` of the list (the row becomes the one the save reads).
    void sbRowShown(int row);
    int ShownRow() const { return shownRow_; }
    void BTNADDLINE1_Click();
    void BTNRWSAVE_Click();
    // The block typed into a line's "BLOCK" cell, found among the blocks of the warehouses in use
    // whose name holds the text: one such block fills the line; with `finder`, otherwise the
    // finder opens on them, less the blocks other lines name.
    void sbBlockLookup(int row, bool finder = false);
    // Enter in the lines: the block's look-up in "BLOCK", a new line after the last "합계(KG)".
    bool SS2_Enter();

    void Form_Load() override;

private:
    void sbClearEntry();
    // The boxes and kilograms of the lines not marked deleted.
    void sbLineTotals();
    void sbLineTyped(int row);
    std::optional<double> fnLineNumber(int col, int row) const;
    db::DbSession* mDb = nullptr;
    int shownRow_ = 0;
    std::vector<GridLookupColumnDef> blockDic_;
};
