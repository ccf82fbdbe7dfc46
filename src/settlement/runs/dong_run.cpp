#include "settlement/runs/dong_run.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "app/language.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

constexpr TextPair kDongMonthClosed{"%1 %2: 정산 마감된 월입니다.", "%1 %2: tháng đã khóa sổ quyết toán."};

using data::Currency;
using data::Decimal;
using data::Money;

// A stored number as the database hands it over; a blank is 0.
std::optional<Decimal> typedDong(const QString& text)
{
    return text.trimmed().isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(text);
}

using RoundKey = DongKey;

struct Round {
    Decimal chulgoKg, askKg;
    long long usdCents = 0;      // the kinds converted at the rate
    long long usdTaxedCents = 0; // of those, the dollars of the rows that carry VAT
    long long usdTaxCents = 0;   // of those, their dollar VAT (the rule before)
    Decimal priceKg;                         // kind "M" kilograms billed at the dong price
    bool priceTaxed = false;
    Decimal vndPrice;
    Decimal usdPrice;
    bool byPrice = false;
};

struct Kept {
    QString note;
    QString hand;
    QString money;
    QString tax;
};

} // namespace

QString fnDollarRowsSql(bool everyCustomer)
{
    return QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.MAKE_GUBN, A.CHULGO_KG, A.ASK_KG, A.ASK_MONEY, "
                          "A.ASK_TAX, B.VND_PRICE, B.UNIT_PRICE FROM MK_MONTH_ASK_US A LEFT OUTER JOIN MK_WS_STYLE B "
                          "ON B.PO_NO = A.PO_NO AND B.COM_CODE = A.COM_CODE AND B.WS_SERL = A.WS_SERL AND B.STEP = A.STEP "
                          "WHERE A.YYYYMM = ?")
        + (everyCustomer ? QString() : QStringLiteral(" AND A.COM_CODE = ?"))
        + QStringLiteral(" ORDER BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.MAKE_GUBN");
}

DollarRow fnDollarRow(db::DbSession& db)
{
    return {db.GData(1).trimmed(), db.GData(2).toInt(), db.GData(3).toInt(), db.GData(4).trimmed(), db.GData(5), db.GData(6),
            db.GData(7), db.GData(8), db.GData(9), db.GData(10)};
}

std::optional<std::map<DongKey, DongRow>> fnFormDongBilling(const std::vector<DollarRow>& rows, bool priceRun,
                                                             const std::function<std::optional<Decimal>(QString*)>& rateOf,
                                                             const std::function<std::optional<Decimal>(QString*)>& vatOf,
                                                             QString* error)
{
    std::map<RoundKey, Round> rounds;
    bool needRate = false;
    for (const DollarRow& d : rows) {
        Round& r = rounds[{d.po, d.wsSerl, d.step}];
        const std::optional<Decimal> chulgo = typedDong(d.chulgoKg), kg = typedDong(d.askKg), vndPrice = typedDong(d.vndPrice),
                                     usdPrice = typedDong(d.usdPrice);
        const std::optional<Money> money = Money::fromStored(QVariant(d.money), Currency::USD),
                                   tax = Money::fromStored(QVariant(d.tax), Currency::USD);
        if (!chulgo || !kg || !money || !tax || !vndPrice || !usdPrice)
            return (*error = fnWorkText({"%1: 달러 청구 금액을 읽지 못하였습니다.", "%1: không đọc được số tiền yêu cầu thanh toán bằng đô la."}).arg(d.po), std::nullopt);
        r.chulgoKg += *chulgo;
        r.askKg += *kg;
        r.vndPrice = *vndPrice;
        r.usdPrice = *usdPrice;
        if (priceRun && d.kind == QLatin1String("M")) {
            r.byPrice = true;
            r.priceKg += *kg;
            r.priceTaxed = r.priceTaxed || !tax->value().isZero();
        } else {
            r.usdCents += money->units;
            if (!tax->value().isZero()) r.usdTaxedCents += money->units;
            r.usdTaxCents += tax->units;
            needRate = true;
        }
    }

    std::optional<Decimal> rate = Decimal();
    if (needRate && !(rate = rateOf(error))) return std::nullopt;
    const std::optional<Decimal> vat = vatOf(error);
    if (!vat) return std::nullopt;

    std::map<DongKey, DongRow> out;
    for (const auto& [key, r] : rounds) {
        const Decimal usd = Decimal::fromUnits(r.usdCents, 2), usdTaxed = Decimal::fromUnits(r.usdTaxedCents, 2);
        const std::optional<Money> atRate = Money::of(usd * *rate, Currency::VND),
                                   taxedAtRate = Money::of(usdTaxed * *rate, Currency::VND),
                                   atPrice = Money::of(r.priceKg * r.vndPrice, Currency::VND);
        if (!atRate || !taxedAtRate || !atPrice) return (*error = std::get<0>(key) + fnWorkText(kTooLargeText), std::nullopt);
        // The VAT is the month's rate on the dong amount of what carries VAT, rounded once: the
        // dollar VAT, already rounded to the cent, converted at the rate strayed from it by up to
        // half a cent's worth of dong (8.855 -> 8.86 dollars, 127 dong on a 2,249,170 dong amount).
        const Money taxed = *taxedAtRate + (r.priceTaxed ? *atPrice : Money{0, Currency::VND});
        const std::optional<Money> tax = Money::of(taxed.value() * *vat, Currency::VND),
                                   formerAtRate = Money::of(Decimal::fromUnits(r.usdTaxCents, 2) * *rate, Currency::VND),
                                   formerAtPrice = Money::of(r.priceTaxed ? atPrice->value() * *vat : Decimal(), Currency::VND);
        if (!tax || !formerAtRate || !formerAtPrice) return (*error = std::get<0>(key) + fnWorkText(kTooLargeText), std::nullopt);
        DongRow row;
        row.chulgoKg = r.chulgoKg;
        row.askKg = r.askKg;
        row.amount = *atRate + *atPrice;
        row.tax = *tax;
        row.formerTax = *formerAtRate + *formerAtPrice;
        row.unitPrice = r.byPrice ? r.vndPrice : r.usdPrice * *rate;
        row.rate = *rate;
        out[key] = row;
    }
    return out;
}

bool fnPriceRun(bool byDongPrice, const QString& basis) { return byDongPrice || basis == QLatin1String("0"); }

namespace {

// The customer's dollar rows of the month as they stand.
std::optional<std::vector<DollarRow>> dollarRows(db::DbSession& db, const QString& month, const QString& customer, QString* error)
{
    if (!db.OpenResult(fnDollarRowsSql(false), {db::trimmedValue(month), db::trimmedValue(customer)}))
        return (*error = db.ErrorText(), std::nullopt);
    std::vector<DollarRow> rows;
    for (; !db.EOF(); db.MoveNext()) rows.push_back(fnDollarRow(db));
    db.MClose();
    return rows;
}

} // namespace

std::optional<std::map<DongKey, DongRow>> fnComputeDongBilling(db::DbSession& db, const QString& month, const QString& customer,
                                                                bool byDongPrice, QString* error)
{
    const std::optional<QString> basis = fnCustomerRateBasis(db, customer, error);
    if (!basis) return std::nullopt;
    const std::optional<std::vector<DollarRow>> rows = dollarRows(db, month, customer, error);
    if (!rows) return std::nullopt;
    return fnFormDongBilling(
        *rows, fnPriceRun(byDongPrice, *basis), [&](QString* why) { return fnDongRateOf(db, month, *basis, why); },
        [&](QString* why) { return fnVatRateOf(db, month, false, why); }, error);
}

namespace {

using Statements = std::vector<std::pair<QString, std::vector<db::Value>>>;

// What a run reads of a customer's month beside its dollar rows: what a person wrote on its dong
// rows, and per round the order and the kilograms billed in the months before.
struct DongSide {
    std::map<RoundKey, Kept> kept;
    std::map<RoundKey, Decimal> ordered, billedBefore;
};

RoundKey roundKeyAt(db::DbSession& db, int from)
{
    return {db.GData(from).trimmed(), db.GData(from + 1).toInt(), db.GData(from + 2).toInt()};
}

void addKept(db::DbSession& db, int from, std::map<RoundKey, Kept>& kept)
{
    kept[roundKeyAt(db, from)] = {db.GData(from + 3), db.GData(from + 4).trimmed(), db.GData(from + 5), db.GData(from + 6)};
}

// The statements that replace the customer's dong rows of the month by `rows`, added to `writes`.
void dongWrites(const QString& month, const QString& customer, const QString& userCode, const std::map<DongKey, DongRow>& rows,
                DongSide& side, Statements& writes)
{
    writes.emplace_back(QStringLiteral("DELETE FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ?"),
                        std::vector<db::Value>{db::trimmedValue(month), db::trimmedValue(customer)});
    // many rows a statement (a customer's month is tens of rounds): one statement a row cost each
    // run a round trip per round, most of the month's run of every customer on a server
    const QString head = QStringLiteral("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, CHULGO_KG, ASK_KG, UNIT_PRICE, "
                                        "ASK_MONEY, ASK_TAX, EX_RATE, HAND_TAX, GUBUN, NOTE, INS_DATE, INS_SCODE) VALUES ");
    const QString tuple = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)");
    QStringList tuples;
    std::vector<db::Value> values;
    const auto flush = [&] {
        if (!tuples.isEmpty()) writes.emplace_back(head + tuples.join(QStringLiteral(", ")), std::move(values));
        tuples.clear();
        values.clear();
    };
    for (const auto& [key, r] : rows) {
        const Money amount = r.amount;
        Money tax = r.tax;
        QString note, hand = QStringLiteral("N");
        if (const auto k = side.kept.find(key); k != side.kept.end()) {
            note = k->second.note;
            const std::optional<Money> oldMoney = Money::fromStored(QVariant(k->second.money), Currency::VND);
            const std::optional<Money> oldTax = Money::fromStored(QVariant(k->second.tax), Currency::VND);
            if (k->second.hand == QLatin1String("Y") && oldMoney && oldTax && *oldMoney == amount) {
                tax = *oldTax;
                hand = QStringLiteral("Y");
            }
        }
        // a round billed past its order, or billed without a price, is flagged (GUBUN 0) for the statement
        const int gubun = side.ordered[key] < side.billedBefore[key] + r.askKg || r.unitPrice.rounded(0).isZero() ? 0 : 1;
        for (db::Value v : {db::trimmedValue(month), db::trimmedValue(customer), db::trimmedValue(std::get<0>(key)), db::Value(std::int64_t(std::get<1>(key))),
                            db::Value(std::int64_t(std::get<2>(key))), db::trimmedValue(r.chulgoKg.text(2)), db::trimmedValue(r.askKg.text(2)),
                            db::trimmedValue(r.unitPrice.text(0)), db::trimmedValue(amount.text()), db::trimmedValue(tax.text()), db::trimmedValue(r.rate.text(0)), db::trimmedValue(hand),
                            db::Value(std::int64_t(gubun)), note.isEmpty() ? db::Value() : db::Value(note.toStdString()), db::trimmedValue(userCode)})
            values.push_back(std::move(v));
        tuples << tuple;
        if (tuples.size() == 40) flush();
    }
    flush();
}

} // namespace

bool fnBuildDongBilling(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                        bool byDongPrice, QString* error)
{
    // the closing, the basis, the VAT and the month-end rates in one read
    const std::optional<MonthRules> rules = fnReadMonthRules(db, month.trimmed(), customer.trimmed(), error);
    if (!rules) return false;
    if (rules->closed) return (*error = fnWorkText(kDongMonthClosed).arg(month.trimmed(), customer.trimmed()), false);
    // the month's dollar rows, what a person wrote on its dong rows, the orders of the rounds
    // billed in the month and their kilograms billed in the months before, in one read: each
    // part's own columns at its own places (a NULL elsewhere, typed by the part before it on a
    // server), the dollar rows at the places fnDollarRow reads
    std::vector<DollarRow> dollars;
    DongSide side;
    const std::vector<db::Value> values{db::trimmedValue(month), db::trimmedValue(customer), db::trimmedValue(month),
                                        db::trimmedValue(customer), db::trimmedValue(customer), db::trimmedValue(month),
                                        db::trimmedValue(customer), db::trimmedValue(customer), db::trimmedValue(month)};
    if (!db.OpenResult(
            QStringLiteral(
                "SELECT 0 AS PART, A.PO_NO, A.WS_SERL, A.STEP, A.MAKE_GUBN, A.CHULGO_KG, A.ASK_KG, A.ASK_MONEY, A.ASK_TAX, B.VND_PRICE, "
                "B.UNIT_PRICE, NULL AS NOTE FROM MK_MONTH_ASK_US A LEFT OUTER JOIN MK_WS_STYLE B ON B.PO_NO = A.PO_NO AND "
                "B.COM_CODE = A.COM_CODE AND B.WS_SERL = A.WS_SERL AND B.STEP = A.STEP WHERE A.YYYYMM = ? AND A.COM_CODE = ? "
                "UNION ALL SELECT 1, PO_NO, WS_SERL, STEP, HAND_TAX, NULL, NULL, ASK_MONEY, ASK_TAX, NULL, NULL, NOTE FROM MK_MONTH_ASK "
                "WHERE YYYYMM = ? AND COM_CODE = ? "
                "UNION ALL SELECT 2, PO_NO, WS_SERL, STEP, NULL, NULL, ORDER_QTY, NULL, NULL, NULL, NULL, NULL FROM MK_WS_STYLE "
                "WHERE COM_CODE = ? AND PO_NO IN (SELECT PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE = ?) "
                "UNION ALL SELECT 3, PO_NO, WS_SERL, STEP, NULL, NULL, SUM(ASK_KG), NULL, NULL, NULL, NULL, NULL FROM MK_MONTH_ASK "
                "WHERE COM_CODE = ? AND YYYYMM < ? GROUP BY PO_NO, WS_SERL, STEP ORDER BY 1, 2, 3, 4, 5"),
            values))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        const int part = db.GData(0).trimmed().toInt();
        if (part == 0) dollars.push_back(fnDollarRow(db));
        else if (part == 1) side.kept[roundKeyAt(db, 1)] = {db.GData(11), db.GData(4).trimmed(), db.GData(7), db.GData(8)};
        else if (const std::optional<Decimal> kg = typedDong(db.GData(6)))
            (part == 3 ? side.billedBefore : side.ordered)[roundKeyAt(db, 1)] = *kg;
    }
    db.MClose();
    const std::optional<std::map<DongKey, DongRow>> rows = fnFormDongBilling(
        dollars, fnPriceRun(byDongPrice, rules->basis), [&](QString* why) { return rules->dongRate(rules->basis, why); },
        [&](QString* why) { return rules->vat(why); }, error);
    if (!rows) return false;
    // the month's rows replaced by one unit of statements, sent together after the reads
    Statements writes;
    dongWrites(month, customer, userCode, *rows, side, writes);
    return db.ExecuteEach(writes) < 0 || (*error = db.ErrorText(), false);
}

bool fnBuildDongBillings(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode,
                         bool byDongPrice, QString* error)
{
    const QString m = month.trimmed();
    const std::vector<db::Value> ofMonth{db::trimmedValue(m)};
    // every source of the month read once, each row handed to its customer by its code as the codes compare
    const std::optional<std::set<QString>> closed = fnMonthClosedCustomers(db, m, error);
    if (!closed) return false;
    std::map<QString, QString> bases;
    std::map<QString, std::vector<DollarRow>> dollars;
    std::map<QString, DongSide> sides;
    const auto read = [&](const QString& sql, const std::vector<db::Value>& values, const std::function<void()>& row) {
        if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
        for (; !db.EOF(); db.MoveNext()) row();
        db.MClose();
        return true;
    };
    if (!read(QStringLiteral("SELECT CUST_CODE, EX_RATE FROM TSL151"), {},
              [&] { bases.emplace(fnCustomerKey(db.GData(0)), db.GData(1).trimmed()); }))
        return (*error = fnWorkText(kRateBasisUnreadText) + *error, false);
    if (!read(fnDollarRowsSql(true), ofMonth, [&] { dollars[fnCustomerKey(db.GData(0))].push_back(fnDollarRow(db)); })
        || !read(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, NOTE, HAND_TAX, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = ?"),
                 ofMonth, [&] { addKept(db, 1, sides[fnCustomerKey(db.GData(0))].kept); }))
        return false;
    // the orders and the kilograms billed before of the rounds billed in the month
    const QString billedStyles = QStringLiteral(" JOIN (SELECT DISTINCT COM_CODE, PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ?) T "
                                                "ON T.COM_CODE = A.COM_CODE AND T.PO_NO = A.PO_NO");
    if (!read(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.ORDER_QTY FROM MK_WS_STYLE A") + billedStyles, ofMonth,
              [&] {
                  if (const std::optional<Decimal> kg = typedDong(db.GData(4))) sides[fnCustomerKey(db.GData(0))].ordered[roundKeyAt(db, 1)] = *kg;
              })
        || !read(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, SUM(A.ASK_KG) FROM MK_MONTH_ASK A") + billedStyles
                     + QStringLiteral(" WHERE A.YYYYMM < ? GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP"),
                 {db::trimmedValue(m), db::trimmedValue(m)},
                 [&] {
                     if (const std::optional<Decimal> kg = typedDong(db.GData(4)))
                         sides[fnCustomerKey(db.GData(0))].billedBefore[roundKeyAt(db, 1)] += *kg;
                 }))
        return false;
    // the month's VAT and each basis's rate, read when a customer first needs them
    std::optional<std::optional<Decimal>> vat;
    QString vatWhy;
    std::map<QString, std::pair<std::optional<Decimal>, QString>> rates; // by rate column
    Statements writes;
    for (const QString& customer : customers) {
        const QString key = fnCustomerKey(customer);
        if (closed->count(key)) return (*error = fnWorkText(kDongMonthClosed).arg(m, customer.trimmed()), false);
        const auto b = bases.find(key);
        const QString basis = b == bases.end() ? QString() : b->second;
        const std::optional<std::map<DongKey, DongRow>> rows = fnFormDongBilling(
            dollars[key], fnPriceRun(byDongPrice, basis),
            [&](QString* why) {
                auto r = rates.find(fnBasisRateColumn(basis));
                if (r == rates.end()) {
                    QString w;
                    const std::optional<Decimal> rate = fnDongRateOf(db, m, basis, &w);
                    r = rates.emplace(fnBasisRateColumn(basis), std::make_pair(rate, w)).first;
                }
                if (!r->second.first) *why = r->second.second;
                return r->second.first;
            },
            [&](QString* why) {
                if (!vat) vat = fnVatRateOf(db, m, false, &vatWhy);
                if (!*vat) *why = vatWhy;
                return *vat;
            },
            error);
        if (!rows) return false;
        dongWrites(m, customer.trimmed(), userCode, *rows, sides[key], writes);
    }
    return writes.empty() || db.ExecuteEach(writes) < 0 || (*error = db.ErrorText(), false);
}

void sbRegisterRunProcedures(db::Registry& registry)
{
    for (const bool byPrice : {false, true})
        registry.addProcedure(byPrice ? "MAGAM_TRAN_DONG_1" : "MAGAM_TRAN_DONG", [byPrice](db::ProcedureContext& ctx) {
            sbRunProcedure(ctx, 3, [byPrice](db::DbSession& s, const QStringList& a, QString* error) {
                return fnBuildDongBilling(s, a[0], a[1], a[2], byPrice, error);
            });
        });
}

} // namespace settlement
