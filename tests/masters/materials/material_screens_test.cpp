// The material master screens driven as the menu opens them: the yarn codes (code per grade,
// composed names, duplicate names, a grade changed on a queried yarn, the "Vietnam" switch), the
// inspection rooms, the machines held and the loss prices with the rules their saves follow.
#include "masters/masters_fixture.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <functional>
#include <QApplication>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "masters/plant/KNTI0004.h"
#include "masters/materials/KNTI0011.h"
#include "masters/materials/KNTI0012.h"
#include "masters/plant/KNTI0112.h"
#include "number_refusal.h"
#include "short_date_cases.h"

namespace {

using namespace masterstest;

class MaterialScreensTest : public MastersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                         "('30', '32', '1', '일반사'), ('30', '32', '2', '염색사'), ('30', '32', '3', '멜란지사'), "
                         "('30', '32', '4', '특수사'), ('30', '40', '01', '원사판매'), ('30', '41', '01', '박스판매'), "
                         "('30', '41', '02', '폐박스'), ('30', '42', '01', '원단판매')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX00', '싱글저지', 1), "
                         "('HTX01', '인터록', 2)"));
    }
};

// ---- KNTI0011 ----

TEST_F(MaterialScreensTest, YarnCodesTakeTheNextCodeOfTheGradeAndAComposedName)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('00041', '1', 'CM40/1', 'CM', '40/1'), ('40007', '2', 'CM30/1 NAVY', 'CM', '30/1')"));
    auto* s = open<KNTI0011>("KNTI0011");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ModeText(), "추가");
    s->CboGubn->setListIndex(1);
    EXPECT_EQ(s->txtYarn_Code->Text(), "40008");
    EXPECT_TRUE(s->TxtClr->isEnabled());
    EXPECT_FALSE(s->txtMg->isEnabled());
    s->TxtSajong->setText("TC");
    s->txtthick->setText("30");
    s->txtmx->setText("65/35");
    s->TxtClr->setText("navy");
    EXPECT_EQ(s->txtYarn_Name->Text(), "TC30(65/35) NAVY");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT YARN_GRADE + '|' + YARN_NAME + '|' + INS_SCODE FROM MK_YARN_CODE WHERE YARN_CODE = '40008'"),
              "2|TC30(65/35) NAVY|TESTER");
    EXPECT_EQ(s->ModeText(), "추가") << "the reset after the save";

    // The same name again, in other case: refused with nothing written.
    s->CboGubn->setListIndex(1);
    s->TxtSajong->setText("tc");
    s->txtthick->setText("30");
    s->txtmx->setText("65/35");
    s->TxtClr->setText("NAVY");
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"원사명 중복|이미 입력된 원사명이 있습니다."});
    EXPECT_EQ(count("MK_YARN_CODE"), 3);
}

// Every click in the list's head row turns the order, the corner over the row numbers too (it
// sorts by the row numbers, so the rows stay as they stand): the column clicked after it sorts
// ascending again.
TEST_F(MaterialScreensTest, YarnListHeadClicksTurnTheOrderTheCornerToo)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('00041', '1', 'CM40/1', 'CM', '40/1'), ('40007', '2', 'CM30/1 NAVY', 'CM', '30/1')"));
    auto* s = open<KNTI0011>("KNTI0011");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    const struct {
        int col;
        const char* first; // the code on the list's first row after the click
    } clicks[] = {{3, "00041"}, {3, "40007"}, {3, "00041"}, {0, "00041"}, {3, "00041"}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.col);
        s->SS_Click(c.col, 0);
        EXPECT_EQ(s->SS->GetText(3, 1), c.first);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A click on another yarn of the list over parts typed and not saved asks once: No drops them and
// shows the yarn clicked, Cancel stays with them under the code they were typed for. The click
// once asked again after a No, and a Cancel there left the clicked yarn's code under the parts
// of the other one, for a save to write over the yarn clicked.
TEST_F(MaterialScreensTest, AYarnClickedOverUnsavedPartsAsksOnce)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('00041', '1', 'CM40/1', 'CM', '40/1'), ('40007', '2', 'CM30/1 NAVY', 'CM', '30/1')"));
    const struct {
        int answer;
        const char* code; // the code box after the click
        const char* other; // the other-name box after the click
    } cases[] = {{ID_CANCEL, "00041", "X"}, {platform::ID_NO, "40007", ""}};
    auto* s = open<KNTI0011>("KNTI0011");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY); // both yarns listed, the list kept by the clicks
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        s->SS_Click(3, 1);
        ASSERT_EQ(s->txtYarn_Code->Text(), "00041");
        s->TxtEtc->setFocus();
        QTest::keyClicks(s->TxtEtc, "X");
        ASSERT_TRUE(s->fnHasUnsavedInput());
        dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용");
        s->SS_Click(3, 2);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->txtYarn_Code->Text(), c.code);
        EXPECT_EQ(s->TxtEtc->Text(), c.other);
        s->sbForm_MarkClean();
    }
}

TEST_F(MaterialScreensTest, AFullGradeRangeAssignsNoCodeAndSavesNothing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES ('39999', '1', 'CM40/1')"));
    auto* s = open<KNTI0011>("KNTI0011");
    boxes();
    s->CboGubn->setListIndex(0);
    EXPECT_EQ(boxes(), QStringList{"코드오류|일반사 39999를 초과 할 수 없습니다. 관리자에게 문의 하세요."});
    EXPECT_EQ(s->txtYarn_Code->Text(), "");
    s->TxtSajong->setText("CM");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(count("MK_YARN_CODE"), 1);
}

// A queried yarn given another grade and another name was once "updated" under a code no row
// held, with success shown: it is now saved as the new yarn it shows.
TEST_F(MaterialScreensTest, AQueriedYarnGivenAnotherGradeIsSavedAsANewYarn)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR) "
                     "VALUES ('60000', '3', 'CM30/1 (10%) GREY', 'CM', '30/1', '10%', 'GREY')"));
    auto* s = open<KNTI0011>("KNTI0011");
    press(BTN_BOTTOM);
    ASSERT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->txtYarn_Name->Text(), "CM30/1 (10%) GREY");
    EXPECT_TRUE(s->txtMg->isEnabled());
    s->CboGubn->setListIndex(1); // dyed: the melange box is shut but keeps its text
    EXPECT_EQ(s->txtYarn_Code->Text(), "40000");
    EXPECT_FALSE(s->txtMg->isEnabled());
    EXPECT_EQ(s->TxtClr->Text(), "");
    EXPECT_EQ(s->txtYarn_Name->Text(), "CM30/1 (10%)");
    s->TxtClr->setText("RED");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT YARN_CODE + '|' + YARN_GRADE + '|' + YARN_NAME FROM MK_YARN_CODE ORDER BY YARN_CODE"),
              (QStringList{"40000|2|CM30/1 (10%) RED", "60000|3|CM30/1 (10%) GREY"}));
}

TEST_F(MaterialScreensTest, TheVietnamSwitchRelabelsCaptionsAndHeadersAndEmptiesTheList)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES ('00000', '1', 'CM40/1')"));
    auto* s = open<KNTI0011>("KNTI0011");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->GetText(4, 1), "CM40/1");
    s->Chk_lang->setValue(1);
    EXPECT_EQ(s->findChild<lTitle*>("lTitle2")->Caption(), "Ma soi");
    EXPECT_EQ(s->SS->GetText(4, 0), "Ten soi");
    EXPECT_EQ(s->SS->GetText(4, 1), "");
    s->Chk_lang->setValue(0);
    EXPECT_EQ(s->findChild<lTitle*>("lTitle2")->Caption(), "원사코드");
    EXPECT_EQ(s->SS->GetText(4, 0), "원 사 명");
}

// The language switch sits beside the other-name box, not over its end.
TEST_F(MaterialScreensTest, TheVietnamSwitchLeavesTheOtherNameBoxWhole)
{
    auto* s = open<KNTI0011>("KNTI0011");
    s->Sp1->layout()->activate();
    ASSERT_TRUE(s->TxtEtc->isVisibleTo(s) && s->Chk_lang->isVisibleTo(s));
    EXPECT_FALSE(s->Chk_lang->geometry().intersects(s->TxtEtc->geometry()))
        << "switch at x " << s->Chk_lang->x() << ", box ends at x " << s->TxtEtc->geometry().right();
}

// ---- KNTI0004 ----

TEST_F(MaterialScreensTest, RoomsAddedOnTheGridAreInUse)
{
    ASSERT_TRUE(exec("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y'), ('09', '구', 'N')"));
    auto* s = open<KNTI0004>("KNTI0004");
    EXPECT_EQ(gridRows(*s->SS, 2), (QStringList{"|01|1검단실", "|09|구"}));
    setRow(*s->SS, 3, "I", {"02", "2검단실"});
    setRow(*s->SS, 2, "D", {});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT IPT_CODE + '|' + IPT_NAME + '|' + USE_YN FROM MK_INSPECT ORDER BY IPT_CODE"),
              (QStringList{"01|1검단실|Y", "02|2검단실|Y"}));
}

// The code column of every row is shaded after each query, rows added below too; its header keeps
// the header's own colour.
TEST_F(MaterialScreensTest, EveryRoomsCodeCellIsShadedNotTheHeader)
{
    ASSERT_TRUE(exec("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y'), ('09', '구', 'N')"));
    auto* s = open<KNTI0004>("KNTI0004");
    s->SS->setMaxRows(3);
    for (int row : {1, 2, 3}) {
        s->SS->Col = 1;
        s->SS->Row = row;
        EXPECT_EQ(s->SS->BackColor(), QColor(255, 255, 128)) << row;
    }
    s->SS->Col = 1;
    s->SS->Row = 0;
    EXPECT_NE(s->SS->BackColor(), QColor(255, 255, 128)) << "header";
}

// ---- KNTI0112 ----

class MachinesHeldTest : public MaterialScreensTest {
public:
    void SetUp() override
    {
        MaterialScreensTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC) VALUES "
                         "('2031/01/01', 'HTX00', '2640', '30', 10, 4, NULL), "
                         "('2031/01/01', 'HTX00', '2280', '30', 6, 0, NULL), "
                         "('2031/01/01', 'HTX01', '1980', '30', 8, 2, NULL)"));
        s = open<KNTI0112>("KNTI0112");
        ASSERT_NE(s, nullptr);
        press(BTN_BOTTOM);
    }
    QStringList stored()
    {
        return rows("SELECT TG_CODE + '|' + CHIM_CNT + '|' + INCH + '|' + CAST(HAVE_CNT AS VARCHAR) + '|' + "
                    "CAST(HAVE_CNT_QV AS VARCHAR) FROM MK_GAMA WHERE STD_DATE = '2031/01/01' ORDER BY TG_CODE, CHIM_CNT");
    }
    int rowOf(const QString& needles) { return s->SS->SearchCol(3, 0, -1, needles, ss::SearchWhole); }
    KNTI0112* s = nullptr;
};

TEST_F(MachinesHeldTest, TheLatestSnapshotWithItsTotals)
{
    EXPECT_EQ(s->DATNOWDATE->Text(), "2031/01/01");
    EXPECT_FALSE(s->DATNOWDATE->isEnabled());
    EXPECT_EQ(s->SS->MaxRows(), 3);
    EXPECT_EQ(s->TXTHAVE->Value(), 24);
    EXPECT_EQ(s->TXTHAVE_QV->Value(), 6);
}

// A stored row's item, needle count and inch are its key: none of the three can be edited, the
// item neither by its code nor by the name list the clerk picks from.
TEST_F(MachinesHeldTest, AStoredRowsKeyCellsAreLocked)
{
    const int row = rowOf("2640");
    for (int col : {1, 2, 3, 4}) {
        s->SS->Col = col;
        s->SS->Row = row;
        EXPECT_TRUE(s->SS->Lock()) << "column " << col;
    }
    for (int col : {5, 6, 7}) {
        s->SS->Col = col;
        s->SS->Row = row;
        EXPECT_FALSE(s->SS->Lock()) << "column " << col;
    }
    s->SS->setMaxRows(s->SS->MaxRows() + 1); // a row added below is free
    for (int col : {1, 2, 3, 4}) {
        s->SS->Col = col;
        s->SS->Row = s->SS->MaxRows();
        EXPECT_FALSE(s->SS->Lock()) << "new row, column " << col;
    }
}

// A header click sorts by its column, descending at the first click and the other way at each one
// after, whatever the column: a click on the row-state column's header sorts nothing but counts.
TEST_F(MachinesHeldTest, HeaderClicksSortInTurn)
{
    const auto needles = [this] {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) out << s->SS->GetText(3, r).trimmed();
        return out;
    };
    s->SS->Click(3, 0);
    EXPECT_EQ(needles(), QStringList({"2640", "2280", "1980"}));
    s->SS->Click(0, 0);
    s->SS->Click(3, 0);
    EXPECT_EQ(needles(), QStringList({"2640", "2280", "1980"})) << "the third click sorts descending again";
    s->SS->Click(3, 0);
    EXPECT_EQ(needles(), QStringList({"1980", "2280", "2640"}));
}

// Marked rows are deleted; a stored row goes only when neither the mill nor the partner holds a
// machine of it and no remark is kept.
TEST_F(MachinesHeldTest, SaveRulesDeleteMarkedRowsAndKeepThePartnersMachines)
{
    s->SS->SetText(5, rowOf("2640"), "0"); // the partner still holds 4
    s->SS->SetText(0, rowOf("2640"), "U");
    s->SS->SetText(0, rowOf("2280"), "D");
    s->SS->SetText(5, rowOf("1980"), "0");
    s->SS->SetText(6, rowOf("1980"), "0");
    s->SS->SetText(0, rowOf("1980"), "U");
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                   "[수정] .......... 1 건\r\n[삭제] .......... 2 건"});
    EXPECT_EQ(stored(), QStringList{"HTX00|2640|30|0|4"});
}

TEST_F(MachinesHeldTest, BadCountsAndDatesAreRefusedBeforeAnyStatement)
{
    s->SS->SetText(5, rowOf("2640"), "-2");
    s->SS->SetText(0, rowOf("2640"), "U");
    boxes();
    press(BTN_SAVE);
    ASSERT_EQ(boxes().size(), 1);
    s->SS->SetText(5, rowOf("2640"), "abc");
    press(BTN_SAVE);
    EXPECT_TRUE(boxes().value(0).startsWith("자료에러|보유대수(해솔)는 0 이상의 정수로 입력하십시오."));
    s->SS->SetText(5, rowOf("2640"), "12");
    s->DATNOWDATE->setText("");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"기준일자 누락|기준일자가 입력되지 않거나 잘못 입력되었습니다.     "});
    EXPECT_EQ(stored().value(1), "HTX00|2640|30|10|4");
}

// A row without an item or a needle count is one the save passes over: a count typed wrong on it
// neither refuses the save nor is told, and the other changed rows are written.
TEST_F(MachinesHeldTest, ARowTheSavePassesOverDoesNotRefuseIt)
{
    const struct {
        const char* what;
        const char* item;
        const char* needles;
    } cases[] = {
        {"no item", "", "3000"},
        {"no needle count", "HTX01", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(BTN_BOTTOM);
        const int row = rowOf("2640");
        const int kept = s->SS->MaxRows() + 1;
        s->SS->setMaxRows(kept);
        s->SS->SetText(1, kept, c.item);
        s->SS->SetText(3, kept, c.needles);
        s->SS->SetText(5, kept, "abc");
        s->SS->SetText(0, kept, "I");
        s->SS->SetText(5, row, QString::number(s->SS->GetText(5, row).trimmed().toInt() + 1));
        s->SS->SetText(0, row, "U");
        boxes();
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList{"저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                       "[수정] .......... 1 건"});
        EXPECT_EQ(count("MK_GAMA", "STD_DATE = '2031/01/01'"), 3);
    }
    EXPECT_EQ(stored().value(1), "HTX00|2640|30|12|4");
}

// A base date typed short is told in the box of the query's own date check, icon and blanks
// included, whether the box refuses it as it is left or the query finds it.
TEST_F(MaterialScreensTest, AShortBaseDateIsToldAsTheQueryTellsIt)
{
    auto* s = open<KNTI0112>("KNTI0112");
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::setActiveWindow(s->window());
    for (const auto& c : datetest::fnShortDateCases(s->DATNOWDATE, [s] { s->Data_Query(); }, "2031/01/0", "2031/12")) {
        SCOPED_TRACE(c.how);
        const qsizetype before = dialogs.shown().size();
        c.query();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "기준일자 누락");
        EXPECT_EQ(dialogs.shown().last().text, "기준일자가 입력되지 않거나 잘못 입력되었습니다.     ");
        EXPECT_EQ(dialogs.shown().last().flags & 0xF0, platform::MB_INFORMATION);
    }
    boxes();
}

// A query given up at the unsaved-input question leaves the new snapshot's mode: the reset that
// follows asks nothing more than it did before; a query that goes on is a query.
TEST_F(MaterialScreensTest, AQueryGivenUpKeepsTheModeOfANewSnapshot)
{
    const struct {
        const char* what;
        int answer;
        const char* mode;
    } cases[] = {
        {"Cancel", platform::ID_CANCEL, "추가"},
        {"drop the typing", platform::ID_NO, "조회"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = open<KNTI0112>("KNTI0112");
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->ModeText(), "추가");
        s->SS->SetText(3, 1, "2640");
        s->SS->SetText(5, 1, "3");
        s->SS->SetText(0, 1, "I");
        s->SS->noteUserEdit();
        dialogs.answerMessage(c.answer, "저장하지 않은");
        press(BTN_QUERY);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->ModeText(), c.mode);
        boxes();
        s->SS->markEditsSaved();
        s->close();
        QCoreApplication::processEvents();
    }
}

// The totals are the rows': a query over typed counts answered Cancel keeps both; a query that
// goes on sums the rows it reads.
TEST_F(MachinesHeldTest, TheTotalsStayWithTheRowsACancelKeeps)
{
    const int row = rowOf("2640");
    s->SS->SetText(5, row, "12");
    s->SS->SetText(0, row, "U");
    s->SS->noteUserEdit();
    s->sbSumHaveCnt();
    const auto shown = [this] { return QString::number(s->TXTHAVE->Value()) + "|" + QString::number(s->TXTHAVE_QV->Value()); };
    ASSERT_EQ(shown(), "26|6");
    const struct {
        const char* what;
        int answer;
        const char* totals;
        const char* count;
    } cases[] = {
        {"Cancel", platform::ID_CANCEL, "26|6", "12"},
        {"drop the typing", platform::ID_NO, "24|6", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answerMessage(c.answer, "저장하지 않은");
        press(BTN_QUERY);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(shown(), c.totals);
        EXPECT_EQ(s->SS->GetText(5, rowOf("2640")), c.count);
    }
}

TEST_F(MachinesHeldTest, CopiedToANewDateTheOldSnapshotStays)
{
    s->btnInsert_Click();
    EXPECT_TRUE(s->DATNOWDATE->isEnabled());
    s->DATNOWDATE->setText("2031/03/01");
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().value(0), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n[저장] .......... 3 건");
    EXPECT_EQ(count("MK_GAMA", "STD_DATE = '2031/03/01'"), 3);
    EXPECT_EQ(count("MK_GAMA", "STD_DATE = '2031/01/01'"), 3);
}

// A date whose rows cannot be read leaves the date shown before with its rows: a save would
// otherwise write the old date's rows under the new one.
TEST_F(MachinesHeldTest, AFailedReadKeepsTheDateOfTheRowsShown)
{
    ASSERT_TRUE(exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC) VALUES "
                     "('2030/12/01', 'HTX00', '2640', '30', 1, 1, NULL)"));
    ASSERT_TRUE(exec("DROP TABLE MK_TEXTILE_GROUP"));
    boxes();
    press(BTN_PREVIOUS);
    ASSERT_FALSE(takeTheErrorBox().isEmpty());
    EXPECT_EQ(s->DATNOWDATE->Text(), "2031/01/01");
    EXPECT_EQ(s->QueriedKey(), "2031/01/01");
    EXPECT_EQ(s->SS->MaxRows(), 3);
}

// ---- KNTI0012 ----

class LossPriceTest : public MaterialScreensTest {
public:
    void SetUp() override
    {
        MaterialScreensTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2031/01/01', '01', 28000)"));
        ASSERT_TRUE(exec("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG) VALUES "
                         "('2031/01/01', '01', 3500, 4375, 1.25)"));
        s = open<KNTI0012>("KNTI0012");
        ASSERT_NE(s, nullptr);
        press(BTN_BOTTOM);
    }
    KNTI0012* s = nullptr;
};

TEST_F(LossPriceTest, ABaseDateLoadsItsThreeGridsAndSavesChangedPrices)
{
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/01/01");
    EXPECT_EQ(s->SS[0]->GetText(2, 1), "원사판매");
    EXPECT_EQ(s->FLTBOX_PRICE->Value(), 3500);
    s->FLTBOX_PRICE->setValue(4000);
    s->SS[0]->SetText(3, 1, "0"); // removes the yarn price
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().value(0), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                "[수정] .......... 1 건\r\n[삭제] .......... 1 건");
    EXPECT_EQ(count("MK_YARN_PRICE"), 0);
    EXPECT_EQ(one("SELECT CAST(STD_PRICE AS VARCHAR) + '|' + CAST(UNIT_PRICE AS VARCHAR) FROM MK_BOX_PRICE"), "4000|5000");
    EXPECT_EQ(rows("SELECT STD_DATE FROM LOSS_PRICE"), QStringList{"2031/01/01"});
}

// The prices of a base date are carried over to a new one by typing the new date over the one
// read and saving: the shown prices are stored under the new date, the old date's stay.
TEST_F(LossPriceTest, PricesReadAreCarriedOverToANewBaseDate)
{
    ASSERT_TRUE(s->DATSTD_DATE->isEnabled()) << "the date read takes a new one";
    s->DATSTD_DATE->setText("2031/03/01");
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().value(0), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                "[저장] .......... 2 건");
    EXPECT_EQ(rows("SELECT STD_DATE + '|' + CAST(UNIT_PRICE AS VARCHAR) FROM MK_YARN_PRICE ORDER BY STD_DATE"),
              (QStringList{"2031/01/01|28000", "2031/03/01|28000"}));
    EXPECT_EQ(rows("SELECT STD_DATE + '|' + CAST(STD_PRICE AS VARCHAR) FROM MK_BOX_PRICE ORDER BY STD_DATE"),
              (QStringList{"2031/01/01|3500", "2031/03/01|3500"}));
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/03/01");
    EXPECT_EQ(s->SS[0]->GetText(3, 1), "28,000");
}

// A date whose prices cannot be read leaves the date shown before with its three grids.
TEST_F(LossPriceTest, AMoveToADateWhosePricesCannotBeReadKeepsTheDateShown)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2030/12/01', '01', 27000)"));
    ASSERT_TRUE(exec("DROP TABLE TCF011"));
    boxes();
    press(BTN_PREVIOUS);
    ASSERT_FALSE(takeTheErrorBox().isEmpty());
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/01/01");
    EXPECT_EQ(s->QueriedKey(), "2031/01/01");
    EXPECT_EQ(s->SS[0]->GetText(2, 1), "원사판매");
    EXPECT_EQ(s->FLTBOX_PRICE->Value(), 3500);
}

// Another workstation saved a price of the date after the grids read them: nothing is written,
// and the save goes through once the date is read again.
TEST_F(LossPriceTest, PricesChangedByAnotherWorkstationAreNotWrittenOver)
{
    ASSERT_TRUE(exec("UPDATE MK_YARN_PRICE SET UNIT_PRICE = 29000"));
    s->FLTBOX_PRICE->setValue(4000);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().value(0), "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");
    EXPECT_EQ(one("SELECT CAST(STD_PRICE AS VARCHAR) FROM MK_BOX_PRICE"), "3500");
    EXPECT_EQ(one("SELECT CAST(UNIT_PRICE AS VARCHAR) FROM MK_YARN_PRICE"), "29000");
    press(BTN_BOTTOM);
    s->FLTBOX_PRICE->setValue(4000);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CAST(STD_PRICE AS VARCHAR) FROM MK_BOX_PRICE"), "4000");
    EXPECT_EQ(one("SELECT CAST(UNIT_PRICE AS VARCHAR) FROM MK_YARN_PRICE"), "29000");
}

// Box rows were once skipped without a word when the price per kilogram was 0 or a weight blank.
TEST_F(LossPriceTest, BoxRowsThatCannotBeSavedAreReported)
{
    s->FLTBOX_PRICE->setValue(0);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"자료에러|KG당 단가를 입력하십시오. 0이면 BOX 단가를 저장할 수 없습니다."});
    s->FLTBOX_PRICE->setValue(3500);
    s->SS[1]->SetText(5, 1, "");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"자료에러|박스중량을 입력하십시오. 0이면 그 단가를 지웁니다. (2. BOX, 1라인)"});
    s->SS[1]->SetText(5, 1, "1.25");
    s->SS[0]->SetText(3, 1, "-5");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"자료에러|단가은(는) 0 이상의 숫자로 입력하십시오. (1. 원사, 1라인)"});
    EXPECT_EQ(one("SELECT CAST(UNIT_PRICE AS VARCHAR) FROM MK_YARN_PRICE"), "28000");
}

// A blank row left between box kinds (Enter at the last cell adds one) does not stop the price per
// kilogram reaching the kinds below it: each is saved with the one price of the screen.
TEST_F(LossPriceTest, ABlankBoxRowDoesNotKeepTheKindsBelowItFromThePrice)
{
    fpSpread& box = *s->SS[1];
    box.setMaxRows(3);
    box.SetText(1, 3, "02");
    box.SetText(2, 3, "폐박스");
    box.SetText(5, 3, "2");
    s->FLTBOX_PRICE->setValue(4000);
    boxes();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().value(0), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                "[저장] .......... 1 건\r\n[수정] .......... 2 건");
    EXPECT_EQ(rows("SELECT SALE_CODE + '|' + CAST(STD_PRICE AS VARCHAR) + '|' + CAST(UNIT_PRICE AS VARCHAR) "
                   "FROM MK_BOX_PRICE ORDER BY SALE_CODE"),
              (QStringList{"01|4000|5000", "02|4000|8000"}));
}

// A base date whose prices cannot all be read leaves the three grids as they were, all of the date
// read before: a grid emptied or filled for the new date beside the others of the old one would
// be saved as one set.
TEST_F(LossPriceTest, AFailedReadKeepsTheGridsOfTheDateReadBefore)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2031/02/01', '01', 30000)"));
    ASSERT_TRUE(exec("DROP VIEW LOSS_PRICE"));
    ASSERT_TRUE(exec("DROP TABLE MK_FAB_PRICE"));
    s->DATSTD_DATE->setText("2031/02/01");
    boxes();
    EXPECT_FALSE(s->fnDataSSQuery());
    const QString error = takeTheErrorBox();
    EXPECT_TRUE(error.contains("MK_FAB_PRICE", Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(s->SS[0]->GetText(3, 1), "28,000");
    EXPECT_EQ(s->SS[1]->GetText(2, 1), "박스판매");
    EXPECT_EQ(s->FLTBOX_PRICE->Value(), 3500);
}

// The reset reads the rights again for the toolbar it leaves: a right withdrawn meanwhile leaves
// only Exit on, and the screen stays open with the date it resets to.
TEST_F(LossPriceTest, TheResetReadsTheRightsAgainAndKeepsTheScreenOpen)
{
    const QPointer<KNTI0012> alive(s);
    ASSERT_TRUE(exec("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI0012'"));
    s->Data_Insert();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull()) << "closed by the reset";
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(buttonsOn(), QList<int>({10}));
}

// A price typed in a grid (whose rows carry no letters) is unsaved input: activation keeps it and
// closing asks.
TEST_F(LossPriceTest, APriceTypedInAGridIsUnsavedInput)
{
    s->SS[1]->SetText(4, 1, "4500");
    s->SS[1]->noteUserEdit(); // as the grid's own edit does
    ASSERT_TRUE(s->fnHasUnsavedInput());
    s->Form_Activate();
    EXPECT_EQ(s->SS[1]->GetText(4, 1), "4,500");
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은");
    press(BTN_EXIT);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(LossPriceTest, ActivationKeepsUnsavedInput)
{
    s->FLTBOX_PRICE->setFocus();
    s->FLTBOX_PRICE->selectAll();
    QTest::keyClicks(s->FLTBOX_PRICE, "4100");
    ASSERT_TRUE(s->fnHasUnsavedInput());
    s->Form_Activate();
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/01/01");
    EXPECT_EQ(s->SS[0]->GetText(3, 1), "28,000");
    s->sbMarkSaved();
    s->Form_Activate();
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/03/14") << "with nothing unsaved it starts afresh";
    EXPECT_EQ(s->SS[0]->GetText(2, 1), "");
}


// The loss prices' own refusals, whole, in each work language: Korean, and Vietnamese when the
// work language is "1". Nothing refused is saved.
TEST_F(LossPriceTest, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const auto saved = [this](double kgPrice, const QString& boxKg, const QString& yarnPrice) {
        return [=, this] {
            s->FLTBOX_PRICE->setValue(kgPrice);
            s->SS[1]->SetText(5, 1, boxKg);
            s->SS[0]->SetText(3, 1, yarnPrice);
            press(BTN_SAVE);
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"no price a kilogram", saved(0, "1.25", "28000"), "자료에러|KG당 단가를 입력하십시오. 0이면 BOX 단가를 저장할 수 없습니다.",
         "자료에러|Hãy nhập đơn giá mỗi KG. Nếu là 0 thì không lưu được đơn giá BOX."},
        {"no box weight", saved(3500, "", "28000"), "자료에러|박스중량을 입력하십시오. 0이면 그 단가를 지웁니다. (2. BOX, 1라인)",
         "자료에러|Hãy nhập trọng lượng thùng. Nếu là 0 thì đơn giá đó sẽ bị xóa. (2. BOX, dòng 1)"},
        {"a price below 0", saved(3500, "1.25", "-5"), "자료에러|단가은(는) 0 이상의 숫자로 입력하십시오. (1. 원사, 1라인)",
         "자료에러|Hãy nhập 단가 là số từ 0 trở lên. (1. 원사, dòng 1)"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
    EXPECT_EQ(one("SELECT CAST(UNIT_PRICE AS VARCHAR) FROM MK_YARN_PRICE"), "28000");
}

// The machines held: a count that is no whole number, whole in each work language.
TEST_F(MachinesHeldTest, ItsOwnRefusalSpeaksTheWorkLanguage)
{
    for (const auto& [language, expected] :
         {std::pair{"", "자료에러|보유대수(해솔)는 0 이상의 정수로 입력하십시오. (%1라인): abc"},
          {"1", "자료에러|Hãy nhập 보유대수(해솔) là số nguyên từ 0 trở lên. (dòng %1): abc"}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        s->SS->SetText(5, rowOf("2640"), "abc");
        s->SS->SetText(0, rowOf("2640"), "U");
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected).arg(rowOf("2640"))});
    }
    EXPECT_EQ(stored(), (QStringList{"HTX00|2280|30|6|0", "HTX00|2640|30|10|4", "HTX01|1980|30|8|2"}));
}

// A queried yarn given another grade: the status line says it goes in as a new yarn, in each work
// language.
TEST_F(MaterialScreensTest, AnotherGradesNoticeSpeaksTheWorkLanguage)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR) "
                     "VALUES ('60000', '3', 'CM30/1 (10%) GREY', 'CM', '30/1', '10%', 'GREY')"));
    auto* s = open<KNTI0011>("KNTI0011");
    for (const auto& [language, expected] :
         {std::pair{"", "구분을 바꾸면 새 원사코드로 입력됩니다."}, {"1", "Đổi phân loại thì sẽ nhập thành mã sợi mới."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        press(BTN_BOTTOM);
        ASSERT_EQ(s->ModeText(), "조회");
        s->CboGubn->setListIndex(1);
        EXPECT_EQ(status(), QString::fromUtf8(expected));
    }
}

} // namespace
