// The deposits of the demo's year, through the writers, once every month is settled: each billed
// order round paid in one to three deposits 20 to 90 days after its month (every 23rd paying a
// thousand dong too much), each month's transport fees paid 25 days after it (every seventh left
// open), and stock money billed on every tenth round, half of it paid a month later. Deposits
// that would fall after `today` are not made, so the year ends with receivables open.
#include "finance/deposits/deposit_demo.h"

#include <QDate>
#include <map>
#include <tuple>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/deposits/deposit_queries.h"
#include "finance/deposits/deposit_save.h"

namespace finance {

namespace {

using data::Decimal;

const QString kUser = QStringLiteral("ADMIN");

struct PaymentDepositDemo {
    QString poNo, wsSerl, step;
    long long money = 0, tax = 0;
};
// date, customer, month, kind
using Batch = std::tuple<QString, QString, QString, QString>;

long long whole(const QString& s) { return Decimal::fromValue(QVariant(s)).value_or(Decimal()).units(0).value_or(0); }

bool fail(QString* error, const QString& what, const DepositOutcome& o)
{
    *error = QStringLiteral("deposit demo %1: %2").arg(what, o.text);
    return false;
}

bool payRounds(db::DbSession& db, const std::map<Batch, std::vector<PaymentDepositDemo>>& plan, QString* error)
{
    for (const auto& [batch, payments] : plan) {
        const auto& [date, customer, month, kind] = batch;
        const DepositConditions c{false, kind == QLatin1String("2") ? DepositKind::Advance : DepositKind::KnitFee, month, customer, date};
        const auto listing = fnDepositListing(db, c, error);
        if (!listing) return false;
        std::vector<KnitDepositRow> rows;
        for (KnitDepositRow& r : fnKnitRowsOf(c, *listing))
            for (const PaymentDepositDemo& p : payments)
                if (r.poNo == p.poNo && r.wsSerl == p.wsSerl && r.step == p.step) {
                    r.money = QString::number(p.money);
                    r.tax = QString::number(p.tax);
                    rows.push_back(r);
                }
        if (rows.empty()) continue;
        const DepositOutcome o = fnKnitDepositSave(db, c, c, rows, kUser);
        if (o.kind != DepositOutcome::Done) return fail(error, month + QLatin1Char(' ') + customer + QLatin1Char(' ') + date, o);
    }
    return true;
}

} // namespace

bool fnDepositDemo(db::DbSession& db, const QDate& today, QString* error)
{
    const QString first = today.addMonths(-12).toString(QStringLiteral("yyyy/MM")), last = today.addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    const QString todayText = today.toString(QStringLiteral("yyyy/MM/dd"));
    const auto dayAfter = [](const QString& month, int days) {
        return QDate::fromString(fnBillingSlipDate(month), QStringLiteral("yyyy/MM/dd")).addDays(days).toString(QStringLiteral("yyyy/MM/dd"));
    };

    // the billed rounds, in a fixed order
    if (!db.OpenResult(QStringLiteral("SELECT A.YYYYMM, A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.ASK_MONEY, A.ASK_TAX, A.ASK_KG, "
                                      "ISNULL(S.NOTE, '') FROM MK_MONTH_ASK A LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE "
                                      "AND S.PO_NO = A.PO_NO WHERE A.YYYYMM >= ? AND A.YYYYMM <= ? "
                                      "ORDER BY A.YYYYMM, A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP"),
                       {db::Value(first.toStdString()), db::Value(last.toStdString())}))
        return (*error = db.ErrorText(), false);
    std::vector<QStringList> bills;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int k = 0; k < 9; ++k) row << db.GData(k).trimmed();
        bills.push_back(row);
    }
    db.MClose();

    std::map<Batch, std::vector<PaymentDepositDemo>> plan;
    std::vector<QStringList> stock;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const QStringList& b = bills[i];
        const long long money = whole(b[5]), tax = whole(b[6]);
        if (money == 0 && tax == 0) continue;
        const int parts = 1 + int(i % 3);
        const QString kind = b[8] == QStringLiteral("대납") ? QStringLiteral("2") : QStringLiteral("1");
        for (int j = 0; j < parts; ++j) {
            const QString date = dayAfter(b[0], 20 + j * (70 / parts) + int(i % 5));
            if (date > todayText) break;
            PaymentDepositDemo p{b[2], b[3], b[4], money / parts, tax / parts};
            if (j == parts - 1) {
                p.money = money - (money / parts) * (parts - 1);
                p.tax = tax - (tax / parts) * (parts - 1);
                if (i % 23 == 0) p.money += 1000;
            }
            plan[{date, b[1], b[0], kind}].push_back(p);
        }
        if (i % 10 == 0 && whole(b[7]) > 0) stock.push_back(b);
    }
    if (!payRounds(db, plan, error)) return false;

    // stock money on every tenth round: a tenth of its kilograms at 2,000 dong, VAT a tenth
    for (std::size_t i = 0; i < stock.size(); ++i) {
        const QStringList& b = stock[i];
        const Decimal kg = (Decimal::fromValue(QVariant(b[7])).value_or(Decimal()) * Decimal::fromUnits(1, 1)).rounded(2);
        const long long amount = (kg * Decimal(2000)).units(0).value_or(0), vat = (Decimal(amount) * Decimal::fromUnits(1, 1)).units(0).value_or(0);
        if (amount == 0) continue;
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, "
                                          "INS_DATE, INS_SCODE) SELECT ?, ?, ?, ?, ?, 2000, ?, ?, GETDATE(), ? WHERE NOT EXISTS (SELECT 1 FROM "
                                          "MK_JAEGO_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?)"),
                           {db::Value(b[0].toStdString()), db::Value(b[1].toStdString()), db::Value(b[2].toStdString()),
                            db::Value(std::int64_t(b[3].toLongLong())), db::Value(kg.text(2).toStdString()), db::Value(std::int64_t(amount)),
                            db::Value(std::int64_t(vat)), db::Value(kUser.toStdString()), db::Value(b[0].toStdString()),
                            db::Value(b[1].toStdString()), db::Value(b[2].toStdString()), db::Value(std::int64_t(b[3].toLongLong()))}))
            return (*error = db.ErrorText(), false);
        const QString date = dayAfter(b[0], 30);
        if (i % 2 == 1 || date > todayText) continue;
        const DepositConditions c{false, DepositKind::StockMoney, b[0], b[1], date};
        const auto listing = fnDepositListing(db, c, error);
        if (!listing) return false;
        std::vector<StockDepositRow> rows;
        for (StockDepositRow& r : fnStockRowsOf(c, *listing))
            if (r.poNo == b[2] && r.wsSerl == b[3]) {
                r.money = QString::number(amount);
                r.tax = QString::number(vat);
                rows.push_back(r);
            }
        const DepositOutcome o = fnStockDepositSave(db, c, c, rows, kUser);
        if (o.kind != DepositOutcome::Done) return fail(error, QStringLiteral("stock ") + b[0] + QLatin1Char(' ') + b[1], o);
    }

    // each month's transport fees, per customer, 25 days after the month
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT YYYYMM, COM_CODE FROM MK_TRUCK_ASK WHERE YYYYMM >= ? AND YYYYMM <= ? AND "
                                      "ISNULL(COM_CODE, '') <> '' ORDER BY YYYYMM, COM_CODE"),
                       {db::Value(first.toStdString()), db::Value(last.toStdString())}))
        return (*error = db.ErrorText(), false);
    std::vector<std::pair<QString, QString>> feeMonths;
    for (; !db.EOF(); db.MoveNext()) feeMonths.emplace_back(db.GData(0).trimmed(), db.GData(1).trimmed());
    db.MClose();
    int n = 0;
    for (const auto& [month, customer] : feeMonths) {
        const QString date = dayAfter(month, 25);
        if (date > todayText) continue;
        const DepositConditions c{false, DepositKind::TransportFee, month, customer, date};
        const auto listing = fnDepositListing(db, c, error);
        if (!listing) return false;
        std::vector<TruckDepositRow> rows;
        for (TruckDepositRow& r : fnTruckRowsOf(c, *listing)) {
            if (++n % 7 == 0) continue;
            const QStringList* row = nullptr;
            for (const QStringList& l : *listing)
                if (l.value(2).trimmed() == r.paperNo && l.value(11).trimmed() == r.feeGubun && l.value(9).trimmed() == r.bookNo && l.value(3).trimmed() == r.stdDate) row = &l;
            if (!row) continue;
            r.payAmt = row->value(4).trimmed();
            r.payVat = row->value(5).trimmed();
            rows.push_back(r);
        }
        if (rows.empty()) continue;
        const DepositOutcome o = fnTruckDepositSave(db, c, c, rows, kUser);
        if (o.kind != DepositOutcome::Done) return fail(error, QStringLiteral("fees ") + month + QLatin1Char(' ') + customer, o);
    }
    return true;
}

} // namespace finance
