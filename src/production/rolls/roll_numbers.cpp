/*
 * Works out the next number for a roll entered by hand by reading the machine's name and then the
 * stored numbers of that machine and day. The highest two-digit ending plus one is used, so gaps
 * left by deleted rolls below it are not filled. fnSaveRolls calls it inside its transaction and
 * inserts the roll before asking for another.
 */
#include "production/rolls/roll_numbers.h"

#include "app/language.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"

namespace production {

QString fnRollDateRefusal(const QString& date)
{
    return fnWorkText({"생산일자가 올바르지 않습니다: ", "Ngày sản xuất không hợp lệ: "}) + date.trimmed();
}

QString fnHandRollNumber(db::DbSession& db, const QString& machine, const QString& jobDate, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return QString();
    };
    if (!db.connection() || !db.connection()->inTransaction())
        return fail(fnWorkText({"롤 번호는 저장 중에만 만들 수 있습니다.", "Chỉ tạo được số cuộn trong khi lưu."}));
    const QString date = jobDate.trimmed();
    if (!fnIsValidDate(date)) return fail(fnRollDateRefusal(date));
    if (!db.OpenResult(QStringLiteral("SELECT MACH_NAME FROM MK_MACHINE WHERE MACH_CODE = ?"), {machine.trimmed().toStdString()}))
        return fail(db.ErrorText());
    if (db.EOF()) return fail(fnWorkText({"호기가 없습니다: ", "Không có máy: "}) + machine.trimmed());
    const QString name = db.GData(0).trimmed();
    if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM FROM MK_DAYMAKE WHERE JOB_DATE = ? AND MACH_CODE = ?"),
                       {date.toStdString(), machine.trimmed().toStdString()}))
        return fail(db.ErrorText());
    // Stays 0 when the machine has no roll that day, which makes the first number 01.
    int highest = 0;
    for (; !db.EOF(); db.MoveNext()) {
        const QString number = db.GData(0).trimmed();
        bool ok = false;
        const int sequence = number.right(2).toInt(&ok);
        // Both last characters must be digits, since toInt alone would also take an ending such as
        // "-5" or "+5".
        if (ok && number.size() >= 2 && number.at(number.size() - 1).isDigit() && number.at(number.size() - 2).isDigit())
            highest = std::max(highest, sequence);
    }
    db.MClose();
    if (highest >= 99)
        return fail(fnWorkText({"%1 호기의 %2 롤 번호(99개)를 모두 사용하였습니다.",
                                "Máy %1 đã dùng hết số cuộn (99 số) của ngày %2."}).arg(name, date));
    // Machine name "07" on 2024/03/05 with highest 4 gives "07-24030505".
    return name + QLatin1Char('-') + date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2)
        + QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

} // namespace production
