/*
 * Returns a fixed list of the code columns in the production tables and the tables that define
 * those codes. An entry gives the referring table and columns, the defining table and columns, a
 * label for the referring data and, where only some rows hold such a code, a condition on them.
 * The function runs no statement and builds the list anew on each call.
 */
#include "production/area.h"

namespace production {

// The two column lists of an entry pair up by position, so they need the same length and order:
// COM_CODE1 and PO_NO1 stand against COM_CODE and PO_NO. PO_NO1 of MK_NEW_SCHEDULE holds a shift
// in 'J' rows and a style number in 'R' rows; without their conditions the two entries would each
// take in the other's rows.
std::vector<app::CodeReference> fnProductionReferences()
{
    // Serves both sides of an entry, as the column has the same name in the referring tables and
    // in MK_MACHINE.
    const QStringList machine{QStringLiteral("MACH_CODE")};
    // A TCF011 code is named by three columns, of which the production tables store only the last.
    // The referring side therefore gives quoted SQL literals for the first two: '30', '23' and
    // MACH_STATUS pair with UPMUGU_CODE, BULRU_CODE and CLASS_CODE. The inner quotes belong to the
    // text, so an item of a column list can be an SQL expression and not just a column name.
    const QStringList common{QStringLiteral("UPMUGU_CODE"), QStringLiteral("BULRU_CODE"), QStringLiteral("CLASS_CODE")};
    // A style is named by both columns together; PO_NO alone does not identify one.
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    // A table has one entry for each code it holds. COM_CODE of MK_DAY_ORDER is listed alone
    // against TSL15 and again with PO_NO against MK_JSTYLE, two separate references. An entry of
    // five items has no condition.
    return {
        {QStringLiteral("MK_DAY_ORDER"), machine, QStringLiteral("MK_MACHINE"), machine, QStringLiteral("작업지시")},
        {QStringLiteral("MK_DAY_ORDER"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("작업지시")},
        {QStringLiteral("MK_DAY_ORDER"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("작업지시")},
        {QStringLiteral("MK_DAY_ORDER"), {QStringLiteral("SMP_NO")}, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")},
         QStringLiteral("작업지시")},
        // Machine states are codes of group 30/23, stop reasons of group 30/30.
        {QStringLiteral("MK_DAY_ORDER"), {QStringLiteral("'30'"), QStringLiteral("'23'"), QStringLiteral("MACH_STATUS")},
         QStringLiteral("TCF011"), common, QStringLiteral("작업지시")},
        {QStringLiteral("MK_ROLL_ORDER"), machine, QStringLiteral("MK_MACHINE"), machine, QStringLiteral("표준 작업지시")},
        {QStringLiteral("MK_ROLL_ORDER"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("표준 작업지시")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("'30'"), QStringLiteral("'30'"), QStringLiteral("STOP_CODE")},
         QStringLiteral("TCF011"), common, QStringLiteral("작업스케줄")},
        {QStringLiteral("MK_NEW_SCHEDULE"), machine, QStringLiteral("MK_MACHINE"), machine, QStringLiteral("작업스케줄")},
        // A stoppage's shift is a code of group 30/17; a changeover names the styles before and
        // after, a sample run the customer's sample style.
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("'30'"), QStringLiteral("'17'"), QStringLiteral("PO_NO1")},
         QStringLiteral("TCF011"), common, QStringLiteral("작업스케줄"), QStringLiteral("JOB_GUBUN = 'J'")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("COM_CODE1"), QStringLiteral("PO_NO1")}, QStringLiteral("MK_JSTYLE"),
         style, QStringLiteral("작업스케줄"), QStringLiteral("JOB_GUBUN = 'R'")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("COM_CODE2"), QStringLiteral("PO_NO2")}, QStringLiteral("MK_JSTYLE"),
         style, QStringLiteral("작업스케줄"), QStringLiteral("JOB_GUBUN IN ('R', 'S')")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("COM_CODE1")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("작업스케줄")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("COM_CODE2")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("작업스케줄")},
        {QStringLiteral("MK_NEW_SCHEDULE"), {QStringLiteral("SMP_ORIGINAL")}, QStringLiteral("SMP_MAIN"),
         {QStringLiteral("SMP_NO")}, QStringLiteral("작업스케줄")},
        {QStringLiteral("MK_DAYMAKE"), machine, QStringLiteral("MK_MACHINE"), machine, QStringLiteral("생산 롤")},
        {QStringLiteral("MK_DAYMAKE"), {QStringLiteral("IPT_CODE")}, QStringLiteral("MK_INSPECT"),
         {QStringLiteral("IPT_CODE")}, QStringLiteral("생산 롤")},
        // The room of a roll's last inspection, and the day's production of a lot on its machine.
        {QStringLiteral("MK_DAYMAKE"), {QStringLiteral("LAST_CHK_IPT")}, QStringLiteral("MK_INSPECT"),
         {QStringLiteral("IPT_CODE")}, QStringLiteral("생산 롤")},
        {QStringLiteral("MK_DAYMAKE_MAIN"), machine, QStringLiteral("MK_MACHINE"), machine, QStringLiteral("로트별 생산")},
        {QStringLiteral("MK_REAL_FAC"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("현장 실물재고")},
        {QStringLiteral("MK_REAL_FAC"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("현장 실물재고")},
        {QStringLiteral("MK_REAL_FAC"), {QStringLiteral("YARN_CODE")}, QStringLiteral("MK_YARN_CODE"),
         {QStringLiteral("YARN_CODE")}, QStringLiteral("현장 실물재고")},
        // A count's place: the mill's own department, or a subcontractor (its department "99", none
        // of the departments), and the yarn's spinning mill.
        {QStringLiteral("MK_REAL_FAC"), {QStringLiteral("FT_CODE")}, QStringLiteral("MK_FACTORY"), {QStringLiteral("FT_CODE")},
         QStringLiteral("현장 실물재고"), QStringLiteral("FT_CODE <> '99'")},
        {QStringLiteral("MK_REAL_FAC"), {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("현장 실물재고")},
        {QStringLiteral("MK_REAL_FAC"), {QStringLiteral("MAKE_COM")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")},
         QStringLiteral("현장 실물재고")},
    };
}

} // namespace production
