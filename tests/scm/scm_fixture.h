#pragma once
// A mill database with one day (2026/03/02) of the subsidiary customer "0003": a receipt, a return,
// a machine order with two rolls and a shipment invoice of the mapped style "ST-1", the unmapped
// style "ST-2" and a sample style; the subsidiary's stand-in holding the order of "ST-1"; and the
// SCM connection, which reaches both (SQLite: a second file attached as LINKSCM; server: the
// schema linkscm of the test database).
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "db/pg_link.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"

namespace scmtest {

inline const QString kDay = QStringLiteral("2026/03/02");

// The direct connection's settings that reach the stand-in: its file, or on the test cluster the
// test database of `scm` under its user, whose login is written into `systemDir`.
inline void useDirectStandIn(db::Connection& scm, const QString& standIn, const QString& systemDir)
{
    using platform::Settings;
    if (!db::testsOnServer()) {
        Settings::setOverride(QStringLiteral("scm/direct/address"), QString());
        Settings::setOverride(QStringLiteral("scm/direct/catalogue"), standIn);
        return;
    }
    std::vector<db::ResultSet> rs;
    scm.server()->query("SELECT current_database(), current_user, current_setting('port'), current_setting('unix_socket_directories')", &rs);
    ASSERT_FALSE(rs.empty());
    Settings::setOverride(QStringLiteral("scm/direct/catalogue"), rs[0].text(0, 0));
    Settings::setOverride(QStringLiteral("scm/direct/port"), rs[0].text(0, 2).toInt());
    Settings::setOverride(QStringLiteral("scm/direct/address"), rs[0].text(0, 3).split(',').first().trimmed());
    QString error;
    qputenv("KNT_SYSTEM_DIR", systemDir.toUtf8());
    ASSERT_TRUE(scm::fnScmDirectLoginWrite(rs[0].text(0, 1), QString(), &error)) << error.toStdString();
}

// An SCM connection of a harness: on SQLite its database with the stand-in's file attached as
// LINKSCM, on the server the test database (whose schema linkscm is the stand-in).
inline std::shared_ptr<db::Connection> openScmOf(ShellHarness& shell, const QString& standIn)
{
    if (db::testsOnServer()) return shell.openWorkstation();
    return shell.openWorkstation({{"LINKSCM", standIn.toStdString()}});
}

// Makes the subsidiary's stand-in beside a harness's database (on SQLite the file `standIn`, in
// WAL mode so that it commits apart from the mill's file, as a subsidiary's database does) and
// opens an SCM connection to it; nullptr, with the reason on the test log, when it cannot.
inline std::shared_ptr<db::Connection> makeStandIn(ShellHarness& shell, const QString& standIn)
{
    if (!db::testsOnServer()) {
        std::string error;
        auto file = db::Connection::open(standIn.toStdString(), &error);
        EXPECT_TRUE(file) << error;
        if (!file) return nullptr;
        file->execNative("PRAGMA journal_mode=WAL");
        scm::fnScmCreateStandIn(*file);
    }
    auto scm = openScmOf(shell, standIn);
    EXPECT_TRUE(scm);
    if (scm && db::testsOnServer()) scm::fnScmCreateStandIn(*scm);
    return scm;
}

class ScmTest : public ::testing::Test {
public:
    ScmTest() : shell_(std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true)) {}

    void SetUp() override
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0)));
        scm::fnScmGatewayFailAfter(-1);
        ASSERT_TRUE(dir_.isValid());
        scm_ = makeStandIn(*shell_, standInPath());
        ASSERT_TRUE(scm_);
        scm::fnScmSetConnector([this](QString*) { return openScm(); });
        const char* const mill[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, VINA_CODE) VALUES ('0003', '해솔비나', 'Y', 'Y', 'G0003')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, VINA_CODE) VALUES ('0034', '해솔비나(출고)', 'N', 'Y', 'G0034')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, PONO) VALUES ('0003', 'P1', 'ST-1', 'HV1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0003', 'P2', 'ST-2')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, PONO) VALUES ('0003', 'P3', '샘플', 'HV3')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, VINA_CODE, VINA_COLOR) VALUES ('P1', '0003', 'Y01', 'VY1', 'WHITE')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P2', '0003', 'Y01')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, FABNO) VALUES ('P1', '0003', 1, 'F1')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, VINA_COLOR) VALUES ('P1', '0003', 1, 1, 'RED')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('P2', '0003', 1)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO) VALUES ('P2', '0003', 1, 1)",
        };
        for (const char* sql : mill) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        receipt("R1", "P1", {{"L1", "100.5"}, {"L2", "50"}});
        yarnReturn("B1", "P1", "L1", "20");
        production("M01", 1, "P1", {{"R0001", "21.5"}, {"R0002", "22.5"}});
        invoice("0001", "P1", "44");
        const char* const subsidiary[] = {
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO) VALUES ('J1', 'HV1', 'ST-1')",
            "INSERT INTO HSVINA.LINKSCM.dbo.BSYARN (YARN, YCODE) VALUES ('B1', 'VY1')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDERIN (PDINNO, JAKNO, FABRIC, COLOR) VALUES ('IN1', 'J1', 'B1', 'WHITE')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDEROUT (PDOUTNO, JAKNO, FABNO, COLOR, OGCODE) VALUES ('OUT1', 'J1', 'F1', 'RED', 'G0003')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDEROUT (PDOUTNO, JAKNO, FABNO, COLOR, OGCODE) VALUES ('OUT2', 'J1', 'F1', 'RED', 'G0034')",
        };
        db::DbSession s(scm_);
        for (const char* sql : subsidiary) ASSERT_TRUE(s.ExecuteSql(QString::fromUtf8(sql))) << sql << s.ErrorText().toStdString();
    }
    void TearDown() override
    {
        platform::Settings::clearOverrides();
        qunsetenv("KNT_SYSTEM_DIR");
        scm::fnScmSetConnector({});
        scm::fnScmGatewayFailAfter(-1);
        platform::Clock::reset();
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
    }

    QString standInPath() const { return dir_.filePath(QStringLiteral("linkscm.db")); }
    // The direct connection's settings that reach the stand-in: its SQLite file, or on the test
    // cluster the test database, whose schema linkscm it searches first.
    void directToStandIn()
    {
        platform::Settings::setOverride(QStringLiteral("scm/direct/timeout"), 2);
        useDirectStandIn(*scm_, standInPath(), dir_.path());
    }
    // Another SCM connection, as another workstation opens it.
    std::shared_ptr<db::Connection> openScm() { return openScmOf(*shell_, standInPath()); }

    bool exec(const QString& sql) { return shell_->exec(sql); }
    bool execScm(const QString& sql)
    {
        db::DbSession s(scm_);
        const bool ok = s.ExecuteSql(sql);
        EXPECT_TRUE(ok) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        return ok;
    }
    // The rows of a query on the SCM connection, fields joined by "|".
    QStringList rows(const QString& sql)
    {
        db::DbSession s(scm_);
        QStringList out;
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i).trimmed();
            out << fields.join('|');
        }
        return out;
    }
    QString one(const QString& sql)
    {
        const QStringList r = rows(sql);
        return r.isEmpty() ? QString() : r.first();
    }
    // The subsidiary's rows of a table: number|line|date|link|lot|count|kg.
    QStringList held(const char* table, const char* number)
    {
        return rows(QStringLiteral("SELECT %2, SERL, JDATE, %3, LOTNO, JUL, WGT FROM HSVINA.LINKSCM.dbo.%1 ORDER BY %2, SERL")
                        .arg(QLatin1String(table), QLatin1String(number),
                             QLatin1String(QByteArray(table) == "PDIN" ? "PDINNO" : "PDOUTNO")));
    }
    QString transfer(const QString& kind, const QString& date = kDay, const QString& customer = QStringLiteral("0003"),
                     scm::TransferResult* result = nullptr)
    {
        db::DbSession s(scm_);
        return scm::fnScmTransfer(s, kind, date, customer, QStringLiteral("TESTER"), result);
    }

    void receipt(const QString& no, const QString& po, const std::vector<std::pair<QString, QString>>& lots, const QString& date = kDay)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('%1', '%2', '%3', '0003')")
                             .arg(no, date, po)));
        for (const auto& [lot, kg] : lots)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, "
                                            "YARN_KG, BOX_SUM) VALUES ('%1', '%2', 'Y01', 1, '%3', 'BR', '01', 'B1', %4, 4)")
                                 .arg(no, date, lot, kg)));
    }
    void yarnReturn(const QString& no, const QString& po, const QString& lot, const QString& kg, const QString& date = kDay)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('%1', '%2', '%3', '0003')")
                             .arg(no, date, po)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, BOX_CNT, YARN_KG) "
                                        "VALUES ('%1', '%2', 'Y01', 1, '%3', 'BR', 1, %4)")
                             .arg(no, date, lot, kg)));
    }
    void production(const QString& machine, int serl, const QString& po, const std::vector<std::pair<QString, QString>>& rolls)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                                        "LOT_NO) VALUES ('%1', '%2', 'D', %3, '0003', '%4', 1, 1, 'L1')")
                             .arg(kDay, machine)
                             .arg(serl)
                             .arg(po)));
        for (const auto& [roll, kg] : rolls)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT) "
                                            "VALUES ('%1', '%2', %3, 'D', '%4', 'L1', %5)")
                                 .arg(kDay, machine)
                                 .arg(serl)
                                 .arg(roll, kg)));
    }
    void invoice(const QString& paper, const QString& po, const QString& kg, const QString& shipTo = QStringLiteral("0003"))
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2026/03', 'S', '%1', '%2')")
                             .arg(paper, kDay)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, "
                                        "CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/03', 'S', '%1', 1, '%2', '0003', 1, 1, "
                                        "'%3', '%4', 'L1', 2, %5)")
                             .arg(paper, po, shipTo, kDay, kg)));
    }

    platform::ScopedScriptedDialogs dialogs;

protected:
    QTemporaryDir dir_;
    std::unique_ptr<ShellHarness> shell_;
    std::shared_ptr<db::Connection> scm_;
};

} // namespace scmtest
