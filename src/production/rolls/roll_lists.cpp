/*
 * Composes the text of two SELECT statements and fills the caller's `params` with their bound
 * values; nothing is run here. Values are appended to the vector and never cleared from it, so it
 * should come in empty or hold just values for placeholders that precede this text. The order of
 * the values is the order of the "?" marks in the finished statement, which is why an optional
 * shift condition and its value are added together. The first query lists order lines to choose
 * from, the second the rolls made on one machine.
 */
#include "production/rolls/roll_lists.h"

#include "data/order_date.h"
#include "masters/plant/machine_code.h"

namespace production {

// The department test stands in the WHERE on the left-joined MK_MACHINE, so an order line whose
// machine is not in that table drops out in spite of the LEFT JOIN.
QString fnRollOrderListSql(const QString& date, const QString& department, const QString& shift,
                           std::vector<db::Value>& params)
{
    // WS_NAME comes from the worksheet and falls back to the sample request. CAPTION has two forms
    // by style: for an ordinary one, customer "A", style "B", worksheet "C", combination 3 and
    // pattern name "D" read "Aㆍ[B]ㆍC - 3)D", and COMBO is its tail "3)D". The ISNULLs matter
    // because one NULL in a concatenation would empty the whole caption.
    QString sql = QStringLiteral(
        "SELECT M.FT_CODE, O.MACH_CODE, M.MACH_NAME, O.COM_CODE, Z.STYLE_NO, "
        "ISNULL(ISNULL(W.WS_NAME, SR.WS_NAME), '') AS WS_NAME, O.NAME_NO, O.ORD_SERL, "
        "CASE WHEN Z.STYLE_NO LIKE N'샘플%' THEN ISNULL(C.SNAME, '') + N'ㆍ[' + ISNULL(Z.STYLE_NO, '') + ISNULL(SM.STYLE_NO, '') "
        "+ N']ㆍ' + ISNULL(SR.WS_NAME, '') "
        "ELSE ISNULL(C.SNAME, '') + N'ㆍ[' + ISNULL(Z.STYLE_NO, '') + N']ㆍ' + ISNULL(W.WS_NAME, '') + ' - ' "
        "+ ISNULL(CAST(O.NAME_NO AS VARCHAR(10)), '') + ')' + ISNULL(P.GUBUN_NAME, '') END AS CAPTION, "
        "ISNULL(CAST(O.NAME_NO AS VARCHAR(10)), '') + ')' + ISNULL(P.GUBUN_NAME, '') AS COMBO, "
        "O.PO_NO, O.WS_SERL, O.SMP_NO, O.BODY_GUBUN, MIN(O.DAY_GUBUN) "
        "FROM MK_DAY_ORDER O INNER JOIN MK_JSTYLE Z ON Z.PO_NO = O.PO_NO AND Z.COM_CODE = O.COM_CODE "
        "INNER JOIN TSL15 C ON C.CODE = O.COM_CODE "
        "LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL "
        "LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL "
        "LEFT JOIN SMP_MAIN SM ON SM.SMP_NO = O.SMP_NO "
        "LEFT JOIN MK_WS_PATTERN P ON P.COM_CODE = O.COM_CODE AND P.PO_NO = O.PO_NO AND P.WS_SERL = O.WS_SERL "
        "AND P.NAME_NO = O.NAME_NO "
        "LEFT JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE WHERE ");
    // The helper returns the date condition and adds its own values to `params`, so it has to run
    // before the department and shift are appended.
    sql += data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date.trimmed(), params);
    sql += QStringLiteral(" AND M.FT_CODE = ?");
    params.emplace_back(department.trimmed().toStdString());
    // An empty shift adds neither condition nor value, which leaves both shifts in the list.
    if (!shift.isEmpty()) {
        sql += QStringLiteral(" AND O.DAY_GUBUN = ?");
        params.emplace_back(shift.toStdString());
    }
    // One row per line as listed: a day and a night line that agree in every listed column are
    // one row, on the day shift ("D" before "N").
    sql += QStringLiteral(" GROUP BY M.FT_CODE, O.MACH_CODE, M.MACH_NAME, O.COM_CODE, Z.STYLE_NO, W.WS_NAME, SR.WS_NAME, "
                          "O.NAME_NO, O.ORD_SERL, C.SNAME, SM.STYLE_NO, P.GUBUN_NAME, O.PO_NO, O.WS_SERL, O.SMP_NO, "
                          "O.BODY_GUBUN ORDER BY ")
         + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("O.MACH_CODE")) + QStringLiteral(", 8");
    // The closing 8 is the position of O.ORD_SERL in the select list: a column inserted before it
    // would silently change the sort within a machine.
    return sql;
}

// A roll is listed when its order line is found by date, machine, serial and shift together and
// that order has its MK_JSTYLE row; both are inner joins. The other joins just add names, so a
// roll without a worksheet, pattern or worker still appears.
QString fnRollGridSql(const QString& date, const QString& department, const QString& shift, const QString& machine,
                      std::vector<db::Value>& params)
{
    // The status column gives "M" for a roll marked "Y" that has a note, the same reading as
    // `merged` in fnRollStatus. Names come from the sample tables when the style is exactly "샘플".
    // Combination 2 with pattern name "X" shows as "2)X", without a pattern row as "2)".
    QString sql = QStringLiteral(
        "SELECT A.ROLL_NUM, A.DAY_GUBUN, CASE WHEN A.DAY_GUBUN = 'D' THEN N'주' ELSE N'야' END AS GUBUN_NAME, D.FT_CODE, "
        "A.MACH_CODE, Z.STYLE_NO + ISNULL(Z2.STYLE_NO, ''), A1.COM_CODE, "
        "CASE WHEN Z.STYLE_NO = N'샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END, A1.NAME_NO, "
        "LTRIM(RTRIM(CAST(A1.NAME_NO AS VARCHAR(3)))) + ')' + ISNULL(CASE WHEN Z.STYLE_NO = N'샘플' THEN B1.GUBUN_NAME "
        "ELSE B.GUBUN_NAME END, '') AS GUBUN_NAME2, A.ORD_SERL, A.WEIGHT, A.BAD_KG, A.LOT_NO, A.RPM, A.THIS_COUNT, 1 AS ROLL_CNT, "
        "A.MANAGER, C.EMP_KNAME, A1.PO_NO, A1.WS_SERL, A1.SMP_NO, A1.BODY_GUBUN, A.IPT_CODE, "
        "CASE WHEN A.CHK_STATUS = 'Y' AND LEN(ISNULL(A.NOTE, '')) <> 0 THEN 'M' ELSE A.CHK_STATUS END, A.INS_DATE, A.INS_SCODE, "
        "A.CHULHA_STATUS, ISNULL(A.UP_DATE, A.INS_DATE) "
        "FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER A1 ON ")
        + data::fnOrderDateJoin(QStringLiteral("A1.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
        + QStringLiteral(
              " AND A1.MACH_CODE = A.MACH_CODE AND A1.ORD_SERL = A.ORD_SERL AND A1.DAY_GUBUN = A.DAY_GUBUN "
              "INNER JOIN MK_JSTYLE Z ON Z.PO_NO = A1.PO_NO AND Z.COM_CODE = A1.COM_CODE "
              "LEFT JOIN MK_WORKSHEET Y ON Y.COM_CODE = A1.COM_CODE AND Y.PO_NO = A1.PO_NO AND Y.WS_SERL = A1.WS_SERL "
              "LEFT JOIN SMP_MAIN Z2 ON Z2.SMP_NO = A1.SMP_NO "
              "LEFT JOIN SMP_REQ Y1 ON Y1.SMP_NO = A1.SMP_NO AND Y1.BODY_GUBUN = A1.BODY_GUBUN AND Y1.SERL = A1.WS_SERL "
              "LEFT JOIN MK_WS_PATTERN B ON B.COM_CODE = A1.COM_CODE AND B.PO_NO = A1.PO_NO AND B.WS_SERL = A1.WS_SERL "
              "AND B.NAME_NO = A1.NAME_NO "
              "LEFT JOIN SMP_PATTERN B1 ON B1.SMP_NO = A1.SMP_NO AND B1.BODY_GUBUN = A1.BODY_GUBUN AND B1.SERL = A1.WS_SERL "
              "AND B1.NAME_NO = A1.NAME_NO "
              "LEFT JOIN TCFUSER C ON C.EMP_CODE = A.MANAGER LEFT JOIN MK_MACHINE D ON D.MACH_CODE = A.MACH_CODE "
              "WHERE A.JOB_DATE = ? AND D.FT_CODE = ?");
    // JOB_DATE is compared as it stands, so the date has to be in the form the rolls are stored
    // with; the order line's date goes through fnOrderDateJoin instead.
    params.emplace_back(date.trimmed().toStdString());
    params.emplace_back(department.trimmed().toStdString());
    if (!shift.isEmpty()) {
        sql += QStringLiteral(" AND A.DAY_GUBUN = ?");
        params.emplace_back(shift.toStdString());
    }
    // The machine's placeholder follows the optional shift, so its value is pushed last. "D" sorts
    // before "N", which puts the day rolls first.
    sql += QStringLiteral(" AND A.MACH_CODE = ? ORDER BY A.DAY_GUBUN, A.ROLL_NUM");
    params.emplace_back(machine.trimmed().toStdString());
    return sql;
}

} // namespace production
