#include "masters/materials/KNTI0005.h"

#include <QApplication>
#include <QLabel>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/rights.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_rows.h"
#include "data/binding/grid_save.h"
#include "data/binding/select_list.h"
#include "data/input_refusals.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace {

const QString kGroups = QStringLiteral("MK_TEXTILE_GROUP");
const QString kStructures = QStringLiteral("MK_FORMATION");
const QString kSubStructures = QStringLiteral("MK_TEXTILE_FORMATION");

// The designed widths of the group and structure panels, in twips.
constexpr int kGroupPanelWidth = 6300;
constexpr int kStructurePanelWidth = 5700;

QLabel* panelCaption(QWidget* panel, const QString& text)
{
    auto* label = new QLabel(text, panel);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QString trimmedCell(Spread& grid, int col, int row) { return grid.GetText(col, row).trimmed(); }

// Columns first..last of every row shown as fixed, centred text: the names a row carries from
// the levels above it.
void sbStaticColumns(Spread& grid, int first, int last)
{
    if (grid.MaxRows() < 1) return;
    grid.Col = first;
    grid.Col2 = last;
    grid.Row = 1;
    grid.Row2 = grid.MaxRows();
    grid.BlockMode = true;
    grid.setCellType(ss::CellTypeStaticText);
    grid.setTypeHAlign(ss::HAlignCenter);
    grid.setLock(true);
    grid.BlockMode = false;
}

} // namespace

KNTI0005::KNTI0005() : Screen(QStringLiteral("KNTI0005"))
{
    setCaption(QStringLiteral("원단 분류코드 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS2 = new sSpread(xPanel1);
    SS2->setObjectName(QStringLiteral("SS2"));
    btnSAVE1 = new btnButton(xPanel1);
    btnSAVE1->setObjectName(QStringLiteral("btnSAVE1"));
    btnSAVE1->setCaption(QStringLiteral("대분류 코드 저장"));
    controls::setTwips(panelCaption(xPanel1, QStringLiteral("대분류")), 90, 90, 1200, 420);
    controls::setTwips(btnSAVE1, 1350, 90, 2400, 420);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SS1 = new sSpread(xPanel2);
    SS1->setObjectName(QStringLiteral("SS1"));
    btnSAVE = new btnButton(xPanel2);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    btnSAVE->setCaption(QStringLiteral("중분류 코드 저장"));
    controls::setTwips(panelCaption(xPanel2, QStringLiteral("중분류")), 90, 90, 1200, 420);
    controls::setTwips(btnSAVE, 1350, 90, 2400, 420);

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    SS = new sSpread(xPanel3);
    SS->setObjectName(QStringLiteral("SS"));
    controls::setTwips(panelCaption(xPanel3, QStringLiteral("소분류")), 90, 0, 1200, 315);

    SS2->Click = [this](int Col, int Row) { fnTrapped([&] { SS2_Click(Col, Row); }); };
    SS1->Click = [this](int Col, int Row) { fnTrapped([&] { SS1_Click(Col, Row); }); };
    SS1->KeyUp = [this](int&, int) { fnTrapped([&] { SS1_KeyUp(); }); };
    SS1->RowAdded = [this] { fnTrapped([&] { SS1_RowAdded(); }); };
    SS->RowAdded = [this] { fnTrapped([&] { SS_RowAdded(); }); };
    for (sSpread* grid : {SS, SS1, SS2}) {
        grid->GotFocus = [this, grid] { lastGrid_ = grid; };
        grid->MouseDown = [this, grid](int, int, int, int) { lastGrid_ = grid; };
    }
    btnSAVE1->Click = [this] { fnTrapped([&] { btnSAVE1_Click(); }); };
    btnSAVE->Click = [this] { fnTrapped([&] { btnSAVE_Click(); }); };

    // Query, find, the moves, Insert and Print are switched off; Save, Delete and Exit remain.
    setOfferedButtons({BTN_SAVE, BTN_DELETE});
    setAuthGrids({SS, SS1, SS2});
}

void KNTI0005::Form_Load()
{
    mDb = NewSession();
    mDb1 = NewSession();
    mDb2 = NewSession();
    sbSS_ColumnInit();
    msMode = gsModeInsert;
}

void KNTI0005::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    const QString number = QStringLiteral("F");
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "TG_CODE", "그룹코드", text, {}, 8, 5, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "A.TG_NAME", "그룹 명", text, {}, 10, 30, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "TF_CODE", "분류코드", text, {}, 8, 2, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "B.TF_NAME", "분류 명", text, {}, 15, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "TFS_CODE", "소분류코드", text, {}, 6, 3, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "TFS_NAME", "소분류 명", text, {}, 18, 30, 0, 0, n);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 4, 0, 0);
    sbSSColHidden(*SS, 1);
    sbSSColHidden(*SS, 3);

    n = 0;
    SS1->setMaxCols(0);
    sbSS_AddColumn(mColumns1, *SS1, "TG_CODE", "그룹코드", text, {}, 8, 5, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns1, *SS1, "A.TG_NAME", "그룹 명", text, {}, 10, 30, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns1, *SS1, "TF_CODE", "분류코드", text, {}, 4, 2, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns1, *SS1, "TF_NAME", "분류 명", text, {}, 15, 20, 0, 0, n);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSBlockAlign(*SS1, 1, 3, 0, 0);
    sbSSColHidden(*SS1, 1);

    n = 0;
    SS2->setMaxCols(0);
    sbSS_AddColumn(mColumns2, *SS2, "TG_CODE", "그룹코드", text, {}, 5, 5, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns2, *SS2, "TG_NAME", "그룹 명", text, {}, 5, 30, 0, 0, n);
    sbSS_AddColumn(mColumns2, *SS2, "STD_AMT", "대당목표금액", number, {}, 7, 10, 0, 0, n);
    sbSS_AddColumn(mColumns2, *SS2, "STD_QTY", "대당목표량", number, {}, 7, 10, 2, 0, n);
    sbSSClear(*SS2, 1, SS2->MaxRows(), 1);
    sbSSBlockAlign(*SS2, 1, 1, 0, 0);
}

void KNTI0005::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // Rows typed and not yet saved stay as they are; the grids are read again after a save.
    if (fnHasUnsavedInput()) return;
    Data_Query2();
    Data_Query1();
    Data_Query();
    miStructureRow = data::fnActiveRow(*SS1);
}

bool KNTI0005::fnShowResult(db::DbSession& db, const QString& sql, sSpread& grid,
                            const std::vector<GridColumnInfo>& columns)
{
    const data::GridRows rows = data::fnShowGridRows(msMode, db, grid, columns, sql);
    if (rows == data::GridRows::None) {
        sbSSColUnlock(grid, 1);
        sbSSColUnlock(grid, 3);
    }
    return rows != data::GridRows::Failed;
}

bool KNTI0005::fnDataSSQuery2()
{
    const QString sql = fnSelectList_Columns(kGroups, mColumns2) + QStringLiteral("  from ") + kGroups
        + QStringLiteral("\n order by MK_TEXTILE_GROUP.TG_CODE");
    return fnShowResult(*mDb2, sql, *SS2, mColumns2);
}

bool KNTI0005::FNDATASSQUERY1()
{
    const QString group = trimmedCell(*SS2, 1, data::fnActiveRow(*SS2));
    const QString sql = fnSelectList_Columns(kStructures, mColumns1) + QStringLiteral("  from ") + kStructures
        + QStringLiteral("\n LEFT OUTER JOIN MK_TEXTILE_GROUP A ON A.TG_CODE = MK_FORMATION.TG_CODE")
        + QStringLiteral("\n where MK_FORMATION.TG_CODE = ") + fnSqlStr(group)
        + QStringLiteral("\n order by MK_FORMATION.TF_CODE");
    return fnShowResult(*mDb1, sql, *SS1, mColumns1);
}

bool KNTI0005::fnDataSSQuery()
{
    const QString group = trimmedCell(*SS2, 1, data::fnActiveRow(*SS2));
    const QString structure = trimmedCell(*SS1, 3, data::fnActiveRow(*SS1));
    const QString sql = fnSelectList_Columns(kSubStructures, mColumns) + QStringLiteral("  from ") + kSubStructures
        + QStringLiteral("\n LEFT OUTER JOIN MK_TEXTILE_GROUP A ON A.TG_CODE = MK_TEXTILE_FORMATION.TG_CODE")
        + QStringLiteral("\n LEFT OUTER JOIN MK_FORMATION B ON B.TF_CODE = MK_TEXTILE_FORMATION.TF_CODE")
        + QStringLiteral(" AND B.TG_CODE = MK_TEXTILE_FORMATION.TG_CODE")
        + QStringLiteral("\n where MK_TEXTILE_FORMATION.TG_CODE = ") + fnSqlStr(group)
        + QStringLiteral("\n   and MK_TEXTILE_FORMATION.TF_CODE = ") + fnSqlStr(structure)
        + QStringLiteral("\n order by MK_TEXTILE_FORMATION.TFS_CODE");
    return fnShowResult(*mDb, sql, *SS, mColumns);
}

void KNTI0005::Data_Query2()
{
    if (!fnDataSSQuery2()) return;
    sbSSCellColor(*SS2, 1, -1, 255, 255, 128);
}

void KNTI0005::Data_Query1()
{
    if (!FNDATASSQUERY1()) return;
    // A group without structures offers one empty line; it belongs to the group chosen, as a row
    // made with the add button does.
    if (SS1->MaxRows() == 1 && trimmedCell(*SS1, 3, 1).isEmpty()) {
        const int group = data::fnActiveRow(*SS2);
        for (int c = 1; c <= 2; ++c) SS1->SetText(c, 1, group < 1 ? QString() : trimmedCell(*SS2, c, group));
    }
    sbStaticColumns(*SS1, 2, 2);
    sbSSCellColor(*SS1, 1, -1, 255, 255, 128);
}

void KNTI0005::Data_Query()
{
    if (!fnDataSSQuery()) return;
    sbStaticColumns(*SS, 2, 4);
    sbSSCellColor(*SS, 1, -1, 255, 255, 128);
}

void KNTI0005::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSColUnlock(*SS, 1);
    sbSSColUnlock(*SS, 3);
    msMode = gsModeInsert;
    fnForm_CheckAuth();
}

void KNTI0005::SS2_Click(int Col, int Row)
{
    if (Row < 1) return;
    if ((SS1->HasUnsavedEdits() || SS->HasUnsavedEdits()) && !fnConfirmUnsaved()) return;
    SS2->SetActiveCell(Col, Row);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    Data_Query1();
    SS1->SetActiveCell(3, 1); // a new list of structures starts at its first
    miStructureRow = 1;
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    Data_Query();
}

void KNTI0005::SS1_Click(int Col, int Row)
{
    if (SS->HasUnsavedEdits() && !fnConfirmUnsaved()) {
        if (miStructureRow >= 1 && miStructureRow <= SS1->MaxRows()) SS1->SetActiveCell(3, miStructureRow);
        return;
    }
    if (Row >= 1) SS1->SetActiveCell(Col, Row);
    miStructureRow = data::fnActiveRow(*SS1);
    Data_Query();
    if (SS->MaxRows() != 1 || !trimmedCell(*SS, 1, 1).isEmpty()) return;
    // A structure without sub-structures: its first one is proposed, code "000".
    const int structure = data::fnActiveRow(*SS1);
    if (structure < 1) return;
    SS->SetText(0, 1, QStringLiteral("I"));
    for (int c = 1; c <= 4; ++c) SS->SetText(c, 1, trimmedCell(*SS1, c, structure));
    SS->SetText(5, 1, QStringLiteral("000"));
}

// Every key released in the structures grid shows the sub-structures of the structure as it now
// stands and renews the proposal: a code typed key by key is proposed whole ("77", not the "7"
// of its first key), and the sub-structure is saved under the structure that is saved.
void KNTI0005::SS1_KeyUp()
{
    const int row = data::fnActiveRow(*SS1);
    if (row < 1) return;
    if (!SS->HasUnsavedEdits()) {
        SS1_Click(SS1->ActiveCol(), row);
        return;
    }
    if (row == miStructureRow) {
        // Sub-structures typed under this structure stay; the new ones follow its code and name.
        for (int r = 1; r <= SS->MaxRows(); ++r)
            if (SS->GetText(0, r) == QLatin1String("I"))
                for (int c = 1; c <= 4; ++c) SS->SetText(c, r, trimmedCell(*SS1, c, row));
        return;
    }
    // A key that moved to another structure while sub-structures are typed: the question whether
    // to let them go comes once the key event is over, never inside it.
    sbAfterTheKey(this, [this, row] {
        if (data::fnActiveRow(*SS1) == row && row != miStructureRow) SS1_Click(SS1->ActiveCol(), row);
    });
}

void KNTI0005::SS1_RowAdded()
{
    const int row = SS1->ActiveRow();
    const int group = data::fnActiveRow(*SS2);
    for (int c = 1; c <= 2; ++c) SS1->SetText(c, row, group < 1 ? QString() : trimmedCell(*SS2, c, group));
    data::sbNewRowCursor(*SS1, 3, row);
}

void KNTI0005::SS_RowAdded()
{
    const int row = SS->ActiveRow();
    const int structure = data::fnActiveRow(*SS1);
    for (int c = 1; c <= 4; ++c) SS->SetText(c, row, structure < 1 ? QString() : trimmedCell(*SS1, c, structure));
    data::sbNewRowCursor(*SS, 5, row);
}

bool KNTI0005::fnSaveGrid(const QString& table, sSpread& grid, const std::vector<GridColumnInfo>& columns,
                          db::DbSession& db)
{
    return !fnSaveInTrans(db, [&] { return fnGridOnlySave(table, columns, grid, db, 1, 0); });
}

// A grid is read again only after it was saved: a refused, cancelled or failed save keeps the
// user's edits in it.
bool KNTI0005::Data_Save2()
{
    if (data::fnRefuseGridCodes(*SS2, mColumns2) || data::fnRefuseNegative(*SS2, {3, 4})) return false;
    if (fnSaveGrid(kGroups, *SS2, mColumns2, *mDb2)) return false;
    Data_Query2();
    return true;
}

bool KNTI0005::Data_Save1()
{
    if (data::fnRefuseGridCodes(*SS1, mColumns1)) return false;
    if (fnSaveGrid(kStructures, *SS1, mColumns1, *mDb1)) return false;
    Data_Query1();
    return true;
}

void KNTI0005::sbSaveSubStructures()
{
    if (data::fnRefuseGridCodes(*SS, mColumns)) return;
    if (!fnSaveGrid(kSubStructures, *SS, mColumns, *mDb)) Data_Query();
}

void KNTI0005::Data_Save()
{
    // Each level saves only when the one above it did: a failure stays on the status line.
    if (data::fnGridHasLetters(*SS2) && !Data_Save2()) return;
    if (data::fnGridHasLetters(*SS1) && !Data_Save1()) return;
    sbSaveSubStructures();
}

sSpread* KNTI0005::fnUserGrid() const
{
    // The grid that holds the focus is the one the user is in; its focus-in notice alone is not
    // enough, since a grid left and entered again before its leaving was noticed raises none.
    QWidget* focus = QApplication::focusWidget();
    for (sSpread* grid : {SS, SS1, SS2})
        if (focus && (focus == grid || grid->isAncestorOf(focus))) return grid;
    return lastGrid_;
}

void KNTI0005::Data_del()
{
    sSpread* grid = fnUserGrid();
    if (grid && grid->DelButton_Enabled()) grid->MarkRowsDeleted();
}

void KNTI0005::btnSAVE1_Click()
{
    if (fnForm_AuthInit(*this, 2)) Data_Save2();
}

void KNTI0005::btnSAVE_Click()
{
    if (fnForm_AuthInit(*this, 2)) Data_Save1();
}

void KNTI0005::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        const int h = controls::fnInnerHeight(this) - 90;
        const int right = kGroupPanelWidth + kStructurePanelWidth + 135;
        controls::setTwips(xPanel1, 45, 45, kGroupPanelWidth, h);
        controls::setTwips(xPanel2, kGroupPanelWidth + 90, 45, kStructurePanelWidth, h);
        controls::setTwips(xPanel3, right, 45, controls::fnInnerWidth(this) - right - 45, h);
        controls::setTwips(SS2, 90, 600, kGroupPanelWidth - 180, h - 990);
        controls::setTwips(SS1, 90, 600, kStructurePanelWidth - 180, h - 990);
        controls::setTwips(SS, 90, 315, controls::twipsWidth(xPanel3) - 225, h - 405);
        sbSSFitColWidth(*SS2);
        sbSSFitColWidth(*SS1);
        sbSSFitColWidth(*SS);
    });
}
