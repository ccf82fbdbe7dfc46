// The two requirement logs queried on the mill's day through their real procedures: every grid row
// with its subtotal label and amounts, the grand total in the sum grid, the line count of the
// information text counting the subtotal rows, and the joined cells of a yarn's lots.
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_test_support.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/day_log_fixture.h"

namespace requirement_log_day_test {

using queries::RequirementLog;

class DayLogScreens : public queriestest::DayLogs {
public:
    // The query of the whole day, the all-data question answered Yes.
    template <class S>
    S* queryDay(const char* id)
    {
        auto* s = open<S>(id);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->NOWDate->setText("2031/03/14");
        answerBox(dialogs, 3);
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
    // "label|order|required|day 1|day 2|to date|balance" of a grid row; the label is that of the
    // row's subtotal level, "" for a data row.
    static QString row(RequirementLog& s, fpSpread& g, int r)
    {
        const queries::LogColumns& c = s.logColumns();
        QString label;
        for (const queries::LogLevel& l : c.levels)
            if (g.GetText(l.labelCol, r) == QString::fromUtf8(l.label)) label = QString::fromUtf8(l.label);
        QStringList out{label};
        for (int col : {c.order, c.required, c.day1, c.day2, c.toDate, c.balance}) out << g.GetText(col, r).trimmed();
        return out.join("|");
    }
    static QStringList grid(RequirementLog& s)
    {
        fpSpread& g = *s.SSNav.SS;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) out << row(s, g, r);
        return out;
    }
    static int spanned(fpSpread& g, int col, int r)
    {
        int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        if (g.GetCellSpan(col, r, &anchorCol, &anchorRow, &cols, &rows) == ss::SpanNo) return 1;
        return anchorRow == r ? rows : 0;
    }
};

TEST_F(DayLogScreens, IssueSideRowsFromTheProcedure)
{
    auto* s = queryDay<KNTQ0107_3>("KNTQ0107_3");
    ASSERT_NE(s, nullptr);
    const QString st = "100.00|100.00|7.00|1.00|71.00|29.00";
    const QString style = "145.00|145.00|7.00|1.00|91.00|54.00";
    const QString b = "10.00|10.00|0.00|0.00|6.00|4.00";
    EXPECT_EQ(grid(*s), QStringList({
                            "|100.00|60.00|5.00|1.00|34.00|16.00", "|100.00|60.00|0.00|0.00|10.00|16.00",
                            "계|100.00|60.00|5.00|1.00|44.00|16.00", "|100.00|40.00|2.00|0.00|22.00|13.00",
                            "|100.00|40.00|0.00|0.00|5.00|13.00", "계|100.00|40.00|2.00|0.00|27.00|13.00", "소계|" + st,
                            "|45.00|31.50|0.00|0.00|20.00|11.50", "계|45.00|31.50|0.00|0.00|20.00|11.50",
                            "|45.00|13.50|0.00|0.00|0.00|13.50", "계|45.00|13.50|0.00|0.00|0.00|13.50",
                            "소계|45.00|45.00|0.00|0.00|20.00|25.00", "STYLE계|" + style, "바이어계|" + style, "거래처계|" + style,
                            "|" + b, "계|" + b, "소계|" + b, "STYLE계|" + b, "바이어계|" + b, "거래처계|" + b,
                        }));
    fpSpread& sum = *s->SSNav.SS_SUM;
    const queries::LogColumns& c = s->logColumns();
    QStringList total;
    for (int col : {c.order, c.required, c.day1, c.day2, c.toDate, c.balance}) total << sum.GetText(col, 1).trimmed();
    EXPECT_EQ(total.join("|"), "155.00|155.00|7.00|1.00|97.00|58.00");
    EXPECT_TRUE(s->SSNav.Tips[0]->TipText().contains("레코드수 : 7 건 (라인수 : 21 라인)")) << s->SSNav.Tips[0]->TipText().toStdString();
    EXPECT_TRUE(s->SSNav.Tips[0]->TipText().startsWith("기준일자 : 2031/03/14"));
    // a yarn line of two lots joins its required quantity; the yarn never issued stands alone
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(spanned(g, c.required, 1), 2);
    EXPECT_EQ(spanned(g, c.required, 10), 1);
    EXPECT_EQ(g.GetText(14, 10), "") << "the yarn never issued has no lot";
}

TEST_F(DayLogScreens, ReceiptSideRowsFromTheProcedure)
{
    auto* s = queryDay<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_NE(s, nullptr);
    const QString style = "145.00|157.30|22.00|2.00|100.00|57.30";
    const QString b = "10.00|10.00|0.00|0.00|12.00|-2.00";
    EXPECT_EQ(grid(*s), QStringList({
                            "|145.00|103.80|0.00|2.00|48.00|45.80", "|145.00|103.80|10.00|0.00|10.00|45.80",
                            "계|145.00|103.80|10.00|2.00|58.00|45.80", "|145.00|40.00|0.00|0.00|30.00|10.00",
                            "계|145.00|40.00|0.00|0.00|30.00|10.00", "|145.00|13.50|8.00|0.00|8.00|1.50",
                            "|145.00|13.50|4.00|0.00|4.00|1.50", "계|145.00|13.50|12.00|0.00|12.00|1.50", "소계|" + style,
                            "바이어계|" + style, "거래처계|" + style, "|" + b, "계|" + b, "소계|" + b, "바이어계|" + b,
                            "거래처계|" + b,
                        }));
    const queries::LogColumns& c = s->logColumns();
    fpSpread& sum = *s->SSNav.SS_SUM;
    QStringList total;
    for (int col : {c.order, c.required, c.day1, c.day2, c.toDate, c.balance}) total << sum.GetText(col, 1).trimmed();
    EXPECT_EQ(total.join("|"), "155.00|167.30|22.00|2.00|112.00|55.30");
    EXPECT_TRUE(s->SSNav.Tips[0]->TipText().contains("레코드수 : 6 건 (라인수 : 16 라인)")) << s->SSNav.Tips[0]->TipText().toStdString();
    // the loss rate joins over the lots of a yarn code that a yarn code follows, not over the
    // style's last yarn code (its two lots); the required quantity joins over both
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(spanned(g, c.lossRate, 1), 2);
    EXPECT_EQ(spanned(g, c.lossRate, 6), 1);
    EXPECT_EQ(spanned(g, c.required, 6), 2);
}

} // namespace requirement_log_day_test
