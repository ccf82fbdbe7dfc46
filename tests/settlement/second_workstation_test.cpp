// The settlement screens' writers with another workstation at the same rows: each screen reads, a
// second real connection changes a row it shows, and the write is refused with the box, the
// other's change kept; read again, it goes through.
#include "settlement/residual/residual_fixture.h"
#include "settlement/statement/statement_fixture.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "data/row_image.h"
#include "settlement/residual/KNTI0720.h"

namespace {

using namespace settlementtest;

const QString kStaleRefusal = QStringLiteral("저장 실패|다른 사용자가 변경하였습니다. 다시 조회하십시오.");

class SecondWorkstationTest : public StatementTest {
public:
    SecondWorkstationTest() : StatementTest(true) {}
    void runStyleEnd(bool instant);
};

// One writer: the stored row it starts from, what the other workstation writes between the read
// and the click, and the row read back after the refusal.
struct Writer {
    const char* name;
    const char* before; // M_GUBUN, M_YYMM of the style
    const char* otherWrites;
    const char* stored;
};

// The style end's writers, each with the other's change made before the click, or `instant`:
// held open and committed while the click's save waits for the style's lock.
void SecondWorkstationTest::runStyleEnd(bool instant)
{
    const std::vector<Writer> writers = {
        {"style end, another workstation ended it in another month", "M_GUBUN = 'N', M_YYMM = NULL",
         "UPDATE MK_JSTYLE SET M_GUBUN = 'Y', M_YYMM = '2024/01' WHERE PO_NO = '2402000001'", "Y|2024/01"},
        {"style back to progress, another workstation moved its end month", "M_GUBUN = 'Y', M_YYMM = '2024/01'",
         "UPDATE MK_JSTYLE SET M_YYMM = '2023/12' WHERE PO_NO = '2402000001'", "Y|2023/12"},
        {"style end, another workstation ended it and put it back", "M_GUBUN = 'N', M_YYMM = NULL",
         "UPDATE MK_JSTYLE SET M_GUBUN = 'N', M_YYMM = NULL, UP_SCODE = 'S1001' WHERE PO_NO = '2402000001'", nullptr},
    };
    // Something left to settle, so that the style's lookup offers it.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 1, 100)"));
    billing("2024/01", "2402000001", 1, 1, "60", "100");
    const QString stored = "SELECT M_GUBUN, COALESCE(M_YYMM, '') FROM MK_JSTYLE WHERE PO_NO = '2402000001'";
    for (const Writer& w : writers) {
        SCOPED_TRACE(std::string(w.name) + (instant ? ", in the instant of the save" : ""));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_JSTYLE SET %1, UP_SCODE = NULL WHERE PO_NO = '2402000001'").arg(w.before)));
        s->TXTPO_NO->setText({});
        choose("2024/02");
        // The style chosen by its number, as the user chooses it: the box shows its stored end.
        s->TXTSTYLE_NO->setText("ST-1");
        int enter = vbKeyReturn;
        s->TXTSTYLE_NO->KeyDown(enter, 0);
        ASSERT_EQ(s->TXTPO_NO->Text(), "2402000001");
        const int shown = s->CHKM_STYLE->Value();
        const QString theirs = QString::fromLatin1(w.otherWrites);
        if (!instant) { ASSERT_TRUE(shell().execElsewhere(theirs)); }
        messages();
        dialogs.answerMessage(platform::ID_YES);
        if (instant) {
            ASSERT_TRUE(shell().execElsewhereDuring({theirs}, [&] { s->CHKM_STYLE->click(); }));
        } else {
            s->CHKM_STYLE->click();
        }
        const QStringList told = messages();
        if (!w.stored) {
            // The end stored as it was read: the click goes through.
            EXPECT_EQ(told.value(1), "저장 완료|" + gsMsgSaved());
            EXPECT_EQ(one(stored), shown ? "N|" : "Y|2024/02");
            continue;
        }
        EXPECT_EQ(told.value(1), kStaleRefusal);
        EXPECT_EQ(one(stored), QString::fromLatin1(w.stored));
        EXPECT_EQ(s->CHKM_STYLE->Value(), 1) << "the box shows what is stored";
        // Read again (the box shows the stored end), the click goes through.
        dialogs.answerMessage(platform::ID_YES);
        s->CHKM_STYLE->click();
        EXPECT_EQ(messages().value(1), "저장 완료|" + gsMsgSaved());
        EXPECT_EQ(one(stored), "N|");
    }
}

TEST_F(SecondWorkstationTest, AStyleEndOverAnotherWorkstationsChangeIsRefusedAndKeepsIt) { runStyleEnd(false); }

TEST_F(SecondWorkstationTest, AChangeCommittedInTheInstantOfTheStyleEndIsRefused) { runStyleEnd(true); }

class SecondWorkstationResidual : public residualtest::ResidualMonth {
public:
    SecondWorkstationResidual() : ResidualMonth({}, true) {}
    void SetUp() override
    {
        ResidualMonth::SetUp();
        platform::Clock::set(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        for (const char* sql : {"INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'A', 1, 'Body A')",
                                "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'B', 2, 'Body B')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'A', 1, '10002')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'A', 1, '10001')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'B', 2, '10001')"})
            ASSERT_TRUE(exec(sql)) << sql;
    }
};

TEST_F(SecondWorkstationResidual, AWriteOffOverAnotherWorkstationsChangeIsRefusedAndKeepsIt)
{
    const char* theirs = "INSERT INTO MK_JANSA_OFF (YYYYMM, STD_DATE, PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG, NOTE, INS_SCODE) "
                         "VALUES ('2024/05', '2024/05/20', 'A', '0001', '10001', 12.35, '%1', 'S1001')";
    const struct {
        const char* name;
        const char* before; // a write-off of A's 10001 stored when the list is read
        QString otherWrites;
        const char* stored;
    } writers[] = {
        {"write-off, another workstation wrote the row off the same day", nullptr, QString::fromLatin1(theirs).arg("theirs"),
         "2024/05/20|theirs"},
        {"write-off again, another workstation changed its note", "first", "UPDATE MK_JANSA_OFF SET NOTE = 'theirs'",
         "2024/05/20|theirs"},
        {"write-off again, another workstation deleted it", "first", "DELETE FROM MK_JANSA_OFF", ""},
    };
    const QString stored = "SELECT STD_DATE, NOTE FROM MK_JANSA_OFF WHERE PO_NO = 'A' AND YARN_CODE = '10001'";
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(exec("DELETE FROM MK_JANSA_OFF"));
        ASSERT_TRUE(exec("DELETE FROM MK_MONTH_CONSUME"));
        if (w.before) { ASSERT_TRUE(exec(QString::fromLatin1(theirs).arg(w.before))); }
        auto* s = open<KNTI0720>("KNTI0720");
        ASSERT_NE(s, nullptr);
        // Lists the month and ticks A's 10001 for a write-off with a note, as the user does.
        const auto listAndTick = [&] {
            s->DATMONTH->setText("2024/05/20");
            s->TxtCust_CODE->setText("0001");
            s->txtCust_NAME->setText("Alpha");
            s->Data_Query();
            ASSERT_EQ(s->SS->GetText(KNTI0720::kPoNo, 1) + "|" + s->SS->GetText(KNTI0720::kYarnCode, 1), "A|10001");
            while (s->Tick(1) != -1) s->SS_Click(KNTI0720::kTick, 1);
            s->SS->SetText(KNTI0720::kNote, 1, "mine");
        };
        listAndTick();
        ASSERT_TRUE(shell().execElsewhere(w.otherWrites));
        messages();
        s->Data_Save();
        const QStringList told = messages();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].endsWith(data::fnChangedByOtherText())) << told[0].toStdString();
        EXPECT_EQ(rows(stored).join(';'), QString::fromLatin1(w.stored));
        // Listed again (the tick and note the refused save kept are let go), the write-off goes through.
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        listAndTick();
        EXPECT_EQ(messages().value(0).section('|', 0, 0), "입력 내용 확인");
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList{"|" + gsMsgSaved()});
        EXPECT_EQ(rows(stored).join(';'), "2024/05/20|mine");
        s->close();
    }
}

} // namespace
