/*
 * Proposes the next document number by reading the highest one in use and adding one, or by asking
 * the server procedure MAKE_SERL. Nothing here reserves a number, so a caller that stores one must
 * read it and write its row in the same transaction. Functions with an error parameter hand the
 * text back, while the others show a box themselves; failure is 0 or an empty string. nextPoNo
 * serves both PO number makers, and fnNextCode holds the counting rule for the plain codes and the
 * daily paper numbers.
 */
#include "data/numbering.h"
#include "app/language.h"
#include "data/dates.h"

#include <QRegularExpression>

#include "app/shell/error_box.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

void numberingError(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_CRITICAL, title);
}

QString nextPoNo(db::DbSession& s, const QString& yearMonth)
{
    if (!s.connection() || !s.connection()->inTransaction()) {
        // Outside the save's transaction two workstations would read the same highest number.
        sbErrorBox(fnWorkText({"PO 번호는 저장 중에만 만들 수 있습니다.", "Chỉ tạo được số PO trong khi lưu."}));
        return {};
    }
    // The % is appended after fnSqlLikeText has handled the month, so it stays a wildcard and
    // matches every serial of that month.
    const QString sql = QStringLiteral("select max(PO_NO) from mk_jstyle\n where po_no like ")
        + fnSqlStr(fnSqlLikeText(yearMonth) + QLatin1Char('%'));
    if (!s.OpenResult(sql, 1, 3)) {
        sbErrorBox(s.ErrorText());
        return {};
    }
    const QString highest = s.GData(0).trimmed();
    s.MClose();
    if (highest.isEmpty())
        return yearMonth + QStringLiteral("0001");
    bool ok = false;
    const qlonglong number = highest.toLongLong(&ok);
    // Six digits of month and four of serial are required, because the test below takes the last
    // four characters as the serial.
    if (!ok || highest.size() != 10) {
        sbErrorBox(fnWorkText({"PO 번호를 읽을 수 없습니다: ", "Không đọc được số PO: "}) + highest);
        return {};
    }
    // Adding one to a serial of 9999 would carry into the month: 2024129999 would become
    // 2024130000.
    if (highest.right(4) == QLatin1String("9999")) {
        numberingError(fnWorkText({"%1 의 PO 번호(9999건)를 모두 사용하였습니다.     ",
                                   "Đã dùng hết số PO (9999 số) của %1.     "})
                           .arg(yearMonth),
                       QStringLiteral("번호 오류"));
        return {};
    }
    return QStringLiteral("%1").arg(number + 1, 10, 10, QLatin1Char('0'));
}

} // namespace

// Runs MAKE_SERL and takes the first column of its first row as the serial. The error pointer may
// be null, and it is left untouched on success.
int fnNextSerial(db::DbSession& db, const QString& date, const QString& machine, const QString& kind, const QString& fourth,
                 QString* error)
{
    const QString sql = QStringLiteral(" EXEC MAKE_SERL \r\n") + QStringLiteral(" ") + fnSqlStr(date.trimmed())
        + QStringLiteral(",  ") + fnSqlStr(machine.trimmed()) + QStringLiteral(",  ") + fnSqlStr(kind.trimmed())
        + QStringLiteral(",  ") + fnSqlStr(fourth.trimmed()) + QStringLiteral("\r\n");
    if (!db.OpenResult(sql, 1, 3)) {
        if (error) *error = db.ErrorText();
        return 0;
    }
    bool ok = false;
    // Without a row ok stays false, so an empty result ends in the general error just as a text
    // that is no number does.
    const qlonglong serial = db.EOF() ? 0 : db.GData(0).trimmed().toLongLong(&ok);
    db.MClose();
    if (ok && serial > 0 && serial <= 32767)
        return int(serial);
    if (error)
        *error = ok && serial > 32767 ? fnWorkText({"일련번호가 32767을 넘어 더 만들 수 없습니다.     ",
                                                  "Số thứ tự vượt quá 32767, không thể tạo thêm.     "})
                                      : QStringLiteral("오류가 발생했습니다. 관리자에게 문의하십시오.     ");
    return 0;
}

int fnMakeSerial(const QString& date, const QString& machine, const QString& kind, const QString& fourth)
{
    db::DbSession s(data::fnSharedConnection());
    QString error;
    const int serial = fnNextSerial(s, date, machine, kind, fourth, &error);
    if (serial > 0)
        return serial;
    numberingError(error.startsWith(QStringLiteral("일련번호")) ? error
                                                                : QStringLiteral("오류가 발생했습니다. 관리자에게 문의하십시오.     "),
                   QStringLiteral("스케줄 둥록"));
    return 0;
}

QString fnGetPoNo(const QString& mode, const QString& styleNo, const QString& customer)
{
    // Both are required in mode "M" as well, although the new number is not built from them.
    if (styleNo.trimmed().isEmpty() || customer.isEmpty())
        return {};
    db::DbSession s(data::fnSharedConnection());
    // A read that cannot run is told: an empty number alone reads as a style that has none.
    if (!s.OpenResult(QStringLiteral("select convert(varchar(6), getdate(), 112 ) "), 1, 3)) {
        sbErrorBox(s.ErrorText());
        return {};
    }
    // Style 112 writes yyyymmdd and varchar(6) keeps yyyymm, so the month follows the server's
    // clock and not the workstation's.
    const QString yearMonth = s.GData(0).trimmed();
    s.MClose();
    if (mode == QLatin1String("M"))
        return nextPoNo(s, yearMonth);

    // The stored style number is trimmed in the statement and the given one here, so blanks on
    // either side do not prevent a match.
    const QString sql = QStringLiteral("select PO_NO from mk_jstyle\n where com_code = ") + fnSqlStr(customer.trimmed())
        + QStringLiteral(" and ltrim(rtrim(style_no)) = ") + fnSqlStr(styleNo.trimmed());
    if (!s.OpenResult(sql, 1, 3)) {
        sbErrorBox(s.ErrorText());
        return {};
    }
    const QString poNo = s.GData(0);
    s.MClose();
    return poNo;
}

QString fnNewPoNo(db::DbSession& db)
{
    if (!db.OpenResult(QStringLiteral("select convert(varchar(6), getdate(), 112 ) "), 1, 3)) {
        sbErrorBox(db.ErrorText());
        return {};
    }
    const QString yearMonth = db.GData(0).trimmed();
    // The result is closed before nextPoNo opens its own on the same session.
    db.MClose();
    return nextPoNo(db, yearMonth);
}

// With width 3, "009" gives "010", an empty text gives "001", and "999" gives an empty string.
QString fnNextCode(const QString& highest, int width)
{
    const QString text = highest.trimmed();
    qlonglong next = 1;
    if (!text.isEmpty()) {
        bool ok = false;
        next = text.toLongLong(&ok) + 1;
        // A failed conversion yields 0 and so next would be 1, a valid-looking first code; only ok
        // tells the two apart. Negative input is stopped by next < 1.
        if (!ok || next < 1)
            return {};
    }
    // The length is checked before padding, since the field width of arg is only a minimum and
    // would let a longer number through.
    if (QString::number(next).size() > width)
        return {};
    return QStringLiteral("%1").arg(next, width, 10, QLatin1Char('0'));
}

// The table, column and where texts enter the statement as given, so values inside where must
// already be quoted by the caller.
QString fnNextCodeOf(db::DbSession& db, const QString& table, const QString& column, const QString& where, int width,
                     const QString& what)
{
    const QString sql = QStringLiteral("SELECT MAX(") + column + QStringLiteral(") FROM ") + table
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    if (!db.OpenResult(sql, 1, 3)) {
        numberingError(db.ErrorText(), QStringLiteral("번호 오류"));
        return {};
    }
    const QString highest = db.GData(0).trimmed();
    db.MClose();
    return fnNextCodeTold(highest, width, what);
}

QString fnNextCodeTold(const QString& highest, int width, const QString& what)
{
    const QString next = fnNextCode(highest, width);
    if (next.isEmpty()) {
        // fnNextCode returns the same empty string for both failures, so the text is converted
        // again to choose between "used up" and "cannot be read".
        bool number = false;
        highest.toLongLong(&number);
        numberingError(number ? fnWorkText({"%1 번호를 모두 사용하였습니다.     (%2)", "Đã dùng hết số %1.     (%2)"}).arg(what, highest)
                              : fnWorkText({"%1 번호를 읽을 수 없습니다: %2", "Không đọc được số %1: %2"}).arg(what, highest),
                       QStringLiteral("번호 오류"));
    }
    return next;
}

// Here error must not be null: it is written on each failure and cleared on success.
QString fnDailyPaperNo(db::DbSession& db, const QString& table, const QString& date, QString* error)
{
    const QString d = date.trimmed();
    if (!data::fnIsStrictDate(d)) {
        *error = fnWorkText({"일자가 올바르지 않습니다: %1", "Ngày không hợp lệ: %1"}).arg(d);
        return {};
    }
    // Without its slashes the date is the eight-digit prefix that the search, the cut below and
    // the new number share.
    const QString day = QString(d).remove(QLatin1Char('/'));
    // A pattern of digits only: the server's collation orders punctuation before digits, so a
    // key range closed by a non-digit would miss the date's numbers there.
    if (!db.OpenResult(QStringLiteral("SELECT MAX(PAPER_NO) FROM ") + table + QStringLiteral(" WHERE PAPER_NO LIKE ?"),
                       {db::Value((day + QStringLiteral("%")).toStdString())})) {
        *error = fnWorkText({"송장번호를 읽을 수 없습니다: %1", "Không đọc được số hóa đơn: %1"}).arg(db.ErrorText());
        return {};
    }
    const QString highest = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    // Only the serial after the eight date digits is counted, so it cannot carry into the day: a
    // highest number ending in 07 gives "08", and 99 would need three digits and gives an empty
    // string.
    const QString next = fnNextCode(highest.isEmpty() ? QString() : highest.mid(8), 2);
    if (next.isEmpty()) {
        *error = fnWorkText({"%1 일자의 송장번호(99건)를 모두 사용하였습니다.", "Đã dùng hết số hóa đơn (99 số) của ngày %1."}).arg(d);
        return {};
    }
    error->clear();
    return day + next;
}
