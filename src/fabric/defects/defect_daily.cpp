#include "fabric/defects/defect_daily.h"

#include <cmath>

#include "db/connection.h"
#include "db/registry.h"
#include "gridtools/number_text.h"

namespace fabric {

namespace {

double rounded(double v) { return std::round(v * 100.0) / 100.0; }

// What was knitted in the period per machine-order line: the production of its rolls (kept per
// line and lot in MK_DAYMAKE_MAIN) and, apart, the defect kilograms of their inspections by the
// screen's causes (an inspection carries its roll's order line), so neither is read roll by roll.
const char* const kRolls = R"(SELECT L.JOB_DATE, L.MACH_CODE, L.ORD_SERL, L.DAY_GUBUN, SUM(L.WEIGHT) AS WEIGHT, 0 AS BAD_TOT,
  0 AS SPAN, 0 AS CJ, 0 AS ODP, 0 AS HN, 0 AS MS
 FROM MK_DAYMAKE_MAIN L WHERE L.JOB_DATE BETWEEN ? AND ?
 GROUP BY L.JOB_DATE, L.MACH_CODE, L.ORD_SERL, L.DAY_GUBUN
 UNION ALL
 SELECT K.JOB_DATE, K.MACH_CODE, K.ORD_SERL, K.DAY_GUBUN, 0, SUM(ISNULL(K.BAD_TOT, 0)),
  SUM(ISNULL(K.BY_SP, 0) + ISNULL(K.BP_OTHER, 0) + ISNULL(K.BP_REPEAT, 0) + ISNULL(K.BP_CUT, 0)),
  SUM(ISNULL(K.BF_CJ, 0)), SUM(ISNULL(K.BF_ODP, 0)), SUM(ISNULL(K.BF_HN, 0) + ISNULL(K.BF_BG, 0)), SUM(ISNULL(K.BP_MS, 0))
 FROM MK_CHECK K WHERE K.JOB_DATE BETWEEN ? AND ?
 GROUP BY K.JOB_DATE, K.MACH_CODE, K.ORD_SERL, K.DAY_GUBUN)";

// Per customer, style, day and machine; the machines are joined into one row per day here.
const char* const kOuter = R"(SELECT ISNULL(C.COM_CODE, '') AS COM_CODE, ISNULL(T.SNAME, '') AS SNAME, ISNULL(C.PO_NO, '') AS PO_NO,
  ISNULL(Z.STYLE_NO, '') AS STYLE_NO, R.JOB_DATE, ISNULL(E.MACH_NAME, R.MACH_CODE) AS MACH_NAME,
  MIN(LTRIM(RTRIM(ISNULL(FM.TF_NAME, '') + ' ' + ISNULL(Y.YARN_GUBUN, ISNULL(Y1.YARN_GUBUN, ''))))) AS TF_YARN,
  MIN(CASE WHEN C.NAME_NO IS NULL THEN '' ELSE LTRIM(RTRIM(CAST(C.NAME_NO AS VARCHAR(10)))) + ')' + ISNULL(P.GUBUN_NAME, ISNULL(P1.GUBUN_NAME, '')) END) AS COMBO,
  SUM(R.WEIGHT) AS PROD_KG, SUM(R.BAD_TOT) AS BAD_KG, SUM(R.SPAN) AS SPAN, SUM(R.CJ) AS CJ, SUM(R.ODP) AS ODP,
  SUM(R.HN) AS HN, SUM(R.MS) AS MS
 FROM ()";

// The order's date is the line's production day, which lies in the period: said again on the
// order (the same rows), it lets a server read the period's orders by their date index instead of
// hashing every order ever written (at the mill's volume a month's query 0.83-0.89 s -> 0.54-0.59 s).
const char* const kJoins = R"() R
 LEFT OUTER JOIN MK_DAY_ORDER C ON C.ORDER_DATE = R.JOB_DATE AND C.MACH_CODE = R.MACH_CODE AND C.ORD_SERL = R.ORD_SERL AND C.DAY_GUBUN = R.DAY_GUBUN
  AND C.ORDER_DATE BETWEEN ? AND ?
 LEFT OUTER JOIN TSL15 T ON T.CODE = C.COM_CODE
 LEFT OUTER JOIN MK_JSTYLE Z ON Z.COM_CODE = C.COM_CODE AND Z.PO_NO = C.PO_NO
 LEFT OUTER JOIN MK_WORKSHEET Y ON Y.COM_CODE = C.COM_CODE AND Y.PO_NO = C.PO_NO AND Y.WS_SERL = C.WS_SERL
 LEFT OUTER JOIN SMP_REQ Y1 ON Y1.SMP_NO = C.SMP_NO AND Y1.BODY_GUBUN = C.BODY_GUBUN AND Y1.SERL = C.WS_SERL
 LEFT OUTER JOIN SMP_MAIN S ON S.SMP_NO = C.SMP_NO
 LEFT OUTER JOIN MK_FORMATION FM ON FM.TG_CODE = ISNULL(Y.TG_CODE, Y1.TG_CODE) AND FM.TF_CODE = ISNULL(Y.TF_CODE, Y1.TF_CODE)
 LEFT OUTER JOIN MK_WS_PATTERN P ON P.COM_CODE = C.COM_CODE AND P.PO_NO = C.PO_NO AND P.WS_SERL = C.WS_SERL AND P.NAME_NO = C.NAME_NO
 LEFT OUTER JOIN SMP_PATTERN P1 ON P1.SMP_NO = C.SMP_NO AND P1.BODY_GUBUN = C.BODY_GUBUN AND P1.SERL = C.WS_SERL AND P1.NAME_NO = C.NAME_NO
 LEFT OUTER JOIN MK_MACHINE E ON E.MACH_CODE = R.MACH_CODE)";

// The sales team is the team of the style's (else the sample's) sales person, else of the
// buyer's division, as the stock queries read it.
const char* const kTeamJoins = R"(
 LEFT OUTER JOIN MK_DIVISION W ON W.BUY_CODE = COALESCE(Z.BUY_CODE, S.BUY_CODE) AND W.DIV_CODE = COALESCE(Z.DIV_CODE, S.DIV_CODE)
 LEFT OUTER JOIN TCFUSER X ON X.EMP_CODE = COALESCE(Z.EMP_CODE, W.EMP_CODE))";

struct Query {
    QString sql;
    std::vector<db::Value> params;
};

Query dailyQuery(const std::vector<db::Value>& args)
{
    const auto text = [&](std::size_t i) {
        return i < args.size() ? QString::fromStdString(db::valueToText(args[i])).trimmed() : QString();
    };
    Query q;
    const auto bind = [&](const QString& v) { q.params.emplace_back(v.toStdString()); };
    // The period of the production rows, of the inspections and of the orders.
    for (int thrice = 0; thrice < 3; ++thrice) {
        bind(text(0));
        bind(text(1));
    }
    QString where = QStringLiteral("\n WHERE 1 = 1");
    const auto equal = [&](const char* column, const QString& value) {
        if (value.isEmpty()) return;
        where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        bind(value);
    };
    equal("C.COM_CODE", text(2));
    equal("C.PO_NO", text(3));
    equal("ISNULL(Y.TG_CODE, Y1.TG_CODE)", text(4));
    equal("ISNULL(Y.TF_CODE, Y1.TF_CODE)", text(5));
    equal("ISNULL(Y.TFS_CODE, Y1.TFS_CODE)", text(6));
    // The yarn kind is typed: the worksheet's kind begins with it (its "%" and "_" as typed).
    if (const QString yarn = text(7); !yarn.isEmpty()) {
        where += QStringLiteral(" AND SUBSTRING(ISNULL(Y.YARN_GUBUN, ISNULL(Y1.YARN_GUBUN, '')), 1, LEN(?)) = ?");
        bind(yarn);
        bind(yarn);
    }
    bool ok = false;
    const double needles = fnNumberValue(text(8), &ok);
    if (ok && needles != 0) {
        where += QStringLiteral(" AND ISNULL(Y.CHIM_CNT, Y1.P_CHIMSU) = ?");
        q.params.emplace_back(static_cast<std::int64_t>(fnNearest(needles)));
    }
    if (text(9) == QLatin1String("1")) where += QStringLiteral(" AND Z.STYLE_NO <> N'샘플'");
    if (text(9) == QLatin1String("2")) where += QStringLiteral(" AND Z.STYLE_NO = N'샘플'");
    const QString team = text(10), buyer = text(11), division = text(12);
    const bool chain = !team.isEmpty() || !buyer.isEmpty() || !division.isEmpty();
    equal("X.TEAM_CODE", team);
    equal("COALESCE(Z.BUY_CODE, S.BUY_CODE)", buyer);
    equal("COALESCE(Z.DIV_CODE, S.DIV_CODE)", division);
    q.sql = QString::fromUtf8(kOuter) + QString::fromUtf8(kRolls) + QString::fromUtf8(kJoins)
            + (chain ? QString::fromUtf8(kTeamJoins) : QString()) + where
            + QStringLiteral("\n GROUP BY C.COM_CODE, T.SNAME, C.PO_NO, Z.STYLE_NO, R.JOB_DATE, R.MACH_CODE, E.MACH_NAME"
                             "\n ORDER BY 2, 1, 4, 3, 5, 6");
    return q;
}

void dailyProcedure(db::ProcedureContext& ctx)
{
    const Query q = dailyQuery(ctx.args());
    std::vector<db::ResultSet> sets = ctx.connection().run(q.sql.toStdString(), q.params);
    db::ResultSet out({"SNAME", "STYLE_NO", "JOB_DATE", "TF_YARN", "COMBO", "PROD_KG", "BAD_KG", "BAD_RATE", "MACH_NAME", "SPAN",
                       "CJ", "ODP", "HN", "MS", "ETC"});
    if (sets.empty()) {
        ctx.addResult(std::move(out));
        return;
    }
    const db::ResultSet& rs = sets.front();
    struct Day {
        QString com, name, po, style, date, structure, combo;
        QStringList machines;
        double kg[7] = {}; // production, defects, spandex, needle, yarn, hane, maintenance
    };
    std::optional<Day> day;
    const auto flush = [&] {
        if (!day) return;
        const Day& d = *day;
        const double prod = rounded(d.kg[0]), bad = rounded(d.kg[1]);
        double named = 0;
        for (int i = 2; i < 7; ++i) named += d.kg[i];
        std::vector<db::Value> row = {d.name.toStdString(), d.style.toStdString(), d.date.toStdString(), d.structure.toStdString(),
                                      d.combo.toStdString(), prod, bad};
        if (prod != 0) row.emplace_back(rounded(bad * 100.0 / prod));
        else row.emplace_back(std::monostate{});
        row.emplace_back(d.machines.join(QLatin1Char(',')).toStdString());
        for (int i = 2; i < 7; ++i) row.emplace_back(rounded(d.kg[i]));
        row.emplace_back(rounded(bad - named));
        out.appendRow(row);
        day.reset();
    };
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        const QString com = rs.text(r, 0), po = rs.text(r, 2), date = rs.text(r, 4);
        if (day && (day->com != com || day->po != po || day->date != date)) flush();
        if (!day) day = Day{com, rs.text(r, 1), po, rs.text(r, 3), date, rs.text(r, 6), rs.text(r, 7), {}, {}};
        const QString machine = rs.text(r, 5).trimmed();
        if (!machine.isEmpty() && !day->machines.contains(machine)) day->machines << machine;
        if (rs.text(r, 6) < day->structure) day->structure = rs.text(r, 6);
        if (rs.text(r, 7) < day->combo) day->combo = rs.text(r, 7);
        for (int i = 0; i < 7; ++i) day->kg[i] += fnNumberValue(rs.text(r, 8 + i));
    }
    flush();
    ctx.addResult(std::move(out));
}

QString sumText(double v)
{
    // The grid's number cells take the plain digits; zero stays empty.
    const QString t = QString::fromStdString(db::realToText(rounded(v)));
    return t == QLatin1String("0") ? QString() : t;
}

} // namespace

void registerDefectDaily(db::Registry& registry) { registry.addProcedure("KNTQ0502", dailyProcedure); }

std::vector<DailyGridRow> fnDailyGridRows(const std::vector<QStringList>& result, QStringList* problems)
{
    // Result columns summed: production 5, defects 6, causes 9 to 14.
    static const int kSummed[] = {5, 6, 9, 10, 11, 12, 13, 14};
    std::vector<DailyGridRow> rows;
    rows.reserve(result.size() + result.size() / 4 + 2);
    if (result.empty()) return rows;
    double sub[15] = {}, total[15] = {};
    QString running = result.front().value(0);
    const auto sumRow = [&](DailyGridRow::Kind kind, const double* s) {
        DailyGridRow row{kind, QStringList()};
        for (int c = 0; c < 15; ++c) row.cells << QString();
        row.cells[0] = kind == DailyGridRow::Total ? QStringLiteral("   합    계") : QStringLiteral("   소    계");
        for (int c : kSummed) row.cells[c] = sumText(s[c]);
        // A group without production has no rate (rather than a division error).
        if (rounded(s[5]) != 0) row.cells[7] = sumText(s[6] / s[5] * 100.0);
        rows.push_back(std::move(row));
    };
    for (const QStringList& r : result) {
        if (r.value(0) != running) {
            sumRow(DailyGridRow::Subtotal, sub);
            std::fill(std::begin(sub), std::end(sub), 0.0);
            running = r.value(0);
        }
        DailyGridRow row{DailyGridRow::Data, r.mid(0, 15)};
        while (row.cells.size() < 15) row.cells << QString();
        for (int c : kSummed) {
            const QString t = r.value(c).trimmed();
            if (t.isEmpty()) continue;
            bool ok = false;
            const double v = fnNumberValue(t, &ok);
            if (!ok) {
                if (problems) *problems << QStringLiteral("%1: %2").arg(c).arg(t);
                continue;
            }
            sub[c] += v;
            total[c] += v;
        }
        rows.push_back(std::move(row));
    }
    sumRow(DailyGridRow::Subtotal, sub);
    sumRow(DailyGridRow::Total, total);
    return rows;
}

} // namespace fabric
