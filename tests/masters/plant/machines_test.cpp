// Production departments and knitting machines: the department grid and its own save, the
// machine list and form, the code check with its numbering, and the form's insert, update and
// delete, including a machine typed without pressing Insert.
#include "masters/masters_fixture.h"

#include "app/rights.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "db/db_session.h"
#include "masters/plant/KNTI0002.h"
#include "masters/plant/machine_code.h"
#include "number_refusal.h"

namespace {

using namespace masterstest;

// Opens the machine screen over a small set of stored rows for each test. The tests call the
// screen's own handlers (LostFocus, Click, Enter) and queue the answer to a question before the
// step that raises it, because the question comes up inside that step. boxes() hands back the
// message boxes shown since its last call, questions included, so an exact list also proves that
// nothing else was asked.
class MachinesTest : public MastersTest {
public:
    // The rows go in before the screen opens, since the department grid is already filled when
    // open() returns.
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, FT_NAME2, INSIDE_BIT) VALUES "
                         "('10', '편직1과', 'Det 1', 'Y'), ('20', '편직2과', 'Det 2', 'Y'), ('90', '외주', 'Gia cong', 'N')"));
        // USE_OX '0' marks a person in service and '1' one who has left: P0900 is refused by the
        // save and absent from the finder.
        ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('P0101', '박기사', '0'), "
                         "('P0102', '최반장', '0'), ('P0900', '퇴사자', '1')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX01', '싱글저지'), ('HTX02', '인터록')"));
        // Code order and machine number order disagree on purpose: 0005 is machine 12 and 0123 is
        // machine 3. 0042 has neither person nor fabric group, which covers NULL in both.
        ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, MACH_FEEDER, FT_CODE, EMP_CODE, USE_YN, CHIM_SU, "
                         "INCH, TG_CODE, NOTE) VALUES "
                         "('0005', '12', 96, '10', 'P0101', 'Y', 2640, 30, 'HTX01', '정상'), "
                         "('0123', '3', 72, '10', 'P0102', 'Y', 1980, 26, 'HTX02', NULL), "
                         "('0042', '7', 84, '20', NULL, 'N', 2100, 28, NULL, '수리중')"));
        s = open<KNTI0002>("KNTI0002");
        // A fatal failure here keeps the test body from running, so no test uses a null screen.
        ASSERT_NE(s, nullptr);
    }
    // Looks the row up at each call, because added or reread rows can move a department. The whole
    // cell must match, so a part of a code finds nothing.
    int departmentRow(const QString& code) { return s->SS->SearchCol(1, 0, -1, code, ss::SearchWhole); }
    void clickDepartment(const QString& code) { s->SS_Click(2, departmentRow(code)); }
    // The form's boxes that a new machine needs.
    void typeMachine(const QString& code, const QString& name, const QString& department)
    {
        s->txtMach_Code->setText(code);
        // Setting the text does not leave the box, so the handler that checks the code is called
        // by hand. A stored code is replaced here, with a notice, before the other boxes are
        // filled.
        s->txtMach_Code_LostFocus();
        s->txtMach_Name->setText(name);
        s->txtFt_Code->setText(department);
        // Leaving the department box looks up its name; the code alone would leave the name box as
        // it was.
        s->txtFt_Code_LostFocus();
    }
    QString machine(const QString& code)
    {
        // In SQL a NULL operand makes the whole concatenation NULL, so each column that a test
        // leaves empty is wrapped in ISNULL. A machine with no person and no note reads as
        // "16|10||N|".
        return one("SELECT MACH_NAME + '|' + FT_CODE + '|' + ISNULL(EMP_CODE, '') + '|' + ISNULL(USE_YN, '') + '|' + "
                   "ISNULL(NOTE, '') FROM MK_MACHINE WHERE MACH_CODE = '" + code + "'");
    }

    // Set by SetUp; the test of the rights unloads this screen and puts a second one here.
    KNTI0002* s = nullptr;
};

// Follows the reading path from departments to machine list to form, ending with a department that
// has no machines.
TEST_F(MachinesTest, DepartmentsThenTheMachinesOfTheOneClickedThenOneMachine)
{
    EXPECT_EQ(s->ModeText(), "조회") << "departments exist";
    EXPECT_EQ(s->SS->MaxRows(), 3);
    // Column 5 is the tick box drawn from INSIDE_BIT: 'Y' shows as "1" and 'N' as "0".
    EXPECT_EQ(s->SS->GetText(5, departmentRow("10")), "1") << "the in-house box";
    EXPECT_EQ(s->SS->GetText(5, departmentRow("90")), "0");
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT}));
    EXPECT_TRUE(s->btnSAVE->isEnabled());

    clickDepartment("10");
    // The first field of each row is column 0, the row's mark, empty for an unchanged row. Sorted
    // as text, "12" would come before "3", so this order shows that the numbers are compared as
    // numbers.
    EXPECT_EQ(gridRows(*s->SS1, 7), (QStringList{"|0123|3|10|편직1과|P0102|최반장|", "|0005|12|10|편직1과|P0101|박기사|정상"}))
        << "in the machines' number order (3 before 12)";

    // Row 1 is 0123 under that order. Its names for department, person and fabric group are filled
    // from the codes.
    s->SS1_Click(2, 1);
    EXPECT_EQ(s->txtMach_Code->Text(), "0123");
    EXPECT_EQ(s->txtFt_Name->Text(), "편직1과");
    EXPECT_EQ(s->txtEmp_Name->Text(), "최반장");
    EXPECT_EQ(s->TXTTG_NAME->Text(), "인터록");
    EXPECT_EQ(s->txtChim_Su->Value(), 1980);
    EXPECT_EQ(s->ChkUse_Yn->Value(), 1);
    EXPECT_FALSE(s->txtMach_Code->isEnabled()) << "a machine read from the list keeps its code";

    const int before = s->SS1->ActiveRow();
    s->SS1_Click(1, 0);
    EXPECT_EQ(s->SS1->ActiveRow(), before) << "the header row does nothing";

    // Department 90 has no machines: the list keeps one blank row and the screen turns to adding.
    clickDepartment("90");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(gridRows(*s->SS1, 7), (QStringList{"|||||||"}));
}

// Fills the form through its lookups in both directions, code to name and name to code, and checks
// every stored part.
TEST_F(MachinesTest, InsertThenSaveAddsAMachineNotInUse)
{
    press(BTN_INSERT);
    EXPECT_TRUE(s->txtMach_Code->isEnabled());
    EXPECT_EQ(s->ChkUse_Yn->Value(), 0);
    typeMachine("0200", "15", "20");
    EXPECT_EQ(s->txtFt_Name->Text(), "편직2과");
    s->txtEmp_Code->setText("P0101");
    s->txtEmp_Code_LostFocus();
    EXPECT_EQ(s->txtEmp_Name->Text(), "박기사");
    // The fabric group is typed by name, and its Enter handler finds the code that is stored.
    s->TXTTG_NAME->setText("싱글저지");
    s->TXTTG_NAME_Enter();
    EXPECT_EQ(s->txtTG_Code->Text(), "HTX01");
    s->txtBuy_Date->setText("2030/11/02");
    // The apostrophe must reach the table unchanged; unescaped in the statement's text it would
    // end the string early.
    s->txtNote->setText("O'Neil 수입");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(machine("0200"), "15|20|P0101|N|O'Neil 수입");
    // The three columns are joined without a separator: HTX01, then 2030/11/02, then the user
    // TESTER as the one who inserted.
    EXPECT_EQ(one("SELECT TG_CODE + BUY_DATE + INS_SCODE FROM MK_MACHINE WHERE MACH_CODE = '0200'"), "HTX012030/11/02TESTER");
    EXPECT_EQ(status(), "자료가 입력되었습니다.");
}

// The screen opens in 조회 because departments exist, and typing alone does not change that. An
// update would find no row 0300 and lose the input, so the save has to choose the insert.
TEST_F(MachinesTest, AMachineTypedWithoutInsertIsInsertedNotLostInAnEmptyUpdate)
{
    ASSERT_EQ(s->ModeText(), "조회");
    typeMachine("0300", "16", "10");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(machine("0300"), "16|10||N|");
}

// After the insert the form holds the stored machine: a second save (a name corrected) updates
// it instead of adding a copy under the next free code.
TEST_F(MachinesTest, ASavedMachineSavedAgainIsUpdatedNotCopied)
{
    press(BTN_INSERT);
    typeMachine("0200", "15", "20");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    // The mode and the locked code box together make the next save an update of the same key.
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_FALSE(s->txtMach_Code->isEnabled());
    s->txtNote->setText("고쳐 씀");
    // The wording of the question tells the two ways apart: 수정 for an update, 입력 for an insert.
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    // Counted by machine number, since a second row would carry another code and a search by code
    // would miss it.
    EXPECT_EQ(count("MK_MACHINE", "MACH_NAME = '15'"), 1);
    EXPECT_EQ(machine("0200"), "15|20||N|고쳐 씀");
}

// Saving a machine does not read the departments again over changes not yet saved in their grid.
TEST_F(MachinesTest, SavingAMachineKeepsUnsavedDepartmentEdits)
{
    const int row = s->SS->SearchCol(1, 0, -1, "20", ss::SearchWhole);
    // The U in column 0 marks the row as changed and not yet saved. The machine is then saved into
    // this same department.
    setRow(*s->SS, row, "U", {QString(), "편직2과 (신관)"});
    press(BTN_INSERT);
    typeMachine("0200", "15", "20");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(machine("0200"), "15|20||N|");
    // A reread of the grid would clear the mark and bring back the stored name 편직2과.
    EXPECT_EQ(s->SS->GetText(0, row), "U");
    EXPECT_EQ(s->SS->GetText(2, row), "편직2과 (신관)");
}

// The department box's code decides at save time, not the name a lookup left beside it: a code
// retyped and saved before leaving the box (F5) is looked up then. The list follows the save.
TEST_F(MachinesTest, TheDepartmentTypedLastIsLookedUpWhenSaved)
{
    // The list starts on department 10, so its move to 90 at the end can only come from the save.
    clickDepartment("10");
    press(BTN_INSERT);
    typeMachine("0300", "31", "20");
    ASSERT_EQ(s->txtFt_Name->Text(), "편직2과");
    s->txtFt_Code->setText("77"); // no such department; the box is not left
    press(BTN_SAVE);
    // The list holds the refusal and no question, so the department is looked up before the user
    // is asked. The name of department 20 has gone as well, since 77 has none.
    EXPECT_EQ(boxes(), (QStringList{"생산과 코드입력|생산과 코드를 선택하신 후 입력하시기 바랍니다."}));
    EXPECT_EQ(s->txtFt_Name->Text(), "");
    EXPECT_EQ(count("MK_MACHINE", "MACH_CODE = '0300'"), 0);

    s->txtFt_Code->setText("90");
    s->txtEmp_Code->setText("P0900"); // out of service
    press(BTN_SAVE);
    // With the department valid, the person is the next thing looked up. A person out of service
    // counts as not found.
    EXPECT_EQ(boxes(), (QStringList{"자료에러|담당자 코드를 찾을 수 없습니다: P0900"}));
    EXPECT_EQ(count("MK_MACHINE", "MACH_CODE = '0300'"), 0);

    s->txtEmp_Code->setText("P0102");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(machine("0300"), "31|90|P0102|N|");
    EXPECT_EQ(s->txtFt_Name->Text(), "외주");
    EXPECT_EQ(s->txtEmp_Name->Text(), "최반장");
    // Department 90 had no machines before, so the new one stands alone in its list.
    EXPECT_EQ(gridRows(*s->SS1, 3), (QStringList{"|0300|31|90"})) << "the list shows the machine's department";
    // The department grid moves with the list, so the highlighted department is the one whose
    // machines are shown.
    EXPECT_EQ(s->SS->GetText(1, s->SS->ActiveRow()), "90");
}

// One machine goes through update and delete, and the form must be empty afterwards.
TEST_F(MachinesTest, AMachineChosenInTheListIsUpdatedAndDeleted)
{
    clickDepartment("10");
    // Row 2 of department 10 is 0005, because machine 3 sorts before machine 12.
    s->SS1_Click(1, 2);
    s->txtNote->setText("오버홀 완료");
    s->ChkUse_Yn->setValue(0);
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(machine("0005"), "12|10|P0101|N|오버홀 완료");
    // An update writes the user to UP_SCODE; the insert uses INS_SCODE.
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_MACHINE WHERE MACH_CODE = '0005'"), "TESTER");

    s->SS1_Click(1, 2);
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(count("MK_MACHINE", "MACH_CODE = '0005'"), 0);
    // Only the last box is compared, as the question asked before the delete is in the list too.
    EXPECT_EQ(boxes().last(), "자료삭제|자료가 삭제되었습니다.");
    EXPECT_EQ(s->txtMach_Code->Text(), "");
    EXPECT_TRUE(s->txtMach_Code->isEnabled());
    EXPECT_EQ(gridRows(*s->SS1, 1), (QStringList{"|0123"})) << "the list no longer shows the deleted machine";

    // The form holds no machine any more, so the delete is refused without a question and without
    // touching the table.
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|삭제할 자료가 없습니다."}));
}

// The replacement is one above the highest stored number, not the next after the typed code: with
// 0005, 0042 and 0123 stored, typing 0005 gives 0124 and not 0006.
TEST_F(MachinesTest, AStoredCodeIsReplacedByTheNextFreeOne)
{
    typeMachine("0005", "9", "10");
    EXPECT_EQ(boxes(), (QStringList{"코드 중복 메시지|입력하신 코드 -> 0005는 이미 존재하고 있습니다. \r\n0124을 새로운 코드로 지정합니다. "}));
    EXPECT_EQ(s->txtMach_Code->Text(), "0124");

    s->txtMach_Code->setText("");
    s->txtMach_Code_LostFocus();
    EXPECT_TRUE(boxes().isEmpty()) << "an empty box is not checked";

    // With 9999 stored, one above the highest no longer fits four digits, and the search starts
    // again from the bottom. 0001 is taken, so the answer is 0002.
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('9999', '99', '20'), ('0001', '1', '20')"));
    s->txtMach_Code->setText("0123");
    s->txtMach_Code_LostFocus();
    EXPECT_EQ(s->txtMach_Code->Text(), "0002") << "past 9999 the lowest free number, never 0000";
    // Takes the notice of the last check off the list.
    boxes();
}

// The check on leaving the box can be outdated by the time of the save, so a code that was free
// then is tested again when the row is written.
TEST_F(MachinesTest, TheCodeIsCheckedAgainInsideTheSavesTransaction)
{
    typeMachine("0400", "21", "20");
    EXPECT_EQ(s->txtMach_Code->Text(), "0400");
    // Another workstation saves the same code meanwhile.
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('0400', '20', '20')"));
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    // The notice comes once the first attempt's transaction has ended (no box holds the lock), and
    // before the question, which asks to save under the new code; the save after it takes the
    // code again inside its own transaction.
    EXPECT_EQ(boxes(), (QStringList{"코드 중복 메시지|입력하신 코드 -> 0400는 이미 존재하고 있습니다. \r\n0401을 새로운 코드로 지정합니다. ",
                                    "자료입력|자료를 입력하시겠습니까?"}));
    // 0400 is now the highest code, so the machine is stored as 0401 with everything else as
    // typed.
    EXPECT_EQ(machine("0401"), "21|20||N|");
    // The other workstation's row is untouched. Its last three fields are empty because that
    // insert gave no person, use flag or note.
    EXPECT_EQ(machine("0400"), "20|20|||");
}

// Each refusal leaves the table at the three rows that SetUp stored.
TEST_F(MachinesTest, TheFormRefusesWhatItCannotSave)
{
    // Only the code is filled, and the missing department is what is reported.
    s->txtMach_Code->setText("0500");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"생산과 코드입력|생산과 코드를 선택하신 후 입력하시기 바랍니다."}));

    typeMachine("05'1", "1", "10");
    press(BTN_SAVE);
    // Exactly one box for the typing and the save together, whichever of the two raises it.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(count("MK_MACHINE"), 3);

    // An empty code passes the check on leaving the box, so the save itself has to catch it.
    typeMachine("", "1", "10");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|기본 항목이 입력되지 않았습니다."}));
    EXPECT_EQ(count("MK_MACHINE"), 3);
}

// Saves two new departments and a changed one in a single step, then one whose code is already
// stored.
TEST_F(MachinesTest, TheDepartmentGridSavesWithItsInHouseFlag)
{
    s->SS->AddRow();
    setRow(*s->SS, 4, "I", {"30", "편직3과", "Det 3"});
    s->SS->SetText(5, 4, "1"); // the in-house box ticked: its hidden code follows
    EXPECT_EQ(s->SS->GetText(4, 4), "Y");
    s->SS->AddRow();
    // The tick box of this row is never touched, so its flag is stored as NULL rather than 'N';
    // the query writes "null" to tell them apart.
    setRow(*s->SS, 5, "I", {"40", "검사과", ""});
    const int r20 = departmentRow("20");
    s->SS->SetText(5, r20, "0");
    // The U in column 0 puts the row among those to be updated.
    s->SS->SetText(0, r20, "U");
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    s->btnSAVE->click();
    EXPECT_EQ(rows("SELECT FT_CODE, ISNULL(INSIDE_BIT, 'null') FROM MK_FACTORY ORDER BY FT_CODE"),
              (QStringList{"10|Y", "20|N", "30|Y", "40|null", "90|N"}));
    EXPECT_EQ(s->SS->MaxRows(), 5);

    s->SS->AddRow();
    // Code 10 is already stored, so the save fails, and the status names the row of the grid, 6.
    setRow(*s->SS, 6, "I", {"10", "중복"});
    dialogs.answerMessage(ID_OK);
    s->Data_Save1();
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(6라인)");
}

TEST_F(MachinesTest, WithoutTheSaveRightTheDepartmentButtonIsOff)
{
    // The first screen was opened with the full rights, so a second one has to be opened after the
    // rights are changed.
    s->Unload();
    ASSERT_TRUE(exec("DELETE FROM TCFPMS"));
    s = open<KNTI0002>("KNTI0002", "0110");
    EXPECT_FALSE(s->btnSAVE->isEnabled());
    EXPECT_FALSE(s->SS->InsButton_Enabled());
    // Insert and save are gone from the toolbar as well; delete and exit stay.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_DELETE, BTN_EXIT}));
}

// The finder fills both boxes from the chosen row, and a typed name finds its code.
TEST_F(MachinesTest, TheFindersFillCodeAndName)
{
    dialogs.answerFinderByCode("20", "생산과코드 찾기");
    s->txtFt_Code->FindRequest();
    EXPECT_EQ(s->txtFt_Code->Text(), "20");
    EXPECT_EQ(s->txtFt_Name->Text(), "편직2과");

    dialogs.answerFinder(0, "담당자 찾기");
    s->txtEmp_Code->FindRequest();
    const QList<platform::ShownDialog>& shown = dialogs.shown();
    // Three persons are stored, and P0900 has left.
    EXPECT_EQ(shown.last().rows.size(), 2) << "only persons in service";
    // Row 0 is either of the two in service, so the test asks only for some name.
    EXPECT_FALSE(s->txtEmp_Name->Text().isEmpty());

    s->txtEmp_Name->setText("최반장");
    s->txtEmp_Name_Enter();
    EXPECT_EQ(s->txtEmp_Code->Text(), "P0102");
}

// Uses its own shell rather than the fixture, because the first number, 0001, needs an empty
// machine table.
TEST(MachineCode, NumbersByTheHighestNumericCode)
{
    ShellHarness shell;
    db::DbSession& db = shell.session();
    EXPECT_EQ(fnNextMachineCode(db), "0001");
    ASSERT_TRUE(shell.exec("INSERT INTO MK_MACHINE (MACH_CODE) VALUES ('0007'), ('A100'), ('0012')"));
    // 0012 is the highest code that is a number, which gives 0013; A100 takes no part.
    EXPECT_EQ(fnNextMachineCode(db), "0013") << "a code that is no number is passed over";
    // Spaces around the code are ignored in the search.
    EXPECT_TRUE(fnMachineCodeExists(db, " 0007 "));
    EXPECT_FALSE(fnMachineCodeExists(db, "0008"));
}


// Tab and Enter go through the form, then the department grid, its save button and the boxes
// placed after it; the machine list is no stop of its own.
TEST_F(MachinesTest, TabGoesThroughTheFormThenTheDepartmentGrid)
{
    // SS1 is listed although it is not expected: if the machine list became a stop, its name would
    // turn up in the order.
    const std::vector<std::pair<QWidget*, QString>> stops = {
        {s->txtMach_Code, "txtMach_Code"},     {s->txtMach_Name, "txtMach_Name"}, {s->txtFt_Code, "txtFt_Code"},
        {s->txtMach_Feeder, "txtMach_Feeder"}, {s->txtManufacture, "txtManufacture"},
        {s->txtSerial_No, "txtSerial_No"},     {s->txtEmp_Name, "txtEmp_Name"},   {s->txtEmp_Code, "txtEmp_Code"},
        {s->ChkUse_Yn, "ChkUse_Yn"},           {s->txtChim_Su, "txtChim_Su"},     {s->txtNote, "txtNote"},
        {s->SS, "SS"},                         {s->SS1, "SS1"},                   {s->btnSAVE, "btnSAVE"},
        {s->TXTTG_NAME, "TXTTG_NAME"},         {s->txtBuy_Date, "txtBuy_Date"},   {s->TXTINCH, "TXTINCH"},
    };
    QStringList order;
    int i = 0;
    // The focus chain is a ring. The test on i lets the first step through, where w is still the
    // starting box, and the limit of 400 ends the walk if the ring does not lead back.
    for (QWidget* w = s->txtMach_Code; i == 0 || (w != s->txtMach_Code && i < 400); w = w->nextInFocusChain(), ++i) {
        // Leaves out what Tab cannot reach: no Tab focus, disabled or hidden. Visibility is asked
        // relative to the screen, so the window itself need not be shown.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(s)) continue;
        // The focus may belong to a widget inside the box, so descendants count as their box;
        // several in a row give one entry.
        for (const auto& [owner, name] : stops)
            if ((w == owner || owner->isAncestorOf(w)) && (order.isEmpty() || order.last() != name)) order << name;
    }
    EXPECT_EQ(order, (QStringList{"txtMach_Code", "txtMach_Name", "txtFt_Code", "txtMach_Feeder", "txtManufacture",
                                  "txtSerial_No", "txtEmp_Name", "txtEmp_Code", "ChkUse_Yn", "txtChim_Su", "txtNote",
                                  "SS", "btnSAVE", "TXTTG_NAME", "txtBuy_Date", "TXTINCH"}));
}

// The refusals the machine form composes of its own, whole, in each work language: Korean, and
// Vietnamese when the work language is "1". The code notice itself keeps its own words.
// The panels follow the window: the departments down the left at margins of 45 twips (3 pixels),
// the form and the machine list beside them ending 90 twips (6 pixels) short of the right edge.
TEST_F(MachinesTest, ThePanelsFollowTheWindow)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    // The positions are read only after the window is exposed and its pending resize events are
    // handled; before that they could be those of the old size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    QCoreApplication::processEvents();
    EXPECT_EQ(s->xPanel2->geometry().topLeft(), QPoint(3, 3));
    // Starting at 3 and 9 shorter than the screen, the panel ends 6 pixels above the bottom.
    EXPECT_EQ(s->xPanel2->height(), s->height() - 9);
    // The left margin of 3, the width of the department panel and a gap of 3.
    EXPECT_EQ(s->xPanel3->x(), s->xPanel2->width() + 6);
    for (QWidget* panel : {static_cast<QWidget*>(s->xPanel3), static_cast<QWidget*>(s->xPanel1)})
        EXPECT_EQ(panel->x() + panel->width(), s->width() - 6) << panel->objectName().toStdString();
    EXPECT_EQ(s->xPanel1->y() + s->xPanel1->height(), s->height() - 3);
}

TEST_F(MachinesTest, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // Builds a case to be run later, once for each language. The inner function copies both
    // strings, because the references end with the outer call.
    const auto typed = [this](const QString& person, const QString& group) {
        return [=, this] {
            typeMachine("0300", "31", "20");
            s->txtEmp_Code->setText(person);
            // No Enter handler follows, so the group name is looked up by the save.
            s->TXTTG_NAME->setText(group);
            press(BTN_SAVE);
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a person out of service", typed("P0900", ""), "자료에러|담당자 코드를 찾을 수 없습니다: P0900",
         "자료에러|Không tìm thấy mã người phụ trách: P0900"},
        {"a fabric group not stored", typed("", "없는 조직"), "자료에러|조직코드를 찾을 수 없습니다: 없는 조직",
         "자료에러|Không tìm thấy mã cấu trúc dệt: 없는 조직"},
        {"the codes used up",
         [this] {
             // Stores every code from 0001 to 9999 in ten batches. 1000 rows is the most a T-SQL
             // VALUES list takes, and the last batch, from 9001, has 999.
             for (int from = 1; from <= 9999; from += 1000) {
                 QStringList values;
                 for (int n = from; n < from + 1000 && n <= 9999; ++n)
                     values << QStringLiteral("('%1', '%2', '20')").arg(n, 4, 10, QLatin1Char('0')).arg(n);
                 // Clears the range first, since it holds rows from SetUp and, in the second
                 // language, those of the run before. Comparing as text works because the codes
                 // are padded to four digits.
                 EXPECT_TRUE(exec("DELETE FROM MK_MACHINE WHERE MACH_CODE BETWEEN '" + QStringLiteral("%1").arg(from, 4, 10, QLatin1Char('0'))
                                  + "' AND '" + QStringLiteral("%1").arg(std::min(from + 999, 9999), 4, 10, QLatin1Char('0')) + "'"));
                 EXPECT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES " + values.join(", ")));
             }
             // One above 9999 does not fit and no lower number is free, so the notice offers no
             // new code.
             s->txtMach_Code->setText("0005");
             s->txtMach_Code_LostFocus();
             return boxes().join('/');
         },
         "코드 중복 메시지|입력하신 코드 -> 0005는 이미 존재하고 있습니다. \r\n지정할 수 있는 호기코드가 남아 있지 않습니다. ",
         "코드 중복 메시지|입력하신 코드 -> 0005는 이미 존재하고 있습니다. \r\nKhông còn mã máy nào có thể chỉ định. "},
    };
    // The case that fills the table comes last: with 0300 taken, the earlier cases would raise the
    // code notice as well.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
}

} // namespace
