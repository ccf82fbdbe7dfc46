// The demo's sample billing: the accounting office bills a month's sample invoices before the
// month is settled and closed, so the settlement's month loop calls it first for each month. The
// month's sample fabric leaves first: one request in four of the month's priced sample receipts
// is shipped on an invoice of the customer's sample style through the shipment writer (typed by
// hand, the mill knitting it); three samples in four were knitted from main-work yarn, yarn issued
// by then to the customer's latest regular styles, and carry it as sample-yarn rows. Then per
// customer with sample invoices shipped in the month, four lines of five are billed whole for the
// month through the billing save itself, and every tenth billed line is corrected to nine tenths
// of its kilograms, as a clerk corrects a slip.
#include <algorithm>

#include "app/demo_data.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/shipment_lists.h"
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

// The main-work yarn a sample of `kg` kilograms was knitted from: two yarns issued up to `date`
// to the customer's regular styles issued last by then (the latest style's first, as the invoice's
// sample-yarn panel lists a style's), seven tenths of the kilograms the first's; none when the
// customer had no yarn issued.
bool mainWorkYarn(db::DbSession& s, const QString& customer, const QString& date, const Decimal& kg,
                  std::vector<fabric::SampleYarnRow>* rows, QString* error)
{
    if (!s.OpenResult(QStringLiteral("SELECT A.PO_NO, MAX(A.OUT_DATE) FROM MK_YI_CONTENT A INNER JOIN MK_JSTYLE Z "
                                     "ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO WHERE A.COM_CODE = ? AND A.OUT_DATE <= ? "
                                     "AND Z.STYLE_NO NOT LIKE '샘플%' GROUP BY A.PO_NO ORDER BY MAX(A.OUT_DATE) DESC, A.PO_NO DESC"),
                      {db::Value(customer.toStdString()), db::Value(date.toStdString())}))
        return (*error = s.ErrorText(), false);
    QStringList styles;
    for (; !s.EOF() && styles.size() < 2; s.MoveNext()) styles << s.GData(0).trimmed();
    s.MClose();
    std::vector<std::pair<QString, QString>> yarns; // style, yarn
    for (const QString& po : styles) {
        if (!s.OpenResult(fabric::fnYarnListSql(), {db::Value(customer.toStdString()), db::Value(po.toStdString()), db::Value(date.toStdString())}))
            return (*error = s.ErrorText(), false);
        for (; !s.EOF() && yarns.size() < 2; s.MoveNext())
            if (std::none_of(yarns.begin(), yarns.end(), [&](const auto& y) { return y.second == s.GData(1).trimmed(); }))
                yarns.emplace_back(po, s.GData(1).trimmed());
        s.MClose();
    }
    const Decimal first = yarns.size() == 2 ? (kg * Decimal::fromUnits(7, 1)).rounded(2) : kg;
    for (std::size_t i = 0; i < yarns.size(); ++i) {
        const Decimal part = i == 0 ? first : kg - first;
        if (part.rounded(2).isZero()) continue;
        rows->push_back({yarns[i].first, yarns[i].second, part.text(2), QString::number(1 + int(part.text(2).toDouble() / 22.5))});
    }
    return true;
}

// The month's sample shipments, each dated the request's receipt day plus a week within the month,
// up to `through`.
bool shipSamples(db::DbSession& s, const QString& month, const QString& through, QString* error)
{
    if (!s.OpenResult(QStringLiteral("SELECT M.COM_CODE, J.PO_NO, J.STYLE_NO, R.SMP_NO, R.BODY_GUBUN, R.SERL, R.TG_CODE, M.RECEIPT_DATE, "
                                     "ISNULL(R.ORDER_KG, 0) FROM SMP_REQ R INNER JOIN SMP_MAIN M ON M.SMP_NO = R.SMP_NO "
                                     "INNER JOIN MK_JSTYLE J ON J.COM_CODE = M.COM_CODE AND J.STYLE_NO = '샘플' "
                                     "AND J.PO_NO = (SELECT MIN(J2.PO_NO) FROM MK_JSTYLE J2 WHERE J2.COM_CODE = M.COM_CODE AND J2.STYLE_NO = '샘플') "
                                     "WHERE M.RECEIPT_DATE >= ? AND M.RECEIPT_DATE <= ? AND ISNULL(R.UNIT_PRICE, 0) > 0 "
                                     "AND ISNULL(R.TG_CODE, '') <> '' ORDER BY M.RECEIPT_DATE, R.SMP_NO, R.BODY_GUBUN, R.SERL"),
                      {db::Value((month + QStringLiteral("/01")).toStdString()), db::Value((month + QStringLiteral("/31")).toStdString())}))
        return (*error = s.ErrorText(), false);
    std::vector<QStringList> requests;
    for (int n = 0; !s.EOF(); s.MoveNext(), ++n) {
        if (n % 4 != 3) continue;
        QStringList r;
        for (int c = 0; c < 9; ++c) r << s.GData(c).trimmed();
        requests.push_back(r);
    }
    s.MClose();
    for (std::size_t n = 0; n < requests.size(); ++n) {
        const QStringList& r = requests[n];
        const int day = std::min(28, r[7].right(2).toInt() + 7);
        fabric::InvoiceInput in;
        in.header.chulhaDate = month + QStringLiteral("/%1").arg(day, 2, 10, QLatin1Char('0'));
        if (in.header.chulhaDate > through) continue;
        in.header.inputId = QLatin1String(kDemoSuperuser);
        in.header.gotName = QStringLiteral("인수자");
        in.header.rcpCnt = QStringLiteral("1");
        in.header.smpNo = QStringLiteral("Y"); // the sample's own yarn: no sample-yarn rows
        in.line = {r[0], r[1], r[2], r[5], QStringLiteral("0"), QStringLiteral("1"), r[6], QStringLiteral("0001"), QStringLiteral("01"),
                   r[0], QStringLiteral("-"), QString(), QString(), QString(), QString(), r[3], r[4]};
        const Decimal ordered = Decimal::parse(r[8]).value_or(Decimal());
        const QString kg = ordered.isZero() ? QStringLiteral("%1.50").arg(3 + int(requests.size() % 7)) : ordered.text(2);
        in.rolls.push_back({0, 1, QStringLiteral("SMP"), kg, QString()});
        if (n % 4 != 3) {
            if (!mainWorkYarn(s, r[0], in.header.chulhaDate, Decimal::parse(kg).value_or(Decimal()), &in.sampleYarn, error)) return false;
            if (!in.sampleYarn.empty()) in.header.smpNo = QStringLiteral("N");
        }
        in.user = QLatin1String(kDemoSuperuser);
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(s, in, {.dateWindow = false});
        if (!out.ok()) return (*error = QStringLiteral("sample invoice %1 %2: %3").arg(in.header.chulhaDate, r[3], out.text), false);
    }
    return true;
}

} // namespace

bool fnSampleShipmentDemo(db::DbSession& s, const QString& month, const QString& through, QString* error)
{
    return shipSamples(s, month, through, error);
}

bool fnSampleBillingDemo(db::DbSession& s, const QString& month, QString* error)
{
    if (!shipSamples(s, month, QStringLiteral("9999/99/99"), error)) return false;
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
