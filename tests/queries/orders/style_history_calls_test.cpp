// The style in/out history's statements, click keys and order-list subtotals, without widgets.
#include <gtest/gtest.h>

#include "queries/orders/style_history_calls.h"

namespace {

using namespace queries;

StyleHistoryConditions conditions(bool representative)
{
    StyleHistoryConditions c;
    // The blanks around the date are deliberate: the expected statements hold '2031/04/01' without
    // them.
    c.from = " 2031/04/01 ";
    c.to = "2031/04/30";
    c.comCode = "0002";
    c.styleNo = "ST'1";
    // Style and representative PO are both filled whatever the flag, so the statement shows which
    // one the flag picked: ST'1 when it is off, P9 when it is on.
    c.repPoNo = "P9";
    c.representative = representative;
    c.buyCode = "B1";
    c.divCode = "KIM";
    c.team = "T1";
    c.tgCode = "";
    return c;
}

// An order row's columns: keys, names, figures, the buyer code last.
QStringList orderRow()
{
    // Twenty-two fields. Click columns count from 1, so column 5 is index 4, the customer name
    // AAA, while the keys come from the leading fields and the buyer code from the last, index 21.
    return {"0002", "P1", "3", "1", "AAA", "O'HARA", "NIKE", "ST-1", "BODY", "JERSEY", "WS", "24", "62", "180",
            "1", "2", "3", "4", "5", "6", "7", "B1"};
}

TEST(StyleHistoryCalls, OrderCallPieceByPiece)
{
    // The statements are compared to the last blank. The gap after the flag differs: 32 blanks
    // after an empty flag, 34 after '1'.
    const QString blanks32(32, ' '), blanks34(34, ' ');
    EXPECT_EQ(fnStyleHistoryOrderCall(conditions(false)),
              "EXEC KNTQ0118                        '2031/04/01',     '2031/04/30',       '0002',  'ST''1',   ''," + blanks32
                  + " 'B1',     'KIM',     'T1',     ''    ");
    // Ticked, the PO P9 takes the place of the style and the flag becomes '1'; the other arguments
    // stay the same.
    EXPECT_EQ(fnStyleHistoryOrderCall(conditions(true)),
              "EXEC KNTQ0118                        '2031/04/01',     '2031/04/30',       '0002',  'P9',   '1'," + blanks34
                  + " 'B1',     'KIM',     'T1',     ''    ");
}

TEST(StyleHistoryCalls, ClickKeysByColumn)
{
    QStringList subtotal = orderRow();
    for (int i = 5; i < 21; ++i) subtotal[i] = i == 4 ? "거래처 계" : QString();
    // Twenty-two empty strings with a caption at index 4. The customer code at index 0 is empty,
    // so a click on this row yields no customer, and the caption is not taken for one.
    QStringList totalRow(22);
    totalRow[4] = "오더 계";
    const struct {
        const char* what;
        QStringList row;
        int col;
        QString keys; // customer|PO|serial|contact|buyer
    } cases[] = {
        {"customer column: the customer alone", orderRow(), 5, "0002||||"},
        {"contact column", orderRow(), 6, "0002|||O'HARA|"},
        {"buyer column: the contact too", orderRow(), 7, "0002|||O'HARA|B1"},
        {"style column: PO, buyer and contact", orderRow(), 8, "0002|P1||O'HARA|B1"},
        {"a later column: all five", orderRow(), 10, "0002|P1|3|O'HARA|B1"},
        {"the total row: an empty customer", totalRow, 5, "||||"},
    };
    for (const auto& c : cases) {
        // A fresh set of keys per case, so a key that the clicked column does not fill shows as
        // empty and not as a leftover. Column 7, for example, gives the contact and B1 but no PO.
        StyleHistoryKeysShown k;
        sbStyleHistoryClickKeys(k, c.row, c.col);
        EXPECT_EQ(QStringList({k.comCode, k.poNo, k.wsSerl, k.div, k.buyCode}).join('|'), c.keys) << c.what;
    }
}

TEST(StyleHistoryCalls, DetailCalls)
{
    // The keys carry March dates and the conditions April ones, so the expected text tells which
    // of the two a date came from.
    StyleHistoryKeysShown k{"2031/03/01", "2031/03/31", "0002", "P1", "3", "O'HARA", "B1"};
    const StyleHistoryConditions c = conditions(false);
    const QString flag = " '',"  + QString(32, ' ');
    // value and closing text, one after the other: " '" value "', " then " '" ... ("',  '")
    const QString head = " '2031/03/01',  '2031/03/31', '0002',  'ST''1',  " + flag;
    // The query's period first; the second and fourth add the date boxes as they stand now.
    EXPECT_EQ(fnStyleHistoryYarnCall(c, k, 10), "EXEC KNTQ0118_1" + head + " 'B1',  'O''HARA',  'T1',     '',     'P1'");
    // Column 5 stands for the customer alone: buyer, contact and PO go out empty although the keys
    // still hold them. The team comes from the conditions and stays.
    EXPECT_EQ(fnStyleHistoryYarnCall(c, k, 5), "EXEC KNTQ0118_1" + head + " '',  '',  'T1',     '',     ''");
    // The receipt call takes no column and passes buyer, contact and PO as they are, then the yarn
    // code and the April dates of the conditions.
    EXPECT_EQ(fnStyleHistoryReceiptCall(c, k, "10001"),
              "EXEC KNTQ0118_2" + QString(21, ' ') + "\r\n" + head
                  + " 'B1',  'O''HARA',  'T1',     '',     'P1', '10001',  '2031/04/01',    \r\n '2031/04/30'      \r\n");
    EXPECT_EQ(fnStyleHistoryFabricCall(c, k, 10),
              "EXEC KNTQ0118_3" + QString(21, ' ') + "\r\n" + head + " 'B1',  'O''HARA',  'T1',     '',     'P1', '3'          ");
    // At column 7 buyer and contact are passed and the PO is emptied, yet the serial '3' is still
    // sent.
    EXPECT_EQ(fnStyleHistoryFabricCall(c, k, 7),
              "EXEC KNTQ0118_3" + QString(21, ' ') + "\r\n" + head + " 'B1',  'O''HARA',  'T1',     '',     '', '3'          ");
    // The quote in O'KNIT is doubled like those in the style and the contact, so it cannot end the
    // SQL string early.
    EXPECT_EQ(fnStyleHistoryLotCall(c, k, "O'KNIT", "RED"),
              "EXEC KNTQ0118_4" + QString(21, ' ') + "\r\n" + head
                  + " 'B1',  'O''HARA',  'T1',     '',     'P1', 'O''KNIT',  'RED',  '2031/04/01',    \r\n '2031/04/30'      \r\n");
    // With the representative ticked every statement carries its PO and the flag '1'.
    const StyleHistoryConditions r = conditions(true);
    // The part that differs when the flag is on. The rest of each statement is compared in full
    // above, so finding this piece is enough.
    const QString rep = " '0002',  'P9',   '1'," + QString(34, ' ') + " 'B1'";
    for (const QString& s : {fnStyleHistoryYarnCall(r, k, 10), fnStyleHistoryReceiptCall(r, k, "1"), fnStyleHistoryFabricCall(r, k, 10),
                             fnStyleHistoryLotCall(r, k, "F", "C")})
        EXPECT_TRUE(s.contains(rep)) << s.toStdString();
}

// A record of the procedure: customer, contact, buyer, style and figures 14..20 (the order
// quantity 14 first).
QStringList record(const char* com, const char* customer, const char* contact, const char* buyer, const char* style, const char* po,
                   QStringList figures, const char* buyCode = "B1")
{
    // Fourteen fields come before the figures. The caller must pass exactly seven figures, or the
    // buyer code added last would miss index 21.
    QStringList f = {com, po, "1", "1", customer, contact, buyer, style, "", "", "", "", "", ""};
    f += figures;
    f << buyCode;
    // Moves the order quantity behind the three figures that follow it: 10, 20, 5, 15 becomes 20,
    // 5, 15, 10, which puts it in column 18. The later figures keep their places.
    return fnStyleHistoryColumns(f);
}

// The rows as "level:caption column text|columns 15..22".
QStringList shown(const std::vector<QStringList>& rows)
{
    const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(rows, fnStyleHistorySubtotalShape());
    QStringList out;
    // Level 0 is a record itself, 1 to 4 the style, buyer, contact and customer subtotals, 5 the
    // grand total. The text keeps the four caption columns, then seven figures and the buyer code.
    for (const gridtools::SubtotalTableRow& r : t.rows)
        out << QString::number(r.level) + ":" + r.fields.mid(4, 4).join('/') + "|" + r.fields.mid(14, 8).join('|');
    return out;
}

TEST(StyleHistoryCalls, OrderListSubtotals)
{
    // The third figure of f2 is empty: its own row shows it empty, its subtotals show 0.00.
    // Together with f1 the grand total is 20 + 2 = 22.00, 5 + 0 = 5.00, 15 + 1 = 16.00 and 10 + 1
    // = 11.00.
    const QStringList f1 = {"10", "20", "5", "15", "2", "4.5", "5.5"}, f2 = {"1", "2", "", "1", "1", "1", "0"};
    const struct {
        const char* what;
        std::vector<QStringList> records;
        // Subtotals are written with two decimals except the fifth figure, a whole number. They
        // carry the buyer code of the last record they cover, hence B7 on the grand total of B1
        // and B7. A change at an outer level closes the inner ones first, even when their texts
        // repeat.
        QStringList rows;
    } cases[] = {
        {"one record: its figures in every subtotal, column 18 the order quantity",
         {record("0002", "AAA", "KIM", "NIKE", "ST-1", "P1", f1)},
         {"0:AAA/KIM/NIKE/ST-1|20|5|15|10|2|4.5|5.5|B1", "1:AAA/KIM/NIKE/STYLE 계|20.00|5.00|15.00|10.00|2|4.50|5.50|B1",
          "2:AAA/KIM/바이어 계/|20.00|5.00|15.00|10.00|2|4.50|5.50|B1", "3:AAA/담당자 계//|20.00|5.00|15.00|10.00|2|4.50|5.50|B1",
          "4:거래처 계///|20.00|5.00|15.00|10.00|2|4.50|5.50|B1", "5:오더 계///|20.00|5.00|15.00|10.00|2|4.50|5.50|B1"}},
        {"a new customer repeating the last texts closes all four; an empty figure counts 0",
         {record("0002", "AAA", "KIM", "NIKE", "ST-1", "P1", f1), record("0005", "BBB", "KIM", "NIKE", "ST-1", "P1", f2, "B7")},
         {"0:AAA/KIM/NIKE/ST-1|20|5|15|10|2|4.5|5.5|B1", "1:AAA/KIM/NIKE/STYLE 계|20.00|5.00|15.00|10.00|2|4.50|5.50|B1",
          "2:AAA/KIM/바이어 계/|20.00|5.00|15.00|10.00|2|4.50|5.50|B1", "3:AAA/담당자 계//|20.00|5.00|15.00|10.00|2|4.50|5.50|B1",
          "4:거래처 계///|20.00|5.00|15.00|10.00|2|4.50|5.50|B1", "0:BBB/KIM/NIKE/ST-1|2||1|1|1|1|0|B7",
          "1:BBB/KIM/NIKE/STYLE 계|2.00|0.00|1.00|1.00|1|1.00|0.00|B7", "2:BBB/KIM/바이어 계/|2.00|0.00|1.00|1.00|1|1.00|0.00|B7",
          "3:BBB/담당자 계//|2.00|0.00|1.00|1.00|1|1.00|0.00|B7", "4:거래처 계///|2.00|0.00|1.00|1.00|1|1.00|0.00|B7",
          "5:오더 계///|22.00|5.00|16.00|11.00|3|5.50|5.50|B7"}},
        {"two styles of one buyer: a style row after each, one buyer row",
         {record("0002", "AAA", "KIM", "NIKE", "ST-1", "P1", f2), record("0002", "AAA", "KIM", "NIKE", "ST-2", "P2", f2)},
         {"0:AAA/KIM/NIKE/ST-1|2||1|1|1|1|0|B1", "1:AAA/KIM/NIKE/STYLE 계|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "0:AAA/KIM/NIKE/ST-2|2||1|1|1|1|0|B1", "1:AAA/KIM/NIKE/STYLE 계|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "2:AAA/KIM/바이어 계/|4.00|0.00|2.00|2.00|2|2.00|0.00|B1", "3:AAA/담당자 계//|4.00|0.00|2.00|2.00|2|2.00|0.00|B1",
          "4:거래처 계///|4.00|0.00|2.00|2.00|2|2.00|0.00|B1", "5:오더 계///|4.00|0.00|2.00|2.00|2|2.00|0.00|B1"}},
        {"a new contact with the same buyer name closes both levels",
         {record("0002", "AAA", "KIM", "NIKE", "ST-1", "P1", f2), record("0002", "AAA", "LEE", "NIKE", "ST-1", "P2", f2)},
         {"0:AAA/KIM/NIKE/ST-1|2||1|1|1|1|0|B1", "1:AAA/KIM/NIKE/STYLE 계|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "2:AAA/KIM/바이어 계/|2.00|0.00|1.00|1.00|1|1.00|0.00|B1", "3:AAA/담당자 계//|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "0:AAA/LEE/NIKE/ST-1|2||1|1|1|1|0|B1", "1:AAA/LEE/NIKE/STYLE 계|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "2:AAA/LEE/바이어 계/|2.00|0.00|1.00|1.00|1|1.00|0.00|B1", "3:AAA/담당자 계//|2.00|0.00|1.00|1.00|1|1.00|0.00|B1",
          "4:거래처 계///|4.00|0.00|2.00|2.00|2|2.00|0.00|B1", "5:오더 계///|4.00|0.00|2.00|2.00|2|2.00|0.00|B1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.records), c.rows) << c.what;
}

TEST(StyleHistoryCalls, DetailTotalsAndWhichRowsAsk)
{
    // Runs records through the subtotal shape of the given detail grid and returns whole rows, so
    // the place of the caption and the columns left without a sum are checked too.
    const auto rows = [](int grid, const std::vector<QStringList>& records) {
        QStringList out;
        for (const auto& r : gridtools::fnSubtotalTable(records, fnStyleHistoryDetailShape(grid)).rows) out << r.fields.join('|');
        return out;
    };
    // two yarns: three rows, "계" in column 5, the sums, nothing under the loss rate; a figure
    // left empty by the procedure counts 0
    EXPECT_EQ(rows(2, {{"0002", "P1", "10001", "CTN", "CTN 30/1", "1000.5", "5.00", "1050", "", "1050"},
                       {"0002", "P1", "10002", "CTN", "PE 75D", "40", "0.00", "40", "20", "20"}}),
              QStringList({"0002|P1|10001|CTN|CTN 30/1|1000.5|5.00|1050||1050", "0002|P1|10002|CTN|PE 75D|40|0.00|40|20|20",
                           "||||계|1,040.50||1,090.00|20.00|1,070.00"}));
    // One record, so index 1 is the total row. This grid has its caption in column 6 and sums its
    // second figure without decimals: 1234 becomes 1,234. If the row were missing, value() would
    // give an empty string and the comparison would fail without a crash.
    EXPECT_EQ(rows(4, {{"0002", "P1", "1", "1", "WS", "RED", "100", "1234", "60", "40"}}).value(1),
              "|||||계|100.00|1,234|60.00|40.00");
    // Negative figures reduce the sums: 3 - 1 = 2 and 45 - 15 = 30.00. The caption is in column 2,
    // and the total follows the two records at index 2.
    EXPECT_EQ(rows(5, {{"RED", "2031/03/05", "F1", "A1-000001", "3", "45", "SHIPTO"}, {"RED", "2031/03/25", "F1", "R1-000001", "-1", "-15", "SHIPTO"}})
                  .value(2),
              "|계|||2|30.00|");
    // Without records there is no total row either.
    EXPECT_EQ(rows(3, {}), QStringList());
    // The header case reuses these data columns, so the row number 0 alone must rule it out. The
    // total row has a valid number but empty keys, and that must be enough to stop it from asking
    // for details.
    const QStringList data = {"0002", "P1"}, totalRow = {"", "", "", "", "", "계"};
    const struct {
        const char* what;
        int row;
        QStringList columns;
        bool asks;
    } cases[] = {{"a procedure row", 1, data, true}, {"the header", 0, data, false}, {"the 계 row", 2, totalRow, false},
                 {"an empty row", 1, {}, false}};
    for (const auto& c : cases) EXPECT_EQ(fnStyleHistoryDetailRowAsks(c.row, c.columns), c.asks) << c.what;
}

} // namespace
