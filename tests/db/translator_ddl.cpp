// Schema statements written in the source dialect: the declared types stay readable, text
// columns compare like the source database, identity keys number themselves.
#include "db/sql/information_schema.h"
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Every test starts with an empty EX_RATE, whose columns cover the type spellings, defaults and
// key form the tests look at. Column order matters: VND_1 and VND_2 are the 5th and 6th columns,
// and the caption query joins on those positions.
class DdlTest : public SqlDb {
protected:
    void SetUp() override
    {
        SqlDb::SetUp();
        // IDENTITY stands on the column but the key in a constraint at the end. SQLite numbers
        // rows itself only for an INTEGER PRIMARY KEY, so the translation has to bring the two
        // together.
        run("CREATE TABLE dbo.EX_RATE (\n"
            "  SEQ INT IDENTITY(1,1) NOT NULL,\n"
            "  STD_DATE VARCHAR(10) NOT NULL,\n"
            "  CUR_NAME NVARCHAR(20) NULL DEFAULT N'VND',\n"
            "  GUBUN CHAR(1) COLLATE Korean_Wansung_CI_AS DEFAULT 'N',\n"
            "  VND_1 DECIMAL(12,2) DEFAULT ((0)),\n"
            "  VND_2 NUMERIC(18, 4),\n"
            "  AMOUNT MONEY,\n"
            "  CNT SMALLINT, BIG BIGINT, RATE FLOAT,\n"
            "  NOTE VARCHAR(MAX),\n"
            "  INS_DATE DATETIME DEFAULT (getdate()),\n"
            "  CONSTRAINT PK_EX_RATE PRIMARY KEY CLUSTERED (SEQ ASC) WITH (PAD_INDEX = OFF) ON [PRIMARY]\n"
            ") ON [PRIMARY]");
    }

    Rows columns(const std::string& table)
    {
        return run("SELECT name, type, \"notnull\", pk FROM pragma_table_info('" + table + "')");
    }
};

TEST_F(DdlTest, DeclaredTypesStayReadable)
{
    SQLITE_ONLY();
    // SQLite takes a column's affinity from words in its type. DECIMAL(12,2) alone would be
    // NUMERIC and store 100 as an integer; the leading REAL keeps it a floating value while the
    // declared type can still be read. MAX is kept as -1.
    EXPECT_EQ(columns("EX_RATE"), (Rows{"SEQ|INTEGER|0|1", "STD_DATE|VARCHAR(10)|1|0", "CUR_NAME|NVARCHAR(20)|0|0",
                                        "GUBUN|CHAR(1)|0|0", "VND_1|REAL DECIMAL(12,2)|0|0", "VND_2|REAL NUMERIC(18,4)|0|0",
                                        "AMOUNT|REAL MONEY|0|0", "CNT|SMALLINT|0|0", "BIG|BIGINT|0|0", "RATE|FLOAT|0|0",
                                        "NOTE|VARCHAR(-1)|0|0", "INS_DATE|DATETIME|0|0"}));
}

TEST_F(DdlTest, IdentityDefaultsAndDecimals)
{
    run("INSERT INTO EX_RATE (STD_DATE, VND_1, VND_2) VALUES ('2026/12/01', 100, 3)\n"
        "INSERT INTO EX_RATE (STD_DATE, GUBUN) VALUES ('2026/12/02', 'Y')");
    // SEQ is given by neither INSERT, and the second row leaves out VND_1, so its 0 comes from the
    // default ((0)).
    EXPECT_EQ(run("SELECT SEQ, CUR_NAME, GUBUN, VND_1 FROM EX_RATE ORDER BY SEQ"), (Rows{"1|VND|N|100", "2|VND|Y|0"}));
    // A column's default is the database's own clock: this program's on SQLite, the server's there.
    if (!onServer()) {
        EXPECT_EQ(run("SELECT INS_DATE FROM EX_RATE ORDER BY SEQ"), (Rows{"2026-12-05 14:30:15.250", "2026-12-05 14:30:15.250"}));
    } else {
        // The server's time cannot be known beforehand, so only the shape is checked: a
        // 10-character date, a blank and a 12-character time with milliseconds make 23.
        EXPECT_EQ(run("SELECT COUNT(*) FROM EX_RATE WHERE LEN(INS_DATE) = 23"), (Rows{"2"}));
    }
    // Whole amounts in decimal columns still divide as decimals, as in the source database.
    EXPECT_EQ(run("SELECT VND_1 / VND_2 FROM EX_RATE WHERE SEQ = 1"), (Rows{"33.3333333333333"}));
    // The sum must stay a decimal too: 100 / 3 in whole numbers would give 33.
    EXPECT_EQ(run("SELECT SUM(VND_1) / 3 FROM EX_RATE WHERE SEQ = 1"), (Rows{"33.3333333333333"}));
    if (!onServer()) {
        // The literal 100 was written without a point, yet is stored as real; the divisions above
        // depend on it.
        EXPECT_EQ(run("SELECT typeof(VND_1) FROM EX_RATE WHERE SEQ = 1"), (Rows{"real"}));
    }
}

TEST_F(DdlTest, TextColumnsCompareWithoutCaseAndTrailingBlanks)
{
    // 'Dong' and 'dONG  ' differ only in case and trailing blanks and must count as one value.
    // That gives 2 rows for 'DONG', 2 distinct names with 'Won', and only 'Won' above 'DONG'.
    run("INSERT INTO EX_RATE (STD_DATE, CUR_NAME) VALUES ('2026/12/01', 'Dong'), ('2026/12/02', 'dONG  '), ('2026/12/03', 'Won')");
    EXPECT_EQ(run("SELECT COUNT(*) FROM EX_RATE WHERE CUR_NAME = 'DONG'"), (Rows{"2"}));
    EXPECT_EQ(run("SELECT COUNT(DISTINCT CUR_NAME) FROM EX_RATE"), (Rows{"2"}));
    EXPECT_EQ(run("SELECT STD_DATE FROM EX_RATE WHERE CUR_NAME > 'DONG' "), (Rows{"2026/12/03"}));
    // A binary collation named in the text orders by code.
    EXPECT_EQ(run("SELECT CUR_NAME FROM EX_RATE ORDER BY CUR_NAME COLLATE KOREAN_WANSUNG_BIN, STD_DATE"),
              (Rows{"Dong", "Won", "dONG  "}));
}

TEST_F(DdlTest, InformationSchemaColumns)
{
    if (!onServer()) { // the server's support objects hold the view
        // Goes straight to SQLite, past run() and its translation.
        ASSERT_EQ(sqlite3_exec(db, informationSchemaColumnsViewSql().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EXPECT_EQ(run("SELECT COLUMN_NAME, ORDINAL_POSITION, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, "
                  "IS_NULLABLE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'ex_rate' ORDER BY ORDINAL_POSITION"),
              (Rows{onServer() ? "SEQ|1|int|NULL|10|0|NO" : "SEQ|1|integer|NULL|10|0|NO", "STD_DATE|2|varchar|10|NULL|NULL|NO", "CUR_NAME|3|nvarchar|20|NULL|NULL|YES",
                    "GUBUN|4|char|1|NULL|NULL|YES", "VND_1|5|decimal|NULL|12|2|YES", "VND_2|6|numeric|NULL|18|4|YES",
                    "AMOUNT|7|money|NULL|19|4|YES", "CNT|8|smallint|NULL|5|0|YES", "BIG|9|bigint|NULL|19|0|YES",
                    "RATE|10|float|NULL|53|NULL|YES", "NOTE|11|varchar|-1|NULL|NULL|YES", "INS_DATE|12|datetime|NULL|NULL|NULL|YES"}));
    // The exchange-rate screen reads its captions so.
    run("CREATE TABLE TCF011 (UPMUGU_CODE VARCHAR(2), BULRU_CODE VARCHAR(2), CLASS_CODE VARCHAR(4), CLASS_NAME NVARCHAR(20))"
        " INSERT INTO TCF011 VALUES ('30', '45', '5', N'1차'), ('30', '45', '6', N'2차')");
    // ORDINAL_POSITION is a number and CLASS_CODE is text, so the join has to match 5 with '5'.
    // VND_1 and VND_2 then find the captions stored under 5 and 6.
    EXPECT_EQ(run(" SELECT B.CLASS_NAME FROM INFORMATION_SCHEMA.COLUMNS A \n"
                  " LEFT OUTER JOIN TCF011 B ON B.UPMUGU_CODE = '30' AND B.BULRU_CODE = '45' "
                  " AND A.ORDINAL_POSITION = B.CLASS_CODE \n WHERE TABLE_NAME = 'EX_RATE' \n AND COLUMN_NAME LIKE 'VND%' \n"),
              (Rows{"1차", "2차"}));
}

TEST_F(DdlTest, IndexesViewsTriggersAndChanges)
{
    // The view asks for GUBUN = 'n' while the default is 'N'; it returns rows only if the
    // comparison ignores case inside a view as well.
    run("CREATE UNIQUE NONCLUSTERED INDEX IX_EX_RATE ON dbo.EX_RATE (STD_DATE ASC, CUR_NAME DESC) INCLUDE (NOTE) WITH (FILLFACTOR = 90)\n"
        "CREATE VIEW V_RATE AS SELECT STD_DATE, ISNULL(VND_1, 0) + 1 AS V FROM dbo.EX_RATE WHERE GUBUN = 'n'\n"
        "CREATE TABLE LOG_T (MSG VARCHAR(50))");
    // A trigger's body is SQLite's own text: on the server such an object has a definition of its own.
    const char* trigger = "CREATE TRIGGER TR_RATE AFTER INSERT ON EX_RATE BEGIN INSERT INTO LOG_T VALUES "
                          "(CASE WHEN NEW.VND_1 > 1 THEN 'big' ELSE 'small' END); END";
    if (onServer())
        EXPECT_NE(translateError(trigger).find("written for SQLite"), std::string::npos);
    else
        run(trigger);
    run("INSERT INTO EX_RATE (STD_DATE, VND_1) VALUES ('2026/12/01', 5)");
    // 5 + 1 gives 6. The same 5 is above 1, so the trigger writes 'big'.
    EXPECT_EQ(run("SELECT STD_DATE, V FROM V_RATE"), (Rows{"2026/12/01|6"}));
    if (!onServer()) {
        EXPECT_EQ(run("SELECT MSG FROM LOG_T"), (Rows{"big"}));
    }
    // The row inserted above took the default CUR_NAME 'VND'. With the same date, 'vnd' is a
    // duplicate, because the unique index compares without case too.
    EXPECT_NE(runError("INSERT INTO EX_RATE (STD_DATE, CUR_NAME) VALUES ('2026/12/01', 'vnd')"), "");
    // SQLite adds one column per ALTER TABLE, so this statement needs more than one there, all
    // done before the INSERT uses EXTRA. The added text column must compare like the others: 'AbC'
    // equals 'abc '.
    run("ALTER TABLE EX_RATE ADD EXTRA VARCHAR(5) NULL, EXTRA2 INT DEFAULT 7\n"
        "INSERT INTO EX_RATE (STD_DATE, EXTRA) VALUES ('2026/12/09', 'AbC')");
    EXPECT_EQ(run("SELECT EXTRA2 FROM EX_RATE WHERE EXTRA = 'abc '"), (Rows{"7"}));
    // NO_SUCH was never created, and IF EXISTS has to cover each name in the list. On SQLite the
    // trigger stays on EX_RATE and still writes to LOG_T, so no insert into EX_RATE may follow.
    run("TRUNCATE TABLE EX_RATE DROP VIEW V_RATE DROP INDEX EX_RATE.IX_EX_RATE DROP TABLE IF EXISTS LOG_T, NO_SUCH");
    EXPECT_EQ(run("SELECT COUNT(*) FROM EX_RATE"), (Rows{"0"}));
    EXPECT_NE(runError("SELECT * FROM V_RATE"), "");
    EXPECT_NE(runError("SELECT * FROM LOG_T"), "");
    if (!onServer()) {
        EXPECT_EQ(run("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('V_RATE', 'IX_EX_RATE', 'LOG_T')"), (Rows{"0"}));
    }
}

TEST_F(DdlTest, KeyColumnsRefuseNull)
{
    // SQLite lets NULL into a primary key that is not an INTEGER one unless the column says NOT
    // NULL, so the translation has to add it, for keys declared on the column and in a constraint
    // alike. The last insert shows that a complete key is accepted.
    run("CREATE TABLE K1 (A VARCHAR(2) PRIMARY KEY, B INT) CREATE TABLE K2 (A VARCHAR(2), B INT, CONSTRAINT PK_K2 PRIMARY KEY (A, B))");
    EXPECT_NE(runError("INSERT INTO K1 (B) VALUES (1)"), "");
    EXPECT_NE(runError("INSERT INTO K2 (A) VALUES ('x')"), "");
    EXPECT_EQ(runError("INSERT INTO K2 (A, B) VALUES ('x', 1)"), "");
}

TEST_F(DdlTest, RejectsIdentityThatIsNotTheKey)
{
    // SQLite's own numbering works only through the key, so an identity beside another key is
    // refused rather than left unnumbered.
    EXPECT_NE(translateError("CREATE TABLE T (ID INT IDENTITY(1,1), K VARCHAR(2) PRIMARY KEY)").find("IDENTITY column ID"),
              std::string::npos);
    // A start value other than 1 is refused even when the identity is the key.
    EXPECT_NE(translateError("CREATE TABLE T (ID INT IDENTITY(100,1) PRIMARY KEY)").find("IDENTITY"), std::string::npos);
    EXPECT_NE(translateError("CREATE TABLE T (A INT, B AS A * 2)").find("computed column"), std::string::npos);
}

} // namespace
} // namespace db::sql::testing
