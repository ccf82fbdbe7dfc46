#pragma once
// The machines held: what a save does with one row of a snapshot.
#include <QString>

#include "masters/materials/price_rules.h"

namespace masters {

// A row of the grid with its state letter and whether the base date already holds its item,
// needle count and inch. A row marked "D" deletes the stored row. A row marked "I" or "U" is
// inserted when new; a stored one is updated, or deleted when neither the mill nor the partner
// holds a machine of it any more and no remark is kept. Unmarked rows write nothing.
RowWrite fnGamaRowWrite(const QString& letter, bool stored, int millCount, int partnerCount, const QString& remark);

// A machine count as typed: empty is 0, otherwise a whole number from 0 to 99999. Nothing for
// anything else.
std::optional<int> fnMachineCount(const QString& text);

} // namespace masters
