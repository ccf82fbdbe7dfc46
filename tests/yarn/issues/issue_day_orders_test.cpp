// The issue screen's day orders of a department: its machines in the one order of machines, the
// names written in digits alone by their number, the others after them as text.
#include "yarn/issues/issue_lists.h"
#include "yarn/yarn_fixture.h"

namespace yarntest {
namespace {

class IssueDayOrders : public YarnDb {};

TEST_F(IssueDayOrders, TheDepartmentsMachinesInTheirNumberOrder)
{
    // stored in an order of their own, neither by code nor by name; a day and a night line each
    const char* machines[][2] = {{"0011", "101"}, {"0012", "10"}, {"0013", "A-1"}, {"0014", "2"}, {"0015", "1"}};
    for (const auto& [code, name] : machines) {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('%1', '%2', 'F9', 'Y')")
                             .arg(code, name)))
            << lastError;
        for (const char* shift : {"N", "D"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, "
                                     "NAME_NO, LOT_NO) VALUES ('2026/12/14', '%1', '%2', 1, '0101', 'P1', 1, 1, '')")
                                 .arg(code, shift)))
                << lastError;
    }
    QStringList names;
    for (const QString& row : rows(yarn::fnIssueDayOrderSql("F9", "2026/12/14", "", "", ""))) names << row.section('|', 1, 1);
    EXPECT_EQ(names.join(','), "1,2,10,101,A-1") << "a machine's shifts make one row";
}

} // namespace
} // namespace yarntest
