// The master screen cycle: its record queries by kind (text and outcome, the ends, an empty key, a
// quote in the key), the navigation status, the reset question, the refusals before a save, and
// the three grid shapes on small screens of their own.
#include "data_fixture.h"
#include "master_cycle_support.h"

#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "data/master_cycle/master_grid_screens.h"

namespace {

using platform::ID_CANCEL;
using platform::ID_OK;

// ---- The record query text ----

TEST(MasterQueryText, ConditionByKind)
{
    std::vector<FieldControlInfo> fields(1);
    fields[0].FieldName = "CODE";
    fields[0].Flags = FLD_KEY;
    // The expected texts are fragments looked for with contains(), so a row may stop before the
    // order by. V makes a prefix match from the trimmed key: " 01 " gives like '01%', and an empty
    // key gives like '%', which takes every code. Wildcards typed by the user are bracketed to
    // match as plain characters, so 5%_ becomes 5[%][_]. F and L leave the key out altogether:
    // "zz" does not appear in the statement.
    const struct {
        const char* kind;
        const char* key;
        const char* condition;
    } cases[] = {
        {"V", "", " where T.CODE like '%' order by T.CODE"},
        {"V", " 01 ", " where T.CODE like '01%' order by T.CODE"},
        {"V", "a'b", " where T.CODE like 'a''b%'"},
        {"V", "5%_", " where T.CODE like '5[%][_]%'"},
        {"F", "zz", " where T.CODE = (select min(T.CODE) from T where 1 = 1) order by T.CODE"},
        {"L", "", " where T.CODE = (select max(T.CODE) from T where 1 = 1) order by T.CODE"},
        {"N", "0'1", " where T.CODE = (select min(T.CODE) from T where 1 = 1 and T.CODE > '0''1')"},
        {"P", "0005", " where T.CODE = (select max(T.CODE) from T where 1 = 1 and T.CODE < '0005')"},
        {"N", "", " and T.CODE > '')"},
    };
    for (const auto& c : cases) {
        const QString sql = fnMasterQueryText("T", fields, "T.CODE", c.key, c.kind, {});
        EXPECT_TRUE(sql.startsWith("select   T.CODE\n  from T\n")) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QString::fromUtf8(c.condition))) << c.kind << " " << c.key << ": " << sql.toStdString();
    }
    // The extra condition has to stand both inside the subselect and after it. If A is followed by
    // B in group 2 and C in group 1, a min() without the condition would pick B, the outer
    // condition would then reject it, and C would never be reached. The join text goes in as
    // given, with its own line end, before the where.
    const QString held = fnMasterQueryText("T", fields, "T.CODE", "A", "N", " left outer join U u on u.K = T.K\r\n",
                                           "T.GRP = '1'");
    EXPECT_TRUE(held.contains("\n left outer join U u on u.K = T.K\r\n where ")) << held.toStdString();
    EXPECT_TRUE(held.contains("and T.CODE > 'A' and T.GRP = '1') and T.GRP = '1' order by")) << held.toStdString();
}

// ---- A single-record screen over the partners of the fixture ----

class PartnerScreen : public RegistrationScreen {
public:
    // The layout makes the two boxes children of the screen although they are members of it. As
    // members they are destroyed before the QWidget base and detach themselves, so Qt does not
    // delete them a second time.
    PartnerScreen() : RegistrationScreen("KNTI9921", "TSL15")
    {
        setCaption("거래처 시험");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&code);
        layout->addWidget(&name);
        P.findSource = " from TSL15 where 1 = 1 ";
    }
    cText code, name;
    int numbered = 0;

protected:
    // Hands out the addresses of member boxes, so it can run only on a finished PartnerScreen; a
    // virtual call from the base constructor would not reach this override.
    void sbForm_FieldInit() override
    {
        sbForm_AddField(mFields, &code, "CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &name, "SNAME", 0, miFieldCnt);
    }
    void sbForm_DicInit() override
    {
        sbDic_AddDef(mDic, "CODE", "C", "코드", 4, 0, miDicCnt, &code, 1, {}, true);
        sbDic_AddDef(mDic, "SNAME", "C", "약어", 15, 0, miDicCnt, &name, 0, {}, true);
    }
    // Returning false lets the save go on, as the insert of 0009 shows. The counter tells the
    // tests how many saves came as far as this step.
    bool fnBeforeWrite() override
    {
        ++numbered;
        return false;
    }
};

class MasterCycleTest : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        for (const char* audit : {"INS_SCODE VARCHAR(8)", "INS_DATE DATETIME", "UP_SCODE VARCHAR(8)", "UP_DATE DATETIME"})
            ASSERT_TRUE(exec(QString("ALTER TABLE TSL15 ADD ") + audit));
        // Stored as 0'7. The quote sorts before the digits, so this row is the lowest key, and it
        // is the fifth partner that the count checks rely on.
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0''7', '따옴표')"));
        ASSERT_TRUE(shell_->grant("KNTI9921"));
        registerScreen("KNTI9921", [] { return new PartnerScreen; });
        // The cast holds only because the factory registered under this id makes a PartnerScreen,
        // so the registration has to come before the load.
        screen = static_cast<PartnerScreen*>(fnScreenLoad("KNTI9921"));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
    }
    // googletest runs this even when an ASSERT in SetUp has failed, so the screen may not have
    // been loaded by then.
    void TearDown() override
    {
        unregisterScreen("KNTI9921");
        DataTest::TearDown();
    }
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    // Brings the screen to one stored record from whatever state the last step left. Insert clears
    // it first, and that raises the reset question only in query mode, so an answer is queued only
    // then; otherwise it would be left waiting for a later question.
    void show(const QString& code)
    {
        if (screen->ModeText() == gsModeQuery) datatest::answerReset(dialogs, datatest::kResetYes);
        press(BTN_INSERT);
        screen->code.setText(code);
        press(BTN_QUERY);
    }
    PartnerScreen* screen = nullptr;
};

TEST_F(MasterCycleTest, NavigationOutcomes)
{
    // Keys in text order: 0'7, 0001, 0002, 0003, 0004.
    const struct {
        const char* from; // the code queried first ("" none: a new record)
        int button;
        const char* typed; // typed before the button in a new record
        const char* shown;
        int message;
        QList<int> off; // buttons switched off afterwards
    } cases[] = {
        {"", BTN_QUERY, "", "0'7", 19, {}},            // an empty key matches every key: the lowest
        {"", BTN_QUERY, "000", "0001", 19, {}},        // a prefix of several: the lowest of them
        {"", BTN_QUERY, "0'7", "0'7", 19, {}},         // a quote is part of the text
        {"", BTN_QUERY, "' or '1'='1", "", 18, {}},     // ... and never of the statement
        {"", BTN_QUERY, "9", "", 18, {}},
        {"", BTN_TOP, "", "0'7", 22, {BTN_TOP, BTN_PREVIOUS}},
        {"", BTN_BOTTOM, "", "0004", 21, {BTN_NEXT, BTN_BOTTOM}},
        {"0001", BTN_NEXT, "", "0002", 19, {}},
        {"0003", BTN_PREVIOUS, "", "0002", 19, {}},
        {"0004", BTN_NEXT, "", "0004", 21, {BTN_NEXT, BTN_BOTTOM}},     // the last stays
        {"0'7", BTN_PREVIOUS, "", "0'7", 22, {BTN_TOP, BTN_PREVIOUS}}, // the first stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " button " + std::to_string(c.button) + " " + c.typed);
        if (*c.from) {
            show(c.from);
            ASSERT_EQ(screen->code.Text(), c.from);
        } else {
            // The same reset as in show(), but without the query, so that the button under test
            // meets the typed text in a new record.
            if (screen->ModeText() == gsModeQuery) datatest::answerReset(dialogs, datatest::kResetYes);
            press(BTN_INSERT);
            screen->code.setText(c.typed);
        }
        press(c.button);
        // An empty `shown` stands for nothing found, and the screen must then still be in a new
        // record.
        EXPECT_EQ(screen->ModeText(), *c.shown ? gsModeQuery : gsModeInsert);
        if (*c.shown) {
            EXPECT_EQ(screen->code.Text(), c.shown);
            EXPECT_EQ(screen->name.Text(), one("SELECT SNAME FROM TSL15 WHERE CODE = '" + fnReplaceAll(c.shown, "'", "''") + "'"));
            EXPECT_FALSE(screen->code.isEnabled()) << "a queried key is locked";
        }
        EXPECT_EQ(status(), gsMsg(c.message));
        // Also checks that buttons not listed are on, so a state left by the previous case is
        // caught. Being on an end record is not enough to switch them off: querying 0'7, the
        // lowest key, leaves all four on, while Top or a Previous that finds nothing lower
        // switches off Top and Previous.
        for (int b = BTN_TOP; b <= BTN_BOTTOM; ++b) EXPECT_EQ(gbBtnEnabled[b], !c.off.contains(b)) << "button " << b;
    }
}

TEST_F(MasterCycleTest, ResetQuestionDeleteWithoutRecordAndSaveRefusals)
{
    show("0002");
    QString heading;
    // The heading is written through the pointer while press() runs the dialog, so the string must
    // outlive that call.
    datatest::answerReset(dialogs, datatest::kResetNo, &heading);
    press(BTN_INSERT);
    EXPECT_EQ(heading, "초기화를 확인합니다.");
    EXPECT_EQ(screen->ModeText(), gsModeQuery) << "No keeps the record";
    EXPECT_EQ(screen->code.Text(), "0002");
    // Closed with the window's close button, the question is backed out of: no answer is no Yes.
    dialogs.answerWindow([](QDialog& d) { d.close(); }, QDialog::Rejected);
    press(BTN_INSERT);
    EXPECT_EQ(screen->ModeText(), gsModeQuery) << "a question closed unanswered keeps the record";
    EXPECT_EQ(screen->code.Text(), "0002");

    datatest::answerReset(dialogs, datatest::kResetYes);
    press(BTN_INSERT);
    EXPECT_EQ(screen->code.Text(), "");
    EXPECT_TRUE(screen->code.isEnabled());
    press(BTN_INSERT); // a new record is reset without a question
    press(BTN_DELETE);
    EXPECT_EQ(boxes().last(), "자료삭제|삭제할 자료가 없습니다.");

    screen->name.setText("이름만");
    press(BTN_SAVE);
    EXPECT_EQ(boxes().last(), "자료에러|" + gsMsg(28));
    EXPECT_EQ(count("TSL15"), 5);

    screen->code.setText("0009");
    dialogs.answerMessage(ID_CANCEL, gsMsg(6));
    press(BTN_SAVE);
    EXPECT_EQ(count("TSL15"), 5) << "a cancelled insert writes nothing";
    // Both saves so far are counted, the one refused for its empty key and the one cancelled at
    // the question. The step therefore runs before the key is checked.
    EXPECT_EQ(screen->numbered, 2) << "the step before the write runs inside the transaction";
    dialogs.answerMessage(ID_OK, gsMsg(6));
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT SNAME FROM TSL15 WHERE CODE = '0009'"), "이름만");
    EXPECT_EQ(screen->ModeText(), gsModeQuery);
}

TEST_F(MasterCycleTest, AKeyChangedBehindTheQueryIsRefused)
{
    show("0002");
    // A search put another partner's code into the key box while the record stayed shown.
    screen->code.setText("0003");
    screen->name.setText("덮어쓰기");
    press(BTN_SAVE);
    EXPECT_TRUE(boxes().last().startsWith("자료에러|조회한 자료(0002)와 코드 칸의 코드(0003)가 다릅니다."));
    // No answer is queued for a delete question, as the refusal is expected to come before one is
    // asked.
    press(BTN_DELETE);
    EXPECT_TRUE(boxes().last().startsWith("자료에러|조회한 자료(0002)"));
    EXPECT_EQ(one("SELECT SNAME FROM TSL15 WHERE CODE = '0003'"), "베트남 해솔");
    EXPECT_EQ(count("TSL15"), 5);

    // An update that matches no row (the record went away) is a failure, never "saved".
    screen->code.setText("0002");
    // With 0002 back in the code box the key comparison passes, and the answered question lets the
    // save reach its UPDATE, which now finds no row. The name typed earlier is still in its box,
    // so the last check would find it if the save had inserted the record anew.
    ASSERT_TRUE(exec("DELETE FROM TSL15 WHERE CODE = '0002'"));
    dialogs.answerMessage(ID_OK, gsMsg(14));
    press(BTN_SAVE);
    EXPECT_EQ(status(), gsMsg(16));
    EXPECT_EQ(count("TSL15", "SNAME = '덮어쓰기'"), 0);
}

TEST_F(MasterCycleTest, UnsavedInputIsAskedBeforeAMoveButTheTypedKeyIsNot)
{
    press(BTN_INSERT);
    screen->code.setText("0001");
    // The mark is set by hand because setText stands for a change by the program, while the
    // question before a move depends on input by the user.
    controls::setUserEdited(&screen->code, true);
    press(BTN_QUERY);
    EXPECT_EQ(screen->name.Text(), "해솔섬유") << "typing the key to look for asks nothing";

    screen->name.setText("고침");
    controls::setUserEdited(&screen->name, true);
    dialogs.answerMessage(ID_CANCEL);
    // Had the Cancel been ignored, the move would show 0002 and the typed name would be lost.
    press(BTN_NEXT);
    EXPECT_EQ(screen->code.Text(), "0001") << "Cancel stays on the edited record";
    EXPECT_EQ(screen->name.Text(), "고침");
}

TEST_F(MasterCycleTest, FindQueriesThePick)
{
    // Queued first because the finder opens and closes within the press. The mode checked below
    // shows that the pick is queried and not merely copied into the code box.
    dialogs.answerFinderByCode("0003");
    press(BTN_FIND);
    EXPECT_EQ(screen->code.Text(), "0003");
    EXPECT_EQ(screen->ModeText(), gsModeQuery);
}

} // namespace
