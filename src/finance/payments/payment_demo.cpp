// The payments of the demo's year, through the writer, once every month is settled: each
// subcontract billing line with something billed is paid within 60 days after its month, in one
// payment 25 days after it or, every third line, in two (30 % after 20 days, the rest after 50);
// every ninth line has a claim of a hundredth of its amount on its last payment, every seventh
// carries a freight of 30,000 dong on its first. Payments that would fall after `today` are not
// made, so the year ends with payables open.
#include "finance/payments/payment_demo.h"

#include <QDate>
#include <map>
#include <tuple>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/payments/payment_rules.h"
#include "finance/payments/payment_save.h"

namespace finance {

namespace {

using data::Decimal;

const QString kPaymentDemoUser = QStringLiteral("ADMIN");

struct Payment {
    QString poNo, comCode, wsSerl, paperNo;
    Decimal money, tax, claimMoney, truck;
};
// pay date, month, subcontractor
using BatchPaymentDemo = std::tuple<QString, QString, QString>;

Decimal number(const QString& s) { return Decimal::fromValue(QVariant(s)).value_or(Decimal()); }

// A payment of `total` (net and one eleventh VAT).
void split(Payment& p, const Decimal& total)
{
    p.tax = fnPaymentVat(total);
    p.money = total - p.tax;
}

} // namespace

bool fnPaymentDemo(db::DbSession& db, const QDate& today, QString* error)
{
    const QString first = today.addMonths(-12).toString(QStringLiteral("yyyy/MM")), last = today.addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    const QString todayText = today.toString(QStringLiteral("yyyy/MM/dd"));
    const auto dayAfter = [](const QString& month, int days) {
        return QDate::fromString(fnBillingSlipDate(month), QStringLiteral("yyyy/MM/dd")).addDays(days).toString(QStringLiteral("yyyy/MM/dd"));
    };
    if (!db.OpenResult(QStringLiteral("SELECT YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_MONEY, ASK_TAX FROM MK_SUBCON_ASK "
                                      "WHERE YYYYMM >= ? AND YYYYMM <= ? ORDER BY YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO"),
                       {db::Value(first.toStdString()), db::Value(last.toStdString())}))
        return (*error = db.ErrorText(), false);
    std::map<BatchPaymentDemo, std::vector<Payment>> plan;
    int n = 0;
    for (; !db.EOF(); db.MoveNext()) {
        const QString month = db.GData(0).trimmed(), sub = db.GData(1).trimmed();
        const Decimal total = number(db.GData(6)) + number(db.GData(7));
        if (!(Decimal() < total)) continue;
        ++n;
        const Payment base{db.GData(2).trimmed(), db.GData(3).trimmed(), db.GData(4).trimmed(), db.GData(5).trimmed(), {}, {}, {}, {}};
        const Decimal claim = n % 9 == 0 ? number(db.GData(6)) * Decimal::fromUnits(1, 2) : Decimal();
        const Decimal claimed = claim.rounded(0);
        std::vector<std::pair<QString, Payment>> payments;
        if (n % 3 == 0) {
            Payment a = base, b = base;
            const Decimal part = (total * Decimal::fromUnits(30, 2)).rounded(0);
            split(a, part);
            split(b, total - part - claimed);
            b.claimMoney = claimed;
            payments = {{dayAfter(month, 20), a}, {dayAfter(month, 50), b}};
        } else {
            Payment a = base;
            split(a, total - claimed);
            a.claimMoney = claimed;
            payments = {{dayAfter(month, 25), a}};
        }
        if (n % 7 == 0) payments.front().second.truck = Decimal(30000);
        for (auto& [date, p] : payments)
            if (date <= todayText) plan[{date, month, sub}].push_back(p);
    }
    db.MClose();

    for (const auto& [batch, payments] : plan) {
        const auto& [date, month, sub] = batch;
        const PaymentConditions c{false, month, sub, date};
        const auto listing = fnPaymentListing(db, c, error);
        if (!listing) return false;
        std::vector<PaymentRow> rows;
        for (PaymentRow& r : fnPaymentRowsOf(c, *listing))
            for (const Payment& p : payments)
                if (r.poNo == p.poNo && r.comCode == p.comCode && r.wsSerl == p.wsSerl && r.paperNo == p.paperNo) {
                    r.payMoney = p.money.text(0);
                    r.payTax = p.tax.text(0);
                    r.claimMoney = p.claimMoney.text(0);
                    r.truckFee = p.truck.text(0);
                    rows.push_back(r);
                }
        if (rows.empty()) continue;
        const PaymentOutcome o = fnPaymentSave(db, c, c, rows, kPaymentDemoUser);
        if (o.kind != PaymentOutcome::Done) {
            *error = QStringLiteral("payment demo %1 %2 %3: %4").arg(month, sub, date, o.text);
            return false;
        }
    }
    return true;
}

} // namespace finance
