// The book stock of a day per stock key beside the day's count: the book as the stock of that
// date grouped, today's as the stock table and as the yarn stock query shows it, the count of the date itself only.
#include <QDate>
#include <QMap>
#include <QPair>

#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_day.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::box;
using yarntest::YarnDb;

// Boxes 1 to 4 received on the 1st into warehouse 01, block A-01; box 1 issued on the 5th; box 4
// moved by cart into warehouse 03, block C-01, on the 6th. On the 6th A-01 is counted one box
// short and C-01 as it stands.
class StockDay : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (int n = 1; n <= 4; ++n) ASSERT_TRUE(exec(receipt(box(n)))) << lastError;
        const QStringList moves = {
            outMove(box(1), "0", "1205000001", "2026/12/05"),
            "INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, P_CG_CODE, P_BL_CODE, "
            "C_CG_CODE, C_BL_CODE, YARN_KG, INS_DATE, INS_SCODE) SELECT BARCODE, '2026/12/06', PO_NO, COM_CODE, WS_SERL, "
            "YARN_CODE, CG_CODE, BL_CODE, '03', 'C-01', YARN_KG, GETDATE(), 'TESTER' FROM MK_BLOCKSTATUS WHERE BARCODE = '"
                + box(4) + "'",
            "UPDATE MK_BLOCKSTATUS SET CG_CODE = '03', BL_CODE = 'C-01' WHERE BARCODE = '" + box(4) + "'",
            "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, "
            "YARN_KG, BOX_CNT) VALUES ('2026/12/06', '0101', '2612000001', 1, '10001', '01', 'A-01', '0201', 'L-77', N'효성', 22.68, 1), "
            "('2026/12/06', '0101', '2612000001', 1, '10001', '03', 'C-01', '0201', 'L-77', N'효성', 22.68, 1)",
        };
        for (const QString& m : moves) ASSERT_TRUE(exec(m)) << lastError;
    }
    // warehouse, block, book boxes and kilograms, counted boxes and kilograms, per key
    QStringList day(const QString& date)
    {
        return rows("SELECT CG_CODE, BL_CODE, BOX_CNT, YARN_KG, REAL_BOX, REAL_KG FROM (" + yarn::fnStockDaySql(*session, date)
                    + ") X ORDER BY CG_CODE, BL_CODE");
    }
    // the same keys' boxes and kilograms from a stock of boxes
    QStringList grouped(const QString& boxes)
    {
        return rows("SELECT CG_CODE, BL_CODE, COUNT(*), SUM(YARN_KG) FROM (" + boxes + ") X GROUP BY CG_CODE, BL_CODE ORDER BY CG_CODE, BL_CODE");
    }
    // Today's book and what the yarn stock query shows now, each summed per warehouse, customer,
    // yarn, lot, supplier, brand and block by their names; the two must agree row for row. The
    // query is asked warehouse by warehouse, as its screen is.
    QStringList todayBesideTheStockQuery()
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'AAA'), ('0201', 'SUP')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES "
                 "('10001', '1', 'CM 30/1', 'COTTON', '30', 'WHITE')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01'), ('03', 'C-01', 'C01')",
             })
            EXPECT_TRUE(exec(sql)) << lastError;
        const QString date = QDate::currentDate().toString("yyyy/MM/dd");
        const QStringList book = rows(
            "SELECT D.CG_CODE, C.SNAME, D.YARN_NAME, D.LOT_NO, S.SNAME, D.BRAND, B.BL_NAME, SUM(D.BOX_CNT), SUM(D.YARN_KG) FROM ("
            + yarn::fnStockDaySql(*session, date)
            + ") D LEFT JOIN TSL15 C ON C.CODE = D.COM_CODE LEFT JOIN TSL15 S ON S.CODE = D.MAKE_COM LEFT JOIN MK_BLOCK B ON "
              "B.CG_CODE = D.CG_CODE AND B.BL_CODE = D.BL_CODE WHERE D.BOX_CNT > 0 GROUP BY D.CG_CODE, C.SNAME, D.YARN_NAME, "
              "D.LOT_NO, S.SNAME, D.BRAND, B.BL_NAME ORDER BY D.CG_CODE, B.BL_NAME");
        QMap<QString, QPair<int, double>> shown;
        for (const QString& warehouse : {QStringLiteral("01"), QStringLiteral("03")}) {
            QStringList inputs(18, QStringLiteral("''"));
            inputs[0] = "'" + warehouse + "'";
            EXPECT_TRUE(session->OpenResult("EXEC KNTQ0213 " + inputs.join(", "))) << session->ErrorText();
            for (; !session->EOF(); session->MoveNext()) {
                QStringList key{warehouse};
                for (int c : {0, 2, 3, 4, 5, 6}) key << session->GData(c);
                auto& sum = shown[key.join('|')];
                sum.first += session->GData(7).toInt();
                sum.second += session->GData(9).toDouble();
            }
            session->MClose();
        }
        QStringList query;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            query << it.key() + "|" + QString::number(it.value().first) + "|" + QString::number(it.value().second);
        EXPECT_EQ(book, query) << date;
        return book;
    }
};

TEST_F(StockDay, BookBesideTheCountOfTheDateItself)
{
    const struct {
        const char* date;
        QStringList rows;
    } cases[] = {
        {"2026/11/30", {}},
        {"2026/12/04", {"01|A-01|4|90.72||"}},
        {"2026/12/05", {"01|A-01|3|68.04||"}},
        // the count's day: A-01 one box short, C-01 as booked
        {"2026/12/06", {"01|A-01|2|45.36|1|22.68", "03|C-01|1|22.68|1|22.68"}},
        // the day after the count: nothing counted
        {"2026/12/07", {"01|A-01|2|45.36||", "03|C-01|1|22.68||"}},
    };
    for (const auto& c : cases) EXPECT_EQ(day(c.date), c.rows) << c.date;
    EXPECT_EQ(yarn::fnStockDaySql(*session, "2026-12-06"), "");

    // the book of a past day is the stock of that date, today's the stock table (as the stock query reads it)
    for (const char* date : {"2026/12/04", "2026/12/06"}) {
        QStringList book;
        for (const QString& r : day(date)) book << r.section('|', 0, 3);
        EXPECT_EQ(book, grouped(yarn::fnStockAsOfSql(*session, date))) << date;
    }
    QStringList today;
    for (const QString& r : day("2026/12/31")) today << r.section('|', 0, 3);
    EXPECT_EQ(today, grouped("SELECT CG_CODE, BL_CODE, YARN_KG FROM MK_BLOCKSTATUS"));
    EXPECT_EQ(todayBesideTheStockQuery(), QStringList({"01|AAA|CM 30/1|L-77|SUP|효성|A01|2|45.36", "03|AAA|CM 30/1|L-77|SUP|효성|C01|1|22.68"}));

    // a key only counted: a book of 0 beside its count; the style chain and the yarn beside each key
    ASSERT_TRUE(exec("INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, "
                     "BRAND, YARN_KG, BOX_CNT) VALUES ('2026/12/07', '0101', '2612000001', 1, '10001', '01', 'A-02', '0201', 'L-77', "
                     "N'효성', 20.5, 1)"))
        << lastError;
    EXPECT_EQ(day("2026/12/07"), QStringList({"01|A-01|2|45.36||", "01|A-02|0|0|1|20.5", "03|C-01|1|22.68||"}));
    EXPECT_EQ(rows("SELECT DISTINCT COM_CODE, PO_NO, YARN_CODE, LOT_NO, MAKE_COM, BRAND FROM (" + yarn::fnStockDaySql(*session, "2026/12/07")
                   + ") X"),
              QStringList({"0101|2612000001|10001|L-77|0201|효성"}));
}

// The report's source under its twenty-three values: each condition narrows exactly, the others
// shape the report and narrow nothing.
TEST_F(StockDay, TheDailyStockSourceUnderItsPositions)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, PART_CODE, TEAM_CODE) VALUES "
                     "('0101', '2612000001', 'ST-1', 'N', '004', '012')"))
        << lastError;
    // warehouse, block, book boxes and counted boxes, per row
    const auto source = [this](const QMap<int, QString>& given) {
        QStringList v;
        for (int p = 1; p <= 23; ++p) v << "'" + given.value(p, p == 1 ? "2026/12/06" : "").replace("'", "''") + "'";
        QStringList out;
        EXPECT_TRUE(session->OpenResult("EXEC KNTQ0920_STOCK " + v.join(", "))) << session->ErrorText();
        for (; !session->EOF(); session->MoveNext())
            out << session->GData(7) + "|" + session->GData(8) + "|" + session->GData(9) + "|" + session->GData(11);
        session->MClose();
        return out.join(' ');
    };
    const QString all = "01|A-01|2|1 03|C-01|1|1";
    const struct {
        const char* what;
        QMap<int, QString> given;
        QString rows;
    } cases[] = {
        {"nothing narrowed", {}, all},
        {"the report's own values narrow nothing", {{2, "3"}, {8, "1"}, {16, "1"}, {17, "1"}, {21, "3"}}, all},
        {"work kind 본작업", {{3, "1"}}, all},
        {"work kind 샘플: none under 샘플", {{3, "2"}}, ""},
        {"the customer", {{4, "0101"}}, all},
        {"another customer", {{4, "0102"}}, ""},
        {"progress: open", {{7, "1"}}, all},
        {"progress: closed", {{7, "2"}}, ""},
        {"the warehouse", {{9, "03"}}, "03|C-01|1|1"},
        {"the supplier", {{10, "0201"}}, all},
        {"a lot exactly, not its beginning", {{11, "L-7"}}, ""},
        {"a quote in a value", {{11, "L'7"}}, ""},
        {"the customer's division and team", {{22, "004"}, {23, "012"}}, all},
        {"another team", {{23, "013"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(source(c.given), c.rows) << c.what;
    // the kinds of sheet: the differences only where the count differs; the count sheet's count
    // columns empty; the difference counted less booked
    const auto sheet = [this](const char* job) {
        QStringList out;
        EXPECT_TRUE(session->OpenResult(QStringLiteral("EXEC KNTQ0920_STOCK '2026/12/06', '', '', '', '', '', '', '', '', '', '', '', '', '', "
                                                       "'', '', '', '', '', '', '', '', '', '%1'").arg(QLatin1String(job))))
            << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (const char* c : {"BL_CODE", "BOX_CNT", "C_BOX", "D_BOX", "D_KG"})
                for (int i = 0; i < session->FieldCount(); ++i)
                    if (session->FieldName(i).compare(QLatin1String(c), Qt::CaseInsensitive) == 0) f << session->GData(i);
            out << f.join('|');
        }
        session->MClose();
        return out.join(' ');
    };
    EXPECT_EQ(sheet("2"), "A-01|2|1|-1|-22.68 C-01|1|1|0|0");
    EXPECT_EQ(sheet("3"), "A-01|2|1|-1|-22.68");
    EXPECT_EQ(sheet("1"), "A-01|2||| C-01|1|||");
    EXPECT_FALSE(session->OpenResult("EXEC KNTQ0920_STOCK '2026-12-06'")) << "no date: refused";
}

} // namespace
