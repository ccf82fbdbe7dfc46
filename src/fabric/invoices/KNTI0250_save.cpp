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
