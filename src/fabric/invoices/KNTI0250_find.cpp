// KNTI0250: a stored invoice found and read onto the barcode screen. The finder and the header
// are the hand-entry screen's; the roll grid holds two columns a lot line. The find leaves the
// screen as it was when the question is declined or the finder closed without a choice (a new
// invoice stays new, its number kept; a stored one stays stored): msQueryFlag is "1" only while
// the finder writes the boxes (the room among them must not renumber), then follows the mode.
#include "fabric/invoices/KNTI0250.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "app/shell/error_box.h"
#include "data/binding/form_save.h"
#include "db/db_session.h"
#include "fabric/invoices/roll_grid.h"
#include "gridtools/progress_box.h"

namespace {

// A label roll's number has 13 characters; a shorter one is a machine's code (an invoice typed by
// hand) or the number the floor gave a roll it added by hand.
constexpr int kFullLabelLength = 13;

} // namespace

void KNTI0250::btnFIND_STYLE_Click()
{
    if (DATCHULHA_DATE->Text().trimmed().isEmpty() || !SS_SUB->isHidden()) return;
    if (!fnConfirmUnsavedBeforeFind()) return;
    // Only No ends the find: the question's window closed without an answer goes on to the finder,
    // which the clerk can close in turn.
    if (fnProgressBox(0, 3, 2, QStringLiteral("출고정보 조회"), QStringLiteral("선택한 원단 출고정보를 조회하시겠습니까?")) == 4) return;
    // The finder writes the room too: as on a stored invoice, that choice takes no number.
    msQueryFlag = QStringLiteral("1");
    const fabric::InvoiceKey left = fnInvoiceKey();
    if (!sbInvoiceFind()) {
        msQueryFlag = mode == gsModeInsert ? QStringLiteral("0") : QStringLiteral("1");
        return;
    }
    // The invoice on the screen is left for the one chosen: the rolls still held for it go back.
    if (const fabric::InvoiceKey chosen = fnInvoiceKey();
        chosen.yymm != left.yymm || chosen.book != left.book || chosen.paper != left.paper)
        fnReleaseHeld(left);
    if (!sbInvoice_Read()) return;
    sbBarCode_Rule();
}

bool KNTI0250::sbInvoiceFind() { return KNTI0225::sbInvoiceFind(2); }

bool KNTI0250::fnDataSSQuery()
{
    const std::vector<db::Value> key{TXTCHUL_YYMM->Text().trimmed().toStdString(), TXTBOOK_NO->Text().trimmed().toStdString(),
                                     TXTPAPER_NO->Text().trimmed().toStdString()};
    const QString where = QStringLiteral(" WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?");
    if (!mDb->OpenResult(QStringLiteral("SELECT MAX(LINE_NUM), MAX(ISNULL(BODY_GUBUN, '')) FROM MK_CHULHA_LOT") + where, key)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (mDb->EOF()) return true;
    const QString last = mDb->GData(0).trimmed();
    TXTBODY_GUBUN->setText(mDb->GData(1).trimmed());
    mDb->MClose();
    if (last.isEmpty()) return true;
    if (last.toInt() >= fabric::kFirstLines) {
        SS->setReDraw(false);
        SS->setMaxCols(2 * (last.toInt() + 1));
        sbRollGrid_Layout();
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT LINE_NUM, COL_MEMO, ISNULL(LL_F, 0), ISNULL(LL_B, 0), ISNULL(LL_T, 0) FROM MK_CHULHA_LOT")
                             + where + QStringLiteral(" ORDER BY LINE_NUM"),
                         key)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (!mDb->EOF()) {
        FltLoop_F->setText(mDb->GData(2));
        FltLoop_B->setText(mDb->GData(3));
        FltLoop_T->setText(mDb->GData(4));
    }
    for (; !mDb->EOF(); mDb->MoveNext()) {
        const int weightCol = 2 * mDb->GData(0).toInt() + 2;
        if (weightCol <= SS->MaxCols()) SS->SetText(weightCol, fabric::kLineMemoRow, mDb->GData(1).trimmed());
    }
    mDb->MClose();
    if (!mDb->OpenResult(QStringLiteral("SELECT A.LINE_NUM, A.Y_NO, A.CHULHA_KG, A.ROLL_NUM, B.MACH_NAME\n"
                                        "  FROM MK_CHULHA_SUB A LEFT OUTER JOIN MK_MACHINE B ON A.ROLL_NUM = B.MACH_CODE\n"
                                        " WHERE A.CHUL_YYMM = ? AND A.BOOK_NO = ? AND A.PAPER_NO = ?"),
                         key)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    for (; !mDb->EOF(); mDb->MoveNext()) {
        const int weightCol = 2 * mDb->GData(0).toInt() + 2, row = mDb->GData(1).toInt();
        if (row < 1 || row > fabric::kRollRows || weightCol > SS->MaxCols()) continue;
        const QString roll = mDb->GData(3).trimmed();
        const std::optional<long long> cents = fabric::fnWeightCents(mDb->GData(2).trimmed());
        // A machine's code (an invoice typed by hand) shows the machine; any other number is a
        // roll's, a label or one the floor gave a roll it added by hand, and shows as it is.
        const QString machine = mDb->GData(4).trimmed();
        SS->SetText(weightCol - 1, row, roll.size() >= kFullLabelLength || machine.isEmpty() ? roll : machine);
        SS->SetText(weightCol, row, cents ? fabric::fnLineTotalText(*cents) : mDb->GData(2).trimmed());
    }
    mDb->MClose();
    sbSS_SumQuery();
    return true;
}
