// KNTI01072: a customer's payment and closing terms, handed over from the customer master.
#include "customers/customers_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <functional>

#include "app/shell/form_title.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/buttons.h"
#include "controls/boxes/text_box.h"
#include "customers/terms/KNTI01072.h"
#include "number_refusal.h"

namespace {

using customerstest::ID_CANCEL;
using customerstest::ID_OK;
using platform::ID_NO;

class Terms : public customerstest::CustomersTest {};

TEST_F(Terms, CustomerWithoutTermsStartsANewRecordAndSaveInsertsIt)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    EXPECT_EQ(s->txtCust_NAME->Text(), "한빛");
    EXPECT_TRUE(s->OptMagam_Fgu[1]->Value()) << "당월";
    EXPECT_EQ(s->CBOEx_Rate->Text(), "없음");
    EXPECT_EQ(status(), "조건에 해당하는 자료가 없습니다.");
    EXPECT_TRUE(gsCustCode.isEmpty()) << "the hand-over is emptied after use";
    EXPECT_EQ(buttonsOn(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));

    s->DatBegin_Date->setText("2019/03/01");
    s->TxtBank_Code->setText("002");
    s->TxtGaeJwa_Code->setText("700-000-2222");
    s->CBOEx_Rate->setListIndex(2);
    s->OptMagam_Fgu[0]->setValue(true);
    s->FltMagam_FD->setText("26");
    s->FltMagam_FD_KeyUp();
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    s->Data_Save();
    EXPECT_EQ(rows("SELECT BEGIN_DATE, MAGAM_FGU, MAGAM_FD, MAGAM_TD, BANK_BULRU, EX_RATE FROM TSL151"),
              QStringList{"2019/03/01|0|26|25|01|4"});
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->TxtBank_Name->Text(), "Shinhan Bank") << "the bank group the screen never writes names the bank";
    EXPECT_EQ(s->TxtGaeJwa_Name->Text(), "해솔 USD");
    EXPECT_FALSE(s->TxtCust_CODE->isEnabled());
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/26', '0101')"), "2024/04/25");
}

TEST_F(Terms, ClosingEndDayFollowsTheStartDayUnderThePreviousMonth)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    s->FltMagam_TD->setText("30");
    s->FltMagam_FD->setText("15");
    s->FltMagam_FD_KeyUp();
    EXPECT_EQ(s->FltMagam_TD->Value(), 30) << "당월 leaves the end day as typed";
    s->OptMagam_Fgu[0]->setValue(true);
    EXPECT_EQ(s->TxtMagam_FGU->Text(), "0");
    s->FltMagam_FD_KeyUp();
    EXPECT_EQ(s->FltMagam_TD->Value(), 14);
    s->FltMagam_FD->setText("1");
    s->FltMagam_FD_KeyUp();
    EXPECT_EQ(s->FltMagam_TD->Value(), 0);
    // Emptied to type another day: nothing is said while the key is pressed, only when the box
    // is left below 1 (and after the event that left it).
    s->FltMagam_FD->setText("");
    s->FltMagam_FD_KeyUp();
    EXPECT_TRUE(boxes().isEmpty()) << "no box inside a key event";
    EXPECT_EQ(s->FltMagam_TD->Value(), 0);
    s->FltMagam_FD_LostFocus();
    EXPECT_TRUE(boxes().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList{"입력오류|1일보다 작은 일자를 입력하실 수 없습니다. "});
    EXPECT_EQ(s->FltMagam_TD->Value(), 0);
    s->FltMagam_FD->setText("8");
    s->FltMagam_FD_KeyUp();
    s->FltMagam_FD_LostFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes().isEmpty()) << "a whole day is left without a word";
    EXPECT_EQ(s->FltMagam_TD->Value(), 7);
}

TEST_F(Terms, BadInputIsRefusedBeforeAnythingIsStored)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    struct Case {
        const char *type, *fd, *td, *day, *months, *message;
    };
    const Case cases[] = {
        {"0", "0", "0", "10", "1", "마감시작일은 1일부터 31일까지 입력하십시오."},
        {"0", "32", "0", "10", "1", "마감시작일은 1일부터 31일까지 입력하십시오."},
        {"1", "1", "31", "10", "한", "결제일의 개월수는 숫자로 입력하십시오."},
    };
    for (const Case& c : cases) {
        s->TxtMagam_FGU->setText(c.type);
        s->FltMagam_FD->setText(c.fd);
        s->FltMagam_TD->setText(c.td);
        s->FltGeul_D->setText(c.day);
        s->TxtGeul_DGU->setText(c.months);
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList{QString("입력오류|") + c.message}) << c.message;
    }
    s->TxtBank_Code->setText("001");
    s->TxtGaeJwa_Code->setText("700-000-2222");
    s->TxtGeul_DGU->setText("1");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"입력오류|입금 은행의 계좌가 아닙니다."}) << "another bank's account";
    EXPECT_EQ(count("TSL151"), 0);
}

// What no reader takes for other terms is stored as typed: a start day under the current month
// (read by no period), the end day (read by nobody) and a payment day past 31 (the due date takes
// the month's last day for it).
TEST_F(Terms, DaysNoReaderMistakesAreStoredAsTyped)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    const struct {
        const char *type, *fd, *td, *day, *stored;
    } cases[] = {
        {"1", "40", "0", "10", "1|40|0|10"},
        {"1", "1", "45", "10", "1|1|45|10"},
        {"0", "15", "45", "35", "0|15|45|35"},
    };
    const char* question = "자료를 입력하시겠습니까?"; // the first save inserts, the others update
    for (const auto& c : cases) {
        s->TxtMagam_FGU->setText(c.type);
        s->FltMagam_FD->setText(c.fd);
        s->FltMagam_TD->setText(c.td);
        s->FltGeul_D->setText(c.day);
        dialogs.answerMessage(ID_OK, question);
        s->Data_Save();
        const QStringList shown = boxes();
        EXPECT_TRUE(shown.size() == 1 && shown[0].endsWith(question)) << "the question alone: " << shown.join(", ").toStdString();
        EXPECT_EQ(rows("SELECT MAGAM_FGU, MAGAM_FD, MAGAM_TD, GEUL_D FROM TSL151"), QStringList{c.stored});
        question = "자료를 수정하시겠습니까?";
    }
}

TEST_F(Terms, StoredValuesOutsideTheChoicesShowTheFirstChoice)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD, EX_RATE) VALUES ('0102', '', 10, 7)"));
    auto* s = handOver<KNTI01072>("KNTI01072", "0102", "MINH AN");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_TRUE(s->OptMagam_Fgu[0]->Value()) << "an empty closing type shows 전월";
    EXPECT_EQ(s->CBOEx_Rate->Text(), "없음");
}

// A rate basis the list no longer offers shows "없음" and is kept as stored, whichever record the
// screen showed before: an untouched save writes back what it read.
TEST_F(Terms, ARateBasisTheListNoLongerOffersIsKeptAsStored)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, EX_RATE) VALUES ('0101', '1', 4), ('0102', '1', 7)"));
    struct Case {
        const char* reached;
        const char* first;
    } cases[] = {{"queried from a reset", "0102"}, {"moved to from a basis the list offers", "0101"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = CASE CUST_CODE WHEN '0101' THEN 4 ELSE 7 END"));
        auto* s = handOver<KNTI01072>("KNTI01072", c.first, "");
        if (QString::fromLatin1(c.first) != "0102") s->Data_Next();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0102");
        EXPECT_EQ(s->CBOEx_Rate->Text(), "없음");
        EXPECT_EQ(s->TXTEx_Rate->Text(), "7");
        dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
        s->Data_Save();
        EXPECT_EQ(one("SELECT EX_RATE FROM TSL151 WHERE CUST_CODE = '0102'"), "7");
        s->close();
        QCoreApplication::processEvents();
    }
}

// A code chosen in a finder is input as much as one typed: closing over it asks before it is lost.
TEST_F(Terms, ACodeChosenInAFinderIsInputToKeep)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, GEUL_CODE, BANK_CODE, GAEJWA_CODE) "
                     "VALUES ('0101', '1', '003', '001', '0071-000-1111')"));
    ASSERT_TRUE(exec("INSERT INTO TAB02D1 VALUES ('001', '0071-000-3333', '해솔 EUR')"));
    struct Case {
        const char* box;
        const char* code;
    } cases[] = {{"TxtGeul_Code", "001"}, {"TxtBank_Code", "002"}, {"TxtGaeJwa_Code", "0071-000-3333"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
        ASSERT_EQ(s->ModeText(), "조회");
        ASSERT_FALSE(s->fnHasUnsavedInput());
        auto* box = s->findChild<cText*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        dialogs.answerFinderByCode(QString::fromLatin1(c.code));
        int key = vbKeyF9;
        box->KeyDown(key, 0);
        EXPECT_EQ(box->Text(), c.code);
        EXPECT_TRUE(s->fnHasUnsavedInput());
        s->sbMarkSaved();
        s->close();
        QCoreApplication::processEvents();
    }
}

// The closing type and the rate basis are chosen in the options and the list, not in the hidden
// holders the record is bound to: a choice there is input to keep all the same.
TEST_F(Terms, TheClosingTypeAndTheRateBasisChosenAreInputToKeep)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, EX_RATE) VALUES ('0101', '0', 999)"));
    struct Case {
        const char* what;
        std::function<void(KNTI01072&)> choose;
    } cases[] = {{"당월 clicked", [](KNTI01072& s) { s.OptMagam_Fgu[1]->click(); }},
                 {"the next rate basis taken with the arrow key", [](KNTI01072& s) {
                      s.CBOEx_Rate->setFocus();
                      QTest::keyClick(s.CBOEx_Rate, Qt::Key_Down);
                  }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
        ASSERT_EQ(s->ModeText(), "조회");
        ASSERT_FALSE(s->fnHasUnsavedInput());
        c.choose(*s);
        EXPECT_NE(s->TxtMagam_FGU->Text() + s->TXTEx_Rate->Text(), "0999") << "the choice reached the holder";
        EXPECT_TRUE(s->fnHasUnsavedInput());
        s->sbMarkSaved();
        s->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Terms, DeleteAsksThenShowsTheNextCustomersTerms)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU) VALUES ('0101', '1'), ('0102', '0')"));
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    dialogs.answerMessage(ID_CANCEL, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(count("TSL151"), 2);
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(count("TSL151"), 1);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    EXPECT_EQ(s->ModeText(), "조회");
}

// The reset runs the rights check again and goes on whatever it answers: a right withdrawn while
// the terms are open leaves only Exit on, and the screen stays open with what it shows.
TEST_F(Terms, ARightWithdrawnBeforeAResetKeepsTheScreenOpen)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    const QPointer<KNTI01072> alive(s);
    ASSERT_EQ(int(giOpenFormCount), 1);
    ASSERT_TRUE(exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI01072'"));
    s->Data_Insert();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull()) << "closed by the reset";
    EXPECT_EQ(int(giOpenFormCount), 1);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(buttonsOn(), QList<int>({10}));
}

// A customer's name typed for its finder, or its code typed, is where to go, no input to keep:
// the query the finder's choice runs asks nothing; what else was typed is still asked about.
TEST_F(Terms, TheCustomerTypedToLookForIsNoInputToKeep)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU) VALUES ('0102', '1')"));
    const struct {
        bool alsoTyped;            // a begin date typed besides the name
        std::optional<int> answer; // to the unsaved-input question, none when it must not come
        const char* code;          // the customer shown afterwards
    } cases[] = {
        {false, std::nullopt, "0102"},
        {true, ID_NO, "0102"},
    };
    for (const auto& c : cases) {
        auto* s = open<KNTI01072>("KNTI01072");
        boxes();
        QTest::keyClicks(s->txtCust_NAME, "MINH");
        if (c.alsoTyped) QTest::keyClicks(s->DatBegin_Date, "20190301");
        dialogs.answerFinderByCode("0102", "거래처 찾기");
        if (c.answer) dialogs.answerMessage(*c.answer, "저장하지 않은 입력 내용이 있습니다.");
        int f9 = vbKeyF9;
        s->txtCust_NAME->KeyDown(f9, 0);
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code) << c.alsoTyped;
        EXPECT_EQ(boxes().size(), c.answer ? 1 : 0) << c.alsoTyped;
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Unload();
    }
}

// The terms' own refusals, whole, in each work language: Korean, and Vietnamese when the work
// language is "1". Nothing refused is stored.
TEST_F(Terms, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto* s = handOver<KNTI01072>("KNTI01072", "0101", "한빛");
    const struct {
        const char *what, *type, *fd, *td, *day, *months, *account, *korean, *vietnamese;
    } cases[] = {
        {"a start day below 1", "0", "0", "0", "10", "1", "", "마감시작일은 1일부터 31일까지 입력하십시오.",
         "Hãy nhập ngày bắt đầu chốt sổ từ ngày 1 đến ngày 31."},
        {"months no number", "1", "1", "31", "10", "한", "", "결제일의 개월수는 숫자로 입력하십시오.",
         "Hãy nhập số tháng của ngày thanh toán bằng số."},
        {"another bank's account", "1", "1", "31", "10", "1", "700-000-2222", "입금 은행의 계좌가 아닙니다.",
         "Không phải tài khoản của ngân hàng nhận tiền."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            s->TxtMagam_FGU->setText(c.type);
            s->FltMagam_FD->setText(c.fd);
            s->FltMagam_TD->setText(c.td);
            s->FltGeul_D->setText(c.day);
            s->TxtGeul_DGU->setText(c.months);
            s->TxtBank_Code->setText(*c.account ? "001" : "");
            s->TxtGaeJwa_Code->setText(c.account);
            s->Data_Save();
            EXPECT_EQ(boxes(), QStringList{QString("입력오류|") + QString::fromUtf8(expected)});
        });
    EXPECT_EQ(count("TSL151"), 0);
}

} // namespace
