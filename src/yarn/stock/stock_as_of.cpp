#include "yarn/stock/stock_as_of.h"
#include "data/dates.h"

#include <QRegularExpression>
#include <QStringList>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "yarn/stock/box_columns.h"

namespace yarn {

QString fnBoxMovesSql(const QString& dateLimit)
{
    const QString in = dateLimit.isEmpty() ? QString() : QStringLiteral(" AND IPGO_DATE <= ") + fnSqlStr(dateLimit);
    const QString out = dateLimit.isEmpty() ? QString() : QStringLiteral(" AND CHULGO_DATE <= ") + fnSqlStr(dateLimit);
    return QStringLiteral("SELECT BARCODE, CASE WHEN GUBUN = '5' THEN -1 ELSE 1 END AS M, CASE WHEN GUBUN = '5' THEN 0 ELSE 1 END AS BORN "
                          "FROM MK_IPGO_LOG WHERE GUBUN IN ('1', '3', '5')%1 "
                          "UNION ALL SELECT BARCODE, CASE WHEN OUT_GUBUN = '5' THEN 1 ELSE -1 END AS M, 0 AS BORN FROM MK_CHULGO_LOG "
                          "WHERE OUT_GUBUN IN ('0', '1', '4', '5')%2")
        .arg(in, out);
}

QString fnBoxBalanceSql(const QString& dateLimit)
{
    return QStringLiteral("(SELECT X.BARCODE, SUM(X.M) AS BALANCE FROM (%1) X GROUP BY X.BARCODE)").arg(fnBoxMovesSql(dateLimit));
}

QString fnStockAsOfSql(const QString& date, StockDriver driver)
{
    if (!data::fnIsStrictDate(date)) return {};
    const QString d = fnSqlStr(date);
    // R the box's birth row, B its latest re-receipt up to the date; the box came in (last) on
    // the entry date E, and only moves since then count.
    const QString entry = QStringLiteral("COALESCE(B.CHULGO_DATE, R.IPGO_DATE)");
    // The boxes that may be in stock at the end of the date: those received by then, or those in
    // stock now or gone out after it (a box set aside on or before the date is still out then).
    QString boxes = QStringLiteral(" FROM MK_IPGO_LOG R"), held;
    if (driver == StockDriver::Holdings) {
        boxes = QStringLiteral(" FROM (SELECT BARCODE FROM MK_BLOCKSTATUS UNION ALL SELECT BARCODE FROM MK_BLOCKSTATUS_OUT "
                               "WHERE OUT_DATE > %1) S CROSS JOIN MK_IPGO_LOG R")
                    .arg(d);
        held = QStringLiteral(" AND R.BARCODE = S.BARCODE");
    } else if (driver == StockDriver::Balances) {
        boxes = QStringLiteral(" FROM %1 S CROSS JOIN MK_IPGO_LOG R").arg(fnBoxBalanceSql(date));
        held = QStringLiteral(" AND R.BARCODE = S.BARCODE AND S.BALANCE = 1");
    }
    const QString inStock =
        QStringLiteral(" AND COALESCE((SELECT SUM(CASE WHEN C.OUT_GUBUN = '5' THEN 1 WHEN C.OUT_GUBUN IN ('0', '1', '4') "
                       "THEN -1 ELSE 0 END) FROM MK_CHULGO_LOG C WHERE C.BARCODE = R.BARCODE AND C.CHULGO_DATE <= %1), 0) = "
                       "(SELECT COUNT(*) FROM MK_IPGO_LOG F WHERE F.BARCODE = R.BARCODE AND F.GUBUN = '5' AND F.IPGO_DATE <= %1)")
            .arg(d);
    const QString from =
        QStringLiteral(
            "%1"
            " LEFT JOIN MK_CHULGO_LOG B ON B.BARCODE = R.BARCODE AND B.OUT_GUBUN = '5' AND B.CHULGO_DATE <= %2"
            " AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG B2 WHERE B2.BARCODE = B.BARCODE AND B2.OUT_GUBUN = '5'"
            " AND B2.CHULGO_DATE <= %2 AND (B2.CHULGO_DATE > B.CHULGO_DATE OR (B2.CHULGO_DATE = B.CHULGO_DATE AND B2.PAPER_NO > B.PAPER_NO)))"
            " LEFT JOIN MK_BLOCK_CONV M ON M.BARCODE = R.BARCODE AND M.CHANGE_DATE <= %2 AND M.CHANGE_DATE >= %3"
            " AND NOT EXISTS (SELECT 1 FROM MK_BLOCK_CONV M2 WHERE M2.BARCODE = M.BARCODE AND M2.CHANGE_DATE <= %2"
            " AND M2.CHANGE_DATE > M.CHANGE_DATE)"
            " LEFT JOIN MK_IPGO_LOG K ON K.BARCODE = R.BARCODE AND K.GUBUN = '4' AND K.BOX_KG >= 0 AND K.IPGO_DATE <= %2"
            " AND K.IPGO_DATE >= %3 AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG K2 WHERE K2.BARCODE = K.BARCODE"
            " AND K2.GUBUN = '4' AND K2.BOX_KG >= 0 AND K2.IPGO_DATE <= %2 AND K2.LOG_CNT > K.LOG_CNT)"
            " LEFT JOIN MK_SCONVERSION_LOG I ON I.BARCODE = R.BARCODE AND I.CHANGE_DATE <= %2 AND I.CHANGE_DATE >= %3"
            " AND NOT EXISTS (SELECT 1 FROM MK_SCONVERSION_LOG I2 WHERE I2.BARCODE = I.BARCODE AND I2.CHANGE_DATE <= %2"
            " AND I2.CHANGE_DATE > I.CHANGE_DATE)"
            " WHERE R.GUBUN IN ('1', '3') AND R.IPGO_DATE <= %2")
            .arg(boxes, d, entry)
        + held + (driver == StockDriver::Balances ? QString() : inStock);
    // The order comes from the later of the two conversions (an internal one written after a
    // customer one on the same date wins), else from the row the box came in with.
    const QString internal = QStringLiteral("I.BARCODE IS NOT NULL AND (K.BARCODE IS NULL OR I.CHANGE_DATE > K.IPGO_DATE "
                                            "OR (I.CHANGE_DATE = K.IPGO_DATE AND I.INS_DATE >= K.INS_DATE))");
    auto order = [&](const char* internalColumn, const char* column, const char* reReceiptColumn) {
        return QStringLiteral("CASE WHEN %1 THEN I.%2 WHEN K.BARCODE IS NOT NULL THEN K.%3 WHEN B.BARCODE IS NOT NULL THEN B.%4 "
                              "ELSE R.%3 END")
            .arg(internal, QLatin1String(internalColumn), QLatin1String(column), QLatin1String(reReceiptColumn));
    };
    auto booked = [](const char* column) {
        return QStringLiteral("CASE WHEN K.BARCODE IS NOT NULL THEN K.%1 WHEN B.BARCODE IS NOT NULL THEN B.%1 ELSE R.%1 END")
            .arg(QLatin1String(column));
    };
    QStringList select;
    for (const QString& c : fnBoxColumns()) {
        QString e;
        if (c == QLatin1String("BARCODE")) e = QStringLiteral("R.BARCODE");
        else if (c == QLatin1String("CG_CODE")) e = QStringLiteral("COALESCE(M.C_CG_CODE, B.CG_CODE, R.CG_CODE)");
        else if (c == QLatin1String("BL_CODE")) e = QStringLiteral("COALESCE(M.C_BL_CODE, B.BL_CODE, R.BL_CODE)");
        else if (c == QLatin1String("PO_NO")) e = order("C_PO_NO", "PO_NO", "PO_NO");
        else if (c == QLatin1String("COM_CODE")) e = order("C_COM_CODE", "COM_CODE", "COM_CODE");
        else if (c == QLatin1String("YARN_CODE")) e = order("C_YARN_CODE", "YARN_CODE", "YARN_CODE");
        else if (c == QLatin1String("WS_SERL")) e = order("C_WS_SERL", "WS_SERL", "IPGO_WS_SERL");
        else if (c == QLatin1String("IPHA_NO") || c == QLatin1String("IPGO_DATE") || c == QLatin1String("BODY_GUBUN"))
            e = booked(c.toLatin1().constData());
        else if (c == QLatin1String("YARN_KG")) e = QStringLiteral("COALESCE(B.BOX_KG, R.BOX_KG)");
        else e = QStringLiteral("R.") + c;
        select << e + QStringLiteral(" AS ") + c;
    }
    return QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + from;
}

QString fnStockAsOfSql(db::DbSession& db, const QString& date)
{
    // Read from the receipts up to the date while they are fewer than the receipts after it, else
    // from the boxes held now: the cost follows the smaller of the two.
    // The server plans the grouped count of every box's moves well, and a subquery per box badly.
    if (db.connection()->isServer()) return fnStockAsOfSql(date, StockDriver::Balances);
    // Both sides are counted only up to a bound that grows until one of them falls short of it:
    // counting the larger side whole would cost more than the stock of a date long past.
    StockDriver driver = StockDriver::Holdings;
    for (qint64 bound = 4096; bound > 0 && bound < (qint64(1) << 40); bound *= 16) {
        if (!db.OpenResult(QStringLiteral("SELECT (SELECT COUNT(*) FROM (SELECT TOP %2 IPGO_DATE FROM MK_IPGO_LOG WHERE IPGO_DATE <= %1) A), "
                                          "(SELECT COUNT(*) FROM (SELECT TOP %2 IPGO_DATE FROM MK_IPGO_LOG WHERE IPGO_DATE > %1) B)")
                               .arg(fnSqlStr(date))
                               .arg(bound)))
            break;
        const qint64 upTo = db.EOF() ? 0 : db.GData(0).toLongLong(), after = db.EOF() ? 0 : db.GData(1).toLongLong();
        db.MClose();
        if (upTo < bound || after < bound) {
            if (upTo < after) driver = StockDriver::Receipts;
            break;
        }
    }
    return fnStockAsOfSql(date, driver);
}

} // namespace yarn
