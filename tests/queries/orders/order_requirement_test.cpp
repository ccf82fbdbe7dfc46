// The procedure KNTQ0113 over the small set of order rounds: its rows per condition (period,
// customer, PO, fabric group), the cancelled rounds by the to date, values holding a quote, and
// the figures of a row made from the raw ones.
#include "db/db_session.h"
#include "queries/orders/order_requirement.h"
#include "queries/orders/order_requirement_fixture.h"

namespace {

using queriestest::OrderRounds;

QStringList run0113(QStringList values)
{
    while (values.size() < 5) values << QString();
    QStringList quoted;
    for (const QString& v : values) quoted << "'" + QString(v).replace("'", "''") + "'";
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_TRUE(s.OpenResult("EXEC KNTQ0113 " + quoted.join(", "))) << s.ErrorText().toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        EXPECT_EQ(s.FieldCount(), 19);
        QStringList f;
        for (int i = 0; i < 19; ++i) f << s.GData(i);
        out << f.join('|');
    }
    return out;
}

using namespace queriestest;

TEST_F(OrderRounds, ProcedureRowsPerCondition)
{
    const QString from = "2031/03/01", to = "2031/03/31";
    const QStringList march = {kRed1, kRed2, kBlue1, kBlue2, kBlack};
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open: the cancelled round left out", {from, to}, march},
        {"the period takes February first", {"2031/02/01", to}, QStringList({kFeb1, kFeb2}) + march},
        {"one day without a round", {"2031/03/05", "2031/03/05"}, {}},
        {"customer", {from, to, "0005"}, {kBlack}},
        {"PO", {from, to, "", "P1"}, {kRed1, kRed2, kBlue1, kBlue2}},
        {"fabric group", {from, to, "", "", "T2"}, {kBlack}},
        {"customer and fabric group of another", {from, to, "0002", "", "T2"}, {}},
        {"cancelled only after the to date: it counts", {from, "2031/04/09"}, march},
        {"cancelled by the to date: it does not", {from, "2031/04/30"}, {kRed1, kRed2, kBlue1, kBlue2}},
        {"a quote reaches the procedure as typed", {from, to, "0'05"}, {}},
        {"a code compares equal, not as a pattern", {from, to, "000%"}, {}},
        {"values with blanks around them", {" 2031/03/01 ", " 2031/03/31 ", " 0005 "}, {kBlack}},
    };
    for (const auto& c : cases) EXPECT_EQ(run0113(c.values), c.rows) << c.what;
}

TEST(OrderRequirementRow, FiguresFromTheRawFields)
{
    // date, group, customer, style, body, kind, worksheet, width, width etc, combination, kg,
    // order qty, yarn, colour, ratio, loss rate, knitting loss rate
    const struct {
        const char* what;
        QStringList raw;
        QString row;
    } cases[] = {
        {"rounded at each figure, each taken as shown",
         {"2031/03/02", "G", "C", "S", "B", "K", "W", "60", "", "R", "33.335", "100", "Y", "", "33.333", "3.333", "1.5"},
         "2031/03/02|G|C|S|B|K W|60/|R|33.34|33.34|Y|33.33|11.11|3.33|0.37|11.48|1.50|0.17|11.28"},
        {"no order quantity, no rates, no width: zeros",
         {"2031/03/02", "", "", "", "", "", "", "", "", "", "10", "", "", "", "100", "", ""},
         "2031/03/02||||||||10.00|0.00||100.00|10.00|0.00|0.00|10.00|0.00|0.00|10.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(queries::fnOrderRequirementRow(c.raw).join('|'), c.row) << c.what;
}

} // namespace
