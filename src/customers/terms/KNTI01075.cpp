/*
 * Maintains the business headquarters of a customer in TSL154, with a locked list on the lower
 * panel and one record in the boxes above, which alone are saved. ListRecordScreen runs the cycle
 * and takes its joins, conditions and columns from the overrides here. gsCustCode and gsCustName
 * are shared state: fnDataSSQuery and a successful fnDataQuery write them, and sbDeptCode_Next
 * numbers for the customer held there. The code it proposes becomes final only in fnBeforeWrite.
 */
#include "customers/terms/KNTI01075.h"

#include <QGridLayout>

#include "app/language.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "customers/customers_util.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

KNTI01075::KNTI01075() : ListRecordScreen(QStringLiteral("KNTI01075"), QStringLiteral("TSL154"))
{
    setCaption(QStringLiteral("거래처 사업본부 등록"));
    auto* panel = new xPanel(this);
    TxtCust_Code = controls::fnTextBox(panel, QStringLiteral("TxtCust_Code"), 4);
    TxtCust_Code->setIsdicbtn(true);
    TxtCust_Name = controls::fnTextBox(panel, QStringLiteral("TxtCust_Name"), 30);
    txtdept_Code = new MaskEdBox(panel);
    txtdept_Code->setObjectName(QStringLiteral("txtdept_Code"));
    txtdept_Code->setMask(QStringLiteral("999"));
    txtdept_name = controls::fnTextBox(panel, QStringLiteral("txtdept_name"), 0);
    txtman = controls::fnTextBox(panel, QStringLiteral("txtman"), 0);
    MskPost = new MaskEdBox(panel);
    MskPost->setObjectName(QStringLiteral("MskPost"));
    MskPost->setMask(QStringLiteral("###-###"));
    TxtAddr1 = controls::fnTextBox(panel, QStringLiteral("TxtAddr1"), 0);
    TxtAddr2 = controls::fnTextBox(panel, QStringLiteral("TxtAddr2"), 0);
    TxtTel = controls::fnTextBox(panel, QStringLiteral("TxtTel"), 0);
    TxtFax = controls::fnTextBox(panel, QStringLiteral("TxtFax"), 0);
    // The boxes stand on one panel, the list on a second one under it, as the old screen had them.
    panel->setObjectName(QStringLiteral("sp1"));
    auto* listPanel = new xPanel(this);
    listPanel->setObjectName(QStringLiteral("sp2"));
    SS = new sSpread(listPanel);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    SS->setToolBarVisible(false); // a list: never edited
    // Nothing of the list is saved: Enter or Insert on the last row adds no row to it.
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
    mGrid = SS;
    TxtCust_Code->setFixedWidth(70);
    txtdept_Code->setFixedWidth(50);
    MskPost->setFixedWidth(80);

    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처코드"), controls::fnPairBox(panel, TxtCust_Code, TxtCust_Name, 70));
    controls::sbFormRow(form, 0, 1, QStringLiteral("사업본부코드"), txtdept_Code);
    controls::sbFormRow(form, 1, 0, QStringLiteral("사업본부명"), txtdept_name);
    controls::sbFormRow(form, 1, 1, QStringLiteral("담 당 자"), txtman);
    controls::sbFormRow(form, 2, 0, QStringLiteral("주       소"), controls::fnPairBox(panel, MskPost, TxtAddr1, 80));
    form->addWidget(TxtAddr2, 2, 2, 1, 2);
    controls::sbFormRow(form, 3, 0, QStringLiteral("전화번호"), TxtTel);
    controls::sbFormRow(form, 3, 1, QStringLiteral("팩스번호"), TxtFax);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel);
    auto* list = new QVBoxLayout(listPanel);
    list->setContentsMargins(4, 4, 4, 6);
    list->addWidget(SS);
    outer->addWidget(listPanel, 1);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.keyField = 2;
    P.handOver = CustomerHandOver::Keep;
    P.custCodeBox = TxtCust_Code;
    P.custNameBox = TxtCust_Name;
    P.gridTable = QStringLiteral("TSL154");
    // The customer comes first because an empty or partial code lists several customers; the rows
    // of each then stay together.
    P.gridOrder = QStringLiteral("TSL154.CUST_CODE, TSL154.DEPT_CODE");

    const auto customerChanged = [this] { sbCustomerLookedUp(); };
    sbLookupPair(*TxtCust_Code, *TxtCust_Name,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 1, true, customerChanged, customerChanged});
    // The capture copies the handler standing at this point, before the assignment replaces it.
    // The block must therefore stay after sbLookupPair, or a handler set by that call would be
    // lost.
    TxtCust_Code->LostFocus = [this, customerChanged, looked = TxtCust_Code->LostFocus] {
        // A new headquarters' customer is typed in mode "추가": nothing to look up then.
        if (msMode == gsModeInsert || TxtCust_Code->Text().trimmed().isEmpty()) return;
        controls::fire(looked);
        customerChanged();
    };
    // The LostFocus handler returns early on an empty code, so the name of the customer before is
    // cleared here.
    TxtCust_Code->Change = [this] {
        if (TxtCust_Code->Text().isEmpty()) TxtCust_Name->setText({});
    };
    MskPost->LostFocus = [this] {
        if (MskPost->Text() == QLatin1String("___-___")) return;
        fnCodeToName(*MskPost, *TxtAddr1, QStringLiteral("TCFZIP"), QStringLiteral("ZIPCODE"),
                     QStringLiteral("SIDO + ' ' + GUGUN + ' ' + DONG"), 1, {});
    };
    TxtAddr1->KeyDown = [this](int& key, int) {
        // Enter opens the post code finder only when the box holds text, F9 in either case.
        if (key == vbKeyF9 || (key == vbKeyReturn && !TxtAddr1->Text().trimmed().isEmpty())) {
            key = 0;
            // A post code chosen: the rest of the address is typed again after it.
            if (!fnZipCodeFind(MskPost, TxtAddr1, TxtAddr1, false)) TxtAddr2->setText({});
        }
    };
    SS->Click = [this](int, int row) { sbListClick(row); };
    // Moving through the list with the keys shows each headquarters in the boxes, as a click does.
    SS->KeyUp = [this](int& key, int) {
        // Done on KeyUp, when the key has already moved the grid, so that ActiveRow is the row
        // arrived at and not the one left.
        if (controls::fnMovesTheRow(key)) sbListClick(SS->ActiveRow());
    };
}

// The two FLD_KEY entries name a row together, as codes are numbered for each customer: 001 can
// stand under A001 and under B002.
void KNTI01075::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TxtCust_Code, "CUST_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TxtCust_Name, "a.SNAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txtdept_Code, "DEPT_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtdept_name, "DEPT_NAME", 0, miFieldCnt);
    sbForm_AddField(mFields, txtman, "MANAGER", 0, miFieldCnt);
    sbForm_AddField(mFields, MskPost, "POST", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtAddr1, "ADDR1", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtAddr2, "ADDR2", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtTel, "TEL", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtFax, "FAX", 0, miFieldCnt);
}

void KNTI01075::sbSS_ColumnInit()
{
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "DEPT_CODE", "사업장코드", QStringLiteral("C"), {}, 10, 3, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "DEPT_NAME", "사업장명", QStringLiteral("C"), {}, 20, 30, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "MANAGER", "담 당 자", QStringLiteral("C"), {}, 10, 30, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "TEL", "전화번호", QStringLiteral("C"), {}, 15, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "FAX", "팩스번호", QStringLiteral("C"), {}, 15, 20, 0, 0, miColCnt);
    // No stored column but an expression over three, hence FLD_DISPLAY. The table prefix keeps the
    // names apart from those of the joined TSL15.
    sbSS_AddColumn(mColumns, *SS, "ADDRESS", "주    소", QStringLiteral("C"), {}, 46, 50, 0, FLD_DISPLAY, miColCnt,
                   QStringLiteral("TSL154.POST + ' ' + TSL154.ADDR1 + TSL154.ADDR2"));
    sbSSClear(*SS, 1, 1, 1);
    sbSSBlockAlign(*SS, 1, 4, 0, 0);
    sbLockList();
}

// Every cell of the list, the empty row of a customer without headquarters too, is locked: the
// save writes the boxes alone, so a name typed in the list would stand there as the stored one
// and be asked about as input to save, then lost by that save.
void KNTI01075::sbLockList()
{ sbSSLockAll(*SS); }

QString KNTI01075::fnJoins() const { return QStringLiteral(" LEFT OUTER JOIN TSL15 a ON a.CODE = TSL154.CUST_CODE\r\n"); }

// Matches the customer exactly, unlike fnGridCondition. No quotes are written round the value
// here, so fnSqlStr has to supply them.
QString KNTI01075::fnScope() const { return QStringLiteral("TSL154.CUST_CODE = ") + fnSqlStr(TxtCust_Code->Text().trimmed()); }

// A prefix match: "A0" lists the headquarters of A001 and A002 alike. The quotes are written here,
// so the text from fnSqlLikeText goes inside them, unlike that of fnSqlStr.
QString KNTI01075::fnGridCondition() const
{
    // An empty customer lists the headquarters of every customer.
    return QStringLiteral("TSL154.CUST_CODE like '") + fnSqlLikeText(TxtCust_Code->Text().trimmed())
        + QStringLiteral("%'");
}

bool KNTI01075::fnDataSSQuery()
{
    // Set before the read and whatever its result, so that a new code is numbered for the customer
    // in the box even when the list comes back empty.
    gsCustCode = TxtCust_Code->Text().trimmed();
    gsCustName = TxtCust_Name->Text();
    const bool read = ListRecordScreen::fnDataSSQuery();
    // Repeated after each read so that the rows it put in the list are locked too.
    sbLockList();
    return read;
}

// The shared customer changes here only when a record was found; a query that finds none leaves
// gsCustCode and gsCustName to what they held after the base call.
bool KNTI01075::fnDataQuery(const QString& kind)
{
    if (!ListRecordScreen::fnDataQuery(kind)) return false;
    gsCustCode = TxtCust_Code->Text().trimmed();
    gsCustName = TxtCust_Name->Text();
    return true;
}

// Numbers for gsCustCode, not for the box, so a customer typed but not yet queried has no effect.
// Without a customer it shows 001 and leaves the mode alone. Otherwise a highest code of 007
// proposes 008, which is not reserved: two clerks can see the same proposal.
void KNTI01075::sbDeptCode_Next()
{
    const QString customer = gsCustCode.trimmed();
    if (customer.isEmpty()) {
        txtdept_Code->setText(QStringLiteral("001"));
        return;
    }
    const QString next = customers::fnProposedCode(*mDb, QStringLiteral("TSL154"), QStringLiteral("DEPT_CODE"), customer, 3);
    txtdept_Code->setText(next);
    // What is typed now is a new headquarters, whatever the list shows.
    msMode = gsModeInsert;
    msQueriedKey.clear();
}

// The code box is disabled because its number is given out and not typed.
void KNTI01075::sbSetDefaults()
{
    txtdept_Code->setEnabled(false);
    sbDeptCode_Next();
}

// Runs ahead of the numbering in fnBeforeWrite, which counts the codes of the customer in the box
// and so needs one there.
bool KNTI01075::fnBusinessRule()
{
    if (!TxtCust_Code->Text().trimmed().isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("거래처를 입력하세요."), platform::MB_EXCLAMATION,
                                        QStringLiteral("거래처 누락"));
    return false;
}

// Here true refuses the save, the opposite of fnBusinessRule. Outside insert mode the record keeps
// the code it has.
bool KNTI01075::fnBeforeWrite()
{
    if (msMode != gsModeInsert) return false;
    // Numbered afresh, as another clerk may have saved since the proposal: if both saw 008, the
    // second save gets 009. The customer is matched exactly, so that codes of other customers do
    // not raise the number.
    const QString next = fnNextCodeOf(*mDb, QStringLiteral("TSL154"), QStringLiteral("DEPT_CODE"),
                                      QStringLiteral("CUST_CODE = ") + fnSqlStr(TxtCust_Code->Text().trimmed()), 3,
                                      fnWorkText({"사업본부", "khối kinh doanh"}));
    if (next.isEmpty()) return true;
    // The save writes what the boxes hold, so the final code must be in its box before the write;
    // it can differ from the one shown until now.
    txtdept_Code->setText(next);
    return false;
}
