/*
 * Keeps buyers and their teams in two linked grids, with the active row of the buyer grid SS1
 * deciding which teams SS lists. Teams are read and saved on mDb, buyers on mDb1, each save in its
 * own transaction. Reading the buyers also keeps an image of every listed buyer's teams in
 * mTeamsRead, and deleting a buyer compares that image with the stored rows. Buyers must be loaded
 * before teams, because the team query takes its buyer from SS1.
 */
#include "customers/buyers_and_brands/KNTI0006.h"

#include <utility>

#include <QApplication>

#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/rights.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/grid_rows.h"
#include "data/code_references.h"
#include "data/input_refusals.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "customers/customers_util.h"
#include "platform/dialogs.h"

namespace {

const QString kBuyers = QStringLiteral("MK_BUYER");
const QString kTeams = QStringLiteral("MK_DIVISION");
// Staff in service of the sales teams look after a buyer team.
const QString kSalesStaff = QStringLiteral(" USE_OX = '0' AND TEAM_CODE LIKE '202%'");
constexpr int kBuyerPanelWidth = 5000;

// Buyer codes are trimmed wherever they are read from a grid, and the database value is trimmed as
// well before it keys the teams map, so padded and unpadded codes meet.
QString trimmedCell(Spread& grid, int col, int row) { return grid.GetText(col, row).trimmed(); }

} // namespace

KNTI0006::KNTI0006() : Screen(QStringLiteral("KNTI0006"))
{
    setCaption(QStringLiteral("바이어 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    btnSAVE = new btnButton(xPanel1);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    btnSAVE->setCaption(QStringLiteral("바이어 코드 저장"));
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));

    SS1->Click = [this](int Col, int Row) { fnTrapped([&] { SS1_Click(Col, Row); }); };
    // The teams shown are the active buyer's however the row became active (a click, the arrows,
    // Page Down): a team added goes to the buyer of the active row, so that buyer's teams must be
    // the ones listed. The teams typed are saved or let go first, or the move does not happen.
    SS1->LeaveCell = [this](int, int row, int, int newRow, bool& cancel) {
        // Each attempt to leave a cell starts without a refusal, so a mark left by an earlier move
        // cannot swallow a later click.
        refusedRow_ = 0;
        // A move within the same row, or to no data row, leaves the listed teams as they are.
        if (newRow < 1 || newRow == row) return;
        fnTrapped([&] {
            if (SS->HasUnsavedEdits() && !fnConfirmUnsaved()) {
                cancel = true;
                refusedRow_ = newRow;
                return;
            }
            // The new row is passed along because the move can still be cancelled at this point,
            // so the active row cannot be relied on to be the new one.
            if (fnDataSSQuery(newRow)) sbSSCellColor(*SS, 1, -1, 255, 255, 128);
        });
    };
    SS->RowAdded = [this] { fnTrapped([&] { SS_RowAdded(); }); };
    SS->KeyDown = [this](int& KeyCode, int) { fnTrapped([&] { SS_KeyDown(KeyCode); }); };
    SS->FindRequest = [this] { fnTrapped([&] { SS_FindRequest(); }); };
    // Remembers the grid last used, so that Data_del still finds its target when the focus has
    // gone to a button.
    for (sSpread* grid : {SS, SS1}) {
        grid->GotFocus = [this, grid] { lastGrid_ = grid; };
        grid->MouseDown = [this, grid](int, int, int, int) { lastGrid_ = grid; };
    }
    btnSAVE->Click = [this] { fnTrapped([&] {
        if (fnForm_AuthInit(*this, 2)) Data_Save1();
    }); };

    setOfferedButtons({BTN_SAVE, BTN_DELETE});
    setAuthGrids({SS, SS1});
}

void KNTI0006::Form_Load()
{
    // Two sessions keep the team save and the buyer save apart: each runs its transaction and
    // reports its errors on its own session.
    mDb = NewSession();
    mDb1 = NewSession();
    sbSS_ColumnInit();
    msMode = gsModeInsert;
}

// The order of the calls fixes the column numbers that the rest of the class writes as literals:
// in SS, 1 and 2 are the buyer's code and name, 3 the team code, 5 and 6 the staff code and name.
// A column inserted in between shifts the queries' locks, the lookups and the copying in
// SS_RowAdded.
void KNTI0006::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "BUY_CODE", "바이어 코드", text, {}, 10, 5, 0, FLD_KEY, n);
    // The prefixes A and B in the field names are the join aliases in fnDataSSQuery; both places
    // must change together.
    sbSS_AddColumn(mColumns, *SS, "A.BUY_NAME", "바이어 명", text, {}, 15, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "DIV_CODE", "디비젼 코드", text, {}, 10, 3, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "DIVISION", "디비젼 명", text, {}, 18, 20, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "EMP_CODE", "담당자 코드", text, {}, 10, 8, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "B.EMP_KNAME", "담당자명", text, {}, 10, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "CHARGE_MAN", "거래처담당자", text, {}, 24, 30, 0, 0, n);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 3, 0, 0);
    // The hidden code columns still carry values: column 1 holds the buyer key of the team row,
    // and column 5 receives the staff code that belongs to the name in column 6.
    sbSSColHidden(*SS, 1);
    sbSSColHidden(*SS, 5);

    n = 0;
    SS1->setMaxCols(0);
    sbSS_AddColumn(mColumns1, *SS1, "BUY_CODE", "바이어 코드", text, {}, 10, 5, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns1, *SS1, "BUY_NAME", "바이어 명", text, {}, 20, 20, 0, 0, n);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSBlockAlign(*SS1, 1, 1, 0, 0);
}

void KNTI0006::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (fnHasUnsavedInput()) return;
    // Buyers first: the team query that follows needs an active buyer row to read its code from.
    Data_Query1();
    Data_Query();
}

bool KNTI0006::fnDataSSQuery(int buyerRow)
{
    // Row 0 stands for the active row: fnDataSSQuery() reads the current buyer's teams, while
    // fnDataSSQuery(4) reads those of row 4 during a move there.
    const QString buyer = trimmedCell(*SS1, 1, buyerRow > 0 ? buyerRow : data::fnActiveRow(*SS1));
    // The outer joins keep a team in the list even when it has no staff code or its code matches
    // no row of TCFUSER; the name is then empty.
    const QString sql = fnSelectList_Columns(kTeams, mColumns) + QStringLiteral("  from ") + kTeams
        + QStringLiteral("\n LEFT OUTER JOIN MK_BUYER A ON A.BUY_CODE = MK_DIVISION.BUY_CODE")
        + QStringLiteral("\n LEFT OUTER JOIN TCFUSER B ON B.EMP_CODE = MK_DIVISION.EMP_CODE")
        + QStringLiteral("\n where MK_DIVISION.BUY_CODE = ") + fnSqlStr(buyer)
        + QStringLiteral("\n order by MK_DIVISION.DIV_CODE");
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb, *SS, mColumns, sql);
    // A buyer without teams gets the key columns opened so that a first team can be typed. The
    // static block set afterwards closes column 1 again, leaving the team code in column 3 open;
    // in the reverse order the buyer code would stay editable.
    if (rows == data::GridRows::None) {
        sbSSColUnlock(*SS, 1);
        sbSSColUnlock(*SS, 3);
    }
    // The buyer of a listed team, and the empty row of a buyer without teams, is no cell to type:
    // a team's buyer comes with "행 추가".
    if (rows != data::GridRows::Failed) customers::sbStaticColumns(*SS, 1, 2);
    return rows != data::GridRows::Failed;
}

namespace {

// Shared by the read of every buyer's teams and by the later check of one buyer. Both must deliver
// the same fields in the same order, or unchanged teams would compare as changed.
const QString kTeamFields = QStringLiteral("DIV_CODE, DIVISION, EMP_CODE, CHARGE_MAN");

} // namespace

// Sorted by DIV_CODE like the read in fnDataSSQuery1, since the images are compared as a sequence
// of rows.
std::vector<data::ImageQuery> KNTI0006::fnTeamsImage(const QString& buyer)
{
    return {{QStringLiteral("SELECT ") + kTeamFields + QStringLiteral(" FROM MK_DIVISION WHERE BUY_CODE = ? ORDER BY DIV_CODE"),
             {db::textValue(buyer)}}};
}

bool KNTI0006::fnDataSSQuery1()
{
    // Every buyer's teams, read before the buyers: a team changed in between refuses the delete.
    mTeamsRead.clear();
    std::map<QString, std::vector<QStringList>> teams;
    bool teamsRead = false;
    {
        // A session of its own on mDb1's connection, closed and gone before the grid query below
        // runs.
        db::DbSession s(mDb1->connection());
        if (s.OpenResult(QStringLiteral("SELECT BUY_CODE, ") + kTeamFields + QStringLiteral(" FROM MK_DIVISION ORDER BY BUY_CODE, DIV_CODE"))) {
            teamsRead = true;
            for (; !s.EOF(); s.MoveNext()) {
                QStringList fields;
                // Field 0 is the buyer code used as the map key, so the image starts at field 1.
                for (int i = 1; i < s.FieldCount(); ++i) fields << s.GData(i);
                teams[s.GData(0).trimmed()].push_back(fields);
            }
            s.MClose();
        }
    }
    const QString sql = fnSelectList_Columns(kBuyers, mColumns1) + QStringLiteral("  from ") + kBuyers
        + QStringLiteral("\n order by MK_BUYER.BUY_CODE");
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb1, *SS1, mColumns1, sql);
    if (rows == data::GridRows::None) sbSSColUnlock(*SS1, 1);
    // Images are taken when both reads succeeded. For a buyer without teams teams[buyer] creates
    // an empty list, so its image stands for no rows and a first team added elsewhere counts as a
    // change.
    if (rows == data::GridRows::Found && teamsRead)
        for (int r = 1; r <= SS1->MaxRows(); ++r)
            if (const QString buyer = trimmedCell(*SS1, 1, r); !buyer.isEmpty()) mTeamsRead[buyer].take(data::fnImageOfRows(teams[buyer]));
    return rows != data::GridRows::Failed;
}

void KNTI0006::Data_Query()
{
    if (!fnDataSSQuery()) return;
    sbSSCellColor(*SS, 1, -1, 255, 255, 128);
}

void KNTI0006::Data_Query1()
{
    if (!fnDataSSQuery1()) return;
    sbSSCellColor(*SS1, 1, -1, 255, 255, 128);
}

void KNTI0006::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    // Only the team grid is emptied; the buyers stay listed, and the next team row takes its buyer
    // from there.
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    msMode = gsModeInsert;
    sbSSColUnlock(*SS, 1);
    sbSSColUnlock(*SS, 3);
    fnForm_CheckAuth();
}

void KNTI0006::SS1_Click(int Col, int Row)
{
    if (Row < 1) return;
    // The move to the row was refused over the teams typed: asked once, the teams stay.
    if (Row == std::exchange(refusedRow_, 0)) return;
    if (SS->HasUnsavedEdits() && !fnConfirmUnsaved()) return;
    // Must come before the query, which reads the buyer from the active row.
    SS1->SetActiveCell(Col, Row);
    Data_Query();
}

void KNTI0006::SS_RowAdded()
{
    const int row = SS->ActiveRow();
    const int buyer = data::fnActiveRow(*SS1);
    // Without an active buyer row the buyer cells are written empty rather than left with old
    // text.
    for (int c = 1; c <= 2; ++c) SS->SetText(c, row, buyer < 1 ? QString() : trimmedCell(*SS1, c, buyer));
    customers::sbLockCells(*SS, 1, 2, row, true);
    // The staff name is a display column, yet it is opened here because SS_KeyDown also looks
    // staff up by a typed name.
    customers::sbLockCells(*SS, 6, 6, row, false);
    data::sbNewRowCursor(*SS, 3, row);
}

void KNTI0006::SS_KeyDown(int KeyCode)
{
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (KeyCode != vbKeyReturn || (col != 5 && col != 6) || row < 1) return;
    // The 1 or 2 tells the lookup whether the user typed in the code column or the name column.
    fnSSCodeToName(*SS, 5, 6, row, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"),
                   col == 5 ? 1 : 2, kSalesStaff);
}

void KNTI0006::SS_FindRequest()
{
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (row < 1) return;
    bool cancelled = true;
    if (col == 5 || col == 6)
        cancelled = fnCodeFind_Dic(*SS, QStringLiteral("담당자 검색"), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                                   QStringLiteral("EMP_KNAME"), kSalesStaff, QStringLiteral("A"), 5, row,
                                   QStringLiteral("담당자코드"), 10, QStringLiteral("담당자명"), 18, 6, false,
                                   col == 6 ? QStringLiteral("N") : QString());
    else if (col == 1 || col == 2)
        cancelled = fnCodeFind_Dic(*SS, QStringLiteral("바이어 검색"), kBuyers, QStringLiteral("BUY_CODE"),
                                   QStringLiteral("BUY_NAME"), QStringLiteral("1=1"), QStringLiteral("A"), 1, row,
                                   QStringLiteral("바이어코드"), 10, QStringLiteral("바이어명"), 18, 2, false,
                                   col == 2 ? QStringLiteral("N") : QString());
    else
        return;
    // A value picked in the search window must mark the row as changed so that the save writes it.
    // A row lettered "I" keeps its letter, because it is not stored yet and has to be inserted,
    // not updated.
    if (!cancelled && SS->GetText(0, row) != QLatin1String("I")) SS->SetText(0, row, QStringLiteral("U"));
}

// The codes are checked before a transaction is opened. The save lambda returns true for a refusal
// or failure, whereas fnSaveInTrans returns true for a commit, hence the opposite tests. If the
// image cannot be read again after the commit, the older one stays in place.
void KNTI0006::Data_Save()
{
    if (data::fnRefuseGridCodes(*SS, mColumns)) return;
    const QString buyer = trimmedCell(*SS1, 1, data::fnActiveRow(*SS1));
    if (!fnSaveInTrans(*mDb, [&] { return fnGridOnlySave(kTeams, mColumns, *SS, *mDb, 1, 0); })) return;
    // The buyer's teams as this save left them stand as read for its delete.
    if (const auto kept = mTeamsRead.find(buyer); kept != mTeamsRead.end())
        if (const std::optional<QString> now = data::fnReadImage(*mDb, fnTeamsImage(buyer))) kept->second.saved = *now;
    Data_Query();
}

// For each buyer marked "D" the order is: compare the image, check each team for use elsewhere,
// then delete the teams. This runs within the buyer transaction, so a refusal at the second buyer
// also undoes the deletes made for the first.
bool KNTI0006::fnDeleteTeamsOfDeletedBuyers()
{
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        const QString buyer = trimmedCell(*SS1, 1, r);
        if (SS1->GetText(0, r) != QLatin1String("D") || buyer.isEmpty()) continue;
        if (const auto kept = mTeamsRead.find(buyer); kept != mTeamsRead.end()) {
            // Same leaves just the switch and goes on to the in-use checks; the other results end
            // the whole save.
            switch (data::fnCheckImage(*mDb1, fnTeamsImage(buyer), kept->second)) {
            case data::ImageCheck::Same: break;
            case data::ImageCheck::Changed:
                platform::Dialogs::current().msgBox(data::fnChangedElsewhereText(), platform::MB_EXCLAMATION, gsMsg(31));
                return true;
            case data::ImageCheck::Failed: return sbErrorBox(mDb1->ErrorText()), true;
            }
        }
        if (!mDb1->OpenResult(QStringLiteral("SELECT DIV_CODE FROM MK_DIVISION WHERE BUY_CODE = ") + fnSqlStr(buyer)))
            return sbErrorBox(mDb1->ErrorText()), true;
        // The codes are collected and the result closed first, because the checks below use the
        // same session mDb1.
        QStringList teams;
        for (; !mDb1->EOF(); mDb1->MoveNext()) teams << mDb1->GData(0);
        mDb1->MClose();
        for (const QString& team : teams)
            if (data::fnRefuseCodeInUse(*mDb1, kTeams, {{QStringLiteral("buy_code"), data::SqlValue::quoted(buyer)},
                                                        {QStringLiteral("div_code"), data::SqlValue::quoted(team)}}))
                return true;
        if (!mDb1->ExecuteSql(QStringLiteral("DELETE FROM MK_DIVISION WHERE BUY_CODE = ") + fnSqlStr(buyer)))
            return sbErrorBox(mDb1->ErrorText()), true;
    }
    return false;
}

// After the question the team edits are tested once more, so the buyer save still goes on if they
// are gone although the answer came back false. A Save answer leads through sbSaveUnsaved into
// this method again; by then the teams are saved and no second question appears.
bool KNTI0006::Data_Save1()
{
    if (data::fnRefuseGridCodes(*SS1, mColumns1)) return false;
    // The save reads the teams grid again: team rows typed and not saved are asked about first
    // (saved, let go, or the buyer save not run), never dropped without a word.
    if (SS->HasUnsavedEdits() && !fnConfirmUnsaved() && SS->HasUnsavedEdits()) return false;
    const bool saved = fnSaveInTrans(*mDb1, [&] {
        // The buyer rows are written first, so buyers just added already exist when the insert
        // below looks for those without a team.
        if (fnGridOnlySave(kBuyers, mColumns1, *SS1, *mDb1, 1, 0)) return true;
        if (fnDeleteTeamsOfDeletedBuyers()) return true;
        // Every buyer without a team gets the default team, with the buyers it belongs to.
        if (!mDb1->ExecuteSql(QStringLiteral("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE)\n"
                                             " SELECT B.BUY_CODE, '001' FROM MK_BUYER B\n"
                                             " WHERE NOT EXISTS (SELECT 1 FROM MK_DIVISION D WHERE D.BUY_CODE = B.BUY_CODE)")))
            return sbErrorBox(mDb1->ErrorText()), true;
        return false;
    });
    if (!saved) return false;
    // Reads the buyers and their team images afresh, then the teams, so a default team "001" just
    // created is listed and part of the kept image.
    Data_Query1();
    Data_Query();
    return true;
}

void KNTI0006::sbSaveUnsaved()
{
    if (SS->HasUnsavedEdits()) Data_Save();
    // Edits still present mean the team save was refused or failed; going on would raise the same
    // question again from Data_Save1.
    if (SS->HasUnsavedEdits()) return;
    if (SS1->HasUnsavedEdits()) Data_Save1();
}

void KNTI0006::Data_del()
{
    QWidget* focus = QApplication::focusWidget();
    sSpread* grid = lastGrid_;
    // A grid that has the focus, itself or through a child such as a cell editor, takes precedence
    // over the last one used. If neither is known, nothing is marked.
    for (sSpread* g : {SS, SS1})
        if (focus && (focus == g || g->isAncestorOf(focus))) grid = g;
    if (grid && grid->DelButton_Enabled()) grid->MarkRowsDeleted();
}

void KNTI0006::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        // All sizes are in twips. With an inner height of 9090, h is 9000: the buyer grid runs
        // from 90 to 8190 and the button from 8280 to 8730.
        const int h = controls::fnInnerHeight(this) - 90;
        controls::setTwips(xPanel1, 45, 45, kBuyerPanelWidth, h);
        controls::setTwips(xPanel2, kBuyerPanelWidth + 90, 45, controls::fnInnerWidth(this) - kBuyerPanelWidth - 135, h);
        controls::setTwips(SS1, 90, 90, kBuyerPanelWidth - 180, h - 900);
        controls::setTwips(btnSAVE, 90, h - 720, 2400, 450);
        // Takes its width from xPanel2, so the panel must be sized first, and the columns are
        // fitted once the grid has its new width.
        controls::setTwips(SS, 90, 90, controls::twipsWidth(xPanel2) - 180, h - 360);
        sbSSFitColWidth(*SS);
    });
}
