/*
 * Turns typed text into padded invoice numbers, checked amounts and bound values for the
 * subcontract saves, and asks the database whether a customer's month is closed. The refusal
 * functions return an empty text when nothing stands in the way.
 */
#include "yarn/subcontract/subcon_common.h"

#include <cmath>

#include "db/db_session.h"
#include "gridtools/number_text.h"

namespace yarn {

// "123" becomes "000123". A longer "1234567" would lose its first digit here, so the length has to
// be refused beforehand.
QString fnPaperNoPad(const QString& typed) { return (QStringLiteral("000000") + typed.trimmed()).right(6); }

QString fnPaperNoRefusal(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QStringLiteral("송장번호를 입력하십시오.");
    if (t.size() > 6) return QStringLiteral("송장번호가 6자리를 초과할 수 없습니다.");
    return {};
}

std::optional<double> fnTypedAmount(const QString& text, int scale)
{
    if (text.trimmed().isEmpty()) return 0.0;
    return fnStrictNumber(text, scale);
}

std::optional<long long> fnTypedBoxCount(const QString& text)
{
    const auto v = fnTypedAmount(text, 0);
    if (!v || *v < 0 || *v > 1e9) return std::nullopt;
    return static_cast<long long>(*v);
}

// Halves round away from zero, so a weight and its negative round to mirrored values.
double fnKg(double kg) { return std::round(kg * 100.0) / 100.0; }

db::Value fnBindText(const QString& text) { return text.toStdString(); }

db::Value fnBindTextOrNull(const QString& text)
{
    if (text.isEmpty()) return std::monostate{};
    return text.toStdString();
}

QString fnSubconClosingRefusal(db::DbSession& s, const QString& customer, const QString& date)
{
    const QString sql = QStringLiteral("SELECT RTRIM(B.SNAME), A.GUBN FROM MK_MAGAM_JUNG A LEFT OUTER JOIN TSL15 B "
                                       "ON B.CODE = A.COM_CODE WHERE A.COM_CODE = ? AND A.YYYYMM = DBO.MAGAM_YYYYMM(?, ?)");
    // A closing that cannot be read refuses the save; a month without a row counts as open.
    if (!s.OpenResult(sql, {fnBindText(customer), fnBindText(date), fnBindText(customer)}))
        return QStringLiteral("거래처별 정산확정 여부를 체크하는중 오류가 발생하여 저장되지 않았습니다.");
    QString refusal;
    if (!s.EOF() && s.GData(1).trimmed().toUpper() == QLatin1String("Y"))
        refusal = QStringLiteral("(") + s.GData(0) // trailing blanks gone in the statement, the name otherwise as stored
            + QStringLiteral(")거래처별 정산확정이 완료되어 수정(또는 취소)할 수 없습니다.\r\n확인후 다시 저장하여주십시오.");
    s.MClose();
    return refusal;
}

} // namespace yarn
