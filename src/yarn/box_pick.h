#pragma once
// Choosing the boxes a document takes out of stock: the first n boxes of a stock group in barcode
// order, read inside the writer's transaction so that two workstations cannot take the same box.
#include <vector>

#include <QString>
#include <QStringList>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace yarn {

// One column of a stock group and its value. An empty text value matches NULL and '' alike, as
// the stock rows store a missing brand or supplier either way.
struct GroupColumn {
    QString column; // a column of MK_BLOCKSTATUS, named by the program, never typed
    db::Value value;
};

struct BoxPick {
    bool ok = false;
    QStringList barcodes; // in the order picked
    long long inStock = 0; // boxes of the group in stock when read
    QString error;         // the database's message when the read failed
    QStringList missing;   // listed boxes no longer in the group's stock (fnPickListedBoxes)
};

enum class PickOrder { LowestFirst, HighestFirst };

// The `n` boxes of the group in stock. Refused (ok false, `error` empty) when fewer than `n` remain;
// a count below 1 is refused as well.
BoxPick fnPickBoxes(db::DbSession& db, const std::vector<GroupColumn>& group, long long n,
                    PickOrder order = PickOrder::LowestFirst);

// The boxes a clerk ticked, taken only when every one still lies in the group's stock (`missing`
// names the others); `barcodes` then holds them in barcode order. An empty list is refused.
BoxPick fnPickListedBoxes(db::DbSession& db, const std::vector<GroupColumn>& group, const QStringList& listed);

} // namespace yarn
