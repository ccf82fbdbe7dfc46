// The fabric in/out/stock statements over the panel's small mill, with the fabric it knitted and
// received added: February's rolls of P1 carried into March, March's rolls of P1 and P2, KNITCO's
// delivery of P3 (a subcontract receipt), the invoices and the return of the mill's fixture, a
// processing slip of P2 and a sample-use slip out of P1's lot K2.
#include "reports/inout/statement_fixture.h"

#include <map>

#include "data/money.h"
#include "fabric/stock/fabric_stock.h"
#include "finance/reports/report_golden.h"
#include "reports/source_rows.h"
#include "reports/inout/statements/fabric_ledger.h"
#include "reports/inout/statement_conditions.h"

namespace {

// Adds the fabric side to the mill and gives the tests two independent readings of the stock: the
// ledger procedure through call, and the stock query through stockOf.
class FabricLedger : public statementtest::StatementData {
protected:
    void SetUp() override
    {
        StatementData::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the inserts below would run on a half-filled mill.
        if (HasFatalFailure()) return;
        // Collects all the extra inserts, the slips as well as the rolls, to be run in one loop at
        // the end.
        QStringList rolls;
        // P1: ten rolls of 25 on 02/10 (lot K1), five on 03/03 (K2); P2: three of 20 on 03/04 (K4)
        const struct {
            const char* day;
            int ord, first, count;
            const char *lot, *kg;
        } made[] = {{"2031/02/10", 1, 1, 10, "K1", "25"}, {"2031/03/03", 1, 11, 5, "K2", "25"}, {"2031/03/04", 2, 16, 3, "K4", "20"}};
        // Roll numbers run on across the three entries, padded to four digits: F0001 to F0010,
        // F0011 to F0015 and F0016 to F0018. A new entry has to start after the last number used.
        for (const auto& m : made)
            for (int i = m.first; i < m.first + m.count; ++i)
                rolls << QStringLiteral("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                                        "CHULHA_STATUS) VALUES ('%1', '0001', %2, 'D', 'F%3', '%4', %5, 'N', 'N')")
                             .arg(QLatin1String(m.day))
                             .arg(m.ord)
                             .arg(i, 4, 10, QLatin1Char('0'))
                             .arg(QLatin1String(m.lot), QLatin1String(m.kg));
        // A roll row names no style. It gets one from the order with the same date, machine,
        // DAY_GUBUN and ORD_SERL, so the three orders here must match the entries above: order 1
        // of 02/10 and of 03/03 is P1, order 2 of 03/04 is P2.
        rolls << "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
                 "('2031/02/10', '0001', 'D', 1, '0002', 'P1', 1, 1, ''), ('2031/03/03', '0001', 'D', 1, '0002', 'P1', 1, 1, ''), "
                 "('2031/03/04', '0001', 'D', 2, '0002', 'P2', 1, 1, '')"
              << "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO) "
                 "VALUES ('2031/03/10', '0005', 'P3', 1, 1, '0301', 'K0301', 'K3', 4, 80, '')"
              << "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
                 "VALUES ('2031/03/11', '2031031101', '01', '0001', '0002', 'P2', 1, 1, 'K4', 1, 5)"
              << "INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_STEP, P_LOT_NO, COM_CODE, PO_NO, "
                 "SMP_NO, SERL, BODY_GUBUN, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG) VALUES ('2031/03/13', '2031031301', '0002', 'P1', 1, 1, 1, 'K2', "
                 "'0002', 'P1', 'SMP-1', 1, 'B', '01', '0001', 1, 20)";
        for (const QString& sql : rolls) ASSERT_TRUE(exec(sql)) << sql.toStdString();
    }

    // The named columns of each row of a procedure, "|" between them, kilograms to two places.
    QStringList call(const QString& procedure, const QStringList& values, const QStringList& columns)
    {
        QStringList quoted;
        for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
        QStringList out;
        // The procedure may return several result sets; their rows are put one after another into
        // a single list.
        for (const db::ResultSet& rs :
             gobjConnHolder->Connection()->run((QStringLiteral("EXEC ") + procedure + QLatin1Char(' ') + quoted.join(QStringLiteral(", "))).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
                // Kilograms are brought to two places so that 9.9 and 9.90 compare equal. Text
                // that is no number becomes -999.00, which no expected row contains, so it shows
                // as a failure. Other columns, the rolls included, are just trimmed.
                return c.endsWith(QLatin1String("_KG")) ? data::Decimal::parse(v.trimmed()).value_or(data::Decimal(-999)).text(2) : v.trimmed();
            });
        return out;
    }

    // The ledger's values: the period, the sixteen conditions by position, the grouping and lines.
    static QStringList ledgerValues(const QString& from, const QString& to, const std::map<int, QString>& given = {},
                                    const QString& grouping = {}, const QString& lines = {})
    {
        QStringList v{from, to};
        // Twenty values in all: two for the period, sixteen conditions, the grouping and the
        // lines. Positions not given are sent empty. {10, "005"} becomes the twelfth value, after
        // the period and nine other conditions.
        for (int i = 1; i <= 16; ++i) v << (given.count(i) ? given.at(i) : QString());
        return v << grouping << lines;
    }

    // The stock of a date at the day's end (`column` STOCK_KG) or at the end of the day before
    // (BEFORE_KG) per customer, "customer|kg".
    QStringList stockOf(const QString& day, const QString& column = QStringLiteral("STOCK_KG"))
    {
        // The column name is put into the two outer pieces before they are joined, so arg never
        // touches the stock query's own text. HAVING drops customers whose stock is zero, and the
        // ledger totals compared with this list leave them out too.
        QStringList out;
        for (const QString& row : boundRows(QStringLiteral("SELECT S.COM_CODE, ROUND(SUM(S.%1), 2) FROM (").arg(column) + fabric::fnFabricStockSql()
                                                + QStringLiteral(") S GROUP BY S.COM_CODE HAVING SUM(S.%1) <> 0 ORDER BY S.COM_CODE").arg(column),
                                            fabric::fnFabricStockParams(day)))
            out << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|')
                    + data::Decimal::parse(row.section(QLatin1Char('|'), 1)).value_or(data::Decimal(-999)).text(2);
        return out;
    }

    // The first day of the ledger's period, from the same period reader the statements use: a lone
    // 2031/03/12 starts on 03/01, while 2031/03/13 to 2031/03/31 starts on the 13th.
    static QString fnLedgerPeriodFirst(const QString& from, const QString& to) { return reports::fnStatementPeriod(from, to).fromText(); }

    // The order matters: the test below puts COM_CODE in front and then reads these by index, 1
    // and 2 for carried, 3 and 4 for in, 5 and 6 for out, 7 and 8 for stock, rolls before
    // kilograms.
    const QStringList figures{"CARRIED_ROLLS", "CARRIED_KG", "IN_ROLLS", "IN_KG", "OUT_ROLLS", "OUT_KG", "STOCK_ROLLS", "STOCK_KG"};
};

// Checks each period three ways: the exact rows, the sum within every row, and the totals per
// customer against the separate stock query at both ends of the period.
TEST_F(FabricLedger, RowsOfThePeriodAddUpToTheStockOfItsEnd)
{
    const QStringList sides{"PO_NO",      "WS_SERL",        "NAME_NO",      "CARRIED_ROLLS",   "CARRIED_KG",   "MADE_ROLLS",
                            "MADE_KG",    "RECEIVED_ROLLS", "RECEIVED_KG",  "SHIPPED_ROLLS",   "SHIPPED_KG",   "PROCESSED_ROLLS",
                            "PROCESSED_KG", "SAMPLE_ROLLS", "SAMPLE_KG",    "STOCK_ROLLS",     "STOCK_KG"};
    // For March, P1 carries 50.00, makes 125.00 and ships 100.00 less 5.00 returned, so 50 + 125 -
    // 95 = 80.00. Its sample slip of 20.00 is shown but not subtracted. P2 has 60.00 - 45.10 -
    // 5.00 = 9.90, with no roll left. The second and third cases meet at the 12th: what one ends
    // with, 80.00, 55.00 and 80.00, the other must carry.
    const struct {
        const char* what;
        // `end` is the last day the period covers, written out by hand so that the stock query
        // does not depend on the ledger's reading of the period.
        QString from, to, end;
        QStringList rows; // PO|ws|combination|carried|made|received|shipped|processed|sample|stock, rolls|kg each
    } cases[] = {
        {"the month: February's stock carried, the return minus, the sample-use slip inside the stock", "2031/03", "", "2031/03/31",
         {"P1|1|1|2|50.00|5|125.00|0|0.00|3|95.00|0|0.00|1|20.00|4|80.00", "P2|1|1|0|0.00|3|60.00|0|0.00|2|45.10|1|5.00|0|0.00|0|9.90",
          "P3|1|1|0|0.00|0|0.00|4|80.00|3|60.40|0|0.00|0|0.00|1|19.60"}},
        {"a date: the first of its month to that day", "2031/03/12", "", "2031/03/12",
         {"P1|1|1|2|50.00|5|125.00|0|0.00|3|95.00|0|0.00|0|0.00|4|80.00", "P2|1|1|0|0.00|3|60.00|0|0.00|0|0.00|1|5.00|0|0.00|2|55.00",
          "P3|1|1|0|0.00|0|0.00|4|80.00|0|0.00|0|0.00|0|0.00|4|80.00"}},
        {"the next call carries the 12th's stock exactly", "2031/03/13", "2031/03/31", "2031/03/31",
         {"P1|1|1|4|80.00|0|0.00|0|0.00|0|0.00|0|0.00|1|20.00|4|80.00", "P2|1|1|2|55.00|0|0.00|0|0.00|2|45.10|0|0.00|0|0.00|0|9.90",
          "P3|1|1|4|80.00|0|0.00|0|0.00|3|60.40|0|0.00|0|0.00|1|19.60"}},
        {"February, the month settled", "2031/02", "", "2031/02/28", {"P1|1|1|0|0.00|10|250.00|0|0.00|8|200.00|0|0.00|0|0.00|2|50.00"}},
    };
    for (const auto& c : cases) {
        const QStringList rows = call(QStringLiteral("KNTQ0950_FABRIC_LEDGER"), ledgerValues(c.from, c.to), sides);
        EXPECT_EQ(rows, c.rows) << c.what;
        // carried + in - out = stock, and per customer the stock of a date of the period's end
        std::map<QString, data::Decimal> perCustomer, carriedPerCustomer;
        // The second call asks for the summed columns: in is made plus received, out is shipped
        // plus processed.
        for (const QString& row : call(QStringLiteral("KNTQ0950_FABRIC_LEDGER"), ledgerValues(c.from, c.to), QStringList{"COM_CODE"} + figures)) {
            const QStringList f = row.split(QLatin1Char('|'));
            // An unreadable figure turns into -999, so the sums below fail instead of passing on a
            // zero.
            const auto d = [&](int i) { return data::Decimal::parse(f[i]).value_or(data::Decimal(-999)); };
            EXPECT_EQ((d(1) + d(3) - d(5)).text(0), d(7).text(0)) << c.what << ": rolls of " << row.toStdString();
            EXPECT_EQ((d(2) + d(4) - d(6)).text(2), d(8).text(2)) << c.what << ": kg of " << row.toStdString();
            // Styles are added up per customer because the stock query gives one line per
            // customer: at the end of March P1's 80.00 and P2's 9.90 make 89.90 for 0002.
            perCustomer[f[0]] += d(8);
            carriedPerCustomer[f[0]] += d(2);
        }
        // Gives the totals the shape of stockOf's rows: sorted by customer through the map, two
        // places, zero totals left out. In February BBB has no stock and so appears on neither
        // side.
        const auto listed = [](const std::map<QString, data::Decimal>& kgs) {
            QStringList out;
            for (const auto& [customer, kg] : kgs)
                if (!kg.isZero()) out << customer + QLatin1Char('|') + kg.text(2);
            return out;
        };
        EXPECT_EQ(listed(perCustomer), stockOf(c.end)) << c.what;
        const QString first = fnLedgerPeriodFirst(c.from, c.to);
        // The carried figure must be the stock before the period's first day. For March that is
        // 0002|50.00, the ten rolls of February less the eight shipped.
        EXPECT_EQ(listed(carriedPerCustomer), stockOf(first, QStringLiteral("BEFORE_KG"))) << c.what;
    }
}

TEST_F(FabricLedger, ConditionsGroupingsAndLines)
{
    // A case names just the columns it is about. In the line for AAA, in is 125.00 + 60.00 =
    // 185.00, out is 95.00 + 45.10 + 5.00 = 145.10, and with 50.00 carried the stock is 89.90.
    // PO_NO is empty there, since one line covers several styles.
    const struct {
        const char* what;
        std::map<int, QString> given;
        QString grouping, lines;
        QStringList columns, rows;
    } cases[] = {
        {"one customer", {{3, "0005"}}, "", "", {"COM_CODE", "PO_NO", "STOCK_KG"}, {"0005|P3|19.60"}},
        {"one style", {{4, "P2"}}, "", "", {"PO_NO", "STOCK_KG"}, {"P2|9.90"}},
        {"a division among the customer's headquarters", {{10, "005"}}, "", "", {"PO_NO"}, {"P2"}},
        {"\"999\" is every division", {{10, "999"}}, "", "", {"PO_NO"}, {"P1", "P2", "P3"}},
        {"a sales team", {{6, "2022"}}, "", "", {"PO_NO", "TEAM_NAME"}, {"P2|영업2팀", "P3|영업2팀"}},
        {"the knitters' work", {{1, "2"}}, "", "", {"PO_NO"}, {"P3"}},
        {"a yarn kind through the style's yarns", {{13, "PE"}}, "", "", {"PO_NO"}, {"P1", "P3"}},
        {"one line per customer", {}, "", "C", {"COM_CODE", "COM_NAME", "PO_NO", "IN_KG", "OUT_KG", "SAMPLE_KG", "STOCK_KG"},
         {"0002|AAA||185.00|145.10|20.00|89.90", "0005|BBB||80.00|60.40|0.00|19.60"}},
        {"per headquarters and division, a line per group (BBB, without units, under its name)", {}, "1", "G", {"G1_NAME", "G2_NAME", "COM_CODE", "STOCK_KG"},
         {"BBB|||19.60", "니트본부|수출사업부||80.00", "니트본부|내수사업부||9.90"}},
        {"per sales team, a line per style", {}, "3", "S", {"G1_NAME", "PO_NO", "STYLE_NO", "WS_SERL", "STOCK_KG"},
         {"영업1팀|P1|ST-1||80.00", "영업2팀|P2|ST-2||9.90", "영업2팀|P3|ST-3||19.60"}},
    };
    // The period comes as a month in the second value with the first one empty, and gives the same
    // March figures as the month in the first value.
    for (const auto& c : cases)
        EXPECT_EQ(call(QStringLiteral("KNTQ0950_FABRIC_LEDGER"), ledgerValues("", "2031/03", c.given, c.grouping, c.lines), c.columns), c.rows)
            << c.what;
}

TEST_F(FabricLedger, NoPeriodRefused)
{
    db::DbSession s(gobjConnHolder->Connection());
    // Month 13 gives no period, and the procedure has to fail rather than return an empty ledger,
    // which would look like a month without stock.
    EXPECT_FALSE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_FABRIC_LEDGER '2031/13', ''"))) << "no period: refused";
}

// Carried and stock belong to the whole period and repeat on every day's line; the moves belong to
// the day.
TEST_F(FabricLedger, OneStyleDayByDay)
{
    const QStringList columns{"PO_NO", "COMBI", "CARRIED_KG", "STOCK_KG", "MOVE_DATE", "MADE_ROLLS", "MADE_KG", "SHIPPED_KG", "PROCESSED_KG"};
    // P1's days explain its stock: 50.00 + 125.00 - 100.00 + 5.00 = 80.00, the return of 03/12
    // standing as -5.00 shipped. The sample slip of 03/13 makes no line in these columns. A period
    // without moves still gives one line with an empty date, so the stock is not lost, whereas a
    // division the style is not in gives no line at all.
    const struct {
        const char* what;
        // Seven values: the period, customer, style, then headquarters, division and team, where
        // an empty text or "999" leaves that unit open.
        QStringList values, rows;
    } cases[] = {
        {"P1 over March: its days under its combination", {"2031/03/01", "2031/03/31", "0002", "P1", "", "999", "999"},
         {"P1|1-1|50.00|80.00|2031/03/03|5|125.00|0.00|0.00", "P1|1-1|50.00|80.00|2031/03/05|0|0.00|100.00|0.00",
          "P1|1-1|50.00|80.00|2031/03/12|0|0.00|-5.00|0.00"}},
        {"P1 in the days after its last move: one line, no day", {"2031/03/20", "2031/03/31", "0002", "P1", "", "999", "999"},
         {"P1|1-1|80.00|80.00||0|0.00|0.00|0.00"}},
        {"a division the style is not in", {"2031/03/01", "2031/03/31", "0002", "P1", "", "005", "999"}, {}},
        {"P2's slip", {"2031/03/01", "2031/03/31", "0002", "P2", "007", "005", "013"},
         {"P2|1-1|0.00|9.90|2031/03/04|3|60.00|0.00|0.00", "P2|1-1|0.00|9.90|2031/03/11|0|0.00|0.00|5.00",
          "P2|1-1|0.00|9.90|2031/03/14|0|0.00|45.10|0.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(call(QStringLiteral("KNTR0702T_STYLE_DAYS"), c.values, columns), c.rows) << c.what;
}

TEST_F(FabricLedger, PagesOfTheFamilyAndOfOneStyle)
{
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2031년 03월 일'"},   {"USER", "' 홍길동'"},          {"T_SNAME", "'공장명 : 해솔'"},
        {"KIKAN", "'2031년 03월 01일 ~ 2031년 03월 31일'"}, {"DAY_CNT", "'(31일간)'"}, {"COM_NAME", "''"}, {"STYLE", "''"}};
    // the fourteen positions of the panel: the month, then customer (4) and grouping code (8) by the case
    const auto values = [](const QString& customer, const QString& grouping) {
        // The month at position 1 and a fixed "0" at 12 are common to the family's pages; the
        // one-style report at the end of the table takes seven values of its own instead.
        return QStringList{"2031/03", "", "", customer, "", "", "", grouping, "", "", "", "0", "", ""};
    };
    // Totals over both customers are 89.90 + 19.60 = 109.50, and the second sales team, with P2
    // and P3, has 9.90 + 19.60 = 29.50. Shipments of 140.10 are AAA's 95.00 + 45.10, without the
    // 5.00 processed.
    const struct {
        const char* id;
        QStringList values;
        QStringList texts;
        const char* golden = nullptr; // the id's unless given
    } pages[] = {
        {"KNTQ08HV_2_CUST_FAB_NEW", values("", ""), {"거래처 : AAA", "ST-1 소계", "AAA 계", "BBB 계", "125.00", "95.00", "20.00", "80.00"}},
        {"KNTQ08HV_2_DEPT_FAB_NEW", values("0002", "1"), {"니트본부", "수출사업부 계", "내수사업부", "9.90"}},
        // every customer: BBB, without units, a group of its own; no nameless subtotal, nor by sales team
        {"KNTQ08HV_2_DEPT_FAB_NEW", values("", "1"), {"\"BBB\"", "\"BBB 계\"", "수출사업부 계"}, "KNTQ08HV_2_DEPT_FAB_NEW_UNITS"},
        {"KNTQ08HV_2_DEPT_FAB_NEW", values("", "3"), {"\"영업1팀 계\"", "\"영업2팀 계\""}, "KNTQ08HV_2_DEPT_FAB_NEW_TEAM"},
        {"KNTQ08HV_2_COM_FAB_NEW", values("0002", ""), {"STYLE : ST-1", "ST-2 소계", "89.90"}},
        {"KNTQ08HV_CUST_FAB_NEW", values("", ""), {"AAA", "BBB", "185.00", "140.10", "109.50"}},
        {"KNTQ08HV_DEPT_FAB_NEW", values("", "1"), {"니트본부 계", "수출사업부", "내수사업부", "109.50", "\"BBB\""}},
        {"KNTQ08HV_DEPT_FAB_NEW", values("", "3"), {"영업1팀", "영업2팀", "29.50", "109.50"}, "KNTQ08HV_DEPT_FAB_NEW_TEAM"},
        {"KNTQ08HV_COM_FAB_NEW", values("0002", ""), {"ST-1", "ST-2", "AAA 계", "89.90"}},
        {"KNTR0702T", {"2031/03/01", "2031/03/31", "0002", "P1", "", "999", "999"}, {"2031/03/03", "2031/03/12", "1-1 계", "50.00", "80.00"}},
    };
    for (const auto& p : pages) {
        // A page without a golden name uses its report id as the file name. Pages that render the
        // same report at another grouping need a name of their own, or they would share one file.
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), p.values, formulas,
                                                         QStringLiteral("tests/reports/inout/golden/") + QLatin1String(p.golden ? p.golden : p.id));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << ": " << t.toStdString();
        // Checked on all pages, not just the grouped ones: a printed text that starts with the
        // blank before 계 is a subtotal whose group has no name, as BBB would give if it were
        // grouped by its missing units.
        EXPECT_FALSE(text.contains(QStringLiteral("\" 계\""))) << p.id << ": a nameless subtotal";
    }
}

} // namespace
