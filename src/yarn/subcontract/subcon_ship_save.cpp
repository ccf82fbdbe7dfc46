/*
 * Saves a shipment of yarn boxes to a subcontractor, or just the header of a shipment that was
 * opened. fnShipmentSave checks the input, then in one transaction checks for closed months,
 * compares the stored header with the one read earlier, writes the header and hands each row with
 * boxes to writeRow. writeRow picks boxes from MK_BLOCKSTATUS, logs them as kind '1' in
 * MK_CHULGO_LOG and adds them to the line in MK_F2MOVE_SUB. An opened shipment passes on no rows,
 * so its lines and boxes stay as stored.
 */
#include "yarn/subcontract/subcon_ship_save.h"
#include "app/language.h"

#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/store_steps.h"

namespace yarn {

namespace {

const char* kShipFailTitle = "저장실패";
const char* kFailText = "저장중 에러가발생하여 저장되지 않았습니다. ";

// A parsed row with at least one box. `cells` points into the caller's in.rows, which must keep
// its size while these rows are in use.
struct Row {
    const ShipmentRow* cells;
    long long boxes;
    double boxKg;
};

// Builds the refusal shared by the write steps. `detail` is put on a line of its own, and the line
// break is left out when there is none.
SubconOutcome failed(const QString& detail = {})
{
    return SubconOutcome::refuse(QString::fromUtf8(kShipFailTitle),
                                 QString::fromUtf8(kFailText) + (detail.isEmpty() ? QString() : QStringLiteral("\r\n") + detail));
}

// Updates the header of this number and date, or inserts it. The update leaves customer, style,
// subcontractor and remarks alone and stamps the user and time. On false the caller reads the
// error text, so nothing else may run on the session in between.
bool writeHeader(db::DbSession& s, const ShipmentInput& in, long long ws, const db::Value& nameNo, double fee)
{
    if (!s.OpenResult(QStringLiteral("SELECT PAPER_NO FROM MK_F2MOVE WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                      {fnBindText(in.paperNo), fnBindText(in.moveDate)}))
        return false;
    const bool found = !s.EOF();
    s.MClose();
    if (found)
        return s.ExecuteSql(QStringLiteral("UPDATE MK_F2MOVE SET TRUCK_FEE = ?, FEE_GUBUN = ?, WS_SERL = ?, NAME_NO = ?, "
                                           "SMP_NO = ?, UP_SCODE = ?, UP_DATE = GETDATE() WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                            {fee, fnBindText(in.feeGubun), ws, nameNo, fnBindText(in.smpNo), fnBindText(in.user),
                             fnBindText(in.paperNo), fnBindText(in.moveDate)});
    return s.ExecuteSql(
        QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, PO_NO, COM_CODE, WS_SERL, NAME_NO, MOVE_DATE, SUB_COM, TRUCK_MAN, "
                       "GOT_NAME, NOTE, REQ_MAN, ORD_MAN, BIGO, TRUCK_FEE, INS_DATE, INS_SCODE, FEE_GUBUN, SMP_NO, BODY_GUBUN) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?, ?)"),
        {fnBindText(in.paperNo), fnBindText(in.poNo), fnBindText(in.comCode), ws, nameNo, fnBindText(in.moveDate),
         fnBindText(in.subCom), fnBindTextOrNull(in.truckMan), fnBindTextOrNull(in.gotName), fnBindTextOrNull(in.note),
         fnBindTextOrNull(in.reqMan), fnBindTextOrNull(in.ordMan), fnBindTextOrNull(in.bigo), fee, fnBindText(in.user),
         fnBindText(in.feeGubun), fnBindText(in.smpNo), fnBindText(in.bodyGubun)});
}

// The stock group of a row: the style's boxes of the row's block, yarn, lot, brand, source and weight.
const char* kGroup = " FROM MK_BLOCKSTATUS WHERE PO_NO = ? AND COM_CODE = ? AND CG_CODE = ? AND BL_CODE = ? AND YARN_CODE = ? "
                     "AND LOT_NO = ? AND COALESCE(BRAND, '') = ? AND COALESCE(IPGO_COM, '') = ? AND YARN_KG = ?";

// The values follow the placeholders of kGroup, and the count and the insert both use them, so
// both look at the same boxes. The weight is part of the group: boxes of 20 kg and 22.68 kg in one
// block are separate stock.
std::vector<db::Value> groupParams(const ShipmentInput& in, const Row& r)
{
    const ShipmentRow& c = *r.cells;
    return {fnBindText(in.poNo), fnBindText(in.comCode), fnBindText(c.cgCode), fnBindText(c.blCode), fnBindText(c.yarnCode),
            fnBindText(c.lotNo), fnBindText(c.brand), fnBindText(c.ipgoCom), r.boxKg};
}

// Ships one row in three steps: check the stock, log the boxes, then book them on the line. The
// line comes last, so it is touched only after the log has taken exactly the number asked for.
SubconOutcome writeRow(db::DbSession& s, const ShipmentInput& in, long long ws, const Row& r)
{
    const ShipmentRow& c = *r.cells;
    if (!s.OpenResult(QStringLiteral("SELECT COUNT(*)") + QString::fromUtf8(kGroup), groupParams(in, r)))
        return failed(s.ErrorText());
    const long long held = s.GData(0).toLongLong();
    s.MClose();
    // Checked before the insert because TOP would simply take fewer boxes. With 5 held and 8
    // typed, the message names the yarn, lot, block, weight and both counts.
    if (held < r.boxes)
        return failed(fnWorkText({"재고가 부족합니다: %1 LOT %2 %3-%4 %5kg 재고 %6 BOX, 출고 %7 BOX",
                                  "Không đủ tồn kho: %1 LOT %2 %3-%4 %5kg tồn %6 BOX, xuất %7 BOX"})

                          .arg(c.yarnCode, c.lotNo, c.cgCode, c.blCode, QString::number(r.boxKg))
                          .arg(held)
                          .arg(r.boxes));

    // The worksheet line's own boxes first, then the group's others, each oldest first.
    std::vector<db::Value> p{fnBindText(in.paperNo), fnBindText(in.moveDate), ws, fnBindText(in.user), fnBindText(in.smpNo),
                             fnBindText(in.bodyGubun)};
    for (db::Value& v : groupParams(in, r)) p.push_back(std::move(v));
    // The serial is bound a second time for the ORDER BY, whose placeholder comes after those of
    // the group.
    p.push_back(ws);
    // The log row's WS_SERL is the shipment's serial, while the box's own serial goes into
    // IPGO_WS_SERL. The two differ when a box of another worksheet line fills up the count.
    const QString insert =
        QStringLiteral("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, "
                       "IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, IPHA_NO, HS_YN, "
                       "SMP_YN, LONG_YN, WS_SERL, IPGO_WS_SERL, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN) "
                       "SELECT TOP %1 ?, '1', BARCODE, PO_NO, COM_CODE, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, "
                       "LOT_NO, BRAND, YARN_KG, IPGO_DATE, ?, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, ?, WS_SERL, "
                       "GETDATE(), ?, ?, ?")
            .arg(r.boxes)
        + QString::fromUtf8(kGroup) + QStringLiteral(" ORDER BY CASE WHEN WS_SERL = ? THEN 0 ELSE 1 END, BARCODE");
    if (!s.ExecuteSql(insert, p)) return failed(s.ErrorText());
    // The stock may have changed between the count and the insert. A different number of rows
    // fails the save, so the line never books boxes that were not logged.
    if (s.RowsAffected() != r.boxes) return failed(fnWorkText({"출고된 BOX 수가 입력한 BOX 수와 다릅니다.", "Số BOX đã xuất khác với số BOX đã nhập."}));

    // The line holds what its boxes weigh.
    const double kg = fnKg(double(r.boxes) * r.boxKg);
    // The weight is not in this key, so rows that differ only in weight share one line: 3 boxes of
    // 22.68 kg and 2 of 20 kg end up as 5 boxes and 108.04 kg.
    const std::vector<db::Value> key{fnBindText(in.paperNo), fnBindText(in.moveDate), fnBindText(c.yarnCode),
                                     fnBindText(c.lotNo),   fnBindText(c.cgCode),   fnBindText(c.blCode),
                                     fnBindText(c.brand),   fnBindText(c.ipgoCom)};
    const QString where = QStringLiteral(" WHERE PAPER_NO = ? AND MOVE_DATE = ? AND YARN_CODE = ? AND LOT_NO = ? AND CG_CODE = ? "
                                         "AND BL_CODE = ? AND COALESCE(BRAND, '') = ? AND COALESCE(IPGO_COM, '') = ?");
    // The update is tried first and the insert follows only when it matched no line. Because it
    // adds, a further shipment under the same number and date increases the stored figures instead
    // of replacing them.
    std::vector<db::Value> up{r.boxes, kg};
    up.insert(up.end(), key.begin(), key.end());
    // Rounded as the sum is made: a plain addition can leave a stray last digit in a column that
    // holds no decimals of its own (22.68 three times adds up to 68.039999...).
    if (!s.ExecuteSql(QStringLiteral("UPDATE MK_F2MOVE_SUB SET BOX_CNT = BOX_CNT + ?, YARN_KG = ROUND(YARN_KG + ?, 2)") + where, up))
        return failed(s.ErrorText());
    // RowsAffected refers to the last statement, so read it before running another.
    if (s.RowsAffected() > 0) return SubconOutcome::done();
    // The first boxes under this key. SUNYUM becomes 'Y' when the row has a colour and 'N' when
    // that cell is blank.
    if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, IPGO_COM, PASS_COM, "
                                     "BRAND, BOX_CNT, YARN_KG, GUBUN, SUNYUM, CG_CODE, BL_CODE, INS_DATE, INS_SCODE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'O', ?, ?, ?, GETDATE(), ?)"),
                      {fnBindText(in.paperNo), fnBindText(in.moveDate), fnBindText(c.yarnCode), fnBindText(c.lotNo),
                       fnBindTextOrNull(c.ipgoCom), fnBindText(c.passCom), fnBindTextOrNull(c.brand), r.boxes, kg,
                       fnBindText(c.color.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("Y")),
                       fnBindText(c.cgCode), fnBindText(c.blCode), fnBindText(in.user)}))
        return failed(s.ErrorText());
    return SubconOutcome::done();
}

} // namespace

// The query behind the check for changes made meanwhile. It includes UP_SCODE and UP_DATE, so an
// update by writeHeader shows up even when the other fields end up the same.
data::ImageQuery fnShipmentHeaderImage(const QString& paperNo, const QString& moveDate)
{
    return {QStringLiteral("SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_MAN, TRUCK_FEE, GOT_NAME, NOTE, REQ_MAN, "
                           "ORD_MAN, BIGO, FEE_GUBUN, SMP_NO, BODY_GUBUN, UP_SCODE, UP_DATE FROM MK_F2MOVE "
                           "WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
            {fnBindText(paperNo.trimmed()), fnBindText(moveDate.trimmed())}};
}

// True when a new shipment has no row with boxes, an empty list included. A count that cannot be
// read gives false, so that fnShipmentSave gets to report it. An opened shipment gives false
// because its header can still be saved.
bool fnShipmentHasNothingToShip(const ShipmentInput& in)
{
    if (in.opened) return false;
    for (const ShipmentRow& c : in.rows) {
        const auto boxes = fnTypedBoxCount(c.boxes);
        if (!boxes || *boxes > 0) return false;
    }
    return true;
}

// The checks run in a fixed order: rows, invoice number, then the other header fields, with the
// database checks last. The trimmed texts and the padded number stay in `in` for the caller.
SubconOutcome fnShipmentSave(db::DbSession& s, ShipmentInput& in)
{
    // The invoice number stays as typed until its own checks pass and it is padded: the screen
    // shows what the save leaves in it, and a refusal before the padding changes nothing there.
    for (QString* t : {&in.moveDate, &in.poNo, &in.comCode, &in.wsSerl, &in.nameNo, &in.subCom, &in.truckMan,
                       &in.truckFee, &in.gotName, &in.note, &in.reqMan, &in.ordMan, &in.bigo, &in.feeGubun, &in.smpNo, &in.bodyGubun})
        *t = t->trimmed();

    std::vector<Row> rows;
    // The rows of an opened shipment are neither parsed nor written, so `rows` stays empty and
    // only the header is saved.
    if (!in.opened) {
        for (const ShipmentRow& c : in.rows) {
            const auto boxes = fnTypedBoxCount(c.boxes);
            const auto kg = fnTypedAmount(c.boxKg, 2);
            if (!boxes)
                return SubconOutcome::inform(QStringLiteral("입력값 확인"),
                                             fnWorkText({"출고 BOX 수는 0 이상의 정수로 입력하십시오: ", "Hãy nhập số BOX xuất là số nguyên từ 0 trở lên: "}) + c.boxes.trimmed());
            // The weight is checked before the count is looked at, so an unreadable weight is
            // refused even on a row with 0 boxes.
            if (!kg || *kg < 0)
                return SubconOutcome::inform(QStringLiteral("입력값 확인"),
                                             fnWorkText({"BOX 중량이 숫자가 아닙니다: ", "Trọng lượng BOX không phải là số: "}) + c.boxKg.trimmed());
            if (*boxes > 0) rows.push_back({&c, *boxes, *kg});
        }
        if (rows.empty()) return {}; // nothing to ship: the save ends without a word
    }

    // The number is checked as typed and padded afterwards. From the padding on, the padded form
    // is the key for the header, the lines and the log.
    if (const QString r = fnPaperNoRefusal(in.paperNo); !r.isEmpty())
        return SubconOutcome::inform(in.paperNo.trimmed().isEmpty() ? QStringLiteral("송장번호 누락") : QStringLiteral("송장번호 오류"), r);
    in.paperNo = fnPaperNoPad(in.paperNo);
    if (in.poNo.isEmpty()) return SubconOutcome::inform(QStringLiteral("스타일번호 누락"), QStringLiteral("스타일번호가 선택되지 않았습니다. "));
    if (in.comCode.isEmpty()) return SubconOutcome::inform(QStringLiteral("거래처 누락"), QStringLiteral("거래처가 선택되지 않았습니다. "));
    bool wsOk = false;
    const long long ws = in.wsSerl.toLongLong(&wsOk);
    bool nameOk = false;
    const long long nameNo = in.nameNo.toLongLong(&nameOk);
    // A style number containing this text may go without a name number, which is then stored as
    // NULL. The worksheet serial is required either way.
    const bool sample = in.poNo.contains(QStringLiteral("샘플"));
    if (!wsOk || (!sample && !nameOk))
        return SubconOutcome::inform(QStringLiteral("콤보 누락"), QStringLiteral("콤보가 선택되지 않았습니다. "));
    if (in.moveDate.isEmpty())
        return SubconOutcome::inform(QStringLiteral("출고일자 누락"), QStringLiteral("출고일자가 입력되지 않았습니다. "));
    if (in.subCom.isEmpty()) return SubconOutcome::inform(QStringLiteral("외주처 누락"), QStringLiteral("외주처가 선택되지 않았습니다. "));
    const auto fee = fnTypedAmount(in.truckFee, 0);
    // Only whole amounts pass: 1500 equals its truncated value, while 1500.5 is cut to 1500 and
    // refused.
    if (!fee || *fee != double(static_cast<long long>(*fee)))
        return SubconOutcome::inform(QStringLiteral("입력값 확인"), fnWorkText({"운송료는 정수로 입력하십시오: ", "Hãy nhập phí vận chuyển là số nguyên: "}) + in.truckFee);

    if (!s.BeginTrans()) return failed(s.ErrorText());
    if (const QString closed = fnMonthsClosedRefusal(s, in.moveDate, {in.comCode}); !closed.isEmpty()) {
        s.RollbackTrans();
        return SubconOutcome::refuse(QStringLiteral("에러"), closed);
    }
    // Compares the stored header with in.read inside the transaction and before any write, so
    // changes saved by someone else are reported, not overwritten.
    if (const Outcome o = steps::unchangedSince(s, {fnShipmentHeaderImage(in.paperNo, in.moveDate)}, in.read); !o.ok) {
        s.RollbackTrans();
        return SubconOutcome::inform(o.title, o.text);
    }
    // A new shipment under a stored number and date adds to that document, whose header keeps its
    // customer, style and subcontractor: one of another would book these boxes to a subcontractor
    // the document does not name, under a style its lines' boxes cannot be found by.
    if (!in.opened) {
        if (!s.OpenResult(QStringLiteral("SELECT PO_NO, COM_CODE, SUB_COM FROM MK_F2MOVE WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                          {fnBindText(in.paperNo), fnBindText(in.moveDate)})) {
            // The error text is copied before the rollback, so the message is the one from the
            // failing statement.
            const QString error = s.ErrorText();
            s.RollbackTrans();
            return failed(error);
        }
        // No stored header means the number is free for this date. The fields are read before
        // MClose ends the result.
        const bool other = !s.EOF()
            && (s.GData(0).trimmed() != in.poNo || s.GData(1).trimmed() != in.comCode || s.GData(2).trimmed() != in.subCom);
        s.MClose();
        if (other) {
            s.RollbackTrans();
            return SubconOutcome::inform(QStringLiteral("송장번호 오류"),
                                         fnWorkText({"송장번호 %1 (%2)은 다른 거래처, 스타일 또는 외주처의 출고에 쓰였습니다. "
                                                     "다른 송장번호를 입력하십시오.",
                                                     "Số hóa đơn %1 (%2) đã dùng cho lần xuất của khách hàng, style hoặc "
                                                     "đơn vị gia công khác. Hãy nhập số hóa đơn khác."})
                                             .arg(in.paperNo, in.moveDate));
        }
    }
    db::Value name; // NULL where the typed name number is none
    if (nameOk) name = db::Value(nameNo);
    if (!writeHeader(s, in, ws, name, *fee)) {
        const QString error = s.ErrorText();
        s.RollbackTrans();
        return failed(error);
    }
    // Rows are written in list order and the first failure undoes the header and the earlier rows
    // too, so a shipment is stored whole or not at all.
    for (const Row& r : rows) {
        const SubconOutcome o = writeRow(s, in, ws, r);
        if (!o.ok) {
            s.RollbackTrans();
            return o;
        }
    }
    if (!s.CommitTrans()) return failed(s.ErrorText());
    return SubconOutcome::done();
}

} // namespace yarn
