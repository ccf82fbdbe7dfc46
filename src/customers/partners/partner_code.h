#pragma once
// Partner codes: four digits, numbered by the customer master.
#include <QString>

namespace db {
class DbSession;
}

namespace customers {

// What is wrong with a code typed for a new partner ("" when it may be used or numbered): up to
// four digits, or nothing.
QString fnPartnerCodeRefusal(const QString& typed);

// The code a new partner is stored under, read on `db` inside the save's transaction: the typed
// code with four digits ("150" -> "0150", nothing -> "0001") when it is free, else the highest
// code plus one. "" with the reason in `refusal` when the codes are used up ("9999") or cannot be
// read.
QString fnNewPartnerCode(db::DbSession& db, const QString& typed, QString* refusal);

// The notice after a new partner was stored under `stored` where `typed` was typed and found taken
// (another workstation's partner saved first, or one stored before), in the work language; ""
// when nothing was typed or the typed code is the one stored.
QString fnPartnerCodeTakenNotice(const QString& typed, const QString& stored);

} // namespace customers
