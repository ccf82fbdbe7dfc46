/*
 * Writes and cancels cart moves, keeping the move record and the stock row's block in step. Both
 * writers turn away empty input before touching the database, then work box by box inside one
 * steps::inTransaction call. For each box the rows are read and checked first and written after,
 * and the first box that fails ends the loop with its own Outcome. A save records the old and the
 * new block in the move row, and a cancel relies on exactly those columns to put the box back.
 */
#include "yarn/conversions/cart_move_store.h"

#include "app/language.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/store_steps.h"

namespace yarn {
namespace {

const QString kSaveFail = QStringLiteral("저장실패");

using steps::txt;

// Puts the general "not saved" message after the reason, so a reason passed in ends with its own
// line break.
Outcome refused(const QString& text) { return {false, kSaveFail, text + gsMsgNotSaved()}; }

} // namespace

Outcome fnCartMoveSave(db::DbSession& db, const Stamp& stamp, const QString& cgCode, const QString& blCode,
                       const QStringList& barcodes)
{
    if (stamp.date.trimmed().isEmpty())
        return {false, QStringLiteral("일자 누락"), QStringLiteral("일자가 입력되지 않았습니다. ") + gsMsgNotSaved()};
    if (cgCode.trimmed().isEmpty() || blCode.trimmed().isEmpty())
        return {false, QStringLiteral("블럭 누락"), QStringLiteral("블럭을 선택하지 않았습니다. ") + gsMsgNotSaved()};
    if (barcodes.isEmpty())
        return {false, QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. ") + gsMsgNotSaved()};
    return steps::inTransaction(db, [&]() -> Outcome {
        // A barcode given twice in one call is refused too: its second round finds the move row
        // that the first round inserted.
        for (const QString& barcode : barcodes) {
            steps::Row moved, stock;
            if (!steps::readRow(db, QStringLiteral("SELECT BARCODE FROM MK_BLOCK_CONV WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                                {txt(barcode), txt(stamp.date)}, &moved)
                || !steps::readRow(db, QStringLiteral("SELECT CG_CODE, BL_CODE, COM_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                                   {txt(barcode)}, &stock))
                return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
            if (!moved.isEmpty())
                return {false, kSaveFail, QStringLiteral("동일한 원사를 하루에 두번이상 이동할 수 없습니다.     "), true};
            if (stock.isEmpty()) return refused(fnWorkText({"%1 박스는 창고재고에 없습니다.\n", "Thùng %1 không có trong tồn kho.\n"}).arg(barcode));
            // Needs the customer code of the stock row, so it comes after the check that the row
            // exists.
            if (Outcome o = steps::closedMonth(db, stamp.date, {stock.value(QStringLiteral("COM_CODE"))}); !o.ok) return o;
            if (stock.value(QStringLiteral("CG_CODE")).trimmed() == cgCode.trimmed()
                && stock.value(QStringLiteral("BL_CODE")).trimmed() == blCode.trimmed())
                return refused(fnWorkText({"%1 박스는 이미 그 블럭에 있습니다.\n", "Thùng %1 đã ở trong block đó.\n"}).arg(barcode));
            // The block as just read goes into the UPDATE's condition below. If the box has left
            // that block in between, no row matches and the save fails instead of overwriting the
            // newer place.
            const db::Value cg = txt(stock.value(QStringLiteral("CG_CODE"))), bl = txt(stock.value(QStringLiteral("BL_CODE")));
            // The INSERT must run before the UPDATE, because it copies the old block out of the
            // stock row. For a box going from block A/01 to B/02, P_CG_CODE and P_BL_CODE take
            // A/01 and C_CG_CODE and C_BL_CODE take B/02; the other way round, both pairs would
            // hold B/02.
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, "
                                              "YARN_CODE, P_CG_CODE, P_BL_CODE, C_CG_CODE, C_BL_CODE, IPGO_COM, PASS_COM, LOT_NO, "
                                              "BRAND, IPGO_DATE, YARN_KG, INS_DATE, INS_SCODE) SELECT BARCODE, ?, PO_NO, COM_CODE, "
                                              "WS_SERL, YARN_CODE, CG_CODE, BL_CODE, ?, ?, IPGO_COM, PASS_COM, LOT_NO, BRAND, "
                                              "IPGO_DATE, YARN_KG, GETDATE(), ? FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                               {txt(stamp.date), txt(cgCode), txt(blCode), txt(stamp.user), txt(barcode)})
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET CG_CODE = ?, BL_CODE = ? WHERE BARCODE = ? AND "
                                                 "CG_CODE = ? AND BL_CODE = ?"),
                                  {txt(cgCode), txt(blCode), txt(barcode), cg, bl})
                || db.RowsAffected() != 1)
                return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
        }
        return {true, {}, {}};
    });
}

Outcome fnCartMoveCancel(db::DbSession& db, const QList<ListedMove>& moves)
{
    if (moves.isEmpty())
        return {false, QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. ") + gsMsgNotSaved()};
    return steps::inTransaction(db, [&]() -> Outcome {
        // The moves are taken in the order given. When two moves of one box are cancelled
        // together, the later one has to come first, or the check for a later move refuses the
        // earlier.
        for (const ListedMove& m : moves) {
            steps::Row move, later;
            if (!steps::readRow(db, QStringLiteral("SELECT * FROM MK_BLOCK_CONV WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                                {txt(m.barcode), txt(m.changeDate)}, &move)
                || !steps::readRow(db, QStringLiteral("SELECT CHANGE_DATE FROM MK_BLOCK_CONV WHERE BARCODE = ? AND CHANGE_DATE > ?"),
                                   {txt(m.barcode), txt(m.changeDate)}, &later))
                return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
            if (move.isEmpty())
                return refused(fnWorkText({"%1 박스의 %2 이동 기록이 없습니다. 다시 조회하여 주십시오.\n",
                                          "Không có bản ghi di chuyển ngày %2 của thùng %1. Vui lòng tra cứu lại.\n"}).arg(m.barcode, m.changeDate));
            // The month tested is that of the move being cancelled, not of the day the cancel is
            // made.
            if (Outcome o = steps::closedMonth(db, m.changeDate, {move.value(QStringLiteral("COM_CODE"))}); !o.ok) return o;
            // With moves A to B on the 3rd and B to C on the 5th, cancelling the 3rd alone would
            // break the chain, since the record of the 5th still starts from B.
            if (!later.isEmpty())
                return refused(fnWorkText({"%1 박스는 %2에 다시 이동되었습니다. 나중의 이동부터 취소하여 주십시오.\n",
                                           "Thùng %1 đã được di chuyển lại vào ngày %2. Vui lòng hủy từ lần di chuyển sau trước.\n"})
                                   .arg(m.barcode, later.value(QStringLiteral("CHANGE_DATE"))));
            auto v = [&](const char* col) { return txt(move.value(QLatin1String(col))); };
            // The reverse of the save: the stock row gets the P_ block back, but only while it
            // still stands in the C_ block of this move.
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET CG_CODE = ?, BL_CODE = ? WHERE BARCODE = ? AND "
                                              "CG_CODE = ? AND BL_CODE = ?"),
                               {v("P_CG_CODE"), v("P_BL_CODE"), txt(m.barcode), v("C_CG_CODE"), v("C_BL_CODE")}))
                return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
            // No matching row is not an SQL error, so it has its own message. It is tested before
            // the DELETE so that the move record is not removed when the box was not put back.
            if (db.RowsAffected() != 1)
                return refused(fnWorkText({"%1 박스는 창고재고에 없거나 이동된 블럭에 있지 않습니다.\n",
                                           "Thùng %1 không có trong tồn kho hoặc không nằm ở block đã chuyển đến.\n"}).arg(m.barcode));
            // With the record gone, the same box can be moved again on that date, as the save
            // looks for an existing row by barcode and date.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_BLOCK_CONV WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                               {txt(m.barcode), txt(m.changeDate)}))
                return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
        }
        return {true, {}, {}};
    });
}

} // namespace yarn
