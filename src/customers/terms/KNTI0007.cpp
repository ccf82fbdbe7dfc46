/*
 * Edits the business unit that each buyer team has for one customer, kept as rows of MK_DEPT.
 * Choosing a customer refills the buyer list SS1 and then the team grid SS, whose query depends on
 * the customer code and on the active row of SS1. msGridCustomer remembers whose units the grid
 * shows, and saving writes under that code, not under what the box happens to say. Only rows with
 * "U" in column 0 are saved, after a comparison with what is stored by then.
 */
#include "customers/terms/KNTI0007.h"

#include <algorithm>

#include <QGridLayout>

#include "app/language.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "customers/customers_util.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/row_image.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/binding/statement_parts.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/binding/grid_rows.h"
#include "platform/dialogs.h"

namespace {

// One condition for the typed lookup, the finder and the check at saving, so that a customer
// accepted by one of them is not turned down by another.
const QString kSalesCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
// Picks the business units out of the shared code table TCF011. The blanks at both ends let it be
// joined directly behind WHERE and before ORDER BY.
const QString kUnits = QStringLiteral(" UPMUGU_CODE = '30' AND BULRU_CODE = '28' ");
// The empty first half of the UNION offers a blank unit, with which a choice can be taken back.
// Callers append ORDER BY 1 themselves, as the order applies to the whole union. kUnits has to be
// defined above this line, since it is read while this string is initialised.
const QString kUnitList = QStringLiteral("SELECT '' AS CLASS_CODE, '' AS CLASS_NAME\n UNION\n"
                                         " SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE") + kUnits;
// In twips, like the other sizes in resizeEvent: 4800 are 320 pixels at 96 dpi.
constexpr int kLeftPanelWidth = 4800;

// Takes the column first, then the row. Comparing and saving both read through it, so blanks
// around a typed unit are neither compared nor stored.
QString cell(Spread& grid, int col, int row) { return grid.GetText(col, row).trimmed(); }

void okBox(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

} // namespace

// Builds the two panels and wires the handlers; the database is first used in Form_Load. Handlers
// that can reach the database run inside fnTrapped.
KNTI0007::KNTI0007() : Screen(QStringLiteral("KNTI0007"))
{
    setCaption(QStringLiteral("업체별 사업부 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    TxtCust_CODE = controls::fnTextBox(xPanel1, QStringLiteral("TxtCust_CODE"), 4);
    txtCust_NAME = controls::fnTextBox(xPanel1, QStringLiteral("txtCust_NAME"), 30);
    txtCust_NAME->setIsdicbtn(true);
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setToolBarVisible(false);
    auto* head = new QGridLayout;
    controls::sbFormRow(head, 0, 0, QStringLiteral("거래처명"), controls::fnPairBox(xPanel1, TxtCust_CODE, txtCust_NAME, 60));
    auto* left = new QVBoxLayout(xPanel1);
    left->setContentsMargins(6, 6, 6, 6);
    left->addLayout(head);
    left->addWidget(SS1);
    left->addStretch(1);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    cboDEPT_CODE = new ComboBox(xPanel2);
    cboDEPT_CODE->setObjectName(QStringLiteral("cboDEPT_CODE"));
    cboDEPT_NAME = new ComboBox(xPanel2);
    cboDEPT_NAME->setObjectName(QStringLiteral("cboDEPT_NAME"));
    BTNSELECT_ALL = new btnButton(xPanel2);
    BTNSELECT_ALL->setObjectName(QStringLiteral("BTNSELECT_ALL"));
    BTNSELECT_ALL->setCaption(QStringLiteral("전체적용"));
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    // Its rows are the buyer's teams: neither Enter on the last row (the unit cell's lookup key)
    // nor Insert adds one, which would hold no buyer and no team.
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
    auto* unit = new QGridLayout;
    controls::sbFormRow(unit, 0, 0, QStringLiteral("사 업 부"), controls::fnPairBox(xPanel2, cboDEPT_CODE, cboDEPT_NAME, 70));
    unit->addWidget(BTNSELECT_ALL, 0, 2);
    unit->setColumnStretch(3, 1);
    auto* right = new QVBoxLayout(xPanel2);
    // The team grid 180 twips narrower than its panel, 90 in from each side; the panel's frame counts.
    const int rim = xPanel2->frameWidth();
    // The frame already takes up rim pixels, so the margin adds only the rest: 90 twips are 6
    // pixels at 96 dpi, and a frame of 1 pixel leaves a margin of 5.
    right->setContentsMargins(6 - rim, 6, 6 - rim, 6);
    right->addLayout(unit);
    right->addWidget(SS);
    right->addStretch(1);

    // Return looks the name up by the code (the 1 in the call; the name box below uses 2 for the
    // other way round) and then loads the customer. In an empty box it does nothing.
    TxtCust_CODE->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != vbKeyReturn || TxtCust_CODE->Text().trimmed().isEmpty()) return;
        fnTrapped([&] {
            fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                         QStringLiteral("sname"), 1, kSalesCustomers);
            sbCustomerChosen();
        });
    };
    TxtCust_CODE->LostFocus = [this] {
        // Leaving the box with the grid's own customer in it reads nothing, so tabbing through
        // keeps the units typed so far. It also stops a second read after Return has loaded the
        // customer. If that read failed, msGridCustomer still holds the old code and leaving the
        // box tries again.
        if (TxtCust_CODE->Text().trimmed() == msGridCustomer) return;
        fnTrapped([&] {
            fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                         QStringLiteral("sname"), 1, kSalesCustomers);
            sbCustomerChosen();
        });
    };
    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCustomerFinder(); }); };
    txtCust_NAME->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9) {
            fnTrapped([&] { sbCustomerFinder(); });
        } else if (KeyCode == vbKeyReturn && !txtCust_NAME->Text().trimmed().isEmpty()) {
            fnTrapped([&] {
                // By the name typed: the code box takes the code of the customer of that name.
                fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                             QStringLiteral("sname"), 2, kSalesCustomers);
                sbCustomerChosen();
            });
        }
    };
    SS1->Click = [this](int Col, int Row) { fnTrapped([&] { SS1_Click(Col, Row); }); };
    // Code and name lists are filled by one query in Form_Load, so the same index means the same
    // unit in both; filling one of them separately would pair codes with wrong names.
    cboDEPT_CODE->Click = [this] { cboDEPT_NAME->setListIndex(cboDEPT_CODE->ListIndex()); };
    cboDEPT_NAME->Click = [this] { cboDEPT_CODE->setListIndex(cboDEPT_NAME->ListIndex()); };
    BTNSELECT_ALL->Click = [this] { fnTrapped([&] { BTNSELECT_ALL_Click(); }); };
    SS->Change = [this](int Col, int Row) { fnTrapped([&] { SS_Change(Col, Row); }); };
    SS->KeyDown = [this](int& KeyCode, int) { fnTrapped([&] { SS_KeyDown(KeyCode); }); };

    setOfferedButtons({BTN_SAVE, BTN_DELETE});
}

void KNTI0007::Form_Load()
{
    // Two sessions: mDb1 reads the buyer list, mDb reads the team grid and carries the save's
    // transaction.
    mDb = NewSession();
    mDb1 = NewSession();
    sbSS_ColumnInit();
    // Comes after the columns are set up, because the unit list is attached to column 5, which has
    // to exist by then.
    sbDeptLists();
    sbCombo_FillPair(*cboDEPT_CODE, *cboDEPT_NAME, kUnitList + QStringLiteral(" ORDER BY 1"));
    msMode = gsModeInsert;
}

// The order of these calls fixes the column numbers that the other methods use as plain figures: 1
// and 2 buyer, 3 and 4 team, 5 and 6 unit code and name, 7 customer. The SELECT in fnDataSSQuery
// lists its fields in the same order, so a new column has to be placed in both and the figures
// checked.
void KNTI0007::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "BUY_CODE", "바이어 코드", text, {}, 10, 5, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, "A.BUY_NAME", "바이어 명", text, {}, 15, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "DIV_CODE", "팀 코드", text, {}, 10, 3, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, "C.DIVISION", "팀 명", text, {}, 20, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "DEPT_CODE", "사업부코드", QStringLiteral("M"), {}, 10, 8, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, "DEPT_NAME", "사업부 명", QStringLiteral("M"), {}, 16, 20, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(mColumns, *SS, "COM_CODE", "COM_CODE", text, {}, 10, 5, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 3, 0, 0);
    // The grid stands in the panel's layout, which sizes it after the screen's resize: its
    // columns follow the grid's own size.
    sbSSFitColWidthOnResize(*SS);

    // Counting starts again for the buyer grid, which has a column list of its own.
    n = 0;
    SS1->setMaxCols(0);
    sbSS_AddColumn(mColumns1, *SS1, "BUY_CODE", "바이어 코드", text, {}, 10, 5, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns1, *SS1, "BUY_NAME", "바이어 명", text, {}, 30, 20, 0, 0, n);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSBlockAlign(*SS1, 1, 1, 0, 0);
    // Hidden but needed: fnDataSSQuery takes the buyer's code from this column.
    sbSSColHidden(*SS1, 1);
}

void KNTI0007::sbDeptLists()
{
    QString codes = kUnitList + QStringLiteral(" ORDER BY 1"), names;
    sbSSComboList2(*SS, 5, codes, names, mDb);
}

// False means only that the read failed. Finding no buyers counts as success and leaves an empty
// list with its code column unlocked.
bool KNTI0007::fnDataSSQuery1()
{
    const QString sql = fnSelectList_Columns(QStringLiteral("MK_BUYER"), mColumns1) + QStringLiteral("  from MK_BUYER")
        + QStringLiteral("\n order by MK_BUYER.BUY_NAME, MK_BUYER.BUY_CODE"); // buyers of one name by code
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb1, *SS1, mColumns1, sql);
    if (rows == data::GridRows::None) sbSSColUnlock(*SS1, 1);
    return rows != data::GridRows::Failed;
}

// Reads the teams of the active buyer with the units the chosen customer has for them. It reads
// the customer from the box and the buyer from SS1, so both have to be settled before the call.
bool KNTI0007::fnDataSSQuery()
{
    const QString buyer = cell(*SS1, 1, data::fnActiveRow(*SS1));
    const QString customer = TxtCust_CODE->Text().trimmed();
    // The customer's code belongs in the join, not in WHERE: there it would drop the teams without
    // a unit. A buyer with three teams, one of them assigned, shows three rows, two with empty
    // units to be filled in.
    const QString sql = QStringLiteral("SELECT A.BUY_CODE, C.BUY_NAME, A.DIV_CODE, A.DIVISION, B.DEPT_CODE, B.DEPT_NAME, "
                                       "B.COM_CODE\n FROM MK_DIVISION A\n LEFT OUTER JOIN MK_DEPT B ON B.BUY_CODE = "
                                       "A.BUY_CODE AND B.DIV_CODE = A.DIV_CODE AND B.COM_CODE = ")
        + fnSqlStr(customer) + QStringLiteral("\n LEFT OUTER JOIN MK_BUYER C ON C.BUY_CODE = A.BUY_CODE")
        + QStringLiteral("\n WHERE A.BUY_CODE = ") + fnSqlStr(buyer) + QStringLiteral("\n ORDER BY A.DIV_CODE");
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb, *SS, mColumns, sql);
    if (rows == data::GridRows::Failed) return false;
    // Set only after a successful read. When the read fails the old customer stays noted, so
    // Data_Save sees that the box names another one and refuses.
    msGridCustomer = customer;
    msGridCustomerName = txtCust_NAME->Text();
    // The buyer and team of a listed row, and the empty row of a buyer without teams, are shown only.
    customers::sbStaticColumns(*SS, 1, 4);
    return true;
}

void KNTI0007::Data_Query()
{
    if (!fnDataSSQuery()) return;
    sbSSCellColor(*SS, 1, -1, 255, 255, 128);
}

void KNTI0007::Data_Query1()
{
    if (!fnDataSSQuery1()) return;
    sbSSCellColor(*SS1, 1, -1, 255, 255, 128);
}

void KNTI0007::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    msMode = gsModeInsert;
    sbSSColUnlock(*SS, 1);
    sbSSColUnlock(*SS, 3);
    sbDeptLists();
    fnForm_CheckAuth();
}

void KNTI0007::sbCustomerFinder()
{
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
               kSalesCustomers, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10,
               QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("N"), QStringLiteral("C"));
    // A customer picked in the finder takes the same way as a typed one, including the question
    // about unsaved units.
    sbCustomerChosen();
}

// Loads the customer now in the boxes. All ways of choosing one end here: code, name, finder and
// leaving the code box. An emptied code box changes nothing, and the grids keep what they show.
void KNTI0007::sbCustomerChosen()
{
    const QString code = TxtCust_CODE->Text().trimmed();
    if (code.isEmpty()) return;
    if (SS->HasUnsavedEdits() && code != msGridCustomer) {
        // The units typed belong to the customer the grid was read for: the boxes name it while
        // the question is open, so that its Yes saves them for that customer, and a Cancel leaves
        // them naming it (leaving the box then asks nothing over again).
        const QString name = txtCust_NAME->Text();
        TxtCust_CODE->setText(msGridCustomer);
        txtCust_NAME->setText(msGridCustomerName);
        if (!fnConfirmUnsaved()) return;
        // The new customer goes back into the boxes before the queries, because fnDataSSQuery
        // reads the code from there. With the grid read for 0003 and 0015 typed, the box shows
        // 0003 during the question, then 0015 again unless it was cancelled.
        TxtCust_CODE->setText(code);
        txtCust_NAME->setText(name);
    }
    // Buyers first: the team query takes its buyer from the active row of the list that this call
    // refills.
    Data_Query1();
    Data_Query();
}

void KNTI0007::SS1_Click(int Col, int Row)
{
    // Row 0 is the header, which names no buyer.
    if (Row < 1) return;
    if (SS->HasUnsavedEdits() && !fnConfirmUnsaved()) return;
    // Has to come before the query, which reads the buyer from the active row.
    SS1->SetActiveCell(Col, Row);
    Data_Query();
}

// Puts the unit chosen above the grid on every team shown, replacing units already there. With the
// blank entry chosen it empties them all.
void KNTI0007::BTNSELECT_ALL_Click()
{
    if (TxtCust_CODE->Text().trimmed().isEmpty()) return okBox(QStringLiteral("거래처를 선택하십시오"), QStringLiteral("거래처누락"));
    // A buyer without teams leaves one empty row in the grid; its missing buyer code tells it from
    // a real single team.
    if (SS->MaxRows() == 1 && cell(*SS, 1, 1).isEmpty())
        return okBox(QStringLiteral("바이어를 선택하십시오"), QStringLiteral("바이어 미선택"));
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        SS->SetText(5, r, cboDEPT_CODE->Text());
        SS->SetText(6, r, cboDEPT_NAME->Text().trimmed());
        // Data_Save passes over rows without this mark, so the new unit would be shown but not
        // stored.
        SS->SetText(0, r, QStringLiteral("U"));
    }
    SS->noteUserEdit(); // the user's choice, for every row: unsaved until the save
}

// Keeps unit code and name together when either is picked from its list. This relies on both lists
// having the same order, as they come from one query.
void KNTI0007::SS_Change(int Col, int Row)
{
    if ((Col != 5 && Col != 6) || Row < 1) return;
    SS->Row = Row;
    SS->Col = Col;
    // Row and Col select the cell that the combo calls work on, so the index has to be read before
    // Col moves to the partner column.
    const int index = SS->TypeComboBoxCurSel();
    SS->Col = Col == 5 ? 6 : 5;
    SS->setTypeComboBoxCurSel(index);
}

// Return in a unit cell completes the pair from the text typed: in column 5 the name is found by
// the code, in column 6 the code by the name. kUnits keeps other codes of TCF011 out of the
// search.
void KNTI0007::SS_KeyDown(int KeyCode)
{
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (KeyCode != vbKeyReturn || (col != 5 && col != 6) || row < 1) return;
    fnSSCodeToName(*SS, 5, 6, row, QStringLiteral("TCF011"), QStringLiteral("CLASS_CODE"), QStringLiteral("CLASS_NAME"),
                   col == 5 ? 1 : 2, kUnits);
}

// Tells whether MK_DEPT still holds the unit the grid read for this row. A row with no read image,
// or one whose buyer or team differs from it, has nothing to compare and passes. False has two
// meanings: with failed set the read went wrong, otherwise the unit has changed.
bool KNTI0007::fnRowStoredAsRead(int row, bool& failed)
{
    const controls::RowImage* image = SS->RowImage(row);
    // The read row's key and unit: fields 0 and 2 (buyer, team) and 4 and 5 (unit code and name).
    if (!image || image->read.size() < 6 || image->read[0].trimmed() != cell(*SS, 1, row)
        || image->read[2].trimmed() != cell(*SS, 3, row))
        return true;
    // Runs on the session of the save's transaction, just ahead of the write, so the check and the
    // write of a row belong together.
    if (!mDb->OpenLocked(QStringLiteral("SELECT DEPT_CODE, DEPT_NAME FROM MK_DEPT WHERE COM_CODE = ? AND BUY_CODE = ? "
                                        "AND DIV_CODE = ?"),
                         {msGridCustomer.toStdString(), cell(*SS, 1, row).toStdString(), cell(*SS, 3, row).toStdString()})) {
        failed = true;
        return false;
    }
    // A team with no stored row counts as an empty code and name, which is how the outer join
    // showed it. If another workstation has added a unit since, the comparison finds it; if nobody
    // has, the two empty pairs match.
    const QString code = mDb->EOF() ? QString() : mDb->GData(0), name = mDb->EOF() ? QString() : mDb->GData(1);
    mDb->MClose();
    return code == image->read[4] && name == image->read[5];
}

// Updates the team's row for this customer or inserts it when there is none, and stamps the user
// and the time in the matching pair of columns. Nothing is deleted: an emptied unit is stored as
// an empty code and name. False leaves the error text on mDb for the caller.
bool KNTI0007::fnSaveRow(int row)
{
    const QString where = QStringLiteral(" WHERE COM_CODE = ") + fnSqlStr(msGridCustomer) + QStringLiteral(" AND BUY_CODE = ")
        + fnSqlStr(cell(*SS, 1, row)) + QStringLiteral(" AND DIV_CODE = ") + fnSqlStr(cell(*SS, 3, row));
    if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_DEPT") + where)) return false;
    const bool stored = mDb->GData(0).toInt() > 0;
    mDb->MClose();
    const QString code = fnSqlStr(cell(*SS, 5, row)), name = fnSqlStr(cell(*SS, 6, row));
    if (stored)
        return mDb->ExecuteSql(QStringLiteral("UPDATE MK_DEPT SET DEPT_CODE = ") + code + QStringLiteral(", DEPT_NAME = ")
                               + name + QStringLiteral(", UP_DATE = GETDATE(), UP_SCODE = ") + fnSqlStr(gsUserCode)
                               + where);
    return mDb->ExecuteSql(QStringLiteral("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME, "
                                          "INS_DATE, INS_SCODE) VALUES (")
                           + fnSqlStr(msGridCustomer) + QStringLiteral(", ") + fnSqlStr(cell(*SS, 1, row))
                           + QStringLiteral(", ") + fnSqlStr(cell(*SS, 3, row)) + QStringLiteral(", ") + code
                           + QStringLiteral(", ") + name + QStringLiteral(", GETDATE(), ") + fnSqlStr(gsUserCode)
                           + QStringLiteral(")"));
}

// Runs its checks from cheap to costly, and all of them before the transaction: a customer is
// given, it is the one the grid was read for, it can still be looked up, and every changed text
// fits its column.
void KNTI0007::Data_Save()
{
    if (TxtCust_CODE->Text().trimmed().isEmpty())
        return okBox(QStringLiteral("거래처를 선택하십시오."), QStringLiteral("거래처 누락"));
    if (TxtCust_CODE->Text().trimmed() != msGridCustomer)
        return okBox(fnWorkText({"사업부는 %1 거래처의 것입니다. 거래처를 다시 선택하십시오.", "Bộ phận kinh doanh thuộc khách hàng %1. Hãy chọn lại khách hàng."}).arg(msGridCustomer),
                     fnWorkText({"거래처 변경", "Đổi khách hàng"}));
    // A code that names no customer the lookups offer still reads the buyers and their teams; units
    // stored under it would belong to no partner any screen reaches.
    const int customers = fnCodeAtSave(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                                       QStringLiteral("sname"), kSalesCustomers);
    // Only a single match goes on to the save; any other result puts the cursor back in the code
    // box.
    if (customers != 1) {
        if (customers == 0)
            platform::Dialogs::current().msgBox(gsMsg(27), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        TxtCust_CODE->setFocus();
        return;
    }
    // A unit name typed longer than the table keeps is refused before anything is written, naming
    // the grid's column and line as the clerk reads them.
    const data::ColumnLimits limits(QStringLiteral("MK_DEPT"), data::fnSharedConnection());
    // Row 0 holds the column headings; simplified() turns a line break in one into a blank, so
    // that it reads well inside a message.
    const auto caption = [this](const QString& column) {
        return SS->GetText(column == QLatin1String("DEPT_CODE") ? 5 : 6, 0).simplified();
    };
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        // The saving loop below uses the same test. A row without a team code is the empty row of
        // a buyer without teams and must not reach MK_DEPT.
        if (SS->GetText(0, r) != QLatin1String("U") || cell(*SS, 3, r).isEmpty()) continue;
        const std::vector<data::WrittenColumn> written{
            {QStringLiteral("DEPT_CODE"), data::SqlValue::quoted(cell(*SS, 5, r))},
            {QStringLiteral("DEPT_NAME"), data::SqlValue::quoted(cell(*SS, 6, r))}};
        if (data::fnRefuseTooLong(limits, written, caption, data::fnRowWhere(r))) return;
    }
    QString failure;
    bool changed = false;
    // The callback reports trouble with true and the normal end with false. The first row that
    // fails or has changed ends the loop, so no later row is tried.
    const bool saved = fnSaveInTrans(*mDb, [&] {
        for (int r = 1; r <= SS->MaxRows(); ++r) {
            if (SS->GetText(0, r) != QLatin1String("U") || cell(*SS, 3, r).isEmpty()) continue;
            // A unit another workstation saved since the grid read it is not written over.
            bool unreadable = false;
            if (!fnRowStoredAsRead(r, unreadable)) {
                // Taken at once, before another call on the session can replace the text.
                if (unreadable) failure = mDb->ErrorText();
                changed = !unreadable;
                return true;
            }
            if (!fnSaveRow(r)) {
                failure = mDb->ErrorText();
                return true;
            }
        }
        return false;
    });
    // The messages wait until fnSaveInTrans has returned, so no open box holds up the transaction.
    if (!failure.isEmpty()) sbErrorBox(failure);
    if (changed) okBox(data::fnChangedElsewhereText(), QStringLiteral("저장실패"));
    // Reading again renews the row images; the next save would otherwise compare with the units
    // from before this one. After a failed save the grid is left alone and keeps what was typed.
    if (saved) Data_Query();
}

void KNTI0007::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        // Leaves 45 twips above and below the panels.
        const int h = controls::fnInnerHeight(this) - 90;
        controls::setTwips(xPanel1, 45, 45, kLeftPanelWidth, h);
        // The right panel starts 45 twips after the left one and ends 90 before the window's edge:
        // at an inner width of 15000 it begins at 4890 and is 10020 wide.
        controls::setTwips(xPanel2, kLeftPanelWidth + 90, 45, controls::fnInnerWidth(this) - kLeftPanelWidth - 180, h);
        // Both grids 900 twips shorter than their panels, under the boxes that head them, as the old
        // form sized them.
        SS1->setFixedHeight(std::max(0, controls::twipsToPixels(h - 900)));
        // The lower bound matters in a very low window, where less than 900 twips of panel height
        // would give a negative size.
        SS->setFixedHeight(std::max(0, controls::twipsToPixels(h - 900)));
    });
}
