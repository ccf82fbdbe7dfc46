/*
 * Saves yarn boxes that come back from a subcontractor against the shipment they left on.
 * fnRereceiptSave trims and checks the input, parses the rows into numbers, then runs writeHeader
 * and one writeRow per row inside a single transaction. writeRow keeps two records in step: the
 * line in MK_F2MOVE_SUB, whose count and kilograms are negative, and the kind '5' rows in
 * MK_CHULGO_LOG, one per box. A helper that fails only returns a refusal; fnRereceiptSave does the
 * rollback, so the helpers must run inside its transaction.
 */
#include "yarn/subcontract/subcon_rereceipt_save.h"
#include "app/language.h"

#include <algorithm>
#include <cmath>

#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"

namespace yarn {

namespace {

const char* kWriteFailed = "저장중 에러가 발생하여 저장하지 못했습니다. ";

// A row after parsing, so that writeRow deals with numbers only. `cells` points into the caller's
// in.rows, which must not be resized or replaced while these rows are in use.
struct RowSubconRereceiptSave {
    const RereceiptRow* cells;
    long long boxes, oldBoxes;
    double kg, oldKg;
    bool loaded; // a line of a saved re-receipt
};

// The message takes the session's current error text, so call this straight after the failing
// statement, before a rollback or another statement.
SubconOutcome rereceiptWriteFailed(db::DbSession& s)
{
    return SubconOutcome::refuse(QStringLiteral("저장에러"), QString::fromUtf8(kWriteFailed) + QStringLiteral("\r\n") + s.ErrorText());
}

// The shipment's boxes of the chosen line: its number, style, lot, customer, yarn, worksheet
// serial, brand and source.
const char* kShipped = "C.PAPER_NO = ? AND C.PO_NO = ? AND C.LOT_NO = ? AND C.COM_CODE = ? AND C.YARN_CODE = ? "
                       "AND C.WS_SERL = ? AND COALESCE(C.IPGO_COM, '') = ? AND COALESCE(C.BRAND, '') = ?";
// Of them, those still at the subcontractor.
const char* kAway = " AND C.OUT_GUBUN = '1' AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG F WHERE F.PAPER_NO = C.PAPER_NO "
                    "AND F.OUT_GUBUN = '5' AND F.BARCODE = C.BARCODE)";

// The values stand in the order of the placeholders in kShipped; change the two together.
// bringBack and backParams append them after their own values, so in those statements kShipped has
// to stay behind the other placeholders.
std::vector<db::Value> shippedParams(const RereceiptSource& src, long long ws)
{
    return {fnBindText(src.paperNo), fnBindText(src.poNo),   fnBindText(src.lotNo), fnBindText(src.comCode),
            fnBindText(src.yarnCode), ws, fnBindText(src.ipgoCom), fnBindText(src.brand)};
}

// Back-logs `count` of the boxes still away, the latest first, into the row's block at `kg`.
SubconOutcome bringBack(db::DbSession& s, const RereceiptInput& in, long long ws, const RereceiptRow& r, long long count,
                        double kg)
{
    // Counting first lets the refusal name both figures: with 4 boxes still away and 6 typed, the
    // user reads 4 and 6, and no log row is inserted.
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_CHULGO_LOG C WHERE ") + QString::fromUtf8(kShipped)
                          + QString::fromUtf8(kAway),
                      shippedParams(in.source, ws)))
        return SubconOutcome::refuse(QStringLiteral("출고내역 미확인"), QStringLiteral("외주 출고내역이 존재하지 않습니다. "));
    const long long away = s.GData(0).toLongLong();
    s.MClose();
    if (away < count)
        return SubconOutcome::refuse(QStringLiteral("출고정보부족"),
                                     fnWorkText({"반입가능한 출고정보가 모자랍니다. \r\n반입 가능 %1 BOX, 입력 %2 BOX",
                                                 "Không đủ thông tin xuất để nhập lại. \r\nCó thể nhập lại %1 BOX, đã nhập %2 BOX"})
                                         .arg(away)
                                         .arg(count));

    // The values for the SELECT list come first (weight, date, warehouse, block, user), because
    // their placeholders stand before those of the WHERE clause.
    std::vector<db::Value> p{kg, fnBindText(in.date), fnBindText(r.cgCode), fnBindText(r.blCode), fnBindText(in.user)};
    for (db::Value& v : shippedParams(in.source, ws)) p.push_back(std::move(v));
    // Each new row copies the box's kind '1' row, barcode included, and replaces the kind, weight,
    // date, block and entry stamp. Once the kind '5' row exists, kAway leaves that box out, which
    // is what stops one box from being brought back twice.
    const QString sql =
        QStringLiteral("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, "
                       "IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, IPHA_NO, HS_YN, "
                       "SMP_YN, LONG_YN, WS_SERL, IPGO_WS_SERL, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE) "
                       "SELECT TOP %1 C.PAPER_NO, '5', C.BARCODE, C.PO_NO, C.COM_CODE, C.YARN_CODE, C.JANSA_YN, C.SUNYUM, "
                       "C.IPGO_COM, C.PASS_COM, C.LOT_NO, C.BRAND, ?, C.IPGO_DATE, ?, ?, ?, C.IPHA_NO, C.HS_YN, C.SMP_YN, "
                       "C.LONG_YN, C.WS_SERL, C.IPGO_WS_SERL, C.SMP_NO, C.BODY_GUBUN, GETDATE(), ? FROM MK_CHULGO_LOG C WHERE ")
            .arg(count)
        + QString::fromUtf8(kShipped) + QString::fromUtf8(kAway) + QStringLiteral(" ORDER BY C.BARCODE DESC");
    // The count above and this insert are separate statements, so the number of rows is checked
    // again. Fewer rows than `count` would leave the line claiming more boxes than the log holds.
    if (!s.ExecuteSql(sql, p) || s.RowsAffected() != count) return rereceiptWriteFailed(s);
    return SubconOutcome::done();
}

// The kind 5 rows this line of the re-receipt wrote: its date, block and the weight they carry.
QString backRows() { return QStringLiteral("C.OUT_GUBUN = '5' AND C.CHULGO_DATE = ? AND C.CG_CODE = ? AND C.BL_CODE = ? AND C.BOX_KG = ? AND "); }

// `kg` must be the weight the log rows carry now, not the one just typed. writeRow passes oldKg;
// with the new weight the rows of a line being reweighed would not be found.
std::vector<db::Value> backParams(const RereceiptInput& in, long long ws, const RereceiptRow& r, double kg)
{
    std::vector<db::Value> p{fnBindText(in.date), fnBindText(r.cgCode), fnBindText(r.blCode), kg};
    for (db::Value& v : shippedParams(in.source, ws)) p.push_back(std::move(v));
    return p;
}

// Writes one row's line and its boxes. Without a stored line it inserts one and back-logs the
// boxes. With a stored line it applies only the difference between the typed and the loaded
// figures, so a newly added row for the same yarn, lot, date and block adds to what is there.
SubconOutcome writeRow(db::DbSession& s, const RereceiptInput& in, long long ws, const RowSubconRereceiptSave& r)
{
    const RereceiptRow& c = *r.cells;
    const RereceiptSource& src = in.source;
    const std::vector<db::Value> key{fnBindText(src.paperNo), fnBindText(src.yarnCode), fnBindText(in.date),
                                     fnBindText(src.lotNo),   fnBindText(c.cgCode),     fnBindText(c.blCode)};
    const QString where =
        QStringLiteral(" WHERE PAPER_NO = ? AND YARN_CODE = ? AND MOVE_DATE = ? AND LOT_NO = ? AND CG_CODE = ? AND BL_CODE = ?");
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_F2MOVE_SUB") + where, key)) return rereceiptWriteFailed(s);
    const bool exists = s.GData(0).toLongLong() > 0;
    s.MClose();

    if (!exists) {
        // A line loaded from a saved re-receipt that is gone meanwhile is not made again.
        if (r.loaded) return SubconOutcome::refuse(QStringLiteral("저장에러"), QString::fromUtf8(kSubconChanged));
        // No stored line and no boxes means nothing came back, so no empty line is made.
        if (r.boxes == 0) return SubconOutcome::done();
        // Quantities go in as negatives: 3 boxes of 22.68 kg become BOX_CNT -3 and YARN_KG -68.04.
        // Summed with the shipment line, they leave what is still away.
        if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, YARN_CODE, MOVE_DATE, LOT_NO, IPGO_COM, PASS_COM, "
                                         "BRAND, BOX_CNT, YARN_KG, GUBUN, SUNYUM, CG_CODE, BL_CODE, INS_DATE, INS_SCODE) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'I', ?, ?, ?, GETDATE(), ?)"),
                          {fnBindText(src.paperNo), fnBindText(src.yarnCode), fnBindText(in.date), fnBindText(src.lotNo),
                           fnBindTextOrNull(src.ipgoCom), fnBindText(src.passCom), fnBindTextOrNull(src.brand), -r.boxes,
                           fnKg(-double(r.boxes) * r.kg), fnBindText(src.sunyum), fnBindText(c.cgCode), fnBindText(c.blCode),
                           fnBindText(in.user)}))
            return SubconOutcome::refuse(QStringLiteral(" 저장에러"), QString::fromUtf8(kWriteFailed) + QStringLiteral("\r\n") + s.ErrorText());
        return bringBack(s, in, ws, c, r.boxes, r.kg);
    }

    // An existing line. The row's weight applies to every box of the row, so the line (which
    // drops the row's old boxes and kilograms and takes its new ones) stays equal to its boxes.
    // The line first, then its boxes.
    std::vector<db::Value> up{r.boxes - r.oldBoxes, fnKg(double(r.boxes) * r.kg - double(r.oldBoxes) * r.oldKg)};
    // These amounts are subtracted from figures that are already negative. Going from 5 boxes of
    // 20 kg to 3 gives -2 and -40, so a line of -5 and -100 becomes -3 and -60.
    up.insert(up.end(), key.begin(), key.end());
    // Rounded as the difference is made, as the shipment's addition is.
    if (!s.ExecuteSql(QStringLiteral("UPDATE MK_F2MOVE_SUB SET BOX_CNT = BOX_CNT - ?, YARN_KG = ROUND(YARN_KG - ?, 2)") + where, up))
        return rereceiptWriteFailed(s);
    // A falling count deletes log rows, a rising one adds them through bringBack. The deletion
    // runs before the reweighing, so the latest boxes are the ones removed and the remaining ones
    // take the new weight.
    const long long d = r.boxes - r.oldBoxes;
    if (d < 0) {
        // Fewer boxes: the row's own boxes go back out, the latest first.
        std::vector<db::Value> p{fnBindText(src.paperNo)};
        // The shipment number is bound twice, for the outer DELETE and again among the shipment's
        // values. The outer kind and number keep the DELETE off the box's kind '1' row, which has
        // the same barcode.
        for (db::Value& v : backParams(in, ws, c, r.oldKg)) p.push_back(std::move(v));
        const QString sql = QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5' AND PAPER_NO = ? AND BARCODE IN "
                                           "(SELECT TOP %1 C.BARCODE FROM MK_CHULGO_LOG C WHERE ")
                                .arg(-d)
            + backRows() + QString::fromUtf8(kShipped) + QStringLiteral(" ORDER BY C.BARCODE DESC)");
        if (!s.ExecuteSql(sql, p)) return rereceiptWriteFailed(s);
        // Fewer matches than asked would put the line and the log out of step. The refusal makes
        // fnRereceiptSave roll back the line update made above as well.
        if (s.RowsAffected() != -d)
            return SubconOutcome::refuse(QStringLiteral("에러발생"), QStringLiteral("저장중 에러가발생하여 저장되지 않았습니다. "));
    }
    // The boxes present both before and after. With 5 loaded and 7 typed at a new weight, five are
    // reweighed here and bringBack adds the other two at that weight. With 0 typed there is
    // nothing to reweigh.
    const long long kept = std::min(r.boxes, r.oldBoxes);
    // The weights are parsed doubles, so a tiny difference between them does not count as a
    // change.
    if (kept > 0 && std::abs(r.kg - r.oldKg) > 0.0001) {
        std::vector<db::Value> p{r.kg, fnBindText(src.paperNo)};
        for (db::Value& v : backParams(in, ws, c, r.oldKg)) p.push_back(std::move(v));
        const QString sql = QStringLiteral("UPDATE MK_CHULGO_LOG SET BOX_KG = ? WHERE OUT_GUBUN = '5' AND PAPER_NO = ? AND BARCODE IN "
                                           "(SELECT TOP %1 C.BARCODE FROM MK_CHULGO_LOG C WHERE ")
                                .arg(kept)
            + backRows() + QString::fromUtf8(kShipped) + QStringLiteral(" ORDER BY C.BARCODE DESC)");
        if (!s.ExecuteSql(sql, p)) return rereceiptWriteFailed(s);
        if (s.RowsAffected() != kept)
            return SubconOutcome::refuse(QStringLiteral("에러발생"), QStringLiteral("저장중 에러가발생하여 저장되지 않았습니다. "));
    }
    // Added boxes pass the same shortage check as a new line, since they too are drawn from those
    // still away.
    if (d > 0)
        if (SubconOutcome o = bringBack(s, in, ws, c, d, r.kg); !o.ok) return o;
    return SubconOutcome::done();
}

// Keeps one header per shipment number and re-receipt date. An existing header gets only the
// transport, receiver, note and similar typed fields. A new one is copied from the header at
// source.rowDate, which supplies the customer, style and subcontractor, so a wrong rowDate finds
// nothing to copy and the save is refused.
SubconOutcome writeHeader(db::DbSession& s, const RereceiptInput& in, double fee)
{
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_F2MOVE WHERE MOVE_DATE = ? AND PAPER_NO = ?"),
                      {fnBindText(in.date), fnBindText(in.source.paperNo)}))
        return SubconOutcome::refuse(QStringLiteral("저장에러"),
                                     QStringLiteral("저장중 에러가 발생하여 저장되지 않았습니다. \r\n") + s.ErrorText());
    const bool exists = s.GData(0).toLongLong() > 0;
    s.MClose();
    bool ok;
    if (exists)
        ok = s.ExecuteSql(QStringLiteral("UPDATE MK_F2MOVE SET TRUCK_MAN = ?, TRUCK_FEE = ?, GOT_NAME = ?, NOTE = ?, SUB_PROD_NO = ?, "
                                         "FEE_GUBUN = ? WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                          {fnBindTextOrNull(in.truckMan), fee, fnBindTextOrNull(in.gotName), fnBindTextOrNull(in.note),
                           fnBindText(in.subProdNo), fnBindText(in.feeGubun), fnBindText(in.source.paperNo), fnBindText(in.date)});
    else
        ok = s.ExecuteSql(
                 QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, REQ_MAN, "
                                "ORD_MAN, SMP_NO, BODY_GUBUN, TRUCK_MAN, TRUCK_FEE, GOT_NAME, NOTE, SUB_PROD_NO, FEE_GUBUN, "
                                "INS_DATE, INS_SCODE) SELECT PAPER_NO, ?, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, REQ_MAN, "
                                "ORD_MAN, SMP_NO, BODY_GUBUN, ?, ?, ?, ?, ?, ?, GETDATE(), ? FROM MK_F2MOVE "
                                "WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                 {fnBindText(in.date), fnBindTextOrNull(in.truckMan), fee, fnBindTextOrNull(in.gotName),
                  fnBindTextOrNull(in.note), fnBindText(in.subProdNo), fnBindText(in.feeGubun), fnBindText(in.user),
                  fnBindText(in.source.paperNo), fnBindText(in.source.rowDate)})
            && s.RowsAffected() == 1; // the header copied must exist
    if (!ok)
        return SubconOutcome::refuse(QStringLiteral("저장에러"),
                                     QStringLiteral("저장중 에러가 발생하여 저장되지 않았습니다. \r\n") + s.ErrorText());
    return SubconOutcome::done();
}

} // namespace

// Warehouse and block are filled separately, so a row with only its block typed still takes the
// warehouse from above. The row above serves as source whatever its state, even "D". Writing the
// condition as j + 1 < size keeps an empty list from wrapping around.
void sbRereceiptFillDown(std::vector<RereceiptRow>& rows)
{
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        RereceiptRow& next = rows[j + 1];
        if (next.state.trimmed() != QLatin1String("I")) continue;
        if (next.cgCode.trimmed().isEmpty()) next.cgCode = rows[j].cgCode;
        if (next.blCode.trimmed().isEmpty()) next.blCode = rows[j].blCode;
    }
}

// Changes `in` as it goes: the trimmed texts, the filled-down blocks and the cleared old figures
// stay there even when the save is refused.
SubconOutcome fnRereceiptSave(db::DbSession& s, RereceiptInput& in)
{
    RereceiptSource& src = in.source;
    for (QString* t : {&in.date, &in.truckMan, &in.truckFee, &in.gotName, &in.note, &in.subProdNo, &in.feeGubun, &src.lotNo,
                       &src.rowDate, &src.paperNo, &src.comCode, &src.yarnCode, &src.ipgoCom, &src.brand, &src.sunyum,
                       &src.passCom, &src.wsSerl, &src.poNo})
        *t = t->trimmed();
    // Lines loaded from a re-receipt of another date are that re-receipt's, not the date's: saved
    // under the date typed they are a new re-receipt, its lines typed as they stand (the boxes taken
    // from those still away), and the re-receipt loaded stays as it is.
    if (!in.linesDate.trimmed().isEmpty() && in.linesDate.trimmed() != in.date)
        for (RereceiptRow& r : in.rows) {
            // With the old figures blank the row no longer counts as loaded below. The block check
            // is skipped, and writeRow inserts a line instead of refusing because the loaded one
            // is missing under the new date.
            r.oldBoxes.clear();
            r.oldKg.clear();
            r.loadedCg.clear();
            r.loadedBl.clear();
        }
    if (src.paperNo.isEmpty())
        return SubconOutcome::inform(QStringLiteral("원사 정보 누락"), QStringLiteral("원사를 선택하지 않아 저장되지 않습니다. "));
    // A single row without a warehouse counts as no data. This has to come before the block check,
    // or the user would be told of a missing block instead.
    if (in.rows.empty() || (in.rows.size() == 1 && in.rows[0].cgCode.trimmed().isEmpty()))
        return SubconOutcome::refuse(QStringLiteral("자료없음"), QStringLiteral("저장할 자료가 없습니다. "));
    // Row 0 has no row above to fill from, so its block is judged on its own. The fill-down still
    // runs before the refusal, so `in` keeps the filled values.
    const RereceiptRow& first = in.rows[0];
    const bool firstWithoutBlock =
        first.state.trimmed() == QLatin1String("I") && (first.cgCode.trimmed().isEmpty() || first.blCode.trimmed().isEmpty());
    sbRereceiptFillDown(in.rows);
    if (firstWithoutBlock)
        return SubconOutcome::inform(QStringLiteral("BLOCK 누락"), QStringLiteral("블럭정보가 입력되지 않아 저장되지 않습니다. "));

    bool wsOk = false;
    // WS_SERL is bound as a number. A blank or non-numeric serial is reported as yarn not chosen,
    // because the serial comes with the chosen line.
    const long long ws = src.wsSerl.toLongLong(&wsOk);
    if (!wsOk) return SubconOutcome::inform(QStringLiteral("원사 정보 누락"), QStringLiteral("원사를 선택하지 않아 저장되지 않습니다. "));
    const auto fee = fnTypedAmount(in.truckFee, 0);
    if (!fee) return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnWorkText({"운송료는 숫자로 입력하십시오: ", "Hãy nhập phí vận chuyển bằng số: "}) + in.truckFee);
    std::vector<RowSubconRereceiptSave> rows;
    for (const RereceiptRow& c : in.rows) {
        // A row marked "D" is passed over: its figures are not checked and writeRow does not run
        // for it.
        if (c.state.trimmed() == QLatin1String("D")) continue;
        // A gap can remain after the fill-down, because rows in a state other than "I" are not
        // filled.
        if (c.cgCode.trimmed().isEmpty() || c.blCode.trimmed().isEmpty())
            return SubconOutcome::inform(QStringLiteral("BLOCK 누락"), QStringLiteral("블럭정보가 입력되지 않아 저장되지 않습니다. "));
        // A loaded line stays in the block it came back into: written as a new line in another
        // block, its boxes would come back a second time while the loaded line kept them.
        const bool loaded = !c.oldBoxes.trimmed().isEmpty();
        if (loaded && !c.loadedBl.trimmed().isEmpty()
            && (c.cgCode.trimmed() != c.loadedCg.trimmed() || c.blCode.trimmed() != c.loadedBl.trimmed()))
            return SubconOutcome::refuse(
                QStringLiteral("입력값 확인"),
                fnWorkText({"반입된 BLOCK은 바꿀 수 없습니다. 외주원사 반입 수정.취소 등록에서 취소한 뒤 다시 반입하십시오: ",
                            "Không thể đổi BLOCK đã nhập lại. Hãy hủy ở màn hình điều chỉnh, hủy bỏ soi gia công tái nhập rồi nhập lại: "})
                    + c.loadedBl.trimmed());
        // The loaded figures must parse just as the typed ones must, since the change to the
        // stored line is calculated from both.
        const auto boxes = fnTypedBoxCount(c.boxes);
        const auto oldBoxes = fnTypedBoxCount(c.oldBoxes);
        const auto kg = fnTypedAmount(c.boxKg, 2);
        const auto oldKg = fnTypedAmount(c.oldKg, 2);
        if (!boxes || !oldBoxes)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnWorkText({"BOX 수는 0 이상의 정수로 입력하십시오: ", "Hãy nhập số BOX là số nguyên từ 0 trở lên: "}) + c.boxes.trimmed());
        if (!kg || !oldKg)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnWorkText({"중량이 숫자가 아닙니다: ", "Trọng lượng không phải là số: "}) + c.boxKg.trimmed());
        if (*kg < 0)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         fnWorkText({"중량은 0 이상의 숫자로 입력하십시오: ", "Hãy nhập trọng lượng là số từ 0 trở lên: "}) + c.boxKg.trimmed());
        // Zero boxes may go without a weight. A loaded line of 4 boxes set to 0 has its four log
        // rows deleted and its count brought from -4 to 0.
        if (*boxes > 0 && *kg <= 0)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnWorkText({"BOX 중량을 입력하십시오.", "Hãy nhập trọng lượng BOX."}));
        rows.push_back({&c, *boxes, *oldBoxes, *kg, *oldKg, loaded});
    }

    // Nothing above touches the database, so those refusals need no rollback.
    if (!s.BeginTrans()) return SubconOutcome::refuse(QStringLiteral("저장에러"), s.ErrorText());
    SubconOutcome o;
    // Asked inside the transaction and before the first write, so a closed month stops both the
    // header and the lines.
    if (const QString closed = fnMonthsClosedRefusal(s, in.date, {src.comCode}); !closed.isEmpty())
        o = SubconOutcome::refuse(QStringLiteral("에러"), closed);
    else
        o = writeHeader(s, in, *fee);
    for (std::size_t i = 0; o.ok && i < rows.size(); ++i) o = writeRow(s, in, ws, rows[i]);
    // The one rollback for the month check, the header and the rows. The outcome already holds its
    // error text, so rolling back does not lose it.
    if (!o.ok) {
        s.RollbackTrans();
        return o;
    }
    if (!s.CommitTrans()) return SubconOutcome::refuse(QStringLiteral("저장에러"), s.ErrorText());
    return SubconOutcome::done();
}

} // namespace yarn
