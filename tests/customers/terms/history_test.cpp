// KNTI01073: a customer's company history lines.
#include "customers/customers_fixture.h"

#include <QLayout>

#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "customers/terms/KNTI01073.h"
#include "number_refusal.h"

namespace {

using customerstest::ID_CANCEL;
using customerstest::ID_OK;

class History : public customerstest::CustomersTest {};

TEST_F(History, CustomerWithoutLinesTypesTwoAndGetsThemBackInOrder)
{
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    setRow(*s->SS, 1, "I", {"2015/10", "호치민 사무소 개설"});
    setRow(*s->SS, 2, "I", {"2008/05", "회사 설립"});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    s->Data_Save();
    EXPECT_EQ(gridRows(*s->SS, 2), (QStringList{"|2008/05|회사 설립", "|2015/10|호치민 사무소 개설"}));
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_TRUE(locked(*s->SS, 1, 1)) << "a stored year and month is never changed";
}

TEST_F(History, YearAndMonthOfTheWrongShapeAreRefused)
{
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    for (const char* bad : {"2015/13", "15/10", "2015-10", "201510"}) {
        setRow(*s->SS, 1, "I", {bad, "x"});
        s->Data_Save();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << bad;
        EXPECT_TRUE(shown[0].startsWith("입력오류|1라인의 년/월")) << shown[0].toStdString();
    }
    EXPECT_EQ(count("TSL152"), 0);
}

TEST_F(History, CancelledDeleteLeavesNoMarksAndDeleteMovesOn)
{
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a'), "
                     "('0101', '2010/01', 'b'), ('0102', '2012/02', 'c')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    dialogs.answerMessage(ID_CANCEL, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(gridRows(*s->SS, 0), (QStringList{"", ""})) << "no D marks survive a cancelled delete";
    s->SS->SetText(2, 1, "a!");
    s->SS->SetText(0, 1, "U");
    dialogs.answerMessage(ID_OK);
    s->Data_Save();
    EXPECT_EQ(count("TSL152", "CUST_CODE = '0101'"), 2) << "the ordinary save deleted nothing";

    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(count("TSL152", "CUST_CODE = '0101'"), 0);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102") << "the next customer with history";
}

// The delete of the last customer with history has no next customer to show: the status line says
// so, Next and Last go off, the deleted lines stay shown and a second delete finds nothing.
TEST_F(History, DeletingTheLastCustomersLinesSaysItIsTheLast)
{
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a'), "
                     "('0102', '2012/02', 'c')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0102", "MINH AN");
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(count("TSL152", "CUST_CODE = '0102'"), 0);
    EXPECT_EQ(status(), gsMsg(21));
    EXPECT_FALSE(buttonsOn().contains(BTN_NEXT));
    EXPECT_FALSE(buttonsOn().contains(BTN_BOTTOM));
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    EXPECT_EQ(s->SS->GetText(1, 1), "2012/02") << "the deleted line stays shown";
    boxes();
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    EXPECT_EQ(count("TSL152"), 1);
}

// The year and month is typed past the input method on every line, stored or added; the text
// beside it is typed with the clerk's own (Hangul).
TEST_F(History, TheYearAndMonthIsTypedPastTheInputMethod)
{
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    s->SS->AddRow();
    const struct {
        int col, row;
        int charSet;
    } cases[] = {{1, 1, ss::CharSetCode}, {1, 2, ss::CharSetCode}, {2, 1, ss::CharSetAscii}, {2, 2, ss::CharSetAscii}};
    for (const auto& c : cases) {
        s->SS->BlockMode = false;
        s->SS->Col = c.col;
        s->SS->Row = c.row;
        EXPECT_EQ(s->SS->TypeEditCharSet(), c.charSet) << "column " << c.col << ", line " << c.row;
    }
}

// The customer's name, alone with its code on the header row, is shown whole.
TEST_F(History, TheCustomersNameIsShownWhole)
{
    const QString name = "Thuong mai Thanh Dat";
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0104', '" + name + "', 'Y', 'Y')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0104", name);
    s->layout()->activate();
    EXPECT_EQ(s->txtCust_NAME->Text(), name);
    EXPECT_GE(s->txtCust_NAME->contentsRect().width(), s->txtCust_NAME->fontMetrics().horizontalAdvance(name) + 8)
        << "box " << s->txtCust_NAME->width() << " wide";
}

TEST_F(History, AnotherCustomerWithoutLinesNeverShowsTheFormersLines)
{
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    EXPECT_EQ(s->SS->GetText(1, 1), "2008/05");
    gsCustCode = "0102";
    gsCustName = "MINH AN";
    s->Form_Activate();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), gsMsg(18)) << "the customer has no lines: the status line says so";
}

// Enter in the customer name box looks the customer of the code box up and reads its lines, as
// leaving the code box and a choice in its finder do.
TEST_F(History, EnterInTheCustomerNameReadsItsLines)
{
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a'), "
                     "('0102', '2011/03', 'b')"));
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    const struct {
        const char *code, *name, *line;
    } cases[] = {{"0102", "MINH AN", "2011/03"}, {"0101", "한빛", "2008/05"}};
    for (const auto& c : cases) {
        s->TxtCust_CODE->setText(QString::fromUtf8(c.code));
        int key = vbKeyReturn;
        s->txtCust_NAME->KeyDown(key, 0);
        EXPECT_EQ(s->txtCust_NAME->Text(), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(s->SS->GetText(1, 1), QString::fromUtf8(c.line)) << c.code;
    }
}

// A year and month of the wrong shape: the refusal, whole, in each work language.
TEST_F(History, TheYearAndMonthRefusalSpeaksTheWorkLanguage)
{
    auto* s = handOver<KNTI01073>("KNTI01073", "0101", "한빛");
    for (const auto& [language, expected] : {std::pair{"", "입력오류|1라인의 년/월(2015/13)은 2024/03 처럼 입력하십시오."},
                                             {"1", "입력오류|Dòng 1: hãy nhập năm/tháng (2015/13) theo dạng 2024/03."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        setRow(*s->SS, 1, "I", {"2015/13", "x"});
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
    }
    EXPECT_EQ(count("TSL152"), 0);
}

// The grid's own row delete writes at once: without the delete right its button is off, and a
// delete that still comes (the rights taken away since the screen came to the front) is refused
// with the rights box and deletes nothing.
TEST_F(History, TheGridsRowDeleteAsksTheDeleteRight)
{
    const struct {
        const char* rights;
        bool buttonOn;
        int linesLeft;
    } cases[] = {{"1111", true, 1}, {"0010", false, 2}, {"1010", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        ASSERT_TRUE(exec("DELETE FROM TSL152"));
        ASSERT_TRUE(exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI01073'"));
        ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0101', '2008/05', 'a'), "
                         "('0101', '2010/01', 'b')"));
        gsCustCode = "0101";
        gsCustName = "한빛";
        auto* s = open<KNTI01073>("KNTI01073", c.rights);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SS->DelButton_Enabled(), c.buttonOn);
        boxes();
        s->SS->SetActiveCell(1, 1);
        if (c.buttonOn) dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
        s->SS->MarkRowsDeleted();
        EXPECT_EQ(count("TSL152", "CUST_CODE = '0101'"), c.linesLeft);
        EXPECT_EQ(boxes().contains("사용권한|해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."), !c.buttonOn);
        if (!c.buttonOn) EXPECT_FALSE(gridRows(*s->SS, 0).contains("D")) << "no mark left for a later save to delete by";
        s->sbMarkSaved();
        s->Unload();
    }
}

} // namespace
