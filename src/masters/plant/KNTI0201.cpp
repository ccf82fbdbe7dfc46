/*
 * Keeps the knitting production targets stored in MK_TEXTILE_INFO: a fabric group and formation
 * are chosen at the top, the grid lists the matching standards, and the form below holds one of
 * them. Clicking a grid row copies its key into the form, which is then read again from the
 * database by that whole key. The outcome of that read sets msMode, which decides whether the next
 * save inserts or updates and whether a delete is allowed. miLoadedRow ties the form to its grid
 * row and is 0 when no row stands for it. Saves and deletes run in a transaction and are followed
 * by a fresh list query.
 */
#include "masters/plant/KNTI0201.h"

#include <cmath>

#include <QGridLayout>
#include <QScopedValueRollback>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "data/binding/grid_rows.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/input_refusals.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/plant/target_calc.h"
#include "platform/dialogs.h"

namespace {

// The statements name this table without an alias, so columns that also exist in a joined table
// must carry the full table name.
const QString kTable = QStringLiteral("MK_TEXTILE_INFO");
const QString kJoins =
    QStringLiteral("\n LEFT OUTER JOIN MK_FORMATION B ON B.TG_CODE = MK_TEXTILE_INFO.TG_CODE "
                   " AND B.TF_CODE = MK_TEXTILE_INFO.TF_CODE "
                   "\n LEFT OUTER JOIN MK_TEXTILE_FORMATION C ON C.TG_CODE = MK_TEXTILE_INFO.TG_CODE "
                   " AND C.TF_CODE = MK_TEXTILE_INFO.TF_CODE  AND C.TFS_CODE = MK_TEXTILE_INFO.TFS_CODE ");
// The list's hidden last column: the stored RPM, which column 7 shows rounded.
constexpr int kExactRpmCol = 14;
// The heights of the choice panel and of the standard's form, in twips.
constexpr int kChoiceHeight = 720;
constexpr int kFormHeight = 2850;

ComboBox* comboBox(QWidget* parent, const char* name)
{
    auto* box = new ComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A number as the statement compares it: bare, without separators.
QString bare(double value) { return QString::number(value, 'g', 15); }

// The operating rate typed or chosen, when it is a number.
std::optional<double> rateOf(const ComboBox& box)
{
    // Blank text does not parse, so an empty rate yields no value rather than 0. The key
    // comparisons turn that into 0 themselves with value_or(0).
    bool ok = false;
    const double rate = box.Text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(rate) : std::nullopt;
}

} // namespace

// Builds the controls and connects their handlers; no data is read here. The sessions, the field
// lists and the combo contents come in Form_Load.
KNTI0201::KNTI0201() : Screen(QStringLiteral("KNTI0201"))
{
    setCaption(QStringLiteral("조직.사종별 목표량 관리 등록"));

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    // Each choice is a pair of combos: the hidden one holds the codes, the visible one the names.
    // Both are filled by one select in the same order, so copying the ListIndex from the name to
    // the code selects the matching entry.
    cboTG_Gubun = comboBox(xPanel1, "cboTG_Gubun");
    cboTG_Gubun->hide();
    cboTG_Gubun1 = comboBox(xPanel1, "cboTG_Gubun1");
    cboTF_GUBUN = comboBox(xPanel1, "cboTF_GUBUN");
    cboTF_GUBUN->hide();
    cboTF_GUBUN1 = comboBox(xPanel1, "cboTF_GUBUN1");
    btnInsert = new btnButton(xPanel1);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnInsert->setCaption(QStringLiteral("수정"));
    auto* choice = new QGridLayout(xPanel1);
    choice->setContentsMargins(6, 6, 6, 6);
    choice->setHorizontalSpacing(4);
    controls::sbFormRow(choice, 0, 0, QStringLiteral("원단종류"), cboTG_Gubun1);
    controls::sbFormRow(choice, 0, 1, QStringLiteral("조 직 명"), cboTF_GUBUN1);
    choice->addWidget(btnInsert, 0, 4);
    choice->setColumnStretch(1, 1);
    choice->setColumnStretch(3, 1);
    choice->setColumnStretch(5, 2);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    txtTFS_Code = controls::fnTextBox(xPanel3, QStringLiteral("txtTFS_Code"), 3);
    txtTFS_Code->setIsdicbtn(true);
    txtTFS_Name = controls::fnTextBox(xPanel3, QStringLiteral("txtTFS_Name"), 30);
    for (int i = 0; i < 4; ++i) txtYARN[i] = controls::fnTextBox(xPanel3, QStringLiteral("txtYARN%1").arg(i + 1), 20);
    TXTYARN = controls::fnTextBox(xPanel3, QStringLiteral("TXTYARN"), 50);
    // Locked because its text is made up from the four yarn boxes, or copied from the stored row.
    // It is part of the standard's key.
    TXTYARN->setLocked(true);
    txtCHIM_CNT = controls::fnNumberBox(xPanel3, "txtCHIM_CNT", 5, 0);
    txtRPM = controls::fnNumberBox(xPanel3, "txtRPM", 8, 2);
    txtCNT = controls::fnNumberBox(xPanel3, "txtCNT", 5, 0);
    txtROLL_KG = controls::fnNumberBox(xPanel3, "txtROLL_KG", 8, 2);
    cboCHG_RATE = comboBox(xPanel3, "cboCHG_RATE");
    // Editable, so a rate outside the list can be typed; Data_Save therefore checks the text
    // itself.
    cboCHG_RATE->setEditable(true);
    txtTOT_ORDER_KG = controls::fnNumberBox(xPanel3, "txtTOT_ORDER_KG", 8, 2);
    txtDAY_ORDER_KG = controls::fnNumberBox(xPanel3, "txtDAY_ORDER_KG", 8, 2);
    txtNIGHT_ORDER_KG = controls::fnNumberBox(xPanel3, "txtNIGHT_ORDER_KG", 8, 2);
    txtNOTE = controls::fnTextBox(xPanel3, QStringLiteral("txtNOTE"), 50);

    QWidget* subStructure = controls::fnPairBox(xPanel3, txtTFS_Code, txtTFS_Name, 84);
    auto* form = new QGridLayout(xPanel3);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    controls::sbFormRow(form, 0, 0, QStringLiteral("소 분 류"), subStructure, 3);
    controls::sbFormRow(form, 0, 2, QStringLiteral("사    종"), TXTYARN, 3);
    for (int i = 0; i < 4; ++i) controls::sbFormRow(form, 1, i, QStringLiteral("사    종%1").arg(i + 1), txtYARN[i]);
    controls::sbFormRow(form, 2, 0, QStringLiteral("침    수"), txtCHIM_CNT);
    controls::sbFormRow(form, 2, 1, QStringLiteral("가동RPM"), txtRPM);
    controls::sbFormRow(form, 2, 2, QStringLiteral("COUNT"), txtCNT);
    controls::sbFormRow(form, 2, 3, QStringLiteral("절중량"), txtROLL_KG);
    controls::sbFormRow(form, 3, 0, QStringLiteral("가  동  률"), cboCHG_RATE);
    controls::sbFormRow(form, 3, 1, QStringLiteral("생산목표량"), txtTOT_ORDER_KG);
    controls::sbFormRow(form, 3, 2, QStringLiteral("주간목표량"), txtDAY_ORDER_KG);
    controls::sbFormRow(form, 3, 3, QStringLiteral("야간목표량"), txtNIGHT_ORDER_KG);
    controls::sbFormRow(form, 4, 0, QStringLiteral("비      고"), txtNOTE, 7);
    for (int c : {1, 3, 5, 7}) form->setColumnStretch(c, 1);
    form->setRowStretch(5, 1);

    cboTG_Gubun1->Click = [this] { fnTrapped([&] { cboTG_Gubun1_Click(); }); };
    cboTF_GUBUN1->Click = [this] { fnTrapped([&] { cboTF_GUBUN1_Click(); }); };
    txtTFS_Code->FindRequest = [this] { fnTrapped([&] { sbFindSubStructure(); }); };
    txtTFS_Code->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9) fnTrapped([&] { sbFindSubStructure(); });
    };
    txtTFS_Code->LostFocus = [this] { fnTrapped([&] { txtTFS_Code_LostFocus(); }); };
    // The yarn boxes are bound to no column (the yarn kind they make up is), yet what is typed
    // into them is the standard's input: watched, a reset or another row asks before it drops it.
    for (cText* box : txtYARN) {
        watchInput(box);
        box->Change = [this] { sbYarnGubun_Compose(); };
    }
    // These are the numeric inputs of the target calculation. The needle count belongs to the key
    // but does not enter fnOrderKg, so changing it recalculates nothing.
    for (cFloat* box : {txtRPM, txtCNT, txtROLL_KG}) box->Change = [this] { sbOrderKg_Calc(); };
    // Typing a rate and picking one from the list are separate events, and both have to refresh
    // the targets.
    cboCHG_RATE->Change = [this] { sbOrderKg_Calc(); };
    cboCHG_RATE->Click = [this] { sbOrderKg_Calc(); };
    btnInsert->Click = [this] { fnTrapped([&] { btnInsert_Click(); }); };
    SS->Click = [this](int Col, int Row) { fnTrapped([&] { SS_Click(Col, Row); }); };
    // Only a key that moved to another row loads another standard.
    SS->KeyUp = [this](int&, int) {
        if (SS->ActiveRow() != miLoadedRow) fnTrapped([&] { SS_Click(1, SS->ActiveRow()); });
    };
    SS->setTabStop(false); // every row it lands on loads a standard over the form

    // Find, the moves and Print are switched off; Query, Insert, Save, Delete and Exit remain.
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE});
}

// The order matters: the sessions exist before sbCombo_Init reads through mDb, and the field list
// exists before Data_Insert clears the form with it. When the rate list cannot be read, the screen
// stays without its initial reset.
void KNTI0201::Form_Load()
{
    // mDb serves the combos, the form's query and the writes; mDb1 reads the grid's list.
    mDb = NewSession();
    mDb1 = NewSession();
    sbForm_FieldInit();
    sbSS_ColumnInit();
    if (!sbCombo_Init()) return;
    Data_Insert();
}

// One table of fields feeds two lists. mFields is what the save and delete work with; mDetail
// leaves out the fabric group, so clearing or refilling the form does not touch the chosen group.
// The whole set-up is marked as key, down to RPM, roll weight and rate: one sub-structure can have
// several standards that differ in, say, RPM alone. Only the three targets and the remark are
// plain data.
void KNTI0201::sbForm_FieldInit()
{
    const struct {
        QWidget* control;
        const char* field;
        int flags;
    } fields[] = {
        {cboTG_Gubun, "TG_Code", FLD_KEY},         {cboTG_Gubun1, "a.TG_NAME", FLD_DISPLAY},
        {cboTF_GUBUN, "TF_CODE", FLD_KEY},         {cboTF_GUBUN1, "B.TF_NAME", FLD_DISPLAY},
        {txtTFS_Code, "TFS_CODE", FLD_KEY},        {txtTFS_Name, "C.TFS_NAME", FLD_DISPLAY},
        {TXTYARN, "YARN_GUBUN", FLD_KEY},          {txtCHIM_CNT, "CHIM_CNT", FLD_KEY},
        {txtRPM, "RPM", FLD_KEY},                  {txtCNT, "CNT", FLD_KEY},
        {txtROLL_KG, "ROLL_KG", FLD_KEY},          {cboCHG_RATE, "CHG_RATE", FLD_KEY},
        {txtTOT_ORDER_KG, "TOT_ORDER_KG", 0},      {txtDAY_ORDER_KG, "DAY_ORDER_KG", 0},
        {txtNIGHT_ORDER_KG, "NIGHT_ORDER_KG", 0},  {txtNOTE, "NOTE", 0},
    };
    int full = 0;
    int detail = 0;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto& f = fields[i];
        // Skips the group's code and name by position, so these two must remain the first entries
        // of the table above.
        if (i >= 2) sbForm_AddField(mDetail, f.control, QLatin1String(f.field), f.flags, detail);
        sbForm_AddField(mFields, f.control, QLatin1String(f.field), f.flags, full);
    }
}

// The order of the columns is fixed by their use elsewhere: sbLoadRow and sbShowFormRow address
// them by number (1 formation, 3 sub-structure, 5 yarn, 6 needles, 8 count, 9 roll weight, 11
// rate). The last one must come out as kExactRpmCol, 14. Inserting or moving a column means
// changing those numbers too.
void KNTI0201::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    const QString number = QStringLiteral("F");
    const int display = FLD_DISPLAY;
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "TF_CODE", "조직코드", text, {}, 8, 2, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "B.TF_name", "조 직 명", text, {}, 10, 20, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "TFS_CODE", "소분류코드", text, {}, 8, 3, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "C.TFS_name", "소분류 명", text, {}, 10, 20, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "YARN_GUBUN", "사  종", text, {}, 16, 50, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "CHIM_CNT", "침수", number, {}, 8, 5, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "RPM", "RPM", number, {}, 8, 10, 1, display, n);
    sbSS_AddColumn(mColumns, *SS, "CNT", "COUNT", number, {}, 6, 5, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "ROLL_KG", "절중량", number, {}, 8, 10, 2, display, n);
    // Not a stored column: the statement computes output at full rate. RPM 20, count 2660 and roll
    // weight 25 give 1330 * 20 / 2660 * 25 = 250. The case returns 0 for a zero count, which would
    // otherwise be a division by zero.
    sbSS_AddColumn(mColumns, *SS, "TOT_ORDER", "100%생산량", number, {}, 10, 8, 1, display, n,
                   QStringLiteral("case when mk_textile_info.cnt = 0 then 0 else ((1330 * MK_TEXTILE_INFO.RPM)"
                                  "/MK_TEXTILE_INFO.cnt) * MK_TEXTILE_INFO.roll_kg end "));
    sbSS_AddColumn(mColumns, *SS, "CHG_RATE", "가동율", number, {}, 6, 5, 0, display, n);
    sbSS_AddColumn(mColumns, *SS, "TOT_ORDER_KG", "생산량", number, {}, 6, 5, 2, display, n);
    sbSS_AddColumn(mColumns, *SS, "NOTE", "비고", text, {}, 27, 50, 0, display, n);
    // The RPM a second time, as text, so the grid's number format does not round it. A stored
    // 18.25 loses its last decimal in column 7; a form loaded from there would search for a
    // different RPM, find nothing and turn to insert mode.
    sbSS_AddColumn(mColumns, *SS, "RPM", "RPM", text, {}, 8, 20, 0, display, n);
    SS->setMaxCols(n);
    SS->setMaxRows(1);
    sbSSBlockAlign(*SS, 2, 7, 0, 0);
    // Hidden, not left out: the codes are read back from these cells when a row is loaded or
    // looked for.
    sbSSColHidden(*SS, 1);
    sbSSColHidden(*SS, 3);
    sbSSColHidden(*SS, kExactRpmCol);
    SS->setOperationMode(ss::OpModeRow); // the list is read only: every write goes through the form
}

// Returns false only when the rates cannot be read, after showing the error; Form_Load then stops.
bool KNTI0201::sbCombo_Init()
{
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("select rtrim(tg_code), rtrim(tg_name) from mk_textile_group order by tg_code"));
    if (!mDb->OpenResult(QStringLiteral("select distinct chg_rate from mk_textile_info order by chg_rate "), 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    cboCHG_RATE->Clear();
    // The list offers the rates already in use. While the table holds none, fixed steps from 75 to
    // 100 stand in.
    if (mDb->EOF()) {
        for (const char* rate : {"75", "80", "85", "90", "95", "100"}) cboCHG_RATE->AddItem(QLatin1String(rate));
    } else {
        for (; !mDb->EOF(); mDb->MoveNext()) cboCHG_RATE->AddItem(mDb->GData(0).trimmed());
    }
    mDb->MClose();
    cboCHG_RATE->setText(QString());
    return true;
}

// Fills the formations of the current group, but only while the formation code is empty. A caller
// that changes the group must clear the form first, as cboTG_Gubun1_Click does, or the former
// group's list stays.
void KNTI0201::sbCombo_FillFormation()
{
    if (!cboTF_GUBUN->Text().isEmpty()) return;
    sbCombo_FillPair(*cboTF_GUBUN, *cboTF_GUBUN1,
                     QStringLiteral(" select rtrim(tf_code), rtrim(tf_name)  from mk_formation  where tg_code = ")
                         + fnSqlStr(cboTG_Gubun->Text()) + QStringLiteral("  order by tf_code "));
}

// The yarn boxes are not in mDetail, so they are emptied separately. The fabric group is left as
// chosen.
void KNTI0201::sbClearDetail()
{
    sbForm_Clear(mDetail);
    for (cText* box : txtYARN) box->setText(QString());
}

void KNTI0201::cboTG_Gubun1_Click()
{
    // Putting the old group back below can raise this click again; the flag keeps that from asking
    // the question a second time.
    if (mbGroupRestoring) return;
    // Another fabric group empties the form: a standard typed there is saved (under the group it
    // was typed for, still in the code list) or let go first; staying puts that group back.
    if (fnHasUnsavedInput() && !fnConfirmUnsaved()) {
        // The flag returns to its former value on leaving the block, also when an exception passes
        // through.
        const QScopedValueRollback<bool> restoring(mbGroupRestoring, true);
        cboTG_Gubun1->setListIndex(cboTG_Gubun->ListIndex());
        return;
    }
    // The code has to follow the name before sbCombo_FillFormation runs, because its select reads
    // the group from cboTG_Gubun.
    cboTG_Gubun->setListIndex(cboTG_Gubun1->ListIndex());
    cboTF_GUBUN1->setEnabled(true);
    sbClearDetail();
    sbCombo_FillFormation();
    // Going through 0 drops the rows with their contents; the 1 then leaves a single blank row,
    // which sbLoadRow recognises by its empty first cell.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    miLoadedRow = 0;
    msMode = gsModeInsert;
}

void KNTI0201::cboTF_GUBUN1_Click()
{
    // The hidden code must be current before a sub-structure is looked up, since
    // fnSubStructureCondition reads it from here.
    cboTF_GUBUN->setListIndex(cboTF_GUBUN1->ListIndex());
    txtTFS_Code->setEnabled(true);
}

// The condition that limits sub-structures to the chosen group and formation, shared by the
// finder, the lookup on leaving the box and the check at save, so the three agree on which codes
// are valid. The parameter is the white space placed before "and".
QString KNTI0201::fnSubStructureCondition(const QString& between) const
{
    return QStringLiteral(" tg_code = ") + fnSqlStr(cboTG_Gubun->Text()) + between + QStringLiteral("and tf_code = ")
        + fnSqlStr(cboTF_GUBUN->Text()) + QLatin1Char(' ');
}

void KNTI0201::sbFindSubStructure()
{
    fnCodeFind(QStringLiteral("소분류 찾기 "), QStringLiteral("mk_textile_formation"), QStringLiteral("tfs_code"),
               QStringLiteral("tfs_name"), fnSubStructureCondition(QStringLiteral("  ")), QStringLiteral("A"),
               txtTFS_Code, QStringLiteral("소분류코드"), 10, QStringLiteral("소분류명"), 27, txtTFS_Name, false,
               QStringLiteral("N"), QStringLiteral("C"), 0);
}

// Looks up the name for the typed code. Data_Save repeats the lookup, as a save can start while
// the cursor is still in the box.
void KNTI0201::txtTFS_Code_LostFocus()
{
    fnCodeToName(*txtTFS_Code, *txtTFS_Name, QStringLiteral("mk_textile_formation"), QStringLiteral("tfs_code"),
                 QStringLiteral("tfs_name"), 1, fnSubStructureCondition(QStringLiteral(" ")));
}

// Runs on each change of a yarn box and overwrites TXTYARN, so code that needs the stored text
// there must set it after the four boxes.
void KNTI0201::sbYarnGubun_Compose()
{
    QStringList parts;
    for (cText* box : txtYARN) parts << box->Text();
    TXTYARN->setText(fnYarnCompose(parts));
}

void KNTI0201::sbOrderKg_Calc()
{
    const auto targets = fnOrderKg(txtRPM->Value(), txtCNT->Value(), txtROLL_KG->Value(), rateOf(*cboCHG_RATE));
    // Without a result the three target boxes keep their former figures; the checks in Data_Save
    // stop these from being stored with an incomplete set-up.
    if (!targets) return;
    txtTOT_ORDER_KG->setValue(targets->daily);
    txtDAY_ORDER_KG->setValue(targets->day);
    txtNIGHT_ORDER_KG->setValue(targets->night);
}

void KNTI0201::Data_Query()
{
    fnTrapped([this] { fnDataSSQuery(); });
}

// Lists the standards of the group. Formation and sub-structure narrow the list when the form
// holds them, so the form's contents act as the filter, while yarn, RPM and the other set-up
// values do not.
void KNTI0201::fnDataSSQuery()
{
    QString sql = fnSelectList_Columns(kTable, mColumns) + QStringLiteral("  from MK_TEXTILE_INFO") + kJoins
        + QStringLiteral("\n where MK_TEXTILE_INFO.TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text()) + QLatin1Char(' ');
    if (!cboTF_GUBUN->Text().trimmed().isEmpty())
        sql += QStringLiteral("\n AND MK_TEXTILE_INFO.TF_CODE = ") + fnSqlStr(cboTF_GUBUN->Text().trimmed());
    if (!txtTFS_Code->Text().trimmed().isEmpty())
        sql += QStringLiteral("\n AND MK_TEXTILE_INFO.TFS_CODE = ") + fnSqlStr(txtTFS_Code->Text().trimmed());
    sql += QStringLiteral("\n order by MK_TEXTILE_INFO.TF_CODE, MK_TEXTILE_INFO.TFS_CODE");
    // The rows are about to be replaced, so the remembered row number no longer points at the
    // form's standard. A click or sbShowFormRow sets it again.
    miLoadedRow = 0;
    const data::GridRows rows = data::fnGridRows(*mDb1, *SS, mColumns, sql);
    // A failed query leaves msMode as it was; an empty list means there is nothing to update, so
    // the next save inserts.
    if (rows == data::GridRows::Failed)
        sbErrorBox(mDb1->ErrorText());
    else if (rows == data::GridRows::None)
        msMode = gsModeInsert;
}

// Reads one standard into the form. "V" restricts the statement to the complete key, taken from
// the form's own boxes, so these must be filled before the call. A standard that is not found is
// not an error: the result is still true and the mode turns to insert. False means that the
// statement failed, with the box already shown and msMode unchanged.
bool KNTI0201::fnDataQuery(const QString& stype)
{
    QString sql = fnSelectList_Fields(kTable, mDetail) + QStringLiteral("  from MK_TEXTILE_INFO")
        + QStringLiteral("\n left outer join MK_TEXTILE_GROUP a on a.TG_CODE = MK_TEXTILE_INFO.TG_Code ") + kJoins;
    if (stype == QLatin1String("V")) {
        // A blank rate is searched as 0, the same way sbShowFormRow compares it.
        const std::optional<double> rate = rateOf(*cboCHG_RATE);
        sql += QStringLiteral("\n where MK_TEXTILE_INFO.TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text())
            + QStringLiteral("\n AND MK_TEXTILE_INFO.TF_CODE = ") + fnSqlStr(cboTF_GUBUN->Text())
            + QStringLiteral("\n AND MK_TEXTILE_INFO.TFS_CODE = ") + fnSqlStr(txtTFS_Code->Text())
            + QStringLiteral("\n AND YARN_GUBUN = ") + fnSqlStr(TXTYARN->Text())
            + QStringLiteral("\n AND CHIM_CNT = ") + bare(txtCHIM_CNT->Value())
            + QStringLiteral("\n AND RPM = ") + bare(txtRPM->Value()) + QStringLiteral("\n AND CNT = ")
            + bare(txtCNT->Value()) + QStringLiteral("\n AND ROLL_KG = ") + bare(txtROLL_KG->Value())
            + QStringLiteral("\n AND CHG_RATE = ") + bare(rate.value_or(0));
    }
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    const bool found = !mDb->EOF();
    sbForm_FillFromResult(*mDb, mDetail);
    mDb->MClose();
    // A standard gone since the list was read is a new one, whatever was loaded before it: its save
    // inserts it rather than update a row that is not there.
    msMode = found ? gsModeQuery : gsModeInsert;
    if (!found) data::sbStatusLine(gsMsg(18));
    return true;
}

// Copies the row's key from the grid into the form, then lets fnDataQuery read the current record
// by it, so targets and remark come from the database and not from a list that may be old. A blank
// row leaves the form empty.
void KNTI0201::sbLoadRow(int row)
{
    sbClearDetail();
    if (SS->GetText(1, row).trimmed().isEmpty()) return;
    cboTF_GUBUN->setText(SS->GetText(1, row));
    cboTF_GUBUN1->setText(SS->GetText(2, row));
    txtTFS_Code->setText(SS->GetText(3, row));
    txtTFS_Name->setText(SS->GetText(4, row));
    const QString yarn = SS->GetText(5, row);
    const QStringList pieces = fnYarnSplit(yarn);
    // Four pieces are read whatever the yarn text holds, so fnYarnSplit must return at least four.
    // Filling these boxes can recompose TXTYARN, which is why the stored text is put in after this
    // loop.
    for (int i = 0; i < 4; ++i) txtYARN[i]->setText(pieces[i]);
    TXTYARN->setText(yarn); // the key as stored, whatever its separators
    txtCHIM_CNT->setText(SS->GetText(6, row));
    txtRPM->setText(SS->GetText(kExactRpmCol, row));
    txtCNT->setText(SS->GetText(8, row));
    txtROLL_KG->setText(SS->GetText(9, row));
    cboCHG_RATE->setText(SS->GetText(11, row));
    const double rollKg = fnSSGetValue(*SS, 9, row);
    fnDataQuery(QStringLiteral("V"));
    // The targets follow the set-up just loaded, also when the roll weight did not change.
    txtROLL_KG->setValue(rollKg);
    sbOrderKg_Calc();
}

// Row 0 is the header and sorts; other rows load their standard once unsaved input is settled. The
// KeyUp handler comes through here too, so keyboard and mouse follow the same rules.
void KNTI0201::SS_Click(int Col, int Row)
{
    if (Row == 0) {
        // Flips between 0 and 1 at each header click, whichever column is hit: 1 sorts with order
        // 2, 0 with order 1.
        miSort = (miSort + 1) % 2;
        SS->SortByColumn(Col, miSort == 0 ? 1 : 2);
        miLoadedRow = 0; // the rows moved: the form's standard stands on some other row now
        return;
    }
    if (Row < 1) return;
    if (!fnConfirmUnsaved()) {
        // The cursor goes back to the row the form holds; left elsewhere, the next key released
        // would ask again. After a query or sort no row is known (0), so the cursor stays. Column
        // 1 is hidden, hence at least column 2.
        if (miLoadedRow >= 1 && miLoadedRow <= SS->MaxRows()) SS->SetActiveCell(std::max(SS->ActiveCol(), 2), miLoadedRow);
        return;
    }
    SS->SetActiveCell(Col, Row);
    miLoadedRow = Row;
    sbLoadRow(Row);
}

bool KNTI0201::fnHasUnsavedInput() const
{
    // Only the form's panel counts, including boxes nested in it. Choosing another group or
    // formation in the top panel is not unsaved input by itself.
    const QList<QWidget*> controls = xPanel3->findChildren<QWidget*>();
    return std::any_of(controls.cbegin(), controls.cend(), [](const QWidget* w) { return controls::isUserEdited(w); });
}

void KNTI0201::Data_SSInsert() { msMode = gsModeInsert; }

void KNTI0201::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    // Formation and sub-structure are taken aside before the clear and put back after it, so
    // several standards of the same sub-structure can be entered in a row.
    const QString tfCode = cboTF_GUBUN->Text().trimmed();
    const QString tfName = cboTF_GUBUN1->Text().trimmed();
    const QString tfsCode = txtTFS_Code->Text().trimmed();
    const QString tfsName = txtTFS_Name->Text().trimmed();
    sbClearDetail();
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    miLoadedRow = 0;
    Data_SSInsert();
    cboTF_GUBUN->setText(tfCode);
    cboTF_GUBUN1->setText(tfName);
    txtTFS_Code->setText(tfsCode);
    txtTFS_Name->setText(tfsName);
}

// Turns the loaded standard into a template: its values stay in the form, but the next save
// inserts them instead of updating the row they came from. Data_del refuses from here on, as the
// mode is no longer query.
void KNTI0201::btnInsert_Click()
{
    msMode = gsModeInsert;
    for (QWidget* w : std::initializer_list<QWidget*>{txtTFS_Code, txtCHIM_CNT, txtRPM, txtCNT, txtROLL_KG, cboCHG_RATE})
        w->setEnabled(true);
}

// Runs all checks before the transaction opens, so a refused input writes nothing. After a
// successful write the list is read first, then the form, then the matching row is marked.
void KNTI0201::Data_Save()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    const QString rate = cboCHG_RATE->Text().trimmed();
    bool whole = false;
    // Whole numbers only: "85" passes, "85.5" and "abc" leave the flag false. A blank rate is let
    // through by the test below.
    const int rateValue = rate.toInt(&whole);
    // A machine runs at most all of its minutes: a rate above 100 would promise more than it knits.
    if (!rate.isEmpty() && (!whole || rateValue < 0 || rateValue > 100)) {
        dialogs.msgBox(fnWorkText({"가동률은 0에서 100 사이의 정수로 입력하십시오: ", "Hãy nhập tỷ lệ vận hành là số nguyên từ 0 đến 100: "}) + rate,
                       platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        return;
    }
    // Without RPM, count or roll weight no target can be computed: the target boxes would still
    // show those of the set-up before.
    if (txtRPM->Value() == 0 || txtCNT->Value() == 0 || txtROLL_KG->Value() == 0) {
        dialogs.msgBox(fnWorkText({"가동RPM, COUNT, 절중량은 0보다 커야 합니다.", "RPM vận hành, COUNT và trọng lượng cuộn phải lớn hơn 0."}), platform::MB_EXCLAMATION,
                       QStringLiteral("자료에러"));
        return;
    }
    // The test above only catches zeros. An RPM of -5 gets past it and is refused here, together
    // with negative targets.
    for (cFloat* box : {txtTOT_ORDER_KG, txtDAY_ORDER_KG, txtNIGHT_ORDER_KG, txtRPM, txtCNT, txtROLL_KG}) {
        if (box->Value() >= 0) continue;
        dialogs.msgBox(fnWorkText({"목표량과 설정값은 0 이상이어야 합니다.", "Sản lượng mục tiêu và các giá trị cài đặt phải từ 0 trở lên."}), platform::MB_EXCLAMATION,
                       QStringLiteral("자료에러"));
        return;
    }
    if (data::fnRefuseCode(txtTFS_Code->Text())) return;
    // The sub-structure typed last decides, also when it was saved before leaving its box.
    if (!txtTFS_Code->Text().trimmed().isEmpty()) {
        const int found = fnCodeAtSave(*txtTFS_Code, *txtTFS_Name, QStringLiteral("mk_textile_formation"),
                                       QStringLiteral("tfs_code"), QStringLiteral("tfs_name"),
                                       fnSubStructureCondition(QStringLiteral(" ")));
        // A negative result ends the save with no further box from here; 0 means the code does not
        // exist under this group and formation.
        if (found < 0) return;
        if (found == 0) {
            dialogs.msgBox(fnWorkText({"등록되지 않은 소분류 코드입니다: ", "Mã tiểu phân loại chưa được đăng ký: "}) + txtTFS_Code->Text().trimmed(),
                           platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return;
        }
    }
    // On failure the form and msMode stay as they were, so the save can be tried again.
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(msMode, kTable, mFields, *mDb, 1, 0); }))
        return;
    sbMarkSaved();
    Data_Query();
    // The form now holds the standard just stored ("조회"): saving it again updates it instead of
    // inserting its keys a second time.
    fnDataQuery(QStringLiteral("V"));
    // Needs both steps before it: the new rows in the grid and the stored values in the form. The
    // list query has also reset miLoadedRow to 0.
    sbShowFormRow();
}

// Finds the grid row with the form's full key and moves the cursor there without loading it again.
// The group is not compared because the list holds a single group. If no row matches, miLoadedRow
// stays 0.
void KNTI0201::sbShowFormRow()
{
    const std::optional<double> rate = rateOf(*cboCHG_RATE);
    // Values that went through text or arithmetic may differ in the last bits: 0.1 + 0.2 and 0.3
    // count as equal here, while two-decimal values such as 18.25 and 18.26 stay apart.
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(1, r).trimmed() != cboTF_GUBUN->Text().trimmed()
            || SS->GetText(3, r).trimmed() != txtTFS_Code->Text().trimmed() || SS->GetText(5, r) != TXTYARN->Text())
            continue;
        // The list's RPM column is rounded to one decimal; its hidden last column holds the stored RPM.
        if (!same(fnSSGetValue(*SS, 6, r), txtCHIM_CNT->Value()) || !same(SS->GetText(kExactRpmCol, r).toDouble(), txtRPM->Value())
            || !same(fnSSGetValue(*SS, 8, r), txtCNT->Value()) || !same(fnSSGetValue(*SS, 9, r), txtROLL_KG->Value())
            || !same(fnSSGetValue(*SS, 11, r), rate.value_or(0)))
            continue;
        SS->SetActiveCell(std::max(SS->ActiveCol(), 2), r);
        miLoadedRow = r;
        return;
    }
}

// Deletes only a standard that was found in the database, which is what query mode stands for. A
// second press after a delete is therefore refused, and a save would store the displayed values as
// a new standard.
void KNTI0201::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    // The delete mode is passed directly and msMode is left alone, so after a failure the standard
    // still counts as loaded.
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, kTable, mFields, *mDb, 1, 0); }))
        return;
    msMode = gsModeInsert; // the form still shows the deleted standard, but holds it no more
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    Data_Query();
}

// The choice panel and the form keep their heights and the list takes what is left between them.
// With an inner height of 9000 twips, listTop is 810, formTop 9000 - 45 - 2850 = 6105 and listH
// 6105 - 90 - 810 = 5205.
void KNTI0201::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        const int w = controls::fnInnerWidth(this) - 90;
        const int h = controls::fnInnerHeight(this);
        const int listTop = 45 + kChoiceHeight + 45;
        const int formTop = h - 45 - kFormHeight;
        const int listH = formTop - 90 - listTop;
        controls::setTwips(xPanel1, 45, 45, w, kChoiceHeight);
        controls::setTwips(xPanel2, 45, listTop, w, listH);
        controls::setTwips(SS, 90, 180, w - 180, listH - 360);
        controls::setTwips(xPanel3, 45, formTop, w, kFormHeight);
        // Comes last because the columns are fitted to the width the grid has just been given.
        sbSSFitColWidth(*SS);
    });
}
