// KNTI01075: a customer's business headquarters.
#include "customers/customers_fixture.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "controls/grid/grid.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "customers/terms/KNTI01074.h"
#include "customers/terms/KNTI01075.h"
#include "number_refusal.h"
#include "controls/grid_test_util.h"

namespace {

using customerstest::ID_OK;
using customerstest::ID_CANCEL;

class Headquarters : public customerstest::CustomersTest {
protected:
    void addHeadquarters(const char* customer, std::initializer_list<const char*> codes)
    {
        for (const char* c : codes)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('%1', '%2', "
                                            "'본부 %2')")
                                 .arg(customer, c)));
    }
};

TEST_F(Headquarters, CustomerWithoutHeadquartersGetsTheFirstCodeAndKeepsTheHandOver)
{
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    EXPECT_EQ(s->txtdept_Code->Text(), "001");
    EXPECT_FALSE(s->txtdept_Code->isEnabled());
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    s->txtdept_name->setText("니트본부");
    s->MskPost->setText("123456");
    s->TxtAddr1->setText("HCM ");
    s->TxtAddr2->setText("Q1");
    dialogs.answerMessage(ID_OK);
    answerReset(false); // the next record is not begun: the saved one stays shown
    s->Data_Save();
    EXPECT_EQ(rows("SELECT DEPT_CODE, DEPT_NAME, POST FROM TSL154 WHERE CUST_CODE = '0101'"),
              QStringList{"001|니트본부|123-456"});
    EXPECT_EQ(count("TSL154", "TEL IS NULL"), 1) << "an empty box is stored as null";
    EXPECT_EQ(s->SS->GetText(1, 1), "001");
    EXPECT_EQ(s->SS->GetText(6, 1), "123-456 HCM Q1");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(gsCustCode, "0101") << "the hand-over stays the screen's customer";
}

// The list of a customer with headquarters must not turn a new headquarters into an update of
// the code proposed for it, a row that does not exist.
TEST_F(Headquarters, NewHeadquartersAfterTheListIsInsertedWithTheNextCode)
{
    addHeadquarters("0101", {"001", "009"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->txtdept_Code->Text(), "010");
    EXPECT_EQ(s->ModeText(), "추가");
    addHeadquarters("0101", {"010"}); // another workstation took the proposal meanwhile
    s->txtdept_name->setText("봉제본부");
    dialogs.answerMessage(ID_OK);
    answerReset(false); // the next record is not begun: the saved one stays shown
    s->Data_Save();
    EXPECT_EQ(one("SELECT DEPT_NAME FROM TSL154 WHERE CUST_CODE = '0101' AND DEPT_CODE = '011'"), "봉제본부");
    EXPECT_EQ(count("TSL154"), 4);
    EXPECT_EQ(s->txtdept_Code->Text(), "011");
}

// Headquarters are entered one after the other: every save is followed by the reset question,
// whose Yes clears the form for the next one (the customer kept, the next code proposed) and
// whose No keeps the saved one shown.
TEST_F(Headquarters, EverySaveAsksWhetherToBeginTheNext)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ASSERT_TRUE(exec("DELETE FROM TSL154"));
        auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
        s->txtdept_name->setText("니트본부");
        boxes();
        dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
        answerReset(yes);
        s->Data_Save();
        EXPECT_EQ(count("TSL154"), 1);
        EXPECT_TRUE(dialogs.clean()) << "the question was asked: " << dialogs.problems().toStdString();
        EXPECT_EQ(s->ModeText(), yes ? "추가" : "조회");
        EXPECT_EQ(s->txtdept_Code->Text(), yes ? "002" : "001");
        EXPECT_EQ(s->txtdept_name->Text(), yes ? "" : "니트본부");
        EXPECT_EQ(s->TxtCust_Code->Text(), "0101");
        s->Unload();
    }
}

TEST_F(Headquarters, FullRangeIsRefusedAndNothingStored)
{
    addHeadquarters("0101", {"999"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    s->txtdept_name->setText("x");
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("번호 오류|사업본부 번호를 모두 사용하였습니다.")) << shown.last().toStdString();
    EXPECT_EQ(count("TSL154"), 1);
}

TEST_F(Headquarters, BlankCustomerIsRefusedBeforeAnyStatement)
{
    gsCustCode.clear();
    gsCustName.clear();
    auto* s = open<KNTI01075>("KNTI01075");
    EXPECT_EQ(s->txtdept_Code->Text(), "001");
    s->txtdept_name->setText("x");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"거래처 누락|거래처를 입력하세요."});
    EXPECT_EQ(count("TSL154"), 0);
}

TEST_F(Headquarters, RowClickShowsTheRecordWhichIsUpdatedAndDeleted)
{
    addHeadquarters("0101", {"001", "002"});
    addHeadquarters("0102", {"001"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."}) << "a proposal is no stored headquarters";

    s->SS->Click(1, 0);
    EXPECT_EQ(s->ModeText(), "추가") << "the header row chooses nothing";
    s->SS->Click(1, 2);
    EXPECT_EQ(s->txtdept_Code->Text(), "002");
    EXPECT_EQ(s->txtdept_name->Text(), "본부 002");
    EXPECT_EQ(s->ModeText(), "조회");
    s->txtman->setText("이담당");
    dialogs.answerMessage(ID_OK);
    answerReset(false); // the next record is not begun: the saved one stays shown
    s->Data_Save();
    EXPECT_EQ(one("SELECT MANAGER FROM TSL154 WHERE CUST_CODE = '0101' AND DEPT_CODE = '002'"), "이담당");
    EXPECT_EQ(count("TSL154"), 3);

    dialogs.answerMessage(ID_OK);
    s->Data_del();
    EXPECT_EQ(count("TSL154", "CUST_CODE = '0101' AND DEPT_CODE = '002'"), 0);
    EXPECT_EQ(count("TSL154"), 2) << "the other customer's headquarters 001 stays";
    // The form is ready for the next headquarters of the same customer.
    EXPECT_EQ(s->TxtCust_Code->Text(), "0101");
    EXPECT_EQ(s->TxtCust_Name->Text(), "한빛");
    EXPECT_EQ(s->txtdept_Code->Text(), "002") << "the highest code deleted is given again";
    EXPECT_FALSE(s->txtdept_Code->isEnabled());
    EXPECT_EQ(s->txtdept_name->Text(), "");
    EXPECT_EQ(s->ModeText(), "추가");
}

// The clerk walks the list with the arrow keys: each row the key lands on is shown in the boxes,
// as a click on it shows it; other keys choose none.
TEST_F(Headquarters, ArrowKeysInTheListShowEachHeadquarters)
{
    addHeadquarters("0101", {"001", "002", "003"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    s->show();
    s->SS->SetActiveCell(3, 1);
    s->SS->Click(3, 1);
    ASSERT_EQ(s->txtdept_name->Text(), "본부 001");
    EXPECT_EQ(s->SS->ActiveCol(), 1) << "the row chosen stands on its code";
    auto* view = s->SS->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    const struct {
        Qt::Key key;
        const char *code, *name;
    } cases[] = {{Qt::Key_Down, "002", "본부 002"}, {Qt::Key_Down, "003", "본부 003"}, {Qt::Key_Up, "002", "본부 002"}};
    for (const auto& c : cases) {
        QTest::keyClick(view, c.key);
        EXPECT_EQ(s->txtdept_Code->Text(), QString::fromUtf8(c.code));
        EXPECT_EQ(s->txtdept_name->Text(), QString::fromUtf8(c.name));
        EXPECT_EQ(s->ModeText(), "조회");
    }
    // A new headquarters begun, then Tab pressed into the list: the new one stays in the boxes.
    answerReset(true);
    s->Data_Insert();
    ASSERT_EQ(s->txtdept_Code->Text(), "004");
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(s->txtdept_Code->Text(), "004") << "only the keys that move the row choose a headquarters";
    EXPECT_EQ(s->ModeText(), "추가");
}

// The clerk comes back to the screen (from the master or another window) with a headquarters
// shown: handed the same customer, it stays shown and a save updates it; handed another customer,
// the boxes begin a new headquarters of that one, under its next code.
TEST_F(Headquarters, ComingBackKeepsTheShownHeadquartersOfTheSameCustomer)
{
    const struct {
        const char *customer, *name, *code, *deptName, *mode;
        int rows;
        const char* stored;
    } cases[] = {
        {"0101", "한빛", "002", "본부 002", "조회", 2, "0101|002|이담당"},
        {"0102", "MINH AN", "002", "", "추가", 1, "0102|002|이담당"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        ASSERT_TRUE(exec("DELETE FROM TSL154"));
        addHeadquarters("0101", {"001", "002"});
        addHeadquarters("0102", {"001"});
        auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
        s->SS->Click(1, 2);
        ASSERT_EQ(s->ModeText(), "조회");
        gsCustCode = QString::fromUtf8(c.customer);
        gsCustName = QString::fromUtf8(c.name);
        s->Form_Activate();
        EXPECT_EQ(s->TxtCust_Code->Text(), QString::fromUtf8(c.customer));
        EXPECT_EQ(s->txtdept_Code->Text(), QString::fromUtf8(c.code));
        EXPECT_EQ(s->txtdept_name->Text(), QString::fromUtf8(c.deptName));
        EXPECT_EQ(s->ModeText(), QString::fromUtf8(c.mode));
        EXPECT_EQ(s->SS->MaxRows(), c.rows);
        s->txtman->setText("이담당");
        dialogs.answerMessage(ID_OK);
        answerReset(false);
        s->Data_Save();
        EXPECT_EQ(count("TSL154"), c.mode == QStringLiteral("조회") ? 3 : 4) << "no copy of the shown headquarters";
        EXPECT_EQ(rows("SELECT CUST_CODE, DEPT_CODE, MANAGER FROM TSL154 WHERE MANAGER IS NOT NULL"),
                  QStringList{QString::fromUtf8(c.stored)});
        s->Unload();
    }
}

TEST_F(Headquarters, RowsCannotBeChosenWhileTheCustomerIsBlankAndAllCustomersAreListed)
{
    addHeadquarters("0101", {"001"});
    addHeadquarters("0102", {"001"});
    gsCustCode.clear();
    gsCustName.clear();
    auto* s = open<KNTI01075>("KNTI01075");
    s->Data_Query();
    EXPECT_EQ(s->SS->MaxRows(), 2) << "an empty customer lists every customer's headquarters";
    s->SS->Click(1, 1);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->txtdept_name->Text(), "");
}

// The full range of headquarters numbers: the refusal, whole, in each work language.
TEST_F(Headquarters, TheFullRangesRefusalSpeaksTheWorkLanguage)
{
    addHeadquarters("0101", {"999"});
    for (const auto& [language, expected] : {std::pair{"", "번호 오류|사업본부 번호를 모두 사용하였습니다.     (999)"},
                                             {"1", "번호 오류|Đã dùng hết số khối kinh doanh.     (999)"}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
        s->txtdept_name->setText("x");
        s->Data_Save();
        EXPECT_EQ(boxes().join('/').section('/', -1), QString::fromUtf8(expected));
    }
    EXPECT_EQ(count("TSL154"), 1);
}

// A headquarters shown and changed, then Enter in the customer's name box (reached by Shift+Tab;
// its look-up reads the list and proposes the next code): the unsaved-input question comes first,
// and staying with the typing keeps the headquarters it was typed over, its code and mode, so
// that the save updates it rather than storing a copy under the next code.
TEST_F(Headquarters, StayingWithTypedChangesKeepsTheShownHeadquarters)
{
    addHeadquarters("0101", {"001", "002"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    s->SS->Click(1, 1);
    ASSERT_EQ(s->ModeText(), "조회");
    QTest::keyClicks(s->txtman, "KIM");
    boxes();
    dialogs.answerMessage(ID_CANCEL);
    int enter = vbKeyReturn;
    s->TxtCust_Name->KeyDown(enter, 0);
    EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question";
    EXPECT_EQ(s->txtdept_Code->Text(), "001");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->txtman->Text(), "KIM");
    dialogs.answerMessage(ID_OK);
    answerReset(false);
    s->Data_Save();
    EXPECT_EQ(rows("SELECT DEPT_CODE, MANAGER FROM TSL154 ORDER BY DEPT_CODE"), (QStringList{"001|KIM", "002|"}));
}

// Enter in the customer name box looks up the customer of the code box and lists its headquarters
// with its next code proposed, as leaving the code box or its finder does.
TEST_F(Headquarters, EnterInTheCustomerNameListsItsHeadquarters)
{
    addHeadquarters("0101", {"001", "002"});
    addHeadquarters("0102", {"001"});
    auto* s = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    const struct {
        const char *name, *code;
        int rows;
        const char* proposal;
    } cases[] = {{"MINH AN", "0102", 1, "002"}, {"한빛", "0101", 2, "003"}};
    for (const auto& c : cases) {
        s->TxtCust_Code->setText(QString::fromUtf8(c.code));
        int key = vbKeyReturn;
        s->TxtCust_Name->KeyDown(key, 0);
        EXPECT_EQ(s->TxtCust_Name->Text(), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(s->SS->MaxRows(), c.rows) << c.code;
        EXPECT_EQ(s->txtdept_Code->Text(), QString::fromUtf8(c.proposal)) << c.code;
    }
}

// The post-code finder of the first address line, on both screens that have one: a post code
// chosen empties the second line for the rest of the address; a finder closed without a choice
// leaves both lines as they were.
TEST_F(Headquarters, APostCodeChosenEmptiesTheSecondAddressLine)
{
    ASSERT_TRUE(exec("INSERT INTO TCFZIP VALUES ('100-011', '서울', '중구', '충무로1가', '1~5')"));
    auto* hq = handOver<KNTI01075>("KNTI01075", "0101", "한빛");
    auto* rep = handOver<KNTI01074>("KNTI01074", "0101", "한빛");
    struct Case {
        const char* screen;
        MaskEdBox* post;
        cText* line1;
        cText* line2;
        bool choose;
        const char *postAfter, *line1After, *line2After;
    };
    const Case cases[] = {
        {"KNTI01075", hq->MskPost, hq->TxtAddr1, hq->TxtAddr2, true, "100-011", "서울 중구 충무로1가", ""},
        {"KNTI01075", hq->MskPost, hq->TxtAddr1, hq->TxtAddr2, false, "___-___", "충무로", "12번지"},
        {"KNTI01074", rep->mskpost, rep->txtaddr1, rep->txtaddr2, true, "100-011", "서울 중구 충무로1가", ""},
        {"KNTI01074", rep->mskpost, rep->txtaddr1, rep->txtaddr2, false, "___-___", "충무로", "12번지"},
    };
    for (const Case& c : cases) {
        const std::string which = std::string(c.screen) + (c.choose ? " chosen" : " closed");
        c.post->setText({});
        c.line1->setText("충무로");
        c.line2->setText("12번지");
        if (c.choose)
            dialogs.answerFinderByCode("100-011", "우편번호찾기");
        else
            dialogs.answerFinder(std::nullopt, "우편번호찾기");
        int key = vbKeyF9;
        c.line1->KeyDown(key, 0);
        EXPECT_EQ(c.post->Text(), QString::fromUtf8(c.postAfter)) << which;
        EXPECT_EQ(c.line1->Text(), QString::fromUtf8(c.line1After)) << which;
        EXPECT_EQ(c.line2->Text(), QString::fromUtf8(c.line2After)) << which;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

} // namespace

// The list is only read, never saved: a name typed over in a listed row or in the empty row of a
// customer without headquarters would stand there as the headquarters' and count as input to
// save, whose save writes the boxes alone; Enter or Insert on the last row adds no row either.
TEST_F(Headquarters, TheListTakesNoTypingAndAddsNoRows)
{
    addHeadquarters("0101", {"001", "002"});
    const struct {
        const char* customer;
        int rows;
        const char* what;
    } cases[] = {{"0101", 2, "a listed row"}, {"0102", 1, "the empty row"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = handOver<KNTI01075>("KNTI01075", c.customer, "한빛");
        ASSERT_EQ(s->SS->MaxRows(), c.rows);
        const QString before = s->SS->GetText(2, c.rows);
        gridtest::focusCell(*s, *s->SS, 2, c.rows);
        gridtest::type(*s->SS, QStringLiteral("XYZ"));
        gridtest::key(*s->SS, Qt::Key_Return);
        gridtest::key(*s->SS, Qt::Key_Insert);
        QApplication::processEvents();
        EXPECT_EQ(s->SS->GetText(2, c.rows), before);
        EXPECT_EQ(s->SS->MaxRows(), c.rows);
        EXPECT_FALSE(s->fnHasUnsavedInput());
        s->Unload();
    }
}
