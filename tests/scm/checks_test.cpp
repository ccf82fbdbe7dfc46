// The area's checks on both sides: clean after the day's runs and an invoice's own hand-over;
// then a planted stray "9316" document, a log row off by a kilogram and a copy waiting since
// yesterday are found, while an approved document of no run is not.
#include "scm/scm_fixture.h"

#include "app/area_checks.h"

namespace {

using scmtest::ScmTest;

TEST_F(ScmTest, ChecksFindStrayDocumentsRunsOffAndOldPendingCopies)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    const auto findings = [&] {
        db::DbSession s(scm_);
        std::vector<app::AreaFinding> out;
        QString error;
        EXPECT_NE(app::fnRunAreaChecks(s, "scm", &out, &error), 2) << error.toStdString();
        QStringList texts;
        for (const auto& f : out) texts << f.check + ": " + f.finding.key;
        return texts;
    };
    EXPECT_EQ(findings(), QStringList());

    ASSERT_TRUE(execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDIN (INNO, SERL, JDATE, PDINNO, LOTNO, JUL, WGT) "
                        "VALUES ('9316I20260302X9', 1, '2026-03-02', 'IN1', 'L1', 1, 5)"));
    ASSERT_TRUE(execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDOUT (OUTNO, SERL, JDATE, PDOUTNO, LOTNO, JUL, WGT, pdchk) "
                        "VALUES ('9316O202603S0777', 1, '2026-03-02', 'OUT1', 'L1', 1, 5, 'Y')"));
    ASSERT_TRUE(exec("UPDATE MK_SCM_TRANSFER SET TOT_KG = TOT_KG + 1 WHERE SCM_KIND = 'PROD'"));
    ASSERT_TRUE(exec("INSERT INTO MK_OUTBOX (TARGET, KIND, XFER_KEY, STATE, INS_DATE, INS_SCODE) "
                     "VALUES ('HS', 'IPHA', '9316I20260301R7', 'P', '2026-03-01 08:00:00', 'TESTER')"));
    EXPECT_EQ(findings(), QStringList({"stray-documents: IPHA 9316I20260302X9", "run-totals: PROD 2026/03/02 0003",
                                       "pending: IPHA 9316I20260301R7"}));
}

} // namespace
