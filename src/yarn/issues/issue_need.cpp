/*
 * Works out how much yarn a combination needs, how much was issued and what remains, largely as
 * SQL text for callers to run. registerIssueFunctions supplies functions that the combination and
 * yarn queries call by name, so it must run before those queries go through the registry. The
 * registered functions take their arguments by position and query the connection they are called
 * on. The need formula is written out in the macros, the PostgreSQL text and the yarn query, which
 * must change together.
 */
#include "yarn/issues/issue_need.h"

#include <QDate>

#include "data/order_date.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "yarn/issues/issue_save.h"

namespace yarn {

namespace {

// Reads argument `i` as trimmed text; a position beyond the list gives empty text, which whole
// then turns into 0.
QString arg(const std::vector<db::Value>& a, std::size_t i)
{
    return i < a.size() ? QString::fromStdString(db::valueToText(a[i])).trimmed() : QString();
}
// Goes through double so that text such as "3.0" is accepted, and cuts toward zero: "2.7" gives 2.
// Blank text or text that is no number gives 0.
db::Value whole(const QString& s) { return db::Value(std::int64_t(s.toDouble())); }

// The kilograms a combination needs: its allocation changes knitted in the mill up to the date,
// of rounds the combination is not cancelled in, times each yarn's share and one plus its loss.
// The two `?` of kNeedWhen are the date.
#define KNT_NEED_KG "A.DIFF_YARN * ISNULL(B.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(D.LOSS_MAKE, 0) * 0.01 + 1)"
// The LEFT JOINs keep a change that has no pattern or yarn row, which then counts with share 100
// and loss 0. The INNER JOIN drops changes of rounds absent from MK_WS_STYLE. A change of 200 with
// share 60 and loss 5 gives 200 * 0.6 * 1.05 = 126 kilograms.
#define KNT_NEED_FROM                                                                                                         \
    "FROM MK_WS_CHANGE_SUB A "                                                                                                \
    "LEFT JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL AND B.NAME_NO = A.NAME_NO " \
    "LEFT JOIN MK_YARN D ON D.COM_CODE = B.COM_CODE AND D.PO_NO = B.PO_NO AND D.WS_SERL = B.WS_SERL AND D.YARN_CODE = B.YARN_CODE " \
    "INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP "
#define KNT_NEED_DATE "ISNULL(A.SUBCON_COM, '0001') = '0001' AND A.CHANGE_DATE <= ? "
// A round whose status is NULL is read as empty text and so counts as open.
#define KNT_NEED_OPEN "ISNULL(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ?), '') <> 'C'"
#define KNT_NEED_WHEN KNT_NEED_DATE "AND " KNT_NEED_OPEN

// Binds PO_NO, customer, worksheet, combination, then the date twice. With no matching change SUM
// is NULL, hence the outer ISNULL giving 0.
const char* const kNeedSql = "SELECT ISNULL(SUM(" KNT_NEED_KG "), 0) " KNT_NEED_FROM
                             "WHERE A.PO_NO = ? AND A.COM_CODE = ? AND A.WS_SERL = ? AND A.NAME_NO = ? AND " KNT_NEED_WHEN;

// The same sum as a PostgreSQL function, registered beside the lambda that runs kNeedSql. The
// trunc calls answer to whole and the btrim calls to arg, which keeps the two paths in step.
const char* const kPgNeed = R"(CREATE OR REPLACE FUNCTION fnmneed_qty_tot_all_combo(p_po text, p_com text, p_ws text,
  p_kind text, p_name double precision, p_date text, p_x text, p_y text) RETURNS double precision LANGUAGE plpgsql STABLE  SET plan_cache_mode = auto AS $$
DECLARE
  v double precision;
BEGIN
  SELECT coalesce(sum(a.diff_yarn * coalesce(b.yarn_code_rate, 100) * 0.01 * (coalesce(d.loss_make, 0) * 0.01 + 1)), 0) INTO v
    FROM mk_ws_change_sub a
    LEFT JOIN mk_ws_pattern_sub b ON b.com_code = a.com_code AND b.po_no = a.po_no AND b.ws_serl = a.ws_serl AND b.name_no = a.name_no
    LEFT JOIN mk_yarn d ON d.com_code = b.com_code AND d.po_no = b.po_no AND d.ws_serl = b.ws_serl AND d.yarn_code = b.yarn_code
    INNER JOIN mk_ws_style r ON r.po_no = a.po_no AND r.com_code = a.com_code AND r.ws_serl = a.ws_serl AND r.step = a.step
   WHERE a.po_no = btrim(p_po) AND a.com_code = btrim(p_com) AND a.ws_serl = trunc(CAST(btrim(p_ws) AS double precision))
     AND a.name_no = trunc(p_name) AND coalesce(a.subcon_com, '0001') = '0001' AND a.change_date <= btrim(p_date)
     AND coalesce(fn_status_chk1(a.com_code, a.po_no, a.ws_serl, a.name_no, a.step, btrim(p_date)), '') <> 'C';
  RETURN v;
END $$)";

// The kilograms issued to a combination between two dates, both included.
const char* const kIssuedSql =
    "SELECT ISNULL(SUM(B.WEIGHT), 0) FROM MK_INPUT_PAPER A "
    "INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
    "WHERE A.PO_NO = ? AND A.COM_CODE = ? AND A.WS_SERL = ? AND A.NAME_NO = ? AND A.OUT_DATE >= ? AND A.OUT_DATE <= ?";

// Counterpart of kIssuedSql. The worksheet is compared with MK_INPUT_PAPER as trimmed text, where
// the need function above turns it into a number.
const char* const kPgIssued = R"(CREATE OR REPLACE FUNCTION fntubanip_tot_chk_combo(p_po text, p_com text, p_ws text,
  p_name double precision, p_from text, p_to text, p_a text, p_b text, p_c text) RETURNS double precision
  LANGUAGE plpgsql STABLE  SET plan_cache_mode = auto AS $$
DECLARE
  v double precision;
BEGIN
  SELECT coalesce(sum(b.weight), 0) INTO v
    FROM mk_input_paper a
    INNER JOIN mk_yi_content b ON b.paper_no = a.paper_no AND b.out_date = a.out_date
   WHERE a.po_no = btrim(p_po) AND a.com_code = btrim(p_com) AND a.ws_serl = btrim(p_ws) AND a.name_no = trunc(p_name)
     AND a.out_date >= btrim(p_from) AND a.out_date <= btrim(p_to);
  RETURN v;
END $$)";

// Runs a one-value query in its own session on the given connection, which must be owned by a
// shared_ptr for shared_from_this to work. A failure is thrown, so it cannot pass for a quantity
// of 0. The first field is read without an end check because both statements are plain aggregates
// and yield exactly one row.
db::Value scalar(db::Connection& c, const char* sql, const std::vector<db::Value>& params)
{
    db::DbSession s(c.shared_from_this());
    if (!s.OpenResult(QString::fromUtf8(sql), params)) throw db::ProcedureError(s.ErrorText().toStdString());
    return s.Fields(0);
}

// Arguments are customer, PO_NO, worksheet, combination, step and date. Each round of the
// worksheet gives a row with its status, and the combination is echoed as NAME_NO so that callers
// can join on it.
db::ResultSet statusRows(db::Connection& c, const std::vector<db::Value>& a)
{
    std::vector<db::Value> params{whole(arg(a, 3)), db::textValue(arg(a, 5)), db::textValue(arg(a, 0)), db::textValue(arg(a, 1)), whole(arg(a, 2))};
    QString sql = QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, ? AS NAME_NO, STEP, "
                                 "ISNULL(DBO.FN_STATUS_CHK1(COM_CODE, PO_NO, WS_SERL, ?, STEP, ?), '') AS STATUS "
                                 "FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?");
    // The combination is used twice, as NAME_NO and inside FN_STATUS_CHK1, so it goes in again
    // ahead of the date. The final order is combination, combination, date, customer, PO_NO,
    // worksheet, matching the six placeholders.
    params.insert(params.begin() + 1, whole(arg(a, 3)));
    // Step 0 or blank means all rounds. The extra condition and its value both go last, so the
    // earlier placeholders keep their places.
    if (arg(a, 4).toDouble() != 0) {
        sql += QStringLiteral(" AND STEP = ?");
        params.push_back(whole(arg(a, 4)));
    }
    std::vector<db::ResultSet> rs = c.run((sql + QStringLiteral(" ORDER BY STEP")).toStdString(), params);
    return std::move(rs.front());
}

// An exact match after trimming, whereas the stock list takes any style number containing the
// word.
bool sample(const IssueOrder& o) { return o.styleNo.trimmed() == QStringLiteral("샘플"); }

} // namespace

// `narrow` must be empty or begin with AND, as it follows the date condition directly.
// Placeholders bind in text order: the date, those of `narrow`, of `open`, of `shown`, then the
// date again for the status function.
QString fnIssueNeedByYarnSql(const QString& narrow, const QString& open, const QString& shown)
{
    // the status function read only for the rounds `open` does not already know (a server calls
    // it row by row), and with `shown` only for the rows the caller keeps
    const QString drop = shown.isEmpty() ? QString() : QStringLiteral(" WHEN NOT (") + shown + QStringLiteral(") THEN 0");
    const QString known = open.isEmpty() ? QString() : QStringLiteral(" WHEN ") + open + QStringLiteral(" THEN 1");
    // CASE tests its branches in order, so the costly call comes last. With both texts given it
    // reads CASE WHEN open THEN 1 WHEN NOT (shown) THEN 0, then the status test. A row that `open`
    // accepts is therefore counted even if `shown` would drop it.
    const QString when = drop.isEmpty() && known.isEmpty()
        ? QStringLiteral(KNT_NEED_OPEN)
        : QStringLiteral("CASE") + known + drop + QStringLiteral(" WHEN " KNT_NEED_OPEN " THEN 1 ELSE 0 END = 1");
    // the narrowing before the status test, which is paid for row by row
    return QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE, SUM(" KNT_NEED_KG ") AS NEED_KG "
                          KNT_NEED_FROM "WHERE " KNT_NEED_DATE)
        + narrow + QStringLiteral(" AND ") + when + QStringLiteral(" GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE");
}

namespace {

// The issue lines under the combinations' headers up to the day, summed per `keys`.
QString issuedSql(const QString& keys, const QString& narrow)
{
    // The day is bound twice before anything in `narrow`: first for the CASE that picks the day's
    // own issues, then for the upper bound. `narrow` must begin with AND when not empty.
    return QStringLiteral("SELECT ") + keys
        + QStringLiteral(", ISNULL(SUM(B.WEIGHT), 0) AS ISSUE_KG, "
                         "ISNULL(SUM(CASE WHEN A.OUT_DATE = ? THEN B.WEIGHT ELSE 0 END), 0) AS DAY_ISSUE_KG FROM MK_INPUT_PAPER A "
                         "INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE WHERE A.OUT_DATE <= ?")
        + narrow + QStringLiteral(" GROUP BY ") + keys;
}

} // namespace

// A combination without an issue up to the day gives no row at all, so absence stands for 0.
QString fnIssuedByComboSql(const QString& narrow)
{
    return issuedSql(QStringLiteral("A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO"), narrow);
}

QString fnIssuedByYarnSql(const QString& narrow)
{
    return issuedSql(QStringLiteral("A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE"), narrow);
}

// The argument counts 8 and 9 must agree with the calls written in fnIssueComboSql and with the
// parameter lists of the PostgreSQL texts.
void registerIssueFunctions(db::Registry& registry)
{
    registry.addScalar(
        "FNMNEED_QTY_TOT_ALL_COMBO", 8,
        [](db::Connection& c, const std::vector<db::Value>& a) {
            // The combination stands at position 4 and the date at 5; the date is bound for both
            // the change date and the status test.
            const QString date = arg(a, 5);
            return scalar(c, kNeedSql, {db::textValue(arg(a, 0)), db::textValue(arg(a, 1)), whole(arg(a, 2)), whole(arg(a, 4)), db::textValue(date), db::textValue(date)});
        },
        kPgNeed);
    registry.addScalar(
        "FNTUBANIP_TOT_CHK_COMBO", 9,
        [](db::Connection& c, const std::vector<db::Value>& a) {
            return scalar(c, kIssuedSql, {db::textValue(arg(a, 0)), db::textValue(arg(a, 1)), db::textValue(arg(a, 2)), whole(arg(a, 3)), db::textValue(arg(a, 4)),
                                          db::textValue(arg(a, 5))});
        },
        kPgIssued);
    registry.addTable("FN_STATUS_CHK", statusRows);
}

bool fnIssueTableExists(db::DbSession& db, const QString& table)
{
    // A check that cannot run takes the table as there: the statement then reads it and its own
    // failure is told, where taking it as absent left the production out of the grid unseen.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?"), {db::textValue(table)}))
        return true;
    // A table is found when it has at least one column. The value is taken before MClose gives up
    // the result.
    const bool found = !db.EOF() && db.GData(0).toLongLong() > 0;
    db.MClose();
    return found;
}

// Gives seven columns: title, combination name, need, issued before the day, on the day and in
// all, and issued less need. Empty text comes back when worksheet or combination is no whole
// number, so callers must test for it before running the statement.
QString fnIssueComboSql(const IssueOrder& o, const QString& issueDate)
{
    long long ws = 0, name = 0;
    if (!fnIssueWholeNumber(o.wsSerl, &ws) || !fnIssueWholeNumber(o.nameNo, &name)) return {};
    const QString date = issueDate.trimmed();
    // All five values go into one arg call, which replaces them in a single pass; chained calls
    // would search values already inserted for further place markers.
    const QString keys = QStringLiteral(" AND A.MACH_CODE = %1 AND A.PO_NO = %2 AND A.COM_CODE = %3 AND A.WS_SERL = %4 AND A.NAME_NO = %5 ")
                             .arg(fnSqlStr(o.machCode.trimmed()), fnSqlStr(o.poNo.trimmed()), fnSqlStr(o.comCode.trimmed()),
                                  QString::number(ws), QString::number(name));
    const QString when = QStringLiteral(" WHERE ") + data::fnOrderDateIn(QStringLiteral("A.ORDER_DATE"), date)
        + QStringLiteral(" AND A.COM_CODE <> '0001'");
    // Samples get constant zeros for the five quantities so that the columns line up with the
    // ordinary query.
    if (sample(o))
        return QStringLiteral("SELECT B.SNAME + '[' + D.STYLE_NO + ']' + E.WS_NAME, C.GUBUN_NAME, 0, 0, 0, 0, 0 FROM MK_DAY_ORDER A "
                              "LEFT JOIN TSL15 B ON A.COM_CODE = B.CODE "
                              "LEFT JOIN SMP_PATTERN C ON A.SMP_NO = C.SMP_NO AND A.WS_SERL = C.SERL AND A.BODY_GUBUN = C.BODY_GUBUN "
                              "AND A.NAME_NO = C.NAME_NO "
                              "LEFT JOIN SMP_MAIN D ON A.SMP_NO = D.SMP_NO "
                              "LEFT JOIN SMP_REQ E ON A.SMP_NO = E.SMP_NO AND A.WS_SERL = E.SERL AND A.BODY_GUBUN = E.BODY_GUBUN")
            + when + keys + QStringLiteral("GROUP BY B.SNAME, A.PO_NO, D.STYLE_NO, A.WS_SERL, E.WS_NAME, C.GUBUN_NAME");

    const QString combo = QStringLiteral("%1, %2, %3, ").arg(fnSqlStr(o.poNo.trimmed()), fnSqlStr(o.comCode.trimmed()), fnSqlStr(QString::number(ws)));
    // The fourth value selects nothing; the two calls differ in it only.
    auto need = [&](const QString& kind) {
        return QStringLiteral("DBO.FNMNEED_QTY_TOT_ALL_COMBO(") + combo + kind + QStringLiteral(", ") + QString::number(name)
            + QStringLiteral(", ") + fnSqlStr(date) + QStringLiteral(", '1', '')");
    };
    // The day before is worked out on the calendar: 2024/03/01 gives 2024/02/29. A date not in
    // yyyy/MM/dd form is used as it stands.
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    const QString dayBefore = day.isValid() ? day.addDays(-1).toString(QStringLiteral("yyyy/MM/dd")) : date;
    // Both ends are included, so for a valid date the period up to the day before and the day
    // itself meet without overlap and add up to ALL_INPUT.
    auto issued = [&](const QString& from, const QString& to) {
        return QStringLiteral("DBO.FNTUBANIP_TOT_CHK_COMBO(") + combo + QString::number(name) + QStringLiteral(", ") + fnSqlStr(from)
            + QStringLiteral(", ") + fnSqlStr(to) + QStringLiteral(", '1', '', '')");
    };
    // MI_TUIP is issued less need, so a shortfall is negative: 100 issued against a need of 126
    // gives -26.
    return QStringLiteral("SELECT B.SNAME + '[' + D.STYLE_NO + ']' + E.WS_NAME, C.GUBUN_NAME, ") + need(QStringLiteral("'0'"))
        + QStringLiteral(" AS MNEED, ") + issued(QStringLiteral("2006/01/01"), dayBefore) + QStringLiteral(" AS JUN_INPUT, ")
        + issued(date, date) + QStringLiteral(" AS TODAY_INPUT, ") + issued(QStringLiteral("2006/01/01"), date)
        + QStringLiteral(" AS ALL_INPUT, ") + issued(QStringLiteral("2006/01/01"), date) + QStringLiteral(" - ")
        + need(QStringLiteral("''")) + QStringLiteral(" AS MI_TUIP FROM MK_DAY_ORDER A "
                                                       "LEFT JOIN TSL15 B ON A.COM_CODE = B.CODE "
                                                       "LEFT JOIN MK_WS_PATTERN C ON C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE "
                                                       "AND C.WS_SERL = A.WS_SERL AND C.NAME_NO = A.NAME_NO "
                                                       "LEFT JOIN MK_JSTYLE D ON D.PO_NO = A.PO_NO AND D.COM_CODE = A.COM_CODE "
                                                       "LEFT JOIN MK_WORKSHEET E ON E.PO_NO = A.PO_NO AND E.COM_CODE = A.COM_CODE "
                                                       "AND E.WS_SERL = A.WS_SERL")
        + when + keys + QStringLiteral("GROUP BY B.SNAME, D.STYLE_NO, A.PO_NO, E.WS_NAME, A.WS_SERL, C.GUBUN_NAME, A.NAME_NO");
}

// Gives one statement of eight columns that joins separate sums per yarn to the combination's
// pattern. The session serves only to learn whether MK_DAYMAKE exists; running the statement is
// left to the caller. Empty text means that worksheet or combination is no whole number, a test
// samples do not go through.
QString fnIssueYarnSql(db::DbSession& db, const IssueOrder& o, const QString& issueDate)
{
    if (sample(o))
        return QStringLiteral("SELECT A1.YARN_NAME, A.YARN_CODE_RATE, 0, 0, 0, 0, 0, 0 FROM SMP_PATTERN_SUB A "
                              "LEFT JOIN MK_YARN_CODE A1 ON A1.YARN_CODE = A.YARN_CODE WHERE A.SMP_NO = ")
            + fnSqlStr(o.smpNo) + QStringLiteral(" ORDER BY A1.YARN_NAME");
    long long ws = 0, name = 0;
    if (!fnIssueWholeNumber(o.wsSerl, &ws) || !fnIssueWholeNumber(o.nameNo, &name)) return {};
    const QString d = fnSqlStr(issueDate.trimmed());
    const QString po = fnSqlStr(o.poNo.trimmed()), com = fnSqlStr(o.comCode.trimmed());
    // Every derived table is narrowed to the one combination before it aggregates, so each
    // holds a row per yarn and joins on the yarn alone.
    auto combo = [&](const QString& t, bool wsAsText = false) {
        // `t` is the alias that carries the combination in the particular query. `wsAsText` quotes
        // the worksheet for MK_INPUT_PAPER, while the other tables get it as a number.
        return QStringLiteral(" AND %1.PO_NO = %2 AND %1.COM_CODE = %3 AND %1.WS_SERL = %4 AND %1.NAME_NO = %5")
            .arg(t, po, com, wsAsText ? fnSqlStr(QString::number(ws)) : QString::number(ws), QString::number(name));
    };
    // Refers to alias A, so it fits only queries where A has PO_NO, as the issue and return
    // headers do.
    const QString notSample = QStringLiteral(" AND A.PO_NO NOT IN (SELECT S.PO_NO FROM MK_JSTYLE S WHERE S.STYLE_NO LIKE '샘플%')");
    // Step 0 asks the table function for all rounds, so the status is joined per round instead of
    // being asked for each change row.
    const QString need =
        QStringLiteral("SELECT B.YARN_CODE, SUM(A.DIFF_YARN * ISNULL(B.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(D.LOSS_MAKE, 0) * 0.01 + 1)) "
                       "AS T_NEED FROM MK_WS_CHANGE_SUB A "
                       "LEFT JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL "
                       "AND B.NAME_NO = A.NAME_NO "
                       "LEFT JOIN MK_YARN D ON D.COM_CODE = B.COM_CODE AND D.PO_NO = B.PO_NO AND D.WS_SERL = B.WS_SERL "
                       "AND D.YARN_CODE = B.YARN_CODE "
                       "INNER JOIN FN_STATUS_CHK(%1, %2, %3, %4, 0, %5) E ON E.COM_CODE = A.COM_CODE AND E.PO_NO = A.PO_NO "
                       "AND E.WS_SERL = A.WS_SERL AND E.NAME_NO = A.NAME_NO AND E.STEP = A.STEP "
                       "WHERE ISNULL(A.SUBCON_COM, '0001') = '0001' AND A.CHANGE_DATE <= %5 AND E.STATUS <> 'C'")
            .arg(com, po, QString::number(ws), QString::number(name), d)
        + combo(QStringLiteral("A")) + QStringLiteral(" GROUP BY B.YARN_CODE");
    // When MK_DAYMAKE is absent, a query with the same three columns and no rows takes its place,
    // so the outer statement still resolves and shows 0. Otherwise output is split by yarn share
    // and raised by loss: 100 with share 60 and loss 5 counts as 63.
    const QString production =
        fnIssueTableExists(db, QStringLiteral("MK_DAYMAKE"))
        ? QStringLiteral("SELECT C.YARN_CODE, SUM(ISNULL(A.WEIGHT, 0) * ISNULL(C.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(D.LOSS_MAKE, 0) * 0.01 + 1)) "
                         "AS WEIGHT, SUM(ISNULL(A.REAL_KG, 0) * ISNULL(C.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(D.LOSS_MAKE, 0) * 0.01 + 1)) "
                         "AS REAL_KG FROM MK_DAYMAKE A "
                         "INNER JOIN MK_DAY_ORDER B ON ")
            + data::fnOrderDateJoin(QStringLiteral("B.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
            + QStringLiteral(" AND B.MACH_CODE = A.MACH_CODE "
                         "AND B.ORD_SERL = A.ORD_SERL AND B.DAY_GUBUN = A.DAY_GUBUN "
                         "LEFT JOIN MK_WS_PATTERN_SUB C ON C.PO_NO = B.PO_NO AND C.COM_CODE = B.COM_CODE AND C.WS_SERL = B.WS_SERL "
                         "AND C.NAME_NO = B.NAME_NO "
                         "LEFT JOIN MK_YARN D ON D.PO_NO = B.PO_NO AND D.COM_CODE = B.COM_CODE AND D.WS_SERL = B.WS_SERL "
                         "AND D.YARN_CODE = C.YARN_CODE WHERE A.JOB_DATE <= ")
            + d + combo(QStringLiteral("B")) + QStringLiteral(" GROUP BY C.YARN_CODE")
        : QStringLiteral("SELECT '' AS YARN_CODE, 0 AS WEIGHT, 0 AS REAL_KG WHERE 1 = 0");
    // Collects day and running total in one pass. With 100 issued the day before and 50 on the
    // day, D_WEIGHT is 50 and T_WEIGHT 150.
    const QString issues = QStringLiteral("SELECT B.YARN_CODE, SUM(CASE WHEN A.OUT_DATE = %1 THEN B.WEIGHT ELSE 0 END) AS D_WEIGHT, "
                                          "SUM(B.WEIGHT) AS T_WEIGHT FROM MK_INPUT_PAPER A "
                                          "INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
                                          "WHERE A.OUT_DATE <= %1")
                               .arg(d)
        + notSample + combo(QStringLiteral("A"), true) + QStringLiteral(" GROUP BY B.YARN_CODE");
    const QString returns = QStringLiteral("SELECT B.YARN_CODE, SUM(CASE WHEN A.IPGO_DATE = %1 THEN B.YARN_KG ELSE 0 END) AS D_YARN_KG, "
                                           "SUM(B.YARN_KG) AS T_YARN_KG FROM MK_JANSA A "
                                           "INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
                                           "WHERE A.IPGO_DATE <= %1")
                                .arg(d)
        + notSample + combo(QStringLiteral("A")) + QStringLiteral(" GROUP BY B.YARN_CODE");
    // The sign is turned here, so a recorded 5 enters as -5 and the outer query can simply add it.
    const QString checks = QStringLiteral("SELECT A.YARN_CODE, SUM(ISNULL(A.YARN_KG, 0) * -1) AS FAC_CHK FROM MK_FAC_CHK A "
                                          "WHERE A.CHK_DATE <= ")
        + d + combo(QStringLiteral("A")) + QStringLiteral(" GROUP BY A.YARN_CODE");
    // Averaging MK_YARN_SHORT per receipt key first leaves one row per key, so the join does not
    // count a box twice. A box adds the average, or takes it off when BOX_KG is negative: three
    // boxes out and one negative at 0.2 give (3 - 1) * 0.2 = 0.4. Differing averages of one yarn
    // make several inner rows, which the outer SUM brings together.
    const QString shortages =
        QStringLiteral("SELECT X.YARN_CODE, SUM(X.SHORT) AS SHORT FROM (SELECT A.YARN_CODE, "
                       "SUM(CASE WHEN A.BOX_KG < 0 THEN -1 ELSE 1 END) * ISNULL(D.SHORT, 0) AS SHORT FROM MK_CHULGO_LOG A "
                       "INNER JOIN MK_INPUT_PAPER B ON A.PAPER_NO = B.PAPER_NO AND A.CHULGO_DATE = B.OUT_DATE "
                       "INNER JOIN (SELECT IPHA_NO, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPHA_DATE, AVG(SHORTAGE_KG) AS SHORT "
                       "FROM MK_YARN_SHORT WHERE PO_NO = %1 AND COM_CODE = %2 "
                       "GROUP BY IPHA_NO, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPHA_DATE) D ON A.IPHA_NO = D.IPHA_NO "
                       "AND A.PO_NO = D.PO_NO AND A.COM_CODE = D.COM_CODE AND A.YARN_CODE = D.YARN_CODE AND A.LOT_NO = D.LOT_NO "
                       "AND A.IPGO_DATE = D.IPHA_DATE "
                       "WHERE A.OUT_GUBUN = '0' AND A.CHULGO_DATE <= %3 AND D.SHORT <> 0")
            .arg(po, com, d)
        + combo(QStringLiteral("B"), true) + QStringLiteral(" GROUP BY A.YARN_CODE, D.SHORT) X GROUP BY X.YARN_CODE");
    // JAEGO is issues less returns and REAL_KG, plus checks and shortages: 150 - 10 - 120 - 5 +
    // 0.4 = 15.4. MITUIP sets the same net issue against the need, so 140 against 126 gives 14.
    // Each joined sum needs its ISNULL because a yarn without, say, returns has no row there, and
    // one NULL would blank the whole result.
    return QStringLiteral("SELECT A1.YARN_NAME, A.YARN_CODE_RATE, CONVERT(DECIMAL(10, 2), ISNULL(C.T_NEED, 0)) AS TOT_NEED, "
                          "ISNULL(F.T_WEIGHT, 0) - ISNULL(G.T_YARN_KG, 0) AS TOT_TUIP, ISNULL(E.WEIGHT, 0) AS TOT_MAKE, "
                          "(ISNULL(F.T_WEIGHT, 0) - ISNULL(G.T_YARN_KG, 0)) - ISNULL(E.REAL_KG, 0) + ISNULL(H.FAC_CHK, 0) "
                          "+ ISNULL(I.SHORT, 0) AS JAEGO, ISNULL(F.D_WEIGHT, 0) - ISNULL(G.D_YARN_KG, 0) AS DAY_TUIP, "
                          "(ISNULL(F.T_WEIGHT, 0) - ISNULL(G.T_YARN_KG, 0)) - ISNULL(C.T_NEED, 0) AS MITUIP "
                          "FROM MK_WS_PATTERN_SUB A LEFT JOIN MK_YARN_CODE A1 ON A1.YARN_CODE = A.YARN_CODE "
                          "LEFT JOIN MK_SYARN B ON B.PO_NO = A.PO_NO AND B.COM_CODE = A.COM_CODE AND B.YARN_CODE = A.YARN_CODE "
                          "LEFT JOIN (")
        + need + QStringLiteral(") C ON C.YARN_CODE = B.YARN_CODE LEFT JOIN (") + production
        + QStringLiteral(") E ON E.YARN_CODE = A.YARN_CODE LEFT JOIN (") + issues + QStringLiteral(") F ON F.YARN_CODE = A.YARN_CODE LEFT JOIN (")
        + returns + QStringLiteral(") G ON G.YARN_CODE = A.YARN_CODE LEFT JOIN (") + checks
        + QStringLiteral(") H ON H.YARN_CODE = A.YARN_CODE LEFT JOIN (") + shortages
        + QStringLiteral(") I ON I.YARN_CODE = A.YARN_CODE WHERE A.COM_CODE <> '0001'") + combo(QStringLiteral("A"))
        + QStringLiteral(" ORDER BY A1.YARN_NAME");
}

} // namespace yarn
