// Three workstations saving new documents at once, each on its own connection: every document
// gets a number of its own, the numbers of a month or day are dense, and no save is merged into
// another's document. Bounded: each run is a few dozen small saves.
#include <atomic>
#include <functional>
#include <thread>

#include "db/db_session.h"
#include "yarn/issue_fixture.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn.h"

namespace {

using yarntest::FloorDb;
using yarntest::YarnDb;

// Three writers with eight saves make 24 documents per race, and the expected counts below are
// computed from the two constants. Keep the writers at nine or fewer: the writer's number is read
// back as a single digit of the user, and writer plus one is the last digit of a style.
constexpr int kWriters = 3;
constexpr int kSaves = 8;

// Runs `save(session, writer, k)` kSaves times on each of kWriters connections at once; the
// failures' texts.
QStringList race(const std::function<std::shared_ptr<db::Connection>()>& open,
                 const std::function<QString(db::DbSession&, int, int)>& save)
{
    // The connections are opened one after another on the calling thread, before any writer
    // starts, so the race is between saves and not between logins.
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(open());
    // One list per writer, sized beforehand. Each thread touches just its own element, so no lock
    // is needed.
    std::vector<QStringList> failures(kWriters);
    std::atomic<int> ready{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            db::DbSession s(connections[size_t(w)]);
            // A starting gate: each thread reports in once its session exists and waits until all
            // have done so. Without it the first writer could finish its eight saves before the
            // last one had begun.
            ++ready;
            while (ready < kWriters) std::this_thread::yield();
            for (int k = 0; k < kSaves; ++k)
                if (const QString why = save(s, w, k); !why.isEmpty()) failures[size_t(w)] << why;
        });
    // The failures may be read only after all threads are joined, and the threads use the
    // connections and lists of this function, so it must not return earlier.
    for (std::thread& t : writers) t.join();
    QStringList all;
    for (const QStringList& f : failures) all += f;
    return all;
}

class ReceiptRace : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const char* block : {"A-01", "A-02"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', '%1', '%1')").arg(block)))
                << lastError;
    }
    // A new receipt of one yarn as the receipt screen sends it: the number to be taken.
    static yarn::ReceiptInput input(const QString& date, const QString& po, int writer)
    {
        yarn::ReceiptInput in;
        // With newNumber set, the "00" below is just the ending of the number. The save puts month
        // and serial in front, so the first receipt of March 2026 becomes 2603000100.
        in.newNumber = true;
        // The fee marks the header with its writer: 1000 for writer 0, 2000 for writer 1, 3000 for
        // writer 2. The user W0, W1 or W2 marks the line in the same way, so a save merged into
        // another's document can be told from the two.
        in.header = {.iphaNo = "00", .iphaDate = date, .poNo = po, .comCode = "0101", .smpNo = {}, .ipgoCom = "0201",
                     .passCom = "0301", .orderGubun = "R", .workId = "W01", .arrivalTime = {}, .leavingTime = {},
                     .startTime = {}, .endTime = {}, .truck = {}, .truckNo = {}, .custPaperNo = {},
                     .truckFee = QString::number(1000 * (writer + 1)), .rcpCnt = "1", .feeGubun = "Y", .taxGubun = "N"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .colorName = {}, .bodyGubun = {}, .brand = "BR", .lotNo = "L-1"};
        in.rows = {{"01", "A-01", "2", "20.5"}};
        in.user = QStringLiteral("W%1").arg(writer);
        return in;
    }
    void expectStockClean()
    {
        std::vector<yarn::StockFinding> findings;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &findings, &error)) << error;
        // Each finding becomes a failure of its own, so one run lists them all.
        for (const yarn::StockFinding& f : findings) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
    }
};

// Cases: all on one day and one style; on different styles; on different days of one month.
TEST_F(ReceiptRace, EveryNewReceiptTakesANumberOfItsOwn)
{
    struct Case {
        const char* name;
        std::function<QString(int, int)> date, po;
    };
    // Each case has a month of its own, March, April and May, because the rows of earlier cases
    // stay in the database and numbering has to begin at 0001 each time. In the last case w * 8 +
    // k runs from 0 to 23, giving the days 01 to 24; the remainder by 28 keeps the dates valid if
    // the constants grow.
    const std::vector<Case> cases = {
        {"one day, one style", [](int, int) { return QString("2026/03/02"); }, [](int, int) { return QString("2603000001"); }},
        {"different styles", [](int, int) { return QString("2026/04/02"); },
         [](int w, int) { return QString("260400000%1").arg(w + 1); }},
        {"days of a month", [](int w, int k) { return QString("2026/05/%1").arg(1 + (w * kSaves + k) % 28, 2, 10, QChar('0')); },
         [](int, int) { return QString("2605000001"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString month = c.date(0, 0).left(7);
        const QStringList failures = race([this] { return openWorkstation(); }, [&](db::DbSession& s, int w, int k) {
            const yarn::ReceiptOutcome out = yarn::fnIphaSave(s, input(c.date(w, k), c.po(w, k), w));
            return out.ok() ? QString() : out.text;
        });
        EXPECT_TRUE(failures.isEmpty()) << failures.join("\n");
        // "2026/03" gives "2603", the beginning of that month's receipt numbers. For the first
        // case the query below must answer 24|24|2603000100|2603002400: 24 different numbers whose
        // lowest serial is 1 and highest 24 leave no gap.
        const QString yymm = month.mid(2, 2) + month.mid(5, 2);
        // Thirty saves, thirty headers, thirty numbers 0001..0030 of the month, each header with
        // its writer's fee and its one line of two boxes.
        EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT IPHA_NO), MIN(IPHA_NO), MAX(IPHA_NO) FROM MK_YARN_IPHA_MAIN "
                      "WHERE IPHA_NO LIKE '" + yymm + "%'"),
                  QString("%1|%1|").arg(kWriters * kSaves) + yymm + "000100|" + yymm
                      + QString("%1").arg(kWriters * kSaves, 4, 10, QChar('0')) + "00");
        // Works the fee out again from the user on the receipt's line: W2 gives 1000 * (1 + 2) =
        // 3000. Headers whose fee differs are counted, and there must be none.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN H WHERE H.IPHA_NO LIKE '" + yymm
                      + "%' AND H.TRUCK_FEE <> (SELECT 1000 * (1 + CAST(SUBSTRING(MIN(L.INS_SCODE), 2, 1) AS INT)) "
                        "FROM MK_YARN_IPHA L WHERE L.IPHA_NO = H.IPHA_NO)"),
                  "0")
            << "a header carries another save's fee";
        // 24 lines with 48 boxes in all and no line above 2 means that each line has exactly its
        // two boxes.
        EXPECT_EQ(one("SELECT COUNT(*), SUM(BOX_SUM), MAX(BOX_SUM) FROM MK_YARN_IPHA WHERE IPHA_NO LIKE '" + yymm + "%'"),
                  QString("%1|%2|2").arg(kWriters * kSaves).arg(2 * kWriters * kSaves));
        // Box numbers are raced for as well: 48 boxes logged must carry 48 different barcodes.
        EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT BARCODE) FROM MK_IPGO_LOG WHERE IPHA_NO LIKE '" + yymm + "%'"),
                  QString("%1|%1").arg(2 * kWriters * kSaves));
    }
    expectStockClean();
}

class FloorReturnRace : public FloorDb {
protected:
    void SetUp() override
    {
        FloorDb::SetUp();
        // Gives the floor something to return. All the returns of the race go against this one
        // issue.
        issue("000001", "2026/12/05", "M001", {1, 2, 3, 4, 5});
    }
};

TEST_F(FloorReturnRace, EveryNewReturnTakesAPaperNumberOfItsOwn)
{
    const QStringList failures = race([this] { return openWorkstation(); }, [](db::DbSession& s, int, int) {
        QString paper;
        const yarn::Outcome out = yarn::fnSaveFloorReturn(s, header(), {line("1", "5")}, false, "2026/12/10", "TESTER", &paper);
        return out.ok ? QString() : out.text;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n");
    // All saves are on one day and so compete for the same numbers: the day's digits and a serial
    // of four, from 202612100001 to 202612100024 for 24 saves.
    EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT PAPER_NO), MIN(PAPER_NO), MAX(PAPER_NO) FROM MK_JANSA"),
              QString("%1|%1|202612100001|20261210%2").arg(kWriters * kSaves).arg(kWriters * kSaves, 4, 10, QChar('0')));
    // One content row per paper. Two returns sharing a number would leave fewer different papers
    // than rows.
    EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT PAPER_NO) FROM MK_JANSA_CONTENT"),
              QString("%1|%1").arg(kWriters * kSaves))
        << "a return's box was written under another return";
}

} // namespace
