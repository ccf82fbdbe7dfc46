/*
 * Checks edited knitting settings and writes them to their MK_WS_PATTERN row. The size check runs
 * over the whole list first and returns the first refusal text, or an empty one. The writer then
 * takes one combination at a time and updates its row only while the stored settings equal those
 * read earlier. Both skip unchanged combinations, and both round with the same helper, so a number
 * that passes the check is written as it was entered.
 */
#include "orders/combo_settings.h"

#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"

namespace orders {
namespace {

// DECIMAL(8,2): two decimals, below a million.
constexpr double kSettingLimit = 1000000.0;

double cents(double v) { return std::round(v * 100.0) / 100.0; }

// Its four placeholders are bound in the order key() returns them; change both together.
const QString kKey = QStringLiteral("PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ?");

std::vector<db::Value> key(const ComboSettingsRun& r)
{
    return {db::textValue(r.po), db::textValue(r.customer), db::Value(std::int64_t(r.wsSerl)), db::Value(std::int64_t(r.nameNo))};
}

} // namespace

QString fnComboSettingRefusal(std::size_t index, const QString& value, const QString& where)
{
    // at() throws for an index past the twelfth caption.
    const QString caption = QString::fromUtf8(kComboSettingCaptions.at(index));
    return fnLangText(TextPair{"%1 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: %2",
                               "%1 phải là số từ 0 đến 999,999.99, tối đa hai chữ số thập phân: %2"},
                      gsWorkGubn)
               .arg(caption, value)
        + where;
}

QString fnComboSettingsSizeRefusal(db::DbSession& db, const std::vector<ComboSettingsRun>& runs)
{
    const data::ColumnLimits limits(QStringLiteral("MK_WS_PATTERN"), db.connection());
    for (const ComboSettingsRun& r : runs) {
        // Settings left as they were read are not checked, so an old value outside the limits does
        // not block saving the others.
        if (!r.changed()) continue;
        const QString where = QStringLiteral(" (STYLE NO: %1, NAME_NO: %2)").arg(r.style).arg(r.nameNo);
        const QString refusal = limits.refusal(QStringLiteral("LL_STD"), r.edited.llStd, QStringLiteral("루프장기준"), where);
        if (!refusal.isEmpty()) return refusal;
        // Nothing is rounded away to fit: 0.001 is no loop length of 0; nor is a length or tension
        // below 0 one.
        for (std::size_t i = 0; i < r.edited.numbers.size(); ++i) {
            const double v = r.edited.numbers[i];
            // Negating the whole condition also refuses NaN, which fails every comparison. 0.125
            // rounds to 0.13 and is refused because the two differ; 999999.99 passes and 1000000
            // does not.
            if (!(v >= 0 && cents(v) == v && v < kSettingLimit)) return fnComboSettingRefusal(i, QString::number(v, 'g', 12), where);
        }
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
    // `set` and `same` grow in step with `params` and `guard`, since values are bound by position.
    QString set, same;
    std::vector<db::Value> params, guard;
    for (std::size_t i = 0; i < r.edited.numbers.size(); ++i) {
        const QString col = QString::fromLatin1(kComboSettingColumns[i]);
        set += col + QStringLiteral(" = ?, ");
        params.push_back(db::Value(cents(r.edited.numbers[i])));
        same += QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(col);
        // The read number is rounded to the column's two decimals, so a stray binary fraction
        // cannot make an untouched row look changed.
        guard.push_back(db::Value(cents(r.read.numbers[i])));
    }
    // Binding order follows the statement: twelve new numbers, the new LL_STD, four key values,
    // twelve read numbers, the read LL_STD, 30 in all.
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
