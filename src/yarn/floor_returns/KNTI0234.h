#pragma once
// KNTI0234 "자체 현장원사 반입 수정.취소 등록": the floor-return boxes of a period grouped by
// return, block, weight and every value that tells boxes apart (yarn/floor_returns/floor_return_correction.h);
// a group's box count is lowered, or the group cancelled, and the save removes those boxes.
// Decisions of this screen:
// - A count that is no whole number of 0 or more, or above the stored count, is refused before
//   anything is written.
// - A query that cannot be read shows the error and leaves the screen open.
// - The customer and style conditions are the shared pair (yarn/name_lookup.h): only Enter looks
//   a name up; a style typed and left filters as typed.
#include <array>

#include <QLabel>
#include <QPushButton>

#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0234 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kComCode = 1, kYarnCode = 4, kMach = 6, kLot = 8, kBrand = 9, kCg = 10, kBl = 11, kIpgoCom = 13, kPaper = 15, kDate = 16,
        kBoxKg = 17, kSunyum = 18, kOutCnt = 19, kOutKg = 20, kNewCnt = 21, kNewKg = 22, kCancel = 23, kPassCom = 24, kPoNo = 25,
        kWsSerl = 26, kSmpNo = 27, kBody = 28, kCols = 28
    };
    static constexpr int kPage = 30;

    KNTI0234();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    fpSpread* SS;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    cFloat* TXTY_BOX;
    cFloat* TXTY_KG;

    void Form_Load() override;
    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) fnDataSSQuery();
    }
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataSSQuery();
    void sbForm_Default();
    void sbSS_MoveStatus();
    // A count typed in a row: its weight, its mark and its cancel box follow, then the totals.
    void SS_CountTyped(int row);
    void sbSS_TotalCalc();
};
