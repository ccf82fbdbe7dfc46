/*
 * Forms the billing statement from the conditions and turns its ordered records into display rows
 * with subtotals. The two functions share the field order of the SELECT list: the sums read fields
 * 6 to 9, and the breaks compare fields 0 and 1. A change in that list or in the ORDER BY
 * therefore has to be carried into the row builder. Neither function touches the database or keeps
 * state between calls.
 */
#include "finance/status/billing_status.h"

#include "db/value.h"

namespace finance {

namespace {

using data::Decimal;

struct SumsBillingStatus {
    Decimal kg, amount, tax, total;
    void add(const QStringList& f)
    {
        // A field that is absent or gives no decimal counts as zero, so one blank amount does not
        // stop the sums.
        const auto v = [&](int i) { return Decimal::fromValue(QVariant(f.value(i))).value_or(Decimal()); };
        kg += v(6), amount += v(7), tax += v(8), total += v(9);
    }
};

} // namespace

BillingStatusStatement fnBillingStatusStatement(const BillingStatusConditions& c)
{
    // A buyer "ABC" with division "KIDS" reads "ABC (KIDS) "; with no division the name stands
    // alone.
    const QString buyer = QStringLiteral("K.BUY_NAME + CASE WHEN ISNULL(L.DIVISION, '') <> '' THEN ' (' + L.DIVISION + ') ' ELSE '' END");
    BillingStatusStatement s;
    // The outer joins keep ledger rows that have no matching style, worksheet or buyer. WHERE 1 =
    // 1 lets each condition below start with AND, whichever of them are given.
    s.sql = QStringLiteral("SELECT A.COM_CODE, A.YYYYMM, B.SNAME, Z.STYLE_NO, Y.WS_NAME, A.STEP, ROUND(SUM(A.ASK_KG), 2) AS ASK_KG,\n"
                           "       ROUND(SUM(A.ASK_MONEY), 2) AS ASK_MONEY, ROUND(SUM(A.ASK_TAX), 2) AS ASK_TAX,\n"
                           "       ROUND(SUM(A.ASK_MONEY + A.ASK_TAX), 2) AS ASK_TOT, %1 AS BUYER\n"
                           "  FROM %2 A LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE\n"
                           "  LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO\n"
                           "  LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO AND A.WS_SERL = Y.WS_SERL\n"
                           "  LEFT OUTER JOIN MK_BUYER K ON Z.BUY_CODE = K.BUY_CODE\n"
                           "  LEFT OUTER JOIN MK_DIVISION L ON Z.BUY_CODE = L.BUY_CODE AND Z.DIV_CODE = L.DIV_CODE\n"
                           " WHERE 1 = 1")
                .arg(buyer, c.usd ? QStringLiteral("MK_MONTH_ASK_US") : QStringLiteral("MK_MONTH_ASK"));
    // Each condition adds its placeholder and its value together, because the values are bound by
    // position.
    if (!c.comCode.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND A.COM_CODE = ?");
        s.values.push_back(db::textValue(c.comCode.trimmed()));
    }
    if (!c.poNo.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND A.PO_NO = ?");
        s.values.push_back(db::textValue(c.poNo.trimmed()));
    }
    // A last month makes it a range, both ends included: "2024/01" to "2024/03" takes three
    // months. Comparing as text follows the calendar as long as months are written with two
    // digits.
    if (!c.toMonth.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND A.YYYYMM BETWEEN ? AND ?");
        s.values.push_back(db::textValue(c.fromMonth.trimmed()));
        s.values.push_back(db::textValue(c.toMonth.trimmed()));
    } else if (!c.fromMonth.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" AND A.YYYYMM = ?");
        s.values.push_back(db::textValue(c.fromMonth.trimmed()));
    }
    // ISNULL makes an empty note of a missing one, so rows without a note or without a matching
    // style fall under charge 1.
    if (c.charge == 1) s.sql += QStringLiteral(" AND ISNULL(Z.NOTE, '') <> '대납'");
    if (c.charge == 2) s.sql += QStringLiteral(" AND ISNULL(Z.NOTE, '') = '대납'");
    // The buyer expression is repeated because GROUP BY cannot use the alias, while ORDER BY can.
    // ORDER_POINT is grouped only so that the rows can be sorted by it.
    s.sql += QStringLiteral("\n GROUP BY A.COM_CODE, B.SNAME, A.YYYYMM, Z.STYLE_NO, Y.WS_NAME, A.STEP, %1, B.ORDER_POINT\n"
                            " ORDER BY A.YYYYMM, B.ORDER_POINT DESC, Z.STYLE_NO, Y.WS_NAME, A.STEP, BUYER")
                 .arg(buyer);
    return s;
}

BillingStatusResult fnBillingStatusRows(const std::vector<QStringList>& records, int decimals)
{
    BillingStatusResult out;
    SumsBillingStatus customer, month, grand;
    QString prevCode, prevName, prevMonth;
    // One subtotal row: the columns before its level copied from the row above, its own column
    // the key and the caption, the sums in the four summed fields.
    const auto subtotal = [&](int level, const QString& key, const QString& caption, const SumsBillingStatus& s) {
        // At level 3, fields 0 and 1 come from the row above and field 2 reads "name 거래처계"; at
        // level 2 only field 0 is copied.
        BillingStatusRow r;
        r.level = level;
        const QStringList above = out.rows.empty() ? QStringList() : out.rows.back().fields;
        for (int i = 0; i < 11; ++i) r.fields << QString();
        for (int col = 1; col < level; ++col) r.fields[col - 1] = above.value(col - 1);
        r.fields[level - 1] = key + QStringLiteral(" ") + caption;
        r.fields[6] = s.kg.text(2);
        r.fields[7] = s.amount.text(decimals);
        r.fields[8] = s.tax.text(decimals);
        r.fields[9] = s.total.text(decimals);
        out.rows.push_back(std::move(r));
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList& f = records[i];
        if (i > 0) {
            // The month is tested first, so a customer billed in two months running is still
            // closed between them. With 10 for A and 5 for B in January and 7 for B in February,
            // the subtotals run A 10, B 5, January 15, B 7, February 7, and the grand total is 22.
            if (f.value(1) != prevMonth) {
                subtotal(3, prevName, QStringLiteral("거래처계"), customer);
                subtotal(2, prevMonth, QStringLiteral("청구월계"), month);
                customer = {}, month = {};
            } else if (f.value(0) != prevCode) {
                subtotal(3, prevName, QStringLiteral("거래처계"), customer);
                customer = {};
            }
        }
        out.rows.push_back({0, f});
        customer.add(f), month.add(f), grand.add(f);
        prevCode = f.value(0), prevName = f.value(2), prevMonth = f.value(1);
    }
    // The last customer and month have no following record to close them. With no records there
    // are no rows, and the totals stay at their initial values.
    if (!records.empty()) {
        subtotal(3, prevName, QStringLiteral("거래처계"), customer);
        subtotal(2, prevMonth, QStringLiteral("청구월계"), month);
    }
    out.kg = grand.kg, out.amount = grand.amount, out.tax = grand.tax, out.total = grand.total;
    return out;
}

} // namespace finance
