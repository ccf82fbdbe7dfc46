// The main-work yarn used on the sample shipments of the small March (KNTQ02250's statement): the
// rows per condition, the two orders, and the buyer, customer, day and grand rows counting each
// lot group and yarn row once.
#include <functional>

#include "db/db_session.h"
#include "queries/samples/sample_shipment_fixture.h"
#include "queries/samples/yarn_sample_use.h"

namespace yarn_sample_use_test {

using queries::YarnSampleUseConditions;

// Runs the statement built from a set of conditions against the fixture's shipments and checks
// which rows come back, their order and their totals. Every test starts from march() and changes
// the conditions it is about, then records() turns them into SQL, opens it and returns each row as
// fifteen strings. The condition test shortens those rows through ids(), while the totals test
// passes them on to fnYarnSampleUseRows and fnSubtotalTable. SetUp adds the yarn attributes that
// the conditions search by.
class YarnSampleUse : public queriestest::SampleShipments {
protected:
    void SetUp() override
    {
        // The base rows have to come first: the UPDATE below changes yarn 10001 and would match
        // nothing in an empty table. It leaves the other yarns alone, so the attribute cases find
        // one yarn.
        SampleShipments::SetUp();
        ASSERT_TRUE(execEach({
            "UPDATE MK_YARN_CODE SET YARN_GROUP_NAME = 'CTN', THICK = '30', COLOR = 'O''NAVY', MILANGE = 'M', ETC = 'E', YARN_GRADE = '1' "
            "WHERE YARN_CODE = '10001'",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '1', 'R/W')",
        }));
    }
    static YarnSampleUseConditions march()
    {
        YarnSampleUseConditions c;
        c.from = "2031/03/01";
        c.to = "2031/03/31";
        return c;
    }
    static std::vector<QStringList> records(const YarnSampleUseConditions& c)
    {
        const QString sql = queries::fnYarnSampleUseStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        std::vector<QStringList> out;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 15);
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            // These three fields go through a double so that the text no longer depends on how
            // many decimals the database writes: "40.50" and "40.5" both become "40.5".
            for (int i : {10, 12, 13}) f[i] = QString::number(f[i].toDouble());
            out.push_back(f);
        }
        return out;
    }
    // invoice digit, yarn name, lot rolls and kg
    static QStringList ids(const YarnSampleUseConditions& c)
    {
        QStringList out;
        for (const QStringList& f : records(c)) out << f[2].right(1) + ":" + f[9].left(1) + ":" + f[12] + "/" + f[13];
        // Sorting takes the statement's own order out of the comparison; TheTwoOrders checks that
        // order. The expected lists therefore have to be written in string order too.
        out.sort();
        return out;
    }
};

TEST_F(YarnSampleUse, EachCondition)
{
    // Invoice 1 has one lot group and two yarns, invoice 2 two lot groups and one yarn, invoice 3
    // two of each, which gives 2 + 2 + 4 = 8 rows.
    const QStringList all = {"1:X:2/40.5", "1:Y:2/40.5", "2:X:1/10", "2:X:3/30", "3:X:1/9", "3:X:2/12", "3:Y:1/9", "3:Y:2/12"};
    const QStringList x = {"1:X:2/40.5", "2:X:1/10", "2:X:3/30", "3:X:1/9", "3:X:2/12"};
    const struct {
        const char* name;
        std::function<void(YarnSampleUseConditions&)> set;
        QStringList ids;
    } cases[] = {
        {"the month: each yarn row beside each lot group of its invoice", [](auto&) {}, all},
        {"a from-day after the to-day", [](auto& c) { c.from = "2031/03/04", c.to = "2031/03/01"; }, {}},
        {"one day", [](auto& c) { c.from = c.to = "2031/03/03"; }, {"2:X:1/10", "2:X:3/30", "3:X:1/9", "3:X:2/12", "3:Y:1/9", "3:Y:2/12"}},
        {"the yarn's customer", [](auto& c) { c.customer = "0002"; }, all},
        {"another customer", [](auto& c) { c.customer = "0003"; }, {}},
        {"the yarn's style", [](auto& c) { c.po = "P2"; }, {"1:Y:2/40.5", "3:Y:1/9", "3:Y:2/12"}},
        {"kind", [](auto& c) { c.kind = "CTN"; }, x},
        {"count", [](auto& c) { c.count = " 30 "; }, x},
        {"colour with a quote", [](auto& c) { c.colour = "O'NAVY"; }, x},
        {"melange", [](auto& c) { c.melange = "M"; }, x},
        {"other name", [](auto& c) { c.other = "E"; }, x},
        {"a grade chosen", [](auto& c) { c.gradeCode = "1", c.gradeName = "R/W"; }, x},
        {"every grade", [](auto& c) { c.gradeCode = "", c.gradeName = "전체"; }, all},
        {"lot", [](auto& c) { c.lot = "B1"; }, {"2:X:1/10"}},
        {"buyer", [](auto& c) { c.buyer = "B1"; }, {"1:X:2/40.5", "1:Y:2/40.5", "2:X:1/10", "2:X:3/30"}},
        {"contact", [](auto& c) { c.contact = "LEE"; }, {"3:X:1/9", "3:X:2/12", "3:Y:1/9", "3:Y:2/12"}},
    };
    for (const auto& t : cases) {
        // A fresh March for each case keeps one case's condition from narrowing the next.
        YarnSampleUseConditions c = march();
        t.set(c);
        EXPECT_EQ(ids(c), t.ids) << t.name;
    }
}

TEST_F(YarnSampleUse, TheTwoOrders)
{
    YarnSampleUseConditions c = march();
    c.from = c.to = "2031/03/02";
    const std::vector<QStringList> byStyle = records(c);
    ASSERT_EQ(byStyle.size(), 2u);
    EXPECT_EQ(QStringList({byStyle[0][6], byStyle[0][7], byStyle[1][6]}).join('|'), "ST-A|25-K-0012 (ST1)|ST-B");
    // Fields 6 and 7 trade places with this switch: style then receipt before, receipt then style
    // after.
    c.byStyle = false;
    const std::vector<QStringList> byReceipt = records(c);
    ASSERT_EQ(byReceipt.size(), 2u);
    // the receipt number first, the style beside it (the two yarn rows of one receipt in either order)
    EXPECT_EQ(byReceipt[0][6], "25-K-0012 (ST1)");
    EXPECT_TRUE(byReceipt[0][7].startsWith("ST-")) << byReceipt[0][7].toStdString();
    EXPECT_EQ(QStringList({byStyle[0][4], byStyle[0][5], byStyle[0][8], byStyle[0][11]}).join('|'), "AAA|NIKE|KIM|JERSEY CT");
}

TEST_F(YarnSampleUse, LevelsAndTotalsCountEachOnce)
{
    const gridtools::SubtotalShape shape = queries::fnYarnSampleUseSubtotals();
    YarnSampleUseConditions c = march();
    c.buyer = "B1";
    const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(queries::fnYarnSampleUseRows(records(c)), shape);
    QStringList levels;
    for (const gridtools::SubtotalTableRow& r : t.rows) {
        // A detail row leaves an empty string, so the list also shows where each total row falls.
        if (r.level == 0) {
            levels << QString();
            continue;
        }
        // The label stands in the column of its level: 5 for the buyer, 4 for the customer, 3 for
        // the day and the grand total. Field 3 is read as well, so those last two show their label
        // twice.
        const int label = r.level == 1 ? 5 : r.level == 2 ? 4 : 3;
        levels << QStringList({r.fields[label], r.fields[3], r.fields[10], r.fields[12], r.fields[13]}).join('|');
    }
    // one lot group beside two yarn rows; two lot groups beside one yarn row
    EXPECT_EQ(levels, QStringList({"", "", "BUYER 계|2031/03/02|8.00|2|40.50", "거래처 계|2031/03/02|8.00|2|40.50", "일 계|일 계|8.00|2|40.50",
                                   "", "", "BUYER 계|2031/03/03|4.00|4|40.00", "거래처 계|2031/03/03|4.00|4|40.00", "일 계|일 계|4.00|4|40.00",
                                   "총 계|총 계|12.00|6|80.50"}));
    // the month: the tables' own sums
    const gridtools::SubtotalTable all = gridtools::fnSubtotalTable(queries::fnYarnSampleUseRows(records(march())), shape);
    // Adding up the eight rows of the month would give 14 rolls and 163 kg. Counted once, invoices
    // 1 to 3 give 2 + 4 + 3 = 9 rolls and 40.5 + 40 + 21 = 101.5 kg.
    EXPECT_EQ(QStringList({all.grand[10], all.grand[12], all.grand[13]}).join('|'), "20.00|9|101.50");
    EXPECT_EQ(shape.levels[1].back, QColor(230, 230, 230));
}

} // namespace yarn_sample_use_test
