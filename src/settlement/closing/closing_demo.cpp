// The demo's month closings: the mill settles its selling customers month by month once the
// month's movements are in, so the closings are written after every area's demo writers have
// booked the year (a writer refuses a closed month, as the screens do).
#include <QDate>

#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/area.h"

namespace settlement {

bool fnClosingDemo(db::DbSession& session, QString* error)
{
    // The last year's months are closed, the month just ended is being settled (open).
    const QDate today = platform::Clock::today();
    for (int m = 12; m >= 1; --m) {
        if (!session.ExecuteSql(QStringLiteral("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN, INS_SCODE, INS_DATE) "
                                               "SELECT ?, CODE, ?, 'ADMIN', GETDATE() FROM TSL15 "
                                               "WHERE SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"),
                                {today.addMonths(-m).toString(QStringLiteral("yyyy/MM")).toStdString(),
                                 std::string(m == 1 ? "N" : "Y")})) {
            *error = QStringLiteral("month closings: ") + session.ErrorText();
            return false;
        }
    }
    return true;
}

} // namespace settlement
