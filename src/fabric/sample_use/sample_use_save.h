#pragma once
// The writer of the sample-use slip (MK_FAB_CONV): main-work fabric of one lot of one order line
// taken for sample work, one slip a row. The slip is a record only: it moves no stock and changes
// no other table. Values are checked before the transaction (the fifteen required items in the
// screen's order, the date, whole rolls, kilograms of two decimals, the declared widths, the
// entry window of the date); inside it a new slip takes its daily number (the 100th of a date is
// refused, the unique number refuses a second slip under it), a stored slip must still read as the
// screen read it, and the months of both customers must be open. Nothing shows a window; a
// refusal leaves the database as it was.
#include <QString>
#include <vector>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace fabric {

// The seventeen written columns, as the boxes hold them.
struct SampleUseSlip {
    QString changeDate, paperNo;
    QString pComCode, pPoNo, pWsSerl, pNameNo, pStep, pLotNo; // the main-work order line and lot
    QString comCode, poNo, smpNo, serl, bodyGubun;            // the sample that received the fabric
    QString iptCode, subCom;                                  // inspection room and knitter
    QString rollCnt, totKg;                                   // as typed; empty is 0
};

// One required item: its message (ending in one blank) and title.
struct SampleUseRequired {
    QString message, title;
};
// The fifteen, in the order they are tested.
const std::vector<SampleUseRequired>& fnSampleUseRequired();
// The first required item that is empty (1 to 15), 0 when none is. A stored slip (`stored`) needs
// its number; a new one is numbered when it is saved.
int fnSampleUseMissing(const SampleUseSlip& slip, bool stored);

struct SampleUseOptions {
    bool dateWindow = true; // the entry window of the date (the demo writes past days)
};

struct SampleUseOutcome {
    QString title, text;
    QString paperNo; // the number saved under
    bool ok() const { return text.isEmpty(); }
};

// The checks the save runs before its transaction (required items, date, numbers, widths), for a
// screen to run before it asks: a refusal with its title, or ok.
SampleUseOutcome fnSampleUseCheck(const SampleUseSlip& slip, bool isNew);

// The stored slip as the screen reads it, for the comparison of a save or delete.
data::ImageQuery fnSampleUseImageQuery(const QString& changeDate, const QString& paperNo);

// Saves a new slip (numbered inside the transaction) or updates the stored one, which must still
// read as `kept`.
SampleUseOutcome fnSaveSampleUse(db::DbSession& db, const SampleUseSlip& slip, bool isNew, const data::KeptImage& kept,
                                 const QString& user, const SampleUseOptions& options = {});
// Deletes the stored slip of the key, which must still read as `kept`.
SampleUseOutcome fnDeleteSampleUse(db::DbSession& db, const QString& changeDate, const QString& paperNo,
                                   const data::KeptImage& kept, const SampleUseOptions& options = {});

} // namespace fabric
