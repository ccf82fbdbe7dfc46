// The procedure KNTQ0210_2 over the small set of March issues and floor returns: the k-th issue
// of a lot beside its k-th return, either side blank, the crews, and the rows per condition.
#include <map>

#include "queries/yarn/issues/issue_return_fixture.h"

namespace {

using queriestest::IssueReturns;

// The 16 values as the screen sends them (all March, serial 0), some replaced.
QString exec0210_2(const std::map<int, QString>& given)
{
    QStringList values = {"2031/03/01", "2031/03/31", "", "", "", "", "", "", "", "", "", "", "", "", "", "0"};
    for (const auto& [position, v] : given) values[position - 1] = v;
    return "EXEC KNTQ0210_2\r\n" + queriestest::quoted(values).join(",") + "\r\n";
}

// Every row in full, numbers as numbers whatever the backend's decimal text.
QStringList run0210_2(const std::map<int, QString>& given)
{
    return queriestest::procedureRows(exec0210_2(given), 15, {8, 9, 13, 14});
}

// The rows by customer, style, yarn, lot, issue day and return day.
QStringList keys0210_2(const std::map<int, QString>& given)
{
    QStringList out;
    for (const QString& row : run0210_2(given)) {
        const QStringList f = row.split('|');
        out << QStringList{f[0], f[1], f[2], f[3], f[5], f[10]}.join('|');
    }
    return out;
}

const QString kS1Ctn = "AAA|S1|CTN 20/1|L-2|2031/03/02|";
const QString kS1Mel1 = "AAA|S1|MEL 30/1|L-1|2031/03/02|2031/03/03";
const QString kS1Mel2 = "AAA|S1|MEL 30/1|L-1|2031/03/03|";
const QString kSample = "AAA|샘플-A|CTN 20/1|L-2|2031/03/02|";
const QString kB = "BBB|S1|MEL 30/1|L-1|2031/03/03|2031/03/03";

TEST_F(IssueReturns, IssuesBesideReturnsInFull)
{
    // Two lines of one paper, machine and lot are one issue; the returned boxes are counted; the
    // crew is the receiver's or the requester's team, else the machine's department.
    EXPECT_EQ(run0210_2({}), QStringList({
                                 "AAA|S1|CTN 20/1|L-2|SUPA|2031/03/02|편직1반|1호|1|20|||||",
                                 "AAA|S1|MEL 30/1|L-1|SUPA|2031/03/02|편직1반|1호|3|75|2031/03/03|편직2반|1호|2|10",
                                 "AAA|S1|MEL 30/1|L-1|SUPA|2031/03/03|1공장|2호|3|75.5|||||",
                                 "AAA|샘플-A|CTN 20/1|L-2|SUPA|2031/03/02|편직2반|2호|1|10|||||",
                                 "BBB|S1|MEL 30/1|L-1|SUPA|2031/03/03|편직1반|1호|2|40|2031/03/03|1공장|2호|1|7",
                             }));
}

TEST_F(IssueReturns, RowsPerCondition)
{
    const struct {
        const char* what;
        std::map<int, QString> given;
        QStringList want;
    } cases[] = {
        {"everything", {}, {kS1Ctn, kS1Mel1, kS1Mel2, kSample, kB}},
        {"customer", {{3, "0003"}}, {kB}},
        {"PO", {{4, "P2"}}, {kSample}},
        {"yarn grade", {{5, "2"}}, {kS1Ctn, kSample}},
        {"yarn group", {{6, "MEL"}}, {kS1Mel1, kS1Mel2, kB}},
        {"yarn group, exact", {{6, "ME"}}, {}},
        {"thickness", {{7, "20"}}, {kS1Ctn, kSample}},
        {"colour", {{8, "RED"}}, {kS1Mel1, kS1Mel2, kB}},
        {"lot", {{9, "L-2"}}, {kS1Ctn, kSample}},
        {"lot, exact", {{9, "L-"}}, {}},
        {"a quote in the lot", {{9, "L'1"}}, {}},
        {"sample style", {{10, "SMP-1"}}, {kSample}},
        {"sales team", {{11, "2022"}}, {kB}},
        {"buyer", {{12, "B2"}}, {kB}},
        {"division", {{13, "D1"}}, {kS1Ctn, kS1Mel1, kS1Mel2, kSample}},
        {"melange", {{14, "M2"}}, {kS1Ctn, kSample}},
        {"other name with a quote, as typed", {{15, "E'2"}}, {kS1Ctn, kSample}},
        // The serial: on the issue paper a text, on the return paper a number; counted wide.
        {"serial 1", {{16, "1"}}, {kS1Ctn, "AAA|S1|MEL 30/1|L-1|2031/03/02|2031/03/03"}},
        {"serial 2: its issue alone, numbered afresh", {{16, "2"}}, {"AAA|S1|MEL 30/1|L-1|2031/03/03|"}},
        {"a serial past 16 bits", {{16, "70000"}}, {kB}},
        {"serial 0 is all", {{16, "0"}}, {kS1Ctn, kS1Mel1, kS1Mel2, kSample, kB}},
        {"an empty serial is all", {{16, ""}}, {kS1Ctn, kS1Mel1, kS1Mel2, kSample, kB}},
        // The period bounds both sides; each side is numbered afresh within it.
        {"the 3rd: issue and return side by side", {{1, "2031/03/03"}, {2, "2031/03/03"}},
         {"AAA|S1|MEL 30/1|L-1|2031/03/03|2031/03/03", kB}},
        {"the 2nd: no returns", {{2, "2031/03/02"}}, {kS1Ctn, "AAA|S1|MEL 30/1|L-1|2031/03/02|", kSample}},
        {"a period with nothing", {{1, "2031/04/01"}, {2, "2031/04/30"}}, {}},
        {"an open end", {{1, "2031/03/03"}, {2, ""}}, {"AAA|S1|MEL 30/1|L-1|2031/03/03|2031/03/03", kB}},
    };
    for (const auto& c : cases) EXPECT_EQ(keys0210_2(c.given), c.want) << c.what;
}

} // namespace
