// A registration screen built only from the data layer, driven end to end through the main
// window's toolbar: query, the four moves with their status messages, insert, update, delete.
#include "data_fixture.h"

#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/boxes/text_box.h"
#include "data/master_cycle/registration_screen.h"
#include "master_cycle_support.h"

namespace {

using platform::ID_OK;

// The common codes of one code group (TCF011 within a TCF01 group), named after the group.
class CommonCodeScreen : public RegistrationScreen {
public:
    // The screen id must match the one granted and registered in SetUp. The table name qualifies
    // the plain column names in the generated query.
    CommonCodeScreen() : RegistrationScreen("KNTI9911", "TCF011")
    {
        setCaption("공통코드 등록");
        auto* layout = new QVBoxLayout(this);
        // addWidget makes the screen the Qt parent of boxes that are also its value members. That
        // is sound because members are destroyed before the QWidget base, and each leaves its
        // parent as it goes.
        for (QWidget* w : std::initializer_list<QWidget*>{&upmugu, &bulru, &bulruName, &classCode, &className, &className1})
            layout->addWidget(w);
    }

    cText upmugu, bulru, bulruName, classCode, className, className1;

protected:
    // The order of the calls is the order of the selected columns. miNavKey counts fields from 0,
    // so 3 is classCode, the column the moves compare and sort by; a field added before it must
    // shift the number.
    void sbForm_FieldInit() override
    {
        sbForm_AddField(mFields, &upmugu, "UPMUGU_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &bulru, "BULRU_CODE", FLD_KEY, miFieldCnt);
        // The prefix a. is the alias that fnJoins gives TCF01; the two must change together.
        sbForm_AddField(mFields, &bulruName, "a.BULRU_NAME", FLD_DISPLAY, miFieldCnt);
        sbForm_AddField(mFields, &classCode, "CLASS_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &className, "CLASS_NAME", 0, miFieldCnt);
        // The last argument replaces the column in the select list, where it is named again as
        // CLASS_NAME1.
        sbForm_AddField(mFields, &className1, "CLASS_NAME1", 0, miFieldCnt, " RTRIM(TCF011.CLASS_NAME1) ");
        miNavKey = 3;
    }
    QString fnJoins() const override
    {
        // Goes into the statement as it stands, so the leading blank and the line end belong to
        // the text QueryText expects.
        return " left outer join TCF01 a on a.UPMUGU_CODE = TCF011.UPMUGU_CODE and a.BULRU_CODE = TCF011.BULRU_CODE\r\n";
    }
    // Stands twice in a move's statement. Without it in the inner select, the next code after A01
    // would be the other group's A02, and the outer condition would then find no row.
    QString fnScope() const override { return "TCF011.UPMUGU_CODE = '30' and TCF011.BULRU_CODE = '15'"; }
    // The same group as fnScope, so that a record saved from a new form is one the screen can
    // query again.
    void sbSetDefaults() override
    {
        upmugu.setText("30");
        bulru.setText("15");
    }
};

class RegistrationScreenTest : public datatest::DataTest {
public:
    // The base comes first, as the grant and the inserts use what it sets up. The screen must be
    // registered before fnScreenLoad can create it by its id.
    void SetUp() override
    {
        DataTest::SetUp();
        ASSERT_TRUE(shell_->grant("KNTI9911"));
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '15', '원사 등급')"));
        for (const char* code : {"A01", "A05", "B10"})
            ASSERT_TRUE(exec(QString("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) "
                                     "VALUES ('30', '15', '%1', '이름 %1')").arg(code)));
        // A02 sorts between A01 and A05, so a move that ignored the group would stop at it.
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '16', 'A02', 'other group')"));
        registerScreen("KNTI9911", [] { return new CommonCodeScreen; });
        // The cast holds because the factory above creates this very class; a null result stays
        // null and is caught by the next line.
        screen = static_cast<CommonCodeScreen*>(fnScreenLoad("KNTI9911"));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
    }
    void TearDown() override
    {
        unregisterScreen("KNTI9911");
        DataTest::TearDown();
    }
    // Calls the toolbar's handler directly, so a press also reaches the handler when the button is
    // shown as disabled.
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    QString shown() const { return screen->classCode.Text() + ":" + screen->className.Text(); }

    CommonCodeScreen* screen = nullptr;
};

TEST_F(RegistrationScreenTest, QueriesAndMovesThroughTheGroup)
{
    EXPECT_EQ(screen->ModeText(), "추가");
    EXPECT_EQ(screen->upmugu.Text(), "30") << "a new record with the screen's defaults";

    // A0 begins both A01 and A05; the query shows the lower one.
    screen->classCode.setText("A0");
    press(BTN_QUERY);
    EXPECT_EQ(shown(), "A01:이름 A01");
    EXPECT_EQ(screen->bulruName.Text(), "원사 등급") << "the display field comes through its join";
    EXPECT_EQ(screen->ModeText(), "조회");
    EXPECT_FALSE(screen->classCode.isEnabled()) << "the key of a queried record is locked";
    EXPECT_EQ(status(), gsMsg(19));

    press(BTN_NEXT);
    EXPECT_EQ(shown(), "A05:이름 A05") << "the other group's A02 is passed over";
    press(BTN_BOTTOM);
    EXPECT_EQ(shown(), "B10:이름 B10");
    EXPECT_EQ(status(), gsMsg(21));
    EXPECT_FALSE(gbBtnEnabled[BTN_NEXT]);
    // The button is already disabled, so this checks that the move itself also stops at the last
    // record.
    press(BTN_NEXT);
    EXPECT_EQ(shown(), "B10:이름 B10") << "no record beyond the last";
    EXPECT_EQ(status(), gsMsg(21));
    press(BTN_TOP);
    EXPECT_EQ(shown(), "A01:이름 A01");
    EXPECT_EQ(status(), gsMsg(22));
    EXPECT_FALSE(gbBtnEnabled[BTN_PREVIOUS]);
    press(BTN_PREVIOUS);
    EXPECT_EQ(status(), gsMsg(22));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Answers are queued before the press that raises the question, since the box is answered
    // while press runs.
    datatest::answerReset(dialogs, datatest::kResetYes);
    press(BTN_INSERT);
    // As a wildcard it would match all three codes of the group; taken literally it matches none.
    screen->classCode.setText("%");
    press(BTN_QUERY);
    EXPECT_EQ(status(), gsMsg(18)) << "a typed % is only a literal";
    EXPECT_EQ(screen->ModeText(), "추가");
}

TEST_F(RegistrationScreenTest, QueryText)
{
    // The blanks around the code are trimmed and the quote is doubled, giving 'A''5' in the
    // statement.
    screen->classCode.setText(" A'5 ");
    EXPECT_EQ(screen->fnQueryText("N"),
              "select   TCF011.UPMUGU_CODE, TCF011.BULRU_CODE, a.BULRU_NAME, TCF011.CLASS_CODE, TCF011.CLASS_NAME, "
              " RTRIM(TCF011.CLASS_NAME1) as CLASS_NAME1\n  from TCF011\n"
              " left outer join TCF01 a on a.UPMUGU_CODE = TCF011.UPMUGU_CODE and a.BULRU_CODE = TCF011.BULRU_CODE\r\n"
              " where TCF011.CLASS_CODE = (select min(TCF011.CLASS_CODE) from TCF011 where 1 = 1 and TCF011.CLASS_CODE > 'A''5'"
              " and TCF011.UPMUGU_CODE = '30' and TCF011.BULRU_CODE = '15')"
              " and TCF011.UPMUGU_CODE = '30' and TCF011.BULRU_CODE = '15' order by TCF011.CLASS_CODE");
    // Typed wildcards are bracketed, so only the % added at the end matches freely.
    screen->classCode.setText("5%_");
    EXPECT_TRUE(screen->fnQueryText("V").contains(" where TCF011.CLASS_CODE like '5[%][_]%' and "));
}

TEST_F(RegistrationScreenTest, InsertsUpdatesAndDeletes)
{
    press(BTN_INSERT);
    // The quote has to survive the insert and the query that follows it. The group's two keys are
    // left to the defaults.
    screen->classCode.setText("C'1");
    screen->className.setText("새 코드");
    screen->className1.setText("New code");
    dialogs.answerMessage(ID_OK, gsMsg(6));
    press(BTN_SAVE);
    EXPECT_EQ(count("TCF011", "CLASS_CODE = 'C''1' AND INS_SCODE = 'TESTER'"), 1);
    EXPECT_EQ(screen->ModeText(), "조회") << "the saved record is queried again";
    EXPECT_EQ(shown(), "C'1:새 코드");

    // The form now shows a queried record, so the same button updates and asks message 14 instead
    // of 6.
    screen->className.setText("고친 코드");
    dialogs.answerMessage(ID_OK, gsMsg(14));
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CLASS_NAME || '|' || UP_SCODE FROM TCF011 WHERE CLASS_CODE = 'C''1'"), "고친 코드|TESTER");

    press(BTN_TOP);
    dialogs.answerMessage(ID_OK, gsMsg(1));
    press(BTN_DELETE);
    EXPECT_EQ(count("TCF011", "CLASS_CODE = 'A01'"), 0);
    EXPECT_EQ(boxes().last(), "자료삭제|" + gsMsg(2));
    EXPECT_EQ(shown(), "A05:이름 A05") << "the screen moves to the next record";
    // Four rows from SetUp, one inserted and one deleted.
    EXPECT_EQ(count("TCF011"), 4);
}

TEST_F(RegistrationScreenTest, NothingIsSavedOverAQueriedRecordWithoutInsert)
{
    screen->classCode.setText("A05");
    press(BTN_QUERY);
    // Typing another record's fields over the shown one and saving updates the shown record;
    // with its key changed behind the screen's back, the update finds nothing and says so.
    ASSERT_TRUE(exec("UPDATE TCF011 SET CLASS_CODE = 'Z99' WHERE CLASS_CODE = 'A05'"));
    // The screen still holds key A05 while the row is now Z99, so the update touches no row and
    // the old name stays.
    screen->className.setText("바뀐 이름");
    dialogs.answerMessage(ID_OK, gsMsg(14));
    press(BTN_SAVE);
    EXPECT_EQ(status(), gsMsg(16));
    EXPECT_EQ(one("SELECT CLASS_NAME FROM TCF011 WHERE CLASS_CODE = 'Z99'"), "이름 A05");

    datatest::answerReset(dialogs, datatest::kResetYes);
    press(BTN_INSERT);
    // A new record has nothing stored to delete, so the press ends in a notice.
    press(BTN_DELETE);
    EXPECT_EQ(boxes().last(), "자료삭제|삭제할 자료가 없습니다.");
}

} // namespace
