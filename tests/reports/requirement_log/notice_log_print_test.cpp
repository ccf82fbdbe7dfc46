// What a double-click on the daily requirement notice log opens, by column and row kind.
#include <gtest/gtest.h>

#include "reports/requirement_log/notice_log.h"

namespace {

using reports::NoticeLogRow;
using namespace reports::notice;

// Flattens a request into one text: the report id, the formulas as name=value, then the parameters
// as position:value. "-" stands for a double-click that opens nothing.
QString described(const std::optional<ReportRequest>& r)
{
    if (!r) return "-";
    QStringList parts = {r->reportId};
    for (const auto& [name, value] : r->formulas) parts << name + "=" + value;
    for (const auto& [pos, value] : r->parameters) parts << QString::number(pos) + ":" + value;
    return parts.join('|');
}

TEST(NoticeLogPrint, ByColumnAndRow)
{
    // Worksheet 2, round 3 and combination number 4 differ on purpose of the comparison: two
    // parameters in swapped places would show. The cut flag 1 adds the second row.
    const std::vector<NoticeLogRow> rows = reports::fnNoticeLogFill(
        {{"0002", "AAA", "P1", "ST-1", "2", "WS-A", "3", "2031/03/30", "4", "RED", "500", "60", "180", "320", "SHIPA", "NOTE", "0301", "0009", "40",
          "3", "9", "1", "31"}},
        -1);
    ASSERT_EQ(rows.size(), 5u); // line, cut row, round, style, total
    // The typed style " ST " goes trimmed into the notice, while the work order takes the style
    // ST-1 of the row itself.
    const reports::NoticeLogPrintValues v{"2031/03/15", " ST ", "S1001", "김민수"};
    const QString workOrder = "KNTQ0111|GUSER_NAME='김민수'|STYLE='ST-1'|1:0002|2:P1|3:2031/03/15|4:|5:|6:|7:";
    const QString notice = "KNTQ0107_1|TODAY='접수일자 : 2031년 03월 15일 토요일'|USER='S1001'|USER_NAME='보 고 자 : 김민수'|STYLE='ST'|1:P1|2:0002|3:4|4:2|5:3|"
                           "6:0301|7:0009|8:|9:|10:|11:";
    const struct {
        const char* what;
        // Columns count from 1 as in the grid, 0 being the row header, whereas `row` is an index
        // from 0 into the filled rows.
        int col;
        std::size_t row;
        QString opens;
    } cases[] = {
        {"the row header", 0, 0, workOrder},
        {"the fabric, the last column of the work order", kFabric, 0, workOrder},
        {"the PO column, the first of the notice", kPo, 0, notice},
        {"the round", kStep, 0, notice},
        {"the ship-to, the last of the notice", kShipTo, 0, notice},
        {"the memo", kMemo, 0, "-"},
        {"a hidden column", kSerial, 0, "-"},
        {"the cut row as its line", kCustomer, 1, workOrder},
        {"the cut row's notice as its line's", kCombo, 1, notice},
        {"the round subtotal", kCustomer, 2, "-"},
        {"the style subtotal", kStep, 3, "-"},
        {"the total", kCustomer, 4, "-"},
    };
    for (const auto& k : cases) EXPECT_EQ(described(reports::fnNoticeLogPrint(k.col, rows[k.row], v)), k.opens) << k.what;

    NoticeLogRow blank;
    // A row whose cells are all empty, like the one of an empty grid, names no order to print.
    blank.cells = QStringList(kColumns, QString());
    EXPECT_EQ(described(reports::fnNoticeLogPrint(kStep, blank, v)), "-");
    // a worksheet beyond 16 bits: named, nothing opened
    NoticeLogRow big = rows[0];
    // The column constants count from 1 and the cells from 0, hence the - 1. 40000 is above 32767,
    // the largest signed 16-bit number.
    big.cells[kSerial - 1] = "40000";
    QString error;
    EXPECT_EQ(described(reports::fnNoticeLogPrint(kStep, big, v, &error)), "-");
    EXPECT_EQ(error, "WS_SERL: 40000");
}

TEST(NoticeLogPrint, Today)
{
    // Blanks around the date are dropped, and the weekday is worked out from the date.
    EXPECT_EQ(reports::fnNoticeLogToday(" 2008/05/01 "), "접수일자 : 2008년 05월 01일 목요일");
}

} // namespace
