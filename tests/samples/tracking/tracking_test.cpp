// The two query procedures against a small fixture, and the save of the tracking stages: per
// stage the columns it writes, nulls for empty cells, unmarked rows left alone, a row that is gone
// not counted, and a failure rolling back the rows before it.
#include "samples/samples_fixture.h"

#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "data/row_image.h"
#include "controls/boxes/date_box.h"
#include "controls/keycodes.h"
#include "controls/twips.h"
#include "samples/tracking/KNTI0205_1.h"
#include "samples/tracking/KNTQ0112.h"
#include "samples/receipts/pair_lookups.h"
#include "samples/tracking/sample_conditions.h"
#include "samples/tracking/tracking_store.h"
#include "controls/boxes/text_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/tab_control.h"
#include "controls/grid_test_util.h"
#include "gridtools/find_box.h"
#include "number_refusal.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

using namespace samples;
using samplestest::SamplesTest;

const QString kA = "SM31.0001.03.001-0001.001.1.001";
const QString kB = "SM31.0002.03.002-0002.001.2.001";
const QString kC = "SM31.0003.04.001-0001.002.1.001";

class Tracking : public SamplesTest {
public:
    Tracking() : db(gobjConnHolder->Connection())
    {
        receipt(kA, "2031/03/01", "0001", ", TALK_MAN, SMP_STATUS, STYLE_NO", ", 'E01', '01', 'F-1'");
        receipt(kB, "2031/03/05", "0002", ", TALK_MAN, SMP_STATUS, STYLE_NO", ", 'E02', '02', 'F-''2'");
        receipt(kC, "2031/04/02", "0001", ", TALK_MAN, SMP_STATUS, STYLE_NO", ", 'E01', '01', 'F-3'");
        fabric(kA, "01", 1, "HTX00", 10);
        fabric(kA, "02", 2, "HTX00", 5.5);
        fabric(kB, "01", 1, "HTX01", 20);
        fabric(kC, "01", 1, "HTX00", 7);
        exec("UPDATE SMP_REQ SET YARN_GUBUN = 'CM30 SLUB' WHERE SMP_NO = '" + kB + "'");
        for (const char* y : {"10001", "10002", "10003"})
            exec(QString("INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('%1', '01', 1, '%2')").arg(kA, y));
        for (int combo : {1, 2})
            for (const char* y : {"10001", "10002"})
                exec(QString("INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                             "VALUES ('%1', '01', 1, %2, '%3', %4)")
                         .arg(kA)
                         .arg(combo)
                         .arg(y)
                         .arg(combo == 1 ? 50 : (y[4] == '1' ? 70 : 30)));
        for (int i = 1; i <= 2; ++i)
            exec(QString("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, SMP_ORIGINAL, SMP_BODY_GUBUN, "
                         "SMP_SERL, MAKE_KG) VALUES ('2031/03/0%1', 'M01', 1, 'S', '%2', '01', 1, 12.5)")
                     .arg(i + 2)
                     .arg(kA));
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E01', '김영수', '0')");
    }
    // Runs a procedure and gives each result set as lines of fields joined by "|".
    std::vector<QStringList> run(const QString& exec)
    {
        std::vector<QStringList> sets;
        EXPECT_TRUE(db.OpenResult(exec)) << db.ErrorText().toStdString();
        do {
            QStringList rows;
            for (; !db.EOF(); db.MoveNext()) {
                QStringList f;
                for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
                rows << f.join("|");
            }
            sets.push_back(rows);
        } while (db.NextResult());
        db.MClose();
        return sets;
    }
    static QString field(const QString& row, int i) { return row.split('|').value(i); }

    db::DbSession db;
};

TEST_F(Tracking, TrackingProcedureGivesFiveStagesInFabricOrder)
{
    const auto sets = run("EXEC KNTI0205_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '', '', ''");
    ASSERT_EQ(sets.size(), 5u);
    const int widths[] = {29, 29, 32, 26, 26};
    const int rows[] = {3, 3, 2, 3, 3};
    for (int s = 0; s < 5; ++s) {
        ASSERT_EQ(sets[s].size(), rows[s]) << "stage " << s;
        EXPECT_EQ(sets[s][0].split('|').size(), widths[s]) << "stage " << s;
    }
    // Analysis: A/01/1, A/02/2, B/01/1; the shown receipt number is the first nine characters.
    EXPECT_EQ(field(sets[0][0], 1) + field(sets[0][1], 11) + field(sets[0][2], 1), kA + "02" + kB);
    EXPECT_EQ(field(sets[0][0], 8), "SM31.0001");
    // Yarns: three yarns of A/01/1, the mean share over its two combinations.
    EXPECT_EQ(field(sets[1][0], 20) + "=" + field(sets[1][0], 22), "10001=60");
    EXPECT_EQ(field(sets[1][2], 20) + "=" + field(sets[1][2], 22), "10003=");
    EXPECT_EQ(field(sets[2][1], 20), "2031/03/04");
    // Conditions: customer, consultant, status, a file number holding a quote, none found.
    struct Case {
        const char* args;
        int fabrics;
    };
    const Case cases[] = {
        {"'2031/03/01', '2031/04/30', '0001', '', '', '', '1', '1', '', '', ''", 3},
        {"'', '', '', 'E02', '', '', '1', '1', '', '', ''", 1},
        {"'', '', '', '', '01', '', '1', '1', '', '', ''", 3},
        {"'', '', '', '', '', 'F-''2', '1', '1', '', '', ''", 1},
        {"'2031/05/01', '2031/05/31', '', '', '', '', '1', '1', '', '', ''", 0},
    };
    for (const Case& c : cases) {
        const auto found = run(QString("EXEC KNTI0205_1 ") + c.args);
        ASSERT_EQ(found.size(), 5u) << c.args;
        EXPECT_EQ(int(found[0].size()), c.fabrics) << c.args;
        EXPECT_EQ(found[4].size(), found[0].size()) << c.args;
    }
}

// The yarn stage reads the receipts booked to the sample, per yarn, lot and day (a conversion's
// minus and plus lines netted, a receipt of another sample or of an order not counted); the
// shipment stage lists the lots the sample runs produced.
TEST_F(Tracking, YarnReceiptsAndProducedLots)
{
    const auto receiptOf = [&](const QString& no, const QString& date, const QString& smp) {
        exec(QString("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, SMP_NO) VALUES ('%1', '%2', '0001', %3)")
                 .arg(no, date, smp.isEmpty() ? "NULL" : "'" + smp + "'"));
    };
    const auto line = [&](const QString& no, const QString& date, const char* yarn, const char* lot, const char* block,
                          int boxes, double kg, const char* body = "01", int serl = 1) {
        exec(QString("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                     "BODY_GUBUN, BOX_SUM, YARN_KG) VALUES ('%1', '%2', '%3', %4, '%5', '01', '%6', '%7', %8, %9)")
                 .arg(no, date, yarn)
                 .arg(serl)
                 .arg(lot, block, body)
                 .arg(boxes)
                 .arg(kg));
    };
    receiptOf("2031030001", "2031/03/02", kA);
    line("2031030001", "2031/03/02", "10001", "L1", "A1", 2, 50);
    line("2031030001", "2031/03/02", "10001", "L1", "A2", 1, 25);
    line("2031030001", "2031/03/02", "10001", "L2", "A1", 3, 75);
    receiptOf("2031030002", "2031/03/06", kA);
    line("2031030002", "2031/03/06", "10002", "L9", "A1", 1, 20);
    line("2031030002", "2031/03/06", "10002", "L9", "A2", -1, -20); // moved in and out again: nothing left
    line("2031030002", "2031/03/06", "10001", "L1", "A1", 1, 25, "02", 2); // the other fabric's yarn
    receiptOf("2031030003", "2031/03/07", "");
    line("2031030003", "2031/03/07", "10003", "L5", "A1", 4, 100); // an order's receipt
    exec("UPDATE MK_NEW_SCHEDULE SET LOT_NO = 'K-' + SC_DATE");

    const auto sets = run("EXEC KNTI0205_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '', '', ''");
    ASSERT_EQ(sets.size(), 5u);
    QStringList yarn;
    for (const QString& row : sets[1])
        if (field(row, 1) == kA && field(row, 11) == "01")
            yarn << QStringList{field(row, 20), field(row, 23), field(row, 24), field(row, 25), field(row, 26)}.join(" ");
    EXPECT_EQ(yarn, QStringList({"10001 L1 2031/03/02 3 75", "10001 L2 2031/03/02 3 75", "10002    ", "10003    "}));
    QStringList lots;
    for (const QString& row : sets[3]) lots << field(row, 1).left(9) + "/" + field(row, 11) + " " + field(row, 21);
    EXPECT_EQ(lots, QStringList({"SM31.0001/01 K-2031/03/03", "SM31.0001/01 K-2031/03/04", "SM31.0001/02 ",
                                 "SM31.0002/01 "}));
}

// The shipment stage reads the fabric's invoice lines (its sample number, body part and serial):
// one row per day and lot, the lines of the day summed, a return minus; a lot produced and not
// shipped yet follows without date, rolls or kilograms; an order's line or another fabric's is
// not counted.
TEST_F(Tracking, ShipmentStageShowsTheSamplesInvoices)
{
    exec("UPDATE MK_NEW_SCHEDULE SET LOT_NO = 'K-' + SC_DATE");
    const auto invoiceLine = [&](const char* book, const char* paper, int line, const QString& date, const QString& smp,
                                 const char* body, int serl, const char* lot, int rolls, double kg) {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, "
                                 "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO, BODY_GUBUN) VALUES ('%1', '%2', '%3', %4, "
                                 "'3103000001', '0001', %5, '%6', '%7', %8, %9, '%10', '%11')")
                             .arg(date.left(7), book, paper)
                             .arg(line)
                             .arg(serl)
                             .arg(date, lot)
                             .arg(rolls)
                             .arg(kg)
                             .arg(smp, body)));
    };
    invoiceLine("0", "000001", 0, "2031/03/10", kA, "01", 1, "K-2031/03/03", 15, 300.5);
    invoiceLine("0", "000001", 1, "2031/03/10", kA, "01", 1, "K-2031/03/03", 2, 40);
    invoiceLine("0", "000002", 0, "2031/03/10", kA, "01", 1, "K-2031/03/03", 1, 20);
    invoiceLine("R1", "000001", 0, "2031/03/13", kA, "01", 1, "K-2031/03/03", -1, 20.25); // a return
    invoiceLine("0", "000003", 0, "2031/03/12", kA, "02", 2, "S-9", 3, 55);              // the other fabric
    invoiceLine("0", "000004", 0, "2031/03/12", "", "", 1, "K-2031/03/04", 9, 180);       // an order's line

    const auto sets = run("EXEC KNTI0205_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '', '', ''");
    ASSERT_EQ(sets.size(), 5u);
    QStringList shipped;
    for (const QString& row : sets[3]) {
        ASSERT_EQ(row.split('|').size(), 26) << row.toStdString();
        const QString kg = field(row, 23).isEmpty() ? QString() : QString::number(field(row, 23).toDouble());
        shipped << field(row, 1).left(9) + "/" + field(row, 11) + " " + QStringList{field(row, 20), field(row, 21), field(row, 22), kg}.join(" ");
    }
    EXPECT_EQ(shipped, QStringList({"SM31.0001/01 2031/03/10 K-2031/03/03 18 360.5", "SM31.0001/01 2031/03/13 K-2031/03/03 -1 -20.25",
                                    "SM31.0001/01  K-2031/03/04  ", "SM31.0001/02 2031/03/12 S-9 3 55", "SM31.0002/01    "}));

    // The screen's shipment page shows them in its date, rolls and kilograms columns.
    KNTI0205_1 screen;
    screen.Form_Load();
    screen.cond.FromDate->setText("2031/03/01");
    screen.cond.ToDate->setText("2031/03/31");
    screen.Data_Query();
    Spread& g = *screen.SS[3];
    ASSERT_EQ(g.MaxRows(), 5);
    EXPECT_EQ(QStringList({g.GetText(21, 1), g.GetText(22, 1)}).join(" "), "2031/03/10 K-2031/03/03");
    EXPECT_DOUBLE_EQ(g.GetText(23, 1).remove(',').toDouble(), 18);
    EXPECT_DOUBLE_EQ(g.GetText(24, 1).remove(',').toDouble(), 360.5);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Tracking, ListProcedureGivesFabricsWithTheYearToDate)
{
    const auto sets = run("EXEC KNTQ0112_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '', '', '', '', '', '', '', ''");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 3);
    EXPECT_EQ(sets[0][0].split('|').size(), 28);
    EXPECT_EQ(field(sets[0][0], 21).toDouble(), 10);
    EXPECT_EQ(field(sets[0][0], 26).toDouble(), 35.5); // January to the end of March
    EXPECT_EQ(field(sets[0][0], 27), "SM31.0001");
    struct Case {
        const char* args;
        int rows;
    };
    const Case cases[] = {
        {"'', '', '0002', '', '', '', '1', '1', '', '', '', '', '', '', '', ''", 1},
        {"'', '', '', '', '', '', '1', '1', '', '', '', '', 'HTX00', '', '', ''", 3},
        {"'', '', '', '', '', '', '1', '1', '', '', '', '', '', '', '', 'SLUB'", 1},
        {"'', '', '', '', '', '', '1', '1', '', '', '', '', '', '', '', '%'", 0},
        {"'', '', '', '', '', '', '1', '1', '', '', '', 'x'' OR ''1''=''1', '', '', '', ''", 0},
    };
    for (const Case& c : cases) {
        const auto found = run(QString("EXEC KNTQ0112_1 ") + c.args);
        ASSERT_EQ(found.size(), 1u) << c.args;
        EXPECT_EQ(int(found[0].size()), c.rows) << c.args;
    }
}

class TrackingSave : public Tracking {
public:
    // Grid `stage` filled from the procedure's set, as the screen fills it; with `images` each row
    // keeps what it read, as the screen's rows do.
    void fill(int stage, bool images = false)
    {
        const auto sets = run("EXEC KNTI0205_1 '', '', '', '', '', '', '1', '1', '', '', ''");
        grid.setMaxRows(0);
        grid.setMaxCols(sets[stage][0].split('|').size());
        grid.setMaxRows(sets[stage].size());
        for (int r = 0; r < sets[stage].size(); ++r) {
            const QStringList f = sets[stage][r].split('|');
            for (int c = 0; c < f.size(); ++c) grid.SetText(c + 1, r + 1, f[c]);
            if (images)
                grid.setRowImage(r + 1, std::make_shared<controls::RowImage>(
                                            controls::RowImage{std::vector<QString>(f.begin(), f.end()), std::nullopt}));
        }
    }
    Spread grid;
};

TEST_F(TrackingSave, AnalysisWritesItsColumnsAndNullsForEmptyCells)
{
    fill(0);
    exec("UPDATE SMP_REQ SET LL_T = '9'");
    grid.SetText(21, 1, "STD");
    grid.SetText(22, 1, "1,028.5");
    grid.SetText(23, 1, "");
    grid.SetText(27, 1, "E01");
    grid.SetText(29, 1, "O'Neil\nline 2");
    grid.SetText(0, 1, "I");
    grid.SetText(22, 2, "31"); // not marked: not saved
    const StageSaveResult r = fnSaveTrackingStage(db, 0, grid);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.saved, 1);
    EXPECT_EQ(one("SELECT LL_STD + '/' + LL_F + '/' + ISNULL(LL_T, 'null') + '/' + WORKER_ORD + '/' + CHK_ETC FROM SMP_REQ "
                  "WHERE SMP_NO = '" + kA + "' AND SERL = 1"),
              "STD/1028.5/null/E01/O'Neil\nline 2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE LL_F IS NOT NULL"), "1");
}

TEST_F(TrackingSave, EachStageWritesItsOwnTable)
{
    struct Case {
        int stage, row, workerCol;
        const char* check;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, 28, "SELECT COUNT(*) FROM SMP_PATTERN_SUB WHERE WORKER_YARN = 'W1' AND YARN_CODE = '10001'", "2"},
        {2, 1, 31, "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE WORKER_PROD = 'W2'", "2"},
        {3, 3, 25, "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_CHUL = 'W3'", "1"},
        {4, 2, 24, "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_FINISH = 'W4' AND SERL = 2", "1"},
    };
    for (const Case& c : cases) {
        fill(c.stage);
        grid.SetText(c.workerCol, c.row, QString("W%1").arg(c.stage));
        grid.SetText(0, c.row, "U");
        const StageSaveResult r = fnSaveTrackingStage(db, c.stage, grid);
        EXPECT_TRUE(r.ok) << c.stage << r.error.toStdString();
        EXPECT_EQ(r.saved, 1) << c.stage;
        EXPECT_EQ(one(c.check), c.expected) << c.stage;
    }
}

TEST_F(TrackingSave, RowsThatAreGoneAreNotCountedAndFailuresRollBack)
{
    fill(4);
    for (int r = 1; r <= 3; ++r) {
        grid.SetText(0, r, "I");
        grid.SetText(26, r, "done");
    }
    exec("DELETE FROM SMP_REQ WHERE SMP_NO = '" + kB + "'");
    StageSaveResult r = fnSaveTrackingStage(db, 4, grid);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.saved, 2);
    EXPECT_EQ(r.unmatched, 1);


    // A failure on a later row undoes the rows before it.
    fill(4);
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET FINISH_ETC = NULL"));
    ASSERT_TRUE(exec("CREATE UNIQUE INDEX UX_SMP_REQ_FINISH_ETC ON SMP_REQ (FINISH_ETC)"));
    grid.SetText(0, 1, "I");
    grid.SetText(26, 1, "same");
    grid.SetText(0, 2, "I");
    grid.SetText(26, 2, "same");
    r = fnSaveTrackingStage(db, 4, grid);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE FINISH_ETC IS NOT NULL"), "0");
}

// Another workstation saves the stage columns of a fabric between this screen's read and its
// save: the save is refused naming the row and writes nothing; a change to a column the stage
// does not write, or to another fabric, is no reason to refuse.
TEST_F(TrackingSave, AStageChangedElsewhereSinceTheReadIsRefused)
{
    struct Case {
        const char* what;
        int stage, row, workerCol;
        const char* meanwhile;
        int changedRow;
        const char* check; // counts the rows holding this screen's worker "ME"
        const char* expected;
    };
    const Case cases[] = {
        {"analysis: a loss rate changed", 0, 1, 27, "UPDATE SMP_REQ SET LL_F = 3 WHERE SERL = 1 AND SMP_NO LIKE 'SM31.0001%'", 1,
         "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_ORD = 'ME'", "0"},
        {"analysis: another fabric changed", 0, 1, 27, "UPDATE SMP_REQ SET LL_F = 3 WHERE SERL = 2", 0,
         "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_ORD = 'ME'", "1"},
        {"analysis: a column of no stage changed", 0, 1, 27, "UPDATE SMP_REQ SET ORDER_KG = 99", 0,
         "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_ORD = 'ME'", "1"},
        {"yarns: one share row's worker changed", 1, 1, 28,
         "UPDATE SMP_PATTERN_SUB SET WORKER_YARN = 'XX' WHERE YARN_CODE = '10001' AND NAME_NO = 2", 1,
         "SELECT COUNT(*) FROM SMP_PATTERN_SUB WHERE WORKER_YARN = 'ME'", "0"},
        {"production: one run's worker changed", 2, 2, 31,
         "UPDATE MK_NEW_SCHEDULE SET WORKER_PROD = 'XX' WHERE SC_DATE = '2031/03/03'", 2,
         "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE WORKER_PROD = 'ME'", "0"},
        {"shipment: the worker changed", 3, 1, 25, "UPDATE SMP_REQ SET WORKER_CHUL = 'XX'", 1,
         "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_CHUL = 'ME'", "0"},
        {"finishing: unchanged", 4, 1, 24, "", 0, "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_FINISH = 'ME'", "1"},
        {"finishing: the date changed", 4, 1, 24, "UPDATE SMP_REQ SET FINISH_DATE = '2031/05/01'", 1,
         "SELECT COUNT(*) FROM SMP_REQ WHERE WORKER_FINISH = 'ME'", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("UPDATE SMP_REQ SET WORKER_ORD = NULL, WORKER_CHUL = NULL, WORKER_FINISH = NULL, LL_F = NULL, "
                         "FINISH_DATE = NULL"));
        ASSERT_TRUE(exec("UPDATE SMP_PATTERN_SUB SET WORKER_YARN = NULL"));
        ASSERT_TRUE(exec("UPDATE MK_NEW_SCHEDULE SET WORKER_PROD = NULL"));
        fill(c.stage, true);
        if (*c.meanwhile) {
            ASSERT_TRUE(exec(c.meanwhile));
        }
        grid.SetText(c.workerCol, c.row, "ME");
        grid.SetText(0, c.row, "U");
        const StageSaveResult r = fnSaveTrackingStage(db, c.stage, grid);
        EXPECT_EQ(r.ok, c.changedRow == 0) << r.error.toStdString();
        EXPECT_EQ(r.changedRow, c.changedRow);
        if (c.changedRow) {
            EXPECT_EQ(r.error, data::fnChangedElsewhereText());
        }
        EXPECT_EQ(one(c.check), c.expected);
    }
}

} // namespace

namespace {

// The file-number box of the query screens: a number SMP_MAIN holds (for the customer chosen) is
// taken as it is; another opens the finder, and closing it without a choice empties the box.
TEST_F(Tracking, FileNumberLookUp)
{
    QWidget panel;
    samples::SampleConditions c;
    c.build(&panel);
    struct Case {
        const char *typed, *customer;
        bool found;
    };
    const Case cases[] = {{"F-1", "", true}, {"F-'2", "", true}, {"F-1", "0002", false}, {"F-9", "", false}};
    for (const Case& k : cases) {
        c.TXTSTYLE_NO->setText(k.typed);
        c.TXTSTYLE_NO1->setText({});
        c.TxtCust_CODE->setText(k.customer);
        if (!k.found) dialogs.answerFinder(std::nullopt);
        c.sbStyleLookup();
        EXPECT_EQ(c.TXTSTYLE_NO->Text(), k.found ? QString(k.typed) : QString()) << k.typed << " " << k.customer;
        EXPECT_EQ(c.TXTSTYLE_NO1->Text(), k.found ? QString(k.typed) : QString()) << k.typed;
        EXPECT_TRUE(dialogs.clean()) << "the finder opened exactly when nothing was found: " << k.typed;
    }
}

} // namespace

namespace {

// The condition pairs of the query screens, each event answered as the clerk meets it: the finder
// it opens (title and headers), and the text left in the box when the finder is closed without a
// choice (emptied where the box takes the focus back; the consultant keeps what was typed).
TEST_F(Tracking, EachConditionPairOpensItsFinderAndKeepsOrEmptiesTheText)
{
    QWidget panel;
    samples::SampleConditions c;
    c.build(&panel);
    enum How { Enter, F9, Leave };
    const struct {
        const char* what;
        cText* box;
        How how;
        QString typed, title, headers, after;
    } cases[] = {
        {"customer F9", c.txtCust_NAME, F9, "", "거래처 찾기 ", "거래처코드 9|거래처명 27", ""},
        {"customer typed", c.txtCust_NAME, Enter, "ZQ", "거래처 찾기 ", "거래처코드 9|거래처명 27", ""},
        {"consultant blank", c.TXTTALK_NAME, Enter, "", "상담자 찾기 ", "상담자코드 9|상담자명 27", ""},
        {"consultant typed", c.TXTTALK_NAME, Enter, "ZQ", "상담자 찾기 ", "상담자코드 9|상담자명 27", "ZQ"},
        {"buyer F9", c.TXTBUY_NAME, F9, "", "바이어 찾기", "바이어 코드 9|바이어명 27", ""},
        {"buyer typed", c.TXTBUY_NAME, Enter, "ZQ", "바이어 찾기 ", "바이어 코드 9|바이어 명 27", ""},
        {"buyer left", c.TXTBUY_NAME, Leave, "ZQ", "바이어 찾기 ", "바이어 코드 9|바이어 명 27", ""},
        {"buyer team left", c.txtDIV_NAME, Leave, "ZQ", "바이어 팀 찾기", "팀 코드 9|팀 명 27", ""},
        {"sales team typed", c.TxtTeam_NAME, Enter, "ZQ", "영업팀 찾기 ", "영업팀코드 9|영업팀명 27", ""},
        {"sales team left", c.TxtTeam_NAME, Leave, "ZQ", "영업팀 찾기 ", "영업팀코드 9|영업팀명 27", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.box->setText(k.typed);
        const int from = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt);
        int key = k.how == F9 ? vbKeyF9 : vbKeyReturn;
        if (k.how == Leave)
            k.box->LostFocus();
        else
            k.box->KeyDown(key, 0);
        ASSERT_EQ(int(dialogs.shown().size()), from + 1) << "one finder";
        const platform::ShownDialog& d = dialogs.shown().last();
        QStringList headers;
        for (const auto& col : d.columns) headers << col.caption + " " + QString::number(col.width);
        EXPECT_EQ(d.title, k.title);
        EXPECT_EQ(headers.join("|"), k.headers);
        EXPECT_EQ(k.box->Text(), k.after);
    }
}

} // namespace

namespace {

// The sales team of the two query procedures is the mill's (THU02), found through the person in
// charge of the receipt's buyer team, whose team code begins with it; the customer's own team code
// stored on the receipt (TSL157's, unique only within the customer) is not compared with it.
TEST_F(Tracking, TheSalesTeamIsThatOfTheBuyerTeamsPersonInCharge)
{
    for (const char* sql : {"UPDATE TCFUSER SET TEAM_CODE = '20210' WHERE EMP_CODE = 'E01'",
                            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E02', 'Lan', '0', '20310')",
                            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B01', '001', 'D-1', 'E01')",
                            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B01', '002', 'D-2', 'E02')"})
        ASSERT_TRUE(exec(sql)) << sql;
    ASSERT_TRUE(exec("UPDATE SMP_MAIN SET DIV_CODE = '002', TEAM_CODE = '202' WHERE SMP_NO = '" + kB + "'"));
    const struct {
        const char* team;
        QStringList numbers; // of the list's rows (the tracking's first stage alike)
    } cases[] = {{"202", {kA, kA}}, {"2021", {kA, kA}}, {"2031", {kB}}, {"2041", {}}, {"", {kA, kA, kB}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.team);
        const QString team = QString::fromLatin1(k.team);
        const auto list = run("EXEC KNTQ0112_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '" + team
                              + "', '', '', '', '', '', '', ''");
        const auto stages = run("EXEC KNTI0205_1 '2031/03/01', '2031/03/31', '', '', '', '', '1', '1', '" + team + "', '', ''");
        ASSERT_FALSE(list.empty());
        ASSERT_FALSE(stages.empty());
        QStringList listed, tracked;
        for (const QString& r : list[0]) listed << field(r, 1);
        for (const QString& r : stages[0]) tracked << r;
        listed.sort();
        EXPECT_EQ(listed, k.numbers);
        EXPECT_EQ(tracked.size(), k.numbers.size());
    }
}

// The sales team is chosen among the mill's sales teams (team-level units under 202); the buyer
// finders then offer the buyers whose buyer team's person in charge is of that team, while a buyer
// typed exactly is any buyer's.
TEST_F(Tracking, TheSalesTeamAndTheBuyersItServes)
{
    for (const char* sql : {"INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('202', 'Sales', '2')",
                            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', 'Sales 1', '3')",
                            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2022', 'Sales 2', '3')",
                            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2031', 'Plant 1', '3')",
                            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '001', '001', '001', 'Their team')",
                            "UPDATE TCFUSER SET TEAM_CODE = '20210' WHERE EMP_CODE = 'E01'",
                            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E02', 'Lan', '0', '20220')",
                            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B01', 'Brava')",
                            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B02', 'Bravo')",
                            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B03', 'Bright')",
                            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B01', '001', 'D-1', 'E01')",
                            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B02', '001', 'D-1', 'E02')"})
        ASSERT_TRUE(exec(sql)) << sql;
    QWidget panel;
    samples::SampleConditions c;
    c.build(&panel);
    const auto offered = [&] {
        if (dialogs.shown().last().kind != platform::DialogKind::Finder) return "box: " + dialogs.shown().last().text;
        QStringList codes;
        for (const QStringList& r : dialogs.shown().last().rows) codes << r.value(0).trimmed();
        return codes.join(",");
    };
    const auto press = [](cText* box, int key) { box->KeyDown(key, 0); };
    dialogs.answerFinder(std::nullopt);
    press(c.TxtTeam_NAME, vbKeyF9);
    EXPECT_EQ(offered(), "2021,2022");
    c.TxtTeam_NAME->setText("Sales 2");
    press(c.TxtTeam_NAME, vbKeyReturn);
    EXPECT_EQ(c.TxtTeam_CODE->Text(), "2022");
    const struct {
        const char *team, *typed, *offered;
    } finders[] = {{"2022", "", "B02"}, {"2021", "Bra", "B01"}, {"", "", "B01,B02"}, {"2031", "", ""}};
    for (const auto& k : finders) {
        SCOPED_TRACE(std::string(k.team) + " " + k.typed);
        c.TxtTeam_CODE->setText(k.team);
        c.TXTBUY_NAME->setText(k.typed);
        dialogs.answerFinder(std::nullopt);
        press(c.TXTBUY_NAME, vbKeyF9);
        EXPECT_EQ(offered(), k.offered);
    }
    // typed exactly, a buyer of another team is taken without a finder
    c.TxtTeam_CODE->setText("2021");
    c.TXTBUY_NAME->setText("Bright");
    const qsizetype shown = dialogs.shown().size();
    press(c.TXTBUY_NAME, vbKeyReturn);
    EXPECT_EQ(c.TXTBUY_CODE->Text(), "B03");
    EXPECT_EQ(dialogs.shown().size(), shown);
}

// What typing in a pair's name box does to its code: the buyer, buyer team and sales team keep
// theirs until Enter or leaving looks the name up again; the consultant (and on the list the
// structure and sub-structure) lose it at the first key; an edited customer name drops it.
TEST_F(Tracking, TypingKeepsOrDropsEachPairsCode)
{
    KNTQ0112 list;
    samples::SampleConditions& c = list.cond;
    const struct {
        const char* what;
        cText *name, *code;
        bool kept;
    } cases[] = {
        {"customer", c.txtCust_NAME, c.TxtCust_CODE, false},   {"consultant", c.TXTTALK_NAME, c.TXTTALK_MAN, false},
        {"buyer", c.TXTBUY_NAME, c.TXTBUY_CODE, true},         {"buyer team", c.txtDIV_NAME, c.txtDIV_CODE, true},
        {"sales team", c.TxtTeam_NAME, c.TxtTeam_CODE, true},  {"structure", list.TXTTF_NAME, list.TXTTF_CODE, false},
        {"sub-structure", list.TXTTFS_NAME, list.TXTTFS_CODE, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.name->setText("Name");
        k.code->setText("C1");
        QTest::keyClick(k.name, Qt::Key_X);
        EXPECT_EQ(k.name->Text(), "Namex");
        EXPECT_EQ(k.code->Text(), k.kept ? "C1" : "");
    }
    EXPECT_TRUE(dialogs.clean());
}

// Shift, Ctrl or Alt alone type nothing into the pairs that lose their code at the first key:
// they begin Shift+Tab back out of the box or a shortcut, so the code chosen stays and the list's
// query still reads it.
TEST_F(Tracking, KeysThatTypeNothingKeepThePairsCode)
{
    KNTQ0112 list;
    samples::SampleConditions& c = list.cond;
    const struct {
        const char* what;
        cText *name, *code;
    } pairs[] = {
        {"consultant", c.TXTTALK_NAME, c.TXTTALK_MAN},
        {"structure", list.TXTTF_NAME, list.TXTTF_CODE},
        {"sub-structure", list.TXTTFS_NAME, list.TXTTFS_CODE},
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers held;
    } keys[] = {{Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}};
    for (const auto& p : pairs) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(p.what) + " " + std::to_string(int(k.key)));
            p.name->setText("Name");
            p.code->setText("C1");
            QTest::keyPress(p.name, k.key, k.held);
            QTest::keyRelease(p.name, k.key);
            EXPECT_EQ(p.name->Text(), "Name");
            EXPECT_EQ(p.code->Text(), "C1");
        }
    }
    EXPECT_TRUE(dialogs.clean());
}

// An Enter whose look-up opened a finder is spent there: the finder gives the focus its Tab, or
// keeps it in the box, and the screen's Enter must not move it once more (after a choice the
// focus would pass over the next box). An Enter that opened nothing moves on as in every box.
TEST_F(Tracking, AnEnterThatOpenedAFinderMovesTheFocusNoFurther)
{
    KNTQ0112 list;
    samples::SampleConditions& c = list.cond;
    const struct {
        const char* what;
        cText* box;
        QString typed;
        bool finder;
    } cases[] = {
        {"customer typed", c.txtCust_NAME, "ZQ", true},
        {"consultant blank", c.TXTTALK_NAME, "", true},
        {"file number not held", c.TXTSTYLE_NO, "F-9", true},
        {"file number held", c.TXTSTYLE_NO, "F-1", false},
        {"buyer blank", c.TXTBUY_NAME, "", false},
        {"structure blank", list.TXTTF_NAME, "", true},
        {"sub-structure typed", list.TXTTFS_NAME, "ZQ", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.box->setText(k.typed);
        if (k.finder) dialogs.answerFinder(std::nullopt);
        int key = vbKeyReturn;
        k.box->KeyDown(key, 0);
        EXPECT_EQ(key, k.finder ? 0 : int(vbKeyReturn));
        EXPECT_TRUE(dialogs.clean());
    }
}

// A name found nowhere whose finder the clerk answers with a choice: a finder that sends its own Tab
// moves the focus on by it, so the Enter is spent; one that sends none leaves the Enter to move on,
// as from any box, where a spent Enter kept the focus in the box just filled.
TEST_F(Tracking, AnEnterWhoseFinderGaveAChoiceMovesOnOnce)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', 'ZQ상사', 'Y', 'Y')"));
    ASSERT_TRUE(exec("UPDATE TCFUSER SET TEAM_CODE = '2021' WHERE EMP_CODE = 'E01'"));
    KNTQ0112 list;
    samples::SampleConditions& c = list.cond;
    const struct {
        const char* what;
        cText* box;
        QString typed, chosen;
        bool spent;
    } cases[] = {
        {"file number, no Tab", c.TXTSTYLE_NO, "F-", "F-'2", false},
        {"customer, no Tab", c.txtCust_NAME, "ZQ", "ZQ상사", false},
        {"consultant, its Tab", c.TXTTALK_NAME, "김", "김영수", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.box->setText(k.typed);
        dialogs.answerFinder(0);
        int key = vbKeyReturn;
        k.box->KeyDown(key, 0);
        EXPECT_EQ(k.box->Text(), k.chosen);
        EXPECT_EQ(key, k.spent ? 0 : int(vbKeyReturn));
        EXPECT_TRUE(dialogs.clean());
    }
}

// The customer contact of the list, on the real boxes: a contact of the customer's receipts entered
// within the period is taken on Enter; one entered the day after the period opens the finder.
TEST_F(Tracking, ContactLookUp)
{
    ASSERT_TRUE(exec("UPDATE SMP_MAIN SET CHARGE_MAN = 'Ms O''Neil', INS_DATE = '2031-03-10 09:00:00' WHERE SMP_NO = '" + kA + "'"));
    ASSERT_TRUE(exec("UPDATE SMP_MAIN SET CHARGE_MAN = 'Mr Late', INS_DATE = '2031-04-01 08:00:00' WHERE SMP_NO = '" + kC + "'"));
    QWidget screen;
    samples::SampleConditions c;
    c.build(&screen);
    auto* name = new cText(&screen);
    name->setObjectName("TxtCHARGE_MAN");
    auto* code = new cText(&screen);
    code->setObjectName("TxtCHARGE_CODE");
    const auto io = samples::fnWidgetPairIo(&screen);
    samples::ContactLookup contact(*io);
    c.FromDate->setText("2031/03/01");
    c.ToDate->setText("2031/03/31");
    c.TxtCust_CODE->setText("0001");
    int enter = vbKeyReturn;
    name->setText("Ms O'Neil");
    contact.keyDown(enter);
    EXPECT_EQ(code->Text(), "Ms O'Neil");
    name->setText("Mr Late");
    dialogs.answerFinder(std::nullopt, "거래처 담당자 찾기");
    contact.keyDown(enter);
    EXPECT_EQ(code->Text(), "");
    EXPECT_EQ(name->Text(), "Mr Late");
    EXPECT_TRUE(dialogs.clean());
}

} // namespace

namespace {

// The tracking save's own line for marked rows another workstation deleted, in each work language:
// Korean, and Vietnamese when the work language is "1"; the lines before it keep their own words.
TEST_F(Tracking, ItsOwnTextsSpeakTheWorkLanguage)
{
    KNTI0205_1 screen;
    screen.Form_Load();
    const struct {
        const char* what;
        std::function<QString()> notice;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a marked row deleted elsewhere",
         [&] {
             screen.cond.FromDate->setText("2031/03/01");
             screen.cond.ToDate->setText("2031/04/30");
             screen.Data_Query();
             screen.SSTab1->setTab(4);
             Spread& g = *screen.SS[4];
             int gone = 0, kept = 0;
             for (int r = 1; r <= g.MaxRows(); ++r)
                 (g.GetText(2, r) == kB ? gone : kept) = r;
             EXPECT_GT(gone * kept, 0);
             for (int r : {gone, kept}) {
                 g.SetText(26, r, "OK");
                 g.SetText(0, r, "I");
             }
             EXPECT_TRUE(exec("DELETE FROM SMP_REQ WHERE SMP_NO = '" + kB + "'"));
             boxes();
             screen.Data_Save();
             fabric(kB, "01", 1, "HTX01", 20);
             return boxes().join('/');
         },
         "저장완료|저장하였습니다.     \r\n------------------------------     \r\n[수정] .......... 1 건"
         "\r\n[없음] .......... 1 건 (다른 곳에서 삭제된 자료)",
         "저장완료|저장하였습니다.     \r\n------------------------------     \r\n[수정] .......... 1 건"
         "\r\n[Không còn] .......... 1 dòng (dữ liệu đã bị xóa ở nơi khác)"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.notice(), QString::fromUtf8(expected));
        });
}

// The list and the tracking screen keep their panels where their layout puts them, in twips.
TEST_F(Tracking, ScreensSitAtTheirTwips)
{
    using namespace controls;
    const auto at = [](QWidget* screen, const char* name) {
        QWidget* w = screen->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    };
    for (bool tracking : {true, false}) {
        std::unique_ptr<QWidget> screen(tracking ? static_cast<QWidget*>(new KNTI0205_1) : new KNTQ0112);
        screen->resize(1200, 700);
        screen->show();
        QCoreApplication::processEvents();
        const int W = pixelsToTwips(screen->width()) - 90, H = pixelsToTwips(screen->height()) - 90;
        QWidget *p1 = at(screen.get(), "xPanel1"), *p2 = at(screen.get(), "xPanel2");
        EXPECT_EQ(twipsLeft(p1), 45);
        EXPECT_EQ(twipsTop(p1), 45);
        EXPECT_EQ(twipsWidth(p1), W);
        EXPECT_EQ(twipsLeft(p2), 45);
        EXPECT_EQ(twipsWidth(p2), W);
        EXPECT_EQ(twipsTop(p2), twipsTop(p1) + twipsHeight(p1) + 45);
        if (tracking) {
            EXPECT_EQ(twipsHeight(p2), H - twipsHeight(p1) - 45);
            QWidget* tab = at(screen.get(), "SSTab1");
            EXPECT_EQ(twipsWidth(tab), twipsWidth(p2) - 225);
            EXPECT_EQ(twipsHeight(tab), twipsHeight(p2) - 360);
        } else {
            EXPECT_EQ(twipsTop(p2) + twipsHeight(p2), pixelsToTwips(screen->height()) - 90);
            QWidget* grid = at(screen.get(), "SS");
            EXPECT_EQ(twipsWidth(grid), twipsWidth(p2) - 180);
            EXPECT_EQ(twipsHeight(grid), twipsHeight(p2) - 360);
        }
    }
}


// The list and the tracking screen opened at full size, loaded in a window already at its size or
// loaded first and then shown maximised, as the main window opens a screen: the shown columns of
// the list, and of the stage grid of the page in front, share the grid's width out at once, not
// only after the first query or page change.
TEST_F(Tracking, TheListsColumnsFillTheGridWhenOpened)
{
    struct Case {
        const char* what;
        bool loadFirst;
        std::function<std::unique_ptr<Screen>()> make;
        std::function<Spread*(Screen&)> grid;
    };
    const Case cases[] = {
        {"the sample list", false, [] { return std::make_unique<KNTQ0112>(); },
         [](Screen& s) -> Spread* { return static_cast<KNTQ0112&>(s).SS; }},
        {"the list loaded first", true, [] { return std::make_unique<KNTQ0112>(); },
         [](Screen& s) -> Spread* { return static_cast<KNTQ0112&>(s).SS; }},
        {"the analysis stage of the tracking", true, [] { return std::make_unique<KNTI0205_1>(); },
         [](Screen& s) -> Spread* { return static_cast<KNTI0205_1&>(s).SS[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Screen> screen = c.make();
        if (c.loadFirst) screen->Form_Load();
        screen->resize(1580, 860);
        screen->show();
        QCoreApplication::processEvents();
        if (!c.loadFirst) screen->Form_Load();
        QCoreApplication::processEvents();
        gridtest::expectColumnsFillWidth(*c.grid(*screen));
    }
}

// On a full-width window every heading of the five stage grids shows whole (루프장기준 was cut).
TEST_F(Tracking, StageHeadingsShowWhole)
{
    KNTI0205_1 screen;
    screen.resize(1580, 860);
    screen.show();
    screen.Form_Load();
    QCoreApplication::processEvents();
    screen.resize(1590, 860); // the grids share their width out again
    QCoreApplication::processEvents();
    for (int stage = 0; stage < samples::kStageCount; ++stage) {
        Spread& g = *screen.SS[std::size_t(stage)];
        const QFontMetrics fm(g.cellView()->font());
        for (int c = 1; c <= g.MaxCols(); ++c) {
            g.Col = c;
            if (g.ColHidden()) continue;
            // A heading with a blank wraps onto the heading's second line; one without cannot.
            const QString heading = g.GetText(c, 0);
            if (heading.contains(QLatin1Char(' '))) continue;
            int widest = 0;
            for (const QString& line : heading.split(QLatin1Char('\n')))
                widest = std::max(widest, fm.horizontalAdvance(line));
            EXPECT_LE(widest + 4, controls::colUnitsToPixels(g.ColWidth(c)))
                << "stage " << stage << ", " << g.GetText(c, 0).toStdString();
        }
    }
}

} // namespace

namespace {

// Tab goes from cell to cell inside every stage grid, over the yellow common columns too, and
// stays in the grid: the clerk walks a row to its worker and remark without leaving the page.
TEST_F(Tracking, TabWalksTheCellsOfEveryStageGrid)
{
    KNTI0205_1 screen;
    screen.resize(1580, 860);
    screen.show();
    screen.Form_Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    for (int stage = 0; stage < samples::kStageCount; ++stage) {
        screen.SSTab1->setTab(stage);
        Spread& g = *screen.SS[std::size_t(stage)];
        QCoreApplication::processEvents();
        g.cellView()->setFocus();
        g.SetActiveCell(1, 1);
        QTest::keyClick(g.cellView(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.ActiveCol(), 4) << "stage " << stage << ": the next shown column, the customer's name";
        EXPECT_TRUE(g.isAncestorOf(QApplication::focusWidget())) << "stage " << stage;
    }
}

// The find button: a face without a caption; before a query it only puts the focus on the grid of
// the page in front, after one it opens the find box on that grid, and a page change moves the
// open box to the new page's grid.
TEST_F(Tracking, TheFindButtonFollowsThePageInFront)
{
    KNTI0205_1 screen;
    screen.show();
    screen.Form_Load();
    EXPECT_TRUE(screen.cmdSS_FND->text().isEmpty());
    EXPECT_FALSE(screen.cmdSS_FND->icon().isNull());
    EXPECT_EQ(screen.cmdSS_FND->accessibleName(), "찾기");
    FrmSSFind& find = FrmSSFind::instance();
    screen.SSTab1->setTab(1);
    screen.cmdSS_FND->Click();
    EXPECT_FALSE(find.isVisible()) << "no query yet";
    screen.cond.FromDate->setText("2031/03/01");
    screen.cond.ToDate->setText("2031/03/31");
    screen.Data_Query();
    screen.cmdSS_FND->Click();
    EXPECT_TRUE(find.isVisible());
    EXPECT_EQ(find.grid(), screen.SS[1]);
    screen.SSTab1->setTab(3);
    screen.SSTab1->Click(3);
    EXPECT_TRUE(find.isVisible());
    EXPECT_EQ(find.grid(), screen.SS[3]);
    screen.cmdSS_FND->Click();
    EXPECT_FALSE(find.isVisible()) << "a second press closes it";
}

} // namespace
