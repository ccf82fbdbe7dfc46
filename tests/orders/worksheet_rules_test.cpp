// The shared worksheet rules: the share band of a combination, the worksheet name and serial, the
// weight per square metre, the needle count and numbers typed with a C-locale point.
#include "orders/orders_fixture.h"

#include "controls/grid/spread.h"
#include "data/numbering.h"
#include "orders/worksheet_rules.h"

namespace {

using orderstest::OrdersTest;

// A worksheet grid as the page lays it out: combinations from column 6, yarns from row 3, totals
// in the last row. Each combination is its shares of rows 3 and 4 ("60" or "60;40", ";50" a blank
// first row) and its total.
void fillGrid(Spread& ss, const std::vector<std::pair<QString, QString>>& combos)
{
    ss.setMaxCols(5 + int(combos.size()));
    ss.setMaxRows(5);
    for (int i = 0; i < int(combos.size()); ++i) {
        ss.SetText(6 + i, 1, QString::number(i + 1));
        const QStringList shares = combos[i].first.split(QLatin1Char(';'));
        for (int r = 0; r < shares.size(); ++r) ss.SetText(6 + i, 3 + r, shares[r]);
        ss.SetText(6 + i, 5, combos[i].second);
    }
}

TEST_F(OrdersTest, ComboRatioBand)
{
    const struct {
        std::vector<std::pair<QString, QString>> combos;
        double adjust;
        bool ok;
    } cases[] = {
        {{{"60", "100"}}, 0, true},
        {{{"60", "99.999"}}, 0, true},
        {{{"60", "100.001"}}, 0, true},
        {{{"60", "99.9989"}}, 0, false},
        {{{"60", "100.0011"}}, 0, false},
        {{{";50", "50"}}, 0, false},           // a blank first yarn row: the other shares still count
        {{{";100", "100"}}, 0, true},
        {{{"", "50"}}, 0, true},               // no share at all: a combination not in use
        {{}, 0, true},                         // no combination at all
        {{{"60", "100"}, {"", "7"}, {"40", "100"}}, 0, true},
        {{{"60", "130"}}, 30, true},           // the deleted yarn's shares come off the total
        {{{"60", "100"}}, 30, false},
        {{{"60", ""}}, 0, false},              // a tested column without a total cannot be 100
        {{{"60", "abc"}}, 0, false},
    };
    for (const auto& c : cases) {
        Spread ss;
        fillGrid(ss, c.combos);
        EXPECT_EQ(fnCheckComboRatio(ss, c.adjust), c.ok)
            << (c.combos.empty() ? std::string() : c.combos[0].first.toStdString() + " / " + c.combos[0].second.toStdString())
            << " adjust " << c.adjust;
        const QStringList shown = boxes();
        if (c.ok)
            EXPECT_TRUE(shown.isEmpty());
        else
            EXPECT_EQ(shown, QStringList{"합계비율 오류|해당콤보의 원사 비율이 잘못 입력됐습니다. "});
        // While typing, the total of a combination the save would refuse shows in red.
        if (c.adjust == 0 && !c.combos.empty()) {
            sbComboTotals_Mark(ss, 6, 3);
            ss.Col = 6;
            ss.Row = ss.MaxRows();
            EXPECT_EQ(ss.ForeColor(), c.ok ? QColor(Qt::black) : QColor(Qt::red)) << c.combos[0].first.toStdString();
        }
    }
    Spread two;
    fillGrid(two, {{"60", "90"}, {"50", "80"}});
    EXPECT_FALSE(fnCheckComboRatio(two, 0));
    EXPECT_EQ(boxes().size(), 1) << "one message for the first combination out of the band";
}

TEST_F(OrdersTest, WeightPerSquareMetre)
{
    const QLocale english(QLocale::English);
    const struct {
        const char *yd, *width, *widthEtc;
        std::optional<QString> m2;
    } cases[] = {
        {"150", "58", "60", QString("108")},
        {"1000", "18", "20", QString("2,152")},
        {"0.5", "58", "60", QString("")},
        {"150", "58", "0", std::nullopt},
        {"150", "", "60", std::nullopt},
        {"", "58", "60", std::nullopt},
        {"1x0", "58", "60", std::nullopt},
        {"150.5", "58", "60", QString("108")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnM2Weight(c.yd, c.width, c.widthEtc, english), c.m2) << c.yd << " " << c.widthEtc;
}

TEST_F(OrdersTest, TypedNumbersUseThePoint)
{
    EXPECT_EQ(fnTypedNumber("12.5", 2), 12.5);
    EXPECT_EQ(fnTypedNumber(" 1,234.25 ", 2), 1234.25);
    EXPECT_EQ(fnTypedNumber("-3", 2), -3);
    EXPECT_EQ(fnTypedNumber("", 2), std::nullopt);
    EXPECT_EQ(fnTypedNumber("12;DROP", 2), std::nullopt);
    EXPECT_EQ(fnTypedNumber("inf", 2), std::nullopt);
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::Vietnamese)); // a desktop writing "12,5"
    EXPECT_EQ(fnTypedNumber("12.5", 2), 12.5);
    QLocale::setDefault(was);
}

// What a clerk types into a worksheet's two-decimal loss rate (LOSS_RATIO) and its whole needle
// count (CHIM_CNT): no exponent, no comma for the point, no decimals the column cannot keep.
TEST_F(OrdersTest, TypedNumbersKeepTheColumnsScale)
{
    const struct {
        const char* text;
        std::optional<double> lossRate; // scale 2
        std::optional<double> needles;  // scale 0
    } cases[] = {
        {"1e3", std::nullopt, std::nullopt},
        {"20,5", std::nullopt, std::nullopt},
        {"1.234", std::nullopt, std::nullopt},
        {"1.5", 1.5, std::nullopt},
        {" 12 ", 12.0, 12.0},
        {"1,234.50", 1234.5, std::nullopt},
        {"1,234", 1234.0, 1234.0},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fnTypedNumber(QString::fromLatin1(c.text), kLossScale), c.lossRate) << c.text;
        EXPECT_EQ(fnTypedNumber(QString::fromLatin1(c.text), 0), c.needles) << c.text;
    }
}

TEST_F(OrdersTest, WorksheetNames)
{
    EXPECT_EQ(fnWsNameCompose("면", "슬럽", "평직", "NEW", "통", "몸판"), "면 슬럽 평직NEW통(몸판)");
    EXPECT_EQ(fnWsNameCompose(" 면 ", "", "평직", "", "선택", "선택"), "면 평직");
    EXPECT_EQ(fnWsNameCompose("", "", "", "", "", "시보리"), "(시보리)");
}

TEST_F(OrdersTest, NextWorksheetSerial)
{
    db::DbSession db(gobjConnHolder->Connection());
    const auto serial = [&](const QString& po) {
        return sbWsName_Make(db, "I", "0001", po, "면", "", "평직", "", "", "").serial;
    };
    EXPECT_EQ(serial("2031030001"), "1") << "the first worksheet of a style";
    for (int s : {1, 2, 5})
        ASSERT_TRUE(exec(QString("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030001', '0001', %1)")
                             .arg(s)));
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030001', '0002', 9)"));
    EXPECT_EQ(serial("2031030001"), "6") << "gaps stay; the customer's own serials count";
    EXPECT_EQ(sbWsName_Make(db, "U", "0001", "2031030001", "면", "", "평직", "", "", "").serial, "")
        << "an update keeps its serial";
    EXPECT_EQ(serial("x' OR '1'='1"), "1") << "key values are bound, never spliced";

    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030002', '0001', 32767)"));
    const WsNameResult full = sbWsName_Make(db, "I", "0001", "2031030002", "면", "", "평직", "", "", "");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.serial, "");
    EXPECT_EQ(boxes(), QStringList{"번호 오류|작업지시서 일련번호가 32767을 넘어 더 만들 수 없습니다."});
    EXPECT_FALSE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030003', '0001', 32768)"))
        << "the table keeps serials 16-bit";
}

TEST_F(OrdersTest, NeedleCount)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, CHIM_CNT) VALUES "
                     "('2031030001', '0001', 1, 2640), ('2031030001', '0001', 2, NULL)"));
    EXPECT_EQ(fnGetChimCnt("0001", "2031030001", "1"), "2640");
    EXPECT_EQ(fnGetChimCnt("0001", "2031030001", "2"), "0");
    EXPECT_EQ(fnGetChimCnt("0001", "2031030001", "3"), "");
    EXPECT_EQ(fnGetChimCnt("0001'", "2031030001", "1"), "");
}

TEST_F(OrdersTest, PoNumbersOnTheStyleTable)
{
    // The numbering service reads the style table as this area declares it.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0001', '2031030007', 'TS-1')"));
    db::DbSession db(gobjConnHolder->Connection());
    ASSERT_TRUE(db.BeginTrans());
    EXPECT_EQ(fnGetPoNo("M", "TS-2", "0001"), "2031030008");
    db.RollbackTrans();
    EXPECT_EQ(fnGetPoNo("F", "TS-1", "0001"), "2031030007");
}

} // namespace
