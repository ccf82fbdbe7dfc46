// The demo's sample billing: the accounting office bills a month's sample invoices before the
// month is settled and closed, so the settlement's month loop calls it first for each month. The
// month's sample fabric leaves first: one request in eight of the month's priced sample receipts
// is shipped on an invoice of the customer's sample style through the shipment writer (typed by
// hand, the mill knitting it); a request knitted from the mill's stock yarn lists its yarns on the
// invoice (the sample-yarn rows, the kilograms shared), one knitted from its own yarn lists none;
// one in four of the others is knitted from an open main-work style's yarn, one to three of its
// yarns listed the same way.
// Then per customer with sample invoices shipped in the month, four lines of five are billed whole
// for the month through the billing save itself, and every tenth billed line is corrected to nine
// tenths of its kilograms, as a clerk corrects a slip.
#include "app/demo_data.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/invoice_save.h"
#include "finance/billing/sample_billing_demo.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/billing/sample_billing_save.h"
#include "finance/billing_rules.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using data::Decimal;
using data::Money;

// The line billed for `kg` kilograms at the month's rate.
void bill(SampleBillingLine& l, const Decimal& kg, const Decimal& rate)
{
    const Money amount = fnBilledAmount(kg, Decimal::parse(l.unitPrice).value_or(Decimal())).value_or(Money{});
    l.askKg = kg.text(2);
    l.askMoney = amount.text();
    l.askTax = fnBilledVat(amount, rate).value_or(Money{}).text();
}

bool save(db::DbSession& s, const QString& month, const std::vector<SampleBillingLine>& lines, QString* error)
{
    const SampleBillingOutcome o = fnSampleBillingSave(s, month, lines, QString(), QLatin1String(kDemoSuperuser));
    if (o.kind == SampleBillingOutcome::Saved || o.kind == SampleBillingOutcome::Nothing) return true;
    *error = QStringLiteral("sample billing %1: %2").arg(month, o.text.trimmed());
    return false;
}

// The month's sample shipments, each dated the request's receipt day plus a week within the month.
bool shipSamples(db::DbSession& s, const QString& month, QString* error)
{
    if (!s.OpenResult(QStringLiteral("SELECT M.COM_CODE, J.PO_NO, J.STYLE_NO, R.SMP_NO, R.BODY_GUBUN, R.SERL, R.TG_CODE, M.RECEIPT_DATE, "
                                     "ISNULL(R.ORDER_KG, 0), ISNULL(R.YARN_INCOME, ''), (SELECT MIN(Y.YARN_CODE) FROM SMP_YARN Y WHERE Y.SMP_NO = R.SMP_NO "
                                     "AND Y.BODY_GUBUN = R.BODY_GUBUN AND Y.SERL = R.SERL) FROM SMP_REQ R INNER JOIN SMP_MAIN M ON M.SMP_NO = R.SMP_NO "
                                     "INNER JOIN MK_JSTYLE J ON J.COM_CODE = M.COM_CODE AND J.STYLE_NO = '샘플' "
                                     "AND J.PO_NO = (SELECT MIN(J2.PO_NO) FROM MK_JSTYLE J2 WHERE J2.COM_CODE = M.COM_CODE AND J2.STYLE_NO = '샘플') "
                                     "WHERE M.RECEIPT_DATE >= ? AND M.RECEIPT_DATE <= ? AND ISNULL(R.UNIT_PRICE, 0) > 0 "
                                     "AND ISNULL(R.TG_CODE, '') <> '' ORDER BY M.RECEIPT_DATE, R.SMP_NO, R.BODY_GUBUN, R.SERL"),
                      {db::Value((month + QStringLiteral("/01")).toStdString()), db::Value((month + QStringLiteral("/31")).toStdString())}))
        return (*error = s.ErrorText(), false);
    std::vector<QStringList> requests;
    for (int n = 0; !s.EOF(); s.MoveNext(), ++n) {
        if (n % 8 != 3) continue;
        QStringList r;
        for (int c = 0; c < 11; ++c) r << s.GData(c).trimmed();
        requests.push_back(r);
    }
    s.MClose();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const QStringList& r = requests[i];
        const int day = std::min(28, r[7].right(2).toInt() + 7);
        fabric::InvoiceInput in;
        in.header.chulhaDate = month + QStringLiteral("/%1").arg(day, 2, 10, QLatin1Char('0'));
        in.header.inputId = QLatin1String(kDemoSuperuser);
        in.header.gotName = QStringLiteral("인수자");
        in.header.rcpCnt = QStringLiteral("1");
        // the sample's own yarn lists no sample-yarn rows; yarn taken from stock ("1") is listed
        const bool stockYarn = r[9] == QLatin1String("1") && !r[10].isEmpty();
        // One in four of the others is knitted from the yarn of an open main-work style of the same
        // customer: the sample's own yarn did not come in.
        QString mainPo;
        QStringList yarns;
        if (!stockYarn && i % 4 == 1) {
            if (!s.OpenResult(QStringLiteral("SELECT MIN(J.PO_NO) FROM MK_JSTYLE J WHERE J.COM_CODE = ? AND ISNULL(J.IS_OVER, 'N') = 'N' "
                                             "AND J.STYLE_NO <> '샘플' AND EXISTS (SELECT 1 FROM MK_WS_PATTERN_SUB P WHERE P.PO_NO = J.PO_NO "
                                             "AND P.COM_CODE = J.COM_CODE)"),
                              {db::Value(r[0].toStdString())}))
                return (*error = s.ErrorText(), false);
            mainPo = s.EOF() ? QString() : s.GData(0).trimmed();
            s.MClose();
            if (!mainPo.isEmpty()) {
                if (!s.OpenResult(QStringLiteral("SELECT DISTINCT YARN_CODE FROM MK_WS_PATTERN_SUB WHERE PO_NO = ? AND COM_CODE = ? "
                                                 "ORDER BY YARN_CODE"),
                                  {db::Value(mainPo.toStdString()), db::Value(r[0].toStdString())}))
                    return (*error = s.ErrorText(), false);
                for (; !s.EOF() && yarns.size() < int(1 + i % 3); s.MoveNext()) yarns << s.GData(0).trimmed();
                s.MClose();
            }
        }
        in.header.smpNo = stockYarn || !yarns.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
        in.line = {r[0], r[1], r[2], r[5], QStringLiteral("0"), QStringLiteral("1"), r[6], QStringLiteral("0001"), QStringLiteral("01"),
                   r[0], QStringLiteral("-"), QString(), QString(), QString(), QString(), r[3], r[4]};
        const Decimal ordered = Decimal::parse(r[8]).value_or(Decimal());
        const QString kg = ordered.isZero() ? QStringLiteral("%1.50").arg(3 + int(requests.size() % 7)) : ordered.text(2);
        in.rolls.push_back({0, 1, QStringLiteral("SMP"), kg, QString()});
        if (stockYarn) {
            // every yarn of the fabric
            if (!s.OpenResult(QStringLiteral("SELECT DISTINCT YARN_CODE FROM SMP_YARN WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ? "
                                             "ORDER BY YARN_CODE"),
                              {db::Value(r[3].toStdString()), db::Value(r[4].toStdString()), db::Value(std::int64_t(r[5].toLongLong()))}))
                return (*error = s.ErrorText(), false);
            for (; !s.EOF(); s.MoveNext()) yarns << s.GData(0).trimmed();
            s.MClose();
        }
        // the kilograms shared out over the yarns in whole hundredths
        const QString yarnPo = stockYarn ? r[1] : mainPo;
        const long long cents = qRound64(kg.toDouble() * 100), each = cents / std::max<long long>(1, yarns.size());
        for (int y = 0; y < yarns.size(); ++y) {
            const long long part = y == yarns.size() - 1 ? cents - each * (yarns.size() - 1) : each;
            in.sampleYarn.push_back({yarnPo, yarns[y], QString::number(part / 100.0, 'f', 2), QString::number(1 + int(part / 2500))});
        }
        in.user = QLatin1String(kDemoSuperuser);
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(s, in, {.dateWindow = false});
        if (!out.ok()) return (*error = QStringLiteral("sample invoice %1 %2: %3").arg(in.header.chulhaDate, r[3], out.text), false);
    }
    return true;
}

} // namespace

bool fnSampleBillingDemo(db::DbSession& s, const QString& month, QString* error)
{
    if (!shipSamples(s, month, error)) return false;
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_CHULHA_LOT WHERE CHUL_YYMM = ? AND ISNULL(SMP_NO, '') <> '' "
                                     "ORDER BY COM_CODE"),
                      {db::Value(month.toStdString())}))
        return (*error = s.ErrorText(), false);
    QStringList customers;
    for (; !s.EOF(); s.MoveNext()) customers << s.GData(0).trimmed();
    s.MClose();
    QString why;
    const std::optional<Decimal> rate = settlement::fnVatRateOf(s, month, false, &why);
    if (!rate) return (*error = why, false);
    int listed = 0, billed = 0;
    for (const QString& customer : customers) {
        std::optional<std::vector<SampleBillingLine>> first = fnSampleBillingListing(s, month, month, customer, error);
        if (!first) return false;
        std::vector<SampleBillingLine>& lines = *first;
        for (SampleBillingLine& l : lines)
            if (listed++ % 5 != 4 && l.askPaperNo.isEmpty()) bill(l, Decimal::parse(l.chulgoKg).value_or(Decimal()), *rate);
        if (!save(s, month, lines, error)) return false;
        std::optional<std::vector<SampleBillingLine>> again = fnSampleBillingListing(s, month, month, customer, error);
        if (!again) return false;
        lines = std::move(*again);
        bool changed = false;
        for (SampleBillingLine& l : lines) {
            if (l.askPaperNo.isEmpty() || billed++ % 10 != 9) continue;
            const Decimal kg = Decimal::parse(l.askKg).value_or(Decimal()) * Decimal::fromUnits(9, 1);
            if (kg.rounded(2).isZero()) continue;
            bill(l, kg.rounded(2), *rate);
            changed = true;
        }
        if (changed && !save(s, month, lines, error)) return false;
    }
    return true;
}

} // namespace finance
