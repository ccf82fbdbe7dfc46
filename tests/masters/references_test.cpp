// Codes in use: each master against a row that names it and without one, through the one check
// every delete runs; a check that cannot run refuses; and the deletes of the screens use it.
#include "masters_fixture.h"

#include "data/code_references.h"
#include "data/binding/form_save.h"
#include "data/sql_text.h"
#include "masters/plant/KNTI0002.h"

namespace {

using namespace masterstest;

// Adds an order table and its declared references to the masters, so that codes can be held by
// rows outside the master tables too. The tests ask the check directly through inUse(), and the
// last one goes through a screen's deletes.
class ReferencesTest : public MastersTest {
public:
    void SetUp() override
    {
        // Rows of later areas that name the masters: a day's machine order with its machine, its
        // state (a common code of group "23") and its standard.
        ASSERT_TRUE(exec("CREATE TABLE T_DAY_ORDER (ORDER_NO VARCHAR(10) PRIMARY KEY, MACH_CODE VARCHAR(4), "
                         "MACH_STATUS VARCHAR(3), TG_CODE VARCHAR(5), TF_CODE VARCHAR(2), TFS_CODE VARCHAR(3), "
                         "YARN_GUBUN NVARCHAR(50), CHIM_CNT DECIMAL(5,0), RPM DECIMAL(10,2), CNT DECIMAL(5,0), "
                         "ROLL_KG DECIMAL(10,2), CHG_RATE DECIMAL(5,0))"));
        // One list serves both sides of the reference, because the nine columns bear the same
        // names in the order table and in the target table.
        const QStringList target{"TG_CODE", "TF_CODE", "TFS_CODE", "YARN_GUBUN", "CHIM_CNT", "RPM", "CNT", "ROLL_KG",
                                 "CHG_RATE"};
        // Columns are paired by position with the master's key. A quoted entry is a fixed value
        // instead of a column: an order with MACH_STATUS 01 names the common code 30, 23, 01, and
        // codes of other groups are not touched by it.
        data::sbDeclareCodeReferences(
            "later", {{"T_DAY_ORDER", {"MACH_CODE"}, "MK_MACHINE", {"MACH_CODE"}, "호기 오더"},
                      {"T_DAY_ORDER", {"'30'", "'23'", "MACH_STATUS"}, "TCF011",
                       {"UPMUGU_CODE", "BULRU_CODE", "CLASS_CODE"}, "호기 오더"},
                      {"T_DAY_ORDER", target, "MK_TEXTILE_INFO", target, "호기 오더"}});
    }
    void TearDown() override
    {
        // The declarations are not part of the fixture object, so the set is replaced by an empty
        // one under the same name. Otherwise tests that run later would still have their deletes
        // checked against the order table.
        data::sbDeclareCodeReferences("later", {});
        MastersTest::TearDown();
    }
    // The key is a flat list of column name and value in turn, such as CG_CODE, 01. The result is
    // empty when nothing names the code, and otherwise the refusal text for the user.
    QString inUse(const QString& table, const QStringList& key)
    {
        db::DbSession db(gobjConnHolder->Connection());
        return data::fnCodeInUse(db, table, codeKeys(key));
    }
};

TEST_F(ReferencesTest, EachMasterIsHeldByARowThatNamesItAndFreeWithout)
{
    // The same key is checked twice, before and after referencingRow is inserted; holder is the
    // line expected at the end of the second answer.
    struct Case {
        const char* what;
        QString table;
        QStringList key;
        QString referencingRow; // inserted for the "present" half
        QString holder;
    };
    // The values appended to this must be twelve, in this column order. A case fills in the
    // columns that name its master and leaves the others NULL.
    const QString order = "INSERT INTO T_DAY_ORDER (ORDER_NO, MACH_CODE, MACH_STATUS, TG_CODE, TF_CODE, TFS_CODE, "
                          "YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) VALUES ";
    // Some table and column names are written in unusual case, such as MK_factory and class_code,
    // so the lookup must ignore case. The department case inserts two machines and expects one
    // line with a count of 2, not a line for each machine.
    const Case cases[] = {
        {"common code", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "23", "class_code", "01"},
         order + "('O1', NULL, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)", "- 호기 오더 (T_DAY_ORDER): 1건"},
        {"department", "MK_factory", {"FT_CODE", "10"},
         "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('0001', '1', '10'), ('0002', '2', '10')",
         "- 호기 (MK_MACHINE): 2건"},
        {"machine", "MK_machine", {"Mach_Code", "0001"},
         order + "('O1', '0001', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
         "- 호기 오더 (T_DAY_ORDER): 1건"},
        {"warehouse", "MK_CHANGGO", {"CG_CODE", "01"},
         "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A')", "- 블럭 (MK_BLOCK): 1건"},
        {"block", "MK_BLOCK", {"CG_CODE", "01", "BL_Code", "A-01"},
         "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE) VALUES ('B1', '01', 'A-01')",
         "- 재고 박스 (MK_BLOCKSTATUS): 1건"},
        {"fabric group, by a machine", "MK_TEXTILE_GROUP", {"TG_CODE", "HTX01"},
         "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, TG_CODE) VALUES ('0003', '3', 'HTX01')", "- 호기 (MK_MACHINE): 1건"},
        {"fabric group, by a structure", "MK_TEXTILE_GROUP", {"TG_CODE", "HTX01"},
         "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE) VALUES ('HTX01', '01')", "- 중분류 (MK_FORMATION): 1건"},
        {"structure", "MK_FORMATION", {"TG_CODE", "HTX01", "TF_CODE", "01"},
         "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE) VALUES ('HTX01', '01', '000')",
         "- 소분류 (MK_TEXTILE_FORMATION): 1건"},
        {"sub-structure", "MK_TEXTILE_FORMATION", {"TG_CODE", "HTX01", "TF_CODE", "01", "TFS_CODE", "000"},
         "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) "
         "VALUES ('HTX01', '01', '000', '30/1 CM', 2640, 20, 1000, 25, 85)",
         "- 목표량 (MK_TEXTILE_INFO): 1건"},
        {"target", "MK_TEXTILE_INFO",
         {"TG_CODE", "HTX01", "TF_CODE", "01", "TFS_CODE", "000", "YARN_GUBUN", "30/1 CM", "CHIM_CNT", "2640", "RPM",
          "20", "CNT", "1000", "ROLL_KG", "25", "CHG_RATE", "85"},
         order + "('O1', NULL, NULL, 'HTX01', '01', '000', '30/1 CM', 2640, 20, 1000, 25, 85)",
         "- 호기 오더 (T_DAY_ORDER): 1건"},
    };
    for (const Case& c : cases) {
        // The free half has to come first: it shows that the refusal below is caused by the
        // inserted row and not by something left over.
        EXPECT_EQ(inUse(c.table, c.key), "") << c.what << ": nothing names it";
        ASSERT_TRUE(exec(c.referencingRow)) << c.what;
        const QString refusal = inUse(c.table, c.key);
        EXPECT_TRUE(refusal.startsWith("다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (")) << c.what;
        // The message ends with the holder's line. The key values in the brackets before it are
        // not compared here.
        EXPECT_TRUE(refusal.endsWith("\n" + c.holder)) << c.what << ": " << refusal.toStdString();
        // The tables are emptied so that the next case starts free. A machine left from the first
        // fabric group case would still hold HTX01 when the second one expects no holder.
        for (const char* table : {"T_DAY_ORDER", "MK_MACHINE", "MK_BLOCK", "MK_BLOCKSTATUS", "MK_FORMATION",
                                  "MK_TEXTILE_FORMATION", "MK_TEXTILE_INFO"})
            ASSERT_TRUE(exec(QString("DELETE FROM ") + table));
    }
}

TEST_F(ReferencesTest, OnlyTheCodeNamedIsHeld)
{
    // This order names the code 30, 23, 01. The two checks that follow change one part each, first
    // the group to 24 and then the class to 02, and both must come back free.
    ASSERT_TRUE(exec("INSERT INTO T_DAY_ORDER (ORDER_NO, MACH_STATUS) VALUES ('O1', '01')"));
    EXPECT_EQ(inUse("TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "24", "CLASS_CODE", "01"}), "")
        << "the same code in another group";
    EXPECT_EQ(inUse("TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "23", "CLASS_CODE", "02"}), "");
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, FT_CODE) VALUES ('0001', '10'), ('0002', '20')"));
    EXPECT_EQ(inUse("MK_FACTORY", {"FT_CODE", "30"}), "");
    // The block shares nothing with warehouse 01 but its code A-01, which also exists in other
    // warehouses, so 01 must stay free.
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('02', 'A-01')"));
    EXPECT_EQ(inUse("MK_CHANGGO", {"CG_CODE", "01"}), "") << "a block of another warehouse";
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE) VALUES ('B1', '02', 'A-01')"));
    EXPECT_EQ(inUse("MK_BLOCK", {"CG_CODE", "01", "BL_CODE", "A-01"}), "") << "the same block code elsewhere";
    // The box that left 01, A-01 free does hold 02, A-01. This proves that the empty answer above
    // came from comparing the warehouse and not from a check that found no boxes at all.
    EXPECT_EQ(inUse("MK_BLOCK", {"CG_CODE", "02", "BL_CODE", "A-01"}),
              "다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (02, A-01)\n- 재고 박스 (MK_BLOCKSTATUS): 1건");
}

// A count that cannot be read refuses the delete with the database's error; so does a
// declaration the delete's keys cannot fill.
TEST_F(ReferencesTest, ACheckThatCannotRunRefusesTheDelete)
{
    // The declaration still names the table after it is dropped, so the count fails. The check
    // must then answer with a refusal, since an empty answer would mean that the code is free to
    // delete.
    ASSERT_TRUE(exec("DROP TABLE T_DAY_ORDER"));
    const QString refusal = inUse("MK_MACHINE", {"MACH_CODE", "0001"});
    EXPECT_TRUE(refusal.startsWith("사용 여부를 확인하지 못하여 삭제하지 않았습니다.\n")) << refusal.toStdString();
    // The database's own error text is passed on, recognisable by the table name; the letter case
    // is left open.
    EXPECT_TRUE(refusal.contains("T_DAY_ORDER", Qt::CaseInsensitive)) << refusal.toStdString();

    EXPECT_TRUE(inUse("MK_TEXTILE_INFO", {"TG_CODE", "HTX01"}).startsWith("사용 여부를 확인하지 못하여"));
}

// The screens' deletes go through the check: a department with machines, and a machine whose
// count fails, stay, each with a box saying why.
TEST_F(ReferencesTest, TheScreensDeletesUseTheCheckInsideTheirTransaction)
{
    ASSERT_TRUE(exec("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('10', '편직1과'), ('20', '편직2과')"));
    // The machine belongs to department 10, which is therefore held; department 20 has none.
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0001', '1', '10', 'Y')"));
    auto* s = open<KNTI0002>("KNTI0002");
    s->SS->SetActiveCell(1, s->SS->SearchCol(1, 0, -1, "10", ss::SearchWhole));
    s->SS->MarkRowsDeleted();
    // No answer is prepared for a question: the refusal must come first, and both departments stay
    // stored.
    s->Data_Save1();
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (10)\n- 호기 (MK_MACHINE): 1건"}));
    EXPECT_EQ(count("MK_FACTORY"), 2);

    // Choosing the department lists its machines in the second grid, and the click there brings
    // the machine into the form, which is what the toolbar's delete works on.
    s->SS_Click(1, s->SS->SearchCol(1, 0, -1, "10", ss::SearchWhole));
    s->SS1_Click(1, 1);
    // Dropped just before the delete, so that the failure falls in the usage check and not in
    // loading the screen.
    ASSERT_TRUE(exec("DROP TABLE T_DAY_ORDER"));
    press(BTN_DELETE);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("자료삭제|사용 여부를 확인하지 못하여 삭제하지 않았습니다.")) << shown[0].toStdString();
    // The machine has no orders, yet it must stay: an unanswered check counts as a refusal.
    EXPECT_EQ(count("MK_MACHINE"), 1) << "could not look: not deleted";
    EXPECT_EQ(status(), "자료가 삭제되지 않았습니다.");
}

} // namespace
