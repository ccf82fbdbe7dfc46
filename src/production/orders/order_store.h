#pragma once
// The writer of machine-order lines (MK_DAY_ORDER). The screens, the demo and the volume bench
// save through it. Values arrive as the screens hold them, as text, and are read by the strict
// date and number parsers and held to the columns' sizes before anything is written.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace production {

struct OrderLine {
    QString orderDate; // "YYYY/MM/DD"; the writer writes slashes
    QString machCode;
    QString dayGubun; // "D" or "N"
    int ordSerl = 0;  // 0: a new line, numbered by the save (MAKE_SERL per date, machine and shift)
    QString comCode, poNo, wsSerl, nameNo, smpNo, bodyGubun, tgCode, chimSu, lotNo, workId;
    QString rpm, tgtRpm, unitCount, rollKg, workTime, chgRate, machStatus, note;
    // Of a stored line: ISNULL(UP_DATE, INS_DATE) as the caller read it. A line that another
    // workstation saved since is refused, never overwritten.
    QString readStamp;
};

// ISNULL(UP_DATE, INS_DATE) of a stored line, "" when it has none; false when the line is gone.
bool fnOrderLineStamp(db::DbSession& db, const QString& date, const QString& machine, const QString& shift, int serial,
                      QString* stamp, QString* error);

// Saves the lines inside the caller's transaction on `db` (refused outside one): every line
// checked first; then per date the scratch list of the save is kept (schedule/schedule_count.h)
// while new lines are numbered and inserted and stored ones updated; then the work times of every
// machine and shift touched are recomputed (orders/work_time.h). New lines get their serial in
// `lines`. False with the reason in `error` on the first refusal or failure: the caller rolls back.
// `listFailed` tells whether the failure was the scratch list's own; `changedLine` receives the
// index in `lines` of a stored line another workstation changed or deleted since its stamp was
// read (-1 when the failure was another).
bool fnSaveOrderLines(db::DbSession& db, std::vector<OrderLine>& lines, const QString& user, QString* error,
                      bool* listFailed = nullptr, int* changedLine = nullptr);

} // namespace production
