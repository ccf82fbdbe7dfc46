// The main-work fabric sample-use screen (KNTQ02251) on the March slips: its lists and grid, the
// customer lines and the sum grid, the information text, the checks, the reset and the folding
// condition panel with its third row outside the centring frame.
#include <QToolButton>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/tooltip.h"
#include "queries/samples/KNTQ02251.h"
#include "queries/samples/fabric_sample_use_fixture.h"
#include "queries/yarn/nav_screen_checks.h"

namespace kntq02251_test {

// Fixture for the screen tests: adds fabric groups and teams to the slips of the base fixture,
// opens the screen and turns its grid, tooltip and lists into plain strings that a test can
// compare in one expectation.
class FabricUseScreen : public queriestest::FabricSampleUse {
protected:
    void SetUp() override
    {
        FabricSampleUse::SetUp();
        // The rows are picked to tell right lists from wrong ones. T1 is padded and sorts after
        // T2, so a list in code order or without trimming differs. Team 2021 goes in before 2020
        // to show the sorting, 2030 lies outside the "202" prefix and 2029 has level 2, so neither
        // of those two may appear.
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T1', ' 환편 ', 2), ('T2', '경편', 1)",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업2팀', '3'), ('2020', '영업1팀', '3'), "
            "('2030', '생산팀', '3'), ('2029', '관리', '2')",
        }));
    }
    KNTQ02251* openScreen() { return open<KNTQ02251>("KNTQ02251"); }
    // Opens a screen of its own on each call, so a test calls it once and keeps the pointer,
    // checking it for null before use.
    KNTQ02251* query(const char* from, const char* to) { return queriestest::fnQueryPeriod(openScreen(), dialogs, from, to); }
    // "customer|style|day|rolls|kg" per grid row
    static QStringList grid(KNTQ02251& s)
    {
        fpSpread& g = *s.SSNav.SS;
        QStringList out;
        // Grid rows count from 1; row 0 holds the captions. Only rolls and weight are trimmed, so
        // stray blanks in the customer, style or day would fail a comparison. A customer total
        // leaves style and day empty, as in "거래처계|||6|60.50".
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << QStringList{g.GetText(2, r), g.GetText(3, r), g.GetText(4, r), g.GetText(11, r).trimmed(), g.GetText(12, r).trimmed()}.join('|');
        return out;
    }
    static QString tip(KNTQ02251& s) { return s.SSNav.Tips[0]->TipText(); }
    static QStringList items(ComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->List(i);
        return out;
    }
};

// A freshly opened screen, before any query: default conditions, filled lists, grid layout,
// enabled buttons and the add mode.
TEST_F(FabricUseScreen, DefaultsListsAndGrid)
{
    KNTQ02251* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->NOWDate1->Text(), "2031/03/14");
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
    // the sales teams of level 3 under "202" by name; the groups by their order, trimmed; every room
    EXPECT_EQ(items(s->cboTEAM_NAME), QStringList({"", "영업1팀", "영업2팀"}));
    EXPECT_EQ(items(s->cboTEAM_CODE), QStringList({"", "2020", "2021"}));
    EXPECT_EQ(items(s->CBOTG_NAME), QStringList({"", "경편", "환편"}));
    EXPECT_EQ(items(s->cboIPT_NAME), QStringList({"", "ROOM A"}));
    // Nothing is selected at the start, which differs from index 0, the empty entry each list
    // begins with.
    for (ComboBox* c : {s->cboTEAM_NAME, s->cboTEAM_CODE, s->CBOTG_NAME, s->CBOTG_CODE, s->cboIPT_NAME, s->cboIPT_CODE})
        EXPECT_EQ(c->ListIndex(), -1);
    // Name and code lists run in parallel, so choosing a name must move the code box to the same
    // index: 2 gives "영업2팀" and "2021".
    s->cboTEAM_NAME->setListIndex(2);
    EXPECT_EQ(s->cboTEAM_CODE->Text(), "2021");
    s->cboIPT_NAME->setListIndex(1);
    EXPECT_EQ(s->cboIPT_CODE->Text(), "01");
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(g.MaxCols(), 12);
    EXPECT_EQ(g.MaxRows(), 1);
    for (int col = 1; col <= 12; ++col) {
        // ColHidden answers for the current column, so Col has to be set first.
        g.Col = col;
        EXPECT_EQ(g.ColHidden(), col == 1 || col == 10) << col;
    }
    EXPECT_EQ(QStringList({g.GetText(2, 0), g.GetText(9, 0), g.GetText(12, 0)}).join('|'), "거래처|샘플접수번호|중량");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(tip(*s), "없음");
    EXPECT_EQ(s->mode, "추가");
}

TEST_F(FabricUseScreen, CustomerLinesTotalsAndInformation)
{
    KNTQ02251* s = query("2031/03/01", "2031/03/04");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->mode, "조회");
    EXPECT_EQ(grid(*s), QStringList({"XX|SX-1|2031/03/01|2|20.50", "XX|SX-1|2031/03/02|1|10.00", "XX|SX-2|2031/03/01|3|30.00",
                                     "거래처계|||6|60.50", "YY|SA-1|2031/03/01|1|5.25", "YY|SC-1|2031/03/02|2|8.00",
                                     "거래처계|||3|13.25"}));
    fpSpread& g = *s->SSNav.SS;
    // Row 4 is the total line of XX; its first, a middle and its last column stand for the whole
    // coloured line.
    g.Row = 4;
    for (int col : {2, 7, 12}) {
        g.Col = col;
        EXPECT_EQ(g.BackColor(), QColor(210, 210, 210)) << col;
        EXPECT_EQ(g.ForeColor(), QColor(0, 0, 250)) << col;
    }
    fpSpread& sum = *s->SSNav.SS_SUM;
    // The sum grid adds up the slips without the total lines: 6 + 3 rolls and 60.50 + 13.25 kg.
    EXPECT_EQ(QStringList({sum.GetText(11, 1).trimmed(), sum.GetText(12, 1).trimmed()}).join('|'), "9|73.75");
    // Records count the slips and lines count the grid rows, so 5 slips and 2 totals make 7. Only
    // the beginning of the text is compared.
    EXPECT_TRUE(tip(*s).startsWith("기준일자 : 2031/03/01\r\n조회일시 : 2031/03/14 10:20:30\r\n레코드수 : 5 건 (라인수 : 7 라인)\r\n"))
        << tip(*s).toStdString();
    // the two customers of one short name and order point: a line each
    answerBox(dialogs, 3); // again: yes
    answerBox(dialogs, 3); // every condition left open: yes
    s->NOWDate1->setText("2031/03/31");
    s->Data_Query();
    // Skipping six rows starts at the first YY total. SB-1 then gets a total of its own although
    // its customer also shows as YY, so the shown name alone does not decide the grouping.
    EXPECT_EQ(grid(*s).mid(6), QStringList({"거래처계|||3|13.25", "YY|SB-1|2031/03/05|1|7.00", "거래처계|||1|7.00"}));
}

TEST_F(FabricUseScreen, TheStyleBoxUnderItsCustomer)
{
    KNTQ02251* s = openScreen();
    ASSERT_NE(s, nullptr);
    // The dialog log grows through the whole test; taking its size beforehand and reading from
    // there isolates what one step showed.
    const auto shownFrom = [&](int from) {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = from; i < shown.size(); ++i)
            out << (shown[i].kind == platform::DialogKind::Finder ? QStringLiteral("finder ") + shown[i].title : QStringLiteral("box ") + shown[i].text);
        return out;
    };
    // KeyDown takes the key code by reference. A handler that swallows the key sets it to 0, so
    // the returned value tells whether the key still types.
    const auto press = [&](int code) {
        int k = code;
        s->TXTSTYLE_NO->KeyDown(k, 0);
        return k;
    };
    // no customer: the first key typed is refused with the customer-first box, the style emptied
    int from = int(dialogs.shown().size());
    s->TXTSTYLE_NO->setText("S");
    EXPECT_EQ(press('X'), 0);
    EXPECT_EQ(shownFrom(from), QStringList{"box STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    // under a customer: a key types, and both finders are the style number's
    s->txtCust_NAME->setText("XX");
    s->TxtCust_CODE->setText("0011");
    s->TXTSTYLE_NO->setText("SX");
    from = int(dialogs.shown().size());
    EXPECT_EQ(press('Q'), int('Q'));
    // An empty answer closes the finder without a choice.
    dialogs.answerFinder(std::nullopt);
    press(vbKeyF9);
    s->TXTSTYLE_NO->setText("ZQX");
    s->TXTSTYLE_NO->setModified(true);
    dialogs.answerFinder(std::nullopt);
    press(vbKeyReturn);
    // The log is read from before the Q key, so two entries also prove that Q opened nothing: one
    // finder comes from F9 and one from Enter on an unknown style.
    EXPECT_EQ(shownFrom(from), QStringList({"finder STYLE NO 찾기", "finder STYLE NO 찾기"}));
}

// Typing and the find button are both refused while the parent is empty. For the sub-structure the
// message asks for the structure even though the fabric group is missing too, so only the direct
// parent is named.
TEST_F(FabricUseScreen, TheStructuresAfterTheirParents)
{
    KNTQ02251* s = openScreen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->CBOTG_CODE->Text().trimmed(), "");
    const auto texts = [&](int from) {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = from; i < shown.size(); ++i) out << shown[i].text;
        return out;
    };
    const struct {
        const char* what;
        cText* box;
        bool button; // the find button, else a key typed
        const char* message;
    } cases[] = {
        {"a key in the structure without a fabric group", s->TXTTF_NAME, false, "원단분류를 먼저 선택 하십시오."},
        {"the structure's find button without a fabric group", s->TXTTF_NAME, true, "원단분류를 먼저 선택 하십시오."},
        {"a key in the sub-structure without a structure", s->TXTTFS_NAME, false, "조직분류를 먼저 선택 하십시오."},
        {"the sub-structure's find button without a structure", s->TXTTFS_NAME, true, "조직분류를 먼저 선택 하십시오."},
    };
    for (const auto& c : cases) {
        const int from = int(dialogs.shown().size());
        c.box->setText("J");
        if (c.button) c.box->FindRequest();
        else {
            int k = 'J';
            c.box->KeyDown(k, 0);
            EXPECT_EQ(k, 0) << c.what;
        }
        // Comparing the whole list also fails on a second box.
        EXPECT_EQ(texts(from), QStringList{c.message}) << c.what;
        EXPECT_EQ(c.box->Text(), "J") << c.what << ": the child keeps what it holds";
    }
}

TEST_F(FabricUseScreen, ChecksAndTheReset)
{
    KNTQ02251* s = openScreen();
    ASSERT_NE(s, nullptr);
    // One period lacks its start, the other has an end written with dashes instead of slashes; the
    // grid must keep its single empty row after both.
    for (const auto& [from, to] : {std::pair{"", "2031/03/31"}, {"2031/03/01", "2031-03-31"}}) {
        queriestest::expectPeriodRefused(dialogs, *s, from, to);
        EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    }
    // a needle count is a condition: no question
    s->NOWDate->setText("2031/03/01");
    s->NOWDate1->setText("2031/03/31");
    s->txtCHIM_CNT->setText("12");
    s->Data_Query();
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(grid(*s).size(), 5); // slips 1 and 2, their line; slip 4, its line
    // nothing found: one empty row and the no-data box
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 3, &seen); // the re-query question
    answerBox(dialogs, 1, &seen);
    s->txtCHIM_CNT->setText("99");
    s->Data_Query();
    // Fatal on purpose, since the next line indexes the second box; the first is the re-query
    // question.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(tip(*s), "없음");
    // the reset after a query asks; Yes restores the defaults
    s->txtCHIM_CNT->setText("12");
    s->Data_Query();
    // Queued only after the query has run, so that the answer goes to the question of the reset.
    answerBox(dialogs, 3);
    s->Data_Insert();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(12, 1), "");
}

TEST_F(FabricUseScreen, TheThirdRowStaysLeftAndFoldsWithThePanel)
{
    KNTQ02251* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(controls::twipsHeight(s->xPanel1), 1545);
    // These four boxes are children of the panel itself, lie below the frame and, with 300 twips
    // allowed for their height, must end within the panel's 1545.
    for (QWidget* w : std::initializer_list<QWidget*>{s->TXTTF_NAME, s->TXTTFS_NAME, s->TXTYARN_GUBUN, s->cboIPT_NAME}) {
        EXPECT_EQ(w->parentWidget(), s->xPanel1) << w->objectName().toStdString();
        EXPECT_GE(controls::twipsTop(w), controls::twipsTop(s->fmeTOP_BACK) + controls::twipsHeight(s->fmeTOP_BACK));
        EXPECT_LE(controls::twipsTop(w) + 300, 1545);
    }
    EXPECT_EQ(s->txtCust_NAME->parentWidget(), s->fmeTOP_BACK);
    const int roomLeft = controls::twipsLeft(s->cboIPT_NAME);
    const int frameLeft = controls::twipsLeft(s->fmeTOP_BACK);
    s->optTOP_UpDown1[0]->click(); // centred: the frame moves, the third row stays
    EXPECT_NE(controls::twipsLeft(s->fmeTOP_BACK), frameLeft);
    EXPECT_EQ(controls::twipsLeft(s->cboIPT_NAME), roomLeft);
    s->optTOP_UpDown1[1]->click();
    s->optTOP_UpDown[1]->click(); // folded: the third row goes with the panel
    // isVisibleTo asks whether the box would show if the screen did, so the check does not depend
    // on the window being on display.
    EXPECT_FALSE(s->TXTTF_NAME->isVisibleTo(s));
    s->optTOP_UpDown[0]->click();
    EXPECT_TRUE(s->TXTTF_NAME->isVisibleTo(s));
    EXPECT_EQ(controls::twipsHeight(s->xPanel1), 1545);
}

using FabricUseFailing = queriestest::ErrorBoxExpected<FabricUseScreen>;

// Dropping a table the query reads makes the statement fail; the screen must still open, and the
// expected error concerns the dropped table's name.
TEST_F(FabricUseFailing, AStatementThatCannotRunShowsTheDatabasesText)
{
    ASSERT_TRUE(exec("DROP TABLE MK_FAB_CONV"));
    KNTQ02251* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    queriestest::expectStatementFailed(dialogs, *s, "MK_FAB_CONV");
}

} // namespace kntq02251_test
