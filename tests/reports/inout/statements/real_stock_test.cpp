// The physical stock of a day beside the books on the small mill of the statements: what each kind
// of place counted that day (not another), the fabric in yarn by the combination's shares, the
// conditions, the ledger's lines beside the counts with the difference, and the pages of the
// physical-stock family.
#include "reports/inout/statement_fixture.h"

#include <map>

#include "db/db_session.h"
#include "fabric/stock/physical_stock.h"
#include "finance/reports/report_golden.h"

namespace real_stock_test {

using namespace statementtest;

class RealStock : public StatementData {
protected:
    // The counts: on 03/14 P1 Y1 in two warehouse places (40.00 and 12.25), P1 Y1 on the floor of
    // department 01 (full boxes 20.00 and remnant 1.50) and at the knitter KNITCO (3.00), P1's
    // combination in the rooms (50.00 of fabric: Y1 60 %, Y2 40 %) and P3 Y2 in the warehouse
    // (150.00); on 03/13 P2 Y1 in the warehouse and on its floor, which 03/14 does not show.
    void SetUp() override
    {
        StatementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, BOX_CNT) "
            "VALUES ('2031/03/14', '0002', 'P1', 1, 'Y1', '01', 'B1', '', 'L1', '', 40.00, 2), "
            "('2031/03/14', '0002', 'P1', 1, 'Y1', '01', 'B2', '', 'L4', '', 12.25, 1), "
            "('2031/03/14', '0005', 'P3', 1, 'Y2', '01', 'B1', '', 'L3', '', 150.00, 6), "
            "('2031/03/13', '0002', 'P2', 1, 'Y1', '01', 'B1', '', 'L5', '', 70.00, 3)",
            "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, JUNG_KG, JUNG_BOX, "
            "YARN_KG, YARN_BOX) VALUES ('2031/03/14', '0002', 'P1', '1', 'Y1', '0001', '01', '', 'L1', '', 20.00, 1, 1.50, 0), "
            "('2031/03/14', '0002', 'P1', '1', 'Y1', '0301', '99', '', 'L4', '', 0, 0, 3.00, 0), "
            "('2031/03/13', '0002', 'P2', '1', 'Y1', '0001', '01', '', 'L5', '', 5.00, 0, 0, 0)",
            "INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG) "
            "VALUES ('2031/03/14', '0002', 'P1', 1, 1, 'K2', '01', '0001', '', '', 2, 50.00)",
        }));
    }
    QStringList rows(const QString& sql) { return boundRows(sql, {}); }
};

TEST_F(RealStock, EachPlaceCountsByItsCountOfTheDay)
{
    db::DbSession s(gobjConnHolder->Connection());
    const struct {
        const char* day;
        QStringList lines; // customer|PO|yarn|warehouse|floor|rooms|total, "-" not counted
    } cases[] = {
        {"2031/03/14", {"0002|P1|Y1|52.25|24.50|30.00|106.75", "0002|P1|Y2|-|-|20.00|20.00", "0005|P3|Y2|150.00|-|-|150.00"}},
        // the day before holds its own counts only, not carried to the next day
        {"2031/03/13", {"0002|P2|Y1|70.00|5.00|-|75.00"}},
        {"2031/03/12", {}},
    };
    for (const auto& c : cases) {
        QString error;
        const auto found = fabric::fnPhysicalStockOfDay(s, QLatin1String(c.day), &error);
        ASSERT_TRUE(found) << error.toStdString();
        QStringList got;
        const auto text = [](const std::optional<data::Decimal>& v) { return v ? v->text(2) : QStringLiteral("-"); };
        for (const fabric::PhysicalStock& p : *found)
            got << QStringList{p.customer, p.po, p.yarn, text(p.warehouse), text(p.floor), text(p.rooms), p.total().text(2)}.join('|');
        EXPECT_EQ(got, c.lines) << c.day;
    }
    QString error;
    EXPECT_FALSE(fabric::fnPhysicalStockOfDay(s, QStringLiteral("2031/03"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// KNTQ0950_REAL_STOCK under the statement conditions (the day, then the sixteen)
TEST_F(RealStock, TheProcedureKeepsTheConditions)
{
    const struct {
        const char* what;
        const char* values; // after the day
        QStringList lines;
    } cases[] = {
        {"all", "'', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''",
         {"0002|AAA|P1|ST-1|Y1|CM 30 100 WHITE|52.25|24.5|30|106.75", "0002|AAA|P1|ST-1|Y2|PE 50 BLACK|||20|20",
          "0005|BBB|P3|ST-3|Y2|PE 50 BLACK|150|||150"}},
        {"one customer", "'', '', '0005', '', '', '', '', '', '', '', '', '', '', '', '', ''", {"0005|BBB|P3|ST-3|Y2|PE 50 BLACK|150|||150"}},
        {"a yarn kind", "'', '', '', '', '', '', '', '', '', '', '', '', 'CM', '', '', ''", {"0002|AAA|P1|ST-1|Y1|CM 30 100 WHITE|52.25|24.5|30|106.75"}},
        {"a division of the customer", "'', '', '0002', '', '', '', '', '', '', '005', '', '', '', '', '', ''", {}},
    };
    for (const auto& c : cases) {
        QStringList got = rows(QStringLiteral("EXEC KNTQ0950_REAL_STOCK '2031/03/14', ") + QLatin1String(c.values));
        for (QString& l : got) l.replace(QStringLiteral(".00"), QString()).replace(QStringLiteral(".50"), QStringLiteral(".5"));
        EXPECT_EQ(got, c.lines) << c.what;
    }
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_REAL_STOCK '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")));
}

// The ledger of the month to the day beside the counts: the difference is the count less the
// book's balance, a line not counted leaves both empty.
TEST_F(RealStock, TheLedgerBesideTheCounts)
{
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_REAL_LEDGER '2031/03/14', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")))
        << s.ErrorText().toStdString();
    QStringList lines;
    for (; !s.EOF(); s.MoveNext()) {
        // PO_NO, YARN_CODE, JAEGO_KG, REAL_KG and DIFF_KG by their places
        const auto f = [&](const char* name) {
            const std::map<QString, int> at = {{"PO_NO", 20}, {"YARN_CODE", 22}, {"JAEGO_KG", 38}, {"REAL_KG", 43}, {"DIFF_KG", 44}};
            return s.GData(at.at(QString::fromLatin1(name))).trimmed();
        };
        const double book = f("JAEGO_KG").toDouble();
        const QString real = f("REAL_KG"), diff = f("DIFF_KG");
        if (!real.isEmpty()) EXPECT_NEAR(diff.toDouble(), real.toDouble() - book, 0.005) << f("PO_NO").toStdString();
        else EXPECT_TRUE(diff.isEmpty());
        lines << f("PO_NO") + '|' + f("YARN_CODE") + '|' + (real.isEmpty() ? QStringLiteral("-") : QString::number(real.toDouble(), 'f', 2));
    }
    EXPECT_EQ(lines, (QStringList{"P1|Y1|106.75", "P1|Y2|20.00", "P2|Y1|-", "P3|Y2|150.00"}));
    EXPECT_FALSE(s.OpenResult(QStringLiteral("EXEC KNTQ0950_REAL_LEDGER '2031/03', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")));
}

// The family's pages, the values as the button adds them; several to one position, the last counts.
TEST_F(RealStock, PagesOfThePhysicalStockFamily)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const struct {
        const char* file;
        const char* golden;
        const char* customer;
        const char* sub;
        const char* level;
        QStringList texts;
        QStringList absent;
    } pages[] = {
        {"01", "01", "0002", "", "1", {"(거래처별)", "AAA 계", "BBB 계", "106.75", "150.00", "기준일 : 2031년 03월 14일"}, {}},
        {"02", "02", "0002", "0", "2", {"AAA 계", "ST-1", "106.75"}, {"BBB"}},
        {"02", "02_SJ", "", "1", "2", {"CM 계", "PE 계", "BBB"}, {"AAA 계"}},
        {"03", "03", "0002", "", "3", {"번수 : 30", "번수 : 50"}, {"ST-3"}},
        {"04", "04", "", "", "4", {"구분 :", "ST-3"}, {}},
        {"05", "05", "0002", "", "5", {"COLOR : WHITE", "COLOR : BLACK"}, {}},
        {"06", "06", "0002", "", "6", {"S/# : ST-1", "S/# : ST-2", "PE 50 BLACK", "20.00"}, {"ST-3"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString id = QStringLiteral("KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_") + QLatin1String(p.file);
        const QString customer = QLatin1String(p.customer);
        QList<std::pair<int, QString>> values = {{1, "2031/03/14"}, {2, ""}, {3, customer}, {4, ""}};
        if (QLatin1String(p.level) == QLatin1String("1")) values << std::pair{3, "0"} << std::pair{4, "0"} << std::pair{3, ""} << std::pair{4, ""};
        values << std::pair{5, QLatin1String(p.level)};
        const QList<std::pair<QString, QString>> formulas = {
            {"TODAY", "''"}, {"KIKAN", "'기준일 : 2031년 03월 14일'"}, {"DAY_CNT", "'(14일간)'"}, {"COM_NAME", customer.isEmpty() ? "''" : "'AAA'"},
            {"NUMBER", "'2'"}, {"STYLE", "''"}, {"TT_NAME", customer.isEmpty() || QLatin1String(p.level) == QLatin1String("1") ? "'거래처'" : "'AAA'"},
            {"TT_SUB", QStringLiteral("'%1'").arg(QLatin1String(p.sub))}, {"T_SNAME", "'공장명 : 해솔'"}};
        const QString text = financetest::fnRenderGolden(id, values, formulas, dir + id + (QLatin1String(p.golden).size() > 2 ? QStringLiteral("_SJ") : QString()));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

} // namespace real_stock_test
