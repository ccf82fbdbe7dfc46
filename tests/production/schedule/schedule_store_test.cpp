// The work schedule's writers: the changeover, sample-run and stoppage saves (checks and questions
// before one transaction, numbering inside it, only touched rows written, another workstation's
// change refused, nothing left of a failed save), the sign-offs, the copy of a day's machine
// orders (KNTI0301_1), the changes applied to the orders (KNTI0301_2) and the maintenance history.
#include "db/connection.h"
#include "number_refusal.h"
#include "race_support.h"
#include "production/orders/order_store.h"
#include "production/production_fixture.h"
#include "production/schedule/maintenance_query.h"
#include "production/schedule/schedule_store.h"

namespace productiontest {
namespace {

using production::ScheduleRow;

// Fixture for the tests below. Each test starts with a working calendar and four users, builds
// rows with changeover() or stoppage(), saves them through save() and reads the stored table back
// as text joined by '|' and ' / '.
class Schedule : public ProductionTest {
public:
    // sharedDatabase goes straight to the base class; ScheduleRace passes true because several
    // connections must see the same data. The loop writes 62 calendar days, and Qt's dayOfWeek()
    // gives 7 for Sunday, so 2026/12/13 gets HUIL_GU '1' and 2026/12/14 gets '0'.
    explicit Schedule(bool sharedDatabase = false) : ProductionTest(sharedDatabase)
    {
        // Every day of December and January is a working day but Sundays.
        for (QDate d(2026, 12, 1); d <= QDate(2027, 1, 31); d = d.addDays(1))
            exec(QString("INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU) VALUES ('%1', '%2')")
                     .arg(d.toString("yyyy/MM/dd"), d.dayOfWeek() == 7 ? "1" : "0"));
        // The sign-off test depends on these team codes: P1 (30) may sign production, while S1
        // (2021) is refused there and accepted for sales. Changing a TEAM_CODE or WORK_GUBN here
        // changes what SignOffs proves.
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) VALUES ('P1', '김생산', '0', '30', '0')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) VALUES ('S1', '김영업', '0', '2021', '0')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) VALUES ('M1', '김총괄', '0', '101', '0')");
        // The counterpart of M1: the same master sign-off that M1 may give is refused for this
        // user, whose WORK_GUBN is 1.
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) VALUES ('M2', '박총괄', '0', '102', '1')");
    }

    // A complete, valid new row, so that a test can spoil one field and know which check answered.
    // The fields ending in 1 describe the work before the change, those ending in 2 the work after
    // it. The customer and lot arguments set the after side only; the before side stays 0101 /
    // 2612000001 / 1 / 1, which is what the order tests give their order lines.
    ScheduleRow changeover(const QString& machine = "0001", const QString& customer = "0101", const QString& lot = "L-2")
    {
        ScheduleRow r;
        r.mark = "I";
        r.machCode = machine;
        r.comCode1 = "0101";
        r.poNo1 = "2612000001";
        r.wsSerl1 = "1";
        r.nameNo1 = "1";
        r.chimSu1 = "24";
        r.comCode2 = customer;
        r.poNo2 = "2612000002";
        r.styleNo2 = "ST-2";
        r.wsSerl2 = "1";
        r.nameNo2 = "2";
        r.lotNo2 = lot;
        r.chimSu2 = "28";
        return r;
    }
    // A new stoppage row has no customer or order, only machine, shift, minutes and stop code. The
    // minutes stay text, as in the row type, so a test can also pass a value outside the shift's
    // limits.
    ScheduleRow stoppage(const QString& machine, const QString& shift, const QString& minutes)
    {
        ScheduleRow r;
        r.mark = "I";
        r.machCode = machine;
        r.shift = shift;
        r.stopTime = minutes;
        r.stopCode = "00";
        return r;
    }
    // Saves on the fixture's own session and checks the transaction rule on every call: none open
    // while a question is asked, none left open afterwards, whether the save succeeded or failed.
    // The rows are taken by reference because the save writes serials and cleared marks back into
    // them.
    bool save(const QString& date, const QString& kind, std::vector<ScheduleRow>& rows, production::ScheduleMessage* m = nullptr,
              std::function<bool(int)> askLot = {})
    {
        production::ScheduleSaveOptions options;
        // Records the row number before answering. Without an askLot of the test's own the answer
        // is yes; the test for an empty function is needed because calling an empty std::function
        // throws.
        options.askLot = [&, askLot](int row) {
            asked << row;
            EXPECT_FALSE(db().connection()->inTransaction()) << "no question while the transaction is open";
            return askLot ? askLot(row) : true;
        };
        // The save always gets a message to fill, even when the caller wants none. The caller's
        // copy is replaced whole, so a message left from an earlier save does not survive.
        production::ScheduleMessage message;
        const bool ok = production::fnSaveSchedule(db(), date, kind, rows, "TESTER", options, &message);
        if (m) *m = message;
        EXPECT_FALSE(db().connection()->inTransaction());
        return ok;
    }
    // The stored rows' stamp, as a query would read it.
    QString stamp(const QString& date, const QString& machine, int serial, const QString& kind)
    {
        // The update time if the row was ever updated, otherwise the insert time. A successful
        // edit therefore changes the stamp, and a test that edits the same row again must read it
        // anew first.
        return one(QString("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_NEW_SCHEDULE WHERE SC_DATE = '%1' AND MACH_CODE = '%2' "
                           "AND SERL = %3 AND JOB_GUBUN = '%4'")
                       .arg(date, machine)
                       .arg(serial)
                       .arg(kind));
    }
    // Gives the keys of one kind of job as "date|machine|serial", in key order. An empty string
    // means that no row of that kind is stored, which is how the tests check that a refused save
    // wrote nothing.
    QString scheduleRows(const QString& kind)
    {
        return rows("SELECT SC_DATE, MACH_CODE, SERL FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = '" + kind
                    + "' ORDER BY SC_DATE, MACH_CODE, SERL")
            .join(" / ");
    }
    // Row numbers in the order the questions came, counted from 1. save() only appends, so the
    // list covers every save of one test.
    QList<int> asked;
};

TEST_F(Schedule, ChangeoverSaveNumbersChecksAndAsksBeforeTheTransaction)
{
    // Two new rows of one machine are numbered 1 and 2 in the same save; the mill's own
    // customer needs no lot, another customer's missing lot is asked about.
    std::vector<ScheduleRow> rows{changeover(), changeover("0001", "0001", "")};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    // The serials come back in the caller's own rows, so the same vector can be edited and saved
    // again without a new query.
    EXPECT_EQ(rows[0].serial, 1);
    EXPECT_EQ(rows[1].serial, 2);
    // A cleared mark makes the row untouched again; a later save of the same vector does not
    // insert it a second time.
    EXPECT_TRUE(rows[0].mark.isEmpty());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(scheduleRows("R"), "2026/12/15|0001|1 / 2026/12/15|0001|2");
    // The numbering's scratch table must be empty again after a successful save too, not only
    // after a failed one.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "0");

    std::vector<ScheduleRow> more{changeover("0002", "0101", "")};
    production::ScheduleMessage m;
    // Answering no gives up the whole save. It returns false with an empty message, since the
    // user's own choice is not an error to be told.
    EXPECT_FALSE(save("2026/12/15", "R", more, &m, [](int) { return false; }));
    EXPECT_EQ(asked, QList<int>{1});
    EXPECT_TRUE(m.text.isEmpty());
    EXPECT_EQ(more[0].serial, 0) << "a save that wrote nothing gives no serial";
    EXPECT_EQ(scheduleRows("R"), "2026/12/15|0001|1 / 2026/12/15|0001|2");
}

TEST_F(Schedule, ChangeoverRefusals)
{
    // Each case spoils one thing in a valid changeover, or passes another date. The expected text
    // includes the trailing spaces, and the row number in it counts from 1.
    struct Case {
        const char* what;
        std::function<void(ScheduleRow&)> change;
        const char* date;
        QString expected; // the message's text, "" for the date check's own box
    } cases[] = {
        {"no machine", [](ScheduleRow& r) { r.machCode.clear(); }, "2026/12/15", "호기가 입력되지 않았습니다.     "},
        {"no customer after", [](ScheduleRow& r) { r.comCode2.clear(); }, "2026/12/15",
         "교체후 스케줄의 거래처가 입력되지 않았습니다.     "},
        {"no style after", [](ScheduleRow& r) { r.styleNo2.clear(); }, "2026/12/15",
         "교체후 스케줄의 스타일이 입력되지 않았습니다.     "},
        {"needles no number", [](ScheduleRow& r) { r.chimSu2 = "2x"; }, "2026/12/15", "1번째 줄 교체후 침수: 숫자가 아닙니다. (2x)"},
        // The cell takes a minus and five digits: a number out of bounds is told by them.
        {"needles below 0", [](ScheduleRow& r) { r.chimSu2 = "-5"; }, "2026/12/15", "1번째 줄 교체후 침수: 0부터 99,999까지의 값입니다. (-5)"},
        {"needles past the column", [](ScheduleRow& r) { r.chimSu1 = "100000"; }, "2026/12/15",
         "1번째 줄 교체전 침수: 0부터 99,999까지의 값입니다. (100000)"},
        {"yesterday", [](ScheduleRow&) {}, "2026/12/12", ""},
        {"no date", [](ScheduleRow&) {}, "2026/12/32", "일자가 날짜가 아닙니다."},
    };
    // A fresh row for each case keeps one case's change out of the next. The table must stay empty
    // throughout, so the check after each case also proves that the refusal came without a write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ScheduleRow> rows{changeover()};
        c.change(rows[0]);
        production::ScheduleMessage m;
        EXPECT_FALSE(save(c.date, "R", rows, &m));
        EXPECT_EQ(m.text, c.expected);
        EXPECT_EQ(scheduleRows("R"), "");
    }
    // Of the eight cases just one raises a box: the past date. An impossible date such as
    // 2026/12/32 is told through the message text instead, so this list has a single entry.
    EXPECT_EQ(boxes(), QStringList{"날자 오류|과거 데이터는 저장할 수 없습니다.     "});
}

// The save's own refusals, whole, in each work language; a typed column is named by its caption.
TEST_F(Schedule, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // The same case is run against both texts. Only the sentence around it is translated: the
    // column caption stays Korean inside the Vietnamese message, and the typed value is repeated
    // in brackets in both.
    const struct {
        const char* what;
        std::function<void(ScheduleRow&)> change;
        const char* date;
        const char* kind;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"needles no number", [](ScheduleRow& r) { r.chimSu2 = "2x"; }, "2026/12/15", "R", "1번째 줄 교체후 침수: 숫자가 아닙니다. (2x)",
         "Dòng 1 교체후 침수: không phải là số. (2x)"},
        {"needles below 0", [](ScheduleRow& r) { r.chimSu2 = "-5"; }, "2026/12/15", "R", "1번째 줄 교체후 침수: 0부터 99,999까지의 값입니다. (-5)",
         "Dòng 1 교체후 침수: giá trị từ 0 đến 99,999. (-5)"},
        {"no date", [](ScheduleRow&) {}, "2026/12/32", "R", "일자가 날짜가 아닙니다.", "Ngày không phải là ngày hợp lệ."},
        {"no kind", [](ScheduleRow&) {}, "2026/12/15", "X", "작업구분이 잘못되었습니다.", "Loại công việc không đúng."},
    };
    // The row is built inside the callback because the callback runs once for each language, and
    // every run needs its own unsaved row.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            std::vector<ScheduleRow> rows{changeover()};
            c.change(rows[0]);
            production::ScheduleMessage m;
            EXPECT_FALSE(save(c.date, c.kind, rows, &m));
            EXPECT_EQ(m.text, QString::fromUtf8(expected));
            EXPECT_EQ(scheduleRows("R"), "");
        });
}

TEST_F(Schedule, OnlyTouchedRowsAreWrittenAndAnotherWorkstationsChangeIsRefused)
{
    // After this save both marks are empty. From here on a row counts as touched only when the
    // test sets a mark on it.
    std::vector<ScheduleRow> rows{changeover(), changeover("0002")};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    // Stands in for a query made after the save: the stamps are what this user has on the screen
    // when the other workstation writes.
    rows[0].readStamp = stamp("2026/12/15", "0001", 1, "R");
    rows[1].readStamp = stamp("2026/12/15", "0002", 1, "R");
    // Another workstation changes the second row.
    exec("UPDATE MK_NEW_SCHEDULE SET NOTE2 = '다른 PC', UP_DATE = '2026-12-14 11:00:00' WHERE MACH_CODE = '0002'");

    // This user edits the first row only: the second keeps the other workstation's note.
    rows[0].mark = "U";
    rows[0].note2 = "교체";
    // The second row's stamp is already out of date here, yet the save succeeds: without a mark
    // the row is neither written nor compared.
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    EXPECT_EQ(one("SELECT NOTE2 FROM MK_NEW_SCHEDULE WHERE MACH_CODE = '0002'"), "다른 PC");
    EXPECT_EQ(one("SELECT NOTE2 FROM MK_NEW_SCHEDULE WHERE MACH_CODE = '0001'"), "교체");

    // Editing the row changed elsewhere is refused, and the first row's edit goes back with it.
    rows[0].readStamp = stamp("2026/12/15", "0001", 1, "R");
    rows[0].mark = "U";
    rows[0].note2 = "다시";
    // The first row's stamp has just been read again, but this one still dates from before the
    // other workstation's update. The refusal can therefore come from the second row alone.
    rows[1].mark = "U";
    rows[1].note2 = "덮어쓰기";
    production::ScheduleMessage m;
    // The first row's edit is valid by itself, so this checks the rollback: its note must still be
    // '교체' and not '다시'.
    EXPECT_FALSE(save("2026/12/15", "R", rows, &m));
    EXPECT_TRUE(m.text.contains("다른 사용자가 먼저 수정했거나 삭제한 자료입니다.")) << m.text;
    EXPECT_EQ(one("SELECT NOTE2 FROM MK_NEW_SCHEDULE WHERE MACH_CODE = '0001'"), "교체");
    EXPECT_EQ(one("SELECT NOTE2 FROM MK_NEW_SCHEDULE WHERE MACH_CODE = '0002'"), "다른 PC");
    EXPECT_EQ(rows[0].mark, "U") << "a failed save keeps the marks";
}

TEST_F(Schedule, AFailedSaveLeavesNoRowsNoScratchRowsAndNoSerials)
{
    std::vector<ScheduleRow> rows{changeover()};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    exec("DELETE FROM MK_NEW_SCHEDULE"); // another workstation deleted it
    // The row still carries serial 1 from the first save, so the update looks for a stored row
    // that is no longer there, while the new row after it would be valid by itself.
    rows[0].mark = "U";
    rows.push_back(changeover("0002"));
    EXPECT_FALSE(save("2026/12/15", "R", rows));
    // The new row must not keep a number from a save that was undone; 0 still says that it is not
    // stored.
    EXPECT_EQ(rows[1].serial, 0);
    EXPECT_EQ(scheduleRows("R"), "");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "0");
}

TEST_F(Schedule, DeletingAChangeoverWithYarnIssuedAfterTheChangeIsRefused)
{
    // The row to delete changes machine 0001 from order 2612000001, combination 1, to order
    // 2612000002, combination 2. Yarn is issued first for the second of these and then for the
    // first.
    std::vector<ScheduleRow> rows{changeover()};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    // Each call replaces the previous issue, so exactly one slip with one line of yarn exists at a
    // time. Only order and combination vary; machine, date, customer and lot stay the same, which
    // leaves those two to decide the outcome.
    auto issue = [&](const QString& po, int nameNo) {
        exec("DELETE FROM MK_INPUT_PAPER");
        exec("DELETE FROM MK_YI_CONTENT");
        exec(QString("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
                     "VALUES ('2612150001', '2026/12/15', '%1', '0101', '1', %2, '0001')")
                 .arg(po)
                 .arg(nameNo));
        exec(QString("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) "
                     "VALUES ('2612150001', '2026/12/15', '%1', '0101', '0001', 'Y1', 'L-2', '01', 'A1')")
                 .arg(po));
    };
    rows[0].readStamp = stamp("2026/12/15", "0001", 1, "R");
    rows[0].mark = "D";
    issue("2612000002", 2); // the work after the change
    production::ScheduleMessage m;
    EXPECT_FALSE(save("2026/12/15", "R", rows, &m));
    EXPECT_EQ(m.title, "저장오류");
    EXPECT_TRUE(m.text.startsWith("삭제할 스케줄로 투입된 원사가 있습니다.   자료가 삭제되지 않았습니다.")) << m.text;
    EXPECT_EQ(scheduleRows("R"), "2026/12/15|0001|1");

    issue("2612000001", 1); // the work before the change does not hold it
    // The same vector is saved again without being set up anew: the refused save kept the mark "D"
    // and left the stored stamp as it was.
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    EXPECT_EQ(scheduleRows("R"), "");
}

TEST_F(Schedule, AnIssuedYarnCountThatCannotBeReadIsToldInAnInformationBox)
{
    std::vector<ScheduleRow> rows{changeover()};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    rows[0].readStamp = stamp("2026/12/15", "0001", 1, "R");
    rows[0].mark = "D";
    // With the table gone the count itself fails, unlike the test above where it finds yarn. A
    // failed count must not pass as "no yarn issued": the delete is refused and the row stays.
    exec("DROP TABLE MK_YI_CONTENT");
    production::ScheduleMessage m;
    EXPECT_FALSE(save("2026/12/15", "R", rows, &m));
    EXPECT_EQ(m.title, "저장오류");
    // The failure is flagged as information, so a caller can choose the kind of box from the
    // message alone.
    EXPECT_TRUE(m.information);
    EXPECT_TRUE(m.text.startsWith("자료가 저장되지 않았습니다.")) << m.text;
    EXPECT_EQ(scheduleRows("R"), "2026/12/15|0001|1");
}

TEST_F(Schedule, APastSampleRunKeepsItsPlanAndRecordsItsProgress)
{
    // The row is inserted directly because the save refuses a new run on this past date, as the
    // end of the test shows. UP_DATE stays null, so stamp() returns the insert time.
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO2, COM_CODE2, SMP_ORIGINAL, INS_DATE) "
         "VALUES ('2026/12/12', '0001', 1, 'S', '2612000009', '0101', 'SMP-1', '2026-12-12 08:00:00')");
    ScheduleRow r;
    r.mark = "U";
    r.serial = 1;
    r.machCode = "0001";
    r.poNo2 = "2612000009";
    r.comCode2 = "0202";       // a plan column: kept
    r.smpOriginal = "SMP-2";   // kept
    r.ingGubun = "2";          // progress: written
    r.llF = "2.5";
    r.chimSu2 = "";
    r.readStamp = stamp("2026/12/12", "0001", 1, "S");
    std::vector<ScheduleRow> rows{r};
    ASSERT_TRUE(save("2026/12/12", "S", rows));
    // Customer and sample number are still the stored 0101 and SMP-1, not the 0202 and SMP-2 of
    // the edited row. The progress 2 and the 2.5 are written, LL_T, which the row leaves unset,
    // reads 0, and CHIM_SU2 reads empty.
    EXPECT_EQ(one("SELECT COM_CODE2, SMP_ORIGINAL, ING_GUBUN, LL_F, LL_T, CHIM_SU2 FROM MK_NEW_SCHEDULE"),
              "0101|SMP-1|2|2.5|0|");
    // A new run on that past date is refused.
    ScheduleRow n = r;
    // n is a copy of the row as it was before the save, with mark "U", serial 1 and a stamp. All
    // three must be reset, or it would go in as another edit of the stored run.
    n.mark = "I";
    n.serial = 0;
    n.readStamp.clear();
    std::vector<ScheduleRow> added{n};
    EXPECT_FALSE(save("2026/12/12", "S", added));
    // One box in the whole test: the edit of the past run raised none, the new run did.
    EXPECT_EQ(boxes(), QStringList{"날자 오류|과거 데이터는 저장할 수 없습니다.     "});
}

TEST_F(Schedule, StopMinutesByShift)
{
    // The limits are inclusive: 21 to 660 minutes by day and up to 780 by night, and 660 + 780 =
    // 1440 minutes make up the full 24 hours. The cases sit on both sides of each edge. "3O" ends
    // in the letter O, and 60 minutes would fit either shift but is refused while the shift is
    // empty.
    struct Case {
        const char* shift;
        const char* minutes;
        bool ok;
    } cases[] = {{"D", "21", true},  {"D", "660", true},  {"D", "20", false}, {"D", "661", false}, {"N", "780", true},
                 {"N", "781", false}, {"N", "5000", false}, {"D", "3O", false}, {"", "60", false}};
    for (const Case& c : cases) {
        // The check returns the reason for a refusal, so an empty text means that the minutes are
        // accepted.
        const QString why = production::fnStopMinutesMessage(c.shift, c.minutes);
        EXPECT_EQ(why.isEmpty(), c.ok) << c.shift << " " << c.minutes;
    }
    EXPECT_EQ(production::fnStopMinutesMessage("", "60"), "주간/야간 구분을 먼저 선택하여 주세요.");
    EXPECT_EQ(production::fnStopMinutesMessage("D", "661"), "주간타임의 정지시간은 21분에서 660분 사이의 값을 입력하여야 합니다.");
    EXPECT_TRUE(production::fnStopMinutesMessage("N", "781").contains("780"));
}

TEST_F(Schedule, StoppagesAreNumberedAndTakeTheirMinutesOffTheShift)
{
    orderRow("2026/12/15", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    // One row in bounds and one a minute over the night limit: the refusal names row 2 and applies
    // to the save as a whole.
    std::vector<ScheduleRow> rows{stoppage("0001", "D", "100"), stoppage("0001", "N", "781")};
    production::ScheduleMessage m;
    EXPECT_FALSE(save("2026/12/15", "J", rows, &m));
    EXPECT_EQ(m.text, "2번째 줄: 야간타임의 정지시간은 21분에서 780분 사이의 값을 입력하여야 합니다.");
    // The remaining row still has its mark "I", since the refused save changed nothing, and can be
    // saved as it stands.
    rows.pop_back();
    ASSERT_TRUE(save("2026/12/15", "J", rows));
    EXPECT_EQ(rows[0].serial, 1);
    // A stoppage has no order number, and its shift is stored in PO_NO1. Queries on that column
    // must therefore look at JOB_GUBUN too.
    EXPECT_EQ(one("SELECT JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE FROM MK_NEW_SCHEDULE"), "J|D|100|00");
    // The day shift had 660 minutes; 660 - 100 = 560 are left for the machine's order.
    EXPECT_EQ(one("SELECT WORK_TIME FROM MK_DAY_ORDER"), "560");

    // Deleting the stoppage gives the shift its minutes back.
    rows[0].mark = "D";
    // Together with the serial from the save above, the shift and stamp make the row look as if a
    // query had read it.
    rows[0].readShift = "D";
    rows[0].readStamp = stamp("2026/12/15", "0001", 1, "J");
    ASSERT_TRUE(save("2026/12/15", "J", rows));
    EXPECT_EQ(scheduleRows("J"), "");
    // The 100 minutes come back exactly: 560 + 100 = 660.
    EXPECT_EQ(one("SELECT WORK_TIME FROM MK_DAY_ORDER"), "660");
}

TEST_F(Schedule, SignOffs)
{
    std::vector<ScheduleRow> rows{changeover()};
    ASSERT_TRUE(save("2026/12/15", "R", rows));
    // Signs or withdraws on the one stored changeover. "previous" is the sign-off the user sees on
    // the screen and "code" the new one; an empty code withdraws it. Returns "ok" or the text of
    // the refusal.
    auto sign = [&](const QString& kind, const QString& column, const QString& user, const QString& code, const QString& previous) {
        production::SignOff so{"2026/12/15", "R", "0001", 1, column, production::fnSignOffTeamRule(kind), previous, code};
        production::ScheduleMessage m;
        const bool ok = production::fnSaveSignOff(db(), so, user, &m);
        return ok ? QString("ok") : m.text;
    };
    EXPECT_EQ(sign("1", "EMP_PROD", "P1", "P1", ""), "ok");
    EXPECT_EQ(one("SELECT EMP_PROD, UP_SCODE FROM MK_NEW_SCHEDULE"), "P1|P1");
    // The previous value P1 is the stored one here, so the refusal comes from the team rule and
    // not from a change made elsewhere.
    EXPECT_EQ(sign("1", "EMP_PROD", "S1", "S1", "P1"), "자료가 저장되지 않았습니다.") << "a sales user signs no production";
    EXPECT_EQ(sign("2", "EMP_SALES", "S1", "S1", ""), "ok");
    EXPECT_EQ(sign("", "EMP_MASTER", "M2", "M2", ""), "자료가 저장되지 않았습니다.") << "WORK_GUBN 1";
    EXPECT_EQ(sign("", "EMP_MASTER", "M1", "M1", ""), "ok");
    // A sign-off can be withdrawn only by its owner. S1 fails because P1 is the one shown; the
    // next call fails although P1 is stored, because the screen shows P9.
    EXPECT_EQ(sign("1", "EMP_PROD", "S1", "", "P1"), "본인 이름만 삭제할 수 있습니다.");
    EXPECT_EQ(sign("1", "EMP_PROD", "P1", "", "P9"), "본인 이름만 삭제할 수 있습니다.");
    EXPECT_EQ(sign("1", "EMP_PROD", "P1", "", "P1"), "ok");
    // The withdrawal empties its own column and leaves the sales and master sign-offs as they
    // were.
    EXPECT_EQ(one("SELECT EMP_SALES, EMP_PROD, EMP_MASTER FROM MK_NEW_SCHEDULE"), "S1||M1");
    // Another workstation signed meanwhile: the stored sign-off is not the one shown.
    exec("UPDATE MK_NEW_SCHEDULE SET EMP_PROD = 'P9'");
    EXPECT_EQ(sign("1", "EMP_PROD", "P1", "P1", ""), "자료가 저장되지 않았습니다.");
    // A row not stored: no row written is a failure.
    production::SignOff gone{"2026/12/15", "R", "0002", 7, "EMP_PROD", production::fnSignOffTeamRule("1"), "", "P1"};
    production::ScheduleMessage m;
    // Machine 0002 has no changeover with serial 7, so the statement matches no row. That is
    // reported under a title of its own rather than passing as a success.
    EXPECT_FALSE(production::fnSaveSignOff(db(), gone, "P1", &m));
    EXPECT_EQ(m.title, "저장실패");
}

TEST_F(Schedule, CopyTakesTheLatestEarlierOrderDay)
{
    // An older order day, there to show that the copy takes 2026/12/12 and not simply the first
    // day it finds. In the value list 25 becomes TGT_RPM and the last number WORK_TIME.
    orderRow("2026/12/10", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    orderRow("2026/12/12", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    orderRow("2026/12/12", "0001", "N", 1, "25, 90, 1000, 22.5, 780");
    orderRow("2026/12/12", "0002", "D", 1, "25, 90, 1000, 22.5, 660");
    orderRow("2026/12/12", "0003", "D", 1, "25, 90, 1000, 22.5, 660");
    // There is no WHERE, so this reaches every order line present. It must run before machine 0003
    // gets its line of 2026/12/14, which is recognised below by its empty combination and lot.
    exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, LOT_NO = 'L-1', WORK_ID = 'W1'");
    exec("UPDATE MK_DAY_ORDER SET NAME_NO = 2 WHERE MACH_CODE = '0002'");
    // Machine 0002's order of combination 2 has ended; machine 0003 already holds a day order.
    exec("INSERT INTO MK_ROLL_ORDER (MACH_CODE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SMP_NO, HIDE_YN) "
         "VALUES ('0002', '2612000001', '0101', 1, 2, '', 'Y')");
    orderRow("2026/12/14", "0003", "D", 1, "25, 90, 1000, 22.5, 660");

    QString source, last, error;
    ASSERT_TRUE(production::fnCopySourceDates(db(), "2026/12/14", &source, &last, &error)) << error;
    // The source is the latest order day before the target. The last order day is the target
    // itself, because machine 0003 already has a line there.
    EXPECT_EQ(source, "2026/12/12");
    EXPECT_EQ(last, "2026/12/14");

    // The copy runs in the caller's transaction, which the test therefore opens and commits
    // itself.
    ASSERT_TRUE(db().BeginTrans());
    int copied = 0;
    ASSERT_TRUE(production::fnCopyMachineOrders(db(), "2026/12/14", "TESTER", &copied, &error)) << error;
    // Of the four lines of 2026/12/12, the day and night lines of machine 0001 are copied. Machine
    // 0002 drops out with its ended order, and machine 0003 keeps the line it has.
    EXPECT_EQ(copied, 2);
    ASSERT_TRUE(db().CommitTrans());
    EXPECT_EQ(rows("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL, NAME_NO, LOT_NO, TGT_RPM, WORK_TIME FROM MK_DAY_ORDER "
                   "WHERE ORDER_DATE = '2026/12/14' ORDER BY MACH_CODE, DAY_GUBUN")
                  .join(" / "),
              "0001|D|1|1|L-1|25|660 / 0001|N|1|1|L-1|25|780 / 0003|D|1|||25|660");

    // A day before the last order day is refused.
    ASSERT_TRUE(db().BeginTrans());
    // Calls the procedure directly to see its own error text: with orders standing on 2026/12/14
    // it refuses 2026/12/13 and names the day that must be deleted first.
    EXPECT_FALSE(db().ExecuteSql(" EXEC KNTI0301_1 '2026/12/13', 'TESTER'"));
    EXPECT_TRUE(db().ErrorText().contains("2026/12/14 일자의 스케줄을 삭제하십시오.")) << db().ErrorText();
    db().RollbackTrans();
}

TEST_F(Schedule, ChangesApplyToTheDaysOrdersOnce)
{
    orderRow("2026/12/15", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    orderRow("2026/12/15", "0002", "D", 1, "25, 90, 1000, 22.5, 660");
    exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, CHIM_SU = 24, LOT_NO = 'L-1'");
    exec("UPDATE MK_DAY_ORDER SET NAME_NO = 3 WHERE MACH_CODE = '0002'"); // another fabric: untouched
    std::vector<ScheduleRow> plan{changeover()};
    // Saving a changeover of today or later runs KNTI0301_2 in the same transaction.
    ASSERT_TRUE(save("2026/12/15", "R", plan));
    // Machine 0001 moves to the after side: order 2612000002, combination 2, lot L-2, 28 needles.
    // Machine 0002 keeps its line.
    const QString after = "0001|2612000002|1|2|L-2|28 / 0002|2612000001|1|3|L-1|24";
    const QString sql = "SELECT MACH_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, CHIM_SU FROM MK_DAY_ORDER ORDER BY MACH_CODE";
    EXPECT_EQ(rows(sql).join(" / "), after);
    ASSERT_TRUE(db().BeginTrans());
    // A second run by hand must change nothing. The line of machine 0001 now carries order
    // 2612000002 and no longer the before side 2612000001.
    ASSERT_TRUE(db().ExecuteSql(" EXEC KNTI0301_2 '2026/12/15', 'TESTER'")) << db().ErrorText();
    ASSERT_TRUE(db().CommitTrans());
    EXPECT_EQ(rows(sql).join(" / "), after);
}

TEST_F(Schedule, ASampleRunTakesTheOrderLineAndTheTrackingShowsWhatItMade)
{
    // The sample run refers to SMP-1, body code 01, serial 1, so its header, fabric line and
    // colour combination are stored first.
    exec("INSERT INTO SMP_MAIN (SMP_NO, SMP_GUBN, RECEIPT_DATE, TOT_SERL, M_SERL, CUST_SERL, M_CUST_SERL, COM_CODE, SMP_STATUS, "
         "SMP_FREQUENCY) VALUES ('SMP-1', 'S', '2026/12/01', '1', '1', '1', '1', '0101', '01', 0)");
    exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, ORDER_KG, WS_NAME) VALUES ('SMP-1', '01', 1, 'HTX00', 10, 'F1')");
    exec("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('SMP-1', '01', 1, 1, 'C1')");
    orderRow("2026/12/15", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, LOT_NO = 'L1'");
    ScheduleRow r;
    r.mark = "I";
    r.machCode = "0001";
    r.comCode1 = "0101";
    r.poNo1 = "2612000001";
    r.wsSerl1 = "1";
    r.nameNo1 = "1";
    r.comCode2 = "0101";
    r.poNo2 = "2612009999"; // the customer's "샘플" style
    r.smpOriginal = "SMP-1";
    r.smpSerl = "1";
    r.smpBodyGubun = "01";
    r.chimSu2 = "28";
    std::vector<ScheduleRow> rows{r};
    ASSERT_TRUE(save("2026/12/15", "S", rows));
    // The order line takes over the sample number, the body code and the 28 needles. Lot L1 stays,
    // as the run names no lot.
    EXPECT_EQ(one("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, CHIM_SU, LOT_NO FROM MK_DAY_ORDER"),
              "0101|2612009999|1|1|SMP-1|01|28|L1");
    EXPECT_EQ(one("SELECT LOT_NO, MAKE_KG FROM MK_NEW_SCHEDULE"), "|") << "the run's own columns are not written";
    // Two rolls of 20.00 kg made on the order line, which the tracking must add up to 40.00 for
    // lot L1.
    for (const char* roll : {"K001-26121501", "K001-26121502"})
        exec(QString("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('%1', '2026/12/15', '0001', 'D', 1, 'L1', 20.00, 20.00)")
                 .arg(roll));
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult("EXEC KNTI0205_1 '2026/12/01', '2026/12/31', '', '', '', '', '1', '1', '', '', ''")) << s.ErrorText();
    // The tracking returns several result sets; the lot and its kilograms are read from the third,
    // hence two steps forward.
    ASSERT_TRUE(s.NextResult());
    ASSERT_TRUE(s.NextResult());
    ASSERT_FALSE(s.EOF());
    // Counted from the end, so the position does not depend on how many columns come before: with
    // n fields the lot is n - 4 and the kilograms n - 3.
    const int lot = s.FieldCount() - 4; // then the kilograms, the worker and his name
    EXPECT_EQ(s.GData(lot) + "|" + QString::number(s.GData(lot + 1).toDouble(), 'f', 2), "L1|40.00");
}

// The screen's delete takes the tab's rows away and nothing more: the day's machine orders stay as
// they stand, a line written since a sample run was saved included.
TEST_F(Schedule, TheDeleteLeavesTheMachineOrdersAlone)
{
    exec("INSERT INTO SMP_MAIN (SMP_NO, SMP_GUBN, RECEIPT_DATE, TOT_SERL, M_SERL, CUST_SERL, M_CUST_SERL, COM_CODE, SMP_STATUS, "
         "SMP_FREQUENCY) VALUES ('SMP-1', 'S', '2026/12/01', '1', '1', '1', '1', '0101', '01', 0)");
    exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, ORDER_KG, WS_NAME) VALUES ('SMP-1', '01', 1, 'HTX00', 10, 'F1')");
    exec("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('SMP-1', '01', 1, 1, 'C1')");
    orderRow("2026/12/15", "0002", "D", 1, "25, 90, 1000, 22.5, 660");
    exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, LOT_NO = 'L-1'");
    std::vector<ScheduleRow> plan{changeover("0002")};
    // This save does apply the changeover, so machine 0002's line already stands on order
    // 2612000002 when the delete comes. The delete must not turn it back.
    ASSERT_TRUE(save("2026/12/15", "R", plan));
    // A sample run of machine 0001 stored earlier, and a line of its work before written since.
    exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, COM_CODE1, PO_NO1, WS_SERL1, NAME_NO1, COM_CODE2, PO_NO2, "
         "SMP_ORIGINAL, SMP_SERL, SMP_BODY_GUBUN, CHIM_SU2) VALUES ('2026/12/15', '0001', 1, 'S', '0101', '2612000001', '1', 1, "
         "'0101', '2612009999', 'SMP-1', 1, '01', 28)");
    orderRow("2026/12/15", "0001", "D", 1, "25, 90, 1000, 22.5, 660");
    // The line now matches the before side of the stored sample run. If the changes were applied
    // to the orders once more, this is the line that would show it.
    exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001', WS_SERL = 1, NAME_NO = 1, LOT_NO = 'L-1' "
         "WHERE MACH_CODE = '0001'");
    const QString sql = "SELECT MACH_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, LOT_NO FROM MK_DAY_ORDER ORDER BY MACH_CODE";
    const QString before = rows(sql).join(" / ");
    plan[0].mark = "D";
    plan[0].readStamp = stamp("2026/12/15", "0002", 1, "R");
    production::ScheduleSaveOptions options;
    // The setting this test rests on: the changes are not applied to the day's orders after the
    // delete. The save is called directly because the fixture's save() builds its own options.
    options.applyToOrders = false;
    production::ScheduleMessage m;
    ASSERT_TRUE(production::fnSaveSchedule(db(), "2026/12/15", "R", plan, "TESTER", options, &m)) << m.text;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'"), "0");
    EXPECT_EQ(rows(sql).join(" / "), before);
}

TEST_F(Schedule, MaintenanceHistoryViews)
{
    // The code names the views join to: the stop code and the two shifts. The expected texts below
    // show the shift names from here instead of D and N.
    exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES ('30', '30', '00', '정기정비', 'Bao tri')");
    exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES ('30', '17', 'D', '주간', 'Ca ngay')");
    exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES ('30', '17', 'N', '야간', 'Ca dem')");
    // Writes stoppages straight into the table, with the shift in PO_NO1, so no save check limits
    // the dates or minutes used here.
    auto stop = [&](const char* date, const char* machine, int serial, const char* shift, int minutes, const char* code) {
        exec(QString("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
                     "VALUES ('%1', '%2', %3, 'J', '%4', %5, '%6')")
                 .arg(date, machine)
                 .arg(serial)
                 .arg(shift)
                 .arg(minutes)
                 .arg(code));
    };
    stop("2026/11/02", "0001", 1, "D", 120, "00");
    stop("2026/12/01", "0001", 1, "D", 100, "00");
    stop("2026/12/01", "0001", 2, "N", 90, "00");
    stop("2026/12/02", "0002", 1, "D", 30, "05");
    // Builds the statement for a view, binds the parameters it asked for and joins columns 0, 1,
    // 2, 4 and 6 of each row. What they hold depends on the view: by day the date comes first, by
    // department the department and the machine.
    auto query = [&](production::MaintenanceView view, const production::MaintenanceConditions& c) {
        std::vector<db::Value> params;
        const QString sql = production::fnMaintenanceSql(view, c, params);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2) + "|" + s.GData(4) + "|" + s.GData(6);
        return out.join(" / ");
    };
    production::MaintenanceConditions c{"2026/12/01", "2026/12/31", "", "", "", ""};
    EXPECT_EQ(query(production::MaintenanceView::ByDay, c),
              "2026/12/01||편직1과|주간|100 / 2026/12/01||편직1과|야간|90 / 2026/12/02||편직1과|주간|30");
    c.stopCode = "05";
    // The stop code narrows the four stoppages to the one with code 05, on machine 0002.
    EXPECT_EQ(query(production::MaintenanceView::ByDepartment, c), "편직1과|K002|2026/12/02|주간|30");
    c.stopCode.clear();
    // Each machine's latest maintenance: a day and a night maintenance give two rows, a machine
    // never maintained shows with 0 minutes.
    EXPECT_EQ(query(production::MaintenanceView::Latest, c),
              "편직1과|K001|2026/12/01|주간|100 / 편직1과|K001|2026/12/01|야간|90 / 편직1과|K002|||0 / 편직2과|K003|||0");
    // Only the end of the period moves. The stoppage of 2026/11/02 is found although the period
    // still starts on 2026/12/01, so this view looks back past its start. section() keeps the
    // first row alone.
    c.to = "2026/11/30";
    EXPECT_EQ(query(production::MaintenanceView::Latest, c).section(" / ", 0, 0), "편직1과|K001|2026/11/02|주간|120");

    // Stoppages alike in every ordered column (machine, day, shift) by their serial, in each view.
    stop("2026/12/03", "0002", 3, "D", 40, "00");
    // Inserted after serial 3 on purpose: in order of insertion the 40 minutes would come first,
    // by serial the 50 do.
    stop("2026/12/03", "0002", 2, "D", 50, "00");
    c = {"2026/12/03", "2026/12/03", "", "0002", "", ""};
    EXPECT_EQ(query(production::MaintenanceView::ByDay, c), "2026/12/03||편직1과|주간|50 / 2026/12/03||편직1과|주간|40");
    EXPECT_EQ(query(production::MaintenanceView::ByDepartment, c), "편직1과|K002|2026/12/03|주간|50 / 편직1과|K002|2026/12/03|주간|40");
    EXPECT_EQ(query(production::MaintenanceView::Latest, c), "편직1과|K002|2026/12/03|주간|50 / 편직1과|K002|2026/12/03|주간|40");
}

// Three workstations saving new stoppages of one machine, date and shift at once, each on its own
// connection and thread: every row takes a serial of its own inside its save, dense from 1, and
// keeps its own note.
class ScheduleRace : public Schedule {
public:
    // The writers use connections of their own, so the data must be in a database they can all
    // reach.
    ScheduleRace() : Schedule(true) {}
};

TEST_F(ScheduleRace, NewRowsTakeSerialsOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 8;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return shell().openWorkstation(); });
    // The callback runs on the writers' threads and uses the session handed to it. The fixture's
    // save() would not do here: it works on the fixture's single session and appends to the shared
    // list of questions.
    const QStringList failures = racetest::fnRace(connections, kSaves, [this](db::DbSession& s, int w, int k) {
        std::vector<ScheduleRow> rows{stoppage("0001", "D", "21")};
        // A note such as "W2-5" belongs to one writer and one save, which makes a lost or
        // overwritten row visible in the count below.
        rows[0].note3 = QStringLiteral("W%1-%2").arg(w).arg(k);
        production::ScheduleSaveOptions options;
        options.dateWindow = false;
        production::ScheduleMessage message;
        return production::fnSaveSchedule(s, "2026/12/14", "J", rows, QStringLiteral("W%1").arg(w), options, &message)
            ? QString()
            : message.title + " " + message.text;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    // 3 writers x 8 saves = 24 rows. 24 distinct serials between 1 and 24 leave neither a gap nor
    // a duplicate, and 24 distinct notes show that no row took the place of another.
    EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT SERL), MIN(SERL), MAX(SERL), COUNT(DISTINCT NOTE3) FROM MK_NEW_SCHEDULE "
                  "WHERE SC_DATE = '2026/12/14' AND MACH_CODE = '0001' AND JOB_GUBUN = 'J'"),
              "24|24|1|24|24");
}

} // namespace
} // namespace productiontest
