// Two workstations on one worksheet and its order rounds, each on its own connection: the later
// save of what both read is refused and writes nothing, so neither's change is lost; and writers
// racing on one round's quantity on their own threads lose no update.
#include "orders/orders_fixture.h"
#include "race_support.h"

#include <atomic>
#include <thread>

#include "controls/grid/spread.h"
#include "data/row_image.h"
#include "data/numbering.h"
#include "db/connection.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/round_store.h"
#include "orders/worksheets/worksheet_store.h"

namespace {

using namespace orders;

const QString kChanged = QStringLiteral("다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

class OrdersLostUpdate : public orderstest::OrdersTest {
public:
    OrdersLostUpdate()
    {
        restartShared();
        EXPECT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N')"));
    }
    std::shared_ptr<db::Connection> other() { return shell().openWorkstation(); }
    static RoundCell cell(int step = 1) { return {"0001", "2031030001", 1, 1, step}; }
    // The page's entry of combination 1 with one line of the mill, after reading it.
    static RoundEntry entry(db::DbSession& db, int step, const QString& kg, const QString& price)
    {
        RoundDetail d;
        EXPECT_TRUE(fnLoadRoundDetail(db, cell(step), d));
        RoundEntry e;
        e.cell = cell(step);
        e.orderDate = "2031/03/14";
        e.deliDate = "2031/04/30";
        e.unitPrice = price;
        e.status = "N";
        e.statDate = "2031/03/14";
        e.lines = {{"", kg, "0", ""}};
        e.read = d.read;
        return e;
    }

    // Worksheet 1 of 0001/2031030001: one combination, one yarn at 100 %, stored with `header`.
    static void storeWorksheet(db::DbSession& db, Spread& ss, WorksheetHeader& header)
    {
        sbWsGrid_Reset(ss, 1, 1);
        ss.SetText(kFirstComboCol, 1, "1");
        ss.SetText(kFirstComboCol, 2, "BLACK");
        ss.SetText(kWsYarnCodeCol, kFirstYarnRow, "10000");
        ss.SetText(kFirstComboCol, kFirstYarnRow, "100");
        header.texts["WS_NAME"] = "면 평직";
        WorksheetKey created{"0001", "2031030001", "", "", ""};
        ASSERT_TRUE(fnSaveWorksheet(db, created, header, ss));
    }
    // That worksheet read as a screen reads it, its image kept for the save's check.
    static WorksheetKey readStored(db::DbSession& db, Spread& ss)
    {
        WorksheetKey k{"0001", "2031030001", "1", "0001", "2031030001", std::make_shared<data::KeptImage>()};
        EXPECT_TRUE(fnReadWorksheetImage(db, k));
        EXPECT_TRUE(fnLoadWorksheetGrid(db, k, ss));
        return k;
    }
};

// The worksheet: A renames a combination and edits the comment, B (who read before A saved)
// changes a loss rate; and the grid-only save and the deletes on the same terms.
TEST_F(OrdersLostUpdate, TheLaterWorksheetSaveOfWhatBothReadIsRefused)
{
    db::DbSession mineDb(gobjConnHolder->Connection()), theirsDb(other());
    Spread mine, theirs;
    WorksheetHeader header;
    header.texts["COMMENT"] = "first";
    ASSERT_NO_FATAL_FAILURE(storeWorksheet(mineDb, mine, header));

    // Both read the stored worksheet.
    WorksheetKey a = readStored(mineDb, mine), b = readStored(theirsDb, theirs);
    mine.SetText(kFirstComboCol, 2, "NAVY");
    header.texts["COMMENT"] = "A's comment";
    ASSERT_TRUE(fnSaveWorksheet(mineDb, a, header, mine));
    theirs.SetText(kWsLossRatioCol, kFirstYarnRow, "3");
    WorksheetHeader theirHeader = header;
    theirHeader.texts["COMMENT"] = "first";
    EXPECT_FALSE(fnSaveWorksheet(theirsDb, b, theirHeader, theirs));
    EXPECT_EQ(boxes().last(), "저장실패|" + kChanged);
    EXPECT_EQ(one("SELECT GUBUN_NAME FROM MK_WS_PATTERN") + "|" + one("SELECT COMMENT FROM MK_WORKSHEET") + "|"
                  + one("SELECT CONVERT(VARCHAR(10), ISNULL(LOSS_RATIO, 0)) FROM MK_YARN"),
              "NAVY|A's comment|0")
        << "A's edits stay, B's loss rate is not written";

    // A saves again without reading: its own save is what it holds.
    mine.SetText(kWsLossMakeCol, kFirstYarnRow, "1");
    EXPECT_TRUE(fnSaveWorksheetGrid(mineDb, a, mine));
    // B's grid-only save and deletes are refused the same way until B reads again.
    EXPECT_FALSE(fnSaveWorksheetGrid(theirsDb, b, theirs));
    EXPECT_EQ(boxes().last(), "저장실패|" + kChanged);
    EXPECT_FALSE(fnDeleteWorksheetYarns(theirsDb, b));
    EXPECT_FALSE(fnDeleteWorksheet(theirsDb, b));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB"), "1");
    b = readStored(theirsDb, theirs);
    theirs.SetText(kWsLossRatioCol, kFirstYarnRow, "3");
    EXPECT_TRUE(fnSaveWorksheetGrid(theirsDb, b, theirs));
    EXPECT_EQ(one("SELECT GUBUN_NAME FROM MK_WS_PATTERN") + "|" + one("SELECT CONVERT(VARCHAR(10), LOSS_RATIO) FROM MK_YARN"),
              "NAVY|3");
}

// A deletes the worksheet both read; B's later save of it is refused rather than storing it again
// under a new serial.
TEST_F(OrdersLostUpdate, ASaveOfAWorksheetDeletedElsewhereIsRefused)
{
    db::DbSession mineDb(gobjConnHolder->Connection()), theirsDb(other());
    Spread mine, theirs;
    WorksheetHeader header;
    ASSERT_NO_FATAL_FAILURE(storeWorksheet(mineDb, mine, header));
    WorksheetKey a = readStored(mineDb, mine), b = readStored(theirsDb, theirs);
    ASSERT_TRUE(fnDeleteWorksheet(mineDb, a));
    theirs.SetText(kWsLossRatioCol, kFirstYarnRow, "3");
    EXPECT_FALSE(fnSaveWorksheet(theirsDb, b, header, theirs, [](bool) { return true; }));
    EXPECT_EQ(boxes().last(), "저장실패|" + kChanged);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET") + "|" + one("SELECT COUNT(*) FROM MK_YARN"), "0|0")
        << "the deleted worksheet is not stored again";
    EXPECT_EQ(b.serial, "1");
}

// The order round: A raises the quantity 100 -> 150 kg, B (who read before) changes the price;
// two workstations adding the same new round.
TEST_F(OrdersLostUpdate, TheLaterRoundSaveOfWhatBothReadIsRefused)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, 'W')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('2031030001', '0001', 1, 1, 'C1')"));
    db::DbSession mineDb(gobjConnHolder->Connection()), theirsDb(other());
    QString error;
    ASSERT_TRUE(fnSaveRound(mineDb, entry(mineDb, 1, "100", "3.5"), "A", error)) << error.toStdString();

    RoundEntry a = entry(mineDb, 1, "150", "3.5"), b = entry(theirsDb, 1, "100", "4");
    ASSERT_TRUE(fnSaveRound(mineDb, a, "A", error)) << error.toStdString();
    EXPECT_FALSE(fnSaveRound(theirsDb, b, "B", error));
    EXPECT_EQ(error, kChanged);
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), CAST(ALLOC_KG AS INT)) FROM MK_WS_STYLE_SUB") + "|"
                  + one("SELECT CONVERT(VARCHAR(10), UNIT_PRICE) FROM MK_WS_STYLE WHERE STEP = 1"),
              "150|3.5")
        << "not 100 kg at the new price";
    EXPECT_EQ(fnZeroAllocations(theirsDb, cell(), "B", error, &b.read), -1) << "the zeroing is refused too";
    EXPECT_EQ(error, kChanged);

    // Both add round 2: the second save is not merged into the first one's round.
    RoundEntry first = entry(mineDb, 2, "10", "3.5"), second = entry(theirsDb, 2, "20", "3.5");
    ASSERT_TRUE(fnSaveRound(mineDb, first, "A", error)) << error.toStdString();
    EXPECT_FALSE(fnSaveRound(theirsDb, second, "B", error));
    EXPECT_EQ(error, kChanged);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE STEP = 2") + "|"
                  + one("SELECT CONVERT(VARCHAR(10), CAST(SUM(ALLOC_KG) AS INT)) FROM MK_WS_STYLE_SUB WHERE STEP = 2"),
              "1|10");
}

// The status log of a round: the page's image holds the status as the log gives it, so a status
// another workstation logged or changed since the read refuses the save, and its row stays.
TEST_F(OrdersLostUpdate, TheRoundStatusAnotherWorkstationLoggedIsNotWrittenOver)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, 'W')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('2031030001', '0001', 1, 1, 'C1')"));
    const struct {
        const char* name;
        const char* theirs;
        const char* kept; // the log as the other workstation left it
    } cases[] = {
        {"a later status logged", "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) "
                                  "VALUES ('2031030001', '0001', 1, 1, 1, '2031/03/20', 'H')",
         "2031/03/14|N;2031/03/20|H"},
        {"the logged status changed", "UPDATE MK_WS_STYLE_STAT SET STATUS = 'H'", "2031/03/14|H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_STAT"));
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_SUB"));
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE"));
        db::DbSession mineDb(gobjConnHolder->Connection()), theirsDb(other());
        QString error;
        ASSERT_TRUE(fnSaveRound(mineDb, entry(mineDb, 1, "100", "3.5"), "A", error)) << error.toStdString();
        RoundEntry a = entry(mineDb, 1, "100", "3.5");
        a.status = "M";
        ASSERT_TRUE(theirsDb.ExecuteSql(QString::fromLatin1(c.theirs))) << theirsDb.ErrorText().toStdString();
        EXPECT_FALSE(fnSaveRound(mineDb, a, "A", error));
        EXPECT_EQ(error, kChanged);
        QStringList log;
        db::DbSession read(gobjConnHolder->Connection());
        ASSERT_TRUE(read.OpenResult("SELECT STAT_DATE, STATUS FROM MK_WS_STYLE_STAT ORDER BY STAT_DATE"));
        for (; !read.EOF(); read.MoveNext()) log << read.GData(0) + "|" + read.GData(1);
        EXPECT_EQ(log.join(';'), QString::fromLatin1(c.kept));
    }
}

// The round's own status and status date, which every combination's save writes: another
// workstation's save of the round's other combination since this one read it refuses this save,
// and the round keeps the other's status.
TEST_F(OrdersLostUpdate, TheRoundStatusAnotherCombinationsSaveWroteIsNotWrittenOver)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, 'W')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('2031030001', '0001', 1, 1, 'C1'), ('2031030001', '0001', 1, 2, 'C2')"));
    db::DbSession mineDb(gobjConnHolder->Connection()), theirsDb(other());
    QString error;
    ASSERT_TRUE(fnSaveRound(mineDb, entry(mineDb, 1, "100", "3.5"), "A", error)) << error.toStdString();
    RoundEntry mine = entry(mineDb, 1, "120", "3.5");
    // the other saves combination 2 of the round, on hold from a later date
    RoundEntry theirs = entry(theirsDb, 1, "50", "3.5");
    theirs.cell.nameNo = 2;
    ASSERT_TRUE(fnReadRoundImage(theirsDb, theirs.cell, theirs.read)) << theirsDb.ErrorText().toStdString();
    theirs.status = "H";
    theirs.statDate = "2031/03/20";
    ASSERT_TRUE(fnSaveRound(theirsDb, theirs, "B", error)) << error.toStdString();
    const auto round = [&] {
        return one("SELECT STATUS FROM MK_WS_STYLE WHERE STEP = 1") + "|" + one("SELECT STAT_DATE FROM MK_WS_STYLE WHERE STEP = 1");
    };
    ASSERT_EQ(round(), "H|2031/03/20");
    EXPECT_FALSE(fnSaveRound(mineDb, mine, "A", error));
    EXPECT_EQ(error, kChanged);
    EXPECT_EQ(round(), "H|2031/03/20") << "the other's status stays";
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), CAST(ALLOC_KG AS INT)) FROM MK_WS_STYLE_SUB WHERE NAME_NO = 1"), "100");
    // read again, the save goes through
    mine = entry(mineDb, 1, "120", "3.5");
    EXPECT_TRUE(fnSaveRound(mineDb, mine, "A", error)) << error.toStdString();
}

// Writers on their own connections and threads, each reading the round, adding one kilogram and
// saving, retrying when refused: every committed addition is in the stored quantity.
TEST_F(OrdersLostUpdate, ConcurrentRoundSavesLoseNoQuantity)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, 'W')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('2031030001', '0001', 1, 1, 'C1')"));
    {
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        ASSERT_TRUE(fnSaveRound(s, entry(s, 1, "100", "3.5"), "A", error)) << error.toStdString();
    }
    constexpr int kWriters = 3, kAdds = 6;
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(other());
    std::atomic<int> committed{0}, refused{0};
    std::vector<QStringList> failures(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            db::DbSession s(connections[std::size_t(w)]);
            for (int done = 0, tries = 0; done < kAdds && tries < 30 * kAdds; ++tries) {
                RoundDetail d;
                if (!fnLoadRoundDetail(s, cell(), d)) {
                    failures[std::size_t(w)] << s.ErrorText();
                    continue;
                }
                RoundEntry e;
                e.cell = cell();
                e.orderDate = "2031/03/14";
                e.deliDate = "2031/04/30";
                e.unitPrice = "3.5";
                e.status = "N";
                e.statDate = "2031/03/14";
                e.lines = {{"", QString::number(d.kg.toDouble() + 1), "0", ""}};
                e.read = d.read;
                QString error;
                if (fnSaveRound(s, e, QStringLiteral("W%1").arg(w), error)) {
                    ++committed;
                    ++done;
                } else if (error == kChanged) {
                    ++refused;
                } else {
                    failures[std::size_t(w)] << error;
                }
            }
        });
    for (std::thread& t : writers) t.join();
    QStringList all;
    for (const QStringList& f : failures) all += f;
    EXPECT_TRUE(all.isEmpty()) << all.join("\n").toStdString();
    EXPECT_EQ(committed.load(), kWriters * kAdds);
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), CAST(ALLOC_KG AS INT)) FROM MK_WS_STYLE_SUB"),
              QString::number(100 + kWriters * kAdds))
        << refused.load() << " saves refused and retried";
}

// Three workstations each adding new worksheets to one style at once, on their own connections
// and threads: every worksheet takes a serial of its own inside its save, the serials are dense
// from 1, and no worksheet's combination or comment lands in another's. (The grids are made
// here, before the race: widgets belong to the program's main thread.)
TEST_F(OrdersLostUpdate, ConcurrentNewWorksheetsTakeSerialsOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 6;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return other(); });
    std::vector<std::unique_ptr<Spread>> grids;
    for (int i = 0; i < kWriters * kSaves; ++i) {
        auto ss = std::make_unique<Spread>();
        sbWsGrid_Reset(*ss, 1, 1);
        ss->SetText(kFirstComboCol, 1, "1");
        ss->SetText(kFirstComboCol, 2, QStringLiteral("C%1").arg(i));
        ss->SetText(kWsYarnCodeCol, kFirstYarnRow, "10000");
        ss->SetText(kFirstComboCol, kFirstYarnRow, "100");
        grids.push_back(std::move(ss));
    }
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        const int i = w * kSaves + k;
        WorksheetHeader header;
        header.texts["WS_NAME"] = "면 평직";
        header.texts["COMMENT"] = QStringLiteral("C%1").arg(i);
        WorksheetKey key{"0001", "2031030001", "", "", ""};
        return fnSaveWorksheet(s, key, header, *grids[std::size_t(i)]) ? QString() : QStringLiteral("not saved: ") + s.ErrorText();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    const int n = kWriters * kSaves;
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), COUNT(*)) + '|' + CONVERT(VARCHAR(10), COUNT(DISTINCT WS_SERL)) + '|' + "
                  "CONVERT(VARCHAR(10), MIN(WS_SERL)) + '|' + CONVERT(VARCHAR(10), MAX(WS_SERL)) FROM MK_WORKSHEET"),
              QStringLiteral("%1|%1|1|%1").arg(n))
        << "worksheets, distinct serials, lowest, highest";
    // Each worksheet holds its own one combination, named as its comment.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN"), QString::number(n));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET W JOIN MK_WS_PATTERN P ON P.COM_CODE = W.COM_CODE AND P.PO_NO = W.PO_NO "
                  "AND P.WS_SERL = W.WS_SERL AND P.GUBUN_NAME = W.COMMENT"),
              QString::number(n));
    EXPECT_EQ(one("SELECT COUNT(DISTINCT COMMENT) FROM MK_WORKSHEET"), QString::number(n));
}

// Three workstations adding styles at once, each taking the month's next PO number inside its
// save as the style page does: every style gets a number of its own, dense after the stored one.
TEST_F(OrdersLostUpdate, ConcurrentNewStylesTakePoNumbersOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 6;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return other(); });
    const QStringList failures = racetest::fnRace(connections, kSaves, [](db::DbSession& s, int w, int k) {
        const QString style = QStringLiteral("W%1-%2").arg(w).arg(k);
        if (!s.BeginTrans()) return QStringLiteral("not saved: ") + s.ErrorText();
        const QString po = fnNewPoNo(s);
        if (po.isEmpty()
            || !s.ExecuteSql("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', ?, ?, 'N')",
                             {db::Value(po.toStdString()), db::Value(style.toStdString())})) {
            const QString why = QStringLiteral("not saved: ") + s.ErrorText();
            s.RollbackTrans();
            return why;
        }
        return s.CommitTrans() ? QString() : QStringLiteral("not saved: ") + s.ErrorText();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    const int n = kWriters * kSaves + 1;
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), COUNT(*)) + '|' + CONVERT(VARCHAR(10), COUNT(DISTINCT PO_NO)) + '|' + MIN(PO_NO) "
                  "+ '|' + MAX(PO_NO) FROM MK_JSTYLE"),
              QStringLiteral("%1|%1|2031030001|20310300%2").arg(n).arg(n, 2, 10, QLatin1Char('0')));
}

} // namespace
