// The two deposit query screens as the accounting office uses them: defaults, the input checks,
// a query's subtotal rows and total, the information balloon, the sort and view switches with
// their columns, the rate check's box, the reset and a query asked for while one runs.
#include <QKeySequence>
#include <QToolButton>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "finance/deposit_queries/KNTQ0708.h"
#include "finance/deposit_queries/KNTQ0708_1.h"
#include "finance/deposit_queries/deposit_query_fixture.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/tooltip.h"
#include "number_refusal.h"

namespace {

using namespace financetest;

class DepositQueryScreens : public DepositQueryTest {
public:
    template <class S>
    S* open(const char* id)
    {
        shell().grant(id, "1111");
        auto* s = qobject_cast<S*>(fnScreenLoad(id));
        EXPECT_NE(s, nullptr);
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
    static QString cells(Spread& g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << g.GetText(c, row).trimmed();
        return out.join("|");
    }
    static QString headers(Spread& g, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << g.GetText(c, ss::SpreadHeader).replace('\n', '/');
        return out.join("|");
    }
    static QString tip(finance::DepositQueryFrame* s) { return s->SSNav.Tips[0]->TipText(); }
    std::vector<BoxSeen> boxes;

private:
    int seen_ = 0;
};

TEST_F(DepositQueryScreens, StatusQueryWithSubtotalsTotalAndBalloon)
{
    auto* s = open<KNTQ0708>("KNTQ0708");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATYYYYMM->Text(), "");
    EXPECT_EQ(s->DATINCOME_DATE->Text(), "2008/03/14");
    EXPECT_EQ(s->DATINCOME_DATE2->Text(), "2008/03/14");
    EXPECT_TRUE(s->OPT[0]->Value());
    EXPECT_TRUE(s->optSort_Gu[0]->Value());
    EXPECT_EQ(s->SSNav.ColCount, 11);
    EXPECT_EQ(tip(s), "없음");

    // no start date, month nor style; a month that is none: nothing queried
    s->DATINCOME_DATE->setText("");
    s->Data_Query();
    s->DATYYYYMM->setText("2008/13");
    s->Data_Query();
    EXPECT_EQ(messages(), (QStringList{"|청구년월, 입금일자, 스타일중 하나는 입력해야 합니다.", "|청구년월을 확인하십시오."}));

    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000000, 100000);
    deposit("2008/02", "P1", "0001", 1, "2", "2008/03/05", 5000, 0);
    s->DATYYYYMM->setText("2008/02");
    s->DATINCOME_DATE2->setText("2008/03/31"); // an end date and no start date: up to that day
    s->Data_Query();
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(cells(g, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "2008/02|Alpha|2008/03/05|ST-100|Jersey|1|1,005,000|100,000|1,105,000|Nike (Golf)");
    EXPECT_EQ(cells(g, 2, {2, 3, 4, 5, 8, 10}), "2008/02|Alpha|2008/03/05 일계||1,005,000|1,105,000");
    EXPECT_EQ(cells(g, 3, {2, 3, 4, 10}), "2008/02|Alpha 거래처계||1,105,000");
    EXPECT_EQ(cells(g, 4, {2, 3, 10}), "2008/02 월계||1,105,000");
    EXPECT_EQ(cells(*s->SSNav.SS_SUM, 1, {8, 9, 10}), "1,005,000|100,000|1,105,000");
    EXPECT_TRUE(tip(s).contains("레코드수 : 1 건 (라인수 : 4 라인)")) << tip(s).toStdString();
    EXPECT_TRUE(tip(s).startsWith("조회일시 : 2008/03/14 ")) << tip(s).toStdString();

    // the deposit date first: the columns 2 and 4 trade places and the query runs at once
    s->optSort_Gu[1]->setValue(true);
    s->optSort_Gu[1]->Click();
    EXPECT_EQ(headers(g, {2, 4}), "입금일자|청구년월");
    EXPECT_EQ(cells(g, 2, {2, 3, 4}), "2008/03/05|Alpha|2008/02 월계");

    // a header click sorts every row, twice descending
    g.Click(10, ss::SpreadHeader);
    EXPECT_EQ(g.GetText(10, 1).trimmed(), "1,105,000");
    g.Click(10, ss::SpreadHeader);
    EXPECT_EQ(g.GetText(10, 4).trimmed(), "1,105,000");

    // a reset after rows asks; No, or the box closed without a button, keeps them, Yes restores
    // the defaults
    for (long press : {4L, 0L}) {
        answerBox(dialogs, press, &boxes);
        s->Data_Insert();
        EXPECT_EQ(g.MaxRows(), 4) << press;
        EXPECT_EQ(s->mode, "조회") << press;
    }
    answerBox(dialogs, 3, &boxes);
    s->Data_Insert();
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, "초기화를 확인합니다.");
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->DATYYYYMM->Text(), "");
    EXPECT_TRUE(s->optSort_Gu[1]->Value()) << "the options keep the user's choice";
}

TEST_F(DepositQueryScreens, AHeaderClickTurnsTheDirectionWhetherRowsAreListedOrNot)
{
    // Two days of one style: 입금계 1,000,000 and 5,000, their day rows, 1,005,000 for the
    // customer and the month. The first row after one click on the head of 입금계 shows which way
    // the grid was sorted: the smallest first ascending, the largest first descending.
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000000, 0);
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/06", 5000, 0);
    const struct {
        int clicksBefore;  // on the head of 입금계 before the query, over the blank row
        bool emptyQuery;   // and then over a query that found nothing, once more each
        const char* first; // 입금계 of row 1 after one click over the listed rows
        int before = 10;   // the column clicked before (0 the corner over the row numbers)
    } cases[] = {
        {0, false, "5,000"},
        {1, false, "1,005,000"},
        {2, false, "5,000"},
        {1, true, "5,000"},
        {1, false, "1,005,000", 0},
    };
    shell().grant("KNTQ0708", "1111");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicksBefore) + " on column " + std::to_string(c.before) + (c.emptyQuery ? " and over nothing found" : ""));
        auto* s = qobject_cast<KNTQ0708*>(fnScreenLoad("KNTQ0708")); // a fresh screen each time
        ASSERT_NE(s, nullptr);
        fpSpread& g = *s->SSNav.SS;
        for (int i = 0; i < c.clicksBefore; ++i) g.Click(c.before, ss::SpreadHeader);
        if (c.emptyQuery) {
            s->DATYYYYMM->setText("2007/01");
            s->Data_Query();
            ASSERT_EQ(s->mode, "추가");
            for (int i = 0; i < c.clicksBefore; ++i) g.Click(c.before, ss::SpreadHeader);
        }
        s->DATYYYYMM->setText("2008/02");
        s->DATINCOME_DATE->setText("");
        s->DATINCOME_DATE2->setText("");
        s->Data_Query();
        ASSERT_EQ(s->mode, "조회");
        ASSERT_EQ(g.MaxRows(), 6);
        g.Click(10, ss::SpreadHeader);
        EXPECT_EQ(g.GetText(10, 1).trimmed(), QString::fromUtf8(c.first));
        s->close();
        QCoreApplication::processEvents();
    }
    messages();
}

TEST_F(DepositQueryScreens, StatusQueryRefusedWhileOneRuns)
{
    auto* s = open<KNTQ0708>("KNTQ0708");
    ASSERT_NE(s, nullptr);
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/14", 1000, 100);
    gbQueryBusy = true;
    s->Data_Query();
    gbQueryBusy = false;
    EXPECT_EQ(s->mode, "추가");
    s->Data_Query();
    EXPECT_EQ(s->mode, "조회");
}

TEST_F(DepositQueryScreens, SubsidiaryViewsColumnsAndRateCheck)
{
    auto* s = open<KNTQ0708_1>("KNTQ0708_1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATYYYYMM->Text(), "2008/03");
    EXPECT_EQ(s->DATINCOME_DATE->Text(), "");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->SSNav.ColCount, 12);
    EXPECT_FALSE(s->SSPan_EX->isVisibleTo(s));
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(headers(g, {6, 7, 8, 10, 11, 12}), "입금액/(VND)|입금부가세/(VND)|환율적용일|환율|입금액/(USD)|입금부가세/(USD)");

    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/05", 1000000, 100000);
    s->DATYYYYMM->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"|청구년월, 스타일중 하나는 입력해야 합니다."});
    s->DATYYYYMM->setText("2008/02");
    s->Data_Query();
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(cells(g, 1, {1, 3, 4, 5, 6, 7, 8, 10, 11, 12}), "2008/02|2008/03/05|VN-1|Rib|1,000,000|100,000|2008/02/29|23,000|43.48|4.35");
    EXPECT_EQ(cells(g, 2, {1, 3, 4, 11}), "2008/02|2008/03/05|2008/03/05 일계|43.48");
    EXPECT_EQ(cells(g, 3, {1, 11}), "2008/02 월계|43.48");

    // ticking the box: 14 columns in dong, queried at once
    s->CHK_EX_DIFF->setValue(1);
    s->CHK_EX_DIFF_Click();
    EXPECT_EQ(s->SSNav.ColCount, 14);
    EXPECT_TRUE(s->SSPan_EX->isVisibleTo(s));
    EXPECT_EQ(headers(g, {6, 12, 13}), "기준입금액/(VND)|환차손익/(VND)|청구환율/(VND)");
    EXPECT_EQ(cells(g, 1, {6, 7, 8, 9, 10, 11, 12, 13, 14}), "1,000,000|100,000|1,100,000|1,021,739|102,174|1,123,913|23,913|23,000|23,500");
    EXPECT_EQ(cells(*s->SSNav.SS_SUM, 1, {12}), "23,913");
    // in dollars
    s->optAmt_Gu[1]->setValue(true);
    s->optAmt_Gu[1]->Click();
    EXPECT_EQ(headers(g, {6, 12}), "기준입금액/(USD)|환차손익/(USD)");
    EXPECT_EQ(cells(g, 1, {6, 7, 8, 9, 10, 11, 12}), "42.55|4.26|46.81|43.48|4.35|47.83|1.02");
    EXPECT_EQ(cells(g, 3, {12}), "1.02");

    // a deposit day without its rate: the box names it and nothing is queried
    deposit("2008/02", "V2", "0003", 1, "1", "2008/03/07", 1000, 0);
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"|2008/03/07일 입금 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!"});
    EXPECT_EQ(g.MaxRows(), 3) << "the grid keeps what it showed";

    // a reset returns to the plain view without a query; the unit keeps its choice
    answerBox(dialogs, 3, &boxes);
    s->Data_Insert();
    EXPECT_EQ(s->SSNav.ColCount, 12);
    EXPECT_FALSE(s->CHK_EX_DIFF->Value());
    EXPECT_TRUE(s->optAmt_Gu[1]->Value());
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(messages(), QStringList{}) << "the month's rate check is the query's: none ran";
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(cells(g, 1, {1, 6, 11}), "||");
}

} // namespace

namespace {

// A query the database cannot run: the old words, then the database's reason; the rows stay.
TEST_F(DepositQueryScreens, SubsidiaryQueryTheDatabaseCannotRunSaysWhy)
{
    auto* s = open<KNTQ0708_1>("KNTQ0708_1");
    ASSERT_NE(s, nullptr);
    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/05", 1000000, 100000);
    s->DATYYYYMM->setText("2008/02");
    s->Data_Query();
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 3);
    messages();
    ASSERT_TRUE(exec("DROP TABLE MK_INCOME_WS"));
    s->Data_Query();
    const QString words = QStringLiteral("조회실패|조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n");
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(words)) << shown.join('\n').toStdString();
    EXPECT_GT(shown.last().trimmed().size(), words.trimmed().size()) << "no reason given";
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 3);
}

// The status query the database cannot run: the database's reason in the error box, and the
// balloon no longer tells of the rows the emptied grid no longer holds.
TEST_F(DepositQueryScreens, StatusQueryTheDatabaseCannotRunSaysWhy)
{
    auto* s = open<KNTQ0708>("KNTQ0708");
    ASSERT_NE(s, nullptr);
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000000, 100000);
    s->DATYYYYMM->setText("2008/02");
    s->DATINCOME_DATE->setText("");
    s->DATINCOME_DATE2->setText("");
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    ASSERT_NE(tip(s), "없음");
    messages();
    ASSERT_TRUE(exec("DROP TABLE MK_INCOME_WS"));
    s->Data_Query();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << "the failed read says nothing";
    EXPECT_TRUE(shown.first().contains("MK_INCOME_WS", Qt::CaseInsensitive)) << shown.first().toStdString();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(tip(s), "없음");
}

TEST_F(DepositQueryScreens, StyleNeedsItsCustomerFirst)
{
    auto* s = open<KNTQ0708>("KNTQ0708");
    ASSERT_NE(s, nullptr);
    // a letter typed into the style box with no customer chosen: the message after the key event,
    // the style emptied
    s->TXTSTYLE_NO->setText("ST");
    int key = 'A';
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(key, 0) << "the key has no further effect";
    EXPECT_EQ(messages(), QStringList{}) << "no box inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    // with the customer, an exact style number fills its code; another customer drops it
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    s->TXTSTYLE_NO->setText("ST-200");
    s->sbStyleLookup();
    EXPECT_EQ(s->TXTPO_NO->Text(), "P2");
    s->TxtCust_CODE->setText("0002");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
}

// The four ribbons of the condition panel tell what they do in their tips, on both screens; closing
// the panel gives its room to the grid, opening it takes it back.
TEST_F(DepositQueryScreens, TheConditionPanelRibbonsCarryTheirTipsAndFoldTheGridsRoom)
{
    const char* const screens[] = {"KNTQ0708", "KNTQ0708_1"};
    for (const char* id : screens) {
        SCOPED_TRACE(id);
        auto* s = id == std::string("KNTQ0708") ? static_cast<finance::DepositQueryFrame*>(open<KNTQ0708>(id)) : open<KNTQ0708_1>(id);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->toggles, nullptr);
        EXPECT_EQ(QStringList({s->toggles->optTOP_UpDown[0]->toolTip(), s->toggles->optTOP_UpDown[1]->toolTip(),
                               s->toggles->optTOP_UpDown1[0]->toolTip(), s->toggles->optTOP_UpDown1[1]->toolTip()}),
                  QStringList({" 조건 입력창 열기 ", " 조건 입력창 닫기 ", " 조건 입력창 가운데 정렬 ", " 조건 입력창 왼쪽 정렬 "}));
        s->show();
        s->resize(1180, 700);
        s->toggles->optTOP_UpDown_Click(1);
        s->toggles->optTOP_UpDown_Click(0);
        const int tall = s->SSNav.SS->height();
        s->toggles->optTOP_UpDown_Click(1);
        EXPECT_GT(s->SSNav.SS->height(), tall);
        s->toggles->optTOP_UpDown_Click(0);
        EXPECT_EQ(s->SSNav.SS->height(), tall);
    }
}

} // namespace

namespace {

// Before a customer the style box refuses a key typed into it, but not Tab, which goes on to the
// conditions after it, nor Shift, Ctrl or Alt alone, which only begin Shift+Tab or a shortcut
// (Alt+X closes the screen): none of them raises the customer-first box. Driven key by key.
TEST_F(DepositQueryScreens, KeysThatTypeNothingPassTheStyleBoxBeforeACustomer)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        Qt::Key key;
        bool refused;
        const char* focusAfter; // nullptr: Alt alone is the menu bar's
    } cases[] = {
        {Qt::Key_Tab, false, "optSort_Gu0"},
        {Qt::Key_Shift, false, "TXTSTYLE_NO"},
        {Qt::Key_Control, false, "TXTSTYLE_NO"},
        {Qt::Key_Alt, false, nullptr},
        {Qt::Key_A, true, "txtCust_NAME"}, // last: its box is answered as it comes
    };
    auto* s = open<KNTQ0708>("KNTQ0708");
    ASSERT_NE(s, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        s->SetFocus();
        s->TxtCust_CODE->setText({});
        s->txtCust_NAME->setText({});
        s->TXTSTYLE_NO->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), s->TXTSTYLE_NO);
        messages();
        QTest::keyClick(s->TXTSTYLE_NO, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages(), c.refused ? QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "} : QStringList{});
        const QWidget* focus = QApplication::focusWidget();
        if (c.focusAfter) EXPECT_EQ(focus ? focus->objectName() : QString(), c.focusAfter);
        if (!c.refused) EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// Enter in the style box (and in the customer name box of KNTQ0708) with a text nothing matches
// exactly opens the finder; closed without a choice, the box is emptied and the focus stays in it,
// as when the box is left by Tab: Enter does not go on to the next condition. An exact number
// needs no finder and Enter moves on. Driven key by key on both screens.
TEST_F(DepositQueryScreens, AFinderClosedWithoutAChoiceKeepsTheFocusInItsBox)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* screen;
        const char* box; // the style box, or KNTQ0708's customer name box
        const char* typed;
        Qt::Key key;
        int rows;               // what the finder lists; -1 no finder
        const char* focusAfter; // the box that has the focus afterwards
    } cases[] = {
        {"KNTQ0708", "TXTSTYLE_NO", "ZZ", Qt::Key_Return, 0, "TXTSTYLE_NO"},
        {"KNTQ0708", "TXTSTYLE_NO", "ST", Qt::Key_Return, 2, "TXTSTYLE_NO"},
        {"KNTQ0708", "TXTSTYLE_NO", "ST", Qt::Key_Tab, 2, "TXTSTYLE_NO"},
        {"KNTQ0708", "TXTSTYLE_NO", "ST-100", Qt::Key_Return, -1, "optSort_Gu0"},
        {"KNTQ0708", "txtCust_NAME", "Zeta", Qt::Key_Return, 0, "txtCust_NAME"},
        {"KNTQ0708", "txtCust_NAME", "Zeta", Qt::Key_Tab, 0, "txtCust_NAME"},
        {"KNTQ0708_1", "TXTSTYLE_NO", "ZZ", Qt::Key_Return, 0, "TXTSTYLE_NO"},
        {"KNTQ0708_1", "TXTSTYLE_NO", "VN", Qt::Key_Return, 2, "TXTSTYLE_NO"},
        {"KNTQ0708_1", "TXTSTYLE_NO", "VN", Qt::Key_Tab, 2, "TXTSTYLE_NO"},
        {"KNTQ0708_1", "TXTSTYLE_NO", "VN-1", Qt::Key_Return, -1, "OPT0"}, // the second row starts with the note options
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.box + " " + c.typed + (c.key == Qt::Key_Tab ? " Tab" : " Enter"));
        auto* s = qobject_cast<finance::DepositQueryFrame*>(fnScreenInstance(c.screen));
        if (!s) s = c.screen == std::string("KNTQ0708") ? static_cast<finance::DepositQueryFrame*>(open<KNTQ0708>(c.screen))
                                                        : open<KNTQ0708_1>(c.screen);
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        if (auto* q = qobject_cast<KNTQ0708*>(s)) {
            q->TxtCust_CODE->setText("0001");
            q->txtCust_NAME->setText(c.box == std::string("txtCust_NAME") ? "" : "Alpha");
        }
        auto* box = s->findChild<cText*>(c.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, c.typed);
        ASSERT_EQ(box->Text(), c.typed);
        const qsizetype shown = dialogs.shown().size();
        if (c.rows >= 0) dialogs.answerFinder(std::nullopt, "찾기");
        QTest::keyClick(box, c.key);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), shown + (c.rows >= 0 ? 1 : 0)) << dialogs.problems().toStdString();
        if (c.rows >= 0) {
            EXPECT_EQ(dialogs.shown().last().rows.size(), c.rows);
            EXPECT_EQ(box->Text(), "");
        }
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), c.focusAfter);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

} // namespace
