// The daily style requirement log's screen over rows a test stores (LOG_ROWS): the subtotal rows
// per fabric, style, buyer and customer, the order quantity and balance counted once per ship
// line, the joined cells and the row heights of a round, the grand total, the statement with its
// fifteen values, what a refused date or question leaves, and a statement that cannot run.
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include <QToolButton>
#include "gridtools/grid_test_support.h"
#include "queries/fabric/KNTQ0107.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "queries/yarn/requirement_logs/requirement_log_fixture.h"

namespace {

// A function-level static holds the recorded calls, so the registered lambdas need no pointer to
// the fixture. It outlives each test and has to be cleared by SetUp.
QStringList& styleLogCalls()
{
    static QStringList statements;
    return statements;
}

// Both procedures of the screen are replaced by one that records its arguments and returns
// LOG_ROWS unfiltered. The conditions therefore never change the rows, and the subtotals, spans
// and sums seen in the grid are the screen's own work on the stored records.
class StyleLogGrid : public queriestest::RequirementLogs {
protected:
    void SetUp() override
    {
        RequirementLogs::SetUp();
        styleLogCalls().clear();
        for (const char* name : {"KNTQ0107_4", "KNTQ0107_4_AMT"}) {
            // The name is copied into a string that the lambda captures by value, since the lambda
            // runs long after the loop has ended.
            const std::string procedure = name;
            db::Registry::instance().addProcedure(procedure, [procedure](db::ProcedureContext& ctx) {
                QStringList args;
                for (std::size_t i = 0; i < 15; ++i) args << QString::fromStdString(ctx.arg(i));
                // One entry per call, the procedure name and then fifteen values parted by
                // fourteen bars, so an empty value still shows its place.
                styleLogCalls() << QString::fromStdString(procedure) + ": " + args.join('|');
                QStringList select;
                for (int f = 0; f < 21; ++f) select << QString("F%1").arg(f);
                // The rows must come back in stored order: subtotal rows appear where a key
                // differs from the row before, so another order would move or multiply them.
                ctx.addQuery(("SELECT " + select.join(", ") + " FROM LOG_ROWS ORDER BY SEQ").toStdString());
            });
        }
    }
    void TearDown() override
    {
        // The production procedures replace the recording ones before the base tears down, as the
        // registry is shared by all tests.
        queries::registerStyleRequirementProcedures(db::Registry::instance());
        RequirementLogs::TearDown();
    }

    // A record: customer, buyer, style, fabric, round, combination, knitter, ship-to, lot, order,
    // shipped on the day, to date, balance, notes.
    static QStringList rec(const QString& cust, const QString& buyer, const QString& style, const QString& fabric, const QString& step,
                           const QString& combo, const QString& sub, const QString& out, const QString& lot, const QString& order,
                           const QString& day, const QString& toDate, const QString& balance, const QString& memo = {})
    {
        // The order here is that of the columns F0 to F20, not of the parameters: the order
        // quantity stands before the lot, and the ship-to name before the notes. Names are made
        // from codes, so customer 0002 reads N-0002.
        return {cust,  "N-" + cust, buyer, style, fabric, step,    "2031/04/01", combo,  "C-" + combo, order, lot,
                day,   toDate,      balance, "S-" + out, memo, sub, out,          "24",   "PO-" + style, "1"};
    }

    // The screen opened once, queried again for each set of records.
    KNTQ0107* query(const std::vector<QStringList>& records)
    {
        rows(records);
        // The screen is kept between calls in one test, so later record sets also check that a new
        // query clears what the one before left.
        if (!screen_) screen_ = open<KNTQ0107>("KNTQ0107");
        auto* s = screen_;
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->TxtCust_CODE->setText("0002");
        // After a successful query the screen is in mode 조회 and asks before querying again. The
        // answer is queued only then, since the first query asks nothing here.
        if (s->mode == "조회") answerBox(dialogs, 3); // query again: yes
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
    // Columns 2 to 5 (the label columns) and 10, 12, 13, 14 of each row, trimmed, as numbers.
    static QStringList grid(fpSpread& g)
    {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QStringList f;
            // The lot in column 11 is read with the label texts, which is why each line has five
            // texts before its four figures.
            for (int c : {2, 3, 4, 5, 11}) f << g.GetText(c, r).trimmed();
            // Thousands separators are removed before the conversion, and an empty cell converts
            // to 0, so a blank and a zero look alike in these lines.
            for (int c : {10, 12, 13, 14}) f << QString::number(g.GetText(c, r).remove(',').toDouble());
            out << f.join('|');
        }
        return out;
    }
    static QString sums(KNTQ0107* s)
    {
        QStringList f;
        // Reads the same four columns as grid(), from the one row of the separate total grid.
        for (int c : {10, 12, 13, 14}) f << QString::number(s->SSNav.SS_SUM->GetText(c, 1).remove(',').toDouble());
        return f.join('|');
    }
    // Gives the height of the join at its top row, 0 for a row further down inside it and 1 for a
    // cell that is not joined.
    static int spanned(fpSpread& g, int col, int row)
    {
        int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        if (g.GetCellSpan(col, row, &anchorCol, &anchorRow, &cols, &rows) == ss::SpanNo) return 1;
        return anchorRow == row ? rows : 0;
    }

private:
    KNTQ0107* screen_ = nullptr;
};

TEST_F(StyleLogGrid, SubtotalRowsPerLevelAndTheShipLineCountedOnce)
{
    // Two lots of one ship line repeat the order and balance on both rows, so the subtotal takes
    // 100 and 30 once but adds the shipments: 10 + 20 = 30 and 40 + 30 = 70. A different ship-to
    // starts a new ship line, and then the orders do add up: 100 + 30 = 130, with balances 60 + 30
    // = 90.
    const struct {
        const char* what;
        std::vector<QStringList> records;
        QStringList grid;
        QString total;
    } cases[] = {
        {"one row: the row, then 계, 소계, 바이어계, 거래처계 with its figures",
         {rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "60")},
         {"N-0002|NIKE|ST-1|JERSEY|F1|100|10|40|60", "N-0002|NIKE|ST-1|계||100|10|40|60", "N-0002|NIKE|소계|||100|10|40|60",
          "N-0002|바이어계||||100|10|40|60", "거래처계|||||100|10|40|60"},
         "100|10|40|60"},
        {"two lots of a ship line: order and balance once, both shipments",
         {rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "30"),
          rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F2", "100", "20", "30", "30")},
         {"N-0002|NIKE|ST-1|JERSEY|F1|100|10|40|30", "N-0002|NIKE|ST-1|JERSEY|F2|100|20|30|30", "N-0002|NIKE|ST-1|계||100|30|70|30",
          "N-0002|NIKE|소계|||100|30|70|30", "N-0002|바이어계||||100|30|70|30", "거래처계|||||100|30|70|30"},
         "100|30|70|30"},
        {"only the ship-to changes: no subtotal row, a new ship line counted again",
         {rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "0", "40", "60"),
          rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0010", "", "30", "0", "0", "30")},
         {"N-0002|NIKE|ST-1|JERSEY|F1|100|0|40|60", "N-0002|NIKE|ST-1|JERSEY||30|0|0|30", "N-0002|NIKE|ST-1|계||130|0|40|90",
          "N-0002|NIKE|소계|||130|0|40|90", "N-0002|바이어계||||130|0|40|90", "거래처계|||||130|0|40|90"},
         "130|0|40|90"},
        {"another buyer of the customer: 계, 소계, 바이어계 and no 거래처계 between",
         {rec("0002", "GAP", "ST-2", "RIB", "1", "1", "0001", "0010", "H1", "80", "50", "50", "30"),
          rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "0", "40", "60")},
         {"N-0002|GAP|ST-2|RIB|H1|80|50|50|30", "N-0002|GAP|ST-2|계||80|50|50|30", "N-0002|GAP|소계|||80|50|50|30",
          "N-0002|바이어계||||80|50|50|30", "N-0002|NIKE|ST-1|JERSEY|F1|100|0|40|60", "N-0002|NIKE|ST-1|계||100|0|40|60",
          "N-0002|NIKE|소계|||100|0|40|60", "N-0002|바이어계||||100|0|40|60", "거래처계|||||180|50|90|90"},
         "180|50|90|90"},
        {"an empty measure counts 0",
         {rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "", "100", "", "", "100")},
         {"N-0002|NIKE|ST-1|JERSEY||100|0|0|100", "N-0002|NIKE|ST-1|계||100|0|0|100", "N-0002|NIKE|소계|||100|0|0|100",
          "N-0002|바이어계||||100|0|0|100", "거래처계|||||100|0|0|100"},
         "100|0|0|100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = query(c.records);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(grid(*s->SSNav.SS), c.grid);
        // The grand total has to equal the last 거래처계 row, since each case has a single customer;
        // with two buyers that is 80 + 100 = 180.
        EXPECT_EQ(sums(s), c.total);
    }
}

TEST_F(StyleLogGrid, JoinedCellsColoursAndTheNotesCopy)
{
    // a round of a ship line with two lots and a second ship line, then a round of one row
    auto* s = query({rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "30", "NOTE"),
                     rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F2", "100", "20", "30", "30", "NOTE"),
                     rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0301", "0009", "F1", "50", "0", "20", "30", "NOTE"),
                     rec("0002", "NIKE", "ST-1", "JERSEY", "2", "1", "0001", "0009", "G1", "60", "0", "0", "60")});
    // The four records fill rows 1 to 4. As all keys end with the last record, the four levels
    // follow as rows 5 to 8: 계, 소계, 바이어계 and 거래처계.
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // Columns 16 and 19 are joined over the whole round, rows 1 to 3, while 14 and 15 are joined
    // only over the ship line, rows 1 and 2. Row 3 has another knitter and row 4 another round, so
    // neither joins the rows above.
    const struct {
        int col, row, rows;
    } spans[] = {{16, 1, 3}, {19, 1, 3}, {14, 1, 2}, {15, 1, 2}, {14, 3, 1}, {16, 4, 1}, {19, 4, 1}, {14, 4, 1}};
    for (const auto& sp : spans) EXPECT_EQ(spanned(g, sp.col, sp.row), sp.rows) << sp.col << "," << sp.row;
    // Column 16 shows the notes once for the joined rows, but column 22 has them on each row.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.GetText(22, r), "NOTE") << r;
    // 계 from column 5, 거래처계 from column 2, both blue
    const auto back = [&](int col, int row) {
        g.Col = col;
        g.Row = row;
        return g.BackColor();
    };
    EXPECT_EQ(g.GetText(5, 5), "계");
    EXPECT_EQ(back(5, 5), QColor(240, 240, 240));
    // The colour runs on to column 22, so it covers the row and not just the label cell.
    EXPECT_EQ(back(22, 5), QColor(240, 240, 240));
    EXPECT_EQ(g.GetText(2, 8), "거래처계");
    EXPECT_EQ(back(2, 8), QColor(210, 210, 210));
    g.Col = 10;
    g.Row = 8;
    EXPECT_EQ(g.ForeColor(), QColor(0, 0, 250));
    // the order counted per ship line: 100 + 50 + 60
    EXPECT_EQ(sums(s), "210|30|90|120");
}

TEST_F(StyleLogGrid, ARoundsRowsShareTheHeightItsLastRowNeeded)
{
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // The height of the last row is divided over the round: 90 / 3 = 30. For 50 the share would be
    // 16.67, and the rows get 20.45 instead.
    const struct {
        double last, each;
    } cases[] = {{90, 30}, {50, 20.45}};
    for (const auto& c : cases) {
        // The rows are dropped so that the second case starts at row 1 again and does not inherit
        // the heights of the first.
        g.setMaxRows(0);
        // Writing the records directly, without a query, leaves room to set the height of row 3
        // before the joining step uses it. Fabric and notes differ on each row, so it shows which
        // row's text wins.
        for (int r = 0; r < 3; ++r) s->sbWriteRecord(rec("0002", "NIKE", "ST-1", QString("FAB-%1").arg(r), "1", "1", "0001", "0009", "", "1",
                                                         "0", "0", "1", QString("M%1").arg(r)));
        g.setRowHeight(3, c.last);
        // This step shares out the height and copies the texts, so it has to come after the height
        // is set.
        s->sbSS_SpanRows(16, 3);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_DOUBLE_EQ(g.RowHeight(r), c.each) << c.last << " row " << r;
            // the fabric name and the notes of the last row on every row
            EXPECT_EQ(g.GetText(5, r), "FAB-2");
            // The last row's notes replace M0 and M1 in both the joined column and column 22.
            EXPECT_EQ(g.GetText(16, r), "M2");
            EXPECT_EQ(g.GetText(22, r), "M2");
        }
    }
}

// Rows 3 and 4 and the amount/quantity pair stand in the panel itself at their places, the hidden
// code boxes still hidden; the centred frame takes rows 1 and 2 along and leaves them at the left.
TEST_F(StyleLogGrid, RowsThreeAndFourStayAtThePanelsLeftWhenTheFrameIsCentred)
{
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    // The panel is looked up by its object name; findChild gives null if there is none, hence the
    // assertion before it is used.
    auto* options = s->findChild<QWidget*>(QStringLiteral("SSPanel1"));
    ASSERT_NE(options, nullptr);
    // Positions are in twips and relative to the parent widget, so they mean something only
    // together with the parent check in the loop.
    const struct {
        QWidget* box;
        int left, top;
    } cases[] = {{s->TXTTF_NAME, 1395, 1125}, {s->TXTTFS_NAME, 4365, 1125}, {s->TXTYARN_GUBUN, 7920, 1125},
                 {s->TxtCombo, 11490, 1125},  {s->TXTCHARGE_MAN, 1395, 1500}, {s->TxtOut_Name, 7920, 1500},
                 {options, 13500, 1020}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->parentWidget(), s->xPanel1);
        EXPECT_EQ(controls::twipsLeft(c.box), c.left);
        EXPECT_EQ(controls::twipsTop(c.box), c.top);
    }
    // isVisibleTo tells whether the box would be seen if the screen were shown, so the check does
    // not depend on a window being open.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s->TXTTF_CODE, s->TXTTFS_CODE, s->TXTCHARGE_CODE, s->TxtOut_Com})
        EXPECT_FALSE(hidden->isVisibleTo(s)) << hidden->objectName().toStdString();
    EXPECT_EQ(s->txtCust_NAME->parentWidget(), s->fmeTOP_BACK);
    // The screen is widened first, so that centring has room to push the frame to the right of its
    // resting place at 135.
    s->resize(s->width() + 300, s->height());
    s->optTOP_UpDown1[0]->click(); // centred
    EXPECT_GT(controls::twipsLeft(s->fmeTOP_BACK), 135);
    // The frame has moved but this box has not, because its parent is the panel and not the frame.
    EXPECT_EQ(controls::twipsLeft(s->TXTTF_NAME), 1395);
    s->optTOP_UpDown1[1]->click();
    EXPECT_EQ(controls::twipsLeft(s->fmeTOP_BACK), 135);
}

TEST_F(StyleLogGrid, TheStatementCarriesTheFifteenValues)
{
    rows({rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "60")});
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        std::function<void()> set;
        bool asked;
        QString call;
    } cases[] = {
        {"only the day, accepted: empty texts, progress -1, needles 0", [] {}, true,
         "KNTQ0107_4: 2031/03/14|||-1||||0|||||||"},
        {"every box, a quote in the yarn kind and the combination, dollars",
         [s] {
             // The outer blanks must be gone in the recorded call, which expects a plain 0002.
             s->TxtCust_CODE->setText(" 0002 ");
             s->CBOTG_CODE->setListIndex(-1);
             s->CBOGUBUN->setListIndex(3);
             s->TXTPO_NO->setText("P1");
             s->TXTBUY_CODE->setText("B1");
             s->TXTDIV_CODE->setText("01");
             s->txtCHIM_CNT->setText("24");
             // The structure follows the group and the sub-structure follows the structure,
             // because a change of parent re-checks the codes below it; the division follows the
             // buyer above for the same reason.
             s->TXTTF_CODE->setText("01");
             s->TXTTFS_CODE->setText("011");
             s->TXTYARN_GUBUN->setText("C'T");
             s->TxtCombo->setText("O'B");
             s->TXTCHARGE_CODE->setText("KIM");
             s->TxtOut_Com->setText("0009");
             // This option alone moves the call from KNTQ0107_4 to KNTQ0107_4_AMT; the fifteen
             // values keep their places.
             s->OPTS->setValue(true);
         },
         false, "KNTQ0107_4_AMT: 2031/03/14|0002||3|P1|B1|01|24||01|011|C'T|O'B|KIM|0009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second round on the screen holds a result, and the reset asks before dropping
        // it.
        if (s->mode == "조회") answerBox(dialogs, 3);
        // The reset clears the conditions of the round before, so the first case really sends
        // nothing but the day.
        s->Data_Insert();
        c.set();
        styleLogCalls().clear();
        // With no condition but the day the screen asks whether all data is wanted. That question
        // is a second one, apart from the one about the reset.
        if (c.asked) answerBox(dialogs, 3); // every data: yes
        s->Data_Query();
        ASSERT_EQ(styleLogCalls().size(), 1);
        EXPECT_EQ(styleLogCalls()[0], c.call);
    }
    // the needle count goes bare, the texts quoted with their quotes doubled
    const QString sql = s->fnStatement();
    EXPECT_TRUE(sql.startsWith("EXEC KNTQ0107_4_AMT '2031/03/14', '0002', '', '3', 'P1', 'B1', '01', 24, ''")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("'C''T', 'O''B'")) << sql.toStdString();
}

TEST_F(StyleLogGrid, ARefusedDateOrQuestionKeepsTheResult)
{
    auto* s = query({rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "60")});
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // Row count and tip are noted before the refusals, so that each round is compared with the
    // first result and not with what the round before left.
    const int listed = g.MaxRows();
    const QString tip = s->SSNav.Tips[0]->TipText();
    // The two bad dates are answered with 1 on a plain notice. The third case has a valid date and
    // gets as far as the question about querying again, which 4 refuses.
    const struct {
        const char* what;
        QString date;
        long press;
        QString title;
    } cases[] = {
        {"the 30th of February", "2026/02/30", 1, "조회일자 확인"},
        {"an empty date", "", 1, "조회일자 확인"},
        {"the re-query refused", "2031/03/14", 4, "조회 확인"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->NOWDate->setText(c.date);
        std::vector<BoxSeen> boxes;
        answerBox(dialogs, c.press, &boxes);
        styleLogCalls().clear();
        s->Data_Query();
        // Exactly one box means that a bad date stops the query before the question about querying
        // again could appear.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        // Nothing reached the database, so the old rows, mode, tip and sums have to stand as they
        // were.
        EXPECT_TRUE(styleLogCalls().isEmpty());
        EXPECT_EQ(g.MaxRows(), listed);
        EXPECT_EQ(s->mode, "조회");
        EXPECT_EQ(s->SSNav.Tips[0]->TipText(), tip);
        EXPECT_EQ(sums(s), "100|10|40|60");
    }
}

} // namespace

namespace {

// Its TearDown does not call the one of StyleLogGrid, so it has to put back by itself both sets of
// procedures that the fixtures replaced.
class StyleLogFailing : public StyleLogGrid {
protected:
    // The failure's box is this test's point.
    void TearDown() override
    {
        queries::registerStyleRequirementProcedures(db::Registry::instance());
        queries::registerRequirementLogProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(StyleLogFailing, AStatementThatCannotRunShowsTheDatabasesText)
{
    auto* s = query({rec("0002", "NIKE", "ST-1", "JERSEY", "1", "1", "0001", "0009", "F1", "100", "10", "40", "60")});
    ASSERT_NE(s, nullptr);
    // The first query has already succeeded, so the failure meets a filled grid. Only this
    // procedure needs to throw, because the amount option is not chosen.
    db::Registry::instance().addProcedure("KNTQ0107_4", [](db::ProcedureContext&) { throw db::ProcedureError("NO_SUCH_LOT_TABLE"); });
    answerBox(dialogs, 3); // query again: yes
    s->Data_Query();
    bool shown = false;
    // The question about querying again is among the shown dialogs too, so only boxes with the
    // application's title are searched for the text.
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.title == gsMsgTitle()) shown = shown || d.text.contains("NO_SUCH_LOT_TABLE");
    EXPECT_TRUE(shown) << "the error box carries the database's text";
    // A failed statement does not keep the old result, unlike a refused question: the rows are
    // gone and the mode is back at 추가.
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 0);
    EXPECT_EQ(s->mode, "추가");
    // The busy flag has to be released on the failing path as well, or it would stay set after the
    // error.
    EXPECT_FALSE(gbQueryBusy);
}

} // namespace
