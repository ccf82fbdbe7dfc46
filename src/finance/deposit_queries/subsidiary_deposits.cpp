/*
 * Reads the subsidiary's deposits with their exchange rates and turns them into plain or
 * exchange-view grid lines with day and month subtotals. The conditions are checked first,
 * fnSubsidiaryRows reads the rows, fnSubsidiaryRateCheck names the first missing rate, and
 * fnSubsidiaryLines converts and sums. The rate check belongs before the conversion, which shows 0
 * for a missing rate instead of failing. The same conditions must be passed throughout, because
 * they choose the billing rate in both steps.
 */
#include "finance/deposit_queries/subsidiary_deposits.h"

#include "app/language.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/deposit_queries/deposit_query_rules.h"

namespace finance {

// Names the day in the missing-rate message. The statement works out the same day itself by adding
// a month and taking off a day: "2024/02" gives 2024/02/29.
QString SubsidiaryRow::exDate() const { return fnMonthEndDate(month); }

QString fnSubsidiaryRefusal(const SubsidiaryConditions& c)
{
    if (c.month.trimmed().isEmpty() && c.poNo.trimmed().isEmpty())
        return QStringLiteral("청구년월, 스타일중 하나는 입력해야 합니다.");
    if (!fnIsQueryMonth(c.month)) return fnWorkText(kCheckAskMonthText);
    if (!fnIsQueryDate(c.date)) return fnWorkText(kCheckDepositDateText);
    return {};
}

std::optional<std::vector<SubsidiaryRow>> fnSubsidiaryRows(db::DbSession& db, const SubsidiaryConditions& c, QString* error)
{
    // C: the rates of the billing month's last day; D: those of the deposit day
    QString sql = QStringLiteral(
        "SELECT A.YYYYMM, B.SNAME, A.INCOME_DATE, Z.STYLE_NO, Y.WS_NAME, A.COM_CODE,\n"
        "    SUM(A.INCOME_MONEY) AS INCOME_MONEY, SUM(A.INCOME_TAX) AS INCOME_TAX, C.VND, C.VND_1, D.VND_2\n"
        " FROM MK_INCOME_WS A\n"
        " LEFT OUTER JOIN EX_RATE C\n"
        "       ON CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, A.YYYYMM + '/01')), 111) = C.STD_DATE\n"
        " LEFT OUTER JOIN EX_RATE D ON A.INCOME_DATE = D.STD_DATE\n"
        "LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE\n"
        "LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO\n"
        "LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO\n"
        "    AND A.WS_SERL = Y.WS_SERL\n"
        "WHERE 1 = 1\n");
    std::vector<db::Value> params;
    // Adds a condition line and its value together, or neither when the value is blank, so the
    // placeholders and `params` stay in step.
    const auto cond = [&](const QString& value, const char* line) {
        if (value.trimmed().isEmpty()) return;
        sql += QLatin1String(line);
        params.emplace_back(value.trimmed().toStdString());
    };
    cond(c.month, "       AND A.YYYYMM = ?\n");
    cond(c.customer, "       AND A.COM_CODE = ?\n");
    cond(c.poNo, "       AND A.PO_NO = ?\n");
    cond(c.date, "       AND A.INCOME_DATE = ?\n");
    sql += fnDepositNoteCondition(c.note);
    // Both rates are selected unsummed and so must be grouped. The outer joins keep a deposit
    // whose rate is absent, which lets the rate check report it. Month and date lead the sort
    // because the subtotals close on their changes.
    sql += QStringLiteral("GROUP BY A.YYYYMM, B.SNAME, Z.STYLE_NO, Y.WS_NAME, A.INCOME_DATE, A.COM_CODE, C.VND, C.VND_1, D.VND_2\n"
                          "ORDER BY A.YYYYMM, A.INCOME_DATE, Z.STYLE_NO, Y.WS_NAME, A.COM_CODE");
    const auto texts = fnQueryRows(db, sql, params, error);
    if (!texts) return std::nullopt;
    std::vector<SubsidiaryRow> rows;
    rows.reserve(texts->size());
    for (const QStringList& t : *texts) {
        SubsidiaryRow r;
        // The positions follow the SELECT list; a column added or moved there must be matched
        // here.
        r.month = t.value(0);
        r.name = t.value(1);
        r.date = t.value(2);
        r.style = t.value(3);
        r.wsName = t.value(4);
        r.customer = t.value(5);
        r.money = fnWholeDong(t.value(6));
        r.tax = fnWholeDong(t.value(7));
        r.vnd = t.value(8);
        r.vnd1 = t.value(9);
        r.vnd2 = t.value(10);
        rows.push_back(r);
    }
    return rows;
}

namespace {

// Only whether a value comes back matters: 1 dong at 25,000 rounds to 0 cents and still proves the
// rate usable.
bool hasRate(const QString& text) { return fnDollarCents(1, text).has_value(); }

// The billing rate of a row: VND_1 for the subsidiary (and in the exchange view), VND otherwise.
const QString& billingRate(const SubsidiaryRow& r, const SubsidiaryConditions& c)
{
    // The condition groups as (exchange or subsidiary) before the choice is made. The result
    // refers to a field of `r` and lives only as long as that row.
    return c.exchange || r.customer.trimmed() == kSubsidiary ? r.vnd1 : r.vnd;
}

} // namespace

QString fnSubsidiaryRateCheck(const std::vector<SubsidiaryRow>& rows, const SubsidiaryConditions& c)
{
    // All deposit-day rates are checked before any billing rate, so a missing deposit rate in the
    // last row is reported ahead of a missing billing rate in the first.
    for (const SubsidiaryRow& r : rows)
        if (!hasRate(r.vnd2))
            return r.date + QStringLiteral("일 입금 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!");
    for (const SubsidiaryRow& r : rows)
        if (!hasRate(billingRate(r, c)))
            return fnWorkText({"%1일 청구 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!",
                               "Không có thông tin tỷ giá yêu cầu thanh toán của ngày %1\nHãy đăng ký tỷ giá rồi tra cứu lại!"})
                .arg(r.exDate());
    return {};
}

SubsidiaryResult fnSubsidiaryLines(const std::vector<SubsidiaryRow>& rows, const SubsidiaryConditions& c)
{
    SubsidiaryResult out;
    out.rowCount = int(rows.size());
    // The plain view fills the first four slots and leaves the others 0, so one loop can sum
    // either view.
    long long day[7] = {}, month[7] = {};
    const SubsidiaryRow* prev = nullptr;
    const auto close = [&](DepositStatusLine::Kind kind) {
        SubsidiaryLine l;
        l.kind = kind;
        // A subtotal takes month, name and date from the last row of its group; a month line thus
        // also carries that row's date.
        l.row.month = prev->month;
        l.row.name = prev->name;
        l.row.date = prev->date;
        long long* s = kind == DepositStatusLine::Day ? day : month;
        for (int i = 0; i < 7; ++i) {
            l.values[i] = s[i];
            s[i] = 0;
        }
        out.lines.push_back(l);
    };
    for (const SubsidiaryRow& r : rows) {
        if (prev) {
            // A new month closes the day as well, even if the deposit date is unchanged, because
            // one date can hold deposits for several billing months.
            if (r.month != prev->month) {
                close(DepositStatusLine::Day);
                close(DepositStatusLine::Month);
            } else if (r.date != prev->date) {
                close(DepositStatusLine::Day);
            }
        }
        SubsidiaryLine l;
        l.row = r;
        if (c.exchange) {
            // `ok` is not tested here, so the rates must have been checked. In dong, 1,000,000
            // plus 100,000 tax at billing 25,000 and deposit 25,500 gives totals of 1,100,000 and
            // 1,122,000, a gain of 22,000.
            const ExchangeFigures f = fnExchangeFigures(r.money, r.tax, r.vnd1, r.vnd2, c.usd);
            const long long v[7] = {f.baseMoney, f.baseTax, f.baseTotal, f.money, f.tax, f.total, f.diff()};
            std::copy(v, v + 7, l.values);
        } else {
            l.values[0] = r.money;
            l.values[1] = r.tax;
            // Each row is rounded to the cent before it is summed: two rows of 100 dong at 20,000
            // give 1 cent each and a subtotal of 2.
            l.values[2] = fnDollarCents(r.money, billingRate(r, c)).value_or(0);
            l.values[3] = fnDollarCents(r.tax, billingRate(r, c)).value_or(0);
        }
        for (int i = 0; i < 7; ++i) {
            day[i] += l.values[i];
            month[i] += l.values[i];
            out.total[i] += l.values[i];
        }
        out.lines.push_back(l);
        prev = &r;
    }
    if (prev) {
        close(DepositStatusLine::Day);
        close(DepositStatusLine::Month);
    }
    return out;
}

} // namespace finance
