// The day's production order sheet (KNTR0305) of the volume's busiest order day for every section:
// its source beside a plain SELECT of the same lines written by hand (side_by_side.h, target 1.5),
// and the report read, laid out and written as PDF (target 3 s). KNT_BENCH_VOLUME_DB names the
// database, else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include "masters/plant/machine_code.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace order_sheet_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_order_sheet", 3); }

// The day with the most order lines, in the form the screens write.
const QString& busiestDay()
{
    static const QString day = [] {
        db::DbSession& db = volume();
        QString out;
        if (db.OpenResult(QStringLiteral("SELECT TOP 1 REPLACE(ORDER_DATE, '-', '/') AS D, COUNT(*) AS N FROM MK_DAY_ORDER"
                                         " GROUP BY REPLACE(ORDER_DATE, '-', '/') ORDER BY N DESC, D"))
            && !db.EOF())
            out = db.GData(0);
        db.MClose();
        return out;
    }();
    return day;
}

void BM_OrderSheetSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = busiestDay();
    const QString byHand = QStringLiteral(
        "SELECT M.FT_CODE, ISNULL(F.FT_NAME, M.FT_CODE), O.MACH_CODE, M.MACH_NAME, O.DAY_GUBUN,"
        " CASE O.DAY_GUBUN WHEN 'D' THEN N'주간' WHEN 'N' THEN N'야간' ELSE O.DAY_GUBUN END, O.ORD_SERL,"
        " CASE WHEN J.STYLE_NO LIKE N'샘플%' THEN ISNULL(C.SNAME, '') + N'ㆍ[' + ISNULL(J.STYLE_NO, '') + ISNULL(SM.STYLE_NO, '')"
        " + N']ㆍ' + ISNULL(SR.WS_NAME, '') ELSE ISNULL(C.SNAME, '') + N'ㆍ[' + ISNULL(J.STYLE_NO, '') + N']ㆍ' + ISNULL(W.WS_NAME, '')"
        " + ' - ' + ISNULL(CAST(O.NAME_NO AS VARCHAR(10)), '') + ')' + ISNULL(P.GUBUN_NAME, '') END,"
        " O.SMP_NO, O.LOT_NO, O.WORK_ID, U.EMP_KNAME, O.CHIM_SU, O.TGT_RPM, O.RPM, O.UNITCOUNT, O.ROLL_KG, O.WORK_TIME, O.CHG_RATE,"
        " O.THIS_COUNT, O.ROLL_CNT, O.ORDER_KG, S.CLASS_NAME, O.NOTE"
        " FROM MK_DAY_ORDER O JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
        " LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO"
        " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_WS_PATTERN P ON P.COM_CODE = O.COM_CODE AND P.PO_NO = O.PO_NO AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO"
        " LEFT JOIN SMP_MAIN SM ON SM.SMP_NO = O.SMP_NO"
        " LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL"
        " LEFT JOIN TCFUSER U ON U.EMP_CODE = O.WORK_ID"
        " LEFT JOIN TCF011 S ON S.UPMUGU_CODE = '30' AND S.BULRU_CODE = '23' AND S.CLASS_CODE = O.MACH_STATUS"
        " WHERE (O.ORDER_DATE = ? OR O.ORDER_DATE = ?) ORDER BY M.FT_CODE, ")
        // the sheet's machines in the one order of machines, as it prints them
        + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("O.MACH_CODE")) + QStringLiteral(", O.DAY_GUBUN, O.ORD_SERL");
    const std::vector<db::Value> params{day.toStdString(), QString(day).replace('/', '-').toStdString()};
    fnSideBySide(state, [&] { return fnSideQuery(db, QStringLiteral("EXEC KNTR0305 %1, '', ''").arg(fnSqlStr(day))); },
                 [&] { return fnSideQuery(db, byHand, params); });
}
BENCHMARK(BM_OrderSheetSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_OrderSheetToPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTR0305"), {busiestDay(), "", ""}); }
BENCHMARK(BM_OrderSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace order_sheet_bench
