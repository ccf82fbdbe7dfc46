// KNTI0706: the month's customers listed with their ticks, the changed ticks saved for the month
// that was listed, a second save writing nothing, a concurrent change refused, the empty month.
#include "settlement/settlement_fixture.h"

#include "settlement/closing/KNTI0706.h"
#include "refusing_trigger.h"

namespace {

using namespace settlementtest;

class ClosingScreen : public SettlementTest {
public:
    void SetUp() override
    {
        for (const char* code : {"0001", "0002", "0003"})
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('%1', 'C%1', 'Y', 'Y')")
                                 .arg(QLatin1String(code))));
        ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0002', 'Y')"));
        s = open<KNTI0706>("KNTI0706");
        ASSERT_NE(s, nullptr);
    }
    QStringList ticks()
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << s->SS->GetText(KNTI0706::kCode, r) + ":" + s->SS->GetText(KNTI0706::kTick, r);
        return out;
    }
    void tick(int row, bool on) { s->SS->SetText(KNTI0706::kTick, row, on ? "1" : "0"); }
    QStringList history() { return rows("SELECT YYYYMM, COM_CODE, GUBN FROM MK_MAGAM_HIS ORDER BY COM_CODE"); }

    KNTI0706* s = nullptr;
};

TEST_F(ClosingScreen, ListsTicksAndSavesTheChangedRowsOfTheListedMonth)
{
    EXPECT_EQ(s->DATMONTH->Text(), "2024/03") << "opens on the current month";
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    EXPECT_EQ(ticks(), QStringList({"0001:0", "0002:1", "0003:0"}));
    tick(1, true);
    tick(2, false);
    tick(3, true);
    tick(3, false); // ticked and cleared again: unchanged
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"|" + gsMsgSaved()}));
    EXPECT_EQ(rows("SELECT COM_CODE, GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = '2024/02' ORDER BY COM_CODE"),
              QStringList({"0001|Y", "0002|N"}));
    EXPECT_EQ(history(), QStringList({"2024/02|0001|Y", "2024/02|0002|N"}));

    s->Data_Save(); // the saved ticks are the loaded ones now
    EXPECT_EQ(history().size(), 2);
}

// A tick changed by the user is unsaved input until it is saved or put back: closing the screen asks.
TEST_F(ClosingScreen, AChangedTickIsUnsavedInput)
{
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "the listing is no edit";
    s->SS->noteUserEdit();
    tick(1, true);
    EXPECT_TRUE(s->fnHasUnsavedInput());
    tick(1, false);
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "put back as listed";
    s->SS->noteUserEdit();
    tick(2, false);
    EXPECT_TRUE(s->fnHasUnsavedInput());
    s->Data_Save();
    EXPECT_FALSE(s->fnHasUnsavedInput());
    EXPECT_EQ(history(), QStringList({"2024/02|0002|N"}));
}

TEST_F(ClosingScreen, AMonthChangeClearsTheListAndNeverSavesIntoIt)
{
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    s->DATMONTH->setText("2024/04"); // nothing changed yet: cleared without a question
    EXPECT_EQ(ticks(), QStringList({":0"}));
    EXPECT_EQ(s->QueriedMonth(), "");

    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    s->SS->noteUserEdit();
    tick(1, true);
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다."); // stays: the list and its month
    s->DATMONTH->setText("2024/04");
    EXPECT_EQ(s->DATMONTH->Text(), "2024/02");
    const QStringList asked = messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("입력 내용 확인|")) << asked[0].toStdString();
    s->Data_Save();
    EXPECT_EQ(rows("SELECT YYYYMM, COM_CODE FROM MK_MAGAM_JUNG WHERE GUBN = 'Y' ORDER BY 2"),
              QStringList({"2024/02|0001", "2024/02|0002"}));
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_JUNG WHERE YYYYMM = '2024/04'"), "0");
}

// Changed ticks met by a month change get the unsaved-input question: Save writes them under the
// month they were listed for, Drop lets them go, Cancel keeps the list and its month; the other
// month never receives them.
TEST_F(ClosingScreen, AMonthChangeOverChangedTicksOffersTheirSave)
{
    const struct {
        const char* what;
        int answer;
        const char* monthAfter;
        QStringList ticksAfter;
        QStringList stored; // the closed months
    } cases[] = {
        {"save", platform::ID_YES, "2024/04", {":0"}, {"2024/02|0001", "2024/02|0002"}},
        {"drop", platform::ID_NO, "2024/04", {":0"}, {"2024/02|0002"}},
        {"stay", platform::ID_CANCEL, "2024/02", {"0001:1", "0002:1", "0003:0"}, {"2024/02|0002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG WHERE COM_CODE <> '0002'"));
        s->sbMarkSaved();
        s->DATMONTH->setText("2024/02");
        s->Data_Query();
        s->SS->noteUserEdit();
        tick(1, true);
        messages();
        dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다.");
        s->DATMONTH->setText("2024/04");
        const QStringList asked = messages();
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked[0].startsWith("입력 내용 확인|")) << asked[0].toStdString();
        EXPECT_EQ(s->DATMONTH->Text(), QString::fromUtf8(c.monthAfter));
        EXPECT_EQ(ticks(), c.ticksAfter);
        EXPECT_EQ(rows("SELECT YYYYMM, COM_CODE FROM MK_MAGAM_JUNG WHERE GUBN = 'Y' ORDER BY 2"), c.stored);
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(ClosingScreen, AConcurrentChangeIsRefused)
{
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    tick(1, true);
    tick(3, true);
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0003', 'Y')"));
    s->Data_Save();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("저장실패|0003")) << shown[0].toStdString();
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_JUNG WHERE COM_CODE = '0001'"), "0");
    EXPECT_TRUE(history().isEmpty());
}

// A write the database refuses: the failed-save words in a plain OK box under 저장실패, nothing kept
TEST_F(ClosingScreen, ARefusedWriteSaysSoInAPlainBox)
{
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    tick(1, true);
    refusaltest::sbRefuse(*gobjConnHolder->Connection(), "INSERT", "MK_MAGAM_HIS");
    s->Data_Save();
    refusaltest::sbAllow(*gobjConnHolder->Connection(), "MK_MAGAM_HIS");
    const QList<platform::ShownDialog>& shown = dialogs.shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().title, "저장실패");
    EXPECT_EQ(shown.last().text, " 저장중 에러가발생하여 실행하지 못했습니다. ");
    EXPECT_EQ(shown.last().flags, platform::MB_OK);
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_JUNG WHERE COM_CODE = '0001'"), "0");
}

TEST_F(ClosingScreen, AnEmptyMonthIsNotQueried)
{
    s->DATMONTH->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList({"조회일자 누락|조회일자를 입력하여 주십시오."}));
    s->Data_Save(); // the empty row is never written
    EXPECT_EQ(one("SELECT count(*) FROM MK_MAGAM_HIS"), "0");
}

// Only the tick of a listed customer is open to the user.
TEST_F(ClosingScreen, OnlyTheTickIsOpen)
{
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 3);
    EXPECT_EQ(fnOpenColumns(*s->SS, 1), std::vector<int>{KNTI0706::kTick});
}

} // namespace
