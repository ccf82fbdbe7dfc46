/*
 * Hands out the next yarn code of a grade and composes yarn names, with database reads for the
 * highest code and for a name in use. The rule for the next code works on plain values, and the
 * read wraps it. Reading a code does not reserve it: two sessions that read before either inserts
 * get the same one.
 */
#include "masters/materials/yarn_code.h"

#include "data/sql_text.h"
#include "db/db_session.h"

namespace masters {

YarnCodeRange fnYarnCodeRange(int gradePosition)
{
    switch (gradePosition) {
    case 1: return {QStringLiteral("00000"), 39999};
    case 2: return {QStringLiteral("40000"), 59999};
    case 3: return {QStringLiteral("60000"), 79999};
    case 4: return {QStringLiteral("80000"), 99999};
    default: return {};
    }
}

NextYarnCode fnNextYarnCode(int gradePosition, const QString& highest)
{
    const YarnCodeRange range = fnYarnCodeRange(gradePosition);
    NextYarnCode next;
    // Set before the early returns, so that a caller can name the last code when the range is used
    // up.
    next.last = range.last;
    if (range.first.isEmpty()) return next;
    const QString top = highest.trimmed();
    if (top.isEmpty()) {
        next.code = range.first;
        return next;
    }
    bool ok = false;
    const int n = top.toInt(&ok) + 1;
    // A stored code that is no number, or one below the range, cannot be counted on: the range
    // starts again at its first code rather than handing out a code of another grade.
    const int start = range.first.toInt();
    // In grade 2, "40107" gives 40108, while "12" gives 13, which is below the range, and so
    // 40000. "59999" gives 60000, which is past the end and counts as used up.
    const int candidate = ok && n > start ? n : start;
    if (candidate > range.last) {
        next.exhausted = true;
        return next;
    }
    next.code = QStringLiteral("%1").arg(candidate, 5, 10, QLatin1Char('0'));
    return next;
}

bool fnReadNextYarnCode(db::DbSession& db, int gradePosition, NextYarnCode& next, QString& error)
{
    // A trial run without a highest code: an empty result means the position has no range, so the
    // query is spared. The caller then gets true with an empty code and `exhausted` false.
    next = fnNextYarnCode(gradePosition, {});
    if (next.code.isEmpty()) return true;
    const QString sql = QStringLiteral("SELECT MAX(YARN_CODE) FROM MK_YARN_CODE WHERE YARN_GRADE = ")
        + fnSqlStr(QString::number(gradePosition));
    if (!db.OpenResult(sql, 1, 3)) {
        error = db.ErrorText();
        return false;
    }
    const QString highest = db.EOF() ? QString() : db.GData(0);
    db.MClose();
    next = fnNextYarnCode(gradePosition, highest);
    return true;
}

QString fnYarnName(const QString& kind, const QString& count, const QString& mix, const QString& melange,
                   const QString& colour, const QString& other)
{
    QString name = kind.trimmed() + count.trimmed();
    if (!mix.trimmed().isEmpty()) name += QLatin1Char('(') + mix.trimmed() + QLatin1Char(')');
    if (!melange.trimmed().isEmpty()) name += QStringLiteral(" (") + melange.trimmed() + QLatin1Char(')');
    if (!colour.trimmed().isEmpty()) name += QLatin1Char(' ') + colour.trimmed();
    if (!other.trimmed().isEmpty()) name += QLatin1Char(' ') + other.trimmed();
    return name.toUpper();
}

// The result has three values and must not be tested as a bool, since -1 for a failed read would
// count as taken.
int fnYarnNameTaken(db::DbSession& db, const QString& name, QString& error)
{
    const QString sql = QStringLiteral("SELECT YARN_NAME FROM MK_YARN_CODE WHERE YARN_NAME = ") + fnSqlStr(name);
    if (!db.OpenResult(sql, 1, 3)) {
        error = db.ErrorText();
        return -1;
    }
    const bool taken = !db.EOF();
    db.MClose();
    return taken ? 1 : 0;
}

} // namespace masters
