#pragma once
// The rows of a report source as its tests compare them: the named columns of each row, '|'
// between them, each cell as the test reads it.
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "db/result_set.h"

namespace reportstest {

// The named columns of each row of `rs`, found by name (`names`: exactly or in any case); each
// cell as `cell` makes it of the column's name and the cell's text, where it is given, else the
// text as it stands. A column the result lacks is a failure, its cells left out.
inline QStringList fnSourceRows(const db::ResultSet& rs, const QStringList& columns, Qt::CaseSensitivity names = Qt::CaseSensitive,
                                const std::function<QString(const QString&, const QString&)>& cell = {})
{
    QStringList out;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        QStringList f;
        for (const QString& c : columns) {
            int i = -1;
            for (int k = 0; k < rs.columnCount(); ++k)
                if (QString::fromStdString(rs.columnName(k)).compare(c, names) == 0) i = k;
            EXPECT_GE(i, 0) << c.toStdString();
            if (i < 0) continue;
            f << (cell ? cell(c, rs.text(r, i)) : rs.text(r, i));
        }
        out << f.join('|');
    }
    return out;
}

} // namespace reportstest
