/*
 * Brackets a caller's write between filling and emptying a tagged list of keys, and words the
 * message for a failure of that list.
 */
#include "production/schedule/schedule_count.h"

#include <QUuid>

#include "data/order_date.h"
#include "db/db_session.h"

namespace production {

bool fnWithScheduleCount(db::DbSession& db, const QString& date, const std::function<bool()>& write, QString* error,
                         bool* listFailed)
{
    if (listFailed) *listFailed = false;
    const std::string tag = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const QString d = date.trimmed();
    std::vector<db::Value> params{tag};
    // The tag is selected in both halves of the UNION, so it is bound twice. The order-date values
    // go in while this text is built, which puts them between the first tag and the second, as the
    // placeholders stand.
    QString sql = QStringLiteral("INSERT INTO MK_SCHEDULE_CNT (SC_DATE, MACH_CODE, DAY_GUBUN, NEW_SERL, SAVE_TAG) "
                                 "SELECT ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, ? FROM MK_DAY_ORDER WHERE ")
        + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), d, params)
        + QStringLiteral(" UNION SELECT SC_DATE, MACH_CODE, NULL, SERL, ? FROM MK_NEW_SCHEDULE WHERE SC_DATE = ?");
    params.emplace_back(tag);
    params.emplace_back(d.toStdString());
    if (!db.ExecuteSql(sql, params)) {
        if (error) *error = db.ErrorText();
        if (listFailed) *listFailed = true;
        return false;
    }
    // A failed write returns before the DELETE, so the listed rows go only with the caller's
    // rollback.
    if (!write()) return false;
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SCHEDULE_CNT WHERE SAVE_TAG = ?"), {tag})) {
        if (error) *error = db.ErrorText();
        if (listFailed) *listFailed = true;
        return false;
    }
    return true;
}

QString fnScheduleCountFailText(const QString& reason)
{
    const QString text = QStringLiteral("에러발생, 전산팀에 문의 바랍니다");
    return reason.trimmed().isEmpty() ? text : text + QLatin1Char('\n') + reason.trimmed();
}

} // namespace production
