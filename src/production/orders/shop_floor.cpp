/*
 * Checks and saves changes made to stored order lines on the shop floor, and builds the statement
 * that lists those lines. The table kSettings gives each number its field, column and limits, and
 * both the check and the UPDATE walk it in the same order. checkLines turns names into codes and
 * text into bound values; fnCheckShopFloorLines stops there, while fnSaveShopFloorLines goes on to
 * write all lines in one transaction. The caption functions form a pair: the text of one uses the
 * table aliases that the joins of the other define.
 */
#include "production/orders/shop_floor.h"

#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/binding/statement_parts.h"
#include "data/order_date.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "masters/plant/machine_code.h"
#include "orders/work_kind.h"
#include "production/orders/machine_order.h"
#include "production/orders/order_lookups.h"

namespace production {

namespace {

// Describes one numeric setting: the caption names it in refusals, and the limit and number of
// decimals are handed to fnSettingValue. With no decimals the value is bound as an integer.
struct Setting {
    QString ShopFloorLine::*field;
    const char* column;
    const char* caption;
    double max;
    int decimals;
};

// The ten settings and targets of a line, in the grid's column order.
const Setting kSettings[] = {
    {&ShopFloorLine::chimSu, "CHIM_SU", "침수", 1e8, 0},        {&ShopFloorLine::tgtRpm, "TGT_RPM", "목표 RPM", 999.9, 1},
    {&ShopFloorLine::rpm, "RPM", "가동 RPM", 999.9, 1},          {&ShopFloorLine::unitCount, "UNITCOUNT", "카운트", 1e8, 0},
    {&ShopFloorLine::rollKg, "ROLL_KG", "절 중량", 9999.99, 2},  {&ShopFloorLine::rollCnt, "ROLL_CNT", "절수", 1e8, 2},
    {&ShopFloorLine::chgRate, "CHG_RATE", "가동율", 100, 0},     {&ShopFloorLine::workTime, "WORK_TIME", "가동시간", 1440, 0},
    {&ShopFloorLine::orderKg, "ORDER_KG", "목표량", 1e9, 2},     {&ShopFloorLine::thisCount, "THIS_COUNT", "THIS_COUNT", 1e9, 0},
};

// Gives the row, the column and the reason, and returns false so that a check can end with it. The
// message is optional.
bool refuse(OrderMessage* message, const ShopFloorLine& l, const QString& column, const QString& why)
{
    if (message)
        *message = {QStringLiteral("자료에러"),
                    QStringLiteral("%1 %2: %3\n").arg(data::fnRowText(l.row), column, why) + gsMsgNotSaved()};
    return false;
}

// A look-up that could not run is no name found nowhere: its reason is told, not a refusal of the
// name the clerk typed.
bool shopFloorLookupUnread(OrderMessage* message, const db::DbSession& db)
{
    // The third value is set for database failures here, while refuse() leaves it at its default,
    // so the caller can tell the two apart.
    if (message) *message = {QStringLiteral("오류발생"), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText(), true};
    return false;
}

} // namespace

namespace {

// The checks of every line, its worker and state codes found; the values written, line by line.
bool checkLines(db::DbSession& db, std::vector<ShopFloorLine>& lines, std::vector<std::vector<db::Value>>& values,
                OrderMessage* message)
{
    for (ShopFloorLine& l : lines) {
        std::vector<db::Value> v;
        for (const Setting& s : kSettings) {
            const QString text = (l.*s.field).trimmed();
            const QString caption = QString::fromUtf8(s.caption);
            // All ten settings must be filled in; unlike in the order save, an empty box does not
            // become NULL.
            if (text.isEmpty()) return refuse(message, l, caption, fnWorkText({"값이 없습니다.", "Chưa có giá trị."}));
            double x = 0;
            if (!fnSettingValue(text, s.max, s.decimals, &x))
                return refuse(message, l, caption, fnWorkText({"%1는 맞는 숫자가 아닙니다.", "%1 không phải là số hợp lệ."}).arg(text));
            if (s.decimals == 0)
                v.emplace_back(static_cast<std::int64_t>(std::llround(x)));
            else
                v.emplace_back(x);
        }
        bool serialOk = false;
        const int serial = l.ordSerl.trimmed().toInt(&serialOk);
        // Only stored lines are changed here, so serial 0, which marks a new line in the order
        // save, is refused as well.
        if (!serialOk || serial <= 0) return refuse(message, l, QStringLiteral("SERL"), fnWorkText({"작업지시 번호가 없습니다.", "Không có số lệnh sản xuất."}));
        if (l.lotNo.trimmed().size() > 20) return refuse(message, l, QStringLiteral("LOT NO"), fnWorkText({"20자까지입니다.", "Tối đa 20 ký tự."}));
        if (l.note.trimmed().size() > 100) return refuse(message, l, QStringLiteral("비고"), fnWorkText({"100자까지입니다.", "Tối đa 100 ký tự."}));
        // A name typed over has lost its code: only a whole name stands for a worker (the screen
        // offered its finder for anything else).
        if (l.workerName.trimmed().isEmpty()) {
            // An emptied name removes the worker, even if the old code is still in the line.
            l.workId.clear();
        } else if (l.workId.trimmed().isEmpty()) {
            const auto worker = fnWorkerByName(db, l.workerName);
            // fnWorkerByName gives nothing both for an unknown name and for a failed query, so the
            // error text is looked at first; otherwise a lost connection would be reported as a
            // missing worker.
            if (!worker && !db.ErrorText().isEmpty()) return shopFloorLookupUnread(message, db);
            if (!worker) return refuse(message, l, QStringLiteral("작업자"), fnWorkText({"%1 작업자가 없습니다.", "Không có công nhân %1."}).arg(l.workerName.trimmed()));
            // The code is stored in the line itself, so a later check of the same lines finds it
            // filled and skips the look-up.
            l.workId = worker->first;
        }
        // The state follows the worker's rules: no name clears the code, a name with a code is
        // kept as it is, and a name alone is looked up. If several codes share the name, the
        // lowest is taken.
        if (l.machStatusName.trimmed().isEmpty()) {
            l.machStatus.clear();
        } else if (l.machStatus.trimmed().isEmpty()) {
            if (!db.OpenResult(QStringLiteral("SELECT CLASS_CODE FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '23' "
                                              "AND CLASS_NAME = ? ORDER BY CLASS_CODE"),
                               {l.machStatusName.trimmed().toStdString()}))
                return shopFloorLookupUnread(message, db);
            if (db.EOF())
                return refuse(message, l, QStringLiteral("정비/정지"), fnWorkText({"%1는 없는 상태입니다.", "Không có trạng thái %1."}).arg(l.machStatusName.trimmed()));
            l.machStatus = db.GData(0).trimmed();
            db.MClose();
        }
        // These four follow the ten settings in the order LOT_NO, NOTE, WORK_ID, MACH_STATUS,
        // which the UPDATE repeats. A blank state is written as NULL, the other three as empty
        // text.
        v.emplace_back(l.lotNo.trimmed().toStdString());
        v.emplace_back(l.note.trimmed().toStdString());
        v.emplace_back(l.workId.trimmed().toStdString());
        v.emplace_back(l.machStatus.trimmed().isEmpty() ? db::Value{} : db::Value(l.machStatus.trimmed().toStdString()));
        values.push_back(std::move(v));
    }
    return true;
}

} // namespace

// Writes nothing to the database, but does fill in or clear the worker and state codes in `lines`.
// The collected values are dropped.
bool fnCheckShopFloorLines(db::DbSession& db, std::vector<ShopFloorLine>& lines, OrderMessage* message)
{
    std::vector<std::vector<db::Value>> values;
    return checkLines(db, lines, values, message);
}

bool fnSaveShopFloorLines(db::DbSession& db, std::vector<ShopFloorLine>& lines, OrderMessage* message)
{
    std::vector<std::vector<db::Value>> values;
    // The check runs before the transaction opens, so a refused entry leaves nothing to roll back.
    if (!checkLines(db, lines, values, message)) return false;

    // Undoes the whole save: if the third of five lines fails, the first two are taken back as
    // well.
    auto failed = [&](const QString& why) {
        db.RollbackTrans();
        if (message) *message = {QStringLiteral("오류발생"), gsMsgNotSaved() + (why.isEmpty() ? QString() : QStringLiteral("\n") + why), true};
        return false;
    };
    if (!db.BeginTrans()) return failed(db.ErrorText());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ShopFloorLine& l = lines[i];
        std::vector<db::Value> p = values[i];
        QString sql = QStringLiteral("UPDATE MK_DAY_ORDER SET ");
        // Each setting ends with a comma, which is right because LOT_NO always follows.
        for (const Setting& s : kSettings) sql += QLatin1String(s.column) + QStringLiteral(" = ?, ");
        // The change time moves the stamp another workstation's listing compares, so that its save
        // of the same line is refused rather than writing over this one.
        sql += QStringLiteral("LOT_NO = ?, NOTE = ?, WORK_ID = ?, MACH_STATUS = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                              "WHERE ORDER_DATE = ? AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?");
        p.emplace_back(gsUserCode.trimmed().toStdString());
        // The four key values come after the user code, as their marks do in the WHERE clause; the
        // serial was already checked to be a positive number.
        p.insert(p.end(), {l.orderDate.trimmed().toStdString(), l.machCode.trimmed().toStdString(), l.dayGubun.trimmed().toStdString(),
                           static_cast<std::int64_t>(l.ordSerl.trimmed().toInt())});
        // The stamp condition and its value are added together and last, so the positions of the
        // earlier values stay the same.
        if (!l.readStamp.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND ISNULL(UP_DATE, INS_DATE) = ?");
            p.emplace_back(l.readStamp.trimmed().toStdString());
        }
        if (!db.ExecuteSql(sql, p)) return failed(db.ErrorText());
        // No error is raised when the key or the stamp matches nothing, so the row count is what
        // reveals a line deleted or changed elsewhere.
        if (db.RowsAffected() != 1)
            return failed(fnWorkText({"%1행 (%2 %3 %4-%5): 다른 곳에서 삭제되었거나 수정되었습니다.",
                                          "Dòng %1 (%2 %3 %4-%5): đã bị xóa hoặc sửa ở nơi khác."})
                              .arg(l.row)
                              .arg(l.orderDate.trimmed(), l.machCode.trimmed(), l.dayGubun.trimmed(), l.ordSerl.trimmed()));
    }
    if (!db.CommitTrans()) return failed(db.ErrorText());
    return true;
}

// %1 is the alias of the order line and %2 a prefix for the joined aliases, so a statement can
// hold two captions. Customer ABC, style S1, worksheet W, name number 2 and part Body give
// "ABCㆍ[S1]ㆍW - 2)Body". ISNULL is needed because one NULL in a + chain makes the whole caption
// NULL. The % in the LIKE text has no digit after it, so arg() leaves it alone.
QString fnWorkOrderCaption(const QString& line, const QString& prefix)
{
    return QStringLiteral(
               "CASE WHEN %2J.STYLE_NO LIKE N'샘플%' THEN ISNULL(%2C.SNAME, '') + N'ㆍ[' + ISNULL(%2J.STYLE_NO, '') + ISNULL(%2SM.STYLE_NO, '') "
               "+ N']ㆍ' + ISNULL(%2SR.WS_NAME, '') "
               "ELSE ISNULL(%2C.SNAME, '') + N'ㆍ[' + ISNULL(%2J.STYLE_NO, '') + N']ㆍ' + ISNULL(%2W.WS_NAME, '') + ' - ' "
               "+ ISNULL(CAST(%1.NAME_NO AS VARCHAR(10)), '') + ')' + ISNULL(%2P.GUBUN_NAME, '') END")
        .arg(line, prefix);
}

QString fnWorkOrderCaptionJoins(const QString& line, const QString& prefix)
{
    return fnWorkOrderCaptionJoins(line, prefix, kJoinAllCaptions);
}

QString fnWorkOrderCaptionJoins(const QString& line, const QString& prefix, unsigned joins)
{
    // Each join refers only to the order line, not to another join, so any selection of flags
    // gives a valid statement. The aliases must stay the same as in fnWorkOrderCaption.
    static const std::pair<unsigned, const char*> kJoins[] = {
        {kJoinCustomer, " LEFT JOIN TSL15 %2C ON %2C.CODE = %1.COM_CODE"},
        {kJoinStyle, " LEFT JOIN MK_JSTYLE %2J ON %2J.COM_CODE = %1.COM_CODE AND %2J.PO_NO = %1.PO_NO"},
        {kJoinWorksheet, " LEFT JOIN MK_WORKSHEET %2W ON %2W.COM_CODE = %1.COM_CODE AND %2W.PO_NO = %1.PO_NO AND %2W.WS_SERL = %1.WS_SERL"},
        {kJoinPattern, " LEFT JOIN MK_WS_PATTERN %2P ON %2P.COM_CODE = %1.COM_CODE AND %2P.PO_NO = %1.PO_NO AND %2P.WS_SERL = %1.WS_SERL"
                       " AND %2P.NAME_NO = %1.NAME_NO"},
        {kJoinSample, " LEFT JOIN SMP_MAIN %2SM ON %2SM.SMP_NO = %1.SMP_NO"},
        {kJoinSampleRequest, " LEFT JOIN SMP_REQ %2SR ON %2SR.SMP_NO = %1.SMP_NO AND %2SR.BODY_GUBUN = %1.BODY_GUBUN AND %2SR.SERL = %1.WS_SERL"},
    };
    QString sql;
    for (const auto& [flag, text] : kJoins)
        if (joins & flag) sql += QString::fromLatin1(text);
    // With no join chosen there are no markers to fill, and Qt would print a warning for arg() on
    // such a text.
    return sql.isEmpty() ? sql : sql.arg(line, prefix);
}

// Returns the statement and appends its values to `params` in the order of the marks. The columns
// have a fixed order, and `extraColumns` are added after them so that the positions of the others
// do not move.
QString fnShopFloorLinesSql(const QString& date, const QString& section, const QString& workKind, std::vector<db::Value>& params,
                            const QString& extraColumns, bool everySectionWhenEmpty)
{
    // Called first because it binds the date, whose marks stand before the section's in the
    // finished text.
    const QString where = data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date.trimmed(), params);
    QString sql = QStringLiteral(
        "SELECT M.MACH_NAME, "
        ) + fnWorkOrderCaption(QStringLiteral("O")) + QStringLiteral(", "
        "CASE O.DAY_GUBUN WHEN 'D' THEN N'주간' WHEN 'N' THEN N'야간' ELSE O.DAY_GUBUN END, "
        "O.CHIM_SU, O.TGT_RPM, O.RPM, O.UNITCOUNT, O.ROLL_KG, O.ROLL_CNT, O.CHG_RATE, O.WORK_TIME, O.ORDER_KG, O.LOT_NO, "
        "O.WORK_ID, U.EMP_KNAME, O.MACH_STATUS, S.CLASS_NAME, O.NOTE, O.MACH_CODE, J.STYLE_NO, O.COM_CODE, W.WS_NAME, "
        "O.NAME_NO, O.DAY_GUBUN, O.ORD_SERL, O.ORDER_DATE, O.THIS_COUNT, O.PO_NO, O.WS_SERL, O.SMP_NO, O.BODY_GUBUN, "
        "ISNULL(O.UP_DATE, O.INS_DATE)");
    if (!extraColumns.isEmpty()) sql += QStringLiteral(", ") + extraColumns;
    // The inner join leaves out a line whose machine is not in MK_MACHINE; the left joins keep a
    // line whose customer, worker or state is not found.
    sql += QStringLiteral(" FROM MK_DAY_ORDER O INNER JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE"
                          " LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE")
        + fnWorkOrderCaptionJoins(QStringLiteral("O")) + QStringLiteral(
        " LEFT JOIN TCFUSER U ON U.EMP_CODE = O.WORK_ID "
        "LEFT JOIN TCF011 S ON S.UPMUGU_CODE = '30' AND S.BULRU_CODE = '23' AND S.CLASS_CODE = O.MACH_STATUS "
        "WHERE ") + where;
    // The section condition is left out only when the section is blank and the caller asked for
    // every section in that case. A blank section without that flag is compared as an empty code.
    if (!everySectionWhenEmpty || !section.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND M.FT_CODE = ?");
        params.emplace_back(section.trimmed().toStdString());
    }
    // a sample line knits a sample's fabric (its file number), a main-work line a worksheet's
    const QString kind = orders::fnWorkKindOfRowSql(workKind.trimmed().toStdString(), QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"));
    // An empty condition means no limit by work kind, and adding AND alone would break the
    // statement.
    if (!kind.isEmpty()) sql += QStringLiteral(" AND ") + kind;
    return sql + QStringLiteral(" ORDER BY M.FT_CODE, ") + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("O.MACH_CODE"))
        + QStringLiteral(", O.DAY_GUBUN, O.ORD_SERL");
}

void fnRegisterShopFloorProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTI0303_1", [](db::ProcedureContext& ctx) {
        std::vector<db::Value> params;
        // the change screen always names its department: an empty one lists none
        const QString section = QString::fromStdString(ctx.arg(1)).trimmed();
        // The character \x01 is not white space, so it survives trimming and the section condition
        // is added whatever the flag says. The work kind is passed blank.
        QString sql = fnShopFloorLinesSql(QString::fromStdString(ctx.arg(0)), section.isEmpty() ? QStringLiteral("\x01") : section,
                                          QString(), params);
        // Every result set of the run is moved into the context, which hands it to whoever called
        // the procedure.
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
    });
}

} // namespace production
