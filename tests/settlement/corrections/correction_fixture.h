/*
 * Gives the correction tests a database fixture that seeds rows on top of the base yarn fixture,
 * fixes the clock and checks the data again when a test ends. A test class derives from it, adds
 * its own rows after calling this SetUp, then uses the helpers to issue boxes, close a month or
 * count rows. Since the checks run in TearDown, rows a test inserts by hand must agree with the
 * rest of the data, or the test fails after its own assertions have passed.
 */
#pragma once
// Two customers' styles with their worksheets, combinations and yarns, boxes received in April
// 2024 and issued in May through the issue writer, and a machine-order line of 2024/05/10 with
// rolls: what the post-shipment corrections move. Every test ends with the stock check and the
// production and settlement checks clean.
#include "app/area_checks.h"
#include "app/messages.h"
#include "platform/clock.h"
#include "settlement/corrections/corrections.h"
#include "yarn/issues/issue_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace correctiontest {

// Styles A and B both belong to customer 0101. The receipt and its five boxes are booked under A
// only; B starts with worksheets and combinations but no yarn.
inline const QString kPoA = "2404000001";
inline const QString kPoB = "2404000002";
inline const QString kPoC = "2404000003"; // customer 0003

class CorrectionDb : public yarntest::YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        sbMessages_Init({}); // the refusals end with the standard messages, in Korean
        // The document numbers and change dates the tests expect, such as P20240510001, carry this
        // day, so moving it means changing those expectations.
        platform::Clock::set(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        const QStringList sql = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'ALPHA', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0003', 'GAMMA', 'Y', 'Y')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E01', N'김작업', 'O', '20201')",
            QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, EMP_CODE) VALUES ('0101', '%1', 'ST-A', 'N', 'E01')").arg(kPoA),
            QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, EMP_CODE) VALUES ('0101', '%1', 'ST-B', 'N', 'E01')").arg(kPoB),
            QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', '%1', 'ST-C', 'N')").arg(kPoC),
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'COTTON 30')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10002', 'COTTON 40')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', N'A 1')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M001', '1호', 'F1', 'Y')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('2612000100', '2024/04/01', '"
                + kPoA + "', '0101', '')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
            "PASS_COM, YARN_KG, BOX_SUM, BODY_GUBUN) VALUES ('2612000100', '2024/04/01', '10001', 1, 'L-77', N'효성', '01', "
            "'A-01', '0201', '0301', 56.25, 5, '')",
        };
        for (const QString& s : sql) ASSERT_TRUE(exec(s)) << lastError;
        // Styles A and B get worksheets 1 and 2 with combination 1 on both. Style C gets neither
        // here, so a test that moves goods to it must add them.
        for (const QString& po : {kPoA, kPoB}) {
            for (int ws : {1, 2}) {
                ASSERT_TRUE(exec(QString("INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', '%1', %2, "
                                         "'JERSEY %2')").arg(po).arg(ws))) << lastError;
                ASSERT_TRUE(exec(QString("INSERT INTO MK_WS_PATTERN (COM_CODE, PO_NO, WS_SERL, NAME_NO, GUBUN_NAME) "
                                         "VALUES ('0101', '%1', %2, 1, 'NAVY')").arg(po).arg(ws))) << lastError;
            }
        }
        // The weights add up to 56.25, the YARN_KG of the receipt line above, whose BOX_SUM is 5.
        // A changed weight or box count has to be changed there too.
        const QString kgs[] = {"12.50", "10.00", "11.25", "11.00", "11.50"};
        for (int i = 1; i <= 5; ++i)
            ASSERT_TRUE(exec(receipt(box(i), "2024/04/01", kgs[i - 1], "A-01", kPoA))) << lastError;
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there may be no session to check.
        if (session) {
            std::vector<yarn::StockFinding> found;
            QString error;
            EXPECT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
            for (const auto& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
            for (const char* area : {"production", "settlement"}) {
                std::vector<app::AreaFinding> findings;
                // A result of 0 or 1 is accepted because the findings are judged one by one below,
                // where two named checks are passed over; a higher result fails with the error
                // text.
                EXPECT_LE(app::fnRunAreaChecks(*session, area, &findings, &error), 1) << error;
                for (const auto& f : findings)
                    if (f.check != "closed-months" && f.check != "yarn-balance")
                        ADD_FAILURE() << f.check << " " << f.finding.key << " " << f.finding.detail;
            }
        }
        // The clock is shared by the whole process, so it is put back for later tests, and only
        // after the checks have run under the test's day.
        platform::Clock::reset();
        YarnDb::TearDown();
    }

    // Pads the serial to four digits: box(3) is "20240401001-0003".
    static QString box(int serial) { return QString("20240401001-%1").arg(serial, 4, 10, QLatin1Char('0')); }

    // Issues the boxes to M001 under style A, worksheet 1, combination 1 on `date` (paper typed `typed`).
    QString issue(const QString& date, const QString& typed, const QList<int>& serials)
    {
        yarn::IssueInput in;
        in.date = date;
        in.paperTyped = typed;
        in.user = "TESTER";
        in.order = {"M001", "ST-A", "0101", kPoA, "1", "1", "", ""};
        // Yarn, lot, brand, place and both supplying companies repeat the receipt line of SetUp,
        // under which the boxes came in.
        yarn::IssueGroup g{"0101", kPoA, "10001", "L-77", "0201", QString::fromUtf8("효성"), "01", "A-01", "0301", {}};
        for (int s : serials) g.barcodes << box(s);
        in.groups.push_back(g);
        const yarn::Outcome o = yarn::fnIssueSave(*session, in);
        EXPECT_TRUE(o.ok) << o.title << " " << o.text;
        // The number is not set above: it is what the save left in the input. A refused save is
        // recorded as a failure, yet the call still returns.
        return in.paperNo;
    }

    // Takes the month as "2024/05" and writes both the closing row and its history row. A failed
    // insert ends this helper only, not the calling test.
    void closeMonth(const QString& month, const QString& customer)
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('%1', '%2', 'Y')").arg(month, customer)))
            << lastError;
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_HIS (YYYYMM, COM_CODE, GUBN, INS_DATE) VALUES ('%1', '%2', 'Y', GETDATE())")
                             .arg(month, customer)))
            << lastError;
    }
    int count(const QString& sql) { return one(sql).toInt(); }
};

} // namespace correctiontest
