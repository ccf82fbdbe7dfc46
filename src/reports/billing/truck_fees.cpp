/*
 * Builds one statement that brings four sources of fee documents into the same columns, joins each
 * document to its billing row and narrows the result by the summary conditions. The parameters are
 * positional, so they must be pushed in the order their question marks stand in the text: the date
 * pair of each union branch, then the month range of kind 2, then the values of the scope filter.
 * The procedure runs the ordered form; with ordering off the same text can be nested in another
 * query.
 */
#include "reports/billing/truck_fees.h"

#include <QDate>

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "orders/style_chain.h"
#include "reports/summary/summary_sources.h"

namespace reports {

namespace {

// Each kind of fee document in the same columns, dated in `? .. ?`.
const char* const kFeeDocuments[] = {
    "SELECT 'I' AS DOC_KIND, '원사입고' AS DOC_NAME, H.IPHA_DATE AS STD_DATE, H.IPHA_NO AS PAPER_NO, '' AS BOOK_NO, '' AS CHUL_YYMM, "
    "H.COM_CODE, H.PO_NO, ISNULL(H.TRUCK_NO, '') AS TRUCKER, "
    "(SELECT SUM(D.YARN_KG) FROM MK_YARN_IPHA D WHERE D.IPHA_NO = H.IPHA_NO AND D.IPHA_DATE = H.IPHA_DATE) AS KG, "
    "H.TRUCK_FEE AS FEE, H.FEE_GUBUN FROM MK_YARN_IPHA_MAIN H WHERE H.IPHA_DATE BETWEEN ? AND ?",
    "SELECT 'B', '원사반송', H.BANSONG_DATE, H.PAPER_NO, '', '', H.COM_CODE, H.PO_NO, ISNULL(H.TRUCK_MAN, ''), "
    "(SELECT SUM(D.YARN_KG) FROM MK_BANSONG_SUB D WHERE D.PAPER_NO = H.PAPER_NO AND D.BANSONG_DATE = H.BANSONG_DATE), "
    "H.TRUCK_FEE, H.FEE_GUBUN FROM MK_BANSONG H WHERE H.BANSONG_DATE BETWEEN ? AND ?",
    "SELECT 'C', CASE WHEN RTRIM(H.BOOK_NO) = 'R1' THEN '원단반입' ELSE '원단출고' END, H.CHULHA_DATE, H.PAPER_NO, H.BOOK_NO, H.CHUL_YYMM, "
    "(SELECT MIN(L.COM_CODE) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = H.CHUL_YYMM AND L.BOOK_NO = H.BOOK_NO AND L.PAPER_NO = H.PAPER_NO), "
    "(SELECT MIN(L.PO_NO) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = H.CHUL_YYMM AND L.BOOK_NO = H.BOOK_NO AND L.PAPER_NO = H.PAPER_NO), "
    "ISNULL(H.GOT_NAME, ''), "
    "(SELECT SUM(L.TOT_KG) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = H.CHUL_YYMM AND L.BOOK_NO = H.BOOK_NO AND L.PAPER_NO = H.PAPER_NO), "
    "H.TRUCK_FEE, H.FEE_GUBUN FROM MK_CHULHA_MAIN H WHERE H.CHULHA_DATE BETWEEN ? AND ?",
    // every lot of a receipt carries the receipt's fee
    "SELECT 'P', '외주원단입고', H.IPHA_DATE, H.PROD_PAPER_NO, '', '', H.COM_CODE, H.PO_NO, '', SUM(H.TOT_KG), MAX(H.TRUCK_FEE), "
    "MAX(H.FEE_GUBUN) FROM MK_PROD_IPHA H WHERE H.IPHA_DATE BETWEEN ? AND ? "
    "GROUP BY H.IPHA_DATE, H.COM_CODE, H.PO_NO, H.WS_SERL, H.NAME_NO, H.SUB_COM, H.PROD_PAPER_NO",
};

// A missing position reads as an empty string, so the caller may pass a short list.
std::string feeValue(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

} // namespace

// The billing row is left joined: under kind 1 a document without one stays in the list, with 0
// for its amounts and blanks for its month and pay date. One condition, put in for every %1,
// decides all six billing columns, so they are filled or blank together. It asks for the
// document's own mark "Y" as well as a matching row; a row found without the mark shows nothing.
queries::RequirementLogQuery fnTruckFeesQuery(const QStringList& values, bool ordered)
{
    const std::string from = feeValue(values, 0), to = feeValue(values, 1), kind = feeValue(values, 2), grouping = feeValue(values, 9);
    // An empty sql is the refusal; callers must test for it before running or wrapping the query.
    if (kind != "1" && kind != "2") return {};
    // the conditions in the summary sources' order (no scope or work kind on a document)
    const SummaryConditions c = fnSummaryConditions({QString(), QString(), values.value(3), values.value(4), QString(), values.value(6), values.value(7),
                                                     values.value(8), QString(), values.value(10), values.value(11), values.value(12)},
                                                    0);
    // a billed fee's settlement month is its document's month or a later one
    std::string docFrom = from;
    // Kind 2 selects by settlement month, so the document dates only bound what the union reads
    // and have to reach back before the first month asked for.
    if (kind == "2") {
        // A `from` of 2024/03/15 becomes 2024/03/01 and, one month back, 2024/02/01, so a February
        // document settled in March is read. A text that makes no valid date leaves `from` as it
        // came.
        const QDate first = QDate::fromString(QString::fromStdString(from.substr(0, 7)) + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        docFrom = first.isValid() ? first.addMonths(-1).toString(QStringLiteral("yyyy/MM/dd")).toStdString() : from;
    }
    queries::RequirementLogQuery q;
    QStringList documents;
    // Each branch holds exactly one BETWEEN with two question marks, so the four branches take
    // eight parameters. A branch added with another number of marks would shift every value after
    // it.
    for (const char* d : kFeeDocuments) {
        documents << QString::fromUtf8(d);
        q.params.emplace_back(docFrom);
        q.params.emplace_back(to);
    }
    data::SqlFilter f;
    // Fills f with both the condition text and its values; the text is appended last in the WHERE,
    // after the test for the kind.
    sbSummaryScopeFilter(f, c);
    // Kind 1 keeps the documents whose fee is not zero. Kind 2 replaces this test instead of
    // adding to it, so there the mark and the month decide alone.
    QString test = QStringLiteral(" AND TRUCK_FEE_AMT(F.FEE) <> 0");
    if (kind == "2") {
        // The range on A.YYYYMM also drops documents without a billing row, since NULL lies in no
        // range; for kind 2 the left join thus works as an inner one.
        test = QStringLiteral(" AND RTRIM(ISNULL(F.FEE_GUBUN, '')) = 'Y' AND A.YYYYMM BETWEEN ? AND ?");
        // Put in front of the filter's own values because the month test stands before the filter
        // text. The first seven characters are the month: 2024/03/15 to 2024/04/10 asks for
        // 2024/03 to 2024/04.
        f.params.insert(f.params.begin(), {db::Value(from.substr(0, 7)), db::Value(to.substr(0, 7))});
    }
    // Each prefix ends in a comma because the fixed sort always follows it. An unknown or empty
    // grouping adds nothing and leaves date, kind, number and book.
    const QString order = grouping == "1" ? QStringLiteral("F.COM_CODE, ")
                          : grouping == "2" ? QStringLiteral("ISNULL(CU.SNAME, ''), F.COM_CODE, ")
                          : grouping == "3" ? orders::kChainBuyer + QStringLiteral(", ")
                          : grouping == "4" ? orders::kChainBuyer + QStringLiteral(", ") + orders::kChainDivision + QStringLiteral(", ")
                          : grouping == "5" ? orders::kChainTeam + QStringLiteral(", ")
                          : grouping == "6" ? QStringLiteral("F.PO_NO, ")
                                            : QString();
    // the fee row of a billed document: its kind, number and book, and its date (an invoice by its month)
    const QString billed = QStringLiteral("RTRIM(ISNULL(F.FEE_GUBUN, '')) = 'Y' AND A.FEE_GUBUN IS NOT NULL");
    // a text constant of the union can come back empty as NULL: the blanks are read through ISNULL
    q.sql = QStringLiteral("SELECT F.DOC_KIND, F.DOC_NAME, F.STD_DATE, F.PAPER_NO, ISNULL(F.BOOK_NO, '') AS BOOK_NO, ") + fnSummaryScopeColumns()
        + QStringLiteral(", ISNULL(W.BUY_CODE, '') AS BUY_CODE, ISNULL(BYR.BUY_NAME, '') AS BUY_NAME, ISNULL(W.DIV_CODE, '') AS DIV_CODE, "
                         "ISNULL(W.DIVISION, '') AS DIV_NAME, ISNULL(F.TRUCKER, '') AS TRUCKER, ISNULL(F.KG, 0) AS KG, TRUCK_FEE_AMT(F.FEE) AS FEE, ISNULL(F.FEE_GUBUN, '') AS FEE_GUBUN, "
                         "CASE WHEN %1 THEN A.YYYYMM ELSE '' END AS YYYYMM, CASE WHEN %1 THEN A.ASK_AMT ELSE 0 END AS ASK_AMT, "
                         "CASE WHEN %1 THEN A.ASK_VAT ELSE 0 END AS ASK_VAT, CASE WHEN %1 THEN ISNULL(A.PAY_AMT, 0) ELSE 0 END AS PAY_AMT, "
                         "CASE WHEN %1 THEN ISNULL(A.PAY_VAT, 0) ELSE 0 END AS PAY_VAT, CASE WHEN %1 THEN ISNULL(A.PAY_DATE, '') ELSE '' END AS PAY_DATE "
                         "FROM (SELECT T.*, '0' AS WS_SERL FROM (")
              .arg(billed)
        + documents.join(QStringLiteral(" UNION ALL "))
        + QStringLiteral(") T) F LEFT JOIN MK_TRUCK_ASK A ON A.FEE_GUBUN = F.DOC_KIND AND A.PAPER_NO = F.PAPER_NO"
                         " AND A.BOOK_NO = ISNULL(F.BOOK_NO, '') AND ((F.DOC_KIND = 'C' AND A.CHUL_YYMM = F.CHUL_YYMM)"
                         " OR (F.DOC_KIND <> 'C' AND A.STD_DATE = F.STD_DATE))")
        + fnSummaryScopeJoins() + QStringLiteral(" LEFT JOIN MK_BUYER BYR ON BYR.BUY_CODE = W.BUY_CODE WHERE 1 = 1") + test + f.sql;
    // The fixed tail keeps documents of one group in a steady order. A caller that nests the text
    // passes false and sorts outside.
    if (ordered) q.sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral("F.STD_DATE, F.DOC_KIND, F.PAPER_NO, F.BOOK_NO");
    // Comes after the eight dates already pushed, which completes the order of the question marks.
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void sbRegisterTruckFees(db::Registry& registry)
{
    registry.addProcedure("KNTQ0960_TRUCK_FEES", [](db::ProcedureContext& ctx) {
        QStringList values;
        // The arguments are read by position and must match the indexes fnTruckFeesQuery uses;
        // position 5, the work kind, is passed along but not read there.
        for (std::size_t i = 0; i < 13; ++i) values << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnTruckFeesQuery(values);
        // Stops here for a refused kind, so an empty statement never reaches the connection.
        if (q.sql.isEmpty()) throw db::DbError("KNTQ0960_TRUCK_FEES: kind 1 (paid) or 2 (billed)");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
