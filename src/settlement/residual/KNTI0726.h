#pragma once
// KNTI0726 "잔사 및 상계처리 수정.취소 등록": the write-offs (mode "잔사처리", grid SS) or the offsets
// (mode "상계처리", grid SS1) of one processing date and customer; a changed note or weight marks
// its row "U", a ticked "삭제" box "D", and the save writes the marked rows
// (settlement/residual/residual_edits.h).
// Decisions of this screen:
// - The marks follow one rule after every click, key and "선택해제": ticked "D", else a value
//   differing from the queried one "U", else the row number; an edit unticks its row, and the
//   selection totals are recounted each time (gridtools/row_marks.h).
// - The save refuses a cancellation into a closed month and any offset change whose month or a
//   later one is closed ("정산 마감된 자료 입니다. " titled "에러"), a negative weight with the
//   offset screen's two lines, and a note changed on another workstation since the query.
#include <QLabel>

#include "app/screen.h"
#include "gridtools/row_marks.h"

class OptionButton;
class btnButton;
class cText;
class dDate;
class fpSpread;
class xPanel;

class KNTI0726 : public Screen {
    Q_OBJECT
public:
    // the residual grid SS
    enum ResidualCol { kYyyymm = 1, kRComCode, kRSname, kBuyer, kStyleNo, kYarnCode, kYarnName, kDoneoffKg, kNote, kRCancel,
                       kOldNote, kPoNo, kRCols = kPoNo };
    // the offset grid SS1
    enum OffsetCol { kChangeDate = 1, kOComCode, kOSname, kPStyleNo, kPWsName, kPYarnCode, kPYarnName, kCStyleNo, kCWsName,
                     kCYarnCode, kCYarnName, kYarnKg, kOCancel, kOldKg, kPPoNo, kPWsSerl, kCPoNo, kCWsSerl, kOCols = kCWsSerl };

    KNTI0726();

    OptionButton* optGUBUN[2];
    dDate* DATMONTH;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    btnButton* btnButton1;
    fpSpread* SS;
    fpSpread* SS1;
    QLabel* lblGUBUN;
    QLabel* lTitle6;
    QLabel* lblTOT_KG;
    QLabel* lblSEL_CNT;
    QLabel* lblSEL_TOT;
    xPanel* xPanel4;

    const QString& ModeText() const { return msMode; }
    bool OffsetMode() const;
    fpSpread* CurrentGrid() const;
    static const RowMarkColumns& fnResidualMarks();
    static const RowMarkColumns& fnOffsetMarks();

    void Form_Load() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    void sbForm_Default();
    void fnDataSSQuery();
    void SS_Click(int col, int row);
    // A key released in the grid, or an edit committed: the active row marked again.
    void SS_Typed(int row, bool edited);
    void sbDeselect();
    // The ticked rows counted again; `focus`: the grid takes the focus (never while a cell is typed in).
    void sbSS_SelectionTotal(bool focus = true);

private:
    void sbSS_Reset();
    void sbModeSwitch(int index);
    void sbSS_BlockBackColor(fpSpread& grid, int firstCol, int lastCol, int firstRow, int lastRow, const QColor& colour);
    QString fnWeightFormat(double v) const;
    const RowMarkColumns& fnMarks() const { return OffsetMode() ? fnOffsetMarks() : fnResidualMarks(); }
    QString msMode;
    int miMode = 0;
    bool mbSwitching = false;
};
