// The issue correction and floor return screens on the demo year, whose floor returns the demo
// makes from its issue documents through the return writer. The queries answer within a second;
// with KNT_SCREENSHOT_DIR set, the three screens are saved there as pictures.
#include <QElapsedTimer>
#include <QTest>
#include <iostream>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "masters/masters_fixture.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "yarn/issues/KNTI0221.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn.h"

namespace {

class FloorReturnDemo : public masterstest::MastersTest {
public:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell_->session(), &error)) << error.toStdString();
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
    const int issued = one("SELECT SUM(BOX_CNT) FROM MK_YI_CONTENT").toInt();
    const int returned = count("MK_JANSA_CONTENT");
    std::cout << "issued boxes " << issued << ", returned " << returned << ", residual "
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

} // namespace
