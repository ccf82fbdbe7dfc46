// KNTI0250: the save, the find, the delete and the packing list of the barcode screen. They are
// the hand-entry screen's (KNTI0225_save.cpp) with the differences of scanned rolls: the grid holds
// two columns a lot line, the rolls' reservations are given back where a save is refused before it
// begins, the writer claims every roll and gives the reservations back inside its transaction, and
// the packing list of label rolls names each roll's label.
#include "fabric/invoices/KNTI0250.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_find.h"
#include "fabric/invoices/roll_grid.h"
#include "fabric/invoices/shipment_lists.h"
#include "gridtools/progress_box.h"
#include "orders/worksheet_rules.h"

using namespace fabric;

namespace {

constexpr int kLabelLength = 13;

QString trimmed(const controls::LineBox* box) { return box->Text().trimmed(); }

} // namespace

bool KNTI0250::fnRollsScanned() const
{
    for (int c = 1; c < SS->MaxCols(); c += 2)
        for (int r = 1; r <= kGridRollRows; ++r) {
            const QString roll = SS->GetText(c, r).trimmed();
            if (!roll.isEmpty() && roll.size() < kLabelLength) return false;
        }
    return true;
}

InvoiceInput KNTI0250::fnInvoiceInput() const
{
    InvoiceInput in = KNTI0225::fnInvoiceInput();
    // Two columns a lot line: the roll number and its weight; row 17 of the weight column the memo.
    in.rolls.clear();
    in.memos.clear();
    in.line.llSp.clear();
    for (int c = 2; c <= SS->MaxCols(); c += 2) {
        const int line = c / 2 - 1;
        for (int r = 1; r <= kGridRollRows; ++r)
            if (!SS->GetText(c, r).trimmed().isEmpty())
                in.rolls.push_back({line, r, SS->GetText(c - 1, r).trimmed(), fnWeightForSave(SS->GetText(c, r)), QString()});
        if (!SS->GetText(c, kLineMemoRow).trimmed().isEmpty()) in.memos[line] = SS->GetText(c, kLineMemoRow).trimmed();
    }
    in.scanned = true;
    return in;
}

void KNTI0250::sbSaveStopped(bool release)
{
    if (release) DEL_CHKNUM();
}

void KNTI0250::Data_Save()
{
    ++mBusy;
    // An invoice typed by hand shows its machines' names where the rolls are: saved here they
    // would become roll numbers.
    if (!fnRollsScanned())
        sbPlainBox(QStringLiteral(" Bar Code 로 등록된 자료가 아닙니다. "), QStringLiteral("필수항목누락"));
    else
        sbSave();
    --mBusy;
}

void KNTI0250::Data_del()
{
    ++mBusy;
    sbDelete();
    --mBusy;
}

void KNTI0250::Data_Print()
{
    sbPrint(SS->GetText(1, 1).trimmed().size() == kLabelLength ? QStringLiteral("PACKING_LIST_NEW") : QStringLiteral("PACKING_LIST"));
}

void KNTI0250::btnFIND_STYLE_Click()
{
    if (trimmed(DATCHULHA_DATE).isEmpty()) return;
    if (!fnConfirmUnsaved()) return;
    ++mBusy;
    msQueryFlag = QStringLiteral("1");
    if (fnProgressBox(0, 3, 2, QStringLiteral("출고정보 조회"), QStringLiteral("선택한 원단 출고정보를 조회하시겠습니까?")) == 4) {
        msQueryFlag = QStringLiteral("0");
        --mBusy;
        return;
    }
    const InvoiceFindConditions narrow{DATCHULHA_DATE->Text(), TXTPO_NO->Text(), CBOIPT_CODE->Text(), TxtCust_CODE->Text(),
                                       TXTPAPER_NO->Text()};
    const bool narrowed = !narrow.date.trimmed().isEmpty() || !narrow.poNo.trimmed().isEmpty() || !narrow.iptCode.trimmed().isEmpty()
        || !narrow.customer.trimmed().isEmpty() || !narrow.paperNo.trimmed().isEmpty();
    // Closed without a choice, the finder changes nothing: what the screen holds stays.
    const bool chosen = fnCodeFindMulti(DicInvoice, QStringLiteral("자료찾기"), QStringLiteral("MK_CHULHA_MAIN"), fnInvoiceFindFrom(narrow),
                                        QStringLiteral("A"), narrowed ? 2 : 0, false, QStringLiteral("E"), 0);
    if (!chosen) {
        msQueryFlag = mode == gsModeQuery ? QStringLiteral("1") : QStringLiteral("0");
        --mBusy;
        return;
    }
    // A sample line's worksheet serial is its request's: it has no needle count.
    const QString needles = fnSampleStyle() ? QString() : fnGetChimCnt(trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWS_SERL));
    TxtChim_Cnt->setText(needles.isEmpty() ? QStringLiteral("0") : needles);
    if (!trimmed(txtCust_NAME).isEmpty() && !trimmed(TXTPO_NO).isEmpty() && (!trimmed(TXTWS_SERL).isEmpty() || !trimmed(TXTWS_STYLE).isEmpty()))
        sbLotList_Fill();
    else if (cboLOT_NO->ListCount() > 0)
        cboLOT_NO->Clear();
    sbCombo_SelectText(*cboLOT_NO, TXTLOT_NO->Text().trimmed());
    sbInvoice_Read();
    sbBarCode_Rule();
    --mBusy;
}

void KNTI0250::fnDataSSQuery()
{
    const auto where = [this](const QString& alias) {
        return QStringLiteral(" WHERE %1CHUL_YYMM = %2 AND %1BOOK_NO = %3 AND %1PAPER_NO = %4")
            .arg(alias, fnSqlStr(trimmed(TXTCHUL_YYMM)), fnSqlStr(trimmed(TXTBOOK_NO)), fnSqlStr(trimmed(TXTPAPER_NO)));
    };
    if (!mDb->OpenResult(QStringLiteral("SELECT MAX(LINE_NUM), MAX(ISNULL(BODY_GUBUN, '')) FROM MK_CHULHA_LOT") + where({}))) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (mDb->EOF()) return;
    const QString last = mDb->GData(0).trimmed();
    TXTBODY_GUBUN->setText(mDb->GData(1).trimmed());
    mDb->MClose();
    if (last.isEmpty()) return;
    if (last.toInt() >= kGridRollPairs) {
        SS->setReDraw(false);
        SS->setMaxCols(2 * (last.toInt() + 1));
        sbRollGrid_Layout();
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT LINE_NUM, COL_MEMO, ISNULL(LL_F, 0) AS LL_F, ISNULL(LL_B, 0) AS LL_B, "
                                        "ISNULL(LL_T, 0) AS LL_T FROM MK_CHULHA_LOT")
                         + where({}) + QStringLiteral(" ORDER BY LINE_NUM"))) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (!mDb->EOF()) {
        FltLoop_F->setText(mDb->GData(2));
        FltLoop_B->setText(mDb->GData(3));
        FltLoop_T->setText(mDb->GData(4));
    }
    for (; !mDb->EOF(); mDb->MoveNext()) SS->SetText(2 * mDb->GData(0).toInt() + 2, kLineMemoRow, mDb->GData(1).trimmed());
    mDb->MClose();
    if (!mDb->OpenResult(QStringLiteral("SELECT A.LINE_NUM, A.Y_NO, A.CHULHA_KG, A.ROLL_NUM, B.MACH_NAME "
                                        "FROM MK_CHULHA_SUB A LEFT OUTER JOIN MK_MACHINE B ON A.ROLL_NUM = B.MACH_CODE")
                         + where(QStringLiteral("A.")))) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    for (; !mDb->EOF(); mDb->MoveNext()) {
        const int line = mDb->GData(0).toInt(), row = mDb->GData(1).toInt();
        const int c = 2 * line + 2;
        if (row < 1 || row > kGridRollRows || c > SS->MaxCols()) continue;
        // A roll typed by hand is its machine code: the machine's name is shown.
        const QString roll = mDb->GData(3).trimmed();
        SS->SetText(c - 1, row, roll.size() >= kLabelLength ? roll : mDb->GData(4).trimmed());
        const std::optional<long long> cents = fnWeightCents(mDb->GData(2).trimmed());
        SS->SetText(c, row, cents ? fnLineTotalText(*cents) : mDb->GData(2).trimmed());
    }
    mDb->MClose();
    sbSS_SumQuery();
}
