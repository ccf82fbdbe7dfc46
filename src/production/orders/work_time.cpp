/*
 * Recomputes the minutes and targets of stored order lines, one machine and shift at a time.
 * fnCalcWorkTime reads the stoppages and then the lines, splits the remaining minutes with
 * fnShareMinutes, passes each share to fnOrderTargets and writes all updates in one batch. The
 * department form finds the machine and shift pairs that have lines on the date and runs the same
 * calculation for them, ending at the first failure. The registered procedures only unpack
 * arguments and turn a false return into a thrown error.
 */
#include "production/orders/work_time.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "data/order_date.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "platform/settings.h"

namespace production {

namespace {

double twoDecimals(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace

std::optional<OrderTargets> fnOrderTargets(double targetRpm, double workMinutes, double efficiency, double unitCount,
                                           double rollKg)
{
    // The tests are negated comparisons so that a NaN input fails them too; written as targetRpm <
    // 0, a NaN would get through to llround.
    if (!(targetRpm >= 0) || !(workMinutes >= 0) || !(efficiency > 0) || !(unitCount > 0) || !(rollKg > 0))
        return std::nullopt;
    const double count = targetRpm * workMinutes * efficiency / 100.0;
    const double rolls = count / unitCount;
    // Example: 20 rpm over 660 minutes at 90 gives a count of 11880; at 2500 per roll that is
    // 4.752 rolls, stored as 4.75. At 20.5 kg a roll the weight is 97.416, stored as 97.42, where
    // the rounded 4.75 would have given 97.38.
    return OrderTargets{std::llround(count), twoDecimals(rolls), twoDecimals(rolls * rollKg)};
}

// Any text but N (either case, blanks around it ignored) counts as the day shift, an empty one
// included.
int fnShiftMinutes(const QString& shift)
{
    return shift.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
        ? platform::Settings::integer(QStringLiteral("production/nightMinutes"), 780)
        : platform::Settings::integer(QStringLiteral("production/dayMinutes"), 660);
}

std::vector<int> fnShareMinutes(int total, const std::vector<double>& weights)
{
    std::vector<int> shares(weights.size(), 0);
    if (weights.empty() || total <= 0) return shares;
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double part = sum > 0 ? total * (weights[i] > 0 ? weights[i] : 0) / sum : double(total) / weights.size();
        // The tiny addend keeps a share that is really 3 but computed as 2.9999999999 from being
        // floored to 2.
        shares[i] = int(std::floor(part + 1e-9));
        given += shares[i];
    }
    shares.back() += total - given;
    return shares;
}

bool fnCalcWorkTime(db::DbSession& db, const QString& date, const QString& machine, const QString& shift, QString* error)
{
    auto fail = [&] {
        if (error) *error = db.ErrorText();
        return false;
    };
    const QString d = date.trimmed(), m = machine.trimmed(), s = shift.trimmed().toUpper();
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL(SUM(STOP_TIME), 0) FROM MK_NEW_SCHEDULE "
                                      "WHERE SC_DATE = ? AND MACH_CODE = ? AND JOB_GUBUN = 'J' AND PO_NO1 = ?"),
                       {d.toStdString(), m.toStdString(), s.toStdString()}))
        return fail();
    // The aggregate yields one row even for a machine without stoppages, and ISNULL makes it 0, so
    // no EOF test is needed.
    const int stopped = int(std::llround(db.GData(0).toDouble()));
    const int available = std::max(0, fnShiftMinutes(s) - stopped);

    std::vector<db::Value> params;
    // The date condition puts its own values into params first; machine and shift have to follow
    // in the order of the question marks.
    const QString where = data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), d, params)
        + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ?");
    params.emplace_back(m.toStdString());
    params.emplace_back(s.toStdString());
    if (!db.OpenResult(QStringLiteral("SELECT ORDER_DATE, ORD_SERL, WORK_TIME, TGT_RPM, CHG_RATE, UNITCOUNT, ROLL_KG "
                                      "FROM MK_DAY_ORDER WHERE ")
                           + where + QStringLiteral(" ORDER BY ORD_SERL"),
                       params))
        return fail();
    struct Line {
        QString date, serial, tgtRpm, chgRate, unitCount, rollKg;
        double workTime;
    };
    std::vector<Line> lines;
    std::vector<double> weights;
    for (; !db.EOF(); db.MoveNext()) {
        lines.push_back({db.GData(0), db.GData(1), db.GData(3), db.GData(4), db.GData(5), db.GData(6), db.GData(2).toDouble()});
        weights.push_back(lines.back().workTime);
    }
    db.MClose();
    // lines, weights and minutes share one index. The query's order by serial is what makes the
    // last share the highest serial's.
    const std::vector<int> minutes = fnShareMinutes(available, weights);
    std::vector<std::pair<QString, std::vector<db::Value>>> updates;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // The date in the key is the one read from the row, not the caller's, because the select
        // accepts more than one stored form and the update compares for equality.
        const std::vector<db::Value> key{l.date.toStdString(), m.toStdString(), s.toStdString(),
                                         db::Value(static_cast<std::int64_t>(l.serial.toLongLong()))};
        const auto targets = fnOrderTargets(l.tgtRpm.isEmpty() ? -1 : l.tgtRpm.toDouble(), minutes[i], l.chgRate.toDouble(),
                                            l.unitCount.toDouble(), l.rollKg.toDouble());
        std::vector<db::Value> values{db::Value(static_cast<std::int64_t>(minutes[i]))};
        QString sql = QStringLiteral("UPDATE MK_DAY_ORDER SET WORK_TIME = ?");
        if (targets) {
            sql += QStringLiteral(", THIS_COUNT = ?, ROLL_CNT = ?, ORDER_KG = ?");
            values.emplace_back(static_cast<std::int64_t>(targets->count));
            values.emplace_back(targets->rolls);
            values.emplace_back(targets->kilograms);
        }
        values.insert(values.end(), key.begin(), key.end());
        updates.emplace_back(sql + QStringLiteral(" WHERE ORDER_DATE = ? AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?"),
                             std::move(values));
    }
    // A result of 0 or more counts as failure here and a negative one as success. A shift without
    // lines runs nothing and succeeds.
    if (!updates.empty() && db.ExecuteEach(updates) >= 0) return fail();
    return true;
}

bool fnCalcWorkTimeDepartment(db::DbSession& db, const QString& date, const QString& department, QString* error)
{
    std::vector<db::Value> params;
    const QString sql = QStringLiteral("SELECT DISTINCT O.MACH_CODE, O.DAY_GUBUN FROM MK_DAY_ORDER O "
                                       "INNER JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE WHERE ")
        + data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date, params) + QStringLiteral(" AND M.FT_CODE = ?");
    params.emplace_back(department.trimmed().toStdString());
    if (!db.OpenResult(sql, params)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    std::vector<std::pair<QString, QString>> shifts;
    for (; !db.EOF(); db.MoveNext()) shifts.emplace_back(db.GData(0), db.GData(1));
    // The pairs are copied out first, since fnCalcWorkTime opens results of its own on the same
    // session.
    db.MClose();
    // A failure part way leaves the earlier pairs already updated; undoing them is up to the
    // caller's transaction.
    for (const auto& [machine, shift] : shifts)
        if (!fnCalcWorkTime(db, date, machine, shift, error)) return false;
    return true;
}

void fnRegisterWorkTimeProcedures(db::Registry& registry)
{
    const auto byShift = [](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        QString error;
        if (!fnCalcWorkTime(s, QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)),
                            QString::fromStdString(ctx.arg(2)), &error))
            throw db::ProcedureError(error.toStdString());
    };
    registry.addProcedure("CALC_WORK_TIME_ORDER", byShift);
    registry.addProcedure("CALC_WORK_TIME_ROLL", byShift);
    // The second argument is not read; the department is the third.
    registry.addProcedure("CALC_WORK_TIME_DAY_FT", [](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        QString error;
        if (!fnCalcWorkTimeDepartment(s, QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(2)), &error))
            throw db::ProcedureError(error.toStdString());
    });
}

} // namespace production
