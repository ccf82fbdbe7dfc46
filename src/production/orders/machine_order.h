#pragma once
// The machine order of a date: a machine's day and night lines for one fabric (customer, style,
// worksheet and combination, or a sample fabric) and the machine's standing order for that fabric
// (MK_ROLL_ORDER). The order screen, the shop-floor screens, the demo and the volume bench save and
// delete through these routines. Nothing here shows a window: the one question a save may need
// (a lot that is not in stock) is asked through the caller's callback before the transaction opens.
#include <optional>

#include <QString>

#include "db/value.h"
#include <functional>
#include <vector>

namespace db {
class DbSession;
}

namespace production {

// The settings of one shift, as the panel holds them (texts read by the strict number parser).
struct ShiftSettings {
    QString rpm, tgtRpm, unitCount, rollKg, chgRate, workTime;
    QString lotNo, workId;
    bool ended = false; // "지시종료"
    // ISNULL(UP_DATE, INS_DATE) of the stored line as the screen read it ("" for a new line).
    QString readStamp;
    // The serial of the shift's stored line as the screen read or saved it, 0 for none. Day and
    // night lines are numbered apart, so the two shifts of one fabric may carry different serials.
    int ordSerl = 0;
};

struct MachineOrder {
    QString orderDate; // "YYYY/MM/DD"
    QString machCode;
    QString comCode, poNo, styleNo, wsSerl, nameNo, tgCode, chimSu;
    QString smpNo, bodyGubun;
    QString sampleFileNo; // the sample file number (TRUCK_NO of its yarn receipts), sample mode only
    ShiftSettings day, night;

    bool isSample() const;
};

enum class OrderShifts { Day, Night, Both };

struct OrderMessage {
    QString title;
    QString text;
    bool failed = false; // a statement of the save failed and was rolled back, no refusal of a check
    // The box the message is shown in, as the clerk knows it from the order screen: the missing
    // worker or minutes and a save that failed in a plain box, a delete that failed in an
    // information box, every refusal of a check with the warning icon.
    enum class Box { Warning, Plain, Information };
    Box box = Box::Warning;
};

struct OrderSaveOptions {
    // Asked, before anything is written, for each saved shift whose lot has no box in stock; false
    // leaves everything as it was. None: such a lot refuses the save.
    std::function<bool(const QString& lot)> lotNotInStock;
    // Asked once every check and lot question has passed, before anything is written: `stored`
    // when a saved shift's panel holds a stored order (an update), else a new one; false leaves
    // everything as it was. None: nothing is asked.
    std::function<bool(bool stored)> confirm;
    bool dateWindow = true; // the entry date window (the demo and the volume bench write past dates)
};

// A setting typed in a panel or a grid cell: a number from 0 to `max` with at most `decimals`
// decimals, read by the strict number parser. False for anything else.
bool fnSettingValue(const QString& text, double max, int decimals, double* value = nullptr);

// The standard lot question's text for `lot`.
QString fnLotQuestionText(const QString& lot);

// The order screen's grid of a department and date: every machine in use of the department, with
// its order lines of the date in either stored date form (none: one row with empty order columns),
// in the grid's 24 columns, then the line's ISNULL(UP_DATE, INS_DATE), which only the rows' images
// keep (the ticked delete's stamp). The values are bound: `params` receives them.
QString fnMachineOrderGridSql(const QString& date, const QString& department, std::vector<db::Value>& params);

// The condition that a line of MK_DAY_ORDER (columns of `alias`, none when empty) knits the order's
// fabric: customer, style, worksheet, combination and sample number (empty and null alike); the
// values are bound into `params`.
QString fnOrderFabricBound(const QString& alias, const MachineOrder& order, std::vector<db::Value>& params);

// Saves the given shift(s) of `order`: the settings checked, the lot question asked, then one
// transaction: each shift's line of the fabric found by date (either stored form), machine, shift
// and the shift's own serial and updated (refused with the standard "changed" refusal, naming the
// line, when another workstation saved it since it was read), or numbered and inserted; a shift whose fabric has a line on the machine that day under
// another serial, one the caller did not read, is refused (a machine never gets a second line of
// one shift, date and fabric); the standing order replaced (the day's serial, "Y" when either end
// box is ticked in a both-shift save); the work times of the shifts recomputed; a lot counted in
// stock at the question and gone meanwhile refuses. On success the serials stored are in
// `daySerial` / `nightSerial` (0 for a shift not saved). False with the message (empty text when
// the user said No) and nothing written.
bool fnSaveMachineOrder(db::DbSession& db, const MachineOrder& order, OrderShifts shifts, const QString& user,
                        const OrderSaveOptions& options, int* daySerial, int* nightSerial, OrderMessage* message);

// One order line to delete, with the fabric it knits (for the issued-yarn check).
struct OrderLineKey {
    QString orderDate, machCode, dayGubun;
    int ordSerl = 0;
    QString comCode, poNo, wsSerl, nameNo;
    bool sample = false; // a sample order needs no yarn check
    // ISNULL(UP_DATE, INS_DATE) of the line as the screen read it: a line saved since is not
    // deleted. None: the caller read no stamp.
    std::optional<QString> readStamp;
};

enum class OrderDeleteKind {
    Ticked, // issued yarn refuses only the last order of its combination on the machine that day
    Shown,  // any yarn issued to the combination on the machine that day refuses
};

// Deletes the lines in one transaction, each followed by the work-time rule of its shift
// (CALC_WORK_TIME_ROLL); a line on which rolls were produced, or that issued yarn still needs,
// refuses the whole press, naming the line; so does a line another workstation saved or deleted
// since the caller read it. A line with serial 0 (an empty panel) deletes nothing
// but its shift is still recomputed. Without `confirm` the caller has asked its question before;
// with it the question comes once the first line to delete has passed its checks, so that a line
// refused is refused without being asked about (false from `confirm`: nothing is deleted, no
// message).
bool fnDeleteMachineOrders(db::DbSession& db, const std::vector<OrderLineKey>& lines, OrderDeleteKind kind,
                           OrderMessage* message, const std::function<bool()>& confirm = {});

} // namespace production
