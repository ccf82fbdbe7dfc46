// The daily report screen (KNTQ0243) over the small set of orders of the fixture: its statement,
// the kinds' columns, a query per grouping with the header that follows it, the kind change and
// the reset, a bad date, a failed report and the information text of a long result.
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "daily_report_fixture.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/tooltip.h"
#include "queries/daily/KNTQ0243.h"
#include "queries/daily/daily_report_frame.h"

namespace {

using queries::DailyReportConditions;

// Each row gives the conditions and the exact command text expected. The list index picks the
// procedure, and -1 and 7, both outside the seven kinds, fall back to RPT_ORD. The customer is
// trimmed and its quotes doubled, so " 0005 " becomes '0005' and O'1 becomes 'O''1', which keeps
// the name inside its SQL literal.
TEST(DailyReportStatement, ByKindProgressGroupingAndCustomer)
{
    const struct {
        int listIndex;
        const char* progress;
        // True is sent as '1' and false as '2' in the fourth argument, after the progress.
        bool perCustomer;
        QString customer;
        QString statement;
    } cases[] = {
        {0, "1", false, "", "EXEC RPT_ORD '2000/01/01', '1',  '1', '2', ''"},
        {-1, "1", false, "", "EXEC RPT_ORD '2000/01/01', '1',  '1', '2', ''"},
        {7, "1", false, "", "EXEC RPT_ORD '2000/01/01', '1',  '1', '2', ''"},
        {1, "2", true, "0002", "EXEC RPT_YARN '2000/01/01', '1',  '2', '1', '0002'"},
        {2, "3", false, " 0005 ", "EXEC RPT_MAKE '2000/01/01', '1',  '3', '2', '0005'"},
        {3, "1", true, "O'1", "EXEC RPT_CHUL '2000/01/01', '1',  '1', '1', 'O''1'"},
        {4, "1", false, "", "EXEC RPT_SUBUL '2000/01/01', '1',  '1', '2', ''"},
        {5, "1", false, "", "EXEC RPT_MISU_1 '2000/01/01', '1',  '1', '2', ''"},
        {6, "1", false, "", "EXEC RPT_MISU_2 '2000/01/01', '1',  '1', '2', ''"},
    };
    for (const auto& c : cases) {
        DailyReportConditions d{queries::fnDailyReportKind(c.listIndex), "2000/01/01", c.progress, c.perCustomer, c.customer};
        EXPECT_EQ(queries::fnDailyReportStatement(d), c.statement) << c.listIndex;
    }
}

// Opens the screen over the base fixture's orders for each test, with short readers for the
// header, the tip and the rows. Tests drive the controls themselves, then read the result through
// these helpers.
class DailyReportScreen : public dailytest::DailyReportData {
protected:
    void SetUp() override
    {
        DailyReportData::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the check is
        // needed to keep the screen from opening over half-made data.
        if (HasFatalFailure()) return;
        s = open<KNTQ0243>("KNTQ0243");
        // The helpers and the tests dereference this pointer without checking it, so a failed open
        // has to stop the test here.
        ASSERT_NE(s, nullptr);
    }
    QString header(int col) const { return s->SSNav.SS->GetText(col, 0); }
    QString tip() const { return s->SSNav.Tips[0]->TipText(); }
    // Drops the text up to the first bar of each row, so expected rows begin with the group name.
    // lastCol limits the columns read, which lets a test compare just the leading figures.
    QStringList grid(int lastCol) const
    {
        QStringList out;
        for (const QString& r : gridRows(*s->SSNav.SS, lastCol)) out << r.section('|', 1);
        return out;
    }
    // Sets the day as raw text, so a malformed date reaches the screen's own check just as a good
    // one does.
    void query(const char* day)
    {
        s->DATSTD_DATE->setText(day);
        press(BTN_QUERY);
    }
    KNTQ0243* s = nullptr;
};

TEST_F(DailyReportScreen, OpensOnTheOrderLayout)
{
    // Today is the fixture's 2031/03/14, the same day that stamps the query time in the tip.
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/03/14");
    EXPECT_EQ(s->CBOQRY_GUBN->count(), 7);
    EXPECT_EQ(s->CBOQRY_GUBN->List(6), "전체미수");
    EXPECT_EQ(s->CBOQRY_GUBN->ListIndex(), 0);
    EXPECT_TRUE(s->OPT[1]->Value());
    EXPECT_TRUE(s->OPT_CHK[0]->Value());
    EXPECT_EQ(s->SSNav.SS->MaxCols(), 15);
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(header(1), "품목별");
    EXPECT_EQ(header(6), "일 수 주 량");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(tip(), "없음");
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(controls::twipsHeight(s->xPanel1), 1305);
    // The day is replaced so that the text can be matched to the first case of the statement test:
    // grouping '2' and progress '1' come from the option buttons as the screen opens.
    s->DATSTD_DATE->setText("2000/01/01");
    EXPECT_EQ(s->fnStatement(), "EXEC RPT_ORD '2000/01/01', '1',  '1', '2', ''");
    // nothing chosen counts as the orders
    s->CBOQRY_GUBN->setListIndex(-1);
    EXPECT_EQ(s->fnStatement(), "EXEC RPT_ORD '2000/01/01', '1',  '1', '2', ''");
    EXPECT_EQ(s->SSNav.SS->MaxCols(), 15);
}

// The graph button's first choice: the second column (the first figure) against the twelfth.
TEST_F(DailyReportScreen, TheGraphButtonsFirstChoice)
{
    s->SSNav.cmdSS_MOVE_GRP->Click();
    EXPECT_EQ(controls::Tag(s->SSNav.cmdSS_MOVE_GRP), "[1]2,12");
}

TEST_F(DailyReportScreen, EachKindsColumns)
{
    const struct {
        // Counts the two hidden columns at the end. With 15, the figures run from 2 to 13, SORT1
        // is column 14 and column 15 is hidden too.
        int last;
        const char* third; // column 3's header
        int dongColumn;    // a whole-number column, 0 for none
    } kinds[] = {{15, "작  지  량", 0}, {18, "입고로스", 0},        {25, "오더량", 0},        {20, "오더금", 0},
                 {11, "입고량", 0},     {16, "출고금(VND)", 3},     {15, "전일미수금(USD)", 2}};
    fpSpread& g = *s->SSNav.SS;
    for (int k = 0; k < 7; ++k) {
        // Choosing a kind lays the grid out at once, with no query, and leaves a single row below
        // the header.
        s->CBOQRY_GUBN->setListIndex(k);
        EXPECT_EQ(g.MaxCols(), kinds[k].last) << k;
        EXPECT_EQ(g.MaxRows(), 1) << k;
        EXPECT_EQ(header(3), kinds[k].third) << k;
        EXPECT_EQ(header(kinds[k].last - 1), "SORT1") << k;
        for (int col = 1; col <= kinds[k].last; ++col) {
            // ColHidden answers for the current column, so Col has to be set before it is read.
            g.Col = col;
            EXPECT_EQ(g.ColHidden(), col >= kinds[k].last - 1) << k << " " << col;
            EXPECT_EQ(s->SSNav.DefVAlign[std::size_t(col)], col == 1 ? 0 : 2) << k << " " << col;
            const int kind = s->SSNav.DefKind[std::size_t(col)];
            // The branches go from special to general: the name column is static, whole-number
            // columns come next, the other figures are 132. Kind 6 alternates, so its even columns
            // 2 to 12 are whole numbers and its odd ones 3 to 13 are not. Columns 6, 9, 11 and 13
            // of kind 5 and the hidden pair carry no expectation here.
            if (col == 1) EXPECT_EQ(kind, kNavKindStatic);
            else if (col < kinds[k].last - 1 && (k == 6 ? col % 2 == 0 : col == kinds[k].dongColumn))
                EXPECT_EQ(kind, kNavKindNumber) << k << " " << col;
            else if (col < kinds[k].last - 1 && !(k == 5 && (col == 6 || col == 9 || col == 11 || col == 13))) {
                EXPECT_EQ(kind, 132) << k << " " << col;
            }
        }
    }
    EXPECT_EQ(s->mode, "추가");
}

TEST_F(DailyReportScreen, QueryPerGroupingWithItsHeader)
{
    s->OPT_CHK[2]->setValue(true);
    query("2031/03/10");
    ASSERT_EQ(s->mode, "조회");
    EXPECT_EQ(boxes(), QStringList());
    // The total row closes the list and adds up the groups: 0 + 410 = 410 and 110 + 500 = 610. It
    // also counts as a record, hence 3 in the tip.
    EXPECT_EQ(grid(3), QStringList({"RIB|0.00|110.00", "JERSEY|410.00|500.00", "합  계|410.00|610.00"}));
    EXPECT_EQ(header(1), "품목별");
    // Compared by its beginning because the elapsed time that follows differs from run to run.
    EXPECT_TRUE(tip().startsWith("조회일시 : 2031/03/14 10:20:30\r\n레코드수 : 3 건 (라인수 : 3 라인)\r\n소요시간 : ")) << tip().toStdString();
    // The grouping changed without a new layout: the rows and their header are per customer.
    s->OPT[0]->setValue(true);
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), QStringList());
    // The same orders split another way, so the total stays the same: 70 + 340 = 410.
    EXPECT_EQ(grid(2), QStringList({"O'NEIL|70.00", "AAA|340.00", "합  계|410.00"}));
    EXPECT_EQ(header(1), "거래처별");
    // one customer through its hidden code
    s->TxtCust_CODE->setText("0005");
    press(BTN_QUERY);
    // The total covers just the chosen customer, 70 instead of 410.
    EXPECT_EQ(grid(2), QStringList({"O'NEIL|70.00", "합  계|70.00"}));
}

TEST_F(DailyReportScreen, ACustomerNoLongerTradedIsTakenByItsFullName)
{
    // TRANS_GUBUN 'N' marks the customer as no longer traded. The exact name must still find it,
    // while the finder must leave it out.
    ASSERT_TRUE(execEach({"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0011', 'OLDCO', 'Y', 'N', 11)"}));
    // Imitates typing followed by Enter. The modified flag is set after the text because setting a
    // Qt line edit's text clears it.
    const auto enter = [&](const char* typed) {
        s->txtCust_NAME->setText(typed);
        s->txtCust_NAME->setModified(true);
        int k = vbKeyReturn;
        s->txtCust_NAME->KeyDown(k, 0);
    };
    // the full short name: found without a finder
    const int before = int(dialogs.shown().size());
    enter("OLDCO");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0011");
    EXPECT_EQ(int(dialogs.shown().size()), before);
    // a beginning: the finder over the traded customers only, which holds none of "OLD"
    dialogs.answerFinder(std::nullopt);
    enter("OLD");
    ASSERT_EQ(int(dialogs.shown().size()), before + 1);
    EXPECT_EQ(dialogs.shown().back().title, "거래처 찾기 ");
    EXPECT_TRUE(dialogs.shown().back().rows.empty());
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
}

TEST_F(DailyReportScreen, KindChangeKeepsModeAndTipAndTheResetAsks)
{
    s->OPT[0]->setValue(true);
    s->OPT_CHK[1]->setValue(true);
    query("2031/03/10");
    ASSERT_EQ(s->mode, "조회");
    // Kept to show that a kind change empties the grid but leaves the tip describing the last
    // query.
    const QString info = tip();
    s->CBOQRY_GUBN->setListIndex(4);
    EXPECT_EQ(s->SSNav.SS->MaxCols(), 11);
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->SSNav.SS->GetText(1, 1), "");
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(tip(), info);
    EXPECT_EQ(header(1), "거래처별");
    // No keeps everything.
    std::vector<BoxSeen> seen;
    // Answer 4 is No and 3, further down, is Yes.
    answerBox(dialogs, 4, &seen);
    s->Data_Insert();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "초기화를 확인합니다.");
    EXPECT_EQ(s->CBOQRY_GUBN->ListIndex(), 4);
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/03/10");
    // Yes: today, the orders, no customer; grouping and progress kept.
    s->txtCust_NAME->setText("AAA");
    s->TxtCust_CODE->setText("0002");
    answerBox(dialogs, 3);
    s->Data_Insert();
    EXPECT_EQ(s->CBOQRY_GUBN->ListIndex(), 0);
    EXPECT_EQ(s->SSNav.SS->MaxCols(), 15);
    EXPECT_EQ(s->DATSTD_DATE->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_TRUE(s->OPT[0]->Value());
    EXPECT_TRUE(s->OPT_CHK[1]->Value());
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(tip(), "없음");
    // The header follows the kept grouping, not the one the screen opens with.
    EXPECT_EQ(header(1), "거래처별");
}

TEST_F(DailyReportScreen, BadDateAndNoRows)
{
    s->OPT_CHK[2]->setValue(true);
    query("2031/03/10");
    ASSERT_EQ(s->mode, "조회");
    // The rows before the bad dates. Each refused query must leave them as they are, so the date
    // has to be checked before the grid is cleared.
    const QStringList listed = grid(3);
    // An empty day, a day February 2031 does not have, and a real day with the wrong separators.
    for (const char* day : {"", "2031/02/30", "2031-03-10"}) {
        std::vector<BoxSeen> seen;
        answerBox(dialogs, 1, &seen);
        query(day);
        ASSERT_EQ(seen.size(), 1u) << day;
        EXPECT_EQ(seen[0].title, "조회일자 확인");
        EXPECT_EQ(seen[0].lines, QStringList({"일자가 입력되지 않았거나, 잘못 입력되었습니다.", "확인하여 다시 입력하여 주십시오.", "",
                                              "※ 형식 : YYYY/MM/DD (예:2000/01/01)"}));
        EXPECT_TRUE(seen[0].pointerToButton) << day; // as the no-rows notice below
        EXPECT_EQ(grid(3), listed) << day;
        EXPECT_EQ(s->mode, "조회");
    }
    // a day of another year: no rows, one empty row, the no-data box
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    query("2030/03/10");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회된 데이타가 없습니다.");
    EXPECT_TRUE(seen[0].pointerToButton);
    // Unlike a bad date, a valid query without rows does clear the old list and takes the mode
    // back to the one the screen opens in.
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(tip(), "없음");
}

// A stand-in procedure for the screen's own cases, put back after each.
class DailyReportStandIn : public DailyReportScreen {
protected:
    void TearDown() override
    {
        queries::registerDailyReportProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(DailyReportStandIn, AFailedReportShowsTheDatabasesText)
{
    db::Registry::instance().addProcedure("RPT_ORD", [](db::ProcedureContext&) { throw db::ProcedureError("NO_SUCH_REPORT_TABLE"); });
    query("2031/03/10");
    bool shown = false;
    // Looks through the dialogs shown for one with the program's message title, so the text counts
    // only when it appears in that box.
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.title == gsMsgTitle()) shown = shown || d.text.contains("NO_SUCH_REPORT_TABLE");
    EXPECT_TRUE(shown) << "the error box carries the database's text";
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(tip(), "없음");
}

TEST_F(DailyReportStandIn, ALongResultsCountsAndWholeDong)
{
    // Builds a result in the shape of kind 6: a name, twelve figures and two sort numbers, 15
    // columns in all. Even columns hold 1234567 and odd ones 12.5, matching the alternating
    // formats of that layout.
    db::Registry::instance().addProcedure("RPT_MISU_2", [](db::ProcedureContext& ctx) {
        std::vector<std::string> names{"GNAME"};
        for (int c = 2; c <= 15; ++c) names.push_back("C" + std::to_string(c));
        db::ResultSet rs(names);
        // More than 999 rows, so the counts in the tip need a thousands separator.
        for (int r = 1; r <= 1234; ++r) {
            std::vector<db::Value> row{std::string("C") + std::to_string(r)};
            for (int c = 2; c <= 13; ++c) row.emplace_back(std::string(c % 2 == 0 ? "1234567" : "12.5"));
            row.emplace_back(std::int64_t(r));
            row.emplace_back(std::int64_t(0));
            rs.appendRow(row);
        }
        ctx.addResult(std::move(rs));
    });
    s->CBOQRY_GUBN->setListIndex(6);
    query("2031/03/10");
    ASSERT_EQ(s->mode, "조회");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1234);
    // Searched for inside the tip, since the query time stands before it and the elapsed time
    // after it.
    EXPECT_NE(tip().indexOf("\r\n레코드수 : 1,234 건 (라인수 : 1,234 라인)\r\n"), -1) << tip().toStdString();
    // The even column shows a whole number with separators and no decimals, while the odd one
    // below fills 12.5 out to two places.
    EXPECT_EQ(s->SSNav.SS->GetText(2, 1), "1,234,567");
    EXPECT_EQ(s->SSNav.SS->GetText(3, 1), "12.50");
}

} // namespace
