#pragma once
// KNTI0221 "원사투입 수정.취소 등록": the issue lines of a period (procedure KNTI0221) in a grid
// with their stored and new box count and machine; the save corrects or cancels the changed lines
// through the issue correction writer (yarn/issues/issue_correction.h) and queries again.
// Decisions of this screen:
// - Every row is compared with its stored copy; the row mark "U" only shows what was touched.
// - A count that is no whole number of 0 or more, 0 without the delete mark, or a machine not in
//   the machine master is refused before anything is written.
#include <array>

#include <QLabel>
#include <QPushButton>

#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class ComboBox;
class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0221 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kPaper = 1, kComCode = 2, kMach = 5, kMachName = 6, kYarnCode = 8, kLot = 12, kBox = 14, kKg = 15, kCg = 16, kBl = 17,
        kDate = 19, kOldBox = 21, kCancel = 22, kOldMach = 23, kPoNo = 25, kWsSerl = 26, kSmpNo = 27, kBody = 28, kCols = 28
    };
    static constexpr int kPage = 26;

    KNTI0221();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    ComboBox* CBOMACH_NAME;
    ComboBox* CBOMACH_CODE;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTPAPER_NO;
    cText* TXTPAPER_NO1;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    ComboBox* CBOLINE_NAME;
    ComboBox* CBOYARN_GROUP_NAME;
    ComboBox* CBOTHICK;
    cText* TXTCOLOR;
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
    void sbSS_BoxTotal();
    void sbSS_MoveStatus();

private:
    // The machine finder on a row, titled as the way it was opened (a double-click, or F9 and Enter).
    void sbMachineFinder(int row, const QString& title);
    // The yarn kinds of the used yarns of the line kind, customer and style; the counts of the kind
    // chosen (none chosen: the clerk is told and sent back to it).
    QString fnYarnListWhere() const;
    void sbYarnGroups();
    void sbKindPicked();
    void sbThicknesses();
    void sbConditionLookups();
    // The paper finder's conditions: the period, customer, style and machine chosen ("" = none).
    QString fnIssuedWhere(const QString& alias) const;
};
