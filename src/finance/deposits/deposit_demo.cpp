// The deposits of the demo's year, through the writers, once every month is settled: each billed
// order round paid in one to three deposits 20 to 90 days after its month (every 23rd paying a
// thousand dong too much); each month's transport fees paid one by one over the month after it
// (every seventh left open), and stock money billed on every tenth round, paid in three to five
// deposits over that month too (every other one's last left open). The fees and the stock money
// of a month are spread evenly over the working days from the 10th day after it to the 10th day
// after the next, so that most working days have deposits of every kind. Deposits that would
// fall after `today` are not made, so the year ends with receivables open.
#include "finance/deposits/deposit_demo.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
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

// The days the demo's calendar (TPD16) has off; a day it does not hold is off only on a Sunday.
std::optional<std::set<QString>> daysOff(db::DbSession& db, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT JAKUP_DATE FROM TPD16 WHERE HUIL_GU <> '0'"))) return (*error = db.ErrorText(), std::nullopt);
    std::set<QString> off;
    for (; !db.EOF(); db.MoveNext()) off.insert(db.GData(0).trimmed());
    db.MClose();
    return off;
}

// The k-th of a month's n fee or stock-money deposits: evenly from the 10th day after the month
// to the 10th day after the next, on the first working day from there.
QString spreadDay(const QString& month, int k, int n, const std::set<QString>& off)
{
    const QDate end = QDate::fromString(fnBillingSlipDate(month), QStringLiteral("yyyy/MM/dd"));
    QDate d = end.addDays(10 + k * end.addDays(1).daysInMonth() / n);
    while (d.dayOfWeek() == Qt::Sunday || off.count(d.toString(QStringLiteral("yyyy/MM/dd")))) d = d.addDays(1);
    return d.toString(QStringLiteral("yyyy/MM/dd"));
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

    const auto off = daysOff(db, error);
    if (!off) return false;

    // stock money on every tenth round: a tenth of its kilograms at 2,000 dong, VAT a tenth; paid
    // in three to five deposits, the first of every round's kept together in the month's order,
    // then the second, so that a round's deposits fall on days apart
    struct StockPayment {
        QString poNo, wsSerl;
        long long money = 0, tax = 0;
    };
    // month: its rounds' first deposits (customer and deposit), then their second, ...
    std::map<QString, std::vector<std::vector<std::pair<QString, StockPayment>>>> stockParts;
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
        const int parts = 3 + int(i % 3), paid = parts - int(i % 2);
        auto& byPart = stockParts[b[0]];
        if (int(byPart.size()) < paid) byPart.resize(std::size_t(paid));
        for (int j = 0; j < paid; ++j) {
            StockPayment p{b[2], b[3], amount / parts, vat / parts};
            if (j == parts - 1) p.money = amount - (amount / parts) * (parts - 1), p.tax = vat - (vat / parts) * (parts - 1);
            byPart[std::size_t(j)].emplace_back(b[1], p);
        }
    }
    // date, month, customer: the deposits of one save (two of a round on one day add up)
    std::map<std::tuple<QString, QString, QString>, std::vector<StockPayment>> stockDays;
    for (const auto& [month, byPart] : stockParts) {
        std::vector<std::pair<QString, StockPayment>> payments;
        for (const auto& part : byPart) payments.insert(payments.end(), part.begin(), part.end());
        for (std::size_t k = 0; k < payments.size(); ++k) {
            const QString date = spreadDay(month, int(k), int(payments.size()), *off);
            if (date > todayText) continue;
            auto& day = stockDays[{date, month, payments[k].first}];
            const StockPayment& p = payments[k].second;
            auto same = std::find_if(day.begin(), day.end(), [&](const StockPayment& q) { return q.poNo == p.poNo && q.wsSerl == p.wsSerl; });
            if (same == day.end()) day.push_back(p);
            else same->money += p.money, same->tax += p.tax;
        }
    }
    for (const auto& [key, payments] : stockDays) {
        const auto& [date, month, customer] = key;
        const DepositConditions c{false, DepositKind::StockMoney, month, customer, date};
        const auto listing = fnDepositListing(db, c, error);
        if (!listing) return false;
        std::vector<StockDepositRow> rows;
        for (StockDepositRow& r : fnStockRowsOf(c, *listing))
            for (const StockPayment& p : payments)
                if (r.poNo == p.poNo && r.wsSerl == p.wsSerl) {
                    r.money = QString::number(p.money);
                    r.tax = QString::number(p.tax);
                    rows.push_back(r);
                }
        const DepositOutcome o = fnStockDepositSave(db, c, c, rows, kUser);
        if (o.kind != DepositOutcome::Done) return fail(error, QStringLiteral("stock ") + month + QLatin1Char(' ') + customer + QLatin1Char(' ') + date, o);
    }

    // each month's transport fees, one by one over the month after it
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT YYYYMM, COM_CODE FROM MK_TRUCK_ASK WHERE YYYYMM >= ? AND YYYYMM <= ? AND "
                                      "ISNULL(COM_CODE, '') <> '' ORDER BY YYYYMM, COM_CODE"),
                       {db::Value(first.toStdString()), db::Value(last.toStdString())}))
        return (*error = db.ErrorText(), false);
    std::vector<std::pair<QString, QString>> feeMonths;
    for (; !db.EOF(); db.MoveNext()) feeMonths.emplace_back(db.GData(0).trimmed(), db.GData(1).trimmed());
    db.MClose();
    // a fee's listing holds every fee of its month and customer whatever the date: read once
    std::map<QString, std::vector<std::pair<QString, TruckDepositRow>>> feesByMonth; // month: customer and fee, in order
    int n = 0;
    for (const auto& [month, customer] : feeMonths) {
        const DepositConditions c{false, DepositKind::TransportFee, month, customer, todayText};
        const auto listing = fnDepositListing(db, c, error);
        if (!listing) return false;
        for (TruckDepositRow& r : fnTruckRowsOf(c, *listing)) {
            if (++n % 7 == 0) continue;
            const QStringList* row = nullptr;
            for (const QStringList& l : *listing)
                if (l.value(2).trimmed() == r.paperNo && l.value(11).trimmed() == r.feeGubun && l.value(9).trimmed() == r.bookNo && l.value(3).trimmed() == r.stdDate) row = &l;
            if (!row) continue;
            r.payAmt = row->value(4).trimmed();
            r.payVat = row->value(5).trimmed();
            feesByMonth[month].emplace_back(customer, r);
        }
    }
    std::map<std::tuple<QString, QString, QString>, std::vector<TruckDepositRow>> feeDays; // date, month, customer
    for (const auto& [month, fees] : feesByMonth)
        for (std::size_t k = 0; k < fees.size(); ++k) {
            const QString date = spreadDay(month, int(k), int(fees.size()), *off);
            if (date <= todayText) feeDays[{date, month, fees[k].first}].push_back(fees[k].second);
        }
    for (const auto& [key, rows] : feeDays) {
        const auto& [date, month, customer] = key;
        const DepositConditions c{false, DepositKind::TransportFee, month, customer, date};
        const DepositOutcome o = fnTruckDepositSave(db, c, c, rows, kUser);
        if (o.kind != DepositOutcome::Done) return fail(error, QStringLiteral("fees ") + month + QLatin1Char(' ') + customer + QLatin1Char(' ') + date, o);
    }
    return true;
}

} // namespace finance
