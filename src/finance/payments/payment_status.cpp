/*
 * Builds the bound SELECT over the payments, then turns its rows into display rows with subtotals.
 * The two halves meet only in field positions: the row pass reads fields 0 to 3 as group keys and
 * labels and 7 to 9 as sums, so the select list and these indexes change together. The rows are
 * grouped in one pass by comparing neighbours, which relies on the statement's ORDER BY.
 */
#include "finance/payments/payment_status.h"

#include "db/value.h"

namespace finance {

namespace {

using data::Decimal;

struct Sums {
    Decimal money, tax, total;
    void add(const QStringList& f)
    {
        // A field that is missing or does not convert counts as 0 here, so one such cell does not
        // stop the listing.
        const auto v = [&](int i) { return Decimal::fromValue(QVariant(f.value(i))).value_or(Decimal()); };
        money += v(7), tax += v(8), total += v(9);
    }
};

} // namespace

PaymentStatusStatement fnPaymentStatusStatement(const PaymentStatusConditions& c)
{
    const QString buyer = QStringLiteral("K.BUY_NAME + CASE WHEN ISNULL(L.DIVISION, '') <> '' THEN ' (' + L.DIVISION + ') ' ELSE '' END");
    // Both variants yield the same three columns, which keeps the later field positions equal for
    // freight and fee.
    const QString amounts = c.freight ? QStringLiteral("SUM(A.TRUCK_FEE) AS PAY_MONEY, 0 AS PAY_TAX, SUM(A.TRUCK_FEE) AS TOT")
                                      : QStringLiteral("SUM(A.PAY_MONEY) AS PAY_MONEY, SUM(A.PAY_TAX) AS PAY_TAX, SUM(A.PAY_MONEY + A.PAY_TAX) AS TOT");
    PaymentStatusStatement s;
    s.sql = QStringLiteral("SELECT A.SUB_COM, A.YYYYMM, B.SNAME, A.PAY_DATE, Z.STYLE_NO, Y.WS_NAME, '' AS STEP,\n"
                           "       %1, %2 AS BUYER\n"
                           "  FROM MK_PAY_WS A LEFT OUTER JOIN TSL15 B ON A.SUB_COM = B.CODE\n"
                           "  LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO\n"
                           "  LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO AND A.WS_SERL = Y.WS_SERL\n"
                           "  LEFT OUTER JOIN MK_BUYER K ON Z.BUY_CODE = K.BUY_CODE\n"
                           "  LEFT OUTER JOIN MK_DIVISION L ON Z.BUY_CODE = L.BUY_CODE AND Z.DIV_CODE = L.DIV_CODE\n"
                           " WHERE 1 = 1")
                .arg(amounts, buyer);
    const auto bind = [&](const char* sql, const QString& v) {
        s.sql += QLatin1String(sql);
        s.values.push_back(db::textValue(v.trimmed()));
    };
    if (!c.month.trimmed().isEmpty()) bind(" AND A.YYYYMM = ?", c.month);
    if (!c.subcon.trimmed().isEmpty()) bind(" AND A.SUB_COM = ?", c.subcon);
    if (!c.poNo.trimmed().isEmpty()) bind(" AND A.PO_NO = ?", c.poNo);
    // With an end date both bounds are bound, start first, to match the order of the question
    // marks; a start date alone becomes an equality.
    if (!c.toDate.trimmed().isEmpty()) {
        bind(" AND A.PAY_DATE BETWEEN ?", c.fromDate);
        bind(" AND ?", c.toDate);
    } else if (!c.fromDate.trimmed().isEmpty()) {
        bind(" AND A.PAY_DATE = ?", c.fromDate);
    }
    s.sql += c.freight ? QStringLiteral(" AND ISNULL(A.TRUCK_FEE, 0) <> 0") : QStringLiteral(" AND (A.PAY_MONEY <> 0 OR A.PAY_TAX <> 0)");
    // The buyer expression is repeated because GROUP BY cannot use the select alias, while ORDER
    // BY can. ORDER_POINT is grouped only so that the rows can be sorted by it.
    s.sql += QStringLiteral("\n GROUP BY A.SUB_COM, B.SNAME, A.YYYYMM, A.PAY_DATE, Z.STYLE_NO, Y.WS_NAME, %1, B.ORDER_POINT\n"
                            " ORDER BY A.YYYYMM, B.ORDER_POINT DESC, A.PAY_DATE, Z.STYLE_NO, Y.WS_NAME, BUYER")
                 .arg(buyer);
    return s;
}

PaymentStatusResult fnPaymentStatusRows(const std::vector<QStringList>& records)
{
    PaymentStatusResult out;
    Sums date, subcon, month, grand;
    QString prevSub, prevName, prevMonth, prevDate;
    // One subtotal row: the columns before its label column copied from the row above, its own
    // column the closed group's key, a blank and the label, the sums in the three summed fields.
    const auto subtotal = [&](int level, const QString& key, const QString& caption, const Sums& s) {
        PaymentStatusRow r;
        r.level = level;
        // A copy is taken before the push. The last row may itself be an inner subtotal, but its
        // columns left of its own label are still plain copies, so the outer subtotal can take
        // them.
        const QStringList above = out.rows.empty() ? QStringList() : out.rows.back().fields;
        for (int i = 0; i < 11; ++i) r.fields << QString();
        for (int col = 1; col < level; ++col) r.fields[col - 1] = above.value(col - 1);
        // Level 4 writes to index 3: closing 2024/05/10 gives "2024/05/10 지급일계" there, with fields
        // 0 to 2 copied from above.
        r.fields[level - 1] = key + QStringLiteral(" ") + caption;
        r.fields[7] = s.money.text(0);
        r.fields[8] = s.tax.text(0);
        r.fields[9] = s.total.text(0);
        out.rows.push_back(std::move(r));
    };
    // Each closer emits its sums and then zeroes them for the next group.
    const auto closeDate = [&] { subtotal(4, prevDate, QStringLiteral("지급일계"), date), date = {}; };
    const auto closeSub = [&] { subtotal(3, prevName, QStringLiteral("외주처계"), subcon), subcon = {}; };
    const auto closeMonth = [&] { subtotal(2, prevMonth, QStringLiteral("청구월계"), month), month = {}; };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList& f = records[i];
        if (i > 0) {
            // The outermost change is tested first, since a new month may start with the same
            // subcontractor and date. Inner groups close before outer ones.
            if (f.value(1) != prevMonth) closeDate(), closeSub(), closeMonth();
            else if (f.value(0) != prevSub) closeDate(), closeSub();
            else if (f.value(3) != prevDate) closeDate();
        }
        out.rows.push_back({0, f});
        date.add(f), subcon.add(f), month.add(f), grand.add(f);
        prevSub = f.value(0), prevName = f.value(2), prevMonth = f.value(1), prevDate = f.value(3);
    }
    // No later row triggers the last groups, so they close here; an empty listing gets no
    // subtotals.
    if (!records.empty()) closeDate(), closeSub(), closeMonth();
    out.money = grand.money, out.tax = grand.tax, out.total = grand.total;
    return out;
}

} // namespace finance
