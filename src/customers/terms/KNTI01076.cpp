/*
 * Keeps the staff of one customer in a form of boxes above a selection list, with the general
 * query, move and save work left to ListRecordScreen. The constructor builds the boxes and their
 * events, and the Init overrides tie boxes, finder and list to SQL names. The customer in
 * TxtCust_Code narrows the staff and headquarters that are read. Both query overrides copy it to
 * gsCustCode, from which sbSeq_Next() proposes a number. On saving, fnBusinessRule() checks the
 * headquarters and fnBeforeWrite() settles the number of a new person.
 */
#include "customers/terms/KNTI01076.h"

#include <QGridLayout>

#include "app/language.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "customers/customers_util.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

// The boxes and the list must exist before the layouts, P and the handlers take their pointers.
// The Init overrides bind the same pointers, so they can only run once this body is done.
KNTI01076::KNTI01076() : ListRecordScreen(QStringLiteral("KNTI01076"), QStringLiteral("TSL156"))
{
    setCaption(QStringLiteral("거래처 임직원 등록"));
    auto* panel = new xPanel(this);
    TxtCust_Code = controls::fnTextBox(panel, QStringLiteral("TxtCust_Code"), 4);
    TxtCust_Code->setIsdicbtn(true);
    TxtCust_Name = controls::fnTextBox(panel, QStringLiteral("TxtCust_Name"), 30);
    // Four characters, the same width that sbSeq_Next() and fnBeforeWrite() ask of the numbering.
    TxtSeq = controls::fnTextBox(panel, QStringLiteral("TxtSeq"), 4);
    TxtName = controls::fnTextBox(panel, QStringLiteral("TxtName"), 0);
    txtdept_code = controls::fnTextBox(panel, QStringLiteral("txtdept_code"), 3);
    txtdept_code->setIsdicbtn(true);
    txtdept_name = controls::fnTextBox(panel, QStringLiteral("txtdept_name"), 0);
    TxtJikGub_Name = controls::fnTextBox(panel, QStringLiteral("TxtJikGub_Name"), 0);
    TxtTel = controls::fnTextBox(panel, QStringLiteral("TxtTel"), 0);
    TxtHTel = controls::fnTextBox(panel, QStringLiteral("TxtHTel"), 0);
    TxtChuimi = controls::fnTextBox(panel, QStringLiteral("TxtChuimi"), 0);
    TxtTLX = controls::fnTextBox(panel, QStringLiteral("TxtTLX"), 0);
    // The boxes stand on one panel, the list on a second one under it, as the old screen had them.
    panel->setObjectName(QStringLiteral("Sp1"));
    auto* listPanel = new xPanel(this);
    listPanel->setObjectName(QStringLiteral("Sp2"));
    SS = new sSpread(listPanel);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false); // a list: never edited
    SS->setOperationMode(ss::OpModeSingleSelect); // one whole row chosen at a time
    // The base class reaches the list through mGrid, so it must point to the grid that
    // sbSS_ColumnInit() fills.
    mGrid = SS;
    TxtSeq->setFixedWidth(60);

    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처코드"), controls::fnPairBox(panel, TxtCust_Code, TxtCust_Name, 70));
    controls::sbFormRow(form, 0, 1, QStringLiteral("관리번호"), TxtSeq);
    controls::sbFormRow(form, 1, 0, QStringLiteral("성    명"), TxtName);
    controls::sbFormRow(form, 1, 1, QStringLiteral("사 업 부"), controls::fnPairBox(panel, txtdept_code, txtdept_name, 60));
    controls::sbFormRow(form, 2, 0, QStringLiteral("직책및직위"), TxtJikGub_Name);
    controls::sbFormRow(form, 2, 1, QStringLiteral("전화번호"), TxtTel);
    controls::sbFormRow(form, 3, 0, QStringLiteral("휴대번호"), TxtHTel);
    controls::sbFormRow(form, 3, 1, QStringLiteral("취미/특기"), TxtChuimi);
    controls::sbFormRow(form, 4, 0, QStringLiteral("비    고"), TxtTLX, 3);
    // Columns 1 and 3 hold the boxes and share the spare width; the label columns keep their own.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel);
    auto* list = new QVBoxLayout(listPanel);
    list->setContentsMargins(4, 4, 4, 6);
    list->addWidget(SS);
    // The stretch of 1 gives the list all height left over by the form.
    outer->addWidget(listPanel, 1);

    // Printing is not offered, in keeping with the empty Data_Print() of the class.
    P.offered = {BTN_QUERY, BTN_FIND, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.keyField = 2;
    P.handOver = CustomerHandOver::Keep;
    P.custCodeBox = TxtCust_Code;
    P.custNameBox = TxtCust_Name;
    P.gridTable = QStringLiteral("TSL156");
    P.gridParentKey = QStringLiteral("CUST_CODE");
    P.gridOrder = QStringLiteral("TSL156.CUST_CODE, TSL156.SEQ");
    P.unlockOnEmpty = {1, 4};
    // The finder has its own joins: only alias a exists here, so sbForm_DicInit() cannot name
    // columns of b. The condition that is always true lets further ones follow with AND.
    P.findSource = QStringLiteral(" FROM TSL156 LEFT OUTER JOIN TSL15 a ON TSL156.CUST_CODE = a.CODE where 1 = 1 ");

    const auto customerChanged = [this] { sbCustomerLookedUp(); };
    // This has to come before the LostFocus assignment below, which captures the handler set here
    // and runs it inside its own.
    sbLookupPair(*TxtCust_Code, *TxtCust_Name,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 2, true, customerChanged, customerChanged});
    TxtCust_Code->LostFocus = [this, customerChanged, looked = TxtCust_Code->LostFocus] {
        // A new person's customer is typed in mode "추가": nothing to look up then.
        if (msMode == gsModeInsert || TxtCust_Code->Text().trimmed().isEmpty()) return;
        controls::fire(looked);
        customerChanged();
    };
    // An emptied code takes its name with it, so the name of the customer before never stands
    // beside an empty code.
    TxtCust_Code->Change = [this] {
        if (TxtCust_Code->Text().isEmpty()) TxtCust_Name->setText({});
    };

    // The headquarters are those of the customer in the box; without a customer there are none.
    txtdept_code->FindRequest = [this] { sbDeptFinder(); };
    txtdept_code->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            sbDeptFinder();
        }
    };
    txtdept_code->Change = [this] {
        if (txtdept_code->Text().isEmpty()) txtdept_name->setText({});
    };
    txtdept_code->LostFocus = [this] {
        // A headquarters code means something only within a customer, so nothing is looked up
        // until both boxes are filled.
        if (TxtCust_Code->Text().trimmed().isEmpty() || txtdept_code->Text().trimmed().isEmpty()) return;
        fnCodeToName(*txtdept_code, *txtdept_name, QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                     QStringLiteral("dept_name"), 1, fnDeptCondition());
    };
    txtdept_name->KeyDown = [this](int& key, int) {
        // This test comes before the key is looked at: without a customer F9 keeps its value here,
        // while the code box clears it and sbDeptFinder() then returns at once.
        if (TxtCust_Code->Text().trimmed().isEmpty()) return;
        if (key == vbKeyF9) {
            key = 0;
            sbDeptFinder(QStringLiteral("사업부코드")); // the name box's finder heads its codes so
        } else if (key == vbKeyReturn) {
            fnCodeToName(*txtdept_code, *txtdept_name, QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                         QStringLiteral("dept_name"), 2, fnDeptCondition());
        }
    };
    SS->Click = [this](int, int row) { sbListClick(row); };
}

// CUST_CODE and SEQ together are the key of a person. The two display fields are columns of other
// tables, and their prefixes a and b must match the aliases in fnJoins().
void KNTI01076::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TxtCust_Code, "CUST_CODE", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TxtCust_Name, "a.SNAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, TxtSeq, "SEQ", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TxtName, "NAME", 0, miFieldCnt);
    sbForm_AddField(mFields, txtdept_code, "DEPT_CODE", 0, miFieldCnt);
    sbForm_AddField(mFields, txtdept_name, "b.DEPT_NAME", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, TxtJikGub_Name, "JIKGUB_NAME", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtTel, "TEL", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtHTel, "HTEL", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtChuimi, "CHUIMI", 0, miFieldCnt);
    sbForm_AddField(mFields, TxtTLX, "TLX", 0, miFieldCnt);
}

void KNTI01076::sbForm_DicInit()
{
    sbDic_AddDef(mDic, "TSL156.CUST_CODE", "C", "거래처코드", 15, 0, miDicCnt, TxtCust_Code, 1, {}, true);
    sbDic_AddDef(mDic, "a.SName", "C", "거래처명(약어)", 20, 0, miDicCnt, nullptr, 0, {}, false);
    sbDic_AddDef(mDic, "a.KName", "C", "상    호", 30, 0, miDicCnt, nullptr, 0, {}, false);
}

// Grid columns count from 1 in the order added here, so a column put in between shifts the numbers
// used at the end of this method.
void KNTI01076::sbSS_ColumnInit()
{
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "SEQ", "관리번호", QStringLiteral("C"), {}, 6, 4, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "NAME", "성    명", QStringLiteral("C"), {}, 10, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "DEPT_CODE", "사 업 부", QStringLiteral("C"), {}, 10, 20, 0, 0, miColCnt);
    // The headquarters' name: a person whose headquarters is gone shows none.
    sbSS_AddColumn(mColumns, *SS, "DEPT_NAME", "사 업 부", QStringLiteral("C"), {}, 10, 20, 0, FLD_DISPLAY, miColCnt,
                   QStringLiteral("(SELECT b.DEPT_NAME FROM TSL154 b WHERE b.CUST_CODE = TSL156.CUST_CODE AND "
                                  "b.DEPT_CODE = TSL156.DEPT_CODE)"));
    sbSS_AddColumn(mColumns, *SS, "JIKGUB_NAME", "직책및직위", QStringLiteral("C"), {}, 14, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "TEL", "전화번호", QStringLiteral("C"), {}, 15, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "HTEL", "휴대번호", QStringLiteral("C"), {}, 15, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "CHUIMI", "취미/특기", QStringLiteral("C"), {}, 20, 20, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "TLX", "비    고", QStringLiteral("C"), {}, 27, 40, 0, 0, miColCnt);
    sbSSClear(*SS, 1, 1, 1);
    // Column 3 is DEPT_CODE. It is filled but not shown, as the name in column 4 stands under the
    // same heading.
    sbSSColHidden(*SS, 3, true);
    // Columns 2 to 8 run from NAME to CHUIMI.
    sbSSBlockAlign(*SS, 2, 8, 0, 0);
}

// Outer joins keep a person whose customer or headquarters row is gone. The headquarters is
// matched on the customer too, as the same code under another customer would otherwise match and
// repeat the person.
QString KNTI01076::fnJoins() const
{
    return QStringLiteral(" LEFT OUTER JOIN TSL15 a ON a.CODE = TSL156.CUST_CODE\r\n"
                          " LEFT OUTER JOIN TSL154 b ON b.CUST_CODE = TSL156.CUST_CODE AND b.DEPT_CODE = "
                          "TSL156.DEPT_CODE\r\n");
}

// The table name is needed because TSL154, joined in fnJoins(), has a CUST_CODE as well.
QString KNTI01076::fnScope() const { return QStringLiteral("TSL156.CUST_CODE = ") + fnSqlStr(TxtCust_Code->Text().trimmed()); }

// Left without a table name, since the lookups that use it read tsl154 alone.
QString KNTI01076::fnDeptCondition() const { return QStringLiteral("cust_code = ") + fnSqlStr(TxtCust_Code->Text().trimmed()); }

void KNTI01076::sbDeptFinder(const QString& codeHeader)
{
    // The find button and F9 in either box end up here, so this one test keeps the finder shut
    // while there is no customer.
    if (TxtCust_Code->Text().trimmed().isEmpty()) return;
    // A headquarters chosen is the person's, as a typed one is: the finder marks it as input to keep.
    fnCodeFind(QStringLiteral("사업부 찾기 "), QStringLiteral("tsl154"), QStringLiteral("dept_code"),
               QStringLiteral("dept_name"), fnDeptCondition(), QStringLiteral("A"), txtdept_code,
               codeHeader, 10, QStringLiteral("사업부명"), 27, txtdept_name, false, QStringLiteral("N"),
               QStringLiteral("C"));
}

bool KNTI01076::fnDataSSQuery()
{
    // Copied before the query runs, so the customer in the box becomes the current one even when
    // the list cannot be read.
    gsCustCode = TxtCust_Code->Text().trimmed();
    gsCustName = TxtCust_Name->Text();
    return ListRecordScreen::fnDataSSQuery();
}

bool KNTI01076::fnDataQuery(const QString& kind)
{
    // Here the copy waits for success: a move that finds nothing leaves the current customer as it
    // was.
    if (!ListRecordScreen::fnDataQuery(kind)) return false;
    gsCustCode = TxtCust_Code->Text().trimmed();
    gsCustName = TxtCust_Name->Text();
    return true;
}

void KNTI01076::sbSeq_Next()
{
    // Taken from the current customer and not from the box, so numbering still works when the box
    // has been cleared.
    const QString customer = gsCustCode.trimmed();
    TxtSeq->setText(customer.isEmpty() ? QStringLiteral("0001")
                                       : customers::fnProposedCode(*mDb, QStringLiteral("TSL156"), QStringLiteral("SEQ"),
                                                                   customer, 4));
    // What is typed now is a new person, whatever the list shows.
    msMode = gsModeInsert;
    // Goes with the mode: no stored person stands behind the form any longer.
    msQueriedKey.clear();
}

void KNTI01076::sbSetDefaults()
{
    // The number is never typed; it comes from the proposal and, at save, from fnBeforeWrite().
    TxtSeq->setEnabled(false);
    sbSeq_Next();
}

// True lets the save go on, the reverse of fnBeforeWrite().
bool KNTI01076::fnBusinessRule()
{
    // Only a form with neither key is stopped here, without a message. A blank customer with the
    // proposed 0001 passes this line and the next, and is left to the form save.
    if (TxtCust_Code->Text().trimmed().isEmpty() && TxtSeq->Text().trimmed().isEmpty()) return false;
    // The headquarters is optional, so an empty one passes.
    if (TxtCust_Code->Text().trimmed().isEmpty() || txtdept_code->Text().trimmed().isEmpty()) return true;
    const int found = fnCodeAtSave(*txtdept_code, *txtdept_name, QStringLiteral("tsl154"), QStringLiteral("dept_code"),
                                   QStringLiteral("dept_name"), fnDeptCondition());
    if (found == 0)
        platform::Dialogs::current().msgBox(fnWorkText({"거래처의 사업본부가 아닙니다.", "Không phải khối kinh doanh của khách hàng."}), platform::MB_EXCLAMATION,
                                            QStringLiteral("입력오류"));
    // Any result but 1 refuses the save and returns the clerk to the code; only 0 gets the message
    // above.
    if (found != 1) txtdept_code->setFocus();
    return found == 1;
}

// True gives the save up, false lets it go on.
bool KNTI01076::fnBeforeWrite()
{
    const QString customer = TxtCust_Code->Text().trimmed();
    // A stored person keeps the number it has; only a new one is numbered.
    if (msMode != gsModeInsert || customer.isEmpty()) return false; // the form save names the missing key
    // Read afresh, as the proposal may be out of date: if the box shows 0042 and another clerk has
    // saved 0042 meanwhile, this gives 0043.
    const QString next = fnNextCodeOf(*mDb, QStringLiteral("TSL156"), QStringLiteral("SEQ"),
                                      QStringLiteral("CUST_CODE = ") + fnSqlStr(customer), 4, fnWorkText({"임직원", "nhân viên"}));
    if (next.isEmpty()) return true;
    // The box is bound to SEQ, so the number must be in it before the form save reads the fields.
    TxtSeq->setText(next);
    return false;
}
