#pragma once
// The writers of cart moves: a box in stock taken to another block (MK_BLOCK_CONV row and the
// stock row's block), and the cancel of a listed move, which puts the box back where it was.
#include <QList>
#include <QString>
#include <QStringList>

#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace yarn {

// A ticked move as the modify/cancel list shows it: the box and the move's own date.
struct ListedMove {
    QString barcode;
    QString changeDate;
};

// Moves the ticked boxes to the block (`cgCode`, `blCode`) on `stamp.date`; a box moved already
// that day, lying in that block, or gone from the stock since the list is refused.
Outcome fnCartMoveSave(db::DbSession& db, const Stamp& stamp, const QString& cgCode, const QString& blCode,
                       const QStringList& barcodes);
// Cancels the ticked moves, each by its own date: only the box's latest move, while the box is
// still in the block it was moved to.
Outcome fnCartMoveCancel(db::DbSession& db, const QList<ListedMove>& moves);

} // namespace yarn
