// The issue correction and floor return screens on the demo year, whose floor returns the demo
// makes from its issue documents through the return writer. The queries answer within a second;
// with KNT_SCREENSHOT_DIR set, the three screens are saved there as pictures.
#include <QElapsedTimer>
#include <QTest>
#include <iostream>

#include "app/demo_data.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "masters/demo_copy_fixture.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "yarn/issues/KNTI0221.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn.h"

namespace {

class FloorReturnDemo : public masterstest::DemoCopyTest {
public:
    void SetUp() override
    {
        DemoCopyTest::SetUp();
        if (HasFatalFailure()) return;
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
    static void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/n26_" + name + ".png");
    }
    static qint64 timed(const std::function<void()>& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        return t.elapsed();
    }
};

TEST_F(FloorReturnDemo, ReturnsQueriesAndScreens)
{
    // The boxes issued on a document, which the returns are made from.
    // Besides the residual box of each day's first issue (back that day, below), about one box in
    // eleven comes back a day or two after its issue.
    const int issued = one("SELECT SUM(BOX_CNT) FROM MK_YI_CONTENT").toInt();
    const int sameDay = count("MK_JANSA_CONTENT", "JANSA_YN = 'Y' AND IPGO_DATE = OUT_DATE");
    const int returned = count("MK_JANSA_CONTENT") - sameDay;
    std::cout << "issued boxes " << issued << ", returned " << returned << " and " << sameDay << " the same day, residual "
              << count("MK_JANSA_CONTENT", "JANSA_YN = 'Y'") << "\n";
    EXPECT_GT(returned, issued * 5 / 100);
    EXPECT_LE(returned, issued * 9 / 100);
    EXPECT_GT(count("MK_JANSA_CONTENT", "JANSA_YN = 'Y'"), 0);
    std::vector<yarn::StockFinding> found;
    QString error;
    ASSERT_TRUE(yarn::fnCheckStock(shell_->session(), &found, &error)) << error.toStdString();
    for (const auto& f : found) ADD_FAILURE() << f.kind.toStdString() << " " << f.key.toStdString() << " " << f.detail.toStdString();

    // The issue correction query of the last month and the correction list of the year (their times
    // printed; the figures are bench_yarn's BM_DemoIssueCorrectionsOfAMonth and
    // BM_DemoFloorReturnsOfTheYear).
    const QString last = one("SELECT MAX(OUT_DATE) FROM MK_INPUT_PAPER"), first = one("SELECT MIN(OUT_DATE) FROM MK_INPUT_PAPER");
    const QString monthStart = last.left(8) + "01";
    db::DbSession s(gobjConnHolder->Connection());
    int lines = 0;
    const qint64 issueMs = timed([&] {
        ASSERT_TRUE(s.OpenResult("EXEC KNTI0221 '" + monthStart + "', '" + last + "', '', '', '', '', '', '', '', '', '', '', ''"));
        lines = s.RecordCount();
        s.MClose();
    });
    const auto q = yarn::fnFloorReturnListQuery(first, last, {}, {});
    int groups = 0;
    const qint64 listMs = timed([&] {
        ASSERT_TRUE(s.OpenResult(q.sql, q.params)) << s.ErrorText().toStdString();
        groups = s.RecordCount();
        s.MClose();
    });
    std::cout << "KNTI0221 " << monthStart.toStdString() << " ~ " << last.toStdString() << ": " << lines << " lines, " << issueMs
              << " ms; KNTI0234 over the year: " << groups << " groups, " << listMs << " ms\n";
    EXPECT_GT(lines, 0);
    EXPECT_GT(groups, 0);

    auto* issue = open<KNTI0221>("KNTI0221");
    ASSERT_NE(issue, nullptr);
    issue->cFromDate->setText(monthStart);
    issue->cToDate->setText(last);
    press(BTN_QUERY);
    EXPECT_EQ(issue->SS->MaxRows(), lines);
    keep("KNTI0221");

    auto* list = open<KNTI0234>("KNTI0234");
    ASSERT_NE(list, nullptr);
    list->cFromDate->setText(first);
    list->cToDate->setText(last);
    press(BTN_QUERY);
    EXPECT_EQ(list->SS->MaxRows(), groups);
    keep("KNTI0234");

    auto* entry = open<KNTI0218>("KNTI0218");
    ASSERT_NE(entry, nullptr);
    const QString paper = one("SELECT MAX(PAPER_NO) FROM MK_JANSA WHERE IPGO_DATE = (SELECT MAX(IPGO_DATE) FROM MK_JANSA)");
    entry->fnDataQuery(paper, one("SELECT MAX(IPGO_DATE) FROM MK_JANSA"));
    EXPECT_EQ(entry->ModeText(), "조회");
    EXPECT_FALSE(entry->SS1->GetText(KNTI0218::kPaper, 1).isEmpty());
    keep("KNTI0218");
}

// Every box back from the floor is a return's box: its in-log row of kind "3" has its content row
// and return, which name the issue paper it came from (on its issue document) and the machine. The
// residual yarn of the day's first issue comes back so too, on (nearly) every day of issues: the
// correction screen's writer cancels every tenth return.
TEST_F(FloorReturnDemo, EveryBoxBackFromTheFloorIsOnItsReturn)
{
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG L WHERE L.GUBUN = '3' AND NOT EXISTS (SELECT 1 FROM MK_JANSA_CONTENT C "
                  "INNER JOIN MK_JANSA J ON J.PAPER_NO = C.PAPER_NO AND J.IPGO_DATE = C.IPGO_DATE WHERE C.BARCODE = L.BARCODE "
                  "AND C.IPGO_DATE = L.IPGO_DATE)"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA_CONTENT C WHERE ISNULL(C.MACH_CODE, '') = '' OR NOT EXISTS (SELECT 1 FROM "
                  "MK_INPUT_PAPER H WHERE H.PAPER_NO = C.YI_PAPER_NO AND H.OUT_DATE = C.OUT_DATE)"),
              "0");
    // The days of the year's issues (their first papers) and those with the residual box of the day.
    const int days = one("SELECT COUNT(DISTINCT CHULGO_DATE) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND PAPER_NO LIKE '____000001'").toInt();
    const int back = one("SELECT COUNT(DISTINCT C.IPGO_DATE) FROM MK_JANSA_CONTENT C WHERE C.JANSA_YN = 'Y' AND C.IPGO_DATE = C.OUT_DATE "
                         "AND C.YI_PAPER_NO LIKE '____000001'")
                         .toInt();
    EXPECT_GT(days, 250);
    EXPECT_GE(back * 10, days * 8) << back << " of " << days;
    EXPECT_LE(back, days);
    // The other box-log rows of the year name their documents as well: a receipt row its receipt
    // line, a supplier return its return paper, an issue its issue document.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG L WHERE L.GUBUN = '1' AND ISNULL(L.IPHA_NO, '') <> '' AND NOT EXISTS "
                  "(SELECT 1 FROM MK_YARN_IPHA D WHERE D.IPHA_NO = L.IPHA_NO AND D.IPHA_DATE = L.IPGO_DATE)"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG L WHERE L.GUBUN = '5' AND NOT EXISTS (SELECT 1 FROM MK_BANSONG_SUB B "
                  "WHERE B.PAPER_NO = L.PAPER_NO AND B.BANSONG_DATE = L.IPGO_DATE)"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' AND NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER H "
                  "WHERE H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE)"),
              "0");
    // A customer conversion's pair names its conversion of that day and the conversion receipt whose
    // transfer line holds the box; the year's Friday conversions (a few boxes a week) are among them.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG L WHERE L.GUBUN = '4' AND NOT EXISTS (SELECT 1 FROM MK_SYARN_CONV C "
                  "WHERE C.BARCODE = L.BARCODE AND C.CHANGE_DATE = L.IPGO_DATE)"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG L WHERE L.GUBUN = '4' AND NOT EXISTS (SELECT 1 FROM MK_YARN_IPHA D "
                  "WHERE D.IPHA_NO = L.IPHA_NO AND D.IPHA_DATE = L.IPGO_DATE AND D.LOT_NO = L.LOT_NO)"),
              "0");
    // Each conversion of a box is one pair, whoever made it: the day's load books only the
    // conversions the writer has not booked already.
    EXPECT_EQ(one("SELECT COUNT(*) FROM (SELECT BARCODE FROM MK_IPGO_LOG WHERE GUBUN = '4' GROUP BY BARCODE, IPGO_DATE "
                  "HAVING COUNT(*) <> 2) X"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN H WHERE H.INS_SCODE = 'DEMOCONV' AND NOT EXISTS (SELECT 1 FROM "
                  "MK_YARN_IPHA D WHERE D.IPHA_NO = H.IPHA_NO AND D.IPHA_DATE = H.IPHA_DATE)"),
              "0");
    const QString lastDay = one("SELECT MAX(CHANGE_DATE) FROM MK_SYARN_CONV");
    const int fridays = one("SELECT COUNT(DISTINCT CHANGE_DATE) FROM MK_SYARN_CONV WHERE CHANGE_DATE < '" + lastDay + "'").toInt();
    EXPECT_GT(fridays, 40);
}

} // namespace
