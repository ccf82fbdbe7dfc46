// The two query procedures of the sample screens. Both take their values as text, an empty value
// leaving its condition open, and put every value into the statement through the quoting helper.
//
// KNTQ0112_1 (16 values: receipt date from, to, customer, consultant, status, file number, two
// fixed "1", sales team, buyer, buyer team, customer contact, fabric group, structure,
// sub-structure, yarn kind) lists one row per sample fabric whose receipt date lies in the period,
// ordered by receipt date, number, body part and serial; field 26 is the knitting quantity of the
// same conditions from the first of January of the period's last year up to its last day (the
// year to date). The file number, codes and contact compare whole; the yarn kind matches any part;
// the sales team (THU02) is that of the person in charge of the receipt's buyer team (MK_DIVISION,
// TCFUSER.TEAM_CODE beginning with it).
//
// KNTI0205_1 (11 values: from, to, customer, consultant, status, file number, two fixed "1",
// sales team, buyer, buyer team) gives five result sets, one per tracking stage, over the sample
// fabrics received in the period: analysis and finishing one row per fabric; yarns one row per
// yarn of the fabric (its mean share over the fabric's combinations, the worker of the yarn's
// share rows) and per lot and day of the yarn receipts booked to the sample; production one row
// per sample run of the knitting schedule (its lot and kilograms those of the sample's order line
// of the run's date and machine and its production rows, the run's own columns where there is no
// such line); shipment one row per shipment day and lot of the fabric's invoice lines
// (MK_CHULHA_LOT under the fabric's sample number, body part and serial: its rolls and kilograms
// summed, a return counting minus), then one row, its date, rolls and kilograms empty, per lot the
// runs produced that no invoice has shipped yet, and one row without a lot when there is neither;
// every row with the fabric's worker. Every set is ordered by receipt date, number, body part and
// serial, so the rows of one fabric follow one another and its common columns merge.
//
// The two fixed values are accepted and select nothing.
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "samples/samples.h"

namespace {

using db::ProcedureContext;

QString arg(ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

// " AND column = 'value'" for a non-empty value.
QString equal(const QString& column, const QString& value)
{
    return value.isEmpty() ? QString() : QStringLiteral(" AND ") + column + QStringLiteral(" = ") + fnSqlStr(value);
}

// The sales team: the receipt's buyer team has a person in charge of the team (or of a unit under
// it), as the condition panel's buyer finder reads a buyer served by a team.
QString salesTeam(const QString& team)
{
    if (team.isEmpty()) return QString();
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM MK_DIVISION X JOIN TCFUSER Y ON Y.EMP_CODE = X.EMP_CODE"
                          " WHERE X.BUY_CODE = M.BUY_CODE AND X.DIV_CODE = M.DIV_CODE AND Y.TEAM_CODE LIKE '")
        + fnSqlLikeText(team) + QStringLiteral("%')");
}

QString period(const QString& from, const QString& to)
{
    QString sql;
    if (!from.isEmpty()) sql += QStringLiteral(" AND M.RECEIPT_DATE >= ") + fnSqlStr(from);
    if (!to.isEmpty()) sql += QStringLiteral(" AND M.RECEIPT_DATE <= ") + fnSqlStr(to);
    return sql;
}

const QString kFabrics = QStringLiteral(
    " FROM SMP_MAIN M\n"
    " JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO\n"
    " LEFT JOIN TSL15 A ON A.CODE = M.COM_CODE\n"
    " LEFT JOIN MK_BUYER B ON B.BUY_CODE = M.BUY_CODE\n"
    " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = R.TG_CODE\n"
    " LEFT JOIN TCF011 P ON P.UPMUGU_CODE = '30' AND P.BULRU_CODE = '20' AND P.CLASS_CODE = R.BODY_GUBUN\n"
    " LEFT JOIN MK_FORMATION F ON F.TG_CODE = R.TG_CODE AND F.TF_CODE = R.TF_CODE\n"
    " LEFT JOIN MK_TEXTILE_FORMATION FS ON FS.TG_CODE = R.TG_CODE AND FS.TF_CODE = R.TF_CODE"
    " AND FS.TFS_CODE = R.TFS_CODE\n");

const QString kOrder = QStringLiteral(" ORDER BY M.RECEIPT_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL");

void sampleList(ProcedureContext& ctx)
{
    QString cond;
    cond += equal(QStringLiteral("M.COM_CODE"), arg(ctx, 2));
    cond += equal(QStringLiteral("M.TALK_MAN"), arg(ctx, 3));
    cond += equal(QStringLiteral("M.SMP_STATUS"), arg(ctx, 4));
    cond += equal(QStringLiteral("M.STYLE_NO"), arg(ctx, 5));
    cond += salesTeam(arg(ctx, 8));
    cond += equal(QStringLiteral("M.BUY_CODE"), arg(ctx, 9));
    cond += equal(QStringLiteral("M.DIV_CODE"), arg(ctx, 10));
    cond += equal(QStringLiteral("M.CHARGE_MAN"), arg(ctx, 11));
    cond += equal(QStringLiteral("R.TG_CODE"), arg(ctx, 12));
    cond += equal(QStringLiteral("R.TF_CODE"), arg(ctx, 13));
    cond += equal(QStringLiteral("R.TFS_CODE"), arg(ctx, 14));
    if (!arg(ctx, 15).isEmpty())
        cond += QStringLiteral(" AND R.YARN_GUBUN LIKE '%") + fnSqlLikeText(arg(ctx, 15)) + QStringLiteral("%'");
    const QString from = arg(ctx, 0), to = arg(ctx, 1);

    // The year to date of the period's last day.
    const QString last = to.isEmpty() ? from : to;
    const QString yearFrom = last.isEmpty() ? QString() : last.left(4) + QStringLiteral("/01/01");
    db::DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(QStringLiteral("SELECT SUM(R.ORDER_KG) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO"
                                     " WHERE 1 = 1")
                      + period(yearFrom, last) + cond))
        throw db::ProcedureError(s.ErrorText().toStdString());
    const double yearKg = s.EOF() ? 0 : s.GData(0).toDouble();
    s.MClose();

    const QString sql =
        QStringLiteral("SELECT M.RECEIPT_DATE, M.SMP_NO, M.RECEIPT_METHOD, M.COM_CODE, ISNULL(A.SNAME, ''), M.BUY_CODE,"
                       " M.DIV_CODE, ISNULL(B.BUY_NAME, ''), M.STYLE_NO, ISNULL(E.EMP_KNAME, ''), R.TG_CODE,"
                       " ISNULL(G.TG_NAME, ''), R.BODY_GUBUN, ISNULL(P.CLASS_NAME, ''), R.YARN_GUBUN, R.TF_CODE,"
                       " R.TFS_CODE, R.WS_NAME, R.GYD, R.DOSU, R.COMBO_CNT, R.ORDER_KG, M.SMP_FREQUENCY, M.TALK_MAN,"
                       " ISNULL(T.EMP_KNAME, ''), R.SERL, ")
        + QString::number(yearKg, 'f', 2) + QStringLiteral(", SUBSTRING(M.SMP_NO, 1, 9)\n") + kFabrics
        + QStringLiteral(" LEFT JOIN TCFUSER E ON E.EMP_CODE = M.EMP_CODE\n"
                         " LEFT JOIN TCFUSER T ON T.EMP_CODE = M.TALK_MAN\n WHERE 1 = 1")
        + period(from, to) + cond + kOrder;
    ctx.addQuery(sql.toStdString());
}

const QString kCommon = QStringLiteral(
    "SELECT M.RECEIPT_DATE, M.SMP_NO, M.COM_CODE, ISNULL(A.SNAME, ''), M.BUY_CODE, M.DIV_CODE, ISNULL(B.BUY_NAME, ''),"
    " M.STYLE_NO, SUBSTRING(M.SMP_NO, 1, 9), R.TG_CODE, ISNULL(G.TG_NAME, ''), R.BODY_GUBUN, ISNULL(P.CLASS_NAME, ''),"
    " R.YARN_GUBUN, R.TF_CODE, R.TFS_CODE, ISNULL(FS.TFS_NAME + ' ', '') + ISNULL(F.TF_NAME, ''), R.GYD, R.ORDER_KG,"
    " R.SERL");

// The sample's yarn received per lot and day: lines of the receipts booked to the sample (the
// header's SMP_NO, the line's body part and serial), conversions in and out netted.
const QString kSampleReceipts = QStringLiteral(
    " LEFT JOIN (SELECT H.SMP_NO, L.BODY_GUBUN, L.WS_SERL, L.YARN_CODE, L.LOT_NO, L.IPHA_DATE,"
    " SUM(L.BOX_SUM) AS BOX_CNT, SUM(L.YARN_KG) AS YARN_KG"
    " FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L ON L.IPHA_NO = H.IPHA_NO AND L.IPHA_DATE = H.IPHA_DATE"
    " WHERE H.SMP_NO > ''"
    " GROUP BY H.SMP_NO, L.BODY_GUBUN, L.WS_SERL, L.YARN_CODE, L.LOT_NO, L.IPHA_DATE"
    " HAVING SUM(L.BOX_SUM) <> 0 OR SUM(L.YARN_KG) <> 0) I"
    " ON I.SMP_NO = Y.SMP_NO AND I.BODY_GUBUN = Y.BODY_GUBUN AND I.WS_SERL = Y.SERL AND I.YARN_CODE = Y.YARN_CODE\n");

// The fabric's shipments: the invoice lines booked to its sample number, body part and serial,
// per shipment day and lot (the lines of one invoice and of several invoices of the day summed, a
// return's rolls and kilograms minus); then the lots its sample runs produced that no invoice line
// of the fabric carries yet, with no date, rolls or kilograms.
const QString kShipments = QStringLiteral(
    " LEFT JOIN (SELECT L.SMP_NO, L.BODY_GUBUN, L.WS_SERL AS SERL, L.CHULHA_DATE, ISNULL(L.LOT_NO, '') AS LOT_NO,"
    " SUM(CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(L.TOT_ROLLS) ELSE L.TOT_ROLLS END) AS CHUL_ROLL,"
    " SUM(CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_KG, 0)) ELSE ISNULL(L.TOT_KG, 0) END) AS CHUL_KG"
    " FROM MK_CHULHA_LOT L WHERE L.SMP_NO > ''"
    " GROUP BY L.SMP_NO, L.BODY_GUBUN, L.WS_SERL, L.CHULHA_DATE, ISNULL(L.LOT_NO, '')"
    " UNION ALL SELECT DISTINCT S.SMP_ORIGINAL, S.SMP_BODY_GUBUN, S.SMP_SERL, CAST(NULL AS VARCHAR(10)), S.LOT_NO,"
    " CAST(NULL AS INT), CAST(NULL AS DECIMAL(12, 2))"
    " FROM MK_NEW_SCHEDULE S WHERE S.LOT_NO > '' AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_LOT C"
    " WHERE C.SMP_NO = S.SMP_ORIGINAL AND C.BODY_GUBUN = S.SMP_BODY_GUBUN AND C.WS_SERL = S.SMP_SERL"
    " AND C.LOT_NO = S.LOT_NO)) K ON K.SMP_NO = R.SMP_NO AND K.BODY_GUBUN = R.BODY_GUBUN AND K.SERL = R.SERL\n");

// What a sample run made: the sample's order lines of the run's date and machine (the sample,
// body part and request serial) with their production rows, the lot the rolls carry (else the
// line's) and their kilograms. A run without such a line shows the schedule row's own columns.
const QString kRunLines = QStringLiteral(
    " LEFT JOIN (SELECT O.ORDER_DATE, O.MACH_CODE, O.SMP_NO, O.BODY_GUBUN, O.WS_SERL, MAX(O.LOT_NO) AS LINE_LOT,"
    " MIN(P.LOT_NO) AS MADE_LOT, SUM(P.WEIGHT) AS MADE_KG FROM MK_DAY_ORDER O LEFT JOIN MK_DAYMAKE_MAIN P"
    " ON P.JOB_DATE = O.ORDER_DATE AND P.MACH_CODE = O.MACH_CODE"
    " AND P.ORD_SERL = O.ORD_SERL AND P.DAY_GUBUN = O.DAY_GUBUN WHERE O.SMP_NO > ''"
    " GROUP BY O.ORDER_DATE, O.MACH_CODE, O.SMP_NO, O.BODY_GUBUN, O.WS_SERL) L"
    " ON L.ORDER_DATE = K.SC_DATE AND L.MACH_CODE = K.MACH_CODE"
    " AND L.SMP_NO = K.SMP_ORIGINAL AND L.BODY_GUBUN = K.SMP_BODY_GUBUN AND L.WS_SERL = K.SMP_SERL\n");

} // namespace

QStringList fnSampleTrackingStatements(const QStringList& values)
{
    const auto arg = [&](int i) { return values.value(i).trimmed(); };
    const QString where = QStringLiteral(" WHERE 1 = 1") + period(arg(0), arg(1))
        + equal(QStringLiteral("M.COM_CODE"), arg(2)) + equal(QStringLiteral("M.TALK_MAN"), arg(3))
        + equal(QStringLiteral("M.SMP_STATUS"), arg(4)) + equal(QStringLiteral("M.STYLE_NO"), arg(5))
        + salesTeam(arg(8)) + equal(QStringLiteral("M.BUY_CODE"), arg(9))
        + equal(QStringLiteral("M.DIV_CODE"), arg(10)) + QLatin1Char('\n');
    const QString worker = QStringLiteral(" LEFT JOIN TCFUSER U ON U.EMP_CODE = ");
    const QString fabricOfShare =
        QStringLiteral(" FROM SMP_PATTERN_SUB Q WHERE Q.SMP_NO = Y.SMP_NO AND Q.BODY_GUBUN = Y.BODY_GUBUN"
                       " AND Q.SERL = Y.SERL AND Q.YARN_CODE = Y.YARN_CODE");
    return {
        kCommon
            + QStringLiteral(", R.LL_STD, R.LL_F, R.LL_T, R.LL_B, R.LL_SP, R.CHK_WEIGHT, R.WORKER_ORD,"
                             " ISNULL(U.EMP_KNAME, ''), R.CHK_ETC\n")
            + kFabrics + worker + QStringLiteral("R.WORKER_ORD\n") + where + kOrder,
        kCommon
            + QStringLiteral(", Y.YARN_CODE, ISNULL(C.YARN_NAME, ''), (SELECT ROUND(AVG(Q.YARN_CODE_RATE), 1)")
            + fabricOfShare
            + QStringLiteral("), ISNULL(I.LOT_NO, ''), ISNULL(I.IPHA_DATE, ''), I.BOX_CNT, I.YARN_KG, W.WORKER_YARN,"
                             " ISNULL(U.EMP_KNAME, '')\n")
            + kFabrics
            + QStringLiteral(" JOIN SMP_YARN Y ON Y.SMP_NO = R.SMP_NO AND Y.BODY_GUBUN = R.BODY_GUBUN AND Y.SERL = R.SERL\n"
                             " LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = Y.YARN_CODE\n"
                             " LEFT JOIN (SELECT SMP_NO, BODY_GUBUN, SERL, YARN_CODE, MAX(WORKER_YARN) AS WORKER_YARN"
                             " FROM SMP_PATTERN_SUB GROUP BY SMP_NO, BODY_GUBUN, SERL, YARN_CODE) W"
                             " ON W.SMP_NO = Y.SMP_NO AND W.BODY_GUBUN = Y.BODY_GUBUN AND W.SERL = Y.SERL"
                             " AND W.YARN_CODE = Y.YARN_CODE\n")
            + kSampleReceipts + worker + QStringLiteral("W.WORKER_YARN\n") + where + kOrder
            + QStringLiteral(", Y.YARN_CODE, I.IPHA_DATE, I.LOT_NO"),
        kCommon
            + QStringLiteral(", K.SC_DATE, K.MACH_CODE, ISNULL(MC.MACH_NAME, ''), K.CHIM_SU2, K.LL_F, K.LL_T, K.LL_B,"
                             " K.LL_SP, CASE WHEN L.MACH_CODE IS NULL THEN K.LOT_NO ELSE ISNULL(L.MADE_LOT, L.LINE_LOT) END,"
                             " CASE WHEN L.MACH_CODE IS NULL THEN K.MAKE_KG ELSE L.MADE_KG END,"
                             " K.WORKER_PROD, ISNULL(U.EMP_KNAME, '')\n")
            + kFabrics
            + QStringLiteral(" JOIN MK_NEW_SCHEDULE K ON K.SMP_ORIGINAL = R.SMP_NO AND K.SMP_BODY_GUBUN = R.BODY_GUBUN"
                             " AND K.SMP_SERL = R.SERL\n LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = K.MACH_CODE\n")
            + kRunLines + worker + QStringLiteral("K.WORKER_PROD\n") + where + kOrder
            + QStringLiteral(", K.SC_DATE, K.MACH_CODE, K.SERL"),
        kCommon
            + QStringLiteral(", ISNULL(K.CHULHA_DATE, ''), ISNULL(K.LOT_NO, ''), K.CHUL_ROLL, K.CHUL_KG, R.WORKER_CHUL,"
                             " ISNULL(U.EMP_KNAME, '')\n")
            + kFabrics + kShipments + worker + QStringLiteral("R.WORKER_CHUL\n") + where + kOrder
            + QStringLiteral(", CASE WHEN K.CHULHA_DATE IS NULL THEN 1 ELSE 0 END, K.CHULHA_DATE, K.LOT_NO"),
        kCommon
            + QStringLiteral(", R.FINISH_DATE, R.FINISH_WIDTH, R.FINISH_WEIGHT, R.WORKER_FINISH, ISNULL(U.EMP_KNAME, ''),"
                             " R.FINISH_ETC\n")
            + kFabrics + worker + QStringLiteral("R.WORKER_FINISH\n") + where + kOrder,
    };
}

namespace {

void sampleTracking(ProcedureContext& ctx)
{
    QStringList values;
    for (std::size_t i = 0; i < 11; ++i) values << arg(ctx, i);
    for (const QString& sql : fnSampleTrackingStatements(values)) ctx.addQuery(sql.toStdString());
}

} // namespace

void fnRegisterSampleProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0112_1", sampleList);
    registry.addProcedure("KNTI0205_1", sampleTracking);
}
