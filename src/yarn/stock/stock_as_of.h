#pragma once
// The box stock of a past date, derived from the logs; today's stock is the table itself.
#include <QString>

namespace db {
class DbSession;
}

namespace yarn {

// The boxes in stock at the end of `date` ("YYYY/MM/DD"): those whose moves up to that date leave
// them in (receipts, floor returns and re-receipts bring a box in; issues, shipments, processing
// and supplier returns take it out), in the block of their last cart move since they came in,
// booked to the order of their last customer (kind "4") or internal conversion since then, with
// the weight last recorded for them. A SELECT in the screens' dialect with the stock table's
// columns (box_columns.h), or "" when `date` is no date. The drivers give the same rows and differ
// in cost only: they start from the boxes received up to the date, from the boxes held now and
// those gone out after it (a box set aside on or before the date is out then), or from every
// box's moves counted at once.
enum class StockDriver { Receipts, Holdings, Balances };
QString fnStockAsOfSql(const QString& date, StockDriver driver);
// The same with the cheaper driver for `date` on `db`: on SQLite the smaller of the receipts up to
// the date and those after it decides (each counted only as far as needed to tell); a server
// counts the moves at once.
QString fnStockAsOfSql(db::DbSession& db, const QString& date);

// Per box, its moves into stock less its moves out up to `dateLimit` ("" for all of them): a
// derived table of BARCODE and BALANCE, 1 for a box in stock and 0 for one out. Counting needs
// no order of the moves of one day.
QString fnBoxBalanceSql(const QString& dateLimit);
// The moves it counts, a row each: BARCODE, M (1 into stock, -1 out) and BORN (1 for the box's
// receipt or floor return, the rows it is born with).
QString fnBoxMovesSql(const QString& dateLimit);

} // namespace yarn
