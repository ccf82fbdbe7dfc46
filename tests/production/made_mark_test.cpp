// The made-style mark: the roll writers mark a style made from its first production day (a later
// roll keeps the day, an earlier one moves it back, nothing clears it), the upgrade marks the styles
// whose rolls came before the mark had a writer, and knt-admin check DB production lists a style
// with rolls left unmarked.
#include "app/area_checks.h"
#include "production/rolls/roll_import.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace made_mark_test {

class MadeMark : public ProductionTest {
public:
    MadeMark()
    {
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_MAKE) VALUES ('0101', 'P1', 'ST-1', 'N'), "
             "('0101', 'P2', 'ST-2', 'N')");
        for (const char* day : {"2026/12/10", "2026/12/12", "2026/12/08"})
            exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
                         "VALUES ('%1', '0001', 'D', 1, '0101', 'P1', 1, 1)")
                     .arg(day));
    }
    // A roll of P1's order line of the day, through the file import (a roll writer).
    void roll(const QString& day, const QString& number)
    {
        QString error;
        EXPECT_TRUE(production::fnImportRolls(db(), {"R\t" + number + "\t" + day + "\t0001\tD\t1\tL-1\t20"}, "TESTER", nullptr, &error))
            << error.toStdString();
    }
    QString mark(const QString& po = "P1")
    {
        const QStringList r = rows("SELECT ISNULL(IS_MAKE, ''), ISNULL(MAKE_DATE, '') FROM MK_JSTYLE WHERE PO_NO = '" + po + "'");
        return r.value(0);
    }
    QStringList findings()
    {
        std::vector<app::AreaFinding> found;
        QString error;
        EXPECT_NE(app::fnRunAreaChecks(db(), "production", &found, &error), 2) << error.toStdString();
        QStringList out;
        for (const app::AreaFinding& f : found)
            if (f.check == "made-styles") out << f.finding.kind + " " + f.finding.key;
        return out;
    }
};

TEST_F(MadeMark, RollsMarkTheStyleFromItsFirstDay)
{
    EXPECT_EQ(mark(), "N|");
    const struct {
        const char* what;
        const char* day;
        const char* roll;
        const char* mark;
    } steps[] = {
        {"the first roll marks the style with its day", "2026/12/10", "0001261210D01", "Y|2026/12/10"},
        {"a second roll of the day changes nothing", "2026/12/10", "0001261210D02", "Y|2026/12/10"},
        {"a later roll keeps the day", "2026/12/12", "0001261212D01", "Y|2026/12/10"},
        {"a roll dated before it moves it back", "2026/12/08", "0001261208D01", "Y|2026/12/08"},
    };
    for (const auto& s : steps) {
        roll(s.day, s.roll);
        EXPECT_EQ(mark(), s.mark) << s.what;
    }
    EXPECT_EQ(mark("P2"), "N|") << "another style is left alone";
    ASSERT_TRUE(exec("DELETE FROM MK_DAYMAKE"));
    EXPECT_EQ(mark(), "Y|2026/12/08") << "the program never clears the mark";
    EXPECT_EQ(findings(), QStringList{});
}

TEST_F(MadeMark, TheUpgradeMarksStylesWithOldRollsAndTheCheckFindsThemBefore)
{
    roll("2026/12/12", "0001261212D01");
    roll("2026/12/10", "0001261210D01");
    // as a database of the version before left them: rolls, no mark; and a mark later than the rolls
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_MAKE = 'N', MAKE_DATE = NULL WHERE PO_NO = 'P1'"));
    EXPECT_EQ(findings(), QStringList{"style with rolls not marked made 0101 P1"});
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_MAKE = 'Y', MAKE_DATE = '2026/12/11' WHERE PO_NO = 'P1'"));
    EXPECT_EQ(findings(), QStringList{"style with rolls not marked made 0101 P1"});
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_MAKE = NULL, MAKE_DATE = NULL WHERE PO_NO = 'P1'"));

    ASSERT_TRUE(exec("UPDATE KNT_SCHEMA_VERSION SET VERSION = 5 WHERE PART = 'production'"));
    db::applySchema(*gobjConnHolder->Connection());
    EXPECT_EQ(mark(), "Y|2026/12/10");
    EXPECT_EQ(mark("P2"), "N|") << "a style without rolls keeps its mark";
    EXPECT_EQ(findings(), QStringList{});
}

} // namespace made_mark_test
} // namespace productiontest
