// The roll import (knt-admin import-rolls) and the hand roll numbers.
#include "production/rolls/roll_import.h"

#include <QFile>
#include <QTemporaryDir>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/server_trouble.h"
#include "production/rolls/roll_numbers.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// The tests hand lines of tab-separated records to import(), or a file to the file reader, and
// then read back what the roll and day-total tables hold. roll() builds a good record for one of
// the two order lines stored here, so a test spells out just the field it makes wrong.
class RollImport : public ProductionTest {
public:
    // The night line is stored with a dashed date while roll() writes slashes. A night roll is
    // thus accepted only if the import treats both spellings as the same day.
    RollImport()
    {
        orderRow("2026/12/14", "0001", "D", 1);
        orderRow("2026-12-14", "0001", "N", 1);
    }
    // The defaults fit the day line, serial 1. The worker, the inputter and the cuts are the last
    // three fields (W01, 01, 2); the first test finds them again in the stored rows.
    static QString roll(const QString& number, const QString& shift = "D", const QString& weight = "22.50",
                        const QString& serial = "1")
    {
        return QStringList{"R", number, "2026/12/14", "0001", shift, serial, "L-1", weight, "24.0", "950", "W01", "01", "2"}
            .join('\t');
    }
    // `done` may be left out by a test that needs no counts.
    bool import(const QStringList& lines, QString* error, production::RollImport* done = nullptr)
    {
        return production::fnImportRolls(db(), lines, "TESTER", done, error);
    }
};

TEST_F(RollImport, AFileIsStoredWhole)
{
    production::RollImport done;
    QString error;
    // The comment line and the empty line are passed over. The merge names the roll merged away
    // first and the one that takes it up second: D02 gets the status M, D01 gets D02's number as
    // its note. The B record writes 1.5 on the night roll.
    ASSERT_TRUE(import({"# the floor's file", roll("0001261214D01"), roll("0001261214D02", "D", "21"),
                        roll("0001261214N01", "N"), "", "M\t0001261214D02\t0001261214D01", "B\t0001261214N01\t1.5"},
                       &error, &done))
        << error;
    EXPECT_EQ(done.rolls, 3);
    EXPECT_EQ(done.merges, 1);
    EXPECT_EQ(done.defects, 1);
    EXPECT_EQ(rows("SELECT ROLL_NUM, ORD_SERL, WEIGHT, REAL_KG, ISNULL(BAD_KG, 0), CHK_STATUS, CHULHA_STATUS, ISNULL(NOTE, ''), "
                   "MANAGER, IPT_CODE, CUT_CNT FROM MK_DAYMAKE ORDER BY ROLL_NUM"),
              (QStringList{"0001261214D01|1|22.5|22.5|0|N|N|0001261214D02|W01|01|2",
                           "0001261214D02|1|21|21|0|M|N||W01|01|2", "0001261214N01|1|22.5|22.5|1.5|N|N||W01|01|2"}));
    // The day totals are written along with the rolls. The merged roll still counts in them: 22.5
    // + 21 = 43.5 over 2 rolls.
    EXPECT_EQ(rows("SELECT DAY_GUBUN, ROLL_CNT, WEIGHT, BAD_KG FROM MK_DAYMAKE_MAIN ORDER BY DAY_GUBUN"),
              (QStringList{"D|2|43.5|0", "N|1|22.5|1.5"}));
}

// Two rolls are stored first, D01 with a defect of 2 and the shipped D50. The refusals about
// stored, merged and shipped rolls need them, and they give the state that has to be unchanged
// after a refused file.
TEST_F(RollImport, ABadLineRefusesTheFileNamingTheLine)
{
    QString error;
    ASSERT_TRUE(import({roll("0001261214D01"), "B\t0001261214D01\t2"}, &error)) << error;
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WEIGHT, CHULHA_STATUS) "
                     "VALUES ('0001261214D50', '2026/12/14', '0001', 'D', 1, 20, 'Y')"));
    // `message` is the beginning of the expected text, up to where it names the line and the
    // fault.
    struct Case {
        const char* what;
        QStringList lines;
        const char* message;
    };
    // Several files have good records before the bad one, which shows that a fault on a later line
    // also undoes the earlier ones. The defect of 20.5 is held against a roll of 20 kg that comes
    // from the same file and is not yet stored. In "2O" the second character is the letter O.
    const std::vector<Case> cases = {
        {"a number not 13 characters", {roll("0001261214D1")}, "line 1: the roll number 0001261214D1 is not 13"},
        {"a number stored already", {roll("0001261214D02"), roll("0001261214D01")}, "line 2: the roll 0001261214D01 is stored"},
        {"a number twice in the file", {roll("0001261214D02"), roll("0001261214D02")}, "line 2: the roll number 0001261214D02 stands on line 1"},
        // Roll numbers are one roll whatever their case, as the database compares them.
        {"a number stored already, in another case", {roll("0001261214D02"), roll("0001261214d01")}, "line 2: the roll 0001261214d01 is stored already"},
        {"a number twice in the file, in another case", {roll("0001261214D02"), roll("0001261214d02")},
         "line 2: the roll number 0001261214d02 stands on line 1 already"},
        {"a merge of a roll with itself, in another case", {"M\t0001261214d01\t0001261214D01"}, "line 1: a merge names two different rolls"},
        {"no such order line", {roll("0001261214D02", "D", "20", "4")}, "line 1: no order line 2026/12/14 0001 D 4"},
        {"a weight that is no number", {roll("0001261214D02", "D", "2O")}, "line 1: the weight 2O is no weight"},
        {"a negative weight", {roll("0001261214D02", "D", "-1")}, "line 1: the weight -1"},
        {"a weight of nothing", {roll("0001261214D02", "D", "0")}, "line 1: the weight 0 is no weight"},
        {"a weight of nothing in cents", {roll("0001261214D02", "D", "0.00")}, "line 1: the weight 0.00 is no weight"},
        {"a weight with an exponent", {roll("0001261214D02", "D", "2e1")}, "line 1: the weight 2e1 is no weight"},
        {"a weight finer than the column keeps", {roll("0001261214D02", "D", "20.001")}, "line 1: the weight 20.001 is no weight"},
        {"a defect that is no number", {"B\t0001261214D01\tx"}, "line 1: the defect weight x"},
        {"a negative defect", {"B\t0001261214D01\t-0.5"}, "line 1: the defect weight -0.5"},
        {"a defect above the weight", {roll("0001261214D02", "D", "20"), "B\t0001261214D02\t20.5"}, "line 2: the defect weight 20.5 is above"},
        {"a merge of a missing roll", {"M\t0001261214D77\t0001261214D01"}, "line 1: no roll 0001261214D77"},
        {"a merge of a shipped roll", {"M\t0001261214D50\t0001261214D01"}, "line 1: the roll 0001261214D50 is shipped"},
        {"a merge of a merged roll",
         {roll("0001261214D02"), roll("0001261214D03"), "M\t0001261214D02\t0001261214D01", "M\t0001261214D02\t0001261214D03"},
         "line 4: the roll 0001261214D02 is merged"},
        {"an unknown kind", {"X\t1"}, "line 1: unknown record kind"},
        {"a date that is no date", {QString(roll("0001261214D02")).replace("2026/12/14", "2026/13/14")}, "line 1: the date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(import(c.lines, &error));
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message))) << error;
        // The two rolls stored at the start and their defect sum of 2. The cases share one table,
        // so a file stored by mistake would upset the cases after it as well.
        EXPECT_EQ(one("SELECT COUNT(*), SUM(ISNULL(BAD_KG, 0)) FROM MK_DAYMAKE"), "2|2") << "nothing stored";
        // A refused merge must leave neither half behind: no roll with the status M and no note on
        // the other.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS = 'M' OR NOTE > ''"), "0");
    }
}

// A file that is no UTF-8 (the floor's PC saving in CP949, or UTF-16) is refused naming the line
// and the column where it stops being text, nothing stored; a UTF-8 file with a byte-order mark
// is stored with its Hangul whole.
// On a server: the link to it lost while the file is stored, or the server short of its memory
// (its lock table full) or its disk, is said as that, never blamed on the line being stored (the
// line is not at fault); the caller says once that nothing was stored, and nothing is.
TEST_F(RollImport, AServerFailingUnderTheImportIsNoFaultOfALine)
{
    db::Connection& c = *db().connection();
    if (!c.isServer()) GTEST_SKIP() << "an SQLite file has no server to fail";
    // The trigger raises the server's own error codes for memory and disk, so those two cases need
    // no server that is really short of either. The first case has the session end itself while
    // the import is running.
    const struct {
        const char* what;
        const char* body; // of the trigger before each roll's insert
        const char* cause; // as a tool says it, which installs no refusal of its own
        db::ServerTrouble trouble;
    } cases[] = {
        {"the link lost", "PERFORM pg_terminate_backend(pg_backend_pid());", "the connection to the server was lost", db::ServerTrouble::Lost},
        {"the lock table full", "RAISE EXCEPTION 'out of shared memory' USING ERRCODE = '53200';",
         "the server is out of memory or of room in its lock table (out of shared memory)", db::ServerTrouble::Memory},
        {"the disk full", "RAISE EXCEPTION 'could not extend file' USING ERRCODE = '53100';", "the server's disk is full",
         db::ServerTrouble::DiskFull},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The body runs before RETURN NEW, so the failure comes with the first roll inserted. The
        // function must exist before the trigger that names it.
        c.execNative(std::string("CREATE FUNCTION knt_test_cut() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN ") + k.body + " RETURN NEW; END $$");
        c.execNative("CREATE TRIGGER knt_test_cut BEFORE INSERT ON mk_daymake FOR EACH ROW EXECUTE FUNCTION knt_test_cut()");
        QString error;
        EXPECT_FALSE(import({roll("0001261214D01"), roll("0001261214D02")}, &error));
        // the program's refusal where one is installed, in the work language (it says nothing was stored)
        const QString refusal = db::troubleRefusal(k.trouble);
        if (!refusal.isEmpty()) {
            EXPECT_EQ(error, refusal);
        } else {
            EXPECT_TRUE(error.startsWith(k.cause)) << error.toStdString();
            EXPECT_FALSE(error.contains("nothing")) << error.toStdString();
        }
        // the test's own link, made again
        if (c.server()->lost()) { ASSERT_TRUE(c.server()->reconnect()); }
        c.execNative("DROP TRIGGER knt_test_cut ON mk_daymake");
        c.execNative("DROP FUNCTION knt_test_cut()");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_DAYMAKE"), QStringList{"0"});
    }
}

TEST_F(RollImport, AFileThatIsNoUtf8IsRefusedNamingTheLine)
{
    QTemporaryDir dir;
    // The same file is written anew for each call. It is closed, and its bytes flushed, when `f`
    // goes out of scope, so it is complete before the import opens it.
    const auto write = [&](const QByteArray& bytes) {
        QFile f(dir.filePath("rolls.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray first = roll("0001261214D01").toUtf8() + "\n";
    // "로트가" in CP949, where the lot stands.
    const QByteArray cp949 = roll("0001261214D02").replace("L-1", "@").toUtf8().replace("@", "\xB7\xCE\xC6\xAE\xB0\xA1");
    // Column 37 is where the lot starts: R and a tab are 2 characters, the number and a tab 14,
    // the date 11, the machine 5, the shift 2 and the serial 2, which makes 36 before it.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"a lot in CP949", first + cp949, "line 2: not UTF-8 text (the byte 0xB7 at column 37)"},
        {"a roll number in UTF-16's mark", "\xFF\xFE" + first, "line 1: not UTF-8 text (the byte 0xFF at column 1)"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(production::fnImportRollFile(db(), write(c.bytes), "TESTER", nullptr, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message))) << c.what << ": " << error.toStdString();
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE"), "0") << c.what;
    }
    QString error;
    // The byte-order mark has to be dropped before the record is split, or the first field would
    // not be the plain R of a roll.
    ASSERT_TRUE(production::fnImportRollFile(db(), write("\xEF\xBB\xBF" + roll("0001261214D03").replace("L-1", "로트가").toUtf8()), "TESTER",
                                             nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(one("SELECT LOT_NO FROM MK_DAYMAKE"), "로트가");
}

// A day's file is checked against the lines of its dates read at once and goes in many rolls to
// a statement: a file over more than two statements' rolls, its lines on two dates, one of them
// stored dashed, is stored whole; the same file with its last roll on a line that exists only
// under another date or shift is refused naming that roll's line, nothing stored.
TEST_F(RollImport, ALongFileOverSeveralLinesAndDates)
{
    // A third line with a date and a serial of its own, so that no two of the three lines agree in
    // date, shift and serial together.
    ASSERT_TRUE(orderRow("2026/12/15", "0001", "D", 2));
    // Two full statements and one roll in a third. The expected figures below are written out for
    // 129 rolls, which is 64 to a statement; if that constant changes, they change with it.
    const int count = int(2 * production::kImportRowsPerInsert + 1);
    // The rolls go round the three order lines in turn, so neighbours in the same statement belong
    // to different lines. `lastLine`, when given, replaces the order line of the last roll.
    auto file = [&](const QString& lastLine) {
        QStringList lines{"# a day of the floor"};
        for (int i = 0; i < count; ++i) {
            const QString line = i + 1 == count && !lastLine.isEmpty() ? lastLine
                                 : i % 3 == 0                           ? QStringLiteral("2026/12/14\t0001\tD\t1")
                                 : i % 3 == 1                           ? QStringLiteral("2026/12/14\t0001\tN\t1")
                                                                        : QStringLiteral("2026/12/15\t0001\tD\t2");
            // L and twelve digits make the 13 characters a roll number must have. The record ends
            // after the weight: the five fields that roll() adds behind it may be absent. The
            // weights run from 10 to 16.
            lines << QStringLiteral("R\tL%1\t").arg(i, 12, 10, QLatin1Char('0')) + line + QStringLiteral("\tL-1\t%1").arg(10 + i % 7);
        }
        return lines;
    };
    struct Case {
        const char* what;
        QString lastLine;
        const char* message; // empty: stored
    };
    // In the first two cases the date, shift and serial do exist, but on different lines, so a
    // check of the fields one by one would let them through. The good file comes last because the
    // refusals expect an empty table.
    const std::vector<Case> cases = {
        {"another date's shift", "2026/12/15\t0001\tN\t1", "no order line 2026/12/15 0001 N 1"},
        {"another date's serial", "2026/12/14\t0001\tD\t2", "no order line 2026/12/14 0001 D 2"},
        {"another machine", "2026/12/14\t0002\tD\t1", "no order line 2026/12/14 0002 D 1"},
        {"every line known", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        production::RollImport done;
        const bool stored = import(file(c.lastLine), &error, &done);
        if (*c.message) {
            EXPECT_FALSE(stored);
            EXPECT_EQ(error, QStringLiteral("line %1: ").arg(count + 1) + QString::fromUtf8(c.message));
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE"), "0") << "nothing stored";
            continue;
        }
        ASSERT_TRUE(stored) << error;
        EXPECT_EQ(done.rolls, count);
        // 43 rolls fall on each line. Their weights start at 430; the remainders of 42 of them add
        // six rounds of 21, and the last roll adds 0, 1 or 2, giving 556, 557 and 558.
        EXPECT_EQ(rows("SELECT JOB_DATE, DAY_GUBUN, ORD_SERL, COUNT(*), SUM(WEIGHT), MIN(ROLL_NUM), MAX(ROLL_NUM) FROM MK_DAYMAKE "
                       "GROUP BY JOB_DATE, DAY_GUBUN, ORD_SERL ORDER BY 1, 2"),
                  (QStringList{"2026/12/14|D|1|43|556|L000000000000|L000000000126",
                               "2026/12/14|N|1|43|557|L000000000001|L000000000127",
                               "2026/12/15|D|2|43|558|L000000000002|L000000000128"}));
        EXPECT_EQ(rows("SELECT JOB_DATE, DAY_GUBUN, ROLL_CNT, WEIGHT FROM MK_DAYMAKE_MAIN ORDER BY 1, 2"),
                  (QStringList{"2026/12/14|D|43|556", "2026/12/14|N|43|557", "2026/12/15|D|43|558"}));
    }
}

TEST_F(RollImport, HandRollNumbersContinueTheMachinesDay)
{
    QString error;
    // Without a transaction there is no number, just an empty string.
    EXPECT_EQ(production::fnHandRollNumber(db(), "0001", "2026/12/14", &error), "") << "outside a transaction";
    ASSERT_TRUE(db().BeginTrans());
    // The number is the machine's name, the day as 261214 and a running number of two digits,
    // which starts at 01.
    EXPECT_EQ(production::fnHandRollNumber(db(), "0001", "2026/12/14", &error), "K001-26121401") << error;
    db().RollbackTrans();
    ASSERT_TRUE(import({roll("0001261214D07"), roll("0001261214N12", "N")}, &error)) << error;
    ASSERT_TRUE(db().BeginTrans());
    // The next number follows the highest one of the day, 12 on the night shift, and not the count
    // of two rolls. The imported numbers have another form, but their last two digits count.
    EXPECT_EQ(production::fnHandRollNumber(db(), "0001", "2026/12/14", &error), "K001-26121413") << "over both shifts";
    EXPECT_EQ(production::fnHandRollNumber(db(), "0002", "2026/12/14", &error), "K002-26121401");
    EXPECT_EQ(production::fnHandRollNumber(db(), "0009", "2026/12/14", &error), "");
    // Changed inside the open transaction, so the rollback below takes it back. With 99 in use
    // there is no further number of two digits, and the call answers with an empty string and an
    // error that names the limit.
    ASSERT_TRUE(exec("UPDATE MK_DAYMAKE SET ROLL_NUM = 'K001-26121499' WHERE ROLL_NUM = '0001261214D07'"));
    EXPECT_EQ(production::fnHandRollNumber(db(), "0001", "2026/12/14", &error), "") << "the day's 99 numbers are used";
    EXPECT_TRUE(error.contains("99")) << error;
    db().RollbackTrans();
}

} // namespace
} // namespace productiontest
