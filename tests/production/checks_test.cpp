// knt-admin check DB [AREA]: production's checks find what is planted, and the command runs every
// area's checks or one area's.
#include "app/area_checks.h"
#include "production/rolls/roll_import.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Plants faults in a small consistent set of production rows and checks what fnRunAreaChecks
// reports. The constructor lays down an order line, its serial counter and two imported rolls, and
// the import also brings the production row that the rolls are compared with. findings() gives the
// findings of an area in short form, findingsOf() those of one check with their figures. The
// table-driven tests plant inside a transaction and roll it back, so each case starts from the
// same sound rows. The run returns 0 for no findings, 1 for some and 2 when it is refused.
class Checks : public ProductionTest {
public:
    // The counter is set to 1, the serial of the order line, because a serial above its counter is
    // itself a finding. EXPECT is used since ASSERT cannot return from a constructor.
    Checks()
    {
        orderRow("2026/12/14", "0001", "D", 1);
        exec("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2026/12/14', '0001', 'D', 1)");
        QString error;
        // The R lines are rolls of 22.5 and 21 kg, together 43.5. The M line makes D02 a merged
        // roll that D01 names; both still count in the production row, which has 2 rolls.
        const QStringList file{
            "R\t0001261214D01\t2026/12/14\t0001\tD\t1\tL-1\t22.5",
            "R\t0001261214D02\t2026/12/14\t0001\tD\t1\tL-1\t21",
            "M\t0001261214D02\t0001261214D01",
        };
        EXPECT_TRUE(production::fnImportRolls(db(), file, "TESTER", nullptr, &error)) << error;
    }
    QStringList findings(const QString& area = "production")
    {
        std::vector<app::AreaFinding> found;
        QString error;
        const int status = app::fnRunAreaChecks(db(), area, &found, &error);
        // Status 1 only says that something was found, which most callers expect. Status 2 means
        // that the checks did not run, and an empty list would then prove nothing.
        EXPECT_NE(status, 2) << error;
        QStringList out;
        for (const app::AreaFinding& f : found) out << f.check + ": " + f.finding.kind + " " + f.finding.key;
        return out;
    }
    // The findings of production's check `check` with their figures, in the order found.
    QStringList findingsOf(const QString& check)
    {
        std::vector<app::AreaFinding> found;
        QString error;
        EXPECT_NE(app::fnRunAreaChecks(db(), "production", &found, &error), 2) << error;
        QStringList out;
        // The figures in detail are kept here, so a test can check the compared values and not
        // just that a row was reported.
        for (const app::AreaFinding& f : found)
            if (f.check == check) out << f.finding.kind + ": " + f.finding.key + " " + f.finding.detail;
        return out;
    }
};

TEST_F(Checks, PlantedFaultsAreFound)
{
    EXPECT_EQ(findings(), QStringList{}) << "a sound set of rows";
    struct Plant {
        const char* what;
        QStringList statements;
        QString finding;
    };
    // The statements need no WHERE because the sound set is so small: WEIGHT = 40 hits the one
    // production row, whose rolls weigh 43.5. The schedule case has no counter row for J at all,
    // so a missing counter is reported like one that is too low.
    const std::vector<Plant> plants = {
        {"a production row that differs", {"UPDATE MK_DAYMAKE_MAIN SET WEIGHT = 40"},
         "production-rows: production row differs from its rolls 2026/12/14 0001 D 1 L-1"},
        {"a production row without rolls",
         {"INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) "
          "VALUES ('2026/12/14', '0001', 1, 'D', 'L-9', 1, 20, 0)"},
         "production-rows: production row without rolls 2026/12/14 0001 D 1 L-9"},
        {"rolls without their order line", {"DELETE FROM MK_DAY_ORDER"},
         "rolls-order-lines: rolls without their order line 2026/12/14 0001 D 1"},
        {"a merged roll no roll names", {"UPDATE MK_DAYMAKE SET NOTE = NULL"},
         "merges: merged roll that no roll names 0001261214D02"},
        {"a roll names one not merged", {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'N'"},
         "merges: roll names a roll that is not merged 0001261214D01"},
        {"an order serial above its counter", {"UPDATE MK_SERL_COUNTER SET LAST_SERL = 0"},
         "serials: order serial above its counter 2026/12/14 0001 D"},
        {"a schedule serial above its counter",
         {"INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 3, 'J')"},
         "serials: schedule serial above its counter 2026/12/14 0001 J"},
        {"scratch rows left",
         {"INSERT INTO MK_SCHEDULE_CNT (SC_DATE, MACH_CODE, NEW_SERL, SAVE_TAG) VALUES ('2026/12/14', '0001', 1, 'lost')"},
         "scratch-list: scratch rows left by a save lost"},
        {"a floor count of nothing",
         {"INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND) "
          "VALUES ('2026/12/14', '0005', 'P1', '1', '10001', '0001', '01', '0400', 'L-1', 'B')"},
         "floor-stock: floor count without a count, negative or of no place 2026/12/14 0001 01 P1 10001 L-1"},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(db().BeginTrans());
        for (const QString& sql : p.statements) ASSERT_TRUE(exec(sql));
        // Only the named finding has to be present, since one planted fault may break more than
        // one rule.
        EXPECT_TRUE(findings().contains(p.finding)) << findings().join("\n").toStdString();
        db().RollbackTrans();
    }
}

// The rolls' totals per line and lot and the production rows meet in one read: each side's rows
// that the other lacks are found, and both kinds come from the same read with their figures.
TEST_F(Checks, ProductionRowsAgainstTheirRolls)
{
    // The text ends in a space because findingsOf() puts one between key and figures; each case
    // adds its own figures.
    const QString differs = "production row differs from its rolls: 2026/12/14 0001 D 1 L-1 ";
    // Lot L-9 has no rolls, while its order line exists, so only the comparison with the rolls can
    // object to it.
    const QString extra = "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) "
                          "VALUES ('2026/12/14', '0001', 1, 'D', 'L-9', 1, 20, 0)";
    struct Case {
        const char* what;
        QStringList plant;
        QStringList findings;
    };
    // When the production row is gone, its MAIN_ figures are empty and not 0, which tells a
    // missing row from one that holds zeros. It is still reported as a row that differs, with the
    // rolls' own totals beside it.
    const std::vector<Case> cases = {
        {"a sound set of rows", {}, {}},
        {"a row differing beside a row without rolls", {"UPDATE MK_DAYMAKE_MAIN SET WEIGHT = 40", extra},
         {differs + "ROLLS=2 MAIN_ROLLS=2 KG=43.5 MAIN_KG=40 BAD=0 MAIN_BAD=0",
          "production row without rolls: 2026/12/14 0001 D 1 L-9 MAIN_ROLLS=1 MAIN_KG=20"}},
        {"the rolls' production row gone", {"DELETE FROM MK_DAYMAKE_MAIN"},
         {differs + "ROLLS=2 MAIN_ROLLS= KG=43.5 MAIN_KG= BAD=0 MAIN_BAD="}},
        {"the rolls' production row gone, another without rolls", {"DELETE FROM MK_DAYMAKE_MAIN", extra},
         {differs + "ROLLS=2 MAIN_ROLLS= KG=43.5 MAIN_KG= BAD=0 MAIN_BAD=",
          "production row without rolls: 2026/12/14 0001 D 1 L-9 MAIN_ROLLS=1 MAIN_KG=20"}},
        {"the defect weight changed", {"UPDATE MK_DAYMAKE_MAIN SET BAD_KG = 1"},
         {differs + "ROLLS=2 MAIN_ROLLS=2 KG=43.5 MAIN_KG=43.5 BAD=0 MAIN_BAD=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(db().BeginTrans());
        for (const QString& sql : c.plant) ASSERT_TRUE(exec(sql));
        // The whole list is compared, so an extra finding or another order fails too: the
        // differing row comes before the row without rolls.
        EXPECT_EQ(findingsOf("production-rows"), c.findings);
        // Undoes the planted rows, so a case that deletes the production row does not affect the
        // next one.
        db().RollbackTrans();
    }
}

TEST_F(Checks, EveryAreaOrOneAreaUnknownRefused)
{
    std::vector<app::AreaFinding> found;
    QString error;
    // An empty area name runs the checks of every area.
    EXPECT_EQ(app::fnRunAreaChecks(db(), "", &found, &error), 0) << error;
    EXPECT_EQ(app::fnRunAreaChecks(db(), "yarn", &found, &error), 0) << error;
    EXPECT_EQ(app::fnRunAreaChecks(db(), "nowhere", &found, &error), 2);
    EXPECT_EQ(error, "no such area: nowhere");
    // Five rolls are claimed where two exist. The runs before this one found nothing, so
    // found.front() below can only come from this fault.
    ASSERT_TRUE(exec("UPDATE MK_DAYMAKE_MAIN SET ROLL_CNT = 5"));
    EXPECT_EQ(app::fnRunAreaChecks(db(), "", &found, &error), 1);
    EXPECT_EQ(found.front().area, "production");
}

} // namespace
} // namespace productiontest
