/*
 * Supplies both ends of the order sheet: the rows the report reads and the request that asks for
 * it. The rows come from the shop floor's line statement, picked by column number and put out
 * under names. The button's path checks the user, then the date, and only then builds a request,
 * whose three parameters arrive in the same order as the procedure's arguments.
 */
#include "reports/production/sheets/order_sheet.h"

#include "app/language.h"
#include "app/shell/error_box.h"
#include "data/dates.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "production/orders/shop_floor.h"
#include "reports/common/report_access.h"

namespace reports {

namespace {

// The line statement's columns the sheet prints, by their place in it.
enum LineField {
    // These numbers must follow the shop floor statement's select list: a column inserted there
    // would put wrong values under the sheet's names without an error. The gaps are columns the
    // sheet does not print, and the last two are the extra expressions fnOrderSheetRows passes in.
    kMachName = 0, kCaption = 1, kShift = 2, kChimSu = 3, kTgtRpm = 4, kRpm = 5, kUnitCount = 6, kRollKg = 7, kRollCnt = 8,
    kChgRate = 9, kWorkTime = 10, kOrderKg = 11, kLotNo = 12, kWorkId = 13, kWorkerName = 14, kStateName = 16, kNote = 17,
    kMachCode = 18, kDayGubun = 23, kOrdSerl = 24, kThisCount = 26, kSmpNo = 29, kFtCode = 32, kFtName = 33
};

void orderSheet(db::ProcedureContext& ctx)
{
    ctx.addResult(fnOrderSheetRows(ctx.connection(), QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)),
                                   QString::fromStdString(ctx.arg(2))));
}

} // namespace

db::ResultSet fnOrderSheetRows(db::Connection& conn, const QString& date, const QString& section, const QString& workKind)
{
    // Filled by the statement builder along with the text, so the two belong together and the list
    // must not be touched before the run.
    std::vector<db::Value> params;
    const QString sql =
        production::fnShopFloorLinesSql(date, section, workKind, params, QStringLiteral("M.FT_CODE, ISNULL(F.FT_NAME, M.FT_CODE)"), true);
    const std::vector<db::ResultSet> got = conn.run(sql.toStdString(), params);
    // These names pair by position with the field list in the loop below, 24 in each; add, drop or
    // move an entry in both together.
    db::ResultSet out({"FT_CODE", "FT_NAME", "MACH_CODE", "MACH_NAME", "DAY_GUBUN", "SHIFT_NAME", "ORD_SERL", "WORK_CAPTION", "SMP_NO",
                       "LOT_NO", "WORK_ID", "WORKER_NAME", "CHIM_SU", "TGT_RPM", "RPM", "UNITCOUNT", "ROLL_KG", "WORK_TIME", "CHG_RATE",
                       "THIS_COUNT", "ROLL_CNT", "ORDER_KG", "STATE_NAME", "NOTE"});
    // Without a result set the sheet still gets its columns, with no rows.
    if (!got.empty()) {
        const db::ResultSet& rs = got.back();
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            std::vector<db::Value> row;
            for (int c : {kFtCode, kFtName, kMachCode, kMachName, kDayGubun, kShift, kOrdSerl, kCaption, kSmpNo, kLotNo, kWorkId, kWorkerName,
                          kChimSu, kTgtRpm, kRpm, kUnitCount, kRollKg, kWorkTime, kChgRate, kThisCount, kRollCnt, kOrderKg, kStateName, kNote})
                row.push_back(rs.value(r, c));
            out.appendRow(row);
        }
    }
    return out;
}

void sbRegisterOrderSheetReport(db::Registry& registry) { registry.addProcedure("KNTR0305", orderSheet); }

std::optional<QString> fnOrderSheetDayText(const QString& date)
{
    // The text is cut by fixed places (0, 5 and 8), so both checks below must pass before the
    // parts are used.
    const QString d = date.trimmed();
    const QString weekday = fnWeekdayName(d);
    if (weekday.isEmpty() || !data::fnIsStrictDate(d)) return std::nullopt;
    return (QStringLiteral("생산일 : %1년 %2월 %3일(%4)").arg(d.mid(0, 4), d.mid(5, 2), d.mid(8, 2), weekday.left(1)));
}

std::optional<ReportRequest> fnOrderSheetRequest(const OrderSheetInput& in)
{
    const std::optional<QString> day = fnOrderSheetDayText(in.date);
    // The only refusal here, and a silent one; the button's function adds the message.
    if (!day) return std::nullopt;
    ReportRequest r;
    r.reportId = QStringLiteral("KNTR0305");
    // text constants: an empty section or style prints nothing
    r.formula(QStringLiteral("TEAM_NAME"), in.sectionName.trimmed())
        .formula(QStringLiteral("TODAY"), *day)
        .formula(QStringLiteral("STYLE"), in.style.trimmed());
    // Position order is the procedure's: date, section, work kind. An empty section code asks for
    // every section.
    r.parameter(in.date.trimmed()).parameter(in.sectionCode.trimmed()).parameter(in.workKind);
    return r;
}

std::optional<ReportRequest> fnOrderSheetButtonRequest(const OrderSheetInput& in, const QString& userCode)
{
    // Comes before the date check, so a refused user gets no date message on top.
    if (fnReportRefused(userCode)) return std::nullopt;
    std::optional<ReportRequest> r = fnOrderSheetRequest(in);
    // Shown only for a bad date, the one case in which the request has no value.
    if (!r) sbErrorBox(fnWorkText({"생산일이 올바른 날짜가 아닙니다: '%1'", "Ngày sản xuất không phải là ngày hợp lệ: '%1'"}).arg(in.date.trimmed()));
    return r;
}

} // namespace reports
