// The procedures of the requirement logs' prints over the mill's day: the receipt log as printed
// (each condition at its report position, the sales team, the order per customer or per team),
// the notice of one issue-side yarn line and of one receipt-side yarn code, and the figures each
// row carries once for the report's sums. Then the four reports' pages on the same day.
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "finance/reports/report_golden.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/day_log_fixture.h"
#include "report/report.h"

namespace requirement_print_procedures_test {

using queriestest::DayLogs;

QString num(const QString& v) { return QString::number(v.toDouble(), 'g', 12); }

// The rows of an EXEC: the fields `from`..`to` joined by "|", numbers as numbers, then the three
// figures counted once after a "#".
QStringList rowsOf(const QString& sql, int from, int to, std::initializer_list<int> numbers)
{
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i = from; i <= to; ++i)
            f << (std::find(numbers.begin(), numbers.end(), i) != numbers.end() ? num(s.GData(i)) : s.GData(i));
        const int n = s.FieldCount();
        out << f.join('|') + "#" + num(s.GData(n - 3)) + "|" + num(s.GData(n - 2)) + "|" + num(s.GData(n - 1));
    }
    s.MClose();
    return out;
}

QString call(const QString& name, const QStringList& values)
{
    QStringList v;
    for (const QString& x : values) v << "'" + QString(x).replace("'", "''") + "'";
    return "EXEC " + name + " " + v.join(", ");
}

const QString D = "2031/03/14";

// customer, buyer, style, delivery, order, kind, yarn code, yarn, loss, need, lot, brand, day in,
// day back, to date, balance, memo, PO, team
const QString kR1 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10001|MEL 30/1|20|103.8|L1|BR|0|2|48|45.8|M-A|P1|영업1팀#145|103.8|45.8";
const QString kR2 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10001|MEL 30/1|20|103.8|L2|BR|10|0|10|45.8|M-A|P1|영업1팀#0|0|0";
const QString kR3 = "AAA|NIKE|ST-A|2031/04/15|145|선염|10002|CTN 20/1|0|40|L3|BR|0|0|30|10|M-A|P1|영업1팀#0|40|10";
const QString kR4 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10003|PE 75D|0|13.5|R5|BR|8|0|8|1.5|M-A|P1|영업1팀#0|13.5|1.5";
const QString kR5 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10003|PE 75D|0|13.5|R6|BR|4|0|4|1.5|M-A|P1|영업1팀#0|0|0";
const QString kR6 = "BBB|PUMA|ST-B|2031/04/20|10|선염|10002|CTN 20/1|0|10|L6|BR|0|0|12|-2|M-B|P2|영업2팀#10|10|-2";

QStringList printedReceiptLog(QStringList values)
{
    while (values.size() < 16) values << QString();
    return rowsOf(call("KNTQ0107_9", values), 1, 19, {5, 9, 10, 13, 14, 15, 16});
}

TEST_F(DayLogs, TheReceiptLogAsPrintedTakesTheReportsPositions)
{
    const QStringList all{kR1, kR2, kR3, kR4, kR5, kR6};
    const QStringList p1{kR1, kR2, kR3, kR4, kR5};
    // the figures once per style and yarn code, counted afresh in the narrower list
    const QString kR1Alone = QString(kR1), kR3First = QString(kR3).replace("#0|40|10", "#145|40|10");
    const QString kR4First = QString(kR4).replace("#0|13.5|1.5", "#145|13.5|1.5");
    const struct {
        const char* what;
        int place;
        QString value;
        QStringList rows;
    } cases[] = {
        {"no condition", 0, {}, all},
        {"customer", 2, "0003", {kR6}},
        {"grade", 3, "2", {kR3First, kR6}},
        {"not made", 4, "미진행", {kR6}},
        {"PO", 5, "P1", p1},
        {"yarn group", 6, "PE", {kR4First, kR5}},
        {"thickness", 7, "30", {kR1Alone, kR2}},
        {"team", 10, "2021", p1},
        {"buyer", 11, "B2", {kR6}},
        {"division", 12, "D1", p1},
        {"colour with a quote", 13, "O'NAVY", {kR3First, kR6}},
        {"contact", 14, "MS LEE", {kR6}},
        {"melange", 15, "M-GREY", {kR1Alone, kR2}},
        {"other name", 16, "E-1", {kR1Alone, kR2}},
    };
    for (const auto& c : cases) {
        QStringList v{D};
        while (v.size() < 16) v << QString();
        v[7] = "1";
        if (c.place) v[c.place - 1] = c.value;
        EXPECT_EQ(printedReceiptLog(v), c.rows) << c.what;
    }
    // per sales team first: the second team's customer before the first's once it sorts first
    ASSERT_TRUE(exec("UPDATE THU02 SET TEAM_NAME = '가팀' WHERE TEAM_CODE = '2022'"));
    QStringList v{D};
    EXPECT_TRUE(printedReceiptLog(v).value(0).startsWith("BBB|")) << printedReceiptLog(v).join("\n").toStdString();
    v << "" << "" << "" << "" << "" << "" << "1";
    // per customer under their sales team (the team option empty): by the team first as well
    EXPECT_TRUE(printedReceiptLog(v).value(0).startsWith("BBB|"));
    v << "1";
    EXPECT_TRUE(printedReceiptLog(v).value(0).startsWith("AAA|"));
}

TEST_F(DayLogs, TheNoticesReadOneLineOfTheLog)
{
    // customer, buyer, style, fabric, delivery, combination, its name, order, line, yarn, share, need,
    // lot, brand, day out, day back, to date, balance, memo, team, day, PO, worksheet
    const auto issue = [](const QStringList& values, const QString& day) {
        return rowsOf("EXEC KNTQ0107_11 '" + values[0] + "', '" + values[1] + "', " + values[2] + ", '" + values[3] + "', '" + values[4]
                          + "', '" + day + "'",
                      1, 23, {8, 9, 11, 12, 15, 16, 17, 18});
    };
    const struct {
        const char* what;
        QStringList values; // PO, customer, worksheet, combination, yarn line
        QString day;
        QStringList rows;
    } issueCases[] = {
        {"a line of two lots",
         {"P1", "0002", "1", "1", "1"},
         D,
         {"AAA|NIKE|ST-A|JERSEY|2031/04/01|1|BODY|100|1|MEL 30/1|60|60|L1|BR|5|1|34|16|M-A|영업1팀|2031/03/14|P1|1#100|60|16",
          "AAA|NIKE|ST-A|JERSEY|2031/04/01|1|BODY|100|1|MEL 30/1|60|60|L2|BR|0|0|10|16|M-A|영업1팀|2031/03/14|P1|1#0|0|0"}},
        {"the second line of the worksheet's combination",
         {"P1", "0002", "2", "1", "2"},
         D,
         {"AAA|NIKE|ST-A|RIB|2031/04/15|1|CUFF|45|2|PE 75D|30|13.5|||0|0|0|13.5|M-A|영업1팀|2031/03/14|P1|2#45|13.5|13.5"}},
        {"the same line on a later day",
         {"P1", "0002", "2", "1", "2"},
         "2031/03/21",
         {"AAA|NIKE|ST-A|RIB|2031/04/15|1|CUFF|40|2|PE 75D|30|12|||0|0|0|12|M-A|영업1팀|2031/03/21|P1|2#40|12|12"}},
        {"a line the combination lacks", {"P1", "0002", "1", "1", "9"}, D, {}},
        {"another customer's PO", {"P1", "0003", "1", "1", "1"}, D, {}},
    };
    for (const auto& c : issueCases) EXPECT_EQ(issue(c.values, c.day), c.rows) << c.what;

    const auto receipt = [](const QStringList& values) { return rowsOf(call("KNTQ0107_8", values), 1, 18, {5, 9, 10, 13, 14, 15, 16}); };
    const auto noTeam = [](QString row) { return row.replace("|영업1팀#", "#").replace("|영업2팀#", "#"); };
    EXPECT_EQ(receipt({"P1", "0002", "10001", D}), QStringList({noTeam(kR1), noTeam(kR2)}));
    EXPECT_EQ(receipt({"P2", "0003", "10002", D}), QStringList({noTeam(kR6)}));
    EXPECT_EQ(receipt({"P1", "0002", "O'NONE", D}), QStringList());
}

TEST_F(DayLogs, TheFourReportsPages)
{
    ASSERT_TRUE(exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('1', '(주)한빛섬유')"));
    const struct {
        const char* id;
        QStringList values;
        QList<std::pair<QString, QString>> formulas;
        const char* form = ""; // the golden page's suffix where one report is drawn in several forms
    } cases[] = {
        {"KNTQ0107_10",
         {D, "", "", "", "", "", "", "", "1", "", "", "", "", "", "", "0"},
         {{"USER", "김 대리"}, {"STYLE", ""}}},
        // the order switch empty: per sales team instead of per customer
        {"KNTQ0107_9", {D, "", "", "", "", "", "", "", "1", "", "", "", "", "", "", ""}, {{"USER", "김 대리"}, {"STYLE", "ST-A"}}},
        // as the materials report panel sends them: per sales team, no colour, the worksheet a number
        {"KNTQ0107_10",
         {D, "", "", "", "", "", "", "", "", "1", "", "", "", "", "", "0"},
         {{"USER", "김 대리"}, {"STYLE", ""}},
         "_TEAM"},
        // per customer, without the contact and melange
        {"KNTQ0107_9", {D, "", "", "", "", "", "", "1", "1", "", "", "", "", "", "", ""}, {{"USER", "김 대리"}, {"STYLE", ""}}, "_CUSTOMER"},
        {"KNTQ0107_11",
         {"P1", "0002", "1", "1", "1"},
         {{"TODAY", "기준일자 : 2031년 03월 14일 금요일"}, {"USER_NAME", "보 고 자 : 김 대리"}, {"STYLE", "ST-A"}}},
        {"KNTQ0107_8",
         {"P1", "0002", "10001"},
         {{"TODAY", "기준일자 : 2031년 03월 14일 금요일"}, {"USER_NAME", "보 고 자 : 김 대리"}, {"STYLE", "ST-A"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QList<std::pair<QString, QString>> texts;
        for (const auto& [name, value] : c.formulas) texts.append({name, report::textConstant(value)});
        financetest::fnRenderGolden(c.id, c.values, texts, QStringLiteral("tests/queries/yarn/golden/") + c.id + QLatin1String(c.form));
    }
}

TEST_F(DayLogs, TheLogsTotalsAreTheScreens)
{
    // the report's grand total of each of the six figures against the screen's sum grid
    const struct {
        const char* screen;
        const char* report;
        QStringList values;
        std::vector<int> columns; // order, need, day 1, day 2, to date, balance
        QStringList figures;
    } cases[] = {
        {"KNTQ0107_3", "KNTQ0107_10", {D, "0002", "", "", "", "", "", "", "1", "1", "", "", "", "", "", "0"},
         {9, 13, 16, 17, 18, 19}, {"@ORDER_ONCE", "@NEED_ONCE", "DAY_OUT", "DAY_BACK", "TO_DATE", "@BALANCE_ONCE"}},
        {"KNTQ0107_1", "KNTQ0107_9", {D, "0002", "", "", "", "", "", "1", "1", "", "", "", "", "", "", ""},
         {6, 11, 14, 15, 16, 17}, {"@ORDER_ONCE", "@NEED_ONCE", "DAY_IN", "DAY_BACK", "TO_DATE", "@BALANCE_ONCE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        auto* s = open<queries::RequirementLog>(c.screen);
        ASSERT_NE(s, nullptr);
        s->NOWDate->setText(D);
        s->TxtCust_CODE->setText("0002");
        s->Data_Query();
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + c.report + ".RPT");
        for (int i = 0; i < c.values.size(); ++i) r->addParameterValue(i + 1, c.values[i]);
        r->refresh(gobjConnHolder->Connection());
        ASSERT_GT(r->data().rows.size(), 1u);
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            const QString figure = c.figures[int(i)];
            const QString ref = "{" + figure + "}";
            const double printed = report::valueText(r->evaluate("sum(" + ref + ")", report::PrintContext())).toDouble();
            EXPECT_NEAR(printed, s->SSNav.SS_SUM->GetText(c.columns[i], 1).toDouble(), 1e-6) << figure.toStdString();
        }
        s->Data_Exit();
    }
}

} // namespace requirement_print_procedures_test
