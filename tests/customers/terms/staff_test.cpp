// KNTI01076: a customer's staff.
#include <functional>

#include "customers/customers_fixture.h"

#include <QCoreApplication>
#include <QTest>

#include "app/messages.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "customers/terms/KNTI01076.h"
#include "db/db_session.h"
#include "number_refusal.h"

namespace {

using customerstest::ID_OK;
using customerstest::ID_CANCEL;

class Staff : public customerstest::CustomersTest {
protected:
    void SetUp() override
    {
        CustomersTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0101', '001', '니트본부'), "
                         "('0102', '002', '남의 본부')"));
    }
};

// After the list of a customer with staff, a new person must be inserted under the number the
// save gives out, not an update of a number that is not stored.
TEST_F(Staff, NewPersonAfterTheListIsInsertedWithTheNextNumber)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME, DEPT_CODE) VALUES ('0101', '0001', '김', '001'), "
                     "('0101', '0009', '이', '009')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(4, 1), "니트본부");
    EXPECT_EQ(s->SS->GetText(4, 2), "") << "a headquarters that is gone shows no name";
    EXPECT_EQ(s->TxtSeq->Text(), "0010");
    EXPECT_EQ(s->ModeText(), "추가");
    s->TxtName->setText("박");
    s->txtdept_code->setText("001");
    dialogs.answerMessage(ID_OK);
    answerReset(false); // the next record is not begun: the saved one stays shown
    s->Data_Save();
    EXPECT_EQ(rows("SELECT SEQ, NAME, DEPT_CODE FROM TSL156 WHERE SEQ = '0010'"), QStringList{"0010|박|001"});
    EXPECT_EQ(s->SS->MaxRows(), 3);
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->txtdept_name->Text(), "니트본부");
}

TEST_F(Staff, CustomerWithoutStaffStartsAtOneAndAFullRangeIsRefused)
{
    auto* s = handOver<KNTI01076>("KNTI01076", "0102", "MINH AN");
    EXPECT_EQ(s->TxtSeq->Text(), "0001");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_FALSE(s->TxtSeq->isEnabled());
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0102', '9999', 'x')"));
    s->TxtName->setText("y");
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("번호 오류|임직원 번호를 모두 사용하였습니다.")) << shown.last().toStdString();
    EXPECT_EQ(count("TSL156"), 1);
}

TEST_F(Staff, HeadquartersOfAnotherCustomerIsNotTaken)
{
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    s->txtdept_code->setText("002");
    s->txtdept_code->LostFocus();
    EXPECT_EQ(s->txtdept_name->Text(), "") << "only the other customer has 002";
    s->TxtName->setText("x");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"입력오류|거래처의 사업본부가 아닙니다."});
    EXPECT_EQ(count("TSL156"), 0);
}

// A customer found by its name (Enter in the name box) lists that customer's staff and proposes
// its next number, as a customer found by its code or its finder does.
TEST_F(Staff, ACustomerFoundByNameListsItsStaff)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김'), ('0101', '0002', '이'), "
                     "('0102', '0005', 'AN')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    const struct {
        const char *name, *code;
        int rows;
        const char* proposal;
    } cases[] = {{"MINH AN", "0102", 1, "0006"}, {"한빛", "0101", 2, "0003"}};
    for (const auto& c : cases) {
        s->TxtCust_Name->setText(QString::fromUtf8(c.name));
        int key = vbKeyReturn;
        s->TxtCust_Name->KeyDown(key, 0);
        EXPECT_EQ(s->TxtCust_Code->Text(), QString::fromUtf8(c.code)) << c.name;
        EXPECT_EQ(s->SS->MaxRows(), c.rows) << c.name;
        EXPECT_EQ(s->TxtSeq->Text(), QString::fromUtf8(c.proposal)) << c.name;
    }
}

// The headquarters finders list the customer's own, each box heading its codes its own way, and
// open nothing without a customer.
TEST_F(Staff, HeadquartersFindersOfTheCustomerOnly)
{
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    struct Case {
        cText* box;
        const char* codeHeader;
    };
    for (const Case& c : {Case{s->txtdept_code, "사업부 코드"}, Case{s->txtdept_name, "사업부코드"}})
        expectFinder(c.box, "사업부 찾기 ", QString::fromUtf8(c.codeHeader), "사업부명", QStringList{"001"});
    const qsizetype shown = dialogs.shown().size();
    s->TxtCust_Code->setText({});
    for (cText* box : {s->txtdept_code, s->txtdept_name}) {
        int key = vbKeyF9;
        box->KeyDown(key, 0);
    }
    EXPECT_EQ(dialogs.shown().size(), shown) << "no customer, no finder";
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

TEST_F(Staff, EmptyCustomerAndNumberSaveNothingSilently)
{
    gsCustCode.clear();
    gsCustName.clear();
    auto* s = open<KNTI01076>("KNTI01076");
    EXPECT_EQ(s->TxtSeq->Text(), "0001");
    s->TxtSeq->setText("");
    s->TxtName->setText("x");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(count("TSL156"), 0);
    s->SS->Click(1, 1);
    EXPECT_EQ(s->ModeText(), "추가") << "no row is chosen without a customer";
}

TEST_F(Staff, RowClickUpdateAndDeleteThenTheNumberIsGivenAgain)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김'), ('0101', '0002', '이')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    s->SS->Click(1, 0);
    EXPECT_EQ(s->ModeText(), "추가");
    s->SS->Click(1, 2);
    EXPECT_EQ(s->TxtName->Text(), "이");
    EXPECT_EQ(s->ModeText(), "조회");
    s->TxtHTel->setText("090");
    dialogs.answerMessage(ID_OK);
    answerReset(false); // the next record is not begun: the saved one stays shown
    s->Data_Save();
    EXPECT_EQ(one("SELECT HTEL FROM TSL156 WHERE SEQ = '0002'"), "090");
    dialogs.answerMessage(ID_OK);
    s->Data_del();
    EXPECT_EQ(count("TSL156"), 1);
    s->Data_Insert();
    EXPECT_EQ(s->TxtSeq->Text(), "0002") << "the highest number deleted is given again";
}

// A person shown and changed, then Enter in the customer's name box (reached by Shift+Tab; its
// look-up reads the list and proposes the next number): the unsaved-input question comes first.
// Leaving the typing takes the proposal; staying with it keeps the person it was typed over, the
// number and mode with him, so that the save updates him rather than storing a copy.
TEST_F(Staff, ACustomerLookUpOverTypedChangesAsksAndStayingKeepsThePerson)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김'), ('0101', '0002', '이')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    const struct {
        int answer;
        const char *seq, *mode;
    } cases[] = {{ID_CANCEL, "0002", "조회"}, {platform::ID_NO, "0003", "추가"}};
    for (const auto& c : cases) {
        s->SS->Click(1, 2);
        ASSERT_EQ(s->ModeText(), "조회") << c.answer;
        s->TxtHTel->setText({});
        QTest::keyClicks(s->TxtHTel, "090");
        boxes();
        dialogs.answerMessage(c.answer);
        int enter = vbKeyReturn;
        s->TxtCust_Name->KeyDown(enter, 0);
        EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question, answer " << c.answer;
        EXPECT_EQ(s->TxtSeq->Text(), QString::fromUtf8(c.seq)) << c.answer;
        EXPECT_EQ(s->ModeText(), QString::fromUtf8(c.mode)) << c.answer;
        EXPECT_EQ(s->TxtName->Text(), "이") << c.answer;
        if (c.answer != ID_CANCEL) continue;
        // Stayed with: the save updates the person the change was typed over.
        dialogs.answerMessage(ID_OK);
        answerReset(false);
        s->Data_Save();
        EXPECT_EQ(rows("SELECT SEQ, NAME, HTEL FROM TSL156 ORDER BY SEQ"), (QStringList{"0001|김|", "0002|이|090"}));
    }
}

// The clerk is told of the delete over the person he deleted: the list is read again and the
// form cleared for the next person only after he has closed the box.
TEST_F(Staff, TheDeleteIsToldBeforeTheListIsReadAgain)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김'), ('0101', '0002', '이')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    s->SS->Click(1, 2);
    ASSERT_EQ(s->ModeText(), "조회");
    struct Watching : platform::ScriptedDialogs {
        std::function<void(const QString&)> seen;
        int showMessage(const QString& text, int flags, const QString& title) override
        {
            if (seen) seen(text);
            return ScriptedDialogs::showMessage(text, flags, title);
        }
    } watching;
    platform::Dialogs* before = platform::Dialogs::install(&watching);
    QStringList atTheBox;
    watching.seen = [&](const QString& text) {
        if (text == gsMsg(2)) atTheBox = {s->TxtName->Text(), s->SS->GetText(1, 2)};
    };
    watching.answerMessage(ID_OK).answerMessage(ID_OK);
    s->Data_del();
    platform::Dialogs::install(before);
    EXPECT_EQ(atTheBox, (QStringList{"이", "0002"}));
    EXPECT_EQ(s->TxtName->Text(), "");
    EXPECT_EQ(s->SS->GetText(1, 2), "");
    EXPECT_EQ(count("TSL156"), 1);
}

// The staff's own refusals, whole, in each work language: Korean, and Vietnamese when the work
// language is "1". Nothing refused is stored.
TEST_F(Staff, TheNumberingsRefusalSpeaksTheWorkLanguage)
{
    auto* s = handOver<KNTI01076>("KNTI01076", "0102", "MINH AN");
    ASSERT_EQ(s->TxtSeq->Text(), "0001");
    // The last number taken by another workstation after the screen proposed its own.
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0102', '9999', 'x')"));
    s->TxtName->setText("y");
    for (const auto& [language, expected] : {std::pair{"", "번호 오류|임직원 번호를 모두 사용하였습니다.     (9999)"},
                                             {"1", "번호 오류|Đã dùng hết số nhân viên.     (9999)"}}) {
        SCOPED_TRACE(*language ? "used up (Vietnamese)" : "used up (Korean)");
        numbertest::WorkLanguage work(language);
        s->Data_Save();
        EXPECT_EQ(boxes().join('/').section('/', -1), QString::fromUtf8(expected));
    }
    EXPECT_EQ(count("TSL156", "CUST_CODE = '0102'"), 1);
}

TEST_F(Staff, TheHeadquartersRefusalSpeaksTheWorkLanguage)
{
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    for (const auto& [language, expected] :
         {std::pair{"", "입력오류|거래처의 사업본부가 아닙니다."}, {"1", "입력오류|Không phải khối kinh doanh của khách hàng."}}) {
        SCOPED_TRACE(*language ? "another customer's headquarters (Vietnamese)" : "another customer's headquarters (Korean)");
        numbertest::WorkLanguage work(language);
        s->txtdept_code->setText("002");
        s->txtdept_code->LostFocus();
        s->TxtName->setText("x");
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
    }
    EXPECT_EQ(count("TSL156", "CUST_CODE = '0101'"), 0);
}

// The next number that cannot be read is told with the database's reason, where the number box
// was left empty without a word; the save still gives the number out inside its transaction.
TEST_F(Staff, AnUnreadNextNumberIsTold)
{
    ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김')"));
    auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
    boxes(); // what the opening showed
    {
        db::FailNextStatement failing(QStringLiteral("MAX(SEQ) FROM TSL156"));
        s->Data_Insert(); // a new person: the next number read
        ASSERT_TRUE(failing.met());
    }
    EXPECT_EQ(s->TxtSeq->Text(), "");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    expectErrorBox(shown[0].mid(gsMsgTitle().size() + 1));
    s->TxtName->setText("박");
    dialogs.answerMessage(ID_OK);
    answerReset(false);
    s->Data_Save();
    EXPECT_EQ(rows("SELECT SEQ, NAME FROM TSL156 WHERE NAME = '박'"), QStringList{"0002|박"});
}

} // namespace

// Back on the screen with a person shown: handed the same customer, the person stays shown and a
// save updates him; handed another customer, the boxes begin a new person of that one under its
// next number, and the save never writes the person shown before over the new customer's own.
TEST_F(Staff, ComingBackKeepsThePersonShownOfTheSameCustomerOnly)
{
    const struct {
        const char *customer, *name, *seq, *personName, *mode;
        int rows;
        const char* stored;
    } cases[] = {
        {"0101", "한빛", "0002", "이", "조회", 2, "0101|0002|이|090"},
        {"0102", "MINH AN", "0002", "", "추가", 1, "0102|0002|박|090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        ASSERT_TRUE(exec("DELETE FROM TSL156"));
        ASSERT_TRUE(exec("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME) VALUES ('0101', '0001', '김'), "
                         "('0101', '0002', '이'), ('0102', '0001', '최')"));
        auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
        s->SS->Click(1, 2);
        ASSERT_EQ(s->ModeText(), "조회");
        gsCustCode = QString::fromUtf8(c.customer);
        gsCustName = QString::fromUtf8(c.name);
        s->Form_Activate();
        EXPECT_EQ(s->TxtCust_Code->Text(), QString::fromUtf8(c.customer));
        EXPECT_EQ(s->TxtSeq->Text(), QString::fromUtf8(c.seq));
        EXPECT_EQ(s->TxtName->Text(), QString::fromUtf8(c.personName));
        EXPECT_EQ(s->ModeText(), QString::fromUtf8(c.mode));
        EXPECT_EQ(s->SS->MaxRows(), c.rows);
        if (s->TxtName->Text().isEmpty()) s->TxtName->setText("박");
        s->TxtHTel->setText("090");
        dialogs.answerMessage(ID_OK);
        answerReset(false);
        s->Data_Save();
        EXPECT_EQ(rows("SELECT CUST_CODE, SEQ, NAME, HTEL FROM TSL156 WHERE HTEL IS NOT NULL"),
                  QStringList{QString::fromUtf8(c.stored)});
        EXPECT_EQ(one("SELECT NAME FROM TSL156 WHERE CUST_CODE = '0102' AND SEQ = '0001'"), "최");
        s->Unload();
    }
}


// A headquarters chosen in a finder is input as much as one typed: closing over it, or reading
// another person or customer, asks before it is lost.
TEST_F(Staff, AHeadquartersChosenInAFinderIsInputToKeep)
{
    for (const char* box : {"txtdept_code", "txtdept_name"}) {
        SCOPED_TRACE(box);
        auto* s = handOver<KNTI01076>("KNTI01076", "0101", "한빛");
        ASSERT_FALSE(s->fnHasUnsavedInput());
        auto* b = s->findChild<cText*>(QString::fromLatin1(box));
        ASSERT_NE(b, nullptr);
        dialogs.answerFinderByCode(QStringLiteral("001"));
        int key = vbKeyF9;
        b->KeyDown(key, 0);
        EXPECT_EQ(s->txtdept_code->Text(), "001");
        EXPECT_EQ(s->txtdept_name->Text(), "니트본부");
        EXPECT_TRUE(s->fnHasUnsavedInput());
        s->sbMarkSaved();
        s->close();
        QCoreApplication::processEvents();
    }
}
