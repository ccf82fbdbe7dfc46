// KNTI01077: a customer's divisions and their teams.
#include "customers/customers_fixture.h"

#include <functional>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "customers/terms/KNTI01077.h"
#include "data/code_references.h"
#include "number_refusal.h"
#include "twips_places.h"

namespace {

using customerstest::ID_CANCEL;
using customerstest::ID_OK;

class Divisions : public customerstest::CustomersTest {
protected:
    void SetUp() override
    {
        CustomersTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0101', '001', '니트본부'), "
                         "('0101', '002', '봉제본부')"));
        ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES "
                         "('0101', '001', '001', 'A'), ('0101', '001', '002', 'B'), ('0101', '001', '004', 'D'), "
                         "('0101', '002', '007', 'X')"));
    }
    // The customer handed over, then headquarters 001 typed and left.
    KNTI01077* openOnHeadquarters(const char* dept = "001")
    {
        auto* s = handOver<KNTI01077>("KNTI01077", "0101", "한빛");
        s->txtdept_code->setText(dept);
        s->txtdept_code->LostFocus();
        return s;
    }
    // Division 002 of headquarters 001 chosen in the list, its teams the one team 003 alone.
    KNTI01077* openOnDivisionWithOneTeam()
    {
        EXPECT_TRUE(exec("DELETE FROM TSL157"));
        EXPECT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                         "('0101', '001', '002', '003', 't')"));
        auto* s = openOnHeadquarters();
        s->SS->Click(3, 2);
        return s;
    }
};

TEST_F(Divisions, NewDivisionTakesTheNextCodeOfItsHeadquartersAndSavesItsTeamsWithIt)
{
    auto* s = openOnHeadquarters();
    EXPECT_EQ(s->txtdept_name->Text(), "니트본부");
    EXPECT_EQ(s->txtpart_code->Text(), "005") << "gaps are not filled; the other headquarters' 007 does not count";
    EXPECT_EQ(s->SS->MaxRows(), 3);
    EXPECT_EQ(s->ModeText(), "추가") << "the header holds a new division";
    s->txtPart_Name->setText("스포츠");
    setRow(*s->ss1, 1, "I", {"", "영업1팀"});
    s->ss1->setMaxRows(2);
    setRow(*s->ss1, 2, "I", {"", "영업2팀"});
    dialogs.answerMessage(ID_OK).answerMessage(ID_OK);
    answerReset(false); // the saved division stays shown
    s->Data_Save();
    EXPECT_EQ(one("SELECT PART_NAME FROM TSL155 WHERE DEPT_CODE = '001' AND PART_CODE = '005'"), "스포츠");
    EXPECT_EQ(rows("SELECT PART_CODE, TEAM_CODE, TEAM_NAME, USE_YN FROM TSL157 ORDER BY TEAM_CODE"),
              (QStringList{"005|001|영업1팀|Y", "005|002|영업2팀|Y"}));
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(gridRows(*s->ss1, 2), (QStringList{"|001|영업1팀", "|002|영업2팀"}));
}

TEST_F(Divisions, ChosenDivisionIsUpdatedWithANewTeam)
{
    auto* s = openOnHeadquarters();
    s->SS->Click(3, 3);
    EXPECT_EQ(s->txtpart_code->Text(), "004");
    s->txtPart_Name->setText("D2");
    setRow(*s->ss1, 1, "I", {"", "t"});
    dialogs.answerMessage(ID_OK).answerMessage(ID_OK);
    answerReset(false);
    s->Data_Save();
    boxes();
    EXPECT_EQ(one("SELECT PART_NAME FROM TSL155 WHERE DEPT_CODE = '001' AND PART_CODE = '004'"), "D2");
    EXPECT_EQ(count("TSL155"), 4) << "an update, no new division";
    EXPECT_EQ(rows("SELECT PART_CODE, TEAM_CODE FROM TSL157"), QStringList{"004|001"});
}

// The clerk walks the division list with the arrow keys: each division the key lands on is shown
// in the header with its teams, as a click on it shows it; other keys choose none.
TEST_F(Divisions, ArrowKeysInTheListShowEachDivisionWithItsTeams)
{
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', '001', 'B팀')"));
    auto* s = openOnHeadquarters();
    s->show();
    s->SS->SetActiveCell(3, 1); // the division clicked, as the mouse makes its cell the current one
    s->SS->Click(3, 1);
    ASSERT_EQ(s->txtpart_code->Text(), "001");
    auto* view = s->SS->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    const struct {
        Qt::Key key;
        const char *code, *name, *team;
    } cases[] = {{Qt::Key_Down, "002", "B", "B팀"}, {Qt::Key_Down, "004", "D", ""}, {Qt::Key_Up, "002", "B", "B팀"}};
    for (const auto& c : cases) {
        QTest::keyClick(view, c.key);
        EXPECT_EQ(s->txtpart_code->Text(), QString::fromUtf8(c.code));
        EXPECT_EQ(s->txtPart_Name->Text(), QString::fromUtf8(c.name));
        EXPECT_EQ(s->ss1->GetText(2, 1).trimmed(), QString::fromUtf8(c.team)) << c.code;
        EXPECT_EQ(s->ModeText(), "조회");
    }
    // A new division begun, then Tab pressed into the list: the new division stays in the header.
    answerReset(true);
    s->Data_Insert();
    ASSERT_EQ(s->txtpart_code->Text(), "005");
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(s->txtpart_code->Text(), "005") << "only the keys that move the row choose a division";
    EXPECT_EQ(s->ModeText(), "추가");
}

TEST_F(Divisions, AfterASaveTheResetQuestionOffersTheNextDivisionOfTheHeadquarters)
{
    auto* s = openOnHeadquarters();
    s->txtPart_Name->setText("스포츠");
    dialogs.answerMessage(ID_OK).answerMessage(ID_OK);
    answerReset(true);
    s->Data_Save();
    EXPECT_TRUE(dialogs.clean()) << "the reset question follows the save's completion box";
    EXPECT_EQ(one("SELECT PART_NAME FROM TSL155 WHERE DEPT_CODE = '001' AND PART_CODE = '005'"), "스포츠");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->TxtCust_Code->Text(), "0101");
    EXPECT_EQ(s->txtdept_code->Text(), "001");
    EXPECT_EQ(s->txtpart_code->Text(), "006") << "the next code after the division just saved";
    EXPECT_EQ(s->txtPart_Name->Text(), "");
    EXPECT_FALSE(s->txtpart_code->isEnabled());
}

TEST_F(Divisions, CancelledTeamQuestionSavesNeitherTheDivisionNorItsTeams)
{
    auto* s = openOnHeadquarters();
    s->txtPart_Name->setText("스포츠");
    setRow(*s->ss1, 1, "I", {"001", "영업1팀"});
    dialogs.answerMessage(ID_OK).answerMessage(ID_CANCEL);
    s->Data_Save();
    boxes();
    EXPECT_EQ(count("TSL155"), 4);
    EXPECT_EQ(count("TSL157"), 0);
}

// A save given up at the teams' question leaves the team grid as the clerk left it: the row Enter appended
// keeps its code and its new-row letter, and a proposed code is not replaced by one read in the
// transaction rolled back.
TEST_F(Divisions, AGivenUpSaveLeavesTheTeamGridAsItWas)
{
    auto* s = openOnDivisionWithOneTeam();
    int key = vbKeyReturn;
    s->ss1->SetActiveCell(2, 1);
    s->ss1_KeyDown(key);
    s->ss1->setMaxRows(3);
    s->ss1->SetText(1, 3, "");
    s->ss1->SetText(2, 3, "n");
    s->ss1->SetText(0, 3, "I");
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', '004', 'elsewhere')"));
    const QStringList before = gridRows(*s->ss1, 2);
    dialogs.answerMessage(ID_OK).answerMessage(ID_CANCEL); // the division's question, then the teams'
    s->Data_Save();
    boxes();
    EXPECT_EQ(gridRows(*s->ss1, 2), before);
    EXPECT_EQ(count("TSL157"), 2);
}

TEST_F(Divisions, FullRangeAndMissingHeadquartersAreRefused)
{
    auto* s = openOnHeadquarters("002");
    ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE) VALUES ('0101', '002', '999')"));
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("번호 오류|사업부 번호를 모두 사용하였습니다.")) << shown.last().toStdString();
    s->txtdept_code->setText("");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"사업본부 누락|사업본부를 입력하세요."});
    EXPECT_EQ(count("TSL155"), 5);
}

// The headquarters finders list the customer's own, the code box's and the name box's each heading
// the codes its own way.
TEST_F(Divisions, HeadquartersFindersOfTheCustomerOnly)
{
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0102', '003', '남의본부')"));
    auto* s = handOver<KNTI01077>("KNTI01077", "0101", "한빛");
    struct Case {
        cText* box;
        const char* codeHeader;
    };
    for (const Case& c : {Case{s->txtdept_code, "사업본부 코드"}, Case{s->txtdept_name, "사업본부코드"}})
        expectFinder(c.box, "사업본부 찾기 ", QString::fromUtf8(c.codeHeader), "사업본부명", {"001", "002"});
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

// A customer found by its name (Enter in the name box) lists that customer's divisions and
// proposes its next division code, as a customer found by its code or its finder does.
TEST_F(Divisions, ACustomerFoundByNameListsItsDivisions)
{
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0102', '001', '민안본부')"));
    ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0102', '001', '003', 'M')"));
    auto* s = openOnHeadquarters();
    const struct {
        const char *name, *code;
        QStringList divisions;
        const char* proposal;
    } cases[] = {
        {"MINH AN", "0102", {"|001|민안본부|003|M"}, "004"},
        {"한빛", "0101", {"|001|니트본부|001|A", "|001|니트본부|002|B", "|001|니트본부|004|D"}, "005"},
    };
    for (const auto& c : cases) {
        s->TxtCust_Name->setText(QString::fromUtf8(c.name));
        int key = vbKeyReturn;
        s->TxtCust_Name->KeyDown(key, 0);
        EXPECT_EQ(s->TxtCust_Code->Text(), QString::fromUtf8(c.code)) << c.name;
        EXPECT_EQ(gridRows(*s->SS, 4), c.divisions) << c.name;
        EXPECT_EQ(s->txtpart_code->Text(), QString::fromUtf8(c.proposal)) << c.name;
    }
}

TEST_F(Divisions, EnterOnTheLastTeamProposesTheNextCode)
{
    auto* s = openOnDivisionWithOneTeam();
    EXPECT_EQ(s->txtpart_code->Text(), "002");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->ss1->GetText(1, 1), "003");
    int key = vbKeyReturn;
    s->ss1->SetActiveCell(1, 1);
    s->ss1_KeyDown(key);
    EXPECT_EQ(s->ss1->MaxRows(), 1) << "Enter in the code column does nothing";
    s->ss1->SetActiveCell(2, 1);
    s->ss1_KeyDown(key);
    EXPECT_EQ(gridRows(*s->ss1, 1), (QStringList{"|003", "I|004"}));
    s->ss1->SetText(2, 2, "u");
    s->ss1->SetActiveCell(2, 2);
    s->ss1_KeyDown(key);
    EXPECT_EQ(s->ss1->GetText(1, 3), "005") << "below a new row: that row's code plus one";
}

// A stored code that is no number gives no next one: the clerk is told so at the proposal, the
// division code box is left empty (its code named a division of the headquarters before) and Enter
// appends the new team row without a code, where nothing was said until the save.
TEST_F(Divisions, AProposalOverACodeThatIsNoNumberSaysSo)
{
    ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE) VALUES ('0101', '002', 'X1Z')"));
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', 'A1', 't')"));
    auto* s = openOnHeadquarters("002");
    EXPECT_EQ(s->txtpart_code->Text(), "") << "the division code proposed";
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("번호 오류|")) << shown[0].toStdString();

    s->txtdept_code->setText("001");
    s->txtdept_code->LostFocus();
    s->SS->Click(3, 2);
    boxes();
    int key = vbKeyReturn;
    s->ss1->SetActiveCell(2, 1);
    s->ss1_KeyDown(key);
    EXPECT_EQ(gridRows(*s->ss1, 1), (QStringList{"|A1", "I|"})) << "the team code proposed by Enter";
    shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("번호 오류|")) << shown[0].toStdString();
}

// The code Enter proposed was read before the save: a team another workstation stored under it
// meanwhile keeps its name, and the new team takes the next free code, read inside the save (the
// grid save would otherwise write the new team over the stored one). A code typed over the
// proposal is saved as typed.
TEST_F(Divisions, AProposedTeamCodeTakenMeanwhileIsTakenAgainInTheSave)
{
    struct Case {
        const char* what;
        const char* typed; // over the proposal, or nullptr
        QStringList stored;
    };
    const Case cases[] = {
        {"the proposal kept", nullptr, {"003|t", "004|other", "005|new"}},
        {"a code typed over it", "009", {"003|t", "004|other", "009|new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = openOnDivisionWithOneTeam();
        int key = vbKeyReturn;
        s->ss1->SetActiveCell(2, 1);
        s->ss1_KeyDown(key);
        ASSERT_EQ(s->ss1->GetText(1, 2), "004");
        if (c.typed) s->ss1->SetText(1, 2, c.typed);
        s->ss1->SetText(2, 2, "new");
        ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                         "('0101', '001', '002', '004', 'other')"));
        dialogs.answerMessage(ID_OK).answerMessage(ID_OK);
        answerReset(false);
        s->Data_Save();
        boxes();
        EXPECT_EQ(rows("SELECT TEAM_CODE, TEAM_NAME FROM TSL157 ORDER BY TEAM_CODE"), c.stored);
        s->sbMarkSaved();
    }
}

// A team typed by hand on a new row with a code the division has stored (shown on another line,
// or saved by another workstation since the list was read) is refused naming the code, and
// neither the division nor any team is written: the stored team is never overwritten.
TEST_F(Divisions, ANewTeamWithAStoredCodeIsRefusedNotWrittenOverTheStoredOne)
{
    const struct {
        const char* what;
        const char* elsewhere; // a team another workstation stores after the read, or nullptr
        const char* code;
    } cases[] = {
        {"the code of a team the grid shows", nullptr, "003"},
        {"the code of a team stored elsewhere since", "005", "005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = openOnDivisionWithOneTeam();
        ASSERT_EQ(s->txtpart_code->Text(), "002");
        if (c.elsewhere)
            ASSERT_TRUE(exec(QString("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                                     "('0101', '001', '002', '%1', 'other')").arg(c.elsewhere)));
        s->txtPart_Name->setText("B2");
        s->ss1->setMaxRows(2);
        setRow(*s->ss1, 2, "I", {c.code, "new"});
        boxes();
        dialogs.answerMessage(ID_OK);
        s->Data_Save();
        const QStringList shown = boxes();
        EXPECT_EQ(shown.value(shown.size() - 1),
                  QString("자료에러|팀 코 드 %1: 이미 저장되어 있어 새로 추가할 수 없습니다. 다시 조회하여 확인하거나 다른 코드를 "
                          "입력하여 주십시오. (2라인)").arg(c.code));
        EXPECT_EQ(one("SELECT PART_NAME FROM TSL155 WHERE DEPT_CODE = '001' AND PART_CODE = '002'"), "B");
        EXPECT_EQ(one(QString("SELECT TEAM_NAME FROM TSL157 WHERE TEAM_CODE = '%1'").arg(c.code)), c.elsewhere ? "other" : "t");
        s->sbMarkSaved();
    }
}

TEST_F(Divisions, DeleteRemovesTickedTeamsThenTheEmptyDivision)
{
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', '001', 'a'), ('0101', '001', '002', '002', 'b')"));
    auto* s = openOnHeadquarters();
    s->SS->Click(3, 2);
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|사업부에 팀이 있습니다. 삭제할 팀을 선택하십시오."})
        << "nothing ticked: nothing deleted, and no word of a delete";
    EXPECT_EQ(count("TSL157"), 2);

    s->ss1->SetText(3, 1, "1");
    s->ss1->SetText(3, 2, "1");
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|자료가 삭제되었습니다."});
    EXPECT_EQ(count("TSL157"), 0);
    EXPECT_EQ(count("TSL155", "PART_CODE = '002'"), 1) << "the division stays while it had teams";

    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(count("TSL155", "PART_CODE = '002'"), 0);
    EXPECT_EQ(s->txtpart_code->Text(), "005") << "a new division is proposed";
}

TEST_F(Divisions, DivisionOrTeamNamedElsewhereIsNotDeleted)
{
    ASSERT_TRUE(exec("CREATE TABLE STYLE_TEST (CUST_CODE VARCHAR(4), DEPT_CODE VARCHAR(3), PART_CODE VARCHAR(3), "
                     "TEAM_CODE VARCHAR(3))"));
    ASSERT_TRUE(exec("INSERT INTO STYLE_TEST VALUES ('0101', '001', '001', NULL), ('0101', '001', '002', '001')"));
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', '001', 'a')"));
    const QStringList division{"CUST_CODE", "DEPT_CODE", "PART_CODE"};
    const QStringList team{"CUST_CODE", "DEPT_CODE", "PART_CODE", "TEAM_CODE"};
    data::sbDeclareCodeReferences("divisions-test", {{"STYLE_TEST", division, "TSL155", division, "스타일"},
                                                     {"STYLE_TEST", team, "TSL157", team, "스타일"}});
    auto* s = openOnHeadquarters();
    s->SS->Click(3, 1);
    s->Data_del();
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("스타일")) << shown[0].toStdString();
    EXPECT_EQ(count("TSL155", "PART_CODE = '001'"), 1);

    s->SS->Click(3, 2);
    s->ss1->SetText(3, 1, "1");
    s->Data_del();
    shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("스타일")) << shown[0].toStdString();
    EXPECT_EQ(count("TSL157"), 1);
    data::sbDeclareCodeReferences("divisions-test", {});
}

// The divisions' own refusals, whole, in each work language: Korean, and Vietnamese when the work
// language is "1". Nothing refused is saved or deleted.
TEST_F(Divisions, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '002', '001', 'a'), ('0101', '001', '004', '999', 'z')"));
    auto* s = openOnHeadquarters();
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a delete with no team ticked",
         [&] {
             s->SS->Click(3, 2);
             s->Data_del();
             return boxes().join('/');
         },
         "자료삭제|사업부에 팀이 있습니다. 삭제할 팀을 선택하십시오.", "자료삭제|Bộ phận kinh doanh còn có nhóm. Hãy chọn nhóm cần xóa."},
        {"the team numbers the grid holds used up",
         [&] {
             s->SS->Click(3, 2);
             s->ss1->setMaxRows(3);
             setRow(*s->ss1, 2, "I", {"999", "y"});
             setRow(*s->ss1, 3, "I", {"", "new"});
             dialogs.answerMessage(ID_OK);
             s->Data_Save();
             return boxes().join('/').section('/', -1);
         },
         "번호 오류|팀 번호를 모두 사용하였습니다.", "번호 오류|Đã dùng hết số nhóm."},
        {"the team numbers stored used up",
         [&] {
             s->SS->Click(3, 3);
             s->ss1->setMaxRows(2);
             setRow(*s->ss1, 2, "I", {"", "new"});
             dialogs.answerMessage(ID_OK);
             s->Data_Save();
             return boxes().join('/').section('/', -1);
         },
         "번호 오류|팀 번호를 모두 사용하였습니다.     (999)", "번호 오류|Đã dùng hết số nhóm.     (999)"},
        {"the division numbers used up",
         [&] {
             EXPECT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE) VALUES ('0101', '002', '999')"));
             auto* other = openOnHeadquarters("002");
             other->txtPart_Name->setText("x");
             other->Data_Save();
             EXPECT_TRUE(exec("DELETE FROM TSL155 WHERE PART_CODE = '999'"));
             return boxes().join('/').section('/', -1);
         },
         "번호 오류|사업부 번호를 모두 사용하였습니다.     (999)", "번호 오류|Đã dùng hết số bộ phận kinh doanh.     (999)"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
    EXPECT_EQ(rows("SELECT PART_CODE, TEAM_CODE FROM TSL157 ORDER BY PART_CODE"), (QStringList{"002|001", "004|999"}));
}

// Both panels 135 twips shorter than the screen, the team panel ending 90 short of its right edge;
// the division list ending 90 above the bottom of its panel, the team grid 90 above the bottom and
// 90 short of the right edge of its own: the places the old form gave them, whatever the window's size.
TEST_F(Divisions, PanelsAndGridsStandWhereTheOldFormPutThem)
{
    auto* s = openOnHeadquarters();
    twipsplaces::shown(s);
    const QWidget* sp1 = s->findChild<QWidget*>(QStringLiteral("Sp1"));
    const QWidget* sp2 = s->findChild<QWidget*>(QStringLiteral("Sp2"));
    ASSERT_NE(sp1, nullptr);
    ASSERT_NE(sp2, nullptr);
    const auto rightOf = [](const QWidget* outer, const QWidget* inner) {
        return controls::pixelsToTwips(outer->width()) - controls::twipsLeft(inner) - controls::twipsWidth(inner);
    };
    const QString place = QStringLiteral("%1 %2 %3 | %4 | %5 %6")
                              .arg(twipsplaces::shorter(s, sp1))
                              .arg(twipsplaces::shorter(s, sp2))
                              .arg(rightOf(s, sp2))
                              .arg(twipsplaces::below(sp1, s->SS))
                              .arg(twipsplaces::below(sp2, s->ss1))
                              .arg(rightOf(sp2, s->ss1));
    EXPECT_EQ(place, "135 135 90 | 90 | 90 90") << s->width() << "x" << s->height();
}

// The headquarters finder closed without a choice reads nothing again, as the customer finder:
// the division shown stays shown with its teams and the name typed for it.
TEST_F(Divisions, ACancelledHeadquartersFinderLeavesTheDivisionShown)
{
    auto* s = openOnDivisionWithOneTeam();
    for (cText* box : {s->txtdept_code, s->txtdept_name}) {
        const std::string which = box->objectName().toStdString();
        s->SS->Click(3, 2);
        s->txtPart_Name->setText("B2");
        dialogs.answerFinder(std::nullopt, "사업본부 찾기 ");
        int key = vbKeyF9;
        box->KeyDown(key, 0);
        EXPECT_EQ(s->txtpart_code->Text(), "002") << which;
        EXPECT_EQ(s->txtPart_Name->Text(), "B2") << which;
        EXPECT_EQ(s->ModeText(), "조회") << which;
        EXPECT_EQ(gridRows(*s->ss1, 1), QStringList{"|003"}) << which;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

// A division code proposed beside a division shown with its teams (the headquarters looked up
// again, a new record begun) comes with an empty team grid and nothing left unsaved: the new
// division has no team, and the name typed for the one shown went with it, so the question a
// next division's click asks would store a division without a name.
TEST_F(Divisions, AProposedDivisionStandsBesideAnEmptyTeamGrid)
{
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '001', '001', 'a1'), ('0101', '001', '001', '002', 'a2')"));
    auto* s = openOnHeadquarters();
    const struct {
        const char* what;
        bool nameTyped;
        std::function<void()> propose;
        const char* code;
    } cases[] = {{"a new record", false,
                  [this, s] {
                      answerReset(true);
                      s->Data_Insert();
                  },
                  "005"},
                 {"another headquarters typed and left", true,
                  [s] {
                      s->txtdept_code->setText("002");
                      s->txtdept_code->LostFocus();
                  },
                  "008"}};
    for (const auto& c : cases) {
        s->SS->Click(3, 1);
        ASSERT_EQ(gridRows(*s->ss1, 2), (QStringList{"|001|a1", "|002|a2"})) << c.what;
        if (c.nameTyped) QTest::keyClicks(s->txtPart_Name, "X");
        c.propose();
        boxes();
        EXPECT_EQ(s->txtpart_code->Text(), c.code) << c.what;
        EXPECT_EQ(s->ss1->MaxRows(), 1) << c.what;
        EXPECT_EQ(s->ss1->GetText(1, 1) + s->ss1->GetText(2, 1), "") << c.what;
        EXPECT_FALSE(s->fnHasUnsavedInput()) << c.what;
    }
    EXPECT_EQ(count("TSL155"), 4);
}

// A move (next, previous) shows the reached customer's first division with that customer's
// divisions and the teams of the division shown, so a team ticked and deleted is one the grid
// shows: the grids read before the move named another customer's.
TEST_F(Divisions, AMoveShowsTheReachedCustomersDivisionsAndTeams)
{
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0102', '001', '남의본부')"));
    ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0102', '001', '001', 'P')"));
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0101', '001', '001', '001', 'a1'), ('0101', '001', '001', '002', 'a2'), "
                     "('0102', '001', '001', '001', 'p1'), ('0102', '001', '001', '002', 'p2')"));
    auto* s = openOnHeadquarters();
    s->SS->Click(3, 1);
    ASSERT_EQ(gridRows(*s->ss1, 2), (QStringList{"|001|a1", "|002|a2"}));
    const struct {
        void (KNTI01077::*move)();
        const char *customer, *divisions;
        QStringList teams;
    } cases[] = {{&KNTI01077::Data_Next, "0102", "P", {"|001|p1", "|002|p2"}},
                 {&KNTI01077::Data_Previous, "0101", "A,B,D", {"|001|a1", "|002|a2"}}};
    for (const auto& c : cases) {
        (s->*c.move)();
        ASSERT_EQ(s->TxtCust_Code->Text(), c.customer);
        ASSERT_EQ(s->txtpart_code->Text(), "001");
        QStringList divisions;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) divisions << s->SS->GetText(4, r).trimmed();
        EXPECT_EQ(divisions.join(','), c.divisions) << c.customer;
        EXPECT_EQ(gridRows(*s->ss1, 2), c.teams) << c.customer;
        EXPECT_EQ(s->ModeText(), "조회");
    }
    s->Data_Next();
    s->ss1->SetText(3, 2, "1");
    s->Data_del();
    boxes();
    EXPECT_EQ(rows("SELECT CUST_CODE, TEAM_CODE FROM TSL157 ORDER BY CUST_CODE, TEAM_CODE"),
              (QStringList{"0101|001", "0101|002", "0102|001"}));
}

// Leaving the headquarters code box as it was over the division shown (Tab through it) reads
// nothing again: the division stays shown, with the name typed for it, and is updated by the save.
// Another code left there is looked up and proposes a division of that headquarters.
TEST_F(Divisions, LeavingTheHeadquartersUnchangedKeepsTheDivisionShown)
{
    auto* s = openOnDivisionWithOneTeam();
    const struct {
        const char *dept, *code, *name, *mode;
    } cases[] = {{"001", "002", "B2", "조회"}, {"002", "008", "", "추가"}};
    for (const auto& c : cases) {
        s->SS->Click(3, 2);
        s->txtPart_Name->setText("B2");
        s->txtdept_code->setText(c.dept);
        s->txtdept_code->LostFocus();
        EXPECT_EQ(s->txtpart_code->Text(), c.code) << c.dept;
        EXPECT_EQ(s->txtPart_Name->Text(), c.name) << c.dept;
        EXPECT_EQ(s->ModeText(), c.mode) << c.dept;
    }
    s->txtdept_code->setText("001");
    s->txtdept_code->LostFocus();
    s->SS->Click(3, 2);
    s->txtPart_Name->setText("B2");
    s->txtdept_code->LostFocus();
    dialogs.answerMessage(ID_OK).answerMessage(ID_OK);
    answerReset(false);
    s->Data_Save();
    boxes();
    EXPECT_EQ(rows("SELECT PART_CODE, PART_NAME FROM TSL155 WHERE DEPT_CODE = '001' ORDER BY PART_CODE"),
              (QStringList{"001|A", "002|B2", "004|D"}));
}

} // namespace
