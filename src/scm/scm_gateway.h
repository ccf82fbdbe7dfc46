#pragma once
// The one door to the subsidiary's supply-chain database: the only code that names its tables.
// Here that database is the stand-in `knt-admin scm-demo` makes (an SQLite file attached as
// LINKSCM, on a server the schema linkscm of the mill's database), reached under the four-part
// names HSVINA.LINKSCM.dbo.*; a real subsidiary gets a second gateway behind the same calls.
//
// The mill's documents there are numbered "9316", a kind letter and the mill document's key
// (the transfer outbox's key of the copy); `pdchk` marks a document the subsidiary approved,
// which nothing here ever changes.
#include <QString>
#include <QStringList>
#include <vector>

#include "data/outbox.h"
#include "db/value.h"

namespace db {
class Connection;
class DbSession;
}

namespace scm {

// The kinds the mill hands over: the outbox kind of target "HS", its number letter and the
// subsidiary's table. Receipts and returns share PDIN (returns with negative kilograms).
struct ScmKind {
    const char* kind;   // "IPHA", "BANSONG", "PROD", "CHULHA"
    const char* letter; // "I", "B", "P", "O"
    const char* table;  // "PDIN", "PDPROD", "PDOUT"
    const char* number; // "INNO", "PDNO", "OUTNO"
    const char* link;   // "PDINNO", "PDOUTNO"
};
const std::vector<ScmKind>& fnScmKinds();
const ScmKind* fnScmKind(const QString& kind);

inline constexpr const char* kScmTarget = "HS";
inline constexpr const char* kScmPrefix = "9316";
inline constexpr const char* kScmDatabase = "LINKSCM";

// Whether the subsidiary's tables answer from `db`; false with the reason when one does not (the
// stand-in not attached or its file gone, the schema missing).
bool fnScmReachable(db::DbSession& db, QString* error);

// The approved documents of the mill of one day (`jdate` "YYYY-MM-DD") in the table the button
// counts ("PDIN", "PDPROD", "PDOUT"), of every customer. False with the reason when it cannot be read.
bool fnScmApprovedCount(db::DbSession& db, const QString& table, const QString& jdate, int* count, QString* error);

// The numbers among `keys` of `kind` the subsidiary has approved.
bool fnScmApprovedKeys(db::DbSession& db, const ScmKind& kind, const QStringList& keys, QStringList* approved, QString* error);

// One order of the subsidiary, found by its order number (the mill's MK_JSTYLE.PONO): its yarn
// lines (order-in) and fabric lines (order-out).
struct ScmOrderIn {
    QString pdinno, ycode, color;
};
struct ScmOrderOut {
    QString pdoutno, fabno, color, ogcode;
};
struct ScmOrder {
    QString jakno;
    std::vector<ScmOrderIn> in;
    std::vector<ScmOrderOut> out;
};
// False with the reason when the tables cannot be read; `found` false when no order has `pono`.
bool fnScmReadOrder(db::DbSession& db, const QString& pono, ScmOrder* order, bool* found, QString* error);

// Read over the direct connection to the subsidiary's own database (scm_connection.h), where its
// tables go by their own names. The order number of a style: the greatest PONO of its orders of
// the process `process` (setting scm/direct/process, "편직") at the site `site` (scm/direct/site,
// "해솔섬유(VN)"); `found` false when there is none.
QString fnScmDirectSite();
QString fnScmDirectProcess();
bool fnScmDirectOrderNumber(db::DbSession& scm, const QString& styleNo, QString* pono, bool* found, QString* error);
// The subsidiary's candidate rows of one mapping tab for the style and order number, each row's
// fields in the order the tab shows them: 0 partners (STYLENO, PONO, SITE, GCODE), 1 fabrics
// (STYLENO, PONO, FABNO, FABRIC), 2 fabric colours (STYLENO, PONO, FABNO, FABRIC, COLOR), 3 yarns
// (STYLENO, PONO, YCODE, FABRIC, COLOR).
bool fnScmDirectCandidates(db::DbSession& scm, int tab, const QString& styleNo, const QString& pono, std::vector<QStringList>* rows,
                           QString* error);

// A document of the subsidiary as the checks see it: its number, date, row count, kilograms and
// whether it is approved.
struct ScmDocument {
    QString number, jdate;
    int rows = 0;
    int lines = 0; // distinct line numbers among its rows
    double kg = 0;
    bool approved = false;
};
// The mill's documents ("9316" numbers) of `kind` the subsidiary holds.
bool fnScmDocuments(db::DbSession& db, const ScmKind& kind, std::vector<ScmDocument>* documents, QString* error);

// The subsidiary's side of one day for the reconciliation, as a derived table to join (one `?`:
// the day "YYYY-MM-DD"): the mill's documents ("9316" numbers) summed per order and item.
//   Yarn:       PONO, YCODE, COLOR, BRAND, LOTNO, JUL, KG   (receipts and returns, PDIN)
//   Production: PONO, FABNO, COLOR, LOTNO, JUL, WGT         (PDPROD)
//   Shipment:   PONO, FABNO, COLOR, LOTNO, OGCODE, JUL, WGT (PDOUT; OGCODE the ship-to's code there)
enum class ScmDaySide { Yarn, Production, Shipment };
QString fnScmDaySideSql(ScmDaySide side);

// Whether the subsidiary's tables are reached under four-part names from the mill's database
// (setting scm/gateway "linked", the default: the stand-in attached or the schema linkscm), or
// only over the direct connection to the subsidiary's own database ("direct": no cross-database
// names, so the reconciliation reads the day there and compares in the client).
bool fnScmHasFourPartNames();
// The same day's side read over the direct connection (scm_connection.h), the tables by their own
// names: the rows of fnScmDaySideSql's table in its columns, NULL kept.
bool fnScmDirectDaySide(db::DbSession& scm, ScmDaySide side, const QString& jdate, std::vector<std::vector<db::Value>>* rows,
                        QString* error);

// A row of a copy in the subsidiary's own columns: number, line, date, link, lot, count, kilograms
// (brand for yarn). `kg` is written with two decimals, as the receiver reads it back.
data::OutboxRow fnScmRow(const ScmKind& kind, const QString& number, int line, const QString& jdate, const QString& link,
                         const QString& lot, int count, double kg, const QString& brand = {});

// The stand-in's tables and views under `prefix` ("" in its own file, "LINKSCM.DBO." from the
// mill's database on a server), in the order they are made.
QStringList fnScmStandInDdl(const QString& prefix);
// Makes the stand-in on `c`: on a server the schema and its tables, on SQLite the tables in the
// file `c` is. Throws db::DbError.
void fnScmCreateStandIn(db::Connection& c);

// The stand-in's demo: the subsidiary's orders for every style the mill has mapped (MK_JSTYLE.PONO),
// with their yarn lines (MK_SYARN's codes and colours) and fabric lines (each worksheet and
// combination, to every ship-to whose TSL15.VINA_CODE is set), written where missing.
bool fnScmStandInOrdersOfMappings(db::DbSession& db, QString* error);
// The stand-in's demo: the subsidiary's orders of the customer's styles the mill has not mapped
// yet (the work of the order mapping), under the codes the mapping would give them: order number
// "HV" + customer + style key, fabric numbers "F" + key + "-" + worksheet, colours "K" + number,
// yarns "Y" + yarn code in "NATURAL", partner "G" + customer.
bool fnScmStandInOrdersOfUnmapped(db::DbSession& db, const QString& customer, QString* error);
// The stand-in's demo: the subsidiary approves the mill's documents of `kind` of one day.
bool fnScmStandInApprove(db::DbSession& db, const ScmKind& kind, const QString& jdate, QString* error);

// Registers the receivers of target "HS" (one per kind) with the outbox.
void fnScmRegisterReceivers();

// Test hook: the receivers fail after writing `documents` documents (-1: never).
void fnScmGatewayFailAfter(int documents);

} // namespace scm
