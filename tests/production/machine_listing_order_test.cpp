// The production screens that list machines (the work schedule's three grids, the maintenance
// history's three views, the shop floor's lines) list them in the one order of machines: the names
// written in digits alone by their number, the others after them as text.
#include <functional>

#include "db/db_session.h"
#include "production/orders/shop_floor.h"
#include "production/production_fixture.h"
#include "production/schedule/maintenance_query.h"
#include "production/schedule/schedule_query.h"

namespace productiontest {
namespace {

class MachineListingOrder : public ProductionTest {
public:
    MachineListingOrder()
    {
        // stored in an order of their own, neither by code nor by name
        const char* machines[][2] = {{"0011", "101"}, {"0012", "10"}, {"0013", "A-1"}, {"0014", "2"}, {"0015", "1"}};
        int serial = 0;
        for (const auto& [code, name] : machines) {
            exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('%1', '%2', '01', 'Y')").arg(code, name));
            ++serial;
            for (const char* kind : {"R", "S", "J"})
                exec(QString("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, STOP_CODE) "
                             "VALUES ('2026/12/14', '%1', %2, '%3', 'D', 30, '00')")
                         .arg(code)
                         .arg(serial)
                         .arg(kind));
            orderRow("2026/12/14", code, "D", 1);
        }
        for (const char* code : {"0001", "0002"}) orderRow("2026/12/14", code, "D", 1);
    }
    // The machine names of a statement's rows, each run of one name once.
    QString names(const QString& sql, const std::vector<db::Value>& params, int column)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext())
            if (const QString name = s.GData(column).trimmed(); out.isEmpty() || out.back() != name) out << name;
        return out.join(',');
    }
};

TEST_F(MachineListingOrder, EveryListingTakesTheMachinesInTheirNumberOrder)
{
    const production::MaintenanceConditions c{"2026/12/01", "2026/12/31", "01", "", "", ""};
    using Build = std::function<QString(std::vector<db::Value>&)>;
    const struct {
        const char* listing;
        Build sql;
        int column;
        const char* expected;
    } cases[] = {
        {"schedule changeovers", [](auto& p) { return production::fnScheduleQuerySql(0, "2026/12/14", "01", false, p); }, 2,
         "1,2,10,101,A-1"},
        {"schedule sample runs", [](auto& p) { return production::fnScheduleQuerySql(1, "2026/12/14", "01", false, p); }, 2,
         "1,2,10,101,A-1"},
        {"schedule stoppages", [](auto& p) { return production::fnScheduleQuerySql(2, "2026/12/14", "01", false, p); }, 2,
         "1,2,10,101,A-1"},
        {"maintenance by day", [&](auto& p) { return production::fnMaintenanceSql(production::MaintenanceView::ByDay, c, p); }, 3,
         "1,2,10,101,A-1"},
        {"maintenance by department",
         [&](auto& p) { return production::fnMaintenanceSql(production::MaintenanceView::ByDepartment, c, p); }, 1, "1,2,10,101,A-1"},
        {"latest maintenance", [&](auto& p) { return production::fnMaintenanceSql(production::MaintenanceView::Latest, c, p); }, 1,
         "1,2,10,101,A-1,K001,K002"},
        {"shop floor lines", [](auto& p) { return production::fnShopFloorLinesSql("2026/12/14", "01", "", p); }, 0,
         "1,2,10,101,A-1,K001,K002"},
    };
    for (const auto& k : cases) {
        std::vector<db::Value> params;
        const QString sql = k.sql(params);
        EXPECT_EQ(names(sql, params, k.column), k.expected) << k.listing;
    }
}

} // namespace
} // namespace productiontest
