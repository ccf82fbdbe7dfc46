#pragma once
// The transfer's fixture with the unmapped style "ST-2" (P2) given partners (a yarn sender "0100",
// a ship-to "0034"), a yarn name, and the subsidiary's orders of it: "HV2A" and "HV2B" knitted at
// the mill's site (HV2B the greatest), "HV2Z" of another process and "HV2Y" of another site, which
// the look-up passes over. HV2B has two fabric colours for two partners and one yarn. The direct
// connection reaches the stand-in as its settings say: its SQLite file, or on the test cluster the
// test database, whose schema linkscm it searches first.
#include <QElapsedTimer>
#include <QTcpServer>

#include "db/pg_link.h"
#include "platform/settings.h"
#include "scm/mapping/order_mapping.h"
#include "scm/scm_fixture.h"

namespace scmtest {

class MappingTest : public ScmTest {
public:
    void SetUp() override
    {
        ScmTest::SetUp();
        if (HasFatalFailure()) return;
        const char* const mill[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0100', '대한방적', 'N', 'N')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y01', '면 30수')",
            "UPDATE MK_WORKSHEET SET WS_NAME = '싱글' WHERE PO_NO = 'P2'",
            "UPDATE MK_WS_PATTERN SET GUBUN_NAME = '바탕' WHERE PO_NO = 'P2'",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P2', '0003', 2, '립')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P2', '0003', 2, 1, '배색')",
        };
        for (const char* sql : mill) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R9', '%1', 'P2', '0003')")
                             .arg(kDay)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, "
                                        "YARN_KG, BOX_SUM, IPGO_COM) VALUES ('R9', '%1', 'Y01', 1, 'L9', 'BR', '01', 'B1', 10, 1, '0100')")
                             .arg(kDay)));
        invoice("0009", "P2", "12", "0034");
        const char* const subsidiary[] = {
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J20', 'HV2A', 'ST-2', '편직', '해솔섬유(VN)')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J22', 'HV2B', 'ST-2', '편직', '해솔섬유(VN)')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J23', 'HV2Z', 'ST-2', '염색', '해솔섬유(VN)')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J24', 'HV2Y', 'ST-2', '편직', '다른공장')",
            "INSERT INTO HSVINA.LINKSCM.dbo.BSSITE (GCODE, SITE) VALUES ('V0003', '해솔비나')",
            "INSERT INTO HSVINA.LINKSCM.dbo.BSSITE (GCODE, SITE) VALUES ('V0034', '해솔비나 출고')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDEROUT (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) VALUES ('O1', 'J22', 'F2', '싱글', 'RED2', 'V0003')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDEROUT (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) VALUES ('O2', 'J22', 'F2', '싱글', 'BLUE2', 'V0034')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDEROUT (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) VALUES ('O3', 'J20', 'F0', '싱글', 'OLD', 'V0003')",
            "INSERT INTO HSVINA.LINKSCM.dbo.BSYARN (YARN, YCODE, YNAME) VALUES ('B2', 'VY2', '면사 30')",
            "INSERT INTO HSVINA.LINKSCM.dbo.PDORDERIN (PDINNO, JAKNO, FABRIC, COLOR) VALUES ('IN22', 'J22', 'B2', 'IVORY')",
        };
        db::DbSession s(scm_);
        for (const char* sql : subsidiary) ASSERT_TRUE(s.ExecuteSql(QString::fromUtf8(sql))) << sql << s.ErrorText().toStdString();
        useStandIn();
    }
    void TearDown() override
    {
        scm::fnScmSetDirectConnector({});
        platform::Settings::clearOverrides();
        qunsetenv("KNT_SYSTEM_DIR");
        ScmTest::TearDown();
    }

    // The direct connection's settings that reach the stand-in.
    void useStandIn() { directToStandIn(); }
    // A server that takes the connection and never answers, and the direct connection's wait for
    // it (s).
    void useSilentServer(QTcpServer& silent, int waitSeconds)
    {
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        using platform::Settings;
        Settings::setOverride(QStringLiteral("scm/direct/address"), QStringLiteral("127.0.0.1"));
        Settings::setOverride(QStringLiteral("scm/direct/port"), int(silent.serverPort()));
        Settings::setOverride(QStringLiteral("scm/direct/catalogue"), QStringLiteral("scm"));
        Settings::setOverride(QStringLiteral("scm/direct/timeout"), waitSeconds);
    }
    std::shared_ptr<db::Connection> direct()
    {
        QString error;
        auto c = scm::fnScmDirectConnect(&error);
        EXPECT_TRUE(c) << error.toStdString();
        return c;
    }
    db::DbSession& mill() { return shell_->session(); }
};

} // namespace scmtest
