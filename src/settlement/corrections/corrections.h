#pragma once
// Post-shipment corrections: yarn issued to a shipped style moved to another style, worksheet,
// combination and yarn of the same customer (KNTI0242: the boxes leave their issue lines, are
// converted by the customer conversion writer and issued again on the document's own paper), and
// rolls moved to another order line of any customer (KNTI0241). Each save is one numbered document
// logged in MK_STUIP_CONV or MK_SMAKE_CONV, which the history queries KNTQ0242 and KNTQ0241 list.
//
// The writers take what a screen listed and read everything else from the stored rows inside one
// transaction; a box or roll that another workstation moved since the list is refused by name.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/area.h"
#include "db/value.h"
#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

std::vector<db::SchemaObject> fnCorrectionSchema();
std::vector<app::CodeReference> fnCorrectionReferences();
void sbRegisterCorrectionProcedures(db::Registry& registry);
// correction-yarn: each MK_STUIP_CONV row's boxes and kilograms equal its MK_SYARN_CONV rows;
// correction-fabric: no MK_SMAKE_CONV row without rolls.
std::vector<app::AreaCheck> fnCorrectionChecks();

// A correction document: "T" (yarn) or "P" (fabric), the server's date yyyymmdd and a serial of
// the day of three digits; and the server's date "YYYY/MM/DD".
struct CorrectionDoc {
    QString paperNo;
    QString date;
};
// Numbered on `db` (inside the caller's transaction, MK_SERL_COUNTER): false with `error` when the
// day's 999 are used or the counter cannot be read.
bool fnCorrectionPaperNo(db::DbSession& db, const QString& letter, CorrectionDoc* doc, QString* error);

// A statement with its bound values.
struct BoundQuery {
    QString sql;
    std::vector<db::Value> params;
};

// --- yarn (KNTI0242) ---

struct YarnOrder {
    QString comCode, poNo, wsSerl, nameNo, yarnCode;
};
struct ListedIssueBox {
    QString paperNo, barcode;
};
struct YarnCorrection {
    QString periodFrom; // the listed period's start "YYYY/MM/DD"
    QString newDate;    // the input date the boxes take
    QString machCode;   // the source machine, also the target paper's
    YarnOrder from, to; // to.comCode is from.comCode
    QString user;
    QList<ListedIssueBox> boxes;
    CorrectionDoc doc; // set by the save
};

// The ten values of the list (period from and to, customer, PO_NO, WS_SERL, NAME_NO, YARN_CODE,
// MACH_CODE, paper, lot; paper and lot open when empty): 17 fields a box.
BoundQuery fnYarnCorrectionList(const QStringList& values);
// The presence checks of the save, in the screen's order ("" outcome ok).
yarn::Outcome fnYarnCorrectionRefusal(const YarnCorrection& c);
// The save in one transaction; nothing chosen writes nothing.
yarn::Outcome fnYarnCorrectionSave(db::DbSession& db, YarnCorrection& c);
// Its steps inside the caller's transaction, `c.doc` numbered (KNTI0242_TUIP, KNTI0242_IPGO): one
// box, which must still be issued on its paper under the listed source, leaves its line and is
// converted to the target order; then the document's converted boxes are issued again on a paper
// of the document's number and the correction is logged.
yarn::Outcome fnYarnCorrectionTuip(db::DbSession& db, const YarnCorrection& c, const ListedIssueBox& box);
yarn::Outcome fnYarnCorrectionIpgo(db::DbSession& db, const YarnCorrection& c);

// --- fabric (KNTI0241) ---

struct FabricOrder {
    QString comCode, poNo, wsSerl, nameNo;
};
struct FabricCorrection {
    QString periodFrom;
    FabricOrder from, to;
    QString user;
    QStringList rolls;
    CorrectionDoc doc;
};

// The six values (period from and to, customer, PO_NO, WS_SERL, NAME_NO): 15 fields a roll.
BoundQuery fnFabricCorrectionList(const QStringList& values);
yarn::Outcome fnFabricCorrectionRefusal(const FabricCorrection& c);
yarn::Outcome fnFabricCorrectionSave(db::DbSession& db, FabricCorrection& c);
// One roll, which must still lie on a line of the listed source and not be merged away, moved to
// the target's line of its date, machine and shift (made when missing), in the caller's
// transaction (KNTI0241_DAYMAKE).
yarn::Outcome fnFabricCorrectionDaymake(db::DbSession& db, const FabricCorrection& c, const QString& roll);

// The demo's corrections of a month "YYYY/MM" (the settlement year writes them before it settles
// and closes the month): eight yarn corrections of five boxes and eight fabric ones of six rolls.
bool fnCorrectionDemo(db::DbSession& session, const QString& month, QString* error);

// --- history (KNTQ0242, KNTQ0241) ---

// KNTQ0242: twelve values (period, customer, source PO and yarn, target PO and yarn, lot, team,
// buyer, division, order "1" by customer else by date); ten columns ordered by the first two.
BoundQuery fnYarnHistoryQuery(const QStringList& values);
// KNTQ0241: thirteen values (period, customer, source PO, worksheet, combination, target PO,
// worksheet, combination, team, buyer, division, order).
BoundQuery fnFabricHistoryQuery(const QStringList& values);

} // namespace settlement
