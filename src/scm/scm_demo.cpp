// The stand-in's demo (knt-admin scm-demo): the mill maps most of the subsidiary customer's styles
// and every style shipped to the subsidiary, the subsidiary gets its orders for them, the
// shipment copies the barcode saves queued are delivered, then every working day of the demo year
// is transferred kind by kind, a few days approved by the subsidiary and run again (refused at the
// documents it approved), and a few mill documents changed afterwards.
#include <vector>

#include "db/db_session.h"
#include "platform/clock.h"
#include "scm/area.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"
#include "yarn/receipts/receipt_modify.h"
#include "yarn/receipts/receipt_save.h"

namespace scm {

namespace {

const char* const kCustomer = "0003";
const char* const kUser = "ADMIN";

bool run(db::DbSession& db, const QStringList& statements, QString* error)
{
    for (const QString& sql : statements)
        if (!db.ExecuteSql(sql)) {
            if (error) *error = db.ErrorText();
            return false;
        }
    return true;
}

// The styles the demo maps: the subsidiary customer's but three (the last three by order key with
// no document yet, no yarn received or returned, nothing knitted or shipped, so the order mapping
// finds the subsidiary's orders of them waiting and no day's transfer is refused for them), and
// every style shipped to the subsidiary.
QStringList demoStyles()
{
    return {
        QStringLiteral("CREATE TABLE #SCM_MAPPED (PO_NO VARCHAR(10), COM_CODE VARCHAR(4))"),
        QStringLiteral("INSERT INTO #SCM_MAPPED (PO_NO, COM_CODE) SELECT Z.PO_NO, Z.COM_CODE FROM MK_JSTYLE Z WHERE Z.COM_CODE = '%1' "
                       "AND Z.PO_NO NOT IN (SELECT TOP 3 U.PO_NO FROM MK_JSTYLE U WHERE U.COM_CODE = '%1' AND NOT EXISTS "
                       "(SELECT 1 FROM MK_CHULHA_LOT L WHERE L.PO_NO = U.PO_NO AND L.COM_CODE = U.COM_CODE) AND NOT EXISTS "
                       "(SELECT 1 FROM MK_YARN_IPHA_MAIN R WHERE R.PO_NO = U.PO_NO AND R.COM_CODE = U.COM_CODE) AND NOT EXISTS "
                       "(SELECT 1 FROM MK_BANSONG B WHERE B.PO_NO = U.PO_NO AND B.COM_CODE = U.COM_CODE) AND NOT EXISTS "
                       "(SELECT 1 FROM MK_DAY_ORDER O WHERE O.PO_NO = U.PO_NO AND O.COM_CODE = U.COM_CODE) ORDER BY U.PO_NO DESC)")
            .arg(QLatin1String(kCustomer)),
        QStringLiteral("INSERT INTO #SCM_MAPPED (PO_NO, COM_CODE) SELECT DISTINCT L.PO_NO, L.COM_CODE FROM MK_CHULHA_LOT L "
                       "WHERE L.CHULHA_COM IN ('0003', '0034') AND L.COM_CODE <> '%1'")
            .arg(QLatin1String(kCustomer)),
    };
}

// The mill's side of the mapping of the styles in #SCM_MAPPED, as the order-mapping screen writes
// it: the style's order number, its yarns' codes and colours, its worksheets' fabric numbers, its
// combinations' colours, the ship-to's code.
QStringList mappings()
{
    const QString mapped = QStringLiteral(
        "EXISTS (SELECT 1 FROM #SCM_MAPPED M WHERE M.PO_NO = %1.PO_NO AND M.COM_CODE = %1.COM_CODE)");
    return {
        QStringLiteral("UPDATE MK_JSTYLE SET PONO = 'HV' + COM_CODE + PO_NO WHERE ") + mapped.arg(QStringLiteral("MK_JSTYLE")),
        // The yarns the style's receipts and returns carry are its yarns.
        QStringLiteral("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, INS_SCODE, INS_DATE) SELECT D.PO_NO, D.COM_CODE, D.YARN_CODE, '%1', GETDATE() "
                       "FROM (SELECT DISTINCT A.PO_NO, A.COM_CODE, B.YARN_CODE FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE "
                       "WHERE EXISTS (SELECT 1 FROM #SCM_MAPPED M WHERE M.PO_NO = A.PO_NO AND M.COM_CODE = A.COM_CODE) AND NOT EXISTS "
                       "(SELECT 1 FROM MK_SYARN C WHERE C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE AND C.YARN_CODE = B.YARN_CODE)) D")
            .arg(QLatin1String(kUser)),
        QStringLiteral("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, INS_SCODE, INS_DATE) SELECT D.PO_NO, D.COM_CODE, D.YARN_CODE, '%1', GETDATE() "
                       "FROM (SELECT DISTINCT A.PO_NO, A.COM_CODE, B.YARN_CODE FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE "
                       "WHERE EXISTS (SELECT 1 FROM #SCM_MAPPED M WHERE M.PO_NO = A.PO_NO AND M.COM_CODE = A.COM_CODE) AND NOT EXISTS "
                       "(SELECT 1 FROM MK_SYARN C WHERE C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE AND C.YARN_CODE = B.YARN_CODE)) D")
            .arg(QLatin1String(kUser)),
        QStringLiteral("UPDATE MK_SYARN SET VINA_CODE = 'Y' + YARN_CODE, VINA_COLOR = 'NATURAL' WHERE ") + mapped.arg(QStringLiteral("MK_SYARN")),
        QStringLiteral("UPDATE MK_WORKSHEET SET FABNO = 'F' + PO_NO + '-' + CONVERT(VARCHAR(4), WS_SERL) WHERE ")
            + mapped.arg(QStringLiteral("MK_WORKSHEET")),
        QStringLiteral("UPDATE MK_WS_PATTERN SET VINA_COLOR = 'K' + CONVERT(VARCHAR(4), NAME_NO) WHERE ") + mapped.arg(QStringLiteral("MK_WS_PATTERN")),
        QStringLiteral("UPDATE TSL15 SET VINA_CODE = 'G' + CODE WHERE CODE IN ('0003', '0034') OR CODE IN (SELECT L.CHULHA_COM FROM MK_CHULHA_LOT L "
                       "WHERE L.CHULHA_COM IS NOT NULL)"),
        QStringLiteral("DROP TABLE #SCM_MAPPED"),
    };
}

} // namespace

bool fnScmMapMarkedStyles(db::DbSession& db, QString* error)
{
    return run(db, mappings(), error) && fnScmStandInOrdersOfMappings(db, error);
}

bool fnScmDemo(db::DbSession& db, void (*say)(const QString&), QString* error)
{
    if (!db.BeginTrans()) return (error && (*error = db.ErrorText(), true), false);
    if (!run(db, demoStyles(), error) || !fnScmMapMarkedStyles(db, error)
        || !fnScmStandInOrdersOfUnmapped(db, QLatin1String(kCustomer), error)) {
        db.RollbackTrans();
        return false;
    }
    if (!db.CommitTrans()) return (error && (*error = db.ErrorText(), true), false);
    say(QStringLiteral("styles mapped, the subsidiary's orders made"));

    data::OutboxDelivery delivered;
    if (!data::fnOutboxDeliverKind(db, QLatin1String(kScmTarget), QStringLiteral("CHULHA"), &delivered, error)) return false;
    say(QStringLiteral("%1 invoice copy(ies) delivered, %2 failed").arg(delivered.delivered).arg(delivered.failed));

    const QDate today = platform::Clock::today();
    QStringList days;
    // Every working day, and the days off on which the customer's documents are dated all the same.
    const std::string from = today.addYears(-1).addDays(1).toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                      to = today.toString(QStringLiteral("yyyy/MM/dd")).toStdString(), com = kCustomer;
    if (!db.OpenResult(QStringLiteral("SELECT D FROM (SELECT JAKUP_DATE AS D FROM TPD16 WHERE HUIL_GU = '0' "
                                      "UNION SELECT IPHA_DATE FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = ? "
                                      "UNION SELECT BANSONG_DATE FROM MK_BANSONG WHERE COM_CODE = ? "
                                      "UNION SELECT JOB_DATE FROM MAKE_VIEW_STYLE WHERE COM_CODE = ? "
                                      "UNION SELECT CHULHA_DATE FROM MK_CHULHA_LOT WHERE COM_CODE = ?) X WHERE D BETWEEN ? AND ? ORDER BY D"),
                       {com, com, com, com, from, to}))
        return (error && (*error = db.ErrorText(), true), false);
    for (; !db.EOF(); db.MoveNext()) days << db.GData(0).trimmed();
    db.MClose();
    int documents = 0, refused = 0;
    QStringList approvedDays;
    for (const QString& day : days)
        for (const ScmKind& kind : fnScmKinds()) {
            TransferResult r;
            const QString why = fnScmTransfer(db, QLatin1String(kind.kind), day, QLatin1String(kCustomer), QLatin1String(kUser), &r);
            if (!why.isEmpty()) {
                ++refused;
                continue;
            }
            documents += r.documents;
            // The subsidiary approves the first two receipt days it got.
            if (r.documents > 0 && QLatin1String(kind.kind) == QLatin1String("IPHA") && approvedDays.size() < 2) {
                const QString jdate = QString(day).replace(QLatin1Char('/'), QLatin1Char('-'));
                if (!fnScmStandInApprove(db, kind, jdate, error)) return false;
                approvedDays << day;
            }
        }
    // Run again, the approved documents stay as the subsidiary approved them.
    for (const QString& day : approvedDays)
        if (!fnScmTransfer(db, QStringLiteral("IPHA"), day, QLatin1String(kCustomer), QLatin1String(kUser)).isEmpty()) ++refused;
    // Up to two receipt lines of one receipt day that went over (the latest but the last, so the
    // last stays as sent; sample styles never go over) given a new box weight through the receipt
    // correction's writer, as the yarn office would: that day shows the change on the yarn tab of
    // the reconciliation and nothing else; a difference for the reconciliation, not a finding of
    // the checks. (The rolls are inspected by then, and an inspected roll keeps its weight.)
    QStringList sentDays;
    if (!db.OpenResult(QStringLiteral("SELECT JOB_DATE FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'IPHA' AND COM_CODE = ? AND RESULT = 'S' "
                                      "AND DOC_CNT > 0 ORDER BY JOB_DATE DESC"),
                       {std::string(kCustomer)}))
        return (error && (*error = db.ErrorText(), true), false);
    for (; !db.EOF(); db.MoveNext()) sentDays << db.GData(0).trimmed();
    db.MClose();
    std::vector<yarn::ReceiptModifyLine> lines;
    if (!yarn::fnReceiptModifyList(db, QString::fromStdString(from), QString::fromStdString(to), QLatin1String(kCustomer), QString(),
                                   QString(), &lines))
        return (error && (*error = db.ErrorText(), true), false);
    // The last day only when no earlier one has a line left to correct.
    if (!sentDays.isEmpty()) sentDays.move(0, sentDays.size() - 1);
    std::vector<yarn::ReceiptModifyRow> reweighed;
    for (const QString& day : sentDays) {
        if (!reweighed.empty()) break;
        // A closed month keeps its receipts; the writer would refuse the day whole.
        if (!yarn::fnMonthsClosedRefusal(db, day, {QLatin1String(kCustomer)}).isEmpty()) continue;
        for (const yarn::ReceiptModifyLine& line : lines)
            if (reweighed.size() < 2 && line.row.ipgoDate.trimmed() == day && !line.styleNo.startsWith(QStringLiteral("샘플"))) {
                yarn::ReceiptModifyRow r = line.row;
                r.newKg = QString::number(r.oldKg.toDouble() + 0.5, 'f', 2);
                reweighed.push_back(r);
            }
    }
    if (!reweighed.empty())
        if (const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(db, reweighed, QLatin1String(kUser)); !out.ok())
            return (error && (*error = out.text, true), false);
    say(QStringLiteral("%1 working day(s) transferred: %2 document(s), %3 run(s) refused for unmapped styles, %4 day(s) approved, "
                       "%5 receipt line(s) weighed again")
            .arg(days.size())
            .arg(documents)
            .arg(refused)
            .arg(approvedDays.size())
            .arg(reweighed.size()));
    return true;
}

} // namespace scm
