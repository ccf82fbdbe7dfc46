// Order numbers and serials: the next number inside the save's transaction, the search by style
// number, the refusals, and the server objects behind them.
#include "data_fixture.h"

#include "app/messages.h"
#include "data/numbering.h"

namespace {

// Runs the order number and serial functions, then the server's date routines, against a database
// with a fixed clock and a small MK_JSTYLE rebuilt for each test. newStyle asks for a number and
// inserts it in one transaction, so the next call counts on from that row. The refusal tests then
// use up the ranges or drop the tables; a refusal comes back as an empty number or as 0, and the
// texts shown to the user are read from boxes().
class Numbering : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        // The expected numbers and dates all rest on this day: the 202405 prefix and 2024/05/17.
        platform::Clock::set(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        // The style views read the table: a server refuses to drop it under them.
        for (const char* view : {"STYLE_ACTIVE_VIEW", "STYLE_TOT_VIEW", "MAKE_VIEW_STYLE", "MK_CHARGE_MAN_VIEW"}) ASSERT_TRUE(exec(QString("DROP VIEW IF EXISTS ") + view));
        ASSERT_TRUE(exec("DROP TABLE IF EXISTS MK_JSTYLE"));
        ASSERT_TRUE(exec("CREATE TABLE MK_JSTYLE (PO_NO VARCHAR(10) NOT NULL PRIMARY KEY, COM_CODE VARCHAR(4), "
                         "STYLE_NO VARCHAR(30))"));
        // An April row, so that May has to start at 0001 and not carry on to 0032.
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE VALUES ('2024040031', '0001', 'ST-APR')"));
    }
    // fnGetPoNo "M" as the style save runs it: inside its transaction, inserting what it got.
    QString newStyle(const QString& styleNo)
    {
        db::DbSession db(conn());
        db.BeginTrans();
        // fnGetPoNo is given no session, so the transaction has to be open on the connection
        // before this call; without one it refuses.
        const QString poNo = fnGetPoNo("M", styleNo, "0001");
        if (!poNo.isEmpty()) {
            EXPECT_TRUE(db.ExecuteSql(QString("INSERT INTO MK_JSTYLE VALUES ('%1', '0001', '%2')").arg(poNo, styleNo)));
        }
        db.CommitTrans();
        return poNo;
    }
};

TEST_F(Numbering, PoNumbersOfTheServersMonth)
{
    EXPECT_EQ(newStyle("ST-1"), "2024050001") << "a month without styles starts at 0001";
    EXPECT_EQ(newStyle("ST-2"), "2024050002");
    // The row belongs to another customer and leaves a gap. The next number is 0013, so numbering
    // follows the month's highest serial over all customers, not the count of rows or the first
    // free one.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE VALUES ('2024050012', '0002', 'X')"));
    EXPECT_EQ(newStyle("ST-3"), "2024050013");

    EXPECT_EQ(fnGetPoNo("F", "ST-2", "0001"), "2024050002");
    EXPECT_EQ(fnGetPoNo("F", "ST-2", "0002"), "");
    EXPECT_EQ(fnGetPoNo("F", "ST'2", "0001"), "") << "a quote is only a literal";
    EXPECT_EQ(fnGetPoNo("M", "", "0001"), "");
    EXPECT_EQ(fnGetPoNo("F", "ST-1", ""), "");
}

TEST_F(Numbering, BlanksAroundAStyleNumberCountForNothing)
{
    // A style stored with a blank before it (as saves once kept it) and one stored without.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE VALUES ('2024040041', '0001', ' CS-2701'), ('2024040042', '0001', 'CS-2702')"));
    const struct {
        const char *typed, *customer, *po;
    } cases[] = {{" CS-2701", "0001", "2024040041"}, {"CS-2701", "0001", "2024040041"}, {"CS-2701  ", " 0001", "2024040041"},
                 {" CS-2702 ", "0001", "2024040042"}, {"   ", "0001", ""}, {"CS-27", "0001", ""}};
    // Blanks are ignored on the typed and on the stored side, but the rest must match whole:
    // "CS-27" does not find CS-2701, and blanks alone find nothing.
    for (const auto& c : cases) EXPECT_EQ(fnGetPoNo("F", c.typed, c.customer), c.po) << "'" << c.typed << "'";
}

TEST_F(Numbering, PoNumberRefusals)
{
    EXPECT_EQ(fnGetPoNo("M", "ST-1", "0001"), "") << "outside a transaction the number could be taken twice";
    ASSERT_EQ(boxes().size(), 1);

    // The serial has four digits, and a fifth would not fit the VARCHAR(10) key after the six of
    // the year and month. The row is customer 0002's, yet it stops 0001 as well.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE VALUES ('2024059999', '0002', 'X')"));
    EXPECT_EQ(newStyle("ST-1"), "") << "the month's serials are used up";
    EXPECT_EQ(boxes().last(), "번호 오류|202405 의 PO 번호(9999건)를 모두 사용하였습니다.     ");

    ASSERT_TRUE(exec("DROP TABLE MK_JSTYLE"));
    EXPECT_EQ(newStyle("ST-1"), "") << "a read error never falls back to the month's first number";
    // Counted after newStyle, so that only the box of the "F" lookup is measured below.
    const int told = boxes().size();
    EXPECT_EQ(fnGetPoNo("F", "ST-1", "0001"), "");
    EXPECT_EQ(boxes().size(), told + 1) << "a style's number that cannot be read is told, not shown as none";
}

TEST_F(Numbering, SerialsFromTheServer)
{
    db::DbSession db(conn());
    db.BeginTrans();
    EXPECT_EQ(fnMakeSerial("2024/05/17", " M01 ", "R", "D"), 1);
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M01", "S", "N"), 1) << "order lines are numbered per shift";
    // The second serial of this key: the " M01 " of the first call shares its counter with "M01",
    // while the "S" call between them did not advance it.
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M01", "R", "D"), 2);
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M02", "R", ""), 1);
    db.RollbackTrans();
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M01", "J", ""), 1) << "the caller's rollback takes the serials back";

    // An UPDATE changes only rows that exist, so this relies on the counter row left by the call
    // just above, made after the rollback. 32767 is the largest signed 16-bit number.
    ASSERT_TRUE(exec("UPDATE MK_SERL_COUNTER SET LAST_SERL = 32767"));
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M01", "J", ""), 0);
    EXPECT_EQ(boxes().last(), "스케줄 둥록|일련번호가 32767을 넘어 더 만들 수 없습니다.     ");

    ASSERT_TRUE(exec("DROP TABLE MK_SERL_COUNTER"));
    // The limit and a failed read both return 0, which is no serial since they start at 1; only
    // the message tells them apart.
    EXPECT_EQ(fnMakeSerial("2024/05/17", "M01", "J", ""), 0);
    EXPECT_EQ(boxes().last(), "스케줄 둥록|오류가 발생했습니다. 관리자에게 문의하십시오.     ");
}

TEST_F(Numbering, ServerDateAndSettlementMonth)
{
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult(" EXEC GET_SERVER_DATE '1', 'tester'"));
    EXPECT_EQ(s.GData(0), "2024/05/17");
    EXPECT_EQ(s.GData(1), "0");
    // Set in capitals while the query passes 'tester': the superuser flag in the second column
    // must ignore case.
    platform::Settings::setOverride("system/superuser", "TESTER");
    ASSERT_TRUE(s.OpenResult(" EXEC GET_SERVER_DATE '1', 'tester'"));
    EXPECT_EQ(s.GData(1), "1");

    // For customer 0001 a February date gives the month's last day, the 29th in the leap year
    // 2024. For 0002 only year and month are compared, which leaves the day open. Text that is no
    // date reads as empty and does not fail the query.
    ASSERT_TRUE(s.OpenResult("SELECT DBO.MAGAM_DATE('2024/02/10', '0001'), LEFT(DBO.MAGAM_DATE('2024/12/31', '0002'), 7), "
                             "DBO.MAGAM_DATE('nonsense', '0001')"));
    EXPECT_EQ(s.GData(0), "2024/02/29");
    EXPECT_EQ(s.GData(1), "2024/12");
    EXPECT_EQ(s.GData(2), "");
}

} // namespace
