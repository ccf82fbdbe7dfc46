// The production requirement log's screen over rows a test stores (its two procedures replaced by
// a table of rows): the date refused, the all-data question, the statement, the option's
// procedure, the subtotal rows per key change, the figures counted once per combination, the
// joined cells and heights, the grand total, the repeat and reset questions, the openers' Tag,
// the step buttons and their held repeat, the sheet widths on widening with the sum grid, and a
// procedure that fails.
#include <QTest>
#include <QTimer>

#include "app/shell/main_window.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/nav_widgets.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/registry.h"
#include "gridtools/grid_test_support.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/production_log.h"
#include "queries/production/production_log_fill.h"
#include "masters/masters_fixture.h"
#include "app/screen_registry.h"
#include "controls/boxes/line_box.h"

namespace {

class LogScreen : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        QString columns = "SEQ INT";
        for (int f = 0; f < 33; ++f) columns += QString(", F%1 VARCHAR(60)").arg(f);
        ASSERT_TRUE(exec("CREATE TABLE LOG_ROWS (" + columns + ")"));
        ASSERT_TRUE(exec("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T1', '싱글', 1)"));
        called().clear();
        for (const char* name : {"KNTQ0107_6", "KNTQ0107_6_AMT"}) {
            const std::string procedure = name;
            db::Registry::instance().addProcedure(procedure, [procedure](db::ProcedureContext& ctx) {
                QStringList args;
                for (std::size_t i = 0; i < ctx.args().size(); ++i) args << QString::fromStdString(ctx.arg(i));
                called() << QString::fromStdString(procedure) + ":" + args.join(",");
                if (args.value(1) == "FAIL") throw db::ProcedureError("the log cannot be read");
                QStringList select;
                for (int f = 0; f < 33; ++f) select << QString("F%1").arg(f);
                ctx.addQuery(("SELECT " + select.join(", ") + " FROM LOG_ROWS ORDER BY SEQ").toStdString());
            });
        }
        s = open<KNTQ0107_2>("KNTQ0107_2");
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        queries::registerProductionLogProcedures(db::Registry::instance());
        MastersTest::TearDown();
    }
    static QStringList& called()
    {
        static QStringList c;
        return c;
    }
    void store(const std::vector<QStringList>& records)
    {
        ASSERT_TRUE(exec("DELETE FROM LOG_ROWS"));
        int seq = 0;
        for (const QStringList& r : records) {
            QStringList names{"SEQ"}, values{QString::number(++seq)};
            for (int f = 0; f < r.size(); ++f) {
                names << QString("F%1").arg(f);
                values << "'" + QString(r[f]).replace("'", "''") + "'";
            }
            ASSERT_TRUE(exec("INSERT INTO LOG_ROWS (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")"));
        }
    }
    // A record: customer, buyer, PO, worksheet, combination, knitter, order, lot, day, to date,
    // defects, remaining; the fabric "F-" and the memo "M-" of the worksheet.
    static QStringList record(const QString& cust, const QString& buyer, const QString& po, const QString& ws, const QString& combo,
                              const QString& knitter, const QString& order, const QString& lot, const QString& day,
                              const QString& toDate, const QString& bad, const QString& remaining)
    {
        QStringList r = {cust, "N-" + cust, buyer, "S-" + po, "F-" + po + ws, "2031/04/01", combo, "C-" + combo, order, lot, day, toDate,
                         bad, remaining, "28cm"};
        for (int f = 15; f <= 26; ++f) r << QString::number(f / 10.0);
        r << "24" << "180 W" << "M-" + po + ws << knitter << po << ws;
        return r;
    }
    // Queries with a customer chosen, so that no all-data question comes.
    void query()
    {
        s->TxtCust_CODE->setText("0002");
        s->Data_Query();
    }
    QString cells(int row, std::initializer_list<int> cols, fpSpread* g = nullptr)
    {
        fpSpread& grid = g ? *g : *s->SSNav.SS;
        QStringList out;
        for (int c : cols) out << grid.GetText(c, row).trimmed();
        return out.join("|");
    }
    int spanned(int col, int row)
    {
        int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        if (s->SSNav.SS->GetCellSpan(col, row, &anchorCol, &anchorRow, &cols, &rows) == ss::SpanNo) return 1;
        return anchorRow == row ? rows : 0;
    }
    // The captions of the subtotal rows in grid order ("" a data row).
    QStringList captions()
    {
        QStringList out;
        fpSpread& g = *s->SSNav.SS;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QString c;
            for (int col : {5, 4, 3, 2})
                if (QStringList{"계", "소계", "바이어계", "거래처계"}.contains(g.GetText(col, r))) c = g.GetText(col, r);
            out << c;
        }
        return out;
    }

    KNTQ0107_2* s = nullptr;
    std::vector<BoxSeen> boxes;
};

const auto R = LogScreen::record;

TEST_F(LogScreen, DateRefusedAndTheAllDataQuestion)
{
    for (const char* bad : {"2026/2/3", "2026/02/30", ""}) {
        SCOPED_TRACE(bad);
        s->NOWDate->setText(bad);
        boxes.clear();
        answerBox(dialogs, 1, &boxes);
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "조회일자 확인");
        EXPECT_TRUE(called().isEmpty());
    }
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")});
    const struct {
        const char* what;
        std::function<void()> set;
        bool asked;
    } cases[] = {
        {"only the day", [] {}, true},
        {"the empty first team", [&] { s->cboTEAM_NAME->setListIndex(0); }, true},
        {"the empty first fabric group", [&] { s->CBOTG_NAME->setListIndex(0); }, true},
        {"zeros in the number boxes", [&] { s->txtCHIM_CNT->setText("0"); }, true},
        {"전체 is a condition", [&] { s->CBOGUBUN->setListIndex(0); }, false},
        {"a needle count", [&] { s->txtCHIM_CNT->setText("24"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->mode == "조회") answerBox(dialogs, 3);
        s->Data_Insert();
        c.set();
        called().clear();
        boxes.clear();
        if (c.asked) answerBox(dialogs, 4, &boxes);
        s->Data_Query();
        if (c.asked) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "조회 확인");
            EXPECT_EQ(boxes[0].lines.mid(0, 2), (QStringList{"입력된 조회조건이 없습니다.", "모든 데이타를 조회 하시겠습니까?"}));
            EXPECT_TRUE(called().isEmpty());
        } else {
            EXPECT_EQ(called().size(), 1);
            EXPECT_EQ(s->mode, "조회");
        }
    }
}

TEST_F(LogScreen, StatementAndTheAmountOption)
{
    EXPECT_EQ(s->fnStatement(), " EXEC KNTQ0107_6 \r\n '2031/03/14', \r\n '', \r\n '', \r\n '', \r\n '', \r\n '', \r\n '', \r\n  0, \r\n"
                                " '',  '',  '',  '',  '',  '0' ");
    s->TxtCust_CODE->setText("0002");
    s->CBOTG_NAME->setListIndex(1);
    s->CBOGUBUN->setListIndex(3);
    s->TXTPO_NO->setText("P'1");
    s->TXTBUY_CODE->setText("B1");
    s->txtDIV_CODE->setText("D1");
    s->txtCHIM_CNT->setText("2,400");
    s->cboTEAM_NAME->setListIndex(1);
    s->TXTTF_CODE->setText("F1");
    s->TXTTFS_CODE->setText("F11");
    s->TXTYARN_GUBUN->setText(" CM30 ");
    s->TxtCombo->setText("BODY");
    s->txtMach_Inch->setText("30");
    s->OPTS->setValue(true);
    EXPECT_EQ(s->fnStatement(), " EXEC KNTQ0107_6_AMT \r\n '2031/03/14', \r\n '0002', \r\n 'T1', \r\n '보류', \r\n 'P''1', \r\n 'B1', \r\n"
                                " 'D1', \r\n  2400, \r\n '2021',  'F1',  'F11',  'CM30',  'BODY',  '30' ");
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")});
    s->Data_Query();
    ASSERT_EQ(called().size(), 1);
    EXPECT_EQ(called()[0], "KNTQ0107_6_AMT:2031/03/14,0002,T1,보류,P'1,B1,D1,2400,2021,F1,F11,CM30,BODY,30");
    // the headers and formats stay those of the kilograms
    EXPECT_EQ(s->SSNav.SS->GetText(9, 0), "오더량");
    EXPECT_EQ(cells(1, {9, 11}), "100.00|10.00");
    // a reset keeps the option
    answerBox(dialogs, 3);
    s->Data_Insert();
    EXPECT_TRUE(s->OPTS->Value());
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
}

// The fabric-group list as the other production queries give it: the blank entry first, the
// groups by their sort number then code, codes and names without their padding (a padded code in
// the condition would match no worksheet's group).
TEST_F(LogScreen, FabricGroupsListedByTheirOrderWithoutPadding)
{
    struct Lists : KNTQ0107_2 {
        using KNTQ0107_2::sbForm_ListInit;
    };
    ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES (' T2 ', ' 후라이스 ', 2)"));
    ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T0', '다이', 1)"));
    (s->*(&Lists::sbForm_ListInit))();
    QStringList codes, names;
    for (int i = 0; i < s->CBOTG_CODE->ListCount(); ++i) codes << s->CBOTG_CODE->List(i);
    for (int i = 0; i < s->CBOTG_NAME->ListCount(); ++i) names << s->CBOTG_NAME->List(i);
    EXPECT_EQ(codes.join("|"), "|T0|T1|T2");
    EXPECT_EQ(names.join("|"), "|다이|싱글|후라이스");
}

TEST_F(LogScreen, SubtotalRowsPerKeyChange)
{
    const struct {
        const char* what;
        std::vector<QStringList> records;
        QStringList captions;
    } cases[] = {
        {"one record", {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")},
         {"", "계", "소계", "바이어계", "거래처계"}},
        {"two combinations: no row between",
         {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40"),
          R("0002", "NIKE", "P1", "1", "2", "0001", "30", "", "0", "0", "0", "30")},
         {"", "", "계", "소계", "바이어계", "거래처계"}},
        {"two knitters of one combination",
         {R("0002", "NIKE", "P1", "1", "2", "0001", "30", "", "0", "0", "0", "30"),
          R("0002", "NIKE", "P1", "1", "2", "S01", "20", "R1", "5", "8", "0", "12")},
         {"", "", "계", "소계", "바이어계", "거래처계"}},
        {"a new worksheet",
         {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40"),
          R("0002", "NIKE", "P1", "2", "1", "0001", "40", "", "0", "0", "0", "40")},
         {"", "계", "", "계", "소계", "바이어계", "거래처계"}},
        {"a new PO",
         {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40"),
          R("0002", "NIKE", "P2", "1", "1", "0001", "10", "", "0", "0", "0", "10")},
         {"", "계", "소계", "", "계", "소계", "바이어계", "거래처계"}},
        {"a new buyer",
         {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40"),
          R("0002", "PUMA", "P2", "1", "1", "0001", "10", "", "0", "0", "0", "10")},
         {"", "계", "소계", "바이어계", "", "계", "소계", "바이어계", "거래처계"}},
        {"a new customer",
         {R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40"),
          R("0003", "NIKE", "P3", "1", "1", "0001", "10", "", "0", "0", "0", "10")},
         {"", "계", "소계", "바이어계", "거래처계", "", "계", "소계", "바이어계", "거래처계"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->mode == "조회") answerBox(dialogs, 3);
        s->Data_Insert();
        store(c.records);
        query();
        EXPECT_EQ(captions(), c.captions);
        EXPECT_EQ(s->SSNav.SS_SUM->GetText(0, 1), "합계");
    }
    // the last case: each level's row in its grey from its caption on, blue text, the keys to its
    // left repeated from the row above
    fpSpread& g = *s->SSNav.SS;
    const auto back = [&](int col, int row) {
        g.Col = col;
        g.Row = row;
        return g.BackColor();
    };
    for (const auto& [row, col, grey] : {std::tuple{2, 5, 240}, {3, 4, 230}, {4, 3, 220}, {5, 2, 210}}) {
        EXPECT_EQ(back(col, row), QColor(grey, grey, grey)) << row;
        EXPECT_EQ(back(47, row), QColor(grey, grey, grey)) << row;
        EXPECT_NE(back(col - 1, row), QColor(grey, grey, grey)) << row;
        g.Col = col;
        EXPECT_EQ(g.ForeColor(), QColor(0, 0, 250));
        for (int k = 1; k < col; ++k) EXPECT_EQ(g.GetText(k, row), g.GetText(k, 1)) << row << " " << k;
    }
}

TEST_F(LogScreen, LotsOfACombinationCountItsOrderOnceAndJoinTheirCells)
{
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "10", "1", "40"),
           R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L2", "20", "20", "0", "40"),
           R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L3", "30", "30", "0", "40"),
           R("0002", "NIKE", "P1", "1", "2", "S01", "20", "R1", "5", "8", "0", "12"),
           R("0002", "PUMA", "P2", "1", "1", "0001", "10", "", "0", "0", "0", "10")});
    query();
    ASSERT_EQ(s->mode, "조회");
    // 오더량|금일생산|생산누계|불량누계|생산잔량
    EXPECT_EQ(cells(5, {5, 9, 11, 12, 13, 14}), "계|120.00|65.00|68.00|1.00|52.00");
    EXPECT_EQ(cells(6, {4, 9, 11, 14}), "소계|120.00|65.00|52.00");
    EXPECT_EQ(cells(7, {3, 9, 11, 14}), "바이어계|120.00|65.00|52.00");
    EXPECT_EQ(cells(12, {2, 9, 11, 14}), "거래처계|130.00|65.00|62.00");
    EXPECT_EQ(cells(1, {9, 11, 12, 13, 14}, s->SSNav.SS_SUM), "130.00|65.00|68.00|1.00|62.00");
    // the three lots' combination: 14-27 joined over them; the worksheet: 28-30 over its four rows
    for (int col = 14; col <= 27; ++col) EXPECT_EQ(spanned(col, 1), 3) << col;
    EXPECT_EQ(spanned(13, 1), 1);
    EXPECT_EQ(spanned(14, 4), 1) << "a combination of one row joins nothing";
    for (int col : {28, 29, 30}) EXPECT_EQ(spanned(col, 1), 4) << col;
    EXPECT_EQ(spanned(30, 8), 1) << "nor does a worksheet of one row";
    // the old copies as read, the memo in every row of the worksheet and its copy
    EXPECT_EQ(cells(2, {15, 16, 27, 30, 31, 32, 33, 44, 45, 46, 47}), "28cm|1.50|2.6|M-P11|0001|28cm|1.50|2.6|M-P11|P1|1");
    EXPECT_EQ(cells(3, {5, 30, 45}), "F-P11|M-P11|M-P11");
    // every row of the worksheet at least 20.45 high
    for (int r = 1; r <= 4; ++r) EXPECT_DOUBLE_EQ(s->SSNav.SS->RowHeight(r), queries::kLogGroupRowHeight) << r;
    EXPECT_TRUE(s->SSNav.SS->hasFocus() || s->SSNav.SS->isAncestorOf(s->focusWidget()));
}

// A loop length shows the two decimals its column keeps, and holds them for the save; a tension
// shows one.
TEST_F(LogScreen, LoopLengthsShowTheirTwoDecimals)
{
    QStringList r = R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "10", "1", "40");
    r[15] = "26.55";
    r[21] = "3.5";
    store({r});
    query();
    ASSERT_EQ(s->mode, "조회");
    EXPECT_EQ(cells(1, {16, 22, 33, 39}), "26.55|3.5|26.55|3.5");
    fpSpread& g = *s->SSNav.SS;
    g.Col = 16;
    g.Row = 1;
    EXPECT_EQ(g.Value().toDouble(), 26.55);
}

TEST(LogGroupRows, HeightsShareTheLastRowsHeight)
{
    // the last row's height shared out over the rows, none below 20.45
    const struct {
        double last;
        int rows;
        double want;
    } cases[] = {{60, 3, 20.45}, {90, 3, 30}, {10.22, 2, 20.45}, {45, 1, 45}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(queries::fnLogGroupRowHeight(c.last, c.rows), c.want) << c.last << "/" << c.rows;
}

TEST_F(LogScreen, RepeatResetAndTheOpenersTag)
{
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")});
    // the reset before any rows asks nothing
    s->Data_Insert();
    EXPECT_TRUE(boxes.empty());
    query();
    ASSERT_EQ(s->mode, "조회");
    const int listed = s->SSNav.SS->MaxRows();
    // a second query asks; No keeps the rows and calls nothing
    called().clear();
    answerBox(dialogs, 4, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines.mid(0, 2), (QStringList{"조회된 데이타가 있습니다.", "다시 조회를 하시겠습니까?"}));
    EXPECT_TRUE(called().isEmpty());
    EXPECT_EQ(s->SSNav.SS->MaxRows(), listed);

    // an opener writes its boxes and its name: one query (after the question), the Tag emptied
    const struct {
        const char* tag;
        bool queries;
    } openers[] = {{"KNTQ0306", true}, {"KNTQ0107", true}, {"KNTQ0107_4", true}, {"KNTQ0305", false}};
    for (const auto& o : openers) {
        SCOPED_TRACE(o.tag);
        s->TxtCust_CODE->setText("0003");
        s->TXTPO_NO->setText("P3");
        s->Tag = o.tag;
        called().clear();
        boxes.clear();
        if (o.queries) answerBox(dialogs, 3, &boxes);
        s->Form_Activate();
        EXPECT_EQ(called().size(), o.queries ? 1 : 0);
        EXPECT_EQ(s->Tag, o.queries ? QString() : QString(o.tag));
        if (o.queries) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "조회 확인");
            EXPECT_TRUE(called()[0].startsWith("KNTQ0107_6:2031/03/14,0003,,,P3,")) << called()[0].toStdString();
        }
        // activated again: nothing
        s->Form_Activate();
        EXPECT_EQ(called().size(), o.queries ? 1 : 0);
    }
    s->Tag.clear();
    // the reset after rows asks; No keeps everything
    boxes.clear();
    answerBox(dialogs, 4, &boxes);
    s->Data_Insert();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "초기화를 확인합니다.");
    EXPECT_EQ(s->mode, "조회");
}

// As an opener hands over (KNTQ0306's double-click, another screen in front): the boxes written
// by their names into the loaded screen, its Tag set, the screen brought to the front.
void handOver(Screen* opener, const QString& day, const QString& customer, const QString& po)
{
    opener->SetFocus();
    Screen* target = fnScreenLoad(QStringLiteral("KNTQ0107_2"));
    ASSERT_NE(target, nullptr);
    for (const auto& [name, value] : {std::pair{"NOWDate", day}, {"TxtCust_CODE", customer}, {"TXTPO_NO", po}})
        target->findChild<controls::LineBox*>(QString::fromLatin1(name))->setText(value);
    target->Tag = QStringLiteral("KNTQ0306");
    target->SetFocus();
}

TEST_F(LogScreen, HandOverOfTheDailyProductionLog)
{
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")});
    Screen* opener = open<Screen>("KNTQ0107_3");
    ASSERT_NE(opener, nullptr);
    // a data row: the screen queries once with the three boxes and empties its Tag
    handOver(opener, "2031/03/13", "0002", "P1");
    ASSERT_EQ(called().size(), 1);
    EXPECT_TRUE(called()[0].startsWith("KNTQ0107_6:2031/03/13,0002,,,P1,")) << called()[0].toStdString();
    EXPECT_EQ(s->Tag, "");
    EXPECT_EQ(s->mode, "조회");
    // the log open with rows: the boxes overwritten, the question before querying again (No)
    answerBox(dialogs, 4, &boxes);
    handOver(opener, "2031/03/12", "0003", "P3");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines.value(1), "다시 조회를 하시겠습니까?");
    EXPECT_EQ(called().size(), 1);
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/12");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->Tag, "");
    // a subtotal row hands empty codes: after the reset, the open-conditions question follows
    answerBox(dialogs, 3);
    s->Data_Insert();
    boxes.clear();
    answerBox(dialogs, 4, &boxes);
    handOver(opener, "2031/03/12", "", "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines.value(0), "입력된 조회조건이 없습니다.");
    EXPECT_EQ(called().size(), 1);
}

TEST_F(LogScreen, TheStepButtonsMoveOnlyPastElevenRowsAndAHeldStepRepeatsToTheLastPage)
{
    // a PO is a data row with its "계" and "소계" rows; the customer and buyer rows close the list
    const auto pos = [](int n) {
        std::vector<QStringList> out;
        for (int p = 1; p <= n; ++p)
            out.push_back(R("0002", "NIKE", QString("P%1").arg(p), "1", "1", "0001", "100", "L1", "10", "60", "0", "40"));
        return out;
    };
    const struct {
        int pos, rows;
        bool moves;
    } cases[] = {{3, 11, false}, {4, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        store(pos(c.pos));
        if (s->mode == "조회") answerBox(dialogs, 3, &boxes); // the question before querying again
        query();
        fpSpread& g = *s->SSNav.SS;
        ASSERT_EQ(g.MaxRows(), c.rows);
        EXPECT_EQ(s->SSNav.cmdSS_MOVE_1DN->isEnabled(), c.moves);
        if (!c.moves) continue;
        QTimer* timer = gfrmMain->timSS_MOVE;
        QTest::mousePress(s->SSNav.cmdSS_MOVE_1DN, Qt::LeftButton);
        EXPECT_EQ(g.TopRow(), 2);
        EXPECT_EQ(timer->interval(), 450);
        gfrmMain->timSS_MOVE_Timer();
        EXPECT_EQ(timer->interval(), 60);
        EXPECT_EQ(g.TopRow(), 3);
        for (int i = 0; i < 20 && timer->isActive(); ++i) gfrmMain->timSS_MOVE_Timer();
        EXPECT_FALSE(timer->isActive()) << "the repeat ends at the last page";
        EXPECT_EQ(g.TopRow(), c.rows - s->SSNav.FixedPageRows + 1);
        QTest::mouseRelease(s->SSNav.cmdSS_MOVE_1DN, Qt::LeftButton);
        EXPECT_EQ(timer->interval(), 450);
    }
}

TEST_F(LogScreen, SheetWidthsRefitOnWideningAndTheSumGridFollowsWidthsAndScrolling)
{
    store({R("0002", "NIKE", "P1", "1", "1", "0001", "100", "L1", "10", "60", "0", "40")});
    query();
    fpSpread& g = *s->SSNav.SS;
    fpSpread& sum = *s->SSNav.SS_SUM;
    controls::setTag(s->SSNav.cmdSS_MOVE_REF, "1");
    gfrmMain->resize(1440, 900);
    gfrmMain->show(); // a hidden window is told its new size only when shown
    s->resize(900, 600);
    const double narrow = g.ColWidth(5);
    s->resize(1300, 600);
    EXPECT_GT(g.ColWidth(5), narrow) << "the fabric column takes the room the widening gave";
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(sum.ColWidth(c), g.ColWidth(c)) << c;
    // at the standard widths a narrow window scrolls sideways
    controls::setTag(s->SSNav.cmdSS_MOVE_REF, "3");
    s->resize(700, 600);
    g.setColWidth(3, 22);
    g.ColWidthChange(3, 3);
    EXPECT_EQ(sum.ColWidth(3), 22);
    g.setLeftCol(6);
    EXPECT_EQ(sum.LeftCol(), 6);
    sum.setLeftCol(3);
    EXPECT_EQ(g.LeftCol(), 3);
}

class LogScreenFailing : public LogScreen {
protected:
    // The failure's box is this test's point.
    void TearDown() override
    {
        queries::registerProductionLogProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(LogScreenFailing, AProcedureThatFailsIsToldWithTheDatabasesText)
{
    s->TxtCust_CODE->setText("FAIL");
    s->Data_Query();
    const QList<platform::ShownDialog>& shown = dialogs.shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().text.contains("the log cannot be read")) << shown.last().text.toStdString();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 0);
}

} // namespace
