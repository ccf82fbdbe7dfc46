// A round's status as of a day written by hand, for SQL by hand beside the program's: the latest
// status row of the allocation (alias `a`, MK_WS_STYLE_SUB or MK_WS_CHANGE_SUB) on or before the
// day, else its round's own (alias `round`, MK_WS_STYLE), read by a subquery of the status log
// where the program calls the status function row by row.
#pragma once

#include <QString>

#include "data/sql_text.h"

inline QString fnByHandRoundStatus(const QString& a, const QString& round, const QString& day)
{
    return QStringLiteral("COALESCE((SELECT TOP 1 ISNULL(S.STATUS, '') FROM MK_WS_STYLE_STAT S WHERE S.COM_CODE = %1.COM_CODE "
                          "AND S.PO_NO = %1.PO_NO AND S.WS_SERL = %1.WS_SERL AND S.STEP = %1.STEP AND S.NAME_NO = %1.NAME_NO "
                          "AND S.STAT_DATE <= %3 ORDER BY S.STAT_DATE DESC), ISNULL(%2.STATUS, ''))")
        .arg(a, round, fnSqlStr(day));
}
