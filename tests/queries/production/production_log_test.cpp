// The production requirement log's procedures over the mill's day: the rows per condition, the
// order of the open rounds per knitter, the mill's rolls and the subcontractor's receipts on and
// to the day, the remaining over a combination's lots, the settings, and the dollar variant.
#include "queries/production/production_log_fixture.h"

namespace production_log_test {

using queriestest::ProductionLogDay;

const QString D = "2031/03/14";

// The statement as the screen writes it: the fourteen values, the needle count bare.
QString call(const QString& procedure, QStringList v)
{
    while (v.size() < 14) v << QString();
    if (v[7].isEmpty()) v[7] = "0";
    if (v[13].isEmpty()) v[13] = "0";
    QStringList out;
    for (int i = 0; i < 14; ++i) out << (i == 7 ? v[i] : queriestest::quoted({v[i]}).first());
    return " EXEC " + procedure + " " + out.join(", ");
}

// buyer, style, fabric, due, combination, name, order, lot, day, to date, defects, remaining, knitter
QStringList logRows(QStringList v, const QString& procedure = "KNTQ0107_6")
{
    QStringList out;
    for (const QString& r : queriestest::procedureRows(call(procedure, v), 34, {8, 10, 11, 12, 13})) {
        const QStringList f = r.split('|');
        out << QStringList{f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[30]}.join('|');
    }
    return out;
}

const QStringList kBody = {"NIKE|ST-A|JERSEY|2031/04/10|1|BODY|100|L1|10|10|1|40|0001",
                           "NIKE|ST-A|JERSEY|2031/04/10|1|BODY|100|L2|0|20|0|40|0001",
                           "NIKE|ST-A|JERSEY|2031/04/10|1|BODY|100|L3|0|30|0|40|0001"};
const QStringList kCollar = {"NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|30||0|0|0|30|0001",
                             "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|20|R1|5|8|0|12|S01"};
const QString kCuff = "NIKE|ST-A|RIB|2031/04/05|1|CUFF|40||0|0|0|40|0001";
const QString kFleece = "PUMA|ST-B|FLEECE|2031/04/20|1|MAIN|10||0|0|0|10|0001";

TEST_F(ProductionLogDay, RowsPerCondition)
{
    const QStringList all = kBody + kCollar + QStringList{kCuff, kFleece};
    // day, customer, group, progress, PO, buyer, division, needles, team, structure, sub, yarn, combination, inch
    const struct {
        const char* name;
        QStringList values;
        QStringList want;
    } cases[] = {
        {"every condition open", {D}, all},
        {"all progress", {D, "", "", "전체"}, all},
        {"customer", {D, "0003"}, {}},
        {"PO", {D, "", "", "", "P2"}, {kFleece}},
        {"fabric group", {D, "", "T2"}, {kCuff}},
        {"made", {D, "", "", "진행"}, kBody + kCollar + QStringList{kCuff}},
        {"not made", {D, "", "", "미진행"}, {kFleece}},
        {"on hold", {D, "", "", "보류"}, {kCuff}},
        {"buyer", {D, "", "", "", "", "B2"}, {kFleece}},
        {"division", {D, "", "", "", "", "", "D1"}, kBody + kCollar + QStringList{kCuff}},
        {"needles", {D, "", "", "", "", "", "", "18"}, {kCuff}},
        {"team", {D, "", "", "", "", "", "", "", "2022"}, {kFleece}},
        {"structure", {D, "", "", "", "", "", "", "", "", "F2"}, {kCuff}},
        {"sub-structure", {D, "", "", "", "", "", "", "", "", "", "F12"}, {kFleece}},
        {"yarn kind contained", {D, "", "", "", "", "", "", "", "", "", "", "SP"}, kBody + kCollar},
        {"combination contained", {D, "", "", "", "", "", "", "", "", "", "", "", "OLL"}, kCollar},
        {"inch", {D, "", "", "", "", "", "", "", "", "", "", "", "", "34"}, {kCuff}},
        {"a quote in a value", {D, "O'X"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(logRows(c.values), c.want) << c.name;
}

TEST_F(ProductionLogDay, OpenRoundsAndProductionFollowTheDay)
{
    // On 03/01 only the first round counts, the closed combination is still open and nothing is
    // knitted; on 03/20 the third round counts, the cancelled style is gone and the rolls and
    // receipts after D are in.
    EXPECT_EQ(logRows({"2031/03/01"}), (QStringList{"NIKE|ST-A|JERSEY|2031/04/01|1|BODY|60||0|0|0|60|0001",
                                                 "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|30||0|0|0|30|0001",
                                                 "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|20||0|0|0|20|S01",
                                                 "NIKE|ST-A|JERSEY|2031/04/01|3|DONE|15||0|0|0|15|0001"}));
    EXPECT_EQ(logRows({"2031/03/20"}).mid(0, 4), (QStringList{"NIKE|ST-A|JERSEY|2031/05/01|1|BODY|150|L1|0|10|1|83|0001",
                                                           "NIKE|ST-A|JERSEY|2031/05/01|1|BODY|150|L2|0|20|0|83|0001",
                                                           "NIKE|ST-A|JERSEY|2031/05/01|1|BODY|150|L3|0|37|0|83|0001",
                                                           "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|30||0|0|0|30|0001"}));
    EXPECT_EQ(logRows({"2031/03/20"}).size(), 6);
    // knitted past its order: the remaining stays at 0
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = 5 WHERE PO_NO = 'P1' AND NAME_NO = 2 AND SUBCON_COM = 'S01'"));
    EXPECT_EQ(logRows({D, "", "", "", "", "", "", "", "", "", "", "", "OLL"}).last(), "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|5|R1|5|8|0|0|S01");
}

TEST_F(ProductionLogDay, SettingsAndKeysOfARow)
{
    const QStringList got = queriestest::procedureRows(call("KNTQ0107_6", {D, "", "", "", "", "", "", "", "", "", "", "", "BODY"}), 34,
                                                       {15, 16, 17, 21, 26});
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0], QString("0002|AAA|NIKE|ST-A|JERSEY|2031/04/10|1|BODY|100|L1|10|10|1|40|28cm|2.8|3.1|||||3.5|||||4.2|24|"
                              "180 W|O'NEIL 전달|0001|P1|1|2")) << "the memo is the latest open round's, 2";
    const QStringList cuff = queriestest::procedureRows(call("KNTQ0107_6", {D, "", "T2"}), 34, {});
    ASSERT_EQ(cuff.size(), 1);
    EXPECT_EQ(cuff[0].split('|').mid(27, 3), (QStringList{"18", "220", ""}));
}

TEST_F(ProductionLogDay, AmountsAtTheLatestOpenRoundsPrice)
{
    EXPECT_EQ(logRows({D}, "KNTQ0107_6_AMT"),
              (QStringList{"NIKE|ST-A|JERSEY|2031/04/10|1|BODY|300|L1|30|30|3|120|0001",
                           "NIKE|ST-A|JERSEY|2031/04/10|1|BODY|300|L2|0|60|0|120|0001",
                           "NIKE|ST-A|JERSEY|2031/04/10|1|BODY|300|L3|0|90|0|120|0001",
                           "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|75||0|0|0|75|0001",
                           "NIKE|ST-A|JERSEY|2031/04/01|2|COLLAR|50|R1|12.5|20|0|30|S01",
                           "NIKE|ST-A|RIB|2031/04/05|1|CUFF|80||0|0|0|80|0001",
                           // 10 kg at $1.2555: 12.555, half away from zero to the cent
                           "PUMA|ST-B|FLEECE|2031/04/20|1|MAIN|12.56||0|0|0|12.56|0001"}));
}

// A print's 15th value: "" the sales team first, so that AAA's two styles come under their two
// teams; anything else per customer with no team to group by; the team's name beside either.
TEST_F(ProductionLogDay, APrintsGroupingPutsTheSalesTeamFirst)
{
    ASSERT_TRUE(exec("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME) VALUES ('2021', '영업1팀'), ('2022', '영업2팀')"));
    struct Case {
        const char* grouping;
        QStringList rows; // team group|team name|customer|style, once per style
    };
    const Case cases[] = {
        {"", {"2021|영업1팀|0002|ST-A", "2022|영업2팀|0002|ST-B"}},
        {"1", {"|영업1팀|0002|ST-A", "|영업2팀|0002|ST-B"}},
    };
    for (const Case& c : cases) {
        const QString sql = call("KNTQ0107_6", {D}) + ", " + queriestest::quoted({c.grouping}).first();
        QStringList got;
        for (const QString& r : queriestest::procedureRows(sql, 36, {})) {
            const QStringList f = r.split('|');
            const QString line = QStringList{f[33], f[34], f[0], f[3]}.join('|');
            if (!got.contains(line)) got << line;
        }
        EXPECT_EQ(got, c.rows) << "grouping '" << c.grouping << "'";
    }
    EXPECT_EQ(logRows({D}).size(), 7) << "the screen's call keeps its fields";
}

} // namespace production_log_test
