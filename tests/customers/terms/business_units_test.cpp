// KNTI0007: the business unit of each buyer team for one customer.
#include "customers/customers_fixture.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid_test_util.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "customers/terms/KNTI0007.h"
#include "number_refusal.h"
#include "twips_places.h"

#include <QApplication>

namespace {

class BusinessUnits : public customerstest::CustomersTest {
public:
    void SetUp() override
    {
        CustomersTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('AD01', 'ADIDAS')"));
        ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('AD01', '001', 'RUNNING'), "
                         "('AD01', '002', 'ORIGINALS')"));
        ASSERT_TRUE(exec("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME) VALUES "
                         "('0101', 'AD01', '001', '02', '봉제사업부')"));
        screen = open<KNTI0007>("KNTI0007");
    }
    void chooseCustomer(const QString& code)
    {
        screen->TxtCust_CODE->setText(code);
        screen->sbCustomerChosen();
        screen->SS1_Click(2, 1);
    }
    KNTI0007* screen = nullptr;
};

TEST_F(BusinessUnits, AllRowsGetTheChosenUnitAndOneSaveUpdatesAndInserts)
{
    screen->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"거래처 누락|거래처를 선택하십시오."});
    screen->BTNSELECT_ALL_Click();
    EXPECT_EQ(boxes(), QStringList{"거래처누락|거래처를 선택하십시오"});

    chooseCustomer("0101");
    EXPECT_EQ(gridRows(*screen->SS, 7),
              (QStringList{"|AD01|ADIDAS|001|RUNNING|02|봉제사업부|0101", "|AD01|ADIDAS|002|ORIGINALS|||"}));
    screen->cboDEPT_NAME->setListIndex(1);
    EXPECT_EQ(screen->cboDEPT_CODE->Text(), "01");
    screen->BTNSELECT_ALL_Click();
    screen->Data_Save();
    EXPECT_EQ(rows("SELECT COM_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME, COALESCE(UP_SCODE, '-'), COALESCE(INS_SCODE, '-') "
                   "FROM MK_DEPT ORDER BY DIV_CODE"),
              (QStringList{"0101|001|01|니트사업부|TESTER|-", "0101|002|01|니트사업부|-|TESTER"}));
}

// The unit for all rows is chosen by its code or by its name: both lists are shown, and a choice
// in one moves the other to the same unit.
TEST_F(BusinessUnits, TheUnitForAllRowsIsChosenByCodeOrName)
{
    EXPECT_FALSE(screen->cboDEPT_CODE->isHidden());
    EXPECT_FALSE(screen->cboDEPT_NAME->isHidden());
    const struct {
        bool byCode;
        int index;
        QString code, name;
    } cases[] = {
        {true, 1, "01", "니트사업부"},
        {false, 2, "02", "봉제사업부"},
        {true, 0, "", ""},
    };
    for (const auto& c : cases) {
        (c.byCode ? screen->cboDEPT_CODE : screen->cboDEPT_NAME)->setListIndex(c.index);
        EXPECT_EQ(screen->cboDEPT_CODE->Text(), c.code) << c.index;
        EXPECT_EQ(screen->cboDEPT_NAME->Text().trimmed(), c.name) << c.index;
    }
}

TEST_F(BusinessUnits, OneSaveWritesTheRowsOfOneCustomer)
{
    chooseCustomer("0101");
    screen->BTNSELECT_ALL_Click();
    // The customer box now holds another customer that was not chosen: the rows shown are 0101's.
    screen->TxtCust_CODE->setText("0102");
    screen->Data_Save();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("거래처 변경|")) << shown[0].toStdString();
    EXPECT_EQ(count("MK_DEPT", "COM_CODE = '0102'"), 0);

    // Choosing the customer reads its units (after the unsaved-input question).
    dialogs.answerMessage(platform::ID_NO);
    screen->sbCustomerChosen();
    EXPECT_EQ(screen->GridCustomer(), "0102");
    EXPECT_EQ(screen->SS->GetText(6, 1), "") << "0102 has no unit for the team";
}

// Another workstation set a team's unit after the grid read it: the save is refused whole, and
// goes through once the grid is read again.
TEST_F(BusinessUnits, AUnitChangedByAnotherWorkstationIsNotWrittenOver)
{
    chooseCustomer("0101");
    ASSERT_TRUE(exec("UPDATE MK_DEPT SET DEPT_CODE = '03', DEPT_NAME = 'X' WHERE DIV_CODE = '001'"));
    screen->cboDEPT_NAME->setListIndex(1);
    screen->BTNSELECT_ALL_Click();
    screen->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오."});
    EXPECT_EQ(rows("SELECT DIV_CODE, DEPT_CODE FROM MK_DEPT ORDER BY DIV_CODE"), QStringList{"001|03"});
    screen->Data_Query();
    screen->BTNSELECT_ALL_Click();
    screen->Data_Save();
    EXPECT_EQ(rows("SELECT DIV_CODE, DEPT_CODE FROM MK_DEPT ORDER BY DIV_CODE"), (QStringList{"001|01", "002|01"}));
}

// Another customer typed over units chosen and not saved: one question, whose answer decides whose
// units the grid then holds. Staying leaves the boxes naming the customer the units belong to, so
// that leaving the box asks nothing again; Yes saves them for that customer, not for the one typed.
TEST_F(BusinessUnits, AnotherCustomerOverUnsavedUnitsAsksOnce)
{
    struct Case {
        const char* name;
        int answer;
        QString box, grid;
        QStringList stored;
    };
    for (const Case& c : {Case{"stay", platform::ID_CANCEL, "0101", "0101", {"0101|001|02"}},
                          Case{"save", platform::ID_YES, "0102", "0102", {"0101|001|01", "0101|002|01"}},
                          Case{"drop", platform::ID_NO, "0102", "0102", {"0101|001|02"}}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_DEPT"));
        ASSERT_TRUE(exec("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME) VALUES "
                         "('0101', 'AD01', '001', '02', '봉제사업부')"));
        chooseCustomer("0101");
        const QString name = screen->txtCust_NAME->Text();
        screen->cboDEPT_NAME->setListIndex(1);
        screen->BTNSELECT_ALL_Click();
        boxes();
        screen->TxtCust_CODE->setText("0102");
        dialogs.answerMessage(c.answer);
        int enter = 13;
        screen->TxtCust_CODE->KeyDown(enter, 0);
        screen->TxtCust_CODE->LostFocus();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
        EXPECT_TRUE(shown[0].startsWith("입력 내용 확인|")) << shown[0].toStdString();
        EXPECT_EQ(screen->TxtCust_CODE->Text(), c.box);
        if (c.box == "0101") {
            EXPECT_EQ(screen->txtCust_NAME->Text(), name);
        }
        EXPECT_EQ(screen->GridCustomer(), c.grid);
        EXPECT_EQ(rows("SELECT COM_CODE, DIV_CODE, DEPT_CODE FROM MK_DEPT ORDER BY COM_CODE, DIV_CODE"), c.stored);
        if (c.box != "0101") {
            // Back to the first customer for the next case, its units as stored.
            screen->TxtCust_CODE->setText("0101");
            screen->sbCustomerChosen();
        }
    }
}

TEST_F(BusinessUnits, InactiveCustomerIsNotFound)
{
    screen->TxtCust_CODE->setText("0103");
    int enter = 13;
    screen->TxtCust_CODE->KeyDown(enter, 0);
    EXPECT_EQ(screen->txtCust_NAME->Text(), "");
}

// A code typed that names no customer the screen's lookup offers (none stored, or one whose trade
// ended) leaves the name box empty and still reads the buyers and teams; the save refuses it before
// anything is written, so no unit is stored under a customer no screen reaches.
TEST_F(BusinessUnits, ACodeNamingNoCustomerIsRefusedAtTheSave)
{
    for (const char* code : {"9999", "0103"}) {
        chooseCustomer(code);
        screen->BTNSELECT_ALL_Click();
        screen->Data_Save();
        EXPECT_EQ(boxes(), QStringList{"자료에러|정의되지 않은 코드를 입력하셨습니다.!!"}) << code;
        EXPECT_EQ(count("MK_DEPT", QStringLiteral("COM_CODE = '%1'").arg(code)), 0) << code;
        screen->SS->markEditsSaved();
    }
    chooseCustomer("0102");
    screen->BTNSELECT_ALL_Click();
    screen->Data_Save();
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(count("MK_DEPT", "COM_CODE = '0102'"), 2);
}

// A unit name typed into the list cell longer than the table keeps: refused before anything is
// written, naming the column's caption and the line, where the database's own refusal named the
// table's column; a name that fits is saved.
TEST_F(BusinessUnits, AUnitNameTooLongIsRefusedByItsCaption)
{
    const struct {
        QString name;
        QStringList shown;
        QStringList stored;
    } cases[] = {
        {QString(21, QLatin1Char('A')), {"자료에러|사업부 명 항목의 길이가 너무 깁니다. (최대 20자, 입력 21자) (2라인)\n" + QString(21, QLatin1Char('A'))}, {"001|봉제사업부"}},
        {QString(20, QLatin1Char('A')), {}, {"001|봉제사업부", "002|" + QString(20, QLatin1Char('A'))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        chooseCustomer("0101");
        screen->SS->SetText(6, 2, c.name);
        screen->SS->SetText(0, 2, "U");
        screen->Data_Save();
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(rows("SELECT DIV_CODE, DEPT_NAME FROM MK_DEPT ORDER BY DIV_CODE"), c.stored);
        screen->SS->SetText(0, 2, "");
    }
}

// The rows shown are of another customer than the one in the box: the refusal, whole, in each work
// language.
TEST_F(BusinessUnits, TheOtherCustomersRefusalSpeaksTheWorkLanguage)
{
    chooseCustomer("0101");
    screen->BTNSELECT_ALL_Click();
    screen->TxtCust_CODE->setText("0102");
    for (const auto& [language, expected] :
         {std::pair{"", "거래처 변경|사업부는 0101 거래처의 것입니다. 거래처를 다시 선택하십시오."},
          {"1", "Đổi khách hàng|Bộ phận kinh doanh thuộc khách hàng 0101. Hãy chọn lại khách hàng."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        screen->Data_Save();
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
    }
    EXPECT_EQ(count("MK_DEPT", "COM_CODE = '0102'"), 0);
}

// The teams grid stands in a layout, which sizes it after the screen's own resize: its columns
// share the width the grid has once laid out, where they kept the share of a grid not laid out
// yet and cut the team and unit names to a few letters.
TEST_F(BusinessUnits, TheTeamsColumnsFillTheGridAsLaidOut)
{
    Spread& grid = *screen->SS;
    gfrmMain->show();
    screen->showMaximized();
    QCoreApplication::processEvents();
    grid.resize(120, 300); // the grid before its layout ran
    QResizeEvent event(screen->size(), screen->size());
    QCoreApplication::sendEvent(screen, &event);
    grid.resize(1200, 600); // the layout's size
    const double room = grid.Width() / 15.0 * 0.124999 - grid.ColWidth(0);
    double total = 0;
    for (int c = 1; c <= grid.MaxCols(); ++c) {
        grid.Col = c;
        if (grid.ColHidden()) continue;
        total += grid.ColWidth(c);
        EXPECT_GE(grid.ColWidth(c), grid.MinColWidth(c)) << "column " << c;
    }
    EXPECT_GT(total, 0.8 * room) << total << " of " << room;
}

// A buyer without teams shows one empty row: its buyer and team columns hold nothing to type over
// (their names are shown, never saved), as the listed teams' do not.
TEST_F(BusinessUnits, TheEmptyRowOfABuyerWithoutTeamsTakesNoNames)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('ZZ01', 'ZARA')"));
    screen->TxtCust_CODE->setText("0101");
    screen->sbCustomerChosen();
    screen->SS1_Click(2, 2);
    ASSERT_EQ(screen->SS->MaxRows(), 1);
    ASSERT_EQ(screen->SS->GetText(1, 1), "");
    for (int col : {2, 4}) {
        screen->SS->Row = 1;
        screen->SS->Col = col;
        EXPECT_TRUE(screen->SS->Lock()) << "column " << col;
    }
}

// The teams grid lists the buyer's teams and nothing else: Enter on its last row (the unit cell's
// lookup key) and Insert add no row, which would take neither the buyer nor a team and stand
// there until the next read.
TEST_F(BusinessUnits, KeysAddNoRowToTheTeams)
{
    chooseCustomer("0101");
    ASSERT_EQ(screen->SS->MaxRows(), 2);
    const struct {
        Qt::Key key;
        int col;
    } cases[] = {{Qt::Key_Return, 6}, {Qt::Key_Return, 4}, {Qt::Key_Insert, 6}};
    for (const auto& c : cases) {
        gridtest::focusCell(*screen, *screen->SS, c.col, 2);
        gridtest::key(*screen->SS, c.key);
        EXPECT_EQ(screen->SS->MaxRows(), 2) << c.key << " in column " << c.col;
    }
}

// Buyers of one name stand in the order of their codes, whatever order the database keeps them in.
TEST_F(BusinessUnits, BuyersOfOneNameComeByCode)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('ZZ09', 'ZARA'), ('ZZ01', 'ZARA'), ('ZZ05', 'ZARA')"));
    screen->TxtCust_CODE->setText("0101");
    screen->sbCustomerChosen();
    ASSERT_EQ(screen->SS1->MaxRows(), 4);
    EXPECT_EQ(QStringList({screen->SS1->GetText(1, 2), screen->SS1->GetText(1, 3), screen->SS1->GetText(1, 4)}),
              QStringList({"ZZ01", "ZZ05", "ZZ09"}));
}



// Enter in the name box looks the typed name up among the customers in business: the code box
// takes its code and the customer's buyers are read, whatever the code box held before.
TEST_F(BusinessUnits, EnterInTheNameBoxFindsTheCustomerByName)
{
    const struct {
        const char* codeBefore;
        const char* typed;
        const char* code;
        const char* name;
    } cases[] = {
        {"", "MINH AN", "0102", "MINH AN"},
        {"0101", "MINH AN", "0102", "MINH AN"},
        {"", "종료상사", "", "종료상사"}, // a customer no longer in business is not found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen->TxtCust_CODE->setText(QString::fromUtf8(c.codeBefore));
        screen->txtCust_NAME->setText(QString::fromUtf8(c.typed));
        int enter = 13;
        screen->txtCust_NAME->KeyDown(enter, 0);
        EXPECT_EQ(screen->TxtCust_CODE->Text(), QString::fromUtf8(c.code));
        EXPECT_EQ(screen->txtCust_NAME->Text(), QString::fromUtf8(c.name));
    }
}

// The two panels 45 twips from the top and 90 shorter than the screen, the left one 45 from the
// left edge, the right one 45 beside it and ending 90 short of the right edge; the buyer grid 900
// twips shorter than its panel, the team grid 180 narrower and 900 shorter than its own: the
// places the old form gave them, whatever size the window has.
TEST_F(BusinessUnits, PanelsAndGridsStandWhereTheOldFormPutThem)
{
    twipsplaces::shown(screen);
    const QString place = QStringLiteral("%1 %2 %3 | %4 %5 %6 | %7 | %8 %9")
                              .arg(controls::twipsLeft(screen->xPanel1))
                              .arg(controls::twipsTop(screen->xPanel1))
                              .arg(twipsplaces::shorter(screen, screen->xPanel1))
                              .arg(controls::twipsLeft(screen->xPanel2) - controls::twipsLeft(screen->xPanel1)
                                   - controls::twipsWidth(screen->xPanel1))
                              .arg(controls::twipsTop(screen->xPanel2))
                              .arg(controls::pixelsToTwips(screen->width()) - controls::twipsLeft(screen->xPanel2)
                                   - controls::twipsWidth(screen->xPanel2))
                              .arg(twipsplaces::shorter(screen->xPanel1, screen->SS1))
                              .arg(twipsplaces::narrower(screen->xPanel2, screen->SS))
                              .arg(twipsplaces::shorter(screen->xPanel2, screen->SS));
    EXPECT_EQ(place, "45 45 90 | 45 45 90 | 900 | 180 900") << screen->width() << "x" << screen->height();
}

} // namespace
