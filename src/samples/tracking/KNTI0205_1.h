#pragma once
// 샘플작업관리: every sample fabric received in a period followed through five stages (analysis,
// yarns, production, shipment, finishing), one grid per stage filled from the five result sets of
// KNTI0205_1; the rows of one fabric follow one another and show its common columns merged. The
// user records loop lengths, checks, finishing data and the worker of each stage; Save writes the
// marked rows of the page in front (samples/tracking/tracking_store.h).
//
// Its own decisions: the worker finder closed without a choice keeps the worker the row had; the
// save counts only rows it found, names the rows it did not find, and rolls back whole on any
// failure; a grid's unsaved rows are asked about before a query or reset replaces them.
#include <array>

#include "app/screen.h"
#include "samples/tracking/sample_conditions.h"
#include "samples/tracking/tracking_store.h"

class SSTab;
class Spread;
class CommandButton;

class KNTI0205_1 : public Screen {
    Q_OBJECT
public:
    KNTI0205_1();

    samples::SampleConditions cond;
    CommandButton* cmdSS_FND;
    SSTab* SSTab1;
    std::array<Spread*, samples::kStageCount> SS{};
    QString mode; // "추가" after a reset, "조회" after a query

    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    void Data_Save() override;
    void Form_Load() override;
    void Form_Activate() override;

    QString fnQueryText() const;
    // Empties the grids, runs the procedure and fills the five grids; false when it could not run.
    bool fnDataSSQuery();
    void sbForm_Default();
    // The worker of row `row` of grid `stage` looked up from the name typed (finder when not one).
    void sbSS_WorkerFind(int stage, int row);

protected:

private:
    void sbSS_ColumnInit();
    void sbSS_StageReset();
    // Before a save of page `stage` that will query again: over rows typed on the other pages,
    // which that query would drop, asks whether to go on; true when it may.
    bool fnOtherPagesMayGo(int stage);
    db::DbSession* mDb = nullptr;
    bool leaveSkip_ = false;
};
