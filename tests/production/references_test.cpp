// The codes production's rows name cannot be deleted while a row names them.
#include "data/code_references.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Asks data::fnCodeInUse about a code before and after a production row names it, and expects the
// holder's caption with its table only afterwards. The cases run in order on one database and
// build on each other: the order line of the first is what the later UPDATEs, which have no WHERE,
// change.
TEST_F(ProductionTest, CodesNamedByProductionRowsAreInUse)
{
    // Takes names and values in turn, two entries to a key column, so {"COM_CODE", "0101",
    // "PO_NO", "2612000001"} becomes a key of two terms.
    auto inUse = [&](const QString& table, const QStringList& namesAndValues) {
        std::vector<data::KeyTerm> keys;
        for (int i = 0; i + 1 < namesAndValues.size(); i += 2)
            keys.push_back({namesAndValues[i], data::SqlValue::quoted(namesAndValues[i + 1])});
        return data::fnCodeInUse(db(), table, keys);
    };
    struct Case {
        const char* what;
        QString table;
        QStringList key;
        QString row;
        QString holder;
    };
    // Machine states and stop reasons share TCF011 and differ in BULRU_CODE, 23 against 30, so a
    // code counts as used only under its whole key.
    const Case cases[] = {
        {"machine of an order line", "MK_MACHINE", {"MACH_CODE", "0002"},
         "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0002', 'D', 1)",
         "작업지시 (MK_DAY_ORDER)"},
        {"machine state 30/23", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "23", "CLASS_CODE", "05"},
         "UPDATE MK_DAY_ORDER SET MACH_STATUS = '05'", "작업지시 (MK_DAY_ORDER)"},
        {"stop reason 30/30", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "30", "CLASS_CODE", "07"},
         "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
         "VALUES ('2026/12/14', '0003', 1, 'J', 'D', 30, '07')",
         "작업스케줄 (MK_NEW_SCHEDULE)"},
        {"customer of an order line", "TSL15", {"CODE", "0101"}, "UPDATE MK_DAY_ORDER SET COM_CODE = '0101', PO_NO = '2612000001'",
         "작업지시 (MK_DAY_ORDER)"},
        {"style of an order line", "MK_JSTYLE", {"COM_CODE", "0101", "PO_NO", "2612000001"}, "SELECT 1", "작업지시 (MK_DAY_ORDER)"},
        {"sample of an order line", "SMP_MAIN", {"SMP_NO", "SM-1"}, "UPDATE MK_DAY_ORDER SET SMP_NO = 'SM-1'",
         "작업지시 (MK_DAY_ORDER)"},
        {"inspection room of a roll", "MK_INSPECT", {"IPT_CODE", "01"},
         "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, IPT_CODE) "
         "VALUES ('0002261214D01', '2026/12/14', '0002', 'D', 1, '01')",
         "생산 롤 (MK_DAYMAKE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "SELECT 1" marks a case whose reference was already written: the customer case also set
        // PO_NO, so the style is in use before its turn and the check for absence would fail.
        if (c.row != "SELECT 1") {
            EXPECT_FALSE(inUse(c.table, c.key).contains(c.holder));
        }
        ASSERT_TRUE(exec(c.row));
        EXPECT_TRUE(inUse(c.table, c.key).contains(c.holder)) << inUse(c.table, c.key);
    }
}

} // namespace
} // namespace productiontest
