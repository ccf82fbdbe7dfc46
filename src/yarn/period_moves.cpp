/*
 * Builds the SELECT statements that list yarn movements between two dates, whichever document they
 * come from. Each kind of movement has its own part, and all parts return the same sixteen columns
 * in the same order, so they can be joined with UNION ALL. In every part A is the header, B the
 * line, and the only placeholders of its own are the from and to dates, both included. `narrow` is
 * appended to each WHERE clause as it stands, so it must begin with AND and use only columns that
 * A and B have in every part it reaches.
 */
#include "yarn/period_moves.h"

#include <QStringList>

#include <cstring>

namespace yarn {

namespace {

// The worksheet serial is cast to text because the issue header keeps it as text; mixed types in a
// UNION would make the server convert that text to a number. The NULL columns are cast for the
// same reason, to give them the type the other parts have.
QString receiptPart(const QString& narrow)
{
    return QStringLiteral(
               "SELECT '1' AS KIND, A.IPHA_DATE AS MOVE_DATE, A.PO_NO, A.COM_CODE, CAST(B.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
               "CAST(NULL AS INT) AS NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, B.CG_CODE, ISNULL(B.BOX_SUM, 0) AS BOX_CNT, "
               "ISNULL(B.YARN_KG, 0) AS YARN_KG, A.IPHA_NO AS DOC_NO, B.IPGO_COM, CAST(NULL AS VARCHAR(10)) AS MACH_CODE, A.SMP_NO "
               "FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
               "WHERE A.IPHA_DATE >= ? AND A.IPHA_DATE <= ?")
        + narrow;
}

// Header and lines are joined on number and date together, as in the receipt, issue and floor
// parts. A header without lines gives no row.
QString returnPart(const QString& narrow)
{
    return QStringLiteral(
               "SELECT '5' AS KIND, A.BANSONG_DATE AS MOVE_DATE, A.PO_NO, A.COM_CODE, CAST(B.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
               "CAST(NULL AS INT) AS NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, B.CG_CODE, ISNULL(B.BOX_CNT, 0) AS BOX_CNT, "
               "ISNULL(B.YARN_KG, 0) AS YARN_KG, A.PAPER_NO AS DOC_NO, B.IPGO_COM, CAST(NULL AS VARCHAR(10)) AS MACH_CODE, A.SMP_NO "
               "FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE "
               "WHERE A.BANSONG_DATE >= ? AND A.BANSONG_DATE <= ?")
        + narrow;
}

// The combination and the serial come from the header, the machine from the line; the kilograms
// are the line's WEIGHT, renamed to match the other parts.
QString issuePart(const QString& narrow)
{
    return QStringLiteral(
               "SELECT '0' AS KIND, A.OUT_DATE AS MOVE_DATE, A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE, B.LOT_NO, "
               "B.BRAND, B.CG_CODE, ISNULL(B.BOX_CNT, 0) AS BOX_CNT, ISNULL(B.WEIGHT, 0) AS YARN_KG, A.PAPER_NO AS DOC_NO, B.IPGO_COM, "
               "B.MACH_CODE, A.SMP_NO "
               "FROM MK_INPUT_PAPER A INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
               "WHERE A.OUT_DATE >= ? AND A.OUT_DATE <= ?")
        + narrow;
}

// A floor-return line is one box (MK_JANSA_CONTENT is keyed by the barcode).
QString floorPart(const QString& narrow)
{
    return QStringLiteral(
               "SELECT '3' AS KIND, A.IPGO_DATE AS MOVE_DATE, A.PO_NO, A.COM_CODE, CAST(A.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
               "A.NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, B.CG_CODE, 1 AS BOX_CNT, ISNULL(B.YARN_KG, 0) AS YARN_KG, A.PAPER_NO AS DOC_NO, "
               "B.IPGO_COM, B.MACH_CODE, A.SMP_NO "
               "FROM MK_JANSA A INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
               "WHERE A.IPGO_DATE >= ? AND A.IPGO_DATE <= ?")
        + narrow;
}

// The out-log row is both the header (A) and the line (B) of `narrow`; the subcontractor is the
// shipment's, whose number the row keeps.
QString rereceiptPart(const QString& narrow)
{
    // The log is joined to itself on paper, kind and barcode so that a `narrow` written for A and
    // B works here too. The subcontractor is read by a MAX subquery, which gives one value, or
    // NULL, per box; a join could repeat a box when the shipment has several rows.
    return QStringLiteral(
               "SELECT 'O5' AS KIND, B.CHULGO_DATE AS MOVE_DATE, A.PO_NO, A.COM_CODE, CAST(B.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
               "CAST(NULL AS INT) AS NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, B.CG_CODE, 1 AS BOX_CNT, ISNULL(B.BOX_KG, 0) AS YARN_KG, "
               "B.PAPER_NO AS DOC_NO, (SELECT MAX(M.SUB_COM) FROM MK_F2MOVE M WHERE M.PAPER_NO = B.PAPER_NO) AS IPGO_COM, "
               "CAST(NULL AS VARCHAR(10)) AS MACH_CODE, A.SMP_NO "
               "FROM MK_CHULGO_LOG A INNER JOIN MK_CHULGO_LOG B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_GUBUN = A.OUT_GUBUN AND B.BARCODE = A.BARCODE "
               "WHERE A.OUT_GUBUN = '5' AND B.CHULGO_DATE >= ? AND B.CHULGO_DATE <= ?")
        + narrow;
}

// Each kind with the one part that holds it.
struct KindPart {
    const char* kind;
    QString (*part)(const QString&);
};
// A new kind needs an entry here to be found by fnYarnMovesOfKindSql, and its constant should
// equal the KIND text its part selects.
const KindPart kKindParts[] = {
    {kMoveReceipt, receiptPart}, {kMoveSupplierReturn, returnPart}, {kMoveIssue, issuePart},
    {kMoveFloorReturn, floorPart}, {kMoveRereceipt, rereceiptPart},
};

} // namespace

QString fnYarnMovesOfKindSql(const char* kind, const QString& narrow)
{
    // Compares the text, not the pointers, so `kind` need not be one of the constants, but it must
    // not be null.
    for (const KindPart& k : kKindParts)
        if (std::strcmp(kind, k.kind) == 0) return k.part(narrow);
    // An unknown kind gives an empty statement, which the caller has to expect.
    return {};
}

// Supplier returns go with the receipts and floor returns with the issues. Both joins these four
// parts and leaves the re-receipts out; they come only when asked for by their own side.
QString fnYarnMovesSql(YarnMoveSide side, const QString& narrow)
{
    if (side == YarnMoveSide::Rereceipt) return rereceiptPart(narrow);
    QStringList parts;
    if (side != YarnMoveSide::Issue) parts << receiptPart(narrow) << returnPart(narrow);
    if (side != YarnMoveSide::Receipt) parts << issuePart(narrow) << floorPart(narrow);
    return parts.join(QStringLiteral(" UNION ALL "));
}

// Tells the caller how often to repeat its values and must stay in step with fnYarnMovesSql. With
// one value in `narrow`, Both takes 4 x 3 = 12 values: from, to and the value, four times over.
int fnYarnMovesParts(YarnMoveSide side) { return side == YarnMoveSide::Both ? 4 : side == YarnMoveSide::Rereceipt ? 1 : 2; }

// Still takes the dates of all four parts, so the last date is the last one within that period. A
// style without a movement in it has no row, and re-receipts do not count.
QString fnYarnLastMoveSql(const QString& narrow)
{
    return QStringLiteral("SELECT M.PO_NO, M.COM_CODE, MAX(M.MOVE_DATE) AS LAST_DATE FROM (") + fnYarnMovesSql(YarnMoveSide::Both, narrow)
        + QStringLiteral(") M GROUP BY M.PO_NO, M.COM_CODE");
}

} // namespace yarn
