/*
 * Lists returned boxes as grouped rows and takes boxes back out when a row is lowered or
 * cancelled. The values that split the list into rows come back in a FloorReturnEdit, and
 * rowParams binds them to kRowBoxes to find the same boxes again, so the grouping and that
 * condition have to change together. A save repeats the refusals, then in one transaction checks
 * the month of each edited row, looks its boxes up and deletes them, stopping at the first outcome
 * that is not ok.
 */
#include "yarn/floor_returns/floor_return_correction.h"
#include "app/language.h"
#include "data/code_references.h"

#include "app/messages.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "yarn/store_steps.h"

namespace yarn {
namespace {

using Params = std::vector<db::Value>;
using steps::txt;

// Blank counts as 0 and commas are dropped, so "1,200" gives 1200; "2.5", "-3" or letters give -1.
// applyEdit subtracts the result unchecked and relies on fnFloorReturnEditsRefusal having turned
// -1 away.
long long typedCount(const QString& s)
{
    const QString t = QString(s).remove(QLatin1Char(',')).trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const long long v = t.toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

// The not-saved box after the check's lead, with the database's words after it when a statement
// failed.
Outcome saveError(const QString& lead, const QString& why = {})
{
    return {false, QStringLiteral("저장에러"),
            lead + gsMsgNotSaved() + QStringLiteral("\n확인후 다시 저장하여주십시오.") + (why.isEmpty() ? QString() : QStringLiteral("\n") + why)};
}

// The row's floor-return boxes: their first in-log row, their content row and their header, by
// every value that tells the list's rows apart.
const QString kRowBoxes = QStringLiteral(
    " FROM MK_IPGO_LOG Z JOIN MK_JANSA_CONTENT A ON A.BARCODE = Z.BARCODE AND A.IPGO_DATE = Z.IPGO_DATE"
    " JOIN MK_JANSA B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE"
    " WHERE Z.GUBUN = '3' AND Z.LOG_CNT = 1 AND B.COM_CODE = ? AND B.PO_NO = ? AND A.YARN_CODE = ? AND A.MACH_CODE = ?"
    " AND A.LOT_NO = ? AND ISNULL(A.BRAND, '') = ? AND A.CG_CODE = ? AND A.BL_CODE = ? AND ISNULL(A.IPGO_COM, '') = ?"
    " AND A.PAPER_NO = ? AND A.IPGO_DATE = ? AND A.YARN_KG = ? AND ISNULL(Z.SUNYUM, '') = ? AND ISNULL(A.PASS_COM, '') = ?"
    " AND ISNULL(Z.WS_SERL, 0) = ? AND ISNULL(B.SMP_NO, '') = ? AND ISNULL(Z.BODY_GUBUN, '') = ?");
// The order is that of the 17 placeholders in kRowBoxes; a value added or moved there must be
// added or moved here. A worksheet serial that is empty or no number becomes 0, which is what
// ISNULL(Z.WS_SERL, 0) yields for a row without one.
Params rowParams(const FloorReturnEdit& e)
{
    bool ok = false;
    const qint64 ws = e.wsSerl.trimmed().toLongLong(&ok);
    return {txt(e.comCode), txt(e.poNo),   txt(e.yarnCode), txt(e.machCode), txt(e.lotNo),
            txt(e.brand),   txt(e.cgCode), txt(e.blCode),   txt(e.ipgoCom),  txt(e.paperNo),
            txt(e.date),    db::Value(QString(e.boxKg).remove(QLatin1Char(',')).trimmed().toDouble()), txt(e.sunyum),
            txt(e.passCom), db::Value(ok ? ws : qint64(0)), txt(e.smpNo), txt(e.bodyGubun)};
}

// Returns false only when the query fails; finding no box is a success with an empty list, so the
// caller has to test both. The descending order decides which boxes applyEdit removes.
bool barcodes(db::DbSession& db, const FloorReturnEdit& e, bool inStock, QStringList* out)
{
    out->clear();
    const QString sql = QStringLiteral("SELECT Z.BARCODE") + kRowBoxes
        // In stock as the row lists it: a box carted to another block, or moved to another order
        // or re-weighed since, stands no more where the clerk lowers the row.
        + (inStock ? QStringLiteral(" AND EXISTS (SELECT 1 FROM MK_BLOCKSTATUS S WHERE S.BARCODE = Z.BARCODE"
                                    " AND ISNULL(S.COM_CODE, '') = ISNULL(Z.COM_CODE, '') AND ISNULL(S.PO_NO, '') = ISNULL(Z.PO_NO, '')"
                                    " AND S.YARN_CODE = Z.YARN_CODE AND S.LOT_NO = Z.LOT_NO AND S.CG_CODE = Z.CG_CODE"
                                    " AND S.BL_CODE = Z.BL_CODE AND ISNULL(S.IPGO_COM, '') = ISNULL(Z.IPGO_COM, '')"
                                    " AND S.IPGO_DATE = Z.IPGO_DATE AND S.YARN_KG = Z.BOX_KG)")
                   : QString())
        + QStringLiteral(" ORDER BY Z.BARCODE DESC");
    // The in-stock condition compares columns only and adds no placeholder, so the same parameters
    // serve both forms of the query.
    if (!db.OpenResult(sql, rowParams(e))) return false;
    for (; !db.EOF(); db.MoveNext()) *out << db.GData(0);
    db.MClose();
    return true;
}

// Works from two looks at the row: `all` holds its boxes whether in stock or not, `held` those
// still in stock as returned. Nothing is deleted until both have passed the checks.
Outcome applyEdit(db::DbSession& db, const FloorReturnEdit& e)
{
    const QString changed = QStringLiteral("수정하려는 정보가 이미 수정(또는 취소)되어 ");
    QStringList all, held;
    // A look that cannot be read finds nothing to take back: the row is refused as one changed meanwhile.
    if (!barcodes(db, e, false, &all) || !barcodes(db, e, true, &held)) return saveError(changed, db.ErrorText());
    const QString shortOf = QStringLiteral("삭제하려는 정보가 이미 수정(또는 취소)되어 ");
    // Each look is told in turn: none of the row's boxes found is a row changed meanwhile, a
    // cancel finding fewer than it listed falls short. A row none of whose boxes is still in stock
    // was changed meanwhile too, whether it is cancelled or kept at its count.
    if (all.isEmpty()) return saveError(changed);
    if (e.cancel && all.size() < e.outCnt) return saveError(shortOf);
    if (held.isEmpty()) return saveError(changed);
    // The number of boxes to remove: a row of 10 typed as 7 gives 3, a cancelled one gives 10. A
    // marked row left at 10 gives 0 and deletes no box, though it has passed the same checks.
    const long long n = e.cancel ? e.outCnt : e.outCnt - typedCount(e.newCnt);
    // With 10 boxes listed and 3 to remove, all 10 must still exist but only 3 need to be in
    // stock; with 2 in stock the row is refused whole rather than lowered part of the way.
    if (all.size() < e.outCnt || held.size() < n) return saveError(e.cancel ? shortOf : changed);
    for (long long i = 0; i < n; ++i) {
        const Params b{txt(held[int(i)])};
        // Each delete must hit exactly one row. A count of 0 is no database error, so without the
        // RowsAffected tests a box missing one of its two rows would pass as removed.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_CONTENT WHERE BARCODE = ? AND IPGO_DATE = ?"), {b[0], txt(e.date)})
            || db.RowsAffected() != 1
            || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '3' AND LOG_CNT = 1 AND IPGO_DATE = ?"),
                             {b[0], txt(e.date)})
            || db.RowsAffected() != 1)
            return saveError({}, db.ErrorText());
    }
    QString error;
    // Has to follow the box deletes, because the header may go only when the return has no boxes
    // left. Other rows of the same return can still hold some.
    if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_JANSA"),
            {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(e.paperNo.trimmed())},
             {QStringLiteral("IPGO_DATE"), data::SqlValue::quoted(e.date.trimmed())}}, &error))
        return saveError({}, error);
    return {true, {}, {}};
}

} // namespace

// Boxes of 20 kg and 25 kg in one return make two rows, as the weight is part of the grouping. The
// new count and weight start equal to the stored ones.
FloorReturnList fnFloorReturnListQuery(const QString& from, const QString& to, const QString& customer, const QString& style)
{
    FloorReturnList q;
    q.sql = QStringLiteral(
        "SELECT B.COM_CODE, RTRIM(D.SNAME) AS COM_NAME, G.STYLE_NO, A.YARN_CODE, H.YARN_NAME, A.MACH_CODE, "
        "LTRIM(RTRIM(F.MACH_NAME)) AS MACH_NAME, A.LOT_NO, ISNULL(A.BRAND, '') AS BRAND, A.CG_CODE, A.BL_CODE, C.BL_NAME, "
        "A.IPGO_COM, E.SNAME AS IPGO_NAME, RTRIM(A.PAPER_NO) AS PAPER_NO, A.IPGO_DATE, A.YARN_KG AS BOX_KG, Z.SUNYUM, "
        "COUNT(Z.BARCODE) AS OUT_CNT, SUM(Z.BOX_KG) AS OUT_KG, COUNT(Z.BARCODE) AS NEW_CNT, SUM(Z.BOX_KG) AS NEW_KG, A.PASS_COM, "
        "B.PO_NO, Z.WS_SERL, B.SMP_NO, Z.BODY_GUBUN"
        "\n FROM MK_IPGO_LOG Z"
        "\n JOIN MK_JANSA_CONTENT A ON A.BARCODE = Z.BARCODE AND A.IPGO_DATE = Z.IPGO_DATE"
        "\n JOIN MK_JANSA B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE"
        "\n LEFT JOIN MK_BLOCK C ON C.CG_CODE = A.CG_CODE AND C.BL_CODE = A.BL_CODE"
        "\n LEFT JOIN TSL15 D ON D.CODE = B.COM_CODE"
        "\n LEFT JOIN TSL15 E ON E.CODE = A.IPGO_COM"
        "\n LEFT JOIN MK_MACHINE F ON F.MACH_CODE = A.MACH_CODE"
        "\n LEFT JOIN MK_JSTYLE G ON G.PO_NO = B.PO_NO AND G.COM_CODE = B.COM_CODE"
        "\n LEFT JOIN MK_YARN_CODE H ON H.YARN_CODE = A.YARN_CODE"
        "\n WHERE Z.GUBUN = '3' AND Z.LOG_CNT = 1 AND Z.IPGO_DATE >= ? AND Z.IPGO_DATE <= ?");
    // Parameters are pushed in the order their placeholders appear in the text: the two dates,
    // then the customer if given.
    q.params = {txt(from), txt(to)};
    if (!customer.trimmed().isEmpty()) {
        q.sql += QStringLiteral("\n AND B.COM_CODE = ?");
        q.params.push_back(txt(customer));
    }
    // The style is written into the text as a prefix pattern, not bound: "AB" finds "AB12" but not
    // "XAB". This condition also drops returns without a style master row, which the LEFT JOIN
    // otherwise keeps.
    if (!style.trimmed().isEmpty()) {
        q.sql += QStringLiteral("\n AND G.STYLE_NO LIKE '") + fnSqlLikeText(style.trimmed()) + QStringLiteral("%'");
    }
    q.sql += QStringLiteral(
        "\n GROUP BY B.COM_CODE, D.SNAME, G.STYLE_NO, A.YARN_CODE, H.YARN_NAME, A.MACH_CODE, F.MACH_NAME, A.LOT_NO, A.BRAND, A.CG_CODE, "
        "A.BL_CODE, C.BL_NAME, A.IPGO_COM, E.SNAME, A.PAPER_NO, A.IPGO_DATE, A.YARN_KG, Z.SUNYUM, A.PASS_COM, B.PO_NO, Z.WS_SERL, "
        "B.SMP_NO, Z.BODY_GUBUN"
        "\n ORDER BY B.COM_CODE, G.STYLE_NO, H.YARN_NAME, A.MACH_CODE, A.LOT_NO, A.BRAND, A.CG_CODE, A.BL_CODE, C.BL_NAME, A.IPGO_COM, "
        "E.SNAME, A.PAPER_NO, A.IPGO_DATE, A.YARN_KG, Z.SUNYUM, A.PASS_COM, Z.WS_SERL, B.SMP_NO, Z.BODY_GUBUN");
    return q;
}

// Stops at the first bad row. For a stored count of 8, "8" and blank (0, remove all) pass while
// "9" is refused.
Outcome fnFloorReturnEditsRefusal(const std::vector<FloorReturnEdit>& edits)
{
    int changed = 0;
    for (const FloorReturnEdit& e : edits) {
        if (!e.marked && !e.cancel) continue;
        ++changed;
        // A cancelled row loses its full stored count whatever was typed, so its new count is not
        // checked.
        if (e.cancel) continue;
        const long long n = typedCount(e.newCnt);
        if (n < 0) return {false, QStringLiteral("입력값 확인"), fnWorkText({"반입 BOX는 0 이상의 정수여야 합니다: %1", "BOX nhập lại phải là số nguyên từ 0 trở lên: %1"}).arg(e.newCnt.trimmed())};
        if (n > e.outCnt)
            return {false, QStringLiteral("입력값 확인"), QStringLiteral("기존 반입량 이상으로 수정할 수 없습니다.  ") + gsMsgNotSaved()};
    }
    if (changed == 0) return {false, QStringLiteral("확인"), QStringLiteral("저장할 자료가 없습니다.")};
    return {true, {}, {}};
}

Outcome fnSaveFloorReturnEdits(db::DbSession& db, const std::vector<FloorReturnEdit>& edits)
{
    // Repeated here so that applyEdit can count on typed numbers between 0 and the stored count,
    // whatever the caller did before.
    if (const Outcome r = fnFloorReturnEditsRefusal(edits); !r.ok) return r;
    return steps::inTransaction(db, [&]() -> Outcome {
        for (const FloorReturnEdit& e : edits) {
            if (!e.marked && !e.cancel) continue;
            // Checked per row, as rows can carry different dates and customers. A refusal at a
            // later row comes after earlier rows were deleted, so it must leave through the
            // transaction's Outcome.
            if (const Outcome o = steps::closedMonth(db, e.date, {e.comCode}); !o.ok) return o;
            if (const Outcome o = applyEdit(db, e); !o.ok) return o;
        }
        return {true, gsMsgSavedTitle(), gsMsgSaved()};
    });
}

} // namespace yarn
