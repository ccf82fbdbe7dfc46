// The amounts of order kilograms on a day: dollars to the cent, dong from the round's dong price
// or else from the dollars at the customer's basis rate of the latest rate day on or before the
// day, whole dong, and a line without a price counted in kilograms only.
#include "settlement/settlement_fixture.h"
#include "settlement/settlement_rules.h"

namespace {

using namespace settlementtest;
using data::Decimal;

class OrderAmounts : public SettlementTest {};

TEST_F(OrderAmounts, DollarsAndDongOfALine)
{
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND, VND_2) VALUES ('2024/03/13', 1, 25000, 24500), ('2024/03/15', 1, 26000, 0)"));
    db::DbSession db(gobjConnHolder->Connection());
    QString error;
    const auto rate = [&](const char* basis) { return settlement::fnDongRateOn(db, QStringLiteral("2024/03/14"), QString::fromLatin1(basis), &error); };
    const struct {
        const char* what;
        const char* kg;
        const char* price;
        const char* vnd;
        std::optional<Decimal> rate;
        const char* expected; // priced, dollars, dong ("none" without a rate)
    } cases[] = {
        {"dollars only", "100", "2.50", "0", std::nullopt, "1 250.00 none"},
        {"the round's dong price", "100", "2.50", "60000", std::nullopt, "1 250.00 6000000"},
        {"the basis rate set the day before", "100", "2.50", "0", rate("4"), "1 250.00 6250000"},
        {"another basis column", "100", "2.50", "0", rate("6"), "1 250.00 6125000"},
        {"to the cent, then whole dong", "33.333", "1.125", "0", rate("4"), "1 37.50 937500"},
        {"a dong price alone", "12.5", "0", "61000", std::nullopt, "1 0.00 762500"},
        {"no price: kilograms only", "100", "0", "0", rate("4"), "0 0.00 none"},
    };
    for (const auto& c : cases) {
        const settlement::OrderAmount a = settlement::fnOrderAmount(*Decimal::parse(QString::fromLatin1(c.kg)),
                                                                    *Decimal::parse(QString::fromLatin1(c.price)),
                                                                    *Decimal::parse(QString::fromLatin1(c.vnd)), c.rate);
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(int(a.priced)).arg(a.dollars.text(2), a.dong ? a.dong->text(0) : QStringLiteral("none")),
                  QString::fromLatin1(c.expected))
            << c.what;
    }
    EXPECT_EQ(settlement::kNoPrice, "단가없음");
    EXPECT_FALSE(rate("5")) << "a basis whose column has no rate up to the day";
}

} // namespace
