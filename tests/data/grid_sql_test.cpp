// The grid save drivers' statements, as text, for both families: which form fields go in, how
// each kind of cell is written and compared, and where blanks are cut.
#include "grid_fixture.h"

#include "data/binding/grid_save_sql.h"

namespace {

// Fills row 1 of a fixture grid, asks the save drivers for their statements and compares the whole
// text, line breaks and column order included. The fnGridRow functions take the form's fields as
// well as the grid's columns, while the fnGridOnly functions see the columns alone, so their keys
// come only from the grid. Tests that change column flags, cells or form boxes do so step by step,
// and later expectations rest on the earlier changes. The last test runs the existence queries
// against a real table.
class GridSql : public datatest::GridTest {};

TEST_F(GridSql, RowStatementsOfBothFamilies)
{
    // One row feeds every case, and its "I" does not choose the statement: the called function
    // does. The blanks around a'b show where the families differ: the form family gives 'a''b  '
    // (leading blanks cut), the grid-only family '  a''b' (trailing blanks cut). The blank amount
    // is written as 0, and the last cell appears in no statement.
    row("I", "2", "  a'b  ", "1", "", "표시");
    // Shared tail of the updates and clears. Since "where 1 = 1" is already there, each key can be
    // appended as " and ..." without treating the first one specially.
    const QString audit = "up_scode = 'TESTER', \nup_date = getdate()\n\n where 1 = 1\n";
    struct Case {
        const char* what;
        QString sql;
        QString expected;
    };
    // The final 0 or 1 of the form family's calls decides whether MEMO, a form field that is not a
    // key, takes part; CUST_CODE, a key, is there either way. A clear sets the non-key columns to
    // null and leaves the keys to find the row.
    const Case cases[] = {
        {"insert with the form's keys",
         fnGridRowInsertSql("TST151", fields, columns, grid, 1, 0),
         "insert into TST151\n         (CUST_CODE,SEQ,PAY_TERM,USE_YN,AMOUNT,ins_scode, ins_date)\n"
         "      values('0001', 2, 'a''b  ', '1', 0, 'TESTER', getdate())"},
        {"insert with all the form's fields",
         fnGridRowInsertSql("TST151", fields, columns, grid, 1, 1),
         "insert into TST151\n         (CUST_CODE,MEMO,SEQ,PAY_TERM,USE_YN,AMOUNT,ins_scode, ins_date)\n"
         "      values('0001', '메모', 2, 'a''b  ', '1', 0, 'TESTER', getdate())"},
        {"update",
         fnGridRowUpdateSql("TST151", fields, columns, grid, 1, 0),
         "update TST151 set\npay_term = 'a''b  ', \nuse_yn = '1', \namount = 0, \n" + audit
             + " and cust_code = '0001'\n and seq = 2\n"},
        {"update with all the form's fields",
         fnGridRowUpdateSql("TST151", fields, columns, grid, 1, 1),
         "update TST151 set\nmemo = '메모', \npay_term = 'a''b  ', \nuse_yn = '1', \namount = 0, \n" + audit
             + " and cust_code = '0001'\n and seq = 2\n"},
        {"clear",
         fnGridRowClearSql("TST151", fields, columns, grid, 1, 1),
         "update TST151 set\nmemo = null, \npay_term = null, \nuse_yn = null, \namount = null, \n" + audit
             + " and cust_code = '0001'\n and seq = 2\n"},
        {"delete",
         fnGridRowDeleteSql("TST151", fields, columns, grid, 1),
         "delete from TST151\n where 1 = 1 and cust_code = '0001'\n and seq = 2\n"},
        {"grid-only insert cuts trailing blanks",
         fnGridOnlyInsertSql("TST151", columns, grid, 1),
         "insert into TST151\n         (SEQ,PAY_TERM,USE_YN,AMOUNT,ins_scode, ins_date)\n"
         "      values(2, '  a''b', '1', 0, 'TESTER', getdate())"},
        {"grid-only update",
         fnGridOnlyUpdateSql("TST151", columns, grid, 1),
         "update TST151 set\npay_term = '  a''b', \nuse_yn = '1', \namount = 0, \n" + audit + " and seq = 2\n"},
        {"grid-only clear",
         fnGridOnlyClearSql("TST151", columns, grid, 1),
         "update TST151 set\npay_term = null, \nuse_yn = null, \namount = null, \n" + audit + " and seq = 2\n"},
        {"grid-only delete", fnGridOnlyDeleteSql("TST151", columns, grid, 1),
         "delete from TST151\n where 1 = 1 and seq = 2\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sql, c.expected) << c.what;
}

TEST_F(GridSql, BlankCellsAndKeyComparisons)
{
    // The amount 1234.5 comes out as 1234.50, with two decimals.
    row("U", "12", "", "", "1234.5");
    EXPECT_EQ(fnGridOnlyInsertSql("TST151", columns, grid, 1),
              "insert into TST151\n         (SEQ,PAY_TERM,USE_YN,AMOUNT,ins_scode, ins_date)\n"
              "      values(12, null, '0', 1234.50, 'TESTER', getdate())")
        << "a blank text cell is null, an unticked box '0', a number its value";

    // A check-box key: quoted everywhere but in the grid-only delete.
    columns[2].Flags = FLD_KEY;
    // Column definitions count from 0 and grid columns from 1, so columns[2] is USE_YN, the third
    // cell.
    EXPECT_EQ(fnGridOnlyDeleteSql("TST151", columns, grid, 1), "delete from TST151\n where 1 = 1 and seq = 12\n and use_yn = 0\n");
    EXPECT_EQ(fnGridRowDeleteSql("TST151", fields, columns, grid, 1),
              "delete from TST151\n where 1 = 1 and cust_code = '0001'\n and seq = 12\n and use_yn = '0'\n");

    // Key text cells compare with their blanks and doubled quotes.
    columns[1].Flags = FLD_KEY;
    // This cell belongs to columns[1]. USE_YN is still a key from above, so the update's condition
    // ends with both comparisons.
    grid.SetText(2, 1, " o'k ");
    EXPECT_TRUE(fnGridOnlyUpdateSql("TST151", columns, grid, 1).endsWith(" and pay_term = ' o''k '\n and use_yn = '0'\n"));
}

// Only a finite number is written bare; "inf" and "nan" read as numbers but would be names in
// the text. Bound, a value is what its literal gives the database.
TEST(SqlValueTest, OnlyFiniteNumbersGoBare)
{
    // The literal keeps the trimmed digits as typed, 1234.50, while the bound value is the double
    // 1234.5; whole numbers bind as 64-bit integers.
    const struct {
        const char* text;
        const char* literal;
        db::Value bound;
    } cases[] = {
        {"12", "12", db::Value(std::int64_t{12})},
        {" 1234.50 ", "1234.50", db::Value(1234.5)},
        {"-3", "-3", db::Value(std::int64_t{-3})},
        {"inf", "'inf'", db::Value(std::string("inf"))},
        {"nan", "'nan'", db::Value(std::string("nan"))},
        {"1; drop", "'1; drop'", db::Value(std::string("1; drop"))},
    };
    for (const auto& c : cases) {
        const data::SqlValue v = data::SqlValue::number(c.text);
        EXPECT_EQ(v.literal(), QString(c.literal)) << c.text;
        EXPECT_EQ(v.bound(), c.bound) << c.text;
    }
}

TEST_F(GridSql, ExistenceQueryReadsTheTable)
{
    row("I", "3");
    EXPECT_FALSE(fnGridRowExists("TST151", fields, columns, grid, 1));
    // Only the two key columns are filled, so the row can be found by its keys alone.
    ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ) VALUES ('0001', 3)"));
    EXPECT_TRUE(fnGridRowExists("TST151", fields, columns, grid, 1));
    code.setText("0002");
    EXPECT_FALSE(fnGridRowExists("TST151", fields, columns, grid, 1)) << "the form's key takes part";
    // The form still holds 0002, yet the row stored under 0001 is found, because this query
    // compares SEQ = 3 only.
    EXPECT_TRUE(fnGridOnlyRowExists("TST151", columns, grid, 1));
}

} // namespace
