/*
 * Reads the closing lock, VAT rate and dong rates that price and gate a customer's month, and
 * forms order amounts from them. The single readers each run one query on the caller's session and
 * convert the value at once; fnReadMonthRules fetches the same facts in one joined row and leaves
 * VAT and rates as text until vat() or dongRate() is called. Both ways share the refusal texts and
 * the basis-to-column mapping, so a change to one reader has to be made in its twin too. Failures
 * come back as nullopt with the reason written through `error`, which must point to a string.
 */
#include "settlement/settlement_rules.h"

#include "app/language.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "db/value.h"

namespace settlement {

namespace {
constexpr TextPair kRulesLockUnread{"마감 여부를 확인하지 못하였습니다: ", "Không kiểm tra được tình trạng khóa sổ: "};
constexpr TextPair kVatNotNumber{"부가세율이 숫자가 아닙니다: ", "Thuế suất VAT không phải là số: "};
constexpr TextPair kCheckMonth{"정산월을 확인하십시오: ", "Hãy kiểm tra tháng quyết toán: "};
// The day is %1 and the column %2 in both languages; the Vietnamese sentence names them in the
// opposite order, so the numbers, not the places, must stay fixed.
constexpr TextPair kMonthEndRateMissing{"%1 의 환율(%2)이 등록되지 않았습니다.", "Chưa đăng ký tỷ giá (%2) của ngày %1."};
} // namespace

// fnReadMonthRules makes this same comparison on its joined row, so the two must change together.
bool fnIsClosingFlag(const QString& gubn) { return gubn.trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0; }

std::optional<bool> fnIsMonthClosedFor(db::DbSession& db, const QString& month, const QString& customer,
                                       QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = ? AND COM_CODE = ?"),
                       {db::trimmedValue(month), db::trimmedValue(customer)})) {
        *error = fnWorkText(kRulesLockUnread) + db.ErrorText();
        return std::nullopt;
    }
    // The EOF test comes first, so a month without a lock row is open and no field is read from an
    // empty result.
    const bool closed = !db.EOF() && fnIsClosingFlag(db.GData(0));
    db.MClose();
    return closed;
}

std::optional<std::set<QString>> fnMonthClosedCustomers(db::DbSession& db, const QString& month, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = ?"), {db::trimmedValue(month)})) {
        *error = fnWorkText(kRulesLockUnread) + db.ErrorText();
        return std::nullopt;
    }
    // a customer's first row decides, as the one customer's read takes it
    std::set<QString> seen, closed;
    // A later row of the same customer is ignored even if it closes: rows "a01" with "N" and then
    // "A01" with "Y" share the key "A01", and the customer stays open.
    for (; !db.EOF(); db.MoveNext()) {
        const QString key = db.GData(0).trimmed().toUpper();
        if (seen.insert(key).second && fnIsClosingFlag(db.GData(1))) closed.insert(key);
    }
    db.MClose();
    return closed;
}

std::optional<data::Decimal> fnVatRateOf(db::DbSession& db, const QString& month, bool beforeMonth, QString* error)
{
    // Comparing months as text works because "YYYY/MM" is zero-padded and sorts by time. With rows
    // for 2024/01 and 2024/05, month 2024/05 takes its own row, or that of 2024/01 when
    // beforeMonth is set.
    const QString sql = QStringLiteral("SELECT VAT_RATE FROM VAT_RATE WHERE YYYYMM ")
        + (beforeMonth ? QStringLiteral("<") : QStringLiteral("<=")) + QStringLiteral(" ? ORDER BY YYYYMM DESC");
    if (!db.OpenResult(sql, {db::trimmedValue(month)})) {
        *error = fnWorkText({"부가세율을 읽지 못하였습니다: ", "Không đọc được thuế suất VAT: "}) + db.ErrorText();
        return std::nullopt;
    }
    // Starts as a present 0, not as nullopt: no row is a valid answer, and the rate ends up empty
    // when the stored value fails to convert.
    std::optional<data::Decimal> rate = data::Decimal();
    if (!db.EOF()) rate = data::Decimal::fromValue(QVariant(db.GData(0)));
    db.MClose();
    if (!rate) *error = fnWorkText(kVatNotNumber) + month;
    return rate;
}

QString fnBasisRateColumn(const QString& basis)
{
    // Text that is no whole number leaves ok false and falls to VND like a position out of range.
    // Position 4 gives VND, 5 gives VND_1 and 9 gives VND_5.
    bool ok = false;
    const int position = basis.trimmed().toInt(&ok);
    if (!ok || position < 4 || position > 9) return QStringLiteral("VND");
    return position == 4 ? QStringLiteral("VND") : QStringLiteral("VND_%1").arg(position - 4);
}

std::optional<QString> fnCustomerRateBasis(db::DbSession& db, const QString& customer, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT EX_RATE FROM TSL151 WHERE CUST_CODE = ?"), {db::trimmedValue(customer)})) {
        *error = fnWorkText(kRateBasisUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    // A customer without a row and one with a blank basis both give an empty text, which
    // fnBasisRateColumn turns into VND.
    const QString basis = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return basis;
}

std::optional<data::Decimal> fnDongRateOf(db::DbSession& db, const QString& month, const QString& basis, QString* error)
{
    // An unusable month gives an empty day, refused here before any query runs.
    const QString day = fnMonthEndDate(month);
    if (day.isEmpty()) {
        *error = fnWorkText(kCheckMonth) + month;
        return std::nullopt;
    }
    const QString column = fnBasisRateColumn(basis); // one of six fixed names, never the caller's text
    if (!db.OpenResult(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM EX_RATE WHERE STD_DATE = ?"), {db::trimmedValue(day)})) {
        *error = fnWorkText(kRateUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    // Starts empty, unlike the VAT rate: a missing dong rate must stop the caller, since a 0 would
    // turn dollar amounts into 0 dong.
    std::optional<data::Decimal> rate;
    if (!db.EOF()) rate = data::Decimal::fromValue(QVariant(db.GData(0)));
    db.MClose();
    if (!rate || rate->sign() <= 0) {
        *error = fnWorkText(kMonthEndRateMissing).arg(day, column);
        return std::nullopt;
    }
    return rate;
}

std::optional<MonthRules> fnReadMonthRules(db::DbSession& db, const QString& month, const QString& customer, QString* error)
{
    MonthRules rules;
    rules.month = month;
    // May be empty for an unusable month; the read still goes on, and dongRate() gives the refusal
    // if a rate is asked for.
    rules.rateDay = fnMonthEndDate(month);
    // one row whatever is missing: each table joined to it by its own key (the VAT by the latest
    // month not after this one), a customer's first closing row deciding as its own read does
    const std::vector<db::Value> values{db::trimmedValue(month), db::trimmedValue(customer), db::trimmedValue(customer),
                                        db::trimmedValue(month), db::trimmedValue(rules.rateDay)};
    // The fields are read below by position: 0 the lock, 1 to 4 the customer's terms, 5 and 6 the
    // VAT, 7 the rate day, 8 to 13 the rates. A column added in between shifts them all, and the
    // values must keep the order of the question marks.
    if (!db.OpenResult(QStringLiteral("SELECT J.GUBN, T.CUST_CODE, T.MAGAM_FGU, T.MAGAM_FD, T.EX_RATE, V.YYYYMM, V.VAT_RATE, "
                                      "R.STD_DATE, R.VND, R.VND_1, R.VND_2, R.VND_3, R.VND_4, R.VND_5 FROM (SELECT 1 AS ONE) O "
                                      "LEFT OUTER JOIN MK_MAGAM_JUNG J ON J.YYYYMM = ? AND J.COM_CODE = ? "
                                      "LEFT OUTER JOIN TSL151 T ON T.CUST_CODE = ? "
                                      "LEFT OUTER JOIN VAT_RATE V ON V.YYYYMM = (SELECT MAX(YYYYMM) FROM VAT_RATE WHERE YYYYMM <= ?) "
                                      "LEFT OUTER JOIN EX_RATE R ON R.STD_DATE = ?"),
                       values)) {
        *error = fnWorkText(kRulesLockUnread) + db.ErrorText();
        return std::nullopt;
    }
    if (!db.EOF()) {
        rules.closed = db.GData(0).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        // The joined key tells whether the row exists; without it the terms keep their defaults
        // and the basis stays empty.
        if (!db.GData(1).trimmed().isEmpty()) {
            rules.terms = data::fnClosingTermsOfRow(db, 2);
            rules.basis = db.GData(4).trimmed();
        }
        // Judged by the row's month, not its rate, so a row with an unusable rate still reaches
        // the conversion in vat() instead of passing as 0.
        rules.hasVat = !db.GData(5).isEmpty();
        rules.vatText = db.GData(6);
        rules.hasRates = !db.GData(7).isEmpty();
        for (int i = 8; i < 14; ++i) rules.rates << db.GData(i);
    }
    db.MClose();
    return rules;
}

std::optional<data::Decimal> MonthRules::vat(QString* error) const
{
    std::optional<data::Decimal> rate = data::Decimal();
    if (hasVat) rate = data::Decimal::fromValue(QVariant(vatText));
    if (!rate) *error = fnWorkText(kVatNotNumber) + month;
    return rate;
}

std::optional<data::Decimal> MonthRules::dongRate(const QString& basis, QString* error) const
{
    if (rateDay.isEmpty()) {
        *error = fnWorkText(kCheckMonth) + month;
        return std::nullopt;
    }
    const QString column = fnBasisRateColumn(basis);
    std::optional<data::Decimal> rate;
    // The digits after "VND_" are the index into rates: VND_3 reads entry 3, plain VND entry 0.
    // This relies on fnReadMonthRules filling the list in column order.
    if (hasRates) rate = data::Decimal::fromValue(QVariant(rates.value(column == QLatin1String("VND") ? 0 : column.mid(4).toInt())));
    if (!rate || rate->sign() <= 0) {
        *error = fnWorkText(kMonthEndRateMissing).arg(rateDay, column);
        return std::nullopt;
    }
    return rate;
}

std::optional<data::Decimal> fnDongRateOn(db::DbSession& db, const QString& day, const QString& basis, QString* error)
{
    const QString column = fnBasisRateColumn(basis);
    if (!db.OpenResult(fnDongRateOnSql(basis), {db::trimmedValue(day)})) {
        *error = fnWorkText(kRateUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    // The statement already skips days without a positive rate, so an empty result means that no
    // day up to this one has a rate in this column.
    std::optional<data::Decimal> rate;
    if (!db.EOF()) rate = data::Decimal::fromValue(QVariant(db.GData(0)));
    db.MClose();
    if (!rate || rate->sign() <= 0) {
        *error = fnWorkText({"%1 이전의 환율(%2)이 등록되지 않았습니다.", "Chưa đăng ký tỷ giá (%2) từ ngày %1 trở về trước."}).arg(day, column);
        return std::nullopt;
    }
    return rate;
}

QString fnDongRateOnSql(const QString& basis)
{
    // The filter is on the basis's own column: if VND_2 is 0 on 2024/05/10 and 25400 on
    // 2024/05/08, a request for the 10th gets 25400 from the 8th, whatever the other columns hold.
    const QString column = fnBasisRateColumn(basis); // one of six fixed names, never the caller's text
    return QStringLiteral("SELECT TOP 1 ") + column + QStringLiteral(", STD_DATE FROM EX_RATE WHERE STD_DATE <= ? AND ") + column
        + QStringLiteral(" > 0 ORDER BY STD_DATE DESC");
}

OrderAmount fnOrderAmount(const data::Decimal& kg, const data::Decimal& unitPrice, const data::Decimal& vndPrice,
                          const std::optional<data::Decimal>& dollarRate)
{
    OrderAmount a;
    a.priced = unitPrice.sign() > 0 || vndPrice.sign() > 0;
    if (!a.priced) return a;
    // Rounded before the dong are formed from it, so both amounts agree: 10.55 kg at 3.33 is
    // 35.1315, kept as 35.13, and at 25000 gives 878250 dong rather than 878288.
    a.dollars = (kg * unitPrice).rounded(2);
    // A dong price wins over the converted dollars even when a rate is given.
    if (vndPrice.sign() > 0) a.dong = (kg * vndPrice).rounded(0);
    else if (dollarRate) a.dong = (a.dollars * *dollarRate).rounded(0);
    return a;
}

QString fnNoteRefusal(const QString& note, int size)
{
    // The length is taken without outer blanks, but the control character check below runs over
    // the whole note, so a trailing tab or line break is refused too.
    if (note.trimmed().size() > size)
        return fnWorkText({"비고는 %1자까지 입력할 수 있습니다.", "Ghi chú chỉ nhập được tối đa %1 ký tự."}).arg(size);
    for (const QChar c : note)
        if (c.category() == QChar::Other_Control)
            return fnWorkText({"비고에 입력할 수 없는 문자가 있습니다.", "Ghi chú có ký tự không nhập được."});
    return {};
}

} // namespace settlement
