/*
 * Weighs a shipment against its allocation in whole hundredths of a kilogram, so the limit is
 * compared without binary fractions. The closed month is asked first and refuses returns and
 * samples too; the exemptions and the unfinished order line then let the save go on before
 * anything is measured. What remains is measured by one query with two sums, and the first refusal
 * met ends the check.
 */
#include "fabric/invoices/shipment_rule.h"

#include <cmath>

#include "app/language.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/shipped_kg.h"
#include "yarn/receipts/receipt_save.h"

namespace fabric {

namespace {

constexpr long long kToleranceCents = 2000; // 20.0 kg
const QString kTitle = QStringLiteral("에러");

// Rounds to the nearest hundredth instead of cutting off: 0.29 * 100.0 is slightly below 29 in
// binary, and a cast would give 28.
long long kgCents(double kg) { return std::llround(kg * 100.0); }

// Spaces around the number are accepted; an empty text or "12.5" gives false and leaves 0 in
// *value.
bool whole(const QString& text, long long* value)
{
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

QString fnRuleKgText(long long c)
{
    // The sign is taken off first, so that quotient and remainder are both positive: -50 becomes 0
    // and 50, written "-0.5".
    const bool negative = c < 0;
    const long long a = negative ? -c : c;
    QString out = QString::number(a / 100);
    if (a % 100 != 0) {
        // Padding to two digits keeps 2005 as "20.05" and not "20.5"; the remainder is not 0 here,
        // so the chopping stops at a digit.
        QString frac = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
        out += QLatin1Char('.') + frac;
    }
    return negative ? QLatin1Char('-') + out : out;
}

RuleOutcome fnBusinessRule(db::DbSession& db, const ShipmentRuleInput& in)
{
    const QString customer = in.customer.trimmed();
    if (const QString closed = yarn::fnMonthClosedRefusal(db, in.date.trimmed(), customer); !closed.isEmpty())
        return {kTitle, closed};
    if (in.isReturn || customer == QLatin1String("0003") || fnIsSampleStyle(in.styleNo)) return {};

    // An order line not chosen yet holds no allocation to measure: the save's required boxes
    // then name the one to fill.
    if (in.wsSerl.trimmed().isEmpty() || in.nameNo.trimmed().isEmpty() || in.step.trimmed().isEmpty()) return {};
    long long ws = 0, name = 0, step = 0;
    if (!whole(in.wsSerl, &ws) || !whole(in.nameNo, &name) || !whole(in.step, &step))
        return {kTitle, fnWorkText({"원단명, 콤보, 차수가 숫자가 아닙니다.", "Tên vải, combo và lần không phải là số."})};
    const std::vector<db::Value> line{customer.toStdString(),          in.poNo.trimmed().toStdString(),
                                      static_cast<std::int64_t>(ws),   static_cast<std::int64_t>(name),
                                      static_cast<std::int64_t>(step), in.chulhaCom.trimmed().toStdString()};
    // No allocation is an order of 0: any shipment past 20.0 kg is then refused. The invoice's own
    // stored lines are left out of the shipped kilograms.
    std::vector<db::Value> params = line;
    // The markers are bound by position: six line values for the allocation, the same six for the
    // shipments, then the three parts of the invoice's key.
    params.insert(params.end(), line.begin(), line.end());
    for (const QString& k : {in.yymm, in.book, in.paperNo}) params.emplace_back(k.trimmed().toStdString());
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL((SELECT SUM(ALLOC_KG) FROM MK_WS_STYLE_SUB WHERE COM_CODE = ? AND PO_NO = ? "
                                      "AND WS_SERL = ? AND NAME_NO = ? AND STEP = ? AND OUT_COM = ?), 0), ISNULL((SELECT SUM(")
                           + fnSignedLineKg(QStringLiteral("L"))
                           + QStringLiteral(") FROM MK_CHULHA_LOT L WHERE L.COM_CODE = ? AND L.PO_NO = ? AND L.WS_SERL = ? "
                                            "AND L.NAME_NO = ? AND L.STEP = ? AND L.CHULHA_COM = ? "
                                            "AND NOT (L.CHUL_YYMM = ? AND L.BOOK_NO = ? AND L.PAPER_NO = ?)), 0)"),
                       params))
        return {kTitle, fnWorkText({"오더량과 출고량을 읽지 못하였습니다: ", "Không đọc được lượng đơn hàng và lượng đã xuất: "}) + db.ErrorText()};

    const long long order = kgCents(db.GData(0).toDouble());
    const long long total = kgCents(db.GData(1).toDouble()) + kgCents(in.totalKg);
    db.MClose();
    // Exactly 20.0 kg over still passes. With 1000 kg allocated and 900 stored, a total of 120
    // gives 102000 <= 102000; 120.01 is refused, and the message names the whole 20.01 over the
    // allocation.
    if (total <= order + kToleranceCents) return {};
    return {kTitle, QStringLiteral("오더량 : ") + fnRuleKgText(order) + QStringLiteral("KG, 출고량 : ") + fnRuleKgText(total)
                        + QStringLiteral("KG \n 현재 송장등록시") + fnRuleKgText(total - order) + QStringLiteral("KG 오버 출고 되어 ")
                        + gsMsgSaveCancelled()};
}

} // namespace fabric
