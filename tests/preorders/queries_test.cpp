// The selections of the two pre-order queries on a small fixture: the procedure KNTQ0108's
// conditions and order, the procedure KNTQ0109's list by fabric kind and the three cross tables,
// with the rule of the orders open on a date.
#include "preorders_fixture.h"

#include "preorders/pivot.h"

namespace {

using namespace preorderstest;
using preorders::ConsultConditions;
using preorders::PivotKind;

// Open on 2031/03/14: R1 (still a pre-order), R2 (decided after the date), R3 (still a pre-order,
// no needle count). Not open: R4 (decided before the date), R5 (consulted after it).
class QueriesTest : public PreordersTest {
public:
    // The expected lists and sums below are traced from these five rows, so a changed date, code
    // or quantity here moves them. If an ASSERT fails in this body, gtest does not run the test
    // itself.
    void SetUp() override
    {
        PreordersTest::SetUp();
        // Values go in as SQL literals: texts bring their own single quotes, numbers stand bare.
        ASSERT_TRUE(preOrder("203101001", {{"COM_CODE", "'0101'"}, {"TG_CODE", "'1'"}, {"TF_CODE", "'01'"},
                                           {"CHIM_CNT1", "18"}, {"ORDER_QTY", "100"}, {"COUNSEL_DATE", "'2031/01/10'"},
                                           {"STATUS", "'2'"}, {"BUY_CODE", "'AD01'"}, {"DIV_CODE", "'001'"},
                                           {"TALK_MAN", "'E1'"}}));
        // R2 carries buyer team code 001 as R1 does, but under buyer NK01: the column test needs
        // that pair to have no team name, while AD01 with 001 is RUNNING.
        ASSERT_TRUE(preOrder("203101002", {{"COM_CODE", "'0101'"}, {"TG_CODE", "'1'"}, {"TF_CODE", "'02'"},
                                           {"CHIM_CNT1", "22"}, {"ORDER_QTY", "200"}, {"COUNSEL_DATE", "'2031/02/01'"},
                                           {"STATUS", "'1'"}, {"DECISION_DATE", "'2031/03/20'"}, {"BUY_CODE", "'NK01'"},
                                           {"DIV_CODE", "'001'"}, {"TALK_MAN", "'E2'"}}));
        // R3 leaves CHIM_CNT1 out, which puts it in the 미정 needle column. A group filter matching
        // by prefix would let its group 10, and so its 300, into the results of group 1.
        ASSERT_TRUE(preOrder("203101003", {{"COM_CODE", "'0102'"}, {"TG_CODE", "'10'"}, {"TF_CODE", "'01'"},
                                           {"ORDER_QTY", "300"}, {"COUNSEL_DATE", "'2031/03/01'"}, {"STATUS", "'2'"},
                                           {"BUY_CODE", "'AD01'"}, {"DIV_CODE", "'002'"}, {"TALK_MAN", "'E1'"}}));
        // R4 is consulted on the as-of date itself, so only its decision of the day before keeps
        // it out; were that ignored, its 400 would show in the tables.
        ASSERT_TRUE(preOrder("203101004", {{"COM_CODE", "'0102'"}, {"TG_CODE", "'1'"}, {"TF_CODE", "'01'"},
                                           {"CHIM_CNT1", "0"}, {"ORDER_QTY", "400"}, {"COUNSEL_DATE", "'2031/03/14'"},
                                           {"STATUS", "'3'"}, {"DECISION_DATE", "'2031/03/13'"},
                                           {"CANCEL_NOTE", "'납기 불가'"}, {"TALK_MAN", "'E3'"}}));
        // R5 has status 2 and is still absent on 03/14: the status alone does not make an order
        // open, the consultation date must have come.
        ASSERT_TRUE(preOrder("203103001", {{"COM_CODE", "'0101'"}, {"TG_CODE", "'4'"}, {"TF_CODE", "'02'"},
                                           {"TFS_CODE", "'001'"}, {"CHIM_CNT1", "18"}, {"ORDER_QTY", "50"},
                                           {"COUNSEL_DATE", "'2031/03/15'"}, {"STATUS", "'2'"}, {"TALK_MAN", "'E2'"}}));
    }

    // The receipt numbers KNTQ0108 lists under the conditions, in its order.
    QStringList listed(const QString& values)
    {
        QStringList out;
        for (const QString& r : rows("EXEC KNTQ0108 " + values))
            out << r.section('|', 29, 29);
        return out;
    }

    // Flattens a cross table into strings that one EXPECT_EQ can compare: the captions, a string
    // for each row, then the total. A cell reads count/quantity, so 1/300 is one order of 300, and
    // the row's own totals come last.
    static QStringList table(const preorders::PivotTable& t)
    {
        QStringList out;
        auto line = [](const preorders::PivotRow& r) {
            QStringList cells = r.labels;
            for (std::size_t c = 0; c < r.counts.size(); ++c)
                cells << QString::number(r.counts[c]) + "/" + QString::number(r.quantities[c]);
            cells << QString::number(r.totalCount) + "/" + QString::number(r.totalQuantity);
            return cells.join('|');
        };
        QStringList head;
        for (const auto& c : t.columns)
            head << c.caption;
        out << head.join('|');
        for (const auto& r : t.rows)
            out << line(r);
        out << "합 계|" + line(t.total);
        return out;
    }

    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one. After a failed read the error is reported and the
    // caller's comparison still runs.
    QStringList pivot(PivotKind kind, const ConsultConditions& c)
    {
        db::DbSession s(gobjConnHolder->Connection());
        preorders::PivotTable t;
        QString error;
        EXPECT_TRUE(preorders::fnReadPivot(s, kind, c, t, &error)) << error.toStdString();
        return table(t);
    }
};

TEST_F(QueriesTest, PreOrderListByItsConditionsGroupedByConsultant)
{
    // The parameters are from date, to date, pre-orders-only mark, fabric group, consultant, sales
    // team, buyer and buyer team; an empty one restricts nothing. The range 02/01 to 03/14 keeps
    // R2 and R4, which lie on its ends, so both ends are included. Team 2021 gives the orders of
    // consultant E1. In the last case the doubled quote stays a character of the value, which is
    // compared as a buyer team code and matches none.
    const struct {
        const char* values;
        QStringList receipts;
    } cases[] = {
        // Kim Lee, 김영업, 이상담: the consultants by name as the database orders names.
        {"'2031/01/01', '2031/03/31', '', '', '', '', '', ''",
         {"203101004", "203101001", "203101003", "203101002", "203103001"}},
        {"'', '', '', '', '', '', '', ''", {"203101004", "203101001", "203101003", "203101002", "203103001"}},
        {"'2031/02/01', '2031/03/14', '', '', '', '', '', ''", {"203101004", "203101003", "203101002"}},
        {"'', '', '2', '', '', '', '', ''", {"203101001", "203101003", "203103001"}},
        {"'', '', '', '1', '', '', '', ''", {"203101004", "203101001", "203101002"}}, // not group 10
        {"'', '', '', '', 'E1', '', '', ''", {"203101001", "203101003"}},
        {"'', '', '', '', '', '2021', '', ''", {"203101001", "203101003"}},
        {"'', '', '', '', '', '', 'NK01', ''", {"203101002"}},
        {"'', '', '', '', '', '', 'AD01', '002'", {"203101003"}},
        {"'', '', '', '', '', '', '', ''' OR 1=1 --'", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(c.values), c.receipts) << c.values;
}

TEST_F(QueriesTest, PreOrderListColumns)
{
    // Without conditions the order is R4, R1, R3, R2, R5, and the indexes below depend on it:
    // all[1] is R1 and all[3] is R2.
    const QStringList all = rows("EXEC KNTQ0108 '', '', '', '', '', '', '', ''");
    ASSERT_EQ(all.size(), 5);
    const QStringList r4 = all[0].split('|');
    ASSERT_EQ(r4.size(), 30);
    EXPECT_EQ(r4[0], "2031/03/14");
    EXPECT_EQ(r4[2], "Kim Lee");
    EXPECT_EQ(r4[4], "MINH AN");
    EXPECT_EQ(r4[12], "평직") << "structure and sub-structure names";
    // Still a pre-order, main work, cancelled: each quantity in its own column.
    EXPECT_EQ(r4.mid(14, 3), (QStringList{"0", "0", "400"}));
    EXPECT_EQ(all[1].split('|').mid(14, 3), (QStringList{"100", "0", "0"}));
    EXPECT_EQ(all[3].split('|').mid(14, 3), (QStringList{"0", "200", "0"}));
    EXPECT_EQ(all[3].split('|')[7], "NIKE") << "a buyer team without a name shows the buyer alone";
    EXPECT_EQ(all[1].split('|')[7], "ADIDAS(RUNNING)");
}

TEST_F(QueriesTest, ConsultationListByFabricKind)
{
    // R1 and R2 are both single jersey for company 0101, hence 2|300 in the fourth pair; R3, the
    // interlock for 0102, stands in the first.
    const QStringList list = rows("EXEC KNTQ0109 '2031/03/14', '', '', '', ''");
    // COM_CODE, SNAME, then count|quantity for DOUBLE, 아일렛/JQD, TERRY, SINGLE, FLEECE, VELOUR, BOA, 전체.
    EXPECT_EQ(list, (QStringList{"0101|한빛|0|0|0|0|0|0|2|300|0|0|0|0|0|0|2|300",
                                 "0102|MINH AN|1|300|0|0|0|0|0|0|0|0|0|0|0|0|1|300"}));
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/14', '1', '', '', ''").size(), 1) << "group 1 is not group 10";
    // R5 joins on this date, but its company 0101 has a row already, so there are still two.
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/15', '', '', '', ''").size(), 2);
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/15', '4', '', '', ''"),
              (QStringList{"0101|한빛|0|0|0|0|0|0|0|0|1|50|0|0|0|0|1|50"}))
        << "consulted on the day: a brushed terry counts as fleece";
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/21', '', '', '', ''").size(), 2) << "R2 decided on 03/20 no longer counts";
    // Team 2022 is E2's. Of E2's two orders R5 is consulted after 03/14, which leaves R2 with its
    // 200.
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/14', '', '2022', '', ''"),
              (QStringList{"0101|한빛|0|0|0|0|0|0|1|200|0|0|0|0|0|0|1|200"}));
}

TEST_F(QueriesTest, CrossTablesFromOneGroupedQuery)
{
    const ConsultConditions all{"2031/03/14", "", "", "", ""};
    EXPECT_EQ(pivot(PivotKind::ItemByNeedle, all),
              (QStringList{"1. 미정|2. 18|3. 22", "싱글저지|한빛|0/0|1/100|1/200|2/300",
                           "인터록|MINH AN|1/300|0/0|0/0|1/300", "합 계|1/300|1/100|1/200|3/600"}));
    // Captions are numbered by position among the columns present: without R3 nothing falls under
    // 미정, and 18 moves from 2. to 1.
    const ConsultConditions group1{"2031/03/14", "1", "", "", ""};
    EXPECT_EQ(pivot(PivotKind::ItemByNeedle, group1),
              (QStringList{"1. 18|2. 22", "싱글저지|한빛|1/100|1/200|2/300", "합 계|1/100|1/200|2/300"}))
        << "group 1 alone, not 10";
    EXPECT_EQ(pivot(PivotKind::StructureByNeedle, group1),
              (QStringList{"1. 18|2. 22", "평직|한빛|1/100|0/0|1/100", "피케|한빛|0/0|1/200|1/200",
                           "합 계|1/100|1/200|2/300"}));
    EXPECT_EQ(pivot(PivotKind::ItemByStructure, group1),
              (QStringList{"1. 평직|2. 피케", "한빛|1/100|1/200|2/300", "합 계|1/100|1/200|2/300"}));
    const ConsultConditions team{"2031/03/14", "", "2021", "", ""};
    EXPECT_EQ(pivot(PivotKind::ItemByNeedle, team),
              (QStringList{"1. 미정|2. 18", "싱글저지|한빛|0/0|1/100|1/100", "인터록|MINH AN|1/300|0/0|1/300",
                           "합 계|1/300|1/100|2/400"}));
    // The quotes are part of the group value, which matches no group. The read still succeeds: no
    // columns, so an empty caption line, and zero totals.
    const ConsultConditions quote{"2031/03/14", "1' OR '1'='1", "", "", ""};
    EXPECT_EQ(pivot(PivotKind::ItemByNeedle, quote), (QStringList{"", "합 계|0/0"}));
}

// A pre-order kept without a status (a row carried over from the old tables) is neither still a
// pre-order nor decided: with a decision date after the as-of date it counts in no table, as the
// old statements' "STATUS <> '2'" never held for it.
TEST_F(QueriesTest, APreOrderWithoutAStatusIsOpenOnNoDate)
{
    // This row shares company, group, structure and needle count with R1, so if it counted, R1's
    // cell would read 2/800 instead of 1/100.
    ASSERT_TRUE(preOrder("203101005", {{"COM_CODE", "'0101'"}, {"TG_CODE", "'1'"}, {"TF_CODE", "'01'"},
                                       {"CHIM_CNT1", "18"}, {"ORDER_QTY", "700"}, {"COUNSEL_DATE", "'2031/01/20'"},
                                       {"DECISION_DATE", "'2031/03/20'"}}));
    const ConsultConditions group1{"2031/03/14", "1", "", "", ""};
    const struct {
        PivotKind kind;
        QStringList want;
    } cases[] = {
        {PivotKind::ItemByNeedle, {"1. 18|2. 22", "싱글저지|한빛|1/100|1/200|2/300", "합 계|1/100|1/200|2/300"}},
        {PivotKind::StructureByNeedle,
         {"1. 18|2. 22", "평직|한빛|1/100|0/0|1/100", "피케|한빛|0/0|1/200|1/200", "합 계|1/100|1/200|2/300"}},
        {PivotKind::ItemByStructure, {"1. 평직|2. 피케", "한빛|1/100|1/200|2/300", "합 계|1/100|1/200|2/300"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pivot(c.kind, group1), c.want) << int(c.kind);
    // Were the row counted, the SINGLE pair would be 3|1000.
    EXPECT_EQ(rows("EXEC KNTQ0109 '2031/03/14', '1', '', '', ''"),
              (QStringList{"0101|한빛|0|0|0|0|0|0|2|300|0|0|0|0|0|0|2|300"}))
        << "the list counts it no more than the cross tables";
}

} // namespace
