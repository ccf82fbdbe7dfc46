#pragma once
// The roll inspections (MK_CHECK) of the defect entry screen: the save of its grid and the delete
// of one inspection. Each row keeps the key of the inspection it shows (the roll and the check
// date it was read with), so a changed check-date box never sends a change to another day's
// inspection; a change or delete that finds its row no longer as it was read fails the save,
// naming the roll. One transaction, whole or nothing; the roll flags and BAD_TOT are kept by the
// triggers. Nothing shows a window.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace fabric {

struct InspectionRow {
    // "I" new, "U" changed, "D" to delete; anything else is a row left as read.
    QString state;
    QString rollNum;
    // The roll's columns as the roll lookup or the query gave them.
    QString jobDate, machCode, ordSerl, dayGubun, lotNo;
    // The inspection the row was read from ("U", "D"): its check date and ISNULL(UP_DATE, INS_DATE).
    QString checkDate, readStamp;
    QStringList defects; // the sixteen defect kilograms in grid order (empty: 0)
    QStringList counts;  // the ten corrected-piece counts (empty: 0)
    QString note;
};

struct InspectionInput {
    QString checkDate; // the check-date box, for new rows
    QString checker, iptCode;
    std::vector<InspectionRow> rows;
    QString user;
    bool dateWindow = true; // the entry date window (the demo and the volume bench write past dates)
};

struct InspectionOutcome {
    QString title, text;
    int saved = 0; // rows written
    bool ok() const { return text.isEmpty(); }
};

// The refusal of a second inspection of a roll on one check date.
QString fnTwiceText(const QString& rollNum, const QString& checkDate);

// The save of the grid: rows with a roll number and a state written in order. The status test
// (the roll produced on its production day, not shipped, not merged) runs for the rows written;
// a new row of a roll inspected on the date already (in the grid or stored) is refused first.
InspectionOutcome fnSaveInspections(db::DbSession& db, const InspectionInput& in);

// The stored inspections of `checkDate`, one image a roll (the rolls read as stored), as the delete
// compares them: read before the grid's query, a roll changed, inspected or deleted since refuses
// its delete. Nothing when the query could not run.
std::optional<std::map<QString, data::KeptImage>> fnInspectionImages(db::DbSession& db, const QString& checkDate);

// Deletes the inspection of `rollNum` on `checkDate` (rolls of any production day); the roll's
// flag returns to "N" when it was the last. With `read` (the images of the check date), the
// roll's stored inspection must be as it was read (none when the roll had none), else the
// delete is refused ("다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.").
InspectionOutcome fnDeleteInspection(db::DbSession& db, const QString& checkDate, const QString& rollNum, bool dateWindow = true,
                                     const std::map<QString, data::KeptImage>* read = nullptr);

} // namespace fabric
