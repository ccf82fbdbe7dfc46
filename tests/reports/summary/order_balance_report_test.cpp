// The order balance of a day by item class and needle count, structure or customer style: the
// load plan's received lines summed, never a rule of its own.
#include "finance/reports/report_golden.h"
#include "production/status/status_fixture.h"

namespace order_balance_test {

using productiontest::StatusTest;

// Beside the load plan's fixture (P1: 300 kg of the mill's own, 200 knitted, 30 a day on one
// machine; P2 closed; a pre-order): a second item class, a worksheet of needle 24 not knitted yet
// and one fully knitted beyond its order (remaining not below 0).
class OrderBalance : public StatusTest {
public:
    OrderBalance()
    {
        exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0002', '한솔')");
        exec("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('T1', '01', '싱글저지 30수'), ('T2', '02', '인터록 40수')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE) VALUES ('0002', 'P3', 'ST-P3', 'B1'), ('0002', 'P4', 'ST-P4', 'B1')");
        exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE, TF_CODE, YARN_GUBUN, CHIM_CNT, MACH_INCH, ROLL_KG)"
             " VALUES ('P3', '0002', 1, 'T2', '02', 'CM40', 24, 30, 20), ('P4', '0002', 1, 'T1', '01', 'CM30', 28, 30, 20)");
        for (const auto& [po, kg] : std::initializer_list<std::pair<const char*, int>>{{"P3", 120}, {"P4", 40}}) {
            exec(QString("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS)"
                         " VALUES ('%1', '0002', 1, 1, '2026/12/02', '2027/01/20', 'N')").arg(po));
            exec(QString("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG)"
                         " VALUES ('%1', '0002', 1, 1, 1, '0001', %2)").arg(po).arg(kg));
        }
        exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, ORDER_KG, WORK_TIME)"
             " VALUES ('2026/12/11', '0002', 'D', 1, '0002', 'P4', 1, 1, 60, 600)");
        exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, WEIGHT, REAL_KG)"
             " VALUES ('2026/12/11', '0002', 1, 'D', 'K00226121101', 55, 55)");
    }
    QStringList balance(const char* itemClass, const char* grouping, const QString& date = kDate)
    {
        // item class, line, ordered, knitted, remaining, kg a day, days left, machines knitting, held
        QStringList out;
        for (const QString& r : rows(QString("EXEC KNTQ08_ORDER_BALANCE '%1', '%2', '%3'").arg(date, itemClass, grouping))) {
            const QStringList f = r.split('|');
            out << QStringList{f[0], f[3], f[8], f[9], f[10], f[11], f[12], f[13], f[14]}.join('|');
        }
        return out;
    }
};

TEST_F(OrderBalance, TheLinesByGroupingAndItemClass)
{
    struct Case {
        const char* what;
        const char* itemClass;
        const char* grouping;
        QStringList expected;
    };
    const Case cases[] = {
        {"needle count, every item class: P1 and P4 on one line, P4 knitted beyond its order", "", "1",
         {"T1|28|340|255|100|30|3.3|1|12", "T2|24|120|0|120|0|0|0|0"}},
        {"needle count, one item class", "T2", "1", {"T2|24|120|0|120|0|0|0|0"}},
        {"structure: the structure's name", "", "2", {"T1|싱글저지 30수|340|255|100|30|3.3|1|0", "T2|인터록 40수|120|0|120|0|0|0|0"}},
        {"customer and style: a line per style", "T1", "3", {"T1|한솔 / ST-P1|300|200|100|30|3.3|1|0", "T1|한솔 / ST-P4|40|55|0|0|0|0|0"}},
        {"a date before every receipt: no line", "", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString date = QString(c.what).startsWith("a date before") ? QStringLiteral("2026/11/30") : QString(kDate);
        EXPECT_EQ(balance(c.itemClass, c.grouping, date), c.expected);
    }
}

// The remaining total is the load plan's over its received lines, whatever the grouping.
TEST_F(OrderBalance, TheRemainingIsTheLoadPlansReceivedLines)
{
    double plan = 0;
    for (const QString& r : rows(QString("EXEC KNTI0115 '%1', '', '', '', 0, 0, 'TESTER'").arg(kDate))) {
        const QStringList f = r.split('|');
        if (f[5] == "1") plan += f[14].toDouble();
    }
    EXPECT_EQ(plan, 220);
    for (const char* grouping : {"1", "2", "3"}) {
        double sum = 0;
        for (const QString& r : balance("", grouping)) sum += r.split('|')[4].toDouble();
        EXPECT_EQ(sum, plan) << grouping;
    }
}

TEST_F(OrderBalance, RefusesWhatItCannotRead)
{
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult(QString("EXEC KNTQ08_ORDER_BALANCE '%1', '', '4'").arg(kDate))) << "no such grouping";
    EXPECT_FALSE(s.OpenResult("EXEC KNTQ08_ORDER_BALANCE '2026/02/30', '', '1'")) << "no real day";
}

// The six pages: the grouping each file names; the even files narrow to the item class sent, the
// odd ones read every one whatever is sent.
TEST_F(OrderBalance, TheSixPages)
{
    const struct {
        const char* id;
        const char* itemClass; // what the panel sends at 3
        QStringList texts, absent;
    } cases[] = {
        {"KNTI0115_3_1", "T2", {"싱글저지", "인터록", "싱글저지 소계", "28", "24", "220.0", "합      계"}, {}},
        {"KNTI0115_3_2", "T2", {"인터록 소계", "24", "120.0"}, {"싱글저지"}},
        {"KNTI0115_3_3", "", {"싱글저지 30수", "인터록 40수", "220.0"}, {}},
        {"KNTI0115_3_4", "T1", {"싱글저지 30수", "100.0"}, {"인터록"}},
        {"KNTI0115_3_5", "", {"한솔 / ST-P1", "한솔 / ST-P3", "한솔 / ST-P4", "220.0"}, {}},
        {"KNTI0115_3_6", "T2", {"한솔 / ST-P3", "120.0"}, {"ST-P1"}},
    };
    for (const auto& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, QStringList{kDate, "", c.itemClass, "", "0", "0", "1"},
            {{"TODAY", "'기준일 : 2026년 12월 14일'"}, {"USER", "'김생산'"}, {"COM_NAME", "''"}, {"TT_NAME", "''"}},
            QStringLiteral("tests/reports/summary/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
        for (const QString& t : c.absent) EXPECT_FALSE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace order_balance_test
