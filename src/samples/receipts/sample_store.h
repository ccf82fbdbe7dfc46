#pragma once
// A sample receipt as KNTI0205 saves it: the receipt header (SMP_MAIN), the fabric in front
// (SMP_REQ) and that fabric's combination grid, written in one transaction; the delete of a
// fabric (and of the receipt with its last fabric); the repeat of a receipt under a new number.
// Values arrive as typed, by column name; only the columns listed here are ever written, text as
// bound text (empty as null), numbers parsed as numbers.
#include <optional>

#include <QMap>
#include <QString>

#include "data/binding/descriptors.h"

#include "samples/receipts/combo_grid.h"
#include "samples/receipts/sample_no.h"

class Spread;
namespace db {
class DbSession;
}

namespace samples {

using Columns = QMap<QString, QString>;

struct Refusal {
    QString text, title;
};

// The header checks before a save, in order: receipt date, customer, buyer, division, repeat
// count, and the cancel date of a cancelled receipt (status "04"). The texts end with the
// standard "not saved" message where the screen's own do.
std::optional<Refusal> fnSampleHeaderRefusal(const Columns& header);
// The fabric checks: a body part and a fabric group are required.
std::optional<Refusal> fnSampleFabricRefusal(const QString& body, const Columns& fabric);

// The fabric name: yarn kind, the sub-structure's name (when any) and the structure's name, one
// blank between them.
QString fnSampleFabricName(const QString& yarnKind, const QString& subStructureName, const QString& structureName);

// The amount of a fabric: kilograms times the unit price, two decimals; "0.00" when either is
// empty or no number.
QString fnSampleAmount(const QString& kilograms, const QString& unitPrice);

struct SampleSave {
    bool newReceipt = true;     // a receipt not stored yet: numbered inside the save
    QString smpNo;              // the stored receipt's number
    Columns header;             // SMP_MAIN columns
    bool statusChanged = false; // a stored receipt's status was changed: STAT_DATE is stamped
    QString body, serial;       // the fabric in front; serial "" or "0": a new fabric
    Columns fabric;             // SMP_REQ columns
    Spread* combos = nullptr;   // the fabric's combination grid, or none
    // The screen's bound header and fabric as last filled: a stored receipt or fabric another
    // workstation changed since is refused, nothing written (none given: not compared).
    std::vector<FieldControlInfo>* headerRead = nullptr;
    std::vector<FieldControlInfo>* fabricRead = nullptr;
    // The stored fabric's combination grid as loaded (fnComboGrid_Load): refused the same way.
    const data::KeptImage* combosRead = nullptr;
    // The caption of the page in front: a fabric whose write fails is told by it
    // ("자료저장(<page> )에 실패하였습니다."), as the clerk knows which part of the receipt it was.
    QString page;
};

struct SavedSample {
    QString smpNo, serial;
    SampleSerials serials; // of a new receipt
};

// Checks everything, then writes in one transaction: a new receipt's serials and number, the
// header (insert or update), the status date, the fabric (a new fabric takes the highest serial
// of the whole receipt plus one) and its combinations. Any refusal or failure is told in a box
// and leaves the database as it was; nullopt then.
std::optional<SavedSample> fnSaveSample(db::DbSession& db, const SampleSave& save);

enum class FabricDelete { Failed, Deleted, DeletedWithReceipt };
// The fabric a delete names: a receipt number, a body part and a serial above 0, in that order.
std::optional<Refusal> fnSampleFabricKeyRefusal(const FabricKey& key);
// Deletes the fabric with its shares, combinations and yarns in one transaction; with
// `receiptToo` the receipt goes too when no fabric of it remains. Failed after a message. With
// what the screen read of the fabric and its combination grid, a fabric another workstation
// changed since is refused, nothing deleted. A fabric whose delete fails is told by the caption of
// the page in front (`page`: "자료삭제(<page> )에 실패하였습니다.").
FabricDelete fnDeleteSampleFabric(db::DbSession& db, const FabricKey& key, bool receiptToo,
                                  std::vector<FieldControlInfo>* fabricRead = nullptr,
                                  const data::KeptImage* combosRead = nullptr, const QString& page = {});

// A new receipt repeating `oldNo`: the header on screen (`header`, whose REF_SMP_NO names the
// chain's first receipt; empty: `oldNo` starts the chain) inserted under a new number with the
// chain's next repeat count, and the old receipt's fabrics copied without their name, amount,
// billing kind and tracking; all in one transaction, after the insert's OK/Cancel question. The new
// number, or nullopt after a message (`cancelled` set when the question was cancelled or the
// transaction failed and was rolled back: the screen then starts an empty new receipt).
struct RepeatedSample {
    QString smpNo;
    int frequency = 0;
};
std::optional<RepeatedSample> fnRepeatSample(db::DbSession& db, const QString& oldNo, Columns header,
                                             const QString& fabricGroup, bool* cancelled = nullptr);

} // namespace samples
