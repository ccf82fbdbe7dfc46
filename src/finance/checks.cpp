// The finance area's ledger checks (knt-admin check DB finance). They only read.
#include <map>
#include <set>
#include <tuple>

#include "app/area_checks.h"
#include "db/db_session.h"
#include "finance/area.h"
#include "finance/billing_rules.h"
#include "finance/deposits/deposit_checks.h"
#include "finance/payments/payments.h"
#include "finance/unbilled/unbilled.h"

namespace finance {

namespace {

using data::Decimal;

using Key = std::tuple<QString, QString, QString, long long, long long>; // month, PO_NO, customer, WS_SERL, STEP

// The customer is printed before the order number, though the key holds them the other way round;
// only the text of a finding depends on this.
QString keyText(const Key& k)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(std::get<0>(k), std::get<2>(k), std::get<1>(k)).arg(std::get<3>(k)).arg(std::get<4>(k));
}

// The query must return the five key columns first, in the order of Key; whatever follows is kept
// as trimmed text in column order. Trimming matters because keys from two tables are matched in
// one map, where padding would split one round into two. A key read twice keeps its last row, and
// a query of the key columns alone gives empty lists.
bool readKeys(db::DbSession& db, const QString& sql, std::map<Key, QStringList>& out, QString* error)
{
    return app::fnCheckRows(
        db, sql, {},
        [&](db::DbSession& r) {
            QStringList rest;
            for (int i = 5; i < r.FieldCount(); ++i) rest << r.GData(i).trimmed();
            out[{r.GData(0).trimmed(), r.GData(1).trimmed(), r.GData(2).trimmed(), r.GData(3).toLongLong(), r.GData(4).toLongLong()}] = rest;
        },
        error);
}

// Every "S" row is the sum of its round's slip lines of the month, and a round with lines of a
// month has its "S" row.
bool sampleLedger(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    std::map<Key, QStringList> rows, rounds;
    if (!readKeys(db, QStringLiteral("SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX "
                                     "FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'"),
                  rows, error)
        || !readKeys(db, QStringLiteral("SELECT DISTINCT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP FROM MK_TRAN_ASK_AFT"), rounds, error))
        return false;
    // The loop has to visit the union of both sides: rounds that have lines and keys that have
    // only a ledger row. emplace leaves keys already present alone.
    for (const auto& [k, v] : rows) rounds.emplace(k, QStringList());
    for (const auto& [k, unused] : rounds) {
        const LedgerKey key{std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k)};
        QString why;
        // The sums come from the same function that the rebuild uses, so the check and the writer
        // cannot drift apart in rounding or in the price rule. It costs one query per key.
        const std::optional<SampleSums> sums = fnSampleLineSums(db, key, &why);
        const auto row = rows.find(k);
        // An unreadable round becomes a finding and the check goes on. Only a failure to read the
        // keys returns false, so true means that the check ran, not that it found nothing.
        if (!sums) {
            findings->push_back({QStringLiteral("sample billing lines unreadable"), keyText(k), why});
            continue;
        }
        // A key without a ledger row can only have come from the slip lines, so lines exist for
        // it.
        if (row == rows.end()) {
            findings->push_back({QStringLiteral("sample billing lines without their S row"), keyText(k), QString()});
            continue;
        }
        // The order must be that of the columns selected after the key: shipped kg, billed kg,
        // unit price, amount, VAT. The lists are compared place by place.
        const QStringList expected = {sums->figures.chulgoKg.value_or(Decimal()).text(2), sums->figures.askKg.text(2),
                                      sums->figures.unitPrice.text(2), sums->figures.amount.text(), sums->figures.tax.text()};
        // A ledger row whose lines are gone is reported under its own name, ahead of the
        // comparison, where it would show as a mere difference from zeros.
        if (sums->lines == 0) {
            findings->push_back({QStringLiteral("S row without sample billing lines"), keyText(k), row->second.join(QLatin1Char('/'))});
            continue;
        }
        QStringList stored;
        // Stored figures are brought to two decimals before the comparison, so 12.5 and 12.50
        // count as equal. The finding itself shows the text as stored.
        for (const QString& v : row->second) stored << Decimal::fromValue(QVariant(v)).value_or(Decimal::fromUnits(-1, 18)).text(2);
        if (stored != expected)
            findings->push_back({QStringLiteral("S row differs from its lines' sums"), keyText(k),
                                 QStringLiteral("stored=%1 lines=%2").arg(row->second.join(QLatin1Char('/')), expected.join(QLatin1Char('/')))});
    }
    return true;
}

// Every "D" row is the sum of its round's deductions of the month, and a round with deductions of
// a month has its "D" row.
bool deductionLedger(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    // The same course as sampleLedger, over MK_DEDUCT and the rows of kind "D".
    std::map<Key, QStringList> rows, rounds;
    if (!readKeys(db, QStringLiteral("SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX "
                                     "FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'D'"),
                  rows, error)
        || !readKeys(db, QStringLiteral("SELECT DISTINCT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP FROM MK_DEDUCT"), rounds, error))
        return false;
    for (const auto& [k, v] : rows) rounds.emplace(k, QStringList());
    for (const auto& [k, unused] : rounds) {
        const LedgerKey key{std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k)};
        QString why;
        // With one deduction in the month the price expected is its own, with several the average
        // of their sums, so a stored average can be a difference for a single deduction.
        const std::optional<SampleSums> sums = fnDeductionLedgerSums(db, key, &why);
        const auto row = rows.find(k);
        if (!sums) {
            findings->push_back({QStringLiteral("deductions unreadable"), keyText(k), why});
            continue;
        }
        if (row == rows.end()) {
            findings->push_back({QStringLiteral("deductions without their D row"), keyText(k), QString()});
            continue;
        }
        if (sums->lines == 0) {
            findings->push_back({QStringLiteral("D row without deductions"), keyText(k), row->second.join(QLatin1Char('/'))});
            continue;
        }
        // Four figures instead of five: the query above leaves CHULGO_KG out, since these rows
        // carry no shipped weight.
        const QStringList expected = {sums->figures.askKg.text(2), sums->figures.unitPrice.text(2), sums->figures.amount.text(),
                                      sums->figures.tax.text()};
        QStringList stored;
        for (const QString& v : row->second) stored << Decimal::fromValue(QVariant(v)).value_or(Decimal::fromUnits(-1, 18)).text(2);
        if (stored != expected)
            findings->push_back({QStringLiteral("D row differs from its deductions' sums"), keyText(k),
                                 QStringLiteral("stored=%1 deductions=%2").arg(row->second.join(QLatin1Char('/')), expected.join(QLatin1Char('/')))});
    }
    return true;
}

// A slip holds exactly one line: no line without its slip, no slip without its line.
std::vector<app::FindingQuery> slipLines()
{
    return {
        {QStringLiteral("sample billing line without its slip"),
         QStringLiteral("SELECT A.TRAN_DATE + ' ' + A.COM_CODE + ' ' + A.PAPER_NO AS SLIP, A.YYYYMM, A.PO_NO "
                        "FROM MK_TRAN_ASK_AFT A WHERE NOT EXISTS (SELECT 1 FROM MK_TRAN_MST M WHERE "
                        "M.TRAN_DATE = A.TRAN_DATE AND M.COM_CODE = A.COM_CODE AND M.PAPER_NO = A.PAPER_NO) ORDER BY 1")},
        {QStringLiteral("sample billing slip without its line"),
         QStringLiteral("SELECT M.TRAN_DATE + ' ' + M.COM_CODE + ' ' + M.PAPER_NO AS SLIP FROM MK_TRAN_MST M "
                        "WHERE NOT EXISTS (SELECT 1 FROM MK_TRAN_ASK_AFT A WHERE A.TRAN_DATE = M.TRAN_DATE AND "
                        "A.COM_CODE = M.COM_CODE AND A.PAPER_NO = M.PAPER_NO) ORDER BY 1")},
    };
}

// An invoice marked billed has its slip line: the customer's line of its slip number for its
// order round and sample.
std::vector<app::FindingQuery> billedInvoices()
{
    return {
        {QStringLiteral("invoice marked billed without its slip"),
         QStringLiteral("SELECT M.CHUL_YYMM + ' ' + M.BOOK_NO + ' ' + M.PAPER_NO AS INVOICE, M.ASK_PAPER_NO FROM MK_CHULHA_MAIN M "
                        "WHERE M.SMP_ASK = 'Y' AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_LOT L INNER JOIN MK_TRAN_ASK_AFT A ON "
                        "A.COM_CODE = L.COM_CODE AND A.PO_NO = L.PO_NO AND A.WS_SERL = ISNULL(L.WS_SERL, 0) AND A.STEP = ISNULL(L.STEP, 0) "
                        "AND A.SMP_NO = L.SMP_NO WHERE L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO "
                        "AND A.PAPER_NO = M.ASK_PAPER_NO AND A.YYYYMM >= M.CHUL_YYMM) ORDER BY 1")},
    };
}

// Kilograms to 2 decimals and dollars to the cent on the slip lines (the dollar ledger's own
// amounts are the settlement's amount-units check).
std::vector<app::FindingQuery> lineUnits()
{
    return {
        {QStringLiteral("sample billing figure finer than its unit"),
         QStringLiteral("SELECT TRAN_DATE + ' ' + COM_CODE + ' ' + PAPER_NO AS SLIP, ASK_KG, ASK_MONEY, ASK_TAX FROM MK_TRAN_ASK_AFT WHERE "
                        "ROUND(ISNULL(ASK_KG, 0), 2) <> ISNULL(ASK_KG, 0) OR ROUND(ISNULL(ASK_MONEY, 0), 2) <> ISNULL(ASK_MONEY, 0) "
                        "OR ROUND(ISNULL(ASK_TAX, 0), 2) <> ISNULL(ASK_TAX, 0) OR ROUND(ISNULL(ASK_UNIT_PRICE, 0), 2) <> "
                        "ISNULL(ASK_UNIT_PRICE, 0) ORDER BY 1")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnFinanceChecks()
{
    // The two ledger checks are functions because they recompute sums in code; the other three are
    // plain queries whose returned rows are the findings.
    std::vector<app::AreaCheck> checks = {{"sample-ledger", sampleLedger},
                                          {"deduction-ledger", deductionLedger},
                                          app::fnQueryCheck("slip-lines", slipLines()),
                                          app::fnQueryCheck("billed-invoices", billedInvoices()),
                                          app::fnQueryCheck("line-units", lineUnits())};
    // The elements are moved out of the list that fnDepositChecks returns, whereas the two loops
    // below copy theirs.
    for (app::AreaCheck& c : fnDepositChecks()) checks.push_back(std::move(c));
    for (const app::AreaCheck& c : fnUnbilledChecks()) checks.push_back(c);
    for (const app::AreaCheck& c : fnPaymentChecks()) checks.push_back(c);
    return checks;
}

} // namespace finance
