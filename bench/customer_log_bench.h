// The daily customer requirement log and the rolls per machine, included by bench_volume.cpp into
// its own namespace (it reads lastShippingDay, procedureRows, translatedRows and screenOf):
//  - KNTQ0103-day: the year's last shipping day, every customer, against the style log's statements
//    written in and the sums by hand; KNTQ0103-fill its query and fill;
//  - KNTQ03051-day: the year's last production day, every machine, against the same rows written
//    by hand in one statement (the latest invoice row per roll by a window);
//    KNTQ03051-month: the machine with the most rolls in the year's last month, that month;
//    KNTQ03051-fill: the day's query and fill on the screen.
#pragma once


QString lastProductionDay()
{
    static QString day;
    if (day.isEmpty()) {
        db::DbSession s(gobjConnHolder->Connection());
        s.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE WHERE JOB_DATE <= ") + fnSqlStr(yearEnd()));
        day = s.GData(0).trimmed();
        s.MClose();
    }
    return day;
}

// The last month's first day, last day and busiest machine.
QStringList busiestMachineMonth()
{
    static QStringList found;
    if (found.isEmpty()) {
        const QString last = lastProductionDay();
        const QString first = last.left(8) + QStringLiteral("01");
        db::DbSession s(gobjConnHolder->Connection());
        s.OpenResult(QStringLiteral("SELECT TOP 1 MACH_CODE FROM MK_DAYMAKE WHERE JOB_DATE BETWEEN %1 AND %2 GROUP BY MACH_CODE "
                                    "ORDER BY COUNT(*) DESC, MACH_CODE")
                         .arg(fnSqlStr(first), fnSqlStr(last)));
        found = {first, last, s.GData(0).trimmed()};
        s.MClose();
    }
    return found;
}

QString customerLogExec() { return QStringLiteral("EXEC KNTQ0103 ") + fnSqlStr(lastShippingDay()) + QStringLiteral(", '', '', '', ''"); }

QString machineRollExec(const QString& from, const QString& to, const QString& machine)
{
    QStringList v(15);
    v[0] = from;
    v[1] = to;
    v[3] = machine;
    for (QString& x : v) x = fnSqlStr(x);
    return QStringLiteral("EXEC KNTQ03051 ") + v.join(QStringLiteral(", "));
}

// The same rows by hand, in SQL both backends take as it stands: the roll, its order line, and its
// invoice row first by day and key, newest first (a window over the roll's rows).
QString machineRollsByHand(const QString& from, const QString& to, const QString& machine)
{
    return QStringLiteral(
               "SELECT COALESCE(M.MACH_NAME, ''), CASE WHEN TRIM(COALESCE(O.SMP_NO, '')) <> '' THEN COALESCE(SR.WS_NAME, '') "
               "ELSE COALESCE(WS.WS_NAME, '') END, A.ROLL_NUM, COALESCE(A.LOT_NO, ''), COALESCE(A.WEIGHT, 0), "
               "CASE WHEN S.ROLL_NUM IS NULL THEN 0 WHEN TRIM(S.BOOK_NO) = 'R1' THEN -ABS(S.CHULHA_KG) ELSE S.CHULHA_KG END, COALESCE(A.BAD_KG, 0), "
               "CASE WHEN S.ROLL_NUM IS NOT NULL THEN CASE WHEN TRIM(S.BOOK_NO) = 'R1' THEN '반품' ELSE '출고' END "
               "WHEN A.CHK_STATUS = 'M' OR (A.CHK_STATUS = 'Y' AND TRIM(COALESCE(A.NOTE, '')) <> '') THEN '병합' "
               "WHEN A.CHK_STATUS = 'Y' THEN '검단' ELSE '미검단' END, "
               "CASE WHEN S.ROLL_NUM IS NULL THEN '' ELSE TRIM(S.BOOK_NO) || '-' || TRIM(S.PAPER_NO) END, COALESCE(S.CHULHA_DATE, '') "
               "FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
               "AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN LEFT JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
               "LEFT JOIN MK_WORKSHEET WS ON WS.COM_CODE = O.COM_CODE AND WS.PO_NO = O.PO_NO AND WS.WS_SERL = O.WS_SERL "
               "LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL "
               "LEFT JOIN (SELECT X.ROLL_NUM, X.BOOK_NO, X.PAPER_NO, X.CHULHA_KG, H.CHULHA_DATE, ROW_NUMBER() OVER (PARTITION BY X.ROLL_NUM "
               "ORDER BY H.CHULHA_DATE DESC, X.CHUL_YYMM DESC, X.BOOK_NO DESC, X.PAPER_NO DESC, X.LINE_NUM DESC, X.Y_NO DESC) AS N "
               "FROM MK_CHULHA_SUB X INNER JOIN MK_CHULHA_MAIN H ON H.CHUL_YYMM = X.CHUL_YYMM AND H.BOOK_NO = X.BOOK_NO "
               "AND H.PAPER_NO = X.PAPER_NO WHERE X.ROLL_NUM IN (SELECT R.ROLL_NUM FROM MK_DAYMAKE R WHERE R.JOB_DATE BETWEEN %1 AND %2%4)) S "
               "ON S.ROLL_NUM = A.ROLL_NUM AND S.N = 1 "
               "WHERE A.JOB_DATE BETWEEN %1 AND %2%3 ORDER BY COALESCE(M.MACH_NAME, ''), A.MACH_CODE, A.JOB_DATE, A.DAY_GUBUN, A.ROLL_NUM")
        .arg(fnSqlStr(from), fnSqlStr(to), machine.isEmpty() ? QString() : QStringLiteral(" AND A.MACH_CODE = ") + fnSqlStr(machine),
             machine.isEmpty() ? QString() : QStringLiteral(" AND R.MACH_CODE = ") + fnSqlStr(machine));
}

// The customer log by hand: the ship lines the style log's statements list (their values written
// in), then one statement summing the month's lot lines and those balances per customer and report
// group.
QStringList customerLogByHand()
{
    const QString day = lastShippingDay();
    QStringList style(15);
    style[0] = day;
    style[3] = QStringLiteral("-1");
    style[7] = QStringLiteral("0");
    const queries::RequirementLogQuery q = queries::fnStyleLogShipLines(style);
    QStringList out;
    for (const queries::RequirementLogStatement& s : q.before) out << withValues(s.sql, s.params);
    const QString group = QStringLiteral("CASE WHEN %1 BETWEEN 1 AND 7 THEN %1 WHEN %2 = 'D' THEN 1 ELSE 4 END");
    const QString kg = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_KG, 0)) ELSE ISNULL(L.TOT_KG, 0) END");
    QStringList fields;
    for (int g = 1; g <= 7; ++g)
        fields << QStringLiteral("SUM(CASE WHEN K.G = %1 THEN K.DAY_KG ELSE 0 END), SUM(CASE WHEN K.G = %1 THEN K.BAL ELSE 0 END)").arg(g);
    fields << QStringLiteral("SUM(K.DAY_KG), SUM(K.MONTH_KG)");
    for (int g = 1; g <= 7; ++g) fields << QStringLiteral("SUM(CASE WHEN K.G = %1 THEN K.MONTH_KG ELSE 0 END)").arg(g);
    out << QStringLiteral("SELECT K.COM_CODE, ISNULL(C.SNAME, ''), ") + fields.join(QStringLiteral(", "))
               + QStringLiteral(" FROM (SELECT L.COM_CODE, ") + group.arg(QStringLiteral("G.RPT_GROUP"), QStringLiteral("G.TG_CODE1"))
               + QStringLiteral(" AS G, CASE WHEN L.CHULHA_DATE = %1 THEN ").arg(fnSqlStr(day)) + kg
               + QStringLiteral(" ELSE 0 END AS DAY_KG, ") + kg
               + QStringLiteral(" AS MONTH_KG, 0 AS BAL, 1 AS SHIPPED FROM MK_CHULHA_LOT L LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO "
                                "AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = "
                                "COALESCE(NULLIF(RTRIM(L.TG_CODE), ''), WS.TG_CODE) WHERE L.CHULHA_DATE BETWEEN %1 AND %2 UNION ALL "
                                "SELECT B.COM_CODE, ")
                     .arg(fnSqlStr(day.left(8) + QStringLiteral("01")), fnSqlStr(day))
               + group.arg(QStringLiteral("B.RPT_GROUP"), QStringLiteral("B.TG_CODE1"))
               + QStringLiteral(", 0, 0, B.BALANCE, 0 FROM (") + withValues(q.sql, q.params)
               + QStringLiteral(") B) K LEFT JOIN TSL15 C ON C.CODE = K.COM_CODE GROUP BY K.COM_CODE, C.SNAME, C.ORDER_POINT "
                                "HAVING SUM(K.SHIPPED) > 0 OR SUM(CASE WHEN ROUND(K.BAL, 2) <> 0 THEN 1 ELSE 0 END) > 0 "
                                "ORDER BY ISNULL(C.ORDER_POINT, 0) DESC, ISNULL(C.SNAME, ''), K.COM_CODE");
    return out << q.after;
}

template <class S>
S& customerLogScreen(const char* id, bool fresh)
{
    return screenOf<S>(id, fresh);
}

void customerLogFill()
{
    KNTQ0103& s = customerLogScreen<KNTQ0103>("KNTQ0103", false);
    s.NOWDate->setText(lastShippingDay());
    s.Data_Query();
}

void machineRollFill()
{
    KNTQ03051& s = customerLogScreen<KNTQ03051>("KNTQ03051", false);
    s.NOWDate->setText(lastProductionDay());
    s.NOWDate1->setText(lastProductionDay());
    s.Data_Query();
}

std::vector<Measure> customerLogMeasures()
{
    return {
        {"KNTQ0103-day", [](Store& st) { return procedureRows(st, customerLogExec()); },
         [](Store& st) { return translatedRows(st, customerLogByHand()); }},
        {"KNTQ0103-fill", [](Store& st) { return procedureRows(st, customerLogExec()); }, {}, [](Store&) { customerLogFill(); },
         [](Store&) { customerLogScreen<KNTQ0103>("KNTQ0103", true); }},
        {"KNTQ03051-day", [](Store& st) { return procedureRows(st, machineRollExec(lastProductionDay(), lastProductionDay(), {})); },
         [](Store& st) { return nativeRows(*st.conn, machineRollsByHand(lastProductionDay(), lastProductionDay(), {})); }},
        {"KNTQ03051-month",
         [](Store& st) {
             const QStringList m = busiestMachineMonth();
             return procedureRows(st, machineRollExec(m[0], m[1], m[2]));
         },
         [](Store& st) {
             const QStringList m = busiestMachineMonth();
             return nativeRows(*st.conn, machineRollsByHand(m[0], m[1], m[2]));
         }},
        {"KNTQ03051-fill", [](Store& st) { return procedureRows(st, machineRollExec(lastProductionDay(), lastProductionDay(), {})); }, {},
         [](Store&) { machineRollFill(); }, [](Store&) { customerLogScreen<KNTQ03051>("KNTQ03051", true); }},
    };
}
