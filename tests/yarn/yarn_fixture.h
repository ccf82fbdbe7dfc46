#pragma once
// A database with the whole schema (SQLite in a file, or a new database on the test cluster) and
// the statements the yarn screens write the box logs with: a receipt row, an out-log row copied
// from the stock row, a conversion pair.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "yarn/stock/box_columns.h"

namespace yarntest {

// The label of box `n` of receipt 20261201001, the receipt the tests' boxes come in on.
inline QString box(int n) { return QString("20261201001-%1").arg(n, 4, 10, QLatin1Char('0')); }

class YarnDb : public ::testing::Test {
protected:
    void SetUp() override { SetUpWith({}); }
    // The database as `before` leaves it (statements run before the schema is applied), then the
    // whole schema.
    void SetUpWith(const QStringList& before)
    {
        std::string error;
        if (db::testsOnServer()) {
            // Statements to run before the schema need an empty database.
            server_ = std::make_unique<db::TestDatabase>(
                false, before.isEmpty() ? db::TestDatabase::Contents::Schema : db::TestDatabase::Contents::Empty);
            ASSERT_FALSE(server_->name().empty()) << server_->error();
        } else {
            ASSERT_TRUE(dir_.isValid());
        }
        connection = openWorkstation();
        ASSERT_TRUE(connection);
        for (const QString& sql : before) connection->run(sql.toStdString());
        db::applyTestSchema(*connection);
        session = std::make_unique<db::DbSession>(connection);
    }
    void TearDown() override
    {
        session.reset();
        connection.reset();
    }

    // Another connection to the same database, as a second workstation has.
    std::shared_ptr<db::Connection> openWorkstation()
    {
        std::string error;
        auto c = server_ ? server_->open(&error) : db::Connection::open(dir_.filePath("yarn.db").toStdString(), &error);
        EXPECT_TRUE(c) << error;
        return c;
    }

    bool exec(const QString& sql)
    {
        const bool ok = session->ExecuteSql(sql);
        lastError = ok ? QString() : session->ErrorText();
        return ok;
    }
    // The first field of the first row, "" when there is none; fields of a row joined by "|".
    QString one(const QString& sql)
    {
        EXPECT_TRUE(session->OpenResult(sql)) << sql << "\n" << session->ErrorText();
        if (session->EOF()) return {};
        QStringList fields;
        for (int i = 0; i < session->FieldCount(); ++i) fields << session->GData(i);
        session->MClose();
        return fields.join(QLatin1Char('|'));
    }
    // Every row of a query, fields joined by "|".
    QStringList rows(const QString& sql)
    {
        QStringList out;
        EXPECT_TRUE(session->OpenResult(sql)) << sql << "\n" << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < session->FieldCount(); ++i) fields << session->GData(i);
            out << fields.join(QLatin1Char('|'));
        }
        session->MClose();
        return out;
    }

    // The box's stock row exactly as stored: every column's value with its storage type.
    std::vector<db::Value> stockRow(const QString& barcode)
    {
        const auto rs = connection->run(("SELECT " + yarn::fnBoxColumns().join(", ") + " FROM MK_BLOCKSTATUS WHERE BARCODE = '"
                                         + barcode + "'")
                                            .toStdString());
        std::vector<db::Value> values;
        if (rs.empty() || rs[0].rowCount() == 0) return values;
        for (int c = 0; c < rs[0].columnCount(); ++c) values.push_back(rs[0].value(0, c));
        return values;
    }

    // A receipt row (in-log kind "1") for one box.
    static QString receipt(const QString& barcode, const QString& date = "2026/12/01", const QString& kg = "22.68",
                           const QString& block = "A-01", const QString& po = "2612000001", const QString& kind = "1")
    {
        return QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                       "YARN_CODE, WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, "
                       "SMP_YN, LONG_YN, WORK_ID, BODY_GUBUN, INS_SCODE, INS_DATE) VALUES ('%1', '%6', 1, '01', '%4', "
                       "'2612000100', '%5', '0101', '10001', 1, 'N', 'N', '0201', '0301', 'L-77', N'효성', %3, '%2', 'N', "
                       "'R', 'N', 'W01', '', 'TESTER', GETDATE())")
            .arg(barcode, date, kg, block, po, kind);
    }
    // The issue documents of boxes issued by bare out-log rows (kind '0') that have none: a header
    // per paper and date (the first style), a line per stock group on machine 0007.
    static QStringList issueDocuments()
    {
        return {"INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, BODY_GUBUN) "
                "SELECT PAPER_NO, CHULGO_DATE, MIN(PO_NO), MIN(COM_CODE), '1', 1, '0007', '', '' FROM MK_CHULGO_LOG L "
                "WHERE OUT_GUBUN = '0' AND NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER H WHERE H.PAPER_NO = L.PAPER_NO AND "
                "H.OUT_DATE = L.CHULGO_DATE) GROUP BY PAPER_NO, CHULGO_DATE",
                "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, WEIGHT, "
                "CG_CODE, BL_CODE) SELECT PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, '0007', YARN_CODE, LOT_NO, COUNT(*), SUM(BOX_KG), "
                "CG_CODE, BL_CODE FROM MK_CHULGO_LOG L WHERE OUT_GUBUN = '0' AND NOT EXISTS (SELECT 1 FROM MK_YI_CONTENT D "
                "WHERE D.PAPER_NO = L.PAPER_NO AND D.OUT_DATE = L.CHULGO_DATE AND D.PO_NO = L.PO_NO AND D.COM_CODE = L.COM_CODE "
                "AND D.YARN_CODE = L.YARN_CODE AND D.LOT_NO = L.LOT_NO AND D.CG_CODE = L.CG_CODE AND D.BL_CODE = L.BL_CODE) "
                "GROUP BY PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE"};
    }
    // An out-log row of `kind` for one box, its columns copied from the stock row.
    static QString outMove(const QString& barcode, const QString& kind, const QString& paper, const QString& date = "2026/12/05")
    {
        return QString("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, "
                       "IPGO_COM, PASS_COM, JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, BOX_KG, CHULGO_DATE, "
                       "CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE) "
                       "SELECT '%3', '%2', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, PASS_COM, JANSA_YN, "
                       "SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, YARN_KG, '%4', CG_CODE, BL_CODE, WS_SERL, WS_SERL, "
                       "'', BODY_GUBUN, GETDATE(), 'TESTER' FROM MK_BLOCKSTATUS WHERE BARCODE = '%1'")
            .arg(barcode, kind, paper, date);
    }
    // The re-receipt of a shipped box into `block` with `kg`: the shipment row copied.
    static QString reReceipt(const QString& barcode, const QString& paper, const QString& block, const QString& kg,
                             const QString& date = "2026/12/08")
    {
        return QString("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, "
                       "IPGO_COM, PASS_COM, JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, BOX_KG, CHULGO_DATE, "
                       "CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE) "
                       "SELECT PAPER_NO, '5', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, PASS_COM, "
                       "JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, %4, '%5', '02', '%3', WS_SERL, "
                       "IPGO_WS_SERL, SMP_NO, BODY_GUBUN, GETDATE(), 'TESTER' FROM MK_CHULGO_LOG "
                       "WHERE BARCODE = '%1' AND PAPER_NO = '%2' AND OUT_GUBUN = '1'")
            .arg(barcode, paper, block, kg, date);
    }
    // One in-log row of a customer conversion or a supplier return, copied from the stock row:
    // with an empty `po` the box's own order (the row that takes it out of its order, `kg`
    // negative), else into that order's worksheet 2 and body part "B".
    static QString inMove(const QString& barcode, const QString& kind, int logCount, const QString& po, const QString& kg,
                          const QString& date = "2026/12/06", const QString& ipha = "2026120001")
    {
        const QString order = po.isEmpty() ? QString("PO_NO, COM_CODE, YARN_CODE, WS_SERL") : QString("'%1', COM_CODE, YARN_CODE, 2").arg(po);
        const QString body = po.isEmpty() ? QString("BODY_GUBUN") : QString("'B'");
        return QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                       "YARN_CODE, WS_SERL, JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, "
                       "PAPER_NO, INS_DATE, INS_SCODE, BODY_GUBUN) SELECT BARCODE, '%2', %3, CG_CODE, BL_CODE, '%7', %4, "
                       "JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, %5, '%6', HS_YN, SMP_YN, "
                       "'R-01', GETDATE(), 'TESTER', %8 FROM MK_BLOCKSTATUS WHERE BARCODE = '%1'")
            .arg(barcode, kind)
            .arg(logCount)
            .arg(order, kg, date, ipha, body);
    }

    QTemporaryDir dir_;
    std::unique_ptr<db::TestDatabase> server_;
    std::shared_ptr<db::Connection> connection;
    std::unique_ptr<db::DbSession> session;
    QString lastError;
};

} // namespace yarntest
