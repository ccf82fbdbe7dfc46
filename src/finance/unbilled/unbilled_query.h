#pragma once
// KNTI0722 (period start "YYYY/MM/01", cut-off date "YYYY/MM/DD", customer): what a customer's
// order rounds shipped up to the cut-off and is not billed, one row per round, in style, worksheet
// and round order. A round is listed when its proposal is above 0 or a row of MK_NO_ASK is stored
// for the cut-off date. Within the settlement month (the cut-off's first seven characters):
// - shipped before: its lot lines (a return, book "R1", minus) dated before the period start;
//   shipped in the month: those from the period start to the cut-off;
// - billed before: the dong ledger's ASK_KG (MK_MONTH_ASK) of the months before;
// - earlier unbilled: NOASK_KG of the month's cut-off dates before this one;
// - proposed kg = shipped − billed − earlier unbilled, at the round's price (to the cent); amount
//   = kg x price rounded once to the cent, VAT = amount x the rate of the latest month before the
//   settlement month where the style's VAT_YN is "Y", rounded once; a stored row gives its own
//   kilograms, price, amount, VAT, note and mark instead.
// The 25 columns, by position: 0 COM_CODE, 1 STYLE_NO, 2 PO_NO, 3 the worksheet's part name,
// 4 yarn kind and fabric name, 5 STEP, 6 ORDER_QTY, 7 unit price, 8 shipped before, 9 billed
// before, 10 shipped in the month, 11 shipped in all, 12 remaining = (order − shipped) −
// (earlier + unbilled), 13 earlier unbilled, 14 unbilled kg, 15 amount, 16 VAT, 17 NOTE,
// 18 VAT_YN, 19 stored amount (0 when none), 20 mark ("1" free of charge, else "0"),
// 21 stored mark, 22 WS_SERL, 23 and 24 the stored row's ORDER_KG and CHULGO_KG ("" when none is
// stored: with 14, 7, 19, 16, 17 and 21 what the save compares). Numbers are plain texts ("12.50").
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "finance/unbilled/unbilled_save.h"

namespace db {
class DbSession;
class Registry;
}

namespace finance {

constexpr int kUnbilledColumns = 25;

void sbRegisterUnbilledQuery(db::Registry& registry);

// The call of KNTI0722, its values quoted.
QString fnUnbilledCall(const QString& periodStart, const QString& cutOff, const QString& customer);
// The listing's rows as the save takes them (what the screen's grid holds after a query).
std::optional<std::vector<UnbilledRow>> fnUnbilledListing(db::DbSession& db, const QString& periodStart, const QString& cutOff,
                                                           const QString& customer, QString* error);
// One result row (25 fields) as a save row, the stored row as it read it.
UnbilledRow fnUnbilledRowOf(const QStringList& fields);

} // namespace finance
