/*
 * Works out the next receipt number of a month from the highest one stored. fnNextReceiptNo reads
 * that maximum and hands it to fnReceiptAfter, which checks its form and counts up. A failure at
 * either stage comes back as an empty string with its reason.
 */
#include "preorders/receipt_no.h"

#include "app/language.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace preorders {

namespace {

bool refuse(QString* refusal, const QString& why)
{
    // A caller that passes a null refusal loses only the reason.
    if (refusal)
        *refusal = why;
    return false;
}

} // namespace

QString fnReceiptAfter(const QString& highest, const QDate& day, QString* refusal)
{
    const QString month = day.toString(QStringLiteral("yyyyMM"));
    const QString last = highest.trimmed();
    if (last.isEmpty())
        return month + QStringLiteral("001");
    bool number = false;
    // Position 6 is the first place after yyyymm, so "202405017" gives serial 17.
    const int serial = last.mid(6).toInt(&number);
    // The sign needs its own test, as toInt also accepts "-12" from "202405-12", which has nine
    // characters.
    if (last.size() != 9 || !last.startsWith(month) || !number || serial < 0) {
        refuse(refusal, fnWorkText({"접수번호 %1 은(는) 이 달의 번호 형식(%2###)이 아니어서 다음 번호를 매길 수 없습니다.",
                                    "Số tiếp nhận %1 không theo dạng số của tháng này (%2###) nên không thể cấp số tiếp theo."})
                            .arg(last, month));
        return {};
    }
    if (serial >= 999) {
        refuse(refusal, fnWorkText({"%1년 %2월의 접수번호 999개를 모두 썼습니다. 더 이상 예비오더를 등록할 수 없습니다.",
                                    "Đã dùng hết 999 số tiếp nhận của tháng %2 năm %1. Không thể đăng ký thêm đơn hàng sơ bộ."})
                            .arg(day.year())
                            .arg(day.month()));
        return {};
    }
    // Zero padding keeps text order and number order alike, which the MAX over the text column
    // relies on: 9 is followed by "010".
    return month + QStringLiteral("%1").arg(serial + 1, 3, 10, QLatin1Char('0'));
}

QString fnNextReceiptNo(db::DbSession& db, const QDate& day, QString* refusal)
{
    const QString month = day.toString(QStringLiteral("yyyyMM"));
    // Only this month's numbers: a range over the key, so the lookup uses its index.
    const QString sql = QStringLiteral("SELECT MAX(RECEIPT_NO) FROM MK_PRE_ORDER WHERE RECEIPT_NO >= ")
        + fnSqlStr(month + QStringLiteral("000")) + QStringLiteral(" AND RECEIPT_NO <= ")
        + fnSqlStr(month + QStringLiteral("999"));
    if (!db.OpenResult(sql)) {
        refuse(refusal, db.ErrorText());
        return {};
    }
    // The value is taken before the result is closed; an empty one starts the month at 001.
    const QString highest = db.EOF() ? QString() : db.GData(0);
    db.MClose();
    return fnReceiptAfter(highest, day, refusal);
}

} // namespace preorders
