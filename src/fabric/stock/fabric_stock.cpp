#include "fabric/stock/fabric_stock.h"

#include "fabric/name_pairs.h"
#include "fabric/receipts/received_production.h"
#include "data/order_date.h"
#include "production/rolls/line_production.h"

namespace fabric {

QString fnFabricStockSql(production::ProductionRows rows)
{
    // per combination the lots are summed away: no source carries its lot on
    const bool lots = rows == production::ProductionRows::PerLot;
    const auto lot = [lots](const QString& column) { return lots ? QStringLiteral(", ") + column : QString(); };
    // Each source as rows of the key and, per kind, its kilograms on the day and up to it.
    const QString made = QStringLiteral("SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO") + lot(QStringLiteral("P.LOT_NO"))
        + QStringLiteral(", P.DAY_KG AS IN_DAY, P.TO_DATE_KG AS IN_ALL, "
                         "0 AS RET_DAY, 0 AS RET_ALL, 0 AS PROC_DAY, 0 AS PROC_ALL, 0 AS SHIP_DAY, 0 AS SHIP_ALL FROM (");
    const QString ret = QStringLiteral("RTRIM(L.BOOK_NO) = 'R1'");
    const QString lotLine = lot(QStringLiteral("ISNULL(L.LOT_NO, '')")), slipLot = lot(QStringLiteral("S.LOT_NO"));
    const QString moves =
        made + production::fnMillProductionSql({}, rows) + QStringLiteral(") P UNION ALL ") + made
        + fnReceivedProductionSql(QStringLiteral(" AND A.SUB_COM <> '%1'").arg(kMillCode))
        + QStringLiteral(") P UNION ALL SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO%2, 0, 0, "
                         "SUM(CASE WHEN %1 AND L.CHULHA_DATE = ? THEN ABS(ISNULL(L.TOT_KG, 0)) ELSE 0 END), "
                         "SUM(CASE WHEN %1 THEN ABS(ISNULL(L.TOT_KG, 0)) ELSE 0 END), 0, 0, "
                         "SUM(CASE WHEN NOT %1 AND L.CHULHA_DATE = ? THEN ISNULL(L.TOT_KG, 0) ELSE 0 END), "
                         "SUM(CASE WHEN NOT %1 THEN ISNULL(L.TOT_KG, 0) ELSE 0 END) "
                         "FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE <= ? AND ISNULL(L.SMP_NO, '') = '' "
                         "GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO%2 "
                         "UNION ALL SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO%3, 0, 0, 0, 0, "
                         "SUM(CASE WHEN S.SALE_DATE = ? THEN S.TOT_KG ELSE 0 END), SUM(S.TOT_KG), 0, 0 "
                         "FROM MK_FAB_SALE_DET S WHERE S.SALE_DATE <= ? GROUP BY S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO%3")
              .arg(ret, lotLine, slipLot);
    const QString key = QStringLiteral("M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO") + lot(QStringLiteral("M.LOT_NO"));
    return QStringLiteral("SELECT ") + key
        + QStringLiteral(", SUM(M.IN_ALL - M.IN_DAY + M.RET_ALL - M.RET_DAY - M.PROC_ALL + M.PROC_DAY - M.SHIP_ALL + M.SHIP_DAY) AS BEFORE_KG, "
                         "SUM(M.IN_DAY) AS IN_KG, SUM(M.RET_DAY) AS RETURN_KG, SUM(M.PROC_DAY) AS PROCESSED_KG, SUM(M.SHIP_DAY) AS SHIPPED_KG, "
                         "SUM(M.IN_ALL + M.RET_ALL - M.PROC_ALL - M.SHIP_ALL) AS STOCK_KG FROM (")
        + moves + QStringLiteral(") M GROUP BY ") + key;
}

std::vector<db::Value> fnFabricStockParams(const QString& day)
{
    const db::Value d(day.toStdString());
    // the mill's three, the receipts' two, the lot lines' three, the slips' two
    return std::vector<db::Value>(10, d);
}

QString fnFabricRoomStockSql(bool server)
{
    // A processing slip counts against the deliveries of the knitter it names when that knitter
    // delivered the lot of the combination, else against the mill's rolls.
    const QString delivered = QStringLiteral(
        "LEFT JOIN (SELECT DISTINCT COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, SUB_COM FROM MK_PROD_IPHA WHERE SMP_NO = '' AND SUB_COM <> '%1') P "
        "ON P.COM_CODE = S.COM_CODE AND P.PO_NO = S.PO_NO AND P.WS_SERL = S.WS_SERL AND P.NAME_NO = S.NAME_NO "
        "AND P.LOT_NO = S.LOT_NO AND P.SUB_COM = S.SUB_COM ")
                                  .arg(kMillCode);
    const QString slip = QStringLiteral("ISNULL(P.SUB_COM, '%1')").arg(kMillCode);
    // Per source: the key, room and knitter, then floor, inspected and received rolls and kg.
    // The mill's rolls are summed per line, lot, room and state before their lines are joined. A
    // roll keeps the date and room of its last inspection (the inspections' triggers keep them,
    // fabric/flag_triggers.cpp): a roll last inspected by the day is inspected by then when its
    // flag says so (a flag with no inspection counts), and lies in the room of that inspection.
    // Only the few rolls inspected again after the day look at their inspections: inspected by
    // the day when one lies on or before it, in the room of the last of those. The room the roll
    // was entered with stands where no inspection names one (the inspection writer records the
    // room on the inspection alone). A merged roll is no roll of its own: its kilograms go with
    // the roll that absorbed it (whose NOTE names it), in that roll's state and room.
    // The rolls last inspected by the day are grouped by the plain columns, in the order of the
    // rolls' index by line and lot that holds them (IX_MK_DAYMAKE_LINE: no sort of the year's
    // rolls), which the server may also read in its parallel workers; the others, and the merged
    // rolls, in branches of their own (a correlated subquery would keep the server's pass on one
    // process). The branches meet where the lines are joined.
    // On the server the grouping of the year's rolls hashes its keys, and a text of the mill's
    // collation hashes through the collation's sort key (four fifths of the pass): its keys there
    // are the texts' bytes, each group's texts handed on in the mill's collation again, so that
    // the groups meet their lines and are summed per lot and room as before (texts that differ
    // only in case, grouped apart here, come together there). The dates compared are digits and
    // slashes, in the same order either way. SQLite reads the groups in the index's order.
    const auto bytes = [server](const QString& column) { return server ? QStringLiteral("(%1 COLLATE BINARY)").arg(column) : column; };
    const auto mill = [server](const QString& text) { return server ? QStringLiteral("(%1) COLLATE KNT").arg(text) : text; };
    const QString line = QStringLiteral("SELECT R.JOB_DATE, R.MACH_CODE, R.ORD_SERL, R.DAY_GUBUN, ISNULL(R.LOT_NO, '') AS LOT_NO, ");
    const QString groupLine = QStringLiteral("SELECT %1 AS JOB_DATE, %2 AS MACH_CODE, R.ORD_SERL, %3 AS DAY_GUBUN, %4 AS LOT_NO, %5 AS ROOM, "
                                             "CASE WHEN %6 = 'Y' THEN 1 ELSE 0 END AS INSPECTED, ")
                                  .arg(mill(bytes(QStringLiteral("R.JOB_DATE"))), mill(bytes(QStringLiteral("R.MACH_CODE"))),
                                       mill(bytes(QStringLiteral("R.DAY_GUBUN"))),
                                       mill(QStringLiteral("ISNULL(%1, '')").arg(bytes(QStringLiteral("R.LOT_NO")))),
                                       mill(QStringLiteral("ISNULL(%1, ISNULL(%2, ''))").arg(bytes(QStringLiteral("R.LAST_CHK_IPT")), bytes(QStringLiteral("R.IPT_CODE")))),
                                       bytes(QStringLiteral("R.CHK_STATUS")));
    const auto lastByTheDay = [](const QString& roll) {
        return QStringLiteral("ISNULL(%1.LAST_CHK_IPT, ISNULL(%1.IPT_CODE, '')) AS ROOM, CASE WHEN %1.CHK_STATUS = 'Y' THEN 1 ELSE 0 END AS INSPECTED, ")
            .arg(roll);
    };
    const auto inspectedAgain = [](const QString& roll) {
        return QStringLiteral("ISNULL((SELECT C.IPT_CODE FROM MK_CHECK C WHERE C.ROLL_NUM = %1.ROLL_NUM AND C.CHECK_DATE = "
                              "(SELECT MAX(K.CHECK_DATE) FROM MK_CHECK K WHERE K.ROLL_NUM = %1.ROLL_NUM AND K.CHECK_DATE <= ?)), ISNULL(%1.IPT_CODE, '')), "
                              "CASE WHEN %1.CHK_STATUS = 'Y' AND EXISTS (SELECT 1 FROM MK_CHECK K WHERE K.ROLL_NUM = %1.ROLL_NUM AND K.CHECK_DATE <= ?) "
                              "THEN 1 ELSE 0 END, ")
            .arg(roll);
    };
    const QString own = QStringLiteral("FROM MK_DAYMAKE R WHERE R.JOB_DATE <= ? AND ISNULL(R.CHK_STATUS, 'N') <> 'M' AND ");
    const QString merged = QStringLiteral("0, ISNULL(R.WEIGHT, 0) FROM MK_DAYMAKE H INNER JOIN MK_DAYMAKE R ON R.ROLL_NUM = H.NOTE AND R.CHK_STATUS = 'M' "
                                          "WHERE H.NOTE IS NOT NULL AND H.NOTE <> '' AND R.JOB_DATE <= ? AND ");
    const QString groups = groupLine + QStringLiteral("COUNT(*) AS N, SUM(ISNULL(R.WEIGHT, 0)) AS KG FROM MK_DAYMAKE R WHERE %1 <= ? "
                                                      "AND ISNULL(R.CHK_STATUS, 'N') <> 'M' AND ISNULL(%2, '') <= ? GROUP BY %1, %3, R.ORD_SERL, %4, %5, %6, %7, %8 UNION ALL ")
                                   .arg(bytes(QStringLiteral("R.JOB_DATE")), bytes(QStringLiteral("R.LAST_CHK_DATE")), bytes(QStringLiteral("R.MACH_CODE")),
                                        bytes(QStringLiteral("R.DAY_GUBUN")), bytes(QStringLiteral("R.LOT_NO")), bytes(QStringLiteral("R.LAST_CHK_IPT")),
                                        bytes(QStringLiteral("R.IPT_CODE")), bytes(QStringLiteral("R.CHK_STATUS")))
        + line + inspectedAgain(QStringLiteral("R")) + QStringLiteral("1, ISNULL(R.WEIGHT, 0) ") + own + QStringLiteral("R.LAST_CHK_DATE > ? UNION ALL ")
        + line + lastByTheDay(QStringLiteral("H")) + merged + QStringLiteral("ISNULL(H.LAST_CHK_DATE, '') <= ? UNION ALL ")
        + line + inspectedAgain(QStringLiteral("H")) + merged + QStringLiteral("H.LAST_CHK_DATE > ?");
    // The groups met with their lines are summed per line's combination, lot and room by the
    // texts' bytes on the server as well (a sort of the year's groups under the mill's collation
    // costs a third of a second there): lots and rooms that differ only in case stay apart here
    // and come together in the last grouping below, which is the mill's collation's.
    const QString room = QStringLiteral("CASE WHEN G.INSPECTED = 1 THEN G.ROOM ELSE '' END");
    const QString rolls =
        QStringLiteral("SELECT %2 AS COM_CODE, %3 AS PO_NO, O.WS_SERL, O.NAME_NO, %4 AS LOT_NO, %5 AS IPT_CODE, "
                       "'%1' AS SUB_COM, SUM(CASE WHEN G.INSPECTED = 1 THEN 0 ELSE G.N END) AS FLOOR_R, "
                       "SUM(CASE WHEN G.INSPECTED = 1 THEN 0 ELSE G.KG END) AS FLOOR_K, SUM(CASE WHEN G.INSPECTED = 1 THEN G.N ELSE 0 END) AS CHECK_R, "
                       "SUM(CASE WHEN G.INSPECTED = 1 THEN G.KG ELSE 0 END) AS CHECK_K, 0 AS RECV_R, 0 AS RECV_K FROM (")
            .arg(kMillCode, mill(bytes(QStringLiteral("O.COM_CODE"))), mill(bytes(QStringLiteral("O.PO_NO"))), mill(bytes(QStringLiteral("G.LOT_NO"))),
                 mill(bytes(room)))
        + groups + QStringLiteral(") G INNER JOIN MK_DAY_ORDER O ON ") + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("G.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = G.MACH_CODE AND O.ORD_SERL = G.ORD_SERL AND O.DAY_GUBUN = G.DAY_GUBUN "
                         "WHERE ISNULL(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL "
                         "GROUP BY %1, %2, O.WS_SERL, O.NAME_NO, %3, %4")
              .arg(bytes(QStringLiteral("O.COM_CODE")), bytes(QStringLiteral("O.PO_NO")), bytes(QStringLiteral("G.LOT_NO")), bytes(room));
    // (a bare '' unioned would read as NULL and group apart from the rooms' ''; RTRIM('') is the
    // text '' through a helper the server may run in its parallel workers, where a CAST's may not)
    const QString received = QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.LOT_NO, RTRIM(''), A.SUB_COM, 0, 0, 0, 0, "
                                            "SUM(A.TOT_ROLLS), SUM(A.TOT_KG) FROM MK_PROD_IPHA A "
                                            "WHERE A.IPHA_DATE <= ? AND A.SMP_NO = '' AND A.SUB_COM <> '%1' "
                                            "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.LOT_NO, A.SUB_COM")
                                 .arg(kMillCode);
    // A shipment takes off, a return ("R1", whatever the sign it was stored with) brings back. A
    // lot line that carried any of the mill's rolls counts against the mill's inspected rolls
    // (a line may name the allocation's knitter while the mill's rolls went out on it); one
    // without counts against the deliveries of the knitter it names.
    const QString lineRolls = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN ABS(L.TOT_ROLLS) ELSE -L.TOT_ROLLS END");
    const QString lineKg = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN ABS(ISNULL(L.TOT_KG, 0)) ELSE -ISNULL(L.TOT_KG, 0) END");
    // Whether a line carried the mill's rolls the line keeps (MILL_ROLLS, fabric/flag_triggers.cpp).
    const QString lineKnitter = QStringLiteral("CASE WHEN L.MILL_ROLLS = 1 OR ISNULL(L.SUB_COM, '') = '' THEN '%1' ELSE L.SUB_COM END").arg(kMillCode);
    const QString shipped =
        QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, ''), ISNULL(L.IPT_CODE, ''), %1, 0, 0, "
                       "SUM(CASE WHEN L.MILL_ROLLS = 1 THEN %2 ELSE 0 END), SUM(CASE WHEN L.MILL_ROLLS = 1 THEN %3 ELSE 0 END), "
                       "SUM(CASE WHEN L.MILL_ROLLS = 1 THEN 0 ELSE %2 END), SUM(CASE WHEN L.MILL_ROLLS = 1 THEN 0 ELSE %3 END) "
                       "FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE <= ? AND ISNULL(L.SMP_NO, '') = '' "
                       "GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, ''), ISNULL(L.IPT_CODE, ''), %1")
            .arg(lineKnitter, lineRolls, lineKg);
    const QString processed =
        QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, ISNULL(S.IPT_CODE, ''), %1, 0, 0, "
                       "CASE WHEN %1 = '%2' THEN -SUM(S.ROLL_CNT) ELSE 0 END, CASE WHEN %1 = '%2' THEN -SUM(S.TOT_KG) ELSE 0 END, "
                       "CASE WHEN %1 = '%2' THEN 0 ELSE -SUM(S.ROLL_CNT) END, CASE WHEN %1 = '%2' THEN 0 ELSE -SUM(S.TOT_KG) END "
                       "FROM MK_FAB_SALE_DET S %3WHERE S.SALE_DATE <= ? "
                       "GROUP BY S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, ISNULL(S.IPT_CODE, ''), %1")
            .arg(slip, kMillCode, delivered);
    // kilograms to the hundredth, so that a stock gone to nothing reads 0 on either backend
    return QStringLiteral("SELECT M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO, M.IPT_CODE, M.SUB_COM, "
                          "SUM(M.FLOOR_R) AS FLOOR_ROLLS, ROUND(SUM(M.FLOOR_K), 2) AS FLOOR_KG, SUM(M.CHECK_R) AS CHECK_ROLLS, "
                          "ROUND(SUM(M.CHECK_K), 2) AS CHECK_KG, SUM(M.RECV_R) AS RECEIVED_ROLLS, ROUND(SUM(M.RECV_K), 2) AS RECEIVED_KG, "
                          "SUM(M.FLOOR_R + M.CHECK_R + M.RECV_R) AS STOCK_ROLLS, ROUND(SUM(M.FLOOR_K + M.CHECK_K + M.RECV_K), 2) AS STOCK_KG FROM (")
        + rolls + QStringLiteral(" UNION ALL ") + received + QStringLiteral(" UNION ALL ") + shipped + QStringLiteral(" UNION ALL ") + processed
        + QStringLiteral(") M GROUP BY M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO, M.IPT_CODE, M.SUB_COM");
}

std::vector<db::Value> fnFabricRoomStockParams(const QString& day)
{
    // every value the day: as many as the statement asks (the same on either backend)
    static const long long count = fnFabricRoomStockSql().count(QLatin1Char('?'));
    return std::vector<db::Value>(std::size_t(count), db::Value(day.toStdString()));
}

RoomStockReadSettings::RoomStockReadSettings(db::Connection& connection)
    : db::ServerSettings(connection, {{"jit", "off"}, {"work_mem", "64MB"}, {"parallel_setup_cost", "0"}, {"parallel_tuple_cost", "0"}})
{
}

} // namespace fabric
