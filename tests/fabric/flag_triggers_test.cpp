// The roll flags kept by the triggers, whoever writes the invoice and inspection rows: a table of
// statements run in order, each with what it must leave (the flags of its roll) or why it is
// refused (nothing of it stays).
#include "fabric/area.h"
#include "fabric/fabric_fixture.h"
#include "race_support.h"

namespace {

using fabrictest::FabricDb;

// Runs SQL statements against a fresh database and checks what the triggers leave in the roll,
// inspection and lot line rows, or with which message they refuse. The tests are mostly tables of
// steps worked through in order on one database, so a step starts from what the earlier ones left,
// and a refused step has to leave that state as it was. One shared fixture supplies the rolls and
// dated invoice headers, and a second one built on it compares the flag kept on a lot line with
// the same flag worked out from the roll rows. Other tests write many rows in one statement, race
// two connections, or run the schema upgrade over rows set back to an older state.
struct Step {
    // Put into the failure trace, so a failed check names its step.
    const char* what;
    QString sql;
    // A fragment of the message is enough, as the check looks for it inside the error text.
    const char* refusal; // "" when the statement passes
    // Serves twice: a refusal must name this number, and the flags are read back from the roll
    // that has it.
    const char* roll;
    // Empty where no roll has the number, since the lookup then finds no row.
    const char* flags; // CHULHA_STATUS|CHK_STATUS afterwards
};

// Holds the starting state the tables below count on. Changing a roll's flag or a header's date
// here changes which steps are refused.
class FlagTriggers : public FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        // These four start as N|N, neither shipped nor inspected. The last has the longer machine
        // code and a dash, but is 13 characters long like the label numbers.
        for (const char* r : {"0001260601D01", "0001260601D03", "0001260601D04", "K001-26060101"}) ASSERT_TRUE(roll(r)) << lastError;
        // The one merged roll, there to be refused by shipments and inspections alike.
        ASSERT_TRUE(roll("0001260601D02", "M")) << lastError;
        // The header dates, not the paper numbers, put shipments and returns in order: S1 on the
        // 10th, 12th and 14th, R1 on the 12th and 13th. A roll shipped on the 14th can thus meet a
        // return dated the 12th, and one shipped on the 12th a return of the same day.
        ASSERT_TRUE(header("S1", "000001", "2026/06/10")) << lastError;
        ASSERT_TRUE(header("S1", "000002", "2026/06/14")) << lastError;
        ASSERT_TRUE(header("R1", "000001", "2026/06/12")) << lastError;
        ASSERT_TRUE(header("R1", "000002", "2026/06/13")) << lastError;
        ASSERT_TRUE(header("S1", "000003", "2026/06/12")) << lastError;
    }
    // Runs `sql`: it passes where `refusal` is empty, else it is refused with that message, naming
    // `roll`. True when it was refused.
    bool execExpecting(const QString& sql, const char* refusal, const QString& roll)
    {
        // The outcome is kept before anything is compared, because the error text checked below
        // belongs to this statement.
        const bool ok = exec(sql);
        if (QString(refusal).isEmpty()) {
            EXPECT_TRUE(ok) << lastError;
            return false;
        }
        EXPECT_FALSE(ok);
        // Failing is not enough: a mistyped column would fail as well, so the text must show that
        // the expected rule refused the row.
        EXPECT_TRUE(lastError.contains(QString::fromUtf8(refusal))) << lastError;
        EXPECT_TRUE(lastError.contains(roll)) << lastError << " does not name the roll";
        return true;
    }
    // The flags are read after refused steps too, which shows that a refusal changed nothing on
    // the roll. The checks do not stop the test, so after one wrong step the following ones still
    // run, and their failures may merely follow from it.
    void run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            // Cutting to 13 characters leaves the numbers used here whole.
            execExpecting(s.sql, s.refusal, QString(s.roll).left(13));
            EXPECT_EQ(flags(s.roll), QString(s.flags));
        }
    }
};

const QString kD01 = "0001260601D01";

TEST_F(FlagTriggers, ShipmentsAndReturnsAlternateOnEachRoll)
{
    // The book makes a row a return, not the sign of its weight: "return again" and "return it the
    // same day" carry a positive 22.5 and are still taken as returns. D01 goes N, Y with the
    // shipment, N with the return, and back the same way when the return is deleted first and the
    // shipment second. Deleting the shipment while its return stands is refused, also for D04,
    // where both are dated the 12th. Of a label row the weight may change, but not the number or
    // the invoice key.
    run({
        {"ship", rollRow("2026/06", "S1", "000001", 1, kD01), "", "0001260601D01", "Y|N"},
        {"ship again", rollRow("2026/06", "S1", "000002", 1, kD01), "이미 출고된", "0001260601D01", "Y|N"},
        {"return", rollRow("2026/06", "R1", "000001", 1, kD01, "-22.5"), "", "0001260601D01", "N|N"},
        {"return again", rollRow("2026/06", "R1", "000002", 1, kD01), "출고되지 않은", "0001260601D01", "N|N"},
        {"delete the shipment a return follows",
         "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND PAPER_NO = '000001' AND ROLL_NUM = '" + kD01 + "'", "이후",
         "0001260601D01", "N|N"},
        {"number of a label row changed", "UPDATE MK_CHULHA_SUB SET ROLL_NUM = '0001260601D03' WHERE ROLL_NUM = '" + kD01 + "'",
         "바꿀 수 없습니다", "0001260601D01", "N|N"},
        {"invoice key of a label row changed",
         "UPDATE MK_CHULHA_SUB SET PAPER_NO = '000009' WHERE BOOK_NO = 'R1' AND ROLL_NUM = '" + kD01 + "'", "바꿀 수 없습니다",
         "0001260601D01", "N|N"},
        {"weight of a label row changed", "UPDATE MK_CHULHA_SUB SET CHULHA_KG = 22.6 WHERE BOOK_NO = 'S1' AND ROLL_NUM = '" + kD01 + "'",
         "", "0001260601D01", "N|N"},
        {"delete the return", "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'R1' AND ROLL_NUM = '" + kD01 + "'", "",
         "0001260601D01", "Y|N"},
        {"then the shipment", "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND ROLL_NUM = '" + kD01 + "'", "",
         "0001260601D01", "N|N"},
        {"merged", rollRow("2026/06", "S1", "000001", 2, "0001260601D02"), "병합된", "0001260601D02", "N|M"},
        {"no roll has the number", rollRow("2026/06", "S1", "000001", 3, "9999999999999"), "생산되지 않은", "9999999999999", ""},
        {"hand roll of a four-letter machine", rollRow("2026/06", "S1", "000001", 4, "K001-26060101"), "", "K001-26060101", "Y|N"},
        {"ship D04 on the 12th", rollRow("2026/06", "S1", "000003", 1, "0001260601D04"), "", "0001260601D04", "Y|N"},
        {"return it the same day", rollRow("2026/06", "R1", "000001", 3, "0001260601D04"), "", "0001260601D04", "N|N"},
        {"its shipment of that day deleted",
         "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND ROLL_NUM = '0001260601D04'", "이후", "0001260601D04", "N|N"},
        {"ship on the 14th", rollRow("2026/06", "S1", "000002", 2, "0001260601D03"), "", "0001260601D03", "Y|N"},
        {"a return dated before it", rollRow("2026/06", "R1", "000001", 2, "0001260601D03"), "이후 날짜", "0001260601D03", "Y|N"},
    });
}

// One statement adding several roll rows (as an invoice's save sends them), of mixed kinds: each
// flag as the rows one after the other would leave it; a roll twice in one statement is refused
// at its second row; the first refused row in the statement's order names its roll, and nothing
// of the statement stays.
TEST_F(FlagTriggers, RollRowsAddedTogetherKeepWhatEachWouldKeep)
{
    const QString head = "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) VALUES ";
    // Builds one INSERT with a VALUES group for each roll, in list order, which matters because
    // the first refused row is the one named. Y_NO counts from 10 in each statement; an invoice
    // meets the same numbers again here only after the statement that used them was refused.
    auto rowsOf = [&](const QString& book, const QString& paper, const QStringList& rolls) {
        QStringList values;
        for (int i = 0; i < rolls.size(); ++i)
            values << QString("('2026/06', '%1', '%2', 0, %3, '%4', %5, 0)")
                          .arg(book, paper)
                          .arg(10 + i)
                          .arg(rolls[i], book == "R1" ? "-22.5" : "22.5");
        return head + values.join(", ");
    };
    // No roll is ever made with the number in `none`, so adding it has to be refused.
    const QString d3 = "0001260601D03", d4 = "0001260601D04", hand = "K001-26060101", none = "9999999999999";
    // Dated the 11th, one day before the R1 invoice that returns D01, so a shipment of D01 on it
    // would come before that return.
    ASSERT_TRUE(header("S1", "000004", "2026/06/11")) << lastError;
    // Trace of D01, D03, D04 and the hand roll: the first shipment gives Y Y N Y, and the code
    // "0001" in it touches no roll. Five refused statements keep that. The return of two gives N N
    // N Y. The shipment dated the 11th is refused for D01, and D04, acceptable by itself and
    // listed first, stays N with it. The last shipment, dated the 14th, is after the return and
    // gives Y Y Y Y.
    const struct {
        const char* what;
        QString sql;
        const char* refusal; // "" when the statement passes
        const char* named;
        const char* flags; // CHULHA_STATUS of D01, D03, D04 and the hand roll afterwards
    } cases[] = {
        {"a shipment of label rolls, a hand roll and a machine code", rowsOf("S1", "000001", {kD01, hand, "0001", d3}), "", "", "Y Y N Y"},
        {"a return with a roll never shipped", rowsOf("R1", "000001", {kD01, d4}), "출고되지 않은", "0001260601D04", "Y Y N Y"},
        {"one roll twice on a shipment", rowsOf("S1", "000002", {d4, d4}), "이미 출고된", "0001260601D04", "Y Y N Y"},
        {"one roll twice on a return", rowsOf("R1", "000001", {kD01, kD01}), "출고되지 않은", "0001260601D01", "Y Y N Y"},
        {"a roll nobody made before a merged one", rowsOf("S1", "000002", {none, "0001260601D02"}), "생산되지 않은", "9999999999999",
         "Y Y N Y"},
        {"a merged roll before one shipped", rowsOf("S1", "000002", {"0001260601D02", kD01}), "병합된", "0001260601D02", "Y Y N Y"},
        {"a return of two", rowsOf("R1", "000001", {kD01, d3}), "", "", "N N N Y"},
        {"a shipment dated before the return of one of its rolls", rowsOf("S1", "000004", {d4, kD01}), "이후 날짜", "0001260601D01",
         "N N N Y"},
        {"shipped again after the return", rowsOf("S1", "000002", {kD01, d3, d4}), "", "", "Y Y Y Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the statement, so a refusal can be checked for rows left behind, which the
        // flags alone would not show.
        const QString before = one("SELECT COUNT(*) FROM MK_CHULHA_SUB");
        if (execExpecting(c.sql, c.refusal, c.named)) { EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB"), before); }
        QStringList got;
        // The rolls are read in the order of the letters in the `flags` column; the two lists have
        // to change together.
        for (const QString& r : {kD01, d3, d4, hand}) got << one("SELECT CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = '" + r + "'");
        EXPECT_EQ(got.join(' '), QString(c.flags));
    }
}

TEST_F(FlagTriggers, MachineCodesTypedByHandTouchNoRoll)
{
    // "0001" is no roll's number at this point, yet it passes where 9999999999999 is refused as
    // never made. The empty number in the next statement passes as well.
    ASSERT_TRUE(exec(rollRow("2026/06", "S1", "000001", 1, "0001"))) << lastError;
    ASSERT_TRUE(exec(rollRow("2026/06", "S1", "000001", 2, ""))) << lastError;
    // Changes both the number and the invoice key, each of which is refused on a row of a label
    // roll. A row typed by hand may be rewritten freely.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_SUB SET ROLL_NUM = '0002', PAPER_NO = '000002' WHERE Y_NO = 1")) << lastError;
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_SUB")) << lastError;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHULHA_STATUS <> 'N'"), "0");
}

QString inspection(const QString& rollNum, const QString& date, const QString& defects = "0, 0")
{
    // The last placeholder fills two columns: `defects` is the text of two numbers with a comma
    // between, for BF_OTHER and BY_IP. "1.5, 2" therefore gives a defect total of 3.5.
    return QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_OTHER, BY_IP) "
                   "VALUES ('%1', '%2', '2026/06/01', '0001', 1, 'D', 'L1', %3)")
        .arg(rollNum, date, defects);
}

TEST_F(FlagTriggers, InspectionsMarkTheRollWhileOneIsLeft)
{
    const QString d4 = "0001260601D04";
    // D04 has inspections of the 2nd and the 3rd, so deleting the first leaves it Y and deleting
    // the second brings back N. D01 has to be inspected before it is shipped: from then on both
    // adding and deleting an inspection are refused, and its flags stay Y|Y.
    run({
        {"inspected", inspection(d4, "2026/06/02", "1.5, 2"), "", "0001260601D04", "N|Y"},
        {"again on another date", inspection(d4, "2026/06/03"), "", "0001260601D04", "N|Y"},
        {"one deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "' AND CHECK_DATE = '2026/06/02'", "", "0001260601D04",
         "N|Y"},
        {"the last deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'", "", "0001260601D04", "N|N"},
        {"merged", inspection("0001260601D02", "2026/06/02"), "병합된", "0001260601D02", "N|M"},
        {"no roll has the number", inspection("9999999999999", "2026/06/02"), "생산되지 않은", "9999999999999", ""},
        {"inspected before shipping", inspection(kD01, "2026/06/02"), "", "0001260601D01", "N|Y"},
        {"shipped", rollRow("2026/06", "S1", "000001", 1, kD01), "", "0001260601D01", "Y|Y"},
        {"a shipped roll's inspection deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + kD01 + "'", "이미 출고된",
         "0001260601D01", "Y|Y"},
        {"a shipped roll inspected", inspection(kD01, "2026/06/11"), "이미 출고된", "0001260601D01", "Y|Y"},
    });
}

QString inspectionIn(const QString& rollNum, const QString& date, const QString& room)
{
    // The quotes come with the value and not from the template, so that an empty room is written
    // as NULL instead of as an empty text.
    return QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, IPT_CODE) "
                   "VALUES ('%1', '%2', '2026/06/01', '0001', 1, 'D', 'L1', %3)")
        .arg(rollNum, date, room.isEmpty() ? QStringLiteral("NULL") : "'" + room + "'");
}

// The roll keeps the date and room of its last inspection, whichever statement writes them.
TEST_F(FlagTriggers, TheRollKeepsItsLastInspection)
{
    const QString d4 = "0001260601D04";
    // Ends at the equals sign; each statement below adds the quoted date of the inspection it
    // means.
    const QString of = " WHERE ROLL_NUM = '" + d4 + "' AND CHECK_DATE = ";
    // The date decides, not the order of writing: the inspection of the 3rd, written last, does
    // not displace the 7th. Moved to the 9th it becomes the last and brings its own room 04 along.
    // Once it is deleted, the 7th returns with room 05, the value it was given while it was the
    // last. The one of the 10th has no room, so the kept room becomes empty and does not stay 05.
    const struct {
        const char* what;
        QString sql;
        const char* kept; // LAST_CHK_DATE|LAST_CHK_IPT afterwards
    } steps[] = {
        {"first inspection", inspectionIn(d4, "2026/06/05", "01"), "2026/06/05|01"},
        {"a later one in another room", inspectionIn(d4, "2026/06/07", "02"), "2026/06/07|02"},
        {"an earlier one written after it", inspectionIn(d4, "2026/06/03", "03"), "2026/06/07|02"},
        {"the earlier one's room changed", "UPDATE MK_CHECK SET IPT_CODE = '04'" + of + "'2026/06/03'", "2026/06/07|02"},
        {"the last one's room changed", "UPDATE MK_CHECK SET IPT_CODE = '05'" + of + "'2026/06/07'", "2026/06/07|05"},
        {"the earliest moved past the last", "UPDATE MK_CHECK SET CHECK_DATE = '2026/06/09'" + of + "'2026/06/03'", "2026/06/09|04"},
        {"its defects changed", "UPDATE MK_CHECK SET BF_OTHER = 1" + of + "'2026/06/09'", "2026/06/09|04"},
        {"the last deleted", "DELETE FROM MK_CHECK" + of + "'2026/06/09'", "2026/06/07|05"},
        {"an earlier one deleted", "DELETE FROM MK_CHECK" + of + "'2026/06/05'", "2026/06/07|05"},
        {"a later one without a room", inspectionIn(d4, "2026/06/10", ""), "2026/06/10|"},
        {"every one deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'", "|"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Stops at the first failing statement, as the later steps edit rows the earlier ones
        // wrote.
        ASSERT_TRUE(exec(s.sql)) << lastError;
        // ISNULL turns a missing date or room into an empty text, so a roll without inspections
        // reads as "|".
        EXPECT_EQ(one("SELECT ISNULL(LAST_CHK_DATE, ''), ISNULL(LAST_CHK_IPT, '') FROM MK_DAYMAKE WHERE ROLL_NUM = '" + d4 + "'"),
                  QString(s.kept));
    }
    // refused inspections leave nothing kept
    EXPECT_FALSE(exec(inspectionIn("0001260601D02", "2026/06/02", "01")));
    // Stricter than the steps above, which read NULL and an empty text alike: after the last
    // delete both columns have to be NULL again.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE LAST_CHK_DATE IS NOT NULL OR LAST_CHK_IPT IS NOT NULL"), "0");
}

// Two workstations inspecting the same rolls at once, each on its own connection: one adds later
// inspections in room 02, the other adds earlier ones in room 01 and deletes each again. Each roll
// keeps the last of what is left, whichever session's statement waited for the other's.
TEST_F(FlagTriggers, ConcurrentInspectionsLeaveTheLastKept)
{
    constexpr int kWriters = 2, kSaves = 12;
    const QStringList rolls = {"0001260601D01", "0001260601D03", "0001260601D04"};
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return openWorkstation(); });
    // A save returns the error text, or an empty text when its statements passed. The writer
    // number `w` picks the role and the save number `k` the roll and date.
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        const QString r = rolls[k % rolls.size()];
        // With k from 0 to 11, writer 1 uses the 14th to the 25th, one date for each save. Writer
        // 0 uses the 2nd to the 5th, moving on a day after every three saves, once each of the
        // three rolls has had that day. Its dates are therefore always earlier, and it never adds
        // the same roll and date twice.
        const QString date = QStringLiteral("2026/06/%1").arg(w == 1 ? 14 + k : 2 + k / 3, 2, 10, QLatin1Char('0'));
        if (!s.ExecuteSql(inspectionIn(r, date, w == 1 ? "02" : "01"))) return s.ErrorText();
        // The delete makes the trigger settle the roll's last inspection while the other session
        // may be adding a later one. An answer taken from rows read too early would leave an older
        // date, or none, on the roll.
        if (w == 0 && !s.ExecuteSql("DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + r + "' AND CHECK_DATE = '" + date + "'")) return s.ErrorText();
        return QString();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    // Worked out from writer 1 alone: the rolls take turns, so their last saves are k = 9, 10 and
    // 11, which give 14 + k = 23, 24 and 25, in room 02. Nothing of writer 0 is left.
    EXPECT_EQ(rows("SELECT ROLL_NUM, LAST_CHK_DATE, LAST_CHK_IPT FROM MK_DAYMAKE WHERE LAST_CHK_DATE IS NOT NULL ORDER BY ROLL_NUM"),
              QStringList({"0001260601D01|2026/06/23|02", "0001260601D03|2026/06/24|02", "0001260601D04|2026/06/25|02"}));
}

// One statement adding several inspections (as a day's save sends them): each roll marked, the
// latest of a roll's new rows its last unless an older-dated row came first, each row's defect
// total; the first refused row in the statement's order names its roll, and nothing stays.
TEST_F(FlagTriggers, InspectionsAddedTogetherKeepWhatEachWouldKeep)
{
    const QString head = "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, IPT_CODE, BF_OTHER, BY_IP) VALUES ";
    // Gives one VALUES group without the INSERT, so that a case can join several into a single
    // statement. `defects` again fills two columns.
    auto row = [](const QString& r, const QString& date, const QString& room, const QString& defects = "0, 0") {
        return QString("('%1', '%2', '2026/06/01', '0001', 1, 'D', 'L1', '%3', %4)").arg(r, date, room, defects);
    };
    const QString d3 = "0001260601D03", d4 = "0001260601D04";
    // Gives D03 a last inspection before the table starts, so the first case can add an older one,
    // of the 3rd, that must not replace the 9th in room 07.
    ASSERT_TRUE(exec(inspectionIn(d3, "2026/06/09", "07"))) << lastError;
    // In the first case D04 comes twice, the 5th before the 3rd, and keeps the 5th in room 02
    // although the 3rd is the later row. The three refused cases each mix in a merged roll or a
    // number nobody made, and the kept values stay those of the first case, also for valid rows
    // ahead of the refused one. In the last case D03 gets the 10th and the 11th together and ends
    // with the 11th in room 06.
    const struct {
        const char* what;
        QStringList rows;
        const char* refusal; // "" when the statement passes
        const char* named;
        QStringList kept; // ROLL_NUM|CHK_STATUS|LAST_CHK_DATE|LAST_CHK_IPT of the three rolls afterwards
        // Null where the totals are not compared with a list; a refused case is held against the
        // rows from before instead.
        const char* totals; // the defect totals of every inspection, by roll and date
    } cases[] = {
        {"three rolls, one twice, one inspected later before",
         {row(kD01, "2026/06/02", "01", "1.5, 2"), row(d4, "2026/06/05", "02"), row(d3, "2026/06/03", "03", "0.25, 0"),
          row(d4, "2026/06/03", "01", "0, 1")},
         "",
         "",
         {"0001260601D01|Y|2026/06/02|01", "0001260601D03|Y|2026/06/09|07", "0001260601D04|Y|2026/06/05|02"},
         "0001260601D01 2026/06/02 3.5, 0001260601D03 2026/06/03 0.25, 0001260601D03 2026/06/09 0, 0001260601D04 2026/06/03 1, "
         "0001260601D04 2026/06/05 0"},
        {"a merged roll among them", {row(d4, "2026/06/12", "01"), row("0001260601D02", "2026/06/12", "01"), row(kD01, "2026/06/12", "01")},
         "병합된",
         "0001260601D02",
         {"0001260601D01|Y|2026/06/02|01", "0001260601D03|Y|2026/06/09|07", "0001260601D04|Y|2026/06/05|02"},
         nullptr},
        {"a roll nobody made after a merged one",
         {row(d3, "2026/06/12", "01"), row("0001260601D02", "2026/06/13", "01"), row("9999999999999", "2026/06/12", "01")},
         "병합된",
         "0001260601D02",
         {"0001260601D01|Y|2026/06/02|01", "0001260601D03|Y|2026/06/09|07", "0001260601D04|Y|2026/06/05|02"},
         nullptr},
        {"a roll nobody made first", {row("9999999999999", "2026/06/12", "01"), row("0001260601D02", "2026/06/13", "01")},
         "생산되지 않은",
         "9999999999999",
         {"0001260601D01|Y|2026/06/02|01", "0001260601D03|Y|2026/06/09|07", "0001260601D04|Y|2026/06/05|02"},
         nullptr},
        {"later ones of two rolls", {row(d3, "2026/06/10", "04"), row(kD01, "2026/06/20", "05"), row(d3, "2026/06/11", "06")},
         "",
         "",
         {"0001260601D01|Y|2026/06/20|05", "0001260601D03|Y|2026/06/11|06", "0001260601D04|Y|2026/06/05|02"},
         nullptr},
    };
    // Sorted, so that the lists from before and after a refused statement can be compared as they
    // are.
    const QString totals = "SELECT ROLL_NUM, CHECK_DATE, BAD_TOT FROM MK_CHECK ORDER BY ROLL_NUM, CHECK_DATE";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = rows(totals);
        if (execExpecting(head + c.rows.join(", "), c.refusal, c.named)) { EXPECT_EQ(rows(totals), before); }
        // Sorting by number gives D01, D03, D04, the order in which `kept` lists them.
        EXPECT_EQ(rows("SELECT ROLL_NUM, CHK_STATUS, LAST_CHK_DATE, LAST_CHK_IPT FROM MK_DAYMAKE WHERE ROLL_NUM IN ('" + kD01 + "', '" + d3
                       + "', '" + d4 + "') ORDER BY ROLL_NUM"),
                  c.kept);
        if (c.totals) {
            QStringList got;
            for (const QString& r : rows(totals)) {
                const QStringList f = r.split('|');
                // The total goes through a number and back, so that trailing zeros in the stored
                // decimal do not matter: 3.50 and 3.5 both read 3.5.
                got << f[0] + " " + f[1] + " " + QString::number(f[2].toDouble());
            }
            EXPECT_EQ(got.join(", "), QString(c.totals));
        }
    }
}

TEST_F(FlagTriggers, TheDefectTotalIsTheSumOfTheDefects)
{
    const QString d4 = "0001260601D04";
    ASSERT_TRUE(exec(inspection(d4, "2026/06/02", "1.5, 2"))) << lastError;
    // 1.5 + 2. This sum and the 4.75 below are exact in binary, so comparing doubles for equality
    // holds.
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'").toDouble(), 3.5);
    // Fills two defect columns the insert left out, so the total grows to 3.5 + 0.25 + 1 = 4.75
    // instead of starting over.
    ASSERT_TRUE(exec("UPDATE MK_CHECK SET BP_MS = 0.25, BY_OTHER = 1 WHERE ROLL_NUM = '" + d4 + "'")) << lastError;
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'").toDouble(), 4.75);
    // An inspection cannot be moved to another roll, even one that is neither merged nor shipped.
    EXPECT_FALSE(exec("UPDATE MK_CHECK SET ROLL_NUM = '0001260601D03' WHERE ROLL_NUM = '" + d4 + "'"));
}

// A lot line of an invoice of June 2026 (its header written in SetUp).
QString lotLine(const QString& book, const QString& paper, int line, const QString& subCom = "0001")
{
    // MILL_ROLLS is not among the columns, so the value read later is not one this statement asked
    // for.
    return QString("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
                   "SUB_COM, CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2026/06', '%1', '%2', %3, 'P000000001', '0101', 1, 1, 1, '%4', "
                   "'2026/06/10', 1, 22.5)")
        .arg(book, paper)
        .arg(line)
        .arg(subCom);
}

// A roll row on line `line` of the invoice.
QString rollRowOn(const QString& book, const QString& paper, int line, int yNo, const QString& rollNum)
{
    // The weight is positive on returns too; the tests using this look at which roll the row
    // names, not at how much it weighs.
    return QString("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) "
                   "VALUES ('2026/06', '%1', '%2', %3, %4, '%5', 22.5, 0)")
        .arg(book, paper)
        .arg(line)
        .arg(yNo)
        .arg(rollNum);
}

// Reads the flag in two ways, as stored and as derived, on top of the rolls and headers of the
// base class.
class MillRolls : public FlagTriggers {
protected:
    // BOOK_NO.PAPER_NO.LINE_NUM=MILL_ROLLS of every lot line
    QString kept()
    {
        // RTRIM keeps padding in the key columns out of the text, and the sort puts R1 before S1,
        // the order the expected strings use.
        return rows("SELECT RTRIM(BOOK_NO) || '.' || RTRIM(PAPER_NO) || '.' || LINE_NUM || '=' || MILL_ROLLS FROM MK_CHULHA_LOT "
                    "ORDER BY BOOK_NO, PAPER_NO, LINE_NUM")
            .join(' ');
    }
    // lines whose kept flag is not what their roll rows give
    QString wrong()
    {
        // The condition is built for the alias L, so it has to match the alias in this query. "0"
        // means that stored and derived flags agree on every line.
        return one("SELECT COUNT(*) FROM MK_CHULHA_LOT L WHERE L.MILL_ROLLS <> CASE WHEN " + fabric::fnLineMillRollsSql("L")
                   + " THEN 1 ELSE 0 END");
    }
};

// Whether a lot line carried any of the mill's rolls is kept on the line, whichever of the roll
// rows, the lines or the rolls a statement writes, in either order.
TEST_F(MillRolls, TheLotLineKeepsWhetherItCarriedTheMillsRolls)
{
    const QString s1 = " WHERE BOOK_NO = 'S1' AND PAPER_NO = ";
    const struct {
        const char* what;
        QStringList sql;
        const char* kept;
    } steps[] = {
        {"a line without roll rows", {lotLine("S1", "000001", 0)}, "S1.000001.0=0"},
        {"a shipment of a roll on it", {rollRowOn("S1", "000001", 0, 1, kD01)}, "S1.000001.0=1"},
        {"a machine code typed by hand on another line", {lotLine("S1", "000001", 1), rollRowOn("S1", "000001", 1, 1, "0001")},
         "S1.000001.0=1 S1.000001.1=0"},
        {"roll rows written before their line", {rollRowOn("S1", "000002", 0, 1, "0001260601D03"), lotLine("S1", "000002", 0)},
         "S1.000001.0=1 S1.000001.1=0 S1.000002.0=1"},
        {"a return", {lotLine("R1", "000001", 0), rollRowOn("R1", "000001", 0, 1, kD01)},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.0=1"},
        {"the line edited", {"UPDATE MK_CHULHA_LOT SET TOT_KG = 20, SUB_COM = '0201', LOT_NO = 'L2'" + s1 + "'000002'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.0=1"},
        {"the flag written by hand", {"UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 0" + s1 + "'000002'",
                                      "UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 1" + s1 + "'000001' AND LINE_NUM = 1"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.0=1"},
        {"the line renumbered away from its rows", {"UPDATE MK_CHULHA_LOT SET LINE_NUM = 5" + s1 + "'000002'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=0"},
        {"its rows moved after it", {"UPDATE MK_CHULHA_SUB SET LINE_NUM = 5" + s1 + "'000002'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=1"},
        {"two rolls on a line, one row removed",
         {lotLine("S1", "000003", 0), rollRowOn("S1", "000003", 0, 1, "0001260601D04"), rollRowOn("S1", "000003", 0, 2, "K001-26060101"),
          "DELETE FROM MK_CHULHA_SUB" + s1 + "'000003' AND ROLL_NUM = 'K001-26060101'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=1 S1.000003.0=1"},
        {"the other removed too", {"DELETE FROM MK_CHULHA_SUB" + s1 + "'000003'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=1 S1.000003.0=0"},
        {"a roll made with the number a hand row named", {"INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, "
                                                          "LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) VALUES ('2026/06/01', '0001', 1, "
                                                          "'D', '0001', 'L1', 20, 'N', 'N')"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=1 S1.000002.5=1 S1.000003.0=0"},
        {"that roll renumbered", {"UPDATE MK_DAYMAKE SET ROLL_NUM = '0009' WHERE ROLL_NUM = '0001'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=1 S1.000003.0=0"},
        {"and back", {"UPDATE MK_DAYMAKE SET ROLL_NUM = '0001' WHERE ROLL_NUM = '0009'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=1 S1.000002.5=1 S1.000003.0=0"},
        {"the roll deleted", {"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=1 S1.000003.0=0"},
        {"a shipped roll deleted", {"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001260601D03'"},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=0 S1.000003.0=0"},
        {"a line deleted and written again", {"DELETE FROM MK_CHULHA_LOT WHERE BOOK_NO = 'R1'", lotLine("R1", "000001", 0)},
         "R1.000001.0=1 S1.000001.0=1 S1.000001.1=0 S1.000002.5=0 S1.000003.0=0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Several statements may make up one step, and the flags are compared after the last of
        // them, so states in between are not checked.
        for (const QString& sql : s.sql) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
        EXPECT_EQ(kept(), QString(s.kept));
        // Holds the stored flags against the rule itself, apart from the text written out for the
        // step.
        EXPECT_EQ(wrong(), "0");
    }
}

// A database made before the lines kept the flag: the upgrade sets it from the roll rows.
TEST_F(MillRolls, TheUpgradeSetsTheFlagOfOlderLines)
{
    // One line with a mill roll and one with a typed machine code, so the upgrade has to tell them
    // apart; setting every line to 1 would not pass.
    for (const QString& sql : {lotLine("S1", "000001", 0), lotLine("S1", "000001", 1), rollRowOn("S1", "000001", 0, 1, kD01),
                               rollRowOn("S1", "000001", 1, 1, "0001")})
        ASSERT_TRUE(exec(sql)) << lastError;
    // as the version before left them: every line 0, no trigger setting it again
    connection->execNative(db::testsOnServer() ? "DROP TRIGGER tr_chulha_lot_mill_upd ON mk_chulha_lot" : "DROP TRIGGER TR_CHULHA_LOT_MILL_UPD");
    // This keeps its effect because the update trigger is gone. With the trigger in place the
    // flags would be restored at once, and the check after the upgrade would prove nothing.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 0")) << lastError;
    // Sets the recorded version of the part back, so that applying the schema runs the later steps
    // again, over the lines now at 0.
    ASSERT_TRUE(exec("UPDATE KNT_SCHEMA_VERSION SET VERSION = 5 WHERE PART = 'fabric'")) << lastError;
    db::applySchema(*connection);
    EXPECT_EQ(kept(), "S1.000001.0=1 S1.000001.1=0");
    EXPECT_EQ(wrong(), "0");
    // The same statement as before the upgrade, this time undone by the trigger: the upgrade must
    // bring back the trigger as well as the values.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 0")) << lastError;
    EXPECT_EQ(kept(), "S1.000001.0=1 S1.000001.1=0") << "the trigger is made again";
}

} // namespace
