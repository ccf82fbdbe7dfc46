#pragma once
// The shop floor's corrections of a date's order lines (KNTI0303): the lines of a production
// department as KNTI0303_1 lists them, and the save of the changed ones.
#include <QString>
#include <vector>

#include "db/value.h"

namespace db {
class DbSession;
class Registry;
}

namespace production {

struct OrderMessage;

// One changed line of the grid, its cells as texts.
struct ShopFloorLine {
    int row = 0; // the grid row, for the messages
    QString orderDate, machCode, dayGubun, ordSerl;
    QString chimSu, tgtRpm, rpm, thisCount, unitCount, rollKg, rollCnt, chgRate, workTime, orderKg;
    QString lotNo, note;
    QString workId, workerName;           // a name typed without a code: its worker by the whole name
    QString machStatus, machStatusName;   // likewise the machine state (codes 30/23)
    QString readStamp;                    // ISNULL(UP_DATE, INS_DATE) as listed (column 32)
};

// Saves the fourteen corrected columns of every line in one transaction. Refused, naming row and
// column, with nothing written: a setting empty or no number or out of range, no serial, a lot over
// 20 characters, a worker name that is no worker's whole name, a state name that names none; a
// line deleted or saved elsewhere since it was listed.
bool fnSaveShopFloorLines(db::DbSession& db, std::vector<ShopFloorLine>& lines, OrderMessage* message);
// The save's checks alone (nothing written), for the screen to run before its question; the save
// runs them again.
bool fnCheckShopFloorLines(db::DbSession& db, std::vector<ShopFloorLine>& lines, OrderMessage* message);

// The work-order caption of the order line `line` (its alias): customer's short name, [style], and
// the worksheet's fabric, " - " and the combination ("1)몸판"), or for a sample the sample's file
// number and the request's fabric. It reads the joins of fnWorkOrderCaptionJoins, whose aliases
// (C, J, W, P, SM, SR) take `prefix` in front so that a statement can keep its own.
QString fnWorkOrderCaption(const QString& line, const QString& prefix = {});
QString fnWorkOrderCaptionJoins(const QString& line, const QString& prefix = {});
// Some of those joins, for a statement that reads only a few of the tables: each is a left join on
// its table's key, so leaving one out drops no row and adds none.
enum CaptionJoin : unsigned {
    kJoinCustomer = 1, kJoinStyle = 2, kJoinWorksheet = 4, kJoinPattern = 8, kJoinSample = 16, kJoinSampleRequest = 32,
    kJoinAllCaptions = 63,
};
QString fnWorkOrderCaptionJoins(const QString& line, const QString& prefix, unsigned joins);

// The line statement of KNTI0303_1 and the daily order sheet: the date's lines (either stored date
// form) of the machines of `section`, of the work kind ("1" main work, "2" sample lines, else
// both; by the line's style, orders/work_kind.h), in the 32 columns below, `extraColumns` after them (the machine M, its section F), by
// section, machine (the one order of machines, fnMachineOrderSql), shift (day before night) and
// serial. An empty section matches none unless `everySectionWhenEmpty`.
// The values go to `params`, bound.
QString fnShopFloorLinesSql(const QString& date, const QString& section, const QString& workKind, std::vector<db::Value>& params,
                            const QString& extraColumns = {}, bool everySectionWhenEmpty = false);

// KNTI0303_1 (date, department): the date's lines (either stored date form) of the department's
// machines by machine name, shift and serial, in the 31 columns of the change screen's grid and
// the line's ISNULL(UP_DATE, INS_DATE) as a 32nd.
void fnRegisterShopFloorProcedures(db::Registry& registry);

} // namespace production
