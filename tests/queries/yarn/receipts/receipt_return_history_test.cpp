// The procedure KNTQ0203 over the small set of March receipts and returns: the k-th receipt of a
// lot beside its k-th return, either side blank, the rows per condition and per layout, values
// holding a quote or a wildcard, and the contacts' view.
#include <map>

#include "queries/yarn/receipts/receipt_return_fixture.h"

namespace {

using queriestest::ReceiptReturns;

// The 18 values as the screen sends them (all March, every work kind, by style), some replaced.
QString exec0203(const std::map<int, QString>& given)
{
    QStringList values = {"2031/03/01", "2031/03/31", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1", ""};
    for (const auto& [position, v] : given) values[position - 1] = v;
    return " EXEC KNTQ0203\r\n" + queriestest::quoted(values).join(", ") + "\r\n";
}

// Every row in full, numbers as numbers whatever the backend's decimal text.
QStringList run0203(const std::map<int, QString>& given)
{
    return queriestest::procedureRows(exec0203(given), 17, {9, 10, 14, 15});
}

// The rows by customer, group value, lot, receipt day and return day.
QStringList keys0203(const std::map<int, QString>& given)
{
    QStringList out;
    for (const QString& row : run0203(given)) {
        const QStringList f = row.split('|');
        out << QStringList{f[0], f[2], f[5], f[8], f[13]}.join('|');
    }
    return out;
}

const QString kL1a = "0002|S1|L-1|2031/03/02|2031/03/04";
const QString kL1b = "0002|S1|L-1|2031/03/05|";
const QString kL1c = "0002|S1|L-1|2031/03/09|";
const QString kL2 = "0002|S2|L-2|2031/03/03|";
const QString kLS = "0002|샘플|L-S|2031/03/10|";
const QString kL7 = "0003|S3|L-7||2031/03/07";
const QString kL3 = "0003|S3|L%3|2031/03/04|";

TEST_F(ReceiptReturns, ReceiptsBesideReturnsInFull)
{
    EXPECT_EQ(run0203({}),
              QStringList({"0002|AAA|S1|10001|MEL 30/1|L-1|0201|SUPA|2031/03/02|3|75.5|0201|SUPA|2031/03/04|1|24.5|P1",
                           "0002|AAA|S1|10001|MEL 30/1|L-1|0201|SUPA|2031/03/05|1|20||||||P1",
                           "0002|AAA|S1|10001|MEL 30/1|L-1|0202|SUPB|2031/03/09|4|100||||||P1",
                           "0002|AAA|S2|10002|CTN 20/1|L-2|0201|SUPA|2031/03/03|5|110.25||||||P2",
                           "0002|AAA|샘플|10002|CTN 20/1|L-S|0201|SUPA|2031/03/10|1|10||||||P9",
                           "0003|BBB|S3|10002|CTN 20/1|L-7||||||0202|SUPB|2031/03/07|2|30|P3",
                           "0003|BBB|S3|10001|MEL 30/1|L%3|0201|SUPA|2031/03/04|2|40||||||P3"}));
    // By yarn: the yarn name is the group value, the style the other; ordered by them.
    EXPECT_EQ(run0203({{17, "2"}}),
              QStringList({"0002|AAA|CTN 20/1|10002|S2|L-2|0201|SUPA|2031/03/03|5|110.25||||||P2",
                           "0002|AAA|CTN 20/1|10002|샘플|L-S|0201|SUPA|2031/03/10|1|10||||||P9",
                           "0002|AAA|MEL 30/1|10001|S1|L-1|0201|SUPA|2031/03/02|3|75.5|0201|SUPA|2031/03/04|1|24.5|P1",
                           "0002|AAA|MEL 30/1|10001|S1|L-1|0201|SUPA|2031/03/05|1|20||||||P1",
                           "0002|AAA|MEL 30/1|10001|S1|L-1|0202|SUPB|2031/03/09|4|100||||||P1",
                           "0003|BBB|CTN 20/1|10002|S3|L-7||||||0202|SUPB|2031/03/07|2|30|P3",
                           "0003|BBB|MEL 30/1|10001|S3|L%3|0201|SUPA|2031/03/04|2|40||||||P3"}));
}

TEST_F(ReceiptReturns, RowsPerCondition)
{
    const struct {
        const char* what;
        std::map<int, QString> given;
        QStringList want;
    } cases[] = {
        {"everything", {}, {kL1a, kL1b, kL1c, kL2, kLS, kL7, kL3}},
        {"customer", {{3, "0003"}}, {kL7, kL3}},
        {"PO", {{4, "P2"}}, {kL2}},
        {"the sample order's PO", {{4, "P9"}}, {kLS}},
        {"yarn grade", {{5, "02"}}, {kL2, kLS, kL7}},
        {"yarn kind", {{6, "MEL"}}, {kL1a, kL1b, kL1c, kL3}},
        {"yarn kind, exact", {{6, "ME"}}, {}},
        {"yarn count", {{7, "20"}}, {kL2, kLS, kL7}},
        {"colour", {{8, "RED"}}, {kL1a, kL1b, kL1c, kL3}},
        {"lot from its beginning", {{9, "L-"}}, {kL1a, kL1b, kL1c, kL2, kLS, kL7}},
        {"a % in the lot is itself", {{9, "L%"}}, {kL3}},
        {"a _ in the lot is itself", {{9, "L_"}}, {}},
        {"a quote in the lot", {{9, "L'1"}}, {}},
        {"sample style", {{10, "SMP-1"}}, {kLS}},
        {"sales team", {{11, "2022"}}, {kL7, kL3}},
        {"buyer", {{12, "B1"}}, {kL1a, kL1b, kL1c, kL2, kLS}},
        {"division", {{13, "D2"}}, {kL7, kL3}},
        {"milange", {{14, "M2"}}, {kL2, kLS, kL7}},
        {"other name", {{15, "E1"}}, {kL1a, kL1b, kL1c, kL3}},
        {"contact", {{16, "MR KIM"}}, {kL1a, kL1b, kL1c, kL7, kL3}},
        {"main work", {{18, "1"}}, {kL1a, kL1b, kL1c, kL2, kL7, kL3}},
        {"samples", {{18, "2"}}, {kLS}},
        // The period bounds both sides; each side is numbered afresh within it.
        {"first days", {{2, "2031/03/05"}}, {kL1a, kL1b, kL2, kL3}},
        {"last days", {{1, "2031/03/06"}}, {"0002|S1|L-1|2031/03/09|", kLS, kL7}},
        {"a return of the lot alone", {{1, "2031/03/04"}, {2, "2031/03/04"}}, {"0002|S1|L-1||2031/03/04", kL3}},
        {"an open end", {{1, "2031/03/06"}, {2, ""}}, {"0002|S1|L-1|2031/03/09|", kLS, kL7}},
    };
    for (const auto& c : cases) EXPECT_EQ(keys0203(c.given), c.want) << c.what;
}

TEST_F(ReceiptReturns, ContactsOfTheStylesThatNameOne)
{
    EXPECT_EQ(rows("SELECT COM_CODE, PO_NO, CHARGE_MAN FROM MK_CHARGE_MAN_VIEW ORDER BY COM_CODE, PO_NO"),
              QStringList({"0002|P1|MR KIM", "0002|P2|MS LEE", "0002|P9|MS LEE", "0003|P3|MR KIM"}));
}

} // namespace
