// The worksheet query: which combinations each condition of KNTQ0110 selects, the 29 fields by
// position with the totals row, the header sort that keeps the totals last, and the double-click
// that opens the worksheet or refuses to print a row without a customer.
#include "app/printing/report_call.h"
#include "orders/orders_fixture.h"

#include <QLayout>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/KNTQ0111.h"
#include "orders/worksheets/knti0200_pages.h"
#include "report/formula.h"
#include "report/report.h"
#include "report/report_fixture.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace {

class WorksheetQueryTest : public orderstest::OrdersTest {
public:
    void SetUp() override
    {
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'가나상사', 'Y', 'Y'), "
            "('0102', N'다라물산', 'Y', 'Y')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', N'김영업', '2021')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX00', N'싱글', 1), ('HTX02', N'리브', 2)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX00', '01', N'평직'), ('HTX02', '01', N'1x1 리브')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('HTX00', '01', '001', N'슬럽')",
            // Three styles: two of 가나상사 (March and April), one of 다라물산 (April).
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, TEAM_CODE, EMP_CODE, CUST_EMP, BUY_CODE, DIV_CODE, IS_OVER, "
            "INS_DATE) VALUES ('0101', '2031030001', 'TS31-1', '201', 'E1', N'김과장', 'B1', 'D1', 'N', '2031-03-02 09:00:00'), "
            "('0101', '2031040001', 'PL31-2', '202', 'E2', N'이대리', 'B2', 'D2', 'N', '2031-04-01 09:00:00'), "
            "('0102', '2031040002', 'TS31-3', '201', 'E1', N'이대리', 'B1', 'D1', 'N', '2031-04-30 23:59:00')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, "
            "CHIM_CNT, WIDTH, WIDTH_ETC, M2_WEIGHT) VALUES "
            "('2031030001', '0101', 1, N'몸판', 'HTX00', '01', '001', 'CM 30/1', 2640, 64, 66, 180), "
            "('2031030001', '0101', 2, N'시보리', 'HTX02', '01', '000', 'CM 30/1 SP', 1800, 36, NULL, 260), "
            "('2031040001', '0101', 1, N'몸판', 'HTX00', '01', '000', 'TC 20/1', 2280, 70, 72, 240), "
            "('2031040002', '0102', 1, N'몸판', 'HTX00', '01', '000', 'CM 40/1', 2640, 62, 64, 170)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_STD, LL_F, LL_B, LL_T, LL_SP) "
            "VALUES ('2031030001', '0101', 1, 1, 'BLACK', '100W', 2.8, 2.9, 3.0, 3.1), "
            "('2031030001', '0101', 1, 2, 'NAVY', NULL, NULL, NULL, NULL, NULL), "
            "('2031030001', '0101', 2, 1, 'BLACK', NULL, NULL, NULL, NULL, NULL), "
            "('2031040001', '0101', 1, 1, 'WHITE', NULL, NULL, NULL, NULL, NULL), "
            "('2031040002', '0102', 1, 1, 'RED', NULL, NULL, NULL, NULL, NULL)",
            // Two rounds of the first worksheet: BLACK 100 + 50 kg in round 1, 30 kg in round 2.
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('2031030001', '0101', 1, 1), "
            "('2031030001', '0101', 1, 2)",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
            "('2031030001', '0101', 1, 1, 1, '0001', 100), ('2031030001', '0101', 1, 1, 1, '0102', 50), "
            "('2031030001', '0101', 1, 1, 2, '0001', 30), ('2031030001', '0101', 1, 2, 1, '0001', 20)",
        };
        for (const char* sql : statements) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // The PO number, worksheet and combination of each row the procedure gives for the values.
    QStringList rows(QStringList values)
    {
        while (values.size() < 14) values << QString();
        QStringList quoted;
        for (const QString& v : values) quoted << "'" + QString(v).replace("'", "''") + "'";
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("EXEC KNTQ0110 " + quoted.join(", "))) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(8) + "/" + s.GData(15) + "/" + s.GData(17);
        return out;
    }

    // The codes the last finder listed, sorted.
    QStringList listed()
    {
        QStringList codes;
        if (!dialogs.shown().isEmpty())
            for (const QStringList& r : dialogs.shown().last().rows) codes << r.value(0).trimmed();
        codes.sort();
        return codes;
    }

    KNTQ0111* open()
    {
        shell().grant("KNTQ0111", "1111");
        shell().grant("KNTI0200", "1111");
        auto* s = static_cast<KNTQ0111*>(fnScreenLoad("KNTQ0111"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
};

const QString kAll = "2031030001/1/1,2031030001/1/2,2031030001/2/1,2031040001/1/1,2031040002/1/1";

TEST_F(WorksheetQueryTest, EachConditionSelectsItsCombinations)
{
    const struct {
        int position;
        QString value;
        QString expected;
    } cases[] = {
        {0, "", kAll},
        {1, "2031/04/01", "2031040001/1/1,2031040002/1/1"},          // registered from
        {2, "2031/03/31", "2031030001/1/1,2031030001/1/2,2031030001/2/1"}, // registered to
        {2, "2031/04/30", kAll},                                      // the last day is included
        {3, "202", "2031040001/1/1"},                                 // sales team
        {4, "E1", "2031030001/1/1,2031030001/1/2,2031030001/2/1,2031040002/1/1"},
        {5, "0102", "2031040002/1/1"},                                // customer
        {6, "TS", "2031030001/1/1,2031030001/1/2,2031030001/2/1,2031040002/1/1"}, // style prefix
        {6, "S31", ""},                                               // not a prefix
        {6, "%", ""},                                                 // taken literally
        {7, "B2", "2031040001/1/1"},                                  // buyer
        {8, "D2", "2031040001/1/1"},                                  // buyer team
        {9, "이대리", "2031040001/1/1,2031040002/1/1"},               // customer's contact
        {10, "HTX02", "2031030001/2/1"},                              // fabric group
        {11, "01", kAll},                                             // middle class
        {12, "001", "2031030001/1/1,2031030001/1/2"},                 // small class
        {13, "SP", "2031030001/2/1"},                                 // yarn kind
        {13, "슬럽", "2031030001/1/1,2031030001/1/2"},               // the structure's name
        {14, "AV", "2031030001/1/2"},                                 // combination contains
        {14, "'", ""},                                                // a quote is only a character
    };
    for (const auto& c : cases) {
        QStringList values(14);
        if (c.position > 0) values[c.position - 1] = c.value;
        QStringList got = rows(values);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got.join(","), c.expected) << c.position << " " << c.value.toStdString();
    }
}

TEST_F(WorksheetQueryTest, GridTakesTheFieldsByPositionAndAddsTotals)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FromDate->Text(), "2031/03/14");
    s->FromDate->setText("");
    s->ToDate->setText("");
    s->TxtCust_CODE->setText("0101");
    s->TxtCombo->setText("BLACK");
    EXPECT_EQ(s->fnConditions(), (QStringList{"", "", "", "", "0101", "", "", "", "", "", "", "", "", "BLACK"}));
    s->Data_Query();
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0111", s->fnReportRequest(1)).toStdString(), "") << "the row's worksheet report";
    fpSpread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 3); // BLACK of each worksheet, then the totals
    const QStringList first{"0101", "가나상사", "E1", "김영업", "김과장", "B1", "D1", "NIKE", "2031030001", "TS31-1",
                            "", "몸판", "HTX00", "싱글", "CM 30/1", "1", "평직 슬럽", "1", "BLACK", "30.00",
                            "180.00", "2,640", "64 / 66", "180", "100W", "2.8", "2.9", "3.0", "3.1"};
    for (int col = 1; col <= 29; ++col) EXPECT_EQ(g.GetText(col, 1), first[col - 1]) << col;
    EXPECT_EQ(g.GetText(23, 2), "36"); // one width alone
    EXPECT_EQ(g.GetText(20, 2), "0.00");
    EXPECT_EQ(g.GetText(2, 3), "합계");
    EXPECT_EQ(g.GetText(20, 3), "30.00");
    EXPECT_EQ(g.GetText(21, 3), "180.00");

    // Nothing found: one empty row, then the totals at 0.
    s->TxtCombo->setText("PURPLE");
    s->Data_Query();
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(10, 1), "");
    EXPECT_EQ(g.GetText(2, 2), "합계");
    EXPECT_EQ(g.GetText(20, 2), "0.00");
}

// A text stored on two lines shows whole: its row grows past the rows of one-line texts; the
// totals row keeps the grid's height.
TEST_F(WorksheetQueryTest, ARowGrowsToShowATextOfSeveralLines)
{
    ASSERT_TRUE(exec(QString::fromUtf8(
        "UPDATE MK_WORKSHEET SET WS_NAME = N'몸판\n앞뒤판' WHERE PO_NO = '2031030001' AND WS_SERL = 1")));
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    s->FromDate->setText("");
    s->ToDate->setText("");
    s->TxtCombo->setText("BLACK");
    s->Data_Query();
    fpSpread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 3); // BLACK of each worksheet, then the totals
    ASSERT_EQ(g.GetText(12, 2), QString::fromUtf8("시보리"));
    EXPECT_GE(g.RowHeight(1), g.MaxTextRowHeight(1));
    EXPECT_GT(g.RowHeight(1), g.RowHeight(2)) << "two lines against one";
    EXPECT_DOUBLE_EQ(g.RowHeight(3), g.RowHeight(-1)) << "the totals row keeps the grid's height";
}

// Each listed row is as high as its tallest text needs, so no text is cut at the row's foot; a row
// is never lower than the grid's standard height.
TEST_F(WorksheetQueryTest, RowsAreAsHighAsTheirText)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    s->FromDate->setText("");
    s->ToDate->setText("");
    const double standard = s->SS->RowHeight(1);
    s->Data_Query();
    fpSpread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 6);
    for (int r = 1; r < g.MaxRows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_GE(g.RowHeight(r), g.MaxTextRowHeight(r));
        EXPECT_GE(g.RowHeight(r), standard);
    }
}

// The columns the list was designed without a width of their own keep the grid's default width,
// in proportion to the style column's 12.83 however the grid spreads them over its width.
TEST_F(WorksheetQueryTest, ColumnsWithoutAWidthOfTheirOwnKeepTheGridsDefault)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SS;
    const double style = g.ColWidth(10);
    ASSERT_GT(style, 0);
    const struct {
        int col;
        double width;
    } cases[] = {{2, 8}, {4, 8}, {19, 8}, {24, 8}, {5, 7.75}, {20, 8.75}};
    for (const auto& c : cases) EXPECT_NEAR(g.ColWidth(c.col) / style, c.width / 12.83, 0.01) << c.col;
}

// The grid stands 21 px (315 twips) narrower and 24 px (360 twips) lower than its panel, as on
// the old form, at every size of the window.
TEST_F(WorksheetQueryTest, TheGridKeepsTheFormsOffsetsInItsPanel)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    auto* list = s->findChild<QWidget*>("xPanel2");
    ASSERT_TRUE(list && list->layout());
    const QMargins m = list->layout()->contentsMargins();
    EXPECT_EQ(m.left() + m.right(), 21);
    EXPECT_EQ(m.top() + m.bottom(), 24);
}

TEST_F(WorksheetQueryTest, AClickOnTheCornerTurnsTheSortOrderToo)
{
    const struct {
        int cornerClicks; // on the corner over the row numbers, before the click on the style's head
        const char* first;
    } cases[] = {{0, "TS31-3"}, {1, "PL31-2"}, {2, "TS31-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cornerClicks);
        KNTQ0111* s = open();
        ASSERT_NE(s, nullptr);
        s->FromDate->setText("");
        s->ToDate->setText("");
        s->Data_Query();
        fpSpread& g = *s->SS;
        ASSERT_EQ(g.MaxRows(), 6);
        for (int i = 0; i < c.cornerClicks; ++i) s->SS_Click(0, 0);
        s->SS_Click(10, 0);
        EXPECT_EQ(g.GetText(10, 1), c.first);
        EXPECT_EQ(g.GetText(2, 6), "합계");
        s->Data_Exit();
    }
}

TEST_F(WorksheetQueryTest, HeaderSortKeepsTheTotalsLastAndDoubleClickActsOnTheRowClicked)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    s->FromDate->setText("");
    s->ToDate->setText("");
    s->Data_Query();
    fpSpread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 6);
    s->SS_Click(10, 0); // first click: descending by style
    EXPECT_EQ(g.GetText(10, 1), "TS31-3");
    EXPECT_EQ(g.GetText(2, 6), "합계");
    s->SS_Click(10, 0); // then ascending
    EXPECT_EQ(g.GetText(10, 1), "PL31-2");
    EXPECT_EQ(g.GetText(2, 6), "합계");

    // The totals row is never opened nor printed.
    s->SS_DblClick(12, 6);
    s->SS_DblClick(2, 0);
    EXPECT_TRUE(boxes().isEmpty());

    // A row whose customer cell is empty is refused before anything is fetched.
    g.SetText(1, 1, "");
    s->SS_DblClick(12, 1);
    EXPECT_EQ(boxes(), (QStringList{"거래처 누락|거래처를 선택하여주십시오."}));

    // Columns 1 to 10 open the worksheet of the row clicked in the worksheet screen.
    s->SS_DblClick(10, 2);
    auto* target = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->currentPage(), kWorksheetPage);
    auto& sheet = static_cast<orders::WorksheetPage&>(target->page(kWorksheetPage));
    EXPECT_EQ(sheet.TXTPO_NO->Text(), g.GetText(9, 2));
    EXPECT_EQ(sheet.TXTWS_SERL->Text(), g.GetText(16, 2));
    EXPECT_EQ(sheet.TXTWS_NAME->Text(), g.GetText(12, 2));
    EXPECT_TRUE(target->Tag.isEmpty());
}

TEST_F(WorksheetQueryTest, DoubleClickOpensTheWorksheetOfTheRowNotTheStylesFirst)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    s->FromDate->setText("");
    s->ToDate->setText("");
    s->Data_Query();
    fpSpread& g = *s->SS;
    int row = 0;
    for (int r = 1; r < g.MaxRows() && !row; ++r)
        if (g.GetText(9, r) == "2031030001" && g.GetText(16, r) == "2") row = r;
    ASSERT_GT(row, 0);
    // Twice: the second drill-down finds the screen open already.
    for (int pass = 0; pass < 2; ++pass) {
        s->SS_DblClick(2, row);
        auto* target = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        ASSERT_NE(target, nullptr);
        auto& sheet = static_cast<orders::WorksheetPage&>(target->page(kWorksheetPage));
        EXPECT_EQ(sheet.TXTWS_SERL->Text(), "2") << pass;
        EXPECT_EQ(sheet.TXTWS_NAME->Text(), QStringLiteral("시보리")) << pass;
        s->SetFocus();
    }
}

TEST_F(WorksheetQueryTest, WorksheetReportOfOneStyle)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', N'면 30수 코마'), "
                     "('10002', N'스판 40D')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                     "VALUES ('2031030001', '0101', 1, 1, '10001', 95), ('2031030001', '0101', 1, 1, '10002', 5)"));
    auto report = report::Report::open(report_fixture::reportPath("KNTQ0111"));
    ASSERT_NE(report, nullptr);
    // As the query's print fills it: two formula fields by name, seven parameters by position.
    for (int i = 0; i < report->formulaFieldCount(); ++i) {
        if (report->formulaFieldName(i).toUpper() == "GUSER_NAME") report->setFormulaText(i, report::textConstant("김 대리"));
        if (report->formulaFieldName(i).toUpper() == "STYLE") report->setFormulaText(i, report::textConstant("TS31-1"));
    }
    const QStringList values{"0101", "2031030001", "2031/03/14", "", "", "", ""};
    for (int position = 1; position <= 7; ++position) report->addParameterValue(position, values[position - 1]);
    report->refresh(gobjConnHolder->Connection());
    const QString pages = report::describePages(*report, report->layout());
    for (const QString text : {"가나상사", "TS31-1  (2031030001)", "김 대리", "[1] 몸판", "[2] 시보리", "면 30수 코마",
                               "STYLE NO", "95.0", "180.0", "64 / 66"})
        EXPECT_TRUE(pages.contains(text)) << text.toStdString();
    const report::ReportRenderer renderer(*report);
    EXPECT_EQ(renderer.pageCount(), 1);
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        renderer.writePdf(preview + "/KNTQ0111.pdf");
        renderer.pageImage(0, 110).save(preview + "/KNTQ0111-1.png");
    }
}

TEST_F(WorksheetQueryTest, LookupPairsResolveNamesOrSayWhy)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    int enter = 13, letter = 65;
    // A customer's exact name resolves at once.
    s->txtCust_NAME->setText("다라물산");
    s->txtCust_NAME->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");

    // A name that matches nothing opens the narrowed finder; closed without a choice, the customer's
    // name is emptied, the person in charge keeps the typed text.
    const struct {
        cText* code;
        cText* name;
        bool kept;
    } unknown[] = {{s->TxtCust_CODE, s->txtCust_NAME, false}, {s->TXTTALK_MAN, s->TXTTALK_NAME, true}};
    for (const auto& u : unknown) {
        u.code->setText("");
        u.name->setText("없는이름");
        dialogs.answerFinder(std::nullopt);
        u.name->KeyDown(enter, 0);
        EXPECT_EQ(u.code->Text(), "");
        EXPECT_EQ(u.name->Text(), u.kept ? "없는이름" : "");
    }

    // Typing in the fabric-class name box empties its code at once.
    s->TXTTF_CODE->setText("01");
    s->TXTTF_NAME->KeyDown(letter, 0);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "");

    // The customer's contacts need a customer.
    boxes();
    s->TxtCust_CODE->setText("");
    s->TxtCHARGE_MAN->setText("김과장");
    s->TxtCHARGE_MAN->KeyDown(enter, 0);
    EXPECT_EQ(boxes(), QStringList{"|담당자 조회시 거래처를 입력해야 합니다"});
}

// Enter in the person-in-charge code box shows the name of the code typed; a code found nowhere,
// or none, empties the name.
TEST_F(WorksheetQueryTest, EnterInThePersonCodeBoxShowsItsName)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    const struct {
        const char *code, *name;
    } cases[] = {{"E1", "김영업"}, {"E9", ""}, {"", ""}};
    for (const auto& c : cases) {
        s->TXTTALK_NAME->setText("이전이름");
        s->TXTTALK_MAN->setText(c.code);
        int enter = 13;
        s->TXTTALK_MAN->KeyDown(enter, 0);
        EXPECT_EQ(s->TXTTALK_NAME->Text(), c.name) << c.code;
    }
}

// The sales-team finder lists the sales teams only: level 3 of the teams whose code starts with
// 202, not a department of that code range nor a level-3 team outside it; Enter on a
// department's exact name finds no team and ends in the finder, closed here, which empties the box.
TEST_F(WorksheetQueryTest, SalesTeamFinderListsOnlyTheSalesTeams)
{
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES "
                                       "('2021', N'영업1팀', '3'), ('2022', N'영업2팀', '3'), "
                                       "('2020', N'영업본부', '2'), ('1011', N'생산1팀', '3')")));
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    int f9 = 120, enter = 13;
    dialogs.answerFinder(std::nullopt, "영업팀 찾기");
    s->TxtTeam_NAME->KeyDown(f9, 0);
    EXPECT_EQ(listed(), (QStringList{"2021", "2022"}));

    s->TxtTeam_NAME->setText("영업본부");
    dialogs.answerFinder(std::nullopt, "영업팀 찾기");
    s->TxtTeam_NAME->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtTeam_CODE->Text(), "");
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(s->TxtTeam_NAME->Text(), "");

    s->TxtTeam_NAME->setText("영업2팀");
    s->TxtTeam_NAME->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtTeam_CODE->Text(), "2022");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Each pair's finder as the screen shows it, by the way it is opened: its title, its columns (the
// contact's code column out of sight) and whether a blank name opens it.
TEST_F(WorksheetQueryTest, LookupFindersByHowTheyAreOpened)
{
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("0102");
    enum How { Request, F9, Enter };
    const struct {
        cText* name;
        How how;
        const char* typed;
        const char *title, *columns;
    } cases[] = {
        {s->TXTBUY_NAME, F9, "", "바이어 찾기", "바이어 코드 9|바이어명 27"},
        {s->TXTBUY_NAME, Enter, "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {s->TXTTALK_NAME, Enter, "", "담당자 찾기 ", "담당자코드 9|담당자명 27"},
        {s->TxtCHARGE_MAN, F9, "", "거래처 담당자 찾기", "담당자명 30"},
        {s->TXTTF_NAME, Request, "", "중분류 찾기", "중분류 코드 9|중분류 명 27"},
        {s->TXTTF_NAME, F9, "", "중분류 찾기 ", "중분류 코드 9|중분류 명 27"},
        {s->TXTTF_NAME, Enter, "", "중분류 찾기 ", "중분류 코드 9|중분류 명 27"},
        {s->TXTTFS_NAME, Request, "", "소분류 찾기", "소분류 코드 9|소분류 명 27"},
        {s->TXTTFS_NAME, F9, "", "소분류 찾기 ", "소분류 코드 9|소분류 27"},
        {s->TXTTFS_NAME, Enter, "", "소분류 찾기 ", "소분류 코드 9|소분류 명 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name->objectName().toStdString() + " " + std::to_string(int(c.how)));
        const int before = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt, c.title);
        c.name->setText(QString::fromUtf8(c.typed));
        int key = c.how == F9 ? 120 : 13;
        if (c.how == Request) c.name->FindRequest(); else c.name->KeyDown(key, 0);
        ASSERT_EQ(int(dialogs.shown().size()), before + 1) << "one finder";
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title, QString::fromUtf8(c.title));
        EXPECT_EQ(platform::finderColumnsText(d), c.columns);
    }
    // Leaving the person in charge or the small class with a name found nowhere looks nothing up.
    for (cText* name : {s->TXTTALK_NAME, s->TXTTFS_NAME}) {
        const int before = int(dialogs.shown().size());
        name->setText("ZQX");
        if (name->LostFocus) name->LostFocus();
        EXPECT_EQ(int(dialogs.shown().size()), before) << name->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The lookups go by the name the box shows: the buyer's F9 and find button list the buyers whose
// names begin with the typed text, and leaving a box whose name was edited away from its code
// looks the new name up (a code left beside another name would narrow the query by it).
TEST_F(WorksheetQueryTest, LookupsGoByTheNameShown)
{
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B2', 'ADIDAS'), ('B3', 'NIKE GOLF')")));
    KNTQ0111* s = open();
    ASSERT_NE(s, nullptr);
    const struct {
        bool request; // the find button, else F9
        const char* typed;
        QStringList codes;
    } finders[] = {{false, "NI", {"B1", "B3"}}, {true, "AD", {"B2"}}, {false, "", {"B1", "B2", "B3"}}};
    for (const auto& f : finders) {
        SCOPED_TRACE(f.typed);
        s->TXTBUY_NAME->setText(QString::fromUtf8(f.typed));
        dialogs.answerFinder(std::nullopt, "바이어 찾기");
        int f9 = 120;
        if (f.request) s->TXTBUY_NAME->FindRequest(); else s->TXTBUY_NAME->KeyDown(f9, 0);
        EXPECT_EQ(listed(), f.codes);
    }

    const struct {
        cText *code, *name;
        const char *oldCode, *edited, *newCode;
    } edits[] = {
        {s->TXTBUY_CODE, s->TXTBUY_NAME, "B1", "ADIDAS", "B2"},
        {s->TxtCust_CODE, s->txtCust_NAME, "0101", "다라물산", "0102"},
        {s->TxtCust_CODE, s->txtCust_NAME, "0101", "가나상사", "0101"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edited);
        e.code->setText(e.oldCode);
        e.name->setText(QString::fromUtf8(e.edited));
        e.name->LostFocus();
        EXPECT_EQ(e.code->Text(), e.newCode);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
