// The daily transfer through the outbox: each kind's day lands with its numbers, links and
// kilograms; a rerun leaves the same rows; a document gone at the mill is withdrawn; an approved
// one is never touched; an unmapped style sends nothing of its kind and is named; a subsidiary
// failing midway keeps everything pending and a rerun delivers it once; two workstations running
// one transfer give one result; an invoice's own hand-over and the day's transfer are one document.
#include <atomic>
#include <functional>
#include <thread>

#include "scm/scm_fixture.h"

#include <QFile>
#include <QUrl>

#include "data/outbox.h"
#include "db/sql/identifiers.h"
#include "number_refusal.h"

namespace {

using scmtest::ScmTest;

TEST_F(ScmTest, EachKindLandsAndARerunLeavesTheSameRows)
{
    struct Case {
        const char* kind;
        const char* table;
        const char* number;
        QStringList rows;
        QString kg;
    };
    const std::vector<Case> cases = {
        {"IPHA", "PDIN", "INNO",
         {"9316I20260302R1|1|2026-03-02|IN1|L1|4|100.5", "9316I20260302R1|2|2026-03-02|IN1|L2|4|50"}, "150.5"},
        {"BANSONG", "PDIN", "INNO",
         {"9316B20260302B1|1|2026-03-02|IN1|L1|1|-20", "9316I20260302R1|1|2026-03-02|IN1|L1|4|100.5",
          "9316I20260302R1|2|2026-03-02|IN1|L2|4|50"},
         "-20"},
        {"PROD", "PDPROD", "PDNO", {"9316P20260302M01D1|1|2026-03-02|OUT1|L1|2|44"}, "44"},
        {"CHULHA", "PDOUT", "OUTNO", {"9316O202603S0001|1|2026-03-02|OUT1|L1|2|44"}, "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        scm::TransferResult r;
        EXPECT_EQ(transfer(c.kind, scmtest::kDay, "0003", &r), "");
        EXPECT_EQ(r.documents, 1);
        EXPECT_EQ(r.delivered, 1);
        EXPECT_EQ(held(c.table, c.number), c.rows);
        EXPECT_EQ(one(QStringLiteral("SELECT DOC_CNT, TOT_KG, RESULT FROM MK_SCM_TRANSFER WHERE SCM_KIND = '%1'").arg(c.kind)),
                  "1|" + c.kg + "|S");
        // Run again: the same rows, nothing added, nothing left pending.
        EXPECT_EQ(transfer(c.kind), "");
        EXPECT_EQ(held(c.table, c.number), c.rows);
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM MK_OUTBOX WHERE TARGET = 'HS' AND KIND = '%1' AND STATE = 'P'").arg(c.kind)), "0");
    }
    // Another day or customer of no documents sends nothing and logs an empty run.
    scm::TransferResult r;
    EXPECT_EQ(transfer("IPHA", "2026/03/03", "0003", &r), "");
    EXPECT_TRUE(r.nothing);
    EXPECT_EQ(held("PDIN", "INNO").size(), 3);
}

TEST_F(ScmTest, BadDateOrNoCustomerIsRefusedBeforeAnything)
{
    for (const auto& [date, customer] : std::vector<std::pair<QString, QString>>{{"2026/02/30", "0003"}, {"", "0003"}, {"2026-03-02", "0003"},
                                                                                 {scmtest::kDay, ""}}) {
        EXPECT_FALSE(transfer("IPHA", date, customer).isEmpty()) << date.toStdString() << customer.toStdString();
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCM_TRANSFER"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_OUTBOX"), "0");
}

TEST_F(ScmTest, DocumentGoneAtTheMillIsWithdrawnAnInvoiceCopyStays)
{
    receipt("R2", "P1", {{"L3", "10"}});
    ASSERT_EQ(transfer("IPHA"), "");
    ASSERT_EQ(held("PDIN", "INNO").size(), 3);
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA WHERE IPHA_NO = 'R2'"));
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = 'R2'"));
    scm::TransferResult r;
    EXPECT_EQ(transfer("IPHA", scmtest::kDay, "0003", &r), "");
    EXPECT_EQ(r.withdrawn, 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDIN WHERE INNO = '9316I20260302R2'"), "0");
    EXPECT_EQ(one("SELECT DOC_CNT, TOT_KG FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'IPHA'"), "1|150.5");

    // The invoice moved to another day: the day's run no longer lists it, but while the invoice
    // exists its own copy stays at the subsidiary.
    ASSERT_EQ(transfer("CHULHA"), "");
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET CHULHA_DATE = '2026/03/03'"));
    EXPECT_EQ(transfer("CHULHA"), "");
    EXPECT_EQ(held("PDOUT", "OUTNO").size(), 1);
}

TEST_F(ScmTest, ApprovedDocumentIsNeverTouched)
{
    ASSERT_EQ(transfer("IPHA"), "");
    ASSERT_TRUE(execScm("UPDATE HSVINA.LINKSCM.dbo.PDIN SET pdchk = 'Y'"));
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 999"));
    const QStringList before = held("PDIN", "INNO");
    EXPECT_EQ(transfer("IPHA"), "");
    EXPECT_EQ(held("PDIN", "INNO"), before);
    // Gone at the mill, it stays at the subsidiary as approved.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA"));
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN"));
    EXPECT_EQ(transfer("IPHA"), "");
    EXPECT_EQ(held("PDIN", "INNO"), before);
    // Its count, for every customer, as the screen reads it.
    db::DbSession s(scm_);
    int count = -1;
    QString error;
    ASSERT_TRUE(scm::fnScmApprovedCount(s, "PDIN", "2026-03-02", &count, &error)) << error.toStdString();
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(scm::fnScmApprovedCount(s, "PDOUT", "2026-03-02", &count, &error));
    EXPECT_EQ(count, 0);
    // An empty mark is no approval.
    ASSERT_TRUE(execScm("UPDATE HSVINA.LINKSCM.dbo.PDIN SET pdchk = ''"));
    ASSERT_TRUE(scm::fnScmApprovedCount(s, "PDIN", "2026-03-02", &count, &error));
    EXPECT_EQ(count, 0);
}

TEST_F(ScmTest, UnmappedStyleIsNamedAndNothingOfTheKindIsSent)
{
    receipt("R9", "P2", {{"L1", "5"}});
    production("M02", 1, "P2", {{"R0009", "10"}});
    for (const char* kind : {"IPHA", "PROD"}) {
        SCOPED_TRACE(kind);
        const QString error = transfer(kind);
        EXPECT_TRUE(error.contains("ST-2")) << error.toStdString();
        EXPECT_FALSE(error.contains("ST-1")) << error.toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM MK_OUTBOX WHERE KIND = '%1'").arg(kind)), "0");
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM MK_SCM_TRANSFER WHERE SCM_KIND = '%1'").arg(kind)), "0");
    }
    EXPECT_TRUE(held("PDIN", "INNO").isEmpty());
    EXPECT_TRUE(held("PDPROD", "PDNO").isEmpty());
    // A sample style never counts: mapped or not, it is left out.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA WHERE IPHA_NO = 'R9'"));
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = 'R9'"));
    receipt("R8", "P3", {{"L1", "5"}});
    EXPECT_EQ(transfer("IPHA"), "");
    EXPECT_EQ(held("PDIN", "INNO").size(), 2);
}

TEST_F(ScmTest, SubsidiaryFailingMidwayKeepsAllPendingAndARerunDeliversOnce)
{
    for (int i = 2; i <= 5; ++i) receipt(QStringLiteral("R%1").arg(i), "P1", {{"L1", "10"}});
    scm::fnScmGatewayFailAfter(2);
    const QString error = transfer("IPHA");
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(held("PDIN", "INNO").isEmpty()) << "the subsidiary is as it was";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_OUTBOX WHERE TARGET = 'HS' AND KIND = 'IPHA' AND STATE = 'P'"), "5");
    EXPECT_EQ(one("SELECT RESULT FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'IPHA'"), "P");

    scm::fnScmGatewayFailAfter(-1);
    scm::TransferResult r;
    EXPECT_EQ(transfer("IPHA", scmtest::kDay, "0003", &r), "");
    EXPECT_EQ(r.delivered, 5);
    EXPECT_EQ(one("SELECT COUNT(DISTINCT INNO), COUNT(*) FROM HSVINA.LINKSCM.dbo.PDIN"), "5|6");
    // Delivering again changes nothing.
    db::DbSession s(scm_);
    data::OutboxDelivery d;
    QString why;
    ASSERT_TRUE(data::fnOutboxDeliver(s, "HS", &d, &why));
    EXPECT_EQ(d.delivered, 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDIN"), "6");
}

// The transfer's own failures, whole, in each work language: a style without its link, an
// approval count of a table the subsidiary has none of, the subsidiary failing while it takes the
// copies, the subsidiary out of reach (last: on the server
// its schema goes).
TEST_F(ScmTest, ItsOwnFailuresSpeakTheWorkLanguage)
{
    struct Case {
        const char* name;
        std::function<QString()> run;
        const char* korean;
        const char* vietnamese;
    };
    receipt("R9", "P2", {{"L1", "5"}});
    const Case cases[] = {
        {"a style without its link", [&] { return transfer("IPHA"); },
         "SCM 연결코드가 없는 스타일이 있어 전송하지 않았습니다: ST-2", "Có style chưa có mã liên kết SCM nên không truyền dữ liệu: ST-2"},
        {"an approval count of a table the subsidiary has none of",
         [&] {
             db::DbSession s(scm_);
             int count = -1;
             QString error;
             EXPECT_FALSE(scm::fnScmApprovedCount(s, "PDNONE", "2026-03-02", &count, &error));
             return error;
         },
         "해솔비나에 PDNONE 테이블이 없습니다. 관리자에게 문의하여 주십시오.", "Haesol Vina không có bảng PDNONE. Vui lòng liên hệ người quản lý."},
        {"the subsidiary failing midway",
         [&] {
             scm::fnScmGatewayFailAfter(0);
             const QString error = transfer("PROD");
             scm::fnScmGatewayFailAfter(-1);
             return error;
         },
         "해솔비나에 전달하지 못했습니다 (다음 전송 때 다시 보냅니다): the subsidiary's database stopped answering",
         "Không chuyển được cho Haesol Vina (sẽ gửi lại ở lần truyền sau): the subsidiary's database stopped answering"},
        {"the subsidiary out of reach",
         [&] {
             // On SQLite the mill's own connection, without the stand-in attached; on the server
             // the stand-in's schema gone.
             if (db::testsOnServer()) scm_->execNative("DROP SCHEMA IF EXISTS " + db::sql::pgIdentifier(scm::kScmDatabase) + " CASCADE");
             return scm::fnScmDeliverDay(shell_->session(), "PROD", scmtest::kDay, "0003");
         },
         "해솔비나 SCM 데이터베이스에 연결할 수 없습니다. 자료는 전송 대기 중입니다.",
         "Không kết nối được cơ sở dữ liệu SCM của Haesol Vina. Dữ liệu đang chờ truyền."},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.name, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.run(), QString::fromUtf8(expected));
        });
}

TEST_F(ScmTest, TwoWorkstationsRunningOneTransferGiveOneResult)
{
    for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    if (round == 0)
        for (int i = 2; i <= 6; ++i) receipt(QStringLiteral("R%1").arg(i), "P1", {{"L1", "10"}});
    std::shared_ptr<db::Connection> connections[2] = {openScm(), openScm()};
    QString errors[2];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            db::DbSession s(connections[w]);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            // One as the screen sends it (the procedure, then the delivery), one through the writer.
            if (w == 0) {
                ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
                errors[w] = s.OpenResult(" EXEC SCM_YARN_IPHA '2026/03/02', '0003'\r\n") ? s.GData(0) : s.ErrorText();
                s.MClose();
                if (!s.CommitTrans()) errors[w] = s.ErrorText();
                if (errors[w].isEmpty()) errors[w] = scm::fnScmDeliverDay(s, "IPHA", scmtest::kDay, "0003");
            } else {
                errors[w] = scm::fnScmTransfer(s, "IPHA", scmtest::kDay, "0003", QStringLiteral("W%1").arg(w));
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_EQ(one("SELECT COUNT(DISTINCT INNO), COUNT(*), SUM(WGT) FROM HSVINA.LINKSCM.dbo.PDIN"), "6|7|200.5");
    EXPECT_EQ(one("SELECT COUNT(*), SUM(DOC_CNT) FROM MK_SCM_TRANSFER"), "1|6");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_OUTBOX WHERE STATE = 'P'"), "0");
    }
}

TEST_F(ScmTest, InvoiceHandOverAndTheDaysTransferAreOneDocument)
{
    // The barcode save's hand-over, delivered on its own first.
    ASSERT_TRUE(exec(" EXEC HS_CHUL_INSERT '2026/03', 'S', '0001' "));
    db::DbSession s(scm_);
    data::OutboxDelivery d;
    QString why;
    ASSERT_TRUE(data::fnOutboxDeliver(s, "HS", &d, &why));
    EXPECT_EQ(d.delivered, 1) << d.error.toStdString();
    const QStringList expected{"9316O202603S0001|1|2026-03-02|OUT1|L1|2|44"};
    EXPECT_EQ(held("PDOUT", "OUTNO"), expected);
    EXPECT_EQ(transfer("CHULHA"), "");
    EXPECT_EQ(held("PDOUT", "OUTNO"), expected);
    // Saved again afterwards: still the one document, and both sides agree.
    ASSERT_TRUE(exec(" EXEC HS_CHUL_INSERT '2026/03', 'S', '0001' "));
    ASSERT_TRUE(data::fnOutboxDeliver(s, "HS", &d, &why));
    EXPECT_EQ(held("PDOUT", "OUTNO"), expected);
    std::vector<app::CheckFinding> findings;
    ASSERT_TRUE(data::fnCheckOutbox(s, &findings, &why)) << why.toStdString();
    EXPECT_TRUE(findings.empty()) << findings.front().kind.toStdString() << " " << findings.front().key.toStdString();

    // Shipped to the subsidiary's other ship-to: the same number, the line of that ship-to.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET CHULHA_COM = '0034'"));
    EXPECT_EQ(transfer("CHULHA"), "");
    EXPECT_EQ(held("PDOUT", "OUTNO"), QStringList({"9316O202603S0001|1|2026-03-02|OUT2|L1|2|44"}));
}

} // namespace

namespace {

// On a server the SCM connection logs on as its own role: granted as the transfer needs, a run
// under it lands the day; the mill's own tables stay read-only to it.
TEST_F(ScmTest, TheScmRoleRunsATransferAndWritesNoMillDocument)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "roles are a server's";
    scm::fnScmGrantRole(*scm_, "knt_scm_test");
    scm::fnScmGrantRole(*scm_, "knt_scm_test"); // again: nothing new
    QFile file(qEnvironmentVariable("KNT_TEST_PG_FILE"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QUrl url(QString::fromUtf8(file.readAll()).trimmed());
    url.setUserName("knt_scm_test");
    url.setPath("/" + one("SELECT current_database()"));
    std::string error;
    auto asScm = db::Connection::openServer(url.toString().toStdString(), {}, &error);
    ASSERT_TRUE(asScm) << error;
    db::DbSession s(asScm);
    EXPECT_EQ(scm::fnScmTransfer(s, "IPHA", scmtest::kDay, "0003", "SCM"), "");
    EXPECT_EQ(held("PDIN", "INNO").size(), 2);
    EXPECT_FALSE(s.ExecuteSql("UPDATE MK_YARN_IPHA SET YARN_KG = 0"));
}

} // namespace
