// What a deposit writer and the fee triggers never leave: a deposit without its billed item, a
// fee document without its one fee row (or a row billing a document that bills nothing), a
// payment date that disagrees with the payment, a stored row of nothing but zeros.
#include "finance/deposits/deposit_checks.h"

#include "app/area_checks.h"
#include "db/db_session.h"

namespace finance {

namespace {

// Selects deposits whose key has no counterpart among the billed items. Ordinary deposits are
// matched on STEP as well, stock money deposits without it. MAKE_GUBN and INCOME_DATE only help
// identify the row and are not compared, so several deposits against one item are accepted.
std::vector<app::FindingQuery> depositItems()
{
    // The key parts are joined into one text that identifies the row and serves as the sort key.
    // Numbers are cast first, because SQL Server would otherwise take the plus sign as addition.
    return {
        {QStringLiteral("deposit without its billed item"),
         QStringLiteral("SELECT D.YYYYMM + ' ' + D.COM_CODE + ' ' + D.PO_NO + ' ' + CAST(D.WS_SERL AS VARCHAR(10)) + ' ' + "
                        "CAST(D.STEP AS VARCHAR(10)) + ' ' + D.MAKE_GUBN + ' ' + D.INCOME_DATE AS ITEM, D.INCOME_MONEY "
                        "FROM MK_INCOME_WS D WHERE NOT EXISTS (SELECT 1 FROM MK_MONTH_ASK A WHERE A.YYYYMM = D.YYYYMM "
                        "AND A.COM_CODE = D.COM_CODE AND A.PO_NO = D.PO_NO AND A.WS_SERL = D.WS_SERL AND A.STEP = D.STEP) "
                        "ORDER BY 1")},
        {QStringLiteral("stock money deposit without its billed item"),
         QStringLiteral("SELECT D.YYYYMM + ' ' + D.COM_CODE + ' ' + D.PO_NO + ' ' + CAST(D.WS_SERL AS VARCHAR(10)) + ' ' + "
                        "D.INCOME_DATE AS ITEM, D.INCOME_MONEY FROM MK_INCOME_JAEGO D WHERE NOT EXISTS (SELECT 1 "
                        "FROM MK_JAEGO_ASK A WHERE A.YYYYMM = D.YYYYMM AND A.COM_CODE = D.COM_CODE AND A.PO_NO = D.PO_NO "
                        "AND A.WS_SERL = D.WS_SERL) ORDER BY 1")},
    };
}

// One fee row per document that bills a fee of a dong or more; a row billing something only
// while its document does.
std::vector<app::FindingQuery> feeRows()
{
    // Half a dong is the limit because it rounds to a whole one: 0.4 bills nothing, 0.5 and -0.5
    // do, and a NULL fee counts as 0. Each document table must carry the alias H for this text to
    // fit.
    const QString bills = QStringLiteral("H.FEE_GUBUN = 'Y' AND ABS(ISNULL(H.TRUCK_FEE, 0)) >= 0.5");
    // The queries look in opposite directions, and arg() puts the billing test into every %1.
    // Receipts (I) and returns (B) need an empty BOOK_NO in the first query, while C documents are
    // matched on CHUL_YYMM and BOOK_NO too. The date is part of each match: if a billing
    // document's date changes and its nonzero fee row keeps the old one, the document shows up in
    // the first list and the row in the second. A nonzero row with some other FEE_GUBUN value is
    // listed as well, since no branch accepts it.
    return {
        {QStringLiteral("fee document without its fee row"),
         QStringLiteral("SELECT 'I ' + H.IPHA_NO + ' ' + H.IPHA_DATE AS DOC, H.TRUCK_FEE FROM MK_YARN_IPHA_MAIN H WHERE %1 "
                        "AND NOT EXISTS (SELECT 1 FROM MK_TRUCK_ASK T WHERE T.FEE_GUBUN = 'I' AND T.PAPER_NO = H.IPHA_NO "
                        "AND T.BOOK_NO = '' AND T.STD_DATE = H.IPHA_DATE) "
                        "UNION ALL SELECT 'B ' + H.PAPER_NO + ' ' + H.BANSONG_DATE, H.TRUCK_FEE FROM MK_BANSONG H WHERE %1 "
                        "AND NOT EXISTS (SELECT 1 FROM MK_TRUCK_ASK T WHERE T.FEE_GUBUN = 'B' AND T.PAPER_NO = H.PAPER_NO "
                        "AND T.BOOK_NO = '' AND T.STD_DATE = H.BANSONG_DATE) "
                        "UNION ALL SELECT 'C ' + H.CHUL_YYMM + ' ' + H.BOOK_NO + ' ' + H.PAPER_NO, H.TRUCK_FEE FROM MK_CHULHA_MAIN H "
                        "WHERE %1 AND NOT EXISTS (SELECT 1 FROM MK_TRUCK_ASK T WHERE T.FEE_GUBUN = 'C' AND T.PAPER_NO = H.PAPER_NO "
                        "AND T.BOOK_NO = H.BOOK_NO AND T.CHUL_YYMM = H.CHUL_YYMM AND T.STD_DATE = H.CHULHA_DATE) ORDER BY 1")
             .arg(bills)},
        {QStringLiteral("fee row billing a document that bills nothing"),
         QStringLiteral("SELECT T.FEE_GUBUN + ' ' + T.PAPER_NO + ' ' + T.BOOK_NO + ' ' + T.STD_DATE AS FEE, T.ASK_AMT FROM MK_TRUCK_ASK T "
                        "WHERE (T.ASK_AMT <> 0 OR T.ASK_VAT <> 0) AND NOT ("
                        "(T.FEE_GUBUN = 'I' AND EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN H WHERE H.IPHA_NO = T.PAPER_NO AND H.IPHA_DATE = T.STD_DATE AND %1)) "
                        "OR (T.FEE_GUBUN = 'B' AND EXISTS (SELECT 1 FROM MK_BANSONG H WHERE H.PAPER_NO = T.PAPER_NO AND H.BANSONG_DATE = T.STD_DATE AND %1)) "
                        "OR (T.FEE_GUBUN = 'C' AND EXISTS (SELECT 1 FROM MK_CHULHA_MAIN H WHERE H.CHUL_YYMM = T.CHUL_YYMM AND H.BOOK_NO = T.BOOK_NO "
                        "AND H.PAPER_NO = T.PAPER_NO AND H.CHULHA_DATE = T.STD_DATE AND %1))) ORDER BY 1")
             .arg(bills)},
    };
}

// AND binds tighter than OR, so the condition holds two cases: a payment without a date, and a
// date without a payment. Amount and VAT are tested separately, not as a sum, so 100 and -100
// still count as a payment. A row with neither payment nor date is left out.
std::vector<app::FindingQuery> payDates()
{
    return {
        {QStringLiteral("fee payment date unlike its payment"),
         QStringLiteral("SELECT T.FEE_GUBUN + ' ' + T.PAPER_NO + ' ' + T.BOOK_NO + ' ' + T.STD_DATE AS FEE, T.PAY_AMT, T.PAY_VAT, "
                        "T.PAY_DATE FROM MK_TRUCK_ASK T WHERE (ISNULL(T.PAY_AMT, 0) <> 0 OR ISNULL(T.PAY_VAT, 0) <> 0) "
                        "AND ISNULL(T.PAY_DATE, '') = '' OR ISNULL(T.PAY_AMT, 0) = 0 AND ISNULL(T.PAY_VAT, 0) = 0 "
                        "AND ISNULL(T.PAY_DATE, '') <> '' ORDER BY 1")},
    };
}

// A deposit is listed only if its claim columns are zero too, so one that records nothing but a
// claim is kept out. Stock money deposits are tested on money and tax alone. UNION ALL keeps equal
// texts apart: two zero deposits that differ only in WS_SERL both appear. A fee row with a payment
// left on it is not empty, even when its billed amounts are 0.
std::vector<app::FindingQuery> zeroRows()
{
    return {
        {QStringLiteral("deposit of nothing but zeros"),
         QStringLiteral("SELECT D.YYYYMM + ' ' + D.COM_CODE + ' ' + D.PO_NO + ' ' + D.INCOME_DATE AS ITEM FROM MK_INCOME_WS D "
                        "WHERE ISNULL(D.INCOME_MONEY, 0) = 0 AND ISNULL(D.INCOME_TAX, 0) = 0 AND ISNULL(D.CLAIM_KG, 0) = 0 "
                        "AND ISNULL(D.CLAIM_MONEY, 0) = 0 AND ISNULL(D.CLAIM_TAX, 0) = 0 "
                        "UNION ALL SELECT D.YYYYMM + ' ' + D.COM_CODE + ' ' + D.PO_NO + ' ' + D.INCOME_DATE FROM MK_INCOME_JAEGO D "
                        "WHERE ISNULL(D.INCOME_MONEY, 0) = 0 AND ISNULL(D.INCOME_TAX, 0) = 0 ORDER BY 1")},
        {QStringLiteral("fee row of nothing but zeros"),
         QStringLiteral("SELECT T.FEE_GUBUN + ' ' + T.PAPER_NO + ' ' + T.BOOK_NO + ' ' + T.STD_DATE AS FEE FROM MK_TRUCK_ASK T "
                        "WHERE T.ASK_AMT = 0 AND T.ASK_VAT = 0 AND ISNULL(T.PAY_AMT, 0) = 0 AND ISNULL(T.PAY_VAT, 0) = 0 "
                        "ORDER BY 1")},
    };
}

} // namespace

// Gathers the four query lists, each under its own id. The builders above are local to this file
// and only assemble text, so a new list takes effect only once it is added here.
std::vector<app::AreaCheck> fnDepositChecks()
{
    return {app::fnQueryCheck("deposit-items", depositItems()), app::fnQueryCheck("fee-rows", feeRows()),
            app::fnQueryCheck("fee-pay-dates", payDates()), app::fnQueryCheck("zero-deposits", zeroRows())};
}

} // namespace finance
