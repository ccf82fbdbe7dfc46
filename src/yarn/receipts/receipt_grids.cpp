/*
 * Two queries fill the receipt screen's grids: lots summed from the stored receipt lines, and the
 * boxes of one lot counted from the stock table. Both bind their keys as parameters and replace
 * the caller's vector once the query has opened, so a failed read returns false and leaves the
 * earlier rows in place.
 */
#include "yarn/receipts/receipt_grids.h"

#include "db/db_session.h"
#include "db/value.h"

namespace yarn {
namespace {


} // namespace

bool fnReceiptLots(db::DbSession& db, const QString& iphaNo, const QString& poNo, const QString& comCode,
                   const QString& yarnCode, const QString& wsSerl, std::vector<ReceiptLot>* lots)
{
    // The header is joined on number and date, so a line is not summed again for another header
    // with the same number. BODY_GUBUN is grouped but not selected: one brand and lot with two
    // body parts gives two rows that look alike except for their sums.
    if (!db.OpenResult(QStringLiteral("SELECT A.BRAND, A.LOT_NO, SUM(A.BOX_SUM), SUM(A.YARN_KG) FROM MK_YARN_IPHA A "
                                      "JOIN MK_YARN_IPHA_MAIN B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
                                      "WHERE A.IPHA_NO = ? AND B.PO_NO = ? AND B.COM_CODE = ? AND A.YARN_CODE = ? AND A.WS_SERL = ? "
                                      "GROUP BY A.BRAND, A.LOT_NO, A.BODY_GUBUN ORDER BY A.LOT_NO, A.BRAND, A.BODY_GUBUN"),
                       {db::trimmedValue(iphaNo), db::trimmedValue(poNo), db::trimmedValue(comCode), db::trimmedValue(yarnCode), db::wholeValue(wsSerl)}))
        return false;
    lots->clear();
    for (; !db.EOF(); db.MoveNext()) lots->push_back({db.GData(0), db.GData(1), db.GData(2), db.GData(3)});
    db.MClose();
    return true;
}

bool fnReceiptBlocks(db::DbSession& db, const ReceiptLotKey& k, std::vector<ReceiptBlock>* blocks)
{
    // Listed in the order of the question marks below, with the receipt date last. The brand's
    // value can then simply be appended, because its condition follows the date in the text.
    std::vector<db::Value> params = {db::trimmedValue(k.iphaNo),  db::trimmedValue(k.poNo),  db::trimmedValue(k.comCode), db::trimmedValue(k.yarnCode), db::wholeValue(k.wsSerl),
                                     db::trimmedValue(k.ipgoCom), db::trimmedValue(k.lotNo), db::trimmedValue(k.iphaDate)};
    QString brand;
    if (!k.brand.trimmed().isEmpty()) {
        brand = QStringLiteral(" AND A.BRAND = ?");
        params.push_back(db::trimmedValue(k.brand));
    }
    // One stock row is one box, so COUNT(*) is the box count. Grouping by weight splits a block: 5
    // boxes of 20.5 and 3 of 21 come back as two rows with 102.5 and 63 kg. The left join keeps
    // boxes whose block has no entry in MK_BLOCK.
    if (!db.OpenResult(QStringLiteral("SELECT A.CG_CODE, A.BL_CODE, RTRIM(B.BL_NAME) AS BL_NAME, COUNT(*) AS BOX_CNT, A.YARN_KG, "
                                      "COUNT(*) * A.YARN_KG AS SUM_KG FROM MK_BLOCKSTATUS A LEFT JOIN MK_BLOCK B "
                                      "ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE WHERE A.IPHA_NO = ? AND A.PO_NO = ? "
                                      "AND A.COM_CODE = ? AND A.YARN_CODE = ? AND A.WS_SERL = ? AND A.IPGO_COM = ? AND A.LOT_NO = ? "
                                      "AND A.IPGO_DATE = ?")
                           + brand + QStringLiteral(" GROUP BY A.CG_CODE, A.BL_CODE, B.BL_NAME, A.YARN_KG ORDER BY A.CG_CODE, A.BL_CODE, A.YARN_KG"),
                       params))
        return false;
    blocks->clear();
    for (; !db.EOF(); db.MoveNext())
        blocks->push_back({db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4), db.GData(5)});
    db.MClose();
    return true;
}

} // namespace yarn
