#include "masters/codes/common_code_screen.h"

#include <QHash>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "app/printing/screen_modal.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/tree_view.h"
#include "controls/twips.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_rows.h"
#include "data/binding/grid_save.h"
#include "data/binding/select_list.h"
#include "data/input_refusals.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

const QString kTable = QStringLiteral("tcf011");
const int kCodeCol = 1;

// The save driver turns the second insert of a code into an update of the first, so a code typed
// twice would keep only its last name. Rows marked "D" leave the table and clash with none; codes
// compare as the table's collation does, trimmed and ignoring case. True when refused.
bool fnRefuseDuplicateCodes(Spread& grid)
{
    QHash<QString, int> firstRow;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (grid.GetText(0, r).trimmed() == QLatin1String("D")) continue;
        const QString code = grid.GetText(kCodeCol, r).trimmed();
        if (code.isEmpty()) continue;
        const QString key = code.toCaseFolded();
        const int first = firstRow.value(key);
        if (first == 0) {
            firstRow.insert(key, r);
            continue;
        }
        platform::Dialogs::current().msgBox(
            fnWorkText({"코드 %1 이(가) %2라인과 %3라인에 두 번 입력되었습니다.", "Mã %1 được nhập hai lần, ở dòng %2 và dòng %3."}).arg(code).arg(first).arg(r),
            platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        return true;
    }
    return false;
}

} // namespace

CommonCodeScreen::CommonCodeScreen(const QString& name, const QString& leftPanel, const QString& rightPanel)
    : Screen(name)
{
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(leftPanel);
    TrvBulru = new TreeView(xPanel1);
    TrvBulru->setObjectName(QStringLiteral("TrvBulru"));
    TxtUpmugu_Code = new cText(xPanel1);
    TxtBulru_Code = new cText(xPanel1);
    TxtUpmugu_Code->hide();
    TxtBulru_Code->hide();

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(rightPanel);
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));

    TrvBulru->NodeClick = [this](const QString&) { fnTrapped([this] { TrvBulru_Click(); }); };
    // Of the toolbar only Save (and Print in KNTI0001) and Exit are the screen's.
    setOfferedButtons({BTN_SAVE});
    setAuthGrids({SS});
}

void CommonCodeScreen::sbArrange(int innerWidth, int innerHeight, bool fitColumns)
{
    const int h = innerHeight - 90;
    const int w = (innerWidth - 180) / 2;
    controls::setTwips(xPanel1, 45, 45, w, h);
    controls::setTwips(xPanel2, w + 90, 45, w, h);
    controls::setTwips(TrvBulru, 90, 225, w - 180, h - 315);
    controls::setTwips(SS, 90, 270, w - 180, h - 360);
    if (fitColumns) sbSSFitColWidth(*SS);
}

void CommonCodeScreen::Form_Load()
{
    mDb = NewSession();
    sbForm_FieldInit();
    sbSS_ColumnInit();
    sbTree_Fill();
}

void CommonCodeScreen::sbForm_FieldInit()
{
    int count = 0;
    sbForm_AddField(mFields, TxtUpmugu_Code, QStringLiteral("Upmugu_Code"), FLD_KEY, count);
    sbForm_AddField(mFields, TxtBulru_Code, QStringLiteral("Bulru_Code"), FLD_KEY, count);
    sbForm_Clear(mFields);
    TxtUpmugu_Code->setText(QStringLiteral("30"));
}

void CommonCodeScreen::sbSS_ColumnInit()
{
    int count = 0;
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("class_code"), QStringLiteral("세부코드"), QStringLiteral("C"), {}, 15, 3,
                   0, FLD_KEY, count);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("CLASS_NAME"), QStringLiteral("코 드 명"), QStringLiteral("C"), {}, 38,
                   28, 0, 0, count);
    SS->setMaxCols(count);
    // A code is typed past the input method, as the keys give it, on every line; the name beside
    // it takes the clerk's own input method (Hangul).
    SS->Col = kCodeCol;
    SS->Row = -1;
    SS->setTypeEditCharSet(ss::CharSetCode);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 2, 0, 0);
    SS->setEnabled(false); // no group chosen yet
}

void CommonCodeScreen::sbTree_Fill()
{
    TrvBulru->Clear();
    // By code, as the codes of a group: the server's own order moves a row once it is written.
    const QString sql = QStringLiteral("select bulru_code, bulru_name from tcf01\nwhere upmugu_code = ")
        + fnSqlStr(TxtUpmugu_Code->Text()) + QStringLiteral("\norder by bulru_code");
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (mDb->EOF()) {
        mDb->MClose();
        return;
    }
    TrvBulru->AddNode({}, QStringLiteral("R"), QStringLiteral("각종코드"));
    for (; !mDb->EOF(); mDb->MoveNext())
        TrvBulru->AddNode(QStringLiteral("R"), QStringLiteral("B") + mDb->GData(0), mDb->GData(1));
    const QIcon root = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon group = style()->standardIcon(QStyle::SP_FileIcon);
    for (QTreeWidgetItemIterator it(TrvBulru); *it; ++it) (*it)->setIcon(0, (*it)->parent() ? group : root);
    TrvBulru->setRootIsDecorated(true);
    mDb->MClose();
}

void CommonCodeScreen::TrvBulru_Click()
{
    const QString key = TrvBulru->SelectedKey();
    const bool chosen = key.startsWith(QLatin1Char('B'));
    // Reading a group replaces the grid: codes typed and not saved are asked about first, and
    // staying puts the tree back on the group they belong to.
    if (chosen && !fnConfirmUnsaved()) {
        const QString shown = QStringLiteral("B") + TxtBulru_Code->Text();
        if (!TrvBulru->SelectNode(shown)) TrvBulru->setCurrentItem(nullptr);
        return;
    }
    if (chosen) {
        const QString former = TxtBulru_Code->Text();
        TxtBulru_Code->setText(key.mid(1, 2));
        if (!fnDataSSQuery()) {
            // The grid still lists the codes of the group read before: the group box and the tree
            // go back to it, so a save writes those lines under the group they belong to.
            TxtBulru_Code->setText(former);
            if (former.isEmpty() || !TrvBulru->SelectNode(QStringLiteral("B") + former)) TrvBulru->setCurrentItem(nullptr);
            SS->setEnabled(!former.isEmpty());
            return;
        }
    }
    SS->setEnabled(chosen);
}

void CommonCodeScreen::Data_Query()
{
    fnTrapped([this] { fnDataSSQuery(); });
}

bool CommonCodeScreen::fnDataSSQuery()
{
    const QString sql = fnSelectList_Columns(kTable, mColumns) + QStringLiteral("  from ") + kTable
        + QStringLiteral("\n where TCF011.UPMUGU_CODE = ") + fnSqlStr(TxtUpmugu_Code->Text())
        + QStringLiteral("\n   AND  TCF011.BULRU_CODE = ") + fnSqlStr(TxtBulru_Code->Text())
        + QStringLiteral("\n order by TCF011.UPMUGU_CODE, TCF011.BULRU_CODE, TCF011.CLASS_CODE");
    const data::GridRows rows = data::fnGridRows(*mDb, *SS, mColumns, sql);
    if (rows == data::GridRows::Failed) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (rows == data::GridRows::None) sbSSColUnlock(*SS, 1);
    msMode = rows == data::GridRows::Found ? gsModeQuery : gsModeInsert;
    return true;
}

void CommonCodeScreen::Data_Insert()
{
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSClearAll(*SS);
    fnForm_CheckAuth();
    msMode = gsModeInsert;
}

void CommonCodeScreen::Data_Save()
{
    if (!fnBusinessRule()) return;
    if (data::fnRefuseGridCodes(*SS, mColumns) || fnRefuseDuplicateCodes(*SS)) return;
    if (!fnSaveInTrans(*mDb, [&] { return fnGridSave(kTable, mFields, mColumns, *SS, *mDb, 1, 0, 0, NewRowKey::Refused); }))
        return;
    sbSaved();
    Data_Query();
}

void CommonCodeScreen::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (!fnBusinessRule()) return;
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, kTable, mFields, *mDb, 1, 0); }))
        return;
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    Data_Insert();
}

void CommonCodeScreen::Data_Print() { fnScreenShowModal(QStringLiteral("KNTR0001")); }
