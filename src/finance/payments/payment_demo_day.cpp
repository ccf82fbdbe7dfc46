// The payments of the demo's last day: each knitting subcontractor given work in the day's month
// is paid one line of the month before in full that day (billed amount and VAT, nothing of it paid
// yet), ahead of the year's plan, which pays a month's lines from the 20th day after it; so the
// day's and the month's payment statements have a payment to show.
#include "finance/payments/payment_demo.h"

#include <QDate>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "finance/payments/payment_queries.h"
#include "finance/payments/payment_rules.h"
#include "finance/payments/payment_save.h"

namespace finance {

namespace {

data::Decimal numberPaymentDay(const QString& s) { return data::Decimal::fromValue(QVariant(s)).value_or(data::Decimal()); }

} // namespace

bool fnPaymentDemoOnTheLastDay(db::DbSession& db, const QDate& today, QString* error)
{
    const QString date = today.toString(QStringLiteral("yyyy/MM/dd")), month = today.addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT A.SUBCON_COM FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO "
                                      "AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP WHERE R.ORDER_DATE >= ? "
                                      "AND R.ORDER_DATE <= ? AND ISNULL(A.SUBCON_COM, '') NOT IN ('', ?) ORDER BY 1"),
                       {db::Value(today.toString(QStringLiteral("yyyy/MM/01")).toStdString()), db::Value(date.toStdString()),
                        db::Value(std::string("0001"))}))
        return (*error = db.ErrorText(), false);
    QStringList subcons;
    for (; !db.EOF(); db.MoveNext()) subcons << db.GData(0).trimmed();
    db.MClose();
    const data::Decimal zero;
    for (const QString& sub : subcons) {
        const PaymentConditions c{false, month, sub, date};
        const auto listing = fnPaymentListing(db, c, error);
        if (!listing) return false;
        const std::vector<PaymentRow> listed = fnPaymentRowsOf(c, *listing);
        std::vector<PaymentRow> rows;
        for (std::size_t i = 0; i < listed.size() && rows.empty(); ++i) {
            const QStringList& l = (*listing)[i];
            // billed (9, 10); paid on the day, before it, claimed (11, 13, 15, 17)
            const data::Decimal total = numberPaymentDay(l.value(9)) + numberPaymentDay(l.value(10));
            if (!(zero < total)) continue;
            bool touched = false;
            for (int k : {11, 12, 13, 15, 16, 17}) touched = touched || numberPaymentDay(l.value(k)) != zero;
            if (touched) continue;
            PaymentRow r = listed[i];
            const data::Decimal tax = fnPaymentVat(total);
            r.payMoney = (total - tax).text(0);
            r.payTax = tax.text(0);
            rows.push_back(r);
        }
        if (rows.empty()) continue;
        const PaymentOutcome o = fnPaymentSave(db, c, c, rows, QStringLiteral("ADMIN"));
        if (o.kind != PaymentOutcome::Done) {
            *error = QStringLiteral("payment demo %1 %2 %3: %4").arg(month, sub, date, o.text);
            return false;
        }
    }
    return true;
}

} // namespace finance
