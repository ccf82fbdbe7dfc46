/*
 * Changes or cancels box counts on subcontract shipment and re-receipt lines, keeping the box log,
 * the line totals and the header in step. save() runs precheck() over the rows, then opens one
 * transaction and hands each marked row to writeRow(); the first refusal rolls back the rows
 * written before it. One algorithm serves both kinds: the kind's sign turns the stored counts into
 * non-negative ones, and the difference between old and new count decides whether log rows are
 * deleted, inserted or left alone.
 */
#include "yarn/subcontract/subcon_correction.h"
#include "app/language.h"
#include "data/code_references.h"

#include <algorithm>
#include <cmath>

#include "db/db_session.h"

namespace yarn {

// A row's numbers after the kind's sign is applied, so both counts are 0 or more for either kind:
// a re-receipt shown as -10 and changed to -7 gives out 10 and now 7.
struct SubconCorrection::Parsed {
    long long out = 0; // boxes on the row, as a count of boxes
    long long now = 0; // boxes after the change
    double kg = 0;     // weight of one box
};

// The two kinds differ in the line's GUBUN, the log's OUT_GUBUN and the sign of the stored counts.
// Each object is built once, on first use, and shared by its callers.
const SubconCorrection& SubconCorrection::shipment()
{
    static const SubconCorrection c(QStringLiteral("O"), QStringLiteral("1"), 1);
    return c;
}

const SubconCorrection& SubconCorrection::rereceipt()
{
    static const SubconCorrection c(QStringLiteral("I"), QStringLiteral("5"), -1);
    return c;
}

namespace {

// precheck() and save() must pick rows by this same test, since save() reads the typed numbers
// without testing them again.
bool marked(const SubconCorrectionRow& r) { return r.cancel || r.state.trimmed() == QLatin1String("U"); }

SubconOutcome saveError(const QString& text) { return SubconOutcome::refuse(QStringLiteral("저장에러"), text); }
SubconOutcome changed() { return saveError(QString::fromUtf8(kSubconChanged)); }
// Reads the session's error text at once, before save() rolls back on the same session.
SubconOutcome writeFailed(db::DbSession& s) { return saveError(QString::fromUtf8(kSubconWriteFailed) + QStringLiteral("\r\n") + s.ErrorText()); }

// A re-receipt row's new quantity against the stock of its customer, style, yarn, lot, block and
// box weight, without the boxes the row gives back (`givenBack`, a statement of their barcodes, with
// its values; empty when none go): the stock must still hold what the re-receipt keeps saying came
// back.
SubconOutcome rereceiptStockRefusal(db::DbSession& s, const std::vector<db::Value>& stockKey, const QString& givenBack,
                                    const std::vector<db::Value>& givenBackKey, long long boxes, double kg)
{
    // The values must follow the placeholders: the seven of the stock key first, then those of the
    // barcode subquery appended to the statement.
    std::vector<db::Value> params = stockKey;
    QString sql = QStringLiteral("SELECT COUNT(BARCODE), COALESCE(SUM(COALESCE(YARN_KG, 0)), 0) FROM MK_BLOCKSTATUS "
                                 "WHERE COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ? AND LOT_NO = ? AND CG_CODE = ? "
                                 "AND BL_CODE = ? AND YARN_KG = ?");
    if (!givenBack.isEmpty()) {
        sql += QStringLiteral(" AND BARCODE NOT IN (") + givenBack + QLatin1Char(')');
        params.insert(params.end(), givenBackKey.begin(), givenBackKey.end());
    }
    // One answer serves both a query that fails and one that yields no row.
    const SubconOutcome missing =
        SubconOutcome::refuse(QStringLiteral("재고누락"), QStringLiteral("수정하려는 원사 재고가 없습니다. 저장되지 않았습니다. "));
    if (!s.OpenResult(sql, params)) return missing;
    if (s.EOF()) {
        s.MClose();
        return missing;
    }
    const long long held = s.GData(0).toLongLong();
    const double heldKg = s.GData(1).toDouble();
    s.MClose();
    // The count must fit exactly, while the weight may miss by half a hundredth, because sums of
    // doubles can differ slightly from the rounded product. Keeping 7 boxes of 22.5 kg needs 7
    // boxes and 157.5 kg in stock.
    if (boxes > held || kg > heldKg + 0.005)
        return SubconOutcome::refuse(QStringLiteral("재고누락"), QStringLiteral("수정하려는 원사 재고가 부족합니다. 저장되지 않았습니다. "));
    return SubconOutcome::done();
}

} // namespace

// Works on the typed texts alone, without the database. Unmarked rows are skipped unread, so a bad
// number in one of them does not block the save.
SubconOutcome SubconCorrection::precheck(const std::vector<SubconCorrectionRow>& rows) const
{
    bool any = false;
    for (const SubconCorrectionRow& r : rows) {
        if (!marked(r)) continue;
        any = true;
        const auto kg = fnTypedAmount(r.boxKg, 2);
        const auto out = fnTypedAmount(r.outCnt, 0);
        const auto now = fnTypedAmount(r.newCnt, 0);
        // The bound of 1e9 keeps the later cast to long long exact. An empty text arrives here as
        // 0 and passes, so a cleared new count means no boxes.
        const auto whole = [](const std::optional<double>& v) { return v && *v == std::floor(*v) && std::abs(*v) < 1e9; };
        if (!kg || *kg < 0 || !whole(out) || (!r.cancel && !whole(now)))
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         fnWorkText({"BOX 수는 정수로, 중량은 숫자로 입력하십시오: ", "Hãy nhập số BOX là số nguyên và trọng lượng là số: "}) + r.newCnt.trimmed());
        // A whole count of the other sign is told by its own words: boxes back are 0 or less, boxes out 0 or more.
        if (*out * sign_ < 0 || (!r.cancel && *now * sign_ < 0))
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         (sign_ < 0 ? fnWorkText({"반입 BOX는 0 이하의 정수로 입력하십시오: ", "Hãy nhập BOX nhập lại là số nguyên từ 0 trở xuống: "})
                                                    : fnWorkText({"출고 BOX는 0 이상의 정수로 입력하십시오: ", "Hãy nhập BOX xuất là số nguyên từ 0 trở lên: "}))
                                             + r.newCnt.trimmed());
        // A re-receipt can only shrink: from -3 to -5 compares 5 with 3 and is refused. A shipment
        // may grow, which is why writeRow() takes boxes from stock for that kind alone.
        if (sign_ < 0 && !r.cancel && *now * sign_ > *out * sign_)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         QStringLiteral("기존 반입량 이상으로 수정할 수 없습니다. 자료가 저장되지 않았습니다. "));
    }
    if (!any) return SubconOutcome::refuse(QStringLiteral("확인"), QStringLiteral("저장할 자료가 없습니다."));
    return SubconOutcome::done();
}

// The rows share one transaction, so either the whole set of marked rows is stored or none of it.
// Two rows of the same line are written one after the other, the second seeing the first one's
// changes.
SubconOutcome SubconCorrection::save(db::DbSession& s, const std::vector<SubconCorrectionRow>& rows, const QString& user) const
{
    if (SubconOutcome o = precheck(rows); !o.ok) return o;
    if (!s.BeginTrans()) return saveError(s.ErrorText());
    for (const SubconCorrectionRow& r : rows) {
        if (!marked(r)) continue;
        Parsed p;
        // The optionals are read without a test because precheck() has already refused rows where
        // they would be empty. A cancelled row's new count was not checked there, so it is not
        // read here either.
        p.kg = *fnTypedAmount(r.boxKg, 2);
        p.out = static_cast<long long>(*fnTypedAmount(r.outCnt, 0)) * sign_;
        p.now = r.cancel ? 0 : static_cast<long long>(*fnTypedAmount(r.newCnt, 0)) * sign_;
        if (SubconOutcome o = writeRow(s, r, p, user); !o.ok) {
            s.RollbackTrans();
            return o;
        }
    }
    if (!s.CommitTrans()) return saveError(s.ErrorText());
    return SubconOutcome::done();
}

// Runs inside save()'s transaction and does not roll back itself: any refusal returned from here
// leaves that to the caller. The order is closing, line, log, totals, then removal of what became
// empty.
SubconOutcome SubconCorrection::writeRow(db::DbSession& s, const SubconCorrectionRow& r, const Parsed& p, const QString& user) const
{
    const QString com = r.comCode.trimmed(), po = r.poNo.trimmed(), yarn = r.yarnCode.trimmed(), lot = r.lotNo.trimmed(),
                  cg = r.cgCode.trimmed(), bl = r.blCode.trimmed(), ipgo = r.ipgoCom.trimmed(), paper = r.paperNo.trimmed(),
                  date = r.moveDate.trimmed();
    // Asked for each row, as customer and date come from the row and one save can mix them.
    if (const QString refusal = fnSubconClosingRefusal(s, com, date); !refusal.isEmpty()) return saveError(refusal);

    // Boxes leaving the line (a negative count: boxes joining it), and the line's own change.
    const long long d = p.out - p.now;
    // For 10 boxes changed to 7 at 22.5 kg, d is 3 and dKg 67.5; for 10 changed to 12, d is -2 and
    // dKg -45.
    const double dKg = fnKg(double(d) * p.kg);
    const QString lineWhere = QStringLiteral(" WHERE GUBUN = ? AND YARN_CODE = ? AND LOT_NO = ? AND CG_CODE = ? AND BL_CODE = ? "
                                             "AND COALESCE(IPGO_COM, '') = ? AND PAPER_NO = ? AND MOVE_DATE = ?");
    const std::vector<db::Value> lineKey{fnBindText(lineKind_), fnBindText(yarn), fnBindText(lot), fnBindText(cg),
                                         fnBindText(bl),        fnBindText(ipgo), fnBindText(paper), fnBindText(date)};
    // The line is read again so that the change is measured against what is stored now, not only
    // against the count the row carries.
    if (!s.OpenResult(QStringLiteral("SELECT COALESCE(BRAND, ''), BOX_CNT, YARN_KG FROM MK_F2MOVE_SUB") + lineWhere, lineKey))
        return changed();
    if (s.EOF()) {
        s.MClose();
        return changed();
    }
    const QString brand = s.GData(0);
    const double lineBoxes = s.GData(1).toDouble() * sign_, lineKg = s.GData(2).toDouble() * sign_;
    s.MClose();
    // The line may also hold boxes of other weights, so its totals can exceed the row's. Taking
    // off more than the line has means the row is out of date; the weight gets half a hundredth of
    // tolerance.
    if (lineBoxes - double(d) < 0 || lineKg - dKg < -0.005) return changed();

    // The line's own boxes of the row's weight: its brand and source too.
    const QString own = QStringLiteral(" FROM MK_CHULGO_LOG C WHERE C.OUT_GUBUN = ? AND C.PAPER_NO = ? AND C.COM_CODE = ? "
                                       "AND C.PO_NO = ? AND C.YARN_CODE = ? AND C.LOT_NO = ? AND C.CG_CODE = ? AND C.BL_CODE = ? "
                                       "AND C.CHULGO_DATE = ? AND C.BOX_KG = ? AND COALESCE(C.BRAND, '') = ? "
                                       "AND COALESCE(C.IPGO_COM, '') = ?")
        // a shipped box that came back is the re-receipt's to correct
        + (sign_ > 0 ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG F WHERE F.PAPER_NO = C.PAPER_NO "
                                      "AND F.OUT_GUBUN = '5' AND F.BARCODE = C.BARCODE)")
                     : QString());
    // The order follows the placeholders in the fragment above. The count, the delete and the
    // stock check's exclusion share this key, so they speak of the same boxes.
    const std::vector<db::Value> ownKey{fnBindText(logKind_), fnBindText(paper), fnBindText(com),   fnBindText(po),
                                        fnBindText(yarn),     fnBindText(lot),   fnBindText(cg),    fnBindText(bl),
                                        fnBindText(date),     p.kg,              fnBindText(brand), fnBindText(ipgo)};
    // The boxes a lowering gives back, the latest first; a re-receipt gives back those still in
    // stock first, which the box stock sync lets go and the stock check counts out.
    const QString givenBack = QStringLiteral("SELECT TOP %1 C.BARCODE").arg(std::max(d, 0LL)) + own
        + (sign_ > 0 ? QStringLiteral(" ORDER BY C.BARCODE DESC")
                     : QStringLiteral(" ORDER BY CASE WHEN EXISTS (SELECT 1 FROM MK_BLOCKSTATUS S WHERE S.BARCODE = C.BARCODE) "
                                      "THEN 0 ELSE 1 END, C.BARCODE DESC"));
    // Fewer matching boxes than the lowering needs means the log has changed, so the row is
    // refused before anything is deleted.
    if (d > 0) {
        if (!s.OpenResult(QStringLiteral("SELECT COUNT(*)") + own, ownKey)) return changed();
        const long long held = s.GData(0).toLongLong();
        s.MClose();
        if (held < d) return changed();
    }
    // A re-receipt kept (not cancelled) still needs its boxes in stock once the lowering's are
    // gone: checked before they go, so that the refusal is this save's own.
    if (sign_ < 0 && !r.cancel) {
        const std::vector<db::Value> stockKey{fnBindText(com), fnBindText(po), fnBindText(yarn), fnBindText(lot),
                                              fnBindText(cg),  fnBindText(bl), p.kg};
        if (SubconOutcome o = rereceiptStockRefusal(s, stockKey, d > 0 ? givenBack : QString(), ownKey, p.now,
                                                    fnKg(double(p.now) * p.kg));
            !o.ok)
            return o;
    }
    if (d > 0) {
        // The kind and paper are bound twice: once for the outer delete, once within the barcode
        // subquery. The outer pair matters because a returned box is logged under both kinds with
        // one barcode, and barcode alone would also delete its shipment row.
        std::vector<db::Value> del{fnBindText(logKind_), fnBindText(paper)};
        del.insert(del.end(), ownKey.begin(), ownKey.end());
        if (!s.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = ? AND PAPER_NO = ? AND BARCODE IN (")
                              + givenBack + QLatin1Char(')'),
                          del))
            return writeFailed(s);
        // A different number of deleted rows would leave the log and the line's count apart, so
        // the row is refused and rolled back.
        if (s.RowsAffected() != d) return changed();
    } else if (d < 0) {
        // More boxes go: from the stock of the line's style, block, yarn, lot, brand, source and weight.
        if (!s.OpenResult(QStringLiteral("SELECT WS_SERL, SMP_NO, BODY_GUBUN FROM MK_F2MOVE WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                          {fnBindText(paper), fnBindText(date)}))
            return writeFailed(s);
        if (s.EOF()) {
            s.MClose();
            return changed();
        }
        // The worksheet, SMP_NO and BODY_GUBUN come from the shipment's header, so added boxes are
        // logged like the document they join.
        const long long ws = s.GData(0).toLongLong();
        const QString smp = s.GData(1), body = s.GData(2);
        s.MClose();
        const QString group = QStringLiteral(" FROM MK_BLOCKSTATUS WHERE COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ? AND LOT_NO = ? "
                                             "AND CG_CODE = ? AND BL_CODE = ? AND YARN_KG = ? AND COALESCE(BRAND, '') = ? "
                                             "AND COALESCE(IPGO_COM, '') = ?");
        const std::vector<db::Value> groupKey{fnBindText(com), fnBindText(po), fnBindText(yarn),  fnBindText(lot), fnBindText(cg),
                                              fnBindText(bl),  p.kg,           fnBindText(brand), fnBindText(ipgo)};
        if (!s.OpenResult(QStringLiteral("SELECT COUNT(*)") + group, groupKey))
            return SubconOutcome::refuse(QStringLiteral("재고누락"), QStringLiteral("수정하려는 원사 재고가 없습니다. 저장되지 않았습니다. "));
        const long long held = s.GData(0).toLongLong();
        s.MClose();
        if (held < -d)
            // The screen's own sentence as it stands; the counts under it are the program's, in the work language.
            return SubconOutcome::refuse(QStringLiteral("재고누락"),
                                         QStringLiteral("수정하려는 원사 재고가 부족합니다. 저장되지 않았습니다. \r\n")
                                             + fnWorkText({"재고 %1 BOX, 추가 %2 BOX", "Tồn %1 BOX, thêm %2 BOX"}).arg(held).arg(-d));
        // Values in placeholder order: six for the select list, nine for the stock group, and the
        // worksheet once more for the sort. Boxes of the header's worksheet are taken first, then
        // others by barcode; the log keeps the header's worksheet in WS_SERL and the box's own in
        // IPGO_WS_SERL.
        std::vector<db::Value> ins{fnBindText(paper), fnBindText(date), ws, fnBindText(user), fnBindText(smp), fnBindText(body)};
        ins.insert(ins.end(), groupKey.begin(), groupKey.end());
        ins.push_back(ws);
        const QString sql =
            QStringLiteral("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, "
                           "IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, IPHA_NO, HS_YN, "
                           "SMP_YN, LONG_YN, WS_SERL, IPGO_WS_SERL, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN) "
                           "SELECT TOP %1 ?, '1', BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, "
                           "LOT_NO, BRAND, YARN_KG, IPGO_DATE, ?, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, ?, WS_SERL, "
                           "GETDATE(), ?, ?, ?")
                .arg(-d)
            + group + QStringLiteral(" ORDER BY CASE WHEN WS_SERL = ? THEN 0 ELSE 1 END, BARCODE");
        if (!s.ExecuteSql(sql, ins)) return writeFailed(s);
        // TOP quietly inserts fewer rows when stock runs short after the count, so the number is
        // checked again here.
        if (s.RowsAffected() != -d) return changed();
    }

    // The sign goes back on for the stored columns. A shipment of 10 with d 3 becomes 10 - 3 = 7;
    // a re-receipt of -10 becomes -10 - (-3) = -7. With d 0 the figures stay and only the update
    // stamp changes.
    std::vector<db::Value> up{static_cast<std::int64_t>(d * sign_), dKg * sign_, fnBindText(user)};
    up.insert(up.end(), lineKey.begin(), lineKey.end());
    if (!s.ExecuteSql(QStringLiteral("UPDATE MK_F2MOVE_SUB SET BOX_CNT = BOX_CNT - ?, YARN_KG = ROUND(YARN_KG - ?, 2), "
                                     "UP_DATE = GETDATE(), UP_SCODE = ?")
                          + lineWhere,
                      up))
        return writeFailed(s);
    // Looks at the totals as stored after the update. Zero is allowed for both kinds, since an
    // emptied line is deleted next.
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_F2MOVE_SUB") + lineWhere
                          + (sign_ > 0 ? QStringLiteral(" AND (0 > BOX_CNT OR 0 > YARN_KG)") : QStringLiteral(" AND (0 < BOX_CNT OR 0 < YARN_KG)")),
                      lineKey))
        return changed();
    const bool wrongSign = s.GData(0).toLongLong() > 0;
    s.MClose();
    if (wrongSign) return changed();

    // An emptied line goes; the header goes with the last line of either kind.
    if (!s.ExecuteSql(QStringLiteral("DELETE FROM MK_F2MOVE_SUB") + lineWhere + QStringLiteral(" AND BOX_CNT = 0 AND YARN_KG = 0"), lineKey))
        return writeFailed(s);
    QString error;
    // Called after the line delete so that a line just emptied no longer holds the header. A
    // failure refuses the row, and save() then undoes the line and log changes too.
    if (!data::fnDropDocumentWhenFree(s, QStringLiteral("MK_F2MOVE"),
            {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(paper)},
             {QStringLiteral("MOVE_DATE"), data::SqlValue::quoted(date)}}, &error))
        return saveError(QString::fromUtf8(kSubconWriteFailed) + QStringLiteral("\r\n") + error);
    return SubconOutcome::done();
}

} // namespace yarn
