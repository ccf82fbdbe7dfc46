/*
 * Maintains departments and the machines that belong to them. The grid SS holds the departments,
 * SS1 lists the machines of the active one, and the form on xPanel3 shows a single machine, read
 * by its code. The form's lookups pair a code with a name, and a save checks these pairs again
 * before it writes. Afterwards department, list and form are read again in that order, because the
 * list depends on the active department row. The column and field tables set up at the start feed
 * both the queries and the save, so their order and table aliases matter throughout.
 */
#include "masters/plant/KNTI0002.h"

#include <QGridLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/grid_rows.h"
#include "data/input_refusals.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/plant/machine_code.h"
#include "platform/dialogs.h"

namespace {

const QString kMachines = QStringLiteral("MK_machine");
const QString kFactories = QStringLiteral("MK_factory");
// The condition used by the finders and lookups of persons alike. The check at save passes it too,
// so a person the finder does not offer is not accepted when the code is typed.
const QString kInService = QStringLiteral(" USE_OX = '0' ");

// The department panel is 5700 twips wide, the machine form 3600 high; the form and the list end
// 90 short of the right edge.
const CodeDetailShape kShape{kFactories, QStringLiteral("FT_CODE"), kMachines, QStringLiteral("생산과 코드 저장"), 5700, 3600, 135, 855, 90};

} // namespace

// Creates the boxes first, then the layout, the machine list and the tab order, and the handlers
// last. The layout and the handlers use the box pointers, so a new box has to be created before
// them. The boxes are children of xPanel3, which deletes them with itself.
KNTI0002::KNTI0002() : CodeDetailFrame(QStringLiteral("KNTI0002"), QStringLiteral("생산과.호기 등록"), kShape)
{
    using controls::fnNumberBox;
    using controls::fnTextBox;
    txtMach_Code = controls::fnTextBox(xPanel3, "txtMach_Code", 4);
    txtMach_Name = controls::fnTextBox(xPanel3, "txtMach_Name", 5);
    txtFt_Code = controls::fnTextBox(xPanel3, "txtFt_Code", 2);
    txtFt_Name = controls::fnTextBox(xPanel3, "txtFt_Name", 20);
    // Filled by the department lookup and not typed, so it takes no input.
    txtFt_Name->setEnabled(false);
    txtMach_Feeder = controls::fnNumberBox(xPanel3, "txtMach_Feeder", 5);
    txtBas_Feeder = controls::fnNumberBox(xPanel3, "txtBas_Feeder", 5);
    txtAdj_Feeder = controls::fnNumberBox(xPanel3, "txtAdj_Feeder", 5);
    // Both feeder boxes stay out of sight but remain in the field list of sbForm_FieldInit, so
    // they still take part when a machine is read or saved. Removing them would change that list
    // as well.
    txtBas_Feeder->hide();
    txtAdj_Feeder->hide();
    txtManufacture = controls::fnTextBox(xPanel3, "txtManufacture", 10);
    txtSerial_No = controls::fnTextBox(xPanel3, "txtSerial_No", 20);
    txtBuy_Date = new dDate(xPanel3);
    txtBuy_Date->setObjectName(QStringLiteral("txtBuy_Date"));
    txtEmp_Name = controls::fnTextBox(xPanel3, "txtEmp_Name", 8);
    txtEmp_Code = controls::fnTextBox(xPanel3, "txtEmp_Code", 8);
    ChkUse_Yn = new CheckBox(xPanel3);
    ChkUse_Yn->setObjectName(QStringLiteral("ChkUse_Yn"));
    ChkUse_Yn->setCaption(QStringLiteral("사용함"));
    txtUse_Yn = controls::fnTextBox(xPanel3, "txtUse_Yn", 1);
    // This hidden box holds the Y or N that is bound to the Use_Yn column; the check box only
    // mirrors it.
    txtUse_Yn->hide();
    txtChim_Su = controls::fnNumberBox(xPanel3, "txtChim_Su", 5);
    TXTINCH = controls::fnNumberBox(xPanel3, "TXTINCH", 4, 1);
    TXTTG_NAME = controls::fnTextBox(xPanel3, "TXTTG_NAME", 20);
    txtTG_Code = controls::fnTextBox(xPanel3, "txtTG_Code", 5);
    txtTG_Code->setEnabled(false);
    txtTG_Code->hide();
    txtNote = controls::fnTextBox(xPanel3, "txtNote", 50);
    // The same four boxes get a FindRequest handler in sbLookups_Init.
    for (cText* box : {txtFt_Code, txtEmp_Code, txtEmp_Name, TXTTG_NAME}) box->setIsdicbtn(true);

    auto* form = new QGridLayout(xPanel3);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    controls::sbFormRow(form, 0, 0, QStringLiteral("호기코드"), txtMach_Code);
    controls::sbFormRow(form, 0, 1, QStringLiteral("호기명"), txtMach_Name);
    controls::sbFormRow(form, 1, 0, QStringLiteral("생산과코드"),
                       controls::fnPairBox(xPanel3, txtFt_Code, txtFt_Name, 84), 3);
    controls::sbFormRow(form, 2, 0, QStringLiteral("기계피더"), txtMach_Feeder);
    controls::sbFormRow(form, 2, 1, QStringLiteral("기본피더"), txtBas_Feeder)->hide();
    controls::sbFormRow(form, 2, 2, QStringLiteral("사용피더"), txtAdj_Feeder)->hide();
    controls::sbFormRow(form, 3, 0, QStringLiteral("제조업체"), txtManufacture);
    controls::sbFormRow(form, 3, 1, QStringLiteral("제품일련번호"), txtSerial_No);
    controls::sbFormRow(form, 3, 2, QStringLiteral("구매일자"), txtBuy_Date);
    controls::sbFormRow(form, 4, 0, QStringLiteral("담당자"),
                       controls::fnPairBox(xPanel3, txtEmp_Name, txtEmp_Code, 110), 3);
    controls::sbFormRow(form, 4, 2, QStringLiteral("사용여부"), ChkUse_Yn);
    controls::sbFormRow(form, 5, 0, QStringLiteral("침수"), txtChim_Su);
    controls::sbFormRow(form, 5, 1, QStringLiteral("인치"), TXTINCH);
    controls::sbFormRow(form, 5, 2, QStringLiteral("조직코드"), TXTTG_NAME);
    controls::sbFormRow(form, 6, 0, QStringLiteral("비고"), txtNote, 5);
    for (int c : {1, 3, 5}) form->setColumnStretch(c, 1);
    form->setRowStretch(7, 1);

    sbList_Create(txtMach_Code, 1);

    controls::fnTabChain({txtMach_Code, txtMach_Name, txtFt_Code, txtMach_Feeder, txtManufacture, txtSerial_No, txtEmp_Name,
                          txtEmp_Code, ChkUse_Yn, txtChim_Su, txtNote, SS, btnSAVE, TXTTG_NAME, txtBuy_Date, TXTINCH});

    SS->ButtonClicked = [this](int Col, int Row, int) { fnTrapped([&] { SS_ButtonClicked(Col, Row); }); };
    // A click writes Y or N to the bound box. The next handler works the other way, so a record
    // read or a default set through txtUse_Yn also moves the check mark. Any text other than an
    // upper-case Y shows as unchecked.
    ChkUse_Yn->Click = [this] { txtUse_Yn->setText(ChkUse_Yn->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N")); };
    txtUse_Yn->Change = [this] { ChkUse_Yn->setValue(txtUse_Yn->Text() == QLatin1String("Y") ? 1 : 0); };
    txtMach_Code->LostFocus = [this] { fnTrapped([&] { txtMach_Code_LostFocus(); }); };
    sbLookups_Init();
}

// Wires each lookup to its triggers. The finder opens on FindRequest or F9, while typed text is
// resolved directly: a code when its box is left, a name when Enter is pressed in it.
void KNTI0002::sbLookups_Init()
{
    // Assigns the box's single KeyDown handler, so a second call for the same box would replace
    // the first; the name boxes, which react to two keys, set their own handler instead. The
    // action is captured by value because the handler outlives this method.
    auto onKey = [this](cText* box, int key, std::function<void()> action) {
        box->KeyDown = [this, key, action](int& KeyCode, int) {
            if (KeyCode == key) fnTrapped(action);
        };
    };
    auto findDepartment = [this] {
        fnCodeFind(QStringLiteral("생산과코드 찾기 "), QStringLiteral("mk_factory"), QStringLiteral("ft_code"),
                   QStringLiteral("ft_name"), {}, QStringLiteral("A"), txtFt_Code, QStringLiteral("생산과코드"), 10,
                   QStringLiteral("생산과명"), 30, txtFt_Name, false, QStringLiteral("N"), QStringLiteral("C"), 0);
    };
    txtFt_Code->FindRequest = findDepartment;
    onKey(txtFt_Code, vbKeyF9, findDepartment);
    txtFt_Code->LostFocus = [this] { fnTrapped([&] { txtFt_Code_LostFocus(); }); };

    // Code and name go to the same two boxes wherever the finder is opened. Only `searchField`
    // differs: "C" from the code box, "N" from the name box.
    auto findPerson = [this](const QString& searchField) {
        fnCodeFind(QStringLiteral("담당자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("emp_code"),
                   QStringLiteral("emp_kname"), kInService, QStringLiteral("A"), txtEmp_Code,
                   QStringLiteral("담당자코드"), 10, QStringLiteral("담당자명"), 30, txtEmp_Name, false,
                   QStringLiteral("N"), searchField, 0);
    };
    txtEmp_Code->FindRequest = [findPerson] { findPerson(QStringLiteral("C")); };
    onKey(txtEmp_Code, vbKeyF9, [findPerson] { findPerson(QStringLiteral("C")); });
    txtEmp_Code->LostFocus = [this] { fnTrapped([&] { txtEmp_Code_LostFocus(); }); };
    txtEmp_Name->FindRequest = [findPerson] { findPerson(QStringLiteral("N")); };
    // A name typed into the name box is looked up by name: the finder and the lookup swap the
    // code and name sides.
    txtEmp_Name->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9)
            fnTrapped([&] {
                fnCodeFind(QStringLiteral("담당자찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("emp_Kname"),
                           QStringLiteral("emp_code"), kInService, QStringLiteral("A"), txtEmp_Name,
                           QStringLiteral("담당자코드"), 10, QStringLiteral("담당자명"), 30, txtEmp_Code, false,
                           QStringLiteral("N"), QStringLiteral("C"), 0);
            });
        else if (KeyCode == vbKeyReturn)
            fnTrapped([&] { txtEmp_Name_Enter(); });
    };

    // The fabric group's code goes to the hidden txtTG_Code, which is what the record stores; the
    // user sees just the name.
    TXTTG_NAME->FindRequest = [this] {
        fnCodeFind(QStringLiteral("원단종류 찾기 "), QStringLiteral("MK_TEXTILE_GROUP"), QStringLiteral("TG_code"),
                   QStringLiteral("TG_name"), {}, QStringLiteral("A"), txtTG_Code, QStringLiteral("원단코드"), 10,
                   QStringLiteral("원단명"), 30, TXTTG_NAME, false, QStringLiteral("N"), QStringLiteral("N"), 0);
    };
    // From the keyboard the typed name leads: F9 opens the finder with the name on the code side,
    // and Enter looks it up without a finder.
    TXTTG_NAME->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9)
            fnTrapped([&] {
                fnCodeFind(QStringLiteral("원단명찾기 "), QStringLiteral("MK_TEXTILE_GROUP"), QStringLiteral("TG_name"),
                           QStringLiteral("TG_code"), {}, QStringLiteral("A"), TXTTG_NAME, QStringLiteral("원단코드"),
                           10, QStringLiteral("원단명"), 30, txtTG_Code, false, QStringLiteral("N"),
                           QStringLiteral("C"), 0);
            });
        else if (KeyCode == vbKeyReturn)
            fnTrapped([&] { TXTTG_NAME_Enter(); });
    };
}

// Binds the form's boxes to columns for both reading and saving. Names without a prefix belong to
// the machine table. The three FLD_DISPLAY names come from joined tables, and their prefixes a, b
// and C must match the aliases in fnShowMachine's query.
void KNTI0002::sbForm_FieldInit()
{
    int n = 0;
    const struct {
        QWidget* control;
        const char* field;
        int flags;
    } fields[] = {
        {txtMach_Code, "Mach_Code", FLD_KEY}, {txtMach_Name, "Mach_Name", 0},       {txtMach_Feeder, "Mach_Feeder", 0},
        {txtBas_Feeder, "Bas_Feeder", 0},     {txtAdj_Feeder, "Adj_Feeder", 0},     {txtManufacture, "Manufacture", 0},
        {txtSerial_No, "Serial_No", 0},       {txtBuy_Date, "Buy_Date", 0},         {txtFt_Code, "Ft_Code", 0},
        {txtFt_Name, "a.Ft_Name", FLD_DISPLAY}, {txtEmp_Code, "emp_Code", 0},      {txtEmp_Name, "b.Emp_kName", FLD_DISPLAY},
        {txtNote, "Note", 0},                 {txtUse_Yn, "Use_Yn", 0},             {txtChim_Su, "Chim_Su", 0},
        {TXTINCH, "INCH", 0},                 {txtTG_Code, "TG_CODE", 0},           {TXTTG_NAME, "C.TG_NAME", FLD_DISPLAY},
    };
    for (const auto& f : fields) sbForm_AddField(mFields, f.control, QLatin1String(f.field), f.flags, n);
}

// Defines the columns of both grids. Other methods address them by number, which follows from the
// order of the calls here: in SS, 1 is the department code, 4 the Y/N value and 5 its check cell;
// in SS1, 1 is the machine code. A column put in between shifts these numbers.
void KNTI0002::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "FT_CODE", "공장코드", text, {}, 4, 12, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "FT_NAME", "공장명칭", text, {}, 8, 10, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "FT_NAME2", "공장명칭2", text, {}, 8, 10, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "INSIDE_BIT", "구분", text, {}, 4, 1, 0, 0, n);
    // Shows column 4 as a check cell: the query turns Y into 1 and anything else into 0. The cell
    // is for display, and SS_ButtonClicked carries a click back to column 4, which is hidden
    // below.
    sbSS_AddColumn(mColumns, *SS, "SINSIDE_BIT", "내외구분", QStringLiteral("H"), {}, 4, 1, 0, FLD_DISPLAY, n,
                   QStringLiteral("CASE WHEN INSIDE_BIT = 'Y' THEN '1' ELSE '0' END"));
    SS->setMaxCols(n);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 4, 0, 0);
    sbSSColHidden(*SS, 4);

    n = 0;
    SS1->setMaxCols(0);
    const int display = FLD_DISPLAY;
    sbSS_AddColumn(mColumns1, *SS1, "MACH_CODE", "호기코드", text, {}, 8, 4, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "MACH_NAME", "호기명", text, {}, 6, 5, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "FT_CODE", "생산과코드", text, {}, 6, 2, 0, display, n);
    // The prefixes A and B refer to the aliases in the query of FNDATASSQUERY1 and have to change
    // together with them.
    sbSS_AddColumn(mColumns1, *SS1, "A.FT_NAME", "생산과명", text, {}, 8, 20, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "EMP_CODE", "담당자코드", text, {}, 8, 8, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "B.EMP_KNAME", "담당자명", text, {}, 12, 20, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "NOTE", "비고", text, {}, 45, 100, 0, display, n);
    SS1->setMaxCols(n);
    sbSSColHidden(*SS1, 5);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSBlockAlign(*SS1, 1, 7, 0, 0);
    SS1->setOperationMode(ss::OpModeRow); // a list: one machine chosen at a time
    SS1->setToolBarVisible(false);
}

// Fills SS1 with the machines of the department in the active row of SS, so that row must be set
// before the call. The outer joins keep a machine in the list when its person is empty or no
// longer found.
bool KNTI0002::FNDATASSQUERY1()
{
    const int row = data::fnActiveRow(*SS);
    SS->SetActiveCell(1, row);
    const QString sql = fnSelectList_Columns(kMachines, mColumns1) + QStringLiteral("  from ") + kMachines
        + QStringLiteral("\n LEFT OUTER JOIN MK_FACTORY A ON A.FT_CODE = MK_MACHINE.FT_CODE ")
        + QStringLiteral("\n LEFT OUTER JOIN TCFUSER B ON b.EMP_CODE = MK_MACHINE.EMP_CODE ")
        + QStringLiteral("\n LEFT OUTER JOIN MK_TEXTILE_GROUP C ON C.TG_CODE = MK_MACHINE.TG_CODE \r\n")
        + QStringLiteral(" where MK_MACHINE.ft_code = ") + fnSqlStr(SS->GetText(1, row).trimmed())
        + QStringLiteral(" \r\n ORDER BY ") + fnMachineOrderSql(QStringLiteral("MK_MACHINE.MACH_NAME"), QStringLiteral("MK_MACHINE.MACH_CODE"));
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb1, *SS1, mColumns1, sql);
    // An empty department is a normal result: two columns are unlocked and the method still
    // returns true. Only a failed read gives false.
    if (rows == data::GridRows::None) {
        sbSSColUnlock(*SS1, 1);
        sbSSColUnlock(*SS1, 3);
    }
    return rows != data::GridRows::Failed;
}

// The machine is taken from the active row of the list; the argument is not used.
bool KNTI0002::fnDataQuery1(const QString&)
{
    const int row = data::fnActiveRow(*SS1);
    SS1->SetActiveCell(1, row);
    return fnShowMachine(SS1->GetText(1, row).trimmed());
}

// Reads one machine into the form by its code, independent of the list, so Data_Save can use it
// for a machine it has just stored. The outer joins matter because person and fabric group may be
// left empty, and an inner join would then find no record.
bool KNTI0002::fnShowMachine(const QString& code)
{
    const QString sql = fnSelectList_Fields(kMachines, mFields) + QStringLiteral("  from ") + kMachines
        + QStringLiteral("\nleft outer join mk_factory a on a.ft_code = mk_machine.ft_code\r\n")
        + QStringLiteral("left outer join tcfuser b on b.emp_code = mk_machine.emp_code\r\n")
        + QStringLiteral(" LEFT OUTER JOIN MK_TEXTILE_GROUP C ON C.TG_CODE = MK_MACHINE.TG_CODE \r\n")
        + QStringLiteral(" where  mk_machine.mach_code = ") + fnSqlStr(code)
        + QStringLiteral("\n order by  mk_machine.mach_code");
    return fnShowRecord(sql);
}

void KNTI0002::SS_Click(int Col, int Row)
{
    // A click on the heading has no row to move to; the list is then read again for the row that
    // is already active.
    if (Row >= 1) SS->SetActiveCell(Col, Row);
    FNDATASSQUERY1();
}

void KNTI0002::SS_ButtonClicked(int Col, int Row)
{
    // Only the check cell in column 5 of a data row counts; its new state is written as Y or N to
    // the hidden column 4.
    if (Col != 5 || Row < 1) return;
    SS->SetText(4, Row, SS->GetText(5, Row) == QLatin1String("1") ? QStringLiteral("Y") : QStringLiteral("N"));
}

// Replaces a machine code already in use with the next free one and tells the user. When no code
// is left it returns false, and the typed code stays in the box.
bool KNTI0002::fnRenumber()
{
    const QString typed = txtMach_Code->Text().trimmed();
    const QString next = fnNextMachineCode(*mDb);
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (next.isEmpty()) {
        dialogs.msgBox(QStringLiteral("입력하신 코드 -> ") + typed + QStringLiteral("는 이미 존재하고 있습니다. \r\n")
                           + fnWorkText({"지정할 수 있는 호기코드가 남아 있지 않습니다. ", "Không còn mã máy nào có thể chỉ định. "}),
                       platform::MB_EXCLAMATION, QStringLiteral("코드 중복 메시지"));
        return false;
    }
    dialogs.msgBox(QStringLiteral("입력하신 코드 -> ") + typed + QStringLiteral("는 이미 존재하고 있습니다. \r\n") + next
                       + QStringLiteral("을 새로운 코드로 지정합니다. "),
                   platform::MB_INFORMATION, QStringLiteral("코드 중복 메시지"));
    txtMach_Code->setText(next);
    return true;
}

void KNTI0002::txtMach_Code_LostFocus()
{
    // An empty code is left alone here, as there is nothing to compare.
    if (txtMach_Code->Text().trimmed().isEmpty()) return;
    // This check comes early, for the user's benefit, and its result is not needed: Data_Save
    // repeats it for a new machine.
    if (fnMachineCodeExists(*mDb, txtMach_Code->Text())) fnRenumber();
}

void KNTI0002::txtFt_Code_LostFocus()
{
    fnCodeToName(*txtFt_Code, *txtFt_Name, QStringLiteral("mk_factory"), QStringLiteral("ft_code"),
                 QStringLiteral("ft_name"), 1);
}

void KNTI0002::txtEmp_Code_LostFocus()
{
    fnCodeToName(*txtEmp_Code, *txtEmp_Name, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"),
                 QStringLiteral("emp_kname"), 1, kInService);
}

// The reverse of txtEmp_Code_LostFocus: the typed name is the search key and the code box receives
// the result.
void KNTI0002::txtEmp_Name_Enter()
{
    fnCodeToName(*txtEmp_Name, *txtEmp_Code, QStringLiteral("TCFUSER"), QStringLiteral("emp_kname"),
                 QStringLiteral("emp_code"), 1, kInService);
}

// Resolves the typed group name to its hidden code. The visible box alone would not change what is
// saved.
void KNTI0002::TXTTG_NAME_Enter()
{
    fnCodeToName(*TXTTG_NAME, *txtTG_Code, QStringLiteral("MK_TEXTILE_GROUP"), QStringLiteral("TG_name"),
                 QStringLiteral("TG_code"), 1);
}

void KNTI0002::sbSS_OpenColumns() { sbSSColUnlock(*SS, 3); }

// Sets the bound text and not the check box, which follows through the Change handler.
void KNTI0002::sbSetDefaults() { txtUse_Yn->setText(QStringLiteral("N")); }

// Checks department, person and fabric group in turn and stops at the first that fails. A
// department is required, while person and group may be empty. It runs before the save's
// transaction is opened.
bool KNTI0002::fnLookupsStored()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // The codes in the boxes decide, not the names a lookup left beside them: a code retyped and
    // saved before leaving its box has not been looked up yet.
    const int department = fnCodeAtSave(*txtFt_Code, *txtFt_Name, QStringLiteral("mk_factory"),
                                        QStringLiteral("ft_code"), QStringLiteral("ft_name"));
    // A result above 0 means found. At 0 the code is unknown and the user is told here; below 0
    // the save stops without a message from this method.
    if (department <= 0) {
        if (department == 0)
            dialogs.msgBox(QStringLiteral("생산과 코드를 선택하신 후 입력하시기 바랍니다."), platform::MB_EXCLAMATION,
                           QStringLiteral("생산과 코드입력"));
        return false;
    }
    if (!txtEmp_Code->Text().trimmed().isEmpty()) {
        const int person = fnCodeAtSave(*txtEmp_Code, *txtEmp_Name, QStringLiteral("TCFUSER"),
                                        QStringLiteral("emp_code"), QStringLiteral("emp_kname"), kInService);
        if (person <= 0) {
            if (person == 0)
                dialogs.msgBox(fnWorkText({"담당자 코드를 찾을 수 없습니다: ", "Không tìm thấy mã người phụ trách: "}) + txtEmp_Code->Text().trimmed(),
                               platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return false;
        }
    }
    // The fabric group is chosen by its name; its hidden code follows the name in the box.
    if (TXTTG_NAME->Text().trimmed().isEmpty()) {
        // An erased name must also clear the hidden code, or the machine would be saved with its
        // former group.
        txtTG_Code->setText(QString());
    } else {
        // The name takes the place of the code in this call, so the code found is written to
        // txtTG_Code.
        const int group = fnCodeAtSave(*TXTTG_NAME, *txtTG_Code, QStringLiteral("MK_TEXTILE_GROUP"),
                                       QStringLiteral("TG_name"), QStringLiteral("TG_code"));
        if (group <= 0) {
            if (group == 0)
                dialogs.msgBox(fnWorkText({"조직코드를 찾을 수 없습니다: ", "Không tìm thấy mã cấu trúc dệt: "}) + TXTTG_NAME->Text().trimmed(),
                               platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return false;
        }
    }
    return true;
}

// Makes the department's row active before the list is read, since FNDATASSQUERY1 goes by the
// active row. If the department is not in the grid, the list shows the row that was active before.
void KNTI0002::sbShowDepartment(const QString& department)
{
    const int row = SS->SearchCol(1, 0, -1, department, ss::SearchWhole);
    if (row >= 1) SS->SetActiveCell(1, row);
    FNDATASSQUERY1();
}

// Reads the list again so that the deleted machine disappears from it.
void KNTI0002::sbDeleted() { FNDATASSQUERY1(); }

// Saves the machine in the form and then shows it as stored. The lookups and the code are checked
// first, so a refusal there opens no transaction. Inside the transaction a new machine's code is
// checked once more, and the insert takes it from the box, including one fnRenumber has just put
// there. The views are read again only after a successful save.
void KNTI0002::Data_Save()
{
    if (!fnLookupsStored()) return;
    if (data::fnRefuseCode(txtMach_Code->Text())) return;
    const QString mode = fnFormMode();
    const bool saved = fnSaveInTrans(*mDb, [&] {
        // Another workstation may have taken the code since the box was left: checked again where
        // nobody else can write until this insert is committed.
        if (mode == gsModeInsert && !txtMach_Code->Text().trimmed().isEmpty()
            && fnMachineCodeExists(*mDb, txtMach_Code->Text()) && !fnRenumber())
            return true;
        return fnFormSave(mode, kMachines, mFields, *mDb, 1, 0);
    });
    if (!saved) return;
    // Both values are taken after the save, so a renumbered code is the one looked for, and before
    // Data_Query, which may change what the boxes hold.
    const QString code = txtMach_Code->Text().trimmed();
    const QString department = txtFt_Code->Text().trimmed();
    // Departments changed in the grid and not yet saved stay as typed.
    if (!data::fnGridHasLetters(*SS)) Data_Query();
    // The list shows the machine's department as stored now, the machine chosen in it.
    sbShowDepartment(department);
    // The search needs the list that sbShowDepartment has just filled. If the machine is not in
    // it, the selection stays as it is, and the form is still right because it is read by code.
    const int row = SS1->SearchCol(1, 0, -1, code, ss::SearchWhole);
    if (row >= 1) SS1->SetActiveCell(1, row);
    // The form now holds the stored machine, as if read from the list: saving again updates it
    // instead of adding a copy under the next free code.
    fnShowMachine(code);
}
