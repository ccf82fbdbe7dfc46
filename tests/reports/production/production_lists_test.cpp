// The production report panel's lists on a small fixture: each pair's statement on both backends,
// its empty first entry, the departments without a section's empty one, the machines of a section.
#include "db/db_session.h"
#include "production/production_fixture.h"
#include "reports/production/production_lists.h"

namespace productiontest {
namespace {

class ProductionLists : public ProductionTest {
public:
    ProductionLists()
    {
        exec("UPDATE MK_FACTORY SET DEPT_CODE = '1', DEPT_NAME = '생산1부' WHERE FT_CODE = '01'");
        exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, DEPT_CODE, DEPT_NAME) VALUES ('03', '편직3과', '1', '생산1부'), "
             "('04', '샘플실', '2', '생산2부')");
        exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0009', 'K000', '01', 'N')");
        exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('HTX01', '싱글', 2, '환편'), "
             "('HTX02', '양면', 1, '환편'), ('HTX03', '아일렛', 3, '아일렛.JQD'), ('HTX04', '기타', 4, NULL)");
        exec("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업2팀', '3'), ('2022', '영업1팀', '3'), "
             "('3011', '편직팀', '3'), ('2020', '영업본부', '2')");
        exec("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('02', '검사2실', 'N')");
    }
    // The rows as the pair takes them: code and name.
    QStringList pairs(const QString& sql)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText() << " in " << sql;
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed() + "=" + s.GData(1).trimmed();
        return out;
    }
};

TEST_F(ProductionLists, EachPairInTheOrderThePanelFillsThem)
{
    const std::map<QString, QStringList> expected = {
        {"cboFT_CODE", {"=", "01=편직1과", "02=편직2과", "03=편직3과", "04=샘플실"}},
        {"cboDEPT_CODE", {"=생산1,2부", "1=생산1부", "2=생산2부"}},
        {"CBOTG_CODE", {"=", "HTX02=양면", "HTX01=싱글", "HTX03=아일렛", "HTX04=기타"}},
        {"cboTEAM_CODE", {"=", "2022=영업1팀", "2021=영업2팀"}},
        {"CBOIPT_CODE", {"=", "01=검사1실"}},
        {"cbo_TG_NAME1_C", {"=", "환편=환편"}},
    };
    const auto& lists = reports::fnProductionPanelPairs();
    ASSERT_EQ(lists.size(), expected.size());
    for (const reports::PanelPairList& l : lists) EXPECT_EQ(pairs(l.sql), expected.at(l.codeBox)) << l.codeBox;
}

TEST_F(ProductionLists, TheMachinesOfASection)
{
    struct Case {
        const char* section;
        QStringList machines;
    };
    const Case cases[] = {
        {"01", {"=", "0001=K001", "0002=K002"}}, // the machine out of use left out
        {" 02 ", {"=", "0003=K003"}},
        {"", {"="}},
        {"0' OR '1' = '1", {"="}}, // a section text is a value, never SQL
    };
    for (const Case& c : cases) EXPECT_EQ(pairs(reports::fnSectionMachinesSql(c.section)), c.machines) << c.section;
}

// The machines of a section in their number order after the blank choice, those named with
// letters after them.
TEST_F(ProductionLists, TheMachinesOfASectionInNumberOrder)
{
    exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0021', '10', '01', 'Y'), ('0022', '2', '01', 'Y'), "
         "('0023', '101', '01', 'Y'), ('0024', '1', '01', 'Y')");
    EXPECT_EQ(pairs(reports::fnSectionMachinesSql("01")),
              QStringList({"=", "0024=1", "0022=2", "0021=10", "0023=101", "0001=K001", "0002=K002"}));
}

} // namespace
} // namespace productiontest
