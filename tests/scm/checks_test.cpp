// The area's checks on both sides: clean after the day's runs and an invoice's own hand-over;
// then a planted stray "9316" document, a log row off by a kilogram and a copy waiting since
// yesterday are found, while an approved document of no run is not. Both ways between the mill's
// documents, the log and the subsidiary's copies, a case each. A subsidiary out of reach: the
// checks that read it could not run once the mill handed it something.
#include "scm/scm_fixture.h"

#include "app/area_checks.h"
#include "db/sql/identifiers.h"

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

class ScmCheckCases : public ScmTest {
public:
    // The scm checks on `s` as "check: key"; their status and, when one could not run, why; their
    // notes as "check: note".
    QStringList scmFindings(db::DbSession& s, int* status = nullptr, QString* error = nullptr, QStringList* notes = nullptr)
    {
        std::vector<app::AreaFinding> out;
        QString why;
        app::CheckRunning running;
        running.noted = [&](const QString&, const char* check, const QString& note) {
            if (notes) *notes << QString::fromLatin1(check) + ": " + note;
        };
        const int result = app::fnRunAreaChecks(s, "scm", &out, &why, running);
        if (status) *status = result;
        if (error) *error = why;
        QStringList texts;
        for (const auto& f : out) texts << f.check + ": " + f.finding.key;
        return texts;
    }
    // A receipt of one line at the mill.
    static QStringList receiptRows(const QString& no, const QString& po, const QString& date, const QString& customer = "0003")
    {
        return {QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('%1', '%2', '%3', '%4')")
                    .arg(no, date, po, customer),
                QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, YARN_KG, "
                               "BOX_SUM) VALUES ('%1', '%2', 'Y01', 1, 'L1', 'BR', '01', 'B1', 5, 1)")
                    .arg(no, date)};
    }
};

TEST_F(ScmCheckCases, BothWaysBetweenMillLogAndSubsidiary)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    struct Case {
        const char* what;
        QStringList plant;
        QStringList findings;
    };
    const std::vector<Case> cases = {
        {"clean after the day's runs", {}, {}},
        {"a run's log row removed", {"DELETE FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'PROD'"}, {"transfer-log: PROD 2026/03/02 0003"}},
        {"a document's log row removed",
         {"DELETE FROM MK_SCM_TRANSFER_DOC WHERE SCM_KIND = 'IPHA'"},
         {"stray-documents: IPHA 9316I20260302R1", "run-totals: IPHA 2026/03/02 0003"}},
        {"a receipt deleted at the mill, the day not run again",
         {"DELETE FROM MK_YARN_IPHA", "DELETE FROM MK_YARN_IPHA_MAIN"},
         {"documents-gone: IPHA 9316I20260302R1"}},
        {"an invoice deleted at the mill", {"DELETE FROM MK_CHULHA_LOT", "DELETE FROM MK_CHULHA_MAIN"}, {"documents-gone: CHULHA 9316O202603S0001"}},
        {"an invoice's lines deleted, the invoice kept (its own copy stays)", {"DELETE FROM MK_CHULHA_LOT"}, {}},
        {"production deleted at the mill", {"DELETE FROM MK_DAYMAKE"}, {"documents-gone: PROD 9316P20260302M01D1"}},
        {"a receipt entered after its day's run", receiptRows("R2", "P1", "2026/03/02"), {"unsent: IPHA 9316I20260302R2"}},
        {"a receipt of today, its day not over", receiptRows("R3", "P1", "2026/03/03"), {}},
        {"a receipt before the customer's first run", receiptRows("R4", "P1", "2026/03/01"), {}},
        {"a receipt of a sample style", receiptRows("R5", "P3", "2026/03/02"), {}},
        {"a receipt of a customer never handed over",
         QStringList{"INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0005', 'P5', 'ST-5')"} + receiptRows("R6", "P5", "2026/03/02", "0005"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::DbSession s(scm_);
        ASSERT_TRUE(s.BeginTrans());
        for (const QString& sql : c.plant) EXPECT_TRUE(execScm(sql));
        int status = -1;
        QString error;
        EXPECT_EQ(scmFindings(s, &status, &error), c.findings);
        EXPECT_EQ(status, c.findings.isEmpty() ? 0 : 1) << error.toStdString();
        s.RollbackTrans();
    }
}

TEST_F(ScmCheckCases, SubsidiaryOutOfReachCouldNotRunOnceHandedAnything)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    for (const QString& sql : receiptRows("R2", "P1", "2026/03/02")) ASSERT_TRUE(exec(sql));
    // Out of reach: on SQLite the mill's database without the stand-in attached (its file moved
    // away), on the server the schema gone.
    if (db::testsOnServer()) scm_->execNative("DROP SCHEMA " + db::sql::pgIdentifier(scm::kScmDatabase) + " CASCADE");
    db::DbSession mill(shell_->session().connection());
    int status = -1;
    QString error;
    QStringList notes;
    // The mill's own comparisons still run and find what they find.
    EXPECT_EQ(scmFindings(mill, &status, &error, &notes), QStringList{"unsent: IPHA 9316I20260302R2"});
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(error.startsWith("scm stray-documents: could not run: the subsidiary's database cannot be reached: ")) << error.toStdString();
    EXPECT_EQ(notes, QStringList());

    // A mill that never handed anything over has nothing there to compare, and the checks that
    // would read it say so.
    for (const char* sql : {"DELETE FROM MK_SCM_TRANSFER_DOC", "DELETE FROM MK_SCM_TRANSFER", "DELETE FROM MK_OUTBOX_ROW", "DELETE FROM MK_OUTBOX"})
        ASSERT_TRUE(exec(sql));
    EXPECT_EQ(scmFindings(mill, &status, &error, &notes), QStringList());
    EXPECT_EQ(status, 0) << error.toStdString();
    QStringList nothing;
    for (const char* check : {"stray-documents", "documents-gone", "lines-twice", "run-totals", "pending"})
        nothing << QString::fromLatin1(check) + ": nothing handed over, nothing to compare";
    EXPECT_EQ(notes, nothing);
}

} // namespace
