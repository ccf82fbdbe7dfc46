// The stock queries as the years pile up: every statement they send finds the rows of an inner
// loop or a correlated subquery through an index (a whole log read per box grows with the square
// of the years), and the statements rewritten to that end give the rows of their former texts on
// a generated stretch of movements.
#include <sqlite3.h>

#include <QDate>
#include <QRegularExpression>

#include <set>

#include "app/area.h"
#include "app/demo_data.h"
#include "platform/clock.h"
#include "queries/yarn/progress/yarn_progress.h"
#include "yarn/demo.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_check.h"
#include "yarn/stock/stock_queries.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// The SQLite texts a connection prepares while it is watched (triggers' own steps left out).
class StatementWatch {
public:
    // SQLite keeps one trace callback for a connection, and this one holds the address of the
    // watch itself. The object therefore has to stay where it was built, and the destructor takes
    // the callback off before the set of texts is gone.
    explicit StatementWatch(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementWatch::seen, this); }
    ~StatementWatch() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    const std::set<std::string>& texts() const { return texts_; }

private:
    // SQLite calls this when a statement begins to run, so a text that is prepared but not stepped
    // is not noted. It is static because the C interface takes a plain function; the object comes
    // back through the pointer given at registration.
    static int seen(unsigned, void* self, void* stmt, void* text)
    {
        const char* t = static_cast<const char*>(text);
        if (t && std::string_view(t).rfind("--", 0) == 0) return 0; // a trigger's step
        // sqlite3_sql gives the text with its ? marks rather than the bound values, so one query
        // run with six sets of conditions is kept once if its text stays the same. planFaults can
        // explain such a text without binding anything.
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)))
            static_cast<StatementWatch*>(self)->texts_.insert(sql);
        return 0;
    }
    sqlite3* db_;
    // The set is also added to while the first test walks it, see the loop there; a container that
    // moves its elements on insert would not do.
    std::set<std::string> texts_;
};

// One row of EXPLAIN QUERY PLAN. The parent is the id of the enclosing row, or 0 at the top level,
// which no row has as its id.
struct PlanLine {
    int id, parent;
    QString detail;
};

// The rows one lookup of `detail` ("SCAN T ..." or "SEARCH T USING INDEX I (A=? AND B>?)") reads on
// average, from the statistics ANALYZE left: a whole table for a scan, else the rows that share
// the index's leading columns bound by "=".
double rowsPerLookup(sqlite3* db, const QString& table, const QString& detail)
{
    // Gives the numbers of an index's sqlite_stat1 row: first the count of rows, then the average
    // count of rows that share the first column, the first two columns and so on. An index without
    // statistics gives an empty list.
    auto stat = [db](const QString& tbl, const QString& idx) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT stat FROM sqlite_stat1 WHERE tbl = ? COLLATE NOCASE AND (idx = ? COLLATE NOCASE OR (? = '' AND idx IS NULL))",
                           -1, &q, nullptr);
        const QByteArray t = tbl.toUtf8(), i = idx.toUtf8();
        sqlite3_bind_text(q, 1, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q, 2, i.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(q, 3, i.constData(), -1, SQLITE_TRANSIENT);
        QStringList numbers;
        if (sqlite3_step(q) == SQLITE_ROW) numbers = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))).split(' ');
        sqlite3_finalize(q);
        return numbers;
    };
    // An equality on the rowid finds at most one row and needs no statistics. A range on the rowid
    // does not have this text and falls through to the count of the whole table.
    if (detail.contains(QLatin1String("INTEGER PRIMARY KEY (rowid=?)"))) return 1;
    // Captures the index name and, where there are any, the terms in parentheses: "SEARCH L USING
    // INDEX IX (A=? AND B>?)" gives "IX" and "A=? AND B>?".
    static const QRegularExpression usingIndex(QStringLiteral("USING (?:COVERING )?INDEX (\\S+)(?: \\((.*)\\))?"));
    const QRegularExpressionMatch m = usingIndex.match(detail);
    // A SCAN over a covering index matches the expression too but still walks the whole index, so
    // the word SEARCH is asked for as well.
    if (!detail.startsWith(QLatin1String("SEARCH ")) || !m.hasMatch()) {
        // A scan reads the table: its count of rows, from any of its statistics.
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT stat FROM sqlite_stat1 WHERE tbl = ? COLLATE NOCASE", -1, &q, nullptr);
        const QByteArray t = table.toUtf8();
        sqlite3_bind_text(q, 1, t.constData(), -1, SQLITE_TRANSIENT);
        // The first number of a statistics row is the count of rows, so whichever row comes first
        // will serve. A table without statistics counts as 0 and so cannot raise a fault.
        const double n = sqlite3_step(q) == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))).section(' ', 0, 0).toDouble() : 0;
        sqlite3_finalize(q);
        return n;
    }
    const QStringList numbers = stat(table, m.captured(1));
    int equal = 0;
    // Only the unbroken run of "=" terms at the front narrows the estimate. With the statistics
    // "5000 50 2", "A=? AND B=?" reads 2 rows, "A=? AND B>?" reads 50, and "A>?" alone reads 5000,
    // since a range gets no credit. The two further tests are needed because "<=?" and ">=?" also
    // end in "=?".
    for (const QString& term : m.captured(2).split(QLatin1String(" AND "), Qt::SkipEmptyParts))
        if (term.endsWith(QLatin1String("=?")) && !term.endsWith(QLatin1String("<=?")) && !term.endsWith(QLatin1String(">=?"))) ++equal;
        else break;
    // The clamp keeps the position inside the list when the plan binds more terms than the
    // statistics have numbers for.
    return numbers.isEmpty() ? 0 : numbers.value(std::min<int>(equal, int(numbers.size()) - 1)).toDouble();
}

// The faults of one statement's plan: a lookup of an inner loop of a join, or inside a correlated
// subquery, that reads more than a handful of rows of a table each time (a log read by kind or
// date, not by box, makes the statement grow with the square of the years), and an index SQLite
// has to make for the one statement.
QStringList planFaults(sqlite3* db, const std::string& sql)
{
    constexpr double kHandful = 32;
    std::vector<PlanLine> lines;
    sqlite3_stmt* st = nullptr;
    // A text that cannot be explained comes back as a fault with SQLite's message, so that it
    // fails the test instead of passing with an empty plan. A failed prepare leaves no statement
    // to finalize.
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
        return {QStringLiteral("cannot explain: ") + QString::fromUtf8(sqlite3_errmsg(db))};
    // The details are copied into QStrings here because SQLite's column text lasts only until the
    // next step or the finalize.
    while (sqlite3_step(st) == SQLITE_ROW)
        lines.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)))});
    sqlite3_finalize(st);
    // Runs a lookup by one name and gives the first column of its first row, or an empty string
    // when nothing has that name.
    auto master = [db](const char* sql, const QString& name) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(q, 1, n.constData(), -1, SQLITE_TRANSIENT);
        const QString found = sqlite3_step(q) == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) : QString();
        sqlite3_finalize(q);
        return found;
    };
    // The plan names a table by its alias: the table of the index it uses, else the table the
    // statement gives that alias, else none (a derived table, a constant row).
    const QString text = QString::fromStdString(sql);
    // The index is asked first because it belongs to exactly one table, whereas one alias may
    // stand for different tables in different subqueries of a statement. The alias search below
    // takes the first match in the text.
    auto tableOf = [&](const QString& detail) {
        static const QRegularExpression index(QStringLiteral("INDEX (\\S+)"));
        // For an automatic index the word after INDEX is the list of terms, not a name;
        // sqlite_master knows no such index, and the search goes on by alias.
        if (const auto m = index.match(detail); m.hasMatch())
            if (QString t = master("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE", m.captured(1));
                !t.isEmpty())
                return t;
        const QString alias = detail.section(QLatin1Char(' '), 1, 1);
        // For the alias L this finds "FROM MK_IPGO_LOG L" as well as "JOIN MK_IPGO_LOG AS L". The
        // character asked for after the alias keeps L from matching the start of a longer name.
        const QRegularExpression named(QStringLiteral("(?:FROM|JOIN)\\s+\"?(\\w+)\"?\\s+(?:AS\\s+)?\"?%1\"?(?=[\\s,)]|$)")
                                           .arg(QRegularExpression::escape(alias)),
                                       QRegularExpression::CaseInsensitiveOption);
        // Without a match the word in the plan is taken as the table's own name, as when a
        // statement uses a table without an alias. The lookup below then confirms that it is a
        // table.
        const QString table = named.match(text).hasMatch() ? named.match(text).captured(1) : alias;
        return master("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", table);
    };
    auto byId = [&](int id) -> const PlanLine* {
        for (const PlanLine& l : lines)
            if (l.id == id) return &l;
        return nullptr;
    };
    // Only these rows of a plan read a table; the others tell of structure, such as a subquery's
    // heading or a temporary B-tree for sorting.
    auto isLoop = [](const QString& d) { return d.startsWith(QLatin1String("SCAN ")) || d.startsWith(QLatin1String("SEARCH ")); };
    QStringList faults;
    for (const PlanLine& l : lines) {
        if (!isLoop(l.detail)) continue;
        const QString table = tableOf(l.detail);
        // Derived tables and constant rows have no statistics to judge by. Since this comes before
        // the test for AUTOMATIC, an index SQLite builds over a derived table is not reported
        // either.
        if (table.isEmpty()) continue;
        // This holds for an outer loop as well, so it stands before the question whether the loop
        // is an inner one.
        if (l.detail.contains(QLatin1String("AUTOMATIC"))) {
            faults << l.detail;
            continue;
        }
        bool correlated = false;
        // The walk goes up to the top of the plan, so a loop inside a plain subquery that itself
        // lies in a correlated one is still marked.
        for (const PlanLine* p = byId(l.parent); p; p = byId(p->parent))
            correlated = correlated || p->detail.startsWith(QLatin1String("CORRELATED"));
        // The first loop under its parent drives the query; a later one runs once per row of the
        // loops before it (once only when they find one row by a whole key).
        double before = 1;
        // The rows found by the earlier loops are multiplied. A driving scan of 400 rows gives 400
        // and makes the next loop an inner one; a lookup by rowid gives 1, and the next loop still
        // runs once. A derived table's size is unknown and counts as 2, enough to make what
        // follows inner, and the floor of 1 keeps a table without statistics from turning the
        // product to 0.
        for (const PlanLine& sibling : lines)
            if (sibling.parent == l.parent && sibling.id < l.id && isLoop(sibling.detail)) {
                const QString t = tableOf(sibling.detail);
                before *= t.isEmpty() ? 2 : std::max(1.0, rowsPerLookup(db, t, sibling.detail));
            }
        const bool inner = before > 1;
        // A loop that runs once may read its whole table: that cost grows with the years, not with
        // their square.
        if (!correlated && !inner) continue;
        // With statistics of "4000 800" a log searched by its kind alone reads 800 rows a time and
        // is a fault; with "4000 2" a search by box reads 2 and passes.
        const double rows = rowsPerLookup(db, table, l.detail);
        if (rows > kHandful) faults << QStringLiteral("%1 (%2 rows a lookup)").arg(l.detail).arg(rows);
    }
    // The whole plan follows the faults as "id<parent detail", so that a failure on another
    // machine can be read without running the statement again.
    if (!faults.isEmpty()) {
        QStringList plan;
        for (const PlanLine& l : lines) plan << QStringLiteral("%1<%2 %3").arg(l.id).arg(l.parent).arg(l.detail);
        faults << QStringLiteral("plan: ") + plan.join(QStringLiteral(" / "));
    }
    return faults;
}

// A generated stretch of the store: every other area's demo, then two months of movements at a
// few boxes a day through the statements the screens write.
class GeneratedStore : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        QString why;
        ASSERT_TRUE(fnBaseRowsLoad(*session, &why)) << why;
        QStringList statements;
        // The yarn area's own demo is left out, as the shorter stretch of movements below takes
        // its place; areas without demo data are passed over.
        for (const app::Area* area : app::fnAreas())
            if (area->demoData && QLatin1String(area->name) != QLatin1String("yarn")) statements << area->demoData();
        const QDate today = platform::Clock::today();
        statements << yarn::fnYarnMovementStatements({today.addDays(-60), today, 6, 73, 16}) << issueDocuments();
        // One transaction holds the whole load, which spares SQLite a commit for each statement.
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& sql : statements) ASSERT_TRUE(exec(sql)) << lastError;
        ASSERT_TRUE(session->CommitTrans());
    }
    // Year, month and day in this order make the text sort as the dates do, which the comparisons
    // of dates in the statements rest on.
    QString day(int back) const { return platform::Clock::today().addDays(-back).toString("yyyy/MM/dd"); }
    // Turns a result into one string a row, fields joined by a bar, so that two results compare in
    // content and in order. It uses EXPECT because a function that returns a value cannot hold an
    // ASSERT.
    QStringList rowsOf(const yarn::StockQuery& q)
    {
        QStringList out;
        EXPECT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < session->FieldCount(); ++i) fields << session->GData(i);
            out << fields.join('|');
        }
        session->MClose();
        return out;
    }
    // The conditions of the block screen: open, and each one given with a value the store holds.
    std::vector<yarn::BlockConditions> blockConditions()
    {
        // The values come from a box in stock, so the conditions made of them have something to
        // find. COALESCE turns a missing style or user into an empty text, which the statements
        // read as an open condition.
        const QStringList box = one("SELECT TOP 1 S.CG_CODE, S.COM_CODE, S.PO_NO, COALESCE(Z.BUY_CODE, ''), COALESCE(Z.DIV_CODE, ''), "
                                    "COALESCE(X.TEAM_CODE, '') FROM MK_BLOCKSTATUS S LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = S.PO_NO AND "
                                    "Z.COM_CODE = S.COM_CODE LEFT JOIN TCFUSER X ON X.EMP_CODE = Z.EMP_CODE ORDER BY S.BARCODE")
                                    .split('|');
        EXPECT_EQ(box.size(), 6);
        // The places follow the structure, not the SELECT: the team is read last but stands
        // fourth, before the buyer and the division.
        return {{},
                {box.value(0), {}, {}, {}, {}, {}},
                {{}, box.value(1), {}, {}, {}, {}},
                {box.value(0), box.value(1), box.value(2), {}, {}, {}},
                {{}, {}, {}, box.value(5), {}, {}},
                {{}, {}, {}, {}, box.value(3), box.value(4)}};
    }
};

TEST_F(GeneratedStore, StatementsOfTheStockQueriesFindTheirRowsByIndex)
{
    if (connection->isServer()) GTEST_SKIP() << "SQLite's own query plans";
    // This has to follow the load and precede the queries: the planner chooses by these statistics
    // and rowsPerLookup reads them. Run before the watch starts, it is not among the texts judged.
    connection->execNative("ANALYZE");
    StatementWatch watch(connection->handle());
    for (const auto driver : {yarn::StockDriver::Receipts, yarn::StockDriver::Holdings, yarn::StockDriver::Balances})
        EXPECT_TRUE(session->OpenResult(yarn::fnStockAsOfSql(day(30), driver))) << session->ErrorText();
    std::vector<yarn::StockFinding> found;
    QString error;
    EXPECT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
    // The rows are thrown away; the calls are made so that the watch sees the statements, once
    // open and once narrowed by the different conditions.
    for (const yarn::BlockConditions& c : blockConditions()) {
        rowsOf(yarn::fnBlockListQuery(c));
        rowsOf(yarn::fnBlockDetailQuery(c, "01", "A-01"));
        rowsOf(yarn::fnBlockKindQuery(c, "01", "A-01"));
    }
    // Eighteen values both times, first all empty and then nearly all filled. The filled ones need
    // not find a row, as only the text and its plan count here.
    QStringList all(18), given = {"01", "0101", "T01", "2612000001", "L", "R/W", "면", "30", "W", "2026/01/01", "2026/12/31",
                                  "1", "", "202", "B01", "D01", "S-1", "x"};
    rowsOf(yarn::fnStockQuery(all));
    rowsOf(yarn::fnStockQuery(given));
    // The yarn progress of the lot received last, over the stretch.
    const queries::YarnProgressConditions progress{
        .from = day(60), .to = day(0), .lot = one("SELECT TOP 1 LOT_NO FROM MK_YARN_IPHA ORDER BY IPHA_DATE DESC, LOT_NO")};
    const queries::YarnProgressQuery lot = queries::fnYarnProgressQuery(progress);
    EXPECT_TRUE(session->OpenResult(lot.sql, lot.params)) << session->ErrorText();
    EXPECT_GT(session->RecordCount(), 0);
    session->MClose();
    // Saving a receipt runs the lookups and inserts of the screen's own path under the watch; the
    // rollback then leaves the store as it was.
    ASSERT_TRUE(session->BeginTrans());
    yarn::ReceiptInput in;
    in.header = {.iphaNo = "2612999900", .iphaDate = day(0), .poNo = "2612000001", .comCode = "0101"};
    in.yarn = {.yarnCode = "10001", .wsSerl = "1"};
    in.rows = {{"01", "A-01", "3", "22.5"}};
    in.user = "TESTER";
    EXPECT_TRUE(yarn::fnIpgoLog_Insert(*session, in, &error)) << error;
    session->RollbackTrans();

    // Guards against a watch that caught little or nothing, with which the loop below would pass
    // without having judged the queries.
    EXPECT_GT(watch.texts().size(), 20u);
    // The watch is still on, and planFaults runs its lookups on the same connection, so their
    // texts join the set during this loop. Inserting into a std::set leaves its iterators valid;
    // texts that sort later are visited and judged too.
    for (const std::string& sql : watch.texts()) {
        const QStringList faults = planFaults(connection->handle(), sql);
        EXPECT_TRUE(faults.isEmpty()) << faults.join("; ") << "\n  in: " << sql;
    }
}

// The former texts of the statements rewritten for their cost.
const char* kBlockListBefore =
    "SELECT A.CG_CODE, A.BL_CODE, RTRIM(A.BL_NAME) AS CGBL_NAME, COUNT(B.BARCODE) AS BOX_CNT, COALESCE(SUM(B.YARN_KG), 0) AS "
    "YARN_KG FROM MK_BLOCK A LEFT JOIN (SELECT A.BARCODE, A.CG_CODE, A.BL_CODE, A.YARN_KG FROM MK_BLOCKSTATUS A%1 WHERE 1 = 1 "
    "AND (? = '' OR A.COM_CODE = ?) AND (? = '' OR A.PO_NO = ?) AND (? = '' OR X.TEAM_CODE = ?) AND (? = '' OR W.BUY_CODE = ?) "
    "AND (? = '' OR W.DIV_CODE = ?)) B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE WHERE 1 = 1 AND (? = '' OR "
    "A.CG_CODE = ?) GROUP BY A.CG_CODE, A.BL_CODE, A.BL_NAME ORDER BY A.CG_CODE, A.BL_CODE";
// Three pairs of box count and weight, by grade: 1 and 4, then 3, then 2. A box without a weight
// is not counted. The outer COALESCE matters for a block where nothing matches, as SUM over no
// rows is NULL. The %1 takes the joins of kChainBefore, which supply the X and W that the filters
// name.
const char* kKindsBefore =
    "SELECT COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('1', '4') AND A.YARN_KG IS NOT NULL THEN 1 ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('1', '4') THEN A.YARN_KG ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('3') AND A.YARN_KG IS NOT NULL THEN 1 ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('3') THEN A.YARN_KG ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('2') AND A.YARN_KG IS NOT NULL THEN 1 ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN ('2') THEN A.YARN_KG ELSE 0 END), 0) FROM MK_BLOCKSTATUS A LEFT JOIN MK_YARN_CODE C "
    "ON C.YARN_CODE = A.YARN_CODE%1 WHERE A.CG_CODE = ? AND A.BL_CODE = ? AND (? = '' OR A.COM_CODE = ?) AND (? = '' OR A.PO_NO = ?) "
    "AND (? = '' OR X.TEAM_CODE = ?) AND (? = '' OR W.BUY_CODE = ?) AND (? = '' OR W.DIV_CODE = ?)";
// Finds buyer, division and team for a box row named A: from the order's style Z where there is
// one, else from the sample H reached through the receipt's header G. The user comes from the
// style, else from the division. Being LEFT JOINs, they keep a box for which none of these exists.
const char* kChainBefore =
    " LEFT JOIN MK_YARN_IPHA_MAIN G ON G.IPHA_NO = A.IPHA_NO AND G.IPHA_DATE = A.IPGO_DATE AND G.COM_CODE = A.COM_CODE "
    "AND G.PO_NO = A.PO_NO LEFT JOIN SMP_MAIN H ON H.SMP_NO = G.SMP_NO LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND "
    "Z.COM_CODE = A.COM_CODE LEFT JOIN MK_DIVISION W ON W.BUY_CODE = COALESCE(Z.BUY_CODE, H.BUY_CODE) AND W.DIV_CODE = "
    "COALESCE(Z.DIV_CODE, H.DIV_CODE) LEFT JOIN TCFUSER X ON X.EMP_CODE = COALESCE(Z.EMP_CODE, W.EMP_CODE)";
// The four balance kinds of the stock check and its count of issued boxes, each its own statement.
const char* kBalance = "(SELECT X.BARCODE, SUM(X.M) AS BALANCE FROM (SELECT BARCODE, CASE WHEN GUBUN = '5' THEN -1 ELSE 1 END AS M "
                       "FROM MK_IPGO_LOG WHERE GUBUN IN ('1', '3', '5') UNION ALL SELECT BARCODE, CASE WHEN OUT_GUBUN = '5' THEN 1 "
                       "ELSE -1 END AS M FROM MK_CHULGO_LOG WHERE OUT_GUBUN IN ('0', '1', '4', '5')) X GROUP BY X.BARCODE)";
// Each entry pairs a finding's kind, spelled exactly as fnCheckStock reports it, with its former
// statement; a changed spelling would leave the list of current findings empty. The %1 takes
// kBalance, the sum of a box's moves: received, shipped and received again gives 1 - 1 + 1 = 1, in
// stock, while received and issued gives 1 - 1 = 0, gone.
const std::pair<const char*, const char*> kCheckBefore[] = {
    {"재고에 있으나 기록으로 설명되지 않는 박스",
     "SELECT S.BARCODE FROM MK_BLOCKSTATUS S LEFT JOIN %1 L ON L.BARCODE = S.BARCODE WHERE COALESCE(L.BALANCE, 0) <> 1 OR NOT EXISTS "
     "(SELECT 1 FROM MK_IPGO_LOG R WHERE R.BARCODE = S.BARCODE AND R.GUBUN IN ('1', '3')) ORDER BY S.BARCODE"},
    {"기록상 재고이나 재고에 없는 박스",
     "SELECT L.BARCODE FROM %1 L WHERE L.BALANCE = 1 AND NOT EXISTS (SELECT 1 FROM MK_BLOCKSTATUS S WHERE S.BARCODE = L.BARCODE) "
     "ORDER BY L.BARCODE"},
    {"들어오고 나간 기록이 맞지 않는 박스", "SELECT L.BARCODE FROM %1 L WHERE L.BALANCE NOT IN (0, 1) ORDER BY L.BARCODE"},
    {"나간 박스의 보관 행 없음",
     "SELECT L.BARCODE FROM %1 L WHERE L.BALANCE = 0 AND NOT EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT O WHERE O.BARCODE = L.BARCODE) "
     "ORDER BY L.BARCODE"},
    {"투입 박스 수가 기록과 다른 줄",
     "SELECT D.PAPER_NO + ' ' + D.OUT_DATE + ' ' + D.PO_NO + ' ' + D.COM_CODE + ' ' + D.YARN_CODE + ' ' + D.LOT_NO + ' ' + D.CG_CODE "
     "+ ' ' + D.BL_CODE FROM (SELECT PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, SUM(BOX_CNT) AS BOXES "
     "FROM MK_YI_CONTENT GROUP BY PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) D WHERE D.BOXES <> "
     "(SELECT COUNT(*) FROM MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' AND L.PAPER_NO = D.PAPER_NO AND L.CHULGO_DATE = D.OUT_DATE AND "
     "L.PO_NO = D.PO_NO AND L.COM_CODE = D.COM_CODE AND L.YARN_CODE = D.YARN_CODE AND L.LOT_NO = D.LOT_NO AND L.CG_CODE = D.CG_CODE "
     "AND L.BL_CODE = D.BL_CODE) ORDER BY D.PAPER_NO, D.OUT_DATE, D.PO_NO, D.COM_CODE, D.YARN_CODE, D.LOT_NO, D.CG_CODE, D.BL_CODE"},
};

TEST_F(GeneratedStore, RewrittenStatementsGiveTheRowsOfTheirFormerTexts)
{
    for (const yarn::BlockConditions& c : blockConditions()) {
        std::vector<db::Value> filters;
        // Each value goes in twice because a filter reads "(? = '' OR column = ?)": the first mark
        // opens the condition, the second compares. The order is that of the marks in both former
        // texts.
        for (const QString& v : {c.customer, c.poNo, c.team, c.buyer, c.division})
            filters.insert(filters.end(), {v.toStdString(), v.toStdString()});
        std::vector<db::Value> list = filters;
        // The warehouse is the last condition of the block list, so its pair closes the ten filter
        // values and makes twelve.
        list.insert(list.end(), {c.warehouse.toStdString(), c.warehouse.toStdString()});
        const QString shown = QStringList{c.warehouse, c.customer, c.poNo, c.team, c.buyer, c.division}.join(',');
        const QStringList blocks = rowsOf({QString(kBlockListBefore).arg(kChainBefore), list});
        EXPECT_EQ(rowsOf(yarn::fnBlockListQuery(c)), blocks) << shown;
        // Two empty lists would be equal as well, so the comparison above proves something only if
        // there are blocks.
        EXPECT_GT(blocks.size(), 0);
        int held = 0;
        for (const QString& b : blocks) {
            const QStringList f = b.split('|');
            // The fourth field is the box count. Empty blocks are passed over without being
            // counted, and only the first four blocks with boxes are compared, which bounds the
            // work for each set of conditions.
            if (f.value(3).toInt() == 0 || ++held > 4) continue;
            // Here the block's two keys come first, ahead of the filters, as in the WHERE of
            // kKindsBefore.
            std::vector<db::Value> kinds = {f[0].toStdString(), f[1].toStdString()};
            kinds.insert(kinds.end(), filters.begin(), filters.end());
            EXPECT_EQ(rowsOf(yarn::fnBlockKindQuery(c, f[0], f[1])), rowsOf({QString(kKindsBefore).arg(kChainBefore), kinds}))
                << shown << " " << b;
        }
    }
    // The stock check's balance kinds and issue counts, with a fault of each planted.
    const QString held = one("SELECT MIN(BARCODE) FROM MK_BLOCKSTATUS"), gone = one("SELECT MIN(BARCODE) FROM MK_BLOCKSTATUS_OUT");
    // The first entry is empty and compares the untouched store. In the second, the added box has
    // no records, the held box vanishes from stock, an issued box loses its kept row, a document
    // counts one box too many, and a box in stock loses its receipt. The statements run in this
    // order; the added barcode sorts low, so MAX still finds a box of the generated stock.
    const QStringList plants[] = {
        {},
        {"INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('19990101001-0001', '01', 'A-01', 1)",
         "DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + held + "'", "DELETE FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = '" + gone + "'",
         "UPDATE MK_YI_CONTENT SET BOX_CNT = BOX_CNT + 1 WHERE PAPER_NO = (SELECT MIN(PAPER_NO) FROM MK_YI_CONTENT)",
         "DELETE FROM MK_IPGO_LOG WHERE GUBUN = '1' AND BARCODE = (SELECT MAX(BARCODE) FROM MK_BLOCKSTATUS)"},
    };
    for (const QStringList& plant : plants) {
        // The faults live only in this transaction, so neither entry sees the other's changes.
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& s : plant) ASSERT_TRUE(exec(s)) << lastError;
        std::vector<yarn::StockFinding> found;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        // The findings keep the order in which the check gave them, so the comparison also holds
        // the check to the sorting of the former statements.
        for (const auto& [kind, before] : kCheckBefore) {
            QStringList now;
            for (const auto& f : found)
                if (f.kind == QString::fromUtf8(kind)) now << f.key;
            const QString text = QString::fromUtf8(before);
            // The statement on issued boxes has no %1, and QString::arg warns when there is no
            // marker to replace.
            EXPECT_EQ(now, rows(text.contains("%1") ? text.arg(kBalance) : text)) << kind << " after " << plant.join("; ");
            // No planted fault is meant to push a balance outside 0 and 1, so that kind alone may
            // stay empty; the others must report something, or equal empty lists would pass for
            // agreement.
            if (!plant.isEmpty() && QString::fromUtf8(kind) != QStringLiteral("들어오고 나간 기록이 맞지 않는 박스")) {
                EXPECT_FALSE(now.isEmpty()) << kind;
            }
        }
        session->RollbackTrans();
    }
}

TEST_F(GeneratedStore, TheThreeDriversGiveOneStockOfADate)
{
    // The dates lie inside the generated stretch, from today back to the day after its start.
    for (int back : {0, 7, 30, 59}) {
        const QString date = day(back);
        // Naming the columns gives the compared rows the same fields in the same order, and
        // sorting by barcode takes out differences in the order in which the drivers read.
        const QString columns = yarn::fnBoxColumns().join(", ");
        // The text made for the session, with no driver named, is the measure: the three drivers
        // are each held to it, and so agree with one another.
        const QStringList derived = rows("SELECT " + columns + " FROM (" + yarn::fnStockAsOfSql(*session, date) + ") X ORDER BY BARCODE");
        EXPECT_GT(derived.size(), 0) << date;
        for (const auto driver : {yarn::StockDriver::Receipts, yarn::StockDriver::Holdings, yarn::StockDriver::Balances})
            EXPECT_EQ(rows("SELECT " + columns + " FROM (" + yarn::fnStockAsOfSql(date, driver) + ") X ORDER BY BARCODE"), derived)
                << date << " driver " << int(driver);
    }
}

} // namespace
