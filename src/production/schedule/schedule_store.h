#pragma once
// The writers of the work schedule (MK_NEW_SCHEDULE) and its two server procedures.
//
// A save writes one tab's rows: changeovers ("R"), sample runs ("S") or stoppages ("J"). Every
// row is checked and the lot question asked before the one transaction opens; inside it the
// scratch list of the date is held, new rows are numbered (MAKE_SERL per date, machine and kind),
// only rows the user added, edited or marked are written, a stored row is written only while it
// is still what the screen read (another workstation's change is refused, never overwritten),
// stoppages have the work times of their shifts recomputed, and a changeover or sample save of a
// date from today on ends with KNTI0301_2. A failure rolls everything back and gives no serial.
//
// KNTI0301_1 (target date, user) copies the machine orders of the latest order day before the
// target to it; KNTI0301_2 (date, user) applies the date's changeovers and sample runs to its
// machine orders. Both write through the order writer (orders/order_store.h) inside the caller's
// transaction.
#include <QString>
#include <functional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace production {

// One grid row of the schedule, as text, as the screen holds it.
struct ScheduleRow {
    // "I" new, "U" edited, "D" marked for deletion, "" untouched (not written).
    QString mark;
    int serial = 0; // SERL; 0 until the row is first saved
    QString machCode;
    // Changeover and sample run: the work before and after.
    QString poNo1, comCode1, wsSerl1, nameNo1, lotNo1, chimSu1, smpNo1, bodyGubun1;
    QString poNo2, comCode2, wsSerl2, nameNo2, lotNo2, chimSu2, weight;
    QString styleNo2; // shown only; a changeover needs it
    QString smpOriginal, smpSerl, smpBodyGubun;
    QString llF, llT, llB, llSp;
    QString ingGubun; // "0" 준비, "1" 가동, "2" 완료 or ""
    QString commitTime, note2, manager;
    QString empSales, empProd, empMaster; // written by an insert only
    // Stoppage.
    QString shift; // "D" or "N"
    QString stopTime, stopCode, note3;
    // Of a stored row: ISNULL(UP_DATE, INS_DATE) and, for a stoppage, the shift as read.
    QString readStamp, readShift;
};

struct ScheduleMessage {
    QString title;
    QString text; // empty when a check has shown its own box or the user said No
    bool information = false; // told with the information icon, not as a warning
};

struct ScheduleSaveOptions {
    // The changeover lot question ("새로운 스케줄의 LOT NO가 입력되지 않았습니다."), asked before
    // the transaction for the row (1-based) with no lot after; false leaves everything as it was.
    // None: such a row refuses the save.
    std::function<bool(int row)> askLot;
    // The date windows (30 days ahead and 2 back, then each kind's own); the demo writes past dates.
    bool dateWindow = true;
    // A changeover or sample save of a date from today on turns the day's machine orders into
    // the schedule's work after (KNTI0301_2); the screen's delete takes rows away only and
    // leaves the orders as they stand.
    bool applyToOrders = true;
};

// The kind letter of a save: "R", "S" or "J".
// Saves `rows` of `date` ("YYYY/MM/DD") of kind `kind` as described above. On success the new
// serials are in `rows` and every mark is cleared; on failure `rows` are as they were.
bool fnSaveSchedule(db::DbSession& db, const QString& date, const QString& kind, std::vector<ScheduleRow>& rows,
                    const QString& user, const ScheduleSaveOptions& options, ScheduleMessage* message);

// The minutes check of a stoppage row: a whole number within the shift's range (day 21-660,
// night 21-780). The message when it is not ("" when it is), naming the shift; a missing shift
// has its own.
QString fnStopMinutesMessage(const QString& shift, const QString& minutes);

// A sign-off of a stored row, written at once and alone. `column` is EMP_SALES, EMP_PROD or
// EMP_MASTER, or empty for the worker of a sample run (the update only stamps the row). `team` is
// the team rule of the column (a condition on TCFUSER). The signer must be `user`, active and of
// the team; a removal (`code` empty) only of the user's own sign-off; the stored value must still
// be `previous`. False with the message when refused or when no row was written.
struct SignOff {
    QString date, kind, machCode;
    int serial = 0;
    QString column, team, previous, code;
};
bool fnSaveSignOff(db::DbSession& db, const SignOff& signOff, const QString& user, ScheduleMessage* message);

// The team rule of a sign-off kind: "2" sales, "1" production, "" management, "3" the sample
// run's worker (conditions on TCFUSER, values fixed).
QString fnSignOffTeamRule(const QString& kind);

// The copy's source: the latest order day before `target` ("" when none), and the latest order
// day of all (the last order date).
bool fnCopySourceDates(db::DbSession& db, const QString& target, QString* source, QString* last, QString* error);
// KNTI0301_1 and KNTI0301_2 as routines, inside the caller's transaction on `db`.
bool fnCopyMachineOrders(db::DbSession& db, const QString& target, const QString& user, int* copied, QString* error);
bool fnApplySchedule(db::DbSession& db, const QString& date, const QString& user, QString* error);
void fnRegisterScheduleProcedures(db::Registry& registry);

} // namespace production
