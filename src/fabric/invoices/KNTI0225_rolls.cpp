// KNTI0225: the roll grid while rolls are typed (weights, totals, the cursor, the machine lookup,
// another lot line).
#include "fabric/invoices/KNTI0225.h"

#include "app/shell/form_title.h"
#include "controls/boxes/float_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "fabric/invoices/roll_grid.h"
#include "platform/dialogs.h"

using namespace fabric;

void KNTI0225::sbPlainBox(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

void KNTI0225::sbRollGrid_Connect()
{
    SS->Click = [this](int col, int row) { SS_Click(col, row); };
    SS->KeyDown = [this](int& key, int shift) { SS_KeyDown(key, shift); };
    SS->KeyUp = [this](int& key, int shift) { SS_KeyUp(key, shift); };
    SS->LeaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) { SS_LeaveCell(col, row, newCol, newRow, cancel); };
    SS->Change = [this](int, int) { sbRollsTyped(); };
    btn->Click = [this] { btn_Click(); };
    btnFIND_STYLE->Click = [this] { btnFIND_STYLE_Click(); };
}

// Rolls typed into the grid are unsaved input of the invoice as much as its boxes are: they
// count through the totals box they change.
void KNTI0225::sbRollsTyped() { controls::setUserEdited(TXTTOT_KG, true); }

void KNTI0225::SS_Click(int col, int row)
{
    if (row == kLineMemoRow && fnIsWeightColumn(col)) {
        sbLineMemo_Open();
        return;
    }
    if (fnIsMachineNameColumn(col)) {
        sbIME_English(this);
        if (row >= 1 && row <= kRollRows) sbMachineFind(col, row);
    }
}

void KNTI0225::SS_KeyDown(int& key, int)
{
    // A refused Enter whose release went into the refusal's box (or was let go elsewhere) holds
    // no later key: each key begins anew.
    mStayOnEnter = false;
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (key == vbKeyDelete) {
        if (row == kLineTotalRow) return;
        SS->SetText(col, row, QString());
        sbRollsTyped();
        return;
    }
    if (key != vbKeyReturn) {
        if (fnIsMachineNameColumn(col)) sbIME_English(this);
        return;
    }
    if (row < 1 || row > kRollRows) return;
    SS->commitEditors();
    if (fnIsWeightColumn(col)) {
        if (!sbWeight_Confirm(col, row)) {
            // The refused cell stays the active one; the key's release does not move on.
            mStayOnEnter = true;
            SS->SetActiveCell(col, row);
            SS->setFocus();
        }
    } else if (fnIsMachineNameColumn(col)) {
        sbMachineFind(col, row);
    }
}

void KNTI0225::SS_KeyUp(int& key, int)
{
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    // The weight typed so far: "24." on its way to "24.8" is no number refused.
    if (fnIsWeightColumn(col)) sbRollGrid_LineTotal(col, true);
    if (key != vbKeyReturn) return;
    if (mStayOnEnter) {
        mStayOnEnter = false;
        return;
    }
    const auto [nextCol, nextRow] = fnNextRollCell(col, row, SS->MaxCols(), SS->MaxRows(), OPTNOMAL->Value());
    if (nextCol != col || nextRow != row) SS->SetActiveCell(nextCol, nextRow);
}

void KNTI0225::SS_LeaveCell(int col, int row, int, int, bool&)
{
    if (row < 1 || row > kRollRows) return;
    if (fnIsWeightColumn(col)) {
        if (sbWeight_Confirm(col, row)) sbRollGrid_LineTotal(col);
        return;
    }
    // A name the lookup has already settled is not looked up again on the way out.
    if (fnIsMachineNameColumn(col) && !SS->GetText(col, row).trimmed().isEmpty()
        && !(mMachineSettled.col == col && mMachineSettled.row == row && mMachineSettled.text == SS->GetText(col, row)))
        sbMachineFind(col, row);
}

bool KNTI0225::sbWeight_Confirm(int col, int row)
{
    const QString text = SS->GetText(col, row);
    const WeightEntry entry = fnConfirmWeight(text);
    if (entry.refused) {
        SS->SetText(col, row, QString());
        // The totals the keys of the refused weight wrote go with it, before the box is shown:
        // its Enter's release goes into the box, and a cell left sends none.
        sbRollGrid_LineTotal(col, true);
        sbPlainBox(QStringLiteral("절중량이 60KG보다 클 수 없습니다. "), QStringLiteral("절중량 초과"));
        return false;
    }
    if (entry.text != text) SS->SetText(col, row, entry.text);
    return true;
}

bool KNTI0225::sbRollGrid_LineTotal(int col, bool typing)
{
    QStringList rolls;
    for (int r = 1; r <= kRollRows; ++r) rolls << SS->GetText(col, r);
    const LineSum sum = fnLineSum(rolls, typing);
    if (sum.badRow) {
        SS->SetText(col, sum.badRow, QStringLiteral("0"));
        sbPlainBox(QStringLiteral("숫자만 입력하세요~"), QString());
        return false;
    }
    SS->SetText(col, kLineTotalRow, fnLineTotalText(sum.cents));
    std::vector<QStringList> perLine;
    QStringList totals;
    for (int c = 3; c <= SS->MaxCols(); c += kColsPerLine) {
        QStringList cells;
        for (int r = 1; r <= kRollRows; ++r) cells << SS->GetText(c, r);
        perLine.push_back(cells);
        totals << SS->GetText(c, kLineTotalRow);
    }
    const HeaderTotals t = fnHeaderTotals(perLine, totals);
    TXTTOT_KG->setText(fnPlainKg(t.cents));
    TXTROLLS->setText(QString::number(t.rolls));
    return true;
}

void KNTI0225::sbRollGrid_Totals()
{
    std::vector<QStringList> perLine;
    QStringList totals;
    for (int c = 3; c <= SS->MaxCols(); c += kColsPerLine) {
        QStringList cells;
        long long cents = 0;
        for (int r = 1; r <= kRollRows; ++r) {
            cells << SS->GetText(c, r);
            if (const std::optional<long long> v = fnWeightCents(cells.back())) cents += *v;
        }
        // A line without rolls keeps its empty total.
        if (cents != 0) SS->SetText(c, kLineTotalRow, fnLineTotalText(cents));
        perLine.push_back(cells);
        totals << SS->GetText(c, kLineTotalRow);
    }
    const HeaderTotals t = fnHeaderTotals(perLine, totals);
    TXTTOT_KG->setText(fnPlainKg(t.cents));
    TXTROLLS->setText(QString::number(t.rolls));
}

void KNTI0225::sbMachineFind(int col, int row)
{
    const QString text = SS->GetText(col, row).trimmed();
    const QString filter = QStringLiteral(" USE_YN = 'Y' AND MACH_NAME LIKE '%1%'").arg(fnSqlLikeText(text));
    if (fnSSCodeToName(*SS, col - 1, col, row, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"), 2,
                       filter)
        != 1) {
        const bool none = fnCodeFind_Dic(*SS, QStringLiteral("호기명 검색"), QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                                         QStringLiteral("MACH_NAME"), QStringLiteral(" USE_YN = 'Y'"), QStringLiteral("A"), col - 1, row,
                                         QStringLiteral("호기코드"), 15, QStringLiteral("호기명"), 15, col, false, {}, {}, 1);
        if (none) SS->SetText(col, row, QString());
    }
    mMachineSettled = {col, row, SS->GetText(col, row)};
    sbRollsTyped();
}

void KNTI0225::btn_Click()
{
    SS->setReDraw(false);
    SS->setMaxCols(SS->MaxCols() + kColsPerLine);
    sbRollGrid_Layout();
}
