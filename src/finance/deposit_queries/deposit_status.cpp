/*
 * Builds the deposit status statement from the conditions and turns its sorted rows into grid
 * lines with subtotals. The refusal check comes first, then fnDepositStatusRows runs the
 * statement, and fnDepositStatusLines makes one pass over the result, closing groups as the
 * leading fields change. The two halves depend on each other: the SELECT order fixes the field
 * positions the pass compares, and the ORDER BY decides where groups break. `byDate` must
 * therefore be the same in both calls.
 */
#include "finance/deposit_queries/deposit_status.h"

#include "data/dates.h"
#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/deposit_queries/deposit_query_rules.h"

namespace finance {

QString fnDepositStatusRefusal(const DepositStatusConditions& c)
{
    // A customer or an end date alone does not narrow the query enough to pass; one of these three
    // is required before the formats are checked.
    if (c.month.trimmed().isEmpty() && c.dateFrom.trimmed().isEmpty() && c.poNo.trimmed().isEmpty())
        return QStringLiteral("청구년월, 입금일자, 스타일중 하나는 입력해야 합니다.");
    if (!fnIsQueryMonth(c.month)) return fnWorkText(kCheckAskMonthText);
    if (!fnIsQueryDate(c.dateFrom) || !fnIsQueryDate(c.dateTo)) return fnWorkText(kCheckDepositDateText);
    return {};
}

namespace {

// SELECT and GROUP BY both insert this one expression, because SQL Server accepts an unsummed
// column only when the grouping covers it. A buyer "ABC" with division "X" reads "ABC (X) ";
// without a division it is the bare name.
const char* const kBuyer = "K.BUY_NAME + CASE WHEN ISNULL(L.DIVISION, '') <> '' THEN ' (' + L.DIVISION + ') ' ELSE '' END";

QString statusSql(const DepositStatusConditions& c, std::vector<db::Value>* params)
{
    // Month and date trade places between fields 1 and 3, so field 1 holds the outermost group in
    // either order and the break test can stay the same.
    QString sql = c.byDate ? QStringLiteral("SELECT A.COM_CODE, A.INCOME_DATE, B.SNAME, A.YYYYMM,\n")
                           : QStringLiteral("SELECT A.COM_CODE, A.YYYYMM, B.SNAME, A.INCOME_DATE,\n");
    sql += QStringLiteral(
               " Z.STYLE_NO, Y.WS_NAME, A.STEP,\n"
               "    SUM(A.INCOME_MONEY) AS INCOME_MONEY, SUM(A.INCOME_TAX) AS INCOME_TAX,\n"
               "    SUM(A.INCOME_MONEY + A.INCOME_TAX) AS INCOME_TOT,\n"
               "    %1 AS BUYER\n"
               "FROM MK_INCOME_WS A\n"
               "LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE\n"
               "LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO\n"
               "LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO\n"
               "    AND A.WS_SERL = Y.WS_SERL\n"
               "LEFT OUTER JOIN MK_BUYER K ON Z.BUY_CODE = K.BUY_CODE\n"
               "LEFT OUTER JOIN MK_DIVISION L ON Z.BUY_CODE = L.BUY_CODE AND Z.DIV_CODE = L.DIV_CODE\n"
               "WHERE 1 = 1\n")
               .arg(QLatin1String(kBuyer));
    // Placeholders are positional, so each bind must follow its own condition line in the same
    // order. Values are trimmed here just as in the emptiness tests.
    const auto bind = [params](const QString& v) { params->emplace_back(v.trimmed().toStdString()); };
    if (!c.month.trimmed().isEmpty()) {
        sql += QStringLiteral("       AND A.YYYYMM = ?\n");
        bind(c.month);
    }
    if (!c.customer.trimmed().isEmpty()) {
        sql += QStringLiteral("       AND A.COM_CODE = ?\n");
        bind(c.customer);
    }
    if (!c.poNo.trimmed().isEmpty()) {
        sql += QStringLiteral("       AND A.PO_NO = ?\n");
        bind(c.poNo);
    }
    // An end date makes a range, while a start date alone means that single day: only "2024/03/05"
    // as the start finds no deposit of 2024/03/06.
    if (!c.dateTo.trimmed().isEmpty()) {
        // an empty start date reads from the beginning
        sql += QStringLiteral("       AND A.INCOME_DATE BETWEEN ? AND ?\n");
        bind(c.dateFrom);
        bind(c.dateTo);
    } else if (!c.dateFrom.trimmed().isEmpty()) {
        sql += QStringLiteral("       AND A.INCOME_DATE = ?\n");
        bind(c.dateFrom);
    }
    sql += fnDepositNoteCondition(c.note);
    sql += QStringLiteral("GROUP BY A.COM_CODE, B.SNAME, A.YYYYMM, A.INCOME_DATE, Z.STYLE_NO, Y.WS_NAME, A.STEP,\n"
                          "    %1, B.ORDER_POINT\n")
               .arg(QLatin1String(kBuyer));
    sql += c.byDate ? QStringLiteral("ORDER BY A.INCOME_DATE, B.ORDER_POINT DESC, A.YYYYMM, ")
                    : QStringLiteral("ORDER BY A.YYYYMM, B.ORDER_POINT DESC, A.INCOME_DATE, ");
    // the customer code last: two customers of one weight never interleave by chance of the backend
    return sql + QStringLiteral("Z.STYLE_NO, Y.WS_NAME, A.STEP, BUYER, A.COM_CODE");
}

} // namespace

std::optional<std::vector<QStringList>> fnDepositStatusRows(db::DbSession& db, const DepositStatusConditions& c,
                                                            QString* error)
{
    std::vector<db::Value> params;
    const QString sql = statusSql(c, &params);
    return fnQueryRows(db, sql, params, error);
}

QString fnDepositStatusLabel(DepositStatusLine::Kind kind)
{
    switch (kind) {
    case DepositStatusLine::Day: return QStringLiteral("일계");
    case DepositStatusLine::Customer: return QStringLiteral("거래처계");
    case DepositStatusLine::Month: return QStringLiteral("월계");
    default: return {};
    }
}

std::vector<DepositStatusLine> fnDepositStatusLines(const std::vector<QStringList>& rows, bool byDate,
                                                    DepositStatusSums* grand)
{
    std::vector<DepositStatusLine> out;
    // The four sums run side by side. A subtotal resets just its own sum, and `total` is never
    // reset.
    DepositStatusSums day, customer, month, total;
    const int dateField = byDate ? 1 : 3, monthField = byDate ? 3 : 1;
    const QStringList* prev = nullptr;
    const auto close = [&](DepositStatusLine::Kind kind) {
        DepositStatusSums& s = kind == DepositStatusLine::Day ? day : kind == DepositStatusLine::Customer ? customer : month;
        DepositStatusLine l;
        l.kind = kind;
        // The key comes from the row before the break, since a group is closed only once the first
        // row of the next one has been seen.
        l.key = prev->value(kind == DepositStatusLine::Day ? dateField : kind == DepositStatusLine::Customer ? 2 : monthField);
        l.money = s.money;
        l.tax = s.tax;
        l.total = s.total;
        out.push_back(l);
        // `s` refers to the running sum itself, so this starts the next group at zero.
        s = {};
    };
    // billing month first: day, customer, month; deposit date first: month, customer, day
    const std::vector<DepositStatusLine::Kind> order =
        byDate ? std::vector<DepositStatusLine::Kind>{DepositStatusLine::Month, DepositStatusLine::Customer, DepositStatusLine::Day}
               : std::vector<DepositStatusLine::Kind>{DepositStatusLine::Day, DepositStatusLine::Customer, DepositStatusLine::Month};
    for (const QStringList& r : rows) {
        if (prev) {
            // `levels` is how many entries of `order` to close, innermost first. A change of the
            // outer field closes all three even when customer and inner field stay the same. By
            // month, going from 2024/01 to 2024/02 closes day, customer and month; a new date
            // alone closes just the day.
            int levels = 0;
            if (r.value(1) != prev->value(1)) levels = 3;
            else if (r.value(0) != prev->value(0)) levels = 2;
            else if (r.value(3) != prev->value(3)) levels = 1;
            for (int i = 0; i < levels; ++i) close(order[size_t(i)]);
        }
        DepositStatusLine l;
        l.fields = r;
        l.money = fnWholeDong(r.value(7));
        l.tax = fnWholeDong(r.value(8));
        l.total = fnWholeDong(r.value(9));
        // Each data row goes into every sum directly, so subtotals are never added up again.
        // Deposits of 100 and 50 on two days of one month and customer give 100, day 100, 50, day
        // 50, customer 150, month 150.
        for (DepositStatusSums* s : {&day, &customer, &month, &total}) {
            s->money += l.money;
            s->tax += l.tax;
            s->total += l.total;
        }
        out.push_back(l);
        // Points into `rows`, which stays unchanged during the pass, and not into `out`, whose
        // elements may move as it grows.
        prev = &r;
    }
    // No later row closes the last groups, so they are closed here. Empty input yields no lines
    // and a zero grand total.
    if (prev)
        for (DepositStatusLine::Kind k : order) close(k);
    if (grand) *grand = total;
    return out;
}

} // namespace finance
