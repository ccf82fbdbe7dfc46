// The main-work fabric taken for samples (KNTQ02251's statement): the slips per condition, the
// joins that leave texts empty or drop a slip, and the customer rows broken on the customer's code.
#include <functional>

#include "db/db_session.h"
#include "gridtools/tooltip.h"
#include "queries/samples/fabric_sample_use.h"
#include "queries/samples/fabric_sample_use_fixture.h"

namespace fabric_sample_use_test {

using queries::FabricSampleUseConditions;

// Runs the statement built from a FabricSampleUseConditions against the fixture's eight slips and
// compares what comes back as text. Each test starts from march(), changes what it needs and goes
// through records(), which opens the statement and returns one QStringList per slip. The condition
// test reduces those lists to a string of digits, the field test reads them whole, and the
// subtotal test passes them to fnSubtotalTable with the production shape. F007 (no style) and F008
// (April) are there to stay out, so the full month gives six records.
class FabricSampleUse : public queriestest::FabricSampleUse {
protected:
    static FabricSampleUseConditions march()
    {
        FabricSampleUseConditions c;
        c.from = "2031/03/01";
        c.to = "2031/03/31";
        return c;
    }
    static std::vector<QStringList> records(const FabricSampleUseConditions& c)
    {
        // The statement's text is kept so that a failure prints it beside the database's error.
        const QString sql = queries::fnFabricSampleUseStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        // This has to be an EXPECT because an ASSERT needs a function returning void. It also
        // gives weight to cases expecting no slips: a quote that broke the SQL fails here,
        // although the empty result would match.
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        std::vector<QStringList> out;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 13);
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            // Rolls and kilograms pass through a double, so the comparison doesn't depend on how
            // many decimals the database text carries.
            for (int i : {10, 11}) f[i] = QString::number(f[i].toDouble());
            out.push_back(f);
        }
        return out;
    }
    // the slips' last digits in the statement's order
    static QString ids(const FabricSampleUseConditions& c)
    {
        QString out;
        // Papers are F001 to F008, so one digit names a slip. A ninth would still fit, a tenth
        // would read as "0".
        for (const QStringList& f : records(c)) out += f[0].right(1);
        return out;
    }
};

TEST_F(FabricSampleUse, EachCondition)
{
    // The ids are compared as one string, so a case checks the order as well as the selection.
    // Sales team T20, for example, leads to person E2, then to buyer team B2/D1, then to orders
    // PX2 and PY1, hence "34".
    const struct {
        const char* name;
        std::function<void(FabricSampleUseConditions&)> set;
        const char* ids;
    } cases[] = {
        {"the month, customer by customer, a slip without its style left out", [](auto&) {}, "123456"},
        {"a from-day after the to-day", [](auto& c) { c.from = "2031/03/04", c.to = "2031/03/01"; }, ""},
        {"fabric group: a slip without a worksheet drops", [](auto& c) { c.group = "T1"; }, "124"},
        {"inspection room", [](auto& c) { c.room = "01"; }, "14"},
        {"needles 0 is no condition", [](auto& c) { c.needles = " 0 "; }, "123456"},
        {"needles 12", [](auto& c) { c.needles = "12"; }, "124"},
        {"needles rounded", [](auto& c) { c.needles = "17.6"; }, "3"},
        {"customer", [](auto& c) { c.customer = "0012"; }, "45"},
        {"customer with a quote", [](auto& c) { c.customer = "0'1"; }, ""},
        {"buyer", [](auto& c) { c.buyer = "B1"; }, "126"},
        {"buyer team under any buyer", [](auto& c) { c.team = "D1"; }, "1234"},
        {"buyer team of one buyer", [](auto& c) { c.team = "D1", c.buyer = "B2"; }, "34"},
        {"style by its order", [](auto& c) { c.styleText = "SX-1", c.po = "PX1"; }, "12"},
        {"a style text without its order", [](auto& c) { c.styleText = "SX-9"; }, ""},
        {"an order without a style text", [](auto& c) { c.po = "PX1"; }, "123456"},
        {"structure", [](auto& c) { c.structure = "02"; }, "3"},
        {"sub-structure", [](auto& c) { c.subStructure = "001"; }, "126"},
        {"yarn kind inside the fabric name", [](auto& c) { c.yarnKind = "CTN"; }, "124"},
        {"yarn kind with a quote and a wildcard", [](auto& c) { c.yarnKind = "O'%"; }, ""},
        {"sales team through the buyer team's person", [](auto& c) { c.salesTeam = "T20"; }, "34"},
        {"sales team: a person without a user row drops", [](auto& c) { c.salesTeam = "T10"; }, "12"},
    };
    for (const auto& t : cases) {
        // A fresh March for each case keeps one case's conditions out of the next.
        FabricSampleUseConditions c = march();
        t.set(c);
        EXPECT_EQ(ids(c).toStdString(), t.ids) << t.name;
    }
}

TEST_F(FabricSampleUse, TheFields)
{
    const std::vector<QStringList> r = records(march());
    // An ASSERT, since the lines below index into the records.
    ASSERT_EQ(r.size(), 6u);
    // The stored sample number SM25-0012…K is shown as 25-K-0012, its closing letter moved
    // forward. The thirteenth field is the customer's code, which tells apart customers sharing a
    // short name.
    EXPECT_EQ(r[0].join('|'), "F001|XX|SX-1|2031/03/01|CTN JERSEY|NAVY|L1|ROOM A|25-K-0012|KNT|2|20.5|0011");
    // no combination, room or knitter: empty texts; no worksheet: no fabric
    EXPECT_EQ(r[2].join('|'), "F003|XX|SX-2|2031/03/01|PE RIB||L3||25-M-0022||3|30|0011");
    EXPECT_EQ(r[4][4], "");
}

TEST_F(FabricSampleUse, CustomerRowsAndTotals)
{
    const gridtools::SubtotalShape shape = queries::fnFabricSampleUseSubtotals();
    const auto lines = [&](const FabricSampleUseConditions& c) {
        const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(records(c), shape);
        QStringList out;
        // A slip is shown by its paper number, a customer row by its label, rolls and kilograms.
        for (const gridtools::SubtotalTableRow& r : t.rows)
            out << (r.level == 0 ? r.fields[0] : QStringList({r.fields[1], r.fields[10], r.fields[11]}).join('|'));
        return std::make_pair(out, t);
    };
    // three slips of one customer, then two of another
    FabricSampleUseConditions c = march();
    // Ending on the 4th leaves out F006 of the 5th, so customer 0013 doesn't appear yet.
    c.to = "2031/03/04";
    const auto [firstDays, t] = lines(c);
    // 2+1+3 rolls and 20.5+10+30 kg make 6 and 60.50. Totals carry two decimals, unlike the
    // normalised slip values.
    EXPECT_EQ(firstDays, QStringList({"F001", "F002", "F003", "거래처계|6|60.50", "F004", "F005", "거래처계|3|13.25"}));
    EXPECT_EQ(QStringList({t.grand[10], t.grand[11]}).join('|'), "9|73.75");
    // Records count slips alone, while the 7 lines below include the two customer rows.
    EXPECT_EQ(t.records, 5);
    // mid(4) skips the first customer's three slips and its total. Breaking on the name "YY" would
    // merge the rest into a single row of 4 rolls and 20.25 kg.
    EXPECT_TRUE(fnQueryInfoText("기준일자 : 2031/03/01", t.records, int(t.rows.size()), 0)
                    .contains("\r\n레코드수 : 5 건 (라인수 : 7 라인)\r\n"));
    // two customers of one short name and order point: a line each, not interleaved
    EXPECT_EQ(lines(march()).first.mid(4),
              QStringList({"F004", "F005", "거래처계|3|13.25", "F006", "거래처계|1|7.00"}));
    EXPECT_EQ(shape.levels[0].back, QColor(210, 210, 210));
    EXPECT_EQ(shape.levels[0].fore, QColor(0, 0, 250));
}

} // namespace fabric_sample_use_test
