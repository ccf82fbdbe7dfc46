#pragma once
// The refusal a clerk reads when a save meets a key that stands already (a second conversion of
// a box on one day, a document number taken twice, two workstations saving one record): what the
// record is, as its area names the table (app::KeyedRecord), and why, in the work language. The
// database layer recognises the failure (db/key_violation.h); this is its wording, installed
// with the standard messages, so that every screen showing a session's ErrorText shows it.
#include <QString>

#include "db/declared_sizes.h"
#include "db/key_violation.h"
#include "db/server_trouble.h"

namespace app {

struct KeyedRecord;

// The installed areas' name of the table's rows for the key over `columns` (the entry naming
// those columns, else one naming no columns, else any of the table's); null when none does.
const KeyedRecord* fnKeyedRecord(const QString& table, const QStringList& columns);

// The refusal of the write, in Vietnamese or Korean: "<record>: <why>. <what to do>".
QString fnKeyRefusalText(const db::KeyViolation& violation, bool vietnamese);

// The cause of a failure of the database for want of itself (the server's link lost, the server
// short of its disk, memory or connections, not reached, refusing the login or without the
// database; an SQLite file on a full or failing disk, read only, damaged or not opened; the
// computer out of memory; another database a statement reads not at hand), in Vietnamese or
// Korean; "" for None. The start-up's box shows it.
QString fnTroubleCauseText(db::ServerTrouble trouble, bool vietnamese);

// The refusal of work failed for such a cause, in Vietnamese or Korean: the cause, and that
// nothing was stored (for another database not at hand: the cause, and to ask the administrator).
QString fnTroubleRefusalText(db::ServerTrouble trouble, bool vietnamese);

// The refusal of a value the database layer found too long or too large for its column (a save
// whose screen did not check it first), in Vietnamese or Korean: the column as the database names
// it, its size against what was given, and that it was not stored.
QString fnUnfitRefusalText(const db::UnfitValue& unfit, bool vietnamese);

// What a clerk reads when another workstation held the data past the lock wait (10 s), in
// Vietnamese or Korean, in place of the driver's "database is locked".
QString fnBusyRefusalText(bool vietnamese);

// Makes these the database layer's refusals, in the language given (sbMessages_Init calls it).
void sbKeyRefusal_Init(bool vietnamese);

} // namespace app
