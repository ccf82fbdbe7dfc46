/*
 * Corrects yarn already issued to the knitting machines, keeping the issue lines (MK_YI_CONTENT),
 * the out-log with a row per box (MK_CHULGO_LOG) and the paper's heading (MK_INPUT_PAPER) in step.
 * Edits are first checked as typed, then applied one by one in a single transaction, each against
 * the box count and machine the user was shown. The out-log rows name no machine, so lines that
 * differ only by machine share their boxes, and counts and weights have to allow for these
 * siblings. One box can also be taken off an issue by its barcode, and the query that lists the
 * lines is built here too.
 */
#include "yarn/issues/issue_correction.h"
#include "app/language.h"
#include "data/code_references.h"

#include <cmath>

#include "app/messages.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "gridtools/number_text.h"
#include "data/sql_text.h"
#include "yarn/box_pick.h"
#include "yarn/store_steps.h"

namespace yarn {
namespace {

using Params = std::vector<db::Value>;
using steps::txt;

const QString kInputTitle = QStringLiteral("입력값 오류");
const QString kSaveErrorTitle = QStringLiteral("저장에러");
const QString kStockTitle = QStringLiteral("재고누락");

// The not-saved box, with the database's words after it when a statement failed.
Outcome issueNotSaved(const QString& why)
{
    return {false, kSaveErrorTitle,
            gsMsgNotSaved() + QStringLiteral("\n확인후 다시 저장하여주십시오.") + (why.isEmpty() ? QString() : QStringLiteral("\n") + why)};
}
Outcome stockShort(const QString& text) { return {false, kStockTitle, text}; }

// A typed whole count of 0 or more ("1,234" allowed); -1 otherwise.
long long countOf(const QString& text)
{
    // An empty text does not convert, so it gives -1 like "2.5" or "-3"; "0" stays a valid count.
    const QString t = QString(text).remove(QLatin1Char(',')).trimmed();
    bool ok = false;
    const long long v = t.toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

// A worksheet serial as a number where it reads as one, so " 01 " is bound as 1; other text is
// bound as it stands.
db::Value serial(const QString& s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? db::Value(v) : txt(s);
}

// Weights are added and subtracted as whole hundredths of a kilogram, so that binary fractions
// leave no residue: 20.15 kg becomes 2015 even if the product falls a hair below it.
qint64 cents(double kg) { return std::llround(kg * 100.0); }

// The line as stored, by its own key (with the machine it was queried under).
const QString kLineWhere = QStringLiteral(
    "PAPER_NO = ? AND OUT_DATE = ? AND PO_NO = ? AND COM_CODE = ? AND MACH_CODE = ? AND YARN_CODE = ? AND LOT_NO = ? "
    "AND CG_CODE = ? AND BL_CODE = ?");
// The values follow the order of the placeholders in kLineWhere and in kSiblingWhere, which differ
// only in the machine test; a column added to one needs its value here. The machine is passed
// apart because the callers ask about the stored one and about the new one.
Params lineKey(const IssueLineEdit& e, const QString& machine)
{
    return {txt(e.paperNo), txt(e.outDate), txt(e.poNo), txt(e.comCode), txt(machine), txt(e.yarnCode),
            txt(e.lotNo),   txt(e.cgCode),  txt(e.blCode)};
}
// Lines of the same box key under another machine.
const QString kSiblingWhere = QStringLiteral(
    "PAPER_NO = ? AND OUT_DATE = ? AND PO_NO = ? AND COM_CODE = ? AND MACH_CODE <> ? AND YARN_CODE = ? AND LOT_NO = ? "
    "AND CG_CODE = ? AND BL_CODE = ?");

// The line's boxes in the out-log: issue rows only, under the key with the worksheet.
const QString kBoxWhere = QStringLiteral(
    "OUT_GUBUN = '0' AND PAPER_NO = ? AND CHULGO_DATE = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND "
    "YARN_CODE = ? AND LOT_NO = ? AND CG_CODE = ? AND BL_CODE = ?");
// No machine is in this key, so it also finds the boxes of sibling lines under other machines. The
// order is that of kBoxWhere.
Params boxKey(const IssueLineEdit& e)
{
    return {txt(e.paperNo), txt(e.outDate), txt(e.poNo),   txt(e.comCode), serial(e.wsSerl),
            txt(e.yarnCode), txt(e.lotNo),  txt(e.cgCode), txt(e.blCode)};
}

// Fields of the first row as numbers; false when the statement failed.
bool numbers(db::DbSession& db, const QString& sql, const Params& p, double* a, double* b = nullptr)
{
    // On failure the session is left as it is, for the caller to read ErrorText; an empty result
    // counts as 0 and is no failure.
    if (!db.OpenResult(sql, p)) return false;
    *a = db.EOF() ? 0 : db.GData(0).toDouble();
    if (b) *b = db.EOF() ? 0 : db.GData(1).toDouble();
    // Closed before returning, as the callers go on to run further statements on the same session.
    db.MClose();
    return true;
}

// Placeholders are filled by position, so `a` must hold the values that come first in the
// statement, such as those of a SET before the key of its WHERE.
Params joined(Params a, const Params& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Out-log rows of kind '0' for the picked boxes, copied from their stock rows.
bool issueBoxes(db::DbSession& db, const IssueLineEdit& e, const QStringList& barcodes, const QString& user)
{
    for (const QString& barcode : barcodes) {
        // Lot, place, worksheet and weight come from the stock row and not from the edit; only the
        // paper, date, user, sample number and body kind are given. The stock's worksheet serial
        // is written twice, as WS_SERL and as IPGO_WS_SERL.
        const QString sql = QStringLiteral(
            "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, "
            "IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, "
            "LONG_YN, WS_SERL, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN, IPGO_WS_SERL) "
            "SELECT ?, '0', BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, "
            "YARN_KG, IPGO_DATE, ?, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, WS_SERL, GETDATE(), ?, ?, ?, "
            "WS_SERL FROM MK_BLOCKSTATUS WHERE BARCODE = ?");
        // A box no longer in stock makes the SELECT empty and the INSERT succeed with no row, so
        // the row count is checked as well as the statement.
        if (!db.ExecuteSql(sql, {txt(e.paperNo), txt(e.outDate), txt(user), txt(e.smpNo), db::Value(e.bodyGubun.toStdString()),
                                 txt(barcode)})
            || db.RowsAffected() != 1)
            return false;
    }
    return true;
}

// Gives back the `n` highest boxes of the key.
bool returnBoxes(db::DbSession& db, const IssueLineEdit& e, long long n)
{
    // The key is bound twice, once for the outer DELETE and once for the inner SELECT that ranks
    // the barcodes. Fewer rows deleted than asked for counts as failure.
    const Params key = boxKey(e);
    return db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE ") + kBoxWhere
                             + QStringLiteral(" AND BARCODE IN (SELECT TOP %1 BARCODE FROM MK_CHULGO_LOG WHERE ").arg(n) + kBoxWhere
                             + QStringLiteral(" ORDER BY BARCODE DESC)"),
                         joined(key, key))
        && db.RowsAffected() == n;
}

// Applies one checked edit inside the caller's transaction: makes sure the line is still as shown,
// then cancels it, moves it to another machine, or adds or gives back boxes and weighs it anew.
// Statements already run are not undone here, so a failed Outcome has to reach the transaction.
Outcome applyEdit(db::DbSession& db, const IssueLineEdit& e, const QString& user)
{
    const long long stored = countOf(e.storedBox);
    // The stored box count is part of the key in the check and in the later writes. If someone
    // changed a line from 3 boxes to 4 after it was shown, BOX_CNT = 3 finds nothing and the edit
    // is refused.
    const Params stored_key = joined(lineKey(e, e.storedMachine), {db::Value(qint64(stored))});
    double lines = 0;
    if (!numbers(db, QStringLiteral("SELECT COUNT(*) FROM MK_YI_CONTENT WHERE ") + kLineWhere + QStringLiteral(" AND BOX_CNT = ?"),
                 stored_key, &lines))
        return issueNotSaved(db.ErrorText());
    if (lines != 1)
        return {false, kSaveErrorTitle,
                fnWorkText({"수정하려는 투입 정보가 이미 수정(또는 취소)되었습니다. ", "Thông tin cấp sợi cần sửa đã được sửa (hoặc hủy) rồi. "}) + gsMsgNotSaved()
                    + fnWorkText({"\n다시 조회후 저장하여주십시오.", "\nVui lòng tra cứu lại rồi lưu."})};
    // What the lines of the same key under other machines hold, to be set against the out-log rows
    // they share with this line.
    double siblingBoxes = 0, siblingKg = 0;
    if (!numbers(db, QStringLiteral("SELECT ISNULL(SUM(BOX_CNT), 0), ISNULL(SUM(WEIGHT), 0) FROM MK_YI_CONTENT WHERE ") + kSiblingWhere,
                 lineKey(e, e.storedMachine), &siblingBoxes, &siblingKg))
        return issueNotSaved(db.ErrorText());
    double logged = 0;
    if (!numbers(db, QStringLiteral("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE ") + kBoxWhere, boxKey(e), &logged))
        return issueNotSaved(db.ErrorText());

    if (e.cancel) {
        // With 3 boxes on this line and 2 on a sibling the log must hold 5. Any other number means
        // that lines and log disagree, and nothing is deleted.
        if (logged != stored + siblingBoxes)
            return stockShort(fnWorkText({"삭제하려는 원사투입 정보(%1박스)가 투입 내역(%2박스)과 맞지 않습니다. 저장되지 않았습니다. ", "Thông tin cấp sợi cần xóa (%1 thùng) không khớp với chi tiết cấp sợi (%2 thùng). Chưa lưu. "})
                                  .arg(qint64(logged))
                                  .arg(qint64(stored + siblingBoxes)));
        // Only this line's own count goes back, so the siblings keep theirs; a line of 0 boxes has
        // nothing to give back.
        if (stored > 0 && !returnBoxes(db, e, stored)) return issueNotSaved(db.ErrorText());
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_YI_CONTENT WHERE ") + kLineWhere + QStringLiteral(" AND BOX_CNT = ?"), stored_key)
            || db.RowsAffected() != 1)
            return issueNotSaved(db.ErrorText());
        // The paper goes with its last line, unless a floor return still names it. The look for
        // what still names it and the delete are one step, told in one box, with the database's
        // words that say which went wrong.
        QString error;
        if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_INPUT_PAPER"),
                {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(e.paperNo.trimmed())},
                 {QStringLiteral("OUT_DATE"), data::SqlValue::quoted(e.outDate.trimmed())}}, &error))
            return {false, kSaveErrorTitle,
                    QStringLiteral("자료 삭제중 에러가 발생하여 저장되지 않았습니다. \n확인후 다시 저장하여주십시오.\n") + error};
        return {true, {}, {}};
    }

    const long long wanted = countOf(e.box);
    const bool machineChanged = e.machine.trimmed() != e.storedMachine.trimmed();
    if (machineChanged) {
        // A line already under the new machine would become a second line of one key.
        double taken = 0;
        // Looked up without the box count, since a line under the new machine is in the way
        // whatever it holds.
        if (!numbers(db, QStringLiteral("SELECT COUNT(*) FROM MK_YI_CONTENT WHERE ") + kLineWhere, lineKey(e, e.machine), &taken))
            return issueNotSaved(db.ErrorText());
        if (taken > 0)
            return {false, QStringLiteral("입력값 오류"),
                    fnWorkText({"같은 호기에 같은 원사의 투입 줄이 이미 있습니다: %1. 저장되지 않았습니다. ", "Đã có dòng cấp cùng loại sợi cho cùng máy: %1. Chưa lưu. "}).arg(e.machine.trimmed())};
    }
    // The difference decides the way: 3 boxes stored and 5 wanted gives 2 to add, 1 wanted gives
    // -2 and two boxes go back.
    const long long n = wanted - stored;
    // With the count unchanged only the machine can differ. The out-log is left alone because its
    // rows carry no machine, and the weight stays as it was.
    if (n == 0) {
        if (!machineChanged) return {true, {}, {}};
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YI_CONTENT SET MACH_CODE = ? WHERE ") + kLineWhere + QStringLiteral(" AND BOX_CNT = ?"),
                           joined({txt(e.machine)}, stored_key))
            || db.RowsAffected() != 1)
            return issueNotSaved(db.ErrorText());
        return {true, {}, {}};
    }
    if (n > 0) {
        // Apart from paper and date, the pick asks for the same columns as boxKey. The rows copied
        // from these boxes therefore fall under the key by which the weight is summed below.
        const BoxPick pick = fnPickBoxes(db,
                                         {{QStringLiteral("CG_CODE"), txt(e.cgCode)},
                                          {QStringLiteral("BL_CODE"), txt(e.blCode)},
                                          {QStringLiteral("PO_NO"), txt(e.poNo)},
                                          {QStringLiteral("COM_CODE"), txt(e.comCode)},
                                          {QStringLiteral("YARN_CODE"), txt(e.yarnCode)},
                                          {QStringLiteral("WS_SERL"), serial(e.wsSerl)},
                                          {QStringLiteral("LOT_NO"), txt(e.lotNo)}},
                                         n);
        // A failed query is told apart from an empty stock, and an empty stock from one that holds
        // some boxes but too few.
        if (!pick.error.isEmpty()) return issueNotSaved(pick.error);
        if (pick.inStock == 0) return stockShort(QStringLiteral("추가하려는 원사 재고가 없습니다. 저장되지 않았습니다. "));
        if (!pick.ok) return stockShort(QStringLiteral("추가하려는 원사 재고가 부족합니다. 저장되지 않았습니다. "));
        if (!issueBoxes(db, e, pick.barcodes, user)) return issueNotSaved(db.ErrorText());
    } else {
        if (logged == 0) return stockShort(QStringLiteral("삭제하려는 원사투입 정보가 없습니다. 저장되지 않았습니다. "));
        // `n` is negative here: giving back 2 boxes (n = -2) needs at least 2 in the log. Checked
        // first, so that the user reads of a shortage and not of a failed statement.
        if (logged < -n) return stockShort(QStringLiteral("삭제하려는 원사투입 정보가 부족합니다. 저장되지 않았습니다. "));
        if (!returnBoxes(db, e, -n)) return issueNotSaved(db.ErrorText());
    }
    // Read after the boxes were added or given back, so the sum already reflects the new count.
    double sum = 0;
    if (!numbers(db, QStringLiteral("SELECT ISNULL(SUM(BOX_KG), 0) FROM MK_CHULGO_LOG WHERE ") + kBoxWhere, boxKey(e), &sum))
        return issueNotSaved(db.ErrorText());
    // The log's sum covers the siblings too, so their weight comes off: 125.50 kg logged less
    // 50.25 kg on siblings is 12550 - 5025 = 7525, stored as 75.25.
    const double weight = double(cents(sum) - cents(siblingKg)) / 100.0;
    // Found by the old machine and old count while the new ones are set, hence the new values
    // ahead of stored_key.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YI_CONTENT SET MACH_CODE = ?, BOX_CNT = ?, WEIGHT = ? WHERE ") + kLineWhere
                           + QStringLiteral(" AND BOX_CNT = ?"),
                       joined({txt(e.machine), db::Value(qint64(wanted)), db::Value(weight)}, stored_key))
        || db.RowsAffected() != 1)
        return issueNotSaved(db.ErrorText());
    return {true, {}, {}};
}

} // namespace

// Counts are compared as numbers and machines trimmed, so "1,234" against "1234" is no change. A
// cancelled line counts as changed whatever its fields say.
bool fnIssueLineChanged(const IssueLineEdit& e)
{
    return e.cancel || countOf(e.box) != countOf(e.storedBox) || e.machine.trimmed() != e.storedMachine.trimmed();
}

Outcome fnIssueBoxRefusal(const IssueLineEdit& e)
{
    // Read strictly ("1e3", "20,5" refused); a fraction is told apart by the whole-number check.
    const std::optional<double> v = fnStrictNumber(e.box, 9);
    if (!v || *v < 0)
        return {false, kInputTitle, QStringLiteral("박스수가 0보다 작을 수 없습니다. 자료가 저장되지 않았습니다. ")};
    return {true, {}, {}};
}

// Checks the edits before anything is written and stops at the first refusal. The box count is
// read even on a line to be cancelled; the remaining checks do not concern such a line.
Outcome fnIssueEditsRefusal(db::DbSession& db, const std::vector<IssueLineEdit>& edits)
{
    for (const IssueLineEdit& e : edits) {
        const QString box = QString(e.box).remove(QLatin1Char(',')).trimmed();
        if (Outcome refusal = fnIssueBoxRefusal(e); !refusal.ok) return refusal;
        if (countOf(box) < 0)
            return {false, kInputTitle, fnWorkText({"박스수는 정수로 입력하여 주십시오. 자료가 저장되지 않았습니다. ", "Hãy nhập số thùng là số nguyên. Dữ liệu chưa được lưu. "})};
        if (e.cancel) continue;
        // Bringing a line down to 0 would leave an empty line on its paper, so the user is sent to
        // the cancel way, which removes the line and, when free, the paper.
        if (countOf(box) == 0 && countOf(e.storedBox) != 0)
            return {false, kInputTitle, fnWorkText({"투입을 취소하려면 삭제를 선택하여 주십시오. 자료가 저장되지 않았습니다. ", "Để hủy cấp sợi, hãy chọn Xóa. Dữ liệu chưa được lưu. "})};
        // A machine left as it was is not looked up again.
        if (e.machine.trimmed() == e.storedMachine.trimmed()) continue;
        double found = 0;
        if (e.machine.trimmed().isEmpty() || !numbers(db, QStringLiteral("SELECT COUNT(*) FROM MK_MACHINE WHERE MACH_CODE = ?"), {txt(e.machine)}, &found)
            || found == 0)
            return {false, kInputTitle, fnWorkText({"호기코드가 올바르지 않습니다: %1. 자료가 저장되지 않았습니다. ", "Mã máy không hợp lệ: %1. Dữ liệu chưa được lưu. "}).arg(e.machine.trimmed())};
    }
    return {true, {}, {}};
}

Outcome fnSaveIssueEdits(db::DbSession& db, const std::vector<IssueLineEdit>& edits, const QString& user)
{
    // Refused before a transaction is opened, so a typing error costs no writes.
    if (const Outcome refusal = fnIssueEditsRefusal(db, edits); !refusal.ok) return refusal;
    return steps::inTransaction(db, [&]() -> Outcome {
        for (const IssueLineEdit& e : edits) {
            // Untouched lines are passed over before the month check, so a listed line of a closed
            // month does not stop the save of others.
            if (!fnIssueLineChanged(e)) continue;
            if (const Outcome o = steps::closedMonth(db, e.outDate, {e.comCode}); !o.ok) return o;
            if (const Outcome o = applyEdit(db, e, user); !o.ok) return o;
        }
        return {true, QStringLiteral("저장완료"), QStringLiteral("자료저장을 완료하였습니다. ")};
    });
}

// Gives the first and last yarn code of a kind, both included: "SP" gives 80001 to 99999. An
// unknown kind returns false and leaves `from` and `to` untouched.
bool fnLineKindRange(const QString& kind, QString* from, QString* to)
{
    // Each kind of yarn owns a range of yarn codes.
    static const struct {
        const char* kind;
        const char* from;
        const char* to;
    } kRanges[] = {{"R/W", "00001", "39999"}, {"선염", "40001", "59999"}, {"MELANGE", "60001", "79999"}, {"SP", "80001", "99999"}};
    for (const auto& r : kRanges)
        if (kind.trimmed() == QString::fromUtf8(r.kind)) {
            *from = QLatin1String(r.from);
            *to = QLatin1String(r.to);
            return true;
        }
    return false;
}

// Builds the list of issue lines from up to 13 inputs, numbered from 1. The two dates are always
// applied; an empty input adds no condition.
IssueQuery fnIssueLinesQuery(const QStringList& inputs)
{
    // Inputs beyond the end of the list read as empty, so a shorter list leaves the later filters
    // out.
    auto in = [&](int n) { return n - 1 < inputs.size() ? inputs[n - 1].trimmed() : QString(); };
    IssueQuery q;
    // Box count and machine are selected twice, the second time as OLD_BOX_CNT and OLD_MACH_CODE,
    // so that the stored values stay at hand beside the edited ones.
    q.sql = QStringLiteral(
        "SELECT L.PAPER_NO, L.COM_CODE, RTRIM(C.SNAME) AS COM_NAME, J.STYLE_NO, L.MACH_CODE, LTRIM(RTRIM(M.MACH_NAME)) AS MACH_NAME, "
        "Y.YARN_NAME, L.YARN_CODE, W.WS_NAME, P.GUBUN_NAME, RTRIM(I.SNAME) AS IPGO_NAME, L.LOT_NO, L.BRAND, L.BOX_CNT, L.WEIGHT, "
        "L.CG_CODE, L.BL_CODE, RTRIM(B.BL_NAME) AS BL_NAME, L.OUT_DATE, L.INS_SCODE, L.BOX_CNT AS OLD_BOX_CNT, 0 AS DEL_CHK, "
        "L.MACH_CODE AS OLD_MACH_CODE, L.PASS_COM, L.PO_NO, H.WS_SERL, H.SMP_NO, H.BODY_GUBUN"
        "\n FROM MK_YI_CONTENT L"
        "\n JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.OUT_DATE"
        "\n LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE"
        "\n LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE"
        "\n LEFT JOIN MK_MACHINE M ON M.MACH_CODE = L.MACH_CODE"
        "\n LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE"
        "\n LEFT JOIN MK_WORKSHEET W ON W.PO_NO = H.PO_NO AND W.COM_CODE = H.COM_CODE AND W.WS_SERL = H.WS_SERL"
        "\n LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE AND P.WS_SERL = H.WS_SERL "
        "AND P.NAME_NO = H.NAME_NO"
        "\n LEFT JOIN TSL15 I ON I.CODE = L.IPGO_COM"
        "\n LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND B.BL_CODE = L.BL_CODE"
        "\n WHERE L.OUT_DATE >= ? AND L.OUT_DATE <= ?");
    q.params = {txt(in(1)), txt(in(2))};
    // Adds the condition and its value together, which keeps placeholders and parameters in the
    // same number and order. On a left-joined column the condition also drops lines that have no
    // partner row.
    auto equal = [&](int n, const char* column) {
        if (in(n).isEmpty()) return;
        q.sql += QStringLiteral("\n AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        q.params.push_back(txt(in(n)));
    };
    equal(3, "L.COM_CODE");
    if (!in(4).isEmpty()) {
        // The department's machines, as its machine list offers them.
        q.sql += QStringLiteral("\n AND M.FT_CODE LIKE '%") + fnSqlLikeText(in(4)) + QStringLiteral("%'");
    }
    equal(5, "L.MACH_CODE");
    equal(6, "W.TG_CODE");
    equal(7, "L.PO_NO");
    equal(8, "L.PAPER_NO");
    equal(9, "L.LOT_NO");
    if (!in(10).isEmpty()) {
        QString from, to;
        // The codes are compared as text, which orders them rightly while they all have five
        // digits.
        if (fnLineKindRange(in(10), &from, &to)) {
            q.sql += QStringLiteral("\n AND L.YARN_CODE >= ? AND L.YARN_CODE <= ?");
            q.params.push_back(txt(from));
            q.params.push_back(txt(to));
        } else {
            // An unknown kind lists nothing; leaving the condition out would list the yarn of
            // every kind.
            q.sql += QStringLiteral("\n AND 1 = 0");
        }
    }
    equal(11, "Y.YARN_GROUP_NAME");
    equal(12, "Y.THICK");
    equal(13, "Y.COLOR");
    q.sql += QStringLiteral("\n ORDER BY L.OUT_DATE, L.PAPER_NO, L.MACH_CODE, L.YARN_CODE, L.LOT_NO, L.CG_CODE, L.BL_CODE");
    return q;
}

// Takes one box off its paper: the out-log row goes, the line loses one box and its weight, and an
// emptied line and a free paper go after it. The machine comes from the caller because the log row
// has none. No transaction is opened here, so the steps hold together only inside one of the
// caller's.
Outcome fnTakeBoxOffIssue(db::DbSession& db, const QString& paperNo, const QString& barcode, const QString& machine)
{
    steps::Row box;
    if (!steps::readRow(db, QStringLiteral("SELECT * FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND PAPER_NO = ? AND BARCODE = ?"),
                        {txt(paperNo), txt(barcode)}, &box))
        return issueNotSaved(db.ErrorText());
    const QString stale = fnWorkText({"%1 박스의 투입 정보가 조회 후 바뀌었습니다. 다시 조회하여 주십시오.\n", "Thông tin cấp sợi của thùng %1 đã thay đổi sau khi tra cứu. Vui lòng tra cứu lại.\n"}).arg(barcode.trimmed())
        + gsMsgNotSaved();
    if (box.isEmpty()) return {false, kSaveErrorTitle, stale};
    auto b = [&](const char* c) { return txt(box.value(QLatin1String(c))); };
    // The line's key is taken from the log row itself, in the order of kLineWhere, and not from
    // what the caller was shown.
    const Params line{b("PAPER_NO"), b("CHULGO_DATE"), b("PO_NO"), b("COM_CODE"), txt(machine), b("YARN_CODE"),
                      b("LOT_NO"),   b("CG_CODE"),     b("BL_CODE")};
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND PAPER_NO = ? AND BARCODE = ? "
                                      "AND CHULGO_DATE = ?"),
                       {txt(paperNo), txt(barcode), b("CHULGO_DATE")})
        || db.RowsAffected() != 1)
        return issueNotSaved(db.ErrorText());
    const double kg = box.value(QStringLiteral("BOX_KG")).toDouble();
    // A line of 3 boxes and 75.25 kg that loses a box of 25.10 kg is left with 2 boxes and 50.15
    // kg. BOX_CNT > 0 keeps the count from going below zero.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YI_CONTENT SET BOX_CNT = BOX_CNT - 1, WEIGHT = ROUND(ISNULL(WEIGHT, 0) - ?, 2) WHERE ")
                           + kLineWhere + QStringLiteral(" AND BOX_CNT > 0"),
                       joined({db::Value(kg)}, line)))
        return issueNotSaved(db.ErrorText());
    // The statement ran but found no line with a box under this machine, so the caller's view is
    // out of date.
    if (db.RowsAffected() != 1) return {false, kSaveErrorTitle, stale};
    // Deletes the line only if that was its last box. Finding no row is the usual case, so the row
    // count is not checked.
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_YI_CONTENT WHERE ") + kLineWhere + QStringLiteral(" AND BOX_CNT = 0"), line))
        return issueNotSaved(db.ErrorText());
    QString error;
    if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_INPUT_PAPER"),
            {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(paperNo.trimmed())},
             {QStringLiteral("OUT_DATE"), data::SqlValue::quoted(box.value(QStringLiteral("CHULGO_DATE")).trimmed())}},
            &error))
        return issueNotSaved(db.ErrorText());
    return {true, {}, {}};
}

namespace {
void issueLines(db::ProcedureContext& ctx)
{
    // The 13 arguments are passed on in order; argument 0 becomes input 1, the first date.
    QStringList inputs;
    for (std::size_t i = 0; i < 13; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const IssueQuery q = fnIssueLinesQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}
} // namespace

void sbRegisterIssueProcedures(db::Registry& registry) { registry.addProcedure("KNTI0221", issueLines); }

} // namespace yarn
