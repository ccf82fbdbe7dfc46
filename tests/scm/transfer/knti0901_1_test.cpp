// KNTI0901_1: the yarn button with receipts only, returns only, both and neither; a day whose
// last documents were deleted at the mill run all the same, withdrawing them; the refusals
// before anything runs (a bad date, no customer, no save right); the approved day refused with
// the screen's box; an error text shown with "오류" and no completion box after it; an SCM
// connection that would not open stops a run at the approval count.
#include "scm/scm_fixture.h"

#include <functional>

#include <QApplication>

#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "number_refusal.h"
#include "pointer_at_boxes.h"
#include "scm/transfer/KNTI0901_1.h"

namespace {

class TransferScreen : public scmtest::ScmTest {
public:
    KNTI0901_1* open(const QString& rights = QStringLiteral("1111"))
    {
        shell_->grant("KNTI0901_1", rights);
        auto* s = qobject_cast<KNTI0901_1*>(fnScreenLoad("KNTI0901_1"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    int seen_ = 0;
};

const QString kYarnQuestion = QStringLiteral("자료전송|원사입고 자료를 전송하시겠습니까?     ");


TEST_F(TransferScreen, OpensOnTodayAndTheSubsidiaryWithItsName)
{
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATNOWDate->Text(), "2026/03/03");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->txtCust_NAME->Text(), "해솔비나");
    EXPECT_TRUE(s->ScmConnection() != nullptr);
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(TransferScreen, YarnButtonWithReceiptsReturnsBothAndNeither)
{
    receipt("R4", "P1", {{"L1", "7"}}, "2026/03/04");
    yarnReturn("B5", "P1", "L1", "3", "2026/03/05");
    struct Case {
        const char* day;
        QString box;
        QStringList numbers;
    };
    const std::vector<Case> cases = {
        {"2026/03/02", "자료 변환 완료|입고자료 변환을 완료 하였습니다.", {"9316B20260302B1", "9316I20260302R1"}},
        {"2026/03/04", "자료 변환 완료|입고자료 전송을 완료 하였습니다.", {"9316I20260304R4"}},
        {"2026/03/05", "자료 변환 완료|입고자료 변환을 완료 하였습니다.", {"9316B20260305B5"}},
        {"2026/03/06", "금일 자료 없음|금일 등록된 자료가 없습니다.", {}},
    };
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        s->DATNOWDate->setText(c.day);
        dialogs.answerMessage(platform::ID_YES, "원사입고");
        s->BTNYARN_Click();
        EXPECT_EQ(messages(), QStringList({kYarnQuestion, c.box}));
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT INNO FROM HSVINA.LINKSCM.dbo.PDIN WHERE JDATE = '%1' ORDER BY INNO")
                           .arg(QString(c.day).replace('/', '-'))),
                  c.numbers);
    }
    // No: nothing runs.
    dialogs.answerMessage(platform::ID_NO);
    s->BTNMAKE_Click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(held("PDPROD", "PDNO").isEmpty());
}

TEST_F(TransferScreen, DayWhoseLastDocumentsWereDeletedWithdrawsThem)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    struct Case {
        const char* what;
        QStringList deletes;
        void (KNTI0901_1::*click)();
        QString question, done;
        const char* table;
        const char* number;
    };
    const QString makeQuestion = QStringLiteral("자료변환|생산 자료를 변환하시겠습니까?     ");
    const QString shipQuestion = QStringLiteral("자료변환|원단출고 자료를 변환하시겠습니까?     ");
    const std::vector<Case> cases = {
        {"receipts and returns",
         {"DELETE FROM MK_YARN_IPHA", "DELETE FROM MK_YARN_IPHA_MAIN", "DELETE FROM MK_BANSONG_SUB", "DELETE FROM MK_BANSONG"},
         &KNTI0901_1::BTNYARN_Click, kYarnQuestion, "자료 변환 완료|입고자료 변환을 완료 하였습니다.", "PDIN", "INNO"},
        {"production", {"DELETE FROM MK_DAYMAKE"}, &KNTI0901_1::BTNMAKE_Click, makeQuestion, "자료 변환 완료|생산자료 변환을 완료 하였습니다.",
         "PDPROD", "PDNO"},
        {"shipments", {"DELETE FROM MK_CHULHA_LOT", "DELETE FROM MK_CHULHA_MAIN"}, &KNTI0901_1::BTNCHULHA_Click, shipQuestion,
         "자료 변환 완료|출고자료 변환을 완료 하였습니다.", "PDOUT", "OUTNO"},
    };
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(held(c.table, c.number).isEmpty());
        for (const QString& sql : c.deletes) ASSERT_TRUE(exec(sql));
        dialogs.answerMessage(platform::ID_YES);
        (s->*c.click)();
        EXPECT_EQ(messages(), QStringList({c.question, c.done}));
        EXPECT_EQ(held(c.table, c.number), QStringList());
        // Withdrawn, the log names nothing of the day any more.
        dialogs.answerMessage(platform::ID_YES);
        (s->*c.click)();
        EXPECT_EQ(messages(), QStringList({c.question, "금일 자료 없음|금일 등록된 자료가 없습니다."}));
    }
}

TEST_F(TransferScreen, BadDateNoCustomerOrNoSaveRightRefusedBeforeAnything)
{
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText("");
    s->BTNYARN_Click();
    EXPECT_EQ(messages(), QStringList({"조회일자 누락|조회일자 입력이 잘못되었습니다.     "}));
    s->DATNOWDate->setText(scmtest::kDay);
    s->TxtCust_CODE->setText("");
    s->BTNCHULHA_Click();
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 선택하십시오.     "}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCM_TRANSFER"), "0");

    ASSERT_TRUE(exec("DELETE FROM TCFPMS"));
    ASSERT_TRUE(shell_->grant("KNTI0901_1", "0011"));
    s->TxtCust_CODE->setText("0003");
    s->BTNMAKE_Click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("사용권한|")) << shown[0].toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCM_TRANSFER"), "0");
}

TEST_F(TransferScreen, ApprovedDayRefusedAndAnErrorTextWithoutACompletionBox)
{
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    dialogs.answerMessage(platform::ID_YES);
    s->BTNYARN_Click();
    messages();
    // Another customer's approved receipt of the day refuses the yarn button for every customer.
    ASSERT_TRUE(execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDIN (INNO, SERL, JDATE, WGT, pdchk) VALUES ('9316I20260302ZZ', 1, '2026-03-02', 1, 'Y')"));
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 1"));
    dialogs.answerMessage(platform::ID_YES);
    {
        // The refusal's box under the arrow: the run's hourglass ended before it.
        pointertest::PointerAtBoxes pointer(dialogs);
        s->BTNYARN_Click();
        EXPECT_EQ(pointer.boxes, QStringList({"자료전송|arrow", "입고자료 전송 실패|arrow"}));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages(), QStringList({kYarnQuestion, "입고자료 전송 실패|이미 승인처리된 데이터 입니다.\r\n계속 하시려면 해솔비나에 승인취소 "
                                                      "요청 후 작업 바랍니다"}));
    EXPECT_EQ(one("SELECT SUM(WGT) FROM HSVINA.LINKSCM.dbo.PDIN WHERE INNO = '9316I20260302R1'"), "150.5");

    // Production stays possible; an unmapped style's day answers its error and nothing more.
    production("M02", 1, "P2", {{"R0009", "10"}});
    dialogs.answerMessage(platform::ID_YES, "생산");
    s->BTNMAKE_Click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("|") && shown[1].contains("ST-2") && shown[1].endsWith("오류")) << shown[1].toStdString();
    ASSERT_TRUE(exec("DELETE FROM MK_DAYMAKE WHERE MACH_CODE = 'M02'"));
    dialogs.answerMessage(platform::ID_YES);
    s->BTNMAKE_Click();
    EXPECT_EQ(messages(), QStringList({"자료변환|생산 자료를 변환하시겠습니까?     ", "자료 변환 완료|생산자료 변환을 완료 하였습니다."}));
    EXPECT_EQ(held("PDPROD", "PDNO").size(), 1);
}

// The yarn button's own summary of a run that failed in part, whole, in each work language: each
// part's line, sent, without data or with its error (the error's "오류" as the screen shows it).
TEST_F(TransferScreen, TheYarnRunsSummarySpeaksTheWorkLanguage)
{
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    yarnReturn("B9", "P2", "L1", "5"); // a return of the unmapped style: the returns fail
    // The day's receipts deleted before anything went over: nothing of them to withdraw either.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA"));
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN"));
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* korean;
        const char* vietnamese;
    };
    const Case cases[] = {
        {"no receipts", [] {}, "|원사입고: 자료 없음\r\n원사반품: SCM 연결코드가 없는 스타일이 있어 전송하지 않았습니다: ST-2오류",
         "|Nhập sợi: Không có dữ liệu\r\nTrả sợi: Có style chưa có mã liên kết SCM nên không truyền dữ liệu: ST-2오류"},
        {"receipts sent", [&] { receipt("R1", "P1", {{"L1", "100.5"}}); },
         "|원사입고: 전송 완료\r\n원사반품: SCM 연결코드가 없는 스타일이 있어 전송하지 않았습니다: ST-2오류",
         "|Nhập sợi: Đã truyền xong\r\nTrả sợi: Có style chưa có mã liên kết SCM nên không truyền dữ liệu: ST-2오류"},
    };
    for (const Case& c : cases) {
        c.before();
        numbertest::sbInEachWorkLanguage(c.name, c.korean, c.vietnamese, [&](const auto& expected) {
            dialogs.answerMessage(platform::ID_YES);
            s->BTNYARN_Click();
            EXPECT_EQ(messages(), QStringList({kYarnQuestion, QString::fromUtf8(expected)}));
        });
    }
}

TEST_F(TransferScreen, ScmConnectionThatWouldNotOpenStopsTheRun)
{
    scm::fnScmSetConnector([](QString* error) {
        *error = QStringLiteral("login failed for user \"scm\"");
        return std::shared_ptr<db::Connection>();
    });
    KNTI0901_1* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(messages(), QStringList()) << "the screen opens with its defaults";
    s->DATNOWDate->setText(scmtest::kDay);
    dialogs.answerMessage(platform::ID_YES);
    {
        pointertest::PointerAtBoxes pointer(dialogs);
        s->BTNCHULHA_Click();
        EXPECT_EQ(pointer.boxes, QStringList({"자료변환|arrow", gsMsgTitle() + "|arrow"}));
    }
    EXPECT_EQ(messages(), QStringList({"자료변환|원단출고 자료를 변환하시겠습니까?     ", gsMsgTitle() + "|login failed for user \"scm\""}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCM_TRANSFER"), "0");
    // Reachable again: the next run opens it.
    scm::fnScmSetConnector([this](QString*) { return openScm(); });
    dialogs.answerMessage(platform::ID_YES);
    s->BTNCHULHA_Click();
    EXPECT_EQ(messages().value(1), "자료 변환 완료|출고자료 변환을 완료 하였습니다.");
}

} // namespace
