// The style-colour yarn movement and weight check reports on the small fixture of their sources:
// their pages as golden descriptions (a style's receipts, a representative's issues, the check
// sheet, the representative's short lines, a day by warehouse and a period by buyer).
#include "reports/panel_test.h"
#include "finance/reports/report_golden.h"
#include "yarn/style_weight_fixture.h"

namespace {

using namespace financetest;

class StyleWeightReports : public PanelTest {
public:
    StyleWeightReports()
    {
        QStringList setup = yarntest::fnColourMovesFixture();
        setup << yarntest::fnWeightChecksFixture(false);
        for (const QString& sql : setup) EXPECT_TRUE(exec(sql)) << sql.toStdString();
    }
};

TEST_F(StyleWeightReports, PagesOfTheStyleColourAndWeightCheckReports)
{
    const QString dir = QStringLiteral("tests/reports/materials/golden/");
    const QList<std::pair<QString, QString>> colour = {
        {"TODAY", "'기준일 : 2026년 12월 31일 '"}, {"USER", "' 홍길동'"}, {"USER_NAME", "'보고자 : 홍길동'"}, {"STYLE", "'ALPHA-01'"}};
    const QList<std::pair<QString, QString>> weight = {{"USER", "'홍길동'"}, {"STYLE", "'ALPHA-01'"}};
    const QStringList shortDay = {"2008/03/10", "2008/03/10", "1", "1", "3", "", "", "", "", "", "", "", "", "", "", "", "", ""};
    const QStringList shortBuyer = {"2008/03/01", "2008/03/31", "9", "2", "3", "0001", "", "", "", "", "", "", "", "", "", "", "", ""};
    struct Page {
        const char* id;
        QStringList values;
        QList<std::pair<QString, QString>> formulas;
        QStringList texts; // figures by hand that the pages must show
    };
    const Page pages[] = {
        {"KNTQ0215", {"2000/01/01", "2026/12/31", "0101", "2612000001", "", "", ""}, colour, {"NAVY", "RED", "-20.00", "80.00", "100.00"}},
        {"KNTQ0215_UNION_TUIP", {"2000/01/01", "2026/12/31", "0101", "2612009999", "", "", ""}, colour, {"ALPHA-01", "-7.50", "32.50"}},
        {"KNTQ02281", {"2008/03/15", "0001", "Q1", ""}, weight, {"L-1", "-0.40", "확인", "220.00 KG   평균미달 : -0.10 KG"}},
        {"KNTQ02281_1_UNION", {"2008/03/15", "0001", "M1"}, weight, {"ALPHA-02", "-1.00", "-3.00"}},
        {"KNTI02281_1_1", shortDay, weight, {"원사창고", "제2창고", "-0.60", "-0.40", "-1.00"}},
        {"KNTI02281_2_7", shortBuyer, weight, {"NIKE KIDS", "-2.00", "-3.00"}},
    };
    for (const Page& p : pages) {
        const QString text = fnRenderGolden(QLatin1String(p.id), p.values, p.formulas, dir + QLatin1String(p.id));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << ": " << t.toStdString();
    }
}

// A yarn without a colour in the yarn master (raw white, spandex) heads its lines as one that has
// none, where its heading read "COLOR :" and its subtotal " 계": the navy yarn made raw white
// (the issues have no other).
TEST_F(StyleWeightReports, AYarnWithoutAColourHeadsItsLinesSo)
{
    ASSERT_TRUE(exec("UPDATE MK_YARN_CODE SET COLOR = NULL WHERE YARN_CODE = '10001'"));
    const struct {
        const char* id;
        const char* po;
        bool red; // the red yarn's lines too
    } cases[] = {{"KNTQ0215", "2612000001", true}, {"KNTQ0215_TUIP", "2612000001", false}, {"KNTQ0215_UNION", "2612009999", true},
                 {"KNTQ0215_UNION_TUIP", "2612009999", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + c.id + QStringLiteral(".RPT"));
        const QStringList values = {"2000/01/01", "2026/12/31", "0101", c.po, "", "", ""};
        for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
        r->refresh(gobjConnHolder->Connection());
        const QString pages = report::describePages(*r, r->layout());
        EXPECT_TRUE(pages.contains("\"COLOR : (칼라 없음)\"")) << pages.toStdString();
        EXPECT_TRUE(pages.contains("\"(칼라 없음) 계\""));
        if (c.red) { EXPECT_TRUE(pages.contains("\"COLOR : RED\"")) << "a colour of the master stands as it is"; }
        EXPECT_FALSE(pages.contains("\"COLOR : \"")) << "no heading without its colour";
    }
}

} // namespace
