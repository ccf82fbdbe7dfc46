// The fabric panel's two stock sources and their pages on a small stock: ten rolls of 24 kg
// knitted, six inspected into room 01, four shipped and one of them back, one processed, one
// shipped the day after; a roll merged into an inspected one of another lot in room 02; a
// knitter's delivery of 50 kg; a count of the day one roll short in room 01.
#include <QRegularExpression>
#include <tuple>

#include "reports/panel_test.h"
#include "finance/reports/report_golden.h"
#include "reports/common/org_level.h"

namespace fabric_stock_reports_test {

using namespace financetest;

// Seeds one small stock and runs the report procedures on it, comparing rows as joined text and
// then whole pages with golden files. Both stock sources read the same rows, so their figures can
// be checked against each other: the 219 kg of the day's stock are 96 kg on the floor and the 123
// kg of the rooms.
class FabricStockReports : public PanelTest {
public:
    FabricStockReports()
    {
        // Room 01 on the 4th follows from these rows: 6 inspected, less 4 shipped, plus 1
        // returned, less 1 processed leaves 2 rolls or 48 kg. Roll M1 carries status M and is
        // named in the note of M2, so M2 counts as one roll of 10 + 15 = 25 kg. The count has 1
        // roll of 24 kg for room 01, one short, and agrees for room 02.
        QStringList setup = {
            "INSERT INTO TSL15 (CODE, SNAME, TRANS_GUBUN) VALUES ('0301', '금강니트', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y'), ('02', '2검단실', 'Y')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX01', '싱글', 1)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, DEPT_CODE) VALUES ('0001', 'P1', 'HD26-1', 'N', '007')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('P1', '0001', 1, 'HTX01')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, UNIT_PRICE, VND_PRICE) VALUES ('P1', '0001', 1, 1, 0, 1000)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
            "('2008/03/01', '0001', 'D', 1, '0001', 'P1', 1, 1, '')",
            // M1 went into M2
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS, NOTE, IPT_CODE) VALUES "
            "('2008/03/01', '0001', 1, 'D', 'M1', 'L2', 10, 'M', 'N', NULL, '02'), ('2008/03/01', '0001', 1, 'D', 'M2', 'L2', 15, 'N', 'N', 'M1', '02')",
            "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('M2', '2008/03/02', '02')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO) "
            "VALUES ('2008/03/02', '0001', 'P1', 1, 1, '0301', 'K1', 'L1', 2, 50, '')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, IPT_CODE, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2008/03', 'S1', '000001', 0, 'P1', '0001', 1, 1, 1, '0001', '01', '2008/03/03', 'L1', 4, 96), "
            "('2008/03', 'R1', '000001', 0, 'P1', '0001', 1, 1, 1, '0001', '01', '2008/03/04', 'L1', -1, -24), "
            "('2008/03', 'S1', '000002', 0, 'P1', '0001', 1, 1, 1, '0001', '01', '2008/03/05', 'L1', 1, 24)",
            "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
            "VALUES ('2008/03/04', '2008030401', '01', '0001', '0001', 'P1', 1, 1, 'L1', 1, 24)",
            // counted on the 4th: room 01 one roll short, room 02 as booked
            "INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG) "
            "VALUES ('2008/03/04', '0001', 'P1', 1, 1, 'L1', '01', '0001', '0301', 'HYOSUNG', 1, 24), "
            "('2008/03/04', '0001', 'P1', 1, 1, 'L2', '02', '0001', '0301', 'HYOSUNG', 1, 25)",
        };
        for (int i = 1; i <= 10; ++i) {
            // Pads the number to two digits, R01 to R10, so that the names match the ones in the
            // shipping lines below.
            const QString roll = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
            setup << QStringLiteral("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                                    "CHULHA_STATUS, IPT_CODE) VALUES ('2008/03/01', '0001', 1, 'D', '%1', 'L1', 24, 'N', 'N', '01')")
                         .arg(roll);
            // Only R01 to R06 are inspected. The other four stay on the floor, 4 x 24 = 96 kg.
            if (i <= 6) setup << QStringLiteral("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('%1', '2008/03/02', '01')").arg(roll);
        }
        // The rolls behind the three shipping lots above; the number of lines must agree with each
        // lot's total. The return R1 lists R01 again with a plain 24 kg, since only the lot row
        // carries the minus sign.
        for (const auto& [book, paper, line, roll] : {std::tuple{"S1", "000001", 1, "R01"}, {"S1", "000001", 2, "R02"}, {"S1", "000001", 3, "R03"},
                                                     {"S1", "000001", 4, "R04"}, {"R1", "000001", 1, "R01"}, {"S1", "000002", 1, "R05"}})
            setup << QStringLiteral("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) "
                                    "VALUES ('2008/03', '%1', '%2', 0, %3, '%4', 24, 0)")
                         .arg(QLatin1String(book), QLatin1String(paper))
                         .arg(line)
                         .arg(QLatin1String(roll));
        // This is the base class's exec for a single statement. The using-declaration further down
        // keeps it visible beside the three-argument one, which would otherwise hide it.
        for (const QString& sql : setup) EXPECT_TRUE(exec(sql)) << sql.toStdString();
    }

    // The named columns of each row the procedure gives, "|" between them.
    QStringList exec(const QString& procedure, const QStringList& values, const QStringList& columns)
    {
        // The values are passed by position as quoted text, so their order in the list is the
        // procedure's parameter order.
        QStringList quoted;
        for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC ") + procedure + QLatin1Char(' ') + quoted.join(QStringLiteral(", ")))) << s.ErrorText().toStdString();
        // Looks up each wanted column by name, so the tests do not depend on the order of the
        // result's columns. A name that is absent adds nothing and one that occurs twice adds two,
        // and either way the size check below fails.
        QList<int> at;
        for (const QString& c : columns)
            for (int k = 0; k < s.FieldCount(); ++k)
                if (s.FieldName(k).compare(c, Qt::CaseInsensitive) == 0) at << k;
        EXPECT_EQ(at.size(), columns.size());
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            // figures as numbers, whatever decimals a backend gives them
            for (int k : at) {
                bool number = false;
                const double d = s.GData(k).trimmed().toDouble(&number);
                // Only a value with a decimal point is treated as a figure. Codes such as 0001 or
                // 01 would also convert to numbers and lose their leading zeros.
                number = number && s.GData(k).contains(QLatin1Char('.'));
                // Writes two decimals and strips the trailing zeros with the point: 24.00 becomes
                // 24, 0.00 becomes 0 and 24.50 becomes 24.5. The zeros of 123000.00 before the
                // point stay.
                row << (number ? QString::number(d, 'f', 2).remove(QRegularExpression("\\.?0+$")) : s.GData(k).trimmed());
            }
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    using PanelTest::exec;

    // The eighteen values of the fabric stock: the day, scope, then what the case changes.
    static QStringList stockValues(const QString& day, const QString& scope, const QString& kind, const QString& job)
    {
        // Kind and job follow as values 19 and 20, so callers that want only the first eighteen
        // cut the list with mid(0, 18).
        return {day, scope, "", "", "", "", "", "1", "", "", "", "", "", "", "1", "", "", "", kind, job};
    }
    // The room stock's nineteen values as each position ends: level 0 unless `level` is 6.
    static QStringList roomValues(const QString& detail, const QString& amount, const QString& po = {}, const QString& level = "1")
    {
        // The cases change single entries by index, which is one less than the position: v[1] for
        // the scope, v[8] for the grouping and v[16] for the headquarters. The level is the
        // sixteenth value.
        return {"2008/03/04", "", "", "", po, "", "3", detail, "1", "1", "", "", "", "", amount, level, "", "", ""};
    }
};

TEST_F(FabricStockReports, TheStockOfTheDayAndItsCount)
{
    const QStringList cols = {"LOT_NO", "IPT_CODE", "SUB_COM", "FLOOR_ROLLS", "FLOOR_KG", "ROOM_ROLLS", "ROOM_KG", "STOCK_ROLLS", "STOCK_KG"};
    // The CHECK columns hold the booked stock, the C columns the count, and the D columns count
    // less booked.
    const QStringList counted = {"LOT_NO", "IPT_CODE", "CHECK_ROLLS", "CHECK_KG", "C_ROLLS", "C_KG", "D_ROLLS", "D_KG"};
    struct Case {
        const char* what;
        QStringList values, columns, rows;
    };
    // Each row is lot, room and company, then rolls and kilograms for the floor, the rooms and
    // both together. Stock not yet inspected has a blank room, and the knitter's delivery has one
    // too, yet is counted under the rooms. For the count, lot L1 gives 1 - 2 = -1 roll and 24 - 48
    // = -24 kg. Job 1 leaves the counted columns blank, job 2 fills them and job 3 keeps only the
    // rows with a difference.
    const Case cases[] = {
        {"all: the mill's 6 rolls and 144 kg of L1 (4 on the floor), the merged roll once, the delivery",
         stockValues("2008/03/04", "3", "CHK", "2"),
         cols,
         {"L1||0001|4|96|0|0|4|96", "L1||0301|0|0|2|50|2|50", "L1|01|0001|0|0|2|48|2|48", "L2|02|0001|0|0|1|25|1|25"}},
        {"the mill's knitting", stockValues("2008/03/04", "1", "CHK", "2"), cols,
         {"L1||0001|4|96|0|0|4|96", "L1|01|0001|0|0|2|48|2|48", "L2|02|0001|0|0|1|25|1|25"}},
        {"the knitters' only", stockValues("2008/03/04", "2", "CHK", "2"), cols, {"L1||0301|0|0|2|50|2|50"}},
        {"before the roll shipped the day after", stockValues("2008/03/05", "1", "CHK", "2"), cols,
         {"L1||0001|4|96|0|0|4|96", "L1|01|0001|0|0|1|24|1|24", "L2|02|0001|0|0|1|25|1|25"}},
        {"the counted stock of the rooms", stockValues("2008/03/04", "3", "DIFF", "2"), counted, {"L1|01|2|48|1|24|-1|-24", "L2|02|1|25|1|25|0|0"}},
        {"the keys that differ", stockValues("2008/03/04", "3", "DIFF", "3"), counted, {"L1|01|2|48|1|24|-1|-24"}},
        {"the counting sheet", stockValues("2008/03/04", "3", "DIFF", "1"), counted, {"L1|01|2|48||||", "L2|02|1|25||||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(exec("KNTQ0940_FABRIC_STOCK", c.values, c.columns), c.rows);
    }
    // conditions: the room, the knitter, the lot, the fabric group, another customer
    struct Narrow {
        int position;
        const char* value;
        int rows;
    };
    // Each entry sets one position, counted from 1, and gives the number of rows left out of the
    // four that the unrestricted call returns.
    const Narrow narrow[] = {{9, "02", 1}, {10, "0301", 1}, {12, "L2", 1}, {13, "HTX01", 4}, {13, "HTX02", 0}, {4, "0002", 0}, {3, "2", 0}, {3, "1", 4}};
    for (const Narrow& n : narrow) {
        // Starts from a new list each time, so the conditions do not add up.
        QStringList v = stockValues("2008/03/04", "3", "CHK", "2");
        v[n.position - 1] = QString::fromUtf8(n.value);
        EXPECT_EQ(exec("KNTQ0940_FABRIC_STOCK", v, {"LOT_NO"}).size(), n.rows) << n.position << "=" << n.value;
    }
    // The day is written with dashes here, where the other calls use slashes, and the procedure
    // must fail instead of returning an empty result.
    EXPECT_FALSE(session().OpenResult(QStringLiteral("EXEC KNTQ0940_FABRIC_STOCK '2008-03-04'"))) << "no date: refused";
}

TEST_F(FabricStockReports, TheRoomsStockPerGroupInKilogramsOrDong)
{
    const QStringList cols = {"GRP_CODE", "GRP_NAME", "LOT_NO", "IPT_CODE", "ROLLS", "KG", "AMT"};
    struct Case {
        const char* what;
        QStringList values, rows;
    };
    // The total is the delivery's 2 rolls and 50 kg, room 01's 2 and 48, and room 02's 1 and 25,
    // together 5 rolls and 123 kg; the 4 rolls on the floor are not in it. At the first round's
    // price of 1000 that makes 123,000 dong. Level 6 shows the same three parts as separate lines.
    // The lambdas change one value of a copy and are called on the spot.
    const Case cases[] = {
        {"every customer, in kilograms", roomValues("1", "1"), {"0001|Alpha|||5|123|0"}},
        {"in dong at the first round's price", roomValues("1", "2"), {"0001|Alpha|||5|123|123000"}},
        {"level 1 a line per customer, whatever 세부", roomValues("", "1"), {"0001|Alpha|||5|123|0"}},
        {"the combination lines of the style detail", roomValues("", "1", "", "6"), {"0001|Alpha|L1||2|50|0", "0001|Alpha|L1|01|2|48|0", "0001|Alpha|L2|02|1|25|0"}},
        {"per fabric group", [] { auto v = roomValues("1", "1"); v[8] = "3"; return v; }(), {"HTX01|싱글|||5|123|0"}},
        {"the knitters' scope", [] { auto v = roomValues("1", "1"); v[1] = "2"; return v; }(), {"0001|Alpha|||2|50|0"}},
        {"the headquarters", [] { auto v = roomValues("1", "1"); v[16] = "007"; return v; }(), {"0001|Alpha|||5|123|0"}},
        {"another headquarters", [] { auto v = roomValues("1", "1"); v[16] = "002"; return v; }(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(exec("KNTQ0940_ROOM_STOCK", c.values, cols), c.rows);
    }
}

TEST_F(FabricStockReports, PagesOfTheStockAndTheRooms)
{
    const QString dir = QStringLiteral("tests/reports/fabric/golden/");
    // The formula values are text constants and carry their own quotes, so an empty one is written
    // as two quotes.
    const QList<std::pair<QString, QString>> stockFormulas = {{"TODAY", "'기준일 : 2008년 03월 04일'"}, {"USER", "'보고자 : 홍길동'"}, {"STYLE", "''"}};
    // The fourth value is the job. The DIFF report is rendered once for each of its three jobs and
    // has a golden page for each, with the job as the last digit of the name. The 219.00 expected
    // on the first page is the whole stock, 96 + 50 + 48 + 25 kg.
    fnExpectGoldenPages(dir, stockFormulas, {
        {"KNTQ08H_9_CHK_COM", "KNTQ08H_9_CHK_COM", stockValues("2008/03/04", "3", "", "").mid(0, 18), "2", {"HD26-1", "금강니트", "96.00", "219.00"}},
        {"KNTQ08H_9_CHK_IPT_TG", "KNTQ08H_9_CHK_IPT_TG", stockValues("2008/03/04", "3", "", "").mid(0, 18), "2", {"1검단실", "2검단실", "싱글"}},
        {"KNTQ08H_9_DIFF_COM", "KNTQ08H_9_DIFF_COM_1", stockValues("2008/03/04", "3", "", "").mid(0, 18), "1", {"48.00"}},
        {"KNTQ08H_9_DIFF_COM", "KNTQ08H_9_DIFF_COM_2", stockValues("2008/03/04", "3", "", "").mid(0, 18), "2", {"-24.00", "25.00"}},
        {"KNTQ08H_9_DIFF_COM", "KNTQ08H_9_DIFF_COM_3", stockValues("2008/03/04", "3", "", "").mid(0, 18), "3", {"-24.00"}},
    });

    // the room stock with the level block as the button sends it
    struct Level {
        const char* golden;
        int level;
        const char* amount;
        const char* title;
        QStringList texts;
    };
    // The levels count from 0 while the golden names count from 1, so level 5 belongs to page 6.
    // The amounts are kilograms at 1000 dong: room 01's 48 kg print as 48,000 and room 02's 25 kg
    // as 25,000.
    const Level levels[] = {
        {"KNTQ08C4_10_1", 0, "1", "거래처", {"Alpha", "123.0"}},
        {"KNTQ08C4_10_1_AMT", 0, "2", "거래처", {"123,000"}},
        {"KNTQ08C4_10_3", 2, "1", "Alpha 니트본부", {"니트본부", "HD26-1"}},
        {"KNTQ08C4_10_6", 5, "1", "Alpha", {"L1", "1검단실", "2검단실"}},
        {"KNTQ08C4_10_6_AMT", 5, "2", "Alpha", {"48,000", "25,000"}},
    };
    for (const Level& l : levels) {
        // Each level is given only the choices it needs: level 2 a headquarters, with its code as
        // the number 7, and level 5 a PO.
        reports::OrgLevelInput in{.level = l.level, .customerCode = "0001", .customerName = "Alpha"};
        if (l.level == 2) in.deptIndex = 1, in.deptText = "니트본부", in.deptCode = 7;
        if (l.level == 5) in.poNo = "P1";
        // The report id takes its last digit from the level. The kilogram and dong pages share an
        // id and differ only in the amount value and the golden file.
        const QString id = QStringLiteral("KNTQ08C4_10_") + QString::number(reports::fnOrgLevelDigit(in));
        QList<std::pair<int, QString>> values;
        // These are the first fifteen positions, numbered from 1 in the loop below. The detail is
        // blank at level 5 and "1" at the others, and the level block has to come after them, from
        // position 16 on.
        const QStringList first = {"2008/03/04", "", "", "0001", in.poNo, "", "3", l.level == 5 ? "" : "1", "1", "1", "", "", "", "", l.amount};
        for (int i = 0; i < first.size(); ++i) values.append({i + 1, first[i]});
        values.append(reports::fnOrgLevelBlock(reports::kFabricStockLevels, in));
        const QString text = fnRenderGolden(id, values,
                                            {{"TODAY", "'기준일 : 2008년 03월 04일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "'Alpha'"}, {"STYLE", "''"},
                                             {"TT_NAME", QStringLiteral("'%1'").arg(QString::fromUtf8(l.title))}},
                                            dir + QLatin1String(l.golden));
        // Looks for the key figures in the rendered text as well as comparing the page with its
        // golden file, so a failure names the text that is absent.
        for (const QString& t : l.texts) EXPECT_TRUE(text.contains(t)) << l.golden << ": " << t.toStdString();
    }
}

} // namespace fabric_stock_reports_test
