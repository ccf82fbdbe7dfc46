// KNTI0013, the box sale entry: the price of the day, the amount, numbering inside the save and the
// refusals before it.
#include <QApplication>
#include <QInputMethodEvent>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "masters/masters_fixture.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "platform/settings.h"
#include "yarn/processing/KNTI0013.h"

namespace {

using masterstest::ID_OK;

class BoxSaleScreen : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {"DELETE FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '41'",
                                "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '41', '01', "
                                "'박스판매'), ('30', '41', '02', '폐박스')",
                                "DELETE FROM MK_BOX_PRICE",
                                "INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE) VALUES ('2031/01/01', '01', 8000), "
                                "('2031/03/01', '01', 1500.5)"})
            ASSERT_TRUE(exec(sql)) << sql;
        s = open<KNTI0013>("KNTI0013");
        ASSERT_NE(s, nullptr);
    }
    // A new sale; a shown one is left without a question.
    void reset() { s->Data_Insert(); }
    // A sale of the date with the kind chosen by its name, then the weight typed.
    void fill(const QString& date, int kind, const QString& kg)
    {
        s->DATSTD_DATE->setText(date);
        s->CBOSALE_NAME->setListIndex(kind);
        s->FLTBOX_CNT->setValue(3);
        s->FLTBOX_KG->setText(kg);
        int key = 0;
        s->FLTBOX_KG->KeyUp(key, 0);
    }
    KNTI0013* s = nullptr;
};

// The sale's panel as the old screen sized it at every width: 135 twips narrower than the screen.
TEST_F(BoxSaleScreen, PanelIsTheScreenLess135TwipsWide)
{
    twipsplaces::shown(s);
    for (const QSize size : {QSize(1000, 560), QSize(800, 480)}) {
        s->parentWidget()->resize(size);
        QApplication::processEvents();
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel1"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(twipsplaces::narrower(s, panel), 135) << s->width();
    }
}

TEST_F(BoxSaleScreen, PricedAndNumberedOnSave)
{
    struct Case {
        const char* date;
        int kind;
        const char* kg;
        double price, amount;
    };
    for (const Case& c : std::vector<Case>{{"2031/02/15", 0, "12.5", 8000, 100000},
                                           {"2031/03/01", 0, "2", 1500.5, 3001},
                                           {"2031/03/01", 1, "2", 0, 0},
                                           {"2030/12/31", 0, "2", 0, 0}}) {
        SCOPED_TRACE(std::string(c.date) + " " + c.kg);
        s->Data_Insert();
        s->txtSALE_AMT->setValue(0);
        fill(c.date, c.kind, c.kg);
        EXPECT_EQ(s->FLTUNIT_PRICE->Value(), c.price);
        EXPECT_EQ(s->txtSALE_AMT->Value(), c.amount);
    }
    reset();
    fill("2031/03/02", 0, "12.5");
    s->Data_Save();
    EXPECT_EQ(boxes().value(0), "날자 오류|과거 데이터는 저장할 수 없습니다.     ") << "a past sale needs a user free of the window";
    platform::Settings::setOverride("system/superuser", "TESTER");
    for (int i = 0; i < 2; ++i) {
        reset();
        fill("2031/03/02", 0, "12.5");
        dialogs.answerMessage(ID_OK);
        s->Data_Save();
    }
    EXPECT_EQ(rows("SELECT PAPER_NO, SALE_CODE, BOX_CNT, BOX_KG, UNIT_PRICE, SALE_AMT FROM MK_BOX_SALE ORDER BY 1"),
              QStringList({"2031030201|01|3|12.5|1500.5|18756", "2031030202|01|3|12.5|1500.5|18756"}));
    // The saved date's first sale is shown as stored.
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(QStringList({s->TXTPAPER_NO->Text(), s->CBOSALE_NAME->Text(), s->FLTBOX_CNT->Text(), s->FLTBOX_KG->Text(),
                           s->FLTUNIT_PRICE->Text(), s->txtSALE_AMT->Text()}),
              QStringList({"2031030201", "박스판매", "3", "12.50", "1,500.50", "18,756"}));
    boxes();
}

TEST_F(BoxSaleScreen, BadInputIsRefusedBeforeTheSave)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
        QString box;
    };
    const std::vector<Case> cases = {
        {"a negative count", [&] { s->FLTBOX_CNT->setText("-1"); }, "입력오류|박스수는 0 이상의 정수여야 합니다."},
        {"a negative weight", [&] { s->FLTBOX_KG->setText("-2"); }, "입력오류|박스중량은(는) 0 이상의 숫자여야 합니다."},
        {"a negative VAT", [&] { s->TXTSALE_VAT->setText("-1"); }, "입력오류|부가세은(는) 0 이상의 숫자여야 합니다."},
        {"no sale date", [&] { s->DATSTD_DATE->setText(""); }, "자료에러|기본 항목이 입력되지 않았습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->Data_Insert();
        fill("2031/03/02", 0, "2");
        c.spoil();
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList({c.box}));
        EXPECT_EQ(count("MK_BOX_SALE"), 0);
    }
}

} // namespace

namespace {

TEST_F(BoxSaleScreen, QueryShowsAStoredSale)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_CODE, BOX_CNT, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) "
                     "VALUES ('2031/01/18', '2031011801', '01', 38, 47.5, 3675, 174563, 17456)"));
    s->Data_Query();
    EXPECT_EQ(QStringList({s->DATSTD_DATE->Text(), s->TXTPAPER_NO->Text(), s->FLTBOX_CNT->Text(), s->FLTBOX_KG->Text(),
                           s->FLTUNIT_PRICE->Text(), s->txtSALE_AMT->Text(), s->TXTSALE_VAT->Text()}),
              QStringList({"2031/01/18", "2031011801", "38", "47.50", "3,675.00", "174,563", "17,456"}));
}

// A shown sale that nothing was typed over is left for a new one without the reset question.
TEST_F(BoxSaleScreen, InsertOverAShownSaleAsksNothing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_CODE, BOX_CNT, BOX_KG) "
                     "VALUES ('2031/01/18', '2031011801', '01', 38, 47.5)"));
    s->DATSTD_DATE->setText("2031/01/18");
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    const auto shown = dialogs.shown().size();
    s->Data_Insert();
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(QStringList({s->TXTPAPER_NO->Text(), s->FLTBOX_CNT->Text()}), QStringList({"", "0"}));
}

// A deleted sale leaves the screen empty for a new one, even when another sale of its date or a
// later date is left.
TEST_F(BoxSaleScreen, DeleteLeavesAnEmptyNewSale)
{
    platform::Settings::setOverride("system/superuser", "TESTER");
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_CODE, BOX_CNT, BOX_KG) "
                     "VALUES ('2031/01/18', '2031011801', '01', 38, 47.5), ('2031/01/18', '2031011802', '01', 2, 3)"));
    s->DATSTD_DATE->setText("2031/01/18");
    s->Data_Query();
    ASSERT_EQ(s->TXTPAPER_NO->Text(), "2031011801");
    boxes();
    dialogs.answerMessage(ID_OK, "삭제하시겠습니까");
    s->Data_del();
    EXPECT_EQ(rows("SELECT PAPER_NO FROM MK_BOX_SALE"), QStringList{"2031011802"});
    EXPECT_EQ(boxes(), QStringList({"자료삭제|자료를 삭제하시겠습니까?", "자료삭제|자료가 삭제되었습니다."}));
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(QStringList({s->DATSTD_DATE->Text(), s->TXTPAPER_NO->Text(), s->FLTBOX_CNT->Text()}),
              QStringList({"", "", "0"}));
}

// The sale-to and orderer pairs are worked from their name boxes: the sale-to name is confirmed
// on Enter and on leaving (a name that finds nothing is emptied); the orderer's name is looked up
// on Enter only, a key in it drops the code, and a name that finds nobody stays as typed.
TEST_F(BoxSaleScreen, SaleToAndOrdererPairs)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, TRANS_GUBUN) VALUES ('0701', N'고철상', 'Y'), ('0702', N'고물상', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S7', N'판매자', '0')"));
    EXPECT_TRUE(s->TXTSALE_COM_NAME->isdicbtn() && s->txtSALE_NAME->isdicbtn()) << "the find buttons on the names";
    EXPECT_FALSE(s->txtSALE_COM->isdicbtn() || s->txtSALE_MAN->isdicbtn());
    const auto leave = [](cText* box) {
        if (box->LostFocus) box->LostFocus();
    };
    const auto enter = [](cText* box) {
        int key = vbKeyReturn;
        box->KeyDown(key, 0);
    };

    s->TXTSALE_COM_NAME->setText("고철상");
    leave(s->TXTSALE_COM_NAME);
    EXPECT_EQ(s->txtSALE_COM->Text(), "0701") << "leaving the sale-to name confirms it";
    dialogs.answerFinder(std::nullopt, "판매처 찾기");
    s->txtSALE_COM->setText({});
    s->TXTSALE_COM_NAME->setText("고물상");
    enter(s->TXTSALE_COM_NAME);
    EXPECT_EQ(s->txtSALE_COM->Text() + "|" + s->TXTSALE_COM_NAME->Text(), "|") << "not a sale-to party: emptied";
    s->txtSALE_COM->setText("0701");
    EXPECT_EQ(s->TXTSALE_COM_NAME->Text(), "고철상") << "a code shows its name";

    // Leaving the orderer's name looks it up as Enter does (its code is what the save writes): a
    // name found takes its code, one found nowhere opens the narrowed finder and stays as typed.
    const struct {
        const char* typed;
        bool finderOpens;
        const char* codeAndName;
    } leaving[] = {
        {"판매자", false, "S7|판매자"},
        {"없는사람", true, "|없는사람"},
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.typed);
        const auto shown = dialogs.shown().size();
        s->txtSALE_MAN->setText({});
        s->txtSALE_NAME->setText(QString::fromUtf8(c.typed));
        if (c.finderOpens) dialogs.answerFinder(std::nullopt, "지시자 찾기");
        leave(s->txtSALE_NAME);
        EXPECT_EQ(s->txtSALE_MAN->Text() + "|" + s->txtSALE_NAME->Text(), QString::fromUtf8(c.codeAndName));
        EXPECT_EQ(dialogs.shown().size(), shown + (c.finderOpens ? 1 : 0));
    }
    s->txtSALE_MAN->setText({});
    s->txtSALE_NAME->setText("판매자");
    enter(s->txtSALE_NAME);
    EXPECT_EQ(s->txtSALE_MAN->Text(), "S7");
    int key = 'A';
    s->txtSALE_NAME->KeyDown(key, 0);
    EXPECT_EQ(s->txtSALE_MAN->Text(), "") << "a key in the name drops the code";
    dialogs.answerFinder(std::nullopt, "지시자 찾기");
    s->txtSALE_NAME->setText("아무도");
    enter(s->txtSALE_NAME);
    EXPECT_EQ(s->txtSALE_MAN->Text() + "|" + s->txtSALE_NAME->Text(), "|아무도") << "nobody found: the name stays";
    const auto shownAfterEnter = dialogs.shown().size();
    leave(s->txtSALE_NAME);
    EXPECT_EQ(dialogs.shown().size(), shownAfterEnter) << "Enter moving on does not look the same name up again";
}

} // namespace

namespace {

// The orderer chosen stays through a key in its name box that types nothing (a modifier, a caret
// move, the save's or another toolbar key), and the sale saved from the box carries it; an edit
// that reaches the box as no key (a name composed through the input method) drops it.
TEST_F(BoxSaleScreen, OrdererStaysThroughKeysThatTypeNothing)
{
    platform::Settings::setOverride("system/superuser", "TESTER");
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S8', N'지시자', '0')"));
    const struct {
        const char* what;
        int key, shift;
    } keys[] = {
        {"Shift", vbKeyShift, vbShiftMask}, {"Ctrl", vbKeyControl, vbCtrlMask}, {"Alt", vbKeyMenu, vbAltMask},
        {"End", vbKeyEnd, 0},               {"Home", vbKeyHome, 0},             {"Left", vbKeyLeft, 0},
        {"F2", vbKeyF2, 0},                 {"F5", vbKeyF5, 0},                 {"F12", vbKeyF12, 0},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        s->txtSALE_MAN->setText("S8");
        ASSERT_EQ(s->txtSALE_NAME->Text(), "지시자");
        int key = k.key;
        s->txtSALE_NAME->KeyDown(key, k.shift);
        EXPECT_EQ(s->txtSALE_MAN->Text(), "S8");
    }

    reset();
    s->DATSTD_DATE->setText("2031/02/10");
    s->txtSALE_MAN->setText("S8");
    s->txtSALE_NAME->setFocus();
    int key = vbKeyF5;
    s->txtSALE_NAME->KeyDown(key, 0);
    dialogs.answerMessage(ID_OK);
    s->Data_Save();
    EXPECT_EQ(rows("SELECT SALE_MAN FROM MK_BOX_SALE WHERE STD_DATE = '2031/02/10'"), QStringList({"S8"}))
        << "saved from the name box, the sale keeps its orderer";

    s->txtSALE_MAN->setText("S8");
    s->txtSALE_NAME->selectAll();
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("김"));
    QApplication::sendEvent(s->txtSALE_NAME, &composed);
    EXPECT_EQ(s->txtSALE_NAME->Text(), "김");
    EXPECT_EQ(s->txtSALE_MAN->Text(), "") << "a name composed over the orderer drops its code";
}

} // namespace
