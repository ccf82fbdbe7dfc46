/*
 * Describes the production area to the application in one app::Area record: its screens, reports,
 * database objects, procedures, demo data and checks. Most members are functions or lambdas, so
 * screens and lists are made when they are called for and not when the record is built. Much of
 * what it gathers comes from functions in the area's subfolders, which the lambdas join into one
 * list or one registry.
 */
#include "production/area.h"
#include "app/printing/report_call.h"

#include "db/registry.h"
#include "production/calendar/KNTI0304.h"
#include "production/orders/KNTI0210.h"
#include "production/orders/KNTI0303.h"
#include "production/floor_stock/KNTI0226.h"
#include "production/floor_stock/floor_stock.h"
#include "production/rolls/KNTI0302.h"
#include "production/rolls/KNTQ0307.h"
#include "production/orders/shop_floor.h"
#include "production/schedule/KNTI0301.h"
#include "production/schedule/KNTQ0309.h"
#include "production/orders/work_time.h"
#include "production/schedule/schedule_store.h"
#include "production/status/KNTI0115.h"
#include "production/status/KNTQ0115.h"
#include "production/status/load_plan.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnProductionReportCalls()
{
    // Both entries belong to screen KNTQ0115. The number before the sample equals the count of
    // sample values: seven when one fabric type is printed, with "S1001" as the last, and six when
    // there is none to pass.
    return {
        {"KNTQ0115", "Data_Print: one fabric type", {"KNTQ0115"}, {"TODAY", "USER"}, 7,
         app::fnReportSample("KNTQ0115", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}}, {app::kDemoDay, "", "", "", "", "", "S1001"})},
        {"KNTQ0115", "Data_Print: every fabric type", {"KNTQ0115_1"}, {"TODAY", "USER"}, 6,
         app::fnReportSample("KNTQ0115_1", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}}, {app::kDemoDay, "", "", "", "", ""})},
    };
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnProductionKeyedRecords()
{
    // Each entry gives the record's name in Korean and then in Vietnamese. A table of this area
    // that gains a key needs an entry here.
    return {
        {"MK_DAY_ORDER", {"호기의 작업 지시", "Lệnh làm việc của máy dệt"}, true},
        {"MK_ROLL_ORDER", {"호기의 원단별 지시", "Lệnh theo vải của máy dệt"}},
        {"MK_DAYMAKE", {"롤", "Cuộn vải"}, true},
        {"MK_DAYMAKE_MAIN", {"작업 지시의 로트별 생산", "Sản lượng theo lô của lệnh làm việc"}},
        {"MK_WORK_RANK", {"작업자의 기간별 순위", "Xếp hạng theo kỳ của công nhân"}},
        {"MK_NEW_SCHEDULE", {"호기의 일정", "Lịch của máy dệt"}, true},
        {"MK_REAL_FAC", {"기준일의 현장 원사 재고 실사", "Kiểm kê tồn kho sợi tại xưởng của ngày áp dụng"}},
    };
}

} // namespace

const app::Area& fnProductionArea()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid. The named members have to stand in the order app::Area declares them, or the
    // code does not compile. Each screen entry makes a new object per call and hands the plain
    // pointer to its caller.
    static const app::Area area{
        .name = "production",
        .schemaVersion = 9,
        .screens = {{"KNTI0210", [] { return new KNTI0210; }},
                    {"KNTI0303", [] { return new KNTI0303; }},
                    {"KNTI0304", [] { return new KNTI0304; }},
                    {"KNTI0301", [] { return new KNTI0301; }},
                    {"KNTQ0309", [] { return new KNTQ0309; }},
                    {"KNTI0115", [] { return new KNTI0115; }},
                    {"KNTQ0115", [] { return new KNTQ0115; }},
                    {"KNTI0302", [] { return new KNTI0302; }},
                    {"KNTQ0307", [] { return new KNTQ0307; }},
                    {"KNTI0226", [] { return new KNTI0226; }}},
        .reportCalls = fnProductionReportCalls,
        .schema =
            [] {
                // The order lists are joined one after another, so objects keep their order within
                // each part. Moving from the loop variable is fine because each returned vector is
                // a temporary that lives until its loop ends.
                std::vector<db::SchemaObject> objects = production::fnOrderSchema();
                for (auto& o : production::fnScheduleSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnRollSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnWorkRankSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnStatusSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnFloorStockSchema()) objects.push_back(std::move(o));
                return objects;
            },
        .schemaRewrites = production::fnProductionRewrites,
        .procedures =
            [](db::Registry& registry) {
                // All five groups register into the one registry passed in; a new group of
                // procedures needs its call here.
                production::fnRegisterWorkTimeProcedures(registry);
                production::fnRegisterShopFloorProcedures(registry);
                production::fnRegisterStatusProcedures(registry);
                production::fnRegisterScheduleProcedures(registry);
                production::fnRegisterFloorStockProcedures(registry);
            },
        .demoWriters = production::fnProductionDemo,
        .references = production::fnProductionReferences,
        .checks = production::fnProductionChecks,
        .keyedRecords = fnProductionKeyedRecords,
    };
    return area;
}
