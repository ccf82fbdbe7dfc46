// Batches: statements without separators, SET NOCOUNT, IF / BEGIN ... END, procedure calls and
// table-valued functions, run through the steps as the runner runs them.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Two paper headers and one box under J2. J1 is therefore the header with nothing left, and the IF
// tests below depend on that difference.
class BatchTest : public SqlDb {
protected:
    void SetUp() override
    {
        SqlDb::SetUp();
        // The set-up is itself a batch with newlines, blanks and a single semicolon between
        // statements. If splitting without separators breaks, every test of this class fails here
        // first.
        run("CREATE TABLE MK_JANSA (COM_CODE VARCHAR(4), PAPER_NO VARCHAR(10), IPGO_DATE VARCHAR(10))\n"
            "CREATE TABLE MK_JANSA_CONTENT (PAPER_NO VARCHAR(10), IPGO_DATE VARCHAR(10), BARCODE VARCHAR(20))\n"
            "INSERT INTO MK_JANSA VALUES ('0001', 'J1', '2026/12/01'); INSERT INTO MK_JANSA VALUES ('0001', 'J2', '2026/12/01')\n"
            "INSERT INTO MK_JANSA_CONTENT VALUES ('J2', '2026/12/01', 'B1')");
    }
};

TEST_F(BatchTest, StatementsNeedNoSeparator)
{
    // The WHERE of the UPDATE has to end at the word DELETE, and the DELETE's at INSERT. The
    // DELETE matches no row; it is there for its place between the two. The empty statements left
    // by ';;' must do no harm.
    run(" SET NOCOUNT ON \n UPDATE MK_JANSA SET COM_CODE = '0002'\r\n WHERE PAPER_NO = 'J1' "
        "DELETE FROM MK_JANSA_CONTENT WHERE BARCODE = 'none' INSERT INTO MK_JANSA VALUES ('0003', 'J3', '2026/12/02');;");
    EXPECT_EQ(run("SELECT PAPER_NO, COM_CODE FROM MK_JANSA ORDER BY 1"), (Rows{"J1|0002", "J2|0001", "J3|0003"}));
    // Session settings are dropped in translation: no step remains, so nothing is sent to the
    // database for them.
    EXPECT_TRUE(translate("SET NOCOUNT ON").steps.empty());
    EXPECT_TRUE(translate("SET NOCOUNT OFF; SET ANSI_NULLS ON SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED").steps.empty());
}

// The clean-up batch of the return-box correction: the header goes when no box is left.
TEST_F(BatchTest, IfNotExistsBeginEnd)
{
    // One arg() call replaces both %1 marks, so the paper looked up and the paper deleted are the
    // same.
    const char* cleanup = " IF NOT EXISTS ( SELECT * FROM MK_JANSA_CONTENT WHERE PAPER_NO = '%1' AND IPGO_DATE = '2026/12/01' ) "
                          " BEGIN DELETE FROM MK_JANSA WHERE COM_CODE = '0001' AND PAPER_NO = '%1' "
                          " AND IPGO_DATE = '2026/12/01' END";
    // J1 has no content row, so its header is deleted. J2 still has box B1, so NOT EXISTS is false
    // and the body is skipped.
    run(QString(cleanup).arg("J1").toStdString());
    run(QString(cleanup).arg("J2").toStdString());
    EXPECT_EQ(run("SELECT PAPER_NO FROM MK_JANSA"), (Rows{"J2"}));
}

TEST_F(BatchTest, IfElseAndNesting)
{
    struct Case {
        const char* batch;
        Rows expected;
    };
    // The result compared is that of the last SELECT that ran: 'x' gives way to 'inner else',
    // while a skipped branch leaves 'before' standing. An ELSE belongs to the nearest IF still
    // open, so in the nested case it answers IF NOT 1 = 1.
    const Case cases[] = {
        {"IF EXISTS (SELECT 1 FROM MK_JANSA WHERE PAPER_NO = 'J1') SELECT 'yes' ELSE SELECT 'no'", {"yes"}},
        {"IF EXISTS (SELECT 1 FROM MK_JANSA WHERE PAPER_NO = 'J9') SELECT 'yes' ELSE SELECT 'no'", {"no"}},
        {"IF (SELECT COUNT(*) FROM MK_JANSA) > 1 BEGIN SELECT 'many' END ELSE BEGIN SELECT 'few' END", {"many"}},
        {"IF 1 = 2 SELECT 'a' ELSE IF 2 = 2 SELECT 'b' ELSE SELECT 'c'", {"b"}},
        {"IF 1 = 1 BEGIN IF NOT 1 = 1 SELECT 'inner' ELSE BEGIN SELECT 'x'; SELECT 'inner else' END END", {"inner else"}},
        {"SELECT 'before' IF 1 = 0 SELECT 'skipped'", {"before"}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.batch), c.expected) << c.batch;
}

TEST_F(BatchTest, ProcedureCalls)
{
    struct Case {
        const char* batch;
        const char* call;
    };
    // A call is recorded with its name in upper case, without dbo or brackets, and its arguments
    // as plain text: 'it''s' arrives as it's, 1 + 2 as 3. The word EXEC may be left out when the
    // name opens the batch, and an unquoted word such as abc is passed as text. An empty string
    // shows as nothing between the commas, NULL as the word.
    const Case cases[] = {
        {" EXEC GET_SERVER_DATE '1', 'ADMIN'", "GET_SERVER_DATE(1, ADMIN)"},
        {" EXEC MAKE_SERL \r\n '2026/12/05',  'M01', \r\n 'A', '1'\r\n", "MAKE_SERL(2026/12/05, M01, A, 1)"},
        {"EXECUTE dbo.KNTQ0218_form N'한글', 'it''s'", "KNTQ0218_FORM(한글, it's)"},
        {"exec [dbo].[KNTI0115] '2026/12/05', '', 30, -2, 1.5, NULL", "KNTI0115(2026/12/05, , 30, -2, 1.5, NULL)"},
        {" KNTI0709 '2026/12', '0001', '2026/12/05'", "KNTI0709(2026/12, 0001, 2026/12/05)"},
        {"MAKE_PAPER_NO_TUIP\r\n", "MAKE_PAPER_NO_TUIP()"},
        {"EXEC KNTI0241_DAYMAKE 'R1', '0001', 'P1', '1', 3, 'ADMIN'", "KNTI0241_DAYMAKE(R1, 0001, P1, 1, 3, ADMIN)"},
        {"EXEC P abc, 'd'", "P(abc, d)"},
        {"EXEC P 1 + 2, 'x' + 'y'", "P(3, xy)"},
        {"SET NOCOUNT ON EXEC QV_CHUL_INSERT '2026/12', 'B', '7' ", "QV_CHUL_INSERT(2026/12, B, 7)"},
    };
    for (const Case& c : cases) {
        // The list keeps growing over runs; without this the comparison with one call would fail
        // from the second case on.
        calls.clear();
        run(c.batch);
        EXPECT_EQ(calls, (std::vector<std::string>{c.call})) << c.batch;
    }
}

TEST_F(BatchTest, ProcedureArgumentsKeepTheirTypes)
{
    // Only translated, not run: this shows what the step carries before anything is evaluated.
    // Literals, the signed -3 included, become typed constants, while 1 + 1 has no constant and
    // stays an expression for the database to work out.
    Batch b = translate("EXEC P 'a', N'b', 12, -3, 2.5, NULL, 1 + 1");
    ASSERT_EQ(b.steps.size(), 1u);
    const std::vector<CallArg>& a = b.steps[0].args;
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(*a[0].constant, Value{std::string("a")});
    EXPECT_EQ(*a[1].constant, Value{std::string("b")});
    EXPECT_EQ(*a[2].constant, Value{std::int64_t{12}});
    EXPECT_EQ(*a[3].constant, Value{std::int64_t{-3}});
    EXPECT_EQ(*a[4].constant, Value{2.5});
    // A NULL argument is a constant that holds null, which differs from having no constant at all,
    // as the next argument does.
    EXPECT_TRUE(isNull(*a[5].constant));
    EXPECT_FALSE(a[6].constant);
    EXPECT_EQ(a[6].sqliteExpr, "1 + 1");
}

TEST_F(BatchTest, CallsInsideIf)
{
    // ELSE ends the argument list of A_PROC, and in the next batch the second EXEC ends that of
    // D_PROC. The calls of both runs gather in one list, so it shows the order as well as the
    // branches taken.
    run("IF EXISTS (SELECT 1 FROM MK_JANSA) EXEC A_PROC 'x' ELSE EXEC B_PROC 'y'");
    run("IF NOT EXISTS (SELECT 1 FROM MK_JANSA) BEGIN EXEC C_PROC END ELSE BEGIN EXEC D_PROC 1 EXEC E_PROC 2 END");
    EXPECT_EQ(calls, (std::vector<std::string>{"A_PROC(x)", "D_PROC(1)", "E_PROC(2)"}));
}

TEST_F(BatchTest, TableValuedFunctionsAreFilledBeforeTheStatement)
{
    options.isTableFunction = [](const std::string& name) { return name == "FN_CHUL_KG_TAB"; };
    std::vector<std::vector<Value>> seen;
    // The first row returned names the columns; the rows after it are data. Each call is noted in
    // seen, so the test can count the fills.
    tableFunctions["FN_CHUL_KG_TAB"] = [&](const std::vector<Value>& args) {
        seen.push_back(args);
        return std::vector<std::vector<Value>>{{std::string("PO_NO"), std::string("CHUL_KG")},
                                               {valueToText(args[0]) == "" ? Value{} : args[0], 12.5}};
    };
    // The function is called once for the statement, not once per joined row. Its single row has
    // PO_NO J1, so J2 finds no partner and gets NULL.
    EXPECT_EQ(run("SELECT A.PAPER_NO, G.CHUL_KG FROM MK_JANSA A LEFT OUTER JOIN DBO.FN_CHUL_KG_TAB('J1', '0001') G "
                  "ON A.PAPER_NO = G.PO_NO ORDER BY 1"),
              (Rows{"J1|12.5", "J2|NULL"}));
    // Two uses in one statement are two separate fills. The one without an alias is still reached
    // by the function's own name, and 'J' + '2' is worked out before the call.
    EXPECT_EQ(run("SELECT COUNT(*) FROM FN_CHUL_KG_TAB('J2', '0001') JOIN FN_CHUL_KG_TAB('J' + '2', 'x') B ON 1 = 1 "
                  "WHERE FN_CHUL_KG_TAB.PO_NO = B.PO_NO"),
              (Rows{"1"}));
    // One call from the first query and two from the second, in the order written; the last is the
    // one with the computed argument.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2][0], Value{std::string("J2")});

    // Four steps: fill, SELECT, fill, IF. The second fill stands before the IF because the
    // condition reads its table. SELECT 2 lies inside the IF and is not counted, and the table
    // numbers run on through the batch.
    Batch b = translate("SELECT 1 FROM dbo.FN_CHUL_KG_TAB('a', 'b') X IF EXISTS (SELECT 1 FROM FN_CHUL_KG_TAB('c', 'd')) SELECT 2",
                        options);
    ASSERT_EQ(b.steps.size(), 4u);
    EXPECT_EQ(b.steps[0].kind, Step::Kind::TableFunction);
    EXPECT_EQ(b.steps[0].tempTable, "knt_tvf_1");
    EXPECT_EQ(b.steps[2].kind, Step::Kind::TableFunction);
    EXPECT_EQ(b.steps[2].tempTable, "knt_tvf_2");
    EXPECT_EQ(b.steps[3].kind, Step::Kind::If);

    // A column argument changes from row to row, but the table is filled before the statement
    // starts, so it is refused.
    EXPECT_NE(translateError("SELECT * FROM T A JOIN FN_CHUL_KG_TAB(A.PO_NO, 'x') B ON 1 = 1").find("refers to a column"),
              std::string::npos);
    EXPECT_NE(translateError("SELECT * FROM dbo.FN_OTHER('x')").find("FN_OTHER"), std::string::npos);
}

TEST_F(BatchTest, RejectsWhatItCannotRun)
{
    struct Case {
        const char* batch;
        const char* named;
    };
    // What cannot be carried out must stop the translation rather than be dropped. SET DATEFORMAT
    // fails where SET NOCOUNT vanishes, and a procedure name without EXEC is refused when it
    // follows another statement.
    const Case cases[] = {
        {"EXEC P @X OUTPUT", "@X"},
        {"EXEC P 'a', @OUT = 1", "@OUT"},
        {"EXEC P 'a' OUTPUT", "OUTPUT"},
        {"DECLARE @X INT", "DECLARE"},
        {"SET @X = 1", "@X"},
        {"SELECT @X", "@X"},
        {"UPDATE T SET A = 1\r\nMAKE_SERL 'a'", "MAKE_SERL"},
        {"BEGIN TRAN", "BEGIN TRAN"},
        {"IF 1 = 1 BEGIN SELECT 1", "BEGIN without END"},
        {"ELSE SELECT 1", "ELSE"},
        {"EXEC ('SELECT 1')", "EXEC"},
        {"EXEC OTHERDB.dbo.P 'a'", "P"},
        {"WHILE 1 = 1 SELECT 1", "WHILE"},
        {"SET DATEFORMAT ymd", "DATEFORMAT"},
    };
    for (const Case& c : cases) {
        std::string e = translateError(c.batch);
        // Each message has to name the offending word and give its position in the batch.
        EXPECT_NE(e.find(c.named), std::string::npos) << c.batch << " -> " << e;
        EXPECT_NE(e.find(", column "), std::string::npos) << e;
    }
}

} // namespace
} // namespace db::sql::testing
