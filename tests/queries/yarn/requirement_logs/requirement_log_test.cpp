// The two requirement logs' grid on the rows of the fixture: the columns as the logs define them,
// the subtotal rows with their labels, amounts and colours, the figures a group repeats counted
// once, the joined cells, the memo spread over a style's rows, the grand total, and the sum grid
// following the grid's widths and sideways scrolling; the receipt side's lot and brand whole on a
// full-width window; the statements and the lists.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_test_support.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/requirement_logs/requirement_log_fixture.h"

namespace {

using queries::RequirementLog;

class LogGrid : public queriestest::RequirementLogs {
public:
    // The cells of a row, trimmed, joined by "|".
    static QString cells(fpSpread& g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << g.GetText(c, row).trimmed();
        return out.join("|");
    }
    // The rows a column's span covers from `row` (1 when the cell stands alone).
    static int spanned(fpSpread& g, int col, int row)
    {
        int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        const int kind = g.GetCellSpan(col, row, &anchorCol, &anchorRow, &cols, &rows);
        if (kind == ss::SpanNo) return 1;
        return anchorRow == row ? rows : 0;
    }
    static QColor back(fpSpread& g, int col, int row)
    {
        g.Col = col;
        g.Row = row;
        return g.BackColor();
    }
    template <class S>
    S* query(const char* id, const std::vector<QStringList>& records)
    {
        rows(records);
        auto* s = open<S>(id);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->TxtCust_CODE->setText("0002");
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
};

TEST_F(LogGrid, IssueSideSubtotalRowsJoinsAndMemo)
{
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issueRows());
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // label columns: 계 11, 소계 8, STYLE계 4, 바이어계 3, 거래처계 2
    const struct {
        int row;
        const char* label; // "" a data row
        int labelCol;
        // 오더량|필요량|금일투입|금일반입|투입누계|투입잔량; a "계" row sums no order quantity: its
        // cell repeats the combination's (columns up to the label's repeat the row above) and so
        // merges into it
        const char* amounts;
    } expected[] = {
        {1, "", 0, "100.00|60.00|5.00|1.00|30.00|20.00"},
        {2, "", 0, "100.00|60.00|3.00|0.00|10.00|20.00"},
        {3, "계", 11, "100.00|60.00|8.00|1.00|40.00|20.00"},
        {4, "", 0, "100.00|40.00|2.00|0.00|20.00|15.00"},
        {5, "", 0, "100.00|40.00|1.00|1.00|5.00|15.00"},
        {6, "계", 11, "100.00|40.00|3.00|1.00|25.00|15.00"},
        {7, "소계", 8, "100.00|100.00|11.00|2.00|65.00|35.00"},
        {8, "", 0, "50.00|25.00|4.00|0.00|20.00|5.00"},
        {9, "계", 11, "50.00|25.00|4.00|0.00|20.00|5.00"},
        {10, "소계", 8, "50.00|25.00|4.00|0.00|20.00|5.00"},
        {11, "STYLE계", 4, "150.00|125.00|15.00|2.00|85.00|40.00"},
        {12, "바이어계", 3, "150.00|125.00|15.00|2.00|85.00|40.00"},
        {13, "거래처계", 2, "150.00|125.00|15.00|2.00|85.00|40.00"},
        {14, "", 0, "10.00|8.00|2.00|0.00|6.00|2.00"},
        {15, "계", 11, "10.00|8.00|2.00|0.00|6.00|2.00"},
        {16, "소계", 8, "10.00|8.00|2.00|0.00|6.00|2.00"},
        {17, "STYLE계", 4, "10.00|8.00|2.00|0.00|6.00|2.00"},
        {18, "바이어계", 3, "10.00|8.00|2.00|0.00|6.00|2.00"},
        {19, "거래처계", 2, "10.00|8.00|2.00|0.00|6.00|2.00"},
    };
    ASSERT_EQ(g.MaxRows(), 19);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(cells(g, e.row, {9, 13, 16, 17, 18, 19}), QString::fromUtf8(e.amounts));
        if (e.labelCol == 0) continue;
        EXPECT_EQ(g.GetText(e.labelCol, e.row), QString::fromUtf8(e.label));
        // the keys to the left repeat the row above; the colours start at the label's column
        for (int c = 1; c < e.labelCol; ++c) EXPECT_EQ(g.GetText(c, e.row), g.GetText(c, e.row - 1)) << c;
        EXPECT_EQ(back(g, e.labelCol, e.row), back(g, 25, e.row));
        EXPECT_NE(back(g, e.labelCol - 1, e.row), back(g, e.labelCol, e.row));
        g.Col = e.labelCol;
        EXPECT_EQ(g.ForeColor(), QColor(0, 0, 250));
    }
    EXPECT_EQ(back(g, 11, 3), QColor(250, 250, 250));
    EXPECT_EQ(back(g, 8, 7), QColor(240, 240, 240));
    EXPECT_EQ(back(g, 4, 11), QColor(230, 230, 230));
    EXPECT_EQ(back(g, 3, 12), QColor(220, 220, 220));
    EXPECT_EQ(back(g, 2, 13), QColor(210, 210, 210));
    // the grand total: the order quantity once per combination, each yarn's required and balance once
    EXPECT_EQ(cells(*s->SSNav.SS_SUM, 1, {9, 13, 16, 17, 18, 19}), "160.00|133.00|17.00|2.00|91.00|42.00");

    // the required quantity joined with the balance over each yarn line of two lots, not over one lot
    for (const auto& [row, rows] : {std::pair{1, 2}, {4, 2}, {8, 1}, {14, 1}}) {
        EXPECT_EQ(spanned(g, 13, row), rows) << row;
        EXPECT_EQ(spanned(g, 19, row), rows) << row;
    }
    // the memo over the style's data, 계 and 소계 rows; outside it the outer subtotal rows' memo
    // cells stay empty and editable
    EXPECT_EQ(spanned(g, 20, 1), 10);
    EXPECT_EQ(spanned(g, 20, 14), 3);
    for (int r : {1, 3, 7, 10}) EXPECT_EQ(cells(g, r, {20, 25}), "M-A|M-A") << r;
    for (int r : {11, 12, 13}) EXPECT_EQ(cells(g, r, {20, 25}), "|") << r;
    EXPECT_EQ(cells(g, 16, {20, 25}), "M-B|M-B");
    for (int r : {1, 2, 4, 5, 8, 14}) EXPECT_DOUBLE_EQ(g.RowHeight(r), 20.45) << r;
    for (int r : {3, 7, 11}) EXPECT_LT(g.RowHeight(r), 20.45) << r;
    EXPECT_TRUE(s->SSNav.Tips[0]->TipText().contains("레코드수 : 6 건 (라인수 : 19 라인)")) << s->SSNav.Tips[0]->TipText().toStdString();
}

TEST_F(LogGrid, ReceiptSideLossRateJoinedExceptForTheStylesLastYarnCode)
{
    auto* s = query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // Y1 L1, L2, 계, Y2 L3, L4, 계, 소계 (ST-R), Y3 L5, 계, 소계 (ST-S), 바이어계, 거래처계
    const char* labels[] = {"", "", "계", "", "", "계", "소계", "", "계", "소계", "바이어계", "거래처계"};
    const int labelCol[] = {0, 0, 9, 0, 0, 9, 4, 0, 9, 4, 3, 2};
    ASSERT_EQ(g.MaxRows(), 12);
    for (int r = 1; r <= 12; ++r)
        if (labelCol[r - 1]) { EXPECT_EQ(g.GetText(labelCol[r - 1], r), QString::fromUtf8(labels[r - 1])) << r; }
    EXPECT_EQ(cells(g, 3, {6, 11, 14, 15, 16, 17}), "200.00|90.00|15.00|1.00|70.00|40.00");
    EXPECT_EQ(cells(g, 7, {6, 11, 14, 15, 16, 17}), "200.00|150.00|25.00|3.00|105.00|65.00");
    EXPECT_EQ(cells(*s->SSNav.SS_SUM, 1, {6, 11, 14, 15, 16, 17}), "230.00|162.00|26.00|3.00|109.00|73.00");
    EXPECT_EQ(back(g, 9, 3), QColor(240, 240, 240));
    EXPECT_EQ(back(g, 4, 7), QColor(230, 230, 230));
    const struct {
        int row, lossRate, required;
    } joins[] = {{1, 2, 2}, {4, 1, 2}, {8, 1, 1}};
    for (const auto& j : joins) {
        EXPECT_EQ(spanned(g, 10, j.row), j.lossRate) << j.row;
        EXPECT_EQ(spanned(g, 11, j.row), j.required) << j.row;
        EXPECT_EQ(spanned(g, 17, j.row), j.required) << j.row;
    }
    // the memo over the data and 계 rows; the "소계" row is outside it and keeps no memo
    EXPECT_EQ(spanned(g, 18, 1), 6);
    EXPECT_EQ(spanned(g, 18, 8), 2);
    EXPECT_EQ(cells(g, 6, {18, 20}), "R-MEMO|R-MEMO");
    EXPECT_EQ(cells(g, 7, {18, 20}), "|");
    EXPECT_EQ(cells(g, 9, {18, 20}), "S-MEMO|S-MEMO");
}

// On a full-width window (the demo's screen) a lot number and a brand of the receipt side show
// whole on one line: a lot has no blank to wrap at and was cut, "Thai Acrylic" wrapped.
TEST_F(LogGrid, ReceiptSideLotAndBrandShowWhole)
{
    gfrmMain->resize(1600, 1000);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* s = query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
    ASSERT_NE(s, nullptr);
    QCoreApplication::processEvents();
    fpSpread& g = *s->SSNav.SS;
    const QFontMetrics fm(g.cellView()->font());
    for (const auto& [col, text] : {std::pair{12, "LT25120001-1"}, {13, "Thai Acrylic"}})
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(text)) + 6, controls::colUnitsToPixels(g.ColWidth(col))) << text;
}

TEST_F(LogGrid, TheColumnsAsTheLogsDefineThem)
{
    const struct {
        const char* id;
        int cols;
        QList<int> shown;
        int memo;
    } cases[] = {
        {"KNTQ0107_3", 25, {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20},
        {"KNTQ0107_1", 20, {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<RequirementLog>(c.id);
        ASSERT_NE(s, nullptr);
        fpSpread& g = *s->SSNav.SS;
        EXPECT_EQ(g.MaxCols(), c.cols);
        EXPECT_EQ(s->SSNav.HeaderRows, 1);
        EXPECT_EQ(s->SSNav.FixedPageRows, 11);
        EXPECT_EQ(s->SSNav.RowHeightMode, -1);
        QList<int> shown;
        for (int col = 1; col <= c.cols; ++col) {
            g.Col = col;
            if (!g.ColHidden()) shown << col;
        }
        EXPECT_EQ(shown, c.shown);
        // locked columns light yellow, the memo white and editable
        EXPECT_EQ(back(g, 2, 1), QColor(255, 255, 192));
        EXPECT_EQ(back(g, c.memo, 1), QColor(Qt::white));
        g.Col = c.memo;
        g.Row = 1;
        EXPECT_FALSE(g.Lock());
        g.Col = 2;
        EXPECT_TRUE(g.Lock());
        EXPECT_EQ(s->SSNav.SS_SUM->GetText(0, 1), "합계");
    }
}

TEST_F(LogGrid, TheSumGridFollowsWidthsAndSidewaysScrolling)
{
    for (const char* id : {"KNTQ0107_3", "KNTQ0107_1"}) {
        SCOPED_TRACE(id);
        auto* s = query<RequirementLog>(id, std::string(id) == "KNTQ0107_3" ? issueRows() : receiptRows());
        ASSERT_NE(s, nullptr);
        fpSpread& g = *s->SSNav.SS;
        fpSpread& sum = *s->SSNav.SS_SUM;
        for (int c = 2; c <= 6; ++c) EXPECT_EQ(sum.ColWidth(c), g.ColWidth(c)) << c;
        g.setColWidth(3, 22);
        g.ColWidthChange(3, 3);
        EXPECT_EQ(sum.ColWidth(3), 22);
        g.setLeftCol(6);
        EXPECT_EQ(sum.LeftCol(), 6);
        sum.setLeftCol(3);
        EXPECT_EQ(g.LeftCol(), 3);
    }
}

TEST_F(LogGrid, TheStatementsCarryTheConditionsQuoted)
{
    auto* issue = open<KNTQ0107_3>("KNTQ0107_3");
    auto* receipt = open<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_TRUE(issue && receipt);
    for (RequirementLog* s : {static_cast<RequirementLog*>(issue), static_cast<RequirementLog*>(receipt)}) {
        s->NOWDate->setText("2031/03/13");
        s->TxtCust_CODE->setText(" 0002 ");
        s->CBOGUBUN->setListIndex(1);
        s->TXTPO_NO->setText("P1");
        s->CBOYNAME->setListIndex(1);
        s->CBOYNAME->Click();
        s->txtYARN_GROUP1->setText("CM");
        s->txtTHICK_CODE->setText("30");
        s->TXTCOLOR->setText("O'RED");
        s->TXTBUY_CODE->setText("B1");
        s->txtDIV_CODE->setText("D1");
        s->TXTMI->setText("MI");
        s->TXTETC->setText("ET");
    }
    receipt->CBOYNAME->setListIndex(0); // "전체": every grade, no code
    receipt->CBOYNAME->Click();
    issue->TXTWS_SERL->setText("12");
    receipt->TXTCHARGE_CODE->setText("C9");
    EXPECT_EQ(issue->CBOYCODE->Text(), "1");
    EXPECT_EQ(issue->fnStatement(),
              " EXEC KNTQ0107_10 \r\n '2031/03/13', \r\n '0002', \r\n '1', \r\n '진행', \r\n 'P1', \r\n 'CM', \r\n '30', \r\n 'O''RED', \r\n"
              " '1', \r\n '1', \r\n '', \r\n 'B1', \r\n 'D1',  \r\n 'MI', \r\n 'ET',   12\r\n");
    issue->TXTWS_SERL->setText("");
    EXPECT_TRUE(issue->fnStatement().endsWith(" 'ET',   0\r\n"));
    issue->TXTWS_SERL->setText("1; DROP TABLE X");
    EXPECT_TRUE(issue->fnStatement().endsWith(" 'ET',   0\r\n")) << "a serial that is no number goes as none";
    EXPECT_EQ(receipt->CBOYCODE->Text(), "");
    EXPECT_EQ(receipt->fnStatement(), " EXEC KNTQ0107_7 \r\n '2031/03/13',  '0002',  '진행',  'P1',  '',  'CM',  '30',  'O''RED',  'B1', "
                                          " 'D1',  '',  'MI',  'ET',  'C9' ");
}

TEST_F(LogGrid, TheListsOfBothSides)
{
    auto* issue = open<KNTQ0107_3>("KNTQ0107_3");
    auto* receipt = open<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_TRUE(issue && receipt);
    const auto items = [](ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out.join("|");
    };
    EXPECT_EQ(items(issue->CBOYNAME), "|R/W|선염|멜란지|SP");
    EXPECT_EQ(items(issue->CBOYCODE), "|1|2|3|4");
    EXPECT_EQ(items(receipt->CBOYNAME), "전체|R/W|선염");
    EXPECT_EQ(items(receipt->CBOYCODE), "|1|2");
    for (RequirementLog* s : {static_cast<RequirementLog*>(issue), static_cast<RequirementLog*>(receipt)}) {
        EXPECT_EQ(items(s->CBOGUBUN), "|진행|미진행");
        EXPECT_EQ(items(s->cboTEAM_NAME), "|영업1팀|영업2팀");
        EXPECT_EQ(s->CBOYNAME->ListIndex(), -1);
        EXPECT_EQ(s->cboTEAM_NAME->ListIndex(), -1);
        s->cboTEAM_NAME->setListIndex(2);
        s->cboTEAM_NAME->Click();
        EXPECT_EQ(s->cboTEAM_CODE->Text(), "2022");
    }
}

} // namespace
