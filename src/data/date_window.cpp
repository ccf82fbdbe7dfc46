#include "data/date_window.h"

#include <cstdlib>

#include "app/globals.h"
#include "app/language.h"
#include "app/shell/error_box.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

const QString kDateError = QStringLiteral("날자 오류");

void warn(const QString& text)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, kDateError);
}

// The server's date and whether the user is exempt from the window; nullopt after the message.
struct ServerAnswer {
    QString text; // the date as the server gave it
    QDate date;
    bool exempt = false;
};

std::optional<ServerAnswer> askServer()
{
    db::DbSession s(data::fnSharedConnection());
    const bool ran = s.OpenResult(QStringLiteral(" EXEC GET_SERVER_DATE '1', ") + fnSqlStr(gsUserCode));
    if (!ran || s.EOF()) {
        // The reason under the words: a busy database or a server gone is no fault of the date.
        warn(QStringLiteral("서버의 날자를 획득하지 못하였습니다.     ") + (ran ? QString() : QStringLiteral("\n") + s.ErrorText()));
        return std::nullopt;
    }
    const QString text = s.GData(0).trimmed();
    return ServerAnswer{text, data::fnReadDate(text), s.GData(1) == QLatin1String("1")};
}

// A limit in days on one side of the server's date, reaching on to a working day.
int sideLimit(int days, int mode, const QDate& server)
{
    if (days <= 0)
        return days;
    QString limit = data::fnDateText(server.addDays(mode == 1 ? days : -days));
    return fnWorkDaySpan(mode, data::fnDateText(server), limit);
}

} // namespace

bool fnCheckDateWindow(const QString& date, int daysAhead, int daysBack, const QString& word, int quiet)
{
    if (fnIsSuperUser(gsUserCode))
        return true;
    if (date.trimmed().size() != 10)
        return false;
    const std::optional<ServerAnswer> server = askServer();
    if (!server)
        return false;
    if (server->exempt)
        return true;

    // A server date that is no day is the server's fault, not the date the clerk typed: he is told
    // so, with what the server gave under it.
    if (!server->date.isValid()) {
        warn(QStringLiteral("서버의 날자를 획득하지 못하였습니다.     ")
             + (server->text.isEmpty() ? QString() : QStringLiteral("\n") + server->text));
        return false;
    }
    const QDate entered = data::fnReadDate(date);
    if (!entered.isValid()) {
        warn(QStringLiteral("날자 입력이 잘못되었습니다.     "));
        return false;
    }
    const int years = std::abs(entered.year() - server->date.year());
    if (years >= 100) {
        warn(QStringLiteral("날자 입력이 잘못되었습니다.     "));
        return false;
    }
    if (years >= 5) {
        const int answer = platform::Dialogs::current().msgBox(
            QStringLiteral("입력된 날자의 년도가 5년이상 차이가 납니다.     \r\n계속 하시겠습니까?     "),
            platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("날자 확인"));
        if (answer != platform::ID_YES)
            return false;
    }

    // Only a limit read from the calendar can be unread: a negative one the caller passed (-2 among
    // them) is a limit no date meets, told below.
    const int ahead = sideLimit(daysAhead, 1, server->date);
    if (daysAhead > 0 && ahead == kWorkDaysUnread)
        return false;
    const int back = sideLimit(daysBack, 2, server->date);
    if (daysBack > 0 && back == kWorkDaysUnread)
        return false;
    if (ahead < 0 || back < 0) {
        warn(QStringLiteral("해당 자료의 날자를 기준으로 날자계산을 할 수 없습니다.     "));
        return false;
    }
    const qint64 span = server->date.daysTo(entered);
    if (span == 0)
        return true;
    const bool past = span < 0;
    if (past ? -span <= back : span <= ahead)
        return true;
    if (quiet == 0)
        warn((past ? QStringLiteral("과거") : QStringLiteral("미래")) + QStringLiteral(" 데이터는 ") + word.trimmed()
             + QStringLiteral("할 수 없습니다.     "));
    return false;
}

QString fnDateWindowRefusal(DateWindowAction action)
{
    // The writers refuse without knowing which side the date fell on: both are named.
    return action == DateWindowAction::Delete
        ? fnWorkText({"과거/미래 데이터는 삭제할 수 없습니다.", "Không thể xóa dữ liệu quá khứ/tương lai."})
        : fnWorkText({"과거/미래 데이터는 저장할 수 없습니다.", "Không thể lưu dữ liệu quá khứ/tương lai."});
}

int fnWorkDaySpan(int mode, const QString& serverDate, QString& limit)
{
    limit = limit.left(4) + QLatin1Char('/') + limit.mid(5, 2) + QLatin1Char('/') + limit.mid(8, 2);
    const bool forward = mode == 1;
    const QString sql = (forward ? QStringLiteral(" SELECT MIN(JAKUP_DATE) AS JAKUP_DATE ")
                                 : QStringLiteral(" SELECT MAX(JAKUP_DATE) AS JAKUP_DATE "))
        + QStringLiteral("\r\n FROM TPD16 \r\n")
        + (forward ? QStringLiteral(" WHERE JAKUP_DATE >= ") : QStringLiteral(" WHERE JAKUP_DATE <= "))
        + fnSqlStr(limit) + QStringLiteral(" \r\n AND HUIL_GU = '0' \r\n");
    db::DbSession s(data::fnSharedConnection());
    // The reason of a read that cannot run is told; the window's own word would blame the date.
    if (!s.OpenResult(sql, 1, 3)) {
        sbErrorBox(s.ErrorText());
        return kWorkDaysUnread;
    }
    if (s.EOF())
        return -1;
    // No working day on that side: the window there shrinks to the server's date itself.
    const QDate found = data::fnReadDate(s.GData(0).trimmed());
    const QDate server = data::fnReadDate(serverDate);
    if (!found.isValid() || !server.isValid())
        return 0;
    return int(std::abs(server.daysTo(found)));
}

bool fnIsMonthClosed(const QString& customer, const QString& date)
{
    const QString sql = QStringLiteral(" SELECT count(*) FROM MK_MAGAM_JUNG A\r\n")
        + QStringLiteral(" WHERE A.YYYYMM = LEFT(DBO.MAGAM_DATE(") + fnSqlStr(date) + QLatin1Char(',')
        + fnSqlStr(customer) + QStringLiteral("),7)\r\n") + QStringLiteral("   AND A.COM_CODE = ") + fnSqlStr(customer)
        + QStringLiteral("\r\n") + QStringLiteral("   AND UPPER(LTRIM(RTRIM(ISNULL(A.GUBN, 'N')))) = 'Y'\r\n");
    // The flag is compared blind to case and blanks, as the server's own collation compares it: a
    // lock typed " y " by hand closes the month for every screen alike.
    db::DbSession s(data::fnSharedConnection());
    // Nor can a count that cannot be read at all say the month is open.
    if (!s.OpenResult(sql, 1, 3))
        return true;
    bool ok = false;
    const int count = s.GData(0).toInt(&ok);
    // A count that cannot be read counts as closed: better refused than written into a closed month.
    return !ok || count == 1;
}
