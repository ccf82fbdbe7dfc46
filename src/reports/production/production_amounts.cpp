/*
 * Gives the production reports their shared steps from database text to whole dong. A caller puts
 * the price join into its statement, reads the figures with fnProductionFigure and hands kilograms
 * and prices to ProductionDong::of, which looks up a dollar rate only where one is needed. An
 * object is bound to one day's rates.
 */
#include "reports/production/production_amounts.h"

#include "app/language.h"

#include <QDate>

#include "db/registry.h"
#include "settlement/settlement_rules.h"

namespace reports {

data::Decimal fnProductionFigure(const QString& text)
{
    const std::optional<data::Decimal> d = data::Decimal::parse(text);
    return d ? *d : data::Decimal(0);
}

void sbRequireProductionDay(const QString& day, const std::string& procedure)
{
    // 2024/02/30 has the right length but fails as a date.
    if (day.size() != 10 || !QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).isValid())
        throw db::ProcedureError(procedure + ": " + fnWorkText({"생산일이 올바른 날짜가 아닙니다: ", "Ngày sản xuất không phải là ngày hợp lệ: "}).toStdString() + day.toStdString());
}

std::string fnFirstRoundPriceJoin(const std::string& a)
{
    // Of steps 2 and 3 only step 2 joins; joining both would repeat the row and double its sums.
    // The closing blank lets a WHERE follow directly.
    return "LEFT JOIN MK_WS_STYLE P ON P.PO_NO = " + a + ".PO_NO AND P.COM_CODE = " + a + ".COM_CODE AND P.WS_SERL = " + a + ".WS_SERL AND "
        + a + ".SMP_NO = '' AND P.STEP = (SELECT MIN(T.STEP) FROM MK_WS_STYLE T WHERE T.PO_NO = " + a + ".PO_NO AND T.COM_CODE = " + a
        + ".COM_CODE AND T.WS_SERL = " + a + ".WS_SERL) ";
}

// rates_ is declared first and so is built from day before day_ moves it away; with the members
// swapped it would get a moved-from text.
ProductionDong::ProductionDong(db::Connection& c, std::string day, std::string caller)
    : rates_(c, day), day_(std::move(day)), caller_(std::move(caller))
{
}

std::optional<data::Decimal> ProductionDong::of(const QString& customer, const data::Decimal& kg, const data::Decimal& unitPrice,
                                                const data::Decimal& vndPrice)
{
    const std::optional<data::Decimal> rate =
        unitPrice.sign() > 0 && vndPrice.sign() <= 0 ? rates_.of(customer) : std::optional<data::Decimal>();
    const settlement::OrderAmount a = settlement::fnOrderAmount(kg, unitPrice, vndPrice, rate);
    // No price is an ordinary outcome; a price without dong is an error.
    if (!a.priced) return std::nullopt;
    if (!a.dong) throw db::ProcedureError(caller_ + ": " + customer.toStdString() + ": no dollar rate on or before " + day_);
    return *a.dong;
}

} // namespace reports
