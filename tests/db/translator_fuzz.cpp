// Random input for a few seconds: token soup and mutations of real statements. Translation
// either succeeds or throws TranslateError; what it produces SQLite can prepare or refuse, and
// running it never crashes.
#include <chrono>
#include <random>

#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Starting points for the odd runs, which change them before translating. They cover joins,
// linked-server names, IF blocks, EXEC, table definitions and joined updates, so a mutation lands
// in many parts of the grammar. Tables that the fixture does not create are no problem, since
// SQLite may refuse a statement.
const char* const kStatements[] = {
    " SELECT A.COM_CODE, D.SNAME, Z.STYLE_NO, ISNULL(B.WGT, 0) - ISNULL(A.TOT_KG, 0) AS CHAI_KG FROM ( SELECT CHULHA_DATE,"
    " COM_CODE, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG FROM MK_CHULHA_LOT WHERE CHULHA_DATE = '2026/12/05' GROUP BY CHULHA_DATE,"
    " COM_CODE ) A INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE FULL OUTER JOIN"
    " ( SELECT C.PONO, SUM(A.WGT) AS WGT FROM HSVINA.LINKSCM.dbo.PDOUT A WHERE LEFT(A.JDATE, 4) + '/' + SUBSTRING(A.JDATE, 6, 2)"
    " = '2026/12' GROUP BY C.PONO ) B ON Z.PONO = B.PONO WHERE Z.STYLE_NO NOT LIKE '샘플%' ORDER BY Z.STYLE_NO ",
    "SELECT '' AS TG_CODE, '전체' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\nselect rtrim(tg_code), rtrim(tg_name), SORT_SEQ "
    "from mk_textile_group order by SORT_SEQ ",
    " SET NOCOUNT ON \n UPDATE SMP_MAIN SET \r\n STAT_DATE = CONVERT(CHAR(10), GETDATE(), 111), \r\n UP_DATE = GETDATE(), "
    "UP_SCODE = 'ADMIN' WHERE SMP_NO = N'S-01' ",
    " IF NOT EXISTS ( SELECT * FROM MK_JANSA_CONTENT WHERE PAPER_NO = 'J1' ) BEGIN DELETE FROM MK_JANSA WHERE PAPER_NO = 'J1'"
    " END ELSE SELECT TOP 1 [PO_NO] FROM dbo.MK_JSTYLE WITH (NOLOCK)",
    " EXEC KNTQ0113 \r\n '2026/12/01', '2026/12/31', \r\n '', -1, 2.5, NULL ",
    "SELECT CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, A.YYYYMM + '/01')), 111) AS EX_DATE, CASE WHEN C.WASHING = 'A' "
    "THEN 'A/W' ELSE 'B/W' END + ' ' + LTRIM(RTRIM(CONVERT(CHAR(5), C.M2_WEIGHT))), DATEDIFF(DAY, A.X, GETDATE()) FROM T A, "
    "DBO.FN_CHUL_KG_TAB('P1', '0001') G WHERE A.B IN (SELECT TOP 3 B FROM U ORDER BY 1) AND A.C BETWEEN 1 AND 2",
    "CREATE TABLE EX_RATE (SEQ INT IDENTITY(1,1) NOT NULL, STD_DATE VARCHAR(10), VND_1 DECIMAL(12,2) DEFAULT ((0)), "
    "CONSTRAINT PK_EX_RATE PRIMARY KEY CLUSTERED (SEQ)) ON [PRIMARY]",
    "UPDATE A SET A.QTY = B.KG FROM T A INNER JOIN U B ON A.K = B.K WHERE B.KG > 5 DELETE X FROM T X JOIN U Y ON X.K = Y.K",
};

const char* const kVocabulary[] = {
    "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "EXISTS", "(", ")", ",", ".", ";", "+", "-", "*", "/", "%", "=",
    "<>", "<", ">=", "'a'", "N'b'", "''", "'", "[x]", "[", "]", "\"q\"", "1", "2.5", ".5", "NULL", "CASE", "WHEN", "THEN",
    "ELSE", "END", "BEGIN", "IF", "EXEC", "SET", "NOCOUNT", "ON", "TOP", "DISTINCT", "UNION", "ALL", "ORDER", "BY",
    "GROUP", "HAVING", "JOIN", "LEFT", "RIGHT", "FULL", "OUTER", "INNER", "CROSS", "AS", "INTO", "#t", "VALUES", "INSERT",
    "UPDATE", "DELETE", "CREATE", "TABLE", "VIEW", "INDEX", "TRIGGER", "DROP", "ISNULL", "CONVERT", "CAST", "VARCHAR(10)",
    "CHAR", "INT", "DECIMAL(10,2)", "GETDATE()", "DATEADD", "DATEDIFF", "D", "LEN", "SUBSTRING", "COLLATE", "KNT", "LIKE",
    "BETWEEN", "IS", "WITH", "(NOLOCK)", "dbo", "A", "B", "T", "X", "@x", "@@ROWCOUNT", "--", "/*", "*/", "\n", "OVER",
    "PARTITION", "ESCAPE", "IDENTITY", "PRIMARY", "KEY", "DEFAULT", "FN_X", "..", "DESC", "한글",
};

class Fuzz : public SqlDb {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the options and the table setup below work on what
        // it provides.
        SqlDb::SetUp();
        SQLITE_ONLY(); // the generated text is prepared by SQLite itself
        // The length of the database name decides the answer, so both outcomes occur without a
        // list of names: LINKSCM has seven letters and stays unresolved, while a name of even
        // length maps to "main", SQLite's primary database.
        options.resolveDatabase = [](const std::string&, const std::string& d) -> std::optional<std::string> {
            if (d.size() % 2) return std::nullopt;
            return "main";
        };
        // rfind with position 0 can match only at the start, so this is a prefix test; it
        // distinguishes case.
        options.isTableFunction = [](const std::string& n) { return n.rfind("FN_", 0) == 0; };
        // The columns are those used with T and U in the statements above, which lets part of the
        // generated text get through preparation and run on real rows.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (A, B, C, K, QTY, X, YYYYMM, M2_WEIGHT, WASHING);"
                                   "CREATE TABLE U (B, K, KG); INSERT INTO T VALUES (1, 'b', 2, 'k', 3, '2026/12/01', '2026/12', 1.5, 'A');"
                                   "INSERT INTO U VALUES ('b', 'k', 9)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    // Runs what translates; SQLite may refuse it, it must not fall over.
    void tryOne(const std::string& text)
    {
        // Declared outside the try so that execution happens after it. Only TranslateError counts
        // as a proper refusal; any other exception leaves this method and fails the test.
        Batch batch;
        try {
            batch = translate(text, options);
        } catch (const TranslateError&) {
            return;
        }
        ++translated;
        execute(batch.steps);
    }

    // Walks the steps in order and goes into both branches of a condition without evaluating it,
    // so the SQL of either branch is exercised. Changes to the data stay for later runs, as the
    // whole test uses one database.
    void execute(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            // A step with empty text has nothing to prepare, but its branches are still visited
            // below.
            if (!s.sql.empty()) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                    // Fifty rows are enough to exercise a query and keep an accidental cross join
                    // from using up the time. An error while stepping just ends the loop.
                    for (int rows = 0; rows < 50 && sqlite3_step(st) == SQLITE_ROW; ++rows) {}
                    ++prepared;
                }
                // Also reached when preparation failed; the pointer is then null, and finalizing
                // null does nothing.
                sqlite3_finalize(st);
            }
            execute(s.thenSteps);
            execute(s.elseSteps);
        }
    }

    int translated = 0;
    int prepared = 0;
};

TEST_F(Fuzz, RandomInputNeverCrashes)
{
    // The fixed seed repeats the same sequence of inputs with the same standard library. How far
    // the sequence gets depends on the speed of the machine.
    std::mt19937 rng(20261205);
    // Gives an index from 0 to n - 1. The argument must be at least 1, because n - 1 would wrap
    // around for 0.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    // The steady clock keeps the three seconds independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int runs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string text;
        if (runs % 2 == 0) {
            for (std::size_t k = 0, n = 1 + pick(60); k < n; ++k) {
                text += kVocabulary[pick(std::size(kVocabulary))];
                // One token in four gets no blank after it, so neighbours can fuse into something
                // new, such as two minus signs into a comment.
                text += pick(4) ? " " : "";
            }
        } else {
            text = kStatements[pick(std::size(kStatements))];
            // One to four mutations. Erasing or cutting can leave the text empty, and the loop
            // must then stop, since pick(0) is not allowed.
            for (std::size_t m = 0, n = 1 + pick(4); m < n && !text.empty(); ++m) {
                // The length is 1 to 12 but never runs past the end: with 5 characters and
                // position 3 it is 1 or 2.
                std::size_t at = pick(text.size()), len = 1 + pick(std::min<std::size_t>(12, text.size() - at));
                switch (pick(5)) {
                case 0: text.erase(at, len); break;
                // substr returns a copy, so inserting a piece of the text into itself is well
                // defined. It shortens the piece when fewer characters remain.
                case 1: text.insert(at, text.substr(pick(text.size()), len)); break;
                case 2: text.insert(at, std::string(" ") + kVocabulary[pick(std::size(kVocabulary))] + " "); break;
                // Any byte value may appear, including zero and bytes that break a UTF-8 sequence
                // in the Korean text.
                case 3: text[at] = static_cast<char>(pick(256)); break;
                default: text.resize(at); break;
                }
            }
        }
        tryOne(text);
        ++runs;
    }
    // The generator must reach the back end, not only the error paths.
    EXPECT_GT(runs, 1000);
    // At least about one input in twenty has to translate: with 2000 runs, more than 100. Without
    // this floor the test could pass on refusals alone and never run any SQL.
    EXPECT_GT(translated, runs / 20);
    EXPECT_GT(prepared, 0);
}

} // namespace
} // namespace db::sql::testing
