// The sample shipments' statement on a small March (each condition, the texts it composes, the
// order) and its style, customer and day rows on the subtotal engine: a lot group's rolls and
// kilograms and a yarn row's kilograms counted once each, however the rows stand.
#include <algorithm>
#include <functional>

#include "db/db_session.h"
#include "queries/samples/sample_shipments.h"
#include "queries/samples/sample_shipment_fixture.h"

namespace sample_shipments_test {

using queries::SampleShipmentConditions;

QString num(const QString& s) { return s.isEmpty() ? s : QString::number(s.toDouble()); }

class SampleShipmentRows : public queriestest::SampleShipments {
protected:
    static SampleShipmentConditions march()
    {
        SampleShipmentConditions c;
        c.from = "2031/03/01";
        c.to = "2031/03/31";
        return c;
    }
    // The records as the statement gives them, numbers as numbers.
    static std::vector<QStringList> records(const SampleShipmentConditions& c)
    {
        const QString sql = queries::fnSampleShipmentStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        std::vector<QStringList> out;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 21);
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            for (int i : {10, 11, 14, 19}) f[i] = num(f[i]);
            out.push_back(f);
        }
        return out;
    }
    // A row named by its invoice's last digit, loop lengths and the yarn's style.
    static QString id(const QStringList& f) { return f[2].right(1) + ":" + f[15] + ":" + f[17]; }
    static QStringList ids(const SampleShipmentConditions& c)
    {
        QStringList out;
        for (const QStringList& f : records(c)) out << id(f);
        out.sort();
        return out;
    }
};

const QStringList kAll = {"1:30/26/28:ST-A", "1:30/26/28:ST-B", "2:30/26:ST-A", "2:3028:ST-A", "3:28:ST-A",
                          "3:28:ST-B",       "3::ST-A",         "3::ST-B",      "4::",         "6::"};

TEST_F(SampleShipmentRows, EachCondition)
{
    const struct {
        const char* name;
        std::function<void(SampleShipmentConditions&)> set;
        QStringList ids;
    } cases[] = {
        // no main-work lot, no April lot; the lot without its header row is listed
        {"the month", [](auto&) {}, kAll},
        {"one day", [](auto& c) { c.from = c.to = "2031/03/02"; }, {"1:30/26/28:ST-A", "1:30/26/28:ST-B", "6::"}},
        {"a from-day after the to-day", [](auto& c) { c.from = "2031/03/04", c.to = "2031/03/01"; }, {}},
        {"received", [](auto& c) { c.received = 1; }, {"1:30/26/28:ST-A", "1:30/26/28:ST-B"}},
        // the lot without a header row is neither received nor not received
        {"not received", [](auto& c) { c.received = 2; }, {"2:30/26:ST-A", "2:3028:ST-A", "3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B", "6::"}},
        {"customer", [](auto& c) { c.customer = "0003"; }, {"4::"}},
        {"a customer with a quote", [](auto& c) { c.customer = "00'02"; }, {}},
        {"a blank customer is none", [](auto& c) { c.customer = "  "; }, kAll},
        {"the yarn's style", [](auto& c) { c.po = "P2"; }, {"1:30/26/28:ST-B", "3:28:ST-B", "3::ST-B"}},
        {"buyer", [](auto& c) { c.buyer = "B1"; }, {"1:30/26/28:ST-A", "1:30/26/28:ST-B", "2:30/26:ST-A", "2:3028:ST-A"}},
        {"contact", [](auto& c) { c.contact = "LEE"; }, {"3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B", "6::"}},
        {"fabric group", [](auto& c) { c.group = "T2"; }, {"3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B", "6::"}},
        {"sub-structure", [](auto& c) { c.subStructure = "003"; }, {"4::"}},
        {"structure", [](auto& c) { c.structure = "02"; }, {"3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B", "4::", "6::"}},
        {"yarn kind contained", [](auto& c) { c.yarnKind = "0%"; }, {"3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B", "6::"}},
        {"a % typed is a %", [](auto& c) { c.yarnKind = "T%"; }, {}},
        {"needle count 12", [](auto& c) { c.needles = "12"; },
         {"1:30/26/28:ST-A", "1:30/26/28:ST-B", "2:30/26:ST-A", "2:3028:ST-A", "4::"}},
        {"needle count 0 is none", [](auto& c) { c.needles = "0"; }, kAll},
        {"two conditions", [](auto& c) { c.contact = "LEE", c.from = "2031/03/03"; }, {"3:28:ST-A", "3:28:ST-B", "3::ST-A", "3::ST-B"}},
    };
    for (const auto& t : cases) {
        SampleShipmentConditions c = march();
        t.set(c);
        EXPECT_EQ(ids(c), t.ids) << t.name;
    }
}

TEST_F(SampleShipmentRows, TheTextsOfARow)
{
    // sample, contact, ship-to, fabric, rolls, kg, width, weight, needles, loops, flag, yarn, yarn kg
    const struct {
        const char* id;
        const char* fields;
    } cases[] = {
        // two lines of one lot group summed; B/W wins over A/W and is cut to its whole part
        {"1:30/26/28:ST-A", "25-K-0012 (ST1)|KIM|DYE|JERSEY CT|2|40.5|60~62|180(B/W)|12|30/26/28|Y|X 30/1|5"},
        {"2:30/26:ST-A", "25-K-0012 (ST1)|KIM|DYE|JERSEY CT|1|10|60~62|180(B/W)|12|30/26|N|X 30/1|4"},
        {"2:3028:ST-A", "25-K-0012 (ST1)|KIM|DYE|JERSEY CT|3|30|60~62|180(B/W)|12|3028|N|X 30/1|4"},
        // no style: no "( )"; width 0: no width; A/W when B/W is 0; no yarn rows
        {"6::", "25-M-0022|LEE|DYE|RIB 50%|1|7||150(A/W)|18||N||0"},
        {"3::ST-B", "25-M-0022|LEE|DYE|RIB 50%|2|12||150(A/W)|18||N|Y 20/1|6"},
        // no header row, no contact, no weights
        {"4::", "25-N-0033||DYE|FLEECE|1|5|||12||||0"},
    };
    std::map<QString, QStringList> byId;
    for (const QStringList& f : records(march())) byId[id(f)] = f;
    for (const auto& t : cases) {
        ASSERT_TRUE(byId.count(t.id)) << t.id;
        const QStringList& f = byId[t.id];
        EXPECT_EQ(QStringList({f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16], f[18], f[19]}).join('|'),
                  QString::fromUtf8(t.fields))
            << t.id;
    }
    EXPECT_EQ(byId["1:30/26/28:ST-A"][4], "AAA");
    EXPECT_EQ(byId["1:30/26/28:ST-A"][5], "NIKE");
    EXPECT_EQ(QStringList(byId["1:30/26/28:ST-A"].mid(0, 4)).join('|'), "2031/03|D1|000001|2031/03/02");
}

TEST_F(SampleShipmentRows, OrderedByDayOrderPointCustomerSample)
{
    QStringList keys;
    for (const QStringList& f : records(march())) {
        const QString k = f[3].right(2) + " " + f[4] + " " + f[6].left(9);
        if (keys.isEmpty() || keys.last() != k) keys << k;
    }
    // BBB's order point puts it before AAA on the 3rd
    EXPECT_EQ(keys, QStringList({"02 AAA 25-K-0012", "02 AAA 25-M-0022", "03 BBB 25-N-0033", "03 AAA 25-K-0012", "03 AAA 25-M-0022"}));
}

// "label|rolls|kg|yarn kg" of each level row, "" for a data row.
QStringList levels(const gridtools::SubtotalTable& table)
{
    QStringList out;
    for (const gridtools::SubtotalTableRow& r : table.rows) {
        if (r.level == 0) {
            out << QString();
            continue;
        }
        const int label = r.level == 1 ? queries::kSsSample : r.level == 2 ? queries::kSsCustomer : queries::kSsDay;
        out << QStringList({r.fields[label], r.fields[10], r.fields[11], r.fields[19]}).join('|');
    }
    return out;
}

TEST_F(SampleShipmentRows, LevelsCountEachLotGroupAndYarnRowOnce)
{
    const gridtools::SubtotalShape shape = queries::fnSampleShipmentSubtotals();
    // one lot group with two yarn rows, then a lot without yarn; the last row closes all three
    SampleShipmentConditions day = march();
    day.from = day.to = "2031/03/02";
    const gridtools::SubtotalTable first = gridtools::fnSubtotalTable(queries::fnSampleShipmentRows(records(day)), shape);
    EXPECT_EQ(levels(first), QStringList({"", "", "스타일 계|2|40.50|8.00", "", "스타일 계|1|7.00|0.00", "거래처 계|3|47.50|8.00",
                                          "일 계|3|47.50|8.00"}));
    // two lot groups with one yarn row; two with two yarn rows, not adjacent in the order
    SampleShipmentConditions next = march();
    next.from = "2031/03/03";
    const gridtools::SubtotalTable second = gridtools::fnSubtotalTable(queries::fnSampleShipmentRows(records(next)), shape);
    EXPECT_EQ(levels(second), QStringList({"", "스타일 계|1|5.00|0.00", "거래처 계|1|5.00|0.00", "", "", "스타일 계|4|40.00|4.00", "", "", "",
                                           "", "스타일 계|3|21.00|8.00", "거래처 계|7|61.00|12.00", "일 계|8|66.00|12.00"}));
    // the level rows carry their outer keys and their colours from the label on
    const gridtools::SubtotalTableRow& style = first.rows[2];
    EXPECT_EQ(QStringList(style.fields.mid(0, 6)).join('|'), "2031/03|D1|000001|2031/03/02|AAA|NIKE");
    const gridtools::SubtotalTableRow& dayRow = first.rows[6];
    EXPECT_EQ(QStringList(dayRow.fields.mid(0, 5)).join('|'), "2031/03|D1|000006|일 계|");
    EXPECT_EQ(shape.levels[0].back, QColor(210, 210, 210));
    EXPECT_EQ(shape.levels[2].fore, QColor(0, 0, 250));
}

TEST_F(SampleShipmentRows, GrandTotalsAreTheTablesOwnSumsInAnyOrder)
{
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult("SELECT SUM(TOT_ROLLS), SUM(TOT_KG) FROM MK_CHULHA_LOT WHERE SMP_NO IS NOT NULL AND CHULHA_DATE < '2031/04/01'"));
    const QString rolls = QString::number(s.GData(0).toDouble(), 'f', 0), kg = QString::number(s.GData(1).toDouble(), 'f', 2);
    ASSERT_TRUE(s.OpenResult("SELECT SUM(YARN_KG) FROM MK_SMP_JUNG"));
    const QString yarn = QString::number(s.GData(0).toDouble(), 'f', 2);
    EXPECT_EQ(QStringList({rolls, kg, yarn}).join('|'), "11|113.50|20.00");

    const gridtools::SubtotalShape shape = queries::fnSampleShipmentSubtotals();
    std::vector<QStringList> rows = records(march());
    for (int pass = 0; pass < 3; ++pass) {
        // as the statement orders them, reversed, and with the invoices' rows apart
        if (pass == 1) std::reverse(rows.begin(), rows.end());
        if (pass == 2) std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[17] < b[17]; });
        const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(queries::fnSampleShipmentRows(rows), shape);
        EXPECT_EQ(QStringList({t.grand[10], t.grand[11], t.grand[19]}).join('|'), rolls + "|" + kg + "|" + yarn) << pass;
        EXPECT_EQ(t.records, 10);
    }
}

TEST(SampleShipmentShown, ReceivedWordsAndTheYarnShare)
{
    const auto row = [](const char* paper, const char* lot, const char* flag, const char* yarnKg) {
        QStringList f;
        for (int i = 0; i < 21; ++i) f << QString();
        f[2] = paper, f[16] = flag, f[19] = yarnKg, f[20] = lot;
        return f;
    };
    const std::vector<QStringList> rows = queries::fnSampleShipmentRows(
        {row("1", "a", "Y", "5"), row("1", "b", "N", "5"), row("2", "a", "", "3"), row("1", "a", "y", "2")});
    QStringList shown;
    for (const QStringList& f : rows) shown << f[16] + "|" + f[21];
    // only an exact "Y" is received; the share stays with the invoice's first lot group, wherever it
    // comes again
    EXPECT_EQ(shown, QStringList({"입고|5", "미입고|0", "미입고|3", "미입고|2"}));
}

} // namespace sample_shipments_test
