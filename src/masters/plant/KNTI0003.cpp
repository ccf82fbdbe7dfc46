/*
 * Keeps three views in step on top of CodeDetailFrame: the warehouse grid SS, the list SS1 of one
 * warehouse's blocks, and the form for one block. Choosing a warehouse empties the form, reads its
 * blocks into SS1 and passes row 1 to SS1_Click; fnDataQuery1 turns the active list row into the
 * form's record. A save runs the other way: the form is written in a transaction, then grid, list
 * and form are set again around the saved block. FNDATASSQUERY1 takes its warehouse from SS's
 * active row, so callers must set that row first.
 */
#include "masters/plant/KNTI0003.h"

#include <QGridLayout>

#include "app/shell/error_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/widget_props.h"
#include "data/binding/grid_rows.h"
#include "data/feedback.h"
#include "data/input_refusals.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

const QString kWarehouses = QStringLiteral("MK_CHANGGO");
// The queries below also spell MK_BLOCK out in their joins and conditions, so a change of the
// table name here alone would break them.
const QString kBlocks = QStringLiteral("MK_BLOCK");

// The warehouse panel is 6300 twips wide, the block form 2400 high.
const CodeDetailShape kWarehouseShape{kWarehouses, QStringLiteral("CG_CODE"), kBlocks, QStringLiteral("창고 코드 저장"), 6300, 2400, 90, 990};

} // namespace

KNTI0003::KNTI0003() : CodeDetailFrame(QStringLiteral("KNTI0003"), QStringLiteral("창고.블럭코드 등록"), kWarehouseShape)
{
    using controls::fnTextBox;
    txtCG_Code = controls::fnTextBox(xPanel3, "txtCG_Code", 2);
    txtCG_Code->setIsdicbtn(true);
    txtCG_Name = controls::fnTextBox(xPanel3, "txtCG_Name", 20);
    // The finder and fnCodeToName fill this box from the code, so it takes no typing.
    txtCG_Name->setEnabled(false);
    txtBL_Code = controls::fnTextBox(xPanel3, "txtBL_Code", 8);
    txtBL_Name = controls::fnTextBox(xPanel3, "txtBL_Name", 12);
    txtMAX_LIMIT = new cFloat(xPanel3);
    txtMAX_LIMIT->setObjectName(QStringLiteral("txtMAX_LIMIT"));
    txtMAX_LIMIT->setMaxDigits(10);
    txtMAX_LIMIT->setMinValue(0);
    // Starts at the box's own minimum, so an untouched limit is the number 0 and not an empty
    // text.
    txtMAX_LIMIT->setText(QStringLiteral("0"));
    txtNote = controls::fnTextBox(xPanel3, "txtNote", 50);
    // Names and notes are typed in Hangul, the warehouse code is not.
    for (cText* box : {txtCG_Name, txtBL_Code, txtBL_Name, txtNote}) box->setIme(cText::kImeHangul);

    QWidget* warehouse = controls::fnPairBox(xPanel3, txtCG_Code, txtCG_Name, 84);
    auto* form = new QGridLayout(xPanel3);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    controls::sbFormRow(form, 0, 0, QStringLiteral("창      고"), warehouse, 3)->setObjectName("lTitle7");
    controls::sbFormRow(form, 1, 0, QStringLiteral("블럭코드"), txtBL_Code)->setObjectName("SSPanel6");
    controls::sbFormRow(form, 1, 1, QStringLiteral("블럭명칭"), txtBL_Name)->setObjectName("lTitle17");
    controls::sbFormRow(form, 2, 0, QStringLiteral("저장한계"), txtMAX_LIMIT)->setObjectName("lTitle1");
    controls::sbFormRow(form, 3, 0, QStringLiteral("비      고"), txtNote, 3)->setObjectName("lTitle10");
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setRowStretch(4, 1);

    sbList_Create(txtBL_Code, 3);

    txtCG_Code->FindRequest = [this] { fnTrapped([&] { sbFindWarehouse(); }); };
    txtCG_Code->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9) fnTrapped([&] { sbFindWarehouse(); });
    };
    txtCG_Code->LostFocus = [this] { fnTrapped([&] { txtCG_Code_LostFocus(); }); };
    txtBL_Code->LostFocus = [this] { fnTrapped([&] { txtBL_Code_LostFocus(); }); };
}

// Warehouse code and block code together are the key of a block. The warehouse name belongs to the
// joined table, so it is for display; its prefix a must match the alias that fnDataQuery1 gives
// MK_CHANGGO.
void KNTI0003::sbForm_FieldInit()
{
    int n = 0;
    sbForm_AddField(mFields, txtCG_Code, QStringLiteral("CG_CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, txtCG_Name, QStringLiteral("a.CG_Name"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, txtBL_Code, QStringLiteral("BL_Code"), FLD_KEY, n);
    sbForm_AddField(mFields, txtBL_Name, QStringLiteral("BL_Name"), 0, n);
    sbForm_AddField(mFields, txtMAX_LIMIT, QStringLiteral("MAX_LIMIT"), 0, n);
    sbForm_AddField(mFields, txtNote, QStringLiteral("Note"), 0, n);
    controls::setBackColor(txtCG_Name, QColor(255, 255, 192));
}

// Each sbSS_AddColumn call counts n up, so n ends as the column count: 5 for SS, 6 for SS1. The
// order of the calls fixes the column numbers used as plain figures elsewhere: in SS 1 is the
// code, 4 the stored use flag and 5 its box; in SS1 1 is the warehouse code and 3 the block code.
// A column put in between shifts them.
void KNTI0003::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    int n = 0;
    SS->setMaxCols(0);
    SS->setMaxRows(1);
    sbSS_AddColumn(mColumns, *SS, "CG_CODE", "창고코드", text, {}, 4, 2, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "CG_NAME", "창고명", text, {}, 13, 20, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "CG_PLACE", "위치설명", text, {}, 8, 50, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "USE_YN", "사용", text, {}, 3, 1, 0, 0, n);
    // The box is worked out from the column before it: Y reads as 1, while N, null or any other
    // value reads as 0.
    sbSS_AddColumn(mColumns, *SS, "USE_YN1", "사용", QStringLiteral("H"), {}, 3, 1, 0, FLD_DISPLAY, n,
                   QStringLiteral(" CASE USE_YN WHEN 'Y' THEN 1 ELSE 0 END "));
    SS->setMaxCols(n);

    n = 0;
    SS1->setMaxCols(0);
    const int display = FLD_DISPLAY;
    sbSS_AddColumn(mColumns1, *SS1, "CG_CODE", "창고코드", text, {}, 8, 2, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "A.CG_NAME", "창고명", text, {}, 15, 20, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "BL_CODE", "블럭코드", text, {}, 12, 8, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "BL_NAME", "블럭명칭", text, {}, 12, 12, 0, display, n);
    // As many digits as the column keeps: limits of 10,000 and more are common.
    sbSS_AddColumn(mColumns1, *SS1, "MAX_LIMIT", "저장한계", QStringLiteral("F"), {}, 12, 10, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "NOTE", "비고", text, {}, 31, 50, 0, display, n);
    SS1->setMaxCols(n);

    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSColLock(*SS, 5);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
    sbSSBlockAlign(*SS1, 1, 5, 0, 0);
    // Hidden but needed: column 4 carries the Y or N that belongs to the table, while column 5 is
    // a display of it.
    sbSSColHidden(*SS, 4);
    // The warehouse code repeats on each row of the list, so it is hidden; fnDataQuery1 and
    // sbShowBlock still read it.
    sbSSColHidden(*SS1, 1);
    SS1->setOperationMode(ss::OpModeRow); // a list: one block chosen at a time
    SS1->setToolBarVisible(false);
    for (Spread* grid : {static_cast<Spread*>(SS), static_cast<Spread*>(SS1)}) grid->setSelBackColor(QColor(255, 255, 0));
    SS->setEditModePermanent(true);
    SS->setEditModeReplace(true);
}

// Puts the lock of column 5 back once rows are read. A tick made by typing in the cell would pass
// by SS_Click and leave the hidden flag in column 4 at its old value.
void KNTI0003::sbSS_Queried() { sbSSColLock(*SS, 5); }

// Lists the blocks of the warehouse in SS's active row and notes its code, which SS_Click uses to
// find the way back. The outer join keeps a block in the list even when no warehouse row matches
// it.
bool KNTI0003::FNDATASSQUERY1()
{
    const QString code = SS->GetText(1, data::fnActiveRow(*SS)).trimmed();
    mListedWarehouse = code;
    data::WaitCursor wait;
    const QString sql = fnSelectList_Columns(kBlocks, mColumns1) + QStringLiteral("  from ") + kBlocks
        + QStringLiteral("\n LEFT OUTER JOIN MK_CHANGGO A ON A.CG_CODE = MK_BLOCK.CG_CODE")
        + QStringLiteral("\n WHERE MK_BLOCK.CG_CODE = ") + fnSqlStr(code)
        + QStringLiteral("\n ORDER BY MK_BLOCK.BL_CODE");
    // A warehouse without blocks is a good answer here: the result is false just for a read that
    // failed.
    return data::fnShowGridRows(msMode, *mDb1, *SS1, mColumns1, sql) != data::GridRows::Failed;
}

// Reads the block of SS1's active row into the form. Both codes go into the condition because a
// block code identifies a block only within its warehouse; the kind argument is not used.
bool KNTI0003::fnDataQuery1(const QString&)
{
    const int row = data::fnActiveRow(*SS1);
    const QString warehouse = SS1->GetText(1, row).trimmed();
    const QString block = SS1->GetText(3, row).trimmed();
    data::WaitCursor wait;
    const QString sql = fnSelectList_Fields(kBlocks, mFields) + QStringLiteral("  from ") + kBlocks
        + QStringLiteral("\n LEFT OUTER JOIN MK_CHANGGO a ON a.CG_CODE = MK_BLOCK.CG_CODE")
        + QStringLiteral("\n WHERE MK_BLOCK.BL_CODE = ") + fnSqlStr(block)
        + QStringLiteral("\n   AND MK_BLOCK.CG_CODE = ") + fnSqlStr(warehouse)
        + QStringLiteral("\n ORDER BY MK_BLOCK.BL_CODE");
    return fnShowRecord(sql);
}

// The form is emptied before the read, so a block of the former warehouse does not stay in it when
// the list cannot be read. An empty list counts as read, so SS1_Click runs then too.
void KNTI0003::sbChooseWarehouse()
{
    sbForm_Clear(mFields);
    if (!FNDATASSQUERY1()) return;
    SS1_Click(1, 1);
}

void KNTI0003::SS_Click(int Col, int Row)
{
    // Row 0 is the header: a click there neither chooses a warehouse nor toggles a flag.
    if (Row < 1) return;
    if (Col != 5) {
        // Another warehouse empties the form for its blocks: a block typed there is asked about
        // first, and staying keeps the grid on the warehouse whose blocks are listed.
        if (fnFormEdited() && !fnConfirmUnsaved()) {
            // The listed warehouse is looked up by its code, not by a remembered row number, which
            // would go wrong once the rows change places. If the code is no longer in the grid,
            // the active cell is left alone.
            const int listed = SS->SearchCol(1, 0, -1, mListedWarehouse, ss::SearchWhole);
            if (listed >= 1) SS->SetActiveCell(1, listed);
            return;
        }
        SS->SetActiveCell(Col, Row);
        sbChooseWarehouse();
        return;
    }
    SS->SetActiveCell(Col, Row);
    // The use flag: the hidden column follows the box, and a stored row counts as changed.
    const bool ticked = SS->GetText(5, Row) != QLatin1String("1");
    // ticked is the new state, not the old one: a box at 1 gives 0 and N, a box at 0 or empty
    // gives 1 and Y. Both columns are written together so that what is shown and what is stored
    // agree.
    SS->SetText(5, Row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    SS->SetText(4, Row, ticked ? QStringLiteral("Y") : QStringLiteral("N"));
    if (SS->GetText(0, Row).trimmed().isEmpty()) SS->SetText(0, Row, QStringLiteral("U"));
}

void KNTI0003::sbFindWarehouse()
{
    fnCodeFind(QStringLiteral("창고코드 찾기 "), QStringLiteral("mk_CHANGGO"), QStringLiteral("CG_code"),
               QStringLiteral("CG_name"), {}, QStringLiteral("A"), txtCG_Code, QStringLiteral("창고코드"), 10,
               QStringLiteral("창고명"), 30, txtCG_Name, false, QStringLiteral("N"), QStringLiteral("C"), 0);
}

void KNTI0003::txtCG_Code_LostFocus()
{
    fnCodeToName(*txtCG_Code, *txtCG_Name, QStringLiteral("mk_CHANGGO"), QStringLiteral("CG_code"),
                 QStringLiteral("CG_name"), 1);
}

// Counts the stored blocks with this code in the form's warehouse. The same code may exist in
// another warehouse, so the warehouse must be known first; without one the typed code is taken out
// again. An empty code is not checked.
void KNTI0003::txtBL_Code_LostFocus()
{
    const QString block = txtBL_Code->Text().trimmed();
    if (block.isEmpty()) return;
    platform::Dialogs& dialogs = platform::Dialogs::current();
    const QString warehouse = txtCG_Code->Text().trimmed();
    if (warehouse.isEmpty()) {
        dialogs.msgBox(QStringLiteral("창고를 선택한 후 입력하십시오."), platform::MB_OK, QStringLiteral("창고누락"));
        txtBL_Code->setText(QString());
        return;
    }
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM MK_BLOCK WHERE BL_CODE = ") + fnSqlStr(block)
        + QStringLiteral(" AND CG_CODE = ") + fnSqlStr(warehouse);
    // A count that cannot be read says why and leaves the code typed: passing it without a word
    // would tell the clerk the code is free.
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    // The count arrives as text, so it is compared with the text 0; anything else means the block
    // exists.
    if (mDb->GData(0) != QLatin1String("0")) {
        dialogs.msgBox(QStringLiteral("입력하신 코드 -> ") + block + QStringLiteral("는 이미 존재하고 있습니다. \r\n")
                           + QStringLiteral("다시 입력하시기 바랍니다. "),
                       platform::MB_INFORMATION, QStringLiteral("코드 중복 메시지"));
        txtBL_Code->setText(QString());
    }
    // Reached with the code free or taken, so the result is closed in both cases; the failed open
    // above has already returned.
    mDb->MClose();
}

// Checks the warehouse, then the form of both codes, and only then opens the transaction; the
// block is shown again after a save that went through.
void KNTI0003::Data_Save()
{
    // The warehouse code in the box decides, also when it was retyped and saved before leaving
    // the box (the name beside it is then still the old one's).
    const int warehouse = fnCodeAtSave(*txtCG_Code, *txtCG_Name, QStringLiteral("mk_CHANGGO"),
                                       QStringLiteral("CG_code"), QStringLiteral("CG_name"));
    // Above 0 the code is good. At 0 the clerk is asked to choose a warehouse; below 0 the save
    // ends without a further message from here.
    if (warehouse <= 0) {
        if (warehouse == 0)
            platform::Dialogs::current().msgBox(QStringLiteral("창고 코드를 선택하신 후 입력하시기 바랍니다."),
                                                platform::MB_EXCLAMATION, QStringLiteral("창고 코드입력"));
        return;
    }
    // fnRefuseCode answers true for a refusal. The warehouse code is tested first, and its refusal
    // ends the save before the block code is looked at.
    if (data::fnRefuseCode(txtCG_Code->Text()) || data::fnRefuseCode(txtBL_Code->Text())) return;
    // fnFormMode is asked at the moment of saving, so insert or update follows the state of the
    // form and not that of the warehouse grid.
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(fnFormMode(), kBlocks, mFields, *mDb, 1, 0); }))
        return;
    sbShowBlock(txtCG_Code->Text().trimmed(), txtBL_Code->Text().trimmed());
}

// The form may name another warehouse than the one listed. With 01 listed and block B7 saved under
// 02, SS moves to the row of 02, the blocks of 02 are read, and the row holding 02 and B7 is
// shown.
void KNTI0003::sbShowBlock(const QString& warehouse, const QString& block)
{
    const int row = SS->SearchCol(1, 0, -1, warehouse, ss::SearchWhole);
    if (row >= 1) SS->SetActiveCell(1, row);
    sbForm_Clear(mFields);
    if (!FNDATASSQUERY1()) return;
    // Compares the warehouse as well as the block: if the warehouse was not found in SS, the list
    // belongs to another one, which may have a block of the same code.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (SS1->GetText(1, r).trimmed() == warehouse && SS1->GetText(3, r).trimmed() == block) {
            SS1_Click(1, r);
            return;
        }
    // The saved block is not in the list, so the first row is shown, as after choosing a
    // warehouse.
    SS1_Click(1, 1);
}

// The active warehouse stays chosen; its list is read again without the deleted block, and the
// first row is shown.
void KNTI0003::sbDeleted() { sbChooseWarehouse(); }
