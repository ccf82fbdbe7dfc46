// The double-click on a requirement log's grid: on the lot, the lot's movement query (the issue
// side's KNTQ0210_2, the receipt side's KNTQ0203) filled with this screen's conditions and queried
// on its activation; on the first five columns the worksheet of the row's style; on the figures
// the day's notice of the row. The customer goes to the target before its style and PO: the
// issue-side target empties both whenever its customer changes.
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "data/dates.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "queries/yarn/requirement_logs/requirement_log.h"

namespace queries {

namespace {

// The grid columns the double-click reads, by side.
struct DblClickColumns {
    int lot;
    int lastFigure;            // the notice up to here
    std::vector<int> notice;   // all filled, or no notice
};

DblClickColumns dblClickColumns(bool issue)
{
    if (issue) return {14, 19, {5, 7, 10, 23, 24}};
    return {12, 17, {}};
}

void setText(cText* box, const QString& text) { box->setText(text); }

} // namespace

void RequirementLog::Form_Load()
{
    NavQueryFrame::Form_Load();
    SSNav.SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    // the memos typed into the grid are the input closing would drop
    watchInput(SSNav.SS);
}

void RequirementLog::SS_DblClick(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    // The header row holds the captions, no row of the log: nothing.
    if (row < 1 || row > ss.MaxRows()) return;
    ss.SetActiveCell(col, row);
    if (ss.GetText(1, row).trimmed().isEmpty() || ss.GetText(4, row).trimmed().isEmpty()) return;
    const DblClickColumns c = dblClickColumns(isIssueSide());
    if (col == c.lot) {
        fnTrapped([&] { sbDrillDown(ss.GetText(c.lot, row).trimmed()); });
    } else if (col >= 0 && col <= 4) {
        fnTrapped([&] { sbPrint_Worksheet(); });
    } else if (col >= 5 && col <= c.lastFigure) {
        for (int n : c.notice)
            if (ss.GetText(n, row).trimmed().isEmpty()) return;
        fnTrapped([&] { sbPrint_DailyNotice(); });
    }
    sbMousePointer_Default();
}

void RequirementLog::sbDrillDown(const QString& lot)
{
    QString today = NOWDate->Text();
    QString from = today;
    from = fnDateAddText(QStringLiteral("m"), -3, from);
    if (isIssueSide()) {
        auto* t = static_cast<KNTQ0210_2*>(fnScreenLoad(QStringLiteral("KNTQ0210_2")));
        if (!t) return;
        if (t->CBOYNAME->count() == 0) t->sbCombo_Init();
        t->CBOYCODE->setListIndex(CBOYCODE->ListIndex());
        t->CBOYNAME->setListIndex(CBOYNAME->ListIndex());
        // the group before the thickness: a new group empties the target's thickness
        setText(t->txtYARN_GROUP, txtYARN_GROUP->Text());
        setText(t->txtYARN_GROUP1, txtYARN_GROUP->Text());
        setText(t->txtthick, txtTHICK_NAME->Text());
        setText(t->txtTHICK1, txtTHICK_NAME->Text());
        setText(t->TXTMI, TXTMI->Text());
        setText(t->TXTLOT_NO, lot);
        setText(t->TXTLOT_NO1, lot);
        setText(t->TXTCOLOR, TXTCOLOR->Text());
        setText(t->txtCOLOR1, TXTCOLOR->Text());
        setText(t->TxtCom_Code, TxtCust_CODE->Text());
        setText(t->txtCOM_NAME, txtCust_NAME->Text());
        setText(t->TXTPO_NO, TXTPO_NO->Text());
        setText(t->TXTSTYLE_NO, TXTSTYLE_NO->Text());
        setText(t->TXTBUY_CODE, TXTBUY_CODE->Text());
        setText(t->TXTBUY_NAME, TXTBUY_NAME->Text());
        setText(t->TXTDIV_CODE, txtDIV_CODE->Text());
        setText(t->TXTDIV_NAME, txtDIV_NAME->Text());
        t->cFromDate->setText(from);
        t->cToDate->setText(today);
        t->Tag = Name();
        t->SetFocus();
        return;
    }
    auto* t = static_cast<KNTQ0203*>(fnScreenLoad(QStringLiteral("KNTQ0203")));
    if (!t) return;
    const auto* receipt = dynamic_cast<const KNTQ0107_1*>(this);
    t->CBOYCODE->setListIndex(CBOYCODE->ListIndex());
    t->CBOYNAME->setListIndex(CBOYNAME->ListIndex());
    setText(t->TXTCM, txtYARN_GROUP->Text());
    setText(t->TXTNUM, txtTHICK_NAME->Text());
    setText(t->TXTCOLOR, TXTCOLOR->Text());
    setText(t->TXTMI, TXTMI->Text());
    setText(t->TXTETC, TXTETC->Text());
    setText(t->TXTLOT_NO, lot);
    setText(t->TxtCust_CODE, TxtCust_CODE->Text());
    setText(t->txtCust_NAME, txtCust_NAME->Text());
    setText(t->TXTPO_NO, TXTPO_NO->Text());
    setText(t->TXTSTYLE_NO, TXTSTYLE_NO->Text());
    setText(t->TXTBUY_CODE, TXTBUY_CODE->Text());
    setText(t->TXTBUY_NAME, TXTBUY_NAME->Text());
    setText(t->txtDIV_CODE, txtDIV_CODE->Text());
    setText(t->txtDIV_NAME, txtDIV_NAME->Text());
    t->cFromDate->setText(from);
    t->cToDate->setText(today);
    if (receipt) {
        setText(t->TXTCHARGE_CODE, receipt->TXTCHARGE_CODE->Text());
        setText(t->TXTCHARGE_MAN, receipt->TXTCHARGE_MAN->Text());
    }
    t->Tag = Name();
    t->SetFocus();
}

} // namespace queries
