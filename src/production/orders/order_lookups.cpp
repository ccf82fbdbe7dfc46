/*
 * Builds and runs the SQL behind the lot, worker, style and sample look-ups. Several functions
 * return only a piece of a statement with the values quoted into its text, which the caller
 * completes; the counting and worker functions run a query on the session they are given and bind
 * what was typed as parameters. The lot functions share one LotScope, whose sample flag chooses
 * the path through the tables. Both worker queries take their condition from fnWorkerCondition, so
 * a worker found by name also passes the check by code.
 */
#include "production/orders/order_lookups.h"

#include "data/lookups/find_lot.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "platform/settings.h"

namespace production {

namespace {

// A number column's value: the number, or -1 (no row has it) when the text is none.
db::Value whole(const QString& s)
{
    bool ok = false;
    const long long v = s.trimmed().toLongLong(&ok);
    return db::Value(static_cast<std::int64_t>(ok ? v : -1));
}

} // namespace

int fnLotStockCount(db::DbSession& db, const LotScope& scope, const QString& lot, QString* error)
{
    QString sql;
    std::vector<db::Value> params;
    // A sample is found by its file number in the receipt headers, a worksheet fabric by serial
    // and name number in the pattern lines. Each branch sets statement and parameters together
    // because the values are bound by position: four here, five below.
    if (scope.sample) {
        sql = QStringLiteral("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN C "
                             "INNER JOIN MK_YARN_IPHA D ON C.IPHA_DATE = D.IPHA_DATE AND C.IPHA_NO = D.IPHA_NO "
                             "INNER JOIN MK_BLOCKSTATUS A ON C.COM_CODE = A.COM_CODE AND C.PO_NO = A.PO_NO "
                             "AND D.YARN_CODE = A.YARN_CODE "
                             "WHERE C.COM_CODE = ? AND C.PO_NO = ? AND C.TRUCK_NO = ? AND A.LOT_NO = ?");
        params = {db::trimmedUtf8(scope.comCode), db::trimmedUtf8(scope.poNo), db::trimmedUtf8(scope.sampleFileNo), db::trimmedUtf8(lot)};
    } else {
        sql = QStringLiteral("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB C "
                             "INNER JOIN MK_BLOCKSTATUS A ON C.COM_CODE = A.COM_CODE AND C.PO_NO = A.PO_NO "
                             "AND C.YARN_CODE = A.YARN_CODE "
                             "WHERE C.COM_CODE = ? AND C.PO_NO = ? AND C.WS_SERL = ? AND C.NAME_NO = ? AND A.LOT_NO = ?");
        params = {db::trimmedUtf8(scope.comCode), db::trimmedUtf8(scope.poNo), whole(scope.wsSerl), whole(scope.nameNo), db::trimmedUtf8(lot)};
    }
    if (!db.OpenResult(sql, params)) {
        if (error) *error = db.ErrorText();
        return -1;
    }
    // Zero is a real answer, no such box, while -1 stands for a failed statement, so a caller has
    // to test for a negative result before using the count.
    const int count = db.EOF() ? 0 : db.GData(0).toInt();
    db.MClose();
    return count;
}

QString fnLotFinderFrom(const LotScope& scope)
{
    // The boxes are summed before the join: three boxes of 20 kg in one lot and brand arrive as
    // one row with STOCK_KG 60 and BOX_CNT 3. ISNULL on both brands lets a lot without a brand
    // match its receipt, as NULL = NULL is not true in SQL.
    const QString stock =
        QStringLiteral(" LEFT JOIN MK_YARN_CODE B ON D.YARN_CODE = B.YARN_CODE"
                       " LEFT JOIN (SELECT COM_CODE, PO_NO, YARN_CODE, LOT_NO, BRAND, SUM(YARN_KG) AS STOCK_KG,"
                       " COUNT(*) AS BOX_CNT FROM MK_BLOCKSTATUS GROUP BY COM_CODE, PO_NO, YARN_CODE, LOT_NO, BRAND) A"
                       " ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO AND A.YARN_CODE = D.YARN_CODE"
                       " AND A.LOT_NO = D.LOT_NO AND ISNULL(A.BRAND, '') = ISNULL(D.BRAND, '')");
    // The bracket stays open on purpose: the sample branch adds its TRUCK_NO condition before
    // closing it, the worksheet branch closes it at once. DISTINCT makes one row of a yarn, lot
    // and brand received twice.
    const QString received =
        QStringLiteral("(SELECT DISTINCT I.YARN_CODE, I.LOT_NO, I.BRAND FROM MK_YARN_IPHA I INNER JOIN MK_YARN_IPHA_MAIN M"
                       " ON I.IPHA_DATE = M.IPHA_DATE AND I.IPHA_NO = M.IPHA_NO WHERE M.COM_CODE = ")
        + fnSqlStr(scope.comCode.trimmed()) + QStringLiteral(" AND M.PO_NO = ") + fnSqlStr(scope.poNo.trimmed());
    const QString groups = QStringLiteral(" GROUP BY B.YARN_GROUP_NAME, B.YARN_NAME, A.LOT_NO, A.BRAND");
    // C is narrowed to the one file and D already holds only that file's yarn, so the two are
    // joined with ON 1 = 1.
    if (scope.sample) {
        // The file once, however many deliveries brought its yarn: each delivery's header would
        // count the lot's boxes again.
        return QStringLiteral("(SELECT DISTINCT COM_CODE, PO_NO, TRUCK_NO FROM MK_YARN_IPHA_MAIN) C INNER JOIN ") + received + QStringLiteral(" AND M.TRUCK_NO = ")
            + fnSqlStr(scope.sampleFileNo.trimmed()) + QStringLiteral(") D ON 1 = 1") + stock
            + QStringLiteral(" WHERE C.COM_CODE = ") + fnSqlStr(scope.comCode.trimmed()) + QStringLiteral(" AND C.PO_NO = ")
            + fnSqlStr(scope.poNo.trimmed()) + QStringLiteral(" AND C.TRUCK_NO = ") + fnSqlStr(scope.sampleFileNo.trimmed())
            + QStringLiteral(" AND A.LOT_NO IS NOT NULL") + groups;
    }
    // These numbers go into the text without quotes, so only the result of a successful parse is
    // written; anything else becomes -1. The LOT_NO test at the end drops yarns that the left
    // joins kept without stock.
    bool ws = false, name = false;
    const int wsSerl = scope.wsSerl.trimmed().toInt(&ws);
    const int nameNo = scope.nameNo.trimmed().toInt(&name);
    return QStringLiteral("MK_WS_PATTERN_SUB C LEFT JOIN ") + received + QStringLiteral(") D ON C.YARN_CODE = D.YARN_CODE")
        + stock + QStringLiteral(" WHERE C.COM_CODE = ") + fnSqlStr(scope.comCode.trimmed()) + QStringLiteral(" AND C.PO_NO = ")
        + fnSqlStr(scope.poNo.trimmed()) + QStringLiteral(" AND C.WS_SERL = ") + QString::number(ws ? wsSerl : -1)
        + QStringLiteral(" AND C.NAME_NO = ") + QString::number(name ? nameNo : -1)
        + QStringLiteral(" AND A.LOT_NO IS NOT NULL") + groups;
}

QString fnPickLot(const LotScope& scope, const QString& date, const QString& stageOneLot,
                  const std::function<std::optional<QString>(const QString&)>& pick)
{
    if (scope.sample) return stageOneLot;
    const QString statement = fnLotSearchSql(scope.comCode.trimmed(), scope.poNo.trimmed(), scope.wsSerl.trimmed(),
                                             scope.nameNo.trimmed(), date.trimmed(), stageOneLot);
    // An empty `pick` tests as false and the standard finder runs. An empty string returned by the
    // picker still counts as a pick; only nullopt falls back to the first lot.
    const std::optional<QString> picked = pick ? pick(statement) : fnFindLot(statement);
    // Closed without a pick: the lot chosen in the first stage stays (never the last lot picked elsewhere).
    return picked ? picked->trimmed() : stageOneLot;
}

// The text starts with a space and a complete condition, so it can follow WHERE directly and be
// extended with AND. "3010-3031" gives BETWEEN '3010' AND '3031'.
QString fnWorkerCondition()
{
    const QStringList teams =
        platform::Settings::text(QStringLiteral("production/workerTeams"), QStringLiteral("3010-3031")).split(QLatin1Char('-'));
    const QString from = teams.value(0).trimmed();
    // A setting without a dash names a single team: "3010" becomes both ends of the range.
    const QString to = teams.size() > 1 ? teams.value(1).trimmed() : from;
    return QStringLiteral(" 1 = 1 AND USE_OX = '0' AND TEAM_CODE BETWEEN ") + fnSqlStr(from) + QStringLiteral(" AND ")
        + fnSqlStr(to);
}

std::optional<std::pair<QString, QString>> fnWorkerByName(db::DbSession& db, const QString& name)
{
    const QString typed = name.trimmed();
    if (typed.isEmpty()) return std::nullopt;
    // The whole name: a beginning shared by several workers ("Nguyen Van") names none of them, and
    // the caller offers the finder instead of taking the first one unseen.
    const QString sql = QStringLiteral("SELECT LTRIM(RTRIM(EMP_CODE)), LTRIM(RTRIM(EMP_KNAME)) FROM TCFUSER WHERE ")
        + fnWorkerCondition() + QStringLiteral(" AND LTRIM(RTRIM(EMP_KNAME)) = ?") + QStringLiteral(" ORDER BY EMP_CODE");
    // A failed statement and an unknown name both give nullopt; the caller tells them apart by the
    // session's error text, as checkLines does.
    if (!db.OpenResult(sql, {db::trimmedUtf8(typed)}) || db.EOF()) return std::nullopt;
    std::pair<QString, QString> found{db.GData(0), db.GData(1)};
    db.MClose();
    return found;
}

bool fnIsOrderWorker(db::DbSession& db, const QString& code)
{
    if (code.trimmed().isEmpty()) return false;
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER WHERE ") + fnWorkerCondition()
                           + QStringLiteral(" AND EMP_CODE = ?"),
                       {db::trimmedUtf8(code)}))
        return false;
    // COUNT(*) returns one row even when nobody matches, so the value is read without testing for
    // the end of the result.
    const bool found = db.GData(0).toInt() > 0;
    db.MClose();
    return found;
}

QString fnOrderStyleCondition(const QString& comCode)
{
    return QStringLiteral("COM_CODE = ") + fnSqlStr(comCode.trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
}

QString fnSampleFinderFrom(const QString& comCode, const QString& fileNo)
{
    // One customer's sample under another customer's style would pair fabrics that belong to no order.
    QString from = QStringLiteral("SMP_MAIN INNER JOIN SMP_REQ A ON SMP_MAIN.SMP_NO = A.SMP_NO"
                                  " LEFT JOIN MK_TEXTILE_GROUP B ON A.TG_CODE = B.TG_CODE"
                                  " WHERE SMP_MAIN.SMP_STATUS IN ('01', '02') AND SMP_MAIN.COM_CODE = ")
        + fnSqlStr(comCode.trimmed());
    // A blank file number adds no condition and leaves all the customer's samples; "12" adds LIKE
    // '%12%', a match anywhere in the number.
    if (!fileNo.trimmed().isEmpty())
        from += QStringLiteral(" AND SMP_MAIN.STYLE_NO LIKE ") + QStringLiteral("'%") + fnSqlLikeText(fileNo.trimmed()) + QStringLiteral("%'");
    return from;
}

} // namespace production
