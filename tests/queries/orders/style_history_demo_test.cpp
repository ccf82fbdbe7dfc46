// The style in/out history's procedures over the demo with every condition open: the order list
// has yarn received and fabric shipped, and per customer its figures are those of its details.
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "db/db_session.h"
#include "db/registry.h"
#include <set>

#include "masters/masters_fixture.h"
#include "queries/orders/style_history.h"

namespace {

using masterstest::MastersTest;

struct Rows {
    std::vector<QStringList> rows;
};

Rows procedure(const QString& sql, int fields)
{
    db::DbSession s(gobjConnHolder->Connection());
    Rows out;
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i = 0; i < fields; ++i) f << s.GData(i);
        out.rows.push_back(f);
    }
    return out;
}

double sum(const Rows& r, int field, const QString& com = {})
{
    double t = 0;
    for (const QStringList& f : r.rows)
        if (com.isEmpty() || f[0] == com) t += f[field].toDouble();
    return t;
}

TEST_F(MastersTest, StyleHistoryOverTheDemo)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    queries::registerStyleHistoryProcedures(db::Registry::instance());
    const QString open = "'2000/01/01', '2099/12/31'";
    const Rows list = procedure("EXEC KNTQ0118 " + open + ", '', '', '', '', '', '', ''", 22);
    ASSERT_FALSE(list.rows.empty());
    EXPECT_GT(sum(list, 16), 0.0);
    EXPECT_GT(sum(list, 19), 0.0);
    // Each customer's yarn and fabric details add up to its rows of the list.
    std::set<QString> customers;
    for (const QStringList& f : list.rows) customers.insert(f[0]);
    for (const QString& com : customers) {
        const QString keys = open + ", '" + com + "', '', '', '', '', '', '', ''";
        const Rows yarns = procedure("EXEC KNTQ0118_1 " + keys, 10), fabrics = procedure("EXEC KNTQ0118_3 " + keys + ", ''", 10);
        EXPECT_NEAR(sum(yarns, 7), sum(list, 15, com), 0.005) << com.toStdString();
        EXPECT_NEAR(sum(yarns, 8), sum(list, 16, com), 0.005) << com.toStdString();
        EXPECT_NEAR(sum(fabrics, 6), sum(list, 14, com), 0.005) << com.toStdString();
        EXPECT_NEAR(sum(fabrics, 8), sum(list, 19, com), 0.005) << com.toStdString();
        EXPECT_NEAR(sum(fabrics, 7), sum(list, 18, com), 0.5) << com.toStdString();
    }
    // A representative group of the demo lists its styles.
    const Rows groups = procedure("SELECT COM_CODE, MPO_NO FROM MK_MSTYLE", 2);
    ASSERT_FALSE(groups.rows.empty());
    const QStringList g = groups.rows.front();
    EXPECT_FALSE(procedure("EXEC KNTQ0118 " + open + ", '" + g[0] + "', '" + g[1] + "', '1', '', '', '', ''", 22).rows.empty());
}

} // namespace
