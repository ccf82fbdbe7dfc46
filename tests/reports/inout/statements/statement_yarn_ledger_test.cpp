// The statements' yarn ledger (KNTQ0950_YARN_LEDGER) on the small mill of the statements: the
// period its two values name, the rows the conditions keep, the groups with their loss ratio, and
// the pages of the yarn in/out/stock family.
#include "reports/inout/statement_fixture.h"

#include <map>

#include "data/money.h"
#include "data/qstring_print.h"
#include "data/sql_text.h"
#include "finance/reports/report_golden.h"
#include "reports/inout/statement_conditions.h"
#include "reports/inout/statements/yarn_ledger.h"

namespace {

using namespace statementtest;

// the period every statement procedure reads its two leading values as
TEST(StatementPeriod, TheTwoValuesNameThePeriod)
{
    const struct {
        const char* from;
        const char* to;
        const char* first;
        const char* last;
    } cases[] = {
        {"", "2031/03/14", "2031/03/01", "2031/03/14"},           // a day: the first of its month to that day
        {"", "2031/03", "2031/03/01", "2031/03/31"},              // a month: the whole month
        {"", "2031/02", "2031/02/01", "2031/02/28"},
        {"2031/01", "2031/03", "2031/01/01", "2031/03/31"},       // months: the first's first to the last's last
        {"2031/02/10", "2031/03/14", "2031/02/10", "2031/03/14"}, // days as they stand
        {" ", " 2031/03/14 ", "2031/03/01", "2031/03/14"},
        {"2031/03/14", "", "2031/03/01", "2031/03/14"},           // one date alone in either place
        {"2031/03", "", "2031/03/01", "2031/03/31"},
        {"2031/02/14", "", "2031/02/01", "2031/02/14"},
        {"2031/03/13", "2031/03/31", "2031/03/13", "2031/03/31"},
        {"2031/03/14", "2031/03/01", "", ""},                     // the end before the start
        {"2031/03/32", "", "", ""},
        {"", "2031/13", "", ""},
        {"", "2031/02/30", "", ""},
        {"", "", "", ""},
        {"2031-01", "2031/03", "", ""},
    };
    for (const auto& c : cases) {
        const reports::StatementPeriod p = reports::fnStatementPeriod(QLatin1String(c.from), QLatin1String(c.to));
        EXPECT_EQ(p.from.toString(QStringLiteral("yyyy/MM/dd")), QLatin1String(c.first)) << c.from << " " << c.to;
        EXPECT_EQ(p.to.toString(QStringLiteral("yyyy/MM/dd")), QLatin1String(c.last)) << c.from << " " << c.to;
    }
}

class StatementYarnLedger : public StatementData {
protected:
    // Beside the mill's moves, the yarn issued to knitting P1 in February (I0201: Y1 40.00) and in
    // March (I0301, 03/04: Y1 50.00, Y2 30.00) and brought back from the floor (J0301, 03/09: Y1
    // 5.50): the period's 투입.
    void SetUp() override
    {
        StatementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I0201', '2031/02/10', 'P1', '0002', '1', 1, 'M1'), ('I0301', '2031/03/04', 'P1', '0002', '1', 1, 'M1')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) VALUES "
            "('I0201', '2031/02/10', 'P1', '0002', 'M1', 'Y1', 'L1', 2, 40.00, '01', 'B1'), "
            "('I0301', '2031/03/04', 'P1', '0002', 'M1', 'Y1', 'L4', 2, 50.00, '01', 'B1'), "
            "('I0301', '2031/03/04', 'P1', '0002', 'M1', 'Y2', 'L2', 1, 30.00, '01', 'B1')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J0301', '2031/03/09', 'P1', '0002', 1, 1, 'M1')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, YARN_KG) VALUES "
            "('JB0001', 'J0301', '2031/03/09', 'Y1', 'L4', '01', 'B1', 5.50)",
        }));
    }
    // The ledger's rows: the conditions at their positions (1 to 16), the grouping and the level;
    // the columns named, joined by tabs.
    QStringList ledger(const QString& from, const QString& to, const std::map<int, QString>& given, const QString& grouping,
                       const QString& level, const QStringList& columns)
    {
        QStringList values{fnSqlStr(from), fnSqlStr(to)};
        for (int i = 1; i <= 16; ++i) values << fnSqlStr(given.count(i) ? given.at(i) : QString());
        values << fnSqlStr(grouping) << fnSqlStr(level);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_YARN_LEDGER ") + values.join(QStringLiteral(", ")))) << s.ErrorText().toStdString();
        std::map<QString, int> at;
        for (int i = 0; i < s.FieldCount(); ++i) at[s.FieldName(i)] = i;
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (const QString& c : columns) {
                EXPECT_TRUE(at.count(c)) << c.toStdString();
                const QString v = s.GData(at.count(c) ? at[c] : -1).trimmed();
                // kilograms with two places whatever the backend's number text
                const std::optional<data::Decimal> d = c.endsWith(QLatin1String("_KG")) ? data::Decimal::parse(v) : std::nullopt;
                row << (d ? d->text(2) : v);
            }
            out << row.join('\t');
        }
        return out;
    }
};

// March to the day: carried from February's month-end, received net, shipped, loss, samples,
// processed, used, stock and issued, per customer, style and yarn; each condition keeps its rows.
TEST_F(StatementYarnLedger, TheConditionsKeepTheirRows)
{
    const QStringList figures = {"PO_NO", "YARN_CODE", "JUNWOL_KG", "IPGO_KG", "CHULGO_KG", "LOSS_KG", "LOSS_RATIO", "SAMPLE_KG",
                                 "DONEOFF_KG", "USE_KG", "JAEGO_KG", "TUIP_KG"};
    const QStringList all = ledger({}, "2031/03/14", {}, {}, {}, figures);
    // P1: 100 received less the 10 returned; 100 - 5 kg of fabric shipped, 60 % Y1 / 40 % Y2, lost at
    // 3 % / 2 %; 2 kg of Y1 shipped as samples. P2: 80.50 received, 45.10 shipped, 3 processed.
    // P3: 40.25 received, 60.40 shipped by the knitter.
    // February's month-end: P1 300 / 200 received, 200 kg of fabric shipped (120 / 80 used, 3.60 /
    // 1.60 lost), P3 150 received; March's issues less the floor's return (February's not)
    EXPECT_EQ(all, QStringList({"P1\tY1\t176.40\t90.00\t57.00\t1.71\t3\t2.00\t0.00\t60.71\t205.69\t44.50",
                                "P1\tY2\t118.40\t0.00\t38.00\t0.76\t2\t0.00\t0.00\t38.76\t79.64\t30.00",
                                "P2\tY1\t0.00\t80.50\t45.10\t1.35\t2.99\t0.00\t3.00\t49.45\t31.05\t0.00",
                                "P3\tY2\t150.00\t40.25\t60.40\t1.21\t2\t0.00\t0.00\t61.61\t128.64\t0.00"}));
    for (const QString& row : all) {
        const QStringList f = row.split('\t');
        ASSERT_EQ(f.size(), figures.size());
        EXPECT_EQ((data::Decimal::parse(f[4]).value() + data::Decimal::parse(f[5]).value() + data::Decimal::parse(f[7]).value()
                   + data::Decimal::parse(f[8]).value())
                      .text(2),
                  f[9])
            << row.toStdString();
    }
    const auto pos = [](const QStringList& rows) {
        QStringList out;
        for (const QString& r : rows) out << r.section('\t', 0, 1).replace('\t', '|');
        return out;
    };
    EXPECT_EQ(pos(all), QStringList({"P1|Y1", "P1|Y2", "P2|Y1", "P3|Y2"}));
    const struct {
        const char* what;
        std::map<int, QString> given;
        QStringList rows;
    } cases[] = {
        {"the customer", {{3, "0005"}}, {"P3|Y2"}},
        {"the style", {{4, "P2"}}, {"P2|Y1"}},
        {"the knitters' work", {{1, "2"}}, {"P3|Y2"}},
        {"the mill's own", {{1, "1"}}, {"P1|Y1", "P1|Y2", "P2|Y1"}},
        {"the sales team", {{6, "2022"}}, {"P2|Y1", "P3|Y2"}},
        {"the buyer", {{7, "B1"}}, {"P1|Y1", "P1|Y2", "P3|Y2"}},
        {"the buyer division", {{7, "B2"}, {8, "002"}}, {"P2|Y1"}},
        {"a division among all headquarters", {{10, "005"}}, {"P2|Y1"}},
        {"a team", {{11, "012"}}, {"P1|Y1", "P1|Y2"}},
        {"\"999\" is all", {{10, "999"}, {11, "999"}}, {"P1|Y1", "P1|Y2", "P2|Y1", "P3|Y2"}},
        {"the yarn kind", {{13, "PE"}}, {"P1|Y2", "P3|Y2"}},
        {"the yarn grade and colour", {{12, "1"}, {16, "WHITE"}}, {"P1|Y1", "P2|Y1"}},
        {"the progress: a round open on the day", {{5, "1"}}, {"P1|Y1", "P1|Y2", "P3|Y2"}},
        {"the progress: none open", {{5, "2"}}, {"P2|Y1"}},
        {"nothing passes", {{3, "0005"}, {13, "CM"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(pos(ledger({}, "2031/03/14", c.given, {}, {}, figures)), c.rows) << c.what;
}

// A group's line and its ratio: its loss sum over its 출고 sum, not the mean of its lines' ratios.
TEST_F(StatementYarnLedger, GroupsAndTheirLossRatio)
{
    const QStringList columns = {"GRP_CODE", "GRP_NAME", "CHULGO_KG", "LOSS_KG", "LOSS_RATIO", "GRP_LOSS_RATIO"};
    const struct {
        const char* what;
        const char* grouping;
        const char* level;
        int rows;
    } cases[] = {
        {"per customer", "", "G", 2},
        {"per headquarters and division (BBB, without units, under its name)", "1", "G", 3},
        {"per headquarters and division, by buyer", "2", "G", 3},
        {"per sales team", "3", "G", 2},
        {"per style", "S", "G", 3},
        {"per yarn kind", "K", "G", 2},
        {"per yarn count", "T", "G", 2},
        {"per yarn 구분 (the fixture's yarns have none: one group)", "U", "G", 1},
        {"per yarn colour", "C", "G", 2},
        {"the lines of each yarn kind", "K", "", 4},
        {"per headquarters (BBB, without units, under its name)", "H", "G", 2},
        {"per team", "M", "G", 3},
        {"per team and style", "M", "P", 3},
        {"per headquarters and style", "H", "P", 3},
        {"the lines of each style and yarn", "", "", 4},
    };
    for (const auto& c : cases) {
        const QStringList rows = ledger({}, "2031/03/14", {}, QLatin1String(c.grouping), QLatin1String(c.level), columns);
        EXPECT_EQ(rows.size(), c.rows) << c.what << "\n" << rows.join('\n').toStdString();
        std::map<QString, std::pair<data::Decimal, data::Decimal>> sums;
        for (const QString& r : rows) {
            const QStringList f = r.split('\t');
            sums[f[0]].first += data::Decimal::parse(f[3]).value();
            sums[f[0]].second += data::Decimal::parse(f[2]).value();
        }
        for (const QString& r : rows) {
            const QStringList f = r.split('\t');
            const auto& [loss, used] = sums[f[0]];
            // the ratio to two places, from the exact sums
            const double want = used.isZero() ? 0 : loss.text(2).toDouble() / used.text(2).toDouble() * 100;
            EXPECT_NEAR(f[5].toDouble(), want, 0.005) << c.what << " " << r.toStdString();
            EXPECT_EQ(f[5].isEmpty(), used.isZero()) << c.what << " " << r.toStdString();
            // a group's own line carries the group's ratio
            if (QLatin1String(c.level) == QLatin1String("G")) { EXPECT_NEAR(f[4].toDouble(), f[5].toDouble(), 1e-9) << r.toStdString(); }
        }
    }
}

// Grouped by an attribute of the yarn: a yarn's lines stand under its own group, whatever the
// style's customer, and within the group by customer, style and yarn.
TEST_F(StatementYarnLedger, TheYarnsAttributesGroupTheirLines)
{
    const QStringList columns = {"GRP_CODE", "PO_NO", "YARN_CODE"};
    const struct {
        const char* grouping;
        QStringList rows;
    } cases[] = {
        {"K", {"CM\tP1\tY1", "CM\tP2\tY1", "PE\tP1\tY2", "PE\tP3\tY2"}},
        {"T", {"30\tP1\tY1", "30\tP2\tY1", "50\tP1\tY2", "50\tP3\tY2"}},
        {"U", {"\tP1\tY1", "\tP1\tY2", "\tP2\tY1", "\tP3\tY2"}},
        {"C", {"BLACK\tP1\tY2", "BLACK\tP3\tY2", "WHITE\tP1\tY1", "WHITE\tP2\tY1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ledger({}, "2031/03/14", {}, QLatin1String(c.grouping), {}, columns), c.rows) << c.grouping;
    // one line per group: the group's sums, its own yarn fields left empty
    EXPECT_EQ(ledger({}, "2031/03/14", {}, "K", "G", {"GRP_CODE", "YARN_CODE", "CHULGO_KG", "JAEGO_KG"}),
              QStringList({"CM\t\t102.10\t236.74", "PE\t\t98.40\t208.28"}));
}

// The organisation's groups: a customer's headquarters (or down to its team) across its styles,
// a style without units under its customer; one line per group and style with its yarns summed.
TEST_F(StatementYarnLedger, TheOrganisationGroupsAndTheirStyleLines)
{
    const QStringList columns = {"GRP_NAME", "STYLE_NO", "YARN_CODE", "CHULGO_KG", "JAEGO_KG"};
    const struct {
        const char* grouping;
        const char* level;
        QStringList rows;
    } cases[] = {
        {"H", "G", {"니트본부\t\t\t140.10\t316.38", "BBB\t\t\t60.40\t128.64"}},
        {"M", "G", {"니트본부 수출사업부 1팀\t\t\t95.00\t285.33", "니트본부 내수사업부 2팀\t\t\t45.10\t31.05", "BBB\t\t\t60.40\t128.64"}},
        {"H", "P", {"니트본부\tST-1\t\t95.00\t285.33", "니트본부\tST-2\t\t45.10\t31.05", "BBB\tST-3\t\t60.40\t128.64"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ledger({}, "2031/03/14", {}, QLatin1String(c.grouping), QLatin1String(c.level), columns), c.rows) << c.grouping << c.level;
}

// The pages of the family on the small mill: each form once, its values as the panel sends them.
TEST_F(StatementYarnLedger, PagesOfTheYarnInOutStockFamily)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "' 홍길동'"}, {"COM_NAME", "''"}, {"NUMBER", "'2'"}, {"STYLE", "''"},
        {"T_SNAME", "'공장명 : 해솔'"}, {"KIKAN", "'기간 : 2031/03/01 ~ 2031/03/31'"}, {"DAY_CNT", "'31 일'"}};
    const struct {
        const char* id;
        const char* golden;
        const char* customer;
        const char* grouping;
        QStringList texts;
    } pages[] = {
        {"KNTQ08H1_CUST_NEW", "KNTQ08H1_CUST_NEW", "", "", {"AAA", "BBB", "ST-1", "CM 30 100 WHITE"}},
        {"KNTQ08H1_DEPT_NEW", "KNTQ08H1_DEPT_NEW", "0002", "1", {"니트본부 수출사업부", "니트본부 내수사업부"}},
        {"KNTQ08H1_DEPT_NEW", "KNTQ08H1_DEPT_NEW_TEAM", "", "3", {"영업1팀", "영업2팀"}},
        {"KNTQ08H1_COM_NEW", "KNTQ08H1_COM_NEW", "0002", "", {"STYLE : ST-1", "STYLE : ST-2"}},
        {"KNTQ08HV_CUST_YARN_NEW", "KNTQ08HV_CUST_YARN_NEW", "", "", {"AAA", "BBB"}},
        {"KNTQ08H1_DEPT_NEW", "KNTQ08H1_DEPT_NEW_BUYER", "0002", "2", {"NORTH", "SOUTH", "니트본부 수출사업부"}},
        {"KNTQ08HV_DEPT_YARN_NEW", "KNTQ08HV_DEPT_YARN_NEW", "", "3", {"영업1팀", "영업2팀"}},
        {"KNTQ08HV_DEPT_YARN_NEW", "KNTQ08HV_DEPT_YARN_NEW_UNITS", "", "1", {"니트본부 수출사업부", "니트본부 내수사업부", "BBB"}},
        {"KNTQ08HV_COM_YARN_NEW", "KNTQ08HV_COM_YARN_NEW", "0002", "", {"ST-1", "ST-2"}},
    };
    for (const auto& p : pages) {
        const QStringList values = {"2031/03/14", "", "", QLatin1String(p.customer), "", "", "", QLatin1String(p.grouping), "", "", "", "0", "", ""};
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), values, formulas, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.golden << ": " << t.toStdString();
    }
}

// A group whose yarns were not used in the period (BBB in February) has no loss ratio: its
// subtotal, and a grand total without use, print no "LOSS %" beside them.
TEST_F(StatementYarnLedger, NoLossRatioWhereNothingWasUsed)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const struct {
        const char* id;
        const char* golden;
        QList<std::pair<int, QString>> values;
        QStringList texts;
    } pages[] = {
        {"KNTQ08H1_CUST_NEW", "KNTQ08H1_CUST_NEW_UNUSED", {{1, "2031/02/28"}, {12, "0"}}, {"\"BBB 계\"", "LOSS "}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_01_UNUSED", {{1, "2031/02"}, {7, "6"}, {9, "1"}, {16, "1"}},
         {"\"BBB 계\"", "LOSS "}},
        {"KNTQ08H1_CUST_NEW", "KNTQ08H1_CUST_NEW_UNUSED_BBB", {{1, "2031/02/28"}, {4, "0005"}, {12, "0"}}, {"\"BBB 계\"", "\"합      계\""}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), p.values, {{"USER", "' 홍길동'"}}, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("LOSS %"))) << text.toStdString();
    }
}

// The yarn-kind family's pages, its values added as the button adds them: positions 1-5 and 8, 7, 9
// and 10, 11-13, the organisation codes, "0" to 16, the level's extra "0"s and then ""s, the
// level value last; where a position holds several values the last counts (a customer given at
// the level "거래처" is then all customers).
TEST_F(StatementYarnLedger, PagesOfTheYarnKindFamily)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const struct {
        const char* id;
        const char* golden;
        const char* customer;
        const char* sub; // TT_SUB
        const char* level;
        std::vector<int> extras; // the positions given "0" and then ""
        QStringList texts;
        QStringList absent;
    } pages[] = {
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "0002", "", "1", {4, 6, 14, 15},
         {"(거래처별)", "AAA 계", "BBB 계", "ST-3", "합      계    LOSS 2.51%"}, {}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "0002", "0", "2", {6, 14, 15},
         {"AAA 계", "ST-1", "ST-2", "합      계    LOSS 2.73%"}, {"BBB", "ST-3"}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02_SJ", "", "1", "2", {}, {"CM 계", "PE 계", "BBB"}, {"AAA 계"}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_03", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_03", "0002", "", "3", {}, {"번수 : 30", "번수 : 50"}, {"ST-3"}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_04", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_04", "", "", "4", {}, {"구분 :", "ST-3"}, {}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_05", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_05", "0002", "", "5", {}, {"COLOR : WHITE", "COLOR : BLACK"}, {}},
        {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_06", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_06", "0002", "", "6", {},
         {"S/# : ST-1", "S/# : ST-2", "PE 50 BLACK"}, {"ST-3"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString customer = QLatin1String(p.customer);
        QList<std::pair<int, QString>> values = {{1, "2031/03/14"}, {2, ""}, {3, ""}, {4, customer}, {5, ""}, {8, ""}, {7, "6"}, {9, "1"},
                                                 {10, ""}, {11, ""}, {12, ""}, {13, ""}, {6, ""}, {14, ""}, {15, ""}, {16, "0"}};
        for (int at : p.extras) values << std::pair{at, QStringLiteral("0")};
        for (int at : p.extras) values << std::pair{at, QString()};
        values << std::pair{16, QLatin1String(p.level)};
        const QList<std::pair<QString, QString>> formulas = {
            {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "' 홍길동'"}, {"COM_NAME", customer.isEmpty() ? "''" : "'AAA'"},
            {"NUMBER", "'2'"}, {"STYLE", "''"}, {"TT_NAME", customer.isEmpty() || QLatin1String(p.level) == QLatin1String("1") ? "'거래처'" : "'AAA'"},
            {"TT_SUB", QStringLiteral("'%1'").arg(QLatin1String(p.sub))}, {"T_SNAME", "'공장명 : 해솔'"}};
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), values, formulas, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

// The status family's pages, its values added as the button adds them (customer grouping with
// "현황"): grouping codes A (7) and B (9), the level's extra "0"s and then ""s, the level last.
TEST_F(StatementYarnLedger, PagesOfTheStatusFamily)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const struct {
        const char* id;
        const char* customer;
        const char* a;
        const char* b;
        const char* level;
        std::vector<int> extras;
        QStringList texts;
        QStringList absent;
    } pages[] = {
        {"KNTQ08HV_4_NEW_01", "0002", "", "", "1", {4, 6, 14, 15}, {"AAA", "BBB", "(거래처별)", "합      계    LOSS 2.51%"}, {}},
        {"KNTQ08HV_4_NEW_02", "0002", "1", "1", "2", {6, 14, 15}, {"ST-1", "ST-2"}, {"ST-3"}},
        {"KNTQ08HV_4_NEW_03", "", "1", "1", "3", {14, 15}, {"니트본부", "BBB"}, {"수출사업부"}},
        {"KNTQ08HV_4_NEW_04", "0002", "2", "1", "4", {15}, {"니트본부 수출사업부", "니트본부 내수사업부"}, {"BBB"}},
        {"KNTQ08HV_4_NEW_05", "", "3", "1", "5", {}, {"니트본부 수출사업부 1팀", "BBB"}, {}},
        {"KNTQ08HV_4_NEW_03_DET", "", "1", "2", "3", {14, 15}, {"니트본부 계", "ST-1", "ST-3", "BBB 계"}, {}},
        {"KNTQ08HV_4_NEW_04_DET", "0002", "2", "2", "4", {15}, {"니트본부 수출사업부 계", "ST-2"}, {"ST-3"}},
        {"KNTQ08HV_4_NEW_05_DET", "", "3", "2", "5", {}, {"니트본부 내수사업부 2팀 계", "ST-2"}, {}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        const QString customer = QLatin1String(p.customer);
        QList<std::pair<int, QString>> values = {{1, "2031/03/14"}, {2, ""}, {3, ""}, {4, customer}, {5, ""}, {8, ""}, {7, QLatin1String(p.a)},
                                                 {9, QLatin1String(p.b)}, {10, ""}, {11, ""}, {12, ""}, {13, ""}, {6, ""}, {14, ""}, {15, ""}};
        for (int at : p.extras) values << std::pair{at, QStringLiteral("0")};
        for (int at : p.extras) values << std::pair{at, QString()};
        values << std::pair{16, QLatin1String(p.level)};
        const QList<std::pair<QString, QString>> formulas = {
            {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "' 홍길동'"}, {"COM_NAME", customer.isEmpty() ? "''" : "'AAA'"},
            {"NUMBER", "'2'"}, {"STYLE", "''"}, {"TT_NAME", customer.isEmpty() ? "'거래처'" : "'AAA'"}, {"TT_SUB", "''"},
            {"T_SNAME", "'공장명 : 해솔'"}};
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), values, formulas, dir + QLatin1String(p.id));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

// The statement's pages without "현황" and by sales team, their values added as the button adds
// them: without "현황" 7 and 9 empty, the organisation codes to 6, 15 and 16, the level's extras,
// the level to 14 last; by sales team 7 and 9 "4", 14 "6" and no level value.
TEST_F(StatementYarnLedger, PagesOfTheCustomerAndSalesTeamStatements)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const struct {
        const char* id;
        const char* customer;
        bool salesTeam;
        const char* level;
        std::vector<int> extras;
        QStringList texts;
        QStringList absent;
    } pages[] = {
        {"KNTQ08HV_5_NEW_01", "0002", false, "1", {4, 6, 15, 16}, {"AAA 계", "BBB 계", "ST-3", "합      계    LOSS 2.51%"}, {}},
        {"KNTQ08HV_5_NEW_02", "0002", false, "2", {6, 15, 16}, {"STYLE : ST-1", "STYLE : ST-2", "PE 50 BLACK"}, {"ST-3"}},
        {"KNTQ08HV_5_NEW_03", "", false, "3", {15, 16}, {"니트본부 계", "BBB 계"}, {}},
        {"KNTQ08HV_5_NEW_04", "0002", false, "4", {16}, {"니트본부 수출사업부 계", "니트본부 내수사업부 계"}, {"BBB"}},
        {"KNTQ08HV_5_NEW_05", "", false, "5", {}, {"니트본부 수출사업부 1팀 계", "BBB 계"}, {}},
        {"KNTQ08HV_5_DEPT_NEW", "", true, "", {}, {"영업1팀 계", "영업2팀 계", "ST-3"}, {"CM 30 100 WHITE"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        const QString customer = QLatin1String(p.customer), grouping = p.salesTeam ? QStringLiteral("4") : QString();
        QList<std::pair<int, QString>> values = {{1, "2031/03/14"}, {2, ""}, {3, ""}, {4, customer}, {5, ""}, {8, ""}, {7, grouping},
                                                 {9, grouping}, {10, ""}, {11, ""}, {12, ""}, {13, ""}};
        if (p.salesTeam) values << std::pair{14, QStringLiteral("6")};
        values << std::pair{6, QString()} << std::pair{15, QString()} << std::pair{16, QString()};
        for (int at : p.extras) values << std::pair{at, QStringLiteral("0")};
        for (int at : p.extras) values << std::pair{at, QString()};
        if (!p.salesTeam) values << std::pair{14, QLatin1String(p.level)};
        const QList<std::pair<QString, QString>> formulas = {
            {"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "' 홍길동'"}, {"COM_NAME", customer.isEmpty() ? "''" : "'AAA'"},
            {"NUMBER", "'2'"}, {"STYLE", "''"}, {"TT_NAME", customer.isEmpty() ? "'거래처'" : "'AAA'"}, {"TT_SUB", "''"},
            {"T_SNAME", "'공장명 : 해솔'"}};
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), values, formulas, dir + QLatin1String(p.id));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

// One style's yarns over the month: the balances before and after from the ledger, the days with
// receipts less supplier returns and issues less the floor's returns; a refused period.
TEST_F(StatementYarnLedger, OneStylesYarnsByDay)
{
    const auto call = [](const char* from, const char* to, const char* customer, const char* po) {
        return QStringLiteral("EXEC KNTR0705_STYLE_YARN_DAYS %1, %2, %3, %4")
            .arg(fnSqlStr(QLatin1String(from)), fnSqlStr(QLatin1String(to)), fnSqlStr(QLatin1String(customer)), fnSqlStr(QLatin1String(po)));
    };
    const auto rows = [&](const char* from, const char* to, const char* customer, const char* po) {
        QStringList out;
        for (const QString& r : boundRows(call(from, to, customer, po), {})) {
            QStringList f = r.split('|');
            for (int i : {6, 7, 10, 12})
                if (i < f.size()) f[i] = data::Decimal::parse(f[i]).value_or(data::Decimal(0)).text(2);
            // the customer's code and name apart
            out << f.mid(2).join('|');
        }
        return out;
    };
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* customer;
        const char* po;
        QStringList rows;
    } cases[] = {
        {"P1 over March: received, issued, back from the floor (a box), returned to the supplier",
         "2031/03",
         "2031/03",
         "0002",
         "P1",
         {"P1|ST-1|Y1|CM 30 100 WHITE|176.40|205.69|2031/03/02|4|100.00|0|0.00",
          "P1|ST-1|Y1|CM 30 100 WHITE|176.40|205.69|2031/03/04|0|0.00|2|50.00",
          "P1|ST-1|Y1|CM 30 100 WHITE|176.40|205.69|2031/03/09|0|0.00|-1|-5.50",
          "P1|ST-1|Y1|CM 30 100 WHITE|176.40|205.69|2031/03/10|-1|-10.00|0|0.00",
          "P1|ST-1|Y2|PE 50 BLACK|118.40|79.64|2031/03/04|0|0.00|1|30.00"}},
        {"P3 of another customer, by its PO alone", "2031/03", "2031/03", "", "P3",
         {"P3|ST-3|Y2|PE 50 BLACK|150.00|128.64|2031/03/14|2|40.25|0|0.00"}},
        {"P1 in February: no carried balance, the month's receipts", "2031/02", "2031/02", "0002", "P1",
         {"P1|ST-1|Y1|CM 30 100 WHITE|0.00|176.40|2031/02/03|12|300.00|0|0.00",
          "P1|ST-1|Y1|CM 30 100 WHITE|0.00|176.40|2031/02/10|0|0.00|2|40.00",
          "P1|ST-1|Y2|PE 50 BLACK|0.00|118.40|2031/02/03|8|200.00|0|0.00"}},
        {"before anything", "2030/12", "2030/12", "0002", "P1", {}},
        {"P1 in April: balances carried, no move, so no line", "2031/04", "2031/04", "0002", "P1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.from, c.to, c.customer, c.po), c.rows) << c.what;
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult(call("2031/13", "", "0002", "P1")));
}

// Its page: the style's yarns with their days, as the button sends its four values.
TEST_F(StatementYarnLedger, PageOfOneStylesYarns)
{
    const QString text = financetest::fnRenderGolden(
        QStringLiteral("KNTR0705_NEW"), QStringList{"2031/03", "2031/03", "0002", "P1"},
        {{"USER", "' 홍길동'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "'ST-1'"}, {"T_SNAME", "'공장명 : 해솔'"},
         {"KIKAN", "'기간 : 2031/03/01 ~ 2031/03/31'"}, {"DAY_CNT", "'31 일'"}},
        QStringLiteral("tests/reports/inout/golden/KNTR0705_NEW"));
    for (const char* t : {"STYLE : ST-1", "전기재고 : 176.40 KG", "재고 : 205.69 KG", "2031/03/09", "-10.00", "PE 50 BLACK 계"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

} // namespace
