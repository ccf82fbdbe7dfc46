#pragma once
// The subcontract settlement of a knitter's month (MAGAM_SUB_MAIN) and the yarn it holds
// (MAGAM_SUB_MAIN_1), built in the caller's transaction in the knitter's settlement period.
#include <QString>
#include <optional>
#include <vector>

#include "settlement/runs/fabric_run.h"

namespace db {
class Registry;
}

namespace settlement {

// The run's own rows of MK_SUBCON_ASK (PAPER_NO '', not confirmed) and the rows of MK_SUBCON_YARN.
const LedgerShape& fnSubconAskLedger();
const LedgerShape& fnSubconYarnLedger();

struct SubconMonth {
    LedgerRows ask, yarn;
};

// The figures of month "YYYY/MM" of subcontractor `subcon` (narrowed to a customer and a style
// when given). Per style worksheet: the fabric received from the knitter (MK_PROD_IPHA) billed at
// the worksheet's subcontract price (MK_SUBCON_SHEET), in whole dong, VAT at the month's rate. Per
// style and yarn: carried = the last month's stock at the knitter, shipped to it (MK_F2MOVE_SUB,
// "O" plus, "I" minus), used = the fabric received x the yarn's share, loss = used x the knitter's
// loss ratio (MK_YARN_SUB), the write-off typed on the row, and the stock left.
std::optional<SubconMonth> fnComputeSubconMonth(db::DbSession& db, const QString& month, const QString& customer,
                                                const QString& po, const QString& subcon, QString* error);

// MAGAM_SUB_MAIN (`withBilling`) or MAGAM_SUB_MAIN_1: replaces the run's own rows of the month; a
// confirmed billing row, the notes and the typed write-offs stay.
bool fnRunSubconMonth(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                      const QString& subcon, const QString& userName, bool withBilling, QString* error);

// The yarn each knitter holds at the end of `day` ("YYYY/MM/DD"), by the month rule above applied
// to every settlement period from the knitter's first move up to the day (the day's period cut at
// the day): shipped - used - loss - the write-offs of the months whose period has ended by then.
// A settled month's last day so gives its MK_SUBCON_YARN.JAEGO_KG. `subcon` empty: every knitter
// with a move or a receipt by the day. Rows with every figure zero are left out; sorted by
// knitter, PO, customer and yarn.
struct SubconYarnStock {
    QString subcon, po, customer, yarn;
    data::Decimal shipped, used, loss, writtenOff, left;
};
std::optional<std::vector<SubconYarnStock>> fnSubconYarnOn(db::DbSession& db, const QString& day, const QString& subcon,
                                                           QString* error);

void sbRegisterSubconRuns(db::Registry& registry);

} // namespace settlement
