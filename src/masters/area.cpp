/*
 * Describes the masters area to the rest of the program as one app::Area value. fnMastersArea
 * hands out that value, which pairs screen names with factories and carries the functions for
 * schema, demo data and references. Two of those functions live here: one gives the report calls
 * with sample values, the other the Korean and Vietnamese wording for a refused write that met a
 * stored key.
 */
#include "app/area.h"
#include "app/printing/report_call.h"
#include "masters/codes/KNTI0001.h"
#include "masters/plant/KNTI0002.h"
#include "masters/plant/KNTI0003.h"
#include "masters/plant/KNTI0004.h"
#include "masters/materials/KNTI0011.h"
#include "masters/materials/KNTI0005.h"
#include "masters/materials/KNTI0012.h"
#include "masters/codes/KNTI0101.h"
#include "masters/plant/KNTI0112.h"
#include "masters/plant/KNTI0201.h"
#include "masters/codes/KNTR0001.h"
#include "masters/demo.h"
#include "masters/masters.h"
#include "masters/references.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnMastersReportCalls()
{
    // The sample parameters "30", " ", "99" equal what KNTR0001::fnReportRequest sends when both
    // code boxes are empty. Formula names and the count of 3 must follow that function when it
    // changes.
    return {{"KNTR0001", "CmdPrint", {"RHU01021"}, {"OFFICE_NAME", "USER_NAME", "PGM_ID"}, 3,
             app::fnReportSample("RHU01021", {{"USER_NAME", "김민수"}, {"PGM_ID", "KNTR0001"}}, {"30", " ", "99"})}};
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnMastersKeyedRecords()
{
    // MK_YARN_CODE stands here twice, once for YARN_CODE and once for YARN_NAME, so a repeated
    // name gets other wording than a repeated code. The other tables have a single entry and name
    // no columns.
    return {
        {"MK_BLOCK", {"창고의 블럭", "Khu vực của kho"}},
        {"MK_CHANGGO", {"창고", "Kho"}},
        {"MK_FACTORY", {"생산과", "Bộ phận sản xuất"}},
        {"MK_FORMATION", {"조직", "Kiểu dệt"}},
        {"MK_MACHINE", {"호기", "Máy dệt"}},
        {"MK_TEXTILE_FORMATION", {"원단 그룹의 조직", "Kiểu dệt của nhóm vải"}},
        {"MK_TEXTILE_GROUP", {"원단 그룹", "Nhóm vải"}},
        {"MK_TEXTILE_INFO", {"원단 생산 기준", "Tiêu chuẩn sản xuất vải"}},
        {"MK_BOX_PRICE", {"기준일의 박스 단가", "Đơn giá thùng của ngày áp dụng"}},
        {"MK_FAB_PRICE", {"기준일의 원단 단가", "Đơn giá vải của ngày áp dụng"}},
        {"MK_GAMA", {"기준일의 편직기 보유 현황", "Số máy dệt hiện có của ngày áp dụng"}},
        {"MK_INSPECT", {"검단실", "Phòng kiểm vải"}},
        {"MK_YARN_CODE", {"원사 코드", "Mã sợi"}, true, {"YARN_CODE"}},
        {"MK_YARN_CODE", {"같은 이름의 원사", "Sợi cùng tên"}, false, {"YARN_NAME"}},
        {"MK_YARN_PRICE", {"기준일의 원사 단가", "Đơn giá sợi của ngày áp dụng"}},
    };
}

} // namespace

const app::Area& fnMastersArea()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each factory makes a new screen whenever it is called; its key string has to match
    // the class it creates.
    static const app::Area area{
        .name = "masters",
        .schemaVersion = 5,
        .screens =
            {
                {"KNTI0101", [] { return new KNTI0101; }},
                {"KNTI0001", [] { return new KNTI0001; }},
                {"KNTR0001", [] { return new KNTR0001; }},
                {"KNTI0005", [] { return new KNTI0005; }},
                {"KNTI0002", [] { return new KNTI0002; }},
                {"KNTI0003", [] { return new KNTI0003; }},
                {"KNTI0201", [] { return new KNTI0201; }},
                {"KNTI0011", [] { return new KNTI0011; }},
                {"KNTI0004", [] { return new KNTI0004; }},
                {"KNTI0112", [] { return new KNTI0112; }},
                {"KNTI0012", [] { return new KNTI0012; }},
            },
        .reportCalls = fnMastersReportCalls,
        .schema = fnMastersSchema,
        .demoData = fnDemoMasterStatements,
        .references = masters::fnMasterReferences,
        .keyedRecords = fnMastersKeyedRecords,
    };
    return area;
}
