// A workstation killed in the middle of a save: another process of this test program saves large
// receipts and issues of their boxes in a loop on the shared database and is killed at random
// moments. After each kill the database is whole (SQLite's own check), every save is there whole
// or not at all (the saves it reported, or one more that committed before it could say so), and
// the box stock agrees with its logs and documents. Bounded: a few kills, each within seconds.
#include <random>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <sqlite3.h>

#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/issues/issue_save.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

constexpr int kBoxes = 40; // one receipt's boxes, all issued by the next save

const char* kChildDb = "KNT_KILL_CHILD_DB";
const char* kChildServer = "KNT_KILL_CHILD_SERVER";
const char* kChildRun = "KNT_KILL_CHILD_RUN";

yarn::ReceiptInput bigReceipt(int run)
{
    yarn::ReceiptInput in;
    in.newNumber = true;
    in.header = {.iphaNo = "00", .iphaDate = "2026/03/02", .poNo = "2603000001", .comCode = "0101", .smpNo = {},
                 .ipgoCom = "0201", .passCom = "0301", .orderGubun = "R", .workId = "W01", .arrivalTime = {},
                 .leavingTime = {}, .startTime = {}, .endTime = {}, .truck = {}, .truckNo = {}, .custPaperNo = {},
                 .truckFee = "1000", .rcpCnt = "1", .feeGubun = "Y", .taxGubun = "N"};
    in.yarn = {.yarnCode = "10001", .wsSerl = "1", .colorName = {}, .bodyGubun = {}, .brand = "BR",
               .lotNo = QStringLiteral("L-%1").arg(run)};
    in.rows = {{"01", "A-01", QString::number(kBoxes / 2), "20.5"}, {"01", "A-02", QString::number(kBoxes / 2), "19.25"}};
    in.user = QStringLiteral("K%1").arg(run);
    return in;
}

// The child: saves until it is killed, saying "R <number>" after each committed receipt and
// "I <paper>" after each committed issue.
TEST(KillMidSaveChild, SavesUntilKilled)
{
    const QString target = qEnvironmentVariable(kChildDb);
    if (target.isEmpty()) GTEST_SKIP() << "run by KillMidSave only";
    sbMessages_Init(QString());
    std::string error;
    const auto connection = qEnvironmentVariableIsSet(kChildServer)
                                ? db::Connection::openServer(target.toStdString(), {}, &error)
                                : db::Connection::open(target.toStdString(), &error, {}, {}, false);
    ASSERT_TRUE(connection) << error;
    db::DbSession s(connection);
    const int run = qEnvironmentVariableIntValue(kChildRun);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int k = 0;; ++k) {
        const yarn::ReceiptOutcome received = yarn::fnIphaSave(s, bigReceipt(run));
        ASSERT_TRUE(received.ok()) << received.text;
        std::printf("R %s\n", qPrintable(received.iphaNo));
        std::fflush(stdout);
        ASSERT_TRUE(s.OpenResult("SELECT BARCODE, BL_CODE FROM MK_BLOCKSTATUS WHERE IPHA_NO = ? ORDER BY BARCODE",
                                 {received.iphaNo.toStdString()}));
        yarn::IssueGroup a{"0101", "2603000001", "10001", QStringLiteral("L-%1").arg(run), "0201", "BR", "01", "A-01", "0301", {}};
        yarn::IssueGroup b = a;
        b.blCode = "A-02";
        for (; !s.EOF(); s.MoveNext()) (s.GData(1) == "A-01" ? a : b).barcodes << s.GData(0);
        s.MClose();
        yarn::IssueInput issue;
        issue.date = "2026/03/03";
        issue.paperTyped = QString::number(run * 1000 + k);
        issue.user = QStringLiteral("K%1").arg(run);
        issue.order = {"M01", "ST-1", "0101", "2603000001", "1", "1", "", ""};
        issue.groups = {a, b};
        const yarn::Outcome issued = yarn::fnIssueSave(s, issue);
        ASSERT_TRUE(issued.ok) << issued.text;
        std::printf("I %s\n", qPrintable(issue.paperNo));
        std::fflush(stdout);
    }
}

class KillMidSave : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const char* block : {"A-01", "A-02"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', '%1', '%1')").arg(block)))
                << lastError;
    }
    // "ok" or what SQLite's own check of the file found.
    std::string integrity()
    {
        if (connection->isServer()) return "ok";
        std::string result;
        sqlite3_exec(
            connection->handle(), "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &result, nullptr);
        return result;
    }
};

TEST_F(KillMidSave, AKilledSaveLeavesTheDatabaseAsItWas)
{
    const bool server = connection->isServer();
    const QString target = server ? QString::fromStdString(server_->name()) : dir_.filePath("yarn.db");
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> delay(5, 400);
    int receipts = 0, issues = 0;
    constexpr int kKills = 6;
    for (int run = 1; run <= kKills; ++run) {
        SCOPED_TRACE(run);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildDb, target);
        env.insert(kChildRun, QString::number(run));
        if (server) env.insert(kChildServer, "1");
        // The child runs its one case whole, whichever shard of the program this is.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        env.remove(QStringLiteral("GTEST_OUTPUT"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KillMidSaveChild.*"});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("ready\n") && child.state() == QProcess::Running) {
            child.waitForReadyRead(10000);
            said += child.readAllStandardOutput();
        }
        ASSERT_TRUE(said.contains("ready\n")) << said.toStdString() << child.readAllStandardError().toStdString();
        QThread::msleep(delay(random));
        // Through QProcess, which signals only a child still running: a child that ended on its
        // own has no number of its own any more, and 0 would be this program's own group.
        child.kill();
        child.waitForFinished(10000);
        said += child.readAllStandardOutput();
        for (const QByteArray& line : said.split('\n')) {
            if (line.startsWith("R ")) ++receipts;
            if (line.startsWith("I ")) ++issues;
        }
        EXPECT_EQ(integrity(), "ok");
        // What the child reported is there; at most the save it was in the middle of besides,
        // whole.
        const int headers = one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN").toInt();
        EXPECT_TRUE(headers == receipts || headers == receipts + 1) << headers << " receipts, " << receipts << " said";
        if (headers == receipts + 1) ++receipts;
        EXPECT_EQ(one("SELECT COUNT(*), COALESCE(SUM(BOX_SUM), 0) FROM MK_YARN_IPHA"),
                  QString("%1|%2").arg(2 * receipts).arg(kBoxes * receipts));
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG"), QString::number(kBoxes * receipts));
        const int papers = one("SELECT COUNT(*) FROM MK_INPUT_PAPER").toInt();
        EXPECT_TRUE(papers == issues || papers == issues + 1) << papers << " issues, " << issues << " said";
        if (papers == issues + 1) ++issues;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0'"), QString::number(kBoxes * issues));
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS"), QString::number(kBoxes * (receipts - issues)));
        std::vector<yarn::StockFinding> found;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        for (const yarn::StockFinding& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
    }
    EXPECT_GT(receipts + issues, 0) << "no save ever committed: the kills came too early to test anything";
}

} // namespace
