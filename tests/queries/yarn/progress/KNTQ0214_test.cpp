// The yarn progress of a lot (KNTQ0214) on a small March: the rows of the statement under each
// condition, the grid with its "원 사 계" rows and the sum grid, the information text, and the
// screen's checks, questions, lookups and lists.
#include <QRegularExpression>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "app/shell/function_keys.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/tooltip.h"
#include "queries/yarn/progress/KNTQ0214.h"
#include "queries/yarn/progress/yarn_progress.h"
#include "queries/yarn/nav_screen_checks.h"
#include "queries/yarn/progress/yarn_progress_fixture.h"

namespace kntq0214_test {

using queries::YarnProgressConditions;

// A number as the test compares it: "20.00", "20" and "20.0000" alike.
QString num(const QString& s) { return QString::number(s.trimmed().remove(',').toDouble(), 'f', 2); }

// Runs the statement directly against the fixture's tables, with no screen open, so a wrong row
// here comes from the SQL or its conditions and not from the grid.
class YarnProgressRows : public queriestest::YarnProgress {
protected:
    // "customer|yarn|style|requirement|warehouse|block|boxes|kg|issue|receipt" per row.
    QStringList rowsOf(const YarnProgressConditions& c)
    {
        const queries::YarnProgressQuery q = queries::fnYarnProgressQuery(c);
        db::DbSession s(gobjConnHolder->Connection());
        // The method returns a value, and gtest's ASSERT macros need a void function, so a
        // statement that fails is reported here with the database's text and the method runs on.
        EXPECT_TRUE(s.OpenResult(q.sql, q.params)) << s.ErrorText().toStdString();
        QStringList out;
        // Fields count from 0 here and in the subtotal table, while grid columns count from 1: the
        // requirement is field 5 here and column 6 in the grid. Names are compared rather than
        // codes, so a wrong join to the warehouse or block names shows up too.
        for (; !s.EOF(); s.MoveNext())
            out << QStringList{s.GData(1), s.GData(3),      s.GData(4),      num(s.GData(5)), s.GData(8),
                               s.GData(10), num(s.GData(11)), num(s.GData(12)), s.GData(13),    s.GData(14)}
                       .join('|');
        return out;
    }
    // Conditions not set here keep the defaults of the struct and stay open. The test cases start
    // from this and change what they are about.
    static YarnProgressConditions march(const QString& lot)
    {
        YarnProgressConditions c;
        c.from = "2031/03/01";
        c.to = "2031/03/31";
        c.lot = lot;
        return c;
    }
};

// The 20 kg are boxes X1 and X2, 10.5 + 9.5. The same stock stands on all three ST-A rows because
// it belongs to the style and yarn, not to a status; only the requirement is split by status.
const QString kEndedA = "AAA|X 30/1|ST-A|100.00|1창고|A01|2.00|20.00|종료|진행";
// Round 2 has no status row at all, and that reads as running.
const QString kRunningA = "AAA|X 30/1|ST-A|50.00|1창고|A01|2.00|20.00|진행|진행";
// Two rounds were cancelled by the end of March, 20 kg with 'c' and 30 kg with 'C'. Both fall into
// this one row and their allocation counts as 0, not 50. Once the period reaches 04/02 the 30 kg
// round is ended and joins the 100 kg as 130, while the 20 kg round keeps this row alive.
const QString kCancelledA = "AAA|X 30/1|ST-A|0.00|1창고|A01|2.00|20.00|취소|진행";
// A receipt is enough for a row: ST-B has neither an allocation nor a box left of this lot, so the
// warehouse and block are empty and the figures 0. The last field is "완료" because the style's
// IS_OVER is 'Y'.
const QString kClosedB = "AAA|Y 20/1|ST-B|0.00|||0.00|0.00|진행|완료";
// IS_OVER is NULL for this style, which must read as "진행" just like the 'N' of ST-A.
const QString kRunningC = "BBB|X 30/1|ST-C|10.00|2창고|B01|1.00|12.00|진행|진행";

// The expected lists also fix the order of the rows, since whole lists are compared.
TEST_F(YarnProgressRows, EachConditionAndEdge)
{
    const struct {
        const char* name;
        std::function<void(YarnProgressConditions&)> set;
        QStringList rows;
    } cases[] = {
        // cancelled first (0 kg), then running, then ended; the style without allocations and
        // without stock left; the other customer's style; the lot's boxes of other styles and
        // ST-A's boxes of another lot count nowhere
        {"the whole lot", [](auto&) {}, {kCancelledA, kRunningA, kEndedA, kClosedB, kRunningC}},
        // the status of 04/02 counts only once the period reaches it; the receipt of 04/03 adds
        // no row
        {"a later last day",
         [](auto& c) { c.to = "2031/04/30"; },
         {kCancelledA, kRunningA, "AAA|X 30/1|ST-A|130.00|1창고|A01|2.00|20.00|종료|진행", kClosedB, kRunningC}},
        {"a period before the receipts", [](auto& c) { c.to = "2031/03/02"; }, {}},
        {"customer", [](auto& c) { c.customer = "0003"; }, {kRunningC}},
        {"grade", [](auto& c) { c.grade = "2"; }, {kClosedB}},
        {"yarn group", [](auto& c) { c.group = "MEL"; }, {kCancelledA, kRunningA, kEndedA, kRunningC}},
        {"mix ratio", [](auto& c) { c.ratio = "CT100"; }, {kClosedB}},
        {"thickness", [](auto& c) { c.thick = "30"; }, {kCancelledA, kRunningA, kEndedA, kRunningC}},
        {"a buyer alone: only styles without a division", [](auto& c) { c.buyer = "B1"; }, {kClosedB}},
        {"buyer and division", [](auto& c) { c.buyer = "B1", c.division = "D1"; }, {kCancelledA, kRunningA, kEndedA}},
        {"a division of another buyer", [](auto& c) { c.buyer = "B2", c.division = "D1"; }, {}},
        {"a colour with a quote, as typed", [](auto& c) { c.colour = "O'NAVY"; }, {kClosedB}},
        {"a customer with a quote", [](auto& c) { c.customer = "00'02"; }, {}},
        {"the lot exactly, not its beginning", [](auto& c) { c.lot = "L"; }, {}},
        {"a lot of blanks", [](auto& c) { c.lot = "   "; }, {}},
    };
    for (const auto& t : cases) {
        // Conditions are built afresh for each case, so what one case sets never leaks into the
        // next.
        YarnProgressConditions c = march("L1");
        t.set(c);
        EXPECT_EQ(rowsOf(c), t.rows) << t.name;
    }
}

TEST_F(YarnProgressRows, ALotInThreeBlocksAndALotInTwoRuns)
{
    // The blocks hold 5, 6 and 7 + 8 kg, and the requirement of 10 is repeated beside each of
    // them; counting it once is left to the subtotals. ST-A received a lot "L2X", and its absence
    // here shows that the lot is matched whole.
    EXPECT_EQ(rowsOf(march("L2")), QStringList({"BBB|X 30/1|ST-C|10.00|1창고|A01|1.00|5.00|진행|진행",
                                                "BBB|X 30/1|ST-C|10.00|1창고|A02|1.00|6.00|진행|진행",
                                                "BBB|X 30/1|ST-C|10.00|2창고|B01|2.00|15.00|진행|진행"}));
    // Two customers with different yarns give two runs of yarn names, which the screen test below
    // relies on for its five lines.
    EXPECT_EQ(rowsOf(march("L3")), QStringList({"AAA|Y 20/1|ST-B|0.00|1창고|A01|1.00|4.00|진행|완료",
                                                "BBB|X 30/1|ST-C|10.00|1창고|A01|1.00|3.00|진행|진행",
                                                "BBB|X 30/1|ST-C|10.00|1창고|A02|1.00|2.00|진행|진행"}));
}

// The "원 사 계" rows of the engine on rows as the statement gives them.
TEST(YarnProgressSubtotals, RunsOfYarnNamesAndTheRequirementOnce)
{
    // customer, name, "", yarn, style, need, lot, cg, cg name, bl, bl name, boxes, kg, issue,
    // receipt, PO, yarn code, status
    const auto row = [](const char* cust, const char* yarn, const char* need, const char* boxes, const char* kg, const char* po,
                        const char* status) {
        // The style and the yarn code are derived from the PO and the yarn name, so a case varies
        // just what matters to it. The last three fields, PO, yarn code and status, are not among
        // the figures; they tell one requirement from another.
        return QStringList{cust, "N", "", yarn, "S-" + QString(po), need, "L1", "01", "1창고", "A", "A", boxes, kg, "진행", "진행",
                           po,   "Y" + QString(yarn), status};
    };
    // In the first case boxes add to 1 + 1 + 2 = 4 and kilograms to 5 + 6 + 15 = 26, but the
    // requirement stays 10 instead of 30. In the interleaved case, comparing a row just with the
    // one before it would count 10 four times and give 40; the right sum is 10 per status, 20.
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        QStringList levels;  // per table row: "" data, "원 사 계|need|boxes|kg"
        // "need|boxes|kg" of the grand total. The strings are compared as they come, without
        // num(), so the format is tested too: two decimals for the requirement and the kilograms,
        // none for the boxes.
        QString grand;
    } cases[] = {
        {"one run: the requirement of three blocks once, boxes and kg on every row",
         {row("1", "X", "10", "1", "5", "P1", ""), row("1", "X", "10", "1", "6", "P1", ""), row("1", "X", "10", "2", "15", "P1", "")},
         {"", "", "", "원 사 계|10.00|4|26.00"},
         "10.00|4|26.00"},
        {"X, Y, X under two customers: three subtotal rows",
         {row("1", "X", "10", "1", "5", "P1", ""), row("1", "Y", "0", "0", "0", "P2", ""), row("2", "X", "7", "1", "2", "P3", "")},
         {"", "원 사 계|10.00|1|5.00", "", "원 사 계|0.00|0|0.00", "", "원 사 계|7.00|1|2.00"},
         "17.00|2|7.00"},
        // two status groups of one style, each beside two blocks, in the order of the blocks
        {"two requirements interleaved by their blocks",
         {row("1", "X", "10", "1", "1", "P1", "Y"), row("1", "X", "10", "1", "1", "P1", ""), row("1", "X", "10", "1", "1", "P1", "Y"),
          row("1", "X", "10", "1", "1", "P1", "")},
         {"", "", "", "", "원 사 계|20.00|4|4.00"},
         "20.00|4|4.00"},
        {"the same figure of two styles counts twice",
         {row("1", "X", "10", "1", "1", "P1", ""), row("1", "X", "10", "1", "1", "P4", "")},
         {"", "", "원 사 계|20.00|2|2.00"},
         "20.00|2|2.00"},
    };
    const gridtools::SubtotalShape shape = queries::fnYarnProgressSubtotals();
    for (const auto& t : cases) {
        const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(t.rows, shape);
        QStringList levels;
        // Level 0 marks a data row. Other levels are subtotal rows, whose label stands in field 3,
        // where data rows have the yarn name.
        for (const gridtools::SubtotalTableRow& r : table.rows)
            levels << (r.level == 0 ? QString() : QStringList{r.fields[3], r.fields[5], r.fields[11], r.fields[12]}.join('|'));
        EXPECT_EQ(levels, t.levels) << t.name;
        EXPECT_EQ(QStringList({table.grand[5], table.grand[11], table.grand[12]}).join('|'), t.grand) << t.name;
    }
}

TEST(YarnProgressInfo, ElapsedSecondsByTheirPattern)
{
    // The tenth is rounded, halves upwards, and a zero tenth is left out while the point stays:
    // 1951 ms gives "2." and 1250 ms gives "1.3". Thousands get a comma.
    const struct {
        long long ms;
        const char* text;
    } cases[] = {{1234, "1.2"}, {2000, "2."}, {0, "0."}, {1250, "1.3"}, {1949, "1.9"}, {1951, "2."}, {1234567, "1,234.6"}};
    for (const auto& c : cases) EXPECT_EQ(fnElapsedSecondsText(c.ms), c.text) << c.ms;
}

// Drives the whole screen over the same data as the statement tests, so the figures expected in
// the grid can be checked against the row constants above.
class YarnProgressScreen : public queriestest::YarnProgress {
protected:
    KNTQ0214* openScreen()
    {
        auto* s = open<KNTQ0214>("KNTQ0214");
        // A null screen is passed on after being reported, so callers must test the pointer before
        // they use it.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The screen on March with a lot, queried.
    KNTQ0214* query(const QString& lot)
    {
        // Meant for the first query of a test: a newly opened screen has no rows, so no question
        // comes up and no answer is queued. Querying again while rows are shown needs an answer
        // queued first.
        KNTQ0214* s = openScreen();
        if (!s) return nullptr;
        s->DATNOWDate->setText("2031/03/01");
        s->DATNOWDate2->setText("2031/03/31");
        s->TXTLOT_NO->setText(lot);
        s->Data_Query();
        return s;
    }
    // "label|requirement|boxes|kg" per grid row, the label "원 사 계" or "" for a data row.
    static QStringList grid(KNTQ0214& s)
    {
        // Column 4 holds the yarn name on data rows and the label on subtotal rows. The name is
        // replaced by "" so that the expected lines show just where the runs end.
        fpSpread& g = *s.SSNav.SS;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << QStringList{g.GetText(4, r) == "원 사 계" ? "원 사 계" : "", num(g.GetText(6, r)), num(g.GetText(12, r)),
                               num(g.GetText(13, r))}
                       .join('|');
        return out;
    }
    static QString tip(KNTQ0214& s) { return s.SSNav.Tips[0]->TipText(); }
    static void enter(cText* box)
    {
        // Calls the box's KeyDown itself instead of sending a key event, so the result does not
        // depend on which control has the focus.
        int key = vbKeyReturn;
        box->KeyDown(key, 0);
    }
    // Counts over the dialogs shown since the test began, so a test that expects no further box
    // compares with the earlier count.
    int boxesTitled(const QString& title) const
    {
        int n = 0;
        for (const platform::ShownDialog& d : dialogs.shown()) n += d.title == title;
        return n;
    }
};

TEST_F(YarnProgressScreen, TheLotInTheGridWithItsRunsAndTotals)
{
    KNTQ0214* s = query("L1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, "조회");
    // Boxes and kilograms add up row by row, so ST-A's 20 kg appear three times in the subtotal of
    // 60. The requirement is 0 + 50 + 100 = 150. Five data rows and three runs make the eight
    // lines that the information text reports.
    EXPECT_EQ(grid(*s), QStringList({"|0.00|2.00|20.00", "|50.00|2.00|20.00", "|100.00|2.00|20.00", "원 사 계|150.00|6.00|60.00",
                                     "|0.00|0.00|0.00", "원 사 계|0.00|0.00|0.00", "|10.00|1.00|12.00", "원 사 계|10.00|1.00|12.00"}));
    fpSpread& g = *s->SSNav.SS;
    // the subtotal row's colours from column 4 on, its label centred
    g.Row = 4;
    // Row and Col choose the cell whose colours and alignment are read next.
    for (int col : {4, 6, 15}) {
        g.Col = col;
        EXPECT_EQ(g.ForeColor(), QColor(80, 80, 250)) << col;
        EXPECT_EQ(g.BackColor(), QColor(240, 240, 240)) << col;
    }
    g.Col = 4;
    EXPECT_EQ(g.TypeHAlign(), ss::HAlignCenter);
    EXPECT_EQ(g.GetText(15, 1), "진행");
    EXPECT_EQ(g.GetText(15, 5), "완료");
    fpSpread& sum = *s->SSNav.SS_SUM;
    // The totals come from the data rows alone: 150 + 0 + 10, 6 + 0 + 1 and 60 + 0 + 12. Adding
    // the subtotal rows as well would double them.
    EXPECT_EQ(QStringList({num(sum.GetText(6, 1)), num(sum.GetText(12, 1)), num(sum.GetText(13, 1))}).join('|'), "160.00|7.00|72.00");
    EXPECT_TRUE(tip(*s).startsWith("기준일자 : 2031/03/01\r\n조회일시 : 2031/03/14 10:20:30\r\n레코드수 : 5 건 (라인수 : 8 라인)"))
        << tip(*s).toStdString();
    // The elapsed time differs from run to run, so just its shape is checked; the digit after the
    // point is optional because a whole second is written like "2.".
    EXPECT_TRUE(QRegularExpression("\r\n소요시간 : [0-9,]+\\.[0-9]?초$").match(tip(*s)).hasMatch()) << tip(*s).toStdString();
}

TEST_F(YarnProgressScreen, ThreeBlocksCountTheirRequirementOnceAndTwoRunsMakeFiveLines)
{
    KNTQ0214* s = query("L2");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(grid(*s), QStringList({"|10.00|1.00|5.00", "|10.00|1.00|6.00", "|10.00|2.00|15.00", "원 사 계|10.00|4.00|26.00"}));
    EXPECT_EQ(num(s->SSNav.SS_SUM->GetText(6, 1)), "10.00");
    s->TXTLOT_NO->setText("L3");
    // The grid still holds the rows of L2, so the screen asks before it queries again and this yes
    // must be queued beforehand.
    answerBox(dialogs, 3);
    s->Data_Query();
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 5);
    EXPECT_TRUE(tip(*s).contains("레코드수 : 3 건 (라인수 : 5 라인)")) << tip(*s).toStdString();
}

TEST_F(YarnProgressScreen, ChecksAndQuestionsBeforeTheQuery)
{
    KNTQ0214* s = openScreen();
    ASSERT_NE(s, nullptr);
    // an empty lot: the box, nothing queried
    s->Data_Query();
    EXPECT_EQ(boxesTitled("LOT NO 누락"), 1);
    EXPECT_EQ(dialogs.shown().back().text, "LOT NO 를 입력 하세요.");
    EXPECT_EQ(s->mode, "추가");
    // the first day empty or not a day: the date box, before the lot is looked at
    for (const char* day : {"", "2031/02/30"}) {
        // The lot is still empty in this loop, so the unchanged count of lot boxes proves that the
        // date is checked first and that a failed date check ends the query.
        s->DATNOWDate->setText(day);
        std::vector<BoxSeen> seen;
        answerBox(dialogs, 1, &seen);
        s->Data_Query();
        ASSERT_EQ(seen.size(), 1u) << day;
        EXPECT_EQ(seen[0].title, "조회일자 확인");
        EXPECT_EQ(boxesTitled("LOT NO 누락"), 1);
    }
    // a period before the receipts: the no-rows box
    s->DATNOWDate->setText("2031/03/01");
    s->DATNOWDate2->setText("2031/03/02");
    s->TXTLOT_NO->setText("L1");
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    s->Data_Query();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(s->mode, "추가");
    // A query without rows leaves one line in the grid, unlike a statement that fails, which
    // leaves none.
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(tip(*s), "없음");
    // after a query with rows the question; No keeps the grid
    s->DATNOWDate2->setText("2031/03/31");
    // No answer is queued: the empty result put the mode back to "추가", so the screen does not ask
    // about rows already shown.
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    seen.clear();
    answerBox(dialogs, 4, &seen);
    s->TXTLOT_NO->setText("L2");
    s->Data_Query();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회 확인");
    EXPECT_TRUE(seen[0].lines.join("|").startsWith("조회된 데이타가 있습니다.|다시 조회를 하시겠습니까?")) << seen[0].lines.join("|").toStdString();
    // Eight lines are those of L1. L2, already typed into the lot box, would have given four.
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 8);
}

using YarnProgressFailing = queriestest::ErrorBoxExpected<YarnProgressScreen>;

TEST_F(YarnProgressFailing, AStatementThatCannotRunShowsTheDatabasesText)
{
    KNTQ0214* s = openScreen();
    ASSERT_NE(s, nullptr);
    // Dropped after the screen has opened, so that the query is what fails. The lot and the
    // default dates pass the screen's own checks, and the statement reaches the database.
    ASSERT_TRUE(exec("DROP TABLE MK_BLOCK"));
    s->TXTLOT_NO->setText("L1");
    s->Data_Query();
    queriestest::expectStatementFailed(dialogs, *s, "MK_BLOCK");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 0);
}

TEST_F(YarnProgressScreen, DefaultsAndToolbarAfterOpening)
{
    KNTQ0214* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATNOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->DATNOWDate2->Text(), "2031/03/14");
    for (cText* b : {s->txtCust_NAME, s->TxtCust_CODE, s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE, s->txtYARN_RATIO,
                     s->txtYARN_RATIO1, s->TXTBUY_NAME, s->TXTBUY_CODE, s->txtDIV_NAME, s->txtDIV_CODE, s->TXTCOLOR, s->TXTLOT_NO})
        EXPECT_TRUE(b->Text().isEmpty()) << b->objectName().toStdString();
    // The name and code lists run in parallel: the same index gives a grade's name in one and its
    // code in the other.
    EXPECT_EQ(s->CBOYNAME->count(), 5);
    EXPECT_EQ(s->CBOYNAME->List(3), "멜란지");
    EXPECT_EQ(s->CBOYCODE->List(3), "3");
    for (ComboBox* c : {s->CBOYNAME, s->CBOYCODE, s->CBOTHICK, s->CBOTHICK1}) EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(tip(*s), "없음");
    EXPECT_EQ(controls::twipsHeight(s->xPanel1), 1590);
    EXPECT_EQ(controls::twipsHeight(s->fmeTOP_BACK), 1215);
    EXPECT_EQ(s->fnPanelStep(), 129);
}

TEST_F(YarnProgressScreen, ThicknessListRebuiltAtEachFocus)
{
    KNTQ0214* s = openScreen();
    ASSERT_NE(s, nullptr);
    // without a group: the box, the lists as they were, the focus back to the group
    s->CBOTHICK_GotFocus();
    EXPECT_EQ(boxesTitled("사종누락"), 1);
    EXPECT_EQ(dialogs.shown().back().text, "사종을 선택하여주십시오.");
    EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, 0);
    EXPECT_EQ(s->CBOTHICK->count(), 0);
    // Group MEL has thickness 30 in grade 1 and 40 in grade 3. The 40 is stored with a trailing
    // blank and must be listed without it. "멜란지" is grade 3, which leaves 40 alone, and "SP" has
    // no yarn in the group.
    const struct {
        const char* grade;
        QStringList items;
    } cases[] = {{"", {"30", "40"}}, {"멜란지", {"40"}}, {"SP", {}}};
    // The name alone is enough for the thickness list, whereas the mix ratio below also wants the
    // code box filled.
    s->txtYARN_GROUP_NAME->setText("MEL");
    for (const auto& c : cases) {
        s->CBOYNAME->setListIndex(s->CBOYNAME->findText(c.grade));
        s->CBOTHICK_GotFocus();
        QStringList items;
        for (int i = 0; i < s->CBOTHICK->count(); ++i) items << s->CBOTHICK->List(i);
        EXPECT_EQ(items, c.items) << c.grade;
        EXPECT_EQ(s->CBOTHICK1->count(), c.items.size());
        EXPECT_EQ(s->CBOTHICK->ListIndex(), -1);
        // a choice is dropped at the next focus
        if (!items.isEmpty()) s->CBOTHICK->setListIndex(0);
    }
    EXPECT_EQ(boxesTitled("사종누락"), 1);
}

TEST_F(YarnProgressScreen, MixRatioNeedsAConfirmedGroup)
{
    KNTQ0214* s = openScreen();
    ASSERT_NE(s, nullptr);
    // any key without a confirmed group: the box, both ratio boxes emptied
    for (int key : {int('A'), vbKeyDown, vbKeyF9, vbKeyReturn}) {
        // For the down key the group's name is typed but its code box is empty, so the group still
        // counts as not confirmed.
        s->txtYARN_GROUP_NAME->setText(key == vbKeyDown ? "MEL" : "");
        s->txtYARN_RATIO->setText("CT");
        s->txtYARN_RATIO1->setText("CT100");
        int k = key;
        s->txtYARN_RATIO->KeyDown(k, 0);
        EXPECT_EQ(dialogs.shown().back().title, "사종 누락") << key;
        EXPECT_EQ(dialogs.shown().back().text, "사종을 선택하여주십시오.     ");
        EXPECT_TRUE(s->txtYARN_RATIO->Text().isEmpty());
        EXPECT_TRUE(s->txtYARN_RATIO1->Text().isEmpty());
    }
    const int boxes = boxesTitled("사종 누락");
    s->txtYARN_RATIO->FindRequest();
    EXPECT_EQ(boxesTitled("사종 누락"), boxes + 1);
    // leaving without a confirmed group does nothing
    s->txtYARN_RATIO->setText("CT");
    s->txtYARN_RATIO1->setText("OLD");
    s->txtYARN_RATIO->LostFocus();
    EXPECT_EQ(boxesTitled("사종 누락"), boxes + 1);
    EXPECT_EQ(s->txtYARN_RATIO1->Text(), "OLD");

    // a confirmed group: the exact ratio opens no finder; a part opens the group's ratios
    s->txtYARN_GROUP_NAME->setText("MEL");
    // Filling the code box along with the name is what makes the group confirmed.
    s->txtYARN_GROUP_CODE->setText("MEL");
    s->txtYARN_RATIO->setText("CT50/PE50");
    enter(s->txtYARN_RATIO);
    EXPECT_EQ(s->txtYARN_RATIO1->Text(), "CT50/PE50");
    // An answer without a value closes the finder with nothing chosen, which empties the typed
    // text. "CT6" fits just "CT60/PE40", hence one row.
    dialogs.answerFinder(std::nullopt, "혼합율 찾기");
    s->txtYARN_RATIO->setText("CT6");
    enter(s->txtYARN_RATIO);
    ASSERT_EQ(dialogs.shown().back().title, "혼합율 찾기");
    EXPECT_EQ(dialogs.shown().back().rows.size(), 1);
    EXPECT_TRUE(s->txtYARN_RATIO->Text().isEmpty());
    dialogs.answerFinder(0, "혼합율 찾기");
    s->txtYARN_RATIO->setText("CT");
    s->txtYARN_RATIO->LostFocus();
    // "CT" begins both ratios of MEL. "CT100" begins with it too but belongs to group CTN and must
    // not be listed.
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2);
    EXPECT_FALSE(s->txtYARN_RATIO1->Text().isEmpty());
    EXPECT_EQ(s->txtYARN_RATIO->Text(), s->txtYARN_RATIO1->Text());
    // the grade narrows the ratios too: none of grade 2 in MEL
    s->CBOYNAME->setListIndex(2);
    // Grade 2 exists only in CTN, so even the complete ratio that was accepted above now finds
    // nothing and opens an empty finder.
    dialogs.answerFinder(std::nullopt, "혼합율 찾기");
    s->txtYARN_RATIO->setText("CT50/PE50");
    enter(s->txtYARN_RATIO);
    EXPECT_EQ(dialogs.shown().back().rows.size(), 0);
}

TEST_F(YarnProgressScreen, ColourAndLotAsTypedAndTheSumGridFollowsAColumnBorder)
{
    KNTQ0214* s = query("L1");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 8);
    answerBox(dialogs, 3);
    s->TXTCOLOR->setText("O'NAVY");
    s->Data_Query();
    // The colour belongs to yarn 10002, so ST-B is what remains of the lot. The quote in it must
    // reach the database as part of the value and not end a string in the statement.
    EXPECT_EQ(grid(*s), QStringList({"|0.00|0.00|0.00", "원 사 계|0.00|0.00|0.00"}));
    fpSpread& g = *s->SSNav.SS;
    g.setColWidth(4, 30);
    // Raises the event that dragging a border would raise; the screen copies the width to the sum
    // grid in answer to it. The sum grid is then compared with the main grid rather than with 30,
    // since equal widths are what keep the columns aligned.
    g.ColWidthChange(4, 4);
    EXPECT_DOUBLE_EQ(s->SSNav.SS_SUM->ColWidth(4), g.ColWidth(4));
}

} // namespace kntq0214_test
