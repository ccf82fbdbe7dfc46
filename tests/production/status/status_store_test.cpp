// The saved load plan: a snapshot replaces the one of its conditions, only data rows are stored,
// plan values are rounded halves to even, and a refused or failed save leaves the table as it was.
#include <QRegularExpression>

#include "db/connection.h"
#include "number_refusal.h"
#include "db/db_session.h"
#include "production/status/status_store.h"
#include "production/status/status_fixture.h"

namespace productiontest {
namespace {

// Each test reads a grid, edits cells in it by column number and hands it to a save. The grid also
// carries the stamp taken when it was read, so the order of reads and saves within a test matters.
class StatusStore : public StatusTest {
public:
    // The grid of the procedure's rows for the conditions, as the screen builds it.
    production::StatusGrid grid(const production::StatusConditions& c)
    {
        db::DbSession s(gobjConnHolder->Connection());
        // Inch and needle count go in as bare numbers, so an empty needle count is sent as 0; left
        // empty, it would leave a gap between two commas and break the statement.
        EXPECT_TRUE(s.OpenResult(QString("EXEC KNTI0115 '%1', '%2', '%3', '%4', %5, %6, 'TESTER'")
                                     .arg(c.date, c.customer, c.type, c.buyer, c.inch, c.needle.isEmpty() ? "0" : c.needle)))
            << s.ErrorText().toStdString();
        std::vector<QStringList> records;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            records.push_back(f);
        }
        auto g = production::fnBuildStatusGrid(records, "싱글");
        QString error;
        // The stamp is taken in the same session straight after the rows, for the same conditions.
        // A save is later judged against it, so a grid built without this step does not stand for
        // a finished query.
        EXPECT_TRUE(production::fnSnapshotStamp(s, c, &g.stamp, &error)) << error.toStdString();
        return g;
    }
    // Returns the number of data rows stored, or -1 with the reason in error. The grid goes in by
    // reference, and tests rely on one grid being saved repeatedly without a new query.
    int save(const production::StatusConditions& c, production::StatusGrid& g, QString* error)
    {
        return production::fnSaveStatusSnapshot(db(), c, g, "TESTER", error);
    }
    // Lets a test pass grid(...) directly, since a temporary cannot bind to the reference above.
    // Inside the body g has a name and is an lvalue, so the call picks the other overload and does
    // not recurse.
    int save(const production::StatusConditions& c, production::StatusGrid&& g, QString* error) { return save(c, g, error); }
    // The fields of one row, numbers written plainly ("30.0" and "30" alike as "30").
    QString plain(const QString& sql)
    {
        QStringList f = one(sql).split('|');
        // Only a whole field of digits, point, digits is rewritten, so dates, codes and whole
        // numbers pass through unchanged: "200.00" becomes "200", while "ST-P1" and "2026/12/14"
        // stay.
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
        for (QString& v : f)
            if (decimal.match(v).hasMatch()) v = QString::number(v.toDouble(), 'g', 12);
        return f.join('|');
    }
    // The condition is appended as it is, so it must begin with a space and its own WHERE; without
    // one the whole table is counted.
    QString count(const QString& where = "") { return one("SELECT COUNT(*) FROM MK_ORD_STATUS" + where); }
    production::StatusConditions c{kDate, "0002", "C1", "", "30", ""};
};

TEST_F(StatusStore, SavingTwiceKeepsOneSnapshotOfTheDataRows)
{
    auto g = grid(c);
    ASSERT_EQ(g.rows.size(), 6u); // two data rows, each with its two subtotal rows
    QString error;
    EXPECT_EQ(save(c, g, &error), 2) << error;
    // The same grid again: if the rows were added instead of replaced, the count below would be 4.
    EXPECT_EQ(save(c, g, &error), 2) << error;
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(plain("SELECT INCH, CHIM_CNT, ORD_GUBN, BUY_CODE, COM_CODE, STYLE_NO, TG_CODE1, TG_CODE, HAVE_CNT_QV, ORD_KG,"
                    " MAKE_TOT, MAKE_DAY, MACH_DAY, WORK_TIME, DAY1, DAY4, WEEK1, INS_SCODE FROM MK_ORD_STATUS WHERE ORD_GUBN = '1'"),
              "30|28|1|B1|0002|ST-P1|C1|T1|12|300|200|30|1|600|30|10|100|TESTER");
}

TEST_F(StatusStore, ASubsetIsReplacedAloneAndNoneChosenReplacesAll)
{
    QString error;
    // Another needle count's rows of the same date, inch, customer and type.
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, CHIM_CNT, ORD_GUBN, COM_CODE, STYLE_NO, TG_CODE1, BUY_CODE)"
         " VALUES ('2026/12/14', 30, 32, '1', '0002', 'OTHER', 'C1', 'B2')");
    auto only28 = c;
    only28.needle = "28";
    ASSERT_EQ(save(only28, grid(only28), &error), 2) << error;
    ASSERT_EQ(save(only28, grid(only28), &error), 2) << error;
    // The row with 32 needles lies outside the chosen 28, so neither save may touch it.
    EXPECT_EQ(count(" WHERE CHIM_CNT = 32"), "1");
    auto buyer = c;
    buyer.buyer = "B1";
    ASSERT_EQ(save(buyer, grid(buyer), &error), 2) << error;
    // Two rows of buyer B1 replaced by two new ones, plus the row of buyer B2, which this subset
    // does not cover.
    EXPECT_EQ(count(), "3");
    // With neither buyer nor needle count chosen, the conditions cover the B2 row too, so it goes
    // although the new grid has no row to put in its place.
    ASSERT_EQ(save(c, grid(c), &error), 2) << error;
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(count(" WHERE CHIM_CNT = 32"), "0");
}

TEST_F(StatusStore, EditedCellsAreStoredAsTheyStand)
{
    auto g = grid(c);
    auto& row = g.rows[0].cells;
    // The cases stand in the order of the SELECT list below, because the results are compared by
    // position. 2.5 becoming 2 and 3.5 becoming 4 tells halves to even from halves up, which would
    // give 3 and 4.
    const struct {
        int column;
        const char *typed, *stored;
    } cases[] = {{27, "2.5", "2"}, {28, "3.5", "4"}, {29, "", "0"}, {17, "", "0"}, {19, "it's here", "it's here"}, {18, "2.85", "2.85"}};
    for (const auto& k : cases) row[k.column] = k.typed;
    QString error;
    ASSERT_EQ(save(c, g, &error), 2) << error;
    const QStringList stored = plain("SELECT DAY1, DAY2, DAY3, ROLL_KG, NOTE, LL FROM MK_ORD_STATUS WHERE ORD_GUBN = '1'").split('|');
    // Stops the test here if the split gives another number of fields, as the loop below indexes
    // all six.
    ASSERT_EQ(stored.size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stored[i], QString(cases[i].stored)) << cases[i].column;
}

TEST_F(StatusStore, RefusalsWriteNothing)
{
    // This row matches the date, inch, customer and type of the conditions, so a save that deleted
    // before checking its input would lose it.
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, COM_CODE, TG_CODE1, STYLE_NO) VALUES ('2026/12/14', 30, '0002', 'C1', 'KEEP')");
    const auto g = grid(c);
    // The limits are passed by the least amount: 31 characters for a loop length of 30, 101 for a
    // note of 100. The inch "3O" ends in the letter O, and 2024/02/30 is no calendar day.
    const struct {
        const char* name;
        int column; // 0: none
        QString typed;
        production::StatusConditions conditions;
        bool queried;
        const char* says;
    } cases[] = {
        {"no query", 0, "", c, false, "조회"},
        {"no date", 0, "", {"2024/02/30", "0002", "C1", "", "30", ""}, true, "기준일자를 확인하십시오."},
        {"inch", 0, "", {kDate, "0002", "C1", "", "3O", ""}, true, "기계인치"},
        {"kg a day", 20, "abc", c, true, "1행"},
        {"machines", 21, "-1", c, true, "음수"},
        {"plan", 30, "-2", c, true, "1행"},
        {"kg a day with an exponent", 20, "1e3", c, true, "숫자가 아닙니다"},
        {"kg a day finer than its column", 20, "30.125", c, true, "숫자가 아닙니다"},
        {"machines with a decimal comma", 21, "1,5", c, true, "숫자가 아닙니다"},
        {"kg a day beyond its column", 20, "12345678901", c, true, "너무 큽니다"},
        {"loop length", 18, "0123456789012345678901234567890", c, true, "루프장"},
        {"note", 19, QString(101, 'x'), c, true, "비고"},
    };
    for (const auto& k : cases) {
        // A fresh copy for each case keeps one bad cell from causing the next refusal. The case
        // without a query has column 0, so rows[0] is not touched in its empty grid.
        production::StatusGrid edited = k.queried ? g : production::StatusGrid{};
        if (k.column) edited.rows[0].cells[k.column] = k.typed;
        QString error;
        EXPECT_EQ(save(k.conditions, edited, &error), -1) << k.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(k.says))) << k.name << ": " << error.toStdString();
        EXPECT_EQ(one("SELECT STYLE_NO FROM MK_ORD_STATUS"), "KEEP") << k.name;
    }
}

// The snapshot's own refusals, whole, in each work language.
TEST_F(StatusStore, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const auto g = grid(c);
    // Messages count rows from 1 but give the column by its cell index: an edit in
    // rows[0].cells[20] is reported as row 1, column 20.
    const struct {
        const char* name;
        int column; // 0: none
        QString typed;
        production::StatusConditions conditions;
        bool queried;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"no query", 0, "", c, false, "조회된 자료가 없습니다. 먼저 조회하십시오.", "Chưa có dữ liệu tra cứu. Hãy tra cứu trước."},
        {"inch", 0, "", {kDate, "0002", "C1", "", "3O", ""}, true, "기계인치를 확인하십시오.", "Hãy kiểm tra inch máy."},
        {"kg a day", 20, "abc", c, true, "1행: 20열의 값이 숫자가 아닙니다. (abc)", "Dòng 1: Giá trị ở cột 20 không phải là số. (abc)"},
        {"machines", 21, "-1", c, true, "1행: 21열의 값이 음수입니다. (-1)", "Dòng 1: Giá trị ở cột 21 là số âm. (-1)"},
        {"kg a day beyond its column", 20, "12345678901", c, true, "1행: 20열의 값이 너무 큽니다. (12345678901)",
         "Dòng 1: Giá trị ở cột 20 quá lớn. (12345678901)"},
        {"loop length", 18, "0123456789012345678901234567890", c, true, "1행: 루프장은 30자까지입니다.",
         "Dòng 1: Chiều dài vòng tối đa 30 ký tự."},
        {"note", 19, QString(101, 'x'), c, true, "1행: 비고는 100자까지입니다.", "Dòng 1: Ghi chú tối đa 100 ký tự."},
    };
    for (const auto& k : cases)
        for (const auto& [language, expected] : {std::pair{"", k.korean}, {"1", k.vietnamese}}) {
            SCOPED_TRACE(std::string(k.name) + (*language ? " (Vietnamese)" : " (Korean)"));
            // The object needs a name to live until the end of the pass; an unnamed one would be
            // destroyed before the save runs.
            numbertest::WorkLanguage work(language);
            production::StatusGrid edited = k.queried ? g : production::StatusGrid{};
            if (k.column) edited.rows[0].cells[k.column] = k.typed;
            QString error;
            EXPECT_EQ(save(k.conditions, edited, &error), -1);
            // Compared whole, not by a fragment, so a wrong row, column or quoted value also
            // fails.
            EXPECT_EQ(error, QString::fromUtf8(expected));
        }
}

TEST_F(StatusStore, AFailingLastInsertKeepsThePreviousSnapshot)
{
    QString error;
    auto g = grid(c);
    ASSERT_EQ(save(c, g, &error), 2) << error;
    // A second row of the same style makes the last insert fail.
    ASSERT_TRUE(exec("CREATE UNIQUE INDEX UX_TEST_STATUS ON MK_ORD_STATUS (STD_DATE, STYLE_NO)"));
    // rows[3] is the second data row, after the first one and its two subtotal rows. With its
    // style made equal to the first row's, the new index rejects it once the first is already in.
    g.rows[3].cells[10] = "ST-P1";
    g.rows[0].cells[19] = "changed";
    EXPECT_EQ(save(c, g, &error), -1);
    EXPECT_TRUE(error.contains("오더현황 저장중 에러가발생하였습니다.")) << error.toStdString();
    // A delete and one insert left standing would give 1 here.
    EXPECT_EQ(count(), "2");
    // The empty note shows that the old row itself is back, not the one edited to "changed".
    EXPECT_EQ(one("SELECT NOTE FROM MK_ORD_STATUS WHERE ORD_GUBN = '1'"), "");
}

// Another workstation saved the same conditions after this grid was read: refused, its rows kept;
// a save of a narrower subset meanwhile counts too, as the wider snapshot holds its rows.
TEST_F(StatusStore, AnotherWorkstationsNewerSnapshotIsRefused)
{
    QString error;
    auto mine = grid(c);
    auto theirs = grid(c);
    auto subset = c;
    subset.needle = "28";
    // All three grids are read before anyone saves, so both mine and theirSubset are out of date
    // once the others' rows are stored.
    auto theirSubset = grid(subset);
    platform::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(10, 25, 0)));
    theirs.rows[0].cells[19] = "theirs";
    ASSERT_EQ(save(c, theirs, &error), 2) << error;
    mine.rows[0].cells[19] = "mine";
    EXPECT_EQ(save(c, mine, &error), -1);
    EXPECT_TRUE(error.contains("다시 조회")) << error.toStdString();
    EXPECT_EQ(one("SELECT NOTE FROM MK_ORD_STATUS WHERE ORD_GUBN = '1'"), "theirs");
    // The screen that saved may save again; after a new query the other one may too.
    theirs.rows[0].cells[19] = "theirs again";
    // No new query comes between these two saves, so a screen's own snapshot must not count as
    // another workstation's.
    EXPECT_EQ(save(c, theirs, &error), 2) << error;
    // Reading again brings a stamp that takes in the other screen's last save; without it this
    // save would be refused like the first.
    mine = grid(c);
    mine.rows[0].cells[19] = "mine";
    EXPECT_EQ(save(c, mine, &error), 2) << error;
    platform::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0)));
    EXPECT_EQ(save(subset, theirSubset, &error), -1); // its rows were replaced by the wider save
    EXPECT_EQ(one("SELECT NOTE FROM MK_ORD_STATUS WHERE ORD_GUBN = '1'"), "mine");
}

} // namespace
} // namespace productiontest
