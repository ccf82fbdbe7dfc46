// The demo's sample billing: the accounting office bills a month's sample invoices before the
// month is settled and closed, so the settlement's month loop calls it first for each month. Per
// customer with sample invoices shipped in the month, four lines of five are billed whole for the
// month through the billing save itself; then every tenth billed line is corrected to nine
// tenths of its kilograms, as a clerk corrects a slip.
#include "app/demo_data.h"
#include "db/db_session.h"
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

} // namespace

bool fnSampleBillingDemo(db::DbSession& s, const QString& month, QString* error)
{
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
    int billed = 0;
    for (const QString& customer : customers) {
        std::optional<std::vector<SampleBillingLine>> first = fnSampleBillingListing(s, month, month, customer, error);
        if (!first) return false;
        std::vector<SampleBillingLine>& lines = *first;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i % 5 != 4 && lines[i].askPaperNo.isEmpty()) bill(lines[i], Decimal::parse(lines[i].chulgoKg).value_or(Decimal()), *rate);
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
