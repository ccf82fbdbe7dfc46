// The kinds of the daily report, each its figures' statement and its columns; the frame
// (daily_report_frame.h) groups, orders and totals them.
#include "queries/daily/daily_report_frame.h"

namespace queries {
namespace {

using data::Decimal;

std::vector<db::Value> texts(std::initializer_list<QString> values)
{
    std::vector<db::Value> out;
    for (const QString& v : values) out.emplace_back(v.toStdString());
    return out;
}

// RPT_ORD, from the quantity log of the rounds (MK_WS_CHANGE): a round's first log row is its
// first quantity (작지), a later rise on the day an addition (추가), a later fall a cancellation
// (캔슬, positive); the month's net before the day the sum of every change from its first day.
// The amounts are each row's kilograms times its own dollar price.
DailyReportFigures orderFigures(const DailyReportCall& call)
{
    const QString first = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM MK_WS_CHANGE E WHERE E.PO_NO = X.PO_NO AND E.COM_CODE = X.COM_CODE"
                                         " AND E.WS_SERL = X.WS_SERL AND E.STEP = X.STEP AND E.INS_DATE < X.INS_DATE) THEN 0 ELSE 1 END");
    const QString jak = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 1 THEN L.DIFF_YARN ELSE 0 END");
    const QString add = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 0 AND L.DIFF_YARN > 0 THEN L.DIFF_YARN ELSE 0 END");
    const QString cut = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 0 AND L.DIFF_YARN < 0 THEN -L.DIFF_YARN ELSE 0 END");
    const QString prev = QStringLiteral("CASE WHEN L.CHANGE_DATE < ? THEN L.DIFF_YARN ELSE 0 END");
    const QString price = QStringLiteral(" * ISNULL(L.UNIT_PRICE, 0)");
    DailyReportFigures f;
    f.sql = QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, ") + jak + QStringLiteral(" AS F0, ") + add + QStringLiteral(" AS F1, ") + cut
        + QStringLiteral(" AS F2, ") + prev + QStringLiteral(" AS F3, (") + jak + QStringLiteral(")") + price + QStringLiteral(" AS F4, (") + add
        + QStringLiteral(")") + price + QStringLiteral(" AS F5, (") + cut + QStringLiteral(")") + price + QStringLiteral(" AS F6, (") + prev
        + QStringLiteral(")") + price + QStringLiteral(" AS F7 FROM (SELECT X.PO_NO, X.COM_CODE, X.WS_SERL, X.CHANGE_DATE, X.DIFF_YARN, X.UNIT_PRICE, ")
        + first + QStringLiteral(" AS FIRST_LOG FROM MK_WS_CHANGE X WHERE X.CHANGE_DATE >= ? AND X.CHANGE_DATE <= ?) L");
    const QString& d = call.day;
    f.params = texts({d, d, d, d, d, d, d, d, call.monthFirst, d});
    return f;
}

std::vector<Decimal> orderColumns(const std::vector<Decimal>& s)
{
    const Decimal day = s[0] + s[1] - s[2];
    const Decimal dayAmount = s[4] + s[5] - s[6];
    return {s[3], s[0], s[1], s[2], day, s[3] + day, s[7], s[4], s[5], s[6], dayAmount, s[7] + dayAmount};
}

} // namespace

const std::vector<DailyReportKind>& fnDailyReportKinds()
{
    static const std::vector<DailyReportKind> kinds{
        {"RPT_ORD", 8, std::vector<int>(12, 2), orderFigures, orderColumns},
    };
    return kinds;
}

} // namespace queries
