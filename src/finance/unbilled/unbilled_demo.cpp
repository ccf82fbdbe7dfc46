// At the month's end the accounting office keeps back part of the shipment of about one in ten
// of the month's shipped order rounds (a third of what the round shipped in the month, at its
// price), filed under the month's last day; the month's run then bills the rest and carries
// them. Besides, four or five subcontract sample invoices a month (about fifty in the year) of
// one to three lines on a customer's sample styles, whole dong with 10 % VAT.
#include "finance/unbilled/unbilled_demo.h"

#include <QDate>
#include <QStringList>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/unbilled/subcon_invoice_save.h"
#include "finance/unbilled/unbilled_query.h"

namespace finance {

namespace {

using data::Decimal;

const QString kUser = QStringLiteral("ADMIN");

// Appends the first column of each result row, trimmed, to out without clearing it first. On a
// failed read the session's error text goes to error and out stays as it was.
bool readColumn(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values, QStringList* out, QString* error)
{
    if (!s.OpenResult(sql, values)) return (*error = s.ErrorText(), false);
    for (; !s.EOF(); s.MoveNext()) *out << s.GData(0).trimmed();
    s.MClose();
    return true;
}

bool unbilledItems(db::DbSession& s, const QDate& first, QString* error)
{
    // The cut-off is the day before the first of the next month, so month lengths and leap years
    // need no table: 2024/02/01 gives 2024/02/29.
    const QString from = first.toString(QStringLiteral("yyyy/MM/dd")), cutOff = first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    QStringList customers;
    if (!readColumn(s, QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_CHULHA_LOT WHERE CHULHA_DATE BETWEEN ? AND ? ORDER BY 1"),
                    {db::Value(from.toStdString()), db::Value(cutOff.toStdString())}, &customers, error))
        return false;
    int n = first.month(); // the running count of shipped rounds, for the one-in-ten rhythm
    for (const QString& customer : customers) {
        const std::optional<std::vector<UnbilledRow>> rows = fnUnbilledListing(s, from, cutOff, customer, error);
        if (!rows) return false;
        // The save rows carry no figure for the month's own shipment, so the same call runs again
        // for column 10. The two results are paired by position, which holds because nothing is
        // written between the two reads and both come out in the same order.
        if (!s.OpenResult(fnUnbilledCall(from, cutOff, customer))) return (*error = s.ErrorText(), false);
        std::vector<Decimal> monthKg;
        for (; !s.EOF(); s.MoveNext()) monthKg.push_back(Decimal::fromValue(QVariant(s.GData(10))).value_or(Decimal()));
        s.MClose();
        std::vector<UnbilledRow> kept;
        for (std::size_t i = 0; i < rows->size() && i < monthKg.size(); ++i) {
            UnbilledRow r = (*rows)[i];
            if (!r.stored.isEmpty()) continue;
            const Decimal proposed = Decimal::parse(r.noaskKg).value_or(Decimal());
            const std::optional<long long> third = monthKg[i].units(2);
            // The tests stop at the first that applies, so a round under 3.00 kg does not advance
            // n, nor does a stored one skipped above. In March n starts at 3 and the seventh
            // counted round reaches 10 and is kept.
            if (!third || *third < 300 || ++n % 10 != 0) continue;
            // Whole hundredths are divided, dropping the rest: 12.50 kg is 1250, a third is 416,
            // so 4.16 kg. The cap below keeps the item from exceeding what is still unbilled.
            Decimal kg = Decimal::fromUnits(*third / 3, 2);
            if (proposed < kg) kg = proposed;
            const std::optional<data::Money> amount = fnBilledAmount(kg, Decimal::parse(r.unitPrice).value_or(Decimal()));
            // The save takes an amount of 0 as a deletion, and a customer with only such rows
            // would come back as Nothing, which ends the demo with an error.
            if (!amount || amount->units == 0) continue;
            r.noaskKg = kg.text(2);
            r.amount = amount->text();
            r.note = QStringLiteral("월말 미청구");
            kept.push_back(r);
        }
        if (kept.empty()) continue;
        const UnbilledOutcome o = fnUnbilledSave(s, cutOff, customer, kept, kUser);
        if (o.kind != UnbilledOutcome::Saved) return (*error = QStringLiteral("unbilled %1 %2: %3").arg(cutOff, customer, o.text), false);
    }
    return true;
}

bool sampleInvoices(db::DbSession& s, const QDate& first, QString* error)
{
    QStringList subcons, styles;
    if (!readColumn(s, QStringLiteral("SELECT CODE FROM TSL15 WHERE SUB_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE"), {}, &subcons, error)
        || !readColumn(s, QStringLiteral("SELECT COM_CODE + '|' + PO_NO FROM MK_JSTYLE WHERE STYLE_NO = '샘플' ORDER BY COM_CODE, PO_NO"), {},
                       &styles, error))
        return false;
    if (subcons.isEmpty() || styles.isEmpty()) return true;
    // Invoices fall on the 5th, 11th, 17th and 23rd. The fifth one, on the 29th, comes only in odd
    // months, so it cannot run past the end of February.
    const int count = 4 + first.month() % 2; // four or five a month
    for (int i = 0; i < count; ++i) {
        const int k = first.month() * 7 + i * 3;
        const QString customer = styles[k % styles.size()].section(QLatin1Char('|'), 0, 0);
        // Never empty, since the customer was itself taken from styles; the modulo by its size
        // below depends on that.
        QStringList own;
        for (const QString& st : styles)
            if (st.section(QLatin1Char('|'), 0, 0) == customer) own << st.section(QLatin1Char('|'), 1, 1);
        SubconInvoice inv{first.addDays(4 + i * 6).toString(QStringLiteral("yyyy/MM/dd")), customer, subcons[k % subcons.size()],
                          QStringLiteral("샘플 편직"), {}};
        // Within a month k grows in steps of 3, so its invoices share one line count: March 1,
        // April 2, May 3.
        const int lines = 1 + (k % 3);
        for (int l = 0; l < lines; ++l) {
            // Gives 5 to 30 kg. In March the first line has k = 21, 147 % 26 = 17, so 22 kg and
            // 1,210,000 dong. Amounts are multiples of 5,000, so the tenth taken as VAT is exact.
            const long long kg = 5 + (k * 7 + l * 11) % 26;
            const long long amount = kg * (55000 + 5000 * (l % 3));
            inv.lines.push_back({own[std::size_t(l) % std::size_t(own.size())], QStringLiteral("샘플 원단"), QString::number(kg), QString::number(amount),
                                 QString::number(amount / 10), QString(), QString(), QString(), QString(), QString(), QString()});
        }
        const SubconInvoiceOutcome o = fnSubconInvoiceSave(s, inv, kUser);
        if (o.kind != SubconInvoiceOutcome::Saved)
            return (*error = QStringLiteral("subcontract sample invoice %1 %2: %3").arg(inv.date, customer, o.text), false);
    }
    return true;
}

} // namespace

bool fnUnbilledDemo(db::DbSession& session, const QString& month, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid()) return (*error = QStringLiteral("unbilled demo: bad month ") + month, false);
    // The invoices are written only when the unbilled items succeeded.
    return unbilledItems(session, first, error) && sampleInvoices(session, first, error);
}

} // namespace finance
