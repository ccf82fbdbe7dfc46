// The year's customer conversions, through the conversion writer as the year's statements reach
// them (the procedure below), and the demo conversions on the last day of the demo year, written
// as the conversion saves write them.
// Internal: about one box in thirty of the stock (not received that day) moves to the mill's own
// stock style: the log row from the stock row, then the stock row's order. Customer: about one box
// in fifty moves to its customer's next style: the log row, one conversion receipt per order
// (numbered after the month's highest), its transfer lines, and the in-log pair the stock follows.
#include "yarn/demo.h"

#include <QDate>

#include "db/db_session.h"
#include "db/registry.h"
#include "yarn/conversions/conversion_store.h"

namespace yarn {
namespace {

// The first value of the first row `sql` reads ("" when it reads none); throws on a failed read,
// which fails the demo's load.
QString firstValue(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params)
{
    if (!db.OpenResult(sql, params)) throw db::ProcedureError(db.ErrorText().toStdString());
    const QString value = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return value;
}

// One box of the year to its customer's next order (its first worksheet and that worksheet's first
// yarn), through the customer conversion's writer inside the load's transaction. A box received that
// day stays, as the screen refuses it; any other refusal fails the load, as the year has no closed
// month and the writer may have written part of the box.
void convertToNextOrder(db::DbSession& db, const Stamp& stamp, const QString& barcode)
{
    const auto v = [](const QString& s) { return db::Value(s.toStdString()); };
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, ISNULL(BODY_GUBUN, ''), IPGO_DATE FROM MK_BLOCKSTATUS "
                                      "WHERE BARCODE = ?"),
                       {v(barcode)}))
        throw db::ProcedureError(db.ErrorText().toStdString());
    if (db.EOF()) {
        db.MClose();
        return;
    }
    const ListedBox box{barcode, {db.GData(0).trimmed(), db.GData(1).trimmed(), {}, db.GData(2).trimmed(), db.GData(3).trimmed()}};
    const bool receivedToday = db.GData(4).trimmed() == stamp.date;
    db.MClose();
    if (receivedToday) return;
    ConvTarget target;
    target.order.comCode = box.order.comCode;
    target.order.bodyGubun = box.order.bodyGubun;
    target.order.poNo = firstValue(db, QStringLiteral("SELECT MIN(PO_NO) FROM MK_YARN WHERE COM_CODE = ? AND PO_NO > ?"),
                                   {v(box.order.comCode), v(box.order.poNo)});
    if (target.order.poNo.isEmpty()) return; // the customer's newest order: nowhere to go
    target.order.wsSerl = firstValue(db, QStringLiteral("SELECT MIN(WS_SERL) FROM MK_YARN WHERE COM_CODE = ? AND PO_NO = ?"),
                                     {v(target.order.comCode), v(target.order.poNo)});
    target.order.yarnCode = firstValue(db, QStringLiteral("SELECT MIN(YARN_CODE) FROM MK_YARN WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?"),
                                       {v(target.order.comCode), v(target.order.poNo), db::wholeValue(target.order.wsSerl)});
    Outcome o = fnConvTargetCheck(target, false);
    if (o.ok) o = fnCustomerConvBoxes(db, stamp, target, {box}, {});
    if (!o.ok) throw db::ProcedureError(QStringLiteral("%1 on %2: %3").arg(barcode, stamp.date, o.text).toStdString());
}

QStringList customerConversions(const QDate& day)
{
    const QString d = day.toString(QStringLiteral("yyyy/MM/dd"));
    const QString month = day.toString(QStringLiteral("yyyyMM"));
    const QString nextMonth = day.addMonths(1).toString(QStringLiteral("yyyyMM"));
    const QString next = QStringLiteral("(SELECT MIN(Z.PO_NO) FROM MK_YARN Z WHERE Z.COM_CODE = S.COM_CODE AND Z.PO_NO > S.PO_NO)");
    // The day's conversions this load makes: the writer's of the same day (a Friday's few boxes)
    // have their receipts, lines and in-log pair already, and would be booked twice.
    const QString unbooked = QStringLiteral("NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG B WHERE B.BARCODE = %1.BARCODE AND "
                                            "B.GUBUN = '4' AND B.IPGO_DATE = '%2')");
    const QString today = QStringLiteral("(SELECT Q.BARCODE FROM MK_SYARN_CONV Q WHERE Q.CHANGE_DATE = '%1' AND %2)")
                              .arg(d, unbooked.arg(QStringLiteral("Q"), d));
    // The orders the day's conversions leave and reach, each numbered by its rank after the
    // month's highest receipt serial.
    const QString orders = QStringLiteral("(SELECT P_COM_CODE AS COM_CODE, P_PO_NO AS PO_NO FROM MK_SYARN_CONV Q WHERE CHANGE_DATE = '%1' "
                                          "AND %2 UNION SELECT C_COM_CODE, C_PO_NO FROM MK_SYARN_CONV Q WHERE CHANGE_DATE = '%1' AND %2)")
                               .arg(d, unbooked.arg(QStringLiteral("Q"), d));
    const QString receipt = QStringLiteral("(SELECT MAX(H.IPHA_NO) FROM MK_YARN_IPHA_MAIN H WHERE H.IPHA_DATE = '%1' AND H.IPHA_NO >= '%2' "
                                           "AND H.IPHA_NO < '%3' AND H.COM_CODE = %4 AND H.PO_NO = %5 AND H.INS_SCODE = 'DEMOCONV')")
                                .arg(d, month, nextMonth);
    const QString inColumns = QStringLiteral("BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, "
                                             "JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, INS_DATE, "
                                             "INS_SCODE, BODY_GUBUN");
    return {
        QStringLiteral("INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, C_PO_NO, "
                       "C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, BRAND, IPGO_DATE, YARN_KG, "
                       "P_IPHA_NO, INS_DATE, INS_SCODE) SELECT X.BARCODE, '%1', X.PO_NO, X.COM_CODE, X.YARN_CODE, X.WS_SERL, X.T_PO, "
                       "X.COM_CODE, (SELECT MIN(W.YARN_CODE) FROM MK_YARN W WHERE W.COM_CODE = X.COM_CODE AND W.PO_NO = X.T_PO AND "
                       "W.WS_SERL = X.T_WS), X.T_WS, X.CG_CODE, X.BL_CODE, X.IPGO_COM, X.PASS_COM, X.LOT_NO, X.BRAND, X.IPGO_DATE, "
                       "X.YARN_KG, X.IPHA_NO, GETDATE(), 'ADMIN' FROM (SELECT M.*, (SELECT MIN(V.WS_SERL) FROM MK_YARN V WHERE "
                       "V.COM_CODE = M.COM_CODE AND V.PO_NO = M.T_PO) AS T_WS FROM (SELECT S.*, %2 AS T_PO FROM MK_BLOCKSTATUS S "
                       "WHERE RIGHT(S.BARCODE, 2) = '03' AND SUBSTRING(S.BARCODE, 8, 1) IN ('0', '2', '4', '6', '8') AND S.IPGO_DATE < '%1' AND S.COM_CODE <> '0001' AND "
                       "COALESCE(S.BODY_GUBUN, '') = '' AND %2 IS NOT NULL) M) X")
            .arg(d, next),
        QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, SMP_NO, INS_DATE, INS_SCODE) "
                       "SELECT CAST(%1 + COALESCE((SELECT MAX(CAST(RIGHT(R.IPHA_NO, 4) AS INT)) FROM MK_YARN_IPHA_MAIN R WHERE "
                       "R.IPHA_NO >= '%2' AND R.IPHA_NO < '%3'), 0) + (SELECT COUNT(*) FROM %4 K2 WHERE K2.COM_CODE + K2.PO_NO < "
                       "K.COM_CODE + K.PO_NO) + 1 AS VARCHAR(10)), K.PO_NO, K.COM_CODE, '%5', '', GETDATE(), 'DEMOCONV' FROM %4 K")
            .arg(QString::number(month.toLongLong() * 10000), month, nextMonth, orders, d),
        QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, BRAND, IPGO_COM, "
                       "PASS_COM, YARN_KG, BOX_SUM, TRANS_YN, BODY_GUBUN, INS_DATE, INS_SCODE) SELECT L.IPHA_NO, '%1', L.YARN_CODE, "
                       "L.WS_SERL, L.LOT_NO, L.CG_CODE, L.BL_CODE, MAX(L.BRAND), MAX(L.IPGO_COM), MAX(L.PASS_COM), SUM(L.KG), "
                       "SUM(L.BOX), 'Y', '', GETDATE(), 'ADMIN' FROM (SELECT %2 AS IPHA_NO, C.P_YARN_CODE AS YARN_CODE, "
                       "C.P_WS_SERL AS WS_SERL, C.LOT_NO, C.CG_CODE, C.BL_CODE, C.BRAND, C.IPGO_COM, C.PASS_COM, -C.YARN_KG AS KG, "
                       "-1 AS BOX FROM MK_SYARN_CONV C WHERE C.CHANGE_DATE = '%1' AND %4 UNION ALL SELECT %3, C.C_YARN_CODE, C.C_WS_SERL, "
                       "C.LOT_NO, C.CG_CODE, C.BL_CODE, C.BRAND, C.IPGO_COM, C.PASS_COM, C.YARN_KG, 1 FROM MK_SYARN_CONV C WHERE "
                       "C.CHANGE_DATE = '%1' AND %4) L GROUP BY L.IPHA_NO, L.YARN_CODE, L.WS_SERL, L.LOT_NO, L.CG_CODE, L.BL_CODE")
            .arg(d, receipt.arg(QStringLiteral("C.P_COM_CODE"), QStringLiteral("C.P_PO_NO")),
                 receipt.arg(QStringLiteral("C.C_COM_CODE"), QStringLiteral("C.C_PO_NO")), unbooked.arg(QStringLiteral("C"), d)),
        // The pair: out of the old order after the box's highest log count (from 1 when only its
        // birth row is there), then into the new one (the boxes whose out row alone stands of the day).
        QStringLiteral("INSERT INTO MK_IPGO_LOG (%1) SELECT S.BARCODE, '4', CASE WHEN EXISTS (SELECT 1 FROM MK_IPGO_LOG L WHERE "
                       "L.BARCODE = S.BARCODE AND L.GUBUN IN ('2', '3', '4')) THEN (SELECT MAX(L.LOG_CNT) FROM MK_IPGO_LOG L WHERE "
                       "L.BARCODE = S.BARCODE AND L.GUBUN IN ('1', '2', '3', '4')) + 1 ELSE 1 END, S.CG_CODE, S.BL_CODE, %2, S.PO_NO, "
                       "S.COM_CODE, S.YARN_CODE, S.WS_SERL, S.JANSA_YN, S.IPGO_COM, S.PASS_COM, S.LOT_NO, S.BRAND, -S.YARN_KG, '%3', "
                       "S.HS_YN, S.SMP_YN, GETDATE(), 'ADMIN', S.BODY_GUBUN FROM MK_BLOCKSTATUS S WHERE S.BARCODE IN %4")
            .arg(inColumns, receipt.arg(QStringLiteral("S.COM_CODE"), QStringLiteral("S.PO_NO")), d, today),
        QStringLiteral("INSERT INTO MK_IPGO_LOG (%1) SELECT S.BARCODE, '4', (SELECT MAX(L.LOG_CNT) FROM MK_IPGO_LOG L WHERE "
                       "L.BARCODE = S.BARCODE AND L.GUBUN = '4' AND L.IPGO_DATE = '%3') + 1, S.CG_CODE, S.BL_CODE, %2, C.C_PO_NO, "
                       "C.C_COM_CODE, C.C_YARN_CODE, C.C_WS_SERL, S.JANSA_YN, S.IPGO_COM, S.PASS_COM, S.LOT_NO, S.BRAND, S.YARN_KG, "
                       "'%3', S.HS_YN, S.SMP_YN, GETDATE(), 'ADMIN', '' FROM MK_BLOCKSTATUS S INNER JOIN MK_SYARN_CONV C ON "
                       "C.BARCODE = S.BARCODE AND C.CHANGE_DATE = '%3' WHERE (SELECT COUNT(*) FROM MK_IPGO_LOG B WHERE "
                       "B.BARCODE = S.BARCODE AND B.GUBUN = '4' AND B.IPGO_DATE = '%3') = 1")
            .arg(inColumns, receipt.arg(QStringLiteral("C.C_COM_CODE"), QStringLiteral("C.C_PO_NO")), d),
    };
}

} // namespace

QStringList fnDemoConversionStatements(const QDate& day)
{
    const QString d = day.toString(QStringLiteral("yyyy/MM/dd"));
    const QString picked = QStringLiteral("RIGHT(BARCODE, 2) = '07' AND SUBSTRING(BARCODE, 8, 1) IN ('1', '3', '5', '7', '9') AND IPGO_DATE < '%1' AND COM_CODE <> '0001'").arg(d);
    return customerConversions(day) + QStringList{
        QStringLiteral("INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, "
                       "C_PO_NO, C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, BRAND, "
                       "IPGO_DATE, YARN_KG, JANSA_YN, SAMPLE_YN, P_BODY_GUBUN, INS_DATE, INS_SCODE) SELECT BARCODE, '%1', PO_NO, "
                       "COM_CODE, YARN_CODE, WS_SERL, '%3', '0001', YARN_CODE, 1, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, "
                       "BRAND, IPGO_DATE, YARN_KG, JANSA_YN, SMP_YN, BODY_GUBUN, GETDATE(), 'ADMIN' FROM MK_BLOCKSTATUS WHERE %2")
            .arg(d, picked, kDemoOwnStyle),
        QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = '%2', COM_CODE = '0001', WS_SERL = 1, BODY_GUBUN = '' WHERE BARCODE IN "
                       "(SELECT BARCODE FROM MK_SCONVERSION_LOG WHERE CHANGE_DATE = '%1')")
            .arg(d, kDemoOwnStyle),
    };
}

void registerDemoConversionProcedure(db::Registry& registry)
{
    registry.addProcedure(kDemoConversionProcedure, [](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        const Stamp stamp{QString::fromStdString(ctx.arg(0)), QStringLiteral("ADMIN")};
        for (const QString& barcode : QString::fromStdString(ctx.arg(1)).split(QLatin1Char(','), Qt::SkipEmptyParts))
            convertToNextOrder(s, stamp, barcode.trimmed());
    });
}

} // namespace yarn
