// The demo's processing slips and box sales. The year's generator picks a slip's boxes (a few each
// Tuesday, one written off by each month's stock adjustment "재고조정"); after the year the slips'
// lines are their out-log rows summed per line key, and their headers the lines'. Boxes are sold
// on Thursdays and Saturdays at the day's price.
#include <QDate>

#include "yarn/demo.h"

namespace yarn {
namespace {

// The slashed, zero-padded form is the one the date columns are filled with here. Year, month and
// day run from largest to smallest, so comparing two such texts compares the dates, and the price
// lookup of the box sales (STD_DATE <= S.D) depends on that. Slip numbers use the unslashed form
// instead.
QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace

// The slip number is the date followed by 01, so the slip of 5 March 2024 is 2024030501 and a
// second call for the same day would write under the same number. The rows are copied from
// MK_BLOCKSTATUS, so the boxes must still be in stock when the statement runs; a barcode that is
// not there simply yields no row.
QString fnProcessingSlipStatement(const QStringList& barcodes, const QDate& d)
{
    // The stock row's WS_SERL fills both WS_SERL and IPGO_WS_SERL, and its YARN_KG becomes the
    // log's BOX_KG. The left join keeps a box that has no matching MK_YARN_IPHA_MAIN row, with
    // SMP_NO null.
    return QStringLiteral("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, WS_SERL, IPGO_WS_SERL, "
                          "YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, "
                          "BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN) "
                          "SELECT '%1', '4', X.BARCODE, X.PO_NO, X.COM_CODE, X.WS_SERL, X.WS_SERL, X.YARN_CODE, X.JANSA_YN, "
                          "X.SUNYUM, X.IPGO_COM, X.PASS_COM, X.LOT_NO, X.BRAND, X.YARN_KG, X.IPGO_DATE, '%2', X.CG_CODE, X.BL_CODE, "
                          "X.IPHA_NO, X.HS_YN, X.SMP_YN, X.LONG_YN, GETDATE(), 'ADMIN', B.SMP_NO, X.BODY_GUBUN "
                          "FROM MK_BLOCKSTATUS X LEFT JOIN MK_YARN_IPHA_MAIN B ON B.IPHA_NO = X.IPHA_NO AND B.IPHA_DATE = X.IPGO_DATE "
                          "WHERE X.BARCODE IN ('%3')")
        .arg(d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01"), day(d), barcodes.join(QStringLiteral("', '")));
}

// Run these in the order returned, after the year's log rows are in: the second statement sums the
// lines the first one writes. `adjustments` holds slip numbers, whose headers get zero amounts and
// the adjustment remark.
QStringList fnProcessingDocumentStatements(const QStringList& adjustments)
{
    // With no adjustments the list still needs one literal, because IN () is not valid SQL.
    const QString adjusted = adjustments.isEmpty() ? QStringLiteral("''") : QStringLiteral("'") + adjustments.join(QStringLiteral("', '")) + QStringLiteral("'");
    // BOX_KG is part of the grouping, so boxes of different weights become separate lines: three
    // boxes of 20.00 kg give BOX_CNT 3 and YARN_KG 60. MIN picks one value for the columns outside
    // the key, which would otherwise have to split the line. The header then charges 30000 per kg
    // and a tenth of that as VAT, here 1800000 and 180000.
    return {QStringLiteral("INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, "
                           "BL_CODE, BOX_KG, IPGO_COM, PASS_COM, BRAND, BOX_CNT, YARN_KG, INS_DATE, INS_SCODE) SELECT PAPER_NO, "
                           "CHULGO_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG, MIN(IPGO_COM), "
                           "MIN(PASS_COM), MIN(BRAND), COUNT(*), SUM(BOX_KG), GETDATE(), 'ADMIN' FROM MK_CHULGO_LOG "
                           "WHERE OUT_GUBUN = '4' GROUP BY PAPER_NO, CHULGO_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, "
                           "CG_CODE, BL_CODE, BOX_KG"),
            QStringLiteral("INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_CODE, SALE_COM, SALE_AMT, SALE_VAT, SALE_MAN, BIGO, "
                           "INS_DATE, INS_SCODE) SELECT PAPER_NO, STD_DATE, '01', (SELECT MIN(CODE) FROM TSL15 WHERE "
                           "TRANS_GUBUN = 'Y' AND CODE > '0001'), CASE WHEN PAPER_NO IN (%1) THEN 0 ELSE ROUND(SUM(YARN_KG) * "
                           "30000, 0) END, CASE WHEN PAPER_NO IN (%1) THEN 0 ELSE ROUND(SUM(YARN_KG) * 3000, 0) END, NULL, "
                           "CASE WHEN PAPER_NO IN (%1) THEN N'재고조정' END, GETDATE(), 'ADMIN' FROM MK_HS_YARN_SUB "
                           "GROUP BY PAPER_NO, STD_DATE")
                .arg(adjusted)};
}

namespace {

} // namespace

// One statement for the year's sales: the sale rows as a derived table, each priced by the latest
// box price on or before its date.
QStringList fnBoxSaleDemoStatements(const QDate& first, const QDate& last)
{
    QStringList sales;
    // Both ends are included, and a `first` after `last` gives no rows.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (d.dayOfWeek() != Qt::Thursday && d.dayOfWeek() != Qt::Saturday) continue;
        // The count follows the day of the month and stays between 20 and 49: day 29 gives 49, day
        // 30 gives 20 and day 31 gives 21.
        const int boxes = 20 + d.day() % 30;
        // At 1.25 kg a box, a Thursday the 5th gives 25 boxes, 31.25 kg and sale code 01.
        sales << QStringLiteral("SELECT '%1' AS D, '%2' AS P, '%3' AS K, %4 AS N, %5 AS KG")
                     .arg(day(d), d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01"),
                          d.dayOfWeek() == Qt::Thursday ? QStringLiteral("01") : QStringLiteral("02"))
                     .arg(boxes)
                     .arg(QString::number(boxes * 1.25, 'f', 2));
    }
    // Without a sale day the derived table would be empty text and the statement invalid, so none
    // is returned.
    if (sales.isEmpty()) return {};
    // The inner MAX finds the latest price date for the sale code, and the outer MAX keeps the
    // subquery to one value if that date has several prices. A sale with no earlier price gets 0,
    // and so zero amounts.
    return {QStringLiteral("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_COM, SALE_MAN, SALE_CODE, BOX_CNT, BOX_KG, UNIT_PRICE, "
                           "SALE_AMT, SALE_VAT, BIGO, INS_SCODE, INS_DATE) SELECT V.D, V.P, (SELECT MAX(CODE) FROM TSL15 WHERE "
                           "TRANS_GUBUN = 'Y'), NULL, V.K, V.N, V.KG, V.PRICE, ROUND(V.KG * V.PRICE, 0), "
                           "ROUND(V.KG * V.PRICE / 10, 0), NULL, 'ADMIN', GETDATE() FROM (SELECT S.*, COALESCE((SELECT "
                           "MAX(B.STD_PRICE) FROM MK_BOX_PRICE B WHERE B.SALE_CODE = S.K AND B.STD_DATE = (SELECT "
                           "MAX(C.STD_DATE) FROM MK_BOX_PRICE C WHERE C.SALE_CODE = S.K AND C.STD_DATE <= S.D)), 0) AS PRICE "
                           "FROM (%1) S) V")
                .arg(sales.join(QStringLiteral(" UNION ALL ")))};
}

} // namespace yarn
