#pragma once
// The rows a statement gives on a connection, each as its fields' texts (the year-end tables'
// sources read them so, whatever their columns).
#include <QStringList>
#include <memory>
#include <vector>

#include "db/db_session.h"

namespace queriestest {

inline std::vector<QStringList> statementRows(const std::shared_ptr<db::Connection>& c, const QString& sql,
                                              const std::vector<db::Value>& params)
{
    db::DbSession s(c);
    EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText().toStdString();
    std::vector<QStringList> out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
        out.push_back(f);
    }
    s.MClose();
    return out;
}

} // namespace queriestest
