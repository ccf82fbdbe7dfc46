/*
 * Wraps the unordered fee document query as the derived table D and reads it either row by row or
 * summed per customer or per customer and style. The procedure collects its positional values, has
 * the statement built, throws when the text comes back empty, and otherwise hands the result sets
 * to its context. Both shapes of SELECT name the same columns in the same order, so a reader needs
 * no separate column handling. The bound parameters are those of the inner query; the outer text
 * adds fixed fragments and no placeholder of its own.
 */
#include "reports/billing/truck_fee_statements.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/billing/truck_fees.h"

namespace reports {

namespace {

// Each name is spliced into the SQL text, so it must be a column the fee query puts out. This
// order is also the order of the figures in the result, before ASK_TOT and PAY_TOT.
const char* const kStatementSums[] = {"KG", "FEE", "ASK_AMT", "ASK_VAT", "PAY_AMT", "PAY_VAT"};

} // namespace

queries::RequirementLogQuery fnTruckStatementQuery(const QStringList& values)
{
    // value() gives an empty string past the end of the list, so a short list reads as blanks.
    // Lines are compared in upper case: "doc" works as "DOC".
    const QString kind = values.value(0).trimmed(), grouping = values.value(4).trimmed(), lines = values.value(5).trimmed().toUpper();
    if (lines != QLatin1String("DOC") && lines != QLatin1String("CUST") && lines != QLatin1String("STYLE")) return {};
    // from, to, kind, customer, PO_NO, work kind, sales team, buyer, division, order, no units
    queries::RequirementLogQuery q = fnTruckFeesQuery(
        {values.value(1), values.value(2), kind, values.value(3), values.value(6), values.value(7), values.value(8), values.value(9), values.value(10), QStringLiteral("1"),
         values.value(11), values.value(12), values.value(13)},
        false);
    // An unknown kind leaves the inner text empty. Wrapping it would make a non-empty statement
    // around nothing, and the caller's test for empty sql would no longer catch it.
    if (q.sql.isEmpty()) return {};
    // The customer as group serves STYLE and a DOC whose grouping is none of 1, 2 or 3. The '' is
    // an SQL literal that keeps a column in place without a value.
    QString code = QStringLiteral("D.COM_CODE"), name = QStringLiteral("D.SNAME"), buyer = QStringLiteral("''"), buyerName = QStringLiteral("''");
    if (lines == QLatin1String("DOC")) {
        if (grouping == QLatin1String("1")) code = QStringLiteral("D.BUY_CODE"), name = QStringLiteral("D.BUY_NAME"), buyer = code;
        else if (grouping == QLatin1String("2")) code = QStringLiteral("D.SALE_TEAM"), name = QStringLiteral("D.SALE_TEAM_NAME");
        // divisions are a buyer's: the buyer named over its divisions, so that the documents of no
        // division read as one group under each buyer
        else if (grouping == QLatin1String("3"))
            code = QStringLiteral("D.DIV_CODE"), name = QStringLiteral("D.DIV_NAME"), buyer = QStringLiteral("D.BUY_CODE"), buyerName = QStringLiteral("D.BUY_NAME");
    } else if (lines == QLatin1String("CUST")) {
        // Constants need no place in the GROUP BY, so the customer stays the only key of the sum.
        code = name = QStringLiteral("''");
    }
    QStringList figures;
    const bool doc = lines == QLatin1String("DOC");
    // One argument fills both places: KG gives "D.KG AS KG" on a document and "SUM(D.KG) AS KG" on
    // a summed row.
    for (const char* f : kStatementSums) figures << (doc ? QStringLiteral("D.%1 AS %1") : QStringLiteral("SUM(D.%1) AS %1")).arg(QLatin1String(f));
    const QString tot = doc ? QStringLiteral("D.%1 + D.%2") : QStringLiteral("SUM(D.%1 + D.%2)");
    figures << tot.arg(QStringLiteral("ASK_AMT"), QStringLiteral("ASK_VAT")) + QStringLiteral(" AS ASK_TOT")
            << tot.arg(QStringLiteral("PAY_AMT"), QStringLiteral("PAY_VAT")) + QStringLiteral(" AS PAY_TOT");
    // Customer rows are not grouped by style, so naming D.PO_NO there would be a column outside
    // the GROUP BY.
    const QString style = lines == QLatin1String("CUST") ? QStringLiteral("''") : QStringLiteral("D.PO_NO"),
                  styleNo = lines == QLatin1String("CUST") ? QStringLiteral("''") : QStringLiteral("D.STYLE_NO");
    const QString head = code + QStringLiteral(" AS GROUP_CODE, ") + name + QStringLiteral(" AS GROUP_NAME, ") + buyer + QStringLiteral(" AS BUY_CODE, ")
        + buyerName + QStringLiteral(" AS BUY_NAME, D.COM_CODE, D.SNAME, ");
    if (doc) {
        // The sort has to stand out here, as an inner order would not carry through a derived
        // table. Grouping 3 sorts by D.BUY_CODE, D.DIV_CODE, then date, kind, number and book;
        // kind and book are sorted on without being selected.
        q.sql = QStringLiteral("SELECT ") + head
            + QStringLiteral("D.STD_DATE, D.DOC_NAME, D.PAPER_NO, D.PO_NO, D.STYLE_NO, D.SALE_TEAM_NAME, D.TRUCKER, D.YYYYMM, 1 AS DOC_CNT, ") + figures.join(QStringLiteral(", "))
            + QStringLiteral(" FROM (") + q.sql + QStringLiteral(") D ORDER BY ") + (buyer == QLatin1String("''") ? QString() : buyer + QStringLiteral(", "))
            + code + QStringLiteral(", D.STD_DATE, D.DOC_KIND, D.PAPER_NO, D.BOOK_NO");
        return q;
    }
    // a summed row: the customer (and its style) once, the document's own texts empty
    QStringList keys = {QStringLiteral("D.COM_CODE"), QStringLiteral("D.SNAME")};
    // PO_NO and STYLE_NO join the keys together because both are selected plain on a style row.
    if (lines == QLatin1String("STYLE")) keys << QStringLiteral("D.PO_NO") << QStringLiteral("D.STYLE_NO");
    q.sql = QStringLiteral("SELECT ") + head + QStringLiteral("'' AS STD_DATE, '' AS DOC_NAME, '' AS PAPER_NO, ") + style + QStringLiteral(" AS PO_NO, ") + styleNo
        + QStringLiteral(" AS STYLE_NO, '' AS SALE_TEAM_NAME, '' AS TRUCKER, '' AS YYYYMM, COUNT(*) AS DOC_CNT, ") + figures.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + q.sql
        + QStringLiteral(") D GROUP BY ") + keys.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    return q;
}

void sbRegisterTruckStatements(db::Registry& registry)
{
    registry.addProcedure("KNTQ0721_TRUCK", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 14; ++i) values << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnTruckStatementQuery(values);
        // Thrown before the connection is used; the two causes, a bad kind and bad lines, share
        // one message.
        if (q.sql.isEmpty()) throw db::DbError("KNTQ0721_TRUCK: kind 1 (paid) or 2 (billed), lines DOC, CUST or STYLE");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
