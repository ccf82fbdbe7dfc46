/*
 * Lists which columns of the fabric tables hold codes kept in another table, as data for a caller
 * to work through; no query is run here. An entry gives a table and its columns, the table and
 * columns they point to, a caption for the work concerned and, where needed, a condition on the
 * rows. The shared column lists and captions are set up first, then the table of entries, and the
 * processing slips' own list is joined on at the end.
 */
#include "fabric/area.h"
#include "fabric/processing/fabric_slip.h"

namespace fabric {

std::vector<app::CodeReference> fnFabricReferences()
{
    // The key column of TSL15. Customers and knitters are both looked up there: COM_CODE,
    // P_COM_CODE, SUB_COM, CHULHA_COM and MAKE_COM are matched with this one CODE.
    const QStringList customer{QStringLiteral("CODE")};
    // Serves as both sides of an entry where the table uses the same names as MK_JSTYLE. Columns
    // pair by position, so the order matters: for MK_FAB_CONV, P_COM_CODE goes with COM_CODE and
    // P_PO_NO with PO_NO.
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    const QStringList room{QStringLiteral("IPT_CODE")};
    // The three columns are matched together as one key; a serial without its customer and order
    // would not tell one worksheet from another.
    const QStringList worksheet{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO"), QStringLiteral("WS_SERL")};
    // Also matched with columns of other names, such as INPUT_ID and CHECKER.
    const QStringList user{QStringLiteral("EMP_CODE")};
    const QStringList rollNum{QStringLiteral("ROLL_NUM")};
    const QString invoice = QStringLiteral("원단 출고 송장");
    const QString inspection = QStringLiteral("원단 검단");
    const QString lot = QStringLiteral("MK_CHULHA_LOT"), main = QStringLiteral("MK_CHULHA_MAIN");
    const QString conv = QStringLiteral("MK_FAB_CONV"), sampleUse = QStringLiteral("원단 샘플 사용");
    // A condition keeps out rows whose column means something else. MK_PROD_IPHA has two such
    // entries that split its rows: one with SMP_NO '' is matched with a worksheet, one with a
    // sample number with SMP_MAIN. For the body part of MK_FAB_CONV two quoted constants stand in
    // place of columns, so BODY_GUBUN is looked up in TCF011 under '30' and '20', the same pair
    // the sample use screen fills its combo from.
    std::vector<app::CodeReference> out = {
        {lot, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, invoice},
        {lot, {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, invoice},
        {lot, {QStringLiteral("CHULHA_COM")}, QStringLiteral("TSL15"), customer, invoice},
        {lot, style, QStringLiteral("MK_JSTYLE"), style, invoice},
        {lot, room, QStringLiteral("MK_INSPECT"), room, invoice},
        {lot, {QStringLiteral("TG_CODE")}, QStringLiteral("MK_TEXTILE_GROUP"), {QStringLiteral("TG_CODE")}, invoice},
        {main, {QStringLiteral("INPUT_ID")}, QStringLiteral("TCFUSER"), user, invoice},
        {QStringLiteral("MK_SMP_JUNG"), style, QStringLiteral("MK_JSTYLE"), style, invoice},
        {QStringLiteral("MK_SMP_JUNG"), {QStringLiteral("YARN_CODE")}, QStringLiteral("MK_YARN_CODE"), {QStringLiteral("YARN_CODE")},
         invoice},
        // Only a 13-character number names a roll; a shorter one is a machine code typed by hand.
        {QStringLiteral("MK_CHULHA_SUB"), rollNum, QStringLiteral("MK_DAYMAKE"), rollNum, invoice,
         QStringLiteral("LEN(RTRIM(ROLL_NUM)) = 13")},
        {QStringLiteral("MK_CHECK"), rollNum, QStringLiteral("MK_DAYMAKE"), rollNum, inspection},
        {QStringLiteral("MK_CHECK"), room, QStringLiteral("MK_INSPECT"), room, inspection},
        {QStringLiteral("MK_CHECK"), {QStringLiteral("MACH_CODE")}, QStringLiteral("MK_MACHINE"), {QStringLiteral("MACH_CODE")},
         inspection},
        {QStringLiteral("MK_CHECK"), {QStringLiteral("CHECKER")}, QStringLiteral("TCFUSER"), user, inspection},
        {QStringLiteral("MK_WORK_HIST"), {QStringLiteral("EMP_CODE")}, QStringLiteral("TCFUSER"), user, QStringLiteral("근무조")},
        // The sample-use slips: both orders and customers, the sample receipt, body part, room and knitter.
        {conv, {QStringLiteral("P_COM_CODE")}, QStringLiteral("TSL15"), customer, sampleUse},
        {conv, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, sampleUse},
        {conv, {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, sampleUse},
        {conv, {QStringLiteral("P_COM_CODE"), QStringLiteral("P_PO_NO")}, QStringLiteral("MK_JSTYLE"), style, sampleUse},
        {conv, style, QStringLiteral("MK_JSTYLE"), style, sampleUse},
        {conv, {QStringLiteral("SMP_NO")}, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")}, sampleUse},
        {conv, {QStringLiteral("'30'"), QStringLiteral("'20'"), QStringLiteral("BODY_GUBUN")}, QStringLiteral("TCF011"),
         {QStringLiteral("UPMUGU_CODE"), QStringLiteral("BULRU_CODE"), QStringLiteral("CLASS_CODE")}, sampleUse},
        {conv, room, QStringLiteral("MK_INSPECT"), room, sampleUse},
        // The fabric counted and the fabric subcontract knitters delivered.
        {QStringLiteral("MK_REAL_FAB"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, QStringLiteral("원단 재고")},
        {QStringLiteral("MK_REAL_FAB"), {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, QStringLiteral("원단 재고")},
        {QStringLiteral("MK_REAL_FAB"), {QStringLiteral("MAKE_COM")}, QStringLiteral("TSL15"), customer, QStringLiteral("원단 재고")},
        {QStringLiteral("MK_REAL_FAB"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("원단 재고")},
        {QStringLiteral("MK_REAL_FAB"), room, QStringLiteral("MK_INSPECT"), room, QStringLiteral("원단 재고")},
        {QStringLiteral("MK_REAL_FAB"), {QStringLiteral("BRAND")}, QStringLiteral("MK_BRAND"), {QStringLiteral("BRAND")},
         QStringLiteral("원단 재고")},
        {QStringLiteral("MK_PROD_IPHA"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, QStringLiteral("외주 원단 입고")},
        {QStringLiteral("MK_PROD_IPHA"), {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, QStringLiteral("외주 원단 입고")},
        {QStringLiteral("MK_PROD_IPHA"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("외주 원단 입고")},
        // A sample receipt's WS_SERL is its fabric request's serial: it names the sample instead.
        {QStringLiteral("MK_PROD_IPHA"), worksheet, QStringLiteral("MK_WORKSHEET"), worksheet, QStringLiteral("외주 원단 입고"),
         QStringLiteral("SMP_NO = ''")},
        {QStringLiteral("MK_PROD_IPHA"), {QStringLiteral("SMP_NO")}, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")},
         QStringLiteral("외주 원단 입고"), QStringLiteral("SMP_NO <> ''")},
        {QStringLiteral("MK_REAL_FAB"), worksheet, QStringLiteral("MK_WORKSHEET"), worksheet, QStringLiteral("원단 재고")},
    };
    // Processing slips.
    for (auto& r : fnSaleReferences()) out.push_back(std::move(r));
    return out;
}

} // namespace fabric
