// The procedure KNTQ0113 over the small set of order rounds: its rows per condition (period,
// customer, PO, fabric group), the cancelled rounds by the to date and by the status history,
// values holding a quote, the status read without a call per allocation line, and the figures of
// a row made from the raw ones.
#include "db/db_session.h"
#include "queries/orders/order_requirement.h"
#include "queries/orders/order_requirement_fixture.h"
#include "queries/status_lookups.h"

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

// A combination counts by its status on the to date: the latest history row on or before it (an
// empty letter counts), else its round's own status.
TEST_F(OrderRounds, TheStatusOnTheToDateFromTheHistoryElseTheRound)
{
    // AAA's March round: BLUE cancelled on 03/10 and open again on 03/20, RED cancelled on 03/15
    // and a row without a letter on 03/25; its cancelled round's RED open on 03/06
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
                     "('P1', '0002', 1, 1, 2, '2031/03/10', 'C'), ('P1', '0002', 1, 1, 2, '2031/03/20', 'N'), "
                     "('P1', '0002', 1, 1, 1, '2031/03/15', 'C'), ('P1', '0002', 1, 1, 1, '2031/03/25', NULL), "
                     "('P1', '0002', 1, 2, 1, '2031/03/06', 'N')"));
    // AAA's cancelled round, its RED reopened on 03/06 in the history
    const QString cancelledRound =
        "2031/03/05|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|100.00|100.00|CTN 30/1 WHITE|60.00|60.00|3.00|1.80|61.80|2.00|1.20|61.20";
    const QString cancelledRound2 =
        "2031/03/05|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|100.00|100.00|PE 75D|40.00|40.00|5.00|2.00|42.00|2.00|0.80|40.80";
    const struct {
        const char* what;
        QString to;
        QStringList rows;
    } cases[] = {
        {"before any history row: the rounds' own status", "2031/03/05", {kRed1, kRed2, kBlue1, kBlue2, kBlack}},
        {"the history over the round's own cancel", "2031/03/09", {kRed1, kRed2, kBlue1, kBlue2, kBlack, cancelledRound, cancelledRound2}},
        {"BLUE cancelled on the 10th", "2031/03/12", {kRed1, kRed2, kBlack, cancelledRound, cancelledRound2}},
        {"RED cancelled on the 15th too", "2031/03/17", {kBlack, cancelledRound, cancelledRound2}},
        {"BLUE open again on the 20th", "2031/03/22", {kBlue1, kBlue2, kBlack, cancelledRound, cancelledRound2}},
        {"RED's latest row has no letter: it counts", "2031/03/31", {kRed1, kRed2, kBlue1, kBlue2, kBlack, cancelledRound, cancelledRound2}},
    };
    for (const auto& c : cases) EXPECT_EQ(run0113({"2031/03/01", c.to}), c.rows) << c.what;
}

// Each allocation line's status is read with the rows in the statement, not by the status
// function once per line (on SQLite a statement of its own each, on a server the function's own).
TEST_F(OrderRounds, TheStatusIsReadWithTheRows)
{
    QStringList rows;
    const long calls = queriestest::fnStatusLookups([&] { rows = run0113({"2031/02/01", "2031/03/31"}); });
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(calls, 0);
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
