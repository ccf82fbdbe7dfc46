// The demo's month closings: the mill settles its selling customers month by month once the
// month's movements are in, so the closings are written after every area's demo writers have
// booked the year (a writer refuses a closed month, as the screens do). They go through the
// closing screen's own save, month after month, so each leaves its history row.
#include <QDate>

#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/area.h"
#include "settlement/closing/month_closing.h"

namespace settlement {

bool fnClosingDemo(db::DbSession& session, QString* error)
{
    // The last year's months are closed, the month just ended is being settled (open).
    const QDate today = platform::Clock::today();
    for (int m = 12; m >= 2; --m) {
        const QString month = today.addMonths(-m).toString(QStringLiteral("yyyy/MM"));
        if (!session.OpenResult(QStringLiteral("EXEC KNTQ0706 '") + month + QStringLiteral("'"))) {
            *error = QStringLiteral("month closings: ") + session.ErrorText();
            return false;
        }
        std::vector<ClosingRow> rows;
        for (; !session.EOF(); session.MoveNext()) rows.push_back({session.GData(0), session.GData(2), true});
        session.MClose();
        QString why;
        if (!fnSaveMonthClosings(session, month, rows, QStringLiteral("ADMIN"), &why)) {
            *error = QStringLiteral("month closings %1: %2").arg(month, why);
            return false;
        }
    }
    return true;
}

} // namespace settlement
