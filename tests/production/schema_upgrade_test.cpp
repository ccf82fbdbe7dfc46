// A database of the layout before the production area took its tables over is upgraded in place:
// the tables whose key, a column's type or a column's name changed are rebuilt with their rows.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"

namespace productiontest {
namespace {

TEST(SchemaUpgrade, TablesOfTheEarlierLayoutAreRebuiltWithTheirRows)
{
    db::TestDatabase database;
    ASSERT_FALSE(database.name().empty()) << database.error();
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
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
    db::applySchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current) << db::checkSchema(*c).detail;

    db::DbSession s(c);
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
    EXPECT_EQ(rows("SELECT ORDER_DATE, ORD_SERL + 1, COM_CODE, LOT_NO FROM MK_DAY_ORDER ORDER BY ORD_SERL"),
              (QStringList{"2026/12/14|2|0101|L-1", "2026-12-15|13||"}))
        << "the serial '1' is the number 1";
    EXPECT_EQ(rows("SELECT SC_DATE, MACH_CODE, SERL, JOB_GUBUN, SMP_ORIGINAL, LOT_NO, MAKE_KG, WORKER_PROD FROM MK_NEW_SCHEDULE"),
              QStringList{"2026/12/14|0001|3|S|S-1|LX|12.5|W2"});
    EXPECT_EQ(rows("SELECT SERL_DATE, MACH_CODE, SERIES, LAST_SERL FROM MK_SERL_COUNTER"), QStringList{"2026/12/14|0001||4"});
    EXPECT_EQ(rows("SELECT JAKUP_DATE, HUIL_GU, ISNULL(INS_SCODE, '-') FROM TPD16"), QStringList{"2026/12/13|1|-"});

    // The new key holds, and the rebuilt table carries its index and the rolls their triggers.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0001', 'D', 1)"));
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 3, 'S')"));
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 3, 'J')"));
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, WEIGHT) "
                             "VALUES ('0001261214D01', '2026/12/14', '0001', 'D', 1, 20)"));
    EXPECT_EQ(rows("SELECT ROLL_CNT FROM MK_DAYMAKE_MAIN"), QStringList{"1"});
    db::applySchema(*c);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_DAY_ORDER"), QStringList{"2"}) << "a current database is left alone";
}

} // namespace
} // namespace productiontest
