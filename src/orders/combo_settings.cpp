#include "orders/combo_settings.h"

#include <cmath>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"

namespace orders {
namespace {

// DECIMAL(8,2): two decimals, below a million.
constexpr double kSettingLimit = 1000000.0;

double cents(double v) { return std::round(v * 100.0) / 100.0; }

const QString kKey = QStringLiteral("PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ?");

std::vector<db::Value> key(const ComboSettingsRun& r)
{
    return {db::textValue(r.po), db::textValue(r.customer), db::Value(std::int64_t(r.wsSerl)), db::Value(std::int64_t(r.nameNo))};
}

} // namespace

QString fnComboSettingsSizeRefusal(db::DbSession& db, const std::vector<ComboSettingsRun>& runs)
{
    const data::ColumnLimits limits(QStringLiteral("MK_WS_PATTERN"), db.connection());
    for (const ComboSettingsRun& r : runs) {
        if (!r.changed()) continue;
        const QString where = QStringLiteral(" (STYLE NO: %1, NAME_NO: %2)").arg(r.style).arg(r.nameNo);
        const QString refusal = limits.refusal(QStringLiteral("LL_STD"), r.edited.llStd, QStringLiteral("루프장기준"), where);
        if (!refusal.isEmpty()) return refusal;
        for (std::size_t i = 0; i < r.edited.numbers.size(); ++i)
            if (!(std::fabs(cents(r.edited.numbers[i])) < kSettingLimit))
                return QStringLiteral("%1: %2 %3").arg(QString::fromLatin1(kComboSettingColumns[i]))
                           .arg(r.edited.numbers[i], 0, 'g', 12)
                           .arg(QStringLiteral("-999999.99 ~ 999999.99")) + where;
    }
    return {};
}

ComboSettingsWrite fnWriteComboSettings(db::DbSession& db, const ComboSettingsRun& r)
{
    ComboSettingsWrite w;
    w.style = r.style;
    w.nameNo = r.nameNo;
    if (!r.changed()) {
        w.outcome = ComboSettingsWrite::Saved;
        return w;
    }
    QString set, same;
    std::vector<db::Value> params, guard;
    for (std::size_t i = 0; i < r.edited.numbers.size(); ++i) {
        const QString col = QString::fromLatin1(kComboSettingColumns[i]);
        set += col + QStringLiteral(" = ?, ");
        params.push_back(db::Value(cents(r.edited.numbers[i])));
        same += QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(col);
        guard.push_back(db::Value(cents(r.read.numbers[i])));
    }
    params.push_back(db::textValue(r.edited.llStd));
    const std::vector<db::Value> k = key(r);
    params.insert(params.end(), k.begin(), k.end());
    params.insert(params.end(), guard.begin(), guard.end());
    params.push_back(db::textValue(r.read.llStd));
    // Written only over the settings the log read: another workstation's stand.
    w.outcome = fnGuardedUpdate(db,
                                QStringLiteral("UPDATE MK_WS_PATTERN SET ") + set + QStringLiteral("LL_STD = ? WHERE ") + kKey + same
                                    + QStringLiteral(" AND COALESCE(LL_STD, '') = ?"),
                                params, QStringLiteral("MK_WS_PATTERN"), kKey, k, &w.error);
    w.saved = w.outcome == ComboSettingsWrite::Saved ? 1 : 0;
    return w;
}

} // namespace orders
