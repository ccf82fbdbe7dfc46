/*
 * Checks, assigns and explains the codes of new partners in TSL15. Assigning starts with the same
 * check that callers can run alone, then only reads the table; the code is not reserved until the
 * caller inserts its row, which is why both belong in one transaction.
 */
#include "customers/partners/partner_code.h"

#include "app/language.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace customers {

namespace {

QString fourDigits(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

} // namespace

QString fnPartnerCodeRefusal(const QString& typed)
{
    const QString code = typed.trimmed();
    if (code.size() > 4 || !data::fnAllDigits(code))
        return fnWorkText({"거래처코드는 4자리 이내의 숫자로 입력하십시오. (입력: %1)", "Hãy nhập mã khách hàng là số tối đa 4 chữ số. (đã nhập: %1)"}).arg(code);
    return {};
}

QString fnNewPartnerCode(db::DbSession& db, const QString& typed, QString* refusal)
{
    const QString typedCode = typed.trimmed();
    if (const QString why = fnPartnerCodeRefusal(typedCode); !why.isEmpty()) {
        if (refusal) *refusal = why;
        return {};
    }
    // The check above has limited the text to four digits, so toInt cannot overflow.
    const QString wanted = fourDigits(typedCode.isEmpty() ? 1 : typedCode.toInt());
    if (wanted == QLatin1String("0000")) {
        if (refusal) *refusal = fnWorkText({"거래처코드 0000은 쓸 수 없습니다.", "Không dùng được mã khách hàng 0000."});
        return {};
    }
    if (!db.OpenResult(QStringLiteral("select CODE from TSL15 where CODE = ") + fnSqlStr(wanted))) {
        if (refusal) *refusal = db.ErrorText();
        return {};
    }
    const bool taken = !db.EOF();
    db.MClose();
    if (!taken) return wanted;
    // Gaps are not filled: with 0305 as the highest code the next is 0306, even if 0033 is free.
    if (!db.OpenResult(QStringLiteral("select max(CODE) as CODE from TSL15"))) {
        if (refusal) *refusal = db.ErrorText();
        return {};
    }
    const QString highest = db.GData(0).trimmed();
    db.MClose();
    bool number = false;
    const int last = highest.toInt(&number);
    // max() compares text, where "99" stands above "0305". Counting on from such a code could hit
    // one in use, so anything but four digits is refused.
    if (!number || highest.size() != 4) {
        if (refusal) *refusal = fnWorkText({"가장 큰 거래처코드(%1)가 숫자가 아니어서 번호를 매길 수 없습니다.", "Mã khách hàng lớn nhất (%1) không phải là số nên không đánh số được."}).arg(highest);
        return {};
    }
    if (last >= 9999) {
        if (refusal) *refusal = fnWorkText({"거래처코드가 9999까지 모두 쓰였습니다. 빈 코드를 직접 입력하십시오.", "Mã khách hàng đã dùng hết đến 9999. Hãy tự nhập một mã còn trống."});
        return {};
    }
    return fourDigits(last + 1);
}

// Compares after padding, so "150" stored as "0150" gives no notice, while "150" stored as "0306"
// does.
QString fnPartnerCodeTakenNotice(const QString& typed, const QString& stored)
{
    const QString code = typed.trimmed();
    if (code.isEmpty() || !fnPartnerCodeRefusal(code).isEmpty()) return {};
    const QString wanted = fourDigits(code.toInt());
    if (wanted == stored.trimmed()) return {};
    return fnWorkText({"거래처코드 %1는(은) 이미 쓰이고 있어 %2(으)로 저장하였습니다.",
                       "Mã khách hàng %1 đã có người dùng nên đã lưu với mã %2."})
        .arg(wanted, stored.trimmed());
}

} // namespace customers
