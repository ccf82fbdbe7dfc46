/*
 * Checks and proposes machine codes through the caller's session, and builds the machine order
 * twice, as ORDER BY text and as a comparable key. The two forms of the order have to change
 * together, or sorted lines and queried rows would disagree.
 */
#include "masters/plant/machine_code.h"

#include <algorithm>
#include <vector>

#include "data/number_order.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace {

constexpr int kLastCode = 9999;

QString fourDigits(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

} // namespace

bool fnMachineCodeExists(db::DbSession& db, const QString& code)
{
    const bool found = db.OpenResult(QStringLiteral("SELECT MACH_CODE FROM MK_machine WHERE \r\nMACH_CODE = ")
                                         + fnSqlStr(code.trimmed()),
                                     1, 3)
        && db.RecordCount() != 0;
    db.MClose();
    return found;
}

QString fnNextMachineCode(db::DbSession& db)
{
    // Indexed by the number itself, hence one slot more than the highest code; slot 0 is never
    // proposed.
    std::vector<bool> used(kLastCode + 1, false);
    int highest = 0;
    if (db.OpenResult(QStringLiteral("SELECT MACH_CODE FROM MK_machine"), 1, 3)) {
        for (; !db.EOF(); db.MoveNext()) {
            bool ok = false;
            const int n = db.GData(0).trimmed().toInt(&ok);
            if (!ok || n < 0 || n > kLastCode) continue; // not a machine number
            used[std::size_t(n)] = true;
            highest = std::max(highest, n);
        }
    }
    db.MClose();
    // With 0012 and 0047 stored this gives 0048. Once 9999 is stored, the scan below takes the
    // lowest gap, such as 0003 after 0001 and 0002.
    if (highest < kLastCode) return fourDigits(highest + 1);
    for (int n = 1; n <= kLastCode; ++n)
        if (!used[std::size_t(n)]) return fourDigits(n);
    return {};
}

QString fnMachineOrderSql(const QString& nameColumn, const QString& codeColumn)
{
    return fnNumberFirstOrder(nameColumn) + (codeColumn.isEmpty() ? QString() : QStringLiteral(", ") + codeColumn);
}

MachineOrderKey fnMachineOrderKey(const QString& name, const QString& code)
{
    // as the statement reads it: blanks around the name not counted, up to nine digits a number
    qsizetype from = 0, to = name.size();
    while (from < to && name[from] == QLatin1Char(' ')) ++from;
    while (to > from && name[to - 1] == QLatin1Char(' ')) --to;
    const QString n = name.mid(from, to - from);
    const bool digits = !n.isEmpty() && n.size() <= 9 && std::all_of(n.begin(), n.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // "25" gives {0, 25, "25", code} and "K01" gives {1, 0, "K01", code}, so digit names come
    // first; "2" and "02" tie on the number and fall to the text.
    return {digits ? 0 : 1, digits ? n.toLongLong() : 0, name, code};
}
