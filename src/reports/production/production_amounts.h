#pragma once
// The production reports' dong of what a line knitted: the line's prices are those of its
// worksheet's first round (MK_WS_STYLE with the lowest STEP; a sample line has none), turned into
// whole dong by the amounts rule of the settlement area (settlement::fnOrderAmount), the dollar
// rate that of the customer's basis on or before the day (OrderDongRates). The ranking build and
// the quantity and amount report share it, so their dong agree.
#include <QString>
#include <optional>
#include <string>

#include "data/money.h"
#include "reports/orders/order_balance.h"

namespace reports {

// "LEFT JOIN MK_WS_STYLE P ON ..." for rows `alias` carrying PO_NO, COM_CODE, WS_SERL and SMP_NO:
// P.UNIT_PRICE and P.VND_PRICE are the first round's prices (NULL for samples and no round).
std::string fnFirstRoundPriceJoin(const std::string& alias);

// A figure the database gave as text (a NULL or no number reads 0).
data::Decimal fnProductionFigure(const QString& text);

// Throws db::ProcedureError naming `procedure` unless `day` is a real date "YYYY/MM/DD".
void sbRequireProductionDay(const QString& day, const std::string& procedure);

class ProductionDong {
public:
    // `caller` names the procedure in the message of a missing dollar rate.
    ProductionDong(db::Connection& c, std::string day, std::string caller);
    // The dong of `kg` at the prices; nullopt for a line without a price. Throws
    // db::ProcedureError where a dollar price finds no dollar rate.
    std::optional<data::Decimal> of(const QString& customer, const data::Decimal& kg, const data::Decimal& unitPrice,
                                    const data::Decimal& vndPrice);

private:
    OrderDongRates rates_;
    std::string day_, caller_;
};

} // namespace reports
