#pragma once
// KNTI0303 "호기별 현장 작업지시 수정 등록": the shop floor's corrections of a date's machine-order
// lines of one department (KNTI0303_1): settings, targets, lot, worker, machine state and note. An
// edit marks its line "U"; the targets follow the settings; the save writes the marked lines'
// fourteen columns in one transaction (shop_floor.h).
//
// Decisions of this screen:
// - A header sort moves whole lines, their "U" marks with them, so the save writes the lines the
//   user changed.
// - A worker or machine-state name typed over drops its hidden code; the save looks the name up
//   (none refuses). A worker's name must be whole: any other text typed opens the worker finder
//   before the save, so no worker is stored that the user did not see. A worker or state finder
//   closed without a choice leaves both cells as they were; the lot pick list closed without a
//   pick keeps the lot chosen in the first stage.
// - A line deleted or saved on another workstation since the query is refused by the save, named,
//   and nothing is written.
// - Query and reset ask the unsaved-input question when lines are marked and not saved.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class CommandButton;
class dDate;
class fpSpread;
class QLabel;
class xPanel;

class KNTI0303 : public Screen {
    Q_OBJECT
public:
    KNTI0303();

    // Grid columns (the procedure's order); 32 is the line's stamp as listed.
    enum Col {
        cMach = 1, cCaption, cShiftName, cChimSu, cTgtRpm, cRpm, cUnitCount, cRollKg, cRollCnt, cChgRate, cWorkTime,
        cOrderKg, cLot, cWorkId, cWorkName, cStatus, cStatusName, cNote, cMachCode, cStyle, cComCode, cWsName, cNameNo,
        cShift, cSerl, cDate, cThisCount, cPoNo, cWsSerl, cSmpNo, cBodyGubun, cStamp
    };

    dDate* NOWDate;
    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    CommandButton* BTNPRINT;
    CommandButton* BTNPRINT1;
    xPanel* xPanel3;
    fpSpread* SS;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    void Data_Save() override;

    void sbForm_Default();
    void fnDataSSQuery();
    void sbOrderRow_Recalc(int row);
    void sbWorkerFind(int row);
    // Before a save, a marked line's worker name typed without its look-up: a whole name takes
    // its worker; otherwise the finder over the names holding the text, when there are any.
    void sbWorkerAtSave(int row);
    void sbMachStatusFind(int row);
    void sbLotFind(int row);
    void sbMark(int row);
    bool fnGridEmpty() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbLotDic_Init();
    void sbSS_ColumnInit();
    // The worker or state look-up: the name typed searched among `from` (code, name columns);
    // one match fills both cells, otherwise the finder; closed without a choice, both stay.
    void sbCodeNameFind(int row, int codeCol, int nameCol, const QString& table, const QString& codeField,
                        const QString& nameField, const QString& condition, const QString& title, const QString& codeHeader,
                        const QString& nameHeader, const QString& orderField);

    db::DbSession* mDb = nullptr;
    std::vector<GridLookupColumnDef> mLotDefs;
    bool mSortDescending = false;
    QString mListedDate; // the date the grid's lines were listed for; empty with none
};
