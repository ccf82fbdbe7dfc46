// KNTI0014, the box sale corrections: a weight with its decimals, the amount rounded once, the
// cancel mark by its column only, and the save of both; the paper-number and sale-to lookups and
// the sale-kind lists.
#include <functional>

#include <QApplication>

#include "controls/boxes/combo_box.h"
#include "controls/grid_test_util.h"
#include "controls/boxes/date_box.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "yarn/processing/KNTI0014.h"
#include "yarn/processing/KNTI0237.h"

namespace {

class BoxSaleCorrectionsScreen : public masterstest::MastersTest {
protected:
    // The screen queried over one stored sale.
    KNTI0014* queriedWithOneSale()
    {
        EXPECT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                         "('2031/03/10', '2031031001', 10, 8000, 80000, 8000)"));
        auto* s = open<KNTI0014>("KNTI0014");
        s->cFromDate->setText("2031/03/01");
        s->Data_Query();
        return s;
    }
};

TEST_F(BoxSaleCorrectionsScreen, WeightAndCancel)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                     "('2031/03/10', '2031031001', 10, 8000, 80000, 8000), ('2031/03/10', '2031031002', 2, 1501.5, 3003, 0)"));
    auto* s = open<KNTI0014>("KNTI0014");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/03/01");
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    ASSERT_EQ(s->SS->MaxRows(), 2);

    s->SS->SetText(KNTI0014::kKg, 1, "12.5");
    s->SS_WeightTyped(1);
    EXPECT_EQ(s->SS->GetText(KNTI0014::kAmount, 1), "100,000");
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
    s->SS_Click(KNTI0014::kKg, 2);
    EXPECT_EQ(s->SS->GetText(0, 2), "") << "a click outside the cancel column marks nothing";
    s->SS_Click(KNTI0014::kCancel, 2);
    EXPECT_EQ(s->SS->GetText(0, 2), "D");
    EXPECT_EQ(s->lblSEL_KG->text(), "1");

    // A sale of a past date is money of that date: only a user free of the date window changes it;
    // the others are refused before the question, with that one message.
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"날자 오류|과거 데이터는 수정.취소할 수 없습니다.     "}));
    EXPECT_EQ(rows("SELECT BOX_KG FROM MK_BOX_SALE ORDER BY PAPER_NO"), QStringList({"10", "2"}));
    platform::Settings::setOverride("system/superuser", "TESTER");
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    EXPECT_EQ(boxes().value(1), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                "[수정] .......... 1 건\r\n[삭제] .......... 1 건");
    EXPECT_EQ(rows("SELECT PAPER_NO, BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE"), QStringList({"2031031001|12.5|100000|8000"}));
}

// The weight and unit-price cells take eight whole digits and two decimals, as the old grid did.
TEST_F(BoxSaleCorrectionsScreen, WeightAndPriceCellsTakeEightWholeDigits)
{
    KNTI0014* s = queriedWithOneSale();
    ASSERT_NE(s, nullptr);
    for (int col : {int(KNTI0014::kKg), int(KNTI0014::kPrice)}) {
        s->SS->Col = col;
        s->SS->Row = 1;
        EXPECT_EQ(s->SS->TypeFloatDecimalPlaces(), 2) << col;
        EXPECT_DOUBLE_EQ(s->SS->TypeFloatMax(), 99999999) << col;
    }
}

// The two correction screens' lists that cannot be read: the old "조회실패" box with the
// database's words after it, the screen left open in mode "추가" with what it listed.
TEST_F(BoxSaleCorrectionsScreen, AListThatCannotBeReadSaysWhy)
{
    struct Opened {
        Screen* screen;
        fpSpread* grid;
        std::function<QString()> mode;
    };
    const struct {
        const char* screen;
        const char* table; // the list reads it
        bool asks;         // rows listed: the query asks before it lists again
        std::function<Opened()> open;
    } cases[] = {
        {"KNTI0014", "MK_BOX_SALE", true, [this] {
             KNTI0014* s = queriedWithOneSale();
             return Opened{s, s->SS, [s] { return s->ModeText(); }};
         }},
        {"KNTI0237", "MK_HS_YARN_SUB", false, [this] {
             auto* s = open<KNTI0237>("KNTI0237");
             s->cFromDate->setText("2031/03/01");
             return Opened{s, s->SS, [s] { return s->ModeText(); }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const Opened o = c.open();
        ASSERT_NE(o.screen, nullptr);
        const QString before = o.grid->GetText(1, 1);
        boxes();
        ASSERT_TRUE(exec(QString("DROP TABLE ") + c.table));
        if (c.asks) dialogs.answerMessage(platform::ID_YES);
        o.screen->Data_Query();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), c.asks ? 2 : 1);
        const QString lead = "조회실패|조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n";
        EXPECT_TRUE(shown.last().startsWith(lead)) << shown.last().toStdString();
        EXPECT_GT(shown.last().size(), lead.size()) << "the database's words follow";
        EXPECT_EQ(o.mode(), "추가");
        EXPECT_EQ(o.grid->GetText(1, 1), before) << "the rows listed stay";
    }
}

// A correction typed across as a clerk does: the weight, Tab, the VAT (the price and the amount
// between them are not typed into).
TEST_F(BoxSaleCorrectionsScreen, WeightThenTabThenVat)
{
    KNTI0014* s = queriedWithOneSale();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    gridtest::focusCell(*s, *s->SS, KNTI0014::kKg, 1);
    gridtest::type(*s->SS, "12.5");
    gridtest::key(*s->SS, Qt::Key_Tab);
    EXPECT_EQ(s->SS->ActiveCol(), KNTI0014::kVat);
    gridtest::type(*s->SS, "9000");
    gridtest::key(*s->SS, Qt::Key_Return);
    EXPECT_EQ(s->SS->GetText(KNTI0014::kKg, 1) + "|" + s->SS->GetText(KNTI0014::kAmount, 1) + "|" + s->SS->GetText(KNTI0014::kVat, 1),
              "12.50|100,000|9,000");
}

// The VAT typed anew marks the row and leaves the amount as stored, also where the entry stored an
// amount of its own (not the weight times the price): only the weight works the amount out.
TEST_F(BoxSaleCorrectionsScreen, VatTypedLeavesTheAmount)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                     "('2031/03/10', '2031031001', 10, 8000, 75000, 7500)"));
    auto* s = open<KNTI0014>("KNTI0014");
    s->cFromDate->setText("2031/03/01");
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    gridtest::focusCell(*s, *s->SS, KNTI0014::kVat, 1);
    gridtest::type(*s->SS, "7000");
    gridtest::key(*s->SS, Qt::Key_Return);
    EXPECT_EQ(s->SS->GetText(KNTI0014::kAmount, 1) + "|" + s->SS->GetText(KNTI0014::kVat, 1) + "|" + s->SS->GetText(0, 1),
              "75,000|7,000|U");
    EXPECT_EQ(s->lblSALE_AMT->text(), "75,000");
    EXPECT_EQ(s->LBLSALE_VAT->text(), "7,000");
}

// A weight or VAT typed below 0 is refused before the save asks "수정.삭제를 하시겠습니까?", one
// message alone and nothing written, as every other refusal of the save is: a Yes given to the
// question must not be answered by a refusal of the values the clerk was looking at.
TEST_F(BoxSaleCorrectionsScreen, ValuesBelowZeroRefusedBeforeTheQuestion)
{
    platform::Settings::setOverride("system/superuser", "TESTER");
    KNTI0014* s = queriedWithOneSale();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    // Each case typed into the sale and then typed back to its stored value.
    const struct {
        int col;
        const char* typed;
        const char* stored;
        const char* box;
    } cases[] = {
        {KNTI0014::kKg, "-1", "10", "저장실패|박스중량은(는) 0 이상의 숫자여야 합니다: -1.00"},
        {KNTI0014::kVat, "-5", "8000", "저장실패|부가세은(는) 0 이상의 숫자여야 합니다: -5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gridtest::focusCell(*s, *s->SS, c.col, 1);
        gridtest::type(*s->SS, c.typed);
        gridtest::key(*s->SS, Qt::Key_Return);
        ASSERT_EQ(s->SS->GetText(0, 1), "U");
        s->Data_Save(); // no answer scripted: a question would be a box unasked for
        EXPECT_EQ(boxes(), QStringList({c.box}));
        EXPECT_EQ(rows("SELECT BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE"), QStringList({"10|80000|8000"}));
        gridtest::focusCell(*s, *s->SS, c.col, 1);
        gridtest::type(*s->SS, c.stored);
        gridtest::key(*s->SS, Qt::Key_Return);
        ASSERT_NE(s->SS->GetText(0, 1), "U");
    }
}

// The cancel box is ticked with the mouse, as a clerk does: each click on it turns the mark, and
// the row reads "D" while it is ticked.
TEST_F(BoxSaleCorrectionsScreen, MouseClicksOnTheCancelBox)
{
    KNTI0014* s = queriedWithOneSale();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    const struct {
        const char *tick, *mark, *selected;
    } clicks[] = {{"1", "D", "1"}, {"0", "1", "0"}, {"1", "D", "1"}};
    int n = 0;
    for (const auto& c : clicks) {
        SCOPED_TRACE(++n);
        gridtest::clickCell(*s->SS, KNTI0014::kCancel, 1);
        QApplication::processEvents();
        EXPECT_EQ(s->SS->GetText(KNTI0014::kCancel, 1), c.tick);
        EXPECT_EQ(s->SS->GetText(0, 1), c.mark);
        EXPECT_EQ(s->lblSEL_KG->text(), c.selected);
    }
}

// A reset or a new query over rows the clerk marked asks the unsaved-input question, from which
// the corrections can be saved; over rows left as read, the screen's own question. Either way
// staying (Cancel there, No here) keeps the rows and their marks.
TEST_F(BoxSaleCorrectionsScreen, ResetOrQueryOverMarkedRowsOffersTheSave)
{
    const struct {
        const char* what;
        bool reset;
        bool weightTyped, cancelTicked;
        const char* title;
        int stay;
        const char* mark;
    } cases[] = {
        {"reset, weight typed", true, true, false, "입력 내용 확인", platform::ID_CANCEL, "U"},
        {"reset, cancel ticked", true, false, true, "입력 내용 확인", platform::ID_CANCEL, "D"},
        {"reset, nothing marked", true, false, false, "신규 확인", platform::ID_NO, ""},
        {"query, weight typed", false, true, false, "입력 내용 확인", platform::ID_CANCEL, "U"},
        {"query, nothing marked", false, false, false, "조회 확인", platform::ID_NO, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_BOX_SALE"));
        KNTI0014* s = queriedWithOneSale();
        ASSERT_EQ(s->ModeText(), "조회");
        if (c.weightTyped) {
            gridtest::focusCell(*s, *s->SS, KNTI0014::kKg, 1);
            gridtest::type(*s->SS, "12");
            gridtest::key(*s->SS, Qt::Key_Return);
        }
        if (c.cancelTicked) gridtest::clickCell(*s->SS, KNTI0014::kCancel, 1);
        QApplication::processEvents();
        boxes();
        dialogs.answerMessage(c.stay);
        if (c.reset) s->Data_Insert();
        else s->Data_Query();
        EXPECT_EQ(boxes().value(0).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(c.title));
        EXPECT_EQ(s->SS->GetText(0, 1), c.mark);
        EXPECT_EQ(s->SS->MaxRows(), 1);
        EXPECT_EQ(s->ModeText(), "조회");
        s->sbMarkSaved();
        s->Unload();
    }
}

TEST_F(BoxSaleCorrectionsScreen, LookupsAndSaleKinds)
{
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '41', '01', 'BOX판매'), "
                     "('30', '40', '02', '원사판매')"));
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, TRANS_GUBUN) VALUES ('0401', N'Buyer One', 'Y'), ('0402', N'Buyer Old', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                     "('2031/03/10', '2031031001', 10, 8000, 80000, 0), ('2031/03/10', '2031031002', 2, 8000, 16000, 0), "
                     "('2031/02/10', '2031021001', 2, 8000, 16000, 0)"));
    auto* s = open<KNTI0014>("KNTI0014");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->CBOSALE_NAME->ListCount(), 1) << "the box sale kinds only";
    EXPECT_EQ(s->CBOSALE_CODE->List(0), "01");
    s->cFromDate->setText("2031/03/01");

    struct Case {
        const char* typed;
        const char* chosen; // the narrowed finder's choice ("" none; nullptr: no finder)
        const char* code;
        const char* name;
    };
    const Case papers[] = {
        {"2031031002", nullptr, "2031031002", "2031031002"}, // a sale of the period
        {"203103", "2031031001", "2031031001", "2031031001"}, // a beginning: its sales offered
        {"2031021001", "", "", ""},                         // outside the period: emptied
    };
    for (const Case& c : papers) {
        s->txtPAPER_NO1->setText({});
        s->TXTPAPER_NO->setText(c.typed);
        if (c.chosen && *c.chosen) dialogs.answerFinderByCode(c.chosen, "송장번호 찾기");
        else if (c.chosen) dialogs.answerFinder(std::nullopt, "송장번호 찾기");
        s->TXTPAPER_NO->LostFocus();
        EXPECT_EQ(s->txtPAPER_NO1->Text(), c.code) << c.typed;
        EXPECT_EQ(s->TXTPAPER_NO->Text(), c.name) << c.typed;
    }
    const Case saleTo[] = {{"Buyer One", nullptr, "0401", "Buyer One"}, {"Buyer Old", "", "", ""}};
    for (const Case& c : saleTo) {
        s->TXTSALE_COM->setText({});
        s->txtSALE_NAME->setText(c.typed);
        if (c.chosen) dialogs.answerFinder(std::nullopt, "판매처 찾기");
        int key = vbKeyReturn;
        s->txtSALE_NAME->KeyDown(key, 0);
        EXPECT_EQ(s->TXTSALE_COM->Text(), c.code) << c.typed;
        EXPECT_EQ(s->txtSALE_NAME->Text(), c.name) << c.typed;
    }
}

// A sale of a month settled for its party is refused before the question, in the writer's words,
// whether its weight was changed or its cancel box ticked: the clerk is not asked to confirm a
// save that cannot be made. The row keeps its mark and nothing is written.
TEST_F(BoxSaleCorrectionsScreen, AClosedMonthIsToldBeforeTheQuestion)
{
    platform::Settings::setOverride("system/superuser", "TESTER");
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_COM, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                     "('2031/03/10', '2031031001', '0101', 10, 8000, 80000, 8000)"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2031/03/10', '0101'), '0101', 'Y'"));
    auto* s = open<KNTI0014>("KNTI0014");
    s->cFromDate->setText("2031/03/01");
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    // Each case marks the sale, saves, and takes the mark back.
    const auto weight = [&](const char* kg) {
        s->SS->SetText(KNTI0014::kKg, 1, kg);
        s->SS_WeightTyped(1);
    };
    const struct {
        const char* mark;
        std::function<void()> make, undo;
    } cases[] = {
        {"U", [&] { weight("12"); }, [&] { weight("10"); }},
        {"D", [&] { s->SS_Click(KNTI0014::kCancel, 1); }, [&] { s->SS_Click(KNTI0014::kCancel, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        c.make();
        ASSERT_EQ(s->SS->GetText(0, 1), c.mark);
        s->Data_Save(); // no answer scripted: a question would be a box unasked for
        EXPECT_EQ(boxes(), QStringList({"저장실패|2031/03/10 0101: 정산 마감된 자료 입니다. " + gsMsgNotSaved()}));
        EXPECT_EQ(s->SS->GetText(0, 1), c.mark);
        EXPECT_EQ(rows("SELECT BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE"), QStringList({"10|80000|8000"}));
        c.undo();
        ASSERT_EQ(s->SS->GetText(0, 1), "1");
    }
}

// The weight, the VAT and the cancel box are where the clerk acts on a sale: they stay white, the
// cells that take nothing wear the read-only shade.
TEST_F(BoxSaleCorrectionsScreen, OnlyTheCellsTheClerkActsOnAreWhite)
{
    KNTI0014* s = queriedWithOneSale();
    ASSERT_EQ(s->ModeText(), "조회");
    const QColor yellow(255, 255, 202), white(255, 255, 255);
    const struct {
        int col;
        QColor colour;
    } cases[] = {{KNTI0014::kDate, yellow}, {KNTI0014::kPaper, yellow}, {KNTI0014::kPrice, yellow}, {KNTI0014::kAmount, yellow},
                 {KNTI0014::kKg, white},    {KNTI0014::kVat, white},    {KNTI0014::kCancel, white}};
    for (const auto& c : cases)
        for (int row = 1; row <= s->SS->MaxRows(); ++row) {
            s->SS->Col = c.col;
            s->SS->Row = row;
            EXPECT_EQ(s->SS->BackColor(), c.colour) << "column " << c.col << " row " << row;
        }
}

} // namespace
