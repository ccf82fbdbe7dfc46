// Four rounds billed in the month before take a deduction in this month, through the writer:
// a twentieth of their kilograms at their own price. Every fifth is corrected to a tenth and
// every ninth deleted again, as the accounting office does when a claim is settled otherwise.
#include "finance/billing/deduction_demo.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing/deduction_save.h"

namespace finance {

namespace {

const QString kUser = QStringLiteral("ADMIN");

bool run(db::DbSession& session, const DeductionEntry& e, bool remove, QString* error)
{
    QString why;
    const std::optional<DeductionFigures> stored = fnDeductionStored(session, e, &why);
    if (!why.isEmpty()) return (*error = why, false);
    const DeductionOutcome o = remove ? fnDeductionDelete(session, e, *stored, kUser) : fnDeductionSave(session, e, stored, kUser);
    if (o.kind != DeductionOutcome::Done) return (*error = QStringLiteral("deduction %1 %2 %3: %4").arg(e.month, e.comCode, e.poNo, o.text), false);
    return true;
}

} // namespace

bool fnDeductionDemo(db::DbSession& session, const QString& month, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid()) return (*error = QStringLiteral("deduction demo: bad month ") + month, false);
    const QString billed = first.addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    if (!session.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_UNIT_PRICE FROM MK_MONTH_ASK_US "
                                           "WHERE YYYYMM = ? AND MAKE_GUBN = 'M' AND ASK_KG > 20 AND ASK_UNIT_PRICE > 0 "
                                           "ORDER BY COM_CODE, PO_NO, WS_SERL, STEP"),
                            {db::Value(billed.toStdString())}))
        return (*error = session.ErrorText(), false);
    std::vector<QStringList> rounds;
    for (; !session.EOF(); session.MoveNext())
        rounds.push_back({session.GData(0), session.GData(1), session.GData(2), session.GData(3), session.GData(4), session.GData(5)});
    session.MClose();
    int n = first.month() * 4; // the deductions' running number over the year, for the corrections' rhythm
    const std::size_t stride = rounds.size() / 4 + 1;
    for (std::size_t i = 0; i < rounds.size(); i += stride) {
        const QStringList& r = rounds[i];
        const std::optional<data::Decimal> kg = data::Decimal::fromValue(QVariant(r[4])), price = data::Decimal::fromValue(QVariant(r[5]));
        if (!kg || !price) continue;
        DeductionEntry e{month, billed, r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].trimmed(),
                         QString(), price->text(2),
                         QStringLiteral("불량 공제")};
        e.askKg = QString::number(-(std::max<long long>(1, kg->rounded(0).units(0).value_or(20) / 20)));
        if (!run(session, e, false, error)) return false;
        ++n;
        if (n % 5 == 0) {
            e.askKg = QString::number(-(std::max<long long>(1, kg->rounded(0).units(0).value_or(10) / 10)));
            if (!run(session, e, false, error)) return false;
        }
        if (n % 9 == 0 && !run(session, e, true, error)) return false;
    }
    return true;
}

} // namespace finance
