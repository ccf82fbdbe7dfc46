// A style's production per combination and day on a small floor: P1's combination 1 knitted on
// 0001 (section 01) with a defect roll and an inspection, and on 0003 (section 02) the next day;
// its combination 2 received from the knitter 0501 (one receipt with no kilograms); P2 on 0002;
// both members of the representative M1; a roll after the period; P9 knitted, of no style.
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"
#include "reports/production/style_yarn/style_production_report.h"

namespace productiontest {
namespace {

// Each test gets its lines from the same small floor and compares them as text, one string per
// report line. The first test runs the SQL that fnStyleProductionSql builds, and the procedure
// directly; the second renders the report pages. The expected lists are compared in order, so a
// change in the sort order of the statement fails as surely as a wrong sum.
class StyleProduction : public ProductionTest {
protected:
    // The rolls carry no style themselves: they match MK_DAY_ORDER on date, machine, day or night
    // code and serial, and the order names the PO and combination. R5 is dated 2026/12/15, one day
    // past the period the tests ask for, and R6 belongs to P9, which has no row in MK_JSTYLE, so
    // neither may reach a sum.
    void SetUp() override
    {
        // The first statement that fails ends SetUp and prints its SQL, rather than leaving a
        // half-filled stock to produce puzzling differences later.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0002', 'AAA')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0002', 'P1', 'ST-1'), ('0002', 'P2', 'ST-2'), "
                 "('0002', 'M1', 'REP-1')",
                 "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'M1', 'P1'), ('0002', 'M1', 'P2')",
                 "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                 "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026/12/10', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5), "
                 "('2026/12/11', '0003', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5), "
                 "('2026/12/11', '0002', 'D', 1, '0002', 'P2', 1, 1, '', '', 100, 5), "
                 "('2026/12/15', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5), "
                 "('2026/12/10', '0002', 'D', 1, '0002', 'P9', 1, 1, '', '', 100, 5)",
                 "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) "
                 "VALUES ('R1', '2026/12/10', '0001', 'D', 1, 'L1', 20, 20, 0, 'W1'), "
                 "('R2', '2026/12/10', '0001', 'D', 1, 'L1', 22, 22, 1, 'W1'), "
                 "('R3', '2026/12/11', '0003', 'D', 1, 'L1', 30, 30, 0, 'W1'), "
                 "('R4', '2026/12/11', '0002', 'D', 1, 'L2', 10, 10, 0, 'W1'), "
                 "('R5', '2026/12/15', '0001', 'D', 1, 'L1', 19, 19, 0, 'W1'), "
                 "('R6', '2026/12/10', '0002', 'D', 1, 'L1', 15, 15, 0, 'W1')",
                 "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_CJ) "
                 "VALUES ('R2', '2026/12/11', '2026/12/10', '0001', 1, 'D', 'L1', 1.5)",
                 "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG) "
                 "VALUES ('2026/12/12', '0002', 'P1', 1, 2, '0501', 'S1', 'L9', 2, 50), "
                 "('2026/12/13', '0002', 'P1', 1, 2, '0502', 'S2', 'L9', 0, 0)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // representative|po|style|ws|combination|day|rolls|kg|defects|rate
    QStringList lines(const char* scope, const char* section, const char* knitter, const char* po, bool representative,
                      const char* from = "2026/12/01", const char* to = "2026/12/14")
    {
        // The members are filled by position, so a reordering of StyleProductionInput would
        // silently swap the text values. The customer is fixed at 0002.
        reports::StyleProductionInput in{from, to, "0002", po, scope, section, knitter, representative};
        const reports::StyleProductionStatement st = reports::fnStyleProductionSql(in);
        QStringList out;
        // The run hands back a list of result sets; the lines of all of them go into one list.
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(st.sql.toStdString(), st.params))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                // Column 1 is left out of the compared text, so a change there goes unnoticed
                // here.
                QStringList f{rs.text(r, 0), rs.text(r, 2), rs.text(r, 3)};
                for (int c : {4, 5, 7}) f << QString::number(rs.text(r, c).toDouble());
                // The day is column 6 and goes in before the rolls of column 7, which the loop
                // above has already appended as the sixth field.
                f.insert(5, rs.text(r, 6));
                for (int c : {8, 9}) f << QString::number(rs.text(r, c).toDouble(), 'f', 1);
                // A null rate becomes a dash, which keeps it apart from a true rate of 0.00.
                f << (rs.isNull(r, 10) ? QStringLiteral("-") : QString::number(rs.text(r, 10).toDouble(), 'f', 2));
                out << f.join('|');
            }
        return out;
    }
};

TEST_F(StyleProduction, PerCombinationAndDayByScopeAndRepresentative)
{
    // For d10 the rolls R1 and R2 give 20 + 22 = 42 kg; the defects are 1 kg on R2 plus 1.5 from
    // its inspection, 2.5 in all, and 2.5 / 42 is 5.95 percent. In d13 there are no kilograms to
    // divide by, so the rate is null, while d11 has kilograms without defects and shows 0.00.
    const QString d10 = "P1|P1|ST-1|1|1|2026/12/10|2|42.0|2.5|5.95", d11 = "P1|P1|ST-1|1|1|2026/12/11|1|30.0|0.0|0.00",
                  d12 = "P1|P1|ST-1|1|2|2026/12/12|2|50.0|0.0|0.00", d13 = "P1|P1|ST-1|1|2|2026/12/13|0|0.0|0.0|-";
    struct Case {
        const char *what, *scope, *section, *knitter, *po;
        bool representative;
        QStringList rows;
    };
    // Scope 1 keeps the machines and scope 2 the receipts; empty takes both. The receipt without
    // kilograms is from 0502, so asking for 0501 leaves d12 alone. M1 has a style row but no
    // orders of its own, hence nothing unless its members are asked for.
    const Case cases[] = {
        {"the mill and the knitters", "", "", "", "P1", false, {d10, d11, d12, d13}},
        {"one section's machines", "1", "01", "", "P1", false, {d10}},
        {"every section", "1", "", "", "P1", false, {d10, d11}},
        {"one knitter's receipts", "2", "", "0501", "P1", false, {d12}},
        {"the representative's members", "1", "", "", "M1", true,
         {"M1|P1|ST-1|1|1|2026/12/10|2|42.0|2.5|5.95", "M1|P1|ST-1|1|1|2026/12/11|1|30.0|0.0|0.00", "M1|P2|ST-2|1|1|2026/12/11|1|10.0|0.0|0.00"}},
        {"a style that is a representative, asked alone", "", "", "", "M1", false, {}},
        {"a PO knitted but of no style", "", "", "", "P9", false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.scope, c.section, c.knitter, c.po, c.representative), c.rows) << c.what;
    // Both ends of the period count: the same day as start and end still finds its roll.
    EXPECT_EQ(lines("1", "", "", "P1", false, "2026/12/11", "2026/12/11"), QStringList{d11}) << "one day";
    // through the procedure: an empty end of period reports nothing
    EXPECT_EQ(rows("EXEC KNTQ0930_STYLE_MAKE '2026/12/01', '2026/12/14', '0002', 'P1', '1', '01', '', ''").size(), 1);
    // The call before it, with a full period and section 01, finds the one line d10, which shows
    // that the procedure does answer when the end is given.
    EXPECT_TRUE(rows("EXEC KNTQ0930_STYLE_MAKE '2000/01/01', '', '0002', 'P1', '', '', '', ''").isEmpty());
}

// The pages of one style and of a representative's members over the whole period.
TEST_F(StyleProduction, PagesOfOneStyleAndOfARepresentative)
{
    struct Page {
        const char *id, *po, *style;
        QStringList texts;
    };
    // The totals are sums over the setup: 42 + 30 + 50 + 0 = 122 kg for P1, and with the 10 kg of
    // P2 132 for M1. R5 would add 19 to either if the end of the period were ignored.
    const Page pages[] = {
        {"KNTQ0303_MAKE", "P1", "ST-1", {"2026/12/10", "42.00", "5.95", "122.00"}},
        {"KNTQ0303_UNION_MAKE", "M1", "REP-1", {"ST-1", "ST-2", "132.00", "대표 합계"}},
    };
    for (const Page& p : pages) {
        // The start 2000/01/01 lies before all the data, so only the end limits the lines.
        const QString text = financetest::fnRenderGolden(
            QLatin1String(p.id), QStringList{"2000/01/01", "2026/12/14", "0002", QLatin1String(p.po), "", "", ""},
            {{"TODAY", "'기준일 : 2026년 12월 14일 '"}, {"USER", "' 홍길동'"}, {"USER_NAME", "'보고자 : 홍길동'"},
             {"STYLE", QStringLiteral("'%1'").arg(QLatin1String(p.style))}},
            QStringLiteral("tests/reports/production/golden/") + QLatin1String(p.id));
        // These texts are looked for besides the golden pages, so a page set renewed with wrong
        // totals still fails.
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << ": " << t.toStdString();
    }
}

} // namespace
} // namespace productiontest
