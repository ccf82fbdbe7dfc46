#pragma once
// KNTI0237 "원사 처리 수정.취소 등록": the processing slip lines of a period (procedure KNTI0237)
// in a grid, where a line's box count is typed ("U") or the line ticked for cancellation ("D");
// the save applies the marks through the one box identity of the lines (yarn/processing/processing.h).
// Decisions of this screen:
// - Only a click in the cancel column toggles the cancel mark; a click in the count column only
//   puts the cursor there.
// - A typed count that is not a whole number of 0 or more is refused before the transaction.
// - The nine condition lookups take their sources from the pure builders; without a grade the
//   yarn-kind and count lookups list every kind and count.
#include <QLabel>

#include "app/screen.h"
#include "gridtools/row_marks.h"
#include "yarn/processing/processing_lookups.h"

class CheckBox;
class ComboBox;
class cText;
class dDate;
class fpSpread;
class btnButton;
class xPanel;

class KNTI0237 : public Screen {
    Q_OBJECT
public:
    // Grid columns the screen reads (the procedure's result columns in order).
    enum Col {
        kDate = 1, kComCode = 2, kWsSerl = 5, kYarnCode = 7, kLot = 14, kCg = 15, kBl = 16, kBoxKg = 20, kCount = 21,
        kKg = 22, kPaper = 23, kCancel = 24, kOldCount = 25, kPoNo = 26, kCols = 26
    };

    KNTI0237();

    dDate* cFromDate;
    dDate* cToDate;
    CheckBox* chkFROM_TO;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* txtCOM_NAME;
    cText* TxtCom_Code;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOYNAME;
    ComboBox* CBOYCODE;
    cText* txtYARN_GROUP_NAME;
    cText* txtYARN_GROUP_CODE;
    cText* txtTHICK_NAME;
    cText* txtTHICK_CODE;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    cText* TXTBRAND;
    cText* TXTBRAND1;
    ComboBox* CBOSALE_NAME;
    ComboBox* CBOSALE_CODE;
    cText* txtSALE_NAME;
    cText* txtSALE_CODE;
    cText* TXTPAPER_NO;
    cText* txtPAPER_NO1;
    cText* TXTCOLOR;
    cText* txtCOLOR1;
    fpSpread* SS;
    btnButton* btnButton1;
    QLabel* lblSEL_CNT;
    QLabel* lblSEL_KG;
    QLabel* lblBOX_CNT;
    QLabel* lblBOX_KG;

    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataSSQuery();
    void sbForm_Default();
    // The grid's handlers: a click toggles the cancel mark of its row in the cancel column only;
    // a key released in the count cell recomputes the row's kilograms and mark.
    void SS_Click(int col, int row);
    void SS_CountTyped(int row);
    void sbDeselect();
    void sbSS_Totals();
    yarn::LookupPanel fnPanel() const;
    // Whether a key or a find request may go on in the style, count or colour box: in master mode
    // the style needs a customer and the count a yarn kind; the colour needs the grade 선염 or
    // 멜란지 (and the period mode). A refusal says so, clears its pair and moves to what is missing.
    bool fnInputAllowed(yarn::ProcessingLookup lookup);

    // "기간적용" shows the lookup buttons of the lot, colour and paper-number boxes, or hides them.
    void sbPeriodSwitch();

private:
    void sbSS_Reset();
    xPanel* xPanel4; // "조회중입니다." while a query runs
    static const RowMarkColumns& fnMarks();
    void sbLookup(yarn::ProcessingLookup lookup, cText* visible, cText* hidden, const QString& title,
                  const QString& codeHeader, int codeWidth, const QString& nameHeader, int nameWidth,
                  const QString& typedTitle = {}, const QString& typedCodeHeader = {});
    QString msMode;
};
