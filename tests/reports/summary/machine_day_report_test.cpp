// The machines running and stopped on a day: an order line's state, the work schedule's stoppage,
// a machine without work, and the work kind and item class.
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"

namespace machine_day_test {

using productiontest::ProductionTest;

// Machines 0001-0003 of the fixture and 0004-0006: 0001 knits a style, 0002's line is stopped by
// its state, 0003 knits a sample on the customer's sample order P9 (the style "샘플"), 0004 has no
// line and a stoppage of the schedule, 0006 has neither; 0005 knits but is not in use.
class MachineDay : public ProductionTest {
public:
    // The procedure and the schedule table take this form with slashes, while the order lines
    // below are inserted as '2026-12-14'; both have to mean the same day.
    static constexpr const char* kDate = "2026/12/14";
    MachineDay()
    {
        exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0004', 'K004', '02', 'Y'), ('0005', 'K005', '02', 'N'), ('0006', 'K006', '02', 'Y')");
        exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('T1', '싱글저지'), ('T2', '인터록')");
        // Sets all machines to T1 and 28 needles first, and the next statement moves 0004 and 0006
        // to T2 and 24. In the other order that exception would be lost.
        exec("UPDATE MK_MACHINE SET TG_CODE = 'T1', CHIM_SU = 28, INCH = 30");
        exec("UPDATE MK_MACHINE SET TG_CODE = 'T2', CHIM_SU = 24 WHERE MACH_CODE IN ('0004', '0006')");
        exec("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('T1', '01', '싱글저지 30수'), ('T1', '02', '피케')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P9', '샘플', 'N')");
        // The worksheet ties an order to its structure: P1 and P9 are 싱글저지 30수 and P2 is 피케. That
        // is why 0001 and 0003 come under one structure in the second grouping and 0002 under
        // another.
        exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE, TF_CODE, CHIM_CNT, MACH_INCH) VALUES ('P1', '0002', 1, 'T1', '01', 28, 30),"
             " ('P2', '0002', 1, 'T1', '02', 28, 30), ('P9', '0002', 1, 'T1', '01', 28, 30)");
        // Two code lists share the table: the 23 list names a line's MACH_STATUS, so '02' reads
        // 정지, and the 30 list names a schedule's STOP_CODE, so '05' reads 니들교체.
        exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '23', '01', '가동'), ('30', '23', '02', '정지'),"
             " ('30', '23', '03', '수리중'), ('30', '30', '05', '니들교체')");
        // A null sample or status goes in as SQL NULL and not as an empty string. ORD_SERL and
        // DAY_GUBUN are fixed, so the helper suits one line per machine.
        const auto line = [&](const char* mach, const char* po, const char* sample, const char* status) {
            exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, MACH_STATUS)"
                         " VALUES ('2026-12-14', '%1', 'D', 1, '0002', '%2', 1, 1, %3, %4)")
                     .arg(mach, po, sample ? QString("'%1'").arg(sample) : "NULL", status ? QString("'%1'").arg(status) : "NULL"));
        };
        // No status here and '01' for 0003 below: a machine counts as running in both cases.
        line("0001", "P1", nullptr, nullptr);
        line("0002", "P2", nullptr, "02");
        line("0003", "P9", "SMP-1", "01");
        line("0005", "P1", nullptr, nullptr);
        // The reason shown joins the stoppage's name and NOTE3, giving "니들교체 오전"; without a note
        // the name stands alone.
        exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE, NOTE3)"
             " VALUES ('2026/12/14', '0004', 1, 'J', 'D', 120, '05', '오전')");
        // a stoppage beside a running line, one of another day and a sample run stop nothing
        exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) VALUES ('2026/12/13', '0001', 1, 'J', 'D', 60, '05'),"
             " ('2026/12/14', '0001', 1, 'S', NULL, NULL, NULL), ('2026/12/14', '0003', 1, 'J', 'D', 30, '05')");
    }
    // machine, item class, line, running, reason
    QStringList machines(const char* itemClass, const char* workKind, const char* grouping, const char* state, const char* date = kDate)
    {
        QStringList out;
        for (const QString& r : rows(QString("EXEC KNTQ08_MACHINE_DAY '%1', '%2', '%3', '%4', '%5'").arg(date, itemClass, workKind, grouping, state))) {
            // Picks the columns by place, so a change in the procedure's column order breaks this
            // helper. Field 9 follows the grouping: the needle count such as 28 under "1", the
            // structure's name under "2".
            const QStringList f = r.split('|');
            out << QStringList{f[0], f[2], f[9], f[10], f[11]}.join('|');
        }
        return out;
    }
};

TEST_F(MachineDay, RunningAndStopped)
{
    // Machine 0003 shows how a reason is chosen. With its sample line read it runs, and its
    // 30-minute stoppage is passed over. When the styles' work alone is asked for, that line drops
    // out and the stoppage becomes the reason, 니들교체. 0001 has no stoppage that day, so without its
    // line it reads 작업없음.
    const QString run1 = "0001|T1|28|Y|", stop2 = "0002|T1|28|N|정지", run3 = "0003|T1|28|Y|", stop4 = "0004|T2|24|N|니들교체 오전",
                  idle6 = "0006|T2|24|N|작업없음";
    const struct {
        const char* what;
        const char *itemClass, *workKind, *grouping, *state;
        QStringList expected;
    } cases[] = {
        {"both states: each machine in use once", "", "", "1", "", {run1, stop2, run3, stop4, idle6}},
        {"running only", "", "", "1", "1", {run1, run3}},
        {"stopped only", "", "", "1", "2", {stop2, stop4, idle6}},
        {"one item class", "T2", "", "1", "", {stop4, idle6}},
        {"the styles' work: the sample line not read, its stoppage the reason", "", "1", "1", "", {run1, stop2, "0003|T1|28|N|니들교체", stop4, idle6}},
        {"the samples' work", "", "2", "1", "", {"0001|T1|28|N|작업없음", "0002|T1|28|N|작업없음", run3, stop4, idle6}},
        {"by structure: the structure knitted that day", "T1", "", "2", "1", {"0001|T1|싱글저지 30수|Y|", "0003|T1|싱글저지 30수|Y|"}},
        {"another day: no line, no stoppage", "", "", "1", "2",
         {"0001|T1|28|N|작업없음", "0002|T1|28|N|작업없음", "0003|T1|28|N|작업없음", "0004|T2|24|N|작업없음", idle6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The date depends on the label: a row whose text starts with "another" asks for the 15th.
        // Rewording that label would send the row back to the 14th.
        EXPECT_EQ(machines(c.itemClass, c.workKind, c.grouping, c.state, QString(c.what).startsWith("another") ? "2026/12/15" : kDate), c.expected);
    }
}

// The machines of a line come in number order, whatever order their codes go.
TEST_F(MachineDay, TheMachinesOfALineInNumberOrder)
{
    // The names become 10, 9 and 100 for 0001, 0002 and 0003. Sorted as text they would run 10,
    // 100, 9, and by code 0001 to 0003; the expected 0002, 0001, 0003 fits neither and comes from
    // comparing the numbers 9, 10, 100.
    exec("UPDATE MK_MACHINE SET MACH_NAME = CASE MACH_CODE WHEN '0001' THEN '10' WHEN '0002' THEN '9' WHEN '0003' THEN '100' ELSE MACH_NAME END");
    QStringList order;
    for (const QString& m : machines("T1", "", "1", "")) order << m.section('|', 0, 0);
    EXPECT_EQ(order, QStringList({"0002", "0001", "0003"}));
}

TEST_F(MachineDay, RefusesWhatItCannotRead)
{
    db::DbSession s(gobjConnHolder->Connection());
    // One bad argument per call: a grouping 3, a state 4 and a 32nd of December. An unknown value
    // has to fail the call and not come back as an empty list.
    for (const char* call : {"'2026/12/14', '', '', '3', ''", "'2026/12/14', '', '', '1', '4'", "'2026/12/32', '', '', '1', ''"})
        EXPECT_FALSE(s.OpenResult(QString("EXEC KNTQ08_MACHINE_DAY ") + call)) << call;
}

// The eight pages: the state each file takes, the grouping and the item class.
TEST_F(MachineDay, TheEightPages)
{
    // Some reports don't use what is sent. KNTI0115_4_1 gets T2 yet prints the 28-needle machines
    // of T1, and KNTI0115_4_1_1 gets an empty state yet leaves out the stopped K002. The 66.7 of
    // KNTI0115_4_4 is two of T1's three machines running.
    const struct {
        const char* id;
        const char *itemClass, *state; // what the panel sends at 2 and 7
        QStringList texts, absent;
    } cases[] = {
        {"KNTI0115_4_1", "T2", "2", {"품목별 침수별 기계정지 현황", "침수 : 28", "니들교체 오전", "작업없음", "인터록 소계"}, {"K001"}},
        {"KNTI0115_4_2", "T2", "", {"품목별 침수별 기계정지.기계가동 현황", "K004"}, {"K001"}},
        {"KNTI0115_4_3", "", "1", {"품목별 조직별 기계가동 현황", "조직 : 싱글저지 30수", "K001", "100.0"}, {"K002"}},
        {"KNTI0115_4_4", "T1", "", {"조직 : 피케", "K002", "K003", "싱글저지 소계", "66.7"}, {"K004"}},
        {"KNTI0115_4_1_1", "T2", "", {"품목별 침수별 기계가동 현황", "K001"}, {"K002"}},
        {"KNTI0115_4_2_1", "T1", "", {"K001"}, {"K002"}},
        {"KNTI0115_4_3_1", "", "", {"품목별 조직별 기계가동 현황", "싱글저지 30수"}, {"K004"}},
        {"KNTI0115_4_4_1", "T2", "", {"품목별 조직별 기계가동 현황"}, {"K001"}},
    };
    for (const auto& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, QStringList{kDate, c.itemClass, "0", "0", "1", "", c.state},
            {{"TODAY", "'기준일 : 2026년 12월 14일'"}, {"USER", "'김생산'"}, {"COM_NAME", "''"}, {"TT_NAME", "''"}},
            QStringLiteral("tests/reports/summary/golden/") + c.id);
        // The absent texts matter as much as the present ones: they show that a filter took
        // effect, which a page listing all the machines would otherwise pass.
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
        for (const QString& t : c.absent) EXPECT_FALSE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace machine_day_test
