// Main work against sample work told alike by every source that splits by it, on one day of one
// customer: a box moved from ST-1 to ST-4 (a style without a round), yarn received and a machine
// line on ST-1 that name a sample, and yarn received and a line on the customer's sample order
// ("샘플") that name none. Each source's main work is the ordinary styles' and its sample work
// the sample order's, whatever the rows name of a sample, so two reports of the day agree.
#include <cmath>

#include "db/connection.h"
#include "db/result_set.h"
#include "production/rolls/production_facts.h"
#include "queries/yarn/query_fixture.h"
#include "reports/summary/summary_test_values.h"

namespace {

const QString kDay = "2031/03/14";

class WorkKindAgreement : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0201', 'PLANT', 'N', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N'), ('0002', 'P4', 'ST-4', 'N'), "
            "('0002', 'P5', '샘플', 'N')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'CTN 30S')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN, SORT_SEQ) VALUES ('01', 'A창고', 'Y', 1)",
            // the transfer's two receipts, as the style conversion books them, and three receipts
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('T1', '2031/03/14', 'P1', '0002', NULL), "
            "('T2', '2031/03/14', 'P4', '0002', NULL), ('R3', '2031/03/14', 'P1', '0002', 'S1'), ('R4', '2031/03/14', 'P5', '0002', NULL), "
            "('R5', '2031/03/14', 'P5', '0002', 'S1')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, BOX_SUM, TRANS_YN) "
            "VALUES ('T1', '2031/03/14', 'Y1', 1, 'L1', '01', 'B1', '0201', -25, -1, 'Y'), "
            "('T2', '2031/03/14', 'Y1', 1, 'L1', '01', 'B1', '0201', 25, 1, 'Y'), "
            "('R3', '2031/03/14', 'Y1', 1, 'L3', '01', 'B1', '0201', 40, 2, 'N'), "
            "('R4', '2031/03/14', 'Y1', 1, 'L4', '01', 'B1', '0201', 30, 1, 'N'), "
            "('R5', '2031/03/14', 'Y1', 1, 'L5', '01', 'B1', '0201', 10, 1, 'N')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, USE_YN) VALUES ('M1', 'K-1', 'Y'), ('M2', 'K-2', 'Y'), ('M3', 'K-3', 'Y')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/03/14', 'M1', 'D', 1, '0002', 'P1', 1, 1, 'S1', 'B', 100), "
            "('2031/03/14', 'M2', 'D', 1, '0002', 'P5', 1, 1, '', '', 50), ('2031/03/14', 'M3', 'D', 1, '0002', 'P4', 1, 1, NULL, NULL, 80)",
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) VALUES "
            "('R1', '2031/03/14', 'M1', 'D', 1, 'K1', 20, 20, 0, 'W1'), ('R2', '2031/03/14', 'M2', 'D', 1, 'K2', 12, 12, 0, 'W1'), "
            "('R3', '2031/03/14', 'M3', 'D', 1, 'K3', 18, 18, 0, 'W1')",
        }));
    }
    // The sum of field `at` of a statement's rows, two decimals.
    static QString sum(const QString& sql, int at)
    {
        double total = 0;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString()))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) total += rs.text(r, at).toDouble();
        return QString::number(std::round(total * 100) / 100, 'f', 2);
    }
    static QString call(const char* procedure, QStringList values, int count)
    {
        while (values.size() < count) values << QString();
        return QString::fromLatin1(procedure) + " " + queriestest::quoted(values).join(", ");
    }
    static int column(const QString& sql, const char* name)
    {
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString()))
            for (int k = 0; k < rs.columnCount(); ++k)
                if (QString::fromStdString(rs.columnName(k)).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return k;
        return -1;
    }
};

// The yarn received on the day: the receipt list, the receipt day list, the receipt and return
// history and the summary panel's yarn day source.
TEST_F(WorkKindAgreement, TheDaysYarnReceived)
{
    const auto yarnDay = [](const char* kind) {
        const QString sql = summarytest::fnSourceCall("EXEC KNTQ08_YARN_DAY", summarytest::fnSourceValues(17, "R", kDay, {{4, kind}}));
        return sum(sql, column(sql, "YARN_KG"));
    };
    const auto sources = [&](const char* kind) {
        return QStringList{
            sum(call("EXEC KNTQ0201", {kDay, kDay, "", "", kind}, 5), 8),
            sum(call("EXEC KNTQ0201_2", {kDay, kDay, "", "", kind}, 15), 11),
            sum(call("EXEC KNTQ0203", {kDay, kDay, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1", kind}, 18), 10),
            yarnDay(kind),
        };
    };
    // main work: the box moved (-25 + 25) and ST-1's 40 that names a sample; sample work the
    // sample order's 30 that names none and its 10
    EXPECT_EQ(sources("1"), QStringList(4, "40.00")) << "main work";
    EXPECT_EQ(sources("2"), QStringList(4, "40.00")) << "sample work";
    EXPECT_EQ(sources(""), QStringList(4, "80.00")) << "both";
}

// The day's knitting: the production facts, the machine rolls and the machines running.
TEST_F(WorkKindAgreement, TheDaysKnitting)
{
    const auto facts = [](const char* kind) {
        production::ProductionFactsConditions c;
        c.from = c.to = kDay.toStdString();
        c.workKind = kind;
        const production::ProductionFactsStatement s = production::fnProductionFactsSql(c);
        double total = 0;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(s.sql.toStdString(), s.params))
            for (std::size_t r = 0; r < rs.rowCount(); ++r)
                for (int k = 0; k < rs.columnCount(); ++k)
                    if (QString::fromStdString(rs.columnName(k)).compare("WEIGHT", Qt::CaseInsensitive) == 0) total += rs.text(r, k).toDouble();
        return QString::number(total, 'f', 2);
    };
    const auto running = [](const char* kind) {
        QStringList out;
        const QString sql = call("EXEC KNTQ08_MACHINE_DAY", {kDay, "", kind, "1", "1"}, 5);
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString()))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) out << rs.text(r, 0);
        return out;
    };
    const struct {
        const char* kind;
        const char* kg;
        QStringList machines;
    } cases[] = {{"1", "38.00", {"M1", "M3"}}, {"2", "12.00", {"M2"}}, {"", "50.00", {"M1", "M2", "M3"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(facts(c.kind), QString(c.kg)) << "the production facts, kind " << c.kind;
        EXPECT_EQ(sum(call("EXEC KNTQ03051", {kDay, kDay, "", "", "", c.kind}, 15), 4), QString(c.kg)) << "the machine rolls, kind " << c.kind;
        EXPECT_EQ(running(c.kind), c.machines) << "the machines running, kind " << c.kind;
    }
}

// The subcontract billing of the month: a run's line of ST-1 and one of the sample order (both
// without an invoice number), and a sample invoice's line on the sample order; the payables and
// the subcontract month's billed lines.
TEST_F(WorkKindAgreement, TheMonthsSubcontractBilling)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0301', 'KNITCO', 'Y', 'Y')",
        "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES "
        "('2031/03', '0301', 'P1', '0002', 1, '', 10, 10, 100, 10), ('2031/03', '0301', 'P5', '0002', 1, '', 5, 10, 50, 5), "
        "('2031/03', '0301', 'P5', '0002', 1, '203103140001', 2, 10, 20, 2)",
    }));
    // billed with VAT: the payables' BILLED, the month's AMT and VAT
    const auto billed = [](const char* kind) {
        const QString month = call("EXEC KNTQ08_SUBCON_MONTH", {kDay, kind, "", "", "", "", "3", "1"}, 8);
        return QStringList{sum(call("EXEC KNTQ08_PAYABLE", {kDay, "2", kind, "", "", "", "", "1"}, 9), 15),
                           QString::number(sum(month, 8).toDouble() + sum(month, 9).toDouble(), 'f', 2)};
    };
    EXPECT_EQ(billed("1"), QStringList(2, "110.00")) << "main work: ST-1's line";
    EXPECT_EQ(billed("2"), QStringList(2, "77.00")) << "sample work: the sample order's run and invoice";
    EXPECT_EQ(billed(""), QStringList(2, "187.00")) << "both";
}

} // namespace
