#include "fabric/stock/fabric_moves.h"

#include <QStringList>

#include "data/order_date.h"
#include "fabric/name_pairs.h"
#include "fabric/shipped_kg.h"
#include "fabric/stock/fabric_stock.h"

namespace fabric {

namespace {

const char* const kMoveSides[] = {"CARRIED", "MADE", "RECEIVED", "SHIPPED", "PROCESSED", "SAMPLE", "STOCK"};

// The columns of one side's rolls and kilograms at its place among the seven, zeros elsewhere.
QString fnMovesColumns(const char* side, const QString& rolls, const QString& kg)
{
    QStringList out;
    for (const char* s : kMoveSides) {
        const bool mine = QLatin1String(s) == QLatin1String(side);
        out << QStringLiteral("%1 AS %2_ROLLS").arg(mine ? rolls : QStringLiteral("0"), QLatin1String(s))
            << QStringLiteral("%1 AS %2_KG").arg(mine ? kg : QStringLiteral("0"), QLatin1String(s));
    }
    return out.join(QStringLiteral(", "));
}

// The moves of the period from their sources, per key and lot, and with `perDay` per day
// (MOVE_DATE) too. Each side binds the first and the last day.
QString fnMovesOfPeriod(bool perDay)
{
    const auto day = [perDay](const QString& column) { return perDay ? column + QStringLiteral(" AS MOVE_DATE, ") : QString(); };
    const auto byDay = [perDay](const QString& column) { return perDay ? QStringLiteral(", ") + column : QString(); };
    const QString period = QStringLiteral(" >= ? AND %1 <= ?");
    // The mill's rolls as the stock counts them: a roll of its own, or a merged roll whose
    // kilograms lie in the roll that absorbed it (no roll of its own); sample lines left out.
    const QString made =
        QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, '') AS LOT_NO, ") + day(QStringLiteral("R.JOB_DATE"))
        + fnMovesColumns("MADE", QStringLiteral("SUM(CASE WHEN ISNULL(R.CHK_STATUS, 'N') = 'M' THEN 0 ELSE 1 END)"),
                         QStringLiteral("SUM(ISNULL(R.WEIGHT, 0))"))
        + QStringLiteral(" FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.ORD_SERL = R.ORD_SERL AND O.DAY_GUBUN = R.DAY_GUBUN WHERE R.JOB_DATE")
        + period.arg(QStringLiteral("R.JOB_DATE"))
        + QStringLiteral(" AND ISNULL(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL "
                         "AND (ISNULL(R.CHK_STATUS, 'N') <> 'M' OR EXISTS (SELECT 1 FROM MK_DAYMAKE H WHERE H.NOTE = R.ROLL_NUM)) "
                         "GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, '')")
        + byDay(QStringLiteral("R.JOB_DATE"));
    const QString received =
        QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.LOT_NO, ") + day(QStringLiteral("A.IPHA_DATE"))
        + fnMovesColumns("RECEIVED", QStringLiteral("SUM(A.TOT_ROLLS)"), QStringLiteral("SUM(A.TOT_KG)"))
        + QStringLiteral(" FROM MK_PROD_IPHA A WHERE A.IPHA_DATE") + period.arg(QStringLiteral("A.IPHA_DATE"))
        + QStringLiteral(" AND A.SMP_NO = '' AND A.SUB_COM <> '%1' GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.LOT_NO").arg(kMillCode)
        + byDay(QStringLiteral("A.IPHA_DATE"));
    // a return minus, as the shipped figure counts it
    const ShippedToDate signedAs = fnShippedToDate(QStringLiteral("L"), QStringLiteral("L"));
    const QString shipped =
        QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, ''), ") + day(QStringLiteral("L.CHULHA_DATE"))
        + fnMovesColumns("SHIPPED", QStringLiteral("SUM(%1)").arg(signedAs.rolls), QStringLiteral("SUM(%1)").arg(signedAs.kg))
        + QStringLiteral(" FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE") + period.arg(QStringLiteral("L.CHULHA_DATE"))
        + QStringLiteral(" AND ISNULL(L.SMP_NO, '') = '' GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, '')")
        + byDay(QStringLiteral("L.CHULHA_DATE"));
    const QString processed =
        QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, ") + day(QStringLiteral("S.SALE_DATE"))
        + fnMovesColumns("PROCESSED", QStringLiteral("SUM(S.ROLL_CNT)"), QStringLiteral("SUM(S.TOT_KG)"))
        + QStringLiteral(" FROM MK_FAB_SALE_DET S WHERE S.SALE_DATE") + period.arg(QStringLiteral("S.SALE_DATE"))
        + QStringLiteral(" GROUP BY S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO") + byDay(QStringLiteral("S.SALE_DATE"));
    // the main-work fabric a sample-use slip took, under the order line and lot it came from
    const QString sample =
        QStringLiteral("SELECT C.P_COM_CODE, C.P_PO_NO, C.P_WS_SERL, C.P_NAME_NO, C.P_LOT_NO, ") + day(QStringLiteral("C.CHANGE_DATE"))
        + fnMovesColumns("SAMPLE", QStringLiteral("SUM(C.ROLL_CNT)"), QStringLiteral("SUM(C.TOT_KG)"))
        + QStringLiteral(" FROM MK_FAB_CONV C WHERE C.CHANGE_DATE") + period.arg(QStringLiteral("C.CHANGE_DATE"))
        + QStringLiteral(" GROUP BY C.P_COM_CODE, C.P_PO_NO, C.P_WS_SERL, C.P_NAME_NO, C.P_LOT_NO") + byDay(QStringLiteral("C.CHANGE_DATE"));
    return made + QStringLiteral(" UNION ALL ") + received + QStringLiteral(" UNION ALL ") + shipped + QStringLiteral(" UNION ALL ") + processed
        + QStringLiteral(" UNION ALL ") + sample;
}

// The seven sides summed per key (and day), kilograms to the hundredth.
QString fnMovesSums(const QString& key, const QString& rows)
{
    QStringList columns;
    for (const char* side : kMoveSides)
        columns << QStringLiteral("SUM(M.%1_ROLLS) AS %1_ROLLS").arg(QLatin1String(side))
                << QStringLiteral("ROUND(SUM(M.%1_KG), 2) AS %1_KG").arg(QLatin1String(side));
    return QStringLiteral("SELECT ") + key + QStringLiteral(", ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + rows
        + QStringLiteral(") M GROUP BY ") + key;
}

void sbMovesPeriodParams(std::vector<db::Value>& params, const QString& from, const QString& to)
{
    for (int side = 0; side < 5; ++side) {
        params.emplace_back(from.toStdString());
        params.emplace_back(to.toStdString());
    }
}

} // namespace

QString fnFabricMovesSql()
{
    // the stock of the last day, summed over rooms and knitters; what lay there the day before the
    // period is that stock less the period's moves, read from the same sources as the stock (one
    // reading of the stock rather than two: the stock of a day is its longest part)
    const QString stock = QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO, R.LOT_NO, ")
        + fnMovesColumns("STOCK", QStringLiteral("R.STOCK_ROLLS"), QStringLiteral("R.STOCK_KG")) + QStringLiteral(" FROM (")
        + fnFabricRoomStockSql() + QStringLiteral(") R");
    const QString sums = fnMovesSums(QStringLiteral("M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO"),
                                     stock + QStringLiteral(" UNION ALL ") + fnMovesOfPeriod(false));
    QStringList columns{QStringLiteral("S.COM_CODE"), QStringLiteral("S.PO_NO"), QStringLiteral("S.WS_SERL"), QStringLiteral("S.NAME_NO"),
                        QStringLiteral("S.LOT_NO")};
    const QString carried = QStringLiteral("S.STOCK_%1 - S.MADE_%1 - S.RECEIVED_%1 + S.SHIPPED_%1 + S.PROCESSED_%1");
    columns << carried.arg(QStringLiteral("ROLLS")) + QStringLiteral(" AS CARRIED_ROLLS")
            << QStringLiteral("ROUND(") + carried.arg(QStringLiteral("KG")) + QStringLiteral(", 2) AS CARRIED_KG");
    for (const char* side : kMoveSides)
        if (QLatin1String(side) != QLatin1String("CARRIED"))
            columns << QStringLiteral("S.%1_ROLLS").arg(QLatin1String(side)) << QStringLiteral("S.%1_KG").arg(QLatin1String(side));
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + sums + QStringLiteral(") S");
}

std::vector<db::Value> fnFabricMovesParams(const QString& from, const QString& to)
{
    std::vector<db::Value> params = fnFabricRoomStockParams(to);
    sbMovesPeriodParams(params, from, to);
    return params;
}

QString fnFabricDayMovesSql()
{
    return fnMovesSums(QStringLiteral("M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO, M.MOVE_DATE"), fnMovesOfPeriod(true));
}

std::vector<db::Value> fnFabricDayMovesParams(const QString& from, const QString& to)
{
    std::vector<db::Value> params;
    sbMovesPeriodParams(params, from, to);
    return params;
}

QString fnFabricLastMoveSql()
{
    return QStringLiteral("SELECT D.COM_CODE, D.PO_NO, MAX(D.MOVE_DATE) AS LAST_DATE FROM (") + fnFabricDayMovesSql()
        + QStringLiteral(") D WHERE D.MADE_ROLLS <> 0 OR D.MADE_KG <> 0 OR D.RECEIVED_ROLLS <> 0 OR D.RECEIVED_KG <> 0 OR D.SHIPPED_ROLLS <> 0 "
                         "OR D.SHIPPED_KG <> 0 OR D.PROCESSED_ROLLS <> 0 OR D.PROCESSED_KG <> 0 GROUP BY D.COM_CODE, D.PO_NO");
}

std::vector<db::Value> fnFabricLastMoveParams(const QString& day) { return fnFabricDayMovesParams(QString(), day); }

} // namespace fabric
