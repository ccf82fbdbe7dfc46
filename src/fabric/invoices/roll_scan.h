#pragma once
// The barcode shipment's scanning, without widgets: the roll query a scan reads, the chain of
// checks that refuses a roll, the reservations that keep a roll on one open invoice
// (MK_CHULHA_CHKNUM), the truck loading lists (MK_CHK_ROLLNUM), the move of the taken rolls into
// the invoice grid and the idle watch that gives an abandoned panel's rolls back.
//
// A reservation names its invoice by month, book and number: numbers start again every month, so
// a release by book and number alone would free the rolls of the same number of another month.
// The insert is the claim: the roll number is the table's key, so of two workstations taking one
// roll at once exactly one insert succeeds.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
}

namespace fabric {

// The invoice a panel collects rolls for.
struct InvoiceKey {
    QString yymm, book, paper;
    bool valid() const;
};

// ---- Reservations ----

enum class Claim { Claimed, Taken, Failed };

// Reserves `roll` for `invoice` in a short transaction of its own (inside the caller's when one is
// open): Taken when any invoice holds it already (or took it meanwhile), Failed (with `error`) for
// an empty roll number, an invoice without key or a database error.
Claim fnClaimRoll(db::DbSession& db, const InvoiceKey& invoice, const QString& roll, const QString& user,
                  QString* error = nullptr);
// Reserves every roll of `rolls` for `invoice` inside the caller's open transaction: their
// reservations read in one statement a few hundred rolls at a time, the ones not held yet claimed.
// Taken (with the roll in `taken`) when another invoice holds one; a roll `invoice` holds already
// stays as it is. Failed (with `error`) without an open transaction, for an empty roll number,
// an invoice without key or a database error (another workstation's claim of a roll meanwhile
// too: the key refuses ours).
Claim fnClaimRolls(db::DbSession& db, const InvoiceKey& invoice, const QStringList& rolls, const QString& user, QString* taken,
                   QString* error = nullptr);
// Frees one roll of `invoice` (a roll another invoice holds stays reserved).
bool fnReleaseRoll(db::DbSession& db, const InvoiceKey& invoice, const QString& roll);
// Frees every roll of `invoice` and sets the truck-list rows of `panelRolls` in the list of
// `truckDate`/`truckNo` free again: whole or nothing (inside the caller's transaction when open).
bool fnReleaseInvoice(db::DbSession& db, const InvoiceKey& invoice, const QStringList& panelRolls, const QString& truckDate,
                      const QString& truckNo, const QString& user, QString* error = nullptr);
// Frees every reservation of every workstation.
bool fnReleaseAll(db::DbSession& db, QString* error = nullptr);
// Whether `user` may free every reservation: one of the codes of shipment/reservationResetUsers
// (separated by commas; by default the superuser in capitals and in small letters), compared exactly.
bool fnMayResetReservations(const QString& user);

// ---- The roll a scan reads ----

// The fields of the roll query, numbered as the scan grid takes them (see kScanField*).
struct ScanRoll {
    QStringList fields; // 26 texts, trimmed
    QString field(int i) const { return i < fields.size() ? fields[i] : QString(); }
};
enum ScanField {
    kScanKg = 0, kScanTick = 1, kScanRoll = 2, kScanCustomer = 3, kScanStyle = 4, kScanSmpNo = 5, kScanWsName = 6,
    kScanComboName = 7, kScanLot = 8, kScanComCode = 9, kScanPoNo = 10, kScanWsSerl = 11, kScanNameNo = 12,
    kScanMachCode = 13, kScanMachName = 14, kScanTg = 15, kScanTf = 16, kScanTfs = 17, kScanRemark = 18,
    kScanReserved = 19, kScanLoopF = 20, kScanLoopB = 21, kScanLoopT = 22, kScanShipped = 23, kScanInspected = 24,
    kScanNeedles = 25, kScanFieldCount = 26
};
// The roll numbered `roll` with its order line and reservation; nullopt in `out` when there is
// none. False (with `error`) when the query fails.
bool fnScanRollQuery(db::DbSession& db, const QString& roll, std::optional<ScanRoll>* out, QString* error = nullptr);

// What the invoice line on the screen asks of a roll.
struct ScanLine {
    bool shipment = true;           // false: a return
    QString styleNo;                // a sample style skips the three line checks
    QString needles;                // the needle count box as text
    QString tg, tf, tfs;            // fabric group and classes
    double loopF = 0, loopB = 0, loopT = 0;
    QString lot;
};

enum class ScanRefusal {
    None, Duplicate, NotProduced, Shipped, NotShipped, Merged, Needles, FabricClass, Loops, NotInspected, Reserved, Lot
};
// The first check the entry `entry` fails, in the order the clerk is told: a duplicate of one of
// `earlier` first, then against the roll (nullopt: none produced) and the line.
ScanRefusal fnScanCheck(const ScanLine& line, const QString& entry, const QStringList& earlier, const std::optional<ScanRoll>& roll);
// The refusal's message: Korean, an empty line, Vietnamese; a roll's names it first.
QString fnScanMessage(ScanRefusal refusal, const QString& entry);

// ---- Moving the taken rolls into the invoice grid ----

inline constexpr int kGridRollRows = 15;
inline constexpr int kGridRollPairs = 3;
inline constexpr int kGridRolls = kGridRollRows * kGridRollPairs;

struct PanelRow {
    QString entry, kg, tick, roll; // columns 1, 2, 3 and 4 of the scan grid
};
struct GridPlacement {
    int col, row; // the roll's cell (1, 3 or 5; 1 to 15); its weight goes one column right
    QString roll, kg;
};
struct MoveResult {
    int badRow = 0; // 1-based: a row whose entry is not the roll the check accepted; nothing moves
    std::vector<GridPlacement> placed;
    QStringList dropped; // ticked rolls past the 45th
};
// Checks every row first, then places the ticked rows in order, 15 a column pair, the weight
// "#0.00", negative on a return.
MoveResult fnMoveRolls(const std::vector<PanelRow>& rows, bool shipment);

// ---- Truck loading lists ----

// The free rolls (CHULHA_CHK 'N') of one list, each the 19 texts of the truck grid's source.
bool fnTruckListQuery(db::DbSession& db, const QString& checkDate, const QString& truckNo, std::vector<QStringList>* rows,
                      QString* error = nullptr);
enum class TruckMark { Done, Taken, Failed };
// Marks a list row taken ("Y"; Taken when it is no longer free: another clerk took it) or free.
TruckMark fnTruckMark(db::DbSession& db, const QString& checkDate, const QString& truckNo, const QString& roll, bool take,
                      const QString& user);
inline constexpr int kTruckTickLimit = 45;

// Lines "date, truck, roll" of a file another system writes: every line checked first (a date
// "YYYY/MM/DD", a roll that is a 13-character label roll of MK_DAYMAKE); any bad line refuses the
// whole file, naming each. Otherwise the rows are stored free ('N'), in one transaction.
bool fnImportTruckLists(db::DbSession& db, const QString& text, int* stored, QStringList* problems);

// ---- Idle watch ----

// Counts the seconds of the program without input; the panel's rolls go back after 500 quiet
// ones. A tick reads the program's last-input tick: a change (and the first tick) starts the count
// again. While a message box or a save waits, nothing is counted.
class IdleWatch {
public:
    explicit IdleWatch(int quietTicks = 499) : limit_(quietTicks), countdown_(quietTicks + 1) {}
    // One tick; true once, on the tick the release is due.
    bool tick(qint64 lastInput, bool paused);
    int countdown() const { return countdown_; }

private:
    int limit_;
    int countdown_;
    std::optional<qint64> previous_;
};

} // namespace fabric
