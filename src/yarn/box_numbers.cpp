#include "yarn/box_numbers.h"
#include "data/dates.h"

#include <QRegularExpression>

#include "app/language.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace yarn {
namespace {

// The keys that begin with `prefix` (digits) lie in [prefix, prefix with its last digit raised):
// an index range, where a SUBSTRING of the key would read every row.
QString keyRange(const QString& column, const QString& prefix)
{
    return column + QStringLiteral(" >= ") + fnSqlStr(prefix) + QStringLiteral(" AND ") + column + QStringLiteral(" < ")
        + fnSqlStr(fnPrefixUpperBound(prefix));
}

bool isDate(const QString& date) { return data::fnIsStrictDate(date); }

// The highest `column` of `table` among keys beginning with `prefix`; false when it cannot be read.
bool highest(db::DbSession& db, const QString& table, const QString& column, const QString& prefix, QString* value)
{
    if (!db.OpenResult(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE ").arg(column, table) + keyRange(column, prefix))) return false;
    *value = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return true;
}

// The number after `digits` in `width` places; false when it is no number or has no room.
bool nextNumber(const QString& digits, int width, int* next)
{
    bool ok = true;
    const int n = digits.isEmpty() ? 0 : digits.toInt(&ok);
    if (!ok || n < 0) return false;
    *next = n + 1;
    return QString::number(*next).size() <= width;
}

QString dateRefusal(const QString& date)
{
    return fnWorkText({"입고일자가 올바르지 않습니다: %1", "Ngày nhập kho không hợp lệ: %1"}).arg(date);
}

} // namespace

Numbered fnNewBoxPrefix(db::DbSession& db, const QString& date)
{
    if (!isDate(date)) return {{}, dateRefusal(date)};
    const QString day = QString(date).remove(QLatin1Char('/'));
    QString top;
    if (!highest(db, QStringLiteral("MK_IPGO_LOG"), QStringLiteral("BARCODE"), day, &top))
        return {{}, fnWorkText({"박스 번호를 읽을 수 없습니다: %1", "Không đọc được số thùng: %1"}).arg(db.ErrorText())};
    int next = 0;
    // The highest stored number's serial is no number (a number typed by hand over the box): the
    // series cannot go on after it, and starting it again would give a number already used.
    if (!data::fnAllDigits(top.mid(8, 3)))
        return {{}, fnWorkText({"박스 번호 %1 다음 번호를 정할 수 없습니다.", "Không xác định được số thùng tiếp theo sau %1."}).arg(top)};
    if (!nextNumber(top.mid(8, 3), 3, &next))
        return {{}, fnWorkText({"%1 일자의 박스 번호(999묶음)를 모두 사용하였습니다.", "Đã dùng hết số thùng (999 lô) của ngày %1."}).arg(date)};
    return {day + QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0')), {}};
}

Numbered fnNextBoxSerial(const QString& barcode)
{
    const QString b = barcode.trimmed();
    int next = 0;
    if (b.size() != 16 || b.at(11) != QLatin1Char('-') || !nextNumber(b.mid(12), 4, &next))
        return {{}, fnWorkText({"박스 번호를 더 이을 수 없습니다: %1", "Không thể nối tiếp số thùng: %1"}).arg(b)};
    return {QString::number(next), {}};
}

QString fnBoxSerialsRoom(int first, int count)
{
    if (first >= 1 && count >= 0 && first + count - 1 <= 9999) return {};
    return fnWorkText({"한 묶음의 박스 번호는 9999까지입니다 (%1번부터 %2박스).",
                       "Số thùng của một lô tối đa là 9999 (từ số %1, %2 thùng)."}).arg(first).arg(count);
}

QString fnBoxBarcode(const QString& prefix, int serial)
{
    return prefix + QStringLiteral("-%1").arg(serial, 4, 10, QLatin1Char('0'));
}

Numbered fnNewIphaSerial(db::DbSession& db, const QString& date)
{
    if (!isDate(date)) return {{}, dateRefusal(date)};
    const QString yymm = date.mid(2, 2) + date.mid(5, 2);
    QString top;
    if (!highest(db, QStringLiteral("MK_YARN_IPHA_MAIN"), QStringLiteral("IPHA_NO"), yymm, &top))
        return {{}, fnWorkText({"입고번호를 읽을 수 없습니다: %1", "Không đọc được số phiếu nhập: %1"}).arg(db.ErrorText())};
    int next = 0;
    // As for the boxes: a serial typed by hand that is no number ends the series.
    if (!data::fnAllDigits(top.mid(4, 4)))
        return {{}, fnWorkText({"입고번호 %1 다음 번호를 정할 수 없습니다.", "Không xác định được số phiếu nhập tiếp theo sau %1."}).arg(top)};
    if (!nextNumber(top.mid(4, 4), 4, &next))
        return {{}, fnWorkText({"%1월의 입고번호를 모두 사용하였습니다.", "Đã dùng hết số phiếu nhập của tháng %1."}).arg(date.left(7))};
    return {yymm + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0')), {}};
}

QString fnIphaSuffix(const QString& typed)
{
    QString s = typed;
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s.size() < 2 ? s.rightJustified(2, QLatin1Char('0')) : typed;
}

} // namespace yarn
