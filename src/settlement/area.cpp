/*
 * Gathers the settlement code of several folders into one constant description that the
 * application can read: screens by code, schema, database procedures, demo data and checks. Almost
 * everything in it is a function handed over by name or a small lambda, so building the
 * description opens no screen, touches no database and registers nothing. That work happens when
 * the holder of the description calls the entry. The only data written out here is the table of
 * record names, which is reached from outside through the description alone.
 */
#include "settlement/area.h"

#include "settlement/closing/KNTI0706.h"
#include "settlement/closing/month_closing.h"
#include "settlement/corrections/KNTI0241.h"
#include "settlement/corrections/KNTI0242.h"
#include "settlement/corrections/KNTQ0241.h"
#include "settlement/corrections/KNTQ0242.h"
#include "settlement/corrections/corrections.h"
#include "settlement/rates/KNTI0709.h"
#include "settlement/runs/dong_run.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/subcon_run.h"
#include "settlement/rates/KNTI0710.h"
#include "settlement/residual/KNTI0720.h"
#include "settlement/residual/KNTI0726.h"
#include "settlement/residual/residual_stock.h"
#include "settlement/statement/KNTI0701.h"
#include "settlement/statement/KNTI0707.h"
#include "settlement/statement/statement_queries.h"
#include "settlement/statement/subcon_queries.h"

namespace {

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnSettlementKeyedRecords()
{
    // Each entry pairs a table name with the same phrase in Korean and then Vietnamese, so the
    // order of the two texts matters. The phrase names the row by what its key stands for: a
    // second rate for a day already in EX_RATE is reported as the exchange rate of that base date,
    // not by the table name.
    return {
        {"EX_RATE", {"기준일의 환율", "Tỷ giá của ngày áp dụng"}},
        {"VAT_RATE", {"월의 부가세율", "Thuế suất VAT của tháng"}},
        {"MK_JANSA_OFF", {"월의 잔사 정리", "Xử lý sợi tồn của tháng"}},
        {"MK_MONTH_ASK", {"월의 오더 차수 청구", "Yêu cầu thanh toán của đợt đặt hàng trong tháng"}},
        {"MK_MONTH_ASK_US", {"월의 오더 차수 달러 청구", "Yêu cầu thanh toán đô la của đợt đặt hàng trong tháng"}},
        {"MK_MONTH_CONSUME", {"월의 원사 소요", "Lượng sợi tiêu hao của tháng"}},
        {"MK_MONTH_SAMPLE", {"월의 샘플 원사", "Sợi mẫu của tháng"}},
        {"MK_MONTH_YARN", {"월의 스타일 원사 정산", "Quyết toán sợi của style trong tháng"}},
        {"MK_NO_ASK", {"기준일의 미청구 자료", "Khoản chưa yêu cầu thanh toán của ngày áp dụng"}},
        {"MK_SETOFF", {"당일의 원사 상계", "Bù trừ sợi trong ngày"}},
        {"MK_SUBCON_ASK", {"월의 외주 청구", "Yêu cầu thanh toán gia công của tháng"}},
        {"MK_SUBCON_YARN", {"월의 외주 원사", "Sợi gia công của tháng"}},
        {"MK_SMAKE_CONV", {"원단 전표의 당일 정정", "Điều chỉnh trong ngày của phiếu vải"}},
        {"MK_STUIP_CONV", {"원사 전표의 당일 정정", "Điều chỉnh trong ngày của phiếu sợi"}},
    };
}

} // namespace

// Hands out the same object on every call, so callers may keep the reference for the life of the
// program.
const app::Area& fnSettlementArea()
{
    // Built once, on the first call, and constant afterwards. The designated initialisers must
    // stay in the order in which app::Area declares its members, or the code does not compile.
    // Each screen entry creates a new object per call and keeps no pointer to it.
    static const app::Area area{
        .name = "settlement",
        .schemaVersion = 9,
        .screens =
            {
                {"KNTI0241", [] { return new KNTI0241; }},
                {"KNTI0242", [] { return new KNTI0242; }},
                {"KNTQ0241", [] { return new KNTQ0241; }},
                {"KNTQ0242", [] { return new KNTQ0242; }},
                {"KNTI0701", [] { return new KNTI0701; }},
                {"KNTI0706", [] { return new KNTI0706; }},
                {"KNTI0707", [] { return new KNTI0707; }},
                {"KNTI0709", [] { return new KNTI0709; }},
                {"KNTI0710", [] { return new KNTI0710; }},
                {"KNTI0720", [] { return new KNTI0720; }},
                {"KNTI0726", [] { return new KNTI0726; }},
            },
        .schema = settlement::fnSchema,
        .procedures =
            [](db::Registry& registry) {
                // A new group of settlement procedures needs its own call here, since this lambda
                // is the area's one hook for filling the registry it is given.
                settlement::sbRegisterClosingProcedures(registry);
                settlement::sbRegisterRunProcedures(registry);
                settlement::sbRegisterFabricRuns(registry);
                settlement::sbRegisterSubconRuns(registry);
                settlement::sbRegisterCorrectionProcedures(registry);
                settlement::sbRegisterStatementQueries(registry);
                settlement::sbRegisterSubconQueries(registry);
                settlement::sbRegisterResidualProcedures(registry);
            },
        .demoData = settlement::fnRatesDemo,
        // the demo's settlement year is run by finance, the area after it, which books its billing
        // and payments inside the year (settlement::fnClosingDemo with finance::fnYearSteps)
        .references = settlement::fnSettlementReferences,
        .checks = settlement::fnSettlementChecks,
        .keyedRecords = fnSettlementKeyedRecords,
    };
    return area;
}
