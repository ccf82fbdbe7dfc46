// "일 과별 목표량 현황": the targets of a line as the work-time rule forms them, read back per
// section and work kind ("3" both); the button's refusals in their order; the section's page.
#include "finance/reports/report_golden.h"
#include "platform/settings.h"
#include "production/orders/work_time.h"
#include "production/production_fixture.h"
#include "reports/production/sheets/section_targets.h"

namespace productiontest {
namespace {

// Order lines of one day are stored with targets worked out by production's own fnOrderTargets,
// then read back through the KNTQ0930_TARGETS statement and printed as the KNTR0307 page. The
// first test checks the rows and their figures, the second the checks that stand before a request,
// the third the rendered page made from such a request. All figures rest on the one set of values
// in the constructor, so changing a speed, time or weight there changes the expected figures and
// the golden page too.
class SectionTargets : public ProductionTest {
public:
    SectionTargets()
    {
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011')");
        exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '가나')");
        // the customer's style and its sample order, on which the sample's line stands
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000001', 'ST-1', 'N'), "
             "('0101', '2612000002', '샘플', 'N')");
        exec("INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', '2612000001', 1, 'CVC 30s')");
        // 25.0 R.P.M for 660 minutes at 90 %, 1,000 turns and 22.40 kg a roll
        const auto t = production::fnOrderTargets(25.0, 660, 90, 1000, 22.40);
        // Worked through: 25 x 660 x 0.90 = 14850 turns, 14850 / 1000 = 14.85 rolls, 14.85 x 22.40
        // = 332.64 kg. The tests expect these three numbers.
        EXPECT_TRUE(t);
        // Filled in two passes. The first puts in the targets and passes "%1", "%2", "%3" and "%7"
        // as themselves, so these markers survive it. In the second pass arg gives its values to
        // the remaining markers in rising order, so the fourth value, the PO number, lands in %7.
        // The sample number has no quotes in the statement, so that NULL can be passed.
        const QString line = QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                                     "SMP_NO, CHIM_SU, TGT_RPM, RPM, UNITCOUNT, ROLL_KG, ROLL_CNT, CHG_RATE, WORK_TIME, ORDER_KG, THIS_COUNT, "
                                     "WORK_ID) VALUES ('2026/12/14', '%1', '%2', 1, '0101', '%7', 1, 2, %3, 2000, 25, 25, 1000, 22.4, "
                                     "%4, 90, 660, %5, %6, 'W1')")
                                 .arg("%1", "%2", "%3", QString::number(t->rolls, 'f', 2), QString::number(t->kilograms, 'f', 2),
                                      QString::number(t->count), "%7");
        exec(line.arg("0001", "D", "NULL", "2612000001"));
        exec(line.arg("0001", "N", "NULL", "2612000001"));
        // The sample number brings its own quotes, and the line stands on the sample's order; this
        // is what kind "2" finds.
        exec(line.arg("0002", "D", "'SM26.0001'", "2612000002"));
        exec(line.arg("0003", "D", "NULL", "2612000001")); // section 02
    }
};

TEST_F(SectionTargets, TheSectionsLinesAndTargetsPerKind)
{
    // Kind "3" returns main work and samples together, "1" and "2" one of them. Lines come by
    // machine, day before night, and a section without lines gives an empty list, not an error.
    const struct {
        const char *section, *kind;
        QStringList lines; // machine|shift|sample
    } cases[] = {
        {"01", "3", {"K001|D|", "K001|N|", "K002|D|SM26.0001"}},
        {"01", "1", {"K001|D|", "K001|N|"}},
        {"01", "2", {"K002|D|SM26.0001"}},
        {"02", "3", {"K003|D|"}},
        {"09", "3", {}},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (const QString& row : rows(QString("EXEC KNTQ0930_TARGETS '2026/12/14', '%1', '%2'").arg(c.section, c.kind))) {
            const QStringList f = row.split('|');
            lines << QStringList{f.value(3), f.value(4), f.value(8)}.join('|');
        }
        EXPECT_EQ(lines, c.lines) << c.section << " kind " << c.kind;
    }
    // R.P.M, counter, cut weight, minutes, efficiency; target count, rolls, kg
    const QStringList f = rows("EXEC KNTQ0930_TARGETS '2026/12/14', '01', '1'").value(0).split('|');
    // Columns 14 to 18 are the values the targets were formed from, 19 to 21 the results.
    // Formatting all to two decimals makes the comparison independent of how the database writes
    // its numbers.
    QStringList figures;
    for (int i : {14, 15, 16, 17, 18, 19, 20, 21}) figures << QString::number(f.value(i).toDouble(), 'f', 2);
    EXPECT_EQ(figures, (QStringList{"25.00", "1000.00", "22.40", "660.00", "90.00", "14850.00", "14.85", "332.64"}));
}

TEST_F(SectionTargets, TheButtonsRefusalsInTheirOrder)
{
    // Only S9001 is refused. Its second row has neither date nor section and still gets the
    // refusal, so the user is checked before the fields.
    platform::Settings::setOverride("reports/deniedUsers", "S9001");
    const struct {
        const char *user, *date, *section;
        const char* box; // nullptr: a request
        // True just for the missing section. With date and section both empty the date's box
        // answers and the flag stays false.
        bool focusToSection;
    } cases[] = {
        {"S9001", "2026/12/14", "01", "권한없음", false},
        {"S9001", "", "", "권한없음", false},
        {"S1001", "", "", "조회일자 누락: 조회일자를 입력하십시오.", false},
        {"S1001", "2026/12/14", "", "생산과누락: 생산과를 선택하십시오.", true},
        {"S1001", "2026/12/14", "01", nullptr, false},
    };
    for (const auto& c : cases) {
        const qsizetype before = dialogs.shown().size();
        // Set to false anew for each case, so a true can only come from this call.
        bool noSection = false;
        const auto r = reports::fnSectionTargetsRequest({c.date, "편직1과", c.section, "", "3"}, c.user, " 김생산", &noSection);
        EXPECT_EQ(r.has_value(), c.box == nullptr) << c.user << " " << c.date << " " << c.section;
        ASSERT_EQ(dialogs.shown().size() - before, c.box ? 1 : 0) << c.user << " " << c.date;
        if (c.box) {
            const auto& b = dialogs.shown().back();
            // The refusal is compared by its text alone, the other boxes as "title: text", the
            // form the table uses.
            const QString shown = b.title.isEmpty() || QString(c.box) == "권한없음" ? b.text : b.title + ": " + b.text;
            EXPECT_EQ(shown, QString::fromUtf8(c.box));
        }
        EXPECT_EQ(noSection, c.focusToSection) << c.date << " " << c.section;
    }
    platform::Settings::clearOverrides();
}

TEST_F(SectionTargets, TheSectionsPage)
{
    const auto r = reports::fnSectionTargetsRequest({"2026/12/14", "편직1과", "01", "ST-1", "3"}, "S1001", " 김생산");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTR0307");
    const QString text = financetest::fnRenderGolden("KNTR0307", r->parameters, r->formulas, "tests/reports/production/golden/KNTR0307");
    // The totals follow from the three lines of section 01: two day lines give 2 x 332.64 = 665.28
    // kg, all three give 997.92 kg and 3 x 14.85 = 44.55 rolls.
    for (const char* t : {"일 과별 목표량 현황", "기준일 : 2026년 12월 14일", "생산과 : 편직1과", "STYLE : ST-1", "(SM26.0001)", "14,850", "332.64",
                          "주간 계", "665.28", "편직1과 계 (3건)", "997.92", "44.55"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // Each total row stands as one row: its caption and its three figures (the items that follow
    // it) at one top, of one height and one tint; the two shifts' rows tinted alike.
    const QStringList lines = text.split('\n');
    // Reduces one item of the page text to "top height fill": the part after the comma of the
    // second word, the part after the x of the third, and the word that begins with fill#. Left
    // edge and width are dropped, since they differ between the cells of a row. Without a fill the
    // result ends in a blank.
    const auto rowOf = [](const QString& line) {
        const QStringList w = line.trimmed().split(' ');
        QString fill;
        for (const QString& t : w)
            if (t.startsWith("fill#")) fill = t;
        return w.value(1).section(',', 1) + " " + w.value(2).section('x', 1) + " " + fill;
    };
    QStringList rows;
    for (const char* caption : {"주간 계", "야간 계", "편직1과 계 (3건)"}) {
        // The list is searched for an entry that matches as a whole, so the leading .* has to
        // cover the words before the quoted caption. The caption is escaped because the
        // parentheses in "(3건)" would otherwise form a group.
        const qsizetype at = lines.indexOf(QRegularExpression(".*\"" + QRegularExpression::escape(QString::fromUtf8(caption)) + "\"$"));
        ASSERT_GE(at, 0) << caption;
        const QString row = rowOf(lines[at]);
        // Depends on the page text listing the three figures directly after their caption. value
        // gives an empty string past the end, so a missing figure fails the comparison instead of
        // reading out of range.
        for (qsizetype i = at + 1; i <= at + 3; ++i) EXPECT_EQ(rowOf(lines.value(i)), row) << caption << ": " << lines.value(i).toStdString();
        rows << row;
    }
    // Only the third part, the fill, is compared, as the two rows stand at different heights on
    // the page.
    EXPECT_EQ(rows[0].section(' ', 2), rows[1].section(' ', 2));
    // Two rows without any fill would also be equal, so the tint must be present for the line
    // above to mean something.
    EXPECT_FALSE(rows[1].section(' ', 2).isEmpty());
}

} // namespace
} // namespace productiontest
