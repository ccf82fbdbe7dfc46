// The fabric area's checks: quiet on ledgers the writers kept, loud on each fault planted.
#include "app/area_checks.h"
#include "db/test_database.h"
#include "fabric/area.h"
#include "fabric/fabric_fixture.h"
#include "fabric/inspections/inspection_save.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/receipts/receipt_save.h"

namespace {

using fabrictest::FabricDb;

// Each test starts from a small ledger kept by the application's own save functions, plants a
// fault with plain SQL and compares what the area's checks report with what that fault should
// cause. fnFabricChecks supplies the checks; findings() runs them all and gives kind and key,
// while findingsOf() runs one by name and adds its figures. A ledger without faults must give no
// finding, and the cases build on that baseline. Most plants are therefore taken back, by a
// rollback or by statements of their own, before the next one runs.
class FabricChecks : public FabricDb {
protected:
    void SetUp() override
    {
        // The base must run first, since the rolls, the saves and exec() below work on the session
        // it prepares.
        FabricDb::SetUp();
        // The three rolls end up in different states: D01 is inspected and shipped, D02 is shipped
        // without an inspection, and D03 is neither. The cases choose their roll by this, so a
        // further row for one of them here would change many expected counts.
        for (const char* r : {"0001240601D01", "0001240601D02", "0001240601D03"}) ASSERT_TRUE(roll(r, "N", "2024/06/01")) << lastError;
        ASSERT_TRUE(exec(fabrictest::allocation("0101", "1000"))) << lastError;
        fabric::InspectionRow row;
        row.state = "I";
        row.rollNum = "0001240601D01";
        row.jobDate = "2024/06/01";
        row.defects = {"0.5"};
        // This leaves D01 with one inspection, on 2024/06/02 in room 01, and a defect total of
        // 0.5. The undo statements of the long case list write these same values back.
        ASSERT_TRUE(fabric::fnSaveInspections(*session, {"2024/06/02", "C01", "01", {row}, "TESTER", false}).ok());
        // Two rolls on one line, 22.5 + 22 = 44.5 kilograms. The invoice is stored as 2024/06 S1
        // 000001 with line number 0, the key that recurs in the expected findings, and its line
        // holds TOT_ROLLS 2 and TOT_KG 44.5.
        fabric::InvoiceInput in = fabrictest::handInvoice("2024/06/15", {{0, 1, "0001240601D01", "22.5", ""}, {0, 2, "0001240601D02", "22", ""}});
        in.scanned = true;
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(*session, in, {.dateWindow = false});
        ASSERT_TRUE(out.ok()) << out.text;
    }
    // The findings of the check `name` with their figures, sorted.
    QStringList findingsOf(const char* name)
    {
        QStringList out;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            // A name that no check bears gives an empty list, just as a quiet check does.
            if (QLatin1String(check.name) != QLatin1String(name)) continue;
            std::vector<app::CheckFinding> found;
            QString error;
            // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
            // functions that return void. The error text tells a check that failed to run from one
            // that found nothing.
            EXPECT_TRUE(check.run(*session, &found, &error)) << error.toStdString();
            // Kind, key and detail make one text, such as "inspection names no roll: 0001240601D03
            // CHECK_DATE=2024/06/02", so a wrong count or flag in the detail fails the comparison
            // too.
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key + " " + f.detail;
        }
        // The order in which a check reports is not under test here; expectEachFound sorts its
        // expected list the same way.
        out.sort();
        return out;
    }
    // A fault planted by statements and what the check `name` finds of it.
    struct Planted {
        const char* what;
        // Run in the order given. The order matters where an insert changes a flag that a later
        // statement sets, or copies from a roll that a later statement deletes.
        QStringList plant;
        // The complete findings with their figures. An empty list is a case of its own: the check
        // must stay quiet on that plant.
        QStringList found;
    };
    // Each case planted in a transaction of its own, rolled back after the check has run.
    void expectEachFound(const char* name, const std::vector<Planted>& cases)
    {
        // The check has to be quiet on the fixture first, or each case below would carry a finding
        // that its plant did not cause.
        EXPECT_EQ(findingsOf(name), QStringList());
        for (const Planted& c : cases) {
            SCOPED_TRACE(c.what);
            // The check reads through the same session, so it sees the planted rows although they
            // are never committed.
            ASSERT_TRUE(session->BeginTrans());
            for (const QString& sql : c.plant) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql.toStdString();
            // The case is const and sort() works in place, hence the copy.
            QStringList want = c.found;
            want.sort();
            EXPECT_EQ(findingsOf(name), want);
            // The rollback brings back the fixture's rows whatever the plant did, so these cases
            // need no undo statements and do not depend on their order.
            ASSERT_TRUE(session->RollbackTrans());
        }
    }
    // Runs every check, so a plant that also sets off a check it was not meant for shows up. The
    // figures are left out and the order is that of the checks; a caller that compares several
    // findings sorts them itself.
    QStringList findings()
    {
        QStringList out;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(*session, &found, &error)) << check.name << ": " << error;
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    }
};

TEST_F(FabricChecks, QuietOnWhatTheWritersKeptLoudOnEachPlantedFault)
{
    EXPECT_EQ(findings(), QStringList());
    // These plants are not wrapped in a transaction: they stay in the tables until `undo` has run.
    // Each undo must restore what its plant changed, or the next case would count two findings.
    struct Case {
        const char* what;
        QStringList plant, undo;
        // A part of the finding's text is enough. Where the kind alone would not show which row
        // was found, the key is included.
        const char* finding;
    };
    const std::vector<Case> cases = {
        {"a shipped flag cleared by hand", {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'N' WHERE ROLL_NUM = '0001240601D02'"},
         {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = '0001240601D02'"}, "shipped flag"},
        {"an inspected flag set without an inspection", {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y' WHERE ROLL_NUM = '0001240601D03'"},
         {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'N' WHERE ROLL_NUM = '0001240601D03'"}, "inspected flag"},
        {"an inspected roll's flag cleared by hand", {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'N' WHERE ROLL_NUM = '0001240601D01'"},
         {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y' WHERE ROLL_NUM = '0001240601D01'"},
         "inspected flag differs from its inspections: 0001240601D01"},
        {"a roll keeping another room than its last inspection's", {"UPDATE MK_DAYMAKE SET LAST_CHK_IPT = '02' WHERE ROLL_NUM = '0001240601D01'"},
         {"UPDATE MK_DAYMAKE SET LAST_CHK_IPT = '01' WHERE ROLL_NUM = '0001240601D01'"},
         "last inspection differs from its inspections: 0001240601D01"},
        {"a roll keeping an earlier date than its last inspection's",
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/01' WHERE ROLL_NUM = '0001240601D01'"},
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/02' WHERE ROLL_NUM = '0001240601D01'"},
         "last inspection differs from its inspections: 0001240601D01"},
        {"a roll keeping a later date than any of its inspections",
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/05' WHERE ROLL_NUM = '0001240601D01'"},
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/02' WHERE ROLL_NUM = '0001240601D01'"},
         "last inspection differs from its inspections: 0001240601D01"},
        {"a roll keeping its last inspection's date in the room of an earlier one",
         {"INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE) "
          "SELECT ROLL_NUM, D.CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'C01', D.IPT_CODE FROM MK_DAYMAKE "
          "CROSS JOIN (SELECT '2024/06/02' AS CHECK_DATE, '01' AS IPT_CODE UNION ALL SELECT '2024/06/03', '02') D "
          "WHERE ROLL_NUM = '0001240601D03'",
          "UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/03', LAST_CHK_IPT = '01' WHERE ROLL_NUM = '0001240601D03'"},
         {"DELETE FROM MK_CHECK WHERE ROLL_NUM = '0001240601D03'",
          "UPDATE MK_DAYMAKE SET LAST_CHK_DATE = NULL, LAST_CHK_IPT = NULL WHERE ROLL_NUM = '0001240601D03'"},
         "last inspection differs from its inspections: 0001240601D03"},
        {"an inspected roll keeping none", {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = NULL, LAST_CHK_IPT = NULL WHERE ROLL_NUM = '0001240601D01'"},
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/02', LAST_CHK_IPT = '01' WHERE ROLL_NUM = '0001240601D01'"},
         "last inspection differs from its inspections: 0001240601D01"},
        {"a roll inspected again keeping its earlier inspection's date and room",
         {"INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE) "
          "SELECT ROLL_NUM, D.CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'C01', D.IPT_CODE FROM MK_DAYMAKE "
          "CROSS JOIN (SELECT '2024/06/02' AS CHECK_DATE, '01' AS IPT_CODE UNION ALL SELECT '2024/06/03', '02') D "
          "WHERE ROLL_NUM = '0001240601D03'",
          "UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/02', LAST_CHK_IPT = '01' WHERE ROLL_NUM = '0001240601D03'"},
         {"DELETE FROM MK_CHECK WHERE ROLL_NUM = '0001240601D03'"},
         "last inspection differs from its inspections: 0001240601D03"},
        {"a roll inspected twice keeping none",
         {"INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE) "
          "SELECT ROLL_NUM, D.CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'C01', '01' FROM MK_DAYMAKE "
          "CROSS JOIN (SELECT '2024/06/02' AS CHECK_DATE UNION ALL SELECT '2024/06/03') D WHERE ROLL_NUM = '0001240601D03'",
          "UPDATE MK_DAYMAKE SET LAST_CHK_DATE = NULL, LAST_CHK_IPT = NULL WHERE ROLL_NUM = '0001240601D03'"},
         {"DELETE FROM MK_CHECK WHERE ROLL_NUM = '0001240601D03'",
          "UPDATE MK_DAYMAKE SET LAST_CHK_DATE = NULL, LAST_CHK_IPT = NULL WHERE ROLL_NUM = '0001240601D03'"},
         "last inspection differs from its inspections: 0001240601D03"},
        {"a roll never inspected keeping an inspection", {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = '2024/06/02' WHERE ROLL_NUM = '0001240601D03'"},
         {"UPDATE MK_DAYMAKE SET LAST_CHK_DATE = NULL WHERE ROLL_NUM = '0001240601D03'"},
         "last inspection differs from its inspections: 0001240601D03"},
        {"a defect total written by hand", {"UPDATE MK_CHECK SET BAD_TOT = 9"}, {"UPDATE MK_CHECK SET BAD_TOT = 0.5"}, "defect total"},
        {"a line's count changed", {"UPDATE MK_CHULHA_LOT SET TOT_ROLLS = 3"}, {"UPDATE MK_CHULHA_LOT SET TOT_ROLLS = 2"},
         "line differs"},
        {"a line's weight changed", {"UPDATE MK_CHULHA_LOT SET TOT_KG = 44"}, {"UPDATE MK_CHULHA_LOT SET TOT_KG = 44.5"},
         "line differs"},
        {"a roll below zero on a shipment, its line summing it",
         {"UPDATE MK_CHULHA_SUB SET CHULHA_KG = -22 WHERE ROLL_NUM = '0001240601D02'", "UPDATE MK_CHULHA_LOT SET TOT_KG = 0.5"},
         {"UPDATE MK_CHULHA_SUB SET CHULHA_KG = 22 WHERE ROLL_NUM = '0001240601D02'", "UPDATE MK_CHULHA_LOT SET TOT_KG = 44.5"},
         "shipment line below zero kilograms: 2024/06 S1 000001 0"},
        {"a shipment's rolls and line all below zero",
         {"UPDATE MK_CHULHA_SUB SET CHULHA_KG = -CHULHA_KG", "UPDATE MK_CHULHA_LOT SET TOT_KG = -44.5"},
         {"UPDATE MK_CHULHA_SUB SET CHULHA_KG = -CHULHA_KG", "UPDATE MK_CHULHA_LOT SET TOT_KG = 44.5"},
         "shipment line below zero kilograms: 2024/06 S1 000001 0"},
        {"a header without lines",
         {"INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2024/06', 'S1', 'X00900', '2024/06/20')"},
         {"DELETE FROM MK_CHULHA_MAIN WHERE PAPER_NO = 'X00900'"}, "header without lines"},
        {"lines without their header",
         {"INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, CHULHA_DATE) "
          "VALUES ('2024/06', 'S1', '000901', 0, 'P000000001', '0101', '2024/06/20')"},
         {"DELETE FROM MK_CHULHA_LOT WHERE PAPER_NO = '000901'"}, "lines without their header"},
        {"the register below a stored number", {"UPDATE MK_CHULHA_MAXNUM SET PAPER_NO = '000000'"},
         {"UPDATE MK_CHULHA_MAXNUM SET PAPER_NO = '000001'"}, "register"},
        {"a reservation of a shipped roll",
         {"INSERT INTO MK_CHULHA_CHKNUM (ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO, INS_DATE) VALUES ('0001240601D01', '2024/06', "
          "'S1', '000009', GETDATE())"},
         {"DELETE FROM MK_CHULHA_CHKNUM"}, "reservation of a shipped or unknown roll"},
        {"a reservation left from yesterday",
         {"INSERT INTO MK_CHULHA_CHKNUM (ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO, INS_DATE) VALUES ('0001240601D03', '2024/06', "
          "'S1', '000009', DATEADD(DD, -2, GETDATE()))"},
         {"DELETE FROM MK_CHULHA_CHKNUM"}, "older than a day"},
        {"a shipped flag on a roll no invoice names", {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = '0001240601D03'"},
         {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'N' WHERE ROLL_NUM = '0001240601D03'"},
         "shipped flag differs from its invoice rows: 0001240601D03"},
        {"a returned roll still flagged shipped",
         {"INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2024/06', 'R1', 'R00001', '2024/06/20')",
          "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, CHULHA_DATE, TOT_ROLLS, TOT_KG) "
          "VALUES ('2024/06', 'R1', 'R00001', 0, 'P000000001', '0101', '2024/06/20', -1, -22)",
          "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) "
          "VALUES ('2024/06', 'R1', 'R00001', 0, 1, '0001240601D02', -22)",
          "UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = '0001240601D02'"},
         {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'N' WHERE ROLL_NUM = '0001240601D02'",
          "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'R1'", "DELETE FROM MK_CHULHA_LOT WHERE BOOK_NO = 'R1'",
          "DELETE FROM MK_CHULHA_MAIN WHERE BOOK_NO = 'R1'"},
         "shipped flag differs from its invoice rows: 0001240601D02"},
        {"roll rows of a line the invoice lacks",
         {"INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) "
          "VALUES ('2024/06', 'S1', '000001', 9, 1, '', 20), ('2024/06', 'S1', '000001', 9, 2, '', 21)"},
         {"DELETE FROM MK_CHULHA_SUB WHERE LINE_NUM = 9"}, "roll rows without their invoice line: 2024/06 S1 000001 9"},
        {"a sent copy of an invoice gone, beside one still stored",
         {"INSERT INTO MK_OUTBOX (TARGET, KIND, XFER_KEY, STATE) VALUES ('PARTNER', 'CHULHA', '9316O202406S1000001', 'S'), "
          "('PARTNER', 'CHULHA', '9316O202406S1000077', 'S')"},
         {"DELETE FROM MK_OUTBOX"}, "sent copy of an invoice no longer stored: PARTNER 9316O202406S1000077"},
        {"a truck row taken and never reserved",
         {"INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES ('2024/06/15', 'T-01', '0001240601D03', 'Y'), "
          "('2024/06/15', 'T-01', '0001240601D01', 'Y'), ('2024/06/15', 'T-01', '0001240601D02', 'N')"},
         {"DELETE FROM MK_CHK_ROLLNUM"}, "truck row taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plant has to succeed as a whole; a statement that failed would leave less than the
        // fault described and make the count below meaningless.
        for (const QString& sql : c.plant) ASSERT_TRUE(exec(sql)) << lastError;
        const QStringList found = findings();
        // Exactly one: the fault must be found, and no other check may object to the same rows.
        // The findings are printed because the bare count would not tell which check spoke.
        EXPECT_EQ(found.size(), 1) << found.join("\n").toStdString();
        EXPECT_TRUE(found.join("\n").contains(QString::fromUtf8(c.finding))) << found.join("\n").toStdString();
        // EXPECT lets the loop go on after a mismatch, so the undo still runs and the following
        // cases start from the kept ledger.
        for (const QString& sql : c.undo) ASSERT_TRUE(exec(sql)) << lastError;
    }
    // Shows that the undo statements together restored the ledger, the last one included, which no
    // later case would test.
    EXPECT_EQ(findings(), QStringList());
}

// The rolls looked up one by one are shared out in runs of their days: a fault on a roll of the
// first day, of a day where one run ends and the next begins, and of the last day is found once,
// whether the check runs whole or part by part on connections of their own.
TEST_F(FabricChecks, RollsOfEveryDayFoundOnceWhicheverPartHoldsThem)
{
    // The days lie apart from each other and after the fixture's 2024/06/01, which gives the parts
    // several days to divide, with empty ones between them.
    const QStringList days = {"2024/06/03", "2024/06/05", "2024/06/07", "2024/06/09"};
    QStringList expected;
    for (const QString& day : days) {
        // 2024/06/03 becomes 20240603, then 240603 without the century, and the number
        // 0001240603D01, the form of the fixture's rolls. The copy of `day` is needed because
        // remove() changes the string it is called on.
        const QString number = "0001" + QString(day).remove('/').mid(2) + "D01";
        ASSERT_TRUE(roll(number, "N", day)) << lastError;
        // Flagged shipped on no invoice, keeping an inspection it never had.
        ASSERT_TRUE(exec("UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y', LAST_CHK_DATE = '2024/06/10', LAST_CHK_IPT = '01' "
                         "WHERE ROLL_NUM = '" + number + "'"))
            << lastError;
        // Two findings for each roll, eight in all. The name of the check in front keeps them
        // apart, as both have the same key.
        expected << "last-inspections: " + number << "shipped-flags: " + number;
    }
    expected.sort();
    for (const bool byParts : {false, true}) {
        SCOPED_TRACE(byParts ? "part by part" : "whole");
        QStringList found;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            const QString name = QLatin1String(check.name);
            // Only the two checks for which the rolls carry a fault are compared.
            if (name != "shipped-flags" && name != "last-inspections") continue;
            std::vector<app::CheckFinding> rows;
            QString error;
            if (!byParts) {
                EXPECT_TRUE(check.run(*session, &rows, &error)) << error.toStdString();
            }
            // The parts run from 0 to parts - 1, here one after another on the same session. They
            // all add to the one list, so a roll that two parts both read would appear twice and
            // one that no part reads would be absent; either fails the comparison. A runPart that
            // cleared the list first would lose the findings of the parts before it.
            for (int part = 0; byParts && part < check.parts; ++part)
                EXPECT_TRUE(check.runPart(*session, part, &rows, &error)) << name.toStdString() << " " << part << ": " << error.toStdString();
            for (const app::CheckFinding& f : rows) found << name + ": " + f.key;
        }
        // The order depends on how the days are divided, so only the set and the number of
        // findings count.
        found.sort();
        EXPECT_EQ(found, expected);
    }
}

// The invoice lines and their roll rows are compared in one read: a line that lost all its rows
// is found by its key alone, and one row of the read can be a finding of two kinds.
TEST_F(FabricChecks, InvoiceLinesFoundWithAndWithoutTheirRows)
{
    // Kind and key without the figures, in the order the check reports them. Unlike findingsOf(),
    // it does not sort, so the cases below fix that order as well.
    const auto lineFindings = [&] {
        QStringList out;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            if (QLatin1String(check.name) != QLatin1String("invoice-lines")) continue;
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(*session, &found, &error)) << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    };
    // The key gives month, book, paper number and line number, here those of the fixture's only
    // invoice line.
    const QString line = "invoice line differs from its rolls: 2024/06 S1 000001 0";
    const QString below = "shipment line below zero kilograms: 2024/06 S1 000001 0";
    struct Case {
        const char* what;
        QStringList plant;
        QStringList findings;
    };
    const std::vector<Case> cases = {
        {"the line's rows gone, its figures kept", {"DELETE FROM MK_CHULHA_SUB"}, {line}},
        {"the line's rows gone, the line below zero", {"DELETE FROM MK_CHULHA_SUB", "UPDATE MK_CHULHA_LOT SET TOT_ROLLS = 0, TOT_KG = -5"},
         {line, below}},
        {"the line's rows gone, the line at zero", {"DELETE FROM MK_CHULHA_SUB", "UPDATE MK_CHULHA_LOT SET TOT_ROLLS = 0, TOT_KG = 0"}, {}},
        {"a row moved to a line the invoice lacks", {"UPDATE MK_CHULHA_SUB SET LINE_NUM = 9 WHERE ROLL_NUM = '0001240601D02'"},
         {line, "roll rows without their invoice line: 2024/06 S1 000001 9"}},
        {"the line summing a roll below zero, the rest kept", {"UPDATE MK_CHULHA_SUB SET CHULHA_KG = -22 WHERE ROLL_NUM = '0001240601D02'"},
         {line, below}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first plants delete all the roll rows; the rollback brings them back for the next
        // case.
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& sql : c.plant) ASSERT_TRUE(exec(sql)) << lastError;
        // Compared as it stands, so a row that is a finding of two kinds must report the differing
        // line before the one below zero.
        EXPECT_EQ(lineFindings(), c.findings);
        ASSERT_TRUE(session->RollbackTrans());
    }
}

// The checks shared among connections find what they find one after another, in the same order,
// with the same notes (the subsidiary never handed anything, say), and a check that cannot run is
// reported as it is there, after the findings of those before it.
TEST_F(FabricChecks, OnSeveralConnectionsTheSameAsOneAfterAnother)
{
    // Four faults of different kinds, left in place for the whole test so that the runs compared
    // read the same ledger.
    for (const char* sql : {"UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'N' WHERE ROLL_NUM = '0001240601D02'", "UPDATE MK_CHECK SET BAD_TOT = 9",
                            "UPDATE MK_CHULHA_LOT SET TOT_KG = 44", "UPDATE MK_CHULHA_MAXNUM SET PAPER_NO = '000000'"})
        ASSERT_TRUE(exec(sql)) << lastError;
    // One run of the checks over the given number of connections, flattened to text: the status
    // first, then the findings in order, then the notes. Two runs can then be compared as a whole,
    // with the error text handed back separately.
    const auto run = [&](int connections, QString* error) {
        app::CheckRunning running;
        running.connections = connections;
        int opened = 0;
        running.open = [&](QString*) {
            ++opened;
            return openWorkstation();
        };
        QStringList notes;
        // Notes are collected in their own list and appended at the end. Their order among
        // themselves is compared, but not where they fell between the findings.
        running.noted = [&](const QString& area, const char* check, const QString& note) {
            notes << QStringList{"note", area, QString::fromLatin1(check), note}.join('|');
        };
        std::vector<app::AreaFinding> found;
        const int status = app::fnRunAreaChecks(*session, QString(), &found, error, running);
        // The session passed in serves as the first connection, so a run on one opens none and a
        // run on four opens three. This also shows that the second run really was given several
        // connections.
        EXPECT_EQ(opened, connections - 1);
        QStringList out{QString::number(status)};
        for (const app::AreaFinding& f : found) out << QStringList{f.area, f.check, f.finding.kind, f.finding.key, f.finding.detail}.join('|');
        return out + notes;
    };
    QString oneError, manyError;
    const QStringList one = run(1, &oneError);
    // The status and at least one finding for each of the four faults. Without this lower bound,
    // two empty results would also be equal.
    EXPECT_GE(one.size(), 4 + 1) << one.join("\n").toStdString();
    // This note comes from another area: the run covers the application's areas together, not just
    // the fabric checks.
    EXPECT_TRUE(one.contains("note|scm|pending|nothing handed over, nothing to compare")) << one.join("\n").toStdString();
    EXPECT_EQ(run(4, &manyError), one);
    EXPECT_EQ(manyError, oneError);

    // Takes away the table that the register check reads, so that this check cannot run. The table
    // is not put back, which is why this part ends the test.
    ASSERT_TRUE(exec("DROP TABLE MK_CHULHA_MAXNUM")) << lastError;
    const QStringList failed = run(1, &oneError);
    // Status 2 reports a check that could not run.
    EXPECT_EQ(failed.first(), "2");
    EXPECT_TRUE(oneError.contains(": could not run: ")) << oneError.toStdString();
    // The whole list is compared again, so the findings gathered before the failure must be the
    // same, and in the same order, with four connections.
    EXPECT_EQ(run(4, &manyError), failed);
    EXPECT_EQ(manyError, oneError);
}

// The shipped-flag check's three kinds with their figures, each roll counted once however its
// rows fall: shipped twice, returned more often than shipped, rows of a roll that is gone (each
// row named), and a flag stored empty, which is no flag, where a missing one reads as "N".
TEST_F(FabricChecks, ShippedFlagsCountEachRollsRows)
{
    // A row of a roll on an invoice of its own, dated after the fixture's: the triggers take only
    // what alternates shipment and return, so a fault is planted by setting the flag in between.
    const auto onInvoice = [](const char* book, int day, const char* roll) {
        // Book S1 and day 20 give paper S00020, book R1 and day 21 give R00021. The day is thus
        // both number and date and keeps the invoices of one case apart. It needs two digits, as
        // it goes into the date without a leading zero.
        const QString paper = QLatin1String(book).left(1) + QStringLiteral("000") + QString::number(day);
        // Header and roll row only, without an invoice line. Other checks would object to that, so
        // these cases must be run against the one named check and not through findings().
        return QStringList{
            QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2024/06', '%1', '%2', '2024/06/%3')")
                .arg(QLatin1String(book), paper)
                .arg(day),
            QStringLiteral("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) "
                           "VALUES ('2024/06', '%1', '%2', 0, 1, '%3', 20)")
                .arg(QLatin1String(book), paper, QLatin1String(roll))};
    };
    // `status` is SQL text and brings its own quotes, so that NULL and the empty text '' can both
    // be written.
    const auto flag = [](const char* roll, const char* status) {
        return QStringLiteral("UPDATE MK_DAYMAKE SET CHULHA_STATUS = %1 WHERE ROLL_NUM = '%2'").arg(QLatin1String(status), QLatin1String(roll));
    };
    // The fixture's invoice counts too: D01 and D02 start with one shipment. Setting D01 to 'N'
    // and shipping it again gives SHIPMENTS=2 RETURNS=0. D02 returned twice has 1 against 2:
    // flagged 'Y' it is reported for the count and for the flag, flagged 'N' for the count alone,
    // because the flag should say shipped only while shipments exceed returns. A roll that is gone
    // has no flag to compare, so its rows and its count are reported. BULK stays quiet even on two
    // shipments with no roll of that name.
    const std::vector<Planted> cases = {
        {"a roll on a second open shipment", QStringList{flag("0001240601D01", "'N'")} + onInvoice("S1", 20, "0001240601D01"),
         {"roll on two open shipments, or returned more often than shipped: 0001240601D01 SHIPMENTS=2 RETURNS=0"}},
        {"a roll returned twice after one shipment, still flagged shipped",
         onInvoice("R1", 20, "0001240601D02") + QStringList{flag("0001240601D02", "'Y'")} + onInvoice("R1", 21, "0001240601D02")
             + QStringList{flag("0001240601D02", "'Y'")},
         {"roll on two open shipments, or returned more often than shipped: 0001240601D02 SHIPMENTS=1 RETURNS=2",
          "roll's shipped flag differs from its invoice rows: 0001240601D02 CHULHA_STATUS=Y SHIPMENTS=1 RETURNS=2"}},
        {"a roll that is gone, on two shipments",
         onInvoice("S1", 20, "0001240601D03") + QStringList{flag("0001240601D03", "'N'")} + onInvoice("S1", 21, "0001240601D03")
             + QStringList{"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001240601D03'"},
         {"invoice row names no roll: 0001240601D03 INVOICE=2024/06 S1 S00020",
          "invoice row names no roll: 0001240601D03 INVOICE=2024/06 S1 S00021",
          "roll on two open shipments, or returned more often than shipped: 0001240601D03 SHIPMENTS=2 RETURNS=0"}},
        {"a roll on a second open shipment, flagged shipped", QStringList{flag("0001240601D02", "'N'")} + onInvoice("S1", 20, "0001240601D02")
             + QStringList{flag("0001240601D02", "'Y'")},
         {"roll on two open shipments, or returned more often than shipped: 0001240601D02 SHIPMENTS=2 RETURNS=0"}},
        {"a roll returned twice after one shipment, flagged unshipped",
         onInvoice("R1", 20, "0001240601D02") + QStringList{flag("0001240601D02", "'Y'")} + onInvoice("R1", 21, "0001240601D02")
             + QStringList{flag("0001240601D02", "'N'")},
         {"roll on two open shipments, or returned more often than shipped: 0001240601D02 SHIPMENTS=1 RETURNS=2"}},
        {"a roll that is gone, returned twice after one shipment",
         onInvoice("R1", 20, "0001240601D02") + QStringList{flag("0001240601D02", "'Y'")} + onInvoice("R1", 21, "0001240601D02")
             + QStringList{"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001240601D02'"},
         {"invoice row names no roll: 0001240601D02 INVOICE=2024/06 S1 000001", "invoice row names no roll: 0001240601D02 INVOICE=2024/06 R1 R00020",
          "invoice row names no roll: 0001240601D02 INVOICE=2024/06 R1 R00021",
          "roll on two open shipments, or returned more often than shipped: 0001240601D02 SHIPMENTS=1 RETURNS=2"}},
        {"an unshipped roll's flag missing", {flag("0001240601D03", "NULL")}, {}},
        {"an unshipped roll's flag stored empty", {flag("0001240601D03", "''")},
         {"roll's shipped flag differs from its invoice rows: 0001240601D03 CHULHA_STATUS= SHIPMENTS=0 RETURNS=0"}},
        {"rows that are no label roll", onInvoice("S1", 20, "BULK") + onInvoice("S1", 21, "BULK"), {}},
    };
    expectEachFound("shipped-flags", cases);
}

// Rows naming a roll that is gone: each inspection and each invoice row, and nothing else.
TEST_F(FabricChecks, RowsNamingNoRoll)
{
    ASSERT_TRUE(session->BeginTrans());
    // D01 has an inspection and an invoice row, D02 only an invoice row, which makes the three
    // findings expected. The deletion leaves those rows behind, and that is the fault.
    ASSERT_TRUE(exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM IN ('0001240601D01', '0001240601D02')")) << lastError;
    // All the checks run, so this also shows that the others pass over rows whose roll is gone
    // instead of reporting them a second time.
    QStringList found = findings();
    found.sort();
    EXPECT_EQ(found, QStringList({"inspection names no roll: 0001240601D01", "invoice row names no roll: 0001240601D01",
                                  "invoice row names no roll: 0001240601D02"}));
    ASSERT_TRUE(session->RollbackTrans());
}

// The inspected-flag check's kinds with their figures: a flag must say whether the roll has an
// inspection, a merged roll's ("M") says nothing of it, a flag stored empty is no flag where a
// missing one reads as "N", and each inspection of a roll that is gone is named.
TEST_F(FabricChecks, InspectedFlagsAgainstEachRollsInspections)
{
    // The join with two dates turns the single row of D03 into two inspections, on 2024/06/02 and
    // 2024/06/03. The other columns are copied from the roll, so this must run before a statement
    // that deletes it; afterwards it would insert nothing.
    const QString inspectTwice = "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE) "
                                 "SELECT ROLL_NUM, D.CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'C01', '01' FROM MK_DAYMAKE "
                                 "CROSS JOIN (SELECT '2024/06/02' AS CHECK_DATE UNION ALL SELECT '2024/06/03') D WHERE ROLL_NUM = '0001240601D03'";
    // As with the shipped flag, the value comes with its quotes or as NULL. It has to follow the
    // inserts of a case, since inserting an inspection sets the roll's flag itself.
    const auto flag = [](const char* roll, const char* status) {
        return QStringLiteral("UPDATE MK_DAYMAKE SET CHK_STATUS = %1 WHERE ROLL_NUM = '%2'").arg(QLatin1String(status), QLatin1String(roll));
    };
    // An inspection of the fixture's uninspected roll, naming it as `number` spells it.
    const auto inspectAs = [](const char* number, const char* day) {
        // The number is written as a literal, while the rest is read from D03. That allows a
        // spelling the roll itself does not have, such as a small d or a blank at the end.
        return QStringLiteral("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE) "
                              "SELECT '%1', '%2', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'C01', '01' FROM MK_DAYMAKE "
                              "WHERE ROLL_NUM = '0001240601D03'")
            .arg(QLatin1String(number), QLatin1String(day));
    };
    // D03 begins with no inspection and D01 with one. Two inspections and a flag of 'N' give
    // CHK_STATUS=N INSPECTIONS=2; a flag stored empty is reported with two inspections and with
    // none, and prints nothing after the equals sign. The two merged rolls differ in having an
    // inspection and are both quiet. Different spellings count towards one roll, but once the roll
    // is gone each inspection is reported under the number as it was written.
    const std::vector<Planted> cases = {
        {"a roll that is gone, inspected twice", {inspectTwice, "DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001240601D03'"},
         {"inspection names no roll: 0001240601D03 CHECK_DATE=2024/06/02", "inspection names no roll: 0001240601D03 CHECK_DATE=2024/06/03"}},
        {"a roll inspected twice, its flag cleared", {inspectTwice, flag("0001240601D03", "'N'")},
         {"roll's inspected flag differs from its inspections: 0001240601D03 CHK_STATUS=N INSPECTIONS=2"}},
        {"a roll inspected twice, its flag stored empty", {inspectTwice, flag("0001240601D03", "''")},
         {"roll's inspected flag differs from its inspections: 0001240601D03 CHK_STATUS= INSPECTIONS=2"}},
        {"a roll never inspected, its flag stored empty", {flag("0001240601D03", "''")},
         {"roll's inspected flag differs from its inspections: 0001240601D03 CHK_STATUS= INSPECTIONS=0"}},
        {"a roll never inspected, its flag missing", {flag("0001240601D03", "NULL")}, {}},
        {"a merged roll, inspected and not", {flag("0001240601D01", "'M'"), flag("0001240601D03", "'M'")}, {}},
        // The keys meet as the collation compares them: case and blanks after them aside.
        {"a roll inspected under its number in lower case and with blanks after it, its flag cleared",
         {inspectAs("0001240601d03", "2024/06/02"), inspectAs("0001240601D03 ", "2024/06/03"), flag("0001240601D03", "'N'")},
         {"roll's inspected flag differs from its inspections: 0001240601D03 CHK_STATUS=N INSPECTIONS=2"}},
        {"a roll inspected under its number in lower case, flagged", {inspectAs("0001240601d03", "2024/06/02")}, {}},
        {"a roll that is gone, inspected under two spellings of its number",
         {inspectAs("0001240601d03", "2024/06/02"), inspectAs("0001240601D03", "2024/06/03"),
          "DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '0001240601D03'"},
         {"inspection names no roll: 0001240601d03 CHECK_DATE=2024/06/02", "inspection names no roll: 0001240601D03 CHECK_DATE=2024/06/03"}},
    };
    expectEachFound("inspected-flags", cases);
}

TEST_F(FabricChecks, ReceiptLotsDisagreeingOnTheReceiptColumns)
{
    // One receipt of two lots. The lots are stored as rows of their own, and each repeats the
    // receipt's columns, such as the truck fee; the check compares these between the rows.
    fabric::ReceiptInput in;
    in.key = {"2024/06/10", "0101", "P000000001", "1", "1", "0201", "INV-1"};
    in.styleNo = "ST-1";
    in.truckFee = "5000";
    in.lots = {{"I", "L1", "1", "20"}, {"I", "L2", "1", "21"}};
    in.user = "TESTER";
    in.dateWindow = false;
    ASSERT_TRUE(fabric::fnSaveFabricReceipt(*session, in).ok());
    // The save function wrote both rows alike, so the receipt as saved must be quiet before one of
    // them is changed.
    EXPECT_EQ(findings(), QStringList());
    // Each statement changes one lot and leaves the other, in a different column each time. The
    // second sets the fee of L2 to NULL against the 5000 of L1, so a missing value has to count as
    // a difference.
    for (const char* plant : {"UPDATE MK_PROD_IPHA SET FEE_GUBUN = 'Y' WHERE LOT_NO = 'L1'",
                              "UPDATE MK_PROD_IPHA SET TRUCK_FEE = NULL WHERE LOT_NO = 'L2'",
                              "UPDATE MK_PROD_IPHA SET SMP_NO = 'X' WHERE LOT_NO = 'L1'"}) {
        SCOPED_TRACE(plant);
        ASSERT_TRUE(session->BeginTrans());
        ASSERT_TRUE(exec(plant)) << lastError;
        const QStringList found = findings();
        // One finding for the receipt, not one for each lot, and nothing from the other checks.
        EXPECT_EQ(found.size(), 1) << found.join("\n").toStdString();
        // The seven parts of the receipt's key, separated by blanks; the lot is not among them
        // because the finding concerns the receipt.
        EXPECT_TRUE(found.join("\n").contains("2024/06/10 0101 P000000001 1 1 0201 INV-1")) << found.join("\n").toStdString();
        ASSERT_TRUE(session->RollbackTrans());
    }
}

// The lot line's mill-roll flag is kept by triggers that also set a flag written by hand right
// again: the check finds a line whose flag went wrong with that trigger away.
TEST_F(FabricChecks, FindsALotLineWhoseMillRollFlagDiffersFromItsRolls)
{
    // Run as native SQL because the two databases differ: PostgreSQL requires the table after ON,
    // while SQLite takes the trigger's name alone. The fixture's invoice was saved before this,
    // with the trigger still in place, so its flag starts out right.
    connection->execNative(db::testsOnServer() ? "DROP TRIGGER tr_chulha_lot_mill_upd ON mk_chulha_lot" : "DROP TRIGGER TR_CHULHA_LOT_MILL_UPD");
    // With the trigger present this update would be corrected at once and the check would have
    // nothing to find. It needs no WHERE, as the fixture has a single line.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 0")) << lastError;
    EXPECT_EQ(findings(), QStringList{"lot line's mill-roll flag differs from its roll rows: 2024/06 S1 000001 0"});
    // Back to the value that agrees with the roll rows. The check falls quiet although the trigger
    // is still gone, so it judges the stored flag and not the presence of the trigger.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 1")) << lastError;
    EXPECT_EQ(findings(), QStringList());
}

} // namespace
