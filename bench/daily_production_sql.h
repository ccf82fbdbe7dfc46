// The day's production per department and the day's log beside SQL written by hand for the
// same day: the busiest production day of the store, every other condition open. Included by
// bench_volume.cpp after its Store, its row readers and screenOf.
// It needs data/order_date.h and the two screens' headers, which the file includes at its top.
#pragma once

// The day with the most production rows (found once per store).
QString dailyDay(Store& st)
{
    static std::map<QString, QString> days;
    auto it = days.find(st.database);
    if (it != days.end()) return it->second;
    const Rows r = nativeRows(*st.conn, QStringLiteral("SELECT JOB_DATE FROM MK_DAYMAKE_MAIN GROUP BY JOB_DATE "
                                                       "ORDER BY COUNT(*) DESC, JOB_DATE DESC LIMIT 1"));
    const QString day = r.value(0);
    if (qEnvironmentVariableIsSet("KNT_BENCH_SHOW_ROWS")) std::fprintf(stderr, "daily production: %s\n", qPrintable(day));
    return days[st.database] = day;
}

QString dailyLinesExec(Store& st, const char* procedure)
{
    return QStringLiteral("EXEC %1 '%2', '', '', '', '', '', '', '', '', '', '', '', ''").arg(QLatin1String(procedure), dailyDay(st));
}

QString dailyLogExec(Store& st)
{
    return QStringLiteral("EXEC KNTQ0306 '%1', '', '', 0, '', '', '', '', '', '', '', '', '', 0").arg(dailyDay(st));
}

// A day's lines with their production summed, as plain joins with the day written in.
QString dailyLinesFrom(const QString& day)
{
    return QStringLiteral(
               " FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE"
               " LEFT JOIN (SELECT MACH_CODE, ORD_SERL, DAY_GUBUN, SUM(ROLL_CNT) AS ROLLS, SUM(WEIGHT) AS KG, SUM(BAD_KG) AS BAD"
               " FROM MK_DAYMAKE_MAIN WHERE JOB_DATE = '%1' GROUP BY MACH_CODE, ORD_SERL, DAY_GUBUN) P"
               " ON P.MACH_CODE = O.MACH_CODE AND P.ORD_SERL = O.ORD_SERL AND P.DAY_GUBUN = O.DAY_GUBUN"
               " LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO"
               " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL"
               " LEFT JOIN MK_WS_PATTERN N ON N.COM_CODE = O.COM_CODE AND N.PO_NO = O.PO_NO AND N.WS_SERL = O.WS_SERL"
               " AND N.NAME_NO = O.NAME_NO"
               " LEFT JOIN SMP_REQ R ON R.SMP_NO = O.SMP_NO AND R.BODY_GUBUN = O.BODY_GUBUN AND R.SERL = O.WS_SERL"
               " WHERE O.ORDER_DATE IN ('%1', '%2')")
        .arg(day, data::fnOrderDateDashed(day));
}

const char* const kDailyShift = "CASE O.DAY_GUBUN WHEN 'D' THEN N'주' WHEN 'N' THEN N'야' ELSE O.DAY_GUBUN END";
const char* const kDailyShort =
    "CASE WHEN ISNULL(O.ORDER_KG, 0) > ISNULL(P.KG, 0) THEN ISNULL(O.ORDER_KG, 0) - ISNULL(P.KG, 0) ELSE 0 END";

QString dailyLinesByHand(Store& st)
{
    return QStringLiteral("SELECT O.MACH_CODE, ISNULL(M.MACH_NAME, ''), ISNULL(C.SNAME, ''), ISNULL(J.STYLE_NO, ''), "
                          "RTRIM(CASE WHEN ISNULL(O.SMP_NO, '') <> '' THEN ISNULL(R.WS_NAME, '') + ' ' + ISNULL(R.YARN_GUBUN, '') "
                          "ELSE ISNULL(W.WS_NAME, '') + ' ' + ISNULL(W.YARN_GUBUN, '') END), ISNULL(N.GUBUN_NAME, ''), O.CHIM_SU, ")
        + QString::fromUtf8(kDailyShift) + QStringLiteral(", ISNULL(P.ROLLS, 0), O.RPM, O.UNITCOUNT, ISNULL(O.ORDER_KG, 0), ISNULL(P.KG, 0), ")
        + QString::fromUtf8(kDailyShort) + QStringLiteral(", ISNULL(P.BAD, 0)") + dailyLinesFrom(dailyDay(st))
        + QStringLiteral(" ORDER BY ISNULL(M.MACH_NAME, ''), O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL");
}

QString dailyShiftsByHand(Store& st)
{
    return QStringLiteral("SELECT ") + QString::fromUtf8(kDailyShift)
        + QStringLiteral(", COUNT(DISTINCT O.MACH_CODE), ROUND(AVG(O.RPM), 2), ROUND(AVG(O.UNITCOUNT), 2), ISNULL(SUM(O.THIS_COUNT), 0), "
                         "SUM(ISNULL(O.ORDER_KG, 0)), SUM(ISNULL(P.ROLLS, 0)), SUM(ISNULL(P.KG, 0)), SUM(")
        + QString::fromUtf8(kDailyShort) + QStringLiteral("), SUM(ISNULL(P.BAD, 0))") + dailyLinesFrom(dailyDay(st))
        + QStringLiteral(" GROUP BY O.DAY_GUBUN ORDER BY O.DAY_GUBUN");
}

// The log's two reads by hand: the day per customer, style, fabric, combination, class and
// machine, and the month per customer (the machines joined and the style's day added by the
// procedure's own few lines of code, which the comparison leaves out: the rows differ in shape).
QStringList dailyLogByHand(Store& st)
{
    const QString day = dailyDay(st);
    const QString from = QStringLiteral(
        " FROM MK_DAYMAKE_MAIN D INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = D.JOB_DATE AND O.MACH_CODE = D.MACH_CODE"
        " AND O.ORD_SERL = D.ORD_SERL AND O.DAY_GUBUN = D.DAY_GUBUN LEFT JOIN MK_MACHINE M ON M.MACH_CODE = D.MACH_CODE"
        " LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO"
        " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_WS_PATTERN N ON N.COM_CODE = O.COM_CODE AND N.PO_NO = O.PO_NO AND N.WS_SERL = O.WS_SERL AND N.NAME_NO = O.NAME_NO"
        " LEFT JOIN SMP_REQ R ON R.SMP_NO = O.SMP_NO AND R.BODY_GUBUN = O.BODY_GUBUN AND R.SERL = O.WS_SERL");
    const QString fabric = QStringLiteral("RTRIM(CASE WHEN ISNULL(O.SMP_NO, '') <> '' THEN ISNULL(R.WS_NAME, '') + ' ' + "
                                          "ISNULL(R.YARN_GUBUN, '') ELSE ISNULL(W.WS_NAME, '') + ' ' + ISNULL(W.YARN_GUBUN, '') END)");
    return {QStringLiteral("SELECT ISNULL(C.SNAME, ''), ISNULL(J.STYLE_NO, ''), ") + fabric
                + QStringLiteral(", ISNULL(N.GUBUN_NAME, ''), ISNULL(G.TG_NAME, ''), ISNULL(M.MACH_NAME, ''), SUM(D.ROLL_CNT), SUM(D.WEIGHT), "
                                 "O.COM_CODE, O.PO_NO")
                + from + QStringLiteral(" LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = ISNULL(W.TG_CODE, R.TG_CODE) WHERE D.JOB_DATE = '")
                + day + QStringLiteral("' GROUP BY ISNULL(C.SNAME, ''), ISNULL(J.STYLE_NO, ''), ") + fabric
                + QStringLiteral(", ISNULL(N.GUBUN_NAME, ''), ISNULL(G.TG_NAME, ''), ISNULL(M.MACH_NAME, ''), O.COM_CODE, O.PO_NO "
                                 "ORDER BY 1, 9, 2, 10, 3, 4, 5, 6"),
            QStringLiteral("SELECT O.COM_CODE, SUM(D.WEIGHT)") + from + QStringLiteral(" WHERE D.JOB_DATE BETWEEN '") + day.left(8)
                + QStringLiteral("01' AND '") + day + QStringLiteral("' GROUP BY O.COM_CODE")};
}

template <class S>
S& dailyScreen(const char* id, Store& st, bool fresh)
{
    S& s = screenOf<S>(id, fresh);
    s.NOWDate->setText(dailyDay(st));
    return s;
}
