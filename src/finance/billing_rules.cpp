/*
 * Turns the slip lines and the deductions of one order round and month into rows of
 * MK_MONTH_ASK_US. Each rebuild first sums its source table, then replaces the row of its own
 * kind, or deletes it when no line was counted. Reading, deleting and inserting are separate
 * statements on the caller's session, and nothing here begins, commits or rolls back. The rebuilds
 * do not run the dong recompute; a caller does so once the dollar rows stand. Failures return
 * false or nullopt with a text in error, which must point to a string.
 */
#include "finance/billing_rules.h"

#include "app/language.h"
#include "data/dates.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"

namespace finance {

using data::Currency;
using data::Decimal;
using data::Money;

namespace {

// The cast names one integer type for db::Value, since long long and std::int64_t are distinct
// types on some platforms.
db::Value number(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

// The values stand in the order of the placeholders of kKeyWhere and of the first five columns of
// the INSERT; callers append their further values behind them. A change of order has to be made in
// all three places.
std::vector<db::Value> keyValues(const LedgerKey& key)
{
    return {db::trimmedValue(key.month), db::trimmedValue(key.poNo), db::trimmedValue(key.comCode), number(key.wsSerl), number(key.step)};
}

const char* const kKeyWhere = "YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ?";

// numerator / denominator rounded half away from zero (denominator not 0).
long long dividedRounded(long long numerator, long long denominator)
{
    // With the sign moved to the numerator, the remainder below is compared with a positive
    // divisor.
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    const long long q = numerator / denominator, r = numerator % denominator;
    // C++ division cuts toward zero and the remainder takes the numerator's sign, so the step away
    // from zero follows that sign: -5 / 2 gives q -2 and r -1, 2 * 1 >= 2 holds, and the result is
    // -3. 7 / 3 gives q 2 and r 1 and stays 2.
    if (2 * (r < 0 ? -r : r) >= denominator) return numerator < 0 ? q - 1 : q + 1;
    return q;
}

} // namespace

QString fnBillingSlipDate(const QString& month)
{
    const QString m = month.trimmed();
    // Only the length and the slash are tested, not the digits: "2024-02" gives an empty date,
    // "2024/02" goes on to the month end.
    if (m.size() != 7 || m[4] != QLatin1Char('/')) return {};
    return fnMonthEndDate(m);
}

Decimal fnAveragePrice(const Money& amount, const Decimal& kg)
{
    const std::optional<long long> kgUnits = kg.units(2);
    // Kilograms that do not fit hundredths give the same 0 as no kilograms, so a caller that must
    // tell the two apart tests units(2) itself first, as both sum functions do.
    if (!kgUnits || *kgUnits == 0) return Decimal();
    // Cents over hundredths of a kilogram need the factor 100 to come out as cents per kilogram:
    // 1234.50 over 100.00 kg is 123450 * 100 / 10000 = 1234.5, rounded to 1235, a price of 12.35.
    return Decimal::fromUnits(dividedRounded(amount.units * 100, *kgUnits), 2);
}

std::optional<Money> fnBilledAmount(const Decimal& kg, const Decimal& unitPrice) { return Money::of(kg * unitPrice, Currency::USD); }

std::optional<Money> fnBilledVat(const Money& amount, const Decimal& rate) { return Money::of(amount.value() * rate, Currency::USD); }

bool fnPutLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& kind, const LedgerFigures& f, const QString& userCode,
                    QString* error)
{
    // Deleting first keeps one row per key and kind without asking whether one exists. When the
    // INSERT then fails the old row is already gone, and only the caller's rollback brings it
    // back.
    if (!fnDeleteLedgerRow(db, key, kind, error)) return false;
    std::vector<db::Value> values = keyValues(key);
    values.push_back(db::trimmedValue(kind));
    // A missing shipped weight is bound as an empty value, not as 0.00, which would read as a
    // weight of zero.
    values.push_back(f.chulgoKg ? db::Value(f.chulgoKg->text(2).toStdString()) : db::Value());
    for (const QString& v : {f.askKg.text(2), f.unitPrice.text(2), f.amount.text(), f.tax.text()}) values.push_back(db::trimmedValue(v));
    values.push_back(db::trimmedValue(userCode));
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, "
                                      "ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, INS_DATE, INS_SCODE) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                       values))
        return (*error = fnWorkText({"청구원장을 기록하지 못하였습니다: ", "Không ghi được sổ cái yêu cầu thanh toán: "}) + db.ErrorText(), false);
    return true;
}

bool fnDeleteLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& kind, QString* error)
{
    std::vector<db::Value> values = keyValues(key);
    values.push_back(db::trimmedValue(kind));
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MONTH_ASK_US WHERE %1 AND MAKE_GUBN = ?").arg(QLatin1String(kKeyWhere)), values))
        return (*error = fnWorkText({"청구원장을 지우지 못하였습니다: ", "Không xóa được sổ cái yêu cầu thanh toán: "}) + db.ErrorText(), false);
    return true;
}

std::optional<SampleSums> fnSampleLineSums(db::DbSession& db, const LedgerKey& key, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT CHULGO_KG, ASK_KG, ASK_MONEY, ASK_TAX, PAPER_NO FROM MK_TRAN_ASK_AFT WHERE %1")
                           .arg(QLatin1String(kKeyWhere)),
                       keyValues(key))) {
        *error = fnWorkText(kClaimsUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    SampleSums sums;
    Decimal chulgo;
    bool fine = true;
    QString bad;
    // A line with an unreadable figure is counted but not added, and the loop runs on; the slip
    // number reported is that of the last such line. The sums are then refused as a whole, so
    // partial ones never reach a caller.
    for (; !db.EOF(); db.MoveNext()) {
        ++sums.lines;
        const std::optional<Decimal> c = Decimal::fromValue(QVariant(db.GData(0))), k = Decimal::fromValue(QVariant(db.GData(1)));
        const std::optional<Money> m = Money::fromStored(QVariant(db.GData(2)), Currency::USD),
                                   t = Money::fromStored(QVariant(db.GData(3)), Currency::USD);
        if (!c || !k || !m || !t) {
            fine = false;
            bad = db.GData(4).trimmed();
            continue;
        }
        chulgo += *c;
        sums.figures.askKg += *k;
        sums.figures.amount = sums.figures.amount + *m;
        sums.figures.tax = sums.figures.tax + *t;
    }
    db.MClose();
    if (!fine) {
        *error = fnWorkText({"청구 내역의 금액이 센트 단위가 아닙니다: ", "Số tiền trong chi tiết yêu cầu thanh toán không tính theo đơn vị cent: "}) + bad;
        return std::nullopt;
    }
    sums.figures.chulgoKg = chulgo;
    const std::optional<long long> kgUnits = sums.figures.askKg.units(2);
    // Tested here because fnAveragePrice would answer an overflowing total with a price of 0.
    if (!kgUnits) return (*error = fnWorkText({"청구량의 합계를 계산하지 못하였습니다.", "Không tính được tổng lượng yêu cầu thanh toán."}), std::nullopt);
    sums.figures.unitPrice = fnAveragePrice(sums.figures.amount, sums.figures.askKg);
    return sums;
}

bool fnRebuildSampleLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& userCode, QString* error)
{
    const std::optional<SampleSums> sums = fnSampleLineSums(db, key, error);
    if (!sums) return false;
    // No line is a valid result with lines at 0, unlike nullopt: the first deletes the row, the
    // second leaves the ledger untouched.
    if (sums->lines == 0) return fnDeleteLedgerRow(db, key, QStringLiteral("S"), error);
    return fnPutLedgerRow(db, key, QStringLiteral("S"), sums->figures, userCode, error);
}

std::optional<SampleSums> fnDeductionLedgerSums(db::DbSession& db, const LedgerKey& key, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, ASK_YYMM FROM MK_DEDUCT WHERE %1").arg(QLatin1String(kKeyWhere)),
                       keyValues(key))) {
        *error = fnWorkText(kDeductionsUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    SampleSums sums;
    bool fine = true;
    QString bad;
    for (; !db.EOF(); db.MoveNext()) {
        ++sums.lines;
        const std::optional<Decimal> k = Decimal::fromValue(QVariant(db.GData(0))), u = Decimal::fromValue(QVariant(db.GData(1)));
        const std::optional<Money> m = Money::fromStored(QVariant(db.GData(2)), Currency::USD),
                                   t = Money::fromStored(QVariant(db.GData(3)), Currency::USD);
        if (!k || !u || !m || !t) {
            fine = false;
            bad = db.GData(4).trimmed();
            continue;
        }
        sums.figures.askKg += *k;
        // Each line overwrites the price, so it holds only for a single deduction; for more it is
        // replaced below. 10.00 kg for 20.00 and 30.00 kg for 90.00 give 110.00 / 40.00 = 2.75.
        sums.figures.unitPrice = *u;
        sums.figures.amount = sums.figures.amount + *m;
        sums.figures.tax = sums.figures.tax + *t;
    }
    db.MClose();
    if (!fine) return (*error = fnWorkText({"공제 금액이 센트 단위가 아닙니다: ", "Số tiền khấu trừ không tính theo đơn vị cent: "}) + bad, std::nullopt);
    if (sums.lines > 1) {
        const std::optional<long long> kgUnits = sums.figures.askKg.units(2);
        if (!kgUnits) return (*error = fnWorkText({"공제수량의 합계를 계산하지 못하였습니다.", "Không tính được tổng số lượng khấu trừ."}), std::nullopt);
        sums.figures.unitPrice = fnAveragePrice(sums.figures.amount, sums.figures.askKg);
    }
    // chulgoKg is never set here, which is how the "D" row gets its empty shipped weight.
    return sums;
}

bool fnRebuildDeductionLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& userCode, QString* error)
{
    const std::optional<SampleSums> sums = fnDeductionLedgerSums(db, key, error);
    if (!sums) return false;
    if (sums->lines == 0) return fnDeleteLedgerRow(db, key, QStringLiteral("D"), error);
    return fnPutLedgerRow(db, key, QStringLiteral("D"), sums->figures, userCode, error);
}

bool fnRecomputeDongLedger(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode, QString* error)
{
    // a procedure call takes no bound values: each goes through the quoting helper
    if (!db.ExecuteSql(QStringLiteral("EXEC MAGAM_TRAN_DONG ") + fnSqlStr(month.trimmed()) + QStringLiteral(", ") + fnSqlStr(customer.trimmed())
                       + QStringLiteral(", ") + fnSqlStr(userCode.trimmed()))) {
        *error = fnWorkText({"원화 청구원장을 다시 계산하지 못하였습니다: ", "Không tính lại được sổ cái yêu cầu thanh toán bằng nội tệ: "}) + db.ErrorText();
        return false;
    }
    return true;
}

} // namespace finance
