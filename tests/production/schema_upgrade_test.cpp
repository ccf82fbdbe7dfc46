// A database of the layout before the production area took its tables over is upgraded in place:
// the tables whose key, a column's type or a column's name changed are rebuilt with their rows.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "app/area_checks.h"
#include "production/production_fixture.h"
#include "production/rolls/roll_lists.h"

namespace productiontest {
namespace {

// Two upgrades of stored data are run against a real database. The first test builds an earlier
// layout by hand in an empty database, applies the current schema over it and reads the rows back
// through one session. The second starts from the fixture's current schema, turns its rows into
// those of an older writer and runs the date upgrade twice. In both, the raw rows must be in place
// before the upgrade call, and writes made afterwards show that keys and triggers work on the
// upgraded tables.
TEST(SchemaUpgrade, TablesOfTheEarlierLayoutAreRebuiltWithTheirRows)
{
    // Declared first, so it is destroyed last: the session and the connection below go out of
    // scope before the database they use.
    db::TestDatabase database;
    ASSERT_FALSE(database.name().empty()) << database.error();
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
    // What differs from the current layout is deliberate: MK_DAY_ORDER has no primary key and a
    // text ORD_SERL, MK_NEW_SCHEDULE calls its serial SC_SERL and has no JOB_GUBUN,
    // MK_SERL_COUNTER has no SERIES, and TPD16 has no INS_SCODE. The two order lines carry one
    // date with slashes and one with dashes, so both forms pass through the rebuild.
    for (const char* sql : {
             "CREATE TABLE MK_DAY_ORDER (ORDER_DATE VARCHAR(10) NOT NULL, MACH_CODE VARCHAR(10) NOT NULL, "
             "DAY_GUBUN CHAR(1) NOT NULL, ORD_SERL VARCHAR(5) NOT NULL, COM_CODE VARCHAR(4), PO_NO VARCHAR(10), "
             "WS_SERL SMALLINT, NAME_NO INT, SMP_NO VARCHAR(30), BODY_GUBUN VARCHAR(4), LOT_NO NVARCHAR(30))",
             "CREATE INDEX IX_MK_DAY_ORDER_DATE ON MK_DAY_ORDER (ORDER_DATE, MACH_CODE)",
             "CREATE TABLE MK_NEW_SCHEDULE (SC_DATE VARCHAR(10) NOT NULL, MACH_CODE VARCHAR(4) NOT NULL, SC_SERL INT NOT NULL, "
             "SMP_ORIGINAL VARCHAR(31), SMP_BODY_GUBUN VARCHAR(3), SMP_SERL INT, LOT_NO VARCHAR(30), MAKE_KG DECIMAL(12,2), "
             "WORKER_PROD VARCHAR(8), CONSTRAINT PK_MK_NEW_SCHEDULE PRIMARY KEY (SC_DATE, MACH_CODE, SC_SERL))",
             "CREATE TABLE MK_SERL_COUNTER (SERL_DATE VARCHAR(10) NOT NULL, MACH_CODE VARCHAR(10) NOT NULL, "
             "LAST_SERL INT NOT NULL, CONSTRAINT PK_MK_SERL_COUNTER PRIMARY KEY (SERL_DATE, MACH_CODE))",
             "CREATE TABLE TPD16 (JAKUP_DATE VARCHAR(10) NOT NULL PRIMARY KEY, HUIL_GU VARCHAR(2) DEFAULT '0')",
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO) "
             "VALUES ('2026/12/14', '0001', 'D', '1', '0101', '2612000001', 1, 2, 'L-1')",
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026-12-15', '0002', 'N', '12')",
             "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SC_SERL, SMP_ORIGINAL, SMP_BODY_GUBUN, SMP_SERL, LOT_NO, MAKE_KG, "
             "WORKER_PROD) VALUES ('2026/12/14', '0001', 3, 'S-1', '01', 1, 'LX', 12.5, 'W2')",
             "INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, LAST_SERL) VALUES ('2026/12/14', '0001', 4)",
             "INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU) VALUES ('2026/12/13', '1')",
         })
        c->run(sql);
    // Runs over tables that already hold rows. The state is checked before any row is read, so a
    // layout left half upgraded shows up here with its detail and not just as a failed query
    // further down.
    db::applySchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current) << db::checkSchema(*c).detail;

    db::DbSession s(c);
    // Turns a query into one string per row, its fields joined by "|", so a whole result compares
    // with a literal list. A query that fails is reported by the EXPECT.
    auto rows = [&](const QString& sql) {
        QStringList out;
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            out << fields.join('|');
        }
        return out;
    };
    // Adding 1 in the query uses the serial as a number: '1' gives 2 and '12' gives 13. The second
    // line was stored without COM_CODE and LOT_NO, which read back as empty text, hence the two
    // bars at its end.
    EXPECT_EQ(rows("SELECT ORDER_DATE, ORD_SERL + 1, COM_CODE, LOT_NO FROM MK_DAY_ORDER ORDER BY ORD_SERL"),
              (QStringList{"2026/12/14|2|0101|L-1", "2026/12/15|13||"}))
        << "the serial '1' is the number 1, the dashed date written with slashes";
    // The old SC_SERL value 3 arrives under the name SERL, and the row, which had no JOB_GUBUN, is
    // given 'S'.
    EXPECT_EQ(rows("SELECT SC_DATE, MACH_CODE, SERL, JOB_GUBUN, SMP_ORIGINAL, LOT_NO, MAKE_KG, WORKER_PROD FROM MK_NEW_SCHEDULE"),
              QStringList{"2026/12/14|0001|3|S|S-1|LX|12.5|W2"});
    // The counter keeps its last serial 4 under an empty SERIES. Were it lost, numbering could
    // start over on serials already given out.
    EXPECT_EQ(rows("SELECT SERL_DATE, MACH_CODE, SERIES, LAST_SERL FROM MK_SERL_COUNTER"), QStringList{"2026/12/14|0001||4"});
    // ISNULL turns a missing INS_SCODE into '-', so the new column is seen to be null for the old
    // row and not filled with an empty text.
    EXPECT_EQ(rows("SELECT JAKUP_DATE, HUIL_GU, ISNULL(INS_SCODE, '-') FROM TPD16"), QStringList{"2026/12/13|1|-"});

    // The new key holds, and the rebuilt table carries its index and the rolls their triggers.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0001', 'D', 1)"));
    // Repeats the upgraded schedule row's date, machine, serial and 'S', so it must be refused.
    // The next insert differs in JOB_GUBUN alone and must pass, which shows that this column is
    // part of the key.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 3, 'S')"));
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 3, 'J')"));
    // Nothing here writes MK_DAYMAKE_MAIN directly, so the count of 1 read next can come only from
    // the roll table's insert trigger.
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WEIGHT) "
                             "VALUES ('0001261214D01', '2026/12/14', '0001', 'D', 1, 20)"));
    EXPECT_EQ(rows("SELECT ROLL_CNT FROM MK_DAYMAKE_MAIN"), QStringList{"1"});
    // A second pass over the upgraded database must neither drop nor double rows. The count stays
    // 2 because the duplicate order line above was refused.
    db::applySchema(*c);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_DAY_ORDER"), QStringList{"2"}) << "a current database is left alone";
}

// A database of the version before: order lines and rolls of older writers dated "YYYY-MM-DD",
// their production rows counted under the date as written (its roll triggers did so; dropped here,
// the upgrade makes them again). The upgrade writes the dates with slashes, the production rows
// with them, and every roll then joins its line on the date as it stands: the roll grid lists
// each once, the checks find nothing. A dashed line whose slashed twin holds its key keeps its
// date and takes no roll.
TEST_F(ProductionTest, TheUpgradeWritesDashedDatesWithSlashesAndTheRollsStillJoin)
{
    // The statements below run on the fixture's own connection, the one its screens and sessions
    // share through the holder.
    auto c = gobjConnHolder->Connection();
    // The triggers have to go before the rolls are inserted. Left in place they would write
    // production rows themselves, on top of the ones inserted by hand below.
    for (const char* trigger : {"TR_MK_DAYMAKE_MAIN_INS", "TR_MK_DAYMAKE_MAIN_UPD", "TR_MK_DAYMAKE_MAIN_DEL"})
        c->execNative(c->isServer() ? QString("DROP TRIGGER %1 ON mk_daymake").arg(QString(trigger).toLower()).toStdString()
                                    : std::string("DROP TRIGGER ") + trigger);
    // Serial 1 has a dashed line only, with one roll under each date form, so its two production
    // rows must merge. Serial 2 has a line in both forms, so its dashed line cannot change date
    // without breaking the key.
    for (const char* sql : {
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ST-1')",
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
             "('2026-12-13', '0001', 'D', 1, '0101', '2612000001', 1, 1), ('2026-12-13', '0001', 'D', 2, '0101', '2612000001', 1, 1), "
             "('2026/12/13', '0001', 'D', 2, '0101', '2612000001', 1, 1)",
             "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) VALUES "
             "('R000000000001', '2026/12/13', '0001', 'D', 1, 'L', 20, 20), ('R000000000002', '2026-12-13', '0001', 'D', 1, 'L', 21, 21), "
             "('R000000000003', '2026/12/13', '0001', 'D', 2, 'L', 22, 22)",
             "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
             "('2026/12/13', '0001', 1, 'D', 'L', 1, 20, 0), ('2026-12-13', '0001', 1, 'D', 'L', 1, 21, 0), "
             "('2026/12/13', '0001', 2, 'D', 'L', 1, 22, 0)",
         })
        ASSERT_TRUE(exec(sql)) << sql;

    // The second run meets data already upgraded and must give the same results, so merged weights
    // are not added up again.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        upgradeFromDashedDates();
        // The query has no ORDER BY, so the list is sorted here. '-' sorts before '/', which puts
        // the dashed line that stayed behind first.
        QStringList lines = rows("SELECT ORDER_DATE, ORD_SERL FROM MK_DAY_ORDER");
        lines.sort();
        EXPECT_EQ(lines, (QStringList{"2026-12-13|2", "2026/12/13|1", "2026/12/13|2"}));
        EXPECT_EQ(rows("SELECT ROLL_NUM, JOB_DATE FROM MK_DAYMAKE ORDER BY ROLL_NUM"),
                  (QStringList{"R000000000001|2026/12/13", "R000000000002|2026/12/13", "R000000000003|2026/12/13"}));
        // Serial 1 merges to 1 + 1 = 2 rolls and 20 + 21 = 41 kg. Serial 2 keeps its single roll
        // of 22.
        EXPECT_EQ(rows("SELECT JOB_DATE, ORD_SERL, ROLL_CNT, WEIGHT FROM MK_DAYMAKE_MAIN ORDER BY JOB_DATE, ORD_SERL"),
                  (QStringList{"2026/12/13|1|2|41", "2026/12/13|2|1|22"}));
        std::vector<db::Value> params;
        // Fills params along with the SQL text, so both must be passed on together to OpenResult.
        const QString grid = production::fnRollGridSql("2026/12/13", "01", {}, "0001", params);
        ASSERT_TRUE(db().OpenResult(grid, params)) << db().ErrorText();
        QStringList listed;
        // Column 0 is the roll number and column 10 the order serial. A roll joined to both lines
        // of serial 2 would be listed twice here.
        for (; !db().EOF(); db().MoveNext()) listed << db().GData(0) + "|" + db().GData(10);
        db().MClose();
        EXPECT_EQ(listed, (QStringList{"R000000000001|1", "R000000000002|1", "R000000000003|2"}));
        std::vector<app::AreaFinding> found;
        QString error;
        // A result of 2 ends the test with the error text. Other results go on, since the loop
        // below fails on findings of the two named checks alone and lets other findings of the
        // area pass.
        ASSERT_NE(app::fnRunAreaChecks(db(), "production", &found, &error), 2) << error;
        for (const app::AreaFinding& f : found)
            if (f.check == "production-rows" || f.check == "rolls-order-lines")
                ADD_FAILURE() << f.check << ": " << f.finding.kind << " " << f.finding.key;
    }
    // A roll of the floor's system after the upgrade is dated as the others.
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('R000000000004', '2026-12-13', '0001', 'D', 1, 'L', 5, 5)"));
    // No upgrade runs between the insert and this query, so the dashed date is dealt with as the
    // roll is stored: 2 + 1 = 3 rolls and 41 + 5 = 46 kg under the slashed date.
    EXPECT_EQ(rows("SELECT JOB_DATE, ORD_SERL, ROLL_CNT, WEIGHT FROM MK_DAYMAKE_MAIN ORDER BY JOB_DATE, ORD_SERL"),
              (QStringList{"2026/12/13|1|3|46", "2026/12/13|2|1|22"}));
}

} // namespace
} // namespace productiontest
