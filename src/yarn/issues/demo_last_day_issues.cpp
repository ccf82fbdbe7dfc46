// The demo's last day at the yarn store's issue desk: the mill's own company and its largest
// customer with a sales organisation each draw yarn for the knitting floor, as on any working day.
// Each takes the yarn that came in last for one of its styles in work and still lies in
// the store, up to two boxes of one stock group, to the machine that knitted the style last (else one of
// the style's fabric group), of those given no other style's yarn that day, saved by the issue screen's writer under the day's next paper number,
// taken inside the save's transaction. The production demo then orders and knits that issue as it
// does every issue document.
#include <algorithm>

#include "data/demo_last_day.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "yarn/issues/issue_save.h"
#include "yarn/store_steps.h"
#include "yarn/yarn.h"

namespace {

// The boxes drawn from the chosen stock group: enough for a roll or two.
constexpr int kLastDayIssueBoxes = 2;

// The day's next typed paper number: one past the highest six-digit tail of the day's issues.
yarn::Outcome nextIssuePaper(db::DbSession& db, yarn::IssueInput& in)
{
    if (!db.OpenResult(QStringLiteral("SELECT PAPER_NO FROM MK_INPUT_PAPER WHERE OUT_DATE = ?"), {yarn::steps::txt(in.date)}))
        return {false, QStringLiteral("저장실패"), db.ErrorText()};
    long long highest = 0;
    for (; !db.EOF(); db.MoveNext()) {
        const QString paper = db.GData(0).trimmed();
        bool whole = false;
        const long long tail = paper.right(6).toLongLong(&whole);
        if (paper.size() == 10 && whole) highest = std::max(highest, tail);
    }
    db.MClose();
    in.paperTyped = QString::number(highest + 1);
    in.paperNo = yarn::fnIssuePaperNo(in.date, in.paperTyped);
    return {true, {}, {}};
}

} // namespace

bool fnDemoLastDayIssues(db::DbSession& db, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString& com : data::fnLastDayDemoCustomers()) {
        // The latest box in the store of a style in work (its worksheet written, a round
        // still open), with the group it lies in; a residual box waits for its own line.
        if (!db.OpenResult(QStringLiteral("SELECT B.PO_NO, B.YARN_CODE, B.LOT_NO, ISNULL(B.IPGO_COM, ''), ISNULL(B.BRAND, ''), B.CG_CODE, "
                                          "B.BL_CODE, ISNULL(B.PASS_COM, ''), ISNULL(B.WS_SERL, 0) FROM MK_BLOCKSTATUS B "
                                          "JOIN MK_JSTYLE S ON S.COM_CODE = B.COM_CODE AND S.PO_NO = B.PO_NO "
                                          "WHERE B.COM_CODE = ? AND B.IPGO_DATE <= ? AND ISNULL(B.JANSA_YN, 'N') <> 'Y' "
                                          "AND EXISTS (SELECT 1 FROM MK_WORKSHEET W WHERE W.COM_CODE = B.COM_CODE AND W.PO_NO = B.PO_NO) "
                                          "AND EXISTS (SELECT 1 FROM MK_WS_STYLE R WHERE R.COM_CODE = B.COM_CODE AND R.PO_NO = B.PO_NO "
                                          "AND ISNULL(R.STATUS, '') NOT IN ('Y', 'C')) "
                                          "ORDER BY B.IPGO_DATE DESC, B.PO_NO, B.YARN_CODE, B.LOT_NO, B.BARCODE"),
                           {com.toStdString(), today.toStdString()})) {
            *error = db.ErrorText();
            return false;
        }
        if (db.EOF()) {
            db.MClose();
            continue;
        }
        auto f = [&](int i) { return db.GData(i).trimmed(); };
        yarn::IssueGroup group{com, f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), {}};
        long long wsSerl = f(8).toLongLong();
        db.MClose();

        if (!db.OpenResult(QStringLiteral("SELECT BARCODE FROM MK_BLOCKSTATUS WHERE COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ? "
                                          "AND LOT_NO = ? AND ISNULL(IPGO_COM, '') = ? AND ISNULL(BRAND, '') = ? AND CG_CODE = ? "
                                          "AND BL_CODE = ? AND ISNULL(PASS_COM, '') = ? AND ISNULL(JANSA_YN, 'N') <> 'Y' ORDER BY BARCODE"),
                           {com.toStdString(), group.poNo.toStdString(), group.yarnCode.toStdString(), group.lotNo.toStdString(),
                            group.ipgoCom.toStdString(), group.brand.toStdString(), group.cgCode.toStdString(), group.blCode.toStdString(),
                            group.passCom.toStdString()})) {
            *error = db.ErrorText();
            return false;
        }
        for (; !db.EOF() && group.barcodes.size() < kLastDayIssueBoxes; db.MoveNext()) group.barcodes << db.GData(0).trimmed();
        db.MClose();

        // The worksheet the box was received for, else the style's first; its first combination.
        if (wsSerl <= 0) {
            if (!db.OpenResult(QStringLiteral("SELECT MIN(WS_SERL) FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ?"),
                               {com.toStdString(), group.poNo.toStdString()})) {
                *error = db.ErrorText();
                return false;
            }
            wsSerl = db.GData(0).toLongLong();
            db.MClose();
        }
        QString nameNo = QStringLiteral("1");
        if (!db.OpenResult(QStringLiteral("SELECT MIN(NAME_NO) FROM MK_WS_PATTERN_SUB WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?"),
                           {com.toStdString(), group.poNo.toStdString(), static_cast<std::int64_t>(wsSerl)})) {
            *error = db.ErrorText();
            return false;
        }
        if (!db.EOF() && db.GData(0).toLongLong() > 0) nameNo = QString::number(db.GData(0).toLongLong());
        db.MClose();

        // The machine that knitted the style last, else the first in use of its fabric group; one
        // given no other style's yarn today, as a machine knits one line a shift: yarn issued to
        // a machine already knitting another style would be knitted under that style's line.
        const QString freeToday = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER T WHERE T.OUT_DATE = ? AND "
                                                 "T.MACH_CODE = M.MACH_CODE AND NOT (T.COM_CODE = ? AND T.PO_NO = ?))");
        const std::vector<db::Value> free{today.toStdString(), com.toStdString(), group.poNo.toStdString()};
        QString machine;
        if (!db.OpenResult(QStringLiteral("SELECT H.MACH_CODE FROM MK_INPUT_PAPER H JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE "
                                          "WHERE H.COM_CODE = ? AND H.PO_NO = ? AND H.OUT_DATE <= ?")
                               + freeToday + QStringLiteral(" ORDER BY H.OUT_DATE DESC, H.PAPER_NO DESC"),
                           {com.toStdString(), group.poNo.toStdString(), today.toStdString(), free[0], free[1], free[2]})) {
            *error = db.ErrorText();
            return false;
        }
        if (!db.EOF()) machine = db.GData(0).trimmed();
        db.MClose();
        if (machine.isEmpty()) {
            if (!db.OpenResult(QStringLiteral("SELECT MIN(M.MACH_CODE) FROM MK_MACHINE M JOIN MK_WORKSHEET W ON W.TG_CODE = M.TG_CODE "
                                              "WHERE W.COM_CODE = ? AND W.PO_NO = ? AND W.WS_SERL = ? AND M.USE_YN = 'Y' AND M.FT_CODE <> '50'")
                                   + freeToday,
                               {com.toStdString(), group.poNo.toStdString(), static_cast<std::int64_t>(wsSerl), free[0], free[1], free[2]})) {
                *error = db.ErrorText();
                return false;
            }
            machine = db.GData(0).trimmed();
            db.MClose();
        }
        if (machine.isEmpty() || group.barcodes.isEmpty()) continue;

        yarn::IssueInput in;
        in.date = today;
        in.user = QStringLiteral("ADMIN");
        in.order = {machine, QString(), com, group.poNo, QString::number(wsSerl), nameNo, QString(), QString()};
        in.groups.push_back(group);
        const yarn::Outcome out = yarn::steps::inTransaction(db, [&]() {
            const yarn::Outcome numbered = nextIssuePaper(db, in);
            return numbered.ok ? yarn::fnIssueWrite(db, in) : numbered;
        });
        if (!out.ok) {
            *error = QStringLiteral("yarn issue of %1 on %2: %3").arg(com, today, out.text);
            return false;
        }
    }
    return true;
}
