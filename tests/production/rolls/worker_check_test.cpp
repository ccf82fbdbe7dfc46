// The production worker check's statement (KNTQ0307): which shifts it lists and with which rows,
// and the period's result against the whole tables' result restricted to the period.
#include <QLabel>

#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "production/rolls/KNTQ0307.h"
#include "production/rolls/worker_check.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

class WorkerCheck : public ProductionTest {
public:
    WorkerCheck()
    {
        for (const char* w : {"A", "B", "C"})
            exec(QString("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W%1', '작업자%1', '0', '3010')").arg(w));
    }
    void line(const QString& date, const QString& machine, const QString& shift, int serial, const QString& worker)
    {
        orderRow(date, machine, shift, serial);
        exec(QString("UPDATE MK_DAY_ORDER SET WORK_ID = '%1' WHERE ORDER_DATE = '%2' AND MACH_CODE = '%3' AND DAY_GUBUN = '%4' "
                     "AND ORD_SERL = %5").arg(worker, date, machine, shift).arg(serial));
    }
    void roll(const QString& date, const QString& machine, const QString& shift, int serial, const QString& worker)
    {
        static int n = 0;
        exec(QString("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WEIGHT, MANAGER) "
                     "VALUES ('R%1', '%2', '%3', '%4', %5, 20, %6)")
                 .arg(++n, 6, 10, QChar('0'))
                 .arg(date, machine, shift)
                 .arg(serial)
                 .arg(worker.isNull() ? QString("NULL") : "'" + worker + "'"));
    }
    // The rows in the order the statement gives them.
    QStringList listed(const QString& from, const QString& to)
    {
        std::vector<db::Value> params;
        const QString sql = production::fnWorkerCheckSql(from, to, params);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 8);
            QStringList f;
            for (int i = 0; i < 7; ++i) f << s.GData(i);
            out << f.join(' ');
        }
        return out;
    }
    QStringList check(const QString& from, const QString& to)
    {
        QStringList out = listed(from, to);
        // By date, machine and shift (the rows of one shift by their workers, tested below).
        QStringList sorted = out;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.left(17) < b.left(17); });
        EXPECT_EQ(out, sorted);
        out.sort();
        return out;
    }
};

TEST_F(WorkerCheck, TheShiftsThatDisagree)
{
    // Two workers' rolls on a line planned A: two rows.
    line("2026/12/01", "0001", "D", 1, "WA");
    roll("2026/12/01", "0001", "D", 1, "WA");
    roll("2026/12/01", "0001", "D", 1, "WB");
    // All rolls B on a line planned A: not listed.
    line("2026/12/02", "0001", "D", 1, "WA");
    roll("2026/12/02", "0001", "D", 1, "WB");
    // Two lines planning two workers, every roll C: each line with its own rolls.
    line("2026/12/03", "0002", "N", 1, "WA");
    line("2026/12/03", "0002", "N", 2, "WB");
    roll("2026/12/03", "0002", "N", 1, "WC");
    // A roll without a worker among rolls of one worker.
    line("2026/12/04", "0001", "N", 1, "WA");
    roll("2026/12/04", "0001", "N", 1, "WA");
    roll("2026/12/04", "0001", "N", 1, QString());
    // An older line stored with a dashed date counts under its day (once the upgrade wrote it).
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WORK_ID) VALUES ('2026-12-05', '0003', 'D', 1, 'WA')");
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WORK_ID) VALUES ('2026-12-05', '0003', 'D', 2, 'WZ')");
    upgradeFromDashedDates();
    const QStringList expected{
        "2026/12/01 K001 D WA 작업자A WA 작업자A",
        "2026/12/01 K001 D WA 작업자A WB 작업자B",
        "2026/12/03 K002 N WA 작업자A WC 작업자C",
        "2026/12/03 K002 N WB 작업자B  ",
        "2026/12/04 K001 N WA 작업자A  ",
        "2026/12/04 K001 N WA 작업자A WA 작업자A",
        "2026/12/05 K003 D WA 작업자A  ",
        "2026/12/05 K003 D WZ   ",
    };
    EXPECT_EQ(check("2026/12/01", "2026/12/31"), expected);

    // The period's rows are the whole tables' rows restricted to it.
    EXPECT_EQ(check("2026/12/02", "2026/12/03"), expected.mid(2, 2));
    EXPECT_EQ(check("2026/12/31", "2026/12/01"), QStringList{}) << "a period turned round";
}

// Machines in number order ("9" before "10"), and the rows of one shift by the planned and the
// roll worker, on every run alike.
TEST_F(WorkerCheck, MachinesInNumberOrderAndEachShiftsRowsByWorker)
{
    exec("UPDATE MK_MACHINE SET MACH_NAME = '10' WHERE MACH_CODE = '0001'");
    exec("UPDATE MK_MACHINE SET MACH_NAME = '9' WHERE MACH_CODE = '0002'");
    for (const char* machine : {"0001", "0002"}) {
        line("2026/12/01", machine, "D", 1, "WA");
        roll("2026/12/01", machine, "D", 1, "WC");
        roll("2026/12/01", machine, "D", 1, "WB");
    }
    EXPECT_EQ(listed("2026/12/01", "2026/12/01"), (QStringList{
                                                      "2026/12/01 9 D WA 작업자A WB 작업자B",
                                                      "2026/12/01 9 D WA 작업자A WC 작업자C",
                                                      "2026/12/01 10 D WA 작업자A WB 작업자B",
                                                      "2026/12/01 10 D WA 작업자A WC 작업자C",
                                                  }));
}

// The period's caption is a caption tile; the "~" between the two dates is a plain label.
TEST_F(WorkerCheck, ThePeriodCaptionIsATileAndTheTildeAPlainLabel)
{
    auto* s = open<KNTQ0307>("KNTQ0307");
    const struct {
        const char* text;
        bool tile;
    } cases[] = {{"생 산 일 자", true}, {"~", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLabel* found = nullptr;
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(c.text)) found = l;
        ASSERT_TRUE(found);
        EXPECT_EQ(qobject_cast<lTitle*>(found) != nullptr, c.tile);
    }
}

// The change screen's stand-in for the drill-down: a date box of its name.
class ChangeScreen : public Screen {
public:
    ChangeScreen() : Screen("KNTI0303") { (new dDate(this))->setObjectName("NOWDate"); }
};

TEST_F(WorkerCheck, TheScreenListsAndOpensTheChangeScreenAtTheDate)
{
    line("2026/12/01", "0001", "D", 1, "WA");
    roll("2026/12/01", "0001", "D", 1, "WA");
    roll("2026/12/01", "0001", "D", 1, "WB");
    auto* s = open<KNTQ0307>("KNTQ0307");
    EXPECT_EQ(s->FROMDate->Text() + " " + s->TODATE->Text(), "2026/12/01 2026/12/14");
    struct Bad {
        const char* from;
        const char* to;
    };
    for (const Bad& b : {Bad{"", "2026/12/14"}, Bad{"2026/12/01", "2026/13/01"}}) {
        s->FROMDate->setText(b.from);
        s->TODATE->setText(b.to);
        EXPECT_FALSE(s->fnDataSSQuery());
        EXPECT_EQ(boxes(), QStringList{"조회기간 누락|조회기간을 입력하십시오."});
    }
    s->Data_Insert();
    ASSERT_TRUE(s->fnDataSSQuery());
    ASSERT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(1, 1) + " " + s->SS->GetText(2, 1) + " " + s->SS->GetText(8, 1), "2026/12/01 K001 0001");

    const bool stub = !isScreenRegistered("KNTI0303");
    if (stub) registerScreen("KNTI0303", [] { return new ChangeScreen; });
    shell().grant("KNTI0303", "1111");
    s->SS_DblClick(3, 2);
    Screen* target = fnScreenInstance("KNTI0303");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Tag, "KNTQ0307");
    EXPECT_EQ(target->findChild<dDate*>("NOWDate")->Text(), "2026/12/01");
    if (stub) unregisterScreen("KNTI0303");
}

} // namespace
} // namespace productiontest
