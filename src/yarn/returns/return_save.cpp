/*
 * Books yarn boxes back to a supplier, or rewrites just the header of a return. fnReturnSave turns
 * typed counts into Taken entries, while fnReturnFeeSave passes none; both check the header, read
 * its numbers and hand a trimmed copy to save. save runs one transaction: after the closed-month
 * test writeHeader updates or inserts the header, then writeRow picks boxes from stock, raises the
 * line and adds one in-log row per box. Typed values are checked before the transaction and stored
 * data inside it, where a refusal rolls everything back.
 */
#include "yarn/returns/return_save.h"
#include "app/language.h"
#include "app/messages.h"

#include <cmath>
#include <optional>

#include "db/db_session.h"
#include "yarn/box_pick.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/store_steps.h"

namespace yarn {

namespace {

using Params = std::vector<db::Value>;

// The refusal for a failed statement or step; a detail, when there is one, goes on its own line
// under the standard text.
SubconOutcome failed(const QString& detail = {})
{
    return SubconOutcome::refuse(QStringLiteral("저장실패"), gsMsgNotSaved()
                                                               + (detail.isEmpty() ? QString() : QStringLiteral("\r\n") + detail));
}

// A grid row with a count above 0, its numbers already checked. row points into the caller's
// vector, which must live until save returns.
struct Taken {
    const ReturnRow* row;
    long long boxes;
    long long ws;
    double boxKg; // to the hundredth, as the stock holds it
};

// Whether `sql` (one bound value) finds a row; nullopt when it cannot be read.
std::optional<bool> exists(db::DbSession& s, const QString& sql, const QString& value)
{
    // Callers must test the optional before its value: nullopt is a failed read and ends in
    // failed(), false is a code that was not found and ends in a message about that code.
    if (!s.OpenResult(sql, {fnBindText(value)})) return std::nullopt;
    const bool found = !s.EOF();
    s.MClose();
    return found;
}

// The header, found by paper number and date: rewritten in its fee columns, partner and sample
// receipt, or inserted. A stored header of another style or customer refuses the save: its lines
// would be read as that style's. The partner is one the yarn can go back to (a partner marked
// for returns) and the order giver an employee in service: a code typed into its box and never
// looked up would book the return to a party or a person no list shows. A stored header keeps
// the partner it has without the test, so the freight of an old return can still be saved.
SubconOutcome writeHeader(db::DbSession& s, const ReturnHeader& h, double fee, double receipts, const QString& user)
{
    if (!s.OpenResult(QStringLiteral("SELECT PO_NO, COM_CODE, BANSONG_COM FROM MK_BANSONG WHERE PAPER_NO = ? AND BANSONG_DATE = ?"),
                      {fnBindText(h.paperNo), fnBindText(h.date)}))
        return failed(s.ErrorText());
    const bool found = !s.EOF();
    // The stored codes are trimmed because fixed-width columns come back padded; h was trimmed by
    // the caller. found is tested first, so no value is read from an empty result.
    const bool other = found && (s.GData(0).trimmed() != h.poNo || s.GData(1).trimmed() != h.comCode);
    // False for a new header as well, so an insert always has its partner tested.
    const bool samePartner = found && s.GData(2).trimmed() == h.bansongCom;
    s.MClose();
    if (other)
        return SubconOutcome::inform(QStringLiteral("송장번호 중복"),
                                     fnWorkText({"같은 반품일자에 다른 STYLE의 송장번호로 등록되어 있습니다. \r\n송장번호를 확인하십시오.", "Số hóa đơn này đã được đăng ký cho STYLE khác trong cùng ngày trả lại. \r\nHãy kiểm tra số hóa đơn."}));
    if (!samePartner) {
        const auto partner = exists(s, QStringLiteral("SELECT CODE FROM TSL15 WHERE CODE = ? AND JOUT_COM = 'Y'"), h.bansongCom);
        if (!partner) return failed(s.ErrorText());
        if (!*partner)
            return SubconOutcome::inform(QStringLiteral("반품처 확인"),
                                         fnWorkText({"반품처로 선택할 수 없는 거래처입니다: ", "Không thể chọn khách hàng này làm nơi trả lại: "}) + h.bansongCom);
    }
    // Tested only for an insert: the update below does not write ORD_MAN, so a stored order giver
    // stays as it is.
    if (!found && !h.ordMan.isEmpty()) {
        const auto giver = exists(s, QStringLiteral("SELECT EMP_CODE FROM TCFUSER WHERE EMP_CODE = ? AND USE_OX = '0'"), h.ordMan);
        if (!giver) return failed(s.ErrorText());
        if (!*giver)
            return SubconOutcome::inform(QStringLiteral("반품지시자 확인"),
                                         fnWorkText({"반품지시자로 선택할 수 없는 사원입니다: ", "Không thể chọn nhân viên này làm người chỉ thị trả lại: "}) + h.ordMan);
    }
    // The update leaves the driver, receiver, note, requester and remark as stored; changed values
    // for those in h have no effect on an existing header. The insert writes them all, with the
    // values in the order of its column list.
    const bool ok = found
        ? s.ExecuteSql(QStringLiteral("UPDATE MK_BANSONG SET TRUCK_FEE = ?, RCP_CNT = ?, FEE_GUBUN = ?, TAX_GUBUN = ?, "
                                      "BANSONG_COM = ?, SMP_NO = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                      "WHERE PAPER_NO = ? AND BANSONG_DATE = ?"),
                       {fee, receipts, fnBindText(h.feeGubun), fnBindText(h.taxGubun), fnBindText(h.bansongCom),
                        fnBindText(h.smpNo), fnBindText(user), fnBindText(h.paperNo), fnBindText(h.date)})
        : s.ExecuteSql(QStringLiteral("INSERT INTO MK_BANSONG (PAPER_NO, PO_NO, COM_CODE, BANSONG_DATE, BANSONG_COM, TRUCK_MAN, "
                                      "TRUCK_FEE, GOT_NAME, NOTE, REQ_MAN, ORD_MAN, BIGO, INS_DATE, INS_SCODE, FEE_GUBUN, "
                                      "RCP_CNT, TAX_GUBUN, SMP_NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, "
                                      "?, ?, ?, ?)"),
                       {fnBindText(h.paperNo), fnBindText(h.poNo), fnBindText(h.comCode), fnBindText(h.date),
                        fnBindText(h.bansongCom), fnBindTextOrNull(h.truckMan), fee, fnBindTextOrNull(h.gotName),
                        fnBindTextOrNull(h.note), fnBindTextOrNull(h.reqMan), fnBindTextOrNull(h.ordMan),
                        fnBindTextOrNull(h.bigo), fnBindText(user), fnBindText(h.feeGubun), receipts, fnBindText(h.taxGubun),
                        fnBindTextOrNull(h.smpNo)});
    return ok ? SubconOutcome::done() : failed(s.ErrorText());
}

// One grid row: its boxes chosen from the stock group (refused when fewer are left), the line
// added to or inserted, and one return row per box.
SubconOutcome writeRow(db::DbSession& s, const ReturnHeader& h, const Taken& t, const QString& user)
{
    const ReturnRow& r = *t.row;
    // Every condition narrows the stock group, brand and box weight included, so the boxes picked
    // are interchangeable. The weight is the rounded one, to match the stock.
    const BoxPick pick = fnPickBoxes(s,
                                     {{QStringLiteral("COM_CODE"), fnBindText(h.comCode)},
                                      {QStringLiteral("PO_NO"), fnBindText(h.poNo)},
                                      {QStringLiteral("WS_SERL"), t.ws},
                                      {QStringLiteral("YARN_CODE"), fnBindText(r.yarnCode)},
                                      {QStringLiteral("IPGO_COM"), fnBindText(r.ipgoCom)},
                                      {QStringLiteral("PASS_COM"), fnBindText(r.passCom)},
                                      {QStringLiteral("BRAND"), fnBindText(r.brand)},
                                      {QStringLiteral("LOT_NO"), fnBindText(r.lotNo)},
                                      {QStringLiteral("CG_CODE"), fnBindText(r.cgCode)},
                                      {QStringLiteral("BL_CODE"), fnBindText(r.blCode)},
                                      {QStringLiteral("YARN_KG"), t.boxKg}},
                                     t.boxes);
    // A pick fails in two ways: with an error text the stock could not be read, without one there
    // were too few boxes. The second names the yarn, lot and weight with the count in stock and
    // the count asked for, so the user can find the row.
    if (!pick.ok) {
        if (!pick.error.isEmpty()) return failed(pick.error);
        return SubconOutcome::inform(fnWorkText({"재고 부족", "Thiếu tồn kho"}),
                                     fnWorkText({"재고가 부족하여 저장되지 않았습니다: %1 LOT %2 %3kg 재고 %4 BOX, 반품 %5 BOX\r\n"
                                                 "확인후 다시 저장하여주십시오.",
                                                 "Không đủ tồn kho nên chưa lưu: %1 LOT %2 %3kg tồn %4 BOX, trả lại %5 BOX\r\n"
                                                 "Hãy kiểm tra rồi lưu lại."})
                                         .arg(r.yarnCode, r.lotNo, QString::number(t.boxKg, 'f', 2))
                                         .arg(pick.inStock)
                                         .arg(t.boxes));
    }
    // 3 boxes of 22.68 kg make 68.04. This is positive, as the line holds it, while the in-log
    // rows below carry the weight negative.
    const double kg = fnKg(double(t.boxes) * t.boxKg);

    // Brand is left out, so a second brand of the same yarn, lot and color codes adds to the
    // existing line, whose BRAND stays the one it was inserted with.
    const QString key = QStringLiteral(" WHERE PAPER_NO = ? AND BANSONG_DATE = ? AND YARN_CODE = ? AND WS_SERL = ? AND IPGO_COM = ? "
                                       "AND ISNULL(PASS_COM, '') = ? AND LOT_NO = ? AND CG_CODE = ? AND BL_CODE = ?");
    const Params keyValues{fnBindText(h.paperNo), fnBindText(h.date),   fnBindText(r.yarnCode),
                           t.ws,                  fnBindText(r.ipgoCom), fnBindText(r.passCom),
                           fnBindText(r.lotNo),   fnBindText(r.cgCode),  fnBindText(r.blCode)};
    // The three SET values come first and the nine key values after them, as the marks stand in
    // the statement.
    Params up{t.boxes, kg, fnBindText(user)};
    up.insert(up.end(), keyValues.begin(), keyValues.end());
    // Rounded as the sum is made: the line keeps its kilograms to the hundredth, as the boxes weigh
    // them, where a plain addition can leave a stray last digit in a column that holds no decimals
    // of its own (22.68 three times adds up to 68.039999...).
    if (!s.ExecuteSql(QStringLiteral("UPDATE MK_BANSONG_SUB SET BOX_CNT = BOX_CNT + ?, YARN_KG = ROUND(YARN_KG + ?, 2), UP_SCODE = ?, "
                                     "UP_DATE = GETDATE()")
                          + key,
                      up))
        return failed(s.ErrorText());
    // No row updated means the line does not exist yet. RowsAffected has to be read before another
    // statement runs, which the order of the && ensures.
    if (s.RowsAffected() == 0
        && !s.ExecuteSql(QStringLiteral("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, WS_SERL, YARN_CODE, LOT_NO, IPGO_COM, "
                                        "PASS_COM, BRAND, BOX_CNT, YARN_KG, CG_CODE, BL_CODE, INS_DATE, INS_SCODE, BODY_GUBUN) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)"),
                         {fnBindText(h.paperNo), fnBindText(h.date), t.ws, fnBindText(r.yarnCode), fnBindText(r.lotNo),
                          fnBindText(r.ipgoCom), fnBindText(r.passCom), fnBindText(r.brand), t.boxes, kg,
                          fnBindText(r.cgCode), fnBindText(r.blCode), fnBindText(user), fnBindText(h.bodyGubun)}))
        return failed(s.ErrorText());

    QString marks;
    // These four fill the marks in the SELECT list: date, user, paper number and BODY_GUBUN. The
    // barcodes follow because their IN list stands last.
    Params p{fnBindText(h.date), fnBindText(user), fnBindText(h.paperNo), fnBindText(h.bodyGubun)};
    for (const QString& b : pick.barcodes) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        p.push_back(fnBindText(b));
    }
    // The box's own data are copied from its stock row, so the return row repeats what the stock
    // says and not what the grid showed. The weight changes sign: a 22.68 kg box is written as
    // -22.68.
    if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, "
                                     "COM_CODE, WS_SERL, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, HS_YN, "
                                     "SMP_YN, LONG_YN, WORK_ID, BOX_KG, IPGO_DATE, INS_DATE, INS_SCODE, PAPER_NO, BODY_GUBUN) "
                                     "SELECT BARCODE, '5', 1, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, WS_SERL, YARN_CODE, "
                                     "JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, HS_YN, SMP_YN, LONG_YN, WORK_ID, "
                                     "YARN_KG * -1, ?, GETDATE(), ?, ?, ? FROM MK_BLOCKSTATUS WHERE BARCODE IN (")
                          + marks + QStringLiteral(")"),
                      p))
        return failed(s.ErrorText());
    // A picked barcode without a stock row would be left out of the insert silently, and the line
    // would count more boxes than the in-log. The refusal makes save undo both.
    if (s.RowsAffected() != t.boxes) return failed(fnWorkText({"반품된 BOX 수가 입력한 BOX 수와 다릅니다.", "Số BOX đã trả lại khác với số BOX đã nhập."}));
    return SubconOutcome::done();
}

struct Numbers {
    double fee = 0, receipts = 0;
};

// The freight and the receipt count as numbers, or the refusal.
SubconOutcome readNumbers(const ReturnHeader& h, Numbers* n)
{
    // The optional is tested before the sign, so text that is no number and a negative freight get
    // different messages.
    const auto fee = fnTypedAmount(h.truckFee, 2);
    if (!fee) return SubconOutcome::inform(QStringLiteral("입력값 확인"), fnWorkText({"운반비가 숫자가 아닙니다: ", "Phí vận chuyển không phải là số: "}) + h.truckFee);
    // A freight below 0 is a number, only not one a return is charged.
    if (*fee < 0)
        return SubconOutcome::inform(QStringLiteral("입력값 확인"),
                                     fnWorkText({"운반비는 0 이상의 숫자로 입력하십시오: ", "Hãy nhập phí vận chuyển là số từ 0 trở lên: "}) + h.truckFee);
    const auto receipts = fnTypedBoxCount(h.rcpCnt);
    if (!receipts)
        return SubconOutcome::inform(QStringLiteral("입력값 확인"), fnWorkText({"영수증개수는 0 이상의 정수로 입력하십시오: ", "Hãy nhập số biên nhận là số nguyên từ 0 trở lên: "}) + h.rcpCnt);
    n->fee = *fee;
    n->receipts = double(*receipts);
    return SubconOutcome::done();
}

// Works on a copy, so the caller's header keeps what was typed. Everything after it relies on the
// trimming: writeHeader compares and binds these fields as they are.
ReturnHeader trimmed(const ReturnHeader& in)
{
    ReturnHeader h = in;
    for (QString* t : {&h.paperNo, &h.date, &h.comCode, &h.poNo, &h.styleNo, &h.bansongCom, &h.reqMan, &h.ordMan, &h.note,
                       &h.truckMan, &h.truckFee, &h.gotName, &h.bigo, &h.feeGubun, &h.rcpCnt, &h.taxGubun, &h.wsStyle,
                       &h.smpNo, &h.bodyGubun})
        *t = t->trimmed();
    // Padded before any lookup, so that the header, line and in-log statements all use the same
    // form of the number.
    h.paperNo = fnPaperNoPad(h.paperNo);
    // Whatever is not exactly Y is stored as N, so an empty or unknown mark never reaches the
    // column.
    if (h.feeGubun != QLatin1String("Y")) h.feeGubun = QStringLiteral("N");
    if (h.taxGubun != QLatin1String("Y")) h.taxGubun = QStringLiteral("N");
    return h;
}

// Header and rows in one transaction; `rows` empty for the freight save, which compares the
// header with `read` first and leaves in it the header as written.
SubconOutcome save(db::DbSession& s, const ReturnHeader& h, const Numbers& n, const std::vector<Taken>& rows, const QString& user,
                   data::KeptImage* read = nullptr)
{
    if (!s.BeginTrans()) return failed(s.ErrorText());
    // Each refusal after BeginTrans has to leave through this, or the transaction would stay open.
    const auto rollback = [&s](SubconOutcome o) {
        s.RollbackTrans();
        return o;
    };
    // Asked inside the transaction and before any write, for the return's date and customer.
    const QString closing = fnMonthsClosedRefusal(s, h.date, {h.comCode});
    if (!closing.isEmpty()) return rollback(SubconOutcome::refuse(QStringLiteral("에러"), closing));
    const std::vector<data::ImageQuery> image{fnReturnHeaderImage(h.paperNo, h.date)};
    // Compared before writeHeader, which would itself change the image. A null read, as in
    // fnReturnSave, skips the comparison.
    if (read)
        if (const Outcome o = steps::unchangedSince(s, image, *read); !o.ok) return rollback(SubconOutcome::refuse(o.title, o.text));
    if (SubconOutcome o = writeHeader(s, h, n.fee, n.receipts, user); !o.ok) return rollback(o);
    // The header goes first, so its refusals come before any box is picked. If the third row lacks
    // stock, the header and the first two rows are rolled back with it.
    for (const Taken& t : rows)
        if (SubconOutcome o = writeRow(s, h, t, user); !o.ok) return rollback(o);
    std::optional<QString> written;
    // Read after the write but before the commit, so the image holds this save's own header and
    // not a later one from another workstation.
    if (read && !(written = data::fnReadImage(s, image))) return rollback(failed(s.ErrorText()));
    if (!s.CommitTrans()) return failed(s.ErrorText());
    // Handed over only after the commit; on a failure the caller keeps the image it had, which
    // still describes the stored header.
    if (read) read->take(*written);
    return SubconOutcome::done();
}

} // namespace

QString fnReturnWsSerlRefusal(const QString& wsSerl)
{
    return fnWorkText({"WS_SERL이 정수가 아닙니다: ", "WS_SERL không phải là số nguyên: "}) + wsSerl;
}

QString fnReturnBoxKgRefusal() { return fnWorkText({"BOX 중량이 올바르지 않습니다.", "Trọng lượng BOX không đúng."}); }

// True for exactly two style names, blanks around them aside. Such a style needs a receipt number,
// which fnReturnHeaderRefusal demands.
bool fnIsReturnSampleStyle(const QString& styleNo)

{
    const QString t = styleNo.trimmed();
    return t == QStringLiteral("샘플") || t == QStringLiteral("샘플2");
}

// Reports the first problem only, in the order of the tests. It gets the header as typed, before
// trimmed() has run, so each test trims for itself and a field of blanks counts as missing.
SubconOutcome fnReturnHeaderRefusal(const ReturnHeader& h)
{
    if (const QString r = fnPaperNoRefusal(h.paperNo); !r.isEmpty())
        return SubconOutcome::inform(h.paperNo.trimmed().isEmpty() ? QStringLiteral("송장번호 누락") : QStringLiteral("송장번호 오류"), r);
    if (h.poNo.trimmed().isEmpty())
        return SubconOutcome::inform(QStringLiteral("스타일번호 누락"), QStringLiteral("스타일번호가 선택되지 않았습니다. "));
    if (h.comCode.trimmed().isEmpty())
        return SubconOutcome::inform(QStringLiteral("거래처 누락"), QStringLiteral("거래처가 선택되지 않았습니다. "));
    if (h.date.trimmed().isEmpty())
        return SubconOutcome::inform(QStringLiteral("반품일자 누락"), QStringLiteral("반품일자가 입력되지 않았습니다. "));
    if (h.bansongCom.trimmed().isEmpty())
        return SubconOutcome::inform(QStringLiteral("반품처 누락"), QStringLiteral("반품처가 선택되지 않았습니다. "));
    // Either field missing is enough to refuse a sample; other styles may leave both empty.
    if (fnIsReturnSampleStyle(h.styleNo) && (h.wsStyle.trimmed().isEmpty() || h.smpNo.trimmed().isEmpty()))
        return SubconOutcome::refuse(QStringLiteral("접수번호 누락"), QStringLiteral("샘플 접수번호가 등록되지 않았습니다. "));
    return SubconOutcome::done();
}

SubconOutcome fnReturnSave(db::DbSession& db, const ReturnHeader& header, const std::vector<ReturnRow>& rows, const QString& user)
{
    // Counts first: a save without a count ends quietly, as the screen's zero totals do.
    std::vector<Taken> taken;
    for (const ReturnRow& r : rows) {
        const auto boxes = fnTypedBoxCount(r.count);
        if (!boxes)
            return SubconOutcome::inform(QStringLiteral("수량오류"),
                                         fnWorkText({"반품 BOX는 0 이상의 정수로 입력하십시오: ", "Hãy nhập BOX trả lại là số nguyên từ 0 trở lên: "}) + r.count.trimmed());
        // Skipped before the remaining checks, so a row without a count cannot block the save with
        // a bad WS_SERL or weight.
        if (*boxes == 0) continue;
        // This compares with the stock the row carries, without reading the database. The stock
        // may have shrunk since, so writeRow lets fnPickBoxes decide again.
        if (*boxes > r.stock)
            return SubconOutcome::inform(QStringLiteral("수량오류"), QStringLiteral("재고보다 반품량이 많을수 없습니다. 다시 입력하십시오"));
        bool wsOk = false;
        const long long ws = r.wsSerl.trimmed().toLongLong(&wsOk);
        if (!wsOk) return SubconOutcome::inform(QStringLiteral("입력값 확인"), fnReturnWsSerlRefusal(r.wsSerl));
        // isfinite is needed because NaN <= 0 is false and would pass the second test.
        if (!std::isfinite(r.boxKg) || r.boxKg <= 0)
            return SubconOutcome::inform(QStringLiteral("입력값 확인"), fnReturnBoxKgRefusal());
        // The weight is rounded here once, so the stock lookup and the line's kilograms use the
        // same figure.
        taken.push_back({&r, *boxes, ws, fnKg(r.boxKg)});
    }
    // Ends before the header is looked at, so an incomplete header raises no message when no count
    // was typed.
    if (taken.empty()) return {};
    if (SubconOutcome o = fnReturnHeaderRefusal(header); !o.ok) return o;
    Numbers n;
    if (SubconOutcome o = readNumbers(header, &n); !o.ok) return o;
    return save(db, trimmed(header), n, taken, user);
}

// The stored header as the freight save compares it. UP_SCODE and UP_DATE are included, so a
// rewrite by someone else shows even when it left the other columns the same. The paper number is
// trimmed but not padded here: a caller must pass it in its stored form, as save does.
data::ImageQuery fnReturnHeaderImage(const QString& paperNo, const QString& date)
{
    return {QStringLiteral("SELECT PO_NO, COM_CODE, BANSONG_COM, REQ_MAN, ORD_MAN, NOTE, TRUCK_MAN, TRUCK_FEE, GOT_NAME, BIGO, "
                           "FEE_GUBUN, RCP_CNT, TAX_GUBUN, SMP_NO, UP_SCODE, UP_DATE FROM MK_BANSONG "
                           "WHERE PAPER_NO = ? AND BANSONG_DATE = ?"),
            {fnBindText(paperNo.trimmed()), fnBindText(date.trimmed())}};
}

// Writes no lines or boxes. With read given, a header changed since that image was taken refuses
// the save, and after success read holds the new state, so a second save can follow without a new
// query.
SubconOutcome fnReturnFeeSave(db::DbSession& db, const ReturnHeader& header, const QString& user, data::KeptImage* read)
{
    if (SubconOutcome o = fnReturnHeaderRefusal(header); !o.ok) return o;
    Numbers n;
    if (SubconOutcome o = readNumbers(header, &n); !o.ok) return o;
    return save(db, trimmed(header), n, {}, user, read);
}

} // namespace yarn
