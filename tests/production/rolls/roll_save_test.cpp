// The roll correction's status rules and its save: numbering, weights, moves, deletes with their
// audit copies, the statuses read again at the save, and one failure undoing the whole save.
#include "app/area_checks.h"
#include "number_refusal.h"
#include "platform/settings.h"
#include "production/rolls/roll_import.h"
#include "production/rolls/roll_rules.h"
#include "production/rolls/roll_save.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

using production::RollAction;
using production::RollRefusal;

// Each table row gives one status and the expected answer for the six actions. Merged refuses all
// six. The worker is refused for a merged roll alone, so inspected and shipped rolls may still get
// another worker. A defect refuses nothing but the delete.
TEST(RollRules, EveryStatusAgainstEveryAction)
{
    // The refusals stand in the order weight, typed, combo, worker, move, del. The table fills
    // them by position, so a reordered member would still compile and would test the wrong action.
    struct Case {
        const char* status;
        production::RollStatus s;
        RollRefusal weight, typed, combo, worker, move, del;
    };
    using R = RollRefusal;
    // The four flags are given by position as merged, inspected, shipped, defect. A new or moved
    // member of RollStatus changes what these rows mean without a compile error.
    const production::RollStatus merged{true, false, false, false}, inspected{false, true, false, false},
        shipped{false, false, true, false}, defect{false, false, false, true}, plain{};
    // A roll that absorbed another is inspected and merged: merged speaks first.
    const production::RollStatus absorbing{true, true, false, false}, shippedInspected{false, true, true, false};
    // The combined rows fix which refusal wins. Shipped and inspected together give InspectedEdit
    // for the weight, because inspection is tested before shipping there. A typed field gives
    // ShippedEdit, because inspection alone does not stop typed fields. The delete gives
    // InspectedDelete.
    const std::vector<Case> cases = {
        {"plain", plain, R::None, R::None, R::None, R::None, R::None, R::None},
        {"merged", merged, R::MergedEditTyped, R::MergedEditTyped, R::MergedEditCombo, R::MergedEditTyped, R::MergedEditCombo,
         R::MergedDelete},
        {"inspected", inspected, R::InspectedEdit, R::None, R::None, R::None, R::None, R::InspectedDelete},
        {"shipped", shipped, R::ShippedEdit, R::ShippedEdit, R::ShippedEdit, R::None, R::ShippedEdit, R::ShippedDelete},
        {"defect", defect, R::None, R::None, R::None, R::None, R::None, R::Defect},
        {"absorbing", absorbing, R::MergedEditTyped, R::MergedEditTyped, R::MergedEditCombo, R::MergedEditTyped,
         R::MergedEditCombo, R::MergedDelete},
        {"shipped and inspected", shippedInspected, R::InspectedEdit, R::ShippedEdit, R::ShippedEdit, R::None, R::ShippedEdit,
         R::InspectedDelete},
    };
    // The rule needs no database, just a status and an action. SCOPED_TRACE adds the status name
    // to a failure, since six expectations share these lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Weight), c.weight);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Typed), c.typed);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Combo), c.combo);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Worker), c.worker);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Move), c.move);
        EXPECT_EQ(production::fnRollRule(c.s, RollAction::Delete), c.del);
    }
    // The statuses of stored values: "Y" with a note is the absorbing roll of a merge.
    const production::RollStatus s = production::fnRollStatus("Y", "K001-26121402", "N", "0.0");
    // Without the roll number as second value, "Y" would be a plain inspected roll; with it the
    // same letter sets both flags. The bad weight is read as a number, so "0.0" is no defect and
    // "1.5" in the next check is one.
    EXPECT_TRUE(s.merged && s.inspected && !s.shipped && !s.defect);
    EXPECT_TRUE(production::fnRollStatus("N", "", "Y", "1.5").defect);
    // The boxes: Korean, its blanks, two line breaks, Vietnamese and one blank.
    EXPECT_EQ(production::fnRollRefusalText(R::ShippedDelete),
              QString("선택된 단번은 출고된 단번으로 삭제가 불가 합니다.") + QString(19, ' ') + "\r\n\r\n"
                  + "Ma cuon duoc chon khong the xoa do da tro thanh ma cuon da xuat vai ");
    // The title is an optional output. The call above leaves it out, and this one passes a pointer
    // and gets the defect's own box title.
    QString title;
    EXPECT_EQ(production::fnRollRefusalText(R::Defect, &title), "불량이 존재합니다.");
    EXPECT_EQ(title, "불량 확인");
}

class RollSave : public ProductionTest {
public:
    RollSave()
    {
        platform::Settings::setOverride("production/rollDateExempt", "");
        orderRow("2026/12/14", "0001", "D", 1);
        orderRow("2026/12/14", "0001", "D", 2);
        orderRow("2026/12/14", "0001", "N", 1);
        // The counters hold the highest serial of each series, 2 for the day and 1 for the night,
        // in step with the order rows above. An order line added here needs its counter raised
        // too.
        exec("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2026/12/14', '0001', 'D', 2)");
        exec("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2026/12/14', '0001', 'N', 1)");
        QStringList file;
        // The loop number gives both the roll number and the weight, so each roll can be told
        // apart by weight: i = 2 gives K001-26121402 with 22.5, and i = 6 gives 26.5.
        for (int i = 1; i <= 6; ++i)
            file << QString("R\tK001-261214%1\t2026/12/14\t0001\tD\t1\tL-1\t2%2.5\t24.0\t950\tW01\t01")
                        .arg(i, 2, 10, QChar('0'))
                        .arg(i);
        QString error;
        // EXPECT and not ASSERT, because the ASSERT macros return from the function and cannot be
        // used in a constructor. If the import fails, the test body still runs.
        EXPECT_TRUE(production::fnImportRolls(db(), file, "FLOOR", nullptr, &error)) << error;
    }
    // Overrides are set through a static call and do not belong to the fixture object, so without
    // this they would carry over into the next test of the same process.
    ~RollSave() override { platform::Settings::clearOverrides(); }

    // A stored roll as the grid loads it.
    production::RollRow stored(int sequence)
    {
        const QString number = QString("K001-261214%1").arg(sequence, 2, 10, QChar('0'));
        // one() gives the columns joined by '|', so the fields below are taken by position and
        // must follow the order of this SELECT. The stamp is the last update or, for a roll that
        // has not been updated since its insert, the insert time.
        const QStringList f = one("SELECT DAY_GUBUN, ORD_SERL, WEIGHT, LOT_NO, RPM, THIS_COUNT, MANAGER, "
                                  "IPT_CODE, ISNULL(UP_DATE, INS_DATE) FROM MK_DAYMAKE WHERE ROLL_NUM = '" + number + "'")
                                  .split('|');
        production::RollRow r;
        // The row number equals the roll's sequence, which is why the expected messages for roll
        // 02 begin with row 2.
        r.row = sequence;
        r.state = "U";
        // Both shifts start equal. A test that changes dayGubun alone corrects the shift, while
        // one that changes storedDayGubun makes the row look for the roll where it no longer is.
        r.dayGubun = r.storedDayGubun = f[0];
        r.machCode = "0001";
        r.ordSerl = f[1];
        r.weight = f[2];
        r.lotNo = f[3];
        r.rpm = f[4];
        r.thisCount = f[5];
        r.workId = f[6];
        r.iptCode = f[7];
        // The save compares this stamp with the table. A test must therefore call stored() before
        // it plays the other user's update, or the change would look already seen.
        r.readStamp = f[8];
        r.storedRollNum = number;
        return r;
    }
    // A new row has no stored number, no stamp and no rollNum; the save fills rollNum when it
    // succeeds. Its row number is 9, so refusals name row 9 and a new roll. The counter stays
    // empty, which for a new roll is stored as NULL.
    static production::RollRow fresh(const QString& weight = "20.5", const QString& shift = "D")
    {
        production::RollRow r;
        r.row = 9;
        r.state = "I";
        r.dayGubun = shift;
        r.machCode = "0001";
        r.ordSerl = "1";
        r.weight = weight;
        r.lotNo = "L-1";
        r.rpm = "24.0";
        r.iptCode = "01";
        r.workId = "W02";
        return r;
    }
    // The default "2" is the serial that rows with a moveMark go to. Rows without the mark keep
    // their own ordSerl, so most tests can ignore it.
    bool save(std::vector<production::RollRow>& rows, QString* error, const QString& moveTo = "2")
    {
        // The user ends up in INS_SCODE for a new roll and in UP_SCODE for the audit copy of a
        // deleted one. The last member, the list's selected line, is left at its default here; the
        // test about other orders sets it.
        production::RollSaveInput in{"2026/12/14", moveTo, "TESTER", "10.1.2.3", true};
        return production::fnSaveRolls(db(), in, rows, nullptr, error);
    }
    // production's ledger checks find nothing.
    void checksClean()
    {
        std::vector<app::AreaFinding> found;
        QString error;
        EXPECT_EQ(app::fnRunAreaChecks(db(), "production", &found, &error), 0) << error;
        for (const app::AreaFinding& f : found) ADD_FAILURE() << f.check << ": " << f.finding.kind << " " << f.finding.key;
    }
};

// The number comes from the stored rolls of the machine's day across both shifts, not from the
// rows passed in. Rolls 01 to 06 are imported by day and 07 is planted by night, so a count of the
// day rolls alone would give 07 and collide.
TEST_F(RollSave, NewRollsAreNumberedOverEveryStoredRollOfTheDay)
{
    // A night roll 07 stored while the grid showed only the day rolls: the new day roll is 08.
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('K001-26121407', '2026/12/14', '0001', 'N', 1, 'L-1', 20, 20)"));
    std::vector<production::RollRow> rows{fresh()};
    QString error;
    ASSERT_TRUE(save(rows, &error)) << error;
    EXPECT_EQ(rows[0].rollNum, "K001-26121408");
    // REAL_KG starts equal to the weight, and the new roll carries an insert user and time but no
    // update user. ISNULL turns the empty counter into -1, which tells NULL from a stored 0.
    EXPECT_EQ(one("SELECT WEIGHT, REAL_KG, MANAGER, INS_SCODE, CASE WHEN INS_DATE IS NULL THEN 'none' ELSE 'stamped' END, "
                  "UP_SCODE, ISNULL(THIS_COUNT, -1), CHK_STATUS, CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121408'"),
              "20.5|20.5|W02|TESTER|stamped||-1|N|N");
    checksClean();
}

TEST_F(RollSave, WeightsMovesAndDeletes)
{
    // Each case changes a single field of roll 02 and then reads back all four columns, so a
    // change that spills into another column fails too.
    struct Case {
        const char* what;
        std::function<void(production::RollRow&)> edit;
        const char* expected; // WEIGHT|REAL_KG|ORD_SERL|THIS_COUNT of roll 02 afterwards
    };
    // Every case starts from 22.5, serial 1 and count 950. A weight of 21 must reach both WEIGHT
    // and REAL_KG, and the move takes serial 2 from the default of save(). An emptied counter of a
    // stored roll becomes 0, unlike that of a new roll, which stays NULL.
    const std::vector<Case> cases = {
        {"20.5 written as 20.50 is no change", [](production::RollRow& r) { r.weight = "22.50"; }, "22.5|22.5|1|950"},
        {"a new weight moves REAL_KG", [](production::RollRow& r) { r.weight = "21"; }, "21|21|1|950"},
        {"a move takes the selected line", [](production::RollRow& r) { r.moveMark = true; }, "22.5|22.5|2|950"},
        {"an emptied counter stores 0", [](production::RollRow& r) { r.thisCount = ""; }, "22.5|22.5|1|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the case before it: the move leaves serial 2 behind, while the last case expects
        // serial 1. This has to run before stored(), so that the row carries the stamp now in the
        // table.
        ASSERT_TRUE(exec("UPDATE MK_DAYMAKE SET WEIGHT = 22.5, REAL_KG = 22.5, ORD_SERL = 1, THIS_COUNT = 950, UP_DATE = NULL "
                         "WHERE ROLL_NUM = 'K001-26121402'"));
        exec("UPDATE MK_DAYMAKE SET REAL_KG = 22.5 WHERE ROLL_NUM = 'K001-26121402'");
        std::vector<production::RollRow> rows{stored(2)};
        c.edit(rows[0]);
        QString error;
        ASSERT_TRUE(save(rows, &error)) << error;
        EXPECT_EQ(one("SELECT WEIGHT, REAL_KG, ORD_SERL, THIS_COUNT FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121402'"), c.expected);
        checksClean();
    }
}

TEST_F(RollSave, ADeleteLeavesItsAuditCopyWhateverItsWeight)
{
    // Roll 03 was imported with 23.5. The audit copy must show that stored weight and not the 0.0
    // of the grid row.
    std::vector<production::RollRow> rows{stored(3)};
    rows[0].deleteMark = true;
    rows[0].weight = "0.0"; // a weight read as nothing does not keep a marked roll
    QString error;
    ASSERT_TRUE(save(rows, &error)) << error;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121403'"), "0");
    // The copy keeps the importing user and the insert time of the roll, while the update user and
    // time become those of the delete. No WHERE is needed, as this is the only delete of the test.
    EXPECT_EQ(one("SELECT ROLL_NUM, WEIGHT, IP, INS_SCODE, CASE WHEN INS_DATE IS NULL THEN 'lost' ELSE 'kept' END, UP_SCODE, "
                  "CASE WHEN UP_DATE IS NULL THEN 'none' ELSE 'stamped' END FROM MK_DAYMAKE_DEL"),
              "K001-26121403|23.5|10.1.2.3|FLOOR|kept|TESTER|stamped");
    checksClean();
}

// Every case saves the same three rows: a new roll, roll 02 and roll 04. The fault sits in one of
// them, or the rows are replaced, and the whole save must fail without leaving a trace of the
// others.
TEST_F(RollSave, RefusalsWriteNothing)
{
    struct Case {
        const char* what;
        // Gets the fixture as well as the grid, because some cases must change the table after the
        // rows were read. The lambdas capture nothing and reach the database through this
        // argument.
        std::function<void(RollSave&, std::vector<production::RollRow>&)> setUp;
        const char* message; // a part of the error
    };
    const std::vector<Case> cases = {
        {"inspected after the load",
         [](RollSave& t, std::vector<production::RollRow>& rows) {
             // The row was read with the roll still free. The refusal can therefore come only from
             // a status read again during the save.
             rows[1].weight = "30";
             t.exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y' WHERE ROLL_NUM = 'K001-26121402'");
         },
         "검단 등록이 완료된 단번으로 수정이 불가"},
        {"shipped after the load, then marked for delete",
         [](RollSave& t, std::vector<production::RollRow>& rows) {
             rows[1].deleteMark = true;
             t.exec("UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = 'K001-26121402'");
         },
         "출고된 단번으로 삭제가 불가"},
        {"a lot of a merged roll",
         [](RollSave& t, std::vector<production::RollRow>& rows) {
             // The lot counts as a typed field. An inspected roll would let it change, but a
             // merged one refuses it.
             rows[1].lotNo = "L-2";
             t.exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'M' WHERE ROLL_NUM = 'K001-26121402'");
         },
         "병합된 단번으로 수정이 불가"},
        {"saved elsewhere since the load",
         [](RollSave& t, std::vector<production::RollRow>& rows) {
             // The new UP_DATE no longer matches the readStamp of the row. Without that comparison
             // the 30 of the grid would overwrite the 25 stored in the meantime.
             rows[1].weight = "30";
             t.exec("UPDATE MK_DAYMAKE SET WEIGHT = 25, UP_DATE = '2026-12-14 11:00:00' WHERE ROLL_NUM = 'K001-26121402'");
         },
         "다른 곳에서 수정되었습니다"},
        {"deleted elsewhere: the update matches nothing",
         [](RollSave& t, std::vector<production::RollRow>& rows) {
             // There is no stamp or status left to compare, so the refusal rests on the roll not
             // being found. The message must name the roll, since the grid still shows it.
             rows[1].weight = "30";
             t.exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121402'");
         },
         "K001-26121402: 다른 곳에서 삭제되었거나"},
        {"a failure in the middle undoes the rows before it",
         [](RollSave&, std::vector<production::RollRow>& rows) {
             rows[1].weight = "30";
             // A marked row is looked up by its new shift and the serial of the move, not by its
             // own ordSerl. Night has serial 1 alone, so the message names serial 2 although the
             // row says 1. The valid change to roll 02 just before must not remain.
             rows[2].dayGubun = "N";
             rows[2].ordSerl = "1";
             rows[2].moveMark = true; // serial 2 has no night line
         },
         "작업지시(2)가 없습니다"},
        {"a weight above 9,999.99", [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].weight = "10000"; }, "중량"},
        {"a negative weight", [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].weight = "-1"; }, "중량"},
        {"a weight that is no number", [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].weight = "2O"; }, "중량"},
        {"an RPM that is no number", [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].rpm = "fast"; }, "RPM"},
        {"a counter that is no number", [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].thisCount = "9x"; }, "COUNT"},
        {"a lot over 30 characters",
         [](RollSave&, std::vector<production::RollRow>& rows) { rows[1].lotNo = QString(31, 'L'); },
         "LOT NO는 30자까지"},
        {"no complete row", [](RollSave&, std::vector<production::RollRow>& rows) {
             // A weight of 0.00 counts as not entered, so the only row is incomplete and nothing
             // is left to save.
             rows = {fresh("0.00")};
         },
         "저장할 내용이 없거나"},
        {"no complete row: the room missing is named",
         [](RollSave&, std::vector<production::RollRow>& rows) {
             // The new row is otherwise complete, so the message can name the room alone. The
             // braces copy rows[0] before the vector's old contents are replaced.
             rows[0].iptCode.clear();
             rows = {rows[0]};
         },
         "저장할 내용이 없거나 검단실이 입력되지 않았습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<production::RollRow> grid{fresh(), stored(2), stored(4)};
        c.setUp(*this, grid);
        // Taken after setUp, so the other user's change belongs to the expected state and just the
        // writes of the save would show as a difference.
        const QStringList planted = rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM");
        QString error;
        EXPECT_FALSE(save(grid, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error;
        EXPECT_EQ(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM"), planted);
        // A refused delete must not leave its audit copy behind. Rolls removed by a plain DELETE
        // in this test leave none either, so the count stays 0 from case to case.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE_DEL"), "0");
        // The caller's row must not keep a number that was never stored, or the grid would show a
        // roll that does not exist.
        EXPECT_EQ(grid[0].rollNum, "");
        // Put the table back for the next case.
        exec("DELETE FROM MK_DAYMAKE");
        // Importing the six rolls again restores the statuses, weights, stamps and any deleted
        // roll at once, whichever of them the case touched.
        QStringList file;
        for (int i = 1; i <= 6; ++i)
            file << QString("R\tK001-261214%1\t2026/12/14\t0001\tD\t1\tL-1\t2%2.5\t24.0\t950\tW01\t01").arg(i, 2, 10, QChar('0')).arg(i);
        ASSERT_TRUE(production::fnImportRolls(db(), file, "FLOOR", nullptr, &error)) << error;
        checksClean();
    }
}

// Night serial 1 and day serial 2 are another customer's orders than day serial 1, whose rolls the
// grid shows: a new roll, a shift corrected and a move that would land on another order, or on
// none, are refused by the check before any question and by the save, naming the roll and the
// order, and nothing is written.
TEST_F(RollSave, AShiftAndSerialOfAnotherOrderRefuse)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0137', 'DONG')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0137', 'P9', 'SW26-2332')"));
    // Gives night serial 1 and day serial 2 to customer 0137 and leaves day serial 1 as it was.
    // Serial 1 now means two different orders depending on the shift, which is what the cases turn
    // on.
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0137', PO_NO = 'P9', WS_SERL = 1, NAME_NO = 2 "
                     "WHERE DAY_GUBUN = 'N' OR ORD_SERL = 2"));
    const production::RollLine dong{"0137", "P9", "1", "2", ""};
    using Rows = std::vector<production::RollRow>;
    struct Case {
        const char* what;
        // The rows are built when the case runs and not when the table is written, because
        // stored() must read the rolls as they are after the previous case put them back.
        std::function<Rows(RollSave&)> grid;
        production::RollLine moveTo; // the list's selected line: serial 2
        const char* message;         // empty: saved
    };
    const std::vector<Case> cases = {
        {"a new night roll showing the day's order", [](RollSave&) { return Rows{fresh("20.5", "N")}; }, {},
         "1행 (새 단번): 0001 야간 작업지시(1)는 화면의 오더가 아닌 다른 오더(DONG [SW26-2332] 2)"},
        {"a new night roll showing the night's order",
         [&](RollSave&) {
             Rows r{fresh("20.5", "N")};
             // The same row as in the case before, but showing the order that night serial 1
             // really has. What is compared is the order on the screen with the order found, not
             // the shift itself.
             r[0].line = dong;
             return r;
         },
         {}, ""},
        {"a stored roll shifted to the night",
         [](RollSave& t) {
             Rows r{t.stored(2)};
             r[0].dayGubun = "N";
             return r;
         },
         {}, "2행 단번 K001-26121402: 0001 야간 작업지시(1)는 화면의 오더가 아닌"},
        {"a move whose list line is not the line of its serial",
         [](RollSave& t) {
             // The move goes to day serial 2, which belongs to 0137, while the selected line of
             // this case is empty. The next move case differs only in passing the matching line,
             // and is saved.
             Rows r{t.stored(2)};
             r[0].moveMark = true;
             return r;
         },
         {}, "0001 주간 작업지시(2)는 화면의 오더가 아닌"},
        {"a move to the line the list shows",
         [](RollSave& t) {
             Rows r{t.stored(2)};
             r[0].moveMark = true;
             return r;
         },
         dong, ""},
        {"a move onto no line",
         [](RollSave& t) {
             // With the shift changed too, the target is night serial 2, which does not exist. A
             // matching selected line does not help, and the message says there is no such line
             // instead of naming another order.
             Rows r{t.stored(2)};
             r[0].moveMark = true;
             r[0].dayGubun = "N";
             return r;
         },
         dong, "0001 야간 작업지시(2)가 없습니다."},
    };
    // Read once for all cases, so the import at the end of each one must bring back exactly these
    // rows.
    const QStringList planted = rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows grid = c.grid(*this);
        // A new roll becomes row 1 and a stored one row 2, the numbers the expected messages begin
        // with.
        grid[0].row = 1 + (grid[0].storedRollNum.isEmpty() ? 0 : 1);
        production::RollSaveInput in{"2026/12/14", "2", "TESTER", "10.1.2.3", true, c.moveTo};
        QString checked, saved;
        // The check and the save get the same grid and input, and must agree on the verdict and,
        // below, on the text. If they drifted apart, a user could pass the check, answer the
        // question and then be refused for another reason.
        const bool checkPasses = production::fnCheckRolls(db(), in, grid, &checked);
        const bool savePasses = production::fnSaveRolls(db(), in, grid, nullptr, &saved);
        if (*c.message == 0) {
            EXPECT_TRUE(checkPasses) << checked;
            EXPECT_TRUE(savePasses) << saved;
            // A true result is not enough: the table must differ from the planted rows, which
            // shows that the roll was really written.
            EXPECT_NE(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM"), planted);
        } else {
            EXPECT_FALSE(checkPasses);
            EXPECT_FALSE(savePasses);
            EXPECT_TRUE(checked.contains(QString::fromUtf8(c.message))) << checked;
            EXPECT_EQ(saved, checked);
            EXPECT_EQ(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM"), planted);
        }
        // Both functions hand these refusals back as text and open no box; showing them is left to
        // the caller.
        EXPECT_TRUE(boxes().isEmpty());
        // Put the rolls back for the next case.
        exec("DELETE FROM MK_DAYMAKE");
        QStringList file;
        for (int i = 1; i <= 6; ++i)
            file << QString("R\tK001-261214%1\t2026/12/14\t0001\tD\t1\tL-1\t2%2.5\t24.0\t950\tW01\t01").arg(i, 2, 10, QChar('0')).arg(i);
        QString error;
        ASSERT_TRUE(production::fnImportRolls(db(), file, "FLOOR", nullptr, &error)) << error;
    }
}

// Every refusal the save composes of its own, whole, in each work language: Korean, and Vietnamese
// when the work language is "1" (the status rules' boxes give their own Vietnamese line).
TEST_F(RollSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0137', 'DONG')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0137', 'P9', 'SW26-2332')"));
    // Only the night line changes hands here, so day serial 2 keeps its order. Shifting roll 02 to
    // the night is then enough to land on another customer's order.
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET COM_CODE = '0137', PO_NO = 'P9', WS_SERL = 1, NAME_NO = 2 WHERE DAY_GUBUN = 'N'"));
    using Rows = std::vector<production::RollRow>;
    struct Case {
        const char* what;
        std::function<Rows(RollSave&)> grid;
        const char* date;   // the production date of the save
        const char* moveTo; // the serial the list has selected
        const char* korean;
        const char* vietnamese;
    };
    // Returns a function that reads the roll and edits it when called. It runs once per language,
    // so each run needs a fresh row. The captures are by value because the returned function
    // outlives the arguments of this call.
    auto edited = [](int sequence, std::function<void(production::RollRow&)> edit) {
        return [=](RollSave& t) {
            Rows r{t.stored(sequence)};
            edit(r[0]);
            return r;
        };
    };
    // The counterpart of edited() for a new row. It needs nothing from the fixture but takes it,
    // so that both fit the grid member of Case.
    auto added = [](std::function<void(production::RollRow&)> edit) {
        return [=](RollSave&) {
            Rows r{fresh()};
            edit(r[0]);
            return r;
        };
    };
    // Texts are compared whole, with the row, the roll or the words for a new roll, and the value
    // as entered, such as '-3.00'. The date and the missing move target concern the whole save, so
    // their messages name no row. In the case moved elsewhere, storedDayGubun says night while
    // roll 02 is stored by day, so it is not found.
    const std::vector<Case> cases = {
        {"a weight below 0", edited(1, [](production::RollRow& r) { r.weight = "-3.00"; }), "2026/12/14", "2",
         "1행 단번 K001-26121401: 중량 '-3.00'은(는) 0 ~ 9,999.99 사이의 숫자가 아닙니다.",
         "Dòng 1 mã cuộn K001-26121401: Trọng lượng '-3.00' không phải là số từ 0 đến 9,999.99."},
        {"an RPM that is no number", added([](production::RollRow& r) { r.rpm = "fast"; }), "2026/12/14", "2",
         "9행 (새 단번): RPM 'fast'은(는) 맞는 숫자가 아닙니다 (소수 1자리).",
         "Dòng 9 (mã cuộn mới): RPM 'fast' không phải là số hợp lệ (1 chữ số thập phân)."},
        {"a counter that is no number", added([](production::RollRow& r) { r.thisCount = "9x"; }), "2026/12/14", "2",
         "9행 (새 단번): COUNT '9x'은(는) 맞는 숫자가 아닙니다.", "Dòng 9 (mã cuộn mới): COUNT '9x' không phải là số hợp lệ."},
        {"a lot over 30 characters", added([](production::RollRow& r) { r.lotNo = QString(31, 'L'); }), "2026/12/14", "2",
         "9행 (새 단번): LOT NO는 30자까지입니다.", "Dòng 9 (mã cuộn mới): LOT NO tối đa 30 ký tự."},
        {"a worker code too long", added([](production::RollRow& r) { r.workId = "W12345678"; }), "2026/12/14", "2",
         "9행 (새 단번): 작업자 코드가 맞지 않습니다: W12345678", "Dòng 9 (mã cuộn mới): Mã công nhân không đúng: W12345678"},
        {"a room code too long", added([](production::RollRow& r) { r.iptCode = "01234"; }), "2026/12/14", "2",
         "9행 (새 단번): 검단실 코드가 맞지 않습니다: 01234", "Dòng 9 (mã cuộn mới): Mã phòng kiểm vải không đúng: 01234"},
        {"a shift that is neither", added([](production::RollRow& r) { r.dayGubun = "X"; }), "2026/12/14", "2",
         "9행 (새 단번): 주/야 구분이 맞지 않습니다.", "Dòng 9 (mã cuộn mới): Phân ca ngày/đêm không đúng."},
        {"a date that is no date", added([](production::RollRow&) {}), "2026/13/40", "2", "생산일자가 올바르지 않습니다: 2026/13/40",
         "Ngày sản xuất không hợp lệ: 2026/13/40"},
        {"a row without its serial", added([](production::RollRow& r) { r.ordSerl = ""; }), "2026/12/14", "2",
         "9행 (새 단번): 작업지시 번호가 없습니다.", "Dòng 9 (mã cuộn mới): không có số lệnh sản xuất."},
        {"a move with no line selected", edited(2, [](production::RollRow& r) { r.moveMark = true; }), "2026/12/14", "",
         "옮겨 갈 작업지시를 선택하십시오.", "Hãy chọn lệnh sản xuất để chuyển cuộn đến."},
        {"a shift onto another order", edited(2, [](production::RollRow& r) { r.dayGubun = "N"; }), "2026/12/14", "2",
         "2행 단번 K001-26121402: 0001 야간 작업지시(1)는 화면의 오더가 아닌 다른 오더(DONG [SW26-2332] 2)입니다. "
         "주/야와 작업지시를 확인하십시오.",
         "Dòng 2 mã cuộn K001-26121402: lệnh sản xuất 1 của máy 0001 ca đêm thuộc đơn hàng khác (DONG [SW26-2332] 2), "
         "không phải đơn hàng trên màn hình. Hãy kiểm tra ca ngày/đêm và lệnh sản xuất."},
        {"a move onto no line",
         edited(2,
                [](production::RollRow& r) {
                    r.moveMark = true;
                    r.dayGubun = "N";
                }),
         "2026/12/14", "2", "2행 단번 K001-26121402: 0001 야간 작업지시(2)가 없습니다.",
         "Dòng 2 mã cuộn K001-26121402: Không có lệnh sản xuất 2 của máy 0001 ca đêm."},
        {"the day's 99 numbers used",
         [](RollSave& t) {
             // With 99 stored the next number would be 100, which the two digits of a roll number
             // cannot hold. The insert runs for each language and is taken back after each run.
             t.exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                    "VALUES ('K001-26121499', '2026/12/14', '0001', 'D', 2, 'L-1', 20, 20)");
             return Rows{fresh()};
         },
         "2026/12/14", "2", "9행 (새 단번): K001 호기의 2026/12/14 롤 번호(99개)를 모두 사용하였습니다.",
         "Dòng 9 (mã cuộn mới): Máy K001 đã dùng hết số cuộn (99 số) của ngày 2026/12/14."},
        {"moved elsewhere since the load", edited(2, [](production::RollRow& r) { r.storedDayGubun = "N"; }), "2026/12/14", "2",
         "2행 단번 K001-26121402: 다른 곳에서 삭제되었거나 옮겨졌습니다.",
         "Dòng 2 mã cuộn K001-26121402: đã bị xóa hoặc chuyển đi ở nơi khác."},
        {"saved elsewhere since the load",
         [](RollSave& t) {
             // The row is read before UP_DATE is set; the other way round its stamp would match
             // and the save would go through.
             Rows r{t.stored(2)};
             r[0].weight = "30";
             t.exec("UPDATE MK_DAYMAKE SET UP_DATE = '2026-12-14 11:00:00' WHERE ROLL_NUM = 'K001-26121402'");
             return r;
         },
         "2026/12/14", "2", "2행 단번 K001-26121402: 조회한 뒤 다른 곳에서 수정되었습니다. 다시 조회하십시오.",
         "Dòng 2 mã cuộn K001-26121402: đã bị sửa ở nơi khác sau khi tra cứu. Vui lòng tra cứu lại."},
        {"inspected since the load: the box's line of the language",
         [](RollSave& t) {
             Rows r{t.stored(2)};
             r[0].weight = "30";
             t.exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y' WHERE ROLL_NUM = 'K001-26121402'");
             return r;
         },
         "2026/12/14", "2", "2행 단번 K001-26121402: 선택된 단번은 검단 등록이 완료된 단번으로 수정이 불가 합니다.",
         "Dòng 2 mã cuộn K001-26121402: Ma cuon duoc chon khong the dieu chinh do da tro thanh ma cuon hoan tat khai bao "
         "kiem vai"},
    };
    const QStringList planted = rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM");
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // Built inside the callback, so the planted change is made again for the second
            // language after the first run was cleaned up.
            Rows grid = c.grid(*this);
            production::RollSaveInput in{c.date, c.moveTo, "ADMIN", "10.1.2.3", false};
            QString error;
            EXPECT_FALSE(production::fnSaveRolls(db(), in, grid, nullptr, &error));
            // Compared for equality and not by contains(), so a missing unit, a wrong row or a
            // leftover of the other language fails.
            EXPECT_EQ(error, QString::fromUtf8(expected));
            exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = 'K001-26121499'");
            // Takes back the statuses and stamps set by the cases. The six imported rolls start
            // with 'N' and no UP_DATE, so after this the table must equal the planted rows again.
            exec("UPDATE MK_DAYMAKE SET CHK_STATUS = 'N', UP_DATE = NULL");
            EXPECT_EQ(rows("SELECT * FROM MK_DAYMAKE ORDER BY ROLL_NUM"), planted);
        });
}

// The roll 99 planted here is a night roll and the new one a day roll: both shifts share the
// machine's 99 numbers. The highest number decides and not the count, as just seven rolls are
// stored.
TEST_F(RollSave, TheNinetyNinthRollEndsTheDay)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('K001-26121499', '2026/12/14', '0001', 'N', 1, 'L-1', 20, 20)"));
    std::vector<production::RollRow> rows{fresh()};
    QString error;
    EXPECT_FALSE(save(rows, &error));
    EXPECT_TRUE(error.contains("99")) << error;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE"), "7");
}

TEST_F(RollSave, TheDateWindowRefusesAnOldDayUnlessTheUserIsExempt)
{
    QStringList file{"R\tK001-26120101\t2026/12/01\t0001\tD\t1\tL-1\t20\t24.0\t950\tW01\t01"};
    // The old day needs its own order line, since the fixture makes lines for the later day alone.
    // The import takes this old roll, so the date window does not hold it back.
    orderRow("2026/12/01", "0001", "D", 1);
    QString error;
    ASSERT_TRUE(production::fnImportRolls(db(), file, "FLOOR", nullptr, &error)) << error;
    // Makes a new row and input for each try, so the second one starts from nothing the first may
    // have left in them. The move serial is empty because no row is marked.
    auto attempt = [&] {
        std::vector<production::RollRow> rows{fresh()};
        production::RollSaveInput in{"2026/12/01", "", "CLERK", "10.1.2.3", true};
        return production::fnSaveRolls(db(), in, rows, nullptr, &error);
    };
    gsUserCode = "CLERK";
    EXPECT_FALSE(attempt());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE JOB_DATE = '2026/12/01'"), "1");
    // Unlike the refusals returned as text, this one is shown in a box, so the test looks for it
    // there.
    EXPECT_TRUE(boxes().join("\n").contains("과거 데이터는 수정할 수 없습니다."));
    // The setting is a list separated by commas, and the blank after the comma does not keep CLERK
    // from being recognised. Nothing else changes between the two tries, so the exemption alone
    // lets the second one write its roll.
    platform::Settings::setOverride("production/rollDateExempt", "OTHER, CLERK");
    EXPECT_TRUE(attempt()) << error;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE JOB_DATE = '2026/12/01'"), "2");
}

} // namespace
} // namespace productiontest
