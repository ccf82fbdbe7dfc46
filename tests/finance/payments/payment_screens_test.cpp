// The payment screens as the office uses them: the conditions, the lines with their remainder and
// the locked totals row, a tick and its untick, typing on a ticked line, the save with its letters
// and re-query, a pay date changed after the query, every subcontractor's payable lines.
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "app/screen_registry.h"
#include "controls/grid_test_util.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread_inhouse.h"
#include "finance/payments/KNTI0709A.h"
#include "finance/payments/KNTI0710A.h"
#include "finance/payments/KNTQ0708_3.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/nav_info.h"
#include "controls/grid/grid.h"
#include "finance/payments/payment_fixture.h"
#include "number_refusal.h"

namespace {

using namespace financetest;

class PaymentScreens : public PaymentTest {
public:
    PaymentEntry* open(const char* id)
    {
        shell().grant(id, "1111");
        auto* s = qobject_cast<PaymentEntry*>(fnScreenLoad(id));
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
    static QString cells(PaymentEntry* s, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << s->SS->GetText(c, row).trimmed();
        return out.join("|");
    }

    // The screen on a virtual display, listed, for keys and clicks as the user gives them.
    void shown(PaymentEntry* s)
    {
        s->show();
        QApplication::setActiveWindow(s->window());
        s->Data_Query();
        s->SS->setFocus();
        QCoreApplication::processEvents();
    }
    static int rowOf(PaymentEntry* s, int col, const QString& text)
    {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(col, r).trimmed() == text) return r;
        return 0;
    }
    // A mouse click on the column header of `col`, in whichever of the grid's views shows it.
    static void clickHeader(PaymentEntry* s, int col)
    {
        for (QTableView* v : s->SS->findChildren<QTableView*>()) {
            QHeaderView* h = v->horizontalHeader();
            if (h->isSectionHidden(col) || h->sectionSize(col) <= 0) continue;
            const int x = h->sectionViewportPosition(col);
            if (x < 0) continue;
            const int rowPx = controls::rowUnitsToPixels(s->SS->RowHeight(ss::SpreadHeader));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x + h->sectionSize(col) / 2, rowPx / 2));
            QCoreApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no view shows the header of column " << col;
    }

private:
    int seen_ = 0;
};

// Each payment screen lays out its own grid: KNTI0709A's columns, and KNTI0710A's with the billing
// month in front, its own widths and flags, its subcontractor shown and its own centred and frozen
// columns (the tick centred by its cell type). The clerk types the payments, the claim with its total and the tick; every other shown
// column is locked, the hidden working columns are not.
struct PaymentColumn {
    int col;
    const char* header;
    double width;
    int flags;
    bool hidden, locked, centred;
};
const PaymentColumn kMonthColumns[] = {
    {1, "COM_CODE", 5, 1, true, true, true},        {2, "거래처", 6, 4, false, true, true},
    {3, "STYLE NO", 11, 4, false, true, false},     {4, "PO_NO", 5, 1, true, true, false},
    {5, "TG_CODE", 6, 4, true, true, true},         {6, "원단종류", 7, 4, false, true, true},
    {7, "원단명", 25, 4, false, true, false},       {8, "오더량", 8, 4, false, true, false},
    {9, "청구수량", 9, 4, true, true, false},       {10, "단가", 5, 4, false, true, false},
    {11, "청구금액", 9, 4, false, true, false},     {12, "부가세청구", 9, 4, false, true, false},
    {13, "금일지급", 9, 0, false, false, false},    {14, "부가세지급", 9, 0, false, false, false},
    {15, "전일지급계", 9, 4, false, true, false},   {16, "미지급액", 9, 4, false, true, false},
    {17, "CLAIM량", 8, 0, false, false, false},     {18, "CLAIM금액", 8, 0, false, false, false},
    {19, "CLAIM부가세", 8, 0, false, false, false}, {20, "CLAIM금액계", 8, 4, false, false, false},
    {21, "CLAIM내역", 8, 0, false, false, false},   {22, "운반비", 8, 0, true, false, false},
    {23, "전일운반비", 8, 4, true, true, false},    {24, "BUYER", 15, 4, false, true, false},
    {25, "선택", 4, 4, false, false, true},         {26, "금일지급_BACK", 8, 0, true, false, false},
    {27, "전일지급계", 9, 4, true, false, false},   {28, "전일지급계", 9, 4, true, false, false},
    {29, "SUB_COM", 7, 1, true, false, false},      {30, "외주처", 10, 4, true, false, false},
    {31, "WS_SERL", 5, 1, true, false, false},      {32, "PAPER_NO", 5, 1, true, false, false},
};

std::vector<PaymentColumn> allMonthColumns()
{
    std::vector<PaymentColumn> out{{1, "청구년월", 7, 1, false, true, true}};
    for (PaymentColumn c : kMonthColumns) {
        ++c.col;
        if (c.col == 4) c.width = 12;                         // STYLE NO
        if (c.col == 5) c.width = 10;                         // PO_NO
        if (c.col == 8) c.width = 26, c.flags = 1;            // 원단명
        if (c.col == 30) c.width = 9;                         // SUB_COM
        if (c.col == 31) c.hidden = false;                    // 외주처
        if (c.col != 26) c.centred = c.col <= 3 || c.col == 6 || c.col == 7; // the tick keeps its own
        out.push_back(c);
    }
    return out;
}

TEST_F(PaymentScreens, EachScreenLaysOutItsOwnColumns)
{
    struct Screen {
        const char* id;
        std::vector<PaymentColumn> columns;
        int frozen;
    };
    const Screen screens[] = {{"KNTI0709A", {std::begin(kMonthColumns), std::end(kMonthColumns)}, 9}, {"KNTI0710A", allMonthColumns(), 8}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.id);
        PaymentEntry* s = open(screen.id);
        ASSERT_NE(s, nullptr);
        sSpread& g = *s->SS;
        ASSERT_EQ(g.MaxCols(), int(screen.columns.size()));
        EXPECT_EQ(g.ColsFrozen(), screen.frozen);
        EXPECT_EQ(g.SelBackColor(), QColor(255, 255, 192)) << "a block chosen stands in light yellow";
        EXPECT_TRUE(g.EditModePermanent()) << "a cell reached is open for typing";
        EXPECT_TRUE(g.EditModeReplace()) << "what is typed replaces the cell's figure";
        // widths in proportion to the grid's first shown text column, 거래처
        const double unit = g.ColWidth(screen.columns[0].hidden ? 2 : 1) / (screen.columns[0].hidden ? 6 : 7);
        for (const PaymentColumn& c : screen.columns) {
            SCOPED_TRACE(c.col);
            g.Row = 0;
            g.Col = c.col;
            EXPECT_EQ(g.Text().trimmed(), QString::fromUtf8(c.header));
            EXPECT_EQ(g.ColHidden(), c.hidden);
            EXPECT_EQ(g.FieldProperty(c.col - 1), c.flags);
            if (!c.hidden) { EXPECT_NEAR(g.ColWidth(c.col) / unit, c.width, 0.05); }
            g.Row = 1;
            EXPECT_EQ(g.Lock(), c.locked);
            EXPECT_EQ(g.TypeHAlign() == ss::HAlignCenter, c.centred);
        }
        s->close();
    }
}

TEST_F(PaymentScreens, AMonthsLinesTickedTypedAndSaved)
{
    PaymentEntry* s = open("KNTI0709A");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATASKDATE->Text(), "2008/03");
    EXPECT_EQ(s->DATNOWDATE->Text(), "2008/03/14");
    s->DATASKDATE->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"청구년월 누락|청구년월을 입력하십시오."});
    s->DATASKDATE->setText("2008/02");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"외주처 누락|외주처를 입력하십시오."});
    s->TXTSUB_CODE->setText("0100");
    s->TXTSUB_NAME->setText("Knitter");
    ASSERT_TRUE(exec("INSERT INTO MK_PAY_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, SUB_COM, PAPER_NO, PAY_DATE, PAY_MONEY, PAY_TAX, CLAIM_MONEY, "
                     "CLAIM_TAX) VALUES ('2008/02', 'P1', '0001', 1, '0100', '', '2008/03/14', 300, 30, 100, 10)"));
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 3) << "two lines and the totals row";
    EXPECT_EQ(cells(s, 1, {2, 11, 12, 13, 14, 16}), "Alpha|2,000|200|300|30|1,760") << "the date's claim lowers the remainder";
    EXPECT_EQ(cells(s, 3, {2, 13, 16}), "합계|300|2,365");

    s->SS->SetText(25, 1, "1"); // the tick
    EXPECT_EQ(cells(s, 1, {0, 13, 14, 16}), "I|1,900|190|0");
    EXPECT_EQ(cells(s, 3, {13, 14, 16}), "1,900|190|605");
    s->SS->SetText(25, 1, "0");
    EXPECT_EQ(cells(s, 1, {13, 14, 16}), "300|30|1,760") << "net and VAT come back apart";
    s->SS->SetText(25, 3, "1"); // a tick on the totals row pays nothing
    EXPECT_EQ(cells(s, 3, {13, 14}), "300|30");

    s->SS->SetText(25, 2, "1");
    s->SS->SetText(13, 2, "500"); // typed over the ticked line
    s->sbSS_Typed(2);
    EXPECT_EQ(cells(s, 2, {13, 14, 16, 25}), "500|55|50|0");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다."});
    EXPECT_EQ(payments(), "2008/02|0100|1|2008/03/14|300|30|0|100|10||0;2008/02|0100|2|2008/03/14|500|55|0|0|0||0");
    EXPECT_EQ(cells(s, 2, {0, 13, 16}), "|500|50") << "queried again";

    // the pay date changed after the query: refused, nothing written
    s->SS->SetText(13, 1, "1");
    s->sbSS_Typed(1);
    s->SS->SetText(0, 1, "U");
    s->DATNOWDATE->setText("2008/03/15");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"조회조건 변경|조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PAY_WS WHERE PAY_DATE <> '2008/03/14' OR PAY_MONEY = 1"), "0");
}

// A save with no line marked writes nothing, whatever the boxes hold: the pay date's window
// speaks first, then the save's box, then a new listing under the boxes (whose own refusal shows
// when a condition is missing), also before any query and after a box changed.
struct NothingMarkedCase {
    const char* what;
    bool queried;
    const char *sub, *date;
    QStringList shown;
    int rows; // the grid's rows afterwards
};

TEST_F(PaymentScreens, ASaveWithNothingMarkedListsTheBoxesAgain)
{
    const NothingMarkedCase cases[] = {
        {"no subcontractor, no query", false, "", "2008/03/14", {"저장완료|저장하였습니다.", "외주처 누락|외주처를 입력하십시오."}, 1},
        {"a subcontractor, no query", false, "0100", "2008/03/14", {"저장완료|저장하였습니다."}, 3},
        {"queried, nothing typed", true, "0100", "2008/03/14", {"저장완료|저장하였습니다."}, 3},
        {"queried, a past pay date", true, "0100", "2008/03/13", {"날자 오류|과거 데이터는 저장할 수 없습니다.     "}, 3},
    };
    shell().grant("KNTI0709A", "1111");
    for (const NothingMarkedCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = qobject_cast<PaymentEntry*>(fnScreenLoad("KNTI0709A"));
        ASSERT_NE(s, nullptr);
        s->DATASKDATE->setText("2008/02");
        s->TXTSUB_CODE->setText(c.sub);
        if (c.queried) s->Data_Query();
        s->DATNOWDATE->setText(c.date);
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), c.shown);
        EXPECT_EQ(s->SS->MaxRows(), c.rows);
        EXPECT_EQ(payments(), "");
        s->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(PaymentScreens, EveryPayableLineOfEverySubcontractor)
{
    PaymentEntry* s = open("KNTI0710A");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATASKDATE, nullptr);
    EXPECT_FALSE(s->BTNSELECT_ALL->isEnabled());
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 5) << "four lines of two subcontractors and two months";
    EXPECT_EQ(cells(s, 1, {1, 31}), "2008/01|Knitter");
    EXPECT_EQ(cells(s, 4, {1, 31}), "2008/02|Second");
    EXPECT_EQ(cells(s, 5, {1, 17}), "합계|4,015");
    ASSERT_TRUE(s->BTNSELECT_ALL->isEnabled());
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택해제");
    EXPECT_EQ(cells(s, 5, {14, 15, 17}), "3,650|365|0");
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(cells(s, 5, {14, 15, 17}), "0|0|4,015");
    EXPECT_EQ(cells(s, 1, {0}), "I");
}

// Keys as the user presses them: each release in an amount column recomputes the line from what
// the cell's editor holds, and leaves the editor's text alone ("-" stays while a negative amount
// is typed); on a ticked line it takes the tick away and keeps the typed amount. Outside the amount
// columns a key changes nothing; CLAIM_TOT is one of them on KNTI0710A only.
TEST_F(PaymentScreens, AKeyReleasedInAnAmountColumnRecomputesTheLine)
{
    PaymentEntry* s = open("KNTI0709A");
    ASSERT_NE(s, nullptr);
    s->DATASKDATE->setText("2008/02");
    s->TXTSUB_CODE->setText("0100");
    s->TXTSUB_NAME->setText("Knitter");
    shown(s);
    ASSERT_EQ(s->SS->MaxRows(), 3);
    sSpread& g = *s->SS;
    g.SetText(25, 2, "1");
    ASSERT_EQ(cells(s, 2, {13, 14, 16, 25}), "550|55|0|1");
    g.SetActiveCell(13, 2);
    gridtest::type(g, "5");
    EXPECT_TRUE(g.EditMode());
    EXPECT_EQ(cells(s, 2, {13, 14, 16, 25}), "5|55|545|0") << "the first key: tick taken away, the typed 5 kept";
    EXPECT_EQ(cells(s, 3, {13, 16}), "5|2,745");
    gridtest::type(g, "00");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, 2, {0, 13, 14, 16, 25}), "I|500|55|50|0");

    g.SetActiveCell(18, 1); // CLAIM_MONEY of an unticked line
    gridtest::type(g, "-");
    EXPECT_EQ(g.GetText(18, 1), "-") << "the editor keeps the sign";
    gridtest::type(g, "20");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, 1, {18, 16, 25}), "-20|2,220|0") << "a negative claim raises the remainder";
    EXPECT_EQ(cells(s, 3, {16, 18}), "2,270|-20");

    // a key outside the amount columns on a ticked line keeps its tick and its payment
    g.SetText(25, 1, "1");
    ASSERT_EQ(cells(s, 1, {13, 14, 16, 25}), "2,018|202|0|1");
    g.SetActiveCell(21, 1); // CLAIM_NOTE
    gridtest::type(g, "x");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, 1, {13, 14, 16, 21, 25}), "2,018|202|0|x|1");
    g.SetActiveCell(20, 1); // CLAIM_TOT, locked: only a move lands there
    gridtest::key(g, Qt::Key_Right);
    gridtest::key(g, Qt::Key_Left);
    EXPECT_EQ(g.ActiveCol(), 20);
    EXPECT_EQ(cells(s, 1, {13, 16, 25}), "2,018|0|1") << "CLAIM_TOT is no key-up column here";
    g.SetActiveCell(16, 1);
    gridtest::key(g, Qt::Key_Right);
    gridtest::key(g, Qt::Key_Left);
    EXPECT_EQ(cells(s, 1, {13, 14, 16, 25}), "2,018|202|0|0") << "a move in an amount column counts as a key there";
    s->close();

    PaymentEntry* all = open("KNTI0710A");
    ASSERT_NE(all, nullptr);
    shown(all);
    const int line = rowOf(all, 12, "550");
    ASSERT_GT(line, 0);
    all->SS->SetText(26, line, "1");
    all->SS->SetActiveCell(21, line); // CLAIM_TOT
    gridtest::key(*all->SS, Qt::Key_Right);
    gridtest::key(*all->SS, Qt::Key_Left);
    EXPECT_EQ(all->SS->ActiveCol(), 21);
    EXPECT_EQ(cells(all, line, {14, 15, 17, 26}), "550|55|0|0") << "on KNTI0710A CLAIM_TOT is one";
}

// KNTI0710A's claim total is typed key by key like any amount (the billed amounts are not): each key recomputes the line's
// remainder, the line is marked and its typed payment saved (the claim total itself is the claims
// before the date and has no column of the payment row).
TEST_F(PaymentScreens, AClaimTotalTypedOnEveryMonthsLinesIsSaved)
{
    PaymentEntry* s = open("KNTI0710A");
    ASSERT_NE(s, nullptr);
    shown(s);
    const int line = rowOf(s, 12, "550");
    ASSERT_GT(line, 0);
    ASSERT_EQ(cells(s, line, {17, 21}), "605|0");
    sSpread& g = *s->SS;
    g.SetActiveCell(12, line); // ASK_MONEY, as billed: locked
    gridtest::type(g, "9");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, line, {0, 12, 17}), "|550|605") << "a billed amount is not typed over";
    g.SetActiveCell(21, line); // CLAIM_TOT
    gridtest::type(g, "1");
    EXPECT_EQ(cells(s, line, {17, 21}), "604|1") << "the first key recomputes the remainder";
    gridtest::type(g, "00");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, line, {0, 17, 21}), "U|505|100");
    EXPECT_EQ(cells(s, 5, {17, 21}), "3,915|100") << "the totals row follows";
    g.SetActiveCell(14, line); // PAY_MONEY
    gridtest::type(g, "405");
    gridtest::key(g, Qt::Key_Return);
    EXPECT_EQ(cells(s, line, {14, 17, 21}), "405|100|100");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다."});
    EXPECT_EQ(payments(), "2008/02|0100|2|2008/03/14|405|0|0|0|0||0");
    s->close();
}

// KNTI0710A reads every month's lines and runs its select-all under the hourglass, gone after
// each; KNTI0709A's query of one month shows none.
TEST_F(PaymentScreens, EveryMonthsQueryAndSelectAllShowTheHourglass)
{
    PointerAtProcedure all("KNTI0710"), month("KNTI0709");
    PaymentEntry* s = open("KNTI0710A");
    ASSERT_NE(s, nullptr);
    s->Data_Query();
    EXPECT_EQ(all.waits, std::vector<bool>{true});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    std::vector<bool> ticks;
    const auto tick = s->SS->ButtonClicked;
    s->SS->ButtonClicked = [&](int c, int r, int down) {
        ticks.push_back(QApplication::overrideCursor() != nullptr);
        tick(c, r, down);
    };
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(ticks, std::vector<bool>(4, true)) << "each line ticked under the hourglass";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    s->close();

    PaymentEntry* m = open("KNTI0709A");
    ASSERT_NE(m, nullptr);
    m->DATASKDATE->setText("2008/02");
    m->TXTSUB_CODE->setText("0100");
    m->TXTSUB_NAME->setText("Knitter");
    m->Data_Query();
    EXPECT_EQ(month.waits, std::vector<bool>{false});
}

// KNTI0710A's header click turns on sorting; the sorted lines keep their own data (a tick saved
// pays the line it shows on) and the totals row stays under them. A click on a cell, and any
// click on KNTI0709A, turns on nothing.
TEST_F(PaymentScreens, AHeaderClickSortsTheLinesOfEveryMonth)
{
    PaymentEntry* s = open("KNTI0710A");
    ASSERT_NE(s, nullptr);
    shown(s);
    ASSERT_EQ(s->SS->MaxRows(), 5);
    gridtest::clickCell(*s->SS, 1, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->SS->UserColAction(), ss::UserColActionDefault);
    const int line = rowOf(s, 12, "550");
    ASSERT_GT(line, 0);
    s->SS->SetText(26, line, "1");
    clickHeader(s, 1); // ascending: the totals row sorts last
    EXPECT_EQ(s->SS->UserColAction(), ss::UserColActionSort);
    EXPECT_EQ(cells(s, 1, {1}), "2008/01");
    clickHeader(s, 1); // descending: the totals row would come first
    ASSERT_EQ(s->SS->MaxRows(), 5);
    EXPECT_EQ(cells(s, 1, {1}), "2008/02");
    EXPECT_EQ(cells(s, 4, {1}), "2008/01");
    EXPECT_EQ(cells(s, 5, {1, 12, 14, 15, 17}), "합계|3,650|550|55|3,410");
    const int moved = rowOf(s, 12, "550");
    EXPECT_EQ(cells(s, moved, {0, 14, 15, 17, 26}), "I|550|55|0|1");
    s->SS->SetText(26, moved, "0");
    EXPECT_EQ(cells(s, moved, {14, 15, 17}), "0|0|605") << "the line's own earlier payment back";
    s->SS->SetText(26, moved, "1");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다."});
    EXPECT_EQ(payments(), "2008/02|0100|2|2008/03/14|550|55|0|0|0||0") << "the ticked line, wherever it was sorted";
    s->close();

    PaymentEntry* month = open("KNTI0709A");
    ASSERT_NE(month, nullptr);
    month->DATASKDATE->setText("2008/02");
    month->TXTSUB_CODE->setText("0100");
    month->TXTSUB_NAME->setText("Knitter");
    shown(month);
    clickHeader(month, 2);
    EXPECT_EQ(month->SS->UserColAction(), ss::UserColActionDefault);
}

TEST_F(PaymentScreens, TheStatusQueryListsPaymentsAndFreightWithSubtotals)
{
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/14", "200", "20", "0", "0", "700"));
    ASSERT_TRUE(pay("2008/02", 2, "2008/03/14", "300", "30"));
    shell().grant("KNTQ0708_3", "1111");
    auto* s = qobject_cast<KNTQ0708_3*>(fnScreenLoad("KNTQ0708_3"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATINCOME_DATE->Text() + "~" + s->DATINCOME_DATE2->Text(), "2008/03/14~2008/03/14");
    s->DATINCOME_DATE->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"|청구년월, 지급일자, 스타일중 하나는 입력해야 합니다."});
    s->DATINCOME_DATE->setText("2008/03/14");
    s->Data_Query();
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 5) << "two payments, the pay date's, the subcontractor's and the month's subtotals";
    EXPECT_EQ(g.GetText(4, 3).trimmed(), "2008/03/14 지급일계");
    EXPECT_EQ(g.GetText(3, 4).trimmed(), "Knitter 외주처계");
    EXPECT_EQ(g.GetText(2, 5).trimmed(), "2008/02 청구월계");
    for (int r = 3; r <= 5; ++r) EXPECT_DOUBLE_EQ(g.RowHeight(r), kNavRowHeight) << "a subtotal row keeps the standard height, row " << r;
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(10, 1).trimmed(), "550.00");
    s->OPT[1]->setValue(true);
    s->Data_Query();
    ASSERT_EQ(g.MaxRows(), 4) << "the one freight payment and its subtotals";
    EXPECT_EQ(g.GetText(8, 1).trimmed() + "|" + g.GetText(9, 1).trimmed(), "700.00|0.00");
    // the reset question over the listing: 예 preset with the pointer on it; 아니오 keeps the rows
    std::vector<BoxSeen> boxes;
    answerBox(dialogs, 4, &boxes);
    s->Data_Insert();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "초기화를 확인합니다.");
    EXPECT_EQ(boxes[0].defaultButton, 2);
    EXPECT_TRUE(boxes[0].pointerToButton);
    EXPECT_EQ(g.MaxRows(), 4);
    boxes.clear();
    // a day without payments: the one-button box, the pointer on its button, one empty line
    s->DATINCOME_DATE->setText("2008/03/15");
    s->DATINCOME_DATE2->setText("2008/03/15");
    answerBox(dialogs, 1, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "조회된 데이타가 없습니다.");
    EXPECT_TRUE(boxes[0].pointerToButton);
    EXPECT_EQ(g.MaxRows(), 1);
}

TEST_F(PaymentScreens, EveryHeaderClickOfTheStatusQueryTurnsTheDirection)
{
    // Two payments of 220 and 330 on one day, their three subtotals of 550: after one click on the
    // head of 합계 the first row shows which way the grid was sorted.
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/14", "200", "20"));
    ASSERT_TRUE(pay("2008/02", 2, "2008/03/14", "300", "30"));
    const struct {
        int cornerClicks; // on the corner over the row numbers, after the query
        const char* first;
    } cases[] = {{0, "220.00"}, {1, "550.00"}, {2, "220.00"}};
    shell().grant("KNTQ0708_3", "1111");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cornerClicks) + " clicks on the corner");
        auto* s = qobject_cast<KNTQ0708_3*>(fnScreenLoad("KNTQ0708_3")); // a fresh screen each time
        ASSERT_NE(s, nullptr);
        s->Data_Query();
        fpSpread& g = *s->SSNav.SS;
        ASSERT_EQ(g.MaxRows(), 5);
        for (int i = 0; i < c.cornerClicks; ++i) g.Click(0, 0);
        EXPECT_EQ(g.GetText(10, 1).trimmed(), "220.00") << "the corner leaves the rows as they stand";
        g.Click(10, 0);
        EXPECT_EQ(g.GetText(10, 1).trimmed(), QString::fromUtf8(c.first));
        s->close();
        QCoreApplication::processEvents();
    }
    messages();
}

// The subcontractor's finder, opened by F9, by its button or by Enter on a name that is no
// subcontractor's, writes the choice into the name box and leaves the focus there, on both screens;
// the Enter that opened it then moves on to the pay date, as Enter on a name found at once does.
TEST_F(PaymentScreens, ASubcontractorChosenInTheFinderKeepsTheFocusInTheNameBox)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* screen;
        const char* typed; // the name box's text before the finder
        const char* how;   // "F9", "button" or "Enter"
        const char* focusAfter;
    } cases[] = {
        {"KNTI0709A", "", "F9", "TXTSUB_NAME"},     {"KNTI0709A", "", "button", "TXTSUB_NAME"},
        {"KNTI0709A", "Sec", "Enter", "DATNOWDATE"}, {"KNTI0710A", "", "F9", "TXTSUB_NAME"},
        {"KNTI0710A", "", "button", "TXTSUB_NAME"}, {"KNTI0710A", "Sec", "Enter", "DATNOWDATE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.how);
        PaymentEntry* s = qobject_cast<PaymentEntry*>(fnScreenInstance(c.screen));
        if (!s) s = open(c.screen);
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        s->TXTSUB_NAME->setText({});
        s->TXTSUB_CODE->setText({});
        s->TXTSUB_NAME->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), s->TXTSUB_NAME);
        if (*c.typed) QTest::keyClicks(s->TXTSUB_NAME, c.typed);
        dialogs.answerFinderByCode("0200", "외주처 찾기 ");
        if (c.how == std::string("F9")) QTest::keyClick(s->TXTSUB_NAME, Qt::Key_F9);
        else if (c.how == std::string("Enter")) QTest::keyClick(s->TXTSUB_NAME, Qt::Key_Return);
        else s->TXTSUB_NAME->FindRequest();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->TXTSUB_CODE->Text(), "0200");
        EXPECT_EQ(s->TXTSUB_NAME->Text(), "Second");
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), c.focusAfter);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

} // namespace
namespace {

// Another subcontractor typed over listed lines is where to go: the new query asks nothing while no
// line was typed, and asks the unsaved-input question over a line typed, whose Cancel keeps the line
// and the name typed.
TEST_F(PaymentScreens, AnotherSubcontractorQueriedAsksOnlyOverTypedLines)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* screen;
        bool lineTyped;
        const char* code; // the subcontractor the boxes hold afterwards
        const char* pay;  // line 1's payment afterwards
    } cases[] = {
        {"KNTI0709A", false, "0200", ""},
        {"KNTI0709A", true, "0200", "1"},
        {"KNTI0710A", false, "0200", ""},
        {"KNTI0710A", true, "0200", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.lineTyped ? " typed" : " untyped"));
        const int payCol = c.screen == std::string("KNTI0710A") ? 14 : 13; // behind the month column
        PaymentEntry* s = qobject_cast<PaymentEntry*>(fnScreenInstance(c.screen));
        if (!s) s = open(c.screen);
        ASSERT_NE(s, nullptr);
        if (s->DATASKDATE) s->DATASKDATE->setText("2008/02");
        s->TXTSUB_CODE->setText("0100");
        s->TXTSUB_NAME->setText("Knitter");
        s->sbMarkSaved();
        s->Data_Query();
        ASSERT_GT(s->SS->MaxRows(), 1);
        messages();
        if (c.lineTyped) {
            s->show();
            QApplication::setActiveWindow(s->window());
            s->SS->setFocus();
            s->SS->SetActiveCell(payCol, 1);
            gridtest::type(*s->SS, "1");
            gridtest::key(*s->SS, Qt::Key_Return);
            ASSERT_TRUE(s->fnHasUnsavedInput());
        }
        s->SetFocus();
        s->TXTSUB_NAME->setFocus();
        QCoreApplication::processEvents();
        s->TXTSUB_NAME->selectAll();
        QTest::keyClicks(s->TXTSUB_NAME, "Sec");
        dialogs.answerFinderByCode("0200", "외주처 찾기 ");
        QTest::keyClick(s->TXTSUB_NAME, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(s->TXTSUB_CODE->Text(), "0200") << dialogs.problems().toStdString();
        if (c.lineTyped) dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
        s->Data_Query();
        const QStringList shown = messages();
        EXPECT_EQ(shown.size(), c.lineTyped ? 1 : 0) << shown.join(";").toStdString();
        if (c.lineTyped) {
            EXPECT_TRUE(shown.value(0).startsWith("입력 내용 확인|"));
            EXPECT_EQ(s->SS->GetText(payCol, 1).trimmed(), c.pay) << "Cancel keeps the line typed";
            EXPECT_TRUE(s->fnHasUnsavedInput());
            s->sbMarkSaved();
        }
        EXPECT_EQ(s->TXTSUB_CODE->Text(), c.code);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

} // namespace
